#include "TApplication.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"

#include <QSet>

// Pictures of every page and of the bias dialog, written to the build
// folder for review; each page must at least paint something of its own.
class TestScreens : public QObject
{
    Q_OBJECT

    static int colourCount(const QImage &picture)
    {
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                colours.insert(picture.pixel(x, y));
        return int(colours.size());
    }

private slots:
    void everyPage()
    {
        TFicheCAN form;
        TDlgPolarisation dialog;
        form.show();
        const char *names[] = {"page0-presentation", "page1-pont", "page2-comparateur", "page3-decodeur",
                               "page4-montage"};
        QList<QImage> pages;
        for (int i = 0; i < 5; ++i) {
            form.PageControl1->setActivePageIndex(i);
            const QImage picture = form.grab().toImage();
            QCOMPARE(picture.size(), QSize(796, 522));
            TestKit::saveScreenshot(&form, QString::fromLatin1(names[i]));
            // Below the tabs: the page itself, which must show more than a
            // blank face, and not what another page shows.
            const QWidget *page = form.PageControl1->currentWidget();
            const QImage own = picture.copy(QRect(page->mapTo(&form, QPoint()), page->size()));
            QVERIFY2(colourCount(own) >= 4, names[i]);
            for (int j = 0; j < pages.size(); ++j)
                QVERIFY2(own != pages[j], qPrintable(QStringLiteral("%1 looks like %2").arg(names[i], names[j])));
            pages << own;
        }
        dialog.show();
        const QImage picture = dialog.grab().toImage();
        QVERIFY(colourCount(picture) >= 4);
        TestKit::saveScreenshot(&dialog, QStringLiteral("dialog-polarisation"));
    }
};

VELTRANO_TEST_MAIN(TestScreens)
#include "tst_screens.moc"
