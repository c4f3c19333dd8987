// The coil's objects of the module drawing: body, connections on the
// connection side, frame flanges, links to the casing, the separator's folds
// and the drain pans; the records of a cooling coil with separator beside a
// heating coil against their golden dump, and that unit drawn as PNG and DXF
// ("coil-drawings/" in the test's working folder) for the eye.
#include "platform/cad/CadDxf.h"
#include "platform/cad/CadRenderer.h"
#include "production/ModuleDrawing.h"
#include "production/ModuleDrawingRecords.h"
#include "production/ModuleRecordsDump.h"

#include "offer/Offer.h"
#include "sections/coils/BatteriaSect.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/platform/cad/DxfLettura.h"
#include "tests/production/DrawingScenarios.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/coils/CoilTestSections.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace zan {
namespace {

constexpr int Fan = SezVentilatore, Cool = SezBatteriaFredda, Heat = SezBatteriaCalda;

class CoilDrawing : public zantest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        disegni_ = theCartellaDisegni();
        theCartellaDisegni() = zantest::stage(QStringLiteral("disegni")) + QLatin1Char('/');
    }
    void TearDown() override {
        theCartellaDisegni() = disegni_;
        ModelFixture::TearDown();
    }
    zantest::ScopedConfigNumbers config_{{"NUM_MASSIMO_MODULI", 2}};
    QString disegni_;
};

// A coil as a calculation leaves it: rows, finned sizes, pack, connections.
void Calcolata(CBatteriaSect& b, short ranghi, short spessore, double pacco, short quotaD, short quotaD2,
               const QString& attacco) {
    b.Ranghi = ranghi;
    b.Spessore = spessore;
    b.ProfonditaPacco = pacco;
    b.AltezzaAlettata = 760;
    b.LunghezzaAlettata = 1050;
    b.QuotaD = quotaD;
    b.QuotaD2 = quotaD2;
    b.Collin = attacco;
}

// A 6-row cooling coil with a single-fold separator, then a 2-row heating
// coil, between an empty plenum and a fan, on the 1200 x 800 mm passage
// (inner casing 1420 x 1040 mm: the plug fan of the 8640 m3/h, a 560 mm
// impeller, needs 1.8 x 560 = 1008 mm of height, 210 mm above the passage,
// more than the coils' 140).
bool UnitaBatterie(COffer& o) {
    o.TestMode = true;
    zantest::SizeDamperUnit(o);
    if (!zantest::AggiungiSezione(o, SezPlenum, {{850, 852}})) return false;
    for (const auto& [tipo, separatore] : {std::pair{Cool, 1}, std::pair{Heat, 0}}) {
        auto b = zantest::NuovaBatteria(o, tipo, 0, separatore);
        b->SetMacchina(o.IDMacchina);
        if (tipo == Cool)
            Calcolata(*b, 6, 250, 150, 100, 30, QStringLiteral("DN50"));
        else
            Calcolata(*b, 2, 120, 30, 80, 25, QStringLiteral("1 1/2\""));
        b->Valida = 1;
        if (!o.InsertSezione(o.GetNumSezioni(), std::move(b))) return false;
    }
    if (!zantest::AggiungiSezione(o, Fan)) return false;
    zantest::FinisciUnita(o, false);
    // The casing round the passage as the pricing sizes it: the coils'
    // connections and heights widen it.
    o.CalcolaDimensioniEsterne();
    return o.GetNumSezioni() == 4;
}

// The objects of a section in a view.
std::vector<infoOggettiCad> Oggetti(const COffer& o, int posizione, short vista, int tipo = -1) {
    std::vector<infoOggettiCad> out;
    for (const infoPannelliSezione& m : o.Moduli)
        for (const infoOggettiCad& c : m.OggettiCad)
            if (c.proprietario == posizione && c.vista == vista && (tipo == -1 || c.tipo == tipo))
                out.push_back(c);
    return out;
}

// The coil's body: the rectangle of its depth in the view (the separator's
// face lies in the plan too).
infoOggettiCad Corpo(COffer& o, int posizione, short vista) {
    const CBatteriaSect* b = zantest::BatteriaIn(o, posizione - 1);
    for (const infoOggettiCad& c : Oggetti(o, posizione, vista, 2))
        if (b && c.X2 == b->Spessore) return c;
    return infoOggettiCad();
}

// The rectangles of a section in the plan other than its body and its
// separator's face: its connections.
int Attacchi(COffer& o, int posizione) {
    const CBatteriaSect* b = zantest::BatteriaIn(o, posizione - 1);
    int n = 0;
    for (const infoOggettiCad& c : Oggetti(o, posizione, 4, 2))
        n += c.X2 != b->Spessore && c.X2 != b->GetLunghezzaSeparatore();
    return n;
}

TEST_F(CoilDrawing, BodiesLieAcrossTheHeightAndFromTheConnectionSide) {
    for (const int lato : {1, 2}) {
        SCOPED_TRACE(lato);
        COffer o;
        ASSERT_TRUE(UnitaBatterie(o));
        o.latoattacchi = lato;
        QString why;
        ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
        for (int pos : {2, 3}) {
            SCOPED_TRACE(pos);
            CBatteriaSect* b = zantest::BatteriaIn(o, pos - 1);
            const infoOggettiCad e = Corpo(o, pos, 1), p = Corpo(o, pos, 4);
            EXPECT_EQ(e.X2, b->Spessore);
            EXPECT_EQ(p.X2, b->Spessore);
            EXPECT_EQ(e.X1, p.X1);
            EXPECT_EQ(b->CoordinateDisegno[0], e.X1);
            // Centred between the profiles: 1040 + 50 - 2 x 40.
            EXPECT_EQ(o.GetAltezzaEsterna(pos), 1010);
            EXPECT_EQ(e.Y1, (1010 - 760) / 2 + 40);
            EXPECT_EQ(e.Y2 - e.Y1, 760);
            // From the connection side, the headers' room QuotaD + 10 beside the profile.
            EXPECT_EQ(o.GetBaseEsterna(pos), 1390);
            if (lato == 1)
                EXPECT_EQ(p.Y1, 40 + b->QuotaD + 10);
            else
                EXPECT_EQ(p.Y2, 40 + 1390 - b->QuotaD - 10);
            EXPECT_EQ(p.Y2 - p.Y1, 1050);
            EXPECT_EQ(b->CoordinateDisegno[1], p.Y1);
            EXPECT_EQ(b->CoordinateDisegno[2], p.Y2);
            EXPECT_EQ(e.attributo, 0) << "drawn in full";
        }
        // No line drawn twice.
        for (int pos : {2, 3})
            for (short v : {1, 3, 4}) {
                const auto oggetti = Oggetti(o, pos, v);
                for (size_t i = 0; i < oggetti.size(); ++i)
                    for (size_t j = i + 1; j < oggetti.size(); ++j) {
                        const infoOggettiCad &a = oggetti[i], &c = oggetti[j];
                        // The inlet and outlet headers lie one above the other: in the
                        // plan the connections of equal size coincide.
                        const CBatteriaSect* b = zantest::BatteriaIn(o, pos - 1);
                        if (v == 4 && a.tipo == 2 && a.X2 != b->Spessore &&
                            a.X2 != b->GetLunghezzaSeparatore())
                            continue;
                        const bool uguali =
                            a.tipo == c.tipo && a.X1 == c.X1 && a.X2 == c.X2 && a.Y1 == c.Y1 && a.Y2 == c.Y2;
                        const bool rovescio = a.tipo == 1 && c.tipo == 1 && a.X1 == c.X2 && a.X2 == c.X1 &&
                                              a.Y1 == c.Y2 && a.Y2 == c.Y1;
                        EXPECT_FALSE(uguali || rovescio)
                            << "section " << pos << " view " << v << ": " << DumpOggettoCad(a).toStdString();
                    }
            }
        // The heating coil follows the cooling coil's room after it.
        EXPECT_GT(Corpo(o, 3, 1).X1, Corpo(o, 2, 1).X1 + 250 + 100);
        EXPECT_EQ(zantest::PrimoNonFinito(o.Moduli), QString());
    }
}

// The cooling coil's separator folds and drain pans; the heating coil
// after it, dry, draws neither.
TEST_F(CoilDrawing, SeparatorFoldsAndDrainPansOfTheCoolingCoil) {
    COffer o;
    ASSERT_TRUE(UnitaBatterie(o));
    ASSERT_TRUE(CostruisciRecordModuli(o));
    const auto layer = [&](int pos, const QString& nome) {
        int n = 0;
        for (short v = 0; v <= 5; ++v)
            for (const infoOggettiCad& c : Oggetti(o, pos, v))
                n += c.layer == nome;
        return n;
    };
    EXPECT_GT(layer(2, QStringLiteral("BACINELLE")), 0);
    EXPECT_EQ(layer(3, QStringLiteral("BACINELLE")), 0);
    // The folds: the separator's face in both elevations, past the coil's body.
    const double fine = Corpo(o, 2, 1).X1 + 250;
    const auto facce = [&](int pos, short vista) {
        std::vector<infoOggettiCad> out;
        for (const infoOggettiCad& c : Oggetti(o, pos, vista, 2))
            if (c.X2 == 100) out.push_back(c);
        return out;
    };
    for (short vista : {1, 3}) {
        SCOPED_TRACE(vista);
        ASSERT_FALSE(facce(2, vista).empty());
        EXPECT_GE(facce(2, vista).front().X1, fine);
        EXPECT_TRUE(facce(3, vista).empty());
        // The body in both elevations alike.
        EXPECT_EQ(Corpo(o, 2, vista).X1, Corpo(o, 2, 1).X1);
        EXPECT_EQ(Corpo(o, 2, vista).Y1, Corpo(o, 2, 1).Y1);
    }
}

// A provision-only coil is dashed and has no connections; a connection
// text no table holds draws none either; a coil is drawn in the ordinary
// module only.
TEST_F(CoilDrawing, ProvisionOnlyUnknownConnectionsAndOtherSlots) {
    COffer o;
    ASSERT_TRUE(UnitaBatterie(o));
    CBatteriaSect* b = zantest::BatteriaIn(o, 1);
    b->PREDISP = 1;
    zantest::BatteriaIn(o, 2)->Collin = QStringLiteral("9 3/4\"");
    ASSERT_TRUE(CostruisciRecordModuli(o));
    EXPECT_EQ(Corpo(o, 2, 1).attributo, 2.0);
    EXPECT_EQ(Corpo(o, 2, 4).attributo, 2.0);
    EXPECT_EQ(Attacchi(o, 2), 0);
    EXPECT_EQ(Attacchi(o, 3), 0) << "an unknown connection draws nothing";
    EXPECT_EQ(o.DiametroMaxAttacchi, 0);

    infoPannelliSezione slot;
    slot.TipoModulo = 1;
    EXPECT_FALSE(b->BuildDisegnoModulo(&slot));
    EXPECT_TRUE(slot.OggettiCad.empty());
}

// The unit's largest connection is that of the drawing made last: the
// production drawing and the module split start it again, so a coil that no
// longer draws its connections leaves no trace of them.
TEST_F(CoilDrawing, LargestConnectionOfTheLastDrawing) {
    COffer o;
    ASSERT_TRUE(UnitaBatterie(o));
    CBatteriaSect* fredda = zantest::BatteriaIn(o, 1);
    const double dn50 = fredda->DiametroAttacco(true);
    const double pollici = zantest::BatteriaIn(o, 2)->DiametroAttacco(true);
    ASSERT_GT(dn50, pollici);
    ASSERT_GT(pollici, 0);
    ASSERT_TRUE(CostruisciRecordModuli(o));
    EXPECT_EQ(o.DiametroMaxAttacchi, dn50);
    // The cooling coil becomes a provision only.
    fredda->PREDISP = 1;
    DisegnaModuli(o);
    EXPECT_EQ(o.DiametroMaxAttacchi, pollici) << "the production drawing";
    fredda->PREDISP = 0;
    ASSERT_TRUE(CostruisciRecordModuli(o));
    fredda->PREDISP = 1;
    o.ModoEsecutivo = true;
    ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
    EXPECT_EQ(o.DiametroMaxAttacchi, pollici) << "the split's own drawing";
    o.ModoEsecutivo = false;
    ASSERT_TRUE(o.DividiInModuli());
    EXPECT_EQ(o.DiametroMaxAttacchi, 0) << "modules split without a drawing";
}

// The five marks of the drain pan shared with a short heating coil before
// the coil: the two lengths under 200 mm and the heating coil's face (its
// face size, which a loaded coil keeps, not its finned size) under 1.5 m2.
TEST_F(CoilDrawing, SharedDrainPanMarksAfterAShortSmallHeatingCoil) {
    struct Caso {
        const char* nome;
        double lunghezzaCalda, lunghezzaAlettata, altezzaAlettata;
        short base, altezza;
        bool segni;
    };
    const Caso casi[] = {
        {"short and small", 80, 1050, 760, 1200, 800, true},
        {"not calculated: no finned size", 80, 0, 0, 1200, 800, true},
        {"a finned size above the face's", 80, 1600, 1000, 1200, 800, true},
        {"a large face", 80, 1050, 760, 2000, 1000, false},
        {"too long together", 100, 1050, 760, 1200, 800, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        ASSERT_TRUE(zantest::ComponiBatterie(o, {{Fan, 800}, {Heat, 100}, {Cool, 200}, {Fan, 800}}));
        o.LunghezzeCustom = true;
        CBatteriaSect* calda = zantest::BatteriaIn(o, 1);
        CBatteriaSect* fredda = zantest::BatteriaIn(o, 2);
        calda->LunghezzaCustom = c.lunghezzaCalda;
        calda->LunghezzaAlettata = c.lunghezzaAlettata;
        calda->AltezzaAlettata = c.altezzaAlettata;
        calda->Base1 = c.base;
        calda->Alt1 = c.altezza;
        fredda->LunghezzaCustom = 100;
        infoPannelliSezione m;
        ASSERT_TRUE(fredda->DisegnaBatteria(&m, 1, 760));
        int segni = 0;
        for (const infoOggettiCad& x : m.OggettiCad)
            segni += x.vista == 1 && x.tipo == 1 && x.X1 == x.X2 && x.Y2 - x.Y1 == 10;
        EXPECT_EQ(segni, c.segni ? 5 : 0);
    }
}

// A coil not calculated yet (no finned sizes) is drawn on its face; every
// group number is new.
TEST_F(CoilDrawing, UncalculatedCoilOnItsFaceAndNewGroups) {
    COffer o;
    ASSERT_TRUE(UnitaBatterie(o));
    zantest::BatteriaIn(o, 2)->AltezzaAlettata = 0;
    zantest::BatteriaIn(o, 2)->LunghezzaAlettata = 0;
    ASSERT_TRUE(CostruisciRecordModuli(o));
    EXPECT_EQ(Corpo(o, 3, 1).Y2 - Corpo(o, 3, 1).Y1, 800) << "the passage's height";
    EXPECT_EQ(Corpo(o, 3, 4).Y2 - Corpo(o, 3, 4).Y1, 1200) << "the passage's width";
    std::map<int, int> gruppi;
    for (short v : {1, 4})
        for (const infoOggettiCad& c : Oggetti(o, 3, v))
            ++gruppi[c.gruppo];
    for (const auto& [g, n] : gruppi)
        EXPECT_EQ(n, 1) << "group " << g;
}

// The records of the unit, as the production drawing reads them.
TEST_F(CoilDrawing, RecordsOfACoolingCoilWithSeparatorBesideAHeatingCoil) {
    COffer o;
    ASSERT_TRUE(UnitaBatterie(o));
    QString why;
    ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
    EXPECT_TRUE(zantest::matchesGolden(DumpRecordModuli(o).toUtf8(),
                                       QStringLiteral("tests/sections/coils/golden/moduli_batterie.txt")));
}

// The same unit drawn, view by view, as PNG and DXF; the DXF read back holds
// the entities of the drawing, layer by layer.
TEST_F(CoilDrawing, PicturesOfTheUnit) {
    COffer o;
    ASSERT_TRUE(UnitaBatterie(o));
    ASSERT_TRUE(CostruisciRecordModuli(o));
    const QString out = QDir::current().filePath(QStringLiteral("coil-drawings"));
    QDir().mkpath(out);
    std::vector<infoPannelliSezione> moduli = o.Moduli;
    // For the eye, each module's outline on a layer of its own.
    for (infoPannelliSezione& m : moduli) {
        const double P = o.GetProfiloSerieUnita();
        const double L = m.LunghezzaInterna + 2 * P, H = m.AltezzaModulo, W = m.BaseModulo + 2 * P;
        for (short v : {1, 3, 4})
            m.OggettiCad.AddRettangolo(v == 4 ? W : H, 0, 0, L, v, 0, 0, QStringLiteral("MODULO"), -1);
    }
    for (short vista : {1, 3, 4}) {
        SCOPED_TRACE(vista);
        const CadDrawing d = DisegnaVistaModuli(moduli, vista);
        std::map<std::string, int> attesi;
        for (const CadEntity& e : d.Entities())
            ++attesi[e.layer.toStdString()];
        const QString base = QDir(out).filePath(QStringLiteral("batterie_vista%1").arg(vista));
        EXPECT_TRUE(SaveCadPng(d, base + QStringLiteral(".png"), QSize(1600, 900)));
        QString err;
        EXPECT_TRUE(WriteDxf(d, base + QStringLiteral(".dxf"), &err)) << err.toStdString();
        test::ConteggioDxf c;
        EXPECT_TRUE(test::LeggiDxf(base + QStringLiteral(".dxf"), c));
        EXPECT_EQ(c.perLayer, attesi);
    }
}

} // namespace
} // namespace zan
