#pragma once

#include "TVrStrEdit.h"

// A display box for a whole number kept between MinValue and MaxValue; it
// stays empty until a value is first given.
class TVrNumEdit : public TVrStrEdit
{
    Q_OBJECT
    Q_PROPERTY(int Value READ value WRITE setValue)
    Q_PROPERTY(int MinValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int MaxValue READ maxValue WRITE setMaxValue)

public:
    explicit TVrNumEdit(QWidget *parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);
    int minValue() const { return m_min; }
    void setMinValue(int value) { m_min = value; }
    int maxValue() const { return m_max; }
    void setMaxValue(int value) { m_max = value; }

private:
    int m_value = 0;
    int m_min = 0;
    int m_max = 100;
};
