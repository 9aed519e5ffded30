/*
 * Each setter stores its text before calling the hook, so an override reads the new one.
 */
#include "gui/paintbox.h"

void TPaintBox::SetAccessibleName(std::string_view name)
{
    if (name == zugangsname)
        return;
    zugangsname = name;
    NameGeaendert();
}

void TPaintBox::SetAccessibleDescription(std::string_view beschreibung)
{
    if (beschreibung == zugangsbeschreibung)
        return;
    zugangsbeschreibung = beschreibung;
    BeschreibungGeaendert();
}
