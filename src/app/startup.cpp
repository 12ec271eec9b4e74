#include "app/startup.h"

#include "app/menue.h"
#include "windows/hauptfenster.h"
#include "framework/report.h"

#include <QApplication>

namespace app {

void NewAppInstance()
{
    auto* a = new App;  // lives until the process ends
    fw::Application::Version v;
    v.major = 1;
    v.minor = 5;
    v.bug = 0;
    v.nonRelease = 0;
    v.stage = 2;
    a->SetVersion(v);
    a->SetMenuBar(Menue());
    a->Register();
}

void EarlyStartup() { NewAppInstance(); }

void MakeDefaultView() { calc::Hauptfenster::Instance(); }

void LateStartup() { MakeDefaultView(); }

int Main()
{
    int code = 0;
    fw::Guarded([&] {
        EarlyStartup();
        // The main window is built and shown before the event loop runs, so
        // its first expose finds it complete: laid out and painted once.
        fw::Guarded([] { LateStartup(); });
        code = QApplication::exec();
    });
    return code;
}

}  // namespace app
