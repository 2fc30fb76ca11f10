// Exits 0 when the installed library tells that the package given as the
// argument is a requirement set, 1 otherwise.
#include <vorda/comparisons/compare.hpp>
#include <vorda/comparisons/file.hpp>

#include <kb/i18n.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: vorda_compare_consumer PACKAGE\n";
        return 2;
    }
    vorda::comparisons::file::PackagePath const path(kb::i18n::to_ustring(argv[1]));
    if (!vorda::comparisons::file::isRequirementSetFile(path)) {
        std::cerr << "vorda_compare_consumer: " << argv[1] << " is not a requirement set\n";
        return 1;
    }
    return 0;
}
