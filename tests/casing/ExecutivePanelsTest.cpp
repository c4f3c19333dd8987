// The stored executive panels of a unit row: save and load on a fixture
// offers database, the round trip with the offer reloaded, a refused write
// that leaves the previous rows, hostile stored rows that leave the walls
// and the sections as they were, and the size warning.
#include "casing/ExecutivePanels.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

using namespace zan;
namespace demo = zantest::demo;

namespace {

// A panel with every stored field set to something other than its default.
svilPann Pannello(double posx, const QString& codice, int lavorazioni) {
    svilPann p;
    // Several sizes have a third decimal, so that rounding shows in the database: 996.125 is
    // stored as 996.13 and posz 12.345 as 12.35.
    p.x = 996.125;
    p.y = 1496.5;
    p.area = 1.4907;
    p.posx = posx;
    p.posy = 40;
    p.posz = 12.345;
    p.lucex = 1000;
    p.lucey = 1500;
    p.bEmpty = true;
    p.bSoloLamiera = true;
    p.bDoor = 1;
    p.tagliox = true;
    p.taglioy = false;
    p.spessore = 2;
    p.doorType = 3;
    p.nManiglie = 2;
    p.matInterno = 4;
    p.matEsterno = 5;
    p.Isolamento = 6;
    p.spessoreLamInterno = 0.6;
    p.spessoreLamEsterno = 0.8;
    p.codice = codice;
    p.inc = 7;
    p.gruppo = 8;
    p.tipopannello = 9;
    p.oblo = 1;
    p.micro = 1;
    // Machining i has type i + 1 and an x of 100.004 + i, stored as 100.00 + i, so each row can be
    // told apart by SQL. The fifth field, 0 here, is not among the stored values.
    for (int i = 0; i < lavorazioni; ++i)
        p.lavorazioni.push_back({i + 1, 10 + i, 100.004 + i, 200.456, 0, 30 + i, 40});
    return p;
}

// The fields the stored form keeps, for comparing walls.
struct Memorizzato {
    double x, y, area, posx, posy, posz, lucex, lucey;
    bool bEmpty, bSoloLamiera;
    short bDoor;
    bool tagliox, taglioy;
    double spessore;
    short doorType, nManiglie, matInterno, matEsterno, Isolamento;
    double spessoreLamInterno, spessoreLamEsterno;
    QString codice;
    short inc, gruppo, tipopannello, oblo, micro;
    std::vector<std::tuple<int, int, double, double, int, int>> lavorazioni;
    // Exact comparison of doubles works here because both sides have gone through the same
    // rounding to two decimals in Stored.
    bool operator==(const Memorizzato&) const = default;
};
// Brings a panel to what the database would give back: sizes at two decimals and the code at 50
// characters. Applied to a panel that has already been loaded it changes nothing, so walls from
// before a save and after a load can be compared directly.
Memorizzato Stored(const svilPann& p) {
    const auto d = ValoreDueDecimali;
    Memorizzato m{d(p.x),
                  d(p.y),
                  d(p.area),
                  d(p.posx),
                  d(p.posy),
                  d(p.posz),
                  d(p.lucex),
                  d(p.lucey),
                  p.bEmpty,
                  p.bSoloLamiera,
                  p.bDoor,
                  p.tagliox,
                  p.taglioy,
                  d(p.spessore),
                  p.doorType,
                  p.nManiglie,
                  p.matInterno,
                  p.matEsterno,
                  p.Isolamento,
                  d(p.spessoreLamInterno),
                  d(p.spessoreLamEsterno),
                  CodicePannelloMemorizzato(p.codice),
                  p.inc,
                  p.gruppo,
                  p.tipopannello,
                  p.oblo,
                  p.micro,
                  {}};
    for (const lavPann& l : p.lavorazioni)
        m.lavorazioni.emplace_back(l.tipo, l.tipoForo, d(l.x), d(l.y), l.sx, l.sy);
    return m;
}
// GoogleTest calls this to print a panel when a comparison fails; it finds the function because it
// is in the same namespace as the type.
void PrintTo(const Memorizzato& m, std::ostream* os) {
    *os << "{" << m.x << "x" << m.y << " at " << m.posx << "," << m.posy << " clear " << m.lucex << "x"
        << m.lucey << " door " << m.bDoor << " inc " << m.inc << " code " << m.codice.toStdString()
        << " machinings " << m.lavorazioni.size() << "}";
}
using Pareti = std::vector<std::vector<std::vector<Memorizzato>>>; // module, wall, panel
// A snapshot by value, so it stays as it was when the offer's walls are changed or loaded later.
// It reads exactly six walls, so each module must have at least that many.
Pareti Walls(const COffer& o) {
    Pareti out;
    for (const infoPannelliSezione& m : o.Moduli) {
        out.emplace_back();
        for (int w = 0; w < 6; ++w) {
            out.back().emplace_back();
            for (const svilPann& p : m.Pareti[size_t(w)].Sviluppi)
                out.back().back().push_back(Stored(p));
        }
    }
    return out;
}

class ExecutivePanels : public zantest::ModelFixture {
protected:
    void SetUp() override {
        zantest::ModelFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so its failure has to be
        // checked before going on without a database.
        if (HasFatalFailure()) return;
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        offer_.TestMode = true;
        ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio050, 6));
        // The panels are stored under the key of the unit row, which exists only once the offer
        // has been saved.
        ASSERT_TRUE(offer_.SaveOfferta());
        ASSERT_GT(offer_.IDOfferRighe, 0);
        Moduli(offer_);
        SetUpPanels();
    }
    // Two modules: sections 1 to 3 and 4 to 6. Module 0 has panels on walls
    // 0 and 4 (one with a quote in its code, one with a code longer than the
    // stored form), module 1 on wall 5, an empty panel included.
    void SetUpPanels() {
        // Walls are emptied first because one test calls this again for each case, after filling
        // them with other panels.
        for (infoPannelliSezione& m : offer_.Moduli)
            for (infoPareteSezione& w : m.Pareti)
                w.Sviluppi.clear();
        // Altogether five panels, 2 + 1 + 2, and six machinings, 2 + 1 + 3. The row counts in the
        // tests rest on these numbers.
        offer_.Moduli[0].Pareti[0].Sviluppi = {Pannello(0, QStringLiteral("5-1-1-1"), 2),
                                               Pannello(1200, QStringLiteral("it's"), 0)};
        offer_.Moduli[0].Pareti[4].Sviluppi = {Pannello(40, QString(60, QLatin1Char('K')), 1)};
        svilPann vuoto;
        // The empty panel takes index 0 of the wall, so panel B has index 1. Its machinings must
        // be stored with that index.
        offer_.Moduli[1].Pareti[5].Sviluppi = {vuoto, Pannello(300, QStringLiteral("B"), 3)};
    }
    // The modules of a unit of six sections, laid out by hand.
    static void Moduli(COffer& o) {
        // The modules hold plain pointers to sections the offer owns. A reloaded offer needs this
        // call after its sections are loaded and before its panels are, since the panels go into
        // modules that already exist.
        o.Moduli.assign(2, infoPannelliSezione());
        for (int i = 0; i < o.GetNumSezioni(); ++i)
            o.Moduli[i < 3 ? 0 : 1].Sezioni.push_back(o.GetSezione(i));
    }
    int count(const QString& sql, const QVariantList& params = {}) {
        db::Database db = offersDb();
        db::Statement st = db.prepare(sql);
        st.bindAll(params);
        // Gives the first column of the first row, or -1 when the query returns no row, a value no
        // COUNT can give.
        return st.next() ? st.toInt(1) : -1;
    }
    void exec(const QString& sql) {
        db::Database db = offersDb();
        ASSERT_TRUE(db.execScript(sql)) << sql.toStdString();
    }
    int panelRows() {
        return count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_PANNELLI WHERE IDOFFERRIGHE = ?"),
                     {offer_.IDOfferRighe});
    }
    int machiningRows() {
        return count(
            QStringLiteral("SELECT COUNT(*) FROM OFFERTA_LAVORAZIONI_PANNELLI WHERE IDOFFERRIGHE = ?"),
            {offer_.IDOfferRighe});
    }
    COffer offer_;
};

} // namespace

// An exact half in the third decimal (996.125, 0.375 are exact binary
// values) rounds away from zero, as the program prints numbers; 1.005 is
// stored just below the half.
TEST(ExecutivePanelValues, DoublesAreTakenToTwoDecimalsAsPrinted) {
    // Rounding halves to the even digit would give 996.12 and 0.62 instead of 996.13 and 0.63, so
    // these cases tell the two ways apart.
    const struct {
        double in, out;
    } cases[] = {{1.004, 1.0},      {1.006, 1.01},       {-2.5, -2.5},
                 {996.125, 996.13}, {-996.125, -996.13}, {0.375, 0.38},
                 {0.625, 0.63},     {1.005, 1.0},        {0, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ValoreDueDecimali(c.in), c.out) << c.in;
}

TEST(ExecutivePanelValues, TheCodeIsCutToFiftyCharactersWithoutSplittingAPair) {
    EXPECT_EQ(CodicePannelloMemorizzato(QString(50, QLatin1Char('a'))).size(), 50);
    EXPECT_EQ(CodicePannelloMemorizzato(QString(51, QLatin1Char('a'))), QString(50, QLatin1Char('a')));
    EXPECT_EQ(CodicePannelloMemorizzato(QStringLiteral("it's")), QStringLiteral("it's"));
    // A character outside the basic plane across the cut is left out whole.
    const QString pair = QString::fromUcs4(U"\U0001F600");
    // 49 letters plus a surrogate pair plus one letter are 52 UTF-16 units. A plain cut at 50
    // would keep the first half of the pair, so the result stops at 49.
    const QString code = QString(49, QLatin1Char('a')) + pair + QStringLiteral("z");
    EXPECT_EQ(CodicePannelloMemorizzato(code), QString(49, QLatin1Char('a')));
}

TEST(ExecutivePanelValues, TheSizeWarningNamesTheLargerAndTheSmallerSize) {
    EXPECT_EQ(AvvisoDimensioniPannelli(3000, 1600),
              QStringLiteral(
                  "ATTENZIONE. I pannelli sembrano calcolati con dimensioni massime pari a\n3000 X 1600. "
                  "Verificare le impostazione e ricalcolare i pannelli"));
}

TEST_F(ExecutivePanels, TheSectionAtAPanelIsTheOneItsPositionFallsIn) {
    // Sections 1 to 3 of module 0, each with its own length.
    std::vector<double> fine;
    double s = 0;
    // Collects the running end of each section, measured from the start of the module.
    for (CBaseSect* sez : offer_.Moduli[0].Sezioni)
        fine.push_back(s += sez->GetLunghezza());
    ASSERT_EQ(fine.size(), 3u);
    // The cases below need three sections of positive length; with a zero length two boundaries
    // would coincide.
    ASSERT_TRUE(fine[0] > 0 && fine[1] > fine[0] && fine[2] > fine[1])
        << fine[0] << " " << fine[1] << " " << fine[2];
    // A position exactly on a boundary belongs to the section that starts there. One beyond the
    // end of the module gives the last section instead of none.
    const struct {
        double posx;
        int sezione;
    } cases[] = {{0, 0},           {fine[0] - 1, 0}, {fine[0], 1}, // the sum must pass posx
                 {fine[0] + 1, 1}, {fine[1] + 1, 2}, {fine[2] + 5000, 2}};
    for (const auto& c : cases) {
        svilPann p;
        p.posx = c.posx;
        EXPECT_EQ(offer_.FindSezioneAQuota(&p, &offer_.Moduli[0]),
                  offer_.Moduli[0].Sezioni[size_t(c.sezione)])
            << c.posx;
    }
    svilPann p;
    // A missing panel, a missing module and a module without sections all give null, so callers
    // must check the result.
    EXPECT_EQ(offer_.FindSezioneAQuota(nullptr, &offer_.Moduli[0]), nullptr);
    EXPECT_EQ(offer_.FindSezioneAQuota(&p, nullptr), nullptr);
    infoPannelliSezione vuoto;
    EXPECT_EQ(offer_.FindSezioneAQuota(&p, &vuoto), nullptr);
    // In production mode the executive lengths count.
    offer_.ModoEsecutivo = true;
    // With three custom lengths of 100 the boundaries are 100, 200 and 300, so position 150 falls
    // in the second section whatever the normal lengths are.
    for (CBaseSect* sez : offer_.Moduli[0].Sezioni)
        sez->LunghezzaCustom = 100;
    p.posx = 150;
    EXPECT_EQ(offer_.FindSezioneAQuota(&p, &offer_.Moduli[0]), offer_.Moduli[0].Sezioni[1]);
}

TEST_F(ExecutivePanels, TheStatementsBindEveryValueAndAMissingPanelGivesNone) {
    const svilPann p = Pannello(0, QStringLiteral("it's"), 0);
    const COffer::ComandoSql c = offer_.GetSqlPannello(&p, 0, 17, 2);
    // Values are bound by position, so the number of question marks and the length of the list
    // must stay equal when a column is added.
    ASSERT_EQ(c.testo.count(QLatin1Char('?')), 35);
    ASSERT_EQ(c.valori.size(), 35);
    EXPECT_FALSE(c.testo.contains(QStringLiteral("it's"))) << "the code is bound, not written into the text";
    EXPECT_EQ(c.valori[0].toInt(), 17);
    EXPECT_EQ(c.valori[23].toString(), QStringLiteral("it's"));
    EXPECT_EQ(c.valori[24].toInt(), 2);
    EXPECT_DOUBLE_EQ(c.valori[2].toDouble(), 996.13);
    // An empty text is how both functions report that there is nothing to run; a caller has to
    // test it before executing.
    EXPECT_TRUE(offer_.GetSqlPannello(nullptr, 0, 17, 2).testo.isEmpty());
    EXPECT_TRUE(offer_.GetSqlPannello(&p, 7, 17, 2).testo.isEmpty()) << "a module the unit lacks";
    EXPECT_TRUE(COffer::GetSqlLavorazionePannello(nullptr, 0, 17, 0, 0).testo.isEmpty());
    const lavPann l{1, 2, 3.456, 4, 0, 5, 6};
    const COffer::ComandoSql cl = COffer::GetSqlLavorazionePannello(&l, 3, 17, 1, 4);
    // The size 3.456 is already rounded to 3.46 in the bound value, and the fifth field of the
    // machining is left out.
    EXPECT_EQ(cl.valori, (QVariantList{17, 3, 1, 2, 3.46, 4.0, 5, 6, 1, 4}));
}

TEST_F(ExecutivePanels, SavedPanelsLoadBackEqualIntoTheReloadedOffer) {
    // The section at the first panel of module 0 carries door data.
    CBaseSect* porta = offer_.Moduli[0].Sezioni[0];
    // Door data lives on the section, not on the panel. The save looks up the section at each
    // panel's position and writes these values into the panel's row.
    porta->LarghezzaPorta = 600;
    porta->AltezzaPorta = 1400;
    porta->ValorePorta = 3;
    porta->InizioIspezione = 150;
    porta->LatoPortina = 1;
    const Pareti saved = Walls(offer_);
    ASSERT_TRUE(offer_.SavePannelliEsecutivo());
    EXPECT_EQ(panelRows(), 5);
    EXPECT_EQ(machiningRows(), 6);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_PANNELLI WHERE CODICE = ?"), {QString(50, 'K')}),
        1)
        << "a longer code is stored cut to 50 characters";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_PANNELLI WHERE CODICE = 'it''s'")), 1);
    // Four of the five panels come from the helper with these sizes; the fifth is the empty one.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_PANNELLI WHERE X = 996.13 AND POSZ = 12.35")), 4);
    // Finds the panel at position 0 of wall 0. Its INC is 3, the section's ValorePorta, and not
    // the 7 the panel itself carries.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_PANNELLI WHERE SECTIONNO = ? AND "
                                   "LENPORTA = 600 AND ALTPORTA = 1400 AND INC = 3 AND INIZIOISPEZIONE = 150 "
                                   "AND LATOPORTINA = 1 AND IDSEZIONE = 0 AND PARETE = 0 AND POSX = 0"),
                    {porta->GetPosizione()}),
              1);
    // This is the third machining of panel B, whose x of 100.004 + 2 is stored as 102.00.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_LAVORAZIONI_PANNELLI WHERE IDPANN = 1 AND "
                                   "IDSEZIONE = 1 AND PARETE = 5 AND X = 102.0 AND Y = 200.46")),
              1)
        << "machinings name the panel's index in its wall";

    // Saving the offer again keeps the unit row's key, so the panels stay with their unit.
    const int key = offer_.IDOfferRighe;
    ASSERT_TRUE(offer_.SaveOfferta());
    EXPECT_EQ(offer_.IDOfferRighe, key);
    EXPECT_EQ(panelRows(), 5);

    COffer loaded;
    loaded.SetDatabases(&offerte_, nullptr, nullptr);
    loaded.TestMode = true;
    ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
    ASSERT_TRUE(loaded.LoadSezioniRiga());
    ASSERT_EQ(loaded.IDOfferRighe, key);
    Moduli(loaded);
    // Limits of 3000 lie above the 1000 x 1500 of the saved panels, so the size warning stays out
    // and the recorder must remain empty.
    loaded.LunghezzaMaxPannello = 3000;
    loaded.LarghezzaMaxPannello = 3000;
    ScopedRecordingNotifier rec;
    ASSERT_TRUE(loaded.LoadPannelliEsecutivo());
    EXPECT_TRUE(rec->texts().isEmpty());
    // A panel at a section stores the section's door value as its own.
    Pareti expected = saved;
    // The panels were made with inc 7, but the save writes the door value of the section at their
    // position. The expectation has to be adjusted the same way before the walls are compared.
    for (size_t m = 0; m < expected.size(); ++m)
        for (size_t w = 0; w < 6; ++w)
            for (size_t i = 0; i < expected[m][w].size(); ++i)
                if (CBaseSect* at =
                        offer_.FindSezioneAQuota(&offer_.Moduli[m].Pareti[w].Sviluppi[i], &offer_.Moduli[m]))
                    expected[m][w][i].inc = short(at->ValorePorta);
    // Confirms that the adjustment took place, so that the comparison after it covers the door
    // value too.
    EXPECT_EQ(expected[0][0][0].inc, 3);
    EXPECT_EQ(Walls(loaded), expected);
    CBaseSect* caricata = loaded.Moduli[0].Sezioni[0];
    EXPECT_EQ(caricata->LarghezzaPorta, 600);
    EXPECT_EQ(caricata->AltezzaPorta, 1400);
    EXPECT_EQ(caricata->ValorePorta, 3);
    EXPECT_EQ(caricata->InizioIspezione, 150);
    EXPECT_EQ(caricata->LatoPortina, 1);
    // The stored door kind 1 marks the section as having an executive door that is not a secondary
    // one; kind 2 sets both flags.
    EXPECT_EQ(caricata->PortaEsecutivo, 1);
    EXPECT_EQ(caricata->PortaSecondaria, 0);

    // Saving the loaded panels writes the same rows again.
    ASSERT_TRUE(loaded.SavePannelliEsecutivo());
    COffer again;
    again.SetDatabases(&offerte_, nullptr, nullptr);
    again.TestMode = true;
    ASSERT_TRUE(again.LoadOfferta(offer_.IDOffer, -1, true));
    ASSERT_TRUE(again.LoadSezioniRiga());
    Moduli(again);
    ASSERT_TRUE(again.LoadPannelliEsecutivo());
    EXPECT_EQ(Walls(again), Walls(loaded));
}

TEST_F(ExecutivePanels, ASaveReplacesThePreviousRowsAndNoPanelsWriteNone) {
    ASSERT_TRUE(offer_.SavePannelliEsecutivo());
    ASSERT_TRUE(offer_.SavePannelliEsecutivo());
    EXPECT_EQ(panelRows(), 5) << "the previous rows are deleted first";
    EXPECT_EQ(machiningRows(), 6);
    for (infoPannelliSezione& m : offer_.Moduli)
        for (infoPareteSezione& w : m.Pareti)
            w.Sviluppi.clear();
    // Having no panels is a valid state: the save succeeds and still deletes the rows stored
    // before.
    EXPECT_TRUE(offer_.SavePannelliEsecutivo());
    EXPECT_EQ(panelRows(), 0);
    EXPECT_EQ(machiningRows(), 0);
    // Panels of extra walls (above 6) are not stored.
    offer_.Moduli[0].Pareti.emplace_back();
    offer_.Moduli[0].Pareti.back().Sviluppi.push_back(Pannello(0, QStringLiteral("X"), 1));
    EXPECT_TRUE(offer_.SavePannelliEsecutivo());
    EXPECT_EQ(panelRows(), 0);
}

TEST_F(ExecutivePanels, WithoutAUnitRowKeyOrItsWallsNothingIsWrittenOrRead) {
    ASSERT_TRUE(offer_.SavePannelliEsecutivo());
    const int key = offer_.IDOfferRighe;
    // Without a key the rows could not be tied to a unit, so both directions refuse.
    offer_.IDOfferRighe = -1;
    EXPECT_FALSE(offer_.SavePannelliEsecutivo());
    EXPECT_FALSE(offer_.LoadPannelliEsecutivo());
    offer_.IDOfferRighe = key;
    offer_.Moduli[1].Pareti.resize(4);
    // Wall 0 is emptied so that a load which filled module 0 before noticing the short module 1
    // would show.
    offer_.Moduli[0].Pareti[0].Sviluppi.clear();
    EXPECT_FALSE(offer_.SavePannelliEsecutivo()) << "a module with fewer than six walls";
    // The refused save must not have deleted anything either, so the check on the walls has to
    // come before the deletion takes effect.
    EXPECT_EQ(panelRows(), 5);
    EXPECT_FALSE(offer_.LoadPannelliEsecutivo());
    EXPECT_TRUE(offer_.Moduli[0].Pareti[0].Sviluppi.empty());
}

TEST_F(ExecutivePanels, ARefusedWriteLeavesThePreviousRows) {
    ASSERT_TRUE(offer_.SavePannelliEsecutivo());
    const Pareti before = Walls(offer_);
    struct Caso {
        const char* trigger;
    } cases[] = {
        {"CREATE TRIGGER refuse BEFORE INSERT ON OFFERTA_PANNELLI WHEN NEW.CODICE = 'B' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;"},
        {"CREATE TRIGGER refuse BEFORE INSERT ON OFFERTA_LAVORAZIONI_PANNELLI WHEN NEW.TIPO = 3 "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;"},
        {"CREATE TRIGGER refuse BEFORE DELETE ON OFFERTA_LAVORAZIONI_PANNELLI "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;"},
    };
    // The new panels differ from the stored ones: one more machining row.
    offer_.Moduli[0].Pareti[1].Sviluppi = {Pannello(10, QStringLiteral("new"), 1)};
    for (const Caso& c : cases) {
        SCOPED_TRACE(c.trigger);
        exec(QString::fromLatin1(c.trigger));
        ScopedRecordingNotifier rec;
        EXPECT_FALSE(offer_.SavePannelliEsecutivo());
        // The trigger is dropped before the counts, so the next case starts with its own trigger
        // alone.
        exec(QStringLiteral("DROP TRIGGER refuse;"));
        EXPECT_EQ(panelRows(), 5);
        EXPECT_EQ(machiningRows(), 6);
        // A panel inserted before the refusal must be gone too, not only the row that was refused.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_PANNELLI WHERE CODICE = 'new'")), 0);
        // A fresh offer reads the rows back, since the walls of offer_ hold the new panel and say
        // nothing about the database.
        COffer loaded;
        loaded.SetDatabases(&offerte_, nullptr, nullptr);
        loaded.TestMode = true;
        ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
        ASSERT_TRUE(loaded.LoadSezioniRiga());
        Moduli(loaded);
        ASSERT_TRUE(loaded.LoadPannelliEsecutivo());
        Pareti expected = before;
        // The panels in memory have inc 7 while the loaded ones take the section's door value, so
        // inc is set to one value on both sides and left out of the comparison.
        for (auto& w : expected)
            for (auto& ps : w)
                for (auto& p : ps)
                    p.inc = -1; // no section carries door data here
        Pareti got = Walls(loaded);
        for (auto& w : got)
            for (auto& ps : w)
                for (auto& p : ps)
                    p.inc = -1;
        EXPECT_EQ(got, expected);
    }
    // Also shows that the three refused saves left no open transaction behind that would block a
    // later one.
    EXPECT_TRUE(offer_.SavePannelliEsecutivo()) << "the save goes through once the database takes it";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_PANNELLI WHERE CODICE = 'new'")), 1);
}

TEST_F(ExecutivePanels, HostileStoredRowsLeaveTheWallsAndSectionsAsTheyWere) {
    ASSERT_TRUE(offer_.SavePannelliEsecutivo());
    const QString k = QString::number(offer_.IDOfferRighe);
    const struct {
        const char* why;
        QString sql;
    } cases[] = {
        {"a missing module", "UPDATE OFFERTA_PANNELLI SET IDSEZIONE = 2 WHERE CODICE = 'B'"},
        {"a negative module", "UPDATE OFFERTA_PANNELLI SET IDSEZIONE = -1 WHERE CODICE = 'B'"},
        {"no module", "UPDATE OFFERTA_PANNELLI SET IDSEZIONE = NULL WHERE CODICE = 'B'"},
        {"wall 6", "UPDATE OFFERTA_PANNELLI SET PARETE = 6 WHERE CODICE = 'B'"},
        {"wall -1", "UPDATE OFFERTA_PANNELLI SET PARETE = -1 WHERE CODICE = 'B'"},
        {"a module index beyond 32 bits",
         "UPDATE OFFERTA_PANNELLI SET IDSEZIONE = 4294967296 WHERE CODICE = 'B'"},
        {"a door kind beyond 16 bits", "UPDATE OFFERTA_PANNELLI SET BDOOR = 70000 WHERE CODICE = 'B'"},
        {"an infinite size", "UPDATE OFFERTA_PANNELLI SET LUCEX = 1e999 WHERE CODICE = 'B'"},
        {"a machining beyond its wall's panels",
         "UPDATE OFFERTA_LAVORAZIONI_PANNELLI SET IDPANN = 2 WHERE IDSEZIONE = 1 AND TIPO = 1"},
        {"a machining of a negative panel",
         "UPDATE OFFERTA_LAVORAZIONI_PANNELLI SET IDPANN = -1 WHERE IDSEZIONE = 1 AND TIPO = 1"},
        {"a machining on a wall without panels",
         "UPDATE OFFERTA_LAVORAZIONI_PANNELLI SET PARETE = 3 WHERE IDSEZIONE = 1 AND TIPO = 1"},
        {"a machining in a missing module",
         "UPDATE OFFERTA_LAVORAZIONI_PANNELLI SET IDSEZIONE = 5 WHERE IDSEZIONE = 1 AND TIPO = 1"},
        {"a machining without its panel",
         "UPDATE OFFERTA_LAVORAZIONI_PANNELLI SET IDPANN = NULL WHERE IDSEZIONE = 1 AND TIPO = 1"},
        {"a machining size beyond 32 bits",
         "UPDATE OFFERTA_LAVORAZIONI_PANNELLI SET SX = 9999999999 WHERE IDSEZIONE = 1 AND TIPO = 1"},
        {"no stored panel", "DELETE FROM OFFERTA_PANNELLI"},
    };
    CBaseSect* s = offer_.GetSezione(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The previous case left marker panels on the walls and damaged rows in the database, so
        // both are renewed before the next damage.
        SetUpPanels();
        ASSERT_TRUE(offer_.SavePannelliEsecutivo());
        // A section at the first stored panel, so that a half load would show.
        exec(QStringLiteral("UPDATE OFFERTA_PANNELLI SET SECTIONNO = 1, BDOOR = 1, LENPORTA = 777 WHERE "
                            "IDOFFERRIGHE = %1 AND CODICE = '5-1-1-1';")
                 .arg(k));
        exec(c.sql + QStringLiteral(";"));
        // What the walls and the section hold before the load.
        for (infoPannelliSezione& m : offer_.Moduli)
            for (int w = 0; w < 6; ++w)
                m.Pareti[size_t(w)].Sviluppi = {Pannello(double(w), QStringLiteral("kept"), 1)};
        offer_.PorteVanoEsecutivo = 1;
        s->LarghezzaPorta = 321;
        s->LatoPortina = 9;
        const Pareti before = Walls(offer_);
        EXPECT_FALSE(offer_.LoadPannelliEsecutivo());
        EXPECT_EQ(Walls(offer_), before);
        EXPECT_EQ(s->LarghezzaPorta, 321);
        EXPECT_EQ(s->LatoPortina, 9);
        EXPECT_EQ(offer_.PorteVanoEsecutivo, 1);
    }
}

TEST_F(ExecutivePanels, StoredValuesAreReadWithTheirDefaultsAndTheSectionGetsItsDoorBack) {
    ASSERT_TRUE(offer_.SavePannelliEsecutivo());
    // Each value tries one reading rule: a thickness of 1500 is replaced by the offer's own panel
    // thickness, null and negative figures become 0, and RISERVA comes through unchanged.
    exec(QStringLiteral(
        "UPDATE OFFERTA_PANNELLI SET SPESSORE = 1500, GRUPPO = NULL, TIPOPANNELLO = -4, OBLO = NULL, "
        "MICRO = -1, RISERVA = 5, SECTIONNO = 2, BDOOR = 2, INIZIOISPEZIONE = -1, LATOPORTINA = -1 "
        "WHERE CODICE = 'B';"));
    offer_.SpessorePannelli = 3;
    offer_.latoispezione = 4;
    // SECTIONNO 2 is the section at index 1, which lies in module 0 although panel B is in module
    // 1. The door goes back to the section by its stored number, not by the panel's position.
    CBaseSect* s = offer_.GetSezione(1);
    // Set beforehand to show that restoring a door clears this flag.
    s->PortaEsecutivoExtra = 1;
    ASSERT_TRUE(offer_.LoadPannelliEsecutivo());
    const svilPann& p = offer_.Moduli[1].Pareti[5].Sviluppi[1];
    EXPECT_EQ(p.spessore, 3);
    EXPECT_EQ(p.gruppo, 0);
    EXPECT_EQ(p.tipopannello, 0);
    EXPECT_EQ(p.oblo, 0);
    EXPECT_EQ(p.micro, 0);
    EXPECT_EQ(p.riservato, 5);
    EXPECT_EQ(s->PortaSecondaria, 1);
    EXPECT_EQ(s->PortaEsecutivo, 1);
    EXPECT_EQ(s->PortaEsecutivoExtra, 0);
    // A stored side of -1 means that none was recorded, so the offer's latoispezione of 4 is used.
    EXPECT_EQ(s->LatoPortina, 4) << "the unit's inspection side";
    // A stored start of -1 is worked out by the section from the module the panel is in, hence
    // module 1 here.
    EXPECT_EQ(s->InizioIspezione, s->GetQuotaPorta(&offer_.Moduli[1]));
    EXPECT_EQ(offer_.PorteVanoEsecutivo, 0);
}

TEST_F(ExecutivePanels, StoredPanelsLargerThanTodaysLimitsAreTold) {
    // With limits of 2500 and 1200 the warning needs both sides to be too large: 3000 x 1000 stays
    // silent because 1000 fits the smaller limit. Length and width may be swapped, so 1600 x 3000
    // warns as well.
    const struct {
        double lucex, lucey;
        bool propri;
        bool avviso;
    } cases[] = {
        {3000, 1600, false, true},  {1600, 3000, false, true}, {3000, 1000, false, false},
        {2400, 1100, false, false}, {3000, 1600, true, false}, // the offer's own limits are larger
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lucex << " x " << c.lucey << (c.propri ? " own" : ""));
        for (infoPannelliSezione& m : offer_.Moduli)
            for (infoPareteSezione& w : m.Pareti)
                w.Sviluppi.clear();
        svilPann p;
        p.lucex = c.lucex;
        p.lucey = c.lucey;
        offer_.Moduli[0].Pareti[1].Sviluppi = {p};
        ASSERT_TRUE(offer_.SavePannelliEsecutivo());
        // The limits are changed after the save, as if the settings had moved since the panels
        // were stored. The unit's own limits of 3200 and 1700 count only when the flag is set.
        offer_.LunghezzaMaxPannello = 2500;
        offer_.LarghezzaMaxPannello = 1200;
        offer_.LimitiPannelliPropri = c.propri;
        offer_.LunghezzaMaxPannelloPropria = 3200;
        offer_.LarghezzaMaxPannelloPropria = 1700;
        ScopedRecordingNotifier rec;
        ASSERT_TRUE(offer_.LoadPannelliEsecutivo());
        if (c.avviso)
            EXPECT_EQ(rec->texts(), QStringList{AvvisoDimensioniPannelli(3000, 1600)});
        else
            EXPECT_TRUE(rec->texts().isEmpty());
        // The warning only informs: the load succeeds and the oversized panel is on its wall.
        EXPECT_EQ(offer_.Moduli[0].Pareti[1].Sviluppi.size(), 1u);
    }
}
