// The frame's recalculation and its triggers, the summary texts of the
// dialog bar and the machine combo, the status pane text and the company
// given to offers stored without one.
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/BaseSect.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/CommandTable.h"

#include <QAction>
#include <QComboBox>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace zantest {
namespace {

// One offer row: its name, row id and letter index.
zan::RigheOffertaS Riga(const QString& name, int id, int letters) {
    // The other fields keep the defaults of the row type. The id and the letter index are set
    // apart from the place in the list, so a test can tell which of the three a text was built
    // from.
    zan::RigheOffertaS r;
    r.riferimento = name;
    r.idOfferRighe = id;
    r.posMacchina = letters;
    return r;
}

using namespace zan;

// The machine combo of the frame's mode; a toolbar combo of its own while
// the frame has none.
QComboBox* machineCombo(CMainFrame& f) {
    // The new combo is stored in the frame's own member and not just returned, so that code
    // reading m_pToolbarCombo works on the same widget as the test. The frame is its Qt parent and
    // deletes it.
    if (QComboBox* c = f.MachineCombo()) return c;
    f.m_pToolbarCombo = new QComboBox(&f);
    return f.m_pToolbarCombo;
}

TEST(MachineLetters, OneLetterUpToZThenLeadingAs) {
    // The last letter is (n - 1) % 26 counted from A, with (n - 1) / 26 letters A in front. For 28
    // that is 27 % 26 = 1, a B, behind 27 / 26 = 1 A: "AB". This is not spreadsheet numbering,
    // where 53 would be "BA"; here it is two leading As and an A. Zero gives no letters.
    const std::pair<int, const char*> cases[] = {{0, ""},     {1, "A"},    {2, "B"},   {26, "Z"},
                                                 {27, "AA"},  {28, "AB"},  {52, "AZ"}, {53, "AAA"},
                                                 {78, "AAZ"}, {79, "AAAA"}};
    for (const auto& [n, letters] : cases)
        EXPECT_EQ(CMainFrame::LettereRiga(n), QString::fromLatin1(letters)) << n;
}

TEST(MachineCombo, EntriesNumberOfferRowsOrTemplateRowsFromZero) {
    // The leading number is the place in the list counted from 1, while the letters come from the
    // row's posMacchina: the second row with index 27 reads "2:26-0007/AA". The year is cut to two
    // digits and PROGR is padded to four.
    COffer o;
    o.ANNO = 2026;
    o.PROGR = 7;
    o.RigheOfferta = {Riga(u"Office"_s, 11, 1), Riga(u"Lab"_s, 12, 27), Riga(u"Hall"_s, 13, 53)};
    EXPECT_EQ(CMainFrame::VociMacchine(o),
              (QStringList{QStringLiteral("1:26-0007/A - Office"), QStringLiteral("2:26-0007/AA - Lab"),
                           QStringLiteral("3:26-0007/AAA - Hall")}));
    // Template mode drops year, number and letters and counts the same rows from 0.
    o.ModoTemplate = true;
    EXPECT_EQ(CMainFrame::VociMacchine(o),
              (QStringList{QStringLiteral("TMP0 - Office"), QStringLiteral("TMP1 - Lab"),
                           QStringLiteral("TMP2 - Hall")}));
}

// Keyed by control id so that a test can tell a control that is not listed (count is 0) from one
// listed with an empty text. Were an id listed twice, the last text would win.
std::map<int, QString> Barra(const COffer& o, int usoInterno) {
    std::map<int, QString> m;
    for (const auto& [id, text] : CMainFrame::TestiBarraDialogo(o, usoInterno))
        m[id] = text;
    return m;
}

TEST(DialogBar, TheHoursLabelOnlyFromInternalUseTenAndSizesOnlyWithAMachine) {
    COffer o;
    o.PESO_UTA = 812.6;
    o.ORE_UTA = 12.34;
    // The position and the quantity differ on purpose: the "N°4" expected below can then come from
    // NMACCHINE only.
    o.POSMACCHINA = 3;
    o.NMACCHINE = 4;
    o.IDMacchina = -1;
    struct Case {
        int idMacchina, usoInterno;
        bool hours;
        const char* hoursText;
    };
    // Two conditions are crossed. Internal use decides whether 1161 is listed at all (9 no, 10
    // yes); the machine id decides whether it has a text. So {0, 12} lists it empty, since an id
    // of 0 counts as no machine just like -1, and {5, 10} turns 12.34 into "12.3 h".
    for (const Case& c : {Case{-1, 0, false, ""}, Case{5, 9, false, ""}, Case{5, 10, true, "12.3 h"},
                          Case{0, 12, true, ""}, Case{-1, 10, true, ""}}) {
        o.IDMacchina = c.idMacchina;
        const auto m = Barra(o, c.usoInterno);
        EXPECT_EQ(m.count(1161) == 1, c.hours) << c.idMacchina << " " << c.usoInterno;
        if (c.hours) {
            EXPECT_EQ(m.at(1161), QString::fromLatin1(c.hoursText));
        }
        // 812.6 is rounded to the nearest kilogram, not cut off.
        EXPECT_EQ(m.at(1162), QStringLiteral("813kg")) << "the weight is written without a machine too";
        EXPECT_EQ(m.at(1160).isEmpty(), c.idMacchina <= 0);
        EXPECT_TRUE(m.at(1109).isEmpty());
        EXPECT_EQ(m.at(1163), theTextTable.Text(102710) + QStringLiteral(" N°4"))
            << "the quantity of the row";
    }
}

class Recalc : public FrameFixture {
public:
    // Records the hints sent while it exists, so each block creates its own to start from an empty
    // list. The order of the members matters: seen is built before c attaches the observer and is
    // destroyed after c.
    struct Hints : CHintObserver {
        std::vector<long> seen;
        Connection c = updateHints().attach(this);
        void OnUpdate(CHintObserver*, long hint, CHintObj*) override { seen.push_back(hint); }
        int count(long h) const { return int(std::count(seen.begin(), seen.end(), h)); }
    };

    CDBOfferte& db() { return program.app->m_dbOfferte; }
    // Gives the company of each offer in IDOFFER order as one string, such as "null 0 135". Null
    // and 0 are kept apart because both mean an offer without a company, yet a refused update must
    // leave each as it was. Columns are read from index 1.
    QString companies() {
        QStringList out;
        EXPECT_TRUE(db().OpenQuery(QStringLiteral("SELECT IDCOMPANY FROM OFFERTE ORDER BY IDOFFER")));
        for (; db().HasRow(); db().MoveNext())
            out << (db().Rows().isNull(1) ? QStringLiteral("null") : QString::number(db().Rows().toInt(1)));
        return out.join(u' ');
    }
    // Empties the table first, so companies() shows exactly these three offers: no company as
    // null, no company as 0, and one already set. A failing ASSERT leaves this helper only, not
    // the test that called it.
    void addOffers() {
        ASSERT_TRUE(db().ExecuteSql(QStringLiteral("DELETE FROM OFFERTE")));
        for (const QVariant& company : {QVariant(), QVariant(0), QVariant(135)})
            ASSERT_TRUE(db().ExecuteSql(
                QStringLiteral("INSERT INTO OFFERTE (ANNO, PROGR, IDCOMPANY) VALUES (2026, 1, ?)"),
                {company}));
    }
};

TEST_F(Recalc, RunsOnlyWhenTheUnitIsReadyAndNotDuringProductionEditing) {
    ASSERT_TRUE(BuildDemoUnit(offer(), demo::kTaglio050, 7));
    {
        // One recorder spans both calls: the total of 1 after the second also shows that the first
        // sent nothing.
        Hints h;
        frame->m_bUnitReady = false;
        frame->RecalcUnit();
        EXPECT_EQ(h.count(hint::BeforeRecalcOrSave), 0) << "nothing while a load runs";
        frame->m_bUnitReady = true;
        frame->RecalcUnit();
        EXPECT_EQ(h.count(hint::BeforeRecalcOrSave), 1);
        EXPECT_EQ(h.count(hint::UnitRecalculated), 1);
        EXPECT_GT(offer().GetLunghezzaUta(), 0);
        EXPECT_FALSE(offer().RiapplicaMacchina) << "the re-apply flag is set for the step only";
    }
    struct Case {
        unsigned code;
        bool autoRecalc, productionLock;
        int runs;
    };
    // A changed grid value recalculates only while automatic recalculation is on. The explicit
    // command ignores that switch, but the production lock stops it even with the switch on.
    for (const Case& c :
         {Case{msg::GridValueChanged, true, false, 1}, Case{msg::GridValueChanged, false, false, 0},
          Case{msg::Recalculate, false, false, 1}, Case{msg::Recalculate, true, true, 0}}) {
        Hints h;
        frame->m_bAutoRecalc = c.autoRecalc;
        offer().BloccoProduzione = c.productionLock;
        // The answer is 1 in the cases without a run too, so it can't be used to tell whether a
        // recalculation took place.
        EXPECT_EQ(messageBus().send(c.code), 1);
        EXPECT_EQ(h.count(hint::BeforeRecalcOrSave), c.runs) << c.code;
    }
    offer().BloccoProduzione = false;
    frame->m_bAutoRecalc = true;
    EXPECT_EQ(messageBus().send(msg::SizeSelection), 0) << "no section view: no size selection";
    EXPECT_EQ(messageBus().send(msg::UnitViewDrawParams, 120, 40), -1);
    EXPECT_EQ(messageBus().send(msg::RefreshUnitView), 1);
}

TEST_F(Recalc, TheMachineComboIsRefilledAndSelectsTheCurrentRow) {
    QComboBox* combo = machineCombo(*frame);
    int switches = 0;
    // Clearing and filling a combo normally emits this signal, which a listener would take for the
    // choice of another machine. The counter must therefore stay 0 across the refill.
    QObject::connect(combo, &QComboBox::currentIndexChanged, [&] { ++switches; });
    offer().ANNO = 2026;
    offer().PROGR = 42;
    offer().RigheOfferta = {Riga(u"North"_s, 5, 1), Riga(u"South"_s, 6, 2)};
    offer().IDOfferRighe = 6;
    frame->OnUpdateProperties();
    ASSERT_EQ(combo->count(), 2);
    // The item data holds the row id, not the index: id 6 is the second entry, and its text is
    // also stored in the offer as TestoRigaCorrente.
    EXPECT_EQ(combo->currentData().toInt(), 6);
    EXPECT_EQ(offer().TestoRigaCorrente, QStringLiteral("2:26-0042/B - South"));
    EXPECT_EQ(switches, 0) << "refilling the combo is no change of machine";
    offer().IDOfferRighe = 99;
    frame->OnUpdateProperties();
    EXPECT_EQ(combo->currentIndex(), -1) << "no row matches";
    offer().InCaricamento = true;
    // The rows are emptied while loading is flagged, so a count still at 2 proves that the refill
    // was skipped and not merely repeated.
    offer().RigheOfferta.clear();
    frame->OnUpdateProperties();
    EXPECT_EQ(combo->count(), 2) << "nothing while the sections load";
    offer().InCaricamento = false;

    offer().PrefissoCodice = QStringLiteral("VX");
    const QString pane = CMainFrame::TestoStatoOfferta(offer());
    EXPECT_TRUE(pane.contains(QStringLiteral("26-0042 VX"))) << pane.toStdString();
    // A new offer has no year and number yet (-1): the pane shows none.
    offer().ANNO = -1;
    offer().PROGR = -1;
    EXPECT_EQ(CMainFrame::TestoStatoOfferta(offer()), QString());
    // A year alone is not enough; the number must be there as well.
    offer().ANNO = 2026;
    EXPECT_EQ(CMainFrame::TestoStatoOfferta(offer()), QString());
    // Zero is a valid number and shows as 0000; only a negative one counts as missing.
    offer().PROGR = 0;
    EXPECT_TRUE(CMainFrame::TestoStatoOfferta(offer()).contains(QStringLiteral("26-0000 VX")))
        << CMainFrame::TestoStatoOfferta(offer()).toStdString();
}

TEST_F(Recalc, ANewOfferShowsNoNumberInTheStatusBar) {
    ASSERT_EQ(offer().ANNO, -1);
    ASSERT_EQ(offer().PROGR, -1);
    frame->UpdateStatusPanes();
    EXPECT_EQ(frame->PaneText(0), QString());
    offer().ANNO = 2026;
    offer().PROGR = 7;
    frame->UpdateStatusPanes();
    EXPECT_TRUE(frame->PaneText(0).contains(QStringLiteral("26-0007"))) << frame->PaneText(0).toStdString();
}

TEST_F(Recalc, TheSummaryIsWrittenToTheDialogBarAndTheStatusPanes) {
    // Writes and reads back a probe in both places, and skips the test if either keeps no text.
    // The probes also serve later: 1109 must be overwritten with an empty text and pane 3 with the
    // offer id.
    frame->SetDialogBarText(1109, QStringLiteral("x"));
    frame->SetPaneText(3, QStringLiteral("x"));
    if (frame->DialogBarText(1109) != QStringLiteral("x") || frame->PaneText(3) != QStringLiteral("x"))
        GTEST_SKIP() << "the dialog bar or the status bar keeps no texts yet";
    QComboBox* combo = machineCombo(*frame);
    offer().PESO_UTA = 500;
    offer().IDOffer = 31;
    offer().RigheOfferta = {Riga(u"North"_s, 5, 1)};
    offer().IDOfferRighe = 5;
    // Below internal use 10 the label is missing from the list of texts, so an update must leave
    // what it shows alone instead of clearing it.
    frame->SetDialogBarText(1161, QStringLiteral("kept"));
    frame->OnUpdateProperties();
    EXPECT_EQ(frame->DialogBarText(1162), QStringLiteral("500kg"));
    EXPECT_TRUE(frame->DialogBarText(1109).isEmpty());
    EXPECT_EQ(frame->DialogBarText(1161), QStringLiteral("kept")) << "internal use below 10";
    frame->UpdateStatusPanes();
    EXPECT_EQ(frame->PaneText(3), QStringLiteral("31"));
    EXPECT_EQ(frame->PaneText(1), combo->currentText());
    EXPECT_EQ(frame->PaneText(2), theUserName);
    offer().IDOffer = -1;
    frame->UpdateStatusPanes();
    EXPECT_TRUE(frame->PaneText(3).isEmpty());
}

TEST_F(Recalc, TheStatusPanesFollowEveryChangeOfTheUnit) {
    QComboBox* combo = machineCombo(*frame);
    ASSERT_TRUE(BuildDemoUnit(offer(), demo::kTaglio050, 3));
    offer().ANNO = 2026;
    offer().PROGR = 42;
    offer().IDOffer = 31;
    offer().RigheOfferta = {Riga(u"North"_s, 5, 1)};
    offer().IDOfferRighe = 5;
    // A recalculation, then a change of the offer id told by a hint alone.
    frame->RecalcUnit();
    EXPECT_EQ(frame->PaneText(3), QStringLiteral("31"));
    EXPECT_EQ(frame->PaneText(2), theUserName);
    EXPECT_EQ(frame->PaneText(1), combo->currentText());
    EXPECT_EQ(frame->PaneText(0), CMainFrame::TestoStatoOfferta(offer()));
    offer().IDOffer = 32;
    // UpdateStatusPanes is not called in this test: the panes must follow from the recalculation
    // above and from this hint by themselves.
    doc->UpdateAllViews(nullptr, hint::SectionDataChanged);
    EXPECT_EQ(frame->PaneText(3), QStringLiteral("32"));
    for (int id : {59142, 59143, 59147})
        EXPECT_TRUE(frame->Commands().Action(id)->isEnabled()) << id;
}

TEST_F(Recalc, ReturnPartFlagsFollowTheSplitAndFanHintsTheSide) {
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(offer(), demo::kTaglio050));
    const int split = offer().PosRipresa;
    ASSERT_GT(split, 0);
    // 7 is neither of the two values expected afterwards, so a section that the update passes over
    // is noticed. With a split of 4, sections 0 to 3 would get 1 and the rest 0.
    for (int i = 0; i < offer().GetNumSezioni(); ++i)
        offer().GetSezione(i)->IsSezRipresa = 7;
    offer().AggiornaSezioniRipresa();
    for (int i = 0; i < offer().GetNumSezioni(); ++i)
        EXPECT_EQ(offer().GetSezione(i)->IsSezRipresa, i < split ? 1 : 0) << i;
    EXPECT_TRUE(offer().HasVentilatore());

    struct Seen : CHintObserver {
        std::vector<std::pair<long, int>> hints; // hint, side of a fan hint (-1 none)
        Connection c = updateHints().attach(this);
        void OnUpdate(CHintObserver*, long hint, CHintObj* p) override {
            // The cast gives null both for a hint sent without an object and for an object of
            // another type; both are recorded as -1.
            auto* v = dynamic_cast<CVentHint*>(p);
            hints.emplace_back(hint, v ? int(v->m_bRipresa) : -1);
        }
    };
    using H = std::vector<std::pair<long, int>>;
    {
        Seen seen;
        offer().UpdateVentViewsEx(true, 0, 1);
        // The whole sequence is compared, so order counts: first the general change without a
        // side, then the recalculation for the return side.
        EXPECT_EQ(seen.hints, (H{{hint::FanSectionsChanged, -1}, {hint::RecalcFan, 1}}));
    }
    offer().PosRipresa = -1;
    {
        Seen seen;
        offer().UpdateVentViewsEx(true, 0, 1);
        EXPECT_EQ(seen.hints, (H{{hint::FanSectionsChanged, -1}})) << "no return side without a split";
    }
    {
        Seen seen;
        int forwarded = 0;
        // With a forwarder set, the offer hands the call over and sends no hint itself; otherwise
        // observers would be told twice.
        offer().InoltroVentViews = [&](bool, int, int) { ++forwarded; };
        offer().UpdateVentViewsEx(false, 0, 1);
        EXPECT_EQ(forwarded, 1);
        EXPECT_TRUE(seen.hints.empty()) << "the document sends them";
        // The lambda refers to the local counter, so it must be removed before the block ends.
        offer().InoltroVentViews = nullptr;
    }
}

TEST_F(Recalc, OffersWithoutACompanyGetTheLinesCompanyInOneTransaction) {
    addOffers();
    program.messages->clear();
    frame->AssignCompanyToOffers(true, 3, false);
    EXPECT_EQ(companies(), QStringLiteral("null 0 135")) << "product line 3 does nothing";
    frame->AssignCompanyToOffers(false, 1, false);
    EXPECT_EQ(companies(), QStringLiteral("72 72 135"));
    frame->AssignCompanyToOffers(false, 2, false);
    EXPECT_EQ(program.messages->texts(), (QStringList{theTextTable.Text(168600), theTextTable.Text(168620)}));
    program.messages->clear();

    // A database that refuses the update keeps every offer as it was.
    addOffers();
    // The trigger refuses only the offer with company 0; for the null one the condition is not
    // true, so its update is let through. That it still reads null afterwards shows that a failure
    // undoes the offers already changed.
    ASSERT_TRUE(
        db().ExecuteSql(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON OFFERTE WHEN "
                                       "OLD.IDCOMPANY = 0 BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    frame->AssignCompanyToOffers(false, 2, false);
    EXPECT_EQ(companies(), QStringLiteral("null 0 135"));
    ASSERT_FALSE(program.messages->texts().isEmpty());
    EXPECT_EQ(program.messages->texts().last(), theTextTable.Text(168610));
    program.messages->clear();
    // The first argument silences the call: the same refusal now leaves no failure message.
    frame->AssignCompanyToOffers(true, 2, false);
    EXPECT_FALSE(program.messages->texts().contains(theTextTable.Text(168610))) << "silent";
    ASSERT_TRUE(db().ExecuteSql(QStringLiteral("DROP TRIGGER refuse")));
}

} // namespace
} // namespace zantest
