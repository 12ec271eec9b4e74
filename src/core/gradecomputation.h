#pragma once
// The grade lookup and the points ranges, on numbers only.

#include "core/boundarytable.h"

#include <vector>

namespace calc {

// The grade row for p points of a maximum m in the given system. Half points
// are dropped from both; a share equal to a boundary stays in the worse row.
std::int64_t LookupGradeRow(const BoundaryTable& table, double points, double maximum,
                            GradingSystem system);

struct PointsRange {
    double von = 0;
    double bis = 0;
};

// "von" and "bis" of every grade row 0..n of the system for the maximum m,
// each boundary rounded to the nearest half point.
std::vector<PointsRange> ComputeRanges(const BoundaryTable& table, double maximum,
                                       GradingSystem system);

// A boundary in per mille as points of the maximum m, to the nearest half point.
double BoundaryPoints(std::int64_t perMille, double maximum);

}  // namespace calc
