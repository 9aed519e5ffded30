#pragma once
/// How a command waits for the user: as a coroutine, free of any toolkit. A command is a
/// function returning TAufgabe; where it waits for a dialog's answer it says `co_await`, and
/// the code reads as the steps one after the other. A dialog answers at once or later
/// (TDialogAntwort): a modal dialog of Qt or Win32 has its answer before the call returns, and the
/// command goes on without having waited; the page's dialog only opens, the command waits, and
/// the page's answer resumes it (backends/web/dialoge.h).
///
/// A TAufgabe starts at once, when called, and runs up to its first wait. An error it raises,
/// before or after a wait, ends it and is kept: `co_await` on it raises the error in the
/// command that waits for it, and Fehler() gives it to the one that started it.
///
/// Rules the compilers set, which tests/quelltext/koroutinen.py checks in the program's
/// sources:
///  - await_suspend returns void or bool, never the next coroutine's handle: that symmetric
///    transfer needs WebAssembly's tail calls, which Safari has only from 18.2. Resuming the
///    waiting command is a plain call instead; a command waits in few levels.
///  - No `co_await` in the condition of an if, while, for or switch: g++ 12.2 skips the whole
///    coroutine's body for `if (co_await f())`. The answer goes to a variable first.
///  - No try block in a coroutine: clang 14 with WebAssembly's exceptions at -O1 to -O3
///    silently skips a catch around a `co_await` inside a loop. An error goes to the task
///    instead, and from there to whoever waits for it.

#include "platform/koroutine.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

template <typename T = void>
class [[nodiscard]] TAufgabe;

namespace warten_detail {

/// What every task's promise has: the error that ended it, and who waits for its end.
struct TVersprechenBasis {
    std::exception_ptr fehler;
    koro::coroutine_handle<> fortsetzung;

    koro::suspend_never initial_suspend() noexcept { return {}; }
    /// At its end the task stays, done, until its TAufgabe goes; whoever waits for it goes on
    /// now, by a plain call.
    struct TEnde {
        bool await_ready() const noexcept { return false; }
        template <typename Versprechen>
        void await_suspend(koro::coroutine_handle<Versprechen> fertig) noexcept
        {
            // Taken first: the one that goes on may release this task, and with it the promise
            // that holds the handle.
            koro::coroutine_handle<> weiter =
                std::exchange(fertig.promise().fortsetzung, nullptr);
            if (weiter)
                weiter.resume();
        }
        void await_resume() const noexcept {}
    };
    TEnde final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { fehler = std::current_exception(); }
};

template <typename T>
struct TVersprechen : TVersprechenBasis {
    std::optional<T> wert;
    TAufgabe<T> get_return_object() noexcept;
    template <typename U>
    void return_value(U&& u)
    {
        wert.emplace(std::forward<U>(u));
    }
};

template <>
struct TVersprechen<void> : TVersprechenBasis {
    TAufgabe<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

} // namespace warten_detail

/// A command, or a step of one, that may wait (see above). Owns its coroutine: a task released
/// while it waits is ended there, its locals released, its wait withdrawn.
template <typename T>
class [[nodiscard]] TAufgabe {
public:
    using promise_type = warten_detail::TVersprechen<T>;

    TAufgabe() noexcept = default;
    TAufgabe(TAufgabe&& andere) noexcept : h(std::exchange(andere.h, nullptr)) {}
    TAufgabe& operator=(TAufgabe&& andere) noexcept
    {
        if (this != &andere) {
            Loese();
            h = std::exchange(andere.h, nullptr);
        }
        return *this;
    }
    ~TAufgabe() { Loese(); }

    /// True while it waits: started and not yet ended.
    bool Wartet() const noexcept { return h && !h.done(); }
    /// The error that ended it; null while it waits or when it ended without one.
    std::exception_ptr Fehler() const noexcept
    {
        return h && h.done() ? h.promise().fehler : nullptr;
    }

    // Waiting for it in another coroutine: done at once if it has ended; its result, or its
    // error raised.
    bool await_ready() const noexcept { return !h || h.done(); }
    void await_suspend(koro::coroutine_handle<> wartend) noexcept
    {
        h.promise().fortsetzung = wartend;
    }
    T await_resume()
    {
        if (!h)
            throw std::logic_error("no task to wait for");
        if (h.promise().fehler)
            std::rethrow_exception(h.promise().fehler);
        if constexpr (!std::is_void_v<T>)
            return std::move(*h.promise().wert);
    }

    /// Waiting for its end alone: `co_await aufgabe.Ende()` raises no error; Fehler() tells it.
    auto Ende() noexcept
    {
        struct TEnde {
            TAufgabe& aufgabe;
            bool await_ready() const noexcept { return aufgabe.await_ready(); }
            void await_suspend(koro::coroutine_handle<> wartend) noexcept
            {
                aufgabe.await_suspend(wartend);
            }
            void await_resume() const noexcept {}
        };
        return TEnde{*this};
    }

private:
    friend promise_type;
    explicit TAufgabe(koro::coroutine_handle<promise_type> h) noexcept : h(h) {}
    void Loese() noexcept
    {
        if (h)
            std::exchange(h, nullptr).destroy();
    }

    koro::coroutine_handle<promise_type> h;
};

namespace warten_detail {

template <typename T>
TAufgabe<T> TVersprechen<T>::get_return_object() noexcept
{
    return TAufgabe<T>(koro::coroutine_handle<TVersprechen<T>>::from_promise(*this));
}

inline TAufgabe<void> TVersprechen<void>::get_return_object() noexcept
{
    return TAufgabe<void>(koro::coroutine_handle<TVersprechen<void>>::from_promise(*this));
}

} // namespace warten_detail

/// The answer that a command waits for, given by a dialog now or later. The dialog calls
/// Gib once, with the answer: before its own call returns (a modal dialog), and the command
/// goes on without having waited; or later, and the command waiting for it goes on within that
/// call, up to its next wait or its end.
template <typename T>
class TDialogAntwort {
public:
    TDialogAntwort(const TDialogAntwort&) = delete;
    TDialogAntwort& operator=(const TDialogAntwort&) = delete;

    void Gib(T antwort)
    {
        wert.emplace(std::move(antwort));
        if (koro::coroutine_handle<> weiter = std::exchange(wartend, nullptr))
            weiter.resume();
    }
    bool Gegeben() const noexcept { return wert.has_value(); }

protected:
    TDialogAntwort() = default;
    ~TDialogAntwort() = default;

    /// For the awaiter: the command waits for the answer unless it has come already.
    bool Warte(koro::coroutine_handle<> h) noexcept
    {
        if (wert)
            return false;
        wartend = h;
        return true;
    }
    bool WartetNoch() const noexcept { return static_cast<bool>(wartend); }
    T Nimm() { return std::move(*wert); }

private:
    std::optional<T> wert;
    koro::coroutine_handle<> wartend;
};

/// The handler of a command, as a menu item holds it: a function that returns a TAufgabe<>,
/// the command that may wait, or one that returns nothing and waits for no one.
class TBefehlshandler {
public:
    TBefehlshandler() noexcept = default;
    TBefehlshandler(std::nullptr_t) noexcept {}
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TBefehlshandler> && std::is_invocable_v<F&>)
        TBefehlshandler(F f)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>)
            handler = [f = std::move(f)]() mutable { return Sofort(f); };
        else
            handler = std::move(f);
    }

    explicit operator bool() const noexcept { return static_cast<bool>(handler); }
    /// Starts the command: it runs up to its first wait, or to its end.
    TAufgabe<> operator()() const { return handler(); }

private:
    template <typename F>
    static TAufgabe<> Sofort(F& f)
    {
        f();
        co_return;
    }

    std::function<TAufgabe<>()> handler;
};
