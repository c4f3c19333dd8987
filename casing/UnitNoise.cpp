// The unit's noise: the sound levels each fan gives at the unit's openings
// and through the casing, after the sections between the fan and the
// opening, with their A-weighted totals; and their lines in the price detail.
#include "casing/UnitNoise.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>

namespace zan {

namespace {

// A side-B run of sections up to this length (mm) does not attenuate.
constexpr double kSogliaLatoB = 50;
// The key of the minimum-level row, the casing rows and the face-area classes.
constexpr int kIdRumoreMinimo = 390;
constexpr int kIdInvolucro = 34;
constexpr int kIdAreaFrontale = 901;

QString cFormat(const char* format, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return QString::fromLatin1(buf);
}

QString testo(int id) {
    QString out;
    thePrintTextTable.GetText(id, out);
    return out;
}

QString banda(double v) {
    return cFormat("%.1f", std::isfinite(v) ? std::fabs(v) : 0.0);
}

// One fan kept by the calculation and where its accumulators live.
struct Fan {
    CBaseSect* sezione = nullptr;
    AccumuloRumore* accumulo = nullptr;
    int orientamento = 0;
};

// The eight bands of the current row of an ATTENUAZIONI_SEZ query (columns 3 to 10).
BandeOttava bandeRiga(const CPrezzi& rs) {
    BandeOttava b{};
    for (int k = 0; k < 8; ++k)
        b[size_t(k)] = rs.GetDouble(3 + k);
    return b;
}

// The face-area class of a passage of `area` m2: 901 up to 1, 902 up to 3,
// 903 up to 6, 904 above.
int classeArea(double area) {
    if (area <= 1) return kIdAreaFrontale;
    if (area <= 3) return kIdAreaFrontale + 1;
    if (area <= 6) return kIdAreaFrontale + 2;
    return kIdAreaFrontale + 3;
}

} // namespace

double TotalePesatoA(const double* bande) {
    double somma = 0;
    for (size_t k = 0; k < 8; ++k) {
        if (!std::isfinite(bande[k])) return 0;
        somma += std::pow(10.0, (bande[k] - kCorrezioniPesaturaA[k]) / 10.0);
    }
    if (!(somma > 0) || !std::isfinite(somma)) return 0;
    const double totale = 10.0 * std::log10(somma);
    return totale > 10 ? totale : 0;
}

void COffer::CalcolaRumore() {
    // 1. An empty table.
    for (auto& riga : TabellaRumore)
        std::fill(riga.begin(), riga.begin() + 9, 0.0);

    // 2. The fans: every accumulator zeroed; the last supply and the last
    // return fan are kept. A fan without sound data keeps its accumulators
    // here, for this run only.
    std::deque<AccumuloRumore> propri;
    std::vector<Fan> fans;
    Fan S, R;
    const int n = GetNumSezioni();
    for (int j = 0; j < n; ++j) {
        CBaseSect* s = GetSezione(j);
        if (!s || s->IdSezione != SezVentilatore) continue;
        auto* dati = dynamic_cast<IRumoreVentilatore*>(s);
        AccumuloRumore* acc = dati ? &dati->GetAccumuloRumore() : &propri.emplace_back();
        *acc = AccumuloRumore{};
        Fan f{s, acc, Verticale ? 0 : int(s->FlussoInverso)};
        fans.push_back(f);
        (s->VentilatoreRipresa == 0 ? S : R) = f;
    }

    // 3. The sections on each fan's line attenuate the side they lie on; a
    // side-B run counts only once it is longer than the threshold.
    CBaseSect* P = PosRipresa != -1 ? GetSezione(PosRipresa) : nullptr;
    const auto accumula = [](Fan& f, CBaseSect* x, int j) {
        x->LoadAttenuazione(x->IdSezione, 0);
        const int pos = f.sezione->GetPosizione() - 1;
        const double lunghezza = x->GetLunghezza();
        if ((j < pos && f.orientamento == 0) || (j > pos && f.orientamento == 1)) {
            f.accumulo->Lunghezza[0] += lunghezza;
            x->SubtractAttenuazione(f.accumulo->Spettro[0].data());
        } else {
            f.accumulo->Lunghezza[1] += lunghezza;
            if (f.accumulo->Lunghezza[1] > kSogliaLatoB)
                x->SubtractAttenuazione(f.accumulo->Spettro[1].data());
        }
    };
    for (int j = 0; j < n; ++j) {
        CBaseSect* x = GetSezione(j);
        if (!x || x->IdSezione == SezVentilatore) continue;
        const bool divisione = HasRipresa() && x->GetPosizione() == PosRipresa + 1;
        const bool inP = P && P->GetPosizione() == x->GetPosizione();
        if (S.sezione && (x->IsSezRipresa == S.sezione->VentilatoreRipresa || inP || divisione))
            accumula(S, x, j);
        if (divisione) continue;
        if (R.sezione && (x->IsSezRipresa == R.sezione->VentilatoreRipresa || inP)) accumula(R, x, j);
    }

    // 4. Each fan's rows: its spectra less its own (negative) band array of
    // each side; row 4 the radiated spectrum of the loudest fan (the earlier
    // on equal levels).
    double massimo = 0;
    for (Fan& f : fans) {
        const int prima = f.sezione->VentilatoreRipresa == 0 ? 0 : 2;
        for (int lato = 0; lato < 2; ++lato) {
            f.sezione->LoadAttenuazione(lato, 0);
            auto& riga = TabellaRumore[size_t(prima + lato)];
            for (size_t k = 0; k < 8; ++k) {
                const double v = f.accumulo->Spettro[size_t(lato)][k] - f.sezione->Attenuazioni[k];
                riga[k] = std::isfinite(v) ? v : 0.0;
            }
        }
        const auto* dati = dynamic_cast<const IRumoreVentilatore*>(f.sezione);
        if (!dati) continue;
        const auto livelli = dati->GetLivelliSonori();
        const double L = *std::max_element(livelli.begin(), livelli.end());
        if (L > massimo) {
            const BandeOttava irradiato = dati->GetSpettroIrradiato();
            for (size_t k = 0; k < 8; ++k)
                TabellaRumore[4][k] = std::isfinite(irradiato[k]) ? irradiato[k] : 0.0;
            massimo = L;
        }
    }

    // 5. and 6. The minimum levels, then every row's total.
    ApplicaRumoreMinimo();
    for (auto& riga : TabellaRumore)
        riga[8] = TotalePesatoA(riga.data());
}

void COffer::ApplicaRumoreMinimo() {
    bool conVentilatore = false;
    for (int j = 0; j < GetNumSezioni() && !conVentilatore; ++j) {
        const CBaseSect* s = GetSezione(j);
        conVentilatore = s && s->IdSezione == SezVentilatore;
    }
    if (!conVentilatore) return;
    CPrezzi rs;
    if (!rs.Open(QStringLiteral("SELECT * FROM ATTENUAZIONI_SEZ WHERE IDSEZIONE = ?"), 0,
                 {kIdRumoreMinimo}) ||
        !rs.HasRow())
        return;
    const BandeOttava minimo = bandeRiga(rs);
    for (int r = 0; r <= 4; ++r) {
        if ((r == 2 || r == 3) && PosRipresa == -1) continue;
        for (size_t k = 0; k < 8; ++k)
            if (std::isfinite(minimo[k]) && minimo[k] > TabellaRumore[size_t(r)][k])
                TabellaRumore[size_t(r)][k] = minimo[k];
    }
}

void COffer::FillGrigliaRumore(CCoreGrid* griglia, int& riga) {
    if (!griglia) return;
    const auto nuova = [&]() {
        ++riga;
        return griglia->InsertRows(riga, 1);
    };
    grid::CellStyle grassetto;
    grassetto.fontWeight = 700;
    const auto bande = [&](const double* v) {
        for (int k = 0; k < 8; ++k)
            griglia->SetValueRange(riga, 18 + 3 * k, banda(v[k]));
    };
    const auto rigaValori = [&](int idTesto, const double* v) {
        griglia->SetValueRange(riga, 3, testo(idTesto));
        griglia->SetValueRange(riga, 16, testo(42160));
        bande(v);
    };

    // 1. and 2. The title and the column headings.
    if (!nuova()) return;
    griglia->SetValueRange(riga, 3, testo(42000));
    grid::CellStyle titolo = grassetto;
    titolo.fontSize = 8;
    griglia->SetStyleRange(riga, 3, riga, 3, titolo);
    if (!nuova()) return;
    griglia->SetValueRange(riga, 16, testo(42010));
    for (int k = 0; k < 8; ++k)
        griglia->SetValueRange(riga, 18 + 3 * k, testo(42020 + 10 * k));
    griglia->SetValueRange(riga, 41, testo(42100));
    griglia->SetStyleRange(riga, 41, riga, 41, grassetto);

    // 3. The table: return fan, supply fan, radiated.
    const std::pair<int, int> righe[] = {{2, 42110}, {3, 42120}, {0, 42130}, {1, 42140}, {4, 42150}};
    for (const auto& [r, id] : righe) {
        if (!nuova()) return;
        rigaValori(id, TabellaRumore[size_t(r)].data());
        griglia->SetValueRange(riga, 42, banda(TabellaRumore[size_t(r)][8]));
        griglia->SetStyleRange(riga, 42, riga, 42, grassetto);
    }

    // 4. The casing's insulation by the unit's panel code.
    {
        CPrezzi rs;
        if (rs.Open(QStringLiteral("SELECT * FROM ATTENUAZIONI_SEZ WHERE IDSEZIONE = ? AND CODICE = ?"), 0,
                    {kIdInvolucro, ComponentiStruttura[4].Codice}) &&
            rs.HasRow()) {
            const BandeOttava b = bandeRiga(rs);
            if (!nuova()) return;
            rigaValori(42170, b.data());
        }
    }

    // 5. The face-area class of the supply passage; an entry at the table's
    // first place counts as none.
    const double area = double(GetBase(99)) * double(GetAltezza(99)) / 1000000.0;
    const int classe = classeArea(area);
    const auto& tabella = theCatalogoSezioni().Attenuazioni();
    const auto it =
        std::find_if(tabella.begin(), tabella.end(), [&](const auto& e) { return e[0] == classe; });
    if (it != tabella.end() && it != tabella.begin()) {
        if (!nuova()) return;
        rigaValori(42180, it->data() + 1);
    }

    // 6. Every section's attenuation, grouped by line.
    const auto intestazione = [&](int id) {
        if (!nuova()) return false;
        griglia->SetValueRange(riga, 3, testo(id));
        griglia->SetStyleRange(riga, 3, riga, 3, grassetto);
        return true;
    };
    const auto sezioniModuli = [&](const std::vector<infoPannelliSezione>& moduli, bool inverti) {
        const auto modulo = [&](const infoPannelliSezione& m) {
            if (m.TipoModulo >= 1) return;
            const auto sezione = [&](CBaseSect* s) {
                if (s) s->FillRigaRumore(griglia, riga, m.OnTopModulo != 0);
            };
            if (inverti)
                std::for_each(m.Sezioni.rbegin(), m.Sezioni.rend(), sezione);
            else
                std::for_each(m.Sezioni.begin(), m.Sezioni.end(), sezione);
        };
        if (inverti)
            std::for_each(moduli.rbegin(), moduli.rend(), modulo);
        else
            std::for_each(moduli.begin(), moduli.end(), modulo);
    };
    if (!ModuliRumoreRipresa.empty()) {
        if (!intestazione(42190)) return;
        sezioniModuli(ModuliRumoreRipresa, InvertiRipresa != 0);
        if (!ModuliMandata.empty()) {
            if (!intestazione(42200)) return;
            sezioniModuli(ModuliMandata, InvertiMandata != 0);
        }
    } else if (!ModuliMandata.empty()) {
        if (!intestazione(42200)) return;
        sezioniModuli(ModuliMandata, InvertiMandata != 0);
    } else if (PosRipresa == -1) {
        bool inverti = false;
        for (int j = 0; j < GetNumSezioni(); ++j)
            if (const CBaseSect* s = GetSezione(j); s && s->IdSezione == SezVentilatore)
                inverti = s->FlussoInverso != 0;
        if (!intestazione(42200)) return;
        sezioniModuli(Moduli, inverti);
    } else {
        const int p = PosRipresa;
        if (!intestazione(42190)) return;
        for (int j = 0; j <= p && j < GetNumSezioni(); ++j)
            if (CBaseSect* s = GetSezione(j)) s->FillRigaRumore(griglia, riga, j != p);
        if (!intestazione(42200)) return;
        for (int j = p; j < GetNumSezioni(); ++j)
            if (CBaseSect* s = GetSezione(j)) s->FillRigaRumore(griglia, riga, false);
    }
}

} // namespace zan
