#pragma once
// Qt's own texts (message box buttons, the text fields' context menu, the
// print and page setup dialogs) in German, whatever the system's language.

namespace fw {

// Installs Qt's German translations on the running application object.
// Returns false when they are not installed on this system (Debian package
// qt6-translations-l10n); Qt's texts then stay English.
bool InstallQtTranslations();

}  // namespace fw
