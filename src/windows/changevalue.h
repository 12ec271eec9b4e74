#pragma once
// The small dialog that changes one entry of the main window's points list.

#include "framework/controls.h"
#include "framework/window.h"

#include <QDialog>

namespace dialogs {

class ChangeValue : public QDialog {
    Q_OBJECT
public:
    // The open dialog, or a new one when none is open.
    static ChangeValue* Instance() { return fw::ImplicitInstance<ChangeValue>::Get(); }

    ChangeValue();
    void Open() {}

    fw::TextField* PkteAendern() const;
    fw::PushButton* PushButtonCancel() const;
    fw::PushButton* PushButtonOK() const;
    fw::Label* StaticText1() const;

    void PushButtonCancel_Action(fw::PushButton* button);
    void PushButtonOK_Action(fw::PushButton* button);
    void SetValue(const QString& s);
    // Shows the dialog modally; returns when it has closed.
    void ShowModal();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    fw::ControlRegistry controls_;
};

}  // namespace dialogs
