// libFuzzer target: the whole way of a settings file into the window's
// numbers. Any bytes, put into a real file, must pass the file handling, the
// reader, the ranges and grade lookup of all three systems and the " ###.0"
// texts without a crash, a sanitizer report or a hang; what the reader took
// must survive a write and a second read unchanged.
#include "core/gradecomputation.h"
#include "core/settingsdisk.h"
#include "core/settingsfile.h"
#include "core/text.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

using namespace calc;

namespace {

// Small, so that inputs beyond it reach the "too large" way as well.
constexpr qint64 maxBytes = 4096;

struct State {
    BoundaryTable table;
    std::int64_t selected = 0;
    QString maxPunkt = QStringLiteral("100");
    State() { table.LoadBuiltIn(); }
    QStringList written() const { return SettingsLines(table, selected, maxPunkt, StandardSettingsNames()); }
};

void check(bool ok)
{
    if (!ok) std::abort();
}

// The settings file in a folder of its own (in memory where there is one),
// removed at exit.
const QString& settingsPath()
{
    static const QString path = [] {
        const char* base = QDir(QStringLiteral("/dev/shm")).exists() ? "/dev/shm" : "/tmp";
        char folder[64];
        std::snprintf(folder, sizeof folder, "%s/plenzo-fuzz-XXXXXX", base);
        check(::mkdtemp(folder) != nullptr);
        static const std::string remove = folder;
        std::atexit([] { QDir(QString::fromStdString(remove)).removeRecursively(); });
        return QString::fromLocal8Bit(folder) + QStringLiteral("/Plenzo.ini");
    }();
    return path;
}

void writeFile(const QString& path, const std::uint8_t* data, std::size_t size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    check(fd >= 0);
    check(::write(fd, data, size) == ssize_t(size));
    ::close(fd);
}

// A " ###.0" text as the window shows it; it reads back to the value it shows.
void showRange(double value, const Separators& separators)
{
    const QString text = fw::Format(value, QStringLiteral(" ###.0"));
    if (!std::isfinite(value)) return;
    const double shown = fw::Val(StrToPkt(text.mid(1), separators));
    check(fw::Format(shown, QStringLiteral(" ###.0")) == text);
}

// What the window computes from what was read: the ranges of every system
// for the maximum, and the grade of a few points in the selected one.
void compute(const State& s, const Separators& separators)
{
    const double m = fw::Val(StrToPkt(s.maxPunkt, separators));
    for (GradingSystem system = 0; system < SystemCount; ++system) {
        for (const PointsRange& r : ComputeRanges(s.table, m, system)) {
            showRange(r.von, separators);
            showRange(r.bis, separators);
        }
        for (const double p : {0.0, m / 2, m, m + 1, -1.0}) {
            const std::int64_t row = LookupGradeRow(s.table, p, m, system);
            check(row >= 0 && row <= s.table.GrenzenAnzahl(system));
        }
    }
    try {
        LookupGradeRow(s.table, m / 2, m, s.selected);
    } catch (const std::out_of_range&) {
        // A page the file gave that names no system.
        check(s.selected < 0 || s.selected >= SystemCount);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Separators separators = ProbeSeparators();
    const QString& path = settingsPath();
    writeFile(path, data, size);
    const SettingsFileRead file = ReadSettingsFile(path, maxBytes);
    if (qint64(size) > maxBytes) {
        check(file.status == SettingsFileRead::Unreadable && file.tooLarge);
        return 0;
    }
    check(file.status == SettingsFileRead::Read);
    check(file.bytes == QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));

    State first;
    try {
        ReadSettings(SplitSettingsLines(file.bytes), StandardSettingsNames(), {first.table, first.selected, first.maxPunkt});
    } catch (const std::out_of_range&) {
        // A section with too many data lines: the one failure the reader has.
    }
    compute(first, separators);

    // Whatever was read, the written file reads back to the same file.
    const QStringList lines = first.written();
    check(lines.size() == 45);
    State second;
    ReadSettings(SplitSettingsLines(JoinSettingsLines(lines)), StandardSettingsNames(),
                 {second.table, second.selected, second.maxPunkt});
    check(second.written() == lines);
    return 0;
}
