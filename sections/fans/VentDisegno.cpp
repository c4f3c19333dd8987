// The fan section's module drawing: for the side view and the plan view,
// the blocks of the fan, its mounts, base frame and motor, the outlines of
// its rails, frames, slides, partition and outlet connection, and the
// dimensions of its outlet with the symbols of its dampers; then the
// inverter block, the doors, the drain pans and the base drawing.
#include "sections/fans/VentDisegno.h"

#include "offer/Offer.h"
#include "sections/fans/VentPannelli.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace zan {

using Punto = CVentMandata::Punto;

namespace {

constexpr int kMontaggio = 177, kMontaggioM = 480;
constexpr int kInverterSezione = 204, kInverterMontato = 673;
constexpr int kSerrandaBocca = 176, kSerrandaTestata = 477;
constexpr double kPi = std::numbers::pi;

int tronca(double v) {
    return int(std::trunc(v));
}

bool serrandaInterna(const CVentMandata& f) {
    const int v = f.GetValoreAccessorio(opzvent::MotoriPerVentilatore);
    return v == 579 || v == 580;
}

// The depth k of a Ziehl-Abegg plug fan's inlet by diameter (0 for one not listed).
int profonditaZiehl(int d) {
    static constexpr std::pair<int, int> kTabella[] = {
        {225, 142}, {250, 158}, {280, 174}, {315, 194}, {355, 217}, {400, 243},  {450, 271}, {500, 313},
        {560, 345}, {630, 384}, {710, 435}, {800, 487}, {900, 551}, {1000, 616}, {1120, 760}};
    for (const auto& [diametro, k] : kTabella)
        if (diametro == d) return k;
    return 0;
}

// The depth c of another maker's plug fan by diameter (0 for one not listed).
int profonditaPlug(int d) {
    if (d <= 0) return 0;
    if (d <= 315) return 450;
    if (d == 355 || d == 400) return 560;
    if (d == 450 || d == 500) return 635;
    if (d == 560 || d == 630) return 850;
    if (d == 710 || d == 800) return 995;
    if (d == 900 || d == 1000) return 1150;
    if (d == 1120 || d == 1250) return 1510;
    return 0;
}

infoOggettiCad oggetto(short vista, int tipo, double x1, double x2, double y1, double y2, int posizione,
                       double fattore = 0) {
    infoOggettiCad o;
    o.vista = vista;
    o.tipo = tipo;
    o.X1 = x1;
    o.X2 = x2;
    o.Y1 = y1;
    o.Y2 = y2;
    o.attributo = fattore;
    o.scala = -1;
    o.riserva1 = -1;
    o.riserva2 = -1;
    o.parametro = 0;
    o.layer = QStringLiteral("int");
    o.gruppo = -1;
    o.proprietario = short(posizione);
    return o;
}

// The objects and blocks [da, a) of the module turned end for end along
// the section, about the axis at asse / 2 (the section's two ends summed):
// the outlet and the fan then stand at the other end. The end views, which
// run across the unit, stay; a block placed after another follows it.
void ribalta(infoPannelliSezione& m, std::pair<size_t, size_t> da, std::pair<size_t, size_t> a, double asse) {
    for (size_t i = da.first; i < a.first && i < size_t(m.OggettiCad.size()); ++i) {
        infoOggettiCad& o = m.OggettiCad[int(i)];
        if (o.vista == 0 || o.vista == 2) continue;
        if (o.tipo == 2 || o.tipo == 9 || o.tipo == 17) {
            o.X1 = asse - o.X1 - o.X2; // start and length
        } else if (o.tipo == 5) {
            o.X1 = asse - o.X1; // a dimension across at X1; the rest are across
        } else {
            o.X1 = asse - o.X1;
            o.X2 = asse - o.X2;
        }
    }
    for (size_t i = da.second; i < a.second && i < m.Disegni.size(); ++i) {
        infoDwg& b = m.Disegni[i];
        if (b.vista == 0 || b.vista == 2 || b.riferimentoX > 0) continue;
        b.offsetX = asse - b.offsetX;
        if (b.allineamentoH == 1)
            b.allineamentoH = 0;
        else if (b.allineamentoH == 0)
            b.allineamentoH = 1;
        const bool specchiato = b.flag[0] != 0 && b.valori[1] > 0;
        b.flag[0] = specchiato ? 0 : 1;
        b.valori[1] = specchiato ? 0 : 1.0;
    }
}

} // namespace

namespace ventcad {

QString NomeBloccoVentilatore(const CVentMandata& f, bool laterale) {
    const bool plug = f.IsPlugFan();
    QString nome;
    if (plug) {
        if (f.ditta != 3)
            nome = QStringLiteral("PAEF %1").arg(f.diametro);
        else if (f.IsZiehlSerie2())
            nome = f.datiFunzionamento.NomVent();
        else
            nome = QStringLiteral("PAEFZ %1").arg(f.diametro);
    } else {
        const bool variante = f.GetValoreAccessorio(opzvent::VarianteDoppio) == 508 && f.Offerta &&
                              f.Offerta->TipoCostruzione == 2;
        nome = QStringLiteral("TLZ %1%2").arg(f.diametro).arg(variante ? QStringLiteral("B") : QString());
    }
    while (nome.endsWith(u' '))
        nome.chop(1);
    if (f.tipoVentSel == opzvent::PlugFan) {
        nome += f.GetSuffissoMotore();
    } else {
        switch (f.GetValoreAccessorio(opzvent::Disposizione)) {
        case 148:
            nome += QStringLiteral(" M1");
            break;
        case 150:
            nome += QStringLiteral(" M3");
            break;
        case 176:
            nome += QStringLiteral(" M4");
            break;
        default:
            nome += QStringLiteral(" M2");
            break;
        }
    }
    const bool sempreL = f.ditta == 3 && f.PMBLUE == 0 && f.SERIEVENTILATORE == 2;
    nome += sempreL || laterale ? QStringLiteral("L") : QStringLiteral("P");
    return nome.left(kLunghezzaNomeCad);
}

QString NomeBloccoMotore(const CVentMandata& f, bool laterale) {
    const bool dx = f.Offerta && f.Offerta->latoispezione == 1;
    return QStringLiteral("%1 %2%3")
        .arg(f.motore.Modello, laterale ? QStringLiteral("L") : QStringLiteral("P"),
             dx ? QStringLiteral("DX") : QStringLiteral("SX"))
        .left(kLunghezzaNomeCad);
}

QString NomeBloccoSupporti(const CVentMandata& f) {
    if (f.GetValoreAccessorio(kMontaggio) == kMontaggioM)
        return QStringLiteral("AMM_M_%1%2_L").arg(f.altezzaAntivibranti).arg(f.larghezzaAntivibranti);
    return QStringLiteral("AMM_G_%1%2_L").arg(f.larghezzaAntivibranti).arg(f.altezzaAntivibranti);
}

QString NomeBloccoBasamento(const CVentMandata& f) {
    return QStringLiteral("BAS%1").arg(f.larghezzaBasamento);
}

QString NomeBloccoInverter(const CVentMandata& f) {
    if (f.GetValoreAccessorio(kInverterSezione) != kInverterMontato || f.inverter.TestoInverter2.isEmpty())
        return {};
    return QString(f.inverter.TestoInverter2 + QStringLiteral("_L")).left(kLunghezzaNomeCad);
}

std::vector<double> CentriFanWall(CVentMandata& f, bool verticale) {
    std::vector<double> centri;
    int righe = 0, colonne = 0;
    if (f.ZWALL < 2 || !f.GetRigheColonneWall(righe, colonne) || righe * colonne < 2) return centri;
    f.GetQuoteFanWall(centri, verticale);
    return centri;
}

} // namespace ventcad

bool CVentMandata::BuildDisegnoModulo(infoPannelliSezione* module) {
    if (!module || !Offerta) return CBaseSect::BuildDisegnoModulo(module);
    disegnoZiehlSerie2 = ditta == 3 && PMBLUE == 0 && SERIEVENTILATORE == 2 ? 1 : 0;
    const int L = std::max(0, GetLunghezza());
    const double p = Offerta->GetProfiloSerie(Posizione);
    const bool parte1 = module->TipoModulo == 1;
    const int lato = Offerta->latoispezione;
    if (parte1) {
        module->LunghezzaInterna -= L;
        Offerta->latoispezione = 0;
    }
    BuildDisegnoVentilatore(true, module);
    BuildDisegnoVentilatore(false, module);

    const QString inverterBlocco = ventcad::NomeBloccoInverter(*this);
    if (!inverterBlocco.isEmpty()) {
        infoDwg b;
        b.blocco = inverterBlocco;
        b.vista = Offerta->latoispezione == 1 ? 1 : 3;
        b.allineamentoH = 2;
        b.allineamentoV = 3;
        b.proprietario = Posizione;
        const double porta = GetLunghezzaPorta(module), quota = GetQuotaPorta(module);
        if (IsPlugFan())
            b.offsetX = quota - ((L - GetQuotaPiastra() - porta) + p) / 2;
        else
            b.offsetX = porta + quota + (L - porta) / 2;
        b.offsetY = Offerta->GetAltezzaConPareti(Posizione) - p;
        b.valori[0] = 0;
        b.valori[1] = 0;
        module->Disegni.push_back(b);
    }
    AddOggettiModulo(module, -2, false);
    if (parte1) {
        module->LunghezzaInterna += L;
        Offerta->latoispezione = lato;
    }
    if (Offerta->ESECUZIONE == 1) BuildBacinelle(module, HasDivisionePannelli(2) != 0 ? L - p : L, this);
    return CBaseSect::BuildDisegnoModulo(module);
}

void CVentMandata::BuildDisegnoVentilatore(bool laterale, infoPannelliSezione* module) {
    if (!module || !Offerta || module->TipoModulo > 0) return;
    COffer& o = *Offerta;
    const short vista = laterale ? 1 : 4;
    const int pos = Posizione;
    const bool plug = IsPlugFan(), z2 = IsZiehlSerie2(), sposta = spostaLaterale;
    const bool verticale = o.Verticale;
    const bool ultima = IsUltimaSezione();
    const int bocca = GetValoreAccessorio(opzvent::Disposizione);
    const bool tetto = bocca == 149 || bocca == 150;
    const bool interna = serrandaInterna(*this);
    const bool gemelli = ventcad::IsGemellare(*this);
    const bool coppia = numDoppio == 1 || numDoppio == 2;
    const double p = o.GetProfiloSerie(pos);
    const double L = std::max(0, GetLunghezza());
    const double custom = GetLunghezzaCustom();
    const double SC = LunghezzaCustom;
    const double slideL = motore.larghezzaSlitta, slideH = motore.altezzaSlitta;
    const double ing = motore.ingombroMotore;
    const double d = altezzaBasamento, aa = altezzaAntivibranti, lA = larghezzaAntivibranti;
    const double lB = larghezzaBasamento, lv = larghezzaVentilatore, lb = larghezzaBocca, aB = altezzaBocca;
    const double D = diametro;
    const double pareti = o.GetSpessorePareti(-1);

    // The shared quantities of the view.
    const double hRef = tetto ? quotaBoccaAlta : quotaBocca;
    double W1 = hRef;
    if (interna)
        W1 = tetto ? L - 2 * (L / 2 - (quotaBoccaAlta - quotaRiferimentoAlta))
                   : std::max(double(quotaBocca), 2 * slideL + 100);
    const int g = o.Serie <= 3 ? 2 : 3;
    const double Y0 = p + g;
    double Y2 = 0;
    GetQuotaVentilatore(&Y2);
    double Bw = o.GetBaseDouble(pos);
    if (numDoppio == 2 && Y2 > 0) Bw = Y2;
    if (module->BaseModulo > 0 && GetLineaProdotto() == 1) Bw = module->BaseModulo + 2 * p - pareti;
    const double BOUT = Bw + pareti, BIN = BOUT - 2 * p;
    const bool rit = module->LatoRipresa != 0;
    bool DIVF = HasDivisionePannelli(2) != 0 && (rit ? INV != 0 : INV == 0);
    if (OnTop && !verticale && !ultima) DIVF = true;
    if (GetLineaProdotto() == 2) DIVF = false;
    double c = 0, k = 0;
    if (plug) {
        if (ditta == 3) {
            c = quotaBoccaAlta;
            k = profonditaZiehl(diametro);
        } else {
            k = quotaBoccaAlta;
            c = profonditaPlug(diametro);
        }
    }
    double f = 50, s = 0;
    if (numDoppio == 0) {
        if (bocca == 148 || bocca == 176) {
            if (!plug) {
                f = L - (quotaBocca + quotaSerranda + slideL) - (DIVF ? p : 0);
            } else {
                const double m = std::max({c + 190, ing + k + 190, 1.15 * D + k + 140});
                f = L - 10 * (1 + std::trunc(m / 10));
            }
        } else if (tetto) {
            f = L - (slideL + 80 + quotaBoccaAlta);
        }
    } else {
        if (GetValoreAccessorio(opzvent::Gemellare) != opzvent::UnVentilatore)
            f = L - (quotaBocca + quotaSerranda + slideL) - (DIVF ? p : 0);
        if (const int a = HasDivisionePannelli(1); a != 0) s = (rit ? INV != 0 : INV == 0) ? p : -p;
    }
    const double FPOS = f + custom + lunghezzaExtra;

    // A fan on the upper deck inside its run starts one profile later.
    double spostamento = 0;
    if (OnTop && !verticale && !ultima) {
        CBaseSect* n = GetSezioneSuccessiva(1, false);
        const bool miscelaVuota =
            n && n->IdSezione == SezCameraMiscela && n->GetLunghezza() == 0 && n->IsUltimaSezione();
        if (!n || (!miscelaVuota && !IsFineModulo() && !IsSezioneIsolata())) spostamento = p;
    }
    module->LunghezzaInterna += spostamento;
    const double SO = module->LunghezzaInterna;
    const double DOUT = tetto ? 80 : profonditaBocca + quotaSerranda;

    std::vector<infoDwg>& blocchi = module->Disegni;
    auto indici = [&] {
        return std::pair<size_t, size_t>(size_t(module->OggettiCad.size()), blocchi.size());
    };
    const auto inizio = indici();
    auto blocco = [&](const QString& nome, double x, double y, short codice1, short codice2,
                      double rotazione = 0, unsigned char specchio = 0, double fattore = 0) {
        infoDwg b;
        b.blocco = nome.left(kLunghezzaNomeCad);
        b.offsetX = x;
        b.offsetY = y;
        b.vista = vista;
        // The two codes are the block's alignment on its insertion point:
        // horizontal (1 left, 2 centre, 0 right) and vertical (4 bottom, 3
        // top, 2 centre, 5 and 6 on a reference); -1 keeps the default.
        b.allineamentoH = codice1;
        if (codice2 >= 0) b.allineamentoV = codice2;
        b.valori[0] = rotazione;
        b.valori[1] = fattore;
        b.flag[0] = specchio;
        b.proprietario = pos;
        blocchi.push_back(b);
    };
    CArrayCad& cad = module->OggettiCad;
    auto rettangolo = [&](double x, double lunghezza, double y1, double y2) {
        cad.AddRettangolo(y2, x, y1, lunghezza, vista, short(pos), 0, QStringLiteral("int"), -1);
    };

    // Mounts and base frame (side view).
    double x1 = 0, x2 = 0;
    if (plug)
        x1 = custom + quotaPiastra + SO + quotaSerranda + p + 40 - (ditta != 3 ? tronca(lA / 2) : 0);
    else if (sposta)
        x1 = tronca((lB - lA) / 2) + p + SO + s + custom;
    else
        x1 = tronca(d / 2) + FPOS + SO + 5 + tronca(lA / 2);
    if (plug)
        x2 = x1 + c - 40 - tronca(lA / 2) - 50;
    else if (sposta)
        x2 = x1 + (hRef - lB - (tetto ? 0 : profonditaBocca)) + custom;
    else
        x2 = L + SO - DOUT - tronca(d / 2) - tronca(lA / 2) + custom;
    if (laterale && !z2) {
        const QString supporti = ventcad::NomeBloccoSupporti(*this);
        blocco(supporti, x1, d + Y0, 1, -1);
        blocco(supporti, x2, d + Y0, 1, -1);
        if (!plug) {
            const QString basamento = ventcad::NomeBloccoBasamento(*this);
            const double yb = Y0 + aa + (sposta ? 1 : 2) * d;
            blocco(basamento, x1 - tronca((lB - lA) / 2), yb, 1, -1);
            blocco(basamento, sposta ? x2 + lA / 2 : p + SO + FPOS + slideL, yb, sposta ? 2 : 0, -1);
        }
    }

    // The fan block (one per fan of a fan wall).
    const QString nomeVentilatore = ventcad::NomeBloccoVentilatore(*this, laterale);
    double xv = SO + p + FPOS + slideL;
    if (sposta) xv = p + SO + s;
    if (plug) xv = custom + quotaPiastra + SO + p;
    const unsigned char specchio = plug ? 1 : 0;
    const double fattore = plug ? 1.0 : 0.0;
    const double eccesso = std::max(0.0, (ing + 70) - (BIN - lv) / 2 + p);
    const double W = GetOffsetLaterale(*module);
    double fanY = 0, fan2Y = 0;
    // The plan view's fan blocks, which the motor codes 5 and 6 refer to.
    size_t primoVentilatore = SIZE_MAX, secondoVentilatore = SIZE_MAX;
    const std::vector<double> centri = ventcad::CentriFanWall(*this, laterale);
    if (!laterale) {
        fanY = coppia ? W + p + lv / 2 : p + BIN / 2;
        if (sposta) fanY += eccesso;
        fan2Y = BOUT - fanY;
        if (!centri.empty()) {
            for (double cy : centri)
                blocco(nomeVentilatore, xv, cy, 1, 2, 0, specchio, fattore);
        } else {
            primoVentilatore = blocchi.size();
            blocco(nomeVentilatore, xv, fanY, 1, 2, 0, specchio, fattore);
            secondoVentilatore = blocchi.size();
            if (coppia) blocco(nomeVentilatore, xv, fan2Y, 1, 2, 0, specchio, fattore);
        }
    } else if (!centri.empty()) {
        for (double cy : centri)
            blocco(nomeVentilatore, xv, cy, 1, 2, 0, specchio, fattore);
    } else if (z2) {
        blocco(nomeVentilatore, xv, p + o.GetAltezzaEsterna(pos) / 2.0, 1, 2, 0, specchio, fattore);
    } else {
        blocco(nomeVentilatore, xv, d + Y0 + aa + (plug ? 0 : d), 1, 4, 0, specchio, fattore);
    }
    if (!plug && varianteB && !laterale) {
        const Punto Pb = GetPosizioneBocca();
        fanY = p + Pb.x + lb / 2;
        fan2Y = fanY + lb + D;
    }

    // A motor of the plan view with the code 5 (on its fan's far edge) or 6
    // (on its near edge) is placed from that fan block's place.
    auto suVentilatore = [&](size_t ventilatore) {
        if (ventilatore >= blocchi.size() || blocchi.empty()) return;
        infoDwg& m = blocchi.back();
        if (m.allineamentoV == 5 || m.allineamentoV == 6)
            m.riferimentoY = short(blocchi.size() - 1 - ventilatore);
    };

    // The motor blocks of a housed fan.
    double x0 = s;
    if (interna) {
        if (tetto)
            x0 = L / 2 - (quotaBoccaAlta - quotaRiferimentoAlta) + (HasDivisionePannelli(1) == 0 ? p : 0);
        else if (hRef <= 2 * slideL + 100)
            x0 = (L - (2 * slideL + 100)) / 2;
    }
    if (!plug) {
        const QString motoreNome = ventcad::NomeBloccoMotore(*this, laterale);
        const bool dx = o.latoispezione == 1;
        const double xm = sposta ? tronca(slideL / 2) + p + SO + x0 : SO + p + FPOS + tronca(slideL / 2);
        if (laterale) {
            blocco(motoreNome, xm, Y0 + aa + 3 * d + slideH, 2, -1);
        } else if (!sposta) {
            const short codice = dx || coppia ? 6 : 5;
            blocco(motoreNome, xm, 0, 2, codice, coppia && !dx ? -kPi : 0);
            suVentilatore(primoVentilatore);
        } else {
            double Dm = (BIN - lv) / 2;
            if (numDoppio == 2) {
                const Punto Pb = GetPosizioneBocca();
                Dm = (BIN - 2 * lv - (module->BaseModulo - 2 * Pb.x - 2 * lb)) / 2;
            }
            const bool stretto = Dm < ing + 70;
            double y = dx ? p / 2 + Dm - ing : p / 2 + Bw - (Dm - ing);
            if (stretto) y = dx ? p + 70 : p + Bw - 70 - ing;
            blocco(motoreNome, xm, y, 2, stretto ? 4 : 3, dx ? -kPi : 0);
            if (numDoppio == 2) {
                const double y2 = stretto ? p + BIN - 70 - ing : p / 2 + BIN - Dm - ing;
                blocco(motoreNome, xm, y2, 2, stretto ? 4 : 3, (dx ? -kPi : 0) - kPi);
            }
        }
        if (interna) {
            const double xi = (p + SO + x0) + W1 - tronca(slideL / 2);
            blocco(motoreNome, xi, laterale ? Y0 + aa + 3 * d + slideH : 0, 2, laterale ? -1 : 5);
            if (!laterale && !sposta) suVentilatore(primoVentilatore);
        }
        if (coppia && !laterale) {
            blocco(motoreNome, xm, 0, 2, 5, dx ? -kPi : 0);
            suVentilatore(secondoVentilatore);
        }
    }

    // Outlines: rails, frames and slides.
    const double e = plug ? p / 2 : 0, qp = plug ? quotaPiastra : 0;
    const double L10 = L - 10 - (DIVF ? p : 0);
    const double X0 = custom + p + SO + 5 + qp + s, D0 = L10 - custom - qp - s;
    const double Xf = p + SO + FPOS;
    if (!z2 && !sposta) {
        if (!laterale) {
            auto rotaie = [&](double w) {
                rettangolo(X0, D0, w + p + lv - p / 2 - e, w + p + lv + p / 2 - e);
                rettangolo(X0, D0, w + p - p / 2 + e, w + p + p / 2 + e);
            };
            auto traverse = [&](double w) {
                rettangolo(Xf, lB, w + p - p / 2, w + p + lv + p / 2);
                rettangolo(Xf + slideL - 2 * p, lB, w + p - p / 2, w + p + lv + p / 2);
            };
            rotaie(W);
            if (gemelli) rotaie(BIN - W - lv);
            if (!plug) {
                traverse(W);
                if (coppia || (varianteB && o.latoispezione == 0)) traverse(BIN - W - lv);
            }
        } else {
            rettangolo(X0, D0, Y0, Y0 + d);
            if (!plug) {
                rettangolo(custom + tronca(d / 2) + p + SO + s, (L - DOUT - tronca(d / 2)) - custom - s,
                           Y0 + d + aa, Y0 + 2 * d + aa);
                rettangolo(Xf, slideL, Y0 + aa + 3 * d, Y0 + aa + 3 * d + slideH);
            }
        }
    } else if (!z2) {
        const double V = p + W, iW = interna ? W1 : hRef;
        const double xr = p + SO + 5 + custom, lr = L10 - custom;
        if (!laterale) {
            auto insieme = [&](bool specchiato) {
                auto r = [&](double x, double lunghezza, double a, double b) {
                    if (specchiato) {
                        const double m = 2 * p + BIN;
                        rettangolo(x, lunghezza, m - b, m - a);
                    } else {
                        rettangolo(x, lunghezza, a, b);
                    }
                };
                r(xr, lr, V + lv - p / 2, V + lv + p / 2);
                if (numSupporti > 4) {
                    const double z = W < ing + 70 ? p + 70 : p / 2 + W - ing;
                    r(xr, lr, ing + z, ing + z + p);
                }
                r(xr, lr, V - p - ing, V - ing);
                r(p + SO + s, lB, V - p - ing, V + lv + p / 2);
                r(p + SO + s + hRef - lB, lB, V - p - ing, V + lv + p / 2);
                r(p + SO + x0, iW, V - p / 2 - 100 - p, V - p / 2 - 100);
                r(p + SO + x0, iW, V - p - ing + 100, V - ing + 100);
            };
            insieme(false);
            if (numDoppio == 2) insieme(true);
        } else {
            rettangolo(xr, lr, Y0, Y0 + d);
            rettangolo(p + SO + x0, iW, Y0 + aa + 2 * d, Y0 + aa + 3 * d);
            rettangolo(p + SO + x0, slideL, Y0 + aa + 3 * d, Y0 + aa + 3 * d + slideH);
            if (interna)
                rettangolo(p + SO + x0 + iW - slideL, slideL, Y0 + aa + 3 * d, Y0 + aa + 3 * d + slideH);
        }
    }

    const auto fineVentilatore = indici();
    const double H = GetAltezza();
    // The partition in front of a plug fan.
    if (plug && pos != 1) {
        const double xp = custom + quotaPiastra + SO + p;
        cad.Add(laterale ? oggetto(vista, 1, xp, xp, p, H - p, pos)
                         : oggetto(vista, 1, xp, xp, p, p + BIN, pos));
    }

    // The outlet connection through an end wall of a housed fan, laid out
    // at the section's start in both views; the whole outlet turns to the
    // end wall the air leaves through below.
    const auto inizioBocca = indici();
    if (!plug && !tetto && bocca != 99999) {
        const double X = SC + SO + p;
        if (laterale) {
            cad.Add(oggetto(1, 1, X, X, p + 2.5, H - p, pos));
            AddEntitaRompigetto(X, module);
            cad.Add(oggetto(1, 1, X, X - 20, H - p, H - p, pos));
            cad.Add(oggetto(1, 1, X, X - 20, p + 2.5, p + 2.5, pos));
        } else {
            cad.Add(oggetto(4, 1, X, X, p + 2.5, p + BIN - 2.5, pos));
            cad.Add(oggetto(4, 1, X, X - 20, p + 2.5, p + 2.5, pos));
            cad.Add(oggetto(4, 1, X, X - 20, p + BIN - 2.5, p + BIN - 2.5, pos));
        }
    }

    const double h0 = tronca(2 * d + Y0 + aa);
    const bool giunto = GetValoreAccessorio(opzvent::GiuntoMandata) == 157;
    const bool senzaSerranda = GetValoreAccessorio(opzvent::SerrandaMandata) == opzvent::NessunaSerranda;
    if (!plug && laterale) {
        // The outlet's frames: both views are written in the side pass.
        if (tetto) {
            const double xf = sposta ? p + SO + s : SO + p + FPOS + slideL;
            const double x = quotaBoccaAlta + std::trunc(xf);
            // The roof outlet's flexible connection runs from the top of the
            // fan's outlet up to the roof, clear of the fan below it.
            if (bocca == 149)
                AddOggettiCadExtra(x, h0 + quotaBocca, module, aB, 0);
            else
                AddOggettiCadExtra(x, h0, module, aB, p);
            if (giunto) AddOggettiCadExtra(x, o.GetAltezzaEsterna(pos) + 2 * p, module, aB, quotaSerranda);
        } else {
            const double altezzaSerranda = GetAltezzaSerranda();
            // A division at the section's end takes a profile from the fan's
            // side: the frame keeps clear of it as the fan does.
            const double x = SO + SC + p + (DIVF ? p : 0);
            const double y = h0 + (bocca == 176 ? aB : quotaBoccaAlta);
            const double passo = quotaSerranda + p + (senzaSerranda ? 0 : 150);
            AddSerrandaCadBase(1, y, aB, module, x + altezzaSerranda, 1, nullptr);
            if (giunto) AddSerrandaCadBase(1, y, aB, module, x + passo + altezzaSerranda, 1, nullptr);
            double yp = p + BIN / 2 + lb / 2;
            if (coppia) yp = p + W + (lv - lb) / 2 + lb;
            if (sposta) yp += eccesso;
            if (varianteB) yp = p + BIN / 2 - lv / 2;
            AddSerrandaCadBase(4, yp, lb, module, x + altezzaSerranda, 1, nullptr);
            if (giunto) AddSerrandaCadBase(4, yp, lb, module, x + passo + altezzaSerranda, 1, nullptr);
            if ((coppia || varianteB) && tipoVentSel != 3) {
                const double ys = BOUT - yp + lb;
                AddSerrandaCadBase(4, ys, lb, module, x + altezzaSerranda, 1, nullptr);
                if (giunto) AddSerrandaCadBase(4, ys, lb, module, x + passo + altezzaSerranda, 1, nullptr);
            }
        }
    }

    const double xf = sposta ? p + SO + s : SO + p + FPOS + slideL;
    const auto propria =
        AggiungiQuoteVentilatore(laterale, module, {SO, FPOS, BIN, BOUT, Y0, h0, xf, fanY, fan2Y, Y2});
    // A housed fan's end-wall outlet goes where the air leaves the fan: the
    // fan is laid out blowing towards the section's end and its outlet
    // connection at the start, so the connection (frames, outlet lines,
    // outlet dampers and dimension) turns to the end for an outlet in wall
    // 2, and the fan with its inlet side (blocks, rails, the section's own
    // damper) turns to the start for an outlet in wall 0.
    if (!plug && (bocca == 148 || bocca == 176)) {
        const double asse = 2 * (SO + p) + L;
        if (ventcad::PareteBocca(*this, *module) == 2) {
            ribalta(*module, inizioBocca, propria, asse);
        } else {
            ribalta(*module, inizio, fineVentilatore, asse);
            ribalta(*module, propria, indici(), asse);
        }
    }
    module->LunghezzaInterna -= spostamento;
}

// ---- Dimensions and damper symbols ------------------------------------------------------

namespace {

infoOggettiCad quotaVuota(short vista, int tipo, double fattore, int posizione) {
    return oggetto(vista, tipo, 0, 0, 0, 0, posizione, fattore);
}

// A segment (kind 6) at x from y1 to y2.
infoOggettiCad segmento(const infoOggettiCad& r, double y1, double y2) {
    infoOggettiCad s = r;
    s.tipo = 6;
    s.X2 = s.X1;
    s.Y1 = y1;
    s.Y2 = y2;
    s.parametro = 0;
    return s;
}

bool isGiunzione(const CBaseSect* s) {
    return s && s->IdSezione == SezGiunzione;
}

} // namespace

std::pair<size_t, size_t> CVentMandata::AggiungiQuoteVentilatore(bool laterale, infoPannelliSezione* module,
                                                                 const QuoteVista& q) {
    COffer& o = *Offerta;
    const short vista = laterale ? 1 : 4;
    const int pos = Posizione;
    const bool plug = IsPlugFan();
    const int bocca = GetValoreAccessorio(opzvent::Disposizione);
    const bool tetto = bocca == 149 || bocca == 150;
    const bool prima = IsPrimaSezione(), ultima = IsUltimaSezione();
    const bool gemelli = ventcad::IsGemellare(*this);
    const bool coppia = numDoppio == 1 || numDoppio == 2;
    const bool senzaSerranda = GetValoreAccessorio(opzvent::SerrandaMandata) == opzvent::NessunaSerranda;
    const int gemellare = GetValoreAccessorio(opzvent::Gemellare);
    const double p = o.GetProfiloSerie(pos);
    const double L = std::max(0, GetLunghezza());
    const double SO = q.SO, SC = LunghezzaCustom, BIN = q.BIN, BOUT = q.BOUT;
    const double k = o.DampDepth;
    const double Hc = o.GetAltezzaConPareti(pos);
    const double pareti = o.GetSpessorePareti(-1);
    const double S1 = serrandaPremente.B, S2 = serrandaPremente.H;
    const double D1 = Serranda.B, D2 = Serranda.H;
    const double lb = larghezzaBocca, aB = altezzaBocca, lv = larghezzaVentilatore, D = diametro;
    const double W = module->BaseModulo;
    const Punto Pb = GetPosizioneBocca(), Pd = GetPosizioneSerranda();
    const bool primaVerticale = o.Verticale && pos <= o.PosRipresa;
    const double H = GetAltezza();
    const double offsetLaterale = GetOffsetLaterale(*module);
    const std::vector<double> centri = ventcad::CentriFanWall(*this, laterale);
    CArrayCad& cad = module->OggettiCad;
    const QString layerQuote =
        ultima && !(OnTop && INV == 0) ? QStringLiteral("QUOTE") : QStringLiteral("QUOTEESECUTIVO");
    const CBaseSect* precedente = GetSezionePrecedente(1, false);
    const CBaseSect* seguente = GetSezioneSuccessiva(1, false);

    auto simboloA = [&](double x, double lunghezza, double y1, double y2, short v, double misura) {
        AddSerrandaCadA(module, x, lunghezza, y1, y2, v, misura, 1, false, false, pos, nullptr, 0);
    };
    auto segmentiGemelli = [&](infoOggettiCad& r, double fine) {
        cad.Add(segmento(r, p, r.X2));
        cad.Add(segmento(r, r.parametro, fine));
    };

    infoOggettiCad r = quotaVuota(vista, 5, 2.0, pos);
    if (!plug) {
        // The housed fan.
        if (primaVerticale) {
            r.attributo = 1.0;
            r.X1 = SO - 50;
        } else {
            r.X1 = SC + SO + p + 50 + (senzaSerranda ? 0 : 150) +
                   (GetValoreAccessorio(opzvent::GiuntoMandata) == 158 ? 0 : quotaSerranda);
        }
        r.X2 = p;
        if (laterale)
            r.parametro = H - p;
        else
            r.parametro = W > 0 ? W + p : o.GetBase(pos) + pareti - p;
        if (bocca == 148 || bocca == 176) {
            r.layer = layerQuote;
            r.attributo = 2.0;
            if (primaVerticale) r.X1 = SC + SO + p + 50 - (senzaSerranda ? 0 : p + 150);
            if (laterale) {
                r.Y2 = bocca == 148 ? q.h0 + quotaBoccaAlta - offsetBocca : q.h0 + offsetBocca + aB;
                r.Y1 = r.Y2 - aB;
                if (bocca == 148 && GetLineaProdotto() == 2) {
                    r.Y1 = p + Pb.y;
                    r.Y2 = r.Y1 + aB;
                }
            }
        } else if (laterale) {
            const double R0 =
                tetto ? quotaBoccaAlta + q.xf : p + SO + 50 + motore.larghezzaSlitta + quotaBoccaAlta;
            r.tipo = 7;
            r.Y1 = r.Y2 = o.GetAltezza(pos) + pareti + 100;
            r.X1 = R0;
            r.X2 = L + SO + p;
            for (int i = pos; i < o.GetNumSezioni(); ++i)
                if (const CBaseSect* s = o.GetSezione(i); isGiunzione(s)) {
                    r.X2 = std::fabs(s->DimensioniModulo[0][1] - s->DimensioniModulo[0][0]) / 2 + SO;
                    break;
                }
            if (GetLineaProdotto() == 2) {
                r.X2 = L + SO + p;
                r.X1 = r.X2 - Pb.x;
            }
            cad.Add(r);
            r.X2 = r.X1;
            r.X1 = r.X1 - aB;
        }
        if (!laterale) {
            r.Y2 = (r.parametro + p) / 2 + lb / 2;
            if (spostaLaterale) r.Y2 += std::max(0.0, (motore.ingombroMotore + 70) - (BIN - lv) / 2 + p);
            r.Y1 = r.Y2 - lb;
            if (GetLineaProdotto() == 2) {
                r.Y1 = p + (tetto ? Pb.y : Pb.x);
                r.Y2 = r.Y1 + aB;
            }
            if (gemelli) {
                const double v = tetto ? Pb.y : Pb.x;
                const double s = numDoppio == 2 ? W - 2 * v - 2 * lb : D;
                r.X2 = v + p;
                r.Y1 = r.X2 + lb;
                r.Y2 = varianteB ? r.Y1 + D : r.Y1 + s;
                r.parametro = r.Y2 + lb;
                segmentiGemelli(r, numDoppio == 2 ? W + p : o.GetBaseConPareti(pos) - p);
            }
        }
        if (!senzaSerranda) {
            double xd = SC + SO + p + quotaSerranda - k;
            if (ultima || isGiunzione(seguente)) xd += p;
            const bool dopoGiunzione = !prima && precedente && !isGiunzione(precedente);
            const double xo = SO - k + (dopoGiunzione ? p : 0);
            if (laterale && bocca == 149) {
                const double Bs = o.GetBaseEsterna(99);
                const int salvata = Posizione;
                Posizione = -1;
                const double x = r.X2 - S2 < 0 ? p : r.X2 - S2;
                AddSerrandaCadB(module, x, S2, Hc, Hc + k, 1, false, false, S2, 1, -1, nullptr, 0);
                const double x0 =
                    numDoppio == 2 ? offsetLaterale + p + lv / 2 - S1 / 2 + (Bs - W) / 2 : (Bs - S1) / 2 + p;
                AddSerrandaCadB(module, x0, S1, Hc, Hc + k, 0, false, false, S2, 1, -1, nullptr, 0);
                Posizione = salvata;
                if (numDoppio == 2)
                    AddSerrandaCadB(module, (W + p) - (offsetLaterale + lv / 2 + S1 / 2) + (Bs - W) / 2, S1,
                                    Hc, Hc + k, 0, false, false, S2, 1, -1, nullptr, 0);
            } else if (laterale) {
                simboloA(xd, k, r.Y2 - S1, r.Y2, 1, S1);
                if (gemellare == 581) simboloA(xo, k, (Hc - D2) / 2, (Hc - D2) / 2 + D2, 1, D2);
            } else {
                if (!tetto) {
                    simboloA(xd, k, q.fanY - S1 / 2, q.fanY - S1 / 2 + S2, 4, S2);
                    if (gemelli) simboloA(xd, k, q.fan2Y - S1 / 2, q.fan2Y - S1 / 2 + S1, 4, S1);
                }
                if (gemelli && gemellare == 581) {
                    simboloA(xo, k, p + Pd.x, p + Pd.x + D1, 4, D1);
                    simboloA(xo, k, q.Y2 - p - Pd.x - D1, q.Y2 - p - Pd.x, 4, D1);
                }
            }
        }
    } else {
        // The plug fan.
        const double qq = prima ? 0 : quotaPiastra;
        r.attributo = o.Verticale ? 2.0 : 1.0;
        r.X1 = SC + p + SO - 100 + qq - (!senzaSerranda && numDoppio == 2 ? k + 100 : 0);
        r.X2 = p;
        r.layer = layerQuote;
        if (laterale) {
            if (ditta == 3) {
                r.Y1 = GetQuotaAsse();
                r.Y2 = r.Y1 + lb;
                r.parametro = H - p;
            } else {
                r.Y1 = altezzaBasamento + q.Y0 + altezzaAntivibranti + quotaBocca - std::trunc((lb - 30) / 2);
                r.Y2 = r.Y1 + lb - 30;
            }
        } else {
            r.Y1 = (o.GetBaseEsterna(pos) - aB) / 2 + p;
            r.Y2 = r.Y1 + aB;
            r.attributo = 1.0;
            r.parametro = BOUT - p;
            if (coppia) {
                const double v = tetto ? Pb.y : Pb.x;
                const double s = numDoppio == 2 ? W - 2 * v - 2 * lb : o.GetBaseEsterna(pos) - 2 * aB - 2 * v;
                r.X2 = v + p;
                r.Y1 = r.X2 + lb;
                r.Y2 = r.Y1 + s;
                r.parametro = r.Y2 + lb;
                segmentiGemelli(r, numDoppio == 2 ? W + p : o.GetBaseConPareti(pos) - p);
            }
        }
        if (!senzaSerranda) {
            const double xs = SO - k + p - (prima || isGiunzione(precedente) ? p : 0);
            if (laterale) {
                if (!centri.empty())
                    for (double c : centri)
                        simboloA(xs, k, c - S1 / 2, c + S1 / 2, 1, S1);
                else
                    simboloA(xs, k, (Hc - S1) / 2, (Hc - S1) / 2 + S1, 1, S1);
            } else if (!tetto) {
                if (!centri.empty()) {
                    for (double c : centri)
                        simboloA(xs, k, c - S2 / 2, c + S2 / 2, 4, S2);
                } else {
                    simboloA(xs, k, q.fanY - S1 / 2, q.fanY - S1 / 2 + S2, 4, S2);
                    if (gemelli) simboloA(xs, k, q.fan2Y - S1 / 2, q.fan2Y - S1 / 2 + S1, 4, S1);
                }
            }
            if (gemellare == 581) {
                const double xo = SC + SO + p + (ultima || isGiunzione(seguente) ? p : 0);
                if (laterale) {
                    const double y = (o.GetAltezzaEsterna(pos) - D2) / 2 + p;
                    simboloA(xo, k, y, y + D2, 1, D2);
                } else if (gemelli) {
                    simboloA(xo, k, p + Pd.x, p + Pd.x + D1, 4, D1);
                    simboloA(xo, k, q.Y2 - p - Pd.x - D1, q.Y2 - p - Pd.x, 4, D1);
                }
            }
        }
    }

    // The outlet dimension: the fan wall's segments in its place.
    auto appendi = [&](const infoOggettiCad& rec) {
        if (!centri.empty()) {
            // The segments stand at the dimension's place along the module.
            infoOggettiCad modello = rec;
            modello.X2 = modello.X1;
            modello.parametro = 0;
            AddLineeFanWall(cad, modello, std::fabs(rec.Y2 - rec.Y1) / 2, centri, rec.X2, rec.parametro);
        } else
            cad.Add(rec);
    };
    appendi(r);
    if (!plug && laterale && pos == o.GetNumSezioni() - 1 && (bocca == 148 || bocca == 176)) {
        infoOggettiCad copia = r;
        copia.vista = 2;
        if (GetLineaProdotto() == 1) copia.X1 = BIN / 2;
        appendi(copia);
    }

    // The section's own damper and its dimension.
    const std::pair<size_t, size_t> inizioPropria(size_t(cad.size()), module->Disegni.size());
    const int serranda = GetValoreAccessorio(176);
    const bool propria = plug ? (ultima && serranda == kSerrandaTestata) || gemellare == 581
                              : (prima && serranda == kSerrandaTestata) || gemellare == 581;
    if (!propria) return inizioPropria;
    if (!plug) {
        std::array<double, 4> rettangolo = DimensioniModulo[laterale ? 0 : 1];
        BuildSviluppoPannello(this, 1, rettangolo, 1, 0, pos);
        const double y = laterale ? p + Pd.y : p + Pd.x;
        const double misura = laterale ? D2 : D1;
        cad.Add(LineaCad(SO, y, SO + p, y, vista, short(pos)));
        cad.Add(LineaCad(SO, y + misura, SO + p, y + misura, vista, short(pos)));
        if (!laterale && numDoppio == 2) {
            const double y1 = BIN + p - Pd.x - D1;
            cad.Add(LineaCad(SO, y1, SO + p, y1, vista, short(pos)));
            cad.Add(LineaCad(SO, y1 + D1, SO + p, y1 + D1, vista, short(pos)));
        }
        infoOggettiCad ds = r;
        ds.tipo = 5;
        ds.X1 = SO - 100;
        ds.attributo = 1.0;
        ds.Y1 = y;
        ds.Y2 = y + misura;
        ds.parametro = laterale ? H - p : BOUT - p;
        ds.layer = layerQuote;
        ds.X2 = p;
        if (!laterale && numDoppio == 2) {
            ds.X2 = Pd.x + p;
            ds.Y1 = ds.X2 + D1;
            ds.Y2 = ds.Y1 + (W - 2 * Pd.x - 2 * D1);
            ds.parametro = ds.Y2 + D1;
            segmentiGemelli(ds, W);
        } else if (!laterale && numDoppio == 1) {
            ds.X2 = p;
            ds.Y1 = Pd.x + p;
            ds.Y2 = ds.Y1 + D1;
            ds.parametro = o.GetBaseConPareti(pos) - p;
        }
        cad.Add(ds);
        if (laterale) {
            ds.vista = o.Verticale ? 2 : 0;
            ds.X1 = BIN / 2;
            cad.Add(ds);
        }
    } else {
        infoOggettiCad ds = quotaVuota(vista, 5, 2.0, pos);
        ds.layer = QStringLiteral("QUOTE");
        ds.X1 = SC + SO + 100 + (senzaSerranda ? 0 : k);
        ds.X2 = p;
        if (laterale) {
            ds.Y1 = p + Pd.y;
            ds.Y2 = ds.Y1 + D2;
            ds.parametro = Hc - p;
        } else if (numDoppio == 2) {
            ds.X2 = Pd.x + p;
            ds.Y1 = ds.X2 + D1;
            ds.Y2 = ds.Y1 + (W - 2 * Pd.x - 2 * D1);
            ds.parametro = ds.Y2 + D1;
            segmentiGemelli(ds, W + p);
        } else {
            ds.Y1 = p + Pd.x;
            ds.Y2 = ds.Y1 + D1;
            ds.parametro = o.GetBaseConPareti(pos) - p;
        }
        cad.Add(ds);
    }
    return inizioPropria;
}

} // namespace zan
