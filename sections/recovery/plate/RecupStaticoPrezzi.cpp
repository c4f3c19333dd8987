// The plate exchanger's price items, article code and workbook cells, and
// the warning of its filter banks and of the adiabatic exchanger's fan.
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/ViewServices.h"
#include "sections/recovery/plate/RecupStaticoSect.h"

#include <cmath>

namespace zan {

namespace {

// Price-type ids (not section types) of the exchanger's element by maker.
constexpr int kVoceOmbrivex = 108, kVoceHoval = 110, kVoceEri = 113;
// Option 123: 320 asks for the maker-1 stock article code; 319 is the modular series.
constexpr int kOpzioneSerie = 123, kSerieStock = 320;
// Value 735 of option 241 needs the recirculation damper.
constexpr int kOpzione241 = 241, kValore735 = 735;

} // namespace

QString CRecupStaticoSect::CodiceArticolo(int costruttore, bool stock, const QString& modello) {
    if (costruttore != 1) return modello;
    if (stock) return QStringLiteral("STKI%1A%2").arg(modello.mid(5, 2), modello.mid(10, 4));
    QString codice = modello.trimmed();
    codice.remove(QLatin1Char(' '));
    return codice;
}

void CRecupStaticoSect::BuildPrezzi() {
    CRecuperatoreSect::BuildPrezzi();
    if (Prezzi.empty()) Prezzi.emplace_back();
    Prezzi[0].SetPrezzo(DoubleToCurrency(FinitoOZero(Risultato.rPREZZO)));
    Prezzi[0].pesoUnitario = Risultato.rPESO;
    if (GetLineaProdotto() == 2) {
        // The Jov line prices the exchanger through its options.
        Prezzi.assign(1, priceInfo());
        Prezzi[0].SetPrezzo(COleCurrency());
        return;
    }
    const QString codice =
        CodiceArticolo(COSTRUTTORE, GetValoreAccessorio(kOpzioneSerie) == kSerieStock, Risultato.Codice());
    COleCurrency prezzo;
    ScaleCurrency(prezzo, 1.0, Prezzi[0].prezzoUnitario);
    // The article code names the element and fills its code, as the wheel's
    // does: the bill of materials matches and exports the element by it.
    AddElemDistBase(codice, prezzo, codice, QString(), 1, Risultato.rPESO);
    DistintaBase.back().tipoPrezzo =
        COSTRUTTORE == 3 ? kVoceHoval : (COSTRUTTORE == 4 ? kVoceEri : kVoceOmbrivex);
}

int CRecupStaticoSect::GetFamigliaModello() const {
    const QString codice = Risultato.Codice().left(29);
    if (GetValoreAccessorio(0) == 0) return 3;
    if (codice.startsWith(QLatin1String("OZ"))) return 2;
    if (codice.startsWith(QLatin1String("WZ"))) return 1;
    return 4;
}

void CRecupStaticoSect::OnCodiceDiBa(Worksheet* foglio) {
    if (!foglio) return;
    const auto cella = [&](const char* nome, double valore) {
        foglio->SetCella(QLatin1String(nome), valore);
    };
    const int famiglia = GetFamigliaModello();
    cella("M8", famiglia == 1 ? 3 : (famiglia == 2 ? 2 : famiglia + 1));
    cella("N8", Risultato.rALTEZZA / 100);
    // Whole centimetres of the finned length, then a plain division by 5.
    cella("O10", (Risultato.rLUNGHALETTATA / 10) / 5.0 - 2);
    cella("P10",
          GetValoreAccessorio(opzrec::Bypass) == opzrec::BypassNo ? 1 : Risultato.rLUNGHBYPASS / 10 - 8);
    cella("Q8", 1);
    const double P = Offerta ? Offerta->GetProfiloSerie(-1) : 0;
    const int esterna99 = Offerta ? Offerta->GetAltezzaEsterna(99) : 0;
    cella("H8", short(esterna99));
    const int Hs = GetAltezza();
    if (Offerta && Hs > Offerta->AltezzaMaxMonoblocco)
        cella("G8", short(Offerta->GetAltezzaEsterna(-1)));
    else
        cella("G8", Hs - esterna99 - 3 * P);
    cella("J8", FinitoOZero(QuotaComponenti));
    cella("K8", GetLunghezza() - FinitoOZero(QuotaComponenti) - P);
    // The bank's outer sizes, which the layout writes in metres.
    const CFiltri& banco = FiltroRec;
    cella("J10", FinitoOZero(banco.LarghezzaBanco) * 1000);
    cella("K10", FinitoOZero(banco.AltezzaBanco) * 1000);
    // A bank of the panel and bag filter's type has cells 100 mm deep.
    cella("L10", banco.Tipo == SezFiltroCellaTasca ? 100 : 50);
    cella("I10", banco.Celle[0].Righe);
    if (IsSerrandaPresente(2)) {
        const CSerrandeSect* d = GetSerranda(2);
        cella("E19", Offerta && Offerta->Verticale ? 2 : 1);
        cella("J12", FinitoOZero(d->Larghezza()));
        cella("K12", FinitoOZero(d->Altezza()));
    }
}

bool CRecupStaticoSect::IsAccessorioAmmesso(IGrigliaAccessori*, const CAccessorioInfo&,
                                            const CValAccessorioInfo& value) {
    if (value.idAccessorio == kOpzione241 && value.idValore == kValore735)
        return !GetSerranda(2) || IsSerrandaPresente(2);
    return true;
}

bool CRecupStaticoSect::ControllaValidita() {
    SetIdMessaggio(0);
    bool esito = true;
    if (ConFiltroRec || ConFiltroRecEsp) {
        const bool fallita =
            (ConFiltroRec && !FiltroRec.IsValida()) || (ConFiltroRecEsp && !FiltroRecEsp.IsValida());
        if (fallita)
            SetIdMessaggio(FiltroRec.IsFiltroSporco() || FiltroRecEsp.IsFiltroSporco() ? 157373 : 102840);
    }
    if (GetLineaProdotto() == 2 && IsRecAdiabatico) {
        // The adiabatic exchanger of the Jov line needs a return fan in the upper deck.
        bool ventilatore = false;
        if (Offerta) {
            for (int i = 0; i < Offerta->GetNumSezioni() && !ventilatore; ++i) {
                const CBaseSect* s = Offerta->GetSezione(i);
                ventilatore = s && s->IdSezione == SezVentilatore && s->VentilatoreRipresa && s->OnTop;
            }
        }
        if (!ventilatore) {
            SetIdMessaggio(30167);
            esito = false;
        }
    }
    InviaAllaVista(*this, msg::SectionToView, 0, 1);
    return esito;
}

} // namespace zan
