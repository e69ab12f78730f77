#include "UnitePrincipal.h"

#include "DecoderDisplay.h"
#include "ValueText.h"

void TFicheCAN::connectFin()
{
    connect(TrackVRef, &TVrTrackBar::Change, this, &TFicheCAN::TrackVRefChange);
    connect(VrTrackU, &TVrTrackBar::Change, this, &TFicheCAN::VrTrackUChange);
}

// The complete converter's display group, independent of the decoder page's.
DecoderDisplay TFicheCAN::finalGroup() const
{
    return {{LabelAf, LabelBf, LabelCf, LabelDf},
            {ShapeAf, ShapeBf, ShapeCf, ShapeDf},
            {VrE0f, VrE1f, VrE2f},
            {ShapeE0f, ShapeE1f, ShapeE2f},
            VrE0E1E2f};
}

void TFicheCAN::Bit_off_final() { showFinal(DecoderState::Off); }
void TFicheCAN::BitD_on_final() { showFinal(DecoderState::D); }
void TFicheCAN::BitC_on_final() { showFinal(DecoderState::C); }
void TFicheCAN::BitB_on_final() { showFinal(DecoderState::B); }
void TFicheCAN::BitA_on_final() { showFinal(DecoderState::A); }

// The state is kept too: it is the binary value N the graph records.
void TFicheCAN::showFinal(DecoderState state)
{
    m_finalShown = state;
    finalGroup().show(state);
}

// The order matters: a lower input range may clamp the input, and the return
// to 0 moves it again; both run the input handler right here, still with the
// previous reference's thresholds, which are recomputed only at the end.
void TFicheCAN::TrackVRefChange(QObject *)
{
    TensionRef = TrackVRef->position();
    AffichageVref->setText(ValueText::integerVolts(TensionRef));
    VrTrackU->setMaxValue(10 * TensionRef);
    VrTrackU->setPosition(0);
    Bit_off_final();
    TensionA = (TensionRef * 7) / 10.0;
    Va->setText(ValueText::realVolts(TensionA));
    TensionB = (TensionRef * 5) / 10.0;
    Vb->setText(ValueText::realVolts(TensionB));
    TensionC = (TensionRef * 3) / 10.0;
    Vc->setText(ValueText::realVolts(TensionC));
    TensionD = TensionRef / 10.0;
    Vd->setText(ValueText::realVolts(TensionD));
    resetTransferPoints();
}

// U and the thresholds are whole tenths divided by 10 the same way, so U
// meets a threshold exactly; at equality the comparator stays at 0.
void TFicheCAN::VrTrackUChange(QObject *)
{
    const double U = VrTrackU->position() / 10.0;
    VU->setText(ValueText::realVolts(U));
    if (U <= TensionD)
        Bit_off_final();
    else if (U <= TensionC)
        BitD_on_final();
    else if (U <= TensionB)
        BitC_on_final();
    else if (U <= TensionA)
        BitB_on_final();
    else
        BitA_on_final();
    noteTransferPoint();
}
