// The settings file "Plenzo.ini".
#include "calculator/hauptfenster.h"

namespace calc {

void Hauptfenster::SchreibeGrenzen() {}
void Hauptfenster::LeseGrenzen() {}

}  // namespace calc
