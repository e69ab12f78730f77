#pragma once

#include "ui_UniteModifPolarisation.h"

#include <QDialog>

// The bias voltage dialog: chooses V+ and V- for the comparator page.
class TDlgPolarisation : public QDialog, public Ui::DlgPolarisation
{
    Q_OBJECT

public:
    TDlgPolarisation();
    ~TDlgPolarisation() override;
};

extern TDlgPolarisation *DlgPolarisation;
