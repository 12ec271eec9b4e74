// Measures a Qt program from outside, on the X server it draws on, through
// the X DAMAGE extension (what reached the screen, and when) and XTest (real
// key events):
//   first_frame_ms  exec to the moment the whole top-level window has been
//                   drawn at least once
//   vmhwm_kb        peak resident memory after start-up, once the screen is idle
//   key_ms KEY ms area  per typed key: key event to the last drawing it
//                   caused, and the area drawn in px²
// Usage: screenprobe KEYS -- program [args...]
//   KEYS: the keys to type after the first frame, X keysym names separated by
//   commas (for example "Tab,5,0,BackSpace"), or empty for none.
//   SCREENPROBE_DEBUG=1 lists every damaged rectangle on stderr.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

double now()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

[[noreturn]] void die(const char* what)
{
    std::fprintf(stderr, "screenprobe: %s\n", what);
    std::exit(2);
}

const bool debug = std::getenv("SCREENPROBE_DEBUG") != nullptr;

struct Probe {
    Display* dpy = nullptr;
    Window root = 0;
    int damageEvent = 0, damageError = 0;
    pid_t child = -1;

    Window window = 0;  // the program's top-level window, once mapped
    int wx = 0, wy = 0, ww = 0, wh = 0;
    std::vector<unsigned char> covered;
    long coveredCount = 0;

    // Damage seen by the last wait: its time and total area.
    double lastDamage = 0;
    long damageArea = 0;

    void trackWindow(Window w)
    {
        XWindowAttributes a;
        if (!XGetWindowAttributes(dpy, w, &a) || a.override_redirect || a.width < 100 || a.height < 100) return;
        window = w;
        wx = a.x, wy = a.y, ww = a.width, wh = a.height;
        covered.assign(std::size_t(ww) * std::size_t(wh), 0);
        coveredCount = 0;
    }

    void cover(const XRectangle& r)
    {
        if (!window) return;
        const int x0 = std::max(int(r.x), wx), y0 = std::max(int(r.y), wy);
        const int x1 = std::min(int(r.x) + int(r.width), wx + ww), y1 = std::min(int(r.y) + int(r.height), wy + wh);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                unsigned char& c = covered[std::size_t(y - wy) * std::size_t(ww) + std::size_t(x - wx)];
                if (!c) c = 1, ++coveredCount;
            }
    }

    // Handles one event; true when it was damage.
    bool handle(const XEvent& e)
    {
        if (e.type == MapNotify && e.xmap.event == root && !window) {
            trackWindow(e.xmap.window);
        } else if (e.type == ConfigureNotify && e.xconfigure.window == window) {
            if (e.xconfigure.width != ww || e.xconfigure.height != wh) trackWindow(window);
            wx = e.xconfigure.x, wy = e.xconfigure.y;
        } else if (e.type == damageEvent + XDamageNotify) {
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
            cover(d.area);
            if (debug) std::fprintf(stderr, "damage %d,%d %dx%d\n", d.area.x, d.area.y, d.area.width, d.area.height);
            damageArea += long(d.area.width) * long(d.area.height);
            lastDamage = now();
            return true;
        }
        return false;
    }

    // Reads events until `done` holds or nothing came for quietMs, or until
    // limitMs passed. Returns false on the limit.
    template <class Done>
    bool wait(double quietMs, double limitMs, Done done)
    {
        const double start = now();
        double lastEvent = start;
        for (;;) {
            while (XPending(dpy)) {
                XEvent e;
                XNextEvent(dpy, &e);
                if (handle(e)) lastEvent = now();
                if (done()) return true;
            }
            const double t = now();
            if (quietMs > 0 && t - lastEvent >= quietMs) return true;
            if (t - start >= limitMs) return false;
            int timeout = int(limitMs - (t - start)) + 1;
            if (quietMs > 0) timeout = std::min(timeout, int(quietMs - (t - lastEvent)) + 1);
            pollfd p{ConnectionNumber(dpy), POLLIN, 0};
            poll(&p, 1, timeout);
        }
    }

    long peakMemoryKb() const
    {
        std::ifstream status("/proc/" + std::to_string(child) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
        return -1;
    }

    void typeKey(KeySym sym)
    {
        const KeyCode code = XKeysymToKeycode(dpy, sym);
        if (!code) die("unbekannte Taste");
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
        XFlush(dpy);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || std::strcmp(argv[2], "--") != 0) die("Aufruf: screenprobe KEYS -- program [args...]");
    std::vector<std::string> keys;
    for (std::string rest = argv[1]; !rest.empty();) {
        const auto comma = rest.find(',');
        keys.push_back(rest.substr(0, comma));
        rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    }

    Probe p;
    p.dpy = XOpenDisplay(nullptr);
    if (!p.dpy) die("kein X-Server");
    int major, minor, evBase, errBase;
    if (!XDamageQueryExtension(p.dpy, &p.damageEvent, &p.damageError)) die("keine DAMAGE-Erweiterung");
    if (!XTestQueryExtension(p.dpy, &evBase, &errBase, &major, &minor)) die("keine XTEST-Erweiterung");
    p.root = DefaultRootWindow(p.dpy);
    XSelectInput(p.dpy, p.root, SubstructureNotifyMask);
    XDamageCreate(p.dpy, p.root, XDamageReportRawRectangles);
    XSync(p.dpy, False);

    const double start = now();
    p.child = fork();
    if (p.child == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    if (p.child < 0) die("fork");

    // First frame: every pixel of the window drawn.
    const bool drawn = p.wait(0, 30000, [&] { return p.window && p.coveredCount == long(p.ww) * long(p.wh); });
    if (!drawn) die("das Fenster erscheint nicht vollständig");
    std::printf("first_frame_ms %.3f\n", p.lastDamage - start);

    // Idle: nothing drawn for 300 ms (at most 3 s: a blinking cursor).
    p.wait(300, 3000, [] { return false; });
    std::printf("vmhwm_kb %ld\n", p.peakMemoryKb());

    if (!keys.empty()) {
        XSetInputFocus(p.dpy, p.window, RevertToParent, CurrentTime);
        XSync(p.dpy, False);
        p.wait(200, 2000, [] { return false; });
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const KeySym sym = XStringToKeysym(keys[i].c_str());
        if (sym == NoSymbol) die("unbekannter Tastenname");
        p.damageArea = 0;
        p.lastDamage = 0;
        if (debug) std::fprintf(stderr, "key %s\n", keys[i].c_str());
        const double sent = now();
        p.typeKey(sym);
        // A key's drawing is done when nothing more comes for 80 ms; a
        // blinking cursor restarts with every key, well after that.
        p.wait(80, 2000, [] { return false; });
        if (p.lastDamage == 0) std::printf("key_ms %s - 0\n", keys[i].c_str());
        else std::printf("key_ms %s %.3f %ld\n", keys[i].c_str(), p.lastDamage - sent, p.damageArea);
    }

    kill(p.child, SIGTERM);
    waitpid(p.child, nullptr, 0);
    XCloseDisplay(p.dpy);
    return 0;
}
