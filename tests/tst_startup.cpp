/*
 * Checks that a newly built main form, before it is shown or touched, stands on page 0 and is
 * titled Veltrano.
 */
#include "TApplication.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void opensOnPresentation()
    {
        TFicheCAN form;
        QCOMPARE(form.PageControl1->currentIndex(), 0);
        QCOMPARE(form.windowTitle(), QStringLiteral("Veltrano"));
    }
};

VELTRANO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
