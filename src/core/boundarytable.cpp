/*
 * Keeps the boundary columns of the three grading systems in one flat array, with their row counts
 * beside it, and checks the indexes of every access; LoadBuiltIn fills both from the tables below.
 * GradeTexts and SystemNames give fixed texts, and ProbeSeparators picks the separator pair that
 * StrToPkt swaps in typed text.
 */
#include "core/boundarytable.h"

#include "core/text.h"

#include <stdexcept>
#include <string>

namespace calc {

namespace {

// Accepts 0 to size - 1 and rejects negatives; for size 3, an index of 3 throws std::out_of_range
// naming what and the range 0 to 2.
void checkIndex(std::int64_t index, std::int64_t size, const char* what)
{
    if (index < 0 || index >= size)
        throw std::out_of_range(std::string(what) + ": Index " + std::to_string(index) +
                                " liegt außerhalb von 0 bis " + std::to_string(size - 1));
}

// Each column lists rows 0 to n + 1 of its system, and aggregate initialisation sets every entry
// past the listed ones to zero.
const std::array<std::array<std::int64_t, BoundaryTable::Rows>, SystemCount> builtIn = {{
    {1000, 950, 920, 880, 840, 810, 770, 710, 670, 630, 540, 500, 460, 330, 300, 0},
    {1000, 900, 770, 650, 500, 300, 0},
    {1000, 980, 950, 920, 880, 840, 810, 770, 710, 670, 630, 540, 500, 460, 330, 300, 0},
}};
constexpr std::array<std::int64_t, SystemCount> builtInAnzahl = {14, 5, 15};

}  // namespace

const QStringList& GradeTexts(GradingSystem system)
{
    static const std::array<QStringList, SystemCount> texts = {
        QStringList{"1", "1-", "2+", "2", "2-", "3+", "3", "3-", "4+", "4", "4-", "5+", "5", "5-", "6"},
        QStringList{"1", "2", "3", "4", "5", "6"},
        QStringList{"15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"},
    };
    checkIndex(system, SystemCount, "Notensystem");
    return texts[system];
}

const QStringList& SystemNames()
{
    static const QStringList names{"Plenzo (1-6) mit +/-", "Plenzo (1-6) ohne +/-", "Punkte (0-15)"};
    return names;
}

std::int64_t& BoundaryTable::Grenzen(std::int64_t row, GradingSystem system)
{
    checkIndex(row, Rows, "Grenzen (Zeile)");
    checkIndex(system, SystemCount, "Grenzen (Notensystem)");
    // Row-major, with the systems side by side: row 2 of system 1 is element 2 * 3 + 1 = 7.
    return grenzen_[row * SystemCount + system];
}

std::int64_t BoundaryTable::Grenzen(std::int64_t row, GradingSystem system) const
{
    return const_cast<BoundaryTable*>(this)->Grenzen(row, system);
}

std::int64_t& BoundaryTable::GrenzenAnzahl(GradingSystem system)
{
    checkIndex(system, SystemCount, "GrenzenAnzahl");
    return anzahl_[system];
}

std::int64_t BoundaryTable::GrenzenAnzahl(GradingSystem system) const
{
    return const_cast<BoundaryTable*>(this)->GrenzenAnzahl(system);
}

void BoundaryTable::LoadBuiltIn()
{
    for (GradingSystem s = 0; s < SystemCount; ++s) {
        // Writes rows 0 to n + 1, so for system 0, where n = 14, it writes rows 0 to 15, the 16
        // listed values.
        for (std::int64_t r = 0; r <= builtInAnzahl[s] + 1; ++r) Grenzen(r, s) = builtIn[s][r];
        GrenzenAnzahl(s) = builtInAnzahl[s];
    }
}

Separators ProbeSeparators()
{
    if (fw::Val("0.5") + fw::Val("0.5") == 1.0) return {",", "."};
    return {".", ","};
}

QString StrToPkt(const QString& text, const Separators& separators)
{
    // An empty from, as in Separators that were never probed, returns the text unchanged.
    return fw::ReplaceAll(text, separators.from, separators.to);
}

}  // namespace calc
