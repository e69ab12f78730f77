#include "UniteModifPolarisation.h"

#include "Accessibility.h"
#include "CaptionFit.h"
#include "FormLoading.h"
#include "TControl.h"
#include "ValueText.h"
#include "WindowPlacement.h"
#include "X11Frame.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

TDlgPolarisation *DlgPolarisation = nullptr;

TDlgPolarisation::TDlgPolarisation()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    ::DlgPolarisation = this;
    setupUi(this);
    arrangeControls(this);
    CaptionFit::fitCaptions(this);
    setFixedSize(352, 162);
    btnModif->setFocus();  // the first control of the tab order
    Accessibility::label(StaticText1, {BarVp, Vpp_new});
    Accessibility::label(StaticText2, {BarVm, Vpm_new});
    Accessibility::valueBox(Vpp_new, BarVp);
    Accessibility::valueBox(Vpm_new, BarVm);

    // Bound only now, so loading the form ran no handler.
    connect(BarVp, &TVrTrackBar::Change, this, &TDlgPolarisation::BarVpChange);
    connect(BarVm, &TVrTrackBar::Change, this, &TDlgPolarisation::BarVmChange);
    connect(btnModif, &TBitBtn::Click, this, &TDlgPolarisation::btnModifClick);
    connect(BitBtn2, &TBitBtn::Click, this, &TDlgPolarisation::BitBtn2Click);
}

TDlgPolarisation::~TDlgPolarisation()
{
    if (::DlgPolarisation == this)
        ::DlgPolarisation = nullptr;
}

// A fixed border and the close box alone: nothing to minimise it with,
// away from the window it belongs to.
bool TDlgPolarisation::event(QEvent *event)
{
    if (event->type() == QEvent::WinIdChange)
        X11Frame::describe(this, X11Frame::Kind::FixedDialog);
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        QTimer::singleShot(0, this, &TDlgPolarisation::takeBackActivation);
    return QDialog::event(event);
}

// The window the dialog is opened from: the active one, else (a compositor
// that has not yet told which window is active) the program's first window
// on screen.
static QWidget *ownerOf(const QWidget *dialog)
{
    QWidget *active = QApplication::activeWindow();
    if (active && active != dialog)
        return active;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != dialog && w->isVisible() && !qobject_cast<QDialog *>(w))
            return w;
    return nullptr;
}

void TDlgPolarisation::showEvent(QShowEvent *event)
{
    // It belongs to the window it is opened from, the main window: shown
    // above it, and iconified, restored or moved between desktops with it.
    // Set before the native window is shown: a Wayland compositor hears of
    // the parent only when the dialog's surface is made.
    QWidget *owner = ownerOf(this);
    if (owner && owner->windowHandle() && windowHandle())
        windowHandle()->setTransientParent(owner->windowHandle());
    centreOnScreen(this);
    // OK takes the focus at every opening, as at the first: the keyboard
    // and a screen reader always start from it.
    // Opened again before the page had its focus back, it keeps the place
    // it was to give it back to.
    if (QWidget *focus = QApplication::focusWidget(); focus && focus->window() != this)
        m_returnTo = focus;
    btnModif->setFocus();
    QDialog::showEvent(event);
    // Closed and opened again at once, the focus given back to the page on
    // closing may reach the desktop after this opening: asked once the
    // window is up, the dialog's own activation comes last and wins.
    QTimer::singleShot(0, this, &TDlgPolarisation::takeBackActivation);
}

// While the dialog is up, no other window of the program is active: one the
// desktop activates late (the focus given back at the previous closing)
// hands the activation back at once.
void TDlgPolarisation::takeBackActivation()
{
    QWidget *active = QApplication::activeWindow();
    if (isVisible() && active && active != this) {
        activateWindow();
        if (!focusWidget())
            btnModif->setFocus();
    }
}

// Closed by OK, Annuler, Esc or its close box, the dialog gives the focus
// back where it was on the page, whatever window the desktop activates.
void TDlgPolarisation::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (m_returnTo && m_returnTo->window() != this) {
        m_returnTo->window()->activateWindow();
        m_returnTo->setFocus(Qt::OtherFocusReason);
    }
}

void TDlgPolarisation::BarVpChange(QObject *) { Vpp_new->setText(ValueText::integerVolts(BarVp->position())); }

void TDlgPolarisation::BarVmChange(QObject *) { Vpm_new->setText(ValueText::integerVolts(BarVm->position())); }

// The texts go to the page as they stand, while OK is being clicked.
void TDlgPolarisation::btnModifClick(QObject *) { emit BiasChosen(Vpp_new->text(), Vpm_new->text()); }

void TDlgPolarisation::BitBtn2Click(QObject *) { close(); }
