#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Language {

namespace {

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

void installQtTexts(QCoreApplication &app, const QString &language)
{
    if (qtCatalogue().isEmpty()
        && !qtCatalogue().load(QStringLiteral("qtbase_") + language,
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    app.installTranslator(&qtCatalogue());
}

QString g_current = QStringLiteral("fr");
bool g_loaded = false;

}  // namespace

QString chosen(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        switch (QLocale(name).language()) {
        case QLocale::English:
            return QStringLiteral("en");
        case QLocale::French:
            return QStringLiteral("fr");
        default:
            break;  // "C", "POSIX" and the languages we lack say nothing
        }
    }
    return QStringLiteral("fr");
}

QString chosen() { return chosen(QLocale::system().uiLanguages()); }

void load()
{
    if (g_loaded)
        return;
    g_loaded = true;
    const QString language = chosen();
    if (language == QLatin1String("fr"))
        return;  // the texts are written in French
    if (catalogue().load(QStringLiteral(":/veltrano/i18n/veltrano_") + language))
        g_current = language;
}

void install(QCoreApplication &app)
{
    load();
    if (!catalogue().isEmpty())
        app.installTranslator(&catalogue());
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
