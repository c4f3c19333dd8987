#pragma once
// A locale whose decimal separator is a comma, for the tests that the
// harness' numbers do not follow the environment's locale.
#include <string>

namespace hxseltest {

inline constexpr const char* kCommaLocale = "it_IT.UTF-8";

// True when kCommaLocale can be set: the system has it, or it was compiled
// with localedef into a temporary folder that LOCPATH (set in this process,
// so children inherit it) now names. The folder goes at exit.
bool CommaLocaleAvailable();

} // namespace hxseltest
