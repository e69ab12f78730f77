// Run by wayland.sh on a running weston: the bias dialog, opened from the
// comparator page's button, is given the main window as its parent before
// its surface is made, so the compositor opens it over the main window. The
// script reads in the compositor's own log what it was told.

#include "TApplication.h"
#include "TVrShadowButton.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

class TestWaylandDialog : public QObject
{
    Q_OBJECT

private slots:
    void dialogBelongsToMainWindow()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"),
                 qPrintable(QStringLiteral("runs on Wayland only, not on %1").arg(QGuiApplication::platformName())));
        TFicheCAN form;
        TDlgPolarisation dialog;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.PageControl1->setActivePageIndex(2);
        QWindow *parent = nullptr;
        bool exposed = false;
        QTimer::singleShot(0, [&] {
            // Exposed means the compositor has configured the surface, which
            // it does only after the title and parent came before its first
            // commit: everything the script reads is in its log by then.
            exposed = QTest::qWaitForWindowExposed(&dialog);
            parent = dialog.windowHandle() ? dialog.windowHandle()->transientParent() : nullptr;
            dialog.done(QDialog::Rejected);
        });
        QTest::mouseClick(form.btnmodif_polarisation, Qt::LeftButton, {}, form.btnmodif_polarisation->rect().center());
        QVERIFY2(exposed, "the dialog never showed");
        QCOMPARE(parent, form.windowHandle());
    }
};

VELTRANO_TEST_MAIN(TestWaylandDialog)
#include "tst_wayland_dialog.moc"
