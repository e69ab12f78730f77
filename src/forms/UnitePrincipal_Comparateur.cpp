#include "UnitePrincipal.h"

#include "UniteModifPolarisation.h"
#include "ValueText.h"

void TFicheCAN::connectComparateur()
{
    connect(VrEp, &TVrTrackBar::Change, this, &TFicheCAN::VrEpChange);
    connect(VrEm, &TVrTrackBar::Change, this, &TFicheCAN::VrEmChange);
    connect(btnmodif_polarisation, &TVrShadowButton::Click, this, &TFicheCAN::btnmodif_polarisationClick);
}

// An ideal operational amplifier without feedback: saturated at V+ when E+
// is above E-, at V- when it is below, and 0 V when they are equal. The
// output copies the bias box's text as it stands; the binary value follows
// the comparison alone.
void TFicheCAN::comparateur()
{
    if (VrEp->position() > VrEm->position()) {
        Vs->setText(Vpp->text());
        Vs_bin->setText(QStringLiteral("1"));
    }
    if (VrEp->position() < VrEm->position()) {
        Vs->setText(Vpm->text());
        Vs_bin->setText(QStringLiteral("0"));
    }
    if (VrEp->position() == VrEm->position()) {
        Vs->setText(QStringLiteral("0 V"));
        Vs_bin->setText(QStringLiteral("0"));
    }
}

void TFicheCAN::VrEpChange(QObject *)
{
    comparateur();
    VEp->setText(ValueText::integerVolts(VrEp->position()));
}

void TFicheCAN::VrEmChange(QObject *)
{
    comparateur();
    VEm->setText(ValueText::integerVolts(VrEm->position()));
}

// The dialog's OK hands its texts to this page (setBias) before the dialog
// closes, so its result is of no use here.
void TFicheCAN::btnmodif_polarisationClick(QObject *)
{
    const QMetaObject::Connection chosen =
        connect(DlgPolarisation, &TDlgPolarisation::BiasChosen, this, &TFicheCAN::setBias);
    DlgPolarisation->exec();
    disconnect(chosen);
}

// The bias boxes take the texts as they stand; the comparator then follows them.
void TFicheCAN::setBias(const QString &plus, const QString &minus)
{
    Vpm->setText(minus);
    Vpp->setText(plus);
    comparateur();
}
