#include "UnitePrincipal.h"

#include "DecoderDisplay.h"

void TFicheCAN::connectDecodeur() { connect(VrTrackBar, &TVrTrackBar::Change, this, &TFicheCAN::VrTrackBarChange); }

// The decoder page's display group.
static DecoderDisplay decoderGroup(const TFicheCAN &f)
{
    return {{f.LabelA, f.LabelB, f.LabelC, f.LabelD},
            {f.ShapeA, f.ShapeB, f.ShapeC, f.ShapeD},
            {f.VrNumEdit0, f.VrNumEdit1, f.VrNumEdit2},
            {f.ShapeE0, f.ShapeE1, f.ShapeE2},
            f.VrCounter1};
}

void TFicheCAN::Bit_off() { decoderGroup(*this).show(DecoderState::Off); }
void TFicheCAN::BitD_on() { decoderGroup(*this).show(DecoderState::D); }
void TFicheCAN::BitC_on() { decoderGroup(*this).show(DecoderState::C); }
void TFicheCAN::BitB_on() { decoderGroup(*this).show(DecoderState::B); }
void TFicheCAN::BitA_on() { decoderGroup(*this).show(DecoderState::A); }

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
