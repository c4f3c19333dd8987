// The price texts of the printed offer (unit price, discount, transport,
// extra price lines, labour hours), the fields of the price summary's lines
// and the transport-module table with its weights and lengths.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/OfferPrintTexts.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>

namespace zan {

using namespace stampa;

// True means the code belongs to this group, even when v is left as it came because prices are
// switched off, the line is absent or a condition fails. False means that v was not touched and
// the code is none of these.
bool COffer::TestiStampaPrezzi(int codice, QString& v) {
    // Gates the amounts and the discount wording only. Hours, machine counts, references and type
    // codes print whatever StampaPrezzi holds.
    const bool prezzi = StampaPrezzi != 0;
    // The summary line the summary layout prints; none for -1 or beyond the list.
    const cip1* riga = IndiceRigaPrezzo >= 0 && size_t(IndiceRigaPrezzo) < RighePrezzo.size()
                           ? &RighePrezzo[size_t(IndiceRigaPrezzo)]
                           : nullptr;
    // Prices a transport quantity at CostoTrasporto. The lambda returns by value, so the local
    // importo may end with the call.
    const auto trasporto = [&](double quantita) {
        COleCurrency importo;
        return ScaleCurrency(importo, quantita, CostoTrasporto);
    };
    switch (codice) {
    case 29:
        if (prezzi) v = FormatPrezzoValutaId(PREZZO_LISTINO, IDValuta) + Testo(102570);
        return true;
    case 33:
    case 511:
        if (prezzi) v = Testo(Sconto > 0 ? 90775 : 90770);
        return true;
    case 510:
        if (prezzi) v = Testo(Sconto > 0 ? 90777 : 90776);
        return true;
    // The transport price of this unit appears only in an Italian print with Resa 2. Otherwise the
    // field stays empty although the code counts as handled.
    case 291:
        if (prezzi && LinguaItaliana() && Resa == 2)
            v = FormatPrezzoValutaId(trasporto(QuantitaTrasporto), IDValuta);
        return true;
    // List prices times machines over all summary lines, before discount: lines of 1000 x 2 and
    // 500 x 1 give 2500.
    case 518: {
        if (!prezzi) return true;
        COleCurrency totale;
        for (const cip1& r : RighePrezzo)
            totale += r.PREZZO_LISTINO * r.NMACCHINE;
        v = FormatPrezzoValutaId(totale, IDValuta);
        return true;
    }
    case 5180: {
        if (!prezzi) return true;
        double quantita = 0;
        for (const cip1& r : RighePrezzo)
            quantita += r.QuantitaTrasporto;
        v = FormatPrezzoValutaId(trasporto(quantita), IDValuta);
        return true;
    }
    case 519:
    case 520:
    case 521: {
        // The codes 519, 520 and 521 ask GetOreStampa for the values 1, 2 and 3.
        double ore = 0;
        GetOreStampa(codice - 518, ore);
        v = QString::asprintf("%.2f", ore);
        return true;
    }
    case 517: {
        int n = 0;
        for (const cip1& r : RighePrezzo)
            n += r.NMACCHINE;
        v = QString::number(n);
        return true;
    }
    case 512:
        if (riga) v = riga->RIFERIMENTO;
        return true;
    case 513:
        if (riga) v = riga->sigla;
        return true;
    case 514:
        if (riga) v = QString::number(riga->NMACCHINE);
        return true;
    case 515:
        // Sconto is a percentage here: 20 gives the factor 0.8, so a list price of 1000 prints as
        // 800. Codes 5150 and 516 print the list price of one machine and of the line's machines
        // without it.
        if (riga && prezzi) {
            COleCurrency scontato;
            v = FormatPrezzoValutaId(ScaleCurrency(scontato, 1 - Sconto / 100, riga->PREZZO_LISTINO),
                                     riga->IDValuta);
        }
        return true;
    case 516:
        if (riga && prezzi) v = FormatPrezzoValutaId(riga->PREZZO_LISTINO * riga->NMACCHINE, riga->IDValuta);
        return true;
    case 5150:
        if (riga && prezzi) v = FormatPrezzoValutaId(riga->PREZZO_LISTINO, riga->IDValuta);
        return true;
    case 5160:
        if (riga && prezzi) v = FormatPrezzoValutaId(trasporto(riga->QuantitaTrasporto), riga->IDValuta);
        return true;
    default:
        break;
    }
    if (codice >= 301 && codice <= 317) {
        GetRigaPrezzoExtra(v, codice - 301);
        return true;
    }
    return false;
}

namespace {

// The same transport module: a copy holds the same sections; a module
// without sections is known by its sizes and place.
bool stessoModulo(const infoPannelliSezione& a, const infoPannelliSezione& b) {
    // Section pointers are compared one by one in order, so two modules of equal size but with
    // other sections stay distinct. If only one of the two has sections, they differ.
    if (!a.Sezioni.empty() || !b.Sezioni.empty()) return a.Sezioni == b.Sezioni;
    return a.LunghezzaInterna == b.LunghezzaInterna && a.BaseModulo == b.BaseModulo &&
           a.AltezzaModulo == b.AltezzaModulo && a.OnTopModulo == b.OnTopModulo && a.Flag1 == b.Flag1 &&
           a.Flag2 == b.Flag2 && a.PosX == b.PosX && a.PosY == b.PosY;
}

} // namespace

double COffer::PesoModuloStampato(const infoPannelliSezione& modulo) const {
    const double peso = RoundTo(modulo.PesoModulo, 0);
    // A unit not weighed yet has no rest to share.
    if (Moduli.empty() || !(PESO_UTA > 0)) return peso;
    // The module that takes the rest: the compartment's last, else the last
    // one the air meets.
    const bool vani = VanoTecnico != 0 && NumModuliVanoTecnico > 0;
    // The last module is also the fallback when the last air-flow module has no match in Moduli.
    const infoPannelliSezione* resto = &Moduli.back();
    if (!vani && !ModuliFlusso.empty())
        for (const infoPannelliSezione& m : Moduli)
            if (stessoModulo(m, ModuliFlusso.back())) resto = &m;
    if (!stessoModulo(modulo, *resto)) return peso;
    double somma = 0;
    for (const infoPannelliSezione& m : Moduli)
        somma += RoundTo(m.PesoModulo, 0);
    // The rest can be negative: three modules of 100.6 kg round to 303 against a unit of 302, so
    // this one prints 100.
    return peso + RoundTo(PESO_UTA, 0) - somma;
}

// The tens digit picks the row (label, weight, length) and the last digit the column. Columns 0 to
// n - 1 are the air-flow modules and column n is the technical compartment, if there is one. With
// three modules and a compartment, 213 is the compartment's weight, and 214 stays empty.
bool COffer::TestiStampaModuli(int codice, QString& v) {
    if (codice < 200 || codice > 229) return false;
    const std::vector<infoPannelliSezione>& moduli = ModuliFlusso; // air-flow order, no compartment
    const int n = int(moduli.size());
    const bool vani = VanoTecnico != 0 && NumModuliVanoTecnico > 0;
    const int i = codice % 10;
    if (codice < 210) {
        if (i < n)
            v = QStringLiteral("%1 %2").arg(Testo(90998)).arg(i + 1);
        else if (i == n && vani)
            v = Testo(90998) + QStringLiteral("VT");
        return true;
    }
    if (codice < 220) {
        if (i < n) {
            // Asking for a module's weight has a side effect: the counter moves on, and after n
            // weights further ones stay empty. BuildReportStampa sets it back to 0 for each unit
            // it prints.
            if (ContatorePesiModuli >= n) return true;
            ++ContatorePesiModuli;
            v = F0(PesoModuloStampato(moduli[size_t(i)])) + QStringLiteral(" kg");
        } else if (i == n && vani) {
            // The compartment column: its modules together (the rest among them).
            const int m = int(Moduli.size());
            double peso = 0;
            // The compartment's modules are the last ones of Moduli. The lower bound of 0 keeps
            // the index valid if NumModuliVanoTecnico exceeds the list.
            for (int k = std::max(0, m - NumModuliVanoTecnico); k < m; ++k)
                peso += PesoModuloStampato(Moduli[size_t(k)]);
            v = F0(peso) + QStringLiteral(" kg");
        }
        return true;
    }
    if (i < n) {
        const double lunghezza = moduli[size_t(i)].LunghezzaInterna + 2.0 * GetProfiloSerie(-1);
        if (GetLineaProdotto() == 2)
            v = F0(lunghezza > 0 ? lunghezza + GetExtraLunghezzaModulo() : 0) + QStringLiteral(" mm");
        else if (ContatorePesiModuli < n)
            v = F0(lunghezza) + QStringLiteral(" mm");
    } else if (i == n && vani) {
        // In the length row the compartment column shows its number of modules instead of a
        // length.
        v = QStringLiteral("N° %1").arg(NumModuliVanoTecnico);
    }
    return true;
}

} // namespace zan
