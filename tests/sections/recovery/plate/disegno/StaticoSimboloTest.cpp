// The plate exchanger's symbol name rule as a table of cases, every name it
// gives found among the generated pictures, the symbol's width and a few
// symbols drawn for looking at; the grid layouts by flag, mode and variant;
// the attenuation rows it adds.
#include "tests/sections/recovery/plate/disegno/StaticoDisegnoFixture.h"

#include "foundation/grid/CoreGrid.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/grid/GridPrinter.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/ReportSheet.h"
#include "tests/sections/TestiInglesi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <gtest/gtest.h>
#include <set>

using namespace zan;
using namespace zantest;

namespace {

class StaticoSimbolo : public StaticoDisegno {
protected:
    // The unit's last fan, made its return fan.
    CVentMandata* ventilatoreRipresa() {
        CVentMandata* ultimo = nullptr;
        for (int i = 0; i < offer_.GetNumSezioni(); ++i)
            if (auto* v = dynamic_cast<CVentMandata*>(offer_.GetSezione(i))) ultimo = v;
        if (ultimo) ultimo->VentilatoreRipresa = 1;
        return ultimo;
    }
    static int nonBianchi(const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != QColor(Qt::white).rgb()) ++n;
        return n;
    }
};

TEST_F(StaticoSimbolo, NameRule) {
    auto s = piastre({1, "PX600", 600, 2, 600, 560, 200, 0});
    CVentMandata* fan = ventilatoreRipresa();
    ASSERT_NE(fan, nullptr) << "the demo unit has a return fan";
    struct Caso {
        bool verticale;
        int o86;
        double fattore;
        bool bypass, ricircolo, rec, recEsp;
        bool fanSopra, fanFlag;
        bool adiabatico;
        const char* codice;
        const char* nome;
    };
    const Caso casi[] = {
        // layout by the stacked flag, option 86 and the drawing factor
        {false, 230, 1, true, false, true, false, false, false, false, "PX600", "stat1ByPass.emf"},
        {false, 230, 4, true, false, true, false, false, false, false, "PX600", "stat2ByPass.emf"},
        {false, 231, 1, true, false, true, false, false, false, false, "PX600", "stat2ByPass.emf"},
        {true, 230, 1, false, false, true, false, false, false, false, "PX600", "stat2.emf"},
        // the filter sides by the return fan
        {false, 230, 1, true, false, true, true, false, false, false, "PX600", "stat1ByPassDxDoppio.emf"},
        {false, 230, 1, true, false, true, true, true, false, false, "PX600", "stat1ByPassSxDoppio.emf"},
        {false, 230, 1, true, false, true, true, true, true, false, "PX600", "stat1ByPassDxDoppio.emf"},
        {false, 230, 1, false, false, false, true, true, false, false, "PX600", "stat1SxEsp.emf"},
        {false, 230, 1, false, false, false, true, false, false, false, "PX600", "stat1DxEsp.emf"},
        {false, 230, 1, false, false, false, false, false, false, false, "PX600", "stat1NoF.emf"},
        // recirculation, adiabatic, counter-flow
        {false, 230, 1, false, true, true, false, false, false, false, "PX600", "stat1R.emf"},
        {false, 230, 1, true, true, false, false, false, false, true, "PX600", "stat1ByPassRNoFADIAB.emf"},
        {false, 230, 1, false, false, true, false, false, false, false, "UZ-0600", "stat1-CF.emf"},
        {true, 231, 1, true, true, true, true, true, false, true, "UU-0900",
         "stat2ByPassRSxDoppioADIAB-CF.emf"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        offer_.Verticale = c.verticale;
        opzione(*s, 86, c.o86);
        s->fattore = c.fattore;
        opzione(*s, 89, c.bypass ? 237 : 236);
        EXPECT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(
            opzserr::Ricircolo, c.ricircolo ? opzserr::RicircoloZincata : opzserr::RicircoloNo));
        s->ConFiltroRec = c.rec;
        s->ConFiltroRecEsp = c.recEsp;
        fan->OnTop = c.fanSopra;
        fan->FlagLivello = c.fanFlag;
        s->IsRecAdiabatico = c.adiabatico;
        s->Risultato.SetCodice(QString::fromLatin1(c.codice));
        EXPECT_EQ(s->NomeSimbolo(), QLatin1String(c.nome));
        // Every name the rule gives is one of the generated pictures.
        QString svg = s->NomeSimbolo();
        svg.replace(QLatin1String(".emf"), QLatin1String(".svg"));
        EXPECT_TRUE(QFileInfo(theCartellaDisegni() + svg).isFile()) << svg.toStdString();
    }
    offer_.Verticale = false;
}

// The generated pictures: 192, one for each name the rule can give, in both
// product lines' folders.
TEST_F(StaticoSimbolo, EveryNameHasItsPicture) {
    std::set<QString> nomi;
    for (const char* base : {"stat1", "stat2"})
        for (const char* b : {"", "ByPass"})
            for (const char* r : {"", "R"})
                for (const char* f : {"", "NoF", "SxDoppio", "DxDoppio", "SxEsp", "DxEsp"})
                    for (const char* a : {"", "ADIAB"})
                        for (const char* c : {".svg", "-CF.svg"})
                            nomi.insert(QString::fromLatin1(base) + QLatin1String(b) + QLatin1String(r) +
                                        QLatin1String(f) + QLatin1String(a) + QLatin1String(c));
    EXPECT_EQ(nomi.size(), 192u);
    // In the drawings folder and in its product-line-2 subfolder.
    const QString cartelle[] = {theCartellaDisegni(), theCartellaDisegni() + QStringLiteral("Jov/")};
    for (const QString& cartella : cartelle)
        for (const QString& n : nomi)
            EXPECT_TRUE(QFileInfo(cartella + n).isFile()) << QString(cartella + n).toStdString();
}

// The symbol's width: the picture's proportions, or 130 % of the height
// without them; nothing while the unit loads; the rise above the row is 89
// pixels at 96 dpi in a unit of one deck and none in a stacked one.
TEST_F(StaticoSimbolo, WidthAndRise) {
    auto s = piastre({1, "PX600", 600, 2, 600, 560, 0, 0});
    SwitchSimboli& sw = theSwitchSimboli();
    const SwitchSimboli prima = sw;
    sw.inScala = false;
    sw.proporzioni = false;
    const int margine = int(89.0 * ScreenDpi() / 96.0);
    EXPECT_EQ(s->DrawSimbolo(nullptr, 100, 50, 0, 450, false), int((400 + margine) / 100.0 * 130));
    EXPECT_EQ(s->RettSimbolo.top(), 50 - margine);
    // The allowance is the section's own, recomputed by every drawing.
    EXPECT_DOUBLE_EQ(s->MargineSimbolo, 89.0 * ScreenDpi() / 96.0);
    offer_.Verticale = true;
    EXPECT_EQ(s->DrawSimbolo(nullptr, 100, 50, 0, 450, false), 520);
    EXPECT_EQ(s->MargineSimbolo, 0);
    sw.proporzioni = true;
    // The pictures are 60 x 120: half the height.
    EXPECT_EQ(s->DrawSimbolo(nullptr, 100, 50, 0, 450, false), 200);
    offer_.InCaricamento = true;
    EXPECT_EQ(s->DrawSimbolo(nullptr, 100, 50, 0, 450, false), 0);
    offer_.InCaricamento = false;
    offer_.Verticale = false;
    sw = prima;
}

// A few symbols drawn as the unit view draws them, for looking at (written
// only when ZAN_SCREENSHOTS names a folder); different options, different pictures.
TEST_F(StaticoSimbolo, SymbolPictures) {
    auto s = piastre({1, "PX600", 600, 2, 600, 560, 200, 0});
    const QString cartella = qEnvironmentVariable("ZAN_SCREENSHOTS");
    struct Caso {
        const char* codice;
        bool bypass, ricircolo, rec, recEsp, adiabatico;
        bool verticale = false;
    };
    const Caso casi[] = {{"PX600", false, false, true, false, false},
                         {"PX600", true, true, true, true, false},
                         {"UZ-0600", false, false, false, false, false},
                         {"UZ-0600", true, false, false, true, true},
                         {"PX600", true, true, true, true, true, true}};
    std::set<qint64> viste;
    for (const Caso& c : casi) {
        s->Risultato.SetCodice(QString::fromLatin1(c.codice));
        opzione(*s, 89, c.bypass ? 237 : 236);
        EXPECT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(
            opzserr::Ricircolo, c.ricircolo ? opzserr::RicircoloZincata : opzserr::RicircoloNo));
        s->ConFiltroRec = c.rec;
        s->ConFiltroRecEsp = c.recEsp;
        s->IsRecAdiabatico = c.adiabatico;
        offer_.Verticale = c.verticale;
        QImage img(400, 420, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        CDC dc(&painter, DcKind::Image, 96);
        EXPECT_GT(s->DrawSimbolo(&dc, 100, 110, 0, 400, true), 0);
        painter.end();
        viste.insert(img.cacheKey());
        EXPECT_GT(nonBianchi(img), 2000) << s->NomeSimbolo().toStdString();
        if (cartella.isEmpty()) continue;
        QDir().mkpath(cartella);
        QString nome = s->NomeSimbolo();
        nome.replace(QLatin1String(".emf"), QLatin1String(".png"));
        img.save(QDir(cartella).filePath(QStringLiteral("plate_symbol_") + nome));
    }
    offer_.Verticale = false;
}

// The data grid by flag and mode, the result grid in mode 0 only; the
// adiabatic variant takes its own layouts where they exist and falls back
// to the plain ones where they do not.
TEST_F(StaticoSimbolo, LayoutsByFlagModeAndVariant) {
    auto s = piastre({1, "PX600", 600, 2, 600, 560, 0, 0});
    struct Caso {
        bool sopra;
        int modo;
        bool adiabatico;
        const char* nome;
        bool risultati;
    };
    const Caso casi[] = {
        {false, 0, false, "RecStatico.ogl", true},     {true, 0, false, "RecStatico1.ogl", true},
        {false, 3, false, "RecStatico2.ogl", false},   {true, 3, false, "RecStatico1.ogl", false},
        {false, 1, false, "RecStatico.ogl", false},    {false, 0, true, "RecStaticoADIAB.ogl", true},
        {true, 0, true, "RecStatico1ADIAB.ogl", true}, {false, 3, true, "RecStatico2ADIAB.ogl", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        s->IsRecAdiabatico = c.adiabatico;
        EXPECT_TRUE(s->LoadGriglia(c.sopra, c.modo));
        EXPECT_EQ(s->NomeFileGriglia, QLatin1String(c.nome));
        ASSERT_TRUE(s->Griglia);
        EXPECT_EQ(s->GetGrigliaRisultati() != nullptr, c.risultati);
    }
    // A missing adiabatic layout: the plain one.
    const QString cartella = theCartellaReport();
    QTemporaryDir vuota;
    ASSERT_TRUE(vuota.isValid());
    for (const char* n : {"RecStatico.ogl", "RecStaticoRisultati.ogl"})
        ASSERT_TRUE(QFile::copy(cartella + QLatin1String(n), vuota.filePath(QLatin1String(n))));
    theCartellaReport() = vuota.path() + QLatin1Char('/');
    s->IsRecAdiabatico = true;
    EXPECT_TRUE(s->LoadGriglia(false, 0));
    EXPECT_EQ(s->NomeFileGriglia, QLatin1String("RecStatico.ogl"));
    EXPECT_TRUE(s->GetGrigliaRisultati());
    EXPECT_EQ(s->NomeLayout(QStringLiteral("RecStaticoRisultati.ogl")),
              QLatin1String("RecStaticoRisultati.ogl"));
    theCartellaReport() = cartella;
}

// The printed sheet carries the data grid and the result grid, filled; the
// adiabatic variant's sheet its adiabatic lines (drawn for looking at when
// ZAN_SCREENSHOTS names a folder).
TEST_F(StaticoSimbolo, PrintCarriesBothGrids) {
    ApriTestiInglesi();
    auto s = piastre({1, "PX600", 600, 2, 600, 560, 200, 0});
    const QString cartella = qEnvironmentVariable("ZAN_SCREENSHOTS");
    for (bool adiabatico : {false, true}) {
        s->IsRecAdiabatico = adiabatico;
        ASSERT_TRUE(s->LoadGriglia(false, 0));
        ASSERT_TRUE(s->Griglia && s->GetGrigliaRisultati());
        s->FillGriglia(nullptr);
        CStampaGriglia stampa;
        s->AddToStampa(&stampa);
        EXPECT_EQ(stampa.GetRowCount(), s->Griglia->GetRowCount() + s->GetGrigliaRisultati()->GetRowCount());
        if (cartella.isEmpty() || !stampa.griglia().GetParam()) continue;
        QDir().mkpath(cartella);
        stampa.griglia().GetParam()->SetDefaultColWidth(17);
        grid::GridPrinter printer(*stampa.griglia().GetParam());
        printer.Paginate();
        printer.RenderPage(0).save(QDir(cartella).filePath(
            adiabatico ? QStringLiteral("plate_sheet_adiab.png") : QStringLiteral("plate_sheet.png")));
    }
    ChiudiTestiInglesi();
}

// The attenuation: the pack's row by variant and model code, the dampers'
// rows and each fitted bank's row by its class and companion options.
TEST_F(StaticoSimbolo, AttenuationRows) {
    auto s = piastre({1, "PX600", 600, 2, 600, 560, 0, 0});
    const auto righe = theCatalogoSezioni().Attenuazioni();
    const auto riga = [&](double id) {
        std::array<double, 8> out{};
        for (const auto& r : righe)
            if (r[0] == id) {
                for (int j = 0; j < 8; ++j)
                    out[size_t(j)] = r[size_t(j + 1)];
                break;
            }
        return out;
    };
    const auto somma = [&](std::initializer_list<double> ids) {
        std::array<double, 8> out{};
        for (double id : ids) {
            const auto r = riga(id);
            for (int j = 0; j < 8; ++j)
                out[size_t(j)] += r[size_t(j)];
        }
        return out;
    };
    const auto attenuazioni = [&] {
        std::array<double, 8> out{};
        for (int j = 0; j < 8; ++j)
            out[size_t(j)] = s->Attenuazioni[size_t(j)];
        return out;
    };
    ASSERT_NE(riga(220), (std::array<double, 8>{}));
    ASSERT_NE(riga(310), (std::array<double, 8>{}));
    // The bank's curve row: the numbers of its class and companion values.
    opzione(*s, 152, 9101);
    opzione(*s, 213, 9102);
    s->ValoriAccessori[9101].val2 = 10.9;
    s->ValoriAccessori[9102].val2 = 1.5;
    opzione(*s, 206, 9103);
    opzione(*s, 218, 9104);
    s->ValoriAccessori[9103].val2 = 12;
    s->ValoriAccessori[9104].val2 = 0;
    CSerrandeSect* d1 = s->GetSerranda(1);
    CSerrandeSect* d3 = s->GetSerranda(3);
    struct Caso {
        const char* codice;
        bool adiabatico;
        bool senzaSerrande, griglia, rec, recEsp;
        std::initializer_list<double> attese;
    };
    const Caso casi[] = {
        {"PX600", false, false, false, false, false, {220, 98}},
        {"WZ-1000", false, false, false, false, false, {22, 98}},
        {"PX600", true, false, false, false, false, {310, 98}},
        {"WZ-1000", true, false, false, false, false, {31, 98}},
        {"PX600", false, true, false, false, false, {220, 97}},
        {"PX600", false, false, true, false, false, {220, 98, 99}},
        {"PX600", false, false, false, true, true, {220, 98, 11, 12}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        s->Risultato.SetCodice(QString::fromLatin1(c.codice));
        s->IsRecAdiabatico = c.adiabatico;
        const int modello = c.senzaSerrande ? opzserr::Nessuna : opzserr::Interna;
        opzione(*d1, opzserr::ModelloSerranda, modello);
        opzione(*d3, opzserr::ModelloSerranda, modello);
        opzione(*d1, opzserr::GrigliaProtezione, c.griglia ? opzserr::GrigliaSi : opzserr::GrigliaNo);
        s->ConFiltroRec = c.rec;
        s->ConFiltroRecEsp = c.recEsp;
        s->LoadAttenuazione(22, 0);
        EXPECT_EQ(attenuazioni(), somma(c.attese));
    }
}

} // namespace

// The print layouts read the outlet humidities (tokens 24 and 25) in the
// outlet-humidity row, and the recirculation damper's line (token 16) once.
TEST(StaticoLayout, OutletHumidityRowAndOneRecirculationLine) {
    for (const char* nome : {"RecStatico.ogl", "RecStatico1.ogl", "RecStatico2.ogl", "RecStaticoADIAB.ogl",
                             "RecStatico1ADIAB.ogl", "RecStatico2ADIAB.ogl"}) {
        QFile file(zantest::source(QStringLiteral("data/layouts/") + QLatin1String(nome)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << nome;
        const QJsonArray celle = QJsonDocument::fromJson(file.readAll()).object().value("cells").toArray();
        int rigaUmidita = -1, righeRicircolo = 0;
        for (const QJsonValue& c : celle)
            if (c.toObject().value("value").toString() == QLatin1String("/d38306"))
                rigaUmidita = c.toObject().value("r").toInt();
        std::set<QString> valori;
        for (const QJsonValue& c : celle) {
            const QJsonObject o = c.toObject();
            const QString v = o.value("value").toString();
            if (o.value("r").toInt() == rigaUmidita) valori.insert(v);
            righeRicircolo += v == QLatin1String("/n/v16");
        }
        ASSERT_NE(rigaUmidita, -1) << nome;
        EXPECT_TRUE(valori.count(QStringLiteral("/n/v24")) && valori.count(QStringLiteral("/n/v25"))) << nome;
        EXPECT_FALSE(valori.count(QStringLiteral("/n/v14")) || valori.count(QStringLiteral("/n/v15")))
            << nome;
        EXPECT_EQ(righeRicircolo, 1) << nome;
    }
}
