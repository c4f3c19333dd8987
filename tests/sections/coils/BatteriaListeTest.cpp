// The list rules of the water coil page without widgets: the lists of each
// geometry, the fin-kind rule, the automatic selection's hidden controls,
// the fin index of coils stored before the fin items, the face-velocity
// warnings and the not-calculated mark.
#include "sections/coils/BatteriaListe.h"
#include "foundation/text/Language.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/coils/BatteriaRichiesta.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/coils/CoilFixture.h"

#include <gtest/gtest.h>
#include <memory>

using namespace zan;

namespace {

// Adds nothing to the shared coil fixture; its name groups the list checks into one suite.
class BatteriaListe : public zantest::CoilFixture {};

// One expectation row: geometry and product line go in, the three list sizes must come out.
struct Dimensioni {
    int geometria, linea, tubi, alette, passi;
};

// Renders a list as text=material/thickness for failure output. It is streamed into an assertion,
// so it runs when that assertion fails.
QStringList testi(const ListaBatteria& l) {
    QStringList out;
    for (const VoceLista& v : l)
        out << QStringLiteral("%1=%2/%3").arg(v.testo).arg(v.Materiale()).arg(v.Spessore());
    return out;
}

} // namespace

TEST_F(BatteriaListe, EachGeometryOffersItsTubesFinsAndPitches) {
    const Dimensioni casi[] = {
        {GeomP3012, 1, 6, 8, 6}, {GeomP40, 1, 11, 8, 10}, {GeomP25, 1, 2, 4, 6},
        {GeomP60, 1, 11, 8, 9},  {GeomP40, 2, 11, 3, 10}, {GeomP3012, 2, 6, 3, 6},
    };
    for (const Dimensioni& c : casi) {
        SCOPED_TRACE(testing::Message() << c.geometria << " line " << c.linea);
        // The third argument is a pitch index, not millimetres. It matters here because the fin
        // list depends on the pitch, while the tube and pitch lists are checked by size.
        const ListeGeometria l = FillListeBatteria(c.geometria, c.linea, 1, SezBatteriaFredda);
        EXPECT_EQ(int(l.tubi.size()), c.tubi);
        EXPECT_EQ(int(l.alette.size()), c.alette);
        EXPECT_EQ(int(l.passi.size()), c.passi);
        // Index 1 means 2.5 mm in each geometry listed, which is what lets the other cases pass a
        // bare 1 for that pitch.
        EXPECT_EQ(l.passi[1].testo, QStringLiteral("2.5 mm"));
        for (const VoceLista& v : l.alette) {
            EXPECT_FALSE(v.testo.isEmpty());
            EXPECT_FALSE(v.testo.contains(QLatin1String("(V1)"))) << v.testo.toStdString();
        }
    }
    // The fin thickness is in the text and in the data.
    const ListeGeometria p25 = FillListeBatteria(GeomP25, 1, 1, SezBatteriaFredda);
    EXPECT_TRUE(p25.alette[3].testo.contains(QLatin1String("0.20")))
        << testi(p25.alette).join(' ').toStdString();
    // The data word packs the material in the upper 16 bits and the thickness, in thousandths of a
    // millimetre, in the lower 16. Material 1 at 0.20 mm is 65536 + 200 = 65736.
    EXPECT_EQ(p25.alette[3].dati, (1u << 16) | 200u);
}

// P40: aluminium 0.25 mm from 8.0 mm pitch on, pre-painted 0.25 mm at every
// pitch (the fin-kind rule moves pre-painted fins above 4 mm to it).
TEST_F(BatteriaListe, P40OffersQuarterMillimetreFins) {
    // Indexes 6 and 7 straddle the change: 7 is the 8.0 mm pitch, 6 the last one below it. Index 1
    // stands for the narrow pitches.
    for (int passo : {1, 6, 7}) {
        const ListeGeometria l = FillListeBatteria(GeomP40, 1, passo, SezBatteriaFredda);
        EXPECT_EQ(int(l.alette[4].dati & 0xFFFF), passo > 6 ? 250 : 200) << passo;
        EXPECT_EQ(int(l.alette[5].dati & 0xFFFF), 250) << passo;
        EXPECT_TRUE(l.alette[5].testo.contains(QLatin1String("0.25"))) << l.alette[5].testo.toStdString();
        EXPECT_EQ(int(l.alette[6].dati & 0xFFFF), 200) << "copper stays 0.20";
    }
    // Other geometries keep 0.20.
    EXPECT_EQ(int(FillListeBatteria(GeomP3012, 1, 5, SezBatteriaFredda).alette[5].dati & 0xFFFF), 200);
}

// The page shows the fins the request reads: one list for both.
TEST_F(BatteriaListe, ThePageFinsAreTheRequestFins) {
    // The pitch index runs to 9 for every geometry, past the end of the shorter lists (P25 and
    // P3012 have 6 pitches). Both functions must therefore also agree on an index the geometry
    // does not offer.
    for (int g : {GeomP60, GeomP3012, GeomP40, GeomP25})
        for (int linea : {1, 2})
            for (int passo = 0; passo < 10; ++passo) {
                std::vector<int> pagina;
                for (const VoceLista& v : FillListeBatteria(g, linea, passo, SezBatteriaFredda).alette)
                    pagina.push_back(int(v.dati));
                // The argument orders differ: the page function takes geometry, line, pitch and
                // the request function geometry, pitch, line. All are plain integers, so a swap
                // would still compile.
                EXPECT_EQ(pagina, VociAletteGeometria(g, passo, linea))
                    << g << " line " << linea << " pitch " << passo;
            }
}

TEST_F(BatteriaListe, ARefillKeepsWhatWasChosenOrFallsBack) {
    const ListeGeometria p40 = FillListeBatteria(GeomP40, 1, 1, SezBatteriaFredda);
    const ListeGeometria p25 = FillListeBatteria(GeomP25, 1, 1, SezBatteriaFredda);
    // The remembered choice is looked up by its text, because an index means something else in
    // another geometry's list. The last argument is the fallback index when the text is gone.
    EXPECT_EQ(IndiceRicordato(p25.passi, p40.passi[3].testo, 1), 3);
    EXPECT_EQ(IndiceRicordato(p25.passi, p40.passi[8].testo, 1), 1) << "10 mm is gone: 2.5 mm";
    // P25 has just two tubes, so the P40 tube text is not found and the fallback 0 applies.
    EXPECT_EQ(IndiceRicordato(p25.tubi, p40.tubi[5].testo, 0), 0);
    // An empty list gives -1 even with a valid fallback, since no index could be selected.
    EXPECT_EQ(IndiceRicordato({}, QStringLiteral("x"), 0), -1);
    EXPECT_DOUBLE_EQ(NumeroDiTesto(QStringLiteral("12.0 mm")), 12.0);
    EXPECT_DOUBLE_EQ(NumeroDiTesto(QStringLiteral("100 mm")), 100.0);
    EXPECT_DOUBLE_EQ(NumeroDiTesto(QStringLiteral("mm")), 0.0);
    // Searching by number has no fallback: 10 mm is entry 8 on P40 and -1 on P25.
    EXPECT_EQ(IndicePasso(p40.passi, 10.0), 8);
    EXPECT_EQ(IndicePasso(p25.passi, 10.0), -1);
}

// The fin-kind rule, as a table: geometry, fin chosen, pitch index, tube
// index, and the fin and pitch it leads to. Fins of the line-1 lists:
// 0 Al .11, 1 AlPr .11, 2 Cu .10, 3 CuSn .10, 4 Al .20, 5 AlPr .20 (P40 .25),
// 6 Cu .20, 7 CuSn .20; P25: 0 Al .10, 1 AlPr .10, 2 Cu .10, 3 Al .20.
TEST_F(BatteriaListe, FinKindRule) {
    // The first four fields are the state before the rule, the next two the state it must lead to.
    struct Caso {
        int geometria, aletta, passo, tubo, alettaAttesa, passoAtteso;
        const char* perche;
    };
    // Pitch index 1 is 2.5 mm, 3 is 4 mm, 4 is 5 mm and 7 is 8 mm. The rule can move the fin, the
    // pitch or both: copper on P3012 at 5 mm goes from fin 2, pitch 4 to fin 6, pitch 3, while
    // aluminium there changes its fin alone.
    const Caso casi[] = {
        {GeomP40, 0, 1, 0, 0, 1, "2.5 mm, copper tube: thin aluminium stays"},
        {GeomP40, 0, 4, 0, 4, 4, "5 mm: aluminium 0.20"},
        {GeomP40, 2, 1, 6, 6, 1, "heavy tube: copper 0.20"},
        {GeomP40, 0, 7, 0, 4, 7, "8 mm: aluminium 0.25 (entry 4 after the refill)"},
        {GeomP40, 1, 4, 0, 5, 4, "pre-painted at 5 mm: its 0.25 entry"},
        {GeomP40, 5, 1, 0, 5, 1, "pre-painted 0.25 at 2.5 mm is kept"},
        {GeomP40, 4, 1, 0, 4, 1, "a thick fin is kept"},
        {GeomP3012, 0, 4, 0, 4, 4, "aluminium at 5 mm: 0.20, the pitch kept"},
        {GeomP3012, 1, 4, 0, 1, 3, "pre-painted at 5 mm: pitch 4 mm, thin fin"},
        {GeomP3012, 5, 1, 0, 1, 1, "pre-painted 0.20 at 2.5 mm: thin fin"},
        {GeomP3012, 2, 4, 0, 6, 3, "copper at 5 mm: thick fin, pitch 4 mm"},
        {GeomP25, 0, 4, 0, 3, 4, "aluminium at 5 mm: 0.20"},
        {GeomP25, 1, 4, 0, 1, 3, "pre-painted at 5 mm: pitch 4 mm, thin fin"},
        {GeomP25, 2, 1, 0, 2, 1, "copper 0.10 stays at 2.5 mm"},
        {GeomP60, 6, 1, 0, 2, 1, "copper 0.20 on P60: thin"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.perche);
        // The list is filled for the pitch chosen before the rule runs, so a thick entry carries
        // the thickness valid at that pitch.
        const ListeGeometria l = FillListeBatteria(c.geometria, 1, c.passo, SezBatteriaFredda);
        const SceltaAletta s = RegolaAletta(c.geometria, l, c.aletta, c.passo, c.tubo);
        EXPECT_EQ(s.aletta, c.alettaAttesa);
        EXPECT_EQ(s.passo, c.passoAtteso);
        // The flag reports a change of fin alone. Pre-painted fin 1 on P3012 at 5 mm moves to
        // pitch index 3 and still leaves it false, so a caller has to compare the pitch as well.
        EXPECT_EQ(s.cambiata, s.aletta != c.aletta);
    }
    // No fin chosen: nothing to do. Line 2 has no thick entry to go to.
    const ListeGeometria l = FillListeBatteria(GeomP40, 2, 4, SezBatteriaFredda);
    EXPECT_EQ(RegolaAletta(GeomP40, l, -1, 4, 0).aletta, -1);
    EXPECT_EQ(RegolaAletta(GeomP40, l, 0, 4, 0).aletta, 0);
}

TEST_F(BatteriaListe, AutomaticSelectionHidesTheGeometryChoices) {
    // The first argument switches the automatic selection, the second is the product line. The
    // spacer length depends on the last two flags together: it shows when both are true and hides
    // when either is false, whatever the mode.
    const ControlliSelezione manuale = ShowControlliSelezione(false, 1, false, true);
    EXPECT_TRUE(manuale.geometria && manuale.passo && manuale.tubo && manuale.aletta && manuale.telaio);
    EXPECT_FALSE(manuale.lunghezzaDistanziale) << "not for ordinary users";
    for (int linea : {1, 2}) {
        const ControlliSelezione a = ShowControlliSelezione(true, linea, true, true);
        EXPECT_FALSE(a.geometria || a.passo || a.tubo || a.telaio) << linea;
        EXPECT_EQ(a.aletta, linea == 2);
        EXPECT_TRUE(a.lunghezzaDistanziale);
    }
    EXPECT_FALSE(ShowControlliSelezione(false, 1, true, false).lunghezzaDistanziale);
}

TEST_F(BatteriaListe, StoredFinIndexesOfTheOldListsMoveToTheirThickEntries) {
    // Here the pitch is in millimetres, not an index, and voci is the number of entries in the fin
    // list. Tube 8 occurs on P3012, whose list has 6 tubes, so the tube is a code and not a list
    // index.
    struct Caso {
        int geometria, indice;
        double passo;
        int tubo, voci, atteso;
    };
    // A thin fin moves four entries on when pitch or tube calls for a thick one: copper 2 on P40
    // at 5 mm becomes 6. With three entries there is no 6 and it stays 2; with none the result is
    // -1. An index already thick, such as 5, is kept.
    const Caso casi[] = {
        {GeomP40, 2, 5, 1, 8, 6},     {GeomP40, 0, 2.5, 7, 8, 4},   {GeomP40, 3, 2.5, 1, 8, 3},
        {GeomP40, 5, 5, 1, 8, 5},     {GeomP3012, 0, 5, 1, 8, 4},   {GeomP3012, 0, 2.5, 8, 8, 4},
        {GeomP3012, 1, 2.5, 8, 8, 1}, {GeomP3012, 2, 2.5, 8, 8, 6}, {GeomP60, 2, 2.5, 7, 8, 2},
        {GeomP60, 0, 2.5, 7, 8, 4},   {GeomP25, 0, 5, 1, 4, 0},     {GeomP3012, 2, 5, 1, 3, 2},
        {GeomP40, 0, 5, 1, 0, -1},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ConvertiIndiceAletta(c.geometria, c.indice, c.passo, c.tubo, c.voci), c.atteso)
            << c.geometria << " fin " << c.indice << " pitch " << c.passo << " tube " << c.tubo;

    const ListeGeometria l = FillListeBatteria(GeomP40, 1, 1, SezBatteriaFredda);
    // Looks up thickness and material together: 200 with material 3 is the thick copper entry.
    // Aluminium at 250 is missing because this list was filled for 2.5 mm.
    EXPECT_EQ(IndiceAlettaMemorizzata(l.alette, 200, 3), 6);
    EXPECT_EQ(IndiceAlettaMemorizzata(l.alette, 250, 1), -1);
    CBatteriaSect b;
    EXPECT_EQ(IndiceAlettaMemorizzata(l.alette, 250, 2), 5);
    // Storing splits the data word again, so SelAletta holds a thickness and not a list index.
    MemorizzaAletta(b, l.alette[5].dati);
    EXPECT_EQ(b.SelAletta, 250);
    EXPECT_EQ(b.TipoAl, 2);
}

TEST_F(BatteriaListe, FaceVelocityWarnings) {
    // An avviso of 0 means no message may remain; invalida is both the expected return value and
    // the reason for the rows to drop to 0.
    struct Caso {
        int tipo;
        double velocita;
        int separatore;
        const char* attacco;
        bool umidificatoreDopo, solo102750;
        int avviso;
        bool invalida;
    };
    // Without separator or humidifier, 2.5 m/s passes, 2.8 and 3.0 warn, and 3.1 also invalidates
    // the coil. A 5" connection changes the warning from 102750 to 102800 unless solo102750 is
    // set. A humidifier behind the coil, or type 4, gives no warning.
    const Caso casi[] = {
        {3, 2.8, 0, "2\"", false, false, 102750, false}, {3, 2.8, 0, "5\"", false, false, 102800, false},
        {3, 2.8, 0, "5\"", false, true, 102750, false},  {3, 2.5, 0, "2\"", false, false, 0, false},
        {3, 3.0, 0, "2\"", false, false, 102750, false}, {3, 3.1, 0, "2\"", false, false, 102755, true},
        {3, 3.1, 0, "2\"", true, false, 0, false},       {3, 2.8, 0, "2\"", true, false, 0, false},
        {3, 2.8, 2, "5\"", false, false, 102810, false}, {3, 3.1, 1, "2\"", false, false, 0, false},
        {4, 3.1, 0, "2\"", false, false, 0, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.velocita << " m/s sep " << c.separatore << " "
                                        << c.attacco << (c.umidificatoreDopo ? " humidifier" : ""));
        COffer o;
        auto coil = std::make_unique<CBatteriaSect>();
        // The reference is taken before the pointer is moved into the unit, as coil can't be used
        // afterwards. The unit keeps the object alive until the end of the pass.
        CBatteriaSect& b = *coil;
        b.SetTipoBatteria(c.tipo);
        b.Offerta = &o;
        ASSERT_TRUE(o.InsertSezione(0, std::move(coil)));
        if (c.umidificatoreDopo) {
            auto umid = std::make_unique<CBaseSect>();
            umid->IdSezione = SezUmidifPacco;
            umid->Offerta = &o;
            ASSERT_TRUE(o.InsertSezione(1, std::move(umid)));
        }
        o.UpdatePosizioniSezioni(false);
        // Proves the setup: a neighbour must be found in the humidifier cases and in no other, or
        // a missing warning could have the wrong cause.
        ASSERT_EQ(b.GetSezioneSuccessiva(1, false) != nullptr, c.umidificatoreDopo);
        b.Ranghi = 4;
        b.Velgas = c.velocita;
        b.Separatore = c.separatore;
        b.Collin = QString::fromLatin1(c.attacco);
        // Starts from a leftover message, so an expected 0 shows that the old one was cleared and
        // not merely that none was set.
        b.SetIdMessaggio(47000);
        EXPECT_EQ(AvvisiVelocita(b, c.solo102750), c.invalida);
        EXPECT_EQ(b.IdMessaggio, c.avviso);
        EXPECT_EQ(b.Ranghi, c.invalida ? 0 : 4);
    }
    // A calculation warning stands; the provision keeps its text.
    CBatteriaSect b;
    b.SetTipoBatteria(3);
    b.Velgas = 2.8;
    // 2.8 m/s would normally raise a velocity warning, but the message matching the calculation
    // warning has precedence.
    b.IdAvvisoCalcolo = 15000;
    b.SetIdMessaggio(15000);
    AvvisiVelocita(b, false);
    EXPECT_EQ(b.IdMessaggio, 15000);
    b.IdAvvisoCalcolo = 0;
    b.Velgas = 2;
    // At 2 m/s there is nothing to warn about and a leftover message would be cleared; the
    // provision flag prevents that.
    b.PREDISP = 1;
    b.SetIdMessaggio(47850);
    AvvisiVelocita(b, false);
    EXPECT_EQ(b.IdMessaggio, 47850);
    // The warning of a coil sold as its provision only (the filters' too)
    // says so.
    EXPECT_EQ(theTextTable.Text(47850),
              QStringLiteral("Warning: provision only, the component is not supplied"));
}

TEST_F(BatteriaListe, AnInputChangeMarksTheCoilNotCalculatedOnce) {
    // Declared before the connection, so the counter outlives the handler that holds a reference
    // to it.
    int avvisi = 0;
    Connection c = messageBus().listen(msg::RefreshUnitView, [&](unsigned, WParam, LParam) {
        ++avvisi;
        return 1;
    });
    CBatteriaSect b;
    b.Ranghi = 4;
    EXPECT_TRUE(InvalidaCalcolo(b));
    EXPECT_EQ(b.Ranghi, 0);
    // Rows at 0 are the not-calculated mark. The second call finds it set, returns false and sends
    // no further refresh, which keeps the count at 1.
    EXPECT_FALSE(InvalidaCalcolo(b)) << "a second change does nothing more";
    EXPECT_EQ(avvisi, 1);
}
