// The points list on tab "Punkte": quick-points buttons, running sum, and
// changing an entry through the change-value dialog.
#include "windows/hauptfenster.h"

#include "windows/changevalue.h"
#include "core/text.h"

namespace calc {

namespace {

void openChangeDialog(fw::Listbox* list)
{
    if (list->SelCount() == 0) return;
    const QString s = list->Cell(list->ListIndex(), 1);
    dialogs::ChangeValue::Instance()->SetValue(s);
    dialogs::ChangeValue::Instance()->ShowModal();
}

QString sumText(std::int64_t summe) { return fw::Format(double(summe) / 10.0, QStringLiteral("###.0")); }

}  // namespace

bool Hauptfenster::PunkteListe_KeyDown(fw::Listbox*, const QString& key)
{
    if (fw::Asc(key) == 13) openChangeDialog(PunkteListe());
    return false;
}

void Hauptfenster::PunkteListe_DoubleClick(fw::Listbox*) { openChangeDialog(PunkteListe()); }

void Hauptfenster::PushButtonChange_Action(fw::PushButton*) { openChangeDialog(PunkteListe()); }

void Hauptfenster::AddValue_Action(fw::PushButton* button)
{
    const std::int64_t index = button->Index();
    fw::Listbox* list = PunkteListe();
    list->AddRow(fw::Str(Count + 1) + u':');
    const QString caption = AddValue(index)->Caption();
    list->SetCell(Count, 1, caption);
    const double v = fw::Val(StrToPkt(caption));
    Summe = fw::ToInt64(v * 10.0 + double(Summe));
    EFSumme()->SetText(sumText(Summe));
    // The newest entry is the one the teacher wants to see.
    list->scrollToBottom();
    Count = Count + 1;
}

void Hauptfenster::PushButtonClear_Action(fw::PushButton*)
{
    fw::Listbox* list = PunkteListe();
    while (list->ListCount() > 0) list->RemoveRow(0);
    Summe = 0;
    Count = 0;
    EFSumme()->SetText(sumText(0));
}

void Hauptfenster::PushButtonCL_Action(fw::PushButton*)
{
    if (Count == 0) return;
    Count = Count - 1;
    fw::Listbox* list = PunkteListe();
    const double v = fw::Val(StrToPkt(list->Cell(Count, 1)));
    Summe = fw::ToInt64(double(Summe) - v * 10.0);
    list->RemoveRow(Count);
    EFSumme()->SetText(sumText(Summe));
}

void Hauptfenster::ChangePunkte(double v)
{
    fw::Listbox* list = PunkteListe();
    if (list->SelCount() == 0) return;
    const std::int64_t r = list->ListIndex();
    const std::int64_t old = fw::ToInt64(fw::Val(StrToPkt(list->Cell(r, 1))) * 10.0);
    Summe = Summe - old;
    // The entry counts with the one decimal it shows, so that taking it back
    // later subtracts exactly what was added.
    const QString shown = fw::Format(v, QStringLiteral("###.0"));
    const double counted = fw::Val(StrToPkt(shown));
    Summe = fw::ToInt64(double(Summe) + 10.0 * counted);
    list->SetCell(r, 1, shown);
    EFSumme()->SetText(sumText(Summe));
}

}  // namespace calc
