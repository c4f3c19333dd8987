// A unit saved and opened again without views (LoadOfferta, then
// LoadSezioniRiga, as the model tests, the fuzz and the bench programs open
// it), compared as the load leaves it, before any further calculation, with
// the unit as it was saved: every section's kind, validity, length, height,
// drop and air flow, each coil's rows and depth, each fan's chosen model,
// row and motor, and the figures the demo run lists (weights, drops, hours,
// prices).
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaDemo.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/multizone/MultizonaSect.h"
#include "sections/silencer/Silenziatore.h"
#include "tests/sections/multizone/MultizonaFixture.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/StagedOffersTest.h"

#include <QTextStream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// The sections as the unit view, their pages and the fan's page show them.
QString Sezioni(COffer& o) {
    QString testo;
    QTextStream out(&testo);
    o.UpdatePosizioniSezioni(false);
    for (CBaseSect* s : o.ListaSezioni) {
        out << s->Posizione << " type " << s->IdSezione << " valid " << s->IsValida() << " length "
            << s->GetLunghezza() << " height " << s->GetAltezza() << " drop "
            << FormatNumber(s->GetPerditaCarico(s->IsSezRipresa), 2) << " flow "
            << o.GetPortata(s->Posizione);
        if (auto* b = dynamic_cast<CBatteriaSect*>(s))
            out << " rows " << b->Ranghi << " depth " << b->Spessore;
        if (auto* v = dynamic_cast<CVentMandata*>(s))
            out << " fan " << (v->IsVentilatoreScelto() ? "chosen " : "not chosen ")
                << v->datiFunzionamento.Designazione().trimmed() << " row " << v->rigaselezionata << " motor "
                << v->motore.CodInterno.trimmed();
        if (auto* m = dynamic_cast<CMultizonaSect*>(s))
            for (CBatteriaSect* b : m->Batterie())
                out << " coil " << b->IdSezione << " rows " << b->Ranghi;
        out << '\n';
    }
    o.CalcLunghezzaMacchina();
    out << "unit length " << o.GetLunghezzaUta() << " air pressure " << FormatNumber(o.PressioneAria, 1)
        << '\n';
    return testo;
}

// The unit's controls choices: list, accessory, combination value, drawing.
std::vector<std::string> Regolazione(const COffer& o) {
    std::vector<std::string> r;
    for (const opzioniRegolazione& c : o.OpzioniRegolazione)
        r.push_back(QStringLiteral("%1 %2 %3 %4")
                        .arg(c.idComboSelezione)
                        .arg(c.idAccCombo)
                        .arg(c.valCombinazione)
                        .arg(c.disegno)
                        .toStdString());
    return r;
}

// The figures of the demo run: lengths, weights, drops, hours and prices.
QString Figure(COffer& o) {
    QString testo;
    QTextStream out(&testo);
    PrintDemoFigure(o, ComputeDemoFigure(o), out);
    return testo;
}

class HeadlessReload : public StagedOffersTest {
protected:
    HeadlessReload() : StagedOffersTest(QStringLiteral("dsOfferteHeadless")) {}

    std::unique_ptr<COffer> riapri(const COffer& salvata) {
        std::unique_ptr<COffer> l = offerta();
        EXPECT_TRUE(l->LoadOfferta(salvata.IDOffer, salvata.IDOfferRighe, true));
        EXPECT_TRUE(l->LoadSezioniRiga()) << note_->texts().join(u'\n').toStdString();
        return l;
    }
};

// A section inserted as the smaller kinds' tests insert it: its options, its
// place and the unit's machine.
CBaseSect* Inserisci(COffer& o, int tipo, int index) {
    CBaseSect* s = o.AddSezione(unsigned(tipo), index);
    if (!s) return nullptr;
    s->CaricaAccessoriCatalogo();
    o.UpdatePosizioniSezioni(false);
    s->SetMacchina(o.IDMacchina);
    return s;
}

int IndiceDi(const COffer& o, int tipo) {
    for (int i = 0; i < o.GetNumSezioni(); ++i)
        if (o.GetSezione(i)->IdSezione == tipo) return i;
    return -1;
}

TEST_F(HeadlessReload, EveryDemoUnitComesBackAsItWasSaved) {
    struct Caso {
        std::string nome;
        bool (*build)(COffer&, int, QString*);
        bool altre; // with a fan plenum, a silencer, a junction and an inspection section
    };
    std::vector<Caso> casi;
    for (const DemoUnitForma& f : DemoUnitForme())
        casi.push_back({f.nome, f.build, false});
    casi.push_back({"single deck with the smaller kinds", DemoUnitForme().front().build, true});
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<COffer> o = offerta();
        QString why;
        ASSERT_TRUE(c.build(*o, demo::kTaglio050, &why)) << why.toStdString();
        if (c.altre) {
            const int fan = IndiceDi(*o, SezVentilatore);
            ASSERT_GE(fan, 0);
            ASSERT_TRUE(Inserisci(*o, SezPlenumVuoto, fan + 1));
            ASSERT_TRUE(Inserisci(*o, SezSilenziatore, fan + 2));
            ASSERT_TRUE(Inserisci(*o, SezGiunzione, 2));
            ASSERT_TRUE(Inserisci(*o, SezIspezione, 3));
            // The fan taken again on its line with the new sections, as its
            // page does when the unit changes.
            auto* v = dynamic_cast<CVentMandata*>(o->GetSezione(IndiceDi(*o, SezVentilatore)));
            ASSERT_TRUE(v);
            v->perditeInterne = 0;
            ASSERT_TRUE(SelezionaVentilatore(*v, &why)) << why.toStdString();
        }
        const QString sezioni = Sezioni(*o), figure = Figure(*o);
        ASSERT_FALSE(sezioni.contains(QLatin1String("valid 0"))) << sezioni.toStdString();
        ASSERT_TRUE(o->SaveOfferta()) << note_->texts().join(u'\n').toStdString();

        std::unique_ptr<COffer> l = riapri(*o);
        EXPECT_EQ(Sezioni(*l).toStdString(), sezioni.toStdString());
        EXPECT_EQ(Figure(*l).toStdString(), figure.toStdString());
        // The controls and their choices come back with the unit.
        EXPECT_EQ(l->REGOLAZIONE, o->REGOLAZIONE);
        EXPECT_EQ(Regolazione(*l), Regolazione(*o));
        EXPECT_FALSE(note_->texts().join(u'\n').contains(QLatin1String("no controls options")))
            << note_->texts().join(u'\n').toStdString();
    }
}

// The demo unit with a silencer and the controls: the silencer carries its
// splitter length's length and drop row as its page leaves them, and the
// controls carry a choice, so that both come back from the database.
TEST_F(HeadlessReload, TheSilencerAndControlsDemoUnitIsBuiltAsItsPagesLeaveIt) {
    std::unique_ptr<COffer> o = offerta();
    QString why;
    ASSERT_TRUE(BuildDemoUnitSilenziatoreRegolazione(*o, demo::kTaglio050, &why)) << why.toStdString();
    const int i = IndiceDi(*o, SezSilenziatore);
    ASSERT_GE(i, 0);
    auto* sil = dynamic_cast<CSilenziatore*>(o->GetSezione(i));
    ASSERT_TRUE(sil);
    const double perdita = sil->GetPerditaCarico(false);
    const int lunghezza = sil->GetLunghezza();
    EXPECT_TRUE(o->REGOLAZIONE);
    EXPECT_FALSE(Regolazione(*o).empty());
    ASSERT_TRUE(o->SaveOfferta()) << note_->texts().join(u'\n').toStdString();
    std::unique_ptr<COffer> l = riapri(*o);
    EXPECT_TRUE(l->REGOLAZIONE);
    EXPECT_EQ(Regolazione(*l), Regolazione(*o));
    auto* letto = dynamic_cast<CSilenziatore*>(l->GetSezione(i));
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->GetLunghezza(), lunghezza);
    EXPECT_EQ(FormatNumber(letto->GetPerditaCarico(false), 2).toStdString(),
              FormatNumber(perdita, 2).toStdString());
    // The drop row of the 900 mm splitters, not the default one (33.51 Pa).
    EXPECT_EQ(FormatNumber(perdita, 2).toStdString(), "33.99");
}

CVentMandata* Ventilatore(const COffer& o) {
    const int i = IndiceDi(o, SezVentilatore);
    return i < 0 ? nullptr : dynamic_cast<CVentMandata*>(o.GetSezione(i));
}

// The multizone tests' unit (the seven demo sections and a multizone section
// after the panel filter) with a fan plenum, a silencer, a junction and an
// inspection section.
class HeadlessReloadMultizona : public MultizonaFixture {
protected:
    void costruisci(bool batterieScelte) {
        CMultizonaSect* m = aggiungi(offer_, 3);
        ASSERT_TRUE(m);
        // The coils the layout uses calculated by the demo selection (the
        // others stay without rows).
        if (batterieScelte)
            for (CBatteriaSect* b : m->Batterie()) {
                b->Offerta = m->Offerta;
                b->SetPosizione(m->Posizione);
                if (b != &m->BatteriaRaffreddamento() &&
                    (!m->IsTreZone() || b != &m->BatteriaRiscaldamento()))
                    continue;
                QString why;
                EXPECT_TRUE(SelezioneDemoBatteria(*b, &why)) << b->IdSezione << ": " << why.toStdString();
            }
        const int fan = IndiceDi(offer_, SezVentilatore);
        ASSERT_GE(fan, 0);
        ASSERT_TRUE(Inserisci(offer_, SezPlenumVuoto, fan + 1));
        ASSERT_TRUE(Inserisci(offer_, SezSilenziatore, fan + 2));
        ASSERT_TRUE(Inserisci(offer_, SezGiunzione, 2));
        ASSERT_TRUE(Inserisci(offer_, SezIspezione, 3));
        nuovaNelDatabase(kDatabasi[0]);
    }
};

TEST_F(HeadlessReloadMultizona, AUnitWithAMultizoneSectionComesBackAsItWasSaved) {
    ASSERT_NO_FATAL_FAILURE(costruisci(true));
    CVentMandata* v = Ventilatore(offer_);
    ASSERT_TRUE(v);
    v->perditeInterne = 0;
    QString why;
    ASSERT_TRUE(SelezionaVentilatore(*v, &why)) << why.toStdString();
    const QString sezioni = Sezioni(offer_), figure = Figure(offer_);
    ASSERT_FALSE(sezioni.contains(QLatin1String("valid 0"))) << sezioni.toStdString();
    ASSERT_TRUE(offer_.SaveOfferta());
    std::unique_ptr<COffer> l = riapri();
    EXPECT_EQ(Sezioni(*l).toStdString(), sezioni.toStdString());
    // The row load leaves the coils inside a multizone section to be
    // calculated again (the complete load calculates them): once they are,
    // the section is priced as it was saved.
    EXPECT_EQ(RicalcolaBatterieMultizona(*l), 0);
    EXPECT_EQ(Figure(*l).toStdString(), figure.toStdString());
}

// A multizone section whose coils have no selection is not valid, so the
// drops of the fan's line cannot be summed. A loaded fan has no motor and is
// chosen again on its line; here it comes back not chosen, as the saved
// unit's fan does once its selection runs on the line as it stands (it was
// chosen before the multizone section joined), and the sections beside it
// follow: the cooling coil without the fan's division, the fan plenum without
// its length. The stored fan stays named, and once the multizone's coils have
// a selection the fan is taken again with the figures it was saved with.
TEST_F(HeadlessReloadMultizona, AFanWhoseLineCannotBeSummedComesBackAsItsSelectionLeavesIt) {
    ASSERT_NO_FATAL_FAILURE(costruisci(false));
    const int coil = IndiceDi(offer_, SezBatteriaFredda), fan = IndiceDi(offer_, SezVentilatore),
              plenum = IndiceDi(offer_, SezPlenumVuoto);
    ASSERT_TRUE(coil >= 0 && fan >= 0 && plenum >= 0);
    ASSERT_FALSE(multizona(offer_)->IsValida());
    auto lunghezze = [&](COffer& o) {
        return std::vector<int>{o.GetSezione(coil)->GetLunghezza(), o.GetSezione(fan)->GetLunghezza()};
    };
    const std::vector<int> salvate = lunghezze(offer_);
    EXPECT_EQ(salvate, (std::vector<int>{470, 1100}));
    const QString nome = Ventilatore(offer_)->datiFunzionamento.NomVent().trimmed();
    ASSERT_FALSE(nome.isEmpty());
    ASSERT_TRUE(offer_.SaveOfferta());
    std::unique_ptr<COffer> l = riapri();

    CVentMandata* v = Ventilatore(offer_);
    v->perditeInterne = 0;
    QString why;
    EXPECT_FALSE(SelezionaVentilatore(*v, &why));
    EXPECT_THAT(why.toStdString(),
                ::testing::HasSubstr("pressure drops of the fan's line cannot be computed"));
    EXPECT_EQ(lunghezze(*l), lunghezze(offer_));
    EXPECT_EQ(lunghezze(*l), (std::vector<int>{410, -1}));
    EXPECT_EQ(l->GetSezione(plenum)->GetLunghezza(), 0);
    CVentMandata* caricato = Ventilatore(*l);
    EXPECT_FALSE(caricato->IsVentilatoreScelto());
    EXPECT_GT(caricato->rigaselezionata, 0);
    EXPECT_EQ(caricato->datiFunzionamento.NomVent().trimmed(), nome);

    for (CBatteriaSect* b : multizona(*l)->Batterie())
        selezione(*b, 2, 40);
    ASSERT_TRUE(SelezionaVentilatore(*caricato, &why)) << why.toStdString();
    EXPECT_EQ(caricato->datiFunzionamento.NomVent().trimmed(), nome);
    EXPECT_EQ(lunghezze(*l), salvate);
    EXPECT_GT(l->GetSezione(plenum)->GetLunghezza(), 0);
}

} // namespace
