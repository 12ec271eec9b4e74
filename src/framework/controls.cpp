/*
 * Implements the program's Qt controls: each widget turns Qt signals and events into calls of its
 * std::function handlers through Raise, and every position given as a 64-bit index is checked
 * first, failing with std::out_of_range. TabPanel keeps controls at rectangles given in its
 * parent's coordinates by re-placing a page's controls whenever that page's origin moves. Listbox
 * creates missing cell items on demand, sizes columns from its viewport and rows from its height,
 * and hands decimal-aligned columns to a delegate that reads its per-column alignment vectors as a
 * friend.
 */
#include "framework/controls.h"

#include "framework/report.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <stdexcept>
#include <string>

namespace fw {

namespace {

// The key as the program's handlers see it: its character, or the classic
// control codes for the keys that have none.
QString keyText(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab: return QString(QChar(9));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Delete: return QString(QChar(127));
    // Keys without a mapping pass Qt's own text, which is empty for keys such as F1 or a modifier
    // pressed alone.
    default: return e->text();
    }
}

// A negative b, the default, leaves the second number out: ("Seite", 5) gives "Seite 5 gibt es
// nicht", and ("Zelle", 3, 7) gives "Zelle 3, 7 gibt es nicht".
[[noreturn]] void outOfRange(const char* what, std::int64_t a, std::int64_t b = -1)
{
    std::string msg = std::string(what) + " " + std::to_string(a);
    if (b >= 0) msg += ", " + std::to_string(b);
    msg += " gibt es nicht";
    throw std::out_of_range(msg);
}

}  // namespace

// A pixel size ignores the screen's dpi, so the design's sizes map one to one onto device pixels.
QFont ArialFont(int pixelSize)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    return f;
}

QFont SystemFont(int pixelSize)
{
    // Starts from the application's default family and style and replaces only the size.
    QFont f = QApplication::font();
    f.setPixelSize(pixelSize);
    return f;
}

// ---------------------------------------------------------------- TextField

TextField::TextField(QWidget* parent) : QLineEdit(parent)
{
    // textChanged, unlike textEdited, also fires for setText, which is how changes made by code
    // raise TextChange.
    connect(this, &QLineEdit::textChanged, this, [this] {
        Raise(TextChange, this);
    });
}

void TextField::LeaveShortcutToWindow(const QKeySequence& sequence) { windowShortcuts_.append(sequence); }

bool TextField::event(QEvent* e)
{
    // Qt sends ShortcutOverride before it looks up shortcuts; a line edit accepts it for its
    // editing keys, which would keep a matching window shortcut from firing.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const QKeySequence pressed(ke->keyCombination());
        for (const QKeySequence& s : windowShortcuts_) {
            if (s == pressed) {
                e->ignore();  // not taken here: the window's shortcut fires
                return true;
            }
        }
    }
    return QLineEdit::event(e);
}

void TextField::keyPressEvent(QKeyEvent* e)
{
    // The handler sees the key first; when it marks it handled, QLineEdit never inserts the
    // character or moves the cursor.
    if (Raise(KeyDown, this, keyText(e))) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TextField::focusOutEvent(QFocusEvent* e)
{
    // The base call runs first, so the line edit has finished its own focus-out handling before
    // LostFocus is raised.
    QLineEdit::focusOutEvent(e);
    // Only a move to another control counts; a message box or another
    // application taking the focus leaves the field the window's focus.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    Raise(LostFocus, this);
}

// --------------------------------------------------------------- PushButton

PushButton::PushButton(const QString& caption, QWidget* parent, std::int64_t index)
    : QPushButton(caption, parent), index_(index)
{
    setAccessibleName(caption);
    // With autoDefault off, a button does not become a dialog's default merely by taking the
    // focus, so Return does not press it.
    setAutoDefault(false);
    // clicked also fires for click(), so Push raises Action exactly as a mouse press does.
    connect(this, &QPushButton::clicked, this, [this] {
        Raise(Action, this);
    });
}

// -------------------------------------------------------------------- Label

Label::Label(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void Label::mousePressEvent(QMouseEvent* e)
{
    // The press position in the label's own coordinates, truncated to whole pixels.
    const QPoint p = e->position().toPoint();
    Raise(MouseDown, this, p.x(), p.y());
    // The handler's result is not consulted: the label's base handling always runs afterwards.
    QLabel::mousePressEvent(e);
}

// ---------------------------------------------------------------- PopupMenu

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent)
{
    // currentIndexChanged fires only when the index really changes, whether by the user or by
    // setCurrentIndex; setting the current entry again raises nothing.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        Raise(Change, this);
    });
}

void PopupMenu::SetListIndex(std::int64_t index)
{
    // -1 would leave the popup without a choice, which no caller means.
    if (index < 0 || index >= count()) outOfRange("Eintrag", index);
    setCurrentIndex(int(index));
}

// ----------------------------------------------------------------- TabPanel

TabPanel::TabPanel(const QStringList& tabs, QWidget* parent) : QTabWidget(parent)
{
    for (const QString& t : tabs) {
        // Each page is a plain widget watched by the panel, so that its moves, resizes and first
        // showing re-place its controls.
        auto* page = new QWidget;
        page->installEventFilter(this);
        addTab(page, t);
    }
    // No page has been placed yet: no origin matches this one.
    placedOrigin_.fill(QPoint(INT32_MIN, INT32_MIN), count());
    // Raised for every change of the current page, including one made by SetValue.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        Raise(Change, this);
    });
}

void TabPanel::SetValue(std::int64_t page)
{
    // Checked here so that a bad page number fails instead of being ignored by setCurrentIndex.
    if (page < 0 || page >= count()) outOfRange("Seite", page);
    setCurrentIndex(int(page));
}

void TabPanel::Place(QWidget* w, int page, const QRect& rect)
{
    // The control's record is kept even before it can be positioned, so placePage can put it in
    // place once the page's origin is known.
    w->setParent(Page(page));
    placed_.append({w, page, rect});
    // Without a parent there is no origin to translate from; the page's Show or Move event places
    // the control later.
    if (!parentWidget()) return;
    // Only the new control: the earlier ones stand where the page's origin
    // put them, and they move only when the page does.
    const QPoint origin = pageOrigin(page);
    // Example: a page whose origin is (10, 40) in the parent and a rect of (30, 60, 100, 20) give
    // the geometry (20, 20, 100, 20) in page coordinates. When the origin differs from the stored
    // one, placePage re-places every control of the page, the new one included.
    if (origin == placedOrigin_[page]) w->setGeometry(rect.translated(-origin));
    else placePage(page);
}

bool TabPanel::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show) {
        // indexOf gives -1 for a watched object that is not a page, which is then left alone.
        const int page = indexOf(static_cast<QWidget*>(watched));
        if (page >= 0) placePage(page);
    }
    // The base filter still receives the event, so Qt's own handling of the page is unchanged.
    return QTabWidget::eventFilter(watched, e);
}

// mapTo needs the parent to be an ancestor of the page, which holds while the page sits in this
// panel.
QPoint TabPanel::pageOrigin(int page) const { return Page(page)->mapTo(parentWidget(), QPoint(0, 0)); }

void TabPanel::placePage(int page)
{
    if (!parentWidget()) return;
    const QPoint origin = pageOrigin(page);
    // Repeated resizes or shows without a move change no origin and so cost no re-placing.
    if (origin == placedOrigin_[page]) return;
    // Stored before the loop, so the loop's geometry changes see the page as already placed for
    // this origin.
    placedOrigin_[page] = origin;
    for (const Placed& p : placed_)
        if (p.page == page) p.widget->setGeometry(p.rect.translated(-origin));
}

// ------------------------------------------------------------------ Listbox

// Lines a column's numbers up on their decimal separator: the separator
// stands at the cell's right edge plus the column's offset (negative: left).
class DecimalDelegate : public QStyledItemDelegate {
public:
    // The list is the delegate's Qt parent and so deletes it.
    explicit DecimalDelegate(Listbox* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int column = index.column();
        // value() gives 0 for a column outside the vector, so such columns paint in the default
        // way.
        if (list_->alignment_.value(column) != Listbox::DecimalAlignment) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // The item is drawn with its text cleared, so background, selection and focus appear as
        // usual while the text is drawn below at its own position.
        opt.text.clear();
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);

        const QFontMetrics fm(opt.font);
        // A comma is looked for first, then a point; without either the whole text counts as the
        // part before the separator, so its end stands at the anchor.
        int sep = text.indexOf(u',');
        if (sep < 0) sep = text.indexOf(u'.');
        const QString before = sep < 0 ? text : text.left(sep);
        // The anchor lies 4 pixels inside the cell's right edge, moved by the column's offset.
        // Example: a cell whose right edge is at 199 with offset 0 gives anchor 195, and "12,5"
        // starts at 195 minus the width of "12", so its comma begins at 195.
        const int anchor = opt.rect.right() - 4 + list_->alignmentOffset_.value(column);
        const int x = anchor - fm.horizontalAdvance(before);
        painter->save();
        painter->setFont(opt.font);
        // Selected rows use the highlighted text colour so the number stays readable on the
        // selection background.
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        // The clip keeps a text wider than the cell, or pushed left by a negative offset, from
        // painting into neighbouring cells.
        painter->setClipRect(opt.rect);
        painter->drawText(QRect(x, opt.rect.top(), opt.rect.right() - x + 1, opt.rect.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->restore();
    }

private:
    Listbox* list_;
};

Listbox::Listbox(int columns, QWidget* parent, std::int64_t index)
    : QTableWidget(0, columns, parent), index_(index), alignment_(columns, 0), alignmentOffset_(columns, 0)
{
    // setItemDelegate takes the delegate for every column; paint() itself decides which columns it
    // aligns.
    setItemDelegate(new DecimalDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Typing starts an edit only in cells whose item carries ItemIsEditable; items made by item()
    // do not until SetCellEditable adds it.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Sorting stays off so Qt never reorders rows; heading presses reach the program through the
    // event filter instead.
    setSortingEnabled(false);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    // Fixed sections keep the user from dragging column widths: widths come only from
    // applyColumnWidths.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    // A press on a heading is the program's SortColumn event and nothing
    // else: it neither selects the column nor sorts the rows.
    horizontalHeader()->viewport()->installEventFilter(this);
}

void Listbox::SetHeadings(const QStringList& headings) { setHorizontalHeaderLabels(headings); }

void Listbox::SetColumnWidthsPercent(const QList<int>& percents)
{
    // Kept so that every resize can apply the same widths again to the new width.
    widths_ = percents;
    widthsInPercent_ = true;
    applyColumnWidths();
}

void Listbox::SetColumnWidthsPixels(const QList<int>& pixels)
{
    widths_ = pixels;
    widthsInPercent_ = false;
    applyColumnWidths();
}

void Listbox::applyColumnWidths()
{
    // The viewport's width excludes the frame and a shown vertical scroll bar. Example: width 400,
    // percents {25, 50} and three columns give 100, 200 and the rest, 100; pixels {120, 80} in 300
    // give 120, 80 and 100.
    const int total = viewport()->width();
    int used = 0;
    for (int c = 0; c < columnCount(); ++c) {
        int w;
        // The last column takes what the others leave, whatever its own entry says; the max(…, 1)
        // below keeps a negative rest from becoming a zero or negative width.
        if (c == columnCount() - 1) w = total - used;
        else if (c < widths_.size()) w = widthsInPercent_ ? total * widths_[c] / 100 : widths_[c];
        else w = total / columnCount();
        setColumnWidth(c, std::max(w, 1));
        // The unclamped width is added, so the last column's rest follows the widths the list
        // asked for.
        used += w;
    }
}

void Listbox::SetRows(const QStringList& column0)
{
    // All earlier rows and their items go before the new rows are added; with fitRows_ set, each
    // AddRow refits the heights.
    setRowCount(0);
    for (const QString& t : column0) AddRow(t);
}

void Listbox::FitRowsToHeight()
{
    fitRows_ = true;
    // With no scroll bars the viewport keeps its full width and height, which both the row split
    // and the column widths rely on.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The heading is one line of its font, so it has the same height in
    // every list whatever its number of rows; the rows share the rest, its
    // spare pixels spread one each over the rows.
    int rest = height() - 2 * frameWidth();
    if (!horizontalHeader()->isHidden()) {
        const int heading = horizontalHeader()->fontMetrics().height();
        horizontalHeader()->setFixedHeight(heading);
        rest -= heading;
    }
    const int rows = rowCount();
    // With no rows there is nothing to divide the height by; the heading keeps its fixed height.
    if (rows == 0) return;
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The default size covers rows inserted before the next fit.
    verticalHeader()->setDefaultSectionSize(std::max(1, rest / rows));
    for (int r = 0; r < rows; ++r) setRowHeight(r, std::max(1, (r + 1) * rest / rows - r * rest / rows));
}

void Listbox::resizeEvent(QResizeEvent* e)
{
    // The base call first, so the viewport already has its new size when rows and columns are
    // fitted to it.
    QTableWidget::resizeEvent(e);
    if (fitRows_) FitRowsToHeight();
    applyColumnWidths();
}

void Listbox::checkCell(std::int64_t row, std::int64_t column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) outOfRange("Zelle", row, column);
}

QTableWidgetItem* Listbox::item(std::int64_t row, std::int64_t column) const
{
    checkCell(row, column);
    // Items are made on demand, so reading a cell that was never set gives an empty text rather
    // than failing; new items are enabled and selectable but not editable. The const_cast lets
    // const readers such as Cell create them.
    QTableWidgetItem* it = QTableWidget::item(int(row), int(column));
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const_cast<Listbox*>(this)->setItem(int(row), int(column), it);
    }
    return it;
}

QString Listbox::Cell(std::int64_t row, std::int64_t column) const { return item(row, column)->text(); }

void Listbox::SetCell(std::int64_t row, std::int64_t column, const QString& text)
{
    item(row, column)->setText(text);
}

bool Listbox::CellBold(std::int64_t row, std::int64_t column) const
{
    return item(row, column)->font().bold();
}

void Listbox::SetCellBold(std::int64_t row, std::int64_t column, bool bold)
{
    QTableWidgetItem* it = item(row, column);
    QFont f = it->font();
    f.setBold(bold);
    it->setFont(f);
}

void Listbox::SetCellEditable(std::int64_t row, std::int64_t column, bool editable)
{
    QTableWidgetItem* it = item(row, column);
    it->setFlags(editable ? it->flags() | Qt::ItemIsEditable : it->flags() & ~Qt::ItemIsEditable);
}

bool Listbox::CellEditable(std::int64_t row, std::int64_t column) const
{
    return item(row, column)->flags().testFlag(Qt::ItemIsEditable);
}

void Listbox::CommitEdit()
{
    QWidget* editor = QApplication::focusWidget();
    // The focused widget counts as the editor only while the view is editing and the widget lies
    // inside its viewport; otherwise nothing happens.
    if (state() == QAbstractItemView::EditingState && editor && viewport()->isAncestorOf(editor)) {
        // commitData writes the editor's text to the cell before closeEditor discards the editor;
        // NoHint moves the edit to no other cell.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void Listbox::SetColumnAlignment(std::int64_t column, int alignment)
{
    checkColumn(column);
    alignment_[column] = alignment;
    // A repaint is needed because the delegate reads the alignment only while painting.
    viewport()->update();
}

void Listbox::SetColumnAlignmentOffset(std::int64_t column, int offset)
{
    checkColumn(column);
    alignmentOffset_[column] = offset;
    viewport()->update();
}

int Listbox::ColumnAlignment(std::int64_t column) const
{
    checkColumn(column);
    return alignment_[column];
}

int Listbox::ColumnAlignmentOffset(std::int64_t column) const
{
    checkColumn(column);
    return alignmentOffset_[column];
}

void Listbox::checkColumn(std::int64_t column) const
{
    if (column < 0 || column >= columnCount()) outOfRange("Spalte", column);
}

std::int64_t Listbox::ListIndex() const
{
    // The first row that selectedRows() would list, found without building
    // that list: this runs on every keystroke in the points field.
    const QItemSelectionModel* model = selectionModel();
    // Rows are checked range by range with isRowSelected, so a range covering only some of a row's
    // columns does not count that row.
    for (const QItemSelectionRange& range : model->selection()) {
        for (int r = range.top(); r <= range.bottom(); ++r)
            if (model->isRowSelected(r, range.parent())) return r;
    }
    return -1;
}

// selectedRows counts only rows whose every column is selected.
std::int64_t Listbox::SelCount() const { return selectionModel()->selectedRows().size(); }

bool Listbox::Selected(std::int64_t row) const
{
    checkCell(row, 0);
    return selectionModel()->isRowSelected(int(row), QModelIndex());
}

void Listbox::SetSelected(std::int64_t row, bool selected)
{
    checkCell(row, 0);
    if (selected) {
        // In single selection mode selectRow replaces any earlier selection.
        selectRow(int(row));
    } else {
        // Deselecting affects only this row; other selected rows stay selected.
        selectionModel()->select(model()->index(int(row), 0),
                                 QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
}

void Listbox::AddRow(const QString& column0)
{
    const int row = rowCount();
    insertRow(row);
    SetCell(row, 0, column0);
    // Creating an item for every column makes each cell of the new row exist at once.
    for (int c = 1; c < columnCount(); ++c) item(row, c);
    if (fitRows_) FitRowsToHeight();
}

void Listbox::RemoveRow(std::int64_t row)
{
    checkCell(row, 0);
    // removeRow deletes the row's items along with it.
    removeRow(int(row));
}

bool Listbox::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == horizontalHeader()->viewport() &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick ||
         e->type() == QEvent::MouseButtonRelease)) {
        // Press, release and double click are all swallowed so the header never selects or sorts,
        // but only the press raises SortColumn.
        if (e->type() == QEvent::MouseButtonPress) {
            const int x = static_cast<QMouseEvent*>(e)->position().toPoint().x();
            // logicalIndexAt gives -1 for a point past the last section, which raises nothing.
            const int column = horizontalHeader()->logicalIndexAt(x);
            if (column >= 0) Raise(SortColumn, this, std::int64_t(column));
        }
        return true;  // the rows keep their order whatever the handler says
    }
    return QTableWidget::eventFilter(watched, e);
}

void Listbox::keyPressEvent(QKeyEvent* e)
{
    // While a cell is being edited the handler is skipped and the key goes straight to Qt's
    // editing; otherwise the handler comes first and the table's navigation only runs for keys it
    // leaves unhandled.
    if (state() != QAbstractItemView::EditingState && Raise(KeyDown, this, keyText(e))) {
        e->accept();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void Listbox::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The base call first: on an editable cell it may open the editor before DoubleClick is
    // raised.
    QTableWidget::mouseDoubleClickEvent(e);
    Raise(DoubleClick, this);
}

}  // namespace fw
