// The load of a stored unit without views (COffer::CaricaSezioniUnita, the
// check's edits through CModificaSezioniCaricate) against the main window's
// load with its views: for units of every form and of every kind that has
// a page, the same sections with the same decks, machines, options and
// groups, and after the check the same price and transport modules.
#include "offer/UnitRowLoad.h"
#include "casing/CasingDump.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/UnitCheck.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/StoredUnitFixture.h"

#include <QTextStream>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace zantest {
namespace {

using namespace zan;

// What the load leaves in a section (its controls companion's too).
void Sezione(QTextStream& out, const CBaseSect& s, const char* rientro) {
    out << rientro << "type " << s.IdSezione << " row " << s.IdSezOfferta << " pos " << s.Posizione
        << " ontop " << s.OnTop << " sopra " << s.Sopra << " ripresa " << s.IsSezRipresa << " noeurovent "
        << s.NOEUROVENT << " machine " << s.IdMacchinaDati << " valid " << s.Valida << " length "
        << s.Lunghezza << " group " << s.IdGruppo << '/' << s.IndiceGruppo << '/' << s.MembroGruppo
        << " message " << s.IdMessaggio << " '" << s.TestoInfo << "' values " << s.ValoriAccessori.size()
        << '\n';
    for (auto it = s.Accessori.cbegin(); it != s.Accessori.cend(); ++it)
        out << rientro << "  option " << it.key() << " = " << it->valore << " (default " << it->valoreDefault
            << ") price '" << it->prezzo << "' minutes " << it->minuti << " bom " << it->idDescrDiBa
            << " extra " << it->valoreExtra << " qty " << it->quantita << " flag " << it->flag << '\n';
    // A fan's chosen fan and motor.
    if (const auto* v = dynamic_cast<const CVentMandata*>(&s))
        out << rientro << "  fan '" << v->datiFunzionamento.Designazione() << "' row " << v->rigaselezionata
            << " chosen " << v->IsVentilatoreScelto() << " motor '" << v->motore.Modello << "' "
            << v->motore.kw << " kW\n";
    if (s.Gemella) Sezione(out, *s.Gemella, "    twin ");
}

QString Stato(COffer& o) {
    QString testo;
    QTextStream out(&testo);
    out << "sections " << o.GetNumSezioni() << " split " << o.PosRipresa << " return line " << o.LineaRipresa
        << " loaded " << o.SezioniCaricate << " loading " << o.InCaricamento << " vertical "
        << o.EsecuzioneVerticale << " extra junctions " << o.GiunzioniExtra.size() << " extra inspections "
        << o.IspezioniExtra.size() << " length " << o.GetLunghezzaUta() << '\n';
    for (const CBaseSect* s : o.ListaSezioni)
        Sezione(out, *s, "");
    return testo;
}

using UnitRowLoad = StoredUnitFixture;

// Appends sections of the types to the unit, as the demo units take theirs.
bool Aggiungi(COffer& o, std::initializer_list<int> tipi) {
    for (const int tipo : tipi) {
        CBaseSect* s = o.AddSezione(unsigned(tipo), -1);
        if (!s) return false;
        s->CaricaAccessoriCatalogo();
        if (s->Gemella) s->Gemella->CaricaAccessoriCatalogo();
    }
    o.UpdatePosizioniSezioni(false);
    o.AggiornaSezioniSopra();
    for (CBaseSect* s : o.ListaSezioni)
        s->SetMacchina(o.IDMacchina);
    return true;
}

struct Caso {
    const char* nome;
    std::function<bool(COffer&)> costruisci;
    bool verticale = false;       // the mixing boxes' vertical execution
    const char* attesa = nullptr; // a known fault this case waits for
};

std::vector<Caso> Casi() {
    return {
        {"twelve sections", [](COffer& o) { return BuildDemoUnitDodiciSezioni(o, demo::kTaglio050); }},
        {"return line on top", [](COffer& o) { return BuildDemoUnitRipresaSopra(o, demo::kTaglio050); }},
        {"stacked, vertical execution",
         [](COffer& o) { return BuildDemoUnitSovrapposta(o, demo::kTaglio100); }, true},
        // A type-8 box in a unit stacked by the unit's own flag (what the
        // box page sets), without the vertical execution: the load without
        // views reads it as the box page does.
        {"stacked by the unit's flag",
         [](COffer& o) {
             if (!BuildDemoUnitSovrapposta(o, demo::kTaglio100) || !Aggiungi(o, {8})) return false;
             o.Verticale = true;
             o.EsecuzioneVerticale = false;
             return true;
         }},
        // Every kind the factory makes, with and without a page or a
        // catalogue row of its own: plenums of both types, the mixing boxes,
        // a coil with a controls companion, humidifiers.
        {"every kind",
         [](COffer& o) {
             if (!BuildDemoUnit(o, demo::kTaglio050, 5)) return false;
             return Aggiungi(o, {1,  2,  4,  5,  6,  7,  8,  9,  12, 13, 14, 15, 16,
                                 17, 18, 19, 20, 22, 23, 24, 25, 26, 29, 31, 32});
         },
         true},
    };
}

class UnitRowLoadCasi : public UnitRowLoad, public ::testing::WithParamInterface<size_t> {};

TEST_P(UnitRowLoadCasi, AUnitLoadedWithoutViewsIsTheUnitTheWindowLoads) {
    const Caso c = Casi()[GetParam()];
    if (c.attesa) GTEST_SKIP() << c.nome << ": " << c.attesa;
    {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(c.costruisci(offer())) << c.nome;
        ASSERT_TRUE(offer().SaveOfferta()) << said().toStdString();
        const int idOffer = offer().IDOffer, idRiga = offer().IDOfferRighe;
        const int linea = frame->ProductLine();

        // The window's load, then its check.
        ASSERT_TRUE(offer().LoadOfferta(idOffer, idRiga, true));
        offer().EsecuzioneVerticale = c.verticale;
        ASSERT_TRUE(frame->LoadInfoSezioni(nullptr)) << said().toStdString();
        ASSERT_EQ(frame->m_arViews.size(), size_t(offer().GetNumSezioni()));
        const QString caricataConViste = Stato(offer());
        frame->OnCheckispez(0);
        const QString controllataConViste = Stato(offer());
        offer().GetPrice(false);
        const QString prezzoConViste =
            QStringLiteral("%1 %2\n").arg(offer().PREZZO_LISTINO.Raw()).arg(offer().MotivoPrezzo) +
            DumpModuli(offer());

        // The same row without views.
        frame->RemoveSectionViews(0, 0);
        viste = 0;
        ASSERT_TRUE(offer().LoadOfferta(idOffer, idRiga, true));
        offer().EsecuzioneVerticale = c.verticale;
        ASSERT_TRUE(offer().CaricaSezioniUnita(frame->OffersDatabase())) << said().toStdString();
        EXPECT_EQ(viste, 0);
        EXPECT_TRUE(frame->m_arViews.empty());
        EXPECT_EQ(Stato(offer()).toStdString(), caricataConViste.toStdString());
        CModificaSezioniCaricate modifica(offer(), linea);
        if (DaControllare(offer())) ControllaIspezioni(offer(), modifica, linea);
        EXPECT_EQ(viste, 0);
        EXPECT_EQ(Stato(offer()).toStdString(), controllataConViste.toStdString());
        offer().GetPrice(false);
        EXPECT_EQ(
            QString(QStringLiteral("%1 %2\n").arg(offer().PREZZO_LISTINO.Raw()).arg(offer().MotivoPrezzo) +
                    DumpModuli(offer()))
                .toStdString(),
            prezzoConViste.toStdString());
    }
    EXPECT_TRUE(unscriptedDialogs.isEmpty());
}

// The window's recalculation of a loaded unit with a three-damper box leaves
// the unit as loaded: its box keeps its length and dampers, the unit its
// length and the return part its sections.
TEST_F(UnitRowLoad, TheWindowsRecalculationLeavesTheLoadedUnitAsLoaded) {
    ASSERT_TRUE(BuildDemoUnitRipresaSopra(offer(), demo::kTaglio050));
    ASSERT_TRUE(offer().SaveOfferta()) << said().toStdString();
    ASSERT_TRUE(offer().LoadOfferta(offer().IDOffer, offer().IDOfferRighe, true));
    ASSERT_TRUE(frame->LoadInfoSezioni(nullptr)) << said().toStdString();
    const QString caricata = Stato(offer());
    frame->RecalcUnit();
    EXPECT_EQ(Stato(offer()).toStdString(), caricata.toStdString());
    EXPECT_TRUE(unscriptedDialogs.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Units, UnitRowLoadCasi, ::testing::Range<size_t>(0, Casi().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             std::string n = Casi()[i.param].nome;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

} // namespace
} // namespace zantest
