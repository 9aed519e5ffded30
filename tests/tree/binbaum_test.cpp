#include "support/baumtext.h"
#include "support/zaehlknoten.h"
#include "tree/binbaum.h"

#include "support/zeilen.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ::PrintTo; // a row prints as its name (support/zeilen.h)

/// Writes a name into a log when it is destroyed.
class Protokollant {
public:
    Protokollant(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log)
    {
    }
    ~Protokollant()
    {
        // Without a log the node dies silently, for tests that only look at links.
        if (log)
            log->push_back(name);
    }
    const std::string name;

private:
    std::vector<std::string>* log;
};

/// A plain node. Its Protokollant base is destroyed after its TBinBaum base, so the log entry
/// is the last step of destroying the node, after its subtrees.
class Knoten : public Protokollant, public TBinBaum {
public:
    Knoten(std::string name, std::vector<std::string>* log) : Protokollant(std::move(name), log) {}
    std::string AlsText() const override { return name; }
};

std::unique_ptr<TBinBaum> K(const std::string& name, std::vector<std::string>* log = nullptr)
{
    return std::make_unique<Knoten>(name, log);
}

/// a(b(d, e), c)
std::unique_ptr<TBinBaum> Beispiel(std::vector<std::string>* log)
{
    auto a = K("a", log);
    auto b = K("b", log);
    // The result, the side's former subtree, is dropped here because the side was still empty.
    SetzeTeilbaum(*b, K("d", log), 'L');
    SetzeTeilbaum(*b, K("e", log), 'R');
    SetzeTeilbaum(*a, std::move(b), 'L');
    SetzeTeilbaum(*a, K("c", log), 'R');
    return a;
}

TEST(BinbaumTest, IstLeer)
{
    EXPECT_TRUE(IstLeer(nullptr));
    // The temporary node lives until the end of the full expression, so the raw pointer is still
    // valid during the call.
    EXPECT_FALSE(IstLeer(K("blatt").get()));
}

TEST(BinbaumTest, TeilbaumByLetter)
{
    auto a = Beispiel(nullptr);
    const TBinBaum* b = Teilbaum(a.get(), 'L');
    const TBinBaum* c = Teilbaum(a.get(), 'R');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->AlsText(), "b");
    EXPECT_EQ(c->AlsText(), "c");
    EXPECT_EQ(Teilbaum(a.get(), 'l'), b);
    EXPECT_EQ(Teilbaum(a.get(), 'r'), c);
    // Letters other than L and R, in either case, give null instead of falling back to a side.
    for (const char seite : {'X', 'x', '1', '\0', 'M'})
        EXPECT_EQ(Teilbaum(a.get(), seite), nullptr) << seite;
    for (const char seite : {'L', 'R', 'l', 'r', 'X'})
        EXPECT_EQ(Teilbaum(nullptr, seite), nullptr) << seite;
    EXPECT_EQ(Teilbaum(c, 'L'), nullptr);
    EXPECT_EQ(Teilbaum(c, 'R'), nullptr);
}

TEST(BinbaumTest, SetzeTeilbaumHandsBackTheOldSubtreeWhole)
{
    auto a = Beispiel(nullptr);
    // Null as the new subtree detaches the old one, and ownership passes to the caller with d and
    // e still attached.
    auto alt = SetzeTeilbaum(*a, nullptr, 'l');
    ASSERT_NE(alt, nullptr);
    EXPECT_EQ(alt->AlsText(), "b");
    EXPECT_EQ(Teilbaum(alt.get(), 'L')->AlsText(), "d");
    EXPECT_EQ(Teilbaum(alt.get(), 'R')->AlsText(), "e");
    EXPECT_EQ(Teilbaum(a.get(), 'L'), nullptr);
    EXPECT_EQ(SetzeTeilbaum(*a, std::move(alt), 'L'), nullptr); // the side was empty
    EXPECT_EQ(Teilbaum(a.get(), 'L')->AlsText(), "b");
}

TEST(BinbaumTest, SetzeTeilbaumWithAnotherLetterChangesNothing)
{
    auto a = Beispiel(nullptr);
    const TBinBaum* b = Teilbaum(a.get(), 'L');
    const TBinBaum* c = Teilbaum(a.get(), 'R');
    auto neu = K("neu");
    EXPECT_EQ(SetzeTeilbaum(*a, std::move(neu), 'X'), nullptr);
    // The move only offers the node: with an unknown letter it is not taken, so the caller's
    // pointer stays set.
    ASSERT_NE(neu, nullptr) << "the node must stay with the caller";
    EXPECT_EQ(Teilbaum(a.get(), 'L'), b);
    EXPECT_EQ(Teilbaum(a.get(), 'R'), c);
}

TEST(BinbaumTest, DestroysLeftThenRightThenItself)
{
    std::vector<std::string> log;
    Beispiel(&log).reset();
    // Subtrees go before their parent: b releases d and e, then logs itself; c follows, and a
    // comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"d", "e", "b", "c", "a"}));
}

TEST(BinbaumTest, ErsetzeDurchTeilbaum)
{
    std::vector<std::string> log;
    EXPECT_EQ(ErsetzeDurchTeilbaum(K("blatt", &log), 'L'), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"blatt"});

    log.clear();
    auto a = Beispiel(&log);
    // Releasing the detached c logs it, so the log is cleared again and afterwards shows only what
    // the replacement destroys.
    SetzeTeilbaum(*a, nullptr, 'R').reset(); // a(b(d, e), .)
    log.clear();
    auto b = ErsetzeDurchTeilbaum(std::move(a), 'L');
    // Only the replaced root dies; b survives with both its children.
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->AlsText(), "b");
    EXPECT_EQ(Teilbaum(b.get(), 'L')->AlsText(), "d");
    EXPECT_EQ(Teilbaum(b.get(), 'R')->AlsText(), "e");
}

TEST(BinbaumTest, ErsetzeDurchTeilbaumDestroysWhatHangsOnTheOtherSide)
{
    std::vector<std::string> log;
    auto b = ErsetzeDurchTeilbaum(Beispiel(&log), 'R');
    EXPECT_EQ(b->AlsText(), "c");
    // Keeping c gives up the whole left side: d, e and b are logged before the root a.
    EXPECT_EQ(log, (std::vector<std::string>{"d", "e", "b", "a"}));
}

TEST(BinbaumTest, NodeWithBothSidesEmptiedIsReleasedAlone)
{
    std::vector<std::string> log;
    auto a = Beispiel(&log);
    // Both subtrees are held in locals, so they are still alive when the log is compared, and they
    // write to it only at the end of the test.
    auto links = SetzeTeilbaum(*a, nullptr, 'L');
    auto rechts = SetzeTeilbaum(*a, nullptr, 'R');
    a.reset();
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

// ---- release ---------------------------------------------------------------------------

/// A node that logs twice as it is destroyed: "~name" when its own class goes, before its
/// TBinBaum part, and "name" when its Protokollant base goes, after it.
class Zweifach : public Protokollant, public TBinBaum {
public:
    Zweifach(std::string name, std::vector<std::string>* log)
        : Protokollant(std::move(name), log), log(log)
    {
    }
    ~Zweifach() override { log->push_back("~" + name); }
    std::string AlsText() const override { return name; }

private:
    std::vector<std::string>* log;
};

/// Builds a tree of Zweifach nodes from the notation key(left, right), with '.' for the empty
/// tree and a letter for each key: "a(b, .)".
std::unique_ptr<TBinBaum> Lies(std::string_view& text, std::vector<std::string>* log)
{
    const char zeichen = text.front();
    text.remove_prefix(1);
    if (zeichen == '.')
        return nullptr;
    auto knoten = std::make_unique<Zweifach>(std::string(1, zeichen), log);
    if (!text.empty() && text.front() == '(') {
        text.remove_prefix(1);
        SetzeTeilbaum(*knoten, Lies(text, log), 'L');
        text.remove_prefix(2); // ", "
        SetzeTeilbaum(*knoten, Lies(text, log), 'R');
        text.remove_prefix(1); // ")"
    }
    return knoten;
}

struct FreigabeFall {
    const char* name;
    const char* baum;
    std::vector<std::string> log;
};

class ReleaseTest : public testing::TestWithParam<FreigabeFall> {};

// The root's own class goes first; then the left subtree and the right one, each of their
// nodes whole and only after its own subtrees; the root's TBinBaum part and its Protokollant
// base last.
TEST_P(ReleaseTest, ReleasesLeftThenRightThenTheNode)
{
    std::vector<std::string> log;
    std::string_view text = GetParam().baum;
    auto baum = Lies(text, &log);
    ASSERT_TRUE(text.empty());
    ASSERT_EQ(BaumText(baum.get()), GetParam().baum);
    baum.reset();
    EXPECT_EQ(log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReleaseTest,
    testing::Values(
        FreigabeFall{"Leaf", "a", {"~a", "a"}},
        FreigabeFall{"LeftOnly", "a(b, .)", {"~a", "~b", "b", "a"}},
        FreigabeFall{"RightOnly", "a(., b)", {"~a", "~b", "b", "a"}},
        FreigabeFall{"LeftChain", "a(b(c, .), .)", {"~a", "~c", "c", "~b", "b", "a"}},
        FreigabeFall{"RightChain", "a(., b(., c))", {"~a", "~c", "c", "~b", "b", "a"}},
        FreigabeFall{"ZigZag", "a(b(., c(d, .)), .)", {"~a", "~d", "d", "~c", "c", "~b", "b", "a"}},
        FreigabeFall{"Full",
                     "a(b(d, e), c(f, g))",
                     {"~a", "~d", "d", "~e", "e", "~b", "b", "~f", "f", "~g", "g", "~c", "c", "a"}},
        FreigabeFall{"RightHeavy",
                     "a(b, c(d(., e), f))",
                     {"~a", "~b", "b", "~e", "e", "~d", "d", "~f", "f", "~c", "c", "a"}}),
    Zeilenname);

// Sorted input makes a chain as deep as the tree is large. A million levels are far more than
// the stack holds for a release by recursion, in the sanitizer build, natively and in
// WebAssembly alike.
TEST(ReleaseTest, ReleasesAChainOfAMillionNodes)
{
    constexpr std::size_t n = 1'000'000;
    for (const std::string_view seiten : {"L", "R", "LR"}) {
        ASSERT_EQ(TZaehlknoten::Lebend(), 0);
        auto baum = Kette<TZaehlknoten>(n, seiten);
        ASSERT_EQ(TZaehlknoten::Lebend(), static_cast<int>(n)) << seiten;
        baum.reset();
        EXPECT_EQ(TZaehlknoten::Lebend(), 0) << seiten;
    }
}

} // namespace
