// The page of the page tests: the program's page, with a way in for them that quorbel.html
// does not have. A test begins a row of the conformance table (support/befehlsfaelle.h) with
// the row's tree and kind, reads the table itself and the expected menu
// (support/menueerwartung.h), and leaves the verdict on each dialog and on how the row ended to
// the table's own checks, as the other backends' drivers do.

#include "support/baumtext.h"
#include "support/befehlsfaelle.h"
#include "support/menueerwartung.h"

#include "backends/web/json.h"
#include "keys/suchbaumarten.h"
#include "platform/win1252.h"
#include "ui/baumformular.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// The fields of an item's effect that its kind needs, after its kind: a JSON object's inside
/// from the comma on.
std::string Felder(const TWirkung& wirkung)
{
    switch (wirkung.art) {
    case TWirkung::Nachricht:
        return ", \"text\": " + JsonText(wirkung.text);
    case TWirkung::Eingabe:
        return ", \"dialog\": {\"caption\": " + JsonText(wirkung.caption) +
               ", \"prompt\": " + JsonText(wirkung.prompt) + "}";
    case TWirkung::Baumart:
        return ", \"baumart\": " + std::to_string(static_cast<int>(wirkung.baumart));
    case TWirkung::Menue:
    case TWirkung::Trenner:
    case TWirkung::Gezeichnet:
    case TWirkung::Geschlossen:
        break;
    }
    return "";
}

std::string antwort;

} // namespace

/// Gives the window the tree and kind that row `zeile` begins with.
extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_test_zeile(int zeile)
{
    const TBefehlsfall& fall = Befehlsfaelle().at(static_cast<std::size_t>(zeile));
    F_Baum->baumart = fall.art;
    F_Baum->suchbaum = fall.vorher();
}

/// The window's tree in the notation of BaumText, UTF-8.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quorbel_test_baum()
{
    antwort = Win1252ZuUtf8(BaumText(F_Baum->suchbaum.get()));
    return antwort.c_str();
}

/// Whether the dialog that opened is dialog `i` of row `zeile` (texts UTF-8): empty if so, else
/// what differs.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quorbel_test_dialog(int zeile, int i,
                                                                const char* caption,
                                                                const char* prompt,
                                                                const char* vorbelegt)
{
    const TBefehlsfall& fall = Befehlsfaelle().at(static_cast<std::size_t>(zeile));
    antwort =
        DialogAbweichung(fall.dialoge.at(static_cast<std::size_t>(i)), caption, prompt, vorbelegt);
    return antwort.c_str();
}

/// Whether the field of dialog `i` of row `zeile` showed what the row says before Enter
/// (`gezeigt`, UTF-8): empty if so, else what differs.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quorbel_test_feld(int zeile, int i, const char* gezeigt)
{
    const TBefehlsfall& fall = Befehlsfaelle().at(static_cast<std::size_t>(zeile));
    antwort = FeldAbweichung(fall.antworten.at(static_cast<std::size_t>(i)), gezeigt);
    return antwort.c_str();
}

/// Whether row `zeile` ended as it says, given the box that came (`art` named as in
/// Ausgangsnamen, and its text) and the window's tree: empty if so, else what differs.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quorbel_test_ausgang(int zeile, const char* art,
                                                                 const char* meldung)
{
    const TBefehlsfall& fall = Befehlsfaelle().at(static_cast<std::size_t>(zeile));
    const TAusgang gesehen{Benannt<TAusgang::TArt>(art).value_or(TAusgang::Gezeichnet), meldung};
    antwort = AusgangAbweichung(fall, gesehen, Win1252ZuUtf8(BaumText(F_Baum->suchbaum.get())));
    return antwort.c_str();
}

/// Gives the window an integer tree of the keys 1 to `n` inserted in ascending order, a chain as
/// deep as it is long, and draws it as the menu's "Aktualisieren" does.
extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_test_kette(int n)
{
    F_Baum->baumart = TBaumart::Integer;
    F_Baum->suchbaum.reset();
    for (int i = 1; i <= n; ++i)
        Fuege(F_Baum->suchbaum, std::make_unique<TIntSuchbaum>(i));
    F_Baum->mi_aktualClick();
}

/// Whether `gelaufen`, the names of the rows a test ran, one a line, are the rows of the
/// conformance table, each once and in the table's order: empty if so, else the rows left out
/// and the names the table does not have.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quorbel_test_ungelaufen(const char* gelaufen)
{
    std::vector<std::string> namen;
    for (std::string_view rest = gelaufen; !rest.empty();) {
        const std::size_t ende = std::min(rest.find('\n'), rest.size());
        namen.emplace_back(rest.substr(0, ende));
        rest.remove_prefix(std::min(ende + 1, rest.size()));
    }
    std::vector<std::string> zeilen;
    for (const TBefehlsfall& fall : Befehlsfaelle())
        zeilen.emplace_back(fall.name);
    antwort.clear();
    if (namen == zeilen)
        return antwort.c_str();
    const auto liste = [](const std::vector<std::string>& von,
                          const std::vector<std::string>& ohne) {
        std::string aus;
        for (const std::string& name : von)
            if (std::find(ohne.begin(), ohne.end(), name) == ohne.end())
                aus += (aus.empty() ? "" : ", ") + name;
        return aus;
    };
    const std::string fehlend = liste(zeilen, namen);
    const std::string fremd = liste(namen, zeilen);
    if (!fehlend.empty())
        antwort = "rows not run: " + fehlend;
    if (!fremd.empty())
        antwort += (antwort.empty() ? "" : "; ") + std::string("not rows of the table: ") + fremd;
    if (antwort.empty())
        antwort = "the rows run twice or out of the table's order";
    return antwort.c_str();
}

/// The conformance table as JSON: one object per row with the fields of TBefehlsfall, its texts
/// UTF-8.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quorbel_test_tabelle()
{
    antwort = "[";
    for (const TBefehlsfall& fall : Befehlsfaelle()) {
        antwort += antwort.size() > 1 ? ",\n" : "\n";
        antwort += "{\"name\": " + JsonText(fall.name) +
                   ", \"art\": " + std::to_string(static_cast<int>(fall.art)) +
                   ", \"einfuegen\": " + (fall.einfuegen ? "true" : "false") + ", \"antworten\": [";
        for (std::size_t i = 0; i < fall.antworten.size(); ++i)
            antwort += (i > 0 ? ", " : "") + std::string("{\"wie\": ") +
                       JsonText(Wertname(fall.antworten[i].wie)) +
                       ", \"text\": " + JsonText(fall.antworten[i].text) +
                       ", \"taste\": " + JsonText(Wertname(fall.antworten[i].taste)) +
                       ", \"alt\": " + JsonText(fall.antworten[i].alt) + "}";
        antwort += "], \"dialoge\": [";
        for (std::size_t i = 0; i < fall.dialoge.size(); ++i)
            antwort += (i > 0 ? ", " : "") + std::string("{\"caption\": ") +
                       JsonText(fall.dialoge[i].caption) +
                       ", \"prompt\": " + JsonText(fall.dialoge[i].prompt) +
                       ", \"vorbelegt\": " + JsonText(fall.dialoge[i].vorbelegt) + "}";
        antwort += "], \"baum\": {\"text\": " + JsonText(fall.baum.text) +
                   ", \"muster\": " + (fall.baum.muster ? "true" : "false") +
                   "}, \"ergebnis\": {\"art\": " + JsonText(Wertname(fall.ergebnis.art)) +
                   ", \"meldung\": " + JsonText(fall.ergebnis.meldung) + "}}";
    }
    antwort += "\n]";
    return antwort.c_str();
}

/// The expected menu (support/menueerwartung.h) as JSON: one object per item in menu order,
/// its texts UTF-8. "wirkung" names the effect's kind as Wirkungsnamen does, and the fields its
/// kind needs stand beside it: "text" for a message; "dialog" with "caption" and "prompt" for
/// an input dialog; "baumart", a number as "art" is in the table of cases, for a new tree.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quorbel_test_menue()
{
    antwort = "[";
    for (const TMenuErwartung& zeile : Menueerwartung()) {
        antwort += antwort.size() > 1 ? ",\n" : "\n";
        antwort += "{\"name\": " + JsonText(zeile.name) + ", \"pfad\": [";
        for (std::size_t i = 0; i < zeile.pfad.size(); ++i)
            antwort += (i > 0 ? ", " : "") + JsonText(zeile.pfad[i]);
        antwort +=
            "], \"caption\": " + JsonText(zeile.caption) + ", \"taste\": " + JsonText(zeile.taste) +
            ", \"wirkung\": " + JsonText(Wertname(zeile.wirkung.art)) + Felder(zeile.wirkung) + "}";
    }
    antwort += "\n]";
    return antwort.c_str();
}
