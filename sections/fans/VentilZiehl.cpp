// The second maker's requests and replies, and the catalogue completion of
// a chosen fan.
#include "sections/fans/VentilZiehl.h"
#include "foundation/util/Numbers.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "foundation/util/ConstantTables.h"
#include "foundation/util/Json.h"
#include "offer/Offer.h"
#include "platform/db/Criterion.h"
#include "platform/db/Recordset.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/VentilSelezione.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zan {

namespace {

// Columns of [VENTILATORI ZIEHL] read by position (the table is read as
// "SELECT *", so its column order is the one of the table).
namespace colziehl {
inline constexpr int LunghezzaMotore = 1; // length with the motor, mm
inline constexpr int QuotaAsseBocca = 3;  // outlet axis height, mm
inline constexpr int Altezza = 4;         // mm
inline constexpr int Lunghezza = 5;       // mm
inline constexpr int Larghezza = 6;       // mm
inline constexpr int QuotaAsse = 7;       // axis height above the mounts, mm
inline constexpr int Bocca = 9;           // outlet side, mm
} // namespace colziehl

// Text table entry that CompletaDatiZiehl shows; the "(V1)" in it is replaced by the fan's name
// and its designation.
inline constexpr int kTestoFuoriCatalogo = 148150;

// printf's "%.<decimals>f" in the C locale; 0 for a value that is not finite.
QString fisso(double value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    // The longest double has 309 digits before the point, so 400 characters also hold the sign,
    // the point and the 0 or 3 decimals asked for in this code.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) return QStringLiteral("0");
    // to_chars writes no closing zero, so the length has to come from the end pointer it returns.
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

// A number held to the range of an integer type.
template <class T> T intero(double v) {
    // Converting a double outside the range of T is undefined in C++, so the value is settled
    // first: NaN and infinities give 0, the fraction is cut towards zero (2.9 gives 2, -2.9 gives
    // -2), and 40000 as a short gives 32767. T is int, short or int32_t here, whose limits a
    // double holds exactly; a 64-bit T would break the upper test.
    if (!std::isfinite(v)) return 0;
    v = std::trunc(v);
    if (v < double(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (v > double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return T(v);
}

// The number a text starts with (its whole part when intero): "IE3" has
// none, "2015 (A)" gives 2015. 0 when none.
double numeroIniziale(const QString& testo) {
    const QByteArray t = testo.trimmed().toLatin1();
    double v = 0;
    // from_chars stops at the first character that does not belong to the number and ignores the
    // locale. This is why trailing text is accepted here, while numeroDaTesto below gives 0 for
    // the same input.
    const auto res = std::from_chars(t.constData(), t.constData() + t.size(), v);
    return res.ec == std::errc() ? FinitoOZero(v) : 0.0;
}

// A one-line member of the spaced layout.
void membro(QByteArray& out, const char* chiave, const QString& valore, const char* dopo = ",\n") {
    // The name is written as it stands, so it must be a literal that needs no escaping; only the
    // value is escaped. The last member of an object passes its own ending in place of the comma.
    out += '"';
    out += chiave;
    out += "\" : ";
    out += JsonStringLiteral(valore);
    out += dopo;
}

} // namespace

// ---- Requests ----------------------------------------------------------------------------

QString CodiceProdottiZiehl() {
    const double pf = GetConfigNumber(QStringLiteral("ZIEHL_PF"));
    // An option of 7 gives "PF_07", 12 gives "PF_12" and 150 gives "PF_150", since the padding
    // only fills up to two digits. A value that is zero, negative, not finite or at least a
    // million falls back to "PF_00".
    if (std::isfinite(pf) && pf > 0 && pf < 1e6)
        return QStringLiteral("PF_") + fisso(pf, 0).rightJustified(2, u'0');
    return QStringLiteral("PF_00");
}

double DensitaAriaZiehl(double pressionePa, double temperaturaC) {
    // At 101325 Pa and 20 °C the divisor is 293.15 x 287 = 84134.05 and the density about 1.204
    // kg/m³. At absolute zero or below the divisor is not positive, and 0 is returned instead of
    // dividing.
    const double d = (temperaturaC + 273.15) * 287;
    if (!std::isfinite(pressionePa) || !std::isfinite(d) || !(d > 0)) return 0;
    return FinitoOZero(pressionePa / d);
}

QByteArray RichiestaAvvioZiehl(const AccountFanSelect& account, const QString& codiceProdotti) {
    // An array and not a map, because the members are sent in exactly the order they are listed
    // in.
    const std::pair<const char*, QString> membri[] = {
        {"cmd", QStringLiteral("search")},
        {"cmd_param", QStringLiteral("0")},
        {"language", QStringLiteral("DE")},
        {"nominal_frequency", QStringLiteral("50")},
        {"username", account.utente},
        {"password", account.password},
        {"product_range", QStringLiteral("BR_01")},
        {"psf", QStringLiteral("50")},
        {"qv", QStringLiteral("2500")},
        {"search_tolerance", QStringLiteral("10")},
        {"spec_products", codiceProdotti},
    };
    QByteArray out = "{";
    for (const auto& [chiave, valore] : membri) {
        // Only the opening brace is in the buffer before the first member, so a size above 1 means
        // that a comma is due.
        if (out.size() > 1) out += ',';
        out += JsonStringLiteral(QString::fromLatin1(chiave));
        out += ':';
        out += JsonStringLiteral(valore);
    }
    out += '}';
    return out;
}

QByteArray RichiestaRicercaZiehl(const RichiestaRicercaZiehlValori& v) {
    FanSelectSearchValues s;
    s.nominalFrequency = QStringLiteral("50");
    s.userName = v.account.utente;
    s.password = v.account.password;
    s.specProducts = v.specProducts;
    s.productRange = QString();
    s.qv = FinitoOZero(v.qv);
    s.psf = FinitoOZero(v.psf);
    s.searchTolerance = FinitoOZero(v.tolleranza);
    s.airDensity = FinitoOZero(v.densita);
    s.ambientTemperature = FinitoOZero(v.temperatura);
    s.motorSafetyMargin = FinitoOZero(v.margineMotore);
    // The optional members are appended in a fixed order: phase and voltage, then the article,
    // then the fan wall. An empty article or wall text leaves its members out altogether, rather
    // than sending them empty.
    if (v.faseTensione) {
        s.extraMembers.push_back({QStringLiteral("current_phase"), QStringLiteral("3")});
        s.extraMembers.push_back({QStringLiteral("voltage"), QStringLiteral("400")});
    }
    if (!v.articolo.isEmpty()) s.extraMembers.push_back({QStringLiteral("article_no"), v.articolo});
    if (!v.zWall.isEmpty()) {
        s.extraMembers.push_back({QStringLiteral("zawall_mode"), QStringLiteral("ZAWALL")});
        s.extraMembers.push_back({QStringLiteral("zawall_size"), v.zWall});
    }
    s.installationHeightMm = FinitoOZero(v.altezza);
    s.installationWidthMm = FinitoOZero(v.larghezza);
    // The three switches travel as the words "true" and "false", not as JSON booleans, and change
    // together: a search for one article turns them all off.
    s.insertNominalValues = s.fullOctaveBand = s.insertMotorData =
        v.unArticolo ? QStringLiteral("false") : QStringLiteral("true");
    return BuildFanSelectSearchRequest(s);
}

QByteArray RichiestaGraficoZiehl(const RichiestaGraficoZiehlValori& v) {
    // A scale that is not finite, not positive or not below 100 counts as 1. At 144 pixels per
    // inch the scale is 1.5 and the picture asked for is 1050 high and 1275 wide.
    const double s = std::isfinite(v.scala) && v.scala > 0 && v.scala < 100 ? v.scala : 1.0;
    QByteArray out = "{\n";
    membro(out, "cmd", QStringLiteral("get_chart"));
    membro(out, "cmd_param", QStringLiteral("air_performance"));
    membro(out, "language", QStringLiteral("DE"));
    membro(out, "username", v.account.utente);
    membro(out, "password", v.account.password);
    membro(out, "spec_products", v.specProducts);
    membro(out, "chart_format", QStringLiteral("emf"));
    membro(out, "chart_height", fisso(700 * s, 0));
    membro(out, "chart_width", fisso(850 * s, 0));
    membro(out, "article_no", v.articolo);
    // Pressure, flow and temperature are sent as whole numbers and only the density keeps three
    // decimals, so 1.2043 goes out as "1.204".
    membro(out, "psf", fisso(v.psf, 0));
    membro(out, "qv", fisso(v.qv, 0));
    membro(out, "air_density", fisso(v.densita, 3));
    if (v.zWall != 1) {
        membro(out, "zawall_mode", QStringLiteral("ZAWALL"));
        membro(out, "zawall_size", QString::number(v.zWall));
    }
    // This member closes the object with "\n}" in place of a comma, so a new member has to be
    // added above it.
    membro(out, "ambient_temperature", fisso(v.temperatura, 0), "\n}");
    return out;
}

// ---- Replies -----------------------------------------------------------------------------

bool RispostaVuotaZiehl(const QString& risposta) {
    return risposta.isEmpty() || risposta == QLatin1String("[]");
}

bool RispostaErroreZiehl(const QString& risposta) {
    // A plain text search, so it works both on a whole reply and on the text of a single object;
    // LeggiOggettoZiehl uses it the second way.
    return risposta.contains(QLatin1String("ERROR_JSON"));
}

QStringList OggettiRispostaZiehl(const QString& risposta) {
    QStringList out;
    int posizione = 0;
    while (posizione >= 0 && posizione <= risposta.size()) {
        // ReadJsonObject moves posizione, and the loop relies on that to advance. A negative
        // position ends it, and the text returned by that same call is dropped.
        const QString oggetto = ReadJsonObject(risposta, posizione);
        if (posizione < 0) break;
        out << oggetto;
    }
    return out;
}

QString ValoreZiehl(const QString& oggetto, const QString& chiave) {
    return GetJsonValue(oggetto, chiave);
}

namespace {

// A member's text read as a decimal number with a point: 0 when it is
// empty, not a number or not finite.
double numeroDaTesto(const QString& valore) {
    const QString t = valore.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    // The whole trimmed text must be a number: "12.5" is read, but "12 kW" gives 0.
    const double v = QLocale::c().toDouble(t, &ok);
    return ok ? FinitoOZero(v) : 0.0;
}

// Up to eight octave bands of a comma-separated list.
std::array<double, 8> bandeDaTesto(const QString& lista) {
    std::array<double, 8> b{};
    if (lista.trimmed().isEmpty()) return b;
    // Empty parts are kept by the split, so each value stays in its own band: "60,,58" gives 60,
    // 0, 58 and then five zeros. Values after the eighth are ignored.
    const QStringList parti = lista.split(u',');
    for (int i = 0; i < 8 && i < parti.size(); ++i) {
        bool ok = false;
        const double v = QLocale::c().toDouble(parti[i].trimmed(), &ok);
        b[size_t(i)] = ok ? FinitoOZero(v) : 0.0;
    }
    return b;
}

} // namespace

double NumeroZiehl(const QString& oggetto, const QString& chiave) {
    return numeroDaTesto(ValoreZiehl(oggetto, chiave));
}

std::array<double, 8> BandeZiehl(const QString& oggetto, const QString& chiave) {
    return bandeDaTesto(ValoreZiehl(oggetto, chiave));
}

// The text is gone through twice. The JSON parser checks that it is well formed and decodes the
// values, but QJsonObject keeps its members sorted by name. The scan below recovers the order of
// the text, which Valore needs because its first match wins. When the parser refuses the text,
// json_ stays false and no member is stored.
OggettoZiehl::OggettoZiehl(const QString& testo) : testo_(testo) {
    QJsonParseError errore;
    const QJsonDocument doc = QJsonDocument::fromJson(testo.toUtf8(), &errore);
    if (errore.error != QJsonParseError::NoError || !doc.isObject()) return;
    json_ = true;
    const QJsonObject oggetto = doc.object();
    // The members of the top level in the order their names stand in the
    // text; strings and nested values are stepped over.
    int profondita = 0;
    // Tells a name from a string value at the top level. In {"A":"B","C":1} it is true at "A",
    // false at "B" because the name was just taken, and true again after the comma.
    bool attesoNome = false;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (c == u'"') {
            const qsizetype inizio = i;
            bool escape = false;
            // Runs to the closing quote and leaves i on it. The character after a backslash is
            // skipped, so an escaped quote does not end the string, and braces or commas inside a
            // string are never seen by the branches below. The parser has already accepted the
            // text, so the closing quote exists.
            for (++i; i < testo.size() && testo[i] != u'"'; ++i)
                if (testo[i] == u'\\') {
                    escape = true;
                    ++i;
                }
            if (profondita == 1 && attesoNome) {
                QString nome = testo.mid(inizio + 1, i - inizio - 1);
                if (escape) {
                    // The JSON parser decodes the name's escapes.
                    const QJsonArray uno =
                        QJsonDocument::fromJson((u'[' + testo.mid(inizio, i + 1 - inizio) + u']').toUtf8())
                            .array();
                    nome = uno.isEmpty() ? QString() : uno.first().toString();
                }
                // A parsed number is a double and has lost its spelling, so the position just
                // behind the name is passed on to take the number as the text writes it. Other
                // values are turned into text from the parsed form.
                const QJsonValue v = oggetto.value(nome);
                QString valore =
                    v.isDouble() ? JsonNumberAsWritten(testo, i + 1, v.toDouble()) : JsonValueText(v);
                membri_.push_back({std::move(nome), std::move(valore)});
                attesoNome = false;
            }
        } else if (c == u'{' || c == u'[') {
            ++profondita;
            // Only the outermost brace starts a list of wanted names. Inside a nested object or
            // array the depth is above 1 and names are ignored; after its closing bracket the next
            // comma at depth 1 turns the search on again.
            attesoNome = profondita == 1 && c == u'{';
        } else if (c == u'}' || c == u']') {
            --profondita;
        } else if (c == u',' && profondita == 1) {
            attesoNome = true;
        }
    }
}

QString OggettoZiehl::Valore(const QString& chiave) const {
    // Every name ends with the empty text, so without this test an empty key would return the
    // first member.
    if (chiave.isEmpty()) return {};
    // Text that is no well-formed object is scanned as it stands.
    if (!json_) return ValoreZiehl(testo_, chiave);
    // A key with a leading quote must equal the whole name; any other key only has to match the
    // end of a name, and the first such member in text order wins. The key TYPE would thus also
    // accept MOTOR_TYPE if that stood earlier, while "TYPE with its quote would not.
    const bool esatto = chiave.startsWith(u'"');
    const QString nome = esatto ? chiave.mid(1) : chiave;
    for (const Membro& m : membri_)
        if (esatto ? m.nome == nome : m.nome.endsWith(nome)) return m.valore;
    return {};
}

double OggettoZiehl::Numero(const QString& chiave) const {
    return numeroDaTesto(Valore(chiave));
}

std::array<double, 8> OggettoZiehl::Bande(const QString& chiave) const {
    return bandeDaTesto(Valore(chiave));
}

int AnnoErpZiehl(const QString& erpClass, bool atex) {
    if (atex || erpClass.compare(QLatin1String("nein"), Qt::CaseInsensitive) == 0) return 0;
    // The number at the start is only a first guess. "2018" gives 2018 through it, while "ErP
    // 2015" starts with no number and gets its year from the searches below. The 2013 test comes
    // last, so a text holding both years gives 2013.
    int anno = intero<int>(numeroIniziale(erpClass));
    if (erpClass.contains(QLatin1String("2015"))) anno = 2015;
    if (erpClass.contains(QLatin1String("2013"))) anno = 2013;
    return anno;
}

bool LeggiOggettoZiehl(infoFunzionamento& record, const QString& oggetto, bool serie2,
                       double pressioneStatica) {
    return LeggiOggettoZiehl(record, OggettoZiehl(oggetto), serie2, pressioneStatica);
}

// The record's kwfunz must be set before the call, because the electric power may be worked out
// from it. A missing member reads as 0, and most fallbacks below are chosen by that 0. On failure
// only the two markers are written and the rest of the record stays as it was.
bool LeggiOggettoZiehl(infoFunzionamento& r, const OggettoZiehl& o, bool serie2, double pressioneStatica) {
    auto n = [&o](const char* k) { return o.Numero(QString::fromLatin1(k)); };
    if (RispostaErroreZiehl(o.Testo()) || intero<int>(n("IS_VALID")) < 1) {
        r.SetEtichettaMaxPotenza(-999.0f);
        r.SetPotenzaElettrica2(-999);
        return false;
    }
    // Motor.
    double ingresso = n("POWER_INPUT_KW");
    if (!(ingresso > 0)) ingresso = n("POWER_OUTPUT_KW");
    r.SetPotenzaIngresso(ingresso);
    r.Setkwmoto(ingresso);
    r.SetGiriNominali(n("NOMINAL_SPEED"));
    double rendimento = n("NOMINAL_IECMOTOR_EFFICIENCY");
    // Series 2 takes the system efficiency even when a motor efficiency is given; the other series
    // use it only as a replacement for 0.
    if (serie2 || rendimento == 0) rendimento = n("ZA_ETAF_SYS_MAINS_OPERATED");
    r.SetRendimentoMotore(rendimento);
    double corrente = n("NOMINAL_CURRENT");
    // Without a nominal current the larger of the two limits is used, whichever of them is filled
    // in.
    if (corrente == 0) corrente = std::max(n("MIN_CURRENT"), n("MAX_CURRENT"));
    r.SetCorrenteNominale(corrente);
    // Electric input power: the library's, else from the shaft power through
    // the motor efficiency (0 counts as 100 %).
    double p1 = n("ZA_P1") / 1000;
    if (serie2 || p1 == 0) p1 = n("ZA_PSYS") / 1000;
    if (!(p1 > 0)) p1 = FinitoOZero(r.kwfunz() / (rendimento > 0 ? rendimento / 100 : 1.0));
    r.SetPotenzaElettrica(p1);
    r.SetPotenzaElettrica2(p1);
    r.SetUFunzi(n("CALC_N_RATED") / 10);
    r.SetFrequenzaMassima(n("MAX_FREQUENCY"));
    r.Setcuscfu(0);
    r.SetAsseCatalogo(0);
    r.SetPstafu(FinitoOZero(pressioneStatica));
    r.SetGiriMassimiInverter(n("ZA_NMAX"));
    r.SetFamiglia(o.Valore(QStringLiteral("CIRCUIT")).left(3));
    // The first two characters are cut off before the number is read, so "IP55" gives 55. A text
    // of two characters or fewer gives 0.
    r.SetClasseProtezione(numeroIniziale(o.Valore(QStringLiteral("PROTECTION_CLASS_IP")).mid(2)));
    const QString ie = o.Valore(QStringLiteral("MOTOR_IE_CLASS")).trimmed();
    // Only the last character counts: "IE3" gives 3, while an empty text or one that ends in a
    // letter gives 0.
    r.SetClasseIE(!ie.isEmpty() && ie.back().isDigit() ? double(ie.back().digitValue()) : 0.0);
    r.SetGrandezzaMotoreZA(n("MOTOR_SIZE"));
    r.SetSFP(std::max(0.0, n("ZA_SFP")));
    r.SetTensioneNominale(n("NOMINAL_VOLTAGE"));
    r.SetFasi(n("CURRENT_PHASE"));
    r.SetFrequenzaNominale(n("NOMINAL_FREQUENCY"));
    r.SetPressioneNozzle(n("CALC_NOZZLE_PRESSURE"));
    r.SetFattoreK(std::max(0.0, n("KFACTOR")));
    r.SetLivelloMostrato(n("ZA_LWA6"));
    r.SetLivelloLwa6Bis(n("ZA_LWA6"));
    r.SetdbaFun(n("ZA_LWA5"));
    r.SetdbFunz(n("ZA_LWA5"));
    // Sound bands: a shorter list leaves the missing bands 0.
    r.SetSpettro(infoFunzionamento::kSpettro4, o.Bande(QStringLiteral("CALC_LW5_OKT")));
    r.SetSpettro(infoFunzionamento::kSpettro3, o.Bande(QStringLiteral("CALC_LW6_OKT")));
    r.SetTemperaturaMin(n("MIN_TEMPERATURE_C"));
    r.SetTemperaturaMax(n("MAX_TEMPERATURE_C"));
    // The current and voltage keys by their exact names.
    r.SetCorrenteZA(o.Numero(QStringLiteral("\"ZA_I")));
    r.SetTensione(o.Numero(QStringLiteral("\"ZA_U")));
    return true;
}

QString NomeCopiaGraficoZiehl(const QString& nomVent, int posizione, int idRiga) {
    // A name such as "A.45/2" at position 3 in row 17 becomes "A_45_2-3-17.png". Letters outside
    // ASCII are replaced too, although isLetterOrNumber accepts them.
    QString nome = nomVent.trimmed();
    nome.replace(u'.', u'_');
    // Only plain characters: nothing of the name may leave the folder or
    // need quoting.
    for (QChar& c : nome)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'_' && c != u' ' && c != u'+')
            c = u'_';
    if (nome.isEmpty()) nome = QStringLiteral("_");
    // The name goes in first, and the later arg calls would also replace a marker such as %2
    // inside it. That cannot happen, because the loop above has already turned every percent sign
    // into an underscore.
    return QStringLiteral("%1-%2-%3.png").arg(nome).arg(posizione).arg(idRiga);
}

QString CopiaGraficoZiehl(const QString& sorgente, const QString& cartella, const QString& nome) {
    if (sorgente.isEmpty() || cartella.isEmpty() || nome.isEmpty() || nome.contains(u'/')) return {};
    const QFileInfo da(sorgente);
    // A regular file only: never a link, a device, a pipe or a folder; and
    // a PNG picture, whatever file the reply names.
    if (da.isSymLink() || !da.isFile()) return {};
    {
        // The eight bytes are the PNG signature, and a shorter file fails the comparison as well.
        // The inner block closes the file before it is copied.
        QFile f(sorgente);
        if (!f.open(QIODevice::ReadOnly) || f.read(8) != QByteArray("\x89PNG\r\n\x1a\n", 8)) return {};
    }
    if (!QDir().mkpath(cartella)) return {};
    const QString a = QDir(cartella).filePath(nome);
    const QFileInfo vecchio(a);
    // exists() follows a link and is false when its target is gone, so isSymLink is asked as well.
    // QFile::copy refuses to overwrite, so the old entry has to go first; removing a link leaves
    // its target alone, and a real folder of that name stops the copy.
    if (vecchio.exists() || vecchio.isSymLink()) {
        if (vecchio.isDir() && !vecchio.isSymLink()) return {};
        if (!QFile::remove(a)) return {};
    }
    if (!QFile::copy(sorgente, a)) return {};
    return a;
}

// ---- The fan selection's side ------------------------------------------------------------

int CVentilSelezione::SerieZiehl() const {
    // The choice in the list goes first; with nothing chosen the section's stored series counts.
    return controlli.serie.scelta >= 0 ? controlli.serie.Dato() : sezione_.SERIEVENTILATORE;
}

int CVentilSelezione::ZWallZiehl() const {
    const SelezioneVentil& z = controlli.zWall;
    return z.scelta >= 0 && z.Dato() != 1 ? z.Dato() : 1;
}

QString CVentilSelezione::StringaSelezioneZiehl(int* idScelto) const {
    // Series 2 uses entry 1 or 2 depending on PMBLUE, and series 0 uses entry 3 or 4 depending on
    // the motor kind. Any other series keeps -1 and has no selection text.
    const int serie = SerieZiehl();
    int id = -1;
    if (serie == 2)
        id = sezione_.PMBLUE ? 1 : 2;
    else if (serie == 0)
        id = sezione_.GetValoreAccessorio(opzvent::GenereMotore) == 172 ? 3 : 4;
    // Set before the early return, so the caller sees -1 both for a series without an entry and
    // for an entry absent from the table. CercaVentilatoriZiehl takes that as "no fans" and sends
    // no request.
    if (idScelto) *idScelto = -1;
    if (id < 0) return {};
    for (const infoCfgFanZiehlSel& r : theTabelleAvvio().FanZiehlSel()) {
        if (r.IDSELZIEHL != id) continue;
        if (idScelto) *idScelto = id;
        QString s;
        for (const auto& parte : r.STR)
            s += parte.trimmed();
        return s.trimmed();
    }
    return {};
}

QByteArray CVentilSelezione::RichiestaRicercaZiehl(double pressione, const QString& articolo) const {
    const CVentMandata& s = sezione_;
    // A "*" stands for no particular article, just like an empty text; the request then carries
    // the selection text of the series instead.
    const bool unArticolo = !articolo.isEmpty() && articolo != QLatin1String("*");
    RichiestaRicercaZiehlValori v;
    v.account = LeggiAccountFanSelect();
    v.specProducts = CodiceProdottiZiehl();
    // The flow of one fan: a section flow of 10000 with a share of 50 % asks for 5000.
    v.qv = s.portata * s.percVentilatore / 100;
    v.psf = pressione;
    const double tolleranza = GetConfigNumber(QStringLiteral("ZIEHL_TOLLERANCE"));
    v.tolleranza = std::isfinite(tolleranza) && tolleranza > 0 ? tolleranza : 0;
    v.densita = DensitaAriaZiehl(s.Offerta ? s.Offerta->PressioneAria : 101325, s.temperaturaAria);
    v.temperatura = s.temperaturaAria;
    v.margineMotore = s.incrpotenza;
    v.faseTensione = !(SerieZiehl() == 2 && !s.PMBLUE);
    v.articolo = unArticolo ? articolo : StringaSelezioneZiehl(nullptr);
    if (ZWallZiehl() != 1) v.zWall = controlli.zWall.Testo();
    // The height and width asked: the unit's net passage height at the
    // section's position, plus the allowances of the installation.
    const double alt = s.Offerta ? s.Offerta->GetAlt1(s.Posizione) : 0;
    // Both figures start from the same height: 1000 gives 2160 and 2320. Without an offer the
    // height is 0 and the allowances alone are asked.
    v.altezza = alt + 1160;
    v.larghezza = alt + 1320;
    v.unArticolo = unArticolo;
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function.
    return zan::RichiestaRicercaZiehl(v);
}

// The pointer returned belongs to risultatoSingolo and must not be kept beyond the next search for
// one article, which empties that list. An empty designation or "*" still runs the full search,
// filling risultati, but returns null.
const infoFunzionamento* CVentilSelezione::CercaModelloZiehl(double pressione, const QString& designazione) {
    const bool ok = CercaVentilatoriZiehl(pressione, designazione);
    if (!ok || designazione.isEmpty() || designazione == QLatin1String("*")) return nullptr;
    return risultatoSingolo.empty() ? nullptr : risultatoSingolo.front().get();
}

bool CVentilSelezione::CercaVentilatoriZiehl(double pressione, const QString& articolo) {
    CVentMandata& s = sezione_;
    if (s.ditta != 3) return false;
    if (!theFanSelectReady) {
        MessageBox(QStringLiteral("ZiehlAbegg fans catalog not yet available. Please try again later"));
        calcoloInCorso = false;
        return false;
    }
    const bool unArticolo = !articolo.isEmpty() && articolo != QLatin1String("*");
    const int serie = SerieZiehl();
    const bool serie2 = serie == 2;
    const bool linea2 = GetLineaProdotto() == 2;
    int id = -1;
    StringaSelezioneZiehl(&id);
    // Having no selection entry is not a failure: the list is emptied and the result is true,
    // unlike the false given for an unusable reply.
    if (id < 0) {
        risultati.clear();
        return true;
    }
    // This must come before the request is built, because the request reads percVentilatore to
    // share out the flow. One standard model of series 2 with two fans is enough to set the share
    // to 50, and the section keeps it afterwards.
    if (linea2 && serie2)
        for (const VentModelInfo& m : s.modelliStd)
            if (m.Serie == 2 && m.NUMFAN == 2) {
                s.percVentilatore = 50;
                break;
            }
    if (unArticolo) risultatoSingolo.clear();

    const QString risposta =
        theFanSelectLibrary().Richiesta(QString::fromUtf8(RichiestaRicercaZiehl(pressione, articolo)));
    // An error reply is no list of fans either.
    if (RispostaVuotaZiehl(risposta) || RispostaErroreZiehl(risposta)) {
        risultati.clear();
        return false;
    }

    // A standard fan of the machine (line 2) matches by its article, or by
    // its type when it has none.
    auto corrisponde = [](const VentModelInfo& m, const QString& articoloFan, const QString& tipo) {
        const QString cod = m.CODART.trimmed();
        return cod.isEmpty() ? m.Descrizione == tipo : m.CODART == articoloFan;
    };
    struct Rivale {
        int grandezza;
        double tensione;
        double potenza;
        size_t indice;
    };
    std::vector<Rivale> rivali;
    const bool atex = s.GetValoreAccessorio(opzvent::GenereMotore) == 172;
    const int zWall = ZWallZiehl();

    for (const QString& testo : OggettiRispostaZiehl(risposta)) {
        // Each object is read once, whatever the number of keys asked.
        const OggettoZiehl o(testo);
        auto n = [&o](const char* k) { return o.Numero(QString::fromLatin1(k)); };
        const double tensione = n("ZA_UN");
        const QString articoloFan = o.Valore(QStringLiteral("ARTICLE_NO"));
        const QString tipo = o.Valore(QStringLiteral("\"TYPE"));
        // Stricter than LeggiOggettoZiehl, which accepts anything from 1 up: only exactly 1 passes
        // here.
        if (n("IS_VALID") != 1) continue;
        if (linea2 && std::none_of(s.modelliStd.begin(), s.modelliStd.end(),
                                   [&](const VentModelInfo& m) { return corrisponde(m, articoloFan, tipo); }))
            continue;
        // The size as a 16-bit value: a larger one is held at its limit, and
        // dropped below with the sizes above 10000.
        const short grandezza = intero<short>(n("ZA_BG"));
        auto r = std::make_unique<infoFunzionamento>();
        QString tecnologia = QStringLiteral("AC");
        if (serie2 && !s.PMBLUE) tecnologia = QStringLiteral("EC");
        if (atex) tecnologia = QStringLiteral("C-ATEX");
        r->SetTelStd(tecnologia);
        r->SetDesignazione(articoloFan);
        r->SetNomVent(tipo);
        r->SetCodiceArticolo(articoloFan);
        const double etaL = n("ZA_ETASF_L");
        r->SetRendimentoPlug(serie2 || etaL == 0 ? n("ZA_ETAF_SYS") : etaL);
        r->SetLivelloLwa6(n("ZA_LWA6"));
        r->Setmaxqui(AnnoErpZiehl(o.Valore(QStringLiteral("ERP_CLASS")), atex));
        const double pl = n("ZA_PL") / 1000;
        // When ZA_PL is usable it becomes kwfunz, so 3200 is stored as 3.2 and the separate shaft
        // power stays 0. Series 2, or a ZA_PL of 0, takes kwfunz from ZA_PSYS and keeps ZA_PL as
        // the shaft power. This must precede LeggiOggettoZiehl, which may derive the electric
        // power from kwfunz.
        if (serie2 || pl == 0) {
            r->Setkwfunz(n("ZA_PSYS") / 1000);
            r->SetPotenzaAlbero(pl);
        } else {
            r->Setkwfunz(pl);
            r->SetPotenzaAlbero(0);
        }
        r->SetDiametro(grandezza);
        s.diametro = grandezza;
        r->Setptotfu(n("ZA_PF"));
        r->SetPdynfu(n("ZA_PD"));
        r->SetNFunzi(intero<std::int32_t>(n("ZA_N")));
        // A second pass over the standard models, possible only now that the speed is set: at
        // least one matching model must have a minimum speed no higher than the fan's.
        if (linea2 && std::none_of(s.modelliStd.begin(), s.modelliStd.end(), [&](const VentModelInfo& m) {
                return corrisponde(m, articoloFan, tipo) && m.GIRIMIN <= r->NFunzi();
            }))
            continue;
        r->SetInverter1(serie2 ? 0 : n("ZA_FBP"));
        // The fan must fit the unit's height at this size: the figure reads
        // the size of the section's fan, so it is asked with this one.
        if (!linea2) {
            // The section's own size is borrowed for one question and put back at once, before the
            // test that may leave this round of the loop. A figure of 0 drops the fan.
            const short scelto = short(s.datiFunzionamento.Diametro());
            s.datiFunzionamento.SetDiametro(grandezza);
            const int figura = s.GetPercentualeExtra();
            s.datiFunzionamento.SetDiametro(scelto);
            if (figura == 0) {
                s.diametro = 0;
                continue;
            }
        }
        r->SetGiriMassimi(intero<std::int32_t>(n("ZA_NMAX")));
        r->SetPstafu(s.pressioneTotale);
        // These keys match by the end of the name, as Valore does for any key without a leading
        // quote, so INSTALLATION_WIDTH_MM is found by the first of them.
        r->SetLarghezzaInstallazione(n("NSTALLATION_WIDTH_MM"));
        r->SetAltezzaInstallazione(n("NSTALLATION_HEIGHT_MM"));
        r->SetLunghezzaInstallazione(n("NSTALLATION_LENGTH_MM"));
        r->SetPesoZA(n("ZA_WEIGHT"));
        r->SetNumeroFanWall(zWall != 1 ? double(s.ZWALL) : double(s.numDoppio));
        const double etaSys = n("ZA_ETASF_SYS_MAINS_OPERATED");
        r->SetEtafun(etaSys == 0 ? n("ZA_ETASF_L_MAINS_OPERATED") : etaSys);
        r->SetFrequenzaMassima(n("MAX_FREQUENCY"));
        r->SetPotenzaIngresso(0);
        r->SetRendimentoMotore(0);
        r->SetLivelloMostrato(0);
        r->SetSFP(0);
        r->SetPotenzaElettrica2(0);
        // A fan running above its own maximum speed is dropped. A missing ZA_NMAX reads as 0, so
        // any positive speed then counts as too high.
        if (r->NFunzi() > r->GiriMassimi() || r->Diametro() > 10000) continue;
        // Runs after the fields above on purpose: it reads the kwfunz set there and replaces
        // several of the zeros just written, among them the input power compared below.
        LeggiOggettoZiehl(*r, o, serie2, s.pressioneTotale);
        s.GetCoeffEurovent(*r, -1);
        if (linea2) {
            const auto m =
                std::find_if(s.modelliStd.begin(), s.modelliStd.end(), [&](const VentModelInfo& m) {
                    // The powers are compared with a small tolerance, because the reply's figure
                    // has been through text and is rarely identical as a double.
                    return corrisponde(m, articoloFan, tipo) &&
                           std::abs(m.POTMOTORE - r->PotenzaIngresso()) < 1e-6;
                });
            // The shaft power plus the reserve must fit the motor. With a reserve of 10 % and a 4
            // kW motor, 3.6 gives 3.96 and passes, while 3.8 gives 4.18 and is dropped.
            if (m == s.modelliStd.end() || (1 + s.incrpotenza / 100) * r->kwfunz() > m->POTMOTORE) continue;
        }
        // For a single article the first object that passes every test ends the search, and
        // risultati is left untouched.
        if (unArticolo) {
            risultatoSingolo.clear();
            risultatoSingolo.push_back(std::move(r));
            return true;
        }
        // Of two fans of one size (and voltage), the one of the lower input
        // power stays, in the place of the first.
        const auto rivale = std::find_if(rivali.begin(), rivali.end(), [&](const Rivale& x) {
            // Series 0 compares the size alone; the other series keep one fan for each pair of
            // size and voltage.
            return x.grandezza == grandezza && (x.tensione == tensione || serie == 0);
        });
        if (rivale != rivali.end()) {
            // Only a strictly lower power replaces the earlier fan, so on a tie the first in the
            // reply stays. With 4 kW first and 3 kW later at the same size, the second takes over
            // the first one's index and the order of the list does not change.
            if (r->PotenzaIngresso() < rivale->potenza) {
                rivale->potenza = r->PotenzaIngresso();
                risultati[rivale->indice] = std::move(r);
            }
            continue;
        }
        // The index is taken from risultati and not from rivali, since new fans are added behind
        // whatever risultati already held on entry. The push must follow this line, or the index
        // would be one too high.
        rivali.push_back({grandezza, tensione, r->PotenzaIngresso(), risultati.size()});
        risultati.push_back(std::move(r));
    }
    return true;
}

bool CVentilSelezione::LeggiDatiZiehl(infoFunzionamento& record, const QString& oggetto) {
    // The record should already carry its kwfunz, which the reader falls back on when the object
    // gives no electric power.
    return LeggiOggettoZiehl(record, oggetto, SerieZiehl() == 2, sezione_.pressioneTotale);
}

bool CVentilSelezione::CompletaDatiZiehl() {
    CVentMandata& s = sezione_;
    if (s.ditta != 3) return false;
    const bool linea2 = GetLineaProdotto() == 2;
    infoFunzionamento& d = s.datiFunzionamento;
    const QString modello = d.Designazione().trimmed();
    auto avvisa = [&](const char* forma) {
        QString t = theTextTable.Text(kTestoFuoriCatalogo);
        t.replace(QLatin1String("(V1)"), QString::fromLatin1(forma).arg(d.NomVent().trimmed(), modello));
        MessageBox(t);
    };
    // A second view of the catalogue the application keeps open: its filter
    // is the model designation, bound as a value.
    db::Recordset rs(theTabelleAvvio().Ziehl());
    // The tests run from left to right and stop at the first failure, so the designation filter is
    // set only on an open table with enough columns, and after any earlier filter has been
    // cleared.
    const bool trovato = rs.isOpen() && rs.fieldCount() >= colziehl::Bocca && rs.setFilter(QString()) &&
                         rs.setFilter(db::Criterion::eq(QStringLiteral("CodInterno"), modello)) &&
                         rs.hasRow();
    if (!trovato) {
        if (!linea2) {
            d.SetLunghezzaInstallazione(0);
            d.SetAltezzaInstallazione(0);
            d.SetLarghezzaInstallazione(0);
            s.quotaBocca = 0;
            s.larghezzaVentilatore = 0;
        }
        avvisa("%1 (%2)");
        return linea2;
    }
    // A null column counts as 0.
    auto col = [&rs](int c) { return FinitoOZero(rs.toDouble(c)); };
    const int bocca = intero<int>(col(colziehl::Bocca));
    s.larghezzaBocca = bocca;
    s.altezzaBocca = bocca;
    d.SetAsseCatalogo(col(colziehl::QuotaAsse));
    s.quotaAsseZiehl = intero<int>(col(colziehl::QuotaAsseBocca));
    // The larger of the two lengths is kept, so a motor that reaches beyond the fan counts: 600
    // and 750 give 750. The section's whole-number copies below are read back from the record and
    // so must follow each setter.
    d.SetLunghezzaInstallazione(std::max(col(colziehl::Lunghezza), col(colziehl::LunghezzaMotore)));
    s.quotaBoccaAlta = intero<int>(d.LunghezzaInstallazione());
    d.SetAltezzaInstallazione(col(colziehl::Altezza));
    s.quotaBocca = intero<int>(d.AltezzaInstallazione());
    d.SetLarghezzaInstallazione(col(colziehl::Larghezza));
    s.larghezzaVentilatore = intero<int>(d.LarghezzaInstallazione());
    // One product tests all three dimensions, as a single 0 makes it 0. By then the record and the
    // section have already received the catalogue values, and they keep them even though the
    // result is false.
    if (!(d.LunghezzaInstallazione() * d.AltezzaInstallazione() * d.LarghezzaInstallazione() > 0)) {
        avvisa("%1(%2)");
        return false;
    }
    return true;
}

bool CVentMandata::GetGraficoZiehl(QString& file) {
    // Emptied first, so that no early return leaves the path of a previous chart in the caller's
    // hands.
    file.clear();
    RichiestaGraficoZiehlValori v;
    v.account = LeggiAccountFanSelect();
    v.specProducts = CodiceProdottiZiehl();
    v.scala = ScreenDpi() / 96.0;
    v.articolo = datiFunzionamento.Designazione();
    v.psf = pressioneTotale;
    v.qv = portata * percVentilatore / 100;
    // Without an offer the standard atmosphere of 101325 Pa is used, as in the search request, so
    // chart and search work with the same density.
    v.densita = DensitaAriaZiehl(Offerta ? Offerta->PressioneAria : 101325, temperaturaAria);
    v.temperatura = temperaturaAria;
    v.zWall = ZWALL;
    const QString risposta = theFanSelectLibrary().Richiesta(QString::fromUtf8(RichiestaGraficoZiehl(v)));
    if (risposta.isEmpty()) return false;
    const QStringList oggetti = OggettiRispostaZiehl(risposta);
    // Only the first object is looked at. If there is none, or it names no CHART_FILE, the source
    // stays empty; CopiaGraficoZiehl then copies nothing and the result is false.
    const QString sorgente =
        oggetti.isEmpty() ? QString() : ValoreZiehl(oggetti.front(), QStringLiteral("CHART_FILE"));
    const QString dati = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dati.isEmpty()) return true;
    const QString cartella = QDir(dati).filePath(QStringLiteral("temp/Z"));
    // Position and row are part of the name, so the same fan in two places of an offer gets two
    // pictures. Without an offer the row is -1 and the name ends in "--1.png".
    const QString nome =
        NomeCopiaGraficoZiehl(datiFunzionamento.NomVent(), Posizione, Offerta ? Offerta->IDOfferRighe : -1);
    // Only a picture that was copied is a chart.
    file = CopiaGraficoZiehl(sorgente, cartella, nome);
    return !file.isEmpty();
}

} // namespace zan
