#pragma once
// The settings dialog: the percentage boundaries of the three grading
// systems, one list per system, edited in place, checked and stored.

#include "framework/controls.h"
#include "framework/window.h"

#include <QDialog>
#include <cstdint>

namespace dialogs {

class Einstellungen : public QDialog {
    Q_OBJECT
public:
    // The open settings dialog, or a new one when none is open. The caller
    // shows it modally (exec).
    static Einstellungen* Instance() { return fw::ImplicitInstance<Einstellungen>::Get(); }

    Einstellungen();
    // Run once by the accessor after construction: the open event.
    void Open();

    // ---- control accessors (a missing control is a std::out_of_range failure)
    fw::Label* StaticText1() const;
    fw::PushButton* PushButton1() const;
    fw::PushButton* PushButton2() const;
    fw::TabPanel* TabPanel1() const;
    fw::Listbox* LB(std::int64_t index) const;
    fw::PushButton* PushButton3() const;

    // ---- handlers: "OK", "Abbrechen", "Zurücksetzen"
    void PushButton1_Action(fw::PushButton* button);
    void PushButton2_Action(fw::PushButton* button);
    void PushButton3_Action(fw::PushButton* button);

    void Event_Open();
    // Fills the percent column of all three lists from the main window's table.
    void SetzeWerte();

private:
    void Layout();
    void CreateControls();
    void CreateControls0();
    fw::Listbox* makeList(std::int64_t index, int height);

    fw::ControlRegistry controls_;
};

}  // namespace dialogs
