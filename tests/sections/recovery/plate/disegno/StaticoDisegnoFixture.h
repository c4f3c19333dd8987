#pragma once
// The plate exchanger's drawing tests' unit: the heat-recovery tests' demo
// unit with a plate exchanger standing at one of its places, a scripted
// chosen exchanger (Risultato as the selection leaves it), its sizes and its
// dampers set by hand, and the staged pictures and layouts.
#include "sections/framework/BaseSect.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "tests/sections/recovery/RecuperatoreFixture.h"

#include <memory>

namespace zantest {

// The plate section with the drawing factor given by the test (the option
// reactions give it in the program).
class StaticoProva : public zan::CRecupStaticoSect {
public:
    double GetFattoreDisegno() const override { return fattore; }
    double fattore = 1;
};

// A scripted exchanger: maker, model code, pack size s, cassettes n, lengths.
struct Pacco {
    int costruttore = 1;
    const char* codice = "PX600";
    int altezza = 600;     // s
    int numero = 2;        // n
    int lunghezza = 600;   // Lp
    int alettata = 560;    // La
    int bypass = 0;        // B
    double quotaExtra = 0; // maker 4's pack thickness
    double diagonale = 0;  // the pack's diagonal (counter-flow and maker 4), mm
    double quota1 = 0;     // maker 3's pack diagonal (rQUOTE[1]), mm
};

class StaticoDisegno : public RecuperatoreFixture {
protected:
    void SetUp() override {
        RecuperatoreFixture::SetUp();
        if (HasFatalFailure()) return;
        offer_.Verticale = false;
        disegni_ = zan::theCartellaDisegni();
        report_ = zan::theCartellaReport();
        zan::theCartellaDisegni() = stage(QStringLiteral("disegni")) + QLatin1Char('/');
        zan::theCartellaReport() = stage(QStringLiteral("rpt")) + QLatin1Char('/');
    }
    void TearDown() override {
        zan::theCartellaDisegni() = disegni_;
        zan::theCartellaReport() = report_;
        RecuperatoreFixture::TearDown();
    }

    // A valid plate exchanger at the unit's third place with the catalogue's
    // options, the unit's flows, no filter banks, the chosen pack, the
    // length and height split set by hand (the geometry's figures) and
    // dampers 1 and 3 of 900 x 400, the recirculation damper absent.
    std::unique_ptr<StaticoProva> piastre(const Pacco& p, int posizione = 3) {
        auto s = std::make_unique<StaticoProva>();
        s->Offerta = &offer_;
        s->Posizione = posizione;
        s->CaricaAccessoriCatalogo();
        s->Valida = 1;
        s->POS = 0;
        s->COSTRUTTORE = p.costruttore;
        s->ConFiltroRec = s->ConFiltroRecEsp = false;
        for (zan::CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
            b->Offerta = &offer_;
            b->SetPosizione(posizione);
            b->Valida = 1;
        }
        s->PORTESTERNA = offer_.GetPortata(99);
        s->PORTESPULSA = offer_.GetPortata(-1);
        s->Risultato.rVALIDO = 1;
        s->Risultato.SetCodice(QString::fromLatin1(p.codice));
        s->Risultato.rALTEZZA = p.altezza;
        s->Risultato.rNUMREC = p.numero;
        s->Risultato.rLUNGHEZZA = p.lunghezza;
        s->Risultato.rLUNGHALETTATA = p.alettata;
        s->Risultato.rLUNGHBYPASS = p.bypass;
        s->Risultato.rQUOTAEXTRA = p.quotaExtra;
        s->Risultato.rDIAGONALE = p.diagonale;
        s->Risultato.rQUOTE[1] = p.quota1;
        s->DimensioneLato1 = s->DimensioneLato2 = p.diagonale;
        s->Lunghezza = 1400;
        s->Lunghezza1 = 700;
        s->Lunghezza2 = 700;
        s->Altezza1 = 700;
        s->Altezza2 = 700;
        s->AltezzaInferiore = 650;
        opzione(*s, 86, 230);
        opzione(*s, 89, p.bypass > 0 ? 237 : 236);
        for (int n : {1, 3}) {
            serranda(s->GetSerranda(n), 900, 400, 1);
            s->GetSerranda(n)->Serranda.POSX = {50};
            s->GetSerranda(n)->Serranda.DIMY = {1000};
        }
        EXPECT_TRUE(
            s->GetSerranda(2)->SetValoreAccessorio(zan::opzserr::Ricircolo, zan::opzserr::RicircoloNo));
        // The unit's height as its height calculation leaves it: the section's.
        offer_.AltezzaMacchina = s->GetAltezza();
        return s;
    }
    // An option's value written into the option map as the grid stores it,
    // without the option reactions.
    static void opzione(zan::CBaseSect& s, int o, int v) { s.Accessori[o].valore = v; }
    // A bank of `righe` rows of cells 592 x 592 (its second slot 592 x 287
    // for the last `seconde` rows), 0.6 m high (its space 500 mm, as the
    // view sets it), 48 mm deep.
    static void banco(zan::CFiltriACellaRec& b, int righe, int seconde) {
        b.AltezzaBanco = 500;
        b.CFiltri::AltezzaBanco = 0.6;
        b.Celle[0].Righe = righe;
        b.Celle[0].Altezza = 592;
        b.Celle[0].Larghezza = 592;
        b.Celle[0].Profondita = 48;
        b.Celle[0].NomeBlocco = QStringLiteral("CELLA592");
        b.Celle[1].Righe = seconde;
        b.Celle[1].Altezza = 592;
        b.Celle[1].Larghezza = 287;
        b.Celle[1].NomeBlocco = QStringLiteral("CELLA287");
    }

    QString disegni_, report_;
};

} // namespace zantest
