/*
 * Answers the accessibility questions that reach the paint box as WM_GETOBJECT. TZugang::Antworte
 * makes one TDiagrammObjekt at the first question for the client area, keeps a reference to it and
 * hands it out again for later ones. The object takes name, description and value from the paint
 * box at the time of asking, and leaves place, surroundings and help to the system's standard
 * object. When the TZugang goes, Trenne cuts both links, while the object itself lives until the
 * last client releases it.
 */
#include "backends/win32/zugang.h"

#include "backends/win32/systemfunktion.h"
#include "backends/win32/text.h"
#include "gui/paintbox.h"

#include <oleacc.h>

#include <atomic>
#include <string>

namespace {

// Clients pass CHILDID_SELF for the object itself or the number of a simple element inside it. The
// diagram has no elements, so other numbers are refused.
bool Selbst(const VARIANT& kind) noexcept { return kind.vt == VT_I4 && kind.lVal == CHILDID_SELF; }

} // namespace

/// The accessible object of the diagram. Its reference count is the clients' and the
/// TZugang's; the paint box may go while a client still holds it, and then it answers
/// CO_E_OBJNOTCONNECTED.
class TDiagrammObjekt final : public IAccessible {
public:
    // Takes over the caller's reference to `standard` without AddRef; Trenne releases it. The box
    // is only borrowed, so Trenne must run before it is gone.
    TDiagrammObjekt(HWND fenster, const TPaintBox& box, IAccessible* standard) noexcept
        : fenster(fenster), box(&box), standard(standard)
    {
    }

    // Box and standard object are dropped together, so a box that is not null means a standard
    // object that is not null; get_accState relies on this. A second call does nothing.
    void Trenne() noexcept
    {
        box = nullptr;
        if (standard != nullptr) {
            standard->Release();
            standard = nullptr;
        }
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objekt) override
    {
        // The three interfaces form one line of inheritance, so one pointer serves for them all.
        if (objekt == nullptr)
            return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) ||
            iid == __uuidof(IAccessible)) {
            *objekt = static_cast<IAccessible*>(this);
            // The pointer handed out carries a reference of its own, which the client must
            // release.
            AddRef();
            return S_OK;
        }
        *objekt = nullptr;
        return E_NOINTERFACE;
    }
    // The count is atomic, so calls from several threads do not lose a step.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++zaehler; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The result is kept in a local, since after `delete this` the member may no longer be
        // read, and another thread may have changed it meanwhile.
        const ULONG rest = --zaehler;
        if (rest == 0)
            delete this;
        return rest;
    }

    // IDispatch: screen readers call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* anzahl) override
    {
        // A count of 0 says that there is no type information, in keeping with the E_NOTIMPL of
        // the three methods that follow.
        if (anzahl == nullptr)
            return E_POINTER;
        *anzahl = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override
    {
        return E_NOTIMPL;
    }

    // What the diagram says of itself.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT kind, BSTR* name) override
    {
        return Text(kind, name,
                    [](const TPaintBox& b) -> const std::string& { return b.AccessibleName(); });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT kind, BSTR* beschreibung) override
    {
        return Text(kind, beschreibung, [](const TPaintBox& b) -> const std::string& {
            return b.AccessibleDescription();
        });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT kind, BSTR* wert) override
    {
        // The same text as the description, so clients that read only the value get it as well.
        return Text(kind, wert, [](const TPaintBox& b) -> const std::string& {
            return b.AccessibleDescription();
        });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT kind, VARIANT* rolle) override
    {
        if (rolle == nullptr)
            return E_POINTER;
        // Set before the question is checked, so that the client gets a valid, empty VARIANT on an
        // error too.
        rolle->vt = VT_EMPTY;
        if (const HRESULT hr = UeberSichSelbst(kind); hr != S_OK)
            return hr;
        rolle->vt = VT_I4;
        rolle->lVal = ROLE_SYSTEM_CHART;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT kind, VARIANT* zustand) override
    {
        if (zustand == nullptr)
            return E_POINTER;
        zustand->vt = VT_EMPTY;
        // S_OK here also means that `standard` is not null, so it can be called below without a
        // test of its own.
        if (const HRESULT hr = UeberSichSelbst(kind); hr != S_OK)
            return hr;
        // What the window is (visible, off the screen), from the standard object; what the
        // diagram is, from here.
        VARIANT fensterzustand{};
        fensterzustand.vt = VT_EMPTY;
        LONG bits = 0;
        // Only three bits are taken over; if the standard object fails, none are. For example
        // 0x108000 (focusable, invisible) leaves 0x8000, and the diagram's own bits make it
        // 0x108040 (focusable, invisible, read-only).
        if (SUCCEEDED(standard->get_accState(kind, &fensterzustand)) && fensterzustand.vt == VT_I4)
            bits = fensterzustand.lVal &
                   (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN | STATE_SYSTEM_UNAVAILABLE);
        bits |= STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_READONLY;
        GUITHREADINFO faden{};
        faden.cbSize = sizeof faden;
        // Asks for the focus of the thread that owns the window; GetFocus would know only that of
        // the calling thread.
        if (GetGUIThreadInfo(GetWindowThreadProcessId(fenster, nullptr), &faden) &&
            faden.hwndFocus == fenster)
            bits |= STATE_SYSTEM_FOCUSED;
        zustand->vt = VT_I4;
        zustand->lVal = bits;
        return S_OK;
    }

    // Where it is and what is around it: the system's standard object of the window.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** eltern) override
    {
        // Like the other forwarding methods, this tests `standard` itself, as a client may still
        // call after Trenne.
        return standard != nullptr ? standard->get_accParent(eltern) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* anzahl) override
    {
        if (anzahl == nullptr)
            return E_POINTER;
        *anzahl = 0;
        return box != nullptr ? S_OK : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** kind) override
    {
        if (kind == nullptr)
            return E_POINTER;
        *kind = nullptr;
        // With a child count of 0, no number can name a child, so each request is an invalid
        // argument while the box is there.
        return box != nullptr ? E_INVALIDARG : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT kind, BSTR* hilfe) override
    {
        return standard != nullptr ? standard->get_accHelp(kind, hilfe) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* datei, VARIANT kind, long* thema) override
    {
        return standard != nullptr ? standard->get_accHelpTopic(datei, kind, thema)
                                   : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT kind, BSTR* taste) override
    {
        return standard != nullptr ? standard->get_accKeyboardShortcut(kind, taste)
                                   : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* fokus) override
    {
        return standard != nullptr ? standard->get_accFocus(fokus) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* auswahl) override
    {
        return standard != nullptr ? standard->get_accSelection(auswahl) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* aktion) override
    {
        if (aktion == nullptr)
            return E_POINTER;
        *aktion = nullptr;
        // S_FALSE with a null string says that there is no default action; accDoDefaultAction
        // refuses to run one accordingly.
        return box != nullptr ? S_FALSE : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long art, VARIANT kind) override
    {
        return standard != nullptr ? standard->accSelect(art, kind) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* breite, long* hoehe,
                                          VARIANT kind) override
    {
        return standard != nullptr ? standard->accLocation(x, y, breite, hoehe, kind)
                                   : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long richtung, VARIANT von, VARIANT* nach) override
    {
        return standard != nullptr ? standard->accNavigate(richtung, von, nach)
                                   : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* kind) override
    {
        return standard != nullptr ? standard->accHitTest(x, y, kind) : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override
    {
        return box != nullptr ? DISP_E_MEMBERNOTFOUND : CO_E_OBJNOTCONNECTED;
    }
    // Nothing of the diagram can be changed from outside.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // Private, so that the object can only end through Release, never by a delete from outside or
    // on the stack.
    ~TDiagrammObjekt() { Trenne(); }

    /// S_OK for a question about the diagram itself while it is there.
    HRESULT UeberSichSelbst(const VARIANT& kind) const noexcept
    {
        // Tested before the child number, so that a client left with a dead diagram learns this
        // whatever it asks about.
        if (box == nullptr)
            return CO_E_OBJNOTCONNECTED;
        return Selbst(kind) ? S_OK : E_INVALIDARG;
    }

    // Shared by name, description and value; `welcher` picks the text and is called only after the
    // box has been found present, as it gets a reference to it.
    template <typename Welcher>
    HRESULT Text(const VARIANT& kind, BSTR* text, Welcher welcher)
    {
        if (text == nullptr)
            return E_POINTER;
        *text = nullptr;
        if (const HRESULT hr = UeberSichSelbst(kind); hr != S_OK)
            return hr;
        // The text is copied into a new BSTR, which the client has to free. An empty text gives an
        // empty BSTR, not null, and so still S_OK.
        const std::wstring breit = ZuUtf16(welcher(*box));
        *text = Systemfunktionen.sysAllocStringLen(breit.data(), static_cast<UINT>(breit.size()));
        return *text != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    // Starts at 1 for the reference that the TZugang holds from the `new` on.
    std::atomic<ULONG> zaehler{1};
    HWND fenster;
    const TPaintBox* box;
    // Owned: one reference, null after Trenne.
    IAccessible* standard;
};

TZugang::~TZugang()
{
    if (objekt != nullptr) {
        // Cut first, as Release may leave the object alive with a client, and it must no longer
        // reach the box then.
        objekt->Trenne();
        objekt->Release();
    }
    // Comes last, after the COM objects have been let go. S_FALSE, for a thread already
    // initialized, counts as success too and needs its counterpart.
    if (com)
        Systemfunktionen.coUninitialize();
}

LRESULT TZugang::Antworte(HWND fenster, WPARAM w, LPARAM l)
{
    // Only the low 32 bits count: OBJID_CLIENT is negative (0xFFFFFFFC) and may arrive in a 64-bit
    // LPARAM without its sign extended. The 0 sends the question to the default procedure.
    if (static_cast<LONG>(l) != OBJID_CLIENT)
        return 0;
    // Looked up before anything is made, since calling an absent function would go through a null
    // pointer. The object's texts need SysAllocStringLen later.
    if (!Systemfunktionen.lresultFromObject || !Systemfunktionen.createStdAccessibleObject ||
        !Systemfunktionen.sysAllocStringLen)
        return 0;
    if (objekt == nullptr) {
        // LresultFromObject hands the object over through COM: this thread must be in an
        // apartment. One already in the multithreaded apartment (RPC_E_CHANGED_MODE) serves as
        // well; only a successful call is undone.
        if (Systemfunktionen.coInitializeEx)
            com = SUCCEEDED(Systemfunktionen.coInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        IAccessible* standard = nullptr;
        if (FAILED(Systemfunktionen.createStdAccessibleObject(
                fenster, OBJID_CLIENT, __uuidof(IAccessible),
                reinterpret_cast<void**>(&standard))) ||
            standard == nullptr)
            return 0;
        objekt = new TDiagrammObjekt(fenster, box, standard);
    }
    // The object is reused, but the result is made anew for each question, as it encodes the
    // object for this one request with its `w`. A failure is a nonzero error code and goes to the
    // client as the answer.
    return Systemfunktionen.lresultFromObject(__uuidof(IAccessible), w,
                                              static_cast<IAccessible*>(objekt));
}
