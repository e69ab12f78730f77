#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The language the pages speak. The program is written in French and carries
// catalogues for the other languages it has (English). The user's interface
// languages are read in their order of preference (LANGUAGE, else LC_ALL,
// LC_MESSAGES or LANG, as Qt reads them); the first one the program has wins,
// and where none is (C, POSIX, German...) the program stays French. Numbers
// are another matter: their decimal separator follows the numeric locale
// whatever the language (see ValueText).
namespace Language {

// The language ("en", "fr") of the first of a list of interface languages,
// most wanted first ("de-DE", "en-GB", "C"), that the program speaks: French
// or a language whose catalogue is built in; French when none is.
QString chosen(const QStringList &uiLanguages);
// The language of the user's own interface languages.
QString chosen();

// Loads the catalogue of the user's language, if it needs one. Safe to call
// before the application object exists (the no-display message is written
// before the display is opened) and more than once.
void load();
// Puts the loaded catalogue into |app|, so that every form reads it (the
// place for any further catalogue of the same language, Qt's own included).
void install(QCoreApplication &app);
// Takes the catalogue out of |app| again: the forms created afterwards are
// French (tests that set two languages side by side).
void remove(QCoreApplication &app);
// The loaded language, "fr" before load().
QString current();
// |source| in the loaded language, for texts written before the
// application object exists.
QString text(const char *context, const char *source);

}  // namespace Language
