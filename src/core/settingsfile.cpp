#include "core/settingsfile.h"

#include "core/text.h"

#include <charconv>
#include <cmath>

namespace calc {

namespace {

// The shortest plain decimal text that reads back as the value: 47.5, 100,
// 0.25. Very large and very small values use an exponent (1e+20), which Val
// reads as well; infinity is written as a number Val reads back as infinity.
QString strDouble(double value)
{
    if (value == 0 || std::isnan(value)) return QStringLiteral("0");  // also for -0
    if (std::isinf(value)) return value > 0 ? QStringLiteral("1e999") : QStringLiteral("-1e999");
    const double magnitude = std::fabs(value);
    const auto format = magnitude >= 1e-5 && magnitude < 1e15 ? std::chars_format::fixed : std::chars_format::scientific;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, format);
    if (res.ec != std::errc()) return QString::number(value, 'g', 17);
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

// The maximum as the field shows it again: the number the stored text starts
// with, in its shortest form and with the decimal separator the text used
// first. The field takes a comma as well as a point, so "47,5" comes back as
// "47,5", not as 47 nor as "47.5", and "47.5" stays "47.5".
QString maximumText(const QString& stored)
{
    QString text = strDouble(fw::Val(fw::ReplaceAll(stored, QStringLiteral(","), QStringLiteral("."))));
    const qsizetype comma = stored.indexOf(u',');
    const qsizetype point = stored.indexOf(u'.');
    if (comma >= 0 && (point < 0 || comma < point)) text.replace(u'.', u',');
    return text;
}

// The 0-based position of name in line, or -1. An empty name never matches.
qsizetype find(const QString& line, const QString& name)
{
    return name.isEmpty() ? -1 : line.indexOf(name);
}

QString bracketed(const QString& a, const QString& b = QString())
{
    return u'[' + a + b + u']';
}

}  // namespace

SettingsNames StandardSettingsNames()
{
    return {QStringLiteral("Page="), QStringLiteral("MaxPunkt="), QStringLiteral("Plenzo+/-"),
            QStringLiteral("PlenzoPur"), QStringLiteral("Punkte")};
}

QStringList SplitSettingsLines(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r') continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

void ReadSettings(const QStringList& lines, const SettingsNames& names, const SettingsTarget& target)
{
    GradingSystem sys = 0;
    std::int64_t row = 0;
    for (const QString& raw : lines) {
        const QString line = fw::LTrim(raw);
        if (!line.startsWith(u'[')) {
            // An empty line is a data line too: Val gives 0.
            target.table.Grenzen(row, sys) = fw::ToInt64(fw::Val(line));
            ++row;
            continue;
        }
        // The first name found, in this order, decides.
        if (find(line, names.plusMinus) >= 0) {
            sys = 0;
            row = 0;
        } else if (find(line, names.plenzo) >= 0) {
            sys = 1;
            row = 0;
        } else if (find(line, names.punkte) >= 0) {
            sys = 2;
            row = 0;
        } else if (const qsizetype pos = find(line, names.page); pos >= 0) {
            target.selected = fw::ToInt64(fw::Val(line.mid(pos + names.page.size())));
        } else if (const qsizetype pos = find(line, names.maxPunkte); pos >= 0) {
            target.maxPunkt = maximumText(line.mid(pos + names.maxPunkte.size()));
        }
        // Any other bracketed line is skipped; section and row stay.
    }
}

QStringList SettingsLines(const BoundaryTable& table, std::int64_t selected, const QString& maxPunkt,
                          const SettingsNames& names)
{
    // Rows 0 to n + 1 of each system, fixed: they do not follow GrenzenAnzahl.
    constexpr std::int64_t rowsWritten[SystemCount] = {16, 7, 17};
    const QString sections[SystemCount] = {names.plusMinus, names.plenzo, names.punkte};

    QStringList lines;
    lines.reserve(45);
    lines << bracketed(names.page, fw::Str(selected));
    // A pasted text can hold line breaks; written as they are, they would
    // split the line and add lines of their own to the file.
    QString oneLine = maxPunkt;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    lines << bracketed(names.maxPunkte, oneLine);
    for (GradingSystem s = 0; s < SystemCount; ++s) {
        lines << bracketed(sections[s]);
        for (std::int64_t r = 0; r < rowsWritten[s]; ++r)
            lines << fw::Format(double(table.Grenzen(r, s)), QStringLiteral("####"));
    }
    return lines;
}

QByteArray JoinSettingsLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

}  // namespace calc
