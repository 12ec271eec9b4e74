// The points list and the change-value dialog, driven through the real
// widgets; the modal dialog is worked from a timer while it is shown.
#include "support/fixtures.h"

#include "windows/changevalue.h"
#include "core/text.h"

#include <QTabBar>
#include <QtTest>
#include <functional>

using dialogs::ChangeValue;
using testing::MainWindow;

namespace {

// Switches pages by clicking the centre of the tab's rectangle, so the change goes through the tab
// bar as a user's click would; in these tests page 1 holds the points list and page 0 the
// calculator.
void showPage(calc::Hauptfenster* w, int page)
{
    QTabBar* bar = w->TabPanel1()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

void press(fw::PushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Renders each row as its first two cells joined by a space, e.g. "1:" and "0,5" give "1: 0,5", so
// a whole list compares as one QStringList.
QStringList rows(fw::Listbox* list)
{
    QStringList out;
    for (int r = 0; r < list->ListCount(); ++r) out << list->Cell(r, 0) + u' ' + list->Cell(r, 1);
    return out;
}

// Aims at column 1, the value cell, of the given row in viewport coordinates; clicks and
// double-clicks on a list view go to its viewport, not to the view itself.
QPoint rowCenter(fw::Listbox* list, int row) { return list->visualRect(list->model()->index(row, 1)).center(); }

void selectRow(fw::Listbox* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCenter(list, row));
}

// Runs `work` on the change-value dialog once it is shown modally; records
// whether it was shown at all.
struct DialogDriver {
    // Set only from inside the timer, once the dialog was found visible; read after openDialog has
    // returned.
    bool shown = false;
    // The zero-delay timer fires on the next event-loop pass, which is the dialog's own modal
    // loop, so expect has to be called before the dialog is opened; if no dialog is showing by
    // then, work never runs and shown stays false. The lambda writes through this, so the driver
    // has to stay alive until the timer has fired.
    void expect(std::function<void(ChangeValue*)> work)
    {
        QTimer::singleShot(0, [this, work] {
            ChangeValue* d = fw::ImplicitInstance<ChangeValue>::Find();
            if (!d || !d->isVisible()) return;
            shown = true;
            work(d);
            // Never leave a modal loop running behind a failed test.
            if (ChangeValue* still = fw::ImplicitInstance<ChangeValue>::Find()) still->close();
        });
    }
};

// The three user paths into the change-value dialog; changeEntry runs each of them.
enum class Opening { DoubleClick, Return, Button };

// row is used only by the double-click; Return and the button act on whatever row is already
// selected, and Return needs the list to hold the focus first.
void openDialog(calc::Hauptfenster* w, Opening how, int row)
{
    fw::Listbox* list = w->PunkteListe();
    switch (how) {
    case Opening::DoubleClick: QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCenter(list, row)); break;
    case Opening::Return:
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        break;
    case Opening::Button: press(w->PushButtonChange()); break;
    }
}

// Changes the entry in row to the typed text through the dialog's OK.
void changeTo(calc::Hauptfenster* w, int row, const QString& typed)
{
    // The change button acts on the selection, so the row is selected first; without a selection
    // no dialog opens.
    selectRow(w->PunkteListe(), row);
    DialogDriver driver;
    driver.expect([&](ChangeValue* d) {
        // Selecting all makes the typed text replace the value offered in the field instead of
        // being appended to it.
        d->PkteAendern()->selectAll();
        QTest::keyClicks(d->PkteAendern(), typed);
        // Return triggers OK, the dialog's default button.
        QTest::keyClick(d->PkteAendern(), Qt::Key_Return);
    });
    openDialog(w, Opening::Button, row);
    QVERIFY(driver.shown);
}

// The one message expected whenever a change would put an entry or a running sum outside
// ±1.000.000.000.000 points.
const QString refused = QStringLiteral(
    "Dieser Wert passt nicht in die Summe: Einträge und Zwischensummen müssen zwischen -1.000.000.000.000 und "
    "1.000.000.000.000 Punkten liegen. Liste und Summe bleiben unverändert.");

}  // namespace

// Registers Opening so that it can serve as a QTest data column.
Q_DECLARE_METATYPE(Opening)

class TestPunkteListe : public QObject {
    Q_OBJECT
    // Each test starts without a settings file.
    std::unique_ptr<testing::ConfigDir> config_;

private slots:
    void initTestCase() { testing::installApplication(); }
    // A fresh ConfigDir for each test; cleanup drops it again so no settings carry over between
    // tests.
    void init() { config_ = std::make_unique<testing::ConfigDir>(); }
    void cleanup() { config_.reset(); }

    // Summe counts tenths of a point and AddValue(n) adds n halves of a point: 1, 20 and 15 add 5,
    // 100 and 75, so Summe is 180 and the field shows "18,0"; Clear Last then takes off the last
    // 75, leaving 105.
    void addAndClearLast()
    {
        MainWindow w;
        showPage(w.w, 1);
        // Before any entry the sum field is blank, not "0,0".
        QCOMPARE(w->EFSumme()->Text(), QString());
        press(w->AddValue(1));
        press(w->AddValue(20));
        press(w->AddValue(15));
        QCOMPARE(rows(w->PunkteListe()), QStringList({"1: 0,5", "2: 10", "3: 7.5"}));
        QCOMPARE(w->Summe, qint64(180));
        QCOMPARE(w->Count, qint64(3));
        QCOMPARE(w->EFSumme()->Text(), QString("18,0"));
        press(w->PushButtonCL());
        QCOMPARE(w->Summe, qint64(105));
        QCOMPARE(w->EFSumme()->Text(), QString("10,5"));
        // After Clear Last the next entry reuses the freed number 3.
        press(w->AddValue(21));
        QCOMPARE(rows(w->PunkteListe()), QStringList({"1: 0,5", "2: 10", "3: 10,5"}));
        QCOMPARE(w->EFSumme()->Text(), QString("21,0"));
    }

    // Clear Last on an empty list changes nothing and leaves the field blank; only Clear writes
    // "0,0".
    void emptyList()
    {
        MainWindow w;
        showPage(w.w, 1);
        press(w->PushButtonCL());
        QCOMPARE(w->Count, qint64(0));
        QCOMPARE(w->EFSumme()->Text(), QString());
        press(w->PushButtonClear());
        QCOMPARE(w->EFSumme()->Text(), QString("0,0"));
        QCOMPARE(w->PunkteListe()->ListCount(), qint64(0));
    }

    void clearEmptiesEverything()
    {
        MainWindow w;
        showPage(w.w, 1);
        for (int i : {3, 4, 5}) press(w->AddValue(i));
        press(w->PushButtonClear());
        QCOMPARE(w->PunkteListe()->ListCount(), qint64(0));
        QCOMPARE(w->Summe, qint64(0));
        QCOMPARE(w->Count, qint64(0));
        QCOMPARE(w->EFSumme()->Text(), QString("0,0"));
    }

    // summe is in tenths: the kept 10 plus the new value, e.g. "1,2,3" is read as 1,2, giving 12 +
    // 10 = 22, and "2,25" is shown as 2,3 and counted as 23, giving 33.
    void changeEntry_data()
    {
        QTest::addColumn<Opening>("how");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<qint64>("summe");
        // The list holds "1" (10) and "0,5" (5); the second entry is changed.
        QTest::newRow("double-click, 2") << Opening::DoubleClick << "2" << "2,0" << qint64(30);
        QTest::newRow("Return, comma") << Opening::Return << "1,5" << "1,5" << qint64(25);
        QTest::newRow("button, point") << Opening::Button << "1.5" << "1,5" << qint64(25);
        QTest::newRow("empty is 0") << Opening::Button << "" << "0,0" << qint64(10);
        QTest::newRow("negative") << Opening::Button << "-3" << "-3,0" << qint64(-20);
        QTest::newRow("no number") << Opening::Button << "abc" << "0,0" << qint64(10);
        QTest::newRow("several commas") << Opening::Button << "1,2,3" << "1,2" << qint64(22);
        QTest::newRow("two decimals counted as shown") << Opening::Button << "2,25" << "2,3" << qint64(33);
    }
    void changeEntry()
    {
        QFETCH(Opening, how);
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        QFETCH(qint64, summe);
        MainWindow w;
        showPage(w.w, 1);
        // AddValue(2) and AddValue(1) give entries of 1 and 0,5 points, 10 and 5 tenths.
        press(w->AddValue(2));
        press(w->AddValue(1));
        selectRow(w->PunkteListe(), 1);

        DialogDriver driver;
        QString offered;
        driver.expect([&](ChangeValue* d) {
            offered = d->PkteAendern()->Text();
            d->PkteAendern()->selectAll();
            // Backspace after select-all empties the field, so the empty row types into a blank
            // field.
            QTest::keyClick(d->PkteAendern(), Qt::Key_Backspace);
            QTest::keyClicks(d->PkteAendern(), typed);
            QTest::keyClick(d->PkteAendern(), Qt::Key_Return);  // presses OK
        });
        openDialog(w.w, how, 1);
        QVERIFY(driver.shown);
        // The dialog opens with the selected entry's value.
        QCOMPARE(offered, QString("0,5"));
        QCOMPARE(w->PunkteListe()->Cell(1, 0), QString("2:"));
        QCOMPARE(w->PunkteListe()->Cell(1, 1), cell);
        QCOMPARE(w->Summe, summe);
        // The sum field shows the tenths divided back by 10 with one decimal, e.g. 25 as "2,5".
        QCOMPARE(w->EFSumme()->Text(), fw::Format(double(summe) / 10.0, "###.0"));
        // OK closes the dialog and ends its instance.
        QVERIFY(!fw::ImplicitInstance<ChangeValue>::Find());
    }

    // The changed entry is counted as 23 tenths and Clear Last removes exactly those 23, so Summe
    // returns to the 10 from before the second entry and the field reads "1,0".
    void changedEntryTakenBackExactly()
    {
        MainWindow w;
        showPage(w.w, 1);
        press(w->AddValue(2));
        const qint64 before = w->Summe;
        press(w->AddValue(1));
        selectRow(w->PunkteListe(), 1);
        DialogDriver driver;
        driver.expect([](ChangeValue* d) {
            // SetValue fills the field directly, with a point as separator, instead of typing.
            d->SetValue("2.25");
            QTest::mouseClick(d->PushButtonOK(), Qt::LeftButton);
        });
        openDialog(w.w, Opening::Button, 1);
        press(w->PushButtonCL());
        QCOMPARE(w->Summe, before);
        QCOMPARE(w->EFSumme()->Text(), QString("1,0"));
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelChangesNothing()
    {
        QFETCH(bool, escape);
        MainWindow w;
        showPage(w.w, 1);
        press(w->AddValue(7));
        selectRow(w->PunkteListe(), 0);
        DialogDriver driver;
        QPointer<ChangeValue> dialog;
        driver.expect([&](ChangeValue* d) {
            dialog = d;
            // The typed "9" must not reach the entry once the dialog is cancelled.
            QTest::keyClicks(d->PkteAendern(), "9");
            if (escape) QTest::keyClick(d->PkteAendern(), Qt::Key_Escape);
            else QTest::mouseClick(d->PushButtonCancel(), Qt::LeftButton);
        });
        openDialog(w.w, Opening::Button, 0);
        QVERIFY(driver.shown);
        QCOMPARE(w->PunkteListe()->Cell(0, 1), QString("3,5"));
        QCOMPARE(w->Summe, qint64(35));
        // Closing queues the dialog's deletion; flushing deferred deletes lets the QPointer turn
        // null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);  // closing ended the instance
    }

    // Without a selection neither Return nor the change button opens the dialog, and ChangePunkte
    // drops its value.
    void noSelectionOpensNothing()
    {
        MainWindow w;
        showPage(w.w, 1);
        press(w->AddValue(7));
        for (Opening how : {Opening::Return, Opening::Button}) {
            DialogDriver driver;
            driver.expect([](ChangeValue*) {});
            openDialog(w.w, how, 0);
            // Lets the driver's timer fire while the driver is still alive; it finds no dialog, so
            // shown stays false.
            QCoreApplication::processEvents();
            QVERIFY(!driver.shown);
            QVERIFY(!fw::ImplicitInstance<ChangeValue>::Find());
        }
        w->ChangePunkte(5);  // nothing selected: dropped
        QCOMPARE(w->Summe, qint64(35));
    }

    // Instance creates the dialog on demand without a main window; a fixed size shows as equal
    // minimum and maximum.
    void dialogDesign()
    {
        ChangeValue* d = ChangeValue::Instance();
        QCOMPARE(d->windowTitle(), QString("Punkte ändern"));
        QCOMPARE(d->size(), QSize(214, 88));
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(d->PushButtonOK()->isDefault());
        QCOMPARE(d->StaticText1()->Text(), QString("Punkte:"));
        QCOMPARE(ChangeValue::Instance(), d);  // the same instance until it closes
        d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!fw::ImplicitInstance<ChangeValue>::Find());
    }

    // MaxPunkt 47 and system 1 are set before the list is filled; the Note button moves the sum
    // onto page 0's Punkte field and grades it there.
    void noteButtonHandsSumToCalculator()
    {
        MainWindow w;
        w->MaxPunkt()->SetText("47");
        w->PopupMenu1()->SetListIndex(1);
        showPage(w.w, 1);
        for (int i : {20, 20, 7}) press(w->AddValue(i));  // 10 + 10 + 3,5
        QCOMPARE(w->EFSumme()->Text(), QString("23,5"));
        press(w->PushButtonNote());
        QCOMPARE(w->TabPanel1()->Value(), qint64(0));
        QCOMPARE(w->Punkte()->Text(), QString("23,5"));
        QCOMPARE(w->Note()->Text(), QString("5"));  // 23 of 47 points; 23,5 would give "4"
    }

    // PushButton3 on page 0 switches to the list page and starts it empty, with the sum showing
    // "0,0" instead of the blank of a new window.
    void punkteButtonStartsListAfresh()
    {
        MainWindow w;
        showPage(w.w, 1);
        press(w->AddValue(4));
        showPage(w.w, 0);
        press(w->PushButton3());
        QCOMPARE(w->TabPanel1()->Value(), qint64(1));
        QCOMPARE(w->PunkteListe()->ListCount(), qint64(0));
        QCOMPARE(w->EFSumme()->Text(), QString("0,0"));
    }

    // Each value lies outside ±10^12 points or is not finite; the last two miss the limit by a
    // single tenth.
    void valueTheSumCannotHoldIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("1e300") << "1e300";
        QTest::newRow("-1e300") << "-1e300";
        QTest::newRow("9,2e17") << "9,2e17";
        QTest::newRow("infinity") << "1e999";
        QTest::newRow("a tenth above a trillion") << "1000000000000,1";
        QTest::newRow("a tenth below minus a trillion") << "-1000000000000,1";
    }
    void valueTheSumCannotHoldIsRefused()
    {
        QFETCH(QString, typed);
        testing::MessageRecorder rec;
        MainWindow w;
        showPage(w.w, 1);
        // Two entries of 5 points each: Summe is 100 tenths.
        press(w->AddValue(10));
        press(w->AddValue(10));
        // Row 0 is changed, so the entry itself would leave the range.
        changeTo(w.w, 0, typed);
        QCOMPARE(rec.messages, QStringList{refused});
        QCOMPARE(rows(w->PunkteListe()), QStringList({"1: 5", "2: 5"}));
        QCOMPARE(w->Summe, qint64(100));
        QCOMPARE(w->EFSumme()->Text(), QString("10,0"));

        // Further changes and "Clear Last" keep list and sum together.
        changeTo(w.w, 1, "7");
        QCOMPARE(rows(w->PunkteListe()), QStringList({"1: 5", "2: 7,0"}));
        QCOMPARE(w->EFSumme()->Text(), QString("12,0"));
        press(w->PushButtonCL());
        QCOMPARE(w->EFSumme()->Text(), QString("5,0"));
        press(w->PushButtonCL());
        QCOMPARE(w->Summe, qint64(0));
        // Only the first change was refused; the later change and both Clear Last presses raise
        // nothing.
        QCOMPARE(rec.messages.size(), 1);
    }

    // Running sums are checked at every position, not only the total, because Clear Last walks
    // back through them.
    void everyRunningSumStaysInRange()
    {
        testing::MessageRecorder rec;
        MainWindow w;
        showPage(w.w, 1);
        // Three entries of 0 to be changed into the limits.
        for (int i = 0; i < 3; ++i) press(w->AddValue(0));
        // The limits themselves are taken.
        changeTo(w.w, 2, "-1000000000000");
        changeTo(w.w, 0, "1000000000000");
        // The two changes leave the total at 0 while each running sum stays within ±10^12.
        QCOMPARE(rows(w->PunkteListe()), QStringList({"1: 1000000000000,0", "2: 0", "3: -1000000000000,0"}));
        QCOMPARE(w->EFSumme()->Text(), QString("0,0"));
        QVERIFY(rec.messages.isEmpty());
        // The total would stay 0,1, but "Clear Last" could bring back the
        // running sum of the first two entries.
        changeTo(w.w, 1, "0,1");
        QCOMPARE(rec.messages, QStringList{refused});
        QCOMPARE(rows(w->PunkteListe()), QStringList({"1: 1000000000000,0", "2: 0", "3: -1000000000000,0"}));
        // Clear Last drops the -10^12 entry, so the running sum of 10^12 becomes the total.
        press(w->PushButtonCL());
        QCOMPARE(w->EFSumme()->Text(), QString("1000000000000,0"));
        // No button adds beyond the limit either.
        press(w->AddValue(1));
        // AddValue(1) would add 0,5 beyond 10^12: refused with the second message, and Count stays
        // 2.
        QCOMPARE(rec.messages.size(), 2);
        QCOMPARE(w->Count, qint64(2));
        // 10^12 points, counted in tenths.
        QCOMPARE(w->Summe, qint64(10'000'000'000'000));
        // A zero entry keeps the sum at the limit and is taken.
        press(w->AddValue(0));
        QCOMPARE(w->Count, qint64(3));
        press(w->PushButtonCL());
        press(w->PushButtonCL());
        QCOMPARE(w->EFSumme()->Text(), QString("1000000000000,0"));
        // Emptying the list by Clear Last leaves "0,0" rather than a blank field.
        press(w->PushButtonCL());
        QCOMPARE(w->EFSumme()->Text(), QString("0,0"));
        QCOMPARE(w->PunkteListe()->ListCount(), qint64(0));
    }
};

QTEST_MAIN(TestPunkteListe)
#include "test_punkteliste.moc"
