#include "ValueText.h"

#include <QLocale>

// On Windows the region is the one the user chose in the system's
// settings, whose data Windows always has; QLocale::system() reads it. The
// C runtime knows nothing of names such as "fr_FR.UTF-8", and the POSIX
// variables, when set at all, say nothing of the user's choice.
namespace ValueText {

QByteArray requestedNumericLocale() { return QLocale::system().name().toLatin1(); }

bool requestedNumericLocaleInstalled() { return true; }

bool localeInstalled(const QByteArray &locale)
{
    const QLocale region(QString::fromLatin1(locale.left(locale.indexOf('.'))));
    return region.language() != QLocale::C || locale == "C";
}

}  // namespace ValueText
