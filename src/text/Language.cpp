#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Language {

namespace {

// The catalogues built into the program (qt_add_translations), one per
// language other than French: veltrano_en.qm, ... A language is added by its
// catalogue alone: the walk below finds whatever is built in.
const QString kCatalogues = QStringLiteral(":/veltrano/i18n");
const QString kCatalogueName = QStringLiteral("veltrano");

QTranslator &catalogue()
{
    static QTranslator translator;
    return translator;
}

// Qt's own texts (the save dialog's buttons, a box's context menu, key
// names) in the program's language, from the catalogues the system's Qt
// ships; without them they stay English.
QTranslator &qtCatalogue()
{
    static QTranslator translator;
    return translator;
}

QString g_current = QStringLiteral("fr");
bool g_loaded = false;

// The user's languages walked in their order against the catalogues built
// in, Qt's translator trying each name and its shorter forms (en_GB, en).
// French, the language the texts are written in, has no catalogue: met
// first, it wins as a catalogue would. "C", "POSIX" and the languages the
// program lacks say nothing. Returns the language found, "fr" when none.
QString loadFirst(const QStringList &uiLanguages, QTranslator &translator)
{
    for (const QString &name : uiLanguages) {
        const QLocale locale(name);
        if (locale.language() == QLocale::French)
            return QStringLiteral("fr");
        if (locale.language() == QLocale::C)
            continue;
        if (translator.load(QLocale(name), kCatalogueName, QStringLiteral("_"), kCatalogues))
            return QLocale(translator.language()).name().section(QLatin1Char('_'), 0, 0);
    }
    return QStringLiteral("fr");
}

// One catalogue put into |app|: the program's, or Qt's own beside it.
void installCatalogue(QCoreApplication &app, QTranslator &translator)
{
    if (!translator.isEmpty())
        app.installTranslator(&translator);
}

void installQtTexts(QCoreApplication &app, const QString &language)
{
    if (qtCatalogue().isEmpty())
        (void)qtCatalogue().load(QStringLiteral("qtbase_") + language,
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installCatalogue(app, qtCatalogue());
}

}  // namespace

QString chosen(const QStringList &uiLanguages)
{
    QTranslator scratch;
    return loadFirst(uiLanguages, scratch);
}

QString chosen() { return chosen(QLocale::system().uiLanguages()); }

void load()
{
    if (g_loaded)
        return;
    g_loaded = true;
    g_current = loadFirst(QLocale::system().uiLanguages(), catalogue());
}

void install(QCoreApplication &app)
{
    load();
    installCatalogue(app, catalogue());
    installQtTexts(app, g_current);
}

void remove(QCoreApplication &app)
{
    app.removeTranslator(&catalogue());
    app.removeTranslator(&qtCatalogue());
}

QString current() { return g_current; }

QString text(const char *context, const char *source)
{
    const QString translated = catalogue().translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

}  // namespace Language
