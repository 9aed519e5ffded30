// Windows-1252 to UTF-8 on the C library's iconv: the Linux side of Win1252ZuUtf8. On Windows
// the Unicode API converts instead (platform/win32/text.cpp).

#include "win1252.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <string>

namespace {

/// One conversion direction, opened once per thread: opening a descriptor costs far more
/// than converting a short key text.
class Umwandler {
public:
    Umwandler(const char* nach, const char* von) : cd(iconv_open(nach, von))
    {
        if (cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + von + " to " + nach);
    }
    ~Umwandler() { iconv_close(cd); }
    Umwandler(const Umwandler&) = delete;
    Umwandler& operator=(const Umwandler&) = delete;

    /// Converts `ein`; where iconv stops at an unconvertible or invalid sequence, one "?" is
    /// written and the sequence skipped (`sprungLaenge` tells how many input bytes it has).
    template <typename SprungLaenge>
    std::string Wandle(std::string_view ein, std::size_t faktor, SprungLaenge sprungLaenge)
    {
        std::string aus(ein.size() * faktor + 4, '\0');
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char* quelle = const_cast<char*>(ein.data());
        std::size_t quelleRest = ein.size();
        char* ziel = aus.data();
        std::size_t zielRest = aus.size();
        while (quelleRest > 0) {
            if (iconv(cd, &quelle, &quelleRest, &ziel, &zielRest) != static_cast<std::size_t>(-1))
                break;
            if (errno == E2BIG)
                throw std::logic_error("conversion buffer too small");
            // EILSEQ or EINVAL (a sequence cut off at the end): one "?" for it.
            const std::size_t n = std::min(quelleRest, sprungLaenge(quelle, quelleRest));
            quelle += n;
            quelleRest -= n;
            *ziel++ = '?';
            --zielRest;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
        aus.resize(aus.size() - zielRest);
        return aus;
    }

private:
    iconv_t cd;
};

} // namespace

std::string Win1252ZuUtf8(std::string_view win1252)
{
    thread_local Umwandler umwandler("UTF-8", "WINDOWS-1252");
    return umwandler.Wandle(win1252, 3, [](const char*, std::size_t) { return std::size_t{1}; });
}
