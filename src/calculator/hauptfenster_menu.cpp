// The main window's side of the menu bar: its menu commands.
#include "calculator/hauptfenster.h"

#include "dialogs/einstellungen.h"
#include "framework/menubar.h"
#include "framework/report.h"

namespace calc {

fw::MenuItem& Hauptfenster::AppleUeber() const
{
    if (!menuBar_) throw std::logic_error("Das Fenster hat keine Menüleiste");
    return menuBar_->Item(QStringLiteral("AppleUeber"));
}

void Hauptfenster::AddMenuHandlers()
{
    if (!menuBar_) return;
    auto bind = [this](const char* item, bool (Hauptfenster::*handler)()) {
        connect(menuBar_->Item(QString::fromLatin1(item)).Action(), &QAction::triggered, this,
                [this, handler] { fw::Guarded(false, [&] { return (this->*handler)(); }); });
    };
    bind("AppleUeber", &Hauptfenster::AppleUeber_Action);
    bind("AppleEinstellungen", &Hauptfenster::AppleEinstellungen_Action);
    bind("AblageDrucken", &Hauptfenster::AblageDrucken_Action);
    bind("EditCopy", &Hauptfenster::EditCopy_Action);
}

void Hauptfenster::Event_EnableMenuItems() { AppleUeber().Enable(); }

bool Hauptfenster::AppleUeber_Action() { return false; }
// A new dialog each time none is open, so it starts from the current table.
bool Hauptfenster::AppleEinstellungen_Action()
{
    dlg::Einstellungen::Instance()->exec();
    return false;
}
bool Hauptfenster::AblageDrucken_Action() { return false; }
bool Hauptfenster::EditCopy_Action() { return false; }

}  // namespace calc
