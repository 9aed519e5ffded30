#include "gui/backend.h"

#include "backends/win32/dialoge.h"
#include "backends/win32/fenster.h"
#include "backends/win32/text.h"
#include "backends/win32/win32.h"

namespace {

// Nothing is set up here ahead of need, to keep the start-up short: COM comes with the first
// client that asks for the diagram's accessible object (TNativPaintBox), the common controls
// with the first dialog or box (TNativDialoge).

class TWin32Plattform : public TApplication::TPlattformMit<TNativDialoge, TNativFensterbau> {
public:
    TWin32Plattform() : TPlattformMit(TApplication::Title()) {}

    int Run(TFenster& hauptfenster) override
    {
        auto& fenster = static_cast<TNativFenster&>(hauptfenster);
        fenster.Zeige();
        MSG nachricht{};
        while (GetMessageW(&nachricht, nullptr, 0, 0) > 0) {
            if (fenster.Kurzwahl(nachricht))
                continue;
            TranslateMessage(&nachricht);
            DispatchMessageW(&nachricht);
        }
        return static_cast<int>(nachricht.wParam);
    }
};

} // namespace

std::unique_ptr<TApplication::TPlattform> ErzeugePlattform(int&, char**)
{
    return std::make_unique<TWin32Plattform>();
}

/// The name of the program's module, the .exe.
std::string Programmdatei()
{
    std::wstring pfad(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, pfad.data(), static_cast<DWORD>(pfad.size()));
        if (n < pfad.size()) {
            pfad.resize(n);
            break;
        }
        pfad.resize(pfad.size() * 2);
    }
    return AusUtf16(pfad.substr(pfad.find_last_of(L"\\/") + 1));
}
