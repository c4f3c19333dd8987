// The steam humidifier's selection and sizing: the network-steam lances,
// the producer model search through the humidifier maker's component, the
// producer rows of a machine (product line 2), the atomiser sizing; its
// load (the chamber size checked against the catalogue) and its prices.
#include "sections/humidifiers/UmidifVapore.h"

#include "components/humidifier/HumidifierComponent.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"
#include "sections/humidifiers/UmidifAdiabatici.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

// Turns a wanted steam flow into a moisture rise of the air, and from there picks a producer model
// or a steam lance, sizes the atomiser, prices the result and writes it to a grid. Seleziona
// drives the producer and network-steam variants; CalcolaUmidificazioneAtomizzatore drives the
// atomiser. The steps pass their results on through members: CalcoloOk tells that equipment was
// found, Valida that the section as a whole holds. BuildPrezzi fills Prezzi in an order that
// depends on the variant, and FillDatiComponenti reads it back by position, so the two must change
// together.
Q_DECLARE_LOGGING_CATEGORY(lcUmidificatore)

namespace zan {

namespace {

// The catalogue's lance, producer and chamber rows are matched on their
// numbers within this tolerance (capacities are stored as reals).
constexpr double kTolleranzaPortata = 0.005;

// The catalogue has a pressure-drop row of this id.
bool HasPerditaTabella(int id) {
    // A table that cannot be opened counts as having no row, so the grid then shows a dash instead
    // of a drop.
    db::Recordset rs = theCatalogoSezioni().Perdite();
    return rs.isOpen() &&
           rs.find(QStringLiteral("IDSEZIONE = %1").arg(id), 0, db::SearchDirection::Forward, 0);
}

// Mass flow of the air: the volume flow times 1.2, the usual density of air in kg/m³. It is 0
// without an offer, so code that divides by it tests it first.
double aria(const CUmidifVapore& s) {
    return s.Offerta ? s.Offerta->GetPortata(s.Posizione) * 1.2 : 0;
}

} // namespace

// ---- Load ---------------------------------------------------------------------------------------------

// False only when the catalogue answers that the size is missing or
// disabled: a catalogue that cannot be asked (not open, no such table)
// keeps the stored size rather than replacing it on every load.
bool CUmidifVapore::IsCameraValida() const {
    const db::Database& m = theCatalogoSezioni().Macchine();
    if (!m.isOpen()) {
        qCWarning(lcUmidificatore) << "steam humidifier: no machines catalogue to check chamber size"
                                   << LenCamera << "against";
        return true;
    }
    // Only the presence of a row matters; the selected column is not read.
    db::Statement st = m.prepare(
        QStringLiteral("SELECT DIMENSIONIREALI FROM UMIDIFICATORI_HUMIFOG_DIMENSION WHERE IDFOG = ? AND "
                       "ABILITA <> 0"));
    // A failed prepare or bind is treated as "cannot ask", not as "not found", so a stored size is
    // not replaced because of a database fault.
    if (!st.isValid() || !st.bind(1, int(LenCamera))) {
        qCWarning(lcUmidificatore) << "steam humidifier: the chamber sizes cannot be read; size" << LenCamera
                                   << "kept";
        return true;
    }
    return st.next();
}

// The base class loads first because the check needs the stored LenCamera. A size below 1 is not
// checked and stays as it is. Replacing a size does not fail the load: the user is told and the
// result is still true.
bool CUmidifVapore::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    const bool ok = CUmidificatore::LoadSezione(rowset, ignored, sectionRowId);
    if (!ok) return false;
    if (LenCamera >= 1 && !IsCameraValida()) {
        qCWarning(lcUmidificatore) << "steam humidifier row" << sectionRowId << ": chamber size" << LenCamera
                                   << "is not in the catalogue; size 1 taken";
        LenCamera = 1;
        MessageBox(theTextTable.Text(157200));
    }
    return true;
}

// ---- The selection command -------------------------------------------------------------------------------

double CUmidifVapore::GetIncrementoDaPortata(double portata) const {
    // Grams of steam per kg of air, to one decimal. With 1000 m³/h the air is 1200 kg/h, so 7 kg/h
    // of steam gives 7000 / 1200 = 5.83, returned as 5.8. The negated test also catches a flow
    // that is not a number.
    const double a = aria(*this);
    if (!(a > 0)) return 0;
    return RoundTo(portata * 1000 / a, 1);
}

// The inverse of GetIncrementoDaPortata, but starting from a DeltaX that may have been rounded:
// 5.8 over 1200 kg/h gives 6.96 kg/h, not the 7 it came from.
double CUmidifVapore::GetPortataRichiesta() const {
    return DeltaX * aria(*this) / 1000;
}

// Returns the id of a text for the user, or 0 when there is nothing to say. 10520 and 10525 are
// notices; 30170 and 30240 report a failure. An empty model search clears CalcoloOk but not
// Valida, so read CalcoloOk, not the returned id, to know whether a model was found.
int CUmidifVapore::Seleziona() {
    // Cleared before the first return, so that no exit leaves an earlier selection marked as
    // found. The variants not handled here leave with these two reset and the other members
    // untouched.
    CalcoloOk = 0;
    DeltaXCalcolato = 0;
    const int variante = GetVariante();
    if (variante != VaporeRete && variante != VaporeProduttore) return 0;
    const double f = PortataVapore;
    // A missing offer ends here too, since aria() then gives 0.
    if (f == 0 || !(aria(*this) > 0)) {
        qCWarning(lcUmidificatore) << "steam humidifier at position" << Posizione << ": no steam flow"
                                   << (aria(*this) > 0 ? "" : "(no air flow)");
        Valida = 0;
        Modelli.clear();
        // No steam: the air leaves as it enters, never with an earlier outlet.
        TempUscita = TempIngresso;
        UmRelUscita = UmRelIngresso;
        return 30240;
    }
    const double d = GetIncrementoDaPortata(f);
    DeltaXCalcolato = d;
    int avviso = 0;
    if (variante == VaporeProduttore) {
        // Set before the search, which runs the isothermal calculation and falls back on DeltaX
        // when the steam flow is 0. The lance branch gets its DeltaX only further down, so a
        // failed lance choice keeps the earlier value.
        DeltaX = d;
        SelezionaModello();
        // Runs whether or not the search found a model, and must stay ahead of
        // CaricaDatiProduttore, which writes the producer's data.
        AzzeraProduttore();
        if (CalcoloOk && !Modelli.empty()) {
            // A remembered position is kept only while it fits the new list. The search leaves one
            // model at most, so a position of 2 goes back to 0.
            if (PosComboProduttori < 0 || PosComboProduttori >= int(Modelli.size())) PosComboProduttori = 0;
            IdProduttore = PosComboProduttori;
            // The control kind follows the chosen model: a search result carries 0 from the first
            // pass or 3 from the second. BuildPrezzi later decides from it whether a probe is
            // priced.
            TipoControllo = Modelli[size_t(PosComboProduttori)].TipoControllo;
            // A model beyond the producers' range shows its own note.
            if (!CaricaDatiProduttore(IdProduttore)) return TestoAvviso.isEmpty() ? 30170 : 0;
        }
        avviso = Offerta && Offerta->VanoTecnico ? 0 : 10520;
    } else if (!SelezionaLanceRete()) {
        return 30170;
    } else {
        avviso = 10525;
    }
    DeltaX = d;
    // Valida is tested first, so the calculation is skipped after a failed step. For a producer
    // this is its second run: SelezionaModello already needed one for its search input.
    Valida = Valida && CalcUmidificazioneIsoterma() ? 1 : 0;
    if (!Valida) return 30240;
    return avviso;
}

// ---- Producer rows of the machine (product line 2)
// ----------------------------------------------------------

void CUmidifVapore::CaricaProduttori(int) {
    // Fills Produttori with the rows of the offer's machine and takes steam flow and moisture rise
    // from the first. Without rows Valida drops to 0 and PortataVapore keeps its value.
    Produttori.clear();
    const db::Database& m = theCatalogoSezioni().Macchine();
    const int macchina = Offerta ? Offerta->GetNumeroMacchina(99) : -1;
    // A closed catalogue gives an empty statement, so it ends in the same "no rows" exit as a
    // machine without producers.
    db::Statement st = m.isOpen()
                           ? m.prepare(QStringLiteral(
                                 "SELECT DESCRPROD, PORTATAVAP, QTYPROD, CODLANCIA, QTYLANCIA, PATHNUMBER, "
                                 "POTENZAASS FROM [SEZIONE PRODUTTORE] WHERE IDMAcchina = ? ORDER BY "
                                 "IDPRODUTTORE"))
                           : db::Statement();
    // The values are placed by position: the SELECT list, the column numbers counted from 1 and
    // the fields of ProduttoreModelInfo must keep the same order.
    if (st.isValid() && st.bind(1, macchina))
        while (st.next())
            Produttori.push_back({st.toText(1), st.toDouble(2), st.toInt(3), st.toText(4), st.toInt(5),
                                  st.toText(6), st.toDouble(7)});
    if (Produttori.empty()) {
        qCWarning(lcUmidificatore) << "steam humidifier: machine" << macchina << "has no producer rows";
        Valida = 0;
        return;
    }
    // The first row by IDPRODUTTORE becomes the current one, hence position 0 next to it. Its rise
    // is kept to two decimals: 10 kg/h of steam into 1200 kg/h of air gives 8.33.
    PortataVapore = Produttori.front().PortataVapore;
    PosProduttoreModelInfo = 0;
    const double a = aria(*this);
    DeltaXProduttore = a > 0 ? RoundTo(PortataVapore * 1000 / a, 2) : 0;
}

// ---- Producer model search --------------------------------------------------------------------------------

void CUmidifVapore::SelezionaModello() {
    // Starts out as a success, and the failing exits below take it back. Modelli ends up empty or
    // with a single entry.
    CalcoloOk = 1;
    Modelli.clear();
    // Must come before the search input is filled, because that input includes the outlet
    // temperature and humidity.
    Valida = CalcUmidificazioneIsoterma() ? 1 : 0;
    if (!Valida) {
        CalcoloOk = 0;
        return;
    }
    const double a = aria(*this);
    // With no steam flow set, the flow that DeltaX asks for is used: a DeltaX of 5 over 1200 kg/h
    // gives 6 kg/h. Seleziona returns earlier on a flow of 0, so this serves other callers.
    double s = PortataVapore;
    if (s == 0) s = DeltaX * a / 1000;
    // Producer kind, later matched against TIPOPRODUTTORE. Supply 1 gives 3 whatever the water;
    // otherwise water 0 gives 1 and water 1 gives 2. Any other water keeps the kind passed in.
    auto tipoProduttore = [this](int precedente) {
        if (TipoAlimentazione == 1) return 3;
        if (TipoAcqua == 0) return 1;
        if (TipoAcqua == 1) return 2;
        return precedente;
    };
    if (GetLineaProdotto() == 2) {
        if (PosProduttoreModelInfo < 0 || PosProduttoreModelInfo >= short(Produttori.size())) {
            CalcoloOk = 0;
            return;
        }
        const ProduttoreModelInfo& r = Produttori[size_t(PosProduttoreModelInfo)];
        // The hose and the other fields a machine row does not have keep the defaults of
        // infoproduttore.
        infoproduttore m;
        m.Codice = r.Descrizione.trimmed();
        m.NumeroProduttori = r.NumeroProduttori;
        m.PotenzaAssorbita = r.PotenzaAssorbita;
        m.CodiceLancia = r.CodiceLancia.trimmed();
        m.NumeroLance = r.NumeroLance;
        m.Portata = r.PortataVapore;
        m.TipoProduttore = tipoProduttore(1);
        Modelli.push_back(m);
        return;
    }
    using namespace humidifier;
    IHumidifierComponent& c = theHumidifierComponent();
    std::vector<std::pair<infoproduttore, int>> trovati; // the record and its finding order
    int ultimoErrore = 0, tipo = 1;
    // Both passes add to one list. They differ in the first-pass flag of the input, in the code
    // filter and in the control kind given to their models.
    for (int pass = 0; pass < 2; ++pass) {
        SearchInput in{};
        in[search::InWidth] = (Offerta ? Offerta->GetBase1(Posizione) : 0) + 160;
        in[search::InHeight] = (Offerta ? Offerta->GetAlt1(Posizione) : 0) + 160;
        in[search::InConst2] = 1000;
        // Pa to bar. Without an offer the standard sea-level pressure of 101325 Pa is taken.
        in[search::InPressure] = (Offerta ? Offerta->PressioneAria : 101325) / 100000;
        in[search::InAirFlow] = Offerta ? Offerta->GetPortata(Posizione) : 0;
        in[search::InSupply5] = TipoAlimentazione == 1 ? 1 : 0;
        in[search::InSupply6] = TipoAlimentazione == 1 ? 1 : 6;
        in[search::InFirstPass] = pass == 0 ? 1 : 0;
        in[search::InWater] = TipoAcqua == 1 ? 1 : 0;
        in[search::InConst10] = 4;
        in[search::InTempIn] = TempIngresso;
        in[search::InRhIn] = UmRelIngresso;
        in[search::InTempOut] = TempUscita;
        in[search::InRhOut] = UmRelUscita;
        in[search::InSteamFlow] = s;
        // A negative result is an error code with its sign turned: -3 looks up the text of error
        // 3. An error does not stop the other pass, and only the last one is remembered.
        const int n = c.SearchModels(in);
        if (n < 0) {
            ultimoErrore = SearchErrorText(-n);
            continue;
        }
        for (int j = 0; j < n; ++j) {
            ModelData d;
            Preset(d);
            // Slot 0 carries the index of the wanted model into the call. The index counts within
            // the search just made, so the models are read before the next pass searches again.
            d[0] = QVariant(short(j));
            if (c.GetModelData(d) == 0 || d[search::DataSkip].toDouble() > 0) continue;
            const QString codice = d[search::DataCode].toString();
            // The code filters (the maker's line 001; proportional "X" models
            // in the second pass only, full-control "Y" ones in the first)
            // apply to electric producers on mains water only.
            if (TipoAlimentazione == 0 && TipoAcqua == 0) {
                // This code passes the filters in either pass, so it can be chosen;
                // CaricaDatiProduttore then turns it down with a text of its own.
                const bool contatto = codice.trimmed() == QLatin1String("CONTACT CAREL");
                if (!contatto && codice.mid(7, 3) != QLatin1String("001")) continue;
                const QChar k = codice.size() > 5 ? codice.at(5) : QChar();
                if (pass == 0 && k == u'X') continue;
                if (pass == 1 && k == u'Y') continue;
            }
            infoproduttore m;
            m.Codice = codice;
            // Rounded to a whole number because the sort below compares these counts for equality,
            // where a tiny fraction would upset the order.
            m.NumeroProduttori = RoundTo(d[1].toDouble(), 0);
            m.PotenzaAssorbita = RoundTo(d[2].toDouble(), 2);
            m.CodiceLancia = d[3].toString();
            m.NumeroLance = RoundTo(d[4].toDouble(), 0);
            m.CodiceTubo = d[5].toString();
            m.Valore7 = RoundTo(d[6].toDouble(), 0);
            m.MetriTubo = RoundTo(d[7].toDouble(), 2);
            m.Testo9 = d[8].toString();
            m.Valore10 = RoundTo(d[9].toDouble(), 0);
            m.Valore11 = RoundTo(d[10].toDouble(), 2);
            m.Testo12 = d[11].toString();
            m.Valore13 = RoundTo(d[12].toDouble(), 0);
            m.Valore14 = RoundTo(d[13].toDouble(), 2);
            // Two decimals are enough for CaricaDatiProduttore, which looks for this capacity in
            // the catalogue within kTolleranzaPortata: 10.004 becomes 10.00 and matches a stored
            // 10.
            m.Portata = RoundTo(d[14].toDouble(), 2);
            m.CodiceRaccordo = d[15].toString();
            m.QuantitaRaccordo = RoundTo(d[16].toDouble(), 2);
            m.Valore18 = RoundTo(d[17].toDouble(), 2);
            m.TipoControllo = pass == 0 ? 0 : 3;
            // The kind carries over from model to model and into the second pass, starting at 1,
            // for the water values that do not set one.
            tipo = tipoProduttore(tipo);
            m.TipoProduttore = tipo;
            trovati.push_back({m, int(trovati.size())});
        }
    }
    if (!trovati.empty()) {
        // Fewest producers first, then the control kind (first pass first),
        // then the finding order: a strict order for every pair.
        std::sort(trovati.begin(), trovati.end(), [](const auto& a, const auto& b) {
            // The number of producers outweighs the pass: a second-pass model with one producer
            // goes ahead of a first-pass model with two.
            if (a.first.NumeroProduttori != b.first.NumeroProduttori)
                return a.first.NumeroProduttori < b.first.NumeroProduttori;
            if (a.first.TipoControllo != b.first.TipoControllo)
                return a.first.TipoControllo < b.first.TipoControllo;
            return a.second < b.second;
        });
        // Only the front of the sorted list is kept, so 0 is the one usable position in Modelli.
        Modelli.push_back(trovati.front().first);
    }
    if (Modelli.empty()) {
        CalcoloOk = 0;
        // The user gets a message only when the component reported an error. If it found models
        // but the filters dropped them all, CalcoloOk 0 is the only sign.
        if (ultimoErrore > 0) {
            qCWarning(lcUmidificatore)
                << "steam humidifier at position" << Posizione << ": no producer model";
            MessageBox(theTextTable.Text(ultimoErrore));
        }
    }
}

// Copies the chosen model into the section's members once the catalogue has both its producer and
// its lance. The failing exits clear CalcoloOk and Valida and call AzzeraProduttore, so half of a
// match is not kept.
bool CUmidifVapore::CaricaDatiProduttore(int index) {
    TestoAvviso.clear();
    if (index < 0 || index >= int(Modelli.size())) {
        CalcoloOk = 0;
        Valida = 0;
        AzzeraProduttore();
        return false;
    }
    const infoproduttore m = Modelli[size_t(index)];
    if (m.Codice.trimmed() == QLatin1String("CONTACT CAREL")) {
        CalcoloOk = 0;
        Valida = 0;
        AzzeraProduttore();
        // A text here is what tells Seleziona that the refusal is already explained: it then
        // returns 0, and 30170 when the text is empty.
        TestoAvviso = theTextTable.Text(30165);
        return false;
    }
    const db::Database& db = theCatalogoSezioni().Macchine();
    bool produttore = false, lancia = false;
    if (db.isOpen()) {
        // The producer row by its capacity (within a tolerance) and kind.
        db::Statement p = db.prepare(QStringLiteral("SELECT PESO, LARGHEZZA, PROFONDITA, SPORGENZA, TEMPO "
                                                    "FROM [PRODUTTORI] WHERE ABS(POTENZA - ?) < ? AND "
                                                    "TIPOPRODUTTORE = ?"));
        // The values are bound in the order of the question marks: capacity, tolerance, kind. If
        // several rows fit, the first one returned is used.
        if (p.isValid() && p.bindAll({m.Portata, kTolleranzaPortata, m.TipoProduttore}) && p.next()) {
            produttore = true;
            PesoProduttore = p.toDouble(1);
            LarghezzaProduttore = p.toDouble(2);
            ProfonditaProduttore = p.toDouble(3);
            SporgenzaProduttore = p.toDouble(4);
            TempoProduttore = p.toDouble(5);
        }
        QString codiceLancia = m.CodiceLancia;
        if (GetLineaProdotto() == 2 && PosProduttoreModelInfo >= 0 &&
            PosProduttoreModelInfo < short(Produttori.size()))
            codiceLancia = Produttori[size_t(PosProduttoreModelInfo)].CodiceLancia.trimmed();
        db::Statement l = db.prepare(
            QStringLiteral("SELECT NUMERO, LUNG, PESO FROM [LANCE_UMIDIFICAZIONE] WHERE CODICE = ?"));
        if (l.isValid() && l.bind(1, codiceLancia) && l.next()) {
            lancia = true;
            // Two names to keep apart: NumeroLanciaProduttore is the lance's catalogue number,
            // used to build its price code, while NumeroLanceProduttore is how many lances there
            // are.
            NumeroLanciaProduttore = l.toInt(1);
            LunghezzaLanciaProduttore = l.toInt(2);
            PesoLancia = l.toDouble(3);
            CodiceProduttore = m.Codice;
            NumeroProduttori = int(m.NumeroProduttori);
            NumeroLance = NumeroLanceProduttore = int(m.NumeroLance);
            CodiceTubo = m.CodiceTubo;
            // Hose metres and capacity are cut to whole numbers, not rounded: 3.75 m becomes 3,
            // and that is the quantity BuildPrezzi charges.
            MetriTubo = int(std::trunc(m.MetriTubo));
            PortataProduttore = int(std::trunc(m.Portata));
            PotenzaAssorbita = m.PotenzaAssorbita;
            TipoProduttore = short(m.TipoProduttore);
        }
    }
    if (!produttore || !lancia) {
        qCWarning(lcUmidificatore) << "steam humidifier at position" << Posizione << ": model" << m.Codice
                                   << (produttore ? "has no lance row" : "has no producer row");
        SetIdMessaggio(30170);
        CalcoloOk = 0;
        Valida = 0;
        AzzeraProduttore();
        return false;
    }
    return true;
}

// ---- Network-steam lances ------------------------------------------------------------------------------

bool CUmidifVapore::SelezionaLanceRete() {
    // A length of 0 means "no lance chosen"; BuildPrezzi tests it too, so it is reset before the
    // catalogue is asked.
    LunghezzaLancia = 0;
    double q = 0;
    const db::Database& db = theCatalogoSezioni().Macchine();
    if (db.isOpen()) {
        // Longest first, and only the first row is read: the result is the longest lance that
        // still fits within LunghezzaMaxLancia.
        db::Statement st =
            db.prepare(QStringLiteral("SELECT NUMERO, LUNG, QMAX, PESO FROM [LANCE_UMIDIFICAZIONE] WHERE "
                                      "QMAX > 0 AND LUNG <= ? AND DIAM = 1 "
                                      "ORDER BY LUNG DESC"));
        if (st.isValid() && st.bind(1, double(LunghezzaMaxLancia)) && st.next()) {
            NumeroLanciaRete = st.toInt(1);
            LunghezzaLancia = st.toInt(2);
            q = st.toDouble(3);
            PesoLancia = st.toDouble(4);
        }
    }
    if (LunghezzaLancia != 0 && q > 0) {
        // One more than the whole quotient, so the lances together carry more than the wanted
        // flow. With 10 per lance, a flow of 25 takes 3 lances, and a flow of exactly 20 also
        // takes 3.
        NumeroLance = int(std::trunc(PortataVapore / q)) + 1;
        CalcoloOk = 1;
        Valida = 1;
        SetIdMessaggio(10525);
        return true;
    }
    qCWarning(lcUmidificatore) << "steam humidifier at position" << Posizione << ": no lance up to"
                               << LunghezzaMaxLancia << "mm";
    CalcoloOk = 0;
    Valida = 0;
    SetIdMessaggio(30170);
    return false;
}

// ---- Atomiser ------------------------------------------------------------------------------------------

void CUmidifVapore::CalcolaAtomizzatore() {
    using namespace humidifier;
    // The stored output is replaced by a preset one before any exit, so an early return does not
    // leave the figures of an earlier sizing behind.
    AtomiserOutput out;
    Preset(out);
    CalcoloAtomizzatore = out;
    CalcoloOk = 0;
    Valida = 1;
    // Both temperatures at 0 are taken as air data not yet entered: the method leaves without a
    // message, with CalcoloOk 0 and Valida 1.
    if (TempIngresso == 0 && TempUscita == 0) return;
    AtomiserInput in{};
    const db::Database& db = theCatalogoSezioni().Macchine();
    if (db.isOpen()) {
        db::Statement st =
            db.prepare(QStringLiteral("SELECT DIMENSIONI, DIMENSIONIREALI FROM "
                                      "UMIDIFICATORI_HUMIFOG_DIMENSION WHERE IDFOG = ? AND ABILITA <> 0"));
        if (st.isValid() && st.bind(1, int(LenCamera)) && st.next()) {
            // The component gets at least 700 here: a catalogue text of 650, or one that is not a
            // number, is passed as 700. Without a catalogue row the slot keeps its 0.
            in[atomiser::InChamber] = std::max(st.toText(1).trimmed().toInt(), 700);
            DimensioneReale = st.toInt(2);
        }
    }
    in[atomiser::InWidth] = Offerta ? Offerta->GetBase1(Posizione) : 0;
    in[atomiser::InHeight] = Offerta ? Offerta->GetAlt1(Posizione) : 0;
    in[atomiser::InAirFlow] = Offerta ? Offerta->GetPortata(Posizione) : 0;
    in[atomiser::InPressure] = (Offerta ? Offerta->PressioneAria : 101325) / 100000;
    // A ValoreSelezione of -1 is passed to the component as 0.
    in[atomiser::InSelection] = ValoreSelezione == -1 ? 0 : ValoreSelezione;
    // The section counts from 0 and the component from 1, so index 0 goes out as 1.
    in[atomiser::InFlowIndex] = PortataIndice + 1;
    in[atomiser::InCircuits] = NumeroCircuiti;
    in[atomiser::InPumpMaterial] = MaterialePompa + 400;
    in[atomiser::InConnectionSide] = Offerta ? Offerta->latoattacchi : 0;
    in[atomiser::InTempIn] = TempIngresso;
    in[atomiser::InRhIn] = UmRelIngresso;
    in[atomiser::InTempOut] = TempUscita;
    in[atomiser::InRhOut] = UmRelUscita;
    in[atomiser::InReserved15] = -1;
    in[atomiser::InPumpDamper] = SmorzatorePompa;
    double terzo = 0;
    theHumidifierComponent().SizeAtomiser(in, out, &terzo);
    // Stored before the result code is looked at, so the output stays readable after a failed
    // sizing as well.
    CalcoloAtomizzatore = out;
    // 0 is success. Any other code leaves CalcoloOk at 0 and is turned into a text for the user.
    const int codice = short(out[atomiser::OutResult].toDouble());
    if (codice == 0) {
        CalcoloOk = 1;
        return;
    }
    qCWarning(lcUmidificatore) << "steam humidifier at position" << Posizione << ": atomiser sizing code"
                               << codice;
    MessageBox(theTextTable.Text(AtomiserResultText(codice)));
}

// True means that the humidification could be calculated, not that an atomiser was found;
// CalcoloOk tells that. Valida must already be set on entry.
bool CUmidifVapore::CalcolaUmidificazioneAtomizzatore() {
    if (!Valida) return false;
    if (!CUmidificatore::CalcUmidificazione(true)) {
        MessageBox(theTextTable.Text(30240));
        return false;
    }
    CalcolaAtomizzatore();
    if (CalcoloOk) {
        // The component gives the efficiency as a fraction: 0.65 becomes 65, which is below 70 and
        // raises the warning text, while 0.75 raises none.
        const double e = CalcoloAtomizzatore[0].toDouble() * 100;
        DatoPompa3 = int(std::trunc(CalcoloAtomizzatore[5].toDouble()));
        PortataAtomizzatore = RoundTo(CalcoloAtomizzatore[1].toDouble(), 0);
        ModelloAtomizzatore = CalcoloAtomizzatore[120].toString();
        TestoAvviso.clear();
        AvvisoRendimento = 0;
        if (e < 70) {
            TestoAvviso = thePrintTextTable.Text(156970);
            AvvisoRendimento = 1;
        }
    }
    return true;
}

// ---- Prices ---------------------------------------------------------------------------------------------

namespace {

// Discount k (1-based position of [SCONTI]) as a fraction; a rate outside
// 0 to 1 would make a price negative or larger than the list's: none.
double sconto(int k) {
    // Rates are stored as fractions, so 0.25 is a quarter off. A position outside the list also
    // means no discount. Leaving out 1 itself matters to the grid, which divides by 1 minus the
    // discount to get the list price.
    const auto& s = theTabelleAvvio().Sconti();
    if (k < 1 || k > int(s.size())) return 0;
    const double d = s[size_t(k - 1)];
    return std::isfinite(d) && d >= 0 && d < 1 ? d : 0.0;
}

void scala(priceInfo& v, double fattore) {
    // The unknown price is a marker value; scaled, it would no longer be recognised as one.
    if (v.prezzoUnitario == priceInfo::PrezzoSconosciuto()) return; // a missing price stays missing
    COleCurrency c;
    ScaleCurrency(c, fattore, v.prezzoUnitario);
    v.prezzoUnitario = c;
}

} // namespace

// Maps the separator material accessory to 1, 2 or 3, the offset of its text: 215 gives 2, hence
// text 506752. Other values give -1 and an empty text.
int CUmidifVapore::IndiceMaterialeSeparatore() const {
    switch (GetValoreAccessorio(80)) {
    case 214:
        return 1;
    case 215:
        return 2;
    case 216:
        return 3;
    default:
        return -1;
    }
}

void CUmidifVapore::AggiungiPrezzoSeparatore() {
    // With material 217 Prezzi gets no separator entry, so what follows moves up by one.
    // FillDatiComponenti leaves out its index step for the same value.
    if (GetValoreAccessorio(80) == 217 || !Offerta) return; // polypropylene: no separator item
    const short f = GetTipoPiega();
    const int materiale = IndiceMaterialeSeparatore();
    const QString testoMateriale = materiale >= 1 ? theTextTable.Text(506750 + materiale) : QString();
    // The item and its bill-of-materials element ("NR", percentage 100).
    ArticoloSeparatore a;
    a.tipo = f;
    a.materiale = materiale;
    a.testoMateriale = testoMateriale;
    a.testoDiBa2 = f == 3 ? 506710 : 506700;
    Prezzi.push_back(VoceSeparatore(*this, a));
}

void CUmidifVapore::BuildPrezzi() {
    Prezzi.clear();
    if (GetLineaProdotto() == 2) return;
    const int variante = GetVariante();
    // The accessories go in as one total with quantity 1, and last, so they do not shift the
    // positions the grid reads.
    auto accessori = [this] {
        priceInfo a;
        a.prezzoUnitario = GetPrezzoAccessori(-1);
        a.quantita = 1;
        Prezzi.push_back(a);
    };
    if (variante == VaporeAtomizzatore) {
        AggiungiPrezzoSeparatore();
        accessori();
        return;
    }
    // The producer's codes: the producer, the probe (room 1, duct 2), its
    // lances and its hose.
    QStringList codici;
    const bool sonda = TipoControllo == 1 || TipoControllo == 2;
    if (variante == VaporeProduttore) {
        codici << CodiceProduttore;
        if (sonda)
            codici << (TipoControllo == 1 ? QStringLiteral("SONDAAMBIENTE") : QStringLiteral("SONDACANALE"));
        // The fixed positions used further down count on one entry per code, in the order of this
        // list.
        codici << QStringLiteral("LANCIAPROD_%1").arg(NumeroLanciaProduttore) << CodiceTubo;
        AddPrezzi(codici, false);
    }
    AggiungiPrezzoSeparatore();
    if (variante == VaporeRete) {
        // The lances the selection chose, as shown and drawn.
        priceInfo l;
        const QString codice = QStringLiteral("LANCIAPROD_%1").arg(NumeroLanciaRete);
        if (LunghezzaLancia <= 0 || NumeroLance <= 0 || !Offerta || !Offerta->FindPrezzoCodice(codice)) {
            qCWarning(lcUmidificatore)
                << "steam humidifier at position" << Posizione << ": no price for lance" << codice;
            // An entry with the unknown-price marker is added instead of nothing, so the missing
            // price stays visible and the lances keep their place.
            l.prezzoUnitario = priceInfo::PrezzoSconosciuto();
            l.codice = l.codicePrezzo = codice;
            Prezzi.push_back(l);
            // No lance length means that no selection was made, and the list ends here without the
            // accessories.
            if (LunghezzaLancia <= 0) return;
        } else {
            // Refers to the result that FindPrezzoCodice left in the offer, so it must be used up
            // before another price is looked up.
            const infoPrezzoCodice& r = Offerta->PrezzoCodice;
            l.prezzoUnitario = r.prezzo;
            // The net price is stored: 100 with a rate of 0.25 becomes 75. The grid works the list
            // price back using the same discount position, so 18 here and 18 there must stay
            // equal.
            scala(l, 1 - sconto(18));
            l.codice = r.codice;
            l.codicePrezzo = codice;
            l.quantita = NumeroLance;
            l.pesoUnitario = r.peso;
            // The weight from the price row replaces the one SelezionaLanceRete read from the
            // lance table.
            PesoLancia = r.peso;
            l.idDescrDiBa = r.idDescrDiBa;
            Prezzi.push_back(l);
            AddElemDistBaseDescr(r.idDescrDiBa, NumeroLance, r.peso);
        }
    }
    // Quantities and discounts are set on the entries AddPrezzi made; the size test guards the
    // fixed positions. The separator was appended behind them and does not disturb them.
    if (variante == VaporeProduttore && Prezzi.size() >= size_t(codici.size())) {
        priceInfo& produttore = Prezzi[0];
        produttore.quantita = NumeroProduttori;
        PesoProduttore = produttore.pesoUnitario;
        scala(produttore, 1 - sconto(17));
        // With a probe the lances are at 2 and the hose at 3; without one they are at 1 and 2.
        // These references into Prezzi hold only as long as nothing is appended, so accessori()
        // comes afterwards.
        priceInfo& lance = Prezzi[sonda ? 2 : 1];
        lance.quantita = NumeroLanceProduttore;
        PesoLancia = lance.pesoUnitario;
        scala(lance, 1 - sconto(18));
        // The hose has only its quantity set, no discount; the grid accordingly passes 0 for it.
        Prezzi[sonda ? 3 : 2].quantita = MetriTubo;
    }
    accessori();
}

namespace {

// Rows appended after the grid's last row.
class Righe {
public:
    // Starts on the grid's last row. With 5 rows the first Nuova inserts row 6, so Nuova must be
    // called before Testo, which would otherwise write over the existing last row.
    Righe(CCoreGrid& g) : g_(g), row_(g.GetRowCount()) {}
    void Nuova() {
        ++row_;
        g_.InsertRows(row_, 1);
    }
    void Testo(int col, const QString& t) { g_.SetValueRange(row_, col, t); }
    // The price cells of an item: its net price and article code; with
    // Listino also the list price; with Completo the "Listino" and
    // "Sconto" captions and the discount as well.
    enum Celle { Netto, Listino, Completo };
    void Prezzi(const priceInfo& v, double sconto, Celle celle = Completo) {
        COleCurrency netto, lordo;
        // Column 18 gets the net total for the quantity, column 25 the list price of a single
        // unit. A net price of 75 with discount 0.25 and quantity 2 shows 150 and 100.
        ScaleCurrency(netto, v.quantita, v.prezzoUnitario);
        Testo(18, euro(netto));
        if (celle != Netto) {
            // The test avoids a division by zero at a discount of 1.
            ScaleCurrency(lordo, sconto < 1 ? 1 / (1 - sconto) : 1, v.prezzoUnitario);
            Testo(25, euro(lordo));
        }
        if (celle == Completo) {
            Testo(22, QStringLiteral("Listino"));
            Testo(30, QStringLiteral("Sconto"));
            Testo(35, QString::asprintf("%.2f%s", sconto * 100, "%"));
        }
        Testo(40, v.codice);
    }
    static QString euro(const COleCurrency& c) { return QStringLiteral("€. ") + FormatCurrency(c); }

private:
    CCoreGrid& g_;
    int row_;
};

} // namespace

void CUmidifVapore::FillDatiComponenti(CCoreGrid* grid) {
    if (!grid) return;
    FillDatiComponentiBase(grid);
    if (GetLineaProdotto() == 2) return;
    Righe r(*grid);
    const int variante = GetVariante();
    r.Nuova();
    r.Testo(3, variante == VaporePredisposizione ? QStringLiteral("Predisposizione per umidificazione")
               : variante == VaporeProduttore    ? QStringLiteral("Umidificazione con produttore")
               : variante == VaporeRete          ? QStringLiteral("Umidificazione a vapore di rete")
                                                 : QStringLiteral("Umidificazione tipo Humifog"));
    const int materiale = GetValoreAccessorio(80);
    // Writes the separator's rows; indice is the place of its entry in Prezzi, which depends on
    // the variant.
    auto separatore = [&](size_t indice) {
        int b = 0, h = 0;
        const int pezzi = Offerta ? Offerta->CalcolaDimSeparatore(this, b, h) : 0;
        // The formats must take the same arguments in the same order, two integers and a string,
        // since one call below serves them all.
        const char* formato = materiale == 215   ? "N°%d Sep gocce AL %d pieghe  %s"
                              : materiale == 216 ? "N°%d Sep gocce Inox 304 %d pieghe %s"
                              : materiale == 217 ? "N°%d Sep gocce polipropilene %d pieghe %s"
                                                 : "N°%d Sep gocce ZN %d pieghe %s";
        r.Nuova();
        r.Testo(3, QString::asprintf(formato, pezzi, int(GetTipoPiega()),
                                     qPrintable(QString::asprintf("%4.0fX%4.0f", double(b), double(h)))));
        // The discount position depends on the material; the list price shown is worked back from
        // the net price with it.
        const int k = materiale == 215 ? 14 : materiale == 216 ? 15 : materiale == 217 ? 16 : 13;
        if (materiale != 217 && indice < Prezzi.size()) r.Prezzi(Prezzi[indice], sconto(k));
        r.Nuova();
        r.Testo(3, QStringLiteral("Perdita di carico separatore"));
        // The drop is read from one of two catalogue tables, 1003 when accessory 201 is 560 and
        // 1001 otherwise. The id is checked before the drop is asked for.
        const int tabella = GetValoreAccessorio(201) == 560 ? 1003 : 1001;
        if (!HasPerditaTabella(tabella)) {
            // No drop row of the separator: said so, never a drop of 0.
            qCWarning(lcUmidificatore) << "steam humidifier at position" << Posizione
                                       << ": no pressure-drop row" << tabella << "for its droplet separator";
            r.Testo(18, QStringLiteral("-"));
            return;
        }
        const double v = Offerta ? Offerta->GetVelocitaSeparatore(this) : 0;
        const double pressione = Offerta ? Offerta->PressioneAria : 101325;
        // Adjusts the table's drop to the air pressure. At 101325 Pa the quotient rounds to 1.204
        // and cancels the division, so the table value is shown unchanged; at 90000 Pa it is
        // 1.070, and the drop shrinks to about 0.89 of it.
        const double p =
            GetPerditaCaricoTabella(tabella, v, 0) / 1.204 * RoundTo(pressione / 84134.04999999999, 3);
        r.Testo(18, QString::asprintf("%.2f Pa", std::isfinite(p) ? p : 0.0));
    };
    if (variante == VaporeAtomizzatore) {
        // The atomiser has no producer or lance entries, so its separator is the first price.
        separatore(0);
        return;
    }
    // Walks through Prezzi in the order BuildPrezzi filled it. It moves on even when an entry is
    // missing, so that a row simply stays without price cells.
    size_t indice = 0;
    if (variante == VaporeProduttore) {
        const bool sonda = TipoControllo == 1 || TipoControllo == 2;
        r.Nuova();
        r.Testo(18, CodiceProduttore);
        r.Nuova();
        r.Testo(3, QStringLiteral("Potenza assorbita"));
        r.Testo(18, QString::asprintf("%.2f kw", PotenzaAssorbita));
        r.Nuova();
        r.Testo(3, QString::asprintf("N° %d produttore %d kg/h", NumeroProduttori, PortataProduttore));
        if (!Prezzi.empty()) r.Prezzi(Prezzi[0], sconto(17));
        indice = 1;
        // Must be the same condition as in BuildPrezzi: the probe takes up a place in Prezzi only
        // for control kinds 1 and 2.
        if (sonda) {
            r.Nuova();
            r.Testo(3, TipoControllo == 1 ? QStringLiteral("Sonda da ambiente")
                                          : QStringLiteral("Sonda da canale"));
            if (indice < Prezzi.size()) r.Prezzi(Prezzi[indice], 0, Righe::Netto);
            ++indice;
        }
        r.Nuova();
        r.Testo(3, QString::asprintf("N° %d lance L %d in inox", NumeroLanceProduttore,
                                     LunghezzaLanciaProduttore));
        if (indice < Prezzi.size()) r.Prezzi(Prezzi[indice], sconto(18));
        ++indice;
        r.Nuova();
        r.Testo(3, QString::asprintf("Tubo m %d", MetriTubo));
        if (indice < Prezzi.size()) r.Prezzi(Prezzi[indice], 0, Righe::Listino);
        ++indice;
    }
    // The producer variant arrives here with the index past its hose; the others, which have no
    // entries before the separator, arrive with 0.
    separatore(indice);
    // Material 217 has no entry in Prezzi, so the index already stands on the one that follows.
    if (materiale != 217) ++indice;
    if (variante == VaporeRete) {
        r.Nuova();
        r.Testo(3, QString::asprintf("N° %d lance L %d in inox", NumeroLance, LunghezzaLancia));
        // For network steam the lances come right behind the separator, with the discount position
        // BuildPrezzi used for them.
        if (indice < Prezzi.size()) r.Prezzi(Prezzi[indice], sconto(18));
    }
}

} // namespace zan
