// The dimensions of the unit as a whole in one view: the overall length
// below the elevation, the upper lengths above it, the widths beside the
// plan views, the heights beside the elevation and end views, and the
// section labels of the main elevation on the screen.
#include "casing/BaseFrame.h"
#include "casing/ModuleRecords.h"
#include "foundation/config/BrandConfiguration.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <limits>

namespace zan {

namespace {

// The upward projection of a section as the dimension rows count it.
double sporgenzaSopra(const CBaseSect& s) {
    // A negative projection counts as none, so it cannot pull a dimension row towards the unit.
    return s.IgnoraSporgenzaSopra ? 0.0 : std::max(0.0, s.SporgenzaSopra);
}

} // namespace

// First gathers lengths, widths and heights from the sections and modules, then places the rows
// the view calls for. A plan view ends after its widths; elevations and the first end view go on
// to the heights, and view 1 also gets the section labels. Nothing is drawn while a single module
// is selected. X0 only tells the first end view from the others; Y0 shifts the plan rows and is
// passed on as the labels' stack offset.
void CDisegnoProduzione::QuotaVista(double X0, double Y0, short vista) {
    COffer* o = Offerta();
    if (!o || m_nModuloSelezionato >= 0 || o->BloccoPannelli) return;
    // A unit without modules has nothing to measure (its dimensions would all read 0).
    if (o->Moduli.empty()) return;

    // The row step is cut to a whole number, so 150.8 gives rows 150 apart.
    const double D = double(int(o->PassoQuote));
    const double P = o->GetProfiloSerie(-1);
    const double B = o->GetAltezzaBasamento(0);
    const double pareti = o->GetSpessorePareti(-1);
    const double HS = o->GetAltezzaDouble(99) + pareti;
    const double HR = o->GetAltezzaDouble(-1) + pareti;
    const double E = o->OffsetRigaAltezze;
    const double DH = theAltezzaDisegno;

    // The panel dimension layer: 0 visible, 1 hidden, 2 missing.
    int pannelli = 2;
    if (const auto l = Riferimento(m_pLayers, "Layers")->Item(QStringLiteral("QUOTEPANNELLI")))
        pannelli = (*l)->Visible() ? 0 : 1;

    // A failing call to the server ends the unit's dimensions of this view;
    // the drawing goes on with what follows.
    try {
        const auto [L1, L2] = GetLineOffsets();
        const double Lu = o->GetLunghezzaUta();
        const double Hu = o->AltezzaMacchina;
        const bool verticale = o->Verticale;
        const bool girata = o->VisteScambiate != 0;
        const int modoRipresa = o->RipresaAffiancata;
        const bool sopra = o->HasSezioniSopra();
        const bool impilata = o->Sovrapposta;
        const bool affiancata = o->IsAffiancataDaPos();
        const bool ripresa = o->HasRipresa();
        const int posRipresa = o->PosRipresa;
        const int primaSopra = o->GetPrimaSopraRipresa();
        const int ultimaSopra = o->GetUltimaSopraRipresa();
        const int primaSotto = o->GetPrimaSottoRipresa();
        const int ultimaSotto = o->GetUltimaSottoRipresa();
        const int ultimaSottoMandata = o->GetUltimaSottoMandata();
        const int nSezioni = o->GetNumSezioni();
        const auto& moduli = o->Moduli;
        const int nModuli = int(moduli.size());
        // The technical compartment's modules stand at the end of the list, so indices below
        // nPropri are the unit's own modules.
        const int nPropri = nModuli - o->GetNumModuliVanoTecnico();
        CBaseSect* sezRipresa = posRipresa >= 0 ? o->GetSezione(posRipresa) : nullptr;
        const double lunghezzaRipresa = sezRipresa ? sezRipresa->GetLunghezza() : 0;
        const bool modificaBase = GetConfigNumber(QStringLiteral("MODIFICABASEONTOP")) == 1;
        // Left empty on purpose of the calls below: as a layer it makes the dimension methods fall
        // back to "quote", and as prefix or suffix it adds nothing.
        const QString layer;

        auto orizzontale = [&](double a, double b, double y, int lato) {
            AddQuotaOrizzontale(a, y, b, y, lato, 0, layer, layer, layer, 0, 0);
        };
        auto verticaleQ = [&](double a, double b, double x, int lato) {
            AddQuotaVerticale(x, a, x, b, lato, 0, layer);
        };
        auto profiloSx = [&](const infoPannelliSezione& m) {
            return m.ProfiloIniziale > 0 ? m.ProfiloIniziale : P;
        };
        auto profiloDx = [&](const infoPannelliSezione& m) {
            return m.ProfiloFinale > 0 ? m.ProfiloFinale : P;
        };
        // A module's full length with both end profiles. With an internal length of 1000, a final
        // profile of 60, no initial one and P = 50 it is 1110.
        auto intera = [&](const infoPannelliSezione& m) {
            return m.LunghezzaInterna + profiloSx(m) + profiloDx(m);
        };

        // 1. Extents.
        double TP = 0, TPA = 0;
        CBaseSect* sez44 = nullptr;
        for (int i = 0; i < nSezioni; ++i) {
            CBaseSect* s = o->GetSezione(i);
            if (!s) continue;
            const double t = sporgenzaSopra(*s);
            TP = std::max(TP, t);
            // In a vertical unit only the sections positioned before posRipresa raise the rows
            // that use TPA.
            if (!verticale || s->GetPosizione() < posRipresa) TPA = std::max(TPA, t);
            if (s->IdSezione == SezModuloProprio && !sez44) sez44 = s;
        }
        // The extra step is added only when something projects; otherwise the upper rows stay
        // where they are.
        if (TP > 0) TP += D;
        if (!verticale && sezRipresa &&
            (sezRipresa->IdSezione == SezRecuperatoreStatico ||
             sezRipresa->IdSezione == SezRecuperatoreRotativo))
            TPA = std::max(0.0, sezRipresa->SporgenzaSopra);

        // LS is the length up to and including the continuation section, plus two profiles: with
        // PosSovrapposta = 2 it sums positions 1 to 3. It stays 0 for a unit that is not
        // Sovrapposta, so the later L2 - LS is then plain L2.
        double LS = 0;
        if (impilata) {
            for (int i = 0; i < nSezioni; ++i)
                if (CBaseSect* s = o->GetSezione(i); s && s->GetPosizione() <= o->PosSovrapposta + 1)
                    LS += s->GetLunghezza();
            if (o->PosSovrapposta != -1) LS += 2 * P;
        }

        // EF is the outlet flange at the end of the unit, by which the rows on the right are moved
        // out. The search starts at ultimaSottoMandata, or at the last section when that is -1,
        // and goes back over sections without length.
        double EF = 0;
        if (!impilata && nSezioni > 0) {
            int i = ultimaSottoMandata != -1 ? ultimaSottoMandata : nSezioni - 1;
            while (i > 0 && o->GetSezione(i) && o->GetSezione(i)->Lunghezza <= 0)
                --i;
            CBaseSect* s = o->GetSezione(i);
            if (s && (s->IdSezione == SezPlenumVuoto || s->IdSezione == SezPlenum) &&
                s->GetLunghezza() == 0 && i > 0)
                s = o->GetSezione(i - 1);
            if (s) EF = std::max(0.0, s->FlangiaUscita);
        }

        // Only a vertical unit with more than one section has this clearance. With D = 200 and
        // first-section flanges of 80 and 120 it is 320.
        double FB = 0;
        if (verticale && nSezioni > 1) {
            const CBaseSect* s = o->GetSezione(0);
            FB = D + std::max({0.0, s->FlangiaUscita, s->FlangiaIngresso});
        }

        const bool usaRipresa = verticale || (sopra && ultimaSotto == -1 && ultimaSopra == -1);
        const CBaseSect* sezInizio =
            usaRipresa ? sezRipresa : (primaSotto >= 0 ? o->GetSezione(primaSotto) : nullptr);
        const double SI = sezInizio ? std::max(0.0, sezInizio->FlangiaIngresso) : 0;

        double MS = 0, WU = 0;
        int NL = 0, NU = 0;
        for (const auto& m : moduli) {
            MS = std::max(MS, m.SporgenzaLaterale);
            // A turned unit draws every module on one line.
            NL += !m.OnTopModulo || girata;
            NU += m.OnTopModulo != 0;
            // WU is the largest ATELAIO found in the first frame record of the modules on top. It
            // stays 0 when none of them has a frame, and the heights then show no separate frame
            // measure.
            if (m.OnTopModulo && !m.Basamento.empty()) WU = std::max(WU, m.Basamento.front().ATELAIO);
        }

        // UA sums the upper modules before the one that holds the return section, and UB sums from
        // that one on; LA sums the lower modules before their own return module. The split follows
        // the list order, so reordering the modules changes the upper row.
        double UA = 0, UB = 0, LA = 0;
        if (sopra) {
            bool bSopra = false, bSotto = false;
            for (const auto& m : moduli) {
                if (m.OnTopModulo) {
                    if (m.ConSezioneRipresa) bSopra = true;
                    (bSopra ? UB : UA) += intera(m);
                } else if (m.ConSezioneRipresa) {
                    bSotto = true;
                    // A lower module as tall as the unit sets UB to its own length instead of
                    // adding to it.
                    if (m.AltezzaModulo == Hu) UB = intera(m);
                } else if (!bSotto) {
                    LA += intera(m);
                }
            }
        }

        // The configuration key chooses which base width is asked for. In a vertical unit the
        // value is replaced by the width of the own module of type 0 that holds the return
        // section, the last such module if there are several.
        double WB = o->GetBaseEsterna(modificaBase ? -1 : 99);
        if (verticale)
            for (int i = 0; i < nPropri; ++i)
                if (moduli[size_t(i)].TipoModulo == 0 && moduli[size_t(i)].ConSezioneRipresa)
                    WB = moduli[size_t(i)].BaseModulo;

        // LD is the length of the upper row of a vertical unit, summed over modules of type 0 or 2
        // that start no later than posRipresa + 1. A return-side module of type 2 adds one more
        // initial profile. It also serves as the starting x of the section labels.
        double LD = 0;
        if (verticale) {
            for (int i = 0; i < nPropri; ++i) {
                const auto& m = moduli[size_t(i)];
                if (m.PrimaPos > posRipresa + 1 || (m.TipoModulo != 0 && m.TipoModulo != 2)) continue;
                if (m.LunghezzaInterna > 0 && m.LatoRipresa)
                    LD += intera(m) + (m.TipoModulo == 2 ? profiloSx(m) : 0);
                else if (m.ConSezioneRipresa)
                    LD += intera(m);
            }
            if (impilata) LD = Lu;
        }
        const double H0 = impilata ? o->GetAltezzaDouble(99) : o->GetAltezzaDouble(-1);

        // The same sum for a unit with sections on top that is not vertical, with the return
        // section's length added at the end. It places the second pair of widths in the plan
        // views.
        double LU = 0;
        if (sopra && !verticale) {
            for (int i = 0; i < nPropri; ++i) {
                const auto& m = moduli[size_t(i)];
                if (m.TipoModulo != 0 && m.TipoModulo != 2) continue;
                if (m.LunghezzaInterna > 0 && m.LatoRipresa)
                    LU += intera(m) + (m.TipoModulo == 2 ? profiloSx(m) : 0);
                else if (m.LatoRipresaC && !m.ConSezioneRipresa)
                    LU += intera(m);
            }
            LU += lunghezzaRipresa;
        }
        const bool inizioSopra = sopra && primaSopra != -1 && primaSotto == -1;
        // Upper-level sections without a return line: the unit height counts
        // one deck, the upper deck stands on the lower one. Its rows are kept
        // to the modules as drawn: their extent along the unit, the upper
        // deck's own, and the top of the upper deck.
        const bool deckSopra = sopra && !verticale && !ripresa && !impilata;
        // The limits start inverted, so xMin < xMax holds only once an own module has been seen,
        // and sopraMin < sopraMax only once one on top has. The tests further down use this to
        // skip clipping when there is nothing to clip to.
        double xMin = std::numeric_limits<double>::max(), xMax = std::numeric_limits<double>::lowest();
        // Starting from Hu keeps the top of the upper deck from falling below the unit's height.
        double sopraMin = xMin, sopraMax = xMax, cima = Hu;
        for (int i = 0; i < nPropri; ++i) {
            const auto& m = moduli[size_t(i)];
            xMin = std::min(xMin, m.PosX);
            xMax = std::max(xMax, m.PosX + intera(m));
            if (!m.OnTopModulo) continue;
            sopraMin = std::min(sopraMin, m.PosX);
            sopraMax = std::max(sopraMax, m.PosX + intera(m));
            cima = std::max(cima, m.PosZ + m.AltezzaModulo);
        }
        const bool dueInizi = sopra && primaSopra != -1 && primaSotto != -1;

        // 2. The dimension base line.
        const bool elevazione = vista == 1 || vista == 3;
        // Views 0 and 2 keep the base line already held in the member, which QuotaModulo also
        // writes. For the others, with D = 200, B = 100 and a visible panel layer, the line is at
        // -1100; a hidden layer gives one step back and leaves it at -900.
        if (vista != 0 && vista != 2) {
            double b = -3 * D - B - 200;
            if (pannelli == 1) b += D;
            b -= 200;
            if (elevazione && nModuli > 1) {
                if (m_bQuoteNascoste) b += D;
                if (m_bDisegnoVideo) b += posRipresa == -1 ? 200 : -200;
            }
            m_dLineaBaseQuote = b;
        }
        const double b = m_dLineaBaseQuote;

        // 3. Overall length.
        if (elevazione && nModuli > 1) {
            // The far end of the length row. It starts from the unit length, takes in L1 where the
            // return or the upper deck shifts the outline, and for a Sovrapposta unit without a
            // SezModuloProprio section goes no further than LS.
            double U = Lu;
            if (ripresa || (sopra && primaSopra != -1 && ultimaSotto == -1)) U += L1;
            if (impilata && !sez44) U = std::min(U, LS);
            if (dueInizi && L1 < 0) U += L1;
            o->CalcLunghezzaLinea(true);
            o->CalcLunghezzaLinea(false);
            // The row lies one step under the base line and needs at least two modules on that
            // line and two of the unit's own. When the unit starts on the upper deck both ends
            // move by L2, and for a plain upper deck they are also held within the drawn modules.
            if (NL > 1 && nPropri > 1) {
                if (inizioSopra && deckSopra && xMin < xMax)
                    orizzontale(std::max(L2, xMin), std::min(U - L1 + L2, xMax), b - D, 3);
                else if (inizioSopra)
                    orizzontale(L2, U - L1 + L2, b - D, 3);
                else
                    orizzontale(L1, U, b - D, 3);
            }
        }

        // 4. Upper lengths.
        if (elevazione) {
            if (verticale) {
                double g = 2 * D + 2 * P + o->GetAltezzaEsterna(99) + o->GetSpessoreParetiDefault() + H0;
                if (pannelli == 1) g -= D;
                g += TPA;
                if (m_bDisegnoVideo) g += 300;
                // This row measures the return section with the end profiles of the last own
                // module. It is left out when the unit is taller than AltezzaMaxMonoblocco or the
                // mixing division mode is 1.
                if (Hu <= o->AltezzaMaxMonoblocco && o->ModoDivisioneMiscela != 1 && nPropri > 0) {
                    const auto& m = moduli[size_t(nPropri - 1)];
                    orizzontale(0, lunghezzaRipresa + profiloSx(m) + profiloDx(m), g, 4);
                }
                // One module on top needs no total. With more, the total goes one step higher, or
                // two when a section projects upwards, so that it clears the row before it.
                if (NU > 1) {
                    g += D;
                    if (TPA > 0) g += D;
                    orizzontale(0, LD, g, 4);
                }
            } else if ((ripresa || sopra) && !girata) {
                // The row comes down by one step when the panel layer is hidden and by two when it
                // is missing. With the layer visible or m_bQuoteNascoste set it stays at full
                // height.
                const int q = m_bQuoteNascoste || pannelli == 0 ? 0 : pannelli;
                double y = 2 * P + (deckSopra ? cima : Hu) + 2 * D + TP - q * D;
                if (m_bDisegnoVideo) y += 300;
                // The row starts where the upper modules begin over the lower ones: LA = 3000, UA
                // = 2000 and UB = 1500 give a row from 1000 to 4500.
                double s = ripresa || (sopra && o->RigaSopraDaZero) ? 0 : LA - UA, e = s + UA + UB;
                // A row that would leave the drawn modules measures the upper deck where it stands.
                if (deckSopra && sopraMin < sopraMax && (s < xMin || e > xMax)) {
                    s = sopraMin;
                    e = sopraMax;
                }
                orizzontale(s, e, y, 4);
            }
        }

        // 5. The end views stand beside one another: only the first gets heights.
        if ((vista == 0 || vista == 2) && X0 != 0) return;

        // 6. Common values.
        double Lr = Lu;
        // Lr is the right-hand end that the heights and widths are placed from, and it is handed
        // to the section labels as the end of the return line. The corrections are applied in
        // order, and LS replaces the sum so far instead of adding to it.
        if (ripresa) Lr += L1;
        if (impilata) Lr = LS;
        if (dueInizi && L1 < 0) Lr += L1;
        // The length row ends with the modules as drawn.
        if (deckSopra && xMin < xMax) Lr = std::min(Lr, xMax);

        // The x of the width row on the left, which is drawn one step to its right and only when
        // SI is 0. With D = 200 the starting value is -800 if the first lower section is one of
        // the two mixing chamber types and -600 otherwise.
        double c = -4 * D - SI;
        const CBaseSect* primaBassa = primaSotto >= 0 ? o->GetSezione(primaSotto) : nullptr;
        if (SI == 0 && !(primaBassa && (primaBassa->IdSezione == SezCameraMiscela ||
                                        primaBassa->IdSezione == SezCameraMiscela2)))
            c = -3 * D;
        if (impilata) c += std::max(0.0, LS - Lu);
        if (dueInizi && L1 < 0) c += L1;
        // An upper deck drawn over the lower one leaves the width row beside the unit.
        if (inizioSopra && !deckSopra) c -= L1;

        // HD is the level where the lower part ends, and the heights are split there. In view 0 of
        // a vertical unit it is the lowest module on the base that holds the return section, and
        // RipresaAffiancata = 1 overrides either value.
        double HD = HS;
        if (verticale && vista == 0) {
            double minimo = std::numeric_limits<double>::max();
            for (const auto& m : moduli)
                if (!m.OnTopModulo && m.ConSezioneRipresa && m.AltezzaModulo > 0)
                    minimo = std::min(minimo, m.AltezzaModulo);
            if (minimo != std::numeric_limits<double>::max()) HD = minimo;
        }
        if (modoRipresa == 1) HD = o->GetAltezzaEsterna(99) + P;

        // HT is the total height. The branches give a first value from the unit's own figures, and
        // the loop after them raises it to the tallest module, so that the total does not stop
        // short of what is drawn.
        double HT = 0;
        if (verticale)
            HT = Hu;
        else if (impilata || ripresa)
            HT = (girata ? HR : HR + HS) + WU;
        else if (affiancata)
            HT = o->CalcLunghezzaLinea(false) + 2 * P + WU;
        else
            HT = Hu + WU;
        if (!affiancata)
            for (size_t i = 0; i < moduli.size(); ++i) {
                // The module before is taken by list order: an upper module of type 1 that is 1000
                // high, after one of 1200, reaches 2200.
                double h = moduli[i].AltezzaModulo;
                // An upper module of a second slot stands on the module before it.
                if (i > 0 && moduli[i].OnTopModulo && moduli[i].TipoModulo == 1 && !verticale)
                    h += moduli[i - 1].AltezzaModulo;
                // An upper deck standing on the lower one reaches its own top.
                else if (deckSopra && moduli[i].OnTopModulo)
                    h = std::max(h, moduli[i].PosZ + moduli[i].AltezzaModulo);
                HT = std::max(HT, h);
            }

        double xa = 0, xb = 0;
        // Together xa and xb give the right edge from which the height rows are counted: flange
        // clearance and length in an elevation, lateral projection and width in an end view.
        if (elevazione) {
            xa = std::max(EF, FB);
            xb = Lr;
        } else if (vista == 0 || vista == 2) {
            xa = MS;
            xb = girata ? o->GetBaseConPareti(99) + o->GetBaseConPareti(-1) : o->GetBaseEsterna(99) + 2 * P;
            if (verticale && posRipresa != -1 && vista == 0)
                for (const auto& m : moduli)
                    if (m.ConSezioneRipresa) xb = std::max(xb, m.BaseModulo + 2 * P);
        }

        // 7. Widths beside the plan views.
        if (vista == 4 || vista == 5) {
            const double esterna = o->GetBaseEsterna(99);
            const CBaseSect* ultima = o->GetSezione(-1);
            double Wm = esterna;
            for (int i = 0; i < nPropri; ++i) {
                const auto& m = moduli[size_t(i)];
                if (m.IsVanoTecnico || m.Nome == QLatin1String("Vano Tecnico") || m.OnTopModulo ||
                    m.Sezioni.empty())
                    continue;
                // Only a lower module that ends with the unit's last section can widen the row on
                // the right, and a narrower one leaves the unit's width in place.
                if (m.Sezioni.back() == ultima) Wm = m.BaseModulo > esterna ? m.BaseModulo : esterna;
            }
            double Wt = esterna, z = 0, off = 0;
            if (verticale || sopra) {
                Wt = std::max(esterna, WB);
                z = (esterna - WB) / 2;
            }
            if (girata) {
                Wt = o->GetBaseConPareti(99) + o->GetBaseConPareti(-1) - 2 * P;
            } else if (Wm > Wt) {
                // A wider end module is centred on the unit: Wt = 1000 and Wm = 1200 give off =
                // -100, so the row begins 100 before the usual edge and ends 100 after it.
                off = (Wt - Wm) / 2;
                Wt = Wm;
            }
            const double xr = std::max(EF, FB) + Lr;
            const double r = impilata ? 0 : D - EF;
            const double spostamento = inizioSopra ? L2 - LS : 0;

            if (girata) {
                // A turned unit shows both widths next to each other, so one row spans them; the
                // two profiles taken off Wt are put back here.
                verticaleQ(Y0, Y0 + Wt + 2 * P, xr + 3 * D + spostamento, 2);
            } else {
                // This is the width between the profiles. The overall width, with 2 * P added,
                // gets its own row one step further out.
                verticaleQ(Y0 + P + off, Y0 + P + off + Wt, xr + D - r, 2);
                if (SI == 0) verticaleQ(Y0 + P, Y0 + P + Wt, c + D, 1);
            }

            double y0 = girata ? Y0 - (Wm - esterna) / 2 : Y0 + off;
            double r2 = r;
            if (!girata) {
                verticaleQ(y0, y0 + Wm + 2 * P, xr + 2 * D - r, 2);
                const double massima = o->GetMassimaQuota();
                if (o->GetLarghezzaUta() != massima && o->QuotaMassima != 0) {
                    // The largest width is centred on the unit in whole numbers: 1301 against 1000
                    // gives 301 / 2 = 150. Both y0 and r2 change here, so the row for an upper
                    // start takes the new edge and moves out by two steps.
                    y0 = Y0 - int(massima - o->GetLarghezzaUta()) / 2;
                    verticaleQ(y0, y0 + massima, xr + 4 * D - r, 2);
                    r2 = r - 2 * D;
                }
            }
            if (inizioSopra) verticaleQ(y0, y0 + Wm + 2 * P, L2 - LS + xr + 2 * D - r2, 2);

            // The two widths of a turned unit are measured one after the other, a step inside the
            // overall row, and the widths without profiles another step inside those.
            if (girata && modoRipresa != 1) {
                const double x = xr + 2 * D + spostamento;
                const double Ws = o->GetBaseConPareti(99), Wr = o->GetBaseConPareti(-1);
                verticaleQ(Y0, Y0 + Ws, x, 2);
                if (!impilata) verticaleQ(Y0 + P, Y0 + Ws - P, x - D, 2);
                verticaleQ(Y0 + Ws, Y0 + Ws + Wr, x, 2);
                if (sopra) verticaleQ(Y0 + Ws + P, Y0 + Ws + Wr - P, x - D, 2);
            }

            const bool multizona = ultima && ultima->IdSezione == SezMultizona;
            if (!girata && (verticale || sopra || impilata || multizona)) {
                // The x where these rows are placed depends on the layout: the full length for a
                // Sovrapposta or multizone unit or for RipresaAffiancata = 1, the upper length for
                // sections on top, and LD for the vertical unit that is left.
                const double e = impilata || multizona || modoRipresa == 1 ? Lr
                                 : (sopra && !verticale)                   ? D + LU
                                                                           : LD;
                // These widths belong to the plan drawn DH above the first one. In view 4 a
                // technical compartment on that side pushes it up further by LarghezzaExtraPianta.
                double y1 = DH + Y0;
                if (vista == 4 && o->VanoTecnico && o->IsLatoVanoTecnico(0)) y1 += o->LarghezzaExtraPianta;
                const double W = Wt - 2 * z;
                if (sopra) verticaleQ(y1 + P, y1 + P + W, D + e + FB, 2);
                verticaleQ(y1, y1 + W + 2 * P, 2 * D + e + FB, 2);
            }
            // A plan view has no heights or labels, so it ends here.
            return;
        }

        // 8. Heights beside the elevation and end views.
        const double spostamento = inizioSopra ? L2 - LS : 0;
        const double spostamento44 = spostamento + (inizioSopra && sez44 ? sez44->GetLunghezza() : 0);
        // k is subtracted, so a unit that is not Sovrapposta gets its rows two steps further out.
        // With D = 200 and E = 0 the outer row is 400 from the edge and the inner one 200, before
        // any shift for an upper start.
        const double k = impilata ? 0 : -2 * D;
        // When the total equals the split level there is no upper part to measure.
        if (HT != HD && !affiancata) {
            const double x1 = xa + xb - k + E + spostamento44;
            if (modoRipresa == 1) {
                // Half the wall thickness is taken off in whole numbers: a thickness of 25 lowers
                // the top by 12.
                const double alto = o->ESECUZIONE == 1 ? HT - int(pareti) / 2 : HT;
                verticaleQ(HD + P, alto, xa + xb + D + spostamento, 2);
            } else if (WU > 0) {
                // The frame of the upper deck is measured apart from the deck: HD = 1000, WU = 100
                // and HT = 2100 give 1000 for the deck and 100 for the frame.
                verticaleQ(HD + WU, HT, x1, 2);
                verticaleQ(HD + WU, HD, x1, 2);
            } else {
                verticaleQ(HD, HT, x1, 2);
            }
            if (modoRipresa != 1) {
                const double x2 = xa + xb - D - k + E + spostamento;
                if (ripresa || sopra) {
                    if (!impilata) verticaleQ(P, HD - P, x2, 2);
                    if (sopra) verticaleQ(HD + P, (deckSopra ? cima : Hu) - P, x2, 2);
                } else if (!impilata) {
                    verticaleQ(P, o->GetAltezzaConPareti(99) - P, x2, 2);
                }
            }
        }
        double w = 0;
        // The inner height of the lower part takes the nearest row, and w then moves the full
        // heights two steps out to leave it room.
        if (modoRipresa != 1 && !impilata) {
            verticaleQ(P, HD - P, xa + xb + D + spostamento, 2);
            w = -2 * D;
        }
        if (girata && sopra && modoRipresa != 1 && elevazione)
            verticaleQ(DH + P, HT + DH - P, xa + xb + spostamento, 2);
        const double x4 = xa + xb + E - w + spostamento44;
        if (!affiancata) verticaleQ(0, HD, x4, 2);
        // With a base frame of at least 1, its height continues the column below zero, and the
        // total including the frame goes one step further out.
        if (B >= 1) {
            verticaleQ(-B, 0, x4, 2);
            verticaleQ(-B, HT, x4 + D, 2);
        }

        // 9. The section labels of the main elevation on the screen. A
        // drawing made for a file or a page numbers its sections all the
        // same, without the labels, so that its title block lists them.
        if (vista == 1) {
            const bool soloNumeri = m_bSoloNumeriEtichette;
            m_bSoloNumeriEtichette = !m_bDisegnoVideo;
            // Puts the flag back when the block is left, also when a CadErrore leaves it on the
            // way to the handler below. Without this, a later use of the labels would inherit the
            // mode of this drawing.
            struct Ripristino {
                bool& flag;
                bool valore;
                ~Ripristino() { flag = valore; }
            } ripristino{m_bSoloNumeriEtichette, soloNumeri};
            // The first argument matters only for a vertical unit; otherwise the labels start one
            // profile in, whatever is passed.
            DrawEtichetteSezioni(verticale ? LD : L2, Lr, Y0);
        }
    } catch (const CadErrore& e) {
        MessageBox(e.Testo());
    }
}

} // namespace zan
