#pragma once
// The settings file on the disk: reading takes only a regular file and never
// blocks; saving writes only a regular file (or creates one where nothing
// is), and a save that fails at any step leaves the old file as it was.
// Qt Core and POSIX only, no widgets; every failure is told in German.

#include <QByteArray>
#include <QString>

namespace calc {

struct SettingsFileRead {
    enum Status {
        Absent,      // nothing there, or a link that leads nowhere
        Read,        // bytes holds the whole file
        Unreadable,  // there is something, but not a readable regular file
    };
    Status status = Absent;
    QByteArray bytes;
    bool tooLarge = false;  // Unreadable because it holds more than maxBytes
};

// Reads the regular file at path (a link to one is followed). A folder, FIFO,
// socket or device is Unreadable, and so is a file of more than maxBytes. The
// file is opened non-blocking, so a FIFO swapped in after the check cannot
// block the caller either.
SettingsFileRead ReadSettingsFile(const QString& path, qint64 maxBytes);

struct SettingsFileSave {
    QString failure;     // empty when saved; otherwise why not, in German
    QString backupPath;  // where the old file was kept, when keepOld kept it
};

// Makes bytes the whole content of the file at path: written beside it in
// full, synced, and renamed over it only then. Missing folders are created.
// A link to a regular file stays a link and its target gets the content;
// anything else that is not a regular file is neither written nor replaced.
// With keepOld an existing file is first kept beside it as "<name>.bak", or
// "<name>.bak1", "<name>.bak2" ... when that is taken (an earlier backup is
// never replaced). On failure nothing has changed on the disk.
SettingsFileSave SaveSettingsFile(const QString& path, const QByteArray& bytes, bool keepOld);

}  // namespace calc
