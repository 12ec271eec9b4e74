/*
 * Shows message boxes through a swappable sink and reports failures in German. ReportFailure
 * swallows anything the box itself throws, so a report never raises.
 */
#include "framework/report.h"

#include <QApplication>
#include <QMessageBox>

namespace fw {

namespace {
// A function-local static is built on first use, whatever order the other statics start in.
MsgBoxSink& sink()
{
    static MsgBoxSink s;
    return s;
}
}  // namespace

MsgBoxSink SetMsgBoxSink(MsgBoxSink s)
{
    MsgBoxSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void MsgBox(const QString& text)
{
    if (sink()) {
        sink()(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Plenzo"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void ReportFailure(const QString& what)
{
    try {
        MsgBox(QStringLiteral("Es ist ein unerwarteter Fehler aufgetreten:\n%1").arg(what));
    } catch (...) {
        // The report itself failed; there is nobody left to tell.
    }
}

}  // namespace fw
