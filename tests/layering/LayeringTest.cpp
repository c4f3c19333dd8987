// The include graph follows the layers: a file includes only its own library,
// the earlier libraries of its layer and the layers below it. The rule table
// below and the "Libraries inside each layer" block of ARCHITECTURE.md are one
// table written twice: change them together (a test compares them).
#include "tests/layering/SourceTree.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct Library {
    QString name;         // as ARCHITECTURE.md writes it: "platform/db", "model", "reports"
    QStringList prefixes; // the folders its files live in, with a trailing "/"
    int layer = 0;
    int order = 0;        // place in the whole bottom-to-top order
    bool widgets = false; // window code throughout, not only in views/
};

struct Layer {
    QString name;
    QStringList libraries; // bottom to top; empty: the folder is one library
    QStringList folders;   // several folders building one library (the model)
    bool widgets = false;
};

// Bottom to top. Keep in step with ARCHITECTURE.md ("Libraries inside each layer").
const std::vector<Layer>& layers() {
    static const std::vector<Layer> table = {
        {"platform",
         {"fileio", "zip", "profile", "crypto", "db", "ui", "gdi", "grid", "cad", "cad3d", "office",
          "cloudstore"},
         {}},
        {"foundation",
         {"util", "config", "db", "text", "datasources", "controls", "translation", "pictures", "grid",
          "options"},
         {}},
        {"airprops", {"gas", "formula", "charts", "treatment"}, {}},
        {"components", {"humidifier", "coilcalc", "fanselect", "hxselect"}, {}},
        {"model", {}, {"sections", "offer", "casing"}},
        {"reports", {}, {}},
        {"production", {}, {}},
        {"cad3d", {}, {}},
        {"cloud", {}, {}},
        {"tools", {}, {}},
        {"app", {}, {}, true},
        {"ui", {}, {}, true},
    };
    return table;
}

// Folders whose files may include anything of the project.
const QStringList kFreeFolders = {"tests", "bench", "fuzz"};
// Folders that build on their own: they include only their own files, and
// nothing else includes them.
const QStringList kSeparateFolders = {"platecalc",
                                      "wheelsel",
                                      "components/rotorverify",
                                      "components/calcdll",
                                      "components/heatersolver",
                                      "components/fanmodel",
                                      "components/fanlib",
                                      "components/pdfcompare"};
// The one public contract of a separate folder: the COM-style types, the
// identifiers and the client kit of libostrel. It includes only itself, and
// the tools and components that load the library include it.
const QString kPublicContract = QStringLiteral("platecalc/comlite/");
// The contract of the first fan maker's library stand-in: its records and
// entry points, the one header its callers share with it. It includes only
// itself; every library of the program may include it.
const QString kFanLibContract = QStringLiteral("components/fanlib/api/");
// Separate folders that link a static library of another one: the stand-in
// and the fan model it is built on.
const QList<QPair<QString, QString>> kSeparateLinks = {{"components/fanlib", "components/fanmodel"}};
// The second fan maker's library stand-in, a library of its layer, is built
// on the same fan model (linked into it, never into the program).
const QString kFanSelect = QStringLiteral("components/fanselect/");

std::vector<Library> libraries() {
    std::vector<Library> out;
    int order = 0;
    for (int l = 0; l < int(layers().size()); ++l) {
        const Layer& layer = layers()[l];
        if (!layer.libraries.isEmpty()) {
            for (const QString& lib : layer.libraries)
                out.push_back(
                    {layer.name + '/' + lib, {layer.name + '/' + lib + '/'}, l, order++, layer.widgets});
        } else {
            QStringList prefixes;
            for (const QString& f : layer.folders.isEmpty() ? QStringList{layer.name} : layer.folders)
                prefixes << f + '/';
            out.push_back({layer.name, prefixes, l, order++, layer.widgets});
        }
    }
    return out;
}

// Where a file of the source tree belongs.
struct Place {
    enum Kind { InLibrary, Free, Separate, Unknown } kind = Unknown;
    const Library* library = nullptr;
    bool views = false; // inside a views/ folder of its library
    QString folder;     // top folder, for the separate ones
};

Place placeOf(const QString& path) {
    static const std::vector<Library> libs = libraries();
    Place p;
    const QString top = path.section('/', 0, 0);
    if (kFreeFolders.contains(top)) {
        p.kind = Place::Free;
        return p;
    }
    for (const QString& folder : kSeparateFolders) {
        if (path.startsWith(folder + '/')) {
            p.kind = Place::Separate;
            p.folder = folder;
            return p;
        }
    }
    for (const Library& lib : libs) {
        for (const QString& prefix : lib.prefixes) {
            if (path.startsWith(prefix)) {
                p.kind = Place::InLibrary;
                p.library = &lib;
                const QStringList rest = path.mid(prefix.size()).split('/');
                p.views = rest.mid(0, rest.size() - 1).contains(QStringLiteral("views"));
                return p;
            }
        }
    }
    return p;
}

QString describe(const Place& p) {
    switch (p.kind) {
    case Place::InLibrary:
        return p.library->name + (p.views ? QStringLiteral(" (views)") : QString());
    case Place::Free:
        return QStringLiteral("tests/bench/fuzz");
    case Place::Separate:
        return p.folder;
    case Place::Unknown:
        break;
    }
    return QStringLiteral("no library of the layering table");
}

// Why `from` may not include `to`; nothing when it may.
std::optional<QString> breach(const QString& from, const QString& to) {
    const Place a = placeOf(from);
    const Place b = placeOf(to);
    if (a.kind == Place::Free) return std::nullopt;
    if (a.kind == Place::Separate) {
        if (from.startsWith(kPublicContract) && !to.startsWith(kPublicContract))
            return QStringLiteral("%1 is a contract of its own and includes only itself")
                .arg(kPublicContract);
        if (from.startsWith(kFanLibContract) && !to.startsWith(kFanLibContract))
            return QStringLiteral("%1 is a contract of its own and includes only itself")
                .arg(kFanLibContract);
        if (b.kind == Place::Separate && b.folder == a.folder) return std::nullopt;
        if (b.kind == Place::Separate && kSeparateLinks.contains(qMakePair(a.folder, b.folder)))
            return std::nullopt;
        return QStringLiteral("%1 builds on its own and includes nothing of the rest").arg(a.folder);
    }
    if (a.kind == Place::Unknown)
        return QStringLiteral("the file belongs to no library of the layering table");
    if (b.kind == Place::Free) return QStringLiteral("program code includes test, benchmark or fuzzing code");
    if (b.kind == Place::Separate && to.startsWith(kPublicContract) &&
        (a.library->name == QLatin1String("tools") ||
         a.library->name.startsWith(QLatin1String("components/"))))
        return std::nullopt;
    if (b.kind == Place::Separate && to.startsWith(kFanLibContract)) return std::nullopt;
    if (b.kind == Place::Separate && b.folder == QLatin1String("components/fanmodel") &&
        from.startsWith(kFanSelect))
        return std::nullopt;
    if (b.kind == Place::Separate)
        return QStringLiteral("%1 is loaded at run time, never included").arg(b.folder);
    if (b.kind == Place::Unknown)
        return QStringLiteral("the included file belongs to no library of the layering table");
    const Library& la = *a.library;
    const Library& lb = *b.library;
    if (b.views && !a.views && !la.widgets)
        return QStringLiteral("code outside views/ includes window code (%1)").arg(describe(b));
    if (lb.order <= la.order) return std::nullopt;
    if (lb.layer == la.layer) return QStringLiteral("%1 comes after %2 in its layer").arg(lb.name, la.name);
    return QStringLiteral("%1 is in a higher layer than %2").arg(lb.name, la.name);
}

struct Include {
    QString file; // relative to the source root
    int line = 0;
    QString text;     // as written
    QString resolved; // relative to the source root
    bool quoted = true;
    bool inTree = false; // the file is in the source tree (not made by the build: moc, uic)
};

using layering::sourceFiles;

std::vector<Include> includesOf(const QString& file) {
    static const QRegularExpression re(QStringLiteral(R"(^\s*#\s*include\s*(["<])([^">]+)[">])"));
    const QDir root(zantest::source(QString()));
    std::vector<Include> out;
    QFile f(root.filePath(file));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    int n = 0;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine());
        ++n;
        const QRegularExpressionMatch m = re.match(line);
        if (!m.hasMatch()) continue;
        Include inc{file, n, m.captured(2), m.captured(2), m.captured(1) == QLatin1String("\"")};
        if (inc.quoted) {
            // A quoted include is looked up beside the file first, then from the root.
            const QString beside = QFileInfo(file).path() + '/' + inc.text;
            if (QFileInfo::exists(root.filePath(beside))) inc.resolved = QDir::cleanPath(beside);
            inc.inTree = QFileInfo::exists(root.filePath(inc.resolved));
        }
        out.push_back(inc);
    }
    return out;
}

TEST(LayeringRules, TellAllowedIncludesFromBreaches) {
    struct {
        const char* from;
        const char* to;
        bool allowed;
    } const cases[] = {
        {"foundation/db/A.cpp", "foundation/db/B.h", true},
        {"foundation/text/A.cpp", "foundation/db/B.h", true},
        {"foundation/db/A.cpp", "foundation/text/B.h", false}, // later in its layer
        {"foundation/db/A.cpp", "platform/grid/B.h", true},    // any library of a lower layer
        {"platform/grid/A.cpp", "foundation/util/B.h", false}, // higher layer
        {"foundation/grid/views/A.cpp", "foundation/grid/B.h", true},
        {"foundation/grid/A.cpp", "foundation/grid/views/B.h", false}, // model uses its views
        {"foundation/options/views/A.cpp", "foundation/controls/views/B.h", true},
        {"foundation/controls/views/A.cpp", "foundation/options/views/B.h", false},
        {"foundation/options/A.cpp", "foundation/controls/views/B.h", false},
        {"sections/framework/A.cpp", "offer/B.h", true}, // one library
        {"casing/A.cpp", "sections/coils/B.h", true},
        {"offer/A.cpp", "sections/fans/views/B.h", false},
        {"sections/fans/views/A.cpp", "offer/B.h", true},
        {"sections/fans/views/A.cpp", "foundation/controls/views/B.h", true},
        {"airprops/formula/A.cpp", "sections/framework/B.h", false}, // the model is above
        {"offer/A.cpp", "reports/B.h", false},
        {"ui/A.cpp", "foundation/controls/views/B.h", true}, // window code throughout
        {"app/A.cpp", "ui/B.h", false},
        {"platecalc/com/A.cpp", "platecalc/B.h", true},
        {"platecalc/A.cpp", "foundation/util/B.h", false},
        {"wheelsel/A.cpp", "platecalc/B.h", false},
        {"components/humidifier/A.cpp", "platecalc/com/B.h", false},
        {"components/humidifier/A.cpp", "platecalc/comlite/B.h", true}, // the public contract
        {"tools/hxsel/A.cpp", "platecalc/comlite/B.h", true},
        {"tools/hxsel/A.cpp", "platecalc/com/B.h", false},
        {"tools/hxsel/A.cpp", "platecalc/engine/B.h", false},
        {"offer/A.cpp", "platecalc/comlite/B.h", false},
        {"platecalc/com/A.cpp", "platecalc/comlite/B.h", true},
        {"platecalc/comlite/A.cpp", "platecalc/engine/B.h", false},
        {"components/rotorverify/A.cpp", "components/rotorverify/B.h", true},
        {"components/rotorverify/A.cpp", "components/humidifier/B.h", false},
        {"components/humidifier/A.cpp", "components/rotorverify/B.h", false},
        {"wheelsel/A.cpp", "components/rotorverify/B.h", false}, // loaded by path, never included
        {"components/calcdll/A.cpp", "components/calcdll/B.h", true},
        {"components/calcdll/A.cpp", "foundation/util/B.h", false},
        {"components/coilcalc/A.cpp", "components/calcdll/B.h", false}, // the binding redeclares the contract
        {"tests/x/A.cpp", "components/calcdll/B.h", true},
        {"components/fanlib/A.cpp", "components/fanmodel/B.h", true}, // linked into the stand-in
        {"components/fanlib/A.cpp", "components/fanlib/api/B.h", true},
        {"components/fanmodel/A.cpp", "components/fanlib/B.h", false},
        {"components/fanlib/api/A.h", "components/fanmodel/B.h", false}, // the contract includes only itself
        {"components/fanlib/api/A.h", "components/fanlib/B.h", false},
        {"sections/fans/A.h", "components/fanlib/api/B.h", true}, // every caller shares the contract
        {"app/A.cpp", "components/fanlib/api/B.h", true},
        {"sections/fans/A.h", "components/fanlib/B.h", false},
        {"sections/fans/A.h", "components/fanmodel/B.h", false},
        {"components/calcdll/A.cpp", "components/fanmodel/B.h", false},
        {"components/fanselect/A.cpp", "components/fanmodel/B.h", true}, // linked into the stand-in
        {"components/fanselect/A.cpp", "foundation/util/B.h", true},
        {"components/coilcalc/A.cpp", "components/fanselect/B.h", false},
        {"sections/fans/A.h", "components/fanselect/api/B.h", true},
        {"foundation/util/A.cpp", "tests/support/TestSupport.h", false},
        {"tests/x/A.cpp", "ui/B.h", true},
        {"bench/x/A.cpp", "offer/B.h", true},
        {"fuzz/x/A.cpp", "platform/profile/B.h", true},
        {"foundation/newlib/A.cpp", "foundation/util/B.h", false}, // not in the table
        {"foundation/util/A.cpp", "foundation/newlib/B.h", false},
        {"foundation/A.cpp", "platform/db/B.h", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!breach(c.from, c.to).has_value(), c.allowed) << c.from << " -> " << c.to;
}

TEST(Layering, EveryIncludeFollowsTheOrderOfTheLibraries) {
    const QStringList files = sourceFiles();
    ASSERT_GT(files.size(), 50) << "source tree not found under " << zantest::source(QString()).toStdString();
    for (const QString& file : files) {
        for (const Include& inc : includesOf(file)) {
            if (!inc.quoted || !inc.inTree) continue;
            if (const auto why = breach(file, inc.resolved))
                ADD_FAILURE() << file.toStdString() << ':' << inc.line << ": #include \""
                              << inc.text.toStdString() << "\": " << why->toStdString() << " ["
                              << describe(placeOf(file)).toStdString() << " -> "
                              << describe(placeOf(inc.resolved)).toStdString() << ']';
        }
    }
}

// The CMake dependencies of the libraries: a `zan_...` target named in a
// folder's build file stands for a file of that library, so that the include
// rule decides whether the folder may depend on it. Nothing when the target is
// none of the table's.
std::optional<QString> fileOfTarget(QString target) {
    static const std::vector<Library> libs = libraries();
    if (!target.startsWith(QLatin1String("zan_"))) return std::nullopt;
    target = target.mid(4);
    const bool views = target.endsWith(QLatin1String("_views"));
    if (views) target.chop(6);
    const QString file = views ? QStringLiteral("views/X.h") : QStringLiteral("X.h");
    for (const Library& lib : libs) {
        const QString name = QString(lib.name).replace('/', '_');
        if (target == name) return lib.prefixes.first() + file;
        // A further library inside a folder that is one library of the table.
        if (!lib.name.contains('/') && target.startsWith(name + '_')) return lib.prefixes.first() + file;
    }
    for (const QString& folder : kSeparateFolders) {
        const QString name = QString(folder).replace('/', '_');
        if (target == name || target.startsWith(name + '_'))
            return folder + '/' + target.mid(name.size() + 1).replace('_', '/') + QStringLiteral("/X.h");
    }
    return std::nullopt;
}

struct Dependency {
    QString buildFile; // relative to the source root
    QString from;      // a file of the depending library (its views/ for VIEW_DEPS)
    QString target;
};

// The `zan_...` targets each build file of the tree names (its own aside),
// with the model's in cmake/Model.cmake.
std::vector<Dependency> cmakeDependencies() {
    static const QRegularExpression token(QStringLiteral(R"(\b(zan_[A-Za-z0-9_]+|VIEW_DEPS)\b|\))"));
    static const QStringList functions = {"zan_library", "zan_subdirs", "zan_target_common",
                                          "zan_test",    "zan_bench",   "zan_name_from_path"};
    const QDir root(zantest::source(QString()));
    QStringList files;
    for (const QString& top : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (kFreeFolders.contains(top) || !QFileInfo::exists(root.filePath(top + "/CMakeLists.txt")))
            continue;
        QDirIterator it(root.filePath(top), {QStringLiteral("CMakeLists.txt")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << root.relativeFilePath(it.next());
    }
    files.sort();
    files << QStringLiteral("cmake/Model.cmake");
    std::vector<Dependency> out;
    for (const QString& file : files) {
        QFile f(root.filePath(file));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        QString text;
        for (const QString& line : QString::fromUtf8(f.readAll()).split('\n'))
            text += line.section('#', 0, 0) + '\n';
        const QString folder =
            file == QLatin1String("cmake/Model.cmake") ? QStringLiteral("offer") : QFileInfo(file).path();
        bool views = false;
        auto it = token.globalMatch(text);
        while (it.hasNext()) {
            const QString t = it.next().captured(0);
            if (t == QLatin1String(")")) {
                views = false;
            } else if (t == QLatin1String("VIEW_DEPS")) {
                views = true;
            } else if (!functions.contains(t)) {
                out.push_back(
                    {file, folder + (views ? QStringLiteral("/views/X.cpp") : QStringLiteral("/X.cpp")), t});
            }
        }
    }
    return out;
}

TEST(LayeringRules, TargetsStandForTheirLibraries) {
    struct {
        const char* target;
        const char* file; // "" for a target outside the table
    } const cases[] = {
        {"zan_platform_db", "platform/db/X.h"},
        {"zan_foundation_options_views", "foundation/options/views/X.h"},
        {"zan_model", "sections/X.h"},
        {"zan_reports", "reports/X.h"},
        {"zan_platecalc_comlite", "platecalc/comlite/X.h"},
        {"zan_platecalc_engine", "platecalc/engine/X.h"},
        {"zan_tools_wheeldump", "tools/X.h"},
        {"zan_testsupport", ""},
        {"Qt6::Core", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileOfTarget(c.target).value_or(QString()).toStdString(), c.file) << c.target;
}

TEST(Layering, EveryLibrarysCMakeDependenciesFollowTheOrderOfTheLibraries) {
    const std::vector<Dependency> deps = cmakeDependencies();
    ASSERT_GT(deps.size(), 50u) << "build files not found under " << zantest::source(QString()).toStdString();
    for (const Dependency& d : deps) {
        const std::optional<QString> to = fileOfTarget(d.target);
        if (!to) continue; // a target of the build file itself or one outside the table
        if (const auto why = breach(d.from, *to))
            ADD_FAILURE() << d.buildFile.toStdString() << ": depends on " << d.target.toStdString() << ": "
                          << why->toStdString() << " [" << describe(placeOf(d.from)).toStdString() << " -> "
                          << describe(placeOf(*to)).toStdString() << ']';
    }
}

// QtWidgets headers by every name they are included under.
QSet<QString> widgetHeaders() {
    const QString base = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    auto names = [&](const QString& module) {
        QSet<QString> out;
        for (const QString& n : QDir(base + '/' + module).entryList(QDir::Files))
            out.insert(n);
        return out;
    };
    QSet<QString> widgets = names(QStringLiteral("QtWidgets"));
    widgets.subtract(names(QStringLiteral("QtCore")));
    widgets.subtract(names(QStringLiteral("QtGui")));
    return widgets;
}

TEST(Layering, OnlyWindowCodeUsesQtWidgets) {
    const QSet<QString> widgets = widgetHeaders();
    if (widgets.isEmpty())
        GTEST_SKIP() << "QtWidgets headers not found under "
                     << QLibraryInfo::path(QLibraryInfo::HeadersPath).toStdString();
    for (const QString& file : sourceFiles()) {
        const Place p = placeOf(file);
        if (p.kind != Place::InLibrary || p.views || p.library->widgets) continue;
        for (const Include& inc : includesOf(file)) {
            if (inc.quoted) continue;
            const QString module = inc.text.section('/', 0, 0);
            const QString name = inc.text.section('/', -1);
            if (module == QLatin1String("QtWidgets") || (!inc.text.contains('/') && widgets.contains(name)))
                ADD_FAILURE() << file.toStdString() << ':' << inc.line << ": #include <"
                              << inc.text.toStdString() << ">: QtWidgets outside views/ in "
                              << p.library->name.toStdString();
        }
    }
}

TEST(Layering, EverySourceFileBelongsToALibraryOfTheTable) {
    for (const QString& file : sourceFiles())
        EXPECT_NE(placeOf(file).kind, Place::Unknown)
            << file.toStdString()
            << ": add its library to the layering table (tests/layering/LayeringTest.cpp and "
            << "ARCHITECTURE.md, together)";
}

// The table as ARCHITECTURE.md writes it: one line a layer, "name: lib lib ..."
// or "name: folder+folder" for one library built from several folders.
QStringList tableLines() {
    QStringList out;
    for (const Layer& l : layers()) {
        QString line = l.name;
        if (!l.libraries.isEmpty())
            line += QStringLiteral(": ") + l.libraries.join(' ');
        else if (!l.folders.isEmpty())
            line += QStringLiteral(": ") + l.folders.join('+');
        if (l.widgets) line += QStringLiteral(" (window code throughout)");
        out << line;
    }
    out << QStringLiteral("anything: ") + kFreeFolders.join(' ');
    out << QStringLiteral("on their own: ") + kSeparateFolders.join(' ');
    return out;
}

TEST(Layering, ArchitecturePageStatesTheSameTable) {
    QFile f(zantest::source(QStringLiteral("ARCHITECTURE.md")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    const qsizetype heading = lines.indexOf(QStringLiteral("### Libraries inside each layer"));
    ASSERT_GE(heading, 0) << "ARCHITECTURE.md has no \"### Libraries inside each layer\" heading";
    qsizetype open = heading + 1;
    while (open < lines.size() && !lines[open].startsWith(QLatin1String("```")))
        ++open;
    QStringList block;
    for (qsizetype i = open + 1; i < lines.size() && !lines[i].startsWith(QLatin1String("```")); ++i)
        block << lines[i].simplified();
    EXPECT_EQ(block.join('\n').toStdString(), tableLines().join('\n').toStdString());
}

} // namespace
