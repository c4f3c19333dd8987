/*
 * Checks how a panel kind (PannelliDim) is made from a development (svilPann), matched against
 * others and counted up as more panels of that kind turn up. AssignSvilPann copies the development
 * and resets the counters, AggiungiOccorrenza then adds wall labels and codes, and IsEqualSvilPann
 * and StesseLavorazioni answer separate parts of whether a further development belongs to the
 * kind. The merged value, valoreUnione, is not set by the fill, so the caller must copy it before
 * a match can succeed. The two builder functions return fresh values on every call, which lets a
 * test change one field without touching another test's data.
 */
#include "casing/PanelRecords.h"

#include <functional>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// The values are given by position, so reordering the fields of lavPann silently changes what the
// comparisons below test.
lavPann Lavorazione() {
    return lavPann{1, 2, 100.5, 200.25, 0, 300, 150};
}

// Most fields get a value that differs from a new record's default, for example link 8 instead of
// -1 and parete 2 instead of -1, so a field that the fill forgets shows up as a mismatch. A field
// added to the fill should get such a value here too.
svilPann Sviluppo() {
    svilPann d;
    d.x = 594;
    d.y = 1194;
    d.area = 0.709236;
    d.posx = 40;
    d.posy = 0;
    d.posz = 12;
    d.lucex = 600;
    d.lucey = 1200;
    d.bDoor = 1;
    d.spessore = 2;
    d.doorType = 3;
    d.nManiglie = 2;
    d.matInterno = 1;
    d.matEsterno = 5;
    d.Isolamento = 1;
    d.spessoreLamInterno = 0.5;
    d.spessoreLamEsterno = 0.6;
    d.codice = QStringLiteral("5-1-2-1");
    d.inc = 7;
    d.gruppo = 4;
    d.tipopannello = 2;
    d.oblo = 1;
    d.micro = 1;
    d.link = 8;
    d.riserva = 0.25;
    d.valore = 9;
    d.numero = 12;
    d.nome = QStringLiteral("PANN-12");
    d.etichetta = QStringLiteral("2B");
    d.parete = 2;
    d.valori[0] = 1;
    d.valori[3] = 4;
    d.flag = 1;
    // Two unequal machinings, so that the fill test can tell their order as well as their number.
    d.lavorazioni = {Lavorazione(), lavPann{2, 0, 5, 5, 0, 10, 10}};
    d.lavorazioni2 = {Lavorazione()};
    return d;
}

} // namespace

TEST(PanelRecords, MachiningsDifferingInOneComparedFieldAreNotEqual) {
    // One change per compared field, applied to a fresh copy, so an inequality can come from that
    // field alone. The third coordinate moves from 0 to just 1e-9 and must still count, so the
    // comparison has no tolerance that would swallow such a step.
    const std::pair<const char*, std::function<void(lavPann&)>> changes[] = {
        {"kind", [](lavPann& l) { l.tipo = 2; }},
        {"x", [](lavPann& l) { l.x += 0.5; }},
        {"y", [](lavPann& l) { l.y += 0.5; }},
        {"third coordinate", [](lavPann& l) { l.z = 1e-9; }},
        {"width", [](lavPann& l) { l.sx += 1; }},
        {"height", [](lavPann& l) { l.sy += 1; }},
        {"hole kind", [](lavPann& l) { l.tipoForo = 3; }},
    };
    const lavPann base = Lavorazione();
    // Two separately built machinings must be equal first; otherwise the loop would also pass with
    // an IsEqual that always answers false.
    EXPECT_TRUE(base.IsEqual(Lavorazione()));
    for (const auto& [what, change] : changes) {
        lavPann other = base;
        change(other);
        EXPECT_FALSE(base.IsEqual(other)) << what;
        // Asked from both sides, because the comparison must not depend on which record is the
        // receiver.
        EXPECT_FALSE(other.IsEqual(base)) << what;
    }
}

TEST(PanelRecords, AKindFilledFromADevelopmentTakesItsFieldsAndKeepsItsPrice) {
    // The record starts with leftovers on purpose. They show three outcomes of the fill:
    // overwritten or reset (quantita 5 becomes 1, sviluppoX 77 becomes 0), emptied (facce,
    // riferimenti) and kept (prezzo, descrizione, testo). With a new record, kept and reset could
    // look the same.
    PannelliDim p;
    p.prezzo = COleCurrency(38, 0);
    p.descrizione = QStringLiteral("Pannello");
    p.valoreComponente = 2500;
    p.sviluppoX = p.sviluppoY = 77;
    p.quantita = 5;
    p.facce.push_back(panelFace{QStringLiteral("1B"), 2});
    p.riferimenti = {1102};
    p.lavorazioni = {lavPann{}, lavPann{}, lavPann{}};
    p.lavorazioni2 = {lavPann{}};
    p.valoreUnione = 3;
    p.testo = QStringLiteral("kept");
    const svilPann d = Sviluppo();
    p.AssignSvilPann(d);

    // The clear size and the net size are easy to swap: lucex/lucey (600 x 1200) go to
    // luceX/luceY, while x/y (594 x 1194) go to nettoX/nettoY.
    EXPECT_EQ(p.luceX, 600);
    EXPECT_EQ(p.luceY, 1200);
    EXPECT_EQ(p.nettoX, 594);
    EXPECT_EQ(p.nettoY, 1194);
    EXPECT_EQ(p.sviluppoX, 0);
    EXPECT_EQ(p.sviluppoY, 0);
    EXPECT_EQ(p.quantita, 1);
    // A new record has 1 here, so the 0 is written by the fill.
    EXPECT_EQ(p.marcatore, 0);
    EXPECT_EQ(p.codice, d.codice);
    EXPECT_EQ(p.nome, d.nome);
    EXPECT_EQ(p.bDoor, 1);
    EXPECT_EQ(p.doorType, 3);
    EXPECT_EQ(p.tipopannello, 2);
    EXPECT_EQ(p.inc, 7);
    EXPECT_EQ(p.link, 8);
    EXPECT_EQ(p.numero, 12);
    EXPECT_EQ(p.posz, 12);
    EXPECT_EQ(p.nManiglie, 2);
    EXPECT_EQ(p.oblo, 1);
    EXPECT_EQ(p.micro, 1);
    EXPECT_EQ(p.riserva, 0.25);
    EXPECT_EQ(p.gruppo, 4);
    EXPECT_EQ(p.flag, 1);
    EXPECT_EQ(p.valori[0], 1);
    EXPECT_EQ(p.valori[3], 4);
    EXPECT_EQ(p.valore, 9);
    EXPECT_EQ(p.parete, 2);
    EXPECT_EQ(p.spessore, 2);
    EXPECT_EQ(p.spessoreLamInterno, 0.5);
    EXPECT_EQ(p.spessoreLamEsterno, 0.6);
    EXPECT_EQ(p.matInterno, 1.0);
    EXPECT_EQ(p.matEsterno, 5.0);
    EXPECT_EQ(p.Isolamento, 1.0);
    EXPECT_TRUE(p.facce.empty());
    EXPECT_TRUE(p.riferimenti.empty());
    // Three machinings were there before and two come from the development, so appending would
    // give five. The ASSERT also stops the test before the indexing below could run past the end.
    ASSERT_EQ(p.lavorazioni.size(), 2u) << "emptied and refilled from the development";
    EXPECT_TRUE(p.lavorazioni[0].IsEqual(d.lavorazioni[0]));
    EXPECT_TRUE(p.lavorazioni[1].IsEqual(d.lavorazioni[1]));
    // Left as they were.
    EXPECT_EQ(p.prezzo, COleCurrency(38, 0));
    EXPECT_EQ(p.descrizione, QStringLiteral("Pannello"));
    EXPECT_EQ(p.valoreComponente, 2500);
    EXPECT_EQ(p.lavorazioni2.size(), 1u);
    EXPECT_EQ(p.valoreUnione, 3);
    EXPECT_EQ(p.testo, QStringLiteral("kept"));
    // The variant letter is not taken from the development by the fill
    // alone, and it takes part in the match.
    EXPECT_FALSE(p.IsEqualSvilPann(d)) << "another variant letter";
    // The fill left valoreUnione at 3 while the development has 9, hence the mismatch above.
    // Copying the 9 is the one step missing for a match.
    p.valoreUnione = d.valore;
    EXPECT_TRUE(p.IsEqualSvilPann(d)) << "a kind filled from a development is that development's kind";
}

// The variant letter is compared against the development's value, as the
// panel list copies it into a new kind; a kind whose letter was changed
// afterwards no longer takes that development.
TEST(PanelRecords, TheVariantLetterTakesPartInTheMatch) {
    const svilPann d = Sviluppo();
    PannelliDim p;
    p.AssignSvilPann(d);
    p.valoreUnione = d.valore;
    EXPECT_TRUE(p.IsEqualSvilPann(d));
    // The sum is an int, so it is narrowed back explicitly. It gives 10 against the development's
    // 9, with no other field changed.
    p.valoreUnione = short(d.valore + 1);
    EXPECT_FALSE(p.IsEqualSvilPann(d)) << "letter changed, development value kept";
}

TEST(PanelRecords, ADevelopmentDifferingInOneComparedFieldIsAnotherKind) {
    // Each change must really move away from the value in Sviluppo, as bDoor does from 1 to 2; a
    // change that sets the same value would make its entry fail. For the clear sizes a difference
    // of 0.1 is already another kind.
    const std::pair<const char*, std::function<void(svilPann&)>> compared[] = {
        {"panel kind", [](svilPann& d) { d.tipopannello = 3; }},
        {"clear width", [](svilPann& d) { d.lucex += 0.1; }},
        {"clear height", [](svilPann& d) { d.lucey += 0.1; }},
        {"door", [](svilPann& d) { d.bDoor = 2; }},
        {"insulation", [](svilPann& d) { d.Isolamento = 2; }},
        {"outer material", [](svilPann& d) { d.matEsterno = 4; }},
        {"inner material", [](svilPann& d) { d.matInterno = 2; }},
        {"thickness code", [](svilPann& d) { d.spessore = 1; }},
        {"door type", [](svilPann& d) { d.doorType = 1; }},
        {"handles", [](svilPann& d) { d.nManiglie = 3; }},
        {"outer sheet", [](svilPann& d) { d.spessoreLamEsterno = 0.5; }},
        {"inner sheet", [](svilPann& d) { d.spessoreLamInterno = 0.6; }},
        {"porthole", [](svilPann& d) { d.oblo = 0; }},
        {"spare value", [](svilPann& d) { d.riserva = 0; }},
        {"group", [](svilPann& d) { d.gruppo = 0; }},
        {"link", [](svilPann& d) { d.link = -1; }},
        {"merged value", [](svilPann& d) { d.valore = 0; }},
    };
    // These may differ between panels of one kind. Clearing the machinings does not break this
    // match either, since IsEqualSvilPann leaves the lists to StesseLavorazioni; a caller that
    // needs both must ask both.
    const std::pair<const char*, std::function<void(svilPann&)>> notCompared[] = {
        {"net size", [](svilPann& d) { d.x = 1; }},
        {"place", [](svilPann& d) { d.posx = 900; }},
        {"code", [](svilPann& d) { d.codice = QStringLiteral("x"); }},
        {"microswitch", [](svilPann& d) { d.micro = 0; }},
        {"machinings", [](svilPann& d) { d.lavorazioni.clear(); }},
        {"number", [](svilPann& d) { d.numero = 1; }},
    };
    PannelliDim p;
    p.AssignSvilPann(Sviluppo());
    // Without this the merged value could fail the match by itself: the first loop would then pass
    // for the wrong reason and the second would fail.
    p.valoreUnione = Sviluppo().valore;
    for (const auto& [what, change] : compared) {
        svilPann d = Sviluppo();
        change(d);
        EXPECT_FALSE(p.IsEqualSvilPann(d)) << what;
    }
    for (const auto& [what, change] : notCompared) {
        svilPann d = Sviluppo();
        change(d);
        EXPECT_TRUE(p.IsEqualSvilPann(d)) << what;
    }
}

TEST(PanelRecords, NewRecordsHaveTheirDefaults) {
    // A new record differs from a filled one: marcatore is 1 and quantita 0 here, but 0 and 1
    // after AssignSvilPann.
    const PannelliDim p;
    EXPECT_EQ(p.marcatore, 1);
    EXPECT_EQ(p.link, -1);
    EXPECT_EQ(p.inc, -1);
    EXPECT_EQ(p.numero, -1);
    EXPECT_EQ(p.parete, -1);
    EXPECT_EQ(p.quantita, 0);
    EXPECT_EQ(p.prezzo, COleCurrency());
    EXPECT_TRUE(p.codice.isEmpty());
    const svilPann d;
    EXPECT_EQ(d.link, -1);
    EXPECT_EQ(d.indice, -1);
    EXPECT_EQ(d.parete, -1);
    EXPECT_EQ(d.inc, -1);
    EXPECT_EQ(d.bDoor, 0);
    const panelFace f;
    EXPECT_TRUE(f.etichetta.isEmpty());
    EXPECT_EQ(f.conta, 0);
    EXPECT_TRUE(f.nota.isEmpty());
    const profModulo m;
    EXPECT_EQ(m.modulo, -1);
    EXPECT_EQ(m.quantita, 0);
}

TEST(PanelRecords, ACopyHasItsOwnFacesMachiningsAndOccurrences) {
    PannelliDim p;
    p.AssignSvilPann(Sviluppo());
    // The fill has set the quantity to 1 and the first occurrence takes that place, so three calls
    // give 3 and not 4.
    p.AggiungiOccorrenza(QStringLiteral("1B"), 100);
    p.AggiungiOccorrenza(QStringLiteral("2B"), 1100);
    p.AggiungiOccorrenza(QStringLiteral("3D"), 2300);
    p.facce[1].nota = QStringLiteral("note");
    p.lavorazioni2 = {Lavorazione()};
    p.testo = QStringLiteral("text");
    p.prezzo = COleCurrency(12, 5000);
    ASSERT_EQ(p.lavorazioni.size(), 2u);

    // An ASSERT in here leaves the lambda and not the test, so the second copy is still checked
    // when the first one fails. The label tells which copy it was.
    auto checkSameAsOriginal = [](const PannelliDim& c, const char* how) {
        ASSERT_EQ(c.facce.size(), 3u) << how;
        EXPECT_EQ(c.facce[0].etichetta, "1B") << how;
        EXPECT_EQ(c.facce[1].nota, "note") << how;
        EXPECT_EQ(c.facce[2].conta, 1) << how;
        ASSERT_EQ(c.lavorazioni.size(), 2u) << how;
        EXPECT_TRUE(c.lavorazioni[1].IsEqual(lavPann{2, 0, 5, 5, 0, 10, 10})) << how;
        EXPECT_EQ(c.lavorazioni2.size(), 1u) << how;
        EXPECT_EQ(c.riferimenti, (std::vector<int>{100, 1100, 2300})) << how;
        EXPECT_EQ(c.quantita, 3) << how;
        EXPECT_EQ(c.nome, "PANN-12") << how;
        EXPECT_EQ(c.testo, "text") << how;
        EXPECT_EQ(c.prezzo, COleCurrency(12, 5000)) << how;
        EXPECT_EQ(c.valori[3], 4) << how;
    };
    const PannelliDim copia(p);
    PannelliDim assegnata;
    // The target already has lists of other lengths, so the assignment has to replace them.
    // Appending would give four faces instead of three and five codes instead of three.
    assegnata.facce = {panelFace{QStringLiteral("9F"), 7}};
    assegnata.riferimenti = {8500, 8501};
    assegnata.lavorazioni = {lavPann{}};
    assegnata = p;

    // Changing the source in every list leaves both copies as they were.
    p.facce[0].etichetta = QStringLiteral("changed");
    p.facce[1].nota.clear();
    p.facce.pop_back();
    p.lavorazioni[1].sx = 999;
    p.lavorazioni.pop_back();
    p.lavorazioni2.clear();
    p.riferimenti[0] = -5;
    p.AggiungiOccorrenza(QStringLiteral("1B"), 101);
    // QString shares its data between copies until one is written to; this write must detach and
    // leave "PANN-12" in the copies.
    p.nome.append(QLatin1Char('x'));
    checkSameAsOriginal(copia, "copy construction");
    checkSameAsOriginal(assegnata, "assignment");
}

// The quantity follows the occurrence codes; a wall label is one entry
// whose count is the number of that wall's panels.
TEST(PanelRecords, OccurrencesKeepQuantityFacesAndCodesTogether) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> added;
        std::vector<std::pair<const char*, int>> faces;
    };
    // The last case in numbers: codes 100, 1100, 101 and 11502 arrive for 1B, 2B, 1B and 12F. The
    // second 1B raises the first entry to 2 instead of adding one, so the faces are 1B 2, 2B 1,
    // 12F 1, in order of first appearance, and the quantity is 4.
    const Case cases[] = {
        {"never matched again", {{"1A", 0}}, {{"1A", 1}}},
        {"same wall twice", {{"2D", 1301}, {"2D", 1303}}, {{"2D", 2}}},
        {"two walls, one coming back",
         {{"1B", 100}, {"2B", 1100}, {"1B", 101}, {"12F", 11502}},
         {{"1B", 2}, {"2B", 1}, {"12F", 1}}},
    };
    for (const Case& c : cases) {
        PannelliDim p;
        p.AssignSvilPann(Sviluppo());
        // The quantity is 1 before any code is recorded, so quantity and number of codes agree
        // only from the first occurrence on.
        EXPECT_EQ(p.quantita, 1) << c.name;
        EXPECT_TRUE(p.facce.empty()) << c.name << ": no face until the first occurrence";
        EXPECT_TRUE(p.riferimenti.empty()) << c.name;
        std::vector<int> codici;
        for (const auto& [faccia, codice] : c.added) {
            p.AggiungiOccorrenza(QString::fromLatin1(faccia), codice);
            codici.push_back(codice);
        }
        EXPECT_EQ(p.riferimenti, codici) << c.name;
        EXPECT_EQ(p.quantita, int(codici.size())) << c.name;
        ASSERT_EQ(p.facce.size(), c.faces.size()) << c.name;
        int somma = 0;
        for (size_t i = 0; i < c.faces.size(); ++i) {
            EXPECT_EQ(p.facce[i].etichetta, QString::fromLatin1(c.faces[i].first)) << c.name;
            EXPECT_EQ(p.facce[i].conta, c.faces[i].second) << c.name;
            EXPECT_TRUE(p.facce[i].nota.isEmpty()) << c.name;
            somma += p.facce[i].conta;
        }
        // The rule to keep: the face counts add up to the quantity, which equals the number of
        // codes.
        EXPECT_EQ(somma, p.quantita) << c.name;
    }
    // Filled again from a development: a record of its own again.
    PannelliDim p;
    p.AssignSvilPann(Sviluppo());
    p.AggiungiOccorrenza(QStringLiteral("1B"), 100);
    p.AggiungiOccorrenza(QStringLiteral("1B"), 101);
    // Two occurrences had raised the quantity to 2; filling again must drop them along with their
    // label and codes.
    p.AssignSvilPann(Sviluppo());
    EXPECT_EQ(p.quantita, 1);
    EXPECT_TRUE(p.facce.empty());
    EXPECT_TRUE(p.riferimenti.empty());
}

TEST(PanelRecords, MachiningsMatchAsManyPairedInAnyOrder) {
    const lavPann a = Lavorazione();
    const lavPann b{2, 0, 5, 5, 0, 10, 10};
    lavPann b2 = b;
    b2.valori.insert(QStringLiteral("k"), 1); // not compared
    struct Case {
        const char* name;
        std::vector<lavPann> kind, development;
        bool same;
    };
    // Equal length is not enough, as a machining may be paired just once. In {a, b} against {a, a}
    // the second a finds no partner left. The mirrored case {a, a} against {a, b} is there because
    // a search in one direction only would accept one of the two.
    const Case cases[] = {
        {"none", {}, {}, true},
        {"same order", {a, b}, {a, b}, true},
        {"other order", {a, b}, {b, a}, true},
        {"uncompared values differ", {b}, {b2}, true},
        {"one fewer", {a, b}, {a}, false},
        {"one more", {a}, {a, b}, false},
        {"one different", {a, b}, {a, lavPann{2, 0, 5, 5, 0, 10, 11}}, false},
        {"a machining twice against two", {a, b}, {a, a}, false},
        {"two against one twice", {a, a}, {a, b}, false},
        {"twice against twice", {a, b, a}, {a, a, b}, true},
    };
    for (const Case& c : cases) {
        // Neither record is filled, so just the two machining lists can decide the result.
        PannelliDim p;
        p.lavorazioni = c.kind;
        svilPann d;
        d.lavorazioni = c.development;
        EXPECT_EQ(p.StesseLavorazioni(d), c.same) << c.name;
    }
}

TEST(PanelRecords, MaterialHundredMeansNoSkin) {
    struct Case {
        double esterno, interno;
        bool pelleEsterna, pelleInterna;
    };
    // The two sides are judged independently, and material 0 still counts as a skin: a zero code
    // must not be treated like 100.
    const Case cases[] = {
        {100, 100, false, false}, {5, 100, true, false}, {100, 1, false, true},
        {5, 1, true, true},       {0, 0, true, true},
    };
    for (const Case& c : cases) {
        PannelliDim p;
        p.matEsterno = c.esterno;
        p.matInterno = c.interno;
        EXPECT_EQ(p.HaPelleEsterna(), c.pelleEsterna) << c.esterno << "/" << c.interno;
        EXPECT_EQ(p.HaPelleInterna(), c.pelleInterna) << c.esterno << "/" << c.interno;
    }
    // Through a development: 100 taken in as a material code.
    svilPann d = Sviluppo();
    d.matEsterno = 100;
    d.matInterno = 100;
    PannelliDim p;
    p.AssignSvilPann(d);
    EXPECT_FALSE(p.HaPelleEsterna());
    EXPECT_FALSE(p.HaPelleInterna());
}
