/*
 * Builds the about box: a notice label, two link labels and an OK button, each registered in
 * controls_ by name and bound to its handler once all of them exist. Clicking a link label opens
 * its address through the desktop's default handler, and OK closes the box. Instances come from
 * ImplicitInstance, which forgets the box when it finishes.
 */
#include "windows/aboutdialog.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QUrl>
#include <algorithm>

namespace dialogs {

const QString AboutDialog::WebAddress = QStringLiteral("https://plenzo.example.org");
const QString AboutDialog::MailAddress = QStringLiteral("plenzo@example.org");

AboutDialog::AboutDialog()
{
    // Closing frees the box, so its QPointer in ImplicitInstance goes null and the next Instance()
    // builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

void AboutDialog::Layout()
{
    // A document window: resizable, with minimise and maximise buttons.
    setWindowFlags(Qt::Window);
    setWindowTitle(QStringLiteral("Plenzo"));
    resize(265, 159);
}

void AboutDialog::CreateControls() { CreateControls0(); }

void AboutDialog::CreateControls0()
{
    // Shared maker for the three labels: it registers the label, gives it the 12-point system font
    // and black text, and widens the rect only when fitText is set. For example, a text 200 pixels
    // wide in a 162-pixel rect gets width 204, while a shorter text keeps 162.
    auto label = [this](const QString& name, const QString& text, QRect rect, bool fitText) {
        auto* l = new fw::Label(text, this);
        controls_.Register(l, name);
        l->setFont(fw::SystemFont(12));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
        // A link label is widened to its text, so the whole address shows.
        if (fitText)
            rect.setWidth(std::max(rect.width(), QFontMetrics(l->font()).horizontalAdvance(text) + 4));
        l->setGeometry(rect);
        return l;
    };

    label(QStringLiteral("StaticText1"),
          QStringLiteral("Plenzo $Version$\n© 2026 Plenzo-Team"), QRect(14, 26, 230, 34), false);
    auto* ok = new fw::PushButton(QStringLiteral("OK"), this);
    controls_.Register(ok, QStringLiteral("PushButton1"));
    ok->setFont(fw::SystemFont(12));
    ok->setGeometry(175, 117, 69, 20);
    // As the default button, OK is triggered by Return anywhere in the box.
    ok->setDefault(true);
    auto* web = label(QStringLiteral("StaticText2"), WebAddress, QRect(15, 81, 162, 20), true);
    auto* mail = label(QStringLiteral("StaticText3"), QStringLiteral("email: ") + MailAddress, QRect(15, 59, 138, 20), true);

    // The MouseDown lambdas pass the handler's result back to the label.
    ok->Action = [this](fw::PushButton* b) { PushButton1_Action(b); };
    web->MouseDown = [this](fw::Label* l, int x, int y) { return StaticText2_MouseDown(l, x, y); };
    mail->MouseDown = [this](fw::Label* l, int x, int y) { return StaticText3_MouseDown(l, x, y); };
    // Focus starts on OK, so a single Return or Space closes the box.
    ok->setFocus();
}

fw::Label* AboutDialog::StaticText1() const { return controls_.Get<fw::Label>(QStringLiteral("StaticText1")); }
fw::PushButton* AboutDialog::PushButton1() const { return controls_.Get<fw::PushButton>(QStringLiteral("PushButton1")); }
fw::Label* AboutDialog::StaticText2() const { return controls_.Get<fw::Label>(QStringLiteral("StaticText2")); }
fw::Label* AboutDialog::StaticText3() const { return controls_.Get<fw::Label>(QStringLiteral("StaticText3")); }

// OK only closes; the box has no result to hand back.
void AboutDialog::PushButton1_Action(fw::PushButton*) { close(); }

bool AboutDialog::StaticText2_MouseDown(fw::Label*, int, int)
{
    QDesktopServices::openUrl(QUrl(WebAddress));
    // Both link handlers return false whether or not openUrl succeeded.
    return false;
}

bool AboutDialog::StaticText3_MouseDown(fw::Label*, int, int)
{
    // No blank after the colon: "mailto: x" is no valid address.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + MailAddress));
    return false;
}

}  // namespace dialogs
