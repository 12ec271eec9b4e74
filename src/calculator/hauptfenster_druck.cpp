// Printing and the clipboard picture.
#include "calculator/hauptfenster.h"

namespace calc {

void Hauptfenster::DruckeTabelle() {}
void Hauptfenster::ErstelleDruckTabelle(Graphics*) {}

}  // namespace calc
