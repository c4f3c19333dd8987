#include "sections/recovery/selection/SRecuResult.h"

#include "platform/db/Database.h"

#include <algorithm>

namespace zan {

const char* const kSqlModelliRecupero =
    "SELECT Descrizione, tiporec, passoaletta, altezza, lunghezza, codice, Ricircolo, BYPASS, PORTATA, "
    "COSTRUTTORE, BYPASSTYPE, BYPASSTYPE1, BYPASSDIM FROM [RECUPERATORI STD] WHERE IDMAcchina = ? AND tipo = "
    "? "
    "AND COSTRUTTORE = ?";

namespace {

// Characters of a wide text, up to limit code units, never ending inside a
// surrogate pair.
qsizetype TaglioLargo(const QString& testo, qsizetype limite) {
    qsizetype n = std::min(testo.size(), limite);
    if (n > 0 && testo.at(n - 1).isHighSurrogate()) --n;
    return n;
}

template <std::size_t N>
bool CopiaLargo(std::array<char16_t, N>& campo, const QString& testo, std::size_t massimo) {
    campo.fill(u'\0');
    const qsizetype n = TaglioLargo(testo, qsizetype(massimo));
    for (qsizetype i = 0; i < n; ++i)
        campo[std::size_t(i)] = testo.at(i).unicode();
    return n == testo.size();
}

template <std::size_t N> QString LeggiLargo(const std::array<char16_t, N>& campo) {
    std::size_t n = 0;
    while (n < N && campo[n] != u'\0')
        ++n;
    return QString(reinterpret_cast<const QChar*>(campo.data()), qsizetype(n));
}

} // namespace

QByteArray SRecuResult::CodiceBytes() const {
    std::size_t n = 0;
    while (n < rCODICE.size() && rCODICE[n] != '\0')
        ++n;
    return QByteArray(rCODICE.data(), qsizetype(n));
}

QString SRecuResult::Codice() const {
    return QString::fromLatin1(CodiceBytes());
}

QString SRecuResult::Motore() const {
    return LeggiLargo(rMOTORE);
}

QString SRecuResult::Avvisi() const {
    return LeggiLargo(rAVVISI);
}

bool SRecuResult::SetCodice(const QString& testo) {
    rCODICE.fill('\0');
    // One byte per character: a character outside the narrow code page (a
    // surrogate pair counts as one) becomes "?".
    std::size_t n = 0;
    const std::size_t massimo = kCodiceBytes - 1;
    qsizetype i = 0;
    for (; i < testo.size() && n < massimo; ++i) {
        const QChar c = testo.at(i);
        if (c.isHighSurrogate() && i + 1 < testo.size() && testo.at(i + 1).isLowSurrogate()) {
            rCODICE[n++] = '?';
            ++i;
            continue;
        }
        rCODICE[n++] = c.unicode() <= 0xFF && c.unicode() != 0 ? char(c.unicode()) : '?';
    }
    return i >= testo.size();
}

bool SRecuResult::SetMotore(const QString& testo) {
    return CopiaLargo(rMOTORE, testo, kMotoreTesto);
}

bool SRecuResult::SetAvvisi(const QString& testo) {
    return CopiaLargo(rAVVISI, testo, kAvvisiChars - 1);
}

bool LeggiRecupModelInfo(const db::Statement& st, RecupModelInfo& out) {
    out = {};
    static const char* const kColonne[] = {
        "Descrizione", "codice",  "tiporec",     "passoaletta", "altezza",     "lunghezza", "Ricircolo",
        "BYPASS",      "PORTATA", "COSTRUTTORE", "BYPASSTYPE",  "BYPASSTYPE1", "BYPASSDIM"};
    int numeri[std::size(kColonne)] = {};
    for (std::size_t k = 0; k < std::size(kColonne); ++k) {
        numeri[k] = st.columnNumber(QString::fromLatin1(kColonne[k]));
        if (numeri[k] <= 0) return false;
    }
    RecupModelInfo r;
    r.Descrizione = st.toText(numeri[0]);
    r.codice = st.toText(numeri[1]);
    r.tiporec = st.toInt(numeri[2]);
    r.passoaletta = st.toInt(numeri[3]);
    r.altezza = st.toInt(numeri[4]);
    r.lunghezza = st.toInt(numeri[5]);
    r.Ricircolo = st.toInt(numeri[6]);
    r.BYPASS = st.toInt(numeri[7]);
    r.PORTATA = st.toInt(numeri[8]);
    r.COSTRUTTORE = st.toInt(numeri[9]);
    r.BYPASSTYPE = st.toInt(numeri[10]);
    r.BYPASSTYPE1 = st.toInt(numeri[11]);
    r.BYPASSDIM = st.toInt(numeri[12]);
    out = std::move(r);
    return true;
}

} // namespace zan
