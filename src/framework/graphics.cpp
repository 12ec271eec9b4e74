#include "framework/graphics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace fw {

PainterGraphics::PainterGraphics(QPainter& painter, bool antialiased) : painter_(painter), font_(painter.font())
{
    // A narrow face: a text of the table's last column has 34 units up to
    // the frame, and " 999,5" at size 14 takes 39 in a face of normal width.
    font_.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")});
    painter_.setRenderHint(QPainter::Antialiasing, antialiased);
    painter_.setRenderHint(QPainter::TextAntialiasing, antialiased);
    if (!antialiased) {
        font_.setStyleStrategy(QFont::NoAntialias);
        // One-bit glyphs are always fully hinted, so their pen positions
        // must be hinted too; with the lighter default the glyphs stand at
        // unhinted positions and gaps open between letters ("Not e").
        font_.setHintingPreference(QFont::PreferFullHinting);
    }
    painter_.setFont(font_);
}

void PainterGraphics::SetTextSize(double size)
{
    // A pixel size is a size in the painter's own units: on a printer scaled
    // to 1/72 inch, 14 is a 14-point text.
    font_.setPixelSize(std::max(1, int(std::lround(size))));
    painter_.setFont(font_);
}

double PainterGraphics::TextHeight() const { return QFontMetricsF(painter_.font(), painter_.device()).lineSpacing(); }

void PainterGraphics::SetBold(bool bold)
{
    font_.setBold(bold);
    painter_.setFont(font_);
}

void PainterGraphics::SetPenWidth(double width)
{
    QPen pen = painter_.pen();
    pen.setWidthF(width);
    painter_.setPen(pen);
}

void PainterGraphics::DrawRect(double x, double y, double width, double height)
{
    // QPainter strokes one unit beyond the rectangle's size.
    painter_.drawRect(QRectF(x, y, width - 1, height - 1));
}

void PainterGraphics::DrawLine(double x1, double y1, double x2, double y2)
{
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterGraphics::DrawString(const QString& text, double x, double y) { painter_.drawText(QPointF(x, y), text); }

}  // namespace fw
