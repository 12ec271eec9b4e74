#pragma once
// A menu tree held as data (names, captions, shortcuts, kinds, enabling),
// found by name at any depth and shown through Qt's menus.

#include <QAction>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QMenuBar;
class QWidget;

namespace fw {

class MenuItem {
public:
    enum class Kind { Normal, Quit, ApplicationMenu };

    MenuItem(Kind kind = Kind::Normal);
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    QString Name;
    QString Text;  // "-" makes a separator
    QString Shortcut;  // "Cmd+P": Command on macOS, Ctrl elsewhere
    bool AutoEnabled = false;
    bool Visible = true;

    bool IsSeparator() const { return Text == QLatin1String("-"); }

    // Appends item as the last child and takes it over.
    MenuItem* AddMenu(std::unique_ptr<MenuItem> item);
    // A direct child by name, or nullptr.
    MenuItem* Child(const QString& name) const;
    // An item by name at any depth below this one, or nullptr.
    MenuItem* Find(const QString& name) const;
    const std::vector<std::unique_ptr<MenuItem>>& Children() const { return children_; }

    // Enables the item (the system may disable it again when it updates).
    void Enable() { SetEnabled(true); }
    void SetEnabled(bool enabled);
    bool Enabled() const;

    // The item's action in the shown menus (created on first use).
    QAction* Action();

private:
    Kind kind_;
    std::vector<std::unique_ptr<MenuItem>> children_;
    std::unique_ptr<QAction> action_;
};

class MenuBar : public MenuItem {
public:
    // Builds Qt menus for the tree in the given window and returns the bar.
    // Items with an empty caption are not shown. `aboutToShow` runs each
    // time a menu is about to open (the window brings its items up to date).
    QMenuBar* CreateQMenuBar(QWidget* window, std::function<void()> aboutToShow);
    // An item found by name, or a failure (std::out_of_range).
    MenuItem& Item(const QString& name) const;
};

}  // namespace fw
