// The module drawing, the symbol pictures and the geometry hooks of a
// heat-recovery section: the damper part of the module drawing, the damper,
// grille, joint and filter pictures of the symbol, and the overrides that
// give the unit's code access to the three dampers.
//
// A damper whose position lists are still empty (a sizing that found no
// damper leaves them so) is answered neutrally: nothing is drawn for it, its
// positions count 0, and the diagnostics say so.
#include "sections/recovery/RecuperatoreDisegno.h"

#include "foundation/pictures/EMF.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/RecuperatoreSect.h"
#include "sections/recovery/RecuperatoreSimbolo.h"

#include <QLoggingCategory>
#include <cmath>

Q_LOGGING_CATEGORY(lcRecuperatoreDisegno, "zan.sections.recovery.disegno")

namespace zan {

namespace {

// The damper record holds the first position of each list the drawing reads.
bool haPosizioni(const CSerrandeSect* d) {
    if (!d) return false;
    const infoSerranda& r = d->Serranda;
    return !r.POSX.empty() && !r.POSY.empty() && !r.DIMX.empty() && !r.DIMY.empty();
}

// The first value of a damper's position list; 0 for an empty list.
double primaPosizione(const CSerrandeSect* d) {
    return d && !d->Serranda.POSX.empty() ? d->Serranda.POSX.front() : 0.0;
}

// Whether the damper can be drawn; logged when it cannot.
bool disegnabile(const CRecuperatoreSect& s, const CSerrandeSect* d, int n) {
    if (haPosizioni(d)) return true;
    qCWarning(lcRecuperatoreDisegno, "Recovery section %d: damper %d has no positions; not drawn",
              s.Posizione, n);
    return false;
}

int opzione(const CSerrandeSect* d, int option) {
    return d ? d->GetValoreAccessorio(option) : -1;
}

std::array<double, 4>& rettangolo(CSerrandeSect* d) {
    return d->Serranda.apertura;
}

// The side-by-side layout: the dampers of the two air paths on the roof,
// the recirculation damper in the end wall between them.
void affiancato(CRecuperatoreSect& s, infoPannelliSezione* m, ValoriDisegnoRecupero& valori, int v) {
    if (v != 0 && v != 1) return;
    COffer& o = *s.Offerta;
    CSerrandeSect* d1 = s.GetSerranda(1);
    CSerrandeSect* d2 = s.GetSerranda(2);
    CSerrandeSect* d3 = s.GetSerranda(3);
    const double p = o.GetProfiloSerie(-1);
    const double Hs = s.GetAltezza(), Ls = s.GetLunghezza();
    const double Hmax = o.AltezzaMaxMonoblocco, Wmax = o.LarghezzaSogliaModulo;
    const double X0 = m->InizioSezione, Y0 = m->AltezzaModulo;
    const double D = o.DampDepth;
    const int S = o.GetSpessorePareti(-1);
    const bool cambioPiano = s.Posizione == o.PosCambioPiano + 1;

    bool draw1 = true, draw3 = true;
    if (o.HasSezioniSopra()) {
        draw1 = opzione(d1, opzserr::ModelloSerranda) != opzserr::Nessuna;
        draw3 = opzione(d3, opzserr::ModelloSerranda) != opzserr::Nessuna;
    }
    bool keep = false;
    if ((s.IdSezione == SezRecuperatoreStatico || s.IdSezione == SezRecuperatoreRotativo) && cambioPiano &&
        s.GetTipoBasamento() == 1 && v == 0) {
        valori.Offset2 += 240;
        keep = true;
    } else if (v == 1 && Hs > Hmax) {
        valori.Offset2 += 240;
    }
    const bool inVista = (v == 0 && Hs <= Hmax) || (v == 1 && Hs > Hmax);
    const double hv = v == 0 ? Hs : Y0;

    if (draw1 && inVista && disegnabile(s, d1, 1)) {
        double x = (v == 1 || Ls > 2400) ? p : X0 + p;
        x += primaPosizione(d1);
        d1->SetPosizione(s.Posizione);
        rettangolo(d1)[2] = 0;
        s.AddSerrandeCadRecupero(m, d1, x, d1->SerrandaVicina != 0, hv, 4, -1);
        std::array<double, 4> R = rettangolo(d1);
        s.BuildQuoteEsecutive2(R[0], R[1], R[2], R[3], 1, 0, 0, d1, m, keep, false);
        s.SpostaDisegnoSerranda(d1, 4, R, 2, 0);
        s.BuildQuoteEsecutive2(R[0], R[1], R[2], R[3], 4, 0, 0, d1, m, keep, false);
    }

    if (v == 0 && s.IsSerrandaPresente(2) && disegnabile(s, d2, 2)) {
        const double pos2 = primaPosizione(d2);
        if (o.HasSezioniSopra() && s.GetFattoreDisegno() == 4) {
            double y1 = D + o.GetAltezzaEsterna(s.Posizione) + 2 * p + 20 + S / 2;
            if (GetLineaProdotto() == 2 && Hs <= Hmax) y1 += p;
            rettangolo(d2)[2] = y1;
            double x = X0 + p + pos2;
            if (s.Lunghezza > 2400 && o.GetBaseConPareti(s.Posizione) >= Wmax) x += 2 * p;
            s.AddSerrandeCadRecupero(m, d2, x, true, y1, 4, -1);
        } else {
            std::array<double, 4>& r2 = rettangolo(d2);
            r2[0] = 0;
            r2[2] = o.GetProfiloSerieUnita() + pos2;
            std::array<double, 4> R2 = r2;
            const double t = 2 * p + s.Lunghezza1 - 20;
            r2[1] = t - D;
            valori.QuoteEsecutive[1] = false;
            s.GetLunghezza(); // refreshes the length split
            s.AddSerrandeCad(m, d2, t, true, -1);
            r2[1] = r2[0] + d2->Serranda.H;
            m->OggettiCad.AddQuotaVerticale(r2[0] - 100, pos2 + p, r2[3], 0, 1, short(s.Posizione), 0,
                                            QStringLiteral("QUOTE"), -1);
            s.SpostaDisegnoSerranda(d2, 4, R2, 2, 0);
            R2[0] = r2[0];
            s.BuildQuoteEsecutive(R2[0], R2[1], R2[2], R2[3], 4, 0, 0, d2, false, m, true, false);
        }
    }

    if (draw3 && inVista && disegnabile(s, d3, 3)) {
        double x = 2 * p + s.Lunghezza1;
        if (Ls >= 2400 && Hs > Hmax) x = s.GetLunghezzaReale() + 2 * p;
        rettangolo(d3)[2] = 0;
        s.AddSerrandeCadRecupero(m, d3, primaPosizione(d3) + x, d3->SerrandaVicina != 0, hv, 4, -1);
        d3->SetPosizione(s.Posizione);
        std::array<double, 4> R = rettangolo(d3);
        s.BuildQuoteEsecutive2(R[0], R[1], R[2], R[3], 1, 0, 0, d3, m, keep, false);
        m->OggettiCad.AddQuotaOrizzontale(R[3], rettangolo(d3)[0], (v == 0 ? X0 : p) + p + s.LunghezzaCustom,
                                          0, short(s.Posizione), 1, 0, QString(), -1);
        s.SpostaDisegnoSerranda(d3, 4, R, 2, 0);
        R[0] += 200;
        s.BuildQuoteEsecutive2(R[0], R[1], R[2], R[3], 4, 0, 0, d3, m, keep, false);
    }
}

// The stacked layout: the dampers of the two air paths in the end wall,
// one above the other, with the section's two height dimensions.
void sovrapposto(CRecuperatoreSect& s, infoPannelliSezione* m, ValoriDisegnoRecupero& valori, int v) {
    COffer& o = *s.Offerta;
    CSerrandeSect* d1 = s.GetSerranda(1);
    CSerrandeSect* d2 = s.GetSerranda(2);
    CSerrandeSect* d3 = s.GetSerranda(3);
    const double p = o.GetProfiloSerie(-1);
    const double Hs = s.GetAltezza();
    const double Hmax = o.AltezzaMaxMonoblocco;
    const double D = o.DampDepth;
    const int S = o.GetSpessorePareti(-1);
    const bool cambioPiano = s.Posizione == o.PosCambioPiano + 1;
    const double pos1 = primaPosizione(d1);

    // Without damper 1 on a unit with a return line neither path's damper
    // nor the height dimensions are drawn.
    const bool senza = o.HasSezioniSopra() && opzione(d1, opzserr::ModelloSerranda) == opzserr::Nessuna;
    if (!senza && (v == 1 || (v == 0 && Hs <= Hmax)) && disegnabile(s, d1, 1)) {
        std::array<double, 4>& r1 = rettangolo(d1);
        r1[0] = 0;
        r1[2] = Hs <= Hmax ? pos1 + o.GetAltezzaEsterna(99) + 2 * p : pos1 + p;
        d1->SetPosizione(s.Posizione);
        s.AddSerrandeCad(m, d1, 0, d1->SerrandaVicina != 0, -1);
        valori.Offset1 = D + 100;
        r1[0] += pos1;
        r1[1] = r1[0] + d1->Serranda.H;
        std::array<double, 4> R{0, r1[1], r1[2], r1[3]};
        s.SpostaDisegnoSerranda(d1, 4, R, 1, 0);
        valori.QuoteEsecutive[0] = false;
        const bool keep = cambioPiano && o.Verticale && s.GetDatiRecupero() == d1 ? Hs <= Hmax : false;
        s.BuildQuoteEsecutive(R[0], R[1], R[2], R[3], 4, 0, 0, d1, keep, m, true, false);
    }
    if (!senza && v == 0) {
        if (disegnabile(s, d3, 3)) {
            std::array<double, 4>& r3 = rettangolo(d3);
            r3[0] = 0;
            r3[2] = primaPosizione(d3) + p;
            std::array<double, 4> R = r3;
            d3->SetPosizione(s.Posizione);
            s.AddSerrandeCad(m, d3, 0, d3->SerrandaVicina != 0, -1);
            valori.Offset1 = D + 100;
            if (Hs > Hmax && d1) {
                rettangolo(d1)[2] = pos1 + o.GetAltezzaEsterna(99) + 3 * p;
                rettangolo(d1)[3] = rettangolo(d1)[2] + d1->Serranda.H;
            }
            s.PosizioneAccessori(R, 1, d3, m, 1);
            s.SpostaDisegnoSerranda(d3, 4, R, 2, 0);
            valori.QuoteEsecutive[2] = false;
            s.BuildQuoteEsecutive(R[0], R[1], R[2], R[3], 4, 0, 0, d3, false, m, true, false);
        }
        const short pos = short(s.Posizione);
        m->OggettiCad.AddQuotaVerticale(-400, p, o.GetAltezzaEsterna(99) + p, 0, 1, pos, 1,
                                        QStringLiteral("QUOTE"), -1);
        const double da = Hs <= Hmax ? o.GetAltezza(99) + S : o.GetAltezzaEsterna(99) + 3 * p;
        m->OggettiCad.AddQuotaVerticale(-400, da, Hs - p, 0, 1, pos, 1, QStringLiteral("QUOTE"), -1);
    }
    if (s.IdSezione == SezRecuperatoreRotativo && v == 0 && s.IsSerrandaPresente(2) &&
        disegnabile(s, d2, 2)) {
        double y1 = D + o.GetAltezzaEsterna(s.Posizione) + 2 * p + 20 + S / 2;
        if (GetLineaProdotto() == 2 && Hs <= Hmax) y1 += p;
        rettangolo(d2)[2] = y1;
        s.AddSerrandeCadRecupero(m, d2, primaPosizione(d2) + p, true, y1, 4, -1);
    }
}

// The proportions of a picture of the drawings folder; empty when it is missing.
QSizeF misura(const QString& nome) {
    CEMF pic;
    if (!pic.Load(theCartellaDisegni() + nome)) return {};
    return QSizeF(pic.GetWidth(), pic.GetHeight());
}

void disegna(CDC* dc, const std::vector<recsimbolo::Figura>& figure) {
    if (!dc) return;
    for (const recsimbolo::Figura& f : figure) {
        CEMF pic;
        if (!pic.Load(theCartellaDisegni() + f.nome)) continue;
        // A box turned upside down is drawn between the same two edges; a
        // box whose left lies right of its right is drawn mirrored.
        const int t = std::min(f.rett.t, f.rett.b), b = std::max(f.rett.t, f.rett.b);
        pic.Draw(*dc, QRect(f.rett.l, t, f.rett.r - f.rett.l, b - t));
    }
}

recsimbolo::LatoSimbolo latoSimbolo(const CRecuperatoreSect& s, int lato, const CSerrandeSect* d,
                                    bool interna, bool orizzontale) {
    recsimbolo::LatoSimbolo p;
    p.lato = lato;
    p.impostata = s.MacchinaImpostata;
    p.orizzontale = orizzontale;
    p.unitaVerticale = s.Offerta && s.Offerta->Verticale;
    p.o197 = opzione(d, opzserr::ModelloSerranda);
    p.interna = interna;
    p.o91 = opzione(d, opzserr::GrigliaProtezione);
    p.o92 = opzione(d, opzserr::Giunto);
    return p;
}

} // namespace

bool DisegnaSerrandeModulo(CRecuperatoreSect& s, infoPannelliSezione* module, ValoriDisegnoRecupero& valori) {
    if (!module || !s.Offerta) return false;
    COffer& o = *s.Offerta;
    valori.Offset2 = 0;
    valori.Valori = {0, 0};
    const int v = module->TipoModulo;
    bool stacked = o.Verticale != 0;
    if (!stacked && s.IdSezione == SezRecuperatoreRotativo && o.PosCambioPiano >= 0) {
        const CBaseSect* c = o.GetSezione(o.PosCambioPiano);
        stacked = c && c->GetValoreAccessorio(opzrec::Disposizione) == 539;
    }
    if (stacked)
        sovrapposto(s, module, valori, v);
    else
        affiancato(s, module, valori, v);
    return true;
}

// ---- Framework overrides ------------------------------------------------------------------

void CRecuperatoreSect::AddDistBaseUnita() {
    CBaseSect::AddDistBaseUnita();
    FiltroRec.SetPosizione(GetPosizione());
    FiltroRecEsp.SetPosizione(GetPosizione());
    if (ConFiltroRec) FiltroRec.AddDistBaseUnita();
    if (ConFiltroRecEsp) FiltroRecEsp.AddDistBaseUnita();
    // Each damper's elements carry the section's type id; the damper keeps
    // its own type (27 or 30) for everything else.
    for (int n = 1; n <= 3; ++n) {
        CSerrandeSect* d = GetSerranda(n);
        if (!d) continue;
        const int tipo = d->IdSezione;
        d->IdSezione = IdSezione;
        d->AddDistBaseUnita();
        d->IdSezione = tipo;
    }
}

bool CRecuperatoreSect::BuildDisegnoModulo(infoPannelliSezione* module) {
    // The kinds' module drawings call this part and then the framework's.
    ValoriDisegnoRecupero valori;
    return DisegnaSerrandeModulo(*this, module, valori);
}

int CRecuperatoreSect::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    const int w = CBaseSect::DrawSimbolo(dc, l, t, r, b, draw);
    if (!(draw && dc)) return w;
    // The pictures of the two air paths over the symbol: in a stacked unit
    // the horizontal symbol (the dampers in the end wall, at the symbol's
    // start), otherwise the vertical one (the dampers on the roof, above it),
    // as the two layouts of the module drawing place them.
    const QRect q = RettSimbolo;
    const bool orizzontale = Offerta && Offerta->Verticale;
    CSerrandeSect* d1 = GetSerranda(1);
    CSerrandeSect* d3 = GetSerranda(3);
    DisegnaAccessoriLato1(dc, q.left(), q.top(), q.right(), q.bottom(), d1,
                          opzione(d1, opzserr::ModelloSerranda) == opzserr::Interna, orizzontale);
    DisegnaAccessoriLato3(dc, q.left(), q.top(), q.right(), q.bottom(), d3,
                          opzione(d3, opzserr::ModelloSerranda) == opzserr::Interna, orizzontale);
    return w;
}

double CRecuperatoreSect::CalcLamierati() {
    // A failed total (negative) stays the answer: it is not hidden by a sum.
    double totale = CBaseSect::CalcLamierati();
    if (totale < 0) return totale;
    for (int n = 1; n <= 3; ++n) {
        CSerrandeSect* d = GetSerranda(n);
        if (!d) continue;
        const double v = d->CalcLamierati();
        if (v < 0) return v;
        totale += v;
    }
    return totale;
}

double CRecuperatoreSect::GetLarghezzaSpeciale() const {
    return -1;
}

CBaseSect* CRecuperatoreSect::GetOffsetDisegno(int n) const {
    switch (n) {
    case 1:
    case 3:
        return GetSerranda(n);
    case 2:
        return IsRecuperatore() ? GetSerranda(2) : nullptr;
    default:
        return nullptr;
    }
}

double CRecuperatoreSect::GetQuotaAttacchi() {
    // The profile's own size is the unit's profile size (the one profile
    // value the unit keeps).
    const double profilo = Offerta ? Offerta->GetProfiloSerie(-1) : 0;
    return profilo - 20 - GetProfiloUnita() + GetOffsetAttacchi();
}

bool CRecuperatoreSect::IsRecuperatore() const {
    return IsSerrandaPresente(2);
}

bool CRecuperatoreSect::CheckModello(const QString& name) {
    const CSerrandeSect* d2 = GetSerranda(2);
    return d2 && !name.isEmpty() && name == GetNomeModello() && IdSezione != SezRecuperatoreStatico &&
           !(Offerta && Offerta->Verticale);
}

bool CRecuperatoreSect::IsPortaSempre() const {
    return true;
}

double CRecuperatoreSect::GetMetaLunghezza() {
    const int L = GetLunghezza();
    if (L >= 2400 && Offerta && GetAltezza() > Offerta->AltezzaMaxMonoblocco) return GetLunghezzaReale() / 2;
    return L / 2.0;
}

QString CRecuperatoreSect::GetNomeModello() const {
    // Damper 2 is named by its type code (the recirculation damper is the
    // only damper of type 30).
    const CSerrandeSect* d2 = GetSerranda(2);
    return d2 ? d2->GetCodiceTipo() : QString();
}

void CRecuperatoreSect::GetPuntoAttacco(AttachPoint& out, int side) {
    out = AttachPoint();
    const CSerrandeSect* d1 = GetSerranda(1);
    const CSerrandeSect* d3 = GetSerranda(3);
    const auto manca = [&](const CSerrandeSect* d, int n) {
        if (d && !d->Serranda.POSX.empty()) return false;
        qCWarning(lcRecuperatoreDisegno, "Recovery section %d: damper %d has no positions; no attach point",
                  Posizione, n);
        return true;
    };
    switch (side) {
    case 0:
        if (manca(d1, 1)) return;
        out.valore = InizioNelModulo;
        out.coordinata = (Offerta ? Offerta->GetProfiloSerieUnita() : 0) + d1->Serranda.POSX.front();
        break;
    case 1:
        if (manca(d3, 3) || !d1) return;
        out.valore = d1->Serranda.apertura[0];
        out.coordinata = d3->Serranda.POSX.front();
        break;
    default:
        break;
    }
}

double CRecuperatoreSect::GetSporgenza() const {
    return 0;
}

bool CRecuperatoreSect::HasPannelloSpeciale(bool) const {
    if (IdSezione == SezRecuperatoreStatico) return GetValoreAccessorio(opzrec::PannelloPiastre) == 402;
    if (IdSezione == SezRecuperatoreRotativo) return GetValoreAccessorio(opzrec::PannelloRuota) == 469;
    return false;
}

double CRecuperatoreSect::GetAltezzaUtile(CBaseSect* target) const {
    return CBaseSect::GetAltezzaUtile(target);
}

// ---- Symbol pictures ----------------------------------------------------------------------

void CRecuperatoreSect::DisegnaAccessoriLato1(CDC* dc, int a, int T, int r, int B, CSerrandeSect* serranda,
                                              bool interna, bool orizzontale) {
    disegna(dc, recsimbolo::AccessoriLato({a, T, r, B}, latoSimbolo(*this, 1, serranda, interna, orizzontale),
                                          misura));
}

void CRecuperatoreSect::DisegnaAccessoriLato3(CDC* dc, int a, int T, int r, int B, CSerrandeSect* serranda,
                                              bool interna, bool orizzontale) {
    disegna(dc, recsimbolo::AccessoriLato({a, T, r, B}, latoSimbolo(*this, 3, serranda, interna, orizzontale),
                                          misura));
}

void CRecuperatoreSect::DisegnaFiltri(CDC* dc, int a, int T, int r, int B, CSerrandeSect*, bool interna,
                                      bool orizzontale, int lato) {
    disegna(dc, recsimbolo::Filtro({a, T, r, B}, lato, orizzontale, interna,
                                   GetValoreAccessorio(opzrec::Disposizione), misura));
}

// ---- Module drawing helpers ----------------------------------------------------------------

void CRecuperatoreSect::PosizioneAccessori(std::array<double, 4>& R, int vista, CSerrandeSect* serranda,
                                           infoPannelliSezione* module, int flag) {
    CSerrandeSect* d1 = GetSerranda(1);
    if (!serranda || serranda == d1 || !d1) return;
    const auto una = [&](int option, int value) {
        return serranda->GetValoreAccessorio(option) == value || d1->GetValoreAccessorio(option) == value;
    };
    double t = 0;
    if (una(23, 55) || una(39, 89) || una(opzserr::Giunto, opzserr::GiuntoSi)) t += GetAltezzaSerranda();
    if (una(22, 53) || una(opzserr::GrigliaProtezione, opzserr::GrigliaSi)) t += 70;
    if (una(25010, 25011) || una(25008, 25009) || una(25012, 25013)) t += GetDimensioneSerranda(serranda);
    if (una(25000, 25001) || una(25002, 25003) || una(25004, 25005)) t += Offerta ? Offerta->DampDepth : 0;
    const bool verticale = Offerta && Offerta->Verticale;
    if (!(serranda == GetSerranda(2) && vista == 4 && verticale)) R[0] -= t;
    DrawQuote(R[0], R[1], R[2], R[3], vista, d1, serranda, module, flag != 0);
}

void CRecuperatoreSect::SpostaDisegnoSerranda(CSerrandeSect* serranda, int vista, std::array<double, 4>& R,
                                              int tipo, int flag) {
    if (!serranda) return;
    BuildSviluppoPannello(serranda, vista, R, tipo, flag, Posizione);
    if (!Offerta || serranda != GetSerranda(1) || vista != 4 || tipo != 2 || !Offerta->Verticale) return;
    const COffer& o = *Offerta;
    double dy = o.InterlineaPianta + o.GetBaseEsterna(99) + 2 * o.GetProfiloSerie(-1);
    if (o.IsLatoVanoTecnico(0)) dy += o.GetOffsetVanoTecnico();
    R[2] += dy;
    R[3] += dy;
}

} // namespace zan
