// The registrar: runs the module's registration script against the class
// registry in register or unregister mode, and adds or removes the type
// library's entry. The whole change is made in memory and the file is
// written once, so a failure leaves the file as it was.
//
// Script syntax, one key a line:
//     ROOT { [ForceRemove|NoRemove] name [= s 'text' | = d number] [{ ... }]
//            val name = s 'text' }
// Tokens are separated by white space. Names are words or quoted ('...',
// '' for a quote). Keywords compare without case. %MODULE% in a name or
// text is the library's absolute path, %% a percent sign; the substituted
// text is never read as script.
#include "platecalc/com/Registrar.h"

#include "platecalc/comlite/ClassRegistry.h"
#include "platecalc/comlite/Identifiers.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

namespace {

// The registration script of class Piastre, as the module carries it.
constexpr std::string_view kRegistrationScript = R"(HKCR
{
	Ostrel.Piastre.1 = s 'Piastre Class'
	{
		CLSID = s '{16DB31A2-2212-4A24-B240-9BBD0118E914}'
	}
	Ostrel.Piastre = s 'Piastre Class'
	{
		CLSID = s '{16DB31A2-2212-4A24-B240-9BBD0118E914}'
		CurVer = s 'Ostrel.Piastre.1'
	}
	NoRemove CLSID
	{
		ForceRemove {16DB31A2-2212-4A24-B240-9BBD0118E914} = s 'Piastre Class'
		{
			ProgID = s 'Ostrel.Piastre.1'
			VersionIndependentProgID = s 'Ostrel.Piastre'
			ForceRemove 'Programmable'
			InprocServer32 = s '%MODULE%'
			{
				val ThreadingModel = s 'Apartment'
			}
			'TypeLib' = s '{A49E72BC-4DBC-4575-8220-F90EA7C3D1B4}'
		}
	}
}
)";

// E_FAIL for a script the registrar cannot read (it is fixed, so this is a
// fault of the build, caught by the registration tests).
constexpr HRESULT kScriptError = E_FAIL;

struct Item {
    enum class Flag { None, ForceRemove, NoRemove };
    bool isValue = false; // `val name = ...` of the enclosing key
    Flag flag = Flag::None;
    std::string name;
    std::optional<RegValue> value;
    std::vector<Item> children;
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return FoldName(a) == FoldName(b);
}

class ScriptParser {
public:
    ScriptParser(std::string_view text, const std::string& modulePath) : text_(text), module_(modulePath) {}

    // The items of the one root key, which must be the class root.
    bool Parse(std::vector<Item>& items) {
        std::string root;
        bool quoted = false;
        if (!Next(root, quoted) || quoted ||
            !(EqualsNoCase(root, "HKCR") || EqualsNoCase(root, "HKEY_CLASSES_ROOT"))) {
            return false;
        }
        if (!Expect("{") || !ParseList(items)) {
            return false;
        }
        std::string rest;
        return !Next(rest, quoted) && error_.empty();
    }

private:
    // Items up to and including the closing brace.
    bool ParseList(std::vector<Item>& items) {
        while (true) {
            std::string tok;
            bool quoted = false;
            if (!Next(tok, quoted)) {
                return false;
            }
            if (!quoted && tok == "}") {
                return true;
            }
            Item item;
            if (!quoted && EqualsNoCase(tok, "val")) {
                item.isValue = true;
            } else if (!quoted && EqualsNoCase(tok, "ForceRemove")) {
                item.flag = Item::Flag::ForceRemove;
            } else if (!quoted && EqualsNoCase(tok, "NoRemove")) {
                item.flag = Item::Flag::NoRemove;
            } else {
                pending_ = {tok, quoted};
            }
            if (!Next(tok, quoted) || (!quoted && IsPunct(tok)) || !Substitute(tok, item.name)) {
                return false;
            }
            if (!item.isValue && !IsValidKeyName(item.name)) {
                return false;
            }
            std::string look;
            if (!Next(look, quoted)) {
                return false;
            }
            if (!quoted && look == "=") {
                RegValue v;
                if (!ParseValue(v)) {
                    return false;
                }
                item.value = std::move(v);
                if (!Next(look, quoted)) {
                    return false;
                }
            } else if (item.isValue) {
                return false;
            }
            if (!quoted && look == "{" && !item.isValue) {
                if (!ParseList(item.children)) {
                    return false;
                }
            } else {
                pending_ = {look, quoted};
            }
            items.push_back(std::move(item));
        }
    }

    bool ParseValue(RegValue& v) {
        std::string type;
        std::string data;
        bool quoted = false;
        if (!Next(type, quoted) || quoted || !Next(data, quoted)) {
            return false;
        }
        std::string text;
        if (!Substitute(data, text)) {
            return false;
        }
        if (EqualsNoCase(type, "s")) {
            v = RegValue::String(std::move(text));
            return true;
        }
        if (EqualsNoCase(type, "d")) {
            char* end = nullptr;
            const unsigned long long n = std::strtoull(text.c_str(), &end, 0);
            if (text.empty() || *end != '\0' || n > 0xFFFFFFFFull) {
                return false;
            }
            v = RegValue::Dword(static_cast<std::uint32_t>(n));
            return true;
        }
        return false;
    }

    static bool IsPunct(const std::string& t) { return t == "{" || t == "}" || t == "="; }

    bool Expect(std::string_view what) {
        std::string tok;
        bool quoted = false;
        return Next(tok, quoted) && !quoted && tok == what;
    }

    // The next token: a quoted text or a word up to the next white space
    // (braces and `=` are words of their own). False at the end of the
    // script or on an unterminated quote.
    bool Next(std::string& tok, bool& quoted) {
        if (pending_) {
            tok = pending_->first;
            quoted = pending_->second;
            pending_.reset();
            return true;
        }
        while (pos_ < text_.size() && IsSpace(text_[pos_])) {
            ++pos_;
        }
        if (pos_ >= text_.size()) {
            return false;
        }
        tok.clear();
        quoted = false;
        const char c = text_[pos_];
        if (c == '\'') {
            quoted = true;
            ++pos_;
            while (true) {
                if (pos_ >= text_.size()) {
                    error_ = "unterminated quote";
                    return false;
                }
                if (text_[pos_] == '\'') {
                    if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                        tok += '\'';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    return true;
                }
                tok += text_[pos_++];
            }
        }
        while (pos_ < text_.size() && !IsSpace(text_[pos_])) {
            tok += text_[pos_++];
        }
        return true;
    }

    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    // Replaces %MODULE% and %%; any other %NAME% is an error.
    bool Substitute(const std::string& in, std::string& out) const {
        out.clear();
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (in[i] != '%') {
                out += in[i];
                continue;
            }
            const std::size_t end = in.find('%', i + 1);
            if (end == std::string::npos) {
                return false;
            }
            const std::string_view name = std::string_view(in).substr(i + 1, end - i - 1);
            if (name.empty()) {
                out += '%';
            } else if (EqualsNoCase(name, "MODULE")) {
                out += module_;
            } else {
                return false;
            }
            i = end;
        }
        return true;
    }

    std::string_view text_;
    const std::string& module_;
    std::size_t pos_ = 0;
    std::optional<std::pair<std::string, bool>> pending_;
    std::string error_;
};

void Register(RegKey& parent, const Item& item) {
    if (item.isValue) {
        parent.setValue(item.name, *item.value);
        return;
    }
    if (item.flag == Item::Flag::ForceRemove) {
        parent.removeChild(item.name);
    }
    RegKey& key = parent.createChild(item.name);
    if (item.value) {
        key.setValue("", *item.value);
    }
    for (const Item& c : item.children) {
        Register(key, c);
    }
}

void Unregister(RegKey& parent, const Item& item) {
    if (item.isValue) {
        if (item.flag != Item::Flag::NoRemove) {
            parent.removeValue(item.name);
        }
        return;
    }
    RegKey* key = parent.child(item.name);
    if (key == nullptr) {
        return;
    }
    if (item.flag == Item::Flag::ForceRemove) {
        parent.removeChild(item.name);
        return;
    }
    for (const Item& c : item.children) {
        Unregister(*key, c);
    }
    if (item.flag != Item::Flag::NoRemove && !key->hasChildren()) {
        parent.removeChild(item.name);
    }
}

// The absolute path of this library, found from an address inside it.
bool ModulePath(std::string& path) {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&RegisterServer), &info) == 0 || info.dli_fname == nullptr) {
        return false;
    }
    char resolved[PATH_MAX];
    if (::realpath(info.dli_fname, resolved) == nullptr) {
        return false;
    }
    path = resolved;
    return !path.empty() && path.front() == '/';
}

std::string TypeLibVersion() {
    return std::to_string(kOstrelLibMajor) + "." + std::to_string(kOstrelLibMinor);
}

// The type library's entry: its version key with the help string, the
// library file for its locale, flags and help folder; and the interface's
// key naming the type library.
void RegisterTypeLib(RegKey& root, const std::string& module) {
    char locale[16];
    std::snprintf(locale, sizeof locale, "%x", static_cast<unsigned>(kOstrelLibLocale));
    RegKey& version =
        root.createChild("TypeLib").createChild(GuidToString(LIBID_OSTRELLib)).createChild(TypeLibVersion());
    version.setValue("", RegValue::String(kOstrelLibHelp));
    version.createChild(locale).createChild("linux64").setValue("", RegValue::String(module));
    version.createChild("FLAGS").setValue("", RegValue::String("0"));
    version.createChild("HELPDIR").setValue("", RegValue::String(module.substr(0, module.rfind('/'))));

    RegKey& itf = root.createChild("Interface").createChild(GuidToString(IID_IPiastre));
    itf.setValue("", RegValue::String("IPiastre"));
    RegKey& lib = itf.createChild("TypeLib");
    lib.setValue("", RegValue::String(GuidToString(LIBID_OSTRELLib)));
    lib.setValue("Version", RegValue::String(TypeLibVersion()));
}

void UnregisterTypeLib(RegKey& root) {
    if (RegKey* typeLib = root.child("TypeLib")) {
        if (RegKey* lib = typeLib->child(GuidToString(LIBID_OSTRELLib))) {
            lib->removeChild(TypeLibVersion());
            if (!lib->hasChildren()) {
                typeLib->removeChild(GuidToString(LIBID_OSTRELLib));
            }
        }
    }
    if (RegKey* itf = root.child("Interface")) {
        itf->removeChild(GuidToString(IID_IPiastre));
    }
}

HRESULT Run(bool registering) {
    const std::string file = ClassRegistryPath();
    if (file.empty()) {
        return REGDB_E_WRITEREGDB;
    }
    std::string module;
    if (!ModulePath(module)) {
        return SELFREG_E_CLASS;
    }
    std::vector<Item> items;
    ScriptParser parser(kRegistrationScript, module);
    if (!parser.Parse(items)) {
        return kScriptError;
    }
    RegKey root;
    const HRESULT loaded = LoadClassRegistry(file, root, registering);
    if (!registering && loaded == REGDB_E_CLASSNOTREG) {
        return S_OK; // no registry file: nothing is registered
    }
    if (FAILED(loaded)) {
        return loaded;
    }
    for (const Item& item : items) {
        if (registering) {
            Register(root, item);
        } else {
            Unregister(root, item);
        }
    }
    if (registering) {
        RegisterTypeLib(root, module);
    } else {
        UnregisterTypeLib(root);
    }
    return SaveClassRegistry(file, root);
}

} // namespace

HRESULT RegisterServer() {
    return Run(true);
}

HRESULT UnregisterServer() {
    return Run(false);
}

} // namespace ostrel
