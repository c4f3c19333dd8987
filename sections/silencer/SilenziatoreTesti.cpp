// The silencer's prices, texts, worksheet cells, symbol and module drawing.
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "offer/Offer.h"
#include "platform/office/Worksheet.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTexts.h"
#include "sections/silencer/Silenziatore.h"

#include <cmath>

namespace zan {

namespace {
constexpr int kOpzMateriale = 84, kOpzEsecuzione = 85;
constexpr int kAlluminio = 228, kZincato = 227;
constexpr int kConRete = 256, kLavabili = 923, kNonForniti = 255;

using testi::euro;
using testi::P;
using testi::per;
using testi::T;

int intero(double v) {
    return std::isfinite(v) ? int(std::trunc(v)) : 0;
}

class Righe {
public:
    Righe(CCoreGrid& g, int& row) : g_(g), row_(row) {}
    void Nuova() {
        ++row_;
        g_.InsertRows(row_, 1);
    }
    void Testo(int col, const QString& t) { g_.SetValueRange(row_, col, t); }

private:
    CCoreGrid& g_;
    int& row_;
};

// A mixing box of type 6 without length that ends its deck.
bool miscelaVuotaFinale(CBaseSect* s) {
    return s && s->IdSezione == SezCameraMiscela && s->Lunghezza == 0 && s->IsUltimaSezione();
}
} // namespace

// ---- Prices -------------------------------------------------------------------------------

bool CSilenziatore::FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) {
    if (!documento) {
        if (!word) return false;
        documento = word->InsertCapitolato(IdSezione);
        if (!documento) return false;
    }
    documento->Attiva();
    const int v = GetValoreAccessorio(83);
    const int testo = v == 224 ? 103870 : v == 225 ? 103880 : v == 226 ? 103890 : -1;
    documento->SostituisciSegnaposto(195, testo > 0 ? P(testo) : QString());
    return CBaseSect::FillSchedaTecnica(documento, word, tipo);
}

void CSilenziatore::BuildPrezziPorte() {
    if (GetLineaProdotto() != 2 && !(Offerta && Offerta->LunghezzeCustom)) CalcSetti();
    CalcLamierati();
    CBaseSectGrid::BuildPrezziPorte();
}

void CSilenziatore::BuildPrezzi() {
    Prezzi.clear();
    if (GetLineaProdotto() == 2) return;
    const int esecuzione = GetValoreAccessorio(kOpzEsecuzione);
    const bool setti = esecuzione == kConRete || esecuzione == kLavabili;
    if (setti) {
        const QString materiale =
            GetValoreAccessorio(kOpzMateriale) == kAlluminio ? QStringLiteral("AL") : QStringLiteral("ZN");
        const QString finitura = esecuzione == kLavabili ? QStringLiteral("-LAV") : QStringLiteral("-R-F");
        const auto codice = [&](double larghezza) -> QString {
            return QString::asprintf("FASS_%dX%dX%d_", CodiceLunghezza(), intero(AltSetti),
                                     intero(larghezza)) +
                   materiale + finitura;
        };
        AddPrezzi({codice(LargSetti1), codice(200)}, false);
        // A layout that does not fit the width prices no splitter: the
        // items fail, so that the section's price does too.
        if (!IsLayoutValido())
            for (size_t i = 0; i < 2; ++i)
                Prezzi[i].prezzoUnitario = priceInfo::PrezzoSconosciuto();
        if (LargSetti1 == 200) {
            // Every splitter is one of item 0; item 1 holds none of them.
            Prezzi[0].quantita = NSetti + 2;
            Prezzi[1].quantita = 0;
        } else {
            Prezzi[0].quantita = 2;
            Prezzi[1].quantita = NSetti;
        }
    }
    priceInfo accessori;
    accessori.prezzoUnitario = GetPrezzoAccessori(GetValoreAccessorio(kOpzMateriale) == kZincato ? 1 : 2);
    accessori.quantita = 1;
    Prezzi.push_back(accessori);
}

// ---- Texts --------------------------------------------------------------------------------

QString CSilenziatore::RigaSetti() const {
    int L = NumeriLunghezza(ValoreLunghezza()).lunghezza;
    if (GetLineaProdotto() == 2) L -= 200;
    if (LargSetti1 == 200)
        return QString::asprintf("N°%d %dX%dX%d", NSetti + 2, L, intero(AltSetti), intero(LargSetti1));
    return QString::asprintf("N°2 %dX%dX%d + N°%d %dX%dX%d", L, intero(AltSetti), intero(LargSetti1),
                             int(NSetti), L, intero(AltSetti), intero(LargSetti));
}

void CSilenziatore::GetDescrizioneTecnica(int id, const QString& cell, QString& out) {
    int token = id;
    if (token == 0 && cell.size() > 2) token = cell.mid(2).toInt();
    if (token == 1) {
        const int m = GetValoreAccessorio(kOpzMateriale), e = GetValoreAccessorio(kOpzEsecuzione);
        QString v2;
        if (m == kZincato)
            v2 = P(e == kNonForniti ? 98240 : e == kLavabili ? 98275 : 98260);
        else if (m == kAlluminio)
            v2 = P(e == kNonForniti ? 98250 : e == kLavabili ? 98276 : 98270);
        out = P(100310);
        ReplaceText(QStringLiteral("(V1)"), out, RigaSetti());
        ReplaceText(QStringLiteral("(V2)"), out, v2);
        return;
    }
    if (token == 2) {
        const double dp = GetPerditaCarico(0);
        out = P(148040);
        ReplaceText(QStringLiteral("(V1)"), out,
                    QString::asprintf("%.0f", std::isfinite(dp) ? RoundTo(dp, 0) : 0.0));
        return;
    }
    if (token >= 30 && token <= 37) {
        LoadAttenuazione();
        out = QString::asprintf("%.0f", Attenuazioni[size_t(token - 30)]);
        return;
    }
    CBaseSectGrid::GetDescrizioneTecnica(id, cell, out);
}

void CSilenziatore::GetDescrizioneBreve(QStringList& lines) {
    lines.append(P(102330));
}

void CSilenziatore::GetEtichetta(int id, const QString& cell, QString& out) {
    CBaseSect::GetEtichetta(id, cell, out);
}

void CSilenziatore::FillDatiComponenti(CCoreGrid* grid) {
    if (!grid) return;
    FillDatiComponentiBase(grid);
    if (GetLineaProdotto() == 2) return;
    int row = grid->GetRowCount();
    Righe r(*grid, row);
    // 1. The splitter length.
    const int v = GetValoreAccessorio(83);
    r.Nuova();
    r.Testo(3, v == 224 ? T(70930) : v == 225 ? T(70940) : v == 226 ? T(70950) : QString());
    // 2. The pack.
    r.Nuova();
    r.Testo(3, QString::asprintf("%s %.1f - larg. %.1f - N°%d", qUtf8Printable(T(70960)), AltSetti, LargSetti,
                                 int(NSetti)));
    // 3. Material, execution and the splitter prices.
    r.Nuova();
    const int e = GetValoreAccessorio(kOpzEsecuzione);
    size_t accessori = 0;
    if ((e == kConRete || e == kLavabili) && Prezzi.size() >= 2) {
        const int m = GetValoreAccessorio(kOpzMateriale);
        // The material and execution are print texts (one printed phrase).
        const QString materiale = m == kAlluminio ? P(70970) : m == kZincato ? P(70980) : QString();
        r.Testo(3, materiale + QStringLiteral(" ") + P(e == kLavabili ? 71000 : 70990));
        if (LargSetti1 == 200) {
            r.Testo(18, euro(per(Prezzi[0].prezzoUnitario, NSetti + 2)));
        } else {
            r.Testo(18, euro(per(Prezzi[0].prezzoUnitario, Prezzi[0].quantita)));
            r.Nuova();
            r.Testo(18, euro(per(Prezzi[1].prezzoUnitario, Prezzi[1].quantita)));
        }
        accessori = 2;
    }
    // 4. The sheet-metal parts and the accessories item.
    r.Nuova();
    r.Testo(3, FormatoUnNumero(P(70820), TotaleLamiere));
    if (accessori < Prezzi.size()) r.Testo(18, euro(Prezzi[accessori].prezzoUnitario));
}

void CSilenziatore::OnCodiceDiBa(Worksheet* foglio) {
    if (!foglio) return;
    const double codice = CodiceLunghezza(true);
    // The split index is 0-based: the sections up to the splitting one stand
    // on the return side. The section at the index is the splitting recovery
    // itself, so for a silencer this is the unit's own return-side test.
    const bool ripresa = Offerta && Offerta->PosRipresa >= 0 && Posizione - 1 <= Offerta->PosRipresa;
    if (ripresa) {
        foglio->SetCella(QStringLiteral("I33"), codice);
        foglio->SetCella(QStringLiteral("J33"), AltSetti);
        foglio->SetCella(QStringLiteral("L33"), double(NSetti));
        foglio->SetCella(QStringLiteral("L34"), 2.0);
        foglio->SetCella(QStringLiteral("I31"), Offerta->GetAltezzaConPareti(Posizione));
    } else {
        foglio->SetCella(QStringLiteral("B33"), codice);
        foglio->SetCella(QStringLiteral("C33"), AltSetti);
        foglio->SetCella(QStringLiteral("D33"), LargSetti);
        foglio->SetCella(QStringLiteral("F33"), double(NSetti));
        foglio->SetCella(QStringLiteral("D34"), 150.0);
        foglio->SetCella(QStringLiteral("F34"), 2.0);
    }
    foglio->SetCella(QStringLiteral("E34"), GetValoreAccessorio(kOpzMateriale) == kAlluminio ? 2.0 : 1.0);
}

// ---- Symbol and module drawing -------------------------------------------------------------

int CSilenziatore::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    // The symbol is always the silencer's picture, whatever the section
    // holds (the picture keeps a file it already holds without reading it).
    CaricaImmagine(QStringLiteral("sl.emf"));
    return CBaseSectGrid::DrawSimbolo(dc, l, t, r, b, draw);
}

bool CSilenziatore::BuildDisegnoModulo(infoPannelliSezione* module) {
    if (!module || !Offerta) return false;
    if (module->TipoModulo > 0) return false;
    COffer& u = *Offerta;
    const double P = u.GetProfiloSerie(-1);
    const bool alFan = FlagLivello != 0 && !u.Verticale && !IsUltimaSezione();
    const int lunghezza = GetLunghezza();
    if (lunghezza <= 0) return CBaseSectGrid::BuildDisegnoModulo(module);
    // 1. Drain pans of the wet execution.
    if (u.ESECUZIONE == 1)
        BuildBacinelle(module, lunghezza - ((HasDivisionePannelli(2) != 0 || alFan) ? P : 0), this);
    // 2.
    const double m = GetLineaProdotto() == 2 ? 200 : 100;
    double X0 = module->InizioSezione + P + 50 + GetLunghezzaCustom();
    double Ls = lunghezza - m;
    // 3. Upstream.
    CBaseSect* prima = Posizione > 1 ? GetSezionePrecedente(1, false) : nullptr;
    if (prima && prima->IdSezione != SezVentilatore && HasDivisionePannelli(1) != 0 &&
        (prima->HasDivisionePannelli(2) == 0 ||
         (prima->IdSezione == SezPlenumVuoto && prima->Lunghezza == 0))) {
        if (OnTop) {
            if (!(miscelaVuotaFinale(prima) || IsFineModulo() || IsSezioneIsolata())) Ls -= P;
        } else {
            Ls -= P;
            X0 += P;
        }
    }
    // 4. Downstream.
    CBaseSect* N = GetSezioneSuccessiva(1, false);
    if (!(N && N->IdSezione == SezGiunzione)) {
        if (OnTop) {
            if (!(miscelaVuotaFinale(N) || IsFineModulo() || IsSezioneIsolata())) {
                X0 += P;
                Ls -= P;
            }
        } else if (HasDivisionePannelli(2) != 0) {
            Ls -= P;
        }
    }
    // 5. Heights of the pack in the elevation.
    const double y0 = (u.GetAltezza(Posizione) - AltSetti) / 2;
    const double yb = u.GetSpessorePareti(-1) / 2.0 + y0;
    const double yt = yb + AltSetti;
    const short owner = short(Posizione);
    const QString layer = QStringLiteral("QUOTEESECUTIVO");
    const auto separatore = [&](int codice) {
        infoOggettiCad s;
        s.tipo = 2;
        s.vista = -1; // drawn in no view: it only opens the group that follows
        s.controllo = codice;
        s.proprietario = owner;
        module->OggettiCad.Add(s);
    };
    if (!std::isfinite(X0) || !std::isfinite(Ls) || !std::isfinite(yb) || Ls <= 0)
        return CBaseSectGrid::BuildDisegnoModulo(module);
    // The splitters in the casing: the pack in the elevation, each splitter in the plan.
    const int gruppo = GetNuovoGruppoCad();
    const double larghezzaEsterna = u.GetBaseEsterna(Posizione);
    const double g = P == 40 ? 2 : 3;
    module->OggettiCad.AddRettangolo(yt, X0, yb, Ls, 1, owner, 0, QStringLiteral("int"), gruppo);
    // 6. Length and height of the splitters.
    separatore(1);
    module->OggettiCad.AddQuotaOrizzontale(std::fabs(yt - yb) / 2 + yb - m, X0, X0 + Ls, 0, owner, 1, 0,
                                           layer, -1);
    module->OggettiCad.AddQuotaVerticale(Ls / 2 + X0 - m, yb, yt, 0, 1, owner, 0, layer, -1);
    // 7. The side splitters' widths in the plan.
    separatore(4);
    const double xL = Ls / 2 + X0 - 150, xR = Ls / 2 + X0 + 150;
    const double s1a = P + g, s1b = P + g + LargSetti1;
    const double s2a = larghezzaEsterna + P - g - LargSetti1, s2b = larghezzaEsterna + P - g;
    module->OggettiCad.AddRettangolo(s1b, X0, s1a, Ls, 4, owner, 0, QStringLiteral("int"), gruppo);
    module->OggettiCad.AddRettangolo(s2b, X0, s2a, Ls, 4, owner, 0, QStringLiteral("int"), gruppo);
    module->OggettiCad.AddQuotaVerticale(xL, s1a, s1b, 0, 4, owner, 0, layer, -1);
    module->OggettiCad.AddQuotaVerticale(xL, s2a, s2b, 0, 4, owner, 0, layer, -1);
    // 8. Central splitters, working down from the second side splitter,
    // each with the gap above it.
    double fondo = s2a;
    for (int i = 0; i < NSetti && std::isfinite(DistanzaSetti); ++i) {
        const double top = fondo - DistanzaSetti;
        const double bottom = top - LargSetti;
        module->OggettiCad.AddRettangolo(top, X0, bottom, Ls, 4, owner, 0, QStringLiteral("int"), gruppo);
        module->OggettiCad.AddQuotaVerticale(xL, bottom, top, 0, 4, owner, 0, layer, -1);
        module->OggettiCad.AddQuotaVerticale(xR, top, top + RoundTo(DistanzaSetti, 0), 0, 4, owner, 0, layer,
                                             -1);
        fondo = bottom;
    }
    // 9. The last gap, down to the first side splitter. Without a central
    // splitter it starts at the second side splitter's bottom, so that it
    // measures the gap the drawing shows (a point 200 mm below that
    // splitter's top would lie inside the gap by 200 mm less its width).
    module->OggettiCad.AddQuotaVerticale(xR, s1b, s1b + RoundTo(fondo - s1b, 0), 0, 4, owner, 0, layer, -1);
    // 10.
    return CBaseSectGrid::BuildDisegnoModulo(module);
}

} // namespace zan
