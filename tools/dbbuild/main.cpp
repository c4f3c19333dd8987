// dbbuild [--read-only] OUTPUT SCRIPT...
//
// Builds a database file from SQL scripts (a schema script, then seed
// scripts) in one transaction. The file is built under a unique temporary
// name (mkstemp) in the output's folder and renamed over OUTPUT only when every statement ran,
// so a failed build never leaves a half-filled database behind. With
// --read-only the file is made read-only for everyone (the catalogue
// databases, which the program never writes, are protected this way).
#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return static_cast<bool>(in) || in.eof();
}

int lineOf(const std::string& text, const char* at) {
    int line = 1;
    for (const char* p = text.c_str(); p < at && *p; ++p)
        if (*p == '\n') ++line;
    return line;
}

// Skips blanks and "--" comment lines, so that a reported line is the
// statement's own.
const char* skipBlanksAndComments(const char* p) {
    for (;;) {
        while (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')
            ++p;
        if (p[0] != '-' || p[1] != '-') return p;
        while (*p && *p != '\n')
            ++p;
    }
}

// Runs every statement of a script; reports the first failure with its line.
bool runScript(sqlite3* db, const fs::path& path) {
    std::string text;
    if (!readFile(path, text)) {
        std::fprintf(stderr, "dbbuild: cannot read %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    const char* sql = text.c_str();
    while (*sql) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        const char* start = skipBlanksAndComments(sql);
        if (sqlite3_prepare_v2(db, start, -1, &stmt, &tail) != SQLITE_OK) {
            // The error offset points into the statement when SQLite knows it.
            const int off = sqlite3_error_offset(db);
            const char* at = off >= 0 ? start + off : start;
            std::fprintf(stderr, "%s:%d: error: %s\n", path.c_str(), lineOf(text, at), sqlite3_errmsg(db));
            return false;
        }
        sql = tail;
        if (!stmt) continue; // only blanks or comments were left
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) {
            std::fprintf(stderr, "%s:%d: error: %s\n", path.c_str(), lineOf(text, start), sqlite3_errmsg(db));
            sqlite3_finalize(stmt);
            return false;
        }
        sqlite3_finalize(stmt);
    }
    return true;
}

bool exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "dbbuild: %s: %s\n", sql, err ? err : "failed");
        sqlite3_free(err);
        return false;
    }
    return true;
}

// True when `path` names the file open on `fd`: the name was not swapped
// for another file between its creation and SQLite's open.
bool sameFile(const fs::path& path, int fd) {
    struct stat byName {
    }, byFd{};
    return ::lstat(path.c_str(), &byName) == 0 && ::fstat(fd, &byFd) == 0 && S_ISREG(byName.st_mode) &&
           byName.st_dev == byFd.st_dev && byName.st_ino == byFd.st_ino;
}

// Builds into `temp`, the empty file created and held open on `fd`.
bool build(const fs::path& temp, int fd, int nScripts, char** scripts) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) !=
        SQLITE_OK) {
        std::fprintf(stderr, "dbbuild: cannot create %s: %s\n", temp.c_str(),
                     db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return false;
    }
    if (!sameFile(temp, fd)) {
        std::fprintf(stderr, "dbbuild: %s was replaced while it was being opened\n", temp.c_str());
        sqlite3_close(db);
        return false;
    }
    bool ok = exec(db, "PRAGMA foreign_keys = ON") && exec(db, "BEGIN");
    for (int i = 0; ok && i < nScripts; ++i)
        ok = runScript(db, scripts[i]);
    ok = ok && exec(db, "COMMIT");
    if (ok) {
        // A build that leaves a broken file is a failed build.
        sqlite3_stmt* st = nullptr;
        ok = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
             sqlite3_step(st) == SQLITE_ROW &&
             std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
        sqlite3_finalize(st);
        if (!ok) std::fprintf(stderr, "dbbuild: integrity check of %s failed\n", temp.c_str());
    }
    ok = ok && exec(db, "VACUUM");
    if (sqlite3_close(db) != SQLITE_OK) {
        std::fprintf(stderr, "dbbuild: cannot close %s\n", temp.c_str());
        ok = false;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    bool readOnly = false;
    if (argc > 1 && std::strcmp(argv[1], "--read-only") == 0) {
        readOnly = true;
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: dbbuild [--read-only] OUTPUT SCRIPT...\n"
                             "Runs the SQL scripts in order into a new SQLite file OUTPUT.\n");
        return 2;
    }
    const fs::path output = fs::absolute(argv[1]);
    std::error_code ec;
    fs::create_directories(output.parent_path(), ec);
    if (ec) {
        std::fprintf(stderr, "dbbuild: cannot create %s: %s\n", output.parent_path().c_str(),
                     ec.message().c_str());
        return 1;
    }
    // A temporary name nobody can guess or take first: mkstemp creates the
    // file exclusively beside the output (so that the rename stays on one
    // file system). SQLite takes the empty file as a new database.
    std::string name = output.string() + ".XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "dbbuild: cannot create a temporary file beside %s: %s\n", output.c_str(),
                     std::strerror(errno));
        return 1;
    }
    const fs::path temp = name;
    // mkstemp makes the file private; the database gets the mode a plain
    // create would give it.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0;
    if (!ok)
        std::fprintf(stderr, "dbbuild: cannot set the mode of %s: %s\n", temp.c_str(), std::strerror(errno));
    ok = ok && build(temp, fd, argc - 2, argv + 2);
    ::close(fd);
    if (ok && readOnly) {
        fs::permissions(temp, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                        fs::perm_options::replace, ec);
        if (ec) {
            std::fprintf(stderr, "dbbuild: cannot protect %s: %s\n", temp.c_str(), ec.message().c_str());
            ok = false;
        }
    }
    if (ok) {
        fs::rename(temp, output, ec);
        if (!ec) return 0;
        std::fprintf(stderr, "dbbuild: cannot rename %s to %s: %s\n", temp.c_str(), output.c_str(),
                     ec.message().c_str());
    }
    fs::remove(temp, ec);
    return 1;
}
