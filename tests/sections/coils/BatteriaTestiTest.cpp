// The coil's symbol, grids, short descriptions, value tokens, component
// data, data sheet placeholders and production cells, and the golden dump
// of a calculated coil's codes, price items, elements and texts.
#include "foundation/grid/CoreGrid.h"
#include "foundation/pictures/EMF.h"
#include "foundation/util/Numbers.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/office/Worksheet.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/ReportSheet.h"

#include "tests/sections/coils/CoilFixture.h"

#include <QDir>
#include <QImage>
#include <QTextStream>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace zan;
using zantest::BatteriaProva;
using zantest::CoilFixture;

namespace {

using CoilTexts = CoilFixture;

std::string s(const QString& t) {
    return t.toStdString();
}

QString Token(CBatteriaSect& c, int id) {
    QString out = QStringLiteral("unset");
    c.GetDescrizioneTecnica(id, QString(), out);
    return out;
}

// A technical-sheet document that records its placeholders.
class DocumentoSegnaposti : public CDocumentoCapitolato {
public:
    void Attiva() override { passi << QStringLiteral("activate"); }
    void AzzeraFormatoRicerca() override { passi << QStringLiteral("clear"); }
    void CopiaTutto() override { passi << QStringLiteral("copy"); }
    void ChiudiSenzaSalvare() override { passi << QStringLiteral("close"); }
    void SostituisciSegnaposto(int chiave, const QString& valore) override {
        passi << QStringLiteral("[%1]").arg(chiave);
        valori.append({chiave, valore});
    }
    QString Valore(int chiave) const {
        for (const auto& [k, v] : valori)
            if (k == chiave) return v;
        return QStringLiteral("missing");
    }
    QStringList passi;
    QList<std::pair<int, QString>> valori;
};

class WordSegnaposti : public CDocumentoWord {
public:
    void FiltraCapitolati(const QString&) override {}
    CDocumentoCapitolato* InsertCapitolato(int id) override {
        inserito = id;
        return conDocumento ? &documento : nullptr;
    }
    bool ReplaceTesto(CDocumentoCapitolato&, int, CBaseSect*) override { return true; }
    DocumentoSegnaposti documento;
    int inserito = -1;
    bool conDocumento = true;
};

// The value tokens at their edges.
TEST_F(CoilTexts, ValueTokens) {
    struct Caso {
        std::string nome;
        std::function<void(CBatteriaSect&)> cambia;
        int token;
        QString atteso;
    };
    const Caso casi[] = {
        {"fin material", [](CBatteriaSect&) {}, 0, QStringLiteral("Cu/Al")},
        {"unknown geometry", [](CBatteriaSect& c) { c.TipoBatt = -1; }, 1, QStringLiteral("Sconosciuto")},
        {"capacity in kW", [](CBatteriaSect&) {}, 4, QStringLiteral("32.6")},
        {"inlet size without its inch mark", [](CBatteriaSect&) {}, 11, QStringLiteral("1 1/2")},
        {"a one-character inlet size", [](CBatteriaSect& c) { c.Collin = QStringLiteral("2"); }, 11,
         QString()},
        {"a DN inlet size whole", [](CBatteriaSect& c) { c.Collin = QStringLiteral("DN50"); }, 11,
         QStringLiteral("DN50")},
        {"a metric inlet size whole", [](CBatteriaSect& c) { c.Collin = QStringLiteral("42 mm"); }, 11,
         QStringLiteral("42 mm")},
        {"two inch headers without the mark",
         [](CBatteriaSect& c) { c.Collin = QStringLiteral("2x1 1/4\""); }, 11, QStringLiteral("2x1 1/4")},
        {"fluid temperatures", [](CBatteriaSect&) {}, 13, QStringLiteral("7/12.3")},
        {"no glycol: no percentage", [](CBatteriaSect&) {}, 15, QString()},
        {"glycol percentage", [](CBatteriaSect& c) { c.PercGlicole = 30.04; }, 15, QStringLiteral("30.0")},
        {"finned-face velocity", [](CBatteriaSect&) {}, 25, QStringLiteral("2.40")},
        {"no finned face: no velocity", [](CBatteriaSect& c) { c.AltezzaAlettata = 0; }, 25, QString()},
        {"water", [](CBatteriaSect&) {}, 33, QStringLiteral("Water")},
        {"water and glycol",
         [](CBatteriaSect& c) {
             c.PercGlicole = 30;
             c.TipoGlic = 2;
         },
         33, QStringLiteral("Water + propylene glycol 30%")},
        {"coil line", [](CBatteriaSect&) {}, 35,
         QStringLiteral("P40 4R 20T(800) 1300A p.a.2.5 12C 1 1/2\"  Cu 0.40 / Al 0.12 DX")},
        {"coil line of smooth tubes", [](CBatteriaSect& c) { c.TUBOLISCIO = 1; }, 35,
         QStringLiteral("P40 4R 20T(800) 1300A 12C 1 1/2\"  Cu 0.40 / Al 0.12 DX")},
        {"separator with its drop", [](CBatteriaSect&) {}, 100,
         QStringLiteral("Droplet eliminator in Aluminium, single-fold blades pressure drop 24 Pa")},
        {"no separator: a blank", [](CBatteriaSect& c) { c.Separatore = 0; }, 100, QStringLiteral(" ")},
        {"no thermostat: a blank", [](CBatteriaSect&) {}, 101, QStringLiteral(" ")},
        {"drain pan", [](CBatteriaSect& c) { c.MATBAC = 3; }, 102,
         QStringLiteral("Condensate drain pan in Stainless steel")},
        {"frame", [](CBatteriaSect& c) { c.MATTELAIO = 2; }, 185,
         QStringLiteral("AISI 316L stainless steel frame")},
        {"connection offset", [](CBatteriaSect&) {}, 189, QStringLiteral("100")},
        {"check values hidden", [](CBatteriaSect& c) { c.POTENZAVER = 31500; }, 212, QString()},
        {"check capacity",
         [](CBatteriaSect& c) {
             c.VERIFICA = c.STAMPAVERIFICA = 1;
             c.POTENZAVER = 31500;
         },
         212, QStringLiteral("36.63")},
        {"check capacity of a split coil",
         [](CBatteriaSect& c) {
             c.VERIFICA = c.STAMPAVERIFICA = 1;
             c.NBatt = 2;
             c.POTENZAVER = 31500;
         },
         212, QStringLiteral("2 x 36.63")},
        {"check capacity in kcal/h of a split coil",
         [](CBatteriaSect& c) {
             c.VERIFICA = c.STAMPAVERIFICA = 1;
             c.NBatt = 2;
             c.POTENZAVER = 0;
         },
         222, QStringLiteral("2 x 0")},
        {"superheated water",
         [](CBatteriaSect& c) {
             c.SetTipoBatteria(4);
             c.Tlin = 120;
         },
         225,
         QStringLiteral("Maximum operating pressure 16 bar, maximum temperature 150 °C (superheated water)")},
        {"component results", [](CBatteriaSect&) {}, 227,
         QStringLiteral("Design temperatures min/max: 20/12 °C")},
        {"a figure that is not a number", [](CBatteriaSect& c) { c.Tgin = std::nan(""); }, 5, QString()},
        {"an infinite air drop", [](CBatteriaSect& c) { c.DpAir = INFINITY; }, 8, QString()},
        {"an id the coil does not know", [](CBatteriaSect&) {}, 99, QString()},
    };
    for (const Caso& c : casi) {
        BatteriaProva b;
        Riempi(b, 3);
        c.cambia(b);
        b.quotaD = 99.6;
        EXPECT_EQ(s(Token(b, c.token)), s(c.atteso)) << c.nome;
    }
}

// The component data's pack rows carry their figure in the row's text, as
// the fin, frame and sheet rows do.
TEST_F(CoilTexts, ComponentDataPackRows) {
    CCoreGrid dati;
    dati.SetParam(std::make_unique<grid::GridParam>());
    dati.SetColCount(40);
    c_.FillDatiComponenti(&dati);
    QStringList righe;
    for (int r = 1; r <= dati.GetRowCount(); ++r)
        righe << dati.GetValueRowCol(r, 3) + QLatin1Char('|') + dati.GetValueRowCol(r, 13);
    EXPECT_TRUE(righe.contains(QStringLiteral("Finned pack depth 90 mm|"))) << s(righe.join(u'\n'));
    EXPECT_TRUE(righe.contains(QStringLiteral("Connection offset (Y) 35 mm|"))) << s(righe.join(u'\n'));
}

// The figures every section has come from the base rules (length, size,
// weight, drop), not the coil's own tokens.
TEST_F(CoilTexts, TheSectionFiguresAreTheBaseOnes) {
    EXPECT_EQ(s(Token(c_, 70060)), "136 Pa") << "the coil's drop with its separator's";
    // The weight is that of the price items: the coil's and the separator's.
    c_.Valida = 1;
    c_.BuildPrezzi();
    EXPECT_EQ(s(Token(c_, 70020)), "114 kg");
    o_.Base = 1340;
    o_.Altezza = 840;
    QString dimensioni;
    c_.CBaseSect::GetDescrizioneTecnica(70010, QString(), dimensioni);
    EXPECT_EQ(s(Token(c_, 70010)), s(dimensioni));
}

TEST_F(CoilTexts, ShortDescription) {
    struct Caso {
        std::string nome;
        int tipo;
        std::function<void(CBatteriaSect&)> cambia;
        QStringList righe;
    };
    const Caso casi[] = {
        {"one row",
         3,
         [](CBatteriaSect& c) {
             c.Ranghi = 1;
             c.Separatore = 0;
         },
         {QStringLiteral("Chilled water cooling coil 1 row")}},
        {"with its separator",
         3,
         [](CBatteriaSect&) {},
         {QStringLiteral("Chilled water cooling coil 4 rows"),
          QStringLiteral("Droplet eliminator in Aluminium, single-fold blades")}},
        {"three-fold separator",
         3,
         [](CBatteriaSect& c) {
             c.Separatore = 6;
             c.PiegaSeparatore = 3;
         },
         {QStringLiteral("Chilled water cooling coil 4 rows"),
          QStringLiteral("Droplet eliminator in Stainless steel, three-fold blades")}},
        {"provision only",
         3,
         [](CBatteriaSect& c) {
             c.PREDISP = 1;
             c.Separatore = 0;
         },
         {QStringLiteral("Provision for a chilled water cooling coil 4 rows")}},
        {"heating", 4, [](CBatteriaSect&) {}, {QStringLiteral("Hot water heating coil 4 rows")}},
        {"heating provision",
         4,
         [](CBatteriaSect& c) { c.PREDISP = 1; },
         {QStringLiteral("Provision for a hot water heating coil 4 rows")}},
    };
    for (const Caso& c : casi) {
        BatteriaProva b;
        Riempi(b, c.tipo);
        c.cambia(b);
        QStringList righe;
        b.GetDescrizioneBreve(righe);
        EXPECT_EQ(s(righe.join(u'|')), s(c.righe.join(u'|'))) << c.nome;
    }
}

// The cooling coil's grids: the main and final-data grids, the check grid
// only with a printed check; a heating coil after a post-heater prints no check.
TEST_F(CoilTexts, Grids) {
    struct Caso {
        std::string nome;
        int tipo;
        std::function<void(CBatteriaSect&)> cambia;
        bool verifica, finali;
        const char* principale;
    };
    const Caso casi[] = {
        {"cooling", 3, [](CBatteriaSect&) {}, false, true, "bRaffreddamento.ogl"},
        {"cooling with its check", 3, [](CBatteriaSect& c) { c.VERIFICA = c.STAMPAVERIFICA = 1; }, true, true,
         "bRaffreddamento.ogl"},
        {"check not printed", 3, [](CBatteriaSect& c) { c.VERIFICA = 1; }, false, true,
         "bRaffreddamento.ogl"},
        {"heating", 4, [](CBatteriaSect& c) { c.VERIFICA = c.STAMPAVERIFICA = 1; }, false, false,
         "BRiscaldamento.ogl"},
    };
    for (const Caso& c : casi) {
        BatteriaProva b;
        Riempi(b, c.tipo);
        c.cambia(b);
        ASSERT_TRUE(b.LoadGriglia(false, 0)) << c.nome;
        EXPECT_EQ(s(b.NomeFileGriglia), c.principale) << c.nome;
        EXPECT_EQ(bool(b.GrigliaDati), c.verifica) << c.nome;
        EXPECT_EQ(bool(b.GrigliaDati2), c.finali) << c.nome;
        b.FillGriglia(nullptr);
        CStampaGriglia stampa;
        b.AddToStampa(&stampa);
        int righe = b.Griglia->GetRowCount();
        if (b.GrigliaDati) righe += b.GrigliaDati->GetRowCount();
        if (b.GrigliaDati2) righe += b.GrigliaDati2->GetRowCount();
        EXPECT_EQ(stampa.GetRowCount(), righe) << c.nome << ": each grid appended once";
    }
    BatteriaProva dopo;
    Riempi(dopo, 3);
    dopo.VERIFICA = dopo.STAMPAVERIFICA = 1;
    dopo.DopoPostRiscaldamento = 1;
    ASSERT_TRUE(dopo.LoadGriglia(false, 0));
    EXPECT_EQ(dopo.STAMPAVERIFICA, 0);
    EXPECT_FALSE(dopo.GrigliaDati);
}

TEST_F(CoilTexts, Symbols) {
    struct Caso {
        int tipo, separatore;
        const char* nome;
    };
    const Caso casi[] = {
        {4, 0, "calda.emf"}, {4, 3, "calda.emf"}, {3, 0, "fredda.emf"}, {3, 4, "freddasep.emf"}};
    theCartellaDisegni() = zantest::stage(QStringLiteral("disegni")) + QLatin1Char('/');
    for (const Caso& c : casi) {
        BatteriaProva b;
        Riempi(b, c.tipo);
        b.Separatore = c.separatore;
        EXPECT_EQ(s(b.NomeSimbolo()), c.nome);
        b.DrawSimbolo(nullptr, 0, 0, 0, 100, false);
        ASSERT_TRUE(b.Immagine);
        EXPECT_GT(b.Immagine->GetAspectRatio(), 0) << c.nome << " loaded";
        // Drawn on a sheet through the unit drawing's device context; the
        // pictures stay in the test folder's "render" subfolder for a look.
        QImage foglio(300, 360, QImage::Format_RGB32);
        foglio.fill(Qt::white);
        {
            CImageDC dc(&foglio);
            b.DrawSimbolo(&dc, 20, 40, 0, 320, true);
        }
        int disegnati = 0;
        for (int y = 0; y < foglio.height(); ++y)
            for (int x = 0; x < foglio.width(); ++x)
                disegnati += foglio.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(disegnati, 2000) << c.nome << " drawn";
        QDir().mkpath(QStringLiteral("render"));
        foglio.save(QStringLiteral("render/%1.png").arg(QString::fromLatin1(c.nome).section(u'.', 0, 0)));
    }
    BatteriaProva r;
    Riempi(r, 3);
    r.IdSezione = SezBatteriaRecupero;
    EXPECT_EQ(s(r.NomeSimbolo()), "freddarecsep.emf");
    r.Separatore = 0;
    EXPECT_EQ(s(r.NomeSimbolo()), "freddarec.emf");
}

// The technical sheet's placeholders; keys the coil has no text for get
// an empty value, never the previous one.
TEST_F(CoilTexts, TechnicalSheetPlaceholders) {
    WordSegnaposti word;
    ASSERT_TRUE(c_.FillSchedaTecnica(nullptr, &word, 3));
    EXPECT_EQ(word.inserito, 3);
    const DocumentoSegnaposti& d = word.documento;
    EXPECT_EQ(s(d.passi.first()), "activate");
    EXPECT_EQ(s(d.passi.last()), "close");
    EXPECT_EQ(d.valori.size(), 22);
    EXPECT_EQ(s(d.Valore(126)), "16.45 x 0.40 copper");
    EXPECT_EQ(s(d.Valore(127)), "Aluminium fins, thickness 0.12 mm");
    EXPECT_EQ(s(d.Valore(128)), "2.5");
    EXPECT_EQ(s(d.Valore(129)), "") << "geometry P40 has no text";
    EXPECT_EQ(s(d.Valore(130)), "copper");
    EXPECT_EQ(s(d.Valore(131)), "") << "water without glycol";
    EXPECT_EQ(s(d.Valore(139)), "Stainless steel condensate drain pan");
    EXPECT_EQ(s(d.Valore(140)), "Droplet eliminator in Aluminium, single-fold blades");
    EXPECT_EQ(s(d.Valore(147)), "");
    EXPECT_EQ(s(d.Valore(303)), "32.56");

    BatteriaProva b;
    Riempi(b, 3);
    b.TipoBatt = 113;
    b.TipoTubo = 8;
    b.PercGlicole = 25;
    b.TipoGlic = 1;
    o_.matBacinella = 5;
    WordSegnaposti w2;
    ASSERT_TRUE(b.FillSchedaTecnica(nullptr, &w2, 3));
    EXPECT_EQ(s(w2.documento.Valore(126)), "9.9 x 0.40 AISI 304 stainless steel");
    EXPECT_EQ(s(w2.documento.Valore(129)), "Geometry P25: 10 mm tubes at a 25 mm pitch");
    EXPECT_EQ(s(w2.documento.Valore(131)), "Fluid: water and ethylene glycol (share by volume)");
    EXPECT_EQ(s(w2.documento.Valore(139)), "") << "a drain-pan material without a text";

    WordSegnaposti senza;
    senza.conDocumento = false;
    EXPECT_FALSE(c_.FillSchedaTecnica(nullptr, &senza, 3));
    EXPECT_FALSE(c_.FillSchedaTecnica(nullptr, nullptr, 3));
}

TEST_F(CoilTexts, ProductionCells) {
    struct Caso {
        double diametro;
        int separatore;
        QVariant e8, j24;
    };
    const Caso casi[] = {
        {0, 4, QVariant(), QVariant()},
        {48.3, 4, 3.0, QVariant()},
        {88.9, 1, 6.0, 100.0},
        {50, 5, 1.0, 100.0},
    };
    for (const Caso& c : casi) {
        BatteriaProva b;
        Riempi(b, 3);
        b.Separatore = c.separatore;
        o_.DiametroMaxAttacchi = c.diametro;
        Worksheet foglio;
        b.OnCodiceDiBa(&foglio);
        EXPECT_EQ(foglio.Cella(QStringLiteral("B24")), QVariant(1300.0));
        EXPECT_EQ(foglio.Cella(QStringLiteral("C24")), QVariant(800.0));
        EXPECT_EQ(foglio.Cella(QStringLiteral("E8")), c.e8) << c.diametro;
        EXPECT_EQ(foglio.Cella(QStringLiteral("J24")), c.j24) << c.separatore;
    }
    c_.OnCodiceDiBa(nullptr);
}

// Everything the offer, the reports and the bill of materials take from a
// calculated cooling coil, in one readable dump.
TEST_F(CoilTexts, GoldenDumpOfACalculatedCoil) {
    QString out;
    QTextStream t(&out);
    auto dumpCoil = [&](BatteriaProva& c, const char* titolo) {
        t << "== " << titolo << "\n";
        t << "article code: " << c.CodiceArticolo() << "\n";
        t << "production code: " << c.CodiceProduzione() << "\n";
        c.DistintaBase.clear();
        c.BuildPrezzi();
        for (size_t i = 0; i < c.Prezzi.size(); ++i) {
            const priceInfo& p = c.Prezzi[i];
            t << "item " << i << ": price " << FormatNumber(CurrencyToDouble(p.prezzoUnitario), 4) << " qty "
              << FormatNumber(p.quantita, 4) << " unit weight " << FormatNumber(p.pesoUnitario, 4)
              << " code '" << p.codice << "' text '" << p.testo << "'\n";
        }
        for (const elemdistbase& e : c.DistintaBase)
            t << "element: group " << e.tipoPrezzo << " flag " << int(e.byte33) << " '" << e.descrizione
              << "' qty " << FormatNumber(e.quantita, 4) << " " << e.unitaMisura << " price "
              << FormatNumber(CurrencyToDouble(e.prezzoUnitario), 4) << " unit weight "
              << FormatNumber(e.pesoUnitario, 4) << " section " << e.tipoSezione << " row " << e.idOfferRighe
              << " position " << e.posizione << "\n";
        QStringList righe;
        c.GetDescrizioneBreve(righe);
        for (const QString& r : righe)
            t << "description: " << r << "\n";
        for (int id = 0; id <= 227; ++id) {
            const QString v = Token(c, id);
            if (!v.isEmpty()) t << "token " << id << ": '" << v << "'\n";
        }
        WordSegnaposti word;
        c.FillSchedaTecnica(nullptr, &word, c.IdSezione);
        for (const auto& [k, v] : word.documento.valori)
            t << "sheet [" << k << "]: '" << v << "'\n";
        CCoreGrid dati;
        dati.SetParam(std::make_unique<grid::GridParam>());
        dati.SetColCount(40);
        c.FillDatiComponenti(&dati);
        for (int r = 1; r <= dati.GetRowCount(); ++r)
            t << "component: '" << dati.GetValueRowCol(r, 3) << "' '" << dati.GetValueRowCol(r, 13) << "'\n";
    };
    c_.VERIFICA = c_.STAMPAVERIFICA = 1;
    c_.TGINVER = 28.5;
    c_.UMGINVER = 48.25;
    c_.POTENZAVER = 26500;
    c_.TGOUTVER = 15.8;
    c_.UMGOUTVER = 93.4;
    c_.TLINVER = 7;
    c_.TLOUTVER = 12.6;
    c_.TERMOSTATO = 1;
    c_.DISTANZIALE = 1;
    c_.MessaggioLimiti = QStringLiteral("limits");
    dumpCoil(c_, "cooling coil with a separator");
    BatteriaProva calda;
    Riempi(calda, 4);
    calda.PercGlicole = 30;
    calda.Tlin = 80;
    calda.Tlout = 60;
    calda.TLOUT1 = 60.4;
    dumpCoil(calda, "heating coil with glycol");
    EXPECT_TRUE(zantest::matchesGolden(out.toUtf8(),
                                       QStringLiteral("tests/sections/coils/golden/batteria_calcolata.txt")));
}

} // namespace
