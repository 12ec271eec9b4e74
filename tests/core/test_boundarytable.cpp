/*
 * Checks the built-in boundary table: the values LoadBuiltIn puts in, each system's row count, a
 * strict descent from 1000 to 0, range checks on row and system, and StrToPkt's swap of the
 * decimal separator. Every slot makes its own BoundaryTable, so no slot depends on another.
 */
#include "core/boundarytable.h"

#include <QtTest>

using namespace calc;

class TestBoundaryTable : public QObject {
    Q_OBJECT
private slots:
    void builtInValues()
    {
        BoundaryTable t;
        t.LoadBuiltIn();
        // Grenzen takes (row, system); row 13 of system 2 is 460, the same value as row 12 of
        // system 0, as the loop below requires.
        QCOMPARE(t.Grenzen(13, 2), qint64(460));
        QCOMPARE(t.Grenzen(14, 0), qint64(300));
        QCOMPARE(t.Grenzen(6, 1), qint64(0));
        QCOMPARE(t.Grenzen(1, 2), qint64(980));
        // GrenzenAnzahl gives n, and rows 0 to n+1 are in use. System 2 with n = 15 therefore runs
        // to row 16, the last row the loop below reads.
        QCOMPARE(t.GrenzenAnzahl(0), qint64(14));
        QCOMPARE(t.GrenzenAnzahl(1), qint64(5));
        QCOMPARE(t.GrenzenAnzahl(2), qint64(15));
        // The points table is system 0 shifted down by its extra top step.
        for (int r = 2; r <= 16; ++r) QCOMPARE(t.Grenzen(r, 2), t.Grenzen(r - 1, 0));
    }

    void builtInDescendStrictly()
    {
        BoundaryTable t;
        t.LoadBuiltIn();
        for (GradingSystem s = 0; s < SystemCount; ++s) {
            const qint64 n = t.GrenzenAnzahl(s);
            QCOMPARE(t.Grenzen(0, s), qint64(1000));
            QCOMPARE(t.Grenzen(n + 1, s), qint64(0));
            // Every step down must be strict, so no two rows of a system share a boundary.
            for (qint64 r = 1; r <= n + 1; ++r) QVERIFY(t.Grenzen(r, s) < t.Grenzen(r - 1, s));
            // One grade text for each row from 0 to n, which makes n+1 texts per system.
            QCOMPARE(GradeTexts(s).size(), n + 1);
        }
    }

    void loadKeepsRowsAboveScaleAndIsIdempotent()
    {
        BoundaryTable t;
        // Grenzen returns a writable reference. System 1 has n = 5, so row 6 is its 0 row and row
        // 8 lies above its scale.
        t.Grenzen(8, 1) = 123;  // above n + 1 of system 1, e.g. from a settings file
        t.LoadBuiltIn();
        // LoadBuiltIn writes only the rows of each scale and leaves the rows above it as they
        // were.
        QCOMPARE(t.Grenzen(8, 1), qint64(123));
        // A second load on a copy must change no cell at all.
        BoundaryTable twice = t;
        twice.LoadBuiltIn();
        for (int r = 0; r < BoundaryTable::Rows; ++r)
            for (int s = 0; s < SystemCount; ++s) QCOMPARE(twice.Grenzen(r, s), t.Grenzen(r, s));
    }

    void indexesAreChecked_data()
    {
        QTest::addColumn<qint64>("row");
        QTest::addColumn<qint64>("system");
        QTest::newRow("row 17") << qint64(17) << qint64(0);
        QTest::newRow("row -1") << qint64(-1) << qint64(0);
        QTest::newRow("system 3") << qint64(0) << qint64(3);
        QTest::newRow("system -1") << qint64(0) << qint64(-1);
        // The largest negative system number must be rejected by the range check and must not wrap
        // around to a valid index.
        QTest::newRow("system huge") << qint64(0) << qint64(INT64_MIN);
    }
    void indexesAreChecked()
    {
        QFETCH(qint64, row);
        QFETCH(qint64, system);
        BoundaryTable t;
        // Each row throws from Grenzen; GrenzenAnzahl and GradeTexts take only a system, so they
        // are checked only in the rows whose system is bad.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.Grenzen(row, system));
        if (system < 0 || system > 2) {
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.GrenzenAnzahl(system));
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, GradeTexts(system));
        }
    }

    void strToPkt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("comma") << "12,5" << "12.5";
        QTest::newRow("point") << "7.5" << "7.5";
        QTest::newRow("several") << "1,2,3" << "1.2.3";
        QTest::newRow("no trim") << " 4,0 " << " 4.0 ";
    }
    void strToPkt()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // In this test environment the probed pair is expected to turn a comma into a point.
        const Separators sep = ProbeSeparators();
        QCOMPARE(sep.from, QString(","));
        QCOMPARE(sep.to, QString("."));
        // Every separator is replaced, and blanks around the number stay in place.
        QCOMPARE(StrToPkt(text, sep), expected);
    }

    void strToPktWithEmptyPairLeavesText()
    {
        // A default Separators with nothing to replace leaves the text exactly as it is.
        QCOMPARE(StrToPkt("12,5", Separators{}), QString("12,5"));
    }
};

QTEST_APPLESS_MAIN(TestBoundaryTable)
#include "test_boundarytable.moc"
