#include "gui/menue.h"

#include "platform/win1252.h"

#include <algorithm>

namespace {

/// The letters of Windows-1252 among the bytes 0x80 to 0xBF; from 0xC0 on, all but × and ÷ are
/// letters.
constexpr std::string_view Buchstaben80bisBF = "ƒŠŒŽšœžŸªµº"_w1252;
/// The small letters whose capitals stand among the bytes 0x80 to 0x9F, and those capitals.
constexpr std::string_view Klein80bisFF = "šœžÿ"_w1252;
constexpr std::string_view Gross80bisFF = "ŠŒŽŸ"_w1252;

bool IstBuchstabe(char zeichen) noexcept
{
    const auto b = static_cast<unsigned char>(zeichen);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'))
        return true;
    if (b >= 0xC0)
        return zeichen != "×"_w1252[0] && zeichen != "÷"_w1252[0];
    return b >= 0x80 && Buchstaben80bisBF.find(zeichen) != std::string_view::npos;
}

/// The capital of a Windows-1252 letter; any other byte stays, and so do the letters that have
/// no capital in Windows-1252 (ß, µ, ƒ, ª, º).
char Gross(char zeichen) noexcept
{
    const auto b = static_cast<unsigned char>(zeichen);
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && zeichen != "÷"_w1252[0]))
        return static_cast<char>(b - 0x20);
    if (const std::size_t i = Klein80bisFF.find(zeichen); i != std::string_view::npos)
        return Gross80bisFF[i];
    return zeichen;
}

/// Gives the items and, menu by menu, those below them their accelerators.
void VergibAccelerators(std::vector<TMenuItem*>& items)
{
    std::vector<std::string> captions;
    for (const TMenuItem* item : items)
        captions.push_back(item->Caption);
    std::vector<std::string> neu = MitAccelerators(captions);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->Caption = std::move(neu[i]);
        VergibAccelerators(items[i]->Items);
    }
}

} // namespace

std::string ShortCutToText(TShortCut taste)
{
    if (taste == TShortCut::Keiner)
        return {};
    return "F" + std::to_string(static_cast<int>(taste));
}

char Accelerator(std::string_view caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return Gross(caption[i + 1]);
        ++i; // "&&" is an ampersand
    }
    return 0;
}

TBeschriftung Beschriftung(std::string_view caption)
{
    TBeschriftung b;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != '&' && b.unterstrichen == std::string::npos)
                b.unterstrichen = b.text.size();
        }
        b.text += caption[i];
    }
    return b;
}

std::vector<std::string> MitAccelerators(const std::vector<std::string>& captions)
{
    std::vector<char> vergeben;
    for (const std::string& c : captions)
        if (const char a = Accelerator(c); a != 0)
            vergeben.push_back(a);

    std::vector<std::string> ergebnis = captions;
    for (std::string& c : ergebnis) {
        if (c == "-" || Accelerator(c) != 0)
            continue;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const char buchstabe = Gross(c[i]);
            if (IstBuchstabe(c[i]) &&
                std::find(vergeben.begin(), vergeben.end(), buchstabe) == vergeben.end()) {
                vergeben.push_back(buchstabe);
                c.insert(i, 1, '&');
                break;
            }
        }
    }
    return ergebnis;
}

void SetzeAccelerators(TMainMenu& menue) { VergibAccelerators(menue.Items); }
