// The offer's report build: what it asks of the report view for a unit
// (covers, module heads with their print values, section sheets, controls
// checks, footer) in which order, and the summary line it appends.
#include "foundation/text/Language.h"
#include "offer/DemoOffer.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/RegolazioneStampa.h"
#include "offer/ReportStampa.h"
#include "platform/ui/Clock.h"
#include "platform/ui/WaitProgress.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/casing/ShippedConfiguration.h"
#include "tests/sections/ModelFixture.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <set>

using namespace zan;

namespace {

// The report view that writes down each call.
class Registro : public IReportStampa {
public:
    // One list takes the entries of the view and, through a pointer, those of the sections, so a
    // test can check the order of calls across both.
    QStringList eventi;
    QString footer = QStringLiteral("repFoot.ogl");
    bool locked = false;
    int righe = 1; // a cleared report holds one row
    // Handed out by reference in RigheCorrenti, so the build may write it; no test here checks its
    // value.
    int righePagina = 0;

    // Resets the row count but not the log, which a test must clear by hand before it builds a
    // second time.
    void ClearReport() override {
        eventi << QStringLiteral("clear");
        righe = 1;
    }
    // Counts the pages before the modules as a fixed ten rows, so that row sums in the tests can
    // be worked out by hand.
    void StartReport(COffer* o, IStatusProgress*) override {
        eventi << QStringLiteral("start %1").arg(o->RIFERIMENTO);
        righe += 10;
    }
    // No module is passed in: the head's number, length, weight and sizes are read from the offer
    // at this moment. The build must therefore set the five print values before each call, or the
    // entry shows those of the module before.
    void AddModuleHeader(COffer* o, IStatusProgress*) override {
        eventi << QStringLiteral("module %1 L%2 P%3 H%4 B%5")
                      .arg(o->NumeroModuloStampa)
                      .arg(o->LunghezzaModuloStampa)
                      .arg(o->PesoModuloStampa)
                      .arg(o->AltezzaModuloStampa)
                      .arg(o->BaseModuloStampa);
        righe += 2;
    }
    // An empty footer name is still logged but adds no rows, which tells a footer asked for with a
    // blank name from one not asked for.
    void AddReportFooter() override {
        eventi << QStringLiteral("footer '%1'").arg(footer);
        if (!footer.isEmpty()) righe += 4;
    }
    void AddPageBreak() override { eventi << QStringLiteral("break"); }
    // A change of name is not logged. It shows in the text of the next footer entry and in the
    // name left at the end.
    void SetReportFooterName(const QString& name) override { footer = name; }
    QString GetReportFooterName() const override { return footer; }
    // The entry with 1 is also the mark at which dopoStart begins, so changing its wording breaks
    // that helper.
    void SetLocked(bool l) override {
        locked = l;
        eventi << QStringLiteral("locked %1").arg(l ? 1 : 0);
    }
    int GetRowCount() const override { return righe; }
    // A sheet is identified by its top left cell, where Sezione puts its name and Controlli the
    // number of the part. The row count grows by the sheet's real rows, one for these sections.
    void AppendGriglia(const CCoreGrid& sheet) override {
        eventi << QStringLiteral("sheet %1").arg(sheet.GetValueRowCol(1, 1));
        righe += sheet.GetRowCount();
    }
    int& RigheCorrenti() override { return righePagina; }
    int GetRowHeight(int) const override { return 18; }
    void SetRowHeight(int, int) override {}
    int AltezzaTesto(int) const override { return 18; }
    void NuovaPagina() override { AddPageBreak(); }
};

// A section whose sheet is one row holding its name (none when `foglio` is
// false: its layout cannot be read); its option checks are written down.
class Sezione : public CBaseSect {
public:
    // The log is borrowed, not owned: it must be alive whenever a sheet is loaded or an option is
    // checked.
    Sezione(int tipo, const QString& nome, QStringList* log, bool foglio = true)
        : log_(log), foglio_(foglio) {
        IdSezione = tipo;
        NomeSezione = nome;
    }
    // The entry is written before the unreadable case returns, so a failed load would be logged
    // too. It is off unless a test sets registraModulo, which keeps load entries out of the exact
    // event lists of the other tests.
    bool LoadGriglia(bool sopra, int tipoModulo) override {
        if (registraModulo)
            *log_ << QStringLiteral("load %1 %2 %3").arg(NomeSezione).arg(sopra).arg(tipoModulo);
        if (!foglio_) return false;
        // Each load makes a new grid, so a section that stands in two modules, or whose parts are
        // loaded one after the other, starts again from its plain name.
        auto g = std::make_shared<CCoreGrid>();
        g->SetParam(std::make_unique<grid::GridParam>());
        g->SetRowCount(1);
        g->SetColCount(1);
        g->SetValueRange(1, 1, NomeSezione);
        Griglia = g;
        return true;
    }
    // The accessory number comes from the value's record and the number after the equals sign from
    // the chosen option. An entry such as "check ctl 5=11" therefore shows that the build paired
    // option and value correctly.
    int CheckAccessorio(IGrigliaAccessori*, const CAccessorioInfo& o, const CValAccessorioInfo& v) override {
        *log_ << QStringLiteral("check %1 %2=%3").arg(NomeSezione).arg(v.idAccessorio).arg(o.valore);
        return 1;
    }
    bool registraModulo = false; // write down the module values the sheet is loaded with

private:
    QStringList* log_;
    bool foglio_;
};

// The unit's extra controls section: its two parts written down.
class Controlli : public Sezione, public IRegolazioneStampa {
public:
    explicit Controlli(QStringList* log)
        : Sezione(SezRegolazioneExtra, QStringLiteral("controls"), log), log_(log) {}
    // Overwrites the name that LoadGriglia put in the cell, so the sheet must be loaded first:
    // without a grid there is nothing to write to, and a load afterwards would wipe the part's
    // text.
    void FillGrigliaParte(int parte) override {
        *log_ << QStringLiteral("part %1").arg(parte);
        Griglia->SetValueRange(1, 1, QStringLiteral("controls %1").arg(parte));
    }

private:
    // The pointer in Sezione is private to it, so this class keeps its own to the same list.
    QStringList* log_;
};

// Keeps the second message line and the percentages in separate lists, so their order relative to
// each other is not recorded.
class Attesa : public IWaitProgress {
public:
    QStringList secondi;
    std::vector<int> percentuali;
    void SetMessageText(const QString& first, const QString& second) override {
        // A null string is asked for, not merely an empty one: an empty string that is not null
        // fails here.
        EXPECT_TRUE(first.isNull()) << "the first line keeps its text";
        secondi << second;
    }
    void SetPercentComplete(int p) override { percentuali.push_back(p); }
};

// Each test gets a new offer and a new view. Sections made by add write into the view's log, so
// the view's calls and the sections' own form one sequence.
class ReportBuild : public ::testing::Test {
protected:
    void SetUp() override {
        SetLineaProdotto(1);
        o.InitMacchina(true);
        // The profile is added on both sides of a module's inner length: an inner 1200 is printed
        // as 1200 + 2 * 40 = 1280.
        o.Serie = 1; // profile 40 mm
        o.RIFERIMENTO = QStringLiteral("AHU 1");
    }
    // The product line is global state and one test switches it to 2, so it is put back for
    // whatever runs next.
    void TearDown() override { SetLineaProdotto(1); }

    // The section goes to the end of the list and belongs to the offer from then on. The returned
    // pointer is for placing it in modules and stays good until the offer drops its sections.
    CBaseSect* add(int tipo, const QString& nome, bool foglio = true) {
        auto s = std::make_unique<Sezione>(tipo, nome, &r.eventi, foglio);
        CBaseSect* p = s.get();
        EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
        return p;
    }
    // Modules refer to sections without owning them, so one section can be put into several
    // modules. Height and base are the same for all, hence the constant H1000 B900 in the expected
    // heads.
    static infoPannelliSezione modulo(std::vector<CBaseSect*> sezioni, double lunghezza, double peso) {
        infoPannelliSezione m;
        m.Sezioni = std::move(sezioni);
        m.LunghezzaInterna = lunghezza;
        m.PesoModulo = peso;
        m.AltezzaModulo = 1000;
        m.BaseModulo = 900;
        return m;
    }
    // Drops what comes before the first lock, that is the clearing and the start. If the report
    // was not locked at all the result is empty, and a comparison with a full list fails.
    QStringList dopoStart() const {
        QStringList e = r.eventi;
        while (!e.isEmpty() && !e.front().startsWith(QLatin1String("locked 1")))
            e.pop_front();
        return e;
    }

    COffer o;
    Registro r;
};

TEST_F(ReportBuild, SingleListWalksTheTransportModulesWithTheirPrintValues) {
    CBaseSect* a = add(SezPlenumVuoto, QStringLiteral("plenum"));
    // A sheet that fails to load is skipped without ending the module: the expected list goes from
    // the plenum straight to the second head.
    CBaseSect* b = add(SezFiltroCella, QStringLiteral("filter"), false); // its sheet cannot be read
    CBaseSect* c = add(SezVentilatore, QStringLiteral("fan"));
    o.Moduli = {modulo({a, b}, 1200, 150.4), modulo({c}, 900, 210)};
    Attesa wait;
    // Both start from values a finished build does not leave, so the 0 and -1 checked below must
    // come from the build itself.
    o.ContatorePesiModuli = 7;
    o.IndiceRigaPrezzo = 3;
    o.BuildReportStampa(&r, 0, &wait);

    EXPECT_EQ(r.eventi.front(), QStringLiteral("clear"));
    EXPECT_EQ(r.eventi[1], QStringLiteral("start AHU 1"));
    // The weight is printed as a whole number, 150.4 as 150, and the second length is 900 + 80 =
    // 980.
    EXPECT_EQ(dopoStart(), (QStringList{"locked 1", "module 1 L1280 P150 H1000 B900", "sheet plenum",
                                        "module 2 L980 P210 H1000 B900", "sheet fan", "footer 'repFoot.ogl'",
                                        "locked 0"}));
    EXPECT_EQ(o.ContatorePesiModuli, 0);
    EXPECT_EQ(o.IndiceRigaPrezzo, -1);
    EXPECT_EQ(wait.secondi, QStringList{theTextTable.Text(25030) + QStringLiteral(" AHU 1")});
    // Three steps for two modules: 0, 100 / 3 and 200 / 3, cut to whole numbers. 100 is not
    // reported.
    EXPECT_EQ(wait.percentuali, (std::vector<int>{0, 33, 66}));
    // The last module's values stay until a later report.
    EXPECT_EQ(o.NumeroModuloStampa, 2);
    ASSERT_EQ(o.RighePrezzo.size(), 1u);
    EXPECT_EQ(o.RighePrezzo[0].PrimaRigaReport, r.GetRowCount());
}

// The coil is one object listed in two modules, so it has to be loaded once for each, with that
// module's own values. The two numbers in a load entry are the upper deck flag and the module
// kind, both 0 for the first module.
TEST_F(ReportBuild, EachSheetIsLoadedWithItsModulesDeckAndSlotKind) {
    auto* a = static_cast<Sezione*>(add(SezPlenumVuoto, QStringLiteral("plenum")));
    auto* b = static_cast<Sezione*>(add(SezBatteriaFredda, QStringLiteral("coil")));
    a->registraModulo = b->registraModulo = true;
    // The coil spans the ordinary module and a second slot on the upper deck.
    infoPannelliSezione sopra = modulo({b}, 800, 60);
    sopra.OnTopModulo = 1;
    sopra.TipoModulo = 1;
    o.Moduli = {modulo({a, b}, 1200, 150), sopra};
    o.BuildReportStampa(&r, 0, nullptr);
    EXPECT_EQ(r.eventi.filter(QStringLiteral("load ")),
              (QStringList{"load plenum 0 0", "load coil 0 0", "load coil 1 1"}));
}

// Three modules with one counted as technical compartment leave two heads. The one left out is the
// last in the list, so such modules must stay at the end.
TEST_F(ReportBuild, TechnicalCompartmentModulesAtTheEndAreLeftOut) {
    CBaseSect* a = add(SezFiltroCella, QStringLiteral("filter"));
    CBaseSect* b = add(SezBatteriaFredda, QStringLiteral("coil"));
    o.VanoTecnico = 2;
    o.NumModuliVanoTecnico = 1;
    o.Moduli = {modulo({a}, 1000, 100), modulo({b}, 1000, 100), modulo({}, 600, 40)};
    o.BuildReportStampa(&r, 1, nullptr);
    EXPECT_EQ(r.eventi.filter(QStringLiteral("module ")).size(), 2);
}

// A length of 0 stays 0 and does not become 100 from the two profiles, while 700 gives 700 + 2 *
// 50 = 800. The second module has no sections and still gets its head.
TEST_F(ReportBuild, ProductLineTwoPrintsNoLengthForAModuleWithoutOne) {
    SetLineaProdotto(2);
    o.Serie = 4; // profile 50 mm on line 2
    CBaseSect* a = add(SezPlenumVuoto, QStringLiteral("plenum"));
    o.Moduli = {modulo({a}, 0, 80), modulo({}, 700, 20)};
    o.BuildReportStampa(&r, 0, nullptr);
    EXPECT_EQ(r.eventi.filter(QStringLiteral("module ")),
              (QStringList{"module 1 L0 P80 H1000 B900", "module 2 L800 P20 H1000 B900"}));
}

// Return modules come first and the numbering runs on into the supply line, 1 and 2 and then 3 and
// 4. Each line has its own flag for walking backwards, which turns round the modules and the
// sections inside them.
TEST_F(ReportBuild, ReturnLineBesideTheSupplyWalksBothLevelsAndNumbersModulesOn) {
    CBaseSect* r1 = add(SezPlenumVuoto, QStringLiteral("r1"));
    CBaseSect* r2 = add(SezVentilatore, QStringLiteral("r2"));
    CBaseSect* m = add(SezCameraMiscela3, QStringLiteral("mix"));
    CBaseSect* s1 = add(SezFiltroTasca, QStringLiteral("s1"));
    CBaseSect* s2 = add(SezVentilatore, QStringLiteral("s2"));
    // The return line's fan blows backwards: its modules and their sections
    // are taken last to first; the supply line in its order.
    o.ModuliRipresa = {modulo({r1}, 500, 10), modulo({r2}, 600, 20)};
    o.ModuliMandata = {modulo({m, s1}, 700, 30), modulo({s2}, 800, 40)};
    o.InvertiRipresa = 1;
    o.InvertiMandata = 0;
    o.Moduli = {modulo({r1, r2, m, s1, s2}, 9999, 999)}; // not walked
    o.BuildReportStampa(&r, 0, nullptr);
    // The mixing box's index in the section list, behind r1 at 0 and r2 at 1; the test does not
    // set it itself.
    EXPECT_EQ(o.PosRipresa, 2);
    EXPECT_EQ(
        dopoStart(),
        (QStringList{"locked 1", "module 1 L680 P20 H1000 B900", "sheet r2", "module 2 L580 P10 H1000 B900",
                     "sheet r1", "module 3 L780 P30 H1000 B900", "sheet mix", "sheet s1",
                     "module 4 L880 P40 H1000 B900", "sheet s2", "footer 'repFoot.ogl'", "locked 0"}));

    // Backwards within a module too.
    r.eventi.clear();
    o.InvertiRipresa = 0;
    // The supply module holding mix and s1 shows the inner reversal: s2 comes first from the last
    // module, then s1 before mix.
    o.InvertiMandata = 1;
    o.BuildReportStampa(&r, 0, nullptr);
    EXPECT_EQ(r.eventi.filter(QStringLiteral("sheet ")),
              (QStringList{"sheet r1", "sheet r2", "sheet s2", "sheet s1", "sheet mix"}));

    // Stacked, the same unit walks its transport modules.
    r.eventi.clear();
    // From here the single list counts and the two line lists are ignored, so the head shows 9999
    // + 80 = 10079.
    o.Verticale = true;
    o.BuildReportStampa(&r, 0, nullptr);
    EXPECT_EQ(r.eventi.filter(QStringLiteral("module ")), QStringList{"module 1 L10079 P999 H1000 B900"});
}

TEST_F(ReportBuild, ModulePageNumbersAgreeWithTheAirFlowOrderOfTheModuleTable) {
    // A return line beside the supply line whose fan blows backwards: the
    // module heads are numbered as the module table (codes 200 to 229)
    // numbers the modules in air-flow order.
    CBaseSect* r1 = add(SezPlenumVuoto, QStringLiteral("r1"));
    CBaseSect* r2 = add(SezVentilatore, QStringLiteral("r2"));
    CBaseSect* m = add(SezCameraMiscela3, QStringLiteral("mix"));
    CBaseSect* s1 = add(SezVentilatore, QStringLiteral("s1"));
    // The direction is given by the flags on the sections; unlike in the test above, the lists per
    // line and their reversal flags are not filled by hand.
    r1->IsSezRipresa = r2->IsSezRipresa = 1;
    r2->FlussoInverso = 1;
    o.Moduli = {modulo({r1}, 500, 11), modulo({r2}, 600, 22), modulo({m}, 700, 33), modulo({s1}, 800, 44)};
    o.UpdatePosizioniSezioni(); // the return split, as the price run leaves it
    // Fills ModuliFlusso, which the expected heads are built from, and has to come after the
    // return split is known.
    o.OrdinaSezioniSecondoFlussoAria();
    o.BuildReportStampa(&r, 0, nullptr);
    QStringList teste;
    // The expected heads are taken from the module table's order instead of being written out, so
    // this compares two orderings made by the offer. The 80 is twice the 40 mm profile.
    for (size_t i = 0; i < o.ModuliFlusso.size(); ++i)
        teste << QStringLiteral("module %1 L%2 P%3 H1000 B900")
                     .arg(i + 1)
                     .arg(o.ModuliFlusso[i].LunghezzaInterna + 80)
                     .arg(o.ModuliFlusso[i].PesoModulo);
    EXPECT_EQ(r.eventi.filter(QStringLiteral("module ")), teste);
    // Fixes the start independently, so the two orders cannot agree on a wrong one: r2, with 600 +
    // 80 = 680 and weight 22, comes before r1 because the return fan blows backwards.
    EXPECT_EQ(teste.front(), QStringLiteral("module 1 L680 P22 H1000 B900")) << "the return line first";
}

// Of the companion's two options, 5 holds value 11, which is in its value list, while 6 holds 99,
// which is not. One check is therefore expected, and it must come directly before the sheet of the
// section that owns the companion.
TEST_F(ReportBuild, ControlsCompanionsAreCheckedBeforeTheirSectionIsAppended) {
    CBaseSect* a = add(SezFiltroCella, QStringLiteral("filter"));
    auto gemella = std::make_unique<Sezione>(9000, QStringLiteral("ctl"), &r.eventi);
    CAccessorioInfo conValore, senzaValore;
    conValore.valore = 11;
    senzaValore.valore = 99; // a value the companion does not know
    CValAccessorioInfo v;
    v.idValore = 11;
    v.idAccessorio = 5;
    gemella->Accessori[5] = conValore;
    gemella->Accessori[6] = senzaValore;
    gemella->ValoriAccessori[11] = v;
    a->Gemella = std::move(gemella);
    o.Moduli = {modulo({a}, 1000, 100)};

    o.REGOLAZIONE = 0;
    o.BuildReportStampa(&r, 0, nullptr);
    EXPECT_TRUE(r.eventi.filter(QStringLiteral("check")).isEmpty()) << "the unit applies no controls";

    r.eventi.clear();
    o.REGOLAZIONE = 1;
    o.BuildReportStampa(&r, 0, nullptr);
    const int check = int(r.eventi.indexOf(QStringLiteral("check ctl 5=11")));
    // Stops here if the entry is missing: an index of -1 would make the next line compare the
    // first event instead.
    ASSERT_GE(check, 0) << r.eventi.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.eventi[check + 1], QStringLiteral("sheet filter"));
    EXPECT_EQ(r.eventi.filter(QStringLiteral("check")).size(), 1);

    // A companion without a controls type is not asked.
    r.eventi.clear();
    // The type is the one thing changed since the run before, which did make a check, so the
    // silence must come from it.
    a->Gemella->IdSezione = -1;
    o.BuildReportStampa(&r, 0, nullptr);
    EXPECT_TRUE(r.eventi.filter(QStringLiteral("check")).isEmpty());
}

// Each part runs load, fill, check, append. The part number is also passed as the module kind,
// which gives "load controls 0 0" and then "0 1". The parts come after the last module and before
// the footer.
TEST_F(ReportBuild, TheExtraControlsSectionPrintsItsTwoPartsAfterTheModules) {
    CBaseSect* a = add(SezFiltroCella, QStringLiteral("filter"));
    o.Moduli = {modulo({a}, 1000, 100)};
    auto extra = std::make_unique<Controlli>(&r.eventi);
    CAccessorioInfo opzione;
    opzione.valore = 21;
    CValAccessorioInfo valore;
    valore.idValore = 21;
    valore.idAccessorio = 7;
    extra->Accessori[7] = opzione;
    extra->ValoriAccessori[21] = valore;
    extra->registraModulo = true;
    o.RegolazioneExtra = std::move(extra);
    o.REGOLAZIONE = 1;
    o.BuildReportStampa(&r, 0, nullptr);
    // Its chosen accessories are rows of the first sheet only: checked once.
    EXPECT_EQ(dopoStart(),
              (QStringList{"locked 1", "module 1 L1080 P100 H1000 B900", "sheet filter", "load controls 0 0",
                           "part 0", "check controls 7=21", "sheet controls 0", "load controls 0 1", "part 1",
                           "sheet controls 1", "footer 'repFoot.ogl'", "locked 0"}));

    r.eventi.clear();
    o.REGOLAZIONE = 0;
    o.BuildReportStampa(&r, 0, nullptr);
    EXPECT_TRUE(r.eventi.filter(QStringLiteral("controls")).isEmpty()) << "the unit applies no controls";
}

// The footer name is blanked while the footer is added and put back afterwards. Without the second
// step the units printed later into the same report would lose their footer.
TEST_F(ReportBuild, UnitWithoutSectionsPrintsItsHeadAndNoFooterButKeepsTheFooterForTheNextUnit) {
    o.BuildReportStampa(&r, 0, nullptr);
    EXPECT_EQ(r.eventi, (QStringList{"clear", "start AHU 1", "locked 1", "footer ''", "locked 0"}));
    EXPECT_EQ(r.footer, QStringLiteral("repFoot.ogl"));
    EXPECT_EQ(o.RighePrezzo.size(), 1u) << "its summary line is still appended";
}

TEST_F(ReportBuild, SummaryOnlyAddsTheLineAndModeTwoKeepsThePagesBefore) {
    CBaseSect* a = add(SezPlenumVuoto, QStringLiteral("plenum"));
    o.Moduli = {modulo({a}, 1000, 100)};
    o.StampaSoloRiepilogo = 1;
    // Mode 0 clears the report even when no pages are to follow; mode 2 leaves the view untouched.
    // Both append a summary line, hence two at the end.
    o.BuildReportStampa(&r, 0, nullptr);
    EXPECT_EQ(r.eventi, QStringList{QStringLiteral("clear")});
    r.eventi.clear();
    o.BuildReportStampa(&r, 2, nullptr);
    EXPECT_TRUE(r.eventi.isEmpty());
    EXPECT_EQ(o.RighePrezzo.size(), 2u);

    // Mode 2 appends the unit to the pages already there.
    o.StampaSoloRiepilogo = 0;
    r.eventi.clear();
    r.righe = 40;
    o.BuildReportStampa(&r, 2, nullptr);
    EXPECT_EQ(r.eventi.front(), QStringLiteral("start AHU 1"));
    // Rows already there 40, start 10, module head 2, one sheet row 1, footer 4: the line records
    // 57, the count after this unit.
    EXPECT_EQ(o.RighePrezzo.back().PrimaRigaReport, 40 + 10 + 2 + 1 + 4);
}

// Most fields get values that differ from one another, so that a field copied from the wrong
// source is noticed. The mixing box stands at index 1, which makes the unit one with a return
// split.
TEST_F(ReportBuild, TheSummaryLineCopiesTheUnit) {
    add(SezPlenumVuoto, QStringLiteral("r1"));
    add(SezCameraMiscela3, QStringLiteral("mix"));
    add(SezVentilatore, QStringLiteral("fan"));
    o.Verticale = true;
    o.sigla = QStringLiteral("ZA 12");
    o.siglaRip = QStringLiteral("ZA 12R");
    o.Portata = 12000;
    o.NMACCHINE = 2;
    o.POSMACCHINA = 27;
    o.IDOfferRighe = 41;
    o.IDValuta = 12;
    o.PREZZO_LISTINO = COleCurrency(15300, 0);
    o.AltezzaMacchina = 2100;
    o.Altezza = 1000;
    o.AltezzaRip = 950;
    o.QuantitaTrasporto = 1.5;
    o.Disegno.contorno = {10, 200, 260, 900};
    o.VociGlossario = {VoceGlossario{QStringLiteral("Item"), COleCurrency(12, 0), 0, 1, {}}};
    o.RIFERIMENTO = QStringLiteral("Roof unit");
    o.BuildReportStampa(&r, 0, nullptr);

    ASSERT_EQ(o.RighePrezzo.size(), 1u);
    const cip1& l = o.RighePrezzo[0];
    EXPECT_EQ(l.Pagina, 0);
    EXPECT_EQ(l.PrimaRigaReport, r.GetRowCount()) << "the row count after the footer";
    EXPECT_EQ(l.PosRipresa, 1);
    EXPECT_EQ(l.LUNGHEZZA_UTA, o.GetLunghezzaUta());
    EXPECT_EQ(l.AltezzaMacchina, 2100);
    EXPECT_EQ(l.Altezza, 1000);
    EXPECT_EQ(l.AltezzaRip, 950);
    EXPECT_EQ(l.IDOfferRighe, 41);
    EXPECT_EQ(l.Contorno, (std::array<int, 4>{10, 200, 260, 900}));
    EXPECT_EQ(l.Verticale, 1);
    EXPECT_EQ(l.RIFERIMENTO, QStringLiteral("Roof unit"));
    EXPECT_EQ(l.POSMACCHINA, 27);
    EXPECT_EQ(l.PREZZO_LISTINO, COleCurrency(15300, 0));
    EXPECT_EQ(l.IDValuta, 12);
    EXPECT_EQ(l.Portata, 12000.0);
    EXPECT_EQ(l.NMACCHINE, 2);
    EXPECT_EQ(l.sigla, QStringLiteral("ZA 12R")) << "a unit with a return split shows its return model text";
    EXPECT_EQ(l.QuantitaTrasporto, 1.5);
    ASSERT_EQ(l.przgloss.size(), 1u);
    EXPECT_EQ(l.przgloss[0].descrizione, QStringLiteral("Item"));

    // Without a return split: the supply model text, no return line length.
    o.RighePrezzo.clear();
    o.ClearSezioni();
    add(SezPlenumVuoto, QStringLiteral("p"));
    o.BuildReportStampa(&r, 0, nullptr);
    EXPECT_EQ(o.RighePrezzo[0].sigla, QStringLiteral("ZA 12"));
    EXPECT_EQ(o.RighePrezzo[0].PosRipresa, -1);
    EXPECT_EQ(o.RighePrezzo[0].LunghezzaLineaRipresa, 0);
}

// Two pairs of points are expected, each joining a mixing state and an outdoor state. The first
// pair has series set and starts with the mixing state, the second has it clear and starts
// outdoors; interrompi is set on the first point of each pair.
TEST_F(ReportBuild, TheChartTakesTheTreatmentFromTheSplitAndLabelsOnlyTheOutdoorPoints) {
    add(SezPlenumVuoto, QStringLiteral("p"));
    o.CALCOLATRATTAMENTI = 1;
    o.CALCOLOREC = 0;
    o.PORTINVRICIR = 2000;
    o.TEMPINVMISCELA = 8;
    o.UMINVMISCELA = 60;
    o.TEMPESTMISCELA = 28;
    o.UMESTMISCELA = 52;
    // A leftover point: were the list added to instead of rebuilt, the count would be five.
    o.PuntiLavoro = {pnt{1, 1, false, false, QStringLiteral("old")}};
    o.BuildReportStampa(&r, 0, nullptr);
    const PuntiDiagramma& p = o.PuntiLavoro;
    ASSERT_EQ(p.size(), 4u) << "the list is rebuilt";
    EXPECT_EQ(p[0].temperature, 8.0);
    EXPECT_TRUE(p[0].series && p[0].interrompi && p[0].label.isEmpty());
    EXPECT_EQ(p[1].temperature, o.TEMPINVESTERNA);
    EXPECT_TRUE(p[1].series && !p[1].interrompi);
    EXPECT_EQ(p[1].label, QStringLiteral("E"));
    EXPECT_EQ(p[2].temperature, o.TEMPESTESTERNA);
    EXPECT_TRUE(!p[2].series && p[2].interrompi);
    EXPECT_EQ(p[2].label, QStringLiteral("E"));
    EXPECT_EQ(p[3].temperature, 28.0);
    EXPECT_TRUE(!p[3].series && !p[3].interrompi && p[3].label.isEmpty())
        << "a mixing state, not outdoor air";
    ASSERT_EQ(o.GetPuntiDiagramma()->size(), 4u) << "the chart cells draw the same points";
    EXPECT_EQ(o.GetPuntiDiagramma()->at(1).label, QStringLiteral("E"));

    // Heat recovery on and no mixing box at the split: no mixing points.
    o.CALCOLOREC = 1;
    // The four points of the build before are still in the list, so an empty result shows that it
    // is cleared even when nothing is put in.
    o.BuildReportStampa(&r, 0, nullptr);
    EXPECT_TRUE(o.PuntiLavoro.empty());
}

TEST_F(ReportBuild, WithoutTreatmentCalculationTheChartIsTheWorkingListNotAnEarlierUnitsPoints) {
    add(SezPlenumVuoto, QStringLiteral("p"));
    // The chart of the unit printed before this one in the same offer.
    *o.PuntiGrafico = {pnt{8, 60, true, true, {}}, pnt{-5, 80, true, false, QStringLiteral("E")}};
    o.CALCOLATRATTAMENTI = 0;
    o.PuntiLavoro.clear(); // as a loaded unit has it
    o.StampaDiagramma = 1;
    o.BuildReportStampa(&r, 2, nullptr);
    EXPECT_TRUE(o.GetPuntiDiagramma()->empty()) << "no chart and no diagram page for this unit";
}

} // namespace

// The demo offer: three units of the demo range at two sizes, one of two
// machines, the header and terms filled, each unit priced and reported into
// the same report one after the other.
class DemoOfferReport : public zantest::ModelFixture {
protected:
    // The base fixture goes first, and the archive folder is set before the text table is opened.
    // A failed assertion here keeps the test body from running.
    void SetUp() override {
        ModelFixture::SetUp();
        ASSERT_TRUE(config_.ok);
        // The demo offer's texts are the document's, in its language.
        text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("Italiano"), 0));
    }
    // Undoes the set-up in reverse order, since the text table and the archive folder are shared
    // by the whole program.
    void TearDown() override {
        thePrintTextTable.Close();
        text::SetArchiveFolder(QString());
        ModelFixture::TearDown();
    }
    zantest::ShippedConfiguration config_;
};

TEST_F(DemoOfferReport, TheDemoOfferPrintsItsUnitsIntoOneReport) {
    COffer o;
    o.TestMode = true;
    const auto righe = DemoOffertaRighe();
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(DemoOffertaRighe(20).size(), 20u);
    Registro r;
    r.eventi.clear();
    std::set<QString> sigle;
    // One offer object is rebuilt for each row while its summary lines pile up. Mode 2 is what
    // keeps the units before in the report, and the last check confirms that nothing was cleared.
    for (int i = 0; i < 3; ++i) {
        QString why;
        ASSERT_TRUE(BuildDemoOffertaUnita(o, i, 3, &why)) << why.toStdString();
        EXPECT_FALSE(o.CLIENTE.isEmpty());
        EXPECT_EQ(o.PAGAMENTO, thePrintTextTable.Text(25100)) << "the terms in the document's language";
        EXPECT_EQ(o.POSMACCHINA, i + 1);
        EXPECT_EQ(o.RigheOfferta.size(), 3u);
        EXPECT_GT(o.Moduli.size(), 0u);
        sigle.insert(o.sigla);
        o.BuildReportStampa(&r, 2, nullptr);
    }
    EXPECT_EQ(sigle.size(), 2u) << "two sizes";
    ASSERT_EQ(o.RighePrezzo.size(), 3u) << "the summary keeps every unit";
    EXPECT_EQ(o.RighePrezzo[0].NMACCHINE, 2);
    for (const cip1& l : o.RighePrezzo) {
        EXPECT_TRUE(l.PREZZO_LISTINO > COleCurrency());
        EXPECT_FALSE(l.RIFERIMENTO.isEmpty());
    }
    // Each line holds the row count after its own unit, so the numbers must grow from unit to
    // unit.
    EXPECT_LT(o.RighePrezzo[0].PrimaRigaReport, o.RighePrezzo[1].PrimaRigaReport);
    EXPECT_EQ(r.eventi.filter(QStringLiteral("start ")).size(), 3);
    EXPECT_FALSE(r.eventi.contains(QStringLiteral("clear")));
}

TEST_F(DemoOfferReport, TheHeaderComesFromTheClockAndEveryFormAndSizeOfALargerOfferIsPriced) {
    // Year and offer date are read from the clock, so it is held at a fixed moment while the units
    // are built.
    ScopedFixedClock clock(QDateTime(QDate(2026, 3, 9), QTime(10, 30)));
    COffer o;
    o.TestMode = true;
    // Set before the first unit is built, to show further down that filling the header leaves the
    // run's print options alone.
    o.StampaPrezzi = 0;
    o.StampaDiagramma = 1;
    // The rows after the third of a larger offer take every demo form at
    // both sizes.
    std::set<std::pair<int, int>> forme;
    const int coppie = 2 * int(DemoUnitForme().size());
    const int righe = 24;
    // With 24 rows there is room for 21 pairs after the first three, that is ten forms at two
    // sizes. If more forms are added, the row count here must grow too.
    ASSERT_LE(3 + coppie, righe);
    for (int i = 3; i < 3 + coppie; ++i) {
        QString why;
        ASSERT_TRUE(BuildDemoOffertaUnita(o, i, righe, &why)) << i << ": " << why.toStdString();
        forme.insert({DemoOffertaRighe(righe)[size_t(i)].forma, DemoOffertaRighe(righe)[size_t(i)].taglia});
        EXPECT_EQ(o.RigheOfferta.size(), size_t(righe));
        EXPECT_EQ(o.IDOfferRighe, o.RigheOfferta[size_t(i)].idOfferRighe);
    }
    // The set drops duplicates, so its size equals the number of rows tried just when no form and
    // size came twice.
    EXPECT_EQ(forme.size(), size_t(coppie));
    EXPECT_EQ(o.ANNO, 2026);
    EXPECT_EQ(o.DataOfferta.date(), QDate(2026, 3, 9));
    EXPECT_EQ(o.StampaPrezzi, 0) << "the print options of the run are kept";
    EXPECT_EQ(o.StampaDiagramma, 1);
    QString why;
    // Rows count from 0, so this index is one past the last. It must be refused with a reason, not
    // wrapped round to an earlier row.
    EXPECT_FALSE(BuildDemoOffertaUnita(o, righe, righe, &why));
    EXPECT_FALSE(why.isEmpty());
}
