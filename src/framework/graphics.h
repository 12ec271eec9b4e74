#pragma once
// A drawing surface for the printed table and the clipboard picture: the few
// operations the drawing needs, so tests can record them.

#include <QFont>
#include <QString>

class QPainter;

namespace fw {

class Graphics {
public:
    virtual ~Graphics() = default;

    // Font size of the following texts, in the surface's units.
    virtual void SetTextSize(double size) = 0;
    // Line height of the current font.
    virtual double TextHeight() const = 0;
    virtual void SetBold(bool bold) = 0;
    virtual void SetPenWidth(double width) = 0;
    // Outline of the rectangle that covers width x height units from (x, y):
    // its right side lies at x + width - 1, its bottom at y + height - 1.
    virtual void DrawRect(double x, double y, double width, double height) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // Text on one line, y being its baseline.
    virtual void DrawString(const QString& text, double x, double y) = 0;
};

// Draws through a QPainter that stays open for the object's life; texts in
// Liberation Sans Narrow.
class PainterGraphics : public Graphics {
public:
    // Without antialiasing every pixel is ink or ground, as a one-bit
    // picture needs.
    explicit PainterGraphics(QPainter& painter, bool antialiased = true);

    void SetTextSize(double size) override;
    double TextHeight() const override;
    void SetBold(bool bold) override;
    void SetPenWidth(double width) override;
    void DrawRect(double x, double y, double width, double height) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawString(const QString& text, double x, double y) override;

private:
    QPainter& painter_;
    QFont font_;
};

}  // namespace fw
