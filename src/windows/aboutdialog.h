#pragma once
// The about box: the program's name and version, a notice line, and links to
// the program's web page and the author's e-mail address.

#include "framework/controls.h"
#include "framework/window.h"

#include <QDialog>

namespace dialogs {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // The open about box, or a new one when none is open.
    static AboutDialog* Instance() { return fw::ImplicitInstance<AboutDialog>::Get(); }

    // The addresses the link labels open.
    static const QString WebAddress;
    static const QString MailAddress;

    AboutDialog();
    // The box has no open handling of its own.
    void Open() {}
    // Shows the box and returns once it was closed.
    void ShowModal() { exec(); }

    fw::Label* StaticText1() const;
    fw::PushButton* PushButton1() const;
    fw::Label* StaticText2() const;
    fw::Label* StaticText3() const;

    void PushButton1_Action(fw::PushButton* button);
    bool StaticText2_MouseDown(fw::Label* label, int x, int y);
    bool StaticText3_MouseDown(fw::Label* label, int x, int y);

private:
    void Layout();
    void CreateControls();
    void CreateControls0();

    fw::ControlRegistry controls_;
};

}  // namespace dialogs
