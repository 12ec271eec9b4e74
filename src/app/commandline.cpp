/*
 * Decides from the arguments whether the program answers and ends or goes on to start.
 * AsksForInformation only scans argv for the help and version spellings, so it can run before any
 * application object exists. HandleArguments then parses with QCommandLineParser and prints help,
 * the version or a complaint, returning an exit code; it returns nothing when the window should
 * start.
 */
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstring>

namespace app {

namespace {

// These must be the same spellings as the help and version options in HandleArguments, or such an
// argument would take the path with a window system.
const char* const kInfoArguments[] = {"-h", "--help", "-?", "-v", "--version"};

}  // namespace

bool AsksForInformation(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char* name : kInfoArguments) {
            if (std::strcmp(argv[i], name) == 0) return true;
        }
    }
    return false;
}

std::optional<int> HandleArguments(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plenzo rechnet die Punkte einer Klassenarbeit in Noten um."));
    // Own help and version options, so their descriptions are German too.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  QStringLiteral("Zeigt diese Hilfe an."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Zeigt die Versionsnummer an."));
    parser.addOption(help);
    parser.addOption(version);

    // An unknown option fails here with exit code 1 and a pointer to help under the lower-case
    // program name, e.g. "plenzo --help".
    if (!parser.parse(arguments)) {
        err << parser.errorText() << '\n'
            << QStringLiteral("Eine Übersicht gibt „%1 --help“.").arg(QCoreApplication::applicationName().toLower())
            << '\n';
        err.flush();
        return 1;
    }
    if (parser.isSet(help)) {
        out << parser.helpText();
        out.flush();
        return 0;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n';
        out.flush();
        return 0;
    }
    // Positional arguments are refused, and only the first of them is named.
    if (!parser.positionalArguments().isEmpty()) {
        err << QStringLiteral("Unbekanntes Argument: %1").arg(parser.positionalArguments().constFirst()) << '\n';
        err.flush();
        return 1;
    }
    return std::nullopt;
}

}  // namespace app
