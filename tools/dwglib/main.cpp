// Writes the drawing templates and block libraries the program ships in its
// drawing folder, through the drawing server, so that they can be made again:
//
//   zan_dwglib OUTPUT_FOLDER
//
// Esecutivo.dxf and EsecutivoJov.dxf are the production templates (the
// layers of the production drawing and a title block of plain entities),
// Empty.dxf the empty template, BlocchiEsecutivo.dxf and
// BlocchiStrutturaTavio.dxf the block libraries, BlocchiSezioni.dxf the
// blocks the sections' drawing records name. Sizes are millimetres.
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadDxf.h"
#include "platform/cad/CadNative.h"
#include "platform/cad/CadServer.h"
#include "production/BlocchiFiltro.h"
#include "production/BlocchiVentilatore.h"
#include "production/ModuleDrawing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cmath>
#include <cstdio>

using namespace zan;

namespace {

// The layers of the production drawing, with their colours.
const std::pair<const char*, int> kLayer[] = {
    {"quote", 3},        {"profili", 7}, {"QUOTEPANNELLI", 3}, {"QUOTEESECUTIVO", 3}, {"OMEGA", 5},
    {"PROFILIOMEGA", 5}, {"ANGOLO", 1},  {"ANGOLI", 1},        {"SEZIONI", 4},        {"PANNELLIP", 8},
    {"TESTOZan", 7},     {"FLANGES", 6}, {"QUOTESECUTIVO", 3}, {"Struttura", 7},      {"int", 8},
};

void Layers(CadDoc& d) {
    for (const auto& [nome, colore] : kLayer)
        d.Layers().Add(QString::fromLatin1(nome))->colour = colore;
}

CadGraphic* Su(CadGraphic* g, const char* layer) {
    g->SetLayer(QString::fromLatin1(layer));
    return g;
}

CadGraphic* Poli(CadGraphics& gs, std::initializer_list<QPointF> punti, bool chiusa) {
    CadGraphic* g = CadNative::Make(gs, CadGraphicKind::Polyline);
    for (const QPointF& p : punti)
        g->AddVertex(p.x(), p.y(), 0);
    g->closed = chiusa;
    return g;
}

CadGraphic* Arco(CadGraphics& gs, QPointF c, double r, double da, double a) {
    CadGraphic* g = CadNative::Make(gs, CadGraphicKind::Arc);
    g->AddVertex(c.x(), c.y(), 0);
    g->radius = r;
    g->SetProperty(QStringLiteral("M_StartAngle"), da);
    g->SetProperty(QStringLiteral("M_FinishAngle"), a);
    return g;
}

CadGraphics& Blocco(CadDoc& d, const QString& nome) {
    return (*d.Blocks().AddEmpty(nome, QPointF(0, 0)))->Graphics();
}

// A frame corner: an L of side t + braccio and profile width t.
void Angolo(CadDoc& d, const QString& nome, double t, double braccio, bool smusso) {
    CadGraphics& g = Blocco(d, nome);
    const double s = t + braccio;
    Poli(g, {{0, 0}, {s, 0}, {s, t}, {t, t}, {t, s}, {0, s}}, true);
    if (smusso)
        g.AddLine(0, s, s, 0);
    else
        g.AddLine(0, 0, t, t);
}

// A frame profile's section in the corner: its t x t outline, the panel's
// thickness p inside and, for the rounded series, a rounded outer corner.
void Profilo(CadDoc& d, const QString& nome, double t, double p, bool tondo) {
    CadGraphics& g = Blocco(d, nome);
    if (tondo) {
        const double r = 5;
        Su(Poli(g, {{r, 0}, {t, 0}, {t, t}, {0, t}, {0, r}}, false), "PROFILI");
        Su(Arco(g, QPointF(r, r), r, M_PI, 1.5 * M_PI), "PROFILI");
    } else {
        Su(g.AddRectangle({0, 0}, {t, t}), "PROFILI");
    }
    const double m = (t - p) / 2;
    Su(g.AddRectangle({m, m}, {t - m, t - m}), "PANNELLIP");
}

// An opening: its outline and two diagonals.
void Squarcio(CadDoc& d, const QString& nome, double w, double h) {
    CadGraphics& g = Blocco(d, nome);
    g.AddRectangle({0, 0}, {w, h});
    g.AddLine(0, 0, w, h);
    g.AddLine(0, h, w, 0);
}

// An omega stiffener across a wall: its hat-shaped section, t wide, p deep.
void Omega(CadDoc& d, const QString& nome, double t, double p) {
    CadGraphics& g = Blocco(d, nome);
    const double a = 10, h = std::min(p, 25.0);
    Poli(g, {{-a, 0}, {0, 0}, {5, h}, {t - 5, h}, {t, 0}, {t + a, 0}}, false);
}

// A row of the title block's section list: the label and the section's name.
void Sezione(CadDoc& d, const QString& nome, const QString& testo) {
    CadGraphics& g = Blocco(d, nome);
    g.AddRectangle({0, 0}, {1100, 120});
    g.AddCircle({60, 60}, {100, 60});
    Su(g.AddText(QStringLiteral("/d1"), {35, 45}, 30), "TESTOZan");
    Su(g.AddText(testo, {130, 45}, 35), "TESTOZan");
}

CadDoc& Libreria(CadApplication& app, const QString& nome) {
    CadDoc& d = *app.Drawings().Add(nome);
    Layers(d);
    return d;
}

void BlocchiEsecutivo(CadDoc& d) {
    for (const double t : {40.0, 60.0})
        Angolo(d, QStringLiteral("ANG%1").arg(t), t, 20, false);
    for (const double t : {40.0, 50.0})
        Angolo(d, QStringLiteral("ANG%1QZA").arg(t), t, 15, true);
    for (const auto& [t, p] : {std::pair{40.0, 25.0}, std::pair{60.0, 45.0}})
        for (const bool tondo : {false, true})
            Profilo(d, QStringLiteral("AL%1%2%3").arg(t).arg(p).arg(QLatin1String(tondo ? "R" : "")), t, p,
                    tondo);
    Squarcio(d, QStringLiteral("SQUARCIO_QUAD"), 1000, 1000);
    Squarcio(d, QStringLiteral("SQUARCIO_RETT_Y"), 1000, 402);
    Squarcio(d, QStringLiteral("SQUARCIO_RETT_X"), 402, 1000);
    for (const double t : {40.0, 50.0, 60.0})
        for (const double p : {25.0, 45.0})
            Omega(d, QStringLiteral("OM%1%2").arg(t).arg(p), t, p);
    // The omegas of profile series 6 and 7, and those of product line 2.
    Omega(d, QStringLiteral("OM6025TT"), 60, 25);
    Omega(d, QStringLiteral("OM6045TT"), 60, 45);
    Omega(d, QStringLiteral("OM4025QZA"), 40, 25);
    Omega(d, QStringLiteral("OM5025QZA"), 50, 25);
    Omega(d, QStringLiteral("OM5025TTQZA"), 50, 25);
    // The sections' blocks of the title block, named as their grid layouts.
    const std::pair<const char*, const char*> sezioni[] = {
        {"bRaffreddamento", "Batteria di raffreddamento"},
        {"bRiscaldamento", "Batteria di riscaldamento"},
        {"BatteriaRaffreddamentoEspDiretta", "Batteria ad espansione diretta"},
        {"BattRiscCondensaz", "Batteria di condensazione"},
        {"BattElet", "Batteria elettrica"},
        {"BRecupero", "Batteria di recupero"},
        {"CamereMiscela", "Camera di miscela"},
        {"CamereMiscela1", "Camera di miscela"},
        {"CamereMiscela2", "Camera di miscela"},
        {"FiltroGenerico", "Filtro"},
        {"FiltroRotativo", "Filtro rotativo"},
        {"Giunzione", "Giunzione"},
        {"Ispezione", "Sezione di ispezione"},
        {"multizona", "Sezione multizona"},
        {"Plenum", "Plenum"},
        {"RecRigenerativo", "Recuperatore a doppia batteria"},
        {"RecRotativo", "Recuperatore rotativo"},
        {"RecStatico", "Recuperatore statico"},
        {"Silenziatore", "Silenziatore"},
        {"umidifvapore", "Umidificatore a vapore"},
        {"umidifpacco", "Umidificatore a pacco"},
        {"UmidifUgelli", "Umidificatore a ugelli"},
        {"ventilatore", "Ventilatore"},
        {"ventilatorePF", "Ventilatore plug fan"},
        {"AccessorixRegolazioneC", "Accessori di regolazione"},
        {"AccessorixRegolazioneL", "Accessori di regolazione"},
    };
    for (const auto& [nome, testo] : sezioni)
        Sezione(d, QString::fromLatin1(nome), QString::fromLatin1(testo));
    // One accessory line of the section list.
    CadGraphics& a = Blocco(d, QStringLiteral("BloccoAccessori"));
    a.AddRectangle({0, 0}, {1100, 40});
    Su(a.AddText(QStringLiteral("/vAccessorio"), {130, 10}, 22), "TESTOZan");
}

// The base-frame foot: a 150 mm plate, the threaded rod, the upper plate; 200 high.
void BlocchiStruttura(CadDoc& d) {
    CadGraphics& g = Blocco(d, QStringLiteral("PR200"));
    Su(g.AddRectangle({0, 0}, {150, 10}), "Struttura");
    Su(g.AddRectangle({67.5, 10}, {82.5, 180}), "Struttura");
    Su(g.AddRectangle({55, 160}, {95, 170}), "Struttura");
    Su(g.AddRectangle({20, 180}, {130, 200}), "Struttura");
}

// The title block as plain entities: a 3820 x 2700 frame whose right 1230 mm
// hold the section list, and a 100 mm table of the offer's texts at the
// bottom (labels, and the tokens the drawing fills from the offer).
void Cartiglio(CadDoc& d, const QString& marchio) {
    const double x0 = -1781.35, x1 = x0 + 3820, y0 = -763.56, y1 = y0 + 2700;
    const double xs = x1 - 1230, yt = y0 + 100;
    CadGraphics& g = d.Graphics();
    g.AddRectangle({x0, y0}, {x1, y1});
    g.AddRectangle({x0 + 20, y0 + 20}, {x1 - 20, y1 - 20});
    g.AddLine(xs, yt, xs, y1 - 20);
    g.AddLine(x0 + 20, yt, x1 - 20, yt);
    const std::pair<const char*, const char*> celle[] = {
        {"Cliente", "/v7"}, {"Offerta", "/v1"}, {"Macchina", "/v5"}, {"Data", "/v2"}, {"Disegnato", "/v3"},
    };
    const double larghezza = (x1 - x0 - 40 - 600) / 5;
    double x = x0 + 20;
    for (const auto& [etichetta, valore] : celle) {
        if (x > x0 + 20) g.AddLine(x, y0 + 20, x, yt);
        Su(g.AddText(QString::fromLatin1(etichetta), {x + 10, y0 + 65}, 20), "TESTOZan");
        Su(g.AddText(QString::fromLatin1(valore), {x + 10, y0 + 28}, 30), "TESTOZan");
        x += larghezza;
    }
    g.AddLine(x, y0 + 20, x, yt);
    Su(g.AddText(marchio, {x + 20, y0 + 40}, 40), "TESTOZan");
}

// The blocks the sections' drawing records of the demo units name, at every
// size of both product lines: the damper blade, the filter cells, and the
// fans with their motors, mounts and base frames, drawn as the module
// drawing draws them from their names.
const char* const kBlocchiSezioni[] = {
    "FP287X592_L",  "FP287X592_P",  "FP490X592_L",  "FP490X592_P",  "FP592X287_P",   "FP592X490_L",
    "FP592X490_P",  "FP592X592_L",  "FP592X592_P",  "FT287X592_L",  "FT287X592_P",   "FT490X592_L",
    "FT490X592_P",  "FT592X287_P",  "FT592X592_L",  "FT592X592_P",  "FR287X592_L",   "FR287X592_P",
    "FR490X592_L",  "FR490X592_P",  "FR592X287_P",  "FR592X592_L",  "FR592X592_P",   "FA305X610_L",
    "FA305X610_P",  "FA610X305_P",  "FA610X610_L",  "FA610X610_P",  "FCA287X592_L",  "FCA287X592_P",
    "FCA592X287_P", "FCA592X592_L", "FCA592X592_P", "AMM_G_6050_L", "AMM_G_8070_L",  "BAS40",
    "BAS50",        "BAS60",        "AM80-4 LSX",   "AM80-4 PSX",   "AM90-2 LSX",    "AM90-2 PSX",
    "AM90-4 LSX",   "AM90-4 PSX",   "AM90-6 LSX",   "AM90-6 PSX",   "AM100-2 LSX",   "AM100-2 PSX",
    "AM100-4 LSX",  "AM100-4 PSX",  "AM100-6 LSX",  "AM100-6 PSX",  "AM112-4 LSX",   "AM112-4 PSX",
    "AM112-6 LSX",  "AM112-6 PSX",  "AM132-4 LSX",  "AM132-4 PSX",  "AM132-6 LSX",   "AM132-6 PSX",
    "AM160-4 LSX",  "AM160-4 PSX",  "AM160-6 LSX",  "AM160-6 PSX",  "TLZ 250 M1L",   "TLZ 250 M1P",
    "TLZ 280 M1L",  "TLZ 280 M1P",  "TLZ 355 M1L",  "TLZ 355 M1P",  "TLZ 400 M1L",   "TLZ 400 M1P",
    "TLZ 450 M1L",  "TLZ 450 M1P",  "TLZ 500 M1L",  "TLZ 500 M1P",  "TLZ 560 M1L",   "TLZ 560 M1P",
    "TLZ 630 M1L",  "TLZ 630 M1P",  "TLZ 710 M1L",  "TLZ 710 M1P",  "PAEFZ 710 M1L", "PAEFZ 710 M1P",
    "PAEF 315 M1L", "PAEF 315 M1P", "PAEF 355 M1L", "PAEF 355 M1P", "PAEF 400 M1L",  "PAEF 400 M1P",
    "PAEF 450 M1L", "PAEF 450 M1P", "PAEF 500 M1L", "PAEF 500 M1P", "PAEF 560 M1L",  "PAEF 560 M1P",
    "PAEF 630 M1L", "PAEF 630 M1P",
};

bool BlocchiSezioni(const QDir& dove) {
    CadDrawing d;
    for (const auto& [nome, colore] : kLayer) {
        d.Layer(QString::fromLatin1(nome));
        d.SetLayerColour(QString::fromLatin1(nome), colore);
    }
    CaricaLibreriaBlocchi(d);
    bool ok = true;
    for (const char* nome : kBlocchiSezioni) {
        const QString n = QString::fromLatin1(nome);
        if (!DefinisciBloccoFiltro(d, n) && !DefinisciBloccoVentilatore(d, n)) {
            std::fprintf(stderr, "BlocchiSezioni.dxf: no drawing for the block %s\n", nome);
            ok = false;
        }
    }
    // The layers the blocks' entities are on.
    for (const auto& [nome, b] : d.Blocks())
        for (const CadEntity& e : b.entita)
            d.Layer(e.layer);
    const QString file = dove.filePath(QStringLiteral("BlocchiSezioni.dxf"));
    QString errore;
    if (!WriteDxf(d, file, &errore)) {
        std::fprintf(stderr, "BlocchiSezioni.dxf: %s\n", qPrintable(errore));
        return false;
    }
    std::printf("%s\n", qPrintable(QFileInfo(file).absoluteFilePath()));
    return ok;
}

bool Salva(CadDoc& d, const QDir& dove, const char* nome) {
    const auto r = d.SaveAs(dove.filePath(QString::fromLatin1(nome)));
    if (!r) {
        std::fprintf(stderr, "%s: %s\n", nome, qPrintable(r.error()));
        return false;
    }
    std::printf("%s\n", qPrintable(*r));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication qapp(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zan_dwglib OUTPUT_FOLDER\n");
        return 2;
    }
    QDir dove(QString::fromLocal8Bit(argv[1]));
    if (!dove.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 1;
    }
    CadApplication app;
    bool ok = true;
    CadDoc& esecutivo = Libreria(app, QStringLiteral("Esecutivo"));
    Cartiglio(esecutivo, QStringLiteral("Zan"));
    ok = Salva(esecutivo, dove, "Esecutivo.dxf") && ok;
    CadDoc& jov = Libreria(app, QStringLiteral("EsecutivoJov"));
    Cartiglio(jov, QStringLiteral("Zan Jov"));
    ok = Salva(jov, dove, "EsecutivoJov.dxf") && ok;
    ok = Salva(Libreria(app, QStringLiteral("Empty")), dove, "Empty.dxf") && ok;
    CadDoc& blocchi = Libreria(app, QStringLiteral("BlocchiEsecutivo"));
    BlocchiEsecutivo(blocchi);
    ok = Salva(blocchi, dove, "BlocchiEsecutivo.dxf") && ok;
    CadDoc& struttura = Libreria(app, QStringLiteral("BlocchiStrutturaTavio"));
    BlocchiStruttura(struttura);
    ok = Salva(struttura, dove, "BlocchiStrutturaTavio.dxf") && ok;
    ok = BlocchiSezioni(dove) && ok;
    return ok ? 0 : 1;
}
