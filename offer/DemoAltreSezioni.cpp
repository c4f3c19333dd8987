#include "offer/DemoAltreSezioni.h"

#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/multizone/MultizonaSect.h"
#include "sections/silencer/Silenziatore.h"

namespace zan {

namespace {

QString euro(const COleCurrency& c) {
    return c.GetStatus() == COleCurrency::valid
               ? FormatNumber(CurrencyToDouble(c), 2) + QStringLiteral(" EUR")
               : QStringLiteral("not priced");
}

bool altraSezione(int tipo) {
    switch (tipo) {
    case SezSilenziatore:
    case SezPlenum:
    case SezPlenumVuoto:
    case SezGiunzione:
    case SezIspezione:
    case SezMultizona:
        return true;
    default:
        return false;
    }
}

} // namespace

void PrintAltreSezioniUnita(COffer& o, QTextStream& out) {
    static const char* const kBande[] = {"63", "125", "250", "500", "1k", "2k", "4k", "8k"};
    for (CBaseSect* s : o.ListaSezioni) {
        if (!altraSezione(s->IdSezione)) continue;
        out << "  " << s->GetPosizione() << " " << s->GetNomeSezione(0) << ": " << s->GetLunghezza()
            << " mm, " << FormatNumber(s->GetPeso(), 1) << " kg, drop "
            << FormatNumber(s->GetPerditaCarico(0), 1) << " Pa, "
            << (s->GetStatoPrezzo() == StatoPrezzo::Valido ? euro(s->Prezzo) : QStringLiteral("not priced"))
            << "\n";
        if (auto* sil = dynamic_cast<CSilenziatore*>(s)) {
            out << "    splitters: " << sil->GetNSetti() << " x " << FormatNumber(sil->GetLargSetti(false), 0)
                << " mm and 2 side x " << FormatNumber(sil->GetLargSetti(true), 0) << " mm, gap "
                << FormatNumber(sil->GetDistanzaSetti(), 1) << " mm, height "
                << FormatNumber(sil->GetAltSetti(), 0) << " mm in a usable width of "
                << sil->GetLarghezzaUtile() << " mm\n    insertion loss dB:";
            for (int j = 0; j < 8; ++j)
                out << " " << kBande[j] << " " << FormatNumber(sil->Attenuazioni[size_t(j)], 1);
            out << "\n";
        }
    }
    if (!o.REGOLAZIONE) return;
    // The price run left the control panel's and the cables' items and total.
    out << "  controls: panel and cabling " << euro(o.PrezzoRegolazione) << " ("
        << o.LamieratiQuadroRegolazione.size() << " items), " << o.OpzioniQuadroCavi.size()
        << " cable runs\n";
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
            if (o.REGOLAZIONE) return true;
            for (CBaseSect* s : o.ListaSezioni)
                if (s->IdSezione == SezSilenziatore || s->IdSezione == SezMultizona) return true;
            return false;
        },
        PrintAltreSezioniUnita);
}

} // namespace zan
