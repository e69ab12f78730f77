/*
 * Offers the program's controls to Qt Designer: the collection makes one describing object per
 * entry of ControlKinds::all(), and Designer asks each for its name, group and XML, then for live
 * widgets.
 */
#pragma once

#include "ControlKinds.h"

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// One control or instrument as Designer shows it in its widget box.
class VeltranoWidget : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    VeltranoWidget(const ControlKinds::Kind &kind, QObject *parent);

    QString name() const override { return m_name; }
    QString group() const override;
    QString toolTip() const override { return m_name; }
    QString whatsThis() const override { return m_name; }
    QString includeFile() const override { return QString::fromLatin1(m_kind.header); }
    QIcon icon() const override { return QIcon(); }
    bool isContainer() const override { return m_kind.container; }
    QWidget *createWidget(QWidget *parent) override { return m_kind.create(parent); }
    QString domXml() const override;

private:
    // Held by reference, so the entry must outlive this object; header and factory are read from
    // it at each call.
    const ControlKinds::Kind &m_kind;
    // domXml() drops the first letter and lowers the next to name the object: TShape gives shape.
    QString m_name;
};

// Every control and instrument the forms are made of.
class VeltranoWidgets : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit VeltranoWidgets(QObject *parent = nullptr);
    QList<QDesignerCustomWidgetInterface *> customWidgets() const override { return m_widgets; }

private:
    // Filled once by the constructor; the collection is each entry's QObject parent and deletes
    // it.
    QList<QDesignerCustomWidgetInterface *> m_widgets;
};
