// The structure of a module in one view: records filtered by view and
// pass, section symbols centred, groups named in order of first use, the
// compartment modules in the plan only.
#include "casing/DrawingRecords.h"
#include "casing/ModuleRecords.h"
#include "platform/ui/Notifier.h"
#include "tests/production/dwg/DisegnoProva.h"

#include <gtest/gtest.h>

namespace {

using namespace dwgprova;

// Both ends share one y, so the drawn width is x2 - x1. The tests give records different lengths
// and tell from the width which of them was drawn. A group of -1 leaves the record ungrouped.
infoOggettiCad Linea(double x1, double x2, double y, short vista, short pos, int gruppo = -1) {
    return LineaCad(x1, y, x2, y, vista, pos, gruppo, QStringLiteral("SEZIONI"));
}

struct Struttura : ::testing::Test {
    Disegno p{QStringLiteral("25.0"), {QStringLiteral("SEZIONI"), QStringLiteral("int")}};
    ScopedRecordingNotifier notifier;
    // Creates the first module on demand and then hands out the same one. The reference dies when
    // Moduli is cleared, so it has to be taken again after that.
    infoPannelliSezione& Modulo() {
        if (p.offerta.Moduli.empty()) p.offerta.Moduli.emplace_back();
        return p.offerta.Moduli.front();
    }
    // Returns the groups in drawing order as plain pointers. The drawing still owns them, so they
    // hold until its graphics are removed.
    std::vector<const CadGraphic*> Gruppi() {
        std::vector<const CadGraphic*> v;
        for (const auto& g : p.G().items())
            if (g->Kind() == CadGraphicKind::Group) v.push_back(g.get());
        return v;
    }
};

// The two records belong to views 4 and 1 and are 10 and 20 long, so the width shows which one
// passed the filter. View 3 matches neither record; -1 in the table stands for an empty drawing.
TEST_F(Struttura, ModuleWithoutRecordsDrawsNothingAndViewKindsFilter) {
    infoPannelliSezione& m = Modulo();
    p.d.DrawOggettiModulo(m, 0, 0, 0, false, 1, 0);
    EXPECT_EQ(p.G().Count(), 0);
    m.OggettiCad.Add(Linea(0, 10, 5, 4, 0));
    m.OggettiCad.Add(Linea(0, 20, 5, 1, 0));
    struct Caso {
        short vista;
        double lunghezza;
    } casi[] = {{1, 20}, {4, 10}, {3, -1}};
    for (const Caso& c : casi) {
        // DrawOggettiModulo adds to what is already drawn, so each case starts from an empty
        // drawing. Removing index 0 until the count is 0 avoids skipping items as they shift down.
        while (p.G().Count())
            p.G().Remove(0);
        p.d.DrawOggettiModulo(m, 0, 0, 0, false, c.vista, 0);
        if (c.lunghezza < 0) {
            EXPECT_EQ(p.G().Count(), 0) << c.vista;
            continue;
        }
        ASSERT_EQ(p.G().Count(), 1) << c.vista;
        EXPECT_DOUBLE_EQ((*p.G().Extents()).width(), c.lunghezza) << c.vista;
    }
}

// The records have lengths 1, 2 and 3 at positions 0, 1 and 0. The one at position 1 belongs to
// the section and comes out first, and the others keep the order in which they were added: 2, 1,
// 3. Moving a record sideways doesn't change its width, so the check is independent of any
// centring.
TEST_F(Struttura, SectionBoundRecordsComeFirstAndMarkedOnlyKeepsMarkedOnes) {
    p.Sezione(1000);
    infoPannelliSezione& m = Modulo();
    m.OggettiCad.Add(Linea(0, 1, 0, 1, 0));
    m.OggettiCad.Add(Linea(0, 2, 0, 1, 1));
    infoOggettiCad marcata = Linea(0, 3, 0, 1, 0);
    // This mark is what the fifth argument of DrawOggettiModulo filters on. With false the record
    // is drawn along with the others, with true it alone remains.
    marcata.vistaRistretta = true;
    m.OggettiCad.Add(marcata);
    p.d.DrawOggettiModulo(m, 0, 0, 0, false, 1, 0);
    std::vector<double> ordine;
    for (const auto& g : p.G().items())
        ordine.push_back((*g->Extents()).width());
    EXPECT_EQ(ordine, (std::vector<double>{2, 1, 3}));
    while (p.G().Count())
        p.G().Remove(0);
    p.d.DrawOggettiModulo(m, 0, 0, 0, true, 1, 0);
    ASSERT_EQ(p.G().Count(), 1);
    EXPECT_DOUBLE_EQ((*p.G().Extents()).width(), 3);
}

// The record groups are 5, 5, 0, 7 and -1. Names count the groups made and don't repeat the
// record's number: 5 becomes Gruppo1 with two lines and 0 becomes Gruppo2. So 0 is a real group,
// while -1 makes none. Group 7 has a single record that draws nothing, and it uses up neither a
// group nor a number.
TEST_F(Struttura, GroupsAreNumberedInOrderOfFirstUseAndFailedOnesMakeNone) {
    infoPannelliSezione& m = Modulo();
    m.OggettiCad.Add(Linea(0, 1, 0, 1, 0, 5));
    m.OggettiCad.Add(Linea(0, 2, 0, 1, 0, 5));
    m.OggettiCad.Add(Linea(0, 3, 0, 1, 0, 0));
    infoOggettiCad nulla = Linea(0, 4, 0, 1, 0, 7);
    nulla.tipo = 99; // a kind that draws nothing
    m.OggettiCad.Add(nulla);
    m.OggettiCad.Add(Linea(0, 6, 0, 1, 0, -1));
    p.d.DrawOggettiModulo(m, 0, 0, 0, false, 1, 0);
    const auto gruppi = Gruppi();
    ASSERT_EQ(gruppi.size(), 2u);
    EXPECT_EQ(gruppi[0]->text, QLatin1String("Gruppo1"));
    EXPECT_EQ(gruppi[0]->Graphics().Count(), 2);
    EXPECT_EQ(gruppi[1]->text, QLatin1String("Gruppo2"));
    // The new group holds its own graphic only.
    ASSERT_EQ(gruppi[1]->Graphics().Count(), 1);
    EXPECT_DOUBLE_EQ((*gruppi[1]->Graphics().Extents()).width(), 3);
    // Drawing the module leaves the document's selection empty, so no grouped graphic stays
    // selected for a later operation.
    EXPECT_EQ(p.d.m_pDoc->Selection().Count(), 0);
}

// The symbol is moved as a whole: its centre goes from 200 to 540, a shift of 340, which puts it
// at 440 to 640 with the width of 200 unchanged.
TEST_F(Struttura, SectionSymbolsAreCentredOnTheSectionLength) {
    p.Sezione(1000);
    infoPannelliSezione& m = Modulo();
    m.Sezioni.push_back(p.offerta.GetSezione(0));
    m.XDisegno = 0;
    // Drawn from 100 to 300: the centre is 200, the section's 40 + 500.
    m.OggettiCad.Add(Linea(100, 300, 50, 1, 1));
    p.d.DrawOggettiModulo(m, 0, 0, 0, false, 1, 0);
    ASSERT_EQ(p.G().Count(), 1);
    const QRectF e = *p.G().Extents();
    EXPECT_DOUBLE_EQ(e.center().x(), 540);
    EXPECT_DOUBLE_EQ(e.width(), 200);
}

// With two modules and one compartment module, the last one is the compartment. In the plan it
// starts at InizioVanoTecnico along x. With latoattacchi 2 it lies on the positive y side, at the
// unit's width with walls.
TEST_F(Struttura, CompartmentModulesDrawOnlyInThePlan) {
    p.offerta.VanoTecnico = 1;
    p.offerta.NumModuliVanoTecnico = 1;
    p.offerta.InizioVanoTecnico = 2500;
    p.offerta.latoattacchi = 2;
    p.offerta.ESECVANOTECNICO = 0;
    p.offerta.Moduli.resize(2);
    infoPannelliSezione& vano = p.offerta.Moduli[1];
    // The record carries view 1 and still comes out in view 4 and not in view 1, so a
    // compartment's records aren't matched against the drawn view as those of an ordinary module
    // are.
    vano.OggettiCad.Add(Linea(0, 100, 0, 1, 0));
    for (short v = 0; v <= 5; ++v) {
        while (p.G().Count())
            p.G().Remove(0);
        p.d.DrawOggettiModulo(vano, 0, 0, 0, false, v, 0);
        if (v != 4) {
            EXPECT_EQ(p.G().Count(), 0) << v;
            continue;
        }
        ASSERT_EQ(p.G().Count(), 1);
        const QRectF e = *p.G().Extents();
        EXPECT_DOUBLE_EQ(e.left(), 2500);
        EXPECT_DOUBLE_EQ(e.top(), p.offerta.GetBaseConPareti(99));
    }
}

TEST_F(Struttura, ABlockWithoutItsLayerIsToldAndDrawingGoesOn) {
    infoPannelliSezione& m = Modulo();
    infoDwg b;
    b.blocco = QStringLiteral("SIMBOLO");
    b.vista = 1;
    m.Disegni.push_back(b);
    m.OggettiCad.Add(Linea(0, 1, 0, 1, 0));
    // The fixture creates SEZIONI and int but not Struttura, so the block can't be placed. The
    // failure is reported through the notifier and doesn't stop the line record, which is the one
    // graphic counted below.
    p.d.DrawOggettiModulo(m, 0, 0, 0, false, 1, 0);
    EXPECT_EQ(notifier->texts(),
              QStringList{
                  QStringLiteral("Adding block SIMBOLO: Layer Struttura does not exist in ESECUTIVO.DWG ?")});
    EXPECT_EQ(p.G().Count(), 1);
}

// Two insertions of one block differ in their owner: 1 is the first section, 0 the unit. The
// unit's is added first, yet the section's must be drawn first.
TEST_F(Struttura, ALibraryBlockIsTaggedWithItsSectionAndWidensTheSectionRectangle) {
    p.d.m_pLayers->Add(QStringLiteral("Struttura"));
    p.d.Contesto().trovaBlocco = [](const QString&) {
        return std::optional<ContestoDisegno::RigaBlocco>(
            ContestoDisegno::RigaBlocco{QStringLiteral("Lib.dwg"), {}});
    };
    CadGraphic* forma = *p.G().Add();
    forma->Graphics().AddRectangle({0, 0}, {100, 20});
    p.d.m_pDoc->Blocks().Add(QStringLiteral("SIMBOLO"), forma, {0, 0});
    // The rectangle has served as the block's shape and leaves the drawing, so the count of 2
    // further down is made of insertions alone.
    forma->Remove();
    p.Sezione(1000);
    infoPannelliSezione& m = Modulo();
    m.LunghezzaInterna = 1000;
    infoDwg b;
    b.blocco = QStringLiteral("SIMBOLO");
    b.vista = 1;
    b.offsetX = b.offsetY = 0;
    b.proprietario = 0;
    b.nome2 = QStringLiteral("nota");
    m.Disegni.push_back(b);
    // The list already holds its own copy, so the same record can be changed and added again. An
    // empty nome2 gives the Info text "int", a filled one is used as it is.
    b.proprietario = 1;
    b.nome2.clear();
    m.Disegni.push_back(b);
    p.d.DrawOggettiModulo(m, 300, 200, 0, false, 1, 0);
    EXPECT_TRUE(notifier->texts().isEmpty()) << notifier->texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(p.G().Count(), 2);
    // The section's block first, then the unit-level one.
    const CadGraphic* sezione = *p.G().Item(0);
    const CadGraphic* unita = *p.G().Item(1);
    const auto id = sezione->Property(QStringLiteral("IDSECTION"));
    // The type is part of the check: the tag must be a 32-bit integer. The assertion also has to
    // come first, because std::get throws on another type.
    ASSERT_TRUE(id && std::holds_alternative<std::int32_t>(*id));
    EXPECT_EQ(std::get<std::int32_t>(*id), 1);
    EXPECT_EQ(Testo(*sezione, "Info"), QLatin1String("int"));
    EXPECT_EQ(sezione->Layer(), QLatin1String("Struttura"));
    EXPECT_EQ(Numero(*unita, "IDSECTION"), 0);
    EXPECT_EQ(Testo(*unita, "Info"), QLatin1String("nota"));
    // The section's drawing box takes in its block and not the unit's.
    const QRectF e = *sezione->Extents();
    const RettangoloDisegno& r = p.offerta.GetSezione(0)->RettangoloProduzione;
    ASSERT_FALSE(r.IsEmpty());
    // The rectangle is turned into a corner plus width and height, since QRect's own right and
    // bottom are one less than left + width and top + height.
    EXPECT_EQ(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), e.toRect());
}

TEST_F(Struttura, AModuleOfAStackedUnitIsCentredOnItsLength) {
    p.offerta.Verticale = 1;
    p.Sezione(1000);
    infoPannelliSezione& m = Modulo();
    m.Sezioni.push_back(p.offerta.GetSezione(0));
    m.LatoRipresa = 1;
    m.LunghezzaInterna = 1000;
    m.AltezzaModulo = 500;
    // Drawn at 300..500 (x 200..400 at module abscissa 100); the module's
    // centre is 100 + (80 + 1000) / 2 = 640.
    m.OggettiCad.Add(Linea(200, 400, 50, 1, 1));
    // The same record for view 5, where the symbol isn't centred: it stays at 300 to 500 with its
    // centre at 400. In view 1 it moves by 240 to 640.
    m.OggettiCad.Add(Linea(200, 400, 50, 5, 1));
    for (short v : {1, 5}) {
        while (p.G().Count())
            p.G().Remove(0);
        p.d.DrawOggettiModulo(m, 0, 100, 0, false, v, 0);
        ASSERT_EQ(p.G().Count(), 1) << v;
        EXPECT_DOUBLE_EQ((*p.G().Extents()).center().x(), v == 1 ? 640 : 400) << v;
    }
}

TEST_F(Struttura, TheExtraSelectionHeightStaysUntilASectionIsMoved) {
    p.offerta.RipresaAffiancata = 1;
    p.Sezione(1000);
    p.Sezione(1000)->OnTop = 1;
    // The positions are computed again after OnTop is set, before the unit is asked for its upper
    // sections.
    p.offerta.UpdatePosizioniSezioni();
    ASSERT_TRUE(p.offerta.HasSezioniSopra());
    infoPannelliSezione& m = Modulo();
    m.Sezioni.push_back(p.offerta.GetSezione(0));
    m.AltezzaSelezioneExtra = 50;
    // Already on the section's centre 40 + 500: nothing moves.
    m.OggettiCad.Add(Linea(440, 640, 50, 1, 1));
    p.d.DrawOggettiModulo(m, 0, 0, 0, false, 1, 0);
    EXPECT_DOUBLE_EQ((*p.G().Extents()).center().x(), 540);
    EXPECT_EQ(m.AltezzaSelezioneExtra, 50);
    m.OggettiCad.clear();
    // The centre is now 200 and must move by 340 to reach 540. This move resets
    // AltezzaSelezioneExtra to 0, while the first pass, with nothing to move, left it at 50.
    m.OggettiCad.Add(Linea(100, 300, 50, 1, 1));
    while (p.G().Count())
        p.G().Remove(0);
    p.d.DrawOggettiModulo(m, 0, 0, 0, false, 1, 0);
    EXPECT_DOUBLE_EQ((*p.G().Extents()).center().x(), 540);
    EXPECT_EQ(m.AltezzaSelezioneExtra, 0);
}

// A fan section whose casing is as wide as the test says.
struct Ventilatore : zantest::Fissa {
    Ventilatore(int lunghezza, double larghezza) : Fissa(SezVentilatore, lunghezza), larghezza_(larghezza) {}
    // The width goes out through the pointer and the result is false for every width. The plan
    // margin is expected to follow the width all the same.
    bool GetQuotaVentilatore(double* w) const override {
        *w = larghezza_;
        return false;
    }
    double larghezza_;
};

TEST_F(Struttura, AFanWiderThanTheUnitWidensThePlanMargin) {
    p.d.m_pLayers->Add(QStringLiteral("QUOTEPANNELLI"));
    const double B = p.offerta.GetBaseConPareti(99);
    struct Caso {
        double larghezzaFan;
        bool spostato;
    } casi[] = {{B + 400, true}, {B - 400, false}, {0, false}};
    for (const Caso& c : casi) {
        COffer& o = p.offerta;
        while (o.GetNumSezioni())
            o.RemoveSezione(0);
        o.InsertSezione(0, std::make_unique<Ventilatore>(1000, c.larghezzaFan));
        // The old module goes together with the section it pointed to; a new one is filled below.
        o.Moduli.clear();
        while (p.G().Count())
            p.G().Remove(0);
        infoPannelliSezione& m = Modulo();
        m.Sezioni.push_back(o.GetSezione(0));
        m.OggettiCad.Add(Linea(440, 640, 50, 4, 1));
        // A symbol 250 beside the unit, inside half the fan's excess + 113.
        p.d.m_pLayers->Item(QStringLiteral("SEZIONI")).value()->AddLine({100, -250}, {300, -250});
        p.d.DrawOggettiModulo(m, 0, 0, 0, false, 4, 0);
        ASSERT_EQ(p.G().Count(), 2);
        // At B + 400 the margin is 200 + 113 = 313, so the symbol at 250 is taken in. Together
        // with the record it spans 100 to 640, centre 370. Bringing that to 540 is a shift of 170,
        // and the symbol's own centre goes from 200 to 370. In the other two cases the symbol is
        // out of reach and stays at 200.
        EXPECT_DOUBLE_EQ((*(*p.G().Item(0))->Extents()).center().x(), c.spostato ? 370 : 200)
            << c.larghezzaFan;
    }
}

TEST_F(Struttura, ACompartmentModuleWithoutItsOwnWidthTakesTheUnits) {
    p.offerta.VanoTecnico = 1;
    p.offerta.NumModuliVanoTecnico = 1;
    p.offerta.InizioVanoTecnico = 2500;
    p.offerta.latoattacchi = 1;
    p.offerta.ESECVANOTECNICO = 0;
    p.offerta.Base = 1200;
    p.offerta.Moduli.resize(2);
    infoPannelliSezione& vano = p.offerta.Moduli[1];
    vano.BaseModulo = 0;
    vano.OggettiCad.Add(Linea(0, 100, 0, 1, 0));
    p.d.DrawOggettiModulo(vano, 0, 0, 0, false, 4, 0);
    ASSERT_EQ(p.G().Count(), 1);
    // With BaseModulo 0 the unit's base is used, plus 80. The sign is negative because
    // latoattacchi is 1, which puts the compartment on the other side from latoattacchi 2.
    EXPECT_DOUBLE_EQ((*p.G().Extents()).top(), -(80 + p.offerta.GetBase(99)));
}

} // namespace
