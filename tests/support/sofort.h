#pragma once
/// For dialogs that answer at once (TModaleDialoge): a command, or a single wait for a dialog,
/// run to its end within the call, with its result, or its error raised. A wait that is still
/// open afterwards is a failure of the dialogs under test, raised as std::logic_error.

#include "gui/dialoge.h"
#include "gui/warten.h"

#include <stdexcept>

template <typename T>
T Sofort(TAufgabe<T> aufgabe)
{
    if (aufgabe.Wartet())
        throw std::logic_error("the command still waits for a dialog");
    return aufgabe.await_resume();
}

namespace sofort_detail {

inline TAufgabe<bool> Frage(TEingabeWarten& warten)
{
    const bool ok = co_await warten;
    co_return ok;
}

inline TAufgabe<> Box(TBoxWarten& warten) { co_await warten; }

} // namespace sofort_detail

/// The input dialog, as its modal call gave it: true only for "OK", `text` replaced then.
inline bool Sofort(TEingabeWarten&& warten) { return Sofort(sofort_detail::Frage(warten)); }
/// A box, closed before this returns.
inline void Sofort(TBoxWarten&& warten) { Sofort(sofort_detail::Box(warten)); }
