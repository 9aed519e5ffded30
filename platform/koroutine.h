#pragma once
/// The one place that names the compiler's coroutine library, as `koro`: C++20's <coroutine>
/// where the library has it (g++ 12 for Qt and MinGW), and the same types from
/// <experimental/coroutine> where it has only those (libc++ 13 of Debian's emscripten, whose
/// clang 14 takes them under -std=c++20). Every other source includes this header, never one of
/// the two (tests/quelltext/koroutinen.py).

#if __has_include(<coroutine>)
#include <coroutine>
namespace koro = std;
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace koro = std::experimental;
#else
#error "no coroutine library"
#endif
