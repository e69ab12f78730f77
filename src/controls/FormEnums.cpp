/*
 * Translates the forms' alignment and bevel names into Qt's and the painter's; with no default
 * label in either switch, a value outside the enumeration ends as left alignment or no bevel.
 */
#include "FormEnums.h"

Qt::Alignment toQtAlignment(FormEnums::TAlignment alignment)
{
    switch (alignment) {
    case FormEnums::taCenter:
        return Qt::AlignHCenter;
    case FormEnums::taRightJustify:
        return Qt::AlignRight;
    case FormEnums::taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

BevelCut toBevelCut(FormEnums::TBevelCut cut)
{
    switch (cut) {
    case FormEnums::bvLowered:
        return BevelCut::Lowered;
    case FormEnums::bvRaised:
        return BevelCut::Raised;
    case FormEnums::bvNone:
        break;
    }
    return BevelCut::None;
}
