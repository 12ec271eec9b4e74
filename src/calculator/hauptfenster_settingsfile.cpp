// The settings file "Plenzo.ini" in the user's preferences folder.
#include "calculator/hauptfenster.h"

#include "calculator/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>

namespace calc {

namespace {

// Empty when Qt finds no writable config location; both saving and reading check for that.
QString preferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// Every save failure ends here, as a runtime_error with a German message that names the file.
[[noreturn]] void failSave(const QString& path, const QString& reason)
{
    throw std::runtime_error(
        QStringLiteral("Die Einstellungen konnten nicht in der Datei „%1“ gespeichert werden: %2.")
            .arg(QDir::toNativeSeparators(path), reason)
            .toStdString());
}

QString saveErrorReason(QFileDevice::FileError error)
{
    switch (error) {
        case QFileDevice::PermissionsError: return QStringLiteral("keine Schreibberechtigung");
        case QFileDevice::WriteError: return QStringLiteral("Schreiben fehlgeschlagen (ist der Datenträger voll?)");
        case QFileDevice::RenameError: return QStringLiteral("die neue Datei ließ sich nicht an ihren Platz bringen");
        case QFileDevice::OpenError: return QStringLiteral("die Datei ließ sich nicht anlegen");
        default: return QStringLiteral("Fehler beim Schreiben");
    }
}

}  // namespace

// The same five names in the same order go to SettingsLines when writing and to ReadSettings when
// reading.
SettingsNames Hauptfenster::settingsNames() const
{
    return {NamePage, NameMaxPunkte, NamePlenzoPlusMinus, NamePlenzo, NamePunkte};
}

void Hauptfenster::SchreibeGrenzen()
{
    const QString folder = preferencesFolder();
    const QString path = QDir(folder).filePath(PrefName);
    // Without a folder there is no full path, so the message names only the file.
    if (folder.isEmpty()) failSave(PrefName, QStringLiteral("es gibt keinen Ordner für Einstellungen"));
    if (!QDir().mkpath(folder))
        failSave(path, QStringLiteral("der Ordner „%1“ ließ sich nicht anlegen").arg(QDir::toNativeSeparators(folder)));

    // The table, iSelectedLB and the maximum as typed are turned into lines and joined into one
    // block of bytes.
    const QByteArray bytes = JoinSettingsLines(SettingsLines(table_, iSelectedLB, MaxPunkt()->Text(), settingsNames()));
    // Written beside the old file and renamed over it only when complete: a
    // crash or a full disk never leaves a torn file behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) failSave(path, saveErrorReason(file.error()));
    if (file.write(bytes) != bytes.size()) {
        // If the file reports no error for a short write, it is reported as a write error;
        // cancelWriting drops the unfinished new file, so the old one stays.
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        failSave(path, saveErrorReason(error == QFileDevice::NoError ? QFileDevice::WriteError : error));
    }
    if (!file.commit()) failSave(path, saveErrorReason(file.error()));
}

// A missing folder or file is not an error: the current settings simply stay.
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
    const QStringList lines = SplitSettingsLines(file.readAll());
    file.close();

    // ReadSettings writes the maximum into this copy, and the copy goes back into the field
    // whether reading succeeds or throws.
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
