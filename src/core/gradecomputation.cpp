/*
 * Maps points to a grade row, and a maximum to each row's points range, from one system's boundary
 * column.
 */
#include "core/gradecomputation.h"

#include "core/text.h"

namespace calc {

std::int64_t LookupGradeRow(const BoundaryTable& table, double points, double maximum,
                            GradingSystem system)
{
    const std::int64_t n = table.GrenzenAnzahl(system);
    const std::int64_t P = fw::ToInt64(points);
    const std::int64_t M = fw::ToInt64(maximum);
    const double q = double(P) / double(M);
    // Example: 47 of 100 gives pm = 475. In the built-in column of system 0 the loop stops at row
    // 11 (500), because row 12 holds 460. A maximum from 0 to under 1 truncates to M = 0, so pm
    // becomes INT64_MIN and row n is returned.
    const std::int64_t pm = fw::ToInt64(q * 1000.0 + 5.0);
    std::int64_t r = n;
    while (r > 0 && table.Grenzen(r, system) < pm) --r;
    return r;
}

double BoundaryPoints(std::int64_t perMille, double maximum)
{
    return double(fw::ToInt64(double(perMille) * maximum / 500.0 + 0.5)) / 2.0;
}

std::vector<PointsRange> ComputeRanges(const BoundaryTable& table, double maximum,
                                       GradingSystem system)
{
    const std::int64_t n = table.GrenzenAnzahl(system);
    std::vector<PointsRange> rows(std::size_t(n + 1));
    rows[0].bis = maximum;
    for (std::int64_t i = 1; i <= n; ++i) {
        const double x = BoundaryPoints(table.Grenzen(i, system), maximum);
        rows[i - 1].von = x;
        rows[i].bis = x - 0.5;
    }
    rows[n].von = BoundaryPoints(table.Grenzen(n + 1, system), maximum);
    return rows;
}

}  // namespace calc
