/*
 * Reads and writes numbers the way the program expects. Val takes the leading decimal number of a
 * text, written with a point, whatever the process locale is. ToInt64 truncates and gives a
 * sentinel for values no int64 holds. Format rounds half away from zero on the shortest decimal
 * text and writes a comma. The rest are small string helpers.
 */
#include "core/text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <stdexcept>
#include <string>

namespace fw {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// strtod follows LC_NUMERIC, which a Qt application sets from the
// environment; a German locale would then read "0.5" as 0.
double cStrtod(const std::string& s)
{
    static locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return strtod_l(s.c_str(), nullptr, c);
}

// Decimal rounding of |value| to `decimals` places, half away from zero, done
// on the shortest text that reads back as the value: 2.25 gives 2.3 and 0.15
// gives 0.2, as a user reading those numbers expects.
std::string roundedDigits(double magnitude, int decimals)
{
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed);
    std::string s(buf, res.ptr);
    std::string intPart = s, frac;
    if (auto dot = s.find('.'); dot != std::string::npos) {
        intPart = s.substr(0, dot);
        frac = s.substr(dot + 1);
    }
    // Pads so that the first dropped digit always exists: 7 to 1 decimal has frac "" padded to
    // "00", which gives "7,0".
    frac.resize(std::max<size_t>(frac.size(), decimals + 1), '0');
    bool roundUp = frac[decimals] >= '5';
    std::string digits = intPart + frac.substr(0, decimals);
    // Carries leftwards through nines: 9.96 to 1 decimal gives "99", then "100", then "10,0".
    if (roundUp) {
        int i = int(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) ++digits[i];
        else digits.insert(digits.begin(), '1');
    }
    if (decimals > 0) digits.insert(digits.end() - decimals, ',');
    return digits;
}

QString formatFixed(double value, int decimals)
{
    if (std::isnan(value)) return QStringLiteral("–");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");
    std::string digits = roundedDigits(std::fabs(value), decimals);
    // A result of only zeros drops the sign, so -0.04 to 1 decimal reads "0,0", not "-0,0".
    bool zero = digits.find_first_not_of("0,") == std::string::npos;
    if (value < 0 && !zero) digits.insert(digits.begin(), '-');
    return QString::fromStdString(digits);
}

}  // namespace

double Val(const QString& text)
{
    const int n = int(text.size());
    int i = 0;
    while (i < n && isBlank(text[i])) ++i;
    std::string num;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) num += char(text[i++].unicode());
    bool digits = false;
    while (i < n && isDigit(text[i])) { num += char(text[i++].unicode()); digits = true; }
    if (i < n && text[i] == u'.') {
        num += '.';
        ++i;
        while (i < n && isDigit(text[i])) { num += char(text[i++].unicode()); digits = true; }
    }
    // Blanks, a sign or a point alone give 0. A comma ends the number, so "47,5" reads 47.
    if (!digits) return 0.0;
    // The exponent counts only when at least one digit follows it: "12e" and "3e+x" read 12 and 3.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        int j = i + 1;
        std::string exp = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-')) exp += char(text[j++].unicode());
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j])) exp += char(text[j++].unicode());
            num += exp;
        }
    }
    return cStrtod(num);
}

std::int64_t ToInt64(double value)
{
    // 2^63 is exact as a double; test the range before casting, since the
    // cast itself is undefined outside it.
    constexpr double limit = 9223372036854775808.0;
    // Truncates toward zero. NaN, infinities and anything of magnitude 2^63 or more give
    // INT64_MIN, and so does -2^63 itself.
    if (std::isnan(value) || value >= limit || value <= -limit) return INT64_MIN;
    return static_cast<std::int64_t>(value);
}

QString Format(double value, const QString& pattern)
{
    // Only these four patterns are known. "####" and "##" both mean no decimals and no padding,
    // and any other pattern throws std::invalid_argument.
    if (pattern == QLatin1String("###.0")) return formatFixed(value, 1);
    if (pattern == QLatin1String(" ###.0")) return u' ' + formatFixed(value, 1);
    if (pattern == QLatin1String("####") || pattern == QLatin1String("##")) return formatFixed(value, 0);
    throw std::invalid_argument("Unbekanntes Zahlenformat: " + pattern.toStdString());
}

QString Str(std::int64_t value) { return QString::number(value); }

QString ReplaceAll(const QString& text, const QString& find, const QString& replacement)
{
    // An empty find returns the text unchanged.
    if (find.isEmpty()) return text;
    QString out = text;
    return out.replace(find, replacement);
}

QString LTrim(const QString& text)
{
    int i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    return text.mid(i);
}

// The first UTF-16 code unit, or 0 for an empty text.
int Asc(const QString& text) { return text.isEmpty() ? 0 : text[0].unicode(); }

}  // namespace fw
