// The humidifier row of SEZIONE_UMIDVAPORE: one row table for the three
// kinds. The pack and nozzle kinds write eight columns (three of them hold
// their outlet state and efficiency); the steam kind writes all of them.
#include "offer/Offer.h"
#include "sections/humidifiers/UmidifVapore.h"
#include "sections/humidifiers/Umidificatore.h"

#include "foundation/util/Numbers.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcUmidificatore)

namespace zan {

namespace {

using S = CUmidificatore;

// A real as the row's two-decimal form stores it.
QVariant reale2(double v) {
    return QVariant(RoundTo(v, 2));
}

const CUmidifVapore* vapore(const S& o) {
    return o.IsFormaVapore() ? static_cast<const CUmidifVapore*>(&o) : nullptr;
}
CUmidifVapore* vapore(S& o) {
    return o.IsFormaVapore() ? static_cast<CUmidifVapore*>(&o) : nullptr;
}

// A column of the steam form only: null in the pack and nozzle rows.
template <class Get, class Set> RowColumn<S> colonnaVapore(const char* name, Get get, Set set) {
    return {name,
            [get](const S& o) {
                const CUmidifVapore* v = vapore(o);
                return v ? get(*v) : QVariant();
            },
            [set](S& o, StoredColumn& c) {
                if (CUmidifVapore* v = vapore(o)) set(*v, c);
            }};
}

// Steam form loader rules: a null value takes the default, and so does a
// stored value outside the rule's range.
int intero(StoredColumn& c, int dflt) {
    return c.isNull() ? dflt : c.as<int>(dflt);
}
double reale(StoredColumn& c, double dflt) {
    return c.isNull() ? dflt : c.as<double>(dflt);
}

} // namespace

const KindRowTable<CUmidificatore>& CUmidificatore::TabellaRiga() {
    using V = CUmidifVapore;
    static const KindRowTable<S> t(
        "SEZIONE_UMIDVAPORE", "IDOFFER",
        {
            colonnaVapore(
                "IdProduttore", [](const V& v) { return QVariant(v.IdProduttore); },
                [](V& v, StoredColumn& c) { v.IdProduttore = intero(c, v.IdProduttore); }),
            colonnaVapore(
                "portataVapore", [](const V& v) { return reale2(v.PortataVapore); },
                [](V& v, StoredColumn& c) {
                    const double x = reale(c, 0);
                    v.PortataVapore = x <= 0 ? 0 : x;
                }),
            colonnaVapore(
                "posComboProduttori", [](const V& v) { return QVariant(v.PosComboProduttori); },
                [](V& v, StoredColumn& c) {
                    const int x = intero(c, 0);
                    v.PosComboProduttori = x < 1 ? 0 : x;
                }),
            // A stored probe (1 room, 2 duct) is kept: it is priced.
            colonnaVapore(
                "tipoControllo", [](const V& v) { return QVariant(v.TipoControllo); },
                [](V& v, StoredColumn& c) {
                    const int x = intero(c, 3);
                    v.TipoControllo = x < 0 || x > 3 ? 3 : x;
                }),
            colonnaVapore(
                "tipoUmidif", [](const V& v) { return QVariant(v.TipoUmidificatore); },
                [](V& v, StoredColumn& c) {
                    const int x = intero(c, 0);
                    v.TipoUmidificatore = x < 1 ? 0 : x;
                }),
            {"umrel", [](const S& o) { return reale2(o.UmRelIngresso); },
             [](S& o, StoredColumn& c) {
                 if (o.IsFormaVapore()) {
                     const double x = reale(c, 10);
                     o.UmRelIngresso = x < 0 ? 10 : x;
                 } else if (!c.isNull()) {
                     o.UmRelIngresso = c.as<double>(o.UmRelIngresso);
                 }
             }},
            {"tempin", [](const S& o) { return reale2(o.TempIngresso); },
             [](S& o, StoredColumn& c) {
                 if (o.IsFormaVapore()) {
                     const double x = reale(c, 30);
                     o.TempIngresso = x <= 0 ? 30 : x;
                 } else if (!c.isNull()) {
                     o.TempIngresso = c.as<double>(o.TempIngresso);
                 }
             }},
            // deltax: the steam kind's increase, the pack and nozzle kinds' outlet temperature.
            {"deltax", [](const S& o) { return reale2(o.IsFormaVapore() ? o.DeltaX : o.TempUscita); },
             [](S& o, StoredColumn& c) {
                 if (o.IsFormaVapore()) {
                     const double x = reale(c, 5);
                     o.DeltaX = x < 0 ? 5 : x;
                 } else if (!c.isNull()) {
                     o.TempUscita = c.as<double>(o.TempUscita);
                 }
             }},
            // fattsic: the steam kind's safety percentage, the others' outlet humidity.
            {"fattsic",
             [](const S& o) { return reale2(o.IsFormaVapore() ? o.FattoreSicurezza : o.UmRelUscita); },
             [](S& o, StoredColumn& c) {
                 if (o.IsFormaVapore()) {
                     const double x = reale(c, 0);
                     o.FattoreSicurezza = x <= 0 ? 0 : x;
                 } else if (!c.isNull()) {
                     o.UmRelUscita = c.as<double>(o.UmRelUscita);
                 }
             }},
            colonnaVapore(
                "ncircuiti", [](const V& v) { return QVariant(v.NumeroCircuiti); },
                [](V& v, StoredColumn& c) {
                    const int x = intero(c, 4);
                    v.NumeroCircuiti = x < 1 ? 4 : x;
                }),
            colonnaVapore(
                "portataind", [](const V& v) { return QVariant(v.PortataIndice); },
                [](V& v, StoredColumn& c) {
                    const int x = intero(c, 1);
                    v.PortataIndice = x < 0 ? 1 : x;
                }),
            colonnaVapore(
                "matpompa", [](const V& v) { return QVariant(v.MaterialePompa); },
                [](V& v, StoredColumn& c) {
                    const int x = intero(c, 0);
                    v.MaterialePompa = x < 0 ? 0 : x;
                }),
            colonnaVapore(
                "smorzpompa", [](const V& v) { return QVariant(v.SmorzatorePompa); },
                [](V& v, StoredColumn& c) {
                    const int x = intero(c, 1);
                    v.SmorzatorePompa = x < 0 ? 1 : x;
                }),
            // sovrCurve: the atomiser's selection value, the others' saturation efficiency.
            {"sovrCurve",
             [](const S& o) {
                 const CUmidifVapore* v = vapore(o);
                 return reale2(v ? v->ValoreSelezione : o.RendimentoSaturazione);
             },
             [](S& o, StoredColumn& c) {
                 if (CUmidifVapore* v = vapore(o)) {
                     const double x = reale(c, 10);
                     v->ValoreSelezione = x < 0 ? 10 : x;
                 } else if (!c.isNull()) {
                     o.RendimentoSaturazione = c.as<double>(o.RendimentoSaturazione);
                 }
             }},
            colonnaVapore(
                "tipoSonda", [](const V& v) { return QVariant(int(v.TipoSonda)); },
                [](V& v, StoredColumn& c) {
                    const int x = intero(c, 0);
                    v.TipoSonda = short(x < 1 ? 0 : x);
                }),
            colonnaVapore(
                "tipokit", [](const V& v) { return QVariant(int(v.TipoKit)); },
                [](V& v, StoredColumn& c) {
                    const int x = intero(c, 1);
                    v.TipoKit = short(x < 0 ? 1 : x);
                }),
            colonnaVapore(
                "portata", [](const V& v) { return reale2(v.PortataAtomizzatore); },
                [](V& v, StoredColumn& c) {
                    const double x = reale(c, 0);
                    v.PortataAtomizzatore = x <= 0 ? 0 : x;
                }),
            // The chamber size is checked against the catalogue after the load.
            colonnaVapore(
                "LenCamera", [](const V& v) { return QVariant(int(v.LenCamera)); },
                [](V& v, StoredColumn& c) {
                    const int x = intero(c, 1);
                    v.LenCamera = short(x < 1 ? 1 : x);
                }),
            // stampatratt: written by every kind; the steam view keeps its check
            // box hidden, so the steam kind does not read it back.
            {"stampatratt", [](const S& o) { return QVariant(o.StampaTrattamenti); },
             [](S& o, StoredColumn& c) {
                 if (!o.IsFormaVapore() && !c.isNull()) o.StampaTrattamenti = c.as<int>(o.StampaTrattamenti);
             }},
            colonnaVapore(
                "tipoAlimentazione", [](const V& v) { return QVariant(v.TipoAlimentazione); },
                [](V& v, StoredColumn& c) {
                    const int x = intero(c, 0);
                    v.TipoAlimentazione = x < 1 ? 0 : x;
                }),
            // Read after the supply kind: a gas supply (1) takes no water kind 1.
            colonnaVapore(
                "tipoWater", [](const V& v) { return QVariant(v.TipoAcqua); },
                [](V& v, StoredColumn& c) {
                    const int x = intero(c, 0);
                    v.TipoAcqua = x < 1 ? 0 : x;
                    if (v.TipoAlimentazione == 1 && v.TipoAcqua == 1) v.TipoAcqua = 0;
                }),
            colonnaVapore(
                "PosProduttoreModelInfo", [](const V& v) { return QVariant(int(v.PosProduttoreModelInfo)); },
                [](V& v, StoredColumn& c) {
                    const int x = intero(c, 0);
                    v.PosProduttoreModelInfo = short(x < 1 ? 0 : x);
                }),
        });
    return t;
}

bool CUmidificatore::LoadDatiUmidificazione(int idSezOfferta) {
    CDBCmdBase* cmd = Offerta ? Offerta->GetConnessione() : nullptr;
    QString perche;
    const KindLoad esito = TabellaRiga().load(cmd, *this, idSezOfferta, &perche);
    if (esito == KindLoad::Loaded) return true;
    qCWarning(lcUmidificatore) << "humidifier row" << idSezOfferta << "not read:" << perche;
    return false;
}

bool CUmidificatore::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    // The options, then the row whatever the validity: a template, a test
    // unit and an invalid humidifier keep their inputs.
    if (!CBaseSect::SaveSezione(unitRowId, sectionRowId, index, command)) return false;
    return TabellaRiga().save(command, *this, unitRowId, sectionRowId);
}

bool CUmidificatore::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    if (!CBaseSect::LoadSezione(rowset, ignored, sectionRowId)) return false;
    IdSezOfferta = sectionRowId;
    return LoadDatiUmidificazione(sectionRowId);
}

} // namespace zan
