#pragma once
// Text and number conversions with fixed, locale-independent rules: the
// program reads "." as its only decimal point and writes a decimal comma.

#include <QString>
#include <cstdint>

namespace fw {

// The number at the start of the text: leading blanks skipped, optional sign,
// digits with an optional "." part, an exponent only when a digit follows it.
// No number gives 0; overflow gives +-infinity.
double Val(const QString& text);

// Double to signed 64-bit integer: truncates toward zero. NaN, infinities and
// values outside the signed 64-bit range give the smallest value, -2^63.
std::int64_t ToInt64(double value);

// Patterns: "###.0" (one decimal, ties away from zero, decimal comma, a digit
// before the comma), " ###.0" (the same after one blank), "####" and "##"
// (the whole number). Throws std::invalid_argument for any other pattern.
QString Format(double value, const QString& pattern);

// Plain decimal digits, a minus sign when negative.
QString Str(std::int64_t value);

// Every occurrence of find replaced; an empty find leaves the text unchanged.
QString ReplaceAll(const QString& text, const QString& find, const QString& replacement);

// The text without its leading blanks.
QString LTrim(const QString& text);

// Code of the first character, 0 for the empty text (13 is Return).
int Asc(const QString& text);

}  // namespace fw
