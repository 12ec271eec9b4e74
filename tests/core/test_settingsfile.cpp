/*
 * Checks the settings text format: splitting bytes into lines, writing the table, selected system
 * and maximum as lines, and reading lines back into a SettingsTarget. A file has section headers,
 * [Plenzo+/-], [PlenzoPur] and [Punkte], each followed by one number per row, plus [Page=n] and
 * [MaxPunkt=text] lines. Reading fills rows in order under the current section and changes only
 * what the file gives; a value past the table's last row throws std::out_of_range after the
 * earlier values are stored. Writing and then reading again brings back the rows of each scale,
 * the selection and the maximum text.
 */
#include "core/settingsfile.h"

#include <QtTest>
#include <stdexcept>

using namespace calc;

namespace {

// One boundary a file is expected to change: (row, system) = value.
struct Cell {
    // Table row to check, counting from 0.
    qint64 row;
    // Grading system the row belongs to: 0, 1 or 2.
    qint64 system;
    // Value the file must leave in that cell.
    qint64 value;
};
using Cells = QList<Cell>;

// The 45 lines of the built-in tables with system 0 selected and maximum 100.
const QStringList builtInLines = {
    "[Page=0]", "[MaxPunkt=100]",
    "[Plenzo+/-]", "1000", "950", "920", "880", "840", "810", "770", "710", "670", "630", "540", "500", "460", "330",
    "300", "0",
    "[PlenzoPur]", "1000", "900", "770", "650", "500", "300", "0",
    "[Punkte]", "1000", "980", "950", "920", "880", "840", "810", "770", "710", "670", "630", "540", "500", "460",
    "330", "300", "0",
};

// Built-in table, selected system 0 and maximum "100": the starting point both for the state a
// test reads into and for the expected state in read(). ReadSettings writes into these members
// through target().
struct State {
    BoundaryTable table;
    std::int64_t selected = 0;
    QString maxPunkt = QStringLiteral("100");
    State() { table.LoadBuiltIn(); }
    SettingsTarget target() { return {table, selected, maxPunkt}; }
};

// Ends each line with LF, the last one included.
QByteArray lines(std::initializer_list<const char*> ls)
{
    QByteArray b;
    for (const char* l : ls) b += QByteArray(l) + '\n';
    return b;
}

// A section header followed by `values` numbers counting up from `first`, so section("Punkte", 3,
// 100) gives [Punkte], 100, 101, 102.
QByteArray section(const char* name, int values, int first = 1)
{
    QByteArray b = QByteArray("[") + name + "]\n";
    for (int i = 0; i < values; ++i) b += QByteArray::number(first + i) + '\n';
    return b;
}

}  // namespace

// Registers Cells so it can be used as a QTest data column.
Q_DECLARE_METATYPE(Cells)

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void split_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        // Traced: \r ends "a", \r\n ends an empty line, \n ends "b", \r ends another empty line,
        // and "c" runs to the end. CR followed by LF is one ending, while LF followed by CR is
        // two.
        QTest::newRow("mixed") << QByteArray("a\r\r\nb\n\rc") << QStringList{"a", "", "b", "", "c"};
        QTest::newRow("no ending at the end") << QByteArray("a\nb") << QStringList{"a", "b"};
        // A single ending gives one empty line; an ending at the very end adds no empty line after
        // it.
        QTest::newRow("one ending only") << QByteArray("\n") << QStringList{""};
        QTest::newRow("NUL kept in its line") << QByteArray("a\0b\n", 4) << QStringList{QString("a") + QChar(0) + "b"};
        // Each invalid byte becomes its own U+FFFD.
        QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe\n7") << QStringList{"\uFFFD\uFFFD", "7"};
    }
    void split()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QCOMPARE(SplitSettingsLines(bytes), expected);
    }

    void writeBuiltIn()
    {
        State s;
        // SettingsLines takes the table, the selected system, the maximum text and the section
        // names.
        QCOMPARE(SettingsLines(s.table, 0, "100", StandardSettingsNames()), builtInLines);
        // JoinSettingsLines ends every line with LF, the last one included, and encodes the text
        // as UTF-8.
        QCOMPARE(JoinSettingsLines(builtInLines), builtInLines.join('\n').toUtf8() + '\n');
    }

    void writeKeepsFieldTextAndDropsRowsAboveScale()
    {
        State s;
        // Rows above a scale are left out while rows inside it are written, even negative ones, so
        // the count stays at 45.
        s.table.Grenzen(7, 1) = 123;  // outside system 1's scale
        s.table.Grenzen(16, 0) = 456;
        s.table.Grenzen(3, 2) = -5;
        const QStringList out = SettingsLines(s.table, 2, "47,5", StandardSettingsNames());
        QCOMPARE(out.size(), 45);
        QCOMPARE(out[0], "[Page=2]");
        QCOMPARE(out[1], "[MaxPunkt=47,5]");
        // Index 31 is row 3 of system 2: the 2 header lines, [Plenzo+/-] and its 16 values,
        // [PlenzoPur] and its 7 values, and [Punkte] take indices 0 to 27, and 28 + 3 = 31.
        QCOMPARE(out[31], "-5");
        QVERIFY(!out.contains("123") && !out.contains("456"));
    }

    void writeKeepsLineBreaksOfPastedTextOutOfTheFile()
    {
        State s;
        const QStringList out = SettingsLines(s.table, 0, "8\n[Page=2]\r\n", StandardSettingsNames());
        QCOMPARE(out.size(), 45);
        QCOMPARE(SplitSettingsLines(JoinSettingsLines(out)).size(), 45);
        // Each CR and LF in the maximum text becomes a blank, turning "8\n[Page=2]\r\n" into "8
        // [Page=2]  ", so the file keeps 45 lines and the pasted page line cannot be read back as
        // a real one.
        QCOMPARE(out[1], "[MaxPunkt=8 [Page=2]  ]");
    }

    void roundTrip()
    {
        State written;
        written.table.Grenzen(5, 0) = 777;
        // Row 16 is the last row of system 2's scale, so it is written and must come back as 12.
        written.table.Grenzen(16, 2) = 12;
        const QByteArray file =
            JoinSettingsLines(SettingsLines(written.table, 1, "45", StandardSettingsNames()));

        State read;  // holds other values before reading
        // Every row in use is set to -1, so a row that reading fails to fill shows up in the
        // compare.
        for (GradingSystem s = 0; s < SystemCount; ++s)
            for (qint64 r = 0; r <= read.table.GrenzenAnzahl(s) + 1; ++r) read.table.Grenzen(r, s) = -1;
        ReadSettings(SplitSettingsLines(file), StandardSettingsNames(), read.target());
        for (GradingSystem s = 0; s < SystemCount; ++s)
            for (qint64 r = 0; r <= written.table.GrenzenAnzahl(s) + 1; ++r)
                QCOMPARE(read.table.Grenzen(r, s), written.table.Grenzen(r, s));
        QCOMPARE(read.selected, 1);
        QCOMPARE(read.maxPunkt, "45");
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Cells>("changed");  // every other boundary keeps its built-in value
        QTest::addColumn<qint64>("selected");
        QTest::addColumn<QString>("maxPunkt");
        QTest::addColumn<bool>("fails");

        // An empty file leaves every value as it was.
        QTest::newRow("empty file") << QByteArray() << Cells{} << 0ll << "100" << false;
        QTest::newRow("blanks before [") << lines({"  \t[PlenzoPur]", "5"}) << Cells{{0, 1, 5}} << 0ll << "100" << false;
        // A line of only blanks is still a data line: it takes a row and stores 0.
        QTest::newRow("a line of blanks is the value 0")
            << lines({"[Punkte]", "   ", "7"}) << Cells{{0, 2, 0}, {1, 2, 7}} << 0ll << "100" << false;
        QTest::newRow("lone section of three values")
            << lines({"[PlenzoPur]", "990", "880", "770"}) << Cells{{0, 1, 990}, {1, 1, 880}, {2, 1, 770}} << 0ll
            << "100" << false;
        // Data lines before any section header go to system 0.
        QTest::newRow("data before any section fill system 0")
            << lines({"5", "6"}) << Cells{{0, 0, 5}, {1, 0, 6}} << 0ll << "100" << false;
        // A page line does not end the section, so the "2" after it still goes to row 1 of
        // [Punkte].
        QTest::newRow("page line anywhere") << lines({"[Punkte]", "1", "[Page=2]", "2"})
                                            << Cells{{0, 2, 1}, {1, 2, 2}} << 2ll << "100" << false;
        QTest::newRow("two page lines: the later decides") << lines({"[Page=2]", "[Page=1]"}) << Cells{} << 1ll
                                                             << "100" << false;
        // The page number is cut to a whole number, and a negative one is stored without a range
        // check.
        QTest::newRow("[Page=1.9]") << lines({"[Page=1.9]"}) << Cells{} << 1ll << "100" << false;
        QTest::newRow("page out of range taken as it is") << lines({"[Page=-1]"}) << Cells{} << -1ll << "100" << false;
        // An unknown header is skipped and the lines after it continue the section before it.
        QTest::newRow("[Unbekannt] skipped, section goes on")
            << lines({"[PlenzoPur]", "1", "[Unbekannt]", "2"}) << Cells{{0, 1, 1}, {1, 1, 2}} << 0ll << "100" << false;
        // Although "Punkte" comes first in the line, the header is read as system 0's section.
        QTest::newRow("first name in order decides") << lines({"[Punkte Plenzo+/-]", "3"}) << Cells{{0, 0, 3}} << 0ll
                                                      << "100" << false;
        // Val stops at the comma, so "12,5" gives 12; "1e2" gives 100 and "abc" gives 0.
        QTest::newRow("data line read with Val only") << lines({"[Punkte]", "12,5", "1e2", "abc"})
                                                      << Cells{{0, 2, 12}, {1, 2, 100}, {2, 2, 0}} << 0ll << "100"
                                                      << false;
        // A number beyond the 64-bit range is stored as INT64_MIN.
        QTest::newRow("number too large for 64 bits")
            << lines({"[Punkte]", "99999999999999999999999"}) << Cells{{0, 2, INT64_MIN}} << 0ll << "100" << false;
        // System 1 uses rows 0 to 6; a ninth value still fits, in rows 7 and 8, which writing
        // leaves out again.
        QTest::newRow("surplus rows stored above the scale")
            << section("PlenzoPur", 9) << Cells{{0, 1, 1}, {1, 1, 2}, {2, 1, 3}, {3, 1, 4}, {4, 1, 5}, {5, 1, 6},
                                                {6, 1, 7}, {7, 1, 8}, {8, 1, 9}}
            << 0ll << "100" << false;
        QTest::newRow("[MaxPunkt=45]") << lines({"[MaxPunkt=45]"}) << Cells{} << 0ll << "45" << false;
        QTest::newRow("[MaxPunkt=47.5]") << lines({"[MaxPunkt=47.5]"}) << Cells{} << 0ll << "47.5" << false;
        // The maximum comes back in its shortest form but keeps the separator the file used: 47,50
        // becomes 47,5, 45,0 becomes 45, ",5" becomes 0,5, and an empty value or "abc" gives 0.
        QTest::newRow("[MaxPunkt=47,5] keeps its half and its comma")
            << lines({"[MaxPunkt=47,5]"}) << Cells{} << 0ll << "47,5" << false;
        QTest::newRow("[MaxPunkt=47,50] in shortest form") << lines({"[MaxPunkt=47,50]"}) << Cells{} << 0ll << "47,5"
                                                           << false;
        QTest::newRow("[MaxPunkt=-0,25]") << lines({"[MaxPunkt=-0,25]"}) << Cells{} << 0ll << "-0,25" << false;
        QTest::newRow("[MaxPunkt=,5]") << lines({"[MaxPunkt=,5]"}) << Cells{} << 0ll << "0,5" << false;
        QTest::newRow("[MaxPunkt=45,0] is whole") << lines({"[MaxPunkt=45,0]"}) << Cells{} << 0ll << "45" << false;
        // The first separator is the decimal mark, and everything from the next one on is dropped.
        QTest::newRow("[MaxPunkt=47,5.3]: the first separator counts")
            << lines({"[MaxPunkt=47,5.3]"}) << Cells{} << 0ll << "47,5" << false;
        QTest::newRow("[MaxPunkt=47.5,3]: the first separator counts")
            << lines({"[MaxPunkt=47.5,3]"}) << Cells{} << 0ll << "47.5" << false;
        QTest::newRow("[MaxPunkt=12,5 Pkt.]: text after the number dropped")
            << lines({"[MaxPunkt=12,5 Pkt.]"}) << Cells{} << 0ll << "12,5" << false;
        QTest::newRow("[MaxPunkt=abc,5] is no number") << lines({"[MaxPunkt=abc,5]"}) << Cells{} << 0ll << "0"
                                                       << false;
        QTest::newRow("[MaxPunkt=1,5e300] keeps comma and exponent")
            << lines({"[MaxPunkt=1,5e300]"}) << Cells{} << 0ll << "1,5e+300" << false;
        // A value too large for a double keeps only the infinite form "1e999", without its comma.
        QTest::newRow("[MaxPunkt=1,5e999] is infinite") << lines({"[MaxPunkt=1,5e999]"}) << Cells{} << 0ll << "1e999"
                                                        << false;
        QTest::newRow("[MaxPunkt=] gives 0") << lines({"[MaxPunkt=]"}) << Cells{} << 0ll << "0" << false;
        QTest::newRow("[MaxPunkt=100000] stays plain") << lines({"[MaxPunkt=100000]"}) << Cells{} << 0ll << "100000"
                                                       << false;
        QTest::newRow("[MaxPunkt=1e-300] keeps its value") << lines({"[MaxPunkt=1e-300]"}) << Cells{} << 0ll << "1e-300"
                                                           << false;
        QTest::newRow("[MaxPunkt=1e999] is infinite") << lines({"[MaxPunkt=1e999]"}) << Cells{} << 0ll << "1e999"
                                                      << false;
        QTest::newRow("CRLF") << QByteArray("[Page=2]\r\n[PlenzoPur]\r\n5\r\n") << Cells{{0, 1, 5}} << 2ll << "100"
                              << false;
        QTest::newRow("lone CR") << QByteArray("[Page=2]\r[PlenzoPur]\r5\r6") << Cells{{0, 1, 5}, {1, 1, 6}} << 2ll
                                 << "100" << false;
        // The 19 bytes split into the header, "\xff7" (U+FFFD then 7), a lone NUL and "8"; the
        // first two values read as 0 and the third as 8.
        QTest::newRow("invalid UTF-8 and NUL") << QByteArray("[PlenzoPur]\n\xff""7\n\0\n8\n", 19)
                                               << Cells{{0, 1, 0}, {1, 1, 0}, {2, 1, 8}} << 0ll << "100" << false;
        // [Punkte] has BoundaryTable::Rows, 17, rows to fill, so the 18th value throws; the 17
        // before it stay stored, and the maximum read earlier is kept.
        QTest::newRow("18 data lines: 17 stored, then a failure")
            << QByteArray("[MaxPunkt=60]\n") + section("Punkte", 18, 100)
            << Cells{{0, 2, 100}, {1, 2, 101}, {2, 2, 102}, {3, 2, 103}, {4, 2, 104}, {5, 2, 105}, {6, 2, 106},
                     {7, 2, 107}, {8, 2, 108}, {9, 2, 109}, {10, 2, 110}, {11, 2, 111}, {12, 2, 112}, {13, 2, 113},
                     {14, 2, 114}, {15, 2, 115}, {16, 2, 116}}
            << 0ll << "60" << true;
    }
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(Cells, changed);
        QFETCH(qint64, selected);
        QFETCH(QString, maxPunkt);
        QFETCH(bool, fails);

        State s;
        State expected;
        // The expected state starts from the built-in values and changes only the listed cells, so
        // every other cell must be left as it was.
        for (const Cell& c : changed) expected.table.Grenzen(c.row, c.system) = c.value;

        bool failed = false;
        // Only std::out_of_range counts as the expected failure; any other exception fails the
        // test.
        try {
            ReadSettings(SplitSettingsLines(file), StandardSettingsNames(), s.target());
        } catch (const std::out_of_range&) {
            failed = true;
        }
        QCOMPARE(failed, fails);
        // Every row is checked, including rows above each scale, so values written beyond a scale
        // are seen too.
        for (GradingSystem sys = 0; sys < SystemCount; ++sys)
            for (qint64 r = 0; r < BoundaryTable::Rows; ++r)
                QVERIFY2(s.table.Grenzen(r, sys) == expected.table.Grenzen(r, sys),
                         qPrintable(QString("row %1, system %2: %3").arg(r).arg(sys).arg(s.table.Grenzen(r, sys))));
        QCOMPARE(s.selected, selected);
        QCOMPARE(s.maxPunkt, maxPunkt);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settingsfile.moc"
