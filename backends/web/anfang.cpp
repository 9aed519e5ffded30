/*
 * Builds the HTML for the entries of the page's menu bar by walking the menu tree depth first.
 * MenueMarkup starts the walk, and Schreibe asks the window's rules what each item is and appends
 * its markup to one shared string, calling itself for a submenu. Texts from the entries go through
 * HtmlText on the way, since the code that assembles the tags escapes nothing itself.
 */
#include "backends/web/anfang.h"

#include "platform/win1252.h"

#include <cstddef>
#include <vector>

namespace {

/// The reference that stands for a character of the markup, or nothing for any other.
std::string_view Verweis(char c) noexcept
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    default:
        return {};
    }
}

// Writes `wert` as it stands, so a value holding text must already have been through HtmlText;
// constants and numbers need no escaping.
void Attribut(std::string& html, std::string_view name, std::string_view wert)
{
    html += ' ';
    html += name;
    html += "=\"";
    html += wert;
    html += '"';
}

// `leiste` is true for the outermost list alone; the recursive call passes false, so entries of
// submenus get tabindex -1.
void Schreibe(std::string& html, const TFensterregeln& regeln, const std::vector<TMenuItem*>& items,
              bool leiste)
{
    bool erstes = true;
    for (const TMenuItem* item : items) {
        const TMenueEintrag e = regeln.Eintrag(*item);
        const bool imTabulator = leiste && erstes;
        erstes = false;
        if (e.art == TMenueEintrag::Trenner) {
            html += "<li role=\"separator\"></li>";
            continue;
        }
        const std::string_view text = e.beschriftung.text;
        html += "<li role=\"none\"><button";
        Attribut(html, "type", "button");
        Attribut(html, "role", "menuitem");
        Attribut(html, "data-name", HtmlText(e.name));
        Attribut(html, "tabindex", imTabulator ? "0" : "-1");
        std::string beschriftung;
        if (e.beschriftung.unterstrichen != std::string::npos) {
            // `u` counts characters of the unescaped text, so the cut comes before HtmlText, which
            // lengthens it: "A&B" with u = 2 gives "A&amp;<u>B</u>".
            const std::size_t u = e.beschriftung.unterstrichen;
            Attribut(html, "data-akzent", HtmlText(std::string_view(&e.buchstabe, 1)));
            beschriftung = HtmlText(text.substr(0, u)) + "<u>" + HtmlText(text.substr(u, 1)) +
                           "</u>" + HtmlText(text.substr(u + 1));
        } else {
            beschriftung = HtmlText(text);
        }
        if (!e.tastenname.empty())
            Attribut(html, "aria-keyshortcuts", HtmlText(e.tastenname));
        if (e.art == TMenueEintrag::Befehl) {
            Attribut(html, "data-nummer", std::to_string(e.nummer));
        } else {
            Attribut(html, "aria-haspopup", "menu");
            Attribut(html, "aria-expanded", "false");
        }
        html += "><span class=\"beschriftung\">" + beschriftung + "</span>";
        // Shown for the eye; a screen reader has it from aria-keyshortcuts, not as part of the
        // name.
        if (!e.tastenname.empty())
            html +=
                "<span class=\"taste\" aria-hidden=\"true\">" + HtmlText(e.tastenname) + "</span>";
        html += "</button>";
        if (e.art == TMenueEintrag::Untermenue) {
            html += "<ul role=\"menu\" aria-label=\"" + HtmlText(text) + "\" hidden>";
            // Appended while the item's element is still open, which nests the submenu's list
            // inside it, after the button.
            Schreibe(html, regeln, item->Items, false);
            html += "</ul>";
        }
        html += "</li>";
    }
}

} // namespace

std::string HtmlText(std::string_view win1252)
{
    std::string html;
    // Escaping byte by byte after the conversion is sound because UTF-8 encodes other characters
    // in bytes from 0x80 up, which never equal the four ASCII characters replaced here.
    for (const char c : Win1252ZuUtf8(win1252)) {
        if (const std::string_view verweis = Verweis(c); !verweis.empty())
            html += verweis;
        else
            html += c;
    }
    return html;
}

std::string MenueMarkup(const TFensterregeln& regeln, const TMainMenu& menue)
{
    std::string html;
    Schreibe(html, regeln, menue.Items, true);
    return html;
}
