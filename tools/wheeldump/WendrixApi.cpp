/*
 * Opens a shared library by absolute path and fills the function pointers of WendrixApi from its
 * exports, giving up with a reason at the first step that fails.
 */
#include "tools/wheeldump/WendrixApi.h"

#include <dlfcn.h>

namespace wheeldump {

namespace {

template <class Fn> bool Bind(void* handle, const char* name, Fn* fn, std::string* error) {
    *fn = reinterpret_cast<Fn>(dlsym(handle, name));
    if (*fn == nullptr && error) *error = std::string("missing export ") + name;
    return *fn != nullptr;
}

} // namespace

bool WendrixApi::load(const std::string& path, std::string* error) {
    // dlopen searches the system library folders for a name without a slash, so relative names are
    // refused.
    if (path.empty() || path[0] != '/') {
        if (error) *error = "the library must be named by an absolute path: " + path;
        return false;
    }
    // RTLD_NOW resolves undefined symbols here, so they fail the load and not a later call.
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        if (error) *error = dlerror();
        return false;
    }
    return Bind(handle, "SeleRota", &SeleRota, error) && Bind(handle, "GeoRotaNew", &GeoRotaNew, error) &&
           Bind(handle, "DiaToDime", &DiaToDime, error) && Bind(handle, "Sigla", &Sigla, error) &&
           Bind(handle, "SiglaSized", &SiglaSized, error) &&
           Bind(handle, "Torna_ClasseEnergetica", &Torna_ClasseEnergetica, error) &&
           Bind(handle, "Torna_OACF_EATR", &Torna_OACF_EATR, error);
}

} // namespace wheeldump
