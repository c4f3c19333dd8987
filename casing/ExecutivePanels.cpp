// The stored executive panels of a unit row: every wall panel of walls 1 to
// 6 of every module in OFFERTA_PANNELLI, its machinings in
// OFFERTA_LAVORAZIONI_PANNELLI. The save replaces the unit row's rows in one
// transaction; the load reads and checks every row before it touches the
// modules, so a failure leaves the walls and the sections as they were.
#include "casing/ExecutivePanels.h"

#include "foundation/db/DBCmd.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"

#include <array>
#include <cmath>

namespace zan {

// The save passes each double of a panel or machining row through here, so a loaded value can
// differ from the one in memory by up to 0.005. The marker -1 comes through unchanged, which lets
// the load compare it exactly.
double ValoreDueDecimali(double v) {
    return RoundTo(v, 2);
}

// Length counts QString's UTF-16 units, so a character outside the basic plane takes two. With 51
// units and a high surrogate at index 49, the cut moves back to 49 units, because a lone surrogate
// is not valid text. A code of exactly 50 units is returned untouched.
QString CodicePannelloMemorizzato(const QString& codice) {
    if (codice.size() <= kLunghezzaCodicePannello) return codice;
    int n = kLunghezzaCodicePannello;
    if (codice.at(n - 1).isHighSurrogate()) --n;
    return codice.left(n);
}

// Both sizes print without decimals, so 2600.4 reads as 2600. The caller must pass the larger
// value first; nothing is sorted here.
QString AvvisoDimensioniPannelli(double grande, double piccolo) {
    return QStringLiteral("ATTENZIONE. I pannelli sembrano calcolati con dimensioni massime pari a\n"
                          "%1 X %2. Verificare le impostazione e ricalcolare i pannelli")
        .arg(grande, 0, 'f', 0)
        .arg(piccolo, 0, 'f', 0);
}

namespace {

// Reads the numbers of the current row by column number: NULL gives the
// default; a value its field cannot hold, a missing column or a stored
// double that is not finite marks the row bad.
class LettoreRiga {
public:
    // The reader keeps only a reference and reads whatever row the command stands on. The load
    // builds a new one for each row, so validity starts true every time.
    explicit LettoreRiga(const CDBCmdBase& cmd) : cmd_(cmd) {}
    // A bad value is still returned, and the bad mark stays set for the life of the reader. A
    // caller can therefore read a whole row and test valida() once, but must do so before using
    // any value. Columns count from 1, in SELECT order.
    template <class T> T numero(int colonna, T predefinito = T{}) {
        T v = predefinito;
        const db::ColumnStatus st = cmd_.Read(colonna, v);
        if (st == db::ColumnStatus::IsNull) return predefinito;
        if (st != db::ColumnStatus::Ok) valida_ = false;
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(v)) valida_ = false;
        return v;
    }
    // A key column: NULL marks the row bad too.
    int chiave(int colonna) {
        int v = -1;
        if (cmd_.Read(colonna, v) != db::ColumnStatus::Ok) valida_ = false;
        return v;
    }
    // A small count or kind that reads 0 when NULL or negative.
    short nonNegativo(int colonna) {
        const short v = numero<short>(colonna);
        return v < 0 ? short(0) : v;
    }
    // Text has no part in validity: whatever this column holds, the row stays good.
    QString testo(int colonna) const { return cmd_.GetText(colonna); }
    bool valida() const { return valida_; }

private:
    const CDBCmdBase& cmd_;
    bool valida_ = true;
};

// The door data a stored panel gives back to the section at it.
struct PortaMemorizzata {
    // Here -1 means no value, the same marker the save writes when no section is found at the
    // panel.
    int sezione = -1; // 0-based section index
    int modulo = -1;
    short bDoor = 0;
    double lunghezza = -1, altezza = -1, inizio = -1;
    int valore = -1, lato = -1;
};

// Walls are indexed 0 to 5, so this is 6. It sizes the load's arrays and bounds each PARETE value
// read back.
constexpr int kPareti = kPareteEsecutivoMax + 1;

} // namespace

// Finds the section in which the panel starts by adding up section lengths until the sum passes
// posx. With lengths 600 and 800, posx 599 gives the first section and posx 600 the second. A posx
// beyond the last section still gives the last one; null is returned only for null arguments or a
// module without sections.
CBaseSect* COffer::FindSezioneAQuota(const svilPann* pannello, const infoPannelliSezione* modulo) const {
    if (!pannello || !modulo) return nullptr;
    CBaseSect* ultima = nullptr;
    double somma = 0;
    for (CBaseSect* s : modulo->Sezioni) {
        if (!s) continue;
        if (ultima && somma > pannello->posx) break;
        ultima = s;
        // In executive mode the sections are measured by their custom length, so the same posx can
        // fall in a different section than in normal mode.
        somma += ModoEsecutivo ? s->LunghezzaCustom : double(s->GetLunghezza());
    }
    return ultima;
}

// Builds the insert for one panel. An empty text means the arguments were unusable, and the save
// treats that as a failure. The IDSezione column receives the module index; the section itself
// goes into sectionno.
COffer::ComandoSql COffer::GetSqlPannello(const svilPann* p, int modulo, int idRiga, int parete) const {
    ComandoSql c;
    if (!p || modulo < 0 || modulo >= int(Moduli.size())) return c;
    int sectionNo = -1, inc = p->inc, lato = -1;
    double lunghezza = -1, altezza = -1, inizio = -1;
    // The door columns come from the section at the panel, whether or not the panel has a door.
    // Without a section they stay -1 and inc keeps the panel's own value.
    if (CBaseSect* s = FindSezioneAQuota(p, &Moduli[size_t(modulo)])) {
        sectionNo = s->GetPosizione();
        lunghezza = s->LarghezzaPorta;
        altezza = s->AltezzaPorta;
        inizio = s->InizioIspezione;
        lato = s->LatoPortina;
        inc = s->ValorePorta;
    }
    const auto d2 = [](double v) { return QVariant(ValoreDueDecimali(v)); };
    c.testo = QStringLiteral(
        "INSERT INTO OFFERTA_PANNELLI (IDOfferRighe, IDSezione, x, y, area, posx, posy, posz, lucex, lucey, "
        "bEmpty, bSoloLamiera, bDoor, tagliox, taglioy, spessore, doorType, nManiglie, matInterno, "
        "matEsterno, Isolamento, spessoreLamInterno, spessoreLamEsterno, codice, parete, sectionno, "
        "lenporta, altporta, inc, inizioispezione, latoPortina, gruppo, tipopannello, oblo, micro) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, "
        "?, ?, ?, ?)");
    // The values bind by position to the 35 columns named above. A column added to the insert
    // needs its placeholder and its value at the same place.
    c.valori = {idRiga,
                modulo,
                d2(p->x),
                d2(p->y),
                d2(p->area),
                d2(p->posx),
                d2(p->posy),
                d2(p->posz),
                d2(p->lucex),
                d2(p->lucey),
                int(p->bEmpty),
                int(p->bSoloLamiera),
                int(p->bDoor),
                int(p->tagliox),
                int(p->taglioy),
                d2(p->spessore),
                int(p->doorType),
                int(p->nManiglie),
                int(p->matInterno),
                int(p->matEsterno),
                int(p->Isolamento),
                d2(p->spessoreLamInterno),
                d2(p->spessoreLamEsterno),
                CodicePannelloMemorizzato(p->codice),
                parete,
                sectionNo,
                d2(lunghezza),
                d2(altezza),
                inc,
                d2(inizio),
                lato,
                int(p->gruppo),
                int(p->tipopannello),
                int(p->oblo),
                int(p->micro)};
    return c;
}

// The panel is identified by its index within its own module and wall, so indicePannello means
// something only together with modulo and parete.
COffer::ComandoSql OffertaPannelli::GetSqlLavorazionePannello(const lavPann* l, int indicePannello,
                                                              int idRiga, int modulo, int parete) {
    ComandoSql c;
    if (!l) return c;
    c.testo =
        QStringLiteral("INSERT INTO OFFERTA_LAVORAZIONI_PANNELLI (IDOfferRighe, IDPann, tipo, tipoForo, "
                       "x, y, sx, sy, IDSezione, Parete) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    c.valori = {
        idRiga, indicePannello, l->tipo, l->tipoForo, ValoreDueDecimali(l->x), ValoreDueDecimali(l->y),
        l->sx,  l->sy,          modulo,  parete};
    return c;
}

// Returns true only after the commit. A unit without panels also saves successfully, leaving no
// rows, and a later load of it returns false.
bool COffer::SavePannelliEsecutivo() {
    if (IDOfferRighe <= 0) return false;
    // Checked before the transaction opens, since the loops below index all six walls of every
    // module.
    for (const infoPannelliSezione& m : Moduli)
        if (m.Pareti.size() < size_t(kPareti)) return false;
    CDBCmdBase* cmd = GetConnessione();
    if (!cmd || !cmd->IsOpen() || !cmd->BeginTransaction()) return false;
    // The lambda lets every failing statement leave with a plain false, so the rollback sits in
    // one place after it, shared with a failed commit.
    const auto scrivi = [&] {
        const QVariantList chiave = {IDOfferRighe};
        // Old rows go first; otherwise a second save would add its panels to those of the first
        // and the machining indexes would no longer match.
        if (!cmd->ExecuteSql(QStringLiteral("DELETE FROM OFFERTA_PANNELLI WHERE IDOFFERRIGHE = ?"), chiave) ||
            !cmd->ExecuteSql(
                QStringLiteral("DELETE FROM OFFERTA_LAVORAZIONI_PANNELLI WHERE IDOFFERRIGHE = ?"), chiave))
            return false;
        for (int m = 0; m < int(Moduli.size()); ++m) {
            for (int w = 0; w < kPareti; ++w) {
                const std::vector<svilPann>& pannelli = Moduli[size_t(m)].Pareti[size_t(w)].Sviluppi;
                for (int i = 0; i < int(pannelli.size()); ++i) {
                    const svilPann& p = pannelli[size_t(i)];
                    const ComandoSql c = GetSqlPannello(&p, m, IDOfferRighe, w);
                    if (c.testo.isEmpty() || !cmd->ExecuteSql(c.testo, c.valori)) return false;
                    for (const lavPann& l : p.lavorazioni) {
                        const ComandoSql cl = GetSqlLavorazionePannello(&l, i, IDOfferRighe, m, w);
                        if (cl.testo.isEmpty() || !cmd->ExecuteSql(cl.testo, cl.valori)) return false;
                    }
                }
            }
        }
        return true;
    };
    if (!scrivi() || !cmd->Commit()) {
        cmd->Abort();
        return false;
    }
    return true;
}

// Works in three steps: panels into local lists, machinings onto those lists, then everything into
// the modules. Each return false comes before the third step. A unit without stored panels also
// gives false.
bool COffer::LoadPannelliEsecutivo() {
    if (IDOfferRighe <= 0) return false;
    CDBCmdBase* cmd = GetConnessione();
    if (!cmd || !cmd->IsOpen()) return false;
    for (const infoPannelliSezione& m : Moduli)
        if (m.Pareti.size() < size_t(kPareti)) return false;

    // M2 is the length limit and M1 the width limit, taken from the unit's own settings when
    // LimitiPannelliPropri is set.
    const double M2 = LimitiPannelliPropri ? double(LunghezzaMaxPannelloPropria) : LunghezzaMaxPannello;
    const double M1 = LimitiPannelliPropri ? double(LarghezzaMaxPannelloPropria) : LarghezzaMaxPannello;

    // 1. The panels, into lists of their own.
    std::vector<std::array<std::vector<svilPann>, kPareti>> pareti(Moduli.size());
    std::vector<PortaMemorizzata> porte;
    double maxX = 0, maxY = 0;
    bool fuoriMisura = false;
    if (!cmd->OpenQuery(
            QStringLiteral(
                "SELECT IDSEZIONE, X, Y, AREA, POSX, POSY, POSZ, LUCEX, LUCEY, BEMPTY, BSOLOLAMIERA, "
                "BDOOR, TAGLIOX, TAGLIOY, SPESSORE, DOORTYPE, NMANIGLIE, MATINTERNO, MATESTERNO, "
                "ISOLAMENTO, SPESSORELAMINTERNO, SPESSORELAMESTERNO, CODICE, PARETE, SECTIONNO, "
                "LENPORTA, ALTPORTA, INC, INIZIOISPEZIONE, LATOPORTINA, GRUPPO, TIPOPANNELLO, OBLO, "
                "MICRO, RISERVA FROM OFFERTA_PANNELLI WHERE IDOFFERRIGHE = ? ORDER BY IDPANNELLO"),
            {IDOfferRighe}))
        return false;
    if (!cmd->HasRow()) return false;
    for (bool riga = true; riga; riga = cmd->MoveNext()) {
        LettoreRiga r(*cmd);
        const int modulo = r.chiave(1);
        const int parete = r.chiave(24);
        // The keys are tested before anything else because they index the local lists further
        // down. A row for a module the unit no longer has refuses the whole load.
        if (!r.valida() || modulo < 0 || modulo >= int(Moduli.size()) || parete < 0 || parete >= kPareti)
            return false;
        svilPann p;
        p.x = r.numero<double>(2);
        p.y = r.numero<double>(3);
        p.area = r.numero<double>(4);
        p.posx = r.numero<double>(5);
        p.posy = r.numero<double>(6);
        p.posz = r.numero<double>(7);
        p.lucex = r.numero<double>(8);
        p.lucey = r.numero<double>(9);
        p.bEmpty = r.numero<short>(10) != 0;
        p.bSoloLamiera = r.numero<short>(11) != 0;
        p.bDoor = r.numero<short>(12);
        p.tagliox = r.numero<short>(13) != 0;
        p.taglioy = r.numero<short>(14) != 0;
        p.spessore = r.numero<double>(15);
        // A stored thickness above 1000 is replaced by the unit's current panel thickness; exactly
        // 1000 is kept.
        if (p.spessore > 1000) p.spessore = SpessorePannelli;
        p.doorType = r.numero<short>(16);
        p.nManiglie = r.numero<short>(17);
        p.matInterno = r.numero<short>(18);
        p.matEsterno = r.numero<short>(19);
        p.Isolamento = r.numero<short>(20);
        p.spessoreLamInterno = r.numero<double>(21);
        p.spessoreLamEsterno = r.numero<double>(22);
        p.codice = r.testo(23);
        // Column 28 is read twice, here as a short and below as an int for the section. A value
        // too large for a short therefore refuses the load, even though the int could hold it.
        p.inc = r.numero<short>(28, short(-1));
        p.gruppo = r.numero<short>(31);
        p.tipopannello = r.nonNegativo(32);
        p.oblo = r.nonNegativo(33);
        p.micro = r.nonNegativo(34);
        p.riservato = r.nonNegativo(35);
        p.riserva = 0;
        PortaMemorizzata porta;
        const int sectionNo = r.numero<int>(25, -1);
        porta.lunghezza = r.numero<double>(26, -1.0);
        porta.altezza = r.numero<double>(27, -1.0);
        porta.valore = r.numero<int>(28, -1);
        porta.inizio = r.numero<double>(29, -1.0);
        porta.lato = r.numero<int>(30, -1);
        if (!r.valida()) return false;
        // A panel is oversize only if it fits in neither orientation. With limits 2500 and 1200,
        // 1300 x 2600 is oversize, while 3000 x 1000 is not, as its short side is within 1200.
        if ((p.lucex > M2 && p.lucey > M1) || (p.lucey > M2 && p.lucex > M1)) {
            fuoriMisura = true;
            maxX = std::max(maxX, p.lucex);
            maxY = std::max(maxY, p.lucey);
        }
        // Section numbers are stored from 1, so 3 becomes index 2. A panel with -1 or a number
        // beyond the present sections is still loaded; only its door data is dropped.
        if (sectionNo >= 1 && sectionNo <= GetNumSezioni()) {
            porta.sezione = sectionNo - 1;
            porta.modulo = modulo;
            porta.bDoor = p.bDoor;
            porte.push_back(porta);
        }
        // The position in this list is the index the machinings refer to, so the query's ORDER BY
        // must give the panels back in the order they were saved.
        pareti[size_t(modulo)][size_t(parete)].push_back(std::move(p));
    }

    // 2. The machinings, onto the panels read.
    if (!cmd->OpenQuery(
            QStringLiteral("SELECT IDPANN, TIPO, TIPOFORO, X, Y, SX, SY, IDSEZIONE, PARETE FROM "
                           "OFFERTA_LAVORAZIONI_PANNELLI WHERE IDOFFERRIGHE = ? ORDER BY IDLAVORAZIONE"),
            {IDOfferRighe}))
        return false;
    // Unlike the panels, machinings may be absent: with no row the loop is skipped and the load
    // goes on.
    for (bool riga = cmd->HasRow(); riga; riga = cmd->MoveNext()) {
        LettoreRiga r(*cmd);
        const int pannello = r.chiave(1);
        const int modulo = r.chiave(8);
        const int parete = r.chiave(9);
        lavPann l;
        l.tipo = r.numero<int>(2);
        l.tipoForo = r.numero<int>(3);
        l.x = r.numero<double>(4);
        l.y = r.numero<double>(5);
        l.sx = r.numero<int>(6);
        l.sy = r.numero<int>(7);
        if (!r.valida() || modulo < 0 || modulo >= int(Moduli.size()) || parete < 0 || parete >= kPareti)
            return false;
        std::vector<svilPann>& lista = pareti[size_t(modulo)][size_t(parete)];
        // An index outside the list just rebuilt means the two tables do not agree, and the load
        // is refused.
        if (pannello < 0 || pannello >= int(lista.size())) return false;
        lista[size_t(pannello)].lavorazioni.push_back(l);
    }
    cmd->CloseQuery();

    // 3. Everything was read: the walls take the stored panels, the sections their door data.
    for (size_t m = 0; m < Moduli.size(); ++m)
        for (int w = 0; w < kPareti; ++w)
            Moduli[m].Pareti[size_t(w)].Sviluppi = std::move(pareti[m][size_t(w)]);
    PorteVanoEsecutivo = 0;
    for (const PortaMemorizzata& porta : porte) {
        CBaseSect* s = GetSezione(porta.sezione);
        if (!s) continue;
        s->LarghezzaPorta = porta.lunghezza;
        s->AltezzaPorta = porta.altezza;
        s->ValorePorta = porta.valore;
        // Only 1 and 2 decide the secondary door flag; with any other value the section keeps the
        // one it had.
        if (porta.bDoor == 2)
            s->PortaSecondaria = 1;
        else if (porta.bDoor == 1)
            s->PortaSecondaria = 0;
        if (porta.bDoor != 0) {
            // An opening start stored as -1 is computed from the module, which already holds the
            // stored panels at this point.
            s->InizioIspezione =
                porta.inizio == -1 ? s->GetQuotaPorta(&Moduli[size_t(porta.modulo)]) : porta.inizio;
            s->LatoPortina = porta.lato == -1 ? latoispezione : porta.lato;
        }
        s->PortaEsecutivoExtra = 0;
        s->PortaEsecutivo = porta.bDoor != 0;
    }
    // The message only informs: the oversize panels stay loaded and the result is still true.
    if (fuoriMisura) {
        const double grande = std::max(maxX, maxY), piccolo = std::min(maxX, maxY);
        if (grande > M2 || piccolo > M1) MessageBox(AvvisoDimensioniPannelli(grande, piccolo));
    }
    return true;
}

} // namespace zan
