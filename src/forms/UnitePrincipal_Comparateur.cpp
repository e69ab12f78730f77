#include "UnitePrincipal.h"

#include "Comparator.h"
#include "UniteModifPolarisation.h"
#include "ValueText.h"

void TFicheCAN::connectComparateur()
{
    connect(VrEp, &TVrTrackBar::Change, this, &TFicheCAN::VrEpChange);
    connect(VrEm, &TVrTrackBar::Change, this, &TFicheCAN::VrEmChange);
    connect(btnmodif_polarisation, &TVrShadowButton::Click, this, &TFicheCAN::btnmodif_polarisationClick);
}

// The output copies the bias box's text as it stands; the binary value
// follows the comparison alone.
void TFicheCAN::comparateur()
{
    const Comparator::Output output = Comparator::output(VrEp->position(), VrEm->position());
    switch (output) {
    case Comparator::Output::PositiveRail:
        Vs->setText(Vpp->text());
        break;
    case Comparator::Output::NegativeRail:
        Vs->setText(Vpm->text());
        break;
    case Comparator::Output::Zero:
        Vs->setText(QStringLiteral("0 V"));
        break;
    }
    Vs_bin->setText(Comparator::level(output) ? QStringLiteral("1") : QStringLiteral("0"));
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
    // Integer volts ("-12 V"), written by the dialog: kept as numbers for the notebook.
    m_biasPlus = plus.section(u' ', 0, 0).toInt();
    m_biasMinus = minus.section(u' ', 0, 0).toInt();
    comparateur();
}
