#pragma once
/// What screen readers get of the diagram on Windows: an accessible object of the program's own
/// (MSAA IAccessible) for the paint box's client area. It answers with the texts the paint box
/// keeps (gui/paintbox.h): the name ("Baumdiagramm"), and the tree as text as its description
/// and as its value; its role is a chart, read-only, focusable and focused while the paint box
/// has the keyboard, as the diagram is on Linux. Where, how large and whose child it is, the
/// system's standard object for the window tells, to which it hands those questions.
///
/// The object is made when a client first asks for it (WM_GETOBJECT): oleacc.dll and COM on the
/// window's thread come with that first request, so the start-up pays for neither. A change of
/// the texts is announced by the paint box itself (NotifyWinEvent), whether or not a client has
/// asked yet.

#include "backends/win32/win32.h"

class TPaintBox;
class TDiagrammObjekt;

class TZugang {
public:
    /// For the paint box `box`.
    explicit TZugang(const TPaintBox& box) noexcept : box(box) {}
    /// Cuts the object off from the paint box: a client that still holds it is told that its
    /// object has gone.
    ~TZugang();
    TZugang(const TZugang&) = delete;
    TZugang& operator=(const TZugang&) = delete;

    /// The answer to WM_GETOBJECT for the paint box's window `fenster`: for the client area
    /// (OBJID_CLIENT) the object, through LresultFromObject; for anything else, and where the
    /// system has no oleacc.dll, 0, so that the window's default procedure answers.
    LRESULT Antworte(HWND fenster, WPARAM w, LPARAM l);

private:
    const TPaintBox& box;
    TDiagrammObjekt* objekt = nullptr;
    /// COM was initialized on this thread for the object, and is uninitialized with it.
    bool com = false;
};
