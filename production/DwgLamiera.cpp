// The flat development of one sheet-metal part: its outline from the part's
// dimension values as one closed polyline, and the holes of the part's rows
// of [FORI PER LAMIERE] as circles and four-sided slots, each kind of
// geometry on a layer of its own so that a cutting program takes the
// drawing as it is. Everything is evaluated before the drawing is touched:
// a part that cannot be drawn leaves the drawing as it was.
#include "casing/CasingRecords.h"
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "platform/cad/CadNative.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <cmath>

namespace zan {

const QString CDisegnoProduzione::kLayerSviluppo = QStringLiteral("SVILUPPO");
const QString CDisegnoProduzione::kLayerFori = QStringLiteral("FORI");

namespace {

// The values a part needs at least: the base, its flanges and insets and the quantity.
constexpr size_t kValoriMinimi = 15;
// The values the outline reads (the side insets are the last four).
constexpr size_t kValoriContorno = 19;

QString NomeParte(const CQuotaLamiera& p) {
    return p.codice.trimmed().isEmpty() ? QStringLiteral("(without a code)") : p.codice;
}

} // namespace

std::vector<QPointF> CDisegnoProduzione::ContornoSviluppo(const std::vector<double>& valori, double B) {
    if (valori.size() < kValoriMinimi)
        throw std::invalid_argument("the sheet part has " + std::to_string(valori.size()) +
                                    " dimension values, its outline needs " + std::to_string(kValoriMinimi));
    // A value of 0 or less is an absent segment: it neither moves the pen nor
    // shortens another step.
    auto v = [&](size_t i) { return i < valori.size() && valori[i] > 0 ? valori[i] : 0.0; };
    struct Passo {
        size_t valore;
        double dx, dy;
    };
    const Passo passi[] = {
        {2, v(2) - B, 0},
        {3, v(3) - B, 0},
        {15, 0, v(15)},
        {10, v(10), 0},
        {6, 0, v(6) - B},
        {7, 0, v(7) - B},
        {0, v(0) - v(10) - v(11), 0},
        {6, 0, -(v(6) - B)},
        {7, 0, -(v(7) - B)},
        {11, v(11), 0},
        {17, 0, -v(17)},
        {4, v(4) - B, 0},
        {5, v(5) - B, 0},
        {1, 0, -(v(1) - v(17) - v(18))},
        {5, -(v(5) - B), 0},
        {4, -(v(4) - B), 0},
        {18, 0, -v(18)},
        {13, -v(13), 0},
        {8, 0, -(v(8) - B)},
        {9, 0, -(v(9) - B)},
        {0, -(v(0) - v(12) - v(13)), 0},
        {9, 0, v(9) - B},
        {8, 0, v(8) - B},
        {12, -v(12), 0},
        {16, 0, v(16)},
        {3, -(v(3) - B), 0},
        {2, -(v(2) - B), 0},
        {1, 0, v(1) - v(16) - v(15)},
    };
    std::vector<QPointF> punti{QPointF(0, 0)};
    QPointF penna(0, 0);
    for (const Passo& p : passi) {
        if (v(p.valore) <= 0) continue;
        penna += QPointF(p.dx, p.dy);
        // A step of no length (a flange as long as the allowance) adds no corner.
        if (std::abs(penna.x() - punti.back().x()) < 1e-9 && std::abs(penna.y() - punti.back().y()) < 1e-9)
            continue;
        punti.push_back(penna);
    }
    // The sums of the steps return to the start; a rounding rest is not a corner.
    if (punti.size() > 1 && std::abs(punti.back().x()) < 1e-6 && std::abs(punti.back().y()) < 1e-6)
        punti.back() = QPointF(0, 0);
    return punti;
}

std::vector<CDisegnoProduzione::ForoLamiera> CDisegnoProduzione::SerieFori(QPointF inizio, QPointF fine,
                                                                           double passo, bool lungoY,
                                                                           bool tondo, double misura,
                                                                           double altezza) {
    const double D = lungoY ? fine.y() - inizio.y() : fine.x() - inizio.x();
    int numero = 1;
    double pitch = 0;
    if (passo < 0) {
        const int gaps = std::max(1, 1 + int(std::trunc(std::abs(D) / -passo)));
        numero = gaps + 1;
        pitch = D / gaps;
    } else if (passo > 0) {
        numero = int(std::trunc(std::abs(D) / passo)) + 1;
        pitch = D < 0 ? -passo : passo;
    }
    if (pitch == 0) numero = 1;
    std::vector<ForoLamiera> fori;
    for (int i = 0; i < numero; ++i) {
        const double o = i * pitch;
        ForoLamiera f;
        f.centro = lungoY ? QPointF(inizio.x(), inizio.y() + o) : QPointF(inizio.x() + o, inizio.y());
        f.larghezza = misura;
        f.altezza = tondo ? misura : altezza;
        f.tondo = tondo;
        fori.push_back(f);
    }
    return fori;
}

std::optional<std::vector<CDisegnoProduzione::RigaForo>>
CDisegnoProduzione::LeggiForiLamiera(const db::Database& macchine, const QString& codice) {
    if (!macchine.isOpen()) return std::nullopt;
    // The record binding of the table; the part code is bound, never printed
    // into the statement.
    std::vector<CForiLamieratiAccessor> fori;
    if (!zan::LeggiForiLamiera(macchine, codice, fori)) return std::nullopt;
    std::vector<RigaForo> righe;
    for (const CForiLamieratiAccessor& f : fori) {
        RigaForo r;
        r.x = f.formulaX;
        r.y = f.formulaY;
        r.passo = f.formulaPasso;
        r.misura = f.formulaDimensione;
        r.direzione = f.direzione;
        r.numero = f.formulaNumero;
        r.fineX = f.formulaFineX;
        r.fineY = f.formulaFineY;
        r.tipo = f.tipoForo;
        r.altezza = f.formulaAltezza;
        r.condizione = f.condizione;
        r.rifX = f.riferimentoX;
        r.rifY = f.riferimentoY;
        righe.push_back(r);
    }
    return righe;
}

std::optional<std::vector<CDisegnoProduzione::ForoLamiera>>
CDisegnoProduzione::ForiParte(const CQuotaLamiera& parte, double B, const std::vector<RigaForo>& righe) {
    COffer* o = Offerta();
    std::vector<ForoLamiera> fori;
    for (size_t n = 0; n < righe.size(); ++n) {
        const RigaForo& r = righe[n];
        bool ok = true;
        QString errata;
        auto valuta = [&](const QString& f) {
            const EsitoFormula e = o->ValutaFormula(f, nullptr);
            if (!e.valida && ok) {
                ok = false;
                errata = f;
            }
            return e.valore;
        };
        auto rifiuta = [&] {
            MessageBox(QStringLiteral("Unable to draw metal sheet %1: the formula \"%2\" of its hole row %3 "
                                      "cannot be evaluated")
                           .arg(NomeParte(parte), errata)
                           .arg(n + 1),
                       {}, MsgButtons::Ok, MsgIcon::Error);
        };
        if (!r.condizione.trimmed().isEmpty()) {
            const double c = valuta(r.condizione);
            if (!ok) return rifiuta(), std::nullopt;
            if (c == 0) continue;
        }
        if (r.tipo != 1 && r.tipo != 2) continue; // no other kind of hole is cut
        const double X = valuta(r.x), Y = valuta(r.y), S = valuta(r.misura), P = valuta(r.passo);
        const double T = r.tipo == 2 ? valuta(r.altezza) : S;
        QPointF inizio = GetOrigineLamiera(QPointF(X, Y), nullptr, r.rifX, r.rifY, B, parte), fine = inizio;
        if (P != 0) {
            const double EX = valuta(r.fineX), EY = valuta(r.fineY);
            fine = GetOrigineLamiera(QPointF(EX, EY), nullptr, EX <= 0 ? 1 : 0, EY <= 0 ? 1 : 0, B, parte);
        }
        if (!ok) return rifiuta(), std::nullopt;
        for (const ForoLamiera& f : SerieFori(inizio, fine, P, r.direzione != 0, r.tipo == 1, S, T))
            fori.push_back(f);
    }
    return fori;
}

bool CDisegnoProduzione::DisegnaSviluppoLamiera(const CQuotaLamiera& originale) {
    if (!m_pGraphics || !m_pDoc) {
        MessageBox(QStringLiteral("Unable to draw metal sheet. CAD Engine is not running"));
        return false;
    }
    COffer* o = Offerta();
    if (!o) return false;
    o->TipoDisegnoCorrente = 99;
    CQuotaLamiera parte = originale;
    if (parte.codice.trimmed().isEmpty()) {
        MessageBox(QStringLiteral("Unable to draw metal sheet: the part has no code"), {}, MsgButtons::Ok,
                   MsgIcon::Error);
        return false;
    }
    if (parte.valori.size() < kValoriMinimi) {
        MessageBox(QStringLiteral("Unable to draw metal sheet %1: it has %2 dimension values, %3 are needed")
                       .arg(parte.codice)
                       .arg(parte.valori.size())
                       .arg(kValoriMinimi),
                   {}, MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    // The side insets a shorter list lacks are absent.
    if (parte.valori.size() < kValoriContorno) parte.valori.resize(kValoriContorno, 0.0);
    const int materiale = int(o->EvaluateFormula(parte.formulaMateriale, nullptr));
    const double B = COffer::GetDoppioSpessoreLamiera(parte.spessore, materiale);
    std::vector<QPointF> contorno = ContornoSviluppo(parte.valori, B);

    const std::optional<std::vector<RigaForo>> righe =
        m_righeForiLamiera ? m_righeForiLamiera(parte.codice)
                           : LeggiForiLamiera(theCatalogoSezioni().Macchine(), parte.codice);
    std::vector<ForoLamiera> fori;
    if (righe) {
        auto f = ForiParte(parte, B, *righe);
        if (!f) return false;
        fori = std::move(*f);
    }

    try {
        m_pDoc->Reset();
        while (m_pGraphics->Count() > 0)
            Verifica(m_pGraphics->Remove(m_pGraphics->Count() - 1), "Graphics.Remove");
        CadLayer* layerContorno = Riferimento(m_pLayers, "Layers")->Add(kLayerSviluppo);
        CadLayer* layerFori = m_pLayers->Add(kLayerFori);
        // The closed flag joins the last corner to the first.
        if (contorno.size() > 1 && contorno.back() == contorno.front()) contorno.pop_back();
        if (contorno.size() > 1) {
            CadGraphic* g = CadNative::Make(*m_pGraphics, CadGraphicKind::Polyline);
            for (const QPointF& p : contorno)
                g->AddVertex(p.x(), p.y(), 0);
            g->closed = true;
            Verifica(g->SetLayer(layerContorno->Name()), "Graphic.Layer");
        }
        for (const ForoLamiera& f : fori) {
            const QPointF c = f.centro;
            if (f.tondo)
                layerFori->AddCircle(c, c + QPointF(f.larghezza / 2, 0));
            else
                layerFori->AddRectangle(c + QPointF(f.larghezza / 2, f.altezza / 2),
                                        c - QPointF(f.larghezza / 2, f.altezza / 2));
        }
        m_dZoom = 1.0;
        FitViewToWindow();
        m_pDoc->Update();
    } catch (const CadErrore& e) {
        MessageBox(e.Testo(), e.chiamata);
        return false;
    }
    if (!righe)
        MessageBox(QStringLiteral("The holes of metal sheet %1 cannot be read: it is drawn without holes")
                       .arg(parte.codice),
                   {}, MsgButtons::Ok, MsgIcon::Warning);
    return true;
}

void CDisegnoProduzione::DrawSviluppoLamiera(long itemData) {
    if (!m_pGraphics) {
        MessageBox(QStringLiteral("Unable to draw metal sheet. CAD Engine is not running"));
        return;
    }
    COffer* o = Offerta();
    if (!o) return;
    const int basso = int(itemData & 0xFFFF), alto = int((itemData >> 16) & 0xFFFF);
    std::vector<CQuotaLamiera>& lista = o->Lamiere;
    if (basso < 10000) {
        CBaseSect* s = o->GetSezione(alto);
        if (!s || basso >= int(s->Lamiere.size())) return;
        s->LamieraCorrente = short(basso);
        DisegnaSviluppoLamiera(s->Lamiere[size_t(basso)]);
        return;
    }
    if (basso < 20000) {
        o->LamieraCorrente = 0;
        if (lista.empty()) {
            MessageBox(QStringLiteral("Unable to find detail for the selected metal sheet"));
            return;
        }
        // A skin's high word is panel type x 10000 + skin x 500 + panel
        // index: the index is what is left over 500.
        const int p = alto % 500;
        o->PannelloCorrente = short(p);
        o->CalcolaLamierati(nullptr, -1, &lista, false);
        // The unit's and the modules' parts carry their index in the list; a
        // panel skin is the only part the pane loaded for it.
        size_t indice = 0;
        if (basso >= 11000 && basso < 11500) indice = size_t(basso - 11000);
        if (basso >= 13000 && basso < 13500) indice = size_t(basso - 13000);
        if (indice >= lista.size()) {
            MessageBox(QStringLiteral("Unable to find detail for the selected metal sheet"));
            return;
        }
        o->LamieraCorrente = short(indice);
        DisegnaSviluppoLamiera(lista[indice]);
        return;
    }
    if (alto >= int(lista.size())) return;
    o->LamieraCorrente = short(alto);
    DisegnaSviluppoLamiera(lista[size_t(alto)]);
}

} // namespace zan
