// The points list on tab "Punkte": quick-points buttons, running sum, and
// changing an entry through the change-value dialog.
#include "windows/hauptfenster.h"

#include "windows/changevalue.h"
#include "core/text.h"
#include "framework/report.h"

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

// Every entry and every running sum of the list (the sum of its first
// entries, which "Clear Last" can bring back) stays within a trillion points,
// counted in tenths. That is far beyond any test, yet the doubles the values
// pass through hold each tenth exactly there, and no sum of such values can
// overflow. A value that would leave the range is refused.
constexpr std::int64_t maxTenths = 10'000'000'000'000;

bool fits(double tenths) { return tenths >= -double(maxTenths) && tenths <= double(maxTenths); }

void refuse()
{
    fw::MsgBox(QStringLiteral("Dieser Wert passt nicht in die Summe: Einträge und Zwischensummen müssen zwischen "
                              "-1.000.000.000.000 und 1.000.000.000.000 Punkten liegen. "
                              "Liste und Summe bleiben unverändert."));
}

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
    const QString caption = AddValue(index)->Caption();
    const double v = fw::Val(StrToPkt(caption));
    if (!fits(v * 10.0) || !fits(v * 10.0 + double(Summe))) return refuse();
    fw::Listbox* list = PunkteListe();
    list->AddRow(fw::Str(Count + 1) + u':');
    list->SetCell(Count, 1, caption);
    Summe = Summe + fw::ToInt64(v * 10.0);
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
    // The rest is a running sum that was in range when it was the whole.
    Summe = Summe - fw::ToInt64(fw::Val(StrToPkt(list->Cell(Count, 1))) * 10.0);
    list->RemoveRow(Count);
    EFSumme()->SetText(sumText(Summe));
}

void Hauptfenster::ChangePunkte(double v)
{
    fw::Listbox* list = PunkteListe();
    if (list->SelCount() == 0) return;
    const std::int64_t r = list->ListIndex();
    // The entry counts with the one decimal it shows, so that taking it back
    // later subtracts exactly what was added.
    const QString shown = fw::Format(v, QStringLiteral("###.0"));
    const double counted = 10.0 * fw::Val(StrToPkt(shown));
    // Infinity is shown as "∞", which reads back as 0: the value itself
    // must fit as well as what is shown of it.
    if (!fits(10.0 * v) || !fits(counted)) return refuse();

    // The new sum, checking on the way every running sum "Clear Last" can
    // come back to.
    std::int64_t sum = 0;
    for (std::int64_t i = 0; i < Count; ++i) {
        const double entry = i == r ? counted : fw::Val(StrToPkt(list->Cell(i, 1))) * 10.0;
        if (!fits(entry) || !fits(double(sum) + entry)) return refuse();
        sum = sum + fw::ToInt64(entry);
    }
    Summe = sum;
    list->SetCell(r, 1, shown);
    EFSumme()->SetText(sumText(Summe));
}

}  // namespace calc
