// The fan section's row of SEZIONE_VENTILATORI: save, load and the repairs
// of older rows.
#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/OfferRows.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/VentGeometria.h"
#include "sections/fans/VentMandata.h"

#include <cmath>
#include <limits>

namespace zan {

namespace {

using S = CVentMandata;
using Colonna = RowColumn<S>;

// Texts: a row that cannot be read, and a fan whose motor kind is gone.
constexpr int kTestoRigaIlleggibile = 43200, kTestoMotoreDismesso = 911160;
// Motor-type values of option 54 that older rows hold.
constexpr int kMotoreAtexDismesso = 172, kMotoreVecchio = 153, kMotoreIE3 = 584;

// A real as the row stores it: two decimals; not a number: null.
QVariant reale(double v) {
    return std::isfinite(v) ? QVariant(RoundTo(v, 2)) : QVariant();
}
// A real stored truncated to a whole number; null when it has none.
QVariant troncato(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= double(std::numeric_limits<int>::max())) return QVariant();
    return QVariant(int(std::trunc(v)));
}

// A template offer stores no working point: its fans are chosen again in
// each offer made from it.
bool modello(const S& o) {
    return o.Offerta && o.Offerta->ModoTemplate;
}

// A figure of the working-data record: written with two decimals (0 in a
// template), read back as stored (null reads as 0).
template <double (infoFunzionamento::*Get)() const, void (infoFunzionamento::*Set)(double)>
Colonna figura(const char* nome) {
    return {nome, [](const S& o) { return modello(o) ? QVariant(0.0) : reale((o.datiFunzionamento.*Get)()); },
            [](S& o, StoredColumn& c) { (o.datiFunzionamento.*Set)(c.as<double>(0.0)); }};
}

// A band of one of the two stored spectra (band 7, 8 kHz, is the first column).
Colonna banda(const char* nome, std::size_t spettro, int b) {
    return {
        nome,
        [spettro, b](const S& o) {
            return modello(o) ? QVariant(0.0) : reale(o.datiFunzionamento.Banda(spettro, b));
        },
        [spettro, b](S& o, StoredColumn& c) { o.datiFunzionamento.SetBanda(spettro, b, c.as<double>(0.0)); }};
}

// What the section reads of its option rows while it loads them.
struct OpzioniLette {
    bool genere = false, motore = false;
    int valoreMotore = -1;
};

OpzioniLette leggiOpzioni(const db::Recordset& rowset, int sectionRowId) {
    OpzioniLette out;
    db::Recordset view = rowset.clone();
    const TabellaDi<RigaSezioneAccessori>& t = OfferRows::accessori();
    const int chiave = view.fieldNumber(t.descrizione().colonnaDi(Legame::Sezione));
    while (view.hasRow() && view.toInt(chiave) == sectionRowId) {
        StoredRow row(view);
        RigaSezioneAccessori r;
        if (t.load(r, row)) {
            if (r.accessorio == opzvent::GenereVentilatore) out.genere = true;
            if (r.accessorio == opzvent::GenereMotore) {
                out.motore = true;
                out.valoreMotore = r.valore;
            }
        }
        if (!view.moveNext()) break;
    }
    return out;
}

} // namespace

bool CVentMandata::IsTipoSelTre() const {
    return tipoVentSel == ventgeom::kGenereVentSelSpeciale;
}

const KindRowTable<CVentMandata>& CVentMandata::TabellaRiga() {
    static const KindRowTable<S> t = [] {
        using R = infoFunzionamento;
        std::vector<Colonna> c;
        c.push_back({"NomVent",
                     [](const S& o) { return modello(o) ? QString() : o.datiFunzionamento.NomVent(); },
                     [](S& o, StoredColumn& s) { o.datiFunzionamento.SetNomVent(s.text().left(15)); }});
        c.push_back({"TelStd",
                     [](const S& o) { return modello(o) ? QString() : o.datiFunzionamento.TelStd(); },
                     [](S& o, StoredColumn& s) { o.datiFunzionamento.SetTelStd(s.text().left(9)); }});
        c.push_back({"Palava",
                     [](const S& o) {
                         return modello(o) ? QVariant(0.0) : QVariant(double(o.datiFunzionamento.Palava()));
                     },
                     [](S& o, StoredColumn& s) { o.datiFunzionamento.SetPalava(s.as<int>(0)); }});
        c.push_back(figura<&R::Phifun, &R::SetPhifun>("Phifun"));
        c.push_back({"NFunzi",
                     [](const S& o) {
                         return modello(o) ? QVariant(0.0) : QVariant(double(o.datiFunzionamento.NFunzi()));
                     },
                     [](S& o, StoredColumn& s) { o.datiFunzionamento.SetNFunzi(s.as<int>(0)); }});
        // A fan of kind code 3 stores its plug-fan efficiency here.
        c.push_back({"Etafun",
                     [](const S& o) {
                         if (modello(o)) return QVariant(0.0);
                         return reale(o.IsTipoSelTre() ? o.datiFunzionamento.RendimentoPlug()
                                                       : o.datiFunzionamento.Etafun());
                     },
                     [](S& o, StoredColumn& s) { o.datiFunzionamento.SetEtafun(s.as<double>(0.0)); }});
        c.push_back(figura<&R::dbFunz, &R::SetdbFunz>("dbFunz"));
        c.push_back(figura<&R::dbaFun, &R::SetdbaFun>("dbaFun"));
        c.push_back(figura<&R::Dcfunz, &R::SetDcfunz>("Dcfunz"));
        c.push_back(figura<&R::dcaFun, &R::SetdcaFun>("dcaFun"));
        c.push_back(figura<&R::UFunzi, &R::SetUFunzi>("UFunzi"));
        c.push_back(figura<&R::kwfunz, &R::Setkwfunz>("kwfunz"));
        c.push_back(figura<&R::kwfu20, &R::Setkwfu20>("kwfu20"));
        c.push_back(figura<&R::kwmcal, &R::Setkwmcal>("kwmcal"));
        c.push_back(figura<&R::kwmoto, &R::Setkwmoto>("kwmoto"));
        c.push_back(figura<&R::ptotfu, &R::Setptotfu>("ptotfu"));
        c.push_back(figura<&R::Pstafu, &R::SetPstafu>("Pstafu"));
        c.push_back(figura<&R::Pdynfu, &R::SetPdynfu>("Pdynfu"));
        c.push_back(figura<&R::portfu, &R::Setportfu>("portfu"));
        c.push_back(figura<&R::ptfu20, &R::Setptfu20>("ptfu20"));
        c.push_back(figura<&R::psfu20, &R::Setpsfu20>("psfu20"));
        c.push_back(figura<&R::cuscfu, &R::Setcuscfu>("cuscfu"));
        c.push_back({"maxqui",
                     [](const S& o) {
                         return modello(o) ? QVariant(0.0) : QVariant(double(o.datiFunzionamento.maxqui()));
                     },
                     [](S& o, StoredColumn& s) { o.datiFunzionamento.Setmaxqui(s.as<int>(0)); }});
        static const char* const kBandeDb[] = {"db8000", "db4000", "db2000", "db1000",
                                               "db_500", "db_250", "db_125", "db__63"};
        static const char* const kBandeDc[] = {"dc8000", "dc4000", "dc2000", "dc1000",
                                               "dc_500", "dc_250", "dc_125", "dc__63"};
        for (int i = 0; i < 8; ++i)
            c.push_back(banda(kBandeDb[i], R::kSpettro1, 7 - i));
        for (int i = 0; i < 8; ++i)
            c.push_back(banda(kBandeDc[i], R::kSpettro2, 7 - i));
        // The motor: its two codes are not stored (the motor is chosen again
        // with the fan), its ratings are stored for lists and reports.
        c.push_back({"CodInterno", [](const S&) { return QVariant(QString()); },
                     [](S& o, StoredColumn& s) { o.motore.CodInterno = s.text().left(15); }});
        c.push_back({"Modello", [](const S&) { return QVariant(QString()); },
                     [](S& o, StoredColumn& s) { o.motore.Modello = s.text().left(20); }});
        c.push_back({"kw", [](const S& o) { return reale(o.motore.kw); }, {}});
        c.push_back({"kw1", [](const S& o) { return reale(o.motore.kw1); }, {}});
        c.push_back({"poli", [](const S& o) { return QVariant(o.motore.poli); },
                     [](S& o, StoredColumn& s) { o.motore.poli = s.text().left(10); }});
        c.push_back({"giri", [](const S& o) { return QVariant(o.motore.giri); },
                     [](S& o, StoredColumn& s) { o.motore.giri = s.as<int>(0); }});
        c.push_back({"giri1", [](const S& o) { return QVariant(o.motore.giri1); },
                     [](S& o, StoredColumn& s) { o.motore.giri1 = s.as<int>(0); }});
        c.push_back({"dittamotore", [](const S& o) { return QVariant(o.motore.dittamotore); },
                     [](S& o, StoredColumn& s) { o.motore.dittamotore = s.as<int>(-1); }});
        c.push_back({"tipo", [](const S& o) { return QVariant(o.motore.tipo); },
                     [](S& o, StoredColumn& s) { o.motore.tipo = s.as<int>(0); }});
        // The user's inputs; a value out of its range reads as the default.
        c.push_back({"rigaselezionata", [](const S& o) { return QVariant(o.rigaselezionata); },
                     [](S& o, StoredColumn& s) {
                         const int v = s.as<int>(0);
                         o.rigaselezionata = v > 0 ? v : -1;
                     }});
        c.push_back({"staticautile", [](const S& o) { return troncato(o.staticautile); },
                     [](S& o, StoredColumn& s) {
                         const int v = s.as<int>(0);
                         o.staticautile = v > 0 ? v : 150;
                     }});
        c.push_back({"incrpotenza", [](const S& o) { return troncato(o.incrpotenza); },
                     [](S& o, StoredColumn& s) {
                         const int v = s.as<int>(-1);
                         o.incrpotenza = v >= 0 ? v : 20;
                     }});
        c.push_back({"extrapress", [](const S& o) { return QVariant(double(o.extrapress)); },
                     [](S& o, StoredColumn& s) { o.extrapress = s.as<int>(0); }});
        c.push_back(campo<S, &S::ditta>("ditta"));
        c.push_back(campo<S, &S::SERIEVENTILATORE>("SERIEVENTILATORE"));
        c.push_back({"INV", [](const S& o) { return QVariant(o.INV); },
                     [](S& o, StoredColumn& s) { o.INV = s.as<int>(0) == 1 ? 1 : 0; }});
        c.push_back({"PERCDOPPIOVENT", [](const S& o) { return reale(o.PERCDOPPIOVENT); },
                     [](S& o, StoredColumn& s) {
                         const double v = s.as<double>(0.0);
                         o.PERCDOPPIOVENT = v > 0 ? v : 100;
                     }});
        c.push_back({"PMBLUE", [](const S& o) { return QVariant(o.PMBLUE); },
                     [](S& o, StoredColumn& s) {
                         const int v = s.as<int>(0);
                         o.PMBLUE = v > 0 ? 1 : 0;
                     }});
        c.push_back({"ZWALL", [](const S& o) { return QVariant(int(o.ZWALL)); },
                     [](S& o, StoredColumn& s) {
                         const short v = s.as<short>(0);
                         o.ZWALL = v > 0 ? v : 1;
                     }});
        return KindRowTable<S>("SEZIONE_VENTILATORI", "IDOFFERRIGHE", std::move(c));
    }();
    return t;
}

QString CVentMandata::BuildInsertSql(int, int) const {
    const KindRowTable<S>& t = TabellaRiga();
    return t.columns().insertSql(RowTable<S>::kAll, {t.unitKey(), QStringLiteral("IDSEZOFFERTA")});
}

bool CVentMandata::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    // The options (the base stores the new section row key), then the row,
    // whatever the fan's state: what the user asked of an unchosen fan
    // survives the save.
    if (!CBaseSect::SaveSezione(unitRowId, sectionRowId, index, command)) return false;
    return TabellaRiga().save(command, *this, unitRowId, sectionRowId);
}

bool CVentMandata::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    const OpzioniLette lette = leggiOpzioni(rowset, sectionRowId);
    const bool opzioni = CBaseSect::LoadSezione(rowset, ignored, sectionRowId);
    rigaselezionata = -1;
    motore.tipo = 0;

    // The stored fields, kept to be put back when the row does not read whole.
    const infoFunzionamento dati = datiFunzionamento;
    const infoMotore mot = motore;
    const int riga = rigaselezionata, extra = extrapress, inv = INV, pmblue = PMBLUE;
    const double statica = staticautile, incr = incrpotenza, perc = PERCDOPPIOVENT;
    const short dt = ditta, serie = SERIEVENTILATORE, zwall = ZWALL;

    QString perche;
    CDBCmdBase* cmd = Offerta ? Offerta->GetConnessione() : nullptr;
    const KindLoad esito = TabellaRiga().load(cmd, *this, sectionRowId, &perche);
    if (esito != KindLoad::Loaded) {
        datiFunzionamento = dati;
        motore = mot;
        rigaselezionata = riga;
        extrapress = extra;
        INV = inv;
        PMBLUE = pmblue;
        staticautile = statica;
        incrpotenza = incr;
        PERCDOPPIOVENT = perc;
        ditta = dt;
        SERIEVENTILATORE = serie;
        ZWALL = zwall;
        if (esito == KindLoad::Failed && (!Offerta || !Offerta->TestMode))
            MessageBox(theTextTable
                           .TextOr(kTestoRigaIlleggibile,
                                   QStringLiteral("The fan row of section row %1 cannot be read: %2"))
                           .arg(sectionRowId)
                           .arg(perche));
        return false;
    }
    IdSezOfferta = sectionRowId;

    // Units stored before the fan kind and the motor type were options.
    if (Offerta && Offerta->VERSIONE <= 0 && GetLineaProdotto() != 2) {
        if (!lette.genere) SetValoreAccessorio(opzvent::GenereVentilatore, opzvent::Housed146);
        if (!lette.motore && GetValoreAccessorio(opzvent::GenereVentilatore) == opzvent::PlugFan)
            SetValoreAccessorio(opzvent::GenereMotore, kMotoreVecchio);
    }
    // Motor types no longer offered: the IE3 motor; a fan of the withdrawn
    // ATEX motor must be chosen again.
    if (lette.valoreMotore == kMotoreAtexDismesso) {
        SetValoreAccessorio(opzvent::GenereMotore, kMotoreIE3);
        motore.dittamotore = -1;
        rigaselezionata = -1;
        if (!Offerta || !Offerta->TestMode) MessageBox(theTextTable.Text(kTestoMotoreDismesso));
    } else if (lette.valoreMotore == kMotoreVecchio) {
        SetValoreAccessorio(opzvent::GenereMotore, kMotoreIE3);
    }
    return opzioni;
}

} // namespace zan
