// The fan section's symbol: the main picture chosen from the arrangement and
// the fan's kind, and the outlet damper and flexible joint drawn where the
// air leaves the fan (by its place in the unit and its inverted flag).
#include "sections/fans/VentSimbolo.h"

#include "foundation/pictures/EMF.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "sections/fans/VentMandata.h"

#include <cmath>
#include <memory>

namespace zan {
namespace ventsimbolo {

QString NomeImmagine(int disposizione, bool plug, bool ec, bool affiancata, bool sopra, bool dueMotori,
                     bool doppio) {
    QString n;
    switch (disposizione) {
    case 148:
        n = QStringLiteral("Vent1A");
        break;
    case 149:
        n = QStringLiteral("Vent2");
        break;
    case 150:
        n = QStringLiteral("Vent3");
        break;
    case 176:
        n = QStringLiteral("Vent1B");
        break;
    default:
        break;
    }
    if (plug) n = ec ? QStringLiteral("VentEC") : QStringLiteral("VentPL");
    if (affiancata) {
        if (sopra)
            n = plug ? QStringLiteral("VentPF_affSx") : QStringLiteral("Vent1AaffSx");
        else
            n = plug ? QStringLiteral("VentPF_Aff") : QStringLiteral("Vent1Aaff");
    }
    if (n.isEmpty()) return {};
    if (dueMotori) n += QStringLiteral("2M");
    if (doppio) n += QStringLiteral("Doppio");
    return n + QStringLiteral(".emf");
}

namespace {

const QString kSerrInt = QStringLiteral("serrVentInt.emf");
const QString kSerrIntPF = QStringLiteral("serrVentIntPF.emf");
const QString kSerrBasso = QStringLiteral("serrVentIntBasso.emf");
const QString kSalOriz = QStringLiteral("Salorizzontale.emf");
const QString kSalVert = QStringLiteral("Salverticale.emf");
const QString kGiuntoInt = QStringLiteral("giuntovertInt.emf");
const QString kGiuntoIntPF = QStringLiteral("giuntovertIntPF.emf");
const QString kGiuntoBasso = QStringLiteral("giuntovertIntBasso.emf");
const QString kGiuntoV = QStringLiteral("giuntov.emf");
const QString kGiuntoH = QStringLiteral("giuntoh.emf");

QString nomeSerranda(const PostoSimbolo& p) {
    const QString& interna = p.disposizione == 176 ? kSerrBasso : kSerrInt;
    QString n;
    if (p.primo) {
        n = p.penultimo ? kSalOriz : interna;
        if (p.inv != p.verticale || (!p.inv && !p.verticale && p.plug)) n = kSalOriz;
    } else if (p.ultimo) {
        n = p.lato ? interna : kSalOriz;
    } else {
        n = interna;
    }
    if (p.sopra) n = kSalOriz;
    if (p.disposizione == 148 && p.plug && n == kSerrInt) n = kSerrIntPF;
    return n;
}

QString nomeGiunto(const PostoSimbolo& p) {
    if (p.disposizione == 149) return kGiuntoH;
    const QString& interna = p.disposizione == 176 ? kGiuntoBasso : kGiuntoInt;
    QString n;
    if (p.primo) {
        n = p.penultimo ? kGiuntoV : interna;
        if ((!p.lato && p.verticale) || (p.lato && !p.verticale)) n = kGiuntoV;
    } else if (p.ultimo) {
        n = p.lato ? interna : kGiuntoV;
    } else {
        n = interna;
    }
    if (p.sopra) n = kGiuntoV;
    if (p.plug && n == kGiuntoInt) n = kGiuntoIntPF;
    return n;
}

bool bandaSerranda(const PostoSimbolo& p) {
    if (p.ultimo && !p.inv) return true;
    if (!p.plug) return p.primo && (p.inv ? !p.verticale : p.ripresa);
    return p.primo && (p.inv ? p.ripresa : !p.verticale);
}

bool sinistraSerranda(const PostoSimbolo& p) {
    if (!p.plug) {
        if (p.ultimo && p.inv) return true;
        if (p.primo && !p.ultimaSottoDopo) return p.inv ? !p.verticale : p.ripresa;
        return !p.inv && p.ripresa;
    }
    if (p.ultimo && !p.inv) return true;
    if (p.primo) {
        if (p.ultimaSottoDopo) return p.inv && p.ripresa;
        return p.inv ? p.ripresa : !p.verticale;
    }
    return p.inv && p.ripresa;
}

void bande(Sovrapposizione& o, const PostoSimbolo& p, bool serranda) {
    if (p.disposizione == 176) {
        o.top = 0.32;
        o.altezza = serranda ? 0.46 : 0.45;
    } else if (p.plug) {
        o.top = 0.2;
        o.altezza = 0.8 * 0.6; // the bottom 0.4 of the rest above the box's bottom
    } else {
        o.top = 0.11;
        o.altezza = 0.45;
    }
    if (p.ripresa && (serranda ? p.inv : !p.lato)) {
        o.top = p.disposizione == 176 ? 0.055 : 0.03;
        o.altezza = 0.5;
    }
}

} // namespace

std::vector<Sovrapposizione> Sovrapposizioni(const PostoSimbolo& p) {
    std::vector<Sovrapposizione> out;
    const int d = p.disposizione;
    using Posto = Sovrapposizione::Posto;
    // A. The outlet damper.
    bool serrandaVerticale = false;
    if (p.serranda && (d == 148 || d == 176)) {
        Sovrapposizione a;
        a.nome = nomeSerranda(p);
        a.banda = bandaSerranda(p);
        bande(a, p, true);
        a.offsetRipresa = p.ripresa;
        const bool sinistra = sinistraSerranda(p);
        a.posto = sinistra ? Posto::Prima : p.plug ? Posto::Dentro : Posto::Dopo;
        // The upper deck runs the other way: the damper moves back before a
        // housed fan's symbol, to the left edge of a plug fan's.
        if (p.sopra) a.posto = p.plug ? Posto::Dentro : Posto::Prima;
        const bool T = p.gemellare == 582 &&
                       ((p.inv && !p.sopra) || (p.plug && !p.inv && (p.ripresa || p.sopraDopoRipresa)));
        a.cresce = !p.sopra && !T && !p.plug && a.posto == Posto::Dopo;
        if (!T) out.push_back(a);
        if (p.gemellare == 581 || T) {
            Sovrapposizione b = a;
            b.secondaria = true;
            b.cresce = false;
            b.posto = Posto::Dentro;
            if (!p.plug) {
                if (p.sopra) {
                    b.nome = kSalOriz;
                    b.spostamento = 1;
                } else if (p.ripresa) {
                    b.nome = kSerrInt;
                    b.spostamento = 1.15;
                } else {
                    b.nome = kSalOriz;
                    b.spostamento = -1.15;
                }
            } else if (p.sopra) {
                b.nome = kSalOriz;
                b.spostamento = 1;
            } else {
                const bool estremo = p.penultimo || p.primo || p.ultimo;
                b.nome = estremo ? kSalOriz : kSerrIntPF;
                b.spostamento = 1 + (p.penultimo || p.ultimo ? 0.135 : 0);
                b.cresce = !estremo;
            }
            out.push_back(b);
        }
    } else if (p.serranda && d == 149) {
        Sovrapposizione a;
        a.nome = kSalVert;
        a.posto = Posto::Sopra;
        if (p.penultimo) {
            a.x0 = 0.45, a.larghezza = 0.41;
        } else if (p.primo) {
            a.x0 = 0.47, a.larghezza = 0.43;
        } else if (p.ultimo) {
            a.x0 = 0.59, a.larghezza = 0.33;
        } else {
            a.x0 = 0.47, a.larghezza = 0.43;
        }
        if (p.lato) {
            if (p.verticale && p.primo)
                a.x0 = 0.08, a.larghezza = 0.42;
            else if (p.primo)
                a.x0 = 0.105, a.larghezza = 0.325;
            else if (p.ultimo)
                a.x0 = 0.04, a.larghezza = 0.31;
        } else if (p.verticale && p.primo) {
            a.x0 -= 0.02;
            a.larghezza = 0.33;
        }
        if (p.sopra) {
            if (p.primo && !p.lato)
                a.x0 -= 0.5, a.larghezza = -0.3;
            else if (p.ultimo && p.lato)
                a.x0 += 0.065, a.larghezza = 0.33;
        }
        out.push_back(a);
        serrandaVerticale = true;
    }
    // B. The flexible joint.
    const bool giunto = p.giunto && (d == 148 || (!p.plug && (d == 176 || d == 149)));
    if (giunto) {
        Sovrapposizione b;
        b.nome = nomeGiunto(p);
        if (d == 149) {
            b.posto = Posto::Sopra;
            b.sopraSerranda = serrandaVerticale;
            if (p.ultimo || p.posizione1)
                b.x0 = 0.59, b.larghezza = 0.33;
            else if (p.primo)
                b.x0 = 0.62, b.larghezza = 0.35;
            else
                b.x0 = 0, b.larghezza = 1;
        } else {
            b.banda = (p.ultimo && !p.lato) || (p.primo && p.lato != p.verticale);
            bande(b, p, false);
            b.offsetRipresa = p.ripresa;
            b.posto = p.lato && (p.ultimo || p.primo) ? Posto::Prima : Posto::Dopo;
            b.cresce = d == 148 && b.posto == Posto::Dopo;
        }
        out.push_back(b);
    }
    return out;
}

PostoSimbolo PostoDi(const CVentMandata& f) {
    PostoSimbolo p;
    const COffer* o = f.Offerta;
    p.disposizione = f.GetValoreAccessorio(opzvent::Disposizione);
    p.serranda = f.GetValoreAccessorio(opzvent::SerrandaMandata) != opzvent::NessunaSerranda;
    p.giunto = f.GetValoreAccessorio(opzvent::GiuntoMandata) == 157;
    p.gemellare = f.GetValoreAccessorio(opzvent::Gemellare);
    p.plug = f.IsPlugFan();
    p.primo = f.IsPrimaSezione();
    p.ultimo = f.IsUltimaSezione();
    const int pos = f.Posizione;
    p.sopra = f.OnTop != 0;
    p.inv = f.INV != 0;
    p.lato = f.FlussoInverso != 0;
    p.posizione1 = pos == 1;
    if (o) {
        p.penultimo = pos + 1 == o->GetNumSezioni();
        p.verticale = o->Verticale;
        p.ripresa = o->Verticale && o->PosRipresa >= pos;
        p.sopraDopoRipresa = p.sopra && o->PosRipresa != -1 && pos >= o->PosRipresa;
        p.ultimaSottoDopo = o->GetUltimaPosSotto() == pos + 1;
    }
    return p;
}

} // namespace ventsimbolo

using namespace ventsimbolo;

void CVentMandata::UpdateImmagine(int optionId, int valueId) {
    CaricaImmagine(QStringLiteral("Vent1A.emf"));
    if (optionId != opzvent::Disposizione || valueId == -1) return;
    if (valueId == 148 || valueId == 149 || valueId == 150 || valueId == 176) EstensioneSopra = 0;
    const bool ec = ditta == 3 && SERIEVENTILATORE == 2 && !PMBLUE;
    const bool affiancata = Offerta && Offerta->IsAffiancataDaPos();
    const bool dueMotori =
        GetValoreAccessorio(opzvent::MotoriPerVentilatore) != opzvent::UnMotore && numDoppio == 0;
    const bool doppio = numDoppio == 2 || ZWALL != 1;
    const QString nome = NomeImmagine(valueId, IsPlugFan(), ec, affiancata, OnTop != 0, dueMotori, doppio);
    if (!nome.isEmpty()) CaricaImmagine(nome);
}

int CVentMandata::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    UpdateImmagine(opzvent::Disposizione, GetValoreAccessorio(opzvent::Disposizione));
    DisegnaChiusura = 1;
    const PostoSimbolo posto = PostoDi(*this);
    const std::vector<Sovrapposizione> lista = Sovrapposizioni(posto);

    // The overlays' pictures, each for this drawing only.
    std::vector<std::unique_ptr<CEMF>> immagini;
    for (const Sovrapposizione& s : lista) {
        auto pic = std::make_unique<CEMF>();
        if (!pic->Load(theCartellaDisegni() + s.nome) || pic->GetWidth() <= 0 || pic->GetHeight() <= 0) {
            qWarning("Fan symbol: the picture %s did not load; nothing drawn for it", qPrintable(s.nome));
            pic.reset();
        }
        immagini.push_back(std::move(pic));
    }
    // The symbol's own box (without the door pictures), from a measuring
    // pass: it sizes the overlays drawn before the symbol, which then moves
    // right by their width.
    CBaseSect::DrawSimbolo(nullptr, l, t, r, b, false);
    const QRect box0 = RettSimbolo;
    const int m0 = std::abs(box0.bottom() - box0.top());
    auto larghezzaDi = [&](size_t i, double altezza) {
        const CEMF* pic = immagini[i].get();
        return pic ? int(std::lround(altezza * pic->GetWidth() / pic->GetHeight())) : 0;
    };
    int prima = 0;
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].posto == Sovrapposizione::Posto::Prima)
            prima += larghezzaDi(i, lista[i].banda ? lista[i].altezza * m0 : m0);

    const int w = CBaseSect::DrawSimbolo(dc, l + prima, t, r == 0 ? 0 : r + prima, b, draw);
    const QRect simbolo = box0.translated(prima, 0);
    const int top = std::min(simbolo.top(), simbolo.bottom()),
              bottom = std::max(simbolo.top(), simbolo.bottom());
    const int left = std::min(simbolo.left(), simbolo.right());
    const int ws = std::abs(simbolo.right() - simbolo.left()); // the symbol's own width
    const int m = bottom - top;
    int risposta = w + prima;
    // After the symbol and the door picture drawn beyond it.
    int dopo = std::max({simbolo.left(), simbolo.right(), RettSimbolo.left(), RettSimbolo.right()});
    // Before the symbol and the door picture drawn before it.
    int primaX = std::min({left, RettSimbolo.left(), RettSimbolo.right()});
    int sopraY = top; // the top of what stands above the symbol
    QRect primaSerranda;
    int larghezzaPrimaSerranda = 0;
    const int offsetY = dc && dc->hasAttribDC() ? 10 : 265;
    for (size_t i = 0; i < lista.size(); ++i) {
        const Sovrapposizione& s = lista[i];
        const double bt = s.banda ? top + s.top * m : top;
        const double bh = s.banda ? s.altezza * m : m;
        QRect rett;
        int larghezza = 0;
        switch (s.posto) {
        case Sovrapposizione::Posto::Sopra: {
            const double x1 = left + s.x0 * ws, x2 = x1 + s.larghezza * ws;
            const CEMF* pic = immagini[i].get();
            const double h = pic ? std::abs(x2 - x1) * pic->GetHeight() / pic->GetWidth() : 0;
            const int base = s.sopraSerranda ? sopraY : top;
            rett = QRect(QPoint(int(std::lround(x1)), int(std::lround(base - h))),
                         QPoint(int(std::lround(x2)) - 1, base - 1));
            if (x2 < x1)
                rett = QRect(int(std::lround(x1)), int(std::lround(base - h)), int(std::lround(x2 - x1)),
                             int(std::lround(h)));
            sopraY = int(std::lround(base - h));
            break;
        }
        case Sovrapposizione::Posto::Prima:
            larghezza = larghezzaDi(i, bh);
            // Drawn mirrored: the outlet points away from the symbol.
            rett = QRect(primaX, int(std::lround(bt)), -larghezza, int(std::lround(bh)));
            primaX -= larghezza;
            break;
        case Sovrapposizione::Posto::Dentro:
        case Sovrapposizione::Posto::Dopo: {
            larghezza = larghezzaDi(i, bh);
            int x = s.posto == Sovrapposizione::Posto::Dentro ? left : dopo;
            if (s.secondaria) {
                x = primaSerranda.isNull() ? left : std::min(primaSerranda.left(), primaSerranda.right());
                x += int(std::lround(s.spostamento * ws));
            }
            rett = QRect(x, int(std::lround(bt)), larghezza, int(std::lround(bh)));
            if (s.posto == Sovrapposizione::Posto::Dopo) dopo = x + larghezza;
            break;
        }
        }
        if (!s.secondaria && s.posto != Sovrapposizione::Posto::Sopra && primaSerranda.isNull() &&
            s.nome.contains(QLatin1String("err"), Qt::CaseInsensitive)) {
            primaSerranda = rett;
            larghezzaPrimaSerranda = larghezza;
        }
        if (s.cresce) risposta += larghezza;
        if (s.secondaria && !posto.plug && !posto.sopra && posto.ripresa)
            risposta = std::max(1, int(std::lround(w + prima - 1.95 * larghezzaPrimaSerranda)));
        if (draw && dc && immagini[i]) immagini[i]->Draw(*dc, rett, 0, s.offsetRipresa ? offsetY : 0);
    }
    return risposta;
}

} // namespace zan
