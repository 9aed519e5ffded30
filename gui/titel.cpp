// TitelAus (gui/anwendung.h) apart from the application, so that a program without a backend
// has the rule too: the application needs a backend's side of gui/backend.h.

#include "gui/anwendung.h"

std::string TitelAus(std::string_view dateiname)
{
    if (dateiname.empty())
        return "quorbel";
    const std::size_t punkt = dateiname.find_last_of('.');
    return std::string(punkt != std::string_view::npos && punkt > 0 ? dateiname.substr(0, punkt)
                                                                    : dateiname);
}
