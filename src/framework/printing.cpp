/*
 * Routes the page setup and printer dialogs through one file-level PrintDialogs pair that tests
 * can swap. Each entry point calls the replacement when it is set, and otherwise runs Qt's modal
 * dialog and reports Accepted as true.
 */
#include "framework/printing.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace fw {

namespace {
PrintDialogs replaced;
}

PrintDialogs SetPrintDialogs(PrintDialogs dialogs)
{
    PrintDialogs previous = replaced;
    replaced = std::move(dialogs);
    return previous;
}

bool PageSetupDialog(QPrinter& printer)
{
    if (replaced.pageSetup) return replaced.pageSetup(printer);
    QPageSetupDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

bool OpenPrinterDialog(QPrinter& printer)
{
    if (replaced.printer) return replaced.printer(printer);
    QPrintDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace fw
