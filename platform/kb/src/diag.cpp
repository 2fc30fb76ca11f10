/*
 * Prints the failure details to stderr, then aborts.
 */
#include "foundation/core/diag.hpp"

#include <cstdio>
#include <cstdlib>

namespace foundation::core::diag {

void terminate(char const* message, char const* file, int line, char const* function)
{
    // Null texts print as empty, since passing null for %s is undefined.
    std::fprintf(stderr, "fatal: %s\n  file: %s\n  line: %d\n  function: %s\n",
                 message ? message : "", file ? file : "", line, function ? function : "");
    // Flushed first because abort() need not flush open streams.
    std::fflush(stderr);
    std::abort();
}

} // namespace foundation::core::diag
