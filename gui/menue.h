#pragma once
/// Menus as the program declares them, free of any toolkit. A main menu holds items; an item
/// holds its caption, an optional function key as its shortcut and the handler it runs, or
/// the items of its submenu. Each backend builds its native menu from this and runs a chosen
/// item's handler through FuehreBefehlAus.
///
/// Captions are Windows-1252, with "&" before the accelerator letter ("&&" for an ampersand);
/// the caption "-" is a separator line.

#include "gui/warten.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A shortcut: one function key without a modifier, or none.
enum class TShortCut : std::uint8_t { Keiner, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };

/// The name a menu shows beside its item: "F4"; empty for none.
std::string ShortCutToText(TShortCut taste);

/// A caption as a menu shows it, for a backend that draws its menus itself: the text without
/// the marks ("&&" shows one "&"), and where in it the underlined accelerator letter stands
/// (std::string::npos for none).
struct TBeschriftung {
    std::string text;
    std::size_t unterstrichen = std::string::npos;

    bool operator==(const TBeschriftung&) const = default;
};
TBeschriftung Beschriftung(std::string_view caption);

/// One item of the menu, as a backend shows it: all that it asks of the item, in one answer
/// (TFensterregeln::Eintrag gives it, with the command's number).
struct TMenueEintrag {
    /// Numbered as the page takes them: 0 a command, 1 a submenu, 2 a separator line.
    enum TArt { Befehl, Untermenue, Trenner };
    TArt art;
    /// The caption with its marks ("Ein&fügen"), for a toolkit that underlines by them; empty
    /// for a separator.
    std::string_view caption;
    /// The text shown and the underlined letter's place, for a backend that draws the menu
    /// itself, and the name a screen reader says.
    TBeschriftung beschriftung;
    /// The underlined letter, upper-cased as the keys are matched with it; 0 for none.
    char buchstabe;
    /// The function key, and its name as the menu shows it beside the text ("F4", or empty).
    TShortCut taste;
    std::string tastenname;
    /// The command's number (TFensterregeln::Befehle), for a command.
    std::size_t nummer;
    /// The item's name for tests and accessibility tools ("mi_Einf").
    std::string_view name;
};

class TMenuItem {
public:
    TMenuItem() = default;
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;

    /// The item's name, by which tests and accessibility tools find it: "mi_Einf".
    std::string Name;
    std::string Caption;
    TShortCut ShortCut = TShortCut::Keiner;
    /// Runs when the item is chosen, a command that may wait (gui/warten.h); empty for a
    /// submenu and a separator.
    TBefehlshandler OnClick;
    /// The items of its submenu, in order; observed, the form owns them.
    std::vector<TMenuItem*> Items;

    /// The caption "-" makes the item a separator line.
    bool IstTrenner() const noexcept { return Caption == "-"; }
    /// The item's kind, for the menu that shows it and for the commands alike. A separator
    /// first: the caption "-" makes a separator line even where the item holds items, which
    /// then are neither shown nor commands. Else an item with items is a submenu, and one
    /// without is a command.
    TMenueEintrag::TArt Art() const noexcept
    {
        if (IstTrenner())
            return TMenueEintrag::Trenner;
        return Items.empty() ? TMenueEintrag::Befehl : TMenueEintrag::Untermenue;
    }
    /// What a menu shows as the item's text, and a screen reader as its name: the caption, and
    /// nothing at all for a separator.
    std::string_view Text() const noexcept
    {
        return IstTrenner() ? std::string_view() : std::string_view(Caption);
    }
};

class TMainMenu {
public:
    TMainMenu() = default;
    TMainMenu(const TMainMenu&) = delete;
    TMainMenu& operator=(const TMainMenu&) = delete;

    std::string Name;
    /// The menus of the menu bar, in order; observed, the form owns them.
    std::vector<TMenuItem*> Items;
};

/// The accelerator letter of a caption, upper-cased, or 0 when it has no mark.
char Accelerator(std::string_view caption);

/// Automatic accelerators: within one menu, an item without a mark gets the first letter of
/// its caption that no other item of that menu uses. Separators stay as they are.
std::vector<std::string> MitAccelerators(const std::vector<std::string>& captions);

/// Applies MitAccelerators to the menu bar and to every menu below it.
void SetzeAccelerators(TMainMenu& menue);
