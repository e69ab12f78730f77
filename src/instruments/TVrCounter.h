#pragma once

#include "TControl.h"

// A strip of lime seven-segment digits on black, showing Value as a decimal
// number with leading zeros, centred in the control. Each digit's cell is
// 17 x 23 pixels, its digit 13 x 19 with strokes 3 broad: the three digits
// of the pages' counters fill their 55 x 25 place, to be read from the back
// of a classroom.
class TVrCounter : public TControl
{
    Q_OBJECT
    Q_PROPERTY(int Value READ value WRITE setValue)
    Q_PROPERTY(int Digits READ digits WRITE setDigits)
    Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)

public:
    static constexpr int DigitWidth = 17;
    static constexpr int DigitHeight = 23;

    explicit TVrCounter(QWidget *parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);
    int digits() const { return m_digits; }
    void setDigits(int digits);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    // What the strip reads, e.g. "010".
    QString shownText() const;
    QRect stripRect() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_value = 0;
    int m_digits = 3;
    bool m_transparent = false;
};
