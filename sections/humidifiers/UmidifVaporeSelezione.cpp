// The steam humidifier's selection and sizing: the network-steam lances,
// the producer model search through the humidifier maker's component, the
// producer rows of a machine (product line 2), the atomiser sizing; its
// load (the chamber size checked against the catalogue) and its prices.
#include "sections/humidifiers/UmidifVapore.h"

#include "components/humidifier/HumidifierComponent.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcUmidificatore)

namespace zan {

namespace {

// The catalogue's lance, producer and chamber rows are matched on their
// numbers within this tolerance (capacities are stored as reals).
constexpr double kTolleranzaPortata = 0.005;

double aria(const CUmidifVapore& s) {
    return s.Offerta ? s.Offerta->GetPortata(s.Posizione) * 1.2 : 0;
}

} // namespace

// ---- Load ---------------------------------------------------------------------------------------------

bool CUmidifVapore::IsCameraValida() const {
    const db::Database& m = theCatalogoSezioni().Macchine();
    if (!m.isOpen()) return false;
    db::Statement st = m.prepare(
        QStringLiteral("SELECT DIMENSIONIREALI FROM UMIDIFICATORI_HUMIFOG_DIMENSION WHERE IDFOG = ? AND "
                       "ABILITA <> 0"));
    return st.isValid() && st.bind(1, int(LenCamera)) && st.next();
}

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
    const double a = aria(*this);
    if (!(a > 0)) return 0;
    return RoundTo(portata * 1000 / a, 1);
}

double CUmidifVapore::GetPortataRichiesta() const {
    return DeltaX * aria(*this) / 1000;
}

int CUmidifVapore::Seleziona() {
    CalcoloOk = 0;
    DeltaXCalcolato = 0;
    const int variante = GetVariante();
    if (variante != VaporeRete && variante != VaporeProduttore) return 0;
    const double f = PortataVapore;
    if (f == 0 || !(aria(*this) > 0)) {
        qCWarning(lcUmidificatore) << "steam humidifier at position" << Posizione << ": no steam flow"
                                   << (aria(*this) > 0 ? "" : "(no air flow)");
        Valida = 0;
        Modelli.clear();
        return 30240;
    }
    const double d = GetIncrementoDaPortata(f);
    DeltaXCalcolato = d;
    int avviso = 0;
    if (variante == VaporeProduttore) {
        DeltaX = d;
        SelezionaModello();
        AzzeraProduttore();
        if (CalcoloOk && !Modelli.empty()) {
            if (PosComboProduttori < 0 || PosComboProduttori >= int(Modelli.size())) PosComboProduttori = 0;
            IdProduttore = PosComboProduttori;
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
    Valida = Valida && CalcUmidificazioneIsoterma() ? 1 : 0;
    if (!Valida) return 30240;
    return avviso;
}

// ---- Producer rows of the machine (product line 2)
// ----------------------------------------------------------

void CUmidifVapore::CaricaProduttori(int) {
    Produttori.clear();
    const db::Database& m = theCatalogoSezioni().Macchine();
    const int macchina = Offerta ? Offerta->GetNumeroMacchina(99) : -1;
    db::Statement st = m.isOpen()
                           ? m.prepare(QStringLiteral(
                                 "SELECT DESCRPROD, PORTATAVAP, QTYPROD, CODLANCIA, QTYLANCIA, PATHNUMBER, "
                                 "POTENZAASS FROM [SEZIONE PRODUTTORE] WHERE IDMAcchina = ? ORDER BY "
                                 "IDPRODUTTORE"))
                           : db::Statement();
    if (st.isValid() && st.bind(1, macchina))
        while (st.next())
            Produttori.push_back({st.toText(1), st.toDouble(2), st.toInt(3), st.toText(4), st.toInt(5),
                                  st.toText(6), st.toDouble(7)});
    if (Produttori.empty()) {
        qCWarning(lcUmidificatore) << "steam humidifier: machine" << macchina << "has no producer rows";
        Valida = 0;
        return;
    }
    PortataVapore = Produttori.front().PortataVapore;
    PosProduttoreModelInfo = 0;
    const double a = aria(*this);
    DeltaXProduttore = a > 0 ? RoundTo(PortataVapore * 1000 / a, 2) : 0;
}

// ---- Producer model search --------------------------------------------------------------------------------

void CUmidifVapore::SelezionaModello() {
    CalcoloOk = 1;
    Modelli.clear();
    Valida = CalcUmidificazioneIsoterma() ? 1 : 0;
    if (!Valida) {
        CalcoloOk = 0;
        return;
    }
    const double a = aria(*this);
    double s = PortataVapore;
    if (s == 0) s = DeltaX * a / 1000;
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
    for (int pass = 0; pass < 2; ++pass) {
        SearchInput in{};
        in[search::InWidth] = (Offerta ? Offerta->GetBase1(Posizione) : 0) + 160;
        in[search::InHeight] = (Offerta ? Offerta->GetAlt1(Posizione) : 0) + 160;
        in[search::InConst2] = 1000;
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
        const int n = c.SearchModels(in);
        if (n < 0) {
            ultimoErrore = SearchErrorText(-n);
            continue;
        }
        for (int j = 0; j < n; ++j) {
            ModelData d;
            Preset(d);
            d[0] = QVariant(short(j));
            if (c.GetModelData(d) == 0 || d[search::DataSkip].toDouble() > 0) continue;
            const QString codice = d[search::DataCode].toString();
            if (TipoAlimentazione == 0 && TipoAcqua == 0) {
                const bool contatto = codice.trimmed() == QLatin1String("CONTACT CAREL");
                if (!contatto && codice.mid(7, 3) != QLatin1String("001")) continue;
            }
            const QChar k = codice.size() > 5 ? codice.at(5) : QChar();
            if (pass == 0 && k == u'X') continue;
            if (pass == 1 && k == u'Y') continue;
            infoproduttore m;
            m.Codice = codice;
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
            m.Portata = RoundTo(d[14].toDouble(), 2);
            m.CodiceRaccordo = d[15].toString();
            m.QuantitaRaccordo = RoundTo(d[16].toDouble(), 2);
            m.Valore18 = RoundTo(d[17].toDouble(), 2);
            m.TipoControllo = pass == 0 ? 0 : 3;
            tipo = tipoProduttore(tipo);
            m.TipoProduttore = tipo;
            trovati.push_back({m, int(trovati.size())});
        }
    }
    if (!trovati.empty()) {
        // Fewest producers first, then the control kind (first pass first),
        // then the finding order: a strict order for every pair.
        std::sort(trovati.begin(), trovati.end(), [](const auto& a, const auto& b) {
            if (a.first.NumeroProduttori != b.first.NumeroProduttori)
                return a.first.NumeroProduttori < b.first.NumeroProduttori;
            if (a.first.TipoControllo != b.first.TipoControllo)
                return a.first.TipoControllo < b.first.TipoControllo;
            return a.second < b.second;
        });
        Modelli.push_back(trovati.front().first);
    }
    if (Modelli.empty()) {
        CalcoloOk = 0;
        if (ultimoErrore > 0) {
            qCWarning(lcUmidificatore)
                << "steam humidifier at position" << Posizione << ": no producer model";
            MessageBox(theTextTable.Text(ultimoErrore));
        }
    }
}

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
            NumeroLanciaProduttore = l.toInt(1);
            LunghezzaLanciaProduttore = l.toInt(2);
            PesoLancia = l.toDouble(3);
            CodiceProduttore = m.Codice;
            NumeroProduttori = int(m.NumeroProduttori);
            NumeroLance = NumeroLanceProduttore = int(m.NumeroLance);
            CodiceTubo = m.CodiceTubo;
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
    LunghezzaLancia = 0;
    double q = 0;
    const db::Database& db = theCatalogoSezioni().Macchine();
    if (db.isOpen()) {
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
    AtomiserOutput out;
    Preset(out);
    CalcoloAtomizzatore = out;
    CalcoloOk = 0;
    Valida = 1;
    if (TempIngresso == 0 && TempUscita == 0) return;
    AtomiserInput in{};
    const db::Database& db = theCatalogoSezioni().Macchine();
    if (db.isOpen()) {
        db::Statement st =
            db.prepare(QStringLiteral("SELECT DIMENSIONI, DIMENSIONIREALI FROM "
                                      "UMIDIFICATORI_HUMIFOG_DIMENSION WHERE IDFOG = ? AND ABILITA <> 0"));
        if (st.isValid() && st.bind(1, int(LenCamera)) && st.next()) {
            in[atomiser::InChamber] = std::max(st.toText(1).trimmed().toInt(), 700);
            DimensioneReale = st.toInt(2);
        }
    }
    in[atomiser::InWidth] = Offerta ? Offerta->GetBase1(Posizione) : 0;
    in[atomiser::InHeight] = Offerta ? Offerta->GetAlt1(Posizione) : 0;
    in[atomiser::InAirFlow] = Offerta ? Offerta->GetPortata(Posizione) : 0;
    in[atomiser::InPressure] = (Offerta ? Offerta->PressioneAria : 101325) / 100000;
    in[atomiser::InSelection] = ValoreSelezione == -1 ? 0 : ValoreSelezione;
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
    CalcoloAtomizzatore = out;
    const int codice = short(out[atomiser::OutResult].toDouble());
    if (codice == 0) {
        CalcoloOk = 1;
        return;
    }
    qCWarning(lcUmidificatore) << "steam humidifier at position" << Posizione << ": atomiser sizing code"
                               << codice;
    MessageBox(theTextTable.Text(AtomiserResultText(codice)));
}

bool CUmidifVapore::CalcolaUmidificazioneAtomizzatore() {
    if (!Valida) return false;
    if (!CUmidificatore::CalcUmidificazione(true)) {
        MessageBox(theTextTable.Text(30240));
        return false;
    }
    CalcolaAtomizzatore();
    if (CalcoloOk) {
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

void CUmidifVapore::BuildPrezzi() {
    // The steam items (separators, producers, probes, lances, hoses) are
    // added by the price rules of the steam kind; until then the section
    // prices its accessories.
    Prezzi.clear();
    if (GetLineaProdotto() == 2) return;
    priceInfo accessori;
    accessori.prezzoUnitario = GetPrezzoAccessori(-1);
    accessori.quantita = 1;
    Prezzi.push_back(accessori);
}

void CUmidifVapore::FillDatiComponenti(CCoreGrid* grid) {
    if (!grid) return;
    FillDatiComponentiBase(grid);
}

} // namespace zan
