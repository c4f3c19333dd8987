#pragma once
// Units of the fan's casing and drawing tests: a plenum, a filter and a fan
// of the demo fan range on a 1400 x 1300 mm passage, with the fan's
// options as a scenario sets them, and a readable dump of what the fan
// leaves in the module records (wall panels with their machinings, the
// omega profiles, the CAD objects and blocks).
#include "offer/Offer.h"
#include "production/ModuleRecordsDump.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/StartupTables.h"
#include "tests/production/DrawingScenarios.h"

#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace zantest {

using OpzioniVent = std::vector<std::pair<int, int>>;

// The drawing fixture with the start-up tables loaded (the fan walls'
// layouts among them).
class VentCadFixture : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        zan::DatabasiAvvio d;
        ASSERT_TRUE(d.macchine.open(path("macchine.mdb"), zan::db::Access::ReadOnly));
        ASSERT_TRUE(d.macchineJov.open(path("macchine.mdb"), zan::db::Access::ReadOnly));
        ASSERT_TRUE(d.prezzi.open(path("prezzi.mdb"), zan::db::Access::ReadOnly));
        ASSERT_TRUE(d.prezziJov.open(path("prezzi.mdb"), zan::db::Access::ReadOnly));
        ASSERT_TRUE(zan::theTabelleAvvio().Carica(d, 1));
    }
    void TearDown() override {
        zan::theTabelleAvvio().Svuota();
        DrawingFixture::TearDown();
    }
};

// Sets an option of the section's map whether or not the catalogue lists it.
inline void SetOpzione(zan::CBaseSect& s, int opzione, int valore) {
    s.Accessori[opzione].valore = valore;
}

// The demo fan number n, chosen and priced, with the options.
inline bool ScegliVentilatore(zan::CVentMandata& v, int n, const OpzioniVent& opzioni) {
    QString why;
    // The ducts ask 350 Pa of static pressure: the demo fans run near their
    // best efficiency, on a belt drive from a 4- or 6-pole motor.
    v.staticautile = 350;
    if (!zan::ApplicaVentDemo(v, n, &why)) {
        ADD_FAILURE() << why.toStdString();
        return false;
    }
    SetOpzione(v, zan::opzvent::Disposizione, 148);
    for (const auto& [opzione, valore] : opzioni)
        SetOpzione(v, opzione, valore);
    // The price list of the tests holds no fan rows: a priced fan.
    v.prezzoVentilatore = zan::COleCurrency(1500, 0);
    v.Valida = 1;
    v.GetLunghezza();
    return true;
}

// A plenum, a panel filter and the demo fan n (last of the unit) or, with
// fanPrima, the fan first and the others after it, on a net passage of
// 1400 x 1300 mm (12000 m3/h) that holds the demo fans up to 630 mm.
inline zan::CVentMandata* UnitaVentilatore(zan::COffer& o, int n, const OpzioniVent& opzioni = {},
                                           bool fanPrima = false) {
    o.TestMode = true;
    SizeDamperUnit(o);
    o.SetGrandezza(true, QStringLiteral("ZN 20"), 2.5, 0, 0, o.IDMacchina, 1300, 1400);
    o.Portata = 12000;
    zan::CVentMandata* v = nullptr;
    auto ventilatore = [&] {
        v = dynamic_cast<zan::CVentMandata*>(AggiungiSezione(o, zan::SezVentilatore));
        return v && ScegliVentilatore(*v, n, opzioni);
    };
    if (fanPrima && !ventilatore()) return nullptr;
    AggiungiSezione(o, zan::SezPlenum, {{850, 852}});
    AggiungiSezione(o, zan::SezFiltroCella);
    if (!fanPrima && !ventilatore()) return nullptr;
    FinisciUnita(o, false);
    return v;
}

// The fan's share of the module records: its module's walls with every
// panel's place, size, code, open flag and machinings, the walls' omega
// profiles, then the CAD objects and blocks of the modules.
inline QString DumpVentilatore(const zan::COffer& o) {
    using namespace zan;
    QString t;
    auto f1 = [](double v) { return QString::number(v, 'f', 1); };
    for (size_t i = 0; i < o.Moduli.size(); ++i) {
        const infoPannelliSezione& m = o.Moduli[i];
        t += QStringLiteral("module %1 length %2 width %3 closed")
                 .arg(i + 1)
                 .arg(f1(m.LunghezzaInterna), f1(m.BaseModulo));
        for (unsigned char c : m.LatiChiusi)
            t += QStringLiteral(" %1").arg(int(c));
        t += QStringLiteral(" valid %1\n").arg(int(m.Valido));
        for (size_t w = 0; w < m.Pareti.size() && w < 6; ++w) {
            const infoPareteSezione& p = m.Pareti[w];
            t += QStringLiteral(" wall %1\n").arg(w);
            for (const svilPann& s : p.Sviluppi) {
                t += QStringLiteral("  panel at %1 %2 clear %3 x %4 code \"%5\"%6\n")
                         .arg(f1(s.posx), f1(s.posy), f1(s.lucex), f1(s.lucey), s.codice,
                              s.bEmpty ? QStringLiteral(" open") : QString());
                for (const lavPann& l : s.lavorazioni)
                    t += QStringLiteral("   machining kind %1 hole %2 at %3 %4 size %5 x %6\n")
                             .arg(l.tipo)
                             .arg(l.tipoForo)
                             .arg(f1(l.x), f1(l.y))
                             .arg(l.sx)
                             .arg(l.sy);
            }
            for (int k = 0; k < p.Omega.GetSize(); ++k) {
                const infoOmega& om = p.Omega[k];
                t += QStringLiteral("  omega at %1 %2 length %3 %4 count %5 section %6\n")
                         .arg(f1(om.POSXOMEGA), f1(om.POSYOMEGA), f1(om.LUNGHEZZA),
                              om.ORIZZONTALE ? QStringLiteral("horizontal") : QStringLiteral("upright"))
                         .arg(om.numeroPannelli)
                         .arg(om.SECTIONNO);
            }
        }
    }
    return t + DumpRecordModuli(o);
}

} // namespace zantest
