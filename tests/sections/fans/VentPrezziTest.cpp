// The fan section's price items, bill of materials and production figures.
#include "tests/sections/fans/VentPrezziFixture.h"

#include "platform/office/Worksheet.h"
#include "sections/fans/VentPrezzi.h"
#include "sections/framework/StartupTables.h"
#include "tests/casing/ShippedConfiguration.h"
#include "tests/support/DemoCatalogue.h"

using namespace zan;

namespace {

class VentPrezzi : public zantest::VentFixture {};

// Every demo fan priced in its demo unit: the items and elements as a
// sales engineer reads them in the price detail.
TEST_F(VentPrezzi, DemoFansPriceItemsAndBillOfMaterials) {
    QString text;
    QTextStream out(&text);
    for (int n = 0; n < int(VentiDemo().size()); ++n) {
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, n);
        ASSERT_TRUE(v);
        v->BuildPrezzi();
        out << VentiDemo()[size_t(n)].nome << " (numDoppio " << v->numDoppio << ", length "
            << v->GetLunghezza() << " mm)\n";
        zantest::DumpPrezzi(*v, out);
        for (const priceInfo& p : v->Prezzi) {
            EXPECT_TRUE(std::isfinite(p.quantita) && std::isfinite(p.pesoUnitario)) << n;
            EXPECT_TRUE(p.prezzoUnitario.IsValid()) << n;
        }
    }
    out.flush();
    EXPECT_TRUE(
        zantest::matchesGolden(text.toUtf8(), QStringLiteral("tests/sections/fans/golden/prezzi_demo.txt")));
}

// The frame component the base frame is priced from: 4.5 kg per metre at
// 3 euro a kilo, in the first of the unit's components.
void ConTelaio(COffer& o, const QString& codice) {
    o.ComponentiStruttura[0].Codice = codice;
    o.ComponentiStruttura[0].Peso = 4.5;
    o.ComponentiStruttura[0].Prezzo = COleCurrency(3, 0);
}

const priceInfo* Voce(const CVentMandata& v, const QString& codice) {
    for (const priceInfo& p : v.Prezzi)
        if (p.codicePrezzo == codice) return &p;
    return nullptr;
}

// A COMEFRI plug fan: the motor's zero line (counted twice with two motors
// per fan), the fan item carrying the motor's weight, the base frame by its
// plug-fan length and the casing accessories last.
TEST_F(VentPrezzi, PlugFanLineOneItems) {
    struct Caso {
        int motoriPerVentilatore;
        double quantitaMotore;
    } casi[] = {{577, 1}, {579, 2}};
    for (const Caso& c : casi) {
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, 2);
        ASSERT_TRUE(v);
        ConTelaio(o, v->codTelaio);
        zantest::Opzione(*v, opzvent::SerrandaMandata, opzvent::NessunaSerranda); // no outlet damper
        ASSERT_TRUE(v->SetValoreAccessorio(opzvent::MotoriPerVentilatore, c.motoriPerVentilatore));
        v->BuildPrezzi();
        ASSERT_EQ(v->Prezzi.size(), 4u);
        EXPECT_EQ(v->Prezzi[0].prezzoUnitario, COleCurrency());
        EXPECT_EQ(v->Prezzi[0].quantita, c.quantitaMotore);
        EXPECT_DOUBLE_EQ(v->Prezzi[1].pesoUnitario, v->pesoVentilatore + v->motore.pesoMotore);
        EXPECT_EQ(v->DistintaBase[0].tipoPrezzo, 112);
        const double m = 2.0 * (v->GetLunghezza() - 20) / 1000.0;
        EXPECT_DOUBLE_EQ(v->Prezzi[2].pesoUnitario, 4.5 * m);
        EXPECT_EQ(v->Prezzi[2].prezzoUnitario, DoubleToCurrency(3 * 4.5 * m));
        EXPECT_EQ(v->DistintaBase.back().unitaMisura, QStringLiteral("KG"));
        EXPECT_EQ(v->DistintaBase.back().prezzoUnitario, COleCurrency(3, 0));
        EXPECT_EQ(v->Prezzi[3].quantita, 1.0);
    }
}

// A frame code that none of the first four components has is a price the
// list lacks; its element divides by no weight.
TEST_F(VentPrezzi, BaseFrameWithoutComponentIsAMissingPrice) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    v->codTelaio = QStringLiteral("BASVENT60");
    o.ComponentiStruttura[4].Codice = v->codTelaio; // the fifth does not count
    v->BuildPrezzi();
    const priceInfo* telaio = nullptr;
    for (const priceInfo& p : v->Prezzi)
        if (p.codice == v->codTelaio) telaio = &p;
    ASSERT_TRUE(telaio);
    EXPECT_EQ(telaio->prezzoUnitario, priceInfo::PrezzoSconosciuto());
    const elemdistbase& e = v->DistintaBase.back();
    EXPECT_EQ(e.prezzoUnitario, COleCurrency());
    EXPECT_EQ(e.quantita, 0.0);
    EXPECT_TRUE(std::isfinite(e.pesoUnitario));
    EXPECT_EQ(v->CalcPrezzo(), COleCurrency::FailedPrice());
}

// Twin fans price as two (numDoppio back at 2 afterwards); a fan wall
// counts its fans in the fan item only.
TEST_F(VentPrezzi, TwinsAndFanWallCounts) {
    {
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, 9);
        ASSERT_TRUE(v);
        ASSERT_EQ(v->numDoppio, 2);
        v->BuildPrezzi();
        EXPECT_EQ(v->numDoppio, 2);
        EXPECT_EQ(v->Prezzi[0].quantita, 2.0); // motors
        EXPECT_EQ(Voce(*v, v->codCinghia)->quantita, 2.0 * v->numCinghie);
        EXPECT_EQ(Voce(*v, v->codPulVent)->quantita, 2.0);
    }
    {
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, 15);
        ASSERT_TRUE(v);
        ASSERT_EQ(v->ZWALL, 4);
        v->ZWALL = 6;
        v->BuildPrezzi();
        EXPECT_EQ(v->Prezzi[0].quantita, 1.0);
        const elemdistbase& fan = v->DistintaBase[0];
        EXPECT_EQ(fan.tipoPrezzo, 106);
        EXPECT_EQ(fan.quantita, 6.0);
    }
}

// The motor maker's discount by maker code.
TEST_F(VentPrezzi, MotorDiscountByMaker) {
    std::array<double, 18> sconti{};
    sconti[0] = 0.30;
    sconti[1] = 0.35;
    sconti[2] = 0.25;
    const std::pair<int, double> casi[] = {{1, 0.30}, {2, 0.35}, {5, 0.35}, {3, 0.25},
                                           {4, 0},    {0, 0},    {-1, 0}};
    for (const auto& [ditta, atteso] : casi)
        EXPECT_EQ(ScontoMotore(ditta, sconti), atteso) << ditta;
    sconti[1] = 1.0; // a rate of 100 % would make the list price infinite
    EXPECT_EQ(ScontoMotore(2, sconti), 0.0);

    // The shipped discounts, as start-up reads them.
    DatabasiAvvio d;
    ASSERT_TRUE(d.macchine.open(path(QStringLiteral("macchine.mdb")), db::Access::ReadOnly));
    ASSERT_TRUE(d.macchineJov.open(path(QStringLiteral("macchine.mdb")), db::Access::ReadOnly));
    ASSERT_TRUE(d.prezzi.open(path(QStringLiteral("prezzi.mdb")), db::Access::ReadOnly));
    ASSERT_TRUE(d.prezziJov.open(path(QStringLiteral("prezzi.mdb")), db::Access::ReadOnly));
    ASSERT_TRUE(theTabelleAvvio().Carica(d, 1));
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    // The chosen fan's motor at its list price (maker code 4, no discount),
    // then at the shipped makers' rates.
    v->motore.dittamotore = 4;
    v->BuildPrezzi();
    ASSERT_FALSE(v->Prezzi.empty());
    const double listino = CurrencyToDouble(v->Prezzi[0].prezzoUnitario);
    ASSERT_GT(listino, 0);
    const std::pair<int, double> motori[] = {{5, 0.65}, {1, 0.70}, {4, 1.0}};
    for (const auto& [ditta, fattore] : motori) {
        v->motore.dittamotore = ditta;
        v->BuildPrezzi();
        EXPECT_EQ(v->Prezzi[0].prezzoUnitario, DoubleToCurrency(listino * fattore)) << ditta;
    }
    theTabelleAvvio().Svuota();
}

// Inverter and isolator switch items: 673 keeps the inverter alone, 565
// the isolator alone.
TEST_F(VentPrezzi, InverterAndIsolatorItems) {
    struct Caso {
        int inverter, sezionatore;
        bool conInverter, conSezionatore;
    } casi[] = {
        {673, 601, true, false}, {565, 601, false, true}, {565, 600, false, false}, {566, 601, true, true}};
    for (const Caso& c : casi) {
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, 0);
        ASSERT_TRUE(v);
        v->inverter.CodiceInverter = QStringLiteral("INV-TEST");
        v->sezionatore.CodiceInverter = QStringLiteral("SEZ-TEST");
        zantest::Opzione(*v, 204, c.inverter);
        zantest::Opzione(*v, 211, c.sezionatore);
        v->BuildPrezzi();
        EXPECT_EQ(Voce(*v, QStringLiteral("INV-TEST")) != nullptr, c.conInverter) << c.inverter;
        EXPECT_EQ(Voce(*v, QStringLiteral("SEZ-TEST")) != nullptr, c.conSezionatore) << c.sezionatore;
    }
}

// Two motors per fan on a drive whose pulleys are inverted: the fan-side
// items double, the motor-side items and the belts do not; with the
// pulleys in their usual places it is the other way round.
TEST_F(VentPrezzi, BeltDriveQuantitiesWithTwoMotors) {
    for (const bool invertite : {true, false}) {
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, 0);
        ASSERT_TRUE(v);
        ASSERT_FALSE(v->codCinghia.isEmpty());
        zantest::Opzione(*v, opzvent::MotoriPerVentilatore, 580);
        v->puleggeInvertite = invertite;
        v->BuildPrezzi();
        const QStringList codici = v->CodiciTrasmissione(false);
        const double lato = invertite ? 2 : 1;
        EXPECT_EQ(Voce(*v, codici[0])->quantita, 3 - lato);
        EXPECT_EQ(Voce(*v, codici[1])->quantita, 3 - lato);
        EXPECT_EQ(Voce(*v, codici[2])->quantita, lato);
        EXPECT_EQ(Voce(*v, codici[3])->quantita, lato);
        EXPECT_EQ(Voce(*v, codici[4])->quantita, v->numCinghie * (invertite ? 1.0 : 2.0));
        EXPECT_EQ(v->Prezzi[1].quantita, 2.0); // the slide base
    }
}

// The options' accessory items fold their prices into the fan element.
TEST_F(VentPrezzi, AccessoriesFoldIntoTheFanElement) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    zantest::Opzione(*v, 58, 223);
    zantest::Opzione(*v, 53, 151);
    zantest::Opzione(*v, 60, 165);
    zantest::Opzione(*v, opzvent::GenereMotore, 172);
    zantest::Opzione(*v, 62, 170);
    v->BuildPrezzi();
    const QString k = v->GetChiaveModello();
    COleCurrency somma = v->prezzoVentilatore;
    for (const char* pre : {"VERN", "REG", "PORT", "TAP", "ATEX"}) {
        const priceInfo* p = Voce(*v, QLatin1String(pre) + k);
        ASSERT_TRUE(p) << pre;
        EXPECT_GT(p->prezzoUnitario, COleCurrency()) << pre;
        EXPECT_EQ(p->quantita, 1.0);
        somma += p->prezzoUnitario;
    }
    const elemdistbase* fan = nullptr;
    for (const elemdistbase& e : v->DistintaBase)
        if (e.tipoPrezzo == 107) fan = &e;
    ASSERT_TRUE(fan);
    EXPECT_EQ(fan->prezzoUnitario, somma);
    EXPECT_TRUE(fan->descrizione.endsWith(QStringLiteral(" AFL"))) << fan->descrizione.toStdString();
    EXPECT_TRUE(fan->descrizione.startsWith(
        QStringLiteral("VENT COMEFRI TLZ   250T1    SP;RD90 I270  K180  V60 DR270 EX;")))
        << fan->descrizione.toStdString();
    const priceInfo* rivestimento = Voce(*v, QStringLiteral("ACC07"));
    ASSERT_TRUE(rivestimento);
    EXPECT_NEAR(rivestimento->quantita,
                2 * v->GetAreaLaterale() + o.GetBase(v->Posizione) * o.GetAltezza(v->Posizione) / 1e6, 1e-9);
}

// The outlet damper is read from its table for the fan's diameter by the
// price build itself (nothing before it has read it): galvanised or
// aluminium by option 57, one per fan of a twin, none without a damper.
TEST_F(VentPrezzi, OutletDamperReadAndPricedByThePriceBuild) {
    const struct Caso {
        int ventilatore, opzione57;
        const char* codice; // empty: no damper item
        double quantita;
    } casi[] = {{0, 816, "S350x350", 1}, {0, 447, "S350x350AL", 1}, {0, 160, "", 0}, {9, 816, "S550x550", 2}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.ventilatore << " " << c.opzione57);
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, c.ventilatore);
        ASSERT_TRUE(v);
        ASSERT_EQ(v->serrandaPremente.NSERR, 0);
        zantest::Opzione(*v, opzvent::SerrandaMandata, c.opzione57);
        v->BuildPrezzi();
        const priceInfo* serranda = nullptr;
        for (const priceInfo& p : v->Prezzi)
            if (p.codicePrezzo.startsWith(QLatin1Char('S')) && p.codicePrezzo.contains(QLatin1Char('x')))
                serranda = &p;
        if (!*c.codice) {
            EXPECT_FALSE(serranda);
            continue;
        }
        ASSERT_TRUE(serranda);
        EXPECT_EQ(serranda->codicePrezzo, QLatin1String(c.codice));
        EXPECT_EQ(serranda->quantita, c.quantita);
        EXPECT_GT(serranda->prezzoUnitario, COleCurrency());
        EXPECT_EQ(v->prezzoSerrandaPremente, serranda->prezzoUnitario * int(c.quantita));
        EXPECT_EQ(v->serrandaPremente.NSERR, int(c.quantita));
    }
}

// The outlet damper's support is cut to the damper the price build reads:
// a housed fan's and a plug fan's of either maker, galvanised or aluminium.
TEST_F(VentPrezzi, OutletDamperSupportCutToTheDamper) {
    for (const int n : {0, 1, 2, 4, 6, 7, 11}) {
        SCOPED_TRACE(testing::Message() << VentiDemo()[size_t(n)].nome);
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, n);
        ASSERT_TRUE(v);
        zantest::Opzione(*v, opzvent::SerrandaMandata, 816);
        ASSERT_EQ(o.LoadLamierati(v, -1, true, QString(), nullptr), 3);
        v->BuildPrezzi();
        ASSERT_GT(v->serrandaPremente.NSERR, 0);
        const QStringList lati = v->serrandaPremente.testo.split(QLatin1Char('x')); // height x width
        ASSERT_EQ(lati.size(), 2);
        const CQuotaLamiera* supporto = nullptr;
        for (const CQuotaLamiera& l : v->Lamiere)
            if (l.codice == QLatin1String("SUPPSERR") && l.abilitata) supporto = &l;
        ASSERT_TRUE(supporto);
        EXPECT_EQ(supporto->valori[0], lati[1].toDouble());
        EXPECT_EQ(supporto->valori[1], lati[0].toDouble());
    }
}

// The outlet damper of a demo fan is priced once, by the fan from its own
// table: choosing the damper in the option grid adds the fan's damper item
// and no option price item, and keeps the option's fitting minutes (the
// fan's damper item carries no labour).
TEST_F(VentPrezzi, OutletDamperOfTheOptionGridPricedOnceByTheFan) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    struct Prezzato {
        size_t voci, vociOpzioni, serrande;
    };
    auto prezza = [&](int valore) {
        EXPECT_TRUE(v->SetValoreAccessorio(opzvent::SerrandaMandata, valore));
        const COleCurrency totale = v->CalcPrezzo();
        EXPECT_EQ(v->GetStatoPrezzo(), StatoPrezzo::Valido) << valore;
        EXPECT_GT(totale, COleCurrency()) << valore;
        Prezzato p{v->Prezzi.size(), v->PrezziOpzioni.size(), 0};
        for (const priceInfo& voce : v->Prezzi)
            if (voce.codicePrezzo == QLatin1String("S350x350")) ++p.serrande;
        return p;
    };
    const Prezzato senza = prezza(opzvent::NessunaSerranda);
    const Prezzato con = prezza(zantest::demo::kValSerrandaMandata);
    EXPECT_EQ(senza.serrande, 0u);
    EXPECT_EQ(con.serrande, 1u);
    EXPECT_EQ(con.voci, senza.voci + 1) << "the fan's damper item only";
    EXPECT_EQ(con.vociOpzioni, senza.vociOpzioni) << "no option price item for the damper";
    EXPECT_EQ(v->Accessori[opzvent::SerrandaMandata].minuti, zantest::demo::kMinutiSerrandaMandata);
}

// The fan price list cannot be read: one item of the failed price, nothing else.
TEST_F(VentPrezzi, UnreadableFanPriceListLeavesOneFailedItem) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    db::Database vuoto;
    ASSERT_TRUE(vuoto.open(path(QStringLiteral("vuoto.mdb")), db::Access::Create));
    CPrezzi::SetDatabases(prezzi_, vuoto);
    v->BuildPrezzi();
    CPrezzi::SetDatabases(prezzi_, macchine_);
    ASSERT_EQ(v->Prezzi.size(), 1u);
    EXPECT_EQ(v->Prezzi[0].prezzoUnitario, COleCurrency::FailedPrice());
    EXPECT_EQ(v->numDoppio, 0);
}

// The size series of the production spreadsheet.
TEST_F(VentPrezzi, DiameterPlaceInTheSizeSeries) {
    const std::pair<int, int> casi[] = {{160, 1},   {225, 4}, {630, 13},    {1000, 17},
                                        {1250, 50}, {0, 50},  {630 + 1, 50}};
    for (const auto& [d, e] : casi)
        EXPECT_EQ(PosizioneDiametro(d), e) << d;
}

// The production figures: supply fans in their cells, return fans in
// theirs with the casing height; a diameter outside the series gives 50.
TEST_F(VentPrezzi, ProductionSheetCells) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    v->datiFunzionamento.SetDiametro(1250);
    Worksheet mandata;
    v->ripresa = false;
    v->OnCodiceDiBa(&mandata);
    EXPECT_EQ(mandata.Cella(QStringLiteral("M29")).toDouble(), 1.0);
    EXPECT_EQ(mandata.Cella(QStringLiteral("E13")).toDouble(), 50.0);
    EXPECT_FALSE(mandata.Cella(QStringLiteral("B18")).isValid());
    Worksheet ripresa;
    v->ripresa = true;
    v->OnCodiceDiBa(&ripresa);
    EXPECT_EQ(ripresa.Cella(QStringLiteral("B18")).toDouble(), o.GetAltezzaConPareti(v->Posizione));
    EXPECT_EQ(ripresa.Cella(QStringLiteral("M21")).toDouble(), 1.0);
    EXPECT_EQ(ripresa.Cella(QStringLiteral("E11")).toDouble(), 50.0);
    EXPECT_FALSE(ripresa.Cella(QStringLiteral("M29")).isValid());
    v->OnCodiceDiBa(nullptr); // nothing to write into
}

// The outlet height of the production figures is the fan's axis height
// less the profile, for every outlet arrangement that has one.
TEST_F(VentPrezzi, ProductionSheetOutletHeightIsTheAxisHeight) {
    for (const int disposizione : {148, 176}) {
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, 0);
        ASSERT_TRUE(v);
        zantest::Opzione(*v, opzvent::Disposizione, disposizione);
        v->ripresa = false;
        // An outlet 300 mm high whose top edge is 900 mm above the fan's
        // feet; the damper reference and the result row's "x" figure differ.
        v->quotaBoccaAlta = 900;
        v->altezzaBocca = 300;
        v->quotaRiferimentoAlta = 100;
        v->figuraX = 250;
        const double D = v->GetQuotaAsse() - o.GetProfiloSerie(-1);
        ASSERT_GT(D, 0) << disposizione;
        Worksheet foglio;
        v->OnCodiceDiBa(&foglio);
        EXPECT_EQ(foglio.Cella(QStringLiteral("D29")).toDouble(), D) << disposizione;
    }
}

// Product line 2: the motor and the drive under their side codes, a zero
// line for the slide base, nothing of the fan itself.
TEST_F(VentPrezzi, LineTwoShortList) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    SetLineaProdotto(2);
    v->BuildPrezzi();
    SetLineaProdotto(1);
    ASSERT_EQ(v->Prezzi.size(), 7u);
    EXPECT_EQ(v->Prezzi[0].codicePrezzo, v->motore.CodInterno);
    EXPECT_EQ(v->Prezzi[1].prezzoUnitario, COleCurrency());
    EXPECT_EQ(v->Prezzi[1].quantita, 1.0);
    EXPECT_EQ(v->Prezzi[2].codicePrezzo, v->codPulMot + QStringLiteral("_MOT"));
    EXPECT_TRUE(v->Prezzi[3].codicePrezzo.endsWith(QStringLiteral("_MOT")));
    EXPECT_EQ(v->Prezzi[4].codicePrezzo, v->codPulVent + QStringLiteral("_VENT"));
    EXPECT_TRUE(v->Prezzi[5].codicePrezzo.endsWith(QStringLiteral("_VENT")));
    for (const priceInfo& p : v->Prezzi)
        EXPECT_GE(p.prezzoUnitario, COleCurrency()) << p.codicePrezzo.toStdString();
}

} // namespace

// A fan without a price is named in the unit's reason by its side, also
// where the program's texts are not open (the print texts are).
TEST_F(VentPrezzi, AFanWithoutPriceIsNamedInTheReason) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    v->codTelaio = QStringLiteral("NOFRAME"); // a frame no component is made of
    const zantest::ShippedConfiguration config;
    ASSERT_TRUE(config.ok);
    ASSERT_TRUE(theTabelleAvvio().Carica(DatabasiAvvio{macchine_, {}, prezzi_, {}}, 1));
    theTextTable.Close();
    o.SetDatabases(&offerte_, nullptr, nullptr);
    o.SetCaratteristichePannelli();
    o.LoadComponentiStruttura();
    o.GetPrice(false, {}, true);
    EXPECT_FALSE(o.HasPrezzo());
    EXPECT_TRUE(o.MotivoPrezzo.startsWith(QStringLiteral("Section %1 (%2) has no price")
                                              .arg(v->GetPosizione())
                                              .arg(thePrintTextTable.Text(10403))))
        << o.MotivoPrezzo.toStdString();
    theTabelleAvvio().Svuota();
}
