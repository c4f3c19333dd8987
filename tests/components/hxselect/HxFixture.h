#pragma once
// What the component's client tests share: the staged libostrel registered
// in a temporary class registry (as the headless demo does it) and a record
// of a winter duty per product code.
#include "components/hxselect/CHxSelect.h"
#include "tests/support/TestSupport.h"
#include "tools/hxrec/HxRec.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace hxtest {

// ZAN_CLASS_REGISTRY names a registry of a temporary folder, into which
// `hxsel register` wrote the staged library, while the object lives.
class TempRegistry {
public:
    TempRegistry() : setting_("ZAN_CLASS_REGISTRY", path().toUtf8()) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZAN_CLASS_REGISTRY", path());
        p.setProcessEnvironment(env);
        p.start(zantest::tool("hxsel"), {"register"});
        registered_ = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QString path() const { return dir_.filePath("Classes.reg"); }
    QString folder() const { return dir_.path(); }
    bool registered() const { return registered_; }

private:
    QTemporaryDir dir_;
    zantest::ScopedEnvVar setting_;
    bool registered_ = false;
};

inline zan::hxselect::HxSettings Settings() {
    zan::hxselect::HxSettings s;
    s.programFolder = zantest::stage(QString());
    s.wheelLibrary = zantest::stage("libwendrix.so");
    return s;
}

// Sets named slots (the README's names) of a record; fails the test on a
// name that is not a slot.
inline zan::hxselect::InputRecord Record(int product,
                                         std::initializer_list<std::pair<const char*, double>> values) {
    zan::hxselect::InputRecord in = hxrec::DefaultRecord(product);
    for (const auto& [name, v] : values) {
        std::string error;
        EXPECT_TRUE(hxrec::SetValue(in, name, hxrec::Fixed(v, 6), error)) << error;
    }
    return in;
}

// 5000 m3/h each side at sea level (the flows as the program sends them,
// times the density factor 1.204), -10 C / 80 % outdoors, 22 C / 40 %
// return air.
inline zan::hxselect::InputRecord WinterPlates() {
    return Record(23, {{"flowExhaust", 6020},
                       {"flowOutdoor", 6020},
                       {"tReturn", 22},
                       {"rhReturn", 40},
                       {"tOutdoor", -10},
                       {"rhOutdoor", 80}});
}

// 10 000 m3/h each side, -10 C / 80 % outdoors, 22 C / 50 % return air.
inline zan::hxselect::InputRecord WinterWheels() {
    return Record(31, {{"flowExhaust", 10000},
                       {"flowOutdoor", 10000},
                       {"tReturn", 22},
                       {"rhReturn", 50},
                       {"tOutdoor", -10},
                       {"rhOutdoor", 80}});
}

// The summer states of the check season: 32 C / 40 % outdoors, 26 C / 50 %.
inline void AddSummerCheck(zan::hxselect::InputRecord& in) {
    in[40] = in[5];
    in[43] = in[1];
    in[41] = 32;
    in[42] = 40;
    in[44] = 26;
    in[45] = 50;
}

} // namespace hxtest
