#pragma once
// The percentage boundaries of the three grading systems, in per mille of the
// maximum points, and the decimal-separator pair used to read typed numbers.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace calc {

// 0: grades with plus and minus, 1: grades 1 to 6, 2: points 15 to 0.
using GradingSystem = std::int64_t;
constexpr int SystemCount = 3;

// The grade texts of a system, best first (row r is grade row r).
const QStringList& GradeTexts(GradingSystem system);
// The popup's row texts, in system order.
const QStringList& SystemNames();

class BoundaryTable {
public:
    static constexpr int Rows = 17;

    // Every access checks its indexes and throws std::out_of_range outside.
    std::int64_t& Grenzen(std::int64_t row, GradingSystem system);
    std::int64_t Grenzen(std::int64_t row, GradingSystem system) const;
    std::int64_t& GrenzenAnzahl(GradingSystem system);
    std::int64_t GrenzenAnzahl(GradingSystem system) const;

    // Writes the built-in columns (rows 0 to n + 1 of each system) and the
    // row counts; rows above n + 1 keep what they hold.
    void LoadBuiltIn();

private:
    std::array<std::int64_t, Rows * SystemCount> grenzen_{};
    std::array<std::int64_t, SystemCount> anzahl_{};
};

// The separator that StrToPkt replaces and the one it puts in its place;
// empty until probed.
struct Separators {
    QString from;
    QString to;
};

// "," -> "." when Val reads "0.5" as one half (it always does), else "." -> ",".
Separators ProbeSeparators();

QString StrToPkt(const QString& text, const Separators& separators);

}  // namespace calc
