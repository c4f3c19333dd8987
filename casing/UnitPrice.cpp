// The unit price pipeline: the sections priced one by one, the casing priced
// item by item, the labour times valued at the cost-centre rates, then the
// multiplier, the extra-price lines, the discount, the rounding and the
// currency; then the noise, the Eurovent class and the Ecodesign checks.
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <QFile>

#include <algorithm>
#include <cmath>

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
    const bool linea2 = GetLineaProdotto() == 2;
    auto informa = [this](const QString& testo) {
        if (!TestMode) MessageBox(testo, QString(), MsgButtons::Ok, MsgIcon::Warning);
    };

    for (;;) {
        // Every exit that gives no price leaves the three prices not
        // calculated, so that no partial sum is saved or listed as the price.
        auto fallisce = [this](const QString& motivo, COleCurrency risultato = COleCurrency::FailedPrice()) {
            PREZZO_LISTINO = PrezzoNetto = PrezzoLordo = COleCurrency::FailedPrice();
            MotivoPrezzo = motivo;
            return risultato;
        };

        // 1. Positions, structure times, prices not calculated.
        UpdatePosizioniSezioni();
        for (auto& riga : TempiStruttura)
            riga.fill(0);
        MotivoPrezzo.clear();
        PREZZO_LISTINO = PrezzoNetto = PrezzoLordo = COleCurrency::FailedPrice();

        // 2. Product line 2 cannot roof a unit with controls but no compartment.
        if (linea2 && REGOLAZIONE && Costruzione != 0 && VanoTecnico == 0) {
            MessageBox(theTextTable.Text(105700), QString(), MsgButtons::Ok, MsgIcon::Warning);
            return fallisce(QStringLiteral("A roofed unit with controls needs a technical compartment."));
        }

        // 3, 4. The unit refreshed and every section calculated.
        if (prepara && !ModoEsecutivo && !PreparaSezioni())
            return fallisce(QStringLiteral("The sections could not be prepared for pricing."));
        if (ListaSezioni.empty()) {
            PREZZO_LISTINO = COleCurrency();
            MotivoPrezzo = QStringLiteral("The unit has no sections.");
            return PREZZO_LISTINO;
        }
        if (!IsSezioniCalcolate())
            return fallisce(QStringLiteral("A section of the unit is not calculated."));
        PREZZO_LISTINO = COleCurrency();

        // 5. With controls and a return line, the supply and return fans must
        // have the same motor drive.
        if (REGOLAZIONE && PosRipresa != -1) {
            CBaseSect *f1 = nullptr, *f2 = nullptr;
            for (CBaseSect* s : ListaSezioni) {
                if (s->IdSezione != SezVentilatore) continue;
                (s->VentilatoreRipresa ? f1 : f2) = s;
            }
            if (f1 && f2) {
                const bool ec1 = f1->GetValoreAccessorio(kOpzioneMotore) == kValoreMotoreEc;
                const bool ec2 = f2->GetValoreAccessorio(kOpzioneMotore) == kValoreMotoreEc;
                const bool accettata =
                    (!ec1 && !ec2) || (ec1 && ec2 &&
                                       Intero16(f1->GetVariabile(QStringLiteral("ECBLUE"))) ==
                                           Intero16(f2->GetVariabile(QStringLiteral("ECBLUE"))));
                if (!accettata) {
                    MotivoPrezzo = QStringLiteral("The supply and return fans have different motor drives: "
                                                  "the unit with controls cannot be priced.");
                    informa(MotivoPrezzo);
                    return PREZZO_LISTINO; // 0, as the callers test it
                }
            }
        }

        // 6. Transport modules and the controls cabling.
        if (!DividiInModuli()) return fallisce(GetErroreModuli());
        for (infoPannelliSezione& m : Moduli) {
            m.ComponentiStruttura.clear();
            m.ComponentiStruttura.resize(15);
        }
        CalcolaCablaggioRegolazione();

        // 7. The price-detail grid.
        std::unique_ptr<CCoreGrid> griglia;
        if (dettaglio) {
            UpdatePosizioniSezioni();
            griglia = CreaGrigliaPrezzi();
        }
        CCoreGrid* g = griglia.get();

        // 8. The sums of this pricing.
        OreMontaggio = OreExtra = MinutiStruttura = CostoManodoperaUnita = 0;
        Piedini.clear();
        DistintaBase.clear();
        LunghezzaBacinelle = 0;
        LarghezzaBacinella = qint16(GetBaseEsterna(99));
        RiepilogoBacinelle.assign(ListaSezioni.size(), BacinellaRiep());
        for (size_t i = 0; i < RiepilogoBacinelle.size(); ++i)
            RiepilogoBacinelle[i].Indice = int(i);
        bool senzaVentilatore = true;
        for (CBaseSect* s : ListaSezioni)
            if (s->IdSezione == SezVentilatore) senzaVentilatore = false;
        double corsa = 0;
        IniziaCorseBacinelle(corsa);
        int ultimaInCorsa = -1; // the last section whose length went into the open run

        // 9. The sections, in unit order.
        double H = 0, A = 0;
        COleCurrency prezzoLamiere;
        for (int i = 0; i < GetNumSezioni(); ++i) {
            CBaseSect* S = GetSezione(i);
            const double prima = corsa;
            const size_t corse = CorseBacinelle.size();
            AggiornaCorseBacinelle(i, corsa);
            if (corsa != prima || CorseBacinelle.size() != corse) ultimaInCorsa = corsa > 0 ? i : -1;
            if (stato) stato(S->GetNomeSezione(0));
            // The sheet total is kept as the section's sheet area; a total
            // that could not be evaluated adds no area.
            S->SuperficieLamiere = S->CalcLamierati();
            const COleCurrency P = S->CalcPrezzo();
            H += S->GetOre();
            CostoManodoperaUnita += S->CostoManodopera;
            OreMontaggio += S->GetOreMontaggio();
            OreExtra += S->GetOreExtra();
            if (senzaVentilatore) S->GetPerditaCarico(0);
            S->AddDistBaseUnita();
            const bool conGemella = REGOLAZIONE && S->Gemella && S->Gemella->IdSezione != -1;
            if (Negativo(P)) {
                if (g) {
                    S->FillGrigliaDimensioni(g);
                    S->FillDatiComponenti(g);
                    S->GetTestoLamiere(g);
                }
                const QString errore = S->GetErrorePrezzo();
                return fallisce(QStringLiteral("Section %1 (%2) has no price%3")
                                    .arg(S->GetPosizione())
                                    .arg(S->GetNomeSezione(0), errore.isEmpty()
                                                                   ? QStringLiteral(".")
                                                                   : QStringLiteral(": ") + errore));
            }
            if (S->SuperficieLamiere > 0) A += S->SuperficieLamiere;
            prezzoLamiere += S->PrezzoLamiere;
            PREZZO_LISTINO += P;
            if (g) {
                S->FillGrigliaDimensioni(g);
                S->FillDatiComponenti(g);
                if (conGemella) S->Gemella->FillDatiComponenti(g);
                S->GetTestoLamiere(g);
            }
        }
        // A run still open after the last section ends there.
        if (corsa > 0) {
            CorseBacinelle.push_back(corsa);
            if (ultimaInCorsa >= 0 && ultimaInCorsa < int(RiepilogoBacinelle.size()))
                RiepilogoBacinelle[size_t(ultimaInCorsa)].Lunghezze.push_back(corsa);
        }

        // 10. The unit's extra controls section.
        if (REGOLAZIONE && RegolazioneExtra) {
            const COleCurrency P = RegolazioneExtra->CalcPrezzo();
            if (Negativo(P)) return fallisce(QStringLiteral("The unit's extra controls have no price."));
            H += RegolazioneExtra->GetOre();
            PREZZO_LISTINO += P;
        }

        // 11. The weight of the sections' sheet-metal parts.
        PESO_CARPENTERIA = GetSezione(0)->CalcPesoLamiera(A, -1, -1, -1);

        // 12.
        if (senzaVentilatore && !IsSezioniCalcolate())
            return fallisce(QStringLiteral("A section of the unit is no longer calculated after its price."));

        // 13. The drain-pan runs.
        double corseTotale = 0;
        for (double L : CorseBacinelle)
            corseTotale += L;
        LunghezzaBacinelle = int(corseTotale);
        LarghezzaBacinella = qint16(GetBaseEsterna(99));

        // 14. The labour rate.
        COleCurrency MDP;
        {
            CPrezzi prezzi;
            if (!prezzi.Open(QStringLiteral("SELECT * FROM PREZZI WHERE CODINTERNO = ?"), 1,
                             {QStringLiteral("MDP")}))
                return fallisce(QStringLiteral("The labour rate (MDP) cannot be read from the price list."));
            if (prezzi.MoveFirst() != db::kOk)
                return fallisce(QStringLiteral("The price list has no labour rate (MDP)."));
            MDP = prezzi.GetCurrency(4);
            if (Negativo(MDP))
                return fallisce(QStringLiteral("The labour rate (MDP) is not a valid amount."));
        }
        PesiComponenti.fill(0);

        // 15. The sections' weight. The modules of step 6 still hold (no
        // section changed since), so the weight does not split again, and the
        // panels are laid out once, below.
        const double W = ComputePeso(false);
        if (W < 0)
            return fallisce(QStringLiteral("A section of the unit has no valid weight."),
                            COleCurrency(-1, 0));

        // 16. The casing, item by item, on the panels of these modules.
        if (!CalcolaPannelli(false)) return fallisce(ErrorePannelli);
        // The items take the extras E (TotaleExtraPrezzi, RipExtra) before the roof.
        const QString erroreVoci = CalcolaVociPrezzoCarpenteria();
        if (VanoSenzaPrezzo) return fallisce(QStringLiteral("The technical compartment has no price."));
        if (!erroreVoci.isEmpty()) return fallisce(erroreVoci);
        const COleCurrency E = TotaleExtraPrezzi;
        if (Negativo(PREZZO_LISTINO)) return fallisce(QStringLiteral("A casing item has no price."));
        const SommeCarpenteria& somme = SommeVociCarpenteria;

        // 17. Labour times. The controls labour rows and the structure rows
        // hold minutes, like every labour row: they enter the hours / 60 and
        // the cost at their cost centre's hourly rate / 60.
        const CCatalogoSezioni& cat = theCatalogoSezioni();
        OreRegolazione = 0;
        for (int id : kTempiRegolazione) {
            std::vector<tempi> righe;
            const double minuti = GetOreIdSezione(id, righe, true, nullptr);
            if (id == 11000) MinutiTempiStruttura = minuti;
            OreRegolazione = minuti / 60.0;
            CostoManodoperaUnita += minuti * cat.GetCostoCentro(kCentroRegolazione) / 60.0;
            H += minuti / 60.0;
        }
        std::array<double, 20> T{};
        for (const auto& riga : TempiStruttura) {
            for (int k = 1; k <= 20; ++k) {
                const double m = riga[size_t(k - 1)];
                CostoManodoperaUnita += m * cat.GetCostoCentro(k) / 60.0;
                T[size_t(k - 1)] += m;
            }
        }
        TempiModuli.assign(Moduli.size(), {});
        for (size_t m = 0; m < Moduli.size(); ++m)
            for (size_t k = 0; k < Moduli[m].MinutiCentroCosto.size(); ++k)
                TempiModuli[m][k] = Moduli[m].MinutiCentroCosto[k];
        double sommaT = 0;
        for (double t : T)
            sommaT += RoundTo(t, 2);
        H += sommaT / 60.0;
        const double C = RoundTo(RoundTo(MinutiStruttura / 60.0, 2), 2);
        OreCarpenteria = C;

        // 18. The unit weight.
        if (!linea2) {
            for (int k : {0, 1, 2, 3, 4})
                PESO_UTA += PesiComponenti[size_t(k)];
            if (Basamento != 1)
                for (int k : {5, 6, 7})
                    PESO_UTA += PesiComponenti[size_t(k)];
            if (Costruzione != 0) PESO_UTA += PesiComponenti[8];
            if (ESECUZIONE != 1) PESO_UTA += PesiComponenti[10];
            for (int k : {11, 12, 13})
                PESO_UTA += PesiComponenti[size_t(k)];
        }
        PESO_UTA += PesoGuarnizione;

        // 19. The price.
        PREZZO_LISTINO += somme.imballo;
        ORE_UTA = H;
        PREZZO_LISTINO += DoubleToCurrency(CostoManodoperaUnita);
        const COleCurrency L0 = PREZZO_LISTINO;
        QString perche;
        const double moltiplicatore = GetMoltiplicatorePrezzo(&perche);
        if (!(moltiplicatore > 0)) return fallisce(perche);
        MoltiplicatoreApplicato = moltiplicatore;
        PREZZO_LISTINO = Scala(PREZZO_LISTINO, moltiplicatore);
        double D = CurrencyToDouble(PREZZO_LISTINO);
        PrezzoDopoMoltiplicatore = PREZZO_LISTINO;
        PREZZO_LISTINO += E;
        PrezzoLordo = ArrotondaPrezzo(PREZZO_LISTINO);
        if (Sconto > 100) {
            Sconto = 0;
            informa(QStringLiteral(
                "A discount above 100 % is not possible: the unit is priced without discount."));
        }
        D *= 1 - Sconto / 100;
        PREZZO_LISTINO = ArrotondaPrezzo(Scala(PREZZO_LISTINO, 1 - Sconto / 100));
        PrezzoNetto = PREZZO_LISTINO;
        if (IDValuta != kValutaBase) {
            if (!(cambio > 0) || !std::isfinite(cambio))
                return fallisce(QStringLiteral("The exchange rate of the offer currency is not above 0."));
            PREZZO_LISTINO = PrezzoInValuta(D, cambio);
            if (!PREZZO_LISTINO.IsValid())
                return fallisce(QStringLiteral("The price in the offer currency is out of range."));
        } else {
            PREZZO_LISTINO = PrezzoNetto;
        }
        PREZZO_LISTINO = ArrotondaPrezzo(PREZZO_LISTINO);

        // 20. The price breakdown.
        const double mdp = CurrencyToDouble(MDP);
        COleCurrency bacinelle2;
        if (AreaBacinelle != 0 && ESECUZIONE != 1) {
            double peso = 0;
            bacinelle2 = GetPrezzoLamieraBacinella(matBacinella, AreaBacinelle, &peso);
            if (Negativo(bacinelle2)) bacinelle2 = COleCurrency();
        }
        RipLamiereSezioni = CurrencyToDouble(prezzoLamiere);
        RipMaterialiSezioni = CurrencyToDouble(L0) - mdp * H - CurrencyToDouble(somme.copertura) -
                              CurrencyToDouble(PrezzoVanoTecnico) - CurrencyToDouble(somme.struttura) -
                              CurrencyToDouble(somme.imballo) - CurrencyToDouble(bacinelle2) -
                              RipLamiereSezioni;
        RipManodoperaSezioni = mdp * (H - C);
        RipOreSezioni = H - MinutiStruttura / 60.0;
        RipPrezzoCarpenteria = CurrencyToDouble(somme.struttura) + CurrencyToDouble(somme.copertura) +
                               CurrencyToDouble(somme.imballo) + CurrencyToDouble(bacinelle2);
        RipManodoperaCarpenteria = mdp * C;
        RipOreCarpenteria = C;
        RipPrezzoBase = CurrencyToDouble(L0);

        // 21. Sound levels and the modules in air-flow order.
        CalcolaRumore();
        OrdinaSezioniSecondoFlussoAria();

        // 22. The rows after the section loop and the dump files.
        if (g) ChiudiGrigliaPrezzi(*g);
        griglia.reset();

        // 23. Energy class, module times, Ecodesign.
        CalcolaClasseEurovent();
        CalcolaTempiPerModulo();
        CalcolaDatiErP(0, 0);
        if (!IsErP2016Valido()) CheckErP2016();
        CheckErP2018();

        // 24. A module too heavy for the standard base frame.
        if (!linea2 && Basamento == 0) {
            bool pesante = false;
            for (const infoPannelliSezione& m : Moduli)
                if (m.PesoModulo > kPesoMaxModulo) pesante = true;
            if (pesante) {
                const int risposta = MessageBox(theTextTable.Text(148751), theTextTable.Text(148750),
                                                MsgButtons::YesNo, MsgIcon::Question);
                if (risposta == IDNO) {
                    // The dumps of step 22 show the price this answer
                    // withdraws; a later print without pricing must not
                    // find them.
                    if (dettaglio) {
                        const QString cartella = GetCartellaDump();
                        QFile::remove(cartella + GetNomeFileDump(true));
                        QFile::remove(cartella + GetNomeFileDump(false));
                    }
                    return fallisce(QStringLiteral("A transport module weighs more than 2000 kg and the "
                                                   "heavy base frame was declined."));
                }
                Basamento = 2;
                LoadComponentiStruttura();
                continue;
            }
        }

        // 25.
        return PREZZO_LISTINO;
    }
}

} // namespace zan
