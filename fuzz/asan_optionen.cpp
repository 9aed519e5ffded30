// Defaults of AddressSanitizer for every harness; ASAN_OPTIONS still overrides them.
//
// AddressSanitizer keeps the stack of every allocation and release for good. The trees are
// built, walked, drawn and destroyed by recursion that goes left or right at every level, so
// with full stacks nearly every input adds stacks never seen before, and memory grows without
// end over a long run. Eight frames still show where a block came from.
extern "C" const char* __asan_default_options() { return "malloc_context_size=8"; }
