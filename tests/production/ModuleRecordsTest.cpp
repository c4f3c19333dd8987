// Who fills the module records for the production drawing, and the text
// dump of those records.
#include "production/ModuleDrawingRecords.h"
#include "production/ModuleRecordsDump.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "tests/casing/FixedSections.h"
#include "tests/offer/ScopedConfigNumbers.h"

#include <QLocale>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>

using namespace zan;
using zantest::Fissa;

namespace {

// What a section saw when it was asked for its drawing.
struct Chiamata {
    int posizione;
    double inizio;   // the module's running length
    double xOrigine; // the module's X origin of the section
    bool produzione; // the production-drawing flag
    size_t modulo;   // index of the module record in the unit's list
};

// A section of a kind of its own: it records slot 34 and draws one line.
class Registra : public Fissa {
public:
    Registra(int tipo, int lunghezza, std::vector<Chiamata>* log) : Fissa(tipo, lunghezza), log_(log) {}
    const char* GetRuntimeClass() const override { return "Registra"; }
    bool BuildDisegnoModulo(infoPannelliSezione* m) override {
        size_t indice = 0;
        for (size_t i = 0; i < Offerta->Moduli.size(); ++i)
            if (&Offerta->Moduli[i] == m) indice = i;
        log_->push_back(
            {Posizione, m->LunghezzaInterna, m->InizioSezione, Offerta->DisegnoProduzione, indice});
        infoOggettiCad o;
        o.vista = 1;
        o.X1 = m->LunghezzaInterna;
        o.X2 = m->LunghezzaInterna + GetLunghezza();
        o.proprietario = short(Posizione);
        m->OggettiCad.Add(o);
        return true;
    }

private:
    std::vector<Chiamata>* log_;
};

void componi(COffer& o, const std::vector<zantest::Tipo>& tipi, std::vector<Chiamata>* log) {
    o.TestMode = true;
    o.Base = 1000;
    o.Altezza = 1000;
    o.AltezzaRip = 900;
    for (const zantest::Tipo& t : tipi) {
        auto s = std::make_unique<Registra>(t.tipo, t.lunghezza, log);
        s->Offerta = &o;
        ASSERT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
    }
    o.IDMacchina = 5;
    o.Baserip = 1000;
    o.LunghezzaMaxModulo = 2000;
    o.AggiornaSezioniSopra();
}

} // namespace

// Every section of every module is asked once, in module order, with the
// running length at its start in the module; the production flag is set
// only while the records are made, and each module keeps its length.
TEST(ModuleRecords, EverySectionIsAskedOnceInModuleOrderAtItsStartInTheModule) {
    zantest::ScopedConfigNumbers config{{"NUM_MASSIMO_MODULI", 2}};
    std::vector<Chiamata> log;
    COffer o;
    // A junction closes the first module; it is in no module and draws nothing.
    componi(o, {{SezPlenumVuoto, 800}, {SezFiltroCella, 800}, {SezGiunzione, 100}, {SezPlenumVuoto, 800}},
            &log);
    QString why;
    ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
    EXPECT_FALSE(o.DisegnoProduzione);
    ASSERT_EQ(o.Moduli.size(), 2u);
    ASSERT_EQ(log.size(), 3u);
    const Chiamata atteso[] = {{1, 0, 0, true, 0}, {2, 800, 800, true, 0}, {4, 0, 0, true, 1}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].posizione, atteso[i].posizione);
        EXPECT_EQ(log[i].inizio, atteso[i].inizio);
        EXPECT_EQ(log[i].xOrigine, atteso[i].xOrigine);
        EXPECT_EQ(log[i].produzione, atteso[i].produzione);
        EXPECT_EQ(log[i].modulo, atteso[i].modulo);
    }
    EXPECT_EQ(o.Moduli[0].LunghezzaInterna, 1600);
    EXPECT_EQ(o.Moduli[1].LunghezzaInterna, 800);
    // The elevation and plan boxes of the second section: its span in its
    // module, up to the height and the width with walls.
    const CBaseSect* s = o.GetSezione(1);
    EXPECT_EQ(s->DimensioniModulo[0][0], 800);
    EXPECT_EQ(s->DimensioniModulo[0][1], 1600);
    EXPECT_EQ(s->DimensioniModulo[0][3], o.GetAltezzaConPareti(2));
    EXPECT_EQ(s->DimensioniModulo[1][3], o.GetBaseConPareti(2));
}

// Made again, the records are those of one run: the split starts the
// modules afresh.
TEST(ModuleRecords, MadeTwiceTheRecordsAreThoseOfOneRun) {
    zantest::ScopedConfigNumbers config{{"NUM_MASSIMO_MODULI", 2}};
    std::vector<Chiamata> log;
    COffer o;
    componi(o, {{SezPlenumVuoto, 800}, {SezFiltroCella, 800}}, &log);
    ASSERT_TRUE(CostruisciRecordModuli(o));
    const QString prima = DumpRecordModuli(o);
    ASSERT_TRUE(CostruisciRecordModuli(o));
    EXPECT_EQ(DumpRecordModuli(o), prima);
    EXPECT_EQ(o.Moduli[0].OggettiCad.size(), 2u);
}

// A unit that cannot be split says why, and no section is asked.
TEST(ModuleRecords, AUnitWithoutSectionsIsAFailure) {
    COffer o;
    o.TestMode = true;
    QString why;
    EXPECT_FALSE(CostruisciRecordModuli(o, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(o.DisegnoProduzione);
}

TEST(ModuleRecords, BaseSectionsStandInForTheirKindsOthersDoNot) {
    CBaseSect base;
    CBaseSectGrid grid(SezFiltroCella);
    std::vector<Chiamata> log;
    Registra kind(SezFiltroCella, 600, &log);
    EXPECT_TRUE(IsSezioneBase(base));
    EXPECT_TRUE(IsSezioneBase(grid));
    EXPECT_FALSE(IsSezioneBase(kind));
}

// Every field the drawing reads, fixed decimals, -0 as 0, texts quoted;
// the same under a locale whose decimal mark is a comma.
TEST(ModuleRecords, TheDumpIsTheSameInEveryLocale) {
    std::vector<infoPannelliSezione> moduli(1);
    infoPannelliSezione& m = moduli[0];
    m.PosX = 1200;
    m.LunghezzaInterna = 1500.5;
    infoOggettiCad o;
    o.vista = 3;
    o.tipo = 11;
    o.X1 = -0.0;
    o.X2 = 12.345;
    o.Y1 = 1.0 / 3;
    o.Y2 = 2;
    o.attributo = 30;
    o.scala = 2;
    o.layer = QStringLiteral("QUOTEESECUTIVO");
    o.testo = QStringLiteral("\u00d8 1\"G");
    o.gruppo = 7;
    o.proprietario = 2;
    o.vistaRistretta = true;
    m.OggettiCad.Add(o);
    infoDwg e;
    e.blocco = QStringLiteral("Aletta");
    e.vista = 1;
    e.offsetX = 10;
    e.offsetY = 20.5;
    e.allineamentoH = 0;
    e.allineamentoV = 2;
    e.valoreAlternato = 1;
    e.gruppo = 7;
    e.proprietario = 2;
    e.layer = QStringLiteral("SERRANDE");
    m.Disegni.push_back(e);

    const QString atteso = QStringLiteral(
        "modules 1\n"
        "module 1 slot 0 top 0 at x 1200.00 z 0.00 length 1500.50 height 0.00 width 0.00 sections\n"
        "  cad objects 1\n"
        "    view 3 kind 11 x1 0.00 x2 12.35 y1 0.33 y2 2.00 attr 30.00 scale 2.00 param 0.00 layer "
        "\"QUOTEESECUTIVO\" group 7 owner 2 text \"\u00d8 1\\\"G\" restricted\n"
        "  drawing entries 1\n"
        "    view 1 block \"Aletta\" at 10.00 20.50 factor 0.00 0.00 ref 0 0 align 0/2 layer \"SERRANDE\" "
        "group 7 owner 2 alternate 1.00\n");
    EXPECT_EQ(DumpRecordModuli(moduli), atteso);
    const QLocale prima;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char* c = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(DumpRecordModuli(moduli), atteso);
    if (c) std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(prima);
}
