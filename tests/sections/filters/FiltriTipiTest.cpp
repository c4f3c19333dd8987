// The filter kinds: their defaults, option rules, validity messages,
// lengths, loading of older rows, the absolute filter's inspection test and
// weight, the roll filter's places, the bag drops and the recovery bank.
#include "foundation/config/BrandConfiguration.h"
#include "platform/db/Recordset.h"
#include "tests/sections/filters/FiltriTipiFixture.h"

#include <cmath>

using namespace zan;
using namespace zantest;

namespace {

// Names the suite only; set-up comes from the fixture. GoogleTest builds a new fixture object for
// each test, so sections added to o_ in one test are not seen by the next.
class FiltriTipiTest : public FiltriUnitaFixture {};

// Rows are filled by position and every column is an int, so two swapped columns still compile. In
// the first row 7 is the family, 2 the class, 0 the pre-filter family and 3 the inspection side;
// the last three numbers are the gauge option, its value and the double-delivery value.
struct Predefiniti {
    int tipo;
    int famiglia, efficienza, famigliaPrefiltro, ispezione, testo1, simbolo, titolo;
    int manometro, valoreManometro, doppiaMandata;
};

} // namespace

TEST_F(FiltriTipiTest, EachKindTakesItsDefaults) {
    const Predefiniti casi[] = {
        {SezFiltroCarbone, 7, 2, 0, 3, 100060, 50, 10280, 140, 675, 496},
        {SezFiltroCella, 1, 6, 0, 0, 0, 20, 10290, 127, 677, 497},
        {SezFiltroTasca, 3, 3, 1, 2, 0, 50, 10310, 131, 679, 498},
        {SezFiltroCellaTasca, 4, 18, 1, 2, 100000, 50, 10300, 134, 681, 499},
        {SezFiltroAssoluto, 5, 10, 0, 2, 0, 45, 10320, 137, 683, 500},
        {SezFiltroRotativo, 6, 6, 0, 2, 100095, 50, 10330, 166, 685, 501},
    };
    for (const Predefiniti& c : casi) {
        // Goes through the registry instead of the constructor, so the link from type number to
        // class is tested along with the defaults. The section has no unit here.
        std::unique_ptr<CBaseSect> s = CRegistroSezioni::Istanza().Crea(c.tipo);
        auto* f = dynamic_cast<CFiltri*>(s.get());
        // A failed ASSERT leaves the whole test, so the rows after it are not checked; the EXPECT
        // lines below report and go on.
        ASSERT_NE(f, nullptr) << c.tipo;
        EXPECT_EQ(f->Tipo, c.famiglia) << c.tipo;
        EXPECT_EQ(f->Efficienza, c.efficienza) << c.tipo;
        EXPECT_EQ(f->TipoPrefiltro, c.famigliaPrefiltro) << c.tipo;
        EXPECT_EQ(f->PosizioneIspezione, c.ispezione) << c.tipo;
        EXPECT_EQ(f->IdTesto1, c.testo1) << c.tipo;
        EXPECT_EQ(f->PercLarghezzaSimbolo, c.simbolo) << c.tipo;
        EXPECT_EQ(f->IdDescrizione, c.titolo) << c.tipo;
        EXPECT_FALSE(f->NomeSezione.trimmed().isEmpty()) << c.tipo;
        EXPECT_EQ(f->OpzManometro, c.manometro) << c.tipo;
        EXPECT_EQ(f->ValoreManometro, c.valoreManometro) << c.tipo;
        EXPECT_EQ(f->ValoreDoppiaMandata, c.doppiaMandata) << c.tipo;
        // This value and the frame variant are the same for all six kinds, so they are not columns
        // of the table.
        EXPECT_EQ(f->EfficienzaPrefiltro, 6) << c.tipo;
        EXPECT_EQ(f->VarianteTelaio, 1) << c.tipo;
    }
    CFiltriRotativi rotativo;
    EXPECT_EQ(rotativo.NomeFileGriglia, QStringLiteral("FiltroRotativo.ogl"));
    EXPECT_EQ(rotativo.ValorePressostato, -1);
    CFiltriACella cella;
    EXPECT_EQ(cella.Prezzi.size(), 2u);
}

TEST_F(FiltriTipiTest, OptionValuesSetClassFamilyAndDropRows) {
    auto* cella = AggiungiFiltro<CFiltriACella>();
    ASSERT_TRUE(cella->CaricaAccessoriCatalogo());
    // Efficiency 602 (M5): class 7 and drop row 12; the family adds its own VAL2 (0).
    ASSERT_TRUE(cella->SetValoreAccessorio(1, 602));
    EXPECT_EQ(cella->Efficienza, 7);
    EXPECT_EQ(cella->IdPerdite, 12);
    // Option 212 moves the family from its default 1 to 2, while the drop row stays 12 + 0 = 12.
    ASSERT_TRUE(cella->SetValoreAccessorio(212, 623));
    EXPECT_EQ(cella->Tipo, 2);
    EXPECT_EQ(cella->IdPerdite, 12);
    ASSERT_TRUE(cella->SetValoreAccessorio(5, 806));
    EXPECT_EQ(cella->VarianteTelaio, 2);
    // A value the catalogue lacks leaves the class and row as they are.
    cella->UpdateImmagine(1, 99999);
    EXPECT_EQ(cella->Efficienza, 7);
    EXPECT_EQ(cella->IdPerdite, 12);

    auto* tasca = AggiungiFiltro<CFiltriATasca>();
    ASSERT_TRUE(tasca->CaricaAccessoriCatalogo());
    // The pre-filter keeps its own class and drop row (6 and 10), apart from the bag's own pair,
    // which option 6 sets to 4 and 13 below.
    ASSERT_TRUE(tasca->SetValoreAccessorio(3, 436));
    EXPECT_TRUE(tasca->HasPrefiltro);
    EXPECT_EQ(tasca->EfficienzaPrefiltro, 6);
    EXPECT_EQ(tasca->IdPerditePrefiltro, 10);
    ASSERT_TRUE(tasca->SetValoreAccessorio(6, 494));
    EXPECT_EQ(tasca->Efficienza, 4);
    EXPECT_EQ(tasca->IdPerdite, 13);
    // The bag ignores a change to no value; the coarse bag class drops the pre-filter.
    tasca->UpdateImmagine(3, -1);
    EXPECT_TRUE(tasca->HasPrefiltro);
    tasca->UpdateImmagine(6, 532);
    EXPECT_FALSE(tasca->HasPrefiltro);
    // Value 7 of option 3 means no pre-filter; the text and picture tests below use it the same
    // way.
    ASSERT_TRUE(tasca->SetValoreAccessorio(3, 7));
    EXPECT_FALSE(tasca->HasPrefiltro);

    // The absolute filter never keeps a pre-filter.
    auto* assoluto = AggiungiFiltro<CFiltriAssoluti>();
    // The flag is forced on by hand, so the false result can only come from the update of option
    // 13.
    assoluto->HasPrefiltro = 1;
    assoluto->UpdateImmagine(13, 33);
    EXPECT_FALSE(assoluto->HasPrefiltro);
}

TEST_F(FiltriTipiTest, PreparedOnlyOptionSetsAndClearsItsWarning) {
    // In each row, valore of the option turns prepared-only on and altro, another value of the
    // same option, turns it off.
    struct Caso {
        int tipo, opzione, valore, altro;
    };
    const Caso casi[] = {{SezFiltroCarbone, 16, 42, 41},
                         {SezFiltroTasca, 2, 4, 1},
                         {SezFiltroCellaTasca, 7, 17, 16},
                         {SezFiltroAssoluto, 12, 30, 31},
                         {SezFiltroRotativo, 19, 48, 47}};
    for (const Caso& c : casi) {
        std::unique_ptr<CBaseSect> s = CRegistroSezioni::Istanza().Crea(c.tipo);
        auto* f = dynamic_cast<CFiltri*>(s.get());
        ASSERT_NE(f, nullptr);
        // Both calls act on the same object, so the second must undo the first: the message goes
        // from 0 to 47850 and back to 0.
        f->UpdateImmagine(c.opzione, c.valore);
        EXPECT_TRUE(f->SoloPredisposizione) << c.tipo;
        EXPECT_EQ(f->IdMessaggio, 47850) << c.tipo;
        f->UpdateImmagine(c.opzione, c.altro);
        EXPECT_FALSE(f->SoloPredisposizione) << c.tipo;
        EXPECT_EQ(f->IdMessaggio, 0) << c.tipo;
    }
    // Clearing the bag's prepared-only option applies its class again.
    auto* tasca = AggiungiFiltro<CFiltriATasca>();
    ASSERT_TRUE(tasca->CaricaAccessoriCatalogo());
    // Only stores the value: the class stays at its default 3, even after option 2 is set to 4.
    // Clearing that option applies 494, which gives class 4.
    tasca->Accessori[6].valore = 494;
    tasca->UpdateImmagine(2, 4);
    EXPECT_EQ(tasca->Efficienza, 3);
    // The counter is compared with its own earlier value, as the calls above may already have
    // raised it.
    const int avvisi = tasca->AvvisiVista;
    tasca->UpdateImmagine(2, 1);
    EXPECT_EQ(tasca->Efficienza, 4);
    EXPECT_GT(tasca->AvvisiVista, avvisi);
    // The roll filter clears it on any other option.
    CFiltriRotativi rotativo;
    rotativo.UpdateImmagine(19, 48);
    rotativo.UpdateImmagine(144, 376);
    EXPECT_FALSE(rotativo.SoloPredisposizione);
}

TEST_F(FiltriTipiTest, ValidityAndWarnings) {
    auto* carbone = AggiungiFiltro<CFiltriCarboneAttivo>();
    // Prova overrides IsFiltroSporco, so the test decides on clogging without needing a pressure
    // drop that would cause it.
    carbone->sporco = true;
    EXPECT_FALSE(carbone->IsValida());
    EXPECT_EQ(carbone->IdMessaggio, 157373);
    carbone->sporco = false;
    EXPECT_TRUE(carbone->IsValida());
    EXPECT_EQ(carbone->IdMessaggio, 0);

    // Panel plus bag: another warning stays, the clogging one goes when clean.
    auto* cellaTasca = AggiungiFiltro<CFiltriACellaTasca>();
    // The filter holds one message id at a time. The clogging id 157373 replaces 30065, and when
    // the filter is clean again the id becomes 0; the earlier 30065 does not come back.
    cellaTasca->SetIdMessaggio(30065);
    EXPECT_TRUE(cellaTasca->IsValida());
    EXPECT_EQ(cellaTasca->IdMessaggio, 30065);
    cellaTasca->sporco = true;
    EXPECT_FALSE(cellaTasca->IsValida());
    EXPECT_EQ(cellaTasca->IdMessaggio, 157373);
    cellaTasca->sporco = false;
    EXPECT_TRUE(cellaTasca->IsValida());
    EXPECT_EQ(cellaTasca->IdMessaggio, 0);

    auto* assoluto = AggiungiFiltro<CFiltriAssoluti>();
    // IsValida takes the flag as it stands and does not search the neighbours again: in the same
    // unit, 1 refuses the filter and 0 accepts it. CheckIspezione, tested further down, is what
    // works the flag out.
    assoluto->FiltroSenzaIspezione = 1;
    EXPECT_FALSE(assoluto->IsValida());
    EXPECT_EQ(assoluto->IdMessaggio, 30065);
    assoluto->FiltroSenzaIspezione = 0;
    // Prepared-only is a warning and not a refusal: the filter stays valid although its message is
    // not 0.
    assoluto->SoloPredisposizione = 1;
    EXPECT_TRUE(assoluto->IsValida());
    EXPECT_EQ(assoluto->IdMessaggio, 47850);

    // A calculation warning refuses panel, absolute and roll filters only.
    auto* cella = AggiungiFiltro<CFiltriACella>();
    cella->SetErroreCalcolo(true);
    EXPECT_FALSE(cella->IsValida());
    auto* tasca = AggiungiFiltro<CFiltriATasca>();
    tasca->SetErroreCalcolo(true);
    EXPECT_TRUE(tasca->IsValida());

    // Not valid for the machine: refused before any warning is set.
    tasca->Valida = 0;
    tasca->sporco = true;
    EXPECT_FALSE(tasca->IsValida());
    EXPECT_EQ(tasca->IdMessaggio, 0);
    EXPECT_GT(carbone->AvvisiRidisegno, 0);
}

TEST_F(FiltriTipiTest, RollFilterNeedsAReachableSectionBefore) {
    // A marchio of -1 means that no brand setting is made for the row, and a messaggio of 0 means
    // that the filter is accepted.
    struct Caso {
        const char* nome;
        int prima; // type of the section before (0: none)
        bool porta;
        short alt1;
        double marchio;
        int messaggio;
    };
    // The first row is the accepted one and the others each spoil one condition. The row after
    // another filter has a door, so it shows that a door is not enough when the section before is
    // itself a filter. A passage of 479 is refused and 840 accepted.
    const Caso casi[] = {
        {"after a section with a door", SezPlenum, true, 840, -1, 0},
        {"first of the unit", 0, false, 840, -1, 30065},
        {"after another filter", SezFiltroCella, true, 840, -1, 30065},
        {"after a section without door", SezPlenum, false, 840, -1, 30065},
        {"low passage", SezPlenum, true, 479, -1, 30060},
        {"refused by the brand", SezPlenum, true, 840, 1, 157401},
    };
    for (const Caso& c : casi) {
        // A new unit for each row, because the place of the roll filter is what is tested and
        // sections from earlier rows would shift it.
        COffer o;
        o.TestMode = true;
        SizeDamperUnit(o);
        // Set after SizeDamperUnit, so that the row's own height is the one that stands.
        o.Alt1 = c.alt1;
        // With prima at 0 nothing is inserted, and the roll filter lands at index 0.
        if (c.prima) {
            auto s = std::make_unique<Semplice>(c.prima, 500, c.porta);
            s->Offerta = &o;
            o.InsertSezione(0, std::move(s));
        }
        auto r = std::make_unique<Prova<CFiltriRotativi>>();
        // The plain pointer is taken before the move, since the unit owns the section from then
        // on. It is good only as long as o lives, that is, for this row.
        auto* rotativo = r.get();
        r->Offerta = &o;
        // A filter with Valida at 0 is refused before a warning is set, so the expected message
        // ids would not appear.
        r->Valida = 1;
        o.InsertSezione(o.GetNumSezioni(), std::move(r));
        // Renumbered once both sections are in place and before IsValida looks at what stands in
        // front of the filter.
        o.UpdatePosizioniSezioni(false);
        if (c.marchio >= 0) theConfigNumbers.insert(QStringLiteral("CHECKFILTROROTATIVO"), c.marchio);
        // The result is kept first because the brand setting is global: it must be there during
        // the call and gone before the next row or test.
        const bool valida = rotativo->IsValida();
        theConfigNumbers.remove(QStringLiteral("CHECKFILTROROTATIVO"));
        EXPECT_EQ(rotativo->IdMessaggio, c.messaggio) << c.nome;
        // Holds for the ids in this table only; a message such as 47850 goes with a valid filter.
        EXPECT_EQ(valida, c.messaggio == 0) << c.nome;
    }
}

TEST_F(FiltriTipiTest, AbsoluteFilterLooksForItsInspectionSection) {
    // The sections of prima go in front of the filter and those of dopo behind it, in list order.
    // The field senza is the flag expected after the check.
    struct Caso {
        const char* nome;
        std::vector<int> prima, dopo;
        bool lato, verticale;
        int ispezione;
        bool senza;
    };
    // In the junction row the filter is at index 2: the junction at 1 is passed over and the
    // inspection section at 0 counts. On the outlet side the section behind decides, whatever is
    // in front. The two stacked rows have the same neighbours and differ only in the inspection
    // position, 3 or 0, which turns the result round.
    const Caso casi[] = {
        {"inspection before", {SezIspezione}, {}, false, false, 2, false},
        {"junction skipped", {SezIspezione, SezGiunzione}, {}, false, false, 2, false},
        {"plenum before", {SezPlenum}, {}, false, false, 2, true},
        {"nothing before", {}, {}, false, false, 2, false},
        {"outlet side: inspection after", {SezPlenum}, {SezIspezione}, true, false, 2, false},
        {"outlet side: plenum after", {SezIspezione}, {SezPlenum}, true, false, 2, true},
        {"stacked, served after", {SezPlenum}, {}, false, true, 3, false},
        {"stacked, before", {SezPlenum}, {}, false, true, 0, true},
    };
    for (const Caso& c : casi) {
        COffer o;
        o.TestMode = true;
        SizeDamperUnit(o);
        o.Verticale = c.verticale;
        // Appends at the end of the unit, so it serves both lists: called before the filter is
        // inserted it fills the front, afterwards the back.
        const auto semplice = [&](int tipo) {
            auto s = std::make_unique<Semplice>(tipo, tipo == SezGiunzione ? 100 : 500);
            s->Offerta = &o;
            o.InsertSezione(o.GetNumSezioni(), std::move(s));
        };
        for (int t : c.prima)
            semplice(t);
        auto a = std::make_unique<CFiltriAssoluti>();
        auto* assoluto = a.get();
        a->Offerta = &o;
        a->LatoUscita = c.lato;
        a->PosizioneIspezione = c.ispezione;
        o.InsertSezione(o.GetNumSezioni(), std::move(a));
        for (int t : c.dopo)
            semplice(t);
        o.UpdatePosizioniSezioni(false);
        // Starts at 1, so a row that expects no warning passes only if CheckIspezione clears the
        // flag.
        assoluto->FiltroSenzaIspezione = 1;
        assoluto->CheckIspezione();
        EXPECT_EQ(assoluto->FiltroSenzaIspezione != 0, c.senza) << c.nome;
    }
}

TEST_F(FiltriTipiTest, AbsoluteWeightAddsTheDopTestPlate) {
    auto* assoluto = AggiungiFiltro<CFiltriAssoluti>();
    // The weight before option 14 is touched is the reference; the differences below are then the
    // plate alone, whatever the rest of the filter weighs.
    const double senza = assoluto->GetPesoItems();
    // The plate takes the unit's Base and Altezza in mm, not the passage of 1240 x 840: 1300 x 900
    // gives 1.17 square metres. Value 37 adds 1.17 x 7.8 = 9.126 and value 38 adds 1.17 x 2.7 =
    // 3.159.
    const double area = 1300.0 * 900.0 / 1e6;
    assoluto->Accessori[14].valore = 37;
    EXPECT_NEAR(assoluto->GetPesoItems() - senza, area * 7.8, 1e-9);
    assoluto->Accessori[14].valore = 38;
    EXPECT_NEAR(assoluto->GetPesoItems() - senza, area * 2.7, 1e-9);
    assoluto->Accessori[14].valore = 36;
    // Value 36 means no plate, so the weight returns to the reference.
    EXPECT_DOUBLE_EQ(assoluto->GetPesoItems(), senza);
}

TEST_F(FiltriTipiTest, KindLengths) {
    // The coarse bag is 650 mm whatever the type's length.
    auto* tasca = AggiungiFiltro<CFiltriATasca>();
    tasca->Accessori[6].valore = 532;
    EXPECT_EQ(tasca->GetLunghezza(), 650);
    // GetLunghezza also stores its result in the field, so code that reads Lunghezza sees the new
    // length only after the call.
    EXPECT_EQ(tasca->Lunghezza, 650);

    // Deep panel cells add 50 mm; the extra length is added last.
    COffer& o = o_;
    auto* cella = AggiungiFiltro<CFiltriACella>();
    AggiungiSemplice(SezPlenum);
    cella->Accessori[212].valore = 622;
    // This result is dropped and the reference comes from the second call, so anything the first
    // call stores is already in place.
    cella->GetLunghezza();
    const int normale = cella->GetLunghezza();
    cella->Accessori[212].valore = 623;
    EXPECT_EQ(cella->GetLunghezza(), normale + 50);
    cella->LunghezzaExtra = 7;
    // 50 for the deep cells and 7 extra make 57.
    EXPECT_EQ(cella->GetLunghezza(), normale + 57);

    // After a mixing box that holds the cells: one profile inside the module.
    COffer u;
    u.TestMode = true;
    SizeDamperUnit(u);
    auto box = std::make_unique<Semplice>(SezCameraMiscela2);
    box->Offerta = &u;
    u.InsertSezione(0, std::move(box));
    auto c2 = std::make_unique<CFiltriACella>();
    auto* dopoCamera = c2.get();
    c2->Offerta = &u;
    c2->Valida = 1;
    u.InsertSezione(1, std::move(c2));
    auto coda = std::make_unique<Semplice>(SezPlenum);
    coda->Offerta = &u;
    u.InsertSezione(2, std::move(coda));
    u.UpdatePosizioniSezioni(false);
    const int lunghezza = dopoCamera->GetLunghezza();
    // Two results pass: no length at all, or exactly one profile of the unit's series. The usual
    // length of a cell section does not.
    EXPECT_TRUE(lunghezza == 0 || lunghezza == u.GetProfiloSerie(-1)) << lunghezza;

    // An invalid filter has no length; custom lengths are taken as they stand.
    tasca->Valida = 0;
    // Option 6 is still 532, which gave 650 above, so Valida alone turns the length into -1.
    EXPECT_EQ(tasca->GetLunghezza(), -1);
    // The reference o is the fixture's unit, so the flag reaches the bag. Valida is still 0, yet
    // the result is 720: custom lengths are looked at before validity.
    o.LunghezzeCustom = true;
    tasca->LunghezzaCustom = 720;
    EXPECT_EQ(tasca->GetLunghezza(), 720);
}

TEST_F(FiltriTipiTest, PanelPlusBagReadsOlderBagClasses) {
    struct Caso {
        int stored, read;
    };
    // Values 27, 28 and 29 are read as 753, 754 and 755. The neighbour 26 stays, and 753 stays
    // too, so a row that already holds a new value is not converted twice.
    const Caso casi[] = {{27, 753}, {29, 755}, {28, 754}, {26, 26}, {753, 753}, {900, 900}};
    db::Database db = offersDb();
    for (const Caso& c : casi) {
        // Emptied for each case, so the recordset holds just the one row inserted next.
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM SEZIONE_ACCESSORI")));
        ASSERT_TRUE(
            db.exec(QStringLiteral("INSERT INTO SEZIONE_ACCESSORI (IDSezOfferta, IDOfferRighe, IDAccessorio, "
                                   "IDValAccessorio, QtyAccessorio) VALUES (41, 7, 11, %1, 1)")
                        .arg(c.stored)));
        db::Recordset rs;
        ASSERT_TRUE(rs.open(db, QStringLiteral("SELECT * FROM SEZIONE_ACCESSORI ORDER BY IDSezOfferta")));
        CFiltriACellaTasca f;
        f.Accessori[11].valore = 26;
        f.Accessori[11].valoreDefault = 26;
        // The 41 is the IDSezOfferta of the inserted row, which ties the row to this section.
        EXPECT_TRUE(f.LoadSezione(rs, 0, 41));
        EXPECT_EQ(f.GetValoreAccessorio(11), c.read) << c.stored;
    }
}

TEST_F(FiltriTipiTest, TextsOfTheKinds) {
    struct Caso {
        int tipo, opzione, valore;
        int classe; // text of the main class, 0 none
        QString breve;
    };
    // Expected texts are looked up by id in the table the fixture opened, so rewording a text does
    // not break the test.
    const auto P = [](int id) { return thePrintTextTable.Text(id); };
    // Value 801 has no class text and an empty description, yet the description must still be one
    // line. For 900 the class text is joined directly to the kind's own text.
    const Caso casi[] = {
        {SezFiltroCella, 1, 602, 1150040, P(102031)},
        {SezFiltroCella, 1, 801, 0, QString()},
        {SezFiltroTasca, 6, 15, 1150220, P(102080) + QStringLiteral(" F7 - 85%")},
        {SezFiltroCellaTasca, 11, 900, 1150271, P(102040) + P(1150271)},
        {SezFiltroAssoluto, 13, 33, 1150180, P(102100) + QStringLiteral(" H13=99.95%")},
        {SezFiltroCarbone, 17, 44, 0, P(102130)},
        {SezFiltroRotativo, 19, 48, 0, P(102820)},
    };
    for (const Caso& c : casi) {
        std::unique_ptr<CBaseSect> s = CRegistroSezioni::Istanza().Crea(c.tipo);
        auto* f = dynamic_cast<CFiltri*>(s.get());
        f->Accessori[c.opzione].valore = c.valore;
        // Values 7 here and 20 below choose no pre-filter, which keeps its part out of the short
        // description.
        if (c.tipo == SezFiltroTasca) f->Accessori[3].valore = 7;
        if (c.tipo == SezFiltroCellaTasca) f->Accessori[8].valore = 20;
        EXPECT_EQ(f->GetTestoClasse(false), c.classe ? P(c.classe) : QString()) << c.tipo << " " << c.valore;
        QStringList righe;
        f->GetDescrizioneBreve(righe);
        // Stops before righe[0] is read when the list is empty.
        ASSERT_EQ(righe.size(), 1) << c.tipo;
        EXPECT_EQ(righe[0], c.breve) << c.tipo << " " << c.valore;
    }
    // The bag's pre-filter part and the panel-plus-bag title of the long bags.
    CFiltriATasca tasca;
    tasca.Accessori[2].valore = 4;
    tasca.Accessori[3].valore = 630;
    QStringList righe;
    tasca.GetDescrizioneBreve(righe);
    // On an empty list value(0) gives an empty string, so a missing line fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(righe.value(0), P(102070) + P(102050) + QStringLiteral(" F7 - 80%<=Em<90%"));
    // With true the class text is that of the pre-filter, here for value 630; with false it is
    // that of the main filter.
    EXPECT_EQ(tasca.GetTestoClasse(true), P(1150060));
    CFiltriACellaTasca cellaTasca;
    cellaTasca.Accessori[11].valore = 900;
    righe.clear();
    cellaTasca.GetDescrizioneBreve(righe);
    // Building the description has a side effect: the title id goes from its default 10300 to
    // 10301 for the long bags, so it must be read after the call.
    EXPECT_EQ(cellaTasca.IdDescrizione, 10301);
}

TEST_F(FiltriTipiTest, BagDropWithoutAreaIsFinite) {
    auto* tasca = AggiungiFiltro<CFiltriATasca>();
    // The face velocity is flow divided by area, so an area of 0 must give velocity 0 and a finite
    // drop, not infinity or NaN.
    tasca->AreaFiltrante = 0;
    tasca->HasPrefiltro = 1;
    tasca->IdPerditePrefiltro = 10;
    const double dp = tasca->GetPerditaCarico(0);
    EXPECT_TRUE(std::isfinite(dp));
    EXPECT_EQ(tasca->VelocitaForzata, 0);
    // Prepared only, without pre-filter: no drop at all.
    tasca->HasPrefiltro = 0;
    tasca->SoloPredisposizione = 1;
    EXPECT_EQ(tasca->GetPerditaCarico(0), 0);
    // With an area the face velocity is the plain air flow through it.
    tasca->SoloPredisposizione = 0;
    tasca->AreaFiltrante = 1.2;
    // Called for its side effect, as it stores VelocitaForzata; the drop itself is not used.
    tasca->GetPerditaCarico(0);
    // The flow is per hour, and 3600 turns it into metres per second: 4320 cubic metres per hour
    // through 1.2 square metres would give 1.
    EXPECT_NEAR(tasca->VelocitaForzata, o_.GetPortata(tasca->Posizione) / 1.2 / 3600, 1e-12);
}

TEST_F(FiltriTipiTest, RecoveryBankTakesItsOwnerSizes) {
    CFiltriACellaRec banco;
    // Sizes are cut to whole millimetres, not rounded. The height becomes 612 + 100 = 712, where
    // rounding would give 713. The width stays 905, and 905 + 100 = 1005 is its passage.
    banco.AltezzaBancoRec = 612.7;
    banco.LarghezzaBancoRec = 905.9;
    banco.PortataRec = 4000;
    EXPECT_EQ(banco.GetAltezzaUtileBanco(), 712);
    EXPECT_EQ(banco.GetLarghezzaUtileBanco(), 905);
    EXPECT_EQ(banco.GetAltezzaPassaggio(), 712);
    EXPECT_EQ(banco.GetLarghezzaPassaggio(), 1005);
    EXPECT_EQ(banco.GetAllargamentoIniziale(), 0);
    EXPECT_EQ(banco.GetMaxAllargamento(), -1);
    // The widening limit depends on the family: -1 for the one the bank starts with, 1 for family
    // 3.
    banco.Tipo = 3;
    EXPECT_EQ(banco.GetMaxAllargamento(), 1);
    // Without a unit's parameters the flow is taken as it stands.
    EXPECT_DOUBLE_EQ(banco.GetPortataCalcolo(), 4000);
    EXPECT_EQ(banco.IdDescrizione, 10290);
}

TEST_F(FiltriTipiTest, DemoOptionsOfTheKinds) {
    // Activated carbon: the class value carries the cells' length.
    auto* carbone = AggiungiFiltro<CFiltriCarboneAttivo>();
    ASSERT_TRUE(carbone->CaricaAccessoriCatalogo());
    // The catalogue's default for option 17; its cells give 600 mm, while value 44 gives 750.
    EXPECT_EQ(carbone->GetValoreAccessorio(17), 45);
    carbone->UpdateImmagine(17, 45);
    EXPECT_EQ(carbone->GetLunghezza(), 600);
    ASSERT_TRUE(carbone->SetValoreAccessorio(17, 44));
    EXPECT_EQ(carbone->GetLunghezza(), 750);
    EXPECT_EQ(carbone->Efficienza, 2);
    EXPECT_EQ(carbone->IdPerdite, 145);
    ASSERT_TRUE(carbone->SetValoreAccessorio(18, 47));
    EXPECT_EQ(carbone->VarianteTelaio, 3);

    // Panel plus bag: the pre-filter's drop row adds its class's and its family's.
    auto* cellaTasca = AggiungiFiltro<CFiltriACellaTasca>();
    ASSERT_TRUE(cellaTasca->CaricaAccessoriCatalogo());
    ASSERT_TRUE(cellaTasca->SetValoreAccessorio(8, 434));
    EXPECT_TRUE(cellaTasca->HasPrefiltro);
    EXPECT_EQ(cellaTasca->EfficienzaPrefiltro, 6);
    EXPECT_EQ(cellaTasca->IdPerditePrefiltro, 10);
    // Class 434 gives row 10 and this family adds 137, hence 147. The bag's own row 140, set by
    // option 11 below, is kept apart.
    ASSERT_TRUE(cellaTasca->SetValoreAccessorio(215, 1161502));
    EXPECT_EQ(cellaTasca->TipoPrefiltro, 12);
    EXPECT_EQ(cellaTasca->IdPerditePrefiltro, 147);
    ASSERT_TRUE(cellaTasca->SetValoreAccessorio(11, 753));
    EXPECT_EQ(cellaTasca->Efficienza, 2);
    EXPECT_EQ(cellaTasca->IdPerdite, 140);
    ASSERT_TRUE(cellaTasca->SetValoreAccessorio(8, 20));
    EXPECT_FALSE(cellaTasca->HasPrefiltro);

    auto* assoluto = AggiungiFiltro<CFiltriAssoluti>();
    ASSERT_TRUE(assoluto->CaricaAccessoriCatalogo());
    ASSERT_TRUE(assoluto->SetValoreAccessorio(13, 493));
    EXPECT_EQ(assoluto->Efficienza, 11);
    EXPECT_EQ(assoluto->IdPerdite, 144);
    ASSERT_TRUE(assoluto->SetValoreAccessorio(14, 38));
    EXPECT_EQ(assoluto->VarianteTelaio, 3);

    auto* rotativo = AggiungiFiltro<CFiltriRotativi>();
    ASSERT_TRUE(rotativo->CaricaAccessoriCatalogo());
    ASSERT_TRUE(rotativo->SetValoreAccessorio(19, 48));
    EXPECT_TRUE(rotativo->SoloPredisposizione);
}

TEST_F(FiltriTipiTest, SymbolPictureFollowsTheOptions) {
    struct Caso {
        int tipo, opzione, valore;
        const char* immagine;
        // For activated carbon the value also moves the inspection side: 45 keeps the default 3
        // and 44 changes it to 2.
        int ispezione; // -1 unchanged
    };
    const Caso casi[] = {
        {SezFiltroCarbone, 17, 44, "carbonitasca.emf", 2}, {SezFiltroCarbone, 17, 45, "carboni.emf", 3},
        {SezFiltroCella, 1, 1, "sintetico.emf", -1},       {SezFiltroTasca, 3, 7, "floscia.emf", -1},
        {SezFiltroTasca, 3, 436, "flosciapre.emf", -1},    {SezFiltroCellaTasca, 8, 20, "rigida.emf", -1},
        {SezFiltroCellaTasca, 8, 19, "rigidapre.emf", -1}, {SezFiltroAssoluto, 13, 33, "assoluto.emf", -1},
        {SezFiltroRotativo, 19, 48, "rotativo.emf", -1},
    };
    for (const Caso& c : casi) {
        std::unique_ptr<CBaseSect> s = CRegistroSezioni::Istanza().Crea(c.tipo);
        auto* f = dynamic_cast<CFiltri*>(s.get());
        f->Accessori[c.opzione].valore = c.valore;
        // There is nothing to draw on, but the picture is chosen all the same, and that is the
        // part under test.
        f->DrawSimbolo(nullptr, 0, 0, 200, 100, false);
        EXPECT_EQ(f->ImmagineTipo, QString::fromLatin1(c.immagine)) << c.tipo << " " << c.valore;
        if (c.ispezione >= 0) {
            EXPECT_EQ(f->PosizioneIspezione, c.ispezione) << c.valore;
        }
    }
}

TEST_F(FiltriTipiTest, AttenuationOfTheDropRowAndThePreFilter) {
    // The bag's row 11 and, with the pre-filter G4 (436, drop row 10), that row's bands too.
    auto* tasca = AggiungiFiltro<CFiltriATasca>();
    ASSERT_TRUE(tasca->CaricaAccessoriCatalogo());
    tasca->IdPerdite = 11;
    tasca->LoadAttenuazione(0, 0);
    const std::array<double, 8> bag{1, 1, 2, 2, 3, 3, 3, 3};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(tasca->Attenuazioni[i], bag[i]) << i;
    ASSERT_TRUE(tasca->SetValoreAccessorio(3, 436));
    // The bands are worked out anew on each call, not added to the last result: the third is 2 + 0
    // = 2, where adding up would give 4. The last is 3 + 1 = 4.
    tasca->LoadAttenuazione(0, 0);
    const std::array<double, 8> pre{0, 0, 0, 1, 1, 1, 1, 1};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(tasca->Attenuazioni[i], bag[i] + pre[i]) << i;
    // Prepared only: no bands; panel cells keep theirs.
    tasca->SoloPredisposizione = 1;
    tasca->LoadAttenuazione(0, 0);
    for (double a : tasca->Attenuazioni)
        EXPECT_EQ(a, 0);
    auto* cella = AggiungiFiltro<CFiltriACella>();
    cella->IdPerdite = 10;
    cella->SoloPredisposizione = 1;
    cella->LoadAttenuazione(0, 0);
    // Row 10 is the one the pre-filter used above, and its last band is 1.
    EXPECT_EQ(cella->Attenuazioni[7], 1);
}
