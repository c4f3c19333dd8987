// The unit's extra controls accessories: load with the old-value
// conversion, the report's accessory rows and the printed controls rows.
#include "sections/controls/AccessoriExtraRegolazione.h"

#include "offer/Offer.h"
#include "platform/db/Recordset.h"
#include "sections/controls/RegolazioneSect.h"
#include "sections/framework/SectionCatalogue.h"

namespace zan {

namespace {

// Option 256's old value 789 is stored since as 788 on option 256 and 785
// (with 789's quantity) on option 254.
constexpr int kOpzioneVecchia = 256, kValoreVecchio = 789, kValoreSostituto = 788;
constexpr int kOpzioneNuova = 254, kValoreNuovo = 785;
// Indexed by print kind, so AddRigheStampa must reject anything but 0 and 1 before reading it.
constexpr int kIntestazione[2] = {29920, 29921};

} // namespace

CAccessoriExtraRegolazione::CAccessoriExtraRegolazione(COffer* offerta) : CBaseSectGrid(SezRegolazioneExtra) {
    IdSezione = SezRegolazioneExtra;
    NomeFileGriglia = QStringLiteral("AccessorixRegolazioneC.ogl");
    Posizione = 0;
    IdDescrizione = 0;
    Valida = 1;
    Offerta = offerta;
}

CAccessoriExtraRegolazione::~CAccessoriExtraRegolazione() = default;

void CAccessoriExtraRegolazione::SetMacchina(int machineId) {
    // Reloading is skipped only when the machine is unchanged and the section is valid; clearing
    // Valida forces the sheets and times to be loaded again for the same id.
    if (machineId == IdMacchinaDati && Valida) return;
    IdMacchinaDati = machineId;
    if (Offerta) Offerta->LoadLamierati(this, SezRegolazioneExtra, true, QString(), &Lamiere);
    AddTempi(IdSezione);
}

bool CAccessoriExtraRegolazione::LoadGriglia(bool sopra, int tipoModulo) {
    // Module type 1 takes the L grid; every other value, the default 0 included, takes the C grid.
    // The name must be set before the base call.
    NomeFileGriglia = tipoModulo == 1 ? QStringLiteral("AccessorixRegolazioneL.ogl")
                                      : QStringLiteral("AccessorixRegolazioneC.ogl");
    return CBaseSect::LoadGriglia(sopra, tipoModulo);
}

void CAccessoriExtraRegolazione::GetDescrizioneTecnica(int, const QString&, QString& out) {
    out = QStringLiteral(" ");
}

// Returns 0 without touching the grid when the option or the value is flagged off, or when val1,
// cut to a whole number, gives no positive text id (0.9 becomes 0). A quantity is cut the same
// way, so 2.7 is passed as 2.
int CAccessoriExtraRegolazione::CheckAccessorio(IGrigliaAccessori* grid, const CAccessorioInfo& option,
                                                const CValAccessorioInfo& value) {
    if (!grid || GetFlagAccessorio(value.idAccessorio) == 0 || GetFlagValoreAccessorio(value.idValore) == 0)
        return 0;
    const int testo = int(value.val1);
    if (testo <= 0) return 0;
    return grid->CheckDescrizione(testo, option.quantita > 0 ? int(option.quantita) : 0);
}

// Does nothing when the unit lacks the option. Price, minutes and the other value-dependent fields
// are taken again from the catalogue, since those held belong to the previous value; a value the
// catalogue lacks leaves them at their defaults.
void CAccessoriExtraRegolazione::convertiValore(int opzione, int valore, double quantita) {
    auto it = Accessori.find(opzione);
    if (it == Accessori.end()) return;
    it->valore = valore;
    it->quantita = quantita;
    const auto v = ValoriAccessori.constFind(valore);
    const CValAccessorioInfo fresh = v != ValoriAccessori.constEnd() ? *v : CValAccessorioInfo();
    it->prezzo = fresh.prezzo;
    it->minuti = fresh.minuti;
    it->idDescrDiBa = fresh.idDescrDiBa;
    it->valoreExtra = fresh.val1;
}

bool CAccessoriExtraRegolazione::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    // The options must exist before the base load, which fills them from the stored row.
    if (Accessori.isEmpty()) CaricaAccessoriCatalogo();
    const bool ok = CBaseSect::LoadSezione(rowset, ignored, sectionRowId);
    const auto vecchia = Accessori.constFind(kOpzioneVecchia);
    if (vecchia != Accessori.constEnd() && vecchia->valore == kValoreVecchio) {
        // Copied first because the next call sets this option's quantity to 0. A stored 789 with
        // quantity 3 ends as 788 with 0 on option 256 and 785 with 3 on option 254.
        const double quantita = vecchia->quantita;
        convertiValore(kOpzioneVecchia, kValoreSostituto, 0);
        convertiValore(kOpzioneNuova, kValoreNuovo, quantita);
    }
    return ok;
}

// The kind runs from 1 to 5 for AI, AO, DI, DO and BUS; any other kind, or an unknown option and
// value pair, gives 0.
int CAccessoriExtraRegolazione::GetPuntiValore(int opzione, int valore, int tipo) const {
    return PuntiValoreRegolazione(IdSezione, opzione, valore, tipo);
}

bool CAccessoriExtraRegolazione::LeggiRigheStampa(int tipoStampa,
                                                  std::vector<RigaStampaRegolazione>& righe) const {
    righe.clear();
    const db::Database& macchine = theCatalogoSezioni().Macchine();
    if (!macchine.isOpen()) return false;
    // Without a unit the id is -1, so only the rows common to every unit match.
    const int modello = Offerta ? Offerta->IDTEMPLATERIGA : -1;
    db::Recordset rs;
    if (!rs.open(macchine,
                 QStringLiteral("SELECT IDDESCR, COND FROM [REGOLAZIONE_STAMPA] WHERE (IDTEMPLATERIGA = ? OR "
                                "IDTEMPLATERIGA = -1) AND TIPOSTAMP = ? ORDER BY ORDINE"),
                 {modello, tipoStampa}))
        return false;
    for (; rs.hasRow(); rs.moveNext())
        righe.push_back({rs.toInt(1), rs.toText(2)});
    return true;
}

int CAccessoriExtraRegolazione::AddRigheStampa(int tipoStampa) {
    if (!Offerta || !Offerta->REGOLAZIONE || tipoStampa < 0 || tipoStampa > 1) return 0;
    // The heading goes in before the rows are read, so a failed read still leaves it in the grid
    // and returns 1.
    FillGrigliaAccessori(kIntestazione[tipoStampa], 0);
    int n = 1;
    std::vector<RigaStampaRegolazione> righe;
    if (!LeggiRigheStampa(tipoStampa, righe)) {
        qWarning("Controls: the printed controls rows cannot be read");
        return n;
    }
    for (const RigaStampaRegolazione& r : righe) {
        if (!r.condizione.trimmed().isEmpty()) {
            const EsitoFormula v = ValutaFormula(r.condizione);
            if (!v.valida) {
                qWarning("Controls: the condition %s of a printed controls row cannot be evaluated",
                         qPrintable(r.condizione));
                continue;
            }
            if (v.valore == 0) continue;
        }
        // A row whose condition holds but whose text id is below 1 is neither added nor counted.
        if (r.idDescr >= 1) {
            FillGrigliaAccessori(r.idDescr, 0);
            ++n;
        }
    }
    return n;
}

} // namespace zan
