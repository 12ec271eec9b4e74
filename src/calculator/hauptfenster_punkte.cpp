// The points list on tab "Punkte".
#include "calculator/hauptfenster.h"

namespace calc {

// PunkteListe_KeyDown returns false for every key, and these handlers and ChangePunkte have empty
// bodies, so none of them changes the window.
bool Hauptfenster::PunkteListe_KeyDown(fw::Listbox*, const QString&) { return false; }
void Hauptfenster::PunkteListe_DoubleClick(fw::Listbox*) {}
void Hauptfenster::AddValue_Action(fw::PushButton*) {}
void Hauptfenster::PushButtonClear_Action(fw::PushButton*) {}
void Hauptfenster::PushButtonCL_Action(fw::PushButton*) {}
void Hauptfenster::PushButtonChange_Action(fw::PushButton*) {}
void Hauptfenster::ChangePunkte(double) {}

}  // namespace calc
