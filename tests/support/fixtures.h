#pragma once
// Shared test fixtures: a private settings folder, a message-box recorder,
// the application object with its menu bar, a freshly opened main window,
// and the check of a list whose rows fit its height.

#include "app/menue.h"
#include "app/startup.h"
#include "windows/hauptfenster.h"
#include "framework/report.h"

#include <QDir>
#include <QHeaderView>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace testing {

// Points XDG_CONFIG_HOME at a new temporary folder for the fixture's life.
class ConfigDir {
public:
    ConfigDir() : old_(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8()); }
    ~ConfigDir() { qputenv("XDG_CONFIG_HOME", old_); }
    QString path() const { return dir_.path(); }
    QString iniPath() const { return dir_.path() + QStringLiteral("/Plenzo.ini"); }
    bool iniExists() const { return QFile::exists(iniPath()); }
    void writeIni(const QByteArray& bytes) const
    {
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void writeIni(const QStringList& lines) const { writeIni((lines.join('\n') + '\n').toUtf8()); }
    QByteArray readIniBytes() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
    QByteArray old_;
};

// Records message boxes instead of showing them.
class MessageRecorder {
public:
    MessageRecorder()
    {
        old_ = fw::SetMsgBoxSink([this](const QString& t) { messages << t; });
    }
    ~MessageRecorder() { fw::SetMsgBoxSink(old_); }
    QStringList messages;

private:
    fw::MsgBoxSink old_;
};

// The application object with version data and the menu bar, as start-up
// makes it. Create one per test program (in initTestCase).
inline void installApplication()
{
    if (fw::Application::Current()) return;
    app::NewAppInstance();
    QApplication::setQuitOnLastWindowClosed(false);
}

// Opens the main window through its accessor and closes it at the end.
class MainWindow {
public:
    MainWindow()
    {
        w = calc::Hauptfenster::Instance();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    ~MainWindow() { close(); }
    void close()
    {
        if (auto* open = fw::ImplicitInstance<calc::Hauptfenster>::Find()) open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = nullptr;
    }
    calc::Hauptfenster* operator->() const { return w; }
    calc::Hauptfenster* w = nullptr;
};

// Empty when the list's heading is `heading` pixels high and its rows share
// the rest of its inside, none more than a pixel higher than another;
// otherwise what is wrong.
inline QString headingAndRowsFit(const fw::Listbox* list, int heading)
{
    const int header = list->horizontalHeader()->height();
    if (header != heading) return QStringLiteral("heading %1 pixels high, not %2").arg(header).arg(heading);
    int sum = header, lowest = INT_MAX, highest = 0;
    for (int r = 0; r < list->rowCount(); ++r) {
        sum += list->rowHeight(r);
        lowest = std::min(lowest, list->rowHeight(r));
        highest = std::max(highest, list->rowHeight(r));
    }
    if (highest - lowest > 1) return QStringLiteral("rows from %1 to %2 pixels high").arg(lowest).arg(highest);
    const int inside = list->height() - 2 * list->frameWidth();
    if (sum != inside) return QStringLiteral("heading and rows %1 pixels high, the list %2 inside").arg(sum).arg(inside);
    return {};
}

}  // namespace testing
