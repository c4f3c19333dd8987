// The demo units of the demo catalogue (offer/DemoUnit.h) with the module
// numbers the brand configuration ships: each unit's module list compared
// with its golden dump, the split run twice, the sections' module-boundary
// rules checked against the module list, and a picture of its modules in
// the test's picture folder; the units built on both product lines'
// catalogues, whose structure components hold the units' profile and panel
// codes.
#include "casing/CasingDump.h"
#include "casing/StructureComponents.h"
#include "foundation/config/BrandConfiguration.h"
#include "offer/DemoRecuperi.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include "../offer/ScopedConfigNumbers.h"
#include "../sections/ModelFixture.h"
#include "ModuleDrawing.h"
#include "ShippedConfiguration.h"
#include "StagedLine.h"

#include <QTextStream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

using namespace zan;
using namespace zantest;

namespace {

// The section's length as the module list counts it.
double lunghezza(CBaseSect* s) {
    return s->GetLunghezza();
}

// The module-boundary rules of every section against the module list: the
// split list holds the index of each module's last section; a module's
// first section starts a module, its last ends one, the others neither; a
// section alone in its module is isolated; the range of a section runs from
// the module's start (half the junction before it, or half the walls) over
// the module's sections before it.
void VerificaConfini(COffer& o) {
    std::set<int> attese;
    for (const infoPannelliSezione& m : o.Moduli) {
        if (m.IsVanoTecnico || m.Sezioni.empty()) continue;
        attese.insert(m.Sezioni.back()->Posizione - 1);
    }
    EXPECT_EQ(std::set<int>(o.ListaDivisioni.begin(), o.ListaDivisioni.end()), attese);
    for (size_t mi = 0; mi < o.Moduli.size(); ++mi) {
        const infoPannelliSezione& m = o.Moduli[mi];
        if (m.IsVanoTecnico) continue;
        const CBaseSect* primo = m.Sezioni.empty() ? nullptr : m.Sezioni.front();
        if (!primo) continue;
        const CBaseSect* prima = o.GetSezione(primo->Posizione - 2);
        const double inizio = prima && prima->IdSezione == SezGiunzione
                                  ? const_cast<CBaseSect*>(prima)->GetLunghezza() / 2
                                  : o.GetSpessorePareti(-1) / 2;
        double dentro = inizio;
        for (size_t j = 0; j < m.Sezioni.size(); ++j) {
            CBaseSect* s = m.Sezioni[j];
            SCOPED_TRACE(QStringLiteral("module %1, position %2, type %3")
                             .arg(mi + 1)
                             .arg(s->Posizione)
                             .arg(s->IdSezione)
                             .toStdString());
            EXPECT_EQ(s->IsInizioModulo(), j == 0);
            // The rules end a module at a fan just before the unit's last
            // section, whatever the split list holds, and call it alone when
            // a junction comes before it; the split keeps the fan with the
            // section after it. The two differ there on purpose of neither:
            // the rules are pinned as they read.
            if (s->IdSezione == SezVentilatore && s->Posizione == o.GetNumSezioni() - 1) {
                EXPECT_TRUE(s->IsFineModulo());
                const CBaseSect* p = o.GetSezione(s->Posizione - 2);
                EXPECT_EQ(s->IsSezioneIsolata(),
                          m.Sezioni.size() == 1 || (p && p->IdSezione == SezGiunzione));
            } else {
                EXPECT_EQ(s->IsFineModulo(), j + 1 == m.Sezioni.size());
                EXPECT_EQ(s->IsSezioneIsolata(), m.Sezioni.size() == 1);
            }
            ModuleRange r;
            s->GetRangeModulo(r, 0, 1);
            if (s->IdSezione == SezRecuperatoreStatico) {
                // The plate exchanger answers a range of its own: no start,
                // end or length (-1), its attachment the unit's profile.
                EXPECT_EQ(r.lunghezza, -1);
                EXPECT_EQ(r.inizio, -1);
                EXPECT_EQ(r.fine, -1);
                EXPECT_EQ(r.attacco, o.GetProfiloSerie(-1));
            } else {
                EXPECT_EQ(r.lunghezza, dentro);
            }
            dentro += lunghezza(s);
        }
    }
}

class CatalogueDemoUnits : public ModelFixture, public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        ASSERT_TRUE(config_.ok);
        ASSERT_GT(GetConfigNumber(QStringLiteral("NUM_MASSIMO_MODULI")), 0);
    }
    const DemoUnitForma& forma() const { return DemoUnitForme()[GetParam()]; }
    QString nome() const { return QStringLiteral("catalogue_") + QLatin1String(forma().nome); }

    ShippedConfiguration config_;
};

TEST_P(CatalogueDemoUnits, ModuleListSplitTwiceBoundariesAndPicture) {
    COffer o;
    o.TestMode = true;
    QString why;
    ASSERT_TRUE(forma().build(o, int(demo::kTaglioUnitaDemo), &why)) << why.toStdString();
    const short base = o.Base, altezza = o.Altezza, altezzaRip = o.AltezzaRip;
    const int ispezione = o.latoispezione, attacchi = o.latoattacchi;
    ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
    const QString dump = DumpModuli(o);
    const std::vector<int> divisioni = o.ListaDivisioni;
    ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
    EXPECT_EQ(DumpModuli(o), dump) << "the split run twice";
    EXPECT_EQ(o.ListaDivisioni, divisioni);
    EXPECT_EQ(o.Base, base);
    EXPECT_EQ(o.Altezza, altezza);
    EXPECT_EQ(o.AltezzaRip, altezzaRip);
    EXPECT_EQ(o.latoispezione, ispezione);
    EXPECT_EQ(o.latoattacchi, attacchi);
    EXPECT_TRUE(matchesGolden(dump.toUtf8(), QStringLiteral("tests/casing/golden/%1.txt").arg(nome())));
    VerificaConfini(o);
    Disegna(o, nome());
    EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Units, CatalogueDemoUnits, ::testing::Range(size_t(0), DemoUnitForme().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(DemoUnitForme()[info.param].nome);
                         });

// The shapes the units are built for.
class DemoUnitShapes : public ModelFixture {};

TEST_F(DemoUnitShapes, EachUnitHasItsShape) {
    struct Case {
        bool (*build)(COffer&, int, QString*);
        int sezioni;
        int tipoRipresa; // the return split section's type, 0 none
        bool verticale, sopra;
        short vano;
        int giunzioni;
    } cases[] = {
        {BuildDemoUnitSovrapposta, 8, SezCameraMiscela3, true, false, 0, 0},
        {BuildDemoUnitRipresaSopra, 10, SezCameraMiscela3, false, true, 0, 2},
        {BuildDemoUnitVanoTecnico, 6, 0, false, false, 2, 0},
        {BuildDemoUnitDodiciSezioni, 12, SezRecuperatoreStatico, true, false, 0, 1},
    };
    for (const Case& c : cases) {
        COffer o;
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(c.build(o, int(demo::kTaglioUnitaDemo), &why)) << why.toStdString();
        SCOPED_TRACE(c.sezioni);
        EXPECT_EQ(o.GetNumSezioni(), c.sezioni);
        EXPECT_EQ(o.PosRipresa == -1 ? 0 : o.GetSezione(o.PosRipresa)->IdSezione, c.tipoRipresa);
        EXPECT_EQ(o.Verticale, c.verticale);
        EXPECT_EQ(o.HasSezioniSopra(), c.sopra);
        EXPECT_EQ(o.VanoTecnico, c.vano);
        int giunzioni = 0;
        for (CBaseSect* s : o.ListaSezioni) {
            giunzioni += s->IdSezione == SezGiunzione ? 1 : 0;
            EXPECT_TRUE(s->Valida) << s->IdSezione;
            EXPECT_GE(s->GetLunghezza(), demo::LenMinDi(s->IdSezione)) << s->IdSezione;
            if (s->IdSezione == SezGiunzione) {
                EXPECT_EQ(s->GetLunghezza(), demo::kLenGiunzione);
            }
        }
        EXPECT_EQ(giunzioni, c.giunzioni);
        if (c.tipoRipresa != 0) {
            EXPECT_EQ(o.Baserip, o.Base) << "the return line has the supply line's size";
            EXPECT_EQ(o.AltezzaRip, o.Altezza);
        }
    }
}

// A builder that cannot build its unit says why and leaves no section.
TEST_F(DemoUnitShapes, AUnitThatCannotBeBuiltSaysWhyAndLeavesNoSection) {
    for (const DemoUnitForma& f : DemoUnitForme()) {
        SCOPED_TRACE(f.nome);
        for (int taglio : {-1, int(demo::kSizes.size())}) {
            COffer o;
            o.TestMode = true;
            QString why;
            EXPECT_FALSE(f.build(o, taglio, &why));
            EXPECT_EQ(why, QStringLiteral("no demo size %1").arg(taglio));
            EXPECT_EQ(o.GetNumSezioni(), 0);
        }
    }
    theCatalogoSezioni().Svuota();
    for (const DemoUnitForma& f : DemoUnitForme()) {
        COffer o;
        o.TestMode = true;
        QString why;
        EXPECT_FALSE(f.build(o, 1, &why)) << f.nome;
        EXPECT_EQ(why, QStringLiteral("the section catalogue is not loaded")) << f.nome;
        EXPECT_EQ(o.GetNumSezioni(), 0) << f.nome;
    }
}

// The stacked twelve-section unit's plate exchanger stands between the
// decks, no taller than 1300 mm: the unit is built up to 10000 m3/h; at
// 20000 m3/h every pack of the range is taller, and the builder says so
// (not that its fans find no line drops) and leaves no section.
TEST_F(DemoUnitShapes, TheTwelveSectionUnitIsBuiltWhereAStackedPlateFits) {
    const DemoUnitForma* dodici = nullptr;
    for (const DemoUnitForma& f : DemoUnitForme())
        if (QLatin1String(f.nome) == QLatin1String("twelve_sections")) dodici = &f;
    ASSERT_TRUE(dodici);
    for (size_t taglio = 0; taglio < demo::kSizes.size(); ++taglio) {
        SCOPED_TRACE(demo::kSizes[taglio].portata);
        const bool attesa = demo::kSizes[taglio].portata <= 10000;
        EXPECT_EQ(dodici->HaTaglia(int(taglio)), attesa);
        COffer o;
        o.TestMode = true;
        QString why;
        EXPECT_EQ(dodici->build(o, int(taglio), &why), attesa) << why.toStdString();
        if (attesa) continue;
        EXPECT_THAT(why.toStdString(), ::testing::HasSubstr("is taller than a stacked unit takes (1300 mm)"));
        EXPECT_EQ(o.GetNumSezioni(), 0);
    }
    EXPECT_FALSE(dodici->HaTaglia(-1));
    EXPECT_FALSE(dodici->HaTaglia(int(demo::kSizes.size())));
}

// A catalogue without a type a unit needs: the unit is not built.
TEST_F(DemoUnitShapes, ACatalogueWithoutTheHumidifierBuildsNoUnitWithOne) {
    db::Database m;
    ASSERT_TRUE(m.open(path("macchine.mdb"), db::Access::ReadWrite));
    ASSERT_TRUE(m.exec(QStringLiteral("DELETE FROM SEZIONI WHERE IDSEZIONE = ?"), {int(SezUmidifVapore)}));
    m.close();
    theCatalogoSezioni().Svuota();
    QString error;
    ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
    for (auto build : {BuildDemoUnitVanoTecnico, BuildDemoUnitDodiciSezioni}) {
        COffer o;
        o.TestMode = true;
        QString why;
        EXPECT_FALSE(build(o, 1, &why));
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(o.GetNumSezioni(), 0);
    }
    COffer o;
    o.TestMode = true;
    EXPECT_TRUE(BuildDemoUnitSovrapposta(o, 1, nullptr));
}

// Each plate unit of the first line is built with its exchanger selected
// and priced: an exchanger whose sides the catalogue does not list leaves its
// dampers without a size, and the unit without a price.
TEST_F(DemoUnitShapes, EveryPlateUnitOfTheFirstLineIsPriced) {
    ShippedConfiguration config;
    ASSERT_TRUE(config.ok);
    for (PiastraDemo tipo :
         {PiastraDemo::Incrociata, PiastraDemo::IncrociataBypass, PiastraDemo::Controcorrente,
          PiastraDemo::Sovrapposta, PiastraDemo::Hoval, PiastraDemo::Eri, PiastraDemo::Adiabatica}) {
        SCOPED_TRACE(int(tipo));
        COffer o;
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnitPiastra(o, tipo, 1, &why)) << why.toStdString();
        o.LoadComponentiStruttura();
        o.GetPrice(false, {}, true);
        EXPECT_TRUE(o.MotivoPrezzo.isEmpty()) << o.MotivoPrezzo.toStdString();
        EXPECT_TRUE(o.HasPrezzo());
    }
}

// The headless run's printing: each unit after the first by name with the
// module list of its price run.
TEST_F(DemoUnitShapes, TheHeadlessRunPrintsEachUnitsModuleList) {
    ShippedConfiguration config;
    ASSERT_TRUE(config.ok);
    QString text;
    QTextStream out(&text);
    EXPECT_EQ(PrintModuliFormeDemo(int(demo::kTaglioUnitaDemo), out), 0);
    out.flush();
    QString attesa;
    const auto& forme = DemoUnitForme();
    for (size_t i = 1; i < forme.size(); ++i) {
        COffer o;
        o.TestMode = true;
        ASSERT_TRUE(forme[i].build(o, int(demo::kTaglioUnitaDemo), nullptr));
        o.LoadComponentiStruttura();
        o.GetPrice(false, {}, true);
        ASSERT_TRUE(o.MotivoPrezzo.isEmpty()) << o.MotivoPrezzo.toStdString();
        attesa += QStringLiteral("Demo unit %1\n").arg(QLatin1String(forme[i].nome)) + DumpModuli(o);
    }
    EXPECT_EQ(text, attesa);
}

// Both product lines: every unit is built and split on the line's staged
// catalogue, and the line's structure components hold the profile and
// panel codes of the unit's casing.
class DemoUnitsOnTheLine : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { ASSERT_TRUE(linea_.Apri(GetParam())); }
    StagedLine linea_;
    ScopedRecordingNotifier notes_;
};

TEST_P(DemoUnitsOnTheLine, EveryUnitIsBuiltAndSplitAndItsCasingCodesHaveTheirRows) {
    for (const DemoUnitForma& f : DemoUnitForme()) {
        SCOPED_TRACE(f.nome);
        for (size_t taglio = 0; taglio < demo::kSizes.size(); ++taglio) {
            COffer o;
            o.TestMode = true;
            QString why;
            if (!f.HaTaglia(int(taglio))) {
                // A size the unit is not built at is refused, with the reason.
                EXPECT_FALSE(f.build(o, int(taglio), &why)) << taglio;
                EXPECT_FALSE(why.isEmpty()) << taglio;
                continue;
            }
            ASSERT_TRUE(f.build(o, int(taglio), &why)) << taglio << ": " << why.toStdString();
            EXPECT_TRUE(o.DividiInModuli()) << taglio << ": " << o.GetErroreModuli().toStdString();
            EXPECT_FALSE(o.Moduli.empty()) << taglio;
            const QString serie = o.GetCodiceProfili(false);
            const QString pannello = QStringLiteral("%1-%2-%3-%4")
                                         .arg(o.MatEsterno)
                                         .arg(o.MatInterno)
                                         .arg(o.SpessorePannelli)
                                         .arg(o.Isolante);
            const QStringList codes = {QStringLiteral("P1") + serie, QStringLiteral("P2") + serie,
                                       QStringLiteral("A") + serie, QStringLiteral("G") + serie, pannello};
            for (const QString& code : codes) {
                infoCompStrut r;
                EXPECT_TRUE(o.LoadPrezzoProfilo(r, code)) << code.toStdString();
                EXPECT_FALSE(r.Mancante) << code.toStdString();
            }
        }
    }
    EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(u'\n').toStdString();
}

// The unit takes its height and width as the size selection gives them:
// line 1 from the net passage (+ 50 mm), line 2 from the machine's HMacchina
// and BMacchina; every section's printed dimensions are the casing's, never
// the bare wall allowance of a unit without sizes.
TEST_P(DemoUnitsOnTheLine, TheUnitHasItsSizesHeightAndWidth) {
    const int linea = GetParam();
    for (size_t taglio = 0; taglio < demo::kSizes.size(); ++taglio) {
        const demo::Size& z = demo::kSizes[taglio];
        COffer o;
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnit(o, int(taglio), 7, &why)) << taglio << ": " << why.toStdString();
        const int h = linea == 2 ? z.alt + demo::AllowanceMuri(2) : z.alt1 + 50;
        const int b = linea == 2 ? z.base + demo::AllowanceMuri(2) : z.base1 + 50;
        EXPECT_EQ(o.GetAltezza(99), h) << taglio;
        EXPECT_EQ(o.GetBase(99), b) << taglio;
        for (CBaseSect* s : o.ListaSezioni) {
            EXPECT_EQ(s->GetAltezza(), h + o.GetSpessorePareti(-1)) << taglio << " " << s->Posizione;
            EXPECT_GT(s->LarghezzaScheda(), b) << taglio << " " << s->Posizione;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, DemoUnitsOnTheLine, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 2 ? std::string("Jov") : std::string("Line1");
                         });

} // namespace
