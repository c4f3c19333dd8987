/*
 * Describes the columns of the offer row, the unit row and the tables that hang on a unit, each
 * with its database type and the functions that save and load it. The create functions collect the
 * columns in a Colonne list and turn it into a TabellaDi, which the accessors at the end build on
 * first use and then share. A column without a save function is not written from the object, and
 * one without a load function is not read into it. The load functions also turn nulls and values
 * out of range into usable defaults. Legame marks the key columns, from which the SELECT and
 * DELETE by unit take their condition.
 */
#include "offer/OfferRows.h"

#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/framework/Invariants.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDate>
#include <cmath>

namespace zan {

namespace {

using Colonna = RowColumn<COffer>;
using Valore = StoredColumn;

// A column bound to a field of the offer as it stands.
#define ZAN_CAMPO(colonna, membro, ...) campo<COffer, &COffer::membro>(colonna __VA_OPT__(, ) __VA_ARGS__)

// Divides the raw whole number by the currency's scale, so a raw 125000 becomes 12.5. An invalid
// amount is stored as 0.
double valuta(const COleCurrency& c) {
    return c.IsValid() ? double(c.Raw()) / COleCurrency::Scale : 0.0;
}

// A text column cut to the width the save gives it.
template <class T, auto M>
RowColumn<T> testoDi(const char* nome, int larghezza, unsigned scritta = 0, unsigned letta = 0) {
    // Only the save function is replaced; the load stays the one campo supplies. A shorter text is
    // stored whole, a longer one loses its end without notice.
    RowColumn<T> c = campo<T, M>(nome, scritta, letta);
    c.save = [larghezza](const T& r) { return QVariant((r.*M).left(larghezza)); };
    return c;
}
// The same for the fields of COffer, so that the column lists below need to name only the member.
template <auto M> Colonna testo(const char* nome, int larghezza, unsigned scritta = 0, unsigned letta = 0) {
    return testoDi<COffer, M>(nome, larghezza, scritta, letta);
}

// A currency column: stored as a decimal number of units, read back
// rounded to ten-thousandths; a stored number beyond the currency's range
// refuses the row.
template <class T, auto M> RowColumn<T> valutaDi(const char* nome) {
    // Saving goes through valuta, so an invalid amount comes back as a valid 0 on the next load.
    RowColumn<T> c{nome, [](const T& r) { return QVariant(valuta(r.*M)); }, {}};
    c.load = [](T& r, Valore& v) {
        // A decimal such as 19.99 has no exact binary form, so the product is rounded to 199900
        // and not cut, which could lose a ten-thousandth.
        const double scaled = std::round(v.as<double>(0) * COleCurrency::Scale);
        // The limit lies just under the largest 64-bit whole number, so the cast below cannot
        // overflow. Written as a negation, the test catches NaN as well. The field keeps its value
        // when the row is refused.
        if (!(std::fabs(scaled) < 9.2e18)) {
            v.refuse();
            return;
        }
        r.*M = COleCurrency::FromRaw(std::int64_t(scaled));
    };
    return c;
}

// A whole-number column whose stored null (or a value the rule refuses)
// gives a default.
template <auto M> Colonna conDefault(const char* nome, std::function<bool(int)> accetta, int dflt) {
    // Takes the ordinary column of the member and replaces its load rule; the save writes the
    // field as it stands, default or not.
    Colonna c = campo<COffer, M>(nome);
    c.load = [accetta, dflt](COffer& o, Valore& v) {
        using F = std::remove_cvref_t<decltype(o.*M)>;
        const F x = v.as<F>(F{});
        // Null is tested on its own, since a rule such as sempre would accept the 0 read in its
        // place. For matBacinella, with positivo and 2, null and 0 load as 2, while 1 stays 1.
        o.*M = (v.isNull() || !accetta(int(x))) ? F(dflt) : x;
    };
    return c;
}
// For columns where only a null takes the default: a stored 0 or negative number is kept.
bool sempre(int) {
    return true;
}
// For ids and kinds that count from 1, where 0 means nothing chosen.
bool positivo(int v) {
    return v >= 1;
}

// The summer design conditions: read only when TEMPDRYSUM is stored.
bool senzaEstate(Valore& v) {
    // Asks the row and not the column in v, so several columns can follow one condition.
    // TEMPDRYSUM must therefore be among the columns that were read.
    return v.row().isNull("TEMPDRYSUM");
}
// The winter and summer calculation inputs: read only when TEMPESTESTERNA
// is stored; without it the unit-row load gives them their defaults.
bool senzaClima(Valore& v) {
    return v.row().isNull("TEMPESTESTERNA");
}
// Makes a column whose load depends on a second column. The value type follows the member, so the
// same template serves the temperatures and the whole-number switches.
template <auto M> Colonna clima(const char* nome) {
    Colonna c = campo<COffer, M>(nome);
    c.load = [](COffer& o, Valore& v) {
        using F = std::remove_cvref_t<decltype(o.*M)>;
        // Without the stored condition the field is left alone, not set to 0, so whatever the
        // object held before the load remains.
        if (!senzaClima(v)) o.*M = v.as<F>(F{});
    };
    return c;
}
// COUNTRY and PLACE: a null or 0 is none (-1).
int luogo(Valore& v) {
    // The value is read as a number with decimals first, since COUNTRY and PLACE are real columns,
    // and then converted for the whole-number fields.
    const double d = v.as<double>(0);
    return (v.isNull() || d == 0) ? -1 : v.as<int>(-1);
}

// A column the save writes and the load does not read back.
Colonna soloScritta(Colonna col) {
    // Works on its own copy of the column, so it can wrap a column at the place where it is added.
    col.load = {};
    return col;
}

// A column the load reads and the save leaves to the database.
template <class T> RowColumn<T> soloLettura(RowColumn<T> col) {
    // Used for a key that the database assigns: the program needs to know it but must not write
    // it.
    col.save = {};
    return col;
}

TabellaDi<RigaOffertaSezioni> creaSezioni() {
    using enum txp::TipoColonna;
    using R = RigaOffertaSezioni;
    // The order of the calls is the order of the columns in the table's SELECT.
    Colonne<R> c;
    // The key is loaded into the row because the accessories refer to their section by the same
    // IDSezOfferta.
    c.aggiungi(Intero, soloLettura(campo<R, &R::chiave>("IDSezOfferta")), Legame::Propria);
    // Given by name and link alone, the column has neither a save nor a load function; the link
    // tells which key belongs in it.
    c.aggiungi(Intero, "IDOfferRighe", Legame::Unita);
    c.aggiungi(Intero, campo<R, &R::tipo>("IDSezione"));
    // The index in the unit, as the section list holds it.
    c.aggiungi(Intero, campo<R, &R::posizione>("Posizione")).load = [](R& r, Valore& v) {
        // aggiungi returns the column just added, so its load rule can be replaced in the same
        // statement.
        r.posizione = v.as<short>(0);
    };
    c.aggiungi(Intero, campo<R, &R::crea>("Crea"));
    c.aggiungi(Intero, campo<R, &R::onTop>("MoveOnTop", OfferRows::kSezioneUnita));
    c.aggiungi(Intero, campo<R, &R::adiabatico>("IsRecAdiabatico", OfferRows::kSezioneUnita));
    c.aggiungi(Intero, campo<R, &R::noEurovent>("NOEUROVENT", OfferRows::kSezioneUnita));
    return TabellaDi<R>("OFFERTA_SEZIONI", c.prendi());
}

TabellaDi<RigaSezioneAccessori> creaAccessori() {
    using enum txp::TipoColonna;
    using R = RigaSezioneAccessori;
    // An accessory row carries three keys: its own, its section's and its unit's. The unit's key
    // lets selectDiUnita and deleteDiUnita reach all accessories of a unit without going through
    // the sections.
    Colonne<R> c;
    c.aggiungi(Intero, "IDSezAccessorio", Legame::Propria);
    c.aggiungi(Intero, "IDSezOfferta", Legame::Sezione);
    c.aggiungi(Intero, "IDOfferRighe", Legame::Unita);
    c.aggiungi(Intero, campo<R, &R::accessorio>("IDAccessorio"));
    c.aggiungi(Intero, campo<R, &R::valore>("IDValAccessorio"));
    // A quantity not stored, or not above 0, is 1.
    c.aggiungi(Reale, campo<R, &R::quantita>("QtyAccessorio")).load = [](R& r, Valore& v) {
        const double q = v.as<double>(0);
        // A stored 2.5 stays 2.5, while null, 0 and -1 all load as 1, so a loaded accessory never
        // has a quantity of zero.
        r.quantita = (v.isNull() || q <= 0) ? 1.0 : q;
    };
    return TabellaDi<R>("SEZIONE_ACCESSORI", c.prendi());
}

TabellaDi<PrezzoExtra> creaPrezziExtra() {
    using enum txp::TipoColonna;
    using R = PrezzoExtra;
    Colonne<R> c;
    c.aggiungi(Testo, testoDi<R, &R::descrizione>("DESCR", 255));
    c.aggiungi(Valuta, valutaDi<R, &R::prezzo>("PREZZO"));
    // Linked as the unit in spite of its name: the extra prices are selected and deleted by the
    // unit's key. The table has no column marked as its own key, so colonnaDi(Legame::Propria) is
    // empty for it.
    c.aggiungi(Intero, "IDOFFERTA", Legame::Unita);
    return TabellaDi<R>("EXTRA_PREZZI", c.prendi());
}

TabellaDi<VoceGlossario> creaGlossario() {
    using enum txp::TipoColonna;
    using R = VoceGlossario;
    Colonne<R> c;
    c.aggiungi(Intero, "IDGLOSSARIO", Legame::Propria);
    // It holds the unit row's key.
    c.aggiungi(Intero, "IDSEZOFFERTA", Legame::Unita);
    c.aggiungi(Testo, testoDi<R, &R::descrizione>("DESCR", 255));
    c.aggiungi(Valuta, valutaDi<R, &R::prezzo>("PREZZO"));
    c.aggiungi(Memo, campo<R, &R::glossario>("GLOSSARIO"));
    c.aggiungi(Intero, campo<R, &R::sconto>("SCONTO"));
    c.aggiungi(Intero, campo<R, &R::numero>("NUMERO"));
    // The table name contains a space, so it can stand in a statement only in quoted form, as
    // selectDiUnita and deleteDiUnita write it.
    return TabellaDi<R>("OFFERTE GLOSSARIO", c.prendi());
}

// The extra junctions and the extra inspections: the same columns under
// their own names.
TabellaDi<RigaPosizioneExtra> creaPosizioniExtra(const char* tabella, const char* colonnaRiga,
                                                 const char* chiave) {
    using enum txp::TipoColonna;
    using R = RigaPosizioneExtra;
    // The caller passes the table name, the column of the unit's key and the column of the row's
    // own key; POSIZIONE is the one value a row holds beside them.
    Colonne<R> c;
    c.aggiungi(Intero, colonnaRiga, Legame::Unita);
    c.aggiungi(Intero, chiave, Legame::Propria);
    c.aggiungi(Intero, campo<R, &R::posizione>("POSIZIONE"));
    return TabellaDi<R>(tabella, c.prendi());
}

TabellaDi<RigaOfferteRegolazione> creaRegolazione() {
    using enum txp::TipoColonna;
    using R = RigaOfferteRegolazione;
    Colonne<R> c;
    c.aggiungi(Intero, "IDREGOLAZIONE", Legame::Propria);
    c.aggiungi(Intero, "IDOFFERRIGHE", Legame::Unita);
    // An id not stored, or below 1, is none.
    for (const auto& [nome, m] :
         {std::pair{"IDTEMPLATE", &R::idTemplate}, std::pair{"IDTEMPLATERIGA", &R::idTemplateRiga},
          std::pair{"IDCOMBOSELEZIONE", &R::idComboSelezione}, std::pair{"IDACCCOMBO", &R::idAccCombo},
          std::pair{"VALCOMBINAZIONE", &R::valCombinazione}}) {
        // In this loop campo is a pointer to a member and hides the function template of that
        // name. The two lambdas copy it, so they stay valid after the loop.
        int R::*campo = m;
        c.aggiungi(Intero, {nome, [campo](const R& r) { return QVariant(r.*campo); },
                            [campo](R& r, Valore& v) {
                                const int x = v.as<int>(0);
                                // A stored 7 stays 7, while 0 and null become -1, so the rest of
                                // the program has a single value for none.
                                r.*campo = (v.isNull() || x < 1) ? -1 : x;
                            }});
    }
    c.aggiungi(Testo, campo<R, &R::disegno>("DISEGNAACC")).load = [](R& r, Valore& v) {
        // Blanks at both ends are dropped on loading only; the save writes the text as the field
        // holds it.
        r.disegno = v.text().trimmed();
    };
    return TabellaDi<R>("OFFERTE_REGOLAZIONE", c.prendi());
}

} // namespace

DescrizioneTabella::DescrizioneTabella(const char* nome, std::vector<ColonnaTabella> colonne)
    : nome_(nome), colonne_(std::move(colonne)) {}

// Ignores case, because the tables spell their columns differently, such as idofferrighe and
// IDOFFERRIGHE. The result points into this description and is null for an unknown name.
const ColonnaTabella* DescrizioneTabella::colonna(QStringView nome) const {
    for (const ColonnaTabella& c : colonne_)
        if (nome.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// Gives the first column with the link, or an empty text if the table has none.
QString DescrizioneTabella::colonnaDi(Legame legame) const {
    for (const ColonnaTabella& c : colonne_)
        if (c.legame == legame) return QString::fromLatin1(c.nome);
    return {};
}

// Reads the described columns of one unit's rows; the single parameter is the unit's key. For
// EXTRA_PREZZI it selects DESCR, PREZZO and IDOFFERTA where IDOFFERTA equals the key. It needs a
// column linked as Legame::Unita, which OFFERTE and OFFERTE_RIGHE do not have.
QString DescrizioneTabella::selectDiUnita(std::initializer_list<const char*> ordine) const {
    QStringList nomi, ordinate;
    for (const ColonnaTabella& c : colonne_)
        nomi << db::Database::quoteIdentifier(QString::fromLatin1(c.nome));
    for (const char* o : ordine) {
        // A sort column must be one of the described ones; a misspelt name stops here and not in
        // the database.
        ZAN_ASSERT(colonna(QString::fromLatin1(o)));
        ordinate << db::Database::quoteIdentifier(QString::fromLatin1(o));
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                      .arg(nomi.join(QStringLiteral(", ")), db::Database::quoteIdentifier(nome()),
                           db::Database::quoteIdentifier(colonnaDi(Legame::Unita)));
    // Without sort columns there is no ORDER BY, and the order of the rows is then up to the
    // database.
    if (!ordinate.isEmpty()) sql += QStringLiteral(" ORDER BY ") + ordinate.join(QStringLiteral(", "));
    return sql;
}

// Removes every row of the unit from this table, with the unit's key as the single parameter. It
// has the same need of a unit column as selectDiUnita.
QString DescrizioneTabella::deleteDiUnita() const {
    return QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
        .arg(db::Database::quoteIdentifier(nome()), db::Database::quoteIdentifier(colonnaDi(Legame::Unita)));
}

const DescrizioneTabella* TrovaDescrizione(const QString& tabella) {
    // The first call builds all the tables listed. The pointers stay good because each description
    // belongs to a static table. A new table has to be added here as well, or the search will not
    // find it.
    static const DescrizioneTabella* const descritte[] = {
        &OfferRows::offerte().descrizione(),     &OfferRows::righe().descrizione(),
        &OfferRows::sezioni().descrizione(),     &OfferRows::accessori().descrizione(),
        &OfferRows::prezziExtra().descrizione(), &OfferRows::glossario().descrizione(),
        &OfferRows::giunzioni().descrizione(),   &OfferRows::ispezioni().descrizione(),
        &OfferRows::regolazione().descrizione(),
    };
    for (const DescrizioneTabella* d : descritte)
        if (tabella.compare(d->nome(), Qt::CaseInsensitive) == 0) return d;
    return nullptr;
}

// In the calls below the first flag value belongs to the save and the second to the load. A
// statement with c.back() changes the column added just before it, so the two must stay together.
TabellaDi<COffer> OfferRows::creaTestata() {
    using R = OfferRows;
    using enum txp::TipoColonna;
    Colonne<COffer> c;
    // Only the date is stored, as ISO text; the time of day is lost on saving.
    auto data = [](const COffer& o) { return QVariant(o.DataOfferta.date().toString(Qt::ISODate)); };
    c.aggiungi(Data, {"DataOfferta", data,
                      [](COffer& o, Valore& v) {
                          // The first ten characters are year, month and day, so a time stored
                          // behind them is ignored and the time becomes midnight. A text that is
                          // not a date gives an invalid DataOfferta.
                          o.DataOfferta =
                              QDateTime(QDate::fromString(v.text().left(10), Qt::ISODate), QTime(0, 0));
                      },
                      0, R::kLetturaCompleta});
    c.aggiungi(Intero, ZAN_CAMPO("IDCliente", IDCliente, R::kSoloCreazione));
    c.back().load = [](COffer& o, Valore& v) { o.IDCliente = v.as<int>(0); };
    c.aggiungi(Intero, ZAN_CAMPO("PROGR", PROGR, R::kSoloCreazione, R::kLetturaCompleta));
    c.back().load = [](COffer& o, Valore& v) { o.PROGR = v.as<short>(-1); };
    c.aggiungi(Intero, ZAN_CAMPO("Resa", Resa, 0, R::kLetturaOfferta));
    // The fallback is 1, with which the transport price of print code 291 is not shown; that one
    // needs Resa 2.
    c.back().load = [](COffer& o, Valore& v) { o.Resa = v.as<short>(1); };
    c.aggiungi(Intero, ZAN_CAMPO("IDRegione", IDRegione, 0, R::kLetturaOfferta));
    c.back().load = [](COffer& o, Valore& v) { o.IDRegione = v.as<int>(-1); };
    // Every save stores version 2 of the offer row.
    c.aggiungi(Intero, {"VERSIONE", [](const COffer&) { return QVariant(2); },
                        [](COffer& o, Valore& v) { o.VERSIONE = v.as<short>(0); }});
    // The company of the product line the offer is made in.
    c.aggiungi(Intero, {"IDCOMPANY",
                        [](const COffer&) { return QVariant(COffer::GetIdCompany(-1).toInt()); },
                        {},
                        R::kSoloCreazione});
    // An offer made here is the user's own (agency 1), the agency the offer
    // list shows the user's offers of; imported offers keep theirs.
    c.aggiungi(Intero, {"IDAGENZIA", [](const COffer&) { return QVariant(1); }, {}, R::kSoloCreazione});
    c.aggiungi(Intero, ZAN_CAMPO("ANNO", ANNO, R::kAggiornamento, R::kLetturaCompleta));
    c.back().load = [](COffer& o, Valore& v) { o.ANNO = v.as<short>(-1); };
    c.aggiungi(Testo, testo<&COffer::CLIENTE>("CLIENTE", 80, R::kAggiornamento, R::kLetturaCompleta));
    c.aggiungi(Testo, testo<&COffer::Localita>("LOCALITA", 80, R::kAggiornamento, R::kLetturaOfferta));
    c.aggiungi(Testo, testo<&COffer::InCopiaA>("INCOPIAA", 80, R::kAggiornamento, R::kLetturaOfferta));
    // Here RIFERIMENTO is the customer's reference. The column of the same name in OFFERTE_RIGHE
    // belongs to another field, the unit's own reference.
    c.aggiungi(Testo,
               testo<&COffer::RiferimentoCliente>("RIFERIMENTO", 80, R::kAggiornamento, R::kLetturaCompleta));
    c.aggiungi(Testo, testo<&COffer::Attenzione>("ATTENZIONE", 80, R::kAggiornamento, R::kLetturaOfferta));
    // The agency 1 lists select on this column, so an offer appears under the user name stored
    // here.
    c.aggiungi(Testo, testo<&COffer::NomeUtente>("OPER", 50, R::kAggiornamento));
    c.back().load = {}; // the user who saves is the one running the program
    c.aggiungi(Testo,
               testo<&COffer::RiferimentoSpv>("RIFERIMENTOSPV", 255, R::kAggiornamento, R::kLetturaOfferta));
    c.aggiungi(Intero, ZAN_CAMPO("LOCKED", LOCKED, R::kAggiornamento));
    // The fallback of -1 counts as not locked, since the opening list treats only values above 0
    // as locked.
    c.back().load = [](COffer& o, Valore& v) { o.LOCKED = v.as<int>(-1); };
    c.aggiungi(Intero, ZAN_CAMPO("EXPORT", EXPORT, R::kAggiornamento));
    c.back().load = [](COffer& o, Valore& v) { o.EXPORT = v.as<int>(-1); };
    // The origin of an imported offer (written by the import): all four
    // are read only when the exporting user is stored.
    auto origine = [](Valore& v) { return v.row().isNull("ORIGINEUTENTE"); };
    // Without an origin the four fields are emptied, not left alone, so an offer loaded into a
    // used object does not keep the origin of the one before.
    c.aggiungi(Testo, {"ORIGINEUTENTE", {}, [origine](COffer& o, Valore& v) {
                           o.OrigineUtente = origine(v) ? QString() : v.text();
                       }});
    c.aggiungi(Intero, {"ORIGINEANNO", {}, [origine](COffer& o, Valore& v) {
                            o.OrigineAnno = origine(v) ? 0 : v.as<short>(0);
                        }});
    c.aggiungi(Intero, {"ORIGINEPROGR", {}, [origine](COffer& o, Valore& v) {
                            o.OrigineProgr = origine(v) ? 0 : v.as<short>(0);
                        }});
    c.aggiungi(Testo, {"ORIGINEFILE", {}, [origine](COffer& o, Valore& v) {
                           o.OrigineFile = origine(v) ? QString() : v.text();
                       }});
    // Columns the offer row's save and load leave alone.
    c.aggiungi(Intero, "IDOFFER", Legame::Propria);
    // Listed by name and type only: colonna() finds these columns, but no field of the offer is
    // tied to them.
    c.aggiungi(Testo, "ordine");
    c.aggiungi(Valuta, "totale");
    c.aggiungi(Testo, "REMOTEOPER");
    c.aggiungi(Testo, "BLOBNAME");
    c.aggiungi(Testo, "REVISIONE");
    c.aggiungi(Intero, "REMOTEANNO");
    c.aggiungi(Intero, "REMOTEPROGR");
    return TabellaDi<COffer>("OFFERTE", c.prendi());
}

// The unit row's machine, offer and terms, and its supply and return machines.
void OfferRows::colonneRigaMacchine(Colonne<COffer>& c) {
    using enum txp::TipoColonna;
    using R = OfferRows;
    // Appends to the list that creaRiga passes through all the groups. The groups are one table,
    // cut up only to keep the functions readable.
    c.aggiungi(Intero, ZAN_CAMPO("IDMacchina", IDMacchina));
    // The offer's load sets it.
    c.aggiungi(Intero, soloScritta(ZAN_CAMPO("IDOffer", IDOffer)), Legame::Offerta);
    c.aggiungi(Testo, testo<&COffer::VALIDITA>("VALIDITA", 80, 0, R::kLetturaOfferta));
    c.aggiungi(Testo, testo<&COffer::RIFERIMENTO>("RIFERIMENTO", 80));
    c.aggiungi(Testo, testo<&COffer::CONSEGNA>("CONSEGNA", 80, 0, R::kLetturaOfferta));
    c.aggiungi(Testo, testo<&COffer::PAGAMENTO>("PAGAMENTO", 80, 0, R::kLetturaOfferta));
    c.aggiungi(Testo, testo<&COffer::GARANZIA>("GARANZIA", 80, 0, R::kLetturaOfferta));
    // A memo column, so the notes are stored at full length, unlike the texts around it that are
    // cut to 80 characters.
    c.aggiungi(Memo, ZAN_CAMPO("NOTE", NOTE, 0, R::kLetturaOfferta));
    c.aggiungi(Intero, ZAN_CAMPO("IDValuta", IDValuta));
    c.aggiungi(Reale, ZAN_CAMPO("cambio", cambio));
    // Supply and return machines, each pair once.
    c.aggiungi(Intero, ZAN_CAMPO("Portata", Portata));
    c.aggiungi(Intero, ZAN_CAMPO("NumeroMacchina", NumeroMacchina));
    c.aggiungi(Testo, ZAN_CAMPO("sigla", sigla));
    c.aggiungi(Intero, ZAN_CAMPO("Base", Base));
    c.aggiungi(Intero, ZAN_CAMPO("Altezza", Altezza));
    c.aggiungi(Intero, ZAN_CAMPO("Alt1", Alt1));
    c.aggiungi(Intero, ZAN_CAMPO("Base1", Base1));
    c.aggiungi(Intero, ZAN_CAMPO("AltezzaMacchina", AltezzaMacchina));
    // Null must become -1 and not 0: position 0 is the first section, and the report takes every
    // value but -1 as an existing split.
    c.aggiungi(Intero, conDefault<&COffer::PosRipresa>("PosRipresa", sempre, -1));
    c.aggiungi(Intero, ZAN_CAMPO("IDAhuRip", IDAhuRip));
    c.aggiungi(Intero, ZAN_CAMPO("Portatarip", Portatarip));
    c.aggiungi(Intero, ZAN_CAMPO("NumeroMacchinaRip", NumeroMacchinaRip));
    c.aggiungi(Testo, ZAN_CAMPO("siglaRip", siglaRip));
    c.aggiungi(Intero, ZAN_CAMPO("Baserip", Baserip));
    c.aggiungi(Intero, ZAN_CAMPO("AltezzaRip", AltezzaRip));
    c.aggiungi(Intero, ZAN_CAMPO("Alt1Rip", Alt1Rip));
    c.aggiungi(Intero, ZAN_CAMPO("Base1Rip", Base1Rip));
    c.aggiungi(Intero, ZAN_CAMPO("Verticale", Verticale));
}

// The print settings and the casing's construction choices.
void OfferRows::colonneRigaCostruzione(Colonne<COffer>& c) {
    using enum txp::TipoColonna;
    using R = OfferRows;
    c.aggiungi(Intero, ZAN_CAMPO("Zoomfactor", Zoomfactor));
    c.back().load = [](COffer& o, Valore& v) {
        const int z = v.as<int>(0);
        // Only 1 to 100 is accepted: 75 stays, while null, 0 and 150 all become 100.
        o.Zoomfactor = (z < 1 || z > 100) ? 100 : z;
    };
    c.aggiungi(Reale, ZAN_CAMPO("Rappyx", Rappyx));
    c.back().load = [](COffer& o, Valore& v) {
        const double r = v.as<double>(0);
        // Null, 0 and negative numbers load as 1, so the field is never zero or negative because
        // of an empty column.
        o.Rappyx = r <= 0 ? 1 : r;
    };
    c.aggiungi(Intero, ZAN_CAMPO("PrintScaledPrn", PrintScaledPrn));
    c.aggiungi(Intero, ZAN_CAMPO("DrawXScaledPrn", DrawXScaledPrn));
    c.aggiungi(Intero, ZAN_CAMPO("MatInterno", MatInterno));
    c.aggiungi(Intero, ZAN_CAMPO("MatEsterno", MatEsterno));
    c.aggiungi(Intero, ZAN_CAMPO("Isolante", Isolante));
    c.aggiungi(Intero, ZAN_CAMPO("SpessorePannelli", SpessorePannelli));
    c.aggiungi(Intero, ZAN_CAMPO("Costruzione", Costruzione));
    c.aggiungi(Intero, ZAN_CAMPO("Viteria", Viteria));
    c.aggiungi(Intero, ZAN_CAMPO("Tamponamenti", Tamponamenti));
    c.aggiungi(Intero, ZAN_CAMPO("Serie", Serie));
    // Written for the lists; the load computes the multiplier again.
    c.aggiungi(Reale, soloScritta(ZAN_CAMPO("Moltiplicatore", Moltiplicatore)));
    c.aggiungi(Testo, testo<&COffer::TRASPORTO>("TRASPORTO", 80, 0, R::kLetturaOfferta));
    c.aggiungi(Reale, ZAN_CAMPO("Velgas", Velgas));
    c.aggiungi(Intero, ZAN_CAMPO("VanoTecnico", VanoTecnico));
    c.aggiungi(Reale, ZAN_CAMPO("Sconto", Sconto));
    c.aggiungi(Intero, ZAN_CAMPO("NMACCHINE", NMACCHINE));
    // Reserved columns without save or load, named so that the description knows them.
    c.aggiungi(Intero, "RISERVA48");
    c.aggiungi(Intero, "RISERVA49");
}

// The unit's place in the offer, its execution and its options.
void OfferRows::colonneRigaEsecuzione(Colonne<COffer>& c) {
    using enum txp::TipoColonna;
    c.aggiungi(Intero, ZAN_CAMPO("POSMACCHINA", POSMACCHINA));
    // Positions count from 1: null, 0 and negative numbers become 1, and a stored 3 stays 3.
    c.back().load = [](COffer& o, Valore& v) { o.POSMACCHINA = std::max(1, v.as<int>(0)); };
    c.aggiungi(Intero, ZAN_CAMPO("ESECUZIONE", ESECUZIONE));
    c.aggiungi(Intero, conDefault<&COffer::Basamento>("Basamento", sempre, 0));
    // Without an inspection side neither side is stored: both are 0.
    c.aggiungi(Intero, conDefault<&COffer::latoispezione>("latoispezione", sempre, 0));
    c.aggiungi(Intero, ZAN_CAMPO("latoattacchi", latoattacchi));
    c.back().load = [](COffer& o, Valore& v) {
        // Looks at the other column in the row, not at o.latoispezione, where a stored 0 and a
        // null can no longer be told apart. With latoispezione null, a stored latoattacchi of 2
        // still loads as 0.
        o.latoattacchi = v.row().isNull("latoispezione") ? 0 : v.as<int>(0);
    };
    // A missing value switches this on, but a stored 0 is a choice and stays 0. IMBALLAGGIO below
    // follows the same rule.
    c.aggiungi(Intero, conDefault<&COffer::AUTOGIUNZIONE>("AUTOGIUNZIONE", sempre, 1));
    // A stored drain-pan material below 1 (or none) is the default material 2;
    // every stored material, 1 included, loads as it was saved.
    c.aggiungi(Intero, conDefault<&COffer::matBacinella>("matBacinella", positivo, 2));
    c.aggiungi(Intero, conDefault<&COffer::IMBALLAGGIO>("IMBALLAGGIO", sempre, 1));
    c.aggiungi(Reale, ZAN_CAMPO("PERCFILTRO", PERCFILTRO));
    c.back().load = [](COffer& o, Valore& v) {
        const double p = v.as<double>(0);
        // Null and 0 both load as the neutral 1.0; other values, negative ones included, are kept.
        o.PERCFILTRO = (v.isNull() || p == 0) ? 1.0 : p;
    };
    // A series outside 1 to 9 falls back to 1, so a stored 10 loads as 1.
    c.aggiungi(Intero, conDefault<&COffer::IDSERIE>(
                           "IDSERIE", [](int s) { return s >= 1 && s <= 9; }, 1));
    c.aggiungi(Intero, conDefault<&COffer::TIPOEUROVENT>("TIPOEUROVENT", sempre, 0));
    // Here 0 counts as not set and loads as 1, as null does; negative values are kept.
    c.aggiungi(Intero, conDefault<&COffer::SETPARAMETRI>(
                           "SETPARAMETRI", [](int s) { return s != 0; }, 1));
    c.aggiungi(Intero, ZAN_CAMPO("ESECVANOTECNICO", ESECVANOTECNICO));
    c.back().load = [](COffer& o, Valore& v) {
        const short e = v.as<short>(0);
        if (v.isNull() || e < 1)
            o.ESECVANOTECNICO = 2;
        else if (GetLineaProdotto() != 2 && e == 1)
            o.ESECVANOTECNICO = 3;
        else
            o.ESECVANOTECNICO = e;
    };
    c.aggiungi(Intero, conDefault<&COffer::TIPOTRASPORTO>("TIPOTRASPORTO", positivo, 1));
    // Adjustable feet only up to the catalogue's largest net width.
    c.aggiungi(Intero, ZAN_CAMPO("PIEDINIREG", PIEDINIREG));
    c.back().load = [](COffer& o, Valore& v) {
        // Any stored number but 0 counts as yes and is reduced to 1.
        o.PIEDINIREG = (!v.isNull() && v.as<int>(0) != 0) ? 1 : 0;
        const CCatalogoSezioni& catalogo = theCatalogoSezioni();
        // The width is taken from the row, so the check does not depend on Base1 having been
        // loaded already. A width equal to the maximum still passes, and without a loaded
        // catalogue no limit applies.
        if (catalogo.IsCaricato() && v.row().number<short>("Base1") > catalogo.GetLarghezzaMaxPiedini())
            o.PIEDINIREG = 0;
    };
}

// The design conditions and calculation switches.
void OfferRows::colonneRigaClima(Colonne<COffer>& c) {
    using enum txp::TipoColonna;
    // This column is its own condition: if it is null, it and all the columns of this group leave
    // their fields as they are.
    c.aggiungi(Reale, clima<&COffer::TEMPESTESTERNA>("TEMPESTESTERNA"));
    c.aggiungi(Reale, clima<&COffer::UMESTESTERNA>("UMESTESTERNA"));
    c.aggiungi(Reale, clima<&COffer::PORTESTESTERNA>("PORTESTESTERNA"));
    c.aggiungi(Reale, clima<&COffer::TEMPESTRICIR>("TEMPESTRICIR"));
    c.aggiungi(Reale, clima<&COffer::UMESTRICIR>("UMESTRICIR"));
    c.aggiungi(Reale, clima<&COffer::PORTESTRICIR>("PORTESTRICIR"));
    c.aggiungi(Reale, clima<&COffer::TEMPINVESTERNA>("TEMPINVESTERNA"));
    c.aggiungi(Reale, clima<&COffer::UMINVESTERNA>("UMINVESTERNA"));
    c.aggiungi(Reale, clima<&COffer::PORTINVESTERNA>("PORTINVESTERNA"));
    c.aggiungi(Reale, clima<&COffer::TEMPINVRICIR>("TEMPINVRICIR"));
    c.aggiungi(Reale, clima<&COffer::UMINVRICIR>("UMINVRICIR"));
    c.aggiungi(Reale, clima<&COffer::PORTINVRICIR>("PORTINVRICIR"));
    // The calculation switches hang on the outdoor temperature too, so a row without it loses its
    // stored switches along with its climate values.
    c.aggiungi(Intero, clima<&COffer::CALCOLOPOST>("CALCOLOPOST"));
    c.aggiungi(Intero, clima<&COffer::CALCOLOREC>("CALCOLOREC"));
    c.aggiungi(Intero, clima<&COffer::VERIFICAPOST>("VERIFICAPOST"));
    c.aggiungi(Intero, clima<&COffer::CALCOLOPOST2>("CALCOLOPOST2"));
    c.aggiungi(Reale, clima<&COffer::TEMPPOST>("TEMPPOST"));
    c.aggiungi(Reale, clima<&COffer::POTPOST>("POTPOST"));
    c.aggiungi(Reale, clima<&COffer::TEMPPOST2>("TEMPPOST2"));
    c.aggiungi(Reale, clima<&COffer::POTPOST2>("POTPOST2"));
    c.aggiungi(Intero, clima<&COffer::VERIFICAFREDDA>("VERIFICAFREDDA"));
    c.aggiungi(Reale, clima<&COffer::TLINFREDDAVER>("TLINFREDDAVER"));
    c.aggiungi(Reale, clima<&COffer::TLINCALDAVER>("TLINCALDAVER"));
    c.aggiungi(Reale, clima<&COffer::TEMPUSCITAFREDDAVER>("TEMPUSCITAFREDDAVER"));
    // Stored as a real number although the report uses it as a yes or no; clima converts it to the
    // type of the member.
    c.aggiungi(Reale, clima<&COffer::CALCOLATRATTAMENTI>("CALCOLATRATTAMENTI"));
}

// The price, sizes, weight and hours the save stores for lists and reports.
void OfferRows::colonneRigaRisultati(Colonne<COffer>& c) {
    using enum txp::TipoColonna;
    // The stored price (also kept as the previous price), sizes, weight and
    // hours are for reports and lists only: a loaded unit is computed and
    // priced again.
    c.aggiungi(Reale, {"PREZZOPREC", [](const COffer& o) { return QVariant(valuta(o.PREZZO_LISTINO)); }, {}});
    // Unlike the columns around it this one is loaded again, with null and values below 1 giving
    // 2.
    c.aggiungi(Intero, conDefault<&COffer::STAMPASFP>("STAMPASFP", positivo, 2));
    c.aggiungi(Reale,
               {"LARGHEZZA_UTA", [](const COffer& o) { return QVariant(double(o.GetLarghezzaUta())); }, {}});
    // The machine height is stored a second time for the lists. The unit gets its height back from
    // the AltezzaMacchina column.
    c.aggiungi(Reale,
               {"ALTEZZA_UTA", [](const COffer& o) { return QVariant(double(o.AltezzaMacchina)); }, {}});
    c.aggiungi(Reale,
               {"LUNGHEZZA_UTA", [](const COffer& o) { return QVariant(double(o.LUNGHEZZA_UTA)); }, {}});
    // A loaded unit does not take over this weight. Until it has been weighed again,
    // PesoModuloStampato has no unit weight to share out and prints the plain rounded module
    // weights.
    c.aggiungi(Reale, soloScritta(ZAN_CAMPO("PESO_UTA", PESO_UTA)));
    // Written as a plain number through valuta, the same value as PREZZOPREC, with 0 for an
    // invalid price.
    c.aggiungi(Reale,
               {"PREZZO_LISTINO", [](const COffer& o) { return QVariant(valuta(o.PREZZO_LISTINO)); }, {}});
    c.aggiungi(Reale, soloScritta(ZAN_CAMPO("SUP_PANNELLI", SUP_PANNELLI)));
    c.aggiungi(Reale, soloScritta(ZAN_CAMPO("ML_PROFILI", ML_PROFILI)));
    c.aggiungi(Reale, soloScritta(ZAN_CAMPO("ML_OMEGA", ML_OMEGA)));
    c.aggiungi(Reale, soloScritta(ZAN_CAMPO("PESO_CARPENTERIA", PESO_CARPENTERIA)));
    c.aggiungi(Reale, soloScritta(ZAN_CAMPO("ORE_UTA", ORE_UTA)));
}

// Altitude, Ecodesign, section groups, templates, controls, the summer
// design point and the stainless options.
void OfferRows::colonneRigaAggiunte(Colonne<COffer>& c) {
    using enum txp::TipoColonna;
    c.aggiungi(Reale, ZAN_CAMPO("ALTITUDINE", ALTITUDINE));
    // A loaded unit was calculated at its stored altitude: the sections that
    // compare the altitude with the last calculation's (the coils) keep their
    // selection.
    c.back().load = [](COffer& o, Valore& v) {
        // A missing altitude counts as sea level, 0.
        o.ALTITUDINE = v.isNull() ? 0 : v.as<double>(0);
        o.AltitudinePrecedente = o.ALTITUDINE;
    };
    c.aggiungi(Intero, ZAN_CAMPO("ECO", ECO));
    // Reduced to 0 or 1: a stored 2 loads as 1, null and negative values as 0.
    c.back().load = [](COffer& o, Valore& v) { o.ECO = (!v.isNull() && v.as<int>(0) >= 1) ? 1 : 0; };
    c.aggiungi(Intero, ZAN_CAMPO("GRUPPISEZIONI", GRUPPISEZIONI));
    c.back().load = [](COffer& o, Valore& v) {
        const int g = v.as<int>(0);
        o.GRUPPISEZIONI = GetLineaProdotto() == 2 && g >= 1 ? 1 : 0;
    };
    // Null keeps the unit's own choice.
    for (const auto& p : {std::pair{"TIPO_MACCHINA", &COffer::TIPO_MACCHINA},
                          std::pair{"DISPOSIZIONE_MACCHINA", &COffer::DISPOSIZIONE_MACCHINA},
                          std::pair{"TRATTAMENTO_MACCHINA", &COffer::TRATTAMENTO_MACCHINA}}) {
        // The lambdas capture this copy by value. They live as long as the table, far longer than
        // the list the loop runs over.
        int COffer::*m = p.second;
        c.aggiungi(Intero, {p.first, [m](const COffer& o) { return QVariant(o.*m); },
                            [m](COffer& o, Valore& v) { o.*m = v.isNull() ? o.*m : v.as<int>(o.*m); }});
    }
    c.aggiungi(Intero, ZAN_CAMPO("REGOLAZIONE", REGOLAZIONE));
    c.back().load = [](COffer& o, Valore& v) {
        const int r = v.as<int>(0);
        // Null and values below 1 switch the controls off, and anything higher becomes 1.
        o.REGOLAZIONE = (v.isNull() || r < 1) ? 0 : 1;
    };
    // Template ids count from 1, so null and 0 both mean no template and load as -1.
    c.aggiungi(Intero, conDefault<&COffer::IDTEMPLATE>("IDTEMPLATE", positivo, -1));
    c.aggiungi(Intero, conDefault<&COffer::IDTEMPLATERIGA>("IDTEMPLATERIGA", positivo, -1));
    // Every save stores the row in version 1.
    c.aggiungi(Intero, {"VERSIONEOFFERTA", [](const COffer&) { return QVariant(1); },
                        [](COffer& o, Valore& v) {
                            const int x = v.as<int>(0);
                            // A row stored without a version loads as 0 and so can be told from a
                            // row of version 1 until it is saved again.
                            o.VERSIONEOFFERTA = (v.isNull() || x < 1) ? 0 : x;
                        }});
    // The summer design point: read only when TEMPDRYSUM is stored. A
    // TEMPDRYSUM of 0 without a place (PLACE as its rule reads it) is "none"
    // (-99).
    c.aggiungi(Reale, ZAN_CAMPO("TEMPDRYSUM", TEMPDRYSUM));
    c.back().load = [](COffer& o, Valore& v) {
        if (senzaEstate(v)) return;
        // PLACE is read straight from the row because its own column comes later in this list, so
        // o.PLACE does not hold the stored value yet.
        StoredColumn place(v.row(), "PLACE");
        o.TEMPDRYSUM = v.as<double>(0);
        // A stored 0 is ambiguous. With PLACE 12 it is a real temperature of 0; with PLACE null or
        // 0, luogo gives -1 and the field becomes -99.
        if (o.TEMPDRYSUM == 0 && luogo(place) < 1) o.TEMPDRYSUM = -99;
    };
    // Makes the columns of the other summer temperatures. If TEMPDRYSUM is stored, a null here
    // loads as -99 while a stored 0 stays 0; if it is not, the field is left alone.
    auto estate = [](const char* nome, double COffer::*m) {
        return Colonna{nome, [m](const COffer& o) { return QVariant(o.*m); },
                       [m](COffer& o, Valore& v) {
                           if (!senzaEstate(v)) o.*m = v.isNull() ? -99 : v.as<double>(0);
                       }};
    };
    c.aggiungi(Reale, estate("TEMPWETSUM", &COffer::TEMPWETSUM));
    c.aggiungi(Reale, estate("TEMPDEWSUM", &COffer::TEMPDEWSUM));
    c.aggiungi(Reale, ZAN_CAMPO("COUNTRY", COUNTRY));
    c.back().load = [](COffer& o, Valore& v) {
        // Uses the same rule as PLACE, so a stored 0 loads as -1.
        if (!senzaEstate(v)) o.COUNTRY = luogo(v);
    };
    c.aggiungi(Reale, ZAN_CAMPO("PLACE", PLACE));
    c.back().load = [](COffer& o, Valore& v) {
        if (!senzaEstate(v)) o.PLACE = luogo(v);
    };
    // Stainless panels and frame: product line 2 only.
    for (const auto& p :
         {std::pair{"PANNINOXJov", &COffer::PANNINOXJov}, std::pair{"CARPINOXJov", &COffer::CARPINOXJov}}) {
        int COffer::*m = p.second;
        c.aggiungi(Intero, {p.first, [m](const COffer& o) { return QVariant(o.*m); },
                            [m](COffer& o, Valore& v) {
                                const int x = v.as<int>(0);
                                o.*m = GetLineaProdotto() == 2 && x == 1 ? 1 : 0;
                            }});
    }
    c.aggiungi(Reale, estate("TEMPWDRYSUM", &COffer::TEMPWDRYSUM));
}

// Puts the unit row's groups into one list behind its own key. Load functions that need another
// column read it from the stored row, so they do not rely on the order of the groups.
TabellaDi<COffer> OfferRows::creaRiga() {
    Colonne<COffer> c;
    c.aggiungi(txp::TipoColonna::Intero, "IDOFFERRIGHE", Legame::Propria);
    colonneRigaMacchine(c);
    colonneRigaCostruzione(c);
    colonneRigaEsecuzione(c);
    colonneRigaClima(c);
    colonneRigaRisultati(c);
    colonneRigaAggiunte(c);
    // Kept by others: the regression test's flag and the ERP product code.
    c.aggiungi(txp::TipoColonna::Intero, "ESCLUDIF9");
    c.aggiungi(txp::TipoColonna::Testo, "CODPRODF");
    return TabellaDi<COffer>("OFFERTE_RIGHE", c.prendi());
}

#undef ZAN_CAMPO

// The local static is built at the first call, also if several threads arrive together, and the
// reference stays valid until the program ends. The other accessors work the same way.
const TabellaDi<COffer>& OfferRows::offerte() {
    static const TabellaDi<COffer> t = creaTestata();
    return t;
}

const TabellaDi<COffer>& OfferRows::righe() {
    static const TabellaDi<COffer> t = creaRiga();
    return t;
}

const TabellaDi<RigaOffertaSezioni>& OfferRows::sezioni() {
    static const TabellaDi<RigaOffertaSezioni> t = creaSezioni();
    return t;
}

const TabellaDi<RigaSezioneAccessori>& OfferRows::accessori() {
    static const TabellaDi<RigaSezioneAccessori> t = creaAccessori();
    return t;
}

const TabellaDi<PrezzoExtra>& OfferRows::prezziExtra() {
    static const TabellaDi<PrezzoExtra> t = creaPrezziExtra();
    return t;
}

const TabellaDi<VoceGlossario>& OfferRows::glossario() {
    static const TabellaDi<VoceGlossario> t = creaGlossario();
    return t;
}

// Shares its row type and builder with ispezioni but needs its own static table, because table and
// key columns have other names.
const TabellaDi<RigaPosizioneExtra>& OfferRows::giunzioni() {
    static const TabellaDi<RigaPosizioneExtra> t =
        creaPosizioniExtra("EXTRA_GIUNZIONI", "idofferrighe", "IDEXTRAGIUNZIONE");
    return t;
}

const TabellaDi<RigaPosizioneExtra>& OfferRows::ispezioni() {
    static const TabellaDi<RigaPosizioneExtra> t =
        creaPosizioniExtra("EXTRA_ISPEZIONI", "IDOFFERRIGHE", "IDEXTRAISPEZIONE");
    return t;
}

const TabellaDi<RigaOfferteRegolazione>& OfferRows::regolazione() {
    static const TabellaDi<RigaOfferteRegolazione> t = creaRegolazione();
    return t;
}

} // namespace zan
