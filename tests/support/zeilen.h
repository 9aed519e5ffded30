#pragma once
/// A row of a table of cases names itself by its member `name` (a word of letters, digits and
/// underscores, unique in its table): GoogleTest prints the row by that name instead of dumping
/// its bytes, and names the row's test by it.
///
///     INSTANTIATE_TEST_SUITE_P(Table, SomeTest, testing::ValuesIn(rows), Zeilenname);
///
/// A row type in an anonymous namespace needs `using ::PrintTo;` in that namespace, so that
/// GoogleTest's lookup by argument finds the PrintTo below.

#include <ostream>
#include <string>
#include <string_view>

template <typename T>
concept TBenannteZeile = requires(const T& zeile)
{
    std::string_view(zeile.name);
};

template <TBenannteZeile T>
void PrintTo(const T& zeile, std::ostream* aus)
{
    *aus << zeile.name;
}

/// Names a parameterised test by its row. GoogleTest itself refuses a name that is empty, holds
/// anything but letters, digits and underscores, or comes twice.
struct TZeilenname {
    template <typename TInfo>
    std::string operator()(const TInfo& info) const
    {
        return std::string(info.param.name);
    }
};
inline constexpr TZeilenname Zeilenname{};
