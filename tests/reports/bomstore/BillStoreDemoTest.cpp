// The labour-time entries of the stored bill on a priced demo unit: a
// stacked unit whose split gives a module in two parts, with a technical
// compartment at its end.
#include "casing/LabourTimes.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/Clock.h"
#include "reports/BillStore.h"
#include "sections/framework/BaseSect.h"
#include "tests/casing/PriceDumpFixture.h"

#include <array>
#include <gtest/gtest.h>
#include <map>

using namespace zan;

namespace {

class BillStoreDemo : public zantest::PriceDumpFixture<> {
protected:
    void SetUp() override { ApriAmbiente(1); }
};

TEST_F(BillStoreDemo, ModuleEntriesThenTheirSectionsOnceThenTheFinalEntry) {
    COffer o;
    QString why;
    ASSERT_TRUE(BuildDemoUnitSovrapposta(o, 3, &why)) << why.toStdString();
    o.VanoTecnico = 2;
    o.ESECVANOTECNICO = 0;
    o.latoattacchi = 1;
    {
        ScopedFixedClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
        ASSERT_TRUE(o.LoadComponentiStruttura());
        o.GetPrice(true, {}, true);
        ASSERT_TRUE(o.HasPrezzo()) << o.MotivoPrezzo.toStdString();
    }
    std::vector<int> tipi;
    for (const infoPannelliSezione& m : o.Moduli)
        tipi.push_back(m.TipoModulo);
    ASSERT_EQ(tipi, (std::vector<int>{0, 0, 1, 0, 0}));

    std::vector<FaseLavorazione> fasi;
    for (int c = 1; c <= kFasiDistinta; ++c)
        fasi.push_back({c, 60.0 * c, QStringLiteral("Fase %1").arg(c), c});
    const std::vector<VoceTempiDistinta> voci = VociTempiDistinta(o, fasi);

    // The module entries in module order, each before its sections; the
    // second part of the split module lists none; only the last module is
    // the compartment's.
    QStringList moduli;
    std::map<int, int> volte; // section position -> entries
    double minutiSezioni = 0;
    int modulo = 0;
    for (const VoceTempiDistinta& v : voci) {
        if (v.idSezione == 0) {
            if (v.idModulo == 0) continue; // the final entry
            EXPECT_EQ(v.idModulo, modulo + 1);
            modulo = v.idModulo;
            moduli << v.descrizione;
            continue;
        }
        EXPECT_EQ(v.idModulo, modulo) << v.descrizione.toStdString();
        EXPECT_NE(modulo, 3) << "the second part repeats a section";
        ++volte[v.idSezione];
        // Minutes and values per cost centre of the section's summary rows.
        std::array<double, kFasiDistinta> tempo{}, valore{};
        CSortingTempiRiepilogoArray righe;
        o.FillRiepilogoTempiSezione(v.idSezione - 1, righe, true);
        for (const RiepTempi& r : righe) {
            if (r.centroCosto < 1 || r.centroCosto > kFasiDistinta) continue;
            tempo[size_t(r.centroCosto - 1)] += r.minuti;
            valore[size_t(r.centroCosto - 1)] += r.costo;
        }
        for (int c = 0; c < kFasiDistinta; ++c) {
            EXPECT_NEAR(v.tempo[size_t(c)], tempo[size_t(c)], 1e-9) << v.descrizione.toStdString() << c + 1;
            EXPECT_NEAR(v.valore[size_t(c)], valore[size_t(c)], 1e-9) << v.descrizione.toStdString() << c + 1;
        }
        for (int c = 0; c < kFasiDistinta; ++c)
            minutiSezioni += v.tempo[size_t(c)];
    }
    EXPECT_EQ(moduli, (QStringList{u"Module A"_qs, u"Module B 1/2"_qs, u"Module B 2/2"_qs, u"Module C"_qs,
                                   u"Module D VTEC"_qs}));
    // Every section once, with all of its minutes.
    double minutiUnita = 0;
    CSortingTempiRiepilogoArray riepilogo;
    for (int i = 0; i < o.GetNumSezioni(); ++i) {
        EXPECT_EQ(volte[o.GetSezione(i)->Posizione], 1) << i;
        o.FillRiepilogoTempiSezione(i, riepilogo, true);
        for (const RiepTempi& r : riepilogo)
            if (r.fase >= 1 && r.fase <= kFasiDistinta) minutiUnita += r.minuti;
    }
    EXPECT_GT(minutiUnita, 0);
    EXPECT_NEAR(minutiSezioni, minutiUnita, 1e-9);
    // The final entry closes the list: the additional time of centre 7 at
    // 7 a minute.
    const VoceTempiDistinta& fine = voci.back();
    EXPECT_EQ(fine.idModulo, 0);
    EXPECT_EQ(fine.idSezione, 0);
    EXPECT_DOUBLE_EQ(fine.tempo[6], o.MinutiTempiStruttura);
    EXPECT_DOUBLE_EQ(fine.valore[6], 7 * o.MinutiTempiStruttura);
}

} // namespace
