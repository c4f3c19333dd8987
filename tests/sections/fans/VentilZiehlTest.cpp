// The second fan maker's side of the fan selection: its three requests,
// byte for byte; how its replies are read, whatever they hold; the search's
// filters; the catalogue completion of a chosen fan; the chart picture's
// copy; and the search through the library stand-in itself.
#include "sections/fans/VentilZiehl.h"
#include "components/fanselect/api/FanSelect.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "sections/fans/FanSelectLibrary.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/VentilSelezione.h"
#include "sections/framework/StartupTables.h"
#include "tests/sections/ModelFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace zan;

namespace {

// A test account: a quote and a backslash in each value, so that the
// requests show their escaping.
const QString kUtente = QStringLiteral("prova\"utente\\1");
const QString kPassword = QStringLiteral("pa\\ss\"wd");

// Every number of a record is finite.
::testing::AssertionResult RecordFinito(const infoFunzionamento& r) {
    const double campi[] = {r.kwfunz(),
                            r.ptotfu(),
                            r.Pdynfu(),
                            r.PotenzaIngresso(),
                            r.PotenzaElettrica(),
                            r.PotenzaElettrica2(),
                            r.RendimentoMotore(),
                            r.Etafun(),
                            r.RendimentoPlug(),
                            r.SFP(),
                            r.FattoreK(),
                            r.LivelloLwa6(),
                            r.dbaFun(),
                            r.CorrenteZA(),
                            r.Tensione(),
                            r.LarghezzaInstallazione(),
                            r.AltezzaInstallazione(),
                            r.LunghezzaInstallazione()};
    for (double v : campi)
        if (!std::isfinite(v)) return ::testing::AssertionFailure() << "a figure is not finite";
    return ::testing::AssertionSuccess();
}

// The keys of a request in the order they stand in its text.
QStringList ChiaviInOrdine(const QByteArray& richiesta) {
    QStringList chiavi;
    static const QRegularExpression re(QStringLiteral("\"([a-z_]+)\" ?:"));
    auto it = re.globalMatch(QString::fromUtf8(richiesta));
    while (it.hasNext())
        chiavi << it.next().captured(1);
    return chiavi;
}

// The request parsed back: an object with the keys in that order, every
// value a string.
::testing::AssertionResult Rilegge(const QByteArray& richiesta, const QStringList& chiavi, QJsonObject& out) {
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(richiesta, &e);
    if (e.error != QJsonParseError::NoError || !d.isObject())
        return ::testing::AssertionFailure() << "not a JSON object: " << e.errorString().toStdString();
    out = d.object();
    if (ChiaviInOrdine(richiesta) != chiavi)
        return ::testing::AssertionFailure()
               << "members " << ChiaviInOrdine(richiesta).join(u',').toStdString() << " instead of "
               << chiavi.join(u',').toStdString();
    if (out.size() != chiavi.size()) return ::testing::AssertionFailure() << "a member twice";
    for (auto it = out.begin(); it != out.end(); ++it)
        if (!it.value().isString())
            return ::testing::AssertionFailure() << it.key().toStdString() << " no string";
    return ::testing::AssertionSuccess();
}

// One fan of a search reply as the library writes it.
QString Fan(const QString& articolo, int grandezza) {
    QString o =
        QStringLiteral(
            R"({"ARTICLE_NO":"%1","TYPE":"ZP %2","IS_VALID":1,"CIRCUIT":"D","ZA_UN":400,"ZA_BG":%2,)"
            R"("ERP_CLASS":"2015","ZA_N":1500.5,"ZA_NMAX":2000,"ZA_PF":520,"ZA_PD":60,"ZA_PL":1800,)"
            R"("ZA_PSYS":2100,"ZA_P1":2100,"ZA_ETASF_L":62,"ZA_ETASF_L_MAINS_OPERATED":61,)"
            R"("ZA_ETAF_SYS":55,"ZA_ETAF_SYS_MAINS_OPERATED":54,"ZA_ETASF_SYS_MAINS_OPERATED":53,)"
            R"("ZA_FBP":45,"MAX_FREQUENCY":60,"CALC_N_RATED":380,"ZA_LWA5":78,"ZA_LWA6":80,)"
            R"("CALC_LW5_OKT":"70,72,74,75,73,70,66,60","CALC_LW6_OKT":"71,73,75,76,74,71,67,61",)"
            R"("ZA_SFP":1.1,"ZA_U":360,"ZA_I":4.2,"POWER_INPUT_KW":2.2,"POWER_OUTPUT_KW":2.2,)"
            R"("NOMINAL_SPEED":1450,"NOMINAL_IECMOTOR_EFFICIENCY":86,"NOMINAL_CURRENT":4.6,)"
            R"("MIN_CURRENT":0,"MAX_CURRENT":0,"NOMINAL_VOLTAGE":400,"NOMINAL_FREQUENCY":50,)"
            R"("CURRENT_PHASE":3,"MOTOR_IE_CLASS":"IE3","MOTOR_SIZE":100,"PROTECTION_CLASS_IP":"IP55",)"
            R"("KFACTOR":91,"CALC_NOZZLE_PRESSURE":120,"MIN_TEMPERATURE_C":-20,"MAX_TEMPERATURE_C":60,)"
            R"("INSTALLATION_WIDTH_MM":608,"INSTALLATION_HEIGHT_MM":608,"INSTALLATION_LENGTH_MM":568,)"
            R"("ZA_WEIGHT":38})")
            .arg(articolo)
            .arg(grandezza);
    return o;
}

// An object with one member's value replaced (written as it stands: a
// number, or a text in quotes); a member it does not hold is added.
QString Con(QString o, const QString& chiave, const QString& valore) {
    const QRegularExpression re(QStringLiteral("\"%1\":(\"[^\"]*\"|[^,}]*)").arg(chiave));
    const QString membro = QStringLiteral("\"%1\":%2").arg(chiave, valore);
    if (re.match(o).hasMatch())
        o.replace(re, membro);
    else
        o.insert(o.size() - 1, u',' + membro);
    return o;
}

class VentilZiehl : public zantest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        DatabasiAvvio d;
        ASSERT_TRUE(d.macchine.open(path("macchine.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(d.macchineJov.open(path("macchine.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(d.prezzi.open(path("prezzi.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(d.prezziJov.open(path("prezzi.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(theTabelleAvvio().Carica(d, 1));
        text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
        theConfigStrings.insert(QStringLiteral("BRAND_ZIEHLUSERNAME"), kUtente);
        theConfigStrings.insert(QStringLiteral("BRAND_ZIEHLPASS"), kPassword);
        theConfigNumbers.insert(QStringLiteral("ZIEHL_PF"), 5);
        theConfigNumbers.insert(QStringLiteral("ZIEHL_TOLLERANCE"), 7.5);
        o_.TestMode = true;
        // The 20000 m3/h demo size: net passage 1840 x 1210 mm.
        o_.Base1 = 1840;
        o_.Alt1 = 1210;
        o_.Base = 1890;
        o_.Altezza = 1260;
        o_.Serie = 1;
        o_.LunghezzaMaxModulo = 6000;
        o_.PressioneAria = 98000;
        auto f = std::make_unique<CVentMandata>();
        f_ = f.get();
        f_->Offerta = &o_;
        f_->Accessori[opzvent::Gemellare].valore = opzvent::UnVentilatore;
        f_->Accessori[opzvent::GenereVentilatore].valore = opzvent::PlugFan;
        f_->ditta = 3;
        f_->SERIEVENTILATORE = 0;
        f_->portata = 9000;
        f_->percVentilatore = 50;
        f_->temperaturaAria = 22.4;
        f_->incrpotenza = 15;
        f_->pressioneTotale = 412.4;
        ASSERT_TRUE(o_.InsertSezione(0, std::move(f)));
        for (int i = 0; i < 2; ++i)
            o_.AddSezione(SezPlenumVuoto, -1);
        o_.UpdatePosizioniSezioni(false);
        sel_ = std::make_unique<CVentilSelezione>(*f_);
        theFanSelectReady = true;
        notes_->clear();
    }
    void TearDown() override {
        theFanSelectLibrary().SetSostituto(nullptr);
        theFanSelectLibrary().SetFile(QString());
        theFanSelectReady = false;
        sel_.reset();
        theConfigStrings.clear();
        theConfigNumbers.remove(QStringLiteral("ZIEHL_PF"));
        theConfigNumbers.remove(QStringLiteral("ZIEHL_TOLLERANCE"));
        theTabelleAvvio().Svuota();
        theTextTable.Close();
        text::SetArchiveFolder(QString());
        ModelFixture::TearDown();
    }
    // The "Z Wall" selection of the view: one fan, four fans.
    void ZWall(int fan) {
        sel_->controlli.zWall.Svuota();
        sel_->controlli.zWall.Aggiungi(QStringLiteral("1"), 1);
        sel_->controlli.zWall.Aggiungi(QStringLiteral("4"), 4);
        ASSERT_TRUE(sel_->controlli.zWall.SelezionaDato(fan));
    }
    // Replies scripted in place of the library; the requests it got.
    void Risponde(const QString& risposta) {
        theFanSelectLibrary().SetSostituto([this, risposta](const QString& r) {
            richieste_ << r;
            return risposta;
        });
    }

    COffer o_;
    CVentMandata* f_ = nullptr;
    std::unique_ptr<CVentilSelezione> sel_;
    QStringList richieste_;
};

// ---- Requests ----------------------------------------------------------------------------

TEST_F(VentilZiehl, TheThreeRequestsByteForByte) {
    // The warm-up search: compact, its fixed members and the account.
    const QByteArray avvio = RichiestaAvvioZiehl({kUtente, kPassword}, QStringLiteral("PF_50"));
    EXPECT_TRUE(zantest::matchesGolden(avvio, QStringLiteral("tests/sections/fans/golden/ziehl_avvio.json")));
    QJsonObject j;
    ASSERT_TRUE(Rilegge(avvio,
                        {"cmd", "cmd_param", "language", "nominal_frequency", "username", "password",
                         "product_range", "psf", "qv", "search_tolerance", "spec_products"},
                        j));
    EXPECT_EQ(j["username"].toString(), kUtente);
    EXPECT_EQ(j["password"].toString(), kPassword);
    EXPECT_EQ(j["spec_products"].toString(), QStringLiteral("PF_50"));

    // The fan search of the AC series in a fan wall of four: every member of
    // the optional block.
    ZWall(4);
    const QByteArray ricerca = sel_->RichiestaRicercaZiehl(412.4, QString());
    EXPECT_TRUE(
        zantest::matchesGolden(ricerca, QStringLiteral("tests/sections/fans/golden/ziehl_ricerca.json")));
    ASSERT_TRUE(Rilegge(ricerca,
                        {"cmd",
                         "cmd_param",
                         "language",
                         "nominal_frequency",
                         "username",
                         "password",
                         "spec_products",
                         "product_range",
                         "qv",
                         "psf",
                         "search_tolerance",
                         "air_density",
                         "ambient_temperature",
                         "motor_safety_margin",
                         "current_phase",
                         "voltage",
                         "article_no",
                         "zawall_mode",
                         "zawall_size",
                         "installation_height_mm",
                         "installation_width_mm",
                         "insert_nominal_values",
                         "full_octave_band",
                         "insert_motor_data"},
                        j));
    EXPECT_EQ(j["username"].toString(), kUtente);
    EXPECT_EQ(j["password"].toString(), kPassword);
    EXPECT_EQ(j["spec_products"].toString(), QStringLiteral("PF_05"));
    EXPECT_EQ(j["qv"].toString(), QStringLiteral("4500"));
    EXPECT_EQ(j["psf"].toString(), QStringLiteral("412"));
    EXPECT_EQ(j["search_tolerance"].toString(), QStringLiteral("7.50"));
    // 98000 / ((22.4 + 273.15) x 287)
    EXPECT_EQ(j["air_density"].toString(), QStringLiteral("1.155"));
    EXPECT_EQ(j["article_no"].toString(), QStringLiteral("ZAAC"));
    EXPECT_EQ(j["zawall_size"].toString(), QStringLiteral("4"));
    EXPECT_EQ(j["installation_height_mm"].toString(), QStringLiteral("2370"));
    EXPECT_EQ(j["installation_width_mm"].toString(), QStringLiteral("2530"));
    EXPECT_EQ(j["insert_motor_data"].toString(), QStringLiteral("true"));

    // The chart request of the chosen fan.
    RichiestaGraficoZiehlValori g;
    g.account = {kUtente, kPassword};
    g.specProducts = QStringLiteral("PF_05");
    g.scala = 1.5;
    g.articolo = QStringLiteral("ZP45-4D-AC");
    g.psf = 412.4;
    g.qv = 4500;
    g.densita = 1.1549;
    g.temperatura = 22.4;
    g.zWall = 4;
    const QByteArray grafico = RichiestaGraficoZiehl(g);
    EXPECT_TRUE(
        zantest::matchesGolden(grafico, QStringLiteral("tests/sections/fans/golden/ziehl_grafico.json")));
    ASSERT_TRUE(Rilegge(grafico,
                        {"cmd", "cmd_param", "language", "username", "password", "spec_products",
                         "chart_format", "chart_height", "chart_width", "article_no", "psf", "qv",
                         "air_density", "zawall_mode", "zawall_size", "ambient_temperature"},
                        j));
    EXPECT_EQ(j["chart_height"].toString(), QStringLiteral("1050"));
    EXPECT_EQ(j["chart_width"].toString(), QStringLiteral("1275"));
    EXPECT_EQ(j["password"].toString(), kPassword);
    EXPECT_TRUE(grafico.endsWith("\"22\"\n}"));
}

// The optional block: phase and voltage, the article and the fan wall come
// and go with the series, PMBlue, the "Z Wall" selection and the article.
TEST_F(VentilZiehl, OptionalMembersOfTheSearch) {
    struct Caso {
        const char* nome;
        int serie, pmblue, zwall;
        const char* articolo;
        bool fase;
        const char* articoloInviato; // nullptr: not sent
        bool zawall;
        const char* interruttori;
    } const casi[] = {
        {"EC series without PMBlue", 2, 0, 1, "", false, "ZAEC", false, "true"},
        {"EC series with PMBlue", 2, 1, 1, "", true, "ZAEC-PMB", false, "true"},
        {"AC series, every fan", 0, 0, 1, "*", true, "ZAAC", false, "true"},
        {"one article", 0, 0, 4, "ZP45-4D-AC", true, "ZP45-4D-AC", true, "false"},
        {"a series without an id", 1, 0, 1, "", true, nullptr, false, "true"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        f_->SERIEVENTILATORE = short(c.serie);
        f_->PMBLUE = c.pmblue;
        ZWall(c.zwall);
        const QByteArray r = sel_->RichiestaRicercaZiehl(300, QString::fromLatin1(c.articolo));
        const QJsonObject j = QJsonDocument::fromJson(r).object();
        ASSERT_FALSE(j.isEmpty());
        EXPECT_EQ(j.contains("current_phase"), c.fase);
        EXPECT_EQ(j.contains("voltage"), c.fase);
        EXPECT_EQ(j.contains("article_no"), c.articoloInviato != nullptr);
        if (c.articoloInviato) {
            EXPECT_EQ(j["article_no"].toString(), QString::fromLatin1(c.articoloInviato));
        }
        EXPECT_EQ(j.contains("zawall_mode"), c.zawall);
        EXPECT_EQ(j.contains("zawall_size"), c.zawall);
        for (const char* k : {"insert_nominal_values", "full_octave_band", "insert_motor_data"})
            EXPECT_EQ(j[k].toString(), QString::fromLatin1(c.interruttori)) << k;
    }
    // Without ZIEHL_PF the product code is PF_00, without a tolerance 0.
    theConfigNumbers.remove(QStringLiteral("ZIEHL_PF"));
    theConfigNumbers.insert(QStringLiteral("ZIEHL_TOLLERANCE"), -1);
    const QJsonObject j = QJsonDocument::fromJson(sel_->RichiestaRicercaZiehl(300, {})).object();
    EXPECT_EQ(j["spec_products"].toString(), QStringLiteral("PF_00"));
    EXPECT_EQ(j["search_tolerance"].toString(), QStringLiteral("0.00"));
}

// The account: the brand's values, each replaced by the installation's
// default when empty; the default from the settings only.
TEST_F(VentilZiehl, TheAccountOfTheRequests) {
    const AccountFanSelect predefinito{QStringLiteral("svc"), QStringLiteral("svcpw")};
    auto brand = [](const char* u, const char* p) {
        return [u, p](const QString& k) {
            return QString::fromLatin1(k == QLatin1String("BRAND_ZIEHLUSERNAME") ? u : p);
        };
    };
    AccountFanSelect a = LeggiAccountFanSelect(brand("brand-user", ""), predefinito);
    EXPECT_EQ(a.utente, QStringLiteral("brand-user"));
    EXPECT_EQ(a.password, QStringLiteral("svcpw"));
    a = LeggiAccountFanSelect(brand("", "bpw"), predefinito);
    EXPECT_EQ(a.utente, QStringLiteral("svc"));
    EXPECT_EQ(a.password, QStringLiteral("bpw"));
    // The brand's account reaches the requests.
    a = LeggiAccountFanSelect();
    EXPECT_EQ(a.utente, kUtente);
    EXPECT_EQ(a.password, kPassword);
}

// ---- Replies -----------------------------------------------------------------------------

// Whatever the reply, the search answers as its form says, keeps only
// finite figures and never lists a fan from a reply that holds none.
TEST_F(VentilZiehl, RepliesOfEveryForm) {
    struct Caso {
        const char* nome;
        QString risposta;
        bool esito;
        int fan;
    } const casi[] = {
        {"empty", QString(), false, 0},
        {"[]", QStringLiteral("[]"), false, 0},
        {"[ ] holds no fan, but is no empty reply", QStringLiteral("[ ]"), true, 0},
        {"the library refused the request", QStringLiteral(R"({"ERROR_JSON":"no account"})"), false, 0},
        {"not JSON", QStringLiteral("<html>Service unavailable</html>"), true, 0},
        {"cut short", u'[' + Fan(QStringLiteral("ZP45-4D-AC"), 450).left(200), true, 0},
        {"one fan, one cut short",
         u'[' + Fan(QStringLiteral("ZP45-4D-AC"), 450) + u',' +
             Fan(QStringLiteral("ZP56-4D-AC"), 560).left(90),
         true, 1},
        {"non-numbers where numbers are read",
         u'[' +
             Con(Con(Con(Con(Con(Fan(QStringLiteral("ZP45-4D-AC"), 450), "ZA_PL", "\"abc\""), "ZA_N",
                             "\"1e999\""),
                         "ZA_SFP", "\"nan\""),
                     "CALC_LW6_OKT", "\"x,inf,,-\""),
                 "POWER_INPUT_KW", "\"-inf\"") +
             u']',
         true, 1},
        {"a size beyond 16 bits",
         u'[' + Con(Fan(QStringLiteral("ZP45-4D-AC"), 450), "ZA_BG", "99999999999") + u']', true, 0},
        {"an object with no members", QStringLiteral("[{}]"), true, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        sel_->SvuotaRisultati();
        sel_->risultati.push_back(std::make_unique<infoFunzionamento>());
        Risponde(c.risposta);
        const bool esito = sel_->CercaVentilatoriZiehl(412.4, QString());
        EXPECT_EQ(esito, c.esito);
        // An empty or refused reply empties the list; any other adds its fans.
        const int attesi = c.esito ? c.fan + 1 : 0;
        ASSERT_EQ(int(sel_->risultati.size()), attesi);
        for (const auto& r : sel_->risultati)
            EXPECT_TRUE(RecordFinito(*r));
    }
    // A non-number read where a number is read is 0, never NaN or infinite.
    const QString o = Con(Fan(QStringLiteral("X"), 450), "ZZ", "\"1e999\"");
    EXPECT_EQ(NumeroZiehl(o, QStringLiteral("ZZ")), 0.0);
    EXPECT_EQ(NumeroZiehl(o, QStringLiteral("TYPE")), 0.0);
    EXPECT_EQ(NumeroZiehl(o, QStringLiteral("MISSING")), 0.0);
    EXPECT_EQ(NumeroZiehl(o, QStringLiteral("ZA_N")), 1500.5);
}

// One object's motor, electrical and sound keys.
TEST_F(VentilZiehl, ReadingOneObject) {
    infoFunzionamento r;
    r.Setkwfunz(1.8);
    ASSERT_TRUE(LeggiOggettoZiehl(r, Fan(QStringLiteral("ZP45-4D-AC"), 450), false, 412.4));
    EXPECT_DOUBLE_EQ(r.PotenzaIngresso(), 2.2);
    EXPECT_DOUBLE_EQ(r.kwmoto(), 2.2);
    EXPECT_DOUBLE_EQ(r.RendimentoMotore(), 86);
    EXPECT_DOUBLE_EQ(r.PotenzaElettrica(), 2.1);
    EXPECT_DOUBLE_EQ(r.PotenzaElettrica2(), 2.1);
    EXPECT_DOUBLE_EQ(r.UFunzi(), 38);
    EXPECT_DOUBLE_EQ(r.ClasseProtezione(), 55);
    EXPECT_DOUBLE_EQ(r.ClasseIE(), 3);
    EXPECT_DOUBLE_EQ(r.Pstafu(), 412.4);
    EXPECT_DOUBLE_EQ(r.CorrenteZA(), 4.2);
    EXPECT_DOUBLE_EQ(r.Tensione(), 360);
    EXPECT_EQ(r.Famiglia(), QStringLiteral("D"));
    const auto b6 = r.Spettro(infoFunzionamento::kSpettro3);
    EXPECT_DOUBLE_EQ(b6[0], 71);
    EXPECT_DOUBLE_EQ(b6[7], 61);

    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> membri;
        bool esito;
        double ip, ie, p1;
    } const casi[] = {
        {"IP54, IE4", {{"PROTECTION_CLASS_IP", "\"IP54\""}, {"MOTOR_IE_CLASS", "\"IE4\""}}, true, 54, 4, 2.1},
        {"IS_VALID 1.0", {{"IS_VALID", "\"1.0\""}}, true, 55, 3, 2.1},
        {"IS_VALID 0.5", {{"IS_VALID", "0.5"}}, false, 0, 0, -999},
        {"an error object", {{"ERROR_JSON", "\"bad\""}}, false, 0, 0, -999},
        // No input power given: the shaft power through the motor's 86 %.
        {"P1 from the shaft power", {{"ZA_P1", "0"}, {"ZA_PSYS", "0"}}, true, 55, 3, 1.8 / 0.86},
        // A motor efficiency of 0 counts as 100 %.
        {"P1 with no efficiency",
         {{"ZA_P1", "0"},
          {"ZA_PSYS", "0"},
          {"NOMINAL_IECMOTOR_EFFICIENCY", "0"},
          {"ZA_ETAF_SYS_MAINS_OPERATED", "0"}},
         true,
         55,
         3,
         1.8},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        infoFunzionamento x;
        x.Setkwfunz(1.8);
        QString o = Fan(QStringLiteral("ZP45-4D-AC"), 450);
        for (const auto& [k, v] : c.membri)
            o = Con(o, QString::fromLatin1(k), QString::fromLatin1(v));
        EXPECT_EQ(LeggiOggettoZiehl(x, o, false, 412.4), c.esito);
        EXPECT_NEAR(x.PotenzaElettrica2(), c.p1, 1e-9);
        if (!c.esito) {
            EXPECT_EQ(x.EtichettaMaxPotenza(), -999.0f);
            continue;
        }
        EXPECT_DOUBLE_EQ(x.ClasseProtezione(), c.ip);
        EXPECT_DOUBLE_EQ(x.ClasseIE(), c.ie);
    }
    // A shorter octave list leaves the missing bands 0; an empty one all 0.
    const QString corto = Con(Fan(QStringLiteral("ZP45-4D-AC"), 450), "CALC_LW6_OKT", "\"71,73,75\"");
    auto bande = BandeZiehl(corto, QStringLiteral("CALC_LW6_OKT"));
    EXPECT_DOUBLE_EQ(bande[2], 75);
    EXPECT_DOUBLE_EQ(bande[3], 0);
    EXPECT_DOUBLE_EQ(bande[7], 0);
    bande = BandeZiehl(QStringLiteral(R"({"CALC_LW6_OKT":""})"), QStringLiteral("CALC_LW6_OKT"));
    EXPECT_EQ(bande, (std::array<double, 8>{}));
}

// An object read once finds every member as the reply's reader finds it in
// the text: names by their ending or exactly, escapes, numbers as written,
// nested values stepped over, a member twice, text that is no JSON.
TEST_F(VentilZiehl, AnObjectReadOnceFindsWhatTheTextGives) {
    const QString oggetti[] = {
        Fan(QStringLiteral("ZP45-4D-AC"), 450),
        QStringLiteral(R"({"NSTALLATION_WIDTH_MM":1,"INSTALLATION_WIDTH_MM":2,"ZA_I":"4.2","XZA_I":7})"),
        QStringLiteral(R"({"A\"B":"x\\y\u00e9","N":1.50,"E":1e3,"T":true,"Z":null,"L":[1,{"TYPE":"no"}],)"
                       R"("O":{"ZA_N":9},"TYPE":"ZP 45","ZA_N":100000})"),
        QStringLiteral(R"({"ZA_N":1,"ZA_N":2})"),
        QStringLiteral(R"({ "ZA_N" : 12 , "TYPE" : "a,b" })"),
        QStringLiteral(R"({"ZA_N":12,"TYPE":"ZP""","IS_VALID":1)"),
        QStringLiteral(R"({"ZA_N":12, TYPE:abc})"),
        QStringLiteral("{}"),
        QString(),
    };
    const QString chiavi[] = {
        QStringLiteral("ZA_N"),     QStringLiteral("\"TYPE"),
        QStringLiteral("TYPE"),     QStringLiteral("\"ZA_I"),
        QStringLiteral("ZA_I"),     QStringLiteral("NSTALLATION_WIDTH_MM"),
        QStringLiteral("A\"B"),     QStringLiteral("\"A\"B"),
        QStringLiteral("N"),        QStringLiteral("E"),
        QStringLiteral("T"),        QStringLiteral("Z"),
        QStringLiteral("L"),        QStringLiteral("O"),
        QStringLiteral("IS_VALID"), QStringLiteral("CALC_LW6_OKT"),
        QStringLiteral("MISSING"),  QString(),
    };
    for (const QString& testo : oggetti) {
        SCOPED_TRACE(testo.left(60).toStdString());
        const OggettoZiehl o(testo);
        for (const QString& k : chiavi) {
            SCOPED_TRACE(k.toStdString());
            EXPECT_EQ(o.Valore(k), ValoreZiehl(testo, k));
            EXPECT_EQ(o.Numero(k), NumeroZiehl(testo, k));
            EXPECT_EQ(o.Bande(k), BandeZiehl(testo, k));
        }
    }
}

TEST_F(VentilZiehl, ErPYear) {
    struct {
        const char* testo;
        bool atex;
        int anno;
    } const casi[] = {
        {"nein", false, 0},         {"NEIN", false, 0}, {"2015", false, 2015},     {"2013", false, 2013},
        {"2015 2013", false, 2013}, {"2015", true, 0},  {"2017 (A)", false, 2017}, {"", false, 0},
        {"abc", false, 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(AnnoErpZiehl(QString::fromLatin1(c.testo), c.atex), c.anno) << c.testo;
}

// ---- The search --------------------------------------------------------------------------

TEST_F(VentilZiehl, SearchFilters) {
    // Of two fans of one size and voltage the one of the lower input power
    // stays, in the place of the first; a size above 10000 is dropped, 10000
    // stays; a fan above its highest speed and an invalid one are dropped.
    const QString risposta =
        u'[' + Fan(QStringLiteral("A-450"), 450) + u',' + Fan(QStringLiteral("B-560"), 560) + u',' +
        Con(Fan(QStringLiteral("C-450"), 450), "POWER_INPUT_KW", "1.5") + u',' +
        Con(Fan(QStringLiteral("D-450"), 450), "POWER_INPUT_KW", "3") + u',' +
        Fan(QStringLiteral("E-10001"), 10001) + u',' + Fan(QStringLiteral("F-10000"), 10000) + u',' +
        Fan(QStringLiteral("J-900"), 900) + u',' + Con(Fan(QStringLiteral("G-fast"), 630), "ZA_N", "2500") +
        u',' + Con(Fan(QStringLiteral("H-invalid"), 710), "IS_VALID", "0") + u',' +
        Con(Fan(QStringLiteral("I-450-230V"), 450), "ZA_UN", "230") + u']';
    Risponde(risposta);
    f_->SERIEVENTILATORE = 2; // the voltage tells two fans of one size apart
    // A fan too high for the unit's passage is dropped (900 mm needs 1620 of
    // the 1530 the unit has); a passage of 20 m lets the sizes through.
    ASSERT_TRUE(sel_->CercaVentilatoriZiehl(412.4, QString()));
    EXPECT_TRUE(std::none_of(sel_->risultati.begin(), sel_->risultati.end(),
                             [](const auto& r) { return r->Diametro() >= 900; }));
    EXPECT_EQ(f_->datiFunzionamento.Diametro(), 0) << "the section's own fan is kept";
    sel_->SvuotaRisultati();
    o_.Alt1 = 20000;
    ASSERT_TRUE(sel_->CercaVentilatoriZiehl(412.4, QString()));
    QStringList listati;
    for (const auto& r : sel_->risultati)
        listati << r->Designazione();
    EXPECT_EQ(listati, (QStringList{"C-450", "B-560", "F-10000", "J-900", "I-450-230V"}));
    const infoFunzionamento& c = *sel_->risultati[0];
    EXPECT_EQ(c.NomVent(), QStringLiteral("ZP 450"));
    EXPECT_EQ(c.TelStd(), QStringLiteral("EC"));
    EXPECT_EQ(c.NFunzi(), 1500);
    EXPECT_EQ(c.GiriMassimi(), 2000);
    EXPECT_EQ(c.Diametro(), 450);
    EXPECT_EQ(c.maxqui(), 2015);
    EXPECT_DOUBLE_EQ(c.kwfunz(), 2.1); // series 2: the system power
    EXPECT_DOUBLE_EQ(c.PotenzaAlbero(), 1.8);
    EXPECT_DOUBLE_EQ(c.Inverter1(), 0);
    EXPECT_DOUBLE_EQ(c.Pstafu(), 412.4);
    EXPECT_DOUBLE_EQ(c.NumeroFanWall(), 0);

    // Series 0: the voltage does not count, the size alone does.
    sel_->SvuotaRisultati();
    f_->SERIEVENTILATORE = 0;
    ASSERT_TRUE(sel_->CercaVentilatoriZiehl(412.4, QString()));
    listati.clear();
    for (const auto& r : sel_->risultati)
        listati << r->Designazione();
    EXPECT_EQ(listati, (QStringList{"C-450", "B-560", "F-10000", "J-900"}));
    EXPECT_EQ(sel_->risultati[0]->TelStd(), QStringLiteral("AC"));
    EXPECT_DOUBLE_EQ(sel_->risultati[0]->Inverter1(), 45);
    // ATEX motor: its own technology code and no ErP year.
    sel_->SvuotaRisultati();
    f_->Accessori[opzvent::GenereMotore].valore = 172;
    ASSERT_TRUE(sel_->CercaVentilatoriZiehl(412.4, QString()));
    ASSERT_FALSE(sel_->risultati.empty());
    EXPECT_EQ(sel_->risultati[0]->TelStd(), QStringLiteral("C-ATEX"));
    EXPECT_EQ(sel_->risultati[0]->maxqui(), 0);
    EXPECT_TRUE(QJsonDocument::fromJson(richieste_.back().toUtf8()).object()["article_no"].toString() ==
                QStringLiteral("ZAAC-EX"));
}

TEST_F(VentilZiehl, SearchRefusals) {
    Risponde(u'[' + Fan(QStringLiteral("ZP45-4D-AC"), 450) + u']');
    // Another maker: nothing asked.
    f_->ditta = 0;
    EXPECT_FALSE(sel_->CercaVentilatoriZiehl(412.4, QString()));
    f_->ditta = 3;
    // The library not ready yet: the message, the run's mark cleared.
    theFanSelectReady = false;
    sel_->calcoloInCorso = true;
    EXPECT_FALSE(sel_->CercaVentilatoriZiehl(412.4, QString()));
    EXPECT_FALSE(sel_->calcoloInCorso);
    EXPECT_EQ(notes_->texts(), QStringList{QStringLiteral(
                                   "ZiehlAbegg fans catalog not yet available. Please try again later")});
    theFanSelectReady = true;
    // A series without a selection id: an empty list at once.
    f_->SERIEVENTILATORE = 1;
    sel_->risultati.push_back(std::make_unique<infoFunzionamento>());
    EXPECT_TRUE(sel_->CercaVentilatoriZiehl(412.4, QString()));
    EXPECT_TRUE(sel_->risultati.empty());
    EXPECT_TRUE(richieste_.isEmpty());
    // A one-article search fills the single-result list only.
    f_->SERIEVENTILATORE = 0;
    const infoFunzionamento* r = sel_->CercaModelloZiehl(412.4, QStringLiteral("ZP45-4D-AC"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Designazione(), QStringLiteral("ZP45-4D-AC"));
    EXPECT_TRUE(sel_->risultati.empty());
    EXPECT_EQ(sel_->risultatoSingolo.size(), 1u);
    EXPECT_EQ(QJsonDocument::fromJson(richieste_.back().toUtf8()).object()["insert_motor_data"].toString(),
              QStringLiteral("false"));
    // The selection run's search gives no record back.
    EXPECT_EQ(sel_->CercaModelloZiehl(412.4, QString()), nullptr);
    EXPECT_EQ(sel_->risultati.size(), 1u);
}

// A library that cannot be loaded: no request reaches anything, the search
// behaves as with an empty reply.
TEST_F(VentilZiehl, AnUnloadableLibraryIsAnEmptyReply) {
    QTemporaryDir d;
    const QString falso = d.filePath(QStringLiteral("libfanselect.so"));
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a library");
    f.close();
    for (const QString& file :
         {d.filePath(QStringLiteral("missing.so")), falso, QStringLiteral("relative.so")}) {
        SCOPED_TRACE(file.toStdString());
        theFanSelectLibrary().SetFile(file);
        EXPECT_EQ(theFanSelectLibrary().Richiesta(QStringLiteral("{}")), QString());
        EXPECT_FALSE(theFanSelectLibrary().Legata());
        sel_->risultati.push_back(std::make_unique<infoFunzionamento>());
        EXPECT_FALSE(sel_->CercaVentilatoriZiehl(412.4, QString()));
        EXPECT_TRUE(sel_->risultati.empty());
    }
}

// ---- The stand-in ------------------------------------------------------------------------

// The search through the library itself on the demo catalogue: the fans of
// the series, each finite, completed from the catalogue when taken; the
// chart picture copied into temp/Z/.
TEST_F(VentilZiehl, TheStandInLibraryEndToEnd) {
    theFanSelectLibrary().SetFile(zantest::stage(QStringLiteral("FANSELECT/libfanselect.so")));
    ASSERT_FALSE(theFanSelectLibrary()
                     .Richiesta(QString::fromUtf8(RichiestaAvvioZiehl({kUtente, kPassword}, "PF_50")))
                     .trimmed()
                     .isEmpty())
        << theFanSelectLibrary().MotivoErrore().toStdString();
    ASSERT_TRUE(theFanSelectLibrary().Legata());
    struct Caso {
        int serie;
        const char* suffisso;
    } const casi[] = {{0, "-AC"}, {2, "-EC"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.suffisso);
        sel_->SvuotaRisultati();
        f_->SERIEVENTILATORE = short(c.serie);
        ASSERT_TRUE(sel_->CercaVentilatoriZiehl(412.4, QString()));
        ASSERT_FALSE(sel_->risultati.empty());
        for (const auto& r : sel_->risultati) {
            EXPECT_TRUE(r->Designazione().endsWith(QLatin1String(c.suffisso)))
                << r->Designazione().toStdString();
            EXPECT_TRUE(RecordFinito(*r));
            EXPECT_GT(r->kwfunz(), 0);
            EXPECT_GT(r->PotenzaIngresso(), 0);
            EXPECT_LE(r->NFunzi(), r->GiriMassimi());
        }
    }
    // The catalogue completes the fan taken.
    f_->datiFunzionamento = *sel_->risultati.front();
    ASSERT_TRUE(sel_->CompletaDatiZiehl()) << notes_->texts().join(u'\n').toStdString();
    EXPECT_GT(f_->larghezzaVentilatore, 0);

    // The chart: a PNG copy in temp/Z/ of the user's data folder, named
    // after the fan's type.
    QTemporaryDir dati;
    zantest::ScopedEnvVar xdg("XDG_DATA_HOME", dati.path().toUtf8());
    f_->datiFunzionamento.SetNomVent(QStringLiteral("../ZP 450.E"));
    QString file;
    ASSERT_TRUE(f_->GetGraficoZiehl(file));
    const QFileInfo copia(file);
    EXPECT_EQ(copia.absolutePath(), QDir(dati.path()).filePath(QStringLiteral("temp/Z")));
    EXPECT_TRUE(copia.fileName().startsWith(QLatin1String("___ZP 450_E-"))) << file.toStdString();
    EXPECT_TRUE(copia.fileName().endsWith(QLatin1String(".png")));
    QFile png(file);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_EQ(png.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    // An article the library does not know: no chart.
    f_->datiFunzionamento.SetDesignazione(QStringLiteral("NOPE"));
    EXPECT_FALSE(f_->GetGraficoZiehl(file));
    EXPECT_TRUE(file.isEmpty());
}

// ---- Catalogue completion ----------------------------------------------------------------

TEST_F(VentilZiehl, CatalogueCompletion) {
    f_->datiFunzionamento.SetDesignazione(QStringLiteral(" ZP45-4D-AC "));
    f_->datiFunzionamento.SetNomVent(QStringLiteral("ZP 450"));
    ASSERT_TRUE(sel_->CompletaDatiZiehl());
    const infoFunzionamento& d = f_->datiFunzionamento;
    // The demo row: 690, ZP45-4D-AC, 409, 818, 683, 818, 409, 450, 500, ...
    EXPECT_EQ(f_->larghezzaBocca, 500);
    EXPECT_EQ(f_->altezzaBocca, 500);
    EXPECT_DOUBLE_EQ(d.AsseCatalogo(), 409);
    EXPECT_EQ(f_->quotaAsseZiehl, 409);
    EXPECT_DOUBLE_EQ(d.LunghezzaInstallazione(), 690);
    EXPECT_EQ(f_->quotaBoccaAlta, 690);
    EXPECT_DOUBLE_EQ(d.AltezzaInstallazione(), 818);
    EXPECT_EQ(f_->quotaBocca, 818);
    EXPECT_DOUBLE_EQ(d.LarghezzaInstallazione(), 818);
    EXPECT_EQ(f_->larghezzaVentilatore, 818);
    EXPECT_TRUE(notes_->texts().isEmpty());

    // Not in the catalogue (a withdrawn fan, a designation holding a quote
    // that is a value and never SQL, another maker): the sizes cleared and
    // the message; line 2 keeps its sizes and goes on.
    struct Caso {
        const char* designazione;
        int linea;
        bool esito;
    } const casi[] = {
        {"ZP40-4D-AC", 1, false},
        {"ZP45-4D-AC' OR '1'='1", 1, false},
        {"ZP45-4D-AC\" OR 1=1 --", 1, false},
        {"ZP40-4D-AC", 2, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.designazione);
        SetLineaProdotto(c.linea);
        notes_->clear();
        f_->quotaBocca = 818;
        f_->larghezzaVentilatore = 818;
        f_->datiFunzionamento.SetDesignazione(QString::fromLatin1(c.designazione));
        EXPECT_EQ(sel_->CompletaDatiZiehl(), c.esito);
        EXPECT_EQ(f_->quotaBocca, c.linea == 2 ? 818 : 0);
        EXPECT_EQ(f_->larghezzaVentilatore, c.linea == 2 ? 818 : 0);
        ASSERT_EQ(notes_->texts().size(), 1);
        EXPECT_TRUE(notes_->texts()[0].contains(
            QStringLiteral("ZP 450 (%1)").arg(QString::fromLatin1(c.designazione).left(31).trimmed())))
            << notes_->texts()[0].toStdString();
        EXPECT_FALSE(notes_->texts()[0].contains(QLatin1String("(V1)")));
    }
    SetLineaProdotto(1);
    f_->ditta = 0;
    EXPECT_FALSE(sel_->CompletaDatiZiehl());
}

// ---- Chart picture copy ------------------------------------------------------------------

TEST_F(VentilZiehl, ChartCopyStaysInItsFolderAndCopiesRegularFilesOnly) {
    struct {
        const char* tipo;
        const char* nome;
    } const nomi[] = {
        {"ZP 450.E", "ZP 450_E-2-7.png"},
        {"../../etc/passwd", "______etc_passwd-2-7.png"},
        {"a/b\\c", "a_b_c-2-7.png"},
        {"x\"y'z", "x_y_z-2-7.png"},
        {"..", "__-2-7.png"},
        {"", "_-2-7.png"},
    };
    for (const auto& n : nomi)
        EXPECT_EQ(NomeCopiaGraficoZiehl(QString::fromLatin1(n.tipo), 2, 7), QString::fromLatin1(n.nome))
            << n.tipo;

    QTemporaryDir d;
    const QString cartella = d.filePath(QStringLiteral("temp/Z"));
    const QString sorgente = d.filePath(QStringLiteral("chart.png"));
    QFile f(sorgente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x89PNG\r\n\x1a\n");
    f.close();
    const QString copia = CopiaGraficoZiehl(sorgente, cartella, QStringLiteral("a.png"));
    EXPECT_EQ(copia, QDir(cartella).filePath(QStringLiteral("a.png")));
    // Copied again over the old copy.
    EXPECT_EQ(CopiaGraficoZiehl(sorgente, cartella, QStringLiteral("a.png")), copia);
    // A link, a folder, a device, a missing file, a file that is no PNG:
    // nothing copied.
    const QString link = d.filePath(QStringLiteral("link.png"));
    ASSERT_TRUE(QFile::link(sorgente, link));
    const QString testo = d.filePath(QStringLiteral("notes.png"));
    ASSERT_TRUE(zantest::writeAll(testo, "secret"));
    for (const QString& s : {link, d.path(), QStringLiteral("/dev/zero"),
                             d.filePath(QStringLiteral("no.png")), testo, QString()})
        EXPECT_EQ(CopiaGraficoZiehl(s, cartella, QStringLiteral("b.png")), QString()) << s.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(cartella).filePath(QStringLiteral("b.png"))));
    // A name with a separator is refused.
    EXPECT_EQ(CopiaGraficoZiehl(sorgente, cartella, QStringLiteral("../c.png")), QString());
}

} // namespace
