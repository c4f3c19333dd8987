// The pair's row of SEZIONE_BATTERIERECUPERO: what the save writes, column
// by column, and the load's rules, applied in their order to the values of
// the row read into a scratch pair.
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaColonne.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/framework/KindRows.h"

#include <QHash>
#include <climits>
#include <cmath>

namespace zan {

namespace {

using S = CBatteriaRecuperoSect;
using Colonna = RowColumn<S>;
using T = TipoColonnaBatteria;

QVariant reale(double v, int decimali) {
    return std::isfinite(v) ? QVariant(RoundTo(v, decimali)) : QVariant();
}

// An item id as its column stores it: the signed 32-bit value of the bits.
QVariant voce(unsigned int v) {
    return QVariant(qint32(v));
}

unsigned int VoceAletta(short materiale, short spessore) {
    return (quint32(quint16(materiale)) << 16) | quint16(spessore);
}

// What the save writes in each column the row keeps (columns 14, 17 and 18
// are not written).
const QHash<QString, std::function<QVariant(const S&)>>& Scritture() {
    static const QHash<QString, std::function<QVariant(const S&)>> w = {
        {"Ranghi", [](const S& o) { return storedValue(o.Ranghi); }},
        {"TipoBatt", [](const S& o) { return storedValue(o.TipoBatt); }},
        {"PassoAlette", [](const S& o) { return reale(o.PassoAlette, 2); }},
        {"TipoTubo", [](const S& o) { return storedValue(o.TipoTubo); }},
        {"TipoAletta", [](const S& o) { return storedValue(o.TipoAletta); }},
        {"TipoRecupero", [](const S& o) { return storedValue(o.TipoRecupero); }},
        {"NBatt", [](const S& o) { return storedValue(o.NBatt); }},
        {"Predisp", [](const S& o) { return storedValue(o.PREDISP); }},
        {"tgin", [](const S& o) { return reale(o.Tgin, 2); }},
        {"umgin", [](const S& o) { return reale(o.Umgin, 2); }},
        {"TIPOSELEZIONE", [](const S& o) { return storedValue(o.TIPOSELEZIONE); }},
        {"tipoglic", [](const S& o) { return storedValue(o.TipoGlic); }},
        {"base", [](const S& o) { return storedValue(o.Base1); }},
        {"alt", [](const S& o) { return storedValue(o.Alt1); }},
        {"port", [](const S& o) { return reale(o.PortataAria, 2); }},
        {"telaio", [](const S& o) { return storedValue(o.MATTELAIO); }},
        {"marca", [](const S& o) { return storedValue(o.marca); }},
        {"tipoliq", [](const S& o) { return storedValue(o.TipoLiq); }},
        {"percglicole", [](const S& o) { return reale(o.PercGlicole, 2); }},
        {"TIPOCIRCUITI", [](const S& o) { return storedValue(o.TipoCircuiti); }},
        {"DPMAX", [](const S& o) { return reale(o.CIRCUITIDPMAX, 2); }},
        {"RANGHI1", [](const S& o) { return storedValue(o.RanghiRec); }},
        {"TIPOBATT1", [](const S& o) { return storedValue(o.TipoBattRec); }},
        {"PASSOALETTE1", [](const S& o) { return reale(o.PassoAletteRec, 2); }},
        {"TIPOTUBO1", [](const S& o) { return storedValue(o.TipoTuboRec); }},
        {"TIPOALETTA1", [](const S& o) { return storedValue(o.TipoAlettaRec); }},
        {"TGIN1", [](const S& o) { return reale(o.TginRec, 2); }},
        {"UMGIN1", [](const S& o) { return reale(o.UmginRec, 2); }},
        {"PORTATA1", [](const S& o) { return reale(o.PortataRec, 2); }},
        {"BASE1", [](const S& o) { return reale(o.BaseRec, 2); }},
        {"ALTEZZA1", [](const S& o) { return reale(o.AltezzaRec, 2); }},
        {"telaioRec", [](const S& o) { return storedValue(o.telaioRec); }},
        {"TOLLERANZA", [](const S& o) { return storedValue(o.TOLLERANZA); }},
        {"NCMANDATA", [](const S& o) { return storedValue(o.NCMANDATA); }},
        {"NCRIPRESA", [](const S& o) { return storedValue(o.NCRIPRESA); }},
        {"PORTATA", [](const S& o) { return reale(o.PORTATALIQVER, 0); }},
        {"SEPARATORE", [](const S& o) { return storedValue(o.Separatore); }},
        {"CONVASCA", [](const S& o) { return storedValue(o.CONVASCA); }},
        {"APPSPEC", [](const S& o) { return QVariant(o.APPSPEC.left(255)); }},
        {"APPSPEC1", [](const S& o) { return QVariant(o.APPSPEC1.left(255)); }},
        {"SELTUBO", [](const S& o) { return voce(o.SELTUBO); }},
        {"SELALETTA", [](const S& o) { return voce(VoceAletta(o.TipoAl, o.SelAletta)); }},
        {"SELTUBOREC", [](const S& o) { return voce(o.SELTUBOREC); }},
        {"SELALETTAREC", [](const S& o) { return voce(o.SELALETTAREC); }},
        {"SELAHU", [](const S& o) { return storedValue(o.SELAHU); }},
        {"TERMOSTATO", [](const S& o) { return storedValue(o.TermostatoRec); }},
        {"FUORITUTTO", [](const S& o) { return QVariant(o.Fuoritutto != 0 ? 1 : 0); }},
        {"EFFMIN", [](const S& o) { return reale(o.EFFMIN, 2); }},
        {"SELBATTABELLA", [](const S& o) { return storedValue(o.SELBATTABELLA); }},
        {"SELBATTABELLAREC", [](const S& o) { return storedValue(o.SELBATTABELLAREC); }},
    };
    return w;
}

// Reads a column into the scratch pair's values with its own status: a
// null is no value; a number its column's type cannot hold fails the load.
void Leggi(const ColonnaBatteria& c, S& o, StoredColumn& s) {
    if (!o.RigaLetta) o.RigaLetta = std::make_unique<S::ValoriRiga>();
    if (s.isNull()) return;
    auto& v = o.RigaLetta->numeri[c.ordinale];
    switch (c.tipo) {
    case T::Intero16:
        v = double(s.as<short>(0));
        break;
    case T::Intero32:
        v = double(s.as<int>(0));
        break;
    case T::Naturale32: {
        const qint64 n = s.as<qint64>(0);
        if (n < INT32_MIN || n > qint64(UINT32_MAX)) {
            s.refuse();
            return;
        }
        v = double(quint32(n));
        break;
    }
    case T::Reale:
        v = s.as<double>(0);
        break;
    case T::Testo:
        o.RigaLetta->testi[c.ordinale] = s.text().left(c.caratteri > 0 ? c.caratteri : 255);
        v = 0;
        break;
    }
}

// A catalogue fin pitch for geometry g (the line's catalogue offers no
// more than 10 mm on P60, 6 mm on P3012, no 1.6 mm and no 7 mm on P60).
double PassoCatalogo(double passo, int g) {
    if (passo > 10 && g == 1) return 10;
    if (passo > 6 && g == 2) return 6;
    if (passo == 1.6) return 2;
    if (passo == 7 && g == 1) return 8;
    return passo;
}

// The tube and fin items of a coil from their columns: none without a fin
// item (an empty column, 0, or the -1 the save writes for none); on the
// catalogue a thick fin is the thin one where the geometry has no thick fin
// of that material.
void VociTuboAletta(const S& o, const S::ValoriRiga& r, int colTubo, int colAletta, int geometria,
                    unsigned int& tubo, unsigned int& aletta) {
    tubo = r.has(colTubo) && r[colTubo] != 0 ? quint32(r[colTubo]) : 0xFFFFFFFFu;
    if (!r.has(colAletta) || r[colAletta] == 0 || quint32(r[colAletta]) == 0xFFFFFFFFu) {
        tubo = aletta = 0xFFFFFFFFu;
        return;
    }
    const quint32 u = quint32(r[colAletta]);
    const int materiale = int(u >> 16);
    double spessore = RoundTo((u & 0xFFFF) / 1000.0, 2);
    if (o.marca == 1 && o.FlagCatalogo == 1 && spessore >= 0.2 &&
        ((geometria == 1 && materiale > 1) || (geometria != 94 && materiale == 2)))
        spessore = 0.11;
    aletta = quint32(materiale) * 65536u + quint32(int(spessore * 1000 + 1e-9));
}

} // namespace

const KindRowTable<CBatteriaRecuperoSect>& CBatteriaRecuperoSect::TabellaRigaRecupero() {
    static const KindRowTable<CBatteriaRecuperoSect> t = [] {
        const TabellaColonneBatteria& d = ColonneBatterieRecupero();
        std::vector<Colonna> colonne;
        for (const ColonnaBatteria* c : d.colonneProprie()) {
            Colonna col{c->nome, {}, {}};
            const auto w = Scritture().constFind(QString::fromLatin1(c->nome));
            if (w != Scritture().constEnd()) col.save = *w;
            col.load = [c](S& o, StoredColumn& s) { Leggi(*c, o, s); };
            colonne.push_back(std::move(col));
        }
        return KindRowTable<CBatteriaRecuperoSect>(d.tabella, d.chiaveUnita, std::move(colonne));
    }();
    return t;
}

bool CBatteriaRecuperoSect::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    // The options first (the base stores the new section row key), then the
    // row whatever the pair's state: a pair not calculated keeps its coils,
    // its role and its loop.
    if (!CBaseSect::SaveSezione(unitRowId, sectionRowId, index, command)) return false;
    return TabellaRigaRecupero().save(command, *this, unitRowId, sectionRowId);
}

bool CBatteriaRecuperoSect::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    const bool opzioni = CBaseSect::LoadSezione(rowset, ignored, sectionRowId);

    CBatteriaRecuperoSect letta;
    QString perche;
    CDBCmdBase* cmd = Offerta ? Offerta->GetConnessione() : nullptr;
    const KindLoad esito = TabellaRigaRecupero().load(cmd, letta, sectionRowId, &perche);
    if (esito == KindLoad::Failed) {
        if (!Offerta || !Offerta->TestMode)
            MessageBox(theTextTable
                           .TextOr(41000, QStringLiteral("The recovery coil row of section row %1 cannot be "
                                                         "read: %2"))
                           .arg(sectionRowId)
                           .arg(perche));
        return false;
    }
    // No row: the section is as it was.
    if (esito == KindLoad::NoRow || !letta.RigaLetta) return false;
    IdSezOfferta = sectionRowId;
    ApplicaRegoleCaricamento(letta);
    m_statoPrezzoBatteria = StatoPrezzoBatteria::NonCalcolato;
    m_motivoPrezzoBatteria = theTextTable.TextOr(
        38100, QStringLiteral("The coil was loaded from the offer: its price, weight and finned sizes are "
                              "known again once it is calculated."));
    return opzioni;
}

void CBatteriaRecuperoSect::ApplicaRegoleCaricamento(const CBatteriaRecuperoSect& letta) {
    const ValoriRiga& r = *letta.RigaLetta;
    // A column's value, or the scratch pair's (its constructor's) without one.
    auto o = [&r](int ordinale, double dflt) { return r.has(ordinale) ? r[ordinale] : dflt; };
    COffer* u = Offerta;
    const auto portata = [u, this] { return u ? double(u->GetPortata(Posizione)) : 0.0; };
    const auto base = [u, this] { return u ? u->GetBase1(Posizione) : 0; };
    const auto alt = [u, this] { return u ? u->GetAlt1(Posizione) : 0; };

    // 1, 2: maker, rows, geometry and the first coil's fin pitch.
    marca = int(o(23, 1));
    Ranghi = short(o(4, letta.Ranghi));
    TipoBatt = short(o(5, letta.TipoBatt));
    PassoAlette = o(6, letta.PassoAlette);
    if (FlagCatalogo == 1 && marca == 1) PassoAlette = PassoCatalogo(PassoAlette, TipoBatt);
    if (PassoAlette == 1.6) PassoAlette = 2;
    // 3 to 5: tube and fin choice.
    TipoTubo = short(o(7, letta.TipoTubo));
    TipoAletta = short(o(8, letta.TipoAletta));
    unsigned int tubo = 0, aletta = 0;
    VociTuboAletta(*this, r, 47, 48, TipoBatt, tubo, aletta);
    SELTUBO = tubo;
    TipoAl = short(qint16(aletta >> 16));
    SelAletta = short(qint16(aletta & 0xFFFF));
    CorreggiTuboLegacy();
    // 6, 7: the design air, role and selection kind.
    TipoPotenza = 3;
    Tgin = o(12, letta.Tgin);
    TipoRecupero = int(o(9, letta.TipoRecupero));
    // The mode follows the role, as the pair's page sets it once the loaded
    // unit is recalculated: the outdoor-air coil heats, the return-air coil
    // cools (and its length keeps the room that follows a cooling coil).
    if (TipoRecupero == kRuoloEsterna) ModoBatteria = 1;
    if (TipoRecupero == kRuoloRipresa) ModoBatteria = 2;
    NBatt = int(o(10, letta.NBatt));
    Umgin = o(13, letta.Umgin);
    TIPOSELEZIONE = r.has(15) && r[15] > 0 ? int(r[15]) : 0;
    // 8: flow and face, the unit's without a stored one.
    PortataAria = r.has(21) && r[21] > 0 ? r[21] : portata();
    Base1 = short(r.has(19) && r[19] > 0 ? r[19] : base());
    Alt1 = short(r.has(20) && r[20] > 0 ? r[20] : alt());
    // 9 to 12: the loop.
    PREDISP = int(o(11, 0));
    TipoLiq = short(o(24, 1));
    TipoGlic = short(r.has(16) && r[16] >= 0 ? r[16] : 0);
    if (!r.has(25) || r[25] < 0)
        PercGlicole = PercGlicoleDefault;
    else
        PercGlicole = r.has(17) && r[17] > 0 ? r[17] : r[25];
    NCMANDATA = short(o(40, 0));
    NCRIPRESA = short(o(41, 0));
    PORTATALIQVER = o(42, 0);
    MATTELAIO = r.has(22) ? int(r[22]) : (letta.MATTELAIO <= 0 ? 1 : letta.MATTELAIO);
    // 13: the second coil, or its defaults for a row without one.
    if (r.has(27) && r[27] > 0) {
        CIRCUITIDPMAX = r[27];
        TipoCircuiti = short(o(26, letta.TipoCircuiti));
        TginRec = o(33, letta.TginRec);
        UmginRec = o(34, letta.UmginRec);
        TipoBattRec = short(o(29, letta.TipoBattRec));
        RanghiRec = short(o(28, letta.RanghiRec));
        PassoAletteRec = o(30, letta.PassoAletteRec);
        if (FlagCatalogo == 1 && marca == 1) PassoAletteRec = PassoCatalogo(PassoAletteRec, TipoBattRec);
        TipoTuboRec = short(o(31, letta.TipoTuboRec));
        TipoAlettaRec = short(o(32, letta.TipoAlettaRec));
        VociTuboAletta(*this, r, 49, 50, TipoBattRec, SELTUBOREC, SELALETTAREC);
        CorreggiTuboLegacyRec();
        telaioRec = int(o(38, letta.telaioRec));
        PortataRec = r.has(35) && r[35] > 0 ? r[35] : portata();
        BaseRec = r.has(36) && r[36] > 0 ? r[36] : base();
        AltezzaRec = r.has(37) && r[37] > 0 ? r[37] : alt();
    } else {
        TipoCircuiti = 1;
        CIRCUITIDPMAX = DpMaxDefault;
        TipoBattRec = 1;
        if (TipoRecupero != 0) {
            TginRec = -5, UmginRec = 80, TginRecEstate = 22, UmginRecEstate = 50;
        } else {
            TginRec = 20, UmginRec = 50, TginRecEstate = 22, UmginRecEstate = 50;
        }
        SELTUBOREC = SELALETTAREC = 0xFFFFFFFFu;
        RanghiRec = short(RanghiDefault);
        PassoAletteRec = 2.5;
        TipoTuboRec = 1;
        TipoAlettaRec = 0;
        telaioRec = 1;
        PortataRec = portata();
        BaseRec = base();
        AltezzaRec = alt();
    }
    // 14 to 20: options.
    TOLLERANZA = r.has(39) ? int(r[39]) : TolleranzaDefault;
    if (TOLLERANZA < 0 || TOLLERANZA > 2) TOLLERANZA = TolleranzaDefault;
    Separatore = r.has(43) && r[43] > 0 ? int(r[43]) : 0;
    CONVASCA = r.has(44) && r[44] >= 0 ? int(r[44]) : 1;
    TermostatoRec = r.has(52) && r[52] > 0 ? int(r[52]) : 0;
    APPSPEC = r.testi[45];
    APPSPEC1 = r.testi[46];
    SELAHU = r.has(51) && r[51] > 0 ? int(r[51]) : -1;
    // The unit keeps no overall-size setting of its own: a row without a
    // valid flag reads as not following the unit's size.
    Fuoritutto = r.has(53) && (r[53] == 0 || r[53] == 1) ? int(r[53]) : 0;
    EFFMIN = r.has(54) && r[54] > 0 && r[54] <= 100 ? r[54] : 0;
    SELBATTABELLA = r.has(55) && r[55] > 0 ? int(r[55]) : -1;
    SELBATTABELLAREC = r.has(56) && r[56] > 0 ? int(r[56]) : -1;
    // 21: the P60 code left in a row is P40 for the standard selection, else none.
    if (TipoBatt == 1) TipoBatt = TIPOSELEZIONE == 1 ? 94 : -1;
    if (TipoBattRec == 1) TipoBattRec = TIPOSELEZIONE == 1 ? 94 : -1;
}

} // namespace zan
