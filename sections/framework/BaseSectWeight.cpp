// Weight, centre of gravity, pressure drop and sound attenuation of a section.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <cmath>

namespace zan {

namespace {
// Sums quantity times unit weight over the entries that have a positive quantity, weight and
// price. Entries flagged lamiera are left out, since GetPeso adds the sheet weight as a term of
// its own.
double pesoVoci(const std::vector<priceInfo>& list) {
    double w = 0;
    for (const auto& it : list)
        if (it.quantita > 0 && it.pesoUnitario > 0 && it.prezzoUnitario > COleCurrency() && !it.lamiera)
            w += it.quantita * it.pesoUnitario;
    return w;
}
} // namespace

double CBaseSect::GetPeso() {
    if (!IsPesoValido()) return 0;
    // A material formula that failed leaves the section without a weight.
    const int errate = FormuleErrate();
    // The failure count is read before and after the sum. Any rise means a formula failed on the
    // way, so the partial sum is dropped for -1.
    const double peso = GetPesoItems() + GetPesoItems2() + GetPesoLamiere();
    return FormuleErrate() == errate ? peso : -1;
}

double CBaseSect::GetPesoItems() {
    if (!IsPesoValido() || (GetLineaProdotto() == 2 && Tratti().famiglia != FamigliaSezione::Ventilatore))
        return 0;
    return pesoVoci(Prezzi);
}

double CBaseSect::GetPesoItems2() {
    if (!IsPesoValido() || GetLineaProdotto() == 2) return 0;
    return pesoVoci(PrezziOpzioni);
}

double CBaseSect::CalcPesoLamiere() {
    if (!IsValida()) return 0;
    const int errate = FormuleErrate();
    double total = 0;
    for (auto& part : Lamiere) {
        // A part with zero quantity is skipped before its formula runs, so it cannot raise the
        // failure count.
        if (part.Quantita() == 0) continue;
        if (part.tipo == 2) {
            int mat = int(EvalFormula(part.formulaMateriale));
            // Codes -1 and -2 stand for materials chosen on the offer. They must be resolved
            // before the thickness lookup, which takes the final code.
            if (Offerta && mat == -1)
                mat = Offerta->Viteria;
            else if (Offerta && mat == -2)
                mat = Offerta->matBacinella;
            double t = part.spessore == -1 ? COffer::GetSpessoreLamiera(mat, 1) : part.spessore;
            // Material 2 is weighed at thickness 2 whatever the part says: area 3 gives 3 * 2 *
            // 2.7 = 16.2. Material 0 keeps the weight the part already holds, which still enters
            // the total.
            if (mat == 2) t = 2;
            if (mat != 0) part.peso = part.area * t * (mat == 2 ? 2.7 : 7.8);
        }
        total += part.peso;
    }
    return FormuleErrate() == errate ? total : -1;
}

// Weighs one sheet without touching Lamiere. Here a given thickness also stands for material 2,
// and only -1 asks for the lookup.
double CBaseSect::CalcPesoLamiera(double area, int material, int partKind, double thickness) {
    if (!IsValida() || area <= 0) return 0;
    if (material == -1 && Offerta) material = Offerta->Viteria;
    if (thickness == -1) thickness = COffer::GetSpessoreLamiera(material, partKind);
    return area * thickness * (material == 2 ? 2.7 : 7.8);
}

void CBaseSect::GetBaricentro(BaricentroInfo& out) {
    // The centre is the geometric middle of the section, shifted by OffsetX; the weights of the
    // parts do not move it.
    Baricentro.x = OffsetX + GetLunghezza() / 2.0;
    Baricentro.y = Offerta ? Offerta->GetAltezzaEsterna(Posizione) / 2.0 : 0;
    Baricentro.z = Offerta ? Offerta->GetBaseEsterna(Posizione) / 2.0 : 0;
    Baricentro.peso = GetPeso();
    out = Baricentro;
}

double CBaseSect::GetPerditaCarico(int mode) {
    if (!IsValida()) return -1;
    // -1 marks an id not looked up yet. The result is kept in IdPerdite, with 0 meaning no drop,
    // so the catalogue is asked once.
    if (IdPerdite == -1) {
        const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(IdSezione);
        IdPerdite = cfg ? cfg->IDPERDITE : 0;
    }
    if (IdPerdite == 0) return 0;
    double drop = GetPerditaCaricoTabella(IdPerdite, VelocitaForzata, mode);
    const double pressione = Offerta ? Offerta->PressioneAria : 101325.0;
    // At 101325 the density rounds to 1.204 and the factor is 1; at 90000 it is 1.07 and the drop
    // shrinks to about 89 percent.
    const double densita = RoundTo(pressione / 84134.05, 3);
    drop = drop * densita / 1.204;
    if (Offerta && !Offerta->PercentualiCorrezione.empty()) {
        // The unit's correction is its second entry; a list of one entry
        // corrects by that entry.
        const auto& list = Offerta->PercentualiCorrezione;
        drop *= (list.size() > 1 ? list[1] : list[0]) / 100.0;
    }
    return drop;
}

double CBaseSect::GetPerditaCaricoTabella(int dropId, double velocity, int mode) {
    db::Recordset rs = theCatalogoSezioni().Perdite();
    if (!rs.isOpen() ||
        !rs.find(QStringLiteral("IDSEZIONE = %1").arg(dropId), 0, db::SearchDirection::Forward, 0))
        return 0;
    double v = velocity;
    // Velocity 0 means derive it from the airflow: Base1 1000 and Alt1 500 give 1800, so an
    // airflow of 4500 yields 2.5.
    if (v == 0 && Offerta) {
        const double area = double(Offerta->Base1) * double(Offerta->Alt1) * 3600.0 / 1e6;
        v = area > 0 ? RoundTo(Offerta->GetPortata(Posizione) / area, 2) : 0;
    }
    // A drop that is not finite (the catalogue's load refuses such rows)
    // reads as a missing row.
    double d[8] = {};
    double extra1 = 0, extra2 = 0;
    for (int j = 1; j <= 7; ++j)
        if (rs.read(j + 1, d[j]) == db::ColumnStatus::DataOverflow) return 0;
    // Both extras are read before either total changes, so an overflow in one leaves
    // PerditeAccumulate untouched.
    const db::ColumnStatus extra1St = rs.read(10, extra1), extra2St = rs.read(11, extra2);
    if (extra1St == db::ColumnStatus::DataOverflow || extra2St == db::ColumnStatus::DataOverflow) return 0;
    // d[1] to d[6] are the drops at velocities 1 to 3.5 in steps of 0.5, and d[7] is the drop at
    // 6. Values between are interpolated, values outside take the end entry. With d[3] = 40 and
    // d[4] = 50, velocity 2.2 gives 50 - 0.3 * 2 * 10 = 44.
    double drop;
    if (v < 1)
        drop = d[1];
    else if (v < 1.5)
        drop = d[2] - (1.5 - v) * 2 * (d[2] - d[1]);
    else if (v < 2)
        drop = d[3] - (2 - v) * 2 * (d[3] - d[2]);
    else if (v < 2.5)
        drop = d[4] - (2.5 - v) * 2 * (d[4] - d[3]);
    else if (v < 3)
        drop = d[5] - (3 - v) * 2 * (d[5] - d[4]);
    else if (v < 3.5)
        drop = d[6] - (3.5 - v) * 2 * (d[6] - d[5]);
    else if (v < 6)
        drop = d[7] - (6 - v) / 2.5 * (d[7] - d[6]);
    else
        drop = d[7];
    // The totals grow with every call and take figures from before the density and percentage
    // corrections of GetPerditaCarico.
    if (extra1St == db::ColumnStatus::Ok)
        PerditeAccumulate[0] += int(std::lround(CalcFiltro(extra1, drop, mode)));
    if (extra2St == db::ColumnStatus::Ok) PerditeAccumulate[1] += int(std::lround(extra2));
    return drop;
}

// Takes the first row whose key matches exactly. An add of 0 replaces the stored spectrum; any
// other value adds the row once, without scaling by it. An unknown key changes nothing.
void CBaseSect::LoadAttenuazione(double key, double add) {
    for (const auto& row : theCatalogoSezioni().Attenuazioni()) {
        if (row[0] != key) continue;
        for (int j = 0; j < 8; ++j)
            Attenuazioni[size_t(j)] =
                add == 0 ? row[size_t(j + 1)] : Attenuazioni[size_t(j)] + row[size_t(j + 1)];
        return;
    }
}

void CBaseSect::SubtractAttenuazione(double spectrum[8]) {
    for (int j = 0; j < 8; ++j)
        spectrum[j] -= Attenuazioni[size_t(j)];
}

} // namespace zan
