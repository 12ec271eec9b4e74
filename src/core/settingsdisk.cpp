#include "core/settingsdisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calc {

namespace {

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Closes a descriptor on every way out.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now; close reports late write errors (NFS), so its result counts.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 || errno == EINTR;
    }

private:
    int fd_;
};

// What lies at a path that is not a regular file, in words.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode)) return QStringLiteral("ein Ordner");
    if (S_ISFIFO(mode)) return QStringLiteral("eine benannte Pipe (FIFO)");
    if (S_ISSOCK(mode)) return QStringLiteral("ein Socket");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("eine Gerätedatei");
    return QStringLiteral("eine besondere Datei");
}

// The cause of a failed call, in German; Qt's and the C library's texts
// would be English.
QString cause(int err)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return QStringLiteral("der Datenträger ist voll");
    case EACCES:
    case EPERM: return QStringLiteral("keine Schreibberechtigung");
    case EROFS: return QStringLiteral("der Datenträger ist schreibgeschützt");
    case EIO: return QStringLiteral("Ein-/Ausgabefehler des Datenträgers");
    default: break;
    }
    const char* name = strerrorname_np(err);
    return QStringLiteral("Systemfehler %1").arg(name ? QString::fromLatin1(name) : QString::number(err));
}

// Why a path is no place to save to; empty when it is a regular file or
// nothing. target is where the content goes: the path, or for a link the
// regular file it leads to. mode is the existing file's, 0 for none.
QString checkTarget(const QString& path, QString& target, mode_t& mode)
{
    const QByteArray p = encoded(path);
    struct stat st {};
    target = path;
    mode = 0;
    if (::lstat(p.constData(), &st) != 0) {
        if (errno == ENOENT) return {};
        return QStringLiteral("sie lässt sich nicht prüfen (%1)").arg(cause(errno));
    }
    if (S_ISREG(st.st_mode)) {
        mode = st.st_mode;
        return {};
    }
    if (S_ISDIR(st.st_mode)) return QStringLiteral("an ihrer Stelle liegt ein Ordner");
    if (!S_ISLNK(st.st_mode))
        return QStringLiteral("an ihrer Stelle liegt keine reguläre Datei, sondern %1").arg(kindOf(st.st_mode));

    const QString linkTarget = shown(QFileInfo(path).symLinkTarget());
    if (::stat(p.constData(), &st) != 0) {
        if (errno == ENOENT) return QStringLiteral("sie ist ein Verweis auf „%1“, das es nicht gibt").arg(linkTarget);
        if (errno == ELOOP) return QStringLiteral("sie ist ein Verweis, der sich im Kreis dreht");
        return QStringLiteral("sie ist ein Verweis auf „%1“, das sich nicht prüfen lässt (%2)").arg(linkTarget, cause(errno));
    }
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("sie ist ein Verweis auf „%1“, und das ist keine reguläre Datei, sondern %2")
            .arg(linkTarget, kindOf(st.st_mode));
    // Dotfile managers link the file: the link stays, its target gets the content.
    target = QFileInfo(path).canonicalFilePath();
    mode = st.st_mode;
    return {};
}

// A new, empty file beside target under a name nobody uses; -1 with errno set
// when none can be made.
int createTemporary(const QString& target, QString& name)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int i = 0; i < 6; ++i) suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
        name = target + QStringLiteral(".tmp") + suffix;
        // 0666 less the umask, as for any new file of the user.
        const int fd = ::open(encoded(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes every byte, or returns false with errno set (EFBIG at a file size
// limit, ENOSPC on a full disk).
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Keeps the file at target under the first free name "<target>.bak",
// "<target>.bak1" ... A hard link leaves the file in its place until the new
// one replaces it; where the file system has none, the file is moved. Neither
// ever replaces an existing backup.
bool keepBackup(const QString& target, QString& backup, bool& moved)
{
    const QByteArray from = encoded(target);
    for (int n = 0; n < 10000; ++n) {
        backup = target + QStringLiteral(".bak") + (n == 0 ? QString() : QString::number(n));
        const QByteArray to = encoded(backup);
        moved = false;
        if (::link(from.constData(), to.constData()) == 0) return true;
        if (errno == EEXIST) continue;
        moved = true;
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
        if (errno != EEXIST) return false;
    }
    errno = EEXIST;
    return false;
}

}  // namespace

SettingsFileRead ReadSettingsFile(const QString& path, qint64 maxBytes)
{
    SettingsFileRead result;
    const QByteArray p = encoded(path);
    struct stat st {};
    if (::stat(p.constData(), &st) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) result.status = SettingsFileRead::Unreadable;
        return result;
    }
    result.status = SettingsFileRead::Unreadable;
    if (!S_ISREG(st.st_mode)) return result;
    // Non-blocking: a FIFO put in its place after the check opens at once
    // instead of waiting for a writer, and is then refused below.
    Fd fd(::open(p.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return result;

    QByteArray bytes;
    char buf[65536];
    while (bytes.size() <= maxBytes) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return result;
        }
        if (n == 0) break;
        bytes.append(buf, qsizetype(n));
    }
    if (bytes.size() > maxBytes) {
        result.tooLarge = true;
        return result;
    }
    result.status = SettingsFileRead::Read;
    result.bytes = bytes;
    return result;
}

SettingsFileSave SaveSettingsFile(const QString& path, const QByteArray& bytes, bool keepOld)
{
    SettingsFileSave result;
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        result.failure = QStringLiteral("der Ordner „%1“ ließ sich nicht anlegen").arg(shown(folder));
        return result;
    }
    QString target;
    mode_t mode = 0;
    result.failure = checkTarget(path, target, mode);
    if (!result.failure.isEmpty()) return result;
    const bool exists = mode != 0;
    const QString unchanged = exists ? QStringLiteral(". Die bisherige Datei ist unverändert") : QString();

    QString temporary;
    Fd fd(createTemporary(target, temporary));
    if (fd.get() < 0) {
        const int err = errno;
        const QString where = shown(QFileInfo(target).path());
        result.failure = err == EACCES || err == EPERM
                             ? QStringLiteral("keine Schreibberechtigung im Ordner „%1“").arg(where)
                             : QStringLiteral("im Ordner „%1“ ließ sich keine Datei anlegen (%2)").arg(where, cause(err));
        return result;
    }
    const QByteArray tmp = encoded(temporary);
    auto fail = [&](const QString& what) {
        const int err = errno;
        ::unlink(tmp.constData());
        result.failure = what.arg(cause(err)) + unchanged;
        return result;
    };

    // Every step is checked: a short write, a failed sync or close means the
    // new file is incomplete, and it must never replace the old one.
    if (!writeAll(fd.get(), bytes) || ::fdatasync(fd.get()) != 0)
        return fail(QStringLiteral("Schreiben fehlgeschlagen, %1"));
    if (exists) ::fchmod(fd.get(), mode & 07777);  // the file keeps its permissions
    if (!fd.close()) return fail(QStringLiteral("Schreiben fehlgeschlagen, %1"));

    bool moved = false;
    if (exists && keepOld && !keepBackup(target, result.backupPath, moved)) {
        result.backupPath.clear();
        return fail(QStringLiteral("die bisherige Datei ließ sich nicht als Sicherung aufbewahren (%1)"));
    }
    if (::rename(tmp.constData(), encoded(target).constData()) != 0) {
        const int err = errno;
        if (!result.backupPath.isEmpty()) {
            const QByteArray bak = encoded(result.backupPath);
            if (moved) ::rename(bak.constData(), encoded(target).constData());
            else ::unlink(bak.constData());
            result.backupPath.clear();
        }
        errno = err;
        return fail(QStringLiteral("die neue Datei ließ sich nicht an ihre Stelle setzen (%1)"));
    }
    return result;
}

}  // namespace calc
