#include "UnitePrincipal.h"

#include "Accessibility.h"
#include "SliderKeys.h"

// What the pages give a screen-reader or keyboard user beyond what they
// draw: each caption tied to the values it names, and each box that shows a
// slider's value able to move that slider from the keyboard.
void TFicheCAN::openToReaders()
{
    using Accessibility::label;
    label(StaticText30, {BarValeurRef, ValeurRef});
    label(StaticText31, {BarResistance, ValeurR});
    label(Label8, {V5});
    label(Label14, {V4});
    label(Label16, {V3});
    label(Label25, {V2});
    label(Label26, {V1});
    SliderKeys::bind(ValeurRef, BarValeurRef);
    SliderKeys::bind(ValeurR, BarResistance);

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
    SliderKeys::bind(VEp, VrEp);
    SliderKeys::bind(VEm, VrEm);

    label(Label1, {LabelA, ShapeA});
    label(Label2, {LabelB, ShapeB});
    label(Label3, {LabelC, ShapeC});
    label(Label4, {LabelD, ShapeD});
    label(Label5, {VrNumEdit0, ShapeE0});
    label(Label6, {VrNumEdit1, ShapeE1});
    label(Label7, {VrNumEdit2, ShapeE2});
    label(StaticText20, {VrCounter1});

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
    SliderKeys::bind(AffichageVref, TrackVRef);
    SliderKeys::bind(VU, VrTrackU);
}
