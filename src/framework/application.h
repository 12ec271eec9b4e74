#pragma once
// The application object: version data and the menu bar, registered once,
// and quitting.

#include <QString>
#include <cstdint>

namespace fw {

class MenuBar;

class Application {
public:
    Application();
    virtual ~Application();

    struct Version {
        std::int64_t major = 0, minor = 0, bug = 0, nonRelease = 0, stage = 0;
        QString shortVersion, longVersion, packageInfo;
    };
    void SetVersion(const Version& v) { version_ = v; }
    std::int64_t MajorVersion() const { return version_.major; }
    std::int64_t MinorVersion() const { return version_.minor; }

    void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }
    MenuBar* GetMenuBar() const { return menuBar_; }

    // Makes this the object that Current() returns.
    void Register();
    static Application* Current();

private:
    Version version_;
    MenuBar* menuBar_ = nullptr;
};

// Closes every open window, so their close handling runs, then ends the
// event loop.
void Quit(int code = 0);

}  // namespace fw
