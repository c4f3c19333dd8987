// The pack and nozzle humidifiers in the module drawing and their symbols:
// the pack with its frame in the elevations and the plan, the pump blocks
// and their dimensions with the pump; the nozzle ramps (one block per ramp
// in the elevation, per nozzle in the plan), the tank and the pump frame;
// nothing for a record of another view code. Each view (the inspection
// side, the far side with the pack pump's dimensions, the plan) is saved as
// PNG and DXF ("humidifier-drawings/") for the eye; the objects are dumped
// for the golden file.
#include "platform/cad/CadDxf.h"
#include "platform/cad/CadRenderer.h"
#include "platform/gdi/DeviceContext.h"
#include "production/BlocchiUmidificatore.h"
#include "production/ModuleDrawing.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/coils/BatteriaSect.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/sections/humidifiers/pac/AdiabaticiFixture.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace zantest {
namespace {

using namespace zan;

class Disegno : public AdiabaticiFixture {
protected:
    void SetUp() override {
        AdiabaticiFixture::SetUp();
        if (HasFatalFailure()) return;
        out_ = QDir::current().filePath(QStringLiteral("humidifier-drawings"));
        QDir().mkpath(out_);
    }
    // A filter, the humidifier and a plenum, sized as the recalculation
    // sizes them, and the unit's module records.
    CUmidificatore* unita(int tipo, std::vector<std::pair<int, int>> opzioni) {
        aggiungi(SezFiltroCella);
        auto* s = dynamic_cast<CUmidificatore*>(aggiungi(tipo, std::move(opzioni)));
        aggiungi(SezPlenum);
        if (!s) return nullptr;
        s->CalcoloOk = 1;
        for (CBaseSect* x : o_.ListaSezioni)
            x->CalcManiglie(false);
        QString why;
        EXPECT_TRUE(CostruisciRecordModuli(o_, &why)) << why.toStdString();
        return s;
    }
    ScopedConfigNumbers config_{{"NUM_MASSIMO_MODULI", 2}};
    QString out_;
};

TEST_F(Disegno, PackAndNozzleSetsInTheModuleDrawing) {
    struct Caso {
        const char* nome;
        int tipo;
        std::vector<std::pair<int, int>> opzioni;
        int blocchi; // blocks of the section
    };
    const Caso casi[] = {
        {"pack200_pump", SezUmidifPacco, {{118, 309}, {66, 180}}, 3},
        {"pack100_waste", SezUmidifPacco, {{118, 308}, {66, 179}}, 0},
        // 050 size: one ramp of three nozzles: one block in the elevation, three in the plan.
        {"nozzles_pump_splash", SezUmidifUgelli, {{71, 193}, {76, 206}}, 4},
    };
    QByteArray out;
    QTextStream t(&out);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        o_.RemoveAllSezioni();
        CUmidificatore* s = unita(c.tipo, c.opzioni);
        ASSERT_TRUE(s);
        const short owner = short(s->Posizione);
        t << "== " << c.nome << ", length " << s->GetLunghezza() << "\n";
        int blocchi = 0;
        for (const infoPannelliSezione& m : o_.Moduli) {
            for (const infoDwg& b : m.Disegni)
                if (b.proprietario == owner) {
                    ++blocchi;
                    t << "  block " << b.blocco << " view " << b.vista << " at (" << b.offsetX << ", "
                      << b.offsetY << ")\n";
                }
            for (const infoOggettiCad& o : m.OggettiCad)
                if (o.proprietario == owner) {
                    EXPECT_TRUE(std::isfinite(o.X1) && std::isfinite(o.X2) && std::isfinite(o.Y1) &&
                                std::isfinite(o.Y2));
                    t << "  view " << o.vista << " kind " << o.tipo << " " << o.layer << " (" << o.X1 << ", "
                      << o.Y1 << ") (" << o.X2 << ", " << o.Y2 << ")\n";
                }
        }
        EXPECT_EQ(blocchi, c.blocchi);

        std::vector<infoPannelliSezione> moduli = o_.Moduli;
        for (infoPannelliSezione& m : moduli) {
            const double P = o_.GetProfiloSerieUnita();
            const double L = m.LunghezzaInterna + 2 * P, H = m.AltezzaModulo, Wm = m.BaseModulo + 2 * P;
            m.OggettiCad.AddRettangolo(H, 0, 0, L, 1, 0, 0, QStringLiteral("MODULO"), -1);
            m.OggettiCad.AddRettangolo(Wm, 0, 0, L, 4, 0, 0, QStringLiteral("MODULO"), -1);
        }
        for (short vista : {short(1), short(3), short(4)}) {
            const CadDrawing d = DisegnaVistaModuli(moduli, vista);
            // Every block of the section in this view is drawn (the pump and
            // nozzle blocks are made from their names).
            int attesi = 0, disegnati = 0;
            for (const infoPannelliSezione& m : moduli)
                for (const infoDwg& b : m.Disegni)
                    if (b.proprietario == owner && b.vista == vista) ++attesi;
            for (const CadEntity& e : d.Entities())
                if (e.tipo == CadKind::Insert &&
                    (e.blocco == QLatin1String("POMPA_PE_L") || e.blocco == QLatin1String("POMPA_PE_P") ||
                     e.blocco == QLatin1String("ugelli")))
                    ++disegnati;
            EXPECT_EQ(disegnati, attesi) << "view " << vista;
            const QString base =
                QDir(out_).filePath(QStringLiteral("%1_vista%2").arg(QLatin1String(c.nome)).arg(vista));
            EXPECT_TRUE(SaveCadPng(d, base + QStringLiteral(".png"), QSize(1600, 800)));
            QString err;
            EXPECT_TRUE(WriteDxf(d, base + QStringLiteral(".dxf"), &err)) << err.toStdString();
        }
    }
    t.flush();
    EXPECT_TRUE(matchesGolden(out, QStringLiteral("tests/sections/humidifiers/pac/golden/disegno.txt")));
}

TEST_F(Disegno, ARecordOfAnotherViewCodeGetsNothing) {
    for (int tipo : {int(SezUmidifPacco), int(SezUmidifUgelli)}) {
        o_.RemoveAllSezioni();
        auto* s = dynamic_cast<CUmidificatore*>(aggiungi(tipo));
        ASSERT_TRUE(s);
        s->CalcoloOk = 1;
        infoPannelliSezione m;
        m.TipoModulo = 1;
        EXPECT_FALSE(s->BuildDisegnoModulo(&m));
        EXPECT_TRUE(m.OggettiCad.empty());
        EXPECT_TRUE(m.Disegni.empty());
    }
}

// The plan's side margin takes the largest attribute of the unit's coil
// sections, valid or not (a coil not selected yet keeps its attribute); the
// pack pump's dimensions belong to the module (owner -1), not the section;
// the nozzle section's feed pipe in the plan runs from the passage's far
// edge (its first value) to -50.
TEST_F(Disegno, PlanMarginPumpDimensionsAndFeedPipe) {
    for (int tipo : {int(SezUmidifPacco), int(SezUmidifUgelli)}) {
        SCOPED_TRACE(tipo);
        o_.RemoveAllSezioni();
        auto* batteria = dynamic_cast<CBatteriaSect*>(aggiungi(SezBatteriaCalda));
        ASSERT_TRUE(batteria);
        const std::pair<int, int> pompa = tipo == SezUmidifPacco ? std::pair{66, 180} : std::pair{71, 193};
        auto* s = dynamic_cast<CUmidificatore*>(aggiungi(tipo, {pompa}));
        ASSERT_TRUE(s);
        s->CalcoloOk = 1;
        s->CalcManiglie(false);
        ASSERT_FALSE(batteria->IsValida()) << "a coil not selected";
        // The first plan object's near edge, with the coil's attribute at 0
        // (the margin's 100) and at 180.
        const auto piano = [&](short quota) {
            batteria->QuotaD = quota;
            infoPannelliSezione m;
            s->BuildDisegnoModulo(&m);
            // The pack's hatch; the nozzle chamber's outline (2 P + 615 wide).
            const double W = tipo == SezUmidifPacco ? 100 : 2 * o_.GetProfiloSerie(-1) + 615;
            for (const infoOggettiCad& o : m.OggettiCad)
                if (o.vista == 4 && o.proprietario == s->Posizione && o.X2 == W) return o.Y1;
            return std::nan("");
        };
        EXPECT_DOUBLE_EQ(std::fabs(piano(180) - piano(0)), 80);
        batteria->QuotaD = 0;
        infoPannelliSezione m;
        s->BuildDisegnoModulo(&m);
        if (tipo == SezUmidifPacco) {
            int quote = 0;
            for (const infoOggettiCad& o : m.OggettiCad)
                if (o.tipo == 6) {
                    ++quote;
                    EXPECT_EQ(o.proprietario, -1);
                }
            EXPECT_EQ(quote, 2);
        } else {
            // e: the near edge of the passage in the plan (the inner outline).
            const double B1 = o_.GetBase1(s->Posizione), W = 2 * o_.GetProfiloSerie(-1) + 615;
            double e = -1e9;
            for (const infoOggettiCad& o : m.OggettiCad)
                if (o.vista == 4 && o.tipo == 2 && o.X2 == W) e = std::max(e, o.Y1);
            bool tubo = false;
            for (const infoOggettiCad& o : m.OggettiCad)
                if (o.vista == 4 && o.tipo == 2 && o.X2 == 35) {
                    tubo = true;
                    EXPECT_EQ(o.Y2, B1 + e);
                    EXPECT_EQ(o.Y1, -50);
                }
            EXPECT_TRUE(tubo);
        }
    }
}

// The structure's profiles on the inspection side's wall: the pack pump's
// support, a horizontal profile 200 mm up from just past the pack, as long
// as the door (600 mm, 500 before a coil), and only with the pump; the
// nozzle chamber's two uprights of the outer height, 40 mm and a profile
// plus 540 mm past its start.
TEST_F(Disegno, StructureProfilesOfThePackPumpAndTheNozzleChamber) {
    struct Caso {
        const char* nome;
        int tipo;
        std::pair<int, int> acqua;
        bool batteriaDopo;
        std::vector<std::array<double, 3>> omega; // x past the module start, y, length
        bool orizzontale;
    };
    o_.RemoveAllSezioni();
    const double P = o_.GetProfiloSerie(-1);
    const double H = o_.GetAltezzaEsterna(1);
    const Caso casi[] = {
        {"pack 200 with pump", SezUmidifPacco, {66, 180}, false, {{200 + 60 + P, 200, 600}}, true},
        {"pack 200 with pump before a coil",
         SezUmidifPacco,
         {66, 180},
         true,
         {{200 + 60 + P, 200, 500}},
         true},
        {"pack 200 to waste", SezUmidifPacco, {66, 179}, false, {}, true},
        {"nozzles", SezUmidifUgelli, {71, 192}, false, {{20 + 40, 0, H}, {20 + 40 + P + 500, 0, H}}, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        o_.RemoveAllSezioni();
        std::vector<std::pair<int, int>> opzioni{c.acqua};
        if (c.tipo == SezUmidifPacco) opzioni.push_back({118, 309});
        auto* s = dynamic_cast<CUmidificatore*>(aggiungi(c.tipo, opzioni));
        ASSERT_TRUE(s);
        if (c.batteriaDopo) aggiungi(SezBatteriaCalda);
        s->CalcoloOk = 1;
        infoPannelliSezione m;
        m.Pareti.resize(6);
        m.InizioSezione = 1000;
        s->BuildComponentiStruttura(&m);
        std::vector<infoOmega> trovati;
        for (const infoPareteSezione& w : m.Pareti)
            for (int i = 0; i < w.Omega.GetSize(); ++i)
                if (w.Omega[i].SECTIONNO == s->Posizione) trovati.push_back(w.Omega[i]);
        ASSERT_EQ(trovati.size(), c.omega.size());
        for (size_t i = 0; i < trovati.size(); ++i) {
            EXPECT_DOUBLE_EQ(trovati[i].POSXOMEGA, 1000 + c.omega[i][0]) << i;
            EXPECT_DOUBLE_EQ(trovati[i].POSYOMEGA, c.omega[i][1]) << i;
            EXPECT_DOUBLE_EQ(trovati[i].LUNGHEZZA, c.omega[i][2]) << i;
            EXPECT_EQ(trovati[i].ORIZZONTALE, c.orizzontale) << i;
        }
    }
}

// The blocks the two kinds insert: defined with a drawing of their own size,
// any other name left alone.
TEST(BlocchiUmidificatore, TheHumidifiersBlocksAreDefinedByName) {
    for (const char* nome : {"POMPA_PE_L", "POMPA_PE_P", "ugelli"}) {
        CadDrawing d;
        ASSERT_TRUE(DefinisciBloccoUmidificatore(d, QLatin1String(nome))) << nome;
        const auto ext = d.BlockExtents(QLatin1String(nome));
        ASSERT_TRUE(ext) << nome;
        EXPECT_GT(ext->width(), 0) << nome;
        EXPECT_GT(ext->height(), 0) << nome;
    }
    CadDrawing d;
    EXPECT_FALSE(DefinisciBloccoUmidificatore(d, QStringLiteral("POMPA")));
    EXPECT_FALSE(d.BlockExtents(QStringLiteral("POMPA")));
}

TEST_F(Disegno, SymbolsFollowTheWaterSupply) {
    struct Caso {
        int tipo, opzione, valore;
        const char* file;
    };
    std::vector<QImage> simboli;
    for (const Caso& c :
         {Caso{SezUmidifPacco, 66, 180, "pack-pump"}, Caso{SezUmidifPacco, 66, 179, "pack-waste"},
          Caso{SezUmidifUgelli, 71, 193, "nozzles-pump"}, Caso{SezUmidifUgelli, 71, 192, "nozzles-waste"}}) {
        o_.RemoveAllSezioni();
        auto* s = dynamic_cast<CUmidificatore*>(aggiungi(c.tipo, {{c.opzione, c.valore}}));
        ASSERT_TRUE(s);
        QImage img(120, 200, QImage::Format_ARGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            CDC dc(&p, DcKind::Image, 96);
            EXPECT_GT(s->DrawSimbolo(&dc, 10, 20, 110, 180, true), 0);
        }
        ASSERT_TRUE(s->Immagine) << c.file;
        EXPECT_TRUE(
            img.save(QDir(out_).filePath(QStringLiteral("symbol-%1.png").arg(QLatin1String(c.file)))));
        int scuri = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128) ++scuri;
        EXPECT_GT(scuri, 50) << c.file;
        simboli.push_back(img);
    }
    // A buyer tells the pump from the water to waste on each kind's symbol.
    ASSERT_EQ(simboli.size(), 4u);
    EXPECT_NE(simboli[0], simboli[1]) << "the pack's two symbols are the same picture";
    EXPECT_NE(simboli[2], simboli[3]) << "the nozzle set's two symbols are the same picture";
}

} // namespace
} // namespace zantest
