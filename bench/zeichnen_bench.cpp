// Drawing a tree onto the Qt paint box, beside a baseline that sends exactly the same lines and
// texts straight to one QPainter on an image of the same size, the two measured in pairs
// (paarweise.h): "Verhaeltnis" is paint box time / baseline time, "ns" and "Basis_ns" the
// times per node drawn. The difference is what the paint box costs on top of painting: the
// canvas calls, converting and measuring the texts, telling the widget, and the tree walk of
// the drawing itself.
//
// Two cases: the same tree drawn again and again, as every command redraws the whole tree with
// mostly the texts it had before; and three trees in turn, so that every drawing meets texts
// that the paint box has not measured yet.

#include "backends/qt/paintbox.h"
#include "backends/qt/text.h"
#include "display/baumanzeige.h"
#include "keys/suchbaumarten.h"

#include "paarweise.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Breite = 1920;
constexpr int Hoch = 1080;
/// How many different trees the case with new texts draws in turn.
constexpr int Wechsel = 3;

std::unique_ptr<TSuchBaum> ZufallsBaum(std::int64_t knoten, unsigned saat)
{
    std::mt19937 zufall(saat);
    std::unique_ptr<TSuchBaum> baum;
    for (std::int64_t n = 0; n < knoten;) {
        bool vorhanden = false;
        std::unique_ptr<TSuchBaum> neu =
            std::make_unique<TIntSuchbaum>(static_cast<std::int32_t>(zufall()));
        baum = Einfuegen(std::move(baum), std::move(neu), vorhanden);
        if (!vorhanden)
            ++n;
    }
    return baum;
}

/// Tree number `nummer` of the given size, built once: building takes longer than drawing.
const TSuchBaum* Baum(std::int64_t knoten, int nummer)
{
    static std::map<std::pair<std::int64_t, int>, std::unique_ptr<TSuchBaum>> baeume;
    auto& baum = baeume[{knoten, nummer}];
    if (!baum)
        baum = ZufallsBaum(knoten, 20240601u + static_cast<unsigned>(nummer));
    return baum.get();
}

TNativPaintBox* paintBox = nullptr;

/// What the drawing sends to the canvas, the texts converted and measured beforehand in the
/// font that the paint box uses.
struct TSchritt {
    bool istText = false;
    /// A line's start, or a text's baseline origin.
    QPoint von{};
    QPoint bis{};
    QString text{};
    QRect zelle{};
};

class TMitschnitt : public TPaintBox, private TCanvas {
public:
    explicit TMitschnitt(const QFont& schrift) : masse(schrift) {}

    std::vector<TSchritt> schritte;

    void Refresh() override {}
    std::int32_t Width() const override { return Breite; }
    std::int32_t Height() const override { return Hoch; }
    TCanvas& Canvas() override { return *this; }

private:
    void MoveTo(std::int32_t x, std::int32_t y) override { stift = QPoint(x, y); }
    void LineTo(std::int32_t x, std::int32_t y) override
    {
        schritte.push_back({.istText = false, .von = stift, .bis = QPoint(x, y)});
        stift = QPoint(x, y);
    }
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override
    {
        const std::int32_t breite = TextWidth(text);
        schritte.push_back({.istText = true,
                            .von = QPoint(x, y + masse.ascent()),
                            .text = letzterQText,
                            .zelle = QRect(x, y, breite, masse.height())});
    }
    /// The drawing measures each text right before it draws it; measured once, it records
    /// faster.
    std::int32_t TextWidth(std::string_view text) override
    {
        if (text != letzterText) {
            letzterText = text;
            letzterQText = ZuQString(text);
            letzteBreite = masse.horizontalAdvance(letzterQText);
        }
        return letzteBreite;
    }
    std::int32_t TextHeight(std::string_view) override { return masse.height(); }

    std::string letzterText;
    QString letzterQText;
    std::int32_t letzteBreite = 0;
    QFontMetrics masse;
    QPoint stift;
};

/// The baseline's drawing: the recorded steps straight onto one painter.
[[gnu::noinline]] void Abspielen(const std::vector<TSchritt>& schritte, QImage& bild,
                                 const QFont& schrift, const QColor& fensterfarbe,
                                 const QColor& schriftfarbe)
{
    bild.fill(fensterfarbe);
    QPainter p(&bild);
    p.setFont(schrift);
    for (const TSchritt& s : schritte) {
        if (s.istText) {
            p.fillRect(s.zelle, fensterfarbe);
            p.setPen(schriftfarbe);
            p.drawText(s.von, s.text);
        } else {
            p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
            p.drawLine(s.von, s.bis);
        }
    }
}

/// The steps of drawing tree number `nummer` of the given size, recorded once.
const std::vector<TSchritt>& Schritte(std::int64_t knoten, int nummer)
{
    static std::map<std::pair<std::int64_t, int>, std::vector<TSchritt>> aufnahmen;
    auto [eintrag, neu] = aufnahmen.try_emplace({knoten, nummer});
    if (neu) {
        TMitschnitt mitschnitt(paintBox->font());
        ZeichneBaum(Baum(knoten, nummer), mitschnitt);
        eintrag->second = std::move(mitschnitt.schritte);
    }
    return eintrag->second;
}

/// Draws `Baeume` trees in turn, a new one in each iteration, onto the paint box and, as the
/// baseline, their recorded steps onto one QPainter.
template <int Baeume>
void Zeichnen(benchmark::State& state)
{
    const std::int64_t knoten = state.range(0);
    std::vector<const TSuchBaum*> baeume;
    std::vector<const std::vector<TSchritt>*> schritte;
    for (int i = 0; i < Baeume; ++i) {
        baeume.push_back(Baum(knoten, i));
        schritte.push_back(&Schritte(knoten, i));
    }
    const QColor fensterfarbe = paintBox->palette().color(QPalette::Window);
    const QColor schriftfarbe = paintBox->palette().color(QPalette::WindowText);
    QImage bild(Breite, Hoch, QImage::Format_RGB32);
    // A large tree is drawn only once or twice in a run: the first drawing must not be the
    // one that meets new texts. With one tree it is drawn once beforehand. With several, the
    // turn starts at a tree other than tree 0, which the case of one tree draws, and goes on
    // in the next repetition where this one stopped.
    static std::map<std::int64_t, std::size_t> naechsterBei;
    const std::size_t erster = naechsterBei.try_emplace(knoten, Baeume == 1 ? 0 : 1).first->second;
    if (Baeume == 1)
        ZeichneBaum(baeume[0], *paintBox);
    Paarweise(
        state, "the same lines and texts on one QPainter", knoten,
        [&](std::size_t runde) {
            const TSuchBaum* baum = baeume[(erster + runde) % Baeume];
            const double start = Jetzt();
            ZeichneBaum(baum, *paintBox);
            const double ns = Jetzt() - start;
            benchmark::DoNotOptimize(paintBox->Bild().constBits());
            return ns;
        },
        [&](std::size_t runde) {
            const std::vector<TSchritt>& aufnahme = *schritte[(erster + runde) % Baeume];
            const double start = Jetzt();
            Abspielen(aufnahme, bild, paintBox->font(), fensterfarbe, schriftfarbe);
            const double ns = Jetzt() - start;
            benchmark::DoNotOptimize(bild.constBits());
            return ns;
        });
    naechsterBei[knoten] = (erster + static_cast<std::size_t>(state.iterations())) % Baeume;
}

void Zeichnen_GleicheTexte(benchmark::State& state) { Zeichnen<1>(state); }
void Zeichnen_NeueTexte(benchmark::State& state) { Zeichnen<Wechsel>(state); }

void Groessen(benchmark::internal::Benchmark* b)
{
    b->RangeMultiplier(10)->Range(100, 100000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Zeichnen_GleicheTexte)->Apply(Groessen);
BENCHMARK(Zeichnen_NeueTexte)->Apply(Groessen);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    TNativPaintBox pb;
    QFont schrift("Arial");
    schrift.setPixelSize(13);
    pb.setFont(schrift);
    pb.resize(Breite, Hoch);
    paintBox = &pb;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    paintBox = nullptr;
    return 0;
}
