#include "Accessibility.h"

#include "TLabel.h"
#include "TShape.h"
#include "TVrAngularMeter.h"
#include "TVrCounter.h"
#include "TVrTrackBar.h"
#include "ValueText.h"

#include <QAccessibleWidget>

namespace {

QString withUnit(const QString &number, const QWidget *control)
{
    const QString unit = control->property("accessibleUnit").toString();
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

int divisorOf(const QWidget *control)
{
    bool ok = false;
    const int divisor = control->property("accessibleDivisor").toInt(&ok);
    return ok && divisor > 0 ? divisor : 1;
}

// A control whose value is a text. Screen readers speak a static text's
// name and description but not its value, so the value stands in for a
// description the page did not give.
class Readout : public QAccessibleWidget
{
public:
    Readout(QWidget *control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return value();
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty() && !value().isEmpty())
            return value();
        return QAccessibleWidget::text(t);
    }

protected:
    virtual QString value() const = 0;
};

// A number in a range, read but never set from here: the sliders are worked
// with the mouse only, and the meter follows the page.
class RangeReadout : public Readout, public QAccessibleValueInterface
{
public:
    using Readout::Readout;

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return Readout::interface_cast(type);
    }
    void setCurrentValue(const QVariant &) override {}
};

class AccessibleTrackBar : public RangeReadout
{
public:
    explicit AccessibleTrackBar(TVrTrackBar *slider) : RangeReadout(slider, QAccessible::Slider) {}

    QVariant currentValue() const override { return scaled(slider()->position()); }
    QVariant maximumValue() const override { return scaled(slider()->maxValue()); }
    QVariant minimumValue() const override { return scaled(slider()->minValue()); }
    QVariant minimumStepSize() const override { return scaled(1); }

protected:
    QString value() const override
    {
        const double v = scaled(slider()->position());
        return withUnit(ValueText::general(v, 15, ValueText::decimalSeparator()), widget());
    }

private:
    TVrTrackBar *slider() const { return static_cast<TVrTrackBar *>(widget()); }
    double scaled(int position) const { return double(position) / divisorOf(widget()); }
};

// The needle is read as a person reads a dial: to two significant digits.
class AccessibleMeter : public RangeReadout
{
public:
    explicit AccessibleMeter(TVrAngularMeter *meter) : RangeReadout(meter, QAccessible::Dial) {}

    QVariant currentValue() const override { return meter()->position(); }
    QVariant maximumValue() const override { return meter()->maxValue(); }
    QVariant minimumValue() const override { return meter()->minValue(); }
    QVariant minimumStepSize() const override { return 0.0; }

protected:
    QString value() const override
    {
        return withUnit(ValueText::twoSignificant(meter()->position(), ValueText::decimalSeparator()), widget());
    }

private:
    TVrAngularMeter *meter() const { return static_cast<TVrAngularMeter *>(widget()); }
};

class AccessibleCounter : public Readout
{
public:
    explicit AccessibleCounter(TVrCounter *counter) : Readout(counter, QAccessible::StaticText) {}

protected:
    QString value() const override { return static_cast<TVrCounter *>(widget())->shownText(); }
};

// Every shape gets this interface, whatever it is when first asked (a form
// may make it a circle after giving it a colour); only a circle the page
// has named is a logic dot, the others are drawing and say nothing.
class AccessibleShape : public Readout
{
public:
    explicit AccessibleShape(TShape *shape) : Readout(shape, QAccessible::Graphic) {}

    QAccessible::Role role() const override { return isDot() ? QAccessible::StaticText : QAccessible::Graphic; }

protected:
    QString value() const override
    {
        if (!isDot())
            return QString();
        return shape()->brushColor() == clRed ? QStringLiteral("1") : QStringLiteral("0");
    }

private:
    TShape *shape() const { return static_cast<TShape *>(widget()); }
    bool isDot() const { return shape()->shape() == TShape::stCircle && !shape()->accessibleName().isEmpty(); }
};

// A label says its caption, unless the page named it otherwise.
class AccessibleLabel : public QAccessibleWidget
{
public:
    explicit AccessibleLabel(TLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<TLabel *>(widget())->caption();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("TVrTrackBar"))
        return new AccessibleTrackBar(static_cast<TVrTrackBar *>(object));
    if (className == QLatin1String("TVrAngularMeter"))
        return new AccessibleMeter(static_cast<TVrAngularMeter *>(object));
    if (className == QLatin1String("TVrCounter"))
        return new AccessibleCounter(static_cast<TVrCounter *>(object));
    if (className == QLatin1String("TLabel"))
        return new AccessibleLabel(static_cast<TLabel *>(object));
    if (className == QLatin1String("TShape"))
        return new AccessibleShape(static_cast<TShape *>(object));
    return nullptr;
}

}  // namespace

namespace Accessibility {

void install() { QAccessible::installFactory(interfaceFor); }

void valueChanged(QWidget *control)
{
    if (!QAccessible::isActive())  // no reader listens: nothing to build
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        return;
    QAccessibleValueChangeEvent event(control, iface->text(QAccessible::Value));
    QAccessible::updateAccessibility(&event);
}

}  // namespace Accessibility
