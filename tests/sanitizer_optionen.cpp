// The sanitizers' settings, built into every program of a sanitizer or fuzzing build, so that
// ctest, the fuzz scripts and a program started by hand all run alike; ASAN_OPTIONS,
// UBSAN_OPTIONS and LSAN_OPTIONS still override them.
//
// Any report ends the program with an error, a leak included. AddressSanitizer keeps the stack
// of every allocation and release for good; the trees are built, walked and drawn by
// recursion that goes left or right at every level, so with full stacks nearly every fuzzing
// input adds stacks never seen before and memory grows without end over a long run. Eight
// frames still show where a block came from.

extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=1:strict_string_checks=1:malloc_context_size=8";
}

// Strict string checks stay on for the program's own code; two libraries of the system, each
// named by its file, are let off for what they do themselves, on every start of the window on
// X11 and at its end. Nothing of the program's is matched.
//
// AddressSanitizer: on X11, Qt's xcb plugin reads the keymap through libxkbcommon-x11, which
// interns the names of the keymap's atoms as the X server sends them: each name lies at the end
// of the server's reply, with its length and no NUL after it. libxkbcommon-x11 copies it with
// strndup and that length, which reads no further, but the strict checks want the string
// terminated and report a heap-buffer-overflow in strndup at the end of the reply's buffer,
// before the window opens. interceptor_via_lib leaves out only what an intercepted call
// reports while libxkbcommon-x11 is on its stack.
extern "C" const char* __asan_default_suppressions()
{
    return "interceptor_via_lib:libxkbcommon-x11.so\n";
}

// LeakSanitizer: Qt talks to D-Bus (accessibility, the desktop's settings) from a thread of its
// own; libdbus grows a connection's read buffer there (1032 bytes, from _dbus_read) and still
// holds it when the program ends. The program itself does not use D-Bus, so a block allocated
// inside libdbus is never the program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
