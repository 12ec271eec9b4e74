#include "app/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plenzo"));
    QApplication::setApplicationVersion(QStringLiteral("1.5.0"));
    return app::Main();
}
