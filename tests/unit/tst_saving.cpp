#include "GraphWindow.h"
#include "MeasureTable.h"
#include "NotebookWindow.h"
#include "SaveDialog.h"
#include "SavedFile.h"
#include "TestKit.h"
#include "TransferPoints.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <type_traits>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a student saved before, which a failed save must leave alone.
const QByteArray earlier = QByteArray("the student's earlier work\n").repeated(40);

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool canCreateIn(const QString &folder)
{
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    const bool created = probe.open(QIODevice::WriteOnly) && probe.write("x", 1) == 1 && probe.flush();
    probe.remove();
    return created;
}

// A folder where saving fails the way a student's does: without write
// rights, on a read-only disk, on a full disk, or no folder at all. It
// holds the earlier file when asked. Setting it up fails the test loudly
// when this machine cannot make the fault: a check that passes because the
// fault never happened would prove nothing.
class FaultyFolder
{
public:
    enum Fault { NoWriteRights, ReadOnlyDisk, FullDisk, Missing };

    // |earlierName|: the file saved before, or nothing.
    FaultyFolder(Fault fault, const QString &earlierName)
    {
        m_folder = m_base.filePath(QStringLiteral("dossier"));
        if (fault == Missing)
            return;
        QDir().mkdir(m_folder);
        if (fault == ReadOnlyDisk || fault == FullDisk) {
            if (!mount({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                        QStringLiteral("size=64k,mode=0755"), QStringLiteral("tmpfs"), m_folder})) {
                m_problem = QStringLiteral("cannot mount a small tmpfs (needs root): no disk to fill or lock");
                return;
            }
            m_mounted = true;
        }
        if (!earlierName.isEmpty())
            writeEarlier(earlierName);
        switch (fault) {
        case NoWriteRights:
            ::chmod(QFile::encodeName(m_folder).constData(), 0555);
            ::chmod(QFile::encodeName(m_base.path()).constData(), 0755);  // the folder itself in sight
            if (::geteuid() == 0)
                m_user = 65534;  // root ignores the rights: the save runs as nobody
            break;
        case ReadOnlyDisk:
            if (!mount({QStringLiteral("-o"), QStringLiteral("remount,ro"), m_folder}))
                m_problem = QStringLiteral("cannot remount the tmpfs read-only");
            break;
        case FullDisk:
            fill();
            break;
        case Missing:
            break;
        }
        if (m_problem.isEmpty() && asUser([this] { return canCreateIn(m_folder); }))
            m_problem = QStringLiteral("the folder still takes new files: the fault was not set up");
    }

    ~FaultyFolder()
    {
        if (m_mounted)
            run(QStringLiteral("umount"), {m_folder});
        else if (QFileInfo::exists(m_folder))
            ::chmod(QFile::encodeName(m_folder).constData(), 0755);
    }

    QString problem() const { return m_problem; }
    QString folder() const { return m_folder; }
    QString path(const QString &file) const { return QDir(m_folder).filePath(file); }
    QStringList files() const { return QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    // Runs |action| as the user the fault is made for.
    template <typename Action> std::invoke_result_t<Action> asUser(Action action) const
    {
        if (m_user < 0)
            return action();
        if (::setegid(m_user) != 0 || ::seteuid(m_user) != 0)
            qFatal("cannot become an unprivileged user");
        auto back = qScopeGuard([] {
            if (::seteuid(0) != 0 || ::setegid(0) != 0)
                qFatal("cannot become root again");
        });
        return action();
    }

private:
    bool mount(const QStringList &arguments) { return run(QStringLiteral("mount"), arguments); }

    void writeEarlier(const QString &name)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(earlier) != earlier.size() || !file.flush())
            m_problem = QStringLiteral("cannot write the earlier file");
    }

    // Fills the disk up to its last byte.
    void fill()
    {
        QFile filler(path(QStringLiteral("remplissage")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
    }

    QTemporaryDir m_base;
    QString m_folder;
    QString m_problem;
    bool m_mounted = false;
    int m_user = -1;
};

using Saver = std::function<QString(const QString &path)>;

}  // namespace

Q_DECLARE_METATYPE(FaultyFolder::Fault)

// Every save the student can make (a notebook's table as CSV, its graph as
// PNG and SVG: the converter's graph N(U) and a lesson page's), into folders
// where it cannot succeed: it says why, in French, leaves the file that was
// there byte for byte, and leaves no temporary file or broken new file.
class TestSaving : public QObject
{
    Q_OBJECT

    TransferPoints m_points;
    std::unique_ptr<GraphWindow> m_graph;
    std::unique_ptr<MeasureTable> m_rows;
    std::unique_ptr<NotebookWindow> m_notebook;

    Saver saverFor(const QString &window)
    {
        if (window == QLatin1String("graph N(U)"))
            return [this](const QString &path) { return m_graph->save(path); };
        return [this](const QString &path) { return m_notebook->save(path); };
    }

private slots:
    void initTestCase()
    {
        m_points.reset(10, {7, 5, 3, 1}, {0, 0});
        for (int p = 5; p <= 100; p += 5)
            m_points.visit({p, p / 20});
        m_graph = std::make_unique<GraphWindow>(m_points, nullptr);

        // A comparator's notebook: Vs against E+ - E-, between its levels.
        const QString v = QStringLiteral("V");
        m_rows = std::make_unique<MeasureTable>(QList<NotebookTable::Column>{{QStringLiteral("E+ − E−"), v},
                                                                             {QStringLiteral("Vs"), v},
                                                                             {QStringLiteral("V+"), v},
                                                                             {QStringLiteral("V−"), v}});
        for (int e = -15; e <= 15; e += 3)
            m_rows->take({double(e), e > 0 ? 12.0 : e < 0 ? -12.0 : 0.0, 12, -12});
        MeasureChart chart;
        chart.title = QStringLiteral("Vs en fonction de E+ − E−");
        chart.ys = {1};
        chart.guide = MeasureChart::Guide::BiasLevels;
        chart.biasPlus = 2;
        chart.biasMinus = 3;
        m_notebook = std::make_unique<NotebookWindow>(m_rows.get(), QStringLiteral("Carnet"), QStringLiteral("carnet"),
                                                      nullptr, chart);
    }

    void failedSaveKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("format");
        QTest::addColumn<FaultyFolder::Fault>("fault");
        QTest::addColumn<bool>("withEarlier");
        QTest::addColumn<QString>("reason");
        const QString locked = QStringLiteral("Le dossier %1 est protégé en écriture.");
        for (const char *window : {"graph N(U)", "comparator notebook"})
            for (const char *format : {"csv", "png", "svg"}) {
                const auto row = [&](const char *name) -> QTestData & {
                    return QTest::addRow("%s, %s, %s", window, format, name) << window << format;
                };
                row("no write rights, over a file") << FaultyFolder::NoWriteRights << true << locked;
                row("no write rights, new file") << FaultyFolder::NoWriteRights << false << locked;
                row("read-only disk, over a file") << FaultyFolder::ReadOnlyDisk << true << locked;
                row("full disk, over a file")
                    << FaultyFolder::FullDisk << true << QStringLiteral("Le disque est plein.");
                row("full disk, new file") << FaultyFolder::FullDisk << false << QStringLiteral("Le disque est plein.");
                row("missing folder") << FaultyFolder::Missing << false
                                      << QStringLiteral("Le dossier %1 n'existe pas.");
            }
    }

    void failedSaveKeepsTheEarlierFile()
    {
        QFETCH(QString, window);
        QFETCH(QString, format);
        QFETCH(FaultyFolder::Fault, fault);
        QFETCH(bool, withEarlier);
        QFETCH(QString, reason);
        const QString name = QStringLiteral("graphe.") + format;
        const FaultyFolder folder(fault, withEarlier ? name : QString());
        QVERIFY2(folder.problem().isEmpty(), qPrintable(folder.problem()));
        const QStringList before = folder.files();
        const QString target = folder.path(name);

        const QString said = folder.asUser([&] { return saverFor(window)(target); });
        if (reason.contains(QLatin1String("%1")))
            reason = reason.arg(QDir::toNativeSeparators(folder.folder()));
        QCOMPARE(said, reason);
        if (withEarlier) {
            QFile kept(target);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), earlier);
        } else {
            QVERIFY(!QFileInfo::exists(target));
        }
        QCOMPARE(folder.files(), before);  // no temporary file left
    }

    // The message after a failed save names what was lost, the table
    // (CSV) or the graph (a picture), whichever window saved it, and why.
    void failureSaysWhatWasNotSaved_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("said");
        const QString table = QStringLiteral("Le tableau n'a pas pu être enregistré dans %1.\nLe disque est plein.");
        const QString graph = QStringLiteral("Le graphe n'a pas pu être enregistré dans %1.\nLe disque est plein.");
        QTest::newRow("CSV") << QStringLiteral("mesures.csv") << table;
        QTest::newRow("CSV, upper case") << QStringLiteral("MESURES.CSV") << table;
        QTest::newRow("PNG") << QStringLiteral("graphe.png") << graph;
        QTest::newRow("SVG") << QStringLiteral("graphe.svg") << graph;
    }

    void failureSaysWhatWasNotSaved()
    {
        QFETCH(QString, file);
        QFETCH(QString, said);
        const QString path = QDir::temp().filePath(file);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Graphe N(U)"));
        QString shown, title;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                title = box->windowTitle();
                box->accept();
            }
        });
        SaveDialog::reportFailure(&window, path, QStringLiteral("Le disque est plein."));
        QCOMPARE(shown, said.arg(QDir::toNativeSeparators(path)));
        QCOMPARE(title, window.windowTitle());
    }
};

VELTRANO_TEST_MAIN(TestSaving)
#include "tst_saving.moc"
