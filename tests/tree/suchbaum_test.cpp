#include "support/baumtext.h"

#include "keys/suchbaumarten.h"
#include "platform/sysutils.h"

#include "support/zeilen.h"

#include <gtest/gtest.h>

#include <ostream>

#include <random>
#include <set>
#include <vector>

namespace {

using ::PrintTo; // a row prints as its name (support/zeilen.h)

std::unique_ptr<TSuchBaum> Int(std::int32_t zahl) { return std::make_unique<TIntSuchbaum>(zahl); }

// ---- insertion ---------------------------------------------------------------------------

struct EinfuegeFall {
    const char* name;
    std::vector<std::int32_t> schluessel;
    const char* baum;
};

/// Names the row in test output instead of dumping its bytes.
class EinfuegenTest : public testing::TestWithParam<EinfuegeFall> {};

TEST_P(EinfuegenTest, BuildsTheShape)
{
    std::unique_ptr<TSuchBaum> baum;
    for (const std::int32_t s : GetParam().schluessel)
        EXPECT_FALSE(Fuege(baum, Int(s)));
    EXPECT_EQ(BaumText(baum.get()), GetParam().baum);
    EXPECT_EQ(PruefeSuchbaum(baum.get()), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, EinfuegenTest,
    testing::Values(EinfuegeFall{"IntoEmpty", {5}, "5"},
                    EinfuegeFall{"Ascending", {1, 2, 3, 4}, "1(., 2(., 3(., 4)))"},
                    EinfuegeFall{"Descending", {4, 3, 2, 1}, "4(3(2(1, .), .), .)"},
                    EinfuegeFall{"Balanced", {50, 30, 70, 20, 40, 80}, "50(30(20, 40), 70(., 80))"},
                    EinfuegeFall{"Signed", {0, -1, 1}, "0(-1, 1)"}),
    Zeilenname);

TEST(EinfuegenTest, EmptyTreeReturnsTheCandidate)
{
    std::unique_ptr<TSuchBaum> baum;
    auto kandidat = Int(7);
    TSuchBaum* roh = kandidat.get();
    bool vorhanden = true;
    baum = Einfuegen(std::move(baum), std::move(kandidat), vorhanden);
    EXPECT_FALSE(vorhanden);
    EXPECT_EQ(baum.get(), roh);
    EXPECT_EQ(kandidat, nullptr);
}

TEST(EinfuegenTest, PresentKeyLeavesTreeAndCandidateAlone)
{
    for (const std::int32_t s : {50, 20, 80}) {
        auto baum = IntBaum({50, 30, 70, 20, 40, 80});
        const TSuchBaum* wurzel = baum.get();
        auto kandidat = Int(s);
        bool vorhanden = false;
        baum = Einfuegen(std::move(baum), std::move(kandidat), vorhanden);
        EXPECT_TRUE(vorhanden) << s;
        EXPECT_EQ(baum.get(), wurzel);
        EXPECT_NE(kandidat, nullptr) << "the candidate stays the caller's";
        EXPECT_EQ(BaumText(baum.get()), "50(30(20, 40), 70(., 80))");
    }
}

// ---- deletion ----------------------------------------------------------------------------

struct LoeschFall {
    const char* name;
    std::vector<std::int32_t> schluessel;
    std::int32_t loesche;
    bool gefunden;
    const char* baum;
};

/// Names the row in test output instead of dumping its bytes.
class LoeschenTest : public testing::TestWithParam<LoeschFall> {};

TEST_P(LoeschenTest, GivesTheShape)
{
    const LoeschFall& fall = GetParam();
    std::unique_ptr<TSuchBaum> baum;
    for (const std::int32_t s : fall.schluessel)
        Fuege(baum, Int(s));
    const std::size_t vorher = Knotenzahl(baum.get());
    bool gefunden = !fall.gefunden;
    const TIntSuchbaum probe(fall.loesche);
    baum = Loeschen(std::move(baum), probe, gefunden);
    EXPECT_EQ(gefunden, fall.gefunden);
    EXPECT_EQ(BaumText(baum.get()), fall.baum);
    EXPECT_EQ(Knotenzahl(baum.get()), vorher - (fall.gefunden ? 1 : 0));
    EXPECT_EQ(PruefeSuchbaum(baum.get()), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoeschenTest,
    testing::Values(
        LoeschFall{"FromEmpty", {}, 1, false, "."},
        LoeschFall{"Absent", {50, 30, 70}, 60, false, "50(30, 70)"},
        LoeschFall{"OnlyNode", {5}, 5, true, "."},
        LoeschFall{"LeafBelow", {50, 30, 70, 20, 40}, 20, true, "50(30(., 40), 70)"},
        LoeschFall{"OnlyLeftChildBelow", {50, 30, 20}, 30, true, "50(20, .)"},
        LoeschFall{"OnlyRightChildBelow", {50, 30, 40}, 30, true, "50(40, .)"},
        LoeschFall{"RootWithOnlyLeft", {50, 30, 20}, 50, true, "30(20, .)"},
        LoeschFall{"RootWithOnlyRight", {50, 70, 80}, 50, true, "70(., 80)"},
        LoeschFall{
            "LeftChildWithoutRightPathBelow", {50, 30, 70, 20, 40}, 30, true, "50(20(., 40), 70)"},
        LoeschFall{"LeftChildWithoutRightPathAtRoot", {50, 30, 70, 20}, 50, true, "30(20, 70)"},
        LoeschFall{"RightPathAtRoot", {50, 30, 70, 20, 40, 35}, 50, true, "40(30(20, 35), 70)"},
        LoeschFall{"RightPathBelow",
                   {80, 50, 90, 30, 70, 20, 40, 35},
                   50,
                   true,
                   "80(40(30(20, 35), 70), 90)"},
        LoeschFall{"LongRightPath",
                   {50, 10, 60, 20, 30, 40, 35},
                   50,
                   true,
                   "40(10(., 20(., 30(., 35))), 60)"}),
    Zeilenname);

TEST(LoeschenTest, ProbeIsNeverKept)
{
    auto baum = IntBaum({5});
    auto probe = Int(5);
    bool gefunden = false;
    baum = Loeschen(std::move(baum), *probe, gefunden);
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(baum, nullptr);
    EXPECT_EQ(probe->AlsText(), "5");
}

// ---- errors leave the tree as it was -----------------------------------------------------

TEST(ErrorTest, MixedKindCandidateAndProbeChangeNothing)
{
    auto baum = IntBaum({50, 30, 70, 20, 40, 80});
    const TSuchBaum* wurzel = baum.get();
    const std::string vorher = BaumText(baum.get());

    std::unique_ptr<TSuchBaum> kandidat = std::make_unique<TStringSuchbaum>("x");
    bool vorhanden = true;
    EXPECT_THROW(baum = Einfuegen(std::move(baum), std::move(kandidat), vorhanden), EInvalidCast);
    EXPECT_TRUE(vorhanden) << "the flag is not written";
    ASSERT_NE(kandidat, nullptr);
    EXPECT_EQ(baum.get(), wurzel);

    const TPointSuchbaum probe(1, 2);
    bool gefunden = true;
    EXPECT_THROW(baum = Loeschen(std::move(baum), probe, gefunden), EInvalidCast);
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(baum.get(), wurzel);
    EXPECT_EQ(BaumText(baum.get()), vorher);
}

/// 50(30(20, 40), 70(., "x")): a string node linked by hand on the third level, so that the
/// error is raised deep in the descent, after two comparisons have succeeded.
std::unique_ptr<TSuchBaum> GemischterBaum()
{
    auto baum = IntBaum({50, 30, 70, 20, 40});
    SetzeTeilbaum(*Teilbaum(baum.get(), 'R'), std::make_unique<TStringSuchbaum>("x"), 'R');
    return baum;
}

TEST(ErrorTest, ErrorDeepInTheDescentChangesNothing)
{
    auto baum = GemischterBaum();
    const std::string vorher = BaumText(baum.get());
    const TSuchBaum* wurzel = baum.get();

    auto kandidat = Int(90);
    bool vorhanden = false;
    EXPECT_THROW(baum = Einfuegen(std::move(baum), std::move(kandidat), vorhanden), EInvalidCast);
    EXPECT_NE(kandidat, nullptr);

    bool gefunden = false;
    EXPECT_THROW(baum = Loeschen(std::move(baum), TIntSuchbaum(90), gefunden), EInvalidCast);

    EXPECT_EQ(baum.get(), wurzel);
    EXPECT_EQ(BaumText(baum.get()), vorher);
    EXPECT_EQ(Knotenzahl(baum.get()), 6u);
    // Keys the descent reaches before the foreign node still work.
    EXPECT_TRUE(Loesche(baum, TIntSuchbaum(30)));
    EXPECT_EQ(BaumText(baum.get()), "50(20(., 40), 70(., x))");
}

// The descents for one kind, as the commands call them, raise the same errors at the same
// places and leave the tree as it was: a candidate or probe of another kind, and a node of
// another kind deep in the tree, which the direct calls must not take for the tree's kind.
TEST(ErrorTest, DescentsForOneKindFailAlike)
{
    auto baum = GemischterBaum();
    const std::string vorher = BaumText(baum.get());
    const TSuchBaum* wurzel = baum.get();

    std::unique_ptr<TSuchBaum> fremd = std::make_unique<TStringSuchbaum>("x");
    bool vorhanden = true;
    EXPECT_THROW(baum = EinfuegenFuer<TIntSuchbaum>(std::move(baum), std::move(fremd), vorhanden),
                 EInvalidCast);
    EXPECT_TRUE(vorhanden) << "the flag is not written";
    EXPECT_NE(fremd, nullptr);
    bool gefunden = true;
    EXPECT_THROW(baum = LoeschenFuer<TIntSuchbaum>(std::move(baum), TPointSuchbaum(1, 2), gefunden),
                 EInvalidCast);
    EXPECT_TRUE(gefunden);

    // 90 goes right at 50 and 70 and meets the string node.
    std::unique_ptr<TSuchBaum> kandidat = Int(90);
    EXPECT_THROW(baum =
                     EinfuegenFuer<TIntSuchbaum>(std::move(baum), std::move(kandidat), vorhanden),
                 EInvalidCast);
    EXPECT_NE(kandidat, nullptr);
    EXPECT_THROW(baum = LoeschenFuer<TIntSuchbaum>(std::move(baum), TIntSuchbaum(90), gefunden),
                 EInvalidCast);
    EXPECT_EQ(baum.get(), wurzel);
    EXPECT_EQ(BaumText(baum.get()), vorher);
}

/// A node of a binary tree that is no search tree node.
class FremdKnoten : public TBinBaum {
public:
    std::string AlsText() const override { return "fremd"; }
};

TEST(ErrorTest, ClassCheckOfSubtrees)
{
    EXPECT_EQ(AlsSuchBaum(nullptr), nullptr);
    FremdKnoten fremd;
    EXPECT_THROW(AlsSuchBaum(&fremd), EInvalidCast);

    // 50(30(20, 40(fremd, .)), 70): every path that hands the foreign node on must fail
    // before a link changes.
    const auto Baum = [] {
        auto baum = IntBaum({50, 30, 70, 20, 40});
        TBinBaum* vierzig = Teilbaum(Teilbaum(baum.get(), 'L'), 'R');
        SetzeTeilbaum(*vierzig, std::make_unique<FremdKnoten>(), 'L');
        return baum;
    };
    const std::string vorher = BaumText(Baum().get());
    for (const std::int32_t s : {35, 40, 50}) {
        auto baum = Baum();
        bool gefunden = false;
        EXPECT_THROW(baum = Loeschen(std::move(baum), TIntSuchbaum(s), gefunden), EInvalidCast)
            << s;
        EXPECT_EQ(BaumText(baum.get()), vorher) << s;
    }
    auto baum = Baum();
    EXPECT_THROW(Fuege(baum, Int(35)), EInvalidCast);
    EXPECT_EQ(BaumText(baum.get()), vorher);
}

// ---- the check itself, and a model to compare with ---------------------------------------

TEST(PruefeSuchbaumTest, FindsATreeBrokenByHand)
{
    auto baum = IntBaum({50, 30, 70});
    EXPECT_EQ(PruefeSuchbaum(baum.get()), "");
    // 60 linked left of 30: the descent for 60 goes right at 50 and never finds it.
    SetzeTeilbaum(*Teilbaum(baum.get(), 'L'), Int(60), 'L');
    EXPECT_EQ(PruefeSuchbaum(baum.get()), "60 is not reached by the descent");
}

/// Random inserts and deletes against std::set, through Einfuegen and Loeschen and, on a tree of
/// its own, through the descents for the kind `Knoten`, as the commands call them: both trees
/// give the same answers and keep the same shape at every step.
template <typename Schluessel, typename Knoten, typename Erzeuge>
void VergleicheMitSet(std::uint32_t saat, int schritte, Erzeuge erzeuge)
{
    std::mt19937 zufall(saat);
    std::set<Schluessel> modell;
    std::unique_ptr<TSuchBaum> baum;
    std::unique_ptr<TSuchBaum> fuerArt;
    for (int i = 0; i < schritte; ++i) {
        const Schluessel s = erzeuge(zufall);
        bool antwort = false;
        if (zufall() % 3 != 0) {
            const bool neu = modell.insert(s).second;
            ASSERT_EQ(Fuege(baum, std::make_unique<Knoten>(s)), !neu) << "step " << i;
            fuerArt = EinfuegenFuer<Knoten>(std::move(fuerArt),
                                            std::unique_ptr<TSuchBaum>(std::make_unique<Knoten>(s)),
                                            antwort);
            ASSERT_EQ(antwort, !neu) << "step " << i;
        } else {
            const bool da = modell.erase(s) > 0;
            ASSERT_EQ(Loesche(baum, Knoten(s)), da) << "step " << i;
            fuerArt = LoeschenFuer<Knoten>(std::move(fuerArt), Knoten(s), antwort);
            ASSERT_EQ(antwort, da) << "step " << i;
        }
        ASSERT_EQ(Knotenzahl(baum.get()), modell.size());
        if (i % 50 == 0) {
            ASSERT_EQ(PruefeSuchbaum(baum.get()), "") << "step " << i;
            ASSERT_EQ(BaumText(fuerArt.get()), BaumText(baum.get())) << "step " << i;
        }
    }
    std::vector<std::string> erwartet;
    for (const Schluessel& s : modell)
        erwartet.push_back(Knoten(s).AlsText());
    EXPECT_EQ(InOrder(baum.get()), erwartet);
    EXPECT_EQ(PruefeSuchbaum(baum.get()), "");
    EXPECT_EQ(BaumText(fuerArt.get()), BaumText(baum.get()));
}

TEST(ModelTest, IntegerTreeAgreesWithSet)
{
    for (const std::uint32_t saat : {1u, 2u, 3u})
        VergleicheMitSet<std::int32_t, TIntSuchbaum>(
            saat, 3000, [](std::mt19937& z) { return static_cast<std::int32_t>(z() % 200) - 100; });
}

TEST(ModelTest, StringTreeAgreesWithSet)
{
    // Short texts over a small alphabet with an umlaut, so that prefixes and repeats occur.
    const std::string alphabet = "aAb \xE4";
    VergleicheMitSet<std::string, TStringSuchbaum>(7, 3000, [&](std::mt19937& z) {
        std::string s(z() % 4, ' ');
        for (char& c : s)
            c = alphabet[z() % alphabet.size()];
        return s;
    });
}

} // namespace
