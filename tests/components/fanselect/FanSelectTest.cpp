// libfanselect as the program reaches it: loaded by path from the staged
// program folder, its request function bound by the name of the shared
// header, every request a UTF-16 JSON text.
#include "components/fanselect/api/FanSelect.h"
#include "components/fanlib/api/FanLib.h"
#include "foundation/util/ConstantTables.h"
#include "foundation/util/Json.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

// Bound once, on the first call, by the static's initialiser; later calls return the same pointer.
// It is null when the file can't be loaded or the symbol isn't there, and chiedi calls it
// unchecked, so each test asserts it first. The handle is never closed: the pointer must stay
// valid until the process ends.
fanselect::RichiestaFn richiesta() {
    static const fanselect::RichiestaFn fn = [] {
        void* h = dlopen(zantest::stage(QStringLiteral("FANSELECT/libfanselect.so")).toUtf8().constData(),
                         RTLD_NOW | RTLD_LOCAL);
        return h ? reinterpret_cast<fanselect::RichiestaFn>(dlsym(h, fanselect::kSimbolo)) : nullptr;
    }();
    return fn;
}

// Copies the reply at once, because the library's text holds only until its next call; two results
// can therefore be compared with each other. A null reply becomes a text that no expected reply
// equals.
QString chiedi(const QString& testo) {
    const char16_t* r = richiesta()(reinterpret_cast<const char16_t*>(testo.utf16()));
    return r ? QString::fromUtf16(r) : QStringLiteral("<null>");
}

// The program's fan search for one working point.
QString ricerca(double qv, double psf, const QString& articolo,
                const QString& utente = QStringLiteral("demo"),
                const QString& password = QStringLiteral("pw")) {
    // The text comes from the program's own builder, so the tests send what the program sends.
    // Several of them edit it by text replacement and so depend on its blanks, line breaks and
    // order of members.
    zan::FanSelectSearchValues v;
    v.nominalFrequency = QStringLiteral("50");
    v.userName = utente;
    v.password = password;
    v.specProducts = QStringLiteral("PF_00");
    v.qv = qv;
    v.psf = psf;
    v.airDensity = 1.199;
    v.ambientTemperature = 20;
    v.motorSafetyMargin = 10;
    v.extraMembers = {{QStringLiteral("current_phase"), QStringLiteral("3")},
                      {QStringLiteral("voltage"), QStringLiteral("400")}};
    // An empty articolo leaves the member out altogether instead of sending it empty.
    if (!articolo.isEmpty()) v.extraMembers.push_back({QStringLiteral("article_no"), articolo});
    v.installationHeightMm = 2960;
    v.installationWidthMm = 3120;
    v.insertNominalValues = v.fullOctaveBand = v.insertMotorData = QStringLiteral("true");
    return QString::fromUtf8(zan::BuildFanSelectSearchRequest(v));
}

QString grafico(const QString& articolo, double qv, double psf) {
    // The figures are written without decimals, so 5000 becomes "5000" and a fraction would be
    // rounded away. The markers follow the text, not the parameters: %2 is the pressure and %3 the
    // flow.
    return QStringLiteral(
               "{\n\"cmd\" : \"get_chart\",\n\"cmd_param\" : \"air_performance\",\n\"language\" : "
               "\"DE\",\n\"username\" : \"demo\",\n\"password\" : \"pw\",\n\"spec_products\" : "
               "\"PF_00\",\n\"chart_format\" : \"emf\",\n\"chart_height\" : \"700\",\n\"chart_width\" : "
               "\"850\",\n\"article_no\" : \"%1\",\n\"psf\" : \"%2\",\n\"qv\" : \"%3\",\n\"air_density\" : "
               "\"1.199\",\n\"ambient_temperature\" : \"20\"\n}")
        .arg(articolo)
        .arg(psf, 0, 'f', 0)
        .arg(qv, 0, 'f', 0);
}

// Written by hand without blanks between the members, unlike the builder's text, so the reader has
// to take both forms. It asks 50 Pa where the other golden searches ask 400, which the static
// pressure check tells apart by comparing the request.
const QString kRiscaldamento =
    QStringLiteral("{\"cmd\":\"search\",\"cmd_param\":\"0\",\"language\":\"DE\",\"nominal_frequency\":\"50\","
                   "\"username\":\"demo\",\"password\":\"pw\",\"product_range\":\"BR_01\",\"psf\":\"50\","
                   "\"qv\":\"2500\",\"search_tolerance\":\"10\",\"spec_products\":\"PF_50\"}");

// The objects of a reply, each checked for the members of the header in their order.
QStringList oggetti(const QString& risposta) {
    // The position drops below 0 when no further object is found; it is tested before the append,
    // so the last, failed read adds nothing and a reply of [] gives an empty list.
    QStringList out;
    int pos = 0;
    for (QString o = zan::ReadJsonObject(risposta, pos); pos >= 0; o = zan::ReadJsonObject(risposta, pos))
        out << o;
    return out;
}

// A QJsonObject keeps its members sorted by name, so the order is read from the text and the
// parsed object serves only for count and presence. A missing name gives position -1, which is not
// above the starting -1 either and so fails even for the first member. The ASSERT leaves this
// helper only; the calling test goes on.
void membriInOrdine(const QString& oggetto) {
    const QJsonObject j = QJsonDocument::fromJson(oggetto.toUtf8()).object();
    EXPECT_EQ(j.size(), fanselect::kNumeroMembriRicerca) << oggetto.toStdString();
    qsizetype ultimo = -1;
    for (const char* k : fanselect::kMembriRicerca) {
        const qsizetype p = oggetto.indexOf(QLatin1Char('"') + QLatin1String(k) + QStringLiteral("\":"));
        EXPECT_GT(p, ultimo) << k;
        ultimo = p;
        ASSERT_TRUE(j.contains(QLatin1String(k))) << k;
    }
}

double numero(const QString& oggetto, const char* k) {
    return zan::GetJsonValue(oggetto, QLatin1Char('"') + QLatin1String(k)).toDouble();
}

TEST(FanSelect, LoadsByTheHeadersName) {
    ASSERT_NE(richiesta(), nullptr) << dlerror();
}

TEST(FanSelect, SearchRepliesMatchTheGoldenFilesAndReadBack) {
    ASSERT_NE(richiesta(), nullptr);
    struct {
        const char* golden;
        QString richiesta;
        int fans;
    } const casi[] = {
        {"ricerca-ZAAC-5000-400.json", ricerca(5000, 400, QStringLiteral("ZAAC")), 4},
        {"ricerca-ZAEC-5000-400.json", ricerca(5000, 400, QStringLiteral("ZAEC")), 3},
        {"ricerca-articolo.json", ricerca(5000, 400, QStringLiteral("ZP45-4D-AC")), 1},
        {"riscaldamento.json", kRiscaldamento, 7},
    };
    // The golden file fixes the whole text; the checks after it state what must still hold when a
    // golden file is renewed: valid JSON, the number of fans, the order of the members and eight
    // octave bands for each fan.
    for (const auto& c : casi) {
        const QString r = chiedi(c.richiesta);
        EXPECT_TRUE(zantest::matchesGolden(r.toUtf8(), QStringLiteral("tests/components/fanselect/golden/") +
                                                           QLatin1String(c.golden)))
            << c.golden;
        ASSERT_TRUE(QJsonDocument::fromJson(r.toUtf8()).isArray()) << c.golden;
        const QStringList o = oggetti(r);
        EXPECT_EQ(o.size(), c.fans) << c.golden;
        for (const QString& x : o) {
            membriInOrdine(x);
            EXPECT_EQ(numero(x, "IS_VALID"), 1);
            EXPECT_EQ(zan::GetJsonValue(x, QStringLiteral("CALC_LW6_OKT")).split(QLatin1Char(',')).size(), 8);
            // Static pressure as asked: total less dynamic.
            EXPECT_NEAR(numero(x, "ZA_PF") - numero(x, "ZA_PD"), c.richiesta == kRiscaldamento ? 50 : 400,
                        0.11);
        }
    }
}

// The builder has to escape the quote and the backslash and the library has to undo it; a slip on
// either side would end the string early and spoil the members after it. The second comparison
// shows that the account has no influence on the figures.
TEST(FanSelect, AnAccountWithAQuoteAndABackslashIsReadAsAnyOther) {
    ASSERT_NE(richiesta(), nullptr);
    const QString r = chiedi(ricerca(5000, 400, QStringLiteral("ZAAC"), QStringLiteral("te\"st\\user"),
                                     QStringLiteral("p\\w\"d")));
    EXPECT_FALSE(r.contains(QLatin1String(fanselect::kErrore)));
    EXPECT_EQ(r, chiedi(ricerca(5000, 400, QStringLiteral("ZAAC"))));
}

TEST(FanSelect, BadRequestsAnswerAnErrorObject) {
    ASSERT_NE(richiesta(), nullptr);
    // Each case spoils one thing in this good request. A replacement that finds nothing leaves the
    // request good, and the reply is then no error object, so a change in the builder's format
    // makes the case fail instead of passing unnoticed.
    const QString buona = ricerca(5000, 400, QStringLiteral("ZAAC"));
    QString senzaUtente = buona;
    senzaUtente.replace(QStringLiteral("\"username\" : \"demo\""), QStringLiteral("\"username\" : \"\""));
    QString senzaPassword = buona;
    senzaPassword.replace(QStringLiteral("\"password\" : \"pw\",\n"), QString());
    // "400" is both the pressure and the voltage, so the pressure case also matches the start of
    // the member that follows. 1e999 exceeds the range of a double and is refused as no number,
    // before its sign matters. An empty flow counts as not above 0, while a text such as "5000
    // m3/h" counts as no number.
    struct {
        const char* nome;
        QString richiesta;
        const char* motivo;
    } const casi[] = {
        {"not JSON", QStringLiteral("search qv=5000"), "the request is not a JSON object"},
        {"cut short", buona.left(buona.size() / 2), "the request is not a JSON object"},
        {"empty", QString(), "the request is not a JSON object"},
        {"an empty array", QStringLiteral("[ ]"), "the request is not a JSON object"},
        {"no user name", senzaUtente, "no account"},
        {"no password", senzaPassword, "no account"},
        {"unknown command", QString(buona).replace(QStringLiteral("\"search\""), QStringLiteral("\"find\"")),
         "unknown command"},
        {"flow no number",
         QString(buona).replace(QStringLiteral("\"5000\""), QStringLiteral("\"5000 m3/h\"")),
         "a member read as a number is not a number"},
        {"comma decimal", QString(buona).replace(QStringLiteral("\"1.199\""), QStringLiteral("\"1,199\"")),
         "a member read as a number is not a number"},
        {"pressure no number",
         QString(buona).replace(QStringLiteral("\"400\",\n\"search"), QStringLiteral("\"x\",\n\"search")),
         "a member read as a number is not a number"},
        {"negative flow", QString(buona).replace(QStringLiteral("\"5000\""), QStringLiteral("\"-5000\"")),
         "the air flow is not above 0"},
        {"zero flow", QString(buona).replace(QStringLiteral("\"5000\""), QStringLiteral("\"0\"")),
         "the air flow is not above 0"},
        {"infinite flow", QString(buona).replace(QStringLiteral("\"5000\""), QStringLiteral("\"1e999\"")),
         "a member read as a number is not a number"},
        {"chart without flow",
         QString(grafico(QStringLiteral("ZP45-4D-AC"), 5000, 400))
             .replace(QStringLiteral("\"qv\" : \"5000\""), QStringLiteral("\"qv\" : \"\"")),
         "the air flow is not above 0"},
    };
    for (const auto& c : casi) {
        const QString r = chiedi(c.richiesta);
        EXPECT_EQ(r, QStringLiteral("{\"ERROR_JSON\":\"%1\"}").arg(QLatin1String(c.motivo))) << c.nome;
    }
    // chiedi can't send a null pointer: utf16() of an empty QString points to a terminator, which
    // is the "empty" case above. Hence the direct call.
    EXPECT_EQ(QString::fromUtf16(richiesta()(nullptr)), QStringLiteral("{\"ERROR_JSON\":\"no request\"}"));
    // A request without its end within the length the header allows.
    const std::u16string lunga(fanselect::kLunghezzaMassima + 1, u' ');
    // Blanks alone are no JSON object either, so this answer shows that the length is judged
    // before the content.
    EXPECT_EQ(QString::fromUtf16(richiesta()(lunga.c_str())),
              QStringLiteral("{\"ERROR_JSON\":\"the request is too long\"}"));
}

// A well-formed request that no fan can meet is not an error: the reply is an empty array, and a
// chart of an unknown article answers the same, though a chart that was drawn answers a single
// object.
TEST(FanSelect, NoFanQualifiesAnswersAnEmptyArray) {
    ASSERT_NE(richiesta(), nullptr);
    EXPECT_EQ(chiedi(ricerca(900000, 400, QStringLiteral("ZAAC"))), QStringLiteral("[]"));
    EXPECT_EQ(chiedi(ricerca(5000, 400, QStringLiteral("NOSERIES"))), QStringLiteral("[]"));
    EXPECT_EQ(chiedi(ricerca(5000, 400, QStringLiteral("NPA-315"))),
              QStringLiteral("[]")); // the other maker's
    EXPECT_EQ(chiedi(grafico(QStringLiteral("ZP99-9X-AC"), 5000, 400)), QStringLiteral("[]"));
}

// A fan wall shares the flow asked: each fan runs as one fan at its share,
// and the wall's powers, current and sound are those of all its fans; the
// weight is one fan's (the program counts the fans of the wall).
TEST(FanSelect, AFanWallSharesTheFlowAmongItsFans) {
    ASSERT_NE(richiesta(), nullptr);
    // Adds the members behind the last one, which works only while the request ends in the closing
    // brace itself, with no line break after it.
    auto parete = [](const QString& richiesta, const QString& n) -> QString {
        QString r = richiesta;
        r.chop(1); // the closing brace
        return r + QStringLiteral(",\"zawall_mode\" : \"ZAWALL\",\"zawall_size\" : \"%1\"}").arg(n);
    };
    // 20000 m3/h over four fans is 5000 m3/h each, the duty of the single fan, so speed, pressure,
    // efficiency and weight must be equal and not merely close.
    const QStringList uno = oggetti(chiedi(ricerca(5000, 400, QStringLiteral("ZP45-3E-EC"))));
    const QStringList quattro =
        oggetti(chiedi(parete(ricerca(20000, 400, QStringLiteral("ZP45-3E-EC")), QStringLiteral("4"))));
    ASSERT_EQ(uno.size(), 1);
    ASSERT_EQ(quattro.size(), 1);
    for (const char* k : {"ZA_N", "ZA_PF", "ZA_ETAF_SYS", "ZA_SFP", "ZA_WEIGHT"})
        EXPECT_DOUBLE_EQ(numero(quattro[0], k), numero(uno[0], k)) << k;
    // The single fan's rounding error is multiplied by four as well: a figure rounded to a whole
    // number is up to 0.5 off, which makes 2.
    for (const char* k : {"ZA_PSYS", "ZA_I"})
        EXPECT_NEAR(numero(quattro[0], k), 4 * numero(uno[0], k), 4 * 0.01 + 2) << k;
    // Four equal sources add 10 log 4 = 6.02 dB; the tolerance covers that 0.02 and the rounding
    // of both levels.
    EXPECT_NEAR(numero(quattro[0], "ZA_LWA6"), numero(uno[0], "ZA_LWA6") + 6.0, 0.15);
    // Without the mode the size is read by no rule: the fan takes the whole flow.
    QString sola = ricerca(20000, 400, QStringLiteral("ZP45-3E-EC"));
    sola.chop(1);
    sola += QStringLiteral(",\"zawall_size\" : \"4\"}");
    // One fan may be unable to deliver 20000 m3/h, and an empty reply is accepted; a fan that does
    // answer must turn faster than at 5000 m3/h and the same pressure.
    const QStringList tutta = oggetti(chiedi(sola));
    for (const QString& o : tutta)
        EXPECT_GT(numero(o, "ZA_N"), numero(uno[0], "ZA_N"));
    for (const char* n : {"0", "2.5", "65", "-4"})
        EXPECT_TRUE(chiedi(parete(ricerca(20000, 400, QString()), QLatin1String(n)))
                        .contains(QLatin1String(fanselect::kErrore)))
            << n;
}

TEST(FanSelect, TheReplyStaysTheLibrarysUntilTheNextCall) {
    ASSERT_NE(richiesta(), nullptr);
    const QString a = ricerca(5000, 400, QStringLiteral("ZP45-4D-AC"));
    // Called directly and not through chiedi, since the point is the returned pointer itself,
    // which chiedi would copy and drop.
    const char16_t* r1 = richiesta()(reinterpret_cast<const char16_t*>(a.utf16()));
    const QString copia = QString::fromUtf16(r1);
    {
        // The request's text may go away; the reply does not.
        QString b = a;
        b.fill(QLatin1Char('x'));
    }
    std::string rumore(1 << 20, 'y');
    EXPECT_EQ(QString::fromUtf16(r1), copia);
    // The next call answers its own reply.
    const char16_t* r2 = richiesta()(u"[ ]");
    EXPECT_EQ(QString::fromUtf16(r2),
              QStringLiteral("{\"ERROR_JSON\":\"the request is not a JSON object\"}"));
    // From the second call on r1 must not be read, so the first reply is compared through its
    // copy. The refused request in between must leave nothing behind that changes the answer.
    EXPECT_EQ(chiedi(a), copia);
}

TEST(FanSelect, ChartNamesAPngItDrew) {
    ASSERT_NE(richiesta(), nullptr);
    const QString r = chiedi(grafico(QStringLiteral("ZP45-4D-AC"), 5000, 400));
    const QJsonObject o = QJsonDocument::fromJson(r.toUtf8()).object();
    ASSERT_EQ(o.keys().size(), 3) << r.toStdString();
    const QString file = o.value(QStringLiteral("CHART_FILE")).toString();
    // The path depends on the temporary folder and the user, so it is swapped for a fixed mark
    // before the whole text is compared. JsonStringLiteral writes it quoted and escaped, as it
    // stands in the reply.
    QString senzaPercorso = r;
    senzaPercorso.replace(zan::JsonStringLiteral(file), QStringLiteral("\"<chart>\""));
    EXPECT_EQ(
        senzaPercorso,
        QStringLiteral("{\"ARTICLE_NO\":\"ZP45-4D-AC\",\"TYPE\":\"ZP 450\",\"CHART_FILE\":\"<chart>\"}"));
    EXPECT_TRUE(file.startsWith(QLatin1Char('/'))) << file.toStdString();
    EXPECT_TRUE(file.endsWith(QStringLiteral("/chart-ZP45-4D-AC.png")));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    const QByteArray png = f.readAll();
    // The signature, then the header block: 850 x 700, 8-bit RGB.
    EXPECT_EQ(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.mid(12, 4), QByteArray("IHDR"));
    // Width and height are four bytes each, high byte first: 0x0352 = 3 x 256 + 82 = 850 and
    // 0x02bc = 700; then bit depth 8 and colour type 2. The explicit length is needed because the
    // text holds zero bytes.
    EXPECT_EQ(png.mid(16, 10), QByteArray("\0\0\x03\x52\0\0\x02\xbc\x08\x02", 10));
    // A PNG ends with the IEND chunk, whose name is followed by a four-byte checksum, so the name
    // starts eight bytes before the end.
    EXPECT_EQ(png.right(8).left(4), QByteArray("IEND"));
    // An independent decoder reads it: the working point red, the speed curves blue.
    const QImage img = QImage::fromData(png, "PNG");
    ASSERT_EQ(img.size(), QSize(850, 700));
    int rossi = 0, blu = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            rossi += img.pixel(x, y) == qRgb(200, 0, 0);
            blu += img.pixel(x, y) == qRgb(0, 0, 128);
        }
    // An exact count: the mark must be drawn whole in this pure colour, and nothing else in the
    // picture may use it.
    EXPECT_EQ(rossi, 81);
    EXPECT_GT(blu, 15 * 100);
    // The scales: the pressure figures left of the plot, the flow figures and
    // its unit below it.
    int sinistra = 0, sotto = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == qRgb(0, 0, 0)) {
                sinistra += x < 38;
                sotto += y > 665;
            }
    EXPECT_GT(sinistra, 50);
    EXPECT_GT(sotto, 100);
}

// The picture folder is the user's own: a link put in its place, or a file,
// is refused, and nothing is written through it.
TEST(FanSelect, ChartRefusesAFolderThatIsALinkOrAFile) {
    ASSERT_NE(richiesta(), nullptr);
    QTemporaryDir tmp, altrove;
    ASSERT_TRUE(tmp.isValid() && altrove.isValid());
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing; the restore at the end relies on that difference.
    const QByteArray prima = qgetenv("TMPDIR");
    // The library runs in this process and sees the change, so its folder lands in tmp.
    qputenv("TMPDIR", tmp.path().toUtf8());
    const QString cartella = tmp.filePath(QStringLiteral("fanselect-%1").arg(::getuid()));
    const QString rifiuto = QStringLiteral("{\"ERROR_JSON\":\"the chart folder cannot be used\"}");
    // The link leads to an existing, writable folder, so a library that followed it would succeed;
    // only looking at the link itself can lead to the refusal.
    ASSERT_TRUE(QFile::link(altrove.path(), cartella));
    EXPECT_EQ(chiedi(grafico(QStringLiteral("ZP45-4D-AC"), 5000, 400)), rifiuto);
    EXPECT_TRUE(QDir(altrove.path()).isEmpty());
    // Removes the link and not the folder it leads to, which frees the name for the plain file.
    ASSERT_TRUE(QFile::remove(cartella));
    QFile file(cartella);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(chiedi(grafico(QStringLiteral("ZP45-4D-AC"), 5000, 400)), rifiuto);
    ASSERT_TRUE(QFile::remove(cartella));
    // Its own folder, made for the user alone.
    EXPECT_TRUE(
        chiedi(grafico(QStringLiteral("ZP45-4D-AC"), 5000, 400)).contains(QStringLiteral("CHART_FILE")));
    EXPECT_EQ(QFile::permissions(cartella) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    if (prima.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", prima);
}

// The same model fan through both makers' stand-ins: the second maker's
// ZP31-4D-AC shares the characteristic, diameter and efficiency of the first
// maker's NPA-315.
TEST(FanSelect, FiguresAgreeWithTheFirstMakersStandIn) {
    ASSERT_NE(richiesta(), nullptr);
    void* h = dlopen(zantest::stage(QStringLiteral("COMEFRI/libaeobb32.so")).toUtf8().constData(),
                     RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    // The folder is set before the database is opened, and both come before a calculation. Success
    // is told differently by each call: 0 for the path, above 0 for the opening, 1 for the
    // calculation and 0 for the record.
    auto setPath = reinterpret_cast<fanlib::SetDllPathFn>(dlsym(h, "_SETDLLPATH$4"));
    auto init = reinterpret_cast<fanlib::InitODBCFn>(dlsym(h, "_InitODBC$0"));
    auto calc = reinterpret_cast<fanlib::CalcFanFn>(dlsym(h, "_calc_fan$4"));
    auto dati = reinterpret_cast<fanlib::GetWorkingDataFn>(dlsym(h, "_get_working_data$8"));
    ASSERT_EQ(setPath(zantest::stage(QStringLiteral("COMEFRI/database")).toUtf8().constData()), 0);
    ASSERT_GT(init(), 0);
    for (const double qv : {2500.0, 4000.0}) {
        const QString r = chiedi(ricerca(qv, 300, QStringLiteral("ZP31-4D-AC")));
        const QStringList o = oggetti(r);
        ASSERT_EQ(o.size(), 1) << qv;
        fanlib::infoCalcoloVent c{};
        c.portata = qv;
        // The search was asked for 300 Pa static, but this calculation takes the total pressure,
        // so the total that the second maker answered is handed over.
        c.pressione = numero(o[0], "ZA_PF");
        c.densita = c.densita20 = 1.199;
        c.ingressoLibero = 1;
        std::strcpy(c.designazione, "NPA-315");
        std::strcpy(c.serie, "NPA");
        ASSERT_EQ(calc(&c), 1) << qv;
        unsigned char rec[fanlib::funz::kDimensione];
        ASSERT_EQ(dati(rec, 0), 0);
        // The record is plain bytes with fields at fixed offsets; memcpy reads them whatever their
        // alignment.
        auto d = [&](std::size_t off) {
            double x;
            std::memcpy(&x, rec + off, sizeof x);
            return x;
        };
        std::int32_t giri;
        std::memcpy(&giri, rec + fanlib::funz::NFunzi, sizeof giri);
        EXPECT_NEAR(numero(o[0], "ZA_N"), giri, 0.51) << qv;
        // ZA_PL is in watts and the record's figure in kilowatts.
        EXPECT_NEAR(numero(o[0], "ZA_PL") / 1000, d(fanlib::funz::kwfunz), 0.001) << qv;
        EXPECT_NEAR(numero(o[0], "ZA_PD"), d(fanlib::funz::Pdynfu), 0.051) << qv;
        // Static efficiency is total efficiency times static over total pressure, with the 300 Pa
        // asked as the static part.
        EXPECT_NEAR(numero(o[0], "ZA_ETASF_L"), d(fanlib::funz::Etafun) * 300 / d(fanlib::funz::ptotfu), 0.06)
            << qv;
        EXPECT_NEAR(numero(o[0], "CALC_N_RATED") / 10, d(fanlib::funz::UFunzi), 0.051) << qv;
    }
}

} // namespace
