#include "ValueText.h"

#include <clocale>
#include <string>

// Where the C library holds the regional settings (Linux, the BSDs): the
// environment names a locale, and its data may or may not be installed.
namespace ValueText {

QByteArray requestedNumericLocale()
{
    for (const char *name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return value;
    }
    return QByteArrayLiteral("C");
}

bool requestedNumericLocaleInstalled() { return localeInstalled(requestedNumericLocale()); }

bool localeInstalled(const QByteArray &locale)
{
    // The C library takes a name as its numeric locale only if it has data
    // for it. Usually the name asked for is the one already in force (the
    // application object takes the user's locale at its creation); any
    // other is tried and the one in force put back at once. A named
    // std::locale would answer too, but builds every facet of the locale,
    // a quarter of a megabyte of the C++ library's code, for a yes or no.
    const char *current = std::setlocale(LC_NUMERIC, nullptr);
    if (current && locale == current)
        return true;
    const std::string inForce = current ? current : "C";
    const bool installed = std::setlocale(LC_NUMERIC, locale.constData()) != nullptr;
    std::setlocale(LC_NUMERIC, inForce.c_str());
    return installed;
}

}  // namespace ValueText
