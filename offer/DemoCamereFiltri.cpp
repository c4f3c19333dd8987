/*
 * Walks a unit's section list, sends each mixing box and filter to its own printer and closes with
 * the unit's ErP and Eurovent figures. The printers show sizes and prices the sections already
 * hold, so sizing and pricing must come first. For the demo shapes that work is left to
 * StampaFormeDemoPrezzate, which is given a selection test and the printer.
 */
#include "offer/DemoCamereFiltri.h"

#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/BaseSect.h"
#include "sections/mixing/CamereMiscela.h"

namespace zan {

namespace {

QString euro(const COleCurrency& c) {
    return c.GetStatus() == COleCurrency::valid ? FormatNumber(CurrencyToDouble(c), 2)
                                                : QStringLiteral("not priced");
}

QString prezzoSezione(const CBaseSect& s) {
    return s.GetStatoPrezzo() == StatoPrezzo::Valido ? euro(s.Prezzo) + QStringLiteral(" EUR")
                                                     : QStringLiteral("not priced");
}

// The damper of box n: size, count, the flow it was sized for and its face
// velocity; "none" for an opening without a sized damper.
QString serranda(const CCamereMiscela& b) {
    const infoSerranda& r = b.Serranda;
    // Besides giving the text for an unsized damper, this keeps the area above 0 for the division
    // below.
    if (!(r.B > 0) || !(r.H > 0) || r.NSERR <= 0) return QStringLiteral("not sized");
    // The damper's own PORTATA comes first; flusso stands in when that is not above 0.
    const double flusso = r.PORTATA > 0 ? r.PORTATA : r.flusso;
    // Millimetres to square metres over all dampers: one of 1000 x 500 mm has 0.5 m2, and 3600
    // m3/h is 1 m3/s, so the face velocity is 2 m/s.
    const double area = r.B * r.H * r.NSERR / 1e6;
    return QStringLiteral("%1 x %2 mm x %3, %4 m3/h, %5 m/s")
        .arg(FormatNumber(r.B, 0), FormatNumber(r.H, 0))
        .arg(r.NSERR)
        .arg(FormatNumber(flusso, 0), FormatNumber(flusso / 3600.0 / area, 2));
}

void printCamera(CCamereMiscela& c, QTextStream& out) {
    out << "  box " << c.Posizione << " type " << c.IdSezione << ": length " << c.Lunghezza << " mm, weight "
        << FormatNumber(c.GetPeso(), 1) << " kg, " << FormatNumber(c.Portata, 0) << " m3/h, price "
        << prezzoSezione(c) << "\n";
    for (int n = 1; n <= 3; ++n) {
        CCamereMiscela* b = c.GetCamera(n);
        // A number without a box prints nothing, while a box whose damper has no size still gets
        // its line with "not sized".
        if (!b) continue;
        out << "    damper " << n << " (" << c.GetCodiceExtra(n) << "): " << serranda(*b) << "\n";
    }
}

void printFiltro(CFiltri& f, QTextStream& out) {
    const double perdita = f.GetPerditaCarico(0);
    out << "  filter " << f.Posizione << " type " << f.IdSezione << " " << f.GetNomeSezione(0) << ": length "
        << f.Lunghezza << " mm, weight " << FormatNumber(f.GetPeso(), 1) << " kg, drop "
        << FormatNumber(perdita, 1) << " Pa (clean " << f.PerditaPulita << ", final " << f.PerditaFinale
        << "), price " << prezzoSezione(f) << "\n";
    // The bank is held in metres and shown in millimetres. The velocity is 0 when there is no
    // filter area, which avoids a division by zero; 7200 m3/h through 2 m2 gives 1 m/s.
    out << "    bank " << FormatNumber(f.LarghezzaBanco * 1000, 0) << " x "
        << FormatNumber(f.AltezzaBanco * 1000, 0) << " mm, area " << FormatNumber(f.AreaFiltrante, 3)
        << " m2, face velocity "
        << FormatNumber(f.AreaFiltrante > 0 ? f.GetPortataCalcolo() / f.AreaFiltrante / 3600.0 : 0, 2)
        << " m/s, enlargement step " << f.PassoAllargamento << "\n";
    for (size_t i = 0; i < f.Celle.size(); ++i) {
        const CellaFiltro& c = f.Celle[i];
        // Empty entries are passed over but i still counts them, so the printed cell numbers are
        // places in Celle and may have gaps.
        if (c.IdFiltro == 0 || c.Numero <= 0) continue;
        // The ISO 16890 class is preferred and the EN 1822 one used when it is empty; with
        // neither, no class is printed.
        const QString classe = c.ISO16890.isEmpty() ? c.EN1822_2009 : c.ISO16890;
        out << "    cells " << i << ": " << c.Numero << " x " << c.TestoDimensioni
            << (classe.isEmpty() ? QString() : QStringLiteral(" ") + classe) << " (" << c.CodicePrezzo << ")"
            << (c.IdTelaio != 0 ? QStringLiteral(", frame ") + c.CodiceTelaio : QString()) << "\n";
    }
}

} // namespace

void PrintCamereFiltriUnita(COffer& o, QTextStream& out) {
    for (CBaseSect* s : o.ListaSezioni) {
        if (auto* c = dynamic_cast<CCamereMiscela*>(s))
            printCamera(*c, out);
        else if (auto* f = dynamic_cast<CFiltri*>(s))
            printFiltro(*f, out);
    }
    // The figures the ErP and Eurovent calculations read of them.
    const auto& e = o.Eurovent;
    out << "  ErP: filter corrections supply " << FormatNumber(o.GetPerditaFiltroMandataErP(), 1)
        << " Pa, return " << FormatNumber(o.GetPerditaFiltroRipresaErP(), 1) << " Pa; heat recovery "
        << o.IsUnitaConRecupero() << "; SFPint " << FormatNumber(o.DatiErP[12], 0)
        << "; Eurovent recirculation share winter " << FormatNumber(e.Ingressi[0][14], 3) << " / "
        << FormatNumber(e.Ingressi[0][17], 3) << ", summer " << FormatNumber(e.Ingressi[1][14], 3) << " / "
        << FormatNumber(e.Ingressi[1][17], 3) << "\n";
}

int PrintCamereFiltriFormeDemo(int sizeIndex, QTextStream& out,
                               std::shared_ptr<const IImpostazioniOfferta> impostazioni) {
    return StampaFormeDemoPrezzate(
        sizeIndex, out, std::move(impostazioni),
        [](const COffer& o) {
            for (CBaseSect* s : o.ListaSezioni)
                if (dynamic_cast<CCamereMiscela*>(s) || dynamic_cast<CFiltri*>(s)) return true;
            return false;
        },
        PrintCamereFiltriUnita);
}

} // namespace zan
