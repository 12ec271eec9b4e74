/*
 * Builds Qt menus from a tree of MenuItem objects, each of which creates one QAction on first use
 * and keeps it, so a state set before or after the menu bar exists acts on the same action.
 * CreateQMenuBar turns childless top-level items into bar actions and the others into menus,
 * raising the given callback before any menu opens, and also adds each second-level action to the
 * window.
 */
#include "framework/menubar.h"

#include "framework/application.h"
#include "framework/report.h"

#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

namespace fw {

MenuItem::MenuItem(Kind kind) : kind_(kind) {}
MenuItem::~MenuItem() = default;

MenuItem* MenuItem::AddMenu(std::unique_ptr<MenuItem> item)
{
    // The item takes ownership; the returned pointer lives as long as this parent.
    children_.push_back(std::move(item));
    return children_.back().get();
}

MenuItem* MenuItem::Child(const QString& name) const
{
    for (const auto& c : children_)
        if (c->Name == name) return c.get();
    return nullptr;
}

MenuItem* MenuItem::Find(const QString& name) const
{
    // Depth first, checking each child before its subtree, so the first match in that order wins
    // among equal names.
    for (const auto& c : children_) {
        if (c->Name == name) return c.get();
        if (MenuItem* found = c->Find(name)) return found;
    }
    return nullptr;
}

QAction* MenuItem::Action()
{
    // Text, Name, Visible, AutoEnabled and Shortcut are read only here, once; changing those
    // fields later does not reach the action.
    if (!action_) {
        // A separator's caption "-" would be drawn as a section label.
        action_ = std::make_unique<QAction>(IsSeparator() ? QString() : Text);
        action_->setObjectName(Name);
        action_->setSeparator(IsSeparator());
        action_->setVisible(Visible && !Text.isEmpty());
        action_->setEnabled(AutoEnabled);
        if (!Shortcut.isEmpty()) {
            QString s = Shortcut;
            // Qt's Ctrl stands for the Command key on macOS, so a shortcut written with "Cmd+"
            // works on every platform.
            s.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
            action_->setShortcut(QKeySequence(s));
        }
        switch (kind_) {
        case Kind::Quit:
            action_->setMenuRole(QAction::QuitRole);
            // The quit item is always enabled, whatever AutoEnabled says.
            action_->setEnabled(true);
            QObject::connect(action_.get(), &QAction::triggered, [] { Guarded([] { Quit(0); }); });
            break;
        case Kind::ApplicationMenu:
            // On macOS Qt moves items with the about and preferences roles into the application
            // menu.
            action_->setMenuRole(Name.contains(QLatin1String("Ueber")) ? QAction::AboutRole
                                                                       : QAction::PreferencesRole);
            break;
        case Kind::Normal: action_->setMenuRole(QAction::NoRole); break;
        }
    }
    return action_.get();
}

void MenuItem::SetEnabled(bool enabled) { Action()->setEnabled(enabled); }
// The const_cast is needed because asking for the state may create the action.
bool MenuItem::Enabled() const { return const_cast<MenuItem*>(this)->Action()->isEnabled(); }

MenuItem& MenuBar::Item(const QString& name) const
{
    MenuItem* item = Find(name);
    if (!item) throw std::out_of_range("Menüeintrag " + name.toStdString() + " gibt es nicht");
    return *item;
}

QMenuBar* MenuBar::CreateQMenuBar(QWidget* window, std::function<void()> aboutToShow)
{
    auto* bar = new QMenuBar(window);
    for (const auto& top : Children()) {
        if (top->Children().empty()) {
            // A childless top-level item without text is left off the bar.
            if (!top->Text.isEmpty()) bar->addAction(top->Action());
            continue;
        }
        QMenu* menu = bar->addMenu(top->Text);
        menu->setObjectName(top->Name);
        for (const auto& item : top->Children()) menu->addAction(item->Action());
        QObject::connect(menu, &QMenu::aboutToShow, menu, [aboutToShow] {
            Raise(aboutToShow);
        });
    }
    // Shortcuts work while the menus are closed too: the actions belong to the window.
    for (const auto& top : Children())
        for (const auto& item : top->Children()) window->addAction(item->Action());
    return bar;
}

}  // namespace fw
