#pragma once
// The controls the windows are built from: thin Qt widgets that raise the
// program's events through handlers. Every handler runs through fw::Guarded.

#include <QComboBox>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVector>
#include <cstdint>
#include <functional>

namespace fw {

// Design helpers: fonts in pixels (the design's points are pixels of a
// 72-dpi screen) and the set index of a control.
QFont ArialFont(int pixelSize);
QFont SystemFont(int pixelSize);
constexpr std::int64_t NoIndex = INT32_MIN;

class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }

    // Raised when the text really changes, by the user or by code.
    std::function<void(TextField*)> TextChange;
    // The key as text ("\r" for Return); true marks the key as handled.
    std::function<bool(TextField*, const QString&)> KeyDown;
    // Raised when the focus moves to another control of the window.
    std::function<void(TextField*)> LostFocus;

    // Lets a window shortcut through that the field would otherwise take for
    // itself (a focused line edit keeps Ctrl+C for copying its text).
    void LeaveShortcutToWindow(const QKeySequence& sequence);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QVector<QKeySequence> windowShortcuts_;
};

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(const QString& caption, QWidget* parent = nullptr, std::int64_t index = NoIndex);

    std::int64_t Index() const { return index_; }
    QString Caption() const { return text(); }
    // Presses the button by code, which raises Action.
    void Push() { click(); }

    std::function<void(PushButton*)> Action;

private:
    std::int64_t index_;
};

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString& text, QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }

    // The press position in the label; the result is the handler's.
    std::function<bool(Label*, int, int)> MouseDown;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    std::int64_t ListIndex() const { return currentIndex(); }
    // Selecting another entry raises Change. An index outside the entries
    // is a failure (std::out_of_range).
    void SetListIndex(std::int64_t index);

    std::function<void(PopupMenu*)> Change;
};

// Controls on a page are placed in the coordinates of the panel's parent, as
// the design gives them, and kept there whatever the style's tab bar height.
class TabPanel : public QTabWidget {
    Q_OBJECT
public:
    TabPanel(const QStringList& tabs, QWidget* parent);

    std::int64_t Value() const { return currentIndex(); }
    void SetValue(std::int64_t page);

    QWidget* Page(int page) const { return widget(page); }
    // Puts w on the page at `rect`, given in the panel's parent's coordinates.
    void Place(QWidget* w, int page, const QRect& rect);

    std::function<void(TabPanel*)> Open;
    std::function<void(TabPanel*)> Change;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The page's origin in the panel's parent's coordinates.
    QPoint pageOrigin(int page) const;
    // Places every control of the page, when the page has moved since.
    void placePage(int page);
    struct Placed {
        QWidget* widget;
        int page;
        QRect rect;
    };
    QVector<Placed> placed_;
    // Per page, the origin its controls were last placed for.
    QVector<QPoint> placedOrigin_;
};

// A list of rows and columns. Rows and cells are addressed by position and
// every address is checked (std::out_of_range outside). A click on a heading
// never reorders rows.
class Listbox : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int DecimalAlignment = 4;

    Listbox(int columns, QWidget* parent = nullptr, std::int64_t index = NoIndex);

    std::int64_t Index() const { return index_; }

    // Design
    void SetHeadings(const QStringList& headings);
    // Column widths in percent of the list's width, the last column taking the rest.
    void SetColumnWidthsPercent(const QList<int>& percents);
    // Column widths in pixels, the last column taking the rest.
    void SetColumnWidthsPixels(const QList<int>& pixels);
    void SetRows(const QStringList& column0);
    // Gives the heading one line of its font and the rows the rest, so that
    // all rows show without a scroll bar.
    void FitRowsToHeight();

    QString Cell(std::int64_t row, std::int64_t column) const;
    void SetCell(std::int64_t row, std::int64_t column, const QString& text);
    bool CellBold(std::int64_t row, std::int64_t column) const;
    void SetCellBold(std::int64_t row, std::int64_t column, bool bold);
    // Editable in place (the design's cell type 3) or not.
    void SetCellEditable(std::int64_t row, std::int64_t column, bool editable);
    bool CellEditable(std::int64_t row, std::int64_t column) const;
    // Ends an edit still open in a cell, keeping what was typed.
    void CommitEdit();

    void SetColumnAlignment(std::int64_t column, int alignment);
    void SetColumnAlignmentOffset(std::int64_t column, int offset);
    int ColumnAlignment(std::int64_t column) const;
    int ColumnAlignmentOffset(std::int64_t column) const;

    std::int64_t ListCount() const { return rowCount(); }
    // The selected row, -1 when none.
    std::int64_t ListIndex() const;
    std::int64_t SelCount() const;
    bool Selected(std::int64_t row) const;
    void SetSelected(std::int64_t row, bool selected);
    void AddRow(const QString& column0);
    void RemoveRow(std::int64_t row);

    std::function<bool(Listbox*, std::int64_t)> SortColumn;
    std::function<bool(Listbox*, const QString&)> KeyDown;
    std::function<void(Listbox*)> DoubleClick;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QTableWidgetItem* item(std::int64_t row, std::int64_t column) const;
    void checkCell(std::int64_t row, std::int64_t column) const;
    void checkColumn(std::int64_t column) const;
    void applyColumnWidths();

    std::int64_t index_;
    QList<int> widths_;
    bool widthsInPercent_ = true;
    QVector<int> alignment_;
    QVector<int> alignmentOffset_;
    bool fitRows_ = false;
    friend class DecimalDelegate;
};

}  // namespace fw
