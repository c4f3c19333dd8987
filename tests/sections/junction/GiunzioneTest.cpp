// The junction and the inspection section: their lengths beside their
// neighbours, the junction's module rules and pictures, their price items
// and grid rows, and the check's transport modules ending at real junctions.
#include "sections/junction/Giunzione.h"
#include "casing/CasingDump.h"
#include "offer/UnitCheck.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/sections/plenum/PlenumFixture.h"

#include <gtest/gtest.h>

namespace zan {
namespace {

// Builds small units from lists of section numbers through the shared plenum fixture and reads
// results back from the sections themselves, by zero-based index. Each test builds a unit, changes
// single fields or options on a section, and then asks for the length, picture, door, price or
// drawing flag that should follow. The product line outlives a single unit, so TearDown sets it
// back to 1 before the base fixture cleans up, even when a fatal assertion ended the test early.
// Longer results are collected as text and compared with golden files.
class Giunzione : public zantest::PlenumFixture {
protected:
    void TearDown() override {
        SetLineaProdotto(1);
        zantest::PlenumFixture::TearDown();
    }
};

TEST_F(Giunzione, TheFactoryMakesBothKinds) {
    unita({25, 26});
    EXPECT_NE(dynamic_cast<CGiunzioneSect*>(sezione(0)), nullptr);
    auto* i = dynamic_cast<CIspezione*>(sezione(1));
    ASSERT_NE(i, nullptr);
    EXPECT_NE(i->GetValoreAccessorio(opzispezione::Carboni), -1) << "its own option 17";
    EXPECT_TRUE(i->IsPortaRichiesta(false));
}

// Each length rule is reached by changing one input and putting it back before the next, so every
// expected value has a single cause.
TEST_F(Giunzione, JunctionLengthModulesAndPanelDivisions) {
    unita({10, 25, 11});
    CBaseSect* g = sezione(1);
    const int p = int(profilo());
    ASSERT_GT(p, 0);
    EXPECT_EQ(g->GetLunghezza(), 2 * p);
    EXPECT_FALSE(g->CanSplitModulo(1e6, 10));
    EXPECT_EQ(g->HasDivisionePannelli(1), 2);
    EXPECT_EQ(g->HasDivisionePannelli(2), 2);
    // LunghezzaCustom counts only while the offer's LunghezzeCustom flag is set. The 123 stays on
    // the section after the flag is cleared, and the next check must not return it.
    offer_.LunghezzeCustom = true;
    g->LunghezzaCustom = 123;
    EXPECT_EQ(g->GetLunghezza(), 123);
    offer_.LunghezzeCustom = false;
    g->Valida = 0;
    EXPECT_EQ(g->GetLunghezza(), -1);
    g->Valida = 1;
    SetLineaProdotto(2);
    EXPECT_EQ(g->GetLunghezza(), 0);
}

TEST_F(Giunzione, DeletingAnExplicitJunctionOrInspectionTakesItOffTheUnitsLists) {
    unita({10, 25, 26, 11});
    offer_.GiunzioniExtra.push_back(sezione(1));
    offer_.IspezioniExtra.push_back(sezione(2));
    // Removed from the back: taking out index 1 first would move the inspection section there and
    // leave the filter at index 2.
    offer_.RemoveSezione(2);
    offer_.RemoveSezione(1);
    EXPECT_TRUE(offer_.GiunzioniExtra.empty());
    EXPECT_TRUE(offer_.IspezioniExtra.empty());
}

TEST_F(Giunzione, JunctionPictureByNeighbours) {
    struct Caso {
        const char* nome;
        std::vector<int> tipi;
        int giunzione;
        bool verticale;
        const char* immagine;
    };
    // The last two rows hold the same sections and differ only in the vertical flag, so the
    // closing picture is tied to stacking and not to the three-damper box alone.
    const std::vector<Caso> casi = {
        {"between filters", {10, 25, 11}, 1, false, "giunzione.emf"},
        {"before a plate exchanger", {10, 25, 22}, 1, false, ""},
        {"after a plate exchanger", {22, 25, 11}, 1, false, ""},
        {"before a three-damper box, vertical", {10, 25, 8}, 1, true, "chiude.emf"},
        {"before a three-damper box, side by side", {10, 25, 8}, 1, false, "giunzione.emf"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // All cases share one offer, so the sections of the previous case have to go before the
        // next ones are added.
        while (offer_.GetNumSezioni() > 0)
            offer_.RemoveSezione(0);
        for (int t : c.tipi)
            offer_.AddSezione(unsigned(t), -1)->CaricaAccessoriCatalogo();
        // The flag is set before the positions are recalculated and the picture is asked for, so
        // nothing is worked out with the previous case's layout.
        offer_.Verticale = c.verticale;
        offer_.UpdatePosizioniSezioni(false);
        auto* g = dynamic_cast<CGiunzioneSect*>(sezione(c.giunzione));
        ASSERT_TRUE(g);
        EXPECT_EQ(g->Immagine(), QLatin1String(c.immagine));
    }
}

TEST_F(Giunzione, InspectionLengthBesideItsNeighbours) {
    struct Caso {
        const char* nome;
        std::vector<int> tipi;
        int ispezione, fan, D, genere, opzione17, lunghezza;
    };
    // Without a special neighbour the length is 500. The fan rows fit D + 150 with a floor of 500:
    // 300 + 150 = 450 is raised to 500, and 600 + 150 = 750 stands. A junction or an empty plenum
    // in between does not hide the fan, while a plug fan leaves the 500. The carbon filter needs
    // both the neighbour and option 17 at 45 to give 700.
    const std::vector<Caso> casi = {
        {"alone between filters", {10, 26, 11}, 1, -1, 0, 146, 45, 500},
        {"before an activated-carbon filter, option 17 at 45", {10, 26, 9}, 1, -1, 0, 146, 45, 700},
        {"before an activated-carbon filter, option 17 at 44", {10, 26, 9}, 1, -1, 0, 146, 44, 500},
        {"behind a fan, D 300: 450 raised to 500", {10, 21, 26, 11}, 2, 1, 300, 146, 45, 500},
        {"behind a fan, D 600", {10, 21, 26, 11}, 2, 1, 600, 146, 45, 750},
        {"behind a fan past a junction", {10, 21, 25, 26, 11}, 3, 1, 600, 146, 45, 750},
        {"behind a fan past an empty plenum", {10, 21, 24, 26}, 3, 1, 600, 146, 45, 750},
        {"behind a plug fan", {10, 21, 26, 11}, 2, 1, 600, 478, 45, 500},
    };
    QString text;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        unita(c.tipi);
        // A fan index of -1 marks a case without a fan, and then nothing is set up.
        if (c.fan >= 0) ventilatore(c.fan, c.D, 176, 583, c.genere);
        CBaseSect* i = sezione(c.ispezione);
        // Fatal on failure, because with the option refused the row would measure the length for
        // some other value.
        ASSERT_TRUE(i->SetValoreAccessorio(opzispezione::Carboni, c.opzione17));
        // An empty plenum before it stays empty: it is the last but one.
        for (CBaseSect* s : offer_.ListaSezioni)
            if (s != i) s->GetLunghezza();
        // The downstream allowance: a profile where a panel division follows.
        const int allowance = i->HasDivisionePannelli(2) != 0 ? int(profilo()) : 0;
        // The table holds lengths without the allowance, which depends on the profile in use and
        // is added here. A row of 700 with a division behind it expects 700 plus one profile.
        EXPECT_EQ(i->GetLunghezza(), c.lunghezza + allowance);
        text += QStringLiteral("%1: %2 (allowance %3)\n")
                    .arg(QLatin1String(c.nome))
                    .arg(i->GetLunghezza())
                    .arg(allowance);
    }
    // One golden covers every case, so changing, adding or reordering rows changes the file too.
    EXPECT_TRUE(zantest::matchesGolden(text.toUtf8(),
                                       QStringLiteral("tests/sections/junction/golden/lunghezze.txt")));
}

// The downstream allowance on the fan's side of a horizontal unit: a
// profile inside the run whatever the panel division, none before an empty
// three-way box that ends the deck or at a module end.
TEST_F(Giunzione, InspectionAllowanceOnTheFansSide) {
    struct Caso {
        const char* nome;
        std::vector<int> tipi;
        bool latoVentilatore, verticale, fineModulo;
        int lunghezza; // -1: 500 + the profile where a panel division follows
    };
    const int P = int(profilo());
    const std::vector<Caso> casi = {
        {"fan's side, inside the run", {10, 26, 11, 11}, true, false, false, 500 + P},
        {"fan's side, before an empty box ending the deck", {10, 26, 6}, true, false, false, 500},
        {"fan's side, at a module end", {10, 26, 11, 11}, true, false, true, 500},
        {"fan's side of a vertical unit", {10, 26, 11, 11}, true, true, false, -1},
        {"off the fan's side", {10, 26, 11, 11}, false, false, false, -1},
        {"fan's side, last on its deck", {10, 11, 26}, true, false, false, -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        unita(c.tipi, c.verticale);
        // Looked up by kind because its index varies: it is second in most rows and third in the
        // last one.
        CBaseSect* i = nullptr;
        for (CBaseSect* s : offer_.ListaSezioni)
            if (s->IdSezione == SezIspezione) i = s;
        ASSERT_TRUE(i);
        // A length of 0 is what makes the mixing box count as empty in the second row.
        for (CBaseSect* s : offer_.ListaSezioni)
            if (s->IdSezione == SezCameraMiscela) s->Lunghezza = 0;
        // The division list is set by hand after the unit is built, so that only the module-end
        // row has a division, entered as the section's Posizione less one.
        offer_.ListaDivisioni.clear();
        if (c.fineModulo) offer_.ListaDivisioni.push_back(i->Posizione - 1);
        // Level flag 1 stands for the fan's side here. It is written directly, so the case needs
        // no fan in the unit.
        i->FlagLivello = c.latoVentilatore ? 1 : 0;
        // A row of -1 falls back to the ordinary rule and asks the section about its division,
        // since that answer belongs to the unit just built.
        const int atteso = c.lunghezza >= 0 ? c.lunghezza : 500 + (i->HasDivisionePannelli(2) != 0 ? P : 0);
        EXPECT_EQ(i->GetLunghezza(), atteso);
    }
    offer_.Verticale = false;
    offer_.ListaDivisioni.clear();
}

// The door position in the module: after the profile of the module start,
// one more for its own division and one more at the start of a module; a
// position kept from before when the door-position flag is clear.
TEST_F(Giunzione, InspectionDoorPosition) {
    struct Caso {
        const char* nome;
        std::vector<int> tipi;
        int ispezione;
    };
    const double P = profilo();
    for (const Caso& c :
         {Caso{"first of its module", {26, 11, 11}, 0}, Caso{"inside its module", {10, 26, 11}, 1}}) {
        SCOPED_TRACE(c.nome);
        unita(c.tipi);
        CBaseSect* i = sezione(c.ispezione);
        infoPannelliSezione module;
        module.InizioSezione = 1000;
        // With the flag set the position is worked out from the module. A section that starts a
        // module and has its own division before it expects 1000 + 3 profiles, and one with
        // neither expects 1000 + 1 profile.
        i->QuotaCustom = 1;
        const double atteso =
            1000 + P + (i->HasDivisionePannelli(1) != 0 ? P : 0) + (i->IsInizioModulo() ? P : 0);
        EXPECT_EQ(i->GetQuotaPorta(&module), atteso);
        // The stored value leaves out one profile and reading it back adds one, so both paths
        // agree on the same door.
        EXPECT_EQ(i->QuotaPorta, atteso - P) << "kept less one profile";
        i->QuotaCustom = 0;
        i->QuotaPorta = 250;
        // The module start of 1000 plays no part here: the result is 250 plus one profile.
        EXPECT_EQ(i->GetQuotaPorta(&module), 250 + P) << "the kept position";
    }
}

// Only the ordinary module slot takes the inspection section: there its door
// spans the section; another slot is left without it.
TEST_F(Giunzione, InspectionStructureOnlyInTheOrdinarySlot) {
    unita({10, 26, 11});
    CBaseSect* i = sezione(1);
    ASSERT_GT(i->GetLunghezza(), 0);
    for (const int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        infoPannelliSezione module;
        module.TipoModulo = slot;
        // 123 is a marker: if it is still there after the call, nothing wrote the door width.
        i->LarghezzaPorta = 123;
        i->BuildComponentiStruttura(&module);
        EXPECT_EQ(module.Valido, 0);
        EXPECT_EQ(i->LarghezzaPorta, 123) << "no door set for another slot";
    }
    infoPannelliSezione module;
    i->BuildComponentiStruttura(&module);
    // A default module record stands for the ordinary slot. The door leaves out the downstream
    // allowance: a section of 500 plus one profile, with a division behind it, gets a door of 500.
    EXPECT_EQ(i->LarghezzaPorta, i->Lunghezza - (i->HasDivisionePannelli(2) != 0 ? profilo() : 0));
}

TEST_F(Giunzione, InspectionPanelAndWindowOptions) {
    unita({10, 26, 11});
    CBaseSect* i = sezione(1);
    auto testo = [i](int token) {
        QString t;
        i->GetDescrizioneTecnica(token, QString(), t);
        return t;
    };
    EXPECT_FALSE(i->HasPannelloSpeciale(false));
    // An option that is not chosen gives a single space, not an empty text.
    EXPECT_EQ(testo(1), QStringLiteral(" "));
    EXPECT_EQ(testo(3), QStringLiteral(" "));
    ASSERT_TRUE(i->SetValoreAccessorio(opzispezione::Pannello, opzispezione::PannelloSpeciale));
    ASSERT_TRUE(i->SetValoreAccessorio(opzispezione::Extra, 424));
    EXPECT_TRUE(i->HasPannelloSpeciale(false));
    EXPECT_EQ(testo(1), thePrintTextTable.Text(100100));
    EXPECT_EQ(testo(3), thePrintTextTable.Text(12900));
    // Guards the comparison above, which would also hold if the text table returned blanks on both
    // sides.
    EXPECT_FALSE(testo(3).trimmed().isEmpty());
}

TEST_F(Giunzione, PriceItemsAndGridRows) {
    unita({10, 25, 26, 11});
    const QString text = voci(*sezione(1)) + voci(*sezione(2));
    // Both prices are above zero here, so the zero totals further down are due to the change of
    // product line.
    EXPECT_GT(CurrencyToDouble(sezione(1)->CalcPrezzo(false)), 0);
    EXPECT_GT(CurrencyToDouble(sezione(2)->CalcPrezzo(false)), 0);
    EXPECT_TRUE(
        zantest::matchesGolden(text.toUtf8(), QStringLiteral("tests/sections/junction/golden/prezzi.txt")));
    // Product line 2 prices neither: their items stay as they were, the
    // one empty item they are made with.
    SetLineaProdotto(2);
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        CBaseSect& s = *sezione(i);
        s.Prezzi.assign(1, priceInfo{});
        EXPECT_EQ(s.CalcPrezzo(false), COleCurrency());
        EXPECT_EQ(s.Prezzi.size(), 1u);
        priceInfo kept;
        kept.prezzoUnitario = DoubleToCurrency(7);
        kept.quantita = 1;
        // Two filled items show that the list is neither cleared nor extended: clearing would
        // leave 0 items and appending would leave more than 2.
        s.Prezzi = {kept, kept};
        s.BuildPrezzi();
        ASSERT_EQ(s.Prezzi.size(), 2u) << "not cleared";
        EXPECT_EQ(s.Prezzi[0].prezzoUnitario, DoubleToCurrency(7));
    }
}

// A new junction: no module length yet, and neither the closing nor the
// opening picture of the production drawing; the machine marks it valid
// with its sheet-metal parts and times.
TEST_F(Giunzione, ANewJunctionDrawsNoClosingOrOpeningPicture) {
    // Made directly, outside any offer, so these are the values the constructor leaves.
    CGiunzioneSect nuova;
    EXPECT_EQ(nuova.DisegnaChiusura, 0);
    EXPECT_EQ(nuova.DisegnaApertura, 0);
    EXPECT_EQ(nuova.LunghezzaModulo, 0);
    CIspezione ispezione;
    EXPECT_EQ(ispezione.DisegnaChiusura, 1) << "the inspection section keeps the base's";
    unita({10, 25, 11});
    CBaseSect* g = sezione(1);
    // Checked again inside a built unit, because building it must not bring the closing picture
    // back.
    EXPECT_EQ(g->DisegnaChiusura, 0);
    EXPECT_TRUE(g->Valida);
    EXPECT_FALSE(g->Lamiere.empty());
    EXPECT_FALSE(g->Tempi.empty());
}

TEST_F(Giunzione, TheTwelveSectionUnitIsDividedAtRealJunctions) {
    // Set before the unit is built, so that the check and the division into modules both work
    // under these numbers.
    zantest::ScopedConfigNumbers numeri{{"NUM_MASSIMO_MODULI", 4}, {"TIPO3SERRORIZ", 1}};
    QString why;
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(offer_, zantest::demo::kTaglio050, &why)) << why.toStdString();
    ASSERT_TRUE(DaControllare(offer_));
    CModificaSezioniUnita modifica(offer_, 1);
    // The second pass starts from the sections and the change object the first one left, and it
    // must complete and divide just as well. The golden below records the state after both.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // The check comes before the division, because the modules are to end at the junctions it
        // leaves in the unit.
        ASSERT_EQ(ControllaIspezioni(offer_, modifica, 1), EsitoControllo::Completato);
        ASSERT_TRUE(offer_.DividiInModuli()) << offer_.GetErroreModuli().toStdString();
        EXPECT_GT(offer_.Moduli.size(), 1u);
        for (CBaseSect* s : offer_.ListaSezioni)
            if (s->IdSezione == SezGiunzione) {
                EXPECT_NE(dynamic_cast<CGiunzioneSect*>(s), nullptr);
                EXPECT_EQ(s->GetLunghezza(), 2 * int(profilo()));
            }
    }
    // The section numbers come first, so the golden also fixes how many junctions there are and
    // where they stand.
    QString text;
    for (const CBaseSect* s : offer_.ListaSezioni)
        text += QStringLiteral("%1 ").arg(s->IdSezione);
    text += QStringLiteral("\n") + DumpModuli(offer_);
    EXPECT_TRUE(zantest::matchesGolden(text.toUtf8(),
                                       QStringLiteral("tests/sections/junction/golden/moduli-dodici.txt")));
}

} // namespace
} // namespace zan
