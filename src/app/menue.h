#pragma once
// The program's one menu bar: "Ablage" and "Bearbeiten".

#include "framework/menubar.h"

namespace app {

// The single instance, built on first use and kept for the program's life.
fw::MenuBar* Menue();

}  // namespace app
