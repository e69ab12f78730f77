#pragma once

#include "TControl.h"

#include <QImage>
#include <QTransform>

// A graphic control drawing one figure with a pen and a brush; the forms use
// one-pixel rectangles as wires and 10 x 10 circles as dots.
class TShape : public TControl
{
    Q_OBJECT
    Q_PROPERTY(TShapeType Shape READ shape WRITE setShape)
    Q_PROPERTY(TColor BrushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(TColor PenColor READ penColor WRITE setPenColor)
    Q_PROPERTY(TPenStyle PenStyle READ penStyle WRITE setPenStyle)

public:
    enum TShapeType { stRectangle, stRoundRect, stCircle, stEllipse };
    Q_ENUM(TShapeType)
    enum TPenStyle { psSolid, psDash, psDot };
    Q_ENUM(TPenStyle)

    explicit TShape(QWidget *parent = nullptr);

    TShapeType shape() const { return m_shape; }
    void setShape(TShapeType shape);
    TColor brushColor() const { return m_brush; }
    void setBrushColor(const TColor &color);
    TColor penColor() const { return m_pen; }
    void setPenColor(const TColor &color);
    TPenStyle penStyle() const { return m_penStyle; }
    void setPenStyle(TPenStyle style);

protected:
    void paintEvent(QPaintEvent *) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void paintBeneath(QPainter &p);
    void forgetBeneath();

    // A round dot's device pixels as first found beneath it in the window,
    // and the scale and sub-pixel offset they were found at.
    QImage m_beneath;
    QTransform m_beneathGrid;
    TShapeType m_shape = stRectangle;
    TColor m_brush = clWhite;
    TColor m_pen = clBlack;
    TPenStyle m_penStyle = psSolid;
};
