#pragma once
/// The tests' backend: nothing but what gui/backend.h asks of a backend, on the scripted
/// dialogs (support/skriptdialoge.h) and the toolkit-free windows with their recording paint
/// box (support/testfenster.h). A program that links it runs the real TApplication without a
/// toolkit: its forms, its Run and its Title.

#include "support/skriptdialoge.h"
#include "support/testfenster.h"

#include "gui/anwendung.h"

#include <functional>

class TTestPlattform : public TApplication::TPlattformMit<TSkriptDialoge, TTestFensterbau> {
public:
    TTestPlattform();
    ~TTestPlattform() override;

    /// The platform of the application that lives, made by ErzeugePlattform; nullptr while
    /// none does.
    static TTestPlattform* Aktuelle() noexcept;

    TSkriptDialoge& Skript() { return static_cast<TSkriptDialoge&>(Dialoge()); }
    TTestFensterbau& Bau() { return static_cast<TTestFensterbau&>(Fensterbau()); }

    /// What the user does while Run handles events, given the main window once it is shown:
    /// commands chosen by name, and at last its closing.
    std::function<void(TTestFenster&)> bedienung;

    /// Shows the main window and hands it `bedienung`; returns 0 once the window is closed. A
    /// window still open after it fails at once, where a real event loop would wait for ever.
    int Run(TFenster& hauptfenster) override;
};
