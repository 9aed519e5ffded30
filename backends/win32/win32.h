#pragma once
/// windows.h for the Win32 backend, without the macros that would rename the stand-ins'
/// members: windows.h turns TextOut into TextOutW, which TCanvas::TextOut is not. The backend
/// calls the W functions by their full names.

#include <windows.h>

#undef TextOut

/// The header of a device-independent bitmap of 32 bits a pixel (blue, green, red, unused),
/// its top row first, as the paint box keeps its picture and the tests read the screen.
inline BITMAPINFO FarbbildKopf(int breite, int hoehe)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = breite;
    info.bmiHeader.biHeight = -hoehe;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}
