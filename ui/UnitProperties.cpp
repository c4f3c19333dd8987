/*
 * Builds the property pane's groups as plain name, value and colour rows from the offer's current
 * state. UnitPropertyGroups assembles them in display order and takes the Ecodesign rows from
 * gruppoErP and the module rows from UnitModuleRows. Names come from the text table by id, while
 * values are formatted here with their units. The offer is passed as non-const because the
 * Ecodesign part has it calculate figures that are then read back from its fields.
 */
#include "ui/UnitProperties.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"

#include <cmath>

namespace zan {

namespace {

QString T(int id) {
    return theTextTable.Text(id);
}

// The format must take exactly one double; a literal percent sign is written %%, so "%.2f %%" with
// 73.5 gives "73.50 %".
QString due(const char* format, double v) {
    return QString::asprintf(format, v);
}

UnitPropertyRow::Colour verde(bool ok) {
    return ok ? UnitPropertyRow::Good : UnitPropertyRow::Bad;
}

UnitPropertyGroup gruppoErP(COffer& o, bool expanded) {
    UnitPropertyGroup g;
    g.name = T(911079);
    g.expanded = expanded;
    g.erp = true;
    // True from the changeover on: the 2018 tier is the one checked.
    const bool dopo2016 = o.IsErP2016Valido();
    const short livello = o.GetLivelloErP();
    // From the changeover on, just level 2 has a text of its own; before it, levels 0 and 1 and
    // the higher ones have three different texts. The colour depends on the level alone.
    int testo = 911143;
    if (dopo2016)
        testo = livello == 2 ? 911149 : 911143;
    else
        testo = livello == 0 ? 911143 : (livello == 1 ? 911141 : 911142);
    g.rows.push_back({T(911079), T(testo), verde(livello >= 1)});

    const bool recupero = o.IsUnitaConRecupero() == 1;
    g.rows.push_back({T(911082), recupero ? QStringLiteral("%1;%2").arg(T(911101), T(911103)) : T(911102)});
    if (recupero && o.EfficienzaErP > 0) g.rows.push_back({T(911144), due("%.2f %%", o.EfficienzaErP)});
    if (!dopo2016 && o.LimiteSFP2016 > 0)
        g.rows.push_back({T(911145), due("%.2f W/(m³/s)", o.LimiteSFP2016)});
    if (o.LimiteSFP2018 > 0) g.rows.push_back({T(911146), due("%.2f W/(m³/s)", o.LimiteSFP2018)});

    // Either a return position or HasRipresa makes the unit count as having a return side. Without
    // one, m5 goes into the calculation as 0 and the return rows below are left out.
    const bool ripresa = o.PosRipresa != -1 || o.HasRipresa();
    const double f7 = o.GetPerditaFiltroMandataErP();
    const double m5 = ripresa ? o.GetPerditaFiltroRipresaErP() : 0.0;
    // Must come before the heating and recovery rows, which read fields this call fills in.
    const double sfp = o.CalcolaDatiErP(f7, m5);
    // An sfp of 0 or less means there is no figure to judge: the row shows a dash in the good
    // colour and neither check is called.
    const bool passa = sfp <= 0 || (dopo2016 ? o.CheckErP2018() : o.CheckErP2016());
    g.rows.push_back(
        {T(911147), sfp <= 0 ? QStringLiteral("- W/(m³/s)") : due("%.2f W/(m³/s)", sfp), verde(passa)});

    // The figures CalcolaDatiErP left: the heating power of each line (the
    // heating coils', steam coils' and electric heaters' design capacities)
    // and the recovery efficiency of each air stream (fractions).
    const QString mandata = T(44000), ripresaTesto = T(44010);
    auto lato = [](int nome, const QString& linea) { return QStringLiteral("%1 - %2").arg(T(nome), linea); };
    if (o.PotenzaRiscaldamentoMandata > 0)
        g.rows.push_back({lato(102302, mandata), due("%.2f kW", o.PotenzaRiscaldamentoMandata)});
    if (ripresa && o.PotenzaRiscaldamentoRipresa > 0)
        g.rows.push_back({lato(102302, ripresaTesto), due("%.2f kW", o.PotenzaRiscaldamentoRipresa)});
    // These efficiencies are fractions, so 0.735 is shown as "73.50 %"; EfficienzaErP above is
    // printed without the factor 100.
    if (o.EfficienzaRecuperoMandata > 0)
        g.rows.push_back({lato(911093, mandata), due("%.2f %%", o.EfficienzaRecuperoMandata * 100)});
    if (ripresa && o.EfficienzaRecuperoRipresa > 0)
        g.rows.push_back({lato(911093, ripresaTesto), due("%.2f %%", o.EfficienzaRecuperoRipresa * 100)});

    g.rows.push_back({QStringLiteral("%1 F7").arg(T(14630)), due("%.2f Pa", f7)});
    if (ripresa) g.rows.push_back({QStringLiteral("%1 M5").arg(T(14630)), due("%.2f Pa", m5)});
    return g;
}

} // namespace

// Walks the modules in order and numbers them from 1. The last T_ of them belong to the technical
// compartment and follow their own rules; a module that is skipped still uses up its number.
std::vector<UnitPropertyRow> UnitModuleRows(COffer& o, int productLine) {
    std::vector<UnitPropertyRow> rows;
    const bool linea2 = productLine == 2;
    const QString parola = T(31040);
    const int N = int(o.Moduli.size());
    // Capped at the module count so that N - T_ can't fall below 0 through too large a number.
    // With N = 5 and T_ = 2, indexes 0 to 2 are ordinary modules and the compartment starts at
    // index 3.
    const int T_ = o.VanoTecnico != 0 ? std::min(o.NumModuliVanoTecnico, N) : 0;
    // Added to an inner length to get the length shown: with a GetProfiloSerie of 50, P is 100 and
    // an inner 600 reads as 700.
    const double P = 2.0 * o.GetProfiloSerie();

    auto mostrato = [&](const infoPannelliSezione& m) {
        return m.Valido != 0 && (linea2 ? m.LunghezzaInterna >= 0 : m.LunghezzaInterna > 0);
    };
    auto suffisso = [&](const infoPannelliSezione& m) { return T(m.Flag1 ? 31082 : 31081); };
    auto valore = [&](const infoPannelliSezione& m, double lunghezza) {
        const QString numero =
            linea2 && m.LunghezzaInterna == 0 ? QStringLiteral("0") : FormatNumber(lunghezza, 1);
        return QStringLiteral("%1 %2 mm").arg(T(m.Flag2 ? 31070 : 31080), numero);
    };
    auto vano = [&](const infoPannelliSezione& m, int numero, double lunghezza) {
        rows.push_back(
            {QStringLiteral("%1 %2 (VT%3)").arg(parola).arg(numero).arg(suffisso(m)), valore(m, lunghezza)});
    };

    for (int i = 0; i < N; ++i) {
        const infoPannelliSezione& m = o.Moduli[size_t(i)];
        if (T_ == 0 || i < N - T_) {
            if (!mostrato(m)) continue;
            rows.push_back({QStringLiteral("%1 %2%3").arg(parola).arg(i + 1).arg(suffisso(m)),
                            valore(m, m.LunghezzaInterna + P)});
            continue;
        }
        if (!o.CheckEsecuzioneVanoTecnico()) {
            if (!mostrato(m)) continue;
            const double extra = o.ESECVANOTECNICO == 2 && !linea2 ? P : 0.0;
            vano(m, i + 1, o.CalcLunghezzaVanoTecnico() + extra);
        } else if (linea2) {
            // One row, carrying the number of the first compartment module, covers the
            // compartment; the break below ends the walk.
            if (i == N - T_ && mostrato(m)) vano(m, i + 1, o.CalcLunghezzaVanoTecnico());
        } else {
            // The first compartment module stands for all of them.
            if (T_ == 1) {
                if (mostrato(m)) vano(m, i + 1, std::trunc(m.LunghezzaInterna) + P);
            } else {
                // Lists the whole compartment in one go, which is why the outer loop stops
                // afterwards. The fraction is dropped before P is added: 612.7 with P = 100 gives
                // 712.
                for (int k = 0; k < T_; ++k) {
                    const infoPannelliSezione& mk = o.Moduli[size_t(i + k)];
                    vano(mk, i + 1 + k, std::trunc(mk.LunghezzaInterna) + P);
                }
            }
            break;
        }
    }
    return rows;
}

std::optional<std::vector<UnitPropertyGroup>> UnitPropertyGroups(COffer& o, int productLine,
                                                                 bool erpExpanded) {
    // No value, as opposed to an empty list, tells the caller that the sections are not all
    // calculated.
    if (!o.IsSezioniCalcolate()) return std::nullopt;
    std::vector<UnitPropertyGroup> groups;

    UnitPropertyGroup header;
    header.name = T(190120);
    header.rows.push_back({T(190120), o.CLIENTE});
    // The current unit's own reference: the offer's list of unit rows holds
    // only what was stored, nothing for a unit not saved yet.
    header.rows.push_back({T(27050), o.RIFERIMENTO});
    groups.push_back(std::move(header));

    if (productLine == 2) {
        UnitPropertyGroup controlli;
        controlli.name = T(29900);
        const bool attiva = o.REGOLAZIONE != 0;
        controlli.rows.push_back({T(29900), T(attiva ? 29910 : 29911), verde(attiva)});
        groups.push_back(std::move(controlli));
    }

    if (o.ECO) groups.push_back(gruppoErP(o, erpExpanded));

    UnitPropertyGroup moduli;
    moduli.name = T(31030);
    moduli.rows = UnitModuleRows(o, productLine);
    groups.push_back(std::move(moduli));
    return groups;
}

} // namespace zan
