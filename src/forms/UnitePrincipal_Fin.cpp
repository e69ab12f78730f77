#include "UnitePrincipal.h"

#include "Converter.h"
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
    VrTrackU->setMaxValue(Converter::inputSteps(TensionRef));
    VrTrackU->setPosition(0);
    Bit_off_final();
    const Converter::Thresholds thresholds = Converter::thresholds(TensionRef);
    TensionA = thresholds.a;
    Va->setText(ValueText::realVolts(TensionA));
    TensionB = thresholds.b;
    Vb->setText(ValueText::realVolts(TensionB));
    TensionC = thresholds.c;
    Vc->setText(ValueText::realVolts(TensionC));
    TensionD = thresholds.d;
    Vd->setText(ValueText::realVolts(TensionD));
    resetTransferPoints();
}

// U is compared with the thresholds the page holds, which a reference
// change being made may not have renewed yet.
void TFicheCAN::VrTrackUChange(QObject *)
{
    const double U = Converter::inputVolts(VrTrackU->position());
    VU->setText(ValueText::realVolts(U));
    switch (Converter::state(U, {TensionA, TensionB, TensionC, TensionD})) {
    case DecoderState::Off:
        Bit_off_final();
        break;
    case DecoderState::D:
        BitD_on_final();
        break;
    case DecoderState::C:
        BitC_on_final();
        break;
    case DecoderState::B:
        BitB_on_final();
        break;
    case DecoderState::A:
        BitA_on_final();
        break;
    }
    noteTransferPoint();
}
