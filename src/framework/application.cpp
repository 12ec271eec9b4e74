/*
 * Holds the one registered Application for Current(), clearing it when that object dies, and quits
 * by closing windows before ending the loop.
 */
#include "framework/application.h"

#include <QApplication>

namespace fw {

namespace {
Application* current = nullptr;
}

Application::Application() = default;

Application::~Application()
{
    if (current == this) current = nullptr;
}

void Application::Register() { current = this; }

Application* Application::Current() { return current; }

void Quit(int code)
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(code);
}

}  // namespace fw
