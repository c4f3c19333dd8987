/*
 * Turns typed amounts into currency values and builds the efficiency texts, the fan check and the
 * undo copy behind the price dialog. LeggiImporto works in integers of 1/10000, the raw unit of
 * COleCurrency, and reports bad input as nullopt, which ImportoExtra turns into a default amount.
 * PrezziCopia is taken before editing; Diversa then compares it with the offer and Ripristina
 * writes it back.
 */
#include "ui/PriceDialog.h"

#include "foundation/text/Language.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

#include <cmath>
#include <limits>

namespace zan {

std::optional<COleCurrency> LeggiImporto(const QString& testo) {
    QString t = testo.trimmed();
    t.remove(u' ');
    // No-break spaces, which some locales use to group digits, are dropped like ordinary ones.
    t.remove(QChar(0x00A0));
    t.remove(QChar(0x202F));
    if (t.isEmpty()) return std::nullopt;
    bool negativo = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negativo = t.startsWith(u'-');
        t.remove(0, 1);
    }
    // The decimal separator: the last of both kinds when both are present,
    // else the only one, once.
    const int punto = t.lastIndexOf(u'.'), virgola = t.lastIndexOf(u',');
    int decimale = -1;
    if (punto >= 0 && virgola >= 0) {
        // "1.234,56" has its last separator at index 5, so the comma is the decimal and the dot a
        // group mark.
        decimale = std::max(punto, virgola);
    } else if (punto >= 0 || virgola >= 0) {
        // A single separator is read as the decimal one, so "1.234" is 1.2340 and not 1234, while
        // "1.234.567" is rejected.
        const QChar sep = punto >= 0 ? u'.' : u',';
        if (t.count(sep) > 1) return std::nullopt;
        decimale = std::max(punto, virgola);
    }
    QString intera = decimale >= 0 ? t.left(decimale) : t;
    const QString frazione = decimale >= 0 ? t.mid(decimale + 1) : QString();
    // Group separators: the other kind, only in the whole part.
    if (decimale >= 0) {
        const QChar gruppo = t.at(decimale) == u'.' ? u',' : u'.';
        if (frazione.contains(gruppo)) return std::nullopt;
        intera.remove(gruppo);
    }
    if (intera.isEmpty() && frazione.isEmpty()) return std::nullopt;
    // Code points above 127 are refused because isDigit() also accepts the digits of other
    // scripts, which subtracting '0' would misread.
    for (const QString* parte : {static_cast<const QString*>(&intera), &frazione})
        for (QChar c : *parte)
            if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
    std::int64_t unita = 0;
    // The margin of one whole unit leaves room for the fraction and its carry, and testing after
    // each digit stops unita before it can overflow.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max() / 10000 - 1;
    for (QChar c : intera) {
        unita = unita * 10 + (c.unicode() - '0');
        if (unita > kMax) return std::nullopt;
    }
    std::int64_t decimi = 0;
    for (int i = 0; i < 4; ++i)
        decimi = decimi * 10 + (i < frazione.size() ? frazione.at(i).unicode() - '0' : 0);
    // Rounds on the fifth decimal, before the sign is applied: "0.99995" gives decimi 10000, which
    // carries into the units as raw 10000, or 1.
    if (frazione.size() > 4 && frazione.at(4).unicode() >= '5') ++decimi;
    std::int64_t raw = unita * 10000 + decimi;
    if (negativo) raw = -raw;
    return COleCurrency::FromRaw(raw);
}

COleCurrency ImportoExtra(const QString& testo) {
    return LeggiImporto(testo).value_or(COleCurrency());
}

QString TestoSfp(double sfp0, double sfp3, const QString& a, const QString& b) {
    if (sfp0 > 0)
        return QStringLiteral("%1 %2 W/l/s - %3 %4 W/l/s")
            .arg(a, QString::number(sfp0, 'f', 2), b, QString::number(sfp3, 'f', 2));
    return QStringLiteral("%1 N.A. - %2 %3 W/l/s").arg(a, b, QString::number(sfp3, 'f', 2));
}

QString TestoEcodesign(COffer& offer) {
    if (offer.ECO == 0) return {};
    switch (offer.GetLivelloErP()) {
    // Level 1 gets a text only when the 2016 check fails.
    case 1:
        return offer.IsErP2016Valido() ? QString() : theTextTable.Text(911111);
    case 2:
        return theTextTable.Text(911112);
    case 0:
        return theTextTable.Text(911113);
    default:
        return {};
    }
}

QString TestoEurovent(const COffer& offer) {
    return QStringLiteral("%1%2 - %3%4")
        .arg(theTextTable.Text(20027), offer.GetTestoClasseEurovent(0), theTextTable.Text(20028),
             offer.GetTestoClasseEurovent(1));
}

bool VentilatoriNonCompatibili(COffer& offer) {
    if (offer.REGOLAZIONE == 0 || offer.PosRipresa == -1) return false;
    // The loop below keeps the last fan found of each kind; with either missing there is nothing
    // to compare.
    CBaseSect* ripresa = nullptr;
    CBaseSect* mandata = nullptr;
    for (int i = 0; i < offer.GetNumSezioni(); ++i) {
        CBaseSect* s = offer.GetSezione(i);
        if (!s || s->IdSezione != SezVentilatore) continue;
        (s->VentilatoreRipresa ? ripresa : mandata) = s;
    }
    if (!ripresa || !mandata) return false;
    const bool ecM = mandata->GetValoreAccessorio(51) == 478;
    const bool ecR = ripresa->GetValoreAccessorio(51) == 478;
    if (!ecM && !ecR) return false;
    // One fan with option 51 at 478 and one without is a mismatch by itself; ECBLUE matters only
    // when both have it.
    if (ecM != ecR) return true;
    const auto ecblue = [](CBaseSect* s) { return short(s->GetVariabile(QStringLiteral("ECBLUE"))); };
    return ecblue(mandata) != ecblue(ripresa);
}

PrezziCopia::PrezziCopia(const COffer& o)
    : m_idValuta(o.IDValuta), m_cambio(o.cambio), m_moltiplicatore(o.Moltiplicatore),
      m_imballaggio(o.IMBALLAGGIO), m_resa(o.Resa), m_idRegione(o.IDRegione), m_trasporto(o.CostoTrasporto),
      m_extra(o.PrezziExtra) {}

void PrezziCopia::Ripristina(COffer& o) const {
    o.IDValuta = m_idValuta;
    o.cambio = m_cambio;
    o.Moltiplicatore = m_moltiplicatore;
    o.IMBALLAGGIO = m_imballaggio;
    o.Resa = m_resa;
    o.IDRegione = m_idRegione;
    o.CostoTrasporto = m_trasporto;
    o.PrezziExtra = m_extra;
}

bool PrezziCopia::Diversa(const COffer& o) const {
    if (o.IDValuta != m_idValuta || o.cambio != m_cambio || o.Moltiplicatore != m_moltiplicatore ||
        o.IMBALLAGGIO != m_imballaggio || o.Resa != m_resa || o.IDRegione != m_idRegione ||
        o.PrezziExtra.size() != m_extra.size())
        return true;
    // The sizes are known to be equal here, so one index serves both lists; rows are compared by
    // position.
    for (size_t i = 0; i < m_extra.size(); ++i)
        if (o.PrezziExtra[i].descrizione != m_extra[i].descrizione ||
            !(o.PrezziExtra[i].prezzo == m_extra[i].prezzo))
            return true;
    return false;
}

} // namespace zan
