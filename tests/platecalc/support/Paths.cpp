/*
 * Joins a relative name to one of three folders fixed by build macros, without checking that the
 * result exists.
 */
#include "tests/platecalc/support/OstrelClient.h"

namespace ostreltest {

std::string SourcePath(const std::string& relative) {
    return std::string(OSTREL_SOURCE_DIR) + "/" + relative;
}
std::string StagePath(const std::string& relative) {
    return std::string(OSTREL_STAGE_DIR) + "/" + relative;
}
std::string ToolPath(const std::string& name) {
    return std::string(OSTREL_TOOLS_DIR) + "/" + name;
}

} // namespace ostreltest
