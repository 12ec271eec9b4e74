// The main window's side of the menu bar: its menu commands.
#include "windows/hauptfenster.h"

#include "framework/graphics.h"
#include "windows/aboutdialog.h"
#include "windows/einstellungen.h"
#include "framework/application.h"
#include "framework/menubar.h"
#include "framework/report.h"
#include "core/text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <stdexcept>

namespace calc {

fw::MenuItem& Hauptfenster::AppleUeber() const
{
    if (!menuBar_) throw std::logic_error("Das Fenster hat keine Menüleiste");
    return menuBar_->Item(QStringLiteral("AppleUeber"));
}

void Hauptfenster::AddMenuHandlers()
{
    if (!menuBar_) return;
    auto bind = [this](const char* item, bool (Hauptfenster::*handler)()) {
        connect(menuBar_->Item(QString::fromLatin1(item)).Action(), &QAction::triggered, this,
                [this, handler] { fw::Guarded(false, [&] { return (this->*handler)(); }); });
    };
    bind("AppleUeber", &Hauptfenster::AppleUeber_Action);
    bind("AppleEinstellungen", &Hauptfenster::AppleEinstellungen_Action);
    bind("AblageDrucken", &Hauptfenster::AblageDrucken_Action);
    bind("EditCopy", &Hauptfenster::EditCopy_Action);

    // A focused line edit keeps Ctrl+C for its own text; in these fields it
    // copies the table.
    const QKeySequence copy = menuBar_->Item(QStringLiteral("EditCopy")).Action()->shortcut();
    MaxPunkt()->LeaveShortcutToWindow(copy);
    Punkte()->LeaveShortcutToWindow(copy);
}

void Hauptfenster::Event_EnableMenuItems() { AppleUeber().Enable(); }

bool Hauptfenster::AppleUeber_Action()
{
    const QString t = dialogs::AboutDialog::Instance()->StaticText1()->Text();
    fw::Application* app = fw::Application::Current();
    if (!app) throw std::logic_error("Das Programm hat keine Versionsangaben");
    const QString v = fw::Str(app->MajorVersion()) + QStringLiteral(".") +
                      fw::Format(double(app->MinorVersion()), QStringLiteral("##"));
    dialogs::AboutDialog::Instance()->StaticText1()->SetText(fw::ReplaceAll(t, QStringLiteral("$Version$"), v));
    dialogs::AboutDialog::Instance()->ShowModal();
    return false;
}

// A new dialog each time none is open, so it starts from the current table.
bool Hauptfenster::AppleEinstellungen_Action()
{
    dialogs::Einstellungen::Instance()->exec();
    return false;
}

bool Hauptfenster::AblageDrucken_Action()
{
    DruckeTabelle();
    return false;
}

bool Hauptfenster::EditCopy_Action()
{
    // Moving the focus ends an edit first: a maximum being typed is applied.
    PopupMenu1()->setFocus();

    // Drawn on an ordinary image, then reduced to one bit: ink or ground.
    QImage canvas(559, 370, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        fw::PainterGraphics g(painter, false);
        ErstelleDruckTabelle(&g);
    }
    const QImage picture = canvas.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
    QGuiApplication::clipboard()->setImage(picture);
    return false;
}

}  // namespace calc
