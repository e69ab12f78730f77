#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// The texts the pages show for their values. The decimal separator is the
// user's regional one, read at start-up and again when the regional
// settings change; each text takes it at the moment it is made.
namespace ValueText {

QChar decimalSeparator();
void setDecimalSeparator(QChar separator);
// Reads the separator from the system's regional settings (a point where
// the system gives none, or lacks the data of the locale the user named).
void readRegionalSettings();
// The locale the user's environment names for numbers: LC_ALL, else
// LC_NUMERIC, else LANG ("C" when none is set), and whether the system has
// its data; on Windows, the region of the system's settings ("fr_FR"),
// always there.
QByteArray requestedNumericLocale();
bool requestedNumericLocaleInstalled();
// Whether the system has the data of |locale| ("fr_FR.UTF-8"), as the
// standard library finds it.
bool localeInstalled(const QByteArray &locale);

// "-15 V", "0 V": the decimal integer, no "+", no grouping.
QString integer(int value);
QString integerVolts(int value);
// Up to 15 significant digits, trailing zeros dropped, fixed notation:
// 0.7 gives "0,7 V" on a French system, 14 gives "14 V".
QString realVolts(double value, QChar separator = decimalSeparator());
// Two significant digits after a first rounding to 18, a tie rounded away
// from zero: 0.125 gives "0,13 mA", 0.0625 "0,063 mA", 4 "4 mA".
QString milliamperes(long double value, QChar separator = decimalSeparator());

// One decimal, always shown: "0,0". The boxes' first texts, before any
// value was computed for them.
QString oneDecimal(double value, QChar separator = decimalSeparator());

// A dial's scale label: two decimals, "-5,00", "2,50"; a label that rounds
// to zero shows no sign.
QString scaleLabel(double value, QChar separator = decimalSeparator());

// The digit-level work behind the texts, for callers that want the number
// without its unit.
QString general(double value, int significantDigits, QChar separator);
QString twoSignificant(long double value, QChar separator);

}  // namespace ValueText
