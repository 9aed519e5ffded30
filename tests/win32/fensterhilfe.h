#pragma once
/// Helpers for testing the Win32 backend in real windows, through the Win32 API alone: find a
/// window by its caption, type on the keyboard, paste, read what a window shows. A modal
/// dialog runs a message loop of its own on the test's thread, so whatever answers it runs on
/// a second thread (TDiener), as a user at the keyboard would.

#include "backends/win32/win32.h"

#include <atomic>
#include <cstdint>

#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

/// Handles the messages waiting for this thread's windows.
void Pumpe();

/// Prints the step the test takes now ("step: key F4"), at once: the last one printed is the
/// last step that cmake/unter-wine names when a test hangs past its deadline.
void Schritt(std::string_view was);

/// UTF-8 as the W functions take it.
std::wstring Breit(std::string_view utf8);
/// UTF-16 of the W functions as UTF-8.
std::string Schmal(std::wstring_view utf16);

/// The application's title, the caption of its plain message box and error box: here the
/// name of the test program.
std::wstring Titel();

/// The visible top-level windows of this process but `haupt`.
std::vector<HWND> Andere(HWND haupt);
/// No window opened after a key, and none is in menu mode: the key did nothing to be seen.
/// Looked at once the window's thread has handled every key sent before (WarteAufTasten).
bool NichtsGeschehen(HWND haupt);
/// Waits until the window's thread (the one that made the TDiener in progress) has handled
/// every key event sent to it and what those keys posted to it in turn (a character, a
/// paste): a hook on that thread counts the key events it takes from its queue; once all are
/// taken, a message sent to one of its windows is answered when the key's handling is over,
/// and a message posted to the thread after that is taken when the messages the keys posted
/// before it have been. Keys that no window of the thread is left to take (after the last
/// one closed) are not waited for. A thread that does not come so far within 20 s fails the
/// test, saying what it waited for.
void WarteAufTasten();
/// Waits until the window's thread has done what was asked of it before: a message sent to
/// it is handled when its message loop runs again, after the command in progress. A thread
/// that does not answer within 20 s fails the test.
void Warte(HWND haupt);
/// Waits until the window is active again and one of its windows has the keyboard, as after
/// a dialog it was given back to: keys typed before would find no window.
void WarteAufFokus(HWND haupt);

/// The visible top-level window of this process with exactly this caption, waiting for it up
/// to five seconds; null if none came.
HWND WarteAufFenster(std::wstring_view caption);
/// Waits up to five seconds until `fenster` is gone; false if it stayed.
bool WarteBisZu(HWND fenster);

std::wstring Text(HWND fenster);
/// The text of `fenster` once its thread has handled every key sent before (WarteAufTasten):
/// typed keys reach a window through its thread's queue, some time after they were sent.
std::wstring RuhigerText(HWND fenster);
/// The text of `fenster` once it is no longer `vorher` (after at most five seconds) and has
/// come to rest: what a key that changes it, sent before, has made of it.
std::wstring GeaenderterText(HWND fenster, std::wstring_view vorher);
std::wstring Klasse(HWND fenster);
/// The child windows of `fenster` of a window class, in the order of the dialog.
std::vector<HWND> Kinder(HWND fenster, std::wstring_view klasse);
/// Whether `modul` is the comctl32.dll of the common controls of version 6, the side-by-side
/// assembly the manifest asks for. (Wine's copy there calls itself 5.81 in DllGetVersion, so
/// the place it was loaded from is what tells.)
bool IstSteuerelemente6(HMODULE modul);
/// Whether `fenster` is a control of version 6: its window class's procedure lies in that
/// comctl32.dll, not in user32.dll's older controls of the same name.
bool VonSteuerelementen6(HWND fenster);

/// The icon a message box shows, or null.
HICON Symbol(HWND box);
/// The texts a message box shows, apart from its icon.
std::wstring Botschaft(HWND box);
/// The captions of the visible buttons of a dialog or box.
std::vector<std::wstring> Knoepfe(HWND box);

/// Types `text` as the keyboard does for characters it has no key for: one Unicode key event
/// per UTF-16 unit, as an IME also delivers them.
void Tippe(std::wstring_view text);
/// Presses and releases a key, with the modifier keys given held down.
void Taste(WORD taste, std::initializer_list<WORD> mit = {});
/// Presses (`runter`) or lets go a key alone.
void Druecke(WORD taste, bool runter);
/// Puts `text` on the clipboard as Unicode text.
void SetzeZwischenablage(std::wstring_view text);

/// What the screen shows of a window's client area, copied once.
class TFoto {
public:
    explicit TFoto(HWND fenster);
    int Breite() const { return breite; }
    int Hoehe() const { return hoehe; }
    COLORREF Punkt(int x, int y) const;

private:
    int breite = 0;
    int hoehe = 0;
    std::vector<std::uint32_t> punkte;
};

/// A top-level window of the given client size, shown and active.
class TLeeresFenster {
public:
    TLeeresFenster(std::wstring_view caption, int breite, int hoehe);
    ~TLeeresFenster();
    TLeeresFenster(const TLeeresFenster&) = delete;
    TLeeresFenster& operator=(const TLeeresFenster&) = delete;
    HWND Handle() const { return fenster; }
    /// Gives the window a new client size and handles the messages that follow.
    void Groesse(int breite, int hoehe);
    /// Called with the new client size whenever it changes.
    std::function<void(int, int)> beiGroesse;

private:
    static LRESULT CALLBACK Prozedur(HWND hwnd, UINT nachricht, WPARAM w, LPARAM l);
    HWND fenster = nullptr;
};

/// The hooks on the thread that made it, for as long as the object lives, that let
/// WarteAufTasten see that thread take the keys and messages meant for it.
class TTastenhaken {
public:
    TTastenhaken();
    ~TTastenhaken();
    TTastenhaken(const TTastenhaken&) = delete;
    TTastenhaken& operator=(const TTastenhaken&) = delete;

private:
    HHOOK tasten = nullptr;
    HHOOK nachrichten = nullptr;
};

/// Runs `schritte` on a thread of its own, for as long as the object lives, as the user of the
/// windows of the thread that made it: that thread's keys are counted (TTastenhaken), and
/// while it waits for the end of the steps, it goes on handling its messages, so that the
/// keys the steps sent last are taken even after the dialog or window they closed.
class TDiener {
public:
    explicit TDiener(std::function<void()> schritte)
        : faden([this, schritte = std::move(schritte)] {
              schritte();
              fertig = true;
          })
    {
    }
    ~TDiener() { Warte(); }
    void Warte();

private:
    TTastenhaken haken;
    std::atomic<bool> fertig = false;
    std::thread faden;
};
