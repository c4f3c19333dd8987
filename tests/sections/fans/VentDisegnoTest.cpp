// The fan's module drawing: block names by kind, maker and outlet, the
// blocks each kind gets, the inverter, the second part of a module, the
// outlet's damper symbols, no coordinate that is not finite on bad input,
// and the module records of the demo fans against golden dumps, drawn as
// PNG and DXF (ZAN_SCREENSHOTS) for the eye.
#include "sections/fans/VentDisegno.h"
#include "platform/cad/CadDxf.h"
#include "platform/cad/CadRenderer.h"
#include "production/BlocchiVentilatore.h"
#include "production/ModuleDrawing.h"
#include "production/ModuleDrawingRecords.h"
#include "tests/sections/fans/VentDisegnoFixture.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace zan {
namespace {

using zantest::OpzioniVent;

// Each test builds its own COffer on top of the tables this fixture loads before it and empties
// after it, so no unit or option carries over from one test to the next. The golden suite below
// derives from it to get the same start-up.
class VentDisegno : public zantest::VentCadFixture {};

// Demo fans by number.
constexpr int kHoused = 8, kTwin = 9, kPlug = 10, kZiehlAC = 11, kZiehlEC = 7, kFanWall = 15;

// The block names of the unit's drawing records, module by module in record order, duplicates
// kept. The default vista of -1 takes every view; the tests pass 1 for the side view and 4 for the
// plan.
std::vector<QString> Blocchi(const COffer& o, short vista = -1) {
    std::vector<QString> v;
    for (const infoPannelliSezione& m : o.Moduli)
        for (const infoDwg& e : m.Disegni)
            if (vista == -1 || e.vista == vista) v.push_back(e.blocco);
    return v;
}

// Matches on the start of the name only, case included, since callers often know just the leading
// part and the rest varies with size, view or side. An empty prefix would match any block, so a
// caller must not pass a value that may be empty on its own.
bool Contiene(const std::vector<QString>& v, const QString& prefisso) {
    return std::any_of(v.begin(), v.end(), [&](const QString& b) { return b.startsWith(prefisso); });
}

TEST_F(VentDisegno, BlockNamesByKindMakerAndOutlet) {
    // %1 is the diameter of the fan the selection chose, %2 the second
    // maker's model name.
    struct Caso {
        // bocca is the value given to the Disposizione option. For a housed fan it selects the
        // outlet number in the name: 148 gives M1, 149 M2, 150 M3 and 176 M4.
        int n, bocca;
        const char *laterale, *pianta;
    };
    const Caso casi[] = {
        {kHoused, 148, "TLZ %1 M1L", "TLZ %1 M1P"},
        {kHoused, 149, "TLZ %1 M2L", "TLZ %1 M2P"},
        {kHoused, 150, "TLZ %1 M3L", "TLZ %1 M3P"},
        {kHoused, 176, "TLZ %1 M4L", "TLZ %1 M4P"},
        // A plug fan's kind gives M1 whatever the outlet.
        {kPlug, 149, "PAEF %1 M1L", "PAEF %1 M1P"},
        {kZiehlAC, 150, "PAEFZ %1 M1L", "PAEFZ %1 M1P"},
        // A Ziehl-Abegg EC fan without PMBlue: its model name, "L" in both views.
        {kZiehlEC, 148, "%2 M1L", "%2 M1L"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.bocca);
        COffer o;
        // ScegliVentilatore first sets Disposizione to 148 and then applies these options, so the
        // case's own outlet wins.
        CVentMandata* v = zantest::UnitaVentilatore(o, c.n, {{opzvent::Disposizione, c.bocca}});
        ASSERT_TRUE(v);
        // With no fan chosen, the expected and the formed name could agree on a diameter of 0 and
        // prove nothing.
        ASSERT_GT(v->diametro, 0);
        // Fills the pattern from the chosen fan: with a diametro of 400, "TLZ %1 M1L" becomes "TLZ
        // 400 M1L". It uses replace, not arg, because arg fills the lowest marker present and
        // would put the diameter into a pattern that holds only %2.
        auto nome = [v](const char* f) {
            QString t = QString::fromLatin1(f);
            t.replace(QStringLiteral("%1"), QString::number(v->diametro));
            t.replace(QStringLiteral("%2"), v->modelloVentilatore.trimmed());
            return t.toStdString();
        };
        EXPECT_EQ(ventcad::NomeBloccoVentilatore(*v, true).toStdString(), nome(c.laterale));
        EXPECT_EQ(ventcad::NomeBloccoVentilatore(*v, false).toStdString(), nome(c.pianta));
    }
    // The B variant of a two-fan unit.
    COffer o;
    CVentMandata* v = zantest::UnitaVentilatore(o, kHoused, {{opzvent::VarianteDoppio, 508}});
    ASSERT_TRUE(v);
    // The name is formed from the unit's state at the time of the call, so setting the
    // construction type after the unit is built is enough. The B follows the diameter with no
    // space, as in "TLZ 400B M1L".
    o.TipoCostruzione = 2;
    EXPECT_EQ(ventcad::NomeBloccoVentilatore(*v, true).toStdString(),
              QStringLiteral("TLZ %1B M1L").arg(v->diametro).toStdString());
    // The motor's name is its model plus a suffix that joins view and inspection side: P for the
    // plan with DX for side 1, L for the side view with SX for side 0.
    o.latoispezione = 1;
    EXPECT_EQ(ventcad::NomeBloccoMotore(*v, false), v->motore.Modello + QStringLiteral(" PDX"));
    o.latoispezione = 0;
    EXPECT_EQ(ventcad::NomeBloccoMotore(*v, true), v->motore.Modello + QStringLiteral(" LSX"));
}

TEST_F(VentDisegno, EachKindGetsItsBlocks) {
    struct Caso {
        int n;
        bool supporti, basamento, motore;
    };
    // The housed fan gets supports, base and motor blocks, the plug fan supports only, and the EC
    // fan none of the three. The fan's own block is expected for all of them.
    for (const Caso& c : {Caso{kHoused, true, true, true}, Caso{kPlug, true, false, false},
                          Caso{kZiehlEC, false, false, false}}) {
        SCOPED_TRACE(c.n);
        COffer o;
        CVentMandata* v = zantest::UnitaVentilatore(o, c.n);
        ASSERT_TRUE(v);
        QString why;
        ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
        const auto b = Blocchi(o);
        EXPECT_EQ(Contiene(b, QStringLiteral("AMM_")), c.supporti);
        EXPECT_EQ(Contiene(b, QStringLiteral("BAS")), c.basamento);
        // The trailing space ends the model name, so a longer model that starts with the same text
        // does not count. Without the check for an empty model the prefix would be a lone space.
        EXPECT_EQ(!v->motore.Modello.isEmpty() && Contiene(b, v->motore.Modello + QLatin1Char(' ')),
                  c.motore);
        // Ties the two sides together: the name the rules form must be the one the records carry,
        // the side name in view 1 and the plan name in view 4.
        EXPECT_TRUE(Contiene(Blocchi(o, 1), ventcad::NomeBloccoVentilatore(*v, true)));
        EXPECT_TRUE(Contiene(Blocchi(o, 4), ventcad::NomeBloccoVentilatore(*v, false)));
    }
}

TEST_F(VentDisegno, TheInverterBlockNeedsItsDrawingText) {
    // Option 204 is 673 in both runs and only the text differs, so the presence of the block can
    // be put down to the text alone.
    for (const QString& testo : {QString(), QStringLiteral("INV-A3")}) {
        SCOPED_TRACE(testo.toStdString());
        COffer o;
        CVentMandata* v = zantest::UnitaVentilatore(o, kHoused, {{204, 673}});
        ASSERT_TRUE(v);
        v->inverter.TestoInverter2 = testo;
        QString why;
        ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
        EXPECT_EQ(Contiene(Blocchi(o), QStringLiteral("INV-A3_L")), !testo.isEmpty());
    }
}

TEST_F(VentDisegno, ASecondModulePartDrawsNoFanButKeepsItsOffset) {
    COffer o;
    CVentMandata* v = zantest::UnitaVentilatore(o, kHoused, {{204, 673}});
    ASSERT_TRUE(v);
    v->inverter.TestoInverter2 = QStringLiteral("INV-A3");
    // The module is put together by hand and handed straight to BuildDisegnoModulo, so that its
    // type, length and sections are known exactly. TipoModulo 1 makes it the second part.
    infoPannelliSezione m;
    m.TipoModulo = 1;
    m.Sezioni = {v};
    m.LunghezzaInterna = 1500;
    o.latoispezione = 1;
    v->BuildDisegnoModulo(&m);
    // The length and the inspection side must read the same after the call as before it, although
    // the inverter is drawn as if the side were 0. A change to the drawing code must therefore
    // restore the side before it returns.
    EXPECT_EQ(m.LunghezzaInterna, 1500);
    EXPECT_EQ(o.latoispezione, 1);
    ASSERT_EQ(m.Disegni.size(), 1u) << "the inverter alone";
    EXPECT_EQ(m.Disegni[0].blocco, QStringLiteral("INV-A3_L"));
    EXPECT_EQ(m.Disegni[0].vista, 3) << "drawn with the inspection side cleared";
}

TEST_F(VentDisegno, NoOutletDamperSymbolWithoutAnOutletDamper) {
    // Counts the damper symbols that belong to the fan. The helper appends the plenum, the filter
    // and then the fan, so the fan is section 3; symbols of other owners are left out.
    auto serrande = [](const COffer& o) {
        int n = 0;
        for (const infoPannelliSezione& m : o.Moduli)
            for (const infoOggettiCad& c : m.OggettiCad)
                n += c.layer == QLatin1String("SERRANDE") && c.proprietario == 3;
        return n;
    };
    // Keeps the count of the run with a damper. It must be above zero, or the zero expected
    // without a damper would also pass if the layer or the owner number changed.
    int con = 0;
    for (const int opzione : {816, opzvent::NessunaSerranda}) {
        SCOPED_TRACE(opzione);
        COffer o;
        CVentMandata* v = zantest::UnitaVentilatore(o, kPlug, {{opzvent::SerrandaMandata, opzione}});
        ASSERT_TRUE(v);
        // The damper has a size in both runs, so a missing symbol comes from the option and not
        // from a damper of no size.
        v->serrandaPremente.B = 400;
        v->serrandaPremente.H = 400;
        QString why;
        ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
        if (opzione == 816)
            con = serrande(o);
        else
            EXPECT_EQ(serrande(o), 0);
    }
    EXPECT_GT(con, 0);
}

// A housed fan's outlet is drawn where its panels take the outlet's
// opening: the end wall the air leaves through. The fan last of the unit
// blows through the end wall at the section's end; an inverted fan first
// of the unit through the one at its start. The outlet frames (layer
// "SERRANDE") of both views reach that wall and stay off the other one,
// and the fan's scroll block points the same way.
TEST_F(VentDisegno, TheOutletFrameStandsAtTheWallThatTakesTheOutletOpening) {
    struct Caso {
        const char* nome;
        bool fanPrima, inv;
        int parete;
    };
    for (const Caso& c :
         {Caso{"last of the unit", false, false, 2}, Caso{"inverted and first", true, true, 0}}) {
        SCOPED_TRACE(c.nome);
        COffer o;
        CVentMandata* v = zantest::UnitaVentilatore(
            o, kHoused,
            {{opzvent::Disposizione, 148}, {176, 475}, {opzvent::SerrandaMandata, opzvent::NessunaSerranda}},
            c.fanPrima);
        ASSERT_TRUE(v);
        // The helper does not set the inversion, so it has to be set here, before the records and
        // the panels are worked out from the section.
        v->INV = c.inv ? 1 : 0;
        QString why;
        ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
        ASSERT_TRUE(o.CalcolaPannelli(false)) << o.ErrorePannelli.toStdString();
        // Taken only after both calculations: a pointer into o.Moduli would dangle if one of them
        // refilled the vector.
        const infoPannelliSezione* m = nullptr;
        for (const infoPannelliSezione& mod : o.Moduli)
            if (std::find(mod.Sezioni.begin(), mod.Sezioni.end(), v) != mod.Sezioni.end()) m = &mod;
        ASSERT_TRUE(m);
        // The wall whose panels take the outlet's opening.
        int parete = -1;
        // Only the two end walls, 0 and 2, are searched. The outlet's opening is the machining of
        // kind 2 whose width equals the outlet's; if no panel has one, parete stays -1 and the
        // check below fails.
        for (int w : {0, 2})
            for (const svilPann& pan : m->Pareti[size_t(w)].Sviluppi)
                for (const lavPann& l : pan.lavorazioni)
                    if (l.tipo == 2 && l.sx == v->larghezzaBocca) parete = w;
        ASSERT_EQ(parete, c.parete);
        // Along the module that wall is the section's start or end.
        const double p = o.GetProfiloSerie(v->Posizione), L = v->GetLunghezza();
        // With a profile of 50, a length of 1000 and a section that starts at 0 in the module, the
        // section runs from 50 to 1050: wall 0 gives muro 50, wall 2 gives 1050.
        const double inizio = v->InizioNelModulo + p, fine = inizio + L;
        const double muro = parete == 0 ? inizio : fine;
        for (const short vista : {short(1), short(4)}) {
            // Starts as an inverted range, so if no frame object is found x1 stays above x2 and
            // the assertion after the loop stops the test. Only objects of tipo 1 contribute their
            // X2; for the others X1 alone is counted.
            double x1 = 1e9, x2 = -1e9;
            for (const infoOggettiCad& ob : m->OggettiCad)
                if (ob.vista == vista && ob.layer == QLatin1String("SERRANDE") &&
                    ob.proprietario == v->Posizione) {
                    x1 = std::min({x1, ob.X1, ob.tipo == 1 ? ob.X2 : ob.X1});
                    x2 = std::max({x2, ob.X1, ob.tipo == 1 ? ob.X2 : ob.X1});
                }
            ASSERT_LT(x1, x2) << "view " << vista;
            // The frame's span along the module and the wall's profile overlap.
            EXPECT_LE(x1, muro + p) << "view " << vista;
            EXPECT_GE(x2, muro - p) << "view " << vista;
            // The overlap checks alone would accept a frame as long as the whole fan. One from 50
            // to 1050 reaches the wall at 1050, but its middle, 550, lies 500 away, which is not
            // less than half of the length 1000.
            EXPECT_LT(std::abs((x1 + x2) / 2 - muro), L / 2) << "view " << vista << ": nearer that wall";
        }
        // The scroll block is drawn mirrored exactly when the outlet is at the start.
        for (const infoDwg& b : m->Disegni) {
            if (b.blocco.startsWith(QLatin1String("TLZ"))) {
                EXPECT_EQ(Ribaltamento(b).first, parete == 0) << b.blocco.toStdString();
            }
        }
    }
}

// In the plan view a housed fan's motor stands by its own fan: a motor
// placed on a fan's near or far edge (codes 6 and 5) takes that fan block
// as its reference, the first fan's motor the first fan, a pair's second
// motor the second fan.
TEST_F(VentDisegno, APlanViewMotorIsPlacedByItsOwnFanBlock) {
    for (const int n : {kHoused, kTwin}) {
        SCOPED_TRACE(n);
        COffer o;
        ASSERT_TRUE(zantest::UnitaVentilatore(o, n, {{opzvent::Disposizione, 148}}));
        QString why;
        ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
        // Positions of the plan view's fan blocks in their module's record list, in drawing order.
        // Motor number k is compared with entry k, so a fan block has to be recorded before its
        // motor.
        std::vector<size_t> fan;
        int motori = 0;
        for (const infoPannelliSezione& m : o.Moduli)
            for (size_t i = 0; i < m.Disegni.size(); ++i) {
                const infoDwg& e = m.Disegni[i];
                if (e.vista != 4) continue;
                if (e.blocco.startsWith(QLatin1String("TLZ"))) fan.push_back(i);
                if (e.allineamentoV != 5 && e.allineamentoV != 6) continue;
                // riferimentoY counts records backwards: a motor at index 5 with the value 3
                // refers to the block at index 2. The two checks keep the unsigned subtraction
                // below from wrapping round.
                ASSERT_GT(e.riferimentoY, 0) << e.blocco.toStdString();
                ASSERT_LE(size_t(e.riferimentoY), i);
                const size_t rif = i - size_t(e.riferimentoY);
                ASSERT_LT(size_t(motori), fan.size());
                EXPECT_EQ(rif, fan[size_t(motori)]) << "motor " << motori;
                ++motori;
            }
        EXPECT_EQ(motori, n == kTwin ? 2 : 1);
    }
}

// A housed fan blowing through the roof: the hatching of its flexible
// connection stands between the top of the fan's outlet and the roof, not
// over the fan.
TEST_F(VentDisegno, TheRoofOutletConnectionStandsAboveTheFan) {
    COffer o;
    CVentMandata* v = zantest::UnitaVentilatore(o, kHoused, {{opzvent::Disposizione, 149}});
    ASSERT_TRUE(v);
    QString why;
    ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
    const double p = o.GetProfiloSerie(v->Posizione);
    const double Y0 = p + (o.Serie <= 3 ? 2 : 3);
    // The height of the outlet's top in the side view. The fraction is cut before quotaBocca is
    // added: a base of 40, Y0 of 52 and mounts of 30.5 give 162.5, cut to 162, and a quotaBocca of
    // 500 makes 662.
    const double cima = std::trunc(2 * v->altezzaBasamento + Y0 + v->altezzaAntivibranti) + v->quotaBocca;
    int diagonali = 0;
    for (const infoPannelliSezione& m : o.Moduli)
        for (const infoOggettiCad& c : m.OggettiCad)
            if (c.vista == 1 && c.tipo == 1 && c.proprietario == v->Posizione && c.X1 != c.X2 &&
                c.Y1 != c.Y2) {
                ++diagonali;
                EXPECT_GE(std::min(c.Y1, c.Y2), cima - 1e-9) << c.X1 << " " << c.Y1;
            }
    EXPECT_GT(diagonali, 0);
}

TEST_F(VentDisegno, APlugFanFirstInTheUnitHasNoPartitionLine) {
    for (const bool prima : {true, false}) {
        SCOPED_TRACE(prima);
        COffer o;
        CVentMandata* v = zantest::UnitaVentilatore(o, kPlug, {}, prima);
        ASSERT_TRUE(v);
        QString why;
        ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
        // Where the partition line is expected along the module. The comparison below is exact, so
        // this sum has to give the very value the drawing code stores; if it drifted, the run with
        // the fan last would find no line and fail.
        const double x = v->LunghezzaCustom + v->quotaPiastra + v->InizioNelModulo + o.GetProfiloSerie(-1);
        int linee = 0;
        for (const infoPannelliSezione& m : o.Moduli)
            for (const infoOggettiCad& c : m.OggettiCad)
                linee += c.tipo == 1 && c.proprietario == v->Posizione && c.X1 == x && c.X2 == x &&
                         c.layer == QLatin1String("int");
        EXPECT_EQ(linee > 0, !prima);
    }
}

TEST_F(VentDisegno, EveryBlockNameTheRulesFormIsInTheLibrary) {
    // Runs every demo fan with four outlets and two values of option 177, eight units a fan, so a
    // new demo fan is covered without a change here.
    const auto& venti = VentiDemo();
    for (int n = 0; n < int(venti.size()); ++n)
        for (const int bocca : {148, 149, 150, 176})
            for (const int montaggio : {480, 0}) {
                SCOPED_TRACE(testing::Message() << venti[size_t(n)].nome << " " << bocca);
                COffer o;
                CVentMandata* v =
                    zantest::UnitaVentilatore(o, n, {{opzvent::Disposizione, bocca}, {177, montaggio}});
                ASSERT_TRUE(v);
                v->inverter.TestoInverter2 = QStringLiteral("INV-A3");
                zantest::SetOpzione(*v, 204, 673);
                std::vector<QString> nomi = {ventcad::NomeBloccoVentilatore(*v, true),
                                             ventcad::NomeBloccoVentilatore(*v, false),
                                             ventcad::NomeBloccoInverter(*v)};
                // Names are asked for only where the kind has such a block: no supports when
                // IsZiehlSerie2 holds, no base or motor for a plug fan. A motor has four names,
                // two views for each inspection side.
                if (!v->IsZiehlSerie2()) nomi.push_back(ventcad::NomeBloccoSupporti(*v));
                if (!v->IsPlugFan()) {
                    nomi.push_back(ventcad::NomeBloccoBasamento(*v));
                    for (const int lato : {0, 1}) {
                        o.latoispezione = lato;
                        nomi.push_back(ventcad::NomeBloccoMotore(*v, true));
                        nomi.push_back(ventcad::NomeBloccoMotore(*v, false));
                    }
                }
                for (const QString& nome : nomi) {
                    // A fresh drawing for each name, so the extents measured can only come from
                    // the block just defined. A block with no width or height would be known by
                    // name yet show nothing.
                    CadDrawing d;
                    EXPECT_TRUE(DefinisciBloccoVentilatore(d, nome)) << nome.toStdString();
                    const auto ext = d.BlockExtents(nome);
                    ASSERT_TRUE(ext) << nome.toStdString();
                    EXPECT_GT(ext->width(), 0);
                    EXPECT_GT(ext->height(), 0);
                }
            }
    CadDrawing d;
    // Names outside the fan rules must be refused and not drawn as something else: a block of
    // another kind, and a support name whose size is 000.
    EXPECT_FALSE(DefinisciBloccoVentilatore(d, QStringLiteral("Aletta")));
    EXPECT_FALSE(DefinisciBloccoVentilatore(d, QStringLiteral("AMM_M_000_L")));
}

TEST_F(VentDisegno, ZeroSizesLeaveNoCoordinateThatIsNotFinite) {
    for (const int n : {kHoused, kTwin, kPlug, kZiehlEC, kFanWall})
        for (const int bocca : {148, 149, 150, 176}) {
            SCOPED_TRACE(testing::Message() << n << " " << bocca);
            COffer o;
            CVentMandata* v = zantest::UnitaVentilatore(o, n, {{opzvent::Disposizione, bocca}, {176, 477}});
            ASSERT_TRUE(v);
            // Bad input: a fan whose catalogue figures are all zero.
            v->diametro = 0;
            v->larghezzaBocca = v->altezzaBocca = v->larghezzaVentilatore = 0;
            v->quotaBocca = v->quotaBoccaAlta = v->quotaPiastra = 0;
            v->altezzaBasamento = v->larghezzaBasamento = v->altezzaAntivibranti = v->larghezzaAntivibranti =
                0;
            v->motore.larghezzaSlitta = v->motore.altezzaSlitta = 0;
            v->motore.ingombroMotore = 0;
            v->Serranda.B = v->Serranda.H = 0;
            // The result is ignored on purpose: the panels may be refused for such a fan. What
            // counts is that the records can still be built and hold only finite numbers.
            o.CalcolaPannelli(true);
            QString why;
            ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
            EXPECT_EQ(zantest::PrimoNonFinito(o.Moduli), QString());
            // The machinings' places are checked here one by one, in addition to the search
            // through the modules above.
            for (const infoPannelliSezione& m : o.Moduli)
                for (const infoPareteSezione& w : m.Pareti)
                    for (const svilPann& p : w.Sviluppi)
                        for (const lavPann& l : p.lavorazioni)
                            EXPECT_TRUE(std::isfinite(l.x) && std::isfinite(l.y));
        }
}

// The scenarios of the golden dumps and pictures.
struct Scenario {
    // nome names both the golden file and the test case, so it must be unique and hold only
    // letters, digits and underscores, as GoogleTest asks of parameter names. A new scenario also
    // needs its golden file.
    const char* nome;
    int n;
    OpzioniVent opzioni;
    bool spostato = false;
};

// Built on the first call and kept until the program ends, so the references taken by the tests
// and by the name generator stay valid.
const std::vector<Scenario>& Scenari() {
    static const std::vector<Scenario> v = {
        {"housed_148", kHoused, {{opzvent::Disposizione, 148}, {176, 477}}},
        {"housed_176", kHoused, {{opzvent::Disposizione, 176}}},
        {"housed_149", kHoused, {{opzvent::Disposizione, 149}}},
        {"housed_150", kHoused, {{opzvent::Disposizione, 150}}},
        {"housed_offcentre",
         kHoused,
         {{opzvent::Disposizione, 148}, {opzvent::MotoriPerVentilatore, 579}},
         true},
        {"plug", kPlug, {{opzvent::Disposizione, 148}}},
        {"twin", kTwin, {{opzvent::Disposizione, 148}}},
        {"fanwall", kFanWall, {{opzvent::Disposizione, 148}}},
    };
    return v;
}

class VentDisegnoGolden : public VentDisegno, public ::testing::WithParamInterface<size_t> {};

TEST_P(VentDisegnoGolden, ModuleRecordsHoldAndAreDrawn) {
    const Scenario& s = Scenari()[GetParam()];
    COffer o;
    CVentMandata* v = zantest::UnitaVentilatore(o, s.n, s.opzioni);
    ASSERT_TRUE(v);
    // Fixed damper sizes, set after the unit is built. They feed the dumps, so changing them means
    // renewing the golden files.
    v->serrandaPremente.B = 600;
    v->serrandaPremente.H = 500;
    v->Serranda.B = 760;
    v->Serranda.H = 500;
    if (s.spostato) v->spostaLaterale = true;
    // The drawing records of the split, then the panels of the same modules.
    QString why;
    ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
    ASSERT_TRUE(o.CalcolaPannelli(false)) << o.ErrorePannelli.toStdString();
    EXPECT_EQ(zantest::PrimoNonFinito(o.Moduli), QString());
    const QString dump = zantest::DumpVentilatore(o);
    // An EXPECT and not an ASSERT, so the pictures are still written when the dump differs, which
    // is when they are most useful.
    EXPECT_TRUE(zantest::matchesGolden(
        dump.toUtf8(),
        QStringLiteral("tests/sections/fans/golden/disegno_%1.txt").arg(QLatin1String(s.nome))));

    const QString cartella = qEnvironmentVariable("ZAN_SCREENSHOTS");
    if (cartella.isEmpty()) return;
    QDir().mkpath(cartella);
    for (const short vista : {short(1), short(4)}) {
        // Each view draws from its own copy, so nothing the drawing changes can reach the offer's
        // modules or the next view.
        std::vector<infoPannelliSezione> moduli = o.Moduli;
        const CadDrawing d = DisegnaVistaModuli(moduli, vista);
        const QString base =
            QDir(cartella).filePath(QStringLiteral("fan_%1_vista%2").arg(QLatin1String(s.nome)).arg(vista));
        EXPECT_TRUE(SaveCadPng(d, base + QStringLiteral(".png"), QSize(1600, 1000)));
        QString err;
        EXPECT_TRUE(WriteDxf(d, base + QStringLiteral(".dxf"), &err)) << err.toStdString();
    }
}

// The parameter is an index into Scenari(), and Range leaves out its end: eight scenarios give 0
// to 7. The generator turns index 0 into "housed_148", so a failing case is reported by name.
INSTANTIATE_TEST_SUITE_P(Fans, VentDisegnoGolden, ::testing::Range(size_t(0), Scenari().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(Scenari()[info.param].nome);
                         });

} // namespace
} // namespace zan
