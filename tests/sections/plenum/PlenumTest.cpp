// The plenum's lengths beside fans, junctions and mixing boxes, the
// automatic choice of option 210, its failure when no length fits, the
// SEZIONE_PLENUM row, its variables, price item and grid rows.
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "tests/sections/plenum/PlenumFixture.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace zan {
namespace {

using zantest::PlenumFixture;

class Plenum : public PlenumFixture {};

// Collects the hints sent to every view.
class Ascolto : public CHintObserver {
public:
    Ascolto() : c_(updateHints().attach(this)) {}
    void OnUpdate(CHintObserver*, long hint, CHintObj*) override { hint_.push_back(hint); }
    std::vector<long> hint_;

private:
    Connection c_;
};

TEST_F(Plenum, TheFactoryMakesBothTypesOfOneClass) {
    unita({16, 24});
    ASSERT_TRUE(plenum(0) && plenum(1));
    EXPECT_EQ(plenum(0)->TipoPlenum, 1);
    EXPECT_EQ(plenum(0)->IdSezione, 16);
    EXPECT_EQ(plenum(1)->TipoPlenum, 2);
    EXPECT_EQ(plenum(1)->IdSezione, 24);
    EXPECT_EQ(TipoPlenumDi(plenum(0)), 1);
    EXPECT_EQ(TipoPlenumDi(plenum(1)), 2);
    // Both carry the options of type 16, option 210 among them.
    EXPECT_NE(plenum(1)->GetValoreAccessorio(opzplenum::Lunghezza), -1);
    EXPECT_EQ(plenum(0)->GetLunghezzaOpzione(), 500);
}

// One neighbour case: the unit's types, the fan's figures, whether the
// plenum is the fan's suction plenum, and what the plenum becomes.
struct Caso {
    const char* nome;
    std::vector<int> tipi;
    int fan, pl;
    int D, disposizione, gemellare, genere;
    bool aspirazione;
    int lunghezza; // -1: not valid; -2: D + profile; -3: the fan's D
    int opzione;   // option-210 length after the call (0: not tested)
};

TEST_F(Plenum, LengthBesideItsNeighbours) {
    const std::vector<Caso> casi = {
        // type 16 after a fan: the fan's plenum, lengthened to a list value
        {"16 after a fan, D 371: (371 + 150) down to 50 = 500",
         {10, 21, 16},
         1,
         2,
         371,
         176,
         583,
         146,
         false,
         500,
         500},
        {"16 after a fan, D 560: 700 chosen", {10, 21, 16}, 1, 2, 560, 176, 583, 146, false, 700, 700},
        {"16 after a fan, arrangement 148", {10, 21, 16}, 1, 2, 560, 148, 583, 146, false, 700, 700},
        {"16 after a fan, D 0: no fan plenum", {10, 21, 16}, 1, 2, 0, 176, 583, 146, false, 500, 500},
        {"16 after a fan, arrangement 149: none", {10, 21, 16}, 1, 2, 900, 149, 583, 146, false, 500, 500},
        {"16 after a plug fan: none", {10, 21, 16}, 1, 2, 900, 176, 583, 478, false, 500, 500},
        {"16 after a fan, D 1000: 1200 chosen", {10, 21, 16}, 1, 2, 1000, 176, 583, 146, false, 1200, 1200},
        {"16 after a fan, D 1400: no length fits", {10, 21, 16}, 1, 2, 1400, 176, 583, 146, false, -1, 500},
        {"16 past a junction after a fan", {10, 21, 25, 16}, 1, 3, 560, 176, 583, 146, false, 700, 700},
        {"16 past an empty plenum after a fan", {10, 21, 24, 16}, 1, 3, 560, 176, 583, 146, false, 700, 700},
        {"16 past a junction and an empty plenum after a fan",
         {10, 21, 24, 25, 16},
         1,
         4,
         560,
         176,
         583,
         146,
         false,
         700,
         700},
        {"16 past an empty plenum and a junction after a fan",
         {10, 21, 25, 24, 16},
         1,
         4,
         560,
         176,
         583,
         146,
         false,
         700,
         700},
        // type 16 on the fan's suction side
        {"16 before a single fan: its plenum + profile", {10, 16, 21}, 2, 1, 371, 176, 583, 146, true, -2, 0},
        {"16 before a twin fan: the fan's stored length",
         {10, 16, 21},
         2,
         1,
         420,
         176,
         581,
         146,
         true,
         -3,
         0},
        {"16 before a filter: the option's length", {10, 16, 11}, 0, 1, 0, 176, 583, 146, true, 500, 0},
        // type 24, the fan's own plenum
        {"24 between a fan and a filter", {10, 21, 24, 11}, 1, 2, 371, 176, 583, 146, false, 500, 0},
        {"24 as the last section", {10, 21, 24}, 1, 2, 371, 176, 583, 146, false, 0, 0},
        {"24 before a two-damper box", {10, 21, 24, 7}, 1, 2, 371, 176, 583, 146, false, 0, 0},
        {"24 before a plenum", {10, 21, 24, 16}, 1, 2, 371, 176, 583, 146, false, 0, 0},
        {"24 before a junction and a plenum", {10, 21, 24, 25, 16}, 1, 2, 371, 176, 583, 146, false, 0, 0},
        {"24 before a junction and a filter", {10, 21, 24, 25, 11}, 1, 2, 371, 176, 583, 146, false, 500, 0},
        {"24 after a plug fan", {10, 21, 24, 11}, 1, 2, 371, 176, 583, 478, false, 0, 0},
        {"24 after a filter", {10, 11, 24, 11}, 0, 2, 0, 176, 583, 146, false, 0, 0},
        {"24 after twin fans: their discharge length",
         {10, 21, 24, 11},
         1,
         2,
         420,
         176,
         581,
         146,
         false,
         -3,
         0},
        {"24 after twin fans, last: none", {10, 21, 24}, 1, 2, 420, 176, 581, 146, false, 0, 0},
    };
    QString text;
    QTextStream out(&text);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        unita(c.tipi);
        if (sezione(c.fan)->IdSezione == SezVentilatore)
            ventilatore(c.fan, c.D, c.disposizione, c.gemellare, c.genere);
        CPlenum* p = plenum(c.pl);
        ASSERT_TRUE(p);
        p->Aspirazione = c.aspirazione ? 1 : 0;
        const int L = p->GetLunghezza();
        int atteso = c.lunghezza;
        if (atteso == -2) atteso = 500 + int(profilo());
        if (atteso == -3) atteso = c.D;
        EXPECT_EQ(L, atteso);
        EXPECT_EQ(p->IsValida(), atteso != -1);
        if (c.opzione) {
            EXPECT_EQ(p->GetLunghezzaOpzione(), c.opzione);
        }
        EXPECT_EQ(p->GetLunghezza(), L) << "the same length at every call";
        out << c.nome << ": " << L << (p->IsValida() ? "" : " not valid") << "; option 210 "
            << p->GetLunghezzaOpzione() << " mm\n";
    }
    out.flush();
    EXPECT_TRUE(
        zantest::matchesGolden(text.toUtf8(), QStringLiteral("tests/sections/plenum/golden/lunghezze.txt")));
}

TEST_F(Plenum, TheAutomaticChoiceOnlyLengthensAndTellsTheViews) {
    unita({10, 21, 16});
    ventilatore(1, 371);
    CPlenum* p = plenum(2);
    ASSERT_TRUE(p->SetValoreAccessorio(opzplenum::Lunghezza, 21014)); // 800 mm
    Ascolto a;
    EXPECT_EQ(p->GetLunghezza(), 800) << "the fan needs 500: the longer choice stays";
    EXPECT_TRUE(a.hint_.empty());
    ventilatore(1, 900); // needs 1050
    EXPECT_EQ(p->GetLunghezza(), 1200);
    EXPECT_EQ(p->GetValoreAccessorio(opzplenum::Lunghezza), 21016);
    EXPECT_EQ(std::count(a.hint_.begin(), a.hint_.end(), hint::PlenumRefresh), 1);
}

TEST_F(Plenum, NoLengthLongEnoughFailsTheSectionAndKeepsItsChoice) {
    unita({10, 21, 16});
    ventilatore(1, 1400); // needs 1550, the list ends at 1200
    CPlenum* p = plenum(2);
    ASSERT_TRUE(p->SetValoreAccessorio(opzplenum::Lunghezza, 21013)); // 600 mm
    EXPECT_EQ(p->GetLunghezza(), -1);
    EXPECT_FALSE(p->IsValida());
    EXPECT_EQ(p->GetValoreAccessorio(opzplenum::Lunghezza), 21013);
    EXPECT_EQ(p->Lunghezza, 500) << "the length the machine gave stays";
    EXPECT_TRUE(p->TestoInfo.contains(QStringLiteral("1550"))) << p->TestoInfo.toStdString();
    // The price and weight of an invalid section are none.
    EXPECT_EQ(p->GetPeso(), 0.0);
    // The fan asks for less again: the plenum is valid again.
    ventilatore(1, 560);
    EXPECT_EQ(p->GetLunghezza(), 700);
    EXPECT_TRUE(p->IsValida());
    EXPECT_TRUE(p->TestoInfo.isEmpty());
}

// The plenum clears only its own warning; in custom-length mode it takes
// the custom length and a failure of before no longer holds.
TEST_F(Plenum, TheMissingLengthWarningIsItsOwnAndCustomLengthsClearIt) {
    unita({10, 21, 16});
    CPlenum* p = plenum(2);
    const QString altro = QStringLiteral("a warning of another check");
    p->SetTestoInfo(altro);
    ventilatore(1, 560);
    EXPECT_EQ(p->GetLunghezza(), 700);
    EXPECT_EQ(p->TestoInfo.toStdString(), altro.toStdString()) << "another warning stays";
    ventilatore(1, 1400);
    EXPECT_EQ(p->GetLunghezza(), -1);
    ASSERT_FALSE(p->IsValida());
    offer_.LunghezzeCustom = true;
    p->LunghezzaCustom = 900;
    EXPECT_EQ(p->GetLunghezza(), 900);
    EXPECT_TRUE(p->IsValida()) << "a custom length needs no option value";
    EXPECT_TRUE(p->TestoInfo.isEmpty()) << p->TestoInfo.toStdString();
    offer_.LunghezzeCustom = false;
    EXPECT_EQ(p->GetLunghezza(), -1) << "the fan still needs more than the list";
}

TEST_F(Plenum, TheSuctionPlenumTellsTheViewsAndThePageLocksItsLength) {
    unita({10, 16, 21});
    ventilatore(2, 371);
    CPlenum* p = plenum(1);
    EXPECT_FALSE(ServiziVista(p).GetFlagIspezione());
    p->Aspirazione = 1;
    Ascolto a;
    p->GetLunghezza();
    EXPECT_TRUE(ServiziVista(p).GetFlagIspezione());
    EXPECT_EQ(std::count(a.hint_.begin(), a.hint_.end(), hint::PlenumRefresh1123), 1);
}

TEST_F(Plenum, TheFanPlenumOnProductLine2IsAlways500Or1000) {
    unita({10, 21, 16});
    CPlenum* p = plenum(2);
    struct Caso {
        int D, linea1, linea2;
    };
    for (const Caso& c : {Caso{371, 500, 500}, Caso{600, 750, 1000}, Caso{0, 0, 500}}) {
        SCOPED_TRACE(c.D);
        ventilatore(1, c.D);
        SetLineaProdotto(1);
        EXPECT_EQ(p->GetLunghezzaVentilatore(), c.linea1);
        SetLineaProdotto(2);
        EXPECT_EQ(p->GetLunghezzaVentilatore(), c.linea2);
    }
    SetLineaProdotto(1);
}

// The 500 mm minimum beside a door or between junctions raises only a
// plenum the fan needs: a fan that needs none still gives none.
TEST_F(Plenum, TheMinimumBesideADoorRaisesOnlyANeededPlenum) {
    unita({10, 21, 16});
    CPlenum* p = plenum(2);
    sezione(1)->CodicePorta = 2;
    struct Caso {
        int D, disposizione, lunghezza;
    };
    for (const Caso& c : {Caso{300, 176, 500}, Caso{0, 176, 0}, Caso{300, 149, 0}}) {
        SCOPED_TRACE(c.D * 1000 + c.disposizione);
        ventilatore(1, c.D, c.disposizione);
        EXPECT_EQ(p->GetLunghezzaVentilatore(), c.lunghezza);
    }
}

TEST_F(Plenum, TheSpecialPanelOption) {
    unita({10, 16, 24});
    for (CPlenum* p : {plenum(1), plenum(2)}) {
        SCOPED_TRACE(p->IdSezione);
        EXPECT_FALSE(p->HasPannelloSpeciale(false));
        ASSERT_TRUE(p->SetValoreAccessorio(opzplenum::Pannello, opzplenum::PannelloSpeciale));
        EXPECT_TRUE(p->HasPannelloSpeciale(false));
        QString t;
        p->GetDescrizioneTecnica(3, QString(), t);
        EXPECT_EQ(t, thePrintTextTable.Text(12030));
        EXPECT_FALSE(t.trimmed().isEmpty());
    }
}

// A type-16 plenum longer than 600 mm that needs a door puts it at its
// downstream end, one profile further at the end of a module; it keeps the
// position as the base does (less a profile). Otherwise the base's place.
TEST_F(Plenum, TheDoorOfALongPlenumSitsAtItsEnd) {
    unita({10, 16, 11, 11});
    CPlenum* p = plenum(1);
    ASSERT_TRUE(p->SetValoreAccessorio(opzplenum::Lunghezza, 21014)); // 800 mm
    ASSERT_EQ(p->GetLunghezza(), 800);
    sezione(2)->CodicePorta = 2;
    ASSERT_TRUE(p->IsPortaRichiesta(true));
    const double P = profilo();
    p->LarghezzaPorta = 400;
    p->QuotaCustom = 1;
    for (const bool fine : {false, true}) {
        SCOPED_TRACE(fine);
        offer_.ListaDivisioni.clear();
        if (fine) offer_.ListaDivisioni.push_back(p->Posizione - 1);
        infoPannelliSezione module;
        module.InizioSezione = 1000;
        const double atteso = (800 - 400 - P) + 1000 + P + (fine ? P : 0);
        EXPECT_EQ(p->GetQuotaPortaVentilatore(), 800 - 400 - P);
        EXPECT_EQ(p->GetQuotaPorta(&module), atteso);
        EXPECT_EQ(p->QuotaPorta, atteso - P);
    }
    offer_.ListaDivisioni.clear();
    // 600 mm or shorter: the base's place after the module start.
    ASSERT_TRUE(p->SetValoreAccessorio(opzplenum::Lunghezza, 21013)); // 600 mm
    ASSERT_EQ(p->GetLunghezza(), 600);
    infoPannelliSezione module;
    module.InizioSezione = 1000;
    EXPECT_LT(p->GetQuotaPorta(&module), 1000 + 3 * P);
}

// A plenum beside twin fans wider than the casing takes the fans' width:
// the module widens, its end wall on the fans' side is closed and carries an
// upright at each edge of the narrower casing.
TEST_F(Plenum, BesideFansWiderThanTheCasingTheModuleWidens) {
    struct Caso {
        const char* nome;
        std::vector<int> tipi;
        int fan, pl;
        bool aspirazione, verticale, sopra, largo;
        int lato; // -1: not widened
        int slot = 0;
    };
    const std::vector<Caso> casi = {
        {"fan plenum after wide twin fans", {10, 21, 24, 11}, 1, 2, false, false, false, true, 2},
        {"the same in another module slot", {10, 21, 24, 11}, 1, 2, false, false, false, true, 2, 1},
        {"fan plenum of a vertical unit, fans on top", {10, 21, 24, 11}, 1, 2, false, true, true, true, 0},
        {"suction plenum before wide twin fans", {10, 16, 21, 11}, 2, 1, true, false, false, true, 2},
        {"fan plenum after narrow fans", {10, 21, 24, 11}, 1, 2, false, false, false, false, -1},
        {"type 16 after wide twin fans", {10, 21, 16, 11}, 1, 2, false, false, false, true, -1},
    };
    const double P = profilo();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        unita(c.tipi, c.verticale);
        CVentMandata* f = ventilatore(c.fan, 420, 176, 581);
        ASSERT_TRUE(f);
        f->numDoppio = 2;
        for (CBaseSect* s : offer_.ListaSezioni)
            s->OnTop = c.sopra;
        f->datiFunzionamento.SetDiametro(c.largo ? 900 : 100);
        CPlenum* p = plenum(c.pl);
        p->Aspirazione = c.aspirazione ? 1 : 0;
        ASSERT_GT(p->GetLunghezza(), 20);
        double Y = 0;
        f->GetQuotaVentilatore(&Y);
        const double B = offer_.GetBaseEsterna(p->Posizione);
        ASSERT_EQ(Y > offer_.GetBaseConPareti(p->Posizione), c.largo);
        infoPannelliSezione module;
        module.TipoModulo = c.slot;
        p->BuildComponentiStruttura(&module);
        if (c.lato < 0) {
            EXPECT_EQ(module.BaseModulo, 0) << "the width of the unit";
            continue;
        }
        EXPECT_EQ(module.BaseModulo, Y - 2 * P);
        EXPECT_EQ(module.LatiChiusi[c.lato], 1);
        EXPECT_EQ(module.Valido, 1) << "the widened module takes part in its slot";
        std::vector<double> montanti;
        const auto& omega = module.Pareti[size_t(c.lato)].Omega;
        for (int k = 0; k < omega.GetSize(); ++k)
            if (!omega[k].ORIZZONTALE && omega[k].SECTIONNO == p->Posizione)
                montanti.push_back(omega[k].POSXOMEGA);
        const double x1 = (Y - B) / 2 - P;
        EXPECT_NE(std::find(montanti.begin(), montanti.end(), x1), montanti.end());
        EXPECT_NE(std::find(montanti.begin(), montanti.end(), x1 + B + P), montanti.end());
    }
    offer_.Verticale = false;
}

// In a module wider than the casing the plenum marks the panel of its end
// wall that closes the casing's own section (outer width x height): the
// downstream wall, or the upstream one on the suction side of the fans
// unless they stand after it in a vertical unit.
TEST_F(Plenum, InAWidenedModuleThePanelOfTheCasingIsMarked) {
    struct Caso {
        const char* nome;
        std::vector<int> tipi;
        int pl;
        bool aspirazione, verticale, flagVicina, largo;
        int lato; // -1: none marked
    };
    const std::vector<Caso> casi = {
        {"fan plenum", {10, 21, 24, 11}, 2, false, false, false, true, 2},
        {"fan plenum, vertical, after the fan's side", {10, 21, 24, 11}, 2, false, true, true, true, 0},
        {"fan plenum, vertical", {10, 21, 24, 11}, 2, false, true, false, true, 2},
        {"suction plenum", {10, 16, 21, 11}, 1, true, false, false, true, 0},
        {"suction plenum, vertical, before the fan's side", {10, 16, 21, 11}, 1, true, true, true, true, 2},
        {"a module of the casing's width", {10, 21, 24, 11}, 2, false, false, false, false, -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        unita(c.tipi, c.verticale);
        ventilatore(c.aspirazione ? c.pl + 1 : c.pl - 1, 420, 176, 581);
        CPlenum* p = plenum(c.pl);
        p->Aspirazione = c.aspirazione ? 1 : 0;
        ASSERT_GT(p->GetLunghezza(), 0);
        sezione(c.aspirazione ? c.pl + 1 : c.pl - 1)->FlagLivello = c.flagVicina ? 1 : 0;
        const double B = offer_.GetBaseEsterna(p->Posizione), H = offer_.GetAltezzaEsterna(p->Posizione);
        infoPannelliSezione module;
        module.BaseModulo = c.largo ? B + 400 : B;
        for (int w : {0, 2}) {
            svilPann altro, casing;
            altro.lucex = 200;
            altro.lucey = H;
            casing.lucex = H; // either way round
            casing.lucey = B;
            module.Pareti[size_t(w)].Sviluppi = {altro, casing, casing};
        }
        p->BuildPannelli(&module);
        for (int w : {0, 2}) {
            SCOPED_TRACE(w);
            const auto& v = module.Pareti[size_t(w)].Sviluppi;
            EXPECT_EQ(v[0].marcato, 0);
            EXPECT_EQ(v[1].marcato, w == c.lato ? 1 : 0);
            EXPECT_EQ(v[2].marcato, 0) << "one panel only";
        }
    }
    offer_.Verticale = false;
}

TEST_F(Plenum, ModuleSplitRules) {
    unita({10, 16, 21, 24, 17});
    ventilatore(2, 371);
    const double massimo = plenum(1)->GetLunghezzaMaxModulo();
    plenum(1)->Aspirazione = 1;
    EXPECT_TRUE(plenum(1)->CanSplitModulo(100, 1)) << "a suction plenum";
    CPlenum* p24 = plenum(3);
    EXPECT_FALSE(p24->CanSplitModulo(massimo + 1, 1)) << "before a humidifier, only for reason 10";
    EXPECT_TRUE(p24->CanSplitModulo(massimo + 1, 10));
    EXPECT_FALSE(p24->CanSplitModulo(massimo - 1, 10));
}

TEST_F(Plenum, Variables) {
    unita({10, 16, 21, 24, 11});
    ventilatore(2, 371);
    sezione(2)->TipoVentilatore = 1;
    CPlenum* p16 = plenum(1);
    CPlenum* p24 = plenum(3);
    p16->Aspirazione = 1;
    p24->GetLunghezza();
    struct V {
        CPlenum* p;
        const char* nome;
        double atteso;
    };
    for (const V& v : std::vector<V>{{p16, "PLENUMCALMA", 1},
                                     {p16, "SEZSUCC", -1},
                                     {p16, "sezsuccric", -1},
                                     {p16, "ISVENTCENTRIFUGOSUCC", 1},
                                     {p16, "ISVENTCENTRIFUGO", 0},
                                     {p24, "SEZSUCC", 11},
                                     {p24, "ISVENTCENTRIFUGO", 1},
                                     {p24, "ADDGIROOMEGA", 1},
                                     {p24, "SEZSUCCRIC", 0},
                                     {p24, "SEZSUCCREC50", 0},
                                     {p24, "PLENUMCALMA", 0}}) {
        SCOPED_TRACE(v.nome);
        EXPECT_EQ(v.p->GetVariabile(QString::fromLatin1(v.nome)), v.atteso);
    }
    dynamic_cast<CVentMandata*>(sezione(2))->numDoppio = 2;
    EXPECT_EQ(p16->GetVariabile(QStringLiteral("PLENUMCALMA")), 0) << "twin fans";
    // The fan reads the plenum's kind.
    EXPECT_EQ(sezione(2)->GetVariabile(QStringLiteral("PLENUMCALMA")), 0);
    // On the upper deck a static recovery at the return split turns the
    // tested side only for a plenum beyond the second deck change (the last
    // return-split section), not the first.
    unita({8, 21, 16, 22});
    for (CBaseSect* s : offer_.ListaSezioni)
        s->OnTop = 1;
    sezione(1)->TipoVentilatore = 1;
    offer_.PosCambioPiano = 0;
    ASSERT_EQ(offer_.PosRipresa, 3);
    EXPECT_EQ(plenum(2)->GetVariabile(QStringLiteral("ISVENTCENTRIFUGO")), 1) << "the fan before it";
    offer_.PosCambioPiano = -1;
    // A type-16 plenum finds the fan past an empty fan plenum and a junction.
    unita({10, 21, 24, 25, 16});
    ventilatore(1, 371);
    sezione(1)->TipoVentilatore = 1;
    ASSERT_EQ(plenum(2)->GetLunghezza(), 0);
    EXPECT_EQ(plenum(4)->GetVariabile(QStringLiteral("ISVENTCENTRIFUGO")), 1);
}

TEST_F(Plenum, AspirazioneIsSavedAndLoadedAndAMissingRowLoadsNone) {
    unita({10, 16, 21, 16});
    ventilatore(2, 1400);
    plenum(1)->Aspirazione = 1;
    plenum(3)->GetLunghezza(); // not valid: no length fits
    ASSERT_FALSE(plenum(3)->IsValida());
    ASSERT_TRUE(offer_.SaveOfferta());
    {
        zan::db::Database db = offersDb();
        zan::db::Statement st = db.prepare(
            QStringLiteral("SELECT COUNT(*), SUM(Aspirazione) FROM SEZIONE_PLENUM WHERE IDOFFERRIGHE = ?"));
        ASSERT_TRUE(st.bindAll({offer_.IDOfferRighe}) && st.next());
        EXPECT_EQ(st.toInt(1), 2) << "a row for each plenum, the invalid one too";
        EXPECT_EQ(st.toInt(2), 1);
    }
    auto aperta = [this] {
        auto o = std::make_unique<COffer>();
        o->SetDatabases(&offerte_, &offerte_, nullptr);
        o->TestMode = true;
        EXPECT_TRUE(o->LoadOfferta(offer_.IDOffer, offer_.IDOfferRighe, true));
        EXPECT_TRUE(o->LoadSezioniRiga());
        return o;
    };
    auto letta = aperta();
    ASSERT_EQ(letta->GetNumSezioni(), 4);
    auto* a = dynamic_cast<CPlenum*>(letta->GetSezione(1));
    auto* b = dynamic_cast<CPlenum*>(letta->GetSezione(3));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Aspirazione, 1);
    EXPECT_EQ(b->Aspirazione, 0);
    EXPECT_EQ(b->GetValoreAccessorio(opzplenum::Lunghezza),
              plenum(3)->GetValoreAccessorio(opzplenum::Lunghezza));
    // An older row set without the plenum rows: no suction plenum.
    ASSERT_TRUE(offersDb().exec(QStringLiteral("DELETE FROM SEZIONE_PLENUM WHERE IDOFFERRIGHE = ?"),
                                {offer_.IDOfferRighe}));
    auto senza = aperta();
    ASSERT_EQ(senza->GetNumSezioni(), 4);
    EXPECT_EQ(dynamic_cast<CPlenum*>(senza->GetSezione(1))->Aspirazione, 0);
}

// The data sheet's figure rows (length, size, weight, drop) are the base's
// for the plenums, the junction and the inspection section: their own
// description tokens do not blank them.
TEST_F(Plenum, TheDataSheetFiguresOfThePlenumsJunctionAndInspection) {
    unita({10, 21, 24, 11, 25, 26, 16});
    ventilatore(1, 371);
    for (int i : {2, 4, 5, 6}) {
        CBaseSect& s = *sezione(i);
        SCOPED_TRACE(s.IdSezione);
        ASSERT_GT(s.GetLunghezza(), 0);
        QString out = QStringLiteral("x");
        s.GetDescrizioneTecnica(70000, QString(), out);
        EXPECT_EQ(out, QStringLiteral("%1 mm").arg(s.GetLunghezza()));
        s.GetDescrizioneTecnica(70010, QString(), out);
        EXPECT_TRUE(out.endsWith(QLatin1String(" mm")) && out.contains(QLatin1String(" x ")))
            << qPrintable(out);
        s.GetDescrizioneTecnica(70060, QString(), out);
        EXPECT_TRUE(out.endsWith(QLatin1String(" Pa"))) << qPrintable(out);
    }
}

// The production drawing of a plenum and of an inspection section: their
// door leaf and, in the wet execution, their drain pans.
TEST_F(Plenum, TheDrawingOfThePlenumAndInspectionHasItsDoorAndDrainPans) {
    unita({10, 16, 11, 26, 11});
    plenum(1)->PortaExtra = 1; // a door drawn whatever its neighbours
    plenum(1)->LarghezzaPorta = 400;
    for (int i : {1, 3}) {
        CBaseSect& s = *sezione(i);
        SCOPED_TRACE(s.IdSezione);
        ASSERT_GT(s.GetLunghezza(), 0);
        s.TipoBacinella = 1;
        auto oggetti = [&](int esecuzione) {
            offer_.ESECUZIONE = esecuzione;
            infoPannelliSezione module;
            module.InizioSezione = 500;
            s.BuildComponentiStruttura(&module);
            s.BuildDisegnoModulo(&module);
            return std::count_if(module.OggettiCad.begin(), module.OggettiCad.end(),
                                 [&](const infoOggettiCad& o) { return o.proprietario == s.Posizione; });
        };
        const auto secco = oggetti(0);
        EXPECT_GT(secco, 0) << "the door leaf";
        EXPECT_GT(oggetti(1), secco) << "the drain pans of the wet execution";
    }
    offer_.ESECUZIONE = 0;
}

TEST_F(Plenum, PriceItemAndGridRows) {
    unita({10, 21, 24, 11, 21, 16});
    ventilatore(1, 371);
    ventilatore(4, 560);
    QString text;
    for (int i : {2, 5}) {
        text += voci(*plenum(i));
        EXPECT_GT(CurrencyToDouble(plenum(i)->CalcPrezzo(false)), 0) << i;
    }
    EXPECT_TRUE(
        zantest::matchesGolden(text.toUtf8(), QStringLiteral("tests/sections/plenum/golden/prezzi.txt")));
    // An absent fan plenum costs nothing.
    CPlenum* p24 = plenum(2);
    p24->Accessori[51].valore = 0;
    dynamic_cast<CVentMandata*>(sezione(1))->Accessori[51].valore = opzvent::PlugFan;
    ASSERT_EQ(p24->GetLunghezza(), 0);
    EXPECT_EQ(p24->CalcPrezzo(false), COleCurrency());
    EXPECT_TRUE(p24->Prezzi.empty());
}

} // namespace
} // namespace zan

namespace zan {
namespace {

// On the upper deck, off the fan's suction side, the fan asks for no plenum
// once the unit has a return split, wherever the split lies (the fan views
// of the plenum's side are told of a change); without a split the upper
// deck's return side has none to tell and the fan's plenum holds.
TEST_F(Plenum, OnTheUpperDeckAReturnSplitTakesTheFansPlenumAway) {
    struct C {
        const char* nome;
        std::vector<int> tipi;
        int fan, pl, ripresa, atteso;
    };
    for (const C& c : {C{"split after the plenum", {8, 21, 16, 22}, 1, 2, 3, 0},
                       C{"split before the fan", {22, 21, 16, 11}, 1, 2, 0, 0},
                       C{"no split", {10, 21, 16, 11}, 1, 2, -1, 700}}) {
        SCOPED_TRACE(c.nome);
        unita(c.tipi);
        for (CBaseSect* s : offer_.ListaSezioni)
            s->OnTop = 1;
        offer_.UpdatePosizioniSezioni(false);
        ASSERT_EQ(offer_.PosRipresa, c.ripresa);
        ventilatore(c.fan, 560);
        EXPECT_EQ(plenum(c.pl)->GetLunghezzaVentilatore(), c.atteso);
        EXPECT_EQ(offer_.InviaVentViewsEx(true), c.ripresa != -1);
        // On the suction side the upper deck asks nothing of the split.
        plenum(c.pl)->Aspirazione = 1;
    }
    // The same units on the lower deck: the fan's plenum.
    unita({8, 21, 16, 22});
    ventilatore(1, 560);
    EXPECT_EQ(plenum(2)->GetLunghezzaVentilatore(), 700);
}

// The shown flag, which the unit view's hit test reads: a fan plenum is made
// hidden, a type-16 plenum shown; the length rule shows a fan plenum where
// the layout needs it, and the symbol hides one that comes out absent.
TEST_F(Plenum, TheShownFlagFollowsTheLayout) {
    CPlenum nuovo;
    EXPECT_EQ(nuovo.Selezionabile, 0);
    nuovo.InitTipo16();
    EXPECT_EQ(nuovo.Selezionabile, 1);
    unita({10, 21, 24, 11, 16});
    ventilatore(1, 371);
    CPlenum* p = plenum(2);
    EXPECT_EQ(p->Selezionabile, 0) << "not yet shown";
    EXPECT_EQ(plenum(4)->Selezionabile, 1);
    ASSERT_EQ(p->GetLunghezza(), 500);
    EXPECT_EQ(p->Selezionabile, 1);
    // The layout needs it, the fan asks for nothing: shown until drawn.
    ventilatore(1, 0);
    ASSERT_EQ(p->GetLunghezza(), 0);
    EXPECT_EQ(p->Selezionabile, 1);
    p->DrawSimbolo(nullptr, 10, 0, 50, 40, false);
    EXPECT_EQ(p->Selezionabile, 0);
    EXPECT_EQ(p->Lunghezza, 0);
    EXPECT_EQ(p->RettSimbolo.width(), 1) << "collapsed to its left edge";
    // Absent by the layout (the last section): never shown.
    unita({10, 21, 24});
    ventilatore(1, 371);
    ASSERT_EQ(plenum(2)->GetLunghezza(), 0);
    EXPECT_EQ(plenum(2)->Selezionabile, 0);
}

// A long plenum needs a door when the section before it has one on its side
// (or the one after it on its own): past one junction or one inspection
// section the check placed, not past two.
TEST_F(Plenum, TheDoorRuleLooksPastOneJunctionOrAutomaticInspection) {
    struct C {
        const char* nome;
        std::vector<int> tipi;
        int porta; // the section with the door facing the plenum
        bool richiesta;
    };
    for (const C& c :
         {C{"next to it", {10, 16, 11}, 2, true}, C{"past a junction", {10, 16, 25, 11}, 3, true},
          C{"past an automatic inspection", {10, 16, 26, 11}, 3, true},
          C{"past two junctions", {10, 16, 25, 25, 11}, 4, false},
          C{"past an automatic inspection and a junction", {10, 16, 26, 25, 11}, 4, false}}) {
        SCOPED_TRACE(c.nome);
        unita(c.tipi);
        CPlenum* p = plenum(1);
        ASSERT_TRUE(p->SetValoreAccessorio(opzplenum::Lunghezza, 21014)); // 800 mm
        ASSERT_EQ(p->GetLunghezza(), 800);
        for (CBaseSect* s : offer_.ListaSezioni)
            s->MarcheExtra = {false, false}; // the check's sections
        sezione(c.porta)->CodicePorta = 2;
        ASSERT_TRUE(sezione(c.porta)->HasPorta());
        EXPECT_EQ(p->IsPortaRichiesta(true), c.richiesta);
    }
}

// The plenum's data sheet: the figure rows, then the finish and panel texts;
// the length is on its own row once.
TEST_F(Plenum, TheDataSheetGivesTheLengthOnce) {
    const QString rpt = theCartellaReport();
    theCartellaReport() = zantest::stage(QStringLiteral("rpt")) + QLatin1Char('/');
    unita({10, 16, 11});
    CPlenum* p = plenum(1);
    ASSERT_TRUE(p->SetValoreAccessorio(opzplenum::Pannello, opzplenum::PannelloSpeciale));
    ASSERT_EQ(p->GetLunghezza(), 500);
    ASSERT_TRUE(p->LoadGriglia(false, 0));
    ASSERT_TRUE(p->Griglia);
    p->FillGriglia(nullptr);
    QStringList righe;
    for (int r = 1; r <= p->Griglia->GetRowCount(); ++r) {
        QString riga = p->Griglia->GetValueRowCol(r, 1).trimmed();
        const QString valore = p->Griglia->GetValueRowCol(r, 21).trimmed();
        if (!valore.isEmpty()) riga += QStringLiteral(" | ") + valore;
        righe << riga;
    }
    theCartellaReport() = rpt;
    EXPECT_EQ(righe.filter(QStringLiteral("500 mm")), QStringList{QStringLiteral("Length | 500 mm")})
        << righe.join(u'\n').toStdString();
    EXPECT_EQ(righe.last(), thePrintTextTable.Text(12030)) << righe.join(u'\n').toStdString();
    for (const QString& r : righe)
        EXPECT_FALSE(r.isEmpty()) << "a row without its label: " << righe.join(u'\n').toStdString();
}

// The inlet plenum's weight is the section's own: its sheet-metal parts and
// the inspection door it carries, the same figure before and after the price
// run and on its data sheet; without the door, the sheet metal alone.
TEST_F(Plenum, TheWeightIsTheSectionsOwnWithItsDoor) {
    for (const bool porta : {true, false}) {
        SCOPED_TRACE(porta);
        unita({16, 10, 11, 16});
        CPlenum* p = plenum(0);
        if (porta) {
            ASSERT_TRUE(p->SetValoreAccessorio(850, 852));
        }
        p->GetLunghezza();
        p->SuperficieLamiere = p->CalcLamierati();
        p->CalcPrezzo(false);
        const double lamiere = p->GetPesoLamiere();
        ASSERT_GT(lamiere, 0);
        const double peso = p->GetPeso();
        EXPECT_NEAR(peso, lamiere + (porta ? zantest::demo::Peso("PORTAISP") : 0.0), 1e-9);
        offer_.GetPrice(false, {}, true);
        EXPECT_NEAR(p->GetPeso(), peso, 1e-9) << "the price run";
        QString scheda;
        p->GetDescrizioneTecnica(70020, QString(), scheda);
        EXPECT_EQ(scheda, FormatNumber(RoundTo(peso, 1), 1) + QStringLiteral(" kg"));
    }
}

} // namespace
} // namespace zan
