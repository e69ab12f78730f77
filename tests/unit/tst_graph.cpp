#include "GraphWindow.h"
#include "SavedPicture.h"
#include "StaircasePicture.h"
#include "TBitBtn.h"
#include "TestKit.h"
#include "TransferPlot.h"
#include "TransferTable.h"
#include "UnitePrincipal.h"
#include "ValueText.h"

#include <QAccessible>
#include <QClipboard>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#ifdef VELTRANO_QT_SVG
#endif
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>

namespace {

using Points = QMap<int, int>;  // U in tenths of a volt -> N

// What the page shows as its binary value: the counter's three digits.
int binaryShown(const TFicheCAN &f) { return f.VrE0E1E2f->shownText().toInt(nullptr, 2); }

// Drags U across the whole track and back to |end| with the mouse, noting
// the binary value the page shows at every position it passes.
Points sweep(TFicheCAN &f, int step = 1, int end = -1)
{
    TVrTrackBar *u = f.VrTrackU;
    Points seen{{u->position(), binaryShown(f)}};
    auto note = [&] { seen[u->position()] = binaryShown(f); };
    TestKit::press(u, u->thumbRect().center());
    for (int p = 0; p <= u->maxValue(); p += step) {
        TestKit::moveHeld(u, u->pointForPosition(p));
        note();
    }
    const int last = end < 0 ? u->maxValue() : end;
    TestKit::moveHeld(u, u->pointForPosition(last));
    note();
    TestKit::release(u, u->pointForPosition(last));
    return seen;
}

QAccessibleTableInterface *tableOf(QTableView *view)
{
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(view);
    return node ? node->tableInterface() : nullptr;
}

// The rows a screen reader reads, U and N of each, as the texts it hears.
QStringList tableRows(QTableView *view)
{
    QStringList rows;
    QAccessibleTableInterface *table = tableOf(view);
    if (!table)
        return {QStringLiteral("no table")};
    for (int r = 0; r < table->rowCount(); ++r)
        rows << table->cellAt(r, TransferTable::U)->text(QAccessible::Name) + QStringLiteral(" | ")
                    + table->cellAt(r, TransferTable::N)->text(QAccessible::Name);
    return rows;
}

QStringList rowsOf(const Points &points)
{
    QStringList rows;
    for (auto it = points.cbegin(); it != points.cend(); ++it)
        rows << ValueText::realVolts(it.key() / 10.0) + QStringLiteral(" | ") + ValueText::integer(it.value());
    return rows;
}

Points pointsOf(const TransferPoints &transfer)
{
    Points points;
    for (const TransferPoints::Point &p : transfer.points())
        points[p.position] = p.n;
    return points;
}

// Accessibility switched on as a screen reader switches it on, with every
// event the program sends kept.
QList<QAccessibleEvent *> *heard = nullptr;
void keep(QAccessibleEvent *event)
{
    if (!heard)
        return;
    if (event->type() == QAccessible::TableModelChanged) {
        auto *change = static_cast<QAccessibleTableModelChangeEvent *>(event);
        auto *copy = new QAccessibleTableModelChangeEvent(event->object(), change->modelChangeType());
        copy->setFirstRow(change->firstRow());
        copy->setLastRow(change->lastRow());
        heard->append(copy);
    } else {
        heard->append(new QAccessibleEvent(event->object(), event->type()));
    }
}

// Every event the program sends while it lives, kept in |events|.
struct HeardEvents
{
    QList<QAccessibleEvent *> events;
    HeardEvents()
    {
        heard = &events;
        QAccessible::installUpdateHandler(keep);
    }
    ~HeardEvents()
    {
        QAccessible::installUpdateHandler(nullptr);
        heard = nullptr;
        qDeleteAll(events);
    }
    HeardEvents(const HeardEvents &) = delete;
    HeardEvents &operator=(const HeardEvents &) = delete;
};

}  // namespace

// The graph N(U) beside the complete converter page, worked as a student
// works it: U and Vréf moved with the mouse, the window opened and used
// from the keyboard, its pictures saved and read back.
class TestGraph : public QObject
{
    Q_OBJECT

private:
    static std::unique_ptr<TFicheCAN> openPage()
    {
        auto form = std::make_unique<TFicheCAN>();
        form->show();
        form->PageControl1->setActivePageIndex(4);
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("the main window never became active");
        return form;
    }

    static GraphWindow *openGraph(TFicheCAN &f)
    {
        f.activateWindow();
        if (!QTest::qWaitForWindowActive(&f))
            qWarning("the main window never became active");
        QTest::keyClick(&f, Qt::Key_G, Qt::ControlModifier);
        GraphWindow *graph = f.graphe();
        if (graph && !QTest::qWaitForWindowExposed(graph))
            qWarning("the graph window never showed");
        return graph;
    }

private slots:
    // The table is read as a screen reader reads it: with accessibility
    // switched on, as a reader switches it on, so that Qt keeps its
    // accessible table in step with the rows.
    void initTestCase()
    {
        QPlatformAccessibility *readers = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(readers);
        readers->setActive(true);
    }

    // After a sweep at a reference, the graph holds one point per position
    // the page showed, with the binary value it showed there; the screen
    // reader's table reads the same rows, lowest U first.
    void sweepMatchesThePage_data()
    {
        QTest::addColumn<int>("reference");
        QTest::newRow("10 V") << 10;
        QTest::newRow("7 V") << 7;
        QTest::newRow("15 V") << 15;
    }

    void sweepMatchesThePage()
    {
        QFETCH(int, reference);
        const auto f = openPage();
        TestKit::dragSlider(f->TrackVRef, reference);
        GraphWindow *graph = openGraph(*f);
        QVERIFY(graph && graph->isVisible());
        const Points seen = sweep(*f, 1, 4 * reference);
        QVERIFY2(seen.size() > 8 * reference, "the mouse passed too few positions");
        QCOMPARE(seen.lastKey(), 10 * reference);
        QCOMPARE(pointsOf(f->transferPoints()), seen);
        QCOMPARE(tableRows(graph->table()), rowsOf(seen));
        const TransferPoints::Point current{f->VrTrackU->position(), binaryShown(*f)};
        QCOMPARE(f->transferPoints().current(), current);
    }

    // The dashed verticals stand at the thresholds the page's boxes show,
    // and the reader hears those same texts.
    void thresholdsMatchTheBoxes_data()
    {
        QTest::addColumn<int>("reference");
        QTest::newRow("5 V") << 5;
        QTest::newRow("12 V") << 12;
        QTest::newRow("13 V") << 13;
    }

    void thresholdsMatchTheBoxes()
    {
        QFETCH(int, reference);
        const auto f = openPage();
        TestKit::dragSlider(f->TrackVRef, reference);
        GraphWindow *graph = openGraph(*f);
        QVERIFY(graph);
        const QString summary = QAccessible::queryAccessibleInterface(graph->table())->text(QAccessible::Description);
        QCOMPARE(summary,
                 QStringLiteral("Vréf %1, seuils %2, %3, %4, %5")
                     .arg(f->AffichageVref->text(), f->Vd->text(), f->Vc->text(), f->Vb->text(), f->Va->text()));

        TransferPlot *plot = graph->plot();
        const QImage seen = plot->grab().toImage();
        const StaircasePicture picture(f->transferPoints(), plot->rect(), plot->font());
        for (double threshold : f->transferPoints().thresholds()) {
            const int x = int(std::round(picture.at(threshold, 0).x()));
            int dashes = 0;
            const int top = int(picture.at(0, 4).y()), bottom = int(picture.at(0, 0).y());
            for (int y = top; y < bottom; ++y)
                dashes += seen.pixel(x, y) == StaircasePicture::ThresholdColour ? 1 : 0;
            QVERIFY2(dashes > (bottom - top) / 3, qPrintable(QStringLiteral("no dashed line at %1 V").arg(threshold)));
        }
    }

    // A new reference empties the graph, as it returns U to 0; so does the
    // clear button; the point the page shows stays.
    void clearing()
    {
        const auto f = openPage();
        GraphWindow *graph = openGraph(*f);
        QVERIFY(graph);
        sweep(*f, 7, 45);
        QVERIFY(f->transferPoints().count() > 10);
        TestKit::dragSlider(f->TrackVRef, 8);
        QCOMPARE(tableRows(graph->table()), rowsOf({{0, 0}}));

        sweep(*f, 9, 33);
        QVERIFY(f->transferPoints().count() > 5);
        graph->findChild<QPushButton *>(QStringLiteral("ClearButton"))->click();
        QCOMPARE(tableRows(graph->table()), rowsOf({{33, binaryShown(*f)}}));
    }

    // Points are kept while the window is closed and shown when it opens.
    void pointsWhileClosed()
    {
        const auto f = openPage();
        const Points seen = sweep(*f, 10, 20);
        QVERIFY(!f->graphe());
        GraphWindow *graph = openGraph(*f);
        QVERIFY(graph);
        QCOMPARE(tableRows(graph->table()), rowsOf(seen));
    }

    // The saved pictures open and show the staircase: every point a dot, the
    // ideal staircase's steps in its colour, nothing where no point is.
    void savedPictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("PNG") << "graphe.png";
        QTest::newRow("SVG") << "graphe.svg";
    }

    void savedPictures()
    {
        QFETCH(QString, file);
        const auto f = openPage();
        GraphWindow *graph = openGraph(*f);
        QVERIFY(graph);
        sweep(*f, 10);
        graph->findChild<QPushButton *>(QStringLiteral("IdealButton"))->click();
        QTemporaryDir folder;
        const QString path = folder.filePath(file);
        QCOMPARE(graph->save(path), QString());

#ifndef VELTRANO_QT_SVG
        if (file.endsWith(QLatin1String(".svg")))
            QSKIP("this Qt has no Qt SVG to draw the saved SVG with (the Windows build)");
#endif
        QString title;
        const QImage image = TestKit::openSavedPicture(path, StaircasePicture::ExportSize * 2, title);
        QVERIFY2(!image.isNull(), "the saved picture does not open");
        QCOMPARE(image.size(), StaircasePicture::ExportSize * 2);
        if (file.endsWith(QLatin1String(".svg")))
            QCOMPARE(title, graph->windowTitle());

        const StaircasePicture picture(f->transferPoints(), QRectF(QPointF(), StaircasePicture::ExportSize),
                                       graph->plot()->font());
        auto colourAt = [&](double u, double n) { return image.pixel((picture.at(u, n) * 2).toPoint()); };
        for (const TransferPoints::Point &p : f->transferPoints().points())
            QCOMPARE(colourAt(p.position / 10.0, p.n), StaircasePicture::PointColour);
        // The ideal staircase between two dots of each step, and its risers
        // at the thresholds 1, 3, 5 and 7 V.
        for (double u : {0.5, 2.5, 4.5, 6.5, 8.5})
            QCOMPARE(colourAt(u, StaircasePicture::idealN(f->transferPoints(), int(u * 10))),
                     StaircasePicture::IdealColour);
        for (int n = 0; n < 4; ++n)
            QCOMPARE(colourAt(1 + 2 * n, n + 0.5), StaircasePicture::IdealColour);
        QCOMPARE(colourAt(2.5, 3), qRgb(255, 255, 255));
    }

    // The file type chosen in the dialog decides what is written unless the
    // name says PNG or SVG itself; a name without either gets the type's
    // extension, so a ".jpg" never holds PNG data under its name.
    void savedTypeFollowsTheDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");  // 0 PNG, 1 SVG
        QTest::addColumn<QString>("written");
        QTest::newRow("SVG chosen, no extension") << "graphe" << 1 << "graphe.svg";
        QTest::newRow("PNG chosen, no extension") << "graphe" << 0 << "graphe.png";
        QTest::newRow("PNG chosen, .jpg") << "photo.jpg" << 0 << "photo.jpg.png";
        QTest::newRow("SVG chosen, .png named") << "graphe.png" << 1 << "graphe.png";
        QTest::newRow("PNG chosen, .SVG named") << "graphe.SVG" << 0 << "graphe.SVG";
    }

    void savedTypeFollowsTheDialog()
    {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, written);
        const auto f = openPage();
        GraphWindow *graph = openGraph(*f);
        QVERIFY(graph);
        QTemporaryDir folder;
        bool answered = false;
        TestKit::whileModal([&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setDirectory(folder.path());
            dialog->selectNameFilter(dialog->nameFilters().value(filter));
            dialog->selectFile(folder.filePath(typed));
            QTest::keyClick(dialog, Qt::Key_Return);
            answered = true;
        });
        QTest::keyClick(graph, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(answered);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
        QFile file(folder.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray start = file.read(8);
        const bool svg = written.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
        if (svg)
            QVERIFY2(start.startsWith("<?xml"), start.constData());
        else
            QCOMPARE(start, QByteArray("\x89PNG\r\n\x1a\n"));
    }

    // The table leaves the program as a spreadsheet reads it: copied as
    // tab-separated columns, saved as CSV with ';' between columns under
    // French numbers and ',' under C ones. Python's own CSV reader reads
    // both back to the rows the page showed, a header with each unit first.
    void tableExported_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("clipboard") << "clipboard";
        QTest::newRow("CSV") << "csv";
    }

    void tableExported()
    {
        QFETCH(QString, how);
        const auto f = openPage();
        TestKit::dragSlider(f->TrackVRef, 12);
        GraphWindow *graph = openGraph(*f);
        QVERIFY(graph);
        const Points seen = sweep(*f, 7, 33);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("mesures.csv"));
        QByteArray text;
        QString delimiter;
        const bool french = ValueText::decimalSeparator() == u',';
        if (how == QLatin1String("clipboard")) {
            graph->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(graph));
            QTest::keyClick(graph, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            text = QApplication::clipboard()->text().toUtf8();
            delimiter = QStringLiteral("\t");
        } else {
            QCOMPARE(graph->save(path), QString());
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            text = file.readAll();
            QVERIFY(text.startsWith("\xEF\xBB\xBF"));  // the mark that tells a spreadsheet it is UTF-8
            delimiter = french ? QStringLiteral(";") : QStringLiteral(",");
        }
#ifdef Q_OS_WIN
        QSKIP("no Python for Windows here to read the table back (Wine cannot start the host's): the table was "
              "made and written above; its reading is checked on Linux, from the same code");
#endif
        QString error;
        const QJsonArray rows = TestKit::readBackTable(text, delimiter, error);
        QVERIFY2(!rows.isEmpty(), qPrintable(error));
        QCOMPARE(rows.first().toArray().toVariantList(),
                 QVariantList({"Vréf (V)", "U (V)", "D", "C", "B", "A", "E2", "E1", "E0", "N"}));
        QCOMPARE(rows.size() - 1, seen.size());
        int r = 1;
        for (auto it = seen.cbegin(); it != seen.cend(); ++it, ++r) {
            const QJsonArray row = rows[r].toArray();
            QCOMPARE(row[0].toDouble(), 12.0);
            QCOMPARE(row[1].toDouble(), it.key() / 10.0);
            QCOMPARE(row[9].toDouble(), double(it.value()));
            // E2 E1 E0: N in binary; D C B A: N comparators at 1, D first.
            QCOMPARE(int(row[6].toDouble()) * 4 + int(row[7].toDouble()) * 2 + int(row[8].toDouble()), it.value());
            for (int input = 0; input < 4; ++input)
                QCOMPARE(row[2 + input].toDouble(), input < it.value() ? 1.0 : 0.0);
        }
        if (french)
            QVERIFY2(text.contains("3,5"), text.constData());  // the user's own decimal comma
    }

    // Ending the program by the "Quitter" tab, clicked, while
    // the opened notebook holds rows neither saved nor copied asks first,
    // in French, with saving offered; with nothing to lose it ends at once.
    void endingAsksWhileRowsUnsaved_data()
    {
        QTest::addColumn<bool>("opened");     // the student opened the notebook
        QTest::addColumn<QString>("kept");    // what the student did with the rows: "", "copied", "saved"
        QTest::addColumn<QString>("answer");  // the button pressed when asked; empty: nothing may be asked
        QTest::addColumn<bool>("ended");
        QTest::newRow("never opened") << false << ""
                                      << "" << true;
        QTest::newRow("copied") << true << "copied"
                                << "" << true;
        QTest::newRow("saved") << true << "saved"
                               << "" << true;
        QTest::newRow("asked, stays") << true << ""
                                      << "Annuler" << false;
        QTest::newRow("asked, leaves them") << true << ""
                                            << "Quitter sans enregistrer" << true;
    }

    void endingAsksWhileRowsUnsaved()
    {
        QFETCH(bool, opened);
        QFETCH(QString, kept);
        QFETCH(QString, answer);
        QFETCH(bool, ended);
        const auto f = openPage();
        GraphWindow *graph = opened ? openGraph(*f) : nullptr;
        QVERIFY(!opened || graph);
        sweep(*f, 10, 40);
        QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("mesures.csv"));
        // Answers the file dialog with |csv| once it shows, looking for it
        // at every turn of whichever event loop runs, with a deadline.
        const auto answerFileDialog = [&] {
            auto *poll = new QTimer(this);
            QDeadlineTimer deadline(10000);
            connect(poll, &QTimer::timeout, poll, [poll, deadline, &csv] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                if (!dialog && !deadline.hasExpired())
                    return;
                poll->deleteLater();
                poll->stop();
                if (!dialog)
                    return;
                dialog->selectFile(csv);
                QTest::keyClick(dialog, Qt::Key_Return);
            });
            poll->start(10);
        };
        if (kept == QLatin1String("copied")) {
            graph->findChild<QPushButton *>(QStringLiteral("CopyTableButton"))->click();
        } else if (kept == QLatin1String("saved")) {
            answerFileDialog();
            QVERIFY(graph->saveTableWithDialog());
        }

        QString asked;
        bool looked = false;
        QTimer::singleShot(0, [&] {
            looked = true;
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            asked = box->text() + u' ' + box->informativeText();
            QAbstractButton *chosen = nullptr;
            for (QAbstractButton *b : box->buttons())
                if (b->text() == answer)
                    chosen = b;
            if (!chosen) {
                box->reject();
                return;
            }
            QTest::mouseClick(chosen, Qt::LeftButton);
        });
        QTabBar *tabs = f->PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(5).center());
        QTRY_VERIFY(looked);
        if (answer.isEmpty())
            QCOMPARE(asked, QString());
        else
            QCOMPARE(asked, QStringLiteral("Le carnet de mesures contient des mesures qui n'ont été ni enregistrées ni "
                                           "copiées. Voulez-vous les enregistrer avant de quitter ?"));
        QCOMPARE(!f->isVisible(), ended);
        if (!ended)
            QCOMPARE(f->PageControl1->activePageIndex(), 4);  // back on the page left
        if (kept == QLatin1String("saved")) {
            QFile file(csv);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll().count('\n'), qsizetype(1 + f->transferPoints().count()));
        }
    }

    // Keyboard alone: Ctrl+G on the converter page opens the graph beside
    // the page (not modal, owned by the main window), the arrows read it
    // point by point, Ctrl+S saves it under the proposed name, Ctrl+G and
    // Esc close it. Elsewhere Ctrl+G does nothing.
    void keyboardAlone()
    {
        const auto f = openPage();
        sweep(*f, 25, 50);
        f->PageControl1->setActivePageIndex(1);
        QTest::keyClick(f.get(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(!f->graphe());
        f->PageControl1->setActivePageIndex(4);

        GraphWindow *graph = openGraph(*f);
        QVERIFY(graph && graph->isVisible());
        QCOMPARE(graph->windowType(), Qt::Tool);
        QCOMPARE(graph->parentWidget(), f.get());
        QVERIFY(!graph->isModal());
        QVERIFY(QTest::qWaitForWindowActive(graph));
        QVERIFY(graph->plot()->hasFocus());

        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(graph->table());
        QTest::keyClick(graph->plot(), Qt::Key_Right);
        QTest::keyClick(graph->plot(), Qt::Key_Right);
        QCOMPARE(graph->plot()->cursorRow(), 1);
        QCOMPARE(table->focusChild()->text(QAccessible::Name), ValueText::realVolts(2.5));
        QTest::keyClick(graph->plot(), Qt::Key_End);
        QCOMPARE(table->focusChild()->text(QAccessible::Name), ValueText::realVolts(10));

        QTemporaryDir folder;
        QString proposed;
        TestKit::whileModal([&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->setDirectory(folder.path());
            dialog->selectFile(folder.filePath(proposed));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QTest::keyClick(graph, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!proposed.isEmpty());
        QCOMPARE(proposed, QStringLiteral("graphe-N-U-Vref-10V.png"));
        QVERIFY(!QImage(folder.filePath(proposed)).isNull());

        // The window manager gives the graph the keyboard back once the
        // dialog is gone; the offscreen platform leaves no window active.
        graph->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(graph));
        QTest::keyClick(graph, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(!graph->isVisible());
        graph = openGraph(*f);
        QVERIFY(graph->isVisible());
        QTest::keyClick(graph, Qt::Key_Escape);
        QTRY_VERIFY(!graph->isVisible());
    }

    // Each key of the graph says what it did, through the window's notice
    // a reader hears; the save dialog, left with Esc or with a file saved,
    // gives the graph back the activation and its focus where it was.
    void actionsSayWhatTheyDid()
    {
        const auto f = openPage();
        sweep(*f, 10, 30);
        GraphWindow *graph = openGraph(*f);
        QVERIFY(graph);
        QVERIFY(QTest::qWaitForWindowActive(graph));
        const auto said = [graph] {
            auto *notice = graph->findChild<QWidget *>(QStringLiteral("accessibleNotice"));
            return notice ? notice->accessibleName() : QString();
        };
        QTest::keyClick(graph, Qt::Key_I);
        QCOMPARE(said(), QStringLiteral("Escalier idéal affiché"));
        QTest::keyClick(graph, Qt::Key_I);
        QCOMPARE(said(), QStringLiteral("Escalier idéal masqué"));
        QTest::keyClick(graph, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(said(), QStringLiteral("Image du graphe copiée"));
        QTest::keyClick(graph, Qt::Key_Delete);
        QCOMPARE(said(), QStringLiteral("Mesures effacées. 1 mesure"));
        QCOMPARE(QAccessible::queryAccessibleInterface(graph)->text(QAccessible::Name),
                 QStringLiteral("Graphe N de U"));

        QTest::keyClick(graph->plot(), Qt::Key_End);
        TestKit::whileModal([] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        QTest::keyClick(graph, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(graph));
        QVERIFY(graph->plot()->hasFocus());

        QTemporaryDir folder;
        graph->table()->setFocus();
        TestKit::whileModal([&folder] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->selectFile(folder.filePath(QStringLiteral("courbe.svg")));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QTest::keyClick(graph, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(graph));
        QVERIFY(graph->table()->hasFocus());
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("courbe.svg"))));
        QCOMPARE(said(), QStringLiteral("Enregistré dans courbe.svg"));
    }

    // A point the page shows for the first time is a new row, and the
    // reader is told it; coming back to a point adds nothing.
    void pointAddedIsAnnounced()
    {
        HeardEvents heardEvents;
        QList<QAccessibleEvent *> &events = heardEvents.events;

        const auto f = openPage();
        GraphWindow *graph = openGraph(*f);
        QVERIFY(graph);
        TestKit::clickTrack(f->VrTrackU, 45);
        TestKit::clickTrack(f->VrTrackU, 20);
        const auto rowsInserted = [&] {
            QList<int> rows;
            for (QAccessibleEvent *e : std::as_const(events))
                if (e->object() == graph->table() && e->type() == QAccessible::TableModelChanged) {
                    auto *change = static_cast<QAccessibleTableModelChangeEvent *>(e);
                    if (change->modelChangeType() == QAccessibleTableModelChangeEvent::RowsInserted)
                        rows << change->firstRow();
                }
            return rows;
        };
        QCOMPARE(rowsInserted(), QList<int>({1, 1}));  // 4.5 V after 0 V, then 2 V between them
        QCOMPARE(graph->table()->accessibleDescription().section(QStringLiteral(". "), 0, 1),
                 QStringLiteral("U %1, N 1. 3 mesures").arg(ValueText::realVolts(2)));
        TestKit::clickTrack(f->VrTrackU, 45);
        QCOMPARE(rowsInserted().size(), 2);
    }

    // A held key on U with the graph open: the reader is told the first
    // move, then nothing of the moves that follow (the box, the slider, the
    // levels, the new rows), and once the keys stop the final value, the
    // table read afresh and the answer, in that order.
    void heldKeyHeldBackFromTheReader()
    {
        const auto f = openPage();
        GraphWindow *graph = openGraph(*f);
        QVERIFY(graph);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        f->VU->setFocus();
        QTRY_VERIFY(f->VU->hasFocus());

        HeardEvents heardEvents;
        QList<QAccessibleEvent *> &events = heardEvents.events;
        auto *notice = f->findChild<QWidget *>(QStringLiteral("accessibleNotice"));
        const auto answered = [&] { return notice && notice->isVisible() && notice->accessibleName().contains(u'N'); };
        // The event loop turns between two repeats of a held key.
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(f->VU, Qt::Key_Up);
            QCoreApplication::processEvents();
        }
        const qsizetype afterKeys = events.size();
        QTRY_VERIFY((notice = f->findChild<QWidget *>(QStringLiteral("accessibleNotice"))) && answered());
        QCOMPARE(f->VU->text(), ValueText::realVolts(3));

        // What the reader was told of each, during the keys and after them.
        const auto told = [&](qsizetype from, qsizetype to) {
            QStringList seen;
            for (qsizetype i = from; i < to; ++i) {
                QAccessibleEvent *e = events.at(i);
                if (e->type() == QAccessible::ValueChanged && e->object() == f->VU)
                    seen << QStringLiteral("box value");
                else if (e->type() == QAccessible::ValueChanged && e->object() == f->VrTrackU)
                    seen << QStringLiteral("slider value");
                else if (e->type() == QAccessible::TableModelChanged && e->object() == graph->table())
                    seen << (static_cast<QAccessibleTableModelChangeEvent *>(e)->modelChangeType()
                                     == QAccessibleTableModelChangeEvent::ModelReset
                                 ? QStringLiteral("table reset")
                                 : QStringLiteral("row"));
                else if (e->type() == QAccessible::ObjectShow && e->object() == notice)
                    seen << QStringLiteral("answer");
            }
            return seen;
        };
        // The first of the 30 moves goes through whole, none of the others.
        QCOMPARE(told(0, afterKeys),
                 QStringList({QStringLiteral("slider value"), QStringLiteral("box value"), QStringLiteral("row")}));
        QCOMPARE(told(afterKeys, events.size()),
                 QStringList({QStringLiteral("table reset"), QStringLiteral("box value"), QStringLiteral("answer")}));
    }

    // On a classroom screen the window is enlarged to read the graph from
    // afar: its title line, as drawn, grows with it; a window made smaller
    // than usual keeps the window's own text size.
    void labelsGrowWithTheWindow()
    {
        const auto f = openPage();
        GraphWindow *graph = openGraph(*f);
        QVERIFY(graph);
        // How tall the title's ink stands: the first run of rows holding
        // dark pixels in the plot's left half, below the focus frame.
        const auto titleInk = [graph] {
            QCoreApplication::processEvents();
            const QImage image = graph->plot()->grab().toImage();
            int first = -1, last = -1;
            for (int y = 3; y < image.height() && (last < 0 || last == y - 1); ++y)
                for (int x = 4; x < image.width() / 2; ++x)
                    if (qGray(image.pixel(x, y)) < 100) {
                        first = first < 0 ? y : first;
                        last = y;
                        break;
                    }
            return first < 0 ? 0 : last - first + 1;
        };
        graph->resize(graph->sizeHint());
        const int usual = titleInk();
        QVERIFY2(usual >= 8, qPrintable(QStringLiteral("the title's ink is %1 pixels tall").arg(usual)));

        graph->resize(graph->sizeHint() * 2);
        const int doubled = titleInk();
        QVERIFY2(doubled >= usual * 1.6, qPrintable(QStringLiteral("%1 then %2 pixels").arg(usual).arg(doubled)));

        graph->resize(graph->minimumSizeHint());
        QCOMPARE(titleInk(), usual);
    }

    // The entry takes a free corner of the page: it covers no control, and
    // Tab meets the page's boxes in the order they always had, the entry last.
    void pageKeepsItsPlacesAndTabOrder()
    {
        const auto f = openPage();
        const QRect entry = f->BtnGraphe->geometry();
        QCOMPARE(f->BtnGraphe->parentWidget(), f->Panel4);
        QVERIFY(f->Panel4->rect().contains(entry));
        for (QWidget *w : f->Panel4->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w != f->BtnGraphe)
                QVERIFY2(!w->geometry().intersects(entry), qPrintable(w->objectName()));

        f->AffichageVref->setFocus();
        const auto name = [](const QWidget *w) {
            return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        };
        QStringList order{name(f->focusWidget())};
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
            if (f->focusWidget() == f->AffichageVref)
                break;
            order << name(f->focusWidget());
        }
        QCOMPARE(order.join(u' '), QStringLiteral("AffichageVref Va Vb Vc Vd VrE0f VrE1f VrE2f VU BtnGraphe QTabBar"));
    }
};

VELTRANO_TEST_MAIN(TestGraph)
#include "tst_graph.moc"
