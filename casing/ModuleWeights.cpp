// The casing weights of the transport modules: frame and omega profiles,
// gasket, corner pieces, base frame, feet, cover sheet, drain pans, packing
// and the documentation, each module's weight made again from the weight the
// split gave it, and the technical compartment's weight.
#include "casing/ModuleRecords.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"

#include <cmath>

namespace zan {

void COffer::OrdinaPannelliPerDimensione() {
    const double P = GetProfiloSerie(-1);
    const int n = int(Moduli.size());
    const auto doc = theCatalogoSezioni().FindPrezzo(QStringLiteral("DOC"));
    const bool testoOmega = !CodiceOmega.isEmpty();
    auto valore = [&](int k) { return ComponentiStruttura[std::size_t(k)].Peso; };
    double corsa = 0;

    for (int i = 0; i < n; ++i) {
        infoPannelliSezione& m = Moduli[std::size_t(i)];
        const double base = m.PesoSezioniDaSplit();
        const int alt = m.ProfiloAlternativo ? 15 : 0;

        // Frame profiles, three bars of four.
        const double a = m.BaseModulo - 40, b = m.AltezzaModulo - 2 * P - 40, c = m.LunghezzaInterna - 40;
        const double metri = 4 * (a + b + c) / 1000;
        double profili = valore(0 + alt) * metri;

        // Omegas and, with an omega code, their two brackets each.
        for (int w = 0; w < 6 && w < int(m.Pareti.size()); ++w)
            for (int k = 0; k < m.Pareti[std::size_t(w)].Omega.GetSize(); ++k) {
                const infoOmega& o = m.Pareti[std::size_t(w)].Omega[k];
                if (o.ESCLUDI) continue;
                const double L = o.LUNGHEZZA - (AccorciaOmega && testoOmega ? 40 : 0);
                profili += valore(1 + alt) * L / 1000;
                if (testoOmega) profili += valore(3 + alt) * 2;
            }

        // Gasket along the frame, twice; corner pieces.
        profili += valore(8) * 2 * metri;
        profili += valore(2 + alt) * 8;

        // Base frame and its corners.
        double basamento = 0;
        int rinforzi = 0;
        for (const infoBasamento& p : m.Basamento) {
            basamento += valore(5) * p.LunghezzaM;
            if (p.BRINFORZO) ++rinforzi;
        }
        const bool vano = VanoTecnico != 0 && NumModuliVanoTecnico > 0 && i >= n - NumModuliVanoTecnico;
        const bool aTerra = !m.OnTopModulo && (m.LatiChiusi[5] || (m.Impilato && m.TipoModulo == 0));
        if (vano || aTerra) profili += valore(6) * 4;
        profili += valore(7) * 2 * rinforzi;

        // Cover sheet.
        double copertura = 0;
        if (Costruzione != 0) {
            const double A9 = GetAreaCoperturaModulo(i, corsa);
            if (A9 > 0) {
                GetPrezzoLamieraCarpenteria(Costruzione, A9, false);
                copertura = PesiUnita[8];
            }
        }

        // Drain pans.
        double bacinella = 0;
        if (ESECUZIONE != 1 && !m.OnTopModulo) {
            const double area = GetAreaBacinellaModulo(m, nullptr, nullptr);
            if (area > 0) GetPrezzoLamieraBacinella(matBacinella, area, &bacinella);
        }

        // Packing.
        if (IMBALLAGGIO) {
            const double W = 2 * P + m.BaseModulo - GetSpessorePareti(-1);
            const double area =
                (m.LunghezzaInterna * W + 2 * (m.LunghezzaInterna + W) * m.AltezzaModulo) / 1000000.0;
            profili += area * valore(11);
        }
        if (i == 0 && doc) profili += doc->peso;

        m.PesoProfili = profili;
        m.PesoBasamento = basamento;
        m.PesoCopertura = copertura;
        m.PesoBacinella = bacinella;
        m.PesoModulo = base + m.PesoCarpenteria();
    }

    PesoVanoTecnico = 0;
    if (VanoTecnico != 0) {
        double somma = 0;
        for (int i = std::max(0, n - NumModuliVanoTecnico); i < n && NumModuliVanoTecnico > 0; ++i)
            somma += Moduli[std::size_t(i)].PesoModulo;
        PesoVanoTecnico = std::round(somma);
    }
}

} // namespace zan
