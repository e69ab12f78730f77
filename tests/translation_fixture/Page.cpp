// A page whose catalogue lags behind: one text was added after the last
// `make translations`, one was never translated, one is a bare symbol.
#include <QCoreApplication>

void page()
{
    QCoreApplication::translate("Page", "Tension de sortie");
    QCoreApplication::translate("Page", "Valeur binaire");
    QCoreApplication::translate("Page", "Courant de %1");
    QCoreApplication::translate("Page", "s");
    QCoreApplication::translate("Page", "Nouveau texte");
}
