// The rotary wheel's texts, grids, symbol, option reactions, sound and
// prices, with a scripted selection result: goldens of the data-grid tokens,
// the filled grids, the short description and the component rows (winter,
// summer only, a Hoval wheel), of the price items and bill of materials; the
// edge cases of the token table, the filter-bank lines, the symbol's
// picture and width, the bank options and the article codes.
#include "sections/recovery/rotary/RecupRotativoSect.h"

#include "foundation/grid/CoreGrid.h"
#include "foundation/pictures/EMF.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/grid/GridPrinter.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/Hints.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/ReportSheet.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionGrid.h"
#include "sections/framework/SectionTexts.h"
#include "tests/sections/TestiInglesi.h"
#include "tests/sections/recovery/RecuperatoreFixture.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace zan;
using namespace zantest;

namespace {

using testi::P;

class RotativoTesti : public RecuperatoreFixture {
protected:
    void SetUp() override {
        RecuperatoreFixture::SetUp();
        if (HasFatalFailure()) return;
        ApriTestiInglesi();
        if (HasFatalFailure()) return;
        disegni_ = theCartellaDisegni();
        report_ = theCartellaReport();
        theCartellaDisegni() = stage(QStringLiteral("disegni")) + QLatin1Char('/');
        theCartellaReport() = stage(QStringLiteral("rpt")) + QLatin1Char('/');
    }
    void TearDown() override {
        theCartellaDisegni() = disegni_;
        theCartellaReport() = report_;
        ChiudiTestiInglesi();
        RecuperatoreFixture::TearDown();
    }

    // A wheel at the unit's third place with the catalogue's options, its
    // banks' options and the machine, dampers sized, banks laid out for a
    // 1600 mm wheel (the dampers sized by the section), and the scripted result of a maker-1 wheel.
    std::unique_ptr<CRecupRotativoSect> ruota(int ditta = 1) {
        auto s = std::make_unique<CRecupRotativoSect>();
        s->Offerta = &offer_;
        s->Posizione = 3;
        s->CaricaAccessoriCatalogo();
        for (CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
            b->Offerta = &offer_;
            b->CaricaAccessoriCatalogo();
        }
        s->SetMacchina(offer_.IDMacchina);
        s->Ditta = short(ditta);
        risultato(*s, ditta);
        for (CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
            b->AltezzaBanco = s->Risultato.rALTEZZA / 2 - 100;
            b->BaseBanco = s->Risultato.rALTEZZA;
            b->PortataBanco = s->PORTESTERNA;
        }
        s->CalcManiglieRecupero(false);
        s->MotoreTensione = QStringLiteral("400V");
        s->MotoreFrequenza = QStringLiteral("50Hz");
        s->MotoreCorrente = QStringLiteral("0.62A");
        s->MotorePotenza = 0.18;
        return s;
    }
    // The chosen wheel and its check season as the selection leaves them.
    static void risultato(CRecupRotativoSect& s, int ditta) {
        SRecuResult& r = s.Risultato;
        r.rVALIDO = 1;
        r.rMODELLO =
            ditta == 1 ? QStringLiteral(" ORX 1600/200 HY ") : QStringLiteral("RRT-1600-N; 200 mm ; A1");
        r.rALTEZZA = 1600, r.rLUNGHEZZA = 250, r.rPESO = 185, r.rPREZZO = 4321.55, r.rNUMREC = 1;
        r.rTESTERNA = 14.32, r.rTESTERNAR = 14.37, r.rTESPULSA = 1.25, r.rTESPULSAR = 1.31;
        r.rURESTERNA = 38, r.rURESTERNAR = 38.4, r.rURESPULSA = 92, r.rURESPULSAR = 91.6;
        r.rDPESTERNA = 142, r.rDPESPULSA = 128, r.rDPESTERNAREALE = 143.6, r.rDPESPULSAREALE = 129.4;
        r.rPOTENZA = 27.456, r.rRENDIMENTO = 77.84, r.rVESTERNA = 2.61, r.rVESPULSA = 2.35;
        r.rVALORE18 = ditta == 1 ? 1.0 : 3.0, r.rRISULTATO = 74.2, r.rVALORE104 = 31.05;
        r.rRENDLATO1 = 77.8, r.rRENDERP = 76.9, r.rXESTERNA = 1.62, r.rXESPULSA = 6.95;
        SRecuResult& v = s.RisultatoVerifica;
        v.rVALIDO = 1;
        v.rTESTERNA = 27.9, v.rTESPULSA = 30.1, v.rURESTERNA = 52, v.rURESPULSA = 44;
        v.rDPESTERNA = 139, v.rDPESPULSA = 126, v.rDPESTERNAREALE = 140.2, v.rDPESPULSAREALE = 127.3;
        v.rPOTENZA = 6.12, v.rRENDIMENTO = 71.5, v.rVESTERNA = 2.58, v.rVESPULSA = 2.33;
        v.rRENDLATO1 = 71.5, v.rRENDLATO2 = 12.4, v.rXESTERNA = 12.8, v.rXESPULSA = 12.7;
    }
    static QString token(CRecupRotativoSect& s, int id) {
        QString out;
        s.GetDescrizioneTecnica(id, QStringLiteral("/v%1").arg(id), out);
        return out;
    }
    // The cells of a grid, row by row ("col text" for each cell with text).
    static QString celle(const CCoreGrid& g) {
        QString t;
        for (int r = 1; r <= g.GetRowCount(); ++r) {
            QString riga;
            for (int c = 1; c <= g.GetColCount(); ++c) {
                const QString v = g.GetValueRowCol(r, c);
                if (!v.trimmed().isEmpty()) riga += QStringLiteral("|%1 %2").arg(c).arg(v);
            }
            t += QStringLiteral("  %1%2\n").arg(r).arg(riga);
        }
        return t;
    }
    // Runs one more script on the fixture's machines database and loads the
    // section catalogue again (rows this test needs that no seed has).
    void righeMacchine(const QString& sql) {
        theCatalogoSezioni().Svuota();
        macchine_.close();
        {
            db::Database d;
            ASSERT_TRUE(d.open(path(QStringLiteral("macchine.mdb")), db::Access::ReadWrite));
            ASSERT_TRUE(d.execScript(sql)) << d.lastError().message.toStdString();
        }
        ASSERT_TRUE(macchine_.open(path(QStringLiteral("macchine.mdb")), db::Access::ReadOnly));
        QString error;
        ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
    }

    QString disegni_, report_;
};

// The tokens of the wheel's grids, its filled data and result grids, its
// short description and its component rows, for a winter maker-1 wheel, the
// same designed for summer (the winter figures from the check record), a
// Hoval wheel with the summer box alone (its figures from the design record:
// Hoval wheels take no summer result) and a wheel whose winter figures are
// not printed.
TEST_F(RotativoTesti, TokensGridsDescriptionAndComponentRowsDump) {
    struct Caso {
        const char* nome;
        int ditta, inverno, estate, stampa, verifica;
    };
    struct Opzione {
        int opzione, valore;
    };
    const std::vector<std::vector<Opzione>> opzioni = {
        {{172, 690}, {173, 466}, {168, 453}, {175, 471}, {196, 531}},
        {{171, 616}, {207, 672}, {168, 453}, {173, 465}, {175, 471}, {196, 531}},
        {{168, 452},
         {169, 455},
         {175, 472},
         {174, 469},
         {196, 530},
         {203, 563},
         {171, 460},
         {207, 576},
         {173, 465}},
        {{168, 453}, {173, 465}, {175, 471}, {196, 531}},
    };
    const Caso casi[] = {
        {"maker 1, winter with the summer check, manometer, cells supplied apart", 1, 1, 0, 1, 1},
        {"maker 1, designed for summer with the winter check, F7 and ePM1 banks", 1, 0, 1, 1, 1},
        {"Hoval, summer only, hygroscopic with speed controller, metal bank and no exhaust bank", 3, 0, 1, 1,
         0},
        {"maker 1, winter figures not printed", 1, 1, 0, 0, 0},
    };
    const int tokens[] = {2,    3,    4,    5,    6,    7,    8,    9,   10,  11,  12,  13,  14,   15,
                          17,   18,   19,   20,   21,   22,   23,   26,  36,  66,  67,  140, 168,  170,
                          171,  172,  179,  180,  181,  182,  183,  200, 201, 202, 203, 204, 1018, 1019,
                          1020, 1021, 1023, 2222, 2223, 2226, 2227, 16,  30,  35,  39,  96};
    QString text;
    QTextStream out(&text);
    for (size_t k = 0; k < std::size(casi); ++k) {
        const Caso& c = casi[k];
        auto s = ruota(c.ditta);
        for (const Opzione& o : opzioni[k])
            EXPECT_TRUE(s->SetValoreAccessorio(o.opzione, o.valore)) << o.opzione << " " << o.valore;
        s->CalcManiglieRecupero(false);
        s->CALCOLOINVERNO = c.inverno, s->CALCOLOESTATE = c.estate;
        s->STAMPAINVERNO = c.stampa, s->VERIFICA = c.verifica;
        s->BuildPrezzi();
        out << c.nome << "\n";
        for (int id : tokens)
            out << "  /v" << id << " [" << token(*s, id) << "]\n";
        s->TestoFiltri.clear();
        QStringList breve;
        s->GetDescrizioneBreve(breve);
        for (const QString& l : breve)
            out << "  short [" << l << "]\n";
        ASSERT_TRUE(s->LoadGriglia(false, 0));
        ASSERT_TRUE(s->Griglia && s->GetGrigliaRisultati());
        s->FillGriglia(nullptr);
        out << " data grid\n" << celle(*s->Griglia) << " result grid\n" << celle(*s->GetGrigliaRisultati());
        CCoreGrid componenti;
        ASSERT_TRUE(griglia(componenti));
        s->FillDatiComponenti(&componenti);
        out << " component rows\n";
        for (int r = 1; r <= componenti.GetRowCount(); ++r) {
            QString riga;
            for (const int col : {3, 18, 26, 40}) {
                const QString t = componenti.GetValueRowCol(r, col);
                if (!t.isEmpty()) riga += QStringLiteral("|%1 %2").arg(col).arg(t);
            }
            out << "  " << riga << "\n";
        }
    }
    out.flush();
    EXPECT_TRUE(matchesGolden(text.toUtf8(),
                              QStringLiteral("tests/sections/recovery/rotary/testi/golden/testi_ruota.txt")));
}

TEST_F(RotativoTesti, WithoutTheWinterPrintTheWinterTokensAreASingleBlank) {
    auto s = ruota();
    s->STAMPAINVERNO = 0;
    for (int id : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 66, 67})
        EXPECT_EQ(token(*s, id), QStringLiteral(" ")) << id;
    s->STAMPAINVERNO = 1;
    EXPECT_EQ(token(*s, 2), QString::number(offer_.GetPortata(99)));
    // The design record's figures outside summer-only design: whole numbers where the record is.
    EXPECT_EQ(token(*s, 6), QStringLiteral("142"));
    EXPECT_EQ(token(*s, 14), QStringLiteral("38"));
    // Summer-only design of maker 1 reads the check record, with two decimals.
    s->CALCOLOINVERNO = 0;
    EXPECT_EQ(token(*s, 6), QStringLiteral("139"));
    EXPECT_EQ(token(*s, 5), QStringLiteral("27.9"));
    EXPECT_EQ(token(*s, 66), QStringLiteral("140"));
}

// The rotor, maker and motor lines by option, maker, product line and result.
TEST_F(RotativoTesti, TheRotorMakerAndMotorLines) {
    auto s = ruota();
    struct Caso {
        int linea, ditta, o168;
        double classe;
        int t168, t170, t172; // 0: empty
    };
    for (const Caso& c :
         {Caso{1, 1, 452, 1.0, 104120, 97170, 97180}, Caso{1, 1, 453, 2.0, 104130, 97170, 97190},
          Caso{2, 1, 453, 1.0, 104120, 97170, 97180}, Caso{1, 3, 453, 1.0, 104130, 0, 0}}) {
        SetLineaProdotto(c.linea);
        s->Ditta = short(c.ditta);
        s->Risultato.rVALORE18 = c.classe;
        ASSERT_TRUE(s->SetValoreAccessorio(168, c.o168));
        EXPECT_EQ(token(*s, 168), c.t168 ? P(c.t168) : QString()) << c.linea << " " << c.o168;
        EXPECT_EQ(token(*s, 170), c.t170 ? P(c.t170) : QString()) << c.ditta;
        EXPECT_EQ(token(*s, 172), c.t172 ? P(c.t172) : QString()) << c.ditta << " " << c.classe;
    }
    SetLineaProdotto(1);
    s->MotoreTensione = QStringLiteral("230 V / 400 v");
    s->MotoreFrequenza = QStringLiteral("50 Hz / 60 HZ");
    s->MotoreCorrente = QStringLiteral("1.2 A / 0.7 a");
    EXPECT_EQ(token(*s, 201), QStringLiteral("230  / 400 "));
    EXPECT_EQ(token(*s, 202), QStringLiteral("50  / 60 "));
    EXPECT_EQ(token(*s, 204), QStringLiteral("1.2  / 0.7 "));
    s->MotorePotenza = 0;
    EXPECT_TRUE(token(*s, 203).isEmpty());
    s->MotorePotenza = 0.25;
    EXPECT_EQ(token(*s, 203), QStringLiteral("0.250"));
}

// Labels: the position and number, the chosen value of an option (none for
// an option at its default), and the print text of a number above 2000.
TEST_F(RotativoTesti, LabelsByNumber) {
    auto s = ruota();
    const auto etichetta = [&](int id) {
        QString out;
        s->GetEtichetta(id, QStringLiteral("/d%1").arg(id), out);
        return out;
    };
    EXPECT_EQ(etichetta(0), QStringLiteral("3"));
    EXPECT_EQ(etichetta(2001), P(2001));
    EXPECT_EQ(etichetta(48600), P(48600));
    EXPECT_FALSE(etichetta(48600).isEmpty());
    EXPECT_TRUE(etichetta(169).isEmpty()) << "option 169 at its default";
    ASSERT_TRUE(s->SetValoreAccessorio(169, 455));
    QString atteso;
    s->GetTestoAccessorio(169, QStringLiteral("/d169"), atteso);
    EXPECT_EQ(etichetta(169), atteso);
    EXPECT_FALSE(atteso.isEmpty());
}

// A result whose figures are not numbers prints no "nan" or "inf" anywhere.
TEST_F(RotativoTesti, FiguresThatAreNotNumbersPrintAsZero) {
    auto s = ruota();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (SRecuResult* r : {&s->Risultato, &s->RisultatoVerifica}) {
        r->rTESTERNA = r->rTESTERNAR = r->rTESPULSA = r->rTESPULSAR = nan;
        r->rURESTERNAR = r->rURESPULSAR = r->rPOTENZA = r->rRENDIMENTO = nan;
        r->rDPESTERNAREALE = r->rDPESPULSAREALE = r->rRISULTATO = r->rVALORE104 = r->rPREZZO = nan;
    }
    s->PORTESTERNA = s->PORTESPULSA = std::numeric_limits<double>::infinity();
    s->MotorePotenza = nan;
    for (int inverno : {1, 0}) {
        s->CALCOLOINVERNO = inverno;
        for (int id = 1; id <= 2300; ++id) {
            const QString t = token(*s, id).toLower();
            EXPECT_FALSE(t.contains(QLatin1String("nan")) || t.contains(QLatin1String("inf")))
                << id << " " << t.toStdString();
        }
    }
    EXPECT_TRUE(std::isfinite(s->GetRisultatoSelezione()));
    s->BuildPrezzi();
    EXPECT_EQ(euro(s->Prezzi[0].prezzoUnitario), 0.0);
}

// The line of a filter bank is cut at the last blank at or before place 110
// once it is 110 characters long; the rest goes to the overflow token.
TEST_F(RotativoTesti, AFilterLineOf110CharactersIsCutAtItsLastBlank) {
    auto s = ruota();
    ASSERT_TRUE(s->SetValoreAccessorio(171, 459));
    CFiltriACellaRec& b = s->FiltroRec;
    b.Celle[1].Numero = 0;
    b.Celle[0].Numero = 2;
    QString vuota = P(100042);
    ReplaceText(QStringLiteral("(V1)"), vuota, P(1150020));
    ReplaceText(QStringLiteral("(V2)"), vuota, QStringLiteral("2 "));
    ASSERT_LT(vuota.size(), 100);
    for (const int lunghezza : {109, 110, 111}) {
        SCOPED_TRACE(lunghezza);
        const int k = lunghezza - int(vuota.size());
        b.Celle[0].TestoDimensioni = QString(k - 6, QLatin1Char('a')) + QStringLiteral(" bbbbb");
        const QString linea = token(*s, 22);
        if (lunghezza < 110) {
            EXPECT_EQ(linea.size(), lunghezza);
            EXPECT_TRUE(s->TestoFiltri.isEmpty());
        } else {
            EXPECT_EQ(linea.size(), lunghezza - 6) << "the text before the last blank";
            EXPECT_EQ(s->TestoFiltri, QStringLiteral("bbbbb"));
            EXPECT_EQ(token(*s, 2221), QStringLiteral("bbbbb")) << "printed by the overflow token";
            EXPECT_TRUE(s->TestoFiltri.isEmpty());
        }
    }
    // In custom-size mode the line is never cut; without the bank the line is a blank.
    offer_.LunghezzeCustom = true;
    EXPECT_EQ(token(*s, 22).size(), 111);
    offer_.LunghezzeCustom = false;
    ASSERT_TRUE(s->SetValoreAccessorio(171, 551));
    EXPECT_EQ(token(*s, 22), QStringLiteral(" "));
    EXPECT_TRUE(s->TestoFiltri.isEmpty());
}

// The tokens of a bank's options, the same for both banks (the exhaust
// bank's 1000 above), each only while its bank is fitted.
TEST_F(RotativoTesti, TheBankOptionTokensByValue) {
    auto s = ruota();
    struct Caso {
        int opzione, valore, token, testo; // testo 0: a blank
    };
    const Caso casi[] = {
        {172, 462, 18, 102420},  {172, 463, 18, 102430}, {172, 464, 18, 102510}, {172, 599, 18, 12913},
        {172, 690, 18, 157375},  {172, 691, 18, 157379}, {172, 461, 18, 0},      {173, 465, 19, 0},
        {173, 466, 19, 102440},  {173, 467, 19, 102450}, {175, 472, 20, 100150}, {175, 471, 20, 0},
        {174, 469, 21, 100100},  {174, 468, 21, 0},      {196, 530, 23, 11293},  {196, 531, 23, 0},
        {203, 563, 2223, 11291}, {203, 564, 2223, 0},
    };
    for (const Caso& c : casi) {
        ASSERT_TRUE(s->SetValoreAccessorio(c.opzione, c.valore)) << c.opzione << " " << c.valore;
        const QString atteso = c.testo ? P(c.testo) : QStringLiteral(" ");
        EXPECT_EQ(token(*s, c.token), atteso) << c.opzione << " " << c.valore;
        const int esp = c.token == 2223 ? 2227 : c.token + 1000;
        EXPECT_EQ(token(*s, esp), atteso) << "exhaust " << c.opzione << " " << c.valore;
        s->ConFiltroRecEsp = false;
        EXPECT_EQ(token(*s, esp), QStringLiteral(" ")) << "not fitted";
        s->ConFiltroRecEsp = true;
    }
    // The gauges of other cells than the panel kinds 6, 7, 8 and 17.
    ASSERT_TRUE(s->SetValoreAccessorio(172, 690));
    ASSERT_TRUE(s->SetValoreAccessorio(171, 616)); // kind 2
    EXPECT_EQ(token(*s, 18), P(157376));
    EXPECT_EQ(token(*s, 1018), P(157375)) << "the exhaust bank keeps its kind";
    ASSERT_TRUE(s->SetValoreAccessorio(172, 691));
    EXPECT_EQ(token(*s, 18), P(157380));
}

// Token 140 names the flows that differ from the unit's, but not when both
// differ by the same amount (as the wheel has always printed).
TEST_F(RotativoTesti, TheFlowLineShowsOnlyWhenTheTwoDifferencesDiffer) {
    auto s = ruota();
    const double e = offer_.GetPortata(99), r = offer_.GetPortata(-1);
    struct Caso {
        double esterna, espulsa;
        bool vuota;
    };
    for (const Caso& c : {Caso{e, r, true}, Caso{e - 300, r - 300, true}, Caso{e - 300, r, false},
                          Caso{e, r - 250.4, false}}) {
        s->PORTESTERNA = c.esterna, s->PORTESPULSA = c.espulsa;
        const QString t = token(*s, 140);
        if (c.vuota) {
            EXPECT_TRUE(t.isEmpty()) << c.esterna << " " << c.espulsa;
            continue;
        }
        QString atteso = P(157394);
        ReplaceText(QStringLiteral("(V1)"), atteso, QString::asprintf("%.0f", e - c.esterna));
        ReplaceText(QStringLiteral("(V2)"), atteso, QString::asprintf("%.0f", r - c.espulsa));
        EXPECT_EQ(t, atteso);
    }
}

// The short description has two lines whatever the classes; a class value
// outside the table gives an empty line.
TEST_F(RotativoTesti, TheShortDescriptionHasAlwaysTwoLines) {
    auto s = ruota();
    struct Caso {
        int o171, o207, testo1, testo2;
    };
    for (const Caso& c : {Caso{458, 573, 102610, 102650}, Caso{460, 575, 102630, 102652},
                          Caso{551, 576, 0, 0}, Caso{459, 576, 102620, 0}}) {
        ASSERT_TRUE(s->SetValoreAccessorio(171, c.o171));
        ASSERT_TRUE(s->SetValoreAccessorio(207, c.o207));
        QStringList l;
        s->GetDescrizioneBreve(l);
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0], c.testo1 ? P(c.testo1) : QString()) << c.o171;
        EXPECT_EQ(l[1], c.testo2 ? P(c.testo2) : QString()) << c.o207;
        if (c.testo1) {
            EXPECT_FALSE(l[0].isEmpty()) << "the seed has text " << c.testo1;
        }
    }
}

// The class options fit and class the banks and give them their pressure
// drop curve; "none" unfits a bank, which keeps its kind index.
TEST_F(RotativoTesti, TheClassOptionsFitTheBanksAndGiveThemTheirCurve) {
    auto s = ruota();
    CFiltriACellaRec& b = s->FiltroRec;
    b.PerditaPulita = 40, b.PerditaFinale = 120;
    ASSERT_TRUE(s->SetValoreAccessorio(171, 460));
    EXPECT_TRUE(s->ConFiltroRec);
    EXPECT_EQ(b.Efficienza, 8);
    EXPECT_EQ(b.IdPerdite, 303) << "class 303 + companion 0";
    EXPECT_EQ(b.PerditaPulita, 0);
    EXPECT_EQ(b.PerditaFinale, 0);
    ASSERT_TRUE(s->SetValoreAccessorio(219, 645));
    EXPECT_EQ(b.IdPerdite, 313);
    ASSERT_TRUE(s->SetValoreAccessorio(171, 551));
    EXPECT_FALSE(s->ConFiltroRec);
    EXPECT_EQ(b.Efficienza, 8) << "the last kind index stays";
    ASSERT_TRUE(s->SetValoreAccessorio(171, 458));
    EXPECT_TRUE(s->ConFiltroRec);
    EXPECT_EQ(b.Efficienza, 6);
    // The exhaust bank by its own options.
    ASSERT_TRUE(s->SetValoreAccessorio(207, 576));
    EXPECT_FALSE(s->ConFiltroRecEsp);
    ASSERT_TRUE(s->SetValoreAccessorio(207, 574));
    EXPECT_TRUE(s->ConFiltroRecEsp);
    EXPECT_EQ(s->FiltroRecEsp.Efficienza, 7);
    EXPECT_EQ(s->FiltroRecEsp.IdPerdite, 302);
    EXPECT_TRUE(s->GetFlagRidisegno());
}

// A value chosen in the accessory grid reaches the section before the grid
// stores it: a bank's curve counts with the value chosen, for the class
// option and for its companion.
TEST_F(RotativoTesti, ABankCurveChosenInTheAccessoryGridCountsTheNewValue) {
    auto s = ruota();
    ASSERT_TRUE(s->SetValoreAccessorio(171, 458)); // curve 301
    ASSERT_TRUE(s->SetValoreAccessorio(207, 573));
    grid::GridParam g;
    CSectionGridModel griglia(g);
    griglia.section = s.get();
    griglia.Imposta(400, 1.0);
    const auto scegli = [&](int opzione, int valore) {
        const int riga = griglia.TrovaRiga(opzione);
        ASSERT_GT(riga, 0) << opzione;
        g.SetValue(riga, CSectionGridModel::ColValore, QString::number(valore));
        griglia.ApplicaRiga(riga, true);
        ASSERT_EQ(s->GetValoreAccessorio(opzione), valore);
    };
    scegli(171, 460);
    EXPECT_EQ(s->FiltroRec.Efficienza, 8);
    EXPECT_EQ(s->FiltroRec.IdPerdite, 303) << "class 303 + companion 0";
    scegli(219, 645);
    EXPECT_EQ(s->FiltroRec.IdPerdite, 313) << "class 303 + companion 10";
    scegli(207, 574);
    EXPECT_EQ(s->FiltroRecEsp.IdPerdite, 302);
}

// The arrangement sets the unit's stacked flag, the symbol's allowance and
// tells the views (hint 20).
TEST_F(RotativoTesti, TheArrangementSetsTheUnitsStackedFlag) {
    struct Vista : CHintObserver {
        std::vector<long> hint;
        void OnUpdate(CHintObserver*, long h, CHintObj*) override { hint.push_back(h); }
    } vista;
    const Connection c = updateHints().attach(&vista);
    auto s = ruota();
    vista.hint.clear();
    s->MargineSimbolo = 48;
    ASSERT_TRUE(s->SetValoreAccessorio(167, 539));
    EXPECT_FALSE(offer_.Verticale) << "539 sets the flag, then clears it";
    EXPECT_EQ(s->MargineSimbolo, 0);
    EXPECT_EQ(vista.hint, std::vector<long>{20});
    offer_.Verticale = true;
    ASSERT_TRUE(s->SetValoreAccessorio(167, 449));
    EXPECT_FALSE(offer_.Verticale);
    s->UpdateImmagine(999, 450);
    EXPECT_TRUE(offer_.Verticale);
    EXPECT_EQ(vista.hint, (std::vector<long>{20, 20})) << "only the arrangement option sends it";
}

// The symbol's picture by arrangement, recirculation damper and exhaust bank,
// each staged; its width from the picture's proportions; the percentage
// width for a picture that failed; nothing while the unit loads.
TEST_F(RotativoTesti, TheSymbolPictureAndItsWidth) {
    auto s = ruota();
    struct Caso {
        int o167, o121;
        bool banco;
        const char* nome;
    };
    for (const Caso& c : {Caso{449, 314, true, "rot1ric.emf"}, Caso{449, 316, true, "rot1.emf"},
                          Caso{539, 316, false, "rot2.emf"}, Caso{539, 316, true, "rot2F.emf"},
                          Caso{539, 315, false, "rot2ric.emf"}, Caso{539, 315, true, "rot2ricF.emf"}}) {
        ASSERT_TRUE(s->SetValoreAccessorio(167, c.o167));
        ASSERT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, c.o121));
        s->ConFiltroRecEsp = c.banco;
        EXPECT_EQ(s->NomeSimbolo(), QLatin1String(c.nome));
        CEMF pic;
        EXPECT_TRUE(pic.Load(theCartellaDisegni() + QLatin1String(c.nome))) << c.nome;
    }
    offer_.Verticale = false;
    ASSERT_TRUE(s->SetValoreAccessorio(167, 449));
    const int w = s->DrawSimbolo(nullptr, 100, 50, 0, 450, false);
    const int margine = int(89.0 * ScreenDpi() / 96.0);
    // The wheel spans both decks: its top rises above the row by the allowance.
    EXPECT_EQ(s->RettSimbolo.top(), 50 - margine) << "the allowance above the row";
    EXPECT_EQ(s->RettSimbolo.bottom(), 450);
    EXPECT_EQ(w, int((400 + margine) / s->Immagine->GetAspectRatio()));
    EXPECT_EQ(s->RettSimbolo.left(), 100);
    EXPECT_EQ(s->RettSimbolo.right(), 100 + w);
    offer_.DisegnoVersoSinistra = true;
    EXPECT_EQ(s->DrawSimbolo(nullptr, 100, 50, 0, 450, false), w);
    EXPECT_EQ(s->RettSimbolo.right(), 100) << "drawn to the left of the edge";
    offer_.DisegnoVersoSinistra = false;
    // A picture that failed takes 100 % of the height.
    const QString cartella = theCartellaDisegni();
    theCartellaDisegni() = QStringLiteral("/nonexistent/");
    s->Immagine->ForgetLoadedName();
    EXPECT_EQ(s->DrawSimbolo(nullptr, 100, 50, 0, 450, false), 400 + margine);
    theCartellaDisegni() = cartella;
    offer_.InCaricamento = true;
    EXPECT_EQ(s->DrawSimbolo(nullptr, 100, 50, 0, 450, false), 0);
    offer_.InCaricamento = false;
}

// The symbols of both arrangements with and without banks and recirculation,
// drawn for looking at (written only when ZAN_SCREENSHOTS names a folder);
// the banks and dampers add pictures over the wheel.
TEST_F(RotativoTesti, SymbolPictures) {
    auto s = ruota();
    const QString cartella = qEnvironmentVariable("ZAN_SCREENSHOTS");
    const auto disegna = [&](int o167, bool ric, bool banchi, bool verticale) {
        EXPECT_TRUE(s->SetValoreAccessorio(167, o167));
        offer_.Verticale = verticale;
        EXPECT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, ric ? 314 : 316));
        s->ConFiltroRec = s->ConFiltroRecEsp = banchi;
        QImage img(640, 420, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        CDC dc(&painter, DcKind::Image, 96);
        s->DrawSimbolo(&dc, 160, 110, 0, 400, true);
        painter.end();
        return img;
    };
    for (int o167 : {449, 539}) {
        for (bool ric : {false, true}) {
            const QImage senza = disegna(o167, ric, false, o167 != 449);
            const QImage con = disegna(o167, ric, true, o167 != 449);
            EXPECT_NE(senza, con) << o167 << " " << ric << ": the banks show";
            if (cartella.isEmpty()) continue;
            QDir().mkpath(cartella);
            for (const auto& [img, banchi] : {std::pair{senza, false}, std::pair{con, true}})
                img.save(QDir(cartella).filePath(QStringLiteral("rotary_symbol_%1%2%3.png")
                                                     .arg(o167)
                                                     .arg(ric ? "_ric" : "")
                                                     .arg(banchi ? "_banks" : "")));
        }
    }
}

// Mode 0 loads the data grid and the result grid; the upper deck and mode 3
// take the other layout and no result grid. The printed sheet carries both.
TEST_F(RotativoTesti, LayoutsByDeckAndModeAndTheirPrint) {
    auto s = ruota();
    struct Caso {
        bool sopra;
        int modo;
        const char* nome;
        bool risultati;
    };
    for (const Caso& c :
         {Caso{false, 0, "RecRotativo.ogl", true}, Caso{true, 0, "RecRotativo1.ogl", true},
          Caso{false, 3, "RecRotativo1.ogl", false}, Caso{false, 1, "RecRotativo.ogl", false}}) {
        EXPECT_TRUE(s->LoadGriglia(c.sopra, c.modo));
        EXPECT_EQ(s->NomeFileGriglia, QLatin1String(c.nome));
        EXPECT_EQ(s->GetGrigliaRisultati() != nullptr, c.risultati) << c.modo;
    }
    ASSERT_TRUE(s->LoadGriglia(false, 0));
    s->VERIFICA = 1; // both seasons
    s->FillGriglia(nullptr);
    CStampaGriglia stampa;
    s->AddToStampa(&stampa);
    EXPECT_EQ(stampa.GetRowCount(), s->Griglia->GetRowCount() + s->GetGrigliaRisultati()->GetRowCount());
    // The printed sheet, for looking at (written only when ZAN_SCREENSHOTS names a folder).
    const QString cartella = qEnvironmentVariable("ZAN_SCREENSHOTS");
    if (cartella.isEmpty() || !stampa.griglia().GetParam()) return;
    QDir().mkpath(cartella);
    // The report's columns are the layouts' (17 px each).
    stampa.griglia().GetParam()->SetDefaultColWidth(17);
    grid::GridPrinter printer(*stampa.griglia().GetParam());
    printer.Paginate();
    printer.RenderPage(0).save(QDir(cartella).filePath(QStringLiteral("rotary_sheet.png")));
}

// The banks' warning: an invalid fitted bank on a chosen wheel, 157373 when
// a bank is dirty; never without a chosen wheel or with valid banks.
TEST_F(RotativoTesti, TheFilterWarningNeedsAnInvalidBankAndAChosenWheel) {
    auto s = ruota();
    struct Caso {
        bool valida;
        int rValido;
        bool sporco;
        int atteso;
    };
    for (const Caso& c : {Caso{true, 1, false, 0}, Caso{false, 1, false, 102840}, Caso{false, -1, false, 0},
                          Caso{false, 1, true, 157373}}) {
        s->FiltroRec.Valida = c.valida ? 1 : 0;
        s->FiltroRecEsp.Valida = 1;
        s->Risultato.rVALIDO = c.rValido;
        s->FiltroRecEsp.PerditeAccumulate = {0, 0};
        s->FiltroRecEsp.PerditaPulitaTotale = 0;
        if (c.sporco) {
            s->FiltroRecEsp.PerditeAccumulate = {0, 50};
            s->FiltroRecEsp.PerditaPulitaTotale = 80;
        }
        s->IdMessaggio = -5;
        EXPECT_TRUE(s->ControllaValidita());
        EXPECT_EQ(s->IdMessaggio, c.atteso) << c.valida << " " << c.rValido << " " << c.sporco;
    }
}

// The octave bands: the section's curve, 97 without any damper or 98, 99 for
// a grille on the outdoor-air damper (damper 3), and each fitted bank's curve.
TEST_F(RotativoTesti, TheAttenuationAddsTheDampersAndTheFittedBanks) {
    // Figures of the test's own in place of the catalogue's rows of the wheel
    // and of curves 301 and 302, so that each part shows in the sum.
    righeMacchine(QStringLiteral(
        "DELETE FROM \"ATTENUAZIONI_SEZ\" WHERE \"IDSEZIONE\" IN (23, 301, 302);"
        "INSERT INTO \"ATTENUAZIONI_SEZ\" (\"IDSEZIONE\", \"B63\", \"B125\", \"B250\", \"B500\", \"B1000\", "
        "\"B2000\", \"B4000\", \"B8000\") VALUES (23, 10, 10, 10, 10, 10, 10, 10, 10), "
        "(301, 100, 100, 100, 100, 100, 100, 100, 100), (302, 1000, 1000, 1000, 1000, 1000, 1000, 1000, "
        "1000);"));
    auto s = ruota();
    ASSERT_TRUE(s->SetValoreAccessorio(171, 458)); // curve 301
    ASSERT_TRUE(s->SetValoreAccessorio(207, 574)); // curve 302
    const auto banda = [&] {
        s->LoadAttenuazione(23, 0);
        return s->Attenuazioni[0];
    };
    EXPECT_EQ(banda(), 10 + 2 + 100 + 1000) << "own, 98, both banks";
    ASSERT_TRUE(s->SetValoreAccessorio(207, 576));
    EXPECT_EQ(banda(), 10 + 2 + 100);
    ASSERT_TRUE(s->GetSerranda(3)->SetValoreAccessorio(opzserr::GrigliaProtezione, opzserr::GrigliaSi));
    EXPECT_EQ(banda(), 10 + 2 + 100 + 0) << "99 adds nothing in the lowest band";
    EXPECT_EQ(s->Attenuazioni[3], 10 + 3 + 100 + 1) << "but 1 dB from 500 Hz";
    for (int n : {1, 3})
        ASSERT_TRUE(s->GetSerranda(n)->SetValoreAccessorio(opzserr::ModelloSerranda, opzserr::Nessuna));
    ASSERT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloNo));
    EXPECT_EQ(banda(), 10 + 1 + 100) << "97 without any damper";
}

// The data sheet: the wheel's capacity and efficiency at placeholders 327
// and 328, then the recovery base's values; nothing without a document.
TEST_F(RotativoTesti, TheDataSheetGetsTheCapacityAndTheEfficiency) {
    struct Documento : CDocumentoCapitolato {
        void Attiva() override {}
        void AzzeraFormatoRicerca() override {}
        void CopiaTutto() override {}
        void ChiudiSenzaSalvare() override {}
        void SostituisciSegnaposto(int chiave, const QString& valore) override {
            segnaposto[chiave] = valore;
        }
        QMap<int, QString> segnaposto;
    };
    struct Word : CDocumentoWord {
        void FiltraCapitolati(const QString&) override {}
        CDocumentoCapitolato* InsertCapitolato(int idSezione) override {
            tipi.push_back(idSezione);
            return conDocumento ? &documento : nullptr;
        }
        bool ReplaceTesto(CDocumentoCapitolato&, int, CBaseSect*) override { return true; }
        std::vector<int> tipi;
        bool conDocumento = true;
        Documento documento;
    };
    auto s = ruota();
    Word word;
    s->FillSchedaTecnica(nullptr, &word, 0);
    EXPECT_EQ(word.tipi, std::vector<int>{23});
    EXPECT_EQ(word.documento.segnaposto.value(327), QStringLiteral("27.46"));
    EXPECT_EQ(word.documento.segnaposto.value(328), QStringLiteral("77.84"));
    EXPECT_EQ(word.documento.segnaposto.value(321), FormatNumber(s->PORTESTERNA, 2))
        << "the base's rows follow";
    // Numbers as the base writes its own: no trailing zeros.
    s->Risultato.rPOTENZA = 30.004, s->Risultato.rRENDIMENTO = 77.8;
    s->FillSchedaTecnica(nullptr, &word, 0);
    EXPECT_EQ(word.documento.segnaposto.value(327), QStringLiteral("30"));
    EXPECT_EQ(word.documento.segnaposto.value(328), QStringLiteral("77.8"));
    Word senza;
    senza.conDocumento = false;
    EXPECT_FALSE(s->FillSchedaTecnica(nullptr, &senza, 0));
    EXPECT_FALSE(s->FillSchedaTecnica(nullptr, nullptr, 0));
}

// ---- Prices ---------------------------------------------------------------------------------

TEST_F(RotativoTesti, PriceItemsAndBillOfMaterialsDump) {
    struct Caso {
        const char* nome;
        int ditta;
        const char* modello;
    };
    const Caso casi[] = {
        {"maker 1", 1, "  ORX 1600/200 HY  "},
        {"Hoval, model text with semicolons", 3, "  RRT 1600 N ; 200 mm ; A1"},
        {"maker 1, no model", 1, ""},
    };
    QString text;
    QTextStream out(&text);
    for (const Caso& c : casi) {
        auto s = ruota(c.ditta);
        s->Risultato.rMODELLO = QString::fromUtf8(c.modello);
        s->DistintaBase.clear();
        s->BuildPrezzi();
        out << c.nome << "\n";
        for (size_t i = 0; i < s->Prezzi.size(); ++i) {
            const priceInfo& p = s->Prezzi[i];
            out << QString::asprintf("  item %d ", int(i)) << p.codicePrezzo
                << QString::asprintf(" price=%.4f qty=%.3f kg=%.2f bom=%d\n", euro(p.prezzoUnitario),
                                     p.quantita, p.pesoUnitario, int(p.linkDiBa));
        }
        for (const elemdistbase& e : s->DistintaBase)
            out << "  element [" << e.descrizione << "] code [" << e.codiceArticolo << "] "
                << QString::asprintf("price=%.4f qty=%.0f kg=%.2f type=%d\n", euro(e.prezzoUnitario),
                                     e.quantita, e.pesoUnitario, e.tipoPrezzo);
    }
    out.flush();
    EXPECT_TRUE(matchesGolden(
        text.toUtf8(), QStringLiteral("tests/sections/recovery/rotary/testi/golden/prezzi_ruota.txt")));
}

TEST_F(RotativoTesti, ArticleCodesByMaker) {
    struct Caso {
        int ditta;
        const char* modello;
        const char* codice;
    };
    for (const Caso& c : {Caso{1, "  ORX 1600  ", "REC ORX 1600"}, Caso{1, "", "REC "},
                          Caso{3, " RRT  1600 ; 200 ; A", "RRT  1600 "}, Caso{3, "  RRT 1600  ", "RRT 1600 "},
                          Caso{3, "", " "}, Caso{3, ";x", " "}})
        EXPECT_EQ(CRecupRotativoSect::CodiceArticolo(c.ditta, QString::fromUtf8(c.modello)),
                  QString::fromUtf8(c.codice))
            << c.ditta << " [" << c.modello << "]";
}

TEST_F(RotativoTesti, InTheJovLineTheWheelCostsNothing) {
    SetLineaProdotto(2);
    auto s = ruota();
    s->DistintaBase.clear();
    s->BuildPrezzi();
    ASSERT_EQ(s->Prezzi.size(), 1u);
    EXPECT_EQ(euro(s->Prezzi[0].prezzoUnitario), 0.0);
    EXPECT_TRUE(s->DistintaBase.empty());
    SetLineaProdotto(1);
}

TEST_F(RotativoTesti, TheProductionSheetGetsTheSizeCodeAndTheRecirculationDamper) {
    auto s = ruota();
    serranda(s->GetSerranda(2), 1000, 500, 1);
    struct Caso {
        int altezza;
        const char* codice;
    };
    for (const Caso& c : {Caso{950, "09"}, Caso{2400, "24"}, Caso{1699, "16"}, Caso{0, "00"}}) {
        Worksheet foglio;
        s->Risultato.rALTEZZA = c.altezza;
        s->OnCodiceDiBa(&foglio);
        EXPECT_EQ(foglio.Cella(QStringLiteral("B78")).toString(), QLatin1String(c.codice)) << c.altezza;
        EXPECT_EQ(foglio.Cella(QStringLiteral("B83")).toDouble(), 500);
        EXPECT_EQ(foglio.Cella(QStringLiteral("C83")).toDouble(), 1000);
        EXPECT_EQ(foglio.Cella(QStringLiteral("E83")).toInt(), 1);
    }
    ASSERT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloNo));
    Worksheet foglio;
    s->OnCodiceDiBa(&foglio);
    EXPECT_EQ(foglio.NumeroCelle(), 1) << "only the size code without the damper";
    s->OnCodiceDiBa(nullptr);
}

TEST_F(RotativoTesti, SmallAnswersOfTheWheel) {
    auto s = ruota();
    CValAccessorioInfo v738;
    v738.idAccessorio = 243, v738.idValore = 738;
    CValAccessorioInfo v737 = v738;
    v737.idValore = 737;
    const CAccessorioInfo o;
    EXPECT_TRUE(s->IsAccessorioAmmesso(nullptr, o, v738)) << "with the recirculation damper";
    ASSERT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloNo));
    EXPECT_FALSE(s->IsAccessorioAmmesso(nullptr, o, v738));
    EXPECT_TRUE(s->IsAccessorioAmmesso(nullptr, o, v737));
    EXPECT_EQ(s->GetTipoRecuperatore(), 2);
    EXPECT_DOUBLE_EQ(s->GetRisultatoSelezione(), 74.7);
    EXPECT_FALSE(s->HasNoCalcoloEstate());
    s->Ditta = 3;
    EXPECT_TRUE(s->HasNoCalcoloEstate());
    SetLineaProdotto(2);
    EXPECT_FALSE(s->HasNoCalcoloEstate());
    SetLineaProdotto(1);
}

} // namespace
