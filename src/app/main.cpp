#include "app/commandline.h"
#include "app/startup.h"
#include "framework/qttranslations.h"

#include <QApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    // A write beyond the file size limit then fails with EFBIG, which the
    // save reports, instead of ending the program with the settings unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication::setApplicationName(QStringLiteral("Plenzo"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.5"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    // Help and version are answered without a window system, so they work in
    // a terminal without a desktop session too.
    if (app::AsksForInformation(argc, argv)) {
        QCoreApplication core(argc, argv);
        fw::InstallQtTranslations();
        return app::HandleArguments(QCoreApplication::arguments(), out, err).value_or(0);
    }
    QApplication qapp(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("de.plenzo.Plenzo"));
    fw::InstallQtTranslations();
    // Qt has taken its own options (-platform, -style …) out of the list.
    if (auto code = app::HandleArguments(QCoreApplication::arguments(), out, err)) return *code;
    return app::Main();
}
