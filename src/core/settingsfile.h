#pragma once
// The settings file "Plenzo.ini" as lines of text: the writer's 45 lines and
// the reader that overlays what it finds. No files, no widgets: the main
// window connects these to the disk and to its controls.

#include "core/boundarytable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace calc {

// The section and key names the file uses.
struct SettingsNames {
    QString page;        // key of the selected grading system
    QString maxPunkte;   // key of the maximum points
    QString plusMinus;   // section of system 0
    QString plenzo;      // section of system 1
    QString punkte;      // section of system 2
};

// The names the program writes: "Page=", "MaxPunkt=", "Plenzo+/-", "PlenzoPur", "Punkte".
SettingsNames StandardSettingsNames();

// What a file can change. The reader changes it line by line, so after a
// failure part-way the values read before it stay.
struct SettingsTarget {
    BoundaryTable& table;
    std::int64_t& selected;  // the selected grading system
    QString& maxPunkt;       // the text of the maximum field
};

// The file's bytes as lines. LF, CRLF and a lone CR each end a line; the
// ending of the last line gives no further empty line. Bytes that are not
// UTF-8 become replacement characters.
QStringList SplitSettingsLines(const QByteArray& bytes);

// Overlays the file's lines. Data lines fill the current section from row 0;
// a section line switches the section and starts again at row 0; the page
// and maximum keys set their values; other bracketed lines are skipped.
// Throws std::out_of_range at the 18th data line of a section.
void ReadSettings(const QStringList& lines, const SettingsNames& names, const SettingsTarget& target);

// The 45 lines of the file: page, maximum (the field's text as it stands,
// line breaks as blanks), then each section with rows 0 to n + 1 of its system.
QStringList SettingsLines(const BoundaryTable& table, std::int64_t selected, const QString& maxPunkt,
                          const SettingsNames& names);

// The lines as the file stores them: UTF-8, each ended by LF.
QByteArray JoinSettingsLines(const QStringList& lines);

}  // namespace calc
