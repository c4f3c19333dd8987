// The production form's sections and omega grids on the priced demo unit
// with its transport modules prepared: the layout, the fills and their
// write-back, the end-of-editing rules of the omega grid (changed rows,
// profiles following a lengthened one) and the clicks of the sections grid
// with the host's dialogs scripted.
#include "casing/BaseFrame.h"
#include "casing/CasingRecords.h"
#include "casing/ModuleRecords.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "production/InfoProduzione.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/StartupTables.h"
#include "tests/production/DemoUnitFixture.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// Fixture that puts a form on the prepared demo unit and answers its dialogs itself. The form
// reaches the unit through the host's pointer to o_, so a test can change the unit directly and
// then fill or read a grid to see both sides agree. The dialog lambdas count their calls in
// dialoghi_ and return OK, so no window opens.
class InfoGriglie : public zantest::DemoUnitFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(zantest::DemoUnitFixture::SetUp());
        // The assertion makes SetUp return at once if preparing the unit failed. GoogleTest then
        // skips the test body but still runs TearDown, where resetting an empty form_ is harmless.
        ASSERT_NO_FATAL_FAILURE(DemoPronta(o_));
        CProduzioneInfoModel::Host h;
        h.offerta = [this] { return &o_; };
        // The values handed to the filter sheet are kept so that a test can compare them with the
        // grid row. The second array is ignored.
        h.dlgFiltri = [this](CBaseSect&, const std::array<int, 6>& valori, const std::array<int, 6>&) {
            ++dialoghi_;
            valoriFiltro_ = valori;
            return int(IDOK);
        };
        // The damper dialog reports through its reference argument whether the dampers were
        // changed, separately from the OK it returns.
        h.dlgSerrande = [this](CBaseSect&, bool& cambiata) {
            ++dialoghi_;
            cambiata = serrandaCambiata_;
            return int(IDOK);
        };
        form_ = std::make_unique<CProduzioneInfoModel>(h);
        form_->LayoutGriglie(1.0);
        // Off by default so that a test sees the effect of one step at a time. Tests about the
        // recalculation turn it on themselves before they edit.
        form_->controlli().ricalcoloAutomatico = false;
        note_->clear();
    }
    void TearDown() override {
        // The form goes first because its host lambdas capture this fixture and hand out o_, which
        // the base class's TearDown should no longer find in use.
        form_.reset();
        zantest::DemoUnitFixture::TearDown();
    }
    CMyGridWnd& omega() { return form_->grigliaOmega(); }
    // The omega grid row of a profile (0: none).
    int Riga(int modulo, int parete, int indice) {
        // Rows are found by the module, wall and profile index they carry in columns 8 to 10, not
        // by position, because the grid also holds the rows of walls that are not selected. Row 0
        // is the header, so the search starts at 1 and 0 can mean not found.
        const CMyGridWnd& g = omega();
        for (int r = 1; r <= g.griglia.rowCount(); ++r)
            if (int(g.Numero(r, 8)) == modulo && int(g.Numero(r, 9)) == parete &&
                int(g.Numero(r, 10)) == indice)
                return r;
        return 0;
    }
    // The user types a value into a cell and leaves it.
    long Modifica(CMyGridWnd& g, int riga, int colonna, const QString& valore) {
        // The order is that of a real edit: the new text is in the cell first, then the grid is
        // told which cell changed, then the form handles the end of editing.
        g.griglia.SetValue(riga, colonna, valore);
        g.OnCellaModificata(riga, colonna);
        // The cell travels packed in one number, column in the high 16 bits and row in the low 16.
        // Column 5 of row 3 gives 5 * 65536 + 3 = 327683. The row must stay below 65536 or it
        // would spill into the column. The grid's number, 1 for sections and 2 for omega, tells
        // the form which grid was edited.
        return form_->OnFineModificaCella((long(colonna) << 16) | riga, g.numero);
    }
    int TotaleOmega() const {
        int n = 0;
        // The inner loop stops at six walls or at the module's own wall count, whichever is
        // smaller, so a module with fewer walls is counted without reading past its end.
        for (const infoPannelliSezione& m : o_.Moduli)
            for (int j = 0; j < 6 && j < int(m.Pareti.size()); ++j)
                n += m.Pareti[size_t(j)].Omega.GetSize();
        return n;
    }
    // Returns the unit's own list, not a copy, so tests use it both to set up profiles and to see
    // what the form wrote. Neither index is checked here.
    CSortingArray<infoOmega>& Lista(int modulo, int parete) {
        return o_.Moduli[size_t(modulo)].Pareti[size_t(parete)].Omega;
    }

    ScopedRecordingNotifier note_;
    COffer o_;
    // Declared after o_, so even without the reset in TearDown it would be destroyed before the
    // unit its host points to.
    std::unique_ptr<CProduzioneInfoModel> form_;
    int dialoghi_ = 0;
    bool serrandaCambiata_ = true;
    std::array<int, 6> valoriFiltro_{};
};

TEST_F(InfoGriglie, LayoutGivesColumnsWidthsHeadersAndKinds) {
    // This form has no host and therefore no unit, which shows that the layout needs neither.
    CProduzioneInfoModel f;
    f.LayoutGriglie(1.5);
    const grid::GridParam& s = f.grigliaSezioni().griglia;
    const grid::GridParam& g = f.grigliaOmega().griglia;
    EXPECT_EQ(s.colCount(), 19);
    EXPECT_EQ(g.colCount(), 12);
    EXPECT_EQ(f.grigliaSezioni().numero, 1);
    EXPECT_EQ(f.grigliaOmega().numero, 2);
    EXPECT_EQ(s.colWidth(3), 195);
    EXPECT_EQ(s.colWidth(6), 117);
    // A width of zero hides a column without removing it. Column 8 of this grid still carries a
    // value, which the filter row test reads back.
    EXPECT_EQ(s.colWidth(8), 0);
    EXPECT_EQ(g.colWidth(1), 150);
    EXPECT_EQ(g.colWidth(12), 0);
    EXPECT_EQ(s.rowHeight(0), 55);
    EXPECT_EQ(g.rowHeight(0), 55);
    EXPECT_EQ(g.value(0, 3), "Pos X");
    EXPECT_EQ(g.value(0, 4), "Pos Y");
    const grid::CellStyle& pulsante = f.grigliaSezioni().stiliColonne[1];
    EXPECT_EQ(pulsante.interior, QColor(128, 128, 128));
    EXPECT_EQ(pulsante.textColor, QColor(255, 255, 255));
    EXPECT_EQ(f.grigliaOmega().stiliColonne[7].control, grid::kControlCheckBox);
}

TEST_F(InfoGriglie, UnitWithoutModulesGivesEmptyOmegaGrid) {
    form_->FillOmegaGrid();
    // The count is compared with the profiles of all the walls, not only the selected one, because
    // rows of other walls are present too.
    EXPECT_EQ(omega().griglia.rowCount(), TotaleOmega());
    o_.Moduli.clear();
    form_->FillOmegaGrid();
    // Rows refer to their modules by index, so a row left over here would name a module that is
    // gone when the grid is read back below.
    EXPECT_EQ(omega().griglia.rowCount(), 0);
    EXPECT_EQ(omega().modoScorrimento, 8);
    form_->ReadOmegaGrid(); // nothing to write back, nothing breaks
}

TEST_F(InfoGriglie, OtherWallsRowsStayWithHeightZeroAndAllWallsKeepThem) {
    ASSERT_GT(TotaleOmega(), 0);
    form_->controlli().parete = 1;
    form_->FillOmegaGrid();
    const CMyGridWnd& g = omega();
    ASSERT_EQ(g.griglia.rowCount(), TotaleOmega());
    // Counts the rows of the selected wall, so that the check after the loop proves the visible
    // case was really met and not only the hidden one.
    int visibili = 0;
    for (int r = 1; r <= g.griglia.rowCount(); ++r) {
        const bool parete1 = int(g.Numero(r, 9)) == 1;
        // Comparing the two conditions tests both directions: a row of another wall must have
        // height zero and a row of wall 1 must not.
        EXPECT_EQ(g.griglia.rowHeight(r) == 0, !parete1) << r;
        visibili += parete1;
        EXPECT_EQ(g.griglia.value(r, 1), QStringLiteral("Sect. %1").arg(int(g.Numero(r, 8)) + 1));
        // The module name is static text; the data cells are white and editable.
        EXPECT_TRUE(g.griglia.style(r, 1).readOnly.value_or(false)) << r;
        for (int c = 1; c <= 7; ++c)
            EXPECT_EQ(g.griglia.style(r, c).interior, QColor(255, 255, 255)) << r << "," << c;
        for (int c = 2; c <= 7; ++c)
            EXPECT_FALSE(g.griglia.style(r, c).readOnly.value_or(false)) << r << "," << c;
    }
    EXPECT_GT(visibili, 0);

    // Written back with all walls, every wall keeps its profiles (in whole mm).
    const std::vector<infoPannelliSezione> prima = o_.Moduli;
    // The hidden rows count only while this flag is set. It must be set before the read, since the
    // comparison below covers all six walls and not just the selected one.
    form_->m_bTuttePareti = true;
    form_->ReadOmegaGrid();
    for (size_t i = 0; i < prima.size(); ++i)
        for (int j = 0; j < 6; ++j) {
            const CSortingArray<infoOmega>& a = prima[i].Pareti[size_t(j)].Omega;
            const CSortingArray<infoOmega>& b = Lista(int(i), j);
            ASSERT_EQ(a.GetSize(), b.GetSize()) << i << "/" << j;
            for (int k = 0; k < a.GetSize(); ++k) {
                EXPECT_EQ(b[k].POSXOMEGA, std::round(a[k].POSXOMEGA));
                EXPECT_EQ(b[k].LUNGHEZZA, std::round(a[k].LUNGHEZZA));
                EXPECT_EQ(b[k].ORIZZONTALE, a[k].ORIZZONTALE);
                EXPECT_EQ(b[k].bordo, a[k].bordo); // not shown, kept
            }
        }

    // Only the selected wall: the other walls' lists are left as they are.
    Lista(0, 0).RemoveAll();
    // The grid still holds the rows of wall 0 from the earlier fill while that wall's list is now
    // empty. With the flag off the read must not bring them back, so the list stays at zero.
    form_->m_bTuttePareti = false;
    form_->ReadOmegaGrid();
    EXPECT_EQ(Lista(0, 0).GetSize(), 0);
    EXPECT_EQ(Lista(0, 1).GetSize(), prima[0].Pareti[1].Omega.GetSize());
}

TEST_F(InfoGriglie, OnlyTheNoOffsetCheckBoxCountsAsChanged) {
    form_->controlli().ricalcoloAutomatico = true;
    form_->controlli().parete = 1;
    ASSERT_GT(Lista(0, 1).GetSize(), 0);
    form_->FillOmegaGrid();
    const int riga = Riga(0, 1, 0);
    ASSERT_GT(riga, 0);
    // A full copy rather than a reference, because the edits below apply the grid to the unit and
    // the old positions are needed afterwards for comparison.
    const std::vector<infoPannelliSezione> prima = o_.Moduli;

    // Retyping the same length is no change: the grid is applied at once.
    EXPECT_EQ(Modifica(omega(), riga, 5, omega().griglia.value(riga, 5)), 1);
    EXPECT_FALSE(omega().modificata);

    // Ticking column 7 alone is a change: the structure step applies it.
    const bool nuovo = !Lista(0, 1)[0].SOLODIVISIONE;
    // The grid is filled again and the row looked up anew because the edit above was applied to
    // the unit. The new tick is the opposite of the stored one, so it is a real change whatever
    // the demo unit holds.
    form_->FillOmegaGrid();
    EXPECT_EQ(Modifica(omega(), Riga(0, 1, 0), 7, nuovo ? "1" : "0"), 1);
    EXPECT_FALSE(omega().cellaCambiata);
    EXPECT_FALSE(form_->m_bSalvato);
    EXPECT_EQ(Lista(0, 1)[0].SOLODIVISIONE, nuovo);
    for (int k = 0; k < Lista(0, 1).GetSize(); ++k) {
        EXPECT_EQ(Lista(0, 1)[k].POSXOMEGA, prima[0].Pareti[1].Omega[k].POSXOMEGA);
        EXPECT_EQ(Lista(0, 1)[k].POSYOMEGA, prima[0].Pareti[1].Omega[k].POSYOMEGA);
        EXPECT_EQ(Lista(0, 1)[k].LUNGHEZZA, prima[0].Pareti[1].Omega[k].LUNGHEZZA);
    }

    // The header row and a row naming a missing profile are ignored.
    omega().OnCellaModificata(0, 3);
    // The result is 0 for an ignored cell, against 1 for the handled edits above.
    EXPECT_EQ(form_->OnFineModificaCella((3L << 16) | 0, 2), 0);
}

TEST_F(InfoGriglie, LengtheningAHorizontalMovesTheVerticalAtItsEnd) {
    // The profile width is the module's own when it is positive, otherwise the unit's profile
    // size. The expected positions depend on it, so it is worked out here instead of being written
    // as a number.
    const double e = o_.Moduli[0].LarghezzaOmega > 0 ? o_.Moduli[0].LarghezzaOmega : o_.GetProfiloSerie(-1);
    CSortingArray<infoOmega>& lista = Lista(0, 1);
    lista.RemoveAll();
    infoOmega h, v, h2, lontano;
    // The horizontal h runs from 100 to 100 + 400 = 500, where the post v stands. The second
    // horizontal h2 starts at 500 + e, the far side of that post, and ends at 700 + e.
    h.ORIZZONTALE = true, h.POSXOMEGA = 100, h.POSYOMEGA = 500, h.LUNGHEZZA = 400;
    v.POSXOMEGA = 500, v.POSYOMEGA = 0, v.LUNGHEZZA = 1000;
    h2.ORIZZONTALE = true, h2.POSXOMEGA = 500 + e, h2.POSYOMEGA = 300, h2.LUNGHEZZA = 200;
    lontano.POSXOMEGA = 900, lontano.LUNGHEZZA = 1000; // ends nowhere near: stays
    // The order of adding fixes the indices used below: h is 0, v is 1, h2 is 2 and lontano is 3.
    for (const infoOmega& o : {h, v, h2, lontano})
        lista.FindOrAdd(o);
    form_->controlli().parete = 1;
    form_->controlli().spostaOmegaAdiacenti = true;
    form_->FillOmegaGrid();

    // With length 450 the end of h moves to 550, and v follows it there. The start of h2 moves by
    // the same 50 to 550 + e, and its length drops from 200 to 150 so that its far end stays at
    // 700 + e.
    EXPECT_EQ(Modifica(omega(), Riga(0, 1, 0), 5, "450"), 1);
    EXPECT_EQ(lista[1].POSXOMEGA, 550);
    EXPECT_EQ(lista[0].LUNGHEZZA, 450);
    EXPECT_EQ(lista[2].POSXOMEGA, 550 + e);
    EXPECT_EQ(lista[2].LUNGHEZZA, 150);
    EXPECT_EQ(lista[3].POSXOMEGA, 900);
    EXPECT_EQ(omega().griglia.value(Riga(0, 1, 1), 3), "550");

    // Without the option nothing follows.
    form_->controlli().spostaOmegaAdiacenti = false;
    form_->FillOmegaGrid();
    // The end of h would now be at 600, but with the option off v keeps the 550 it got from the
    // previous edit.
    Modifica(omega(), Riga(0, 1, 0), 5, "500");
    EXPECT_EQ(lista[1].POSXOMEGA, 550);
}

TEST_F(InfoGriglie, JunctionLengthCellIsYellowAndReadOnly) {
    CBaseSect* giunzione = o_.AddSezione(unsigned(SezGiunzione), -1);
    ASSERT_NE(giunzione, nullptr);
    form_->FillSezioniGrid();
    const CMyGridWnd& g = form_->grigliaSezioni();
    ASSERT_EQ(g.griglia.rowCount(), o_.GetNumSezioni());
    for (int r = 1; r <= g.griglia.rowCount(); ++r) {
        const grid::CellStyle st = g.griglia.style(r, 4);
        // Grid rows count from 1 and sections from 0, hence r - 1. The junction added above makes
        // sure the loop meets the read-only case.
        const bool senza = o_.GetSezione(r - 1)->GetTipo() == SezGiunzione;
        EXPECT_EQ(st.readOnly.value_or(false), senza) << r;
        if (senza) {
            EXPECT_EQ(st.interior, QColor(255, 255, 0));
        }
    }
    EXPECT_EQ(g.rigaCorrente, 1);
    EXPECT_EQ(g.colonnaCorrente, 3);
}

TEST_F(InfoGriglie, SectionsGridRoundTripAndNonNumbers) {
    CBaseSect* s = o_.GetSezione(0);
    ASSERT_NE(s, nullptr);
    // The fraction shows the rounding: the cell reads 1234, and reading the grid back stores 1234
    // in the section, so the 0.4 is lost after one round trip.
    s->LunghezzaProduzione = 1234.4;
    s->BaseProduzione = 810;
    form_->FillSezioniGrid();
    CMyGridWnd& g = form_->grigliaSezioni();
    EXPECT_EQ(g.griglia.value(1, 3), s->GetNomeSezione(0));
    EXPECT_EQ(g.griglia.value(1, 6), "1234");
    EXPECT_EQ(g.griglia.value(1, 7), "810");
    const QString lunghezza = g.griglia.value(1, 4);
    form_->ReadSezioniGrid(true, false);
    EXPECT_EQ(s->LunghezzaCustom, lunghezza.toDouble());
    EXPECT_EQ(s->AltezzaCustom, g.griglia.value(1, 5).toDouble());
    EXPECT_EQ(s->LunghezzaProduzione, 1234);
    EXPECT_EQ(s->BaseProduzione, 810);

    // Text that is not a number is read as 0 and is not refused. The valid 1200 in column 5 is set
    // for the same read, which shows that one bad cell does not keep the others from being taken.
    g.griglia.SetValue(1, 7, "abc");
    g.griglia.SetValue(1, 5, "1200");
    form_->ReadSezioniGrid(true, false);
    EXPECT_EQ(s->BaseProduzione, 0);
    EXPECT_EQ(s->AltezzaCustom, 1200);
}

TEST_F(InfoGriglie, DamperClickNoticeAndLengthIndependentBox) {
    CBaseSect* box = nullptr;
    int riga = 0;
    for (int i = 0; i < o_.GetNumSezioni() && !box; ++i) {
        if (o_.GetSezione(i)->GetTipo() == SezCameraMiscela) {
            box = o_.GetSezione(i);
            riga = i + 1;
        }
    }
    // If the demo unit has no mixing box one is added, and its row is then the last one. The fill
    // below has to come after this so that the row exists.
    if (!box) {
        box = zantest::AggiungiSezione(o_, SezCameraMiscela);
        riga = o_.GetNumSezioni();
    }
    ASSERT_NE(box, nullptr);
    box->Accessori[26].valore = 0;
    form_->FillSezioniGrid();
    // A click uses the same packing as an edit, here column 1 in the high half. The trailing 1
    // names the sections grid.
    EXPECT_EQ(form_->OnClickCella((1L << 16) | riga, 1), 1);
    EXPECT_EQ(dialoghi_, 1);
    ASSERT_EQ(note_->texts().size(), 1);
    EXPECT_TRUE(note_->texts()[0].contains("serranda"));
    // The structure recalculation applied the sections grid.
    EXPECT_FALSE(form_->grigliaSezioni().modificata);
    EXPECT_FALSE(form_->m_bSalvato);

    // Option 26 at 63: the length does not follow the dampers, no notice.
    note_->clear();
    box->Accessori[26].valore = 63;
    // The dialog opens again and still reports a change, so the count goes to 2. Only the notice
    // is left out.
    form_->OnClickCella((1L << 16) | riga, 1);
    EXPECT_EQ(dialoghi_, 2);
    EXPECT_TRUE(note_->texts().isEmpty());

    // Column 3 and a header row do nothing.
    form_->OnClickCella((3L << 16) | riga, 1);
    form_->OnClickCella((1L << 16) | 0, 1);
    EXPECT_EQ(dialoghi_, 2);
}

TEST_F(InfoGriglie, FilterRowCarriesItsBankValuesToTheSheet) {
    int riga = 0;
    CFiltri* f = nullptr;
    for (int i = 0; i < o_.GetNumSezioni() && !f; ++i) {
        if (COffer::IsFiltro(o_.GetSezione(i))) {
            // If the cast gives null the pointer stays empty and the loop goes on to the next
            // section, so the search ends only on an object that really is a CFiltri.
            f = dynamic_cast<CFiltri*>(o_.GetSezione(i));
            riga = i + 1;
        }
    }
    ASSERT_NE(f, nullptr);
    // The values differ from one another and include a zero, so two swapped columns or a dropped
    // value would show up in the comparison.
    f->Celle[0].Righe = 3, f->Celle[0].Colonne = 4, f->Celle[1].Righe = 1, f->Celle[1].Colonne = 0;
    f->Celle[0].IdFiltro = 11, f->Celle[1].IdFiltro = 12;
    form_->FillSezioniGrid();
    const std::array<int, 6> attesi{3, 4, 1, 0, 11, 12};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(form_->grigliaSezioni().griglia.value(riga, 8 + k).toInt(), attesi[size_t(k)]);
    // Set by hand first, so that the false checked below can only come from the click.
    form_->m_bSalvato = true;
    form_->OnClickCella((1L << 16) | riga, 1);
    EXPECT_EQ(dialoghi_, 1);
    EXPECT_EQ(valoriFiltro_, attesi);
    EXPECT_FALSE(form_->m_bSalvato);
    // Column 2 of a filter section opens nothing.
    form_->OnClickCella((2L << 16) | riga, 1);
    EXPECT_EQ(dialoghi_, 1);
}

TEST_F(InfoGriglie, FloorPostMoveCarriesTheBaseFrameReinforcementExactly) {
    infoPannelliSezione& m = o_.Moduli[0];
    const double P = o_.GetProfiloSerie(-1);
    // The reinforcement lies under the middle of the post: its position plus the frame offset t
    // plus half the profile width. If t and e are both 40, a post at 1000 has it at 1000 + 40 + 20
    // = 1060, and moving the post to 1050 takes it to 1110.
    const double t = m.OffsetTelaio > 0 ? m.OffsetTelaio : P, e = m.LarghezzaOmega > 0 ? m.LarghezzaOmega : P;
    CSortingArray<infoOmega>& lista = Lista(0, 5);
    lista.RemoveAll();
    infoOmega v;
    v.POSXOMEGA = 1000, v.POSYOMEGA = 0, v.LUNGHEZZA = 800;
    lista.FindOrAdd(v);
    infoBasamento sotto, accanto;
    sotto.BRINFORZO = 1, sotto.SUBASE = 1, sotto.XRINFORZO = 1000 + t + e / 2;
    accanto = sotto;
    accanto.XRINFORZO = sotto.XRINFORZO + 0.5; // not exactly under the post: stays
    // The near miss is put first on purpose. A search that settled for the first reinforcement
    // close to the post would move entry 0 instead of entry 1, and both checks below would fail.
    m.Basamento = {accanto, sotto};
    form_->controlli().parete = 5;
    form_->FillOmegaGrid();
    o_.BasamentoCambiato = false;
    EXPECT_EQ(Modifica(omega(), Riga(0, 5, 0), 3, "1050"), 1);
    EXPECT_EQ(m.Basamento[1].XRINFORZO, 1050 + t + e / 2);
    EXPECT_EQ(m.Basamento[0].XRINFORZO, 1000 + t + e / 2 + 0.5);
    EXPECT_FALSE(o_.BasamentoCambiato); // restored after the edit
    // A typed fraction is read as whole millimetres.
    form_->FillOmegaGrid();
    omega().griglia.SetValue(Riga(0, 5, 0), 5, "812.4");
    // The cell was set without reporting a change, and the read still takes it: it goes by the
    // cell contents and not by a changed mark.
    form_->ReadOmegaGrid();
    EXPECT_EQ(lista[0].LUNGHEZZA, 812);
}

TEST_F(InfoGriglie, AddingAHorizontalOnAPanelCentresItInTheOpening) {
    form_->controlli().parete = 1;
    infoPannelliSezione& m = o_.Moduli[0];
    ASSERT_FALSE(m.Pareti[1].Sviluppi.empty());
    const svilPann& pan = m.Pareti[1].Sviluppi[0];
    const double e = m.LarghezzaOmega > 0 ? m.LarghezzaOmega : o_.GetProfiloSerie(-1);
    form_->FillOmegaGrid();
    const int righe = omega().griglia.rowCount(), n = Lista(0, 1).GetSize();
    o_.PannelloSelezionato = -1;
    form_->AddOmegaOnPanel(true, false); // no module or panel selected: nothing
    EXPECT_EQ(omega().griglia.rowCount(), righe);

    o_.ModuloScelto = 0;
    o_.PannelloSelezionato = 0;
    // The two arguments come back as the new profile's horizontal flag and its no-offset flag, as
    // the checks below show.
    form_->AddOmegaOnPanel(true, true);
    ASSERT_EQ(omega().griglia.rowCount(), righe + 1);
    EXPECT_EQ(omega().griglia.value(righe + 1, 1), "Sect. 1 ");
    EXPECT_TRUE(omega().modificata);
    EXPECT_EQ(o_.PareteScelta, -1);
    ASSERT_EQ(Lista(0, 1).GetSize(), n + 1);
    const infoOmega& nuovo = Lista(0, 1)[n];
    EXPECT_TRUE(nuovo.ORIZZONTALE);
    EXPECT_TRUE(nuovo.SOLODIVISIONE);
    EXPECT_EQ(nuovo.POSXOMEGA, std::round(pan.posx));
    // The position is the profile's edge, so half its width is taken off the middle of the
    // opening. With posy 0, a clear height of 1000 and a width of 40 this is 500 - 20 = 480, and
    // the profile covers 480 to 520.
    EXPECT_EQ(nuovo.POSYOMEGA, std::round(pan.posy + pan.lucey / 2 - e / 2));
    EXPECT_EQ(nuovo.LUNGHEZZA, std::round(pan.lucex));
}

TEST_F(InfoGriglie, EditingARowAddedWithoutRecalculationActsOnItsOwnProfile) {
    // Without automatic recalculation the grid is not filled again after an
    // add: the read names the new profile in its row, and its edit does not
    // act on profile 0.
    CSortingArray<infoOmega>& lista = Lista(0, 1);
    lista.RemoveAll();
    infoOmega v, h;
    v.POSXOMEGA = 500, v.POSYOMEGA = 0, v.LUNGHEZZA = 1000;
    h.ORIZZONTALE = true, h.POSXOMEGA = 100, h.POSYOMEGA = 300, h.LUNGHEZZA = 400; // ends on v
    lista.FindOrAdd(v);
    lista.FindOrAdd(h);
    form_->controlli().parete = 1;
    form_->controlli().spostaOmegaAdiacenti = true;
    form_->FillOmegaGrid();
    o_.ModuloScelto = 0;
    o_.PannelloSelezionato = 0;
    form_->AddOmegaOnPanel(false, false);
    const int riga = omega().griglia.rowCount();
    ASSERT_EQ(lista.GetSize(), 3);
    ASSERT_EQ(omega().griglia.value(riga, 10), "2");
    const double x = omega().Numero(riga, 3);
    // If the edit acted on profile 0, the post v would move and, with the option on, drag the end
    // of h, which lies at 100 + 400 = 500. The unchanged 500 and 400 below rule that out.
    Modifica(omega(), riga, 3, QString::number(x + 10));
    EXPECT_EQ(lista[0].POSXOMEGA, 500);
    EXPECT_EQ(lista[1].LUNGHEZZA, 400);
}

TEST_F(InfoGriglie, AfterADeleteWithoutRecalculationRowsStillNameTheirProfiles) {
    CSortingArray<infoOmega>& lista = Lista(0, 1);
    lista.RemoveAll();
    infoOmega a, v, h;
    // The values 5, 7 and 9 serve as marks. They tell after the delete whether a profile kept its
    // own data or took over that of a neighbour.
    a.POSXOMEGA = 100, a.LUNGHEZZA = 1000, a.valore = 5;
    v.POSXOMEGA = 500, v.LUNGHEZZA = 1000, v.valore = 7;
    h.ORIZZONTALE = true, h.POSXOMEGA = 100, h.POSYOMEGA = 300, h.LUNGHEZZA = 400, h.valore = 9; // ends on v
    for (const infoOmega& p : {a, v, h})
        lista.FindOrAdd(p);
    form_->controlli().parete = 1;
    form_->controlli().spostaOmegaAdiacenti = true;
    form_->FillOmegaGrid();
    omega().rigaCorrente = Riga(0, 1, 0);
    // The click is needed because a delete without one does nothing. The current row is chosen
    // before it.
    omega().OnCellaCliccata(omega().rigaCorrente, 3);
    form_->OnEliminaOmega();
    ASSERT_EQ(lista.GetSize(), 2);
    // Deleting index 0 moves v from 1 to 0 and h from 2 to 1. The rows must carry these new
    // indices although the grid is not recalculated, otherwise a later edit would reach the wrong
    // profile.
    const int rigaV = Riga(0, 1, 0), rigaH = Riga(0, 1, 1);
    ASSERT_GT(rigaV, 0);
    ASSERT_GT(rigaH, 0);
    EXPECT_EQ(omega().Numero(rigaV, 3), 500);
    EXPECT_EQ(omega().Numero(rigaH, 3), 100);

    // Reading again keeps each profile's own hidden values.
    form_->ReadOmegaGrid();
    EXPECT_EQ(lista[0].valore, 7);
    EXPECT_EQ(lista[1].valore, 9);

    // Moving the post drags the end of the horizontal that ends on it.
    Modifica(omega(), rigaV, 3, "510");
    // The horizontal still starts at 100 and now ends at 510, which gives 410.
    EXPECT_EQ(lista[1].LUNGHEZZA, 410);
}

TEST_F(InfoGriglie, RingOnAFullHeightPanelAddsAPostOnWallsBDEAndF) {
    form_->controlli().parete = 1;
    infoPannelliSezione& m = o_.Moduli[0];
    ASSERT_GE(m.Pareti.size(), 6u);
    ASSERT_FALSE(m.Pareti[1].Sviluppi.empty());
    svilPann& pan = m.Pareti[1].Sviluppi[0];
    const double P = o_.GetProfiloSerie(-1);
    const double e = m.LarghezzaOmega > 0 ? m.LarghezzaOmega : P;
    pan.posy = 0;
    // The full height is the module height less two profiles, and this panel is 1 mm short of it.
    // With 1000 and 40 the limit is 920 and the panel has 919.
    pan.lucey = m.AltezzaModulo - 2 * P - 1; // not full height: nothing
    form_->FillOmegaGrid();
    const int righe = omega().griglia.rowCount();
    o_.ModuloScelto = 0;
    o_.PannelloSelezionato = 0;
    form_->AddOmegaRing();
    EXPECT_EQ(omega().griglia.rowCount(), righe);

    pan.lucey = m.AltezzaModulo - 2 * P;
    // The expected values come from a copy, so they do not depend on what the command does to the
    // unit's panels.
    const svilPann copia = pan;
    std::array<int, 6> prima{};
    for (int j = 0; j < 6; ++j)
        prima[size_t(j)] = Lista(0, j).GetSize();
    form_->AddOmegaRing();
    EXPECT_EQ(o_.PareteScelta, -1);
    EXPECT_TRUE(omega().modificata);
    for (int j = 0; j < 6; ++j) {
        // Walls are numbered from 0 for A, so B, D, E and F are 1, 3, 4 and 5. Walls A and C, 0
        // and 2, must not have the post.
        const bool anello = j == 1 || j == 3 || j == 4 || j == 5;
        const CSortingArray<infoOmega>& l = Lista(0, j);
        bool trovato = false;
        // The whole list is searched because the place of the new post in it is not assumed. On
        // walls 1 and 3 it is as long as the panel's clear height, on 4 and 5 as long as the
        // module base.
        for (int k = 0; k < l.GetSize(); ++k)
            trovato |=
                !l[k].ORIZZONTALE && l[k].POSXOMEGA == std::round(copia.posx + copia.lucex / 2 - e / 2) &&
                l[k].POSYOMEGA == 0 && l[k].LUNGHEZZA == std::round(j <= 3 ? copia.lucey : m.BaseModulo);
        EXPECT_EQ(trovato, anello) << "wall " << j << " had " << prima[size_t(j)] << " has " << l.GetSize();
    }
}

TEST_F(InfoGriglie, DeleteARowAfterAClick) {
    form_->controlli().parete = 1;
    const int n = Lista(0, 1).GetSize();
    ASSERT_GT(n, 1);
    form_->FillOmegaGrid();
    const int righe = omega().griglia.rowCount();
    omega().rigaCorrente = Riga(0, 1, 0);
    form_->OnEliminaOmega(); // no click yet: nothing
    EXPECT_EQ(omega().griglia.rowCount(), righe);

    EXPECT_TRUE(omega().OnCellaCliccata(Riga(0, 1, 0), 3));
    EXPECT_TRUE(omega().cliccata);
    form_->OnEliminaOmega();
    EXPECT_EQ(omega().griglia.rowCount(), righe - 1);
    // The current row moves to the last remaining one, not to the row that took the deleted one's
    // place.
    EXPECT_EQ(omega().rigaCorrente, righe - 1);
    EXPECT_EQ(Lista(0, 1).GetSize(), n - 1);
    EXPECT_EQ(o_.PareteScelta, -1);
}

TEST_F(InfoGriglie, MovingAPostBesideADoorRebuildsTheModuleDimensions) {
    int quote = 0;
    // The rebuild of the dimensions is replaced by a counter, so the test sees whether it was
    // asked for without running it.
    form_->calcolaQuoteModuli = [&](COffer&) { ++quote; };
    infoPannelliSezione& m = o_.Moduli[0];
    ASSERT_GT(m.Pareti.size(), 1u);
    std::vector<svilPann>& pannelli = m.Pareti[1].Sviluppi;
    ASSERT_FALSE(pannelli.empty());
    pannelli[0].bDoor = 0;
    pannelli[0].bSoloLamiera = false;
    CSortingArray<infoOmega>& lista = Lista(0, 1);
    lista.RemoveAll();
    infoOmega v;
    // Panel 0 is named as the neighbour after the post, so its door flag alone separates the two
    // halves of this test.
    v.POSXOMEGA = 500, v.POSYOMEGA = 0, v.LUNGHEZZA = 1000, v.pannelloDopo = 0;
    lista.FindOrAdd(v);
    form_->controlli().parete = 1;
    form_->controlli().ricalcoloAutomatico = true;
    form_->FillOmegaGrid();

    // No door beside the post: the module dimensions stay.
    ASSERT_EQ(Modifica(omega(), Riga(0, 1, 0), 3, "510"), 1);
    EXPECT_EQ(quote, 0);

    // A door on its right: the door data follow and the dimensions are rebuilt.
    lista.RemoveAll();
    // The first edit moved the post to 510, so the list starts again from the original profile at
    // 500.
    lista.FindOrAdd(v);
    std::vector<svilPann>& dopo = o_.Moduli[0].Pareti[1].Sviluppi;
    ASSERT_FALSE(dopo.empty());
    dopo[0].bDoor = 1;
    dopo[0].bSoloLamiera = false;
    CBaseSect* dietro = o_.FindSezioneAQuota(&dopo[0], &o_.Moduli[0]);
    ASSERT_NE(dietro, nullptr);
    // Cleared so that the 1 checked below must come from the edit.
    dietro->PortaEsecutivo = 0;
    form_->FillOmegaGrid();
    ASSERT_EQ(Modifica(omega(), Riga(0, 1, 0), 3, "520"), 1);
    EXPECT_EQ(dietro->PortaEsecutivo, 1);
    EXPECT_EQ(quote, 1);
}

TEST_F(InfoGriglie, ReturnLineLengthsAreGrey) {
    // The upper deck (whether or not the unit has a return split), and in a
    // stacked unit every section before the return split.
    struct Caso {
        bool verticale;
        int posRipresa;
        int sopra; // index of the section on the upper deck, -1 none
        // Indices of the sections expected in grey, counted from 0. The others must be white.
        std::vector<int> grigie;
    };
    // With the split at 3 in a stacked unit, sections 0 to 2 lie before it and are grey. The same
    // split in an unstacked unit greys nothing, and neither does a stacked unit without a split.
    const Caso casi[] = {
        {false, -1, 0, {0}}, {true, 3, -1, {0, 1, 2}}, {false, 3, -1, {}}, {true, -1, -1, {}}};
    for (const Caso& c : casi) {
        o_.Verticale = c.verticale;
        o_.PosRipresa = c.posRipresa;
        // The flag is written for all the sections in each case, so an upper deck set by an
        // earlier case does not carry over. With -1 no index matches and it is cleared everywhere.
        for (int i = 0; i < o_.GetNumSezioni(); ++i)
            o_.GetSezione(i)->Sopra = i == c.sopra;
        form_->FillSezioniGrid();
        const CMyGridWnd& g = form_->grigliaSezioni();
        for (int r = 1; r <= g.griglia.rowCount(); ++r) {
            const bool grigia = std::find(c.grigie.begin(), c.grigie.end(), r - 1) != c.grigie.end();
            EXPECT_EQ(g.griglia.style(r, 4).interior, grigia ? QColor(128, 128, 128) : QColor(255, 255, 255))
                << "row " << r << " stacked " << c.verticale << " split " << c.posRipresa;
        }
    }
}

} // namespace
