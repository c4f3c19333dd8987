/*
 * Keeps a tree of registry keys and values in memory and converts it to and from a line-based text
 * file. A caller gets the file's location from ClassRegistryPath, fills a tree with
 * LoadClassRegistry, edits it through RegKey and writes it back whole with SaveClassRegistry.
 * Names are looked up in folded form, while the spelling first given is what gets written.
 * FormatRegistry and ParseRegistry must stay in step, since text written by one is read back by
 * the other. Loading replaces the caller's tree only once the whole text has parsed, and saving
 * replaces the file only once the new text is fully written.
 */
#include "platecalc/comlite/ClassRegistry.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrel {

namespace {

constexpr std::string_view kHeader = "ZANREG 1";

// The deepest key path the file may hold, as in the system registry it
// stands in for. The tree is walked and freed recursively: a deeper path
// read from a damaged or hostile file would exhaust the stack.
constexpr int kMaxKeyDepth = 512;

// Control bytes are escaped so that a value always stays on one line: a line feed (10) becomes
// \x0A. Bytes from 0x80 up, such as UTF-8 text, pass through unchanged.
std::string Quote(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (const char c : s) {
        // Where char is signed, a byte from 0x80 up would be negative and pass the test below
        // 0x20, so the comparison and the shifts use the unsigned value.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7F) {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

// Reads a quoted text at the start of `s`; the rest after it is left in `s`.
bool Unquote(std::string_view& s, std::string& out) {
    if (s.empty() || s.front() != '"') {
        return false;
    }
    out.clear();
    std::size_t i = 1;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '"') {
            s.remove_prefix(i + 1);
            return true;
        }
        // Quote never writes a raw control byte, so one found here means the text was not produced
        // by it.
        if (static_cast<unsigned char>(c) < 0x20) {
            return false;
        }
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= s.size()) {
            return false;
        }
        const char e = s[i + 1];
        if (e == '\\' || e == '"') {
            out += e;
            i += 2;
        } else if (e == 'x' && i + 3 < s.size()) {
            const int hi = detail::HexDigit(s[i + 2]);
            const int lo = detail::HexDigit(s[i + 3]);
            if (hi < 0 || lo < 0) {
                return false;
            }
            out += static_cast<char>(hi * 16 + lo);
            i += 4;
        } else {
            return false;
        }
    }
    return false;
}

// Writes one section and then, recursively, a section for each child headed by its full path. The
// path is written unquoted, which works because IsValidKeyName keeps backslashes and control
// characters out of names.
void FormatKey(const RegKey& key, const std::string& path, std::string& out) {
    out += '[';
    out += path;
    out += "]\n";
    for (const auto& [name, v] : key.values()) {
        // The unnamed default value is written as a bare @, so it cannot be confused with a quoted
        // name.
        out += name.empty() ? std::string("@") : Quote(name);
        out += '=';
        if (v->type == RegValue::Type::String) {
            out += Quote(v->text);
        } else {
            // The text takes 6 + 8 characters and the terminator, 15 bytes in all; 31 comes out as
            // dword:0000001f.
            char buf[16];
            std::snprintf(buf, sizeof buf, "dword:%08x", static_cast<unsigned>(v->number));
            out += buf;
        }
        out += '\n';
    }
    // Children follow all of the key's own values, because the reader assigns a value line to the
    // last section header above it.
    for (const RegKey* c : key.children()) {
        FormatKey(*c, path + '\\' + c->name(), out);
    }
}

bool ParseValue(std::string_view data, RegValue& v) {
    if (!data.empty() && data.front() == '"') {
        std::string text;
        // Text left after the closing quote makes the whole line invalid.
        if (!Unquote(data, text) || !data.empty()) {
            return false;
        }
        v = RegValue::String(std::move(text));
        return true;
    }
    constexpr std::string_view kDword = "dword:";
    // Exactly eight digits are required, so the shifts below fill 32 bits and cannot overflow.
    if (data.substr(0, kDword.size()) != kDword || data.size() != kDword.size() + 8) {
        return false;
    }
    std::uint32_t n = 0;
    for (const char c : data.substr(kDword.size())) {
        const int d = detail::HexDigit(c);
        if (d < 0) {
            return false;
        }
        n = (n << 4) | static_cast<std::uint32_t>(d);
    }
    v = RegValue::Dword(n);
    return true;
}

// write may accept only part of the text or be interrupted by a signal, so the loop resumes from
// the first unwritten byte.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Creates missing parents first by calling itself on the part before the last slash. An empty
// folder counts as present, and an existing path that is not a directory fails.
bool MakeFolders(const std::string& folder) {
    if (folder.empty()) {
        return true;
    }
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) {
        return S_ISDIR(st.st_mode);
    }
    const std::size_t slash = folder.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash))) {
        return false;
    }
    // EEXIST is accepted because another process may create the folder between the stat and this
    // call.
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

} // namespace

// Folds only A to Z, independent of locale; other bytes stay as they are. The result is the lookup
// key for both children and values.
std::string FoldName(std::string_view name) {
    std::string s(name);
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

// Also applied by the registration script's parser to names after substitution. A backslash would
// split the name into two path levels when the file is read back.
bool IsValidKeyName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || u < 0x20 || u == 0x7F) {
            return false;
        }
    }
    return true;
}

RegKey* RegKey::child(std::string_view name) {
    const auto it = children_.find(FoldName(name));
    return it == children_.end() ? nullptr : it->second.get();
}

const RegKey* RegKey::child(std::string_view name) const {
    const auto it = children_.find(FoldName(name));
    return it == children_.end() ? nullptr : it->second.get();
}

// Returns the existing key, with its contents and original spelling, when the folded name is
// already there. Keys are held by pointer, so adding siblings does not move a key already referred
// to.
RegKey& RegKey::createChild(std::string_view name) {
    auto& slot = children_[FoldName(name)];
    if (!slot) {
        slot = std::make_unique<RegKey>(std::string(name));
    }
    return *slot;
}

// Erases the key together with everything below it; pointers and references into that subtree are
// dangling afterwards.
bool RegKey::removeChild(std::string_view name) {
    return children_.erase(FoldName(name)) > 0;
}

// The pointers still belong to this key and last only until the child is removed or the tree is
// destroyed.
std::vector<const RegKey*> RegKey::children() const {
    std::vector<const RegKey*> out;
    out.reserve(children_.size());
    for (const auto& [folded, key] : children_) {
        out.push_back(key.get());
    }
    return out;
}

const RegValue* RegKey::value(std::string_view name) const {
    const auto it = values_.find(FoldName(name));
    return it == values_.end() ? nullptr : &it->second.value;
}

void RegKey::setValue(std::string_view name, RegValue v) {
    const std::string folded = FoldName(name);
    const auto it = values_.find(folded);
    if (it != values_.end()) {
        // Only the data is replaced; the name keeps the spelling it was first stored with.
        it->second.value = std::move(v);
    } else {
        values_.emplace(folded, Named{std::string(name), std::move(v)});
    }
}

bool RegKey::removeValue(std::string_view name) {
    return values_.erase(FoldName(name)) > 0;
}

std::vector<std::pair<std::string, const RegValue*>> RegKey::values() const {
    std::vector<std::pair<std::string, const RegValue*>> out;
    out.reserve(values_.size());
    for (const auto& [folded, named] : values_) {
        out.emplace_back(named.name, &named.value);
    }
    return out;
}

// Walks one path part at a time and stops with null at the first missing key. For CLSID\X it looks
// up CLSID, then X below it; an empty path yields this key itself.
const RegKey* RegKey::find(std::string_view path) const {
    const RegKey* key = this;
    while (key != nullptr && !path.empty()) {
        const std::size_t sep = path.find('\\');
        key = key->child(path.substr(0, sep));
        path = sep == std::string_view::npos ? std::string_view{} : path.substr(sep + 1);
    }
    return key;
}

std::string FormatRegistry(const RegKey& root) {
    std::string out(kHeader);
    out += '\n';
    for (const RegKey* c : root.children()) {
        FormatKey(*c, c->name(), out);
    }
    return out;
}

// Builds a separate tree and rejects the text at the first bad line. Repeated sections merge into
// one key, and a repeated value takes the later data.
bool ParseRegistry(std::string_view text, RegKey& root) {
    RegKey parsed;
    RegKey* current = nullptr;
    bool header = false;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        // Accepts files saved with CRLF line ends.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!header) {
            if (line != kHeader) {
                return false;
            }
            header = true;
            continue;
        }
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            if (line.size() < 3 || line.back() != ']') {
                return false;
            }
            // Only the outer brackets are stripped, so a ] inside a key name survives.
            std::string_view path = line.substr(1, line.size() - 2);
            RegKey* key = &parsed;
            for (int depth = 1;; ++depth) {
                const std::size_t sep = path.find('\\');
                const std::string_view name = path.substr(0, sep);
                if (!IsValidKeyName(name) || depth > kMaxKeyDepth) {
                    return false;
                }
                key = &key->createChild(name);
                if (sep == std::string_view::npos) {
                    break;
                }
                path.remove_prefix(sep + 1);
            }
            current = key;
            continue;
        }
        // A value line before the first section has no key to belong to.
        if (current == nullptr) {
            return false;
        }
        std::string name;
        if (line.front() == '@') {
            // The name stays empty here, which is how the default value is stored. A quoted empty
            // name is refused below, leaving @ as its one spelling.
            line.remove_prefix(1);
        } else if (!Unquote(line, name) || name.empty()) {
            return false;
        }
        if (line.empty() || line.front() != '=') {
            return false;
        }
        line.remove_prefix(1);
        RegValue v;
        if (!ParseValue(line, v)) {
            return false;
        }
        current->setValue(name, std::move(v));
    }
    if (!header) {
        return false;
    }
    // Reached only when every line was accepted, so a failed parse leaves the caller's tree
    // untouched.
    root = std::move(parsed);
    return true;
}

// A non-empty ZAN_CLASS_REGISTRY is taken as the file path as it stands. Otherwise the file goes
// below XDG_CONFIG_HOME, or .config in HOME; relative settings of these are not used, and an empty
// result means no location was found.
std::string ClassRegistryPath() {
    const char* setting = std::getenv("ZAN_CLASS_REGISTRY");
    if (setting != nullptr && *setting != '\0') {
        return setting;
    }
    std::string base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] != '/') {
            return {};
        }
        base = std::string(home) + "/.config";
    }
    while (base.size() > 1 && base.back() == '/') {
        base.pop_back();
    }
    return base + "/Zan/Classes.reg";
}

// missingIsEmpty separates the two uses: registering starts from an empty tree when there is no
// file, while other callers get REGDB_E_CLASSNOTREG. Any other open, read or parse failure is
// REGDB_E_READREGDB, so a damaged file is not mistaken for an empty one.
HRESULT LoadClassRegistry(const std::string& path, RegKey& root, bool missingIsEmpty) {
    if (path.empty()) {
        return missingIsEmpty ? REGDB_E_READREGDB : REGDB_E_CLASSNOTREG;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            if (!missingIsEmpty) {
                return REGDB_E_CLASSNOTREG;
            }
            root = RegKey();
            return S_OK;
        }
        return REGDB_E_READREGDB;
    }
    std::string text;
    char buf[8192];
    bool ok = true;
    while (true) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ok = false;
            break;
        }
        if (n == 0) {
            break;
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!ok || !ParseRegistry(text, root)) {
        return REGDB_E_READREGDB;
    }
    return S_OK;
}

HRESULT SaveClassRegistry(const std::string& path, const RegKey& root) {
    if (path.empty()) {
        return REGDB_E_WRITEREGDB;
    }
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string{} : path.substr(0, slash);
    if (!MakeFolders(folder)) {
        return REGDB_E_WRITEREGDB;
    }
    // The temporary file sits beside the target because rename replaces a file atomically only
    // within one file system. mkstemp fills in the X characters, so temp then holds the real name.
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return REGDB_E_WRITEREGDB;
    }
    // A replaced file keeps its permissions.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    // The data is flushed to disk before the rename, so that the new name does not come to stand
    // for unwritten contents after a crash.
    const bool written = WriteAll(fd, FormatRegistry(root)) && ::fsync(fd) == 0;
    // Closed even when writing failed, and checked because close can report a late write error.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return REGDB_E_WRITEREGDB;
    }
    return S_OK;
}

} // namespace ostrel
