/*
 * Close goes through Fenster, so it too throws until ErzeugeFenster has stored a window.
 */
#include "gui/form.h"

#include <stdexcept>

TForm::~TForm() = default;

void TForm::Close() { Fenster().Close(); }

TFenster& TForm::Fenster() const
{
    if (!fenster)
        throw std::logic_error("the form has no window yet");
    return *fenster;
}

void TForm::ErzeugeFenster()
{
    // Marks go in before the backend reads the captions.
    if (Menu != nullptr)
        SetzeAccelerators(*Menu);
    fenster = bau.BaueFenster(*this);
}
