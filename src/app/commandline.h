#pragma once
// The program's command-line arguments: --help and --version answer without
// a display; anything else unknown is refused.

#include <QStringList>
#include <optional>

class QTextStream;

namespace app {

// True when the arguments only ask for information (help or version), so the
// program can answer without a window system.
bool AsksForInformation(int argc, char** argv);

// Reads the arguments (program name first). Returns the exit code when the
// program should end here: after printing help or version to out, or a
// complaint to err. Returns nothing when the program should start.
std::optional<int> HandleArguments(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace app
