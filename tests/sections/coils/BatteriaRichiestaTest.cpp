// The water coil's input checks (their order, texts and the tube kinds of
// hot fluids) and the request block against a golden dump of section states
// and selections.
#include "sections/framework/StartupTables.h"
#include "tests/sections/coils/CalcoloFixture.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// The request's positions that are not 0, "pos=value" with %.6g.
QString Dump(const coilcalc::Richiesta& r) {
    QString out;
    // Zeros are left out, so a position that becomes 0 vanishes from the text, and a value that
    // moves shows up under another number. A 2.5 at position 7 gives " 7=2.5", and a block of
    // zeros gives an empty text. Six significant digits hide smaller differences: 1234567 prints
    // as 1.23457e+06.
    for (int i = 0; i < coilcalc::kPosizioniRichiesta; ++i)
        if (r[size_t(i)] != 0) out += QString::asprintf(" %d=%.6g", i, r[size_t(i)]);
    return out;
}

} // namespace

// The fixture shares its name with the calculation's request type, so a bare Richiesta inside the
// tests means this class and the request block has to be written coilcalc::Richiesta.
class Richiesta : public CalcoloFixture {};

// A case alters the fixture's fresh coil and then compares both the verdict and the recorded
// message. Some texts serve several checks: 47470 answers a target above the inlet air as well as
// a fluid at the target, and 47490 a wrong order of fluid temperatures as well as the -41 C case.
TEST_F(Richiesta, ChecksRefuseWithTheirTexts) {
    // Outside test mode the refusal is shown, which is what lets the recording notifier collect
    // its text.
    offer_.TestMode = false;
    struct Caso {
        const char* nome;
        // Gets both the coil and the selections already taken from it, because the checks read
        // from the two of them.
        std::function<void(CBatteriaSect&, SelezioniBatteria&)> prepara;
        int testo; // 0: the checks pass
        int tubo = 0;
    };
    // Neighbouring rows fix the bounds. A height of 2400 mm passes and 2401 mm is refused, so the
    // limit itself is allowed. The geometry rows change one input at a time; where a value exists
    // in both objects, as with 13 in TipoBatt and geometria, both must be changed together.
    const Caso casi[] = {
        {"no geometry", [](CBatteriaSect&, SelezioniBatteria& s) { s.geometria = -1; }, 1100000},
        {"P30", [](CBatteriaSect& b, SelezioniBatteria& s) { b.TipoBatt = 13, s.geometria = 13; }, 1000001},
        {"not valid for the machine", [](CBatteriaSect& b, SelezioniBatteria&) { b.Valida = 0; }, 47480},
        {"no drop", [](CBatteriaSect& b, SelezioniBatteria&) { b.CIRCUITIDPMAX = 0; }, 47560},
        {"no air", [](CBatteriaSect& b, SelezioniBatteria&) { b.PortataAria = 0; }, 47620},
        {"2401 mm", [](CBatteriaSect& b, SelezioniBatteria&) { b.Alt1 = 2401; }, 1000002},
        {"2400 mm", [](CBatteriaSect& b, SelezioniBatteria&) { b.Alt1 = 2400; }, 0},
        {"cooling target above inlet",
         [](CBatteriaSect& b, SelezioniBatteria&) { b.Tgin = 12, b.ValoreRichiesto = 14; }, 47470},
        {"cooling fluid at the target", [](CBatteriaSect& b, SelezioniBatteria&) { b.Tlin = 14; }, 47470},
        {"cooling fluid outlet below inlet", [](CBatteriaSect& b, SelezioniBatteria&) { b.Tlout = 6; },
         47490},
        {"circuits over the rows",
         [](CBatteriaSect& b, SelezioniBatteria& s) {
             // Design kind 3 takes ValoreRichiesto as a number of rows. With two rows asked for,
             // 31 circuits are one more than the check accepts.
             s.tipoCircuiti = 1, s.tipoProgetto = 3, b.ValoreRichiesto = 2, b.CIRCUITIDPMAX = 31;
         },
         102916},
        {"circuits at the rows",
         [](CBatteriaSect& b, SelezioniBatteria& s) {
             // The same two rows with 30 circuits: the bound is inclusive.
             s.tipoCircuiti = 1, s.tipoProgetto = 3, b.ValoreRichiesto = 2, b.CIRCUITIDPMAX = 30;
         },
         0},
        {"-41 C",
         [](CBatteriaSect& b, SelezioniBatteria& s) {
             // The fluid enters at -45 C, below the air at -41 C, and leaves warmer at -40 C, so
             // the order that cooling needs is kept. Design kind 3 asks for rows, so no outlet
             // temperature target plays a part either.
             b.Tgin = -41, b.Tlin = -45, b.Tlout = -40, s.tipoProgetto = 3;
         },
         47490},
        {"-41 C of another maker",
         [](CBatteriaSect& b, SelezioniBatteria& s) {
             // The temperatures of the case above with another marca pass, which ties that refusal
             // to the maker and not to the temperatures alone.
             b.Tgin = -41, b.Tlin = -45, b.Tlout = -40, s.tipoProgetto = 3, b.marca = 2;
         },
         0},
    };
    for (const Caso& c : casi) {
        // A new coil for every case, so that a change such as Valida = 0 does not reach the next
        // one.
        nuova();
        ScopedRecordingNotifier notes;
        // The selections are copied before the case's change runs. A later change of the coil
        // alone does not alter them, which is why some cases set a field on both sides.
        SelezioniBatteria sel = SelezioniDaSezione(*coil_);
        c.prepara(*coil_, sel);
        EXPECT_EQ(CheckDatiCalcolo(*coil_, sel), c.testo == 0) << c.nome;
        // Comparing whole lists demands exactly one message on a refusal and silence on a pass, so
        // a second check speaking after the first would fail here.
        EXPECT_EQ(notes->texts(), c.testo ? QStringList{theTextTable.Text(c.testo)} : QStringList{})
            << c.nome;
    }
}

// The check does more than answer yes or no: for a hot fluid it replaces the tube kind on the coil
// and in the selections. The cases share one coil, so each sets geometry, tube and both fluid
// temperatures anew, undoing the tube that the previous check wrote.
TEST_F(Richiesta, HotFluidsChangeTheTubeUpToTheGeometrysLimit) {
    offer_.TestMode = false;
    coil_->SetTipoBatteria(SezBatteriaCalda);
    // The checks refuse a coil whose Valida is 0, so it is set once the coil has its heating kind.
    coil_->Valida = 1;
    coil_->Tgin = 10;
    // Kind 3 is an outlet air target. The 35 C asked for lies above the 10 C inlet and below the
    // lowest fluid inlet of the table, 100 C, so the target is no cause for refusal.
    coil_->TipoPotenza = 3;
    coil_->ValoreRichiesto = 35;
    // For geometry 2, tube 1 stays at 100 C, becomes 2 at 105 C and 3 at 130 C, and 141 C is
    // refused. Geometry 94 goes further: tube 9 stays at 220 C, becomes 7 at 240 C, and the
    // refusal comes at 261 C. The result depends on the starting tube too, as tube 4 becomes 6
    // where tube 1 would become 2 or 3.
    const struct {
        int geometria, tubo;
        double tlin;
        int atteso; // 0: refused (47490)
    } casi[] = {{2, 1, 130, 3},   {2, 4, 115, 6},   {2, 1, 105, 2},  {2, 1, 100, 1},  {2, 1, 141, 0},
                {113, 1, 130, 2}, {113, 1, 141, 0}, {94, 1, 130, 2}, {94, 4, 150, 6}, {94, 2, 200, 7},
                {94, 9, 240, 7},  {94, 9, 220, 9},  {94, 1, 261, 0}, {1, 1, 170, 7}};
    for (const auto& c : casi) {
        ScopedRecordingNotifier notes;
        coil_->TipoBatt = short(c.geometria);
        coil_->TipoTubo = short(c.tubo);
        coil_->Tlin = c.tlin;
        // A heating fluid has to leave colder than it enters; a fixed drop of 20 keeps that true
        // at every inlet temperature.
        coil_->Tlout = c.tlin - 20;
        SelezioniBatteria sel = SelezioniDaSezione(*coil_);
        const bool ok = CheckDatiCalcolo(*coil_, sel);
        EXPECT_EQ(ok, c.atteso != 0) << c.geometria << " " << c.tlin;
        if (c.atteso) {
            EXPECT_EQ(coil_->TipoTubo, c.atteso) << c.geometria << " " << c.tlin;
            // The coil counts tube kinds from 1 and the selections from 0, so tube 3 is index 2.
            // Both have to follow the change, or the request would be filled from the old index.
            EXPECT_EQ(sel.indiceTubo, c.atteso - 1);
        } else {
            EXPECT_EQ(notes->texts(), QStringList{theTextTable.Text(47490)});
        }
    }
    // Line 2 refuses above 140 C whatever the geometry.
    SetLineaProdotto(2);
    coil_->TipoBatt = 94;
    coil_->Tlin = 141;
    SelezioniBatteria sel = SelezioniDaSezione(*coil_);
    EXPECT_FALSE(CheckDatiCalcolo(*coil_, sel));
}

// The shipped design limits of both lines: TFINMIN and TFINMAX bound the
// fluid's inlet temperature, so ordinary chilled and hot water raise no
// warning; a fluid beyond them is named with its limit and still calculated.
TEST_F(Richiesta, ShippedDesignLimitsBoundTheFluidInlet) {
    const struct {
        int linea, tipo;
        double tlin;
        int testo = 0; // 0: no warning
        double limite = 0;
    } casi[] = {{1, SezBatteriaFredda, 7},
                {1, SezBatteriaFredda, -12, 102902, -10},
                {1, SezBatteriaCalda, 80},
                {1, SezBatteriaCalda, 150, 102903, 140},
                {2, SezBatteriaFredda, 7},
                {2, SezBatteriaCalda, 80},
                {2, SezBatteriaCalda, 130, 102903, 120}};
    for (const auto& c : casi) {
        SCOPED_TRACE(
            QStringLiteral("line %1 type %2 at %3 C").arg(c.linea).arg(c.tipo).arg(c.tlin).toStdString());
        // The line's start-up block; the line-2 databases hold only its start-up tables.
        QString error;
        // Built again in every round. The schema is listed first because the seeds fill its
        // tables.
        ASSERT_TRUE(buildDatabase(path(QStringLiteral("macchine-Jov.mdb")),
                                  {"data/db/macchine.schema.sql", "data/db/macchine-avvio18.seed.sql",
                                   "data/db/macchine-Jov-avvio18.seed.sql"},
                                  &error))
            << error.toStdString();
        DatabasiAvvio d;
        ASSERT_TRUE(d.macchine.open(path(QStringLiteral("macchine.mdb")), db::Access::ReadOnly));
        ASSERT_TRUE(d.macchineJov.open(path(QStringLiteral("macchine-Jov.mdb")), db::Access::ReadOnly));
        ASSERT_TRUE(d.prezzi.open(path(QStringLiteral("prezzi.mdb")), db::Access::ReadOnly));
        // Both price connections read the same file, as all four databases must be open before the
        // tables are loaded, whichever line is asked for.
        ASSERT_TRUE(d.prezziJov.open(path(QStringLiteral("prezzi.mdb")), db::Access::ReadOnly));
        {
            // Messages raised while the tables load go to this notifier, and its scope closes
            // before the coil is made and checked.
            ScopedRecordingNotifier notes;
            SetLineaProdotto(c.linea);
            ASSERT_TRUE(theTabelleAvvio().Carica(d, c.linea));
            // The coil keeps the demo catalogue of the fixture.
            ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
        }
        // Set again ahead of nuova(), so that the coil is made and checked under the case's line
        // whatever the two loads did.
        SetLineaProdotto(c.linea);
        nuova();
        if (c.tipo == SezBatteriaCalda) {
            coil_->SetTipoBatteria(SezBatteriaCalda);
            coil_->Valida = 1;
            coil_->Tgin = 10;
            coil_->ValoreRichiesto = 35;
            // Hot water leaves 20 colder and, in the other branch, chilled water 5 warmer. The
            // order of the fluid temperatures is then valid, and what remains to speak is the
            // design limit.
            coil_->Tlout = c.tlin - 20;
        } else {
            coil_->Tgin = 27;
            coil_->Tlout = c.tlin + 5;
        }
        coil_->Tlin = c.tlin;
        SelezioniBatteria sel = SelezioniDaSezione(*coil_);
        // Even a warned coil passes: the warning travels in MessaggioLimiti and not in the return
        // value.
        EXPECT_TRUE(CheckDatiCalcolo(*coil_, sel));
        QString atteso;
        if (c.testo) {
            atteso = theTextTable.Text(c.testo);
            // The text carries the marker (V1) for the limit, printed with two decimals, so -10
            // reads "-10.00". With no text expected, atteso stays empty and the coil's message
            // must be empty as well.
            atteso.replace(QStringLiteral("(V1)"), QString::asprintf("%.2f", c.limite));
        }
        EXPECT_EQ(coil_->MessaggioLimiti.toStdString(), atteso.toStdString());
        // The start-up tables are shared by the whole program. Emptying them keeps one line's
        // limits from reaching the next round or another test.
        theTabelleAvvio().Svuota();
    }
}

// The shipped limits of the other coil kinds bound what their checks compare
// them with: the steam coil's TCOD and PRESSASS its steam temperature and
// pressure, the evaporator's TCOD its circuit's condensing temperature and
// TEVAP its evaporating temperature, the pair's TA both entering airs. An
// ordinary duty lies inside, one beyond the kind's range outside.
TEST_F(Richiesta, ShippedLimitsOfTheOtherCoilKindsBoundWhatTheirChecksRead) {
    QString error;
    ASSERT_TRUE(buildDatabase(path(QStringLiteral("macchine-limiti.mdb")),
                              {"data/db/macchine.schema.sql", "data/db/macchine-avvio18.seed.sql"}, &error))
        << error.toStdString();
    DatabasiAvvio d;
    ASSERT_TRUE(d.macchine.open(path(QStringLiteral("macchine-limiti.mdb")), db::Access::ReadOnly));
    ASSERT_TRUE(d.macchineJov.open(path(QStringLiteral("macchine-limiti.mdb")), db::Access::ReadOnly));
    ASSERT_TRUE(d.prezzi.open(path(QStringLiteral("prezzi.mdb")), db::Access::ReadOnly));
    ASSERT_TRUE(d.prezziJov.open(path(QStringLiteral("prezzi.mdb")), db::Access::ReadOnly));
    {
        ScopedRecordingNotifier notes;
        ASSERT_TRUE(theTabelleAvvio().Carica(d, 1));
    }
    // Returns a copy of the first row of the kind, or a default row when there is none. The caller
    // compares SEZIONE to notice the second case, since an absent row could otherwise make a duty
    // expected outside look right.
    const auto riga = [](int tipo) {
        for (const infoCfgLimiteCoil& l : theTabelleAvvio().LimitiCoil())
            if (l.SEZIONE == tipo) return l;
        return infoCfgLimiteCoil{};
    };
    // Both ends belong to the range, so a duty exactly at a limit counts as inside.
    const auto dentro = [](double v, double min, double max) { return v >= min && v <= max; };
    const struct {
        const char* cosa;
        int tipo;
        double valore;
        bool atteso;
        // Pointers to members let a row name the pair of columns it is about, so one loop can test
        // temperatures and pressures alike.
        double infoCfgLimiteCoil::*min;
        double infoCfgLimiteCoil::*max;
    } casi[] = {
        {"steam at 120 C", SezBatteriaCond, 120, true, &infoCfgLimiteCoil::TCODMIN,
         &infoCfgLimiteCoil::TCODMAX},
        {"steam at 158 C", SezBatteriaCond, 158, true, &infoCfgLimiteCoil::TCODMIN,
         &infoCfgLimiteCoil::TCODMAX},
        {"steam at 170 C", SezBatteriaCond, 170, false, &infoCfgLimiteCoil::TCODMIN,
         &infoCfgLimiteCoil::TCODMAX},
        {"steam at 80 C", SezBatteriaCond, 80, false, &infoCfgLimiteCoil::TCODMIN,
         &infoCfgLimiteCoil::TCODMAX},
        {"steam at 2 bar", SezBatteriaCond, 2, true, &infoCfgLimiteCoil::PRESSASSMIN,
         &infoCfgLimiteCoil::PRESSASSMAX},
        {"steam at 0.5 bar", SezBatteriaCond, 0.5, false, &infoCfgLimiteCoil::PRESSASSMIN,
         &infoCfgLimiteCoil::PRESSASSMAX},
        {"steam at 8 bar", SezBatteriaCond, 8, false, &infoCfgLimiteCoil::PRESSASSMIN,
         &infoCfgLimiteCoil::PRESSASSMAX},
        {"steam coil air at -10 C", SezBatteriaCond, -10, true, &infoCfgLimiteCoil::TAMIN,
         &infoCfgLimiteCoil::TAMAX},
        {"evaporator condensing at 45 C", SezBatteriaEvap, 45, true, &infoCfgLimiteCoil::TCODMIN,
         &infoCfgLimiteCoil::TCODMAX},
        {"evaporator condensing at 70 C", SezBatteriaEvap, 70, false, &infoCfgLimiteCoil::TCODMIN,
         &infoCfgLimiteCoil::TCODMAX},
        {"evaporating at 5 C", SezBatteriaEvap, 5, true, &infoCfgLimiteCoil::TEVAPMIN,
         &infoCfgLimiteCoil::TEVAPMAX},
        {"evaporating at 20 C", SezBatteriaEvap, 20, false, &infoCfgLimiteCoil::TEVAPMIN,
         &infoCfgLimiteCoil::TEVAPMAX},
        {"evaporator air at 27 C", SezBatteriaEvap, 27, true, &infoCfgLimiteCoil::TAMIN,
         &infoCfgLimiteCoil::TAMAX},
        {"pair outdoor air at -25 C", SezBatteriaRecupero, -25, true, &infoCfgLimiteCoil::TAMIN,
         &infoCfgLimiteCoil::TAMAX},
        {"pair room air at 22 C", SezBatteriaRecupero, 22, true, &infoCfgLimiteCoil::TAMIN,
         &infoCfgLimiteCoil::TAMAX},
    };
    for (const auto& c : casi) {
        const infoCfgLimiteCoil l = riga(c.tipo);
        EXPECT_EQ(l.SEZIONE, c.tipo) << c.cosa;
        // Member access binds tighter than .*, so l.*c.min reads from the row l the column that
        // c.min points to.
        EXPECT_EQ(dentro(c.valore, l.*c.min, l.*c.max), c.atteso)
            << c.cosa << ": " << l.*c.min << " to " << l.*c.max;
    }
    theTabelleAvvio().Svuota();
}

// Runs FillDatiCalcolo over many section states and writes them all into one text. The golden file
// holds the cases in this order, so a case inserted or moved shifts everything after it.
TEST_F(Richiesta, RequestBlockOfSectionStatesAndSelections) {
    struct Caso {
        const char* nome;
        std::function<void(CBatteriaSect&, SelezioniBatteria&)> prepara;
    };
    // The unchanged coil comes first and gives the reference against which the other blocks can be
    // read.
    const auto nulla = [](CBatteriaSect&, SelezioniBatteria&) {};
    std::vector<Caso> casi = {{"P40 cooling, outlet target", nulla}};
    // The name is a bare const char*, so it is picked from literals, which outlive the loop; a
    // text built here would be gone when the case runs.
    for (int u = 0; u < 3; ++u)
        casi.push_back({u == 0   ? "humidity kind 0"
                        : u == 1 ? "humidity kind 1"
                                 : "humidity kind 2",
                        [u](CBatteriaSect&, SelezioniBatteria& s) { s.tipoUmidita = u; }});
    for (int p = 0; p < 4; ++p)
        casi.push_back({"design kind", [p](CBatteriaSect& b, SelezioniBatteria& s) {
                            s.tipoProgetto = p;
                            // Design kind 3 counts rows, where 50 would make no sense, so it asks
                            // for 6.
                            b.ValoreRichiesto = p == 3 ? 6 : 50;
                        }});
    for (int f = 0; f < 5; ++f)
        casi.push_back(
            {"second fluid kind", [f](CBatteriaSect&, SelezioniBatteria& s) { s.tipoSecondoFluido = f; }});
    for (int g = 0; g < 4; ++g)
        casi.push_back({"glycol", [g](CBatteriaSect& b, SelezioniBatteria&) {
                            // With the percentage fixed at 30, the four blocks differ by the
                            // glycol kind alone. They share one label and the header does not
                            // print the kind, so their order tells them apart.
                            b.PercGlicole = 30;
                            b.TipoGlic = short(g);
                        }});
    // Eleven tube indices for three geometries give 33 blocks with the same label; the header's
    // tube and geometry tell which is which.
    for (int t = 0; t <= 10; ++t)
        for (int geometria : {94, 2, 113})
            casi.push_back({"tube", [t, geometria](CBatteriaSect& b, SelezioniBatteria& s) {
                                s.indiceTubo = t;
                                b.TipoBatt = short(geometria);
                                s.geometria = geometria;
                            }});
    casi.push_back({"circuits given",
                    [](CBatteriaSect& b, SelezioniBatteria&) { b.TipoCircuiti = 1, b.CIRCUITIDPMAX = 24; }});
    // The height goes down to a whole step of the geometry: 30 times 40 is 1200, although 1240
    // would be nearer to 1230. For P25 below, 49 times 25 is 1225.
    casi.push_back(
        {"P40 1230 mm rounded to 1200", [](CBatteriaSect& b, SelezioniBatteria&) { b.Alt1 = 1230; }});
    casi.push_back({"P25 1230 mm rounded to 1225", [](CBatteriaSect& b, SelezioniBatteria& s) {
                        b.Alt1 = 1230, b.TipoBatt = 113, s.geometria = 113;
                    }});
    casi.push_back({"P40 aluminium fins at 8 mm", [](CBatteriaSect& b, SelezioniBatteria& s) {
                        b.PassoAlette = 8, s.voceAletta = coilcalc::CodiceVoce(1, 110);
                    }});
    // The fin code joins the material and the thickness: material 2 with 200 stands for the
    // pre-painted fin of 0.2.
    casi.push_back({"P40 pre-painted fins at 4 mm, 0.2", [](CBatteriaSect& b, SelezioniBatteria& s) {
                        b.PassoAlette = 4, s.voceAletta = coilcalc::CodiceVoce(2, 200);
                    }});
    casi.push_back({"P3012 copper fins", [](CBatteriaSect& b, SelezioniBatteria& s) {
                        b.TipoBatt = 2, s.geometria = 2, b.PassoAlette = 8,
                        s.voceAletta = coilcalc::CodiceVoce(3, 100);
                    }});
    casi.push_back({"smooth tubes", [](CBatteriaSect& b, SelezioniBatteria&) { b.TUBOLISCIO = 1; }});
    casi.push_back({"catalogue code and calculation kind", [](CBatteriaSect& b, SelezioniBatteria&) {
                        b.CodiceCatalogo = 300012, b.TIPOCALCOLO = 1;
                    }});
    // The limited target can be seen in the dump, because ValoreRichiesto is printed from the coil
    // after the request is filled. The next case asks for exactly 60, which must come through
    // unchanged.
    casi.push_back({"heating target 75 C capped at 60", [](CBatteriaSect& b, SelezioniBatteria& s) {
                        b.SetTipoBatteria(SezBatteriaCalda);
                        b.Tgin = 10, b.Tlin = 80, b.Tlout = 60, s.tipoProgetto = 2, b.ValoreRichiesto = 75;
                    }});
    casi.push_back({"heating target 60 C kept", [](CBatteriaSect& b, SelezioniBatteria& s) {
                        b.SetTipoBatteria(SezBatteriaCalda);
                        b.Tgin = 10, b.Tlin = 80, b.Tlout = 60, s.tipoProgetto = 2, b.ValoreRichiesto = 60;
                    }});
    // This case and the next change the offer and not the coil. They stand last, so the cases
    // above run before either value is set.
    casi.push_back(
        {"unit at 1000 m", [this](CBatteriaSect&, SelezioniBatteria&) { offer_.PressioneAria = 89875; }});
    casi.push_back({"calculation parameter", [this](CBatteriaSect&, SelezioniBatteria&) {
                        offer_.ParametriCalcolo = {110, 3};
                    }});

    QString out;
    for (const Caso& c : casi) {
        nuova();
        coil_->PassoAlette = 2.5;
        SelezioniBatteria sel = SelezioniDaSezione(*coil_);
        // Set before the case's own change, so that the fin cases can replace it.
        sel.voceAletta = coilcalc::CodiceVoce(1, 110);
        c.prepara(*coil_, sel);
        // Starts at zero, which Dump relies on: a position that the fill does not write must be 0
        // to stay out of the text.
        coilcalc::Richiesta r{};
        FillDatiCalcolo(*coil_, sel, r);
        // Each arg() fills the lowest marker still left, so the calls must keep the order of the
        // numbers. The selections and the coil are read after the fill and show the state it left
        // behind.
        out += QStringLiteral("%1 [humidity %2 design %3 fluid %4 tube %5 geometry %6 no fan before %7]:%8\n"
                              "  after: TipoUmgin %9 NBatt %10 MATTELAIO %11 ValoreRichiesto %12\n")
                   .arg(QLatin1String(c.nome))
                   .arg(sel.tipoUmidita)
                   .arg(sel.tipoProgetto)
                   .arg(sel.tipoSecondoFluido)
                   .arg(sel.indiceTubo)
                   .arg(sel.geometria)
                   .arg(coil_->NoVentilatorePrima() ? 1 : 0)
                   .arg(Dump(r))
                   .arg(coil_->TipoUmgin)
                   .arg(coil_->NBatt)
                   .arg(coil_->MATTELAIO)
                   .arg(QString::asprintf("%.6g", coil_->ValoreRichiesto));
    }
    EXPECT_TRUE(
        matchesGolden(out.toUtf8(), QStringLiteral("tests/sections/coils/golden/richiesta_batteria.txt")));
}
