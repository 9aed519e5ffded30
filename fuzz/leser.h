#pragma once
/// Reads a fuzz input from front to back in a plain layout, so that seed inputs can be
/// written by hand. Past the end every read gives zeros.

#include <cstddef>
#include <cstdint>
#include <string>

class TLeser {
public:
    TLeser(const std::uint8_t* daten, std::size_t groesse) : daten(daten), rest(groesse) {}

    bool Leer() const { return rest == 0; }

    std::uint8_t Byte()
    {
        if (rest == 0)
            return 0;
        --rest;
        return *daten++;
    }

    /// Four bytes, least significant first.
    std::uint32_t Wort()
    {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i)
            w |= std::uint32_t{Byte()} << (8 * i);
        return w;
    }

    std::int32_t Int32() { return static_cast<std::int32_t>(Wort()); }

    /// A length byte (taken modulo `maxLaenge` + 1), then that many bytes.
    std::string Text(std::size_t maxLaenge)
    {
        const std::size_t laenge = Byte() % (maxLaenge + 1);
        std::string text;
        for (std::size_t i = 0; i < laenge && rest > 0; ++i)
            text += static_cast<char>(Byte());
        return text;
    }

private:
    const std::uint8_t* daten;
    std::size_t rest;
};
