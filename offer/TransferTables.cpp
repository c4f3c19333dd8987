/*
 * Builds the column layout of one table by asking the database for its columns and giving each a
 * kind and a link role. LeggiStruttura takes both from the table's description where that names
 * the column, and otherwise from the declared type, the key position and legameDalNome.
 */
#include "offer/TransferTables.h"

#include "platform/db/Database.h"

namespace zan::txp {

namespace {

bool uguali(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The link of a column no description names, by its name.
Legame legameDalNome(const TabellaFiglia* figlia, const QString& nome) {
    // Tested first, since a name's role depends on the table: IDOFFERTA is the unit link in
    // EXTRA_PREZZI, but falls through to the offer link elsewhere.
    if (figlia && uguali(nome, figlia->colonnaRiga)) return Legame::Unita;
    if (!IsColonnaLegame(nome)) return Legame::Nessuno;
    if (uguali(nome, "IDOFFERRIGHE")) return Legame::Unita;
    if (uguali(nome, "IDSezOfferta")) return Legame::Sezione;
    return Legame::Offerta;
}

} // namespace

// The pointer goes into colonne and is lost when that vector changes.
const ColonnaFile* StrutturaTabella::colonna(const QString& nome) const {
    for (const ColonnaFile& c : colonne)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

QString StrutturaTabella::chiave() const {
    for (const ColonnaFile& c : colonne)
        if (c.legame == Legame::Propria) return c.nome;
    return {};
}

std::optional<StrutturaTabella> LeggiStruttura(const db::Database& db, const QString& tabella) {
    const TabellaFiglia* figlia = TrovaTabellaFiglia(tabella);
    const DescrizioneTabella* descrizione = TrovaDescrizione(tabella);
    // The offer row's key is its first column.
    const int posizioneChiave = figlia ? figlia->posizioneChiave : 1;
    StrutturaTabella s;
    s.tabella = descrizione ? descrizione->nome() : figlia ? QString::fromLatin1(figlia->nome) : tabella;
    db::Statement st = db.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"));
    if (!st.isValid() || !st.bind(1, s.tabella)) return std::nullopt;
    while (st.next()) {
        const QString nome = st.toText(1), dichiarato = st.toText(2);
        const ColonnaTabella* c = descrizione ? descrizione->colonna(nome) : nullptr;
        if (c) {
            s.colonne.push_back({QString::fromLatin1(c->nome), c->tipo, dichiarato, c->legame});
            continue;
        }
        // Each database column adds one entry, so the size plus one is the current 1-based
        // position. Position 0 never matches, which leaves the table without a key.
        const bool chiave = !descrizione && int(s.colonne.size()) + 1 == posizioneChiave;
        s.colonne.push_back({nome, TipoDaDichiarazione(dichiarato), dichiarato,
                             chiave ? Legame::Propria : legameDalNome(figlia, nome)});
    }
    // SQLite gives no rows, not an error, for an unknown table, so an empty list is tested as
    // well.
    if (st.failed() || s.colonne.empty()) return std::nullopt;
    return s;
}

} // namespace zan::txp
