#pragma once
/// The application object: it creates the forms, installs the real dialogs for the program's
/// calls and runs the event loop. Free of any toolkit: it takes its platform and the program
/// file's name from the one backend a program links, through gui/backend.h.

#include "gui/dialoge.h"
#include "gui/form.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The application's title from the name of the program's file, without its folder: the name
/// without its extension ("quorbel.exe" gives "quorbel"; a name that is all extension, ".exe",
/// stays whole), and "quorbel" for no name at all. Windows-1252.
std::string TitelAus(std::string_view dateiname);

class TApplication {
public:
    /// The program takes no command line: of `argv` only the program's name is used. The
    /// platform is the backend's (ErzeugePlattform, gui/backend.h).
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    /// Creates a form of class `Form`, whose constructor takes the window builder and lays the
    /// window out. The first form created is the main window: closing it ends Run.
    template <typename Form>
    Form& CreateForm()
    {
        auto form = std::make_unique<Form>(Fensterbau());
        Form& neu = *form;
        formulare.push_back(std::move(form));
        return neu;
    }

    /// Shows the main window in the state of its layout and handles events until it is closed;
    /// returns the program's exit status. Where the event loop is the browser's (the page), it
    /// returns once the window is shown, and the program goes on after main has returned:
    /// WeiterNachRun() is true, and the application must outlive main.
    int Run();
    bool WeiterNachRun() const noexcept { return plattform->WeiterNachRun(); }

    /// The application's title, the caption of its message boxes: TitelAus of the program
    /// file's name as the backend gives it (Programmdatei, gui/backend.h), in Windows-1252.
    static std::string Title();

    /// What a backend gives the application.
    class TPlattform {
    public:
        virtual ~TPlattform() = default;
        /// The real dialogs, installed for the application's lifetime.
        virtual TDialoge& Dialoge() = 0;
        virtual TFensterbau& Fensterbau() = 0;
        /// Shows the main window in the state of its layout and handles events until it is
        /// closed; returns the program's exit status.
        virtual int Run(TFenster& hauptfenster) = 0;
        /// True where Run returns with the window shown and the events still to come.
        virtual bool WeiterNachRun() const noexcept { return false; }
    };

    /// A platform that holds its dialogs, made with `argumente`, and its window builder; a
    /// backend derives its own from it and adds its event loop.
    template <typename TNativDialoge, typename TNativFensterbau>
    class TPlattformMit : public TPlattform {
    public:
        template <typename... TArgumente>
        explicit TPlattformMit(TArgumente&&... argumente)
            : dialoge(std::forward<TArgumente>(argumente)...)
        {
        }
        TDialoge& Dialoge() override { return dialoge; }
        TFensterbau& Fensterbau() override { return fensterbau; }

    private:
        TNativDialoge dialoge;
        TNativFensterbau fensterbau;
    };

private:
    explicit TApplication(std::unique_ptr<TPlattform> plattform);
    TFensterbau& Fensterbau();

    std::unique_ptr<TPlattform> plattform;
    TDialogeEingesetzt eingesetzt;
    /// Declared after the platform and its dialogs, so that the forms and their windows go
    /// first.
    std::vector<std::unique_ptr<TForm>> formulare;
};
