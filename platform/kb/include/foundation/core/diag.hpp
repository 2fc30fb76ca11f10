#pragma once

namespace foundation::core::diag {

// Reports a broken internal invariant on stderr (message, file, line and
// function, one per line) and aborts the process.
[[noreturn]] void terminate(char const* message, char const* file, int line, char const* function);

} // namespace foundation::core::diag
