#pragma once
// ZAN_ASSERT states an invariant of the model. The test build defines
// ZAN_CHECK_INVARIANTS (cmake/Zan.cmake), where a broken invariant stops the
// program with its text and place; elsewhere the check compiles to nothing,
// so it must have no effect the program relies on.
#include <cstdio>
#include <cstdlib>

namespace zan {

[[noreturn]] inline void InvarianteViolato(const char* text, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, text);
    std::fflush(stderr);
    std::abort();
}

} // namespace zan

#if defined(ZAN_CHECK_INVARIANTS)
#define ZAN_ASSERT(cond) ((cond) ? void(0) : ::zan::InvarianteViolato(#cond, __FILE__, __LINE__))
#else
#define ZAN_ASSERT(cond) ((void)0)
#endif
