#pragma once
/// The modal dialogs and message boxes, as the commands call them. The calls go to the one
/// implementation installed: the application installs the real dialogs, a test its own.
/// Every text is Windows-1252.

#include <functional>
#include <string>
#include <string_view>

/// What a message box shows, for every backend alike.
struct TMeldung {
    /// The kind of box, which gives its icon: none, information, stop.
    enum TArt { Nachricht, Information, Fehler };
    TArt art;
    std::string_view text;

    /// The box's caption: "Information" for the information box, else the application's
    /// title, `titel`.
    std::string_view Caption(std::string_view titel) const
    {
        return art == Information ? std::string_view("Information") : titel;
    }
};

/// The largest width of a line of a message box's text, on a screen whose free area is
/// `breite` by `hoehe` pixels: half the screen and at most 500 pixels, so that a box stays a
/// box; where the text, its lines so wide, is taller than the screen less 160 pixels, the
/// screen's width less 160 (room for the icon and the margins). `hoeheBei` gives the text's
/// height with its lines at most that wide. A line longer than the width wraps at a blank, and
/// a word longer than that (an answer of 255 digits) where it reaches the edge, so that the
/// whole text is always shown.
int Zeilenbreite(int breite, int hoehe, const std::function<int(int)>& hoeheBei);

class TDialoge {
public:
    virtual ~TDialoge() = default;

    /// Caption, prompt above one edit field (at most 255 characters) that starts with `text`
    /// wholly selected, "OK" (default) and "Abbrechen". True only for "OK", and only then is
    /// `text` replaced by what the field holds.
    virtual bool InputQuery(std::string_view caption, std::string_view prompt,
                            std::string& text) = 0;
    /// A message box: its caption (TMeldung::Caption), its icon, the text, "OK", the lines of
    /// the text no wider than Zeilenbreite allows.
    virtual void ShowBox(const TMeldung& meldung) = 0;

    /// Caption "Information", the information icon, the text, "OK".
    void InformationBox(std::string_view text) { ShowBox({TMeldung::Information, text}); }
    /// The application's title as caption, no icon, the text, "OK".
    void ShowMessage(std::string_view text) { ShowBox({TMeldung::Nachricht, text}); }
    /// The application's title as caption, the stop icon, the text as given, "OK".
    void ErrorBox(std::string_view text) { ShowBox({TMeldung::Fehler, text}); }
};

/// Installs the implementation that the calls below use and returns the one before.
TDialoge* SetzeDialoge(TDialoge* dialoge) noexcept;

/// Installs `dialoge` for as long as it lives, and then the implementation installed before.
class TDialogeEingesetzt {
public:
    explicit TDialogeEingesetzt(TDialoge& dialoge) noexcept : vorher(SetzeDialoge(&dialoge)) {}
    ~TDialogeEingesetzt() { SetzeDialoge(vorher); }
    TDialogeEingesetzt(const TDialogeEingesetzt&) = delete;
    TDialogeEingesetzt& operator=(const TDialogeEingesetzt&) = delete;

private:
    TDialoge* vorher;
};

bool InputQuery(std::string_view caption, std::string_view prompt, std::string& text);
void InformationBox(std::string_view text);
void ShowMessage(std::string_view text);
void ErrorBox(std::string_view text);

/// The message of an error as the error box shows it: a full stop is appended when the last
/// character has a greater code than ".".
std::string MitPunkt(std::string meldung);

/// Runs an event handler. An exception it raises goes no further: its message is shown in
/// the error box, and the event loop goes on.
template <typename Handler>
void FuehreAus(Handler&& handler) noexcept;

void ZeigeFehler(std::string_view meldung) noexcept;
void ZeigeAktuellenFehler() noexcept;

template <typename Handler>
void FuehreAus(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ZeigeAktuellenFehler();
    }
}
