// Catalogue values the current unit takes when it is loaded or edited: the
// company id, the named numbers of the brand configuration, the parameter
// set, the price multiplier, the section groups and the reference values of
// the unit's main parameters.
#include "foundation/config/BrandConfiguration.h"
#include "foundation/db/DataSource.h"
#include "foundation/db/OleDbErrors.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

namespace zan {

namespace {

// The MOLTIPLICATORI column a series and panel thickness add; 0 none.
int colonnaSerie(int serie, int spessore) {
    switch (serie) {
    case 1:
        return spessore == 2 ? 7 : 0;
    case 3:
        return spessore == 1 ? 8 : 9;
    case 4:
        return spessore == 3 ? 10 : spessore == 5 ? 12 : spessore == 6 ? 13 : 11;
    case 5:
        return spessore == 3 ? 10 : spessore == 6 ? 14 : 11;
    case 6:
        return (spessore == 3 || spessore == 5) ? 12 : 13;
    case 7:
        return 14;
    default:
        return 0;
    }
}

// An empty plenum without length, which the group search passes over.
bool plenumSenzaLunghezza(const CBaseSect* s) {
    return s->IdSezione == SezPlenumVuoto && s->Lunghezza <= 0;
}

// The values DimensioniRiferimento keeps, by index (6, 12 and 13 unused).
std::array<double, 19> dimensioni(const COffer& o) {
    std::array<double, 19> d{};
    d[0] = o.Altezza;
    d[1] = o.Alt1;
    d[2] = o.Base;
    d[3] = o.Base1;
    d[4] = o.GetPortata(99);
    d[5] = (o.PosRipresa != -1 || o.HasRipresa()) ? o.GetPortata(-1) : -1;
    d[7] = o.SpessorePannelli;
    d[8] = o.Serie;
    d[9] = o.FlussoInvertito;
    d[10] = o.RipresaAffiancata;
    d[11] = o.IDMacchina;
    d[14] = o.MatEsterno;
    d[15] = o.MatInterno;
    d[16] = o.Viteria;
    d[17] = o.GetNumeroMacchina(-1);
    d[18] = o.IDSERIE;
    return d;
}
constexpr int kIndiciDimensioni[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18};

// One GRUPPI row: id, name, up to nine member types (columns 4 to 12), the
// starting condition (13) and the members' conditions (14 to 22).
struct RigaGruppo {
    int id = 0;
    QString nome;
    std::array<int, 9> membri{};
    QString condizione;
    std::array<QString, 9> condizioni;
};

// A condition that is there (not empty; blanks are a condition) and gives
// 0 for the section.
bool condizioneFalsa(CBaseSect* s, const QString& condizione) {
    return !condizione.isEmpty() && s->EvalFormula(condizione) == 0;
}

// The parameter sets live in the machines database of the first product
// line, whatever line is current: the one the offer is given, else the
// catalogue's in line 1 (it is the first line's) and the application's
// first-line database in line 2.
const db::Database& macchinePrimaLinea(const COffer& o) {
    if (o.DatabaseAshrae) return *o.DatabaseAshrae;
    return GetLineaProdotto() == 2 ? dsMacchine.Database() : theCatalogoSezioni().Macchine();
}

} // namespace

QString OffertaParametri::GetIdCompany(int line) {
    const int l = line == -1 ? GetLineaProdotto() : line;
    return l == 2 ? QStringLiteral("135") : QStringLiteral("72");
}

double OffertaParametri::GetParametro(const QString& name) {
    return GetConfigNumber(name);
}

int COffer::LoadSetParametri() {
    const db::Database& dbase = macchinePrimaLinea(*this);
    auto failed = [this](db::HResult hr) {
        ParametriCalcolo.clear();
        DumpOleDbErrors(hr);
        return int(hr);
    };
    if (!dbase.isOpen()) {
        db::reportError(db::kNotOpen, QStringLiteral("The machines database is not open"),
                        QStringLiteral("SET PARAMETRI"));
        return failed(db::kNotOpen);
    }
    db::Statement st = dbase.prepare(QStringLiteral("SELECT * FROM [SET PARAMETRI] ORDER BY IDPAR"));
    if (!st.isValid()) return failed(db::kFail);
    const int column = SETPARAMETRI == 1 ? 3 : 4;
    std::vector<double> values;
    while (st.next()) {
        double v = -1;
        if (st.read(column, v) == db::ColumnStatus::DataOverflow) return failed(db::kDataOverflow);
        values.push_back(v);
    }
    if (st.failed()) return failed(st.result());
    ParametriCalcolo = std::move(values);
    return 0;
}

void COffer::LoadMoltiplicatore() {
    Moltiplicatore = -1;
    if (IDMacchina < 0) return;
    const db::Database* dbase = CPrezzi::DatabasePer(1);
    if (!dbase || !dbase->isOpen()) return;
    db::Statement st = dbase->prepare(QStringLiteral("SELECT * FROM MOLTIPLICATORI"));
    // A table that cannot be read leaves the multiplier undetermined, with no message.
    auto undetermined = []() { db::clearErrorInfo(); };
    if (!st.isValid()) return undetermined();
    const int row = IDMacchina <= 9 ? 0 : IDMacchina <= 16 ? 1 : 2;
    for (int r = 0; r <= row; ++r)
        if (!st.next()) return undetermined();
    double m = 0;
    // Every column the rule adds must hold a number.
    auto add = [&](int column) {
        double v = 0;
        if (st.read(column, v) != db::ColumnStatus::Ok) return false;
        m += v;
        return true;
    };
    if (!add(1)) return undetermined();
    for (const short material : {MatInterno, MatEsterno})
        if (material >= 2 && material <= 5 && !add(material)) return undetermined();
    if (Isolante == 2 && !add(6)) return undetermined();
    if (const int c = colonnaSerie(Serie, SpessorePannelli); c != 0 && !add(c)) return undetermined();
    Moltiplicatore = m;
}

int COffer::LoadGruppiSezioni(CBaseSect* S) {
    if (!S || !GRUPPISEZIONI) return -1;
    const db::Database& dbase = theCatalogoSezioni().Macchine();
    if (!dbase.isOpen()) return -1;
    db::Statement st = dbase.prepare(QStringLiteral("SELECT * FROM GRUPPI WHERE ID1 = ? ORDER BY ORDGRUPPO"));
    if (!st.isValid() || !st.bind(1, S->IdSezione)) {
        db::clearErrorInfo(); // a table that cannot be read is no group
        return -1;
    }
    // Step i reaches the section i places after S on its deck, or before it
    // for a section on the upper deck of a unit that is not stacked.
    const bool indietro = !Verticale && (S->Sopra || (S->OnTop && S->OnTop2));
    const int pos = S->GetPosizione();
    auto passo = [&](int i) {
        return indietro ? GetSezionePrecedente(pos, i) : GetSezioneSuccessiva(pos, i);
    };
    const int n = GetNumSezioni();

    while (st.next()) {
        RigaGruppo g;
        bool numeri = st.read(1, g.id) == db::ColumnStatus::Ok;
        g.nome = st.toText(2);
        for (int k = 0; k < 9; ++k) {
            int m = 0;
            if (st.read(4 + k, m) == db::ColumnStatus::DataOverflow) numeri = false;
            g.membri[size_t(k)] = m; // null ends the list
            g.condizioni[size_t(k)] = st.toText(14 + k);
        }
        g.condizione = st.toText(13);
        if (!numeri) {
            db::clearErrorInfo(); // a row whose numbers do not fit matches nothing
            continue;
        }
        if (condizioneFalsa(S, g.condizione)) return -1;

        // The members in order: k counts them; the list ends at a member
        // type of 0 or less, after the ninth, or at the tenth place walked.
        int membri = -1;
        for (int i = 1, k = 0; i <= n && i < 11; ++i) {
            CBaseSect* s = passo(i);
            if (!s) break;
            if (plenumSenzaLunghezza(s)) continue;
            const int m = g.membri[size_t(k)];
            if (m <= 0) {
                membri = k;
                break;
            }
            if (s->IdSezione != m || condizioneFalsa(s, g.condizioni[size_t(k)])) break;
            const int seguente = k + 1 < 9 ? g.membri[size_t(k + 1)] : 0;
            if (i == 10 || seguente == 0) {
                membri = k + 1;
                break;
            }
            ++k;
        }
        if (membri < 0) continue;

        // The members, walked again: the first in list order opens the group
        // (FineGruppo: it carries the group's length), the last in list order
        // closes it (FineGruppoInverso).
        if (membri > 0) S->FineGruppo = 0;
        int totale = 0, passi = 0;
        CBaseSect* ultimo = nullptr;
        for (int i = 1, k = 0; k < membri; ++i) {
            CBaseSect* s = passo(i);
            if (plenumSenzaLunghezza(s)) continue;
            s->MembroGruppo = 1;
            s->IdGruppo = g.id;
            s->TestoGruppo = g.nome;
            s->IndiceGruppo = k + 1;
            s->FineGruppoInverso = 0;
            LoadDettaglioGruppo(s, k + 1);
            totale += s->QuotaLunghezzaGruppo;
            ultimo = s;
            passi = i;
            ++k;
        }
        if (ultimo) (indietro ? ultimo->FineGruppo : ultimo->FineGruppoInverso) = 1;
        (indietro ? S->FineGruppoInverso : S->FineGruppo) = 1;
        S->IdGruppo = g.id;
        S->TestoGruppo = g.nome;
        S->IndiceGruppo = 0;
        S->MembroGruppo = 1;
        LoadDettaglioGruppo(S, 0);
        S->LunghezzaGruppo = totale + S->QuotaLunghezzaGruppo;
        return passi;
    }
    db::clearErrorInfo();
    return -1;
}

void COffer::LoadDettaglioGruppo(CBaseSect* s, int posizione) {
    if (!s || posizione < 0) return;
    db::Recordset rs = theCatalogoSezioni().GruppiDettaglio();
    s->QuotaLunghezzaGruppo = s->QuotaCampata = s->ValoreGruppo = s->LunghezzaGruppo = 0;
    if (!rs.isOpen() || !rs.setFilter(db::Criterion::eq(QStringLiteral("IDGRUPPO"), s->IdGruppo) &&
                                      db::Criterion::eq(QStringLiteral("IDSEZ"), posizione + 1)))
        return;
    for (; rs.hasRow(); rs.moveNext()) {
        const QString condizione = rs.toText(4);
        if (!condizione.isEmpty() && EvaluateFormula(condizione, s) == 0) continue;
        // The catalogue load checked that these numbers fit.
        s->QuotaLunghezzaGruppo = rs.toInt(5);
        s->QuotaCampata = rs.toInt(6);
        s->ValoreGruppo = rs.toInt(7);
        return;
    }
}

void COffer::CaricaGruppiSezioni() {
    for (CBaseSect* s : ListaSezioni) {
        s->IdGruppo = s->IndiceGruppo = -1;
        s->TestoGruppo.clear();
        s->MembroGruppo = s->FineGruppo = s->FineGruppoInverso = 0;
        s->QuotaLunghezzaGruppo = s->QuotaCampata = s->LunghezzaGruppo = s->ValoreGruppo = 0;
    }
    for (CBaseSect* s : ListaSezioni)
        if (!s->MembroGruppo) LoadGruppiSezioni(s);
}

void COffer::StoreDimensioniRiferimento() {
    const std::array<double, 19> d = dimensioni(*this);
    for (const int i : kIndiciDimensioni)
        DimensioniRiferimento[size_t(i)] = d[size_t(i)];
}

void COffer::CheckDimensioniModificate() {
    const std::array<double, 19> d = dimensioni(*this);
    for (const int i : kIndiciDimensioni)
        DimensioniModificate[size_t(i)] = d[size_t(i)] != DimensioniRiferimento[size_t(i)];
    // The return flow counts only for a unit with a return part.
    if (!HasRipresa()) DimensioniModificate[5] = false;
}

QString COffer::GetTestoStampa(int id) {
    QString text;
    return thePrintTextTable.GetText(id, text);
}

} // namespace zan
