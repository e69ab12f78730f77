#include "MeasurePicture.h"
#include "MeasurePlot.h"
#include "MeasureTable.h"
#include "NotebookView.h"
#include "NotebookWindow.h"
#include "SavedPicture.h"
#include "ScreenZoom.h"
#include "TBitBtn.h"
#include "TPanel.h"
#include "TestKit.h"
#include "UnitePrincipal.h"
#include "ValueText.h"

#include <QAccessible>
#include <QBackingStore>
#include <QClipboard>
#include <QJsonArray>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <cmath>
#include <memory>

namespace {

using Carnet = TFicheCAN::Carnet;

// The lesson page of each notebook, its panel and its entry.
struct PageOf
{
    int index;
    TPanel *panel;
    TBitBtn *entry;
};

PageOf pageOf(TFicheCAN &f, Carnet page)
{
    switch (page) {
    case Carnet::Resistance:
        return {1, f.Panel5, f.BtnCarnetResistance};
    case Carnet::Comparateur:
        return {2, f.Panel2, f.BtnCarnetComparateur};
    default:
        return {3, f.Panel1, f.BtnCarnetDecodeur};
    }
}

std::unique_ptr<TFicheCAN> openPage(int index)
{
    auto form = std::make_unique<TFicheCAN>();
    form->show();
    form->PageControl1->setActivePageIndex(index);
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the main window never became active");
    return form;
}

// Ctrl+Entrée on the page, as the student presses it.
void takeRow(TFicheCAN &f)
{
    f.activateWindow();
    if (!QTest::qWaitForWindowActive(&f))
        qWarning("the main window never became active");
    QTest::keyClick(&f, Qt::Key_Return, Qt::ControlModifier);
}

// |meant| drawn at |pixel| of |image| or next to it, give or take the
// antialiasing of a thin line's edge.
bool drawnNear(const QImage &image, QPointF pixel, QRgb meant)
{
    const QColor m = QColor::fromRgb(meant);
    const QPoint p = pixel.toPoint();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor drawn = image.pixelColor(p + QPoint(dx, dy));
            if (std::abs(drawn.red() - m.red()) + std::abs(drawn.green() - m.green())
                    + std::abs(drawn.blue() - m.blue())
                < 60)
                return true;
        }
    return false;
}

// A cell as the table shows it, with its unit: what the page's box shows.
QString cell(MeasureTable *t, int row, int column) { return t->spoken(row, column); }

QAccessibleTableInterface *tableOf(QTableView *view)
{
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(view);
    return node ? node->tableInterface() : nullptr;
}

// What a window shows once every repaint it asked for is done: on the
// offscreen platform, its backing store's image.
QImage shown(QWidget *window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QPaintDevice *device = window->backingStore() ? window->backingStore()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    const QImage *store = static_cast<QImage *>(device);
    const qreal ratio = store->devicePixelRatio();
    return store->copy(QRect(QPoint(), window->size() * ratio)).convertToFormat(QImage::Format_RGB32);
}

// Shows the notebook's |ours| and Qt's own |qts|, each of |size|, side by
// side in |window|, the window active; false if it never is.
bool showBeside(QWidget &window, QWidget &ours, QWidget &qts, QSize size)
{
    ours.setGeometry(QRect(QPoint(0, 0), size));
    qts.setGeometry(QRect(QPoint(size.width() + 10, 0), size));
    window.resize(2 * size.width() + 20, size.height() + 10);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// How a notebook's table was worked with before it is looked at.
enum class Work { Append, PastTheBottom, DeleteThenTake, DecoderDown };

// Where the keyboard's focus is while a table is looked at.
enum class Focus { None, Table, OtherWindow };

}  // namespace

Q_DECLARE_METATYPE(Work)
Q_DECLARE_METATYPE(Focus)

class TestNotebook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QPlatformAccessibility *readers = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(readers);
        readers->setActive(true);
    }

    // The ladder: slider moves then Ctrl+Entrée; each row holds what the
    // page's boxes showed at that moment, in the order taken.
    void ladderRowsAreTheBoxes_data()
    {
        QTest::addColumn<QList<QPoint>>("moves");  // (Vréf, R) before each row
        QTest::newRow("Vréf up") << QList<QPoint>{{5, 10}, {10, 10}, {-20, 10}};
        QTest::newRow("R changes") << QList<QPoint>{{12, 1}, {12, 4}, {12, 20}};
        QTest::newRow("a tie in the current") << QList<QPoint>{{5, 8}, {0, 8}};
        QTest::newRow("a current of endless decimals") << QList<QPoint>{{12, 11}, {-7, 3}};
    }

    void ladderRowsAreTheBoxes()
    {
        QFETCH(QList<QPoint>, moves);
        const auto f = openPage(1);
        for (int i = 0; i < moves.size(); ++i) {
            TestKit::dragSlider(f->BarValeurRef, moves[i].x());
            TestKit::dragSlider(f->BarResistance, moves[i].y());
            takeRow(*f);
            MeasureTable *t = f->mesures(Carnet::Resistance);
            QCOMPARE(t->rowCount(), i + 1);
            QCOMPARE(cell(t, i, 0), f->ValeurRef->text());
            QCOMPARE(cell(t, i, 1), f->ValeurR->text() + QStringLiteral(" kΩ"));
            const QList<TVrStrEdit *> nodes{f->V5, f->V4, f->V3, f->V2, f->V1};
            for (int n = 0; n < nodes.size(); ++n)
                QCOMPARE(cell(t, i, 2 + n), nodes[n]->text());
            // Each resistor's voltage is the difference of its two nodes.
            for (int n = 0; n < 4; ++n)
                QCOMPARE(t->value(i, 7 + n), t->value(i, 2 + n) - t->value(i, 3 + n));
            QCOMPARE(t->value(i, 11), t->value(i, 6));
            QCOMPARE(cell(t, i, 12), f->AffichagemA->text());
        }
    }

    // Each page's table leaves the program as a spreadsheet reads it:
    // copied as tab-separated columns, or as CSV with ';' between columns
    // under French numbers and ',' under C ones. Python's own CSV reader
    // gives back each header with its unit and every value the table holds:
    // negative voltages, the ladder's rounded current, the comparator's
    // "E+ − E−", the decoder's logic levels.
    void tableReadBack_data()
    {
        QTest::addColumn<Carnet>("page");
        QTest::addColumn<QString>("how");
        for (const char *how : {"clipboard", "csv"}) {
            QTest::addRow("ladder, %s", how) << Carnet::Resistance << how;
            QTest::addRow("comparator, %s", how) << Carnet::Comparateur << how;
            QTest::addRow("decoder, %s", how) << Carnet::Decodeur << how;
        }
    }

    void tableReadBack()
    {
        QFETCH(Carnet, page);
        QFETCH(QString, how);
        const auto f = openPage(page == Carnet::Resistance ? 1 : page == Carnet::Comparateur ? 2 : 3);
        switch (page) {
        case Carnet::Resistance:
            for (const QPoint move : {QPoint(-7, 3), QPoint(12, 11), QPoint(20, 1)}) {
                TestKit::dragSlider(f->BarValeurRef, move.x());
                TestKit::dragSlider(f->BarResistance, move.y());
                takeRow(*f);
            }
            break;
        case Carnet::Comparateur:
            // Negative voltages, and a header with a minus sign: "E+ − E− (V)".
            f->setBias(ValueText::integerVolts(12), ValueText::integerVolts(-12));
            for (const QPoint move : {QPoint(-7, 3), QPoint(12, -11), QPoint(0, 0)}) {
                TestKit::dragSlider(f->VrEp, move.x());
                TestKit::dragSlider(f->VrEm, move.y());
                takeRow(*f);
            }
            break;
        case Carnet::Decodeur:
            takeRow(*f);  // opens the notebook: its first state's row
            for (const int position : {200, 500, 900})
                TestKit::dragSlider(f->VrTrackBar, position);
            break;
        }
        MeasureTable *t = f->mesures(page);
        QCOMPARE(t->rowCount(), page == Carnet::Decodeur ? 4 : 3);
        QByteArray text;
        QString delimiter;
        if (how == QLatin1String("clipboard")) {
            f->carnet(page)->findChild<QPushButton *>(QStringLiteral("CopyTableButton"))->click();
            text = QApplication::clipboard()->text().toUtf8();
            delimiter = QStringLiteral("\t");
        } else {
            text = t->csv();
            delimiter = ValueText::decimalSeparator() == u',' ? QStringLiteral(";") : QStringLiteral(",");
        }
#ifdef Q_OS_WIN
        QSKIP("no Python for Windows here to read the table back (Wine cannot start the host's): the table was "
              "made above; its reading is checked on Linux, from the same code");
#endif
        QString error;
        const QJsonArray rows = TestKit::readBackTable(text, delimiter, error);
        QVERIFY2(!rows.isEmpty(), qPrintable(error));
        QCOMPARE(rows.size(), 1 + t->rowCount());
        const QJsonArray header = rows.first().toArray();
        QCOMPARE(header.size(), t->columnCount());
        for (int c = 0; c < t->columnCount(); ++c)
            QCOMPARE(header[c].toString(), t->header(c));
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                QCOMPARE(rows[r + 1].toArray()[c].toDouble(), t->value(r, c));
        if (page == Carnet::Resistance)
            QCOMPARE(rows[1].toArray()[12].toDouble(), -0.47);  // -7 V over 5 x 3 kΩ, as the box shows it
    }

    // The comparator: E+, E-, their difference and the output the page
    // showed, with the bias voltages confirmed in the dialog.
    void comparatorRowsAreTheBoxes_data()
    {
        QTest::addColumn<QList<QPoint>>("inputs");  // (E+, E-) before each row
        QTest::addColumn<QPoint>("bias");           // (V+, V-) confirmed first
        QTest::newRow("initial bias") << QList<QPoint>{{1, 0}, {-15, -14}, {7, 7}} << QPoint(5, 0);
        QTest::newRow("±12 V") << QList<QPoint>{{3, -2}, {-2, 3}, {0, 0}} << QPoint(12, -12);
    }

    void comparatorRowsAreTheBoxes()
    {
        QFETCH(QList<QPoint>, inputs);
        QFETCH(QPoint, bias);
        const auto f = openPage(2);
        f->setBias(ValueText::integerVolts(bias.x()), ValueText::integerVolts(bias.y()));
        for (int i = 0; i < inputs.size(); ++i) {
            TestKit::dragSlider(f->VrEp, inputs[i].x());
            TestKit::dragSlider(f->VrEm, inputs[i].y());
            takeRow(*f);
            MeasureTable *t = f->mesures(Carnet::Comparateur);
            QCOMPARE(t->rowCount(), i + 1);
            QCOMPARE(cell(t, i, 0), f->VEp->text());
            QCOMPARE(cell(t, i, 1), f->VEm->text());
            QCOMPARE(t->value(i, 2), t->value(i, 0) - t->value(i, 1));
            QCOMPARE(cell(t, i, 3), f->Vs->text());
            QCOMPARE(cell(t, i, 4), f->Vpp->text());
            QCOMPARE(cell(t, i, 5), f->Vpm->text());
        }
    }

    // Each page's graph is drawn from the rows the student took, on the
    // screen and in the saved PNG and SVG alike: every row's marks inside
    // the axes where its values say; the ladder's fitted lines through zero
    // pass through every row (the voltages are proportional to Vréf, R or
    // no R); the comparator's marks are its output's colour on the picture
    // and its dashed levels are the bias confirmed last.
    void pageGraphShowsTheRows_data()
    {
        QTest::addColumn<Carnet>("page");
        QTest::addColumn<QList<QPoint>>("moves");  // (Vréf, R) or (E+, E-) before each row
        QTest::addColumn<QString>("file");         // the picture checked: "" the screen's
        const QList<QPoint> ladder{{5, 4}, {10, 4}, {-8, 15}, {15, 1}, {20, 20}};
        const QList<QPoint> comparator{{3, -2}, {-2, 3}, {0, 0}, {7, -8}, {-15, 15}};
        for (const char *file : {"", "png", "svg"}) {
            QTest::addRow("ladder %s", file) << Carnet::Resistance << ladder << file;
            QTest::addRow("comparator %s", file) << Carnet::Comparateur << comparator << file;
        }
    }

    void pageGraphShowsTheRows()
    {
        QFETCH(Carnet, page);
        QFETCH(QList<QPoint>, moves);
        QFETCH(QString, file);
        const bool ladder = page == Carnet::Resistance;
        const auto f = openPage(ladder ? 1 : 2);
        if (!ladder)
            f->setBias(ValueText::integerVolts(12), ValueText::integerVolts(-12));
        for (const QPoint &m : moves) {
            TestKit::dragSlider(ladder ? f->BarValeurRef : f->VrEp, m.x());
            TestKit::dragSlider(ladder ? f->BarResistance : f->VrEm, m.y());
            takeRow(*f);
        }
        NotebookWindow *notebook = f->carnet(page);
        QVERIFY(notebook && notebook->plot());
        MeasurePlot *plot = notebook->plot();
        QVERIFY(plot->isVisible());
        MeasureTable *t = f->mesures(page);
        QCOMPARE(t->rowCount(), moves.size());

        QImage image;
        QRectF area(QPointF(), MeasurePicture::ExportSize);
        qreal ratio = 2;
        if (file.isEmpty()) {
            image = plot->grab().toImage();
            area = plot->rect();
            ratio = image.devicePixelRatio();
        } else {
            QTemporaryDir folder;
            const QString path = folder.filePath(QStringLiteral("graphe.") + file);
            QCOMPARE(notebook->save(path), QString());
#ifndef VELTRANO_QT_SVG
            if (file == QLatin1String("svg"))
                QSKIP("this Qt has no Qt SVG to draw the saved SVG with (the Windows build)");
#endif
            QString title;
            image = TestKit::openSavedPicture(path, MeasurePicture::ExportSize * 2, title);
            QVERIFY2(!image.isNull(), "the saved picture does not open");
            QCOMPARE(image.size(), MeasurePicture::ExportSize * 2);
            if (file == QLatin1String("svg"))
                QCOMPARE(title, plot->chart().title);
        }
        const MeasurePicture picture(*t, plot->chart(), area, file.isEmpty() ? plot->labelFont() : plot->font());
        const QRectF inside = area.adjusted(1, 1, -1, -1);
        const MeasureChart &chart = plot->chart();
        for (int r = 0; r < t->rowCount(); ++r)
            for (const int column : chart.ys)
                QVERIFY2(inside.contains(picture.at(t->value(r, chart.x), t->value(r, column))),
                         qPrintable(QStringLiteral("row %1, %2 off the picture").arg(r).arg(t->header(column))));
        if (ladder) {
            QCOMPARE(int(picture.lines().size()), int(chart.ys.size()));
            for (size_t s = 0; s < picture.lines().size(); ++s) {
                const QLineF line = picture.lines()[s];
                QVERIFY(!line.isNull());
                const auto off = [&](QPointF p) {
                    const QPointF d = line.p2() - line.p1();
                    return std::abs(d.x() * (p.y() - line.p1().y()) - d.y() * (p.x() - line.p1().x())) / line.length();
                };
                QVERIFY(off(picture.at(0, 0)) < 0.5);
                for (int r = 0; r < t->rowCount(); ++r)
                    QVERIFY2(off(picture.at(t->value(r, chart.x), t->value(r, chart.ys[int(s)]))) < 0.5,
                             qPrintable(
                                 QStringLiteral("row %1 off the line of %2").arg(r).arg(t->header(chart.ys[int(s)]))));
            }
        } else {
            QCOMPARE(picture.scale().levels, (std::vector<double>{12.0, -12.0}));
            // A mark is a ring of the output's colour round its point: its
            // right edge in that colour, its middle left white.
            for (int r = 0; r < t->rowCount(); ++r) {
                const QPointF at = picture.at(t->value(r, chart.x), t->value(r, chart.ys[0]));
                QVERIFY2(drawnNear(image, (at + QPointF(4, 0)) * ratio, MeasurePicture::SeriesColours[0]),
                         qPrintable(QStringLiteral("row %1: no mark").arg(r)));
            }
            // The dashed levels cross the whole graph at the bias voltages.
            for (const double level : picture.scale().levels) {
                int dashes = 0;
                const int y = qRound(std::round(picture.at(0, level).y()) * ratio + ratio / 2 - 0.5);
                for (int x = int(area.width() * ratio / 4); x < int(area.width() * ratio * 3 / 4); ++x)
                    dashes += image.pixel(x, y) == MeasurePicture::GuideColour;
                QVERIFY2(dashes > area.width() * ratio / 8, qPrintable(QStringLiteral("level %1 V").arg(level)));
            }
        }
    }

    // The graph follows the table's cursor: the row the student moves to
    // in the table is the one ringed on the graph, and a new row takes it.
    void graphRingsTheTableCursor()
    {
        const auto f = openPage(2);
        for (const int e : {-4, 2, 6}) {
            TestKit::dragSlider(f->VrEp, e);
            takeRow(*f);
        }
        NotebookWindow *notebook = f->carnet(Carnet::Comparateur);
        QCOMPARE(notebook->plot()->cursorRow(), 2);
        notebook->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(notebook));
        notebook->table()->setFocus();
        QTest::keyClick(notebook->table(), Qt::Key_Up);
        QCOMPARE(notebook->table()->currentIndex().row(), 1);
        QCOMPARE(notebook->plot()->cursorRow(), 1);
        QTest::keyClick(notebook->table(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(notebook->plot()->cursorRow(), 0);
        takeRow(*f);
        QCOMPARE(notebook->plot()->cursorRow(), 3);
        // Ringed on the screen: the red ring round the row's mark.
        const QImage shown = notebook->plot()->grab().toImage();
        const MeasurePicture picture(*f->mesures(Carnet::Comparateur), notebook->plot()->chart(),
                                     notebook->plot()->rect(), notebook->plot()->labelFont());
        const QPointF at =
            picture.at(f->mesures(Carnet::Comparateur)->value(3, 2), f->mesures(Carnet::Comparateur)->value(3, 3));
        QVERIFY(drawnNear(shown, (at + QPointF(0, -7)) * shown.devicePixelRatio(), MeasurePicture::RingColour));

        // Ctrl+C from the table copies the graph's picture, ring left out.
        QApplication::clipboard()->clear();
        notebook->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(notebook));
        QTest::keyClick(notebook->table(), Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), MeasurePicture::ExportSize * 2);
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
                 notebook->picture().convertToFormat(QImage::Format_RGB32));
    }

    // The decoder's notebook open, the slider swept up and down by mouse:
    // one row per state reached, in the truth table's order, each the
    // inputs and outputs the page showed in that state.
    void decoderSweepGivesTheTruthTable()
    {
        const auto f = openPage(3);
        QTest::keyClick(f.get(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(f->carnet(Carnet::Decodeur) && f->carnet(Carnet::Decodeur)->isVisible());
        QMap<int, QStringList> seen;  // N -> D C B A E2 E1 E0 as the page shows them
        const auto note = [&] {
            const int n = f->VrCounter1->shownText().toInt(nullptr, 2);
            seen[n] = QStringList{f->LabelD->caption(),
                                  f->LabelC->caption(),
                                  f->LabelB->caption(),
                                  f->LabelA->caption(),
                                  QString::number(f->VrNumEdit2->value()),
                                  QString::number(f->VrNumEdit1->value()),
                                  QString::number(f->VrNumEdit0->value())};
        };
        note();
        TVrTrackBar *bar = f->VrTrackBar;
        TestKit::press(bar, bar->thumbRect().center());
        for (int p = bar->maxValue(); p >= 0; p -= 25) {
            TestKit::moveHeld(bar, bar->pointForPosition(p));
            note();
        }
        for (int p = 0; p <= bar->maxValue(); p += 25) {
            TestKit::moveHeld(bar, bar->pointForPosition(p));
            note();
        }
        TestKit::release(bar, bar->pointForPosition(bar->maxValue()));
        QCOMPARE(seen.keys(), QList<int>({0, 1, 2, 3, 4}));
        MeasureTable *t = f->mesures(Carnet::Decodeur);
        QCOMPARE(t->rowCount(), 5);
        for (int r = 0; r < 5; ++r) {
            QStringList row;
            for (int c = 0; c < 7; ++c)
                row << t->number(r, c);
            QCOMPARE(t->value(r, 7), double(r));
            QCOMPARE(row, seen.value(r));
        }
    }

    // The entry covers no control of its page and comes last in its Tab
    // order; Ctrl+M opens the page's own notebook, and closes it from the
    // notebook itself.
    void entryKeepsThePageAndToggles_data()
    {
        QTest::addColumn<Carnet>("page");
        QTest::newRow("ladder") << Carnet::Resistance;
        QTest::newRow("comparator") << Carnet::Comparateur;
        QTest::newRow("decoder") << Carnet::Decodeur;
    }

    void entryKeepsThePageAndToggles()
    {
        QFETCH(Carnet, page);
        auto f = openPage(0);
        const PageOf p = pageOf(*f, page);
        f->PageControl1->setActivePageIndex(p.index);
        QCOMPARE(p.entry->parentWidget(), p.panel);
        QVERIFY(p.panel->rect().contains(p.entry->geometry()));
        for (QWidget *w : p.panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w != p.entry && w->isVisible())
                QVERIFY2(!w->geometry().intersects(p.entry->geometry()), qPrintable(w->objectName()));
        // The entry is the page's last stop before the tabs.
        p.entry->setFocus();
        QCOMPARE(f->focusWidget(), p.entry);
        QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
        QVERIFY2(qobject_cast<QTabBar *>(f->focusWidget()), qPrintable(f->focusWidget()->objectName()));

        QTest::keyClick(f.get(), Qt::Key_M, Qt::ControlModifier);
        NotebookWindow *window = f->carnet(page);
        QVERIFY(window && window->isVisible());
        for (const Carnet other : {Carnet::Resistance, Carnet::Comparateur, Carnet::Decodeur})
            if (other != page)
                QVERIFY(!f->carnet(other));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
        QTRY_VERIFY(!window->isVisible());
    }

    // Rows are the page's own, kept closed or open; the button and
    // Ctrl+Entrée from the notebook both take one; Suppr deletes the
    // current row, "Tout effacer" empties the table.
    void rowsTakenDeletedCleared()
    {
        const auto f = openPage(1);
        takeRow(*f);
        NotebookWindow *window = f->carnet(Carnet::Resistance);
        QVERIFY(window && window->isVisible());
        MeasureTable *t = f->mesures(Carnet::Resistance);
        QCOMPARE(t->rowCount(), 1);
        TestKit::dragSlider(f->BarValeurRef, 8);
        window->findChild<QPushButton *>(QStringLiteral("TakeButton"))->click();
        TestKit::dragSlider(f->BarValeurRef, 3);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(t->rowCount(), 3);
        QCOMPARE(t->value(1, 0), 8.0);
        QCOMPARE(t->value(2, 0), 3.0);
        QCOMPARE(window->table()->currentIndex().row(), 2);

        window->table()->setCurrentIndex(t->index(1, 0));
        window->table()->setFocus();
        QTest::keyClick(window->table(), Qt::Key_Delete);
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->value(1, 0), 3.0);

        // Another page's notebook is its own.
        f->PageControl1->setActivePageIndex(2);
        takeRow(*f);
        QCOMPARE(f->mesures(Carnet::Comparateur)->rowCount(), 1);
        QCOMPARE(t->rowCount(), 2);

        window->findChild<QPushButton *>(QStringLiteral("ClearButton"))->click();
        QCOMPARE(t->rowCount(), 0);
        QVERIFY(!t->unsaved());
    }

    // A screen reader meets a table: headers with their units, each cell
    // its value and unit, and the new row with the count after a take.
    void readersMeetTheTable()
    {
        const auto f = openPage(2);
        f->setBias(QStringLiteral("12 V"), QStringLiteral("-12 V"));
        TestKit::dragSlider(f->VrEp, 4);
        TestKit::dragSlider(f->VrEm, -1);
        takeRow(*f);
        QTableView *view = f->carnet(Carnet::Comparateur)->table();
        QAccessibleTableInterface *table = tableOf(view);
        QVERIFY(table);
        QCOMPARE(table->columnCount(), 6);
        QCOMPARE(table->rowCount(), 1);
        QStringList headers, cells;
        for (int c = 0; c < 6; ++c) {
            headers << table->columnDescription(c);
            cells << table->cellAt(0, c)->text(QAccessible::Name);
        }
        QCOMPARE(headers, QStringList({"E+ (V)", "E− (V)", "E+ − E− (V)", "Vs (V)", "V+ (V)", "V− (V)"}));
        QCOMPARE(cells, QStringList({"4 V", "-1 V", "5 V", "12 V", "12 V", "-12 V"}));
        QCOMPARE(view->accessibleDescription(),
                 QStringLiteral("E+ 4 V, E− -1 V, E+ − E− 5 V, Vs 12 V, V+ 12 V, V− -12 V. 1 mesure"));
    }

    // A row taken repaints only the rows it moves: what the notebook shows
    // afterwards is what it shows painted whole, whether the rows come
    // at the bottom, past it (the table scrolls), after a row deleted or
    // above the others (the decoder swept down keeps the truth table's
    // order by inserting each new state first).
    void screenIsTheTablePaintedWhole_data()
    {
        QTest::addColumn<Carnet>("page");
        QTest::addColumn<Work>("work");
        QTest::newRow("ladder, rows at the bottom") << Carnet::Resistance << Work::Append;
        QTest::newRow("ladder, rows past the bottom") << Carnet::Resistance << Work::PastTheBottom;
        QTest::newRow("ladder, a row deleted then one taken") << Carnet::Resistance << Work::DeleteThenTake;
        QTest::newRow("decoder, swept down") << Carnet::Decodeur << Work::DecoderDown;
    }

    void screenIsTheTablePaintedWhole()
    {
        QFETCH(Carnet, page);
        QFETCH(Work, work);
        const auto f = openPage(page == Carnet::Decodeur ? 3 : 1);
        NotebookWindow *window = nullptr;
        // The window settles (the focus leaving it for the page, say) within
        // the deadline; a row left unpainted never does.
        const auto look = [&] {
            window = f->carnet(page);
            QVERIFY(window && QTest::qWaitForWindowExposed(window));
            QVERIFY2(!shown(window).isNull(), "the notebook has no backing store image to read");
            QTRY_COMPARE(shown(window), window->grab().toImage().convertToFormat(QImage::Format_RGB32));
        };
        if (work == Work::DecoderDown) {
            TestKit::dragSlider(f->VrTrackBar, f->VrTrackBar->maxValue());
            QTest::keyClick(f.get(), Qt::Key_M, Qt::ControlModifier);
            look();
            TVrTrackBar *bar = f->VrTrackBar;
            TestKit::press(bar, bar->thumbRect().center());
            for (int p = bar->maxValue(); p >= 0; p -= 25) {
                TestKit::moveHeld(bar, bar->pointForPosition(p));
                look();
                if (QTest::currentTestFailed())
                    return;
            }
            TestKit::release(bar, bar->pointForPosition(0));
            QCOMPARE(f->mesures(page)->rowCount(), 5);
            return;
        }
        const int rows = work == Work::PastTheBottom ? 30 : 4;
        for (int i = 0; i < rows; ++i) {
            TestKit::dragSlider(f->BarValeurRef, i - 10);
            takeRow(*f);
            look();
            if (QTest::currentTestFailed())
                return;
        }
        if (work == Work::PastTheBottom)
            QVERIFY(window->table()->verticalScrollBar()->value() > 0);
        if (work == Work::DeleteThenTake) {
            window->table()->setCurrentIndex(f->mesures(page)->index(1, 0));
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window->table(), Qt::Key_Delete);
            look();
            takeRow(*f);
            look();
            QCOMPARE(f->mesures(page)->rowCount(), rows);
        }
    }

    // The notebook keeps each heading's look: it is the one Qt's own
    // headings draw through the style, row numbers and column headings,
    // a heading held down by the mouse included, and still so once drawn
    // from what was kept, at the same zoom or after a zoom to 200 %.
    void headingsLookAsQtDrawsThem_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("held");
        QTest::newRow("column headings") << Qt::Horizontal << 1.0 << false;
        QTest::newRow("row numbers") << Qt::Vertical << 1.0 << false;
        QTest::newRow("row numbers, one held down") << Qt::Vertical << 1.0 << true;
        QTest::newRow("column headings, zoomed") << Qt::Horizontal << 2.0 << false;
        QTest::newRow("row numbers, zoomed") << Qt::Vertical << 2.0 << false;
    }

    void headingsLookAsQtDrawsThem()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(double, zoom);
        QFETCH(bool, held);
        MeasureTable table({{QStringLiteral("Vréf"), QStringLiteral("V")},
                            {QStringLiteral("I"), QStringLiteral("mA")},
                            {QStringLiteral("N"), {}}});
        for (double v : {1.0, -2.5, 10.0})
            table.take({v, v / 4, v * 2});
        QWidget window;
        NotebookHeader ours(orientation, &window);
        QHeaderView qts(orientation, &window);
        const QList<QHeaderView *> both{&ours, &qts};
        int place = 0;
        for (QHeaderView *h : both) {
            h->setModel(&table);
            h->setSectionsClickable(true);
            h->setHighlightSections(false);
            h->setSectionResizeMode(QHeaderView::Fixed);
            h->setGeometry(orientation == Qt::Horizontal ? QRect(0, place, 300, 24) : QRect(place, 0, 40, 120));
            place += 150;
        }
        window.resize(320, 320);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint second(5, ours.sectionViewportPosition(1) + 5);
        if (held)
            for (QHeaderView *h : both)
                TestKit::press(h->viewport(), second);
        const auto look = [](QHeaderView &h) { return h.grab().toImage().convertToFormat(QImage::Format_RGB32); };
        QCOMPARE(look(ours), look(qts));
        const auto restore = qScopeGuard([] { ScreenZoom::setZoom(1.0); });
        ScreenZoom::setZoom(zoom);
        QCOMPARE(look(ours), look(qts));
        if (held)
            for (QHeaderView *h : both)
                TestKit::release(h->viewport(), second);
    }

    // A measurement taken again marks the graph as it was: its marks are
    // not drawn over the first ones, whose antialiased edges would darken,
    // on the screen (stamped) or in a saved picture (drawn as lines).
    void aRowTakenAgainLooksTheSame_data()
    {
        QTest::addColumn<bool>("stamped");
        QTest::newRow("screen") << true;
        QTest::newRow("picture") << false;
    }

    void aRowTakenAgainLooksTheSame()
    {
        QFETCH(bool, stamped);
        MeasureChart chart;
        chart.ys = {1, 2};
        MeasureTable once({{QStringLiteral("Vréf"), QStringLiteral("V")},
                           {QStringLiteral("Uab"), QStringLiteral("V")},
                           {QStringLiteral("Ubc"), QStringLiteral("V")}}),
            again(once.columns());
        once.take({5, 1.25, 2.5});
        once.take({8, 2, 4});
        for (const std::vector<double> &row : {std::vector<double>{5, 1.25, 2.5}, {8, 2, 4}, {5, 1.25, 2.5}})
            again.take(row);
        const MeasurePicture::Stamps stamps;
        const auto look = [&](const MeasureTable &table) {
            const MeasurePicture picture(table, chart, QRectF(0, 0, 400, 300), QFont());
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            picture.drawRows(painter, picture.area(), -1, stamped ? &stamps : nullptr);
            return image;
        };
        const QImage onceLook = look(once);
        QVERIFY(onceLook != look(MeasureTable(once.columns())));  // the marks are drawn at all
        QCOMPARE(look(again), onceLook);
    }

    // The notebook paints its table's cells and grid itself: as Qt's own
    // table paints them through the same cell painter, a row selected, at
    // 100 % and 200 %, the cursor's frame on its cell when the table has
    // the focus, the selection's colour when another window is active,
    // and when only a part of the table is painted again.
    void cellsLookAsQtPaintsThem_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<Focus>("focus");
        QTest::newRow("100 %") << 1.0 << Focus::None;
        QTest::newRow("200 %") << 2.0 << Focus::None;
        QTest::newRow("the table focused") << 1.0 << Focus::Table;
        QTest::newRow("the table focused, 200 %") << 2.0 << Focus::Table;
        QTest::newRow("another window active") << 1.0 << Focus::OtherWindow;
    }

    void cellsLookAsQtPaintsThem()
    {
        QFETCH(double, zoom);
        QFETCH(Focus, focus);
        const auto restore = qScopeGuard([] { ScreenZoom::setZoom(1.0); });
        ScreenZoom::setZoom(zoom);
        MeasureTable table({{QStringLiteral("Vréf"), QStringLiteral("V")},
                            {QStringLiteral("I"), QStringLiteral("mA")},
                            {QStringLiteral("N"), {}}});
        for (double v : {1.0, -2.5, 10.0, 7.0})
            table.take({v, v / 4, v * 2});
        QWidget window;
        NotebookView ours(&table, &window);
        QTableView qts(&window);
        qts.setModel(&table);
        qts.setItemDelegate(new NotebookCellPainter(&qts));
        qts.setHorizontalHeader(new NotebookHeader(Qt::Horizontal, &qts));
        qts.setVerticalHeader(new NotebookHeader(Qt::Vertical, &qts));
        qts.setSelectionBehavior(QAbstractItemView::SelectRows);
        for (int c = 0; c < table.columnCount(); ++c)
            qts.setColumnWidth(c, ours.columnWidth(c));
        qts.verticalHeader()->setDefaultSectionSize(ours.verticalHeader()->defaultSectionSize());
        const QList<QTableView *> both{&ours, &qts};
        QVERIFY(showBeside(window, ours, qts, {300, 200}));
        QWidget other;
        if (focus == Focus::OtherWindow) {
            QPalette inactive = window.palette();  // told apart from the active one
            inactive.setColor(QPalette::Inactive, QPalette::Highlight, Qt::darkGreen);
            window.setPalette(inactive);
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        for (QTableView *v : both)
            v->setCurrentIndex(table.index(1, 1));
        // Each table in turn has the focus, or none has.
        const auto look = [&](QTableView *v) {
            if (focus == Focus::Table)
                v->setFocus();
            else
                window.setFocus();
            QCoreApplication::processEvents();
            return v->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(look(&ours), look(&qts));
        // A part painted again: a row and a half, cut across a column.
        const QRect part(ours.columnViewportPosition(1) + 5, ours.rowViewportPosition(2) + 3, 80,
                         ours.rowHeight(2) * 3 / 2);
        QVERIFY2(!shown(&window).isNull(), "the window has no backing store image to read");
        const auto shownPart = [&](QTableView *v) {
            const QRect inWindow(v->viewport()->mapTo(&window, part.topLeft()), part.size());
            const qreal ratio = window.devicePixelRatio();
            return shown(&window).copy(
                QRectF(QPointF(inWindow.topLeft()) * ratio, QSizeF(inWindow.size()) * ratio).toRect());
        };
        for (QTableView *v : both)
            v->viewport()->repaint(part);
        QCOMPARE(shownPart(&ours), shownPart(&qts));
    }

    // The row numbers keep the look each was drawn with until something
    // that may change it happens: after each change they look as Qt's
    // own row numbers do, with the same rows and selection.
    void rowNumbersFollowEveryChange()
    {
        MeasureTable table({{QStringLiteral("Vréf"), QStringLiteral("V")}, {QStringLiteral("N"), {}}});
        for (double v : {1.0, 2.0, 3.0})
            table.take({v, v});
        QWidget window;
        NotebookView ours(&table, &window);
        QTableView qts(&window);
        qts.setModel(&table);
        qts.setSelectionBehavior(QAbstractItemView::SelectRows);
        qts.verticalHeader()->setSectionsClickable(true);
        qts.verticalHeader()->setHighlightSections(false);
        qts.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        qts.verticalHeader()->setDefaultSectionSize(ours.verticalHeader()->defaultSectionSize());
        qts.verticalHeader()->setFixedWidth(ours.verticalHeader()->sizeHint().width());
        const QList<QTableView *> both{&ours, &qts};
        QVERIFY(showBeside(window, ours, qts, {200, 300}));
        const auto numbers = [](QTableView *v) {
            QHeaderView *h = v->verticalHeader();
            const int height = h->sectionViewportPosition(h->count() - 1) + h->sectionSize(h->count() - 1);
            return h->grab(QRect(0, 0, h->width(), height)).toImage().convertToFormat(QImage::Format_RGB32);
        };
        const auto same = [&](const char *step) {
            QCoreApplication::processEvents();
            if (numbers(&ours) != numbers(&qts))
                QTest::qFail(step, __FILE__, __LINE__);
        };
        const auto select = [&](int row) {
            for (QTableView *v : both)
                v->setCurrentIndex(table.index(row, 0));
        };
        select(1);
        same("a row selected");
        table.take({4, 4});
        select(3);
        same("a row taken at the bottom and selected");
        select(0);
        same("the first row selected");
        table.removeRows(1, 1);
        same("a row removed");
        table.take({0, 0}, 0);  // a keyed row goes above the others
        select(0);
        same("a row taken at the top");
        const QPoint second(5, ours.verticalHeader()->sectionViewportPosition(1) + 5);
        for (QTableView *v : both)
            TestKit::press(v->verticalHeader()->viewport(), second);
        same("a row number held down");
        for (QTableView *v : both)
            TestKit::release(v->verticalHeader()->viewport(), second);
        same("the row number let go");
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        same("another window active");
        const auto restore = qScopeGuard([] { ScreenZoom::setZoom(1.0); });
        ScreenZoom::setZoom(2.0);
        same("zoomed to 200 %");
    }

    // Ending the program asks while any notebook holds rows neither saved
    // nor copied, and ends at once after a copy.
    void endingAsksForEveryNotebook_data()
    {
        QTest::addColumn<Carnet>("page");
        QTest::addColumn<bool>("copied");
        QTest::newRow("ladder, unsaved") << Carnet::Resistance << false;
        QTest::newRow("decoder, unsaved") << Carnet::Decodeur << false;
        QTest::newRow("comparator, copied") << Carnet::Comparateur << true;
    }

    void endingAsksForEveryNotebook()
    {
        QFETCH(Carnet, page);
        QFETCH(bool, copied);
        const auto f = openPage(0);
        f->PageControl1->setActivePageIndex(pageOf(*f, page).index);
        takeRow(*f);
        QVERIFY(f->carnet(page));
        if (copied) {
            f->carnet(page)->findChild<QPushButton *>(QStringLiteral("CopyTableButton"))->click();
            QVERIFY(QApplication::clipboard()->text().startsWith(f->mesures(page)->header(0)));
        }
        QString asked;
        bool looked = false;
        QTimer::singleShot(0, [&] {
            looked = true;
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            asked = box->text();
            box->button(QMessageBox::Cancel)->click();
        });
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QTabBar *tabs = f->PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(5).center());
        QTRY_VERIFY(looked);
        QCOMPARE(asked.isEmpty(), copied);
        QCOMPARE(f->isVisible(), !copied);
    }
};

VELTRANO_TEST_MAIN(TestNotebook)
#include "tst_notebook.moc"
