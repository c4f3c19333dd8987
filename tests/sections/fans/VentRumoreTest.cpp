// The fan section's sound: the source it puts into the unit's noise
// calculation, its corrected spectrum and its rows of the noise table.
#include "tests/sections/fans/VentPrezziFixture.h"

#include "casing/UnitNoise.h"
#include "foundation/grid/CoreGrid.h"
#include "sections/fans/VentRumore.h"

using namespace zan;

namespace {

class VentRumore : public zantest::VentFixture {
protected:
    // The shipped casing row of the panel code '5-1-1-1' and the fan's rows.
    static constexpr BandeOttava kInvolucro = {8, 12, 16, 20, 25, 30, 32, 33};
    static constexpr BandeOttava kSezione = {1, 1, 2, 3, 4, 5, 4, 3};
    static constexpr BandeOttava kStandard = {2, 2, 3, 4, 5, 6, 6, 5};
    static constexpr BandeOttava kRivestimento = {2, 4, 7, 10, 12, 12, 10, 8};
    static constexpr BandeOttava kGemellati = {3, 3, 3, 3, 3, 3, 3, 3};
};

BandeOttava Spettro(const CVentMandata& v, std::size_t quale) {
    return v.datiFunzionamento.Spettro(quale);
}

TEST(VentRumoreRegole, DistanceTerm) {
    EXPECT_EQ(CorrezioneDistanza(800), 0);
    EXPECT_EQ(CorrezioneDistanza(0), 0);
    EXPECT_EQ(CorrezioneDistanza(-5000), 0);
    EXPECT_NEAR(CorrezioneDistanza(1000), -10 * std::log10(8 / 12.5663704), 1e-12);
    EXPECT_NEAR(CorrezioneDistanza(1000), 1.96, 0.005);
    EXPECT_NEAR(CorrezioneDistanza(2000), CorrezioneDistanza(1000) + 20 * std::log10(2.0), 1e-9);
    EXPECT_EQ(CorrezioneDistanza(std::nan("")), 0);
}

// The source spectrum of each side by the family code and the fan's place,
// with the distance term and the selection's bands; without a casing row
// for the unit's panel code the spectrum stays uncorrected.
TEST_F(VentRumore, SourceSpectrumBySideFamilyAndPlace) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 2); // an NPA plug fan
    ASSERT_TRUE(v);
    // The third and fourth spectra of the record, distinct from the others.
    BandeOttava s3{}, s4{};
    for (size_t i = 0; i < 8; ++i) {
        s3[i] = 70 - double(i);
        s4[i] = 60 - double(i);
    }
    v->datiFunzionamento.SetSpettro(infoFunzionamento::kSpettro3, s3);
    v->datiFunzionamento.SetSpettro(infoFunzionamento::kSpettro4, s4);
    v->bandeRumore[0] = {1.5, 2.5};
    v->GetAccumuloRumore().Lunghezza = {1000, 0};
    o.ComponentiStruttura[4].Codice = QStringLiteral("NO-SUCH-PANEL");
    const double h = CorrezioneDistanza(1000);

    v->LoadAttenuazione(0, 0);
    EXPECT_EQ(v->distanzaRumore0, 1000);
    EXPECT_NEAR(v->Attenuazioni[0], h + 2.5 - Spettro(*v, infoFunzionamento::kSpettro1)[0], 1e-9);
    EXPECT_NEAR(v->Attenuazioni[3], h - Spettro(*v, infoFunzionamento::kSpettro1)[3], 1e-9);
    EXPECT_EQ(v->spettroVentilatore, s3);
    EXPECT_EQ(v->spettroVentilatoreBase, s3);

    v->LoadAttenuazione(1, 0);
    EXPECT_NEAR(v->Attenuazioni[0], 1.5 - s3[0], 1e-9);
    EXPECT_EQ(v->spettroVentilatore, s3);

    // Side 0 of other families.
    const struct Famiglia {
        const char* codice;
        BandeOttava sottratto, mostrato;
    } famiglie[] = {{"PTE", s3, s3}, {"AFE", s4, s4}, {"NPL", Spettro(*v, infoFunzionamento::kSpettro1), s3}};
    for (const Famiglia& f : famiglie) {
        v->datiFunzionamento.SetFamiglia(QLatin1String(f.codice));
        v->LoadAttenuazione(0, 0);
        EXPECT_NEAR(v->Attenuazioni[5], h - f.sottratto[5], 1e-9) << f.codice;
        EXPECT_EQ(v->spettroVentilatore, f.mostrato) << f.codice;
    }

    // A belt-driven fan just before the last section takes the second and
    // fourth spectra on side 1; elsewhere the third.
    zantest::Opzione(*v, opzvent::GenereVentilatore, opzvent::Housed146);
    ASSERT_EQ(v->GetPosizione(), o.GetNumSezioni() - 1);
    v->LoadAttenuazione(1, 0);
    EXPECT_NEAR(v->Attenuazioni[2], -Spettro(*v, infoFunzionamento::kSpettro2)[2], 1e-9);
    EXPECT_EQ(v->spettroVentilatore, s4);
    v->Posizione = 2;
    v->LoadAttenuazione(1, 0);
    EXPECT_NEAR(v->Attenuazioni[2], -s3[2], 1e-9);
    EXPECT_EQ(v->spettroVentilatore, s3);
}

// The casing and option corrections in their order; a missing row ends
// them there.
TEST_F(VentRumore, CorrectionsAndTheirStop) {
    const struct Caso {
        const char* nome;
        QString pannello;
        int opzione62, gemellare;
        std::vector<std::pair<BandeOttava, int>> righe; // rows with their sign
    } casi[] = {
        {"no casing row", QStringLiteral("NO-SUCH-PANEL"), -1, 583, {}},
        {"a quote in the panel code", QStringLiteral("5'-1"), -1, 583, {}},
        {"standard casing",
         QStringLiteral("5-1-1-1"),
         -1,
         583,
         {{kInvolucro, -1}, {kSezione, -1}, {kStandard, -1}}},
        {"lined section",
         QStringLiteral("5-1-1-1"),
         170,
         583,
         {{kInvolucro, -1}, {kSezione, -1}, {kRivestimento, -1}}},
        {"option 62 at 171", QStringLiteral("5-1-1-1"), 171, 583, {{kInvolucro, -1}, {kSezione, -1}}},
        {"twin fans sharing the flow",
         QStringLiteral("5-1-1-1"),
         171,
         582,
         {{kInvolucro, -1}, {kSezione, -1}, {kGemellati, +1}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, 0);
        ASSERT_TRUE(v);
        o.ComponentiStruttura[4].Codice = c.pannello;
        zantest::Opzione(*v, 62, c.opzione62);
        zantest::Opzione(*v, opzvent::Gemellare, c.gemellare);
        v->LoadAttenuazione(0, 0);
        BandeOttava atteso = v->spettroVentilatoreBase;
        for (const auto& [riga, segno] : c.righe)
            for (size_t i = 0; i < 8; ++i)
                atteso[i] += segno * riga[i];
        for (size_t i = 0; i < 8; ++i)
            EXPECT_NEAR(v->spettroVentilatore[i], atteso[i], 1e-9) << i;
    }
}

// The noise table's rows of a fan: the heading, the two sides before
// their corrections, the unit's spectra, the distance terms and the two
// corrected spectra in bold; every value without its sign.
TEST_F(VentRumore, NoiseRowsOfTheDemoFans) {
    QString text;
    QTextStream out(&text);
    for (const int n : {0, 2, 3, 9, 15}) {
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, n);
        ASSERT_TRUE(v);
        o.ComponentiStruttura[4].Codice = QStringLiteral("5-1-1-1");
        v->GetAccumuloRumore().Lunghezza = {2150, 600};
        v->GetAccumuloRumore().Spettro[0] = {-4, -6, -9, -12, -15, -15, -13, -11};
        v->GetAccumuloRumore().Spettro[1] = {-1, -1, -2, -2, -3, -3, -3, -2};
        CCoreGrid g;
        ASSERT_TRUE(g.LoadLayout(zantest::stage(QStringLiteral("rpt")) + QLatin1Char('/'),
                                 QStringLiteral("empty.ogl")));
        int riga = g.GetRowCount();
        const int prima = riga;
        v->FillRigaRumore(&g, riga, n == 9);
        EXPECT_EQ(riga, prima + 9);
        out << VentiDemo()[size_t(n)].nome << "\n";
        for (int r = prima + 1; r <= riga; ++r) {
            out << " ";
            for (const int c : {3, 4, 16, 18, 21, 24, 27, 30, 33, 36, 39}) {
                const QString t = g.GetValueRowCol(r, c);
                if (!t.isEmpty()) out << " | " << t;
                if (c >= 18) {
                    EXPECT_FALSE(t.startsWith(QLatin1Char('-'))) << t.toStdString();
                }
            }
            out << (g.GetStyleRowCol(r, 18).fontWeight == 700 ? "  [bold]" : "") << "\n";
        }
    }
    out.flush();
    EXPECT_TRUE(
        zantest::matchesGolden(text.toUtf8(), QStringLiteral("tests/sections/fans/golden/rumore_demo.txt")));
}

// The rows of the fan's sound power at sides A and B print the fan's own
// spectrum of each side before the casing and option corrections, the one
// the bold rows print corrected; the source the unit's noise subtracts may
// be another spectrum (a housed fan before the last section takes its second
// at side B while it shows its fourth, a COMEFRI plug fan its first at side
// A while it shows its third). The unit's rows still come from the source.
TEST_F(VentRumore, SoundPowerRowsShowTheFansOwnSpectrum) {
    const struct Caso {
        int demo;
        std::size_t latoA, latoB;         // the fan's own spectrum shown
        std::size_t sorgenteA, sorgenteB; // the source the unit takes
    } casi[] = {
        // housed, before the last
        {0, infoFunzionamento::kSpettro4, infoFunzionamento::kSpettro4, infoFunzionamento::kSpettro4,
         infoFunzionamento::kSpettro2},
        {1, infoFunzionamento::kSpettro4, infoFunzionamento::kSpettro4, infoFunzionamento::kSpettro4,
         infoFunzionamento::kSpettro2},
        // NPA plug
        {2, infoFunzionamento::kSpettro3, infoFunzionamento::kSpettro3, infoFunzionamento::kSpettro1,
         infoFunzionamento::kSpettro3},
        // Ziehl-Abegg plug
        {3, infoFunzionamento::kSpettro4, infoFunzionamento::kSpettro3, infoFunzionamento::kSpettro4,
         infoFunzionamento::kSpettro3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(VentiDemo()[size_t(c.demo)].nome);
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, c.demo);
        ASSERT_TRUE(v);
        ASSERT_EQ(v->GetPosizione(), o.GetNumSezioni() - 1);
        // Four spectra that differ in every band.
        const std::size_t spettri[] = {infoFunzionamento::kSpettro1, infoFunzionamento::kSpettro2,
                                       infoFunzionamento::kSpettro3, infoFunzionamento::kSpettro4};
        for (std::size_t s = 0; s < 4; ++s) {
            BandeOttava b{};
            for (size_t i = 0; i < 8; ++i)
                b[i] = 90 - 3.0 * double(i) - 2.5 * double(s);
            v->datiFunzionamento.SetSpettro(spettri[s], b);
        }
        o.CalcolaRumore();
        CCoreGrid g;
        ASSERT_TRUE(g.LoadLayout(zantest::stage(QStringLiteral("rpt")) + QLatin1Char('/'),
                                 QStringLiteral("empty.ogl")));
        int riga = g.GetRowCount();
        const int prima = riga;
        v->FillRigaRumore(&g, riga, false);
        ASSERT_EQ(riga, prima + 9);
        const auto valore = [&](int r, int k) { return g.GetValueRowCol(prima + r, 18 + 3 * k).toDouble(); };
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(valore(2, k), Spettro(*v, c.latoA)[size_t(k)], 0.05);
            EXPECT_NEAR(valore(3, k), Spettro(*v, c.latoB)[size_t(k)], 0.05);
            // source - sections' attenuation - distance term = the unit's row.
            EXPECT_NEAR(Spettro(*v, c.sorgenteA)[size_t(k)] - valore(4, k) - valore(6, k),
                        o.TabellaRumore[0][size_t(k)], 0.15);
            EXPECT_NEAR(Spettro(*v, c.sorgenteB)[size_t(k)] - valore(5, k) - valore(7, k),
                        o.TabellaRumore[1][size_t(k)], 0.15);
        }
    }
}

// What the unit's noise calculation reads of the fan.
TEST_F(VentRumore, WhatTheUnitReads) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    const auto livelli = v->GetLivelliSonori();
    EXPECT_EQ(livelli[1], v->datiFunzionamento.dbaFun());
    EXPECT_EQ(livelli[3], v->datiFunzionamento.dcaFun());
    v->LoadAttenuazione(1, 0);
    EXPECT_EQ(v->GetSpettroIrradiato(), v->spettroVentilatore);
    EXPECT_EQ(&v->GetAccumuloRumore(), &v->accumuloRumore);
}

} // namespace
