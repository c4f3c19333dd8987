// The production-information form on a priced demo unit with its modules:
// the dimension text size, the stored-data question with its remembered
// answer, the switch-off, the display options and their hints, the layer
// messages, the inspection-side rule, a panel removed and put back, a
// machining deleted from like panels and the base-frame reinforcements.
#include "casing/BaseFrame.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "production/InfoProduzione.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/StartupTables.h"
#include "tests/production/DemoUnitFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zan;

namespace {

// Every hint the form broadcasts, with its payload value (-1 none).
struct Ascoltatore : CHintObserver {
    // Optional and not owned. The fixture points it at its own log, so hints and frame messages
    // land in one sequence and their relative order can be checked.
    std::vector<std::string>* log = nullptr;
    std::vector<std::pair<long, int>> hints;
    void OnUpdate(CHintObserver*, long hint, CHintObj* payload) override {
        hints.emplace_back(hint, payload ? payload->m_nValue : -1);
        if (log) log->push_back("hint " + std::to_string(hint));
    }
    int conta(long hint) const {
        int n = 0;
        for (const auto& h : hints)
            n += h.first == hint;
        return n;
    }
    // Gives the payload of the first matching hint, not the latest, so a test that provokes the
    // same hint twice has to clear the list in between. -2 means the hint never came, which stays
    // distinct from the -1 stored for a hint without payload.
    int valore(long hint) const {
        for (const auto& h : hints)
            if (h.first == hint) return h.second;
        return -2;
    }
};

// One message sent to the frame, with the offer's BasamentoCambiato as it stood at the moment of
// sending. The base-frame test needs that snapshot because the flag is already false again when
// OnUpdate returns.
struct Messaggio {
    unsigned id;
    long w, l;
    bool basamentoCambiato;
};

// Joins a form model to a saved demo offer and records what the form sends out: frame messages in
// messaggi_, hints in ascoltatore_, and both in order in log_.
class InfoForm : public zantest::DemoUnitFixture {
protected:
    InfoForm() : DemoUnitFixture({.lamiere = true, .testi = false}) {}
    // The databases must be set before the unit is saved, and the save must give a row id, because
    // the helpers for stored rows key on IDOfferRighe. The ASSERT_NO_FATAL_FAILURE wrappers are
    // needed since a fatal assertion inside a helper leaves only that helper, not SetUp.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(zantest::DemoUnitFixture::SetUp());
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        ASSERT_NO_FATAL_FAILURE(CostruisciDemo(offer_));
        ASSERT_TRUE(offer_.SaveOfferta());
        ASSERT_GT(offer_.IDOfferRighe, 0);
        ASSERT_NO_FATAL_FAILURE(PreparaModuli(offer_));

        // A reference to the form's own host, so the callbacks set here are the ones it uses. They
        // read the fixture's members when called, which lets a test change stampaDwg_ later
        // without wiring anything again.
        CProduzioneInfoModel::Host& h = form_.host();
        h.offerta = [this] { return &offer_; };
        // The explicit double& return type hands the form the member itself, so a size it writes
        // ends up in dimensioneTesto_. Without it the lambda would return a copy.
        h.dimensioneTesto = [this]() -> double& { return dimensioneTesto_; };
        h.inviaAlFrame = [this](unsigned m, long w, long l) {
            messaggi_.push_back({m, w, l, offer_.BasamentoCambiato});
            log_.push_back("frame " + std::to_string(m));
        };
        h.azzeraAltezzaDisegno = [this] { log_.push_back("extent 0"); };
        h.stampaDwg = [this] { return stampaDwg_; };
        ascoltatore_.log = &log_;
        // Attached last, so hints raised while the demo unit is built and saved are not in the
        // record a test starts from.
        connessione_ = updateHints().attach(&ascoltatore_);
    }
    void TearDown() override {
        // Lets go of the observer before the base fixture takes down what it set up.
        connessione_ = {};
        zantest::DemoUnitFixture::TearDown();
    }
    // Stores one production row under the offer's row id, which is what makes OnFill find stored
    // data and ask about it. The bound values follow the column order: section 1, length 500,
    // height 1200.
    void salvaRigaEsecutivo() {
        db::Database db = offersDb();
        db::Statement st = db.prepare(QStringLiteral(
            "INSERT INTO OFFERTE_ESECUTIVO (IDSEZIONE, LENGTH, HEIGHT, IDOFFERRIGHE) VALUES (?, ?, ?, ?)"));
        st.bindAll({1, 500, 1200, offer_.IDOfferRighe});
        ASSERT_TRUE(st.exec());
    }
    // -1 marks a query that gave no row, so it can't be mistaken for a count of zero.
    int righeEsecutivo() {
        db::Database db = offersDb();
        db::Statement st =
            db.prepare(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_ESECUTIVO WHERE IDOFFERRIGHE = ?"));
        st.bindAll({offer_.IDOfferRighe});
        return st.next() ? st.toInt(1) : -1;
    }
    // A module and wall of the unit with at least `n` panels.
    bool paretePannelli(int n, int& modulo, int& parete) {
        // The output arguments are the loop counters themselves, so on success they hold the place
        // found. On failure modulo equals the number of modules and must not be used as an index,
        // which is why callers assert the result first. At most the first six walls of a module
        // are searched.
        for (modulo = 0; modulo < int(offer_.Moduli.size()); ++modulo)
            for (parete = 0; parete < 6 && parete < int(offer_.Moduli[size_t(modulo)].Pareti.size());
                 ++parete)
                if (int(offer_.Moduli[size_t(modulo)].Pareti[size_t(parete)].Sviluppi.size()) >= n)
                    return true;
        return false;
    }
    // Gives a live reference into the offer, so writing to it changes the unit under test. The
    // indices are not checked, and a reference kept by the caller dies if the panel list is
    // reallocated.
    svilPann& pannello(int modulo, int parete, int i) {
        return offer_.Moduli[size_t(modulo)].Pareti[size_t(parete)].Sviluppi[size_t(i)];
    }

    COffer offer_;
    CProduzioneInfoModel form_;
    double dimensioneTesto_ = 0;
    bool stampaDwg_ = false;
    std::vector<Messaggio> messaggi_;
    std::vector<std::string> log_;
    Ascoltatore ascoltatore_;
    // Declared after the observer and therefore destroyed before it, so the connection does not
    // outlive the object it points to.
    Connection connessione_;
};

} // namespace

TEST(InfoFormTesto, DimensionTextSizeBySectionsAndLength) {
    // The cases sit on both sides of the steps. With 7 sections, going from 7000 to 7001 mm lifts
    // the size from 65 to 80, and 4000 mm still belongs to the lowest band. Within a band more
    // sections give larger text: up to 4000 mm, 4 sections give 50, 6 give 55 and 8 give 60.
    const struct {
        int sezioni;
        double lunghezza, attesa;
    } casi[] = {{4, 7500, 75}, {6, 4000, 55}, {4, 4000, 50}, {5, 4001, 65}, {7, 7000, 65},
                {8, 7000, 70}, {7, 7001, 80}, {8, 3000, 60}, {3, 0, 50},    {12, 9000, 85}};
    for (const auto& c : casi)
        EXPECT_EQ(CProduzioneInfoModel::DimensioneTestoQuote(c.sezioni, c.lunghezza), c.attesa)
            << c.sezioni << " sections, " << c.lunghezza << " mm";
}

TEST_F(InfoForm, InitialUpdateTextsWallAndLanguage) {
    thePrintLanguage = QStringLiteral("Italiano");
    form_.host().linguaggi = [] {
        return QStringList{QStringLiteral("English"), QStringLiteral("Italiano")};
    };
    // The options and the wall start from values that differ from the expected ones, so the checks
    // below prove that OnInitialUpdate sets them.
    form_.controlli().mostraPianta = form_.controlli().mostraCartiglio = false;
    form_.controlli().parete = 4;
    form_.OnInitialUpdate(144);
    EXPECT_EQ(form_.controlli().parete, 0);
    EXPECT_EQ(form_.controlli().linguaggio, QStringLiteral("Italiano"));
    EXPECT_EQ(form_.Linguaggi().size(), 2);
    EXPECT_TRUE(form_.controlli().mostraPianta);
    EXPECT_TRUE(form_.controlli().mostraCartiglio);
    for (int id : {10239, 47959, 47960, 10106, 10119, 10120, 10123, 10108, 10107, 12390})
        EXPECT_FALSE(form_.TestoControllo(id).trimmed().isEmpty()) << id;
    // The built-in wording applies only while no text table is open. With an open table the words
    // come from there, so only non-empty text can be expected.
    if (!theTextTable.IsOpen()) {
        EXPECT_EQ(form_.TestoControllo(10239), QStringLiteral("Ricalcolo struttura"));
        EXPECT_EQ(form_.TestoControllo(10107), QStringLiteral("Mostra Pianta"));
    }
    EXPECT_TRUE(form_.TestoControllo(4242).isEmpty());
}

TEST_F(InfoForm, FillWithoutStoredRowsAsksNothing) {
    offer_.LunghezzeCustom = false;
    form_.m_bSalvato = false;
    int riquotati = 0;
    // Checks the order from inside the fill: when the drawing is refreshed, LunghezzeCustom is
    // already set and hint 1228 has not gone out yet.
    form_.refreshDisegnoProduzione = [&](COffer& o) {
        ++riquotati;
        EXPECT_TRUE(o.LunghezzeCustom);
        EXPECT_EQ(ascoltatore_.conta(1228), 0);
    };
    EXPECT_EQ(form_.OnFill(0), 0);
    EXPECT_EQ(riquotati, 1);
    EXPECT_TRUE(notes_->messages().empty());
    // The size arrives here through the reference returned by the dimensioneTesto callback.
    EXPECT_EQ(dimensioneTesto_,
              CProduzioneInfoModel::DimensioneTestoQuote(offer_.GetNumSezioni(), offer_.GetLunghezzaUta()));
    EXPECT_TRUE(offer_.LunghezzeCustom);
    EXPECT_TRUE(offer_.ModoEsecutivo);
    EXPECT_EQ(form_.controlli().parete, 1);
    EXPECT_TRUE(form_.m_bSalvato);
    EXPECT_EQ(ascoltatore_.conta(1228), 1);
    // Filled once for the unit: a further fill leaves the form as it is.
    form_.m_bSalvato = false;
    // A fill that ran again would put the wall back to 1 and m_bSalvato to true, so 3 and false
    // surviving show that it was skipped.
    form_.controlli().parete = 3;
    form_.OnFill(0);
    EXPECT_EQ(form_.controlli().parete, 3);
    EXPECT_FALSE(form_.m_bSalvato);
    // A reset unit is filled again.
    offer_.InitMacchina(false);
    // LunghezzeCustom is the mark of a filled unit. With it false again the next OnFill does its
    // work, which the stored-rows test uses by clearing it for each case.
    EXPECT_FALSE(offer_.LunghezzeCustom);
}

TEST_F(InfoForm, StoredRowsQuestionAndRememberedAnswer) {
    salvaRigaEsecutivo();
    // A ricordata of -1 means no answer is remembered. The first scripted answer decides the load;
    // the second, asked only in a DWG print run, decides whether to remember. So {IDYES, IDYES}
    // loads and leaves IDYES remembered, while {IDNO, IDNO} does not load and leaves -1.
    const struct {
        const char* caso;
        int ricordata;
        bool stampa;
        std::vector<int> risposte;
        size_t domande;
        bool caricato; // stopped after the load path
        int ricordataDopo;
    } casi[] = {
        {"remembered Yes", IDYES, true, {}, 0, true, IDYES},
        {"remembered No", IDNO, true, {}, 0, false, IDNO},
        {"asked, no DWG print", -1, false, {IDNO}, 1, false, -1},
        {"asked Yes, no DWG print", -1, false, {IDYES}, 1, true, -1},
        {"asked, DWG print, remember", -1, true, {IDYES, IDYES}, 2, true, IDYES},
        {"asked, DWG print, keep asking", -1, true, {IDNO, IDNO}, 2, false, -1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        notes_->clear();
        ascoltatore_.hints.clear();
        // The answers must be queued before OnFill, because the questions are put and answered
        // during that call.
        for (int r : c.risposte)
            notes_->scriptAnswer(r);
        // The previous case left the unit marked as filled; without this reset OnFill would return
        // early and ask nothing.
        offer_.LunghezzeCustom = false;
        offer_.RispostaCaricamentoEsecutivo = c.ricordata;
        stampaDwg_ = c.stampa;
        form_.m_bSalvato = false;
        form_.OnFill(0);
        // The questions only: the load of the one stored row tells its own messages.
        std::vector<Message> domande;
        for (const Message& m : notes_->messages())
            if (m.buttons == MsgButtons::YesNo) domande.push_back(m);
        ASSERT_EQ(domande.size(), c.domande);
        if (c.domande > 0) {
            EXPECT_TRUE(domande[0].text.contains(QStringLiteral("esecutivo")) || thePrintTextTable.IsOpen());
        }
        EXPECT_TRUE(offer_.LunghezzeCustom);
        EXPECT_EQ(form_.controlli().parete, 1);
        EXPECT_EQ(ascoltatore_.conta(1228), 1);
        // The Yes path ends after the load; the fill from the unit ends saved.
        EXPECT_EQ(form_.m_bSalvato, !c.caricato);
        EXPECT_EQ(offer_.RispostaCaricamentoEsecutivo, c.ricordataDopo);
    }
}

TEST_F(InfoForm, SwitchOffUnsavedAnsweringNoKeepsTheEditsAndTheDatabase) {
    form_.OnFill(0);
    int modulo = 0, parete = 0;
    ASSERT_TRUE(paretePannelli(1, modulo, parete));
    pannello(modulo, parete, 0).bEmpty = true;
    // The fields get values that can be told from a reset, so 777 surviving and 12 dropping to 0
    // both say something. The doors start as production yes and automatic no, the reverse of what
    // the switch-off leaves.
    CBaseSect* s = offer_.GetSezione(0);
    s->LunghezzaCustom = 777;
    s->LunghezzaProduzione = 12;
    s->BaseProduzione = 34;
    s->AltezzaProduzione = 56;
    s->PortaEsecutivo = 1;
    s->PortaEsecutivoExtra = 0;
    form_.m_bSalvato = false;
    offer_.RispostaCaricamentoEsecutivo = IDYES;
    offer_.BasamentoCambiato = true;
    form_.controlli().layerQuote = true;
    notes_->scriptAnswer(IDNO);
    // Counted before the call and compared after, so the check does not depend on how many rows
    // the demo unit starts with.
    const int prima = righeEsecutivo();
    EXPECT_EQ(form_.OnViewHidden(1004), 0);
    ASSERT_EQ(notes_->messages().size(), 1u);
    EXPECT_EQ(notes_->messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(righeEsecutivo(), prima);
    EXPECT_TRUE(pannello(modulo, parete, 0).bEmpty);
    EXPECT_EQ(s->LunghezzaCustom, 777); // kept with reason 1004
    // Reason 1004 spares the custom length, yet the production length is still cleared; the
    // production height stays as it was.
    EXPECT_EQ(s->LunghezzaProduzione, 0);
    EXPECT_EQ(s->BaseProduzione, 0); // the custom width
    EXPECT_EQ(s->AltezzaProduzione, 56);
    EXPECT_EQ(s->PortaEsecutivo, 0);                    // door from production: no
    EXPECT_EQ(s->PortaEsecutivoExtra, 1);               // automatic: yes
    EXPECT_TRUE(offer_.BasamentoCambiato);              // kept with reason 1004
    EXPECT_EQ(offer_.RispostaCaricamentoEsecutivo, -1); // no DWG print run
    EXPECT_FALSE(form_.controlli().layerQuote);
    EXPECT_TRUE(form_.controlli().mostraPianta);
    EXPECT_EQ(ascoltatore_.conta(1104), 1);
    EXPECT_EQ(offer_.ModuloScelto, -1);

    // Saved: no question; reason 1000 clears the production sizes; a DWG
    // print run keeps the remembered answer.
    notes_->clear();
    form_.m_bSalvato = true;
    stampaDwg_ = true;
    offer_.RispostaCaricamentoEsecutivo = IDNO;
    // Works on what the first switch-off left: the custom length is still 777 and
    // BasamentoCambiato still true, so both checks below show the effect of reason 1000 alone.
    form_.OnViewHidden(1000);
    EXPECT_TRUE(notes_->messages().empty());
    EXPECT_EQ(s->LunghezzaCustom, 0);
    EXPECT_FALSE(offer_.BasamentoCambiato);
    EXPECT_EQ(offer_.RispostaCaricamentoEsecutivo, IDNO);
}

TEST_F(InfoForm, DisplayFlagsPayloadAndRefresh) {
    ControlliInfoProduzione& c = form_.controlli();
    c.mostraPianta = true;
    c.mostraCartiglio = true;
    c.soloVanoTecnico = false;
    c.vistaFrontale = false;
    // The options are packed as decimal digits, not bits. The plan adds 1 and the title block
    // 1000, giving 1001; below, the title block with the other two options gives 1000 + 10100 =
    // 11100.
    EXPECT_EQ(form_.GetDisplayFlags(), 1001);
    c.soloVanoTecnico = true;
    c.vistaFrontale = true;
    c.mostraPianta = false;
    EXPECT_EQ(form_.GetDisplayFlags(), 11100);
    c.parete = 2;
    // The flags go in the high 16 bits and the wall in the low 16, here 11100 * 65536 + 2 =
    // 727449602. The flags must stay below 32768 for the shift to fit a 32-bit int.
    EXPECT_EQ(form_.DisplayPayload(), (11100 << 16) | 2);
    EXPECT_EQ(form_.RefreshDrawing(), 0);
    EXPECT_EQ(ascoltatore_.valore(1056), (11100 << 16) | 2);
    EXPECT_TRUE(offer_.SoloVanoTecnico);

    ascoltatore_.hints.clear();
    // Suppressed and disabled are separate states: a suppressed refresh answers 2, while a
    // disabled one answers 0 just like a completed one. For the disabled case only the absent hint
    // and the untouched SoloVanoTecnico show that nothing was done.
    form_.m_bSopprimiRefresh = true;
    EXPECT_EQ(form_.RefreshDrawing(), 2);
    EXPECT_EQ(ascoltatore_.conta(1056), 0);
    form_.m_bSopprimiRefresh = false;
    form_.m_bRefreshAbilitato = false;
    c.soloVanoTecnico = false;
    EXPECT_EQ(form_.RefreshDrawing(), 0);
    EXPECT_EQ(ascoltatore_.conta(1056), 0);
    EXPECT_TRUE(offer_.SoloVanoTecnico); // nothing read while disabled

    // Hint 1093 asks for the redraw with the payload.
    form_.m_bRefreshAbilitato = true;
    form_.OnUpdate(nullptr, 1093, nullptr);
    EXPECT_EQ(ascoltatore_.valore(1056), form_.DisplayPayload());
}

TEST_F(InfoForm, CommandsAndTheirMessages) {
    ControlliInfoProduzione& c = form_.controlli();
    // "Mostra Pianta" resets the stored extent before the refresh.
    EXPECT_TRUE(form_.OnCommand(10107));
    ASSERT_GE(log_.size(), 2u);
    EXPECT_EQ(log_[0], "extent 0");
    EXPECT_EQ(log_[1], "hint 1056");

    // The layer check boxes: message 1082 with the layer and the plan and title block.
    c.mostraPianta = true;
    c.mostraCartiglio = false;
    // The command ids do not run in layer order: 10110 is layer 2 and 10111 is layer 0, so the
    // layer can't be worked out from the id.
    const struct {
        int id;
        long w;
    } strati[] = {{10110, 2}, {10112, 1}, {10111, 0}, {10117, 3}};
    for (const auto& s : strati) {
        messaggi_.clear();
        EXPECT_TRUE(form_.OnCommand(s.id));
        ASSERT_EQ(messaggi_.size(), 1u) << s.id;
        EXPECT_EQ(messaggi_[0].id, 1082u);
        EXPECT_EQ(messaggi_[0].w, s.w);
        // Uses the same digits as the display flags: 1 for the plan alone here, and 1 + 1000 =
        // 1001 once the title block is switched on below.
        EXPECT_EQ(messaggi_[0].l, 1);
    }
    c.mostraCartiglio = true;
    messaggi_.clear();
    form_.OnCommand(10110);
    EXPECT_EQ(messaggi_.at(0).l, 1001);

    // "Applica": the special drawing gets hint 1120 only.
    bool speciale = true;
    form_.host().disegnoSpeciale = [&] { return speciale; };
    ascoltatore_.hints.clear();
    form_.OnCommand(10114);
    EXPECT_EQ(ascoltatore_.conta(1120), 1);
    EXPECT_EQ(ascoltatore_.conta(1056), 0);
    speciale = false;
    form_.OnCommand(10114);
    EXPECT_EQ(ascoltatore_.conta(1056), 1);

    // The language of the title block.
    QStringList aperti;
    form_.host().apriLinguaggio = [&](const QString& l) { aperti << l; };
    c.linguaggio = QStringLiteral("English");
    c.mostraCartiglio = false;
    form_.OnCommand(12340);
    EXPECT_TRUE(aperti.isEmpty());
    c.mostraCartiglio = true;
    // The language choice and command 10108 both open the language while the title block is shown,
    // hence two equal entries. The earlier call with the title block off added none.
    form_.OnCommand(12340);
    form_.OnCommand(10108);
    EXPECT_EQ(aperti, (QStringList{QStringLiteral("English"), QStringLiteral("English")}));

    // CAD kind and sheet-metal flag into the offer.
    c.tipoCad = 2;
    form_.OnCommand(10131);
    EXPECT_EQ(offer_.TipoCad, 2);
    EXPECT_EQ(ascoltatore_.conta(1127), 1);
    c.disegnaLamiera = true;
    form_.OnCommand(10132);
    EXPECT_TRUE(offer_.DisegnaLamiera);

    // 3D export only with its dialog.
    EXPECT_FALSE(form_.IsCommandEnabled(6));
    int dialoghi = 0;
    // Having this callback set is what enables command 6. The comma expression counts the call and
    // then answers IDOK.
    form_.host().dlg3D = [&] { return ++dialoghi, IDOK; };
    EXPECT_TRUE(form_.IsCommandEnabled(6));
    form_.OnCommand(6);
    EXPECT_EQ(dialoghi, 1);

    // The module size dialog needs a selected module.
    offer_.ModuloScelto = -1;
    EXPECT_FALSE(form_.IsCommandEnabled(32887));
    // One past the last module, the smallest index that is too large; -1 above covers the lower
    // end.
    offer_.ModuloScelto = int(offer_.Moduli.size());
    EXPECT_FALSE(form_.IsCommandEnabled(32887));
    offer_.ModuloScelto = 0;
    EXPECT_TRUE(form_.IsCommandEnabled(32887));
    EXPECT_TRUE(form_.IsCommandEnabled(32869));
    EXPECT_TRUE(form_.IsCommandEnabled(32883));
    EXPECT_FALSE(form_.OnCommand(4242));
}

TEST_F(InfoForm, EqualButtonOffOnTheInspectionSide) {
    // Side 1 switches the button off on wall 1 and side 2 on wall 3; side 0 switches it off
    // nowhere. The crossed pairs, such as side 1 with wall 3, show that both values count.
    const struct {
        int lato, parete;
        bool abilitato;
    } casi[] = {{1, 1, false}, {1, 3, true}, {2, 3, false}, {2, 1, true}, {0, 3, false}, {2, 0, true}};
    for (const auto& c : casi) {
        offer_.latoispezione = c.lato;
        form_.controlli().parete = c.parete;
        form_.OnCommand(10105);
        EXPECT_EQ(form_.controlli().abilitaUguale, c.abilitato) << c.lato << " " << c.parete;
    }
}

TEST_F(InfoForm, RemoveAndPutBackAPanel) {
    int modulo = 0, parete = 0;
    ASSERT_TRUE(paretePannelli(1, modulo, parete));
    int quote = 0;
    // Replaces the default rebuild with a counter, so the test can tell whether the module
    // dimensions were worked out again.
    form_.calcolaQuoteModuli = [&](COffer&) { ++quote; };
    offer_.ModuloScelto = modulo;
    offer_.PannelloSelezionato = 0;
    form_.controlli().parete = parete;
    // Without a door the light path is taken: hint 1057 in place of 1056, and no rebuild of the
    // module dimensions. The same command is repeated further down with bDoor set to 1.
    pannello(modulo, parete, 0).bDoor = 0;
    form_.OnUpdate(nullptr, 1083, nullptr);
    EXPECT_TRUE(pannello(modulo, parete, 0).bEmpty);
    EXPECT_FALSE(form_.m_bSalvato);
    EXPECT_EQ(ascoltatore_.valore(1057), form_.DisplayPayload());
    EXPECT_EQ(ascoltatore_.conta(1056), 0);
    EXPECT_EQ(quote, 0);
    ASSERT_EQ(messaggi_.size(), 1u);
    EXPECT_EQ(messaggi_[0].id, 1076u);
    EXPECT_EQ(messaggi_[0].w, 1);
    EXPECT_EQ(messaggi_[0].l, 0);
    EXPECT_EQ(offer_.ModuloSelezionato, -1);
    EXPECT_EQ(offer_.PareteSelezionata, -1);

    // Set back to true so that the false seen below can only come from hint 1079.
    form_.m_bSalvato = true;
    form_.OnUpdate(nullptr, 1079, nullptr);
    EXPECT_FALSE(pannello(modulo, parete, 0).bEmpty);
    EXPECT_FALSE(form_.m_bSalvato);

    // A door: the module dimensions are rebuilt and the drawing redrawn.
    ascoltatore_.hints.clear();
    messaggi_.clear();
    pannello(modulo, parete, 0).bDoor = 1;
    form_.OnUpdate(nullptr, 1083, nullptr);
    EXPECT_TRUE(pannello(modulo, parete, 0).bEmpty);
    EXPECT_EQ(quote, 1);
    EXPECT_EQ(ascoltatore_.conta(1057), 0);
    EXPECT_EQ(ascoltatore_.valore(1056), form_.DisplayPayload());
    EXPECT_EQ(messaggi_.size(), 1u);

    // Out of range: nothing.
    ascoltatore_.hints.clear();
    messaggi_.clear();
    offer_.PannelloSelezionato = 10000;
    form_.OnUpdate(nullptr, 1079, nullptr);
    offer_.ModuloScelto = -1;
    offer_.PannelloSelezionato = 0;
    form_.OnUpdate(nullptr, 1083, nullptr);
    EXPECT_TRUE(messaggi_.empty());
    EXPECT_TRUE(ascoltatore_.hints.empty());

    // A whole end wall put back (-2 the front wall).
    offer_.ModuloScelto = modulo;
    // PannelloSelezionato holds a panel index when it is zero or more, while -2 names a whole
    // wall, whose closed state is LatiChiusi[0]. Only the put-back hint 1079 accepts that value.
    offer_.PannelloSelezionato = -2;
    offer_.Moduli[size_t(modulo)].LatiChiusi[0] = 0;
    form_.OnUpdate(nullptr, 1083, nullptr); // removing takes a panel index
    EXPECT_EQ(offer_.Moduli[size_t(modulo)].LatiChiusi[0], 0);
    form_.OnUpdate(nullptr, 1079, nullptr);
    EXPECT_EQ(offer_.Moduli[size_t(modulo)].LatiChiusi[0], 1);
    // The single message belongs to the put-back; the refused removal before it sent none.
    EXPECT_EQ(messaggi_.size(), 1u);
}

TEST_F(InfoForm, DeleteAMachiningFromLikePanels) {
    int modulo = 0, parete = 0;
    ASSERT_TRUE(paretePannelli(3, modulo, parete));
    lavPann a, b;
    a.tipo = 1;
    a.sx = a.sy = 100;
    a.x = 200;
    a.y = 300;
    b.tipo = 2;
    b.sx = 150;
    b.sy = 80;
    b.x = 500;
    b.y = 400;
    for (int i = 0; i < 3; ++i) {
        svilPann& p = pannello(modulo, parete, i);
        p.bEmpty = false;
        p.bDoor = 0;
        // 900.05 differs slightly from the 900 of the panel type and still counts as alike, so the
        // clear width is compared with a tolerance. 700 is clearly another size.
        p.lucex = i == 2 ? 700 : 900.05;
        p.lucey = 1200;
        p.lavorazioni = {a, b};
    }
    PannelliDim tipo;
    tipo.luceX = 900;
    tipo.luceY = 1200;
    tipo.bDoor = 0;
    tipo.lavorazioni = {a, b};
    // The face label is the module number counted from 1 followed by a wall letter: module 0 and
    // wall 2 give "1C". The 3 is the number of panels on that face.
    tipo.facce.push_back({QStringLiteral("%1%2").arg(modulo + 1).arg(QChar(u'A' + parete)), 3});

    // Out of range: nothing.
    offer_.Pannelli = {tipo};
    offer_.PannelloLavorazioneSelezionato = 0;
    // The selection is 8000 plus the position in the list. With two machinings 8000 and 8001 are
    // valid, so 8002 is the first value out of range.
    offer_.LavorazioneSelezionata = 8002;
    form_.OnUpdate(nullptr, 1226, nullptr);
    EXPECT_EQ(pannello(modulo, parete, 0).lavorazioni.size(), 2u);
    EXPECT_TRUE(messaggi_.empty());
    EXPECT_TRUE(form_.m_bSalvato);

    // The first machining off the two like panels; the third is narrower.
    offer_.Pannelli = {tipo};
    offer_.LavorazioneSelezionata = 8000;
    EXPECT_TRUE(form_.OnCommand(32883));
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(pannello(modulo, parete, i).lavorazioni.size(), 1u) << i;
        EXPECT_EQ(pannello(modulo, parete, i).lavorazioni[0].tipo, 2);
    }
    EXPECT_EQ(pannello(modulo, parete, 2).lavorazioni.size(), 2u);
    EXPECT_FALSE(form_.m_bSalvato);
    ASSERT_EQ(messaggi_.size(), 1u);
    EXPECT_EQ(messaggi_[0].id, 1076u);
    EXPECT_EQ(ascoltatore_.valore(1056), form_.DisplayPayload());

    // A like panel whose machinings are no openings keeps them.
    lavPann segno;
    segno.tipo = -1;
    // The selection is still 8000. Panel 1 kept one machining from the first deletion and loses it
    // now, while panel 0 has the same clear size but holds only entries of type -1.
    pannello(modulo, parete, 0).lavorazioni = {segno, segno};
    form_.OnCommand(32883);
    EXPECT_EQ(pannello(modulo, parete, 0).lavorazioni.size(), 2u);
    EXPECT_TRUE(pannello(modulo, parete, 1).lavorazioni.empty());
}

TEST_F(InfoForm, BaseFrameReinforcements) {
    offer_.ModuloScelto = 0;
    offer_.SelezioneX1 = 100;
    offer_.SelezioneX2 = 500;
    offer_.SelezioneY1 = 50;
    offer_.SelezioneY2 = 250;
    std::vector<infoBasamento>& lista = offer_.Moduli[0].Basamento;
    const size_t prima = lista.size();

    form_.OnUpdate(nullptr, 1108, nullptr);
    ASSERT_EQ(lista.size(), prima + 1);
    // Valid only until the next reinforcement is added, since the vector may then reallocate; x
    // must not be read after hint 1109.
    const infoBasamento& x = lista.back();
    EXPECT_EQ(x.BRINFORZO, 1);
    EXPECT_EQ(x.SUBASE, 0);
    // The reinforcement runs along X for the width of the selection, 500 - 100 = 400. It starts at
    // X 100 and lies on the middle of the Y range, (50 + 250) / 2 = 150.
    EXPECT_EQ(x.BTELAIO, 400);
    EXPECT_EQ(x.XRINFORZO, 100);
    EXPECT_EQ(x.YRINFORZO, 150);
    EXPECT_EQ(x.NTELAIO, 1);
    EXPECT_EQ(x.ATELAIO, 0);
    EXPECT_TRUE(x.Testo1.isEmpty() && x.Testo4.isEmpty());
    EXPECT_EQ(ascoltatore_.conta(1107), 1);
    ASSERT_EQ(messaggi_.size(), 1u);
    EXPECT_EQ(messaggi_[0].id, 1076u);
    // The frame must see the flag set while it handles the message; the form clears it only
    // afterwards.
    EXPECT_TRUE(messaggi_[0].basamentoCambiato);
    EXPECT_FALSE(offer_.BasamentoCambiato);

    form_.OnUpdate(nullptr, 1109, nullptr);
    ASSERT_EQ(lista.size(), prima + 2);
    const infoBasamento& y = lista.back();
    EXPECT_EQ(y.SUBASE, 1);
    // Here the axes swap: length 250 - 50 = 200, X in the middle at (100 + 500) / 2 = 300, and the
    // start at Y 50.
    EXPECT_EQ(y.BTELAIO, 200);
    EXPECT_EQ(y.XRINFORZO, 300);
    EXPECT_EQ(y.YRINFORZO, 50);

    // A zero-size rectangle or no module: nothing.
    messaggi_.clear();
    ascoltatore_.hints.clear();
    // Each hint is tried with its own axis at zero length, and the value is restored before the
    // next try, so each refusal has a single cause.
    offer_.SelezioneX2 = offer_.SelezioneX1;
    form_.OnUpdate(nullptr, 1108, nullptr);
    offer_.SelezioneX2 = 500;
    offer_.SelezioneY2 = offer_.SelezioneY1;
    form_.OnUpdate(nullptr, 1109, nullptr);
    offer_.SelezioneY2 = 250;
    offer_.ModuloScelto = -1;
    form_.OnUpdate(nullptr, 1108, nullptr);
    EXPECT_EQ(lista.size(), prima + 2);
    EXPECT_TRUE(messaggi_.empty());
    EXPECT_TRUE(ascoltatore_.hints.empty());
}

TEST_F(InfoForm, PanelMachiningDialog) {
    int modulo = 0, parete = 0;
    ASSERT_TRUE(paretePannelli(1, modulo, parete));
    CBaseSect* sezione = offer_.GetSezione(0);
    ASSERT_NE(sezione, nullptr);
    int dialoghi = 0, risposta = IDCANCEL, quote = 0;
    // These start as the opposite of what is expected, so the later checks also prove that the
    // hook ran and took its sample during the call.
    bool listaDurante = true;
    unsigned char portaDurante = 0, automaticaDurante = 1;
    form_.calcolaQuoteModuli = [&](COffer& o) {
        ++quote;
        listaDurante = o.ListaPannelliLamiera;
        portaDurante = sezione->PortaEsecutivo;
        automaticaDurante = sezione->PortaEsecutivoExtra;
    };
    form_.host().dlgLavorazioni = [&](svilPann& p, infoPannelliSezione&, int w, CBaseSect*& s) {
        ++dialoghi;
        EXPECT_EQ(w, parete);
        p.lucex = 800;
        p.lucey = 1100;
        p.bDoor = 1;
        s = sezione;
        return risposta;
    };
    offer_.ModuloScelto = modulo;
    offer_.PannelloSelezionato = 0;
    form_.controlli().parete = parete;
    pannello(modulo, parete, 0).bEmpty = false;

    // Cancel: nothing changes.
    const double x = pannello(modulo, parete, 0).x;
    form_.OnUpdate(nullptr, 1227, nullptr);
    EXPECT_EQ(dialoghi, 1);
    EXPECT_EQ(pannello(modulo, parete, 0).x, x);
    EXPECT_TRUE(messaggi_.empty());

    // OK: the net size from the new clear size, the door data of the
    // section while the panels are worked out, then back to automatic.
    risposta = IDOK;
    form_.OnUpdate(nullptr, 1227, nullptr);
    EXPECT_EQ(dialoghi, 2);
    svilPann& p = pannello(modulo, parete, 0);
    // Only the direction is checked: the net size must come out smaller than the clear size typed
    // in the dialog, 800 by 1100.
    EXPECT_LT(p.x, 800);
    EXPECT_LT(p.y, 1100);
    EXPECT_EQ(quote, 1);
    EXPECT_FALSE(listaDurante);
    EXPECT_EQ(portaDurante, 1);
    EXPECT_EQ(automaticaDurante, 0);
    EXPECT_EQ(sezione->PortaEsecutivo, 0);
    EXPECT_EQ(sezione->PortaEsecutivoExtra, 1);
    EXPECT_TRUE(offer_.ListaPannelliLamiera);
    EXPECT_EQ(offer_.ModuloSelezionato, -1);
    ASSERT_EQ(messaggi_.size(), 1u);
    EXPECT_EQ(messaggi_[0].id, 1076u);
    EXPECT_EQ(ascoltatore_.valore(1057), form_.DisplayPayload());

    // With the unit's door option off the module dimensions are not rebuilt;
    // the panels are worked out and the drawing told as before.
    offer_.OpzionePorte = 0;
    form_.OnUpdate(nullptr, 1227, nullptr);
    EXPECT_EQ(dialoghi, 3);
    EXPECT_EQ(quote, 1);
    EXPECT_EQ(messaggi_.size(), 2u);
    EXPECT_EQ(sezione->PortaEsecutivoExtra, 1);
    // Put back on, so the option can't be the reason why no dialog appears in the checks below.
    offer_.OpzionePorte = 1;

    // An empty panel or no module: no dialog.
    p.bEmpty = true;
    form_.OnUpdate(nullptr, 1227, nullptr);
    p.bEmpty = false;
    offer_.ModuloScelto = -1;
    form_.OnUpdate(nullptr, 1227, nullptr);
    EXPECT_EQ(dialoghi, 3);
}

TEST_F(InfoForm, OmegaAndStateHints) {
    // Both values are reset on every pass, so each hint has to set the grid flag and clear
    // m_bSalvato by itself.
    for (long h : {1066L, 1078L, 1080L, 1081L, 1306L}) {
        offer_.GrigliaOmegaModificata = 0;
        form_.m_bSalvato = true;
        form_.OnUpdate(nullptr, h, nullptr);
        EXPECT_EQ(offer_.GrigliaOmegaModificata, 1) << h;
        EXPECT_FALSE(form_.m_bSalvato) << h;
    }
    // 1224 restores the sizes only with both flags, then clears them.
    form_.m_bRipristinaDimensioniIniziali = true;
    form_.OnUpdate(nullptr, 1224, nullptr);
    EXPECT_TRUE(form_.m_bRipristinaDimensioniIniziali);
    form_.m_bSopprimiRefresh = true;
    form_.OnUpdate(nullptr, 1224, nullptr);
    EXPECT_FALSE(form_.m_bRipristinaDimensioniIniziali);
    EXPECT_FALSE(form_.m_bSopprimiRefresh);
    // 1101 keeps the hidden selector's id (low 16 bits, 0 ignored).
    CHintObj zero(std::uint16_t(0), std::uint16_t(5)), dodici(std::uint16_t(12), std::uint16_t(5));
    // This payload is not zero as a whole, since its high half is 5. Being ignored shows that the
    // low half alone is tested.
    form_.OnUpdate(nullptr, 1101, &zero);
    EXPECT_EQ(form_.m_nSelezioneNascosta, 0);
    form_.OnUpdate(nullptr, 1101, &dodici);
    EXPECT_EQ(form_.m_nSelezioneNascosta, 12);
    // Hints the form does not handle leave it as it is.
    form_.m_bSalvato = true;
    form_.OnUpdate(nullptr, 4242, nullptr);
    EXPECT_TRUE(form_.m_bSalvato);
    EXPECT_TRUE(ascoltatore_.hints.empty());
}

TEST_F(InfoForm, ResetDisplayOptionsForThePrintedPictures) {
    bool interattivo = false;
    form_.host().interattivo = [&] { return interattivo; };
    form_.controlli().mostraPianta = form_.controlli().mostraCartiglio = false;
    form_.ResetDisplayOptions();
    EXPECT_TRUE(form_.controlli().mostraPianta);
    EXPECT_TRUE(form_.controlli().mostraCartiglio);
    // Comparing the whole log fixes the order and rules out extra hints or frame messages. In
    // interactive use the redraw hint 1056 comes between the other two.
    EXPECT_EQ(log_, (std::vector<std::string>{"hint 1091", "hint 1228"}));
    log_.clear();
    interattivo = true;
    form_.ResetDisplayOptions();
    EXPECT_EQ(log_, (std::vector<std::string>{"hint 1091", "hint 1056", "hint 1228"}));
}

// Unless the program gives its own, the form rebuilds the module drawings
// through the offer: a valid module's drawing lists are built again from
// its sections (none here, so they end empty).
TEST(InfoFormHook, TheDefaultModuleDimensionsHookRebuildsTheModuleDrawings) {
    CProduzioneInfoModel form;
    ASSERT_TRUE(form.calcolaQuoteModuli);
    COffer o;
    // The module starts with one drawing and one CAD object left in its lists, so finding them
    // empty proves that they were cleared and built again.
    o.Moduli.resize(1);
    o.Moduli[0].Disegni.emplace_back();
    o.Moduli[0].OggettiCad.Add(infoOggettiCad());
    form.calcolaQuoteModuli(o);
    EXPECT_TRUE(o.Moduli[0].Disegni.empty());
    EXPECT_TRUE(o.Moduli[0].OggettiCad.empty());
}
