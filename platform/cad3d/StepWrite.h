#pragma once
// Writing a document's model as STEP AP214 through an XCAF document.
#include "platform/cad3d/Model.h"

namespace zan::solid::detail {

struct StepSource {
    // The evaluated (parts: built) model of a referenced document file.
    std::function<std::shared_ptr<Model>(const QString& path)> load;
};

// Writes under a temporary name beside `path` and renames; throws Error.
void WriteStep(Model& top, const QString& path, const StepSource& source);
// Removes OpenCASCADE's console printers (once per process).
void SilenceMessages();

} // namespace zan::solid::detail
