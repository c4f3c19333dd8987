// hxrec: fills an input record of the exchanger selection component from
// named values, runs the component once and prints the count or the code,
// every output record and the texts.
//
//   hxrec [options] <product code> [name=value ...]
//
// Options: --input=<file> (name=value lines; blank lines and lines starting
// with # are skipped), --library=<absolute libwendrix.so>, --hoval=<folder>,
// --eri=<price file>, --customer=<code>. The class registry is the one named
// by ZAN_CLASS_REGISTRY, else the build's <stage>/Classes.reg; the wheel
// library is <stage>/libwendrix.so unless --library names another.
#include "components/hxselect/CHxSelect.h"
#include "tools/hxrec/HxRec.h"
#include "tools/wheeldump/StageLibrary.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: hxrec [--input=file] [--library=/abs/libwendrix.so] [--hoval=folder] "
                         "[--eri=file] [--customer=code] <product code> [name=value ...]\n");
    return 2;
}

bool ReadLines(const std::string& path, std::vector<std::string>& out) {
    std::ifstream f(path);
    if (!f) return false;
    std::string line;
    while (std::getline(f, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t a = line.find_first_not_of(" \t");
        if (a == std::string::npos || line[a] == '#') continue;
        const std::size_t b = line.find_last_not_of(" \t");
        out.push_back(line.substr(a, b - a + 1));
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    zan::hxselect::HxSettings settings;
    settings.wheelLibrary = QString::fromStdString(zantools::StageLibrary("libwendrix.so"));
    QString hoval, eri, customer;
    std::vector<std::string> values;
    int product = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto opt = [&](const char* prefix, std::string& v) {
            const std::size_t n = std::strlen(prefix);
            if (a.compare(0, n, prefix) != 0) return false;
            v = a.substr(n);
            return true;
        };
        std::string v;
        if (a == "--help") return Usage();
        if (opt("--library=", v)) {
            settings.wheelLibrary = QString::fromStdString(v);
        } else if (opt("--hoval=", v)) {
            hoval = QString::fromStdString(v);
        } else if (opt("--eri=", v)) {
            eri = QString::fromStdString(v);
        } else if (opt("--customer=", v)) {
            customer = QString::fromStdString(v);
        } else if (opt("--input=", v)) {
            if (!ReadLines(v, values)) {
                std::fprintf(stderr, "hxrec: cannot read %s\n", v.c_str());
                return 2;
            }
        } else if (product < 0 && a.find('=') == std::string::npos) {
            // A whole number of its own: beyond an int it names no product.
            const auto r = std::from_chars(a.data(), a.data() + a.size(), product);
            if (r.ec != std::errc() || r.ptr != a.data() + a.size() || product < 0) return Usage();
        } else {
            values.push_back(a);
        }
    }
    if (product < 0) return Usage();
    if (std::getenv("ZAN_CLASS_REGISTRY") == nullptr)
        setenv("ZAN_CLASS_REGISTRY", zantools::StageLibrary("Classes.reg").c_str(), 1);
    zan::hxselect::InputRecord in = hxrec::DefaultRecord(product);
    for (const std::string& nv : values) {
        const std::size_t eq = nv.find('=');
        std::string error;
        if (eq == std::string::npos) {
            std::fprintf(stderr, "hxrec: not name=value: %s\n", nv.c_str());
            return 2;
        }
        auto trim = [](std::string s) {
            const std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
            return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
        };
        if (!hxrec::SetValue(in, trim(nv.substr(0, eq)), trim(nv.substr(eq + 1)), error)) {
            std::fprintf(stderr, "hxrec: %s\n", error.c_str());
            return 2;
        }
    }
    zan::hxselect::CHxSelect component(settings);
    component.SetCustomerCodeHE(customer, {}, {}, QStringLiteral("0"));
    if (!hoval.isEmpty()) component.SetCustomerCodeHoval({}, {}, hoval, {});
    if (!eri.isEmpty()) component.SetPricePathERI(eri);
    const std::string text = hxrec::RunAndPrint(component, in);
    std::fwrite(text.data(), 1, text.size(), stdout);
    const QString error = component.UltimoErrore();
    if (!error.isEmpty()) std::fprintf(stderr, "hxrec: %s\n", error.toUtf8().constData());
    return 0;
}
