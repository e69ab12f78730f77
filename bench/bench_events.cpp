// The cost of one slider event on every page, and which controls it repaints.
//
// One event is timed from the change of the slider's position (which runs the
// page's handler, nested runs included) to the end of the repaint it caused:
// the posted update request is delivered, every dirty widget paints into the
// window's backing store and the store is flushed (offscreen platform). The
// preparation an event needs (putting the converter's input away from 0 before
// a reference change, moving a dialog slider before OK) is not timed.
// Every event is timed at 100 % and again at 200 % zoom (four times the
// device pixels to paint); the goal is the 100 % one's.
#include "GraphWindow.h"
#include "MeasureTable.h"
#include "NotebookWindow.h"
#include "ScreenZoom.h"
#include "Startup.h"
#include "TApplication.h"
#include "TVrTrackBar.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Counts the paint events each widget receives.
class PaintCounter : public QObject
{
public:
    QMap<QWidget *, int> painted;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto *w = qobject_cast<QWidget *>(watched))
                ++painted[w];
        return false;
    }
};

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QString nameOf(const QWidget *w)
{
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName();
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + name;
}

// What a widget draws by itself, children left out.
QImage ownLook(QWidget *w)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

struct Event
{
    std::string name;
    QWidget *window;                    // the window that repaints
    int page;                           // the main window's page to show, or -1
    std::function<void(bool)> prepare;  // untimed, before each event
    std::function<void(bool)> fire;     // the event itself
    bool graphOpen = false;             // the graph window N(U) up beside the page
};

// The ladder's notebook open at its own size, as on a screen with room
// beside the page: the offscreen screen (800 x 600) would squeeze it over
// the page, its table then scrolling from the eighth row.
void openLadderNotebook(TFicheCAN *f)
{
    if (f->carnet(TFicheCAN::Carnet::Resistance) && f->carnet(TFicheCAN::Carnet::Resistance)->isVisible())
        return;
    f->toggleCarnet(TFicheCAN::Carnet::Resistance);
    f->carnet(TFicheCAN::Carnet::Resistance)->resize(f->carnet(TFicheCAN::Carnet::Resistance)->sizeHint());
}

// A lesson's worth of rows at most: the table emptied past seven, so
// every row taken stays in sight; returns a Vréf no row was taken at, so
// that every row taken marks new points on the graph.
int nextLessonVref(TFicheCAN *f)
{
    MeasureTable *rows = f->mesures(TFicheCAN::Carnet::Resistance);
    if (rows->rowCount() >= 7)
        rows->clear();
    return 3 + rows->rowCount();
}

std::vector<Event> events()
{
    TFicheCAN *f = FicheCAN;
    TDlgPolarisation *d = DlgPolarisation;
    auto nothing = [](bool) {};
    auto slide = [](TVrTrackBar *bar, int a, int b) { return [=](bool odd) { bar->setPosition(odd ? a : b); }; };
    // The comparator page listens to the dialog's OK while it has the dialog
    // up; the dialog is driven here without that page's exec(), so the
    // benchmark makes the same connection for the whole run.
    QObject::connect(d, &TDlgPolarisation::BiasChosen, f, &TFicheCAN::setBias);
    return {
        {"BarValeurRefChange", f, 1, nothing, slide(f->BarValeurRef, 5, 6)},
        {"BarResistanceChange", f, 1, nothing, slide(f->BarResistance, 10, 11)},
        {"VrEpChange (same output)", f, 2, nothing, slide(f->VrEp, 3, 4)},
        {"VrEpChange (output flips)", f, 2, nothing, slide(f->VrEp, -1, 1)},
        {"VrEmChange (same output)", f, 2, nothing, slide(f->VrEm, -3, -4)},
        {"VrTrackBarChange (same state)", f, 3, nothing, slide(f->VrTrackBar, 300, 400)},
        {"VrTrackBarChange (state changes)", f, 3, nothing, slide(f->VrTrackBar, 200, 300)},
        {"VrTrackUChange (same state)", f, 4, nothing, slide(f->VrTrackU, 20, 25)},
        {"VrTrackUChange (state changes)", f, 4, nothing, slide(f->VrTrackU, 25, 35)},
        {"TrackVRefChange (input back to 0)", f, 4,
         [f](bool) {
             f->VrTrackU->setPosition(45);
             settle();
         },
         slide(f->TrackVRef, 10, 11)},
        {"BarVpChange (dialog)", d, -1, nothing, slide(d->BarVp, 7, 8)},
        {"BarVmChange (dialog)", d, -1, nothing, slide(d->BarVm, -7, -8)},
        {"btnModifClick (dialog OK)", f, 2,
         [d](bool odd) {
             d->BarVp->setPosition(odd ? 9 : 12);
             settle();
         },
         [d](bool) { d->btnModifClick(d->btnModif); }},
        // The graph open: the points cleared first, so every event adds one
        // (a dot drawn, the current point's ring moved).
        {"VrTrackUChange (graph open, point added)", f, 4,
         [f](bool) {
             emit f->graphe()->clearRequested();
             settle();
         },
         slide(f->VrTrackU, 20, 25), true},
        // A row taken in the ladder's notebook (Ctrl+Entrée): the notebook
        // open and emptied first, so every event adds the second row.
        {"Ctrl+Entrée (ladder notebook, row taken)", f, 1,
         [f](bool) {
             openLadderNotebook(f);
             f->mesures(TFicheCAN::Carnet::Resistance)->clear();
             f->takeMeasure(TFicheCAN::Carnet::Resistance);
             settle();
         },
         [f](bool) { f->takeMeasure(TFicheCAN::Carnet::Resistance); }},
        // The same with the table nearly full, as after a lesson's worth of
        // measurements: seven rows in sight, the eighth taken.
        {"Ctrl+Entrée (ladder notebook, 8th row)", f, 1,
         [f](bool) {
             openLadderNotebook(f);
             f->mesures(TFicheCAN::Carnet::Resistance)->clear();
             for (int i = 0; i < 7; ++i)
                 f->takeMeasure(TFicheCAN::Carnet::Resistance);
             settle();
         },
         [f](bool) { f->takeMeasure(TFicheCAN::Carnet::Resistance); }},
        // A lesson as the student works it: Vréf moved, then a row taken,
        // at a new Vréf each time. Each event comes after the other
        // (untimed), so each meets what the other left in the processor's
        // caches: the row the page's repaint, the slider the notebook's.
        {"Ctrl+Entrée (ladder notebook, after Vréf moved)", f, 1,
         [f](bool) {
             openLadderNotebook(f);
             f->BarValeurRef->setPosition(nextLessonVref(f));
             settle();
         },
         [f](bool) { f->takeMeasure(TFicheCAN::Carnet::Resistance); }},
        {"BarValeurRefChange (after a row taken)", f, 1,
         [f](bool) {
             openLadderNotebook(f);
             nextLessonVref(f);
             f->takeMeasure(TFicheCAN::Carnet::Resistance);
             settle();
         },
         [f](bool) { f->BarValeurRef->setPosition(nextLessonVref(f)); }},
    };
}

void show(const Event &e)
{
    if (e.page >= 0)
        FicheCAN->PageControl1->setActivePageIndex(e.page);
    const bool graphShown = FicheCAN->graphe() && FicheCAN->graphe()->isVisible();
    if (graphShown != e.graphOpen)
        FicheCAN->toggleGraphe();
    if (e.window == DlgPolarisation) {
        DlgPolarisation->show();
    } else {
        DlgPolarisation->hide();
    }
    settle();
}

const double kZooms[] = {1.0, 2.0};
std::map<std::pair<std::string, double>, std::vector<double>> samples;  // microseconds per event

void timeEvent(benchmark::State &state, const Event &e, double zoom)
{
    ScreenZoom::setZoom(zoom);
    show(e);
    bool odd = false;
    std::vector<double> &mine = samples[{e.name, zoom}];
    for (auto _ : state) {
        odd = !odd;
        e.prepare(odd);
        const auto start = std::chrono::steady_clock::now();
        e.fire(odd);
        settle();
        const auto stop = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(stop - start).count();
        state.SetIterationTime(seconds);
        mine.push_back(seconds * 1e6);
    }
}

// Which widgets one event repaints, and which of them did not change their
// look; returns the number of needless repaints.
int repaintReport(const Event &e)
{
    show(e);
    // Two events first, so the page and both slider positions have been seen.
    for (bool odd : {true, false}) {
        e.prepare(odd);
        e.fire(odd);
        settle();
    }
    e.prepare(true);
    const QList<QWidget *> all = e.window->findChildren<QWidget *>() << e.window;
    QMap<QWidget *, QImage> before;
    for (QWidget *w : all)
        if (w->isVisible())
            before[w] = ownLook(w);
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    e.fire(true);
    settle();
    qApp->removeEventFilter(&counter);
    QStringList changed, needless;
    for (auto it = counter.painted.cbegin(); it != counter.painted.cend(); ++it) {
        const QString name = nameOf(it.key()) + (it.value() > 1 ? QStringLiteral(" x%1").arg(it.value()) : QString());
        (ownLook(it.key()) == before.value(it.key()) ? needless : changed) << name;
    }
    std::printf("  %-34s %2lld repainted: %s\n", e.name.c_str(), static_cast<long long>(counter.painted.size()),
                qPrintable(changed.join(QStringLiteral(", "))));
    if (!needless.isEmpty())
        std::printf("  %-34s    unchanged yet repainted: %s\n", "", qPrintable(needless.join(QStringLiteral(", "))));
    return int(needless.size());
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    startProgram(app);
    FicheCAN->show();
    settle();
    // The report's numbers are read by people and scripts alike: written with
    // a point whatever the desktop's regional settings. The program's own
    // texts never go through the C library's locale, so this changes nothing measured.
    std::setlocale(LC_NUMERIC, "C");

    // The graph window is built only when first opened: what that costs once.
    const auto built = std::chrono::steady_clock::now();
    FicheCAN->PageControl1->setActivePageIndex(4);
    FicheCAN->toggleGraphe();
    settle();
    std::printf("graph window N(U) built and first shown: %.1f ms\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - built).count());
    FicheCAN->toggleGraphe();
    settle();

    const std::vector<Event> all = events();
    std::printf("Repaints per event (widgets that received a paint event):\n");
    int needless = 0;
    for (const Event &e : all)
        needless += repaintReport(e);

    benchmark::Initialize(&argc, argv);
    for (double zoom : kZooms)
        for (const Event &e : all) {
            const std::string name = e.name + " @" + std::to_string(int(zoom * 100)) + "%";
            benchmark::RegisterBenchmark(name.c_str(),
                                         [&e, zoom](benchmark::State &state) { timeEvent(state, e, zoom); })
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nOne slider event, position change to end of repaint (offscreen), median per event:\n");
    std::printf("  %-34s %10s %10s\n", "", "at 100 %", "at 200 %");
    double worst = 0, worstZoomed = 0;
    for (const Event &e : all) {
        const double m = median(samples[{e.name, 1.0}]), zoomed = median(samples[{e.name, 2.0}]);
        // A row taken is a key, not a slider: it has its own goal below.
        if (e.name.rfind("Ctrl+", 0) != 0) {
            worst = std::max(worst, m);
            worstZoomed = std::max(worstZoomed, zoomed);
        }
        std::printf("  %-34s %7.1f us %7.1f us  (%zu events each)\n", e.name.c_str(), m, zoomed,
                    samples[{e.name, 1.0}].size());
    }
    std::printf("slider event: worst median %.1f us (goal <= 200 us) %s; at 200 %% zoom %.1f us\n", worst,
                worst <= 200 ? "met" : "MISSED", worstZoomed);
    // What the graph adds to an input event: the same move with the window
    // open and a new point, against closed. The goal: less than the slider
    // event a new point comes with when it crosses a threshold.
    const double closed = median(samples[{"VrTrackUChange (same state)", 1.0}]);
    const double open = median(samples[{"VrTrackUChange (graph open, point added)", 1.0}]);
    const double slider = median(samples[{"VrTrackUChange (state changes)", 1.0}]);
    std::printf("graph point added: %.1f us over the same event with the graph closed (goal: below one slider event, "
                "%.1f us) %s\n",
                open - closed, slider, open - closed < slider ? "met" : "MISSED");
    const double row = median(samples[{"Ctrl+Entrée (ladder notebook, row taken)", 1.0}]);
    std::printf("notebook row taken: %.1f us (goal: below one slider event, %.1f us) %s\n", row, slider,
                row < slider ? "met" : "MISSED");
    const double eighth = median(samples[{"Ctrl+Entrée (ladder notebook, 8th row)", 1.0}]);
    std::printf("notebook 8th row taken: %.1f us (goal: below one slider event, %.1f us) %s\n", eighth, slider,
                eighth < slider ? "met" : "MISSED");
    const double afterSlider = median(samples[{"Ctrl+Entrée (ladder notebook, after Vréf moved)", 1.0}]);
    const double afterRow = median(samples[{"BarValeurRefChange (after a row taken)", 1.0}]);
    std::printf("notebook row taken after Vréf moved: %.1f us (goal: below Vréf moved after a row, %.1f us) %s\n",
                afterSlider, afterRow, afterSlider < afterRow ? "met" : "MISSED");
    // The same rows against the slider of the page they are taken on.
    const double ladder = median(samples[{"BarValeurRefChange", 1.0}]);
    std::printf("notebook rows against the ladder page's own slider event (%.1f us): %s, %s\n", ladder,
                row < ladder ? "below" : "above", eighth < ladder ? "below" : "above");
    if (FicheCAN->graphe() && FicheCAN->graphe()->isVisible())
        FicheCAN->toggleGraphe();
    // A zoom step: Qt's factor changed on the screen, the windows resized and
    // the main window painted again whole.
    std::vector<double> steps;
    FicheCAN->PageControl1->setActivePageIndex(4);
    for (int i = 0; i < 20; ++i) {
        const auto start = std::chrono::steady_clock::now();
        ScreenZoom::setZoom(i % 2 ? 1.0 : 1.5);
        FicheCAN->repaint();  // the whole window, at once
        settle();
        steps.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * 1e6);
    }
    std::printf("zoom step 100 <-> 150 %% (Montage complet): median %.1f us\n", median(steps));
    std::printf("repaint economy: %d needless repaints over %zu events (goal 0) %s\n", needless, all.size(),
                needless == 0 ? "met" : "MISSED");
    return 0;
}
