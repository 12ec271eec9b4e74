#pragma once
// Start-up: from the process entry to the running main window.

#include "framework/application.h"

namespace app {

// The application class: the framework's application object, nothing more.
class App : public fw::Application {
public:
    App() { Constructor(); }
    void Constructor() {}
};

// Runs start-up and the event loop; returns the exit code.
int Main();
void EarlyStartup();
void NewAppInstance();
void LateStartup();
void MakeDefaultView();

}  // namespace app
