// The sections' sheet-metal parts and panel rules: panel divisions at the
// section ends and their profiles, the door in a wall panel, handles and
// hinges, and the sheet-metal parts loaded and evaluated through the unit.
#include "sections/framework/BaseSect.h"

#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/fans/VentScelto.h"
#include "tests/sections/framework/DamperUnit.h"
#include "tests/support/DemoCatalogue.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace zan;
using zantest::ModelFixture;
namespace demo = zantest::demo;

namespace {

class Lamiere : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        o.IDMacchina = demo::kMacchinaIgnota;
        o.SetGrandezza(true, QStringLiteral("ZN 15"), 2.5, 0, 0, demo::kMacchinaIgnota, 800, 1200);
        o.Portata = 8640;
    }
    CBaseSect* add(int type) {
        CBaseSect* s = zantest::SezioneBase(o, o.AddSezione(unsigned(type), -1));
        if (s) {
            s->CaricaAccessoriCatalogo();
            s->SetMacchina(o.IDMacchina);
        }
        o.UpdatePosizioniSezioni(false);
        return s;
    }
    // The sections of a list of types, in order.
    std::vector<CBaseSect*> unit(std::initializer_list<int> types) {
        std::vector<CBaseSect*> v;
        for (int t : types)
            v.push_back(add(t));
        return v;
    }
    COffer o;
};

// The profiles of one wall as "x/length" items.
QString omega(const infoPannelliSezione& m, int wall) {
    QStringList items;
    const auto& list = m.GetParete(wall)->Omega;
    for (int i = 0; i < list.GetSize(); ++i)
        items << QStringLiteral("%1/%2").arg(list[i].POSXOMEGA).arg(list[i].LUNGHEZZA);
    return items.join(u',');
}

} // namespace

// ---- Panel division at a section end ------------------------------------------------------

// The demo rows: the cooling coil (3) divides its end with a kind -5 row and
// has an upright (kind -2) at its start; the panel filter (10) an upright at
// its start; the plenum (16) divides its end only with a door; the empty
// plenum (24) has no rows.
TEST_F(Lamiere, PanelDivisionAtEachEnd) {
    struct Case {
        const char* name;
        std::vector<int> types;
        int index, side, expected;
        std::function<void(std::vector<CBaseSect*>&)> prepare;
    };
    const Case cases[] = {
        {"a kind -5 row at the end answers 2", {3, 4}, 0, 2, 2, {}},
        {"the first section has no start division", {3, 4}, 0, 1, 0, {}},
        {"the last section has no end division", {4, 3}, 1, 2, 0, {}},
        {"an upright row at the start answers 1", {24, 10}, 1, 1, 1, {}},
        // The coil already divides its end: the heating coil's start row
        // does not end the search, and no other row applies.
        {"a start row after a divided end answers 0", {3, 3}, 1, 1, 0, {}},
        {"no end division before a junction", {3, 25}, 0, 2, 0, {}},
        {"no end division before an invalid section", {3, 4}, 0, 2, 0, [](auto& s) { s[1]->Valida = 0; }},
        {"a section without length divides its end", {4, 4}, 0, 2, 1, [](auto& s) { s[0]->Lunghezza = 0; }},
        {"a following section without length is passed over",
         {3, 24, 4},
         0,
         2,
         2,
         [](auto& s) { s[1]->Lunghezza = 0; }},
        {"passed over onto the end of the unit", {3, 24}, 0, 2, 0, [](auto& s) { s[1]->Lunghezza = 0; }},
        {"a row whose condition fails",
         {16, 4},
         0,
         2,
         0,
         [](auto& s) { s[0]->SetValoreAccessorio(demo::kOptPorta, demo::kValPortaNo); }},
        {"a row whose condition holds",
         {16, 4},
         0,
         2,
         2,
         [](auto& s) { s[0]->SetValoreAccessorio(demo::kOptPorta, demo::kValPorta); }},
        {"a side that names no end", {3, 4}, 0, 3, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        o.ClearSezioni();
        std::vector<CBaseSect*> s;
        for (int t : c.types)
            s.push_back(add(t));
        ASSERT_EQ(s.size(), c.types.size());
        if (c.prepare) c.prepare(s);
        EXPECT_EQ(s[size_t(c.index)]->HasDivisionePannelli(c.side), c.expected);
    }
}

TEST_F(Lamiere, NoPanelDivisionWithoutAUnitOrACatalogue) {
    CBaseSectGrid alone(3);
    alone.Valida = 1;
    EXPECT_EQ(alone.HasDivisionePannelli(2), 0);
    auto s = unit({3, 4});
    theCatalogoSezioni().Svuota();
    EXPECT_EQ(s[0]->HasDivisionePannelli(2), 0);
}

// ---- Division profiles -------------------------------------------------------------------

TEST_F(Lamiere, DivisionProfilesOnTheSideWallsRoofAndFloor) {
    // A 600 mm coil starting 100 mm into a module 1200 high and 1300 wide;
    // profile size 40 (series 1).
    struct Case {
        const char* name;
        int where;
        bool mirrored;
        const char* sides; // walls 1 and 3
        const char* roof;  // walls 4 and 5
    };
    const Case cases[] = {
        {"at the end", -2, false, "660/1120", "660/1300"},
        {"at the end, mirrored", -2, true, "60/1120", "60/1300"},
        {"at the start", -1, false, "100/1120", "100/1300"},
        {"at the start, mirrored", -1, true, "660/1120", "660/1300"},
        {"at an offset", 200, false, "300/1120", "300/1300"},
        {"at an offset, mirrored", 200, true, "460/1120", "460/1300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        o.ClearSezioni();
        auto s = unit({24, 3, 24});
        CBaseSect* coil = s[1];
        coil->Lunghezza = 600;
        coil->InizioNelModulo = 100;
        coil->FlussoInverso = c.mirrored;
        infoPannelliSezione m;
        m.AltezzaModulo = 1200;
        m.BaseModulo = 1300;
        coil->AddDivisioniPannelli(&m, c.where);
        EXPECT_EQ(omega(m, 1), QString::fromLatin1(c.sides));
        EXPECT_EQ(omega(m, 3), QString::fromLatin1(c.sides));
        EXPECT_EQ(omega(m, 4), QString::fromLatin1(c.roof));
        EXPECT_EQ(omega(m, 5), QString::fromLatin1(c.roof));
        EXPECT_EQ(omega(m, 0), QString());
        EXPECT_EQ(omega(m, 2), QString());
        // The same division again adds nothing.
        coil->AddDivisioniPannelli(&m, c.where);
        EXPECT_EQ(m.GetParete(1)->Omega.GetSize(), 1);
    }
}

TEST_F(Lamiere, DivisionProfilesTakeTheUnitSizesWithoutModuleSizes) {
    auto s = unit({24, 3, 24});
    s[1]->Lunghezza = 600;
    infoPannelliSezione m;
    s[1]->AddDivisioniPannelli(&m, -2);
    const double h = o.GetAltezzaEsterna(2), w = o.GetBaseEsterna(99);
    EXPECT_EQ(omega(m, 1), QStringLiteral("%1/%2").arg(600 - 40).arg(h));
    EXPECT_EQ(omega(m, 4), QStringLiteral("%1/%2").arg(600 - 40).arg(w));
}

TEST_F(Lamiere, NoDivisionProfileWhereTheNeighbourForbidsIt) {
    struct Case {
        const char* name;
        std::vector<int> types;
        int index, where;
        std::function<void(std::vector<CBaseSect*>&)> prepare;
    };
    const Case cases[] = {
        {"no neighbour at the end", {24, 3}, 1, -2, {}},
        {"no neighbour at the start", {3, 24}, 0, -1, {}},
        {"a junction at the end", {24, 3, 25, 24}, 1, -2, {}},
        {"a junction at the start", {24, 25, 3, 24}, 2, -1, {}},
        {"the neighbour at the start divides its end", {3, 4, 24}, 1, -1, {}},
        {"a neighbour without length at the end",
         {24, 3, 24, 24},
         1,
         -2,
         [](auto& s) {
             s[2]->Lunghezza = 0;
             s[3]->Lunghezza = 0;
         }},
        {"a section no longer than the profile beside a junction",
         {24, 3, 25},
         1,
         100,
         [](auto& s) { s[1]->Lunghezza = 40; }},
        {"mirrored: the neighbour at the end divides its start",
         {24, 10, 10},
         2,
         -2,
         [](auto& s) { s[2]->FlussoInverso = 1; }},
        {"a negative offset other than the ends", {24, 3, 24}, 1, -3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        o.ClearSezioni();
        std::vector<CBaseSect*> s;
        for (int t : c.types)
            s.push_back(add(t));
        if (c.prepare) c.prepare(s);
        infoPannelliSezione m;
        s[size_t(c.index)]->AddDivisioniPannelli(&m, c.where);
        for (int wall = 0; wall < 6; ++wall)
            EXPECT_EQ(m.GetParete(wall)->Omega.GetSize(), 0) << "wall entry " << wall;
    }
}

TEST_F(Lamiere, TheFanDividesItsEndBeforeSectionsWithoutLength) {
    auto s = unit({24, 21, 24, 24});
    s[2]->Lunghezza = 0;
    s[3]->Lunghezza = 0;
    infoPannelliSezione m;
    s[1]->AddDivisioniPannelli(&m, -2);
    EXPECT_EQ(m.GetParete(1)->Omega.GetSize(), 1);
}

// The structure components lay the kind -5 rows as panel divisions (they
// were passed over before).
TEST_F(Lamiere, StructureComponentsLayThePanelDivisionRows) {
    auto s = unit({24, 3, 4});
    s[1]->Lunghezza = 600;
    infoPannelliSezione m;
    m.LunghezzaInterna = 300;
    m.AltezzaModulo = 1000;
    m.BaseModulo = 1300;
    s[1]->BuildComponentiStruttura(&m);
    // Row (-5, -2): the coil's end at 300 + 600 - 40; row (-2, -1): the
    // upright at its start on the connection side (wall entry 3).
    EXPECT_EQ(omega(m, 1), QStringLiteral("860/920"));
    EXPECT_EQ(omega(m, 4), QStringLiteral("860/1300"));
    EXPECT_EQ(omega(m, 5), QStringLiteral("860/1300"));
    EXPECT_TRUE(omega(m, 3).startsWith(QStringLiteral("860/920"))) << omega(m, 3).toStdString();
}

TEST_F(Lamiere, TheFanStartDivisionWaitsForItsNeighbour) {
    // Rows (-5, -1) and (-5, -2): after the coil, whose end is divided, the
    // fan adds only its end.
    auto s = unit({3, 21, 24});
    // The fan's parts follow its length: a chosen fan.
    ASSERT_TRUE(zantest::ScegliVentDemo(s[1]));
    infoPannelliSezione m;
    m.AltezzaModulo = 1000;
    m.BaseModulo = 1300;
    m.LunghezzaInterna = 600;
    s[1]->BuildComponentiStruttura(&m);
    const double L = s[1]->GetLunghezza();
    EXPECT_EQ(omega(m, 4), QStringLiteral("%1/1300").arg(600 + L - 40));
}

// ---- Door in a wall panel ------------------------------------------------------------------

namespace {

// A section that needs a door, with the hooks the door placement asks.
class SezionePorta : public CBaseSectGrid {
public:
    explicit SezionePorta(int type) : CBaseSectGrid(type) {}
    bool IsPortaRichiesta(bool) override { return porta; }
    bool HasPannelloSpeciale(bool) const override { return oblo; }
    bool HasPannelloExtra(bool) const override { return micro; }
    bool IsVentilatoreSpeciale(bool) const override { return dueLati; }
    bool porta = true, oblo = false, micro = false, dueLati = false;
};

svilPann pannello(double posx, double w, double h, short door = 0) {
    svilPann p;
    p.posx = posx;
    p.lucex = w;
    p.lucey = h;
    p.bDoor = door;
    p.indice = 0;
    return p;
}

} // namespace

class PorteLamiere : public Lamiere {
protected:
    SezionePorta* porta(int type) {
        auto s = std::make_unique<SezionePorta>(type);
        SezionePorta* raw = s.get();
        EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
        raw->Offerta = &o;
        raw->CaricaAccessoriCatalogo();
        raw->SetMacchina(o.IDMacchina);
        o.UpdatePosizioniSezioni(false);
        raw->Lunghezza = 1000;
        raw->LarghezzaPorta = 600;
        raw->AltezzaPorta = 900;
        raw->NumeroManiglie = 2;
        raw->NumeroCerniere = 3;
        raw->CodicePorta = 7;
        return raw;
    }
    infoPannelliSezione m;
};

TEST_F(PorteLamiere, TheDoorGoesIntoTheFirstMatchingPanelOfTheInspectionSide) {
    add(24);
    SezionePorta* s = porta(10);
    s->InizioNelModulo = 300;
    o.latoispezione = 2; // inspection side on wall entry 3
    auto& wall = m.GetParete(3)->Sviluppi;
    wall = {pannello(0, 300, 900), pannello(300, 900, 600), pannello(500, 600, 900)};
    EXPECT_EQ(s->BuildPannelli(&m), 1);
    EXPECT_EQ(wall[0].bDoor, 0);
    ASSERT_EQ(wall[1].bDoor, 1) << "the size either way round";
    EXPECT_EQ(wall[2].bDoor, 0) << "one new door per wall";
    EXPECT_EQ(wall[1].inc, 7);
    EXPECT_EQ(wall[1].nManiglie, 2);
    EXPECT_EQ(wall[1].nCerniere, 3);
    EXPECT_EQ(wall[1].oblo, 0);
    EXPECT_EQ(wall[1].micro, 0);
    EXPECT_EQ(wall[1].doorType, 0) << "a filter leaves the door type";
    EXPECT_TRUE(m.GetParete(1)->Sviluppi.empty());
}

TEST_F(PorteLamiere, DoorFieldsByKindAndHooks) {
    struct Case {
        const char* name;
        int type;
        std::function<void(SezionePorta&)> prepare;
        short bDoor, doorType, oblo, micro;
        int doors;
    };
    const Case cases[] = {
        {"plain", 10, {}, 1, 0, 0, 0, 1},
        {"the special door kind", 10, [](SezionePorta& s) { s.TipoPorta = 1; }, 2, 0, 0, 0, 1},
        {"a fan", 21, {}, 1, 1, 0, 0, 1},
        {"a coil", 3, {}, 1, 2, 0, 0, 1},
        {"porthole and switch", 10,
         [](SezionePorta& s) {
             s.oblo = true;
             s.micro = true;
         },
         1, 0, 1, 1, 1},
        {"no door needed", 10, [](SezionePorta& s) { s.porta = false; }, 0, 0, 0, 0, 0},
        {"not valid", 10, [](SezionePorta& s) { s.Valida = 0; }, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        o.ClearSezioni();
        m = infoPannelliSezione();
        SezionePorta* s = porta(c.type);
        s->TipoPorta = 0;
        if (c.prepare) c.prepare(*s);
        auto& wall = m.GetParete(s->GetParetePerLato(false))->Sviluppi;
        wall = {pannello(0, 600, 900)};
        EXPECT_EQ(s->BuildPannelli(&m), c.doors);
        EXPECT_EQ(wall[0].bDoor, c.bDoor);
        EXPECT_EQ(wall[0].doorType, c.doorType);
        EXPECT_EQ(wall[0].oblo, c.oblo);
        EXPECT_EQ(wall[0].micro, c.micro);
    }
}

TEST_F(PorteLamiere, APanelWithADoorIsFilledAndTheSearchGoesOn) {
    SezionePorta* s = porta(10);
    s->oblo = true;
    auto& wall = m.GetParete(s->GetParetePerLato(false))->Sviluppi;
    wall = {pannello(0, 600, 900, 1), pannello(0, 600, 900)};
    // With transport modules a door already there does not end the search.
    o.Moduli.resize(1);
    EXPECT_EQ(s->BuildPannelli(&m), 1);
    EXPECT_EQ(wall[0].oblo, 1) << "the existing door's details";
    EXPECT_EQ(wall[0].inc, 7);
    EXPECT_EQ(wall[1].bDoor, 1);

    // Without transport modules it ends the wall's search.
    o.Moduli.clear();
    wall = {pannello(0, 600, 900, 1), pannello(0, 600, 900)};
    EXPECT_EQ(s->BuildPannelli(&m), 0);
    EXPECT_EQ(wall[1].bDoor, 0);
    o.PortaEsistenteFermaParete = false;
    EXPECT_EQ(s->BuildPannelli(&m), 1);
    EXPECT_EQ(wall[1].bDoor, 1);
}

TEST_F(PorteLamiere, ThePanelMustLieAlongTheSection) {
    // A 1000 mm section starting 1000 mm into its module; profile 40: a
    // 600 mm panel may end up to 100 mm and a profile beyond the section.
    struct Case {
        double posx;
        bool door;
    };
    const Case cases[] = {
        {999, false}, // starts before the section
        {1000, true},
        {1000 + 1000 + 100 + 40 - 600, true},      // ends at the last place allowed
        {1000 + 1000 + 100 + 40 - 600 + 1, false}, // one mm further
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.posx);
        o.ClearSezioni();
        m = infoPannelliSezione();
        SezionePorta* s = porta(10);
        s->InizioNelModulo = 1000;
        auto& wall = m.GetParete(s->GetParetePerLato(false))->Sviluppi;
        wall = {pannello(c.posx, 600, 900)};
        s->BuildPannelli(&m);
        EXPECT_EQ(wall[0].bDoor != 0, c.door);
    }
}

TEST_F(PorteLamiere, ASpecialFanTreatsBothSideWalls) {
    SezionePorta* s = porta(21);
    s->dueLati = true;
    m.GetParete(1)->Sviluppi = {pannello(0, 600, 900)};
    m.GetParete(3)->Sviluppi = {pannello(0, 900, 600)};
    EXPECT_EQ(s->BuildPannelli(&m), 2);
    EXPECT_EQ(m.GetParete(1)->Sviluppi[0].bDoor, 1);
    EXPECT_EQ(m.GetParete(3)->Sviluppi[0].bDoor, 1);
}

TEST_F(PorteLamiere, TheSectionAtTheEndOfItsRunMarksItsEndFacePanels) {
    // A return split (type 8) first: the sections after it are the supply run.
    add(8);
    add(3);
    SezionePorta* s = porta(21);
    s->porta = false;
    s->PannelloDiviso = 1;
    o.Moduli.resize(1);
    const double w = s->GetBaseOmega(), h = s->GetAltezzaOmega();
    auto& end = m.GetParete(2)->Sviluppi;
    end = {pannello(0, w, h), pannello(0, h, w), pannello(0, w, h), pannello(0, w, h - 1)};
    end[2].indice = -1; // not made by the wall layout
    s->BuildPannelli(&m);
    EXPECT_EQ(end[0].marcato, 1);
    EXPECT_EQ(end[1].marcato, 1) << "either way round";
    EXPECT_EQ(end[2].marcato, 0);
    EXPECT_EQ(end[3].marcato, 0);

    // Without transport modules, or without the split-panel flag, nothing is marked.
    for (auto& p : end)
        p.marcato = 0;
    o.Moduli.clear();
    s->BuildPannelli(&m);
    EXPECT_EQ(end[0].marcato, 0);
}

// ---- Handles and hinges ----------------------------------------------------------------------

TEST_F(Lamiere, HandlesAndHingesByTheSupplyHeight) {
    struct Case {
        short altezza;
        int maniglie, cerniere;
    };
    const Case cases[] = {{600, 1, 2}, {1000, 1, 2}, {1001, 2, 2}, {1600, 2, 2}, {1601, 3, 3}, {2400, 3, 3}};
    CBaseSect* s = add(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.altezza);
        o.Altezza = c.altezza;
        s->GetCodiceManiglie(0);
        EXPECT_EQ(s->NumeroManiglie, c.maniglie);
        EXPECT_EQ(s->NumeroCerniere, c.cerniere);
    }
}

TEST_F(Lamiere, HandleCodeByThePanelThickness) {
    const std::pair<short, const char*> cases[] = {{1, "MAN25"}, {2, "MAN42"}, {3, "MAN46"}, {4, "MAN63"},
                                                   {5, "MAN46"}, {6, "MAN63"}, {7, "MAN25"}, {0, "MAN25"}};
    CBaseSect* s = add(10);
    for (const auto& [code, text] : cases) {
        o.SpessorePannelli = code;
        s->GetCodiceManiglie(0);
        EXPECT_EQ(s->CodiceManiglie, QString::fromLatin1(text)) << code;
    }
}

TEST_F(Lamiere, HandlesOnlyWithTheirFlagsAndNoneInTheSecondLineOrWithoutAUnit) {
    CBaseSect* s = add(10);
    o.Altezza = 1600;
    EXPECT_TRUE(s->CalcManiglie(false));
    EXPECT_EQ(s->NumeroManiglie, 0) << "neither flag set";
    s->Cerniere = 1;
    EXPECT_TRUE(s->CalcManiglie(false));
    EXPECT_EQ(s->NumeroManiglie, 2);
    EXPECT_EQ(s->NumeroCerniere, 2);

    ASSERT_TRUE(SetLineaProdotto(2));
    s->GetCodiceManiglie(0);
    EXPECT_EQ(s->NumeroManiglie, 0);
    EXPECT_EQ(s->NumeroCerniere, 0);
    EXPECT_EQ(s->CodiceManiglie, QStringLiteral("MAN25"));
    ASSERT_TRUE(SetLineaProdotto(1));

    CBaseSectGrid alone(10);
    alone.NumeroManiglie = 5;
    alone.GetCodiceManiglie(0);
    EXPECT_EQ(alone.NumeroManiglie, 0);
    EXPECT_TRUE(alone.CodiceManiglie.isEmpty());
}

// ---- Sheet-metal parts ------------------------------------------------------------------------

TEST_F(Lamiere, PartsAreLoadedByTypeWithTheCommonOnes) {
    CBaseSect* fan = add(21);
    EXPECT_EQ(o.LoadLamierati(fan, -1, true, QString(), nullptr), 3);
    ASSERT_EQ(fan->Lamiere.size(), 3u);
    EXPECT_EQ(fan->Lamiere[0].codice, QStringLiteral("BASEMOT"));
    EXPECT_EQ(fan->Lamiere[0].formule[0], QStringLiteral("=@BASE1@-100"));
    EXPECT_EQ(fan->Lamiere[0].formule[14], QStringLiteral("=1+(@BASE1@>1400)"));
    EXPECT_EQ(fan->Lamiere[1].condizione1, QStringLiteral("@ACC57@=816"));
    EXPECT_EQ(fan->Lamiere[1].spessore, -1);
    EXPECT_EQ(fan->Lamiere[2].codice, QStringLiteral("TARGA"));
    // Each part keeps the section type of its row: 999 for the common plate.
    EXPECT_EQ(fan->Lamiere[0].tipoSezione, 21);
    EXPECT_EQ(fan->Lamiere[1].tipoSezione, 21);
    EXPECT_EQ(fan->Lamiere[2].tipoSezione, 999);
    // Appending (the rows come from the kept copy) and clearing.
    EXPECT_EQ(o.LoadLamierati(fan, -1, false, QString(), nullptr), 3);
    EXPECT_EQ(fan->Lamiere.size(), 6u);
    EXPECT_EQ(o.LoadLamierati(fan, -1, true, QString(), nullptr), 3);
    EXPECT_EQ(fan->Lamiere.size(), 3u);

    // Without a section: the rows of the type alone, into the given list.
    std::vector<CQuotaLamiera> list;
    EXPECT_EQ(o.LoadLamierati(nullptr, 21, false, QString(), &list), 2);
    // A filter narrows the rows of the type; one the recordset refuses loads nothing.
    EXPECT_EQ(o.LoadLamierati(fan, -1, true, QStringLiteral("NOME = 'SUPPSERR'"), nullptr), 1);
    EXPECT_EQ(o.LoadLamierati(fan, -1, true, QStringLiteral("NOSUCHCOLUMN = 1"), nullptr), 0);
    EXPECT_TRUE(fan->Lamiere.empty());
    // The common parts come with a type's own rows; a type without rows of its
    // own (the regenerative heat recovery) still gets them.
    CBaseSect* coil = add(3);
    EXPECT_EQ(o.LoadLamierati(coil, -1, true, QString(), nullptr), 4);
    ASSERT_EQ(coil->Lamiere.size(), 4u);
    EXPECT_EQ(coil->Lamiere[0].codice, QStringLiteral("TARGA"));
    CBaseSect silenziatore;
    silenziatore.Offerta = &o;
    silenziatore.IdSezione = SezRecuperatoreRigenerativo;
    EXPECT_EQ(o.LoadLamierati(&silenziatore, -1, true, QString(), nullptr), 1);
    // The unit's own list.
    EXPECT_EQ(o.LoadLamierati(nullptr, 999, true, QString(), nullptr), 1);
    EXPECT_EQ(o.Lamiere.size(), 1u);
}

namespace {

// A section that names its own rows, as the controls sections do.
class SezioneConFiltro : public CBaseSectGrid {
public:
    SezioneConFiltro() : CBaseSectGrid(21) {}
    void GetFiltroSql(QString& out) override { out = QStringLiteral("IDSEZIONE = 21"); }
};

} // namespace

// Product line 2 reads its rows' machine and the codes that decide where a
// counted item counts: the unit's sides, the decks and the position.
TEST_F(Lamiere, ProductLineTwoFiltersByMachineAndCountsItemsWhereTheirCodesMatch) {
    {
        db::Database d;
        ASSERT_TRUE(d.open(path("macchine.mdb"), db::Access::ReadWrite));
        ASSERT_TRUE(
            d.exec(QStringLiteral("INSERT INTO LAMIERATI (IDLAMIERATO, IDSEZIONE, TIPO, NOME, QUANTITA, "
                                  "MATERIALE, SPESSORE, IDMACCHINA, "
                                  "LATOISPEZIONE, LATOATTACCHI, PIANO, PIANO2, POSIZIONE) VALUES "
                                  "(50, 10, 1, 'ALTRA', '1', '1', -1, 77, NULL, NULL, NULL, NULL, NULL), "
                                  "(51, 10, 1, 'QUESTA', '2', '1', -1, %1, NULL, NULL, NULL, NULL, NULL), "
                                  "(52, 10, 1, 'ATTACCHI', '3', '1', -1, NULL, NULL, 1, NULL, NULL, NULL), "
                                  "(53, 10, 1, 'ATTACCHI0', '4', '1', -1, NULL, NULL, 0, NULL, NULL, NULL), "
                                  "(54, 10, 1, 'ISPEZIONE', '5', '1', -1, NULL, 1, NULL, NULL, NULL, NULL), "
                                  "(55, 10, 1, 'SOPRA', '6', '1', -1, NULL, NULL, NULL, 1, NULL, NULL), "
                                  "(56, 10, 1, 'SOTTO', '7', '1', -1, NULL, NULL, NULL, 0, NULL, NULL), "
                                  "(57, 10, 1, 'POSIZIONE', '8', '1', -1, NULL, NULL, NULL, NULL, NULL, 2), "
                                  "(58, 10, 1, 'ALTRAPOS', '9', '1', -1, NULL, NULL, NULL, NULL, NULL, 5), "
                                  "(59, 10, 1, 'PARTE2', '1', '2', -1, NULL, NULL, NULL, NULL, NULL, NULL)")
                       .arg(demo::kMacchinaIgnota)));
    }
    SetLineaProdotto(2);
    CBaseSect* filtro = add(10); // alone on the lower deck: position code 2
    o.latoattacchi = 1;
    o.latoispezione = 0;
    o.LoadLamierati(filtro, -1, true, QString(), nullptr);
    QStringList nomi;
    for (const CQuotaLamiera& p : filtro->Lamiere)
        nomi << p.codice;
    EXPECT_FALSE(nomi.contains(QStringLiteral("ALTRA"))) << "another machine's row";
    EXPECT_TRUE(nomi.contains(QStringLiteral("QUESTA")));
    o.CalcolaLamierati(filtro, -1, nullptr, false);
    QStringList contati;
    for (const CQuotaLamiera& p : filtro->Lamiere)
        if (p.tipo == 1 && p.area > 0) contati << p.codice;
    EXPECT_EQ(contati,
              (QStringList{QStringLiteral("TARGA"), QStringLiteral("QUESTA"), QStringLiteral("ATTACCHI0"),
                           QStringLiteral("ISPEZIONE"), QStringLiteral("SOTTO"), QStringLiteral("POSIZIONE"),
                           QStringLiteral("PARTE2")}));
    // The first part of a section split over several modules takes the rows
    // of part 1 (material value 1) only.
    filtro->IdGruppo = 10;
    filtro->IndiceGruppo = 0;
    o.LoadLamierati(filtro, -1, true, QString(), nullptr);
    nomi.clear();
    for (const CQuotaLamiera& p : filtro->Lamiere)
        nomi << p.codice;
    EXPECT_TRUE(nomi.contains(QStringLiteral("QUESTA")));
    EXPECT_FALSE(nomi.contains(QStringLiteral("PARTE2")));
    SetLineaProdotto(1);
}

// Product line 2 takes the plenum's rows for the empty plenum, with or
// without a section.
TEST_F(Lamiere, ProductLineTwoLoadsThePlenumsRowsForTheEmptyPlenum) {
    const auto nomi = [](const std::vector<CQuotaLamiera>& parti) {
        QStringList n;
        for (const CQuotaLamiera& p : parti)
            n << p.codice;
        return n;
    };
    // The demo catalogue gives the plenum (16) RIPARTITORE and the empty plenum (24) CHIUSURA.
    std::vector<CQuotaLamiera> list;
    o.LoadLamierati(nullptr, 24, true, QString(), &list);
    EXPECT_EQ(nomi(list), QStringList{QStringLiteral("CHIUSURA")}) << "product line 1: its own rows";
    SetLineaProdotto(2);
    o.LoadLamierati(nullptr, 24, true, QString(), &list);
    EXPECT_EQ(nomi(list), QStringList{QStringLiteral("RIPARTITORE")});
    CBaseSect* vuoto = add(24);
    o.LoadLamierati(vuoto, -1, true, QString(), nullptr);
    EXPECT_TRUE(nomi(vuoto->Lamiere).contains(QStringLiteral("RIPARTITORE")));
    EXPECT_FALSE(nomi(vuoto->Lamiere).contains(QStringLiteral("CHIUSURA")));
    SetLineaProdotto(1);
}

TEST_F(Lamiere, ASectionMayNameItsOwnRows) {
    CBaseSect* fan = add(21);
    EXPECT_EQ(o.LoadLamierati(fan, -1, true, QString(), nullptr), 3) << "the kept rows of the type";
    SezioneConFiltro own;
    own.Offerta = &o;
    EXPECT_EQ(o.LoadLamierati(&own, -1, true, QString(), nullptr), 2) << "without the common plate";
}

namespace {

CQuotaLamiera blank(std::initializer_list<const char*> formulas, const char* quantity, double thickness,
                    const char* material = "1") {
    CQuotaLamiera p;
    p.tipo = 2;
    p.codice = QStringLiteral("P");
    int k = 0;
    for (const char* f : formulas)
        p.formule[size_t(k++)] = QString::fromLatin1(f);
    p.formule[14] = QString::fromLatin1(quantity);
    p.spessore = thickness;
    p.formulaMateriale = QString::fromLatin1(material);
    return p;
}

} // namespace

TEST_F(Lamiere, BlanksAreDevelopedAndCounted) {
    struct Case {
        const char* name;
        CQuotaLamiera part;
        double base, altezza, quantita, area;
    };
    const Case cases[] = {
        {"flanges less the allowance", blank({"1200", "500", "30", "30"}, "1", 1.5), 1254, 500, 1, 0.627},
        {"a wide blank in two halves", blank({"3100", "500"}, "1", 1.5), 1550, 500, 2, 1.55},
        {"a long blank in two halves", blank({"1000", "1600"}, "1", 1.5), 1000, 800, 2, 1.6},
        {"both halved", blank({"3100", "1600"}, "1", 1.5), 1550, 800, 4, 4.96},
        {"a blank over twice the width halved until it fits", blank({"7000", "500"}, "1", 1.5), 1750, 500, 4,
         3.5},
        {"a blank over twice the length halved until it fits", blank({"1000", "3500"}, "2", 1.5), 1000, 875,
         8, 7.0},
        {"exactly the sheet stays whole", blank({"2990", "1470"}, "1", 1.5), 2990, 1470, 1,
         2990 * 1470 / 1e6},
        {"a quantity of 2.3 makes 3", blank({"100", "100"}, "2.3", 1.5), 100, 100, 3, 0.03},
        {"a quantity of 2.0 stays 2", blank({"100", "100"}, "2", 1.5), 100, 100, 2, 0.02},
        {"the allowance of aluminium's default thickness",
         blank({"1000", "500", "50", "0", "0", "0", "50"}, "1", -1, "2"), 1046, 546, 1, 1046 * 546 / 1e6},
        {"the allowance of another material's default thickness",
         blank({"1000", "500", "50", "0", "0", "0", "50"}, "1", -1, "1"), 1047, 547, 1, 1047 * 547 / 1e6},
        {"the allowance as a formula mark", blank({"1000", "500", "=20+@PG@"}, "1", 1.5), 1020, 500, 1, 0.51},
    };
    CBaseSect* s = add(21);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CQuotaLamiera> list{c.part};
        const double total = o.CalcolaLamierati(s, -1, &list, false);
        EXPECT_TRUE(list[0].abilitata);
        EXPECT_DOUBLE_EQ(list[0].baseSviluppo, c.base);
        EXPECT_DOUBLE_EQ(list[0].altezzaSviluppo, c.altezza);
        EXPECT_DOUBLE_EQ(list[0].Quantita(), c.quantita);
        EXPECT_NEAR(list[0].area, c.area, 1e-9);
        EXPECT_NEAR(total, c.area, 1e-9);
    }
}

// A blank whose flanges alone exceed the sheet in one direction is reported
// and kept whole in that direction; the other direction is still divided.
TEST_F(Lamiere, ABlankWhoseFlangesAloneExceedTheSheetIsReportedAndKeptWhole) {
    struct Case {
        const char* name;
        CQuotaLamiera part;
        double base, altezza, quantita;
    };
    const Case cases[] = {
        {"too wide, length within the sheet", blank({"100", "500", "1500", "1500"}, "1", 1.5), 3094, 500, 1},
        {"too wide, a long length still halved", blank({"100", "2000", "1500", "1500"}, "1", 1.5), 3094, 1000,
         2},
        {"too long, a wide width halved",
         blank({"3100", "100", "0", "0", "0", "0", "1500", "1500"}, "1", 1.5), 1550, 3094, 2},
    };
    CBaseSect* s = add(21);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notes_->clear();
        std::vector<CQuotaLamiera> list{c.part};
        const double total = o.CalcolaLamierati(s, -1, &list, false);
        EXPECT_DOUBLE_EQ(list[0].baseSviluppo, c.base);
        EXPECT_DOUBLE_EQ(list[0].altezzaSviluppo, c.altezza);
        EXPECT_DOUBLE_EQ(list[0].Quantita(), c.quantita);
        EXPECT_NEAR(total, c.base * c.altezza * c.quantita / 1e6, 1e-9);
        ASSERT_EQ(notes_->texts().size(), 1);
        EXPECT_TRUE(notes_->texts()[0].contains(QStringLiteral("fuori misura")));
    }
}

TEST_F(Lamiere, ConditionsCountedItemsAndFailures) {
    CBaseSect* s = add(21);
    std::vector<CQuotaLamiera> list(4, blank({"1000", "500"}, "2", 1.5));
    list[0].condizione1 = QStringLiteral("0"); // the first condition decides
    list[0].condizione2 = QStringLiteral("1");
    list[1].condizione2 = QStringLiteral("0");
    list[2].tipo = 1; // a counted item: its quantity is its area, not in the total
    list[2].formule[14] = QStringLiteral("3");
    const double total = o.CalcolaLamierati(s, -1, &list, false);
    EXPECT_FALSE(list[0].abilitata);
    EXPECT_EQ(list[0].Quantita(), 0);
    EXPECT_EQ(list[0].area, 0);
    EXPECT_FALSE(list[1].abilitata);
    EXPECT_EQ(list[2].area, 3);
    EXPECT_DOUBLE_EQ(total, 1.0);
    // Skipping the counted items leaves them unevaluated.
    EXPECT_DOUBLE_EQ(o.CalcolaLamierati(s, 2, &list, true), 0);
    EXPECT_EQ(list[2].area, 0);
    EXPECT_EQ(list[3].area, 1.0) << "only the part asked for";

    // A malformed allowance mark fails the evaluation, reported; the part is
    // left disabled and empty.
    notes_->clear();
    list[3].formule[2] = QStringLiteral("=20+@PG");
    EXPECT_EQ(o.CalcolaLamierati(s, -1, &list, false), -999);
    EXPECT_FALSE(list[3].abilitata);
    EXPECT_EQ(list[3].baseSviluppo, 0);
    ASSERT_EQ(notes_->texts().size(), 1);
    EXPECT_EQ(notes_->texts()[0], QStringLiteral("Error evaluating variable in formula =20+@PG"));
}

TEST_F(Lamiere, TheSectionTotalOfItsParts) {
    CBaseSect* fan = add(21);
    ASSERT_TRUE(zantest::ScegliVentDemo(fan));
    o.LoadLamierati(fan, -1, true, QString(), nullptr);
    // 1200 - 100 wide, length / 2 long, folded twice by 40 less 2 x 4 mm; one
    // piece below 1400 mm of net width; the damper support only with the outlet damper.
    const double L = fan->GetLunghezza();
    const double area = (1100 + 80 - 8) * (L / 2) / 1e6;
    EXPECT_NEAR(fan->CalcLamierati(), area, 1e-9);
    EXPECT_NEAR(fan->TotaleLamiere, area, 1e-9);
    EXPECT_TRUE(fan->Lamiere[0].abilitata);
    EXPECT_FALSE(fan->Lamiere[1].abilitata);
    EXPECT_EQ(fan->Lamiere[2].area, 1) << "the plate, counted";

    // The controls companion's parts count when the unit carries companions.
    fan->CreaGemella(99);
    ASSERT_TRUE(fan->Gemella);
    fan->Gemella->Offerta = &o;
    fan->Gemella->Lamiere = {blank({"1000", "500"}, "1", 1.5)};
    EXPECT_NEAR(fan->CalcLamierati(), area, 1e-9) << "the unit carries no companions";
    o.REGOLAZIONE = 1;
    EXPECT_NEAR(fan->CalcLamierati(), area + 0.5, 1e-9);

    // Without a unit the stored total.
    CBaseSectGrid alone(21);
    alone.TotaleLamiere = 4.5;
    EXPECT_EQ(alone.CalcLamierati(), 4.5);
}

TEST_F(Lamiere, ADivisorOfZeroFromTheDataFailsThePart) {
    CBaseSect* s = add(21);
    std::vector<CQuotaLamiera> list{blank({"=1000/0", "500"}, "1", 1.5), blank({"1000", "500"}, "1", 1.5)};
    EXPECT_EQ(o.CalcolaLamierati(s, -1, &list, false), -999);
    EXPECT_FALSE(list[0].abilitata);
    EXPECT_EQ(list[0].area, 0);
    EXPECT_EQ(list[0].baseSviluppo, 0);
    // The same with a quantity formula.
    list = {blank({"1000", "500"}, "=2/(@LEN@-@LEN@)", 1.5)};
    EXPECT_EQ(o.CalcolaLamierati(s, -1, &list, false), -999);
    EXPECT_EQ(list[0].Quantita(), 0);
}

// A formula text the evaluator cannot read (its value would be 0 or a
// number it reached) fails the part whichever of its formulas it is: a
// size, the quantity, a condition or the material.
TEST_F(Lamiere, AFormulaThatCannotBeReadFailsThePart) {
    CBaseSect* s = add(21);
    const struct {
        const char* where;
        CQuotaLamiera part;
    } cases[] = {
        {"size", blank({"=X+1", "500"}, "1", 1.5)},
        {"quantity", blank({"1000", "500"}, "=2)", 1.5)},
        {"condition",
         [] {
             CQuotaLamiera p = blank({"1000", "500"}, "1", 1.5);
             p.condizione1 = QStringLiteral("=X+1");
             return p;
         }()},
        {"material", blank({"1000", "500"}, "1", -1, "=X+1")},
    };
    for (const auto& c : cases) {
        std::vector<CQuotaLamiera> list{c.part, blank({"1000", "500"}, "1", 1.5)};
        EXPECT_EQ(o.CalcolaLamierati(s, -1, &list, false), -999) << c.where;
        EXPECT_FALSE(list[0].abilitata) << c.where;
        EXPECT_EQ(list[0].area, 0) << c.where;
        EXPECT_EQ(list[0].Quantita(), 0) << c.where;
    }
}

TEST_F(Lamiere, AFailedPartFailsTheSectionTotal) {
    CBaseSect* fan = add(21);
    fan->Lamiere = {blank({"1000", "500"}, "1", 1.5), blank({"=10+@PG"}, "1", 1.5)};
    EXPECT_EQ(fan->CalcLamierati(), -999);
    EXPECT_EQ(fan->TotaleLamiere, -999);
    EXPECT_EQ(fan->LamieraCorrente, -1) << "the current part index is restored";
}
