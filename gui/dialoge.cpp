#include "gui/dialoge.h"

#include <stdexcept>
#include <utility>

namespace {

TDialoge* installiert = nullptr;

TDialoge& Dialoge()
{
    if (installiert == nullptr)
        throw std::logic_error("no dialogs installed");
    return *installiert;
}

} // namespace

TDialoge* SetzeDialoge(TDialoge* dialoge) noexcept { return std::exchange(installiert, dialoge); }

bool InputQuery(std::string_view caption, std::string_view prompt, std::string& text)
{
    return Dialoge().InputQuery(caption, prompt, text);
}

void InformationBox(std::string_view text) { Dialoge().InformationBox(text); }

void ShowMessage(std::string_view text) { Dialoge().ShowMessage(text); }

void ErrorBox(std::string_view text) { Dialoge().ErrorBox(text); }
