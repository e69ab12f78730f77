#include "ValueText.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace ValueText {

namespace {
QChar g_separator = QLatin1Char('.');

// Writes |digits| x 10^(exponent - digits.size() + 1) in fixed notation,
// dropping trailing zeros of the fraction.
QString fixedFromDigits(bool negative, std::string digits, int exponent, QChar separator)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (digits == "0")
        return QStringLiteral("0");
    std::string whole, fraction;
    const int count = int(digits.size());
    if (exponent < 0) {
        whole = "0";
        fraction = std::string(size_t(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= count) {
        whole = digits + std::string(size_t(exponent + 1 - count), '0');
    } else {
        whole = digits.substr(0, size_t(exponent + 1));
        fraction = digits.substr(size_t(exponent + 1));
    }
    QString text = negative ? QStringLiteral("-") : QString();
    text += QString::fromStdString(whole);
    if (!fraction.empty())
        text += separator + QString::fromStdString(fraction);
    return text;
}

// Splits a value into its first |significant| decimal digits and its
// decimal exponent, rounded as printf rounds it but never through the C
// library's regional settings: a French LC_NUMERIC must not slip a comma
// into the digits.
void decimalDigits(long double magnitude, int significant, std::string &digits, int &exponent)
{
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, significant - 1);
    Q_ASSERT(error == std::errc());
    const std::string_view text(buffer, size_t(end - buffer));
    const size_t e = text.find('e');
    digits.clear();
    for (const char c : text.substr(0, e))
        if (c >= '0' && c <= '9')
            digits += c;
    exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
}

}  // namespace

QChar decimalSeparator() { return g_separator; }

void setDecimalSeparator(QChar separator) { g_separator = separator; }

void readRegionalSettings()
{
    // Without the locale's data every other program of the desktop writes
    // numbers the "C" way, and so do we.
    if (!requestedNumericLocaleInstalled()) {
        g_separator = QLatin1Char('.');
        return;
    }
    // QLocale() is the system's numeric locale unless the program chose another.
    const QString separator = QLocale().decimalPoint();
    g_separator = separator.size() == 1 ? separator.at(0) : QLatin1Char('.');
}

QString integer(int value) { return QString::number(value); }

QString integerVolts(int value) { return integer(value) + QStringLiteral(" V"); }

QString general(double value, int significantDigits, QChar separator)
{
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    std::string digits;
    int exponent = 0;
    decimalDigits(std::fabs(value), significantDigits, digits, exponent);
    return fixedFromDigits(value < 0, digits, exponent, separator);
}

QString realVolts(double value, QChar separator) { return general(value, 15, separator) + QStringLiteral(" V"); }

QString twoSignificant(long double value, QChar separator)
{
    if (value == 0.0L || !std::isfinite(value))
        return QStringLiteral("0");
    std::string digits;
    int exponent = 0;
    decimalDigits(std::fabs(value), 18, digits, exponent);
    // Keep two digits; the third decides, a 5 going away from zero.
    std::string kept = digits.substr(0, 2);
    if (digits[2] >= '5') {
        int carry = 1;
        for (int i = 1; i >= 0 && carry; --i) {
            const int d = kept[size_t(i)] - '0' + carry;
            kept[size_t(i)] = char('0' + d % 10);
            carry = d / 10;
        }
        if (carry) {
            kept = "1" + kept.substr(0, 1);
            ++exponent;
        }
    }
    return fixedFromDigits(value < 0, kept, exponent, separator);
}

QString milliamperes(long double value, QChar separator)
{
    return twoSignificant(value, separator) + QStringLiteral(" mA");
}

static QString fixedDecimals(double value, int decimals, QChar separator)
{
    char buffer[400];  // room for any double in fixed notation
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
    QString text = QString::fromLatin1(buffer, end - buffer);
    text.replace(QLatin1Char('.'), separator);
    return text;
}

QString oneDecimal(double value, QChar separator)
{
    return fixedDecimals(std::isfinite(value) ? value : 0.0, 1, separator);
}

QString scaleLabel(double value, QChar separator)
{
    const double shown = std::fabs(value) < 0.005 || !std::isfinite(value) ? 0.0 : value;
    return fixedDecimals(shown, 2, separator);
}

}  // namespace ValueText
