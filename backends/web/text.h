#pragma once
/// The crossing between the program's Windows-1252 texts and the page's JavaScript strings,
/// which are UTF-16: through the one table of platform/win1252.h. A text goes to the page as its
/// UTF-16 units in the module's memory, a pointer and a length (TJsText; texte.js reads it
/// there); a text comes from the page as a block from malloc, its length in units as a 32-bit
/// number and then the units, which the program takes over and frees (TJsBlock). What the user
/// typed crosses further as an answer (gui/eingabe.h).

#include "platform/win1252.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

/// The units of a text for the page, kept alive for the call that hands them over.
class TJsText {
public:
    explicit TJsText(std::string_view win1252) : utf16(Win1252ZuUtf16(win1252)) {}
    const char16_t* Daten() const noexcept { return utf16.data(); }
    std::size_t Laenge() const noexcept { return utf16.size(); }

private:
    std::u16string utf16;
};

/// A block from the page, owned: its units, read where they are, until it is freed with it.
class TJsBlock {
public:
    explicit TJsBlock(void* block) noexcept : block(block) {}
    ~TJsBlock() { std::free(block); }
    TJsBlock(const TJsBlock&) = delete;
    TJsBlock& operator=(const TJsBlock&) = delete;

    std::u16string_view Ansicht() const noexcept
    {
        std::uint32_t laenge = 0;
        std::memcpy(&laenge, block, sizeof laenge);
        return {reinterpret_cast<const char16_t*>(static_cast<const char*>(block) + sizeof laenge),
                laenge};
    }

private:
    void* block;
};
