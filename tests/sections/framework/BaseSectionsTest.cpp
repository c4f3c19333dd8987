// The base sections the factory makes for the kinds not built yet, on the
// demo catalogue: each is valid for a machine of the range, carries the name
// of its kind and draws the picture of its kind.
#include "foundation/config/BrandConfiguration.h"
#include "foundation/pictures/EMF.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "sections/coils/BatteriaDemo.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionKinds.h"
#include "sections/humidifiers/Umidificatore.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <QImage>

namespace zantest {
namespace {

using namespace zan;

class BaseSections : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        text::SetArchiveFolder(zantest::stage("archivi"));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("Italiano"), 0));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("Italiano"), 0));
        disegni_ = theCartellaDisegni();
        theCartellaDisegni() = zantest::stage(QStringLiteral("disegni")) + QLatin1Char('/');
    }
    void TearDown() override {
        theCartellaDisegni() = disegni_;
        thePrintTextTable.Close();
        theTextTable.Close();
        text::SetArchiveFolder(QString());
        ModelFixture::TearDown();
    }
    // The kinds a unit's section list holds (the controls sections are
    // companions or the unit's own).
    static std::vector<const TrattiSezione*> tipiDellUnita() {
        std::vector<const TrattiSezione*> out;
        for (const TrattiSezione& t : TabellaTratti())
            if (t.famiglia != FamigliaSezione::Regolazione) out.push_back(&t);
        return out;
    }
    QString disegni_;
};

TEST_F(BaseSections, EveryKindIsValidForAMachineOfTheRange) {
    for (const TrattiSezione* t : tipiDellUnita()) {
        SCOPED_TRACE(t->nome);
        COffer o;
        o.TestMode = true;
        CBaseSect* s = o.AddSezione(unsigned(t->tipo), -1);
        ASSERT_NE(s, nullptr);
        s->SetMacchina(demo::kMacchina050);
        o.UpdatePosizioniSezioni(false);
        // A water coil is valid once it has a selection, which a unit
        // without a size cannot give it.
        if (auto* b = dynamic_cast<CBatteriaSect*>(s)) {
            EXPECT_FALSE(s->IsValida()) << "not calculated";
            EXPECT_FALSE(SelezioneDemoBatteria(*b));
            continue;
        }
        // A multizone section is valid once the coils it carries have a
        // selection, which needs a unit with a size and air flow.
        if (t->tipo == SezMultizona) {
            EXPECT_FALSE(s->IsValida()) << "its coils not calculated";
            continue;
        }
        // A roll filter is not valid here: the demo brand refuses roll
        // filters, and a unit without a passage is too low for its roll.
        if (t->tipo == SezFiltroRotativo) {
            EXPECT_FALSE(s->IsValida());
            EXPECT_EQ(s->IdMessaggio,
                      GetConfigNumber(QStringLiteral("CHECKFILTROROTATIVO")) == 1 ? 157401 : 30060);
            continue;
        }
        // The pack and nozzle humidifiers are valid once their page has
        // calculated the outlet at the unit's face velocity, which a unit
        // without a size and air flow does not have; the demo brand refuses
        // the nozzle kind whatever its outlet.
        if (t->tipo == SezUmidifPacco || t->tipo == SezUmidifUgelli) {
            auto* u = dynamic_cast<CUmidificatore*>(s);
            ASSERT_NE(u, nullptr);
            EXPECT_FALSE(u->CalcoloOk);
            EXPECT_FALSE(s->IsValida()) << "no outlet calculated";
            if (t->tipo == SezUmidifUgelli &&
                GetConfigNumber(QStringLiteral("CHECKUMIDIFICAZIONEUGELLI")) == 1) {
                EXPECT_EQ(s->IdMessaggio, 157401);
            }
            continue;
        }
        // A fan is valid once a fan is chosen for it, which the selection
        // cannot do in a unit without a size and air flow.
        if (auto* v = dynamic_cast<CVentMandata*>(s)) {
            EXPECT_FALSE(s->IsValida()) << "no fan chosen";
            EXPECT_FALSE(ApplicaVentDemo(*v, VentoDemoDi(demo::kTaglio050, 146, 0)));
            EXPECT_FALSE(s->IsValida());
            continue;
        }
        // A rotary heat wheel or a plate exchanger is valid once an exchanger
        // is chosen for it, which its selection makes in a unit with a size
        // and air flow.
        if (t->tipo == SezRecuperatoreRotativo || t->tipo == SezRecuperatoreStatico ||
            t->tipo == SezRecuperatoreAdiabatico) {
            EXPECT_EQ(s->Valida, 1) << "valid for the machine";
            EXPECT_FALSE(s->IsValida()) << "no exchanger chosen";
            continue;
        }
        // The run-around recovery is valid once its coils are calculated,
        // which needs its coils from the catalogue and the unit's controls.
        if (t->tipo == SezRecuperatoreRigenerativo) {
            EXPECT_EQ(s->Valida, 1) << "valid for the machine";
            EXPECT_FALSE(s->IsValida()) << "not calculated";
            continue;
        }
        EXPECT_TRUE(s->IsValida());
        EXPECT_GT(s->GetLunghezza(), -1);
    }
}

TEST_F(BaseSections, AnInspectionSectionIsFiveHundredMillimetresLong) {
    // The length the inspection section has by itself, with no fan or
    // carbon filter beside it.
    COffer o;
    o.TestMode = true;
    CBaseSect* s = o.AddSezione(unsigned(SezIspezione), -1);
    ASSERT_NE(s, nullptr);
    s->SetMacchina(demo::kMacchina050);
    o.UpdatePosizioniSezioni(false);
    EXPECT_EQ(s->GetLunghezza(), 500);
}

TEST_F(BaseSections, EveryKindCarriesTheNameOfItsKind) {
    // Some names as the palette shows them, in the program's language.
    const std::pair<TipoSezione, const char*> nomi[] = {
        {SezBatteriaCalda, "Batteria di riscaldamento"},
        {SezSilenziatore, "Silenziatore"},
        {SezUmidifVapore, "Umidificatore a vapore"},
        {SezUmidifPacco, "Umidificatore a pacco evaporante"},
        {SezRecuperatoreStatico, "Recuperatore a piastre"},
        {SezRecuperatoreRotativo, "Recuperatore rotativo"},
        {SezFiltroCellaTasca, "Filtro a celle e tasche"},
        {SezPlenumVuoto, "Plenum di mandata"},
    };
    for (auto [tipo, nome] : nomi) {
        COffer o;
        const CBaseSect* s = o.AddSezione(unsigned(tipo), -1);
        ASSERT_NE(s, nullptr) << tipo;
        EXPECT_EQ(s->NomeSezione.toStdString(), nome) << tipo;
        EXPECT_EQ(s->GetNomeSezione(0).toStdString(), nome) << tipo;
    }
    for (const TrattiSezione* t : tipiDellUnita()) {
        COffer o;
        const CBaseSect* s = o.AddSezione(unsigned(t->tipo), -1);
        ASSERT_NE(s, nullptr) << t->nome;
        EXPECT_GT(s->IdDescrizione, 0) << t->nome;
        EXPECT_FALSE(s->NomeSezione.isEmpty()) << t->nome;
        EXPECT_FALSE(s->GetNomeSezione(1).isEmpty()) << t->nome;
    }
}

TEST_F(BaseSections, ASilencerIsDrawnAsItsPicture) {
    COffer o;
    o.TestMode = true;
    CBaseSect* s = o.AddSezione(unsigned(SezSilenziatore), -1);
    ASSERT_NE(s, nullptr);
    s->SetMacchina(demo::kMacchina050);
    o.UpdatePosizioniSezioni(false);
    ASSERT_TRUE(s->Immagine);
    EXPECT_GT(s->Immagine->GetAspectRatio(), 0) << "the picture loaded";
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    int larghezza = 0;
    {
        CImageDC dc(&img, 96);
        larghezza = s->DrawSimbolo(&dc, 10, 40, 0, 160, true);
    }
    EXPECT_GT(larghezza, 10);
    int scuri = 0;
    for (int y = 40; y < 160; ++y)
        for (int x = 10; x < 10 + larghezza; ++x)
            if (qGray(img.pixel(x, y)) < 128) ++scuri;
    EXPECT_GT(scuri, 100) << "its baffles and outline are drawn";
}

} // namespace
} // namespace zantest
