#pragma once
/// A form: a window described by its layout (caption, bounds, window state, font, menu), with
/// the two events the program handles, its activation at start-up and its closing. A backend
/// builds the native window from the layout (TFensterbau::BaueFenster) when the form asks for
/// it, and the form reaches that window through TFenster. Free of any toolkit.
///
/// The native window calls OnActivate once, when it is first shown, and OnClose on every way
/// of closing (Close, the close button, the system menu, Alt+F4); it runs every handler through
/// FuehreAus, and a chosen menu item's OnClick, a command that may wait, through
/// FuehreBefehlAus, so that no error reaches the event loop.

#include "gui/menue.h"
#include "gui/paintbox.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

/// Outer bounds of a window in screen pixels at 96 dpi.
struct TBounds {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

enum class TWindowState : std::uint8_t { wsNormal, wsMaximized };

/// A font by name and character height in pixels at 96 dpi; a backend scales it with the
/// screen's resolution.
struct TFont {
    std::string Name;
    std::int32_t Height = 0;
};

/// The native window of a form, as the form sees it.
class TFenster {
public:
    virtual ~TFenster() = default;

    /// The paint box that fills the client area below the menu bar and follows its size. It
    /// has no font or colour of its own: it takes the window's.
    virtual TPaintBox& PaintBox() = 0;
    /// Closes the window as its close button does: OnClose runs, and closing the main window
    /// ends the application's event loop.
    virtual void Close() = 0;
};

class TForm;

/// What a backend offers: the native window of a form, built from its layout.
class TFensterbau {
public:
    virtual ~TFensterbau() = default;
    virtual std::unique_ptr<TFenster> BaueFenster(TForm& form) = 0;
};

class TForm {
public:
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm();

    // The layout, which the backend reads when it builds the window. Texts are Windows-1252.
    std::string Caption;
    /// Outer bounds when the window is not maximized.
    TBounds Bounds;
    /// The size of the client area below the menu bar within those bounds, for a backend that
    /// sizes a window by its client area.
    std::int32_t ClientWidth = 0;
    std::int32_t ClientHeight = 0;
    /// The state the window opens in.
    TWindowState WindowState = TWindowState::wsNormal;
    TFont Font;
    TMainMenu* Menu = nullptr;

    /// Runs once, when the window is first shown at start-up, before any command.
    std::function<void()> OnActivate;
    /// Runs on every way of closing.
    std::function<void()> OnClose;
    /// Whether the window holds what the user has built and would lose were the window left
    /// without being closed. A window that a slip can leave (the browser's page, by a reload or
    /// a swipe) asks the user first while it does; closing it asks nothing. Unset: nothing.
    std::function<bool()> HatInhalt;

    /// Closes the window (TFenster::Close).
    void Close();
    /// The native window; there is one from the end of the derived form's constructor on.
    TFenster& Fenster() const;

protected:
    explicit TForm(TFensterbau& bau) noexcept : bau(bau) {}
    /// Gives the menu its automatic accelerators and has the backend build the window from the
    /// layout as it stands. The derived form calls it once, at the end of its layout.
    void ErzeugeFenster();

private:
    TFensterbau& bau;
    std::unique_ptr<TFenster> fenster;
};
