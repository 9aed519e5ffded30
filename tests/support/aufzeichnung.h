#pragma once
/// A paint box that draws nothing and writes down every call instead, with fixed text
/// metrics: 7 pixels per character wide and 16 high. What a screen reader would be told of it
/// is what it keeps as every paint box does (AccessibleName, AccessibleDescription).

#include "gui/paintbox.h"

#include <string>
#include <vector>

class TAufzeichnung : public TPaintBox, private TCanvas {
public:
    TAufzeichnung(std::int32_t breite, std::int32_t hoehe) : breite(breite), hoehe(hoehe) {}

    /// "Refresh", "MoveTo(x,y)", "LineTo(x,y)", "TextOut(x,y,text)", in the order of the calls.
    std::vector<std::string> schritte;

    void Refresh() override { schritte.push_back("Refresh"); }
    std::int32_t Width() const override { return breite; }
    std::int32_t Height() const override { return hoehe; }
    TCanvas& Canvas() override { return *this; }

private:
    void MoveTo(std::int32_t x, std::int32_t y) override { Schritt("MoveTo", x, y); }
    void LineTo(std::int32_t x, std::int32_t y) override { Schritt("LineTo", x, y); }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override
    {
        Schritt("TextOut", x, y, std::string(text));
    }
    std::int32_t TextWidth(std::string_view text) override
    {
        return 7 * static_cast<std::int32_t>(text.size());
    }
    std::int32_t TextHeight(std::string_view) override { return 16; }

    void Schritt(const char* was, std::int32_t x, std::int32_t y, const std::string& text = {})
    {
        std::string s = std::string(was) + "(" + std::to_string(x) + "," + std::to_string(y);
        if (was[0] == 'T')
            s += "," + text;
        schritte.push_back(s + ")");
    }

    std::int32_t breite;
    std::int32_t hoehe;
};
