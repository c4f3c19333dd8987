// The dampers of a section opening: the record's size text, the sizing of
// the dampers of one opening from its air flow, their placement inside the
// opening and the damper kind code.
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace zan {

namespace {

// The most dampers one opening is split into and the most height steps
// tried per count (a damper is also no taller than its slot): beyond them
// nothing fits.
constexpr int MaxSerrande = 50;
constexpr int MaxPassiAltezza = 40;

bool isRecupero(int tipo) {
    return tipo == SezRecuperatoreStatico || tipo == SezRecuperatoreRotativo;
}

// x rounded to a whole number.
double tondo(double x) {
    return RoundTo(x, 0);
}

} // namespace

infoSerranda::infoSerranda(const QString& sizeText) {
    riserva1 = 0.0;
    riserve3.fill(-1.0);
    apertura.fill(-1.0);
    POSX.clear();
    POSY.clear();
    DIMX.clear();
    DIMY.clear();
    Parse(sizeText);
}

void infoSerranda::Parse(const QString& sizeText) {
    QString rest = testo;
    ParseDamperSizeText(sizeText, NSERR, H, B, rest, TIPOX, TIPOY);
    // The record's text always reads width x height.
    if (!sizeText.isEmpty()) testo = FormatDimensioni();
}

QString infoSerranda::FormatDimensioni() const {
    return QString::asprintf("%dx%d", int(B), int(H));
}

int CBaseSect::GetRuoloSerranda(int optionId, int applicazione) {
    if (applicazione == 3) return 2;
    switch (optionId) {
    case 63:
    case 229:
        return 2;
    case 62:
    case 473:
    case 94:
    case 474:
        return 3;
    default:
        return 4; // 61, 93, 9998 and 0
    }
}

void CBaseSect::GetDimensioniFiltro(double& base, double& altezza) {
    base = altezza = 0;
    if (!Offerta) return;
    base = Offerta->GetBase1(Posizione);
    altezza = std::min(2400, Offerta->GetAlt1(Posizione));
}

double CBaseSect::GetAltezzaUtile(CBaseSect* target) const {
    if (!Offerta) return 0;
    const COffer& o = *Offerta;
    // A stacked unit's mixing box of type 8 sizing its own opening: the
    // return line's outer height when the return line is lower than the
    // section, else what the section leaves above the supply line.
    if (GetTipo() == SezCameraMiscela3 && o.Verticale && (!target || target == this)) {
        // The section height (slot 82) only reads the section.
        const int h = const_cast<CBaseSect*>(this)->GetAltezza();
        if (o.GetAltezza(-1) < h) return o.GetAltezzaEsterna(-1);
        return h - 3 * o.GetProfiloSerieUnita() - o.GetAltezzaEsterna(99);
    }
    return o.GetAltezzaEsterna(Posizione);
}

void CBaseSect::BuildSviluppoPannello(CBaseSect* section, int parete, std::array<double, 4>& telaio,
                                      int applicazione, int indice, int posizione) {
    if (!section || !Offerta || (parete != 1 && parete != 4)) return;
    infoSerranda& r = section->Serranda;
    if (r.POSX.empty() || r.POSY.empty() || indice < 0 || size_t(indice) >= r.POSX.size()) {
        qWarning("Panel development: damper %d of section %d has no place", indice, section->Posizione);
        return;
    }
    const COffer& o = *Offerta;
    const double H = r.H, B = r.B, P = o.GetProfiloSerieUnita();
    const double E = o.GetAltezzaEsterna(posizione), F = o.GetBaseEsterna(Posizione);
    const bool laterale = parete == 1;
    double inizio = 0, fine = 0;
    if (applicazione == 1 || applicazione == 3 || applicazione == 2 || applicazione == 5) {
        const bool prima = applicazione == 1 || applicazione == 3;
        if (laterale) {
            const double v = applicazione == 3 ? B : H;
            switch (r.TIPOY) {
            case 1:
                inizio = P + (E - v) / 2;
                break;
            case 2:
                inizio = E - v;
                break;
            case 3:
                inizio = P;
                break;
            default:
                if (applicazione == 3)
                    inizio = E < r.POSX[0] + v ? E - v : r.POSX[0] + P;
                else if (prima)
                    inizio = r.POSY[0] + H > E - H ? E - v : r.POSY[0] + P;
                else
                    inizio = E - H < r.POSY[0] + H ? E - H : r.POSY[0] + P;
                break;
            }
            fine = inizio + H;
        } else if (prima) {
            const double w = applicazione == 3 ? H : B;
            switch (r.TIPOX) {
            case 4:
                inizio = (o.GetBase(Posizione) + o.GetSpessorePareti(-1) - w) / 2;
                break;
            case 5:
                inizio = 0;
                break;
            case 6:
                inizio = F - w;
                break;
            default:
                inizio = r.POSX[0] + w > F ? F - w : r.POSX[0] + P;
                break;
            }
            fine = inizio + w;
        } else {
            switch (r.TIPOX) {
            case 4:
                inizio = F - r.POSX[size_t(indice)] - B + P;
                break;
            case 5:
                inizio = 0;
                break;
            case 6:
                inizio = F - B + P;
                break;
            default:
                inizio = F < r.POSX[0] + B ? F - B : r.POSX[0] + P;
                break;
            }
            fine = inizio + B;
        }
    } else {
        return;
    }
    telaio[2] = inizio;
    telaio[3] = fine;
    if (laterale) r.apertura = telaio;
}

void CBaseSect::SelezionaTipoSerranda() {
    if (!Offerta || Serranda.DIMX.empty() || Serranda.DIMY.empty()) {
        qWarning("Damper kind: the damper record of section %d has no slot", Posizione);
        return;
    }
    const auto& par = Offerta->ParametriSerrande;
    const double a = Serranda.DIMX[0], c = Serranda.DIMY[0];
    const double maggiore = std::max(par.LimiteA, par.LimiteB), minore = std::min(par.LimiteA, par.LimiteB);
    double limite = par.LimiteA;
    if (std::max(a, c) > maggiore || std::min(a, c) > minore || Serranda.B > 1500) limite = par.LimiteB;
    if (Serranda.B == a)
        Serranda.tipo = 7;
    else
        Serranda.tipo = limite < a ? 2 : 1;
    if (a - 50 > Serranda.B && Serranda.B > limite) Serranda.tipo = 2;
}

namespace {

// Places a damper of size `misura` in a span of `spazio` by its alignment
// code: the first code at the start, the second at the end, the third in the
// middle; any other code leaves the position as it is.
void allinea(double& pos, int codice, int inizio, int fine, int centro, double spazio, double misura) {
    if (codice == inizio)
        pos = 0;
    else if (codice == fine)
        pos = spazio - misura;
    else if (codice == centro)
        pos = (spazio - misura) / 2;
}

} // namespace

void CBaseSect::CalcSerranda(CBaseSect* target, infoSerranda& r, int ruolo, int j, double offset,
                             bool sottrai) {
    if (!target || target->SerrandaBloccata) return;
    const size_t i = size_t(j);
    if (j < 0 || i >= r.POSX.size() || i >= r.POSY.size() || i >= r.DIMX.size() || i >= r.DIMY.size()) {
        qWarning("Damper placement: damper %d of section %d has no slot", j, target->Posizione);
        return;
    }
    const int B = int(r.B), H = int(r.H);
    const double dx = r.DIMX[i], dy = r.DIMY[i];
    if (ruolo != 3) {
        switch (r.TIPOX) {
        case 6:
            r.POSX[i] = offset;
            break;
        case 5:
            r.POSX[i] = dx - B + offset;
            break;
        case 4:
            r.POSX[i] = r.NSERR == 2 ? target->GetSporgenza() + offset : (dx - B) / 2 + offset;
            break;
        default:
            break;
        }
        switch (r.TIPOY) {
        case 3:
            r.POSY[i] = 0;
            break;
        case 2:
            r.POSY[i] = dy - H - (sottrai ? target->TolleranzaTelaio : 0);
            break;
        case 1:
            r.POSY[i] = (dy - H) / 2;
            break;
        default:
            break;
        }
    } else if (r.ruotata) {
        allinea(r.POSY[i], r.TIPOX, 6, 5, 4, dy, H);
        allinea(r.POSX[i], r.TIPOY, 3, 2, 1, dx, B);
    } else {
        // The damper's height lies along the first axis.
        allinea(r.POSX[i], r.TIPOX, 6, 5, 4, dx, H);
        allinea(r.POSY[i], r.TIPOY, 3, 2, 1, dy, B);
    }
    // A damper larger than its slot would start before the section (a side
    // damper taller than a short box): it starts at the slot's edge instead.
    if (r.POSX[i] < 0 || r.POSY[i] < 0) {
        qWarning("Damper placement: damper %d of section %d (%dx%d) leaves its %gx%g slot", j,
                 target->Posizione, B, H, dx, dy);
        r.POSX[i] = std::max(0.0, r.POSX[i]);
        r.POSY[i] = std::max(0.0, r.POSY[i]);
    }
}

namespace {

// The value ids of an opening without damper blades (the near placement).
bool senzaAlette(int valueId) {
    return valueId == 52 || valueId == 69 || valueId == 535 || valueId == 316 || valueId == 541;
}

// One call of the damper sizing or placement of an opening: the target
// section whose record is sized, the caller's arguments and what the unit
// gives, with the working copy of the record (stored only on success) and
// the sizes being found.
class SerrandeApertura {
public:
    SerrandeApertura(CBaseSect& self, CBaseSect& target, int optionId, int valueId, int applicazione,
                     double flusso, bool bassaVelocita, int mantieniMisure, double larghezzaForzata)
        : self(self), target(target), o(*self.Offerta), par(o.ParametriSerrande), r(target.Serranda),
          ruolo(CBaseSect::GetRuoloSerranda(optionId, applicazione)), tipo(self.GetTipo()),
          stacked(o.Verticale), P(o.GetProfiloSerieUnita()), vicina(senzaAlette(valueId) ? 1 : 0),
          limitata(valueId == 544 || valueId == 546 || valueId == 547 || valueId == 0 || applicazione == 5),
          applicazione(applicazione), flusso(flusso), bassaVelocita(bassaVelocita),
          mantieniMisure(mantieniMisure), larghezzaForzata(larghezzaForzata) {}

    bool Posiziona();
    bool Dimensiona();

private:
    // How the copy of the neighbouring component's passage ended.
    enum class Copia { Nessuna, Presa, TroppoLarga };

    bool larghezzaDisponibile();
    bool velocita();
    void primaFessura();
    bool misure();
    bool misuraRuolo3(double area);
    bool misuraAltriRuoli(double area);
    Copia copiaComponente(int& n);
    bool candidato(int n, double area);
    void fessure();

    CBaseSect& self;
    CBaseSect& target;
    COffer& o;
    const COffer::ParametriSerrandeInfo& par;
    infoSerranda r; // the record changes only when the sizing succeeds
    const int ruolo, tipo;
    const bool stacked;
    const double P;
    const unsigned char vicina;
    const bool limitata;
    const int applicazione;
    const double flusso;
    const bool bassaVelocita;
    const int mantieniMisure;
    const double larghezzaForzata;

    int passo = 0;
    double larghezzaMax = 0;
    int W = 0;       // the available width
    double Wmax = 0; // the largest damper side
    double v = 0, rapporto = 0;
    double altezzaUtile = 0, dimx0 = 0, dimy0 = 0;
    int n = 0;
    double b = 0, h = 0;
};

// The placement of already sized dampers: the kind code, the alignment
// codes, and each damper in its slot.
bool SerrandeApertura::Posiziona() {
    target.SerrandaVicina = vicina;
    target.SelezionaTipoSerranda();
    r = target.Serranda;
    if (ruolo == 2 || applicazione == 3 || (isRecupero(tipo) && (stacked || ruolo != 4))) {
        r.TIPOX = 4;
        r.TIPOY = 1;
    } else if (ruolo == 4) {
        r.TIPOX = 4;
        r.TIPOY = 3;
    } else {
        r.TIPOX = 4;
        r.TIPOY = 1;
    }
    const size_t count = size_t(std::max(0, r.NSERR));
    r.POSX.assign(count, 0.0);
    r.POSY.assign(count, 0.0);
    const bool scambia = !r.ruotata && ruolo == 3;
    if (scambia) std::swap(r.B, r.H);
    for (int j = 0; j < r.NSERR; ++j) {
        double offset = 0;
        if (j > 0 && !(isRecupero(tipo) && ruolo == 2)) {
            if (size_t(j - 1) >= r.DIMX.size()) break;
            offset = (P + r.DIMX[size_t(j - 1)]) * j;
        }
        self.CalcSerranda(&target, r, ruolo, j, offset, false);
    }
    if (scambia) std::swap(r.B, r.H);
    target.Serranda = r;
    self.AdattaGeometria(r.B, r.H, false);
    return true;
}

// The sizing from the air flow: the width, the velocity, the first slot,
// the sizes and the slots.
bool SerrandeApertura::Dimensiona() {
    if (!self.Valida) return false;
    if (!larghezzaDisponibile() || !velocita()) return false;
    primaFessura();
    n = r.NSERR;
    b = r.B;
    h = r.H;
    if (!mantieniMisure) {
        if (!misure()) return false;
        r.testo = QString::asprintf("%dx%d", int(b), int(h));
    } else {
        self.AdattaGeometria(r.B, r.H, mantieniMisure != 0);
    }
    fessure();
    return true;
}

// The size step, the largest damper width, the available width and the
// largest damper side.
bool SerrandeApertura::larghezzaDisponibile() {
    passo = par.PassoDimensioni;
    if (passo <= 0) {
        qWarning("Damper sizing: size step %d", passo);
        return false;
    }
    larghezzaMax = bassaVelocita ? par.LarghezzaMassimaAlt() : par.LarghezzaMassima();
    if (larghezzaMax <= 0) {
        qWarning("Damper sizing: maximum damper width %g", larghezzaMax);
        return false;
    }
    W = o.GetBaseEsterna(self.Posizione);
    if (applicazione == 5 && tipo == SezRecuperatoreStatico && !stacked) W = o.GetBase1(self.Posizione);
    if (larghezzaForzata > -1) W = int(larghezzaForzata);
    Wmax = par.LimiteB < o.GetAltezzaEsterna(99) ? par.LimiteB : std::max(par.LimiteA, par.LimiteB);
    return true;
}

// The design velocity and the largest ratio of the limits-table row of the
// flow and the application.
bool SerrandeApertura::velocita() {
    r.testo.clear();
    r.azzerato = 0;
    v = 0;
    rapporto = par.RapportoMassimo;
    const auto& limiti = theCatalogoSezioni().LimitiSerrande();
    const auto riga = std::find_if(limiti.begin(), limiti.end(), [&](const infoLimiteSerranda& l) {
        return l.flusso > flusso && l.applicazione == applicazione;
    });
    if (riga != limiti.end()) {
        v = riga->velocita;
        rapporto = riga->rapporto;
    }
    if (bassaVelocita) v = 3;
    if (!mantieniMisure && (!(v > 0) || !std::isfinite(flusso) || flusso <= 0)) {
        qWarning("Damper sizing: no design velocity for flow %g, application %d", flusso, applicazione);
        return false;
    }
    return true;
}

// The first slot: across the opening and along it.
void SerrandeApertura::primaFessura() {
    altezzaUtile = self.GetAltezzaUtile(&target);
    const double lunghezza = self.GetLunghezza();
    dimx0 = ruolo == 3 ? altezzaUtile : o.GetBaseEsterna(self.Posizione);
    dimy0 = 0;
    if (isRecupero(tipo) || (tipo == SezCameraMiscela && ruolo == 2) || (!stacked && ruolo == 2) ||
        (stacked && ruolo == 4)) {
        dimy0 = altezzaUtile;
    } else if (tipo == SezCameraMiscela3 && stacked && ruolo == 3) {
        dimy0 = lunghezza;
    } else if (tipo == SezCameraMiscela3 && !stacked) {
        dimy0 = int((lunghezza - P) / 2);
    } else {
        const CBaseSect* dopo = self.GetSezioneSuccessiva(1, false);
        if (self.IsFineModulo() && !dopo)
            dimy0 = 0;
        else if (dopo && dopo->GetTipo() == SezGiunzione)
            dimy0 = lunghezza;
        else
            dimy0 = lunghezza - P;
    }
}

// The count and the sizes from the flow.
bool SerrandeApertura::misure() {
    if (GetLineaProdotto() == 2) {
        qWarning("Damper sizing: the sizes of this product line come from a size table");
        return false;
    }
    const double area = flusso / 3600.0 / v * 1000000.0;
    n = 1;
    return ruolo == 3 ? misuraRuolo3(area) : misuraAltriRuoli(area);
}

// A damper whose width lies across the useful height.
bool SerrandeApertura::misuraRuolo3(double area) {
    b = std::floor(altezzaUtile / passo) * passo;
    if (b != altezzaUtile) b -= 100;
    if (b <= 0) return false;
    // At least one step: a small flow rounds to no height at all.
    const auto passi = [&] { return std::max(1.0, tondo(area / b / passo)); };
    h = passi() * passo + 10;
    if (h + 190 > par.LimiteB || altezzaUtile > 2400) {
        b -= 100;
        while (b > 0 && altezzaUtile - b < 2 * P + 160)
            b -= 100;
        if (b <= 0) {
            qWarning("Damper sizing: no width keeps the margin in a height of %g", altezzaUtile);
            return false;
        }
        h = std::min(passi() * passo, 2400.0) + 10;
    }
    return true;
}

// The other roles: one damper more until the sizes fit, or the copy of the
// neighbouring component's passage.
bool SerrandeApertura::misuraAltriRuoli(double area) {
    bool trovato = false;
    for (n = 1; n <= MaxSerrande; ++n) {
        const Copia copia = copiaComponente(n);
        if (copia == Copia::TroppoLarga) break;
        if (copia == Copia::Presa) {
            trovato = b > 0;
            break;
        }
        // No height fits the slot, or the damper is too wide: one damper more.
        if (!candidato(n, area) || b > larghezzaMax) continue;
        trovato = true;
        break;
    }
    if (!trovato) qWarning("Damper sizing: no damper size fits flow %g in a width of %d", flusso, W);
    return trovato;
}

// The damper may copy the passage of the component beside it (n dampers so
// far; the copy may need more).
SerrandeApertura::Copia SerrandeApertura::copiaComponente(int& count) {
    if (!(ruolo == 2 && (tipo == SezCameraMiscela || (tipo == SezRecuperatoreRotativo && applicazione != 3) ||
                         applicazione == 6)))
        return Copia::Nessuna;
    CBaseSect* vicino = self.GetSezioneSuccessiva(1, true);
    if (tipo == SezCameraMiscela && self.IsUltimaSezione()) {
        vicino = self.GetSezionePrecedente(1, false);
        if (vicino && (vicino->GetLunghezza() <= 0 || COffer::IsGiunzione(vicino)))
            vicino = self.GetSezionePrecedente(2, false);
    }
    if (!vicino) vicino = &self;
    double lb = 0, la = 0;
    vicino->GetDimensioniFiltro(lb, la);
    const int tv = vicino->GetTipo();
    const bool componente = COffer::IsBatteria(vicino, 1) || COffer::IsFiltro(vicino) ||
                            tv == SezFiltroAssoluto || COffer::IsUmidificatore(vicino) ||
                            tv == SezSilenziatore;
    if (!(lb * la > 0 && (larghezzaForzata > -1 || tipo == SezRecuperatoreRotativo || componente)))
        return Copia::Nessuna;
    h = std::min(tondo(la / passo) * passo, 2400.0) + 10;
    b = tondo(lb / passo) * passo;
    if (limitata && par.MargineMinimo > W - b) b = tondo((b - (par.MargineMinimo - (W - b))) / passo) * passo;
    // The copy is split by the plain maximum width, whatever the velocity.
    const double maxCopia = par.LarghezzaMassima();
    if (b > maxCopia) {
        int m = count;
        while (m < MaxSerrande && b / m > maxCopia)
            ++m;
        if (b / m > maxCopia) return Copia::TroppoLarga;
        count = m;
        b = tondo((b / count) / passo) * passo;
    }
    return Copia::Presa;
}

// The lowest height whose width fits the ratio, the available width and
// the slot share for a count of dampers; false when none does.
bool SerrandeApertura::candidato(int count, double area) {
    // A damper is no taller than its slot (2410 without one).
    const double altezzaMax = dimy0 > 0 ? dimy0 : 2410;
    const double quota = area / count;
    const double U = dimx0 / count;
    for (int k = 1; k <= MaxPassiAltezza; ++k) {
        h = 100.0 * k + 10;
        if (h > altezzaMax) break;
        b = tondo(quota / h / passo) * passo;
        if (b / h > rapporto) continue;
        if (!limitata && W > 0 && b > W) continue;
        if (limitata && W - b < par.MargineMinimo) continue;
        if (k != 15 && !(b == U || (b < U - 100 && U <= Wmax) || (b < U - 160 && U > Wmax))) continue;
        return true;
    }
    return false;
}

// The slots, and the sizes stored in the target's record.
void SerrandeApertura::fessure() {
    if (n <= 0) {
        target.Serranda = r;
        return;
    }
    const double slotX = int(dimx0 / n - P * (n - 1) / 2);
    r.DIMX.assign(size_t(n), slotX);
    r.DIMY.assign(size_t(n), double(int(dimy0)));
    if (!mantieniMisure) {
        r.limitata = limitata;
        r.NSERR = n;
        r.H = h;
        r.B = std::max(b, 200.0);
        r.flusso = flusso;
        r.testo = r.FormatDimensioni();
    }
    target.Serranda = r;
    target.SerrandaVicina = vicina;
}

} // namespace

bool CBaseSect::CalcSerrande(CBaseSect* target, int optionId, int valueId, int applicazione, double flusso,
                             bool soloPosiziona, bool bassaVelocita, int mantieniMisure,
                             double larghezzaForzata) {
    if (!target || !Offerta) return false;
    SerrandeApertura s(*this, *target, optionId, valueId, applicazione, flusso, bassaVelocita, mantieniMisure,
                       larghezzaForzata);
    return soloPosiziona ? s.Posiziona() : s.Dimensiona();
}

} // namespace zan

namespace zan {

namespace {

// The wall list entry of a module, null when the module lacks it.
infoPareteSezione* parete(infoPannelliSezione* m, int i) {
    return m && i >= 0 && size_t(i) < m->Pareti.size() ? &m->Pareti[size_t(i)] : nullptr;
}

void aggiungi(infoPareteSezione* w, const infoOmega& o) {
    if (w) w->Omega.FindOrAdd(o);
}

} // namespace

int CBaseSect::GetParetePerLato(bool altroLato) const {
    const bool ispezione1 = Offerta && Offerta->latoispezione == 1;
    return ispezione1 != altroLato ? 1 : 3;
}

bool CBaseSect::AddOmegaSerrandaB(infoPannelliSezione* modulo, CBaseSect* sezione, const infoSerranda& r,
                                  double offset) {
    if (r.B == 0 || r.H == 0 || !modulo || !Offerta) return false;
    if (r.tipo == 1) return true;
    const double X = modulo->InizioSezione, P = Offerta->GetProfiloSerieUnita();
    const double largo = Offerta->GetBaseEsterna(99);
    infoPareteSezione* tetto = parete(modulo, 4);
    infoOmega base;
    base.POSXOMEGA = X + offset;
    base.SOLODIVISIONE = true;
    base.LUNGHEZZA = largo;
    auto aggiungiA = [&](double x) {
        infoOmega o = base;
        o.POSXOMEGA = x;
        aggiungi(tetto, o);
    };
    CBaseSect* s = sezione ? sezione : this;
    if (offset == 0) {
        double fine = X + r.H;
        const CBaseSect* prima = s->IsPrimaSezione() ? nullptr : s->GetSezionePrecedente(1, false);
        if (prima && const_cast<CBaseSect*>(prima)->HasDivisionePannelli(1) == 0) {
            aggiungiA(X);
            fine += P;
        }
        aggiungiA(fine);
    } else if (offset > 0) {
        aggiungiA(X + offset);
        const CBaseSect* dopo = s->GetSezioneSuccessiva(1, false);
        if (!(s->IsUltimaSezione() || !dopo || COffer::IsGiunzione(dopo))) aggiungiA(X + offset + r.H);
    }
    if (largo - r.B >= 100 && !r.POSX.empty()) {
        infoOmega o = base;
        o.ORIZZONTALE = true;
        o.LUNGHEZZA = r.H;
        o.POSXOMEGA = X + offset;
        if (r.POSX[0] > 0) {
            o.POSYOMEGA = r.POSX[0];
            aggiungi(tetto, o);
        }
        if (r.POSX[0] + r.B < largo) {
            o.POSYOMEGA = r.POSX[0] + r.B;
            aggiungi(tetto, o);
        }
    }
    return true;
}

bool CBaseSect::AddOmegaSerrandaA(infoPannelliSezione* modulo, const infoSerranda& r, double offset,
                                  bool altroLato, double offsetY) {
    if (r.B == 0 || r.H == 0 || !modulo || !Offerta) return false;
    if (offset > 0) return true;
    const double X = modulo->InizioSezione, P = Offerta->GetProfiloSerieUnita();
    // The upper module of a stacked unit stands on the return line.
    const double E = Offerta->GetAltezzaEsterna(Offerta->Verticale && modulo->OnTopModulo ? -1 : Posizione);
    infoPareteSezione* w = parete(modulo, GetParetePerLato(altroLato));
    infoOmega v;
    v.POSXOMEGA = X + offset;
    v.POSYOMEGA = offsetY;
    v.LUNGHEZZA = E;
    bool inizio = false;
    if (Posizione > 1) {
        CBaseSect* prima = GetSezionePrecedente(1, false);
        if (prima && prima->GetLunghezza() <= 0 && Posizione >= 3) prima = GetSezionePrecedente(2, false);
        if (prima && prima->HasDivisionePannelli(2) == 0 && !COffer::IsGiunzione(prima)) {
            aggiungi(w, v);
            inizio = true;
        }
    }
    const double y0 = r.DIMY.empty() ? 0 : r.DIMY[0];
    const double margine = (E - r.B) / 2;
    if (E <= 2400 && Offerta->ParametriSerrande.LimiteB > y0 && r.B < E && margine < 80) return true;
    infoOmega fine = v;
    fine.POSXOMEGA = X + r.H + (inizio ? P : 0);
    aggiungi(w, fine);
    infoOmega o = v;
    o.ORIZZONTALE = true;
    o.SOLODIVISIONE = true;
    o.LUNGHEZZA = r.H;
    const double y = margine + offsetY;
    if (y > 0) {
        o.POSYOMEGA = y;
        aggiungi(w, o);
    }
    if (y + r.B < E) {
        o.POSYOMEGA = y + r.B;
        aggiungi(w, o);
    }
    return true;
}

bool CBaseSect::AddOmegaSerranda(infoPannelliSezione* modulo, int lato, const infoSerranda& r,
                                 int indiceParete, double x) {
    if (r.B == 0 || r.H == 0 || !modulo || !Offerta) return false;
    if (r.DIMX.empty() || r.DIMY.empty()) {
        qWarning("Damper profiles: the damper record of section %d has no slot", Posizione);
        return false;
    }
    infoPareteSezione* w = parete(modulo, indiceParete);
    const auto& par = Offerta->ParametriSerrande;
    const double P = Offerta->GetProfiloSerieUnita(), mezzo = P / 2;
    const double F = Offerta->GetBaseEsterna(Posizione), largo = Offerta->GetBaseEsterna(99);
    const bool tetto = indiceParete == 4;
    if (tetto) x += modulo->InizioSezione;
    double y0 = r.DIMY[0];
    if (GetTipo() == SezRecuperatoreStatico && Offerta->Verticale && indiceParete != 4 && indiceParete != 5 &&
        GetLunghezza() < 2400 && Offerta->GetAltezza(Offerta->GetPosDivisione()) >= GetAltezza())
        y0 += lato == 3 ? -P : P;
    if (r.tipo == 1) return true;
    const double a = r.DIMX[0], c = r.DIMY[0];
    double limite = std::max(par.LimiteA, par.LimiteB);
    if (std::max(a, c) > limite || std::min(a, c) > std::min(par.LimiteA, par.LimiteB) || r.B > 1500)
        limite = par.LimiteB;
    auto metti = [&](infoOmega o) {
        if (tetto) {
            const double px = o.POSXOMEGA;
            o.POSXOMEGA = double(int(o.POSYOMEGA));
            o.POSYOMEGA = px;
        }
        aggiungi(w, o);
    };
    const int k = r.tipo;
    const size_t n = std::min(r.POSX.size(), r.POSY.size());
    for (size_t i = 0; i < n; ++i) {
        const double px = r.POSX[i], py = r.POSY[i];
        if (!(px == 0 && px + r.B >= F)) {
            infoOmega o;
            o.SOLODIVISIONE = k == 3 || k == 6;
            o.ORIZZONTALE = indiceParete != 0 && indiceParete != 2;
            o.POSYOMEGA = x + (k == 2 || k == 4 ? 0 : py);
            o.LUNGHEZZA = k == 2 || k == 4 ? y0 : r.H;
            o.POSXOMEGA = px - (o.SOLODIVISIONE ? 0 : P);
            if (o.POSXOMEGA > 0) metti(o);
            if (px + r.B < F) {
                o.POSXOMEGA = px + r.B;
                metti(o);
            }
        }
        if (py != 0 || py + r.H < y0) {
            infoOmega o;
            o.SOLODIVISIONE = k == 2 || k == 7;
            o.ORIZZONTALE = indiceParete == 0 || indiceParete == 2;
            o.POSXOMEGA = k == 3 || k == 5 ? 0 : px;
            o.LUNGHEZZA = k == 3 || k == 5 ? largo : r.B;
            const double giu = o.SOLODIVISIONE ? 0 : mezzo;
            const double yBasso = x + py - giu, yAlto = py + x + r.H + giu;
            auto orizzontale = [&](double y) {
                infoOmega h = o;
                h.POSYOMEGA = y;
                if (r.B <= limite) {
                    metti(h);
                } else {
                    h.LUNGHEZZA = r.B / 2 - mezzo;
                    metti(h);
                    h.POSXOMEGA = o.POSXOMEGA + r.B / 2 + mezzo;
                    metti(h);
                }
            };
            if (py > 0) orizzontale(yBasso);
            if (py + x + r.H < y0) orizzontale(yAlto);
            if (r.B > limite) {
                infoOmega m;
                m.ORIZZONTALE = indiceParete != 0 && indiceParete != 2;
                m.POSYOMEGA = x;
                m.LUNGHEZZA = y0;
                m.POSXOMEGA = o.POSXOMEGA + r.B / 2 - mezzo;
                metti(m);
            }
        }
    }
    return true;
}

} // namespace zan
