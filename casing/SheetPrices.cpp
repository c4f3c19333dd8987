// Sheet materials and their prices: the twelve sheet materials of the price
// list by kind and thickness, the price of a blank by weight, and the
// casing and drain-pan sheets of the unit from [COMPONENTI STRUTTURA].
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"

#include <array>
#include <cmath>

namespace zan {

namespace {

// The price codes of the sheet materials: kinds 1, 3 and 7 by thickness
// (1, 1.5 and 2 mm), then aluminium, plastic-coated and pre-painted sheet.
constexpr std::array<const char*, 12> kCodiciLamiera = {
    "LAMZN10",      "LAMZN15",      "LAMZN20",      "LAMINOX10", "LAMINOX15",   "LAMINOX20",
    "LAMINOX31610", "LAMINOX31615", "LAMINOX31620", "LAMAL20",   "LAMPREPLAST", "LAMPREV15"};

// The table entry of a (resolved) material kind and thickness; -1 for none.
int IndiceLamiera(int materiale, double spessore) {
    auto perSpessore = [spessore](int primo) {
        if (std::fabs(spessore - 1.0) < 1e-6) return primo;
        if (std::fabs(spessore - 1.5) < 1e-6) return primo + 1;
        if (std::fabs(spessore - 2.0) < 1e-6) return primo + 2;
        return -1;
    };
    switch (materiale) {
    case 1:
        return perSpessore(0);
    case 3:
        return perSpessore(3);
    case 7:
        return perSpessore(6);
    case 2:
        return 9;
    case 4:
        return 10;
    case 5:
    case 6:
        return 11;
    default:
        return -1;
    }
}

// Reads the [COMPONENTI STRUTTURA] row of sheet code `codice` into `c`.
// Without a row `c` is emptied and marked missing, and the code is reported
// once when the table could be read. Whether the row was found.
bool LeggiLamieraStruttura(COffer& offerta, const QString& codice, infoCompStrut& c, CPrezzi& rs) {
    const bool aperto =
        rs.Open(QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA] WHERE CODICE = ?"), 1, {codice});
    if (aperto && rs.HasRow()) {
        COffer::ReadComponenteStruttura(rs, c);
        return true;
    }
    c = infoCompStrut{};
    c.Mancante = true;
    if (aperto) offerta.SegnalaStrutturaMancante(codice);
    return false;
}

} // namespace

std::optional<infoPrezzoCodice> COffer::GetRigaLamiera(int materiale, double spessore) {
    if (materiale == -1) materiale = Viteria;
    if (materiale == -2) materiale = matBacinella;
    const int indice = IndiceLamiera(materiale, spessore);
    if (indice < 0) return std::nullopt;
    const QString codice = QString::fromLatin1(kCodiciLamiera[size_t(indice)]);
    auto riga = theCatalogoSezioni().FindPrezzo(codice);
    if (!riga) SegnalaStrutturaMancante(codice);
    return riga;
}

QString COffer::GetCodiceLamiera(int materiale, double spessore) {
    const auto riga = GetRigaLamiera(materiale, spessore);
    return riga ? riga->codice : QStringLiteral("NOCODE");
}

COleCurrency COffer::GetPrezzoKgLamiera(int materiale, double spessore) {
    const auto riga = GetRigaLamiera(materiale, spessore);
    if (!riga || !riga->prezzo.IsValid() || riga->prezzo.IsFailedPrice()) return COleCurrency(-1, 0);
    return riga->prezzo;
}

COleCurrency COffer::GetPrezzoPesoLamiera(int materiale, double area, double spessore) {
    if (!(area > 0)) return COleCurrency();
    if (materiale == -1) materiale = Viteria;
    if (materiale == -2) materiale = matBacinella;
    if (spessore == -1) spessore = GetSpessoreLamiera(materiale, 1);
    const COleCurrency prezzoKg = GetPrezzoKgLamiera(materiale, spessore);
    if (prezzoKg.Raw() < 0) return COleCurrency::FailedPrice();
    const double densita = GetDensitaLamiera(materiale);
    return DoubleToCurrency(CurrencyToDouble(prezzoKg) * area * spessore * densita);
}

COleCurrency COffer::GetPrezzoLamieraCarpenteria(int indice, double area, bool aggiungi) {
    QString codice;
    switch (indice) {
    case 2:
        codice = QStringLiteral("LAMALL");
        break;
    case 3:
        codice = QStringLiteral("LAMINOX");
        break;
    case 4:
    case 6:
        codice = QStringLiteral("LAMPREP");
        break;
    default:
        codice = QStringLiteral("LAMZN");
        break;
    }
    infoCompStrut& c = ComponentiStruttura[9];
    double spessore = 0;
    COleCurrency prezzoKg;
    CPrezzi rs;
    if (LeggiLamieraStruttura(*this, codice, c, rs)) {
        spessore = rs.GetDouble(7);
        if (rs.GetDouble(12) > 0) LarghezzaLamieraCopertura = int(rs.GetDouble(12));
        // A sheet row carries two prices: one for units up to its width limit
        // (walls included), one for wider units.
        if (rs.GetDouble(13) >= GetBase(99) + GetSpessorePareti(-1)) {
            prezzoKg = rs.GetCurrency(15);
            c.Descrizione = rs.GetString(16);
        } else {
            prezzoKg = rs.GetCurrency(17);
            c.Descrizione = rs.GetString(18);
        }
        c.Prezzo = prezzoKg;
    }
    SpessoreLamieraCopertura = spessore;
    const double peso = spessore * area * GetDensitaLamiera(indice);
    PesiUnita[8] = aggiungi ? PesiUnita[8] + peso : peso;
    c.Peso = peso;
    return DoubleToCurrency(CurrencyToDouble(prezzoKg) * peso);
}

COleCurrency COffer::GetPrezzoLamieraBacinella(int indice, double area, double* peso) {
    QString codice;
    switch (indice) {
    case 2:
        codice = QStringLiteral("LAMALLBAC");
        break;
    case 3:
        codice = QStringLiteral("LAMINOXBAC");
        break;
    default:
        codice = QStringLiteral("LAMZNBAC");
        break;
    }
    infoCompStrut& c = ComponentiStruttura[10];
    double spessore = 0;
    CPrezzi rs;
    if (LeggiLamieraStruttura(*this, codice, c, rs)) {
        spessore = rs.GetDouble(7);
        // Sizes of 0 would leave the drain-pan division without a limit.
        if (rs.GetDouble(12) > 0) LunghezzaMaxBacinella = int(rs.GetDouble(12));
        if (rs.GetDouble(13) > 0) LarghezzaMaxBacinella = int(rs.GetDouble(13));
    }
    const double kg = spessore * area * GetDensitaLamiera(indice);
    c.Peso = kg;
    if (peso) *peso = kg;
    return DoubleToCurrency(CurrencyToDouble(c.Prezzo) * kg);
}

} // namespace zan
