#include "TApplication.h"
#include "TestKit.h"
#include "UnitePrincipal.h"
#include "ValueText.h"

#include <QLocale>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

// The texts of the values and their decimal separator: the user's regional
// one, taken when a text is made, so a change of regional settings reaches
// new texts only.
class TestValueText : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
    }

    void integerVolts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("negative") << -15 << QStringLiteral("-15 V");
        QTest::newRow("zero") << 0 << QStringLiteral("0 V");
        QTest::newRow("no grouping") << 12000 << QStringLiteral("12000 V");
        QTest::newRow("no plus") << 15 << QStringLiteral("15 V");
    }

    void integerVolts()
    {
        QFETCH(int, value);
        QFETCH(QString, expected);
        ValueText::setDecimalSeparator(u',');
        QCOMPARE(ValueText::integerVolts(value), expected);
    }

    void realVolts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("expected");
        struct Case
        {
            const char *name;
            double value;
            const char *text;
        };
        // Values as the pages compute them: whole tenths divided by 10.
        const Case cases[] = {
            {"0.7", 7 / 10.0, "0.7 V"},
            {"whole number", 140 / 10.0, "14 V"},
            {"zero", 0 / 10.0, "0 V"},
            {"threshold 2.1", (7 * 3) / 10.0, "2.1 V"},
            {"threshold 10.5", (15 * 7) / 10.0, "10.5 V"},
            {"sum not exact in binary", 0.1 + 0.2, "0.3 V"},
            {"15 significant digits", 2.0 / 3.0, "0.666666666666667 V"},
            {"large, still fixed", 123456789012.25, "123456789012.25 V"},
            {"small, still fixed", 0.0001, "0.0001 V"},
            {"negative", -4.5, "-4.5 V"},
        };
        for (const Case &c : cases) {
            QTest::newRow(qPrintable(QStringLiteral("%1, point").arg(QLatin1String(c.name))))
                << c.value << QChar(u'.') << QString::fromLatin1(c.text);
            QTest::newRow(qPrintable(QStringLiteral("%1, comma").arg(QLatin1String(c.name))))
                << c.value << QChar(u',') << QString::fromLatin1(c.text).replace(u'.', u',');
        }
    }

    void realVolts()
    {
        QFETCH(double, value);
        QFETCH(QChar, separator);
        QFETCH(QString, expected);
        ValueText::setDecimalSeparator(separator);
        QCOMPARE(ValueText::realVolts(value), expected);
    }

    void milliamperes_data()
    {
        QTest::addColumn<QByteArray>("value");  // read as a long double
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("expected");
        struct Case
        {
            const char *value;
            const char *text;
        };
        const Case cases[] = {
            {"0.125", "0.13 mA"},    // a tie goes away from zero
            {"0.0625", "0.063 mA"},  // printf's "%.2g" gives 0.062 here
            {"-0.125", "-0.13 mA"},
            {"0.2", "0.2 mA"},
            {"4", "4 mA"},
            {"0", "0 mA"},
            {"0.124999", "0.12 mA"},
            {"0.995", "1 mA"},  // the carry reaches a new digit
            {"9.96", "10 mA"},
            {"0.00625", "0.0063 mA"},
            {"1.5", "1.5 mA"},
            // Noise below the 18th digit is rounded off before the tie is seen.
            {"0.1249999999999999997", "0.13 mA"},
            {"0.12499999999999999", "0.12 mA"},
        };
        for (const Case &c : cases) {
            QTest::newRow(qPrintable(QStringLiteral("%1, point").arg(QLatin1String(c.value))))
                << QByteArray(c.value) << QChar(u'.') << QString::fromLatin1(c.text);
            QTest::newRow(qPrintable(QStringLiteral("%1, comma").arg(QLatin1String(c.value))))
                << QByteArray(c.value) << QChar(u',') << QString::fromLatin1(c.text).replace(u'.', u',');
        }
    }

    void milliamperes()
    {
        QFETCH(QByteArray, value);
        QFETCH(QChar, separator);
        QFETCH(QString, expected);
        ValueText::setDecimalSeparator(separator);
        QCOMPARE(ValueText::milliamperes(std::strtold(value.constData(), nullptr)), expected);
    }

    // The separator follows the regional settings the application is told
    // about; what the converter page already shows stays as it is.
    void localeChangeReachesNewTextsOnly()
    {
        QLocale::setDefault(QLocale::c());
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(ValueText::decimalSeparator(), QChar(u'.'));

        TFicheCAN form;
        form.show();
        form.PageControl1->setActivePageIndex(4);
        TestKit::dragSlider(form.VrTrackU, 45);
        QCOMPARE(form.VU->text(), QStringLiteral("4.5 V"));

        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(ValueText::decimalSeparator(), QChar(u','));
        QCOMPARE(form.VU->text(), QStringLiteral("4.5 V"));
        QCOMPARE(form.Va->text(), QStringLiteral("7 V"));

        TestKit::dragSlider(form.VrTrackU, 46);
        QCOMPARE(form.VU->text(), QStringLiteral("4,6 V"));
        TestKit::dragSlider(form.TrackVRef, 5);
        QCOMPARE(form.Va->text(), QStringLiteral("3,5 V"));

        QLocale::setDefault(QLocale(QLocale::German, QLocale::Switzerland));
        QCoreApplication::sendEvent(qApp, &change);
        TestKit::dragSlider(form.VrTrackU, 45);
        QCOMPARE(form.VU->text(), QStringLiteral("4.5 V"));
    }

    // The program started under a French and under a plain environment: Qt
    // takes the locale from LC_ALL, and the page's U box follows it from
    // start-up on. The child runs this same binary in helper mode.
    void startsWithTheUsersSeparator_data()
    {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("expected");
        QTest::newRow("French") << QStringLiteral("fr_FR.UTF-8") << QStringLiteral("4,5 V");
        QTest::newRow("C") << QStringLiteral("C") << QStringLiteral("4.5 V");
    }

    void startsWithTheUsersSeparator()
    {
        QFETCH(QString, lcAll);
        QFETCH(QString, expected);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANG", "LANGUAGE", "LC_NUMERIC", "VELTRANO_SCREENSHOTS"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LC_ALL"), lcAll);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VELTRANO_SHOW_U"), QStringLiteral("45"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("showInputText")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        const qsizetype at = out.indexOf(QStringLiteral("VU=["));
        QVERIFY2(at >= 0, qPrintable(out));
        const qsizetype end = out.indexOf(u']', at);
        QCOMPARE(out.mid(at + 4, end - at - 4), expected);
    }

    // Helper mode of the test above: moves U on the converter page with the
    // mouse and prints what the U box shows.
    void showInputText()
    {
        const QByteArray position = qgetenv("VELTRANO_SHOW_U");
        if (position.isEmpty())
            QSKIP("runs only as the child of startsWithTheUsersSeparator");
        TFicheCAN form;
        form.show();
        form.PageControl1->setActivePageIndex(4);
        TestKit::dragSlider(form.VrTrackU, position.toInt());
        QCOMPARE(form.VrTrackU->position(), position.toInt());
        std::printf("VU=[%s]\n", form.VU->text().toUtf8().constData());
        std::fflush(stdout);
    }
};

VELTRANO_TEST_MAIN(TestValueText)
#include "tst_valuetext.moc"
