#include "parameter_rows.hpp"

#include "viewmodel/three_vorda_parameter_view_model_factory.hpp"
#include "viewmodel/two_vorda_parameter_view_model_factory.hpp"

#include "comparisons/viewmodel/two_param_view_model.hpp"
#include "comparisons/viewmodel/unfiltered_param_view_model.hpp"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

namespace {

using namespace viewmodel_test;
using ::comparisons::viewmodel::TwoParamViewModel;
using ::comparisons::viewmodel::UnfilteredParamViewModel;
using vorda::comparisons::ThreeVordaParameterViewModelFactory;
using vorda::comparisons::TwoVordaParameterViewModelFactory;

// The entry of a text row: "text" = "v" on the present sides.
template <std::size_t N>
EntryView textEntry(std::array<bool, N> present, std::vector<EditType> editTypes)
{
    EntryView entry;
    for (bool const side : present)
        entry.parameters.emplace_back(side ? boost::make_optional(std::make_pair(std::u16string(u"text"),
                                                                                 std::u16string(u"v")))
                                           : boost::none);
    entry.editTypes = std::move(editTypes);
    return entry;
}

struct TwoWayCase {
    std::array<bool, 2> present;
    bool differs;
    EditType code;
    std::array<std::uint32_t, 3> counts; // firstOnly, secondOnly, changed
};

void PrintTo(TwoWayCase const& c, std::ostream* out)
{
    *out << "present " << c.present[0] << c.present[1] << ", differs " << c.differs;
}

class TwoWayPresence : public testing::TestWithParam<TwoWayCase> {};

TEST_P(TwoWayPresence, GivesItsCodeAndCounter)
{
    TwoWayCase const& c = GetParam();
    auto const viewModel = TwoVordaParameterViewModelFactory().create(comparisonOf<2>({textRow<2>(c.present, c.differs)}));

    EXPECT_EQ(entriesOf(*viewModel), std::vector<EntryView>{textEntry<2>(c.present, {c.code})});
    EXPECT_EQ((std::array<std::uint32_t, 3>{viewModel->firstOnlyCount, viewModel->secondOnlyCount,
                                            viewModel->changedCount}),
              c.counts);
}

INSTANTIATE_TEST_SUITE_P(Patterns, TwoWayPresence,
                         testing::Values(TwoWayCase{{true, false}, false, EditType::FirstOnly, {1, 0, 0}},
                                         TwoWayCase{{false, true}, false, EditType::SecondOnly, {0, 1, 0}},
                                         TwoWayCase{{true, true}, true, EditType::Changed, {0, 0, 1}},
                                         TwoWayCase{{true, true}, false, EditType::Unchanged, {0, 0, 0}}));

TEST(TwoWayCounters, CountShownRowsOnly)
{
    auto const& p = sample();
    std::vector<ParameterComparisonItem<2>> rows{
        textRow<2>({true, false}, false),
        textRow<2>({true, false}, false),
        textRow<2>({false, true}, false),
        textRow<2>({true, true}, true),
        textRow<2>({true, true}, false),
        // Hidden rows: a reference on side 0 only, a sequence on side 1 only,
        // a changed sequence on both.
        row<2>({on(p.reference, Value(p.reference->getType())), absent}),
        row<2>({absent, on(p.sequence, Value(p.sequence->getType(), std::vector<kz::core::ValueItem>{}))}),
        row<2>({on(p.upperTwo, text(u"a")), on(p.upperTwo, text(u"b"))}, true),
    };
    auto const viewModel = TwoVordaParameterViewModelFactory().create(comparisonOf<2>(std::move(rows)));

    EXPECT_EQ(entriesOf(*viewModel).size(), 5u);
    EXPECT_EQ(viewModel->firstOnlyCount, 2u);
    EXPECT_EQ(viewModel->secondOnlyCount, 1u);
    EXPECT_EQ(viewModel->changedCount, 1u);
}

struct ThreeWayCase {
    std::array<bool, 3> present;
    std::array<bool, 3> differs; // pairs (1, 0), (0, 2), (1, 2)
    std::vector<EditType> codes; // pairs (1, 0), (1, 2), (0, 2)
};

void PrintTo(ThreeWayCase const& c, std::ostream* out)
{
    *out << "present " << c.present[0] << c.present[1] << c.present[2] << ", differs " << c.differs[0]
         << c.differs[1] << c.differs[2];
}

class ThreeWayPresence : public testing::TestWithParam<ThreeWayCase> {};

TEST_P(ThreeWayPresence, GivesItsCodesInDisplayOrder)
{
    ThreeWayCase const& c = GetParam();
    auto const viewModel =
        ThreeVordaParameterViewModelFactory().create(comparisonOf<3>({textRow<3>(c.present, c.differs)}));
    auto const* unfiltered = dynamic_cast<UnfilteredParamViewModel const*>(viewModel.get());
    ASSERT_NE(unfiltered, nullptr);
    EXPECT_EQ(dynamic_cast<TwoParamViewModel const*>(viewModel.get()), nullptr);

    EXPECT_EQ(entriesOf(*unfiltered), std::vector<EntryView>{textEntry<3>(c.present, c.codes)});
}

constexpr EditType S = EditType::SecondOnly;
constexpr EditType F = EditType::FirstOnly;
constexpr EditType C = EditType::Changed;
constexpr EditType U = EditType::Unchanged;

INSTANTIATE_TEST_SUITE_P(
    Patterns, ThreeWayPresence,
    testing::Values(ThreeWayCase{{true, false, true}, {false, true, false}, {S, S, C}},
                    ThreeWayCase{{true, false, true}, {false, false, false}, {S, S, U}},
                    ThreeWayCase{{false, true, false}, {false, false, false}, {F, F, U}},
                    ThreeWayCase{{false, false, true}, {false, false, false}, {U, S, S}},
                    ThreeWayCase{{true, true, false}, {true, false, false}, {C, F, F}},
                    // All present: each flag lands on its own pair.
                    ThreeWayCase{{true, true, true}, {false, true, false}, {U, U, C}},
                    ThreeWayCase{{true, true, true}, {false, false, true}, {U, C, U}},
                    ThreeWayCase{{true, true, true}, {true, false, false}, {C, U, U}},
                    ThreeWayCase{{true, true, true}, {false, false, false}, {U, U, U}}));

TEST(Entries, FollowTheRowOrder)
{
    auto const& p = sample();
    std::vector<ParameterComparisonItem<2>> rows{
        row<2>({on(p.text, text(u"a")), on(p.text, text(u"b"))}, true),
        row<2>({absent, absent}),
        row<2>({on(p.optionalText, text(u"c")), absent}),
    };
    auto const viewModel = TwoVordaParameterViewModelFactory().create(comparisonOf<2>(std::move(rows)));

    EntryView first{{std::make_pair(std::u16string(u"text"), std::u16string(u"a")),
                     std::make_pair(std::u16string(u"text"), std::u16string(u"b"))},
                    {EditType::Changed}};
    EntryView second{{std::make_pair(std::u16string(u"optionalText"), std::u16string(u"c")), boost::none},
                     {EditType::FirstOnly}};
    EXPECT_EQ(entriesOf(*viewModel), (std::vector<EntryView>{first, second}));
}

} // namespace
