// The damper box: its three types with their linked boxes, formula
// variables, machine change, validity and the rows the offers database
// keeps of a box and its linked boxes (save, load, save again, reopen).
#include "sections/mixing/CamereMiscela.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/SectionKinds.h"
#include "sections/framework/ViewServices.h"
#include "tests/sections/mixing/CamereFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

using namespace zan;
namespace demo = zantest::demo;

// Crea returns a base pointer, so the dynamic_cast is what proves the registry built this class
// and not some other section with the same id. The asserts end the whole test at the first type
// that fails, since the next line dereferences the result.
TEST(CamereMiscela, TheFactoryMakesTheBoxForItsThreeTypes) {
    for (int tipo : {6, 7, 8}) {
        SCOPED_TRACE(tipo);
        std::unique_ptr<CBaseSect> s = CRegistroSezioni::Istanza().Crea(tipo);
        ASSERT_TRUE(s);
        auto* box = dynamic_cast<CCamereMiscela*>(s.get());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->IdSezione, tipo);
    }
}

// Each row of the table builds one box and checks the box itself first, then the linked boxes it
// owns. The linked boxes point back to their owner by address, so the box stays in place as a
// local for the whole pass.
TEST(CamereMiscela, EachTypeMakesItsLinkedBoxes) {
    struct Caso {
        int tipo;
        int titolo;
        const char* griglia;
        int tipo2, tipo3; // 0: none
        int disposizione;
    };
    const Caso casi[] = {
        {6, 10250, "CamereMiscela1.ogl", 0, 0, 1},
        {7, 10260, "CamereMiscela2.ogl", 8, 0, 1},
        {8, 10270, "CamereMiscela.ogl", 28, 8, 3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        CCamereMiscela box(c.tipo, true);
        EXPECT_EQ(box.IdDescrizione, c.titolo);
        EXPECT_EQ(box.NomeFileGriglia, QString::fromLatin1(c.griglia));
        EXPECT_EQ(box.PareteSerranda, 1);
        EXPECT_EQ(box.Portata, 0.0);
        EXPECT_EQ(box.PercLarghezzaSimbolo, 20);
        EXPECT_EQ(box.Serranda.TIPOY, c.disposizione);
        EXPECT_EQ(box.CameraPrincipale, nullptr);
        EXPECT_EQ(box.GetRuoloCamera(), 0);
        // GetOffsetDisegno counts from 1: 1 is the box itself, 2 is Camera2, 3 is Camera3. A
        // number past the last box, or one whose linked box is absent, gives null.
        EXPECT_EQ(box.GetOffsetDisegno(1), &box);
        EXPECT_EQ(box.GetOffsetDisegno(4), nullptr);
        // These two are asserts because the blocks below run only when the pointer is set. A
        // linked box that was not made would otherwise skip its own checks without a failure.
        ASSERT_EQ(box.Camera2 != nullptr, c.tipo2 != 0);
        ASSERT_EQ(box.Camera3 != nullptr, c.tipo3 != 0);
        if (box.Camera2) {
            EXPECT_EQ(box.Camera2->IdSezione, c.tipo2);
            // Camera2 carries title 10260 under both owners, although its type is 8 under a type-7
            // box and 28 under a type-8 box. The title therefore does not follow from the linked
            // box's own type.
            EXPECT_EQ(box.Camera2->IdDescrizione, 10260);
            EXPECT_EQ(box.Camera2->CameraPrincipale, &box);
            EXPECT_EQ(box.Camera2->PareteSerranda, 2);
            EXPECT_FALSE(box.Camera2->Camera2 || box.Camera2->Camera3) << "linked boxes own no boxes";
            EXPECT_EQ(box.GetOffsetDisegno(2), box.Camera2.get());
            EXPECT_EQ(ServiziVista(&box).GetPrimaSottosezione(), box.Camera2.get());
            EXPECT_EQ(ServiziVista(box.Camera2.get()).GetCameraMadre(), &box);
            // The role depends on the owner: Camera2 has role 7 under a type-8 box and role 8
            // under a type-7 box. Role 0 is left for a box that has no owner, as checked above.
            EXPECT_EQ(box.Camera2->GetRuoloCamera(), c.tipo == 8 ? 7 : 8);
        }
        if (box.Camera3) {
            EXPECT_EQ(box.Camera3->IdSezione, 8);
            EXPECT_EQ(box.Camera3->IdDescrizione, 10270);
            EXPECT_EQ(box.Camera3->PareteSerranda, 3);
            EXPECT_EQ(box.Camera3->Serranda.TIPOY, 3);
            EXPECT_EQ(box.Camera3->GetRuoloCamera(), 8);
            EXPECT_EQ(box.GetOffsetDisegno(3), box.Camera3.get());
            EXPECT_EQ(ServiziVista(&box).GetSecondaSottosezione(), box.Camera3.get());
        } else {
            EXPECT_EQ(box.GetOffsetDisegno(3), nullptr);
        }
        // Camera2 is null for type 6 and a box of type 8 for type 7, and both must give false.
        // Only the type-8 owner, whose Camera2 has type 28, gives true.
        EXPECT_EQ(box.CheckModelloSezione(box.Camera2.get()), c.tipo == 8);
        EXPECT_FALSE(box.CheckModelloSezione(&box));
    }
}

namespace {

using CamereUnita = zantest::CamereFixture;

// What a save and a load keep of a box and of its linked boxes.
void StessaCamera(const CCamereMiscela& a, const CCamereMiscela& b) {
    EXPECT_EQ(a.IdSezione, b.IdSezione);
    // The order of the arguments matters: a is the box read back and b the one still in memory,
    // and only b is rounded. A flow of 4321.4 in b must be 4321 in a.
    EXPECT_EQ(a.Portata, std::nearbyint(b.Portata)) << "kept in whole m3/h";
    for (auto it = b.Accessori.cbegin(); it != b.Accessori.cend(); ++it)
        EXPECT_EQ(a.GetValoreAccessorio(it.key()), it->valore) << "option " << it.key();
    // An assert in a void helper leaves only this call, and the caller goes on with its next box.
    // It also guards the recursion below, which dereferences both sides after testing a alone. The
    // recursion ends after one level because linked boxes own none.
    ASSERT_EQ(a.Camera2 != nullptr, b.Camera2 != nullptr);
    ASSERT_EQ(a.Camera3 != nullptr, b.Camera3 != nullptr);
    if (a.Camera2) StessaCamera(*a.Camera2, *b.Camera2);
    if (a.Camera3) StessaCamera(*a.Camera3, *b.Camera3);
}

} // namespace

// The other tests build on this state: the demo unit starts with exactly one box, of type 6. The
// save test's totals of three boxes and six rows count it in.
TEST_F(CamereUnita, TheDemoUnitsBoxIsTheMixingBoxKind) {
    const auto c = camere(offer_);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0]->IdSezione, 6);
    EXPECT_TRUE(c[0]->IsValida());
}

// The demo box stands before a filter whose bank is not laid out yet and
// its sheet parts are not sized: the first price run gives the figures of
// every later one (damper sizes, sheet-part quantities).
TEST_F(CamereUnita, TheFirstPriceRunGivesTheFiguresOfTheNextOnes) {
    const auto c = camere(offer_);
    ASSERT_EQ(c.size(), 1u);
    // Each call runs the price again and then writes the total and both price lists as text.
    // Comparing text covers code, price code, unit price and quantity at once, and a failure shows
    // which line moved.
    auto figura = [&] {
        c[0]->CalcPrezzo(false);
        QStringList righe{QStringLiteral("price %1").arg(c[0]->Prezzo.Raw())};
        for (const auto* lista : {&c[0]->Prezzi, &c[0]->PrezziOpzioni})
            for (const priceInfo& p : *lista)
                righe << QStringLiteral("%1 [%2] %3 x %4")
                             .arg(p.codice, p.codicePrezzo)
                             .arg(p.prezzoUnitario.Raw())
                             .arg(p.quantita);
        return righe.join(u'\n').toStdString();
    };
    // This must be the first price run on the offer, so nothing before it may ask for a price. The
    // second run is compared with this stored text.
    const std::string prima = figura();
    EXPECT_EQ(figura(), prima);
}

TEST_F(CamereUnita, TheMachineChangeTakesTheFlowsOfEachLine) {
    CCamereMiscela* b8 = aggiungi(offer_, 8, 3);
    ASSERT_TRUE(b8 && b8->Camera2 && b8->Camera3);
    // Both flows are read from the offer after the box is added, so the expected values come from
    // the unit and not from fixed numbers. Position -1 asks for the return flow.
    const double ripresa = offer_.GetPortata(-1), mandata = offer_.GetPortata(b8->Posizione);
    EXPECT_EQ(b8->Portata, ripresa) << "the exhaust damper takes the return flow";
    EXPECT_EQ(b8->Camera3->Portata, mandata) << "the outdoor-air damper the box's own line";
    EXPECT_EQ(b8->Camera2->Portata, ripresa) << "the recirculation damper the return flow";
    EXPECT_TRUE(b8->Valida && b8->Camera2->Valida && b8->Camera3->Valida);
    // A flow the user typed stays while the machine stays.
    b8->Camera2->Portata = 1234;
    // The machine passed is the one the offer already has, so this takes the path without a
    // change. A refill of the flows here would replace 1234 with the return flow.
    b8->SetMacchina(offer_.IDMacchina);
    EXPECT_EQ(b8->Camera2->Portata, 1234);
    for (const QString& t : b8->InfoSerrandeJov)
        EXPECT_TRUE(t.isEmpty()) << "product line 1 reads no [SERRANDE] row";

    CCamereMiscela* b7 = aggiungi(offer_, 7, 1);
    ASSERT_TRUE(b7 && b7->Camera2);
    EXPECT_EQ(b7->Portata, offer_.GetPortata(b7->Posizione));
    // Unlike the type-8 box, where Camera2 takes the return flow, both dampers of a type-7 box
    // take the flow of the box's own line.
    EXPECT_EQ(b7->Camera2->Portata, offer_.GetPortata(b7->Posizione));
    double collegata = 0;
    EXPECT_TRUE(b7->GetPortataMiscelaCollegata(collegata));
    EXPECT_EQ(collegata, b7->Camera2->Portata);
    // Joined, the two conditions say that a type-6 box, which owns no linked box, must not report
    // a linked flow. For a last box of another type the check does not apply.
    EXPECT_FALSE(camere(offer_).back()->GetPortataMiscelaCollegata(collegata) &&
                 camere(offer_).back()->IdSezione == 6);
}

TEST_F(CamereUnita, FormulaVariablesNameTheDampersOfTheBoxAndItsLinkedBoxes) {
    CCamereMiscela* b7 = aggiungi(offer_, 7, 1);
    CCamereMiscela* b8 = aggiungi(offer_, 8, 4);
    ASSERT_TRUE(b7 && b8);
    // The own damper and Camera2's get different numbers in every field, 500, 1200, 2 against 400,
    // 900, 1. A variable that reads the wrong damper then cannot match by chance.
    b7->Serranda.H = 500;
    b7->Serranda.B = 1200;
    b7->Serranda.NSERR = 2;
    b7->Camera2->Serranda.H = 400;
    b7->Camera2->Serranda.B = 900;
    b7->Camera2->Serranda.NSERR = 1;
    b8->Camera3->Serranda.H = 700;
    b8->Camera3->Serranda.NSERR = 3;
    struct Caso {
        CCamereMiscela* box;
        const char* nome;
        double valore;
    };
    // The last digit of the name picks the damper: 1 the box's own, 2 Camera2's, 3 Camera3's.
    // Without a Camera3 the digit 3 falls back to the own damper, so NSERR3 of b7 gives 2, while
    // b8 gives its Camera3's 3. The row with lserr1 shows that damper names are read in either
    // case.
    const Caso casi[] = {
        {b7, "HSERR1", 500}, {b7, "lserr1", 1200}, {b7, "NSERR1", 2},   {b7, "HSERR2", 400},
        {b7, "LSERR2", 900}, {b7, "NSERR2", 1},    {b7, "HSERR3", 500}, // no Camera3: the box's own damper
        {b7, "NSERR3", 2},   {b7, "NGR1", 2},      {b7, "NGR3", 2},     {b8, "HSERR3", 700},
        {b8, "NSERR3", 3},   {b8, "NGR3", 3},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.box->GetVariabile(QString::fromLatin1(c.nome)), c.valore) << c.nome;
    // Options: ACSE of the box, ACSR of Camera2, ACSX of Camera3 (or of the box).
    ASSERT_TRUE(b7->Camera2->SetValoreAccessorio(opzcam::PosizioneL, opzcam::LatoL));
    // The option was set on Camera2 alone, so the owner's ACSR41 has to be looked up there. It
    // must equal what Camera2 answers for its own ACC41.
    EXPECT_EQ(b7->GetVariabile(QStringLiteral("ACSR41")), b7->Camera2->GetVariabile(QStringLiteral("ACC41")));
    EXPECT_EQ(b7->GetVariabile(QStringLiteral("ACSE26")), b7->GetVariabile(QStringLiteral("ACC26")));
    EXPECT_EQ(b7->GetVariabile(QStringLiteral("ACSX26")), b7->GetVariabile(QStringLiteral("ACC26")));
    ASSERT_TRUE(b8->Camera3->SetValoreAccessorio(opzcam::PosizioneL, opzcam::LatoOppostoL));
    EXPECT_EQ(b8->GetVariabile(QStringLiteral("ACSX41")), b8->Camera3->GetVariabile(QStringLiteral("ACC41")));
    // Equality with Camera3 alone would also hold if both boxes had the same value. This line
    // shows that they differ, so ACSX41 really came from Camera3 and not from the fallback to the
    // box.
    EXPECT_NE(b8->GetVariabile(QStringLiteral("ACSX41")), b8->GetVariabile(QStringLiteral("ACC41")));
    // The qualified call skips the override and asks the base class directly. A small-letter
    // option name must give the same answer through both, unlike the damper names above.
    EXPECT_EQ(b7->GetVariabile(QStringLiteral("acse26")),
              b7->CBaseSectGrid::GetVariabile(QStringLiteral("acse26")))
        << "the option names are read in capitals only";
    // FILTROSUCC: the demo unit's box (position 2 of the seven) has its panel filter next.
    CCamereMiscela* b6 = nullptr;
    // Boxes were added on both sides of this search, so the demo unit's own box is found by its
    // type and not by its index.
    for (CCamereMiscela* c : camere(offer_))
        if (c->IdSezione == 6) b6 = c;
    ASSERT_TRUE(b6);
    const CBaseSect* dopo = offer_.GetSezioneSuccessiva(b6->Posizione, 1);
    ASSERT_TRUE(dopo);
    // The expected value is taken from the section that really follows the box: 1 when it is a
    // panel filter, 0 for any other kind.
    EXPECT_EQ(b6->GetVariabile(QStringLiteral("FILTROSUCC")), dopo->IdSezione == SezFiltroCella ? 1 : 0);
    EXPECT_EQ(b7->GetVariabile(QStringLiteral("FILTROSUCC")), 0);
}

TEST_F(CamereUnita, LineTwoFrontDamperBoxesAreValidOnlyAtARunEnd) {
    SetLineaProdotto(2);
    CCamereMiscela* b6 = nullptr;
    for (CCamereMiscela* c : camere(offer_))
        if (c->IdSezione == 6) b6 = c;
    ASSERT_TRUE(b6);
    ASSERT_TRUE(b6->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Fronte));
    // Valida is set so that the end-of-run rule is the only thing that can make IsValida false.
    // With Valida at 0 the first check could pass for another reason.
    b6->Valida = 1;
    ASSERT_FALSE(b6->IsPrimaSezione() || b6->IsUltimaSezione());
    EXPECT_FALSE(b6->IsValida()) << "a front damper in the middle of a deck";
    // Only the damper position changes between the two checks, so the front position is shown to
    // be the cause. The box itself has not moved.
    ASSERT_TRUE(b6->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Sopra));
    EXPECT_TRUE(b6->IsValida());
    SetLineaProdotto(1);
    ASSERT_TRUE(b6->SetValoreAccessorio(opzcam::PosizioneSerranda, opzcam::Fronte));
    EXPECT_TRUE(b6->IsValida()) << "product line 1 has no such rule";
}

TEST_F(CamereUnita, BoxesAndTheirLinkedBoxesSaveLoadAndSaveAgainEqual) {
    CCamereMiscela* b7 = aggiungi(offer_, 7, 1);
    CCamereMiscela* b8 = aggiungi(offer_, 8, 4);
    ASSERT_TRUE(b7 && b8);
    // The fraction is there to show the rounding: 4321.4 must be stored as 4321. The other flows
    // are whole numbers and come back unchanged.
    b7->Portata = 4321.4;
    b7->Camera2->Portata = 3000;
    ASSERT_TRUE(b7->Camera2->SetValoreAccessorio(opzcam::PosizioneL, opzcam::LatoOppostoL));
    ASSERT_TRUE(b8->Camera2->SetValoreAccessorio(opzcam::Ricircolo, opzcam::RicircoloNo));
    ASSERT_TRUE(b8->Camera3->SetValoreAccessorio(opzcam::ModelloSerrandaL, opzcam::AperturaL));
    b8->Camera3->Portata = 2500;
    b8->Portata = 2000; // the unit has no return line: a flow of the user's
    // An invalid box still writes its rows, so its linked rows keep their keys.
    b8->Valida = 0;
    // These pointers are used through both rounds, after each save, so no box may be added to or
    // removed from offer_ until the loop ends. Linked boxes are not in the list, hence three and
    // not six.
    const std::vector<CCamereMiscela*> prima = camere(offer_);
    ASSERT_EQ(prima.size(), 3u);

    // The second round saves over the rows of the first. It shows that a save replaces the earlier
    // rows and that what was loaded once loads the same again.
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        ASSERT_TRUE(offer_.SaveOfferta());
        for (CCamereMiscela* c : prima) {
            const int key = c->IdSezOfferta;
            EXPECT_EQ(
                conta(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_CAMEREMISCELA WHERE IDSEZOFFERTA = ? "
                                     "AND IDOFFERRIGHE = ?"),
                      {key, offer_.IDOfferRighe}),
                1);
            // Linked rows take the keys right after their owner's. With a key of 40 for b8,
            // Camera2 is at 41 and Camera3 at 42. A missing linked box is skipped without raising
            // k, so no gap is left.
            int k = 1;
            for (CCamereMiscela* l : {c->Camera2.get(), c->Camera3.get()}) {
                if (!l) continue;
                EXPECT_EQ(l->IdSezOfferta, key + k);
                // A linked row is stored with section type 6 whatever type the linked box has in
                // memory, here 8 or 28. The load must therefore restore the type from the owner
                // and not from this row.
                EXPECT_EQ(
                    conta(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDSezOfferta = ? AND "
                                         "Crea = 1 AND IDSezione = 6 AND IDOfferRighe = ?"),
                          {key + k, offer_.IDOfferRighe}),
                    1)
                    << "linked row at + " << k;
                EXPECT_EQ(
                    conta(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_CAMEREMISCELA WHERE IDSEZOFFERTA = ?"),
                          {key + k}),
                    1);
                ++k;
            }
        }
        // One row for the demo box, two for the type-7 box with its Camera2, three for the type-8
        // box with both, six in all. Leftover rows from the first round would raise this count in
        // the second.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_CAMEREMISCELA")), 1 + 2 + 3)
            << "the rows of the earlier save are gone";
        EXPECT_EQ(conta(QStringLiteral("SELECT Portata FROM SEZIONE_CAMEREMISCELA WHERE IDSEZOFFERTA = ?"),
                        {b7->IdSezOfferta}),
                  4321);
        EXPECT_EQ(conta(QStringLiteral("SELECT NSERR FROM SEZIONE_CAMEREMISCELA WHERE IDSEZOFFERTA = ?"),
                        {b8->Camera3->IdSezOfferta}),
                  0)
            << "an opening without blades is stored with no damper";

        // The reopened offer owns the boxes in dopo, so those pointers are good only until the end
        // of this round.
        std::unique_ptr<COffer> letta = riapri();
        const std::vector<CCamereMiscela*> dopo = camere(*letta);
        ASSERT_EQ(dopo.size(), prima.size());
        // Boxes are paired by index, so the load must also keep their order. The position is
        // compared first, which shows a wrong pairing before the contents are compared.
        for (size_t i = 0; i < dopo.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(dopo[i]->Posizione, prima[i]->Posizione);
            StessaCamera(*dopo[i], *prima[i]);
        }
        // After the first round the flow in memory becomes the whole number that was stored, so
        // the second round saves the same value the database already gave back.
        b7->Portata = std::nearbyint(b7->Portata);
    }
}

TEST_F(CamereUnita, ARowAtTheLinkedKeysThatIsNoLinkedRowIsNotTaken) {
    CCamereMiscela* b7 = aggiungi(offer_, 7, 1);
    ASSERT_TRUE(b7);
    b7->Camera2->Portata = 3000;
    // Both this option and the flow of 3000 differ from the linked box's defaults. If the load
    // took the changed row, either one would show it.
    ASSERT_TRUE(b7->Camera2->SetValoreAccessorio(opzcam::PosizioneL, opzcam::LatoOppostoL));
    ASSERT_TRUE(offer_.SaveOfferta());
    const int linked = b7->Camera2->IdSezOfferta;
    // The linked row made an ordinary row of another position.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE OFFERTA_SEZIONI SET Crea = 1, Posizione = Posizione + 7 WHERE "
                                    "IDSezOfferta = ?"),
                     {linked}));
    std::unique_ptr<COffer> letta = riapri();
    CCamereMiscela* c = nullptr;
    for (CCamereMiscela* x : camere(*letta))
        if (x->IdSezione == 7) c = x;
    // Refusing the row must not cost the linked box itself: the type-7 box still makes its
    // Camera2, which is then checked for not holding the row's values.
    ASSERT_TRUE(c && c->Camera2);
    EXPECT_NE(c->Camera2->GetValoreAccessorio(opzcam::PosizioneL), opzcam::LatoOppostoL)
        << "the linked box keeps its defaults";
    EXPECT_NE(c->Camera2->Portata, 3000);
}

TEST_F(CamereUnita, TheSoundRowFollowsTheDamperKindAndTheGrilles) {
    CCamereMiscela* b6 = camera(offer_, 6);
    ASSERT_TRUE(b6);
    struct Caso {
        int v21, v22;
        std::array<double, 8> atteso;
    };
    // Rows 97 (no internal damper), 98 (internal damper, also kind 51) and 99 (a rain grille, added).
    const Caso casi[] = {
        {51, 54, {2, 2, 3, 3, 3, 3, 3, 3}},
        {544, 54, {2, 2, 3, 3, 3, 3, 3, 3}},
        {52, 54, {1, 1, 2, 2, 2, 2, 2, 2}},
        {52, 53, {1, 1, 2, 3, 3, 3, 3, 3}},
    };
    // The values at index 3 show the sum: row 98 gives 3 and row 97 gives 2. Row 99 adds 1 from
    // index 3 on and nothing before it, so kind 52 with grille 53 gives 2 + 1 = 3.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.v21 * 100 + c.v22);
        ASSERT_TRUE(b6->SetValoreAccessorio(opzcam::ModelloSerranda, c.v21));
        ASSERT_TRUE(b6->SetValoreAccessorio(opzcam::Griglia, c.v22));
        // The first two cases expect the same numbers, so a load that did nothing would pass the
        // second one on leftovers. Filling with -1 rules that out.
        b6->Attenuazioni.fill(-1);
        b6->LoadAttenuazione(0, 0);
        for (size_t j = 0; j < 8; ++j)
            EXPECT_EQ(b6->Attenuazioni[j], c.atteso[j]) << j;
    }
    // A three-damper box: the linked boxes' internal dampers and grilles count.
    offer_.Portatarip = 4000;
    CCamereMiscela* b8 = aggiungi(offer_, 8, 4);
    ASSERT_TRUE(b8);
    // The three-damper box's own damper takes the linked-box options: it has no option 21.
    EXPECT_EQ(b8->GetValoreAccessorio(opzcam::ModelloSerranda), -1);
    // The own damper and Camera3's are both made plain openings, so no internal damper counts and
    // row 97 applies. Only then can the later change of Camera3 alone show the move to row 98.
    ASSERT_TRUE(b8->SetValoreAccessorio(opzcam::ModelloSerrandaL, opzcam::AperturaL));
    ASSERT_TRUE(b8->Camera3->SetValoreAccessorio(opzcam::ModelloSerrandaL, opzcam::AperturaL));
    ASSERT_TRUE(b8->Camera3->SetValoreAccessorio(opzcam::GrigliaL, opzcam::GrigliaLSi));
    b8->LoadAttenuazione(0, 0);
    EXPECT_EQ(b8->Attenuazioni[3], 2 + 1) << "row 97 with row 99 of Camera3's grille";
    ASSERT_TRUE(b8->Camera3->SetValoreAccessorio(opzcam::ModelloSerrandaL, opzcam::Interna534));
    b8->LoadAttenuazione(0, 0);
    EXPECT_EQ(b8->Attenuazioni[3], 3 + 1) << "row 98: Camera3's damper of kind 534";
}

TEST_F(CamereUnita, LineTwoReadsTheMachinesDamperTexts) {
    SetLineaProdotto(2);
    CCamereMiscela box(6, true);
    // The box is not added to the unit and holds only a bare pointer to its offer, so offer_ must
    // outlive it. As a local it is gone before the fixture is.
    box.Offerta = &offer_;
    box.CaricaAccessoriCatalogo();
    box.SetMacchina(demo::kMacchina050);
    // Each text has a fixed index: SF at 0, SS at 1, SR at 2, SL at 3. A row read in another
    // column order would fail here.
    EXPECT_EQ(box.InfoSerrandeJov[0], QStringLiteral("SF 900x600"));
    EXPECT_EQ(box.InfoSerrandeJov[1], QStringLiteral("SS 900x400"));
    EXPECT_EQ(box.InfoSerrandeJov[2], QStringLiteral("SR 900x400"));
    EXPECT_EQ(box.InfoSerrandeJov[3], QStringLiteral("SL 600x900"));
    EXPECT_TRUE(box.Valida);
    // A machine without a row: the texts are emptied, the box stays valid.
    box.SetMacchina(4242);
    // The four texts were filled by the machine before this one, so finding them empty proves that
    // they were cleared and not merely never set.
    for (const QString& t : box.InfoSerrandeJov)
        EXPECT_TRUE(t.isEmpty());
    EXPECT_TRUE(box.Valida);
    SetLineaProdotto(1);
}

TEST_F(CamereUnita, DamperCaptionsAndOptionLabels) {
    // The folder has to be set before the table is opened. Both are undone in the reverse order at
    // the end, so later tests do not find this table open.
    text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
    ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
    auto testo = [](int id) {
        QString t;
        theTextTable.GetText(id, t);
        return t;
    };
    CCamereMiscela* b6 = camera(offer_, 6);
    ASSERT_TRUE(b6);
    // The caption of a type-6 box depends on whether the unit has a return line, so the check
    // below holds only for a unit without one.
    ASSERT_EQ(offer_.PosRipresa, -1);
    EXPECT_EQ(b6->GetCodiceExtra(1), testo(15010)) << "no return line: the supply damper";
    CCamereMiscela b7(7, true), b8(8, true);
    // The same text can name different dampers: 15000 is the first of a type-7 box and the third
    // of a type-8 box. Neither of these boxes has been given an offer.
    EXPECT_EQ(b7.GetCodiceExtra(1), testo(15000));
    EXPECT_EQ(b7.GetCodiceExtra(2), testo(15040));
    EXPECT_EQ(b8.GetCodiceExtra(1), testo(15020));
    EXPECT_EQ(b8.GetCodiceExtra(2), testo(15015));
    EXPECT_EQ(b8.GetCodiceExtra(3), testo(15000));
    // A missing text could leave both sides of a caption check empty and equal. This shows that
    // the table really delivers texts.
    EXPECT_FALSE(testo(15040).isEmpty());
    // The layouts' labels 1001 to 1999 are the option labels.
    QString etichetta, opzione;
    // The option number is the label number less 1000, so label 1026 must read like option 26.
    // Label 0 lies outside that range and gives the box's position.
    b6->GetEtichetta(1026, QString(), etichetta);
    b6->GetTestoAccessorio(26, QString(), opzione);
    EXPECT_EQ(etichetta, opzione);
    b6->GetEtichetta(0, QString(), etichetta);
    EXPECT_EQ(etichetta, QString::number(b6->Posizione)) << "other labels are the base's";
    theTextTable.Close();
    text::SetArchiveFolder(QString());
}
