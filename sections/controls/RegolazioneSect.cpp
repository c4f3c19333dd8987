// The controls companion: its options, variables, weight, prices, symbol,
// wiring options and cable runs.
#include "sections/controls/RegolazioneSect.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/db/Recordset.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

#include <QHash>
#include <QMutex>
#include <array>
#include <cmath>

namespace zan {

namespace {

constexpr int kTestoNome = 10445;

// A table of the machines database read once per database file, for a
// catalogue without the start-up recordsets (product line 1, headless runs).
struct TabellaLetta {
    QString origine;
    db::Recordset righe;
};

const db::Recordset& LeggiTabella(TabellaLetta& t, const char* tabella) {
    static QMutex guardia;
    QMutexLocker lock(&guardia);
    const db::Database& macchine = theCatalogoSezioni().Macchine();
    const QString origine = macchine.isOpen() ? macchine.path() : QString();
    if (origine != t.origine) {
        t.origine = origine;
        t.righe.close();
        if (!origine.isEmpty() &&
            !t.righe.open(macchine, QStringLiteral("SELECT * FROM [%1]").arg(QLatin1String(tabella))))
            qWarning("Controls: the table %s cannot be read", tabella);
    }
    return t.righe;
}

// The points of every option value of a controls type: (option, value) ->
// AI, AO, DI, DO, BUS.
using PuntiTipo = QHash<quint64, std::array<int, 5>>;

quint64 ChiavePunti(int opzione, int valore) {
    return (quint64(quint32(opzione)) << 32) | quint32(valore);
}

} // namespace

const db::Recordset& RigheCablaggiRegolazione() {
    const db::Recordset& avvio = theTabelleAvvio().Cablaggi();
    if (avvio.isOpen()) return avvio;
    static TabellaLetta t;
    return LeggiTabella(t, "REGOLAZIONE_CABLAGGI");
}

const db::Recordset& RigheCaviRegolazione() {
    const db::Recordset& avvio = theTabelleAvvio().TipoCavi();
    if (avvio.isOpen()) return avvio;
    static TabellaLetta t;
    return LeggiTabella(t, "REGOLAZIONE_CAVI");
}

// ---- Construction and identity ----------------------------------------------------------

CRegolazioneSect::CRegolazioneSect() : CBaseSectGrid(SezRegolazioneExtra) {
    NomeSezione = theTextTable.Text(kTestoNome);
    IdDescrizione = kTestoNome;
    PercLarghezzaSimbolo = 20;
    NomeFileGriglia.clear();
    DisegnaChiusura = DisegnaApertura = 0;
    Ospite = nullptr;
    Cablaggi.clear();
}

CRegolazioneSect::~CRegolazioneSect() = default;

bool CRegolazioneSect::attiva() const {
    return Offerta && Offerta->REGOLAZIONE != 0 && IdSezione != -1;
}

int CRegolazioneSect::GetPosizioneOspite() const {
    return Ospite ? Ospite->GetPosizione() : -1;
}

int CRegolazioneSect::GetTipoOspite(bool ospite) const {
    if (!ospite) return IdSezione;
    return Ospite ? Ospite->GetTipo() : -1;
}

void CRegolazioneSect::GetFiltroSql(QString& out) {
    out = QString::asprintf("IDSEZIONE = %d", IdSezione);
}

void CRegolazioneSect::GetEtichetta(int id, const QString& cell, QString& out) {
    CBaseSect::GetEtichetta(id, cell, out);
}

// ---- Machine, options and load ----------------------------------------------------------

void CRegolazioneSect::SetMacchina(int machineId) {
    if ((machineId == IdMacchinaDati && Valida) || IdSezione == -1) return;
    IdMacchinaDati = machineId;
    if (Offerta) Offerta->LoadLamierati(this, IdSezione, true, QString(), &Lamiere);
    Valida = 1;
}

bool CRegolazioneSect::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    // A companion made before the catalogue was read takes its options now;
    // without a stored row each keeps its default value.
    if (Accessori.isEmpty()) CaricaAccessoriCatalogo();
    const bool ok = CBaseSect::LoadSezione(rowset, ignored, sectionRowId);
    LoadCablaggi(this, -1, true);
    // A stored row that does not fit is reported, as the base load does.
    return ok;
}

int CRegolazioneSect::CheckAccessorio(IGrigliaAccessori* grid, const CAccessorioInfo& option,
                                      const CValAccessorioInfo& value) {
    if (!grid || GetFlagAccessorio(value.idAccessorio) == 0 || GetFlagValoreAccessorio(value.idValore) == 0)
        return 0;
    const int testo = int(value.val1);
    if (testo <= 0) return 0;
    CBaseSect* bersaglio = Ospite;
    if (auto* g = dynamic_cast<GrigliaAccessoriSezione*>(grid)) bersaglio = &g->Sezione();
    if (bersaglio && !bersaglio->IsAccessorioAmmesso(grid, option, value)) return 0;
    return grid->CheckDescrizione(testo, 0);
}

int GrigliaAccessoriSezione::CheckDescrizione(int descriptionId, int quantita) {
    sezione_.FillGrigliaAccessori(descriptionId, quantita);
    return 1;
}

int CRegolazioneSect::GetPuntiValore(int opzione, int valore, int tipo) const {
    return PuntiValoreRegolazione(IdSezione, opzione, valore, tipo);
}

int PuntiValoreRegolazione(int IdSezione, int opzione, int valore, int tipo) {
    if (tipo < 1 || tipo > 5 || IdSezione == -1) return 0;
    // Read once per database file and type.
    static QMutex guardia;
    static QString origine;
    static QHash<int, PuntiTipo> perTipo;
    QMutexLocker lock(&guardia);
    const db::Database& macchine = theCatalogoSezioni().Macchine();
    if (!macchine.isOpen()) return 0;
    if (macchine.path() != origine) {
        origine = macchine.path();
        perTipo.clear();
    }
    auto it = perTipo.find(IdSezione);
    if (it == perTipo.end()) {
        PuntiTipo punti;
        db::Recordset rs;
        if (rs.open(macchine,
                    QStringLiteral("SELECT A.IDAccessorio, A.IDValAccessorio, A.AI, A.AO, A.DI, A.DO, A.BUS "
                                   "FROM ACCESSORI A JOIN ACCESSORI_PER_SEZIONE S "
                                   "ON S.IDAccessorio = A.IDAccessorio WHERE S.IDSezione = ?"),
                    {IdSezione})) {
            for (; rs.hasRow(); rs.moveNext())
                punti.insert(ChiavePunti(rs.toInt(1), rs.toInt(2)),
                             {rs.toInt(3), rs.toInt(4), rs.toInt(5), rs.toInt(6), rs.toInt(7)});
        } else {
            qWarning("Controls: the control points of type %d cannot be read", IdSezione);
        }
        it = perTipo.insert(IdSezione, punti);
    }
    const auto p = it->constFind(ChiavePunti(opzione, valore));
    return p == it->constEnd() ? 0 : (*p)[size_t(tipo - 1)];
}

// ---- Variables --------------------------------------------------------------------------

double CRegolazioneSect::GetVariabile(const QString& name) {
    // ACCRG<id> is the companion's own option id.
    if (name.contains(QLatin1String("ACCRG"), Qt::CaseInsensitive))
        return CBaseSect::GetVariabile(QStringLiteral("ACC") + name.mid(5));
    return Ospite ? Ospite->GetVariabile(name) : 0;
}

QString CRegolazioneSect::GetCodiceVariabile(const QString& name) const {
    return Ospite ? Ospite->GetCodiceVariabile(name) : QString();
}

double CRegolazioneSect::variabileOspite(const char* name) const {
    return Ospite ? Ospite->GetVariabile(QLatin1String(name)) : 0;
}

// ---- Weight, prices, symbol, sheets -----------------------------------------------------

double CRegolazioneSect::GetPeso() {
    if (!attiva()) return 0;
    double peso = 0;
    for (const priceInfo& p : PrezziOpzioni)
        if (p.quantita >= 1) peso += p.quantita * p.pesoUnitario;
    return peso;
}

void CRegolazioneSect::BuildPrezziPorte() {
    if (!attiva()) return;
    Offerta->LoadLamierati(this, IdSezione, true, QString(), &Lamiere);
    Offerta->CalcolaLamierati(this, -1, &Lamiere, false);
    CBaseSect::BuildPrezziPorte();
}

int CRegolazioneSect::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    if (!attiva()) return 0;
    OffsetImmagineY = 0;
    Immagine.reset(); // no picture of its own
    return CBaseSect::DrawSimbolo(dc, l, t, r, b, draw);
}

void CRegolazioneSect::FillDatiComponenti(CCoreGrid* grid) {
    if (attiva()) FillDatiComponentiBase(grid);
}

// ---- Wiring options ---------------------------------------------------------------------

bool CRegolazioneSect::LoadCablaggi(CBaseSect* sezione, int tipo, bool svuota) {
    if (IdSezione == -1) return true;
    if (tipo == -1) tipo = GetTipoOspite(true);
    (void)sezione; // the unit has no alternate-type mode: the section's own type applies
    const int macchina = Offerta ? Offerta->NumeroMacchina : -1;
    db::Recordset rs = RigheCablaggiRegolazione();
    if (!rs.isOpen() || !rs.setFilter(QString::asprintf("IDMAC = %d AND IDSEZ = %d", macchina, tipo))) {
        qWarning("Controls: the wiring options of machine %d, type %d cannot be read", macchina, tipo);
        return false;
    }
    if (svuota) Cablaggi.clear();
    for (; rs.hasRow(); rs.moveNext()) {
        opzioniCablaggioSez c;
        // A column left empty keeps the record's default.
        bool nullo = false;
        auto intero = [&](int col, int& out) {
            const int v = rs.toInt(col, &nullo);
            if (!nullo) out = v;
        };
        auto reale = [&](int col, double& out) {
            const double v = rs.toDouble(col, &nullo);
            if (!nullo) out = v;
        };
        auto testo = [&](int col, QString& out) {
            const QString v = rs.toText(col, &nullo);
            if (!nullo) out = v;
        };
        intero(1, c.idCablaggio);
        intero(3, c.tipoSezione);
        testo(4, c.condizione);
        intero(5, c.tipoCavo);
        testo(6, c.descrizione1);
        reale(7, c.a);
        reale(8, c.y);
        reale(9, c.x);
        testo(10, c.descrizione2);
        reale(11, c.e);
        Cablaggi.push_back(c);
    }
    return true;
}

// ---- Cable runs -------------------------------------------------------------------------

void CRegolazioneSect::CalcCavi(CBaseSect& sezione, const infoPannelliSezione& modulo,
                                std::vector<opzioniQuadroCavi>& lista) {
    LoadCablaggi(&sezione, -1, true);
    CalcoloCavi(sezione, modulo, lista);
}

int CRegolazioneSect::CalcoloCavi(CBaseSect& S, const infoPannelliSezione& M,
                                  std::vector<opzioniQuadroCavi>& lista) {
    if (!attiva() || Cablaggi.empty()) return 0;
    COffer& o = *Offerta;
    const double P = o.GetProfiloSerie(-1);
    const bool lato = variabileOspite("REGOPT6") == 1;
    // The extra run length in m; a unit without that controls option (-1)
    // adds nothing.
    const double extra = std::max(0.0, variabileOspite("REGOPT7")) * 1000.0;

    const bool divisa = o.PosRipresa != -1;
    bool MB = false;
    const infoPannelliSezione* VT = nullptr;
    if (divisa) {
        const CBaseSect* r = o.GetSezione(o.PosRipresa);
        MB = r && r->IdSezione == SezCameraMiscela3 && !o.Verticale;
        for (const infoPannelliSezione& m : o.Moduli)
            if (m.IsVanoTecnico) {
                VT = &m;
                break;
            }
    }
    const double Lu = o.CalcLunghezzaMacchina();
    // Deck lengths: 0 upper before the split, 1 upper after, 2 lower
    // before, 3 lower after, 4 the section at the split.
    const double sottoPrima = o.GetLunghezzaParte(2), sottoDopo = o.GetLunghezzaParte(3);
    const double sopraPrima = o.GetLunghezzaParte(0), dopoDivisione = o.GetLunghezzaParte(4);
    double Lr = Lu;
    if (divisa) Lr = (o.Verticale ? 0.0 : sottoPrima) + dopoDivisione + sottoDopo;

    const double x0 = M.PosX;
    const bool sopra = M.OnTopModulo != 0;
    const double Mw = M.BaseModulo;
    // The section's start in its module, as the module split stored it from
    // the module's running length; product line 2 takes it in whole mm.
    const double xs = GetLineaProdotto() == 2 ? std::trunc(S.InizioNelModulo) : S.InizioNelModulo;
    const double x0p = x0 + 2 * P;

    // A section on the upper deck between the unit's two deck-change
    // positions (the last return-line positions of the lower and of the
    // upper deck) stands directly before S.
    auto precedenteSopra = [&]() {
        const CBaseSect* prima = S.GetSezionePrecedente(1, false);
        if (!prima || !prima->OnTop) return false;
        const int a = o.GetUltimaPosRipresaSotto(), b = o.GetUltimaPosRipresaSopra();
        if (a == -1 || b == -1) return false;
        const int p = prima->Posizione;
        return p >= std::min(a, b) && p <= std::max(a, b);
    };

    // The run from the upper deck beyond a return split passes the technical
    // compartment; a unit without its module runs it along the casing (the
    // compartment's start and width taken as 0), which is logged.
    const bool passaVano = divisa && sopra && !MB && !M.IsVanoTecnico;
    if (passaVano && !VT)
        qWarning("Controls: section %d lies on the upper deck beyond the return split but the unit has no "
                 "technical-compartment module; its runs are taken along the casing",
                 S.GetPosizione());
    const double vtInizio = VT ? VT->PosX : 0.0, vtBase = VT ? VT->BaseModulo : 0.0;

    int aggiunti = 0;
    for (const opzioniCablaggioSez& c : Cablaggi) {
        if (!c.condizione.trimmed().isEmpty()) {
            // The condition reads the companion's options (ACCRG) and the host's variables.
            const EsitoFormula v = o.ValutaFormula(c.condizione, this);
            if (!v.valida) {
                qWarning("Controls: the wiring condition %s of section %d cannot be evaluated; no cable",
                         qPrintable(c.condizione), S.GetPosizione());
                continue;
            }
            if (v.valore == 0) continue;
        }
        double d = 0;
        const double y = c.y, x = c.x;
        if (M.IsVanoTecnico) {
            const double D = o.AltezzaMacchina / 2; // the 32-bit height halved as the unit stores it
            const double E = D / 2;
            if (x > D) {
                d = std::abs(y - x0p / 2) + x0p / 2 + D + (lato ? sottoDopo : sottoPrima) +
                    (E < x - D ? x - E : E - (x - D));
            } else {
                double Y = y + xs;
                if (lato) Y = Lu - Y;
                d = std::abs(x - E) + Y;
            }
        } else if (!divisa || MB) {
            double Y = y + xs;
            if (lato) Y = Lu - Y;
            d = std::abs(x - Mw / 2) + Y;
        } else if (sopra && !o.Verticale) {
            const double G0 = std::max(sottoPrima, sopraPrima);
            const double G = precedenteSopra() ? y + xs - (vtInizio + 2 * P + G0) : G0 - (y + xs);
            const double H = (vtInizio + 2 * P) / 2;
            d = std::abs(x - Mw / 2) + G + 2 * H + vtBase / 2 + (lato ? sottoDopo : sottoPrima);
        } else {
            double Y = y + xs;
            if (lato) Y = Lr - Y;
            d = std::abs(x - Mw / 2) + Y;
        }
        // A stacked unit with a return split measures every run again, the
        // compartment module's too.
        if (o.Verticale && divisa) {
            double Y = y + xs;
            if (sopra) {
                d = std::abs(x - Mw / 2) + Y + vtBase / 2 + (lato ? sottoDopo : 0.0);
            } else {
                if (lato) Y = Lr - Y;
                d = std::abs(x - Mw / 2) + Y;
            }
        }
        const double L = d + extra + c.e - c.a;

        opzioniQuadroCavi q;
        q.tipoCavo = c.tipoCavo;
        q.posizioneOspite = S.GetPosizione();
        q.tipoOspite = S.GetTipo();
        q.a = c.a;
        q.y = c.y;
        q.x = c.x;
        q.e = c.e;
        q.descrizione1 = c.descrizione1;
        q.descrizione2 = c.descrizione2;
        // The cable band the run falls in: its price code and text; a run
        // outside every band keeps the default cable values.
        db::Recordset cavi = RigheCaviRegolazione();
        const double mm = RoundTo(L, 0);
        if (cavi.isOpen() &&
            cavi.setFilter(QString::asprintf("TIPOCAVO = %d AND LENMIN <= %.0f AND LENMAX >= %.0f",
                                             c.tipoCavo, mm, mm)) &&
            cavi.hasRow()) {
            q.intero = cavi.toInt(1);
            q.valore = cavi.toDouble(3);
            q.valore2 = cavi.toDouble(4);
            q.codice = cavi.toText(5).trimmed();
            q.abilita = q.codice;
        } else {
            qWarning("Controls: a run of %.0f mm of cable type %d fits no cable band", mm, c.tipoCavo);
        }
        q.quantita = RoundTo(L / 1000.0, 2);
        lista.push_back(q);
        ++aggiunti;
    }
    return aggiunti;
}

} // namespace zan
