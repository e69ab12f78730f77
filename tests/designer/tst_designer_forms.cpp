/*
 * Checks the Designer plugin and the form descriptions against the program's own compiled forms.
 * The reference comes from a child process, compiled_forms, which prints either the table of
 * control kinds or the controls of one form. The tests load the plugin or read the .ui files in
 * this process and compare text lines, so both sides must format them identically. formRows()
 * supplies the form names to the data-driven tests.
 */
#include "ControlList.h"

#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QProcess>
#include <QTest>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include <memory>

// Every form description, loaded through QUiLoader with the Designer plugin
// (as Qt Designer loads it), holds the same controls, of the same classes,
// under the same names and parents, in the same places as the form the
// program builds from it.
class TestDesignerForms : public QObject
{
    Q_OBJECT

    static void formRows()
    {
        QTest::addColumn<QString>("form");
        for (const char *form :
             {"UnitePrincipal", "UnitePrincipal_Presentation", "UnitePrincipal_Resistance",
              "UnitePrincipal_Comparateur", "UnitePrincipal_Decodeur", "UnitePrincipal_Fin", "UniteModifPolarisation"})
            QTest::newRow(form) << QString::fromLatin1(form);
    }

private slots:
    // The control kinds' table as the program holds it: one line per kind,
    // "class header" with " container" for kinds that hold others.
    static QStringList programKinds()
    {
        // Qt Test runs only slots that return void, so this one serves as a helper although it
        // stands among the tests.
        QProcess compiled;
        compiled.start(QStringLiteral(VELTRANO_COMPILED_FORMS), {QStringLiteral("--kinds")});
        // Any failure gives an empty list, which each caller must reject, or its loop over the
        // kinds would pass without checking anything.
        if (!compiled.waitForFinished(30000) || compiled.exitCode() != 0)
            return {};
        return QString::fromUtf8(compiled.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    void pluginProvidesEveryControl()
    {
        const QStringList kinds = programKinds();
        QVERIFY(!kinds.isEmpty());
        QUiLoader loader;
        // Drops the default plugin folders, so that a copy of the plugin installed elsewhere
        // cannot supply the controls.
        loader.clearPluginPaths();
        loader.addPluginPath(QStringLiteral(VELTRANO_DESIGNER_PLUGIN_DIR));
        const QStringList available = loader.availableWidgets();
        for (const QString &kind : kinds) {
            // The class is the first word of a line "class header container".
            const QString className = kind.section(QLatin1Char(' '), 0, 0);
            QVERIFY2(available.contains(className), qPrintable(className));
        }
    }

    // The plugin offers every kind of the table, under the header and
    // container setting the table gives, and makes a widget of that class.
    void pluginProvidesEveryKind()
    {
        const QStringList kinds = programKinds();
        QVERIFY(!kinds.isEmpty());
        QPluginLoader plugin(
            QDir(QStringLiteral(VELTRANO_DESIGNER_PLUGIN_DIR)).filePath(QStringLiteral(VELTRANO_DESIGNER_PLUGIN_FILE)));
        // instance() loads the plugin and gives null on failure; the cast passes the null on and
        // the next check shows the loader's reason.
        auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(plugin.instance());
        QVERIFY2(collection, qPrintable(plugin.errorString()));
        QStringList offered;
        for (QDesignerCustomWidgetInterface *widget : collection->customWidgets()) {
            // Same pattern as the --kinds output, including the space left at the end when a kind
            // is no container.
            offered << QStringLiteral("%1 %2 %3")
                           .arg(widget->name(), widget->includeFile(),
                                widget->isContainer() ? QStringLiteral("container") : QString());
            // Made without a parent, so the pointer has to own the widget; it is also freed when
            // the comparison below fails and leaves the function.
            std::unique_ptr<QWidget> made(widget->createWidget(nullptr));
            QCOMPARE(QString::fromLatin1(made->metaObject()->className()), widget->name());
        }
        // Compares whole lists, so the plugin must also offer the kinds in the table's order.
        QCOMPARE(offered, kinds);
    }

    // Every control class a form description names is a kind of the table,
    // with the same header and container setting.
    void formsNameOnlyKindsOfTheTable_data() { formRows(); }
    void formsNameOnlyKindsOfTheTable()
    {
        QFETCH(QString, form);
        const QStringList kinds = programKinds();
        QVERIFY(!kinds.isEmpty());
        QFile file(QDir(QStringLiteral(VELTRANO_FORMS_DIR)).filePath(form + QStringLiteral(".ui")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString className, header;
        bool container = false;
        int named = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("customwidget")) {
                // Clears what the previous entry left, since an entry without a container element
                // must count as no container. It also discards the form's own class element, which
                // the branch below reads too.
                className.clear();
                header.clear();
                container = false;
            } else if (xml.isStartElement() && xml.name() == QLatin1String("class")) {
                className = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("header")) {
                header = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("container")) {
                container = xml.readElementText() == QLatin1String("1");
            } else if (xml.isEndElement() && xml.name() == QLatin1String("customwidget")) {
                // Only at the closing tag are all three parts known, in whatever order they came.
                const QString line = QStringLiteral("%1 %2 %3")
                                         .arg(className, header, container ? QStringLiteral("container") : QString());
                QVERIFY2(kinds.contains(line), qPrintable(line));
                ++named;
            }
        }
        // Malformed XML also ends the loop, so the error has to be looked for afterwards.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // A form in which no entry was found would otherwise pass unchecked.
        QVERIFY(named > 0);
    }

    void sameControls_data() { formRows(); }

    void sameControls()
    {
        QFETCH(QString, form);
        QProcess compiled;
        compiled.start(QStringLiteral(VELTRANO_COMPILED_FORMS), {form});
        QVERIFY(compiled.waitForFinished(30000));
        QCOMPARE(compiled.exitCode(), 0);
        const QStringList expected =
            QString::fromUtf8(compiled.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The root has a line of its own, so more than one line means that at least one control
        // was listed.
        QVERIFY(expected.size() > 1);

        QUiLoader loader;
        loader.clearPluginPaths();
        loader.addPluginPath(QStringLiteral(VELTRANO_DESIGNER_PLUGIN_DIR));
        QFile file(QDir(QStringLiteral(VELTRANO_FORMS_DIR)).filePath(form + QStringLiteral(".ui")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QWidget *loaded = loader.load(&file);
        QVERIFY2(loaded, qPrintable(loader.errorString()));
        const QStringList seen = controlList(loaded);
        // The loader was given no parent, so the form is deleted here; the list holds plain texts
        // and outlives it.
        delete loaded;

        // Looks both ways and gathers every mismatch, so one failure shows them all. A control
        // that merely moved appears twice, once for each side.
        QStringList differences;
        for (const QString &line : expected)
            if (!seen.contains(line))
                differences << QStringLiteral("program only: ") + line;
        for (const QString &line : seen)
            if (!expected.contains(line))
                differences << QStringLiteral("QUiLoader only: ") + line;
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }
};

// Creates the QApplication that the widgets need before it runs the tests.
QTEST_MAIN(TestDesignerForms)
#include "tst_designer_forms.moc"
