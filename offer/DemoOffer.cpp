#include "offer/DemoOffer.h"

#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/Clock.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

// The demo forms of DemoUnitForme() by name.
int forma(const char* nome) {
    const auto& forme = DemoUnitForme();
    for (size_t i = 0; i < forme.size(); ++i)
        if (QLatin1String(forme[i].nome) == QLatin1String(nome)) return int(i);
    return 0;
}

constexpr int kNumeroOfferta = 42;
constexpr int kPrimaRiga = 101; // unit-row id of the first unit

} // namespace

std::vector<DemoOffertaRiga> DemoOffertaRighe(int unita) {
    unita = std::max(unita, 3);
    std::vector<DemoOffertaRiga> righe = {
        {forma("single_deck"), 1, 2, QStringLiteral("AHU 01 - Offices, floors 1 and 2")},
        {forma("stacked"), 2, 1, QStringLiteral("AHU 02 - Conference hall")},
        {forma("technical_compartment"), 1, 1, QStringLiteral("AHU 03 - Laboratories")},
    };
    const int forme = int(DemoUnitForme().size());
    for (int i = 3; i < unita; ++i)
        righe.push_back({i % forme, 1 + i % 2, short(1 + i % 3 / 2),
                         QStringLiteral("AHU %1").arg(i + 1, 2, 10, QLatin1Char('0'))});
    return righe;
}

void SetTestataDemoOfferta(COffer& o, int unita) {
    const QDateTime quando = now();
    o.IDOffer = 1;
    o.ANNO = short(quando.date().year());
    o.PROGR = kNumeroOfferta;
    o.DataOfferta = quando;
    o.CLIENTE = QStringLiteral("Officine Meridiane S.p.A.");
    o.Localita = QStringLiteral("Bologna");
    o.RiferimentoCliente = QStringLiteral("New research centre, building B");
    o.Attenzione = QStringLiteral("Technical office");
    o.RiferimentoSpv = QStringLiteral("Plant design: Studio Alfa");
    o.VALIDITA = QStringLiteral("60 days from the offer date");
    o.CONSEGNA = QStringLiteral("8 to 10 weeks from the order confirmation");
    o.PAGAMENTO = QStringLiteral("Bank transfer, 30 days end of month");
    o.GARANZIA = QStringLiteral("24 months from delivery");
    o.TRASPORTO = QStringLiteral("Ex works");
    o.NOTE = QStringLiteral(
        "Prices without VAT. Units delivered in transport modules, assembly on site excluded.");
    o.CondizioniDefault = false;
    o.IDValuta = 11;
    o.Sconto = 0;
    o.RigheOfferta.clear();
    const auto righe = DemoOffertaRighe(unita);
    for (size_t i = 0; i < righe.size(); ++i) {
        RigheOffertaS r;
        r.riferimento = righe[i].riferimento;
        r.idOfferRighe = kPrimaRiga + int(i);
        r.posMacchina = int(i) + 1;
        o.RigheOfferta.push_back(r);
    }
}

bool BuildDemoOffertaUnita(COffer& o, int indice, int unita, QString* error) {
    const auto righe = DemoOffertaRighe(unita);
    if (indice < 0 || indice >= int(righe.size())) {
        if (error) *error = QStringLiteral("the demo offer has no unit %1").arg(indice + 1);
        return false;
    }
    const DemoOffertaRiga& riga = righe[size_t(indice)];

    // What a unit-row load leaves alone: the print options of the run.
    const int prezzi = o.StampaPrezzi, riepilogo = o.StampaRiepilogo, solo = o.StampaSoloRiepilogo,
              diagramma = o.StampaDiagramma, cad = o.StampaTavolaCad;
    QString why;
    if (!DemoUnitForme()[size_t(riga.forma)].build(o, riga.taglia, &why)) {
        if (error) *error = why;
        return false;
    }
    o.StampaPrezzi = prezzi;
    o.StampaRiepilogo = riepilogo;
    o.StampaSoloRiepilogo = solo;
    o.StampaDiagramma = diagramma;
    o.StampaTavolaCad = cad;

    SetTestataDemoOfferta(o, unita);
    o.IDOfferRighe = kPrimaRiga + indice;
    o.POSMACCHINA = indice + 1;
    o.NMACCHINE = riga.nMacchine;
    o.RIFERIMENTO = riga.riferimento;
    o.NuovaRiga = false;

    // A unit that mixes recirculated air shows both seasons' mixing.
    bool miscela = false;
    for (int i = 0; i < o.GetNumSezioni(); ++i) {
        const int tipo = o.GetSezione(i)->IdSezione;
        if (tipo == SezCameraMiscela || tipo == SezCameraMiscela3) miscela = true;
    }
    if (miscela) {
        o.PORTINVRICIR = o.PORTESTRICIR = std::round(o.Portata * 0.3);
        o.PORTINVESTERNA = o.PORTESTESTERNA = o.Portata - o.PORTINVRICIR;
    }
    o.CalcTrattamenti();

    o.LoadComponentiStruttura();
    o.GetPrice(false, {}, true);
    if (!o.HasPrezzo()) {
        if (error) *error = QStringLiteral("unit %1 has no price: %2").arg(indice + 1).arg(o.MotivoPrezzo);
        return false;
    }
    return true;
}

} // namespace zan
