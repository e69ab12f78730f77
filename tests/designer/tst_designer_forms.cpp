#include "ControlList.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QUiLoader>

// Every form description, loaded through QUiLoader with the Designer plugin
// (as Qt Designer loads it), holds the same controls, of the same classes,
// under the same names and parents, in the same places as the form the
// program builds from it.
class TestDesignerForms : public QObject
{
    Q_OBJECT

private slots:
    void pluginProvidesEveryControl()
    {
        QUiLoader loader;
        loader.clearPluginPaths();
        loader.addPluginPath(QStringLiteral(VELTRANO_DESIGNER_PLUGIN_DIR));
        const QStringList available = loader.availableWidgets();
        for (const char *kind : {"TPanel", "TPageControl", "TLabel", "TStaticText", "TShape", "TBevel", "TBitBtn",
                                 "TParamLabel", "TVrTrackBar", "TVrStrEdit", "TVrNumEdit", "TVrCounter",
                                 "TVrAngularMeter", "TVrShadowButton", "TVrWebLabel"})
            QVERIFY2(available.contains(QLatin1String(kind)), kind);
    }

    void sameControls_data()
    {
        QTest::addColumn<QString>("form");
        for (const char *form :
             {"UnitePrincipal", "UnitePrincipal_Presentation", "UnitePrincipal_Resistance",
              "UnitePrincipal_Comparateur", "UnitePrincipal_Decodeur", "UnitePrincipal_Fin", "UniteModifPolarisation"})
            QTest::newRow(form) << QString::fromLatin1(form);
    }

    void sameControls()
    {
        QFETCH(QString, form);
        QProcess compiled;
        compiled.start(QStringLiteral(VELTRANO_COMPILED_FORMS), {form});
        QVERIFY(compiled.waitForFinished(30000));
        QCOMPARE(compiled.exitCode(), 0);
        const QStringList expected =
            QString::fromUtf8(compiled.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(expected.size() > 1);

        QUiLoader loader;
        loader.clearPluginPaths();
        loader.addPluginPath(QStringLiteral(VELTRANO_DESIGNER_PLUGIN_DIR));
        QFile file(QDir(QStringLiteral(VELTRANO_FORMS_DIR)).filePath(form + QStringLiteral(".ui")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QWidget *loaded = loader.load(&file);
        QVERIFY2(loaded, qPrintable(loader.errorString()));
        const QStringList seen = controlList(loaded);
        delete loaded;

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

QTEST_MAIN(TestDesignerForms)
#include "tst_designer_forms.moc"
