// The casing priced item by item after the panel calculation: profiles,
// omegas, joints, gaskets, corners, panels, base frame and feet, drain pans,
// roof, packing, screws and documents.
#include "airprops/formula/TempiComponenti.h"
#include "casing/LabourTimes.h"
#include "casing/ModuleRecords.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionRecords.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

// amount x quantity; an amount that is not valid stays so.
COleCurrency Per(const COleCurrency& prezzo, double quantita) {
    COleCurrency r;
    ScaleCurrency(r, quantita, prezzo);
    return r;
}

// Sets the text fields of an entry that the price items fill.
void Voce(infoCompStrut& voce, int idTesto, const char* unita, double quantita) {
    if (idTesto > 0) voce.Descrizione = theTextTable.Text(idTesto).trimmed();
    voce.UnitaMisura = QString::fromLatin1(unita);
    voce.Quantita = quantita;
}

bool Finito(double x) {
    return std::isfinite(x);
}

// The reason a list of parts failed its evaluation: the first of their
// formula texts the unit reported as failed, else `altrimenti`.
QString FormulaErrata(const COffer& o, const std::vector<CQuotaLamiera>& parti, const QString& altrimenti) {
    const QStringList& errate = o.GetFormuleErrate();
    for (const CQuotaLamiera& p : parti) {
        QStringList testi{p.condizione1, p.condizione2, p.formulaMateriale};
        for (const QString& f : p.formule)
            testi << f;
        testi << p.codice.trimmed().mid(1);
        for (const QString& t : testi)
            if (!t.isEmpty() && errate.contains(t))
                return QStringLiteral("Error evaluating variable in formula %1").arg(t);
    }
    return altrimenti;
}

} // namespace

QString OffertaStruttura::GetCodiceCopertura(int costruzione) {
    switch (costruzione) {
    case 1:
        return QStringLiteral("LAMZN");
    case 2:
        return QStringLiteral("LAMALL");
    case 3:
        return QStringLiteral("LAMINOX");
    default:
        return QStringLiteral("LAMPREP");
    }
}

namespace {

// One pricing of the casing items, with the sums and the first missing price
// its items hand on to each other.
class VociCarpenteria {
public:
    explicit VociCarpenteria(COffer& offerta)
        : o(offerta), C(offerta.ComponentiStruttura), S(offerta.SommeVociCarpenteria),
          linea2(GetLineaProdotto() == 2) {}

    // The first item that had no price (it enters no sum, and the unit gets
    // no price); empty when every item has one.
    QString esegui() {
        S = COffer::SommeCarpenteria();
        moduli = int(o.Moduli.size());
        profili();
        prezziProfili();
        guarnizioni();
        angoli();
        pannelli();
        basamento();
        bacinelle();
        extra();
        copertura();
        imballo();
        vitiDocumenti();
        regolazioneStruttura();
        // The sheet-metal parts of every transport module (pseudo-section
        // 13000); a formula that fails there gives the unit no price.
        if (o.CalcolaLamiereModuli() < 0 && errore.isEmpty()) {
            std::vector<CQuotaLamiera> parti;
            for (const infoPannelliSezione& m : o.Moduli)
                parti.insert(parti.end(), m.Lamiere.begin(), m.Lamiere.end());
            errore =
                theTextTable
                    .TextOr(37562, QStringLiteral("The sheet-metal parts of the modules have no price: %1"))
                    .arg(FormulaErrata(
                        o, parti, theTextTable.TextOr(37563, QStringLiteral("they cannot be evaluated."))));
        }
        regolazioneUnita();
        tempiModuli();
        return errore;
    }

private:
    // Each time row is emptied the first time this pricing uses it, so that
    // a row keeps every minute that MinutiStruttura counts for it.
    double minuti(double valore, int riga, double quantita, const QString& codice) {
        if (riga < 0 || riga >= int(o.TempiStruttura.size())) return 0.0;
        double* buffer = o.TempiStruttura[std::size_t(riga)].data();
        const bool azzera = !usata[std::size_t(riga)];
        usata[std::size_t(riga)] = true;
        const double t = o.GetTempiComponente(valore, buffer, quantita, codice, azzera);
        if (Finito(t)) o.MinutiStruttura += t;
        return t;
    }
    // An entry that no row ever filled cannot price a quantity of its item.
    void manca(int k, double quantita) {
        const infoCompStrut& r = C[std::size_t(k)];
        if (linea2 || !r.Mancante || !(quantita > 0) || !errore.isEmpty()) return;
        const QString nome = r.Codice.isEmpty() ? QStringLiteral("#%1").arg(k) : r.Codice;
        errore = theTextTable.TextOr(37564, QStringLiteral("The structure component %1 has no price row."))
                     .arg(nome);
    }
    void aggiungi(const COleCurrency& prezzo, COleCurrency* somma) {
        if (!prezzo.IsValid() || prezzo < COleCurrency()) {
            if (errore.isEmpty())
                errore = theTextTable.TextOr(37556, QStringLiteral("A casing item has no price."));
            return;
        }
        o.PREZZO_LISTINO += prezzo;
        if (somma) *somma += prezzo;
    }

    // Structure profiles (omegas left out) and omega profiles (frame
    // profiles left out), the compartment's apart; the structure labour of
    // the omega joints.
    void profili() {
        for (const ProfiliDim& p : o.RiepilogoProfili) {
            if (p.Tipo % 10 == 3) continue;
            const double n = p.Conta, L = p.Valore;
            if (p.Vano == 1.0) {
                nA += n;
                mA += n * L / 1000;
            } else {
                nB += n;
                mB += n * L / 1000;
            }
            minuti(L, 0, n, o.CodiceProfilo);
            minuti(L, 8, 2 * n, o.CodiceGuarnizione);
        }
        for (const ProfiliDim& p : o.RiepilogoProfili) {
            if (p.Tipo == 1) continue;
            const double n = p.Conta, L = p.Valore;
            if (p.Vano == 1.0) {
                mC += n * L / 1000;
                nC += n;
            } else {
                mD += n * L / 1000;
                nD += n;
            }
            minuti(L, 1, n, o.CodiceOmega);
            minuti(L, 8, 2 * n, o.CodiceGuarnizione);
        }
        Voce(C[0], 155000, "KG", C[0].Peso * mB);
        o.PesiComponenti[0] = C[0].Quantita;
        Voce(C[1], 155010, "KG", C[1].Peso * mD);
        Voce(C[16], 0, "KG", 0);
        Voce(C[3], 155030, "N.", 2 * nD);
        Voce(C[18], 0, "N.", 0);
        const double jD = 2 * nD;
        minuti(jD, 3, jD, o.CodiceGiunto);
    }

    // The prices and weights of the profiles and omega joints.
    void prezziProfili() {
        manca(0, mB);
        aggiungi(Per(C[0].Prezzo, C[0].Peso * mB), &S.struttura);
        if (nA > 0) {
            manca(15, mA);
            aggiungi(Per(C[15].Prezzo, C[15].Peso * mA), &S.struttura);
            o.PesiComponenti[0] += C[15].Peso * mA;
        }
        o.PesiComponenti[1] = o.PesiComponenti[3] = 0;
        if (mD != 0) {
            manca(1, mD);
            manca(3, nD);
            o.PesiComponenti[1] = C[1].Peso * mD;
            aggiungi(Per(C[1].Prezzo, o.PesiComponenti[1]), &S.struttura);
            o.PesiComponenti[3] = C[3].Peso * 2 * nD;
            aggiungi(Per(C[3].Prezzo, 2 * nD), &S.struttura);
        }
        if (mC != 0) {
            manca(16, mC);
            manca(18, nC);
            o.PesiComponenti[1] += C[16].Peso * mC;
            aggiungi(Per(C[16].Prezzo, C[16].Peso * mC), &S.struttura);
            o.PesiComponenti[3] += C[18].Peso * 2 * nC;
            aggiungi(Per(C[18].Prezzo, 2 * nC), &S.struttura);
        }
    }

    // Gaskets: both sides of every profile.
    void guarnizioni() {
        Voce(C[8], 0, "ml", 0);
        o.PesoGuarnizione = 0;
        if (nA + nB + nC + nD > 0) {
            const double q = 2 * (mA + mB + mC + mD);
            Voce(C[8], 155080, "ml", q);
            manca(8, q);
            aggiungi(Per(C[8].Prezzo, q), &S.struttura);
            o.PesoGuarnizione = q * C[8].Peso;
        }
    }

    // Corners: eight a module, the compartment's apart.
    void angoli() {
        const int vano = std::clamp(o.NumModuliVanoTecnico, 0, moduli);
        const double c = 8.0 * (moduli - vano), cv = 8.0 * vano;
        Voce(C[2], 155020, "N.", c);
        o.PesiComponenti[2] = c * C[2].Peso;
        minuti(c, 2, c, o.CodiceAngolo);
        manca(2, c);
        aggiungi(Per(C[2].Prezzo, c), &S.struttura);
        Voce(C[17], 155020, "N.", cv);
        o.PesiComponenti[2] += cv * C[17].Peso;
        minuti(cv, 2, cv, o.CodiceAngoloVano);
        manca(17, cv);
        aggiungi(Per(C[17].Prezzo, cv), &S.struttura);
    }

    // Panels: area, price and, from the row of the panel's code (the
    // standard panel's without one), weight and minutes.
    void pannelli() {
        const short matInterno = o.MatInterno, matEsterno = o.MatEsterno, isolante = o.Isolante,
                    spessore = o.SpessorePannelli;
        double areaPannelli = 0, pesoPannelli = 0;
        COleCurrency prezzoPannelli;
        usata[4] = false;
        for (const PannelliDim& p : o.Pannelli) {
            const double a = p.nettoY * p.nettoX * p.quantita / 1e6;
            areaPannelli += a;
            numeroPannelli += p.quantita;
            const QString codice = p.codice.isEmpty() ? C[4].Codice : p.codice;
            // A panel without a price of its own (its code has no component
            // row) cannot be priced: its not-calculated amount never enters
            // the sum. Product line 2 prices no panel.
            if (!linea2 && (!p.prezzo.IsValid() || p.prezzo < COleCurrency())) {
                if (errore.isEmpty())
                    errore =
                        theTextTable
                            .TextOr(37565,
                                    QStringLiteral(
                                        "The panel %1 has no price: its code has no structure component."))
                            .arg(codice);
            } else {
                prezzoPannelli += Per(p.prezzo, a);
            }
            if (codice.isEmpty()) continue;
            const infoCompStrut& r = o.GetComponentePannello(codice);
            if (r.Mancante) continue;
            pesoPannelli += r.Peso * a;
            minuti(std::max(p.luceX, p.luceY), 4, p.quantita, codice);
        }
        o.MatInterno = matInterno;
        o.MatEsterno = matEsterno;
        o.Isolante = isolante;
        o.SpessorePannelli = spessore;
        o.SUP_PANNELLI = 0;
        for (const ProfiliDim& d : o.ProfiliDimensioni)
            if (d.Tipo == 5) o.SUP_PANNELLI += d.Valore;
        o.ML_PROFILI = mB;
        o.ML_OMEGA = mD;
        if (linea2) {
            pesoPannelli = areaPannelli = 0;
            prezzoPannelli = COleCurrency();
        }
        aggiungi(prezzoPannelli, &S.struttura);
        o.PesiComponenti[4] = pesoPannelli;
        Voce(C[4], 155040, "mq", areaPannelli);
    }

    // Base frame and adjustable feet.
    void basamento() {
        Voce(C[5], 0, "KG", 0);
        Voce(C[6], 0, "N.", 0);
        Voce(C[7], 0, "N.", 0);
        if (o.Basamento == 1) return;
        aggiungi(o.CalcolaPrezzoBasamento(), &S.struttura);
        // Every module on a base frame has its four corner pieces.
        for (int k = 5; k <= 6; ++k)
            manca(k, C[6].Quantita);
        manca(7, C[7].Quantita);
        for (int k = 5; k <= 7; ++k) {
            o.PesiComponenti[std::size_t(k)] = o.PesiUnita[std::size_t(k)];
            usata[std::size_t(k)] = true; // the base-frame price filled rows 5 to 7
        }
        if (o.PIEDINIREG) {
            for (int i = 0; i < moduli; ++i) {
                const int f = o.CalcolaPiedini(i);
                minuti(f, 7, f, QStringLiteral("PR200"));
            }
        }
    }

    // Drain pans: the runs cut across into pieces no wider than the largest pan.
    void bacinelle() {
        o.TempiBacinelle.clear();
        Voce(C[10], 155100, "KG", 0);
        o.AreaBacinelle = 0;
        o.PesiComponenti[10] = 0;
        if (o.ESECUZIONE == 1) return;
        const int W = o.GetBase(99);
        int pezzi = 1;
        if (o.LarghezzaMaxBacinella > 0)
            while (W / pezzi > o.LarghezzaMaxBacinella)
                ++pezzi;
        const double w = W / pezzi;
        const double h = o.GetAltezzaBacinella();
        double area = 0;
        for (double L : o.CorseBacinelle)
            area += (L * w + 2 * w * h + 2 * L * h) / 1e6 * pezzi;
        if (linea2) area = 0;
        o.AreaBacinelle = area;
        double peso = 0;
        const COleCurrency prezzo = o.GetPrezzoLamieraBacinella(o.matBacinella, area, &peso);
        aggiungi(prezzo, &S.bacinelle);
        o.PesiComponenti[10] = peso;
        tempiBacinelle(double(pezzi) * double(o.CorseBacinelle.size()));
    }

    // The drain pans' minutes, `pezzi` pieces: every cost centre the
    // component table holds for the pan, once, at the unit's outer width.
    void tempiBacinelle(double pezzi) {
        auto& riga = o.TempiStruttura[10];
        riga.fill(0);
        usata[10] = true;
        double somma = 0;
        const QString codice = QStringLiteral("H40297");
        const int esterna = o.GetBaseEsterna(99);
        std::array<bool, 20> fatto{};
        if (const auto* curve = theCatalogoSezioni().TempiComponenti().Curves(codice)) {
            for (const CTempiComponenti::Curve& curva : *curve) {
                const int k = curva.idcc;
                if (k < 1 || k > 20 || fatto[std::size_t(k - 1)]) continue;
                fatto[std::size_t(k - 1)] = true;
                const double t = o.GetTempoComponenteCC(codice, esterna, k) * pezzi;
                if (!Finito(t)) continue;
                riga[std::size_t(k - 1)] = t;
                somma += t;
                tempi record;
                record.testo = codice;
                record.centroCosto = k;
                record.minuti = t;
                o.TempiBacinelle.push_back(record);
            }
        }
        o.MinutiStruttura += somma;
    }

    // Extras: the extra-price lines and the technical compartment's price,
    // taken before the roof clears the compartment's price.
    void extra() {
        o.VanoSenzaPrezzo = false;
        o.GetTotaleExtraPrezzi(o.TotaleExtraPrezzi, &o.VanoSenzaPrezzo);
        o.RipExtra = o.TotaleExtraPrezzi.IsValid() ? CurrencyToDouble(o.TotaleExtraPrezzi) : 0.0;
    }

    // Roof: the modules' cover area, the technical compartment's apart.
    void copertura() {
        o.PesiComponenti[8] = 0;
        if (o.Costruzione != 0) {
            const bool conVano = o.VanoTecnico != 0;
            double X = 0, Xv = 0, corsa = 0;
            for (int i = 0; i < moduli; ++i) {
                const double a = o.GetAreaCoperturaModulo(i, corsa);
                if (conVano && i == moduli - 1)
                    Xv = a;
                else
                    X += a;
            }
            if (linea2) X = Xv = 0;
            o.PesiUnita[8] = 0;
            const QString codice = o.GetCodiceCopertura(o.Costruzione);
            aggiungi(o.GetPrezzoLamieraCarpenteria(o.Costruzione, X, true), &S.copertura);
            Voce(C[9], 155090, "KG", X);
            minuti(o.SpessoreLamieraCopertura, 9, X, codice);
            if (conVano && o.CalcLunghezzaVanoTecnico() > 0 && Xv > 0) {
                aggiungi(o.GetPrezzoLamieraCarpenteria(o.Costruzione, Xv, true), &S.copertura);
                minuti(o.CalcLunghezzaVanoTecnico(), 9, Xv, codice);
            }
            o.PesiComponenti[8] = o.PesiUnita[8];
        }
        o.PrezzoVanoTecnico = COleCurrency();
    }

    // Packing: the two side faces and the top of each module.
    void imballo() {
        o.MinutiImballo = 0;
        Voce(C[11], 155110, "mq", 0);
        o.PesiComponenti[11] = 0;
        double area = 0;
        if (o.IMBALLAGGIO) {
            const double P = o.GetProfiloSerie(-1);
            usata[11] = false;
            for (const infoPannelliSezione& m : o.Moduli) {
                const double wb = 2 * P + m.BaseModulo - o.GetSpessorePareti(-1);
                const double faccia = (m.LunghezzaInterna + wb) * m.AltezzaModulo;
                const double a = faccia * 2 / 1e6 + m.LunghezzaInterna * wb / 1e6;
                area += a;
                const double t = o.GetTempiComponente(a, o.TempiStruttura[11].data(), 1.0,
                                                      QStringLiteral("IMBALLOMQ"), !usata[11]);
                usata[11] = true;
                if (Finito(t)) o.MinutiImballo += t;
                S.imballo += Per(o.PrezzoImballoMq, a);
            }
        }
        o.MinutiStruttura += o.MinutiImballo;
        manca(11, area);
        C[11].Quantita = area;
        C[11].Prezzo = o.PrezzoImballoMq;
        C[11].Peso = o.PesoImballoMq;
        o.PesiComponenti[11] = area * o.PesoImballoMq;
    }

    // Screws (ten a panel) and documents from the price list.
    void vitiDocumenti() {
        o.PesiComponenti[12] = o.PesiComponenti[13] = 0;
        if (linea2) return;
        daListino(12, QStringLiteral("VITEAP4,8X19"), 10.0 * numeroPannelli, S.viti);
        daListino(13, QStringLiteral("DOC"), 1.0, S.documenti);
    }
    void daListino(int k, const QString& codiceInterno, double quantita, COleCurrency& somma) {
        infoCompStrut& v = C[std::size_t(k)];
        if (!o.FindPrezzoCodice(codiceInterno)) return;
        v.Quantita = quantita;
        v.UnitaMisura = QStringLiteral("N.");
        v.Prezzo = o.PrezzoCodice.prezzo;
        v.Codice = o.PrezzoCodice.codice;
        v.Peso = o.PrezzoCodice.peso;
        if (o.PrezzoCodice.idDescrDiBa > 0)
            v.Descrizione = theTextTable.Text(o.PrezzoCodice.idDescrDiBa).trimmed();
        o.PesiComponenti[std::size_t(k)] = quantita * v.Peso;
        somma = Per(v.Prezzo, quantita);
    }

    // The controls items of pseudo-section `id`; items that cannot be read or
    // evaluated give the unit no price.
    void regolazione(int id, std::vector<CQuotaLamiera>& lista) {
        if (!o.GetPrezzoAccessoriRegolazione(id, lista, o.PrezzoRegolazione, o.OreRegolazione,
                                             o.DistintaBase) &&
            errore.isEmpty())
            errore = theTextTable.TextOr(37566, QStringLiteral("The controls items %1 have no price: %2"))
                         .arg(id)
                         .arg(FormulaErrata(o, lista,
                                            theTextTable.TextOr(
                                                37567, QStringLiteral("they cannot be read or evaluated."))));
        aggiungi(o.PrezzoRegolazione, nullptr);
    }

    // Controls of the structure (pseudo-section 11000).
    void regolazioneStruttura() {
        o.PrezzoRegolazione = COleCurrency();
        o.OreRegolazione = 0;
        regolazione(11000, o.LamieratiStrutturaRegolazione);
    }

    // Controls of the unit: accessories, then control panel and cabling;
    // then the screws and documents of the price list.
    void regolazioneUnita() {
        o.LamieratiAccessoriRegolazione.clear();
        o.LamieratiQuadroRegolazione.clear();
        if (o.REGOLAZIONE) {
            regolazione(9000, o.LamieratiAccessoriRegolazione);
            regolazione(9100, o.LamieratiQuadroRegolazione);
            o.GetPrezzoQuadroeCablaggiRegolazione(9100, o.LamieratiQuadroRegolazione, o.PrezzoRegolazione,
                                                  o.OreRegolazione, o.DistintaBase);
            aggiungi(o.PrezzoRegolazione, nullptr);
        }
        if (!linea2) {
            aggiungi(S.viti, &S.struttura);
            aggiungi(S.documenti, nullptr);
        }
    }

    // Labour of each transport module (pseudo-section 13000): into the
    // module's own minutes per cost centre, and as casing minutes of cost
    // centre 7.
    void tempiModuli() {
        const short moduloCorrente = o.ModuloCorrente;
        std::vector<tempi> tempiModulo;
        if (moduli > 0 && !usata[0]) {
            o.TempiStruttura[0].fill(0);
            usata[0] = true;
        }
        for (int i = 0; i < moduli; ++i) {
            o.ModuloCorrente = short(i);
            const double t = o.GetOreIdSezione(13000, tempiModulo, true, &o.Moduli[std::size_t(i)]);
            // A row that cannot be evaluated leaves the module, and so the
            // unit, without labour time.
            if (t < 0) {
                if (errore.isEmpty())
                    errore =
                        theTextTable
                            .TextOr(37568,
                                    QStringLiteral("The labour rows of module %1 have no labour time: %2"))
                            .arg(i + 1)
                            .arg(RigaTempoErrata(o, tempiModulo));
                break;
            }
            if (!Finito(t)) continue;
            o.TempiStruttura[0][6] += t;
            o.MinutiStruttura += t;
        }
        o.ModuloCorrente = moduloCorrente;
    }

    COffer& o;
    std::array<infoCompStrut, 20>& C; // the unit's structure components
    COffer::SommeCarpenteria& S;      // the casing sums of the breakdown
    const bool linea2;
    QString errore;
    std::array<bool, 20> usata{}; // the time rows this pricing has emptied
    int moduli = 0;
    // Pieces and metres of the compartment's (A) and the unit's (B)
    // structure profiles and of their omegas (C, D).
    double nA = 0, mA = 0, nB = 0, mB = 0, mC = 0, nC = 0, mD = 0, nD = 0;
    int numeroPannelli = 0;
};

} // namespace

QString COffer::CalcolaVociPrezzoCarpenteria() {
    return VociCarpenteria(*this).esegui();
}

double COffer::CalcolaLamiereModuli() {
    LamiereModuli.clear();
    COleCurrency prezzo;
    double peso = 0;
    const short moduloCorrente = ModuloCorrente;
    for (std::size_t i = 0; i < Moduli.size(); ++i) {
        infoPannelliSezione& m = Moduli[i];
        ModuloCorrente = short(i);
        LoadLamierati(nullptr, 13000, true, QString(), &m.Lamiere);
        // A formula that cannot be evaluated (reported there), a condition or
        // an article formula among them, prices no module: the unit has no
        // price, and the module's parts are left disabled.
        const auto fallisce = [&] {
            for (CQuotaLamiera& p : m.Lamiere)
                p.abilitata = false;
            ModuloCorrente = moduloCorrente;
            return -999.0;
        };
        if (CalcolaLamierati(nullptr, -1, &m.Lamiere, false) == -999) return fallisce();
        for (CQuotaLamiera& p : m.Lamiere) {
            if (p.tipo == 2) continue;
            bool abilitata = true;
            for (const QString* c : {&p.condizione1, &p.condizione2}) {
                if (!abilitata || c->isEmpty()) continue;
                const EsitoFormula e = ValutaFormula(*c, nullptr);
                if (!e.valida) return fallisce();
                abilitata = e.valore != 0;
            }
            p.abilitata = abilitata;
            if (!abilitata) continue;
            QString articolo = p.codice.trimmed();
            if (articolo.startsWith(u'=')) {
                const QString resto = articolo.mid(1);
                if (resto.contains(u'@') || resto.contains(u'(')) {
                    const EsitoFormula e = ValutaFormula(resto, nullptr);
                    if (!e.valida) return fallisce();
                    articolo = Finito(e.valore) ? QString::number(e.valore, 'g', 15) : GetCodiceNullo();
                } else {
                    articolo = resto.trimmed();
                }
            }
            if (articolo.isEmpty() || articolo == GetCodiceNullo()) continue;
            // A row without a stored price (-1) would enter the sum: it
            // counts as not in the list.
            const auto riga = theCatalogoSezioni().FindPrezzo(articolo);
            if (!riga || !riga->prezzo.IsValid() || riga->prezzo < COleCurrency()) continue;
            const double quantita = p.Quantita();
            p.codice = articolo;
            ScaleCurrency(p.prezzo, quantita, riga->prezzo);
            p.testi[0] = QString::number(CurrencyToDouble(riga->prezzo), 'f', 4);
            p.intero8 = riga->idDescrDiBa;
            prezzo += p.prezzo;
            p.peso = 0;
            if (riga->peso > 0 && p.tipo != 3) {
                p.peso = quantita * riga->peso;
                peso += p.peso;
                m.PesoModulo += p.peso;
            }
            auto uguale =
                std::find_if(LamiereModuli.begin(), LamiereModuli.end(), [&](const CQuotaLamiera& q) {
                    return q.codice.compare(articolo, Qt::CaseInsensitive) == 0;
                });
            if (uguale != LamiereModuli.end()) {
                uguale->prezzo += p.prezzo;
                uguale->valori[14] += quantita;
            } else {
                LamiereModuli.push_back(p);
            }
            CLanguage& testi = GetLineaProdotto() == 2 ? theTextTableEdition : theTextTable;
            const QString descrizione =
                riga->idDescrDiBa > 0 ? testi.Text(riga->idDescrDiBa) : riga->descrizione;
            elemdistbase e;
            e.Set(0, riga->categoria, {}, 13000, IDOfferRighe, descrizione, quantita, p.unitaMisura,
                  riga->prezzo, riga->codice, {}, articolo, 0, riga->peso > 0 ? riga->peso : 0);
            DistintaBase.push_back(e);
        }
    }
    ModuloCorrente = moduloCorrente;
    PREZZO_LISTINO += prezzo;
    PESO_UTA += peso;
    PrezzoLamiereModuli = prezzo;
    return peso;
}

} // namespace zan

namespace zan {

void COffer::IniziaCorseBacinelle(double& corsa) {
    CorseBacinelle.clear();
    corsa = 0;
    const infoCompStrut riga = ComponentiStruttura[10];
    GetPrezzoLamieraBacinella(matBacinella, 0, nullptr);
    ComponentiStruttura[10] = riga;
}

void COffer::AggiornaCorseBacinelle(int i, double& corsa) {
    CBaseSect* S = GetSezione(i);
    if (!S || !NeedsBacinella(S) || S->OnTop) return;
    if (Verticale && PosRipresa != -1 && i < PosRipresa) return;
    const int n = GetNumSezioni();
    CBaseSect* P = i >= 1 ? GetSezione(i - 1) : nullptr;
    CBaseSect* N = i + 1 < n ? GetSezione(i + 1) : nullptr;
    auto chiudi = [&](double lunghezza) {
        CorseBacinelle.push_back(lunghezza);
        if (i >= 0 && i < int(RiepilogoBacinelle.size()))
            RiepilogoBacinelle[std::size_t(i)].Lunghezze.push_back(lunghezza);
    };
    if (GetLineaProdotto() == 2) {
        const double campata = S->GetLunghezzaCampata();
        if (campata >= 1) chiudi(campata);
        return;
    }
    const double P_ = GetProfiloSerie(-1);
    const bool pPan = P && NeedsBacinella(P), nPan = N && NeedsBacinella(N);
    const bool pTratta = P && IsBatteriaOUmidificatore(P), nTratta = N && IsBatteriaOUmidificatore(N);
    const double L = S->GetLunghezza();
    corsa += L;
    if (P && !pPan && S->HasDivisionePannelli(1) != 0 && P->HasDivisionePannelli(2) == 0) corsa -= P_;
    if (LunghezzaMaxBacinella > 0 && corsa > LunghezzaMaxBacinella) {
        chiudi(corsa - L);
        corsa = L;
    }
    // The correction where S closes its pans with a division towards N.
    auto versoN = [&]() {
        if (N && S->HasDivisionePannelli(2) != 0 && N->HasDivisionePannelli(1) == 0) corsa -= P_;
    };
    if (!nPan && pPan) {
        versoN();
        chiudi(corsa);
        corsa = 0;
        return;
    }
    const bool pElettrica = P && P->GetTipo() == SezBatteriaElettrica;
    const bool nElettrica = N && N->GetTipo() == SezBatteriaElettrica;
    if ((!pTratta && !nTratta) || (nElettrica && !pTratta) || (pElettrica && !nTratta)) {
        versoN();
        chiudi(corsa);
        corsa = 0;
    }
}

} // namespace zan
