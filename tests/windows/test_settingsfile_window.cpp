// The main window with its settings file: opening reads it, closing writes it.
#include "core/settingsfile.h"
#include "../support/fixtures.h"
#include "support/diskfaults.h"

#include <QtTest>

using namespace calc;
using testing::ConfigDir;
using testing::MainWindow;
using testing::MessageRecorder;
using testing::Kind;

namespace {
// %1 is the settings file path, %2 the reason as the window words it.
const QString saveFailure = QStringLiteral("Es ist ein unerwarteter Fehler aufgetreten:\n"
                                           "Die Einstellungen konnten nicht in der Datei „%1“ gespeichert werden: %2.");
}  // namespace

namespace {

// The lines the window writes when there is no file: the built-in boundary table with page 0 and
// maximum "100", under the standard names; tests change single lines of it to build expected
// files.
QStringList builtInLines()
{
    BoundaryTable t;
    t.LoadBuiltIn();
    return SettingsLines(t, 0, QStringLiteral("100"), StandardSettingsNames());
}

// Reads the written file back as lines, so comparisons are made line by line.
QStringList fileLines(const ConfigDir& dir) { return SplitSettingsLines(dir.readIniBytes()); }

}  // namespace

class TestSettingsFileWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::installApplication(); }

    // Without a file the window opens on the built-in values and writes nothing until it closes;
    // then the bytes are exactly the joined built-in lines and no message is raised.
    void noFileOpensBuiltInAndClosingWritesIt()
    {
        ConfigDir dir;
        MessageRecorder rec;
        MainWindow w;
        QCOMPARE(w->MaxPunkt()->Text(), "100");
        QCOMPARE(w->PopupMenu1()->ListIndex(), 0);
        QCOMPARE(w->Grenzen(13, 2), 460);
        QVERIFY(!dir.iniExists());
        w.close();
        QCOMPARE(dir.readIniBytes(), JoinSettingsLines(builtInLines()));
        QVERIFY(rec.messages.isEmpty());
    }

    // Points the configuration home at a folder two levels deep that does not exist; the window
    // closes at the end of the inner block, and by then the folders and Plenzo.ini must exist with
    // the built-in lines.
    void missingFolderIsCreated()
    {
        ConfigDir base;
        const QString folder = base.path() + QStringLiteral("/neu/config");
        qputenv("XDG_CONFIG_HOME", folder.toUtf8());
        MessageRecorder rec;
        {
            MainWindow w;
        }
        QCOMPARE(SplitSettingsLines([&] {
                     QFile f(folder + QStringLiteral("/Plenzo.ini"));
                     return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                 }()),
                 builtInLines());
        QVERIFY(rec.messages.isEmpty());
    }

    void storedSystemAndMaximumShownAtOpening()
    {
        ConfigDir dir;
        QStringList file = builtInLines();
        file[0] = "[Page=2]";
        file[1] = "[MaxPunkt=45]";
        dir.writeIni(file);
        MessageRecorder rec;
        MainWindow w;
        QCOMPARE(w->PopupMenu1()->ListIndex(), 2);
        QVERIFY(w->LB(2)->isVisible() && !w->LB(0)->isVisible());
        QCOMPARE(w->MaxPunkt()->Text(), "45");
        // The opening ranges use the stored maximum.
        QCOMPARE(w->LB(2)->Cell(0, 2).trimmed(), "45,0");
        w.close();
        // Saved back unchanged: opening and closing without edits round-trips the file.
        QCOMPARE(fileLines(dir), file);
        QVERIFY(rec.messages.isEmpty());
    }

    // The maximum is typed with a decimal comma and stored as typed, not converted.
    void typedMaximumIsSaved()
    {
        ConfigDir dir;
        MessageRecorder rec;
        MainWindow w;
        w->MaxPunkt()->setFocus();
        w->MaxPunkt()->selectAll();
        QTest::keyClicks(w->MaxPunkt(), "47,5");
        w.close();
        QCOMPARE(fileLines(dir).value(1), "[MaxPunkt=47,5]");

        // ... and comes back as typed at the next opening, and whole: the
        // ranges are those of 47.5. Saved again, the line stays the same.
        MainWindow again;
        QCOMPARE(again->MaxPunkt()->Text(), "47,5");
        QCOMPARE(again->LB(0)->Cell(0, 2), " 47,5");
        again.close();
        QCOMPARE(fileLines(dir).value(1), "[MaxPunkt=47,5]");
    }

    void rowsAboveScaleDroppedAtNextWrite()
    {
        ConfigDir dir;
        dir.writeIni(QStringList{"[PlenzoPur]", "1000", "910", "780", "660", "510", "310", "0", "55", "44"});
        MainWindow w;
        QCOMPARE(w->Grenzen(8, 1), 44);
        w.close();
        QStringList expected = builtInLines();
        expected.replace(21, "910");
        expected.replace(22, "780");
        expected.replace(23, "660");
        expected.replace(24, "510");
        expected.replace(25, "310");
        QCOMPARE(fileLines(dir), expected);
    }

    // Eighteen values under [Punkte]: the first seventeen are taken, the reader reports an error,
    // and the window still opens with them and with the stored maximum.
    void eighteenDataLinesFailOpeningButWindowStaysUsable()
    {
        ConfigDir dir;
        QStringList file{"[Page=1]", "[MaxPunkt=60]", "[Punkte]"};
        for (int i = 0; i < 18; ++i) file << QString::number(900 - i);
        dir.writeIni(file);
        MessageRecorder rec;
        MainWindow w;
        QCOMPARE(rec.messages, QStringList{"Fehler in Open"});
        QVERIFY(w->isVisible());
        for (int r = 0; r <= 16; ++r) QCOMPARE(w->Grenzen(r, 2), 900 - r);
        QCOMPARE(w->MaxPunkt()->Text(), "60");
        // The popup keeps its first entry, though the file chose system 1.
        QCOMPARE(w->PopupMenu1()->ListIndex(), 0);

        // Still usable: choosing a system and typing a maximum work, and
        // closing saves what the window holds.
        w->PopupMenu1()->SetListIndex(1);
        QVERIFY(w->LB(1)->isVisible());
        w->MaxPunkt()->setFocus();
        w->MaxPunkt()->selectAll();
        QTest::keyClicks(w->MaxPunkt(), "80");
        w.close();
        const QStringList saved = fileLines(dir);
        QCOMPARE(saved.size(), 45);
        QCOMPARE(saved[0], "[Page=1]");
        QCOMPARE(saved[1], "[MaxPunkt=80]");
        QCOMPARE(saved[28], "900");
        // The line the reader stopped at and those after it were never read:
        // the file is kept as it was, and the user is told where.
        QCOMPARE(rec.messages.size(), 2);
        // The second message names the backup, which holds the original file line for line.
        QVERIFY(rec.messages[1].contains(dir.iniPath() + QStringLiteral(".bak")));
        QFile backup(dir.iniPath() + QStringLiteral(".bak"));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(SplitSettingsLines(backup.readAll()), file);
    }

    // 2 << 20 is 2 MiB of spaces after the page line; the file is refused, so not even the page
    // line is taken: page 0 and the built-in table stay.
    void oversizedFileIsNotReadWhole()
    {
        ConfigDir dir;
        QByteArray huge = "[Page=2]\n";
        huge += QByteArray(2 << 20, ' ');
        dir.writeIni(huge);
        MessageRecorder rec;
        MainWindow w;
        QCOMPARE(rec.messages, QStringList{"Fehler in Open"});
        QCOMPARE(w->iSelectedLB, 0);
        QCOMPARE(w->Grenzen(1, 1), 900);
    }

    // The first case makes Plenzo.ini a folder; the second puts a regular file where a parent of
    // the configuration folder belongs, so the folder cannot be created and its path is filled
    // into the reason.
    void unwritableFileIsReportedAndWindowStillCloses_data()
    {
        // Both block writing even with every permission (the tests may run as root).
        QTest::addColumn<bool>("folderInPlaceOfFile");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder where the file belongs") << true << "an ihrer Stelle liegt ein Ordner.";
        QTest::newRow("a file where the folder belongs") << false << "der Ordner „%1“ ließ sich nicht anlegen.";
    }
    void unwritableFileIsReportedAndWindowStillCloses()
    {
        QFETCH(bool, folderInPlaceOfFile);
        QFETCH(QString, reason);
        ConfigDir dir;
        QString iniPath = dir.iniPath();
        if (folderInPlaceOfFile) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Plenzo.ini")));
        } else {
            QFile blocker(dir.path() + QStringLiteral("/datei"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            const QString folder = blocker.fileName() + QStringLiteral("/config");
            qputenv("XDG_CONFIG_HOME", folder.toUtf8());
            iniPath = folder + QStringLiteral("/Plenzo.ini");
            reason = reason.arg(folder);
        }
        MessageRecorder rec;
        MainWindow w;
        // Only the message from closing is checked.
        rec.messages.clear();  // reading a folder may already fail at opening
        w.close();
        // Closing finishes although saving failed: the instance is gone and exactly one message
        // was raised.
        QVERIFY(!fw::ImplicitInstance<Hauptfenster>::Find());
        QCOMPARE(rec.messages.size(), 1);
        QCOMPARE(rec.messages[0], QStringLiteral("Es ist ein unerwarteter Fehler aufgetreten:\n"
                                                 "Die Einstellungen konnten nicht in der Datei „%1“ gespeichert "
                                                 "werden: %2")
                                      .arg(iniPath, reason));
    }

    // Each kind puts a non-regular entry or a link at the settings path; %1 in a reason stands for
    // the test folder.
    void specialFileInPlaceIsNeitherReadNorReplaced_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << Kind::Fifo
                              << "an ihrer Stelle liegt keine reguläre Datei, sondern eine benannte Pipe (FIFO)";
        QTest::newRow("socket") << Kind::Socket << "an ihrer Stelle liegt keine reguläre Datei, sondern ein Socket";
        QTest::newRow("link to a device")
            << Kind::LinkToDevZero
            << "sie ist ein Verweis auf „/dev/zero“, und das ist keine reguläre Datei, sondern eine Gerätedatei";
        QTest::newRow("link to a folder")
            << Kind::LinkToFolder
            << "sie ist ein Verweis auf „%1/ordner“, und das ist keine reguläre Datei, sondern ein Ordner";
        QTest::newRow("dangling link") << Kind::DanglingLink << "sie ist ein Verweis auf „%1/ziel.ini“, das es nicht gibt";
    }
    void specialFileInPlaceIsNeitherReadNorReplaced()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, reason);
        ConfigDir dir;
        // MakeIn places an entry of the given kind at the settings path; StateIn snapshots the
        // folder so that afterwards nothing can have been replaced or added.
        testing::MakeIn(dir.path(), kind, {});
        const QString before = testing::StateIn(dir.path());
        MessageRecorder rec;
        MainWindow w;
        // Opening does not wait for anything; a link into nothing is no file.
        QCOMPARE(rec.messages, kind == Kind::DanglingLink ? QStringList() : QStringList{"Fehler in Open"});
        QVERIFY(w->isVisible());
        QCOMPARE(w->Grenzen(1, 1), 900);
        w.close();
        // Closing adds exactly one message, the save failure with the kind's reason.
        QCOMPARE(rec.messages.size(), kind == Kind::DanglingLink ? 1 : 2);
        QCOMPARE(rec.messages.last(), saveFailure.arg(dir.iniPath(), reason.contains(u'%') ? reason.arg(dir.path()) : reason));
        QCOMPARE(testing::StateIn(dir.path()), before);
    }

    // With the settings file a link to a regular file, opening reads the target and closing writes
    // into the target, leaving the link in place and pointing where it did.
    void linkedFileStaysLinked()
    {
        ConfigDir dir;
        QStringList file = builtInLines();
        file[0] = "[Page=2]";
        testing::MakeIn(dir.path(), Kind::LinkToRegular, (file.join('\n') + '\n').toUtf8());
        MessageRecorder rec;
        MainWindow w;
        QCOMPARE(w->iSelectedLB, 2);
        w->MaxPunkt()->SetText("33");
        w.close();
        file[1] = "[MaxPunkt=33]";
        QCOMPARE(QFile::symLinkTarget(dir.iniPath()), testing::TargetIn(dir.path()));
        QCOMPARE(SplitSettingsLines(testing::FileBytes(testing::TargetIn(dir.path()))), file);
        QVERIFY(rec.messages.isEmpty());
    }

    void fullDiskLeavesOldFileAsItWas()
    {
        ConfigDir dir;
        // The old file has CRLF line ends and differs from what closing would write.
        const QByteArray old = "[Page=1]\r\n[MaxPunkt=77]\r\n";
        dir.writeIni(old);
        MessageRecorder rec;
        MainWindow w;
        {
            // While fsize is in scope the file size is limited to 16, too little for the full
            // save, so closing must report the failure, keep the old bytes and leave no other
            // entry in the folder.
            testing::FileSizeLimit fsize(16);
            QVERIFY(fsize.ok);
            w.close();
        }
        QVERIFY(!fw::ImplicitInstance<Hauptfenster>::Find());
        QCOMPARE(rec.messages,
                 QStringList{saveFailure.arg(dir.iniPath(), "Schreiben fehlgeschlagen, der Datenträger ist voll. "
                                                            "Die bisherige Datei ist unverändert")});
        QCOMPARE(dir.readIniBytes(), old);
        QCOMPARE(testing::Entries(dir.path()), QStringList{"Plenzo.ini"});
    }

    // Three files that cannot be read whole: the settings followed by 10 MiB of newlines, the
    // settings as UTF-16, and a file its owner may not read.
    void unreadFileIsKeptAsBackup_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("readable");
        QByteArray valid = JoinSettingsLines(builtInLines()).replace("[Page=0]", "[Page=2]");
        QByteArray huge = valid + QByteArray(10 << 20, '\n');
        QTest::newRow("10 MB, the settings first") << huge << true;
        QByteArray utf16("\xff\xfe");
        // Little-endian UTF-16 after a byte-order mark: each character's low byte, then its high
        // byte.
        for (const QChar c : QString::fromUtf8(valid)) utf16 += char(c.unicode() & 0xff) + QByteArray(1, char(c.unicode() >> 8));
        QTest::newRow("UTF-16") << utf16 << true;
        QTest::newRow("no read permission") << valid << false;
    }
    void unreadFileIsKeptAsBackup()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, readable);
        ConfigDir dir;
        dir.writeIni(content);
        // Only write permission remains, so opening cannot read the file.
        if (!readable) QVERIFY(QFile::setPermissions(dir.iniPath(), QFile::WriteOwner));
        const QString backup = dir.iniPath() + QStringLiteral(".bak");
        {
            // Root reads every file: the window then runs as another user,
            // who may also not link the file and so moves it to the backup.
            testing::OtherUser other(!readable && ::geteuid() == 0, dir.path());
            MessageRecorder rec;
            MainWindow w;
            QCOMPARE(rec.messages, QStringList{"Fehler in Open"});
            w.close();
            QCOMPARE(rec.messages.size(), 2);
            QCOMPARE(rec.messages[1], QStringLiteral("Die Einstellungsdatei „%1“ ließ sich nicht vollständig "
                                                     "lesen. Damit nichts verloren geht, liegt sie jetzt unverändert "
                                                     "unter „%2“; die Einstellungen wurden neu in „%1“ gespeichert.")
                                          .arg(dir.iniPath(), backup));
        }
        // Reading the backup needs the read permission back.
        if (!readable) QVERIFY(QFile::setPermissions(backup, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(testing::FileBytes(backup), content);
        // The newly written file is complete: 45 lines.
        QCOMPARE(fileLines(dir).size(), 45);
        // Told once: the next opening reads the new file, and closing keeps
        // no further backup.
        MessageRecorder rec;
        MainWindow again;
        again.close();
        QVERIFY(rec.messages.isEmpty());
        QCOMPARE(testing::Entries(dir.path()), QStringList({"Plenzo.ini", "Plenzo.ini.bak"}));
    }

    // A backup already named .bak is left as it is; the unread file moves to .bak1 instead.
    void earlierBackupIsNeverReplaced()
    {
        ConfigDir dir;
        testing::WriteFile(dir.iniPath() + QStringLiteral(".bak"), "frühere Sicherung");
        dir.writeIni(QByteArray(2 << 20, ' '));
        MessageRecorder rec;
        MainWindow w;
        w.close();
        QCOMPARE(rec.messages.size(), 2);
        QVERIFY(rec.messages[1].contains(dir.iniPath() + QStringLiteral(".bak1")));
        QCOMPARE(testing::FileBytes(dir.iniPath() + QStringLiteral(".bak")), QByteArray("frühere Sicherung"));
        QCOMPARE(testing::FileBytes(dir.iniPath() + QStringLiteral(".bak1")), QByteArray(2 << 20, ' '));
    }
};

QTEST_MAIN(TestSettingsFileWindow)
#include "test_settingsfile_window.moc"
