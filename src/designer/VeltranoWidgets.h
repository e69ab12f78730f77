#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>

// One control or instrument as Designer shows it in its widget box.
class VeltranoWidget : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    using Factory = std::function<QWidget *(QWidget *parent)>;
    VeltranoWidget(const QString &name, const QString &group, bool container, Factory create, QObject *parent);

    QString name() const override { return m_name; }
    QString group() const override { return m_group; }
    QString toolTip() const override { return m_name; }
    QString whatsThis() const override { return m_name; }
    QString includeFile() const override { return m_name + QStringLiteral(".h"); }
    QIcon icon() const override { return QIcon(); }
    bool isContainer() const override { return m_container; }
    QWidget *createWidget(QWidget *parent) override { return m_create(parent); }
    QString domXml() const override;

private:
    QString m_name;
    QString m_group;
    bool m_container;
    Factory m_create;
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
    QList<QDesignerCustomWidgetInterface *> m_widgets;
};
