/*
 * Gives menu items their accelerator marks, working on single Windows-1252 bytes.
 * SetzeAccelerators hands the top level to Setze, which sends one level's captions through
 * MitAccelerators, writes the results back and descends into each item's own list, so a letter
 * taken in one menu is free again in the next. Accelerator tells which captions already carry a
 * mark, and letters are compared as capitals.
 */
#include "platform/menue.h"

#include <algorithm>

namespace {

/// Letters of Windows-1252: A-Z, a-z, and the letters among the bytes from 0x80 on.
bool IstBuchstabe(unsigned char b) noexcept
{
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'))
        return true;
    switch (b) {
    case 0x83:
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
    case 0xAA:
    case 0xB5:
    case 0xBA:
        return true;
    default:
        return b >= 0xC0 && b != 0xD7 && b != 0xF7;
    }
}

/// The capital of a Windows-1252 letter; any other byte stays. Letters without a capital of
/// their own in Windows-1252 (ß, µ, ƒ) stay as well.
char Gross(char zeichen) noexcept
{
    const auto b = static_cast<unsigned char>(zeichen);
    // The distance of 0x20 has two exceptions here: 0xF7 would become 0xD7, one sign turned into
    // another, and 0xFF would become 0xDF (ß), so its capital 0x9F comes from the switch.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
        return static_cast<char>(b - 0x20);
    switch (b) {
    case 0x9A:
        return '\x8A';
    case 0x9C:
        return '\x8C';
    case 0x9E:
        return '\x8E';
    case 0xFF:
        return '\x9F';
    default:
        return zeichen;
    }
}

void Setze(std::vector<TMenuItem*>& items)
{
    std::vector<std::string> captions;
    for (const TMenuItem* item : items)
        captions.push_back(item->Caption);
    std::vector<std::string> neu = MitAccelerators(captions);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->Caption = std::move(neu[i]);
        Setze(items[i]->Items);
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
    // Written as `i + 1 < size()`, the bound holds for an empty caption too, and a lone "&" at the
    // end marks nothing.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return Gross(caption[i + 1]);
        ++i; // "&&" is an ampersand
    }
    return 0;
}

std::vector<std::string> MitAccelerators(const std::vector<std::string>& captions)
{
    // Existing marks are collected before new ones are given, so an item further down keeps its
    // letter: "Drucken", "&Datei" becomes "D&rucken", "&Datei".
    std::vector<char> vergeben;
    for (const std::string& c : captions)
        if (const char a = Accelerator(c); a != 0)
            vergeben.push_back(a);

    std::vector<std::string> ergebnis = captions;
    for (std::string& c : ergebnis) {
        if (c == "-" || Accelerator(c) != 0)
            continue;
        // An item whose letters are all taken leaves this loop unmarked.
        for (std::size_t i = 0; i < c.size(); ++i) {
            const char buchstabe = Gross(c[i]);
            if (IstBuchstabe(static_cast<unsigned char>(c[i])) &&
                std::find(vergeben.begin(), vergeben.end(), buchstabe) == vergeben.end()) {
                vergeben.push_back(buchstabe);
                c.insert(i, 1, '&');
                break;
            }
        }
    }
    return ergebnis;
}

void SetzeAccelerators(TMainMenu& menue) { Setze(menue.Items); }
