#pragma once
// The class registry: the tree of keys and values that registration writes
// and clients read to find a class's library, kept in one text file.
//
// Key and value names compare without case (ASCII letters) and keep the
// case they were first written with. Each key has an optional default value
// and named values; a value is a string or a 32-bit number.
//
// The file, in UTF-8, one item a line:
//
//     ZANREG 1
//     [CLSID\{16DB31A2-2212-4A24-B240-9BBD0118E914}]
//     @="Piastre Class"
//     "ThreadingModel"="Apartment"
//     "Count"=dword:0000000a
//
// The first line is the header. A key is a line `[path]`, its path the key
// names from the root joined by `\`; every key has its own line, parents
// before children, so empty keys are kept. Value lines follow their key:
// `@` is the default value, other names are quoted. In quoted text `\\`,
// `\"` and `\xHH` (a byte below 0x20 or 0x7F) are the escapes. Blank lines
// and lines starting with `;` are ignored. A key path is at most 512 names
// deep. Keys and values are written in name order, so equal trees give
// equal files.
//
// The file is named by the environment setting ZAN_CLASS_REGISTRY; without
// it, $XDG_CONFIG_HOME/Zan/Classes.reg ($HOME/.config when XDG_CONFIG_HOME
// is unset or not absolute).

#include "platecalc/comlite/ComLite.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

struct RegValue {
    enum class Type { String, Dword };
    Type type = Type::String;
    std::string text;         // String
    std::uint32_t number = 0; // Dword

    static RegValue String(std::string s) { return {Type::String, std::move(s), 0}; }
    static RegValue Dword(std::uint32_t n) { return {Type::Dword, {}, n}; }
    bool operator==(const RegValue&) const = default;
};

class RegKey {
public:
    explicit RegKey(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // Child keys by name (case-blind); null when absent.
    RegKey* child(std::string_view name);
    const RegKey* child(std::string_view name) const;
    // The child, created when absent.
    RegKey& createChild(std::string_view name);
    bool removeChild(std::string_view name); // with its whole subtree
    bool hasChildren() const { return !children_.empty(); }
    std::vector<const RegKey*> children() const; // in name order

    // Named values; the empty name is the default value.
    const RegValue* value(std::string_view name) const;
    void setValue(std::string_view name, RegValue v);
    bool removeValue(std::string_view name);
    std::vector<std::pair<std::string, const RegValue*>> values() const; // in name order

    // The key at a `\`-separated path below this one; null when absent.
    const RegKey* find(std::string_view path) const;

private:
    struct Named {
        std::string name;
        RegValue value;
    };
    std::string name_;
    std::map<std::string, std::unique_ptr<RegKey>> children_; // by folded name
    std::map<std::string, Named> values_;                     // by folded name
};

// Folds ASCII letters to lower case, for the case-blind comparisons.
std::string FoldName(std::string_view name);

// A key name the file can hold: not empty, no `\`, no control character.
bool IsValidKeyName(std::string_view name);

// The file text of the tree below `root`, and back. Parse gives false for
// text that is not a registry file.
std::string FormatRegistry(const RegKey& root);
bool ParseRegistry(std::string_view text, RegKey& root);

// The registry file's path from the settings; empty when none can be formed
// (no setting, no usable XDG_CONFIG_HOME and no HOME).
std::string ClassRegistryPath();

// Reads the file. A missing file is an empty registry when `missingIsEmpty`
// (S_OK), else REGDB_E_CLASSNOTREG. Unreadable or malformed: REGDB_E_READREGDB.
HRESULT LoadClassRegistry(const std::string& path, RegKey& root, bool missingIsEmpty);

// Writes the file whole: a temporary file beside it, then renamed over it,
// so a failure leaves the file as it was. Creates missing folders.
// REGDB_E_WRITEREGDB on failure.
HRESULT SaveClassRegistry(const std::string& path, const RegKey& root);

} // namespace ostrel
