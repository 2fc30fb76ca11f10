#include "comparisons/opc/OPCComparator.hpp"

#include "comparisons/graph/detail/list_graph_transfer.hpp"

#include <opc/PackageError.hpp>
#include <opc/model/Package.hpp>
#include <opc/model/Part.hpp>
#include <opc/zippackage/ZipPhysicalPackage.hpp>

#include <boost/any.hpp>

#include <stdexcept>
#include <utility>

namespace comparisons::opc {

namespace {

using ::opc::model::Part;

// The parts of one side's package, in package order. The parts keep the
// package's storage open; the package itself is closed on return.
std::vector<Part> readParts(std::size_t side, std::u16string const& path)
{
    try {
        ::opc::model::Package package(::opc::zippackage::ZipPhysicalPackage(path, true));
        package.open(::opc::model::OpenMode::Read);
        return package.getParts();
    } catch (::opc::PackageError const& error) {
        // Its message names the package file, which the error of the side names already.
        throw PackageOpenError(side, path, error.reason());
    } catch (std::exception const& error) {
        throw PackageOpenError(side, path, error.what());
    }
}

} // namespace

template <std::size_t N>
OPCComparator<N>::OPCComparator(PartComparatorList comparators) : comparators_(std::move(comparators))
{
    for (auto const& comparator : comparators_)
        if (!comparator)
            throw std::invalid_argument("OPCComparator needs part comparators, not null pointers");
}

template <std::size_t N>
ComparisonGraph<N> OPCComparator<N>::operator()(std::array<std::u16string, N> const& paths) const
{
    std::array<std::vector<Part>, N> parts;
    for (std::size_t side = N; side-- > 0;)
        parts[side] = readParts(side, paths[side]);

    // accepted[c][side]: the parts of side that comparator c took.
    std::vector<std::array<std::vector<Part>, N>> accepted(comparators_.size());
    for (std::size_t side = 0; side < N; ++side)
        for (Part const& part : parts[side])
            for (std::size_t c = 0; c < comparators_.size(); ++c)
                if (comparators_[c]->isApplicable(part))
                    accepted[c][side].push_back(part);

    ComparisonGraph<N> result;
    std::vector<boost::any> keepAlive;
    keepAlive.reserve(comparators_.size());
    for (std::size_t c = 0; c < comparators_.size(); ++c) {
        std::array<PartRange, N> ranges;
        for (std::size_t side = 0; side < N; ++side)
            ranges[side] = PartRange(accepted[c][side]);
        ComparisonGraph<N> partial = comparators_[c]->compare(ranges);
        // The partial graph goes right after: its vertices and edges are moved
        // over as they are rather than copied.
        graph_detail::spliceListGraph(partial.graph, result.graph);
        keepAlive.push_back(std::move(partial.keepAlive));
    }
    result.keepAlive = std::move(keepAlive);
    return result;
}

template class OPCComparator<2>;
template class OPCComparator<3>;

} // namespace comparisons::opc
