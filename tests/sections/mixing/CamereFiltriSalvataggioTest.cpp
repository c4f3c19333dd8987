// A unit with damper boxes of both linked kinds (7 and 8) and a filter of
// every kind (9 to 14) saved, loaded, saved again and loaded: the same
// sections in the same places with the same options and flows, and the same
// figures recomputed from them (banks of cells, drops, validity).
#include "foundation/config/BrandConfiguration.h"
#include "sections/filters/Filtri.h"
#include "tests/sections/mixing/CamereFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace zan {
namespace {

class CamereFiltriSalvataggio : public zantest::CamereFixture {
protected:
    void SetUp() override {
        // The demo brand refuses roll filters; a brand that takes them.
        salvato_ = theConfigNumbers;
        theConfigNumbers.insert(QStringLiteral("CHECKFILTROROTATIVO"), 0);
        zantest::CamereFixture::SetUp();
    }
    void TearDown() override {
        zantest::CamereFixture::TearDown();
        theConfigNumbers = salvato_;
    }
    CBaseSect* aggiungiSezione(int tipo, int index) {
        CBaseSect* s = offer_.AddSezione(unsigned(tipo), index);
        EXPECT_TRUE(s) << tipo;
        if (!s) return nullptr;
        s->CaricaAccessoriCatalogo();
        offer_.UpdatePosizioniSezioni(false);
        s->SetMacchina(offer_.IDMacchina);
        return s;
    }

    QMap<QString, double> salvato_;
};

QString opzioni(const CBaseSect& s) {
    QString t;
    for (auto it = s.Accessori.cbegin(); it != s.Accessori.cend(); ++it)
        t += QStringLiteral(" %1=%2").arg(it.key()).arg(it->valore);
    return t;
}

QString camera(const CCamereMiscela& c, const QString& rientro) {
    QString t = QStringLiteral("%1box type %2 flow %3 options%4\n")
                    .arg(rientro)
                    .arg(c.IdSezione)
                    .arg(c.Portata, 0, 'f', 0)
                    .arg(opzioni(c));
    for (const CCamereMiscela* l : {c.Camera2.get(), c.Camera3.get()})
        if (l) t += camera(*l, rientro + QStringLiteral("  "));
    return t;
}

// What the unit keeps and what follows from it: each section in its place
// with its options, the boxes with their flows and linked boxes, the filters
// with the bank their options lay out, its drop and validity.
QString Figura(COffer& o) {
    // As the price run prepares them (the boxes size their dampers, the
    // filters lay out their banks), going on past an invalid section.
    for (CBaseSect* s : o.ListaSezioni)
        s->CalcManiglie(true);
    for (CBaseSect* s : o.ListaSezioni)
        s->CalcManiglie(false);
    QString t;
    for (CBaseSect* s : o.ListaSezioni) {
        t += QStringLiteral("%1 type %2 options%3\n").arg(s->Posizione).arg(s->IdSezione).arg(opzioni(*s));
        if (auto* c = dynamic_cast<CCamereMiscela*>(s)) t += camera(*c, QStringLiteral("  "));
        if (auto* f = dynamic_cast<CFiltri*>(s)) {
            t += QStringLiteral("  filter valid %1 area %2 drop %3")
                     .arg(int(f->IsValida()))
                     .arg(f->GetAreaFiltrante(), 0, 'f', 6)
                     .arg(f->GetPerditaCarico(0), 0, 'f', 1);
            for (const CellaFiltro& cella : f->Celle)
                t += QStringLiteral(" | %1 x %2").arg(cella.Numero).arg(cella.IdFiltro);
            t += QLatin1Char('\n');
        }
    }
    return t;
}

TEST_F(CamereFiltriSalvataggio, BothLinkedBoxKindsAndEveryFilterKindSaveAndLoadEqualTwice) {
    // The demo unit holds a type-6 box, a panel and a bag filter: the other
    // boxes and filter kinds join it, each with an option off its default.
    auto* b7 = dynamic_cast<CCamereMiscela*>(aggiungiSezione(SezCameraMiscela2, 1));
    ASSERT_TRUE(b7);
    CBaseSect* carbone = aggiungiSezione(SezFiltroCarbone, 3);
    CBaseSect* cellaTasca = aggiungiSezione(SezFiltroCellaTasca, 6);
    auto* b8 = dynamic_cast<CCamereMiscela*>(aggiungiSezione(SezCameraMiscela3, 7));
    ASSERT_TRUE(b8);
    // The absolute filter after its inspection section, the roll filter
    // after the fan.
    CBaseSect* ispezione = aggiungiSezione(SezIspezione, 8);
    CBaseSect* assoluto = aggiungiSezione(SezFiltroAssoluto, 9);
    int ventilatore = 0;
    while (ventilatore < offer_.GetNumSezioni() &&
           offer_.GetSezione(ventilatore)->IdSezione != SezVentilatore)
        ++ventilatore;
    CBaseSect* rotativo = aggiungiSezione(SezFiltroRotativo, ventilatore + 1);
    ASSERT_TRUE(carbone && cellaTasca && ispezione && assoluto && rotativo);
    // The type-8 box makes the sections before it a return line: it takes
    // the supply line's size and air flow, as a unit's return line does (a
    // line without a passage lays out no filter bank).
    ASSERT_NE(offer_.PosRipresa, -1);
    offer_.SetGrandezza(false, offer_.sigla, offer_.Velgas, 0, 0, 0, 0, 0);
    offer_.Portatarip = offer_.Portata;
    for (CBaseSect* s : offer_.ListaSezioni)
        s->SetMacchina(offer_.IDMacchina);
    ASSERT_TRUE(b7->Camera2->SetValoreAccessorio(opzcam::PosizioneL, opzcam::LatoL));
    ASSERT_TRUE(b8->SetValoreAccessorio(opzcam::PosizioneL, opzcam::LatoOppostoL));
    ASSERT_TRUE(b8->Camera3->SetValoreAccessorio(opzcam::PosizioneL, opzcam::FronteL));
    ASSERT_TRUE(b8->Camera2->SetValoreAccessorio(opzcam::Ricircolo, opzcam::RicircoloNo));
    b7->Portata = 4200;
    b7->Camera2->Portata = 1800;
    b8->Portata = 2500;
    b8->Camera3->Portata = 3100;
    // Every kind is there, and the roll filter is one the brand takes.
    std::set<int> tipi;
    for (CBaseSect* s : offer_.ListaSezioni)
        tipi.insert(s->IdSezione);
    for (int tipo = SezCameraMiscela; tipo <= SezFiltroRotativo; ++tipo)
        EXPECT_TRUE(tipi.count(tipo)) << tipo;
    const QString atteso = Figura(offer_);
    // The brand takes the roll filter (it still asks for a section with a
    // door before it, which the kinds built so far do not answer).
    rotativo->IsValida();
    EXPECT_NE(rotativo->IdMessaggio, 157401);
    // An invalid box writes its rows all the same: its linked rows keep the
    // keys after it, and the second save replaces the first.
    b8->Valida = 0;

    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        ASSERT_TRUE(offer_.SaveOfferta());
        std::unique_ptr<COffer> letta = riapri();
        ASSERT_EQ(letta->GetNumSezioni(), offer_.GetNumSezioni());
        EXPECT_EQ(Figura(*letta).toStdString(), atteso.toStdString());
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_CAMEREMISCELA WHERE IDOFFERRIGHE = ?"),
                        {offer_.IDOfferRighe}),
                  1 + 2 + 3)
            << "one row per box and linked box";
    }
}

} // namespace
} // namespace zan
