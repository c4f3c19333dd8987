// The rotary wheel's price: the recovery base's items (dampers, grilles,
// joints, controls, accessories) and the wheel itself in item 0 with the
// price and weight of the chosen selection result, one bill-of-materials
// element with the wheel's article code, and the cells the wheel writes into
// the production spreadsheet.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/office/Worksheet.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"

#include <cmath>

namespace zan {

namespace {

// Price-type ids (not section types) of the wheel's element: maker 1's wheels and the others'.
constexpr int kVocePrezzoRuota = 109, kVocePrezzoRuotaDitta1 = 111;
// Option 243's value that needs the recirculation damper.
constexpr int kOpzione243 = 243, kValore738 = 738;

} // namespace

QString CRecupRotativoSect::CodiceArticolo(int ditta, const QString& modello) {
    if (ditta == 1) return QStringLiteral("REC %1").arg(modello.trimmed());
    const int punto = modello.indexOf(QLatin1Char(';'));
    return (punto < 0 ? modello : modello.left(punto)).trimmed() + QLatin1Char(' ');
}

void CRecupRotativoSect::BuildPrezzi() {
    CRecuperatoreSect::BuildPrezzi();
    if (Prezzi.empty()) Prezzi.emplace_back();
    Prezzi[0].prezzoUnitario = DoubleToCurrency(FinitoOZero(Risultato.rPREZZO));
    Prezzi[0].pesoUnitario = Risultato.rPESO;
    if (GetLineaProdotto() == 2) {
        // The Jov line prices the wheel through its options.
        Prezzi.assign(1, priceInfo());
        Prezzi[0].SetPrezzo(COleCurrency());
        return;
    }
    // The article code names the element and fills its code, which the
    // bill of materials matches and exports.
    const QString codice = CodiceArticolo(Ditta, Risultato.rMODELLO);
    AddElemDistBase(codice, Prezzi[0].prezzoUnitario, codice, QString(), 1, Risultato.rPESO);
    DistintaBase.back().tipoPrezzo = Ditta == 1 ? kVocePrezzoRuotaDitta1 : kVocePrezzoRuota;
}

void CRecupRotativoSect::OnCodiceDiBa(Worksheet* foglio) {
    if (!foglio) return;
    // The wheel's size code: its height in decimetres, two digits.
    foglio->SetCella(QStringLiteral("B78"), QString::asprintf("%.2d", Risultato.rALTEZZA / 100));
    if (IsSerrandaPresente(2)) {
        const CSerrandeSect* d = GetSerranda(2);
        foglio->SetCella(QStringLiteral("B83"), FinitoOZero(d->Altezza()));
        foglio->SetCella(QStringLiteral("C83"), FinitoOZero(d->Larghezza()));
        foglio->SetCella(QStringLiteral("E83"), 1.0);
    }
}

bool CRecupRotativoSect::IsAccessorioAmmesso(IGrigliaAccessori*, const CAccessorioInfo&,
                                             const CValAccessorioInfo& value) {
    if (value.idAccessorio == kOpzione243 && value.idValore == kValore738) return IsSerrandaPresente(2);
    return true;
}

bool CRecupRotativoSect::HasNoCalcoloEstate() const {
    return Ditta == 3 && GetLineaProdotto() != 2;
}

double CRecupRotativoSect::GetRisultatoSelezione() const {
    // A figure that is not a number counts 0 (the unit reads this one).
    return FinitoOZero(Risultato.rRISULTATO) + 0.5;
}

} // namespace zan
