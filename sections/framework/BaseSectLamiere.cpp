// The section's sheet-metal parts and its panel rules: the total of its
// parts, whether its ends need a panel division and the division profiles
// it adds to a transport module, its door in a wall panel, and its door
// handles and hinges.
#include "offer/Offer.h"
#include "platform/db/Recordset.h"
#include "platform/db/StoredNumber.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <cmath>

namespace zan {

namespace {

// A panel whose clear size is w x h, either way round.
bool stessaMisura(const svilPann& p, double w, double h) {
    return (p.lucex == w && p.lucey == h) || (p.lucex == h && p.lucey == w);
}

} // namespace

// ---- Sheet-metal parts --------------------------------------------------------------------

double CBaseSect::CalcLamierati() {
    if (!Offerta) return TotaleLamiere;
    if (GetLineaProdotto() == 2) Offerta->LoadLamierati(this, -1, true, QString(), nullptr);
    double totale = Offerta->CalcolaLamierati(this, -1, &Lamiere, false);
    // The controls companion's parts count with the section when the unit carries companions.
    if (totale >= 0 && Offerta->REGOLAZIONE && Gemella && Gemella->IdSezione != -1) {
        const double gemella = Offerta->CalcolaLamierati(Gemella.get(), -1, &Gemella->Lamiere, false);
        totale = gemella < 0 ? gemella : totale + gemella;
    }
    TotaleLamiere = totale;
    return TotaleLamiere;
}

bool CBaseSect::IsCameraMiscela() const {
    return IdSezione == SezCameraMiscela || IdSezione == SezCameraMiscela2 || IdSezione == SezCameraMiscela3;
}

// ---- Panel divisions ------------------------------------------------------------------------

int CBaseSect::HasDivisionePannelli(int side) {
    if (!Offerta) return 0;
    if (side == 2) {
        if (Posizione >= Offerta->GetNumSezioni()) return 0;
        CBaseSect* n = GetSezioneSuccessiva(1, false);
        if (!n || COffer::IsGiunzione(n) || !n->IsValida()) return 0;
        if (n->Lunghezza == 0) {
            n = GetSezioneSuccessiva(2, false);
            if (!n || COffer::IsGiunzione(n)) return 0;
        }
        if (Lunghezza == 0) return 1;
    } else if (side == 1) {
        if (Posizione <= 1) return 0;
    } else {
        return 0;
    }

    db::Recordset rs;
    const bool filtrato = theCatalogoSezioni().InfoDivisioniDi(IdSezione, rs);
    if (!rs.isOpen()) {
        StatoFiltro = db::kNotOpen;
        return 0;
    }
    if (!filtrato) {
        StatoFiltro = rs.lastResult();
        return 0;
    }
    StatoFiltro = db::kOk;
    CBaseSect* P = GetSezionePrecedente(1, false);
    if (P && P->Lunghezza == 0) P = GetSezionePrecedente(2, false);
    // The answer comes from the row that ends the search: 2 when that row is
    // of the panel-division kind (-5), else 1.
    for (; rs.hasRow(); rs.moveNext()) {
        const QString vt = rs.toText(4);
        int v = 0;
        if (!vt.startsWith(u'='))
            v = InteroDaTesto(vt);
        else if (db::convertStored(QVariant(EvalFormula(vt)), v) == db::ColumnStatus::DataOverflow)
            continue; // a value beyond an int (or not finite) names no end
        if (!((v == -1 && side == 1) || (v == -2 && side == 2))) continue;
        const QString cond = rs.toText(5);
        if (!cond.isEmpty() && EvalFormula(cond) == 0) continue;
        if (v == -1 && !(P && P->HasDivisionePannelli(2) == 0)) continue;
        double kind = 0;
        rs.read(3, kind);
        return kind == -5 ? 2 : 1;
    }
    return 0;
}

void CBaseSect::AddDivisioniPannelli(infoPannelliSezione* module, int where) {
    if (!module || !Offerta) return;
    const bool mirrored = FlussoInverso && !Offerta->Verticale;
    const double R = Offerta->GetProfiloSerie(-1);
    const double L = GetLunghezza();
    const bool fan = IdSezione == SezVentilatore;

    // The neighbour at the end where the division goes (none for an offset).
    CBaseSect* neighbour = nullptr;
    bool giunzione = false; // the section next to that end is a junction
    if (where == -2 || where == -1) {
        const bool seguente = (where == -2) != mirrored;
        if (seguente || Posizione > 1) {
            neighbour = seguente ? GetSezioneSuccessiva(1, false) : GetSezionePrecedente(1, false);
            giunzione = COffer::IsGiunzione(neighbour);
            if (neighbour && neighbour->Lunghezza == 0)
                neighbour = seguente ? GetSezioneSuccessiva(2, false) : GetSezionePrecedente(2, false);
        }
    }
    if (L <= R && (COffer::IsGiunzione(GetSezioneSuccessiva(1, false)) ||
                   COffer::IsGiunzione(GetSezionePrecedente(1, false))))
        return;
    if (where == -2 || where == -1) {
        if (!neighbour || giunzione || COffer::IsGiunzione(neighbour)) return;
        const bool senzaLunghezza = neighbour->Lunghezza == 0 && !fan;
        if (!mirrored) {
            if (where == -2 && senzaLunghezza) return;
            if (where == -1 && neighbour->HasDivisionePannelli(2) != 0) return;
        } else {
            if (where != -2 && senzaLunghezza) return;
            if (where == -2 && neighbour->HasDivisionePannelli(1) != 0) return;
        }
    } else if (where < 0) {
        return;
    }

    const double X = InizioNelModulo;
    infoOmega o;
    o.POSYOMEGA = 0;
    o.ORIZZONTALE = false;
    o.LUNGHEZZA = module->AltezzaModulo > 0 ? module->AltezzaModulo - 2 * R : GetAltezzaOmega();
    if (where == -2)
        o.POSXOMEGA = mirrored ? X - R : L + X - R;
    else if (where == -1)
        o.POSXOMEGA = mirrored ? L + X - R : X;
    else
        o.POSXOMEGA = mirrored ? L + X - where - R : where + X;
    if (!std::isfinite(o.POSXOMEGA) || !std::isfinite(o.LUNGHEZZA)) return;
    for (int wall : {1, 3})
        if (infoPareteSezione* p = module->GetParete(wall)) p->Omega.FindOrAdd(o);
    o.LUNGHEZZA = module->BaseModulo > 0 ? module->BaseModulo : Offerta->GetBaseEsterna(99);
    for (int wall : {4, 5})
        if (infoPareteSezione* p = module->GetParete(wall)) p->Omega.FindOrAdd(o);
}

// ---- Door in a wall panel -----------------------------------------------------------------

int CBaseSect::BuildPannelli(infoPannelliSezione* module) {
    if (!module || !Offerta || !IsValida()) return 0;
    const double R = Offerta->GetProfiloSerie(-1);

    // End faces: a section at a deck-run end marks the panels of its end face
    // that match its opening.
    if (!Offerta->Moduli.empty() && PannelloDiviso) {
        const int p = Posizione;
        int parete = -1;
        if (p == Offerta->GetUltimaSottoMandata() + 1 || p == Offerta->GetUltimaSopraMandata() + 1)
            parete = 2;
        else if (p == Offerta->GetPrimaSottoRipresa() + 1 || p == Offerta->GetPrimaSopraRipresa() + 1)
            parete = 0;
        if (infoPareteSezione* w = parete >= 0 ? module->GetParete(parete) : nullptr) {
            const double base =
                Offerta->RipresaAffiancata ? (Offerta->GetLarghezzaUta() - 3 * R) / 2 : GetBaseOmega();
            const double altezza = GetAltezzaOmega();
            for (svilPann& pannello : w->Sviluppi)
                if (!pannello.marcato && pannello.indice == 0 && stessaMisura(pannello, base, altezza))
                    pannello.marcato = 1;
        }
    }

    if (!IsPortaRichiesta(true) && !IsPortaSempre()) return 0;
    double inizioRange = 0, fineRange = 0;
    const bool range = IsPannelloAmmesso(inizioRange, fineRange);
    int parete = GetParetePerLato(false);
    ModificaPannello(parete);

    CBaseSect* prima = GetSezionePrecedente(1, false);
    const double sovrapposizione = prima ? prima->GetExtraPannello() : 0;
    const bool tipo3 = COffer::GetParametro(QStringLiteral("TIPO3SERRORIZ")) == 1 && !Offerta->Verticale &&
                       !Offerta->LivelloSuperiore;
    const double extra = tipo3 ? LarghezzaPorta + R + 150 : 0;
    const double inizio = InizioNelModulo;
    const double L = GetLunghezza();
    const double estensione = std::fabs(fineRange - inizioRange);

    int porte = 0;
    auto trattaParete = [&](int entry) {
        infoPareteSezione* w = module->GetParete(entry);
        if (!w) return;
        for (svilPann& pannello : w->Sviluppi) {
            if (!stessaMisura(pannello, LarghezzaPorta, AltezzaPorta)) continue;
            if (range) {
                bool dentro;
                if (estensione != 0 && estensione >= LarghezzaPorta)
                    dentro = pannello.posx >= std::min(inizioRange, fineRange) &&
                             pannello.posx + pannello.lucex <= std::max(inizioRange, fineRange);
                else
                    dentro = pannello.posx >= inizio - sovrapposizione &&
                             inizio + L + extra + 100 >= pannello.posx + pannello.lucex - R;
                if (!dentro) continue;
            }
            if (pannello.bDoor != 0) {
                if (Offerta->PortaEsistenteFermaParete && range && Offerta->Moduli.empty()) return;
                FillInfoPannello(pannello);
                continue;
            }
            pannello.bDoor = TipoPorta ? 2 : 1;
            pannello.inc = short(CodicePorta);
            if (IdSezione == SezVentilatore)
                pannello.doorType = AdattaCodicePannello(1);
            else if (COffer::IsBatteriaOUmidificatore(this))
                pannello.doorType = AdattaCodicePannello(2);
            pannello.nManiglie = short(NumeroManiglie);
            pannello.nCerniere = short(NumeroCerniere);
            pannello.oblo = HasPannelloSpeciale(false) ? 1 : 0;
            pannello.micro = HasPannelloExtra(false) ? 1 : 0;
            FillInfoPannello(pannello);
            ++porte;
            return; // one new door per wall
        }
    };
    trattaParete(parete);
    if (IsVentilatoreSpeciale(false)) trattaParete(parete == 1 ? 3 : 1);
    return porte;
}

// ---- Handles and hinges -------------------------------------------------------------------

// Handles and hinges by the supply line's internal height (up to 1000 mm 1
// and 2, up to 1600 2 and 2, above 3 and 3; none in product line 2), the
// handle code by the panel thickness. The door height the price items pass
// is not what sizes them.

void CBaseSect::GetCodiceManiglie(double) {
    // Without a unit there is no height to size the door by: no handles, no hinges, no code.
    if (!Offerta) {
        NumeroManiglie = NumeroCerniere = 0;
        CodiceManiglie.clear();
        return;
    }
    const int altezza = Offerta->GetAltezza(99);
    if (altezza <= 1000) {
        NumeroManiglie = 1;
        NumeroCerniere = 2;
    } else if (altezza <= 1600) {
        NumeroManiglie = 2;
        NumeroCerniere = 2;
    } else {
        NumeroManiglie = 3;
        NumeroCerniere = 3;
    }
    switch (Offerta->SpessorePannelli) {
    case 2:
        CodiceManiglie = QStringLiteral("MAN42");
        break;
    case 3:
    case 5:
        CodiceManiglie = QStringLiteral("MAN46");
        break;
    case 4:
    case 6:
        CodiceManiglie = QStringLiteral("MAN63");
        break;
    default:
        CodiceManiglie = QStringLiteral("MAN25");
        break;
    }
    if (GetLineaProdotto() == 2) NumeroManiglie = NumeroCerniere = 0;
}

bool CBaseSect::CalcManiglie(bool) {
    if (Maniglie || Cerniere) GetCodiceManiglie(AltezzaPorta);
    return true;
}

} // namespace zan
