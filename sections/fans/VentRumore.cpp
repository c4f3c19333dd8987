// The fan section's sound: its source levels as the unit's noise
// calculation subtracts them (the section's bands, with the sign turned),
// its own spectrum corrected for the casing, the options and the Eurovent
// class, and its rows in the data sheet's noise table.
#include "sections/fans/VentRumore.h"

#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zan {

namespace {

// The rows of ATTENUAZIONI_SEZ the corrections read.
constexpr int kIdInvolucro = 34, kIdSezione = 39, kIdGemellati = 40, kIdStandard = 135, kIdRivestimento = 136;
constexpr int kEuroventCorrezione = 39;

// The eight bands of the first row of an ATTENUAZIONI_SEZ query; false when
// the query fails or gives no row.
bool rigaAttenuazione(const QString& sql, const QVariantList& parametri, BandeOttava& bande) {
    CPrezzi rs;
    if (!rs.Open(sql, 0, parametri) || !rs.HasRow()) return false;
    for (int k = 0; k < 8; ++k) {
        const double v = rs.GetDouble(3 + k);
        bande[size_t(k)] = std::isfinite(v) ? v : 0.0;
    }
    return true;
}

QString cFormat(const char* format, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, std::isfinite(v) ? v : 0.0);
    return QString::fromLatin1(buf);
}

} // namespace

// The spectra of side `lato1` (0 or 1) by the fan's family and place: the
// source the unit's noise takes at that side's opening, and the fan's own
// spectrum, which the casing and option corrections start from.
std::pair<std::size_t, std::size_t> CVentMandata::SpettriLato(bool lato1) {
    std::size_t P = infoFunzionamento::kSpettro3, Q = infoFunzionamento::kSpettro3;
    const QString famiglia = datiFunzionamento.Famiglia().trimmed();
    if (!lato1) {
        if (famiglia == QLatin1String("NPL") || famiglia == QLatin1String("NPA"))
            P = infoFunzionamento::kSpettro1;
        else if (famiglia != QLatin1String("PTE"))
            P = Q = infoFunzionamento::kSpettro4;
    } else if (IsPenultimo() && !IsPlugFan()) {
        P = infoFunzionamento::kSpettro2;
        Q = infoFunzionamento::kSpettro4;
    }
    return {P, Q};
}

double CorrezioneDistanza(double distanza) {
    if (!(distanza > 800) || !std::isfinite(distanza)) return 0;
    const double r = distanza / 1000.0;
    return -10 * std::log10(8 / (12.5663704 * r * r));
}

void CVentMandata::LoadAttenuazione(double lato, double /*modo*/) {
    const bool lato1 = lato != 0;
    // The unit's noise calculation leaves in the accumulator the length of
    // each side's sections (the listening distances) and each side's
    // attenuation, which the report rows show.
    distanzaRumore0 = accumuloRumore.Lunghezza[0];
    distanzaRumore1 = accumuloRumore.Lunghezza[1];
    rumoreUnita0 = accumuloRumore.Spettro[0];
    rumoreUnita1 = accumuloRumore.Spettro[1];

    // 1. and 2. The distance term and the bands the selection gave.
    Attenuazioni.fill(0);
    spettroVentilatoreBase.fill(0);
    const double h = CorrezioneDistanza(lato1 ? distanzaRumore1 : distanzaRumore0);
    for (size_t i = 0; i < 8; ++i)
        Attenuazioni[i] = h + bandeRumore[i][lato1 ? 0 : 1];

    // 3. The Eurovent row of the side.
    const int k = GetCoeffEurovent(datiFunzionamento, lato1 ? 1 : 0);
    if (k > 0) CBaseSect::LoadAttenuazione(k, 1);

    // 4. The fan as the source: P leaves the bands, Q is its spectrum.
    const auto [P, Q] = SpettriLato(lato1);
    for (int i = 0; i < 8; ++i) {
        Attenuazioni[size_t(i)] -= datiFunzionamento.Banda(P, i);
        spettroVentilatore[size_t(i)] = datiFunzionamento.Banda(Q, i);
    }
    // 5. The spectrum before its corrections.
    spettroVentilatoreBase = spettroVentilatore;

    // 6. The casing and the options, in this order; a row that is missing
    // ends the corrections there (the Eurovent one included).
    BandeOttava b{};
    const QString pannello = Offerta ? Offerta->ComponentiStruttura[4].Codice : QString();
    if (!rigaAttenuazione(QStringLiteral("SELECT * FROM ATTENUAZIONI_SEZ WHERE IDSEZIONE = ? and CODICE = ?"),
                          {kIdInvolucro, pannello}, b))
        return;
    for (size_t i = 0; i < 8; ++i)
        spettroVentilatore[i] -= b[i];
    const QString perId = QStringLiteral("SELECT * FROM ATTENUAZIONI_SEZ WHERE IDSEZIONE = ?");
    if (!rigaAttenuazione(perId, {kIdSezione}, b)) return;
    for (size_t i = 0; i < 8; ++i)
        spettroVentilatore[i] -= b[i];
    if (GetValoreAccessorio(opzvent::VarianteDoppio) == 509 ||
        GetValoreAccessorio(opzvent::Gemellare) == 582) {
        if (!rigaAttenuazione(perId, {kIdGemellati}, b)) return;
        for (size_t i = 0; i < 8; ++i) {
            spettroVentilatore[i] += b[i];
            Attenuazioni[i] -= b[i];
        }
    }
    const int o62 = GetValoreAccessorio(62);
    if (o62 != 171) {
        if (!rigaAttenuazione(perId, {o62 == 170 ? kIdRivestimento : kIdStandard}, b)) return;
        for (size_t i = 0; i < 8; ++i)
            spettroVentilatore[i] -= b[i];
    }

    // 7. The Eurovent class of the unit.
    const int e = GetCoeffEurovent(datiFunzionamento, kEuroventCorrezione);
    if (e > 0) {
        const auto& tabella = theCatalogoSezioni().Attenuazioni();
        const size_t fine = std::min<size_t>(tabella.size(), 250);
        for (size_t r = 0; r < fine; ++r) {
            if (tabella[r][0] != e) continue;
            for (size_t i = 0; i < 8; ++i)
                spettroVentilatore[i] += tabella[r][i + 1];
            break;
        }
    }
}

bool CVentMandata::IsPenultimo() {
    return Offerta && GetPosizione() == Offerta->GetNumSezioni() - 1;
}

AccumuloRumore& CVentMandata::GetAccumuloRumore() {
    return accumuloRumore;
}

BandeOttava CVentMandata::GetSpettroIrradiato() const {
    return spettroVentilatore;
}

std::array<double, 4> CVentMandata::GetLivelliSonori() const {
    return {datiFunzionamento.dbFunz(), datiFunzionamento.dbaFun(), datiFunzionamento.Dcfunz(),
            datiFunzionamento.dcaFun()};
}

void CVentMandata::FillRigaRumore(CCoreGrid* grid, int& row, bool altLabel) {
    if (!grid) return;
    grid::CellStyle grassetto;
    grassetto.fontWeight = 700;
    const auto nuova = [&]() {
        ++row;
        return grid->InsertRows(row, 1);
    };
    const auto riga = [&](const QString& titolo, const BandeOttava& v, bool bold) {
        if (!nuova()) return false;
        grid->SetValueRange(row, 4, titolo);
        grid->SetValueRange(row, 16, theTextTable.Text(42160));
        for (int k = 0; k < 8; ++k)
            grid->SetValueRange(row, 18 + 3 * k, cFormat("%.1f", std::fabs(v[size_t(k)])));
        if (bold) grid->SetStyleRange(row, 4, row, 39, grassetto);
        return true;
    };
    // 1. The heading.
    if (!nuova()) return;
    grid->SetValueRange(row, 3, GetNomeSezione(0) + theTextTable.Text(altLabel ? 42220 : 42210));
    // 2. to 5. The two sides: the fan's own spectrum before the casing and
    // option corrections, whose corrected form the bold rows below print.
    LoadAttenuazione(0, 0);
    const BandeOttava c0 = spettroVentilatore;
    if (!riga(theTextTable.Text(42230), spettroVentilatoreBase, false)) return;
    LoadAttenuazione(1, 0);
    const BandeOttava c1 = spettroVentilatore;
    if (!riga(theTextTable.Text(42240), spettroVentilatoreBase, false)) return;
    // 6. The unit's two spectra.
    if (!riga(theTextTable.Text(42250), rumoreUnita0, false)) return;
    if (!riga(theTextTable.Text(42260), rumoreUnita1, false)) return;
    // 7. The distance terms.
    BandeOttava h0{}, h1{};
    h0.fill(CorrezioneDistanza(distanzaRumore0));
    h1.fill(CorrezioneDistanza(distanzaRumore1));
    if (!riga(theTextTable.Text(42270) + cFormat(" [mm] %.0f", distanzaRumore0), h0, false)) return;
    if (!riga(theTextTable.Text(42280) + cFormat(" [mm] %.0f", distanzaRumore1), h1, false)) return;
    // 8. The corrected spectra, bold.
    if (!riga(theTextTable.Text(42290), c0, true)) return;
    riga(theTextTable.Text(42300), c1, true);
}

} // namespace zan
