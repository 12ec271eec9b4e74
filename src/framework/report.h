#pragma once
// Message boxes and the one place where a handler's escaped failure ends up.

#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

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

// Raises a control's event: runs its bound handler, if any, through Guarded.
// With no handler, or a failed one, the result is the type's default (false).
template <class R, class... P, class... A>
R Raise(const std::function<R(P...)>& handler, A&&... args) noexcept
{
    if (!handler) return R();
    if constexpr (std::is_void_v<R>) Guarded([&] { handler(std::forward<A>(args)...); });
    else return Guarded(R(), [&] { return handler(std::forward<A>(args)...); });
}

}  // namespace fw
