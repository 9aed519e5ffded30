// Faults that tests/quelltext/koroutinen.py must find, each on the line marked with its rule,
// and their right forms beside them, which it must let pass. Never compiled.

#include <coroutine> // verstoss: header
#include <experimental/coroutine> // verstoss: header
#include "platform/koroutine.h"

struct TWarten {
    bool await_ready() const noexcept { return false; }
    using H = koro::coroutine_handle<>;
    H await_suspend(H h) { return h; } // verstoss: transfer
    auto await_suspend(int) { return 0; } // verstoss: transfer
    void await_suspend(long) {}
    bool await_suspend(char) { return true; }
    void await_resume() {}
};

TAufgabe<bool> Frage();

TAufgabe<> Bedingungen()
{
    if (co_await Frage()) // verstoss: bedingung
        co_return;
    while (!(co_await Frage())) { // verstoss: bedingung
    }
    for (int i = 0; co_await Frage(); ++i) { // verstoss: bedingung
    }
    const bool ok = co_await Frage();
    if (ok)
        co_return;
    // if (co_await Frage()) in a comment, and in a text:
    const char* t = "if (co_await Frage())";
}

TAufgabe<> Versuch()
{
    try { // verstoss: try
        const bool ok = co_await Frage();
    } catch (...) {
    }
}

void KeineKoroutine()
{
    try {
        Frage();
    } catch (...) {
    }
    auto innen = []() -> TAufgabe<> {
        try { // verstoss: try
            co_await Frage();
        } catch (...) {
        }
    };
}

void Aufruf(TWarten& w) { w.await_suspend(1); }
