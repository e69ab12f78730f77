#include "UnitePrincipal.h"

#include "CaptionFit.h"
#include "Comparator.h"
#include "Decoder.h"
#include "Divider.h"
#include "GraphWindow.h"
#include "MeasureTable.h"
#include "NotebookWindow.h"
#include "TBitBtn.h"
#include "TPanel.h"
#include "ToolWindowPlacement.h"
#include "TransferPlot.h"
#include "ValueText.h"

#include <QApplication>
#include <QShortcut>

// The current as the ammeter's box shows it, two significant figures: the
// student records what the page shows, not 0,0545454545454545 mA.
static double ammeterReading(long double milliamperes)
{
    return ValueText::twoSignificant(milliamperes, u'.').toDouble();
}

namespace {

const QString volts = QStringLiteral("V");

// Where the graphs find their quantities in the rows: the columns of the
// ladder's and the comparator's notebooks, in order.
enum LadderColumn { LadderVref, LadderR, LadderVa, LadderUab = 7, LadderUbc, LadderUcd, LadderUde, LadderUem, LadderI };
enum ComparatorColumn {
    ComparatorEPlus,
    ComparatorEMinus,
    ComparatorDifference,
    ComparatorVs,
    ComparatorVPlus,
    ComparatorVMinus
};

}  // namespace

// The notebooks of the resistor ladder, the comparator and the decoder: an
// entry in each page's free bottom right corner, clear of every control and
// last in its Tab order, and the two keys of every lesson page. The
// converter's notebook is the graph N(U).
void TFicheCAN::connectCarnets()
{
    const struct
    {
        Carnet page;
        TPanel *panel;
        TBitBtn **entry;
        const char *name;
    } entries[] = {{Carnet::Resistance, Panel5, &BtnCarnetResistance, "BtnCarnetResistance"},
                   {Carnet::Comparateur, Panel2, &BtnCarnetComparateur, "BtnCarnetComparateur"},
                   {Carnet::Decodeur, Panel1, &BtnCarnetDecodeur, "BtnCarnetDecodeur"}};
    for (const auto &e : entries) {
        auto *entry = new TBitBtn(e.panel);
        entry->setObjectName(QLatin1String(e.name));
        //: The entry on a lesson page that opens its notebook of measurements
        entry->setText(tr("Carnet…"));
        entry->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_M).toString(QKeySequence::NativeText));
        entry->setGeometry(690, 456, 83, 25);
        CaptionFit::fitCaption(entry, this);
        entry->setAutoDefault(false);
        const Carnet page = e.page;
        connect(entry, &TBitBtn::Click, this, [this, page] { toggleCarnet(page); });
        *e.entry = entry;
    }

    // Heard while a notebook is active too: they then act on its page.
    auto *toggle = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this);
    connect(toggle, &QShortcut::activated, this, [this] {
        if (const std::optional<Carnet> page = activeCarnet())
            toggleCarnet(*page);
        else if (converterNotebookMeant())
            toggleGraphe();
    });
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *take = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        connect(take, &QShortcut::activated, this, [this] {
            if (const std::optional<Carnet> page = activeCarnet())
                takeMeasure(*page);
            else if (converterNotebookMeant())
                showTransferPointTaken();
        });
    }
    // The decoder's table fills itself while its notebook is open.
    connect(VrTrackBar, &TVrTrackBar::Change, this, [this] {
        if (carnet(Carnet::Decodeur) && carnet(Carnet::Decodeur)->isVisible())
            takeMeasure(Carnet::Decodeur);
    });
}

// The notebook the keys act on: the active notebook window's, else the
// page's shown, or none on a page without one.
std::optional<TFicheCAN::Carnet> TFicheCAN::activeCarnet() const
{
    for (const Carnet page : {Carnet::Resistance, Carnet::Comparateur, Carnet::Decodeur})
        if (QApplication::activeWindow() && QApplication::activeWindow() == carnet(page))
            return page;
    if (QApplication::activeWindow() == m_graphe && m_graphe)
        return std::nullopt;
    const int shown = PageControl1->activePageIndex();
    if (shown == PageControl1->indexOf(TabResistance))
        return Carnet::Resistance;
    if (shown == PageControl1->indexOf(TabComparateur))
        return Carnet::Comparateur;
    if (shown == PageControl1->indexOf(Tabdecodeur))
        return Carnet::Decodeur;
    return std::nullopt;
}

// The keys act on the converter's notebook, the graph N(U), from its page
// or from its window.
bool TFicheCAN::converterNotebookMeant() const
{
    return PageControl1->activePageIndex() == PageControl1->indexOf(TabFin) || QApplication::activeWindow() == m_graphe;
}

NotebookWindow *TFicheCAN::carnet(Carnet page) const { return m_carnets[size_t(page)].window; }

MeasureTable *TFicheCAN::mesures(Carnet page)
{
    PageNotebook &n = m_carnets[size_t(page)];
    if (!n.table)
        n.table = new MeasureTable(carnetColumns(page), this);
    return n.table;
}

QList<NotebookTable::Column> TFicheCAN::carnetColumns(Carnet page) const
{
    switch (page) {
    case Carnet::Resistance:
        //: Column of the ladder's notebook: the reference voltage
        return {{tr("Vréf"), volts},
                //: Column of the ladder's notebook: the resistance R, in kilo-ohms
                {QStringLiteral("R"), tr("kΩ")},
                {QStringLiteral("Va"), volts},
                {QStringLiteral("Vb"), volts},
                {QStringLiteral("Vc"), volts},
                {QStringLiteral("Vd"), volts},
                {QStringLiteral("Ve"), volts},
                // The voltage across each resistor, from the top: Uab = Va - Vb,
                // down to Uem across R/2 to the ground M.
                {QStringLiteral("Uab"), volts},
                {QStringLiteral("Ubc"), volts},
                {QStringLiteral("Ucd"), volts},
                {QStringLiteral("Ude"), volts},
                {QStringLiteral("Uem"), volts},
                {QStringLiteral("I"), QStringLiteral("mA")}};
    case Carnet::Comparateur:
        return {{QStringLiteral("E+"), volts}, {QStringLiteral("E−"), volts}, {QStringLiteral("E+ − E−"), volts},
                {QStringLiteral("Vs"), volts}, {QStringLiteral("V+"), volts}, {QStringLiteral("V−"), volts}};
    case Carnet::Decodeur:
        return {{QStringLiteral("D"), {}},  {QStringLiteral("C"), {}},  {QStringLiteral("B"), {}},
                {QStringLiteral("A"), {}},  {QStringLiteral("E2"), {}}, {QStringLiteral("E1"), {}},
                {QStringLiteral("E0"), {}}, {QStringLiteral("N"), {}}};
    }
    return {};
}

// The graph each page's questions are answered with: the voltages across
// the ladder's resistors against Vréf, straight lines through zero; the
// comparator's output against E+ − E−, a step between its two levels. The
// decoder's question is its truth table alone.
std::optional<MeasureChart> TFicheCAN::carnetChart(Carnet page) const
{
    MeasureChart chart;
    switch (page) {
    case Carnet::Resistance:
        //: Title of the ladder notebook's graph
        chart.title = tr("Tension aux bornes de chaque résistance en fonction de Vréf");
        //: The vertical axis of the ladder notebook's graph: a resistor's voltage, in volts
        chart.yAxis = tr("U (V)");
        chart.x = LadderVref;
        chart.ys = {LadderUab, LadderUbc, LadderUcd, LadderUde, LadderUem};
        chart.guide = MeasureChart::Guide::LinesThroughZero;
        chart.xFrom = 0;
        chart.xTo = 10;
        chart.yFrom = 0;
        chart.yTo = 3;
        return chart;
    case Carnet::Comparateur:
        //: Title of the comparator notebook's graph
        chart.title = tr("Vs en fonction de E+ − E−");
        chart.yAxis = QStringLiteral("Vs (V)");
        chart.x = ComparatorDifference;
        chart.ys = {ComparatorVs};
        chart.guide = MeasureChart::Guide::BiasLevels;
        chart.biasPlus = ComparatorVPlus;
        chart.biasMinus = ComparatorVMinus;
        chart.xFrom = -5;
        chart.xTo = 5;
        chart.yFrom = 0;
        chart.yTo = 5;
        return chart;
    case Carnet::Decodeur:
        break;
    }
    return std::nullopt;
}

void TFicheCAN::toggleCarnet(Carnet page)
{
    PageNotebook &n = m_carnets[size_t(page)];
    if (n.window && n.window->isVisible()) {
        n.window->close();
        return;
    }
    if (!n.window) {
        static const char *const names[] = {"carnet-pont", "carnet-comparateur", "carnet-decodeur"};
        //: Title of the notebook window of the resistor ladder page
        const QString titles[] = {tr("Carnet : pont de résistance"),
                                  //: Title of the notebook window of the comparator page
                                  tr("Carnet : comparateur"),
                                  //: Title of the notebook window of the decoder page
                                  tr("Carnet : décodeur")};
        n.window = new NotebookWindow(mesures(page), titles[size_t(page)], QLatin1String(names[size_t(page)]), this,
                                      carnetChart(page));
        connect(n.window, &NotebookWindow::takeRequested, this, [this, page] { takeMeasure(page); });
    }
    placeToolWindow(n.window, this);
    n.window->show();
    n.window->raise();
    n.window->activateWindow();
    if (page == Carnet::Decodeur)
        takeMeasure(page);  // the state shown is the first one reached
}

// A row of what the page shows now, from its sliders and boxes' sources.
void TFicheCAN::takeMeasure(Carnet page)
{
    if (!carnet(page) || !carnet(page)->isVisible()) {
        toggleCarnet(page);  // opening the decoder's notebook takes its row
        if (page == Carnet::Decodeur)
            return;
    }
    std::vector<double> row;
    int key = -1;
    switch (page) {
    case Carnet::Resistance: {
        const int ref = BarValeurRef->position();
        const int r = BarResistance->position();
        const double a = ref, b = Divider::tapVolts(ref, Divider::A), c = Divider::tapVolts(ref, Divider::B),
                     d = Divider::tapVolts(ref, Divider::C), e = Divider::tapVolts(ref, Divider::D);
        row = {double(ref),
               double(r),
               a,
               b,
               c,
               d,
               e,
               a - b,
               b - c,
               c - d,
               d - e,
               e,
               ammeterReading(Divider::currentMilliamperes(ref, r))};
        break;
    }
    case Carnet::Comparateur: {
        const int p = VrEp->position(), m = VrEm->position();
        const Comparator::Output out = Comparator::output(p, m);
        const double rail = out == Comparator::Output::PositiveRail   ? m_biasPlus
                            : out == Comparator::Output::NegativeRail ? m_biasMinus
                                                                      : 0.0;
        row = {double(p), double(m), double(p - m), rail, double(m_biasPlus), double(m_biasMinus)};
        break;
    }
    case Carnet::Decodeur: {
        const DecoderState state = Decoder::stateAt(VrTrackBar->position());
        const DecoderRow logic = decoderRow(state);
        row = {double(logic.inputs[3]),  double(logic.inputs[2]),  double(logic.inputs[1]),  double(logic.inputs[0]),
               double(logic.outputs[2]), double(logic.outputs[1]), double(logic.outputs[0]), double(int(state))};
        key = int(state);
        break;
    }
    }
    const int taken = mesures(page)->take(row, key);
    carnet(page)->rowTaken(taken);
}

// On the converter every point is already in its table: the key shows it.
void TFicheCAN::showTransferPointTaken()
{
    if (!m_graphe || !m_graphe->isVisible())
        toggleGraphe();
    m_graphe->plot()->setCursorRow(m_transfer.rowOf(m_transfer.current().position));
}
