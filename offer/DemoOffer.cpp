#include "offer/DemoOffer.h"

#include "foundation/text/Language.h"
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

// A text of the demo offer in the document's language (the print texts).
QString testoDemo(int id) {
    return thePrintTextTable.Text(id).trimmed();
}
constexpr int kPrimaRiga = 101; // unit-row id of the first unit

} // namespace

std::vector<DemoOffertaRiga> DemoOffertaRighe(int unita) {
    unita = std::max(unita, 3);
    // The references are the customer's words in the document's language.
    std::vector<DemoOffertaRiga> righe = {
        {forma("single_deck"), 1, 2, testoDemo(37414)},
        {forma("stacked"), 2, 1, testoDemo(37415)},
        {forma("technical_compartment"), 1, 1, testoDemo(37416)},
    };
    // The further rows take every form in turn, at one size a round and the
    // other the next.
    const int forme = int(DemoUnitForme().size());
    for (int i = 3; i < unita; ++i)
        righe.push_back({i % forme, 1 + i / forme % 2, short(1 + i % 3 / 2),
                         QStringLiteral("%1 %2").arg(testoDemo(37417)).arg(i + 1, 2, 10, QLatin1Char('0'))});
    return righe;
}

void SetTestataDemoOfferta(COffer& o, int unita) {
    const QDateTime quando = now();
    o.IDOffer = 1;
    o.ANNO = short(quando.date().year());
    o.PROGR = kNumeroOfferta;
    o.DataOfferta = quando;
    o.CLIENTE = QStringLiteral("Officine Meridiane S.p.A.");
    // The offer's code text that leads its file names and codes.
    o.PrefissoCodice = QStringLiteral("OM");
    o.Localita = QStringLiteral("Bologna");
    o.RiferimentoCliente = testoDemo(37412);
    o.Attenzione = testoDemo(37410);
    o.RiferimentoSpv = testoDemo(37411);
    // The default terms of supply and the notes, in the document's language.
    o.VALIDITA = testoDemo(25060);
    o.GARANZIA = testoDemo(25070);
    o.TRASPORTO = testoDemo(25080);
    o.CONSEGNA = testoDemo(25090);
    o.PAGAMENTO = testoDemo(25100);
    o.NOTE = testoDemo(37413);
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
    // The current row's text the drawing file names read: the unit's reference.
    o.TestoRigaCorrente = riga.riferimento;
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
    // A loaded unit row takes the casing's characteristics.
    o.SetCaratteristichePannelli();

    o.LoadComponentiStruttura();
    o.GetPrice(false, {}, true);
    if (!o.HasPrezzo()) {
        if (error) *error = QStringLiteral("unit %1 has no price: %2").arg(indice + 1).arg(o.MotivoPrezzo);
        return false;
    }
    return true;
}

} // namespace zan
