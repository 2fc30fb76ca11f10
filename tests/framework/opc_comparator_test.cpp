/*
 * Drives the OPC comparator over small zip packages written to a temporary directory, with probe
 * comparators standing in for real ones. A test creates a log, moves probes that refer to it into
 * a list, hands the list to the comparator and calls that with one path per side. The probes
 * record the parts they are offered and given, and return a fixed two-vertex graph, so the test
 * can check both the log and the way the graphs are joined. Further tests cover packages that
 * cannot be opened, a comparator that throws and a null entry in the list. The typed tests run for
 * two and for three sides.
 */
#include "comparisons/opc/OPCComparator.hpp"

#include "support/opc_package_writer.hpp"
#include "support/temp_dir.hpp"

#include <kb/i18n.hpp>
#include <opc/model/Part.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/range/iterator_range.hpp>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using comparisons::ComparisonGraph;
using comparisons::Node;
using comparisons::opc::OPCComparator;
using comparisons::opc::PartComparator;
using comparisons::opc::PartRange;
using testing::ElementsAre;

// What a probe comparator saw, kept outside it because the OPC comparator
// owns (and destroys) the comparators.
template <std::size_t N>
struct ProbeLog {
    std::vector<std::string> offered;                 // "<tag> <part name>" in offer order
    std::array<std::vector<std::string>, N> received; // part names handed to compare, per side
    int compareCalls = 0;
};

// Accepts the parts whose name contains `needle`; returns a graph of two
// vertices (displays "<tag>-parent", "<tag>-child") joined by one edge, and
// its tag as keepAlive.
template <std::size_t N>
class ProbeComparator : public PartComparator<N> {
public:
    ProbeComparator(std::string tag, std::string needle, ProbeLog<N>& log)
        : tag_(std::move(tag)), needle_(std::move(needle)), log_(log)
    {
    }

    // Logs before it decides, so refused parts show up in the log too. An empty needle is found at
    // position 0 of any name, so a probe built with "" accepts every part.
    bool isApplicable(opc::model::Part const& part) override
    {
        std::string const name = kb::i18n::to_string(part.getName().toString());
        log_.offered.push_back(tag_ + " " + name);
        return name.find(needle_) != std::string::npos;
    }

    std::string getName() override { return tag_; }

    // The graph does not depend on the parts: a probe given only empty ranges still adds its two
    // vertices and its edge, which makes its call visible in the combined result.
    ComparisonGraph<N> compare(std::array<PartRange, N> const& parts) override
    {
        ++log_.compareCalls;
        for (std::size_t side = 0; side < N; ++side)
            for (opc::model::Part const& part : parts[side])
                log_.received[side].push_back(kb::i18n::to_string(part.getName().toString()));
        ComparisonGraph<N> result;
        auto const parent = boost::add_vertex(result.graph);
        auto const child = boost::add_vertex(result.graph);
        // Only side 0 gets a node. The fixture's displays() and the edge checks read side 0 of
        // each vertex without testing it, so it has to be filled here.
        result.graph[parent].edit.sides[0] = Node{"probe", kb::i18n::to_ustring(tag_ + "-parent"), {}};
        result.graph[child].edit.sides[0] = Node{"probe", kb::i18n::to_ustring(tag_ + "-child"), {}};
        boost::add_edge(parent, child, result.graph);
        // Stored as a std::string, the exact type the test must name in its any_cast; another type
        // would make the cast throw.
        result.keepAlive = tag_;
        return result;
    }

private:
    std::string tag_;
    std::string needle_;
    // Held by reference, so the log must outlive the probe. The tests declare the log before the
    // comparator that owns the probe, so it is destroyed after it.
    ProbeLog<N>& log_;
};

// Inherits the logging and the needle test, and fails only once compare is called; that call is
// not counted in the log.
template <std::size_t N>
class ThrowingComparator : public ProbeComparator<N> {
public:
    using ProbeComparator<N>::ProbeComparator;
    ComparisonGraph<N> compare(std::array<PartRange, N> const&) override
    {
        throw std::runtime_error("probe failure");
    }
};

template <class T>
class OPCComparatorTest : public ::testing::Test {
protected:
    // The side count of the current run, taken from the std::integral_constant that is the type
    // parameter.
    static constexpr std::size_t N = T::value;

    // Side i's package holds /common.xml and /side<i>.xml besides /_rels/.rels.
    std::array<std::u16string, N> writePackages()
    {
        std::array<std::u16string, N> paths;
        for (std::size_t side = 0; side < N; ++side) {
            std::string const path = dir.file("side" + std::to_string(side) + ".zip");
            vorda::testing::writeOpcPackage(
                path, {{"common.xml", "<c/>"}, {"side" + std::to_string(side) + ".xml", "<s/>"}});
            paths[side] = kb::i18n::to_ustring(path);
        }
        return paths;
    }

    // Gives the side 0 displays in vertex order, so a caller can check the order in which the
    // comparators' graphs were appended.
    std::vector<std::string> displays(ComparisonGraph<N> const& result)
    {
        std::vector<std::string> texts;
        for (auto const vertex : boost::make_iterator_range(boost::vertices(result.graph)))
            texts.push_back(kb::i18n::to_string(result.graph[vertex].edit.sides[0]->display));
        return texts;
    }

    // GoogleTest makes a new fixture object for each test, so tests do not share this directory.
    vorda::testing::TempDir dir;
};

using SideCounts = ::testing::Types<std::integral_constant<std::size_t, 2>, std::integral_constant<std::size_t, 3>>;
TYPED_TEST_SUITE(OPCComparatorTest, SideCounts);

// The needles split the three parts of a side: "common" fits only /common.xml, ".xml" fits that
// and /side<i>.xml but not /_rels/.rels, and "nothing" fits none.
TYPED_TEST(OPCComparatorTest, OffersEveryPartAndCombinesResultsInListOrder)
{
    constexpr std::size_t N = TestFixture::N;
    ProbeLog<N> commonLog, sideLog, noneLog;
    typename OPCComparator<N>::PartComparatorList list;
    list.push_back(std::make_unique<ProbeComparator<N>>("common", "common", commonLog));
    list.push_back(std::make_unique<ProbeComparator<N>>("side", ".xml", sideLog));
    list.push_back(std::make_unique<ProbeComparator<N>>("none", "nothing", noneLog));
    OPCComparator<N> const comparator(std::move(list));

    ComparisonGraph<N> const result = comparator(this->writePackages());

    // Every part goes to every comparator, comparators in list order.
    ASSERT_EQ(commonLog.offered.size(), 3 * N);
    // The first three offers are all of side 0, so its parts come before those of the other sides.
    EXPECT_THAT(std::vector<std::string>(commonLog.offered.begin(), commonLog.offered.begin() + 3),
                ElementsAre("common /_rels/.rels", "common /common.xml", "common /side0.xml"));
    EXPECT_EQ(sideLog.offered.size(), 3 * N);
    for (std::size_t side = 0; side < N; ++side) {
        std::string const own = "/side" + std::to_string(side) + ".xml";
        EXPECT_THAT(commonLog.received[side], ElementsAre("/common.xml"));
        // A part accepted by an earlier comparator is still offered to the later ones.
        EXPECT_THAT(sideLog.received[side], ElementsAre("/common.xml", own));
        EXPECT_TRUE(noneLog.received[side].empty());
    }
    // A comparator that accepted nothing is still called, with empty ranges.
    EXPECT_EQ(noneLog.compareCalls, 1);

    EXPECT_THAT(this->displays(result), ElementsAre("common-parent", "common-child", "side-parent",
                                                    "side-child", "none-parent", "none-child"));
    EXPECT_EQ(boost::num_edges(result.graph), 3u);
    for (auto const edge : boost::make_iterator_range(boost::edges(result.graph))) {
        std::string const parent =
            kb::i18n::to_string(result.graph[boost::source(edge, result.graph)].edit.sides[0]->display);
        std::string const child =
            kb::i18n::to_string(result.graph[boost::target(edge, result.graph)].edit.sides[0]->display);
        // Both ends of an edge must come from the same probe: "side-parent" is cut at the dash to
        // "side" and must lead to "side-child". An edge whose ends were not moved along with its
        // graph's vertices would fail here.
        EXPECT_EQ(parent.substr(0, parent.find('-')) + "-child", child);
    }

    // The combined keepAlive is a vector with one entry per comparator, in list order, each
    // holding what that comparator returned.
    auto const& keepAlive = boost::any_cast<std::vector<boost::any> const&>(result.keepAlive);
    ASSERT_EQ(keepAlive.size(), 3u);
    EXPECT_EQ(boost::any_cast<std::string>(keepAlive[0]), "common");
    EXPECT_EQ(boost::any_cast<std::string>(keepAlive[1]), "side");
    EXPECT_EQ(boost::any_cast<std::string>(keepAlive[2]), "none");
}

TYPED_TEST(OPCComparatorTest, UnopenablePackageNamesTheHighestBadSideAndItsPathOnce)
{
    constexpr std::size_t N = TestFixture::N;
    std::array<std::u16string, N> const good = this->writePackages();
    std::string const missing = this->dir.file("missing.zip");
    std::string const notZip = this->dir.file("not-a-zip.zip");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the comparator opens it.
    std::ofstream(notZip) << "plain text, not a zip";

    ProbeLog<N> log;
    typename OPCComparator<N>::PartComparatorList list;
    // Accepts every part, so an empty log at the end means that no part was offered at all.
    list.push_back(std::make_unique<ProbeComparator<N>>("probe", "", log));
    OPCComparator<N> const comparator(std::move(list));

    // Returns a text even when nothing is thrown, so a missing error shows up as a message
    // mismatch.
    auto const openError = [&](std::array<std::u16string, N> const& paths) -> std::string {
        try {
            comparator(paths);
        } catch (std::runtime_error const& error) {
            return error.what();
        }
        return "no exception";
    };
    std::string const last = std::to_string(N - 1);

    std::array<std::u16string, N> paths = good;
    paths[0] = kb::i18n::to_ustring(missing);
    EXPECT_EQ(openError(paths), "cannot open the package of side 0 (\"" + missing +
                                    "\"): cannot open the package file (No such file or directory)");

    // Side 0 still has the missing path, so two sides are bad now and the message must name the
    // last: side 1 of two, side 2 of three.
    paths[N - 1] = kb::i18n::to_ustring(notZip);
    EXPECT_EQ(openError(paths), "cannot open the package of side " + last + " (\"" + notZip +
                                    "\"): the package is not a readable zip archive (Not a zip archive)");

    // A NUL would cut the message short; the path before it names a good package.
    paths[N - 1] = good[N - 1] + u'\0' + u"\n";
    // The NUL and the line break appear as the visible escapes \x00 and \x0A, so the text after
    // the NUL survives in what().
    EXPECT_EQ(openError(paths), "cannot open the package of side " + last + " (\"" + kb::i18n::to_string(good[N - 1]) +
                                    "\\x00\\x0A\"): the package path holds a NUL character, which no file name can");

    EXPECT_TRUE(log.offered.empty());
    EXPECT_EQ(log.compareCalls, 0);
}

TEST(OPCComparatorOpenError, TellsSidePathAndReasonApart)
{
    vorda::testing::TempDir dir;
    std::array<std::u16string, 3> paths;
    for (std::size_t side = 0; side < 3; ++side) {
        std::string const path = dir.file("side" + std::to_string(side) + ".zip");
        vorda::testing::writeOpcPackage(path, {{"a.xml", "<a/>"}});
        paths[side] = kb::i18n::to_ustring(path);
    }
    // Refused for one of its items, with a message of the OPC layer that names the package file too.
    std::string const bad = dir.file("bad\u202E.zip");
    // The space in the item name is what gets this package refused; the zip itself can be read.
    vorda::testing::writeOpcPackage(bad, {{"a b.xml", "<a/>"}});
    paths[1] = kb::i18n::to_ustring(bad);

    ProbeLog<3> log;
    OPCComparator<3>::PartComparatorList list;
    list.push_back(std::make_unique<ProbeComparator<3>>("probe", "", log));
    OPCComparator<3> const comparator(std::move(list));
    try {
        comparator(paths);
        ADD_FAILURE() << "no exception";
    } catch (comparisons::opc::PackageOpenError const& error) {
        EXPECT_EQ(error.side(), 1u);
        // path() gives the path as it was passed in, while what() shows it escaped.
        EXPECT_EQ(error.path(), paths[1]);
        std::string const reason = "part name has a character that is not allowed: \"/a b.xml\"";
        EXPECT_EQ(error.reason(), reason);
        // U+202E is E2 80 AE in UTF-8, and each byte is written as its own escape. dir.file only
        // supplies the same directory in front of the escaped name.
        EXPECT_EQ(error.what(), "cannot open the package of side 1 (\"" + dir.file("bad\\xE2\\x80\\xAE.zip") +
                                    "\"): " + reason);
    }
}

TYPED_TEST(OPCComparatorTest, ComparatorFailurePassesThrough)
{
    constexpr std::size_t N = TestFixture::N;
    ProbeLog<N> log;
    typename OPCComparator<N>::PartComparatorList list;
    list.push_back(std::make_unique<ThrowingComparator<N>>("throwing", "", log));
    OPCComparator<N> const comparator(std::move(list));
    EXPECT_THROW(
        {
            try {
                comparator(this->writePackages());
            } catch (std::runtime_error const& error) {
                EXPECT_STREQ(error.what(), "probe failure");
                // Thrown on so that EXPECT_THROW sees it; the inner catch is there only to check
                // that the message arrives unchanged, without a side or path added.
                throw;
            }
        },
        std::runtime_error);
}

TEST(OPCComparatorConstruction, RefusesANullComparator)
{
    OPCComparator<2>::PartComparatorList list;
    list.push_back(nullptr);
    // The refusal comes from the constructor, before any package path is given.
    EXPECT_THROW(OPCComparator<2>{std::move(list)}, std::invalid_argument);
}

} // namespace
