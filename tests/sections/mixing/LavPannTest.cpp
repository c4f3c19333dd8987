// The panel machining record: its defaults, copies and the equality the
// panel list merges machinings by; and what the offers database keeps of it.
#include "casing/PanelRecords.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace zan;

namespace {

// A damper opening as the box's panel builder cuts it.
lavPann Apertura() {
    // Only tipo, the point and the sizes move away from the defaults; tipoForo repeats its
    // default, and z, flag, indice and valori keep theirs.
    lavPann l;
    l.tipo = 2;
    l.tipoForo = 1;
    l.x = 240.5;
    l.y = 100.25;
    l.sx = 600;
    l.sy = 1200;
    return l;
}

} // namespace

TEST(LavPann, ADefaultRecordIsNoBuilderOpening) {
    const lavPann l;
    EXPECT_EQ(l.tipo, -1);
    EXPECT_EQ(l.tipoForo, 1);
    EXPECT_EQ(l.x, 0.0);
    EXPECT_EQ(l.y, 0.0);
    EXPECT_EQ(l.z, 0.0);
    EXPECT_EQ(l.sx, 0);
    EXPECT_EQ(l.sy, 0);
    EXPECT_FALSE(l.flag);
    EXPECT_EQ(l.indice, -1);
    EXPECT_TRUE(l.valori.isEmpty());
    lavPann builder;
    builder.tipo = 2;
    // The two records differ in tipo alone, -1 against 2, so the shape by itself must make them
    // unequal.
    EXPECT_FALSE(l.IsEqual(builder)) << "a panel builder's openings are rectangular (2)";
    EXPECT_TRUE(l.IsEqual(lavPann{}));
}

TEST(LavPann, CopiesCarryEveryFieldAndTheirOwnValues) {
    lavPann a = Apertura();
    a.z = 3;
    a.flag = true;
    a.indice = 7;
    a.valori.insert(QStringLiteral("R"), 12.5);
    a.valori.insert(QStringLiteral("PASSO"), 150.0);

    const lavPann copia(a);
    lavPann assegnata;
    // An entry that a does not have shows whether assignment replaces the map or merges into it.
    assegnata.valori.insert(QStringLiteral("VECCHIO"), 1.0);
    assegnata = a;
    for (const lavPann* c : {&copia, static_cast<const lavPann*>(&assegnata)}) {
        EXPECT_TRUE(c->IsEqual(a));
        // IsEqual ignores flag, indice and valori, so these need their own checks.
        EXPECT_TRUE(c->flag);
        EXPECT_EQ(c->indice, 7);
        EXPECT_EQ(c->valori, a.valori) << "every key with its value, the old entries gone";
    }
    a.valori[QStringLiteral("R")] = 99;
    EXPECT_EQ(copia.valori.value(QStringLiteral("R")), 12.5) << "the copy owns its values";
}

TEST(LavPann, EqualityComparesShapePointSizesAndHoleKindExactly) {
    const lavPann a = Apertura();
    // Each entry changes one field of a fresh copy, so a field dropped from the comparison fails
    // under its own name. The 1e-9 on z shows that no tolerance is applied.
    const std::pair<const char*, std::function<void(lavPann&)>> cambi[] = {
        {"shape", [](lavPann& l) { l.tipo = 1; }},
        {"hole kind", [](lavPann& l) { l.tipoForo = 2; }},
        {"x by 0.01 mm", [](lavPann& l) { l.x += 0.01; }},
        {"y", [](lavPann& l) { l.y -= 0.01; }},
        {"z", [](lavPann& l) { l.z = 1e-9; }},
        {"sx", [](lavPann& l) { l.sx += 1; }},
        {"sy", [](lavPann& l) { l.sy -= 1; }},
        {"x not a number", [](lavPann& l) { l.x = std::numeric_limits<double>::quiet_NaN(); }},
    };
    for (const auto& [nome, cambia] : cambi) {
        SCOPED_TRACE(nome);
        lavPann b = a;
        cambia(b);
        EXPECT_FALSE(a.IsEqual(b));
        // Checked in both directions, since the result must not depend on which record is asked.
        EXPECT_FALSE(b.IsEqual(a));
    }
    lavPann nan = a;
    // A NaN compares unequal even to itself, so such a record does not equal itself and cannot be
    // merged by equality.
    nan.y = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(nan.IsEqual(nan)) << "a coordinate that is not a number never matches";

    lavPann b = a;
    b.flag = true;
    b.indice = 3;
    b.valori.insert(QStringLiteral("K"), 1);
    EXPECT_TRUE(a.IsEqual(b)) << "flag, indice and the values take no part";
}
