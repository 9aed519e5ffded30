/*
 * Holds the table that ties each tree kind to its menu texts, key fields, node builder and tree
 * operations. A command finds its row through Baumart, collects one answer per entry of the row's
 * fields and passes them to the builder, which reads them by position. The order of a field array
 * and the indices in its builder therefore have to change together.
 */
#include "ui/baumarten.h"

#include "keys/suchbaumarten.h"
#include "platform/sysutils.h"
#include "platform/zufall.h"

#include <stdexcept>

namespace {

using Antworten = std::vector<std::string>;

/// The decimal text of a random integer from `ab` to `ab + anzahl - 1`.
template <std::int32_t ab, std::int32_t anzahl>
std::string ZufallsZahl()
{
    // For the PLZ, ab = 1000 and anzahl = 9000 give 1000 to 9999, so the suggestion has four
    // digits.
    return IntToStr(ab + Random(anzahl));
}

/// Three random letters from a to z, drawn from the first to the last.
std::string DreiBuchstaben()
{
    std::string text(3, ' ');
    // 97 is the code of 'a', so the draws 0 to 25 give 97 to 122, 'a' to 'z'.
    for (char& c : text)
        c = static_cast<char>(97 + Random(26));
    return text;
}

// clang-format off
constexpr TSchluesselfeld Zahl[] = {
    {"Geben Sie die Zahl an:", "Geben Sie die Wurzel an:", ZufallsZahl<0, 1000>}};
constexpr TSchluesselfeld Text[] = {
    {"Geben Sie die Zeichenkette an:", "Geben Sie die Zeichenkette an:", DreiBuchstaben}};
// x is answer 0 and y is answer 1, the positions the Punkt builder reads.
constexpr TSchluesselfeld Punkt[] = {
    {"Geben Sie die x-Koordinate an:", "Geben Sie die x-Koordinate an:", ZufallsZahl<0, 100>},
    {"Geben Sie die y-Koordinate an:", "Geben Sie die y-Koordinate an:", ZufallsZahl<0, 100>}};
constexpr TSchluesselfeld Adresse[] = {
    {"Geben Sie den Namen an:", "Geben Sie den Namen an:", DreiBuchstaben},
    {"Geben Sie den Vornamen an:", "Geben Sie den Vornamen an:", DreiBuchstaben},
    {"Geben Sie die PLZ an:", "Geben Sie die PLZ an:", ZufallsZahl<1000, 9000>},
    {"Geben Sie den Ort an:", "Geben Sie den Ort an:", DreiBuchstaben}};
// clang-format on

const TBaumartZeile Zeilen[] = {
    {TBaumart::Integer, "mi_integer", "Integer", "Integer-Baum", Zahl,
     [](const Antworten& a) -> std::unique_ptr<TSuchBaum> {
         // StrToInt runs before the node is allocated, so a wrong answer leaves nothing to
         // release.
         return std::make_unique<TIntSuchbaum>(StrToInt(a[0]));
     },
     EinfuegenFuer<TIntSuchbaum>, LoeschenFuer<TIntSuchbaum>},
    {TBaumart::String, "mi_string", "String", "String-Baum", Text,
     [](const Antworten& a) -> std::unique_ptr<TSuchBaum> {
         return std::make_unique<TStringSuchbaum>(a[0]);
     },
     EinfuegenFuer<TStringSuchbaum>, LoeschenFuer<TStringSuchbaum>},
    {TBaumart::Punkt, "mi_punkt", "Punkt", "Punkt-Baum", Punkt,
     [](const Antworten& a) -> std::unique_ptr<TSuchBaum> {
         // The y answer first, so that of two wrong answers the y one is reported.
         const std::int32_t y = StrToInt(a[1]);
         const std::int32_t x = StrToInt(a[0]);
         // The conversions are statements of their own because C++ does not fix the order in which
         // the arguments of a call are evaluated.
         return std::make_unique<TPointSuchbaum>(x, y);
     },
     EinfuegenFuer<TPointSuchbaum>, LoeschenFuer<TPointSuchbaum>},
    {TBaumart::Adresse, "mi_adresse", "Adresse", "Adress-Baum", Adresse,
     [](const Antworten& a) -> std::unique_ptr<TSuchBaum> {
         // All four answers are passed on as text, the PLZ too, although its suggestion is a
         // number.
         return std::make_unique<TAdressSuchbaum>(a[0], a[1], a[2], a[3]);
     },
     EinfuegenFuer<TAdressSuchbaum>, LoeschenFuer<TAdressSuchbaum>},
};

} // namespace

// The span points into a static array, so it stays valid until the program ends.
std::span<const TBaumartZeile> Baumarten() { return Zeilen; }

const TBaumartZeile& Baumart(TBaumart art)
{
    // Rows are found by their art, not by position, so the menu order can change without regard to
    // the codes of TBaumart.
    for (const TBaumartZeile& zeile : Zeilen)
        if (zeile.art == art)
            return zeile;
    // Reached for a value that no row carries, such as a new enumerator added without its row.
    throw std::logic_error("a tree kind without a row");
}
