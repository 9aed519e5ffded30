# Programs of the browser's build that run under Node instead of in a page: the tests and the
# core benchmark. CTest runs them with Node as the emulator, which emscripten's toolchain file
# finds (CMAKE_CROSSCOMPILING_EMULATOR).

# Links each of the given programs so that it runs under Node as a program on the command line
# does. Per program, not per folder: a page built beside them (tests/web) must not get these.
function(quorbel_unter_node)
    foreach(ziel IN LISTS ARGN)
        target_link_options(${ziel} PRIVATE
            # The WebAssembly as base64 inside the .js file. With a .wasm beside it, the loader
            # of emscripten 3.1.6 takes Node 18 and later, which have fetch, for a browser and
            # fetches the file's path as a URL, which fails.
            -sSINGLE_FILE
            # The end of main ends the run time, as exit does: output not yet ended by a line
            # break is written, the static destructors run, and main's result is the exit
            # status.
            -sEXIT_RUNTIME
            # The heap grows as a native one does; without this, a program that needs more
            # than the initial 16 MB stops with an abort instead of getting the memory.
            -sALLOW_MEMORY_GROWTH)
    endforeach()
endfunction()
