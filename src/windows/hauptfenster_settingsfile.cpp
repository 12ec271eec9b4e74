// The settings file "Plenzo.ini" in the user's preferences folder.
#include "windows/hauptfenster.h"

#include "core/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

// Qt's error codes say little (a folder in the file's place is a "write
// error"), so the cause is looked up where it can be told in German.
QString openErrorReason(const QString& folder, const QString& path, const QSaveFile& file)
{
    if (QFileInfo(path).isDir()) return QStringLiteral("an ihrer Stelle liegt ein Ordner");
    if (!QFileInfo(folder).isWritable()) return QStringLiteral("keine Schreibberechtigung im Ordner");
    return QStringLiteral("die Datei ließ sich nicht anlegen (%1)").arg(file.errorString());
}

// A real settings file has a few hundred bytes; reading stops well before a
// file (or a device linked in its place) could exhaust the memory.
constexpr qint64 maxSettingsBytes = 1 << 20;

const QString writeErrorReason = QStringLiteral(
    "Schreiben fehlgeschlagen, vielleicht ist der Datenträger voll. Die bisherige Datei ist unverändert");

}  // namespace

SettingsNames Hauptfenster::settingsNames() const
{
    return {NamePage, NameMaxPunkte, NamePlenzoPlusMinus, NamePlenzo, NamePunkte};
}

void Hauptfenster::SchreibeGrenzen()
{
    const QString folder = preferencesFolder();
    const QString path = QDir(folder).filePath(PrefName);
    if (folder.isEmpty()) failSave(PrefName, QStringLiteral("es gibt keinen Ordner für Einstellungen"));
    if (!QDir().mkpath(folder))
        failSave(path, QStringLiteral("der Ordner „%1“ ließ sich nicht anlegen").arg(QDir::toNativeSeparators(folder)));

    const QByteArray bytes = JoinSettingsLines(SettingsLines(table_, iSelectedLB, MaxPunkt()->Text(), settingsNames()));
    // Written beside the old file and renamed over it only when complete: a
    // crash or a full disk never leaves a torn file behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) failSave(path, openErrorReason(folder, path, file));
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        failSave(path, writeErrorReason);
    }
    if (!file.commit()) failSave(path, writeErrorReason);
}

void Hauptfenster::LeseGrenzen()
{
    const QString folder = preferencesFolder();
    if (folder.isEmpty()) return;
    const QString path = QDir(folder).filePath(PrefName);
    if (!QFile::exists(path)) return;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Die Einstellungen in der Datei „%1“ ließen sich nicht lesen.")
                                     .arg(QDir::toNativeSeparators(path))
                                     .toStdString());
    const QByteArray bytes = file.read(maxSettingsBytes + 1);
    file.close();
    if (bytes.size() > maxSettingsBytes)
        throw std::runtime_error(QStringLiteral("Die Datei „%1“ ist zu groß für eine Einstellungsdatei.")
                                     .arg(QDir::toNativeSeparators(path))
                                     .toStdString());
    const QStringList lines = SplitSettingsLines(bytes);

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
}

}  // namespace calc
