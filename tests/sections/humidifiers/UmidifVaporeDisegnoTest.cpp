// The steam humidifier's part of the module drawing: for network steam a
// rectangle and a nozzle line per lance in the elevation, the manifold and
// the lance across the passage in the plan; for the producer variant each
// producer box with its steam outlet beside the casing; the separator
// folds. Views 1 and 4 are saved as PNG and DXF ("steam-drawings/") for the
// eye, and the objects dumped for the golden file.
#include "platform/cad/CadDxf.h"
#include "platform/cad/CadRenderer.h"
#include "production/ModuleDrawing.h"
#include "production/ModuleDrawingRecords.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/platform/cad/DxfLettura.h"
#include "tests/sections/humidifiers/UmidificatoreFixture.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTextStream>
#include <array>
#include <set>

namespace zantest {
namespace {

using namespace zan;

class UmidifVaporeDisegno : public UmidificatoreFixture {
protected:
    void SetUp() override {
        UmidificatoreFixture::SetUp();
        if (HasFatalFailure()) return;
        disegni_ = theCartellaDisegni();
        theCartellaDisegni() = stage(QStringLiteral("disegni")) + QLatin1Char('/');
        out_ = QDir::current().filePath(QStringLiteral("steam-drawings"));
        QDir().mkpath(out_);
    }
    void TearDown() override {
        theCartellaDisegni() = disegni_;
        UmidificatoreFixture::TearDown();
    }
    QString disegni_, out_;
    ScopedConfigNumbers config_{{"NUM_MASSIMO_MODULI", 2}};
};

TEST_F(UmidifVaporeDisegno, LancesAndProducersInTheirViews) {
    QByteArray out;
    QTextStream t(&out);
    struct Caso {
        const char* nome;
        int variante;
    };
    for (const Caso& c : {Caso{"network", VaporeRete}, Caso{"producer", VaporeProduttore}}) {
        SCOPED_TRACE(c.nome);
        o_.RemoveAllSezioni();
        CUmidifVapore* s = vapore({{78, c.variante}});
        ASSERT_NE(s, nullptr);
        s->TempIngresso = 22;
        s->UmRelIngresso = 30;
        s->PortataVapore = c.variante == VaporeRete ? 24 : 60;
        s->Seleziona();
        ASSERT_TRUE(s->CalcoloOk);
        for (CBaseSect* x : o_.ListaSezioni)
            x->CalcManiglie(true);
        QString why;
        ASSERT_TRUE(CostruisciRecordModuli(o_, &why)) << why.toStdString();
        int lance = 0, produttori = 0;
        t << "== " << c.nome << ": lances " << s->NumeroLance << " L " << s->LunghezzaLancia << ", producers "
          << s->NumeroProduttori << " of " << s->LarghezzaProduttore << " mm, length " << s->GetLunghezza()
          << "\n";
        for (const infoPannelliSezione& m : o_.Moduli)
            for (const infoOggettiCad& o : m.OggettiCad) {
                if (o.proprietario != s->Posizione) continue;
                if (o.tipo == 2 && (o.vista == 1 || o.vista == 3) && o.X2 == 100 && o.Y2 - o.Y1 == 100 &&
                    o.layer == QLatin1String("int"))
                    ++lance;
                if (o.tipo == 2 && o.vista == 1 && o.X2 == s->LarghezzaProduttore &&
                    s->LarghezzaProduttore > 0)
                    ++produttori;
                t << "  view " << o.vista << " kind " << o.tipo << " " << o.layer << " (" << o.X1 << ", "
                  << o.Y1 << ") (" << o.X2 << ", " << o.Y2 << ")\n";
            }
        if (c.variante == VaporeRete)
            EXPECT_EQ(lance, s->NumeroLance) << "one rectangle per lance";
        else
            EXPECT_EQ(produttori, s->NumeroProduttori) << "one box per producer";
        std::vector<infoPannelliSezione> moduli = o_.Moduli;
        for (infoPannelliSezione& m : moduli) {
            const double P = o_.GetProfiloSerieUnita();
            const double L = m.LunghezzaInterna + 2 * P, H = m.AltezzaModulo, Wm = m.BaseModulo + 2 * P;
            m.OggettiCad.AddRettangolo(H, 0, 0, L, 1, 0, 0, QStringLiteral("MODULO"), -1);
            m.OggettiCad.AddRettangolo(Wm, 0, 0, L, 4, 0, 0, QStringLiteral("MODULO"), -1);
        }
        for (short vista : {short(1), short(4)}) {
            const CadDrawing d = DisegnaVistaModuli(moduli, vista);
            const QString base =
                QDir(out_).filePath(QStringLiteral("%1_vista%2").arg(QLatin1String(c.nome)).arg(vista));
            EXPECT_TRUE(SaveCadPng(d, base + QStringLiteral(".png"), QSize(1600, 800)));
            QString err;
            EXPECT_TRUE(WriteDxf(d, base + QStringLiteral(".dxf"), &err)) << err.toStdString();
            test::ConteggioDxf letti;
            EXPECT_TRUE(test::LeggiDxf(base + QStringLiteral(".dxf"), letti));
        }
    }
    t.flush();
    EXPECT_TRUE(matchesGolden(out, QStringLiteral("tests/sections/humidifiers/golden/disegno_vapore.txt")));
}

// The door leaves of the section in its module: the plan (view 4) objects
// of each inclined-plate figure share one object group of their own, so a
// leaf is a group that comes and goes with the section's door switch. The
// atomiser has its 500 mm door, drawn once (its own, after the base
// drawing); the lance and producer variants have none.
TEST_F(UmidifVaporeDisegno, TheAtomiserDrawsItsDoorOnceTheLanceVariantsNone) {
    const auto gruppiPianta = [this](const CUmidifVapore& s) {
        std::set<int> gruppi;
        for (const infoPannelliSezione& m : o_.Moduli)
            for (const infoOggettiCad& c : m.OggettiCad)
                if (c.proprietario == s.Posizione && c.vista == 4 && c.tipo == 1) gruppi.insert(c.gruppo);
        return gruppi.size();
    };
    struct Caso {
        const char* nome;
        int variante;
        size_t ante;
    };
    for (const Caso& c : {Caso{"atomiser", VaporeAtomizzatore, 1}, Caso{"network", VaporeRete, 0},
                          Caso{"provision", VaporePredisposizione, 0}}) {
        SCOPED_TRACE(c.nome);
        o_.RemoveAllSezioni();
        CUmidifVapore* s = vapore({{78, c.variante}});
        ASSERT_NE(s, nullptr);
        s->DimensioneReale = 950;
        s->CalcoloOk = 1;
        std::array<size_t, 2> gruppi{};
        for (int porta : {1, 0}) {
            s->DisegnaPorta = static_cast<unsigned char>(porta);
            for (CBaseSect* x : o_.ListaSezioni)
                x->CalcManiglie(true);
            QString why;
            ASSERT_TRUE(CostruisciRecordModuli(o_, &why)) << why.toStdString();
            gruppi[size_t(porta)] = gruppiPianta(*s);
        }
        EXPECT_EQ(gruppi[1] - gruppi[0], c.ante);
    }
}

} // namespace
} // namespace zantest
