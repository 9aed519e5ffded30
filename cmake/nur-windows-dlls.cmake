# Fails when a Windows program needs a DLL that Windows itself does not bring, such as the C++
# run time of MinGW (libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll): the program
# must run when copied alone onto a school's PC. Reads the program's imports with objdump -p.
#
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DPROGRAMM=quorbel.exe -P nur-windows-dlls.cmake
cmake_minimum_required(VERSION 3.25)

set(windows_dlls advapi32 comctl32 comdlg32 gdi32 imm32 kernel32 msvcrt normaliz ole32 oleacc
                 oleaut32 shell32 user32 uxtheme version)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAMM} OUTPUT_VARIABLE aus RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "objdump cannot read ${PROGRAMM}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" eintraege "${aus}")
if(NOT eintraege)
    message(FATAL_ERROR "${PROGRAMM} imports no DLL at all: not a Windows program?")
endif()
set(fremd)
foreach(eintrag IN LISTS eintraege)
    string(REGEX REPLACE "DLL Name: +" "" dll "${eintrag}")
    string(TOLOWER "${dll}" klein)
    string(REGEX REPLACE "\\.dll$" "" name "${klein}")
    if(NOT name IN_LIST windows_dlls AND NOT name MATCHES "^api-ms-win-")
        list(APPEND fremd ${dll})
    endif()
endforeach()
if(fremd)
    message(FATAL_ERROR "${PROGRAMM} needs DLLs that Windows does not bring: ${fremd}")
endif()
message(STATUS "${PROGRAMM}: only DLLs of Windows")
