// A unit whose return line meets its supply line at a three-damper box comes
// out the same however often it is prepared and priced, and after a save,
// a load without views and a recalculation: the box's length and the sizes
// of its three dampers, the fans with their working points and motors, the
// unit's sizes, length and price.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"
#include "sections/mixing/CamereMiscela.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/StagedOffersTest.h"

#include <QTextStream>
#include <gtest/gtest.h>

#include <memory>

using namespace zan;
namespace demo = zantest::demo;

namespace {

class RepeatedPreparation : public zantest::StagedOffersTest {
protected:
    RepeatedPreparation() : StagedOffersTest(QStringLiteral("dsOfferteRepeated")) {}
};

// What the preparation and the price give the unit.
std::string Stato(COffer& o) {
    QString testo;
    QTextStream out(&testo);
    out << "casing " << o.Base << 'x' << o.Altezza << " return " << o.Baserip << 'x' << o.AltezzaRip
        << ", length " << o.GetLunghezzaUta() << ", price " << o.PREZZO_LISTINO.Raw() << " '"
        << o.MotivoPrezzo << "'\n";
    for (CBaseSect* s : o.ListaSezioni) {
        out << "type " << s->IdSezione << " length " << s->Lunghezza;
        if (auto* c = dynamic_cast<CCamereMiscela*>(s))
            for (const CCamereMiscela* d : {c, c->Camera2.get(), c->Camera3.get()})
                if (d)
                    out << ", damper " << d->Serranda.B << 'x' << d->Serranda.H << " x" << d->Serranda.NSERR
                        << " at " << (d->Serranda.POSX.empty() ? -1.0 : d->Serranda.POSX[0]);
        if (auto* v = dynamic_cast<CVentMandata*>(s))
            out << ", fan '" << v->datiFunzionamento.Designazione() << "' drop " << v->perditeInterne
                << " motor '" << v->motore.Modello << "' " << v->motore.kw << " kW";
        out << '\n';
    }
    return testo.toStdString();
}

void Prezza(COffer& o) {
    ASSERT_TRUE(o.LoadComponentiStruttura());
    o.GetPrice(false, {}, true);
    ASSERT_TRUE(o.HasPrezzo()) << o.MotivoPrezzo.toStdString();
}

TEST_F(RepeatedPreparation, TheThreeDamperUnitComesOutTheSameEveryTime) {
    struct Forma {
        const char* nome;
        bool (*build)(COffer&, int, QString*);
    };
    const Forma forme[] = {{"return line on top", &BuildDemoUnitRipresaSopra},
                           {"stacked", &BuildDemoUnitSovrapposta},
                           {"three dampers, stacked", &BuildDemoUnitTreSerrande}};
    for (const Forma& f : forme)
        for (const int taglio : {demo::kTaglio025, demo::kTaglio050, demo::kTaglio100, demo::kTaglio200}) {
            SCOPED_TRACE(testing::Message() << f.nome << ", size " << taglio);
            std::unique_ptr<COffer> o = offerta();
            QString why;
            ASSERT_TRUE(f.build(*o, taglio, &why)) << why.toStdString();
            // The first preparation after the fans' choice settles the unit.
            ASSERT_TRUE(o->PreparaSezioni());
            const std::string preparata = Stato(*o);
            ASSERT_TRUE(o->PreparaSezioni());
            EXPECT_EQ(Stato(*o), preparata) << "prepared twice";
            Prezza(*o);
            const std::string prezzata = Stato(*o);
            ASSERT_TRUE(o->PreparaSezioni());
            ASSERT_TRUE(o->PreparaSezioni());
            Prezza(*o);
            EXPECT_EQ(Stato(*o), prezzata) << "prepared twice more and priced again";
            ASSERT_TRUE(o->SaveOfferta());

            // Loaded without views, then recalculated and priced as the price
            // command does it; twice.
            for (int volta = 0; volta < 2; ++volta) {
                SCOPED_TRACE(volta);
                std::unique_ptr<COffer> l = offerta();
                ASSERT_TRUE(l->LoadOfferta(o->IDOffer, -1, true));
                ASSERT_TRUE(l->CaricaSezioniUnita(cmd_));
                // A loaded unit is priced again.
                l->PREZZO_LISTINO = o->PREZZO_LISTINO;
                l->MotivoPrezzo = o->MotivoPrezzo;
                EXPECT_EQ(Stato(*l), prezzata) << "as loaded";
                ASSERT_TRUE(l->PreparaSezioni());
                Prezza(*l);
                EXPECT_EQ(Stato(*l), prezzata) << "loaded, recalculated and priced";
                ASSERT_TRUE(l->SaveOfferta());
            }
        }
}

} // namespace
