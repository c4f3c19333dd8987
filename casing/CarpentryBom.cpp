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

namespace {

// One run of the carpentry bill of materials over the unit's modules, with
// the labour-minute buffer of the module being filled.
class DistintaCarpenteria {
public:
    explicit DistintaCarpenteria(COffer& offerta)
        : o(offerta), C(offerta.ComponentiStruttura), P(offerta.GetProfiloSerie(-1)),
          n(int(offerta.Moduli.size())) {}

    void esegui() {
        double corsa = 0;
        for (int i = 0; i < n; ++i)
            moduloTelaio(i, corsa);
        if (o.Basamento != 1) {
            const double S = o.GetAltezzaBasamento(0) - (o.PIEDINIREG ? 200 : 0);
            const double campata = C[4].Valore2;
            for (int c = 0; c < n; ++c)
                moduloBasamento(c, S, campata);
        }
        for (int i = 0; i < n; ++i)
            moduloOmega(i);
    }

private:
    // Component k of a module: the alternative profile set (15 to 18) for
    // components 0 to 3 of a module with the alternative-profile byte.
    const infoCompStrut& componente(int k, const infoPannelliSezione& m) const {
        return C[std::size_t(m.ProfiloAlternativo && k <= 3 ? k + 15 : k)];
    }
    void azzeraBuffer() { std::fill(buffer, buffer + kCentriTempi, 0.0); }
    void tempi(double dimensione, double quantita, const QString& codice) {
        o.GetTempiComponente(dimensione, buffer, quantita, codice);
    }

    // Pass 1, module i: frame, corners, packing, cover sheet, drain pan and
    // the sections' sheet elements.
    void moduloTelaio(int i, double& corsa) {
        infoPannelliSezione& m = o.Moduli[std::size_t(i)];
        m.MinutiCentroCosto.fill(0);
        m.MinutiPannelli.fill(0);
        azzeraBuffer();
        // The sheet entries of the last run are dropped; entries 4 and 12 belong to the panels.
        m.ComponentiStruttura.resize(kVociFisse);
        for (int k = 0; k <= 14; ++k)
            if (k != 4 && k != 12) m.ComponentiStruttura[std::size_t(k)] = infoCompStrut();
        telaio(m);
        angoli(m);
        imballo(m);
        copertura(i, m, corsa);
        bacinella(m);
        elementiLamiera(m);
        Trasferisci(buffer, m.MinutiCentroCosto);
    }

    // Frame profiles: three bars of four. Equal bars of the same profile
    // share a record whichever profile set their modules take.
    void telaio(infoPannelliSezione& m) {
        const infoCompStrut& profilo = componente(0, m);
        const double barre[3] = {m.BaseModulo - 40, m.AltezzaModulo - 2 * P - 40, m.LunghezzaInterna - 40};
        double M = 0;
        for (int b = 0; b < 3; ++b) {
            const double L = barre[b];
            ProfiliDim r;
            r.Tipo = 1;
            r.Codice = profilo.Descrizione;
            r.Conta = 4;
            r.Valore = L;
            r.Gruppo = m.ProfiloAlternativo;
            r.Vano = m.IsVanoTecnico ? 1.0 : 0.0;
            ProfiliDim* p = TrovaProfilo(o.RiepilogoProfili, 1, r.Codice, -1, r.Vano, L, b == 1 ? 0 : 0.2);
            if (p)
                p->Conta += 4;
            else if (b != 2 || L > 0)
                o.RiepilogoProfili.push_back(r);
            M += L / 1000 * 4;
            tempi(L, 4, C[0].Codice);
            tempi(L, 8, o.CodiceGuarnizione);
        }
        auto& voci = m.ComponentiStruttura;
        ScriviVoce(voci[0], profilo, 155000, "KG", M, M * profilo.Peso, profilo.Peso, M != 0, 1);
        const infoCompStrut& guarnizione = C[8];
        ScriviVoce(voci[8], guarnizione, 155080, "MT", 2 * M, 2 * M, guarnizione.Peso, 2 * M > 0);
    }

    // Corner pieces.
    void angoli(infoPannelliSezione& m) {
        const infoCompStrut& angolo = componente(2, m);
        ScriviVoce(m.ComponentiStruttura[2], angolo, 155020, "NR", 0, 8, angolo.Peso, true);
        tempi(8, 8, C[2].Codice);
    }

    // Packing.
    void imballo(infoPannelliSezione& m) {
        const infoCompStrut& imballaggio = C[11];
        if (!o.IMBALLAGGIO) {
            ScriviVoce(m.ComponentiStruttura[11], imballaggio, 155110, "MQ", 0, 0, imballaggio.Peso, false);
            return;
        }
        const double W = m.BaseModulo + 2 * P - o.GetSpessorePareti(-1);
        const double area =
            (2 * (m.LunghezzaInterna + W) * m.AltezzaModulo + m.LunghezzaInterna * W) / 1000000.0;
        ScriviVoce(m.ComponentiStruttura[11], imballaggio, 155110, "MQ", area, area, imballaggio.Peso,
                   area > 0);
        tempi(area, 1, QStringLiteral("IMBALLOMQ"));
    }

    // Cover sheet.
    void copertura(int i, infoPannelliSezione& m, double& corsa) {
        if (o.Costruzione == 0) {
            ScriviVoce(m.ComponentiStruttura[9], C[9], 155090, "KG", 0, 0, 0, false);
            return;
        }
        const double A9 = o.GetAreaCoperturaModulo(i, corsa);
        o.GetPrezzoLamieraCarpenteria(o.Costruzione, A9, false);
        const double fattore = o.SpessoreLamieraCopertura * COffer::GetDensitaLamiera(o.Costruzione);
        ScriviVoce(m.ComponentiStruttura[9], C[9], 155090, "KG", A9, A9 * fattore, fattore, A9 > 0);
        // A code below 1 (no choice in the material list) times the zinc-coated
        // sheet, as the sheet price prices it.
        static const char* const kCodici[] = {"LAMZN", "LAMALL", "LAMINOX", "LAMPREP"};
        const QString codice = QString::fromLatin1(kCodici[std::clamp<int>(o.Costruzione, 1, 4) - 1]);
        double dimensione = o.LarghezzaLamieraCopertura;
        if (o.VanoTecnico != 0 && i == n - 1) {
            const int lv = o.CalcLunghezzaVanoTecnico();
            if (lv > 0) dimensione = lv;
        }
        tempi(dimensione, A9, codice);
    }

    // Drain pan.
    void bacinella(infoPannelliSezione& m) {
        if (o.ESECUZIONE == 1 || m.OnTopModulo) {
            // The unit's drain-pan sheet, whatever module was priced before.
            o.GetPrezzoLamieraBacinella(o.matBacinella, 0, nullptr);
            ScriviVoce(m.ComponentiStruttura[10], C[10], 155100, "KG", 0, 0, 0, false);
            return;
        }
        int pezzi = 0;
        double lunghezza = 0;
        const double area = o.GetAreaBacinellaModulo(m, &pezzi, &lunghezza);
        double peso = 0;
        o.GetPrezzoLamieraBacinella(o.matBacinella, area, &peso);
        ScriviVoce(m.ComponentiStruttura[10], C[10], 155100, "KG", area, peso, area > 0 ? peso / area : 0,
                   area > 0);
        if (lunghezza <= 0) pezzi = 0;
        tempi(o.GetBaseEsterna(99), pezzi, QStringLiteral("H40297"));
    }

    // Sheet elements of the sections, merged by thickness and material.
    void elementiLamiera(infoPannelliSezione& m) {
        std::vector<infoEl> elementi;
        for (CBaseSect* s : m.Sezioni) {
            if (!s) continue;
            s->GetPrezzoAccessori(o.Viteria);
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
        auto& voci = m.ComponentiStruttura;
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
    }

    // Pass 2, module c: its base-frame pieces (S the frame's height
    // allowance, campata the largest span without a cross member).
    void moduloBasamento(int c, double S, double campata) {
        infoPannelliSezione& m = o.Moduli[std::size_t(c)];
        azzeraBuffer();
        const bool vano = o.VanoTecnico != 0 && o.NumModuliVanoTecnico > 0 && c >= n - o.NumModuliVanoTecnico;
        if (m.OnTopModulo) return;
        if (!vano && !m.LatiChiusi[5] && !(m.Impilato && m.TipoModulo == 0)) return;
        const double w = vano ? o.GetLunghezzaVanoTecnicoMin() : o.GetBase(99);
        if (o.PIEDINIREG) {
            const int piedini = o.CalcolaPiedini(c);
            tempi(piedini, piedini, QStringLiteral("PR200"));
        }
        // A module position without its section leaves this module without a base frame.
        bool ventilatore = false;
        for (int pos = m.PrimaPos; pos >= 1 && pos <= m.UltimaPos; ++pos) {
            const CBaseSect* s = o.GetSezione(pos - 1);
            if (!s) {
                qWarning("Base frame of module %d: a position without its section, module left out", c + 1);
                return;
            }
            if (s->IdSezione == SezVentilatore) ventilatore = true;
        }
        m.Basamento.clear();
        const double L = 2 * P + m.LunghezzaInterna;
        const double Wa = vano ? 0 : o.GetSpessorePareti(-1);
        for (int k = 0; k < 2; ++k)
            o.AggiungiPezzoBasamento(2 * P + 30 + S, L - 125, c, 0);
        for (int k = 0; k < 2; ++k)
            o.AggiungiPezzoBasamento(2 * P + 40 + S, w + Wa - 125, c, 0);
        if (!vano) {
            if (campata > 0 && w - P > campata) o.AggiungiPezzoBasamento(2 * P + 30 + S, L - 125, c, 1);
            if (campata > 0 && w - 2 * P > 2 * campata)
                o.AggiungiPezzoBasamento(2 * P + 30 + S, L - 125, c, 1);
            // A fan in this module needs a cross member under it.
            if (ventilatore && w > 1400 && w < 2300)
                o.AggiungiPezzoBasamento(2 * P + 40 + S, w + Wa - 125, c, 1);
        }
        vociBasamento(m);
        Trasferisci(buffer, m.MinutiCentroCosto);
    }

    // Entries 5 to 7 of the module's base-frame pieces and their minutes.
    void vociBasamento(infoPannelliSezione& m) {
        double Mb = 0;
        int traverse = 0;
        for (const infoBasamento& b : m.Basamento) {
            Mb += b.LunghezzaM;
            if (b.BRINFORZO) ++traverse;
            tempi(b.LunghezzaM, b.LunghezzaM, C[5].Codice);
        }
        auto& voci = m.ComponentiStruttura;
        const infoCompStrut& profilo = C[5];
        ScriviVoce(voci[5], profilo, 155050, "KG", Mb, Mb * profilo.Peso, profilo.Peso, true);
        ScriviVoce(voci[6], C[6], 155060, "NR", 0, 4, C[6].Peso, true);
        ScriviVoce(voci[7], C[7], 155070, "NR", 0, 2 * traverse, C[7].Peso, true);
        tempi(4, 4, C[6].Codice);
        tempi(2, 2 * traverse, C[7].Codice);
    }

    // Pass 3, module i: the wall omegas.
    void moduloOmega(int i) {
        infoPannelliSezione& m = o.Moduli[std::size_t(i)];
        azzeraBuffer();
        const infoCompStrut& omega = componente(1, m);
        double Mo = 0;
        int numero = 0, ultimoTipo = 0;
        for (int w = 0; w < 6 && w < int(m.Pareti.size()); ++w) {
            for (int k = 0; k < m.Pareti[std::size_t(w)].Omega.GetSize(); ++k) {
                const infoOmega& om = m.Pareti[std::size_t(w)].Omega[k];
                if (om.ESCLUDI) continue;
                ProfiliDim r;
                r.Tipo = om.TIPOPROFILO * 10 + 3;
                r.Codice = omega.Descrizione;
                r.Valore = om.LUNGHEZZA - (o.AccorciaOmega ? 40 : 0);
                r.Gruppo = m.ProfiloAlternativo;
                r.Vano = m.IsVanoTecnico ? 1.0 : 0.0;
                ultimoTipo = r.Tipo;
                if (r.Valore > 0) contaOmega(r, i, w);
                ++numero;
                Mo += r.Valore / 1000;
                tempi(r.Valore, 1, C[1].Codice);
                tempi(r.Valore, 2, o.CodiceGuarnizione);
            }
        }
        auto& voci = m.ComponentiStruttura;
        ScriviVoce(voci[1], omega, 155010, "KG", Mo, Mo * omega.Peso, omega.Peso, Mo != 0, short(ultimoTipo));
        const infoCompStrut& guarnizione = C[8];
        ScriviVoce(voci[13], guarnizione, 155080, "MT", 2 * Mo, 2 * Mo, guarnizione.Peso, 2 * Mo > 0);
        const infoCompStrut& staffa = componente(3, m);
        ScriviVoce(voci[3], staffa, 155030, "NR", 0, 2 * numero, staffa.Peso, numero > 0);
        tempi(numero, numero, C[3].Codice);
        Trasferisci(buffer, m.MinutiCentroCosto);
    }

    // One omega of module i, wall w: counted in the unit's profile record of
    // its length, kind and profile set (appended when there is none), and
    // in that record's count of the module.
    void contaOmega(const ProfiliDim& r, int i, int w) {
        ProfiliDim* p = TrovaProfilo(o.RiepilogoProfili, r.Tipo, r.Codice, r.Gruppo, r.Vano, r.Valore, 0);
        if (!p) {
            o.RiepilogoProfili.push_back(r);
            p = &o.RiepilogoProfili.back();
        }
        ++p->Conta;
        auto e = std::find_if(p->Moduli.begin(), p->Moduli.end(),
                              [&](const profModulo& x) { return x.modulo == i; });
        if (e != p->Moduli.end())
            ++e->quantita;
        else
            p->Moduli.push_back(profModulo{short(i), short(w + 1), 1, 0});
    }

    COffer& o;
    const std::array<infoCompStrut, 20>& C; // the unit's structure components
    const double P;                         // profile size
    const int n;                            // modules
    double buffer[kCentriTempi] = {};       // minutes per cost centre of the module being filled
};

} // namespace

void COffer::CalcolaDistintaCarpenteria() {
    RiepilogoProfili.clear();
    ProfiliDimensioni.clear();
    if (GetNumSezioni() == 0) return;
    for (int k : {0, 1, 2, 3, 5, 6, 7, 8})
        if (ComponentiStruttura[std::size_t(k)].Codice.isEmpty() ||
            ComponentiStruttura[std::size_t(k)].Mancante)
            SegnalaComponenteMancante(k);
    DistintaCarpenteria(*this).esegui();
}

} // namespace zan
