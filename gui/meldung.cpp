/*
 * Measures the text at the narrow width first, widening only if too tall.
 */
#include "gui/meldung.h"

#include <algorithm>

int Zeilenbreite(int breite, int hoehe, const std::function<int(int)>& hoeheBei)
{
    const int schmal = std::min(breite / 2, 500);
    if (hoeheBei(schmal) <= hoehe - 160)
        return schmal;
    return std::max(schmal, breite - 160);
}
