#include "GraphWindow.h"
#include "Language.h"
#include "TBitBtn.h"
#include "TLabel.h"
#include "TPageControl.h"
#include "TParamLabel.h"
#include "TShape.h"
#include "TStaticText.h"
#include "TVrAngularMeter.h"
#include "TVrCounter.h"
#include "TVrShadowButton.h"
#include "TVrStrEdit.h"
#include "TVrTrackBar.h"
#include "TVrWebLabel.h"
#include "TestKit.h"
#include "UniteModifPolarisation.h"
#include "UnitePrincipal.h"
#include "ValueText.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTranslator>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// A made-up language whose every text is a third longer than the French
// and full of accents, markup and %1 left alone: what a translation into
// German or Finnish may ask of the pages' room.
class PseudoTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return pseudo(QString::fromUtf8(source));
    }

    static QString pseudo(const QString &text)
    {
        static const QString plain = QStringLiteral("aeiouycnAEIOUYCN");
        static const QString marked = QStringLiteral("áéîõüÿçñÅÉÎÕÜŸÇÑ");
        QString out, word;
        const auto endWord = [&] {
            for (QChar &c : word)
                if (const int at = plain.indexOf(c); at >= 0)
                    c = marked.at(at);
            out += word + word.left((word.size() + 2) / 3);
            word.clear();
        };
        bool inTag = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c.isLetter() && !inTag) {
                word += c;
                continue;
            }
            endWord();
            out += c;
            if (c == u'<')
                inTag = true;
            else if (c == u'>')
                inTag = false;
            else if (c == u'%' && i + 1 < text.size() && text.at(i + 1).isDigit())
                out += text.at(++i);
        }
        endWord();
        return out;
    }
};

void addText(QStringList &lines, const QString &key, const QString &text)
{
    if (text.isEmpty())
        return;
    QString shown = text;
    shown.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
    lines << key + u'=' + shown;
}

// Every text a person reads or hears on |form|, one line each,
// "<form>/<control>.<what>=<text>": captions, panel and box texts, tab and window
// titles, and what a screen reader names and describes.
QStringList textsOf(QWidget *form)
{
    QStringList lines;
    QList<QWidget *> widgets = form->findChildren<QWidget *>();
    widgets.prepend(form);
    for (QWidget *w : widgets) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))
            || qobject_cast<QTabBar *>(w->parentWidget()))
            continue;  // Qt's own widgets (the tab row's scroll buttons) speak Qt's language
        const QString name = form->objectName() + u'/' + w->objectName();
        if (w->isWindow())
            addText(lines, name + QStringLiteral(".windowTitle"), w->windowTitle());
        for (const char *property : {"Caption", "Text", "text", "accessibleCaption", "accessibleUnit"}) {
            const QVariant value = w->property(property);
            if (value.typeId() == QMetaType::QString)
                addText(lines, name + u'.' + QLatin1String(property), value.toString());
        }
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                addText(lines, name + QStringLiteral(".tab%1").arg(i), tabs->tabText(i));
        if (QAccessibleInterface *node = QAccessible::queryAccessibleInterface(w)) {
            addText(lines, name + QStringLiteral(".name"), node->text(QAccessible::Name));
            addText(lines, name + QStringLiteral(".description"), node->text(QAccessible::Description));
        }
    }
    return lines;
}

// The graph window of the complete converter page, opened as the student
// opens it: it belongs to the main window.
GraphWindow *openGraph(TFicheCAN &form)
{
    form.PageControl1->setActivePageIndex(form.PageControl1->indexOf(form.TabFin));
    form.toggleGraphe();
    QCoreApplication::processEvents();
    return form.graphe();
}

// The record is of words: its numbers are written the French way whatever
// the run's regional settings, which other suites check.
QStringList formsTexts()
{
    const QChar separator = ValueText::decimalSeparator();
    ValueText::setDecimalSeparator(u',');
    TFicheCAN form;
    ValueText::setDecimalSeparator(separator);
    openGraph(form);
    TDlgPolarisation dialog;
    return textsOf(&form) + textsOf(&dialog);
}

// |texts| against the record of every text in |language|; a difference
// writes what the program shows beside the test binary, to compare or to
// take as the new record when a text was changed on purpose.
void expectRecorded(const QStringList &texts, const QString &language)
{
    const QString path = QFINDTESTDATA(QStringLiteral("language/texts-%1.txt").arg(language));
    QFile file(path);
    // With no record, every text shown is a difference.
    const QStringList recorded = file.open(QIODevice::ReadOnly)
                                     ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                     : QStringList();
    if (texts == recorded)
        return;
    const QString shown = QCoreApplication::applicationDirPath() + QStringLiteral("/texts-%1.txt").arg(language);
    QFile out(shown);
    if (out.open(QIODevice::WriteOnly))
        out.write((texts.join(u'\n') + u'\n').toUtf8());
    QStringList differences;
    for (const QString &line : recorded)
        if (!texts.contains(line))
            differences << "recorded, not shown: " + line;
    for (const QString &line : texts)
        if (!recorded.contains(line))
            differences << "shown, not recorded: " + line;
    QFAIL(qPrintable(QStringLiteral("the %1 texts differ from %2 (shown: %3)\n%4")
                         .arg(language, path, shown, differences.mid(0, 40).join(u'\n'))));
}

QRect placeIn(QWidget *w, QWidget *form) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); }

// The controls whose room a longer text can take: texts, and the boxes,
// sliders and instruments beside them.
bool holdsRoom(QWidget *w)
{
    for (const char *kind : {"TLabel", "TStaticText", "TParamLabel", "TVrWebLabel", "TVrShadowButton", "TBitBtn",
                             "TVrStrEdit", "TVrTrackBar", "TVrCounter", "TVrAngularMeter"})
        if (w->inherits(kind))
            return true;
    return false;
}

// A button's text as drawn: "&x" underlines x, "&&" is an ampersand.
QString drawnText(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

// What of its text |w| could not show: empty when all of it is drawn.
QString cutText(QWidget *w)
{
    const auto tooSmall = [w](QSizeF need, QSizeF room) {
        return need.width() > room.width() + 0.01 || need.height() > room.height() + 0.01
                   ? QStringLiteral("%1x%2 needed in %3x%4")
                         .arg(std::ceil(need.width()))
                         .arg(std::ceil(need.height()))
                         .arg(room.width())
                         .arg(room.height())
                   : QString();
    };
    if (auto *label = qobject_cast<TLabel *>(w))
        return tooSmall(QSizeF(label->sizeHint().width(), 0), label->size());
    if (auto *text = qobject_cast<TStaticText *>(w)) {
        const QRectF room = text->borderStyle() == TStaticText::sbsNone ? QRectF(text->rect())
                                                                        : QRectF(text->rect()).adjusted(1, 1, -1, -1);
        const QFontMetricsF metrics(text->font());
        if (room.height() < 2 * metrics.lineSpacing())
            return tooSmall(QSizeF(metrics.horizontalAdvance(text->caption()), 0), room.size());
        const QRectF need = metrics.boundingRect(room, Qt::TextWordWrap, text->caption());
        return tooSmall(QSizeF(need.width(), need.height()), room.size());
    }
    if (auto *panel = qobject_cast<TParamLabel *>(w)) {
        const QRect room = panel->textRect();
        qreal widest = 0;
        for (const ParamMarkup::Line &line : panel->layout().lines)
            for (const ParamMarkup::Fragment &f : line.fragments)
                widest =
                    qMax(widest,
                         f.x + f.width - (f.text.endsWith(u' ') ? QFontMetricsF(f.font).horizontalAdvance(u' ') : 0));
        return tooSmall(QSizeF(widest, panel->layout().height()), room.size());
    }
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return tooSmall(QSizeF(button->fontMetrics().horizontalAdvance(drawnText(button->text())) + glyph, 0),
                        room.size());
    }
    if (qobject_cast<TVrShadowButton *>(w) || qobject_cast<TVrWebLabel *>(w))
        return tooSmall(QSizeF(w->sizeHint().width(), 0), w->size());
    return QString();
}

struct PageFaults
{
    QStringList faults;
    QSet<QString> overlaps;  // "A & B overlap", "A out of Box": as in French, or a fault
};

// What |page| (of |form|) shows cut, out of its parent's room, or lying on
// another control.
PageFaults faultsOf(QWidget *form, QWidget *page)
{
    PageFaults found;
    QList<QWidget *> controls;
    for (QWidget *w : page->findChildren<QWidget *>())
        if (holdsRoom(w) && w->isVisible())
            controls << w;
    for (QWidget *w : controls) {
        const QString name = w->objectName();
        if (const QString cut = cutText(w); !cut.isEmpty())
            found.faults << name + QStringLiteral(" cut: ") + cut;
        for (QWidget *inner = w; inner != page && inner->parentWidget(); inner = inner->parentWidget())
            if (!inner->parentWidget()->rect().contains(inner->geometry()))
                found.faults << name + QStringLiteral(" out of ") + inner->parentWidget()->objectName();
    }
    // A caption drawn inside a box (a dotted frame) at the form's size stays in it.
    for (QWidget *w : controls) {
        QRect given;
        if (auto *label = qobject_cast<TLabel *>(w))
            given = label->formGeometry();
        else if (auto *text = qobject_cast<TStaticText *>(w))
            given = text->formGeometry();
        else
            continue;
        const QRect place = placeIn(w, form);
        given.translate(place.topLeft() - w->pos());
        for (TShape *box : page->findChildren<TShape *>())
            if (placeIn(box, form).contains(given) && !placeIn(box, form).contains(place))
                found.overlaps << w->objectName() + QStringLiteral(" out of ") + box->objectName();
    }
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (placeIn(controls[i], form).intersects(placeIn(controls[j], form))) {
                QStringList pair = {controls[i]->objectName(), controls[j]->objectName()};
                pair.sort();
                found.overlaps << pair.join(QStringLiteral(" & ")) + QStringLiteral(" overlap");
            }
    return found;
}

// The graph window's buttons: each text whole, inside the window, none on
// another.
PageFaults graphFaults(QWidget *graph)
{
    PageFaults found;
    const QList<QPushButton *> buttons = graph->findChildren<QPushButton *>();
    if (buttons.isEmpty())
        found.faults << QStringLiteral("the graph window shows no button");
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QString name = buttons[i]->objectName();
        if (const QString cut = cutText(buttons[i]); !cut.isEmpty())
            found.faults << name + QStringLiteral(" cut: ") + cut;
        if (!graph->rect().contains(buttons[i]->geometry()))
            found.faults << name + QStringLiteral(" out of the window");
        for (qsizetype j = i + 1; j < buttons.size(); ++j)
            if (buttons[i]->geometry().intersects(buttons[j]->geometry()))
                found.faults << name + QStringLiteral(" & ") + buttons[j]->objectName() + QStringLiteral(" overlap");
    }
    return found;
}

// Every page, the dialog and the graph window, as their own windows show them; pictured as
// "<name>-<page>" for review.
QList<PageFaults> faultsOfAll(const QString &name)
{
    QList<PageFaults> all;
    TFicheCAN form;
    form.show();
    for (int i = 0; i < form.PageControl1->count(); ++i) {
        form.PageControl1->setActivePageIndex(i);
        QCoreApplication::processEvents();
        TestKit::saveScreenshot(&form, QStringLiteral("%1-%2").arg(name).arg(i));
        all << faultsOf(&form, form.PageControl1->widget(i));
        // The page tabs: each title whole, all of them within the row.
        QTabBar *bar = form.PageControl1->tabBar();
        const QFontMetrics metrics(bar->font());
        const QRect tab = bar->tabRect(i);
        if (metrics.horizontalAdvance(bar->tabText(i)) > tab.width() || tab.right() >= form.width())
            all.last().faults << QStringLiteral("tab %1 cut: %2").arg(i).arg(bar->tabText(i));
    }
    TDlgPolarisation dialog;
    dialog.show();
    QCoreApplication::processEvents();
    TestKit::saveScreenshot(&dialog, name + QStringLiteral("-dialog"));
    all << faultsOf(&dialog, &dialog);
    GraphWindow *graph = openGraph(form);
    TestKit::saveScreenshot(graph, name + QStringLiteral("-graph"));
    all << graphFaults(graph);
    return all;
}

}  // namespace

// The program speaks English or French: English where the first of the
// user's interface languages it has is English, French otherwise; the
// decimal separator keeps following the numeric locale whatever the
// language. Every text has its English, and neither language cuts a text or
// lays one on another control; nor does a made-up language a third longer.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void chosenLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        // clang-format off
        QTest::newRow("English") << QStringList{"en-US", "en"} << "en";
        QTest::newRow("French") << QStringList{"fr-FR", "fr"} << "fr";
        QTest::newRow("C") << QStringList{"C"} << "fr";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "fr";
        QTest::newRow("none") << QStringList{} << "fr";
        QTest::newRow("German alone") << QStringList{"de-DE", "de"} << "fr";
        QTest::newRow("German, then English") << QStringList{"de-DE", "de", "en-GB"} << "en";
        QTest::newRow("French, then English") << QStringList{"fr-CA", "en-US"} << "fr";
        QTest::newRow("English, then French") << QStringList{"en-GB", "fr-FR"} << "en";
        QTest::newRow("C, then English") << QStringList{"C", "en"} << "en";
        QTest::newRow("Canadian French") << QStringList{"fr-CA"} << "fr";
        QTest::newRow("Australian English") << QStringList{"en-AU"} << "en";
        // clang-format on
    }

    void chosenLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QCOMPARE(Language::chosen(uiLanguages), language);
    }

    // The program started under the environments users have: the language
    // from LANGUAGE, else LC_ALL, LC_MESSAGES or LANG; the separator from
    // LC_ALL, else LC_NUMERIC or LANG. The child runs this same binary in
    // helper mode and prints what it speaks and what it writes.
    void startsInTheUsersLanguage_data()
    {
#ifdef Q_OS_WIN
        QSKIP("on Windows the language and the separator follow the system's settings, which no variable of a "
              "child's environment changes: speaksTheRunsLanguage checks this run's");
#endif
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("tab");        // the bridge page's tab title
        QTest::addColumn<QString>("separator");  // in the bridge page's V1 after 7 V, 3 kΩ
        // clang-format off
        QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << "Resistor ladder" << ".";
        QTest::newRow("LANGUAGE English") << QStringList{"LANGUAGE=en"} << "Resistor ladder" << ".";
        QTest::newRow("English, French numbers") << QStringList{"LANG=en_US.UTF-8", "LC_NUMERIC=fr_FR.UTF-8"} << "Resistor ladder" << ",";
        QTest::newRow("French, English numbers") << QStringList{"LANG=fr_FR.UTF-8", "LC_NUMERIC=en_US.UTF-8"} << "Pont de résistance" << ".";
        QTest::newRow("LC_ALL French") << QStringList{"LC_ALL=fr_FR.UTF-8"} << "Pont de résistance" << ",";
        QTest::newRow("LC_ALL C") << QStringList{"LC_ALL=C"} << "Pont de résistance" << ".";
        QTest::newRow("LC_ALL POSIX") << QStringList{"LC_ALL=POSIX"} << "Pont de résistance" << ".";
        QTest::newRow("nothing set") << QStringList{} << "Pont de résistance" << ".";
        QTest::newRow("German, a language the program lacks") << QStringList{"LANG=de_DE.UTF-8"} << "Pont de résistance" << ",";
        QTest::newRow("German, then English") << QStringList{"LANGUAGE=de:en", "LANG=de_DE.UTF-8"} << "Resistor ladder" << ",";
        QTest::newRow("French, then English") << QStringList{"LANGUAGE=fr:en", "LANG=en_US.UTF-8"} << "Pont de résistance" << ".";
        QTest::newRow("messages English, rest French") << QStringList{"LANG=fr_FR.UTF-8", "LC_MESSAGES=en_US.UTF-8"} << "Resistor ladder" << ",";
        QTest::newRow("LC_ALL English, LANG French") << QStringList{"LANG=fr_FR.UTF-8", "LC_ALL=en_US.UTF-8"} << "Resistor ladder" << ".";
        // clang-format on
    }

    void startsInTheUsersLanguage()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, tab);
        QFETCH(QString, separator);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "VELTRANO_SCREENSHOTS"})
            env.remove(QString::fromLatin1(name));
        for (const QString &setting : environment) {
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
            const QByteArray locale = setting.section(u'=', 1).toLatin1();
            if (!setting.startsWith(QLatin1String("LANGUAGE=")))
                QVERIFY2(ValueText::localeInstalled(locale),
                         qPrintable(locale + " is not installed: run scripts/install-deps"));
        }
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VELTRANO_SHOW_LANGUAGE"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("showLanguage")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        const QString expected =
            QStringLiteral("tab=[") + tab + QStringLiteral("] V1=[0") + separator + QStringLiteral("7 V]");
        QVERIFY2(out.contains(expected), qPrintable(QStringLiteral("expected %1 in:\n%2").arg(expected, out)));
    }

    // Helper mode of the test above.
    void showLanguage()
    {
        if (qEnvironmentVariableIsEmpty("VELTRANO_SHOW_LANGUAGE"))
            QSKIP("runs only as the child of startsInTheUsersLanguage");
        TFicheCAN form;
        form.BarValeurRef->setPosition(7);
        form.BarResistance->setPosition(3);
        std::printf("tab=[%s] V1=[%s]\n", qPrintable(form.PageControl1->tabText(1)), qPrintable(form.V1->text()));
        std::fflush(stdout);
    }

    // This run's environment (set by the test's ctest entry) gives this
    // language, and every text on the pages and the dialog is as recorded
    // for it.
    void speaksTheRunsLanguage()
    {
        const QString expected = qEnvironmentVariable("VELTRANO_EXPECTED_LANGUAGE");
        QVERIFY2(!expected.isEmpty(),
                 "VELTRANO_EXPECTED_LANGUAGE names the language this run must speak: run it through ctest");
        QCOMPARE(Language::current(), expected);
        expectRecorded(formsTexts(), expected);
    }

    // Qt's own texts a student meets (a box's context menu, the save
    // dialog's buttons, the key names the graph's help shows) speak the
    // run's language too.
    void qtsOwnTextsSpeakTheRunsLanguage()
    {
        const bool french = qEnvironmentVariable("VELTRANO_EXPECTED_LANGUAGE") == QLatin1String("fr");
        TFicheCAN form;
        std::unique_ptr<QMenu> menu(form.VU->createStandardContextMenu());
        QStringList entries;
        for (const QAction *action : menu->actions())
            entries << action->text().remove(u'&').section(u'\t', 0, 0);
        const QString selectAll = french ? QStringLiteral("Tout sélectionner") : QStringLiteral("Select All");
        QVERIFY2(entries.contains(french ? QStringLiteral("Copier") : QStringLiteral("Copy")),
                 qPrintable(entries.join(u'|')));
        QVERIFY2(entries.contains(selectAll), qPrintable(entries.join(u'|')));
        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'),
                 french ? QStringLiteral("Annuler") : QStringLiteral("Cancel"));
        QCOMPARE(QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText),
                 french ? QStringLiteral("Suppr") : QStringLiteral("Del"));
    }

    // The English catalogue over the French forms: every text that holds a
    // word changes (values, units and symbols are no words), and the
    // English texts are as recorded.
    void everyTextTranslated()
    {
        // Qt's own texts (key names) in each language too, from its catalogues.
        const QString qtTexts = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QTranslator qtFrench;
        QTranslator qtEnglish;
        QVERIFY(qtFrench.load(QStringLiteral("qtbase_fr"), qtTexts));
        QVERIFY(qtEnglish.load(QStringLiteral("qtbase_en"), qtTexts));
        Language::remove(*qApp);
        QCoreApplication::installTranslator(&qtFrench);
        const QStringList french = formsTexts();
        QCoreApplication::removeTranslator(&qtFrench);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/veltrano/i18n/veltrano_en.qm")));
        QCoreApplication::installTranslator(&catalogue);
        QCoreApplication::installTranslator(&qtEnglish);
        const QStringList english = formsTexts();
        QCoreApplication::removeTranslator(&qtEnglish);
        QCoreApplication::removeTranslator(&catalogue);
        Language::install(*qApp);

        QCOMPARE(english.size(), french.size());
        static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
        QStringList untranslated;
        for (qsizetype i = 0; i < french.size(); ++i) {
            QCOMPARE(english[i].section(u'=', 0, 0), french[i].section(u'=', 0, 0));
            const QString text = french[i].section(u'=', 1);
            // Names, and keys as Qt names them in every language ("Ctrl+C", "Esc").
            const bool name =
                text == QLatin1String("Veltrano") || text.startsWith(QLatin1String("mailto:"))
                || QKeySequence::fromString(text, QKeySequence::NativeText).toString(QKeySequence::NativeText) == text;
            // Symbols said in words the two languages share ("V plus", "15 volts").
            static const QRegularExpression spokenSymbol(QStringLiteral("\\b(plus|volts|kilo-ohms)\\b"));
            const bool words = QString(text).remove(spokenSymbol).contains(word);
            if (english[i] == french[i] && words && !name)
                untranslated << french[i];
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable("still French:\n" + untranslated.join(u'\n')));
        expectRecorded(french, QStringLiteral("fr"));
        expectRecorded(english, QStringLiteral("en"));
    }

    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("French") << "fr";
        QTest::newRow("English") << "en";
        QTest::newRow("pseudo, a third longer") << "pseudo";
    }

    // Every page and the dialog in |language|: no text cut, none out of its
    // parent's room, and no control lying on another that does not already
    // in French (captions sit on wires and in frames by design).
    void textsFit()
    {
        QFETCH(QString, language);
        Language::remove(*qApp);
        const QList<PageFaults> french = faultsOfAll(QStringLiteral("language-fr"));
        std::unique_ptr<QTranslator> catalogue;
        if (language == QLatin1String("en")) {
            catalogue = std::make_unique<QTranslator>();
            QVERIFY(catalogue->load(QStringLiteral(":/veltrano/i18n/veltrano_en.qm")));
        } else if (language == QLatin1String("pseudo")) {
            catalogue = std::make_unique<PseudoTranslator>();
        }
        if (catalogue)
            QCoreApplication::installTranslator(catalogue.get());
        const QList<PageFaults> seen = faultsOfAll(QStringLiteral("language-") + language);
        if (catalogue)
            QCoreApplication::removeTranslator(catalogue.get());
        Language::install(*qApp);

        QStringList faults;
        for (qsizetype page = 0; page < seen.size(); ++page) {
            for (const QString &fault : seen[page].faults)
                faults << QStringLiteral("page %1: %2").arg(page).arg(fault);
            for (const QString &pair : seen[page].overlaps)
                if (!french[page].overlaps.contains(pair))
                    faults << QStringLiteral("page %1: %2").arg(page).arg(pair);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

VELTRANO_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
