// The offer's answers to the report layouts' "/v" field codes, by tables of
// codes on the demo units of both product lines: identity and sizes, the
// designation, the line split, the return codes, construction, prices with
// and without the price print, the price summary, the module table, sound
// levels and the Ecodesign sheet. The texts are the staged English print
// texts; amounts are written in the C locale.
#include "casing/ErpData.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include "tests/casing/StagedLine.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// The staged catalogue of a product line, the English print texts of both
// language databases, a copy of the staged offers database (its VALUTE rows)
// and the C locale.
class PrintTexts : public ::testing::Test {
protected:
    void Apri(int linea) {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(linea_.Apri(linea));
        locale_ = QLocale();
        QLocale::setDefault(QLocale::c());
        text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), -1));
        ASSERT_TRUE(thePrintTextTableEdition.Open(QStringLiteral("English"), 7));
        const QString offerte = QDir(dir_.path()).filePath(QStringLiteral("offerte.mdb"));
        ASSERT_TRUE(QFile::copy(stage(QStringLiteral("archivi/offerte.mdb")), offerte));
        QFile(offerte).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(OpenDataSource(offerte, ds_, {}, {}));
        ASSERT_TRUE(cmd_.OpenConnection(ds_));
        o_ = std::make_unique<COffer>(std::make_shared<CImpostazioniFisse>(dir_.path()));
        o_->SetDatabases(&cmd_, nullptr, nullptr);
    }
    void SetUp() override { Apri(1); }
    void TearDown() override {
        o_.reset();
        ds_.Close();
        thePrintTextTable.Close();
        thePrintTextTableEdition.Close();
        text::SetArchiveFolder(QString());
        QLocale::setDefault(locale_);
        theProgramLanguage.clear();
    }
    // The text of a field code, as a report layout cell asks for it.
    QString campo(int codice) {
        QString v = QStringLiteral("stale");
        o_->FillStampaOfferta(0, QStringLiteral("/v%1").arg(codice), v);
        return v;
    }
    void Costruisci(bool (*build)(COffer&, int, QString*)) {
        QString why;
        ASSERT_TRUE(build(*o_, int(demo::kTaglioUnitaDemo), &why)) << why.toStdString();
    }
    static bool Semplice(COffer& o, int taglia, QString* why) { return BuildDemoUnit(o, taglia, 7, why); }
    void Prezza() {
        ASSERT_TRUE(o_->LoadComponentiStruttura());
        o_->GetPrice(false, {}, true);
        ASSERT_TRUE(o_->HasPrezzo()) << o_->MotivoPrezzo.toStdString();
    }

    QTemporaryDir dir_;
    StagedLine linea_;
    QLocale locale_;
    CDataSource ds_{QStringLiteral("dsOffertePrint"), QStringLiteral("offerte.mdb"), db::Access::ReadWrite};
    CDBOfferte cmd_;
    std::unique_ptr<COffer> o_;
    ScopedRecordingNotifier note_;
    ScopedFixedClock clock_{QDateTime(QDate(2026, 3, 2), QTime(9, 30))};
};

class PrintTextsLinea2 : public PrintTexts {
protected:
    void SetUp() override { Apri(2); }
};

struct Caso {
    int codice;
    QString atteso;
};

void Verifica(const std::function<QString(int)>& campo, std::initializer_list<Caso> casi, const char* dove) {
    for (const Caso& c : casi)
        EXPECT_EQ(campo(c.codice), c.atteso) << dove << ", code " << c.codice;
}

// ---- Identity, token and designation --------------------------------------------------

TEST_F(PrintTexts, IdentityTextsOfTheOffer) {
    Costruisci(Semplice);
    COffer& o = *o_;
    o.ANNO = 2026;
    o.PROGR = 42;
    o.POSMACCHINA = 3;
    o.DataOfferta = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
    o.CLIENTE = QStringLiteral("Acme");
    o.VALIDITA = QStringLiteral("30 days");
    o.NOTE.clear();
    o.RIFERIMENTO.clear();
    Verifica([&](int c) { return campo(c); },
             {{1, "26-0042/C"},
              {2, "02-03-2026"},
              {4, " "},
              {5, " "},
              {6, " "},
              {7, "Acme"},
              {24, "30 days"},
              {28, ""},
              {77, " "},
              {78, " "},
              {9101, "Tavio"},
              {4711, ""},
              {0, ""},
              {332, "-"}},
             "empty texts");
    o.RiferimentoSpv = QStringLiteral("R. Neri");
    Verifica([&](int c) { return campo(c); }, {{77, "Spv ref.:"}, {78, "R. Neri"}}, "supervisor");
    EXPECT_EQ(campo(200210), GetConfigString(QStringLiteral("BRAND_RELEASE_TXT")));
}

TEST_F(PrintTexts, OfferNumberCarriesTheUnitLetters) {
    o_->ANNO = 2007;
    o_->PROGR = 5;
    for (const auto& [pos, lettere] : {std::pair{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "AAA"}}) {
        o_->POSMACCHINA = pos;
        EXPECT_EQ(campo(1), QStringLiteral("07-0005/") + QLatin1String(lettere)) << pos;
    }
}

// The code is the leading integer after the two-character token at the
// position; the text after it does not count.
TEST_F(PrintTexts, CodeIsTheLeadingIntegerAfterTheToken) {
    o_->CLIENTE = QStringLiteral("Acme");
    struct {
        int posizione;
        const char* cella;
        const char* atteso;
    } casi[] = {{0, "/v7", "Acme"}, {0, "/v7 m3/h", "Acme"}, {4, "Ab: /v7.", "Acme"},  {0, "/v", ""},
                {0, "/vx7", ""},    {0, "/v-7", ""},         {0, "/v99999999999", ""}, {9, "/v7", ""},
                {-1, "/v7", ""}};
    for (const auto& c : casi) {
        QString v = QStringLiteral("stale");
        o_->FillStampaOfferta(c.posizione, QString::fromUtf8(c.cella), v);
        EXPECT_EQ(v, QString::fromUtf8(c.atteso)) << c.cella << " at " << c.posizione;
    }
}

// A model text ending in "-" is completed with the profile-series code and
// stored back where it came from: siglaRip for a unit with a return split.
TEST_F(PrintTexts, DesignationCompletesTheModelTextWhereItCameFrom) {
    COffer& o = *o_;
    o.NMACCHINE = 2;
    o.Serie = 1;
    o.SpessorePannelli = 1;
    o.sigla = QStringLiteral("ZHA 050-");
    o.siglaRip = QStringLiteral("ZHA 025-");
    EXPECT_EQ(campo(8), QStringLiteral("N° 2 units - ZHA 050-4025"));
    EXPECT_EQ(o.sigla, QStringLiteral("ZHA 050-4025"));
    EXPECT_EQ(o.siglaRip, QStringLiteral("ZHA 025-")) << "no return split";
    EXPECT_EQ(campo(9102), o.sigla);

    Costruisci(BuildDemoUnitSovrapposta);
    ASSERT_NE(o.PosRipresa, -1);
    o.sigla = QStringLiteral("ZHA 050-");
    o.siglaRip = QStringLiteral("ZHA 025-");
    EXPECT_EQ(campo(811), QStringLiteral("ZHA 025-4025"));
    EXPECT_EQ(o.siglaRip, QStringLiteral("ZHA 025-4025"));
    EXPECT_EQ(o.sigla, QStringLiteral("ZHA 050-")) << "the supply text stays";
    EXPECT_EQ(campo(9102), QStringLiteral("ZHA 025-4025")) << "one rule for every model text";
    EXPECT_EQ(o.GetSiglaStampa(), o.siglaRip);
    EXPECT_EQ(campo(811), QStringLiteral("ZHA 025-4025")) << "completed once";
}

TEST_F(PrintTextsLinea2, DesignationOfLine2HasItsRecoveryAndControlsParts) {
    COffer& o = *o_;
    o.NMACCHINE = 1;
    o.sigla = QStringLiteral("JOV 050");
    EXPECT_EQ(campo(8), QStringLiteral("N° 1 units - JOV 050 without recovery without controls"));
    o.REGOLAZIONE = 1;
    EXPECT_EQ(campo(8), QStringLiteral("N° 1 units - JOV 050 without recovery with controls"));
}

// An exchanger section that answers its recovered air flow.
class Scambiatore : public CBaseSect {
public:
    double GetVariabile(const QString& nome) override {
        return nome == QLatin1String("PORTATAREC") ? portata : CBaseSect::GetVariabile(nome);
    }
    double portata = 0;
};

// The recovery part names the exchanger at the return split with its
// rounded recovered flow; the adiabatic plate exchanger has its own text;
// a run-around coil comes before it.
TEST_F(PrintTextsLinea2, DesignationOfLine2NamesTheExchangerAtTheSplit) {
    COffer& o = *o_;
    o.siglaRip = QStringLiteral("JOV 050"); // the model text of a unit with a return split
    auto sezione = std::make_unique<Scambiatore>();
    Scambiatore* s = sezione.get();
    s->Offerta = &o;
    ASSERT_TRUE(o.InsertSezione(0, std::move(sezione)));
    struct {
        int tipo;
        unsigned char adiabatico;
        double portata;
        const char* recupero;
    } casi[] = {{SezRecuperatoreStatico, 0, 3999.6, "PLATE HR 4000"},
                {SezRecuperatoreStatico, 1, 3999.6, "ADIAB. PLATE HR 4000"},
                {SezRecuperatoreRotativo, 0, 2500, "WHEEL HR 2500"},
                {SezRecuperatoreStatico, 1, 0, "without recovery"}};
    for (const auto& c : casi) {
        s->IdSezione = c.tipo;
        s->RecAdiabatico = c.adiabatico;
        s->portata = c.portata;
        o.UpdatePosizioniSezioni(false);
        ASSERT_EQ(o.PosRipresa, 0);
        EXPECT_EQ(campo(8).toStdString(),
                  QStringLiteral("N° 1 units - JOV 050 %1 without controls").arg(c.recupero).toStdString())
            << c.tipo << " " << int(c.adiabatico);
    }
    s->IdSezione = SezRecuperatoreStatico;
    s->portata = 3999.6;
    o.AddSezione(SezBatteriaRecupero, -1);
    o.UpdatePosizioniSezioni(false);
    EXPECT_EQ(campo(8).toStdString(),
              "N° 1 units - JOV 050 RUN-AROUND COIL ADIAB. PLATE HR 4000 without controls");
}

// ---- Line split ----------------------------------------------------------------------

TEST_F(PrintTexts, LongTextsAreSplitAtABlankIntoTheContinuation) {
    COffer& o = *o_;
    o.Isolante = 1; // "Sandwich panels insulated with high-density mineral wool, ..."
    EXPECT_EQ(campo(18), QStringLiteral("Sandwich panels insulated with"));
    EXPECT_EQ(campo(1000), QStringLiteral("high-density mineral wool, reaction to fire class A1"));
    EXPECT_EQ(campo(1000), QStringLiteral("high-density mineral wool, reaction to fire class A1"))
        << "printed unchanged";

    const QString a69 = QString(69, u'a'), a72 = QString(72, u'a');
    struct {
        QString testo, stampa, resto;
    } casi[] = {
        {a69, a69, QString()},                                               // shorter than 70: not split
        {a72 + QStringLiteral(" b"), QString(), a72 + QStringLiteral(" b")}, // no blank up to index 71
        {QString(71, u'a') + QStringLiteral(" b c"), QString(71, u'a'), QStringLiteral("b c")},
        {QStringLiteral("a ") + QString(70, u'b') + QStringLiteral(" c"), QStringLiteral("a"),
         QString(70, u'b') + QStringLiteral(" c")},
    };
    for (const auto& c : casi) {
        o.TestoContinuazione = c.testo;
        EXPECT_EQ(campo(2991), c.stampa) << c.testo.size();
        EXPECT_EQ(o.TestoContinuazione, c.resto) << c.testo.size();
    }
    // Production mode prints the text whole.
    o.ModoEsecutivo = true;
    o.TestoContinuazione = a72 + QStringLiteral(" b");
    EXPECT_EQ(campo(2991), a72 + QStringLiteral(" b"));
    o.ModoEsecutivo = false;
    // Code 299 empties the continuation first; without its execution the text is empty.
    o.TestoContinuazione = QStringLiteral("old");
    o.ESECUZIONE = 0;
    EXPECT_EQ(campo(299), QString());
    EXPECT_EQ(o.TestoContinuazione, QString());
    o.ESECUZIONE = 1;
    const QString prima = campo(299);
    EXPECT_TRUE(prima.size() <= 71 && !prima.isEmpty()) << prima.toStdString();
    EXPECT_EQ(prima + u' ' + campo(2991),
              QStringLiteral("Outdoor execution with a protective roof, lowered drain pans and "
                             "reinforced sealing gaskets on every panel"));
}

// ---- Sizes and the return line -------------------------------------------------------

TEST_F(PrintTexts, UnitWithoutReturnLineGivesTheEmptyReturnCodes) {
    Costruisci(Semplice);
    COffer& o = *o_;
    ASSERT_EQ(o.PosRipresa, -1);
    ASSERT_FALSE(o.HasRipresa());
    o.IDAhuRip = -1;
    o.TabellaRumore[2][0] = o.TabellaRumore[2][8] = 60;
    Verifica([&](int c) { return campo(c); },
             {{91110, ""},
              {91190, ""},
              {9115, ""},
              {9117, ""},
              {9119, ""},
              {9121, ""},
              {17080, ""},
              {347, ""},
              {373, ""},
              {568, "N.A."},
              {10, "//"},
              {12, "//"}},
             "no return line");
    EXPECT_EQ(campo(9), QString::number(o.GetPortata(99)));
    const double area = o.GetBase(99) * double(o.GetAltezza(99)) / 1e6;
    EXPECT_EQ(campo(567), QString::asprintf("%.2f", o.GetPortata(99) / area / 3600));
}

TEST_F(PrintTexts, StackedUnitGivesTheReturnCodes) {
    Costruisci(BuildDemoUnitSovrapposta);
    COffer& o = *o_;
    ASSERT_NE(o.PosRipresa, -1);
    o.TabellaRumore[2][0] = 60.4;
    o.TabellaRumore[2][8] = 62.5;
    EXPECT_EQ(campo(91110), QString::number(o.GetPortata(-1)));
    EXPECT_EQ(campo(10), QString::number(o.GetPortata(-2)));
    EXPECT_EQ(campo(17080), QStringLiteral("Return"));
    EXPECT_EQ(campo(347), QStringLiteral("60"));
    EXPECT_EQ(campo(373), QStringLiteral("63")) << "rounded half away from zero";
    EXPECT_NE(campo(568), QStringLiteral("N.A."));
    EXPECT_FALSE(campo(568).isEmpty());
}

TEST_F(PrintTexts, SizesAndAirDensity) {
    Costruisci(Semplice);
    COffer& o = *o_;
    o.ALTITUDINE = 0;
    EXPECT_EQ(campo(555), QStringLiteral("1.204 Kg/m³ / 0 mt slm"));
    o.ALTITUDINE = 1000;
    EXPECT_EQ(campo(555), QStringLiteral("1.068 Kg/m³ / 1000 mt slm"));
    EXPECT_EQ(campo(13), QString::number(o.GetLunghezzaUta()));
    EXPECT_EQ(campo(14), QString::number(o.GetLarghezzaUta()));
    o.PESO_UTA = 812.4;
    o.ORE_UTA = 12.5;
    Verifica([&](int c) { return campo(c); }, {{16, "812"}, {151, "13"}}, "weight and hours");
    // Height and base frame, and the feet text with adjustable feet.
    for (int piedini : {0, 1}) {
        o.PIEDINIREG = piedini;
        QString attesa = QStringLiteral("%1 + %2 ").arg(o.CalcAltezzaMacchina()).arg(o.GetAltezzaBasamento());
        if (piedini) attesa += QStringLiteral("on adjustable feet");
        EXPECT_EQ(campo(15), attesa) << piedini;
    }
}

TEST_F(PrintTexts, TechnicalCompartmentWidthAndText) {
    Costruisci(BuildDemoUnitVanoTecnico);
    COffer& o = *o_;
    ASSERT_NE(o.VanoTecnico, 0);
    EXPECT_EQ(campo(14), QStringLiteral("%1+%2")
                             .arg(o.GetBase(99) + o.GetSpessorePareti(-1))
                             .arg(o.GetLunghezzaStdVanoTecnico(o.VanoTecnico)));
    o.VanoTecnico = 1;
    EXPECT_EQ(campo(23), QStringLiteral("Technical compartment 600 mm"));
    o.VanoTecnico = 0;
    EXPECT_EQ(campo(23), QStringLiteral("No"));
}

TEST_F(PrintTextsLinea2, LengthsOfLine2CarryTheExtraLength) {
    Costruisci(Semplice);
    COffer& o = *o_;
    EXPECT_EQ(o.GetExtraLunghezzaModulo(), 20);
    EXPECT_EQ(campo(13), QStringLiteral("%1 + 20").arg(o.GetLunghezzaUta()));
    o.LunghezzaModuloStampa = 1234.4;
    EXPECT_EQ(campo(1002), QStringLiteral("1234 + 20"));
    o.LunghezzaModuloStampa = 0;
    EXPECT_EQ(campo(1002), QStringLiteral("0"));
    Verifica(
        [&](int c) { return campo(c); },
        {{17, "50"}, {20, "50"}, {5221, "Roof"}, {523, "50 mm sandwich panels with mineral-wool insulation"}},
        "line 2");
    o.VanoTecnico = 1;
    o.ESECVANOTECNICO = 3;
    EXPECT_EQ(campo(23), QStringLiteral("Outdoor"));
    o.ESECVANOTECNICO = 1;
    EXPECT_EQ(campo(23), QStringLiteral("Without panels"));
    o.PANNINOXJov = 1;
    EXPECT_EQ(campo(21), QStringLiteral("Stainless steel AISI 304"));
}

// ---- Construction --------------------------------------------------------------------

TEST_F(PrintTexts, ConstructionTexts) {
    COffer& o = *o_;
    struct {
        std::function<void()> imposta;
        int codice;
        const char* atteso;
    } casi[] = {
        {[&] { o.Serie = 1; }, 17, "40 "},
        {[&] { o.Serie = 3; }, 17, "40 thermal break"},
        {[&] { o.Serie = 7; }, 17, "60 aluminium thermal break"},
        {[&] { o.Serie = 9; }, 17, " "},
        {[&] { o.Serie = 1, o.SpessorePannelli = 2; }, 20, "42"},
        {[&] { o.Serie = 6, o.SpessorePannelli = 6; }, 20, "63 thermal break"},
        {[&] { o.Serie = 1, o.SpessorePannelli = 6; }, 20, "63"},
        {[&] { o.Costruzione = 0; }, 19, "No"},
        {[&] { o.Costruzione = 2; }, 19, "Aluminium roof"},
        {[&] { o.Costruzione = 4; }, 19, ""},
        {[&] { o.MatInterno = 3; }, 21, "Stainless steel AISI 304"},
        {[&] { o.MatEsterno = 5; }, 22, "Pre-painted steel RAL 9002"},
        {[&] { o.MatEsterno = 8; }, 22, ""},
        {[&] { o.PANNINOXJov = 1, o.MatInterno = 1; }, 21, "Galvanised steel"}, // line 1 ignores it
        {[&] { o.Resa = 2; }, 25, "Delivered to site"},
        {[&] { o.Resa = 1; }, 25, "Ex works"},
        {[&] { o.TIPOTRASPORTO = 2; }, 34, "Container transport"},
        {[&] { o.Basamento = 2; }, 296, "Galvanised-steel base frame h 150 mm"},
        {[&] { o.Basamento = 1; }, 296, ""},
        {[&] { o.matBacinella = 1; }, 297, "Galvanised steel"},
        {[&] { o.Viteria = 2; }, 298, "Aluminium casing"},
        {[&] { o.IMBALLAGGIO = 0; }, 318, "No"},
        {[&] { o.IMBALLAGGIO = 1; }, 318, "Stretch-film packing on pallets"},
        {[&] { o.REGOLAZIONE = 1; }, 524, "Controls and control panel fitted on the unit"},
        {[&] { o.matBacinella = 3; }, 1119, "Stainless steel"},
        {[&] { o.Viteria = 4; }, 1120, ""},
        {[&] { o.latoispezione = 1; }, 30, ""},
        {[&] { o.latoispezione = 1; }, 3001, "V"},
        {[&] { o.latoattacchi = 0; }, 31, "V"},
        {[&] { o.latoattacchi = 0; }, 3101, ""},
        {[] {}, 32, "Multiplier 1.0"},
        {[] {}, 522, ""},
        {[] {}, 523, ""},
        {[&] { o.CaratteristicheStrutturali.Codice = QStringLiteral("  CS-40 "); }, 566, "CS-40"},
        {[&] { o.CaratteristicheStrutturali.Testi[1] = QStringLiteral("T2"); }, 569, "T2"},
        {[&] { o.CaratteristicheStrutturali.Testi[8] = QStringLiteral("T9"); }, 5710, "T9"},
        {[&] {
             o.PrezziExtra.push_back({QStringLiteral("Door"), COleCurrency()});
         },
         300, "Extra prices and accessories as listed"},
    };
    for (const auto& c : casi) {
        c.imposta();
        EXPECT_EQ(campo(c.codice), QString::fromUtf8(c.atteso)) << "code " << c.codice;
    }
}

// The transport line is for the Italian screen language only.
TEST_F(PrintTexts, TransportLineOnlyInItalian) {
    COffer& o = *o_;
    o.QuantitaTrasporto = 1.5;
    o.Resa = 2;
    theProgramLanguage = QStringLiteral("Italiano");
    EXPECT_EQ(campo(331), QStringLiteral("Transport: 1.5 truck places, delivery Delivered to site"));
    theProgramLanguage = QStringLiteral("English");
    EXPECT_EQ(campo(331), QString());
}

// No transport line for a unit whose truck places nobody has given (a new
// unit, the demo units): never "0.0 truck places".
TEST_F(PrintTexts, NoTransportLineWithoutTruckPlaces) {
    COffer& o = *o_;
    o.Resa = 2;
    theProgramLanguage = QStringLiteral("Italiano");
    for (const double posti : {0.0, -1.0}) {
        o.QuantitaTrasporto = posti;
        EXPECT_EQ(campo(331), QString()) << posti;
    }
    o.QuantitaTrasporto = 0.5;
    EXPECT_EQ(campo(331), QStringLiteral("Transport: 0.5 truck places, delivery Delivered to site"));
}

// ---- Prices and the price summary ----------------------------------------------------

TEST_F(PrintTexts, PriceCodesAreEmptyWithoutThePricePrint) {
    Costruisci(Semplice);
    Prezza();
    COffer& o = *o_;
    o.RighePrezzo.resize(1);
    o.RighePrezzo[0].PREZZO_LISTINO = o.PREZZO_LISTINO;
    o.IndiceRigaPrezzo = 0;
    o.Resa = 2;
    theProgramLanguage = QStringLiteral("Italiano");
    const int prezzi[] = {29, 33, 511, 510, 291, 518, 5180, 515, 516, 5150, 5160};
    o.StampaPrezzi = 0;
    for (int c : prezzi)
        EXPECT_EQ(campo(c), QString()) << c;
    o.StampaPrezzi = 1;
    for (int c : prezzi)
        EXPECT_FALSE(campo(c).isEmpty()) << c;
    EXPECT_EQ(campo(29),
              QStringLiteral("€ ") + FormatCurrency(o.PREZZO_LISTINO) + QStringLiteral(" VAT excluded"));
}

// The currency symbol: the euro without a look-up, another currency from
// VALUTE, none for a currency without a row.
TEST_F(PrintTexts, PricesCarryTheCurrencySymbol) {
    COffer& o = *o_;
    o.StampaPrezzi = 1;
    o.PREZZO_LISTINO = COleCurrency::FromRaw(12345000); // 1234.50
    for (const auto& [id, simbolo] : {std::pair{11, "€"}, {12, "£"}, {13, ""}}) {
        o.IDValuta = id;
        EXPECT_EQ(campo(29), QString::fromUtf8(simbolo) + QStringLiteral(" 1,234.50 VAT excluded")) << id;
        EXPECT_EQ(o.GetSimboloValutaId(id), QString::fromUtf8(simbolo)) << id;
    }
    // The extra price lines: description, or the amount with the offer's currency.
    o.IDValuta = 12;
    o.PrezziExtra = {{QStringLiteral("Door"), COleCurrency::FromRaw(1000000)}};
    QString importo, testo;
    const QString si;
    o.GetRigaPrezzoExtra(importo, 0, &si);
    EXPECT_EQ(importo, QStringLiteral("£ 100.00"));
    o.GetRigaPrezzoExtra(testo, 1, &si);
    EXPECT_EQ(testo, QString());
    Verifica([&](int c) { return campo(c); }, {{301, "Door"}, {302, ""}, {317, ""}}, "extra lines");
    // Without an offers database the symbol stays empty.
    o.SetDatabases(nullptr, nullptr, nullptr);
    EXPECT_EQ(o.GetSimboloValutaId(12), QString());
    EXPECT_EQ(o.GetSimboloValutaId(11), QStringLiteral("€"));
}

TEST_F(PrintTexts, PriceSummaryLineFields) {
    COffer& o = *o_;
    o.StampaPrezzi = 1;
    o.Sconto = 10;
    o.IDValuta = 11;
    o.CostoTrasporto = COleCurrency::FromRaw(2000000); // 200.00 a place
    o.RighePrezzo.resize(2);
    cip1& a = o.RighePrezzo[0];
    a.RIFERIMENTO = QStringLiteral("AHU 1");
    a.sigla = QStringLiteral("ZHA 050");
    a.NMACCHINE = 2;
    a.PREZZO_LISTINO = COleCurrency::FromRaw(10000000); // 1000.00
    a.QuantitaTrasporto = 1.5;
    cip1& b = o.RighePrezzo[1];
    b.NMACCHINE = 1;
    b.IDValuta = 12;
    b.PREZZO_LISTINO = COleCurrency::FromRaw(5000000); // 500.00
    b.QuantitaTrasporto = 0.5;

    o.IndiceRigaPrezzo = 0;
    Verifica([&](int c) { return campo(c); },
             {{512, "AHU 1"},
              {513, "ZHA 050"},
              {514, "2"},
              {515, "€ 900.00"},
              {516, "€ 2,000.00"},
              {5150, "€ 1,000.00"},
              {5160, "€ 300.00"},
              {517, "3"},
              {518, "€ 2,500.00"},
              {5180, "€ 400.00"},
              {33, "Discounted net price"},
              {510, "Discounted net total"}},
             "first line");
    o.IndiceRigaPrezzo = 1;
    Verifica([&](int c) { return campo(c); }, {{515, "£ 450.00"}, {516, "£ 500.00"}, {5160, "£ 100.00"}},
             "a line in pounds");
    for (int indice : {-1, 2}) {
        o.IndiceRigaPrezzo = indice;
        Verifica([&](int c) { return campo(c); }, {{512, ""}, {514, ""}, {516, ""}, {517, "3"}}, "no line");
    }
    o.Sconto = 0;
    Verifica([&](int c) { return campo(c); }, {{511, "List price"}, {510, "Total"}}, "no discount");
    o.Resa = 2;
    o.QuantitaTrasporto = 2;
    theProgramLanguage = QStringLiteral("Italiano");
    EXPECT_EQ(campo(291), QStringLiteral("€ 400.00"));
    o.Resa = 1;
    EXPECT_EQ(campo(291), QString());
}

// ---- Module table ----------------------------------------------------------------------

// Each module's weight prints once per report, the last one carrying the
// rounding rest so that the printed weights add up to the unit's; the
// lengths print while the weights have not all been counted.
TEST_F(PrintTexts, ModuleTablePrintsWeightsOnceAndAddsUp) {
    COffer& o = *o_;
    o.ModuliFlusso.resize(3);
    const double pesi[] = {100.4, 200.4, 300.4}, lunghezze[] = {1000, 1200, 800};
    for (size_t i = 0; i < 3; ++i) {
        o.ModuliFlusso[i].PesoModulo = pesi[i];
        o.ModuliFlusso[i].LunghezzaInterna = lunghezze[i];
    }
    o.Moduli = o.ModuliFlusso; // the flow list holds copies of the unit's modules
    o.PESO_UTA = 599.2;        // one less than the rounded weights: the rest is -1
    const int p = 2 * o.GetProfiloSerie(-1);
    o.ContatorePesiModuli = 0;
    Verifica([&](int c) { return campo(c); },
             {{200, "Mod. 1"},
              {202, "Mod. 3"},
              {203, ""},
              {220, QStringLiteral("%1 mm").arg(1000 + p)},
              {222, QStringLiteral("%1 mm").arg(800 + p)},
              {223, ""}},
             "heads and lengths");
    Verifica([&](int c) { return campo(c); }, {{210, "100 kg"}, {211, "200 kg"}, {212, "299 kg"}, {213, ""}},
             "weights");
    EXPECT_EQ(o.ContatorePesiModuli, 3);
    Verifica([&](int c) { return campo(c); }, {{210, ""}, {212, ""}, {220, ""}}, "printed once");

    // With compartment modules: a column of their own that carries the rest,
    // whatever compartment weight was taken before the module grew.
    o.VanoTecnico = 1;
    o.NumModuliVanoTecnico = 1;
    o.Moduli = o.ModuliFlusso;
    o.Moduli.emplace_back();
    o.Moduli.back().PesoModulo = 52.4;
    o.PesoVanoTecnico = 50;
    o.PESO_UTA = 649.2;
    o.ContatorePesiModuli = 0;
    Verifica([&](int c) { return campo(c); },
             {{203, "Mod.VT"}, {212, "300 kg"}, {213, "49 kg"}, {223, "N° 1"}, {204, ""}}, "compartment");
}

// The construction codes that differ on line 2: edition texts, the
// stainless-steel options, the compartment's execution and the width.
TEST_F(PrintTextsLinea2, ConstructionTextsOfLine2) {
    COffer& o = *o_;
    struct {
        std::function<void()> imposta;
        int codice;
        const char* atteso;
    } casi[] = {
        {[&] { o.TIPOTRASPORTO = 2; }, 34, "Container transport"},
        {[&] { o.Viteria = 1, o.CARPINOXJov = 1; }, 298, "Stainless-steel casing"},
        {[&] { o.CARPINOXJov = 0; }, 298, "Galvanised-steel casing"},
        {[&] { o.Costruzione = 0; }, 522, "None"},
        {[&] { o.Costruzione = 1; }, 522, "Galvanised"},
        {[&] { o.Serie = 6, o.SpessorePannelli = 6; }, 20, "50"},
        {[&] { o.VanoTecnico = 2, o.ESECVANOTECNICO = 2; }, 23, "Indoor"},
        {[&] { o.MatEsterno = 5, o.PANNINOXJov = 1; }, 22, "Stainless steel AISI 304"},
    };
    for (const auto& c : casi) {
        c.imposta();
        EXPECT_EQ(campo(c.codice), QString::fromUtf8(c.atteso)) << "code " << c.codice;
    }
    EXPECT_EQ(campo(14), QString::number(o.GetLarghezzaUta())) << "no compartment allowance on line 2";
}

// A plate exchanger at the split whose option 89 is 236: line 1 prints
// "No" where line 2 always prints "Yes"; both print the by-pass text.
TEST_F(PrintTexts, PlateExchangerByPassMarks) {
    COffer& o = *o_;
    CBaseSect* piastra = o.AddSezione(SezRecuperatoreStatico, -1);
    ASSERT_NE(piastra, nullptr);
    ASSERT_EQ(o.PosRipresa, 0);
    piastra->Accessori[89].valore = 236;
    Verifica([&](int c) { return campo(c); }, {{9201, "No"}, {9202, "Integrated by-pass"}}, "line 1");
    piastra->Accessori[89].valore = 235;
    Verifica([&](int c) { return campo(c); }, {{9201, "Yes"}, {9202, ""}}, "another value");
    SetLineaProdotto(2);
    piastra->Accessori[89].valore = 236;
    Verifica([&](int c) { return campo(c); }, {{9201, "Yes"}, {9202, "Integrated by-pass"}}, "line 2");
}

TEST_F(PrintTextsLinea2, ModuleLengthsOfLine2AlwaysPrintWithTheExtraLength) {
    COffer& o = *o_;
    o.ModuliFlusso.resize(2);
    o.ModuliFlusso[0].LunghezzaInterna = 1000;
    o.ModuliFlusso[1].LunghezzaInterna = -2 * o.GetProfiloSerie(-1);
    o.ContatorePesiModuli = 5;
    const int p = 2 * o.GetProfiloSerie(-1);
    Verifica([&](int c) { return campo(c); },
             {{220, QStringLiteral("%1 mm").arg(1000 + p + 20)}, {221, "0 mm"}}, "line 2");
}

// The priced demo unit: the module weights of the table add up to the unit weight.
// With a technical compartment the compartment column carries the rest.
TEST_F(PrintTexts, DemoUnitModuleWeightsAddUpToTheUnitWeight) {
    for (auto build : {&PrintTexts::Semplice, &BuildDemoUnitVanoTecnico}) {
        Costruisci(build);
        Prezza();
        COffer& o = *o_;
        const int n = int(o.ModuliFlusso.size());
        ASSERT_GT(n, 0);
        const bool vano = o.VanoTecnico != 0 && o.NumModuliVanoTecnico > 0;
        o.ContatorePesiModuli = 0;
        double somma = 0;
        for (int i = 0; i < n + (vano ? 1 : 0); ++i) {
            const QString v = campo(210 + i);
            ASSERT_TRUE(v.endsWith(QStringLiteral(" kg"))) << i << " " << v.toStdString();
            somma += v.chopped(3).toDouble();
        }
        EXPECT_EQ(somma, RoundTo(o.PESO_UTA, 0)) << "compartment " << vano;
    }
}

// ---- Sound and Ecodesign ---------------------------------------------------------------

// The fan and coil texts of the priced demo unit: the SFP line of a fan in a
// transport module (the input power the selection's fan takes over the
// unit's flow, in W/(l/s)), the cooling coil's drain pan, the fans' drive
// kinds.
TEST_F(PrintTexts, FanAndCoilTextsOfThePricedUnit) {
    Costruisci(Semplice);
    Prezza();
    COffer& o = *o_;
    CBaseSect* fan = nullptr;
    for (CBaseSect* s : o.ListaSezioni)
        if (s && s->IdSezione == SezVentilatore) fan = s;
    ASSERT_NE(fan, nullptr);
    const auto* ventilatore = dynamic_cast<const CVentMandata*>(fan);
    ASSERT_NE(ventilatore, nullptr);
    ASSERT_GT(o.Portata, 0);
    // The fan's line at its working point (the fan's figure) and with its
    // filters clean (the unit's), each over the unit's flow.
    const auto sfp = [&](double kw) {
        return QString::asprintf("%.2f W/l/s", RoundTo(kw, 2) * 3600.0 / o.Portata);
    };
    ASSERT_GT(ventilatore->GetPotenzaSFP1(), 0);
    ASSERT_GT(ventilatore->GetPotenzaSFP2(), 0);
    EXPECT_LE(ventilatore->GetPotenzaSFP2(), ventilatore->GetPotenzaSFP1());
    o.STAMPASFP = 2;
    Verifica([&](int c) { return campo(c); },
             {{322, "SFP level"},
              {323, QStringLiteral("Fan SFP ") + sfp(ventilatore->GetPotenzaSFP1())},
              {2980, "Cooling coil with a stainless-steel condensate drain pan"}},
             "fan in a module");
    o.STAMPASFP = 1;
    EXPECT_EQ(campo(323), QStringLiteral("Unit SFP ") + sfp(ventilatore->GetPotenzaSFP2()));
    o.STAMPASFP = 0;
    EXPECT_EQ(campo(323), QStringLiteral("N.A."));
    struct {
        int opzione;
        const char* tipo;
        const char* inverter;
    } casi[] = {{566, "Multi-speed", ""},
                {673, "Variable speed drive", ""},
                {565, "Single speed", "No variable speed drive"},
                {-1, "", ""}};
    for (const auto& c : casi) {
        fan->Accessori[204].valore = c.opzione;
        EXPECT_EQ(campo(9112), QString::fromUtf8(c.tipo)) << c.opzione;
        EXPECT_EQ(campo(9113), QString::fromUtf8(c.inverter)) << c.opzione;
    }
    o.Moduli.clear();
    EXPECT_EQ(campo(322), QString()) << "no transport module holds the fan";
    EXPECT_EQ(campo(323), QString());
}

TEST_F(PrintTexts, SoundLevelsAndCasingAttenuation) {
    COffer& o = *o_;
    o.TabellaRumore[0][0] = 71.5;
    o.TabellaRumore[0][7] = 0;
    o.TabellaRumore[1][2] = -3;
    o.TabellaRumore[4][8] = 55.2;
    Verifica([&](int c) { return campo(c); }, {{431, "72"}, {438, ""}, {341, ""}, {375, "55"}}, "levels");
    o.ComponentiStruttura[4].Codice = QStringLiteral("5-1-1-1");
    Verifica([&](int c) { return campo(c); }, {{130, "8"}, {133, "20"}, {137, "33"}}, "attenuation");
    // The code is bound, never part of the statement.
    o.ComponentiStruttura[4].Codice = QStringLiteral("5-1-1-1' OR '1'='1");
    EXPECT_EQ(campo(130), QString());
    EXPECT_TRUE(note_->messages().empty());
}

// A reference filter whose catalogue has no cells for the passage: no bank.
class BancoSenzaCelle : public CBaseSect, public IBancoFiltriErP {
public:
    explicit BancoSenzaCelle(int tipo) { IdSezione = tipo; }
    void SetCodiceFiltro(int) override {}
    void CalcBancoFiltrante() override {}
    double GetAreaFiltrante() const override { return 0; }
    double GetPortataCalcolo() const override { return 10000; }
};

// The priced demo unit has filters while the reference filter cannot lay
// out its bank: the sheet states no SFPint and no tier, and says why.
TEST_F(PrintTexts, EcodesignSheetWithoutTheReferenceFilterDrop) {
    Costruisci(Semplice);
    o_->CreaFiltroErP = [](int tipo) { return std::make_unique<BancoSenzaCelle>(tipo); };
    Prezza();
    COffer& o = *o_;
    // The fans meet their own ErP year, so that the reference filter's drop
    // is all the sheet lacks.
    for (CBaseSect* s : o.ListaSezioni)
        if (auto* v = dynamic_cast<CVentMandata*>(s)) v->datiFunzionamento.Setmaxqui(2015);
    ASSERT_TRUE(IsPerditaFiltriErPMancante(o));
    o.ECO = 1;
    Verifica([&](int c) { return campo(c); },
             {{911115, "Ecodesign compliance not computed"},
              {911116, "The reference filter's pressure drop is missing"},
              {911112, ""},
              {911117, ""},
              {9104, "/"},
              {9105, "/"},
              {9205, "/"},
              {9206, "/"},
              {9207, "/"},
              {9208, "/"},
              {9209, "/"},
              {9114, QString::asprintf("%.1f", o.DatiErP[6])}},
             "reference filter drop missing");
    o.ECO = 0;
    Verifica([&](int c) { return campo(c); }, {{911115, " "}, {911116, ""}}, "Ecodesign off");
}

// A reference filter that sizes its bank, as the filter kinds will.
class BancoRiferimento : public CBaseSect, public IBancoFiltriErP {
public:
    explicit BancoRiferimento(int tipo) { IdSezione = tipo; }
    void SetCodiceFiltro(int) override {}
    void CalcBancoFiltrante() override {}
    double GetAreaFiltrante() const override { return 2.5; }
    double GetPortataCalcolo() const override { return 10000; }
};

TEST_F(PrintTexts, EcodesignSheetOfTheRecord) {
    Costruisci(Semplice);
    COffer& o = *o_;
    o.CreaFiltroErP = [](int tipo) { return std::make_unique<BancoRiferimento>(tipo); };
    ASSERT_FALSE(IsPerditaFiltriErPMancante(o));
    o.DatiErP[12] = -1;
    Verifica([&](int c) { return campo(c); },
             {{9104, "/"},
              {9105, "/"},
              {9205, "/"},
              {9206, "/"},
              {9207, "/"},
              {9107, "/"},
              {9200, "/"},
              {9106, "/"},
              {9103, "NRVU;UVU"},
              {9108, "/"},
              {9211, "Yes"},
              {9210, "Yes"},
              {9201, "Yes"},
              {9202, ""},
              {575, "-"},
              {577, "-1.00"},
              {9213, "67.0 %"},
              {9214, "73.0 %"}},
             "no recovery, SFPint not computable");
    o.DatiErP[12] = 812.4;
    o.LimiteSFP2016 = 1200;
    o.LimiteSFP2018 = 1100;
    o.DatiErP[6] = 1.25;
    o.DatiErP[7] = 450;
    o.DatiErP[0] = 270.3; // the supply side's share of SFPint: not the row's figure
    o.DatiErP[5] = 0.5561;
    o.RendimentoVentilatoreErP = 62.5;
    o.RendimentoTargetErP = 60;
    Verifica([&](int c) { return campo(c); },
             {{9104, "1200"},
              {9105, "1100"},
              {9205, "812"},
              {9114, "1.3"},
              {9116, "0.56"},
              {9118, "450"},
              {9122, "62.5 %"},
              {9123, "60.0 %"},
              {9124, "53 %"},
              {9128, "Yes"},
              {9129, "Yes"}},
             "the record's figures");
    // The codes that run the tier checks leave the record as it was.
    for (int c : {9206, 9207, 9208, 9209, 911112, 911115, 911116, 911117, 9103, 9106})
        campo(c);
    EXPECT_EQ(o.DatiErP[12], 812.4);
    EXPECT_EQ(o.LimiteSFP2016, 1200);
    EXPECT_EQ(o.RendimentoTargetErP, 60);
    EXPECT_EQ(campo(9205), QStringLiteral("812"));
    o.ECO = 0;
    Verifica([&](int c) { return campo(c); }, {{911115, " "}, {911116, ""}}, "Ecodesign off");
    o.TEMPDRYSUM = -99;
    Verifica([&](int c) { return campo(c); }, {{5711, ""}, {5714, ""}}, "no design place");
    EXPECT_TRUE(campo(5715).endsWith(QStringLiteral("/N.C.")));
}

} // namespace
