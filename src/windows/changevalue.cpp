/*
 * A fixed-size, application-modal dialog with one points field, OK and Cancel. The caller fills
 * the field with SetValue and runs ShowModal. OK accepts a comma or a point as the decimal mark,
 * parses the text, closes the dialog and hands the number to the main window's ChangePunkte. A
 * bare Escape goes through the Cancel button's handler instead of QDialog's own reject.
 */
#include "windows/changevalue.h"

#include "windows/hauptfenster.h"
#include "core/text.h"

#include <QKeyEvent>

namespace dialogs {

ChangeValue::ChangeValue()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Punkte ändern"));
    // A title bar with no close button, so the dialog ends only through OK, Cancel or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Application-modal: no other window of the program takes input while it is open.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(214, 88);

    auto* field = new fw::TextField(this);
    controls_.Register(field, QStringLiteral("PkteAendern"));
    field->setGeometry(101, 14, 80, 22);
    field->setFont(fw::SystemFont(12));
    field->setAccessibleName(QStringLiteral("Punkte"));

    auto* cancel = new fw::PushButton(QStringLiteral("Cancel"), this);
    controls_.Register(cancel, QStringLiteral("PushButtonCancel"));
    cancel->setGeometry(20, 48, 69, 20);
    cancel->setFont(fw::SystemFont(12));

    auto* ok = new fw::PushButton(QStringLiteral("OK"), this);
    controls_.Register(ok, QStringLiteral("PushButtonOK"));
    ok->setGeometry(126, 48, 69, 20);
    ok->setFont(fw::SystemFont(12));
    ok->setDefault(true);

    auto* label = new fw::Label(QStringLiteral("Punkte:"), this);
    controls_.Register(label, QStringLiteral("StaticText1"));
    label->setGeometry(34, 15, 59, 21);
    label->setFont(fw::SystemFont(12));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(field);

    cancel->Action = [this](fw::PushButton* b) { PushButtonCancel_Action(b); };
    ok->Action = [this](fw::PushButton* b) { PushButtonOK_Action(b); };
    // Focus starts in the field so the user can type the new value at once.
    field->setFocus();
}

fw::TextField* ChangeValue::PkteAendern() const { return controls_.Get<fw::TextField>(QStringLiteral("PkteAendern")); }
fw::PushButton* ChangeValue::PushButtonCancel() const
{
    return controls_.Get<fw::PushButton>(QStringLiteral("PushButtonCancel"));
}
fw::PushButton* ChangeValue::PushButtonOK() const { return controls_.Get<fw::PushButton>(QStringLiteral("PushButtonOK")); }
fw::Label* ChangeValue::StaticText1() const { return controls_.Get<fw::Label>(QStringLiteral("StaticText1")); }

// Fills the field before ShowModal; the text is taken as given and is only checked when OK is
// pressed.
void ChangeValue::SetValue(const QString& s) { PkteAendern()->SetText(s); }

void ChangeValue::ShowModal() { exec(); }

// Cancel closes the dialog through Instance(), which is the open dialog while it exists; nothing
// is passed on.
void ChangeValue::PushButtonCancel_Action(fw::PushButton*) { Instance()->close(); }

void ChangeValue::PushButtonOK_Action(fw::PushButton*)
{
    // Comma becomes point, so "2,5" and "2.5" reach Val in the same form.
    const QString text = fw::ReplaceAll(PkteAendern()->Text(), QStringLiteral(","), QStringLiteral("."));
    const double v = fw::Val(text);
    // The number is read before the dialog closes, so the main window gets the value whatever
    // happens to the field afterwards.
    Instance()->close();
    calc::Hauptfenster::Instance()->ChangePunkte(v);
}

void ChangeValue::keyPressEvent(QKeyEvent* e)
{
    // Only Escape with no modifier is caught. QDialog would reject on Escape without running the
    // Cancel handler.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        PushButtonCancel()->Push();
        return;
    }
    // Every other key, including Return for the default OK button, goes to QDialog.
    QDialog::keyPressEvent(e);
}

}  // namespace dialogs
