// The technical compartment: its minimum width by the configured rows, its
// length and door beside the coils and humidifiers, its modules along the
// unit or per transport module, and product line 2's rule.
#include "casing/TechnicalCompartment.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/ModelFixture.h"

#include "../offer/ScopedConfigNumbers.h"
#include "FixedSections.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

class Vano : public ModelFixture {
protected:
    void TearDown() override { SetLineaProdotto(1); }
    void esegui(const QString& sql) {
        db::Database d;
        ASSERT_TRUE(d.open(path("macchine.mdb"), db::Access::ReadWrite));
        ASSERT_TRUE(d.exec(sql)) << sql.toStdString();
    }
    // Minimum-width rows added, the catalogue loaded again, and a unit of
    // one filter with a compartment of type 1.
    void unitaConRighe(COffer& o, const QString& valori) {
        esegui(QStringLiteral("INSERT INTO VANO_LARGHEZZA_MIN VALUES ") + valori);
        QString error;
        theCatalogoSezioni().Svuota();
        ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
        Componi(o, {{SezFiltroCella, 200}});
        o.VanoTecnico = 1;
    }
    ScopedConfigNumbers config_{{"NUM_MASSIMO_MODULI", 2}};
};

// The lengths and the compartment flags of the sections.
std::string Marche(COffer& o) {
    std::string r;
    for (int i = 0; i < o.GetNumSezioni(); ++i) {
        const CBaseSect* s = o.GetSezione(i);
        r += std::to_string(s->IdSezione) + ":" + std::to_string(s->NelVanoTecnico) +
             std::to_string(s->PrimaNelVano) + std::to_string(s->UltimaNelVano) + "/" +
             std::to_string(s->IndiceVano) + " ";
    }
    return r;
}

} // namespace

// A unit of three transport modules (junctions between them): filter and
// coil, humidifier and fan, plenum.
void TreModuli(COffer& o) {
    Componi(o, {{SezFiltroCella, 2000},
                {SezBatteriaFredda, 600},
                {SezGiunzione, 100},
                {SezUmidifVapore, 900},
                {SezVentilatore, 2000},
                {SezGiunzione, 100},
                {SezPlenum, 2000}});
}

const infoPannelliSezione* Vano_(const COffer& o, int k) {
    const int i = int(o.Moduli.size()) - o.NumModuliVanoTecnico + k;
    return i >= 0 && i < int(o.Moduli.size()) ? &o.Moduli[size_t(i)] : nullptr;
}

std::string Lati(const infoPannelliSezione& m) {
    std::string r;
    for (unsigned char c : m.LatiChiusi)
        r += char('0' + c);
    return r;
}

std::vector<double> Porte(const infoPannelliSezione& m, int parete) {
    std::vector<double> x;
    const auto& omega = m.Pareti[size_t(parete)].Omega;
    for (int i = 0; i < omega.GetSize(); ++i)
        x.push_back(omega[i].POSXOMEGA);
    return x;
}

TEST_F(Vano, TheCatalogueHoldsTheMinimumWidthRows) {
    const auto& righe = theCatalogoSezioni().LargVanoMin();
    // By section type, then ORDERMINVANO.
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[1].IDSEZIONE, SezUmidifVapore);
    EXPECT_TRUE(righe[1].COND.isEmpty());
    EXPECT_EQ(righe[1].IDCOMBOVANO, 2);
    EXPECT_EQ(righe[0].IDSEZIONE, SezBatteriaEvap);
    EXPECT_EQ(righe[0].COND.toStdString(), "@ALT1@>1500");
    EXPECT_EQ(righe[2].IDSEZIONE, SezUmidifUgelli);
}

TEST_F(Vano, AStoredNumberOutOfRangeStopsTheLoad) {
    for (const char* sql :
         {"UPDATE VANO_LARGHEZZA_MIN SET IDSEZIONE = 1e19 WHERE IDLARGMINVANO = 2",
          "UPDATE VANO_LARGHEZZA_MIN SET IDCOMBOVANO = 4294967296 WHERE IDLARGMINVANO = 3"}) {
        esegui(QString::fromLatin1(sql));
        std::vector<infoCfgLargVanoMin> righe(2);
        QString error;
        EXPECT_FALSE(LeggiLargVanoMin(macchine_, righe, &error)) << sql;
        EXPECT_TRUE(righe.empty());
        EXPECT_TRUE(error.startsWith(QStringLiteral("VANO_LARGHEZZA_MIN"))) << error.toStdString();
        esegui(QStringLiteral("UPDATE VANO_LARGHEZZA_MIN SET IDSEZIONE = 17, IDCOMBOVANO = 2"));
        EXPECT_TRUE(LeggiLargVanoMin(macchine_, righe));
    }
}

TEST_F(Vano, TheWidthIsTheLargerOfTheTypeAndWhatASectionNeeds) {
    struct Case {
        const char* nome;
        short tipo;
        int sezione; // the section beside the filter; 0 none
        short alt1;
        int linea;
        int larghezza;
        short tipoDopo;
    } cases[] = {
        {"type 2 alone", 2, 0, 1000, 1, 800, 2},
        {"type 1", 1, 0, 1000, 1, 600, 1},
        {"a steam humidifier raises type 1", 1, SezUmidifVapore, 1000, 1, 800, 2},
        {"a steam humidifier in type 3", 3, SezUmidifVapore, 1000, 1, 1000, 3},
        {"nozzles raise type 2 to 3", 2, SezUmidifUgelli, 1000, 1, 1000, 3},
        {"a high DX coil", 1, SezBatteriaEvap, 1600, 1, 800, 2},
        {"a DX coil at the limit", 1, SezBatteriaEvap, 1500, 1, 600, 1},
        {"a pack humidifier needs nothing", 1, SezUmidifPacco, 1000, 1, 600, 1},
        {"product line 2", 2, SezUmidifUgelli, 1000, 2, 0, 2},
    };
    for (const Case& c : cases) {
        SetLineaProdotto(c.linea);
        COffer o;
        std::vector<Tipo> tipi{{SezFiltroCella, 200}};
        if (c.sezione) tipi.push_back({c.sezione, 600});
        Componi(o, tipi);
        o.Alt1 = c.alt1;
        o.VanoTecnico = c.tipo;
        EXPECT_EQ(o.GetLunghezzaVanoTecnicoMin(), c.larghezza) << c.nome;
        EXPECT_EQ(o.VanoTecnico, c.tipoDopo) << c.nome;
    }
}

TEST_F(Vano, ARowWithoutASectionTypeAppliesToNone) {
    COffer o;
    unitaConRighe(o, QStringLiteral("(4, 0, NULL, 3, 1), (5, NULL, NULL, 3, 1)"));
    EXPECT_EQ(o.GetLunghezzaVanoTecnicoMin(), 600);
}

// A row's condition that cannot be read answers -999, which is not 0: the
// row applies (the evaluator's own value for "=X+1" is 0), and the section
// records the failed formula.
TEST_F(Vano, ARowWhoseConditionCannotBeReadApplies) {
    COffer o;
    unitaConRighe(o, QStringLiteral("(6, %1, '=X+1', 3, 1)").arg(SezFiltroCella));
    EXPECT_EQ(o.GetLunghezzaVanoTecnicoMin(), 1000);
    EXPECT_EQ(o.GetSezione(0)->FormuleErrate(), 1);
    EXPECT_EQ(o.GetSezione(0)->UltimaFormulaErrata(), QStringLiteral("=X+1"));
}

// The door moves past a humidifier by its own allowance.
TEST_F(Vano, TheHumidifierMovesTheDoor) {
    struct Case {
        const char* nome;
        int umidificatore;
        int opzione, valore; // an option of the humidifier; 0 none
        bool dopoBatteria;
        double porta; // the door offset
    } cases[] = {
        {"steam after a coil", SezUmidifVapore, 0, 0, true, 600 + 140},
        {"steam first", SezUmidifVapore, 0, 0, false, 160},
        {"pack 309 after a coil", SezUmidifPacco, 118, 309, true, 600 + 200 + 30},
        {"pack after a coil", SezUmidifPacco, 0, 0, true, 600 + 100 + 30},
        {"pack 309 first", SezUmidifPacco, 118, 309, false, 200 + 60},
        {"nozzles first", SezUmidifUgelli, 0, 0, false, 20 + 40},
        {"nozzles 206 first", SezUmidifUgelli, 76, 206, false, 20 + 165 + 40},
        {"nozzles after a coil", SezUmidifUgelli, 0, 0, true, 600 + 40},
        {"nozzles 206 after a coil", SezUmidifUgelli, 76, 206, true, 600 + 165 + 40},
    };
    for (const Case& c : cases) {
        COffer o;
        std::vector<Tipo> tipi{{SezFiltroCella, 200}};
        if (c.dopoBatteria) tipi.push_back({SezBatteriaFredda, 600});
        tipi.push_back({c.umidificatore, 900});
        tipi.push_back({SezVentilatore, 1000});
        Componi(o, tipi);
        CBaseSect* umid = o.GetSezione(c.dopoBatteria ? 2 : 1);
        if (c.opzione) umid->Accessori[c.opzione].valore = c.valore;
        o.VanoTecnico = 1;
        o.ESECVANOTECNICO = 0;
        EXPECT_EQ(o.CalcLunghezzaVanoTecnico(), (c.dopoBatteria ? 600 : 0) + 900) << c.nome;
        EXPECT_EQ(o.PosizionePortaVano, c.porta) << c.nome;
    }
}

// The uprights of the door on the connection side: one at the door offset
// when it is positive, one past the door when more than 150 mm are left.
TEST_F(Vano, TheDoorProfilesOfACompartmentModule) {
    struct Case {
        double lunghezza, porta;
        short latoattacchi;
        std::vector<double> profili;
        double larghezzaPorta;
    } cases[] = {
        {1200, 0, 1, {500}, 500},             // 1200 - 500 - 40 > 150
        {650, 0, 1, {}, 650},                 // 150 past the door
        {690, 0, 1, {}, 690},                 // 150 past the door and its upright's profile: no upright
        {691, 0, 1, {500}, 500},              // just over
        {1500, 300, 1, {300, 840}, 500},      // past the door and its upright
        {990, 300, 1, {300}, 990 - 300 - 40}, // 150 past the upright
        {991, 300, 1, {300, 840}, 500},
        {1200, 0, 0, {500}, 500}, // on wall 4
    };
    for (const Case& c : cases) {
        COffer o;
        Componi(o, {{SezFiltroCella, 200}});
        o.VanoTecnico = 1;
        o.latoattacchi = c.latoattacchi;
        o.PosizionePortaVano = c.porta;
        o.CalcModuloVanoTecnico(c.lunghezza, 0, 0, false, false);
        ASSERT_EQ(o.Moduli.size(), 1u);
        const infoPannelliSezione& m = o.Moduli[0];
        const int parete = c.latoattacchi != 0 ? 1 : 3;
        EXPECT_EQ(Porte(m, parete), c.profili) << c.lunghezza << "/" << c.porta;
        EXPECT_TRUE(Porte(m, 4 - parete).empty());
        EXPECT_EQ(o.LarghezzePorteVano[0], c.larghezzaPorta) << c.lunghezza << "/" << c.porta;
        EXPECT_EQ(m.LatiChiusi[parete], 1) << "the door's wall is closed";
        EXPECT_EQ(m.LatiChiusi[4 - parete], 0) << "open to the unit";
        EXPECT_EQ(m.BaseModulo, 600 - 80) << "the type's width less the two profiles";
    }
}

// The compartment is as high as the unit with its profiles, or as a
// section of its line needs for its omegas when that is more; a section of
// the other line does not count.
TEST_F(Vano, TheCompartmentIsAsHighAsTheOmegasOfItsLineNeed) {
    struct Case {
        double omega;
        bool sopra; // the section with the omega height lies on the upper deck
        bool altoAtteso;
    } cases[] = {{-1, false, false}, {3000, false, true}, {3000, true, false}, {10, false, false}};
    for (const Case& c : cases) {
        COffer o;
        Componi(o, {{SezFiltroCella, 200}, {SezBatteriaFredda, 600}});
        o.VanoTecnico = 1;
        static_cast<Fissa*>(o.GetSezione(1))->altezzaOmega = c.omega;
        o.GetSezione(1)->Sopra = c.sopra;
        const double normale = o.GetAltezzaEsterna(99) + 80;
        ASSERT_LT(o.GetSezione(0)->GetAltezzaOmegaUnita(), normale);
        o.CalcModuloVanoTecnico(1200, 0, 0, false, false);
        ASSERT_EQ(o.Moduli.size(), 1u);
        const double attesa = c.altoAtteso ? 3000 : normale;
        EXPECT_EQ(o.Moduli[0].AltezzaModulo, attesa) << c.omega << "/" << c.sopra;
        EXPECT_EQ(o.AltezzePorteVano[0], attesa - 80) << c.omega << "/" << c.sopra;
    }
}

// A unit reset leaves nothing of the last unit's casing: no split list,
// module counter, failure, stored modules, compartment door or start, and
// structural characteristics reset.
TEST_F(Vano, AUnitResetForgetsTheCasingOfTheLastUnit) {
    COffer o;
    o.ListaDivisioni = {1, 3};
    o.ContatoreModuli = 4;
    o.ModuliMemorizzati.resize(2);
    o.PosizionePortaVano = 300;
    o.InizioVanoTecnico = 700;
    o.DistanzaMinPortaVano = 50;
    o.LarghezzePorteVano = {400, 450};
    o.AltezzePorteVano = {1800, 1700};
    o.CaratteristicheStrutturali.IdIsolamento = 1;
    o.CaratteristicheStrutturali.CodiceCassa = 13;
    o.CaratteristicheStrutturali.Codice = QStringLiteral("X");
    o.InitMacchina(false);
    EXPECT_TRUE(o.ListaDivisioni.empty());
    EXPECT_EQ(o.ContatoreModuli, 0);
    EXPECT_TRUE(o.ModuliMemorizzati.empty());
    EXPECT_EQ(o.PosizionePortaVano, 0);
    EXPECT_EQ(o.InizioVanoTecnico, -1);
    EXPECT_EQ(o.DistanzaMinPortaVano, 200);
    EXPECT_EQ(o.LarghezzePorteVano, (std::vector<double>{500}));
    EXPECT_EQ(o.AltezzePorteVano, (std::vector<double>{0}));
    EXPECT_EQ(o.CaratteristicheStrutturali.IdIsolamento, -1);
    EXPECT_EQ(o.CaratteristicheStrutturali.CodiceCassa, -1);
    EXPECT_TRUE(o.CaratteristicheStrutturali.Codice.isEmpty());
}

TEST_F(Vano, ExecutionKindTwoBuildsNoCompartmentInProductLineOne) {
    COffer o;
    TreModuli(o);
    o.VanoTecnico = 2;
    o.ESECVANOTECNICO = 2;
    EXPECT_EQ(o.CalcLunghezzaVanoTecnico(), 0);
    ASSERT_TRUE(o.DividiInModuli());
    EXPECT_EQ(o.NumModuliVanoTecnico, 0);
    EXPECT_EQ(o.Moduli.size(), 3u);
    EXPECT_EQ(o.InizioVanoTecnico, -1);
}

// Execution kinds 1 and 3: a compartment of its own beside each transport
// module, its door in the middle.
TEST_F(Vano, OnePerTransportModule) {
    for (short esec : {1, 3}) {
        COffer o;
        TreModuli(o);
        o.VanoTecnico = 1;
        o.ESECVANOTECNICO = esec;
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        ASSERT_EQ(o.NumModuliVanoTecnico, 3) << esec;
        ASSERT_EQ(o.Moduli.size(), 6u);
        struct Atteso {
            double x, lunghezza, porta;
            const char* lati;
        } attesi[] = {{0, 2600, 1010, "110011"}, {2680, 2900, 1160, "010011"}, {5660, 2000, 710, "011011"}};
        for (int k = 0; k < 3; ++k) {
            const infoPannelliSezione* v = Vano_(o, k);
            ASSERT_TRUE(v);
            EXPECT_TRUE(v->IsVanoTecnico);
            EXPECT_EQ(v->PosX, attesi[k].x) << esec << "/" << k;
            EXPECT_EQ(v->LunghezzaInterna, attesi[k].lunghezza) << esec << "/" << k;
            EXPECT_EQ(v->PosX, o.Moduli[size_t(k)].PosX) << "beside its module";
            EXPECT_EQ(Porte(*v, 1).at(0), attesi[k].porta) << esec << "/" << k;
            EXPECT_EQ(Lati(*v), attesi[k].lati) << esec << "/" << k;
        }
        EXPECT_EQ(o.LarghezzePorteVano.size(), 3u);
        EXPECT_EQ(o.InizioVanoTecnico, 0);
        EXPECT_EQ(o.PosizionePortaVano, 0) << "the door offset is restored";
        // Every section of a module in its compartment; the first of the
        // first compartment first and the unit's last section last (a fan
        // that closes its module but not its deck's run is not); the
        // junctions in none.
        EXPECT_EQ(Marche(o), "10:110/1 3:100/1 25:000/-1 17:100/2 21:100/2 25:000/-1 16:101/3 ") << esec;
        EXPECT_TRUE(o.IsModuloVanoTecnico(*Vano_(o, 0)));
        EXPECT_FALSE(o.IsModuloVanoTecnico(*Vano_(o, 1)));
        EXPECT_FALSE(o.IsModuloVanoTecnico(o.Moduli[0]));
    }
}

// A unit of one module: the compartment runs along the whole unit.
TEST_F(Vano, AOneModuleUnitHasOneCompartmentAlongIt) {
    struct Case {
        std::vector<Tipo> tipi;
        double distanzaMin;
        double porta; // the door upright
    } cases[] = {
        // coils after a filter: the door in the middle, (3600 - 500 - 80) / 2
        {{{SezFiltroCella, 1000}, {SezBatteriaFredda, 600}, {SezVentilatore, 2000}}, 200, 1510},
        // a door too close to the start stays at 0
        {{{SezFiltroCella, 200}, {SezBatteriaFredda, 400}, {SezVentilatore, 300}}, 200, 500},
        {{{SezFiltroCella, 200}, {SezBatteriaFredda, 400}, {SezVentilatore, 600}}, 200, 310},
        // no coil: the door in the middle still
        {{{SezFiltroCella, 1000}, {SezVentilatore, 2000}}, 200, 1210},
    };
    for (const Case& c : cases) {
        COffer o;
        Componi(o, c.tipi);
        o.VanoTecnico = 1;
        o.ESECVANOTECNICO = 1;
        o.DistanzaMinPortaVano = c.distanzaMin;
        ASSERT_TRUE(o.DividiInModuli());
        ASSERT_EQ(o.NumModuliVanoTecnico, 1);
        const infoPannelliSezione& v = *Vano_(o, 0);
        EXPECT_EQ(v.PosX, 0);
        EXPECT_EQ(v.LunghezzaInterna, o.GetLunghezzaUta() - 80);
        EXPECT_EQ(Porte(v, 1).at(0), c.porta) << c.tipi.size();
        EXPECT_EQ(o.InizioVanoTecnico, 0);
        EXPECT_EQ(o.GetSezione(0)->PrimaNelVano, 1);
        EXPECT_EQ(o.GetSezione(-1)->UltimaNelVano, 1);
    }
}

// With the coil first the compartment keeps the door offset it had.
TEST_F(Vano, ACoilAtTheStartKeepsTheDoorOffset) {
    COffer o;
    Componi(o, {{SezBatteriaFredda, 600}, {SezVentilatore, 2000}});
    o.VanoTecnico = 1;
    o.ESECVANOTECNICO = 3;
    o.PosizionePortaVano = 700;
    ASSERT_TRUE(o.DividiInModuli());
    ASSERT_EQ(o.NumModuliVanoTecnico, 1);
    EXPECT_EQ(Porte(*Vano_(o, 0), 1).at(0), 700);
    EXPECT_EQ(o.PosizionePortaVano, 700);
}

TEST_F(Vano, AnEmptyPlenumIsNotInTheCompartment) {
    COffer o;
    Componi(o, {{SezFiltroCella, 1000}, {SezBatteriaFredda, 600}, {SezPlenumVuoto, 0}});
    o.VanoTecnico = 1;
    o.ESECVANOTECNICO = 1;
    ASSERT_TRUE(o.DividiInModuli());
    EXPECT_EQ(Marche(o), "10:110/1 3:100/1 24:000/-1 ");
}

TEST_F(Vano, ProductLineTwoCancelsTheCompartmentForAMixingBoxWithOption26) {
    SetLineaProdotto(2);
    for (int valore : {63, 64}) {
        COffer o;
        Componi(o, {{SezFiltroCella, 1000}, {SezCameraMiscela, 600}, {SezBatteriaFredda, 600}});
        o.GetSezione(1)->Accessori[26].valore = valore;
        o.VanoTecnico = 1;
        o.ESECVANOTECNICO = 1;
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        EXPECT_EQ(o.NumModuliVanoTecnico, valore == 63 ? 0 : 1) << valore;
        EXPECT_EQ(o.LarghezzePorteVano.size(), valore == 63 ? 0u : 1u) << valore;
        if (valore == 63) {
            EXPECT_EQ(o.PosizionePortaVano, 0);
            EXPECT_EQ(Marche(o), "10:000/-1 6:000/-1 3:000/-1 ");
        }
    }
}

// Product line 2 along the unit: the coils and humidifiers and what lies
// between them; the door grows by the length so far past each section but
// a humidifier, and by the humidifier's allowance with no coil before it.
TEST_F(Vano, ProductLineTwoAlongTheUnit) {
    SetLineaProdotto(2);
    COffer o;
    Componi(o, {{SezFiltroCella, 200},
                {SezBatteriaFredda, 600},
                {SezPlenum, 500},
                {SezUmidifVapore, 900},
                {SezVentilatore, 1000}});
    o.VanoTecnico = 1;
    o.ESECVANOTECNICO = 2;
    EXPECT_EQ(o.CalcLunghezzaVanoTecnico(), 600 + 500 + 900);
    EXPECT_EQ(o.PosizionePortaVano, 600 + 1100 + 160);
    EXPECT_EQ(Marche(o), "10:000/-1 3:110/1 16:100/1 17:101/1 21:000/-1 ");
    // Without a humidifier the door offset is 0.
    COffer p;
    Componi(p, {{SezBatteriaFredda, 600}, {SezVentilatore, 1000}});
    p.VanoTecnico = 1;
    p.ESECVANOTECNICO = 2;
    EXPECT_EQ(p.CalcLunghezzaVanoTecnico(), 600);
    EXPECT_EQ(p.PosizionePortaVano, 0);
}

TEST_F(Vano, TheFirstCompartmentModuleIsKnown) {
    COffer o;
    TreModuli(o);
    EXPECT_FALSE(o.IsModuloVanoTecnico(infoPannelliSezione()));
    ASSERT_TRUE(o.DividiInModuli());
    EXPECT_FALSE(o.IsModuloVanoTecnico(o.Moduli[0])) << "no compartment";
    o.VanoTecnico = 2;
    o.ESECVANOTECNICO = 0;
    ASSERT_TRUE(o.DividiInModuli());
    ASSERT_EQ(o.NumModuliVanoTecnico, 1);
    EXPECT_TRUE(o.IsModuloVanoTecnico(o.Moduli.back()));
    const infoPannelliSezione copia = o.Moduli.back();
    EXPECT_FALSE(o.IsModuloVanoTecnico(copia)) << "the list's own record only";
    o.VanoTecnico = 0;
    EXPECT_FALSE(o.IsModuloVanoTecnico(o.Moduli.back()));
}
