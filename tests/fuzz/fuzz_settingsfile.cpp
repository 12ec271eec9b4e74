// libFuzzer target: the settings-file reader must take any bytes without a
// crash, a sanitizer report or a hang, and what it reads must survive a
// write and a second read unchanged.
#include "core/settingsfile.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

using namespace calc;

namespace {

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    State first;
    try {
        ReadSettings(SplitSettingsLines(bytes), StandardSettingsNames(), {first.table, first.selected, first.maxPunkt});
    } catch (const std::out_of_range&) {
        // A section with too many data lines: the one failure the reader has.
    }

    // Whatever was read, the written file reads back to the same file.
    const QStringList lines = first.written();
    check(lines.size() == 45);
    State second;
    ReadSettings(SplitSettingsLines(JoinSettingsLines(lines)), StandardSettingsNames(),
                 {second.table, second.selected, second.maxPunkt});
    check(second.written() == lines);
    return 0;
}
