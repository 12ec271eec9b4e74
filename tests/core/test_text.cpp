/*
 * Table-driven Qt tests pin down the text helpers: Val's lenient reading of a leading number,
 * ToInt64's truncation with INT64_MIN for anything out of range, Format's comma-decimal patterns,
 * and the small string helpers. Each *_data slot fills named rows, and QtTest runs the matching
 * slot once per row, which takes its values through QFETCH. formatReadsBack ties Format and Val
 * together, so a change to either must keep shown texts readable again.
 */
#include "core/text.h"

#include <QtTest>
#include <cmath>
#include <limits>

using fw::Format;
using fw::ToInt64;
using fw::Val;

class TestText : public QObject {
    Q_OBJECT
private slots:
    // Val skips leading blanks and tabs, then reads the longest decimal number it can. It stops at
    // the first character that cannot continue the number, such as a comma, a second point, a
    // blank or a bracket. It yields 0 where no digit starts the text, and hex prefixes and the
    // words inf and nan do not count as numbers. An "e" with no exponent digits is dropped, so
    // "3e+x" gives 3.
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks only") << "   " << 0.0;
        QTest::newRow("leading blanks") << "   12" << 12.0;
        QTest::newRow("leading tab") << "\t7" << 7.0;
        QTest::newRow("plus") << "+3" << 3.0;
        QTest::newRow("minus") << "-3.5" << -3.5;
        QTest::newRow("lone sign") << "-" << 0.0;
        QTest::newRow("decimal") << "47.5" << 47.5;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("comma stops") << "12,5" << 12.0;
        QTest::newRow("bracket after") << "47.5]" << 47.5;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("exponent sign") << "2.5E-1" << 0.25;
        QTest::newRow("exponent no digits") << "3e" << 3.0;
        QTest::newRow("exponent sign no digits") << "3e+x" << 3.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("no hex") << "0x10" << 0.0;
        QTest::newRow("no inf word") << "inf" << 0.0;
        QTest::newRow("no nan word") << "nan" << 0.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("blank inside stops") << "1 2" << 1.0;
        // 1e999 is beyond the largest double, about 1.8e308, so the expected result is a signed
        // infinity rather than an error. 1e-999 likewise falls to 0.
        QTest::newRow("overflow") << "1e999" << std::numeric_limits<double>::infinity();
        QTest::newRow("negative overflow") << "-1e999" << -std::numeric_limits<double>::infinity();
        QTest::newRow("underflow") << "1e-999" << 0.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(Val(text), expected);
    }

    // Under a German locale the decimal separator is a comma, so a locale-dependent parse would
    // stop at the point and return 0. setlocale returns null when that locale is not installed. In
    // that case the check runs under the unchanged locale and nothing is reset.
    void valIgnoresLocale()
    {
        // A German LC_NUMERIC must not turn "0.5" into 0.
        const char* old = setlocale(LC_NUMERIC, "de_DE.UTF-8");
        QCOMPARE(Val("0.5"), 0.5);
        if (old) setlocale(LC_NUMERIC, "C");
    }

    // Every NaN, infinity or value whose truncation falls outside int64 expects INT64_MIN, and
    // that includes both ±2^63 rows. Finite values in range truncate toward zero, so -2.5 gives -2
    // and -0.5 gives 0.
    void toInt64_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("expected");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("nan") << std::nan("") << qint64(INT64_MIN);
        QTest::newRow("+inf") << inf << qint64(INT64_MIN);
        QTest::newRow("-inf") << -inf << qint64(INT64_MIN);
        QTest::newRow("2^63") << 9223372036854775808.0 << qint64(INT64_MIN);
        QTest::newRow("-2^63") << -9223372036854775808.0 << qint64(INT64_MIN);
        // Doubles near 2^63 are 1024 apart, so 2^63 − 1024 = 9223372036854774784 is the largest
        // double below 2^63 and converts exactly.
        QTest::newRow("largest below 2^63") << 9223372036854774784.0 << qint64(9223372036854774784LL);
        QTest::newRow("huge") << 1e300 << qint64(INT64_MIN);
        QTest::newRow("huge negative") << -1e300 << qint64(INT64_MIN);
        QTest::newRow("tiny") << 1e-300 << qint64(0);
        QTest::newRow("fraction") << 47.9 << qint64(47);
        QTest::newRow("negative fraction") << -2.5 << qint64(-2);
        QTest::newRow("small negative fraction") << -0.5 << qint64(0);
    }
    void toInt64()
    {
        QFETCH(double, value);
        QFETCH(qint64, expected);
        QCOMPARE(ToInt64(value), expected);
    }

    // "###.0" gives one decimal after a comma, with no thousands separator, and a leading blank in
    // the pattern is kept. Halves round away from zero, so 2.25 gives 2,3 and -2.25 gives -2,3.
    // 0.15 is stored slightly below 0.15, yet the row expects 0,2.
    void format_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("zero") << 0.0 << "###.0" << "0,0";
        QTest::newRow("below one") << 0.5 << "###.0" << "0,5";
        QTest::newRow("whole") << 18.0 << "###.0" << "18,0";
        QTest::newRow("tie 2.25") << 2.25 << "###.0" << "2,3";
        QTest::newRow("tie 0.15") << 0.15 << "###.0" << "0,2";
        QTest::newRow("round down") << 2.24 << "###.0" << "2,2";
        QTest::newRow("carry") << 9.96 << "###.0" << "10,0";
        QTest::newRow("negative") << -2.5 << "###.0" << "-2,5";
        QTest::newRow("negative tie") << -2.25 << "###.0" << "-2,3";
        // -0.01 rounds to zero and must show no minus sign.
        QTest::newRow("negative to zero") << -0.01 << "###.0" << "0,0";
        QTest::newRow("thousands no separator") << 12345.5 << "###.0" << "12345,5";
        QTest::newRow("blank pattern") << 92.5 << " ###.0" << " 92,5";
        QTest::newRow("blank pattern zero") << 0.0 << " ###.0" << " 0,0";
        QTest::newRow("huge") << 1e20 << "###.0" << "100000000000000000000,0";
        // NaN shows as a dash, and infinities show as ∞ with their sign, after the pattern's
        // blank.
        QTest::newRow("nan") << std::nan("") << "###.0" << "–";
        QTest::newRow("inf") << inf << " ###.0" << " ∞";
        QTest::newRow("-inf") << -inf << "###.0" << "-∞";
        // The "####" and "##" patterns round to whole numbers, so 4.5 gives 5.
        QTest::newRow("#### whole") << 950.0 << "####" << "950";
        QTest::newRow("#### zero") << 0.0 << "####" << "0";
        QTest::newRow("#### negative") << -40.0 << "####" << "-40";
        QTest::newRow("## minor") << 5.0 << "##" << "5";
        QTest::newRow("## rounds") << 4.5 << "##" << "5";
    }
    void format()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(Format(value, pattern), expected);
    }

    void formatUnknownPatternThrows()
    {
        // A pattern outside the known set throws std::invalid_argument rather than being guessed
        // at.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Format(1.0, "#.00"));
    }

    void formatReadsBack()
    {
        // Every one-decimal text must read back (comma -> point, then Val) to
        // the value it shows.
        const double values[] = {0.0, 0.05, 0.5, 2.25, 7.5, 33.3, 99.95, 1234.56, -4.75, 1e15 + 0.5};
        for (double v : values) {
            const QString shown = Format(v, " ###.0");
            // The comma becomes a point first because Val stops at a comma, as the "comma stops"
            // row shows.
            const double back = Val(fw::ReplaceAll(shown, ",", "."));
            QCOMPARE(Format(back, " ###.0"), shown);
            // The tolerance is half of the last shown digit, 0.05, plus a relative slack for
            // values such as 1e15 + 0.5, where a double has little precision left.
            QVERIFY2(std::fabs(back - v) <= 0.05 + 1e-9 * std::fabs(v), qPrintable(shown));
        }
    }

    void strAndReplace()
    {
        QCOMPARE(fw::Str(0), QString("0"));
        QCOMPARE(fw::Str(-42), QString("-42"));
        // INT64_MIN is the one int64 value whose negation does not fit in an int64.
        QCOMPARE(fw::Str(INT64_MIN), QString("-9223372036854775808"));
        QCOMPARE(fw::ReplaceAll("1,2,3", ",", "."), QString("1.2.3"));
        // An empty search text leaves the string unchanged.
        QCOMPARE(fw::ReplaceAll("abc", "", "x"), QString("abc"));
        QCOMPARE(fw::LTrim("  [x] "), QString("[x] "));
        // Asc gives the code of the first character, here 13, and 0 for an empty text.
        QCOMPARE(fw::Asc("\r"), 13);
        QCOMPARE(fw::Asc(""), 0);
    }
};

// The tests run without an application object because the text functions need no event loop.
QTEST_APPLESS_MAIN(TestText)
#include "test_text.moc"
