// The virtual table of IPiastre against its member table: every property put
// through its slot is read back by name through IDispatch and the reverse, so
// a slot or dispid out of place fails.
#include "tests/platecalc/iface/FreshLoad.h"
#include "tests/platecalc/iface/PiastreClient.h"
#include "tests/platecalc/support/OstrelClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>

using namespace ostrel;
using namespace ostreltest;

namespace {

// Each test on a fresh load of the library, so it starts from the state at load.
class IPiastreMembers : public FreshClient {};

const PiastreMember* Find(const std::string& name, MemberKind kind) {
    for (const PiastreMember& m : kPiastreMembers) {
        if (name == m.name && m.kind == kind) {
            return &m;
        }
    }
    return nullptr;
}

// Inputs whose get returns what the put stored (all inputs with both).
std::vector<const PiastreMember*> PlainInputPuts() {
    std::vector<const PiastreMember*> out;
    for (const PiastreMember& m : kPiastreMembers) {
        // Inputs take no parameter but the value; the result puts take Index.
        if (m.kind == MemberKind::Put && std::string(m.params).size() == 1 && m.dispid != 144 &&
            Find(m.name, MemberKind::Get) != nullptr) {
            out.push_back(&m);
        }
    }
    return out;
}

// A value of its own for each member, so that two slots on one field show.
double ValueFor(const PiastreMember& m, int round) {
    return m.params[std::string(m.params).size() - 1] == 's' ? 100 * round + m.dispid
                                                             : 0.25 + 1000.0 * round + m.dispid;
}

void PutThroughSlot(IPiastre* p, const PiastreMember& m, double v) {
    if (m.params[0] == 's') {
        ASSERT_EQ(CallSlot(p, m.slot, static_cast<SHORT>(v)), S_OK) << m.name;
    } else {
        ASSERT_EQ(CallSlot(p, m.slot, v), S_OK) << m.name;
    }
}

double GetThroughSlot(IPiastre* p, const PiastreMember& get) {
    if (get.out == 's') {
        SHORT s = -1;
        EXPECT_EQ(CallSlot(p, get.slot, &s), S_OK) << get.name;
        return s;
    }
    double d = -1;
    EXPECT_EQ(CallSlot(p, get.slot, &d), S_OK) << get.name;
    return d;
}

double GetByName(IPiastre* p, const std::string& name) {
    HRESULT hr = 0;
    const DISPID id = DispidOf(p, name, &hr);
    EXPECT_EQ(hr, S_OK) << name;
    InvokeResult r = Invoke(p, id, DISPATCH_PROPERTYGET, {});
    EXPECT_EQ(r.hr, S_OK) << name;
    return r.value.vt == VT_I2 ? r.value.iVal : r.value.dblVal;
}

TEST_F(IPiastreMembers, SlotsFollowAscendingDispidGetBeforePut) {
    EXPECT_EQ(kPiastreMemberCount, 298u);
    std::set<std::string> names;
    for (unsigned i = 0; i < kPiastreMemberCount; ++i) {
        const PiastreMember& m = kPiastreMembers[i];
        names.insert(m.name);
        EXPECT_EQ(m.slot, 7 + i) << m.name;
        if (i > 0) {
            const PiastreMember& prev = kPiastreMembers[i - 1];
            const bool ordered =
                prev.dispid < m.dispid || (prev.dispid == m.dispid && prev.kind == MemberKind::Get &&
                                           m.kind == MemberKind::Put && std::string(prev.name) == m.name);
            EXPECT_TRUE(ordered) << prev.name << " before " << m.name;
        }
    }
    EXPECT_EQ(names.size(), 183u);
    // Dispids the callers compile against.
    const std::map<std::string, DISPID> known = {{"CodiceCliente", 1},      {"PortataAriaRinnovo", 10},
                                                 {"ScontoModulari", 45},    {"NumeroRecuperatori", 46},
                                                 {"SiglaModello", 70},      {"Selezione", 78},
                                                 {"PriceCalc", 114},        {"AltitudePressAmb", 153},
                                                 {"CallVersion", 172},      {"NrApp_AHU", 175},
                                                 {"AdiabaticCooling", 181}, {"sigla_tovra", 194},
                                                 {"Sconto_F07_12", 204},    {"Sconto_A03_06", 214},
                                                 {"Versione_Ostrel", 216},  {"f_trsp", 220},
                                                 {"f_cambio", 221}};
    PiastreObject p;
    for (const auto& [name, dispid] : known) {
        EXPECT_EQ(DispidOf(p.get(), name), dispid) << name;
    }
}

// The whole table, one line per slot: slot, dispid, kind, name, parameter
// types and output type, against a listing written out by hand, so a wrong
// dispid, type or order in the table fails even where server and client agree.
TEST_F(IPiastreMembers, TableEqualsTheMemberListing) {
    std::ostringstream out;
    for (const PiastreMember& m : kPiastreMembers) {
        const char* kind = m.kind == MemberKind::Get ? "get" : m.kind == MemberKind::Put ? "put" : "method";
        out << m.slot << ' ' << m.dispid << ' ' << kind << ' ' << m.name << " (" << m.params << ") ";
        if (m.out == 0) {
            out << '-';
        } else {
            out << m.out;
        }
        out << '\n';
    }
    ExpectGolden(out.str(), "tests/platecalc/iface/golden/members.txt");
}

TEST_F(IPiastreMembers, PutThroughSlotReadsBackByNameAndTheReverse) {
    PiastreObject p;
    const auto puts = PlainInputPuts();
    ASSERT_EQ(puts.size(), 70u);
    // Slot puts first, every one before any read, so two slots on one field show.
    for (const PiastreMember* m : puts) {
        PutThroughSlot(p.get(), *m, ValueFor(*m, 1));
    }
    for (const PiastreMember* m : puts) {
        EXPECT_EQ(GetByName(p.get(), m->name), ValueFor(*m, 1)) << m->name;
    }
    for (const PiastreMember* m : puts) {
        const VARIANT v =
            m->params[0] == 's' ? Short(static_cast<SHORT>(ValueFor(*m, 2))) : Double(ValueFor(*m, 2));
        EXPECT_EQ(Invoke(p.get(), DispidOf(p.get(), m->name), DISPATCH_PROPERTYPUT, {v}).hr, S_OK) << m->name;
    }
    for (const PiastreMember* m : puts) {
        EXPECT_EQ(GetThroughSlot(p.get(), *Find(m->name, MemberKind::Get)), ValueFor(*m, 2)) << m->name;
    }
}

TEST_F(IPiastreMembers, PutOnlyInputsTouchNoReadableInput) {
    PiastreObject p;
    const auto puts = PlainInputPuts();
    for (const PiastreMember* m : puts) {
        PutThroughSlot(p.get(), *m, ValueFor(*m, 1));
    }
    int putOnly = 0;
    for (const PiastreMember& m : kPiastreMembers) {
        if (m.kind == MemberKind::Put && std::string(m.params).size() == 1 &&
            Find(m.name, MemberKind::Get) == nullptr) {
            ++putOnly;
            PutThroughSlot(p.get(), m, 7);
            EXPECT_EQ(Invoke(p.get(), m.dispid, DISPATCH_PROPERTYPUT, {Short(9)}).hr, S_OK) << m.name;
        }
    }
    EXPECT_EQ(putOnly, 24);
    for (const PiastreMember* m : puts) {
        EXPECT_EQ(GetByName(p.get(), m->name), ValueFor(*m, 1)) << m->name;
    }
}

TEST_F(IPiastreMembers, ResultsAreZeroAtLoadAndPutsLeaveThem) {
    PiastreObject p;
    for (const PiastreMember& m : kPiastreMembers) {
        const std::string params = m.params;
        // The record getters take Index only; the per-slot puts take Index and the value.
        if (m.dispid < 46 || m.dispid == 153 || (m.kind == MemberKind::Method)) {
            continue;
        }
        if (m.kind == MemberKind::Put && params.size() == 2) {
            if (params[1] == 's') {
                EXPECT_EQ(CallSlot(p.get(), m.slot, SHORT{0}, SHORT{77}), S_OK) << m.name;
            } else {
                EXPECT_EQ(CallSlot(p.get(), m.slot, SHORT{0}, 77.5), S_OK) << m.name;
            }
        }
    }
    int getters = 0;
    for (const PiastreMember& m : kPiastreMembers) {
        if (m.kind != MemberKind::Get || std::string(m.params) != "s" || m.dispid == 216 || m.dispid < 46) {
            continue;
        }
        ++getters;
        for (SHORT index : {SHORT{0}, SHORT{3}, SHORT{499}}) {
            InvokeResult r = Invoke(p.get(), m.dispid, DISPATCH_PROPERTYGET, {Short(index)});
            EXPECT_EQ(r.hr, S_OK) << m.name;
            const double v = r.value.vt == VT_I2 ? r.value.iVal : r.value.dblVal;
            // The double-model flag of series 0, model 0 is a single pack.
            EXPECT_EQ(v, 0.0) << m.name << " Index " << index;
        }
    }
    EXPECT_EQ(getters, 50);
}

} // namespace
