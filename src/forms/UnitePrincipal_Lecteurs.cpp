#include "UnitePrincipal.h"

#include "Accessibility.h"
#include "SliderKeys.h"

#include <QKeySequence>

// What the pages give a screen-reader or keyboard user beyond what they
// draw: each caption tied to the values it names, each box that shows a
// slider's value able to move that slider from the keyboard, and a key for
// each control the Tab key does not reach (the mail link, the bias button,
// the decoder's input).
void TFicheCAN::openToReaders()
{
    using Accessibility::accessKey;
    using Accessibility::label;
    using Accessibility::valueBox;
    label(StaticText30, {BarValeurRef, ValeurRef});
    label(StaticText31, {BarResistance, ValeurR});
    label(Label8, {V5});
    label(Label14, {V4});
    label(Label16, {V3});
    label(Label25, {V2});
    label(Label26, {V1});
    valueBox(ValeurRef, BarValeurRef);
    valueBox(ValeurR, BarResistance);

    accessKey(VrWebLabel1, QKeySequence(Qt::ALT | Qt::Key_E), [this] { VrWebLabel1->open(); });
    Accessibility::tabStop(VrWebLabel1, [this] { VrWebLabel1->open(); });

    label(StaticText3, {VrEp});
    label(StaticText2, {VEp});
    label(StaticText4, {VrEm});
    label(StaticText5, {VEm});
    label(StaticText9, {Vpp});
    label(Label13, {Vpp});
    label(StaticText10, {Vpm});
    label(Label15, {Vpm});
    label(StaticText13, {Vs});
    label(StaticText12, {Vs});
    label(StaticText32, {Vs_bin});
    valueBox(VEp, VrEp);
    valueBox(VEm, VrEm);
    accessKey(btnmodif_polarisation, QKeySequence(Qt::ALT | Qt::Key_M), [this] { btnmodif_polarisation->click(); });

    label(Label1, {LabelA, ShapeA});
    label(Label2, {LabelB, ShapeB});
    label(Label3, {LabelC, ShapeC});
    label(Label4, {LabelD, ShapeD});
    label(Label5, {VrNumEdit0, ShapeE0});
    label(Label6, {VrNumEdit1, ShapeE1});
    label(Label7, {VrNumEdit2, ShapeE2});
    label(StaticText20, {VrCounter1});
    // The input slider shows its value in no box: its key gives it the
    // focus, and the slider keys then move it.
    SliderKeys::bind(VrTrackBar, VrTrackBar);
    accessKey(VrTrackBar, QKeySequence(Qt::ALT | Qt::Key_E), [this] { VrTrackBar->setFocus(Qt::ShortcutFocusReason); });

    label(StaticText47, {TrackVRef, AffichageVref});
    label(StaticText18, {VrTrackU});
    label(StaticText19, {VU});
    label(Label18, {LabelAf, ShapeAf});
    label(Label19, {LabelBf, ShapeBf});
    label(Label20, {LabelCf, ShapeCf});
    label(Label21, {LabelDf, ShapeDf});
    label(Label22, {VrE0f, ShapeE0f});
    label(Label23, {VrE1f, ShapeE1f});
    label(Label24, {VrE2f, ShapeE2f});
    label(StaticText21, {VrE0E1E2f});
    valueBox(AffichageVref, TrackVRef);
    valueBox(VU, VrTrackU);
}
