#include "windows/einstellungen.h"

#include "core/boundarytable.h"
#include "windows/hauptfenster.h"
#include "core/text.h"

#include <exception>
#include <vector>

namespace dialogs {

namespace {

const QString kLB = QStringLiteral("LB");

calc::Hauptfenster* mainWindow() { return calc::Hauptfenster::Instance(); }

}  // namespace

Einstellungen::Einstellungen()
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

void Einstellungen::Open() { Event_Open(); }

void Einstellungen::Layout()
{
    // Shown in front of the main window when there is one; the dialog is
    // application-modal either way.
    if (QWidget* owner = fw::ImplicitInstance<calc::Hauptfenster>::Find()) setParent(owner);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(QStringLiteral("Einstellungen"));
    setModal(true);
    // No layout manager: a resize leaves every control where it is.
    resize(291, 465);
}

// ------------------------------------------------------------- the controls

void Einstellungen::CreateControls()
{
    // The keyboard order is the creation order: OK, Abbrechen, the tabs with
    // their lists, Zurücksetzen. (QWidget::setTabOrder loses the lists on
    // the tab pages out of the chain with this Qt, so it is not used.)
    CreateControls0();
}

fw::Listbox* Einstellungen::makeList(std::int64_t index, int height)
{
    auto* list = new fw::Listbox(2, this, index);
    controls_.Register(list, kLB, index);
    list = LB(index);
    list->setFont(fw::ArialFont(14));
    list->SetHeadings({QStringLiteral("Note"), QStringLiteral("ab(%)")});
    list->SetRows(calc::GradeTexts(index));
    list->setAccessibleName(QStringLiteral("Grenzen in Prozent, ") + TabPanel1()->tabText(int(index)));
    TabPanel1()->Place(list, int(index), QRect(43, 86, 113, height));
    list->SetColumnWidthsPixels({50});
    list->FitRowsToHeight();
    // Tab leaves the list for the next control instead of walking its cells.
    list->setTabKeyNavigation(false);
    return list;
}

void Einstellungen::CreateControls0()
{
    auto* title = new fw::Label(QStringLiteral("Grenzen in Prozent"), this);
    controls_.Register(title, QStringLiteral("StaticText1"));
    title->setGeometry(66, 11, 160, 20);
    QFont bold = fw::SystemFont(14);
    bold.setBold(true);
    title->setFont(bold);

    auto* ok = new fw::PushButton(QStringLiteral("OK"), this);
    controls_.Register(ok, QStringLiteral("PushButton1"));
    ok->setGeometry(154, 425, 106, 20);
    ok->setFont(fw::SystemFont(12));
    ok->setDefault(true);

    auto* cancel = new fw::PushButton(QStringLiteral("Abbrechen"), this);
    controls_.Register(cancel, QStringLiteral("PushButton2"));
    cancel->setGeometry(20, 425, 106, 20);
    cancel->setFont(fw::SystemFont(12));

    auto* tabs = new fw::TabPanel(
        {QStringLiteral("Plenzo +/-"), QStringLiteral("Plenzo"), QStringLiteral("Punkte")}, this);
    controls_.Register(tabs, QStringLiteral("TabPanel1"));
    tabs->setGeometry(20, 41, 240, 343);
    tabs->setFont(fw::SystemFont(12));
    tabs->setAccessibleName(QStringLiteral("Notensysteme"));
    tabs->SetValue(0);

    makeList(0, 261);
    makeList(2, 275);
    makeList(1, 114);

    auto* reset = new fw::PushButton(QStringLiteral("Zurücksetzen"), this);
    controls_.Register(reset, QStringLiteral("PushButton3"));
    reset->setGeometry(20, 396, 106, 20);

    ok->Action = [this](fw::PushButton* b) { PushButton1_Action(b); };
    cancel->Action = [this](fw::PushButton* b) { PushButton2_Action(b); };
    reset->Action = [this](fw::PushButton* b) { PushButton3_Action(b); };
}

// ---------------------------------------------------------------- accessors

fw::Label* Einstellungen::StaticText1() const { return controls_.Get<fw::Label>(QStringLiteral("StaticText1")); }
fw::PushButton* Einstellungen::PushButton1() const
{
    return controls_.Get<fw::PushButton>(QStringLiteral("PushButton1"));
}
fw::PushButton* Einstellungen::PushButton2() const
{
    return controls_.Get<fw::PushButton>(QStringLiteral("PushButton2"));
}
fw::TabPanel* Einstellungen::TabPanel1() const { return controls_.Get<fw::TabPanel>(QStringLiteral("TabPanel1")); }
fw::Listbox* Einstellungen::LB(std::int64_t index) const { return controls_.Member<fw::Listbox>(kLB, index); }
fw::PushButton* Einstellungen::PushButton3() const
{
    return controls_.Get<fw::PushButton>(QStringLiteral("PushButton3"));
}

// ----------------------------------------------------------------- handlers

// OK: only the tab in front is read. Its values must descend from the top
// boundary; every rising pair is marked bold and nothing is stored.
void Einstellungen::PushButton1_Action(fw::PushButton*)
{
    calc::Hauptfenster* h = mainWindow();
    const std::int64_t t = TabPanel1()->Value();
    fw::Listbox* list = LB(t);
    list->CommitEdit();  // a value still being typed counts
    const std::int64_t n = h->GrenzenAnzahl(t);

    std::vector<std::int64_t> w(std::size_t(n) + 1);
    w[0] = h->Grenzen(0, t);
    for (std::int64_t r = 0; r < n; ++r)
        w[std::size_t(r) + 1] = fw::ToInt64(fw::Val(h->StrToPkt(list->Cell(r, 1))) * 10.0);

    bool descending = true;
    for (std::int64_t i = 1; i <= n; ++i) {
        if (w[std::size_t(i) - 1] < w[std::size_t(i)]) {
            descending = false;
            list->SetCellBold(i - 1, 1, true);
            if (i > 1) list->SetCellBold(i - 2, 1, true);  // the top boundary has no cell
        }
    }
    if (!descending) return;

    for (std::int64_t i = 1; i <= n; ++i) h->Grenzen(i, t) = w[std::size_t(i)];
    accept();
    h->BerechneTabelle();
    h->SchreibeGrenzen();
}

// Abbrechen: close, store nothing.
void Einstellungen::PushButton2_Action(fw::PushButton*) { reject(); }

// Zurücksetzen: reload the boundaries the way the main window loads them
// when it opens, and show them.
void Einstellungen::PushButton3_Action(fw::PushButton*)
{
    calc::Hauptfenster* h = mainWindow();
    // The reload reads the whole settings file again, but only the
    // boundaries are meant to come back: the main window keeps the maximum
    // and the grading system it shows.
    const std::int64_t selected = h->iSelectedLB;
    const QString maximum = h->MaxPunkt()->Text();
    std::exception_ptr failure;
    try {
        h->InitBerechnung();
    } catch (...) {
        failure = std::current_exception();
    }
    h->iSelectedLB = selected;
    h->MaxPunkt()->SetText(maximum);
    // Whatever the reload left in the table is in effect from now on: show
    // it here, and never leave the main window's ranges computed from
    // boundaries that are gone.
    SetzeWerte();
    h->BerechneTabelle();
    if (failure) std::rethrow_exception(failure);
}

// ---------------------------------------------------------------- lifecycle

void Einstellungen::Event_Open() { SetzeWerte(); }

void Einstellungen::SetzeWerte()
{
    calc::Hauptfenster* h = mainWindow();
    for (calc::GradingSystem t = 0; t <= 2; ++t) {
        const std::int64_t n = h->GrenzenAnzahl(t);
        fw::Listbox* list = LB(t);
        for (std::int64_t r = 0; r <= n; ++r)
            list->SetCell(r, 1, fw::Format(double(h->Grenzen(r + 1, t)) / 10.0, QStringLiteral(" ###.0")));
        // The last row is the bottom of the scale, which OK never reads.
        for (std::int64_t r = 0; r < n; ++r) list->SetCellEditable(r, 1, true);
    }
}

}  // namespace dialogs
