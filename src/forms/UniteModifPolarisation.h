#pragma once

#include "fields_UniteModifPolarisation.h"

#include <QDialog>
#include <QPointer>

// The bias voltage dialog: chooses V+ and V- for the comparator page. Its
// sliders keep whatever the user left in them from one showing to the next;
// only OK writes them to the page.
class TDlgPolarisation : public QDialog, public Form::DlgPolarisation
{
    Q_OBJECT

public:
    TDlgPolarisation();
    ~TDlgPolarisation() override;

    void BarVpChange(QObject *Sender);
    void BarVmChange(QObject *Sender);
    void btnModifClick(QObject *Sender);
    void BitBtn2Click(QObject *Sender);

signals:
    // OK: the bias texts as they stand in the boxes, for the page that
    // opened the dialog.
    void BiasChosen(const QString &plus, const QString &minus);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void takeBackActivation();
    QPointer<QWidget> m_returnTo;  // where the focus was when the dialog opened
};

extern TDlgPolarisation *DlgPolarisation;
