#pragma once
/// The message box's rule, for every backend alike: which caption and icon each box has, and
/// how wide the lines of its text may be. Every text is Windows-1252.

#include <functional>
#include <string_view>

/// What a message box shows, for every backend alike.
struct TMeldung {
    /// The kind of box, which gives its icon: none, information, stop.
    enum TArt { Nachricht, Information, Fehler };
    TArt art;
    std::string_view text;

    /// The box's caption: "Information" for the information box, else the application's
    /// title, `titel`.
    std::string_view Caption(std::string_view titel) const
    {
        return art == Information ? std::string_view("Information") : titel;
    }
};

/// The largest width of a line of a message box's text, on a screen whose free area is
/// `breite` by `hoehe` pixels: half the screen and at most 500 pixels, so that a box stays a
/// box; where the text, its lines so wide, is taller than the screen less 160 pixels, the
/// screen's width less 160 (room for the icon and the margins). `hoeheBei` gives the text's
/// height with its lines at most that wide. A line longer than the width wraps at a blank, and
/// a word longer than that (an answer of 255 digits) where it reaches the edge, so that the
/// whole text is always shown.
int Zeilenbreite(int breite, int hoehe, const std::function<int(int)>& hoeheBei);
