#include "UnitePrincipal.h"

#include "ValueText.h"

void TFicheCAN::connectResistance()
{
    connect(BarValeurRef, &TVrTrackBar::Change, this, &TFicheCAN::BarValeurRefChange);
    connect(BarResistance, &TVrTrackBar::Change, this, &TFicheCAN::BarResistanceChange);
}

// Vréf / 5R: volts over kilo-ohms gives milliamperes. The division is done
// in extended precision so that exact ties such as 5 V / 40 kΩ = 0.125 mA
// round up in the current's text.
static long double bridgeCurrent(int volts, int kiloOhms)
{
    return static_cast<long double>(volts) / static_cast<long double>(5 * kiloOhms);
}

void TFicheCAN::BarValeurRefChange(QObject *)
{
    const int p = BarValeurRef->position();
    const int r = BarResistance->position();
    ValeurRef->setText(ValueText::integerVolts(p));
    V5->setText(ValeurRef->text());
    V4->setText(ValueText::realVolts(7 * p / 10.0));
    V3->setText(ValueText::realVolts(5 * p / 10.0));
    V2->setText(ValueText::realVolts(3 * p / 10.0));
    V1->setText(ValueText::realVolts(p / 10.0));
    const long double current = bridgeCurrent(p, r);
    AffichagemA->setText(ValueText::milliamperes(current));
    Amperemetre->setPosition(static_cast<double>(current));
}

void TFicheCAN::BarResistanceChange(QObject *)
{
    const int p = BarValeurRef->position();
    const int r = BarResistance->position();
    ValeurR->setText(ValueText::integer(r));
    const long double current = bridgeCurrent(p, r);
    AffichagemA->setText(ValueText::milliamperes(current));
    Amperemetre->setPosition(static_cast<double>(current));
}
