#include "TApplication.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"

// Pictures of every page and of the bias dialog, written to the build
// folder for review. Each must be what the student sees of it: the page asked
// for, under its own tab, every control of it inside it, and below the tabs
// exactly what the page paints of itself (nothing of another page or of the
// window lies over it); no two pages alike; the dialog at its form's size
// with its buttons inside it.
class TestScreens : public QObject
{
    Q_OBJECT

    // The visible controls of |parent| that reach outside it.
    static QStringList outside(const QWidget *parent)
    {
        QStringList names;
        for (const QWidget *child : parent->findChildren<QWidget *>()) {
            if (!child->isVisibleTo(parent) || child->isWindow())
                continue;
            const QRect place(child->mapTo(parent, QPoint()), child->size());
            if (!parent->rect().contains(place))
                names << child->objectName();
        }
        return names;
    }

private slots:
    void everyPage()
    {
        TFicheCAN form;
        TDlgPolarisation dialog;
        form.show();
        const char *names[] = {"page0-presentation", "page1-pont", "page2-comparateur", "page3-decodeur",
                               "page4-montage"};
        const QStringList tabs = {QStringLiteral("Présentation"), QStringLiteral("Pont de résistance"),
                                  QStringLiteral("Comparateur"), QStringLiteral("Décodeur"),
                                  QStringLiteral("Montage complet")};
        QList<QImage> pages;
        for (int i = 0; i < 5; ++i) {
            form.PageControl1->setActivePageIndex(i);
            QCOMPARE(form.PageControl1->currentIndex(), i);
            QCOMPARE(form.PageControl1->tabText(i), tabs[i]);
            const QImage picture = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(picture.size(), QSize(796, 522));
            TestKit::saveScreenshot(&form, QString::fromLatin1(names[i]));
            QWidget *page = form.PageControl1->currentWidget();
            QVERIFY2(outside(page).isEmpty(), qPrintable(outside(page).join(QStringLiteral(", "))));
            const QImage own = picture.copy(QRect(page->mapTo(&form, QPoint()), page->size()));
            QVERIFY2(own == page->grab().toImage().convertToFormat(QImage::Format_RGB32),
                     qPrintable(QStringLiteral("%1: the window shows something else than the page").arg(names[i])));
            for (int j = 0; j < pages.size(); ++j)
                QVERIFY2(own != pages[j], qPrintable(QStringLiteral("%1 looks like %2").arg(names[i], names[j])));
            pages << own;
        }
        dialog.show();
        QCOMPARE(dialog.grab().size(), QSize(352, 162));
        QVERIFY2(outside(&dialog).isEmpty(), qPrintable(outside(&dialog).join(QStringLiteral(", "))));
        TestKit::saveScreenshot(&dialog, QStringLiteral("dialog-polarisation"));
    }
};

VELTRANO_TEST_MAIN(TestScreens)
#include "tst_screens.moc"
