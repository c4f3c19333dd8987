// The carpentry bill of materials of the casing: per module the frame
// profiles, corner pieces, gaskets, packing, cover sheet, drain pans and the
// sections' sheet elements (pass 1), the base frame (pass 2) and the wall
// omegas (pass 3), with the labour minutes of each per cost centre, and the
// unit's profile list.
#include "casing/ModuleRecords.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

constexpr int kCentriTempi = 20;
constexpr std::size_t kVociFisse = 100; // the sheet entries are appended after these

// The entry written into a module's list: the entry text, the component's
// texts, the unit, quantity, priced amount and factor; priced with the
// component's unit price when `prezzata`.
void ScriviVoce(infoCompStrut& voce, const infoCompStrut& c, int idTesto, const char* unita, double quantita,
                double importo, double fattore, bool prezzata, short tipo = 0) {
    voce = infoCompStrut();
    voce.Descrizione = theTextTable.Text(idTesto).trimmed();
    voce.Testo2 = c.Descrizione;
    voce.Codice = c.Codice;
    voce.Testo3 = c.Testo3;
    voce.Figure[0] = c.Figure[0];
    voce.UnitaMisura = QString::fromLatin1(unita);
    voce.Quantita = quantita;
    voce.Valore1 = importo;
    voce.Peso = fattore;
    voce.Tipo = tipo;
    if (prezzata && c.Prezzo.IsValid()) {
        voce.Prezzo = c.Prezzo;
        voce.Prezzo2 = DoubleToCurrency(CurrencyToDouble(c.Prezzo) * importo);
    }
}

// The label of a sheet material in the sheet entries; 0 keeps the one before.
const char* EtichettaMateriale(int materiale) {
    switch (materiale) {
    case 1:
        return "ZN";
    case 2:
        return "AL";
    case 3:
    case 7:
        return "IX";
    case 4:
        return "PL";
    case 5:
    case 6:
        return "PR";
    default:
        return nullptr;
    }
}

// The buffer's cost centres 1 to 10 added to the module's minutes. The
// work-phase table numbers its phases 1 to 20 without gaps, so cost
// centre k goes to phase k.
void Trasferisci(const double* buffer, std::array<double, 10>& minuti) {
    for (std::size_t k = 0; k < minuti.size(); ++k)
        minuti[k] += buffer[k];
}

// The profile list entry of kind `tipo`, code, compartment marker (and
// flag, unless it is -1) whose length matches (within `tolleranza` mm, or
// exactly when it is 0); null without one. The technical compartment's
// profiles are priced apart, so they never share an entry with the unit's.
ProfiliDim* TrovaProfilo(std::vector<ProfiliDim>& lista, int tipo, const QString& codice, int flag,
                         double vano, double lunghezza, double tolleranza) {
    for (ProfiliDim& p : lista) {
        if (p.Tipo != tipo || p.Codice != codice || p.Vano != vano || (flag != -1 && p.Gruppo != flag))
            continue;
        const bool uguale =
            tolleranza > 0 ? std::fabs(p.Valore - lunghezza) < tolleranza : p.Valore == lunghezza;
        if (uguale) return &p;
    }
    return nullptr;
}

bool EsecuzioneVanoTecnico(const COffer& o) {
    return o.ESECVANOTECNICO == 1 || o.ESECVANOTECNICO == 3 ||
           (o.ESECVANOTECNICO == 2 && GetLineaProdotto() == 1);
}

} // namespace

void COffer::SegnalaComponenteMancante(int indice) {
    if (indice < 0 || indice >= int(ComponentiStruttura.size())) return;
    const infoCompStrut& c = ComponentiStruttura[std::size_t(indice)];
    if (!c.Codice.isEmpty() && !c.Mancante) return;
    const QString chiave = c.Codice.isEmpty() ? QStringLiteral("#%1").arg(indice) : c.Codice;
    SegnalaMancante(chiave,
                    QStringLiteral("NO Profile price: %1")
                        .arg(c.Codice.isEmpty() ? QStringLiteral("component %1").arg(indice) : c.Codice));
}

double COffer::GetAreaCoperturaModulo(int i, double& corsa) {
    const int n = int(Moduli.size());
    if (i < 0 || i >= n) return 0;
    const infoPannelliSezione& m = Moduli[std::size_t(i)];
    const double P = GetProfiloSerie(-1);
    const bool conVano = VanoTecnico != 0;
    double E = i == 0 ? 50 : 0;
    if ((!conVano && i == n - 1) || (conVano && i == n - 2)) E += 50;
    const double larghezza = 2 * P + m.BaseModulo + 100;

    if (conVano && i == n - 1) {
        const double Ls = GetLunghezzaStdVanoTecnico(VanoTecnico);
        double Lv = CalcLunghezzaVanoTecnico();
        if (EsecuzioneVanoTecnico(*this) && GetLineaProdotto() == 1) {
            Lv = 0;
            const int primo = std::max(0, std::min(n - NumModuliVanoTecnico, n - 1));
            for (int j = primo; j < n; ++j)
                Lv += Moduli[std::size_t(j)].LunghezzaInterna;
        }
        return (Lv + 100) * (Ls + 100) / 1000000.0;
    }
    if (Verticale) {
        CBaseSect* ripresa = PosRipresa >= 0 ? GetSezione(PosRipresa) : nullptr;
        const double R = ripresa ? ripresa->GetAltezza() : 0;
        const bool alta = R >= 2401;
        if (m.OnTopModulo || (m.Impilato && !alta)) {
            if (m.Impilato && ((m.TipoModulo == 1 && alta) || !alta)) E += 50;
            corsa += m.LunghezzaInterna + 2 * P;
            return (m.LunghezzaInterna + 2 * P + E) * larghezza / 1000000.0;
        }
        if (m.Impilato && alta) return 0;
        double v = LUNGHEZZA_UTA - corsa;
        for (int j = i + 1; j < n; ++j)
            v -= Moduli[std::size_t(j)].LunghezzaInterna + 2 * P;
        return v <= 0 ? 0 : (v + E) * larghezza / 1000000.0;
    }
    if (m.TipoModulo % 2 == 1) return 0;
    return (m.LunghezzaInterna + 2 * P + E) * larghezza / 1000000.0;
}

double COffer::GetAreaBacinellaModulo(const infoPannelliSezione& m, int* pezzi, double* lunghezza) const {
    const double P = GetProfiloSerie(-1);
    const int D = int(m.BaseModulo + 2 * P - GetSpessorePareti(-1));
    const double H = GetAltezzaBacinella();
    const int massimo = LarghezzaMaxBacinella;
    int quote = 1;
    if (massimo > 0 && D > massimo) {
        quote = 2;
        while (D / quote > massimo)
            ++quote;
    }
    const double a = D / quote;
    double area = 0, totale = 0;
    int n = 0;
    for (const CBaseSect* s : m.Sezioni) {
        if (!s) continue;
        const int indice = s->Posizione - 1;
        const auto r = std::find_if(RiepilogoBacinelle.begin(), RiepilogoBacinelle.end(),
                                    [&](const BacinellaRiep& b) { return b.Indice == indice; });
        if (r == RiepilogoBacinelle.end()) continue;
        for (double b : r->Lunghezze) {
            if (b == 0) continue;
            area += quote * (2 * a * H + b * a + 2 * b * H) / 1000000.0;
            n += quote;
            totale += b;
        }
    }
    if (GetLineaProdotto() == 2) area = 0;
    if (pezzi) *pezzi = n;
    if (lunghezza) *lunghezza = totale;
    return area;
}

void COffer::CalcolaDistintaCarpenteria() {
    RiepilogoProfili.clear();
    ProfiliDimensioni.clear();
    if (GetNumSezioni() == 0) return;

    const double P = GetProfiloSerie(-1);
    const int n = int(Moduli.size());
    double buffer[kCentriTempi];
    auto componente = [&](int k, const infoPannelliSezione& m) -> const infoCompStrut& {
        return ComponentiStruttura[std::size_t(m.ProfiloAlternativo && k <= 3 ? k + 15 : k)];
    };
    for (int k : {0, 1, 2, 3, 5, 6, 7, 8})
        if (ComponentiStruttura[std::size_t(k)].Codice.isEmpty() ||
            ComponentiStruttura[std::size_t(k)].Mancante)
            SegnalaComponenteMancante(k);

    // Pass 1: frame, corners, gaskets, packing, cover sheet, drain pans, sheet elements.
    double corsa = 0;
    for (int i = 0; i < n; ++i) {
        infoPannelliSezione& m = Moduli[std::size_t(i)];
        m.MinutiCentroCosto.fill(0);
        m.MinutiPannelli.fill(0);
        std::fill(buffer, buffer + kCentriTempi, 0.0);
        // The sheet entries of the last run are dropped; entries 4 and 12 belong to the panels.
        m.ComponentiStruttura.resize(kVociFisse);
        for (int k = 0; k <= 14; ++k)
            if (k != 4 && k != 12) m.ComponentiStruttura[std::size_t(k)] = infoCompStrut();
        auto& voci = m.ComponentiStruttura;

        // Frame profiles: three bars of four. Equal bars of the same profile
        // share a record whichever profile set their modules take.
        const double vano = m.IsVanoTecnico ? 1.0 : 0.0;
        const infoCompStrut& telaio = componente(0, m);
        const QString codiceTelaio = telaio.Descrizione;
        const double barre[3] = {m.BaseModulo - 40, m.AltezzaModulo - 2 * P - 40, m.LunghezzaInterna - 40};
        double M = 0;
        for (int b = 0; b < 3; ++b) {
            const double L = barre[b];
            ProfiliDim* p = TrovaProfilo(RiepilogoProfili, 1, codiceTelaio, -1, vano, L, b == 1 ? 0 : 0.2);
            if (p) {
                p->Conta += 4;
            } else if (b != 2 || L > 0) {
                ProfiliDim r;
                r.Tipo = 1;
                r.Codice = codiceTelaio;
                r.Conta = 4;
                r.Valore = L;
                r.Gruppo = m.ProfiloAlternativo;
                r.Vano = vano;
                RiepilogoProfili.push_back(r);
            }
            M += L / 1000 * 4;
            GetTempiComponente(L, buffer, 4, ComponentiStruttura[0].Codice);
            GetTempiComponente(L, buffer, 8, CodiceGuarnizione);
        }
        ScriviVoce(voci[0], telaio, 155000, "KG", M, M * telaio.Peso, telaio.Peso, M != 0, 1);
        const infoCompStrut& guarnizione = ComponentiStruttura[8];
        ScriviVoce(voci[8], guarnizione, 155080, "MT", 2 * M, 2 * M, guarnizione.Peso, 2 * M > 0);

        // Corner pieces.
        const infoCompStrut& angolo = componente(2, m);
        ScriviVoce(voci[2], angolo, 155020, "NR", 0, 8, angolo.Peso, true);
        GetTempiComponente(8, buffer, 8, ComponentiStruttura[2].Codice);

        // Packing.
        const infoCompStrut& imballo = ComponentiStruttura[11];
        if (IMBALLAGGIO) {
            const double W = m.BaseModulo + 2 * P - GetSpessorePareti(-1);
            const double area =
                (2 * (m.LunghezzaInterna + W) * m.AltezzaModulo + m.LunghezzaInterna * W) / 1000000.0;
            ScriviVoce(voci[11], imballo, 155110, "MQ", area, area, imballo.Peso, area > 0);
            GetTempiComponente(area, buffer, 1, QStringLiteral("IMBALLOMQ"));
        } else {
            ScriviVoce(voci[11], imballo, 155110, "MQ", 0, 0, imballo.Peso, false);
        }

        // Cover sheet.
        if (Costruzione != 0) {
            const double A9 = GetAreaCoperturaModulo(i, corsa);
            GetPrezzoLamieraCarpenteria(Costruzione, A9, false);
            const double fattore = SpessoreLamieraCopertura * GetDensitaLamiera(Costruzione);
            ScriviVoce(voci[9], ComponentiStruttura[9], 155090, "KG", A9, A9 * fattore, fattore, A9 > 0);
            // A code below 1 (no choice in the material list) times the zinc-coated
            // sheet, as the sheet price prices it.
            static const char* const kCodici[] = {"LAMZN", "LAMALL", "LAMINOX", "LAMPREP"};
            const QString codice = QString::fromLatin1(kCodici[std::clamp<int>(Costruzione, 1, 4) - 1]);
            double dimensione = LarghezzaLamieraCopertura;
            if (VanoTecnico != 0 && i == n - 1) {
                const int lv = CalcLunghezzaVanoTecnico();
                if (lv > 0) dimensione = lv;
            }
            GetTempiComponente(dimensione, buffer, A9, codice);
        } else {
            ScriviVoce(voci[9], ComponentiStruttura[9], 155090, "KG", 0, 0, 0, false);
        }

        // Drain pans.
        if (ESECUZIONE != 1 && !m.OnTopModulo) {
            int pezzi = 0;
            double lunghezza = 0;
            const double area = GetAreaBacinellaModulo(m, &pezzi, &lunghezza);
            double peso = 0;
            GetPrezzoLamieraBacinella(matBacinella, area, &peso);
            ScriviVoce(voci[10], ComponentiStruttura[10], 155100, "KG", area, peso,
                       area > 0 ? peso / area : 0, area > 0);
            if (lunghezza <= 0) pezzi = 0;
            GetTempiComponente(GetBaseEsterna(99), buffer, pezzi, QStringLiteral("H40297"));
        } else {
            // The unit's drain-pan sheet, whatever module was priced before.
            GetPrezzoLamieraBacinella(matBacinella, 0, nullptr);
            ScriviVoce(voci[10], ComponentiStruttura[10], 155100, "KG", 0, 0, 0, false);
        }

        // Sheet elements of the sections, merged by thickness and material.
        std::vector<infoEl> elementi;
        for (CBaseSect* s : m.Sezioni) {
            if (!s) continue;
            s->GetPrezzoAccessori(Viteria);
            for (const infoEl& e : s->RiepilogoLamiere) {
                auto u = std::find_if(elementi.begin(), elementi.end(), [&](const infoEl& x) {
                    return x.spessore == e.spessore && x.materiale == e.materiale;
                });
                if (u != elementi.end())
                    u->peso += e.peso;
                else
                    elementi.push_back(e);
            }
        }
        QString etichetta;
        for (std::size_t j = 0; j < elementi.size(); ++j) {
            const infoEl& e = elementi[j];
            if (const char* l = EtichettaMateriale(e.materiale)) etichetta = QString::fromLatin1(l);
            infoCompStrut v;
            v.Descrizione = QString::asprintf("CARPENTERIA LAM %s    %2d/10", qPrintable(etichetta),
                                              int(e.spessore * 10));
            v.Testo2 = e.codice;
            v.UnitaMisura = QStringLiteral("KG");
            v.Quantita = v.Valore1 = RoundTo(e.peso, 2);
            v.Peso = 1;
            if (v.Quantita > 0) {
                v.Prezzo = e.prezzoKg;
                v.Prezzo2 = DoubleToCurrency(CurrencyToDouble(e.prezzoKg) * v.Valore1);
            }
            if (j == 0)
                voci[14] = v;
            else
                voci.push_back(v);
        }
        Trasferisci(buffer, m.MinutiCentroCosto);
    }

    // Pass 2: the base frame.
    if (Basamento != 1) {
        const double S = GetAltezzaBasamento(0) - (PIEDINIREG ? 200 : 0);
        const double campata = ComponentiStruttura[4].Valore2;
        for (int c = 0; c < n; ++c) {
            infoPannelliSezione& m = Moduli[std::size_t(c)];
            std::fill(buffer, buffer + kCentriTempi, 0.0);
            const bool vano = VanoTecnico != 0 && NumModuliVanoTecnico > 0 && c >= n - NumModuliVanoTecnico;
            if (m.OnTopModulo) continue;
            if (!vano && !m.LatiChiusi[5] && !(m.Impilato && m.TipoModulo == 0)) continue;
            const double w = vano ? GetLunghezzaVanoTecnicoMin() : GetBase(99);
            if (PIEDINIREG) {
                const int piedini = CalcolaPiedini(c);
                GetTempiComponente(piedini, buffer, piedini, QStringLiteral("PR200"));
            }
            // A module position without its section leaves this module without a base frame.
            bool completo = true, ventilatore = false;
            for (int pos = m.PrimaPos; pos >= 1 && pos <= m.UltimaPos; ++pos) {
                const CBaseSect* s = GetSezione(pos - 1);
                if (!s) {
                    completo = false;
                    break;
                }
                if (s->IdSezione == SezVentilatore) ventilatore = true;
            }
            if (!completo) {
                qWarning("Base frame of module %d: a position without its section, module left out", c + 1);
                continue;
            }
            m.Basamento.clear();
            const double L = 2 * P + m.LunghezzaInterna;
            const double Wa = vano ? 0 : GetSpessorePareti(-1);
            for (int k = 0; k < 2; ++k)
                AggiungiPezzoBasamento(2 * P + 30 + S, L - 125, c, 0);
            for (int k = 0; k < 2; ++k)
                AggiungiPezzoBasamento(2 * P + 40 + S, w + Wa - 125, c, 0);
            if (!vano) {
                if (campata > 0 && w - P > campata) AggiungiPezzoBasamento(2 * P + 30 + S, L - 125, c, 1);
                if (campata > 0 && w - 2 * P > 2 * campata)
                    AggiungiPezzoBasamento(2 * P + 30 + S, L - 125, c, 1);
                // A fan in this module needs a cross member under it.
                if (ventilatore && w > 1400 && w < 2300)
                    AggiungiPezzoBasamento(2 * P + 40 + S, w + Wa - 125, c, 1);
            }
            double Mb = 0;
            int traverse = 0;
            for (const infoBasamento& b : m.Basamento) {
                Mb += b.LunghezzaM;
                if (b.BRINFORZO) ++traverse;
                GetTempiComponente(b.LunghezzaM, buffer, b.LunghezzaM, ComponentiStruttura[5].Codice);
            }
            auto& voci = m.ComponentiStruttura;
            const infoCompStrut& profilo = ComponentiStruttura[5];
            ScriviVoce(voci[5], profilo, 155050, "KG", Mb, Mb * profilo.Peso, profilo.Peso, true);
            ScriviVoce(voci[6], ComponentiStruttura[6], 155060, "NR", 0, 4, ComponentiStruttura[6].Peso,
                       true);
            ScriviVoce(voci[7], ComponentiStruttura[7], 155070, "NR", 0, 2 * traverse,
                       ComponentiStruttura[7].Peso, true);
            GetTempiComponente(4, buffer, 4, ComponentiStruttura[6].Codice);
            GetTempiComponente(2, buffer, 2 * traverse, ComponentiStruttura[7].Codice);
            Trasferisci(buffer, m.MinutiCentroCosto);
        }
    }

    // Pass 3: the wall omegas.
    for (int i = 0; i < n; ++i) {
        infoPannelliSezione& m = Moduli[std::size_t(i)];
        std::fill(buffer, buffer + kCentriTempi, 0.0);
        const infoCompStrut& omega = componente(1, m);
        const double vano = m.IsVanoTecnico ? 1.0 : 0.0;
        double Mo = 0;
        int numero = 0, ultimoTipo = 0;
        for (int w = 0; w < 6 && w < int(m.Pareti.size()); ++w) {
            for (int k = 0; k < m.Pareti[std::size_t(w)].Omega.GetSize(); ++k) {
                const infoOmega& o = m.Pareti[std::size_t(w)].Omega[k];
                if (o.ESCLUDI) continue;
                const double L = o.LUNGHEZZA - (AccorciaOmega ? 40 : 0);
                const int tipo = o.TIPOPROFILO * 10 + 3;
                ultimoTipo = tipo;
                if (L > 0) {
                    ProfiliDim* p = TrovaProfilo(RiepilogoProfili, tipo, omega.Descrizione,
                                                 m.ProfiloAlternativo, vano, L, 0);
                    if (!p) {
                        ProfiliDim r;
                        r.Tipo = tipo;
                        r.Codice = omega.Descrizione;
                        r.Valore = L;
                        r.Gruppo = m.ProfiloAlternativo;
                        r.Vano = vano;
                        RiepilogoProfili.push_back(r);
                        p = &RiepilogoProfili.back();
                    }
                    ++p->Conta;
                    auto e = std::find_if(p->Moduli.begin(), p->Moduli.end(),
                                          [&](const profModulo& x) { return x.modulo == i; });
                    if (e != p->Moduli.end())
                        ++e->quantita;
                    else
                        p->Moduli.push_back(profModulo{short(i), short(w + 1), 1, 0});
                }
                ++numero;
                Mo += L / 1000;
                GetTempiComponente(L, buffer, 1, ComponentiStruttura[1].Codice);
                GetTempiComponente(L, buffer, 2, CodiceGuarnizione);
            }
        }
        auto& voci = m.ComponentiStruttura;
        ScriviVoce(voci[1], omega, 155010, "KG", Mo, Mo * omega.Peso, omega.Peso, Mo != 0, short(ultimoTipo));
        const infoCompStrut& guarnizione = ComponentiStruttura[8];
        ScriviVoce(voci[13], guarnizione, 155080, "MT", 2 * Mo, 2 * Mo, guarnizione.Peso, 2 * Mo > 0);
        const infoCompStrut& staffa = componente(3, m);
        ScriviVoce(voci[3], staffa, 155030, "NR", 0, 2 * numero, staffa.Peso, numero > 0);
        GetTempiComponente(numero, buffer, numero, ComponentiStruttura[3].Codice);
        Trasferisci(buffer, m.MinutiCentroCosto);
    }
}

} // namespace zan
