#include "casing/StructureComponents.h"

#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"

#include <algorithm>
#include <cmath>

namespace zan {

void COffer::ReadComponenteStruttura(const CPrezzi& riga, infoCompStrut& r) {
    r.Tipo = riga.GetShort(2);
    r.Codice = riga.GetString(3);
    for (int i = 0; i < 3; ++i)
        r.Figure[size_t(i)] = riga.GetLong(4 + i);
    r.Peso = riga.GetDouble(7);
    r.Valore1 = riga.GetDouble(12);
    r.Valore2 = riga.GetDouble(13);
    r.TipoExtra = riga.GetShort(14);
    r.Prezzo = riga.GetCurrency(15);
    r.Descrizione = riga.GetString(16);
    r.Prezzo2 = riga.GetCurrency(17);
    r.Mancante = false;
}

// A code without a row gives a record without price or the row's figures,
// marked missing: a record reused for the next code must not price or weigh
// it like the one before. The user is told once per code until the list of missing
// codes is emptied (at the start of a price run).
bool COffer::LoadPrezzoProfilo(infoCompStrut& r, const QString& codice) {
    if (codice == QStringLiteral("-1")) {
        r.Prezzo = COleCurrency();
        return true;
    }
    CPrezzi rs;
    const bool aperto =
        rs.Open(QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA] WHERE CODICE = ?"), 1, {codice});
    if (aperto && rs.MoveFirst() == db::kOk) {
        ReadComponenteStruttura(rs, r);
        return true;
    }
    // What a row would give is cleared; the caller's working values stay.
    r.Tipo = 0;
    r.Codice = codice;
    r.Figure = {};
    r.Peso = 0;
    r.Valore1 = r.Valore2 = 0;
    r.TipoExtra = 0;
    r.Prezzo = r.Prezzo2 = COleCurrency::FailedPrice();
    r.Descrizione.clear();
    r.Mancante = true;
    // A query that cannot run has shown its error records already.
    if (aperto && !ComponentiMancanti.contains(codice, Qt::CaseInsensitive)) {
        ComponentiMancanti << codice;
        if (!TestMode) MessageBox(QStringLiteral("NO Profile price: %1").arg(codice));
    }
    return false;
}

QString COffer::GetSimboloValuta() {
    return QStringLiteral("\u20ac");
}

QString COffer::FormatPrezzoValuta(const COleCurrency& importo) {
    return QStringLiteral("%1 %2").arg(GetSimboloValuta(), FormatCurrency(importo));
}

int COffer::RisolviLamiera(double& spessore, int& materiale) const {
    switch (materiale) {
    case -2:
        materiale = matBacinella;
        break;
    case -1:
        materiale = Viteria;
        break;
    case -4:
        materiale = MatEsterno;
        break;
    case -5:
        materiale = MatInterno;
        break;
    default:
        break;
    }
    if (spessore == -1)
        spessore = GetSpessoreLamiera(materiale, 1);
    else if (spessore == -2)
        spessore = GetSpessoreLamiera(matBacinella, 2);
    else if (spessore == -4 || spessore == -5)
        spessore = 0;
    return materiale;
}

bool COffer::CalcDimensioniLamiera(double& lato1, double& lato2, const CQuotaLamiera* parte,
                                   CBaseSect* sezione) {
    if (!parte || parte->valori.size() < 10) return false;
    const std::vector<double>& s = parte->valori;
    double t = parte->spessore;
    const double materiale = EvaluateFormula(parte->formulaMateriale, sezione);
    if (!(std::fabs(materiale) < 2147483648.0)) return false; // no material code
    int m = int(materiale);
    RisolviLamiera(t, m);
    if (t < 0) return false; // a placeholder no value resolves
    auto bordi = [&](size_t a, size_t b) { return int(s[a] + s[a + 1] > 0) + int(s[b] + s[b + 1] > 0); };
    const int c1 = std::min(bordi(2, 4), 2);
    const int c2 = std::min(c1 + bordi(6, 8), 2);
    lato1 = RoundTo(s[0] + c1 * t, 1);
    lato2 = RoundTo(s[1] + c2 * t, 1);
    return true;
}

} // namespace zan
