// The settings dialog driven through its real widgets: layout, filling,
// editing cells with keys, OK's order test, Abbrechen, Zurücksetzen, and the
// menu command that opens it.
#include "support/fixtures.h"

#include "windows/einstellungen.h"
#include "core/text.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using calc::Hauptfenster;
using dialogs::Einstellungen;
using testing::MainWindow;

namespace {

using Instance = fw::ImplicitInstance<Einstellungen>;

// The dialog shown (application-modal, without a nested event loop, so the
// test can check it between events); closed at the end if still open.
class SettingsDialog {
public:
    SettingsDialog()
    {
        // Instance() hands out the dialog that Instance::Find() later returns.
        d = Einstellungen::Instance();
        d->show();
        // Not qWaitForWindowActive: a dialog counts as active as soon as its
        // parent window is.
        QVERIFY(QTest::qWaitForWindowExposed(d));
        // QTRY_VERIFY polls, letting events run, until the dialog is active or the timeout passes.
        QTRY_VERIFY(d->isActiveWindow());
    }
    ~SettingsDialog()
    {
        // Rejecting an open dialog closes it even when a test failed part-way.
        if (Einstellungen* open = Instance::Find()) open->reject();
        // Objects deleted later are destroyed now, so the dialog cannot outlive its test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Einstellungen* operator->() const { return d; }
    // d is a QPointer, which becomes null when the dialog is deleted. The dialog must also be
    // visible and still the registered instance.
    bool isOpen() const { return d && d->isVisible() && Instance::Find() == d; }
    QPointer<Einstellungen> d;
};

// Runs `drive` on the dialog once its modal loop runs; a timer that never
// fired is stopped with the fixture, so it cannot run in a later test.
class WhileOpen {
public:
    explicit WhileOpen(std::function<void(Einstellungen*)> drive)
    {
        timer_.setSingleShot(true);
        // If no dialog exists when the timer fires, drive is never called, and the test's own
        // checks find the values it should have set unchanged.
        QObject::connect(&timer_, &QTimer::timeout, [drive] {
            if (Einstellungen* d = Instance::Find()) drive(d);
        });
        // A zero timer fires only when an event loop runs, here the dialog's modal loop started by
        // the command under test.
        timer_.start(0);
    }

private:
    QTimer timer_;
};

void showTab(Einstellungen* d, int tab)
{
    QTabBar* bar = d->TabPanel1()->tabBar();
    // The click goes to the tab's centre on the bar, as a mouse user would.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    QCOMPARE(d->TabPanel1()->Value(), qint64(tab));
}

// Whether a cell editor of the list has the focus.
bool editing(fw::Listbox* list)
{
    QWidget* f = QApplication::focusWidget();
    // Cell editors live inside the view's viewport, so a focused line edit there means an edit is
    // under way.
    return qobject_cast<QLineEdit*>(f) && list->viewport()->isAncestorOf(f);
}

QPoint cellCenter(fw::Listbox* list, int row, int column)
{
    // visualRect is in viewport coordinates, which are the coordinates the clicks on the viewport
    // use.
    return list->visualRect(list->model()->index(row, column)).center();
}

// Clicks the cell and types over its text, as a teacher does: the first key
// opens the cell's editor, the others go to it. Return ends the edit unless
// `leaveOpen`.
void typeIntoCell(fw::Listbox* list, int row, const QString& text, bool leaveOpen = false)
{
    // A click on the row already selected would start a second, delayed edit.
    list->clearSelection();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cellCenter(list, row, 1));
    // The first character opens the editor, so an empty text would never start an edit.
    QVERIFY(!text.isEmpty());
    QTest::keyClicks(list, text.left(1));
    QVERIFY2(editing(list), "no cell editor opened");
    // Once the editor is open it has the focus, so the rest of the text goes to it.
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClicks(editor, text.mid(1));
    if (!leaveOpen) {
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editing(list));  // the view ends the edit from its queue
        // OK is the default button (see layout), so a Return that reached the dialog would have
        // closed it.
        QVERIFY2(list->window()->isVisible(), "Return in a cell pressed the default button");
    }
}

void clickOk(Einstellungen* d) { QTest::mouseClick(d->PushButton1(), Qt::LeftButton); }

QStringList column(fw::Listbox* list, int c)
{
    QStringList texts;
    for (int r = 0; r < list->ListCount(); ++r) texts << list->Cell(r, c);
    return texts;
}

QList<int> boldRows(fw::Listbox* list)
{
    QList<int> rows;
    // Only column 1, the percent column, is checked for bold.
    for (int r = 0; r < list->ListCount(); ++r)
        if (list->CellBold(r, 1)) rows << r;
    return rows;
}

std::vector<qint64> boundaries(Hauptfenster* w, int system)
{
    std::vector<qint64> values;
    // Rows 0 to GrenzenAnzahl + 1 include the fixed top and bottom. For system 1 that is 7 values:
    // 1000, five editable ones and 0.
    for (int r = 0; r <= w->GrenzenAnzahl(system) + 1; ++r) values.push_back(w->Grenzen(r, system));
    return values;
}

// Column 1 of system 1 as built in. The stored tenths of a percent, 900 to 0, show as " 90,0" to "
// 0,0".
const QStringList system1Percent{" 90,0", " 77,0", " 65,0", " 50,0", " 30,0", " 0,0"};

// The settings file as the writer produces it for the built-in tables.
QStringList builtInIni(int page, const QString& maximum)
{
    QStringList lines{QString("[Page=%1]").arg(page), QString("[MaxPunkt=%1]").arg(maximum), "[Plenzo+/-]"};
    for (int v : {1000, 950, 920, 880, 840, 810, 770, 710, 670, 630, 540, 500, 460, 330, 300, 0})
        lines << QString::number(v);
    lines << "[PlenzoPur]";
    for (int v : {1000, 900, 770, 650, 500, 300, 0}) lines << QString::number(v);
    lines << "[Punkte]";
    for (int v : {1000, 980, 950, 920, 880, 840, 810, 770, 710, 670, 630, 540, 500, 460, 330, 300, 0})
        lines << QString::number(v);
    return lines;
}

QStringList iniLines(const testing::ConfigDir& config)
{
    QString text = QString::fromUtf8(config.readIniBytes());
    // Line ends are unified, and the empty piece after the final newline is dropped, so the lines
    // compare equal to builtInIni.
    text.replace("\r\n", "\n");
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace

class TestEinstellungen : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::ConfigDir> config_;
    std::unique_ptr<testing::MessageRecorder> messages_;

private slots:
    void initTestCase() { testing::installApplication(); }
    // Every test gets its own settings folder and records its messages.
    void init()
    {
        // Each test starts with its own fresh settings folder, so no settings file carries over.
        config_ = std::make_unique<testing::ConfigDir>();
        messages_ = std::make_unique<testing::MessageRecorder>();
    }
    void cleanup()
    {
        // The two are released in the reverse order of their creation.
        messages_.reset();
        config_.reset();
    }

    void layout()
    {
        MainWindow w;
        SettingsDialog d;
        QCOMPARE(d->windowTitle(), QString("Einstellungen"));
        // The dialog is always 291 × 465 pixels.
        QCOMPARE(d->size(), QSize(291, 465));
        QVERIFY(d->isModal());
        QVERIFY(d->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(d->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(d->windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(d->StaticText1()->Text(), QString("Grenzen in Prozent"));
        QVERIFY(d->StaticText1()->font().bold());
        QCOMPARE(d->PushButton1()->Caption(), QString("OK"));
        QVERIFY(d->PushButton1()->isDefault());
        QCOMPARE(d->PushButton2()->Caption(), QString("Abbrechen"));
        QCOMPARE(d->PushButton3()->Caption(), QString("Zurücksetzen"));
        QCOMPARE(d->TabPanel1()->tabBar()->tabText(0), QString("Plenzo +/-"));
        QCOMPARE(d->TabPanel1()->tabBar()->tabText(1), QString("Plenzo"));
        QCOMPARE(d->TabPanel1()->tabBar()->tabText(2), QString("Punkte"));
        QVERIFY(!d->TabPanel1()->accessibleName().isEmpty());

        // The places of the heading, the tab panel, Zurücksetzen, Abbrechen and OK, in the order
        // placesNow lists them.
        const QList<QRect> places{{66, 11, 160, 20}, {20, 41, 240, 343}, {20, 396, 106, 20},
                                  {20, 425, 106, 20}, {154, 425, 106, 20}};
        auto placesNow = [&] {
            return QList<QRect>{d->StaticText1()->geometry(), d->TabPanel1()->geometry(), d->PushButton3()->geometry(),
                                d->PushButton2()->geometry(), d->PushButton1()->geometry()};
        };
        QCOMPARE(placesNow(), places);

        const int rows[] = {15, 6, 16};
        // Each list's height fits its rows without scrollbars: 15, 6 and 16 rows.
        const int heights[] = {261, 114, 275};
        for (int t = 0; t < 3; ++t) {
            showTab(d.d, t);
            fw::Listbox* list = d->LB(t);
            // The dialog edits its own lists, not the main window's.
            QVERIFY(list != w->LB(t));
            QCOMPARE(list->Index(), qint64(t));
            QCOMPARE(list->objectName(), QString("LB(%1)").arg(t));
            // All three lists start at (43, 86) relative to the dialog; only the height differs.
            QCOMPARE(QRect(list->mapTo(d.d, QPoint()), list->size()), QRect(43, 86, 113, heights[t]));
            QCOMPARE(list->ListCount(), qint64(rows[t]));
            QCOMPARE(column(list, 0), calc::GradeTexts(t));
            QCOMPARE(list->horizontalHeaderItem(0)->text(), QString("Note"));
            QCOMPARE(list->horizontalHeaderItem(1)->text(), QString("ab(%)"));
            QCOMPARE(list->columnWidth(0), 50);
            QVERIFY(list->accessibleName().startsWith("Grenzen in Prozent"));
            QVERIFY(!list->verticalScrollBar()->isVisible());
            QVERIFY(!list->horizontalScrollBar()->isVisible());
            // The last percent cell must lie fully inside the viewport, so nothing is cut off.
            const QRect last = list->visualRect(list->model()->index(rows[t] - 1, 1));
            QVERIFY2(last.bottom() < list->viewport()->height(), qPrintable(QString::number(t)));
            QVERIFY(last.right() < list->viewport()->width());
        }

        // Resizing moves nothing.
        d->resize(420, 600);
        // Events run so any layout reaction to the resize would show.
        QCoreApplication::processEvents();
        QCOMPARE(placesNow(), places);
        QCOMPARE(QRect(d->LB(2)->mapTo(d.d, QPoint()), d->LB(2)->size()), QRect(43, 86, 113, 275));
    }

    void headingHasTheMainWindowsHeightOnEveryTab()
    {
        MainWindow w;
        // The heading height of the main window's list is the measure for all three lists of the
        // dialog.
        const int heading = w->LB(0)->horizontalHeader()->height();
        SettingsDialog d;
        // Every tab is reached from each of the other two. The hidden lists are checked on each
        // visit too.
        for (int t : {1, 2, 0, 2, 1, 0}) {
            showTab(d.d, t);
            QVERIFY(d->LB(t)->isVisible());
            for (int l = 0; l < 3; ++l)
                QVERIFY2(testing::headingAndRowsFit(d->LB(l), heading).isEmpty(),
                         qPrintable(QString("LB(%1): %2").arg(l).arg(testing::headingAndRowsFit(d->LB(l), heading))));
        }
    }

    void focusOrder()
    {
        MainWindow w;
        SettingsDialog d;
        // OK has the focus on opening. The Tab presses then cycle through the dialog and back to
        // OK.
        QCOMPARE(QApplication::focusWidget(), d->PushButton1());
        const QList<QWidget*> order{d->PushButton2(), d->TabPanel1()->tabBar(), d->LB(0), d->PushButton3(),
                                    d->PushButton1()};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void opensOnFirstTab_data()
    {
        QTest::addColumn<int>("system");
        QTest::newRow("main window on system 0") << 0;
        QTest::newRow("main window on system 1") << 1;
        QTest::newRow("main window on system 2") << 2;
    }
    // Through the menu shortcut, as the user opens it.
    void opensOnFirstTab()
    {
        QFETCH(int, system);
        MainWindow w;
        w->PopupMenu1()->SetListIndex(system);
        qint64 tab = -1;
        bool modal = false;
        QStringList shown;
        QList<int> bold;
        WhileOpen driver([&](Einstellungen* d) {
            // keyClick returns only after the driver has closed the dialog, so these values are
            // read while the dialog's modal loop runs.
            modal = QApplication::activeModalWidget() == d;
            tab = d->TabPanel1()->Value();
            shown = column(d->LB(1), 1);
            for (int t = 0; t < 3; ++t) bold += boldRows(d->LB(t));
            QTest::mouseClick(d->PushButton2(), Qt::LeftButton);
        });
        // Ctrl+Comma on the main window is the menu shortcut that opens the dialog.
        QTest::keyClick(w.w, Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(modal);
        // Tab 0 is shown whatever system the main window uses.
        QCOMPARE(tab, qint64(0));
        QCOMPARE(shown, system1Percent);
        QVERIFY(bold.isEmpty());
        QCOMPARE(Instance::Find(), nullptr);
        QVERIFY(messages_->messages.isEmpty());
    }

    // Each command builds a new dialog from the table of that moment.
    void menuCommandBuildsNewDialogEachTime()
    {
        MainWindow w;
        QStringList first, second;
        // Each driver stores column 1 of system 1 and closes the dialog with Escape.
        auto readAndCancel = [](QStringList* into) {
            return [into](Einstellungen* d) {
                *into = column(d->LB(1), 1);
                QTest::keyClick(d, Qt::Key_Escape);
            };
        };
        {
            WhileOpen driver(readAndCancel(&first));
            QCOMPARE(w->AppleEinstellungen_Action(), false);
        }
        // The main window's table changes between the two commands; 850 tenths of a percent show
        // as " 85,0" only in a dialog built afterwards.
        w->Grenzen(1, 1) = 850;
        {
            WhileOpen driver(readAndCancel(&second));
            QCOMPARE(w->AppleEinstellungen_Action(), false);
        }
        QCOMPARE(first.value(0), QString(" 90,0"));
        QCOMPARE(second.value(0), QString(" 85,0"));
        QCOMPARE(Instance::Find(), nullptr);
    }

    void onlyTheBottomRowIsFixed()
    {
        MainWindow w;
        SettingsDialog d;
        for (int t = 0; t < 3; ++t) {
            fw::Listbox* list = d->LB(t);
            const int n = int(w->GrenzenAnzahl(t));
            for (int r = 0; r < n; ++r) {
                // In every row above the bottom, the percent is editable and the grade is not.
                QVERIFY(list->CellEditable(r, 1));
                QVERIFY(!list->CellEditable(r, 0));
            }
            QVERIFY(!list->CellEditable(n, 1));
            // The bottom row is fixed at 0 percent.
            QCOMPARE(list->Cell(n, 1), QString(" 0,0"));
        }
        // A double click on the bottom row opens no editor.
        showTab(d.d, 1);
        // Row 5 is the bottom row of system 1.
        QTest::mouseDClick(d->LB(1)->viewport(), Qt::LeftButton, {}, cellCenter(d->LB(1), 5, 1));
        QVERIFY(!editing(d->LB(1)));
    }

    void headingClickKeepsRowOrder()
    {
        MainWindow w;
        SettingsDialog d;
        showTab(d.d, 2);
        fw::Listbox* list = d->LB(2);
        const QStringList grades = column(list, 0), percent = column(list, 1);
        QHeaderView* header = list->horizontalHeader();
        for (int c = 0; c < 2; ++c) {
            // The click point lies 5 pixels into each heading section, halfway down the header.
            const QPoint p(header->sectionViewportPosition(c) + 5, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, p);
        }
        // After two clicks on each heading, both columns keep their first order.
        QCOMPARE(column(list, 0), grades);
        QCOMPARE(column(list, 1), percent);
    }

    void okUnchangedStoresAndRewrites()
    {
        MainWindow w;
        // A maximum typed but not yet confirmed: the recompute after OK shows it.
        w->MaxPunkt()->SetText("50");
        QCOMPARE(w->LB(1)->Cell(0, 1), QString(" 90,0"));
        const auto before = boundaries(w.w, 1);
        {
            SettingsDialog d;
            showTab(d.d, 1);
            clickOk(d.d);
            QVERIFY(!d.isOpen());
        }
        QCOMPARE(Instance::Find(), nullptr);
        QCOMPARE(boundaries(w.w, 1), before);
        // The recompute after OK uses the maximum 50: 90 percent of it is " 45,0", and the top
        // range ends at " 50,0".
        QCOMPARE(w->LB(1)->Cell(0, 1), QString(" 45,0"));
        QCOMPARE(w->LB(1)->Cell(0, 2), QString(" 50,0"));
        QVERIFY(messages_->messages.isEmpty());
        // OK writes the file even when no boundary changed.
        QCOMPARE(iniLines(*config_), builtInIni(0, "50"));
    }

    void okReadsCellText_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("stored");
        // Cells hold percents, stored in tenths: "92,5" becomes 925. "92,58" is cut to 925, not
        // rounded. A value equal to the top or to the row above is accepted, and text with no
        // number is stored as 0.
        QTest::newRow("decimal comma") << 0 << "92,5" << qint64(925);
        QTest::newRow("decimal point") << 0 << "92.5" << qint64(925);
        QTest::newRow("second decimal cut off") << 0 << "92,58" << qint64(925);
        QTest::newRow("equal to the top") << 0 << "100" << qint64(1000);
        QTest::newRow("equal to the row above") << 1 << "90" << qint64(900);
        QTest::newRow("no number is 0") << 4 << "abc" << qint64(0);
        QTest::newRow("leading blanks") << 3 << "   55" << qint64(550);
    }
    void okReadsCellText()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(qint64, stored);
        MainWindow w;
        SettingsDialog d;
        showTab(d.d, 1);
        typeIntoCell(d->LB(1), row, text);
        // A failed QVERIFY in typeIntoCell returns only from that helper, so the test stops here
        // itself.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(d->LB(1)->Cell(row, 1), text);
        clickOk(d.d);
        QVERIFY(!d.isOpen());
        // List row r holds boundary r + 1, because boundary 0 is the fixed top of 1000.
        QCOMPARE(w->Grenzen(row + 1, 1), stored);
        QCOMPARE(w->Grenzen(0, 1), qint64(1000));
        QCOMPARE(w->Grenzen(6, 1), qint64(0));
    }

    void risesAreMarked_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("bold");
        // A row whose value is above the row over it is a rise, and both rows turn bold. 80 in row
        // 2 is above row 1's 77, so rows 1 and 2 are bold. 100,5 in row 0 exceeds the top, so only
        // row 0 is bold.
        QTest::newRow("one rise") << QList<int>{2} << QStringList{"80"} << QList<int>{1, 2};
        QTest::newRow("first row above the top") << QList<int>{0} << QStringList{"100,5"} << QList<int>{0};
        // 95 in row 1 tops row 0's 90, and 70 in row 3 tops row 2's 65, so rows 0 to 3 are bold.
        QTest::newRow("several rises") << QList<int>{1, 3} << QStringList{"95", "70"} << QList<int>{0, 1, 2, 3};
        // "abc" reads as 0, so row 1's 77 is a rise over it.
        QTest::newRow("no number above a number") << QList<int>{0} << QStringList{"abc"} << QList<int>{0, 1};
        // The huge number must read below row 2's 65, which makes rows 1 and 2 bold.
        QTest::newRow("beyond 64 bit, then a number") << QList<int>{1} << QStringList{"1e300"} << QList<int>{1, 2};
    }
    void risesAreMarked()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, bold);
        // The file's bytes are kept so the test can show that a refused OK leaves the file
        // untouched.
        config_->writeIni(builtInIni(0, "100"));
        const QByteArray file = config_->readIniBytes();
        MainWindow w;
        const auto table = w->Table();
        const QString range = w->LB(1)->Cell(0, 1);
        SettingsDialog d;
        showTab(d.d, 1);
        for (int i = 0; i < rows.size(); ++i) typeIntoCell(d->LB(1), rows[i], texts[i]);
        if (QTest::currentTestFailed()) return;
        clickOk(d.d);
        // A rise keeps the dialog open and changes nothing: no boundary, no range of the main
        // window and no file.
        QVERIFY(d.isOpen());
        QCOMPARE(boldRows(d->LB(1)), bold);
        QVERIFY(boldRows(d->LB(0)).isEmpty());
        QVERIFY(boldRows(d->LB(2)).isEmpty());
        for (int s = 0; s < 3; ++s)
            for (int r = 0; r < calc::BoundaryTable::Rows; ++r) QCOMPARE(w->Grenzen(r, s), table.Grenzen(r, s));
        QCOMPARE(w->LB(1)->Cell(0, 1), range);
        QCOMPARE(config_->readIniBytes(), file);
        QVERIFY(messages_->messages.isEmpty());
    }

    void boldStaysUntilClosed()
    {
        MainWindow w;
        {
            SettingsDialog d;
            showTab(d.d, 1);
            typeIntoCell(d->LB(1), 2, "80");
            clickOk(d.d);
            QCOMPARE(boldRows(d->LB(1)), (QList<int>{1, 2}));
            // 65 no longer rises above 77, yet rows 1 and 2 stay bold. 55 rises above row 3's 50,
            // which adds rows 3 and 4.
            typeIntoCell(d->LB(1), 2, "65");  // corrected
            typeIntoCell(d->LB(1), 4, "55");  // a new rise elsewhere
            clickOk(d.d);
            QVERIFY(d.isOpen());
            QCOMPARE(boldRows(d->LB(1)), (QList<int>{1, 2, 3, 4}));
            // Zurücksetzen brings back the built-in values but leaves the bold rows.
            QTest::mouseClick(d->PushButton3(), Qt::LeftButton);
            QCOMPARE(column(d->LB(1), 1), system1Percent);
            QCOMPARE(boldRows(d->LB(1)), (QList<int>{1, 2, 3, 4}));
            // The reset values hold no rise, so OK is accepted and closes the dialog.
            clickOk(d.d);
            QVERIFY(!d.isOpen());
        }
        // A dialog opened afresh starts with no bold row.
        SettingsDialog again;
        for (int t = 0; t < 3; ++t) QVERIFY(boldRows(again->LB(t)).isEmpty());
    }

    void editsOnOtherTabsAreDropped()
    {
        MainWindow w;
        {
            SettingsDialog d;
            // The dialog opens on tab 0, so this edit needs no tab click.
            typeIntoCell(d->LB(0), 0, "97");
            showTab(d.d, 2);
            typeIntoCell(d->LB(2), 0, "99");
            showTab(d.d, 1);
            typeIntoCell(d->LB(1), 0, "85");
            clickOk(d.d);
            QVERIFY(!d.isOpen());
        }
        // Only the tab shown when OK is pressed is stored: 950 and 980 are the built-in values of
        // systems 0 and 2.
        QCOMPARE(w->Grenzen(1, 0), qint64(950));
        QCOMPARE(w->Grenzen(1, 1), qint64(850));
        QCOMPARE(w->Grenzen(1, 2), qint64(980));
        SettingsDialog d;
        // A new dialog shows the stored table, so the dropped edits are gone there too.
        QCOMPARE(d->LB(0)->Cell(0, 1), QString(" 95,0"));
        QCOMPARE(d->LB(1)->Cell(0, 1), QString(" 85,0"));
        QCOMPARE(d->LB(2)->Cell(0, 1), QString(" 98,0"));
    }

    void valueStillBeingTypedIsTaken()
    {
        MainWindow w;
        SettingsDialog d;
        showTab(d.d, 1);
        // The editor stays open, holding "85" uncommitted, when OK is clicked.
        typeIntoCell(d->LB(1), 0, "85", true);
        QVERIFY(editing(d->LB(1)));
        clickOk(d.d);
        QVERIFY(!d.isOpen());
        // OK still stores the uncommitted value.
        QCOMPARE(w->Grenzen(1, 1), qint64(850));
    }

    void closingStoresNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Abbrechen") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("title bar close") << "close";
        QTest::newRow("after a rejected OK") << "rejected";
    }
    void closingStoresNothing()
    {
        QFETCH(QString, how);
        MainWindow w;
        const auto before = boundaries(w.w, 1);
        {
            SettingsDialog d;
            showTab(d.d, 1);
            typeIntoCell(d->LB(1), 0, "85");
            if (how == "button") {
                QTest::mouseClick(d->PushButton2(), Qt::LeftButton);
            } else if (how == "escape") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else if (how == "close") {
                d->close();
            } else {
                // 88 in row 1 rises above the 85 typed in row 0, so OK is refused and the dialog
                // stays open for Abbrechen.
                typeIntoCell(d->LB(1), 1, "88");
                clickOk(d.d);
                QVERIFY(d.isOpen());
                QTest::mouseClick(d->PushButton2(), Qt::LeftButton);
            }
            QVERIFY(!d.isOpen());
            QCOMPARE(Instance::Find(), nullptr);
        }
        // Whichever way the dialog closed, the main window's table is unchanged.
        QCOMPARE(boundaries(w.w, 1), before);
        QCOMPARE(w->LB(1)->Cell(0, 1), QString(" 90,0"));
        SettingsDialog d;
        QCOMPARE(column(d->LB(1), 1), system1Percent);
        // Closing without OK never writes the settings file.
        QVERIFY(!config_->iniExists());
    }

    void resetRestoresAllTabs()
    {
        MainWindow w;
        SettingsDialog d;
        QList<QStringList> shown;
        for (int t = 0; t < 3; ++t) shown << column(d->LB(t), 1);
        for (int t = 0; t < 3; ++t) {
            showTab(d.d, t);
            typeIntoCell(d->LB(t), 1, "12,5");
            // "abc" is text with no number; it must be reset like any other edit.
            typeIntoCell(d->LB(t), 3, "abc");
        }
        // One click restores column 1 on every tab, not only on the tab shown.
        QTest::mouseClick(d->PushButton3(), Qt::LeftButton);
        QVERIFY(d.isOpen());
        for (int t = 0; t < 3; ++t) QCOMPARE(column(d->LB(t), 1), shown[t]);
        // The fixed bottom row and the editability of the rows above it survive the reset.
        QCOMPARE(d->LB(1)->Cell(5, 1), QString(" 0,0"));
        QVERIFY(d->LB(1)->CellEditable(4, 1));
        QVERIFY(!d->LB(1)->CellEditable(5, 1));
        QVERIFY(messages_->messages.isEmpty());
    }

    // The reload puts back the boundaries of the file (or the built-in ones),
    // recomputes the main window's ranges, and leaves its maximum and grading
    // system as they were.
    void resetReloadsOnlyTheBoundaries()
    {
        config_->writeIni(builtInIni(0, "100"));
        MainWindow w;
        w->PopupMenu1()->SetListIndex(2);
        w->MaxPunkt()->SetText("50");
        // This table lives only in memory; 70 percent of 50 shows as " 35,0".
        w->Grenzen(1, 1) = 700;  // a table the file does not hold
        w->BerechneTabelle();
        QCOMPARE(w->LB(1)->Cell(0, 1), QString(" 35,0"));

        QStringList saved = builtInIni(0, "80");
        saved[21] = "850";  // system 1, row 1
        config_->writeIni(saved);

        SettingsDialog d;
        // On opening, the dialog shows the main window's table in memory, not the file.
        QCOMPARE(d->LB(1)->Cell(0, 1), QString(" 70,0"));
        QTest::mouseClick(d->PushButton3(), Qt::LeftButton);
        QVERIFY(d.isOpen());
        QCOMPARE(w->iSelectedLB, qint64(2));
        QCOMPARE(w->PopupMenu1()->ListIndex(), qint64(2));
        // The file's maximum of 80 is not taken; the main window keeps its 50 and its system 2.
        QCOMPARE(w->MaxPunkt()->Text(), QString("50"));
        QVERIFY(messages_->messages.isEmpty());
        QCOMPARE(w->Grenzen(1, 1), qint64(850));
        QCOMPARE(d->LB(1)->Cell(0, 1), QString(" 85,0"));
        // The range is recomputed from the reloaded 850 with the maximum 50: 85 percent of 50 is "
        // 42,5".
        QCOMPARE(w->LB(1)->Cell(0, 1), QString(" 42,5"));
    }

    // A file that fails half-way through the reload: the failure is reported,
    // and the dialog and the main window both show the table now in effect.
    void resetWithBrokenFileShowsWhatWasRead()
    {
        MainWindow w;
        w->MaxPunkt()->SetText("50");
        QStringList broken{"[PlenzoPur]", "1000", "850"};
        // The section holds 18 values where system 1 has 7 rows (boundaries 0 to 6), so reading
        // fails part-way.
        for (int i = 0; i < 16; ++i) broken << "0";  // one value more than the column holds
        config_->writeIni(broken);
        SettingsDialog d;
        QTest::mouseClick(d->PushButton3(), Qt::LeftButton);
        QCOMPARE(messages_->messages.size(), 1);
        QVERIFY(d.isOpen());
        // The 850 read before the failure stays in effect, and so does the maximum the window
        // already had.
        QCOMPARE(w->Grenzen(1, 1), qint64(850));
        QCOMPARE(w->MaxPunkt()->Text(), QString("50"));
        QCOMPARE(d->LB(1)->Cell(0, 1), QString(" 85,0"));
        // Row 1 shows the 0 read from the broken file.
        QCOMPARE(d->LB(1)->Cell(1, 1), QString(" 0,0"));
        QCOMPARE(w->LB(1)->Cell(0, 1), QString(" 42,5"));
    }

    // A teacher's round: a new boundary shows in the ranges at once and again
    // after the next start.
    void acceptedBoundaryShowsNowAndAfterRestart()
    {
        {
            MainWindow w;
            SettingsDialog d;
            showTab(d.d, 1);
            typeIntoCell(d->LB(1), 0, "85");
            clickOk(d.d);
            QVERIFY(!d.isOpen());
            // With the maximum 100, the new 85 starts the range of grade 1, and the next row's
            // range ends just below it at " 84,5". Row 1's own boundary of 77 is unchanged.
            QCOMPARE(w->LB(1)->Cell(0, 1), QString(" 85,0"));
            QCOMPARE(w->LB(1)->Cell(1, 2), QString(" 84,5"));
            QCOMPARE(w->LB(1)->Cell(1, 1), QString(" 77,0"));
        }
        QCOMPARE(iniLines(*config_).value(21), QString("850"));
        // A new window stands for the next start; it reads the boundary back from the file.
        MainWindow w;
        QCOMPARE(w->Grenzen(1, 1), qint64(850));
        QCOMPARE(w->LB(1)->Cell(0, 1), QString(" 85,0"));
        SettingsDialog d;
        QCOMPARE(d->LB(1)->Cell(0, 1), QString(" 85,0"));
    }
};

// Generates main(), which sets up the application and runs every private slot of
// TestEinstellungen.
QTEST_MAIN(TestEinstellungen)
#include "test_einstellungen.moc"
