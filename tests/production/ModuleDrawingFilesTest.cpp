// The module drawing of a mixing box as the producers leave it (outline,
// end and upper dampers with their blades, a drain pan, dimensions), saved
// per view as PNG and DXF; the DXF is read back with dxflib. Set
// ZAN_KEEP_PICTURES to a folder to keep the files for looking at.
#include "platform/cad/CadDxf.h"
#include "platform/cad/CadRenderer.h"
#include "production/ModuleDrawing.h"
#include "tests/platform/cad/DxfLettura.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;

namespace {

constexpr double L = 1800, H = 1400, B = 1200; // module length, height, width

void Contorno(CArrayCad& a, short vista, double lunghezza) {
    infoOggettiCad o;
    o.tipo = 2;
    o.vista = vista;
    o.X1 = 0;
    o.X2 = lunghezza;
    o.Y1 = 0;
    o.Y2 = H;
    o.layer.clear();
    o.proprietario = 1;
    a.Add(o);
}

// A damper outline with its blades: the outline on SERRANDE, one blade per
// 100 mm of height as "Aletta" entries stacked on the first.
void Serranda(infoPannelliSezione& m, short vista, double x, double y, double w, double h, int gruppo) {
    m.OggettiCad.AddRettangolo(y + h, x, y, w, vista, 1, 0, QStringLiteral("SERRANDE"), gruppo);
    const int lame = int(h / 100);
    for (int i = 0; i < lame; ++i) {
        infoDwg e;
        e.blocco = QStringLiteral("Aletta");
        e.vista = vista;
        e.offsetX = x;
        e.offsetY = y + 20;
        e.larghezzaMax = w;
        e.altezzaMax = 60;
        e.conta = 0;
        e.layer = QStringLiteral("SERRANDE");
        e.gruppo = gruppo;
        e.proprietario = 1;
        if (i > 0) {
            // Each blade on top of the one before, 40 mm apart.
            e.riferimentoY = 1;
            e.fattoreY = 1.0;
            e.offsetY = 40;
        }
        m.Disegni.push_back(e);
    }
}

infoPannelliSezione ModuloMiscela() {
    infoPannelliSezione m;
    // Elevations 1 and 3, end views 0 and 2, plan 4.
    for (short v : {1, 3})
        Contorno(m.OggettiCad, v, L);
    for (short v : {0, 2})
        Contorno(m.OggettiCad, v, B);
    infoOggettiCad pianta;
    pianta.tipo = 2;
    pianta.vista = 4;
    pianta.X2 = L;
    pianta.Y2 = B;
    m.OggettiCad.Add(pianta);
    // End-face damper: drawn in the end view and, dashed, in the elevations.
    Serranda(m, 0, 200, 300, 800, 800, 1);
    infoOggettiCad fronte;
    fronte.tipo = 1;
    fronte.vista = 1;
    fronte.X1 = fronte.X2 = 0;
    fronte.Y1 = 300;
    fronte.Y2 = 1100;
    fronte.attributo = 2.0;
    fronte.scala = 0.2;
    fronte.layer = QStringLiteral("SERRANDE");
    fronte.gruppo = 1;
    m.OggettiCad.Add(fronte);
    // Upper-face damper: seen in plan; its depth in the elevation on top.
    Serranda(m, 4, 600, 200, 700, 800, 2);
    m.OggettiCad.AddRettangolo(H + 120, 600, H, 700, 1, 1, 0, QStringLiteral("SERRANDE"), 2);
    // Drain pan, hatched, with its lip as an upright line.
    infoOggettiCad pan;
    pan.tipo = 9;
    pan.vista = 1;
    pan.X1 = 100;
    pan.X2 = 1600;
    pan.Y1 = 0;
    pan.Y2 = 60;
    pan.attributo = 31;
    pan.layer = QStringLiteral("BACINELLE");
    pan.gruppo = 3;
    m.OggettiCad.Add(pan);
    infoOggettiCad labbro;
    labbro.tipo = 2;
    labbro.vista = 1;
    labbro.X1 = 1700;
    labbro.X2 = 0;
    labbro.Y1 = 0;
    labbro.Y2 = 90;
    labbro.layer = QStringLiteral("BACINELLE");
    labbro.gruppo = 3;
    m.OggettiCad.Add(labbro);
    // Dimensions of the elevation and the end view.
    m.OggettiCad.AddQuotaOrizzontale(0, 0, L, -150, 1, 1, 0, QStringLiteral("QUOTE"), 4);
    m.OggettiCad.AddQuotaVerticale(L, 0, H, 150, 1, 1, 0, QStringLiteral("QUOTE"), 4);
    m.OggettiCad.AddQuotaOrizzontale(0, 0, B, -150, 1, 0, 0, QStringLiteral("QUOTE"), 5);
    m.OggettiCad.AddQuotaVerticale(200, 300, 1100, -100, 0, 1, 0, QStringLiteral("QUOTEESECUTIVO"), 5);
    infoOggettiCad nome;
    nome.tipo = 11;
    nome.vista = 1;
    nome.X1 = 600;
    nome.X2 = 1200;
    nome.Y1 = 650;
    nome.Y2 = 750;
    nome.testo = QStringLiteral("MISCELA");
    m.OggettiCad.Add(nome);
    return m;
}

} // namespace

TEST(ModuleDrawingFiles, EachViewIsSavedAsPictureAndDxfAndReadsBackPerLayer) {
    QTemporaryDir tmp;
    const QString keep = qEnvironmentVariable("ZAN_KEEP_PICTURES");
    const QString dir = keep.isEmpty() ? tmp.path() : keep;
    QDir().mkpath(dir);

    std::vector<infoPannelliSezione> moduli{ModuloMiscela()};
    struct Attesa {
        short vista;
        std::map<std::string, int> perLayer; // entities per layer
        int inserimenti;
    };
    const Attesa attese[] = {
        {0, {{"int", 1}, {"SERRANDE", 1 + 8}, {"QUOTE", 1}, {"QUOTEESECUTIVO", 1}}, 8},
        {1, {{"int", 2}, {"SERRANDE", 2}, {"BACINELLE", 3}, {"QUOTE", 2}}, 0},
        {2, {{"int", 1}}, 0},
        {4, {{"int", 1}, {"SERRANDE", 1 + 8}}, 8},
    };
    for (const Attesa& a : attese) {
        const CadDrawing d = DisegnaVistaModuli(moduli, a.vista);
        const QString base = dir + QStringLiteral("/miscela_vista%1").arg(a.vista);
        ASSERT_TRUE(SaveCadPng(d, base + QStringLiteral(".png"), QSize(800, 600))) << a.vista;
        QImage img(base + QStringLiteral(".png"));
        EXPECT_EQ(img.size(), QSize(800, 600));
        QString err;
        ASSERT_TRUE(WriteDxf(d, base + QStringLiteral(".dxf"), &err)) << err.toStdString();
        test::ConteggioDxf c;
        ASSERT_TRUE(test::LeggiDxf(base + QStringLiteral(".dxf"), c)) << a.vista;
        EXPECT_EQ(c.perLayer, a.perLayer) << "view " << a.vista;
        EXPECT_EQ(c.inserimenti["Aletta"], a.inserimenti) << "view " << a.vista;
    }
    // The blades were stacked inside the end-face damper and their places written back.
    const std::vector<infoDwg>& lame = moduli[0].Disegni;
    ASSERT_EQ(lame.size(), 16u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(lame[i].posizioneX, 200);
        EXPECT_DOUBLE_EQ(lame[i].posizioneY, 320 + 100.0 * double(i));
        EXPECT_DOUBLE_EQ(lame[i].larghezza, 800);
        EXPECT_LE(lame[i].posizioneY + lame[i].altezza, 300 + 800) << "inside the damper";
    }
}
