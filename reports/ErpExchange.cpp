/*
 * Exchanges bills of materials with the ERP through two text files of fixed-width records. The
 * export turns each bill not yet taken over into a header record and its line records, adds labour
 * times and writes them as Windows-1252. The import checks the whole return file first, then marks
 * bills as taken over, fills missing line codes and carries codes and prices on to the article
 * master in one transaction. Records are matched by the bill and line ids in fields 14 and 15.
 * Queries share one command object, so rows are copied into vectors before the next query is
 * opened.
 */
#include "reports/ErpExchange.h"

#include "foundation/db/DBCmd.h"
#include "foundation/db/OleDbErrors.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <exception>

namespace zan {

namespace {

// Stands in field 5 of an exported record where no ERP code is known. The import reads the code to
// store from that same field.
const QString kNuovo = QStringLiteral(".NUOVO");
// Value of FRxAs400 that the import sets on a bill found in the return file; the export leaves out
// bills that carry it.
const QString kTakenOver = QStringLiteral("E");

// asprintf formats in the C locale, so the decimal sign is a point whatever the user's settings.
QString numero(const char* format, double value) {
    return QString::asprintf(format, value);
}

// Gives a folder with forward slashes and a closing slash, so that a file name can simply be
// appended. An empty path stays empty and does not turn into the root folder.
QString folderOf(QString path) {
    path.replace(u'\\', u'/');
    if (!path.isEmpty() && !path.endsWith(u'/')) path += u'/';
    return path;
}

// The text of a message with its places "(V1)" .. "(V5)" filled; unused
// places are removed.
QString placed(QString text, const QStringList& values) {
    for (int i = 0; i < 5; ++i)
        text.replace(QStringLiteral("(V%1)").arg(i + 1), i < values.size() ? values[i] : QString());
    // Closes the gaps that removed places leave behind. It also turns line breaks inside the text
    // into single blanks.
    return text.simplified();
}

void show(const QString& text) {
    MessageBox(text, {}, MsgButtons::Ok, MsgIcon::Warning);
}

// Code 0x80 .. 0x9F of Windows-1252 (0 where the code has no character).
constexpr char16_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Runs the statements of body in one transaction level: a failed one
// undoes the level alone.
template <class Body> bool inLevel(CDBCmdBase& cmd, Body&& body) {
    // Used both on its own, where the level is the whole transaction, and inside the import's open
    // transaction, where a false result costs only the statements of body.
    if (!cmd.BeginTransaction()) return false;
    if (!body()) {
        cmd.Abort();
        return false;
    }
    return cmd.Commit(); // a refused commit has ended the level itself
}

// A lone "*" marks a missing code just as a blank does.
bool nonVuoto(const QString& codice) {
    const QString t = codice.trimmed();
    return !t.isEmpty() && t != QLatin1String("*");
}

} // namespace

QString CartellaScambioSAP(const Profile& profile, const QString& docPath, int lineaProdotto) {
    const QString impostata =
        profile.GetProfileString(QStringLiteral("Path"), lineaProdotto == 2 ? QStringLiteral("SAPPathJov")
                                                                            : QStringLiteral("SAPPath"));
    const QString cartella =
        impostata.trimmed().isEmpty()
            ? folderOf(docPath) + (lineaProdotto == 2 ? QStringLiteral("SAP/Jov/") : QStringLiteral("SAP/"))
            : folderOf(impostata);
    // Each missing level is made, the documents folder's "SAP" included.
    QDir().mkpath(cartella);
    return cartella;
}

// ---- Records --------------------------------------------------------------

void infoDiBaSAP::Reset() {
    // A negative id means that no bill is set; the export passes over such a header.
    IDDIST = -1;
    for (QString& c : campi)
        c.clear();
    for (QString& t : tempiTesto)
        t.clear();
    tempi.fill(0);
}

// Fields are counted from 1 as in the record layout, the arrays from 0. n is not checked, so it
// must lie within the record's fields. Blanks are trimmed before the cut, so leading ones do not
// use up width.
void infoDiBaSAP::SetCampo(int n, const QString& value) {
    campi[size_t(n - 1)] = value.trimmed().left(kLarghezza[size_t(n - 1)]);
}

QString infoDiBaSAP::TestoTempo(double value) {
    // Rounding comes first so that the zero test sees the value as printed: -0.004 rounds to -0.0,
    // which equals 0 and is replaced by plain 0.0, giving "0.00".
    const double r = RoundTo(value, 2);
    return QString::number(r == 0 ? 0.0 : r, 'f', 2); // "%.2f", no "-0.00"
}

// Gives the number, counted from 1, of the first time whose text is wider than its column, or 0
// when they all fit. With nine characters 999999.99 still fits and 1000000.00 does not. The export
// asks this before Format, which does not cut times.
int infoDiBaSAP::TempoTroppoLungo() const {
    for (int k = 0; k < kTempi; ++k)
        if (TestoTempo(tempi[size_t(k)]).size() > kLarghezzaTempo) return k + 1;
    return 0;
}

QString infoDiBaSAP::Format(bool aCapo) const {
    QString out;
    // The two extra places are for the line end.
    out.reserve(kLunghezza + 2);
    // Each field trimmed, cut to its width and padded with blanks.
    const auto campo = [&out](QStringView testo, qsizetype larghezza) {
        const QStringView v = testo.left(larghezza);
        out += v;
        // Since v is never longer than the width, the count of blanks is zero or more and the
        // field ends exactly at its column.
        out.resize(out.size() + larghezza - v.size(), u' ');
    };
    for (int i = 0; i < kCampi; ++i)
        campo(QStringView(campi[size_t(i)]).trimmed(), kLarghezza[size_t(i)]);
    for (double t : tempi) {
        // A longer time value is written whole (and lengthens the record).
        const QString testo = TestoTempo(t);
        out += testo;
        if (testo.size() < kLarghezzaTempo) out.resize(out.size() + kLarghezzaTempo - testo.size(), u' ');
    }
    if (aCapo) out += QLatin1String("\r\n");
    return out;
}

// Takes the record apart by position and keeps the fields untrimmed, so callers trim what they
// compare. The times are kept as text only; tempi stays at zero after Reset. A line that ends
// early gives short or empty fields, because mid does not read past the end.
void infoDiBaSAP::Parse(const QString& line) {
    Reset();
    QString l = line;
    while (l.endsWith(u'\n') || l.endsWith(u'\r'))
        l.chop(1);
    for (int i = 0; i < kCampi; ++i)
        campi[size_t(i)] = l.mid(kPosizione[size_t(i)], kLarghezza[size_t(i)]);
    for (int k = 0; k < kTempi; ++k)
        tempiTesto[size_t(k)] = l.mid(kPosizioneTempi + k * kLarghezzaTempo, kLarghezzaTempo);
    bool ok = false;
    // Index 13 is field 14, where the export puts the bill id. Text that is no number gives 0, not
    // the -1 of an unset record.
    const int id = campi[13].trimmed().toInt(&ok);
    IDDIST = ok ? id : 0;
}

// With modo 1 gives the ERP's unit for um, otherwise the quantity as text in that unit's
// precision. 2.5 becomes "2.500" when PRECISIONE is 3 and "2.50" for other precisions; a quantity
// of zero or less gives the row's default text. The first row whose unit matches without regard to
// case decides.
QString FormatUmGestionale(const QString& um, double quantita, int modo,
                           const std::vector<infoDboUmGestionale>& tabella) {
    const QString u = um.trimmed();
    for (const infoDboUmGestionale& r : tabella) {
        if (r.UM.trimmed().compare(u, Qt::CaseInsensitive) != 0) continue;
        if (modo == 1) return r.UMGEST;
        if (quantita > 0) return QString::asprintf(r.PRECISIONE == 3 ? "%.3f" : "%.2f", quantita);
        return r.PRECISIONEDEF;
    }
    // For a unit that is not in the table the quantity is not used at all: the text is "0.01" even
    // for 2.5.
    return modo == 1 ? QStringLiteral("??") : QStringLiteral("0.01");
}

// ---- 8-bit and UTF-16 text ----------------------------------------------------

QByteArray ToWindows1252(const QString& text, bool* sostituiti) {
    // At most one byte per UTF-16 unit.
    QByteArray out(text.size(), Qt::Uninitialized);
    char* d = out.data();
    qsizetype n = 0;
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // In these ranges the Windows-1252 byte equals the Unicode value. Units 0x80 to 0x9F are
        // left out, as those bytes stand for other characters.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            d[n++] = char(c);
            continue;
        }
        int code = -1;
        // The position in the table gives the byte: the euro sign 0x20AC is at index 0 and becomes
        // 0x80. Zero entries are skipped, being codes without a character.
        for (int j = 0; j < 32; ++j)
            if (kCp1252High[j] && kCp1252High[j] == c) code = 0x80 + j;
        if (code < 0) {
            any = true;
            d[n++] = '?';
            // One "?" for a character outside the basic plane.
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        } else {
            d[n++] = char(code);
        }
    }
    // The buffer was sized for the worst case; surrogate pairs written as one "?" leave it partly
    // unfilled.
    out.truncate(n);
    if (sostituiti) *sostituiti = any;
    return out;
}

QString FromWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        // char may be signed, and then the bytes from 0x80 up would be negative and miss the range
        // test below.
        const unsigned char u = static_cast<unsigned char>(b);
        // A byte without a character of its own is kept as the control code of the same value, so
        // 0x81 becomes U+0081 and the text keeps one unit per byte, on which the column positions
        // depend.
        if (u >= 0x80 && u < 0xA0)
            out += QChar(kCp1252High[u - 0x80] ? kCp1252High[u - 0x80] : char16_t(u));
        else
            out += QChar(char16_t(u));
    }
    return out;
}

// Finds out the encoding from a byte order mark or from the places of NUL bytes, decodes, and
// splits into lines without their line ends. On false righe is empty. An empty file is accepted
// and gives no lines.
bool DecodificaFileRitorno(const QByteArray& bytes, QStringList& righe, bool* utf16) {
    righe.clear();
    enum { Otto, LE, BE } kind = Otto;
    qsizetype start = 0;
    if (bytes.startsWith("\xFF\xFE")) {
        kind = LE;
        start = 2;
    } else if (bytes.startsWith("\xFE\xFF")) {
        kind = BE;
        start = 2;
    } else if (bytes.size() >= 2 && bytes.contains('\0')) {
        // Without a mark: text of the exchange records is ASCII for the most
        // part, so UTF-16 shows a NUL in every other byte.
        qsizetype even = 0, odd = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\0') ++(i % 2 ? odd : even);
        const qsizetype half = bytes.size() / 2;
        // ASCII text in little endian has its NULs at odd offsets. In 100 bytes half is 50, so at
        // least 45 NULs at odd offsets and at most 4 at even ones are needed; big endian is the
        // mirror case. Any other spread of NULs is refused as being neither kind of text.
        if (odd * 10 >= half * 9 && even * 10 < half)
            kind = LE;
        else if (even * 10 >= half * 9 && odd * 10 < half)
            kind = BE;
        else
            return false;
    }
    if (utf16) *utf16 = kind != Otto;
    QString text;
    if (kind == Otto) {
        // Only a file of one single NUL byte is caught here; longer ones with a NUL went through
        // the count above.
        if (bytes.contains('\0')) return false;
        text = FromWindows1252(bytes);
    } else {
        const QByteArray body = bytes.mid(start);
        if (body.size() % 2) return false;
        // Stateless makes an incomplete surrogate pair at the end an error, where a decoder with
        // state would keep it for a next call.
        QStringDecoder dec(kind == LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless);
        text = dec.decode(body);
        // The replacement character is refused even if the file really contains it, as it cannot
        // be told from a decoding failure.
        if (dec.hasError() || text.contains(QChar(0xFFFD)) || text.contains(QChar(0))) return false;
    }
    // Line ends are made alike before the split; the loop after it removes a carriage return that
    // is still left, as from "\r\r\n".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    righe = text.split(u'\n');
    for (QString& r : righe)
        if (r.endsWith(u'\r')) r.chop(1);
    // Only empty lines at the end are dropped. One in the middle stays, and the import then
    // refuses the file for its length.
    while (!righe.isEmpty() && righe.back().isEmpty())
        righe.removeLast();
    return true;
}

// ---- Exchange ---------------------------------------------------------------

CErpExchange::CErpExchange(CDBCmdBase& session, COffer* offer, QString cartella)
    : m_cmd(session), m_offer(offer), m_cartella(folderOf(std::move(cartella))) {}

// The offer, when there is one, is given the name to adjust. PathReturn does the same with the
// return name, so the two paths follow the same rule.
QString CErpExchange::PathExport() const {
    QString nome = QString::fromLatin1(kFileExportSAP);
    if (m_offer) m_offer->CleanNomeFile(nome);
    return m_cartella + nome;
}

QString CErpExchange::PathReturn() const {
    QString nome = QString::fromLatin1(kFileReturnSAP);
    if (m_offer) m_offer->CleanNomeFile(nome);
    return m_cartella + nome;
}

// Gives the preset text if there is one, otherwise today's local date as eight digits: 7 March
// 2025 is "20250307". The export asks once at its start, so its records carry one date even when
// it runs past midnight.
QString CErpExchange::Data() const {
    if (!m_data.isEmpty()) return m_data;
    const QDate d = QDate::currentDate();
    return QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day());
}

int CErpExchange::NumeroModuliTrasporto() const {
    return m_offer ? int(m_offer->Moduli.size()) : 0;
}

// Fills the three lookup tables of the export; 0 is success and 2 a failed query, which may leave
// some tables filled and others empty. Columns are read by position, so a change to a SELECT list
// must be followed in the Get calls below it.
short CErpExchange::LoadTabelleSAP(std::vector<infoDboSezioni>& sezioni, std::vector<infoDboUmGestionale>& um,
                                   std::vector<infoDboKCoeffTempi>& coeff) {
    sezioni.clear();
    um.clear();
    coeff.clear();
    if (!m_cmd.OpenQuery(QStringLiteral("SELECT IDSezione,Descrizione,CodMaster,TipoParte FROM dbo_sezioni "
                                        "ORDER BY IDSEZIONE")))
        return 2;
    for (; m_cmd.HasRow(); m_cmd.MoveNext())
        sezioni.push_back({m_cmd.GetInt(1), m_cmd.GetText(2).left(30), m_cmd.GetText(3).left(15)});
    if (!m_cmd.OpenQuery(
            QStringLiteral("SELECT IDUMGEST,UM,UMGEST,PRECISIONE,PRECISIONEDEF,DESCR FROM UMGESTIONALE "
                           "ORDER BY IDUMGEST")))
        return 2;
    for (; m_cmd.HasRow(); m_cmd.MoveNext())
        um.push_back({m_cmd.GetInt(1), m_cmd.GetText(2).left(5), m_cmd.GetText(3).left(5),
                      short(m_cmd.GetInt(4)), m_cmd.GetText(5).left(5), m_cmd.GetText(6).left(255)});
    if (!m_cmd.OpenQuery(
            QStringLiteral("SELECT IDCOEFF,SOTTOGRUPPO,KCOEFF,EDTMN1,EDTMN2,EDTMN3,EDTMN4,EDTMN5,EDTMN6,"
                           "EDTMN7,EDTMN8,IDOPE,UNTEMP,DESCR FROM KCOFFTEMPI ORDER BY SOTTOGRUPPO")))
        return 2;
    for (; m_cmd.HasRow(); m_cmd.MoveNext()) {
        infoDboKCoeffTempi k;
        k.IDCOEFF = m_cmd.GetInt(1);
        k.SOTTOGRUPPO = short(m_cmd.GetInt(2));
        k.KCOEFF = m_cmd.GetDouble(3);
        // EDTMN1 to EDTMN8 are columns 4 to 11, which is why IDOPE follows at 12.
        for (int i = 0; i < 8; ++i)
            k.EDTMN[size_t(i)] = m_cmd.GetText(4 + i).left(50);
        k.IDOPE = short(m_cmd.GetInt(12));
        k.UNTEMP = short(m_cmd.GetInt(13));
        k.DESCR = m_cmd.GetText(14).left(255);
        coeff.push_back(k);
    }
    // The fixed times come in a second pass because their queries run on the same command that
    // delivered the coefficient rows. All rows of an operation are added up; an operation without
    // rows adds nothing.
    CDBCmdBase& q = m_cmd;
    for (infoDboKCoeffTempi& k : coeff) {
        if (!q.OpenQuery(QStringLiteral("SELECT TEMPO FROM TEMPI_FISSI WHERE IDOPE = ?"), {int(k.IDOPE)}))
            return 2;
        for (; q.HasRow(); q.MoveNext())
            k.TempoFisso += q.GetDouble(1);
    }
    return 0;
}

// Gives the labour times of one bill, or null when the query fails. A bill without times is an
// empty list, not null. The pointer leads into m_tempi: outside an export the next call clears
// that map, so it must not be kept.
const std::vector<CErpExchange::TempoDistinta>* CErpExchange::TempiDistinta(int idDist) {
    if (!m_tempiInMemoria) m_tempi.clear();
    if (auto it = m_tempi.find(idDist); it != m_tempi.end()) return &it->second;
    if (!m_cmd.OpenQuery(QStringLiteral("SELECT IDMODULO,IDCC,TEMPO FROM DISTINTA_TEMPI WHERE IDDIST = ? "
                                        "ORDER BY IDMODULO,IDCC"),
                         {idDist}))
        return nullptr;
    // The entry is made only after the query has opened, so a failure is not remembered as an
    // empty list.
    std::vector<TempoDistinta>& righe = m_tempi[idDist];
    for (; m_cmd.HasRow(); m_cmd.MoveNext())
        righe.push_back({m_cmd.GetInt(1), m_cmd.GetInt(2), m_cmd.GetDouble(3)});
    return &righe;
}

// Fills the eight times of a record from its bill's labour times. The first coefficient row of the
// subgroup supplies the filters, the unit, the factor and the fixed time. False means only that
// the labour times could not be read; a subgroup without coefficients is a success with all times
// zero. record.IDDIST must be set beforehand.
bool CErpExchange::CalcolaTempiSAP(const std::vector<infoDboKCoeffTempi>& coeff, infoDiBaSAP& record,
                                   int gruppo, int sottogruppo, int idModulo) {
    record.tempi.fill(0);
    const infoDboKCoeffTempi* k = nullptr;
    for (const infoDboKCoeffTempi& c : coeff)
        if (c.SOTTOGRUPPO == sottogruppo) {
            k = &c;
            break;
        }
    if (!k) return true;
    std::array<QString, 8> filtri;
    bool nessuno = true;
    for (int i = 0; i < 8; ++i) {
        const QString f = k->EDTMN[size_t(i)].trimmed();
        filtri[size_t(i)] = f.isEmpty() || f == QLatin1String("0") ? QStringLiteral("0") : f;
        nessuno = nessuno && filtri[size_t(i)] == QLatin1String("0");
    }
    // Leaving here also skips the fixed time, so a subgroup with no filter in use gets zeros
    // throughout.
    if (nessuno) return true;

    // The sums depend on the bill, the module and the subgroup only: the
    // lines of one bill share them.
    const auto chiave = std::make_tuple(record.IDDIST, idModulo > 0 ? idModulo : 0, sottogruppo);
    if (auto it = m_somme.find(chiave); m_tempiInMemoria && it != m_somme.end()) {
        record.tempi = it->second;
    } else {
        const std::vector<TempoDistinta>* righe = TempiDistinta(record.IDDIST);
        if (!righe) return false;
        for (const TempoDistinta& t : *righe) {
            if (idModulo > 0 && t.modulo != idModulo) continue;
            // The brackets and the semicolon make the search exact: the filter "[3];[12];"
            // contains "[12];" but not "[2];", although the digit 2 occurs in it. The last entry
            // of a filter needs its semicolon too.
            const QString cc = QStringLiteral("[%1];").arg(t.cc);
            for (int i = 0; i < 8; ++i)
                if (filtri[size_t(i)] != QLatin1String("0") && filtri[size_t(i)].contains(cc))
                    record.tempi[size_t(i)] += t.tempo;
        }
        // The sums are stored before unit, factor and fixed time are applied. Stored later, they
        // would be scaled a second time on the next hit.
        if (m_tempiInMemoria) m_somme[chiave] = record.tempi;
    }
    // A time unit of 0 would divide by zero: the times are then taken as
    // they are.
    const double unita = k->UNTEMP > 0 ? k->UNTEMP : 1;
    // A sum of 90 with a unit of 60 and a factor of 1.2 becomes 90 / 60 * 1.2 = 1.8.
    for (double& t : record.tempi)
        t = t / unita * k->KCOEFF;
    // Group 0, which the bill's header uses, takes the fixed time once per module of the offer:
    // 0.5 with 4 modules is 2.0. The other groups take it once. It is added after the scaling, so
    // neither unit nor factor touches it, and it goes into both the first and the eighth time.
    const double fisso = gruppo == 0 ? k->TempoFisso * NumeroModuliTrasporto() : k->TempoFisso;
    record.tempi[0] += fisso;
    record.tempi[7] += fisso;
    return true;
}

// Writes one file with all waiting bills, each as a header record followed by its lines, and
// reports the outcome as a code. It does not mark the bills: they stay waiting until an import
// finds them in the return file, so a repeated export contains them again.
short CErpExchange::ExportDistinteSAP() {
    m_esportate.clear();
    m_sostituite.clear();
    if (!m_offer) return EsportaNessunaOfferta;
    // The bills' labour times are read once each for this export only.
    m_tempi.clear();
    m_somme.clear();
    m_tempiInMemoria = true;
    // Its destructor ends the caching on each way out, early returns and exceptions included.
    // Otherwise a later call could be given labour times from before a change in the database.
    struct Fine {
        CErpExchange& e;
        ~Fine() {
            e.m_tempiInMemoria = false;
            e.m_tempi.clear();
            e.m_somme.clear();
        }
    } fine{*this};
    try {
        const QString path = PathExport();
        const QString data = Data();
        std::vector<infoDboSezioni> sezioni;
        std::vector<infoDboUmGestionale> um;
        std::vector<infoDboKCoeffTempi> coeff;
        if (LoadTabelleSAP(sezioni, um, coeff) != 0) return EsportaTabelle;
        // An unknown section gives an empty text, which leaves field 11 blank.
        auto codMaster = [&](int idSezione) {
            for (const infoDboSezioni& s : sezioni)
                if (s.IDSezione == idSezione) return s.CodMaster;
            return QString();
        };

        // Every bill the ERP has not taken over, whatever offer it is of.
        if (!m_cmd.OpenQuery(
                QStringLiteral("SELECT IDDIST,CodicePadre,IDOfferRighe,Desc1Padre,Desc2Padre,Peso,MDD,"
                               "FTxAs400,FRxAs400,CostoTotale,CoeffCosto FROM DISTINTE_BASI "
                               "WHERE FRxAs400 <> ? OR FRxAs400 IS NULL ORDER BY IDDIST"),
                {kTakenOver}))
            return EsportaTabelle;
        // The headers are all read before their times are computed, since CalcolaTempiSAP opens
        // queries on the command that is being stepped through here.
        std::vector<infoDiBaSAP> testate;
        for (; m_cmd.HasRow(); m_cmd.MoveNext()) {
            infoDiBaSAP h;
            h.IDDIST = m_cmd.GetInt(1);
            const QString padre = m_cmd.GetText(2);
            h.SetCampo(1, QLatin1String(kIdProduttore));
            h.SetCampo(2, data);
            h.SetCampo(3, padre);
            h.SetCampo(4, padre);
            h.SetCampo(5, kNuovo);
            h.SetCampo(6, m_cmd.GetText(4));
            h.SetCampo(9, QStringLiteral("NR"));
            h.SetCampo(10, QStringLiteral("U700"));
            h.SetCampo(12, QStringLiteral("1.000"));
            // Field 13 holds the article id on the line records; a header has no article. For the
            // same reason field 15, the line id, is "0" below.
            h.SetCampo(13, QStringLiteral("-1"));
            h.SetCampo(14, QString::number(h.IDDIST));
            h.SetCampo(15, QStringLiteral("0"));
            h.SetCampo(16, numero("%.3f", m_cmd.GetDouble(6)));
            h.SetCampo(17, QStringLiteral("KG"));
            h.SetCampo(18, QStringLiteral("EUR"));
            h.SetCampo(19, numero("%.5f", m_cmd.GetDouble(10)));
            testate.push_back(h);
        }
        for (infoDiBaSAP& h : testate) {
            h.SetCampo(11, codMaster(kSezioneTestata));
            // Group 0 and subgroup 0 select the header's coefficients, and -1 takes the labour
            // times of all modules of the bill.
            if (!CalcolaTempiSAP(coeff, h, 0, 0, -1)) return EsportaTabelle;
        }

        if (testate.empty()) {
            // Nothing is waiting: an old file holds only bills the ERP has.
            QFile::remove(path);
            return EsportaNulla;
        }

        // The file is written beside its final name and replaces the old
        // one only when complete: a failure leaves the old file as it was.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return EsportaFile;
        int riga = 0;
        for (infoDiBaSAP& h : testate) {
            if (h.IDDIST < 0) continue;
            // Asked once per bill, before its queries. False from the callback gives up the whole
            // file, not just this bill.
            if (m_pump && !m_pump()) {
                file.cancelWriting();
                return EsportaAnnullata;
            }
            // The header is at index 0, so the line at records[i] has its group, subgroup and
            // module in chiavi[i - 1]. Both vectors must grow together.
            std::vector<infoDiBaSAP> records{h};
            if (!m_cmd.OpenQuery(
                    QStringLiteral("SELECT IDDISTF,CODICE,IDARTICOLO,DESCRIZIONE,DESC1,DESC2,UM,QTY,PESO,"
                                   "PREZZO,GRUPPO,SOTTOGRUPPO,IDMODULO FROM DISTINTE_BASI_ARTICOLI "
                                   "WHERE IDDIST = ? ORDER BY IDDIST,IDDISTF,IDMODULO"),
                    {h.IDDIST})) {
                file.cancelWriting();
                return EsportaTabelle;
            }
            struct Riga {
                int gruppo, sottogruppo, modulo;
            };
            std::vector<Riga> chiavi;
            for (; m_cmd.HasRow(); m_cmd.MoveNext()) {
                infoDiBaSAP r;
                r.IDDIST = h.IDDIST;
                r.SetCampo(1, h.Campo(1));
                r.SetCampo(2, h.Campo(2));
                r.SetCampo(3, h.Campo(3));
                const int gruppo = m_cmd.GetInt(11);
                const QString codice = m_cmd.GetText(2);
                // The id is read as a double and printed without decimals, so it does not pass
                // through a 32-bit integer.
                const QString idArticolo = numero("%.0f", m_cmd.GetDouble(3));
                // Field 4 identifies the part and field 5 its ERP code. Groups 1 and 2 are sent as
                // new whatever their code. Other lines repeat a real code in both fields; a line
                // with a blank code or "*" goes out under its article id, say "1234", with
                // ".NUOVO".
                if (gruppo == 1 || gruppo == 2) {
                    r.SetCampo(4, codice);
                    r.SetCampo(5, kNuovo);
                } else if (nonVuoto(codice)) {
                    r.SetCampo(4, codice);
                    r.SetCampo(5, codice);
                } else {
                    r.SetCampo(4, idArticolo);
                    r.SetCampo(5, kNuovo);
                }
                r.SetCampo(6, m_cmd.GetText(4));
                r.SetCampo(7, m_cmd.GetText(5));
                r.SetCampo(8, m_cmd.GetText(6));
                const QString unita = m_cmd.GetText(7);
                r.SetCampo(9, FormatUmGestionale(unita, 0, 1, um).left(2));
                // Group 3 gives "U703"; groups from 10 up have no digit of their own and share
                // "U700" with the headers.
                r.SetCampo(10, gruppo < 10 ? QStringLiteral("U70%1").arg(gruppo) : QStringLiteral("U700"));
                const int sottogruppo = m_cmd.GetInt(12);
                r.SetCampo(11, codMaster(sottogruppo));
                r.SetCampo(12, FormatUmGestionale(unita, m_cmd.GetDouble(8), 2, um));
                r.SetCampo(13, idArticolo);
                // This id and the line id in the next field are the key under which
                // ImportCodiciSAP finds the line again, so both must come back unchanged.
                r.SetCampo(14, QString::number(h.IDDIST));
                r.SetCampo(15, QString::number(m_cmd.GetInt(1)));
                r.SetCampo(16, numero("%.3f", m_cmd.GetDouble(9)));
                r.SetCampo(17, QStringLiteral("KG"));
                r.SetCampo(18, QStringLiteral("EUR"));
                r.SetCampo(19, numero("%.5f", m_cmd.GetDouble(10)));
                records.push_back(r);
                chiavi.push_back({gruppo, sottogruppo, m_cmd.GetInt(13)});
            }
            // Starts at 1 because the header's times are already computed. It waits until the
            // lines are read, since the labour time queries use the same command.
            for (size_t i = 1; i < records.size(); ++i)
                if (!CalcolaTempiSAP(coeff, records[i], chiavi[i - 1].gruppo, chiavi[i - 1].sottogruppo,
                                     chiavi[i - 1].modulo)) {
                    file.cancelWriting();
                    return EsportaTabelle;
                }

            // A bill is collected in full and written at once, after the widths of its times have
            // been checked.
            QByteArray testo;
            for (const infoDiBaSAP& r : records) {
                // Counts the lines of the whole file from 1, headers included, so that the numbers
                // in the closing message can be looked up in an editor.
                ++riga;
                // A longer time value would move every following field.
                if (const int k = r.TempoTroppoLungo()) {
                    file.cancelWriting();
                    show(placed(
                        theTextTable.TextOr(
                            60015, QStringLiteral("Time value (V1) of line (V2) of bill (V3) needs more "
                                                  "than 9 characters: nothing was exported.")),
                        {QString::number(k), r.Campo(15).trimmed(), QString::number(h.IDDIST)}));
                    return EsportaTempoLungo;
                }
                bool sostituiti = false;
                testo += ToWindows1252(r.Format(true), &sostituiti);
                if (sostituiti) m_sostituite.push_back(riga);
            }
            // A short write counts as a failure too, for instance on a full disk.
            if (file.write(testo) != testo.size()) {
                file.cancelWriting();
                return EsportaFile;
            }
            m_esportate.push_back(h.IDDIST);
        }
        // Only now does the file appear under its final name. A QSaveFile that is destroyed
        // without a commit drops its temporary file, which also covers the exception path.
        if (!file.commit()) return EsportaFile;

        QString fatto =
            theTextTable.TextOr(110221, QStringLiteral("ERP export file written in %1")).arg(m_cartella);
        if (!m_sostituite.empty()) {
            QStringList righe;
            for (int r : m_sostituite)
                righe << QString::number(r);
            fatto +=
                u'\n' + theTextTable
                            .TextOr(60017, QStringLiteral("Characters without an 8-bit form were written as "
                                                          "\"?\" in lines %1"))
                            .arg(righe.join(QStringLiteral(", ")));
        }
        MessageBox(fatto, {}, MsgButtons::Ok, MsgIcon::Information);
        return EsportaFatto;
    } catch (const std::exception&) {
        // An exception shares the code of a missing offer; OnEsportaSAP answers both with its
        // general error text.
        return EsportaNessunaOfferta;
    }
}

// The return file is read first, so that bills the ERP has already answered are marked and not
// sent again. The result of that import is not used: a missing return file, normal on a first
// export, must not hold the export up.
short CErpExchange::OnEsportaSAP() {
    ImportCodiciSAPMsg(false);
    const short r = ExportDistinteSAP();
    switch (r) {
    case EsportaFatto:
    case EsportaTempoLungo: // its own text was shown
        break;
    case EsportaTabelle:
    case EsportaAnnullata:
        show(theTextTable.TextOr(60012, QStringLiteral("The ERP export was not completed.")));
        break;
    case EsportaFile:
        show(theTextTable.TextOr(60013, QStringLiteral("The ERP export file cannot be written.")));
        break;
    case EsportaNulla:
        show(theTextTable.TextOr(60001, QStringLiteral("No bill of materials is waiting for the ERP.")));
        break;
    default:
        show(theTextTable.TextOr(60014, QStringLiteral("The ERP exchange stopped on an error.")));
        break;
    }
    return r;
}

short CErpExchange::ImportCodiciSAPMsg(bool daComandoImport) {
    const short r = ImportCodiciSAP();
    // Codes of zero or less are passed on without a message; only positive ones are explained to
    // the user below.
    if (r <= 0) return r;
    switch (r) {
    case ImportaFile:
        // The same failure has two texts: for the import command it is the end of the matter,
        // before an export it is only a note.
        show(daComandoImport
                 ? theTextTable.TextOr(60010, QStringLiteral("The ERP return file cannot be opened."))
                 : theTextTable.TextOr(60011,
                                       QStringLiteral("No ERP return file to read; the export goes on.")));
        break;
    case ImportaArticoli:
        show(theTextTable.TextOr(60005, QStringLiteral("The article master cannot take the ERP codes.")));
        break;
    case ImportaFormato: // its own text was shown
        break;
    default:
        show(theTextTable.TextOr(60014, QStringLiteral("The ERP exchange stopped on an error.")));
        break;
    }
    return r;
}

// Checks and parses the whole return file before the transaction begins, so a refused file changes
// nothing in the database. Then it works through the open bills, the open lines and the articles.
// Single refused updates are shown and passed over, while a failed query ends the import with the
// transaction undone.
short CErpExchange::ImportCodiciSAP() {
    m_codici = 0;
    m_acquisite = 0;
    if (!m_offer) return ImportaNessunaOfferta;
    try {
        const QString path = PathReturn();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return ImportaFile;
        const QByteArray bytes = file.readAll();
        file.close();
        QStringList righe;
        if (!DecodificaFileRitorno(bytes, righe)) {
            show(theTextTable
                     .TextOr(60016, QStringLiteral("The ERP return file %1 is neither 8-bit nor UTF-16 text: "
                                                   "nothing was read."))
                     .arg(QDir::toNativeSeparators(path)));
            return ImportaFormato;
        }
        // Every record must hold its key fields (up to the line id) and no
        // more than a record's width: a cut or a wider file is refused whole.
        constexpr int kMinimo = infoDiBaSAP::kPosizione[14] + infoDiBaSAP::kLarghezza[14];
        std::vector<infoDiBaSAP> records;
        for (qsizetype i = 0; i < righe.size(); ++i) {
            const qsizetype n = righe[i].size();
            // Lines shorter than a full record are allowed as long as the line id is complete, so
            // missing trailing blanks or times do no harm. The length is counted in decoded
            // characters, not in bytes of the file.
            if (n < kMinimo || n > infoDiBaSAP::kLunghezza) {
                show(theTextTable
                         .TextOr(60018,
                                 QStringLiteral("Line %1 of the ERP return file has %2 characters instead "
                                                "of 796: nothing was read."))
                         .arg(i + 1)
                         .arg(n));
                return ImportaFormato;
            }
            infoDiBaSAP r;
            r.Parse(righe[i]);
            records.push_back(r);
        }

        // One transaction over the stored bills and the article master; each
        // update is a level of its own, so that a refused one is undone alone
        // and the following rows go on.
        if (!m_cmd.BeginTransaction()) return ImportaNessunaOfferta;
        // Stays true while every open bill and line has its record in the file. It decides at the
        // end whether the return file may be removed.
        bool tutti = true;
        struct Distinta {
            int id;
            QString codicePadre;
        };
        std::vector<Distinta> distinte;
        if (!m_cmd.OpenQuery(
                QStringLiteral("SELECT IDDIST,Desc1Padre,FRxAs400,CodicePadre FROM DISTINTE_BASI "
                               "WHERE FRxAs400 = ? OR FRxAs400 = ? OR FRxAs400 IS NULL"),
                {QStringLiteral(" "), QString(QLatin1String(""))})) {
            m_cmd.Abort();
            return ImportaNessunaOfferta;
        }
        for (; m_cmd.HasRow(); m_cmd.MoveNext())
            distinte.push_back({m_cmd.GetInt(1), m_cmd.GetText(4)});
        for (const Distinta& d : distinte) {
            // Any record with the bill's id will do, be it the header or one of the lines.
            const bool trovato = std::any_of(records.begin(), records.end(),
                                             [&](const infoDiBaSAP& r) { return r.IDDIST == d.id; });
            if (!trovato) {
                show(placed(theTextTable.TextOr(60006, QStringLiteral("The ERP return file has no record for "
                                                                      "(V1) (V2) (V3) (V4) (V5).")),
                            {d.codicePadre, QString::number(d.id), QStringLiteral("[DISTINTE_BASI]")}));
                tutti = false;
                continue;
            }
            if (!inLevel(m_cmd, [&] {
                    return m_cmd.ExecuteSql(
                        QStringLiteral("UPDATE [DISTINTE_BASI] SET FRxAs400 = ? WHERE IDDIST = ?"),
                        {kTakenOver, d.id});
                })) {
                show(
                    placed(theTextTable.TextOr(60003, QStringLiteral("Bill (V1) cannot be updated in (V2).")),
                           {QString::number(d.id), QStringLiteral("[DISTINTE_BASI]")}));
                continue;
            }
            ++m_acquisite;
        }

        struct Riga {
            int idDistf, idDist;
            QString descrizione, codice;
        };
        // Open lines are taken from all bills, not just from those marked above, so a line left
        // without a code by an earlier import can still receive one.
        std::vector<Riga> righeAperte;
        if (!m_cmd.OpenQuery(
                QStringLiteral("SELECT IDDISTF,IDDIST,DESCRIZIONE,CODICE FROM DISTINTE_BASI_ARTICOLI "
                               "WHERE CODICE = ? OR CODICE = ? OR CODICE = ? OR CODICE IS NULL"),
                {QStringLiteral("*"), QStringLiteral(" "), QString(QLatin1String(""))})) {
            m_cmd.Abort();
            return ImportaNessunaOfferta;
        }
        for (; m_cmd.HasRow(); m_cmd.MoveNext())
            righeAperte.push_back({m_cmd.GetInt(1), m_cmd.GetInt(2), m_cmd.GetText(3), m_cmd.GetText(4)});
        for (const Riga& l : righeAperte) {
            // Both ids must agree. Parse has already turned the bill id into a number; the line id
            // is converted here and becomes 0 when it is not numeric.
            const auto it = std::find_if(records.begin(), records.end(), [&](const infoDiBaSAP& r) {
                return r.Campo(15).trimmed().toInt() == l.idDistf && r.IDDIST == l.idDist;
            });
            if (it == records.end()) {
                show(placed(theTextTable.TextOr(60006, QStringLiteral("The ERP return file has no record for "
                                                                      "(V1) (V2) (V3) (V4) (V5).")),
                            {l.codice, l.descrizione, QString::number(l.idDistf), QString::number(l.idDist),
                             QStringLiteral("[DISTINTE_BASI_ARTICOLI]")}));
                tutti = false;
                continue;
            }
            // The code comes from field 5, where the export wrote ".NUOVO" for lines without one.
            // Field 4 holds the identification that was sent.
            const QString codice = it->Campo(5).trimmed();
            if (!inLevel(m_cmd, [&] {
                    return m_cmd.ExecuteSql(
                        QStringLiteral("UPDATE [DISTINTE_BASI_ARTICOLI] SET CODICE = ? WHERE IDDISTF = ?"),
                        {codice, l.idDistf});
                })) {
                show(placed(
                    theTextTable.TextOr(60004, QStringLiteral("Code (V1) cannot be written to line (V2) "
                                                              "of (V3).")),
                    {codice, QString::number(l.idDistf), QStringLiteral("[DISTINTE_BASI_ARTICOLI]")}));
                continue;
            }
            ++m_codici;
        }

        // Runs as a level inside the open transaction and sees the line codes just written. Its
        // result is not looked at: if it fails, its own changes are undone and the import goes on.
        OnImportaNuoviArticoli();

        // Articles without a code take code, flags and ERP price from the
        // lines of the recent bills that match them on article id,
        // description and first description line. In place of the UPDATE
        // with INNER JOIN (whose matching lines each overwrite the article in
        // turn) the line of the newest bill is taken.
        short risultato = ImportaFatto;
        // Used twice in the statement, to choose the values and to test that there are any, so its
        // window parameter is bound twice. With a highest IDDIST of 500 and a window of 20, bills
        // from 481 up would count. The comparison is by "=", so a NULL in a description matches
        // nothing.
        const QString abbinate =
            QStringLiteral("FROM DISTINTE_BASI_ARTICOLI d WHERE d.IDARTICOLO = ARTICOLI.IDArticolo "
                           "AND d.DESCRIZIONE = ARTICOLI.Descrizione AND d.DESC1 = ARTICOLI.desc1 "
                           "AND d.IDDIST > (SELECT MAX(IDDIST) FROM DISTINTE_BASI_ARTICOLI) - ?");
        // The values are bound in the order of the placeholders: window, the two forms of an empty
        // code, window again. Without the EXISTS test an article that has no matching line would
        // have its four columns set to NULL.
        const bool aggiornati = inLevel(m_cmd, [&] {
            return m_cmd.ExecuteSql(
                QStringLiteral("UPDATE ARTICOLI SET (Codice, NuovoCodice, NuovoArticolo, prezzogest) = "
                               "(SELECT d.CODICE, d.NuovoCodice, d.NuovoArticolo, d.PrezzoGest ") +
                    abbinate +
                    QStringLiteral(
                        " ORDER BY d.IDDIST DESC, d.IDDISTF DESC LIMIT 1) "
                        "WHERE (Codice = ? OR Codice = ? OR Codice IS NULL) AND EXISTS (SELECT 1 ") +
                    abbinate + u')',
                {kFinestraDistinteRecenti, QStringLiteral("*"), QString(QLatin1String("")),
                 kFinestraDistinteRecenti});
        });
        if (!aggiornati) risultato = ImportaArticoli;
        // Commits even when the article update failed: that level is already undone, and the bills
        // and line codes taken so far are kept. The return file then stays, because the function
        // leaves before removing it.
        if (!m_cmd.Commit()) return ImportaNessunaOfferta;
        if (risultato != ImportaFatto) return risultato;

        // The file is removed only after the commit, so a refused commit leaves it in place to be
        // read again.
        if (tutti) {
            QFile::remove(path);
            MessageBox(theTextTable
                           .TextOr(110222, QStringLiteral("ERP codes read from %1; the return file was "
                                                          "removed."))
                           .arg(m_cartella),
                       {}, MsgButtons::Ok, MsgIcon::Information);
        } else {
            MessageBox(theTextTable
                           .TextOr(110223, QStringLiteral("ERP codes read from %1; the return file stays "
                                                          "there, as it misses some records."))
                           .arg(m_cartella),
                       {}, MsgButtons::Ok, MsgIcon::Information);
        }
        return ImportaFatto;
    } catch (const std::exception&) {
        // The exception may have come from inside a nested level, so levels are undone one by one
        // until none is open. That includes any level the caller had opened.
        while (m_cmd.Session().transactionDepth() > 0)
            m_cmd.Abort();
        return ImportaNessunaOfferta;
    }
}

// Refills EXPORT_DISTBASE with the articles flagged as having a new code or being new. The INSERT
// names no columns, so the table must have those of ARTICOLI in the same order. The copy keeps
// each code as it is now, and OnImportaNuoviArticoli later uses this to tell which articles still
// lacked one.
bool CErpExchange::OnEsportaNuoviArticoli() {
    // One transaction, so that a failed insert does not leave the table
    // emptied ("DELETE * FROM" and "=True" of the Access form).
    return inLevel(m_cmd, [&] {
        return m_cmd.ExecuteSql(QStringLiteral("DELETE FROM EXPORT_DISTBASE")) &&
               m_cmd.ExecuteSql(
                   QStringLiteral("INSERT INTO EXPORT_DISTBASE SELECT ARTICOLI.* FROM ARTICOLI "
                                  "WHERE ARTICOLI.NuovoCodice <> 0 OR ARTICOLI.NuovoArticolo <> 0"));
    });
}

// Brings the codes that came back on the bill lines into the articles listed in EXPORT_DISTBASE,
// then sets the flag for new articles afresh. It can run alone or as a level of ImportCodiciSAP's
// transaction. False means that none of its three updates is kept.
bool CErpExchange::OnImportaNuoviArticoli() {
    try {
        // The articles exported as new take code and ERP price from the bill
        // lines (the Access form: UPDATE over DISTINTE_BASI_ARTICOLI INNER
        // JOIN EXPORT_DISTBASE INNER JOIN ARTICOLI, NuovoArticolo = False);
        // of several matching lines the newest is taken.
        const QString abbinate = QStringLiteral(
            "FROM DISTINTE_BASI_ARTICOLI d JOIN EXPORT_DISTBASE e ON d.IDARTICOLO = e.IDArticolo "
            "WHERE e.IDArticolo = ARTICOLI.IDArticolo AND (e.Codice = ? OR e.Codice IS NULL)");
        // The order matters: the first update fills in codes, and the other two then derive
        // NuovoArticolo for the whole article table from the result, 1 for "*" or NULL and 0 for
        // any other code. An article whose line still carries "*" therefore ends as new again,
        // although the first update set 0.
        const bool ok = inLevel(m_cmd, [&] {
            return m_cmd.ExecuteSql(
                       QStringLiteral("UPDATE ARTICOLI SET (prezzogest, Codice, NuovoArticolo) = "
                                      "(SELECT d.PrezzoGest, d.CODICE, 0 ") +
                           abbinate +
                           QStringLiteral(" ORDER BY d.IDDIST DESC, d.IDDISTF DESC LIMIT 1) "
                                          "WHERE EXISTS (SELECT 1 ") +
                           abbinate + u')',
                       {QStringLiteral("*"), QStringLiteral("*")}) &&
                   m_cmd.ExecuteSql(
                       QStringLiteral(
                           "UPDATE ARTICOLI SET NuovoArticolo = 1 WHERE Codice = ? OR Codice IS NULL"),
                       {QStringLiteral("*")}) &&
                   m_cmd.ExecuteSql(
                       QStringLiteral(
                           "UPDATE ARTICOLI SET NuovoArticolo = 0 WHERE Codice <> ? AND Codice IS NOT NULL"),
                       {QStringLiteral("*")});
        });
        if (!ok) return false;
        // Called only after the level has been closed successfully. Within an import the outer
        // transaction is still open at this point, so the callback must not count on the changes
        // being final.
        if (m_refill) m_refill();
        return true;
    } catch (const std::exception&) {
        DumpOleDbErrors(db::kFail);
        return false;
    }
}

} // namespace zan
