// The silencer: its splitter layout across the usable width and height
// (edge cases and a golden table), its length with its neighbours, the
// numbers of the splitter-length option (also a value without them), the
// attenuation and drop rows, the line-2 splitter packs, its variables and
// its module split.
#include "tests/sections/silencer/SilenziatoreFixture.h"

#include "foundation/util/Numbers.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/SectionCatalogue.h"

#include <QTextStream>

namespace zantest {
namespace {

using namespace zan;
using Silenziatore = SilenziatoreFixture;

// The gap follows from what the splitters leave free, shared among one gap more than there are
// central splitters. For 1594 mm with 100 mm sides and four of 200 mm it is (1594 - 200 - 800) / 5
// = 118.8. With 150 mm sides and three central ones, 1394 mm gives (1394 - 300 - 600) / 4 = 123.5.
// Without central splitters the gap is reported as 100.
TEST_F(Silenziatore, TheSplitterPackFollowsTheUsableWidth) {
    struct Caso {
        int W;
        double laterali;
        int n;
        double gap;
        bool valido;
    };
    const Caso casi[] = {
        {1594, 100, 4, 118.8, true}, // first pass accepted
        {1394, 150, 3, 123.5, true}, // 148.5 rejected, the second pass fits
        {1494, 150, 3, 148.5, true}, // both passes outside 80-130: the second stays
        {500, 100, 0, 100, true},    // below 600: no central splitter, no second pass
        {300, 100, 0, 100, true},    // two side splitters and one gap just fit
        {250, 100, 0, 100, false},   // too narrow for the side splitters and a gap
        {956, 100, 2, 118.67, true}, // a later layout that fits clears the warning
    };
    // One silencer serves all the widths, so the order of the cases matters: 956 comes right after
    // the failing 250 and shows that the warning goes away again.
    CSilenziatore* s = silenziatore();
    ASSERT_TRUE(s);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.W);
        larghezzaUtile(*s, c.W);
        // Confirms that the helper really reached the width. Otherwise the numbers below would be
        // compared for a different one.
        ASSERT_EQ(s->GetLarghezzaUtile(), c.W);
        EXPECT_EQ(s->CalcSetti(), c.valido);
        EXPECT_EQ(s->IsLayoutValido(), c.valido);
        EXPECT_DOUBLE_EQ(s->GetLargSetti(true), c.laterali);
        EXPECT_DOUBLE_EQ(s->GetLargSetti(false), 200);
        EXPECT_EQ(s->GetNSetti(), c.n);
        // The expected gaps are rounded to two decimals, hence the tolerance: 956 mm gives 356 / 3
        // = 118.666..., listed as 118.67.
        EXPECT_NEAR(s->GetDistanzaSetti(), c.gap, 0.05);
        if (!c.valido)
            EXPECT_EQ(s->IdMessaggio, 20390) << "the warning the page shows";
        else
            EXPECT_NE(s->IdMessaggio, 20390);
    }
}

// The height is Alt1 plus the allowance, rounded down to a multiple of 50: 1299 becomes 1250,
// while 1300 stays. If the rounded height reaches the outer height, the outer height is used. 1260
// rounds to 1250, but under an outer height of 1200 it becomes 1200, even where that is the
// smaller value.
TEST_F(Silenziatore, TheSplitterHeightIsRoundedDownTo50AndCutToTheOuterHeight) {
    struct Caso {
        int H, altezza, esterna, atteso;
    };
    const Caso casi[] = {
        {1234, 1400, 1370, 1200}, {1260, 1400, 1370, 1250}, {1299, 1400, 1370, 1250},
        {1300, 1400, 1370, 1300}, {1260, 1230, 1200, 1200}, // at or above the outer height: the outer height
    };
    CSilenziatore* s = silenziatore();
    ASSERT_TRUE(s);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.H);
        o_.Altezza = c.altezza;
        ASSERT_EQ(o_.GetAltezzaEsterna(s->Posizione), c.esterna);
        // H stands for the sum of Alt1 and the allowance. Taking the allowance off here makes the
        // listed H hold for whatever allowance the machine has.
        o_.Alt1 = c.H - s->GetDiffSil();
        s->CalcSetti();
        EXPECT_DOUBLE_EQ(s->GetAltSetti(), c.atteso);
    }
}

TEST_F(Silenziatore, TheMachineGivesTheHeightAllowance) {
    // The 025 size: net 740 x 440 mm, DIFFSIL 10.
    o_.IDMacchina = demo::kMacchina025;
    o_.SetGrandezza(true, QStringLiteral("025"), 2.5, 550, 750, 5, 440, 640);
    CSilenziatore* s = silenziatore();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetDiffSil(), 10);
    ASSERT_TRUE(s->CalcSetti());
    // 440 mm plus the allowance of 10 gives 450, already a multiple of 50. Without the allowance,
    // 440 would be rounded down to 400, so the result shows that it was added.
    EXPECT_DOUBLE_EQ(s->GetAltSetti(), 450);
    // A machine the table lacks: no allowance, the section still valid.
    s->SetMacchina(4711);
    EXPECT_EQ(s->GetDiffSil(), 0);
    EXPECT_TRUE(s->Valida);
}

TEST_F(Silenziatore, SplitterLayoutsForATableOfWidthsAndHeights) {
    CSilenziatore* s = silenziatore();
    ASSERT_TRUE(s);
    // With an allowance of zero the second column of the table is simply Alt1.
    EXPECT_EQ(s->GetDiffSil(), 0);
    QByteArray out;
    QTextStream t(&out);
    t << "usable width, Alt1 + DIFFSIL, outer height -> fits, side, central count x width, gap, height\n";
    // The values sit on both sides of the steps: 200 and 300 around the narrowest layout that
    // fits, and 599 and 600 around the width where central splitters begin. Among the heights,
    // 1049 and 1050 straddle a 50 mm step, and 1899 rounds to 1850, above the unit's Altezza of
    // 1800, so that it is cut.
    for (int W : {200, 300, 599, 600, 794, 994, 1000, 1394, 1494, 1594, 1894, 2394, 2994})
        for (int H : {500, 1049, 1050, 1899}) {
            larghezzaUtile(*s, W);
            o_.Altezza = 1800;
            o_.Alt1 = H - s->GetDiffSil();
            // The getters printed below return what the last CalcSetti stored, so it has to run
            // for each pair before the line is written.
            const bool ok = s->CalcSetti();
            t << W << ", " << H << ", " << o_.GetAltezzaEsterna(s->Posizione) << " -> " << (ok ? "yes" : "no")
              << ", " << s->GetLargSetti(true) << ", " << s->GetNSetti() << " x " << s->GetLargSetti(false)
              << ", " << QString::number(s->GetDistanzaSetti(), 'f', 2) << ", " << s->GetAltSetti() << "\n";
        }
    t.flush();
    EXPECT_TRUE(matchesGolden(out, QStringLiteral("tests/sections/silencer/golden/layout_setti.txt")));
}

// The section is 100 mm longer than its splitters: 750 gives 850. On the fan's side another 40 mm
// is added for a filter that follows, giving 890, but nothing when a junction comes directly after
// the silencer, even with a filter behind that.
TEST_F(Silenziatore, TheLengthIsTheSplitterLengthWithTheAllowancesOfItsNeighbours) {
    struct Caso {
        const char* nome;
        int valore83;
        std::vector<int> dopo; // the sections after the silencer
        bool latoVentilatore;
        int atteso;
    };
    const int P = 40;
    const Caso casi[] = {
        {"750 mm alone", 224, {}, false, 850},
        {"900 mm alone", 225, {}, false, 1000},
        {"1500 mm alone", 226, {}, false, 1600},
        {"on the fan's side, a filter after", 224, {SezFiltroCella}, true, 850 + P},
        {"on the fan's side, a junction after", 224, {SezGiunzione, SezFiltroCella}, true, 850},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        o_.RemoveAllSezioni();
        CSilenziatore* s = silenziatore({{83, c.valore83}});
        ASSERT_TRUE(s);
        for (int tipo : c.dopo)
            aggiungi(tipo);
        s->FlagLivello = c.latoVentilatore ? 1 : 0;
        EXPECT_EQ(s->GetLunghezza(), c.atteso);
        // The variable is the section length less 100 and not the bare splitter length, so it
        // keeps the neighbour's allowance: 890 gives 790, not 750.
        EXPECT_EQ(s->GetVariabile(QStringLiteral("lsil")), c.atteso - 100);
    }
}

TEST_F(Silenziatore, TheSplitterLengthOptionCarriesTheLengthAndTheAttenuationRow) {
    CSilenziatore* s = silenziatore();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->IdPerdite, 205) << "the 750 mm splitters' rows by default";
    struct Caso {
        int valore, lunghezza, id;
    };
    for (const Caso& c : {Caso{224, 750, 205}, Caso{225, 900, 202}, Caso{226, 1500, 203}}) {
        SCOPED_TRACE(c.valore);
        // Looks the numbers up without applying them. ApplicaLunghezzaSetti further down is the
        // call that writes them into the section.
        const NumeriLunghezzaSetti n = s->NumeriLunghezza(c.valore);
        EXPECT_TRUE(n.valido);
        EXPECT_EQ(n.lunghezza, c.lunghezza);
        EXPECT_EQ(n.idAttenuazione, c.id);
        ASSERT_TRUE(s->ApplicaLunghezzaSetti(c.valore));
        EXPECT_EQ(s->IdPerdite, c.id);
        // After this call the field holds the bare splitter length, 750 for value 224, whereas
        // GetLunghezza would report 850 for the same section.
        EXPECT_EQ(s->Lunghezza, c.lunghezza);
        // Its attenuation row and its drop row.
        s->LoadAttenuazione();
        EXPECT_GT(s->Attenuazioni[4], 0);
        QString testo;
        s->GetDescrizioneTecnica(34, QStringLiteral("/v34"), testo);
        // Token 34 is the band with index 4. The template holds nothing but the placeholder, so
        // the result is the bare number, without decimals.
        EXPECT_EQ(testo, QString::asprintf("%.0f", s->Attenuazioni[4]));
    }
    // Longer splitters attenuate more in every band.
    s->ApplicaLunghezzaSetti(224);
    s->LoadAttenuazione();
    // Attenuazioni is an array held by value, so this is a copy and keeps the bands of the short
    // splitters when the next load overwrites the section's own.
    const auto corti = s->Attenuazioni;
    s->ApplicaLunghezzaSetti(226);
    s->LoadAttenuazione();
    for (size_t b = 0; b < 8; ++b)
        EXPECT_GT(s->Attenuazioni[b], corti[b]) << b;
    // An attenuation id the table lacks leaves the bands as they were.
    s->IdPerdite = 4711;
    s->LoadAttenuazione();
    // These are the bands of row 203, loaded for the 1500 mm splitters just above. They show that
    // a failed lookup neither clears nor partly overwrites the array.
    EXPECT_EQ(s->Attenuazioni, (std::array<double, 8>{8, 14, 26, 45, 50, 50, 40, 28}));
}

TEST_F(Silenziatore, WithoutAChosenSplitterLengthTheCatalogueDefaultGivesLengthAndSplitterLine) {
    CSilenziatore* s = silenziatore({{85, 256}});
    ASSERT_TRUE(s);
    // Removes the option altogether, so the lookup gives -1, which is no option value. Length and
    // text then have to fall back to the catalogue's default.
    s->Accessori.remove(83);
    ASSERT_EQ(s->GetValoreAccessorio(83), -1);
    s->CalcSetti();
    EXPECT_TRUE(s->IsValida());
    EXPECT_EQ(s->GetLunghezza(), 850) << "the default 750 mm splitters";
    QString riga;
    s->GetDescrizioneTecnica(1, QStringLiteral("/v1"), riga);
    // The text takes its length from the same default, 750, while the counts, height and widths
    // come from the layout computed above.
    EXPECT_TRUE(riga.contains(QStringLiteral("N°2 750X600X100 + N°2 750X600X200"))) << riga.toStdString();
}

TEST_F(Silenziatore, AValueWithoutItsNumbersMakesTheSectionInvalidAndChangesNothing) {
    struct Caso {
        const char* nome;
        double val1, val2;
    };
    const Caso casi[] = {{"no length", 0, 202}, {"no attenuation id", 900, 0}, {"neither", 0, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        o_.RemoveAllSezioni();
        CSilenziatore* s = silenziatore();
        ASSERT_TRUE(s);
        ASSERT_EQ(s->GetLunghezza(), 850);
        // Adds a made-up value for option 83. Its val1 is the splitter length and its val2 the
        // attenuation row id; a zero in either one makes the value unusable.
        CValAccessorioInfo v;
        v.idValore = 4712;
        v.idAccessorio = 83;
        v.val1 = c.val1;
        v.val2 = c.val2;
        s->ValoriAccessori.insert(v.idValore, v);
        // The call is refused as a whole: in the case with id 202 but no length, the id is not
        // taken over either, and row 205 stays.
        EXPECT_FALSE(s->ApplicaLunghezzaSetti(4712));
        EXPECT_EQ(s->IdPerdite, 205) << "the rows stay those of the value before";
        // Writes the choice straight into the option, without SetValoreAccessorio or
        // ApplicaLunghezzaSetti, so the section has to notice the unusable value by itself.
        s->Accessori[83].valore = 4712;
        EXPECT_FALSE(s->IsValida());
        // Length and pressure drop both answer -1 for an invalid section. A caller that sums them
        // up has to test for it first.
        EXPECT_EQ(s->GetLunghezza(), -1);
        EXPECT_EQ(s->GetPerditaCarico(0), -1);
        EXPECT_EQ(s->IdMessaggio, 20391);
        // A value with its numbers again: valid, the warning gone.
        s->Accessori[83].valore = 225;
        // IsValida does more than answer: it is the only call between the new choice and the next
        // check, so it also clears the message.
        EXPECT_TRUE(s->IsValida());
        EXPECT_EQ(s->IdMessaggio, 0);
    }
}

TEST_F(Silenziatore, ALoadedSplitterLengthIsCopiedOnlyWhileTheUnitLoads) {
    CSilenziatore* s = silenziatore();
    ASSERT_TRUE(s);
    // An option change asks for no repaint: it comes before the grid stores
    // the value, so the pane would show the old length (the page repaints).
    int ridisegni = 0;
    // The connection is declared after the counter that its callback captures by reference. It is
    // therefore destroyed first, and the callback cannot outlive the counter.
    Connection c = messageBus().listen(msg::RefreshUnitView, [&](unsigned, WParam, LParam) {
        ++ridisegni;
        return 1;
    });
    s->Accessori[83].valore = 226;
    s->UpdateImmagine(83, 226);
    s->UpdateImmagine(84, 228);
    EXPECT_EQ(ridisegni, 0);
    EXPECT_EQ(s->IdPerdite, 205) << "outside the load the view copies it";
    // From here the unit counts as loading. Option 84 must still copy nothing; only option 83
    // takes over the numbers of its value, 226 giving row 203 and 1500 mm.
    o_.InCaricamento = true;
    s->UpdateImmagine(84, 228);
    EXPECT_EQ(s->IdPerdite, 205) << "another option";
    s->UpdateImmagine(83, 226);
    o_.InCaricamento = false;
    EXPECT_EQ(s->IdPerdite, 203);
    EXPECT_EQ(s->Lunghezza, 1500);
}

TEST_F(Silenziatore, TheDropFollowsTheSplitterLengthsRowAtTheFaceVelocity) {
    CSilenziatore* s = silenziatore();
    ASSERT_TRUE(s);
    // 5000 m3/h through 940 x 600 mm: 2.46 m/s.
    double corto = s->GetPerditaCarico(0);
    EXPECT_GT(corto, 30);
    EXPECT_LT(corto, 40);
    // Airflow and face stay the same and only the splitters change, so the larger drop can only
    // come from their row and length.
    s->ApplicaLunghezzaSetti(226);
    EXPECT_GT(s->GetPerditaCarico(0), corto);
    QString testo;
    s->GetDescrizioneTecnica(2, QStringLiteral("/v2"), testo);
    // The text shows the drop rounded to whole pascals, so the expected value is rounded in the
    // same way before it is printed.
    EXPECT_EQ(testo, QStringLiteral("Pressure drop %1 Pa")
                         .arg(QString::asprintf("%.0f", RoundTo(s->GetPerditaCarico(0), 0))));
}

TEST_F(Silenziatore, VariablesAndTheNetPassage) {
    CSilenziatore* s = silenziatore();
    ASSERT_TRUE(s);
    larghezzaUtile(*s, 1594);
    // Sets the sum of Alt1 and the allowance to exactly 1300, a multiple of 50 below the outer
    // height of 1370, so the splitter height is neither rounded nor cut.
    o_.Alt1 = 1300 - s->GetDiffSil();
    o_.Altezza = 1400;
    ASSERT_TRUE(s->CalcSetti());
    EXPECT_EQ(s->GetVariabile(QStringLiteral("NSETTI")), 4);
    // LargSetti is the width of the central splitters, and LargSetti1 that of the side ones.
    EXPECT_EQ(s->GetVariabile(QStringLiteral("largsetti")), 200);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("LargSetti1")), 100);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("ALTSETTI")), 1300);
    // Closing plates: (outer height 1370 - (1300 + 2)) / 2.
    EXPECT_DOUBLE_EQ(s->GetVariabile(QStringLiteral("TAMP")), 34);
    double base = 0, altezza = 0;
    s->GetDimensioniFiltro(base, altezza);
    // The filter width is derived from the outer base of the unit and does not depend on the
    // splitter count; the height is that of the splitters.
    EXPECT_EQ(base, o_.GetBaseEsterna(s->Posizione) + 50 - 200);
    EXPECT_EQ(altezza, 1300);
}

TEST_F(Silenziatore, LongSplittersSplitTheModuleBeforeTheNextSection) {
    struct Caso {
        const char* nome;
        int valore83;
        int dopo;
        int livello;
        double lunghezza;
        bool atteso;
    };
    // The length passed is 2500 in every case, so the other columns decide. Before a filter the
    // 1500 mm splitters split the module and the 750 mm ones do not. Before a humidifier the level
    // counts: at 6 even the long splitters do not split, at 10 even the short ones do.
    const Caso casi[] = {
        {"1500 mm splitters, past the limit", 226, SezFiltroCella, 10, 2500, true},
        {"750 mm splitters, past the limit", 224, SezFiltroCella, 10, 2500, false},
        {"before a humidifier, below level 10", 226, SezUmidifVapore, 6, 2500, false},
        {"before a humidifier, level 10 past the limit", 224, SezUmidifVapore, 10, 2500, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        o_.RemoveAllSezioni();
        CSilenziatore* s = silenziatore({{83, c.valore83}});
        ASSERT_TRUE(s);
        aggiungi(c.dopo);
        EXPECT_EQ(s->CanSplitModulo(c.lunghezza, c.livello), c.atteso);
    }
}

TEST_F(Silenziatore, LineTwoTakesTheSplitterPackOfItsSize) {
    SetLineaProdotto(2);
    o_.NumeroMacchina = 9;
    CSilenziatore* s = silenziatore();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->IdPerdite, 204);
    EXPECT_DOUBLE_EQ(s->GetAltSetti(), 700);
    EXPECT_DOUBLE_EQ(s->GetLargSetti(true), 150);
    EXPECT_EQ(s->GetNSetti(), 2);
    EXPECT_DOUBLE_EQ(s->GetLargSetti(false), 200);
    EXPECT_DOUBLE_EQ(s->GetDistanzaSetti(), 100);
    // On this line the call reports success and leaves the pack alone, which is why the count is
    // checked again afterwards.
    EXPECT_TRUE(s->CalcSetti()) << "never recomputed on line 2";
    EXPECT_EQ(s->GetNSetti(), 2);
    EXPECT_EQ(s->GetLunghezza(), 750) << "the splitter length alone";
    s->BuildPrezzi();
    EXPECT_TRUE(s->Prezzi.empty());
}

TEST_F(Silenziatore, LineTwosCatalogueKeepsItsAttenuationRowThroughAReload) {
    // Line 2's own catalogue: every splitter length names line 2's row, so a
    // reloaded silencer attenuates as the new one did.
    db::Database macchine, prezzi;
    ASSERT_TRUE(macchine.open(stage(QStringLiteral("archivi/macchine-Jov.mdb")), db::Access::ReadOnly));
    ASSERT_TRUE(prezzi.open(stage(QStringLiteral("archivi/prezzi-Jov.mdb")), db::Access::ReadOnly));
    QString error;
    ASSERT_TRUE(theCatalogoSezioni().Carica(macchine, prezzi, &error)) << error.toStdString();
    SetLineaProdotto(2);
    CSilenziatore* s = silenziatore();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->IdPerdite, 204);
    s->LoadAttenuazione();
    // A copy, so the reloads in the loop are compared with the bands of the new section and not
    // with themselves.
    const auto nuovo = s->Attenuazioni;
    EXPECT_GT(nuovo[4], 0) << "line 2's row is in its catalogue";
    for (int valore : {224, 225, 226}) {
        SCOPED_TRACE(valore);
        // UpdateImmagine copies the row of option 83 only while the unit is loading, so the flag
        // is raised just around the call. Without it, row 204 would simply be left over and the
        // check would prove nothing.
        o_.InCaricamento = true;
        s->UpdateImmagine(83, valore);
        o_.InCaricamento = false;
        EXPECT_EQ(s->IdPerdite, 204);
        s->LoadAttenuazione();
        EXPECT_EQ(s->Attenuazioni, nuovo);
    }
}

} // namespace
} // namespace zantest
