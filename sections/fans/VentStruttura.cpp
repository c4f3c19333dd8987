// The fan section's structure components: which walls of its module need
// structure, the size limits of its panel component, the partition in front
// of a plug fan, and the uprights and cross pieces that frame the outlet
// and the outlet damper where the panels alone cannot carry them.
#include "casing/StructureComponents.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/fans/VentPannelli.h"

#include <algorithm>
#include <cmath>

namespace zan {

using Punto = CVentMandata::Punto;

namespace {

constexpr int kIsolamento = 62, kIsolamentoVentilatore = 548;
constexpr int kSerrandaBocca = 176, kSerrandaNessuna = 475, kSerrandaTestata = 477;

// The three kinds of profile the fan adds, each carrying its position.
infoOmega montante(double x, double altezza, int posizione) {
    infoOmega o;
    o.POSXOMEGA = x;
    o.POSYOMEGA = 0;
    o.LUNGHEZZA = altezza;
    o.ORIZZONTALE = false;
    o.numeroPannelli = 0;
    o.SECTIONNO = short(posizione);
    return o;
}

infoOmega traverso(double x, double y, double lunghezza, int posizione) {
    infoOmega o = montante(x, lunghezza, posizione);
    o.POSYOMEGA = y;
    o.ORIZZONTALE = true;
    o.numeroPannelli = 1;
    return o;
}

// A roof or floor member along the section (lungo) or a piece across it.
infoOmega membro(double x, double y, double lunghezza, bool lungo, int posizione) {
    infoOmega o = montante(x, lunghezza, posizione);
    o.POSYOMEGA = y;
    o.ORIZZONTALE = lungo;
    o.numeroPannelli = lungo ? 0 : 1;
    return o;
}

bool isPlenum(const CBaseSect* s, int tipo) {
    return s && s->IdSezione == tipo;
}

} // namespace

void CVentMandata::BuildComponentiStruttura(infoPannelliSezione* module) {
    if (!module || !Offerta || !IsValida()) return;
    double Y = 0;
    const bool troppoLargo = GetQuotaVentilatore(&Y);
    if (module->TipoModulo >= 1) {
        module->Valido = 0;
        return;
    }
    if (!ventcad::ControllaPareti(*this, *module)) return;
    pannelliDoppi = false;
    module->Valido = 1;
    InizioNelModulo = module->LunghezzaInterna;
    module->LatiChiusi[0] = module->LatiChiusi[2] = 0;

    const bool verticale = Offerta->Verticale;
    const bool inv = INV != 0, plug = IsPlugFan();
    const bool prima = IsPrimaSezione(), ultima = IsUltimaSezione();
    const bool rovescia = ripresa && verticale;
    const double p = Offerta->GetProfiloSerie(Posizione);
    const double B = Offerta->GetBaseEsterna(Posizione);
    const double hOmega = Offerta->GetAltezzaEsterna(Posizione);
    const double pareti = Offerta->GetSpessorePareti(-1);
    const double limite = ventcad::LarghezzaPannelloSingolo(*Offerta);
    const double distanzaOmega = ventcad::DistanzaMinimaOmega(*Offerta);
    const int bocca = GetValoreAccessorio(opzvent::Disposizione);
    const bool gemelli = ventcad::IsGemellare(*this);
    const double lb = larghezzaBocca;
    auto aggiungi = [&](int parete, const infoOmega& o) {
        module->Pareti[size_t(parete)].Omega.FindOrAdd(o);
    };

    bool S = !(bocca == 148 || bocca == 176);
    if (prima) module->LatiChiusi[rovescia ? 2 : 0] = 1;
    if (ultima) module->LatiChiusi[2] = 1;

    bool U = Offerta->GetBase(Posizione) + pareti > limite || Offerta->GetAltezza(Posizione) + pareti > 1600;
    if (U && !S && !plug) module->LatiChiusi[rovescia ? 0 : 2] = 1;

    if (numDoppio == 1 || numDoppio == 2) {
        module->LatiChiusi[ventcad::PareteBocca(*this, *module)] = 1;
        if (Y / 2 > limite) U = true;
        // Only a casing whose width is known changes the module's width.
        if (Y > 0) {
            module->BaseModulo = Y - 2 * p;
            module->PosY = Y > B ? (B - Y) / 2 : 0;
        }
        if (U && module->LatiChiusi[2] && !IsFineModulo()) {
            const double x1 = (Y - 2 * p - B) / 2 - p;
            aggiungi(2, montante(x1, hOmega, Posizione));
            aggiungi(2, montante(x1 + B + p, hOmega, Posizione));
        }
    }

    CBaseSect::BuildComponentiStruttura(module);

    // The size limits of the fan's panel component.
    const int isolante = GetValoreAccessorio(kIsolamento) == kIsolamentoVentilatore ? 3 : Offerta->Isolante;
    const QString codice = QStringLiteral("%1-%2-%3-%4")
                               .arg(Offerta->MatEsterno)
                               .arg(Offerta->MatInterno)
                               .arg(Offerta->SpessorePannelli)
                               .arg(isolante);
    {
        CPrezzi rs;
        if (rs.Open(QStringLiteral("SELECT * FROM [COMPONENTI STRUTTURA] WHERE CODICE = ?"), 1, {codice}) &&
            rs.MoveFirst() == db::kOk) {
            infoCompStrut c;
            COffer::ReadComponenteStruttura(rs, c);
            maxPannelloA = c.Valore1;
            maxPannelloB = c.Valore2;
        }
    }

    const int L = GetLunghezza();
    if (plug && L < 2400 && quotaPiastra > 0) {
        const double D = module->LatoRipresa && OnTop && !verticale ? quotaPiastra : quotaPiastra - p;
        AddDivisioniPannelli(module, int(10 * (1 + std::trunc(D / 10))));
    }

    const int d = ventcad::PareteBocca(*this, *module);
    const bool rit = module->LatoRipresa != 0, dopo = ventcad::IsDopoRipresa(*this);
    const bool penultima = Posizione == Offerta->GetNumSezioni() - 1;
    const double mezzo = std::max(Y - 2 * p, B) / 2 - p / 2;

    if (numDoppio == 2 && !S) {
        double x = module->LunghezzaInterna, lunghezza = L;
        if (!ultima && !IsFineModulo()) lunghezza -= p;
        if (!IsInizioModulo()) {
            lunghezza -= p;
            x += p;
        }
        aggiungi(4, membro(x, (Y - 2 * p) / 2 - p / 2, lunghezza, true, Posizione));
        if (module->LatiChiusi[d]) {
            const bool E1 = plug ? (prima && !inv) || (!rit && dopo && !inv) || (rit && dopo && inv)
                                 : (prima && inv) || (rit && dopo && !inv) || (!rit && dopo && inv);
            CBaseSect* oltre = E1 ? GetSezionePrecedente(1, false) : GetSezioneSuccessiva(1, false);
            CBaseSect* dopoOltre = nullptr;
            if (oltre && oltre->IdSezione == SezGiunzione)
                dopoOltre =
                    E1 ? oltre->GetSezionePrecedente(1, false) : oltre->GetSezioneSuccessiva(1, false);
            if (dopoOltre && dopoOltre->IdSezione == SezPlenumVuoto && dopoOltre->GetLunghezza() > 0) {
                pannelliDoppi = true;
                aggiungi(d, montante((Y - 2 * p) / 2 - p / 2, hOmega, Posizione));
            }
        }
    }

    // Framing of the outlet.
    const bool E =
        plug ? (prima && !inv) || (ultima && !rit && inv) || (ultima && rit && dopo && !inv)
             : (prima && inv) || ((penultima || ultima) && !rit && !inv) || (ultima && rit && dopo && inv);
    const double v = std::min(S ? double(L) : double(GetAltezza()), double(Offerta->GetBaseEsterna(-1)));
    const double minimo = std::min(maxPannelloA, maxPannelloB),
                 massimo = std::max(maxPannelloA, maxPannelloB);
    const bool telaio = U || (E && minimo < v) || massimo < v;
    const int g = Offerta->Serie <= 3 ? 2 : 3;

    if (!S && telaio) {
        module->LatiChiusi[d] = 1;
        const Punto P = GetPosizioneBocca();
        const double s = numDoppio == 1 || varianteB ? diametro : module->BaseModulo - 2 * P.x - 2 * lb;
        const bool primoVent = (d != 0 || Posizione == 1 || U) && module->LatiChiusi[d];
        const double x1 = P.x - p - 20;
        if (primoVent) aggiungi(d, montante(x1, hOmega, Posizione));
        double ultimo = x1;
        if (gemelli) {
            ultimo = x1 + lb + s;
            aggiungi(d, montante(ultimo, hOmega, Posizione));
        }
        const double x2 = ultimo + lb + p + 40;
        if (gemelli) {
            aggiungi(d, montante(x2, hOmega, Posizione));
            ultimo = x2 - (s + lb);
            if (primoVent) aggiungi(d, montante(ultimo, hOmega, Posizione));
        } else {
            ultimo = x2;
            if (primoVent) aggiungi(d, montante(x2, hOmega, Posizione));
        }
        const double inizio = ultimo - lb - 40;
        for (const double h : {P.y + g, P.y + g + altezzaBocca}) {
            if (primoVent) aggiungi(d, traverso(inizio, h, lb + 40, Posizione));
            if (gemelli) aggiungi(d, traverso(inizio + lb + s, h, lb + 40, Posizione));
        }
    } else if (!S && gemelli && !troppoLargo) {
        const bool fine = d == 2 && IsFineModulo();
        const bool inizio = d == 0 && Posizione == 1 && IsInizioModulo();
        if (module->LatiChiusi[d] && (fine || inizio)) {
            pannelliDoppi = true;
            aggiungi(d, montante(mezzo, hOmega, Posizione));
            if (module->LatiChiusi[0] && d != 0) aggiungi(0, montante(mezzo, hOmega, Posizione));
        }
    }

    const bool dopoPlenum = numDoppio == 2 && isPlenum(GetSezionePrecedente(1, false), SezPlenum);
    const double inizioMembri = module->LunghezzaInterna + (dopoPlenum ? p : 0);
    const double lunghezzaMembri = L - (dopoPlenum ? p : 0);
    if (S && telaio) {
        const Punto P = GetPosizioneBocca();
        const double s = numDoppio == 1 || varianteB ? diametro : module->BaseModulo - 2 * P.y - 2 * lb;
        const int parete = bocca == 149 ? 4 : 5;
        const double y1 = P.y - p - 20;
        aggiungi(parete, membro(inizioMembri, y1, lunghezzaMembri, true, Posizione));
        double ultimo = y1;
        if (gemelli) {
            ultimo = y1 + lb + s;
            aggiungi(parete, membro(inizioMembri, ultimo, lunghezzaMembri, true, Posizione));
        }
        const double y2 = ultimo + lb + p + 40;
        aggiungi(parete, membro(inizioMembri, y2, lunghezzaMembri, true, Posizione));
        ultimo = y2;
        if (gemelli) {
            ultimo = y2 - (lb + s);
            aggiungi(parete, membro(inizioMembri, ultimo, lunghezzaMembri, true, Posizione));
        }
        const double traversoY = ultimo - lb - 40;
        const double x = module->LunghezzaInterna + P.x;
        for (const double xx : {x, x + altezzaBocca}) {
            aggiungi(parete, membro(xx, traversoY, lb + 40, false, Posizione));
            if (gemelli) aggiungi(parete, membro(xx, traversoY + lb + s, lb + 40, false, Posizione));
        }
    } else if (S && gemelli && bocca == 149 && module->LatiChiusi[4]) {
        aggiungi(4, membro(inizioMembri, mezzo, lunghezzaMembri, true, Posizione));
    }

    // Framing of the outlet damper.
    const int serranda = GetValoreAccessorio(kSerrandaBocca);
    if (serranda != kSerrandaNessuna && serranda != -1) {
        const bool E2 = plug ? (prima && inv) || (ultima && !rit && !inv) || (ultima && rit && dopo && inv)
                             : (prima && !inv) || ((penultima || ultima) && !rit && inv) ||
                                   (ultima && rit && dopo && !inv);
        const int d2 = ventcad::PareteSerrandaStruttura(*this, *module);
        const double D1 = Serranda.B, D2 = Serranda.H;
        const bool telaioSerranda = serranda == kSerrandaTestata && (U || (E2 && minimo < v) || massimo < v);
        if (telaioSerranda) {
            module->LatiChiusi[d2] = 1;
            const Punto Pd = GetPosizioneSerranda();
            const double x = std::max(Pd.x - p, distanzaOmega);
            aggiungi(d2, montante(x, hOmega, Posizione));
            aggiungi(d2, montante(x + p + D1, hOmega, Posizione));
            aggiungi(d2, traverso(x + p, Pd.y, D1, Posizione));
            aggiungi(d2, traverso(x + p, Pd.y + D2, D1, Posizione));
            if (gemelli) {
                const double Bp = module->BaseModulo > 0 && GetLineaProdotto() == 1
                                      ? module->BaseModulo + 2 * p - pareti
                                      : Offerta->GetBaseDouble(Posizione);
                const double w = varianteB ? Bp : Y - 2 * p;
                const double x1 = w - std::max(distanzaOmega, Pd.x);
                aggiungi(d2, montante(x1, hOmega, Posizione));
                aggiungi(d2, montante(x1 - p - D1, hOmega, Posizione));
                aggiungi(d2, traverso(x1 - D1, Pd.y, D1, Posizione));
                aggiungi(d2, traverso(x1 - D1, Pd.y + D2, D1, Posizione));
            }
        } else if (E2 && serranda == kSerrandaTestata && numDoppio == 2 && module->LatiChiusi[d2]) {
            pannelliDoppi = true;
            aggiungi(d2, montante(mezzo, hOmega, Posizione));
        }
    }

    // Twin fans beside type-16 plenums close the end walls towards them.
    if (numDoppio == 2) {
        CBaseSect* prec = GetSezionePrecedente(1, false);
        if (ventcad::IsPlenumConFlag(prec)) {
            const int w = rovescia ? 2 : 0;
            if (!module->LatiChiusi[w]) module->LatiChiusi[w] = 1;
        }
        if (isPlenum(GetSezioneSuccessiva(1, false), SezPlenum)) {
            const int w = rovescia ? 0 : 2;
            if (!module->LatiChiusi[w]) module->LatiChiusi[w] = 1;
        }
    }
}

} // namespace zan
