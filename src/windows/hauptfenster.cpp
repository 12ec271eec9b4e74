/*
 * Runs the main calculator window, a two-page tab panel. The grade page holds the maximum, the
 * points, the grade and one boundary list per grading system; the points page holds the quick-add
 * buttons, a list of entries and their sum. Construction lays out and creates every control,
 * registers each one in controls_ and binds its handlers. Open then loads the boundary table and
 * separators, fills the lists and shows the window. Editing the points or the maximum recomputes
 * the ranges of all three lists and the grade row in the selected one, and any failure is reported
 * as a message box. Closing writes the boundaries back and makes ImplicitInstance forget the
 * window.
 */
#include "windows/hauptfenster.h"

#include "core/gradecomputation.h"
#include "core/settingsfile.h"
#include "framework/application.h"
#include "framework/menubar.h"
#include "framework/report.h"
#include "core/text.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLayout>

namespace calc {

namespace {

// Set names in the registry: the boundary lists are keyed "LB(0)" to "LB(2)" and the quick buttons
// "AddValue(0)" to "AddValue(21)".
const QString kLB = QStringLiteral("LB");
const QString kAddValue = QStringLiteral("AddValue");

// Place and caption of each quick-points button, by index.
struct QuickButton {
    const char* caption;
    int left, top;
};
// Indexed by the AddValue set index. Each entry gives one button its caption and the top-left
// corner of a 40 by 22 rect on the points page.
constexpr QuickButton quickButtons[22] = {
    {"0", 37, 106},    {"0,5", 90, 106}, {"1", 37, 139},    {"1,5", 90, 139}, {"2", 37, 172},
    {"2,5", 90, 172},  {"3", 37, 205},   {"3,5", 90, 205},  {"4", 37, 238},   {"4,5", 90, 238},
    {"5", 37, 271},    {"5,5", 90, 271}, {"6", 37, 304},    {"6,5", 90, 304}, {"7", 37, 337},
    {"7.5", 90, 337},  {"8", 147, 106},  {"8,5", 200, 106}, {"9", 147, 140},  {"9,5", 200, 140},
    {"10", 147, 172},  {"10,5", 200, 172},
};

}  // namespace

// Layout must come first, because it creates content_, which every control is parented to; the
// menu handlers are added once the controls exist.
Hauptfenster::Hauptfenster()
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    AddMenuHandlers();
}

// ImplicitInstance::Get calls this after construction. The tab panel's Open event runs first, then
// Event_Open fills every field and list, and only then is the window shown, so its first paint
// already has values.
void Hauptfenster::Open()
{
    fw::Raise(TabPanel1()->Open, TabPanel1());
    Event_Open();
    show();
}

void Hauptfenster::Layout()
{
    // With no current application or no menu bar the window has no menus. Otherwise each menu runs
    // Event_EnableMenuItems just before it opens.
    if (fw::Application* app = fw::Application::Current()) menuBar_ = app->GetMenuBar();
    if (menuBar_) setMenuBar(menuBar_->CreateQMenuBar(this, [this] { Event_EnableMenuItems(); }));
    setWindowTitle(QStringLiteral("Plenzo berechnen"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("content"));
    // The fixed content size together with SetFixedSize on the window's layout keeps the window at
    // the size of its content and menu bar, so it cannot be resized.
    content_->setFixedSize(478, 449);
    setCentralWidget(content_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// ------------------------------------------------------------- the controls

fw::Listbox* Hauptfenster::makeBoundaryList(std::int64_t index, int height)
{
    // Three columns (grade, from, to) on tab page 0.
    auto* list = new fw::Listbox(3, content_, index);
    controls_.Register(list, kLB, index);
    // Cached in lb_ so that LB() skips the hash lookup for the three systems.
    lb_[std::size_t(index)] = list;
    list->setFont(fw::ArialFont(14));
    // NoFocus keeps the boundary lists out of the keyboard chain; they only display values.
    list->setFocusPolicy(Qt::NoFocus);
    list->SetHeadings({QStringLiteral("Note"), QStringLiteral("von"), QStringLiteral("bis")});
    list->SetRows(GradeTexts(index));
    list->setAccessibleName(QStringLiteral("Punktebereiche ") + SystemNames()[index]);
    TabPanel1()->Place(list, 0, QRect(37, 101, 174, height));
    list->SetColumnWidthsPercent({30, 35, 35});
    list->FitRowsToHeight();
    // All three lists share one place on page 0 and differ only in height. Only system 0 starts
    // visible, and PopupMenu1_Change swaps them.
    list->setVisible(index == 0);
    // Sorting requests go to LB_SortColumn, whose true result keeps the rows in grade order.
    list->SortColumn = [this](fw::Listbox* l, std::int64_t c) { return LB_SortColumn(l, c); };
    return list;
}

fw::PushButton* Hauptfenster::makeAddValue(std::int64_t index)
{
    // index must lie within 0..21, the extent of quickButtons.
    const QuickButton& q = quickButtons[index];
    auto* b = new fw::PushButton(QString::fromLatin1(q.caption), content_, index);
    controls_.Register(b, kAddValue, index);
    // The button is re-read through the registry, which casts it with qobject_cast and returns the
    // same button that was just registered.
    b = AddValue(index);
    b->setFont(fw::ArialFont(12));
    TabPanel1()->Place(b, 1, QRect(q.left, q.top, 40, 22));
    b->Action = [this](fw::PushButton* p) { AddValue_Action(p); };
    return b;
}

void Hauptfenster::CreateControls()
{
    // The focus chain follows the creation order, which is the design's tab
    // order. (QWidget::setTabOrder would drop the controls on the tab pages
    // out of the chain with this Qt.)
    CreateControls0();
    // CreateControls0 must run first, because it creates TabPanel1, which every later Place call
    // needs.
    CreateControls1();
}

void Hauptfenster::CreateControls0()
{
    // Helper lambdas: each one registers the new control under name, gives it the 14-point font
    // and places it on tab page page at rect. The label also aligns right and takes buddy as its
    // buddy.
    auto label = [this](const QString& name, const QString& text, int page, QRect rect, QWidget* buddy) {
        auto* l = new fw::Label(text, content_);
        controls_.Register(l, name);
        l->setFont(fw::ArialFont(14));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setBuddy(buddy);
        TabPanel1()->Place(l, page, rect);
        return l;
    };
    auto field = [this](const QString& name, int page, QRect rect) {
        auto* f = new fw::TextField(content_);
        controls_.Register(f, name);
        f->setFont(fw::ArialFont(14));
        TabPanel1()->Place(f, page, rect);
        return f;
    };
    auto button = [this](const QString& name, const QString& caption, int page, QRect rect) {
        auto* b = new fw::PushButton(caption, content_);
        controls_.Register(b, name);
        b->setFont(fw::ArialFont(14));
        TabPanel1()->Place(b, page, rect);
        return b;
    };

    // 1
    auto* tabs = new fw::TabPanel({QStringLiteral("Note"), QStringLiteral("Punkte")}, content_);
    controls_.Register(tabs, QStringLiteral("TabPanel1"));
    // Cached right after creation, because the helpers call TabPanel1() for every control they
    // place.
    tabPanel1_ = tabs;
    tabs->setGeometry(15, 63, 443, 331);
    tabs->setFont(fw::ArialFont(14));
    tabs->setAccessibleName(QStringLiteral("Seiten"));
    // Open is raised once from Open(); Change runs on every page switch.
    tabs->Open = [this](fw::TabPanel* p) { TabPanel1_Open(p); };
    tabs->Change = [this](fw::TabPanel* p) { TabPanel1_Change(p); };
    // 2
    makeBoundaryList(0, 265);
    // 3 .. 8
    auto* maxPunkt = field(QStringLiteral("MaxPunkt"), 0, QRect(360, 100, 80, 22));
    label(QStringLiteral("StaticText1"), QStringLiteral("Maximale Punktzahl:"), 0, QRect(223, 101, 131, 22),
          maxPunkt);
    auto* punkte = field(QStringLiteral("Punkte"), 0, QRect(360, 134, 80, 22));
    label(QStringLiteral("StaticText2"), QStringLiteral("Punkte:"), 0, QRect(296, 135, 58, 21), punkte);
    auto* note = field(QStringLiteral("Note"), 0, QRect(360, 167, 80, 22));
    maxPunkt_ = maxPunkt;
    punkte_ = punkte;
    note_ = note;
    // Note is read-only; only BerechneNote writes it.
    note->setReadOnly(true);
    label(QStringLiteral("StaticText3"), QStringLiteral("Note:"), 0, QRect(290, 168, 58, 20), note);
    // Accessible names from the labels, without their colons.
    maxPunkt->setAccessibleName(QStringLiteral("Maximale Punktzahl"));
    punkte->setAccessibleName(QStringLiteral("Punkte"));
    note->setAccessibleName(QStringLiteral("Note"));
    // MaxPunkt recomputes only on Return or when it loses focus, not on every keystroke, while
    // Punkte recomputes the grade on every change of its text.
    maxPunkt->KeyDown = [this](fw::TextField* f, const QString& k) { return MaxPunkt_KeyDown(f, k); };
    maxPunkt->LostFocus = [this](fw::TextField* f) { MaxPunkt_LostFocus(f); };
    punkte->TextChange = [this](fw::TextField* f) { Punkte_TextChange(f); };
    // 9
    auto* liste = new fw::Listbox(2, content_);
    controls_.Register(liste, QStringLiteral("PunkteListe"));
    liste->setFont(fw::ArialFont(14));
    liste->horizontalHeader()->hide();
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Entries are never edited in place; they change only through the handlers bound below and the
    // buttons.
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The row height is the font's line height plus 4 pixels; for example, an 18-pixel line gives
    // 22-pixel rows.
    liste->verticalHeader()->setDefaultSectionSize(QFontMetrics(liste->font()).height() + 4);
    liste->setAccessibleName(QStringLiteral("Punkteliste"));
    TabPanel1()->Place(liste, 1, QRect(254, 106, 100, 220));
    liste->SetColumnWidthsPercent({40, 60});
    liste->KeyDown = [this](fw::Listbox* l, const QString& k) { return PunkteListe_KeyDown(l, k); };
    liste->DoubleClick = [this](fw::Listbox* l) { PunkteListe_DoubleClick(l); };
    // 10 .. 24
    for (std::int64_t i : {2, 4, 6, 10, 8, 12, 1, 3, 5, 19, 9, 7, 11, 0, 13}) makeAddValue(i);
    // 25 .. 30
    button(QStringLiteral("PushButtonClear"), QStringLiteral("Clear"), 1, QRect(362, 118, 88, 20))->Action =
        [this](fw::PushButton* b) { PushButtonClear_Action(b); };
    button(QStringLiteral("PushButtonCL"), QStringLiteral("Clear Last"), 1, QRect(362, 152, 88, 20))->Action =
        [this](fw::PushButton* b) { PushButtonCL_Action(b); };
    // The sum field is read-only. TabPanel1_Change and PushButtonNote_Action copy its text into
    // Punkte.
    auto* summe = field(QStringLiteral("EFSumme"), 1, QRect(254, 339, 84, 21));
    summe->setReadOnly(true);
    summe->setAlignment(Qt::AlignCenter);
    summe->setAccessibleName(QStringLiteral("Summe"));
    label(QStringLiteral("StaticText4"), QStringLiteral("Summe:"), 1, QRect(171, 339, 76, 20), summe);
    button(QStringLiteral("PushButtonNote"), QStringLiteral("Note"), 1, QRect(369, 270, 69, 20))->Action =
        [this](fw::PushButton* b) { PushButtonNote_Action(b); };
    // AddValue(14) is made here, after the Note button, and the remaining six in CreateControls1.
    // The focus chain therefore follows the design's order rather than index order.
    makeAddValue(14);
}

void Hauptfenster::CreateControls1()
{
    // 31 .. 36
    for (std::int64_t i : {15, 17, 16, 18, 21, 20}) makeAddValue(i);
    // 37, 38
    auto* b3 = new fw::PushButton(QStringLiteral("Punkte"), content_);
    controls_.Register(b3, QStringLiteral("PushButton3"));
    b3->setFont(fw::ArialFont(14));
    // This button sits on the grade page and leads to the points page with a cleared list; see
    // PushButton3_Action.
    TabPanel1()->Place(b3, 0, QRect(369, 270, 71, 23));
    b3->Action = [this](fw::PushButton* b) { PushButton3_Action(b); };
    auto* change = new fw::PushButton(QStringLiteral("Ändere"), content_);
    controls_.Register(change, QStringLiteral("PushButtonChange"));
    change->setFont(fw::ArialFont(14));
    TabPanel1()->Place(change, 1, QRect(362, 186, 88, 20));
    change->Action = [this](fw::PushButton* b) { PushButtonChange_Action(b); };
    // 39, 40
    makeBoundaryList(2, 283);
    // System 2 is created before system 1, again to keep the creation order.
    makeBoundaryList(1, 122);
    // 41 .. 43
    auto* popup = new fw::PopupMenu(content_);
    controls_.Register(popup, QStringLiteral("PopupMenu1"));
    // The popup's entries follow SystemNames(), so its list index is the grading system index that
    // LB() takes.
    popup->addItems(SystemNames());
    popup->setGeometry(140, 31, 166, 20);
    popup->setFont(fw::SystemFont(12));
    popup->setAccessibleName(QStringLiteral("Plenzosystem"));
    popup->Change = [this](fw::PopupMenu* p) { PopupMenu1_Change(p); };
    auto* l5 = new fw::Label(QStringLiteral("Plenzosystem:"), content_);
    controls_.Register(l5, QStringLiteral("StaticText5"));
    l5->setGeometry(37, 31, 91, 20);
    l5->setFont(fw::SystemFont(12));
    l5->setBuddy(popup);
    auto* ende = new fw::PushButton(QStringLiteral("Ende"), content_);
    controls_.Register(ende, QStringLiteral("PushButton1"));
    ende->setGeometry(389, 409, 69, 20);
    ende->setFont(fw::ArialFont(14));
    // Ende quits the whole application, not only this window.
    ende->Action = [this](fw::PushButton* b) { PushButton1_Action(b); };
}

// ---------------------------------------------------------------- accessors

fw::TabPanel* Hauptfenster::TabPanel1() const
{
    // Uses the cached pointer when it is set; otherwise the registry is searched, and it throws
    // std::out_of_range if there is no TabPanel1 yet.
    return tabPanel1_ ? tabPanel1_ : controls_.Get<fw::TabPanel>(QStringLiteral("TabPanel1"));
}
fw::Listbox* Hauptfenster::LB(std::int64_t index) const
{
    // The cached lists serve indexes 0..SystemCount-1. Any other index goes to the registry and
    // throws; for example, LB(-1) fails on the key "LB(-1)".
    if (index >= 0 && index < SystemCount && lb_[std::size_t(index)]) return lb_[std::size_t(index)];
    return controls_.Member<fw::Listbox>(kLB, index);
}
fw::TextField* Hauptfenster::MaxPunkt() const
{
    // The same cache-then-registry pattern serves MaxPunkt, Punkte and Note.
    return maxPunkt_ ? maxPunkt_ : controls_.Get<fw::TextField>(QStringLiteral("MaxPunkt"));
}
fw::Label* Hauptfenster::StaticText1() const { return controls_.Get<fw::Label>(QStringLiteral("StaticText1")); }
fw::Label* Hauptfenster::StaticText2() const { return controls_.Get<fw::Label>(QStringLiteral("StaticText2")); }
fw::TextField* Hauptfenster::Punkte() const
{
    return punkte_ ? punkte_ : controls_.Get<fw::TextField>(QStringLiteral("Punkte"));
}
fw::Label* Hauptfenster::StaticText3() const { return controls_.Get<fw::Label>(QStringLiteral("StaticText3")); }
fw::TextField* Hauptfenster::Note() const
{
    return note_ ? note_ : controls_.Get<fw::TextField>(QStringLiteral("Note"));
}
fw::Listbox* Hauptfenster::PunkteListe() const { return controls_.Get<fw::Listbox>(QStringLiteral("PunkteListe")); }
fw::PushButton* Hauptfenster::AddValue(std::int64_t index) const
{
    // Not cached: each call looks "AddValue(index)" up in the registry.
    return controls_.Member<fw::PushButton>(kAddValue, index);
}
fw::PushButton* Hauptfenster::PushButtonClear() const
{
    return controls_.Get<fw::PushButton>(QStringLiteral("PushButtonClear"));
}
fw::PushButton* Hauptfenster::PushButtonCL() const { return controls_.Get<fw::PushButton>(QStringLiteral("PushButtonCL")); }
fw::TextField* Hauptfenster::EFSumme() const { return controls_.Get<fw::TextField>(QStringLiteral("EFSumme")); }
fw::Label* Hauptfenster::StaticText4() const { return controls_.Get<fw::Label>(QStringLiteral("StaticText4")); }
fw::PushButton* Hauptfenster::PushButtonNote() const
{
    return controls_.Get<fw::PushButton>(QStringLiteral("PushButtonNote"));
}
fw::PushButton* Hauptfenster::PushButton3() const { return controls_.Get<fw::PushButton>(QStringLiteral("PushButton3")); }
fw::PushButton* Hauptfenster::PushButtonChange() const
{
    return controls_.Get<fw::PushButton>(QStringLiteral("PushButtonChange"));
}
fw::PopupMenu* Hauptfenster::PopupMenu1() const { return controls_.Get<fw::PopupMenu>(QStringLiteral("PopupMenu1")); }
fw::Label* Hauptfenster::StaticText5() const { return controls_.Get<fw::Label>(QStringLiteral("StaticText5")); }
fw::PushButton* Hauptfenster::PushButton1() const { return controls_.Get<fw::PushButton>(QStringLiteral("PushButton1")); }

// ---------------------------------------------------------------- lifecycle

void Hauptfenster::Event_Open()
{
    try {
        // The settings file name and its entry names are set first, ahead of InitBerechnung and
        // BerechneTabelle.
        PrefName = QStringLiteral("Plenzo.ini");
        const SettingsNames names = StandardSettingsNames();
        NamePlenzoPlusMinus = names.plusMinus;
        NamePlenzo = names.plenzo;
        NamePunkte = names.punkte;
        NamePage = names.page;
        NameMaxPunkte = names.maxPunkte;
        // A default of 100, written before the table is computed, because maximum() parses this
        // field's text.
        MaxPunkt()->SetText(QStringLiteral("100"));
        for (std::int64_t i = 0; i <= 2; ++i) {
            LB(i)->SetColumnAlignment(1, fw::Listbox::DecimalAlignment);
            LB(i)->SetColumnAlignment(2, fw::Listbox::DecimalAlignment);
            // The from and to columns line up on the decimal point, shifted by -12.
            LB(i)->SetColumnAlignmentOffset(1, -12);
            LB(i)->SetColumnAlignmentOffset(2, -12);
        }
        InitBerechnung();
        BerechneTabelle();
        // Set after InitBerechnung, which may change iSelectedLB (the settings dialog's reset
        // saves it around that call for that reason).
        PopupMenu1()->SetListIndex(iSelectedLB);
    } catch (...) {
        // Any failure during opening ends in this one message; Open still shows the window
        // afterwards.
        fw::MsgBox(QStringLiteral("Fehler in Open"));
    }
}

// Closing saves the boundaries.
void Hauptfenster::Event_Close() { SchreibeGrenzen(); }

void Hauptfenster::closeEvent(QCloseEvent* e)
{
    // A failed save is reported, but never keeps the window from closing.
    fw::Guarded([this] { Event_Close(); });
    // The window is forgotten after the save attempt, whether or not it failed, so the next
    // Instance() builds a new window.
    fw::ImplicitInstance<Hauptfenster>::Forget(this);
    // Accepting lets the close go ahead, and WA_DeleteOnClose then deletes the window.
    e->accept();
}

// ------------------------------------------------------------- computations

void Hauptfenster::InitBerechnung()
{
    // Built-in table first, then LeseGrenzen. The separators are probed last and kept for
    // StrToPkt; a change to them also makes maximum() parse again.
    table_.LoadBuiltIn();
    LeseGrenzen();
    const Separators sep = ProbeSeparators();
    FromString = sep.from;
    ToString = sep.to;
}

QString Hauptfenster::StrToPkt(const QString& s) const { return calc::StrToPkt(s, {FromString, ToString}); }

void Hauptfenster::BerechneNote()
{
    try {
        const double p = fw::Val(StrToPkt(Punkte()->Text()));
        const double m = maximum();
        const std::int64_t s = iSelectedLB;
        // r is the grade row for p points out of m in the selected system's list; its column 0
        // becomes the Note text.
        const std::int64_t r = LookupGradeRow(table_, p, m, s);
        fw::Listbox* list = LB(s);
        Note()->SetText(list->Cell(r, 0));
        const std::int64_t selected = list->ListIndex();
        // The grade's row already selected is no change. (The list selects
        // single rows, so it is the only one.) Taking the selection away and
        // back would repaint the row and the list's heading on every key.
        if (selected == r) return;
        // A negative index means no old selection, so there is nothing to clear.
        if (selected >= 0 && selected <= list->ListCount()) list->SetSelected(selected, false);
        list->SetSelected(r, true);
    } catch (...) {
        // Failures end here as a message box, so a bad entry never reaches Guarded.
        fw::MsgBox(QStringLiteral("Fehler in BerechneNote"));
    }
}

double Hauptfenster::maximum()
{
    const QString text = MaxPunkt()->Text();
    ParsedMaximum& c = maximum_;
    // The text is parsed again only when it or either separator changed since the last call. For
    // example, each keystroke in Punkte runs BerechneNote, which reuses the cached value while
    // MaxPunkt stays "100".
    if (!c.valid || text != c.text || FromString != c.from || ToString != c.to) {
        // The cache records the inputs it was parsed from and marks itself valid.
        c = {text, FromString, ToString, fw::Val(StrToPkt(text)), true};
    }
    return c.value;
}

void Hauptfenster::BerechneTabelle()
{
    try {
        const double m = maximum();
        // All three systems are refreshed, not only the visible one, so switching the popup needs
        // no recompute.
        for (GradingSystem s = 0; s <= 2; ++s) {
            const std::vector<PointsRange> ranges = ComputeRanges(table_, m, s);
            fw::Listbox* list = LB(s);
            // Rows past ranges.size() keep their old text.
            for (std::size_t r = 0; r < ranges.size(); ++r) {
                list->SetCell(std::int64_t(r), 1, fw::Format(ranges[r].von, QStringLiteral(" ###.0")));
                list->SetCell(std::int64_t(r), 2, fw::Format(ranges[r].bis, QStringLiteral(" ###.0")));
            }
        }
    } catch (...) {
        fw::MsgBox(QStringLiteral("Fehler in BerechneTabelle"));
    }
}

// ------------------------------------------------------ calculator handlers

void Hauptfenster::TabPanel1_Open(fw::TabPanel*) {}

void Hauptfenster::TabPanel1_Change(fw::TabPanel*)
{
    // Switching back to the grade page carries the points sum over as the points entered.
    if (TabPanel1()->Value() == 0) Punkte()->SetText(EFSumme()->Text());
}

// The rows must stay in grade order: the computations address them by index.
bool Hauptfenster::LB_SortColumn(fw::Listbox*, std::int64_t) { return true; }

bool Hauptfenster::MaxPunkt_KeyDown(fw::TextField*, const QString& key)
{
    // Character 13 is a carriage return, so Return recomputes just as leaving the field does.
    // false is returned for every key.
    if (fw::Asc(key) == 13) {
        BerechneTabelle();
        BerechneNote();
    }
    return false;
}

void Hauptfenster::MaxPunkt_LostFocus(fw::TextField*)
{
    // Leaving the field recomputes both the table and the grade, so a maximum typed without Return
    // still takes effect.
    BerechneTabelle();
    BerechneNote();
}

void Hauptfenster::Punkte_TextChange(fw::TextField*) { BerechneNote(); }

void Hauptfenster::PushButtonNote_Action(fw::PushButton*)
{
    // The sum becomes the points entered, then the grade page is brought to the front.
    Punkte()->SetText(EFSumme()->Text());
    TabPanel1()->SetValue(0);
}

void Hauptfenster::PushButton3_Action(fw::PushButton*)
{
    TabPanel1()->SetValue(1);
    // Pushing Clear runs that button's own handler, so a new count starts from an empty list.
    PushButtonClear()->Push();
}

void Hauptfenster::PopupMenu1_Change(fw::PopupMenu* popup)
{
    // The popup index is the grading system. All three lists are hidden first so that exactly one
    // is visible afterwards.
    iSelectedLB = popup->ListIndex();
    LB(0)->setVisible(false);
    LB(1)->setVisible(false);
    LB(2)->setVisible(false);
    LB(iSelectedLB)->setVisible(true);
    // With no points entered, the grade is left as it is.
    if (Punkte()->Text().size() > 0) BerechneNote();
}

void Hauptfenster::PushButton1_Action(fw::PushButton*) { fw::Quit(0); }

}  // namespace calc
