/*
 * Carries a command's wait to the installed dialogs and the answer back. Suspending opens the
 * dialog and hands it the awaiting object as the place for the answer; resuming the input wait
 * takes that answer out. A modal implementation fills it before the opening call returns.
 */
#include "gui/dialoge.h"

#include <stdexcept>
#include <utility>

namespace {

TDialoge* installiert = nullptr;

TDialoge& Dialoge()
{
    if (installiert == nullptr)
        throw std::logic_error("no dialogs installed");
    return *installiert;
}

} // namespace

TDialoge* SetzeDialoge(TDialoge* dialoge) noexcept { return std::exchange(installiert, dialoge); }

void TModaleDialoge::Frage(std::string_view caption, std::string_view prompt, std::string_view text,
                           TEingabeAntwort& antwort)
{
    // InputQuery edits a string in place, and `text` is only a read-only view.
    std::string feld(text);
    const bool ok = InputQuery(caption, prompt, feld);
    antwort.Gib(ok ? std::optional<std::string>(std::move(feld)) : std::nullopt);
}

void TModaleDialoge::Zeige(const TMeldung& meldung, TBoxAntwort& antwort)
{
    ShowBox(meldung);
    antwort.Gib({});
}

TEingabeWarten::~TEingabeWarten()
{
    // Without this, a dialog still open would later answer into an object that is gone.
    if (WartetNoch())
        gefragt->Vergiss(*this);
}

bool TEingabeWarten::await_suspend(koro::coroutine_handle<> wartend)
{
    TDialoge& dialoge = Dialoge();
    dialoge.Frage(caption, prompt, text, *this);
    gefragt = &dialoge;
    return Warte(wartend);
}

bool TEingabeWarten::await_resume()
{
    std::optional<std::string> antwort = Nimm();
    if (!antwort)
        return false;
    text = std::move(*antwort);
    return true;
}

TBoxWarten::~TBoxWarten()
{
    if (WartetNoch())
        gefragt->Vergiss(*this);
}

bool TBoxWarten::await_suspend(koro::coroutine_handle<> wartend)
{
    TDialoge& dialoge = Dialoge();
    dialoge.Zeige({art, text}, *this);
    // Kept because other dialogs may be installed by the time the destructor withdraws the wait.
    gefragt = &dialoge;
    return Warte(wartend);
}
