/*
 * Lets a window's events run OnActivate and OnClose at most once each, and one command at a time.
 * The constructor flattens the menu into a list; Eintrag reports an item's position there as its
 * number, and Waehle takes that number back. Once Schliesst has set its flag, Aktiviert and Waehle
 * start nothing more.
 */
#include "gui/fensterregeln.h"

#include "gui/fehler.h"

#include <algorithm>

namespace {

void Sammle(const std::vector<TMenuItem*>& items, std::vector<TMenuItem*>& befehle)
{
    for (TMenuItem* item : items) {
        switch (item->Art()) {
        case TMenueEintrag::Befehl:
            befehle.push_back(item);
            break;
        case TMenueEintrag::Untermenue:
            // Descending in place keeps menu order: a submenu of A, separator, B, followed by
            // command C, numbers them 0, 1, 2.
            Sammle(item->Items, befehle);
            break;
        case TMenueEintrag::Trenner:
            break;
        }
    }
}

} // namespace

TFensterregeln::TFensterregeln(TForm& form) : form(form)
{
    if (form.Menu != nullptr)
        Sammle(form.Menu->Items, befehle);
}

void TFensterregeln::Aktiviert()
{
    if (aktiviert || geschlossen)
        return;
    // Set before the handler runs, so an activation arriving while OnActivate is still running
    // returns above.
    aktiviert = true;
    if (form.OnActivate)
        FuehreAus(form.OnActivate);
}

bool TFensterregeln::Schliesst()
{
    if (geschlossen)
        return false;
    geschlossen = true;
    if (form.OnClose)
        FuehreAus(form.OnClose);
    return true;
}

std::size_t TFensterregeln::Nummer(const TMenuItem& item) const noexcept
{
    return static_cast<std::size_t>(std::find(befehle.begin(), befehle.end(), &item) -
                                    befehle.begin());
}

TMenueEintrag TFensterregeln::Eintrag(const TMenuItem& item) const
{
    return {item.Art(),
            item.Text(),
            Beschriftung(item.Text()),
            Accelerator(item.Text()),
            item.ShortCut,
            ShortCutToText(item.ShortCut),
            Nummer(item),
            item.Name};
}

bool TFensterregeln::Waehle(std::size_t nummer)
{
    if (nummer >= befehle.size())
        return false;
    const TMenuItem* item = befehle[nummer];
    // Still true: the number is a command's, even though nothing starts.
    if (geschlossen || BefehlLaeuft() || !item->OnClick)
        return true;
    // Also while it runs up to its first wait: a modal dialog's own loop could choose again.
    beginnt = true;
    FuehreAus([&] { laufend = FuehreBefehlAus(item->OnClick); });
    beginnt = false;
    // FuehreBefehlAus itself failed (no memory for the error's text): said as an event's error.
    if (const std::exception_ptr fehler = laufend.Fehler()) {
        // `fehler` shares ownership of the error, so it outlives the task released here.
        laufend = {};
        ZeigeFehler(Fehlertext(fehler));
    }
    return true;
}

bool TFensterregeln::HatInhalt() const
{
    return !geschlossen && form.HatInhalt && form.HatInhalt();
}
