#include "UnitePrincipal.h"

#include "CaptionFit.h"
#include "FormLoading.h"
#include "TPanel.h"
#include "ValueText.h"
#include "X11Frame.h"

#include <QCloseEvent>
#include <QEvent>
#include <QVBoxLayout>

TFicheCAN *FicheCAN = nullptr;

TFicheCAN::TFicheCAN() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    ::FicheCAN = this;
    Form::FicheCAN::setupUi(this);
    // The page control fills the client area, whatever the window's size.
    auto *client = new QVBoxLayout(this);
    client->setContentsMargins(0, 0, 0, 0);
    client->addWidget(PageControl1);

    Panel6 = new TPanel(TabPresentation);
    Form::PagePresentation::setupUi(Panel6);
    Panel5 = new TPanel(TabResistance);
    Form::PageResistance::setupUi(Panel5);
    Panel2 = new TPanel(TabComparateur);
    Form::PageComparateur::setupUi(Panel2);
    Panel1 = new TPanel(Tabdecodeur);
    Form::PageDecodeur::setupUi(Panel1);
    Panel3 = new TPanel(TabFin);
    Form::PageFin::setupUi(Panel3);
    arrangeControls(this);
    CaptionFit::fitCaptions(this);
    showFirstValuesInUsersNumbers();
    openToReaders();
    answerReaders();

    // Handlers are bound only now, so loading the pages ran none of them.
    connect(PageControl1, &TPageControl::Change, this, &TFicheCAN::PageControl1Change);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        if (page != 5)
            m_lessonPage = page;
    });
    connectPresentation();
    connectResistance();
    connectComparateur();
    connectDecodeur();
    connectFin();
    connectGraphe();
    connectAide();
    connectCarnets();

    FormCreate(this);
}

TFicheCAN::~TFicheCAN()
{
    if (::FicheCAN == this)
        ::FicheCAN = nullptr;
}

// The form descriptions give the current and U a first text with one
// decimal, before any value is computed for them; it is written in the
// user's numbers like every later value ("0,0 V" in French, "0.0 mA" in
// English).
void TFicheCAN::showFirstValuesInUsersNumbers()
{
    AffichagemA->setText(ValueText::oneDecimal(0) + QStringLiteral(" mA"));
    VU->setText(ValueText::oneDecimal(0) + QStringLiteral(" V"));
}

// The window manager is told, as soon as the window exists, to draw a title
// and a sizeable border but no button on the title bar.
bool TFicheCAN::event(QEvent *event)
{
    if (event->type() == QEvent::WinIdChange)
        X11Frame::describe(this, X11Frame::Kind::SizeableWithoutButtons);
    return QWidget::event(event);
}

void TFicheCAN::FormCreate(QObject *)
{
    VrNumEdit0->setValue(0);
    VrNumEdit1->setValue(0);
    VrNumEdit2->setValue(0);
    VrCounter1->setValue(0);
    PageControl1->setActivePageIndex(0);
    TensionRef = 10;
    TensionA = 7.0;
    TensionB = 5.0;
    TensionC = 3.0;
    TensionD = 1.0;
}

void TFicheCAN::PageControl1Change(QObject *)
{
    if (PageControl1->activePageIndex() == 5)
        close();
}

// Ending with unsaved measurements asks first; kept open, the window shows
// again the page the student left for "Quitter".
void TFicheCAN::closeEvent(QCloseEvent *event)
{
    if (mayEnd()) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    if (PageControl1->activePageIndex() == 5)
        PageControl1->setActivePageIndex(m_lessonPage);
}
