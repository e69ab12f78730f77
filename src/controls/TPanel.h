#pragma once

#include "FormEnums.h"
#include "TControl.h"

class PixelGrid;
class QPainter;

// A flat rectangle of its colour with optional 3-D bevels and a sunken
// single border; it holds other controls.
class TPanel : public TControl, public TBevelCutNames
{
    Q_OBJECT
    Q_PROPERTY(FormEnums::TBevelCut BevelOuter READ bevelOuter WRITE setBevelOuter)
    Q_PROPERTY(FormEnums::TBevelCut BevelInner READ bevelInner WRITE setBevelInner)
    Q_PROPERTY(TBorderStyle BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)

public:
    enum TBorderStyle { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    explicit TPanel(QWidget *parent = nullptr);

    TBevelCut bevelOuter() const { return m_outer; }
    void setBevelOuter(TBevelCut cut);
    TBevelCut bevelInner() const { return m_inner; }
    void setBevelInner(TBevelCut cut);
    TBorderStyle borderStyle() const { return m_border; }
    void setBorderStyle(TBorderStyle style);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // Width of the sunken single border, inside which the children sit.
    int borderWidth() const { return m_border == bsSingle ? 2 : 0; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void paintOnDevice(QPainter &p, const PixelGrid &grid);
    void paintCaption(QPainter &p);

private:
    void updateMargins();

    TBevelCut m_outer = bvRaised;
    TBevelCut m_inner = bvNone;
    TBorderStyle m_border = bsNone;
    QString m_caption;
};
