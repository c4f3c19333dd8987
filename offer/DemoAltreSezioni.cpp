/*
 * Prints the text lines of a unit's silencers, humidifiers, plenums and similar sections, and of
 * its controls. The demo shapes go through StampaFormeDemoPrezzate, which receives a selection
 * test and PrintAltreSezioniUnita as its printer. The humidifier variants build their own
 * twelve-section units, then size, price and print the one section, sharing rigaSezione and
 * stampaUmidificatore with the first path. The printers only read what sizing and pricing left on
 * the sections, so both must come first. The spray nozzle run also changes a global setting while
 * it lasts.
 */
#include "offer/DemoAltreSezioni.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/humidifiers/UmidifPacco.h"
#include "sections/humidifiers/UmidifUgelli.h"
#include "sections/humidifiers/UmidifVapore.h"
#include "sections/multizone/MultizonaSect.h"
#include "sections/silencer/Silenziatore.h"

namespace zan {

namespace {

QString euro(const COleCurrency& c) {
    // A currency that is not in the valid state becomes words, so that a missing price cannot be
    // taken for an amount.
    return c.GetStatus() == COleCurrency::valid
               ? FormatNumber(CurrencyToDouble(c), 2) + QStringLiteral(" EUR")
               : QStringLiteral("not priced");
}

// PrintAltreSezioniUnita asks this before its casts: a type not listed here gets no line at all,
// even if its class is a humidifier or a silencer.
bool altraSezione(int tipo) {
    switch (tipo) {
    case SezSilenziatore:
    case SezPlenum:
    case SezPlenumVuoto:
    case SezGiunzione:
    case SezIspezione:
    case SezMultizona:
    case SezUmidifVapore:
    case SezUmidifPacco:
    case SezUmidifUgelli:
        return true;
    default:
        return false;
    }
}

QString stato(double t, double ur) {
    return FormatNumber(t, 1) + QStringLiteral(" C / ") + FormatNumber(ur, 1) + QStringLiteral(" %");
}

// A humidifier's figures: what it gives the air (steam or water), its inlet
// and outlet, and the model or set it was sized with.
void stampaUmidificatore(CUmidificatore& u, QTextStream& out) {
    out << "    ";
    if (auto* v = dynamic_cast<CUmidifVapore*>(&u)) {
        switch (v->GetVariante()) {
        case VaporeRete:
            out << "network steam " << FormatNumber(v->PortataVapore, 2) << " kg/h, " << v->NumeroLance
                << " lances of " << v->LunghezzaLancia << " mm";
            break;
        case VaporeProduttore:
            out << "steam " << FormatNumber(v->PortataVapore, 2) << " kg/h from " << v->NumeroProduttori
                << " x "
                << (v->CodiceProduttore.isEmpty() ? QStringLiteral("no producer") : v->CodiceProduttore)
                << ", " << FormatNumber(v->PotenzaAssorbita, 2) << " kW";
            break;
        case VaporeAtomizzatore:
            out << "atomiser " << FormatNumber(v->PortataAtomizzatore, 2) << " kg/h, model "
                << (v->ModelloAtomizzatore.isEmpty() ? QStringLiteral("none") : v->ModelloAtomizzatore);
            break;
        default:
            // A provision gives the air nothing: no state to show.
            out << "provision for a humidifier (no steam)\n";
            // Leaves before the shared tail with the increase and the two states, which is why the
            // text above ends its own line.
            return;
        }
    } else if (auto* n = dynamic_cast<CUmidifUgelli*>(&u)) {
        // The efficiency is held as a fraction: 0.85 prints as 85 %.
        out << "spray nozzles " << FormatNumber(n->Portata, 1) << " l/h, efficiency "
            << FormatNumber(100 * n->RendimentoSaturazione, 0) << " %";
    } else {
        // Takes every humidifier that is neither steam nor nozzles, so a further kind would be
        // printed as an evaporative pack until it gets its own branch.
        out << "evaporative pack, efficiency " << FormatNumber(100 * u.RendimentoSaturazione, 0) << " %";
    }
    // The inlet is printed in either case, the outlet only when CalcoloOk says that the
    // calculation succeeded.
    out << "; increase " << FormatNumber(u.DeltaX, 2) << " g/kg, " << stato(u.TempIngresso, u.UmRelIngresso)
        << " -> " << (u.CalcoloOk ? stato(u.TempUscita, u.UmRelUscita) : QStringLiteral("not calculated"))
        << "\n";
}

// A section's line: position, name, length, weight, drop and price.
void rigaSezione(CBaseSect& s, QTextStream& out, const QString& coda = {}) {
    // The price passes two tests: the section's price state must be Valido, and euro then checks
    // the currency's own status. The suffix goes before the line end, so a caller can add a remark
    // to the same line.
    out << "  " << s.GetPosizione() << " " << s.GetNomeSezione(0) << ": " << s.GetLunghezza() << " mm, "
        << FormatNumber(s.GetPeso(), 1) << " kg, drop " << FormatNumber(s.GetPerditaCarico(0), 1) << " Pa, "
        << (s.GetStatoPrezzo() == StatoPrezzo::Valido ? euro(s.Prezzo) : QStringLiteral("not priced")) << coda
        << "\n";
}

// The twelve-section unit with an adiabatic humidifier of the given type in
// place of its steam humidifier, calculated from its inlet and priced.
int stampaAdiabatico(int tipo, int sizeIndex, QTextStream& out,
                     std::shared_ptr<const IImpostazioniOfferta> impostazioni) {
    COffer o(std::move(impostazioni));
    o.TestMode = true;
    QString why;
    if (!BuildDemoUnitDodiciSezioni(o, sizeIndex, &why)) {
        out << "twelve_sections: cannot be built: " << why << "\n";
        return 1;
    }
    // Stays -1 when no steam humidifier is found. The loop does not stop at a match, so the last
    // one in the list would be taken.
    int indice = -1;
    for (int i = 0; i < int(o.ListaSezioni.size()); ++i)
        if (o.ListaSezioni[size_t(i)]->IdSezione == SezUmidifVapore) indice = i;
    if (indice < 0) {
        out << "twelve_sections: no humidifier to replace\n";
        return 1;
    }
    // The index found above serves both calls, so the new section takes the place of the removed
    // one and receives the same upstream air.
    o.RemoveSezione(indice);
    // The cast gives null both when no section was added and when the added one is not a
    // humidifier, so one test covers both.
    auto* u = dynamic_cast<CUmidificatore*>(o.AddSezione(unsigned(tipo), indice));
    if (!u) {
        out << "twelve_sections: no humidifier of type " << tipo << "\n";
        return 1;
    }
    u->CaricaAccessoriCatalogo();
    o.UpdatePosizioniSezioni(false);
    u->SetMacchina(o.IDMacchina);
    // The inlet must be known before CalcolaUscita works out the outlet; structure and prices
    // follow once the section is calculated.
    u->LeggiCondizioniIngresso();
    if (auto* servizi = dynamic_cast<IServiziVista*>(u)) servizi->CalcolaUscita();
    o.LoadComponentiStruttura();
    o.GetPrice(false, {}, true);
    rigaSezione(*u, out);
    stampaUmidificatore(*u, out);
    // The lines are printed even when the calculation failed; the failure shows in the text and in
    // this result.
    return u->CalcoloOk ? 0 : 1;
}

} // namespace

void PrintAltreSezioniUnita(COffer& o, QTextStream& out) {
    static const char* const kBande[] = {"63", "125", "250", "500", "1k", "2k", "4k", "8k"};
    for (CBaseSect* s : o.ListaSezioni) {
        if (!altraSezione(s->IdSezione)) continue;
        rigaSezione(*s, out);
        if (auto* u = dynamic_cast<CUmidificatore*>(s)) stampaUmidificatore(*u, out);
        if (auto* sil = dynamic_cast<CSilenziatore*>(s)) {
            out << "    splitters: " << sil->GetNSetti() << " x " << FormatNumber(sil->GetLargSetti(false), 0)
                << " mm and 2 side x " << FormatNumber(sil->GetLargSetti(true), 0) << " mm, gap "
                << FormatNumber(sil->GetDistanzaSetti(), 1) << " mm, height "
                << FormatNumber(sil->GetAltSetti(), 0) << " mm in a usable width of "
                << sil->GetLarghezzaUtile() << " mm\n    insertion loss dB:";
            // The labels and the attenuations share the index: 0 is the 63 band and 7 the 8k band,
            // so the order of kBande must follow that of Attenuazioni.
            for (int j = 0; j < 8; ++j)
                out << " " << kBande[j] << " " << FormatNumber(sil->Attenuazioni[size_t(j)], 1);
            out << "\n";
        }
    }
    if (!o.REGOLAZIONE) return;
    // The price run left the control panel's and the cables' items: their
    // sum is the panel and cabling (the unit's last controls total holds the
    // cables alone).
    COleCurrency quadro;
    int voci = 0;
    for (const CQuotaLamiera& p : o.LamieratiQuadroRegolazione) {
        // What is skipped here enters neither the sum nor the count: of four validly priced items,
        // one disabled and another of type 2, the line reports 2 items.
        if (p.tipo == 2 || !p.abilitata || !p.prezzo.IsValid()) continue;
        quadro += p.prezzo;
        ++voci;
    }
    out << "  controls: panel and cabling " << euro(quadro) << " (" << voci << " items), "
        << o.OpzioniQuadroCavi.size() << " cable runs\n";
    // A run with an empty abilita is still listed and counted among the cable runs, only marked as
    // not priced.
    for (const opzioniQuadroCavi& q : o.OpzioniQuadroCavi)
        out << "    from section " << q.posizioneOspite << " (type " << q.tipoOspite
            << "): " << FormatNumber(q.quantita, 2) << " m of " << q.codice
            << (q.abilita.isEmpty() ? QStringLiteral(" (not priced)") : QString()) << "\n";
}

int PrintAltreSezioniFormeDemo(int sizeIndex, QTextStream& out,
                               std::shared_ptr<const IImpostazioniOfferta> impostazioni) {
    return StampaFormeDemoPrezzate(
        sizeIndex, out, std::move(impostazioni),
        [](const COffer& o) {
            // The controls alone are enough to select a unit. Plenums, junctions and inspections
            // do not select one, but they are printed once something else has.
            if (o.REGOLAZIONE) return true;
            for (CBaseSect* s : o.ListaSezioni)
                if (s->IdSezione == SezSilenziatore || s->IdSezione == SezMultizona ||
                    COffer::IsUmidificatore(s))
                    return true;
            return false;
        },
        PrintAltreSezioniUnita);
}

int PrintUmidificatoriVariantiDemo(int sizeIndex, QTextStream& out,
                                   std::shared_ptr<const IImpostazioniOfferta> impostazioni) {
    int esito = 0;
    for (const int variante : {int(VaporeRete), int(VaporeProduttore), int(VaporeAtomizzatore)}) {
        // Each variant starts from a fresh unit, so no sizing or price carries over from the one
        // before. The settings pointer is copied, not moved, because later rounds need it again.
        COffer o(impostazioni);
        o.TestMode = true;
        QString why;
        if (!BuildDemoUnitDodiciSezioni(o, sizeIndex, &why)) {
            out << "twelve_sections: cannot be built: " << why << "\n";
            return 1;
        }
        CUmidifVapore* v = nullptr;
        for (CBaseSect* s : o.ListaSezioni)
            if (auto* u = dynamic_cast<CUmidifVapore*>(s)) v = u;
        // A unit without a steam humidifier and a refused variant are handled alike: the result
        // becomes 1 and the next variant is still tried, whereas a failed build ends the whole
        // run.
        if (!v || !v->SetValoreAccessorio(78, variante)) {
            out << "twelve_sections: no steam humidifier of variant " << variante << "\n";
            esito = 1;
            continue;
        }
        // As the page sizes it: the inlet from upstream, the steam the
        // increase asks for, then the selection (or the atomiser's sizing).
        v->SetMacchina(o.IDMacchina);
        // Set before the sizing, since the required steam flow depends on the increase asked for.
        v->DeltaX = 4;
        v->LeggiCondizioniIngresso();
        int avviso = 0;
        if (variante == VaporeAtomizzatore) {
            // The atomiser's sizing only answers yes or no; a no is turned into code 30240 so that
            // both branches share the test for the suffix below.
            avviso = v->CalcolaUmidificazioneAtomizzatore() ? 0 : 30240;
            // The page carries the chosen model's capacity as the steam flow.
            v->PortataVapore = v->PortataAtomizzatore;
        } else {
            v->PortataVapore = v->GetPortataRichiesta();
            avviso = v->Seleziona();
        }
        o.LoadComponentiStruttura();
        o.GetPrice(false, {}, true);
        // Just these two codes add the remark, for example "(not sized: 30240)". They do not touch
        // the result, which depends on CalcoloOk.
        rigaSezione(*v, out,
                    avviso == 30240 || avviso == 30170 ? QStringLiteral(" (not sized: %1)").arg(avviso)
                                                       : QString());
        stampaUmidificatore(*v, out);
        if (!v->CalcoloOk) esito = 1;
    }
    // The adiabatic kinds in the steam humidifier's place: the evaporative
    // pack, and the spray nozzles with the brand's nozzle check off (the
    // demo brand's check refuses every nozzle section).
    for (const int tipo : {int(SezUmidifPacco), int(SezUmidifUgelli)}) {
        const QString check = QStringLiteral("CHECKUMIDIFICAZIONEUGELLI");
        // value() gives 0 for a missing key as well as for a stored 0, so presence is noted
        // separately; a key that was absent is removed afterwards, not left behind as 0.
        const bool cera = ::theConfigNumbers.contains(check);
        const double prima = ::theConfigNumbers.value(check);
        if (tipo == SezUmidifUgelli) ::theConfigNumbers[check] = 0;
        // Or-ing keeps an earlier failure: a 1 from the steam variants or the pack survives a
        // later 0.
        esito |= stampaAdiabatico(tipo, sizeIndex, out, impostazioni);
        // The setting is global, so it is put back before the next round. A return or continue
        // added above this point would leave the nozzle check off for later code.
        if (cera)
            ::theConfigNumbers[check] = prima;
        else
            ::theConfigNumbers.remove(check);
    }
    return esito;
}

} // namespace zan
