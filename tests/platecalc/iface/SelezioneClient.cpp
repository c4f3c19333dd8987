#include "tests/platecalc/iface/SelezioneClient.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ostrel;

namespace ostreltest {

namespace {

// An indexed numeric result property: a getter of Index alone.
bool IsRecordNumber(const PiastreMember& m) {
    return m.kind == MemberKind::Get && std::string(m.params) == "s" && (m.out == 's' || m.out == 'd');
}

double RecordValue(IPiastre* p, const PiastreMember& m, SHORT i) {
    MemberArg a[2] = {};
    a[0].s = i;
    EXPECT_EQ(m.call(p, a), S_OK) << m.name;
    return m.out == 's' ? a[1].s : a[1].d;
}

} // namespace

Duty With(Duty duty, const Duty& changes) {
    for (const auto& c : changes) {
        bool found = false;
        for (auto& d : duty) {
            if (d.first == c.first) {
                d.second = c.second;
                found = true;
            }
        }
        if (!found) {
            duty.push_back(c);
        }
    }
    return duty;
}

Duty Priced(const Duty& duty) {
    return With(duty, {{"Sconto_F07_12", 1},
                       {"Sconto_F14_16", 1},
                       {"Sconto_F18_24", 1},
                       {"Sconto_B03_06", 1},
                       {"Sconto_Z07_12", 1},
                       {"Sconto_E0706_1211", 1},
                       {"Sconto_Z14_17", 1},
                       {"Sconto_E1413_1614", 1},
                       {"Sconto_Z18_24", 1},
                       {"Sconto_E1816_2422", 1},
                       {"Sconto_A03_06", 1}});
}

void SelezioneClient::SetUp() {
    FreshClient::SetUp();
    if (HasFatalFailure()) {
        return;
    }
    p = NewPiastre();
    ASSERT_NE(p, nullptr);
}

void SelezioneClient::TearDown() {
    if (p != nullptr) {
        p->Release();
        p = nullptr;
    }
    FreshClient::TearDown();
}

void SelezioneClient::Put(const Duty& duty) {
    for (const auto& [name, value] : duty) {
        HRESULT hr = 0;
        const DISPID id = DispidOf(p, name, &hr);
        ASSERT_EQ(hr, S_OK) << name;
        const InvokeResult r = Invoke(p, id, DISPATCH_PROPERTYPUT, {Double(value)});
        ASSERT_EQ(r.hr, S_OK) << name;
    }
}

SHORT SelezioneClient::Run(const Duty& duty) {
    Put(duty);
    const InvokeResult r = Invoke(p, DispidOf(p, "Selezione"), DISPATCH_METHOD, {});
    EXPECT_EQ(r.hr, S_OK);
    EXPECT_EQ(r.value.vt, VT_I2);
    return r.value.iVal;
}

double SelezioneClient::Get(const std::string& name) {
    const InvokeResult r = Invoke(p, DispidOf(p, name), DISPATCH_PROPERTYGET, {});
    EXPECT_EQ(r.hr, S_OK) << name;
    return r.value.vt == VT_I2 ? r.value.iVal : r.value.dblVal;
}

double SelezioneClient::Get(const std::string& name, SHORT index) {
    const InvokeResult r = Invoke(p, DispidOf(p, name), DISPATCH_PROPERTYGET, {Short(index)});
    EXPECT_EQ(r.hr, S_OK) << name;
    return r.value.vt == VT_I2 ? r.value.iVal : r.value.dblVal;
}

std::vector<double> SelezioneClient::Records(SHORT n) {
    std::vector<double> all;
    for (const PiastreMember& m : kPiastreMembers) {
        if (!IsRecordNumber(m)) {
            continue;
        }
        for (SHORT i = 0; i < n; ++i) {
            all.push_back(RecordValue(p, m, i));
        }
    }
    return all;
}

std::vector<double> SelezioneClient::RecordValues(SHORT i) {
    std::vector<double> all;
    for (const PiastreMember& m : kPiastreMembers) {
        if (IsRecordNumber(m)) {
            all.push_back(RecordValue(p, m, i));
        }
    }
    return all;
}

bool SelezioneClient::AllFinite(const std::vector<double>& values) {
    for (double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

} // namespace ostreltest
