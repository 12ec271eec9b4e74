// The settings file on the disk: special files in its place, a file size
// limit in the middle of a save, backups of a file that could not be read.
#include "core/settingsdisk.h"
#include "support/diskfaults.h"

#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace calc;
using testing::FileBytes;
using testing::FileSizeLimit;
using testing::Kind;
using testing::WriteFile;

namespace {

// oldBytes, with CRLF endings, is what each Place starts with; the tests compare against it to
// show the old file was left alone. newBytes, with LF endings, is what the saves write.
const QByteArray oldBytes = "[Page=1]\r\n[MaxPunkt=77]\r\n[Plenzo+/-]\r\n1000\r\n";
const QByteArray newBytes = "[Page=2]\n[MaxPunkt=45]\n";

// A folder of its own with the kind of thing where the settings file belongs.
class Place {
public:
    // A fresh temporary folder with the chosen kind of entry, such as a file, link, FIFO or
    // folder, put by MakeIn where the settings file belongs.
    explicit Place(Kind kind) { testing::MakeIn(path(), kind, oldBytes); }
    QString path() const { return dir_.path(); }
    QString ini() const { return testing::IniIn(path()); }
    QString target() const { return testing::TargetIn(path()); }
    QStringList entries() const { return testing::Entries(path()); }
    QString state() const { return testing::StateIn(path()); }

private:
    // QTemporaryDir removes the folder and its contents when the Place is destroyed.
    QTemporaryDir dir_;
};

// Every failure where the old file was left as it was ends with this suffix, as the file size
// limit slot shows.
const QString unchanged = QStringLiteral(". Die bisherige Datei ist unverändert");

}  // namespace

class TestSettingsDisk : public QObject {
    Q_OBJECT
private slots:
    void readsOnlyRegularFiles_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("status");
        // Nothing at all, or a link to nothing, counts as Absent; anything that is not a regular
        // file, directly or through a link, counts as Unreadable.
        QTest::newRow("nothing") << Kind::Missing << int(SettingsFileRead::Absent);
        QTest::newRow("regular file") << Kind::Regular << int(SettingsFileRead::Read);
        QTest::newRow("FIFO") << Kind::Fifo << int(SettingsFileRead::Unreadable);
        QTest::newRow("socket") << Kind::Socket << int(SettingsFileRead::Unreadable);
        QTest::newRow("link to /dev/null") << Kind::LinkToDevNull << int(SettingsFileRead::Unreadable);
        QTest::newRow("link to /dev/zero") << Kind::LinkToDevZero << int(SettingsFileRead::Unreadable);
        QTest::newRow("folder") << Kind::Folder << int(SettingsFileRead::Unreadable);
        QTest::newRow("dangling link") << Kind::DanglingLink << int(SettingsFileRead::Absent);
        QTest::newRow("link to a folder") << Kind::LinkToFolder << int(SettingsFileRead::Unreadable);
        QTest::newRow("link to a regular file") << Kind::LinkToRegular << int(SettingsFileRead::Read);
        QTest::newRow("link to itself") << Kind::LinkLoop << int(SettingsFileRead::Unreadable);
    }
    void readsOnlyRegularFiles()
    {
        QFETCH(Kind, kind);
        QFETCH(int, status);
        Place place(kind);
        // A snapshot of the folder taken before the read; it is compared afterwards to show that
        // reading changed nothing, whatever the entry is.
        const QString before = place.state();
        // A read that blocks (a FIFO waits for a writer) must fail the test,
        // not hang it: a writer opened from here releases it.
        auto reading = std::async(std::launch::async, [&] { return ReadSettingsFile(place.ini(), 1 << 20); });
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ::close(::open(QFile::encodeName(place.ini()).constData(), O_WRONLY | O_NONBLOCK));
            reading.wait();
            QFAIL("the read blocked");
        }
        const SettingsFileRead read = reading.get();
        QCOMPARE(int(read.status), status);
        // Bytes come back only for a Read; every other status comes with none.
        QCOMPARE(read.bytes, status == SettingsFileRead::Read ? oldBytes : QByteArray());
        QVERIFY(!read.tooLarge);
        QCOMPARE(place.state(), before);
    }

    void readStopsAtTheLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("tooLarge");
        // With a limit of 100000, a file of exactly that size is read whole. One byte more makes
        // it Unreadable with tooLarge set and no bytes at all, so no partial content comes back.
        QTest::newRow("at the limit") << 100000 << false;
        QTest::newRow("one byte more") << 100001 << true;
        // 10 << 20 is ten MiB.
        QTest::newRow("ten megabytes") << (10 << 20) << true;
    }
    void readStopsAtTheLimit()
    {
        QFETCH(int, size);
        QFETCH(bool, tooLarge);
        Place place(Kind::Missing);
        WriteFile(place.ini(), QByteArray(size, 'x'));
        const SettingsFileRead read = ReadSettingsFile(place.ini(), 100000);
        QCOMPARE(read.tooLarge, tooLarge);
        QCOMPARE(read.status, tooLarge ? SettingsFileRead::Unreadable : SettingsFileRead::Read);
        QCOMPARE(read.bytes.size(), tooLarge ? 0 : size);
    }

    void savesOnlyToRegularFiles_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("failure");  // empty: saved
        QTest::newRow("nothing") << Kind::Missing << QString();
        QTest::newRow("regular file") << Kind::Regular << QString();
        QTest::newRow("link to a regular file") << Kind::LinkToRegular << QString();
        // The failure texts are the full messages shown to the user; the link rows carry %1, which
        // is filled in at run time with the temporary folder's path.
        QTest::newRow("FIFO") << Kind::Fifo
                              << "an ihrer Stelle liegt keine reguläre Datei, sondern eine benannte Pipe (FIFO)";
        QTest::newRow("socket") << Kind::Socket << "an ihrer Stelle liegt keine reguläre Datei, sondern ein Socket";
        QTest::newRow("link to /dev/null")
            << Kind::LinkToDevNull << "sie ist ein Verweis auf „/dev/null“, und das ist keine reguläre Datei, "
                                      "sondern eine Gerätedatei";
        QTest::newRow("link to /dev/zero")
            << Kind::LinkToDevZero << "sie ist ein Verweis auf „/dev/zero“, und das ist keine reguläre Datei, "
                                      "sondern eine Gerätedatei";
        QTest::newRow("folder") << Kind::Folder << "an ihrer Stelle liegt ein Ordner";
        QTest::newRow("dangling link") << Kind::DanglingLink << "sie ist ein Verweis auf „%1/ziel.ini“, das es nicht gibt";
        QTest::newRow("link to a folder")
            << Kind::LinkToFolder << "sie ist ein Verweis auf „%1/ordner“, und das ist keine reguläre Datei, "
                                     "sondern ein Ordner";
        QTest::newRow("link to itself") << Kind::LinkLoop << "sie ist ein Verweis, der sich im Kreis dreht";
    }
    void savesOnlyToRegularFiles()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, failure);
        Place place(kind);
        if (failure.contains(u'%')) failure = failure.arg(place.path());
        const QString before = place.state();
        const QStringList entriesBefore = place.entries();

        // No backup is asked for, so backupPath must be empty in every row, whether the save
        // worked or failed.
        const SettingsFileSave saved = SaveSettingsFile(place.ini(), newBytes, false);
        QCOMPARE(saved.failure, failure);
        QVERIFY(saved.backupPath.isEmpty());
        if (!failure.isEmpty()) {
            // Nothing written, nothing replaced, nothing left behind.
            QCOMPARE(place.state(), before);
            return;
        }
        QCOMPARE(FileBytes(place.ini()), newBytes);
        if (kind == Kind::LinkToRegular) {
            // The link stays a link, its target has the content.
            QCOMPARE(QFile::symLinkTarget(place.ini()), place.target());
            QCOMPARE(FileBytes(place.target()), newBytes);
        }
        // A save that works must leave no temporary or extra files beside the settings file; only
        // a save where nothing was before adds "Plenzo.ini".
        QStringList expected = entriesBefore;
        if (kind == Kind::Missing) expected << QStringLiteral("Plenzo.ini");
        QCOMPARE(place.entries(), expected);
    }

    void fileSizeLimitLeavesOldFileAsItWas_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("keepOld");
        QTest::newRow("nothing fits") << 0 << false;
        QTest::newRow("part fits") << 10 << false;
        QTest::newRow("part fits, backup asked for") << 10 << true;
    }
    void fileSizeLimitLeavesOldFileAsItWas()
    {
        QFETCH(int, limit);
        QFETCH(bool, keepOld);
        Place place(Kind::Regular);
        // fsize is scoped to the save alone, so the checks after the block run without the limit.
        SettingsFileSave saved;
        {
            // A limit of 0 lets no byte be written and 10 lets part of the 4096 bytes through;
            // either way the write fails during the save.
            FileSizeLimit fsize{rlim_t(limit)};
            QVERIFY(fsize.ok);
            saved = SaveSettingsFile(place.ini(), QByteArray(4096, 'n'), keepOld);
        }
        // Hitting the file size limit is reported with the disk-full message plus the unchanged
        // suffix.
        QCOMPARE(saved.failure, QStringLiteral("Schreiben fehlgeschlagen, der Datenträger ist voll") + unchanged);
        QVERIFY(saved.backupPath.isEmpty());
        QCOMPARE(FileBytes(place.ini()), oldBytes);
        // Even when a backup was asked for, a failed save leaves neither a backup nor a partial
        // file in the folder.
        QCOMPARE(place.entries(), QStringList{"Plenzo.ini"});
    }

    void oldFileKeptUnderFreeBackupName_data()
    {
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<QString>("backup");
        QTest::newRow("first backup") << QStringList() << "Plenzo.ini.bak";
        QTest::newRow("one earlier") << QStringList{"Plenzo.ini.bak"} << "Plenzo.ini.bak1";
        QTest::newRow("two earlier") << QStringList{"Plenzo.ini.bak", "Plenzo.ini.bak1"} << "Plenzo.ini.bak2";
        // The backup takes the first free name in the order .bak, .bak1, .bak2, so a gap is filled
        // before a higher number is used.
        QTest::newRow("a gap is filled") << QStringList{"Plenzo.ini.bak", "Plenzo.ini.bak2"} << "Plenzo.ini.bak1";
    }
    void oldFileKeptUnderFreeBackupName()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QString, backup);
        Place place(Kind::Regular);
        // Each earlier backup holds its own name as content, so overwriting any of them would show
        // up in the last check.
        for (const QString& name : earlier) WriteFile(place.path() + u'/' + name, name.toUtf8());

        const SettingsFileSave saved = SaveSettingsFile(place.ini(), newBytes, true);
        QCOMPARE(saved.failure, QString());
        QCOMPARE(saved.backupPath, place.path() + u'/' + backup);
        QCOMPARE(FileBytes(saved.backupPath), oldBytes);
        QCOMPARE(FileBytes(place.ini()), newBytes);
        for (const QString& name : earlier) QCOMPARE(FileBytes(place.path() + u'/' + name), name.toUtf8());
    }

    void backupThroughLinkLiesBesideTarget()
    {
        Place place(Kind::LinkToRegular);
        const SettingsFileSave saved = SaveSettingsFile(place.ini(), newBytes, true);
        QCOMPARE(saved.failure, QString());
        // Through a link, the backup is named after the target and lies beside it, not beside the
        // link.
        QCOMPARE(saved.backupPath, place.target() + QStringLiteral(".bak"));
        QCOMPARE(FileBytes(saved.backupPath), oldBytes);
        QCOMPARE(QFile::symLinkTarget(place.ini()), place.target());
        QCOMPARE(FileBytes(place.target()), newBytes);
    }

    void noBackupWhereNothingWas()
    {
        Place place(Kind::Missing);
        const SettingsFileSave saved = SaveSettingsFile(place.ini(), newBytes, true);
        QCOMPARE(saved.failure, QString());
        // Asking for a backup where no old file exists creates none.
        QVERIFY(saved.backupPath.isEmpty());
        QCOMPARE(place.entries(), QStringList{"Plenzo.ini"});
    }

    void saveKeepsPermissions()
    {
        Place place(Kind::Regular);
        // The owner-only mode 0600 is set first; the save must keep it on the file that ends up at
        // the path.
        QVERIFY(QFile::setPermissions(place.ini(), QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(SaveSettingsFile(place.ini(), newBytes, false).failure, QString());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(place.ini()).constData(), &st), 0);
        // The mask 07777 drops the file type bits and keeps the permission bits along with setuid,
        // setgid and sticky.
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
    }

    void unwritableFolderIsNamed()
    {
        Place place(Kind::Regular);
        SettingsFileSave saved;
        {
            // Root may write anywhere: the save runs as another user then.
            const bool root = ::geteuid() == 0;
            // Without root, the folder is made read-only (0555) so the save cannot create files in
            // it; OtherUser is given the root flag, the folder and that mode, and the save runs
            // while it is in scope.
            if (!root) QCOMPARE(::chmod(QFile::encodeName(place.path()).constData(), 0555), 0);
            testing::OtherUser other(root, place.path(), 0555);
            saved = SaveSettingsFile(place.ini(), newBytes, false);
        }
        ::chmod(QFile::encodeName(place.path()).constData(), 0755);
        // The message names the folder that cannot be written, not the file.
        QCOMPARE(saved.failure, QStringLiteral("keine Schreibberechtigung im Ordner „%1“").arg(place.path()));
        QCOMPARE(FileBytes(place.ini()), oldBytes);
        QCOMPARE(place.entries(), QStringList{"Plenzo.ini"});
    }

    void missingFoldersAreCreated()
    {
        Place place(Kind::Missing);
        // Two levels of folders under the temporary folder do not exist yet; the save must create
        // them.
        const QString ini = place.path() + QStringLiteral("/a/b/Plenzo.ini");
        QCOMPARE(SaveSettingsFile(ini, newBytes, false).failure, QString());
        QCOMPARE(FileBytes(ini), newBytes);
    }
};

QTEST_GUILESS_MAIN(TestSettingsDisk)
#include "test_settingsdisk.moc"
