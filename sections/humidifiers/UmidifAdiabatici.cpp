/*
 * Calculates what the adiabatic humidifier sections have in common: outlet air, drop-separator
 * data and prices, printed texts, formula variables and length. The outlet functions work on the
 * section's own inlet, RendimentoSaturazione and CalcoloOk, which is 1 only after
 * CalcUmidificazione has succeeded. A separator option becomes a MaterialeSeparatore, which feeds
 * the printed rows and, through AggiungiSeparatore and VoceSeparatore, an entry in Prezzi and one
 * in DistintaBase. Piece counts, sizes and air velocity come from the offer, so most functions
 * have a fallback for a section without one.
 */
#include "sections/humidifiers/UmidifAdiabatici.h"

#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"
#include "sections/humidifiers/UmidifUgelli.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcUmidificatore)

namespace zan {

namespace umidif {
QString T(int id) {
    return theTextTable.Text(id);
}
QString P(int id) {
    return thePrintTextTable.Text(id);
}
bool uguale(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}
QString euro(const COleCurrency& c) {
    return QStringLiteral("€. ") + FormatCurrency(c);
}
// A factor that is not finite counts as 0, so the amount becomes zero instead of carrying the bad
// number on.
COleCurrency per(const COleCurrency& c, double n) {
    COleCurrency r;
    return ScaleCurrency(r, std::isfinite(n) ? n : 0.0, c);
}
QString numero(double v, int decimali) {
    return FormatNumber(std::isfinite(v) ? v : 0.0, decimali);
}
} // namespace umidif

using namespace umidif;

// Ideal gas density at 20 °C (293.15 K) with 287 J/(kg K): 101325 Pa gives 1.204 kg/m3, the same
// figure PerditaRigaSeparatore divides by.
double DensitaSeparatore(const COffer* o) {
    const double p = o ? o->PressioneAria : 101325.0;
    const double d = 287 * 293.15;
    return RoundTo(p / d, 3);
}

// A percentage, read from the second correction entry; 100 leaves a value as it is and stands in
// for a missing offer, a short list or a number that is not finite.
double PercentualePerditeUmidificatore(const COffer* o) {
    if (!o || o->PercentualiCorrezione.size() < 2) return 100;
    const double k = o->PercentualiCorrezione[1];
    return std::isfinite(k) ? k : 100;
}

// Starts from 0, so that is the answer without an offer or a matching section. Values that are not
// finite are skipped, or an infinite one would win.
double AttributoMaxBatterieUnita(const COffer* o) {
    double m = 0;
    if (!o) return m;
    for (int i = 0; i < o->GetNumSezioni(); ++i) {
        const CBaseSect* s = o->GetSezione(i);
        if (s && COffer::IsBatteria(s, 1)) {
            const double a = s->GetAttributoBatteria();
            if (std::isfinite(a)) m = std::max(m, a);
        }
    }
    return m;
}

// Each format must keep its conversions in the order %d, %d, %s, because RigaSeparatore passes
// pieces, fold and size to asprintf, which does not check them. An unknown value gives a default
// entry.
MaterialeSeparatore MaterialePacco(int v) {
    switch (v) {
    case 184:
        return {1, 506751, 98160, 13, "N°%d Sep gocce ZN %d pieghe %s"};
    case 185:
        return {2, 506752, 98170, 14, "N°%d Sep gocce AL %d pieghe  %s"};
    case 186:
        return {3, 506753, 98150, 15, "N°%d Sep gocce IX 304 %d pieghe %s"};
    case 187:
        return {-1, 0, 98180, 16, "N°%d Sep gocce polipropilene %d pieghe %s", true};
    default:
        return {};
    }
}

// The same four materials under the option values 197 to 200: 199 here and 186 in MaterialePacco
// both give code 3. Some formats differ in wording or spacing, so sharing one table would change
// printed rows.
MaterialeSeparatore MaterialeUgelli(int v) {
    switch (v) {
    case 197:
        return {1, 506751, 98160, 13, "N°%d Sep gocce ZN %d pieghe %s"};
    case 198:
        return {2, 506752, 98170, 14, "N°%d Sep gocce AL %d pieghe %s"};
    case 199:
        return {3, 506753, 98150, 15, "N°%d Sep gocce Inox 304 %d pieghe %s"};
    case 200:
        return {-1, 0, 98180, 16, "N°%d Sep gocce polipropilene %d pieghe %s", true};
    default:
        return {};
    }
}

// Entries count from 1: entry 1 reads index 0 and entry 18 index 17. Anything outside that range
// gives no discount.
double ScontoSeparatore(int entry) {
    if (entry < 1 || entry > 18) return 0;
    const double d = theTabelleAvvio().Sconti()[size_t(entry - 1)];
    return std::isfinite(d) ? d : 0;
}

// Starts at the grid's row count, so nuova has to come before the first testo: it moves on to a
// new row and inserts it.
RigheComponenti::RigheComponenti(CCoreGrid& grid) : grid_(grid), row_(grid.GetRowCount()) {}

void RigheComponenti::nuova() {
    ++row_;
    grid_.InsertRows(row_, 1);
}

void RigheComponenti::testo(int col, const QString& t) {
    grid_.SetValueRange(row_, col, t);
}

// d is a fraction, and prezzoUnitario is the price after discount: 100 with d 0.2 shows a list
// price of 100 / 0.8 = 125 and "20.00%". A d of 1 or more shows a list price of 0 instead of
// dividing by zero or turning negative. Column 18 is multiplied by the quantity, column 25 is per
// piece.
void RigheComponenti::colonnePrezzo(const priceInfo& s, double d) {
    testo(18, euro(per(s.prezzoUnitario, s.quantita)));
    testo(22, QStringLiteral("Listino"));
    testo(25, euro(per(s.prezzoUnitario, d < 1 ? 1 / (1 - d) : 0)));
    testo(30, QStringLiteral("Sconto"));
    testo(35, QString::asprintf("%.2f%s", d * 100, "%"));
}

// ---- The adiabatic kinds' base --------------------------------------------------------------------

CUmidifAdiabatico::CUmidifAdiabatico(int tipo, int testoNome, const QString& immagine, const QString& griglia)
    : CUmidificatore(tipo) {
    IdDescrizione = testoNome;
    const QString nome = T(testoNome);
    // A blank text keeps the name the section already has.
    if (!nome.trimmed().isEmpty()) NomeSezione = nome;
    PercLarghezzaSimbolo = 20;
    mostraImmagine(immagine);
    Prezzi.resize(2);
    NomeFileGriglia = griglia;
}

void CUmidifAdiabatico::mostraImmagine(const QString& nome) {
    // The same name is skipped only while an image is present, so a drawing that did not load is
    // tried again at the next call.
    if (Immagine && nome == m_immagine) return;
    m_immagine = nome;
    CaricaImmagine(nome);
}

void CUmidifAdiabatico::CalcolaUscita() {
    CalcolaUscitaAdiabatica(*this);
}

bool CUmidifAdiabatico::LoadDatiUmidificazione(int idSezOfferta) {
    // Cleared first, so a failed load does not leave an earlier outlet marked as valid. The outlet
    // is worked out again after loading, but its failure does not fail the load: the data are
    // there all the same.
    CalcoloOk = 0;
    if (!CUmidificatore::LoadDatiUmidificazione(idSezOfferta)) return false;
    UscitaDopoCaricamento(*this);
    return true;
}

void CUmidifAdiabatico::GetEtichetta(int id, const QString& cell, QString& out) {
    int token = id;
    // With id 0 the number is taken from the cell text after its first two characters; text that
    // is no number gives 0. Tokens 0 and 1 go to the base class, the others to the accessory
    // texts.
    if (token == 0 && cell.size() > 2) token = cell.mid(2).toInt();
    if (token == 0 || token == 1) {
        CBaseSect::GetEtichetta(id, cell, out);
        return;
    }
    GetTestoAccessorio(id, cell, out);
}

void CUmidifAdiabatico::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    int n = id;
    if (n == 0 && cell.size() > 2) n = cell.mid(2).toInt();
    out = QStringLiteral(" ");
    // The derived kind answers first, so it can also take over tokens 14 to 17.
    if (DescrizioneTipo(n, out)) return;
    switch (n) {
    case 14:
        out = numero(TempIngresso, 2);
        return;
    case 15:
        out = numero(UmRelIngresso, 2);
        return;
    case 16:
        out = numero(TempUscita, 2);
        return;
    case 17:
        out = numero(UmRelUscita, 2);
        return;
    default:
        // The figures every section prints (the data sheet's 70000 tokens)
        // come from the base; a token no rule knows is empty.
        out.clear();
        CUmidificatore::GetDescrizioneTecnica(id, cell, out);
        return;
    }
}

double CUmidifAdiabatico::GetVariabile(const QString& name) {
    if (uguale(name, "PIEGASEP")) return GetTipoPiega();
    int W = 0, H = 0;
    // Fills W and H by reference and returns the number of pieces. The variables below must call
    // it before they read a size; without an offer all three stay 0.
    const auto dimensioni = [&] { return Offerta ? Offerta->CalcolaDimSeparatore(this, W, H) : 0; };
    if (uguale(name, "NSEP")) return dimensioni();
    if (uguale(name, "BSEP")) return dimensioni(), W;
    if (uguale(name, "HSEP")) return dimensioni(), H;
    if (uguale(name, "VELSEP")) return Offerta ? Offerta->GetVelocitaSeparatore(this) : 0;
    if (uguale(name, "ALETTESEP")) {
        // Fin count for a pitch of 25 mm with fold 3 and 33 mm otherwise: a width of 1000 gives 41
        // or 31. A width of 0 still gives 1.
        dimensioni();
        return std::floor(W / (GetTipoPiega() == 3 ? 25.0 : 33.0)) + 1;
    }
    return CUmidificatore::GetVariabile(name);
}

int CUmidifAdiabatico::GetLunghezza() {
    // A custom length wins even over the validity check. After that Lunghezza is reset first, so
    // an invalid section returns -1 but keeps 0 stored.
    if (Offerta && Offerta->LunghezzeCustom) return int(LunghezzaCustom);
    Lunghezza = 0;
    if (!IsValida()) return -1;
    if (GetLineaProdotto() == 2 || !Offerta) {
        Lunghezza = CBaseSect::GetLunghezza();
        return Lunghezza;
    }
    Lunghezza = LunghezzaTipo();
    return Lunghezza;
}

// True only when this section has a panel division on side 1 and the section before it has none on
// side 2; the first section has no neighbour and gives false.
bool CUmidifAdiabatico::DivisioneIngresso() {
    CBaseSect* prima = Posizione > 1 ? GetSezionePrecedente(1, false) : nullptr;
    return HasDivisionePannelli(1) != 0 && Posizione > 1 && prima && prima->HasDivisionePannelli(2) == 0;
}

double CUmidifAdiabatico::NumeroValore(int opzione, int valore, int numero) const {
    // The section's own value comes first, if it belongs to the option asked for; otherwise the
    // catalogue is searched, where the last matching row wins because the loop runs to the end. A
    // numero other than 2 reads the first value.
    const auto it = ValoriAccessori.constFind(valore);
    if (it != ValoriAccessori.constEnd() && it->idAccessorio == opzione)
        return numero == 2 ? it->val2 : it->val1;
    double n = 0;
    for (const infoCatalogoAccessorio& r : theCatalogoSezioni().GetAccessori(IdSezione))
        if (r.IDAccessorio == opzione && r.IDValAccessorio == valore) n = numero == 2 ? r.VAL2 : r.VAL1;
    return n;
}

bool CUmidifAdiabatico::PrimaBatteria() const {
    return COffer::IsBatteria(Posizione > 1 ? GetSezionePrecedente(1, false) : nullptr, 1);
}

QString CUmidifAdiabatico::TestoMaterialePannelli() const {
    const int pannello = Offerta ? Offerta->MatInterno : 0;
    // Material codes 1, 2 and 3 use the print texts of the zinc, aluminium and stainless
    // separators; another code gives an empty text.
    return pannello == 1 ? P(98160) : pannello == 2 ? P(98170) : pannello == 3 ? P(98150) : QString();
}

QString CUmidifAdiabatico::RigaMaterialeSeparatore(const MaterialeSeparatore& m) const {
    QString riga = P(102400);
    // The placeholder is replaced even when there is no material text, or "(V1)" itself would be
    // printed.
    ReplaceText(QStringLiteral("(V1)"), riga, m.testoStampa > 0 ? P(m.testoStampa) : QString());
    return riga;
}

QString CUmidifAdiabatico::RigaSeparatore(const MaterialeSeparatore& m) {
    // An empty format means that no separator was chosen, so there is no row.
    if (m.formato[0] == 0) return {};
    int W = 0, H = 0;
    const int pezzi = Offerta ? Offerta->CalcolaDimSeparatore(this, W, H) : 0;
    // Sizes are padded to four characters: 900 by 1200 prints as " 900X1200". The inner string has
    // to be built inside the call, since qUtf8Printable points into a temporary that lives only
    // until the statement ends.
    return QString::asprintf(m.formato, pezzi, int(GetTipoPiega()),
                             qUtf8Printable(QString::asprintf("%4.0fX%4.0f", double(W), double(H))));
}

double CUmidifAdiabatico::PerditaRigaSeparatore(int riga) {
    const double v = Offerta ? Offerta->GetVelocitaSeparatore(this) : 0;
    // The table loss is taken at 1.204 kg/m3 and scaled to the density at the offer's pressure: at
    // 90000 Pa the density is 1.07, so a loss of 50 becomes 44.4.
    const double d = GetPerditaCaricoTabella(riga, v, 0) / 1.204 * DensitaSeparatore(Offerta);
    return std::isfinite(d) ? d : 0;
}

// Builds the price item and also appends it to the section's DistintaBase, so every call adds a
// row there. Without an offer the price is marked as failed, W and H are 0 and no row is added.
priceInfo VoceSeparatore(CBaseSect& s, int kind, int materiale, const QString& testoMateriale,
                         int testoDescrizione, int testoDiBa2, int testoDiBa3, int& W, int& H) {
    priceInfo v;
    W = H = 0;
    COffer* o = s.Offerta;
    if (!o) {
        v.prezzoUnitario = COleCurrency::FailedPrice();
        return v;
    }
    v.prezzoUnitario = o->GetPrezzoSeparatore(&s, kind, materiale);
    // Sets W and H, so it has to run before the description puts them into "(V3)".
    v.quantita = o->CalcolaDimSeparatore(&s, W, H);
    v.pesoUnitario = o->GetPesoSeparatore(&s, kind, materiale, true);
    QString d = T(testoDescrizione);
    ReplaceText(QStringLiteral("(V1)"), d, testoMateriale);
    ReplaceText(QStringLiteral("(V2)"), d, QString::asprintf("%d", kind));
    ReplaceText(QStringLiteral("(V3)"), d, QString::asprintf("%4.0fX%4.0f", double(W), double(H)));
    v.testo = d;
    const QString diba = QStringLiteral("%1;%2;%3").arg(d, T(testoDiBa2), T(testoDiBa3));
    elemdistbase e;
    e.Set(100, 0, {}, s.IdSezione, o->IDOfferRighe, diba, v.quantita, QStringLiteral("NR"), v.prezzoUnitario,
          v.codice, s.GetNomeSezione(1), v.codicePrezzo, short(s.Posizione), v.pesoUnitario);
    s.DistintaBase.push_back(e);
    s.DistintaBase.back().tipoPrezzo = 100;
    return v;
}

priceInfo CUmidifAdiabatico::VoceSeparatore(const ArticoloSeparatore& a) {
    int W = 0, H = 0;
    // The zan:: is needed: inside the class the member's name hides the free function. The sizes
    // it returns are not used here.
    return zan::VoceSeparatore(*this, a.tipo, a.materiale, a.testoMateriale, a.testoDescrizione, a.testoDiBa2,
                               a.testoDiBa3, W, H);
}

void CUmidifAdiabatico::AggiungiSeparatore(const MaterialeSeparatore& m) {
    // Polypropylene adds neither a price nor a DistintaBase row.
    if (m.polipropilene) return;
    ArticoloSeparatore a;
    a.tipo = GetTipoPiega();
    a.materiale = m.codice;
    a.testoMateriale = m.testoMateriale > 0 ? T(m.testoMateriale) : QString();
    a.testoDiBa2 = a.tipo == 3 ? 506710 : 506700;
    Prezzi.push_back(VoceSeparatore(a));
    // A negative material code keeps its entry, but with a failed price in place of the one
    // calculated.
    if (m.codice < 0) Prezzi.back().prezzoUnitario = COleCurrency::FailedPrice();
}

// The accessories go in as one item with quantity 1, so their price is already the total.
void CUmidifAdiabatico::AggiungiAccessori() {
    priceInfo accessori;
    accessori.prezzoUnitario = GetPrezzoAccessori(-1);
    accessori.quantita = 1;
    Prezzi.push_back(accessori);
}

} // namespace zan

// ---- The page's calculations ---------------------------------------------------------------------

namespace zan {

// Efficiency depends on the air velocity and has to be set before CalcUmidificazione uses it.
// CalcoloOk stays 0 on failure; without an offer the velocity is taken as 0.
bool CalcolaUscitaAdiabatica(CUmidificatore& s) {
    const double v = s.Offerta ? s.Offerta->GetVelocita(s.Posizione) : 0;
    s.CalcoloOk = 0;
    s.RendimentoSaturazione = s.GetRendimentoSaturazione(v);
    if (!s.CalcUmidificazione(false)) {
        qCWarning(lcUmidificatore) << "humidifier at position" << s.Posizione << ": no outlet from the inlet"
                                   << s.TempIngresso << "°C" << s.UmRelIngresso << "% at efficiency"
                                   << s.RendimentoSaturazione;
        return false;
    }
    s.CalcoloOk = 1;
    return true;
}

// Replaces the inlet with the one read by LeggiCondizioniIngresso, which must happen before the
// calculation. When the offer does not calculate treatments it returns false and leaves CalcoloOk
// at 0.
bool IngressoDaTrattamento(CUmidificatore& s) {
    s.CalcoloOk = 0;
    if (!s.Offerta || !s.Offerta->CALCOLATRATTAMENTI) return false;
    const double v = s.Offerta->GetVelocita(s.Posizione);
    s.RendimentoSaturazione = s.GetRendimentoSaturazione(v);
    s.LeggiCondizioniIngresso();
    if (!s.CalcUmidificazione(false)) return false;
    s.CalcoloOk = 1;
    return true;
}

bool UscitaDaTrattamento(CUmidificatore& s) {
    // Nothing to do counts as success here, and CalcoloOk keeps its value, unlike in
    // IngressoDaTrattamento. The efficiency is not recalculated either: the stored one is used.
    if (!s.Offerta || !s.Offerta->CALCOLATRATTAMENTI) return true;
    s.LeggiCondizioniIngresso();
    s.CalcoloOk = 0;
    if (!s.CalcUmidificazione(false)) {
        qCWarning(lcUmidificatore) << "humidifier at position" << s.Posizione
                                   << ": no outlet from the treatment's inlet" << s.TempIngresso << "°C"
                                   << s.UmRelIngresso << "%";
        return false;
    }
    s.CalcoloOk = 1;
    return true;
}

bool UscitaDopoCaricamento(CUmidificatore& s) {
    s.CalcoloOk = 0;
    // An efficiency of 0 is one never calculated: it would give the inlet back.
    const double r = s.RendimentoSaturazione;
    // The negated test also catches NaN, and the calculation is then not even started.
    if (!(std::isfinite(r) && r > 0) || !s.CalcUmidificazione(false)) {
        qCInfo(lcUmidificatore) << "humidifier at position" << s.Posizione
                                << ": loaded without an outlet (inlet" << s.TempIngresso << "°C"
                                << s.UmRelIngresso << "%, efficiency" << r << ")";
        return false;
    }
    s.CalcoloOk = 1;
    return true;
}

// Depends only on the section just before this one in the offer; without an offer the answer is
// false.
bool RichiedeParaspruzzi(const CUmidifUgelli& s) {
    if (!s.Offerta) return false;
    const CBaseSect* prima = s.Offerta->GetSezionePrecedente(s.Posizione, 1);
    return COffer::IsBatteriaCalda(prima) || COffer::IsGiunzione(prima);
}

// Gives the id of the message to show, or 0 for none. Only a nozzle section can have one: a
// humidifier of another kind fails the cast and gives 0.
int AvvisoDopoRicalcolo(const CUmidificatore& s) {
    const auto* u = dynamic_cast<const CUmidifUgelli*>(&s);
    // A refused nozzle sizing keeps its reason on the page.
    if (u && (u->IdMessaggio == kTestoUgelliPassaggioBasso || u->IdMessaggio == kTestoUgelliSenzaPompa))
        return u->IdMessaggio;
    return u && u->HasPompa() ? 103335 : 0;
}

} // namespace zan
