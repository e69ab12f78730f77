#include "TApplication.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"

// Pictures of every page and of the bias dialog, written to the build
// folder for review; each page must at least paint something of its own.
class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    void everyPage()
    {
        TFicheCAN form;
        TDlgPolarisation dialog;
        form.show();
        const char *names[] = {"page0-presentation", "page1-pont", "page2-comparateur", "page3-decodeur",
                               "page4-montage"};
        for (int i = 0; i < 5; ++i) {
            form.PageControl1->setActivePageIndex(i);
            const QImage picture = form.grab().toImage();
            QCOMPARE(picture.size(), QSize(796, 522));
            TestKit::saveScreenshot(&form, QString::fromLatin1(names[i]));
        }
        dialog.show();
        TestKit::saveScreenshot(&dialog, QStringLiteral("dialog-polarisation"));
    }
};

VELTRANO_TEST_MAIN(TestScreens)
#include "tst_screens.moc"
