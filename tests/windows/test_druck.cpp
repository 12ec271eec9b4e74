// The table drawing (recorded call by call), printing through the dialogs'
// seam, and the clipboard picture.
#include "framework/graphics.h"
#include "framework/menubar.h"
#include "framework/printing.h"
#include "support/fixtures.h"

#include <QClipboard>
#include <QPainter>
#include <QPrinter>
#include <QtTest>

namespace {

// Records every call as text; the font's line height is 16.
class RecordingGraphics : public fw::Graphics {
public:
    // Every recorded call in order; the tests compare whole lists of it, so an extra, missing or
    // reordered call fails them.
    QStringList calls;
    // QString::arg(double) leaves whole numbers without decimals, so a size of 14 records as
    // "TextSize 14" and a baseline of 28.5 as "28.5".
    void SetTextSize(double size) override { calls << QStringLiteral("TextSize %1").arg(size); }
    // Fixed at 16 so the expected places stay constant; band() places its labels at top + 16 - 2.
    double TextHeight() const override { return 16.0; }
    void SetBold(bool bold) override { calls << QStringLiteral("Bold %1").arg(bold ? "on" : "off"); }
    void SetPenWidth(double width) override { calls << QStringLiteral("PenWidth %1").arg(width); }
    void DrawRect(double x, double y, double w, double h) override
    {
        calls << QStringLiteral("Rect %1 %2 %3 %4").arg(x).arg(y).arg(w).arg(h);
    }
    void DrawLine(double x1, double y1, double x2, double y2) override
    {
        calls << QStringLiteral("Line %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2);
    }
    void DrawString(const QString& text, double x, double y) override
    {
        calls << QStringLiteral("String '%1' %2 %3").arg(text).arg(x).arg(y);
    }
    // The prefix is a regular expression anchored at the start, so callers can pass patterns such
    // as "String '[^']*' 10 ". Its characters are not escaped.
    QStringList matching(const QString& prefix) const { return calls.filter(QRegularExpression('^' + prefix)); }
};

// The expected calls of one grid band.
QStringList band(int top, int width, const QList<int>& labels, int offset, int lh = 19, int bh = 47, int th = 16)
{
    // The calls come in this order: the band's outer rectangle, then its label row, then one label
    // and one cell rule per label.
    QStringList c;
    c << QStringLiteral("Rect 205 %1 %2 %3").arg(top).arg(width).arg(bh);
    c << QStringLiteral("Rect 205 %1 %2 %3").arg(top).arg(width).arg(lh);
    for (int j = 1; j <= labels.size(); ++j) {
        // Label j sits at 205 + 50·j - offset, on the baseline top + th - 2. For the first band
        // (top 15, offset 35), label 15 lands at x 220, y 29.
        c << QStringLiteral("String '%1' %2 %3").arg(labels[j - 1]).arg(205 + 50 * j - offset).arg(top + th - 2);
        // The rule at the left edge of cell j runs from the band's top to its last row. For top 15
        // and bh 47 that is x 205 from 15 to 61.
        c << QStringLiteral("Line %1 %2 %1 %3").arg(205 + 50 * (j - 1)).arg(top).arg(top + bh - 1);
    }
    return c;
}

// Replaces the print dialogs for one test and counts their calls.
class FakePrintDialogs {
public:
    FakePrintDialogs(bool confirmSetup, bool confirmPrinter, const QString& pdf)
    {
        // SetPrintDialogs returns the pair it replaces. The destructor puts that pair back, so
        // later tests get the previous dialogs. The first function stands for the page setup
        // dialog and the second for the printer dialog.
        old_ = fw::SetPrintDialogs({
            [=, this](QPrinter&) {
                ++setupShown;
                return confirmSetup;
            },
            [=, this](QPrinter& printer) {
                ++printerShown;
                // The output goes to a PDF file, so the test can count its pages instead of
                // printing on paper.
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                return confirmPrinter;
            },
        });
    }
    ~FakePrintDialogs() { fw::SetPrintDialogs(old_); }
    int setupShown = 0;
    int printerShown = 0;

private:
    fw::PrintDialogs old_;
};

int pdfPageCount(const QString& path)
{
    // A file that was never written counts as 0 pages, which is how the cancel tests see that
    // nothing was printed.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray pdf = f.readAll();
    // "/Type /Page" followed by a newline, a carriage return or a space counts once per page
    // object. The page tree's "/Type /Pages" is not counted.
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
}

// The pixels of the table's "von" and "bis" columns in a picture.
QImage tableColumns(const QImage& picture) { return picture.copy(60, 15, 105, 340); }

// Pixel checks of a drawn table on a surface with `scale` pixels per unit.
// An aliased line at x = u fills the pixels [u, u + 1) units, an
// antialiased one [u - 0.5, u + 0.5).
class TablePixels {
public:
    // With scale 4 and antialiasing the shift is 2 pixels, so the rule at x = 60 starts at pixel
    // 238 instead of 240.
    TablePixels(const QImage& image, int scale, bool antialiased)
        : image_(image), scale_(scale), shift_(antialiased ? scale / 2 : 0)
    {
    }

    // A pixel counts as ink only when it is darker than mid grey, so faint antialiased edges are
    // not counted.
    bool ink(int x, int y) const { return qGray(image_.pixel(x, y)) < 128; }

    // A row of a horizontal rule: the margin left of the "von" texts
    // (x 61 to 74) holds ink only there.
    bool ruleRow(int y) const { return ink(67 * scale_, y); }

    // The first text ink found touching a column's right rule (60, 115, the
    // frame at 164) or between the frame and the grid (205); empty if none.
    QString textOutsideItsColumn() const
    {
        // A half-open range [from, to) of pixel columns, and the words used for it in the failure
        // text.
        struct Zone {
            int from, to;  // pixels
            QString what;
        };
        QList<Zone> zones;
        // The zone is the one unit just left of each rule's first pixel. At scale 1 without
        // antialiasing that is pixel 59 for the rule at 60; at scale 4 with antialiasing it is
        // pixels 234 to 237.
        for (int rule : {60, 115, 164})
            zones.append({px(rule) - scale_, px(rule), QStringLiteral("touches the rule at x = %1").arg(rule)});
        // The zone starts one unit past the frame and ends before the grid. At scale 1 that is
        // pixels 165 to 204.
        zones.append({px(164) + scale_, px(205), QStringLiteral("lies between the frame and the grid")});
        for (int y = 0; y < image_.height(); ++y) {
            // Rule rows are skipped because horizontal rules cross every zone.
            if (ruleRow(y)) continue;
            for (const Zone& z : zones)
                for (int x = z.from; x < z.to; ++x)
                    if (ink(x, y)) return QStringLiteral("ink at pixel (%1, %2) %3").arg(x).arg(y).arg(z.what);
        }
        return {};
    }

    // The widest run of blank pixel columns inside one cell's text, over all
    // cells, and the cell's place.
    QPair<int, QString> widestGapInAText() const
    {
        // The x ranges, in units, lie between the rules at -5, 60, 115 and 164, each leaving out
        // the rule's own column.
        const int columns[3][2] = {{0, 60}, {61, 115}, {116, 164}};
        QPair<int, QString> widest{0, {}};
        int top = 0;
        // The loop runs to the height itself, so the band below the last rule is measured too. The
        // check on the next line keeps that extra pass from reading a pixel.
        for (int y = 0; y <= image_.height(); ++y) {
            // Only rule rows end a band. The rows top to y - 1 are then treated as the cells of
            // one table row.
            if (y < image_.height() && !ruleRow(y)) continue;
            for (const auto& c : columns) {
                // first and last are the outer pixel columns with ink, run is the current blank
                // run, and gap is the widest blank run closed by ink.
                int first = -1, last = -1, run = 0, gap = 0;
                for (int x = c[0] * scale_; x < c[1] * scale_; ++x) {
                    bool any = false;
                    // A pixel column has ink if any row of the band has ink there.
                    for (int r = top; r < y && !any; ++r) any = ink(x, r);
                    if (!any) {
                        ++run;
                        continue;
                    }
                    // A blank run counts only when ink follows it after earlier ink, so the blank
                    // margins around the text are ignored. Ink at 10, blanks at 11 and 12, and ink
                    // at 13 give a gap of 2.
                    if (first >= 0) gap = std::max(gap, run);
                    if (first < 0) first = x;
                    last = x;
                    run = 0;
                }
                // The comparison is strict, so among equal gaps the first one found is kept,
                // together with its rows and its inked span.
                if (gap > widest.first)
                    widest = {gap, QStringLiteral("rows %1 to %2, x %3 to %4").arg(top).arg(y - 1).arg(first).arg(last)};
            }
            // Two adjacent rule rows leave an empty band, which finds no ink and a gap of 0.
            top = y + 1;
        }
        return widest;
    }

private:
    // The first pixel of a rule at x = u.
    int px(int u) const { return u * scale_ - shift_; }

    QImage image_;
    int scale_;
    // The number of pixels by which antialiased rules start earlier than aliased ones.
    int shift_;
};

// The maxima of the pixel tests; "bis" of grade 1 is the widest text.
void addMaxima()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("widest");
    const QStringList maxima{"100", "999,5", "47,5", "1"};
    // Each entry is the text expected in row 0, column 2 for that maximum: a leading blank, one
    // decimal and a comma, so "1" shows as " 1,0".
    const QStringList widest{" 100,0", " 999,5", " 47,5", " 1,0"};
    for (int s = 0; s < 3; ++s)
        for (int m = 0; m < maxima.size(); ++m)
            QTest::addRow("system %d, maximum %s", s, qPrintable(maxima[m])) << s << maxima[m] << widest[m];
}

// Selects the data row's system and fills the lists for its maximum.
void showTableOfDataRow(calc::Hauptfenster* w)
{
    // This must be called from a data-driven test, since QFETCH reads the current row's "system"
    // and "maximum" columns.
    QFETCH(int, system);
    QFETCH(QString, maximum);
    w->PopupMenu1()->SetListIndex(system);
    w->MaxPunkt()->SetText(maximum);
    // Setting the field's text alone does not change the lists (see the Ctrl+C test); the
    // recompute applies it.
    w->BerechneTabelle();
}

}  // namespace

class TestDruck : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before all the tests.
    void initTestCase() { testing::installApplication(); }

    void drawingOfThePointsSystem()
    {
        testing::ConfigDir config;
        testing::MainWindow w;
        w->PopupMenu1()->SetListIndex(2);
        RecordingGraphics g;
        w->ErstelleDruckTabelle(&g);

        // The frame's height is 17 · 19 = 323, one heading row plus 16 table rows.
        QStringList expected{QStringLiteral("TextSize 14"), QStringLiteral("Rect -5 15 170 323"),
                             QStringLiteral("PenWidth 1")};
        // The text x positions of the three columns. Each column's rule lies 15 to the left of its
        // text: -5, 60 and 115.
        const int xs[3] = {10, 75, 130};
        const QString headings[3] = {"Note", "von", "bis"};
        for (int c = 0; c < 3; ++c) {
            // The headings sit on the baseline 19 · 1.5 = 28.5, and each column's rule runs from
            // 15 to 15 + 323 - 1 = 337.
            expected << "Bold on" << QStringLiteral("String '%1' %2 28.5").arg(headings[c]).arg(xs[c]) << "Bold off";
            expected << QStringLiteral("Line %1 15 %1 337").arg(xs[c] - 15);
            for (int r = 0; r <= 15; ++r)
                expected << QStringLiteral("String '%1' %2 %3").arg(w->LB(2)->Cell(r, c)).arg(xs[c]).arg(19 * (r + 2.5));
        }
        // A horizontal rule closes each row at 15 + 19 · (r + 1) - 1, so row 0 ends at 33 and row
        // 15 at 337.
        for (int r = 0; r <= 15; ++r) expected << QStringLiteral("Line -5 %1 164 %1").arg(15 + 19 * (r + 1) - 1);
        // The sixteen labels 15 to 0 fill three bands 56 apart. The last band holds four cells and
        // is 200 wide, and only the first band's labels use offset 35.
        expected << band(15, 300, {15, 14, 13, 12, 11, 10}, 35) << band(71, 300, {9, 8, 7, 6, 5, 4}, 30)
                 << band(127, 200, {3, 2, 1, 0}, 30);
        QCOMPARE(g.calls, expected);
        // The rows as the list shows them: row 0 on the baseline 47.5.
        QCOMPARE(g.calls.at(7), QStringLiteral("String '15' 10 47.5"));
    }

    void drawingOfTheGradeSystems_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("rows");
        QTest::newRow("with plus and minus") << 0 << 15;
        QTest::newRow("whole grades") << 1 << 6;
    }
    void drawingOfTheGradeSystems()
    {
        QFETCH(int, system);
        QFETCH(int, rows);
        testing::ConfigDir config;
        testing::MainWindow w;
        w->PopupMenu1()->SetListIndex(system);
        RecordingGraphics g;
        w->ErstelleDruckTabelle(&g);

        // The frame's height is (rows + 1) · 19: 304 for 15 rows, 133 for 6.
        QCOMPARE(g.calls.at(1), QStringLiteral("Rect -5 15 170 %1").arg((rows + 1) * 19));
        QCOMPARE(g.matching("Line -5 ").size(), 1 + rows);  // the first column rule and one rule per row
        // The texts at x 10 are the heading plus one per row.
        QCOMPARE(g.matching("String '[^']*' 10 ").size(), 1 + rows);
        // The last row's grade sits on the baseline 19 · (rows + 1.5), e.g. 142.5 for 6 rows.
        QCOMPARE(g.matching(QStringLiteral("String '%1' 10 %2").arg(w->LB(system)->Cell(rows - 1, 0)).arg(19 * (rows + 1.5)))
                     .size(),
                 1);
        // One band of six cells "1" to "6", whatever the steps of the table.
        const QStringList grid = g.calls.mid(g.calls.indexOf(QRegularExpression("Rect 205 .*")));
        QCOMPARE(grid, band(15, 300, {1, 2, 3, 4, 5, 6}, 30));
    }

    void noSurfaceDrawsNothing()
    {
        testing::ConfigDir config;
        testing::MainWindow w;
        // Nothing is checked; the test passes if the call returns.
        w->ErstelleDruckTabelle(nullptr);
    }

    void printingProducesOnePage()
    {
        testing::ConfigDir config;
        testing::MessageRecorder messages;
        testing::MainWindow w;
        QTemporaryDir out;
        const QString pdf = out.filePath("table.pdf");
        FakePrintDialogs dialogs(true, true, pdf);
        // The widget with the focus before printing must have it again afterwards.
        QWidget* focused = QApplication::focusWidget();
        w->AblageDrucken_Action();
        QCOMPARE(dialogs.setupShown, 1);
        QCOMPARE(dialogs.printerShown, 1);
        QCOMPARE(pdfPageCount(pdf), 1);
        QCOMPARE(QApplication::focusWidget(), focused);
        QVERIFY(messages.messages.isEmpty());
    }

    void cancellingPrintsNothing_data()
    {
        QTest::addColumn<bool>("confirmSetup");
        QTest::addColumn<int>("printerShown");
        // With the page setup refused, the printer dialog is never shown. With the printer dialog
        // refused, it is shown once. Both times nothing is written.
        QTest::newRow("page setup cancelled") << false << 0;
        QTest::newRow("printer dialog cancelled") << true << 1;
    }
    void cancellingPrintsNothing()
    {
        QFETCH(bool, confirmSetup);
        QFETCH(int, printerShown);
        testing::ConfigDir config;
        testing::MessageRecorder messages;
        testing::MainWindow w;
        QTemporaryDir out;
        const QString pdf = out.filePath("table.pdf");
        FakePrintDialogs dialogs(confirmSetup, false, pdf);
        QCOMPARE(w->AblageDrucken_Action(), false);
        QCOMPARE(dialogs.setupShown, 1);
        QCOMPARE(dialogs.printerShown, printerShown);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(messages.messages.isEmpty());
    }

    void eachPrintStartsFromANewPrinter()
    {
        testing::ConfigDir config;
        testing::MainWindow w;
        QList<QPageLayout::Orientation> found;
        // The setup dialog records the orientation, turns the printer to landscape and refuses.
        // The refusal means the empty printer dialog is never called.
        const fw::PrintDialogs old = fw::SetPrintDialogs({[&](QPrinter& p) {
                                                              found << p.pageLayout().orientation();
                                                              p.setPageOrientation(QPageLayout::Landscape);
                                                              return false;
                                                          },
                                                          {}});
        w->DruckeTabelle();
        w->DruckeTabelle();
        // The dialogs are put back before the check, because a failing QCOMPARE returns from the
        // test at once.
        fw::SetPrintDialogs(old);
        // Both prints found portrait, so the landscape set during the first print was not kept.
        QCOMPARE(found, QList<QPageLayout::Orientation>({QPageLayout::Portrait, QPageLayout::Portrait}));
    }

    void unknownGradingSystemIsReportedBeforeAnyDialog()
    {
        // A settings file can hold a system the window does not know.
        testing::ConfigDir config;
        testing::MessageRecorder messages;
        testing::MainWindow w;
        // The system list holds indexes 0 to 2; 3 stands for a system read from a file that the
        // window does not know.
        w->iSelectedLB = 3;
        QTemporaryDir out;
        FakePrintDialogs dialogs(true, true, out.filePath("table.pdf"));
        // A known text on the clipboard shows that the copy command left it alone.
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        QAction* print = w->MenuBarItems()->Item(QStringLiteral("AblageDrucken")).Action();
        QAction* copy = w->MenuBarItems()->Item(QStringLiteral("EditCopy")).Action();
        print->trigger();
        copy->trigger();
        QCOMPARE(dialogs.setupShown, 0);
        QVERIFY(!QFile::exists(out.filePath("table.pdf")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        // One message per command.
        QCOMPARE(messages.messages.size(), 2);
        w->iSelectedLB = 0;
    }

    void copyPutsAOneBitPictureOnTheClipboard()
    {
        testing::ConfigDir config;
        testing::MainWindow w;
        // Clearing first ensures that the image read below comes from this copy.
        QGuiApplication::clipboard()->clear();
        QCOMPARE(w->EditCopy_Action(), false);
        const QImage picture = QGuiApplication::clipboard()->image();
        QCOMPARE(picture.size(), QSize(559, 370));
        QCOMPARE(picture.depth(), 1);
        // White ground, black ink: the corner is empty, the frame's top line is inked.
        QCOMPARE(picture.pixelColor(558, 369), QColor(Qt::white));
        // The frame's top line lies at y 15.
        QCOMPARE(picture.pixelColor(100, 15), QColor(Qt::black));
        QCOMPARE(picture.pixelColor(164, 100), QColor(Qt::black));  // the frame's right side
        QCOMPARE(picture.pixelColor(205, 40), QColor(Qt::black));   // the grid's left side
    }

    void pictureTextsStayInsideTheirColumns_data() { addMaxima(); }
    void pictureTextsStayInsideTheirColumns()
    {
        QFETCH(QString, widest);
        testing::ConfigDir config;
        testing::MainWindow w;
        showTableOfDataRow(w.w);
        // This confirms that the data row really shows the expected widest text.
        QCOMPARE(w->LB(w->iSelectedLB)->Cell(0, 2), widest);
        w->EditCopy_Action();
        // One pixel per unit and no antialiasing, as in the clipboard picture.
        const TablePixels picture(QGuiApplication::clipboard()->image(), 1, false);
        QCOMPARE(picture.textOutsideItsColumn(), QString());
        // One-bit glyphs at their hinted places: Liberation Sans Narrow at 14
        // leaves at most 2 blank pixel columns between two letters, the comma
        // included. Glyphs placed by unhinted advances open wider gaps ("Not e").
        const auto gap = picture.widestGapInAText();
        QVERIFY2(gap.first <= 2, qPrintable(QStringLiteral("a gap of %1 pixels in %2").arg(gap.first).arg(gap.second)));
    }

    void printedTextsStayInsideTheirColumns_data() { addMaxima(); }
    void printedTextsStayInsideTheirColumns()
    {
        testing::ConfigDir config;
        testing::MainWindow w;
        showTableOfDataRow(w.w);
        // As on a printer: antialiased, in units of 1/72 inch, here 288 dpi.
        constexpr int scale = 4;
        // 600 × 400 units cover the frame and the grid, which reaches x 505 and y 337, at 2400 ×
        // 1600 pixels.
        QImage page(600 * scale, 400 * scale, QImage::Format_RGB32);
        // A QImage built this way is not initialised, so it is filled with white first.
        page.fill(Qt::white);
        {
            // The painter is ended at the close of the block, before the image is read.
            QPainter painter(&page);
            painter.scale(scale, scale);
            fw::PainterGraphics g(painter);
            w->ErstelleDruckTabelle(&g);
        }
        // With antialiasing, the rules start half a unit (2 pixels) earlier.
        QCOMPARE(TablePixels(page, scale, true).textOutsideItsColumn(), QString());
    }

    void ctrlCInTheMaximumFieldCopiesTheRecomputedTable()
    {
        QImage typed;
        {
            testing::ConfigDir config;
            testing::MainWindow w;
            // The keys reach the field only once the window is active.
            QVERIFY(QTest::qWaitForWindowActive(w.w));
            fw::TextField* field = w->MaxPunkt();
            field->setFocus();
            field->selectAll();
            // Typing over the selection replaces "100" with "50".
            QTest::keyClicks(field, "50");
            QCOMPARE(w->LB(0)->Cell(0, 2), QStringLiteral(" 100,0"));  // not applied yet
            QGuiApplication::clipboard()->clear();
            // Ctrl+C in the field is expected to recompute the table, keep the text, take the
            // focus from the field and copy the picture.
            QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(w->LB(0)->Cell(0, 2), QStringLiteral(" 50,0"));
            QCOMPARE(field->Text(), QStringLiteral("50"));
            QVERIFY(!field->hasFocus());
            typed = QGuiApplication::clipboard()->image();
        }
        // The first window is destroyed at the end of its block; only the picture is kept.
        QCOMPARE(typed.size(), QSize(559, 370));
        {
            // The same picture as a window whose maximum already was 50.
            testing::ConfigDir config;
            testing::MainWindow w;
            w->MaxPunkt()->SetText(QStringLiteral("50"));
            w->BerechneTabelle();
            w->EditCopy_Action();
            const QImage reference = QGuiApplication::clipboard()->image();
            // tableColumns crops x 60 to 164 and y 15 to 354 of each picture.
            QCOMPARE(tableColumns(typed), tableColumns(reference));
            w->MaxPunkt()->SetText(QStringLiteral("100"));
            w->BerechneTabelle();
            w->EditCopy_Action();
            // A table for 100 gives other pixels, so the comparison above can tell the maxima
            // apart.
            QVERIFY(tableColumns(typed) != tableColumns(QGuiApplication::clipboard()->image()));
        }
    }

    void ctrlCInThePointsFieldCopiesTheTable()
    {
        testing::ConfigDir config;
        testing::MainWindow w;
        QVERIFY(QTest::qWaitForWindowActive(w.w));
        w->Punkte()->setFocus();
        // The points field holds a selected "42" when Ctrl+C is pressed.
        QTest::keyClicks(w->Punkte(), "42");
        w->Punkte()->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        QTest::keyClick(w->Punkte(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(559, 370));
        // The field's own copy did not happen: the clipboard got the picture, not the selected
        // text.
        QVERIFY(QGuiApplication::clipboard()->text() != QStringLiteral("42"));
    }
};

// Generates main(), which sets up the application and runs every private slot of TestDruck.
QTEST_MAIN(TestDruck)
#include "test_druck.moc"
