// The settings file "Plenzo.ini" in the user's preferences folder.
#include "windows/hauptfenster.h"

#include "core/settingsdisk.h"
#include "core/settingsfile.h"
#include "framework/report.h"

#include <QDir>
#include <QStandardPaths>
#include <stdexcept>

namespace calc {

namespace {

QString preferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

[[noreturn]] void failSave(const QString& path, const QString& reason)
{
    throw std::runtime_error(
        QStringLiteral("Die Einstellungen konnten nicht in der Datei „%1“ gespeichert werden: %2.")
            .arg(QDir::toNativeSeparators(path), reason)
            .toStdString());
}

// A real settings file has a few hundred bytes; reading stops well before a
// file could exhaust the memory.
constexpr qint64 maxSettingsBytes = 1 << 20;

}  // namespace

SettingsNames Hauptfenster::settingsNames() const
{
    return {NamePage, NameMaxPunkte, NamePlenzoPlusMinus, NamePlenzo, NamePunkte};
}

void Hauptfenster::SchreibeGrenzen()
{
    const QString folder = preferencesFolder();
    if (folder.isEmpty()) failSave(PrefName, QStringLiteral("es gibt keinen Ordner für Einstellungen"));
    const QString path = QDir(folder).filePath(PrefName);

    const QByteArray bytes = JoinSettingsLines(SettingsLines(table_, iSelectedLB, MaxPunkt()->Text(), settingsNames()));
    // A file the start could not read holds settings the window never saw:
    // it is kept beside the new one rather than overwritten.
    const SettingsFileSave saved = SaveSettingsFile(path, bytes, unreadFile_);
    if (!saved.failure.isEmpty()) failSave(path, saved.failure);
    unreadFile_ = false;
    if (!saved.backupPath.isEmpty())
        fw::MsgBox(QStringLiteral("Die Einstellungsdatei „%1“ ließ sich nicht vollständig lesen. "
                                  "Damit nichts verloren geht, liegt sie jetzt unverändert unter „%2“; "
                                  "die Einstellungen wurden neu in „%1“ gespeichert.")
                       .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(saved.backupPath)));
}

void Hauptfenster::LeseGrenzen()
{
    const QString folder = preferencesFolder();
    unreadFile_ = false;
    if (folder.isEmpty()) return;
    const QString path = QDir(folder).filePath(PrefName);

    const SettingsFileRead file = ReadSettingsFile(path, maxSettingsBytes);
    if (file.status == SettingsFileRead::Absent) return;
    // From here on, whatever goes wrong leaves settings in the file that
    // the window does not hold.
    unreadFile_ = true;
    if (file.tooLarge)
        throw std::runtime_error(QStringLiteral("Die Datei „%1“ ist zu groß für eine Einstellungsdatei.")
                                     .arg(QDir::toNativeSeparators(path))
                                     .toStdString());
    if (file.status != SettingsFileRead::Read)
        throw std::runtime_error(QStringLiteral("Die Einstellungen in der Datei „%1“ ließen sich nicht lesen.")
                                     .arg(QDir::toNativeSeparators(path))
                                     .toStdString());
    const QStringList lines = SplitSettingsLines(file.bytes);

    QString maxPunkt = MaxPunkt()->Text();
    // Whatever was read before a failure stays, the maximum included.
    auto showMaxPunkt = [&] { MaxPunkt()->SetText(maxPunkt); };
    try {
        ReadSettings(lines, settingsNames(), {table_, iSelectedLB, maxPunkt});
    } catch (...) {
        showMaxPunkt();
        throw;
    }
    showMaxPunkt();
    unreadFile_ = false;
}

}  // namespace calc
