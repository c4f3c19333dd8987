#include "cloud/CloudRecords.h"

#include "cloud/CloudTable.h"

#include <QStringDecoder>

#include <algorithm>
#include <climits>

namespace zan {

namespace {

// The number at the start of a text, as the C run time's atoi reads it:
// blanks, a sign, then digits; 0 when there are none. Clamped to 32 bits.
int LeadingInt(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto at = [&](qsizetype k) { return text[k].unicode(); };
    while (i < n && (at(i) == ' ' || at(i) == '\t'))
        ++i;
    bool negative = false;
    if (i < n && (at(i) == '+' || at(i) == '-')) negative = at(i++) == '-';
    qint64 value = 0;
    for (; i < n && at(i) >= '0' && at(i) <= '9'; ++i) {
        value = value * 10 + (at(i) - '0');
        if (value > qint64(1) << 32) break;
    }
    if (negative) value = -value;
    return int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
}

// The decimal number at the start of a text (sign, digits, a point and
// digits, an exponent), without the locale; 0.0 when there is none.
double LeadingDouble(const QByteArray& text) {
    const QByteArray t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    auto digits = [&] {
        const qsizetype from = i;
        while (i < n && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i > from;
    };
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    bool any = digits();
    if (i < n && t[i] == '.') {
        ++i;
        any = digits() || any;
    }
    if (!any) return 0.0;
    qsizetype end = i;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits()) end = i;
    }
    bool ok = false;
    const double value = t.left(end).toDouble(&ok);
    return ok ? value : 0.0;
}

QString Digits(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// "%0Nd" as printf writes it: a negative number keeps its sign in front of
// the zeros, within the width.
QString PrintfDigits(int value, int width) {
    if (value >= 0) return Digits(value, width);
    const QString magnitude = QString::number(-qint64(value));
    return QLatin1Char('-') + magnitude.rightJustified(width - 1, QLatin1Char('0'));
}

// 1 January 1899 00:00:00, local time: what an absent connection date reads as.
CloudDate NoConnectionDate() {
    return CloudDate{QDateTime(QDate(1899, 1, 1), QTime(0, 0)), true};
}

void AddText(cloudstore::Entity& e, const char* name, const QString& value) {
    if (value.isEmpty()) return; // an empty string is not stored
    e.Set(cloudstore::Property{QString::fromLatin1(name), cloudstore::EdmType::String, value.toUtf8()});
}

void AddInt(cloudstore::Entity& e, const char* name, int value) {
    e.Set(cloudstore::Property{QString::fromLatin1(name), cloudstore::EdmType::Int32,
                               QByteArray::number(value)});
}

void AddDouble(cloudstore::Entity& e, const char* name, double value) {
    e.Set(
        cloudstore::Property{QString::fromLatin1(name), cloudstore::EdmType::Double, CloudDoubleText(value)});
}

void AddDate(cloudstore::Entity& e, const char* name, const CloudDate& date) {
    if (!date.valid || !date.value.isValid()) return;
    e.Set(cloudstore::Property{QString::fromLatin1(name), cloudstore::EdmType::DateTime,
                               CloudDateText(date.value)});
}

} // namespace

// ---- Keys -------------------------------------------------------------------

QString OfferKey(const QString& agenzia, int idutente, int anno, int numero, int idofferta) {
    return agenzia + PrintfDigits(idutente, 5) + PrintfDigits(anno, 4) + PrintfDigits(numero, 6) +
           PrintfDigits(idofferta, 7);
}

QString OfferKey(const RemoteOfferInfo& info) {
    return OfferKey(info.agenzia, info.idutente, info.anno, info.numero, info.idofferta);
}

void SplitOfferKey(const QString& key, RemoteOfferInfo& out) {
    out.agenzia = key.left(4);
    out.idutente = LeadingInt(QStringView(key).mid(4, 5));
    out.anno = LeadingInt(QStringView(key).mid(9, 4));
    out.numero = LeadingInt(QStringView(key).mid(13, 6));
    out.idofferta = LeadingInt(QStringView(key).mid(19, 7));
}

QString StatusRowKey(const StatIDRemoteOfferInfo& record, const QDateTime& utc) {
    const QDate d = utc.date();
    const QTime t = utc.time();
    return record.codice + PrintfDigits(record.idunivoco, 4) + PrintfDigits(record.anno, 4) +
           QLatin1Char('-') + PrintfDigits(d.year(), 4) + QLatin1Char('-') + Digits(d.month(), 2) +
           QLatin1Char('-') + Digits(d.day(), 2) + QLatin1Char('T') + Digits(t.hour(), 2) + QLatin1Char(':') +
           Digits(t.minute(), 2) + QLatin1Char(':') + Digits(t.second(), 2) + QLatin1Char('.') +
           Digits(t.msec(), 3);
}

// ---- Dates ------------------------------------------------------------------

QByteArray CloudDateText(const QDateTime& time) {
    const QDate d = time.date();
    const QTime t = time.time();
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02dZ", d.year(), d.month(), d.day(), t.hour(),
                             t.minute(), t.second())
        .toLatin1();
}

CloudDate ReadCloudDate(const QByteArray& value, QString* text) {
    QString s = QString::fromLatin1(value);
    s.replace(QLatin1Char('T'), QLatin1Char(' ')).remove(QLatin1Char('Z'));
    if (text) *text = s;
    const QString trimmed = s.trimmed();
    // The forms the table service and our writers give; read as local time.
    static const char* const kForms[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm",
                                         "yyyy-MM-dd"};
    for (const char* form : kForms) {
        const QDateTime parsed = QDateTime::fromString(trimmed, QLatin1String(form));
        if (parsed.isValid()) return CloudDate{QDateTime(parsed.date(), parsed.time()), true};
    }
    // A fraction of more than three digits: read up to the seconds.
    const qsizetype dot = trimmed.indexOf(QLatin1Char('.'));
    if (dot == 19) {
        const QDateTime parsed =
            QDateTime::fromString(trimmed.left(dot), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (parsed.isValid()) return CloudDate{QDateTime(parsed.date(), parsed.time()), true};
    }
    return CloudDate{QDateTime(), false};
}

// ---- Reading entities -----------------------------------------------------------

EntityReader::EntityReader(const MyTable& table) : m_table(table) {}

bool EntityReader::Has(const QString& name) const {
    return m_table.CurrentEntity().Find(name) != nullptr;
}

QString EntityReader::Text(const QString& name, bool utf8, const QString& absent) const {
    const cloudstore::Property* p = m_table.CurrentEntity().Find(name);
    if (!p) return absent;
    if (utf8) {
        QString decoded;
        if (MyTable::DecodeUtf8(p->value.constData(), decoded) == 0) return decoded;
        return m_table.Codec.Decode(p->value);
    }
    // Plain: the bytes as the system reads them (UTF-8), the codec for bytes that are not.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString plain = decoder(p->value);
    return decoder.hasError() ? m_table.Codec.Decode(p->value) : plain;
}

int EntityReader::Int(const QString& name, int absent) const {
    const cloudstore::Property* p = m_table.CurrentEntity().Find(name);
    return p ? LeadingInt(QString::fromLatin1(p->value)) : absent;
}

double EntityReader::Double(const QString& name, double absent) const {
    const cloudstore::Property* p = m_table.CurrentEntity().Find(name);
    return p ? LeadingDouble(p->value) : absent;
}

CloudDate EntityReader::Date(const QString& name, const CloudDate& absent, QString* text) const {
    const cloudstore::Property* p = m_table.CurrentEntity().Find(name);
    return p ? ReadCloudDate(p->value, text) : absent;
}

void ReadOfferRow(const MyTable& table, RemoteOfferInfo& out) {
    out = RemoteOfferInfo();
    out.rowKey = table.RowKey();
    SplitOfferKey(out.rowKey, out);
    const EntityReader r(table);
    out.cliente = r.Text(QStringLiteral("cliente"), true);
    out.riferimento = r.Text(QStringLiteral("riferimento"), true);
    out.totale = r.Double(QStringLiteral("totale"), 0.0);
    out.nmacchine = r.Int(QStringLiteral("nmacchine"), 1);
    out.dataoffer = r.Date(QStringLiteral("dataoffer"), out.dataoffer, &out.dataofferText);
    out.blobname = r.Text(QStringLiteral("blobname"), false);
    out.revisione = r.Text(QStringLiteral("revisione"), true);
    out.oneriAggiuntivi = r.Text(QStringLiteral("oneriAggiuntivi"), true);
    out.OffertaS = r.Text(QStringLiteral("OffertaS"), true);
    out.ordine = r.Int(QStringLiteral("ordine"), 0);
    out.shared = r.Int(QStringLiteral("shared"), -1);
    out.statoLavoro = r.Int(QStringLiteral("statoLavoro"), -1);
}

void ReadUserRow(const MyTable& table, RemoteUserInfo& out) {
    const EntityReader r(table);
    out.attivo = r.Int(QStringLiteral("attivo"), 0) != 0;
    out.connesso = r.Int(QStringLiteral("connesso"), 0) != 0;
    out.lastconnect = r.Date(QStringLiteral("lastconnect"), NoConnectionDate());
    out.lastdisconnect = r.Date(QStringLiteral("lastdisconnect"), NoConnectionDate());
    out.nomeutente = r.Text(QStringLiteral("nomeutente"), true);
    out.nomeutente2 = out.nomeutente;
    out.nomeutente3 = out.nomeutente;
    out.LocalVersion = r.Text(QStringLiteral("LocalVersion"), false);
    out.cambiaAg = r.Text(QStringLiteral("cambiaAg"), false);
    out.VersionValuta = r.Text(QStringLiteral("VersionValuta"), false);
    out.email = r.Text(QStringLiteral("email"), false);
    out.moltprezzo = r.Double(QStringLiteral("moltprezzo"), 1.0);
    out.eliminato = r.Int(QStringLiteral("eliminato"), 0);
    out.profiloUtente = r.Int(QStringLiteral("profiloUtente"), 0);
}

void ReadBranchRow(const MyTable& table, RemoteBranchInfo& out) {
    const EntityReader r(table);
    struct Field {
        const char* name;
        QString RemoteBranchInfo::*field;
        bool utf8;
    };
    static const Field kTexts[] = {{"cliente", &RemoteBranchInfo::cliente, true},
                                   {"cognome", &RemoteBranchInfo::cognome, true},
                                   {"nome", &RemoteBranchInfo::nome, true},
                                   {"ditta", &RemoteBranchInfo::ditta, true},
                                   {"professione", &RemoteBranchInfo::professione, true},
                                   {"via", &RemoteBranchInfo::via, true},
                                   {"citta", &RemoteBranchInfo::citta, true},
                                   {"provincia", &RemoteBranchInfo::provincia, true},
                                   {"stato", &RemoteBranchInfo::stato, true},
                                   {"padre", &RemoteBranchInfo::padre, true},
                                   {"telefono", &RemoteBranchInfo::telefono, false},
                                   {"cap", &RemoteBranchInfo::cap, false},
                                   {"cellulare", &RemoteBranchInfo::cellulare, false},
                                   {"fax", &RemoteBranchInfo::fax, false},
                                   {"email", &RemoteBranchInfo::email, false}};
    for (const Field& f : kTexts)
        out.*f.field = r.Text(QString::fromLatin1(f.name), f.utf8);
    out.iddistributore = r.Int(QStringLiteral("iddistributore"), 0);
    out.KFactor = r.Double(QStringLiteral("KFactor"), 4.0);
    out.Discount = r.Double(QStringLiteral("Discount"), 0.0);
    out.profiloUtente = r.Int(QStringLiteral("profiloUtente"), 0);
}

// ---- Entities of the read-only tables -------------------------------------------

cloudstore::Entity UserEntity(const QString& partitionKey, const RemoteUserInfo& user) {
    cloudstore::Entity e;
    e.partitionKey = partitionKey;
    e.rowKey = user.rowKey.isEmpty() ? user.agenzia + PrintfDigits(user.idutente, 5) : user.rowKey;
    AddInt(e, "attivo", user.attivo ? 1 : 0);
    AddInt(e, "connesso", user.connesso ? 1 : 0);
    AddDate(e, "lastconnect", user.lastconnect);
    AddDate(e, "lastdisconnect", user.lastdisconnect);
    AddText(e, "nomeutente", user.nomeutente);
    AddText(e, "LocalVersion", user.LocalVersion);
    AddText(e, "cambiaAg", user.cambiaAg);
    AddText(e, "VersionValuta", user.VersionValuta);
    AddText(e, "email", user.email);
    AddDouble(e, "moltprezzo", user.moltprezzo);
    AddInt(e, "eliminato", user.eliminato);
    AddInt(e, "profiloUtente", user.profiloUtente);
    return e;
}

cloudstore::Entity BranchEntity(const QString& partitionKey, const RemoteBranchInfo& branch) {
    cloudstore::Entity e;
    e.partitionKey = partitionKey;
    e.rowKey = branch.code.isEmpty() ? branch.agenzia + PrintfDigits(branch.idutente, 5) : branch.code;
    AddText(e, "cliente", branch.cliente);
    AddText(e, "cognome", branch.cognome);
    AddText(e, "nome", branch.nome);
    AddText(e, "ditta", branch.ditta);
    AddText(e, "professione", branch.professione);
    AddText(e, "via", branch.via);
    AddText(e, "telefono", branch.telefono);
    AddText(e, "cap", branch.cap);
    AddText(e, "cellulare", branch.cellulare);
    AddText(e, "citta", branch.citta);
    AddText(e, "provincia", branch.provincia);
    AddText(e, "fax", branch.fax);
    AddText(e, "email", branch.email);
    AddText(e, "stato", branch.stato);
    AddText(e, "padre", branch.padre);
    AddInt(e, "iddistributore", branch.iddistributore);
    AddDouble(e, "KFactor", branch.KFactor);
    AddDouble(e, "Discount", branch.Discount);
    AddInt(e, "profiloUtente", branch.profiloUtente);
    return e;
}

} // namespace zan
