#pragma once

#include "TControl.h"

// A control showing a value between MinValue and MaxValue. The two bounds
// never cross: a bound moved past the other takes it along. Each change of
// a bound is followed by rangeChanged(), where the control clamps its value
// again (emitting its change for a value that moves) and repaints.
class TRangeControl : public TControl
{
    Q_OBJECT
    Q_PROPERTY(int MinValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int MaxValue READ maxValue WRITE setMaxValue)

public:
    int minValue() const { return m_min; }
    void setMinValue(int value);
    int maxValue() const { return m_max; }
    void setMaxValue(int value);

protected:
    TRangeControl(Kind kind, QWidget *parent) : TControl(kind, parent) {}

    template <typename Value> Value clamped(Value value) const { return qBound(Value(m_min), value, Value(m_max)); }
    virtual void rangeChanged() = 0;

private:
    int m_min = 0;
    int m_max = 100;
};
