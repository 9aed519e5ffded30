#include "backends/win32/dialoge.h"

#include "backends/win32/bildschirm.h"
#include "backends/win32/systemfunktion.h"
#include "backends/win32/text.h"
#include "gui/eingabe.h"
#include "gui/fehler.h"
#include "platform/sysutils.h"
#include "platform/win1252.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

enum : WORD { IdPrompt = 100, IdFeld = 101 };

std::wstring Fenstertext(HWND fenster)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(fenster)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(fenster, text.data(), static_cast<int>(text.size()))));
    return text;
}

/// Shows `feld` in the edit control.
void Zeige(HWND steuerelement, const feld::TFeld& feld)
{
    SetWindowTextW(steuerelement, AlsWstring(feld.text).c_str());
    SendMessageW(steuerelement, EM_SETSEL, feld.schreibmarke, feld.schreibmarke);
}

/// The clipboard's text, or nothing.
std::wstring Zwischenablage(HWND fenster)
{
    std::wstring text;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(fenster))
        return text;
    if (const HANDLE daten = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* zeiger = static_cast<const wchar_t*>(GlobalLock(daten))) {
            text.assign(zeiger, wcsnlen(zeiger, GlobalSize(daten) / sizeof(wchar_t)));
            GlobalUnlock(daten);
        }
    }
    CloseClipboard();
    return text;
}

/// The selection of an edit control, in units.
std::pair<std::size_t, std::size_t> Auswahl(HWND steuerelement)
{
    DWORD anfang = 0;
    DWORD ende = 0;
    SendMessageW(steuerelement, EM_GETSEL, reinterpret_cast<WPARAM>(&anfang),
                 reinterpret_cast<LPARAM>(&ende));
    return {anfang, ende};
}

/// Puts `neu` in place of the field's selection, by the rule of gui/eingabe.h.
void SetzeInFeld(HWND feld, std::u16string_view neu)
{
    const auto [anfang, ende] = Auswahl(feld);
    Zeige(feld, feld::Setze(Utf16Ansicht(Fenstertext(feld)), anfang, ende, neu));
}

/// The edit field's own handling of pasting, before the control's: a single-line edit control
/// would keep only the first line of the clipboard's text. The rule of gui/eingabe.h puts the
/// whole text in. And of a character outside the first plane, which comes as two WM_CHAR, one
/// for each half of its pair: the control would show the first half alone, which the rule
/// shows as a "?" of its own; the first half waits in `daten` (a wchar_t) for the second, and
/// the pair goes in as one character.
LRESULT CALLBACK Feldprozedur(HWND feld, UINT nachricht, WPARAM w, LPARAM l, UINT_PTR,
                              DWORD_PTR daten)
{
    auto& hoheHaelfte = *reinterpret_cast<wchar_t*>(daten);
    if (nachricht == WM_PASTE) {
        hoheHaelfte = 0;
        FuehreAus([&] { SetzeInFeld(feld, Utf16Ansicht(Zwischenablage(feld))); });
        return 0;
    }
    if (nachricht == WM_CHAR && IstHoheHaelfte(static_cast<char16_t>(w))) {
        hoheHaelfte = static_cast<wchar_t>(w);
        return 0;
    }
    if (nachricht == WM_CHAR && hoheHaelfte != 0) {
        const char16_t paar[] = {static_cast<char16_t>(hoheHaelfte), static_cast<char16_t>(w)};
        hoheHaelfte = 0;
        if (IstTiefeHaelfte(paar[1])) {
            FuehreAus([&] { SetzeInFeld(feld, std::u16string_view(paar, 2)); });
            return 0;
        }
    }
    if (nachricht == WM_NCDESTROY)
        Systemfunktionen.removeWindowSubclass(feld, &Feldprozedur, 0);
    return Systemfunktionen.defSubclassProc(feld, nachricht, w, l);
}

/// What the input dialog shows and what it answers.
struct TEingabe {
    std::wstring caption;
    std::wstring prompt;
    /// What the field holds: at first the text it opens with, after each change what the rule
    /// of gui/eingabe.h made of it, at "OK" the answer.
    std::wstring text;
    /// The field is being set from its change, which changes it again.
    bool setzt = false;
    /// The first half of a pair typed, while the field waits for the second (Feldprozedur).
    wchar_t hoheHaelfte = 0;
};

INT_PTR CALLBACK Dialogprozedur(HWND dialog, UINT nachricht, WPARAM w, LPARAM l)
{
    INT_PTR ergebnis = FALSE;
    FuehreAus([&] {
        auto* eingabe = reinterpret_cast<TEingabe*>(GetWindowLongPtrW(dialog, DWLP_USER));
        switch (nachricht) {
        case WM_INITDIALOG: {
            eingabe = reinterpret_cast<TEingabe*>(l);
            SetWindowLongPtrW(dialog, DWLP_USER, l);
            SetWindowTextW(dialog, eingabe->caption.c_str());
            SetDlgItemTextW(dialog, IdPrompt, eingabe->prompt.c_str());
            const HWND feld = GetDlgItem(dialog, IdFeld);
            // Room for feld::MaxLaenge characters of two units each; the rule counts the
            // characters.
            SendMessageW(feld, EM_LIMITTEXT, 2 * feld::MaxLaenge, 0);
            Systemfunktionen.setWindowSubclass(feld, &Feldprozedur, 0,
                                               reinterpret_cast<DWORD_PTR>(&eingabe->hoheHaelfte));
            SetWindowTextW(feld, eingabe->text.c_str());
            SendMessageW(feld, EM_SETSEL, 0, -1);
            ZentriereAufBildschirm(dialog);
            SetFocus(feld);
            ergebnis = FALSE; // the focus is set
            break;
        }
        case WM_COMMAND:
            if (LOWORD(w) == IdFeld && HIWORD(w) == EN_CHANGE && eingabe != nullptr &&
                !eingabe->setzt) {
                // Typed, or changed otherwise: the rule of gui/eingabe.h gets the change.
                const HWND feld = reinterpret_cast<HWND>(l);
                const std::wstring nachher = Fenstertext(feld);
                const feld::TFeld neu = feld::Aenderung(
                    Utf16Ansicht(eingabe->text), Utf16Ansicht(nachher), Auswahl(feld).second);
                if (neu.text != Utf16Ansicht(nachher)) {
                    eingabe->setzt = true;
                    Zeige(feld, neu);
                    eingabe->setzt = false;
                }
                eingabe->text = AlsWstring(neu.text);
                ergebnis = TRUE;
            } else if (LOWORD(w) == IDOK) {
                eingabe->text = Fenstertext(GetDlgItem(dialog, IdFeld));
                EndDialog(dialog, IDOK);
                ergebnis = TRUE;
            } else if (LOWORD(w) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                ergebnis = TRUE;
            }
            break;
        default:
            break;
        }
    });
    return ergebnis;
}

/// A dialog template in memory: the header, then the items, each on a DWORD boundary.
class TVorlage {
public:
    TVorlage(DWORD stil, short breite, short hoehe, WORD punkte, std::wstring_view schrift)
    {
        Doppelwort(stil);
        Doppelwort(0); // extended style
        anzahl = worte.size();
        Wort(0);
        Wort(0), Wort(0), Wort(static_cast<WORD>(breite)), Wort(static_cast<WORD>(hoehe));
        Wort(0); // no menu
        Wort(0); // the standard dialog class
        Wort(0); // caption: set when the dialog opens
        Wort(punkte);
        Text(schrift);
    }

    /// An item of one of the predefined classes (0x0080 button, 0x0081 edit, 0x0082 static).
    void Element(WORD klasse, WORD id, DWORD stil, short x, short y, short breite, short hoehe,
                 std::wstring_view text = {})
    {
        while (worte.size() % 2 != 0)
            Wort(0);
        Doppelwort(stil | WS_CHILD | WS_VISIBLE);
        Doppelwort(0);
        Wort(static_cast<WORD>(x)), Wort(static_cast<WORD>(y));
        Wort(static_cast<WORD>(breite)), Wort(static_cast<WORD>(hoehe));
        Wort(id);
        Wort(0xFFFF), Wort(klasse);
        Text(text);
        Wort(0); // no creation data
        ++worte[anzahl];
    }

    const DLGTEMPLATE* Daten() const { return reinterpret_cast<const DLGTEMPLATE*>(worte.data()); }

private:
    void Wort(WORD w) { worte.push_back(w); }
    void Doppelwort(DWORD d)
    {
        Wort(LOWORD(d));
        Wort(HIWORD(d));
    }
    void Text(std::wstring_view text)
    {
        for (const wchar_t z : text)
            Wort(static_cast<WORD>(z));
        Wort(0);
    }

    /// Starts on a DWORD boundary, as the template must.
    std::vector<WORD> worte;
    std::size_t anzahl = 0;
};

TVorlage Eingabevorlage()
{
    // The font of the system's message boxes, so that the dialog looks like them.
    NONCLIENTMETRICSW metrik{};
    metrik.cbSize = sizeof metrik;
    std::wstring schrift = L"MS Shell Dlg";
    WORD punkte = 8;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrik, &metrik, 0) &&
        metrik.lfMessageFont.lfFaceName[0] != L'\0') {
        schrift = metrik.lfMessageFont.lfFaceName;
        const int hoehe = std::abs(metrik.lfMessageFont.lfHeight);
        if (hoehe > 0)
            punkte = static_cast<WORD>(std::max(8, MulDiv(hoehe, 72, static_cast<int>(Dpi()))));
    }
    // Dialog units; the system scales them with the dialog font and the screen's resolution.
    TVorlage vorlage(DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 220, 61,
                     punkte, schrift);
    vorlage.Element(0x0082, IdPrompt, SS_LEFT | SS_NOPREFIX, 7, 7, 206, 9);
    vorlage.Element(0x0081, IdFeld, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 19, 206,
                    13);
    vorlage.Element(0x0080, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 109, 40, 50, 14, L"OK");
    vorlage.Element(0x0080, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 163, 40, 50, 14, L"Abbrechen");
    return vorlage;
}

} // namespace

bool TNativDialoge::InputQuery(std::string_view caption, std::string_view prompt, std::string& text)
{
    static const TVorlage vorlage = Eingabevorlage();
    TEingabe eingabe{ZuUtf16(caption), ZuUtf16(prompt), ZuUtf16(text)};
    // -1: the dialog could not be made, or the field not subclassed. A dialog that went with
    // its window (the window was closed while it was open) answers 0, as a cancel.
    const INT_PTR ergebnis =
        Steuerelemente()
            ? DialogBoxIndirectParamW(GetModuleHandleW(nullptr), vorlage.Daten(), Besitzer(),
                                      &Dialogprozedur, reinterpret_cast<LPARAM>(&eingabe))
            : -1;
    if (ergebnis == -1)
        throw Exception("Der Eingabedialog kann nicht geöffnet werden"_w1252);
    if (ergebnis != IDOK)
        return false;
    text = feld::Antwort(Utf16Ansicht(eingabe.text));
    return true;
}
