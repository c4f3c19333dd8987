// The standard fans of the line-2 machines, read from the staged line-2
// catalogue: every demo fan of a size is a standard fan of its machine,
// listed by maker in rising motor power, and the demo units' fans find
// their standard motor code among them.
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/casing/StagedLine.h"
#include "tests/support/DemoCatalogue.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace zan;
namespace demo = zantest::demo;

class VentModelliStdTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(linea_.Apri(2)); }
    zantest::StagedLine linea_;
    ScopedRecordingNotifier notes_;
};

// The standard motor code of a demo fan's motor: tenths of its kW.
int codiceMotore(const CVentMandata& s) {
    return int(std::lround(s.motore.kw * 10));
}

// Each size's machine lists its standard fans by maker in rising motor
// power; each demo fan of the size, chosen by the selection in the size's
// demo unit, is one of them: its entry has the fan's designation (a
// Ziehl-Abegg fan's article) and motor, its count of fans (NUMFAN) and a
// lowest speed (GIRIMIN) the fan reaches, and its motor code (TIPOMOT).
TEST_F(VentModelliStdTest, EveryDemoFanIsAStandardFanOfItsMachineInMotorPowerOrder) {
    for (int taglia = 0; taglia < int(demo::kSizes.size()); ++taglia) {
        COffer o;
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnit(o, taglia, 7, &why)) << why.toStdString();
        CVentMandata* v = nullptr;
        for (CBaseSect* sez : o.ListaSezioni)
            if (!v) v = dynamic_cast<CVentMandata*>(sez);
        ASSERT_NE(v, nullptr);
        for (int n : VentiDemoTaglia(taglia)) {
            // Line 2 has no fan walls.
            if (VentiDemo()[size_t(n)].zwall > 1) continue;
            const short ditta = VentiDemo()[size_t(n)].ditta;
            SCOPED_TRACE(::testing::Message() << "size " << taglia << ", " << VentiDemo()[size_t(n)].nome);
            ASSERT_TRUE(ApplicaVentDemo(*v, n, &why)) << why.toStdString();
            EXPECT_EQ(v->GetVariabile(QStringLiteral("TIPOMOT")), codiceMotore(*v));
            const VentModelInfo* m = nullptr;
            for (const VentModelInfo& e : v->modelliStd)
                if ((ditta == 0 ? e.Descrizione : e.CODART.trimmed()) ==
                        v->datiFunzionamento.Designazione() &&
                    e.POTMOTORE == v->motore.kw)
                    m = &e;
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->CostruttoreVent, ditta == 0 ? 1 : 2);
            // NUMFAN counts the fans: two for a twin.
            EXPECT_EQ(m->NUMFAN, v->numDoppio > 0 ? 2 : 1);
            EXPECT_LE(m->GIRIMIN, v->datiFunzionamento.NFunzi());
        }
        for (short ditta : {short(0), short(3)}) {
            CVentMandata s;
            s.Offerta = &o;
            s.ditta = ditta;
            s.LoadModelliStd();
            EXPECT_FALSE(s.modelliStd.empty()) << taglia << " " << ditta;
            EXPECT_TRUE(std::is_sorted(
                s.modelliStd.begin(), s.modelliStd.end(),
                [](const VentModelInfo& x, const VentModelInfo& y) { return x.POTMOTORE < y.POTMOTORE; }))
                << taglia << " " << ditta;
            for (const VentModelInfo& e : s.modelliStd)
                EXPECT_EQ(e.CostruttoreVent, ditta == 0 ? 1 : 2) << taglia;
            s.Offerta = nullptr;
        }
    }
}

// The fans of every line-2 demo unit, supply and return, are taken as the
// selection takes them: their list is loaded and they answer their standard
// motor code (which the line's price formulas read) without more.
TEST_F(VentModelliStdTest, TheDemoUnitsFansFindTheirStandardMotorCode) {
    for (const DemoUnitForma& f : DemoUnitForme())
        for (int taglia = 0; taglia < int(demo::kSizes.size()); ++taglia) {
            SCOPED_TRACE(::testing::Message() << f.nome << " size " << taglia);
            COffer o;
            o.TestMode = true;
            QString why;
            if (!f.HaTaglia(taglia)) {
                // A size the unit is not built at is refused, with the reason.
                EXPECT_FALSE(f.build(o, taglia, &why));
                EXPECT_FALSE(why.isEmpty());
                continue;
            }
            ASSERT_TRUE(f.build(o, taglia, &why)) << why.toStdString();
            int ventilatori = 0;
            for (CBaseSect* sez : o.ListaSezioni)
                if (auto* v = dynamic_cast<CVentMandata*>(sez)) {
                    ++ventilatori;
                    EXPECT_FALSE(v->modelliStd.empty()) << v->Posizione;
                    EXPECT_TRUE(v->IsVentilatoreScelto()) << v->Posizione;
                    EXPECT_EQ(v->GetVariabile(QStringLiteral("TIPOMOT")), codiceMotore(*v)) << v->Posizione;
                }
            EXPECT_GT(ventilatori, 0);
        }
}

// Line 2 takes only a standard fan of the unit's machine: the selection
// keeps the standard fans among the fans it finds, and a choice whose maker
// and series the machine lists no fan of at the working point takes none
// (the EC series of the second maker in the smallest size). A twin
// standard fan gives two fans (numDoppio 1).
TEST_F(VentModelliStdTest, OnlyAStandardFanOfTheMachineIsTaken) {
    struct Caso {
        int taglia;      // the unit's size
        const char* fan; // the demo fan's choices
        bool preso;
        int numDoppio;
    };
    const Caso casi[] = {
        {demo::kTaglio200, "THLZ 250 housed", true, 0},   {demo::kTaglio025, "THLZ 250 housed", true, 0},
        {demo::kTaglio200, "NPA 500 twin plug", true, 1}, {demo::kTaglio025, "ZP 450 plug EC", false, 0},
        {demo::kTaglio050, "ZP 450 wall of 4", true, 0}, // the machine lists the fan alone
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.fan << " in size " << c.taglia);
        COffer o;
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnit(o, c.taglia, 7, &why)) << why.toStdString();
        CVentMandata* v = nullptr;
        for (CBaseSect* s : o.ListaSezioni)
            if (!v) v = dynamic_cast<CVentMandata*>(s);
        ASSERT_NE(v, nullptr);
        int n = -1;
        for (int i = 0; i < int(VentiDemo().size()); ++i)
            if (QLatin1String(VentiDemo()[size_t(i)].nome) == QLatin1String(c.fan)) n = i;
        ASSERT_GE(n, 0);
        why.clear();
        EXPECT_EQ(ApplicaVentDemo(*v, n, &why), c.preso) << why.toStdString();
        EXPECT_EQ(v->IsVentilatoreScelto(), c.preso);
        EXPECT_EQ(why.isEmpty(), c.preso) << why.toStdString();
        if (!c.preso) continue;
        EXPECT_EQ(v->numDoppio, c.numDoppio);
        const QString d = v->datiFunzionamento.Designazione();
        EXPECT_TRUE(std::any_of(v->modelliStd.begin(), v->modelliStd.end(), [&](const VentModelInfo& e) {
            return (v->ditta == 0 ? e.Descrizione : e.CODART.trimmed()) == d;
        })) << d.toStdString();
    }
}

// Line 2 prices its fan as a standard fan: the fan kind's value carries the
// price of the standard fan's row (by maker, fan kind, diameter and standard
// motor code), once for each fan; every fan of every demo unit finds its row.
TEST_F(VentModelliStdTest, TheFanKindPricesTheStandardFanOnce) {
    for (const DemoUnitForma& f : DemoUnitForme())
        for (int taglia = 0; taglia < int(demo::kSizes.size()); ++taglia) {
            SCOPED_TRACE(::testing::Message() << f.nome << " size " << taglia);
            COffer o;
            o.TestMode = true;
            QString why;
            if (!f.HaTaglia(taglia)) {
                // A size the unit is not built at is refused, with the reason.
                EXPECT_FALSE(f.build(o, taglia, &why));
                EXPECT_FALSE(why.isEmpty());
                continue;
            }
            ASSERT_TRUE(f.build(o, taglia, &why)) << why.toStdString();
            for (CBaseSect* sez : o.ListaSezioni) {
                auto* v = dynamic_cast<CVentMandata*>(sez);
                if (!v) continue;
                const QString chiave = QStringLiteral("VSTD%1-%2-%3-%4")
                                           .arg(v->ditta)
                                           .arg(v->GetValoreAccessorio(opzvent::GenereVentilatore))
                                           .arg(v->diametro)
                                           .arg(v->GetVariabile(QStringLiteral("TIPOMOT")));
                const auto riga = theCatalogoSezioni().FindPrezzo(chiave);
                ASSERT_TRUE(riga) << chiave.toStdString();
                EXPECT_GT(CurrencyToDouble(riga->prezzo), 0) << chiave.toStdString();
                v->BuildPrezziPorte();
                const auto voce = std::find_if(v->PrezziOpzioni.begin(), v->PrezziOpzioni.end(),
                                               [&](const priceInfo& p) { return p.codice == riga->codice; });
                ASSERT_NE(voce, v->PrezziOpzioni.end()) << chiave.toStdString();
                EXPECT_NEAR(CurrencyToDouble(voce->prezzoUnitario) * voce->quantita,
                            CurrencyToDouble(riga->prezzo) * v->GetNVent(), 0.01)
                    << chiave.toStdString();
            }
        }
}

// The fan of a line-2 unit, first of its sections, with the demo fan n
// taken (false when it is not a standard fan of the unit's machine).
CVentMandata* primoVentilatore(COffer& o) {
    for (CBaseSect* s : o.ListaSezioni)
        if (auto* v = dynamic_cast<CVentMandata*>(s)) return v;
    return nullptr;
}

// Line 2 has no fan item of its own (the fan kind's option prices the fan,
// and option items weigh nothing there): the section still weighs its fans
// once, as the selection took them, on top of its own
// priced items (motor and drive of a housed fan), for every standard fan
// of every size: housed, plug fans with their motor, twins.
TEST_F(VentModelliStdTest, TheSectionWeighsItsStandardFansOnce) {
    for (int taglia = 0; taglia < int(demo::kSizes.size()); ++taglia) {
        COffer o;
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnit(o, taglia, 7, &why)) << why.toStdString();
        CVentMandata* v = primoVentilatore(o);
        ASSERT_NE(v, nullptr);
        for (int n : VentiDemoTaglia(taglia)) {
            if (VentiDemo()[size_t(n)].zwall > 1) continue; // line 2 has no fan walls
            SCOPED_TRACE(::testing::Message() << VentiDemo()[size_t(n)].nome << " size " << taglia);
            ASSERT_TRUE(ApplicaVentDemo(*v, n, &why)) << why.toStdString();
            v->CalcPrezzo();
            const QString chiave = QStringLiteral("VSTD%1-%2-%3-%4")
                                       .arg(v->ditta)
                                       .arg(v->GetValoreAccessorio(opzvent::GenereVentilatore))
                                       .arg(v->diametro)
                                       .arg(v->GetVariabile(QStringLiteral("TIPOMOT")));
            const auto riga = theCatalogoSezioni().FindPrezzo(chiave);
            ASSERT_TRUE(riga) << chiave.toStdString();
            ASSERT_GT(riga->peso, 0);
            // The fan as the selection took it (a COMEFRI plug fan with its
            // motor), once for each fan.
            const double ventilatori =
                (v->pesoVentilatore + (v->IsPlugFan() && v->ditta == 0 ? v->motore.pesoMotore : 0.0)) *
                v->GetNVent();
            ASSERT_GT(ventilatori, 0);
            double proprie = 0; // the own priced items: motor and drive
            for (const priceInfo& p : v->Prezzi)
                if (p.quantita > 0 && p.pesoUnitario > 0 && p.prezzoUnitario > COleCurrency())
                    proprie += p.quantita * p.pesoUnitario;
            EXPECT_NEAR(v->GetPesoItems(), proprie + ventilatori, 0.05);
            EXPECT_GE(v->GetPeso(), ventilatori);
        }
    }
}

// Every belt-driven standard fan of every line-2 size finds a ready drive,
// under a side outlet and under a vertical one, and keeps its motor; the
// drive's side codes are in the line's price list.
TEST_F(VentModelliStdTest, EveryBeltDrivenStandardFanFindsItsDrive) {
    for (int taglia = 0; taglia < int(demo::kSizes.size()); ++taglia) {
        COffer o;
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnit(o, taglia, 7, &why)) << why.toStdString();
        CVentMandata* v = primoVentilatore(o);
        ASSERT_NE(v, nullptr);
        int cinghia = 0;
        for (int n : VentiDemoTaglia(taglia)) {
            if (VentiDemo()[size_t(n)].tipo == opzvent::PlugFan) continue;
            for (int disposizione : {148, 149}) {
                SCOPED_TRACE(::testing::Message() << VentiDemo()[size_t(n)].nome << " size " << taglia
                                                  << " motor position " << disposizione);
                ASSERT_TRUE(ApplicaVentDemo(*v, n, &why)) << why.toStdString();
                v->SetValoreAccessorio(opzvent::Disposizione, disposizione);
                EXPECT_TRUE(v->SelezionaTrasmissione());
                EXPECT_NE(v->motore.IdMotore, -1);
                EXPECT_GT(v->numCinghie, 0);
                for (const QString& c : v->CodiciTrasmissione(true))
                    EXPECT_TRUE(o.FindPrezzoCodice(c)) << c.toStdString();
                ++cinghia;
            }
        }
        EXPECT_GE(cinghia, 4); // two belt-driven fans a size at least
    }
}

} // namespace
