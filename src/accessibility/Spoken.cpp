#include "Spoken.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

namespace Spoken {

namespace {

struct Reading
{
    const char *pattern;  // the symbol as a page shows it, a whole word
    const char *words;    // what is said, French, translated by the catalogue
};

// Longest symbols first: "3R/2" before "R/2".
constexpr Reading Readings[] = {
    //: A resistor's symbol read aloud: three R over two
    {R"((?<![\w/])3R/2(?![\w/]))", QT_TRANSLATE_NOOP("Spoken", "3 R sur 2")},
    //: A resistor's symbol read aloud: R over two
    {R"((?<![\w/])R/2(?![\w/]))", QT_TRANSLATE_NOOP("Spoken", "R sur 2")},
    //: The comparator's inputs and bias voltages read aloud
    {R"((?<!\w)E\+(?!\w))", QT_TRANSLATE_NOOP("Spoken", "E plus")},
    {R"((?<!\w)E-(?![\w-]))", QT_TRANSLATE_NOOP("Spoken", "E moins")},
    {R"((?<!\w)V\+(?!\w))", QT_TRANSLATE_NOOP("Spoken", "V plus")},
    //: The comparator's inputs as the English pages name them (In+, In-)
    {R"((?<!\w)In\+(?!\w))", QT_TRANSLATE_NOOP("Spoken", "In plus")},
    {R"((?<!\w)In-(?![\w-]))", QT_TRANSLATE_NOOP("Spoken", "In moins")},
    {R"((?<!\w)V-(?![\w-]))", QT_TRANSLATE_NOOP("Spoken", "V moins")},
    //: The graph's name read aloud: N as a function of U
    {R"((?<!\w)N\(U\))", QT_TRANSLATE_NOOP("Spoken", "N de U")},
    //: A unit read aloud
    {R"((?<!\w)kΩ(?!\w))", QT_TRANSLATE_NOOP("Spoken", "kilo-ohms")},
    //: A unit read aloud, after a number
    {R"((?<=\d) mA(?!\w))", QT_TRANSLATE_NOOP("Spoken", " milliampères")},
    //: A unit read aloud, after a number
    {R"((?<=\d) V(?!\w))", QT_TRANSLATE_NOOP("Spoken", " volts")},
};

}  // namespace

QString words(const QString &shown)
{
    static const QList<QRegularExpression> symbols = [] {
        QList<QRegularExpression> list;
        for (const Reading &reading : Readings)
            list.append(QRegularExpression(QString::fromUtf8(reading.pattern)));
        return list;
    }();
    QString said = shown;
    for (qsizetype i = 0; i < symbols.size(); ++i)
        said.replace(symbols.at(i), QCoreApplication::translate("Spoken", Readings[i].words));
    return said;
}

}  // namespace Spoken
