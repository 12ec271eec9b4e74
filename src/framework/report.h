#pragma once
// Message boxes and the one place where a handler's escaped failure ends up.

#include <QString>
#include <exception>
#include <functional>

namespace fw {

// A modal message; returns when the user has dismissed it.
void MsgBox(const QString& text);

// Tests redirect message boxes to a recorder; returns the previous sink.
// An empty sink restores the real message box.
using MsgBoxSink = std::function<void(const QString&)>;
MsgBoxSink SetMsgBoxSink(MsgBoxSink sink);

// Shows a failure that no handler of the program caught.
void ReportFailure(const QString& what);

// Runs f; any exception it lets escape is reported and `fallback` returned.
// Every handler bound to a control or menu item runs through this, so no
// exception ever unwinds through Qt's event loop.
template <class R, class F>
R Guarded(R fallback, F&& f) noexcept
{
    try {
        return f();
    } catch (const std::exception& e) {
        ReportFailure(QString::fromUtf8(e.what()));
    } catch (...) {
        ReportFailure(QStringLiteral("Unbekannter Fehler"));
    }
    return fallback;
}

template <class F>
void Guarded(F&& f) noexcept
{
    Guarded(0, [&] { f(); return 0; });
}

}  // namespace fw
