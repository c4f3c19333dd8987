// The class registry file of libostrel: whatever is read writes a file that
// reads back to the same tree and the same bytes; a refused text leaves the
// tree as it was. The client kit's look-ups on the tree end without fault.
#include "fuzz/FuzzSupport.h"
#include "platecalc/comlite/ClassRegistry.h"

#include <string_view>

namespace {

// A sentinel tree a refused parse must leave alone.
ostrel::RegKey Sentinel() {
    ostrel::RegKey root;
    root.createChild("Sentinel").setValue("", ostrel::RegValue::String("kept"));
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ostrel::RegKey root = Sentinel();
    if (!ostrel::ParseRegistry(text, root)) {
        zanfuzz::check(ostrel::FormatRegistry(root) == ostrel::FormatRegistry(Sentinel()),
                       "a refused text changed the tree");
        return 0;
    }
    const std::string written = ostrel::FormatRegistry(root);
    ostrel::RegKey back;
    zanfuzz::check(ostrel::ParseRegistry(written, back), "a written file cannot be read",
                   QString::fromStdString(written));
    zanfuzz::check(ostrel::FormatRegistry(back) == written, "write and read changed the file",
                   QString::fromStdString(written));
    // The look-ups the client kit makes.
    for (const ostrel::RegKey* key : root.children()) {
        root.find(key->name() + "\\CLSID");
        if (const ostrel::RegValue* v = key->value("")) {
            ostrel::GUID g{};
            ostrel::GuidFromString(v->text, g);
        }
    }
    return 0;
}
