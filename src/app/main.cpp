#include "app/startup.h"

#include <QApplication>
#include <csignal>

int main(int argc, char** argv)
{
    // A write beyond the file size limit then fails with EFBIG, which the
    // save reports, instead of ending the program with the settings unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plenzo"));
    QApplication::setApplicationVersion(QStringLiteral("1.5.0"));
    return app::Main();
}
