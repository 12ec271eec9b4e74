#include "framework/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace fw {

bool InstallQtTranslations()
{
    auto* app = QCoreApplication::instance();
    if (!app) return false;
    // The program speaks German, so Qt's texts do too: the file is named
    // outright rather than chosen by the system's locale.
    auto* translator = new QTranslator(app);
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace fw
