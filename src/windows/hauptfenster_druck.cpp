// Printing: one drawing of the selected system's table with an empty tally
// grid, on a printed page or (through "Kopieren") in a picture.
#include "framework/graphics.h"
#include "windows/hauptfenster.h"
#include "framework/printing.h"
#include "core/text.h"

#include <QPainter>
#include <QPrinter>
#include <stdexcept>

namespace calc {

void Hauptfenster::DruckeTabelle()
{
    // A grading system the drawing cannot show fails here, before any
    // dialog, instead of leaving an empty page behind.
    GrenzenAnzahl(iSelectedLB);

    // Every command starts from a new printer: no page setup is kept.
    QPrinter printer(QPrinter::HighResolution);
    if (!fw::PageSetupDialog(printer)) return;
    if (!fw::OpenPrinterDialog(printer)) return;

    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("Der Drucker lässt sich nicht öffnen.");
    // The drawing's units are 1/72 inch, so the table has its size on paper.
    const double scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    fw::PainterGraphics g(painter);
    ErstelleDruckTabelle(&g);
    painter.end();
}

void Hauptfenster::ErstelleDruckTabelle(fw::Graphics* g)
{
    if (!g) return;

    g->SetTextSize(14);
    const double th = g->TextHeight();
    const std::int64_t lh = fw::ToInt64(th * 1.2);
    const std::int64_t n = GrenzenAnzahl(iSelectedLB);
    fw::Listbox* list = LB(iSelectedLB);

    // The table: frame, headings, column rules and the rows as the list shows them.
    constexpr double columnX[3] = {10, 75, 130};
    const QString headings[3] = {QStringLiteral("Note"), QStringLiteral("von"), QStringLiteral("bis")};
    const double frameLeft = columnX[0] - 15;
    const double frameWidth = columnX[2] + 40;
    const double top = 15;
    g->DrawRect(frameLeft, top, frameWidth, double((n + 2) * lh));
    g->SetPenWidth(1);
    for (int c = 0; c < 3; ++c) {
        const double x = columnX[c];
        g->SetBold(true);
        g->DrawString(headings[c], x, 1.5 * double(lh));
        g->SetBold(false);
        g->DrawLine(x - 15, top, x - 15, top + double((n + 2) * lh - 1));
        for (std::int64_t r = 0; r <= n; ++r) g->DrawString(list->Cell(r, c), x, double(lh) * (double(r) + 2.5));
    }
    for (std::int64_t r = 0; r <= n; ++r) {
        const double y = top + double(lh * (r + 1) - 1);
        g->DrawLine(frameLeft, y, frameLeft + frameWidth - 1, y);
    }

    // The grid: bands of labelled cells right of the table.
    const double gridLeft = frameLeft + frameWidth + 40;
    const std::int64_t bh = fw::ToInt64(double(lh) * 2.5);
    constexpr double cellWidth = 50;
    auto band = [&](std::int64_t t, double width, int cells, auto label, double labelOffset) {
        g->DrawRect(gridLeft, double(t), width, double(bh));
        g->DrawRect(gridLeft, double(t), width, double(lh));
        for (int j = 1; j <= cells; ++j) {
            g->DrawString(fw::Str(label(j)), gridLeft + cellWidth * j - labelOffset, double(t) + th - 2);
            const double x = gridLeft + cellWidth * (j - 1);
            g->DrawLine(x, double(t), x, double(t + bh - 1));
        }
    };
    if (iSelectedLB == 2) {
        // One cell per points value, 15 down to 0.
        const std::int64_t t1 = 15;
        const std::int64_t t2 = fw::ToInt64(double(t1 + bh) + 0.5 * double(lh));
        const std::int64_t t3 = fw::ToInt64(double(t2 + bh) + 0.5 * double(lh));
        band(t1, 300, 6, [](int j) { return 16 - j; }, 35);
        band(t2, 300, 6, [](int j) { return 10 - j; }, 30);
        band(t3, 200, 4, [](int j) { return 4 - j; }, 30);
    } else {
        // One cell per whole grade, also for the system with plus and minus steps.
        band(15, 300, 6, [](int j) { return j; }, 30);
    }
}

}  // namespace calc
