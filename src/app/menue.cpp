/*
 * Builds the program's menu bar once, from a constant table of item designs. Menue walks the table
 * in order and turns each row into a fw::MenuItem. The item is attached either to the bar or to
 * the top-level item named in its menu field, which Child looks up by name. The finished bar is
 * handed out as a static pointer.
 */
#include "app/menue.h"

#include <memory>

namespace app {

namespace {

using Kind = fw::MenuItem::Kind;

// One row of the table. Parents are looked up while rows are added, so a top-level item's row
// comes before the rows that name it as their menu.
struct ItemDesign {
    const char* menu;  // nullptr: a top-level item
    const char* name;
    Kind kind;
    const char* caption;
    const char* shortcut;  // nullptr: none set (the separators)
    bool autoEnabled;
};

// In the order of building.
constexpr ItemDesign design[] = {
    {nullptr, "UntitledMenu4", Kind::Normal, "", "", false},
    {nullptr, "UntitledMenu2", Kind::Normal, "Ablage", "", false},
    {"UntitledMenu2", "AblageDrucken", Kind::Normal, "Drucken...", "Cmd+P", true},
    {"UntitledMenu2", "UntitledMenu3", Kind::Normal, "-", nullptr, true},
    {"UntitledMenu2", "FileQuit", Kind::Quit, "Beenden", "Cmd+Q", true},
    {"UntitledMenu2", "UntitledMenu8", Kind::Normal, "", "", true},
    {nullptr, "UntitledMenu0", Kind::Normal, "Bearbeiten", "", false},
    {"UntitledMenu0", "EditUndo", Kind::Normal, "Undo", "Cmd+Z", false},
    {"UntitledMenu0", "UntitledMenu1", Kind::Normal, "-", nullptr, false},
    {"UntitledMenu0", "EditCut", Kind::Normal, "Ausschneiden", "Cmd+X", false},
    {"UntitledMenu0", "EditCopy", Kind::Normal, "Kopieren", "Cmd+C", true},
    {"UntitledMenu0", "EditPaste", Kind::Normal, "Einfügen", "Cmd+V", false},
    {"UntitledMenu0", "EditClear", Kind::Normal, "Löschen", "", false},
    {"UntitledMenu0", "UntitledMenu7", Kind::Normal, "", "", false},
    {"UntitledMenu0", "AppleUeber", Kind::ApplicationMenu, "Über Plenzo", "", false},
    {"UntitledMenu0", "AppleEinstellungen", Kind::ApplicationMenu, "Einstellungen ...", "Cmd+,", true},
    {"UntitledMenu0", "UntitledMenu6", Kind::ApplicationMenu, "", "", true},
    {nullptr, "UntitledMenu5", Kind::Normal, "", "", false},
};

}  // namespace

fw::MenuBar* Menue()
{
    // Never released: the bar lives as long as the program.
    static fw::MenuBar* instance = [] {
        auto bar = std::make_unique<fw::MenuBar>();
        for (const ItemDesign& d : design) {
            auto item = std::make_unique<fw::MenuItem>(d.kind);
            item->Name = QString::fromUtf8(d.name);
            item->AutoEnabled = d.autoEnabled;
            item->Text = QString::fromUtf8(d.caption);
            item->Visible = true;
            // An empty shortcut string is still assigned; only a null one leaves the item's
            // shortcut unset.
            if (d.shortcut) item->Shortcut = QString::fromUtf8(d.shortcut);
            fw::MenuItem* parent = d.menu ? bar->Child(QString::fromUtf8(d.menu)) : bar.get();
            parent->AddMenu(std::move(item));
        }
        // The unique_ptr only guards the building; release hands the bar over to the static
        // pointer.
        return bar.release();
    }();
    return instance;
}

}  // namespace app
