/*
 * Holds a shape and a style that the paint handler reads to choose its edges and colours; each
 * setter asks for a repaint only when its value changes.
 */
#pragma once

#include "TControl.h"

// An etched frame or box drawn with the system's 3-D colours.
class TBevel : public TControl
{
    Q_OBJECT
    Q_PROPERTY(TBevelShape Shape READ shape WRITE setShape)
    Q_PROPERTY(TBevelStyle Style READ style WRITE setStyle)

public:
    enum TBevelShape { bsBox, bsFrame };
    Q_ENUM(TBevelShape)
    enum TBevelStyle { bsLowered, bsRaised };
    Q_ENUM(TBevelStyle)

    explicit TBevel(QWidget *parent = nullptr);

    TBevelShape shape() const { return m_shape; }
    void setShape(TBevelShape shape);
    TBevelStyle style() const { return m_style; }
    void setStyle(TBevelStyle style);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    // A new bevel is a lowered box, so setting either of these values again repaints nothing.
    TBevelShape m_shape = bsBox;
    TBevelStyle m_style = bsLowered;
};
