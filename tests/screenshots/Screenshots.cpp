// Pictures of every page and of the bias dialog, for the README and the
// software centre: the program starts as main() starts it, a few sliders are
// dragged with the mouse so the pages show voltages, currents and bits, and
// each page is grabbed. Run it on the offscreen platform; QT_SCALE_FACTOR=2
// gives the pictures at twice the pixels, --zoom 200 the lesson at 200 %
// (on a screen large enough for it: the window never outgrows its screen).
// The user's own settings are left out: without --zoom the pictures are at 100 %.
//
// Usage: veltrano_screenshots <folder> <language> [--zoom N]
// The language ("fr", "en") is the one the environment must make the program
// speak: pictures of the wrong language are refused.

#include "GraphWindow.h"
#include "Language.h"
#include "NotebookWindow.h"
#include "Startup.h"
#include "TApplication.h"
#include "TPageControl.h"
#include "TVrTrackBar.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"

#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

struct Setting
{
    const char *slider;
    int position;
};

struct Page
{
    int index;
    const char *file;
    std::initializer_list<Setting> settings;
};

// Sliders a page lacks are passed over, so a page still being built is
// pictured as it stands.
void drag(QWidget *form, const std::initializer_list<Setting> &settings)
{
    for (const Setting &s : settings)
        if (auto *slider = form->findChild<TVrTrackBar *>(QLatin1String(s.slider)))
            TestKit::dragSlider(slider, s.position);
}

bool save(QWidget *widget, const QString &path)
{
    if (widget->grab().save(path))
        return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

// |window| with |tool| beside it on white, in one picture. Sizes in logical
// pixels: a grab's width counts device pixels, twice as many at 200 %.
bool saveBeside(QWidget *window, QWidget *tool, const QString &path)
{
    const QPixmap page = window->grab();
    const QPixmap beside = tool->grab();
    const QSizeF left = page.deviceIndependentSize(), right = beside.deviceIndependentSize();
    const int gap = 12;
    const qreal ratio = page.devicePixelRatio();
    QImage both(QSizeF(left.width() + gap + right.width(), qMax(left.height(), right.height())).toSize() * ratio,
                QImage::Format_RGB32);
    both.setDevicePixelRatio(ratio);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawPixmap(QPointF(0, 0), page);
    painter.drawPixmap(QPointF(left.width() + gap, 0), beside);
    painter.end();
    if (both.save(path))
        return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

// The converter page with the graph window beside it, after the student
// has swept U from 0 to Vréf in half volts and come back to 6.5 V, the
// ideal staircase shown.
bool saveGraphBesidePage(QWidget *window, const QString &path)
{
    TVrTrackBar *u = FicheCAN->VrTrackU;
    TestKit::press(u, u->thumbRect().center());
    for (int p = 0; p <= u->maxValue(); p += 5)
        TestKit::moveHeld(u, u->pointForPosition(p));
    TestKit::moveHeld(u, u->pointForPosition(65));
    TestKit::release(u, u->pointForPosition(65));
    FicheCAN->toggleGraphe();
    GraphWindow *graph = FicheCAN->graphe();
    graph->resize(graph->sizeHint());
    graph->findChild<QPushButton *>(QStringLiteral("IdealButton"))->click();
    QCoreApplication::processEvents();
    const bool saved = saveBeside(window, graph, path);
    graph->close();
    return saved;
}

// A lesson page with its notebook beside it, after the student took a row
// at each of |rows| (the sliders set as given).
bool saveNotebookBesidePage(QWidget *window, TFicheCAN::Carnet carnet,
                            const std::initializer_list<std::initializer_list<Setting>> &rows, const QString &path)
{
    for (const auto &row : rows) {
        drag(window, row);
        FicheCAN->takeMeasure(carnet);
    }
    NotebookWindow *notebook = FicheCAN->carnet(carnet);
    notebook->resize(notebook->sizeHint());
    QCoreApplication::processEvents();
    const bool saved = saveBeside(window, notebook, path);
    notebook->close();
    return saved;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (!TestKit::requestedLocaleInstalled())
        return 1;
    const QTemporaryDir noSettings;
    qputenv("XDG_CONFIG_HOME", noSettings.path().toLocal8Bit());
    TApplication app(argc, argv);
    startProgram(app);

    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3 || args.at(1).startsWith(QLatin1Char('-')) || args.at(2).startsWith(QLatin1Char('-'))) {
        QTextStream(stderr) << "usage: veltrano_screenshots <folder> <language> [--zoom N]\n";
        return 2;
    }
    if (Language::current() != args.at(2)) {
        QTextStream(stderr) << "the program speaks " << Language::current() << ", not " << args.at(2)
                            << ": see LANGUAGE, LC_ALL, LC_MESSAGES and LANG\n";
        return 1;
    }
    const QDir folder(args.at(1));
    QDir().mkpath(folder.path());

    const Page pages[] = {
        {0, "presentation.png", {}},
        {1, "pont-de-resistance.png", {{"BarValeurRef", 12}, {"BarResistance", 4}}},
        {2, "comparateur.png", {{"VrEp", 5}, {"VrEm", -3}}},
        {3, "decodeur.png", {{"VrTrackBar", 600}}},
        {4, "montage-complet.png", {{"TrackVRef", 12}, {"VrTrackU", 65}}},
    };
    QWidget *window = app.mainForm();
    app.showMainForm();
    bool ok = true;
    for (const Page &page : pages) {
        FicheCAN->PageControl1->setActivePageIndex(page.index);
        drag(window, page.settings);
        ok = save(window, folder.filePath(QLatin1String(page.file))) && ok;
    }
    FicheCAN->PageControl1->setActivePageIndex(4);
    ok = saveGraphBesidePage(window, folder.filePath(QStringLiteral("graphe-n-u.png"))) && ok;

    // Each lesson page's notebook, in its own folder.
    QDir().mkpath(folder.filePath(QStringLiteral("notebook")));
    using Carnet = TFicheCAN::Carnet;
    FicheCAN->PageControl1->setActivePageIndex(1);
    ok = saveNotebookBesidePage(window, Carnet::Resistance,
                                {{{"BarValeurRef", 5}, {"BarResistance", 4}},
                                 {{"BarValeurRef", 10}},
                                 {{"BarValeurRef", 10}, {"BarResistance", 15}},
                                 {{"BarValeurRef", 15}},
                                 {{"BarValeurRef", 12}, {"BarResistance", 4}}},
                                folder.filePath(QStringLiteral("notebook/carnet-pont.png")))
         && ok;
    FicheCAN->PageControl1->setActivePageIndex(2);
    ok = saveNotebookBesidePage(window, Carnet::Comparateur,
                                {{{"VrEp", -3}, {"VrEm", 2}},
                                 {{"VrEp", 0}},
                                 {{"VrEp", 2}},
                                 {{"VrEp", 3}},
                                 {{"VrEp", 6}},
                                 {{"VrEp", 5}, {"VrEm", -3}}},
                                folder.filePath(QStringLiteral("notebook/carnet-comparateur.png")))
         && ok;
    FicheCAN->PageControl1->setActivePageIndex(3);
    ok = saveNotebookBesidePage(window, Carnet::Decodeur,
                                {{{"VrTrackBar", 0}},
                                 {{"VrTrackBar", 200}},
                                 {{"VrTrackBar", 900}},
                                 {{"VrTrackBar", 300}},
                                 {{"VrTrackBar", 600}}},
                                folder.filePath(QStringLiteral("notebook/carnet-decodeur.png")))
         && ok;

    DlgPolarisation->show();
    drag(DlgPolarisation, {{"BarVp", 12}, {"BarVm", -12}});
    ok = save(DlgPolarisation, folder.filePath(QStringLiteral("polarisation.png"))) && ok;
    return ok ? 0 : 1;
}
