// The size dialogs' rules: the module's limit check and its question, the
// omegas and dampers that follow new module sizes, the unit's trial fit and
// its misfit message, the silencer's gap and refusals, the fan settings'
// write-back and changed flag.
#include "production/DimDialoghi.h"
#include "casing/ModuleRecords.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionTypes.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "sections/silencer/Silenziatore.h"
#include "tests/sections/ModelFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// A language table with the dialogs' texts, whose texts a test may change.
class DimDialoghi : public ::testing::Test {
protected:
    // Sets up a language database of its own for the test in a temporary folder, from the schema
    // and two seed files, and opens the global text table on it. The dialogs read their texts from
    // that table, so derived fixtures run this first.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QString e;
        db_ = dir_.path() + QStringLiteral("/language.mdb");
        ASSERT_TRUE(zantest::buildDatabase(
            db_,
            {"data/db/language.schema.sql", "data/db/language.seed.sql", "data/db/language-dim57d.seed.sql"},
            &e))
            << e.toStdString();
        // Open is given a table name and no path, so the archive folder has to be set before it,
        // with its trailing slash.
        text::SetArchiveFolder(dir_.path() + QLatin1Char('/'));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("Italiano"), 0));
    }
    // theTextTable and the archive folder are global and outlive the test, while the temporary
    // folder is deleted with dir_. Closing and resetting both keeps the next test from reading a
    // folder that is gone.
    void TearDown() override {
        theTextTable.Close();
        text::SetArchiveFolder(QString());
    }
    // Changes one text in the database file and opens the table again so that the dialogs see it.
    // An UPDATE that matches no row is not an SQL error, so the id must be in the seed for the
    // text to change.
    void ImpostaTesto(int id, const QString& testo) {
        theTextTable.Close();
        {
            // The inner block ends this writing connection before the text table is opened on the
            // same file again.
            db::Database d;
            ASSERT_TRUE(d.open(db_, db::Access::ReadWrite));
            ASSERT_TRUE(d.exec(QStringLiteral("UPDATE \"Italiano\" SET \"DESCR\" = ? WHERE \"IDDESCR\" = ?"),
                               {testo, id}));
        }
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("Italiano"), 0));
    }
    QTemporaryDir dir_;
    QString db_;
    // Takes the place of the message boxes: it records text, title and buttons and gives the
    // scripted answers, so OnOK can ask its question inside a test.
    ScopedRecordingNotifier note_;
};

// A module of inner width 1400, height 2000 and inner length 2900 with a
// 50 mm profile override.
class DimModulo : public DimDialoghi {
protected:
    // The dialog's width and length are the inner sizes plus two profiles: 1400 + 2 x 50 = 1500
    // and 2900 + 2 x 50 = 3000. The length thus starts exactly on its limit of 3000, which does
    // not count as an excess.
    void SetUp() override {
        DimDialoghi::SetUp();
        o_.AltezzaMaxMonoblocco = 2600;
        o_.LunghezzaMaxModulo = 3000;
        o_.Moduli.resize(1);
        infoPannelliSezione& m = modulo();
        m.OffsetTelaio = 50;
        m.BaseModulo = 1400;
        m.AltezzaModulo = 2000;
        m.LunghezzaInterna = 2900;
        m.PosX = 10;
        m.PosY = 20;
        m.PosZ = 30;
    }
    // A reference into the offer, so the tests see what OnOK writes to the module.
    infoPannelliSezione& modulo() { return o_.Moduli.front(); }
    // Adds one omega to the wall with index parete. Direction and position identify it in the
    // tests below, and the length is the value a new module size may change.
    void Omega(int parete, bool orizz, double x, double y, double len) {
        infoOmega r;
        r.ORIZZONTALE = orizz;
        r.POSXOMEGA = x;
        r.POSYOMEGA = y;
        r.LUNGHEZZA = len;
        modulo().Pareti[size_t(parete)].Omega.FindOrAdd(r);
    }
    COffer o_;
};

// Width and length are shown with both profiles added, 1400 + 100 and 2900 + 100, while the height
// of 2000 and the three positions are shown as stored.
TEST_F(DimModulo, StartValuesAndEnabling) {
    CDlgDimModuloModel d(o_, modulo());
    EXPECT_EQ(d.Profilo(), 50);
    EXPECT_EQ(d.Base, 1500);
    EXPECT_EQ(d.Altezza, 2000);
    EXPECT_EQ(d.Lunghezza, 3000);
    EXPECT_EQ(d.PosX, 10);
    EXPECT_EQ(d.PosY, 20);
    EXPECT_EQ(d.PosZ, 30);
    EXPECT_FALSE(d.LunghezzaAbilitata());
    modulo().TipoModulo = 1;
    EXPECT_TRUE(CDlgDimModuloModel(o_, modulo()).LunghezzaAbilitata());
    // The length can be edited on either of two conditions: TipoModulo 1, or the two VanoTecnico
    // values set. The type goes back to 0 so that the second condition is tested alone.
    modulo().TipoModulo = 0;
    o_.VanoTecnico = 1;
    o_.NumModuliVanoTecnico = 1;
    EXPECT_TRUE(CDlgDimModuloModel(o_, modulo()).LunghezzaAbilitata());
    // Without its override the series' profile size.
    modulo().OffsetTelaio = -1;
    EXPECT_EQ(CDlgDimModuloModel(o_, modulo()).Profilo(), o_.GetProfiloSerie(-1));
}

// Label 910055 shows its own text as long as 910057 has one. Once 910057 is blank, the text of
// 910050 is used with its X turned into Y: "Quota X" gives "Quota Y", and "Posizione laterale" is
// passed over.
TEST_F(DimModulo, WithoutAZLabelTheYLabelComesFromTheXLabel) {
    EXPECT_EQ(CDlgDimModuloModel::Etichetta(910055), theTextTable.Text(910055));
    ImpostaTesto(910050, QStringLiteral("Quota X"));
    ImpostaTesto(910055, QStringLiteral("Posizione laterale"));
    EXPECT_EQ(CDlgDimModuloModel::Etichetta(910055), QStringLiteral("Posizione laterale"));
    // Text made of blanks counts as no text, the same as an empty one.
    ImpostaTesto(910057, QStringLiteral("  "));
    EXPECT_EQ(CDlgDimModuloModel::Etichetta(910055), QStringLiteral("Quota Y"));
}

// The limits here are 2400 for the width, 2600 for the height and 3000 for the length. A size on
// its limit is still within it, as 2400 and 2401 show. One excess passes without a word, two bring
// up the question, and so does a length of 0 on its own.
TEST_F(DimModulo, LimitsAskTheQuestionOnlyForTwoExcesses) {
    struct Caso {
        double base, altezza, lunghezza;
        bool domanda;
    };
    const Caso casi[] = {
        {2500, 2000, 3500, true},  // too wide and too long
        {2500, 2000, 3000, false}, // too wide alone
        {2400, 2700, 3000, false}, // too tall, 2400 wide
        {2401, 2700, 3000, true},  // too tall and too wide
        {2000, 2700, 3001, true},  // too tall and too long
        {2000, 2000, 3500, false}, // too long alone
        {2000, 2000, 0, true},     // no length
    };
    const QString domanda = theTextTable.Text(910031);
    ASSERT_FALSE(domanda.trimmed().isEmpty());
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.base << " x " << c.altezza << " x " << c.lunghezza);
        // The accepted cases write the module, so it is copied here and put back at the end of the
        // round. Otherwise the next case would start from, say, an inner width of 2400 instead of
        // 1400.
        infoPannelliSezione prima = modulo();
        CDlgDimModuloModel d(o_, modulo());
        d.Base = c.base;
        d.Altezza = c.altezza;
        d.Lunghezza = c.lunghezza;
        note_->clear();
        // The answer has to be queued before OnOK, because the question is asked and answered
        // inside that call.
        if (c.domanda) note_->scriptAnswer(IDNO);
        const int esito = d.OnOK();
        const auto m = note_->messages();
        if (c.domanda) {
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0].text, domanda);
            EXPECT_EQ(m[0].title, domanda);
            EXPECT_EQ(m[0].buttons, MsgButtons::YesNo);
            EXPECT_EQ(esito, dimdlg::kRestaAperto);
            // Answering No leaves the module unwritten, so the user can correct the sizes in the
            // open dialog.
            EXPECT_EQ(modulo().BaseModulo, prima.BaseModulo);
        } else {
            EXPECT_TRUE(m.empty());
            EXPECT_EQ(esito, IDOK);
            // The inner width is the entered width less two profiles of 50, so 2500 is stored as
            // 2400.
            EXPECT_EQ(modulo().BaseModulo, c.base - 100);
        }
        modulo() = prima;
    }
}

// The height limit is the unit's maximum module height (2400 mm in product
// line 2), not the transport height.
TEST_F(DimModulo, TheHeightLimitIsTheMaximumModuleHeight) {
    // The height of 2500 lies between the two limits. Against 2400 it is an excess and, with the
    // width of 2401, makes two and so the question. Against 2600 the width would be the lone
    // excess and OnOK would accept without asking.
    o_.AltezzaMaxMonoblocco = 2400;
    o_.AltezzaMaxTrasporto = 2600;
    CDlgDimModuloModel d(o_, modulo());
    EXPECT_EQ(d.AltezzaMax(), 2400);
    d.Base = 2401;
    d.Altezza = 2500;
    note_->scriptAnswer(IDNO);
    EXPECT_EQ(d.OnOK(), dimdlg::kRestaAperto);
    ASSERT_EQ(note_->messages().size(), 1u);
    EXPECT_EQ(note_->messages()[0].buttons, MsgButtons::YesNo);
}

// Yes accepts sizes beyond the limits. Width and length lose the two profiles on the way back,
// 2500 to 2400 and 3500 to 3400, while height and position are written as they stand.
TEST_F(DimModulo, YesToTheQuestionWritesTheModule) {
    CDlgDimModuloModel d(o_, modulo());
    d.Base = 2500;
    d.Lunghezza = 3500;
    d.PosZ = 400;
    note_->scriptAnswer(IDYES);
    EXPECT_EQ(d.OnOK(), IDOK);
    EXPECT_EQ(modulo().BaseModulo, 2400);
    EXPECT_EQ(modulo().LunghezzaInterna, 3400);
    EXPECT_EQ(modulo().AltezzaModulo, 2000);
    EXPECT_EQ(modulo().PosZ, 400);
}

// With a blank question text there is nothing to ask, so a message with just an OK button appears
// and the sizes cannot be confirmed. The length of 0 is what triggers the check, and the stored
// 2900 stays.
TEST_F(DimModulo, WithoutTheQuestionTextAPlainMessageKeepsTheDialogOpen) {
    ImpostaTesto(910031, QStringLiteral(" "));
    CDlgDimModuloModel d(o_, modulo());
    d.Lunghezza = 0;
    EXPECT_EQ(d.OnOK(), dimdlg::kRestaAperto);
    const auto m = note_->messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].buttons, MsgButtons::Ok);
    EXPECT_FALSE(m[0].text.trimmed().isEmpty());
    EXPECT_EQ(modulo().LunghezzaInterna, 2900);
}

TEST_F(DimModulo, NoWidthOrHeightIsRefused) {
    // Each pair spoils one size and leaves the other at its start value, so zero and negative are
    // both shown to be refused, for width and height separately.
    for (auto [b, h] : {std::pair{0.0, 2000.0}, std::pair{1500.0, -1.0}}) {
        CDlgDimModuloModel d(o_, modulo());
        d.Base = b;
        d.Altezza = h;
        note_->clear();
        EXPECT_EQ(d.OnOK(), dimdlg::kRestaAperto);
        ASSERT_EQ(note_->texts().size(), 1);
        EXPECT_EQ(note_->texts()[0], theTextTable.Text(910020));
        EXPECT_EQ(modulo().BaseModulo, 1400);
    }
}

// A vertical omega is stretched when its end, y plus length, reaches or passes the old edge; its
// new length is the new edge less y. On wall 3, 100 + 1850 = 1950 passes 1900 and gives 2100 - 100
// = 2000. On the roof, 100 + 1300 = 1400 gives 1600 - 100 = 1500. A horizontal one on the front or
// rear follows when it is as long as the old width, and 1399.5 falls short of that.
TEST_F(DimModulo, OmegasAtTheOldEdgeFollowTheNewSizes) {
    // Old height - 2p = 1900, old inner width 1400; new 2100 and 1600.
    struct Caso {
        const char* nome;
        int parete;
        bool orizz;
        double x, y, len, atteso;
    };
    // Wall 1 holds three of these omegas, so they differ in direction or position; otherwise the
    // search below could not tell them apart.
    const Caso casi[] = {
        {"side, ends at the old height", 1, false, 300, 0, 1900, 2100},
        {"side, ends below", 1, false, 600, 0, 1800, 1800},
        {"side, ends above", 3, false, 300, 100, 1850, 2000},
        {"roof, ends at the old width", 4, false, 500, 100, 1300, 1500},
        {"front, along the whole width", 0, true, 0, 900, 1400, 1600},
        {"rear, along short of it", 2, true, 0, 900, 1399.5, 1399.5},
        {"side, along: never", 1, true, 0, 900, 1400, 1400},
    };
    for (const Caso& c : casi)
        Omega(c.parete, c.orizz, c.x, c.y, c.len);
    CDlgDimModuloModel d(o_, modulo());
    // An outer width of 1700 gives the inner 1600, and a height of 2200 less 100 gives the 2100
    // that the vertical omegas on the sides follow.
    d.Base = 1700;
    d.Altezza = 2200;
    EXPECT_EQ(d.OnOK(), IDOK);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto& lista = modulo().Pareti[size_t(c.parete)].Omega;
        int trovati = 0;
        // The search uses direction and position, which the new sizes must leave untouched. An
        // omega that was moved, lost or doubled therefore shows up as a count other than 1.
        for (int k = 0; k < lista.GetSize(); ++k)
            if (lista[k].ORIZZONTALE == c.orizz && lista[k].POSXOMEGA == c.x && lista[k].POSYOMEGA == c.y) {
                EXPECT_EQ(lista[k].LUNGHEZZA, c.atteso);
                ++trovati;
            }
        EXPECT_EQ(trovati, 1);
    }
}

// A damper size follows when it equals the module's old size. With code 1 DIMY goes with the inner
// width, 1400 to 1600; with code 3 it goes with the height less the profiles, 1900 to 2100. With
// code 2 DIMY is measured against the width, where 1399 is no match and stays, and DIMX goes with
// the height.
TEST_F(DimModulo, DampersAsWideAsTheModuleFollowIt) {
    CCamereMiscela camera(SezCameraMiscela, false);
    camera.Serranda.TIPOY = 1;
    camera.Serranda.DIMY = {1400};
    camera.Serranda.DIMX = {1900};
    CCamereMiscela frontale(SezCameraMiscela, false);
    frontale.Serranda.TIPOY = 3;
    frontale.Serranda.DIMY = {1900};
    frontale.Serranda.DIMX = {600};
    CCamereMiscela alta(SezCameraMiscela, false);
    alta.Serranda.TIPOY = 2;
    alta.Serranda.DIMY = {1399};
    alta.Serranda.DIMX = {1900};
    CRecupRotativoSect recupero;
    recupero.IdSezione = SezRecuperatoreRotativo;
    // The three recovery dampers get the same width, equal to the old 1400, so that a different
    // outcome can come from their position code alone.
    for (int n = 1; n <= 3; ++n)
        recupero.Serrande.Serranda(n)->Serranda.DIMY = {1400};
    // The module's list holds plain pointers to sections on this test's stack, while the offer
    // belongs to the fixture and lives longer. The list is therefore emptied right after OnOK.
    modulo().Sezioni = {&camera, &frontale, &alta, &recupero};
    CDlgDimModuloModel d(o_, modulo());
    d.Base = 1700;
    d.Altezza = 2200;
    EXPECT_EQ(d.OnOK(), IDOK);
    modulo().Sezioni.clear();
    EXPECT_EQ(camera.Serranda.DIMY[0], 1600);
    EXPECT_EQ(camera.Serranda.DIMX[0], 1900); // height follows only with code 2
    EXPECT_EQ(frontale.Serranda.DIMY[0], 2100);
    EXPECT_EQ(alta.Serranda.DIMY[0], 1399);
    EXPECT_EQ(alta.Serranda.DIMX[0], 2100);
    // The recovery dampers: codes 3 (damper 1) keeps, 1 and 2 follow.
    EXPECT_EQ(recupero.Serrande.Serranda(1)->Serranda.DIMY[0], 1400);
    EXPECT_EQ(recupero.Serrande.Serranda(2)->Serranda.DIMY[0], 1600);
    EXPECT_EQ(recupero.Serrande.Serranda(3)->Serranda.DIMY[0], 1600);
}

// A damper without a height entry is left alone, in a recovery section as
// in a mixing box.
TEST_F(DimModulo, DampersWithoutAHeightEntryKeepTheirWidth) {
    CCamereMiscela camera(SezCameraMiscela, false);
    camera.Serranda.TIPOY = 1;
    camera.Serranda.DIMY = {1400};
    camera.Serranda.DIMX.clear();
    CRecupRotativoSect recupero;
    recupero.IdSezione = SezRecuperatoreRotativo;
    CSerrandeSect* s = recupero.Serrande.Serranda(2);
    // These two checks secure the premise: a recovery damper with code 3 keeps its width anyway,
    // and the test would then prove nothing about the absent height.
    ASSERT_GT(s->CodicePosizione, 0);
    ASSERT_NE(s->CodicePosizione, 3);
    s->Serranda.DIMY = {1400};
    s->Serranda.DIMX.clear();
    modulo().Sezioni = {&camera, &recupero};
    CDlgDimModuloModel d(o_, modulo());
    d.Base = 1700;
    EXPECT_EQ(d.OnOK(), IDOK);
    modulo().Sezioni.clear();
    EXPECT_EQ(camera.Serranda.DIMY[0], 1400);
    EXPECT_EQ(s->Serranda.DIMY[0], 1400);
}

// ---- the unit's outer sizes ----------------------------------------------------------

class SezioneLarga : public CBaseSect {
public:
    // A section with a known extra and no percentage, so that the width the unit needs can be
    // worked out by hand: Base1 1000 + 150 = 1150.
    explicit SezioneLarga(int extra) : extra_(extra) { IdSezione = SezBatteriaCalda; }
    int GetAttributoMaxBatterie() override { return extra_; }
    int GetPercentualeExtra() const override { return 0; }

private:
    int extra_;
};

class DimZan : public DimDialoghi {
protected:
    // The unit stores inner sizes and the dialog shows them with the wall thickness added. That
    // thickness is read from the offer into pareti_, so the expected values do not depend on a
    // fixed number.
    void SetUp() override {
        DimDialoghi::SetUp();
        o_.Base = 1200;
        o_.Altezza = 1100;
        o_.Baserip = 1200;
        o_.AltezzaRip = 1000;
        o_.Base1 = 1000;
        o_.Alt1 = 900;
        // The offer takes ownership of the section through the unique_ptr.
        ASSERT_TRUE(o_.InsertSezione(0, std::make_unique<SezioneLarga>(150)));
        pareti_ = o_.GetSpessorePareti(-1);
    }
    COffer o_;
    double pareti_ = 0;
};

// Without a return the dialog has no return sizes and shows 0. A PosRipresa of 0 is already a real
// position and switches the return line on.
TEST_F(DimZan, StartValuesAndTheReturnLine) {
    CDlgSetDimZanModel d(o_);
    EXPECT_FALSE(d.HaRipresa());
    EXPECT_EQ(d.BaseMandata, 1200 + pareti_);
    EXPECT_EQ(d.AltezzaMandata, 1100 + pareti_);
    EXPECT_EQ(d.BaseRipresa, 0);
    EXPECT_EQ(d.TestoUnita(), QStringLiteral("mm"));
    o_.PosRipresa = 0;
    CDlgSetDimZanModel r(o_);
    EXPECT_EQ(r.BaseRipresa, r.BaseMandata);
    // A new supply width is carried over to the return width at once.
    r.OnBaseMandataCambiata(1400);
    EXPECT_EQ(r.BaseRipresa, 1400);
    // These values are set past the change handler and differ on purpose. OnOK brings the return
    // into line with the supply: the width goes from 1000 to 1400 and the height from 900 to 1300.
    r.AltezzaMandata = 1300;
    r.AltezzaRipresa = 900;
    r.BaseRipresa = 1000;
    EXPECT_EQ(r.OnOK(), IDOK);
    EXPECT_EQ(r.BaseRipresa, 1400);
    EXPECT_EQ(r.AltezzaRipresa, 1300);
    // The trial leaves the unit as it was.
    EXPECT_EQ(o_.Base, 1200);
    EXPECT_EQ(o_.Altezza, 1100);
    EXPECT_EQ(o_.Baserip, 1200);
    EXPECT_EQ(o_.AltezzaRip, 1000);
    EXPECT_EQ(o_.DimensioniForzate, 0);
}

// The text decides the kind of message. A question mark after the first character makes it a
// Yes/No question; one in first place, or none, gives a plain warning that keeps the dialog open.
// An empty text is replaced by a built-in English one.
TEST_F(DimZan, AMisfitWarnsOrAsksByItsText) {
    struct Caso {
        QString testo;
        int risposta; // scripted answer, 0 none
        int esito;
        MsgButtons pulsanti;
    };
    const Caso casi[] = {
        {QString(), 0, dimdlg::kRestaAperto, MsgButtons::Ok}, // the default, no "?"
        {QStringLiteral("?Le sezioni non entrano."), 0, dimdlg::kRestaAperto, MsgButtons::Ok},
        {QStringLiteral("Le sezioni non entrano. Accettare?"), IDYES, IDOK, MsgButtons::YesNo},
        {QStringLiteral("Le sezioni non entrano. Accettare?"), IDNO, dimdlg::kRestaAperto, MsgButtons::YesNo},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        ImpostaTesto(143132, c.testo);
        CDlgSetDimZanModel d(o_);
        d.BaseMandata = 1100 + pareti_; // 1100 < 1000 + 150
        note_->clear();
        if (c.risposta) note_->scriptAnswer(c.risposta);
        EXPECT_EQ(d.OnOK(), c.esito);
        const auto m = note_->messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].buttons, c.pulsanti);
        EXPECT_EQ(m[0].title, theTextTable.Text(143130));
        EXPECT_EQ(m[0].text, c.testo.isEmpty() ? QStringLiteral("Check the Zan size.") : c.testo);
        EXPECT_EQ(d.BaseMandata, 1100 + pareti_);
        // Even after Yes the unit keeps its width of 1200; the accepted sizes are left in the
        // model for the caller.
        EXPECT_EQ(o_.Base, 1200);
    }
    // Wide enough: no message.
    CDlgSetDimZanModel d(o_);
    // Exactly the needed 1000 + 150 is enough, so the misfit starts below 1150.
    d.BaseMandata = 1150 + pareti_;
    note_->clear();
    EXPECT_EQ(d.OnOK(), IDOK);
    EXPECT_TRUE(note_->messages().empty());
}

// ---- silencer splitters --------------------------------------------------------------

TEST(DimSilenziatoreRegole, GapFillsTheUsableWidth) {
    // The gap is what the splitters leave of the width, shared out over one gap more than the
    // count. Two splitters of 100 come on top of the three counted: (1000 - 200 - 300) / 4 = 125.
    // IngombroSetti goes the other way: 300 + 200 + 4 x 125 = 1000.
    EXPECT_EQ(DistanzaSettiPerLarghezza(1000, 100, 3, 100), 125);
    EXPECT_EQ(IngombroSetti(3, 100, 100, 125), 1000);
    // (1000 - 200 - 400) / 3 is 133.333..., kept to two decimals.
    EXPECT_EQ(DistanzaSettiPerLarghezza(1000, 100, 2, 200), 133.33);
    // The text cuts off after two decimals and does not round, so 133.339 shows as 133.33, and a
    // short value is filled up with a zero.
    EXPECT_EQ(TestoDistanza(133.339), QStringLiteral("133.33"));
    EXPECT_EQ(TestoDistanza(125.1), QStringLiteral("125.10"));
}

class DimSilenziatore : public DimDialoghi {
protected:
    void SetUp() override {
        DimDialoghi::SetUp();
        s_.SetNSetti(3);
        s_.SetLargSetti(100, false);
        s_.SetLargSetti(100, true);
        s_.SetAltSetti(1500);
        // The stored gap of 120 is not the 125 that these widths work out to, so a recomputed gap
        // can be told from one left alone.
        s_.SetDistanzaSetti(120);
    }
    // A model on the fixture's silencer, with the usable width and the unit height supplied by the
    // test. The model is returned by value, but its OnOK still writes to s_.
    CDlgDimSilenziatoreModel Modello() {
        CDlgDimSilenziatoreModel d(s_);
        d.LarghezzaUtile = 1000;
        d.AltezzaUnita = 1800;
        return d;
    }
    CSilenziatore s_;
};

TEST_F(DimSilenziatore, ChoicesRecomputeTheGap) {
    CDlgDimSilenziatoreModel d = Modello();
    EXPECT_EQ(d.NumeroSetti, 3);
    EXPECT_EQ(d.DistanzaSetti, 120);
    // Choosing the width that is already set still recomputes the gap, from 120 to 125.
    d.OnLarghezza(100, false);
    EXPECT_EQ(d.DistanzaSetti, 125);
    // A layout that leaves no gap: the message, the gap as it was.
    d.OnNumero(8, false); // (1000 - 200 - 800) / 9 = 0
    EXPECT_EQ(d.DistanzaSetti, 125);
    ASSERT_EQ(note_->texts().size(), 1);
    EXPECT_EQ(note_->texts()[0], theTextTable.Text(800100));
    // An emptied count is 0 and recomputes nothing.
    d.OnNumero(0, true);
    EXPECT_EQ(d.NumeroSetti, 0);
    EXPECT_EQ(note_->texts().size(), 1);
    // Two splitters give (1000 - 200 - 200) / 3 = 200, and widening the other kind to 150 gives
    // (1000 - 200 - 300) / 3 = 166.67.
    d.OnNumero(2, false);
    d.OnLarghezza(150, true);
    EXPECT_EQ(d.DistanzaSetti, 166.67);
}

// Each refused case breaks one rule and keeps the other values valid. All share one message, and
// the silencer keeps its gap of 120. In the last case 300 + 200 + 4 x 125.03 = 1000.12 is more
// than the rounding of a gap can explain.
TEST_F(DimSilenziatore, OkChecksThenWritesTheSplitters) {
    struct Caso {
        const char* nome;
        double altezza, distanza;
        short numero;
    };
    const Caso rifiuti[] = {
        {"taller than the unit", 1801, 125, 3}, {"no height", 0, 125, 3},
        {"no splitters", 1500, 125, 0},         {"no gap", 1500, 0, 3},
        {"too wide", 1500, 125.03, 3},
    };
    for (const Caso& c : rifiuti) {
        SCOPED_TRACE(c.nome);
        CDlgDimSilenziatoreModel d = Modello();
        d.AltezzaSetti = c.altezza;
        d.DistanzaSetti = c.distanza;
        d.NumeroSetti = c.numero;
        note_->clear();
        EXPECT_EQ(d.OnOK(), dimdlg::kRestaAperto);
        EXPECT_EQ(note_->texts(), QStringList{theTextTable.Text(800100)});
        EXPECT_EQ(s_.GetDistanzaSetti(), 120);
    }
    CDlgDimSilenziatoreModel d = Modello();
    // Splitters exactly as tall as the unit are accepted; 1801 above was refused.
    d.AltezzaSetti = 1800;
    d.OnLarghezza(150, true);
    d.OnNumero(2, false);
    // 2 x 100 + 2 x 150 + 3 x 166.67 = 1000.01: the gap's rounding passes.
    ASSERT_EQ(d.DistanzaSetti, 166.67);
    EXPECT_EQ(d.OnOK(), IDOK);
    EXPECT_EQ(s_.GetAltSetti(), 1800);
    EXPECT_EQ(s_.GetDistanzaSetti(), 166.67);
    EXPECT_EQ(s_.GetLargSetti(false), 100);
    EXPECT_EQ(s_.GetLargSetti(true), 150);
    EXPECT_EQ(s_.GetNSetti(), 2);
}

// ---- fan production settings ---------------------------------------------------------

class DimVentilatore : public DimDialoghi {
protected:
    void SetUp() override {
        DimDialoghi::SetUp();
        v_.lunghezzaDiaframma = 300;
        v_.spostamentoYPianta = 12.5;
        v_.divisioneStd = 1;
        // The exact heights and their whole-number copies differ, 220.7 against 220, so the tests
        // can tell which of them the dialog reads.
        v_.altezzaProfilo1 = 220.7;
        v_.altezzaProfilo2 = 180.2;
        v_.altezzaProfilo1Intera = 220;
        v_.altezzaProfilo2Intera = 180;
    }
    CVentMandata v_;
};

TEST_F(DimVentilatore, StartValuesAndTheProfileRow) {
    CDlgVentilatoreModel d(&v_);
    EXPECT_EQ(d.LunghezzaDiaframma, 300);
    EXPECT_EQ(d.SpostamentoY, 12.5);
    EXPECT_TRUE(d.DivisioneStd);
    EXPECT_EQ(d.AltezzaProfilo1, 220); // the whole-number copies
    EXPECT_EQ(d.AltezzaProfilo2, 180);
    EXPECT_TRUE(d.AltezzePannello.empty());
    EXPECT_TRUE(d.AltezzeVentilatore.empty());
    EXPECT_TRUE(d.RigaProfiloVentilatoreVisibile());
    v_.tipoVentSel = 3;
    // The row is hidden for fan type 3 and for makers 3 and 4. The type goes back to 1 before the
    // makers are tried, so that it does not hide the row by itself.
    EXPECT_FALSE(CDlgVentilatoreModel(&v_).RigaProfiloVentilatoreVisibile());
    v_.tipoVentSel = 1;
    for (short ditta : {3, 4}) {
        v_.ditta = ditta;
        EXPECT_FALSE(CDlgVentilatoreModel(&v_).RigaProfiloVentilatoreVisibile());
    }
    // The result is the position to select in a list: -1 for an empty list, the matching entry if
    // there is one, and otherwise the first entry, not the nearest.
    EXPECT_EQ(CDlgVentilatoreModel::IndiceCorrente({}, 5), -1);
    EXPECT_EQ(CDlgVentilatoreModel::IndiceCorrente({100, 200}, 200), 1);
    EXPECT_EQ(CDlgVentilatoreModel::IndiceCorrente({100, 200}, 150), 0);
}

TEST_F(DimVentilatore, ChangedFlagAndWriteBack) {
    {
        CDlgVentilatoreModel d(&v_);
        EXPECT_EQ(d.OnOK(), IDOK);
        // The stored height moves from 220.7 to 220 here and yet nothing counts as changed,
        // because the user left the values as they were shown.
        EXPECT_FALSE(d.Cambiato);
        // The heights are written as the dialog shows them; the fan's answer 0 gives -1.
        EXPECT_EQ(v_.altezzaProfilo1, 220);
        EXPECT_EQ(v_.altezzaProfilo2, 180);
        EXPECT_EQ(v_.valoreProfilo, -1);
    }
    struct Caso {
        const char* nome;
        void (*cambia)(CDlgVentilatoreModel&);
    };
    const Caso casi[] = {
        {"bulkhead", [](CDlgVentilatoreModel& d) { d.LunghezzaDiaframma = 0; }},
        {"shift", [](CDlgVentilatoreModel& d) { d.SpostamentoY = 5; }},
        {"division", [](CDlgVentilatoreModel& d) { d.DivisioneStd = true; }},
        {"first height", [](CDlgVentilatoreModel& d) { d.AltezzaProfilo1 = 250; }},
        {"second height", [](CDlgVentilatoreModel& d) { d.AltezzaProfilo2 = 200; }},
    };
    // Each case gets a fresh fan and alters one value, so the flag can come from that value alone.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CVentMandata v;
        v.lunghezzaDiaframma = 300;
        v.altezzaProfilo1Intera = 220;
        v.altezzaProfilo2Intera = 180;
        CDlgVentilatoreModel d(&v);
        c.cambia(d);
        EXPECT_EQ(d.OnOK(), IDOK);
        EXPECT_TRUE(d.Cambiato);
        // The whole-number copies keep their old values even when another height was entered, such
        // as 250 instead of 220.
        EXPECT_EQ(v.altezzaProfilo1Intera, 220);
        EXPECT_EQ(v.altezzaProfilo2Intera, 180);
    }
}

// A bulkhead of -1 is refused and the stored 300 stays, while 0 is accepted in the test above. A
// model without a fan closes with IDOK and has nothing to write.
TEST_F(DimVentilatore, NegativeBulkheadIsRefusedAndNoFanWritesNothing) {
    CDlgVentilatoreModel d(&v_);
    d.LunghezzaDiaframma = -1;
    EXPECT_EQ(d.OnOK(), dimdlg::kRestaAperto);
    EXPECT_EQ(note_->texts(), QStringList{theTextTable.Text(800100)});
    EXPECT_EQ(v_.lunghezzaDiaframma, 300);
    CDlgVentilatoreModel vuoto(nullptr);
    EXPECT_FALSE(vuoto.HaVentilatore());
    EXPECT_EQ(vuoto.OnOK(), IDOK);
}

} // namespace
