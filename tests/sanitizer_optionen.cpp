// The sanitizers' settings, built into every program of a sanitizer or fuzzing build, so that
// ctest, the fuzz scripts and a program started by hand all run alike; ASAN_OPTIONS and
// UBSAN_OPTIONS still override them.
//
// Any report ends the program with an error, a leak included. AddressSanitizer keeps the stack
// of every allocation and release for good; the trees are built, walked, drawn and destroyed by
// recursion that goes left or right at every level, so with full stacks nearly every fuzzing
// input adds stacks never seen before and memory grows without end over a long run. Eight
// frames still show where a block came from.

extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=1:strict_string_checks=1:malloc_context_size=8";
}

extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
