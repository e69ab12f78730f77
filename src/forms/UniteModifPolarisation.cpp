#include "UniteModifPolarisation.h"

#include "TControl.h"

TDlgPolarisation *DlgPolarisation = nullptr;

TDlgPolarisation::TDlgPolarisation()
{
    ::DlgPolarisation = this;
    setupUi(this);
    arrangeControls(this);
}

TDlgPolarisation::~TDlgPolarisation()
{
    if (::DlgPolarisation == this)
        ::DlgPolarisation = nullptr;
}
