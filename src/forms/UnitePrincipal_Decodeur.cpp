/*
 * Turns the position of VrTrackBar into one of five decoder states and shows it on the page: the
 * slider's handler picks a Bit method, which passes its state to a display group built afresh for
 * that call.
 */
#include "UnitePrincipal.h"

#include "DecoderDisplay.h"

void TFicheCAN::connectDecodeur() { connect(VrTrackBar, &TVrTrackBar::Change, this, &TFicheCAN::VrTrackBarChange); }

DecoderDisplay TFicheCAN::decoderGroup() const
{
    // The lists are matched by position, so labels and shapes must keep the same order, A to D and
    // E0 to E2.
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

void TFicheCAN::VrTrackBarChange(QObject *)
{
    switch (Decoder::stateAt(VrTrackBar->position())) {
    case DecoderState::Off:
        Bit_off();
        break;
    case DecoderState::D:
        BitD_on();
        break;
    case DecoderState::C:
        BitC_on();
        break;
    case DecoderState::B:
        BitB_on();
        break;
    case DecoderState::A:
        BitA_on();
        break;
    }
}
