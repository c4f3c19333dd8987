// The filter bank layout: candidates from the catalogue, the two rankings,
// the decision, the enlargement steps and the bank drawing.
//
// The catalogue is held in memory in the start-up query's order (TIPO,
// DIMA, DIMB); a "filter" of the catalogue is the list of the indices of the
// rows that match, in that order, which the candidate generation walks as
// a filtered recordset would be walked.
#include "sections/filters/Filtri.h"

#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace zan {

namespace {

Q_LOGGING_CATEGORY(lcBanco, "zan.filtri.banco")

// The most rolls a roll filter's search tries side by side.
constexpr short kMaxRotoli = 6;

// The loader reads these columns by position, counting from 1, with DIMBTEL before DIMATEL. A
// change to the list or its order must be matched in the frame loop of CaricaCatalogoFiltri.
const QString kSqlTelai = QStringLiteral(
    "SELECT IDTELAIO, DIMBTEL, DIMATEL, DIMCTEL, CODICE, PESO FROM [TELAI PER FILTRI] ORDER BY IDTELAIO");

// One mutex guards the whole state. A catalogue in impostato takes precedence over letto; origine
// and percorso together tell whether letto still belongs to the open database.
struct StatoCatalogo {
    std::mutex m;
    std::shared_ptr<const CatalogoFiltri> impostato; // set by ImpostaCatalogoFiltri
    std::shared_ptr<const CatalogoFiltri> letto;     // read from the machines database
    const void* origine = nullptr;                   // the connection it was read from
    // The path is compared as well as the connection pointer, because a newly opened connection
    // can be given the address of a closed one.
    QString percorso;
};

StatoCatalogo& stato() {
    static StatoCatalogo s;
    return s;
}

// Whether the row has a frame the layout uses (product line 2 uses none).
bool conTelaio(const RigaCatalogoFiltro& r) {
    // The three conditions belong together: a row can name a frame that the query did not find,
    // and then it is laid out with the bare filter sizes.
    return r.IdDimTelaio > 0 && r.TelaioTrovato && GetLineaProdotto() != 2;
}

// Outer and net sizes of a row: along the height (1) and the width (2).
struct Misure {
    int ingombro1, ingombro2, netta1, netta2;
};

// With a frame, the larger of filter and frame counts as the outer size and the smaller as the net
// size, taken per direction. A filter of 592 x 592 in a frame of 610 x 610 gives outer 610 and net
// 592. Without a frame both pairs are the filter sizes.
Misure misure(const RigaCatalogoFiltro& r) {
    if (!conTelaio(r)) return {r.DimA, r.DimB, r.DimA, r.DimB};
    return {std::max(r.DimA, r.DimATel), std::max(r.DimB, r.DimBTel), std::min(r.DimA, r.DimATel),
            std::min(r.DimB, r.DimBTel)};
}

// The catalogue indices matching a predicate, in catalogue order.
template <class P> std::vector<int> filtra(const CatalogoFiltri& c, P pred) {
    std::vector<int> out;
    for (int i = 0; i < int(c.filtri.size()); ++i)
        if (pred(c.filtri[size_t(i)])) out.push_back(i);
    return out;
}

// Linear search that returns the first row with the id, or -1. Callers must test for -1 before
// indexing.
int rigaPerId(const CatalogoFiltri& c, int idFiltro) {
    for (int i = 0; i < int(c.filtri.size()); ++i)
        if (c.filtri[size_t(i)].IdFiltro == idFiltro) return i;
    return -1;
}

// Used height and width of a candidate (m) for the rankings and the decision.
void misureUsate(const CFiltri::ResultFiltro& c, bool nette, double& hu, double& wu) {
    // B beside A carries 0 rows and B above A carries 0 columns, so the sums add B in one
    // direction and leave the other to A. Two 592 columns of A and one 287 column of B give wu =
    // 0.287 + 1.184 = 1.471 m. Without an outer height on A the net sizes are used.
    if (nette || c.a.ingombroAltezza <= 0) {
        hu = c.b.altezza / 1000.0 * c.b.righe + c.a.altezza / 1000.0 * c.a.righe;
        wu = c.b.larghezza / 1000.0 * c.b.colonne + c.a.larghezza / 1000.0 * c.a.colonne;
    } else {
        hu = c.b.ingombroAltezza / 1000.0 * c.b.righe + c.a.ingombroAltezza / 1000.0 * c.a.righe;
        wu = c.b.ingombroLarghezza / 1000.0 * c.b.colonne + c.a.ingombroLarghezza / 1000.0 * c.a.colonne;
    }
}

// The block name of a turned cell: the two 3-digit sizes around the "X"
// exchanged ("F592X287_L" -> "F287x592_L"); unchanged when it has no such sizes.
QString bloccoRuotato(const QString& nome) {
    const int x = nome.indexOf(QLatin1Char('X'), 0, Qt::CaseInsensitive);
    // This one test covers both a name without an X, where the index is -1, and an X with fewer
    // than three characters before it, which mid() could not read as a size.
    if (x < 3) return nome;
    bool ok1 = false, ok2 = false;
    const int prima = nome.mid(x - 3, 3).toInt(&ok1);
    int fine = x + 1;
    while (fine < nome.size() && nome.at(fine).isDigit())
        ++fine;
    const int dopo = nome.mid(x + 1, fine - x - 1).toInt(&ok2);
    if (!ok1 || !ok2) return nome;
    return QStringLiteral("%1%2x%3%4").arg(nome.left(x - 3)).arg(dopo).arg(prima).arg(nome.mid(fine));
}

} // namespace

// ---- The catalogue ---------------------------------------------------------------------

bool CaricaCatalogoFiltri(const db::Database& macchine, CatalogoFiltri& out, QString* errore) {
    // The output is emptied first, so a caller that gets false holds no rows from an earlier load.
    out = {};
    if (!macchine.isOpen()) {
        if (errore) *errore = QStringLiteral("filter catalogue: the machines database is not open");
        return false;
    }
    // The fields below are read by column position, counting from 1, and positions 11, 17, 20 and
    // 21 are passed over. The numbers must follow the column list of kSqlFiltri.
    db::Statement st = macchine.prepare(kSqlFiltri);
    if (!st.isValid()) {
        if (errore) *errore = QStringLiteral("filter catalogue: ") + macchine.lastError().message;
        return false;
    }
    while (st.next()) {
        RigaCatalogoFiltro r;
        r.IdFiltro = st.toInt(1);
        r.Tipo = st.toInt(2);
        r.Efficienza = st.toInt(3);
        // DimB, the width, comes before DimA, the height, in the query, and the frame sizes follow
        // the same order. Exchanging two of these reads would turn the cells of the whole
        // catalogue.
        r.DimB = st.toInt(4);
        r.DimA = st.toInt(5);
        r.DimC = st.toInt(6);
        r.IdDimTelaio = st.toInt(7);
        r.Limite = st.toInt(8);
        r.PesoFiltro = st.toDouble(9);
        r.CodicePrezzo = st.toText(10).left(25);
        r.NomeBlocco = st.toText(12).left(50);
        bool nullo = false;
        // A null frame id means that no frame row was joined; TelaioTrovato keeps this apart from
        // an id that is merely 0.
        r.IdTelaio = st.toInt(13, &nullo);
        r.TelaioTrovato = !nullo;
        r.DimBTel = st.toInt(14);
        r.DimATel = st.toInt(15);
        r.DimCTel = st.toInt(16);
        r.Codice = st.toText(18).left(25);
        r.Peso = st.toDouble(19);
        r.EN1822_2009 = st.toText(22);
        r.EN779_2012 = st.toText(23);
        r.ISO16890 = st.toText(24);
        r.ISOCOARSE = st.toText(25);
        r.ISOePM1 = st.toText(26);
        r.ISOePM25 = st.toText(27);
        r.ISOePM10 = st.toText(28);
        r.ClasseEURO = st.toText(29);
        out.filtri.push_back(std::move(r));
    }
    // next() returns false both at the end of the rows and on an error. The error case discards
    // the rows already read, so a partial catalogue is not handed out.
    if (st.failed()) {
        if (errore) *errore = QStringLiteral("filter catalogue: ") + macchine.lastError().message;
        out = {};
        return false;
    }
    db::Statement tt = macchine.prepare(kSqlTelai);
    // The frame list is optional: if its query cannot be prepared, the load still succeeds with
    // telai empty, and special pre-filters then keep the frame found with the main cell.
    if (tt.isValid())
        while (tt.next()) {
            RigaTelaioFiltro t;
            t.IdTelaio = tt.toInt(1);
            t.DimBTel = tt.toInt(2);
            t.DimATel = tt.toInt(3);
            t.DimCTel = tt.toInt(4);
            t.Codice = tt.toText(5).left(25);
            t.Peso = tt.toDouble(6);
            out.telai.push_back(std::move(t));
        }
    return true;
}

// Returns the shared catalogue, reading it on first use and again when the connection or path
// differs. The caller's pointer keeps its rows alive even if another call replaces the stored
// catalogue meanwhile.
std::shared_ptr<const CatalogoFiltri> CatalogoFiltriCondiviso() {
    StatoCatalogo& s = stato();
    std::lock_guard<std::mutex> lock(s.m);
    if (s.impostato) return s.impostato;
    const db::Database& macchine = theCatalogoSezioni().Macchine();
    const void* origine = macchine.isOpen() ? static_cast<const void*>(macchine.connection()) : nullptr;
    const QString percorso = macchine.isOpen() ? macchine.path() : QString();
    if (!s.letto || s.origine != origine || s.percorso != percorso) {
        auto c = std::make_shared<CatalogoFiltri>();
        QString errore;
        // A closed database gives an empty catalogue without a warning. After a failed load the
        // empty result is stored under the same connection and path, so later calls return it
        // without reading again until one of the two changes.
        if (origine && !CaricaCatalogoFiltri(macchine, *c, &errore)) qCWarning(lcBanco).noquote() << errore;
        s.letto = std::move(c);
        s.origine = origine;
        s.percorso = percorso;
    }
    return s.letto;
}

const CatalogoFiltri& theCatalogoFiltri() {
    // The last catalogue read stays held by the state until the next one replaces it.
    return *CatalogoFiltriCondiviso();
}

// A catalogue set here overrides the database one. Passing null removes the override, and
// CatalogoFiltriCondiviso goes back to the database copy.
void ImpostaCatalogoFiltri(std::shared_ptr<const CatalogoFiltri> catalogo) {
    StatoCatalogo& s = stato();
    std::lock_guard<std::mutex> lock(s.m);
    s.impostato = std::move(catalogo);
}

// ---- Passage and enlargement -------------------------------------------------------------

int CFiltri::GetMaxAllargamento() const {
    // Steps run from 0 to 10. With the 150 mm increments used below, step 10 stands for 750 mm
    // more in both height and width.
    return 10;
}

short CFiltri::GetAltezzaPassaggio() const {
    return Offerta ? short(Offerta->GetAlt1(99)) : short(0);
}

int CFiltri::GetLarghezzaPassaggio() const {
    return Offerta ? Offerta->GetBase1(Posizione) : 0;
}

int CFiltri::GetAltezzaUtileBanco() const {
    if (!Offerta) return 0;
    if (GetLineaProdotto() == 2) return Offerta->GetAltezzaEsterna(Posizione) - DiffY;
    return Offerta->GetAlt1(Posizione) + DiffY;
}

int CFiltri::GetLarghezzaUtileBanco() const {
    if (!Offerta) return 0;
    if (GetLineaProdotto() == 2) return Offerta->GetBaseEsterna(Posizione) - DiffX;
    return Offerta->GetBase1(Posizione) + DiffX;
}

// The search starts from the largest step reached by a filter section placed before this one, so
// this bank is not calculated for a smaller enlargement than theirs. Earlier steps of 2 and 4 give
// 4; with no earlier filter section the result is 0.
int CFiltri::GetAllargamentoIniziale() const {
    if (!Offerta) return 0;
    int passo = 0;
    for (int i = 0; i < Offerta->GetNumSezioni(); ++i) {
        CBaseSect* s = Offerta->GetSezione(i);
        // The loop stops at this section, so its own step and those of later sections have no
        // influence.
        if (s == this) break;
        if (!s || s->IdSezione < SezFiltroCarbone || s->IdSezione > SezFiltroRotativo) continue;
        if (const auto* f = dynamic_cast<const CFiltri*>(s)) passo = std::max(passo, f->PassoAllargamento);
    }
    return passo;
}

// The result is a length in mm, not a percentage. During the calculation it follows the
// enlargement step; afterwards it follows the chosen bank height.
int CFiltri::GetPercentualeExtra() const {
    if (!Offerta || Offerta->DimensioniFisse) return CBaseSect::GetPercentualeExtra();
    if (InCalcolo) {
        const int s = PassoAllargamento;
        if (s <= 0) return DiffY;
        // Even steps raise the height and odd steps raise the width, in turn. Step 1 gives 0 here
        // and 150 in GetAttributoMaxBatterie, step 2 gives 150 and 150, step 3 gives 150 and 300.
        return (s % 2 ? (s - 1) / 2 : s / 2) * 150;
    }
    // The bank height goes from metres to whole centimetres and then to mm, plus 100: 1.22 m
    // becomes 1220 + 100 = 1320. The finite test comes before the conversion to int, which is
    // undefined for NaN or infinity.
    const double h = RoundTo(AltezzaBanco * 100, 0) * 10 + 100;
    if (std::isfinite(h) && h > Offerta->GetAltezzaEsterna(Posizione))
        return int(h) - Offerta->GetAltezza(Posizione);
    return 100;
}

// The width counterpart of GetPercentualeExtra. It differs in the comparison, which uses GetBase
// and not an external size, and in the fallback, which is 0 and not 100.
int CFiltri::GetAttributoMaxBatterie() {
    if (!Offerta || Offerta->DimensioniFisse) return 0;
    if (InCalcolo) {
        const int s = PassoAllargamento;
        if (s <= 0) return DiffX;
        return (s % 2 ? (s + 1) / 2 : s / 2) * 150;
    }
    const double w = RoundTo(LarghezzaBanco * 100, 0) * 10 + 100;
    if (std::isfinite(w) && w > Offerta->GetBase(Posizione)) return int(w) - Offerta->GetBase(Posizione);
    return 0;
}

// ---- Candidates -------------------------------------------------------------------------

bool CFiltri::IsCellaAmmessa(int a, int b) const {
    const CatalogoFiltri& c = theCatalogoFiltri();
    // The check depends on m_rigaCorrente, so the caller must set it to the row under test first.
    // With no current row the frameless sizes apply.
    const bool telai = m_rigaCorrente >= 0 && m_rigaCorrente < int(c.filtri.size()) &&
                       c.filtri[size_t(m_rigaCorrente)].IdDimTelaio > 0 && GetLineaProdotto() != 2;
    // The framed sizes are the frameless ones plus 18 mm: 592 to 610, 287 to 305, 490 to 508. At
    // least one side must be the large size, so 592 x 287 is accepted either way round, while 287
    // x 287 is refused.
    const int grande = telai ? 610 : 592, piccola = telai ? 305 : 287, media = telai ? 508 : 490;
    return (a == piccola && b == grande) || (a == grande && b == piccola) || (a == grande && b == grande) ||
           (a == media && b == grande) || (a == grande && b == media);
}

bool CFiltri::IsLayoutValido(ResultFiltro r) const {
    if (GetMaxAllargamento() == 1 && (r.a.profondita == 98 || r.b.profondita == 98)) return true;
    (void)GetPortataCalcolo(); // the calculation flow is evaluated first; the test does not use it
    if (IdSezione == SezFiltroRotativo && r.a.nCelle + r.b.nCelle > 2) return false;
    // Both leftovers must be strictly positive, so an exact fit is refused: two 610 columns in a
    // width of 1220 leave 0 and do not pass.
    return r.restoLarghezza > 0 && r.restoAltezza > 0;
}

// Copies a catalogue row into a cell, with the net width given before the net height. Rows,
// columns and cell count are left alone; GeneraLayout fills them itself.
void CFiltri::SetCellaRisultato(CellaRisultato& c, const RigaCatalogoFiltro& riga, int width,
                                int height) const {
    const bool telaio = conTelaio(riga);
    int ingAlt = telaio ? std::max(riga.DimA, riga.DimATel) : riga.DimA;
    int ingLar = telaio ? std::max(riga.DimB, riga.DimBTel) : riga.DimB;
    // A width that differs from the row's DimB is taken as a cell laid on its side, so the outer
    // sizes are exchanged to match it.
    if (width != riga.DimB) std::swap(ingAlt, ingLar);
    int profTel = 0;
    if (telaio) profTel = TipoPrefiltro == 12 ? 140 : riga.DimCTel;
    const bool linea2 = GetLineaProdotto() == 2;
    const double pesoTel = linea2 || !telaio ? 0.0 : riga.Peso;
    const QString codTel = linea2 || !telaio ? QString() : riga.Codice.left(25);
    if (linea2) profTel = 0;
    c.idFiltro = riga.IdFiltro;
    c.idTelaio = riga.IdDimTelaio;
    c.larghezza = width;
    c.altezza = height;
    c.profondita = riga.DimC;
    c.limite = riga.Limite;
    c.pesoFiltro = riga.PesoFiltro;
    c.pesoTelaio = pesoTel;
    c.codiceTelaio = codTel;
    c.codicePrezzo = riga.CodicePrezzo.left(25);
    c.nomeBlocco = riga.NomeBlocco.left(50);
    c.ingombroAltezza = ingAlt;
    c.ingombroLarghezza = ingLar;
    c.profonditaTelaio = profTel;
}

int CFiltri::GetIdDimTelaioCorrente() const {
    if (GetLineaProdotto() != 2) return 0;
    const CatalogoFiltri& c = theCatalogoFiltri();
    if (m_rigaCorrente < 0 || m_rigaCorrente >= int(c.filtri.size())) return 0;
    return c.filtri[size_t(m_rigaCorrente)].IdDimTelaio;
}

// Adds to candidates the layouts that fit the present useful size. Each row A is set out as the
// largest grid that fits, then each row B is tried in the strip left beside or above it, and A can
// also stand alone. It may also change NumeroRotoli and PassoAllargamento, which the caller reads
// afterwards.
void CFiltri::GeneraLayout(bool /*turned*/, std::vector<ResultFiltro>& candidates) {
    // Holding the shared pointer keeps the references A and B valid for the whole call.
    const std::shared_ptr<const CatalogoFiltri> tenuto = CatalogoFiltriCondiviso();
    const CatalogoFiltri& cat = *tenuto;
    const int W = GetLarghezzaUtileBanco(), H = GetAltezzaUtileBanco();
    const bool rotolo = Tipo == 6;
    const bool prefiltro = HasPrefiltro != 0;

    for (;;) { // a roll filter restarts once with two rolls
        std::vector<int> primo;
        if (rotolo) {
            int w = NumeroRotoli > 0 ? W / NumeroRotoli : W;
            // For two rolls in a width over 1000 the limit is half the width but at least 1000. A
            // width of 1500 admits a roll of 1000 with a narrower one beside it; 2400 gives 1200.
            if (NumeroRotoli == 2 && W > 1000) w = std::max(W / 2, 1000);
            // Rolls are picked by size alone, without the efficiency. Other filters are picked by
            // type and efficiency, and their sizes are tested later through the row and column
            // counts.
            primo = filtra(
                cat, [&](const RigaCatalogoFiltro& r) { return r.Tipo == 6 && r.DimA <= H && r.DimB <= w; });
        } else {
            primo = filtra(cat, [&](const RigaCatalogoFiltro& r) {
                return r.Tipo == Tipo && r.Efficienza == Efficienza;
            });
        }
        if (primo.empty()) {
            // A further roll restarts the enlargement; the number of rolls is
            // bounded so that a passage lower than every roll ends the search.
            if (rotolo && PassoAllargamento >= 5 && Offerta && W <= Offerta->GetBaseEsterna(99) &&
                NumeroRotoli < kMaxRotoli) {
                // The list of candidates stays as it is, so with nothing in it CalcBancoFiltrante
                // raises the step from 0 to 1 and calls again with the extra roll.
                ++NumeroRotoli;
                PassoAllargamento = 0;
            }
            m_rigaCorrente = -1;
            return;
        }
        // The order of the first cells: a roll filter takes the last row
        // first, then the rows from the second on.
        std::vector<int> ordineA;
        if (rotolo) {
            // Rows are sorted by height and then width, so the last one is the tallest roll that
            // fits and the widest of that height. The pass with one roll stops at its first usable
            // row, so this choice decides which single roll is offered.
            ordineA.push_back(primo.back());
            for (size_t k = 1; k < primo.size(); ++k)
                ordineA.push_back(primo[k]);
        } else {
            ordineA = primo;
        }

        bool riparti = false;
        for (const int ia : ordineA) {
            const RigaCatalogoFiltro& A = cat.filtri[size_t(ia)];
            // Set before IsCellaAmmessa, which reads the frame of the current row to choose
            // between framed and frameless sizes.
            m_rigaCorrente = ia;
            ResultFiltro r;
            const Misure ma = misure(A);
            const int L1 = ma.ingombro1, L2 = ma.ingombro2, M1 = ma.netta1, M2 = ma.netta2;
            // Rows without sizes cannot be laid out.
            if (L1 <= 0 || L2 <= 0 || M1 <= 0 || M2 <= 0) continue;
            if (prefiltro && !IsCellaAmmessa(L1, L2)) continue;
            // This limit and the two after it apply to the first cell only. A 287 high row refused
            // here can still fill the strip above a taller A.
            if (L1 == 287 && Offerta && Offerta->GetAltezzaDouble(Posizione) > 610.0) continue;
            if (L2 == 324 && W > 629) continue;
            if (L1 == 324 && H > 629) continue;
            // The outer sizes decide how many cells fit, rounded down by the integer division; the
            // net sizes are what SetCellaRisultato stores. Sizes of zero were skipped above, so
            // the divisor is positive.
            r.a.colonne = W / L2;
            if (r.a.colonne == 0) continue;
            r.a.righe = H / L1;
            if (r.a.righe == 0) continue;
            SetCellaRisultato(r.a, A, M2, M1);
            r.a.nCelle = r.a.righe * r.a.colonne;

            std::vector<int> secondo = primo;
            if (rotolo) {
                if (NumeroRotoli >= 2) {
                    r.a.colonne = 1;
                    secondo = filtra(cat, [&](const RigaCatalogoFiltro& x) {
                        return x.Tipo == 6 && x.DimA == L1 && x.DimB <= W - L2;
                    });
                }
                r.a.righe = r.a.colonne = r.a.nCelle = 1;
                // A roll on its own is offered without the leftover test, so one that fills the
                // passage exactly still counts.
                candidates.push_back(r);
            }

            for (const int ib : secondo) {
                const RigaCatalogoFiltro& B = cat.filtri[size_t(ib)];
                m_rigaCorrente = ib;
                // A roll may be paired with a second one of the same row. For other filters A
                // already fills the passage with as many cells as fit, so the same row could add
                // none.
                if (!rotolo && B.IdFiltro == A.IdFiltro) continue;
                const Misure mb = misure(B);
                const int P1 = mb.ingombro1, P2 = mb.ingombro2, Q1 = mb.netta1, Q2 = mb.netta2;
                if (P1 <= 0 || P2 <= 0 || Q1 <= 0 || Q2 <= 0) continue;
                if (prefiltro && !IsCellaAmmessa(P1, P2)) continue;
                // B beside A.
                if (P1 == L1) {
                    // Take W 1600, H 700, A 592 x 592 and B 592 high by 287 wide, without frames.
                    // A gets 2 columns and 1 row, 416 is left, B gets 416 / 287 = 1 column. The
                    // leftovers are 129 and 108, so a layout of 3 cells is offered.
                    const int resto = W - r.a.colonne * L2;
                    if (resto / P2 >= 1) {
                        SetCellaRisultato(r.b, B, Q2, Q1);
                        // Zero rows mean that B continues the rows of A; the size sums and the
                        // drawing rely on this to tell beside from above.
                        r.b.righe = 0;
                        r.b.colonne = resto / P2;
                        r.b.nCelle = r.b.colonne * r.a.righe;
                        r.restoLarghezza =
                            W - r.b.ingombroLarghezza * r.b.colonne - r.a.ingombroLarghezza * r.a.colonne;
                        r.restoAltezza = H - r.a.ingombroAltezza * r.a.righe;
                        // B laid on its side can also fill the strip above A, one per column of A,
                        // if its height equals A's width. With A 592 x 592 in 2 columns, B 592 x
                        // 287 and 308 left above, the count becomes 1 + 2 = 3. These extra cells
                        // appear in nCelle but not in the rows or columns.
                        if (IsCellaRuotabile() && r.restoAltezza >= P2 && L2 == P1) r.b.nCelle += r.a.colonne;
                        // When a layout is refused, the counts of B go back to zero so that the
                        // test for A alone does not take it for an accepted pair.
                        if (r.restoLarghezza > 0 && IsLayoutValido(r))
                            candidates.push_back(r);
                        else
                            r.b.nCelle = r.b.colonne = r.b.righe = 0;
                    }
                }
                // B above A.
                if (P2 == L2) {
                    // The mirror case: B extends the columns of A upwards, so its columns are 0
                    // and its rows fill the remaining height.
                    const int resto = H - r.a.righe * L1;
                    if (resto / P1 >= 1) {
                        SetCellaRisultato(r.b, B, Q2, Q1);
                        r.b.colonne = 0;
                        r.b.righe = resto / P1;
                        r.b.nCelle = r.b.righe * r.a.colonne;
                        r.restoLarghezza = W - r.a.ingombroLarghezza * r.a.colonne;
                        r.restoAltezza =
                            H - r.b.righe * r.b.ingombroAltezza - r.a.ingombroAltezza * r.a.righe;
                        if (IsCellaRuotabile()) {
                            if (r.restoLarghezza >= P1 && L1 == P2)
                                r.b.nCelle += r.a.righe;
                            else
                                r.b.colonne = 0;
                        }
                        if (IsLayoutValido(r))
                            candidates.push_back(r);
                        else
                            r.b.nCelle = r.b.colonne = r.b.righe = 0;
                    }
                }
            }
            m_rigaCorrente = ia;

            if (r.b.colonne == 0 && r.b.righe == 0) {
                // The A-only layout carries no second cell.
                ResultFiltro solo = r;
                solo.b = CellaRisultato{}; // its rows and columns are none already
                // The leftovers are worked out again because r may still hold those of a B tried
                // before.
                solo.restoLarghezza = W - solo.a.ingombroLarghezza * solo.a.colonne;
                solo.restoAltezza = H - solo.a.ingombroAltezza * solo.a.righe;
                if (IsLayoutValido(solo)) candidates.push_back(solo);
            }

            if (rotolo && NumeroRotoli <= 1) {
                // The pass with one roll ends after its first usable row, and the search runs
                // again with two. The candidates found so far are kept, so single and paired rolls
                // compete in the same ranking.
                NumeroRotoli = 2;
                PassoAllargamento = 0;
                riparti = true;
                break;
            }
        }
        if (!riparti) break;
    }
    m_rigaCorrente = -1;
}

// ---- The calculation ------------------------------------------------------------------------

// A calculation that ends without a layout leaves no bank behind: no cells
// in any slot, no area or outer sizes, the section not valid.
void CFiltri::svuotaBanco() {
    for (CellaFiltro& c : Celle)
        c = CellaFiltro();
    AreaFiltrante = 0;
    LarghezzaBanco = 0;
    AltezzaBanco = 0;
    Valida = 0;
}

// Generates the candidates for the present step, ranks them and, if none is acceptable, enlarges
// by one step and tries again. It ends with the chosen layout copied into Celle and Valida at 1,
// or with the bank emptied.
void CFiltri::CalcBancoFiltrante() {
    const std::shared_ptr<const CatalogoFiltri> tenuto = CatalogoFiltriCondiviso();
    const CatalogoFiltri& cat = *tenuto;
    PassoAllargamento = 0;
    NumeroRotoli = 1;
    PassoAllargamento = GetAllargamentoIniziale();
    // While this is 1, GetPercentualeExtra and GetAttributoMaxBatterie answer from the enlargement
    // step, because the bank sizes they otherwise use are not yet known.
    InCalcolo = 1;

    const bool nette = IdSezione == SezFiltroRotativo;
    ResultFiltro scelto;
    for (;;) {
        std::vector<ResultFiltro> candidati;
        AreaFiltrante = 0;
        GeneraLayout(false, candidati);

        // The first ranking leaves out layouts whose A is 287, 288 or 305 wide and its winner is
        // taken at any step. The second admits every candidate and serves as the fallback.
        int vincitore1 = -1, vincitore2 = -1;
        double best1 = 0, best2 = 0;
        int celle1 = 99;
        for (int i = 0; i < int(candidati.size()); ++i) {
            const ResultFiltro& c = candidati[size_t(i)];
            const int celle = c.a.nCelle + c.b.nCelle;
            double hu = 0, wu = 0;
            misureUsate(c, nette, hu, wu);
            const double punteggio = hu * wu / 1000.0;
            if (c.a.larghezza != 287 && c.a.larghezza != 288 && c.a.larghezza != 305) {
                // The largest used area wins, and at equal area the layout with fewer cells.
                if (punteggio > best1 || (punteggio == best1 && celle < celle1)) {
                    best1 = punteggio;
                    celle1 = celle;
                    vincitore1 = i;
                }
            }
            if (punteggio > best2 || (punteggio == best2 && celle < celle1)) {
                best2 = punteggio;
                vincitore2 = i;
            }
        }

        if (vincitore1 >= 0) {
            scelto = candidati[size_t(vincitore1)];
            break;
        }
        const int massimo = GetMaxAllargamento();
        // The step is read after GeneraLayout, which may have reset it. At the last step no
        // further enlargement can help, so the fallback winner is taken whatever its height.
        if (PassoAllargamento == massimo) {
            if (vincitore2 < 0) {
                // Nothing fits at the last step either: the bank of an
                // earlier calculation would stand for this passage.
                qCDebug(lcBanco) << "section" << Posizione << "type" << IdSezione
                                 << ": no layout at the last step";
                svuotaBanco();
                return;
            }
            scelto = candidati[size_t(vincitore2)];
            break;
        }
        if (vincitore2 >= 0) {
            double hu = 0, wu = 0;
            misureUsate(candidati[size_t(vincitore2)], nette, hu, wu);
            // Before the last step, a layout with a narrow A is accepted only if its bank is
            // higher than the passage plus DiffY. For a passage of 600 and DiffY 0, a bank of 610
            // ends the search and one of 592 goes on to the next step.
            if (hu * 1000 > GetAltezzaPassaggio() + DiffY) {
                scelto = candidati[size_t(vincitore2)];
                break;
            }
        }
        Celle[0].Numero = 0;
        Celle[1].Numero = 0;
        Valida = 0;
        if (PassoAllargamento < massimo && massimo >= 0) {
            ++PassoAllargamento;
            continue;
        }
        qCDebug(lcBanco) << "section" << Posizione << "type" << IdSezione << ": no layout, enlargement step"
                         << PassoAllargamento;
        // For a non-negative maximum this point is reached only with a step already beyond it,
        // since the step equal to the maximum was settled above.
        svuotaBanco();
        return;
    }

    // The chosen layout.
    ResultFiltro& r = scelto;
    InCalcolo = 0;
    // The filtering area uses net sizes, while the bank sizes below use outer ones. Two 592 x 592
    // cells with one 287 wide cell beside them give 1.471 x 0.592, about 0.871 square metres.
    AreaFiltrante = (r.b.larghezza / 1000.0 * r.b.colonne + r.a.larghezza / 1000.0 * r.a.colonne) *
                    (r.b.altezza / 1000.0 * r.b.righe + r.a.altezza / 1000.0 * r.a.righe);
    if (CelleRuotabili && r.b.nCelle > r.a.colonne && r.b.colonne == 0)
        AreaFiltrante += r.b.altezza / 1000.0 * (r.a.larghezza / 1000.0);
    LarghezzaBanco =
        r.b.ingombroLarghezza / 1000.0 * r.b.colonne + r.a.ingombroLarghezza / 1000.0 * r.a.colonne;
    AltezzaBanco = r.b.ingombroAltezza / 1000.0 * r.b.righe + r.a.ingombroAltezza / 1000.0 * r.a.righe;

    if (HasPrefiltro) {
        // Slot 2 holds the pre-filter for the cells of slot 0 and slot 3 the one for slot 1. Both
        // counts are cleared first, so slot 3 stays at zero when there is no second cell.
        Celle[2].Numero = 0;
        Celle[3].Numero = 0;
        const int d = TipoPrefiltro == 12 ? 98 : 48;
        // A special pre-filter takes the 140 mm frame of the main cell's outer size.
        auto telaio140 = [&](CellaRisultato& c) {
            if (TipoPrefiltro != 12) return;
            const int i = rigaPerId(cat, c.idFiltro);
            if (i < 0) return;
            const RigaCatalogoFiltro& f = cat.filtri[size_t(i)];
            if (!f.TelaioTrovato) return;
            for (const RigaTelaioFiltro& t : cat.telai) {
                // The frame must match the old one in both outer sizes and be 140 deep. If none
                // matches, the cell keeps the frame values it already has.
                if (t.DimATel != f.DimATel || t.DimBTel != f.DimBTel || t.DimCTel != 140) continue;
                c.idTelaio = t.IdTelaio;
                c.pesoTelaio = t.Peso;
                c.ingombroAltezza = t.DimATel;
                c.ingombroLarghezza = t.DimBTel;
                c.profonditaTelaio = t.DimCTel;
                c.codiceTelaio = t.Codice;
                return;
            }
        };
        LoadCellaFiltro(2, r.a.larghezza, r.a.altezza, d, r.a.nCelle, EfficienzaPrefiltro, TipoPrefiltro);
        // Must run before riempi copies the cells into Celle, or the 140 mm frame would not reach
        // the main cells.
        telaio140(r.a);
        if (r.b.nCelle > 0) {
            LoadCellaFiltro(3, r.b.larghezza, r.b.altezza, d, r.b.nCelle, EfficienzaPrefiltro, TipoPrefiltro);
            telaio140(r.b);
        }
    } else {
        Celle[2].Numero = 0;
        Celle[3].Numero = 0;
    }

    auto riempi = [](CellaFiltro& c, const CellaRisultato& x) {
        // The slot is reset as a whole first, so fields not copied here, such as the classes, do
        // not survive from an earlier calculation.
        c = CellaFiltro();
        c.Numero = x.nCelle;
        c.IdFiltro = x.idFiltro;
        c.Limite = x.limite;
        c.IdTelaio = x.idTelaio;
        c.CodiceTelaio = x.codiceTelaio;
        c.CodicePrezzo = x.codicePrezzo;
        c.PesoTelaio = x.pesoTelaio;
        c.PesoFiltro = x.pesoFiltro;
        // The text gives width, height and depth in that order, so a cell 592 wide, 287 high and
        // 98 deep reads "592 x 287 x 98".
        c.TestoDimensioni = QStringLiteral("%1 x %2 x %3").arg(x.larghezza).arg(x.altezza).arg(x.profondita);
        c.Righe = x.righe;
        c.Colonne = x.colonne;
        c.Altezza = short(x.altezza);
        c.Larghezza = short(x.larghezza);
        c.Profondita = short(x.profondita);
        c.IngombroAltezza = short(x.ingombroAltezza);
        c.IngombroLarghezza = short(x.ingombroLarghezza);
        c.ProfonditaTelaio = short(x.profonditaTelaio);
        c.NomeBlocco = x.nomeBlocco.left(50);
    };
    riempi(Celle[0], r.a);
    riempi(Celle[1], r.b);
    // From here slot 0 holds the totals of the bank, not those of A: 2 columns of A and 1 of B
    // give 3. Slot 1 keeps the share of B, and BuildDisegnoModulo subtracts it to find where B
    // begins.
    Celle[0].Righe += r.b.righe;
    Celle[0].Colonne += r.b.colonne;

    if (CaricaClassi()) {
        for (CellaFiltro& c : Celle) {
            // Empty slots have no filter id and are passed over; an id not in the catalogue leaves
            // the classes blank.
            if (c.IdFiltro <= 0) continue;
            const int i = rigaPerId(cat, c.IdFiltro);
            if (i < 0) continue;
            const RigaCatalogoFiltro& f = cat.filtri[size_t(i)];
            c.EN1822_2009 = f.EN1822_2009;
            c.EN779_2012 = f.EN779_2012;
            c.ISO16890 = f.ISO16890;
            c.ISOCOARSE = f.ISOCOARSE;
            c.ISOePM1 = f.ISOePM1;
            c.ISOePM25 = f.ISOePM25;
            c.ISOePM10 = f.ISOePM10;
            c.ClasseEURO = f.ClasseEURO;
        }
    }
    Valida = 1;
}

// ---- The bank drawing ---------------------------------------------------------------------

bool CFiltri::BuildDisegnoModulo(infoPannelliSezione* module) {
    if (!module || !Offerta) return false;
    COffer& u = *Offerta;
    const short owner = short(Posizione);
    // A module that already holds this section's figures is not drawn twice.
    for (const infoOggettiCad& o : module->OggettiCad)
        if (o.proprietario == owner) return false;
    const double P = u.GetProfiloSerie(-1);
    const double L = Lunghezza > 0 ? Lunghezza : 0;
    if (u.ESECUZIONE == 1) BuildBacinelle(module, HasDivisionePannelli(2) != 0 ? L - P : L, this);

    const CellaFiltro& c0 = Celle[0];
    const CellaFiltro& c1 = Celle[1];
    if (c0.Righe > 0 && c0.Colonne > 0) {
        double x = LarghezzaBanco * 1000, y = AltezzaBanco * 1000;
        // The turned strip of B cells adds its row or column.
        const bool colonnaRuotata = CelleRuotabili && c1.Righe > 0 && c0.Colonne * c1.Righe < c1.Numero;
        // Turned cells are counted in Numero but not in rows or columns, so a count above rows
        // times columns reveals them. With 1 row, 1 column of B and 3 cells of B, 1 x 1 < 3 and
        // the bank gets an extra row.
        const bool rigaRuotata = CelleRuotabili && c1.Colonne > 0 && c0.Righe * c1.Colonne < c1.Numero;
        // A cell on its side takes up its height across the bank and its width upwards, hence the
        // crossed sizes.
        if (colonnaRuotata) x += c1.IngombroAltezza;
        if (rigaRuotata) y += c1.IngombroLarghezza;
        // Centres the bank in the external size and shifts it by P. With a height of 1000, a bank
        // of 592 and P at 50, the offset is 204 + 50 = 254.
        const double offLato = (u.GetAltezzaEsterna(Posizione) - y) / 2 + P;
        const double offPianta = (u.GetBaseEsterna(Posizione) - x) / 2 + P;
        // The deeper of filter and frame, and at least 1 so that the rectangle keeps a thickness.
        // In a section 600 long, a depth of 98 starts (600 - 98) / 2 = 251 after the section's
        // start.
        const double profondita = std::max<double>(std::max<double>(c0.Profondita, c0.ProfonditaTelaio), 1);
        // The bank stands in the middle of the section's length.
        const double x0 = module->InizioSezione + std::max(0.0, (L - profondita) / 2);
        if (std::isfinite(x) && std::isfinite(y) && std::isfinite(offLato) && std::isfinite(offPianta)) {
            // The same group number goes to both rectangles and all blocks, tying the bank
            // together as one drawing group.
            const int gruppo = GetNuovoGruppoCad();
            module->OggettiCad.AddRettangolo(offLato + y, x0, offLato, profondita, 1, owner, 0,
                                             QStringLiteral("int"), gruppo);
            module->OggettiCad.AddRettangolo(offPianta + x, x0, offPianta, profondita, 4, owner, 0,
                                             QStringLiteral("int"), gruppo);
            // One block per row (side view) or column (plan view).
            auto blocchi = [&](short vista, int totale, int secondi, double inizio, double passo0,
                               double passo1, bool ruotata, const QString& suffisso) {
                // The position advances by the outer size of the block just placed: first the A
                // cells, then the B cells, then the turned strip.
                double pos = inizio;
                auto inserisci = [&](const QString& nome, const QString& pre, double at) {
                    // A cell without a block name draws nothing, nor does its pre-filter, but the
                    // position still advances, so the following blocks keep their places.
                    if (nome.isEmpty()) return;
                    infoDwg b;
                    b.blocco = nome + suffisso;
                    b.vista = vista;
                    b.offsetX = x0;
                    b.offsetY = at;
                    b.proprietario = Posizione;
                    b.gruppo = gruppo;
                    module->Disegni.push_back(b);
                    if (!pre.isEmpty()) {
                        infoDwg bp = b;
                        bp.blocco = pre + suffisso;
                        // The pre-filter stands in front of the main cell by its own depth: with
                        // x0 at 251 and a depth of 48 it starts at 203.
                        bp.offsetX = x0 - std::max<double>(Celle[2].Profondita, 1);
                        module->Disegni.push_back(bp);
                    }
                };
                // The total from slot 0 includes B, so the difference is the number of A blocks.
                // It is held at zero or above.
                const int primi = std::max(0, totale - secondi);
                for (int k = 0; k < totale; ++k) {
                    const bool secondo = k >= primi;
                    const QString pre = HasPrefiltro ? Celle[secondo ? 3 : 2].NomeBlocco : QString();
                    inserisci(secondo ? c1.NomeBlocco : c0.NomeBlocco, pre, pos);
                    pos += secondo ? passo1 : passo0;
                }
                if (ruotata) {
                    const QString pre = HasPrefiltro ? bloccoRuotato(Celle[3].NomeBlocco) : QString();
                    inserisci(bloccoRuotato(c1.NomeBlocco), pre, pos);
                }
            };
            // The side view stacks rows and uses outer heights, the plan view below sets out
            // columns and uses outer widths. The turned row therefore shows in the first and the
            // turned column in the second.
            blocchi(1, c0.Righe, c1.Righe, offLato, c0.IngombroAltezza, c1.IngombroAltezza, rigaRuotata,
                    QStringLiteral("_L"));
            blocchi(4, c0.Colonne, c1.Colonne, offPianta, c0.IngombroLarghezza, c1.IngombroLarghezza,
                    colonnaRuotata, QStringLiteral("_P"));
        }
        if (IsPortaRichiesta(true)) AddOggettiModulo(module, -2, false);
    }
    // The base class drawing runs even when there is no bank to draw, and its result becomes the
    // result of this method.
    return CBaseSect::BuildDisegnoModulo(module);
}

} // namespace zan
