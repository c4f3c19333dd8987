// The plate exchanger's machine, its validity and its SEZIONE_RECUP_STATICO
// row with the three damper rows after it, saved and loaded through the
// offers database, and the load rules of NULL and out-of-range values.
#include "foundation/config/BrandConfiguration.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/recovery/plate/RecupStaticoFixture.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// Checks how the plate exchanger section takes a machine, judges its validity and survives a trip
// through the offers database. SetUp stores the fixture's unit first, because section rows hang
// from its key. The storage tests then fill a section, write it with salva, sometimes alter its
// rows by SQL, and read them with carica into a new section from vuota. The unit, its flags, the
// product line and the FF profile are shared with the sections, so tests restore what they change,
// often before the expectations run.
class Riga : public RecupStaticoFixture {
protected:
    void SetUp() override {
        RecupStaticoFixture::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // unit would be saved from a half-built fixture.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(offer_.SaveOfferta());
        unita_ = offer_.IDOfferRighe;
    }
    // Saves the section under a new section row of the unit; its key, or -1.
    int salva(CRecupStaticoSect& s) {
        // The section row has to exist before the section is saved, since its key ties the two
        // together. Both calls get the same position, one less than Posizione.
        const int key = InsertLinkedSectionRow(offerte_, unita_, SezRecuperatoreStatico, s.Posizione - 1);
        if (key == -1) return -1;
        return s.SaveSezione(unita_, key, s.Posizione - 1, offerte_) ? key : -1;
    }
    // Opens the option rows from the key upwards, not just those of the key itself, because the
    // three dampers keep their options under the keys that follow. The ascending order brings the
    // section's own options first.
    bool carica(CRecupStaticoSect& s, int key) {
        db::Recordset rs;
        EXPECT_TRUE(
            rs.open(offerte_.Session(),
                    QStringLiteral("SELECT IDAccessorio, IDValAccessorio, IDSezOfferta, QtyAccessorio "
                                   "FROM SEZIONE_ACCESSORI WHERE IDSezOfferta >= ? ORDER BY "
                                   "IDSezOfferta"),
                    {key}));
        return s.LoadSezione(rs, 0, key);
    }
    // A new section to load into, as the unit's loader makes it.
    std::unique_ptr<CRecupStaticoSect> vuota() { return piastre(false); }
    bool exec(const QString& sql, const QVariantList& params = {}) {
        return offerte_.Session().exec(sql, params);
    }
    // The column name goes into the text because SQL cannot bind an identifier; the key is bound.
    // A missing row fails the expectation, and with several rows under the key only the first is
    // read.
    QVariant colonna(int key, const char* nome) {
        db::Statement r = offerte_.Session().prepare(
            QStringLiteral("SELECT %1 FROM SEZIONE_RECUP_STATICO WHERE IDSEZOFFERTA = ?")
                .arg(QLatin1String(nome)));
        EXPECT_TRUE(r.isValid() && r.bindAll({key}) && r.next());
        return r.value(1);
    }
    // Stays -1 until SetUp has stored the unit, then holds the key under which the tests create
    // section rows.
    int unita_ = -1;
};

TEST_F(Riga, TheMachineTakesTheUnitsFlowsAndTheMachinesAllowances) {
    auto s = piastre();
    EXPECT_EQ(s->PORTESTERNA, offer_.GetPortata(99));
    EXPECT_EQ(s->PORTESPULSA, offer_.GetPortata(-1));
    EXPECT_TRUE(s->MacchinaCambiata);
    EXPECT_EQ(s->Valida, 1);
    EXPECT_EQ(s->IdMacchinaDati, offer_.IDMacchina);
    // BSTATICO and LSTATICO of the machine's MACCHINE row.
    {
        db::Statement st = theCatalogoSezioni().Macchine().prepare(
            QStringLiteral("SELECT BSTATICO, LSTATICO FROM MACCHINE WHERE IDMACCHINA = ?"));
        ASSERT_TRUE(st.isValid() && st.bind(1, offer_.IDMacchina) && st.next());
        EXPECT_EQ(s->BSTATICO, st.toInt(1));
        EXPECT_EQ(s->LSTATICO, st.toInt(2));
    }
    EXPECT_GT(s->LATOMAX, 0) << "the largest sizes come with the machine";
    EXPECT_GT(s->LUNGHEZZAMAX, 0);
    // The same machine again keeps the flows the user set, with a recirculation damper.
    s->PORTESTERNA = offer_.GetPortata(99) - 100;
    // The flow is now 100 below the unit's, yet the call keeps it and reports no change, since the
    // machine is the same and the damper allows unequal flows.
    s->SetMacchina(offer_.IDMacchina);
    EXPECT_FALSE(s->MacchinaCambiata);
    EXPECT_EQ(s->PORTESTERNA, offer_.GetPortata(99) - 100);
    // Without one both flows must be the unit's: they are taken again.
    ASSERT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloNo));
    // With recirculation set to none, the same difference of 100 is no longer accepted: the unit's
    // flow comes back and the section counts as changed.
    s->SetMacchina(offer_.IDMacchina);
    EXPECT_TRUE(s->MacchinaCambiata);
    EXPECT_EQ(s->PORTESTERNA, offer_.GetPortata(99));
    // A changed installation flag asks for a new selection.
    s->SetMacchina(offer_.IDMacchina);
    // The flag is worked out anew on each call: it was true a moment ago and is false now that the
    // flows agree. This gives the installation flag below a clean start.
    EXPECT_FALSE(s->MacchinaCambiata);
    offer_.RipresaAffiancata = 1;
    s->SetMacchina(offer_.IDMacchina);
    EXPECT_TRUE(s->MacchinaCambiata);
    offer_.RipresaAffiancata = 0;
    // A machine without a MACCHINE row leaves no allowances.
    s->SetMacchina(987654);
    EXPECT_EQ(s->BSTATICO, 0);
    EXPECT_EQ(s->LSTATICO, 0);
    EXPECT_EQ(s->Valida, 1);
}

TEST_F(Riga, TheMachineKeepsTheFlowsWhileTheUnitLoads) {
    auto s = piastre(false);
    // Old texts are planted so that the loop at the end proves they are cleared even while the
    // unit loads.
    s->TestiModello.fill(QStringLiteral("old"));
    // While this is set, SetMacchina must not take the unit's flows; they stay 0 here although the
    // machine did change.
    offer_.InCaricamento = true;
    s->SetMacchina(offer_.IDMacchina);
    offer_.InCaricamento = false;
    EXPECT_EQ(s->PORTESTERNA, 0);
    EXPECT_EQ(s->PORTESPULSA, 0);
    EXPECT_TRUE(s->MacchinaCambiata);
    EXPECT_EQ(s->Valida, 1);
    for (const QString& t : s->TestiModello)
        EXPECT_TRUE(t.isEmpty());
}

// The validity tests in their order: each case breaks one.
TEST_F(Riga, ValidityNeedsEachOfItsConditions) {
    struct Caso {
        const char* nome;
        // Breaks one condition of a section that was valid just before, so the failure can be laid
        // to that condition.
        std::function<void(CRecupStaticoSect&, COffer&)> rompi;
    };
    const std::vector<Caso> casi = {
        {"not valid for the machine", [](CRecupStaticoSect& s, COffer&) { s.Valida = 0; }},
        {"no exchanger chosen", [](CRecupStaticoSect& s, COffer&) { s.POS = -1; }},
        {"a fitted bank that is not valid",
         [](CRecupStaticoSect& s, COffer&) {
             s.ConFiltroRec = true;
             s.FiltroRec.Valida = 0;
         }},
        {"the pressure check failed", [](CRecupStaticoSect& s, COffer&) { s.PressioniOk = false; }},
        {"a flow mismatch without recirculation damper",
         [](CRecupStaticoSect& s, COffer&) {
             s.GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloNo);
             // A difference of 1 is enough once the damper is set to no recirculation; the check
             // has no tolerance of that size.
             s.PORTESPULSA -= 1;
         }},
        {"stacked, a pack taller than 1300 mm",
         [](CRecupStaticoSect& s, COffer& o) {
             o.Verticale = true;
             // One millimetre over the limit. The same section passes with 1300 on a stacked unit
             // just before, so the limit itself is still allowed.
             s.Risultato.rALTEZZA = 1301;
         }},
    };
    auto s = piastre();
    s->POS = 0;
    s->Risultato.rALTEZZA = 900;
    s->ConFiltroRec = s->ConFiltroRecEsp = false;
    ASSERT_TRUE(s->IsValida()) << "the plain section with a chosen exchanger";
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A new section for each case, because the breakage is never undone on the section.
        auto t = piastre();
        t->POS = 0;
        t->Risultato.rALTEZZA = 1300;
        t->ConFiltroRec = t->ConFiltroRecEsp = false;
        offer_.Verticale = true;
        EXPECT_TRUE(t->IsValida()) << "1300 mm stacked still fits";
        // Back to side by side before the breakage, so only the case that sets the flag itself is
        // judged by the height limit.
        offer_.Verticale = false;
        c.rompi(*t, offer_);
        EXPECT_FALSE(t->IsValida());
        // The last case leaves the unit stacked, and offer_ is used again after it.
        offer_.Verticale = false;
    }
}

// Saved with figures of its own, a chosen result and three sized dampers,
// the section loads back equal; the dampers are the three type-27 rows
// after its own, and the section keeps the key it was saved under.
TEST_F(Riga, TheSectionAndItsThreeDampersSaveAndLoadEqual) {
    auto s = piastre();
    // Kept below the unit's flows, because the load cuts higher ones down to them, and lowered by
    // different amounts so that the two differ in their change.
    s->PORTESTERNA -= 200, s->PORTESPULSA -= 300;
    s->TEMPESTERNA = -12.5, s->TEMPESPULSA = 21.25, s->URESTERNA = 90, s->URESPULSA = 40;
    s->MINREND = 62.5, s->DPMAX = 275.5, s->LARGHBYPASS = 250, s->POS = 3;
    // These figures differ from the 32, 50, 26 and 50 that the load of an empty row ends with, so
    // a column that is lost shows up. The print and calculation flags below are likewise the
    // reverse of their defaults.
    s->TEMPESTEST = 35, s->UMESTEST = 45, s->TEMPESTRIC = 25, s->UMESTRIC = 55;
    s->VERIFICA = 1, s->UTILIZZO = 2, s->STAMPAINVERNO = 0, s->CALCOLOESTATE = 1, s->CALCOLOINVERNO = 0;
    s->LATOEFFETTIVO = 1, s->LENEFFETTIVA = 1, s->LATOMAX = 1400.5, s->LUNGHEZZAMAX = 1800.25;
    s->PRESSMANDATA = 350, s->PRESSRIPRESA = 150.5, s->FILTROESPBASSOSX = true;
    s->COSTRUTTORE = 3, s->EFFADIABATICO = 65.5, s->TIPOREND = 2;
    SRecuResult& r = s->Risultato;
    // The result figures are compared with EXPECT_EQ after the load, so fractions such as 0.7125
    // have to come back without any rounding.
    r.rSINGDOPP = 1, r.rTESPULSA = 5.25, r.rURESPULSA = 88, r.rTESTERNA = 12.75, r.rURESTERNA = 31;
    r.rVESPULSA = 2.5, r.rDPESPULSA = 141, r.rVESTERNA = 2.75, r.rDPESTERNA = 152, r.rPESO = 310;
    r.rLUNGHEZZA = 1200, r.rALTEZZA = 1100, r.rLUNGHALETTATA = 1150, r.rLUNGHBYPASS = 260;
    r.rPOTENZA = 41.5, r.rPREZZO = 4321.5, r.rRENDIMENTO = 71.25, r.rRAPPTEMP = 0.7125;
    r.rDIAGONALE = 1555; // not stored: it waits for a new selection
    ASSERT_TRUE(r.SetCodice(QStringLiteral("UU 1100-1200 HE 2.5")));
    // The stored text puts the count first and then the sizes in reverse order: 1200, 800, 1
    // becomes 1x800x1200.
    serranda(s->GetSerranda(1), 1200, 800, 1);
    serranda(s->GetSerranda(2), 1000, 600, 2);
    serranda(s->GetSerranda(3), 1100, 700, 1);
    // The damper is given sizes first and then set to none, so its description has to stay empty
    // because of the option and not for lack of figures.
    ASSERT_TRUE(s->GetSerranda(3)->SetValoreAccessorio(opzserr::ModelloSerranda, opzserr::Nessuna));
    const int key = salva(*s);
    ASSERT_GT(key, 0);
    EXPECT_EQ(s->IdSezOfferta, key) << "the key it was saved under";
    {
        // Reads the rows that follow the section's key in key order; the first three have to be
        // the dampers, stored as kind 27 with Crea 1. The unit's own exchanger row is looked up
        // with Crea 0 in the last test.
        db::Statement st = offerte_.Session().prepare(QStringLiteral(
            "SELECT IDSezione, Crea FROM OFFERTA_SEZIONI WHERE IDSezOfferta > ? ORDER BY IDSezOfferta"));
        ASSERT_TRUE(st.isValid() && st.bindAll({key}));
        for (int n = 1; n <= 3; ++n) {
            ASSERT_TRUE(st.next()) << n;
            EXPECT_EQ(st.toInt(1), 27) << n;
            EXPECT_EQ(st.toInt(2), 1) << n;
        }
        EXPECT_EQ(colonna(key, "IDOFFERRIGHE").toInt(), unita_);
        EXPECT_EQ(colonna(key, "DESCSERR1").toString(), QStringLiteral("1x800x1200"));
        EXPECT_EQ(colonna(key, "DESCSERR2").toString(), QStringLiteral("2x600x1000"));
        // A NULL column and an empty text both pass here, as QString compares them as equal.
        EXPECT_EQ(colonna(key, "DESCSERR3").toString(), QString()) << "left out";
        EXPECT_EQ(colonna(key, "rCODICE").toString(), QStringLiteral("UU 1100-1200 HE 2.5"));
        // These columns exist in the table but the save must leave them NULL.
        for (const char* n : {"RISERVATO21", "RISERVATO28", "RISERVATO29"})
            EXPECT_TRUE(colonna(key, n).isNull()) << n;
    }
    auto l = vuota();
    ASSERT_TRUE(carica(*l, key));
    EXPECT_EQ(l->IdSezOfferta, key);
    // The expected flow is read from the saved section because it depends on the unit; the fixed
    // figures below are spelled out so that a change made to the section by the save itself cannot
    // hide.
    EXPECT_EQ(l->PORTESTERNA, s->PORTESTERNA);
    EXPECT_EQ(l->PORTESPULSA, s->PORTESPULSA);
    EXPECT_EQ(l->TEMPESTERNA, -12.5);
    EXPECT_EQ(l->TEMPESPULSA, 21.25);
    EXPECT_EQ(l->URESTERNA, 90);
    EXPECT_EQ(l->URESPULSA, 40);
    EXPECT_EQ(l->MINREND, 62.5);
    EXPECT_EQ(l->DPMAX, 275.5);
    EXPECT_EQ(l->LARGHBYPASS, 250);
    EXPECT_EQ(l->POS, 3);
    EXPECT_EQ(l->TEMPESTEST, 35);
    EXPECT_EQ(l->UMESTEST, 45);
    EXPECT_EQ(l->TEMPESTRIC, 25);
    EXPECT_EQ(l->UMESTRIC, 55);
    EXPECT_EQ(l->VERIFICA, 1);
    EXPECT_EQ(l->UTILIZZO, 2);
    EXPECT_EQ(l->STAMPAINVERNO, 0);
    EXPECT_EQ(l->CALCOLOESTATE, 1);
    EXPECT_EQ(l->CALCOLOINVERNO, 0);
    EXPECT_EQ(l->LATOEFFETTIVO, 1);
    EXPECT_EQ(l->LENEFFETTIVA, 1);
    EXPECT_EQ(l->LATOMAX, 1400.5);
    EXPECT_EQ(l->LUNGHEZZAMAX, 1800.25);
    EXPECT_EQ(l->PRESSMANDATA, 350);
    EXPECT_EQ(l->PRESSRIPRESA, 150.5);
    EXPECT_TRUE(l->FILTROESPBASSOSX);
    EXPECT_EQ(l->COSTRUTTORE, 3);
    EXPECT_EQ(l->EFFADIABATICO, 65.5);
    EXPECT_EQ(l->TIPOREND, 2);
    const SRecuResult& q = l->Risultato;
    EXPECT_EQ(q.rSINGDOPP, 1);
    EXPECT_EQ(q.rTESPULSA, 5.25);
    EXPECT_EQ(q.rURESPULSA, 88);
    EXPECT_EQ(q.rTESTERNA, 12.75);
    EXPECT_EQ(q.rURESTERNA, 31);
    EXPECT_EQ(q.rVESPULSA, 2.5);
    EXPECT_EQ(q.rDPESPULSA, 141);
    EXPECT_EQ(q.rVESTERNA, 2.75);
    EXPECT_EQ(q.rDPESTERNA, 152);
    EXPECT_EQ(q.rPESO, 310);
    EXPECT_EQ(q.rLUNGHEZZA, 1200);
    EXPECT_EQ(q.rALTEZZA, 1100);
    EXPECT_EQ(q.rLUNGHALETTATA, 1150);
    EXPECT_EQ(q.rLUNGHBYPASS, 260);
    EXPECT_EQ(q.rPOTENZA, 41.5);
    EXPECT_EQ(q.rPREZZO, 4321.5);
    EXPECT_EQ(q.rRENDIMENTO, 71.25);
    EXPECT_EQ(q.rRAPPTEMP, 0.7125);
    // The saved section had 1555 here, so the 0 comes from the new section and not from the row.
    EXPECT_EQ(q.rDIAGONALE, 0) << "not stored";
    EXPECT_EQ(q.Codice(), QStringLiteral("UU 1100-1200 HE 2.5"));
    EXPECT_EQ(l->CodiceSalvato, QStringLiteral("UU 1100-1200 HE 2.5"));
    // The counter-flow shape survives the reload (maker 1 reads the code).
    l->COSTRUTTORE = 1;
    EXPECT_TRUE(l->IsControcorrente());
    // Whether a damper is present follows from its stored options: the third was saved as none,
    // the first was not.
    EXPECT_FALSE(l->IsSerrandaPresente(3));
    EXPECT_TRUE(l->IsSerrandaPresente(1));
    EXPECT_EQ(l->GetSerranda(2)->GetValoreAccessorio(opzserr::Ricircolo),
              s->GetSerranda(2)->GetValoreAccessorio(opzserr::Ricircolo));
}

// The model code is stored bounded to its column; a section loaded and
// saved again without a new choice writes it back; none without a choice.
TEST_F(Riga, TheModelCodeIsStoredBoundedAndComesBack) {
    const QString lungo = QStringLiteral("UZ 2400-2400 HE 2.5 BYPASS SIDE MOTOR 24V EPOXY COATED PLATES X");
    // Guards the sample text: were it no longer than the limit, the test would pass without any
    // cutting.
    ASSERT_GT(lungo.size(), CRecupStaticoSect::LunghezzaCodice);
    const QString limitato = lungo.left(CRecupStaticoSect::LunghezzaCodice);
    auto s = piastre();
    s->POS = 1;
    // The two leading blanks show that trimming comes before cutting. Cut first, the text would
    // keep two characters fewer of the code than the expected one.
    ASSERT_TRUE(s->Risultato.SetCodice(QStringLiteral("  ") + lungo));
    const int key = salva(*s);
    ASSERT_GT(key, 0);
    EXPECT_EQ(colonna(key, "rCODICE").toString(), limitato);

    auto l = vuota();
    ASSERT_TRUE(carica(*l, key));
    EXPECT_EQ(l->CodiceSalvato, limitato);
    l->Risultato.SetCodice(QString()); // a selection that found nothing yet
    // POS is still 1 from the row, but the result has no code, so the save has to fall back on
    // CodiceSalvato.
    const int key2 = salva(*l);
    ASSERT_GT(key2, 0);
    EXPECT_EQ(colonna(key2, "rCODICE").toString(), limitato) << "kept while no new exchanger is chosen";

    // Without a chosen exchanger the fallback no longer applies: the code is written empty
    // although CodiceSalvato still holds the old one.
    l->POS = -1;
    const int key3 = salva(*l);
    ASSERT_GT(key3, 0);
    EXPECT_EQ(colonna(key3, "rCODICE").toString(), QString());
    // Only the outer blanks go; the one inside the code stays.
    EXPECT_EQ(CRecupStaticoSect::CodiceLimitato(QStringLiteral(" A 1 ")), QStringLiteral("A 1"));
}

// Not valid (no exchanger chosen): the row is still written and the inputs come back.
TEST_F(Riga, AnInvalidSectionKeepsItsInputs) {
    auto s = piastre();
    s->TEMPESTERNA = -15;
    s->MINREND = 55;
    s->COSTRUTTORE = 4;
    // Makes sure that the section really is invalid, so that the successful save below shows
    // validity is no condition for writing.
    ASSERT_FALSE(s->IsValida());
    const int key = salva(*s);
    ASSERT_GT(key, 0);
    auto l = vuota();
    ASSERT_TRUE(carica(*l, key));
    EXPECT_EQ(l->TEMPESTERNA, -15);
    EXPECT_EQ(l->MINREND, 55);
    EXPECT_EQ(l->COSTRUTTORE, 4);
    // The missing choice is stored as such and does not come back as 0, which the validity test
    // accepts as a chosen exchanger.
    EXPECT_EQ(l->POS, -1);
    EXPECT_TRUE(l->CodiceSalvato.isEmpty());
}

// A row with the given columns changed, loaded into a new section.
struct CasoRiga {
    const char* nome;
    // Pasted into the statement as it stands. Columns not named keep what the test saved, such as
    // POS 2, TIPOREND 3 and the code WZ 0900.
    const char* set; // the UPDATE's SET clause
    int linea;       // product line of the load
    // The variant has to be set before the load, because it is kept in the unit's section row and
    // not in the row changed here.
    bool adiabatico; // the loader made the section adiabatic
    // Gets the unit as well, since the expected flows depend on it.
    std::function<void(const CRecupStaticoSect&, const COffer&)> verifica;
    // Left out by the cases that load; the cases with values too large for their fields set it to
    // false.
    bool caricata = true; // the load answers true
};

TEST_F(Riga, StoredNullsAndOddValuesLoadByTheirRules) {
    const std::vector<CasoRiga> casi = {
        {"every column null",
         "PORTESTERNA = NULL, PORTESPULSA = NULL, TEMPESTERNA = NULL, MINREND = NULL, LARGHBYPASS = NULL, "
         "rCODICE = NULL, DPMAX = NULL, POS = NULL, TEMPESTEST = NULL, VERIFICA = NULL, UTILIZZO = NULL, "
         "STAMPAINVERNO = NULL, CALCOLOESTATE = NULL, CALCOLOINVERNO = NULL, LATOEFFETTIVO = NULL, "
         "LENEFFETTIVA = NULL, LATOMAX = NULL, LUNGHEZZAMAX = NULL, PRESSMANDATA = NULL, PRESSRIPRESA = "
         "NULL, "
         "FILTROESPBASSOSX = NULL, COSTRUTTORE = NULL, EFFADIABATICO = NULL, TIPOREND = NULL, rPESO = NULL",
         1, false,
         [](const CRecupStaticoSect& l, const COffer&) {
             // A NULL choice must not load as 0, because 0 stands for a chosen exchanger.
             EXPECT_EQ(l.POS, -1);
             EXPECT_EQ(l.VERIFICA, 0);
             // Of the four summer figures the UPDATE clears only this one; the other three are
             // checked beside it and have to hold their usual values.
             EXPECT_EQ(l.TEMPESTEST, 32);
             EXPECT_EQ(l.UMESTEST, 50);
             EXPECT_EQ(l.TEMPESTRIC, 26);
             EXPECT_EQ(l.UMESTRIC, 50);
             EXPECT_EQ(l.STAMPAINVERNO, 1);
             EXPECT_EQ(l.CALCOLOINVERNO, 1);
             EXPECT_EQ(l.CALCOLOESTATE, 0);
             EXPECT_EQ(l.UTILIZZO, 0);
             EXPECT_EQ(l.LATOEFFETTIVO, 0);
             EXPECT_EQ(l.LENEFFETTIVA, 0);
             EXPECT_EQ(l.LATOMAX, 0);
             EXPECT_EQ(l.LUNGHEZZAMAX, 0);
             EXPECT_EQ(l.PRESSMANDATA, 0);
             EXPECT_EQ(l.PRESSRIPRESA, 0);
             EXPECT_FALSE(l.FILTROESPBASSOSX);
             EXPECT_EQ(l.COSTRUTTORE, 1);
             EXPECT_EQ(l.EFFADIABATICO, 0);
             EXPECT_EQ(l.TIPOREND, 4) << "a new section starts with 5";
             EXPECT_TRUE(l.CodiceSalvato.isEmpty());
             EXPECT_EQ(l.Risultato.rPESO, 0);
         }},
        {"flows above the unit's", "PORTESTERNA = 1e9, PORTESPULSA = 1e9", 1, false,
         [](const CRecupStaticoSect& l, const COffer& o) {
             // The stored 1e9 is cut down to the unit's flow, each flow against its own limit; the
             // next case shows that lower flows stay as stored.
             EXPECT_EQ(l.PORTESTERNA, o.GetPortata(99));
             EXPECT_EQ(l.PORTESPULSA, o.GetPortata(-1));
         }},
        {"flows below the unit's", "PORTESTERNA = 1000, PORTESPULSA = 900", 1, false,
         [](const CRecupStaticoSect& l, const COffer&) {
             EXPECT_EQ(l.PORTESTERNA, 1000);
             EXPECT_EQ(l.PORTESPULSA, 900);
         }},
        {"maker 0, sizes not above 0, the exhaust bank flag 2",
         "COSTRUTTORE = 0, LATOMAX = -5, PRESSRIPRESA = 0, FILTROESPBASSOSX = 2, TIPOREND = -1", 1, false,
         [](const CRecupStaticoSect& l, const COffer&) {
             // A maker of 0 loads as 1, just as NULL does. A negative size becomes 0, the flag
             // value 2 does not count as true, and the requirement kind -1 becomes 4.
             EXPECT_EQ(l.COSTRUTTORE, 1);
             EXPECT_EQ(l.LATOMAX, 0);
             EXPECT_EQ(l.PRESSRIPRESA, 0);
             EXPECT_FALSE(l.FILTROESPBASSOSX);
             EXPECT_EQ(l.TIPOREND, 4);
         }},
        {"adiabatic efficiency 150, line 1", "EFFADIABATICO = 150", 1, false,
         [](const CRecupStaticoSect& l, const COffer&) { EXPECT_EQ(l.EFFADIABATICO, 0); }},
        {"adiabatic efficiency 100", "EFFADIABATICO = 100", 1, false,
         [](const CRecupStaticoSect& l, const COffer&) { EXPECT_EQ(l.EFFADIABATICO, 100); }},
        {"adiabatic efficiency below 0, line 1", "EFFADIABATICO = -3", 1, false,
         [](const CRecupStaticoSect& l, const COffer&) { EXPECT_EQ(l.EFFADIABATICO, 0); }},
        {"adiabatic efficiency 150, line 2", "EFFADIABATICO = 150", 2, false,
         [](const CRecupStaticoSect& l, const COffer&) { EXPECT_EQ(l.EFFADIABATICO, 70); }},
        {"line 2: an adiabatic row is always maker 1", "COSTRUTTORE = 4", 2, true,
         [](const CRecupStaticoSect& l, const COffer&) { EXPECT_EQ(l.COSTRUTTORE, 1); }},
        {"line 2: maker 4 stays", "COSTRUTTORE = 4", 2, false,
         [](const CRecupStaticoSect& l, const COffer&) { EXPECT_EQ(l.COSTRUTTORE, 4); }},
        {"line 1: an adiabatic row keeps its maker", "COSTRUTTORE = 4", 1, true,
         [](const CRecupStaticoSect& l, const COffer&) { EXPECT_EQ(l.COSTRUTTORE, 4); }},
        // Values the fields cannot hold: the row is not read, the section
        // keeps what it had and the load says so.
        {"a bypass width beyond 16 bits", "LARGHBYPASS = 70000, TEMPESTERNA = 3", 1, false,
         [](const CRecupStaticoSect& l, const COffer&) {
             // 70000 does not fit in 16 bits, and the refusal covers the whole row: the readable
             // temperature 3 is not taken either, and TIPOREND keeps the new section's 5 instead
             // of the stored 3.
             EXPECT_EQ(l.LARGHBYPASS, 0);
             EXPECT_EQ(l.TEMPESTERNA, -5);
             EXPECT_EQ(l.TIPOREND, 5);
         },
         false},
        {"a result weight beyond 32 bits", "rPESO = 1e12, TEMPESTERNA = 3", 1, false,
         [](const CRecupStaticoSect& l, const COffer&) {
             // 1e12 is far above 2147483647, the largest signed 32-bit value. The temperature
             // shows again that nothing of the row is taken over in part.
             EXPECT_EQ(l.Risultato.rPESO, 0);
             EXPECT_EQ(l.TEMPESTERNA, -5);
         },
         false},
        {"a requirement kind beyond 16 bits", "TIPOREND = 99999, MINREND = 12", 1, false,
         [](const CRecupStaticoSect& l, const COffer&) {
             EXPECT_EQ(l.TIPOREND, 5);
             // The same UPDATE stored 12 here, a value that would fit; the 50 is what a new
             // section starts with.
             EXPECT_EQ(l.MINREND, 50);
         },
         false},
    };
    for (const CasoRiga& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = piastre();
        s->POS = 2;
        // Differs both from the 5 of a new section and from the 4 that NULL loads as, so the three
        // sources can be told apart.
        s->TIPOREND = 3;
        s->Risultato.SetCodice(QStringLiteral("WZ 0900"));
        const int key = salva(*s);
        ASSERT_GT(key, 0);
        ASSERT_TRUE(exec(QStringLiteral("UPDATE SEZIONE_RECUP_STATICO SET %1 WHERE IDSEZOFFERTA = ?")
                             .arg(QString::fromLatin1(c.set)),
                         {key}));
        SetLineaProdotto(c.linea);
        auto l = vuota();
        if (c.adiabatico) l->SetAdiabatico();
        // Set to 0 after SetAdiabatico, so each case starts from the same figure and a value above
        // 0 can only come from the load.
        l->EFFADIABATICO = 0;
        EXPECT_EQ(carica(*l, key), c.caricata);
        // Restored before the checks, so the line is back to 1 whatever the checks do.
        SetLineaProdotto(1);
        c.verifica(*l, offer_);
    }
}

TEST_F(Riga, Line2Maker3LoadsAsMaker1WithTheProfilesFF) {
    // The two values on either side of the limit: with 3 the maker stays 3, with 4 it loads as 1.
    for (unsigned ff : {3u, 4u}) {
        SCOPED_TRACE(ff);
        auto s = piastre();
        s->COSTRUTTORE = 3;
        const int key = salva(*s);
        ASSERT_GT(key, 0);
        // This is one value shared by the whole class, returned by reference; it goes back to 0
        // right after the load so that no other test sees it.
        CRecupStaticoSect::ProfiloFF() = ff;
        SetLineaProdotto(2);
        auto l = vuota();
        EXPECT_TRUE(carica(*l, key));
        SetLineaProdotto(1);
        CRecupStaticoSect::ProfiloFF() = 0;
        EXPECT_EQ(l->COSTRUTTORE, ff > 3 ? 1 : 3);
    }
}

// Saving a stored unit's section again under the same key leaves one row.
TEST_F(Riga, ASecondSaveUnderTheSameKeyReplacesTheRow) {
    // The older row is only removed for a unit that is already stored, so both flags have to be
    // false for this test to mean anything.
    ASSERT_FALSE(offer_.NuovaOfferta || offer_.NuovaRiga) << "a stored unit";
    auto s = piastre();
    const int key = InsertLinkedSectionRow(offerte_, unita_, SezRecuperatoreStatico, 2);
    ASSERT_GT(key, 0);
    ASSERT_TRUE(s->SaveSezione(unita_, key, 2, offerte_));
    s->TEMPESTERNA = -9;
    ASSERT_TRUE(s->SaveSezione(unita_, key, 2, offerte_));
    // The count shows that one row is left, and the temperature shows that it is the one from the
    // second save.
    db::Statement r = offerte_.Session().prepare(QStringLiteral(
        "SELECT COUNT(*), MAX(TEMPESTERNA) FROM SEZIONE_RECUP_STATICO WHERE IDSEZOFFERTA = ?"));
    ASSERT_TRUE(r.isValid() && r.bindAll({key}) && r.next());
    EXPECT_EQ(r.toInt(1), 1);
    EXPECT_EQ(r.toDouble(2), -9);
}

// A failed removal of the older row is a failed save that the database
// layer reports to the user, as every other statement of the save.
TEST_F(Riga, AFailedRemovalOfTheOlderRowIsReported) {
    auto s = piastre();
    const int key = InsertLinkedSectionRow(offerte_, unita_, SezRecuperatoreStatico, 2);
    ASSERT_GT(key, 0);
    // There has to be a row to remove, because a row trigger does not fire for a DELETE that
    // matches nothing.
    ASSERT_TRUE(s->SaveSezione(unita_, key, 2, offerte_));
    // Makes the removal fail inside the database while the rest of the save would still work.
    ASSERT_TRUE(exec(QStringLiteral("CREATE TRIGGER statico_fisso BEFORE DELETE ON SEZIONE_RECUP_STATICO "
                                    "BEGIN SELECT RAISE(ABORT, 'the row is locked'); END")));
    // Collects the messages for the user from here on, so they can be checked after the save.
    ScopedRecordingNotifier avvisi;
    EXPECT_FALSE(s->SaveSezione(unita_, key, 2, offerte_));
    EXPECT_FALSE(avvisi->messages().empty()) << "the failure is shown";
    // The reason given by the database has to reach the user, not just a general notice of
    // failure.
    EXPECT_TRUE(avvisi->texts().join(u'\n').contains(QStringLiteral("locked")))
        << avvisi->texts().join(u'\n').toStdString();
    ASSERT_TRUE(exec(QStringLiteral("DROP TRIGGER statico_fisso")));
}

// A unit that was never stored deletes nothing before it writes: a row
// already under the key stays beside the new one.
TEST_F(Riga, ANewUnitSavesWithoutTheDelete) {
    auto s = piastre();
    const int key = InsertLinkedSectionRow(offerte_, unita_, SezRecuperatoreStatico, 2);
    ASSERT_GT(key, 0);
    ASSERT_TRUE(s->SaveSezione(unita_, key, 2, offerte_));
    // This flag alone is enough to skip the removal. The key is the same as before, so the second
    // save leaves two rows.
    offer_.NuovaRiga = true;
    ASSERT_TRUE(s->SaveSezione(unita_, key, 2, offerte_));
    offer_.NuovaRiga = false;
    db::Statement r = offerte_.Session().prepare(
        QStringLiteral("SELECT COUNT(*) FROM SEZIONE_RECUP_STATICO WHERE IDSEZOFFERTA = ?"));
    ASSERT_TRUE(r.isValid() && r.bindAll({key}) && r.next());
    EXPECT_EQ(r.toInt(1), 2);
}

// An option row that cannot be read fails the load, but the section's own
// row and its dampers are read all the same: nothing else of it is lost.
TEST_F(Riga, AnUnreadableOptionRowLosesNothingElse) {
    auto s = piastre();
    s->TEMPESTERNA = -12;
    // This and the temperature differ from a new section's values, so the checks after the failed
    // load prove that the row was read.
    s->POS = 3;
    ASSERT_TRUE(s->Risultato.SetCodice(QStringLiteral("UU 1100-1200 HE 2.5")));
    // The damper's options lie under a later key than the bad option row, so they are reached only
    // if reading goes on past it.
    ASSERT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloNo));
    const int key = salva(*s);
    ASSERT_GT(key, 0);
    // A value id no option can hold, under the section's own row.
    ASSERT_TRUE(
        exec(QStringLiteral("INSERT INTO SEZIONE_ACCESSORI (IDSezOfferta, IDOfferRighe, IDAccessorio, "
                            "IDValAccessorio, QtyAccessorio) VALUES (?, ?, 86, 99999999999, 1)"),
             {key, unita_}));
    auto l = vuota();
    // The answer is false because of the option row alone; the checks below show that the caller
    // still gets a filled section.
    EXPECT_FALSE(carica(*l, key));
    EXPECT_EQ(l->TEMPESTERNA, -12);
    EXPECT_EQ(l->POS, 3);
    EXPECT_EQ(l->CodiceSalvato, QStringLiteral("UU 1100-1200 HE 2.5"));
    EXPECT_FALSE(l->IsSerrandaPresente(2)) << "the recirculation damper's options are read";
}

// No row under the key: the load fails, the section keeps its defaults.
TEST_F(Riga, AMissingRowFailsTheLoad) {
    auto l = vuota();
    EXPECT_FALSE(carica(*l, 987654));
    EXPECT_EQ(l->POS, -1);
    // A NULL column would give 4 here, so the 5 shows that no load rule was applied at all.
    EXPECT_EQ(l->TIPOREND, 5);
}

// The bypass option of a row stored without it: "no bypass" for an older
// unit row of product line 1; a stored value stays.
TEST_F(Riga, TheBypassOptionOfAnOlderUnitRow) {
    struct Caso {
        const char* nome;
        bool riga;      // the option row is stored
        // The stored case uses 0 as well, which shows that a stored value wins over the rule for
        // older rows.
        short versione; // the unit row's format
        bool atteso236;
    };
    const std::vector<Caso> casi = {
        {"stored", true, 0, false},
        {"older unit row", false, 0, true},
        {"current unit row", false, 2, false},
    };
    const short versione = offer_.VERSIONE;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = piastre();
        ASSERT_TRUE(s->Accessori.contains(opzrec::Bypass));
        // Any value but BypassNo would do; the answer for an older row can then not be mistaken
        // for the saved value.
        const int altro = 237;
        ASSERT_TRUE(s->SetValoreAccessorio(opzrec::Bypass, altro));
        const int key = salva(*s);
        ASSERT_GT(key, 0);
        // Takes the option row away after a normal save, so the rest of the section is stored as
        // usual.
        if (!c.riga) {
            ASSERT_TRUE(exec(QStringLiteral("DELETE FROM SEZIONE_ACCESSORI WHERE IDSezOfferta = ? AND "
                                            "IDAccessorio = 89"),
                             {key}));
        }
        auto l = vuota();
        // Changed for the load only: the save above runs under the unit's own format, which comes
        // back before the checks.
        offer_.VERSIONE = c.versione;
        EXPECT_TRUE(carica(*l, key));
        offer_.VERSIONE = versione;
        // Three outcomes: an older row without the option gets BypassNo, a stored option keeps
        // 237, and a current row without it gets the default of the catalogue option.
        if (c.atteso236)
            EXPECT_EQ(l->GetValoreAccessorio(opzrec::Bypass), opzrec::BypassNo);
        else if (c.riga)
            EXPECT_EQ(l->GetValoreAccessorio(opzrec::Bypass), altro);
        else
            EXPECT_EQ(l->GetValoreAccessorio(opzrec::Bypass), l->Accessori[opzrec::Bypass].valoreDefault);
    }
}

} // namespace

namespace {

// A unit with a plain and an adiabatic plate exchanger saved and loaded as
// a whole: the unit's section rows keep the variant (IsRecAdiabatico), the
// loader makes the adiabatic one again, and each finds its own row.
TEST_F(Riga, TheUnitKeepsTheAdiabaticVariant) {
    CBaseSect* a = offer_.AddSezione(SezRecuperatoreAdiabatico, 2);
    ASSERT_NE(a, nullptr);
    // The adiabatic kind is built from the same class as the plain one; only its IsRecAdiabatico
    // flag and its kind number tell them apart.
    auto* adiabatico = dynamic_cast<CRecupStaticoSect*>(a);
    ASSERT_NE(adiabatico, nullptr);
    // The options come before the machine, and both before the save, so a complete section is
    // written.
    adiabatico->CaricaAccessoriCatalogo();
    adiabatico->SetMacchina(offer_.IDMacchina);
    adiabatico->EFFADIABATICO = 61;
    adiabatico->COSTRUTTORE = 4;
    ASSERT_TRUE(offer_.SaveOfferta());
    // The row is stored under kind 22 and the variant sits in a column of its own, while the
    // loaded section answers 31 as its kind below.
    db::Statement st =
        offerte_.Session().prepare(QStringLiteral("SELECT IsRecAdiabatico FROM OFFERTA_SEZIONI WHERE "
                                                  "IDOfferRighe = ? AND IDSezione = 22 AND Crea = 0"));
    ASSERT_TRUE(st.isValid() && st.bindAll({offer_.IDOfferRighe}) && st.next());
    EXPECT_EQ(st.toInt(1), 1);

    // A second unit, so that nothing checked below can come from the sections still held by
    // offer_.
    COffer l;
    l.SetDatabases(&offerte_, &offerte_, nullptr);
    l.TestMode = true;
    ASSERT_TRUE(l.LoadOfferta(offer_.IDOffer, -1, true));
    // Loading the offer comes first; this call then builds the unit's sections that the loop walks
    // through.
    ASSERT_TRUE(l.CaricaSezioniUnita(offerte_));
    // The loop keeps the last plate exchanger in the list, so the adiabatic one has to come after
    // any plain one.
    const CRecupStaticoSect* p = nullptr;
    for (CBaseSect* s : l.ListaSezioni)
        if (auto* x = dynamic_cast<CRecupStaticoSect*>(s)) p = x;
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsRecAdiabatico);
    EXPECT_EQ(p->GetTipo(), 31);
    EXPECT_EQ(p->EFFADIABATICO, 61);
    EXPECT_EQ(p->COSTRUTTORE, 4);
}

} // namespace
