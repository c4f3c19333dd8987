// The silencer's symbol and its part of the module drawing: the splitters in
// the casing (the pack in the elevation, each splitter in the plan), their
// length and height, each splitter's width and every gap dimensioned on the
// executive layer, nothing for a record of another view code. The drawing of
// each view is saved as PNG and DXF ("silencer-drawings/") for the eye and
// its objects dumped for the golden file.
#include "foundation/pictures/EMF.h"
#include "platform/cad/CadDxf.h"
#include "platform/cad/CadRenderer.h"
#include "platform/gdi/DeviceContext.h"
#include "production/ModuleDrawing.h"
#include "production/ModuleDrawingRecords.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/platform/cad/DxfLettura.h"
#include "tests/sections/silencer/SilenziatoreFixture.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <map>

namespace zantest {
namespace {

using namespace zan;

class SilenziatoreDisegno : public SilenziatoreFixture {
protected:
    void SetUp() override {
        SilenziatoreFixture::SetUp();
        if (HasFatalFailure()) return;
        disegni_ = theCartellaDisegni();
        theCartellaDisegni() = stage(QStringLiteral("disegni")) + QLatin1Char('/');
        out_ = QDir::current().filePath(QStringLiteral("silencer-drawings"));
        QDir().mkpath(out_);
    }
    void TearDown() override {
        theCartellaDisegni() = disegni_;
        SilenziatoreFixture::TearDown();
    }
    // A filter, the silencer and a plenum, each sized as the recalculation
    // sizes them, and the unit's module records.
    CSilenziatore* unita(int W, std::vector<std::pair<int, int>> opzioni = {}) {
        aggiungi(SezFiltroCella);
        CSilenziatore* s = silenziatore(std::move(opzioni));
        aggiungi(SezPlenum);
        if (!s) return nullptr;
        larghezzaUtile(*s, W);
        o_.Base1 = o_.Base - 50;
        for (CBaseSect* x : o_.ListaSezioni)
            x->CalcManiglie(true);
        QString why;
        EXPECT_TRUE(CostruisciRecordModuli(o_, &why)) << why.toStdString();
        return s;
    }
    static std::vector<const infoOggettiCad*> propri(const COffer& o, short owner) {
        std::vector<const infoOggettiCad*> v;
        for (const infoPannelliSezione& m : o.Moduli)
            for (const infoOggettiCad& c : m.OggettiCad)
                if (c.proprietario == owner) v.push_back(&c);
        return v;
    }
    ScopedConfigNumbers config_{{"NUM_MASSIMO_MODULI", 2}};
    QString disegni_, out_;
};

TEST_F(SilenziatoreDisegno, TheSplittersStandInTheCasingWithEveryGapDimensioned) {
    struct Caso {
        const char* nome;
        int W;
        std::vector<std::pair<int, int>> opzioni;
    };
    const Caso casi[] = {
        {"w956_750", 956, {}},
        {"w1594_1500", 1594, {{83, 226}}},
        {"w500_900", 500, {{83, 225}}},
    };
    QByteArray out;
    QTextStream t(&out);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        o_.RemoveAllSezioni();
        CSilenziatore* s = unita(c.W, c.opzioni);
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->IsLayoutValido());
        const short owner = short(s->Posizione);
        const auto objs = propri(o_, owner);
        // The widths and gaps across the plan: each splitter's width and each
        // gap once, together the usable width between the two side walls' gaps.
        double sommaPianta = 0;
        int quotePianta = 0;
        int rettangoli = 0;
        for (const infoOggettiCad* o : objs) {
            if (o->layer == QLatin1String("QUOTEESECUTIVO") && o->vista == 4) {
                sommaPianta += std::fabs(o->Y2 - o->Y1);
                ++quotePianta;
            }
            if (o->tipo == 2 && o->vista == 4 && o->layer == QLatin1String("int")) ++rettangoli;
        }
        const int n = s->GetNSetti();
        EXPECT_EQ(rettangoli, n + 2) << "every splitter drawn in the plan";
        EXPECT_EQ(quotePianta, 2 + 2 * n + 1)
            << "two side splitters, each central one with its gap, the last gap";
        const double g = o_.GetProfiloSerie(-1) == 40 ? 2 : 3;
        EXPECT_NEAR(sommaPianta, o_.GetBaseEsterna(s->Posizione) - 2 * g, 1.0 + n)
            << "splitters and gaps fill the width (each gap rounded to whole mm)";

        t << "== " << c.nome << ": " << s->GetLargSetti(true) << " + " << n << " x " << s->GetLargSetti(false)
          << ", gap " << QString::number(s->GetDistanzaSetti(), 'f', 2) << ", length " << s->GetLunghezza()
          << "\n";
        for (const infoOggettiCad* o : objs)
            t << "  view " << o->vista << " kind " << o->tipo << " " << o->layer << " (" << o->X1 << ", "
              << o->Y1 << ") (" << o->X2 << ", " << o->Y2 << ") code " << o->controllo << "\n";

        // For the eye: views 1 and 4 with the module outlines.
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
            // Read back, the DXF holds layer by layer what the drawing made,
            // the executive dimensions among them.
            std::map<std::string, int> attesi;
            for (const CadEntity& e : d.Entities())
                ++attesi[e.layer.toStdString()];
            test::ConteggioDxf letti;
            EXPECT_TRUE(test::LeggiDxf(base + QStringLiteral(".dxf"), letti));
            EXPECT_EQ(letti.perLayer, attesi);
            EXPECT_GT(attesi["QUOTEESECUTIVO"], 0) << vista;
        }
    }
    t.flush();
    EXPECT_TRUE(matchesGolden(out, QStringLiteral("tests/sections/silencer/golden/disegno_setti.txt")));
}

TEST_F(SilenziatoreDisegno, ARecordOfAnotherViewCodeGetsNothing) {
    CSilenziatore* s = unita(956);
    ASSERT_TRUE(s);
    infoPannelliSezione m;
    m.TipoModulo = 1;
    EXPECT_FALSE(s->BuildDisegnoModulo(&m));
    EXPECT_TRUE(m.OggettiCad.empty());
    EXPECT_TRUE(m.Disegni.empty());
}

TEST_F(SilenziatoreDisegno, TheSymbolLoadsItsPictureAndDraws) {
    CSilenziatore* s = silenziatore();
    ASSERT_TRUE(s);
    const auto disegna = [&] {
        QImage img(200, 200, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        CDC dc(&p, DcKind::Image, 96);
        const int w = s->DrawSimbolo(&dc, 10, 20, 190, 180, true);
        EXPECT_GT(w, 0);
        return img;
    };
    const QImage img = disegna();
    ASSERT_TRUE(s->Immagine);
    EXPECT_TRUE(img.save(QDir(out_).filePath(QStringLiteral("symbol.png"))));
    int scuri = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++scuri;
    EXPECT_GT(scuri, 50) << "the symbol draws";

    // Whatever picture the section holds, the symbol is the silencer's.
    struct Caso {
        const char* nome;
        std::function<void()> prima;
    };
    const Caso casi[] = {
        {"another picture", [&] { s->CaricaImmagine(QStringLiteral("Vent1A.svg")); }},
        {"an empty picture, as a failed load leaves it", [&] { s->Immagine = std::make_shared<CEMF>(); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        c.prima();
        EXPECT_TRUE(disegna() == img);
    }
}

} // namespace
} // namespace zantest
