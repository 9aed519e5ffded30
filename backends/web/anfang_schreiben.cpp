/// Writes what the page shows before its program has started (backends/web/anfang.h), for
/// fertigstellen.py, which puts it into the page: the main window built as the program builds
/// it, and of it the menu bar's markup and the diagram's name and description, HTML in UTF-8,
/// as one JSON object in the file it is given:
///
///     anfang_schreiben.js ANFANG.json
///     {"MENUE_EINTRAEGE": "<li ...", "BAUM_NAME": "Baumdiagramm",
///      "BAUM_TEXT": "Integer-Baum: leer"}
///
/// Its keys are the page's placeholders. Runs under Node at build time; shows no window.

#include "backends/web/anfang.h"
#include "backends/web/json.h"
#include "ui/baumformular.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace {

/// A paint box that draws nothing: the window is built, never shown.
class TLeerePaintBox : public TPaintBox, private TLinienCanvas {
public:
    void Refresh() override {}
    std::int32_t Width() const override { return 0; }
    std::int32_t Height() const override { return 0; }
    TCanvas& Canvas() override { return *this; }

private:
    void Linie(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void TextOut(std::int32_t, std::int32_t, std::string_view) override {}
    std::int32_t TextWidth(std::string_view) override { return 0; }
    std::int32_t TextHeight(std::string_view) override { return 0; }
};

class TAnfangsfenster : public TFenster {
public:
    explicit TAnfangsfenster(TForm& form) : regeln(form) {}
    TPaintBox& PaintBox() override { return pb; }
    void Close() override {}

    TFensterregeln regeln;
    TLeerePaintBox pb;
};

class TAnfangsbau : public TFensterbau {
public:
    std::unique_ptr<TFenster> BaueFenster(TForm& form) override
    {
        auto neu = std::make_unique<TAnfangsfenster>(form);
        fenster = neu.get();
        return neu;
    }
    TAnfangsfenster* fenster = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: anfang_schreiben ANFANG.json\n";
        return 2;
    }
    TAnfangsbau bau;
    const TF_Baum form(bau);
    const TAnfangsfenster& fenster = *bau.fenster;
    std::ofstream json(argv[1]);
    json << "{\"MENUE_EINTRAEGE\": " << JsonText(MenueMarkup(fenster.regeln, *form.Menu))
         << ", \"BAUM_NAME\": " << JsonText(HtmlText(fenster.pb.AccessibleName()))
         << ", \"BAUM_TEXT\": " << JsonText(HtmlText(fenster.pb.AccessibleDescription())) << "}\n";
    json.close();
    if (!json) {
        std::cerr << "anfang_schreiben: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
