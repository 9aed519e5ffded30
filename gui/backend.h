#pragma once
/// What a backend defines for the application (gui/anwendung.h), and nothing else of gui/: its
/// platform and the name of the program's file. Each backend's anwendung.cpp defines both
/// (backends/qt/, backends/win32/, backends/web/), the tests' backend too
/// (tests/support/testbackend.cpp); a program links exactly one. The program itself includes
/// only gui/anwendung.h.

#include "gui/anwendung.h"

#include <memory>
#include <string>

/// The backend's platform: its dialogs, its window builder and its event loop, made once, when
/// the application is. `argc` and `argv` are main's; the program takes no command line, so a
/// backend reads at most the program's name from them.
std::unique_ptr<TApplication::TPlattform> ErzeugePlattform(int& argc, char** argv);

/// The name of the program's file as the system gives it, without its folder ("quorbel.exe",
/// "quorbel.html", "quorbel"), in Windows-1252; empty where the system gives none. Asked each
/// time the title is (TApplication::Title, through TitelAus).
std::string Programmdatei();
