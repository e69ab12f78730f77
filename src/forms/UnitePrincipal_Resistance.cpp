/*
 * Keeps the divider page in step with its two sliders: moving the reference renews the node
 * voltages and the current, while moving the resistance renews only its own box and the current,
 * because the tap voltages are computed from the reference alone.
 */
#include "UnitePrincipal.h"

#include "Divider.h"
#include "ValueText.h"

void TFicheCAN::connectResistance()
{
    connect(BarValeurRef, &TVrTrackBar::Change, this, &TFicheCAN::BarValeurRefChange);
    connect(BarResistance, &TVrTrackBar::Change, this, &TFicheCAN::BarResistanceChange);
}

void TFicheCAN::BarValeurRefChange(QObject *)
{
    const int p = BarValeurRef->position();
    const int r = BarResistance->position();
    ValeurRef->setText(ValueText::integerVolts(p));
    V5->setText(ValeurRef->text());
    // V4 down to V1 take taps A to D: the box numbers fall as the letters advance.
    V4->setText(ValueText::realVolts(Divider::tapVolts(p, Divider::A)));
    V3->setText(ValueText::realVolts(Divider::tapVolts(p, Divider::B)));
    V2->setText(ValueText::realVolts(Divider::tapVolts(p, Divider::C)));
    V1->setText(ValueText::realVolts(Divider::tapVolts(p, Divider::D)));
    const long double current = Divider::currentMilliamperes(p, r);
    AffichagemA->setText(ValueText::milliamperes(current));
    // Only the meter gets the current narrowed to double; the text above is made from the long
    // double.
    Amperemetre->setPosition(static_cast<double>(current));
}

void TFicheCAN::BarResistanceChange(QObject *)
{
    const int p = BarValeurRef->position();
    const int r = BarResistance->position();
    ValeurR->setText(ValueText::integer(r));
    const long double current = Divider::currentMilliamperes(p, r);
    AffichagemA->setText(ValueText::milliamperes(current));
    Amperemetre->setPosition(static_cast<double>(current));
}
