/*
 * Loads the casing's structure components from [COMPONENTI STRUTTURA] into the offer's entry array
 * and prices the base frame from them. LoadComponentiStruttura composes the codes, queries them in
 * two sets, then adds the drain-pan sheet, the base-frame list and the packing.
 * CalcolaPrezzoBasamento takes entries 5 to 7 from that array, so the load has to come first.
 * LoadPrezzoProfilo looks up a single code and shares the row reader with the load. Both report
 * codes without a row through one list, which keeps a message from repeating. The other functions
 * work out sheet sizes and labour times.
 */
#include "casing/StructureComponents.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>
#include <cmath>

namespace zan {

// Only fields with a column are written. Quantita, Tempi and the other texts keep what the record
// held, so a reused record carries them over.
void OffertaStruttura::ReadComponenteStruttura(const CPrezzi& riga, infoCompStrut& r) {
    r.Tipo = riga.GetShort(2);
    r.Codice = riga.GetString(3);
    for (int i = 0; i < 3; ++i)
        r.Figure[size_t(i)] = riga.GetLong(4 + i);
    r.Peso = riga.GetDouble(7);
    r.Valore1 = riga.GetDouble(12);
    r.Valore2 = riga.GetDouble(13);
    r.TipoExtra = riga.GetShort(14);
    r.Prezzo = riga.GetCurrency(15);
    r.Descrizione = riga.GetString(16);
    r.Prezzo2 = riga.GetCurrency(17);
    r.Mancante = false;
}

// A code without a row gives a record without price or the row's figures,
// marked missing: a record reused for the next code must not price or weigh
// it like the one before. The user is told once per code until the list of missing
// codes is emptied (at the start of a price run).
bool COffer::LoadPrezzoProfilo(infoCompStrut& r, const QString& codice) {
    // The code "-1" means no component: only the price is reset, no query runs and nothing is
    // reported.
    if (codice == QStringLiteral("-1")) {
        r.Prezzo = COleCurrency();
        return true;
    }
    CPrezzi rs;
    const bool aperto =
        rs.Open(QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA] WHERE CODICE = ?"), 1, {codice});
    // A query that did not open and one without rows both fall through to the clearing below;
    // aperto tells them apart for the message.
    if (aperto && rs.MoveFirst() == db::kOk) {
        ReadComponenteStruttura(rs, r);
        return true;
    }
    // What a row would give is cleared; the caller's working values stay.
    r.Tipo = 0;
    r.Codice = codice;
    r.Figure = {};
    r.Peso = 0;
    r.Valore1 = r.Valore2 = 0;
    r.TipoExtra = 0;
    // Both prices get the failed amount instead of zero, so that a missing part does not pass for
    // a free one.
    r.Prezzo = r.Prezzo2 = COleCurrency::FailedPrice();
    r.Descrizione.clear();
    r.Mancante = true;
    // A query that cannot run has shown its error records already.
    if (aperto) SegnalaMancante(codice, QStringLiteral("NO Profile price: %1").arg(codice));
    return false;
}

QString COffer::GetSimboloValuta() {
    return QStringLiteral("\u20ac");
}

QString COffer::FormatPrezzoValuta(const COleCurrency& importo) {
    return QStringLiteral("%1 %2").arg(GetSimboloValuta(), FormatCurrency(importo));
}

// Replaces negative placeholders in place. The material comes first because thickness -1 is looked
// up for the resolved material: with materiale -4 and spessore -1, the material becomes MatEsterno
// and the thickness is the one of that material.
int COffer::RisolviLamiera(double& spessore, int& materiale) const {
    switch (materiale) {
    case -2:
        materiale = matBacinella;
        break;
    case -1:
        materiale = Viteria;
        break;
    case -4:
        materiale = MatEsterno;
        break;
    case -5:
        materiale = MatInterno;
        break;
    default:
        break;
    }
    // Thickness -2 uses the drain-pan material whatever materiale is, and -4 and -5 become 0.
    // Another negative value, such as -3, stays as it is, and CalcDimensioniLamiera then rejects
    // it.
    if (spessore == -1)
        spessore = GetSpessoreLamiera(materiale, 1);
    else if (spessore == -2)
        spessore = GetSpessoreLamiera(matBacinella, 2);
    else if (spessore == -4 || spessore == -5)
        spessore = 0;
    return materiale;
}

// The first two values are the sides, the next eight are four pairs of edge values, hence the
// minimum of ten. When the result is false, lato1 and lato2 are left untouched.
bool COffer::CalcDimensioniLamiera(double& lato1, double& lato2, const CQuotaLamiera* parte,
                                   CBaseSect* sezione) {
    if (!parte || parte->valori.size() < 10) return false;
    const std::vector<double>& s = parte->valori;
    double t = parte->spessore;
    // A material formula that cannot be evaluated sizes nothing.
    const EsitoFormula esito = ValutaFormula(parte->formulaMateriale, sezione);
    const double materiale = esito.valore;
    // Written as a negated "less than" so that NaN is refused too. The bound keeps the conversion
    // to int below defined.
    if (!esito.valida || !(std::fabs(materiale) < 2147483648.0)) return false; // no material code
    int m = int(materiale);
    RisolviLamiera(t, m);
    if (t < 0) return false; // a placeholder no value resolves
    // Counts how many of the two pairs starting at a and b have a sum above 0, so it gives 0, 1 or
    // 2.
    auto bordi = [&](size_t a, size_t b) { return int(s[a] + s[a + 1] > 0) + int(s[b] + s[b + 1] > 0); };
    const int c1 = std::min(bordi(2, 4), 2);
    // The second side starts from the first side's count and is capped at 2. With thickness 2,
    // sides 500 and 300 and only the pairs at 2 and 6 above 0, c1 is 1 and c2 is 2, which gives
    // 502 and 304.
    const int c2 = std::min(c1 + bordi(6, 8), 2);
    lato1 = RoundTo(s[0] + c1 * t, 1);
    lato2 = RoundTo(s[1] + c2 * t, 1);
    return true;
}

// The key is compared without regard to case and stored before the message. In TestMode the
// message is left out but the list still fills, so the missing codes can be read from it.
void COffer::SegnalaMancante(const QString& chiave, const QString& testo) {
    if (ComponentiMancanti.contains(chiave, Qt::CaseInsensitive)) return;
    ComponentiMancanti << chiave;
    if (!TestMode) MessageBox(testo);
}

// Uses the bare code as key, as LoadPrezzoProfilo does, so a code reported by either one stays
// quiet in the other.
void COffer::SegnalaStrutturaMancante(const QString& codice) {
    SegnalaMancante(codice, QStringLiteral("Prezzo componente struttura mancante: %1").arg(codice));
}

namespace {

// Product line 2 prices no structure components: a row keeps its code,
// texts and sizes only.
void SenzaPrezzo(infoCompStrut& r) {
    r.Testo3.clear();
    r.Intero2 = -1;
    r.Prezzo = COleCurrency();
    r.Peso = 0;
}

// "CODICE = ? OR CODICE = ? ..." for n codes.
QString CriterioCodici(int n) {
    // The codes themselves are bound as parameters in the same order. n must be at least 1, since
    // 0 gives an empty text and leaves the WHERE without a condition.
    QStringList parti;
    for (int i = 0; i < n; ++i)
        parti << QStringLiteral("CODICE = ?");
    return parti.join(QStringLiteral(" OR "));
}

} // namespace

// A code without a row is not a failure: it is reported and the load goes on. False means that a
// query could not run; by then the entries have been reset and may be only partly filled.
bool COffer::LoadComponentiStruttura() {
    const bool linea2 = GetLineaProdotto() == 2;
    // The codes of the unit's series, panel build-up and base-frame kind.
    const QString serie = GetCodiceProfili(false);
    // The series text is appended as it comes, so it must bring its own separator: "-4025" gives
    // "P1-4025", the form of the fixed alternative codes below.
    CodiceProfilo = QStringLiteral("P1") + serie;
    CodiceOmega = QStringLiteral("P2") + serie;
    CodiceAngolo = QStringLiteral("A") + serie;
    CodiceGiunto = QStringLiteral("G") + serie;
    CodicePannelloStruttura = CodicePannello(MatEsterno, MatInterno, SpessorePannelli, Isolante);
    const QString zincato = Basamento == 2 ? QStringLiteral("-ZN") : QString();
    CodiceProfiloBasamento = QStringLiteral("PB100") + zincato;
    CodiceAngoloBasamento = QStringLiteral("ANGBAS") + zincato;
    CodiceSquadraBasamento = QStringLiteral("SQUAD_BAS") + zincato;
    CodiceGuarnizione =
        (Serie == 3 || Serie == 6 || Serie == 7) ? QStringLiteral("GUARNTT") : QStringLiteral("GUARN");
    CodiceProfiloVano = QStringLiteral("P1-4025");
    CodiceOmegaVano = QStringLiteral("P2-4025");
    CodiceAngoloVano = QStringLiteral("A-4025");
    CodiceGiuntoVano = QStringLiteral("G-4025");
    // Has to run before the second query, which binds CodicePannelloVanoTecnico.
    AggiornaCodicePannelloVanoTecnico();

    // A code without a row keeps the entry as loaded before (its price and
    // weight per unit); an entry never loaded stays empty, marked missing, and
    // an item that needs it gives the unit no price.
    const auto prima = ComponentiStruttura;
    // The flag alone does not prove a load, because a default record has Mancante false as well;
    // the empty code gives it away.
    const auto caricata = [&](size_t k) { return !prima[k].Mancante && !prima[k].Codice.isEmpty(); };
    ComponentiStruttura.fill(infoCompStrut{});
    TempiStruttura.assign(ComponentiStruttura.size(), {});
    FlagPannelloComponente = false;

    // Reads the rows of `codici` into the entries `primo` + TIPOCOMP - 1;
    // a code that no row gave is reported. False when the query cannot run.
    const auto leggi = [&](const QStringList& codici, size_t primo, bool pannello) {
        CPrezzi rs;
        QVariantList valori;
        for (const QString& c : codici)
            valori << c;
        if (!rs.Open(QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA] WHERE ") +
                         CriterioCodici(int(codici.size())) + QStringLiteral(" ORDER BY TIPOCOMP"),
                     1, valori)) {
            MessageBox(QStringLiteral("Prezzi elementi struttura non caricati"));
            return false;
        }
        std::vector<bool> letto(codici.size(), false);
        // A row is placed by its TIPOCOMP, a missing code by its position in codici. The two agree
        // only while the list is in TIPOCOMP order: in the second set, kind 3 and the third code
        // both lead to entry 17.
        for (; rs.HasRow(); rs.MoveNext()) {
            const int tipo = rs.GetShort(2);
            const QString codice = rs.GetString(3);
            // The code of a skipped row stays unread, so it is also reported as missing below.
            if (tipo < 1 || tipo > int(codici.size())) {
                qWarning("[COMPONENTI STRUTTURA] %s: kind %d has no structure entry", qPrintable(codice),
                         tipo);
                continue;
            }
            infoCompStrut& r = ComponentiStruttura[primo + size_t(tipo - 1)];
            ReadComponenteStruttura(rs, r);
            if (linea2) SenzaPrezzo(r);
            // The loop does not stop at the first match, so that a code listed twice is marked in
            // both places.
            for (qsizetype i = 0; i < codici.size(); ++i)
                if (codici[i].compare(codice, Qt::CaseInsensitive) == 0) letto[size_t(i)] = true;
            // Kind 5 is a panel in both sets, but only the standard panel of the first set may
            // give the size limits, the flag and the code.
            if (pannello && tipo == 5) {
                LunghezzaMaxPannello = rs.GetDouble(12);
                LarghezzaMaxPannello = rs.GetDouble(13);
                FlagPannelloComponente = rs.GetShort(14) == 0;
                CodicePannelloStruttura = codice;
            }
        }
        for (qsizetype i = 0; i < codici.size(); ++i)
            if (!letto[size_t(i)]) {
                const size_t k = primo + size_t(i);
                if (caricata(k)) {
                    ComponentiStruttura[k] = prima[k];
                } else {
                    // Empty but for its code, so that what reads it names it.
                    ComponentiStruttura[k].Codice = codici[i];
                    ComponentiStruttura[k].Mancante = true;
                }
                // Reported also when the earlier entry was put back, so the user learns that its
                // price is not from this load.
                SegnalaStrutturaMancante(codici[i]);
            }
        return true;
    };
    // In entry order: the codes of TIPOCOMP 1 to 9.
    if (!leggi({CodiceProfilo, CodiceOmega, CodiceAngolo, CodiceGiunto, CodicePannelloStruttura,
                CodiceProfiloBasamento, CodiceAngoloBasamento, CodiceSquadraBasamento, CodiceGuarnizione},
               0, true))
        return false;
    if (!leggi({CodiceProfiloVano, CodiceOmegaVano, CodiceAngoloVano, CodiceGiuntoVano,
                CodicePannelloVanoTecnico},
               15, false))
        return false;

    // The drain-pan sheet: its piece limits and entry 10.
    GetPrezzoLamieraBacinella(1, 0, nullptr);

    // A filled list is kept across loads; an empty one is queried again the next time.
    if (ComponentiBasamento.empty()) {
        CPrezzi rs;
        if (!rs.Open(
                QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA] WHERE TIPOCOMP = 12 ORDER BY CODICE"),
                1)) {
            MessageBox(QStringLiteral("Prezzi basamento non calcolati"));
            return false;
        }
        for (; rs.HasRow(); rs.MoveNext()) {
            infoCompStrut r;
            ReadComponenteStruttura(rs, r);
            if (linea2) SenzaPrezzo(r);
            ComponentiBasamento.push_back(std::move(r));
        }
    }

    {
        CPrezzi rs;
        if (!rs.Open(QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA] WHERE TIPOCOMP = 13"), 1)) {
            MessageBox(QStringLiteral("Errore calcolo prezzi imballo"));
            return false;
        }
        // Packing has a query of its own because kind 13 lies outside the entry mapping above.
        // Price and weight come from the first row, else from the entry loaded before, else they
        // stay at these reset values.
        PrezzoImballoMq = COleCurrency();
        PesoImballoMq = 0;
        if (rs.HasRow()) {
            infoCompStrut& r = ComponentiStruttura[11];
            ReadComponenteStruttura(rs, r);
            if (linea2) SenzaPrezzo(r);
            PrezzoImballoMq = r.Prezzo;
            PesoImballoMq = r.Peso;
        } else {
            if (caricata(11)) {
                ComponentiStruttura[11] = prima[11];
                PrezzoImballoMq = prima[11].Prezzo;
                PesoImballoMq = prima[11].Peso;
            } else {
                ComponentiStruttura[11].Mancante = true;
            }
            SegnalaStrutturaMancante(QStringLiteral("TIPOCOMP 13"));
        }
    }

    // Machining allowances of the panels.
    QuoteLavorazione = {SpessorePannelli == 1 ? 2.0 : 3.0, 0, 3, 3, 3, 3, 0, 0};
    return true;
}

// Sums the times of the code's curves. riga may be null when only the total is wanted; otherwise
// it needs room for 20 values. With azzera false the times add to those already in the row.
double COffer::GetTempiComponente(double valore, double* riga, double quantita, const QString& codice,
                                  bool azzera) const {
    // Cleared before the lookup, so a code without curves leaves zeros and not the times of an
    // earlier call.
    if (riga && azzera) std::fill(riga, riga + 20, 0.0);
    const auto* curve = theCatalogoSezioni().TempiComponenti().Curves(codice);
    if (!curve) return 0;
    double totale = 0;
    for (const CTempiComponenti::Curve& c : *curve) {
        // The curve is read at valore and then scaled: a curve value of 3 with quantita 4 adds 12.
        // An idcc outside 1 to 20 counts in the total but has no place in the row.
        const double t = CTempiComponenti::Interpolate(c, valore) * quantita;
        if (riga && c.idcc >= 1 && c.idcc <= 20) riga[c.idcc - 1] += t;
        totale += t;
    }
    return totale;
}

// Weights, quantities and descriptions are set anew, but MinutiStruttura is added to, so a second
// call without a reset counts the minutes twice.
COleCurrency COffer::CalcolaPrezzoBasamento() {
    PesiUnita[5] = PesiUnita[6] = PesiUnita[7] = 0;
    if (TempiStruttura.size() < ComponentiStruttura.size()) TempiStruttura.resize(ComponentiStruttura.size());
    infoCompStrut& profilo = ComponentiStruttura[5];
    infoCompStrut& angolo = ComponentiStruttura[6];
    infoCompStrut& squadra = ComponentiStruttura[7];
    // Every module that stands on a base frame has its four corners.
    int angoli = 0, rinforzi = 0;
    double metri = 0;
    // Cleared once here, because the calls in the loop pass azzera false to gather the times of
    // the pieces.
    TempiStruttura[5].fill(0);
    for (const infoPannelliSezione& m : Moduli) {
        if (!m.Basamento.empty()) angoli += 4;
        for (const infoBasamento& b : m.Basamento) {
            if (b.BRINFORZO) ++rinforzi;
            metri += b.LunghezzaM;
            PesiUnita[5] += profilo.Peso * b.LunghezzaM;
            MinutiStruttura += GetTempiComponente(b.LunghezzaM, TempiStruttura[5].data(), b.LunghezzaM,
                                                  profilo.Codice, false);
        }
    }
    // Two brackets go with each reinforcement piece: 3 reinforcements need 6.
    const int squadre = 2 * rinforzi;

    const COleCurrency prezzoAngoli = angolo.Prezzo * angoli;
    MinutiStruttura += GetTempiComponente(4, TempiStruttura[6].data(), angoli, angolo.Codice, true);
    PesiUnita[6] = angolo.Peso * angoli;

    const COleCurrency prezzoSquadre = squadra.Prezzo * squadre;
    MinutiStruttura += GetTempiComponente(2, TempiStruttura[7].data(), squadre, squadra.Codice, true);
    PesiUnita[7] = squadra.Peso * squadre;

    COleCurrency prezzoProfilo;
    // The profile is priced by weight, corners and brackets by piece. At 2.5 kg per metre, 12 m
    // make 30 kg, which multiply the price; Quantita below is therefore in kg for the profile and
    // in pieces for the other two.
    ScaleCurrency(prezzoProfilo, profilo.Peso * metri, profilo.Prezzo);

    profilo.Quantita = profilo.Peso * metri;
    profilo.Descrizione = theTextTable.Text(155050);
    angolo.Quantita = angoli;
    angolo.Descrizione = theTextTable.Text(155060);
    squadra.Quantita = squadre;
    squadra.Descrizione = theTextTable.Text(155070);
    return prezzoProfilo + prezzoAngoli + prezzoSquadre;
}

VarianteAutomazione MakeVariantOmesso() {
    return {kVtError, kParametroNonTrovato};
}

double GetValoreZero(int, double, double, double) {
    return 0;
}

} // namespace zan
