// The plate exchanger's small answers, prices and texts with a scripted
// selection result: the pack's block name, the pressure drops, the special
// height, the real length and the module split; the price items, the bill
// of materials and the workbook cells (goldens), the article codes, the
// accessory it refuses and its warning; the data-grid tokens, the short
// description and the component rows (golden), the filter-bank lines and
// the data sheet.
#include "sections/recovery/plate/RecupStaticoSect.h"

#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/office/Worksheet.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionKinds.h"
#include "sections/framework/SectionTexts.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/TestiInglesi.h"
#include "tests/sections/recovery/RecuperatoreFixture.h"

#include <QTextStream>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

using testi::P;

// The plate with its length, height and validity given by the test (the
// geometry and the validity rules have their own tests).
class PiastraProva : public CRecupStaticoSect {
public:
    // These three overrides read plain members, so a case can change a value on a plate that is
    // already built and the next call sees it.
    int GetLunghezza() override { return lunghezza; }
    int GetAltezza() override { return altezza; }
    bool IsValida() override { return valida; }
    // The default length lies under the 2400 mm that RealLengthForTheModuleSplit still expects
    // back unchanged, and the plate starts out valid, so a test sets only the values it is about.
    int lunghezza = 1800, altezza = 1900;
    bool valida = true;
};

// Each test builds its plates with piastra() on the shared offer_ and changes them through
// opzione(). Those plates are never handed to the offer, but offer_ and the product line outlive
// each of them, so a value set there in one pass of a loop is still in force in the next unless
// the case sets it again.
class StaticoTesti : public RecuperatoreFixture {
protected:
    void SetUp() override {
        RecuperatoreFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // tested here before going on. TearDown still runs after such a failure, and
        // ChiudiTestiInglesi is then called without ApriTestiInglesi before it.
        if (HasFatalFailure()) return;
        ApriTestiInglesi();
    }
    void TearDown() override {
        ChiudiTestiInglesi();
        SetLineaProdotto(1);
        RecuperatoreFixture::TearDown();
    }

    // A plate at the unit's third place with the catalogue's options, its
    // banks' options and the machine, dampers sized by hand, banks laid out
    // for an 1100 mm pack, and the scripted result of the maker's exchanger.
    std::unique_ptr<PiastraProva> piastra(int costruttore = 1) {
        // The caller owns the plate. The plate and its two banks hold plain pointers to offer_, so
        // they must not outlive the fixture. Posizione counts from 1, and the offer's own section
        // at that place stays where it is.
        auto s = std::make_unique<PiastraProva>();
        s->Offerta = &offer_;
        s->Posizione = 3;
        s->CaricaAccessoriCatalogo();
        for (CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
            b->Offerta = &offer_;
            b->SetPosizione(3);
            b->CaricaAccessoriCatalogo();
            b->SetMacchina(offer_.IDMacchina);
        }
        s->SetMacchina(offer_.IDMacchina);
        s->COSTRUTTORE = costruttore;
        s->PORTESTERNA = 4000, s->PORTESPULSA = 3600;
        risultato(*s, costruttore);
        for (CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
            b->AltezzaBanco = 700;
            b->BaseBanco = 1100;
            b->PortataBanco = s->PORTESTERNA;
        }
        // The steps keep an order here: the scripted result and the bank sizes are in place before
        // the banks are laid out, and curva() follows because the layout would wipe a curve set
        // earlier. A test that calls CalcManiglieRecupero again must call curva() again too.
        s->CalcManiglieRecupero(false);
        curva(*s);
        // Sizes the demo price list carries.
        serranda(s->GetSerranda(1), 900, 610, 1);
        serranda(s->GetSerranda(2), 700, 310, 1);
        serranda(s->GetSerranda(3), 900, 610, 1);
        return s;
    }
    // The pressure-drop curve the class options give the banks (their
    // layout resets it).
    static void curva(CRecupStaticoSect& s) {
        for (CFiltriACellaRec* b : {&s.FiltroRec, &s.FiltroRecEsp})
            b->IdPerdite = 301;
    }
    // The default branch gives maker 1's code with a blank at both ends, so tests that keep this
    // code also exercise the handling of outer blanks. Tests about the code's text replace it
    // through SetCodice.
    static const char* codice(int costruttore) {
        switch (costruttore) {
        case 3:
            return "SP-H 1100 E 0850 BP";
        case 4:
            return "QSX-I-3-110-1100-CM";
        default:
            return " WZA0 1100 0850 H ";
        }
    }
    // The chosen exchanger and its check season as the selection leaves them.
    static void risultato(CRecupStaticoSect& s, int costruttore) {
        // The main record and the check record get different figures for the same quantities, such
        // as 12.41 and 27.1 for rTESTERNA or 156 and 151 for rDPESTERNA, so a printed figure shows
        // which record it was read from. Making two of them equal would hide a mix-up of the
        // seasons.
        SRecuResult& r = s.Risultato;
        r.rVALIDO = 1;
        r.SetCodice(QString::fromLatin1(codice(costruttore)));
        // Two exchangers of 850 make the total of 1700, so a text that prints the single length
        // where the total is due can be told apart.
        r.rALTEZZA = 1100, r.rLUNGHEZZA = 850, r.rLUNGHTOT = 1700, r.rNUMREC = 2;
        r.rLUNGHALETTATA = 830, r.rLUNGHBYPASS = 250, r.rPESO = 212, r.rPREZZO = 3456.78;
        r.rTESTERNA = 12.41, r.rTESPULSA = 5.37, r.rURESTERNA = 41, r.rURESPULSA = 88;
        // The plain drops are whole numbers and the REALE ones have decimals, 156 against 158.4,
        // which shows which of the two fields an answer uses.
        r.rDPESTERNA = 156, r.rDPESPULSA = 149, r.rDPESTERNAREALE = 158.4, r.rDPESPULSAREALE = 150.6;
        r.rPOTENZA = 24.567, r.rRENDIMENTO = 71.23, r.rRAPPTEMP = 69.8, r.rRENDLATO1 = 71.2,
        r.rRENDLATO2 = 8.4;
        r.rRENDERP = 73.45, r.rDPAMMISSIBILE = -1800, r.rDPESTERNAREALEEST = 171.2;
        r.rVALORE18 = -3.46, r.rVALORE110 = 14.25, r.rVALORE109 = 2650.4;
        SRecuResult& v = s.RisultatoVerifica;
        v.rVALIDO = 1;
        v.rTESTERNA = 27.1, v.rTESPULSA = 30.2, v.rURESTERNA = 55, v.rURESPULSA = 42;
        v.rDPESTERNA = 151, v.rDPESPULSA = 145, v.rDPESTERNAREALE = 152.3, v.rDPESPULSAREALE = 146.7;
        v.rPOTENZA = 5.91, v.rRENDIMENTO = 64.4, v.rRAPPTEMP = 63.9, v.rRENDLATO1 = 64.4, v.rRENDLATO2 = 3.1;
    }
    // An option value set as a stored row would set it (the plate's own
    // option rows may be missing from the catalogue).
    static void opzione(CBaseSect& s, int o, int v) { s.Accessori[o].valore = v; }
    // The text is taken by value and changed in place by ReplaceText, so the caller's text stays
    // as it was and calls can be nested to fill (V1) and then (V2).
    static QString conV(QString testo, const char* codice, const char* valore) {
        ReplaceText(QString::fromLatin1(codice), testo, QString::fromLatin1(valore));
        return testo;
    }
    // Asks for a single token as the text "/v6" for id 6. The output starts empty on each call, so
    // the return value is that token's text alone, and an empty text and a single blank remain
    // distinguishable.
    static QString token(CRecupStaticoSect& s, int id) {
        QString out;
        s.GetDescrizioneTecnica(id, QStringLiteral("/v%1").arg(id), out);
        return out;
    }
};

// ---- Block name and small answers ----------------------------------------------------------

TEST_F(StaticoTesti, BlockNamesByMaker) {
    struct Caso {
        int costruttore;
        const char* modello;
        bool bypass, verticale, ruotato;
        const char* nome;
    };
    // In maker 1's cases the letter H or V follows verticale, in maker 4's it follows ruotato and
    // is V when that is false. The lone 3 in maker 4's code is skipped when present:
    // QSX-I-3-220-1100 and QSX-I-220-1100 both give QSX-I-220-V_L. Maker 3 has no block, hence the
    // empty name.
    const Caso casi[] = {
        {1, " WZA0 1100 0850 H ", false, false, false, "UZ-1100-H_L"},
        {1, "WZA0 1100 0850 H", true, false, false, "UZ-1100-BP-H_L"},
        {1, "WZA0 1100 0850 H", false, true, false, "UZ-1100-V_L"},
        // A code shorter than the size's place: the size is what there is.
        {1, "WZA0 11", false, false, false, "UZ-11-H_L"},
        {1, "WZA", false, false, false, "UZ--H_L"},
        {1, "", true, true, false, "UZ--BP-V_L"},
        {4, "QSX-I-3-220-1100", false, false, false, "QSX-I-220-V_L"},
        {4, "QSX-I-220-1100", false, false, false, "QSX-I-220-V_L"},
        {4, "QSX-N-3-150-900", true, false, true, "QSX-N-150-BP-H_L"},
        {4, "QSX-N-150-900", false, false, true, "QSX-N-150-H_L"},
        {4, "QSX-3-100-700", false, false, false, "QSX-100-V_L"},
        {4, "QSX-100-700", false, false, false, "QSX-100-V_L"},
        // No "-" after the series part: an empty size.
        {4, "QSX-N-150", false, false, false, "QSX-N--V_L"},
        {4, "", false, false, false, "QSX--V_L"},
        {3, "SP-H 1100", true, false, false, ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CRecupStaticoSect::NomeBlocco(c.costruttore, QString::fromLatin1(c.modello), c.bypass,
                                                c.verticale, c.ruotato),
                  QString::fromLatin1(c.nome))
            << c.costruttore << " [" << c.modello << "]";
    // The section reads the bypass option and the unit's installation flag.
    auto s = piastra(1);
    // With the bypass option at 237 and RipresaAffiancata at 1 the name carries both BP and V,
    // just as the static function answers when bypass and verticale are true. The blanks around
    // the scripted code do not reach the name.
    opzione(*s, opzrec::Bypass, 237);
    offer_.RipresaAffiancata = 1;
    EXPECT_EQ(s->GetNomeBloccoDisegno(), QStringLiteral("UZ-1100-BP-V_L"));
    offer_.RipresaAffiancata = 0;
    opzione(*s, opzrec::Bypass, 236);
    s->COSTRUTTORE = 3;
    EXPECT_EQ(s->GetNomeBloccoDisegno(), QString());
    // The drawing hooks: no second copy, style 0 for both copies.
    EXPECT_FALSE(s->IsPaccoDoppio());
    for (short copia : {0, 1}) {
        EXPECT_EQ(s->GetStileRiquadro(copia), 0);
        EXPECT_EQ(s->GetTrattoRiquadro(copia), 0);
    }
    // This compares pointers: the recovery data is damper 1 itself, not a copy with equal values.
    EXPECT_EQ(s->GetDatiRecupero(), s->GetSerranda(1));
}

TEST_F(StaticoTesti, PressureDropOfEachSide) {
    auto s = piastra();
    // Without banks the answer is the result's own whole-number drop. Side 0 reads rDPESTERNA,
    // while 1 and 2 both give rDPESPULSA.
    s->ConFiltroRec = s->ConFiltroRecEsp = false;
    EXPECT_EQ(s->GetPerditaCarico(0), 156);
    EXPECT_EQ(s->GetPerditaCarico(1), 149) << "the result's drop unchanged";
    EXPECT_EQ(s->GetPerditaCarico(2), 149);
    s->ConFiltroRec = s->ConFiltroRecEsp = true;
    // The banks have just been switched on, so they are laid out again, and the curve that the
    // layout resets is set once more before any drop is read.
    s->CalcManiglieRecupero(false);
    curva(*s);
    // Without a filtering area the sums below would prove little, so the test stops here if the
    // layout gave the bank none.
    ASSERT_GT(s->FiltroRec.AreaFiltrante, 0);
    // Each bank is asked with the side it stands on, 0 for FiltroRec and 1 for FiltroRecEsp. The
    // sums below are compared exactly, so the section must add the bank's drop unrounded.
    const double banco = s->FiltroRec.GetPerditaCarico(0), bancoEsp = s->FiltroRecEsp.GetPerditaCarico(1);
    EXPECT_GT(banco, 0);
    EXPECT_EQ(s->GetPerditaCarico(0), 156 + banco);
    EXPECT_EQ(s->GetPerditaCarico(1), 149 + bancoEsp);
    // An invalid plate answers -1 on both sides although the banks are still fitted: the bank's
    // drop must not be added to the -1, or the callers could no longer recognise it.
    s->valida = false;
    EXPECT_EQ(s->GetPerditaCarico(0), -1);
    EXPECT_EQ(s->GetPerditaCarico(1), -1);
}

TEST_F(StaticoTesti, SpecialHeight) {
    // The height is cut to a whole number before the wall thickness is added. A height of 1500.7
    // with walls of 50 would give 1550 and not 1550.7, and the exact comparison below depends on
    // that order.
    const double alta = short(offer_.GetAltezza(99)) + offer_.GetSpessorePareti(-1);
    struct Caso {
        int altezza;
        bool verticale, ricircolo;
        double atteso;
    };
    // The limit itself still counts as fitting one module. One millimetre more gives the special
    // height in any arrangement, while at exactly this height only a stacked unit with the
    // recirculation damper gets it, and the others answer -1.
    const int hmax = offer_.AltezzaMaxMonoblocco;
    for (const Caso& c :
         {Caso{hmax + 1, false, false, alta}, Caso{hmax, false, true, -1}, Caso{hmax, true, true, alta},
          Caso{hmax, true, false, -1}, Caso{hmax + 1, true, false, alta}}) {
        auto s = piastra();
        s->altezza = c.altezza;
        offer_.Verticale = c.verticale;
        opzione(*s->GetSerranda(2), opzserr::Ricircolo,
                c.ricircolo ? opzserr::RicircoloZincata : opzserr::RicircoloNo);
        EXPECT_EQ(s->GetAltezzaSpeciale(), c.atteso) << c.altezza << " " << c.verticale << " " << c.ricircolo;
    }
    offer_.Verticale = false;
}

TEST_F(StaticoTesti, RealLengthForTheModuleSplit) {
    // In this test the local P hides the text function P brought in by the using declaration
    // above, so no text can be looked up by that name here.
    const double P = offer_.GetProfiloSerie(-1);
    const int hmax = offer_.AltezzaMaxMonoblocco;
    // The width is compared with a whole-number threshold. int(bw) never lies above bw and int(bw)
    // + 1 always does, so the two thresholds make the same section count once as wide and once as
    // narrow without changing its size.
    const double bw = offer_.GetBaseConPareti(3);
    struct Caso {
        const char* nome;
        int linea, lunghezza, altezza;
        bool verticale, ricircolo;
        int wmax;
        double atteso;
    };
    // The recirculation damper is 310 mm high.
    const Caso casi[] = {
        {"2400 mm in any unit", 1, 2400, hmax + 500, true, false, 1, 2400},
        {"stacked, no damper, tall and wide", 1, 2401, hmax + 1, true, false, int(bw), 1200.5},
        {"stacked, no damper, not tall", 1, 2401, hmax, true, false, 1, 2401},
        {"stacked, no damper, narrow", 1, 2401, hmax + 1, true, false, int(bw) + 1, 2401},
        {"stacked with the damper, wide", 1, 3000, 1000, true, true, int(bw), 3000 - (2 * P + 310 + 100)},
        {"stacked with the damper, narrow", 1, 3000, 1000, true, true, int(bw) + 1, 3000},
        {"side by side, tall and wide", 1, 3000, hmax + 1, false, true, int(bw), 3000 - (P + 310 + 100)},
        {"side by side without the damper: its height counts", 1, 3000, hmax + 1, false, false, int(bw),
         3000 - (P + 310 + 100)},
        {"side by side, Jov line", 2, 3000, hmax + 1, false, false, int(bw), 2200},
        {"side by side, not tall", 1, 3000, hmax, false, true, int(bw), 3000},
    };
    for (const Caso& c : casi) {
        auto s = piastra();
        SetLineaProdotto(c.linea);
        s->lunghezza = c.lunghezza, s->altezza = c.altezza;
        offer_.Verticale = c.verticale;
        offer_.LarghezzaSogliaModulo = c.wmax;
        opzione(*s->GetSerranda(2), opzserr::Ricircolo,
                c.ricircolo ? opzserr::RicircoloZincata : opzserr::RicircoloNo);
        EXPECT_DOUBLE_EQ(s->GetLunghezzaReale(), c.atteso) << c.nome;
        SetLineaProdotto(1);
    }
    offer_.Verticale = false;
    offer_.LarghezzaSogliaModulo = 2250;
}

TEST_F(StaticoTesti, ModuleSplitBeforeTheNextSection) {
    // The section stands at place 3; place 4 gets the section of the case.
    const auto dopo = [&](int tipo) {
        // The registry creates the section and release() hands it to the offer. SetSezione counts
        // from 0, so index 3 is the place right after Posizione 3.
        std::unique_ptr<CBaseSect> n = CRegistroSezioni::Istanza().Crea(tipo);
        // An ASSERT inside the lambda leaves only the lambda and the test goes on, so the
        // humidifier case checks the neighbour again before relying on it.
        ASSERT_TRUE(n) << tipo;
        offer_.SetSezione(3, n.release());
    };
    auto s = piastra();
    dopo(SezUmidifPacco);
    // GetSezioneSuccessiva counts places from 1, unlike SetSezione. This confirms that the new
    // section really is the one the plate sees next.
    ASSERT_TRUE(COffer::IsUmidificatore(offer_.GetSezioneSuccessiva(3, 1)));
    for (int reason : {0, 1, 5, 9, 11, 20})
        EXPECT_FALSE(s->CanSplitModulo(1000, reason)) << reason;
    // In front of a humidifier, 10 is the one reason among those tried that allows the split; the
    // neighbouring 9 and 11 are refused like the rest.
    EXPECT_TRUE(s->CanSplitModulo(1000, 10));
    // Product line 2 follows the framework's rule, humidifier or not.
    SetLineaProdotto(2);
    // The qualified call skips the virtual dispatch and runs the framework's own rule, so the
    // expected value follows that rule if it changes.
    for (int reason : {0, 10})
        EXPECT_EQ(s->CanSplitModulo(1000, reason), s->CBaseSect::CanSplitModulo(1000, reason)) << reason;
    SetLineaProdotto(1);
    dopo(SezFiltroCella);
    for (int reason : {0, 10, 11})
        EXPECT_TRUE(s->CanSplitModulo(1000, reason)) << reason;
    // Before a junction or at the end, the framework's rule.
    dopo(SezGiunzione);
    for (int reason : {0, 10, 11})
        EXPECT_EQ(s->CanSplitModulo(1000, reason), s->CBaseSect::CanSplitModulo(1000, reason)) << reason;
    // The number of sections is also the last place, because places count from 1. The plate then
    // has no section after it.
    s->Posizione = offer_.GetNumSezioni();
    EXPECT_EQ(s->CanSplitModulo(1000, 0), s->CBaseSect::CanSplitModulo(1000, 0));
}

// ---- Prices, article code, workbook cells ----------------------------------------------------

TEST_F(StaticoTesti, PriceItemsAndBillOfMaterialsDump) {
    struct Caso {
        const char* nome;
        int costruttore, serie;
        const char* modello;
    };
    // The codes are set again after piastra() so that a case can carry blanks, none or no text at
    // all. The last case shows that an empty code still has to go through the pricing without an
    // error, since the result stays marked as valid.
    const Caso casi[] = {
        {"maker 1, blanks in the code", 1, 319, " WZA0 1100 0850 H "},
        {"maker 1, stock code", 1, 320, "WZA0 1100 0850 H"},
        {"Hoval", 3, 319, "SP-H 1100 E 0850 BP"},
        {"ERI", 4, 319, "QSX-I-3-110-1100-CM"},
        {"maker 1, no model", 1, 320, ""},
    };
    QString text;
    QTextStream out(&text);
    for (const Caso& c : casi) {
        auto s = piastra(c.costruttore);
        opzione(*s, 123, c.serie);
        s->Risultato.SetCodice(QString::fromLatin1(c.modello));
        // Emptied so that the dump lists only the elements of the BuildPrezzi call that follows.
        s->DistintaBase.clear();
        s->BuildPrezzi();
        out << c.nome << "\n";
        for (size_t i = 0; i < s->Prezzi.size(); ++i) {
            const priceInfo& p = s->Prezzi[i];
            // Prices go out with four decimals and weights with two, so smaller differences do not
            // show up in the golden. The whole text is compared, hence a change to the order, the
            // labels or the decimals here needs a new golden file as well.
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
        text.toUtf8(), QStringLiteral("tests/sections/recovery/plate/testi/golden/prezzi_piastre.txt")));
}

TEST_F(StaticoTesti, ArticleCodesByMaker) {
    struct Caso {
        int costruttore;
        bool stock;
        const char* modello;
        const char* codice;
    };
    // For a stock code of maker 1 the answer is STKI, characters 6-7, an A and characters 11-14:
    // WZA0 1100 0850 H gives 11 and 0850, so STKI11A0850. Without stock all blanks go, the inner
    // ones too. Makers 3 and 4 get the code back as it is, outer blanks included, even with the
    // stock flag set.
    const Caso casi[] = {
        // Characters 6-7 and 11-14 (1-based) of a code of 14 characters or more.
        {1, true, "WZA0 1100 0850 H", "STKI11A0850"},
        {1, true, "ABCDEFGHIJKLMN", "STKIFGAKLMN"},
        // Shorter codes give what there is, never a read beyond the text.
        {1, true, "ABCDEFGHIJKL", "STKIFGAKL"},
        {1, true, "ABCDEF", "STKIFA"},
        {1, true, "", "STKIA"},
        {1, false, "  WZA0 1100  0850 H  ", "WZA011000850H"},
        {1, false, "", ""},
        {3, true, " SP-H 1100 ", " SP-H 1100 "},
        {4, false, "QSX-I-3-110", "QSX-I-3-110"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CRecupStaticoSect::CodiceArticolo(c.costruttore, c.stock, QString::fromLatin1(c.modello)),
                  QString::fromLatin1(c.codice))
            << c.costruttore << " " << c.stock << " [" << c.modello << "]";
}

TEST_F(StaticoTesti, InTheJovLineOneItemAtZeroAndNoElement) {
    SetLineaProdotto(2);
    for (int costruttore : {1, 4}) {
        auto s = piastra(costruttore);
        s->DistintaBase.clear();
        s->BuildPrezzi();
        // The size is checked first because the lines below read the first item. Its quantity is 1
        // and its price 0 although the scripted result has two exchangers and a price of 3456.78.
        ASSERT_EQ(s->Prezzi.size(), 1u);
        EXPECT_EQ(euro(s->Prezzi[0].prezzoUnitario), 0.0);
        EXPECT_EQ(s->Prezzi[0].quantita, 1.0);
        EXPECT_TRUE(s->DistintaBase.empty());
    }
}

TEST_F(StaticoTesti, ElementTypeByMaker) {
    // The type is read from the last element of the bill of materials, so an element added after
    // the exchanger would break this test. The check for an empty list comes first because back()
    // on an empty vector is undefined.
    for (const auto& [costruttore, tipo] : {std::pair{1, 108}, std::pair{3, 110}, std::pair{4, 113}}) {
        auto s = piastra(costruttore);
        s->DistintaBase.clear();
        s->BuildPrezzi();
        ASSERT_FALSE(s->DistintaBase.empty());
        EXPECT_EQ(s->DistintaBase.back().tipoPrezzo, tipo) << costruttore;
    }
}

TEST_F(StaticoTesti, ModelFamily) {
    struct Caso {
        const char* modello;
        int opzione0, famiglia;
    };
    // The plate is of maker 1 throughout, so the family comes from the code's text: OZA gives 2,
    // WZA gives 1 and other or empty text gives 4. Value 0 of option 0 goes before the text and
    // turns a WZA code into 3. A -1 here leaves the option as the catalogue loaded it.
    for (const Caso& c : {Caso{"OZA 11", -1, 2}, Caso{"WZA 11", -1, 1}, Caso{"SP-H", -1, 4}, Caso{"", -1, 4},
                          Caso{"WZA 11", 0, 3}}) {
        auto s = piastra();
        s->Risultato.SetCodice(QString::fromLatin1(c.modello));
        if (c.opzione0 >= 0) opzione(*s, 0, c.opzione0);
        EXPECT_EQ(s->GetFamigliaModello(), c.famiglia) << c.modello;
    }
}

// The cells of three exchangers: maker 1 with bypass and the recirculation
// damper in a stacked unit, the same without bypass, and one without the
// recirculation damper in a unit taller than a module.
TEST_F(StaticoTesti, WorkbookCellsDump) {
    struct Caso {
        const char* nome;
        const char* modello;
        int bypass;
        bool ricircolo, verticale, alta;
    };
    const Caso casi[] = {
        {"family 1, bypass, recirculation damper, stacked", "WZA 11", 237, true, true, false},
        {"family 2, no bypass", "OZA 11", 236, true, false, false},
        {"family 4, no recirculation damper, taller than a module", "SP-H", 237, false, false, true},
    };
    QString text;
    QTextStream out(&text);
    for (const Caso& c : casi) {
        // Maker 1 in all three cases, also for the SP-H code: only the text of the code is changed
        // to reach another model family.
        auto s = piastra();
        s->Risultato.SetCodice(QString::fromLatin1(c.modello));
        opzione(*s, opzrec::Bypass, c.bypass);
        opzione(*s->GetSerranda(2), opzserr::Ricircolo,
                c.ricircolo ? opzserr::RicircoloZincata : opzserr::RicircoloNo);
        offer_.Verticale = c.verticale;
        s->altezza = c.alta ? offer_.AltezzaMaxMonoblocco + 1 : 1900;
        s->QuotaComponenti = 1234.5;
        s->FiltroRec.CFiltri::Tipo = 12;
        Worksheet foglio;
        s->OnCodiceDiBa(&foglio);
        out << c.nome << "\n";
        // The last three addresses are filled only with the recirculation damper. The sheet is new
        // for each case, so a cell that was not written comes back as an invalid value and is
        // dumped as untouched instead of showing the previous case's figure.
        for (const char* cella : {"M8", "N8", "O10", "P10", "Q8", "H8", "G8", "J8", "K8", "J10", "K10", "L10",
                                  "I10", "E19", "J12", "K12"}) {
            const QVariant v = foglio.Cella(QLatin1String(cella));
            out << "  " << cella << " " << (v.isValid() ? v.toString() : QStringLiteral("(untouched)"))
                << "\n";
        }
    }
    offer_.Verticale = false;
    out.flush();
    EXPECT_TRUE(matchesGolden(
        text.toUtf8(), QStringLiteral("tests/sections/recovery/plate/testi/golden/celle_piastre.txt")));
}

TEST_F(StaticoTesti, WorkbookBypassCellAndTheRecirculationDamper) {
    auto s = piastra();
    const auto p10 = [&] {
        // A new sheet for each call keeps an earlier value from passing as the answer. A cell that
        // was never written would read as 0, so the expected 1 also proves the write.
        Worksheet foglio;
        s->OnCodiceDiBa(&foglio);
        return foglio.Cella(QStringLiteral("P10")).toInt();
    };
    opzione(*s, opzrec::Bypass, 236);
    // Without bypass the cell is 1 whatever bypass length the result carries, even 1200.
    for (int bypass : {0, 250, 1200}) {
        s->Risultato.rLUNGHBYPASS = bypass;
        EXPECT_EQ(p10(), 1) << bypass;
    }
    opzione(*s, opzrec::Bypass, 237);
    // 259 mm is cut to 25 whole centimetres and not rounded to 26; less 8 that makes 17.
    s->Risultato.rLUNGHBYPASS = 259;
    EXPECT_EQ(p10(), 25 - 8);
    // O10: the finned length in whole centimetres, divided by 5 (not in
    // whole numbers), less 2.
    const std::pair<int, double> o10[] = {{1000, 18}, {830, 14.6}, {839, 14.6}, {1234, 22.6}, {0, -2}};
    for (const auto& [alettata, atteso] : o10) {
        s->Risultato.rLUNGHALETTATA = alettata;
        Worksheet foglio;
        s->OnCodiceDiBa(&foglio);
        EXPECT_DOUBLE_EQ(foglio.Cella(QStringLiteral("O10")).toDouble(), atteso) << alettata;
    }
    // Without the recirculation damper the last three cells stay untouched.
    opzione(*s->GetSerranda(2), opzserr::Ricircolo, opzserr::RicircoloNo);
    Worksheet foglio;
    s->OnCodiceDiBa(&foglio);
    for (const char* cella : {"E19", "J12", "K12"})
        EXPECT_FALSE(foglio.Cella(QLatin1String(cella)).isValid()) << cella;
    // The sixteen addresses of WorkbookCellsDump less the three checked above. The count also
    // catches a cell written at an address no test reads.
    EXPECT_EQ(foglio.NumeroCelle(), 13);
    // A null sheet must simply be accepted; there is nothing to compare, and the test passes if
    // the call returns.
    s->OnCodiceDiBa(nullptr);
}

TEST_F(StaticoTesti, Value735OfOption241NeedsTheRecirculationDamper) {
    auto s = piastra();
    CValAccessorioInfo v735;
    v735.idAccessorio = 241, v735.idValore = 735;
    // Both variants are copied from the pair 241 and 735 and differ from it in one id each, which
    // shows that the refusal needs both ids to match.
    CValAccessorioInfo v734 = v735;
    v734.idValore = 734;
    CValAccessorioInfo altra = v735;
    altra.idAccessorio = 240;
    // The option record stays at its defaults, so the answers below rest on the ids in the value
    // record and on the damper.
    const CAccessorioInfo o;
    EXPECT_TRUE(s->IsAccessorioAmmesso(nullptr, o, v735)) << "with the recirculation damper";
    opzione(*s->GetSerranda(2), opzserr::Ricircolo, opzserr::RicircoloNo);
    EXPECT_FALSE(s->IsAccessorioAmmesso(nullptr, o, v735));
    EXPECT_TRUE(s->IsAccessorioAmmesso(nullptr, o, v734));
    EXPECT_TRUE(s->IsAccessorioAmmesso(nullptr, o, altra));
}

// The warning: an invalid fitted bank (157373 when a bank is dirty), and the
// adiabatic exchanger of the Jov line without a return fan in the upper deck.
TEST_F(StaticoTesti, TheWarningOfTheBanksAndOfTheAdiabaticFan) {
    auto s = piastra();
    struct Caso {
        bool fitted, valida, sporco;
        int atteso;
    };
    // The same plate serves all the rows, so each row sets every field it depends on. A bank that
    // is not fitted gives no warning even though it is marked invalid.
    for (const Caso& c : {Caso{false, false, false, 0}, Caso{true, true, false, 0},
                          Caso{true, false, false, 102840}, Caso{true, false, true, 157373}}) {
        s->ConFiltroRec = c.fitted, s->ConFiltroRecEsp = false;
        s->FiltroRec.Valida = c.valida ? 1 : 0;
        s->FiltroRec.PerditeAccumulate = {0, c.sporco ? 50 : 0};
        s->FiltroRec.PerditaPulitaTotale = c.sporco ? 80 : 0;
        // A value no case expects, so that a 0 afterwards proves the check cleared the message
        // instead of leaving it alone.
        s->IdMessaggio = -5;
        // The banks only warn: the section stays valid with 102840 or 157373 set. The missing fan
        // further down is different and makes the check return false.
        EXPECT_TRUE(s->ControllaValidita());
        EXPECT_EQ(s->IdMessaggio, c.atteso) << c.fitted << " " << c.valida << " " << c.sporco;
    }
    s->ConFiltroRec = false;

    // The Jov line's adiabatic exchanger: only a lower-deck return fan.
    SetLineaProdotto(2);
    s->IsRecAdiabatico = true;
    // The first fan of the offer is changed in place through a pointer the offer keeps owning. The
    // plate finds it by looking through the offer, so no link between the two has to be set.
    CBaseSect* fan = nullptr;
    for (int i = 0; i < offer_.GetNumSezioni() && !fan; ++i)
        if (offer_.GetSezione(i)->IdSezione == SezVentilatore) fan = offer_.GetSezione(i);
    ASSERT_TRUE(fan);
    fan->VentilatoreRipresa = 1;
    fan->OnTop = 0;
    EXPECT_FALSE(s->ControllaValidita());
    EXPECT_EQ(s->IdMessaggio, 30167);
    // Makes sure the message number has a text in the catalogue the fixture opened.
    EXPECT_FALSE(P(30167).isEmpty());
    fan->OnTop = 1;
    EXPECT_TRUE(s->ControllaValidita());
    EXPECT_EQ(s->IdMessaggio, 0);
    fan->VentilatoreRipresa = 0;
    EXPECT_FALSE(s->ControllaValidita()) << "a supply fan in the upper deck does not count";
    // Product line 1 and the plain plate need no fan.
    s->IsRecAdiabatico = false;
    EXPECT_TRUE(s->ControllaValidita());
    SetLineaProdotto(1);
    s->IsRecAdiabatico = true;
    EXPECT_TRUE(s->ControllaValidita());
}

// ---- Data-grid tokens, short description, component rows, data sheet ------------------------

// The tokens, the short description and the component rows for a winter
// maker-1 exchanger with bypass and both banks, the same designed for
// summer with the check, a Hoval exchanger without bypass, banks or
// recirculation damper, and an adiabatic ERI exchanger of the Jov line.
TEST_F(StaticoTesti, TokensDescriptionAndComponentRowsDump) {
    struct Caso {
        const char* nome;
        int costruttore, linea, inverno, stampa, verifica;
        bool bypass, banchi, ricircolo, adiabatico;
        std::vector<std::pair<int, int>> opzioni;
    };
    const Caso casi[] = {
        {"maker 1, winter with the summer check, bypass, both banks",
         1,
         1,
         1,
         1,
         1,
         true,
         true,
         true,
         false,
         {{87, 233},
          {88, 235},
          {152, 393},
          {206, 571},
          {153, 688},
          {154, 399},
          {156, 404},
          {155, 402},
          {195, 528},
          {202, 561},
          {205, 568},
          {194, 526},
          {123, 320}}},
        {"maker 1, designed for summer with the winter check",
         1,
         1,
         0,
         1,
         1,
         true,
         true,
         true,
         false,
         {{87, 920}, {152, 669}, {206, 671}, {153, 689}, {154, 398}, {205, 567}, {123, 319}}},
        {"Hoval, no bypass, no banks, no recirculation damper",
         3,
         1,
         1,
         1,
         0,
         false,
         false,
         false,
         false,
         {{87, 902}, {152, 550}, {206, 572}, {205, 567}}},
        {"ERI, adiabatic, Jov line, winter figures not printed",
         4,
         2,
         1,
         0,
         1,
         false,
         true,
         true,
         true,
         {{87, 233}, {152, 612}, {206, 608}, {153, 432}, {154, 400}}},
    };
    // A token that is not listed here does not appear in the golden. The damper tokens 32, 41, 331
    // to 333 and 411 to 413 are left out and checked in the next test.
    const int tokens[] = {1,   2,   3,   4,   5,   6,    7,    8,    9,    10,   11,   12,   13,   14,  15,
                          16,  17,  18,  19,  20,  21,   22,   23,   24,   25,   26,   31,   33,   36,  37,
                          40,  42,  43,  54,  55,  60,   61,   66,   67,   74,   75,   96,   97,   139, 140,
                          151, 152, 170, 171, 172, 173,  174,  175,  176,  177,  178,  179,  180,  181, 182,
                          414, 415, 416, 417, 418, 1018, 1019, 1020, 1021, 1023, 2222, 2223, 2226, 2227};
    QString text;
    QTextStream out(&text);
    for (const Caso& c : casi) {
        // Here the line is set before the plate is built, unlike in RealLengthForTheModuleSplit,
        // so the options and the machine are loaded in the case's own line.
        SetLineaProdotto(c.linea);
        auto s = piastra(c.costruttore);
        for (const auto& [o, v] : c.opzioni)
            opzione(*s, o, v);
        // Set after the case's list of options, so the bypass column decides even if the list
        // should carry that option too.
        opzione(*s, opzrec::Bypass, c.bypass ? 237 : 236);
        opzione(*s->GetSerranda(2), opzserr::Ricircolo,
                c.ricircolo ? opzserr::RicircoloZincata : opzserr::RicircoloNo);
        s->ConFiltroRec = s->ConFiltroRecEsp = c.banchi;
        if (c.adiabatico) s->SetAdiabatico();
        // Exactly one of the two design seasons is on: a winter value of 0 sets the summer flag to
        // 1.
        s->CALCOLOINVERNO = c.inverno, s->CALCOLOESTATE = 1 - c.inverno;
        s->STAMPAINVERNO = c.stampa, s->VERIFICA = c.verifica;
        s->UTILIZZO = short(c.costruttore == 4 ? 4 : 2);
        s->DiffPressioni = -1234.4;
        s->BuildPrezzi();
        out << c.nome << "\n";
        // The brackets keep an empty text, [], apart from a single blank, [ ], which are different
        // answers for these tokens.
        for (int id : tokens)
            out << "  /v" << id << " [" << token(*s, id) << "]\n";
        // Token 22 may leave the cut-off end of a filter line in TestoFiltri. It is emptied so
        // that the short description does not depend on which token was asked before.
        s->TestoFiltri.clear();
        QStringList breve;
        s->GetDescrizioneBreve(breve);
        for (const QString& l : breve)
            out << "  short [" << l << "]\n";
        CCoreGrid componenti;
        ASSERT_TRUE(griglia(componenti));
        s->FillDatiComponenti(&componenti);
        out << " component rows\n";
        // Grid rows count from 1. Only the five columns listed are read, and each text carries its
        // column number, so a text that moves to another of these columns changes the golden.
        for (int r = 1; r <= componenti.GetRowCount(); ++r) {
            QString riga;
            for (const int col : {3, 11, 18, 26, 40}) {
                const QString t = componenti.GetValueRowCol(r, col);
                if (!t.isEmpty()) riga += QStringLiteral("|%1 %2").arg(col).arg(t);
            }
            out << "  " << riga << "\n";
        }
        SetLineaProdotto(1);
    }
    out.flush();
    EXPECT_TRUE(matchesGolden(
        text.toUtf8(), QStringLiteral("tests/sections/recovery/plate/testi/golden/testi_piastre.txt")));
}

TEST_F(StaticoTesti, TokensWhoseConditionFailsAreASingleBlank) {
    auto s = piastra();
    // All the conditions are switched off on one plate: winter printing, the check, the bypass,
    // both banks, and rVALORE18 at -99. The expected answer is one blank, not an empty text, which
    // tokens 140, 15 and 418 give further down.
    s->STAMPAINVERNO = 0, s->VERIFICA = 0;
    opzione(*s, opzrec::Bypass, 236);
    s->ConFiltroRec = s->ConFiltroRecEsp = false;
    s->Risultato.rVALORE18 = -99;
    for (int id : {2,  3,  4,  5,  6,   7,   8,   9,   10,  11,  12,   13,   18,   19,   20,
                   21, 22, 23, 24, 25,  26,  31,  33,  37,  40,  42,   54,   55,   60,   61,
                   66, 67, 74, 75, 151, 152, 170, 171, 173, 177, 1018, 1023, 2222, 2223, 2226})
        EXPECT_EQ(token(*s, id), QStringLiteral(" ")) << id;
    // The damper lines: no recirculation damper, and dampers 1 and 3
    // without joint, grille, option 93's value 246 or manual control.
    opzione(*s->GetSerranda(2), opzserr::Ricircolo, opzserr::RicircoloNo);
    for (int n : {1, 3}) {
        CSerrandeSect& d = *s->GetSerranda(n);
        opzione(d, opzserr::Giunto, opzserr::GiuntoNo);
        opzione(d, opzserr::GrigliaProtezione, opzserr::GrigliaNo);
        opzione(d, opzserr::Opzione93, opzserr::Valore247);
        opzione(d, opzserr::Comando, opzserr::ComandoServo);
    }
    for (int id : {16, 32, 41, 331, 412, 332, 411, 333, 413})
        EXPECT_EQ(token(*s, id), QStringLiteral(" ")) << id;
    // ... and with each condition met, the damper's text.
    opzione(*s->GetSerranda(2), opzserr::Ricircolo, opzserr::RicircoloAlluminio);
    for (int n : {1, 3}) {
        CSerrandeSect& d = *s->GetSerranda(n);
        opzione(d, opzserr::Giunto, opzserr::GiuntoSi);
        opzione(d, opzserr::GrigliaProtezione, opzserr::GrigliaSi);
        opzione(d, opzserr::Opzione93, opzserr::Valore246);
        opzione(d, opzserr::Comando, opzserr::ComandoManuale);
    }
    // Tokens share their texts in pairs, and not in numeric order: 412 goes with 331 and 411 with
    // 332. Dampers 1 and 3 are set alike, so a token that read the wrong one of the two would not
    // be noticed here.
    const std::pair<int, int> testi[] = {{16, 98410},  {32, 11540},  {41, 11540},  {331, 11690}, {412, 11690},
                                         {332, 11750}, {411, 11750}, {333, 11560}, {413, 11560}};
    for (const auto& [id, testo] : testi)
        EXPECT_EQ(token(*s, id), P(testo)) << id;
    // Token 140: the empty text when both flow differences are the same.
    s->PORTESTERNA = offer_.GetPortata(99) - 100, s->PORTESPULSA = offer_.GetPortata(-1) - 100;
    EXPECT_EQ(token(*s, 140), QString());
    s->PORTESPULSA -= 50;
    EXPECT_EQ(token(*s, 140), conV(conV(P(157394), "(V1)", "100"), "(V2)", "150"));
    // 418 is empty for the plain plate, 15 without bypass in product line 1.
    EXPECT_EQ(token(*s, 418), QString());
    EXPECT_EQ(token(*s, 15), QString());
}

TEST_F(StaticoTesti, WinterAndSummerFiguresByDesignSeason) {
    auto s = piastra();
    s->STAMPAINVERNO = 1, s->VERIFICA = 1;
    // Designed for winter: the drop of the main record as a whole number,
    // the summer figures from the check record.
    s->CALCOLOINVERNO = 1;
    EXPECT_EQ(token(*s, 6), QStringLiteral("156"));
    EXPECT_EQ(token(*s, 24), QStringLiteral("41"));
    EXPECT_EQ(token(*s, 5), QStringLiteral("12.41"));
    EXPECT_EQ(token(*s, 60), QStringLiteral("27.1"));
    EXPECT_EQ(token(*s, 61), QStringLiteral("55"));
    // Designed for summer: the winter figures from the check record, with
    // up to two decimals; the summer ones from the main record.
    s->CALCOLOINVERNO = 0;
    s->RisultatoVerifica.rDPESTERNA = 151;
    EXPECT_EQ(token(*s, 6), QStringLiteral("151"));
    EXPECT_EQ(token(*s, 5), QStringLiteral("27.1"));
    EXPECT_EQ(token(*s, 60), QStringLiteral("12.41"));
    EXPECT_EQ(token(*s, 61), QStringLiteral("41"));
    // Token 180: the total length for maker 1, one exchanger's otherwise.
    s->COSTRUTTORE = 1;
    // The scripted result has two exchangers of 850, hence 1700 for maker 1.
    EXPECT_EQ(token(*s, 180), QStringLiteral("1700"));
    EXPECT_EQ(token(*s, 179), QStringLiteral("1100"));
}

TEST_F(StaticoTesti, AFilterLineOf130CharactersIsCutAtItsLastBlankBefore110) {
    auto s = piastra();
    s->ConFiltroRec = true;
    opzione(*s, 152, 393);
    // A cell text that makes the line 130 characters long with its last
    // blank at or before index 110 at index 100.
    const QString cornice = P(100042);
    QString linea = cornice;
    ReplaceText(QStringLiteral("(V1)"), linea, P(1150020));
    // The four characters of "(V2)" are taken off to get the length of the fixed part. With a
    // fixed part of 20, "2 " takes indexes 20 and 21, 78 letters x fill 22 to 99, the blank stands
    // at 100 and 29 letters y fill 101 to 129, which makes 130 characters.
    const int fisso = int(linea.size()) - 4; // without "(V2)"
    CellaFiltro& cella = s->FiltroRec.Celle[0];
    cella.Numero = 2;
    // The second cell gets a count of 0 so that the line describes the first cell alone.
    s->FiltroRec.Celle[1].Numero = 0;
    // "2 " + text: the blank after "2" stands at index fisso + 1.
    ASSERT_LT(fisso + 1, 100) << "the frame text is longer than the case";
    const int prima = 100 - (fisso + 2);
    cella.TestoDimensioni =
        QString(prima, QLatin1Char('x')) + QLatin1Char(' ') + QString(29, QLatin1Char('y'));
    QString intera = cornice;
    ReplaceText(QStringLiteral("(V1)"), intera, P(1150020));
    ReplaceText(QStringLiteral("(V2)"), intera, QStringLiteral("2 ") + cella.TestoDimensioni);
    // The expected line is built apart from the section and measured first, so a changed catalogue
    // text shows up here as a wrong set-up and not as a wrong cut.
    ASSERT_EQ(intera.size(), 130);
    ASSERT_EQ(intera[100], QLatin1Char(' '));
    // The cut drops the blank itself: the first 100 characters are returned and the 29 after the
    // blank wait in TestoFiltri.
    EXPECT_EQ(token(*s, 22), intera.left(100));
    EXPECT_EQ(s->TestoFiltri, QString(29, QLatin1Char('y')));
    // Custom-size units keep the line whole.
    offer_.LunghezzeCustom = true;
    EXPECT_EQ(token(*s, 22), intera);
    // The rest left by the previous call is gone, so the token sets TestoFiltri anew even when it
    // cuts nothing.
    EXPECT_EQ(s->TestoFiltri, QString());
    offer_.LunghezzeCustom = false;
}

TEST_F(StaticoTesti, AnInvalidSectionPrintsNoModelRows) {
    auto s = piastra();
    SetLineaProdotto(2);
    // IsValida still answers true here. The missing fan alone makes the plate count as not sized.
    s->IsRecAdiabatico = true; // no return fan in the upper deck of the demo unit
    s->BuildPrezzi();
    CCoreGrid g;
    ASSERT_TRUE(griglia(g));
    s->FillDatiComponenti(&g);
    QStringList etichette;
    for (int r = 1; r <= g.GetRowCount(); ++r)
        etichette << g.GetValueRowCol(r, 3);
    // The two notes must be the last labels in column 3, so a row added after them fails the test.
    EXPECT_EQ(etichette.mid(etichette.size() - 2),
              (QStringList{QStringLiteral("Recuperatore non dimensionato"),
                           QStringLiteral("Previsto solo spazio")}));
    EXPECT_FALSE(etichette.contains(QStringLiteral("Modello selezionato")));
    // A label that is not found gives -1, which would turn into row 0 below.
    const int drop = int(etichette.indexOf(QStringLiteral("Perdita di carico aria esterna (pa)")));
    ASSERT_GE(drop, 0);
    // The list counts from 0 and the grid from 1, hence the added 1. The pressure drop is still
    // printed for the section that is not sized.
    EXPECT_EQ(g.GetValueRowCol(drop + 1, 18), QStringLiteral("156"));
}

TEST_F(StaticoTesti, TheDataSheetGetsItsFiguresForEachVariant) {
    struct Documento : CDocumentoCapitolato {
        void Attiva() override {}
        void AzzeraFormatoRicerca() override {}
        void CopiaTutto() override {}
        void ChiudiSenzaSalvare() override {}
        // Records the values by placeholder number instead of writing a document. A number filled
        // twice keeps its last value.
        void SostituisciSegnaposto(int chiave, const QString& valore) override {
            segnaposto[chiave] = valore;
        }
        QMap<int, QString> segnaposto;
    };
    struct Word : CDocumentoWord {
        void FiltraCapitolati(const QString&) override {}
        // The type is noted even when no document is returned. The returned document belongs to
        // this object, so each variant below uses a new one and starts with no placeholders.
        CDocumentoCapitolato* InsertCapitolato(int idSezione) override {
            tipi.push_back(idSezione);
            return conDocumento ? &documento : nullptr;
        }
        bool ReplaceTesto(CDocumentoCapitolato&, int, CBaseSect*) override { return true; }
        std::vector<int> tipi;
        bool conDocumento = true;
        Documento documento;
    };
    auto s = piastra();
    s->MINREND = 73;
    Word word;
    EXPECT_TRUE(s->FillSchedaTecnica(nullptr, &word, 0));
    EXPECT_EQ(word.tipi, std::vector<int>{22});
    EXPECT_EQ(word.documento.segnaposto.value(320), QStringLiteral("73"));
    // The power of 24.567 is rounded to two decimals and not cut.
    EXPECT_EQ(word.documento.segnaposto.value(327), QStringLiteral("24.57"));
    EXPECT_EQ(word.documento.segnaposto.value(328), QStringLiteral("71.23"));
    // Placeholder 329 belongs to the adiabatic variant, so the plain plate must not fill it.
    EXPECT_FALSE(word.documento.segnaposto.contains(329));
    EXPECT_EQ(word.documento.segnaposto.value(321), FormatNumber(s->PORTESTERNA, 2)) << "the base's follow";
    // The adiabatic variant's block, with its humidifier efficiency (45.678 %
    // is taken as 0.46).
    s->SetAdiabatico();
    // 45.678 % becomes the fraction 0.46, printed again as 46; rounding happens on the fraction,
    // so no decimals are left.
    s->EFFADIABATICO = 45.678;
    Word adiabatico;
    s->FillSchedaTecnica(nullptr, &adiabatico, 0);
    EXPECT_EQ(adiabatico.tipi, std::vector<int>{31});
    EXPECT_EQ(adiabatico.documento.segnaposto.value(329), QStringLiteral("46"));
    Word senza;
    // With no document to fill, whether the insertion returns null or there is no writer at all,
    // the answer is false and nothing may be dereferenced.
    senza.conDocumento = false;
    EXPECT_FALSE(s->FillSchedaTecnica(nullptr, &senza, 0));
    EXPECT_FALSE(s->FillSchedaTecnica(nullptr, nullptr, 0));
}

} // namespace
