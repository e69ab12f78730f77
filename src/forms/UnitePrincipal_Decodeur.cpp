#include "UnitePrincipal.h"

#include "DecoderDisplay.h"

void TFicheCAN::connectDecodeur() { connect(VrTrackBar, &TVrTrackBar::Change, this, &TFicheCAN::VrTrackBarChange); }

DecoderDisplay TFicheCAN::decoderGroup() const
{
    return {{LabelA, LabelB, LabelC, LabelD},
            {ShapeA, ShapeB, ShapeC, ShapeD},
            {VrNumEdit0, VrNumEdit1, VrNumEdit2},
            {ShapeE0, ShapeE1, ShapeE2},
            VrCounter1};
}

void TFicheCAN::Bit_off() { decoderGroup().show(DecoderState::Off); }
void TFicheCAN::BitD_on() { decoderGroup().show(DecoderState::D); }
void TFicheCAN::BitC_on() { decoderGroup().show(DecoderState::C); }
void TFicheCAN::BitB_on() { decoderGroup().show(DecoderState::B); }
void TFicheCAN::BitA_on() { decoderGroup().show(DecoderState::A); }

// The thermometer's switch points are not evenly spaced: 125 and 250, then
// every 250.
void TFicheCAN::VrTrackBarChange(QObject *)
{
    const int p = VrTrackBar->position();
    if (p >= 0 && p <= 125)
        Bit_off();
    else if (p >= 126 && p <= 250)
        BitD_on();
    else if (p >= 251 && p <= 500)
        BitC_on();
    else if (p >= 501 && p <= 750)
        BitB_on();
    else if (p >= 751 && p <= 1000)
        BitA_on();
}
