#pragma once
// The page setup and printer dialogs, behind one seam that tests can replace
// (to confirm, cancel, or print into a PDF file).

#include <functional>

class QPrinter;

namespace fw {

// Each dialog sets up the printer and returns true when the user confirms.
struct PrintDialogs {
    std::function<bool(QPrinter&)> pageSetup;
    std::function<bool(QPrinter&)> printer;
};

// Replaces the dialogs and returns the previous ones; an empty function
// restores the real dialog.
PrintDialogs SetPrintDialogs(PrintDialogs dialogs);

// The page setup dialog, without a parent window.
bool PageSetupDialog(QPrinter& printer);
// The printer dialog, without a parent window.
bool OpenPrinterDialog(QPrinter& printer);

}  // namespace fw
