// The plate exchanger in the unit view, its grids and its sound: the symbol
// picture by layout, bypass, recirculation, filter sides, adiabatic variant
// and pack shape (the pictures are generated at build time, see
// data/pictures/stat), the data and result grid layouts (the adiabatic
// variant's own where the layout folder has them), the report's grids and
// the octave-band attenuation of the pack, its dampers and its banks.
#include "foundation/grid/CoreGrid.h"
#include "foundation/pictures/EMF.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "sections/framework/ReportSheet.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/plate/RecupStaticoSect.h"

#include <QFileInfo>
#include <cmath>

namespace zan {

namespace {

// 86 is the option number and 230 and 231 are two values it can hold. The low layout can select
// the stat1 picture, while the high one is passed on to the drawing of the damper accessories.
constexpr int kOpzioneDisposizione = 86, kDisposizioneBassa = 230, kDisposizioneAlta = 231;
constexpr int kBypassSi = 237;
// The class and companion options of the two banks (their curve rows).
constexpr int kClasseRec = 152, kPerditeRec = 213, kClasseRecEsp = 206, kPerditeRecEsp = 218;
// The pack's own curves: the plate pack, the adiabatic plate pack.
constexpr int kCurvaPacco = 220, kCurvaPaccoAdiabatico = 310;
// The symbol's width as a percentage of its height.
constexpr double kPercentualeSimbolo = 130;

// Cuts toward zero, so 12.9 gives 12 and -12.9 gives -12. NaN and infinity become 0 first, because
// converting them to int is undefined.
int tronca(double v) {
    return std::isfinite(v) ? int(v) : 0;
}

// A value absent from the accessory table and a non-finite one both read as 0, so the curve number
// summed in LoadAttenuazione stays finite.
double numeroValore(const CBaseSect& s, int valore) {
    const auto v = s.ValoriAccessori.constFind(valore);
    return v == s.ValoriAccessori.constEnd() || !std::isfinite(v->val2) ? 0.0 : v->val2;
}

// Takes the place of a null test at each call: a damper that does not exist reads as -1.
int opzione(const CSerrandeSect* d, int o) {
    return d ? d->GetValoreAccessorio(o) : -1;
}

} // namespace

// ---- Symbol -----------------------------------------------------------------------------------

bool CRecupStaticoSect::IsVentilatoreRipresaSinistra() const {
    // Without an offer, or without a return fan in it, the answer is false and NomeSimbolo takes
    // the Dx pictures.
    if (!Offerta) return false;
    bool sinistra = false;
    for (int i = 0; i < Offerta->GetNumSezioni(); ++i) {
        const CBaseSect* s = Offerta->GetSezione(i);
        if (!s || s->IdSezione != SezVentilatore) continue;
        // The return role as the fan kind gives it; the deck flag is the
        // layout flag the fan's placement sets.
        if (!s->VentilatoreRipresa) continue;
        // Assigned without leaving the loop, so with several return fans the last one in section
        // order decides.
        sinistra = s->OnTop != 0 && s->FlagLivello == 0;
    }
    return sinistra;
}

// The parts are joined in a fixed order, since the result is the name of a picture file. A
// horizontal low layout with drawing factor 1, bypass, no damper 2, no filters, adiabatic and
// counterflow gives stat1ByPassNoFADIAB-CF.emf.
QString CRecupStaticoSect::NomeSimbolo() const {
    const bool verticale = IsVerticale();
    QString nome = QStringLiteral("stat2");
    if (!verticale && GetValoreAccessorio(kOpzioneDisposizione) == kDisposizioneBassa &&
        GetFattoreDisegno() == 1)
        nome = QStringLiteral("stat1");
    if (GetValoreAccessorio(opzrec::Bypass) == kBypassSi) nome += QStringLiteral("ByPass");
    if (IsSerrandaPresente(2)) nome += QStringLiteral("R");
    // Four cases but three suffixes: with just the ConFiltroRec bank fitted nothing is added, so a
    // name without a filter part means that bank, not an absence of filters.
    if (!ConFiltroRec && !ConFiltroRecEsp)
        nome += QStringLiteral("NoF");
    else if (ConFiltroRec && ConFiltroRecEsp)
        nome += IsVentilatoreRipresaSinistra() ? QStringLiteral("SxDoppio") : QStringLiteral("DxDoppio");
    else if (ConFiltroRecEsp)
        nome += IsVentilatoreRipresaSinistra() ? QStringLiteral("SxEsp") : QStringLiteral("DxEsp");
    if (IsRecAdiabatico) nome += QStringLiteral("ADIAB");
    return nome + (IsControcorrente() ? QStringLiteral("-CF.emf") : QStringLiteral(".emf"));
}

// Returns the symbol's width and stores its rectangle in RettSimbolo even when draw is false, so a
// measuring pass updates the same state as a painting pass. It returns 0 and leaves RettSimbolo
// alone while the offer is loading or when damper 1 does not exist.
int CRecupStaticoSect::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    if ((Offerta && Offerta->InCaricamento) || !GetSerranda(1)) return 0;
    // The section's symbol side allowance, recomputed for every drawing.
    MargineSimbolo = IsVerticale() ? 0 : 89.0 * ScreenDpi() / 96.0;
    CaricaImmagine(NomeSimbolo());
    // The top edge moves up by the allowance, which makes the symbol taller and, in the two
    // height-based cases below, wider. At 96 dpi a horizontal unit with t = 100 starts at 11.
    t = tronca(t - MargineSimbolo);
    const SwitchSimboli& sw = theSwitchSimboli();
    // Used as height over width. A missing picture gives 0, which sends the width to the fixed
    // percentage instead of dividing by zero.
    const double rapporto = Immagine ? Immagine->GetAspectRatio() : 0.0;
    int w = 0;
    if (sw.inScala && r != 0)
        w = r - l;
    else if (sw.proporzioni && rapporto > 0)
        w = tronca((b - t) / rapporto);
    else
        w = tronca((b - t) / 100.0 * kPercentualeSimbolo);
    // When the unit is drawn leftwards, l comes in as the right edge. With l = 500 and w = 260 the
    // symbol spans 240 to 500, otherwise 500 to 760.
    if (Offerta && Offerta->DisegnoVersoSinistra) {
        r = l;
        l = l - w;
    } else {
        r = l + w;
    }
    if (draw && dc && Immagine && Immagine->isLoaded()) Immagine->Draw(*dc, QRect(l, t, r - l, b - t));
    RettSimbolo.setCoords(l, t, r, b);
    if (draw && dc) {
        // Damper 1 is the outdoor-air damper, damper 3 the exhaust damper.
        const bool alta = GetValoreAccessorio(kOpzioneDisposizione) == kDisposizioneAlta;
        // Drawn after the picture so that the accessories lie on top of it.
        CSerrandeSect* d1 = GetSerranda(1);
        CSerrandeSect* d3 = GetSerranda(3);
        DisegnaAccessoriLato1(dc, l, t, r, b, d1, opzione(d1, opzserr::ModelloSerranda) == opzserr::Interna,
                              alta);
        DisegnaAccessoriLato3(dc, l, t, r, b, d3, opzione(d3, opzserr::ModelloSerranda) == opzserr::Interna,
                              alta);
    }
    return r - l;
}

// ---- Grids ------------------------------------------------------------------------------------

QString CRecupStaticoSect::NomeLayout(const QString& nome) const {
    if (!IsRecAdiabatico) return nome;
    // RecStatico1.ogl becomes RecStatico1ADIAB.ogl, but the plain name is returned when the report
    // folder has no such file, so an adiabatic layout is optional.
    QString adiabatico = nome;
    adiabatico.replace(QLatin1String(".ogl"), QLatin1String("ADIAB.ogl"));
    return QFileInfo(theCartellaReport() + adiabatico).isFile() ? adiabatico : nome;
}

// The upper position takes precedence over the module type when the layout is chosen. An
// unreadable result layout is logged and leaves Griglia2 empty, yet the method still returns true;
// FillGriglia and AddToStampa then skip the second grid.
bool CRecupStaticoSect::LoadGriglia(bool sopra, int tipoModulo) {
    const QString nome = sopra             ? QStringLiteral("RecStatico1.ogl")
                         : tipoModulo == 3 ? QStringLiteral("RecStatico2.ogl")
                                           : QStringLiteral("RecStatico.ogl");
    NomeFileGriglia = NomeLayout(nome);
    CBaseSect::LoadGriglia(sopra, tipoModulo);
    // Dropped before the module type is tested, so a reload with a type other than 0 cannot keep
    // the result grid of an earlier load.
    Griglia2.reset();
    if (tipoModulo == 0) {
        auto risultati = std::make_shared<CCoreGrid>();
        const QString layout = NomeLayout(QStringLiteral("RecStaticoRisultati.ogl"));
        QString errore;
        if (risultati->LoadLayout(theCartellaReport(), layout, &errore)) {
            risultati->SetUndoRecording(false);
            risultati->SetPrinterMetrics(false);
            risultati->OnGridInitialUpdate();
            Griglia2 = std::move(risultati);
        } else {
            qWarning("Plate exchanger: the result grid %s cannot be read: %s", qPrintable(layout),
                     qPrintable(errore));
        }
    }
    return true;
}

void CRecupStaticoSect::FillGriglia(CCoreGrid* grid) {
    CBaseSect::FillGriglia(grid);
    // The result grid goes through the same base filling as the data grid, so its tokens are
    // resolved by the same description methods.
    if (Griglia2 && Griglia2->GetRowCount() > 0) CBaseSect::FillGriglia(Griglia2.get());
}

void CRecupStaticoSect::AddToStampa(IStampaReport* report) {
    if (!report) return;
    CBaseSect::AddToStampa(report);
    if (Griglia2 && Griglia2->GetRowCount() > 0) report->AppendGriglia(*Griglia2);
}

// ---- Sound ------------------------------------------------------------------------------------

void CRecupStaticoSect::LoadAttenuazione(double key, double) {
    // The bands are cleared before the first curve is loaded, so nothing from an earlier call
    // remains. The pack comes first, then the dampers, the protection grille and the fitted banks.
    Attenuazioni.fill(0);
    const bool wz = Risultato.Codice().contains(QLatin1String("WZ"));
    double riga = 0;
    if (IsRecAdiabatico)
        riga = wz ? GetTipo() : kCurvaPaccoAdiabatico;
    else
        riga = wz ? key : kCurvaPacco;
    CBaseSect::LoadAttenuazione(riga, 0);
    const CSerrandeSect* d1 = GetSerranda(1);
    const CSerrandeSect* d3 = GetSerranda(3);
    // Curve 97 needs all three conditions; a model on damper 1 or 3, or the presence of damper 2,
    // is enough for 98.
    const bool senzaSerrande = opzione(d1, opzserr::ModelloSerranda) == opzserr::Nessuna &&
                               opzione(d3, opzserr::ModelloSerranda) == opzserr::Nessuna &&
                               !IsSerrandaPresente(2);
    CBaseSect::LoadAttenuazione(senzaSerrande ? 97 : 98, 1);
    if (opzione(d1, opzserr::GrigliaProtezione) == opzserr::GrigliaSi) CBaseSect::LoadAttenuazione(99, 1);
    // The curve number is the whole part of the class value plus the companion's value, cut again
    // to a whole number. Values 12.7 and 3.5 give 12 + 3.5 = 15.5, hence curve 15.
    const auto curva = [&](int classe, int compagna) {
        return tronca(std::trunc(numeroValore(*this, GetValoreAccessorio(classe))) +
                      numeroValore(*this, GetValoreAccessorio(compagna)));
    };
    if (ConFiltroRec) CBaseSect::LoadAttenuazione(curva(kClasseRec, kPerditeRec), 1);
    if (ConFiltroRecEsp) CBaseSect::LoadAttenuazione(curva(kClasseRecEsp, kPerditeRecEsp), 1);
}

} // namespace zan
