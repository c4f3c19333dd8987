// The size-selection wizard: its rules without windows (flow units, density,
// the size search, the profile and panel lists, the option rules, the
// treatments page's flows and design rows, the copy that Cancel puts back,
// the access code) and its sheet on a started program, on both product
// lines, with offscreen pictures of its pages.
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/db/ShellOpen.h"
#include "foundation/text/Language.h"
#include "platform/db/Database.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "tests/ui/SizeWizardScript.h"
#include "ui/SizeSelection.h"
#include "ui/views/Grid1.h"
#include "ui/views/Prompts.h"
#include "ui/views/SelAhuWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;
using namespace zan::selezione;

// ---- Rules without windows ------------------------------------------------------------

TEST(SizeRules, FlowUnitsAndDensity) {
    // The exact value is about 5885.8 cfm, so the whole number expected is the nearest one and not
    // the truncated 5885.
    EXPECT_EQ(CfmDaM3h(10000), 5886);
    EXPECT_EQ(TestoM3s(10000), QStringLiteral("2.78"));
    EXPECT_EQ(TestoM3s(0), QStringLiteral("0.00"));
    // Reads the first conversion backwards: 5886 cfm is about 10000.4 m³/h, which rounds to the
    // 10000 it came from. The two cfm helpers have to agree on this, because the wizard fills one
    // edit from the other.
    EXPECT_EQ(M3hDaCfm(5886), 10000);
    // 2.78 × 3600 = 10008, not 10000: a flow taken back from its two-decimal m³/s text carries the
    // rounding of that text.
    EXPECT_EQ(M3hDaM3s(2.78), 10008);
    // The passage is 1.84 × 1.21 = 2.2264 m² and the flow 2.7778 m³/s, which gives 1.2477 m/s. The
    // exact 1.25 expected here shows that the function itself rounds to two decimals, so
    // comparisons with a maximum velocity see the rounded number.
    EXPECT_DOUBLE_EQ(VelocitaFrontale(10000, 1840, 1210), 1.25);
    EXPECT_EQ(VelocitaFrontale(10000, 0, 1210), 0) << "no area, no velocity";
    // Pressures are in pascal and altitudes in metres. Altitude 0 must give the standard sea-level
    // pressure exactly, while the value at 1000 m comes from a power formula and gets a tolerance
    // of 5 Pa.
    EXPECT_DOUBLE_EQ(PressioneAtmosferica(0), 101325);
    EXPECT_NEAR(PressioneAtmosferica(1000), 89875, 5);
    // The caption is passed in and the density appended with three decimals; at altitude 0 it is
    // that of air at about 20 °C and sea-level pressure.
    EXPECT_EQ(TestoDensita(QStringLiteral("Densità aria"), 0), QStringLiteral("Densità aria 1.204 kg/m³"));
}

// Builds a catalogue row with just the fields these tests read. The passage is in millimetres, the
// id must fit in a short because numero repeats it, and col17 is derived from the id so that a
// test can recognise it later: id 2 gives 3.0.
RigaMacchina macchina(int id, int b1, int h1) {
    RigaMacchina m;
    m.id = id;
    m.numero = short(id);
    m.sigla = QStringLiteral("M%1").arg(id);
    m.b1 = b1;
    m.h1 = h1;
    m.col17 = id * 1.5;
    return m;
}

// Flattens the search window to ids for comparison. An empty slot becomes 0, so test machines must
// not use 0 as their id.
std::vector<int> ids(const Finestra& f) {
    std::vector<int> out;
    for (const auto& c : f)
        out.push_back(c ? c->macchina.id : 0);
    return out;
}

// Four sizes whose passages give 1, 0.5, 0.25 and 0.125 m²: at 3600 m³/h
// velocities of 1, 2, 4 and 8 m/s.
const std::vector<RigaMacchina> kQuattro = {macchina(1, 1000, 1000), macchina(2, 1000, 500),
                                            macchina(3, 500, 500), macchina(4, 500, 250)};

// The window works as a queue of three: a new machine enters at row 3 and pushes the others up.
// From the third machine on, the search ends at the first velocity strictly below the maximum.
// With 8, 4, 2, 1 m/s and a maximum of 1.5, the window is {4, 3, 2} after three machines, 2 is not
// below 1.5, the fourth shifts it to {3, 2, 1} and the fifth is not taken in.
TEST(SizeRules, TheSearchWindowHoldsTheLastThreeMachinesRead) {
    struct Case {
        const char* what;
        std::vector<RigaMacchina> righe;
        int portata;
        double velMax;
        std::vector<int> attesi;
    } cases[] = {
        {"one machine sits in row 3", {macchina(7, 1000, 1000)}, 3600, 2.0, {0, 0, 7}},
        {"two machines fill rows 2 and 3",
         {macchina(7, 1000, 1000), macchina(8, 1000, 1000)},
         3600,
         2.0,
         {0, 7, 8}},
        // 8, 4, 2, 1, 0.25 m/s: the first below 1.5 is the fourth; it stops there.
        {"stops after the first fitting size",
         {kQuattro[3], kQuattro[2], kQuattro[1], kQuattro[0], macchina(5, 2000, 2000)},
         3600,
         1.5,
         {3, 2, 1}},
        {"never before the third machine", kQuattro, 3600, 10, {1, 2, 3}},
        // 2 m/s equal to the maximum does not stop: it goes on to the last.
        {"an equal velocity does not stop", {kQuattro[3], kQuattro[2], kQuattro[1]}, 3600, 2.0, {4, 3, 2}},
        {"a flow of 0 empties the grid", kQuattro, 0, 2.0, {0, 0, 0}},
        {"a machine without a passage is passed over",
         {macchina(9, 0, 500), macchina(7, 1000, 1000)},
         3600,
         2.0,
         {0, 0, 7}},
    };
    for (const Case& c : cases) {
        // The rows are handed over in the order written in the table and the function keeps that
        // order: the cases built from kQuattro forwards and backwards expect different windows
        // from the same sizes.
        const Finestra f =
            CercaGrandezze(c.righe, c.portata, c.velMax, QStringLiteral("ZHA"), QStringLiteral("/P"));
        EXPECT_EQ(ids(f), c.attesi) << c.what;
    }
    // A single candidate, to check its texts: 3600 m³/h is 1 m³/s, and through 1.0 × 0.5 m that
    // makes 2.00 m/s.
    const Finestra f = CercaGrandezze({kQuattro[1]}, 3600, 2, QStringLiteral("ZHA"), QStringLiteral("/P"));
    // An assertion that ends the test, because the lines below dereference this slot. A lone
    // machine sits in the last slot, index 2, which is row 3 of the grid.
    ASSERT_TRUE(f[2]);
    // The name is series, space, size code and then the suffix as passed, with no separator before
    // it.
    EXPECT_EQ(f[2]->designazione, QStringLiteral("ZHA M2/P"));
    EXPECT_EQ(f[2]->TestoVelocita(), QStringLiteral("2.00"));
    // The packing text comes from col17 with one decimal: 2 × 1.5 = 3.0.
    EXPECT_EQ(f[2]->TestoImballo(), QStringLiteral("3.0"));
    // Rows are counted from 1, which leaves 0 free to mean that the machine is not in the window.
    EXPECT_EQ(RigaDellaMacchina(f, 2), 3);
    EXPECT_EQ(RigaDellaMacchina(f, 5), 0);

    // The unit's machine not in the grid at opening: the threshold of the
    // second search (ids follow the size order, not the id order).
    const auto finestra = [](int primo, int terzo) {
        // Only the outer slots are filled; the middle one stays empty, so the function has to
        // decide from the first and the last candidate alone.
        Finestra w;
        w[0] = Candidato{macchina(primo, 1000, 1000), {}, 1};
        w[2] = Candidato{macchina(terzo, 1000, 1000), {}, 1};
        return w;
    };
    // The first candidate, 20, already lies beyond machine 10, so the search went too far: the
    // threshold rises by 0.5 and a new search can stop earlier.
    EXPECT_EQ(VelocitaRiapertura(finestra(20, 30), 10, 2.5), 3.0) << "a smaller size";
    // The last candidate, 30, comes before machine 40, so the threshold drops by 0.5 and a new
    // search runs on to larger sizes.
    EXPECT_EQ(VelocitaRiapertura(finestra(20, 30), 40, 2.5), 2.0) << "a larger size";
    // 20 > 10 asks for the higher threshold and 5 < 10 for the lower one. The check on the last
    // candidate runs second and its result stands.
    EXPECT_EQ(VelocitaRiapertura(finestra(20, 5), 10, 2.5), 2.0) << "both hold: the second decides";
    // 10 lies between 5 and 30, so neither check applies and the threshold comes back unchanged.
    EXPECT_EQ(VelocitaRiapertura(finestra(5, 30), 10, 2.5), 2.5);
}

TEST(SizeRules, ProfileAndPanelLists) {
    // Strips the entries to their values and keeps their order, so the comparisons below also fix
    // the order in which the lists are shown.
    auto valori = [](const std::vector<Voce>& v) {
        std::vector<int> out;
        for (const Voce& x : v)
            out.push_back(x.valore);
        return out;
    };
    EXPECT_EQ(valori(ListaProfili(0, 2.5)), (std::vector<int>{1, 2, 4, 5, 6, 7}))
        << "2.5 m² still offers 40 mm";
    // Just above 2.5 m² profiles 1 and 2 leave the list; 2.5 itself still belongs to the small
    // side here.
    EXPECT_EQ(valori(ListaProfili(0, 2.51)), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(valori(ListaProfili(1, 0.2)), (std::vector<int>{2, 5, 7}));
    EXPECT_EQ(ListaProfili(1, 0)[2].testo, QStringLiteral("60 mm TT R"));
    // This boundary is not the one of ListaProfili: the list treats 2.5 as small, the crossing
    // treats it as large. So 2.4 to 2.5 is a crossing and 2.5 to 3.0 is not. Whoever merges the
    // two comparisons changes one of these results.
    EXPECT_TRUE(AttraversaSoglia(2.4, 2.5)) << "2.5 counts as large for the crossing";
    EXPECT_FALSE(AttraversaSoglia(2.5, 3.0));
    EXPECT_TRUE(AttraversaSoglia(3.0, 1.0));
    // Each profile series with the panels it admits. Series 1 and 3 share a list, as do 4 and 6,
    // and 5 and 7.
    const std::pair<int, std::vector<int>> pannelli[] = {
        {1, {1, 2}}, {3, {1, 2}}, {2, {2}}, {4, {3, 4, 5, 6}}, {6, {3, 4, 5, 6}}, {5, {4, 6}}, {7, {4, 6}}};
    for (const auto& [serie, attesi] : pannelli)
        EXPECT_EQ(valori(ListaPannelli(serie)), attesi) << serie;
    // Every default here is also in the list its series gets above, for instance 4 for series 5,
    // whose list is {4, 6}. Keep the two tables in step: a default outside its list could not be
    // selected in the combo. Series with the same list can still have different defaults, as 4 and
    // 6 do with 3 and 5.
    const int predefiniti[][2] = {{1, 1}, {3, 1}, {2, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}};
    for (const auto& p : predefiniti)
        EXPECT_EQ(PannelloPredefinito(p[0]), p[1]) << p[0];
}

TEST(SizeRules, OptionRules) {
    // With the flag off the choice is replaced, here 1 by 6; with the flag on it passes through.
    // The two material rules below follow the same pattern with their own replacement values.
    EXPECT_EQ(RegolaCopertura(1, false), 6);
    EXPECT_EQ(RegolaCopertura(1, true), 1);
    EXPECT_EQ(RegolaMatEsterno(1, false), 5);
    EXPECT_EQ(RegolaMatEsterno(4, false), 5);
    EXPECT_EQ(RegolaMatEsterno(4, true), 4);
    EXPECT_EQ(RegolaMatInterno(4, false), 1);
    // Two influences meet here. A third argument of 1 gives 3 in both cases tried, at 3.5 and at
    // 2.5. With 0, choice 2 turns into 1 from 3.5 upwards, the limit included, and stays 2 at 3.4.
    EXPECT_EQ(RegolaViteria(2, 3.5, 0), 1);
    EXPECT_EQ(RegolaViteria(2, 3.5, 1), 3);
    EXPECT_EQ(RegolaViteria(1, 2.5, 1), 3);
    EXPECT_EQ(RegolaViteria(2, 3.4, 0), 2);
    // The limit belongs to the upper side: 4.0 already turns choice 0 into 2, while 3.9 leaves it
    // alone.
    EXPECT_EQ(RegolaBasamento(0, 4.0), 2);
    EXPECT_EQ(RegolaBasamento(0, 3.9), 0);
    // A side value of 2 means still to be defined. The result is the number of the text to show,
    // the inspection side first and the connection side second, and 0 when both sides are decided.
    // OK on the sheet uses the same numbers.
    EXPECT_EQ(ControllaLati(2, 1), 26496);
    EXPECT_EQ(ControllaLati(1, 2), 26440);
    EXPECT_EQ(ControllaLati(0, 1), 0);
}

TEST(SizeRules, TheAccessCodeIsCheckedThroughItsSaltedDigest) {
    const QString stored = HashCodiceAccesso(QStringLiteral("Segreto-1"));
    EXPECT_FALSE(stored.contains(QStringLiteral("Segreto"))) << "never kept in the clear";
    // Checking has to derive the digest again with the salt kept inside the stored text. Comparing
    // two digests directly would fail even for equal codes, since each call of HashCodiceAccesso
    // draws its own salt.
    EXPECT_TRUE(VerificaCodiceAccesso(stored, QStringLiteral("Segreto-1")));
    EXPECT_FALSE(VerificaCodiceAccesso(stored, QStringLiteral("segreto-1"))) << "case-sensitive";
    EXPECT_FALSE(VerificaCodiceAccesso(stored, QStringLiteral("Segreto-1 ")));
    EXPECT_NE(HashCodiceAccesso(QStringLiteral("Segreto-1")), stored) << "a new salt each time";
    // Stored texts that do not have the expected form must simply give false: an unknown scheme,
    // missing parts or digits that are not hexadecimal.
    for (const char* bad : {"", "sha256$$", "md5$00$00", "sha256$zz$", "garbage"})
        EXPECT_FALSE(VerificaCodiceAccesso(QString::fromLatin1(bad), QString())) << bad;
    // The demo settings hold the demo code's digest; a user's own settings
    // cannot put another code in its place.
    ScopedConfigHome home;
    // QFile creates a file but not its folder, so the open below would fail without this.
    QDir().mkpath(home.path() + QStringLiteral("/Zan"));
    QFile mio(home.path() + QStringLiteral("/Zan/Zan.ini"));
    ASSERT_TRUE(mio.open(QIODevice::WriteOnly));
    // The user's file gets a well-formed digest under the settings key, so the refusal checked at
    // the end cannot be put down to a malformed entry.
    mio.write("[Security]\nAdvancedParametersHash=" + HashCodiceAccesso(QStringLiteral("mio")).toLatin1() +
              "\n");
    // Closing flushes the buffered text to disk; read before that, the settings file could still
    // look empty and the test would prove nothing.
    mio.close();
    const QString demo = HashCodiceAvanzato(zantest::stage(QString()));
    EXPECT_TRUE(VerificaCodiceAccesso(demo, QStringLiteral("TavioEsperto26")));
    EXPECT_FALSE(VerificaCodiceAccesso(demo, QStringLiteral("tavioesperto26")));
    // The code whose digest stands in the user's file is refused, which shows that the value
    // returned came from the program's own settings.
    EXPECT_FALSE(VerificaCodiceAccesso(demo, QStringLiteral("mio")));
}

TEST(SizeRules, TreatmentFlowsAndDesignRows) {
    // The flows have to add up: external plus recirculated air equals Portata, here 5000. An edit
    // of one side recomputes the other as the difference.
    COffer o;
    o.Portata = 5000;
    o.Portatarip = 4000;
    o.PORTESTESTERNA = 1500;
    AttivaTrattamenti(o);
    EXPECT_EQ(o.PORTINVESTERNA, 1500);
    // On activation the recirculation flow is not 5000 − 1500 = 3500 but whatever GetPortata(-1)
    // returns; the difference rule starts with the first edit.
    EXPECT_EQ(o.PORTESTRICIR, o.GetPortata(-1)) << "no mixing box: the return flow";
    EXPECT_EQ(o.PORTINVRICIR, o.GetPortata(-1));
    EXPECT_TRUE(CambiaPortataEsterna(o, 2000));
    // 5000 − 2000 = 3000. One edit sets both recirculation fields and carries the new external
    // flow into PORTINVESTERNA as well.
    EXPECT_EQ(o.PORTESTRICIR, 3000);
    EXPECT_EQ(o.PORTINVRICIR, 3000);
    EXPECT_EQ(o.PORTINVESTERNA, 2000);
    // 5000 − 5001 = −1, so the function returns false and leaves the unit as it was; the next line
    // still finds 2000.
    EXPECT_FALSE(CambiaPortataEsterna(o, 5001)) << "a negative recirculation flow is refused";
    EXPECT_EQ(o.PORTESTESTERNA, 2000);
    EXPECT_TRUE(CambiaPortataRicircolo(o, 1000));
    // The same rule from the other side: 5000 − 1000 = 4000. A recirculation of 6000 would leave
    // −1000 and is refused in turn.
    EXPECT_EQ(o.PORTESTESTERNA, 4000);
    EXPECT_FALSE(CambiaPortataRicircolo(o, 6000));

    db::Database macchine;
    ASSERT_TRUE(macchine.open(zantest::stage("archivi/macchine.mdb"), db::Access::ReadOnly));
    EXPECT_TRUE(LeggiCondizioniProgetto(macchine, 2001, o));
    EXPECT_DOUBLE_EQ(o.TEMPDRYSUM, 30.5);
    EXPECT_DOUBLE_EQ(o.TEMPWDRYSUM, -10.5);
    // The fields were 30.5 and −10.5 from the row before. A failed read overwrites them, so no
    // values of the former place stay behind under a new one.
    EXPECT_FALSE(LeggiCondizioniProgetto(macchine, 99999, o));
    EXPECT_EQ(o.TEMPDRYSUM, 0) << "a missing row gives 0";
    EXPECT_EQ(o.TEMPDEWSUM, 0);
    // Places grouped, each standing for its lowest id; a place's rows by country.
    db::Statement luoghi = macchine.prepare(QueryLuoghi());
    QStringList testi;
    QList<int> primi;
    while (luoghi.next()) {
        // Result columns are numbered from 1, as are the parameters bound below.
        primi << luoghi.toInt(1);
        testi << luoghi.toText(2);
    }
    EXPECT_EQ(testi, (QStringList{"Deutschland", "España", "Italia"}));
    // The rows come in the order of the place names and not of the ids, hence 2000, 2002 and then
    // 1.
    EXPECT_EQ(primi, (QList<int>{2000, 2002, 1}));
    db::Statement paesi = macchine.prepare(QueryPaesi());
    // The parameter must be bound before the first next(), which runs the query.
    paesi.bind(1, QStringLiteral("Deutschland"));
    QStringList righe;
    while (paesi.next())
        righe << paesi.toText(2);
    EXPECT_EQ(righe, (QStringList{"Berlin", "München"}));
}

TEST(SizeRules, TheCopyPutsBackWhatTheWizardChanges) {
    COffer o;
    o.Portata = 4000;
    o.Serie = 4;
    o.PIEDINIREG = 1;
    o.TEMPDRYSUM = -99;
    o.sigla = QStringLiteral("ZHA 050");
    o.ALTITUDINE = 200;
    // The reference dimensions are stored once before the copy and once after the changes, so the
    // comparison at the end can tell whether the first set came back.
    o.StoreDimensioniRiferimento();
    const auto riferimento = o.DimensioniRiferimento;
    // The copy must be taken after the unit has its starting values and before the first change;
    // what it holds at this moment is what Ripristina gives back.
    const CopiaUnita copia(o);
    o.Portata = 9000;
    // The altitude has a companion field for its former value. Both have to be restored together:
    // 900 goes back to 200 and the companion from 200 to its initial 0.
    o.AltitudinePrecedente = o.ALTITUDINE;
    o.ALTITUDINE = 900;
    o.Serie = 1;
    o.PIEDINIREG = 0;
    o.TEMPDRYSUM = 31;
    o.sigla = QStringLiteral("ZHA 200");
    o.SetLimitiModuli(3);
    o.StoreDimensioniRiferimento();
    copia.Ripristina(o);
    EXPECT_EQ(o.DimensioniRiferimento, riferimento);
    EXPECT_EQ(o.ALTITUDINE, 200);
    EXPECT_EQ(o.AltitudinePrecedente, 0);
    EXPECT_EQ(o.Portata, 4000);
    EXPECT_EQ(o.Serie, 4);
    EXPECT_EQ(o.PIEDINIREG, 1);
    EXPECT_EQ(o.TEMPDRYSUM, -99);
    EXPECT_EQ(o.sigla, QStringLiteral("ZHA 050"));
    // The test did not set this limit before taking the copy, so a freshly built COffer supplies
    // the expected value.
    EXPECT_EQ(o.AltezzaMaxMonoblocco, COffer().AltezzaMaxMonoblocco);
}

// ---- The sheet on a started program -----------------------------------------------------

class SizeWizard : public FrameFixture {
public:
    // Builds a new context on each call and returns it by value. Set the fields of offer() first;
    // a test that needs another level, database or link list changes its own object before it
    // opens the sheet.
    ContestoWizard contesto() { return ContestoDalProgramma(*program.app, offer()); }

    // Chooses an entry as a user would. Qt emits activated only for a user's choice and not when
    // code changes the index, so the signal is sent by hand; without it the page's handlers would
    // not run.
    static void scegli(QWidget* w, int valore) {
        auto* c = qobject_cast<QComboBox*>(w);
        ASSERT_NE(c, nullptr);
        controls::CDAOCombo::SelectById(c, valore);
        Q_EMIT c->activated(c->currentIndex());
    }
    // Page 1 filled in: flow, sides, search, a row chosen.
    static void compila(CSelAHUDlgPage1& p, int portata, int riga) {
        // The order matters: the search reads the flow, and a row can be chosen only once the
        // search has filled the grid. A riga of 0 leaves the grid without a choice.
        ScriviNelCampo(p.Controllo(1009), QString::number(portata));
        scegli(p.Controllo(1211), 1);
        scegli(p.Controllo(1212), 0);
        static_cast<QPushButton*>(p.Controllo(1080))->click();
        if (riga) p.Griglia()->OnSelezioneRiga(riga, 1);
    }
    // Reads a cell from the grid's own values, with row and column counted from 1. Column 1 is the
    // mark, 2 the name, 3 the velocity and 4 the machine id.
    static QString cella(CSelAHUDlgPage1& p, int r, int c) { return p.Griglia()->param().value(r, c); }
};

TEST_F(SizeWizard, SearchChooseAndOkGiveTheUnitTheChosenSize) {
    // A starting altitude different from the one typed later, so that the former value can be
    // recognised after OK.
    offer().ALTITUDINE = 300;
    // The script runs in place of the user when the wizard opens its dialog, and the number it
    // returns is taken as the dialog's result. Expectations inside it look at the open sheet,
    // those after the call at the finished unit.
    ScopedDialogScript script([&](QDialog& d, const QString& name) {
        EXPECT_EQ(name, QStringLiteral("CSelAHUDlgSheet"));
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        CSelAHUDlgPage1& p = *sheet.Pagina1();
        compila(p, 10000, 0);
        // The altitude is typed after the search, and the sizes found must survive that edit.
        ScriviNelCampo(p.Controllo(1050), QStringLiteral("1000"));
        // 10000 m³/h at 2 m/s at most: ZHA 050 and 100 above it, ZHA 200 the first below.
        EXPECT_EQ(cella(p, 1, 4), QStringLiteral("9"));
        EXPECT_EQ(cella(p, 2, 4), QStringLiteral("13"));
        EXPECT_EQ(cella(p, 3, 4), QStringLiteral("17"));
        EXPECT_EQ(cella(p, 3, 3), QStringLiteral("1.25"));
        EXPECT_EQ(cella(p, 3, 2), QStringLiteral("ZHA 200") + offer().GetCodiceProfili(false))
            << "the series once, then the size and the profile code";
        // Two rows are ticked one after the other to show that the second tick clears the first.
        p.Griglia()->OnSelezioneRiga(2, 1);
        p.Griglia()->OnSelezioneRiga(3, 1);
        EXPECT_EQ(cella(p, 2, 1), QStringLiteral("0")) << "one row marked at a time";
        EXPECT_EQ(cella(p, 3, 1), QStringLiteral("1"));
        EXPECT_EQ(p.RigaScelta(), 3);
        p.Griglia()->OnSelezioneRiga(1, 0);
        EXPECT_EQ(p.RigaScelta(), 3) << "a state other than 1 changes nothing";
        sheet.show();
        EXPECT_TRUE(sheet.grab().save(screenshotFolder() + QStringLiteral("/wizard-page1-line1.png")));
        sheet.accept();
        // Returns what the sheet decided and not a fixed Accepted, because accept() can refuse and
        // leave the sheet open.
        return sheet.result();
    });
    const std::optional<int> scelta = EseguiSelezioneGrandezza(contesto());
    ASSERT_TRUE(scelta);
    EXPECT_EQ(*scelta, 17);
    EXPECT_EQ(offer().IDMacchina, 17);
    EXPECT_EQ(offer().Portata, 10000);
    // B from B1 (column 8), H from H1 (column 9).
    EXPECT_EQ(offer().Base1, 1840);
    EXPECT_EQ(offer().Alt1, 1210);
    // The velocity of the chosen row is stored in the unit: 10000 m³/h through 1840 × 1210 mm,
    // rounded to 1.25.
    EXPECT_DOUBLE_EQ(offer().Velgas, 1.25);
    EXPECT_DOUBLE_EQ(offer().MinutiImballo, 75);
    EXPECT_EQ(offer().latoispezione, 1);
    // 1 is the value without the advanced parameters; with their box ticked the same path stores
    // 2.
    EXPECT_EQ(offer().SETPARAMETRI, 1);
    EXPECT_EQ(offer().ALTITUDINE, 1000);
    EXPECT_EQ(offer().AltitudinePrecedente, 300) << "the former altitude kept";
    EXPECT_NEAR(offer().PressioneAria, 89875, 5);
}

TEST_F(SizeWizard, OkWithoutARowGivesMinusOneAndCancelPutsTheUnitBack) {
    offer().Portata = 3000;
    offer().Serie = 1;
    offer().SpessorePannelli = 1;
    // Read before the wizard runs, since the comparison after OK needs the unit's own size.
    const short base1 = offer().Base1;
    {
        // The inner block ends this script before the second one is set up for the Cancel half.
        ScopedDialogScript script([&](QDialog& d, const QString&) {
            auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
            compila(*sheet.Pagina1(), 10000, 0);
            sheet.accept();
            return sheet.result();
        });
        // OK without a choice is an answer, −1, and differs from the empty optional that Cancel
        // gives. Callers have to test the optional before they read the number.
        EXPECT_EQ(EseguiSelezioneGrandezza(contesto()), std::optional<int>(-1));
        EXPECT_EQ(offer().IDMacchina, -1);
        EXPECT_EQ(offer().Base1, base1) << "the unit keeps its size";
    }
    // The second half starts from fresh values, because the accepted run above left 10000 in the
    // unit.
    offer().Portata = 3000;
    offer().ALTITUDINE = 0;
    ScopedDialogScript script([&](QDialog& d, const QString&) {
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        CSelAHUDlgPage1& p = *sheet.Pagina1();
        compila(p, 10000, 3);
        scegli(p.Controllo(1014), 4); // profile changes go into the unit at once
        ScriviNelCampo(p.Controllo(1050), QStringLiteral("800"));
        EXPECT_EQ(offer().Portata, 10000) << "the search writes the flow at once";
        // Returning Rejected is enough to stand for Cancel; the sheet's own reject() is not
        // needed.
        return int(QDialog::Rejected);
    });
    // A −1 would count as a value and fail here: the optional itself must be empty.
    EXPECT_FALSE(EseguiSelezioneGrandezza(contesto()));
    EXPECT_EQ(offer().Portata, 3000);
    EXPECT_EQ(offer().Serie, 1);
    EXPECT_EQ(offer().SpessorePannelli, 1);
    EXPECT_EQ(offer().ALTITUDINE, 0);
    // This −1 was left by the accepted run above. Row 3 was ticked in this run, and its id 17 must
    // not reach the unit.
    EXPECT_EQ(offer().IDMacchina, -1);
}

// The lists open on the unit's own profile and panels; OK without a change keeps them.
TEST_F(SizeWizard, TheListsOpenOnTheUnitsProfileAndPanels) {
    offer().Serie = 4;
    // Panel 5 is allowed for series 4 but is not its default, which is 3. A page that fell back to
    // the default on opening or on OK would therefore be noticed.
    offer().SpessorePannelli = 5;
    ScopedDialogScript script([&](QDialog& d, const QString&) {
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        CSelAHUDlgPage1& p = *sheet.Pagina1();
        EXPECT_EQ(controls::CDAOCombo::GetSelectedId(static_cast<QComboBox*>(p.Controllo(1014))), 4);
        EXPECT_EQ(controls::CDAOCombo::GetSelectedId(static_cast<QComboBox*>(p.Controllo(1015))), 5);
        EXPECT_EQ(offer().Serie, 4);
        // The sides are chosen only because OK refuses undecided ones; no search is run, hence the
        // −1 below.
        scegli(p.Controllo(1211), 1);
        scegli(p.Controllo(1212), 0);
        sheet.accept();
        return sheet.result();
    });
    EXPECT_EQ(EseguiSelezioneGrandezza(contesto()), std::optional<int>(-1));
    EXPECT_EQ(offer().Serie, 4);
    EXPECT_EQ(offer().SpessorePannelli, 5);
}

TEST_F(SizeWizard, OkRefusesUndecidedSidesAndFlowZeroEmptiesTheGrid) {
    ScopedDialogScript script([&](QDialog& d, const QString&) {
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        CSelAHUDlgPage1& p = *sheet.Pagina1();
        // A full grid with row 3 chosen comes first, so that the empty flow afterwards has
        // something to clear.
        compila(p, 10000, 3);
        ScriviNelCampo(p.Controllo(1009), QString());
        EXPECT_EQ(static_cast<QLineEdit*>(p.Controllo(1043))->text(), QStringLiteral("0.00"));
        static_cast<QPushButton*>(p.Controllo(1080))->click();
        // With no flow the grid loses its rows altogether, and the choice falls from 3 to 0 with
        // them.
        EXPECT_EQ(p.Griglia()->param().rowCount(), 0);
        EXPECT_EQ(p.RigaScelta(), 0);
        scegli(p.Controllo(1211), 2);
        // Cleared right before OK, so that the list compared below holds the messages of this one
        // attempt.
        program.messages->clear();
        sheet.accept();
        EXPECT_NE(sheet.result(), int(QDialog::Accepted)) << "inspection side to be defined";
        EXPECT_EQ(program.messages->texts(), QStringList{theTextTable.Text(26496)});
        scegli(p.Controllo(1211), 1);
        scegli(p.Controllo(1212), 2);
        sheet.accept();
        EXPECT_NE(sheet.result(), int(QDialog::Accepted)) << "connection side to be defined";
        // Both sides are decided now, so the same sheet that refused twice accepts; a refusal must
        // leave it usable.
        scegli(p.Controllo(1212), 1);
        sheet.accept();
        return sheet.result();
    });
    EXPECT_EQ(EseguiSelezioneGrandezza(contesto()), std::optional<int>(-1));
    EXPECT_EQ(offer().Portata, 0);
}

// The proposed sizes are shown, not edited: keys, a double click and the
// side lists chosen meanwhile leave every name and velocity as the search
// wrote them; only the check box column chooses.
TEST_F(SizeWizard, TheProposedSizesTakeNoTyping) {
    ScopedDialogScript script([&](QDialog& d, const QString&) {
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        CSelAHUDlgPage1& p = *sheet.Pagina1();
        // The sheet must be visible and its events handled before the mouse and keyboard input
        // below can reach the grid.
        sheet.show();
        QApplication::processEvents();
        compila(p, 5000, 2);
        CGrid1& g = *p.Griglia();
        // Snapshot of six texts, names and velocities of the three rows, compared as a whole after
        // the input.
        QStringList prima;
        for (int r = 1; r <= 3; ++r)
            for (int c = 2; c <= 3; ++c)
                prima << cella(p, r, c);
        // Guards the comparison: two snapshots of an empty grid would be equal too.
        EXPECT_FALSE(prima.first().isEmpty());
        for (int c = 2; c <= 3; ++c) {
            g.setFocus();
            g.SetCurrentCell(1, c);
            // The grid counts from 1 and the Qt model from 0, so grid cell (1, c) is model index
            // (0, c − 1).
            const QRect cell = g.visualRect(g.model()->index(0, c - 1));
            QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, cell.center());
            // The keys go to whatever has the focus, because an editor opened by the double click
            // would have taken it from the grid.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // A second attempt without the mouse: the cell is made current again and the keys are
            // sent to the grid itself, which covers editing started by typing.
            g.SetCurrentCell(1, c);
            QTest::keyClicks(&g, QStringLiteral("0"));
            QTest::keyClick(&g, Qt::Key_Tab);
        }
        scegli(p.Controllo(1211), 0);
        scegli(p.Controllo(1212), 1);
        QApplication::processEvents();
        QStringList dopo;
        for (int r = 1; r <= 3; ++r)
            for (int c = 2; c <= 3; ++c)
                dopo << cella(p, r, c);
        EXPECT_EQ(dopo, prima);
        EXPECT_EQ(p.RigaScelta(), 2) << "typing chose nothing";
        // The grid still takes a choice through its mark, so what was refused above is the editing
        // and not the selection.
        g.OnSelezioneRiga(1, 1);
        EXPECT_EQ(p.RigaScelta(), 1);
        sheet.reject();
        return sheet.result();
    });
    EseguiSelezioneGrandezza(contesto());
}

TEST_F(SizeWizard, CoilEditsAndFlowUnits) {
    ScopedDialogScript script([&](QDialog& d, const QString&) {
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        CSelAHUDlgPage1& p = *sheet.Pagina1();
        // The three flow edits show one flow in different units, and an edit of one rewrites the
        // others: 5886 cfm becomes 10000 m³/h and 2.78 m³/s, and then 1 m³/s becomes 3600 m³/h.
        ScriviNelCampo(p.Controllo(1010), QStringLiteral("5886"));
        EXPECT_EQ(static_cast<QLineEdit*>(p.Controllo(1009))->text(), QStringLiteral("10000"));
        EXPECT_EQ(static_cast<QLineEdit*>(p.Controllo(1043))->text(), QStringLiteral("2.78"));
        ScriviNelCampo(p.Controllo(1043), QStringLiteral("1"));
        EXPECT_EQ(static_cast<QLineEdit*>(p.Controllo(1009))->text(), QStringLiteral("3600"));
        program.messages->clear();
        // 2500 is beyond the limit: the edit is set back to 2400 and a message is shown. The 2400
        // stays in use for the velocity below.
        ScriviNelCampo(p.Controllo(1041), QStringLiteral("2500"));
        EXPECT_EQ(static_cast<QLineEdit*>(p.Controllo(1041))->text(), QStringLiteral("2400"));
        EXPECT_EQ(program.messages->texts(), QStringList{theTextTable.Text(1000002)});
        ScriviNelCampo(p.Controllo(1040), QStringLiteral("1000"));
        // The flow is still 3600 m³/h, so 1 m³/s through 1.0 × 2.4 m gives 0.4167, shown as 0.42.
        EXPECT_EQ(static_cast<QLineEdit*>(p.Controllo(1202))->text(), QStringLiteral("0.42"));
        // An emptied edit turns into 0, and with no area the velocity is 0.00 rather than a
        // division by zero.
        ScriviNelCampo(p.Controllo(1040), QString());
        EXPECT_EQ(static_cast<QLineEdit*>(p.Controllo(1040))->text(), QStringLiteral("0"));
        EXPECT_EQ(static_cast<QLineEdit*>(p.Controllo(1202))->text(), QStringLiteral("0.00"));
        // On line 1 the stainless boxes are undone at once.
        auto* inox = static_cast<QCheckBox*>(p.Controllo(1278));
        // click() toggles the box and runs its handler before it returns, so the next line sees
        // the state after the handler has taken the tick away.
        inox->click();
        EXPECT_FALSE(inox->isChecked());
        EXPECT_EQ(offer().PANNINOXJov, 0);
        return int(QDialog::Rejected);
    });
    EseguiSelezioneGrandezza(contesto());
}

// A coil wider than the adjustable-feet limit (1500 mm in the demo) takes the feet off.
TEST_F(SizeWizard, AWideCoilTakesTheAdjustableFeetOff) {
    // 1000 mm is under the limit, so the box opens enabled and ticked and its change can only come
    // from the row chosen below.
    offer().Base1 = 1000;
    offer().Alt1 = 800;
    offer().PIEDINIREG = 1;
    ScopedDialogScript script([&](QDialog& d, const QString&) {
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        CSelAHUDlgPage1& p = *sheet.Pagina1();
        auto* piedini = static_cast<QCheckBox*>(p.Controllo(1268));
        EXPECT_TRUE(piedini->isEnabled());
        EXPECT_TRUE(piedini->isChecked());
        compila(p, 10000, 3); // ZHA 200: B1 1840 mm
        EXPECT_FALSE(piedini->isEnabled());
        EXPECT_FALSE(piedini->isChecked());
        // The field is cleared as soon as the row is chosen, before OK, which is why Cancel has to
        // bring it back.
        EXPECT_EQ(offer().PIEDINIREG, 0);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(EseguiSelezioneGrandezza(contesto()));
    EXPECT_EQ(offer().PIEDINIREG, 1) << "Cancel puts the feet back";
}

TEST_F(SizeWizard, TheAdvancedParametersAskForTheAccessCode) {
    ContestoWizard c = contesto();
    c.usoInterno = 1;
    QStringList codici{QStringLiteral("sbagliato"), QStringLiteral("TavioEsperto26")};
    int prompts = 0;
    // One script answers both dialogs and tells them apart by name. The password dialog opens
    // inside box->click(), so this function is entered again while the sheet's call is still
    // running.
    ScopedDialogScript script([&](QDialog& d, const QString& name) {
        if (name == QLatin1String("CDlgPassword")) {
            auto& pw = static_cast<CDlgPassword&>(d);
            // Each prompt takes the next code, first the wrong one and then the right one. The
            // list holds two, so a third prompt would read past its end.
            pw.EditPassword()->setText(codici[prompts++]);
            pw.accept();
            return pw.result();
        }
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        CSelAHUDlgPage1& p = *sheet.Pagina1();
        auto* box = static_cast<QCheckBox*>(p.Controllo(1100));
        EXPECT_FALSE(box->isHidden()) << "shown on line 1 with an internal level";
        program.messages->clear();
        // By the time click() returns, the prompt has been answered and refused, and the tick is
        // gone again.
        box->click();
        EXPECT_FALSE(box->isChecked()) << "a wrong code: the former state";
        EXPECT_EQ(program.messages->texts(), QStringList{theTextTable.Text(25160)});
        box->click();
        EXPECT_TRUE(box->isChecked());
        compila(p, 10000, 3);
        sheet.accept();
        return sheet.result();
    });
    EXPECT_EQ(EseguiSelezioneGrandezza(c), std::optional<int>(17));
    EXPECT_EQ(prompts, 2);
    // The accepted tick reaches the unit as 2 on OK, against 1 in a run without it.
    EXPECT_EQ(offer().SETPARAMETRI, 2);
}

TEST_F(SizeWizard, ReopeningChoosesTheStoredSize) {
    ScopedDialogScript first([&](QDialog& d, const QString&) {
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        compila(*sheet.Pagina1(), 10000, 2);
        sheet.accept();
        return sheet.result();
    });
    ASSERT_EQ(EseguiSelezioneGrandezza(contesto()), std::optional<int>(13));
    // Set up while the first script still exists; from here on this one answers, and the two are
    // released in reverse order.
    ScopedDialogScript again([&](QDialog& d, const QString&) {
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        CSelAHUDlgPage1& p = *sheet.Pagina1();
        // Rows count from 1 and the window from 0. The cast needs a chosen row: with RigaScelta()
        // at 0 the index would wrap round to a huge number.
        EXPECT_EQ(p.Finestra()[size_t(p.RigaScelta() - 1)]->macchina.id, 13);
        EXPECT_EQ(cella(p, p.RigaScelta(), 1), QStringLiteral("1"));
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(EseguiSelezioneGrandezza(contesto()));
    // Cancel gives back the state at this opening, which already included size 13 from the first
    // run.
    EXPECT_EQ(offer().IDMacchina, 13);
}

TEST_F(SizeWizard, PageTwoTakesThePlaceAndItsDesignConditions) {
    // A marker value: as long as it stands, no design temperatures have been read into the unit.
    offer().TEMPDRYSUM = -99;
    offer().Portata = 6000;
    offer().PORTESTESTERNA = 2000;
    QStringList aperti;
    // Replaces the function that starts external programs by one that only records its arguments.
    // The former one is kept and put back after the wizard, before the list captured by reference
    // goes out of scope.
    ShellStarter before = SetShellStarter([&](const QString&, const QStringList& args) {
        aperti << args;
        return true;
    });
    ScopedDialogScript script([&](QDialog& d, const QString&) {
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        // The treatments page is brought to the front first, as its controls are read from here
        // on.
        sheet.Schede()->setCurrentIndex(1);
        CSelAHUDlgPageTrat& p = *sheet.PaginaTrat();
        auto* luoghi = static_cast<QComboBox*>(p.Controllo(1049));
        auto* paesi = static_cast<QComboBox*>(p.Controllo(1377));
        EXPECT_EQ(luoghi->currentText(), QStringLiteral("Deutschland")) << "a new unit: the first place";
        EXPECT_EQ(paesi->currentText(), QStringLiteral("Berlin"));
        EXPECT_EQ(offer().TEMPDRYSUM, -99) << "no temperatures read until a choice";
        EXPECT_EQ(offer().PORTESTRICIR, offer().GetPortata(-1)) << "no mixing box: the return flow";
        luoghi->setCurrentIndex(luoghi->findText(QStringLiteral("Italia")));
        // Choosing the place refills the second list, so the signal must be sent before an entry
        // is looked up there.
        Q_EMIT luoghi->activated(luoghi->currentIndex());
        EXPECT_EQ(paesi->count(), 3);
        paesi->setCurrentIndex(paesi->findText(QStringLiteral("Roma")));
        Q_EMIT paesi->activated(paesi->currentIndex());
        EXPECT_EQ(static_cast<QLineEdit*>(p.Controllo(1022))->text(), QStringLiteral("33.5"));
        EXPECT_EQ(static_cast<QLineEdit*>(p.Controllo(1025))->text(), QStringLiteral("-1"));
        program.messages->clear();
        // 6000 − 7000 is negative: the edit is refused with a message and the unit keeps 2000.
        // With 2500 the recirculation becomes 6000 − 2500 = 3500.
        ScriviNelCampo(p.Controllo(1011), QStringLiteral("7000"));
        EXPECT_EQ(program.messages->texts(), QStringList{theTextTable.Text(26491)});
        EXPECT_EQ(offer().PORTESTESTERNA, 2000);
        ScriviNelCampo(p.Controllo(1011), QStringLiteral("2500"));
        EXPECT_EQ(offer().PORTESTRICIR, 3500);
        // The demo's row 4 links the design weather data.
        auto* link = static_cast<QToolButton*>(p.Controllo(1379));
        EXPECT_EQ(link->text(), theTextTable.Text(26497));
        EXPECT_FALSE(link->icon().isNull());
        link->click();
        EXPECT_EQ(aperti, QStringList{QStringLiteral("https://www.example.com/design-weather/")});
        sheet.show();
        EXPECT_TRUE(sheet.grab().save(screenshotFolder() + QStringLiteral("/wizard-page2.png")));
        // Back to the first page, since OK still needs the sides decided there.
        sheet.Schede()->setCurrentIndex(0);
        compila(*sheet.Pagina1(), 6000, 3);
        sheet.accept();
        return sheet.result();
    });
    EseguiSelezioneGrandezza(contesto());
    SetShellStarter(before);
    EXPECT_EQ(offer().COUNTRY, 2);
    // The place is stored as the lowest id of its group, here 1, while COUNTRY holds the id of the
    // row chosen within it.
    EXPECT_EQ(offer().PLACE, 1);
    EXPECT_DOUBLE_EQ(offer().TEMPDRYSUM, 33.5);
    EXPECT_DOUBLE_EQ(offer().TEMPWDRYSUM, -1);
}

// A flow edit reads the other edits first: what was typed there stays.
TEST_F(SizeWizard, AFlowEditKeepsWhatWasTypedInTheOtherEdits) {
    offer().Portata = 6000;
    offer().PORTESTESTERNA = 2000;
    offer().TEMPESTESTERNA = 30;
    // Built directly and not run as a dialog, so no script is needed and the test drives the pages
    // itself.
    CSelAHUDlgSheet sheet(contesto(), QString());
    sheet.Schede()->setCurrentIndex(1);
    CSelAHUDlgPageTrat& p = *sheet.PaginaTrat();
    // Control numbers belong to a page: 1009 here is a temperature, while on the first page it is
    // the flow. setText() sends neither textEdited nor editingFinished, so the unit still holds 30
    // until the flow edit below makes the page read all its edits.
    static_cast<QLineEdit*>(p.Controllo(1009))->setText(QStringLiteral("35"));
    ScriviNelCampo(p.Controllo(1011), QStringLiteral("2500"));
    EXPECT_EQ(static_cast<QLineEdit*>(p.Controllo(1009))->text(), QStringLiteral("35"));
    EXPECT_EQ(offer().TEMPESTESTERNA, 35);
    EXPECT_EQ(offer().PORTESTRICIR, 3500);
    sheet.reject();
}

// The candidate list has its caption above it.
TEST_F(SizeWizard, TheSizeListHasItsCaption) {
    CSelAHUDlgSheet sheet(contesto(), QString());
    // isVisible() is true only when the parents are shown as well, so the sheet must be on screen
    // for the checks below.
    sheet.show();
    CSelAHUDlgPage1& p = *sheet.Pagina1();
    auto* caption = qobject_cast<QLabel*>(p.Controllo(1027));
    ASSERT_NE(caption, nullptr);
    // Without this, a missing text would make the next comparison succeed on two empty strings.
    EXPECT_FALSE(theTextTable.Text(26270).trimmed().isEmpty());
    EXPECT_EQ(caption->text(), theTextTable.Text(26270));
    EXPECT_TRUE(caption->isVisible());
    EXPECT_LT(caption->geometry().bottom(), p.Griglia()->geometry().top());
    sheet.reject();
}

// The hidden edit of the upper section's height reduction shows the unit's
// value, writes it back when the page is left and Cancel puts it back.
TEST_F(SizeWizard, TheHiddenUpperSectionReductionFollowsTheUnit) {
    offer().RiduzioneAltezzaSopra = 150;
    CSelAHUDlgSheet sheet(contesto(), QString());
    sheet.Schede()->setCurrentIndex(1);
    CSelAHUDlgPageTrat& p = *sheet.PaginaTrat();
    auto* edit = static_cast<QLineEdit*>(p.Controllo(1021));
    auto* caption = static_cast<QLabel*>(p.Controllo(1195));
    ASSERT_NE(caption, nullptr);
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false for every
    // control here, because the sheet has not been shown.
    EXPECT_TRUE(edit->isHidden());
    EXPECT_TRUE(caption->isHidden());
    EXPECT_EQ(caption->text(), theTextTable.Text(264010));
    EXPECT_EQ(edit->text(), QStringLiteral("150"));
    // The rounds build on each other: 80 is stored, 40000 and the empty text are refused and leave
    // 80, and −20 is taken, so negative values are allowed.
    for (const auto& [typed, kept] : {std::pair{"80", 80}, {"40000", 80}, {"", 80}, {"-20", -20}}) {
        edit->setText(QString::fromLatin1(typed));
        // Leaving the page is what writes the edit into the unit; the return at the end of the
        // round prepares the next one.
        sheet.Schede()->setCurrentIndex(0);
        EXPECT_EQ(offer().RiduzioneAltezzaSopra, kept) << typed;
        sheet.Schede()->setCurrentIndex(1);
    }
    sheet.reject();
    // The last value stored was −20, so 150 can only come from the copy taken when the sheet
    // opened.
    EXPECT_EQ(offer().RiduzioneAltezzaSopra, 150);
}

TEST_F(SizeWizard, TheLinkButtonOpensRowFourAndAnEmptyPathDoesNothing) {
    QStringList aperti;
    ShellStarter before = SetShellStarter([&](const QString&, const QStringList& args) {
        aperti << args;
        return true;
    });
    // Two rounds with the same button: a path with blanks around it, which are trimmed before it
    // is opened, and an empty one.
    for (const QString& percorso : {QStringLiteral("  https://example.com/clima  "), QString()}) {
        ContestoWizard c = contesto();
        infoCfgURLSel u;
        // The button uses the entry numbered 4, and its caption is the text whose number stands in
        // TITOLO.
        u.IDURL = 4;
        u.TITOLO = 264011;
        u.PERCORSO = percorso;
        c.url = {u};
        CSelAHUDlgSheet sheet(c, QString());
        sheet.Schede()->setCurrentIndex(1);
        auto* link = static_cast<QToolButton*>(sheet.PaginaTrat()->Controllo(1379));
        EXPECT_EQ(link->text(), theTextTable.Text(264011));
        link->click();
        sheet.reject();
    }
    SetShellStarter(before);
    // One entry after two clicks: the empty path did not reach the starter at all.
    EXPECT_EQ(aperti, QStringList{QStringLiteral("https://example.com/clima")});
}

// Line 2: the JOV series only, the compacted page, the edition texts.
TEST_F(SizeWizard, LineTwoSearchesTheJovSeries) {
    // Declared here because the context keeps a pointer to it; it must stay open for as long as
    // the wizard runs.
    db::Database jov;
    ASSERT_TRUE(jov.open(zantest::stage("archivi/macchine-Jov.mdb"), db::Access::ReadOnly));
    ASSERT_TRUE(theTextTableEdition.Open(theProgramLanguage, CLanguage::kEditionDatabase));
    // The product line is a program-wide setting, so it must be switched before the context is
    // built and put back at the end for the tests that follow.
    ASSERT_TRUE(SetLineaProdotto(2));
    ContestoWizard c = contesto();
    c.lineaProdotto = 2;
    c.macchine = &jov;
    ScopedDialogScript script([&](QDialog& d, const QString&) {
        auto& sheet = static_cast<CSelAHUDlgSheet&>(d);
        CSelAHUDlgPage1& p = *sheet.Pagina1();
        auto* serie = static_cast<QComboBox*>(p.Controllo(1048));
        EXPECT_EQ(serie->count(), 1);
        EXPECT_EQ(serie->currentText(), QStringLiteral("JOV"));
        for (int id : {1014, 1015, 1038, 1020, 1016, 1018, 1100, 1268, 1269, 1210, 1099, 1176})
            EXPECT_TRUE(p.Controllo(id)->isHidden()) << id;
        for (int id : {1277, 1278, 1279, 1027})
            EXPECT_FALSE(p.Controllo(id)->isHidden()) << id;
        EXPECT_FALSE(p.Controllo(1047)->isEnabled());
        EXPECT_EQ(static_cast<QComboBox*>(p.Controllo(1022))->count(), 2);
        EXPECT_EQ(static_cast<QComboBox*>(p.Controllo(1218))->count(), 3);
        compila(p, 10000, 3);
        EXPECT_EQ(cella(p, 3, 2), QStringLiteral("JOV 200")) << "line 2 has no profile code";
        auto* inox = static_cast<QCheckBox*>(p.Controllo(1278));
        inox->click();
        EXPECT_TRUE(inox->isChecked()) << "the stainless boxes work on line 2";
        sheet.show();
        EXPECT_TRUE(sheet.grab().save(screenshotFolder() + QStringLiteral("/wizard-page1-line2.png")));
        sheet.accept();
        return sheet.result();
    });
    const std::optional<int> scelta = EseguiSelezioneGrandezza(c);
    SetLineaProdotto(1);
    ASSERT_EQ(scelta, std::optional<int>(17));
    EXPECT_EQ(offer().IDSERIE, 7);
    EXPECT_EQ(offer().PANNINOXJov, 1);
    EXPECT_EQ(offer().Base, 2000) << "line 2 takes the outer width of the row";
    EXPECT_EQ(offer().Altezza, 1500);
}

TEST_F(SizeWizard, EnterMovesToTheNextControl) {
    CSelAHUDlgSheet sheet(contesto(), QString());
    sheet.show();
    // Keyboard focus belongs to the active window; the assertion below makes sure it arrived
    // before the key is sent.
    sheet.activateWindow();
    QWidget* from = sheet.Pagina1()->Controllo(1009);
    from->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(sheet.focusWidget(), from);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent() delivers at once and does not take ownership, which is why the event can live on
    // the stack.
    QApplication::sendEvent(from, &enter);
    EXPECT_NE(sheet.focusWidget(), from);
    // In a QDialog the Enter key normally presses the default button, so the sheet has to
    // intercept it.
    EXPECT_TRUE(sheet.isVisible()) << "Enter does not close the sheet";
    sheet.reject();
}

} // namespace
} // namespace zantest

namespace zantest {
namespace {

// Records the hint numbers in the order they arrive and ignores sender and object, so a test can
// check how many were sent and which.
struct ContaHint : zan::CHintObserver {
    QList<long> ricevuti;
    void OnUpdate(zan::CHintObserver*, long hint, zan::CHintObj*) override { ricevuti << hint; }
};

// The Ecodesign switch tells the views at once; Cancel puts it back and tells them again.
TEST_F(SizeWizard, CancelAfterAHintTellsTheViewsAgain) {
    // Declared before the connection, so that the connection is released first and no hint can
    // reach a destroyed observer.
    ContaHint viste;
    zan::Connection c = zan::updateHints().attach(&viste);
    const int eco = offer().ECO;
    zan::ScopedDialogScript script([&](QDialog& d, const QString&) {
        auto& sheet = static_cast<zan::CSelAHUDlgSheet&>(d);
        static_cast<QCheckBox*>(sheet.Pagina1()->Controllo(1269))->click();
        EXPECT_NE(offer().ECO, eco);
        // Exactly one hint while the sheet is still open: the views already follow the unit before
        // OK.
        EXPECT_EQ(viste.ricevuti, QList<long>{zan::hint::SizeWizardTreatment});
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(zan::EseguiSelezioneGrandezza(contesto()));
    EXPECT_EQ(offer().ECO, eco);
    // Cancel adds a second hint of the same kind; without it the views would go on showing the
    // switched state although the unit has its former value again.
    EXPECT_EQ(viste.ricevuti, (QList<long>{zan::hint::SizeWizardTreatment, zan::hint::SizeWizardTreatment}));
}

} // namespace
} // namespace zantest
