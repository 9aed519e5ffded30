#pragma once
/// A window backend without any toolkit, for testing a form's layout, menu and handlers: the
/// window is a record of the form's layout with a recording paint box (support/aufzeichnung.h),
/// showing, closing and a menu item chosen by its name go to the window's rules
/// (gui/fensterregeln.h), as a backend hands them its toolkit's events.

#include "support/aufzeichnung.h"

#include "gui/fensterregeln.h"

#include <memory>
#include <string_view>

class TTestFenster : public TFenster {
public:
    TTestFenster(TForm& form, std::int32_t breite, std::int32_t hoehe)
        : form(form), regeln(form), pb(breite, hoehe)
    {
    }

    TPaintBox& PaintBox() override { return pb; }
    void Close() override
    {
        regeln.Schliesst();
        ++geschlossen;
    }

    void Zeige() { regeln.Aktiviert(); }

    /// Chooses the item of that name, wherever it hangs in the menu; false when there is none
    /// or it is a menu or separator.
    bool Waehle(std::string_view name)
    {
        const TMenuItem* item =
            Suche(form.Menu ? form.Menu->Items : std::vector<TMenuItem*>{}, name);
        return item != nullptr && item->OnClick && regeln.Waehle(regeln.Nummer(*item));
    }

    TForm& form;
    TFensterregeln regeln;
    TAufzeichnung pb;
    int geschlossen = 0;

private:
    static const TMenuItem* Suche(const std::vector<TMenuItem*>& items, std::string_view name)
    {
        for (const TMenuItem* item : items) {
            if (item->Name == name)
                return item;
            if (const TMenuItem* tiefer = Suche(item->Items, name))
                return tiefer;
        }
        return nullptr;
    }
};

class TTestFensterbau : public TFensterbau {
public:
    /// Windows whose paint box is `breite` by `hoehe` pixels.
    explicit TTestFensterbau(std::int32_t breite = 800, std::int32_t hoehe = 600)
        : breite(breite), hoehe(hoehe)
    {
    }

    std::unique_ptr<TFenster> BaueFenster(TForm& form) override
    {
        auto fenster = std::make_unique<TTestFenster>(form, breite, hoehe);
        letztes = fenster.get();
        return fenster;
    }

    /// The window built last.
    TTestFenster* letztes = nullptr;

private:
    std::int32_t breite;
    std::int32_t hoehe;
};
