#pragma once
// Faults of the disk made to happen: special files where the settings file
// belongs, and a file size limit for this process.

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace testing {

// What lies where the settings file "Plenzo.ini" belongs.
enum class Kind {
    Missing,
    Regular,
    Fifo,
    Socket,  // a bound AF_UNIX socket
    LinkToDevNull,  // devices: the test cannot make one where it may write
    LinkToDevZero,
    Folder,
    DanglingLink,  // to "ziel.ini", which is not there
    LinkToFolder,  // to the folder "ordner"
    LinkToRegular,  // to "ziel.ini"
    LinkLoop,  // to itself
};

inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

inline QString IniIn(const QString& folder) { return folder + QStringLiteral("/Plenzo.ini"); }
inline QString TargetIn(const QString& folder) { return folder + QStringLiteral("/ziel.ini"); }

inline QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Puts the kind of thing at folder/Plenzo.ini; a regular file (or a link's
// regular target) holds bytes.
inline void MakeIn(const QString& folder, Kind kind, const QByteArray& bytes)
{
    const QString ini = IniIn(folder);
    const QByteArray p = QFile::encodeName(ini);
    auto link = [&](const QString& to) { QVERIFY(QFile::link(to, ini)); };
    switch (kind) {
    case Kind::Missing: break;
    case Kind::Regular: WriteFile(ini, bytes); break;
    case Kind::Fifo: QCOMPARE(::mkfifo(p.constData(), 0644), 0); break;
    case Kind::Socket: {
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        QVERIFY(size_t(p.size()) < sizeof addr.sun_path);
        std::memcpy(addr.sun_path, p.constData(), size_t(p.size()));
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(s >= 0);
        QCOMPARE(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(s);  // the socket file stays
        break;
    }
    case Kind::LinkToDevNull: link(QStringLiteral("/dev/null")); break;
    case Kind::LinkToDevZero: link(QStringLiteral("/dev/zero")); break;
    case Kind::Folder: QVERIFY(QDir(folder).mkdir(QStringLiteral("Plenzo.ini"))); break;
    case Kind::DanglingLink: link(TargetIn(folder)); break;
    case Kind::LinkToFolder:
        QVERIFY(QDir(folder).mkdir(QStringLiteral("ordner")));
        link(folder + QStringLiteral("/ordner"));
        break;
    case Kind::LinkToRegular:
        WriteFile(TargetIn(folder), bytes);
        link(TargetIn(folder));
        break;
    case Kind::LinkLoop: link(ini); break;
    }
}

// What lies at folder/Plenzo.ini, where a link leads, what a regular file
// holds, and the folder's entries: equal before and after means untouched.
inline QString StateIn(const QString& folder)
{
    const QString ini = IniIn(folder);
    struct stat st {};
    QString s = QStringLiteral("nichts");
    if (::lstat(QFile::encodeName(ini).constData(), &st) == 0) {
        s = QString::number(st.st_mode & S_IFMT, 8) + u' ' + QString::number(st.st_ino);
        if (S_ISLNK(st.st_mode)) s += QStringLiteral(" -> ") + QFile::symLinkTarget(ini);
        if (S_ISREG(st.st_mode)) s += u' ' + QString::fromLatin1(FileBytes(ini).toHex());
    }
    if (QFile::exists(TargetIn(folder))) s += QStringLiteral(" ziel ") + QString::fromLatin1(FileBytes(TargetIn(folder)).toHex());
    return s + u' ' + Entries(folder).join(u',');
}

// Limits the size of files this process writes, with SIGXFSZ ignored (as the
// program does), so a write beyond the limit fails with EFBIG as on a full
// disk. The end of the scope lifts the limit again.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        ok = ::setrlimit(RLIMIT_FSIZE, &lim) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok = false;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// Runs the scope as the user "nobody" when asked to (root passes every
// permission test), with the folder's mode set to folderMode (given to
// everyone, so that it is what "nobody" gets).
class OtherUser {
public:
    OtherUser(bool active, const QString& folder, mode_t folderMode = 0777) : active_(active)
    {
        if (!active_) return;
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), folderMode) == 0);
        QVERIFY(::seteuid(65534) == 0);
    }
    ~OtherUser()
    {
        if (active_) (void)::seteuid(0);
    }
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

private:
    bool active_;
};

}  // namespace testing

Q_DECLARE_METATYPE(testing::Kind)
