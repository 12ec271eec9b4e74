// The menu bar: one instance, the tree in building order, captions,
// shortcuts and enabling.
#include "support/fixtures.h"

#include "framework/menubar.h"

#include <QMenuBar>
#include <QtTest>

using fw::MenuItem;

// Each slot reads the menu through app::Menue(); the first four use only the menu tree, while the
// last two also set up a configuration folder, the application and a main window before they look
// at it.
class TestMenue : public QObject {
    Q_OBJECT
private slots:
    // Both calls must give the same pointer, so the bar is built once and every later slot sees
    // the same tree with the same item states.
    void singleInstance() { QCOMPARE(app::Menue(), app::Menue()); }

    void treeInOrder()
    {
        const fw::MenuBar* bar = app::Menue();
        QStringList top;
        for (const auto& c : bar->Children()) top << c->Name;
        // The top level lists the menus in the order they were built, not the order they appear on
        // screen: only "Ablage" and "Bearbeiten" get a title in the main window (see the slot
        // checking the main window).
        QCOMPARE(top, QStringList({"UntitledMenu4", "UntitledMenu2", "UntitledMenu0", "UntitledMenu5"}));
        // Collects the names of one top-level menu's children in their stored order; the menu is
        // looked up by its name with Child.
        auto names = [&](const char* menu) {
            QStringList n;
            for (const auto& c : bar->Child(menu)->Children()) n << c->Name;
            return n;
        };
        // Separators such as UntitledMenu3 are items of their own in the tree, so they count in
        // the order between the items they split.
        QCOMPARE(names("UntitledMenu2"), QStringList({"AblageDrucken", "UntitledMenu3", "FileQuit", "UntitledMenu8"}));
        QCOMPARE(names("UntitledMenu0"),
                 QStringList({"EditUndo", "UntitledMenu1", "EditCut", "EditCopy", "EditPaste", "EditClear",
                              "UntitledMenu7", "AppleUeber", "AppleEinstellungen", "UntitledMenu6"}));
        // Text is the caption shown in the menu bar, while Name is only the key used in the tree.
        QCOMPARE(bar->Child("UntitledMenu2")->Text, QString("Ablage"));
        QCOMPARE(bar->Child("UntitledMenu0")->Text, QString("Bearbeiten"));
    }

    // One row per named item: its caption, its shortcut (an empty QKeySequence means it has none)
    // and the AutoEnabled flag it is built with.
    void items_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("print") << "AblageDrucken" << "Drucken..." << QKeySequence("Ctrl+P") << true;
        QTest::newRow("quit") << "FileQuit" << "Beenden" << QKeySequence("Ctrl+Q") << true;
        QTest::newRow("undo") << "EditUndo" << "Undo" << QKeySequence("Ctrl+Z") << false;
        QTest::newRow("cut") << "EditCut" << "Ausschneiden" << QKeySequence("Ctrl+X") << false;
        QTest::newRow("copy") << "EditCopy" << "Kopieren" << QKeySequence("Ctrl+C") << true;
        QTest::newRow("paste") << "EditPaste" << "Einfügen" << QKeySequence("Ctrl+V") << false;
        QTest::newRow("clear") << "EditClear" << "Löschen" << QKeySequence() << false;
        QTest::newRow("about") << "AppleUeber" << "Über Plenzo" << QKeySequence() << false;
        QTest::newRow("settings") << "AppleEinstellungen" << "Einstellungen ..." << QKeySequence("Ctrl+,") << true;
    }
    void items()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, enabled);
        // Item returns a reference into the shared bar, and an unknown name throws
        // std::out_of_range (see the separators slot).
        fw::MenuItem& item = app::Menue()->Item(name);
        QCOMPARE(item.Text, caption);
        QCOMPARE(item.Action()->shortcut(), shortcut);
        // This compares the AutoEnabled flag and not the current Enabled state, which the
        // main-window slot checks after the menu is opened.
        QCOMPARE(item.AutoEnabled, enabled);
        QVERIFY(item.Visible);
    }

    void separators()
    {
        QVERIFY(app::Menue()->Item("UntitledMenu3").Action()->isSeparator());
        QVERIFY(app::Menue()->Item("UntitledMenu3").Action()->text().isEmpty());  // no label beside the line
        QVERIFY(app::Menue()->Item("UntitledMenu1").Action()->isSeparator());
        QVERIFY(!app::Menue()->Item("EditCopy").Action()->isSeparator());
        // "Nichts" names no item, so Item must throw instead of giving back a default entry.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, app::Menue()->Item("Nichts"));
    }

    void shownInMainWindowAndAboutEnabledBeforeChoosing()
    {
        // The configuration folder, the application and then the window are set up in this order,
        // as in the quit slot.
        testing::ConfigDir config;
        testing::installApplication();
        testing::MainWindow w;
        QMenuBar* bar = w->menuBar();
        QStringList titles;
        for (QAction* a : bar->actions()) titles << a->text();
        QCOMPARE(titles, QStringList({"Ablage", "Bearbeiten"}));
        // Index 1 is "Bearbeiten", following the titles checked just above.
        QMenu* edit = bar->actions()[1]->menu();
        // The about item is still off after the window is built, so it is enabled when its menu is
        // opened and not when the menu is built.
        QVERIFY(!w->AppleUeber().Enabled());
        emit edit->aboutToShow();  // what opening the menu does
        QVERIFY(w->AppleUeber().Enabled());
        // EditUndo was built with AutoEnabled false and stays off even after the menu has been
        // opened.
        QVERIFY(!app::Menue()->Item("EditUndo").Enabled());
    }

    void quitItemClosesMainWindow()
    {
        testing::ConfigDir config;
        testing::installApplication();
        testing::MainWindow w;
        // Triggering the action stands for choosing the item; afterwards no Hauptfenster instance
        // can be found, so quitting closes the main window.
        app::Menue()->Item("FileQuit").Action()->trigger();
        QVERIFY(!fw::ImplicitInstance<calc::Hauptfenster>::Find());
    }
};

QTEST_MAIN(TestMenue)
#include "test_menue.moc"
