#pragma once
/// windows.h for the Win32 backend, without the macros that would rename the stand-ins'
/// members: windows.h turns TextOut into TextOutW, which TCanvas::TextOut is not. The backend
/// calls the W functions by their full names.

#include <windows.h>

#undef TextOut
