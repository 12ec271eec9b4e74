// The main window's menu commands, chosen through the real menus and shortcuts.
#include "windows/aboutdialog.h"
#include "framework/menubar.h"
#include "framework/printing.h"
#include "support/fixtures.h"

#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>
#include <functional>

using dialogs::AboutDialog;

namespace {

// Runs `step` on the about box once it is shown, then closes it with OK.
void whenAboutBoxShown(std::function<void(AboutDialog*)> step)
{
    // The timer is started before the box opens and polls every 10 ms, so it fires in whatever
    // event loop runs while the box is shown.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, step] {
        AboutDialog* box = fw::ImplicitInstance<AboutDialog>::Find();
        // Keeps polling until the box exists and is visible.
        if (!box || !box->isVisible()) return;
        // Stopped and scheduled for deletion before step runs, so the step runs once and the
        // parentless timer does not leak.
        poll->stop();
        poll->deleteLater();
        step(box);
        // OK closes the box, which lets the call that opened it return.
        QTest::mouseClick(box->PushButton1(), Qt::LeftButton);
    });
    poll->start();
}

// May return null when no menu of that object name exists; choose checks this.
QMenu* menuOf(calc::Hauptfenster* w, const QString& name) { return w->menuBar()->findChild<QMenu*>(name); }

// Opens a menu of the bar with a real click and chooses one of its items.
void choose(calc::Hauptfenster* w, const QString& menuName, const QString& itemName)
{
    QMenu* menu = menuOf(w, menuName);
    QVERIFY(menu);
    QMenuBar* bar = w->menuBar();
    // Clicks the centre of the menu's title in the bar, opening it as a user would.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    // The item's QAction is looked up by item name through MenuBarItems.
    QAction* item = w->MenuBarItems()->Item(itemName).Action();
    // A click on a disabled item would do nothing, so an enabled item is required.
    QVERIFY(item->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

// Every item's enabled state, by name.
void collectEnabled(const fw::MenuItem& item, QMap<QString, bool>& states)
{
    // Depth-first over all descendants; an item name found twice keeps the last state seen.
    for (const auto& child : item.Children()) {
        states[child->Name] = child->Enabled();
        collectEnabled(*child, states);
    }
}

}  // namespace

class TestMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::installApplication(); }

    void aboutShowsTheVersionEveryTime()
    {
        testing::ConfigDir config;
        testing::MainWindow w;
        QVERIFY(QTest::qWaitForWindowActive(w.w));
        QStringList shown;
        // Two rounds check that the box opens, and shows the version, every time.
        for (int i = 0; i < 2; ++i) {
            // Armed before the item is chosen, because the box is modal.
            whenAboutBoxShown([&](AboutDialog* box) {
                // Only the first line of the text is kept.
                shown << box->StaticText1()->Text().section(u'\n', 0, 0);
                QVERIFY(box->isModal());
            });
            choose(w.w, QStringLiteral("UntitledMenu0"), QStringLiteral("AppleUeber"));
            // Waits until the box is gone before the next round.
            QTRY_VERIFY(!fw::ImplicitInstance<AboutDialog>::Find());
        }
        QCOMPARE(shown, QStringList({QStringLiteral("Plenzo 1.5"), QStringLiteral("Plenzo 1.5")}));
    }

    void aboutHandlerReturnsAfterTheBoxClosed()
    {
        testing::ConfigDir config;
        testing::MainWindow w;
        bool wasShown = false;
        // Armed before the direct call, because the handler shows the box and waits for it.
        whenAboutBoxShown([&](AboutDialog*) { wasShown = true; });
        // The handler returns false only after the box has been closed by OK.
        QCOMPARE(w->AppleUeber_Action(), false);
        QVERIFY(wasShown);
        QVERIFY(!fw::ImplicitInstance<AboutDialog>::Find());
    }

    void openingAMenuEnablesOnlyTheAboutItem()
    {
        testing::ConfigDir config;
        testing::MainWindow w;
        QVERIFY(QTest::qWaitForWindowActive(w.w));
        // Disabled first, so the test can see that opening a menu enables it again.
        w->AppleUeber().SetEnabled(false);
        QMap<QString, bool> before;
        collectEnabled(*w->MenuBarItems(), before);
        QVERIFY(!before.value(QStringLiteral("AppleUeber")));

        QMenu* menu = menuOf(w.w, QStringLiteral("UntitledMenu2"));  // "Ablage": any menu brings the items up to date
        QMenuBar* bar = w->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QMap<QString, bool> after;
        collectEnabled(*w->MenuBarItems(), after);
        // Closed before the comparison, after the states were read.
        menu->close();

        // Every item must keep its state, except AppleUeber, which must become enabled.
        QMap<QString, bool> expected = before;
        expected[QStringLiteral("AppleUeber")] = true;
        QCOMPARE(after, expected);
    }

    void printShortcutPrints()
    {
        testing::ConfigDir config;
        testing::MainWindow w;
        QVERIFY(QTest::qWaitForWindowActive(w.w));
        int setupShown = 0;
        // The first callback stands in for the print setup dialog and returns false;
        // SetPrintDialogs returns the previous pair.
        const fw::PrintDialogs old = fw::SetPrintDialogs({[&](QPrinter&) {
                                                              ++setupShown;
                                                              return false;
                                                          },
                                                          {}});
        w->Punkte()->setFocus();
        // Ctrl+P is sent while the Punkte field has focus.
        QTest::keyClick(w->Punkte(), Qt::Key_P, Qt::ControlModifier);
        // Restored before the check, so a failing QCOMPARE does not leave the callbacks replaced.
        fw::SetPrintDialogs(old);
        // Exactly one setup dialog shown, and the cancel stops further printing.
        QCOMPARE(setupShown, 1);
    }

    void copyFromTheMenu()
    {
        testing::ConfigDir config;
        testing::MainWindow w;
        QVERIFY(QTest::qWaitForWindowActive(w.w));
        // Cleared, so an image found afterwards can only come from EditCopy.
        QGuiApplication::clipboard()->clear();
        choose(w.w, QStringLiteral("UntitledMenu0"), QStringLiteral("EditCopy"));
        // QTRY, since the clipboard may be filled after the click returns.
        QTRY_COMPARE(QGuiApplication::clipboard()->image().size(), QSize(559, 370));
    }

    void itemsWithoutHandlerDoNothing_data()
    {
        QTest::addColumn<QString>("item");
        // One data row per item name.
        for (const char* name : {"EditUndo", "EditCut", "EditPaste", "EditClear"}) QTest::newRow(name) << QString::fromLatin1(name);
    }
    void itemsWithoutHandlerDoNothing()
    {
        QFETCH(QString, item);
        testing::ConfigDir config;
        testing::MainWindow w;
        int printDialogs = 0;
        const fw::PrintDialogs old = fw::SetPrintDialogs({[&](QPrinter&) {
                                                              ++printDialogs;
                                                              return false;
                                                          },
                                                          {}});
        // Known text, so any change to the clipboard shows.
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        QAction* action = w->MenuBarItems()->Item(item).Action();
        const bool enabled = action->isEnabled();
        // Enabled just for the trigger, because triggering a disabled QAction does nothing; the
        // old state is put back afterwards.
        action->setEnabled(true);
        action->trigger();
        action->setEnabled(enabled);
        fw::SetPrintDialogs(old);
        // No print dialog, no about box and no clipboard change.
        QCOMPARE(printDialogs, 0);
        QVERIFY(!fw::ImplicitInstance<AboutDialog>::Find());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    }
};

QTEST_MAIN(TestMenu)
#include "test_menu.moc"
