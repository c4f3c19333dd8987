// The list rules of the evaporator page.
#include "sections/coils/BatteriaEvapListe.h"

#include "components/coilcalc/CoilBlocks.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaEvapSect.h"
#include "sections/coils/BatteriaRichiesta.h"
#include "sections/framework/SectionTypes.h"

#include <cmath>

namespace zan {

ListeGeometria FillListeBatteriaEvap(int tipoBatt, int linea) {
    // Fins and pitches are those of the water coil's lists for these
    // geometries; the tubes are the evaporator's.
    ListeGeometria l = FillListeBatteria(tipoBatt, linea, 1, SezBatteriaEvap);
    l.tubi.clear();
    if (tipoBatt == GeomP25) {
        l.tubi.push_back({theTextTable.Text(155315).trimmed(), 500});
    } else {
        struct Tubo {
            int testo, codice, parete;
        };
        static constexpr Tubo kTubi[] = {{155290, 0, 350}, {155300, 0, 400}, {155310, 0, 600},
                                         {155311, 1, 350}, {155312, 1, 400}, {155313, 1, 600}};
        for (const Tubo& t : kTubi)
            l.tubi.push_back(
                {theTextTable.Text(t.testo).trimmed(), unsigned(coilcalc::CodiceVoce(t.codice, t.parete))});
    }
    l.passi.resize(6);
    return l;
}

namespace {

int Ricordato(const ListaBatteria& lista, const QString& testo, int predefinito) {
    if (!testo.isEmpty())
        for (size_t i = 0; i < lista.size(); ++i)
            if (lista[i].testo.startsWith(testo)) return int(i);
    return predefinito < int(lista.size()) ? predefinito : -1;
}

} // namespace

void CambiaGeometriaEvap(SelezioniBatteria& sel, int geometria, int linea) {
    const ListeGeometria prima = FillListeBatteriaEvap(sel.geometria, linea);
    QString tubo, aletta;
    if (sel.indiceTubo >= 0 && sel.indiceTubo < int(prima.tubi.size()))
        tubo = prima.tubi[size_t(sel.indiceTubo)].testo;
    for (const VoceLista& v : prima.alette)
        if (int(v.dati) == sel.voceAletta) aletta = v.testo;
    const ListeGeometria dopo = FillListeBatteriaEvap(geometria, linea);
    sel.geometria = geometria;
    // The tube rule of P3012 holds for a refilled list too: a remembered
    // text may name one of its thin walls (P25's copper 0.40 mm).
    sel.indiceTubo =
        RegolaTuboEvap(geometria, std::max(0, Ricordato(dopo.tubi, tubo, geometria == GeomP25 ? 0 : 2)));
    const int a = Ricordato(dopo.alette, aletta, 0);
    sel.voceAletta = a >= 0 ? int(dopo.alette[size_t(a)].dati) : 0;
    const int p = Ricordato(dopo.passi, sel.testoPasso, 1);
    if (p >= 0) sel.testoPasso = dopo.passi[size_t(p)].testo;
}

SceltaAletta RegolaAlettaEvap(int g, const ListeGeometria& liste, int aletta, int passo) {
    SceltaAletta r{aletta, passo, false};
    const ListaBatteria& alette = liste.alette;
    const int n = int(alette.size());
    if (aletta < 0 || aletta >= n) return r;
    const double p =
        passo >= 0 && passo < int(liste.passi.size()) ? NumeroDiTesto(liste.passi[size_t(passo)].testo) : 0.0;
    const int m = alette[size_t(aletta)].Materiale();
    const auto millesimi = [&](int i) { return int(alette[size_t(i)].dati & 0xFFFF); };
    // The first entry of material m whose thickness passes the test; a
    // search that finds none leaves the list without selection.
    const auto cerca = [&](auto test) {
        for (int i = 0; i < n; ++i)
            if (alette[size_t(i)].Materiale() == m && test(millesimi(i))) return i;
        return -1;
    };
    const auto sottile = [](int mm) { return mm < 200; };
    constexpr int kPasso4 = 3; // "4.0 mm"

    // 1. Wide pitches take fins of 0.2 mm and more, but where the geometry
    //    thins them below.
    const bool esente = (g == GeomP3012 && m == 2) || (g == GeomP25 && m != 1);
    if (p > 4 && sottile(millesimi(aletta)) && !esente) r.aletta = cerca([](int mm) { return mm >= 200; });
    // 2, 3.
    if (g == GeomP3012) {
        if (m == 2) {
            if (p > 4) r.passo = kPasso4;
            r.aletta = cerca(sottile);
        } else if ((m == 3 || m == 4) && p > 4) {
            r.passo = kPasso4;
        }
    } else if (g == GeomP25 && m != 1) {
        if (p > 4) r.passo = kPasso4;
        r.aletta = cerca(sottile);
    }
    r.cambiata = r.aletta != aletta;
    return r;
}

bool RegolaAletteEvap(SelezioniBatteria& sel, int linea) {
    const ListeGeometria liste = FillListeBatteriaEvap(sel.geometria, linea);
    int aletta = -1;
    for (size_t i = 0; i < liste.alette.size(); ++i)
        if (int(liste.alette[i].dati) == sel.voceAletta) aletta = int(i);
    if (aletta < 0) {
        // No fin chosen, or one the geometry does not offer.
        const bool cambiata = sel.voceAletta != 0;
        sel.voceAletta = 0;
        return cambiata;
    }
    const int passo = IndiceRicordato(liste.passi, sel.testoPasso, -1);
    const SceltaAletta s = RegolaAlettaEvap(sel.geometria, liste, aletta, passo);
    bool cambiata = false;
    if (s.passo != passo && s.passo >= 0) {
        sel.testoPasso = liste.passi[size_t(s.passo)].testo;
        cambiata = true;
    }
    if (s.cambiata) {
        sel.voceAletta = s.aletta >= 0 ? int(liste.alette[size_t(s.aletta)].dati) : 0;
        cambiata = true;
    }
    return cambiata;
}

int RegolaTuboEvap(int g, int indice) {
    if (g != GeomP3012) return indice;
    if (indice == 0 || indice == 1) return 2;
    if (indice == 3 || indice == 4) return 5;
    return indice;
}

double LimitaValoreRichiestoEvap(int usoInterno, int tipoProgetto, double valore) {
    if (usoInterno != 0 && usoInterno != 1) return valore;
    if (tipoProgetto == 2 && valore < 13.5) return 13.5;
    if (tipoProgetto == 3 && valore > 6) return 6;
    return valore;
}

bool AvvisiVelocitaEvap(CBatteriaEvapSect& b) {
    const CBaseSect* dopo = b.GetSezioneSuccessiva(1, false);
    const bool umidificatore =
        dopo && dopo->IdSezione >= SezUmidifVapore && dopo->IdSezione <= SezUmidifUgelli;
    const bool esposta = b.Separatore == 0 && !umidificatore;
    const double v = b.Velgas;
    // 1.
    if (b.IdAvvisoCalcolo == 0) {
        if (esposta && v > 2.5 && v <= 3.0)
            b.SetIdMessaggio(102750);
        else if (!b.PREDISP)
            b.SetIdMessaggio(0);
    }
    // 2.
    if (esposta && v > 3.0) {
        b.SetIdMessaggio(102755);
        if (b.Offerta) b.Offerta->ResetPrezzo();
        b.Ranghi = 0;
        return true;
    }
    return false;
}

std::vector<int> SeparatoriEvap(int linea) {
    if (linea == 2) return {0, 1, 2};
    return {0, 1, 3, 4, 2, 5, 7, 8, 6};
}

int TestoSeparatoreEvap(int separatore) {
    switch (separatore) {
    case 0:
        return 18000;
    case 1:
        return 18028;
    case 2:
        return 18020;
    case 3:
        return 18027;
    case 4:
        return 18023;
    case 5:
        return 18018;
    case 6:
        return 18015;
    case 7:
        return 18017;
    case 8:
        return 18016;
    default:
        return -1;
    }
}

} // namespace zan
