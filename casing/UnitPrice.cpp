// The unit price pipeline: the sections priced one by one, the casing priced
// item by item, the labour times valued at the cost-centre rates, then the
// multiplier, the extra-price lines, the discount, the rounding and the
// currency; then the noise, the Eurovent class and the Ecodesign checks.
#include "casing/LabourTimes.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaDemo.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zan {

namespace {

// Option 51 value 478: the fan runs with the energy-saving motor drive,
// whose kind the formula variable ECBLUE gives.
constexpr int kOpzioneMotore = 51;
constexpr int kValoreMotoreEc = 478;
// The controls pseudo-sections whose labour rows the price counts: the
// casing structure, the controls accessories, the control panel and cabling.
constexpr int kTempiRegolazione[] = {11000, 9000, 9100};
// The controls times count for this cost centre, at its rate.
constexpr int kCentroRegolazione = 7;
// A transport module heavier than this needs the heavy base frame, kg.
constexpr double kPesoMaxModulo = 2000.0;
// The currency whose prices are the price list's own (no conversion).
constexpr int kValutaBase = 11;

COleCurrency Scala(const COleCurrency& importo, double fattore) {
    COleCurrency r;
    ScaleCurrency(r, fattore, importo);
    return r;
}

// A formula value truncated to a 16-bit integer as the fan pair compares
// it; a value that is no number compares as 0.
qint16 Intero16(double v) {
    if (!std::isfinite(v)) return 0;
    return qint16(qint64(std::trunc(std::clamp(v, -1e15, 1e15))));
}

bool Negativo(const COleCurrency& p) {
    return !p.IsValid() || p < COleCurrency();
}

// What a step answers: the call's result when it ends the pricing, nothing
// to go on.
using Esito = std::optional<COleCurrency>;

// One pass of the price pipeline over the current unit, with the sums its
// steps hand on to each other.
class CalcoloPrezzo {
public:
    CalcoloPrezzo(COffer& offerta, bool dettaglio, const std::function<void(const QString&)>& stato)
        : o(offerta), dettaglio_(dettaglio), stato_(stato), linea2(GetLineaProdotto() == 2) {}

    // The price of the unit; nothing when the unit took the heavy base frame
    // and must be priced again.
    Esito esegui(bool prepara) {
        if (auto r = inizia()) return r;
        if (auto r = preparaSezioni(prepara)) return r;
        if (auto r = coppiaVentilatori()) return r;
        if (auto r = moduli()) return r;
        azzeraSomme();
        if (auto r = sezioni()) return r;
        if (auto r = dopoSezioni()) return r;
        if (auto r = manodopera()) return r;
        if (auto r = carpenteria()) return r;
        if (auto r = tempiLavoro()) return r;
        pesoUnita();
        if (auto r = prezzo()) return r;
        ripartizione();
        energia();
        return moduliPesanti();
    }

private:
    // Every exit that gives no price leaves the three prices not calculated,
    // so that no partial sum is saved or listed as the price.
    Esito fallisce(const QString& motivo, COleCurrency risultato = COleCurrency::FailedPrice()) {
        o.PREZZO_LISTINO = o.PrezzoNetto = o.PrezzoLordo = COleCurrency::FailedPrice();
        o.MotivoPrezzo = motivo;
        return risultato;
    }
    void informa(const QString& testo) const {
        if (!o.TestMode) MessageBox(testo, QString(), MsgButtons::Ok, MsgIcon::Warning);
    }

    // 1. Positions, structure times, prices not calculated; 2. product line
    // 2 cannot roof a unit with controls but no compartment.
    Esito inizia() {
        o.UpdatePosizioniSezioni();
        for (auto& riga : o.TempiStruttura)
            riga.fill(0);
        o.MotivoPrezzo.clear();
        o.PREZZO_LISTINO = o.PrezzoNetto = o.PrezzoLordo = COleCurrency::FailedPrice();
        if (linea2 && o.REGOLAZIONE && o.Costruzione != 0 && o.VanoTecnico == 0) {
            MessageBox(theTextTable.Text(105700), QString(), MsgButtons::Ok, MsgIcon::Warning);
            return fallisce(theTextTable.TextOr(
                37540, QStringLiteral("A roofed unit with controls needs a technical compartment.")));
        }
        return {};
    }

    // 3, 4. The unit refreshed and every section calculated.
    Esito preparaSezioni(bool prepara) {
        if (prepara && !o.ModoEsecutivo && !o.PreparaSezioni())
            return fallisce(theTextTable.TextOr(
                37541, QStringLiteral("The sections could not be prepared for pricing.")));
        if (o.ListaSezioni.empty()) {
            o.PREZZO_LISTINO = COleCurrency();
            o.MotivoPrezzo = theTextTable.TextOr(37542, QStringLiteral("The unit has no sections."));
            return o.PREZZO_LISTINO;
        }
        if (!o.IsSezioniCalcolate())
            return fallisce(
                theTextTable.TextOr(37543, QStringLiteral("A section of the unit is not calculated.")));
        o.PREZZO_LISTINO = COleCurrency();
        return {};
    }

    // 5. With controls and a return line, the supply and return fans must
    // have the same motor drive.
    Esito coppiaVentilatori() {
        if (!o.REGOLAZIONE || o.PosRipresa == -1) return {};
        CBaseSect *f1 = nullptr, *f2 = nullptr;
        for (CBaseSect* s : o.ListaSezioni) {
            if (s->IdSezione != SezVentilatore) continue;
            (s->VentilatoreRipresa ? f1 : f2) = s;
        }
        if (!f1 || !f2) return {};
        const bool ec1 = f1->GetValoreAccessorio(kOpzioneMotore) == kValoreMotoreEc;
        const bool ec2 = f2->GetValoreAccessorio(kOpzioneMotore) == kValoreMotoreEc;
        const bool accettata = (!ec1 && !ec2) || (ec1 && ec2 &&
                                                  Intero16(f1->GetVariabile(QStringLiteral("ECBLUE"))) ==
                                                      Intero16(f2->GetVariabile(QStringLiteral("ECBLUE"))));
        if (accettata) return {};
        o.MotivoPrezzo = theTextTable.TextOr(
            37544, QStringLiteral("The supply and return fans have different motor drives: "
                                  "the unit with controls cannot be priced."));
        informa(o.MotivoPrezzo);
        return o.PREZZO_LISTINO; // 0, as the callers test it
    }

    // 6. Transport modules and the controls cabling; 7. the price-detail grid.
    Esito moduli() {
        if (auto r = dividi()) return r;
        o.CalcolaCablaggioRegolazione();
        if (dettaglio_) {
            o.UpdatePosizioniSezioni();
            griglia = o.CreaGrigliaPrezzi();
        }
        return {};
    }

    // The transport modules, each with empty structure-component rows.
    Esito dividi() {
        if (!o.DividiInModuli()) return fallisce(o.GetErroreModuli());
        for (infoPannelliSezione& m : o.Moduli) {
            m.ComponentiStruttura.clear();
            m.ComponentiStruttura.resize(15);
        }
        return {};
    }

    // 8. The sums of this pricing.
    void azzeraSomme() {
        o.OreMontaggio = o.OreExtra = o.MinutiStruttura = o.CostoManodoperaUnita = 0;
        o.Piedini.clear();
        o.DistintaBase.clear();
        o.LunghezzaBacinelle = 0;
        o.LarghezzaBacinella = qint16(o.GetBaseEsterna(99));
        o.RiepilogoBacinelle.assign(o.ListaSezioni.size(), BacinellaRiep());
        for (size_t i = 0; i < o.RiepilogoBacinelle.size(); ++i)
            o.RiepilogoBacinelle[i].Indice = int(i);
        senzaVentilatore = true;
        for (CBaseSect* s : o.ListaSezioni)
            if (s->IdSezione == SezVentilatore) senzaVentilatore = false;
        corsa = 0;
        o.IniziaCorseBacinelle(corsa);
        ultimaInCorsa = -1;
    }

    // 9. The sections, in unit order.
    Esito sezioni() {
        for (int i = 0; i < o.GetNumSezioni(); ++i)
            if (auto r = sezione(i)) return r;
        // A run still open after the last section ends there.
        if (corsa > 0) {
            o.CorseBacinelle.push_back(corsa);
            if (ultimaInCorsa >= 0 && ultimaInCorsa < int(o.RiepilogoBacinelle.size()))
                o.RiepilogoBacinelle[size_t(ultimaInCorsa)].Lunghezze.push_back(corsa);
        }
        return {};
    }

    Esito sezione(int i) {
        CBaseSect* S = o.GetSezione(i);
        const double prima = corsa;
        const size_t corse = o.CorseBacinelle.size();
        o.AggiornaCorseBacinelle(i, corsa);
        if (corsa != prima || o.CorseBacinelle.size() != corse) ultimaInCorsa = corsa > 0 ? i : -1;
        if (stato_) stato_(S->GetNomeSezione(0));
        // The sheet total is kept as the section's sheet area; a total that
        // could not be evaluated (-999) gives the unit no price, naming the
        // formula of the section or of its controls companion that failed.
        const bool conGemella = o.REGOLAZIONE && S->Gemella && S->Gemella->IdSezione != -1;
        const int primaLamiere = S->FormuleErrate();
        const int primaGemella = conGemella ? S->Gemella->FormuleErrate() : 0;
        S->SuperficieLamiere = S->CalcLamierati();
        QString lamieraErrata;
        if (S->SuperficieLamiere == -999) {
            const CBaseSect* errata = S->FormuleErrate() != primaLamiere ? S
                                      : conGemella && S->Gemella->FormuleErrate() != primaGemella
                                          ? S->Gemella.get()
                                          : nullptr;
            lamieraErrata = errata ? QStringLiteral("Error evaluating variable in formula %1")
                                         .arg(errata->UltimaFormulaErrata())
                                   : QStringLiteral("a part gives no usable value.");
        }
        const COleCurrency P = S->CalcPrezzo();
        const int errate = S->FormuleErrate();
        const double ore = S->GetOre();
        H += ore;
        o.CostoManodoperaUnita += S->CostoManodopera;
        o.OreMontaggio += S->GetOreMontaggio();
        o.OreExtra += S->GetOreExtra();
        if (senzaVentilatore) S->GetPerditaCarico(0);
        S->AddDistBaseUnita();
        CCoreGrid* g = griglia.get();
        if (Negativo(P)) {
            if (g) {
                S->FillGrigliaDimensioni(g);
                S->FillDatiComponenti(g);
                S->GetTestoLamiere(g);
            }
            const QString errore = S->GetErrorePrezzo();
            return fallisce(theTextTable.TextOr(37545, QStringLiteral("Section %1 (%2) has no price%3"))
                                .arg(S->GetPosizione())
                                .arg(S->GetNomeSezione(0),
                                     errore.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + errore));
        }
        // A labour-time formula that failed leaves the section without hours;
        // the reason names it, the section's own or its controls companion's.
        if (ore < 0) {
            const CBaseSect* errata = S->FormuleErrate() == errate && conGemella ? S->Gemella.get() : S;
            return fallisce(
                theTextTable
                    .TextOr(37546,
                            QStringLiteral("Section %1 (%2) has no labour time: Error evaluating variable in "
                                           "formula %3"))
                    .arg(S->GetPosizione())
                    .arg(S->GetNomeSezione(0), errata->UltimaFormulaErrata()));
        }
        if (!lamieraErrata.isEmpty())
            return fallisce(
                theTextTable.TextOr(37547, QStringLiteral("Section %1 (%2) has no sheet-metal parts: %3"))
                    .arg(S->GetPosizione())
                    .arg(S->GetNomeSezione(0), lamieraErrata));
        if (S->SuperficieLamiere > 0) A += S->SuperficieLamiere;
        prezzoLamiere += S->PrezzoLamiere;
        o.PREZZO_LISTINO += P;
        if (g) {
            S->FillGrigliaDimensioni(g);
            S->FillDatiComponenti(g);
            if (conGemella) S->Gemella->FillDatiComponenti(g);
            S->GetTestoLamiere(g);
        }
        return {};
    }

    // 10. The unit's extra controls section; 11. the weight of the sections'
    // sheet-metal parts; 12. a unit without fans still calculated after the
    // prices; 13. the drain-pan runs.
    Esito dopoSezioni() {
        if (o.REGOLAZIONE && o.RegolazioneExtra) {
            const COleCurrency P = o.RegolazioneExtra->CalcPrezzo();
            if (Negativo(P))
                return fallisce(
                    theTextTable.TextOr(37548, QStringLiteral("The unit's extra controls have no price.")));
            const double ore = o.RegolazioneExtra->GetOre();
            if (ore < 0)
                return fallisce(theTextTable.TextOr(
                    37549, QStringLiteral("The unit's extra controls have no labour time.")));
            H += ore;
            o.PREZZO_LISTINO += P;
        }
        o.PESO_CARPENTERIA = o.GetSezione(0)->CalcPesoLamiera(A, -1, -1, -1);
        if (senzaVentilatore && !o.IsSezioniCalcolate())
            return fallisce(theTextTable.TextOr(
                37550, QStringLiteral("A section of the unit is no longer calculated after its price.")));
        double corseTotale = 0;
        for (double L : o.CorseBacinelle)
            corseTotale += L;
        o.LunghezzaBacinelle = int(corseTotale);
        o.LarghezzaBacinella = qint16(o.GetBaseEsterna(99));
        return {};
    }

    // 14. The labour rate.
    Esito manodopera() {
        CPrezzi prezzi;
        if (!prezzi.Open(QStringLiteral("SELECT * FROM PREZZI WHERE CODINTERNO = ?"), 1,
                         {QStringLiteral("MDP")}))
            return fallisce(theTextTable.TextOr(
                37551, QStringLiteral("The labour rate (MDP) cannot be read from the price list.")));
        if (prezzi.MoveFirst() != db::kOk)
            return fallisce(
                theTextTable.TextOr(37552, QStringLiteral("The price list has no labour rate (MDP).")));
        MDP = prezzi.GetCurrency(4);
        if (Negativo(MDP))
            return fallisce(
                theTextTable.TextOr(37553, QStringLiteral("The labour rate (MDP) is not a valid amount.")));
        o.PesiComponenti.fill(0);
        return {};
    }

    // 15. The sections' weight, and the split again: the modules of step 6
    // were made before the sections were priced, so their weights lacked
    // the sections' (a module's weight is its sections' and its casing's).
    // The panels are laid out once, below. 16. The casing, item by item, on
    // the panels of these modules.
    Esito carpenteria() {
        const double W = o.ComputePeso(false);
        if (W < 0)
            return fallisce(
                theTextTable.TextOr(37554, QStringLiteral("A section of the unit has no valid weight.")),
                COleCurrency(-1, 0));
        if (!o.ModoEsecutivo)
            if (auto r = dividi()) return r;
        if (!o.CalcolaPannelli(false)) return fallisce(o.ErrorePannelli);
        // The items take the extras E (TotaleExtraPrezzi, RipExtra) before the roof.
        const QString erroreVoci = o.CalcolaVociPrezzoCarpenteria();
        if (o.VanoSenzaPrezzo)
            return fallisce(
                theTextTable.TextOr(37555, QStringLiteral("The technical compartment has no price.")));
        if (!erroreVoci.isEmpty()) return fallisce(erroreVoci);
        E = o.TotaleExtraPrezzi;
        if (Negativo(o.PREZZO_LISTINO))
            return fallisce(theTextTable.TextOr(37556, QStringLiteral("A casing item has no price.")));
        return {};
    }

    // 17. Labour times. The controls labour rows and the structure rows hold
    // minutes, like every labour row: they enter the hours / 60 and the cost
    // at their cost centre's hourly rate / 60. A row that cannot be
    // evaluated leaves the unit without labour time, and so without a price.
    Esito tempiLavoro() {
        const CCatalogoSezioni& cat = theCatalogoSezioni();
        o.OreRegolazione = 0;
        for (int id : kTempiRegolazione) {
            std::vector<tempi> righe;
            const double minuti = o.GetOreIdSezione(id, righe, true, nullptr);
            if (minuti < 0)
                return fallisce(
                    theTextTable.TextOr(37557, QStringLiteral("The labour rows %1 have no labour time: %2"))
                        .arg(id)
                        .arg(RigaTempoErrata(o, righe)));
            if (id == 11000) o.MinutiTempiStruttura = minuti;
            o.OreRegolazione = minuti / 60.0;
            o.CostoManodoperaUnita += minuti * cat.GetCostoCentro(kCentroRegolazione) / 60.0;
            H += minuti / 60.0;
        }
        std::array<double, 20> T{};
        for (const auto& riga : o.TempiStruttura) {
            for (int k = 1; k <= 20; ++k) {
                const double m = riga[size_t(k - 1)];
                o.CostoManodoperaUnita += m * cat.GetCostoCentro(k) / 60.0;
                T[size_t(k - 1)] += m;
            }
        }
        o.TempiModuli.assign(o.Moduli.size(), {});
        for (size_t m = 0; m < o.Moduli.size(); ++m)
            for (size_t k = 0; k < o.Moduli[m].MinutiCentroCosto.size(); ++k)
                o.TempiModuli[m][k] = o.Moduli[m].MinutiCentroCosto[k];
        double sommaT = 0;
        for (double t : T)
            sommaT += RoundTo(t, 2);
        H += sommaT / 60.0;
        C = RoundTo(RoundTo(o.MinutiStruttura / 60.0, 2), 2);
        o.OreCarpenteria = C;
        return {};
    }

    // 18. The unit weight.
    void pesoUnita() {
        if (!linea2) {
            for (int k : {0, 1, 2, 3, 4})
                o.PESO_UTA += o.PesiComponenti[size_t(k)];
            if (o.Basamento != 1)
                for (int k : {5, 6, 7})
                    o.PESO_UTA += o.PesiComponenti[size_t(k)];
            if (o.Costruzione != 0) o.PESO_UTA += o.PesiComponenti[8];
            if (o.ESECUZIONE != 1) o.PESO_UTA += o.PesiComponenti[10];
            for (int k : {11, 12, 13})
                o.PESO_UTA += o.PesiComponenti[size_t(k)];
        }
        o.PESO_UTA += o.PesoGuarnizione;
    }

    // 19. The price.
    Esito prezzo() {
        o.PREZZO_LISTINO += o.SommeVociCarpenteria.imballo;
        o.ORE_UTA = H;
        o.PREZZO_LISTINO += DoubleToCurrency(o.CostoManodoperaUnita);
        L0 = o.PREZZO_LISTINO;
        QString perche;
        const double moltiplicatore = o.GetMoltiplicatorePrezzo(&perche);
        if (!(moltiplicatore > 0)) return fallisce(perche);
        o.MoltiplicatoreApplicato = moltiplicatore;
        o.PREZZO_LISTINO = Scala(o.PREZZO_LISTINO, moltiplicatore);
        double D = CurrencyToDouble(o.PREZZO_LISTINO);
        o.PrezzoDopoMoltiplicatore = o.PREZZO_LISTINO;
        o.PREZZO_LISTINO += E;
        o.PrezzoLordo = COffer::ArrotondaPrezzo(o.PREZZO_LISTINO);
        if (o.Sconto > 100) {
            o.Sconto = 0;
            informa(theTextTable.TextOr(
                37558, QStringLiteral(
                           "A discount above 100 % is not possible: the unit is priced without discount.")));
        }
        D *= 1 - o.Sconto / 100;
        o.PREZZO_LISTINO = COffer::ArrotondaPrezzo(Scala(o.PREZZO_LISTINO, 1 - o.Sconto / 100));
        o.PrezzoNetto = o.PREZZO_LISTINO;
        if (o.IDValuta != kValutaBase) {
            if (!(o.cambio > 0) || !std::isfinite(o.cambio))
                return fallisce(theTextTable.TextOr(
                    37559, QStringLiteral("The exchange rate of the offer currency is not above 0.")));
            o.PREZZO_LISTINO = COffer::PrezzoInValuta(D, o.cambio);
            if (!o.PREZZO_LISTINO.IsValid())
                return fallisce(theTextTable.TextOr(
                    37560, QStringLiteral("The price in the offer currency is out of range.")));
        } else {
            o.PREZZO_LISTINO = o.PrezzoNetto;
        }
        o.PREZZO_LISTINO = COffer::ArrotondaPrezzo(o.PREZZO_LISTINO);
        return {};
    }

    // 20. The price breakdown.
    void ripartizione() {
        const COffer::SommeCarpenteria& somme = o.SommeVociCarpenteria;
        const double mdp = CurrencyToDouble(MDP);
        COleCurrency bacinelle2;
        if (o.AreaBacinelle != 0 && o.ESECUZIONE != 1) {
            double peso = 0;
            bacinelle2 = o.GetPrezzoLamieraBacinella(o.matBacinella, o.AreaBacinelle, &peso);
            if (Negativo(bacinelle2)) bacinelle2 = COleCurrency();
        }
        o.RipLamiereSezioni = CurrencyToDouble(prezzoLamiere);
        o.RipMaterialiSezioni = CurrencyToDouble(L0) - mdp * H - CurrencyToDouble(somme.copertura) -
                                CurrencyToDouble(o.PrezzoVanoTecnico) - CurrencyToDouble(somme.struttura) -
                                CurrencyToDouble(somme.imballo) - CurrencyToDouble(bacinelle2) -
                                o.RipLamiereSezioni;
        o.RipManodoperaSezioni = mdp * (H - C);
        o.RipOreSezioni = H - o.MinutiStruttura / 60.0;
        o.RipPrezzoCarpenteria = CurrencyToDouble(somme.struttura) + CurrencyToDouble(somme.copertura) +
                                 CurrencyToDouble(somme.imballo) + CurrencyToDouble(bacinelle2);
        o.RipManodoperaCarpenteria = mdp * C;
        o.RipOreCarpenteria = C;
        o.RipPrezzoBase = CurrencyToDouble(L0);
    }

    // 21. Sound levels and the modules in air-flow order; 22. the rows after
    // the section loop and the dump files; 23. energy class, module times,
    // Ecodesign.
    void energia() {
        o.CalcolaRumore();
        o.OrdinaSezioniSecondoFlussoAria();
        if (griglia) o.ChiudiGrigliaPrezzi(*griglia);
        griglia.reset();
        o.CalcolaClasseEurovent();
        o.CalcolaTempiPerModulo();
        o.CalcolaDatiErP(0, 0);
        if (!o.IsErP2016Valido()) o.CheckErP2016();
        o.CheckErP2018();
        // The record's fan efficiency and its target are the supply fan's:
        // the Ecodesign sheet prints them whatever tier the unit meets.
        for (int i = 0; i < o.GetNumSezioni(); ++i) {
            CBaseSect* s = o.GetSezione(i);
            if (s && s->IdSezione == SezVentilatore && !s->VentilatoreRipresa && s->IsValida()) {
                o.CheckRendimentoVentilatoreErP(s);
                break;
            }
        }
    }

    // 24. A module too heavy for the standard base frame: priced again on the
    // heavy one (nothing answered) unless the user declines it; 25.
    Esito moduliPesanti() {
        if (linea2 || o.Basamento != 0) return o.PREZZO_LISTINO;
        bool pesante = false;
        for (const infoPannelliSezione& m : o.Moduli)
            if (m.PesoModulo > kPesoMaxModulo) pesante = true;
        if (!pesante) return o.PREZZO_LISTINO;
        const int risposta = MessageBox(theTextTable.Text(148751), theTextTable.Text(148750),
                                        MsgButtons::YesNo, MsgIcon::Question);
        if (risposta == IDNO) {
            // The dumps of step 22 show the price this answer withdraws; a
            // later print without pricing must not find them.
            if (dettaglio_) {
                const QString cartella = o.GetCartellaDump();
                QFile::remove(cartella + o.GetNomeFileDump(true));
                QFile::remove(cartella + o.GetNomeFileDump(false));
            }
            return fallisce(theTextTable.TextOr(
                37561, QStringLiteral("A transport module weighs more than 2000 kg and the "
                                      "heavy base frame was declined.")));
        }
        o.Basamento = 2;
        o.LoadComponentiStruttura();
        return {};
    }

    COffer& o;
    const bool dettaglio_;
    const std::function<void(const QString&)>& stato_;
    const bool linea2;
    std::unique_ptr<CCoreGrid> griglia; // the price-detail grid of a detailed pricing
    bool senzaVentilatore = true;
    double corsa = 0;                       // the open drain-pan run
    int ultimaInCorsa = -1;                 // the last section whose length went into the open run
    double H = 0;                           // labour hours
    double A = 0;                           // the sections' sheet area
    COleCurrency prezzoLamiere, MDP, E, L0; // sheet price, labour rate, extras, price before the multiplier
    double C = 0;                           // casing hours
};

} // namespace

COleCurrency OffertaPrezzo::ArrotondaPrezzo(const COleCurrency& importo) {
    return DoubleToCurrency(RoundTo(CurrencyToDouble(importo) + 0.45, 0));
}

COleCurrency OffertaPrezzo::PrezzoInValuta(double importo, double cambio) {
    // The rounded figure becomes an amount before its whole units are taken,
    // so that 10.2 x 100 (1019.99... in binary) gives 1020, not 1019.
    const COleCurrency c = DoubleToCurrency(RoundTo(importo / cambio / 100, 1) * 100);
    return c.IsValid() ? COleCurrency::FromRaw(c.Raw() / 10000 * 10000) : c;
}

COleCurrency COffer::GetPrice(bool dettaglio, std::function<void(const QString&)> stato, bool prepara) {
    // Coils not calculated in this session are calculated first.
    CalcolaBatterieDellUnita(*this);
    // A pass that takes the heavy base frame prices the unit again on it.
    for (;;)
        if (const Esito prezzo = CalcoloPrezzo(*this, dettaglio, stato).esegui(prepara)) return *prezzo;
}

} // namespace zan
