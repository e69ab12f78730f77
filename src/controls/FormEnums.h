#pragma once

#include "TBevelPainter.h"

#include <QObject>

// The settings several kinds of control share, under the names the forms
// give them, declared once. A control class takes the names into its own
// scope by deriving from the matching *Names struct, as uic writes them
// (TStaticText::taCenter, TParamLabel::bvLowered).
namespace FormEnums {
Q_NAMESPACE

enum TAlignment { taLeftJustify, taCenter, taRightJustify };
Q_ENUM_NS(TAlignment)

enum TBevelCut { bvNone, bvLowered, bvRaised };
Q_ENUM_NS(TBevelCut)

}  // namespace FormEnums

struct TAlignmentNames
{
    using TAlignment = FormEnums::TAlignment;
    using enum FormEnums::TAlignment;
};

struct TBevelCutNames
{
    using TBevelCut = FormEnums::TBevelCut;
    using enum FormEnums::TBevelCut;
};

Qt::Alignment toQtAlignment(FormEnums::TAlignment alignment);
BevelCut toBevelCut(FormEnums::TBevelCut cut);
