/*
 * Checks how points and a maximum map to a grade row (LookupGradeRow) and which span of points
 * each row covers (ComputeRanges, BoundaryPoints), always against the built-in table. Text inputs
 * go through read() first: StrToPkt turns the comma into a point and fw::Val makes the number, so
 * "89,5" becomes 89.5. A lookup result is checked by its grade text, so a row index out of range
 * fails before the compare.
 */
#include "core/gradecomputation.h"

#include "core/text.h"

#include <QtTest>

using namespace calc;

namespace {

// Gives each use a fresh table holding the built-in values.
BoundaryTable builtIn()
{
    BoundaryTable t;
    t.LoadBuiltIn();
    return t;
}

// Points and maximum take the same path as typed text, through the probed separator and Val.
double read(const QString& text) { return fw::Val(StrToPkt(text, ProbeSeparators())); }

}  // namespace

class TestGradeComputation : public QObject {
    Q_OBJECT
private slots:
    void lookup_data()
    {
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<qint64>("system");
        QTest::addColumn<QString>("grade");
        // In system 1, 90 of 100 still reaches grade 1, while 89 and 89.5 both get grade 2.
        QTest::newRow("90 of 100") << "90" << "100" << qint64(1) << "1";
        QTest::newRow("89 of 100") << "89" << "100" << qint64(1) << "2";
        QTest::newRow("89,5 counts as 89") << "89,5" << "100" << qint64(1) << "2";
        QTest::newRow("30 of 100") << "30" << "100" << qint64(1) << "5";
        QTest::newRow("29 of 100") << "29" << "100" << qint64(1) << "6";
        // 296 of 1000 still gets grade 5, while 295 gets 6.
        QTest::newRow("296 of 1000") << "296" << "1000" << qint64(1) << "5";
        QTest::newRow("295 of 1000 on boundary") << "295" << "1000" << qint64(1) << "6";
        QTest::newRow("40,5 of 45") << "40,5" << "45" << qint64(1) << "2";
        QTest::newRow("41 of 45") << "41" << "45" << qint64(1) << "1";
        // The same points give different grades in different systems: 46 of 100 is "5+" in system
        // 0 but "3" in system 2.
        QTest::newRow("46 sys 0") << "46" << "100" << qint64(0) << "5+";
        QTest::newRow("46 sys 2") << "46" << "100" << qint64(2) << "3";
        QTest::newRow("45 sys 0") << "45" << "100" << qint64(0) << "5";
        QTest::newRow("45 sys 2") << "45" << "100" << qint64(2) << "2";
        // Points above the maximum give grade 1, and negative points give grade 6.
        QTest::newRow("above maximum") << "120" << "100" << qint64(0) << "1";
        QTest::newRow("negative") << "-5" << "100" << qint64(0) << "6";
        // A maximum of 0, an empty one, one below 1 or no number at all must still give a row in
        // range; the check in lookup holds for these rows too.
        QTest::newRow("maximum 0") << "50" << "0" << qint64(1) << "6";
        QTest::newRow("maximum empty") << "50" << "" << qint64(0) << "6";
        QTest::newRow("maximum no number") << "50" << "abc" << qint64(2) << "0";
        QTest::newRow("maximum 0,5") << "50" << "0,5" << qint64(1) << "6";
        // Here points divided by maximum is too large for 64 bits, and the lookup must still
        // return a valid row.
        QTest::newRow("share beyond 64 bit") << "1e17" << "1" << qint64(1) << "6";
        QTest::newRow("points empty") << "" << "100" << qint64(2) << "0";
    }
    void lookup()
    {
        QFETCH(QString, points);
        QFETCH(QString, maximum);
        QFETCH(qint64, system);
        QFETCH(QString, grade);
        const BoundaryTable t = builtIn();
        const qint64 r = LookupGradeRow(t, read(points), read(maximum), system);
        // Every result must index GradeTexts: 0 <= r <= n of the system.
        QVERIFY(r >= 0 && r <= t.GrenzenAnzahl(system));
        QCOMPARE(GradeTexts(system)[r], grade);
    }

    void ranges_data()
    {
        QTest::addColumn<double>("maximum");
        QTest::addColumn<qint64>("system");
        // Flattened pairs: row r has von at index 2r and bis at 2r+1.
        QTest::addColumn<QList<double>>("vonBis");  // von, bis of each row
        QTest::newRow("100 sys 1") << 100.0 << qint64(1)
                                   << QList<double>{90, 100, 77, 89.5, 65, 76.5, 50, 64.5, 30, 49.5, 0, 29.5};
        QTest::newRow("45 sys 1") << 45.0 << qint64(1)
                                  << QList<double>{40.5, 45, 34.5, 40, 29.5, 34, 22.5, 29, 13.5, 22, 0, 13};
        QTest::newRow("100 sys 0") << 100.0 << qint64(0)
                                   << QList<double>{95, 100, 92, 94.5, 88, 91.5, 84, 87.5, 81, 83.5, 77, 80.5,
                                                    71, 76.5, 67, 70.5, 63, 66.5, 54, 62.5, 50, 53.5, 46, 49.5,
                                                    33, 45.5, 30, 32.5, 0, 29.5};
        QTest::newRow("100 sys 2") << 100.0 << qint64(2)
                                   << QList<double>{98, 100, 95, 97.5, 92, 94.5, 88, 91.5, 84, 87.5, 81, 83.5,
                                                    77, 80.5, 71, 76.5, 67, 70.5, 63, 66.5, 54, 62.5, 50, 53.5,
                                                    46, 49.5, 33, 45.5, 30, 32.5, 0, 29.5};
    }
    void ranges()
    {
        QFETCH(double, maximum);
        QFETCH(qint64, system);
        QFETCH(QList<double>, vonBis);
        const auto rows = ComputeRanges(builtIn(), maximum, system);
        // One pair per row from 0 to n: system 1 with n = 5 gives 6 rows and 12 values.
        QCOMPARE(qsizetype(rows.size() * 2), vonBis.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            QCOMPARE(rows[r].von, vonBis[2 * r]);
            QCOMPARE(rows[r].bis, vonBis[2 * r + 1]);
        }
    }

    void rangesOfHalfMaximumAndHalfPointTies()
    {
        const auto rows = ComputeRanges(builtIn(), 47.5, 1);
        // 0.9 times 47.5 is 42.75, a tie between 42.5 and 43 that rounds up to 43.
        QCOMPARE(rows[0].von, 43.0);
        QCOMPARE(rows[0].bis, 47.5);
        // 0.25 lies exactly between two half points and rounds up.
        QCOMPARE(BoundaryPoints(500, 0.5), 0.5);
        // A 0 boundary gives 0 points whatever the maximum.
        QCOMPARE(BoundaryPoints(0, 100), 0.0);
    }

    void rangesOfHugeMaximumStayDefined()
    {
        const double inf = std::numeric_limits<double>::infinity();
        const auto rows = ComputeRanges(builtIn(), inf, 1);
        // An infinite maximum must not stop ComputeRanges; row 0's upper end is the maximum as it
        // was given.
        QCOMPARE(rows[0].bis, inf);
        QCOMPARE(rows[0].von, double(INT64_MIN) / 2.0);  // the conversion rule, no UB
    }
};

QTEST_APPLESS_MAIN(TestGradeComputation)
#include "test_gradecomputation.moc"
