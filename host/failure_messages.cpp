/*
 * Turns a caught failure into the text to show, naming one package where it can. failureMessage
 * rethrows the exception and lets its type choose the route: some errors carry a side, one is
 * matched by its package path, and the rest are traced by loading the packages again one at a
 * time. Each route ends in an index into packages, or in none, and then the failure's own text
 * stands.
 */
#include "failure_messages.hpp"

#include <vorda/comparisons/file.hpp>
#include <vorda/comparisons/repeated_child_error.hpp>

#include "comparisons/opc/package_open_error.hpp"

#include <kb/i18n.hpp>
#include <kz/core/model.hpp>
#include <opc/PackageError.hpp>
#include <vorda/datamodel/link_set.hpp>
#include <vorda/datamodel/requirement_set.hpp>

#include <boost/uuid/nil_generator.hpp>

#include <cstddef>
#include <optional>

namespace vorda_diff {

namespace {

std::string named(Package const& package, std::string const& text) { return PackageFailure(package, text).what(); }

// Whether the library loads the package on its own as a set of kind.
bool loads(Package const& package, PackageKind kind)
{
    kz::core::Model const model = kz::core::Model::create(boost::uuids::nil_uuid(), kz::core::ModelConstellation{},
                                                          [] { return kz::core::DefaultWorkQueueFactory{}(); });
    auto const root = vorda::comparisons::file::getRootElement(model, package.path);
    if (!root)
        return false;
    return kind == PackageKind::RequirementSet ? bool(vorda::datamodel::RequirementSet(*root))
                                               : bool(vorda::datamodel::LinkSet(*root));
}

std::optional<std::size_t> lastThatDoesNotLoad(std::vector<Package> const& packages, PackageKind kind)
{
    // The test compares before it decrements, so the body sees size - 1 down to 0 and an empty
    // vector skips the loop; three packages are tried as 2, 1, 0.
    for (std::size_t side = packages.size(); side-- > 0;)
        if (!loads(packages[side], kind))
            return side;
    return std::nullopt;
}

std::optional<std::size_t> lastWithPath(std::vector<Package> const& packages, std::string const& path)
{
    // The match is on the exact argument text, so another spelling of the same path finds nothing;
    // if two sides share a path, the later one is named.
    for (std::size_t side = packages.size(); side-- > 0;)
        if (packages[side].argument == path)
            return side;
    return std::nullopt;
}

} // namespace

std::string failureMessage(std::exception_ptr const& failure, std::vector<Package> const& packages, PackageKind kind)
{
    // The text as from the package of side, when there is one; else as it is.
    auto const fromSide = [&](std::optional<std::size_t> side, std::string const& namedText,
                              std::string const& ownText) {
        return side && *side < packages.size() ? named(packages[*side], namedText) : ownText;
    };
    auto const fromLoading = [&](std::string const& text) {
        return fromSide(lastThatDoesNotLoad(packages, kind), text, text);
    };
    try {
        // Handlers are tried in order, so the std::exception one must stay below those for any
        // type derived from it.
        std::rethrow_exception(failure);
    } catch (vorda::comparisons::RepeatedChildError const& error) {
        return fromSide(error.side(), error.what(), error.what());
    } catch (::comparisons::opc::PackageOpenError const& error) {
        return fromSide(error.side(), error.reason(), error.what());
    } catch (::opc::PackageError const& error) {
        if (auto const side = lastWithPath(packages, error.packageFile()))
            return named(packages[*side], error.reason());
        return fromLoading(error.what());
    } catch (std::exception const& error) {
        return fromLoading(error.what());
    } catch (...) {
        return "unknown error";
    }
}

} // namespace vorda_diff
