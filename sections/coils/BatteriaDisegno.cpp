// The coil's objects of the module drawing: body, connections, frame flanges,
// the links to the casing, the separator's folds and the drain pans, in the
// elevation (view 1, across the height) and the plan (view 4, across the width).
#include "offer/Offer.h"
#include "sections/coils/BatteriaSect.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace zan {

namespace {

const QString kLayerInt = QStringLiteral("int");

// The pen of a provision-only coil: dashed.
constexpr double kTratteggio = 2.0;

// The run of a connection pipe from its header and the stub at its end, mm.
constexpr double kLunghezzaAttacco = 150, kLunghezzaCodolo = 40;

bool finiti(std::initializer_list<double> valori) {
    return std::all_of(valori.begin(), valori.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

bool CBatteriaSect::BuildDisegnoModulo(infoPannelliSezione* module) {
    // 1. A coil is drawn in the ordinary module only.
    if (!module || module->TipoModulo > 0) return false;
    COffer* u = Offerta;
    const double P = u ? u->GetProfiloSerie(-1) : 0;
    // 2. The drain pans start after the upstream division's profile.
    QuotaExtra = HasDivisionePannelli(1) != 0 ? P : 0;
    // 3. Across the height, then across the width.
    DisegnaBatteria(module, 1, AltezzaAlettata);
    DisegnaBatteria(module, 0, LunghezzaAlettata);
    // 4. The unit's largest connection.
    if (!PREDISP && u) {
        const double dIn = DiametroAttacco(true), dOut = DiametroAttacco(false);
        for (double d : {dIn, dOut})
            if (std::isfinite(d) && d > u->DiametroMaxAttacchi) u->DiametroMaxAttacchi = d;
    }
    // 5.
    return CBaseSect::BuildDisegnoModulo(module);
}

bool CBatteriaSect::DisegnaBatteria(infoPannelliSezione* module, int vista, double alettato) {
    if (!module || !Offerta) return false;
    COffer& u = *Offerta;
    const bool elevazione = vista == 1;
    const short v = elevazione ? 1 : 4;
    const short owner = short(Posizione);
    const double P = u.GetProfiloSerie(-1);
    CArrayCad& cad = module->OggettiCad;
    // Every object its own group number from the unit's counter. The body,
    // its flanges and links show in both elevations, as the separator's face
    // does; the connections only in the first.
    bool soloPrima = false;
    const auto aggiungi = [&](infoOggettiCad o) {
        o.gruppo = GetNuovoGruppoCad();
        cad.Add(o);
        if (elevazione && !soloPrima) {
            o.vista = 3;
            o.gruppo = GetNuovoGruppoCad();
            cad.Add(o);
        }
    };
    const auto linea = [&](double x1, double y1, double x2, double y2, double pen = 0) {
        aggiungi(LineaCad(x1, y1, x2, y2, v, owner, -1, kLayerInt, pen));
    };
    const auto rettangolo = [&](double x, double larghezza, double y1, double y2, double pen = 0) {
        if (larghezza == 0) return;
        infoOggettiCad o = LineaCad(x, y1, larghezza, y2, v, owner, -1, kLayerInt, pen);
        o.tipo = 2;
        aggiungi(o);
    };

    // 1. The cross size: between the profiles across the height, or across
    // the width; the fitting allowance of the profile series.
    const double c =
        elevazione ? u.GetAltezzaEsterna(Posizione) : u.GetBase(Posizione) + u.GetSpessorePareti(-1) - 2 * P;
    const double k = (u.Serie >= 1 && u.Serie <= 3) ? 2.0 : 3.0;
    // A coil without finned sizes (loaded, not calculated yet) is drawn on
    // its face.
    double b = alettato;
    if (!(b > 0) || !std::isfinite(b)) b = elevazione ? GetAltezzaNetta() : GetBaseNetta();
    if (!(b > 0)) return false;

    // 2. The body along the unit.
    CBaseSect* prima = GetSezionePrecedente(1, false);
    CBaseSect* dopo = GetSezioneSuccessiva(1, false);
    double x0 = module->LunghezzaInterna;
    if (u.DistanziaRecupero && u.PosRipresa != -1 && Posizione - 1 >= u.PosRipresa &&
        !COffer::IsBatteriaOUmidificatore(prima))
        x0 += 100;
    x0 += P;
    const double S = Spessore;
    const bool elettrica = IdSezione == SezBatteriaElettrica;
    double x1 = x0;
    if (elettrica) {
        x1 = GetLunghezza() - 20 - S + x0;
        if (HasDivisionePannelli(2) != 0) x1 -= P - 20 + k;
    } else if (Posizione == 1) {
        x1 = 20 + x0;
    } else {
        if (HasDivisionePannelli(1) != 0 && prima && prima->HasDivisionePannelli(2) == 0) x1 += P;
        if (!(COffer::IsBatteriaOUmidificatore(prima) && prima->IdSezione != SezBatteriaElettrica)) x1 += 20;
    }
    const double xFine = x1 + S;
    // Across: centred between the profiles in the elevation; in the plan
    // from the connection side.
    double y1 = 0, y2 = 0;
    if (elevazione) {
        y1 = (c - b) / 2 + P;
        y2 = y1 + b;
    } else if (u.latoattacchi == 1) {
        y1 = P + QuotaD + 10;
        y2 = y1 + b;
    } else {
        y2 = P + u.GetBaseEsterna(Posizione) - QuotaD - 10;
        y1 = y2 - b;
    }
    if (!finiti({x0, x1, y1, y2, c})) {
        qWarning("Coil drawing of section %d: a value that is not finite, nothing drawn", Posizione);
        return false;
    }
    rettangolo(x1, S, y1, y2, PREDISP ? kTratteggio : 0);
    CoordinateDisegno[0] = x1;
    if (!elevazione) {
        CoordinateDisegno[1] = y1;
        CoordinateDisegno[2] = y2;
    }

    // 3. The connections: the inlet on the air-leaving side of the pack and
    // the outlet on its air-entering side (counterflow), the inlet at the
    // lower finned edge, the outlet at the upper one; in the plan the pipes
    // run from their headers out through the wall on the connection side.
    const double dIn = DiametroAttacco(true), dOut = DiametroAttacco(false);
    soloPrima = true;
    if (!PREDISP && std::isfinite(dOut) && dOut > 0) {
        double pacco = ProfonditaPacco > 0 && ProfonditaPacco <= S ? ProfonditaPacco : S;
        const double inizioPacco = x1 + (S - pacco) / 2;
        for (const bool ingresso : {true, false}) {
            const double d = ingresso ? dIn : dOut;
            if (!std::isfinite(d) || !(d > 0)) continue;
            double xc = ingresso ? inizioPacco + pacco - d / 2 : inizioPacco + d / 2;
            if (pacco < dIn + dOut) xc = inizioPacco + pacco / 2;
            if (elevazione) {
                // The pipe end seen end-on: its outline and cross.
                const double yc = ingresso ? y1 + d / 2 : y2 - d / 2;
                rettangolo(xc - d / 2, d, yc - d / 2, yc + d / 2);
                linea(xc - d / 2, yc - d / 2, xc + d / 2, yc + d / 2);
                linea(xc - d / 2, yc + d / 2, xc + d / 2, yc - d / 2);
            } else {
                const double lunghezza = kLunghezzaAttacco + d / 2;
                double inizio = 0, codolo = 0;
                if (u.latoattacchi == 1) {
                    inizio = P + QuotaD - QuotaD2 - 140;
                    codolo = inizio - kLunghezzaCodolo;
                } else {
                    inizio = y2 + QuotaD2 - d / 2;
                    codolo = inizio + lunghezza;
                }
                rettangolo(xc - d / 2, d, inizio, inizio + lunghezza);
                rettangolo(xc - d / 2, d, codolo, codolo + kLunghezzaCodolo);
            }
        }
    }

    soloPrima = false;

    // 4. The frame flanges beyond the finned edges, with their folds at both faces.
    const double M = MargineLato;
    for (const double x : {x1, xFine}) {
        linea(x, y1 - M, x, y1);
        linea(x, y2, x, y2 + M);
    }
    for (const double y : {y1 - M, y2 + M}) {
        linea(x1 - 12, y, x1, y);
        linea(xFine, y, xFine + 12, y);
    }

    // 5. The links to the casing from the flange folds on the upstream face
    // (the downstream face for the electric heater), unless the coil stands
    // among coils or humidifiers on both sides or alone in the unit.
    const bool traBatterie =
        COffer::IsBatteriaOUmidificatore(prima) && COffer::IsBatteriaOUmidificatore(dopo);
    if (u.GetNumSezioni() > 1 && !traBatterie) {
        const double xLink = elettrica ? xFine + 12 : x1 - 12;
        // The casing's inner faces across.
        const double hw = GetMezzoSpessorePareti();
        const double bordoBasso = hw,
                     bordoAlto = (elevazione ? u.GetAltezza(Posizione) : u.GetBase(Posizione)) + hw;
        linea(xLink, y1 - M, xLink, bordoBasso);
        linea(xLink, y2 + M, xLink, bordoAlto);
    }
    // The drain pan shared with a short heating coil of a small face before it.
    if (elevazione && prima && prima->IdSezione == SezBatteriaCalda) {
        const auto* calda = dynamic_cast<const CBatteriaSect*>(prima);
        const double faccia = calda ? double(calda->Base1) * double(calda->Alt1) / 1000000.0 : 0;
        if (calda && prima->GetLunghezza() + GetLunghezza() < 200 && faccia < 1.5) {
            const double yp = y1 - M;
            for (int i = 0; i < 5; ++i) {
                const double x = xFine - 110 + i * (110 - 20) / 4.0;
                linea(x, yp - 10, x, yp);
            }
        }
    }

    // 6. The separator's folds after a cooling coil.
    if (elevazione && IsRaffreddamento() && Separatore != 0)
        BuildPieghe(module, xFine + 20, GetLunghezzaSeparatore(), false, -1);

    // 7. The drain pans where the run of wet sections starts here.
    if (elevazione) {
        if (u.NeedsBacinella(this) && !u.NeedsBacinella(prima)) {
            BuildBacinelle(module, 0, this);
        } else if (elettrica && u.ESECUZIONE == 1) {
            BuildBacinelle(module, GetLunghezza() - (HasDivisionePannelli(2) != 0 ? P : 0), this);
        }
    }
    return true;
}

} // namespace zan
