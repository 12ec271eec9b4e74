// The yardstick of `make bench`: a plain Qt Widgets program with the main
// window's widget kinds and counts, places and fonts, German like it (Qt's
// own texts included), doing the same work per keystroke in the points field
// (parse, look up, set the grade, select its row), written the way Qt's own
// examples would write it.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

namespace {

// One grading system: its grade names from best to worst, its per-mille limits and the pixel
// height of its list.
struct System {
    QStringList grades;
    // There is one entry more than there are grades. Row i starts at limits[i + 1], so in the
    // six-grade system grade "4" (row 3) starts at 500 per mille.
    std::vector<int> limits;  // per mille, row 0 to n + 1
    int listHeight;
};

// Indexed by system_, in the same order as the popup's entries.
const std::array<System, 3> systems = {{
    {{"1", "1-", "2+", "2", "2-", "3+", "3", "3-", "4+", "4", "4-", "5+", "5", "5-", "6"},
     {1000, 950, 920, 880, 840, 810, 770, 710, 670, 630, 540, 500, 460, 330, 300, 0},
     265},
    {{"1", "2", "3", "4", "5", "6"}, {1000, 900, 770, 650, 500, 300, 0}, 122},
    {{"15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"},
     {1000, 980, 950, 920, 880, 840, 810, 770, 710, 670, 630, 540, 500, 460, 330, 300, 0},
     283},
}};

// Arial at a size given in pixels rather than points.
QFont arial(int pixels)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    return f;
}

// Accepts a comma as the decimal separator, and text that does not parse gives 0: "12,5" gives
// 12.5 and "" gives 0.
double number(const QString& text) { return QString(text).replace(u',', u'.').toDouble(); }

// The text of a range cell: a leading space and one decimal with a comma, e.g. 89.5 gives " 89,5".
QString points(double v) { return u' ' + QString::number(v, 'f', 1).replace(u'.', u','); }

// The points at a per-mille limit, rounded to the nearest half point: 950 of 37 gives floor(70.3 +
// 0.5) / 2 = 35.0.
double boundary(int perMille, double maximum) { return std::floor(perMille * maximum / 500.0 + 0.5) / 2.0; }

class Window : public QMainWindow {
public:
    Window()
    {
        setWindowTitle(QStringLiteral("Plenzo berechnen"));
        // Only a title bar and a close button.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        buildMenus();
        auto* content = new QWidget(this);
        content->setFixedSize(478, 449);
        setCentralWidget(content);
        // Together with the fixed content size, this keeps the window at one size.
        layout()->setSizeConstraint(QLayout::SetFixedSize);

        tabs_ = new QTabWidget(content);
        tabs_->setGeometry(15, 63, 443, 331);
        tabs_->setFont(arial(14));
        auto* note = new QWidget;
        auto* sum = new QWidget;
        tabs_->addTab(note, QStringLiteral("Note"));
        tabs_->addTab(sum, QStringLiteral("Punkte"));
        // The pages start below the tab bar and inside the frame.
        const QPoint origin(15 + 2, 63 + tabs_->tabBar()->sizeHint().height() + 2);
        // Places a widget given in the content's coordinates onto a tab page, by subtracting the
        // page's origin.
        auto at = [origin](QWidget* w, int x, int y, int width, int height) {
            w->setGeometry(x - origin.x(), y - origin.y(), width, height);
        };

        // One list per system, all on tab "Note"; only the current one is visible, and the popup
        // switches between them.
        for (int s = 0; s < 3; ++s) {
            auto* list = new QTableWidget(int(systems[s].grades.size()), 3, note);
            list->setFont(arial(14));
            list->setFocusPolicy(Qt::NoFocus);
            list->setSelectionBehavior(QAbstractItemView::SelectRows);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setEditTriggers(QAbstractItemView::NoEditTriggers);
            list->verticalHeader()->hide();
            list->setHorizontalHeaderLabels({QStringLiteral("Note"), QStringLiteral("von"), QStringLiteral("bis")});
            list->horizontalHeader()->setHighlightSections(false);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            at(list, 37, 101, 174, systems[s].listHeight);
            // A heading of one line, the rows share the rest.
            const int heading = list->horizontalHeader()->fontMetrics().height();
            list->horizontalHeader()->setFixedHeight(heading);
            list->verticalHeader()->setMinimumSectionSize(1);
            list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            const int rest = systems[s].listHeight - 2 - heading, rows = list->rowCount();
            // The rows share the rest without a pixel lost: row r gets (r + 1) * rest / rows - r *
            // rest / rows, so a rest of 100 over 6 rows gives 16, 17, 17, 16, 17, 17.
            for (int r = 0; r < rows; ++r) list->setRowHeight(r, (r + 1) * rest / rows - r * rest / rows);
            list->setColumnWidth(0, 51);
            list->setColumnWidth(1, 60);
            list->setColumnWidth(2, 61);
            // Column 0 holds the grade; the von and bis cells start empty and right-aligned, and
            // showRanges fills them.
            for (int r = 0; r < list->rowCount(); ++r) {
                list->setItem(r, 0, new QTableWidgetItem(systems[s].grades[r]));
                for (int c = 1; c < 3; ++c) {
                    auto* item = new QTableWidgetItem;
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    list->setItem(r, c, item);
                }
            }
            list->setVisible(s == 0);
            lists_[s] = list;
        }
        // The three fields of tab "Note", each 80 by 22 at x 360; the grade field is read-only.
        maximum_ = field(note, 360, 100, at);
        label(note, QStringLiteral("Maximale Punktzahl:"), 223, 101, 131, 22, maximum_, at);
        points_ = field(note, 360, 134, at);
        label(note, QStringLiteral("Punkte:"), 296, 135, 58, 21, points_, at);
        grade_ = field(note, 360, 167, at);
        grade_->setReadOnly(true);
        label(note, QStringLiteral("Note:"), 290, 168, 58, 20, grade_, at);

        auto* entries = new QTableWidget(0, 2, sum);
        entries->setFont(arial(14));
        entries->horizontalHeader()->hide();
        entries->verticalHeader()->hide();
        entries->setEditTriggers(QAbstractItemView::NoEditTriggers);
        at(entries, 254, 106, 100, 220);
        const char* captions[22] = {"0", "0,5", "1", "1,5", "2", "2,5", "3", "3,5", "4", "4,5", "5",
                                    "5,5", "6", "6,5", "7", "7.5", "8", "8,5", "9", "9,5", "10", "10,5"};
        for (int i = 0; i < 22; ++i) {
            auto* b = new QPushButton(QString::fromLatin1(captions[i]), sum);
            b->setFont(arial(12));
            // The first 16 buttons form two columns at x 37 and 90, the last 6 two more at x 147
            // and 200, with rows 33 px apart: button 17 lands at 200, 106.
            at(b, i < 16 ? 37 + (i % 2) * 53 : 147 + (i % 2) * 53, 106 + (i < 16 ? i / 2 : (i - 16) / 2) * 33, 40,
               22);
        }
        // Decoded as UTF-8 because of the umlaut in "Ändere".
        for (auto [caption, y] : {std::pair{"Clear", 118}, {"Clear Last", 152}, {"Ändere", 186}}) {
            auto* b = new QPushButton(QString::fromUtf8(caption), sum);
            b->setFont(arial(14));
            at(b, 362, y, 88, 20);
        }
        auto* total = new QLineEdit(sum);
        total->setFont(arial(14));
        total->setReadOnly(true);
        at(total, 254, 339, 84, 21);
        label(sum, QStringLiteral("Summe:"), 171, 339, 76, 20, total, at);
        auto* toGrade = new QPushButton(QStringLiteral("Note"), sum);
        toGrade->setFont(arial(14));
        at(toGrade, 369, 270, 69, 20);
        auto* toPoints = new QPushButton(QStringLiteral("Punkte"), note);
        toPoints->setFont(arial(14));
        at(toPoints, 369, 270, 71, 23);

        auto* popup = new QComboBox(content);
        popup->addItems({QStringLiteral("Plenzo (1-6) mit +/-"), QStringLiteral("Plenzo (1-6) ohne +/-"),
                         QStringLiteral("Punkte (0-15)")});
        popup->setGeometry(140, 31, 166, 20);
        // The popup and its label use the application's font at 12 px, not Arial.
        QFont small = QApplication::font();
        small.setPixelSize(12);
        popup->setFont(small);
        auto* system = new QLabel(QStringLiteral("Plenzosystem:"), content);
        system->setGeometry(37, 31, 91, 20);
        system->setFont(small);
        system->setBuddy(popup);
        auto* end = new QPushButton(QStringLiteral("Ende"), content);
        end->setGeometry(389, 409, 69, 20);
        end->setFont(arial(14));
        connect(end, &QPushButton::clicked, qApp, &QApplication::quit);
        // Switching systems shows only that system's list and recomputes the grade, but only when
        // points have been entered, so an empty points field stays without a grade.
        connect(popup, &QComboBox::currentIndexChanged, this, [this](int s) {
            for (QTableWidget* l : lists_) l->setVisible(l == lists_[s]);
            system_ = s;
            if (!points_->text().isEmpty()) showGrade();
        });

        maximum_->setText(QStringLiteral("100"));
        // editingFinished fires on Return or when the field loses focus, so the ranges and the
        // grade follow a new maximum then, not on each keystroke.
        connect(maximum_, &QLineEdit::editingFinished, this, [this] {
            showRanges();
            showGrade();
        });
        // Every text change in the points field recomputes the grade; this is the per-keystroke
        // work.
        connect(points_, &QLineEdit::textChanged, this, &Window::showGrade);
        // The lists start filled for a maximum of 100, and the grade stays empty until points are
        // typed.
        showRanges();
    }

private:
    // A line edit in Arial 14, 80 by 22, placed through the page's at lambda.
    template <class At>
    QLineEdit* field(QWidget* page, int x, int y, At at)
    {
        auto* f = new QLineEdit(page);
        f->setFont(arial(14));
        at(f, x, y, 80, 22);
        return f;
    }
    // A right-aligned label whose buddy is the field it names.
    template <class At>
    void label(QWidget* page, const QString& text, int x, int y, int w, int h, QWidget* buddy, At at)
    {
        auto* l = new QLabel(text, page);
        l->setFont(arial(14));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setBuddy(buddy);
        at(l, x, y, w, h);
    }

    void buildMenus()
    {
        // Adds an entry with an optional shortcut and an enabled state, also adds the action to
        // the window, and returns it so that Beenden can be connected.
        auto add = [this](QMenu* menu, const QString& text, const char* shortcut, bool enabled = true) {
            QAction* a = menu->addAction(text);
            if (shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
            a->setEnabled(enabled);
            addAction(a);
            return a;
        };
        QMenu* file = menuBar()->addMenu(QStringLiteral("Ablage"));
        add(file, QStringLiteral("Drucken..."), "Ctrl+P");
        file->addSeparator();
        connect(add(file, QStringLiteral("Beenden"), "Ctrl+Q"), &QAction::triggered, qApp, &QApplication::quit);
        QMenu* edit = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
        add(edit, QStringLiteral("Undo"), "Ctrl+Z", false);
        edit->addSeparator();
        add(edit, QStringLiteral("Ausschneiden"), "Ctrl+X", false);
        add(edit, QStringLiteral("Kopieren"), "Ctrl+C");
        add(edit, QStringLiteral("Einfügen"), "Ctrl+V", false);
        add(edit, QStringLiteral("Löschen"), nullptr, false);
        add(edit, QStringLiteral("Über Plenzo"), nullptr, false);
        add(edit, QStringLiteral("Einstellungen ..."), "Ctrl+,");
    }

    // Fills von and bis of all three lists from the current maximum, visible or not.
    void showRanges()
    {
        const double m = number(maximum_->text());
        for (int s = 0; s < 3; ++s) {
            QTableWidget* list = lists_[s];
            const int n = int(systems[s].grades.size()) - 1;
            // The best grade reaches up to the maximum itself.
            list->item(0, 2)->setText(points(m));
            for (int i = 1; i <= n; ++i) {
                // Each limit closes one row and opens the next. With a maximum of 100 in the
                // six-grade system, i = 1 gives 90, so grade "1" starts at 90,0 and grade "2" ends
                // at 89,5.
                const double x = boundary(systems[s].limits[i], m);
                list->item(i - 1, 1)->setText(points(x));
                list->item(i, 2)->setText(points(x - 0.5));
            }
            // The worst grade starts at the last limit, which is 0 in every system.
            list->item(n, 1)->setText(points(boundary(systems[s].limits[n + 1], m)));
        }
    }

    // Finds the row for the current points: starting at the worst grade, it moves up while the
    // row's limit is below the per-mille score.
    void showGrade()
    {
        // Both values are cut to whole numbers, so 49,5 counts as 49.
        const double p = std::trunc(number(points_->text()));
        const double m = std::trunc(number(maximum_->text()));
        // The score plus 5. In the six-grade system, 50 of 100 gives 505, which passes limit 500
        // and lands on grade "4"; 49 gives 495 and grade "5".
        const double q = p / m * 1000.0 + 5.0;
        // A maximum of 0 or an empty one makes the quotient infinite or NaN; INT_MIN then stops
        // the search at once, at the worst grade.
        const int pm = std::isfinite(q) && std::abs(q) < 1e9 ? int(q) : INT_MIN;
        const System& s = systems[system_];
        int r = int(s.grades.size()) - 1;
        while (r > 0 && s.limits[r] < pm) --r;
        grade_->setText(s.grades[r]);
        // The matching row is also selected in the current system's list.
        lists_[system_]->selectRow(r);
    }

    QTabWidget* tabs_;
    // One entry per system, all filled by the constructor before any slot can run.
    std::array<QTableWidget*, 3> lists_{};
    QLineEdit* maximum_;
    QLineEdit* points_;
    QLineEdit* grade_;
    // The current system's index into systems and lists_, equal to the popup's current index.
    int system_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTranslator qt;
    // Qt's own texts are German when the translation file is found; otherwise Qt's defaults stay.
    if (qt.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt);
    Window w;
    w.show();
    return app.exec();
}
