#include "UnitePrincipal.h"

#include "Accessibility.h"
#include "CaptionFit.h"
#include "GraphWindow.h"
#include "MeasureTable.h"
#include "NotebookWindow.h"
#include "Spoken.h"
#include "TBitBtn.h"
#include "ToolWindowPlacement.h"
#include "TransferPlot.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

// The graph of N(U) beside the complete converter page. The page records
// every point it shows; the window is built the first time it is opened and
// only then draws anything.
void TFicheCAN::connectGraphe()
{
    // The entry sits in the free corner under the binary value, clear of
    // every control of the page, and comes last in the Tab order.
    BtnGraphe = new TBitBtn(Panel4);
    BtnGraphe->setObjectName(QStringLiteral("BtnGraphe"));
    //: The entry on the complete converter page that opens the graph window
    BtnGraphe->setText(tr("Graphe N(U)…"));
    BtnGraphe->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_G).toString(QKeySequence::NativeText));
    BtnGraphe->setGeometry(640, 296, 83, 25);
    CaptionFit::fitCaption(BtnGraphe, this);  // a longer language's text in smaller type
    BtnGraphe->setAutoDefault(false);
    connect(BtnGraphe, &TBitBtn::Click, this, &TFicheCAN::BtnGrapheClick);

    // Also heard while the graph window is active, which it then closes.
    auto *toggle = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    connect(toggle, &QShortcut::activated, this, [this] {
        if (PageControl1->activePageIndex() == PageControl1->indexOf(TabFin) || (m_graphe && m_graphe->isVisible()))
            toggleGraphe();
    });

#if QT_CONFIG(sessionmanager)
    // The desktop logging out asks too, when it lets the program ask.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        if (manager.allowsInteraction()) {
            if (!mayEnd())
                manager.cancel();
            manager.release();
        }
    });
#endif
}

// The converter's notebook counts once the student has opened it: the
// points the page records on its own while it was never opened are nobody's
// work yet. The other pages' notebooks hold only rows the student took.
bool TFicheCAN::mayEnd()
{
    const bool graphUnsaved = m_graphe && m_transfer.unsaved();
    std::vector<Carnet> unsaved;
    for (const Carnet page : {Carnet::Resistance, Carnet::Comparateur, Carnet::Decodeur})
        if (carnet(page) && mesures(page)->unsaved())
            unsaved.push_back(page);
    if (!graphUnsaved && unsaved.empty())
        return true;
    //: Asked when the program is about to end
    QMessageBox ask(QMessageBox::Question, windowTitle(),
                    tr("Le carnet de mesures contient des mesures qui n'ont été ni enregistrées ni copiées."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    //: Asked when the program is about to end, under the sentence on unsaved measurements
    ask.setInformativeText(tr("Voulez-vous les enregistrer avant de quitter ?"));
    //: Button of the question asked before ending: save the measurements first
    ask.button(QMessageBox::Save)->setText(tr("Enregistrer…"));
    //: Button of the question asked before ending: end and lose the measurements
    ask.button(QMessageBox::Discard)->setText(tr("Quitter sans enregistrer"));
    //: Button of the question asked before ending: do not end
    ask.button(QMessageBox::Cancel)->setText(tr("Annuler"));
    ask.setDefaultButton(QMessageBox::Save);
    ask.setEscapeButton(QMessageBox::Cancel);
    switch (ask.exec()) {
    case QMessageBox::Save:
        // Each notebook in turn; giving up one of the dialogs ends nothing.
        if (graphUnsaved && !m_graphe->saveTableWithDialog())
            return false;
        for (const Carnet page : unsaved)
            if (!carnet(page)->saveTableWithDialog())
                return false;
        return true;
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TFicheCAN::BtnGrapheClick(QObject *) { toggleGraphe(); }

void TFicheCAN::toggleGraphe()
{
    if (m_graphe && m_graphe->isVisible()) {
        m_graphe->close();
        return;
    }
    if (!m_graphe) {
        m_graphe = new GraphWindow(m_transfer, this);
        connect(m_graphe, &GraphWindow::clearRequested, this, [this] {
            m_transfer.clear();
            m_graphe->pointsReset();
        });
        connect(m_graphe, &GraphWindow::tableKept, this, [this] { m_transfer.markSaved(); });
        connect(m_graphe, &GraphWindow::said, this,
                [this](const QString &words) { Accessibility::say(m_graphe, words); });
        // Its title and its curve said in words: "Graphe N de U", not "N parenthèse U".
        m_graphe->setAccessibleName(Spoken::words(m_graphe->windowTitle()));
        m_graphe->plot()->setAccessibleName(Spoken::words(m_graphe->plot()->accessibleName()));
    }
    m_graphe->pointsReset();          // drawn again from what the page recorded while it was closed
    placeToolWindow(m_graphe, this);  // beside the page, off the sliders it is drawn with
    m_graphe->show();
    m_graphe->raise();
    m_graphe->activateWindow();
}

GraphWindow *TFicheCAN::graphe() const { return m_graphe; }

// The page shows a new point: U from the input slider, N the binary value
// its decoder group was just set to.
void TFicheCAN::noteTransferPoint()
{
    const TransferPoints::Point previous = m_transfer.current();
    const bool added = m_transfer.visit({VrTrackU->position(), int(m_finalShown)});
    if (m_graphe && m_graphe->isVisible())
        m_graphe->pointMoved(previous, added);
}

// A new reference: the points of the old one mean nothing any more.
void TFicheCAN::resetTransferPoints()
{
    m_transfer.reset(TensionRef, {TensionA, TensionB, TensionC, TensionD}, {VrTrackU->position(), int(m_finalShown)});
    if (m_graphe && m_graphe->isVisible())
        m_graphe->pointsReset();
}
