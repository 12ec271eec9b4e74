// The main window driven through its real widgets: start state, the
// calculator page handlers, failures that must leave the window usable.
#include "support/fixtures.h"

#include "framework/application.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

using calc::Hauptfenster;
using testing::MainWindow;

namespace {

// The one row selected in a list, or -1; fails when several are.
int selectedRow(fw::Listbox* list)
{
    // Reads the selection model, not the current index, so a row counts only when it is really
    // selected.
    const auto rows = list->selectionModel()->selectedRows();
    // Several selected rows give -2, which matches neither -1 nor any real row, so the caller's
    // QCOMPARE fails.
    if (rows.size() > 1) return -2;
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Counts the paint events of the watched widgets.
class PaintCounter : public QObject {
public:
    // Installs itself as event filter on each given widget; the counter has no parent and must
    // outlive the widgets' paints it should see.
    explicit PaintCounter(std::initializer_list<QWidget*> watched)
    {
        for (QWidget* w : watched) w->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++count;
        // Returning false lets every event, the paint included, reach the widget as usual; the
        // filter only counts.
        return false;
    }
};

// Delivers the pending repaints.
void flushPaints()
{
    // Each round delivers posted events, such as update requests, and then processes what they
    // produced; repeating lets events posted during one round be delivered in the next.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void typeInto(QWidget* w, const QString& text)
{
    // Focus goes to the widget first, so it sees the same focus change a user's typing would
    // cause; the window reacts to leaving some fields, for example MaxPunkt.
    w->setFocus();
    QTest::keyClicks(w, text);
}

void replaceText(fw::TextField* f, const QString& text)
{
    f->setFocus();
    // Select all plus Backspace removes the old text through key events, so the field's handlers
    // see the edit as a user would make it; on an empty field the Backspace changes nothing.
    f->selectAll();
    QTest::keyClick(f, Qt::Key_Backspace);
    QTest::keyClicks(f, text);
}

}  // namespace

// Each test builds its own MainWindow; init and cleanup give every test a fresh, empty settings
// directory.
class TestHauptfenster : public QObject {
    Q_OBJECT
    // Each test starts without a settings file.
    std::unique_ptr<testing::ConfigDir> config_;

private slots:
    // The application object is installed once for all tests of this class.
    void initTestCase() { testing::installApplication(); }
    // Runs before each test, so every window starts from defaults.
    void init() { config_ = std::make_unique<testing::ConfigDir>(); }
    // Drops the directory after each test, before the next init creates a new one.
    void cleanup() { config_.reset(); }

    // Start state of a window opened without any settings file.
    void firstStart()
    {
        // Created before the window, so messages shown while it is built are caught as well.
        testing::MessageRecorder messages;
        MainWindow w;
        QCOMPARE(w->windowTitle(), QString("Plenzo berechnen"));
        QCOMPARE(w->centralWidget()->size(), QSize(478, 449));
        // Equal minimum and maximum size means the window has one fixed size.
        QCOMPARE(w->minimumSize(), w->maximumSize());  // not resizable
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(w->MaxPunkt()->Text(), QString("100"));
        QCOMPARE(w->PopupMenu1()->ListIndex(), qint64(0));
        QCOMPARE(w->iSelectedLB, qint64(0));
        QCOMPARE(w->TabPanel1()->Value(), qint64(0));
        QVERIFY(w->LB(0)->isVisible());
        QVERIFY(!w->LB(1)->isVisible());
        QVERIFY(!w->LB(2)->isVisible());
        QCOMPARE(w->Note()->Text(), QString());
        // No list has a selected row until points are typed.
        for (int s = 0; s < 3; ++s) QCOMPARE(selectedRow(w->LB(s)), -1);
        // Cells hold numbers with a decimal comma and a leading space, e.g. row 0 of LB(0) spans "
        // 95,0" to " 100,0".
        QCOMPARE(w->LB(0)->Cell(0, 1), QString(" 95,0"));
        QCOMPARE(w->LB(0)->Cell(0, 2), QString(" 100,0"));
        QCOMPARE(w->LB(0)->Cell(14, 1), QString(" 0,0"));
        QCOMPARE(w->LB(1)->Cell(1, 1), QString(" 77,0"));
        QCOMPARE(w->LB(1)->Cell(1, 2), QString(" 89,5"));
        QCOMPARE(w->LB(2)->Cell(13, 0), QString("2"));
        QCOMPARE(w->LB(2)->Cell(13, 2), QString(" 45,5"));
        QVERIFY(messages.messages.isEmpty());
    }

    void controlsAndSets()
    {
        MainWindow w;
        QCOMPARE(w->ControlCount(), 43);
        // Row counts of LB(0), LB(1) and LB(2), checked through ListCount.
        const int rows[] = {15, 6, 16};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(w->LB(i)->Index(), qint64(i));
            QCOMPARE(w->LB(i)->objectName(), QString("LB(%1)").arg(i));
            QCOMPARE(w->LB(i)->ListCount(), qint64(rows[i]));
            QCOMPARE(w->LB(i)->horizontalHeaderItem(0)->text(), QString("Note"));
            QCOMPARE(w->LB(i)->ColumnAlignment(1), fw::Listbox::DecimalAlignment);
            QCOMPARE(w->LB(i)->ColumnAlignmentOffset(2), -12);
        }
        for (int i = 0; i < 22; ++i) QCOMPARE(w->AddValue(i)->Index(), qint64(i));
        // The captions are checked exactly as written, with a point in "7.5" and a comma in
        // "10,5".
        QCOMPARE(w->AddValue(15)->Caption(), QString("7.5"));
        QCOMPARE(w->AddValue(14)->Caption(), QString("7"));
        QCOMPARE(w->AddValue(21)->Caption(), QString("10,5"));
        QCOMPARE(w->AddValue(15)->objectName(), QString("AddValue(15)"));
        // One past the last index, 3 for LB and 22 for AddValue, must throw std::out_of_range
        // instead of returning a widget.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, w->LB(3));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, w->AddValue(22));
        QVERIFY(w->Note()->isReadOnly());
        QVERIFY(w->EFSumme()->isReadOnly());
    }

    void layoutShowsEveryRow()
    {
        MainWindow w;
        const QWidget* content = w->centralWidget();
        QCOMPARE(w->TabPanel1()->geometry(), QRect(15, 63, 443, 331));
        // MaxPunkt sits inside the tab panel, so its place is mapped into central-widget
        // coordinates before comparing.
        QCOMPARE(QRect(w->MaxPunkt()->mapTo(content, QPoint()), w->MaxPunkt()->size()), QRect(360, 100, 80, 22));
        QCOMPARE(w->PushButton1()->geometry(), QRect(389, 409, 69, 20));
        for (int s = 0; s < 3; ++s) {
            fw::Listbox* list = w->LB(s);
            QCOMPARE(list->mapTo(content, QPoint()), QPoint(37, 101));
            QVERIFY(!list->verticalScrollBar()->isVisible());
            QVERIFY(!list->horizontalScrollBar()->isVisible());
            // The cell in the last row and last column, column 2; if it lies inside the viewport,
            // every row and column is visible without scrolling.
            const QRect last = list->visualRect(list->model()->index(int(list->ListCount()) - 1, 2));
            // The list index is the failure message, so a failing list can be told apart.
            QVERIFY2(last.bottom() < list->viewport()->height(), qPrintable(QString::number(s)));
            QVERIFY(last.right() < list->viewport()->width());
        }
        // Page "Punkte" controls keep their window places too.
        w->TabPanel1()->SetValue(1);
        QCOMPARE(QRect(w->AddValue(21)->mapTo(content, QPoint()), w->AddValue(21)->size()), QRect(200, 172, 40, 22));
    }

    // Tab order must match the order the controls are expected in, page "Punkte" controls
    // included.
    void focusChainFollowsCreationOrder()
    {
        MainWindow w;
        QStringList expected{"MaxPunkt", "Punkte", "Note", "PunkteListe"};
        for (int i : {2, 4, 6, 10, 8, 12, 1, 3, 5, 19, 9, 7, 11, 0, 13}) expected << QString("AddValue(%1)").arg(i);
        expected << "PushButtonClear" << "PushButtonCL" << "EFSumme" << "PushButtonNote" << "AddValue(14)";
        for (int i : {15, 17, 16, 18, 21, 20}) expected << QString("AddValue(%1)").arg(i);
        expected << "PushButton3" << "PushButtonChange" << "PopupMenu1" << "PushButton1";
        QStringList chain;
        QWidget* x = w->MaxPunkt();
        do {
            // Only widgets that take Tab focus and are named in expected are collected, so labels
            // and internal child widgets in the chain are skipped.
            if ((x->focusPolicy() & Qt::TabFocus) && expected.contains(x->objectName())) chain << x->objectName();
            x = x->nextInFocusChain();
        } while (x != w->MaxPunkt());
        QCOMPARE(chain, expected);
    }

    void accessibleNames()
    {
        MainWindow w;
        // The object name is the failure message, naming the widget that lacks an accessible name.
        for (QWidget* c : {static_cast<QWidget*>(w->MaxPunkt()), static_cast<QWidget*>(w->Punkte()),
                           static_cast<QWidget*>(w->Note()), static_cast<QWidget*>(w->EFSumme()),
                           static_cast<QWidget*>(w->PopupMenu1()), static_cast<QWidget*>(w->TabPanel1()),
                           static_cast<QWidget*>(w->PunkteListe()), static_cast<QWidget*>(w->LB(2))})
            QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
        QCOMPARE(w->MaxPunkt()->accessibleName(), QString("Maximale Punktzahl"));
        // The label StaticText2 must have Punkte as its buddy.
        QCOMPARE(w->StaticText2()->buddy(), w->Punkte());
        QCOMPARE(w->PushButton1()->accessibleName(), QString("Ende"));
        QCOMPARE(w->AddValue(15)->accessibleName(), QString("7.5"));
    }

    void typingPointsShowsGradeAndSelectsItsRow()
    {
        MainWindow w;
        w->Punkte()->setFocus();
        // "4" with the default maximum of 100 gives grade 6, the last row, 14, of LB(0).
        QTest::keyClick(w->Punkte(), Qt::Key_4);
        QCOMPARE(w->Note()->Text(), QString("6"));
        QCOMPARE(selectedRow(w->LB(0)), 14);
        // The field now holds "45": grade 5, row 12.
        QTest::keyClick(w->Punkte(), Qt::Key_5);
        QCOMPARE(w->Note()->Text(), QString("5"));
        QCOMPARE(selectedRow(w->LB(0)), 12);
        replaceText(w->Punkte(), "89,5");
        QCOMPARE(w->Note()->Text(), QString("2+"));  // counts as 89
    }

    void maximumRecomputesOnReturnOrLeaving()
    {
        MainWindow w;
        // 41 of the default 100 points in system 0.
        typeInto(w->Punkte(), "41");
        QCOMPARE(w->Note()->Text(), QString("5"));  // 41 of 100, system 0
        replaceText(w->MaxPunkt(), "45");
        // Other keys pass through untouched and compute nothing.
        QCOMPARE(w->MaxPunkt()->Text(), QString("45"));
        // Row 0 of LB(1) still shows the value for maximum 100, proving that typing the new
        // maximum alone recomputes nothing.
        QCOMPARE(w->LB(1)->Cell(0, 1), QString(" 90,0"));
        QTest::keyClick(w->MaxPunkt(), Qt::Key_Return);
        // After Return, row 0 of LB(1) shows the values for maximum 45.
        QCOMPARE(w->LB(1)->Cell(0, 1), QString(" 40,5"));
        QCOMPARE(w->LB(1)->Cell(0, 2), QString(" 45,0"));
        // The typed points are graded again against the new maximum, and the selection in LB(0)
        // moves to row 2.
        QCOMPARE(w->Note()->Text(), QString("2+"));  // 41 of 45
        QCOMPARE(selectedRow(w->LB(0)), 2);

        // A maximum typed with a decimal point is accepted and shown with a comma, " 47,5".
        replaceText(w->MaxPunkt(), "47.5");
        // Tab moves focus away, and leaving the field recomputes just as Return does.
        QTest::keyClick(w->MaxPunkt(), Qt::Key_Tab);  // leaves the field
        QCOMPARE(w->LB(1)->Cell(0, 1), QString(" 43,0"));
        QCOMPARE(w->LB(1)->Cell(0, 2), QString(" 47,5"));
    }

    void leavingMaximumWithEmptyPointsSelectsWorstRow()
    {
        MainWindow w;
        // Focus goes from MaxPunkt to Punkte with nothing typed, so only leaving MaxPunkt triggers
        // the computation.
        w->MaxPunkt()->setFocus();
        w->Punkte()->setFocus();
        QCOMPARE(w->Note()->Text(), QString("6"));
        // With empty points the worst grade, 6, and the last row of LB(0) are selected.
        QCOMPARE(selectedRow(w->LB(0)), 14);
    }

    void popupSwitchesSystem()
    {
        MainWindow w;
        // A marker text, so the test can see whether switching the system writes a new grade.
        w->Note()->SetText("x");
        w->PopupMenu1()->setFocus();
        // Two Down keys move the popup from index 0 to 2; iSelectedLB follows the popup and only
        // LB(2) is shown.
        QTest::keyClick(w->PopupMenu1(), Qt::Key_Down);
        QTest::keyClick(w->PopupMenu1(), Qt::Key_Down);
        QCOMPARE(w->iSelectedLB, qint64(2));
        QVERIFY(!w->LB(0)->isVisible());
        QVERIFY(!w->LB(1)->isVisible());
        QVERIFY(w->LB(2)->isVisible());
        QCOMPARE(w->Note()->Text(), QString("x"));  // empty points: no new grade
        // "45" in system 2 gives grade 2 in row 13, the row firstStart reads as grade "2" with "
        // 45,5".
        typeInto(w->Punkte(), "45");
        QCOMPARE(w->Note()->Text(), QString("2"));
        QCOMPARE(selectedRow(w->LB(2)), 13);
        w->PopupMenu1()->setFocus();
        // Up goes back to system 1; now that points are present, the grade is recomputed there.
        QTest::keyClick(w->PopupMenu1(), Qt::Key_Up);
        QCOMPARE(w->Note()->Text(), QString("5"));  // recomputed in system 1
        QCOMPARE(selectedRow(w->LB(1)), 4);
    }

    void headingKeepsItsHeightWhateverTheSystem()
    {
        MainWindow w;
        // The window must be active before the popup can be opened by mouse.
        QVERIFY(QTest::qWaitForWindowActive(w.w));
        // The header height in system 0 is the reference every list must keep.
        const int heading = w->LB(0)->horizontalHeader()->height();
        QVERIFY(heading >= w->LB(0)->horizontalHeader()->fontMetrics().height());
        fw::PopupMenu* popup = w->PopupMenu1();
        // The sequence switches between systems in both directions, each system reached from each
        // other one.
        for (int s : {1, 2, 0, 2, 1, 0}) {
            // The teacher's way: a click opens the popup, the keys choose.
            QTest::mouseClick(popup, Qt::LeftButton);
            QAbstractItemView* choices = popup->view();
            QTRY_VERIFY(choices->isVisible());
            // Home and then s Down keys choose index s, whatever the previous choice.
            QTest::keyClick(choices, Qt::Key_Home);
            for (int i = 0; i < s; ++i) QTest::keyClick(choices, Qt::Key_Down);
            QTest::keyClick(choices, Qt::Key_Return);
            // Waits until the popup has closed before checking, so the new system has been
            // applied.
            QTRY_VERIFY(!choices->isVisible());
            QCOMPARE(w->iSelectedLB, qint64(s));
            QVERIFY(w->LB(s)->isVisible());
            // headingAndRowsFit returns an empty string when heading and rows fit, otherwise a
            // description used as failure message; hidden lists are checked too.
            for (int t = 0; t < 3; ++t)
                QVERIFY2(testing::headingAndRowsFit(w->LB(t), heading).isEmpty(),
                         qPrintable(QString("LB(%1): %2").arg(t).arg(testing::headingAndRowsFit(w->LB(t), heading))));
        }
    }

    void headingClickKeepsRowOrder()
    {
        MainWindow w;
        fw::Listbox* list = w->LB(0);
        // Records column 0 of every row before the header clicks.
        const QStringList before = [&] {
            QStringList t;
            for (int r = 0; r < list->ListCount(); ++r) t << list->Cell(r, 0);
            return t;
        }();
        QHeaderView* header = list->horizontalHeader();
        for (int c = 0; c < 3; ++c) {
            // A point 5 pixels inside section c, at mid height of the header.
            const QPoint p(header->sectionViewportPosition(c) + 5, header->height() / 2);
            // Each heading is clicked twice, so both directions a sort could take are tried.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, p);
        }
        for (int r = 0; r < list->ListCount(); ++r) QCOMPARE(list->Cell(r, 0), before[r]);
        // Header clicks must not select a row either.
        QCOMPARE(selectedRow(list), -1);
    }

    void comingBackToTabNoteCopiesSum()
    {
        MainWindow w;
        typeInto(w->Punkte(), "12");
        QCOMPARE(w->Note()->Text(), QString("6"));
        QTabBar* bar = w->TabPanel1()->tabBar();
        // The tab is chosen by clicking the centre of its tab in the bar, as a user would.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QCOMPARE(w->TabPanel1()->Value(), qint64(1));
        QCOMPARE(w->Punkte()->Text(), QString("12"));
        // Back on tab 0, Punkte takes the text of EFSumme.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QCOMPARE(w->Punkte()->Text(), w->EFSumme()->Text());
        QCOMPARE(w->Note()->Text(), QString("6"));
    }

    void failingGradeIsReportedAndWindowStaysUsable()
    {
        testing::MessageRecorder messages;
        MainWindow w;
        // 5 lies outside the systems 0 to 2.
        w->iSelectedLB = 5;  // as a hand-edited settings file can leave it
        typeInto(w->Punkte(), "45");
        // One message per keystroke: "4" and then "45" each fail to grade.
        QCOMPARE(messages.messages, QStringList({"Fehler in BerechneNote", "Fehler in BerechneNote"}));
        w->PopupMenu1()->setFocus();
        // Down moves the popup from 0 to 1, which sets a valid system; grading then works again.
        QTest::keyClick(w->PopupMenu1(), Qt::Key_Down);
        QCOMPARE(w->Note()->Text(), QString("5"));
        QCOMPARE(selectedRow(w->LB(1)), 4);
        // No new message once the system is valid.
        QCOMPARE(messages.messages.size(), 2);
    }

    void endeQuitsThroughClose()
    {
        MainWindow w;
        // Find returns the window while it is open.
        QVERIFY(fw::ImplicitInstance<Hauptfenster>::Find());
        // Ende is the PushButton1 control, accessible name "Ende".
        QTest::mouseClick(w->PushButton1(), Qt::LeftButton);
        // After the click, no Hauptfenster instance is left.
        QVERIFY(!fw::ImplicitInstance<Hauptfenster>::Find());
    }

    void sameGradeRowAgainRepaintsNothingInTheList()
    {
        MainWindow w;
        fw::Listbox* list = w->LB(0);
        typeInto(w->Punkte(), "1");  // 1 of 100: grade 6, the last row
        QCOMPARE(selectedRow(list), 14);
        // Delivers repaints left over from typing, so they are not counted below.
        flushPaints();
        // Watches the list's viewport and the header's viewport, where rows and heading are
        // painted.
        PaintCounter paints({list->viewport(), list->horizontalHeader()->viewport()});
        QSignalSpy changes(list->selectionModel(), &QItemSelectionModel::selectionChanged);

        QTest::keyClick(w->Punkte(), Qt::Key_2);  // 12 of 100: grade 6 again
        flushPaints();
        QCOMPARE(w->Note()->Text(), QString("6"));
        QCOMPARE(selectedRow(list), 14);
        // Selecting the row that is already selected must emit no selectionChanged.
        QCOMPARE(changes.count(), 0);
        // and must cause no repaint of list or heading.
        QCOMPARE(paints.count, 0);

        QTest::keyClick(w->Punkte(), Qt::Key_0);  // 120 of 100: the best grade
        QCOMPARE(w->Note()->Text(), QString("1"));
        QCOMPARE(selectedRow(list), 0);
        QVERIFY(changes.count() > 0);
        // QTRY waits, because the repaint comes through the event loop and not during the key
        // click.
        QTRY_VERIFY(paints.count > 0);
    }

    void accessorFindsOpenWindow()
    {
        MainWindow w;
        // Instance returns the same window the fixture holds in w.w.
        QCOMPARE(Hauptfenster::Instance(), w.w);
    }
};

QTEST_MAIN(TestHauptfenster)
#include "test_hauptfenster.moc"
