// The plate exchanger's module drawing: golden dumps of the entities and
// block insertions per view for the pack kinds (cross-flow, counter-flow,
// bypass, maker 4's block, maker 3's central block, filter banks, stacked,
// adiabatic), the views that add nothing, the plan view's cassettes across the
// unit and the plate strips, and the drawings of views 1 and 4 as pictures.
#include "tests/sections/recovery/plate/disegno/StaticoDisegnoFixture.h"

#include "platform/cad/CadRenderer.h"
#include "production/ModuleDrawing.h"
#include "production/ModuleDrawingRecords.h"
#include "production/ModuleRecordsDump.h"

#include <QDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

QString f(double v) {
    return QString::number(v, 'f', 2);
}

class StaticoModulo : public StaticoDisegno {
protected:
    static infoPannelliSezione modulo(int vista, double inizio = 0, double base = 0) {
        infoPannelliSezione m;
        m.TipoModulo = vista;
        m.InizioSezione = inizio;
        m.BaseModulo = base;
        return m;
    }
    // The drawing of each view 0 to 3, entity by entity.
    static QString dump(CRecupStaticoSect& s) {
        QString t;
        QTextStream o(&t);
        o << "maker " << s.COSTRUTTORE << " code " << s.Risultato.Codice() << " counter-flow "
          << s.IsControcorrente() << " block " << s.HasBloccoPacco() << " central " << s.HasBloccoCentrale()
          << " start " << f(s.GetInizioPacco(nullptr)) << " pitch " << f(s.GetPassoPacco()) << " thickness "
          << f(s.GetSpessorePacco(0)) << " above " << f(s.GetQuotaSuperiore()) << " block y "
          << f(s.GetYBlocco(nullptr)) << " width "
          << s.GetLunghezzaPacco(s.Risultato, s.Risultato.rLUNGHEZZA, false) << " finned "
          << s.GetLunghezzaPacco(s.Risultato, s.Risultato.rLUNGHALETTATA, true) << "\n";
        for (int v = 0; v < 4; ++v) {
            infoPannelliSezione m = modulo(v);
            const bool esito = s.BuildDisegnoModulo(&m);
            o << "view " << v << " " << esito << " extra " << f(s.QuotaExtra) << "\n";
            for (const infoOggettiCad& c : m.OggettiCad)
                o << "  cad " << DumpOggettoCad(c) << "\n";
            for (const infoDwg& e : m.Disegni)
                o << "  block " << DumpDisegno(e) << "\n";
        }
        return t;
    }
    void golden(CRecupStaticoSect& s, const char* nome) {
        EXPECT_TRUE(matchesGolden(
            dump(s).toUtf8(),
            QStringLiteral("tests/sections/recovery/plate/disegno/golden/%1.txt").arg(QLatin1String(nome))));
    }
    // The hatched cassettes (kind 9, style 31) of the plan view, lowest first.
    static std::vector<infoOggettiCad> pezzi(const infoPannelliSezione& m) {
        std::vector<infoOggettiCad> out;
        for (const infoOggettiCad& c : m.OggettiCad)
            if (c.vista == 4 && c.tipo == 9 && c.attributo == 31) out.push_back(c);
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.Y1 < b.Y1; });
        return out;
    }
};

// The golden drawings of the pack kinds, views 0 to 3.
TEST_F(StaticoModulo, GoldenDrawingsOfThePackKinds) {
    struct Caso {
        const char* nome;
        Pacco pacco;
        bool banchi;
    };
    const Caso casi[] = {
        {"crossflow", {1, "PX600", 600, 2, 600, 560, 0, 0}, false},
        {"crossflow_bypass_banks", {1, "PX600B", 600, 2, 600, 560, 200, 0}, true},
        {"counterflow", {1, "UZ-0600", 600, 1, 900, 800, 0, 0, 1250, 0}, false},
        {"maker4_turned", {4, "WZ-1000-CM", 700, 1, 1000, 900, 250, 360, 990, 0}, false},
        {"maker3", {3, "HV-0700", 700, 1, 900, 820, 180, 0, 0, 1400}, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = piastre(c.pacco);
        if (c.banchi) {
            banco(s->FiltroRec, 3, 1);
            banco(s->FiltroRecEsp, 2, 0);
            s->ConFiltroRec = s->ConFiltroRecEsp = true;
        }
        golden(*s, c.nome);
    }
}

// A stacked unit with the recirculation damper: view 2 holds only that
// damper; the low-left exhaust bank starts from its own first slot.
TEST_F(StaticoModulo, GoldenStackedWithRecirculationAndLowExhaustBank) {
    auto s = piastre({1, "PX600", 600, 2, 600, 560, 0, 0});
    offer_.Verticale = true;
    EXPECT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloZincata));
    serranda(s->GetSerranda(2), 900, 300, 1);
    s->GetSerranda(2)->Serranda.POSX = {80};
    banco(s->FiltroRecEsp, 3, 1);
    s->ConFiltroRecEsp = true;
    s->FILTROESPBASSOSX = true;
    golden(*s, "stacked");
    // View 2: the damper with its two dimension lines and nothing of the pack.
    infoPannelliSezione m = modulo(2);
    EXPECT_TRUE(s->BuildDisegnoModulo(&m));
    int quote = 0;
    for (const infoOggettiCad& c : m.OggettiCad) {
        if (c.layer == QLatin1String("QUOTE") && c.tipo == 7) ++quote;
        EXPECT_NE(c.tipo, 8);
        EXPECT_NE(c.tipo, 9);
    }
    EXPECT_EQ(quote, 2);
    EXPECT_TRUE(m.Disegni.empty() || m.Disegni.front().blocco != QLatin1String("ugelli"));
    offer_.Verticale = false;
}

// A section taller than the unit's largest module: view 1 holds the
// recovery base's dampers and the banks' sheet parts, view 0 the pack.
TEST_F(StaticoModulo, GoldenTallSection) {
    auto s = piastre({1, "PX600B", 600, 2, 600, 560, 200, 0});
    banco(s->FiltroRec, 3, 1);
    banco(s->FiltroRecEsp, 2, 0);
    s->ConFiltroRec = s->ConFiltroRecEsp = true;
    const int prima = offer_.AltezzaMaxMonoblocco;
    offer_.AltezzaMaxMonoblocco = s->GetAltezza() - 100;
    golden(*s, "tall");
    infoPannelliSezione m = modulo(1);
    EXPECT_TRUE(s->BuildDisegnoModulo(&m));
    EXPECT_FALSE(m.OggettiCad.empty());
    offer_.AltezzaMaxMonoblocco = prima;
}

// The banks' cells: R0 cells, the last R1 of the second slot, named by
// their slot with "_L"; a bank without rows draws its line but no cells. A
// recirculation damper never sized (empty lists) is drawn from 0 (logged).
TEST_F(StaticoModulo, BankCellsAndEmptyLists) {
    auto s = piastre({1, "PX600", 600, 2, 600, 560, 0, 0});
    struct Caso {
        int righe, seconde;
        int celle592, celle287;
    };
    for (const Caso& c : {Caso{3, 1, 2, 1}, Caso{2, 0, 2, 0}, Caso{0, 0, 0, 0}}) {
        SCOPED_TRACE(c.righe);
        banco(s->FiltroRec, c.righe, c.seconde);
        s->ConFiltroRec = true;
        infoPannelliSezione m = modulo(0);
        s->BuildDisegnoModulo(&m);
        int a = 0, b = 0;
        for (const infoDwg& e : m.Disegni) {
            a += e.blocco == QLatin1String("CELLA592_L");
            b += e.blocco == QLatin1String("CELLA287_L");
            if (e.blocco.startsWith(QLatin1String("CELLA"))) {
                EXPECT_NEAR(e.valori[0], -0.7853993, 1e-9);
            }
        }
        EXPECT_EQ(a, c.celle592);
        EXPECT_EQ(b, c.celle287);
        // The bank's line rises at 45 degrees to the pack's axis.
        bool linea = false;
        for (const infoOggettiCad& o : m.OggettiCad)
            linea = linea || (o.vista == 1 && o.tipo == 1 && o.X2 > o.X1 &&
                              std::abs((o.Y2 - o.Y1) - (o.X2 - o.X1)) < 1e-6 && o.X2 - o.X1 > 400);
        EXPECT_TRUE(linea);
    }
    offer_.Verticale = true;
    EXPECT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloZincata));
    s->GetSerranda(2)->Serranda.POSX.clear();
    s->GetSerranda(2)->Serranda.DIMY.clear();
    for (int v : {0, 2}) {
        infoPannelliSezione m = modulo(v);
        EXPECT_TRUE(s->BuildDisegnoModulo(&m)) << v;
    }
    offer_.Verticale = false;
}

// A bank's line runs 0.707 G along each axis, G the larger of its outer
// height in metres x 1000 + 100 and the pack height (600 here); the space
// for the bank (mm) does not enter.
TEST_F(StaticoModulo, BankLineFollowsTheBankHeightInMetres) {
    auto s = piastre({1, "PX600", 600, 2, 600, 560, 0, 0});
    ASSERT_DOUBLE_EQ(s->GetAltezzaRecuperatore(), 600);
    struct Caso {
        double metri;
        int spazio;
        double G;
    };
    for (const Caso& c : {Caso{0.6, 500, 700}, Caso{0.8, 700, 900}, Caso{0.3, 200, 600}}) {
        SCOPED_TRACE(c.metri);
        banco(s->FiltroRec, 2, 0);
        s->FiltroRec.CFiltri::AltezzaBanco = c.metri;
        s->FiltroRec.AltezzaBanco = c.spazio;
        s->ConFiltroRec = true;
        infoPannelliSezione m = modulo(0);
        s->BuildDisegnoModulo(&m);
        int linee = 0;
        for (const infoOggettiCad& o : m.OggettiCad)
            if (o.vista == 1 && o.tipo == 1 && o.X2 > o.X1 && o.Y2 > o.Y1 &&
                std::abs((o.Y2 - o.Y1) - (o.X2 - o.X1)) < 1e-6 && o.X2 - o.X1 > 100) {
                EXPECT_NEAR(o.X2 - o.X1, 0.707 * c.G, 1e-6);
                ++linee;
            }
        EXPECT_EQ(linee, 1);
    }
}

// The adiabatic variant adds its three nozzle blocks in view 0 only, at the
// section's end, an eighth, two and three eighths of the unit height down.
TEST_F(StaticoModulo, AdiabaticNozzlesInViewZeroOnly) {
    auto s = piastre({1, "PX600", 600, 2, 600, 560, 0, 0});
    s->SetAdiabatico();
    offer_.AltezzaMacchina = 1600;
    for (int v = 0; v < 4; ++v) {
        infoPannelliSezione m = modulo(v);
        s->BuildDisegnoModulo(&m);
        std::vector<double> y;
        for (const infoDwg& e : m.Disegni)
            if (e.blocco == QLatin1String("ugelli")) {
                EXPECT_EQ(e.vista, 2);
                EXPECT_DOUBLE_EQ(e.offsetX, s->GetLunghezza() + offer_.GetProfiloSerie(-1) - 50);
                y.push_back(e.offsetY);
            }
        if (v == 0)
            EXPECT_EQ(y, (std::vector<double>{1400, 1200, 1000}));
        else
            EXPECT_TRUE(y.empty()) << v;
    }
}

// View 3 adds nothing; view 2 adds nothing in a unit that is not stacked;
// view 1 of a section not taller than the module adds only the framework's
// entities (none on product line 1); an invalid section draws nothing.
TEST_F(StaticoModulo, ViewsThatAddNothing) {
    auto s = piastre({1, "PX600", 600, 2, 600, 560, 0, 0});
    EXPECT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloZincata));
    for (int v : {1, 2, 3}) {
        infoPannelliSezione m = modulo(v);
        EXPECT_TRUE(s->BuildDisegnoModulo(&m)) << v;
        EXPECT_TRUE(m.OggettiCad.empty()) << v;
        EXPECT_TRUE(m.Disegni.empty()) << v;
    }
    s->POS = -1;
    infoPannelliSezione m = modulo(0);
    EXPECT_FALSE(s->BuildDisegnoModulo(&m));
    EXPECT_TRUE(m.OggettiCad.empty());
}

// A single cassette without bypass or central block spans Wa + 2S = Wt across
// the unit, centred on Wm / 2 + P; a central-block pack with bypass shows a
// half cassette, the bypass channel and the other half cassette, S = (Wt - Wa - B) / 4.
TEST_F(StaticoModulo, CassettesAcrossTheUnit) {
    const double P = offer_.GetProfiloSerie(-1);
    {
        auto s = piastre({4, "WZ-1000", 700, 1, 1000, 900, 0, 360, 990, 0});
        infoPannelliSezione m = modulo(0, 0, 1800);
        s->BuildDisegnoModulo(&m);
        const auto p = pezzi(m);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_DOUBLE_EQ(p[0].Y2 - p[0].Y1, 1000);
        EXPECT_DOUBLE_EQ((p[0].Y1 + p[0].Y2) / 2, 900 + P);
    }
    {
        // Maker 3: Wt 900, Wa 820, B 40: S = 10; halves 410 + 20, bypass 40.
        auto s = piastre({3, "HV-0700", 700, 1, 900, 820, 40, 0, 0, 1400});
        infoPannelliSezione m = modulo(0, 0, 1800);
        s->BuildDisegnoModulo(&m);
        const auto p = pezzi(m);
        ASSERT_EQ(p.size(), 2u);
        EXPECT_DOUBLE_EQ(p[0].Y2 - p[0].Y1, 430);
        EXPECT_DOUBLE_EQ(p[1].Y2 - p[1].Y1, 430);
        EXPECT_DOUBLE_EQ(p[1].Y1 - p[0].Y2, 40);
    }
}

// The plate strips over a width of 1000 mm at a pitch of 30: 33 strips, the
// first 5 mm in, each inset by the border at both ends.
TEST_F(StaticoModulo, PlateStripsFillTheirRectangle) {
    // Maker 3's central block: the strip half beside the cassette is Dh / 2 = 1000 wide.
    auto s = piastre({3, "HV-0700", 700, 1, 900, 820, 0, 0, 0, 2000});
    s->PassoStrisce = 30;
    s->BordoStrisce = 30;
    ASSERT_EQ(s->GetDiagonaleRec(1), 2000);
    infoPannelliSezione m = modulo(0, 0, 1800);
    s->BuildDisegnoModulo(&m);
    std::vector<infoOggettiCad> strisce;
    for (const infoOggettiCad& c : m.OggettiCad)
        if (c.vista == 4 && c.tipo == 2 && c.X2 == 30) strisce.push_back(c);
    ASSERT_EQ(strisce.size(), 33u);
    const auto p = pezzi(m);
    ASSERT_EQ(p.size(), 1u);
    // The strip half stands directly left of the cassette.
    EXPECT_DOUBLE_EQ(strisce.front().X1, p[0].X1 - 1000 + 5);
    EXPECT_DOUBLE_EQ(strisce.back().X1, p[0].X1 - 1000 + 5 + 32 * 30);
    for (const infoOggettiCad& c : strisce) {
        EXPECT_DOUBLE_EQ(c.Y1, p[0].Y1 + 30);
        EXPECT_DOUBLE_EQ(c.Y2, p[0].Y2 - 30);
    }
}

// A central block without a bypass: the block's strip half and the cassette
// share the pack's diagonal, together exactly Dh wide.
TEST_F(StaticoModulo, CentralBlockAndCassetteShareTheDiagonal) {
    auto s = piastre({3, "HV-0700", 700, 1, 900, 820, 0, 0, 0, 2000});
    s->PassoStrisce = 30;
    s->BordoStrisce = 30;
    infoPannelliSezione m = modulo(0, 0, 1800);
    s->BuildDisegnoModulo(&m);
    const auto p = pezzi(m);
    ASSERT_EQ(p.size(), 1u);
    double sinistra = 1e9;
    for (const infoOggettiCad& c : m.OggettiCad)
        if (c.vista == 4 && c.tipo == 9 && c.attributo != 31) sinistra = std::min(sinistra, c.X1);
    ASSERT_LT(sinistra, 1e9) << "no central block";
    EXPECT_DOUBLE_EQ(p[0].X2, 1000) << "the cassette takes half the diagonal";
    EXPECT_DOUBLE_EQ(p[0].X1 + p[0].X2 - sinistra, 2000);
}

// The two drain pans of a stacked unit stand one after the other, and
// drawing the module again (one view after another) puts them in the same
// places: the first one does not take over the second one's start.
TEST_F(StaticoModulo, DrainPansKeepTheirPlacesWhenDrawnAgain) {
    offer_.Verticale = true;
    auto s = piastre({4, "WZ-1000", 700, 1, 1000, 900, 0, 360, 990, 0});
    s->TipoBacinella = 1;
    const auto scarichi = [&] {
        infoPannelliSezione m = modulo(0);
        s->BuildDisegnoModulo(&m);
        std::vector<double> x;
        for (const infoOggettiCad& c : m.OggettiCad)
            if (c.tipo == 11) x.push_back(c.X1);
        return x;
    };
    const auto prima = scarichi();
    ASSERT_EQ(prima.size(), 2u);
    EXPECT_NE(prima[0], prima[1]);
    EXPECT_EQ(scarichi(), prima);
    offer_.Verticale = false;
}

// The module drawings of a cross-flow (with and without bypass), a
// counter-flow and a maker-3 unit, record views 0 and 1 (view 1 of a section
// taller than the unit's largest module), each drawn in views 1 and 4, as
// pictures (written only when ZAN_SCREENSHOTS names a folder). The packs'
// diagonals are those of their side (maker 3's 990 for a side of 700).
TEST_F(StaticoModulo, PicturesOfTheModuleDrawing) {
    const QString cartella = qEnvironmentVariable("ZAN_SCREENSHOTS");
    const Pacco pacchi[] = {{1, "PX600", 600, 2, 600, 560, 0, 0},
                            {1, "PX600B", 600, 2, 600, 560, 200, 0},
                            {1, "UZ-0600", 600, 1, 900, 800, 0, 0, 1250, 0},
                            {3, "HV-0700", 700, 1, 900, 820, 180, 0, 0, 990}};
    const int hmax = offer_.AltezzaMaxMonoblocco;
    for (const Pacco& p : pacchi) {
        for (int record : {0, 1}) {
            auto s = piastre(p);
            banco(s->FiltroRec, 3, 1);
            banco(s->FiltroRecEsp, 2, 0);
            s->ConFiltroRec = s->ConFiltroRecEsp = true;
            if (record == 1) offer_.AltezzaMaxMonoblocco = s->GetAltezza() - 100;
            std::vector<infoPannelliSezione> moduli = {modulo(record, 0, 1800)};
            infoPannelliSezione& m = moduli.front();
            EXPECT_TRUE(s->BuildDisegnoModulo(&m));
            offer_.AltezzaMaxMonoblocco = hmax;
            const double P = offer_.GetProfiloSerie(-1), L = s->GetLunghezza() + 2 * P, H = s->GetAltezza();
            const double W = 1800 + 2 * P;
            for (short v : {1, 4})
                m.OggettiCad.AddRettangolo(v == 4 ? W : H, 0, 0, L, v, 0, 0, QStringLiteral("MODULO"), -1);
            for (short vista : {1, 4}) {
                const CadDrawing d = DisegnaVistaModuli(moduli, vista);
                EXPECT_FALSE(d.Entities().empty());
                if (cartella.isEmpty()) continue;
                QDir().mkpath(cartella);
                const QString nome = QStringLiteral("plate_%1_record%2_view%3.png")
                                         .arg(QString::fromLatin1(p.codice))
                                         .arg(record)
                                         .arg(vista);
                EXPECT_TRUE(SaveCadPng(d, QDir(cartella).filePath(nome), QSize(1200, 800)));
            }
        }
    }
}

} // namespace
