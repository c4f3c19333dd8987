// The stored production data of a priced demo unit with its modules: the
// nine tables and their column order, the round trip into a fresh offer, a
// refused statement that leaves the previous rows, stored data that lack a
// size row or hold a bad value and load nothing, a damper with more
// openings than the table holds, and the rows removed with the unit row.
#include "casing/ExecutiveData.h"
#include "casing/ExecutivePanels.h"
#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/Notifier.h"
#include "production/BancoFiltri.h"
#include "production/DimDialoghi.h"
#include "production/DisegnoProduzione.h"
#include "production/DwgDump.h"
#include "production/InfoProduzione.h"
#include "production/Lavorazioni.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/fans/VentMandata.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/StartupTables.h"
#include "sections/silencer/Silenziatore.h"
#include "tests/production/DrawingScenarios.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

using namespace zan;

namespace {

// Values are compared as text, so both sides are rounded to a fixed number of decimals first. An
// omega length of 1500.256 prints as 1500.26, and a difference that vanishes at two decimals does
// not count as a change.
QString n2(double v) {
    return QString::number(RoundTo(v, 2), 'f', 2);
}
QString n6(double v) {
    // Six decimals for the damper, bank offset and fan figures: the air flow 4321.123456 set in
    // Modifica keeps every digit here, where n2 would reduce it to 4321.12.
    return QString::number(RoundTo(v, 6), 'f', 6);
}

// The production model as the stored rows carry it, one line per record.
QStringList Modello(COffer& o) {
    // Walks sections first and modules second, in the order the offer holds them, and writes one
    // text line per record. Order is therefore part of the comparison: two omegas that swapped
    // places after a load give different lists even if no value changed.
    QStringList out;
    out << QStringLiteral("unit %1 %2 %3 %4")
               .arg(n2(o.GetBaseConPareti(99)), n2(o.GetAltezzaConPareti(99)), n2(o.GetBaseConPareti(-1)),
                    n2(o.GetAltezzaConPareti(-1)));
    out << QStringLiteral("module sizes edited %1").arg(o.UsaModuliMemorizzati);
    for (int i = 0; i < o.GetNumSezioni(); ++i) {
        CBaseSect* s = o.GetSezione(i);
        out << QStringLiteral("section %1 type %2: %3 %4 %5 %6")
                   .arg(s->GetPosizione())
                   .arg(s->IdSezione)
                   .arg(s->LunghezzaCustom)
                   .arg(s->AltezzaCustom)
                   .arg(s->LunghezzaProduzione)
                   .arg(s->BaseProduzione);
        // Dampers are numbered from 1. A section type for which SerrandeEsecutivo gives 0 skips
        // the loop and adds no damper line.
        for (int n = 1; n <= SerrandeEsecutivo(s->IdSezione); ++n) {
            const CBaseSect* d = s->GetOffsetDisegno(n);
            // A damper number without a drawing record adds no line, so a record that appears or
            // disappears in a round trip shows up as a shifted line.
            if (!d) continue;
            const infoSerranda& r = d->Serranda;
            QString l = QStringLiteral("  damper %1: %2 %3 %4 %5 %6 %7 %8 [%9]")
                            .arg(n)
                            .arg(r.TIPOX)
                            .arg(r.TIPOY)
                            .arg(n6(r.PORTATA), n6(r.VELARIA), n6(r.H), n6(r.B))
                            .arg(r.NSERR)
                            .arg(r.testo);
            // At least one opening is written even when NSERR is 0. The four position and size
            // arrays must therefore hold at least max(1, NSERR) entries; whoever raises NSERR has
            // to lengthen them as well.
            for (int k = 0; k < std::max(1, r.NSERR); ++k)
                l += QStringLiteral(" (%1 %2 %3 %4)")
                         .arg(n6(r.POSX[size_t(k)]), n6(r.POSY[size_t(k)]), n6(r.DIMX[size_t(k)]),
                              n6(r.DIMY[size_t(k)]));
            out << l;
        }
        // The casts pick out the filter and fan sections; a section of another class gets just its
        // common line and its dampers. Both cell slots of a bank are written, since the loaded
        // figures depend on the pair.
        if (auto* f = dynamic_cast<CFiltri*>(s))
            out << QStringLiteral("  bank %1x%2 #%3 + %4x%5 #%6 off %7 %8 flags %9 %10")
                       .arg(f->Celle[0].Righe)
                       .arg(f->Celle[0].Colonne)
                       .arg(f->Celle[0].IdFiltro)
                       .arg(f->Celle[1].Righe)
                       .arg(f->Celle[1].Colonne)
                       .arg(f->Celle[1].IdFiltro)
                       .arg(n6(f->OffsetYLaterale), n6(f->OffsetYPianta))
                       .arg(f->EstrazioneLaterale)
                       .arg(f->BancoModificato);
        if (auto* v = dynamic_cast<CVentMandata*>(s))
            out << QStringLiteral("  fan %1 %2 %3 %4 %5")
                       .arg(v->lunghezzaDiaframma)
                       .arg(n6(v->spostamentoYPianta))
                       .arg(v->divisioneStd)
                       .arg(n6(v->altezzaProfilo1), n6(v->altezzaProfilo2));
    }
    for (size_t m = 0; m < o.Moduli.size(); ++m) {
        const infoPannelliSezione& mod = o.Moduli[m];
        QString lati;
        // The six closed-side marks run together as digits in wall order, so a module with only
        // side 0 set to 1 reads 100000.
        for (int w = 0; w < 6; ++w)
            lati += QString::number(mod.LatiChiusi[w]);
        out << QStringLiteral("module %1: %2 %3 %4 %5 %6 %7 %8 %9 walls %10")
                   .arg(m)
                   .arg(n2(mod.AltezzaModulo), n2(mod.LunghezzaInterna), n2(mod.PosX), n2(mod.PosY),
                        n2(mod.PosZ), n2(mod.BaseModulo), n2(mod.OffsetTelaio), n2(mod.LarghezzaOmega))
                   .arg(lati);
        for (int w = 0; w < 6; ++w) {
            const infoPareteSezione& p = mod.Pareti[size_t(w)];
            // Panels are only counted here. A door or a machining lost in a load leaves this line
            // unchanged, which is why the tests that edit panels add Pannelli or look at the
            // panels directly.
            out << QStringLiteral("  wall %1: %2 panels").arg(w).arg(p.Sviluppi.size());
            for (int j = 0; j < p.Omega.GetSize(); ++j) {
                const infoOmega& om = p.Omega[j];
                out << QStringLiteral("    omega %1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13 %14 %15 %16 %17")
                           .arg(n2(om.POSXOMEGA), n2(om.POSYOMEGA), n2(om.LUNGHEZZA))
                           .arg(om.ORIZZONTALE)
                           .arg(om.SOLODIVISIONE)
                           .arg(om.TIPOPROFILO)
                           .arg(om.ESCLUDI)
                           .arg(om.SECTIONNO)
                           .arg(om.pannelloPrima)
                           .arg(om.pannelloDopo)
                           .arg(n2(om.DIMEST), n2(om.POSZ))
                           .arg(om.numeroPannelli)
                           .arg(n2(om.DISPX), n2(om.DISPY), n2(om.DISPZ))
                           .arg(om.VISIBLE);
            }
        }
    }
    return out;
}

// Gives each test a unit that is built, calculated, saved, split into modules and, unless
// ConModifiche says no, edited in memory. The edits come after SaveOfferta and are not in the
// database until a test calls SaveEsecutivo. Tests then load through Fresca, which starts from the
// saved unit without those edits, and compare Modello texts or the stored rows of the same unit
// row key.
class DatiEsecutivo : public zantest::DrawingFixture {
protected:
    void SetUp() override {
        zantest::DrawingFixture::SetUp();
        aggiungiSeedMacchine(QStringLiteral("data/db/macchine-dwg54.seed.sql"));
        aggiungiSeedMacchine(QStringLiteral("data/db/macchine-forilamiere56.seed.sql"));
        aggiungiSeedMacchine(QStringLiteral("data/db/macchine-lamiere56t.seed.sql"));
        ASSERT_TRUE(theTabelleAvvio().Carica(avvio_, 1));
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        offer_.TestMode = true;
        QString e;
        ASSERT_TRUE(Costruisci(offer_, &e)) << e.toStdString();
        ComputeDemoFigure(offer_);
        // The unit row has to exist before any production data: its key, checked on the next line,
        // is what the production rows are stored and searched under.
        ASSERT_TRUE(offer_.SaveOfferta());
        ASSERT_GT(offer_.IDOfferRighe, 0);
        ASSERT_TRUE(PreparaModuliDisegno(offer_, &e)) << e.toStdString();
        ASSERT_FALSE(offer_.Moduli.empty());
        // Edits come last because Modifica reaches into Moduli[0], which PreparaModuliDisegno has
        // just filled; the assertion above guards that access.
        if (ConModifiche()) Modifica(offer_);
    }
    // The unit of the tests, and whether SetUp edits it.
    virtual bool Costruisci(COffer& o, QString* e) { return BuildDemoUnit(o, 1, 7, e); }
    // A derived fixture that returns false starts from the calculated unit and makes its own
    // edits.
    virtual bool ConModifiche() const { return true; }
    // The unit row read back into a fresh offer, its modules prepared as the
    // production drawing prepares them.
    void Fresca(COffer& o) {
        // Repeats the steps of SetUp on stored data, so that a later LoadEsecutivo finds
        // calculated sections and prepared modules to write into. It returns nothing because the
        // ASSERT macros need a void function; a failed one ends this helper, not the test that
        // called it.
        o.SetDatabases(&offerte_, nullptr, nullptr);
        o.TestMode = true;
        ASSERT_TRUE(o.LoadOfferta(offer_.IDOffer, -1, true));
        ASSERT_TRUE(o.LoadSezioniRiga());
        // Both offers must stand on the same unit row, otherwise LoadEsecutivo would look for the
        // production rows under another key.
        ASSERT_EQ(o.IDOfferRighe, offer_.IDOfferRighe);
        ComputeDemoFigure(o);
        QString e;
        ASSERT_TRUE(PreparaModuliDisegno(o, &e)) << e.toStdString();
    }
    // Production edits of every kind the tables store.
    static void Modifica(COffer& o) {
        for (int i = 0; i < o.GetNumSezioni(); ++i) {
            CBaseSect* s = o.GetSezione(i);
            // Whole millimetres: the sections grid, where these are edited,
            // keeps whole mm.
            s->LunghezzaCustom = 500 + 10 * i;
            // The four figures depend on i, so rows loaded into the wrong section are noticed:
            // section 0 gets 500, 1200, 0 and 900, section 3 gets 530, 1203, 3 and 897.
            s->AltezzaCustom = 1200 + i;
            s->LunghezzaProduzione = i;
            s->BaseProduzione = 900 - i;
            if (SerrandeEsecutivo(s->IdSezione) > 0)
                if (CBaseSect* d = s->GetOffsetDisegno(1)) {
                    // Only damper 1 is edited, and only where the section has a drawing record for
                    // it. The text is formatted after the type and size fields are set, because
                    // Modello prints it and a loaded record has to show the same one.
                    infoSerranda& r = d->Serranda;
                    r.TIPOX = 5;
                    r.TIPOY = 3;
                    r.PORTATA = 4321.123456;
                    r.VELARIA = 2.5;
                    r.H = 600;
                    r.B = 800;
                    r.testo = r.FormatDimensioni();
                    // Two openings are the most that the table holds for a damper. The count and
                    // the four arrays change together, as Modello indexes the arrays up to NSERR.
                    r.NSERR = 2;
                    r.POSX = {10, 900};
                    r.POSY = {20, 25};
                    r.DIMX = {800, 800};
                    r.DIMY = {600, 600};
                }
            if (auto* f = dynamic_cast<CFiltri*>(s)) {
                f->Celle[0].Righe = 3;
                f->Celle[0].Colonne = 4;
                // The calculated main cell of the filters table in both slots.
                f->Celle[1].Righe = 1;
                // With the same filter in both slots the second one takes its row out of the
                // first: 3 x 4 cells in all, 1 additional row and 0 additional columns, hence 2
                // main rows by 4 main columns. The bank test below counts on these numbers.
                f->Celle[1].Colonne = 0;
                f->Celle[1].IdFiltro = f->Celle[0].IdFiltro;
                f->OffsetYLaterale = 12.5;
                f->OffsetYPianta = -3.25;
                f->EstrazioneLaterale = 1;
                f->BancoModificato = 1;
            }
            if (auto* v = dynamic_cast<CVentMandata*>(s)) {
                v->lunghezzaDiaframma = 350;
                v->spostamentoYPianta = 42.125;
                v->divisioneStd = 1;
                v->altezzaProfilo1 = 220;
                // -1 marks a profile height that is not set. The table gives it back from a stored
                // 0, as the test of the fan profile heights shows, so this value exercises that
                // path in the round trip.
                v->altezzaProfilo2 = -1;
            }
        }
        // Modello prints this flag, so the load has to bring it back together with the shortened
        // module below.
        o.UsaModuliMemorizzati = true;
        infoPannelliSezione& m = o.Moduli[0];
        m.LunghezzaInterna -= 100; // a shortened module
        m.LatiChiusi[0] = 1;
        // A moved omega and one of a section.
        infoPareteSezione& w = m.Pareti[1];
        // The wall may have no omega of its own; the one added below ensures that it has at least
        // one afterwards, on which the refused statement test relies.
        if (w.Omega.GetSize() > 0) w.Omega[0].POSXOMEGA += 37;
        infoOmega om;
        om.POSXOMEGA = 1234;
        om.POSYOMEGA = 40;
        om.LUNGHEZZA = 1500.256;
        // The refused statement test has a trigger that fires on SECTIONNO 2. Changing this number
        // leaves that trigger with nothing sure to refuse.
        om.SECTIONNO = 2;
        om.TIPOPROFILO = 3;
        om.VISIBLE = 7;
        om.DISPX = 1.5;
        w.Omega.FindOrAdd(om);
    }
    // Counts the rows of this unit row in one table. COUNT gives a row even for an empty set, so 0
    // means no rows stored, while -1 means that the query itself returned nothing. The names hold
    // spaces and hyphens and have to be quoted.
    int rows(const QString& table) {
        db::Database db = offersDb();
        db::Statement st = db.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDOFFERRIGHE = ?")
                                          .arg(db::Database::quoteIdentifier(table)));
        st.bindAll({offer_.IDOfferRighe});
        return st.next() ? st.toInt(1) : -1;
    }
    // Every stored row of the unit row, table by table, as text; the panel
    // tables too unless told otherwise.
    QStringList stored(bool pannelli = true) {
        // Rows come out by their first column, the row key, and the key is part of the text. A
        // comparison within one save can use the list as it is; one between two saves has to cut
        // the key first, as the round trip test does.
        QStringList out;
        db::Database db = offersDb();
        QStringList tables = TabelleEsecutivo();
        // The panel tables are not in TabelleEsecutivo and are added by hand, here and in the
        // golden dumps.
        if (pannelli)
            tables << QStringLiteral("OFFERTA_PANNELLI") << QStringLiteral("OFFERTA_LAVORAZIONI_PANNELLI");
        for (const QString& t : tables) {
            db::Statement st = db.prepare(QStringLiteral("SELECT * FROM %1 WHERE IDOFFERRIGHE = ? ORDER BY 1")
                                              .arg(db::Database::quoteIdentifier(t)));
            st.bindAll({offer_.IDOfferRighe});
            while (st.next()) {
                QStringList v;
                for (int c = 1; c <= st.columnCount(); ++c)
                    v << st.value(c).toString();
                out << t + QStringLiteral(": ") + v.join(u' ');
            }
        }
        return out;
    }
    // Runs SQL on the database behind the offer's back, to damage stored rows or to set and drop
    // triggers. A statement that fails marks the test as failed but does not stop it, since the
    // assertion only leaves this helper.
    void exec(const QString& sql) {
        db::Database db = offersDb();
        ASSERT_TRUE(db.execScript(sql)) << sql.toStdString();
    }
    COffer offer_;
};

} // namespace

TEST_F(DatiEsecutivo, TheTablesKeepTheirColumnOrder) {
    // The expected columns are one text each, joined by single spaces. The order matters to this
    // file as well: stored() sorts by column 1 and the golden dumps skip it, so the row key has to
    // stay first.
    const struct {
        const char* table;
        const char* columns;
    } cases[] = {
        {"OFFERTE_ESECUTIVO",
         "IDOFFEREXE IDSEZIONE LENGTH HEIGHT DELTAXESECUTIVO IDOFFERRIGHE DELTAYESECUTIVO DELTAZESECUTIVO"},
        {"OFFERTE_ESECUTIVO - Zan", "IDESECUTIVOZAN BASE ALTEZZA BASERIP ALTEZZARIP IDOFFERRIGHE"},
        {"OFFERTE ESECUTIVO - PARETI MODULI", "IDPARETIEXE IDOFFERRIGHE MODULO P0 P1 P2 P3 P4 P5"},
        {"OFFERTE RIGHE - MODULI ESECUTIVO",
         "IDOMEGAEXE IDOFFERRIGHE MODULO FACCIA POSXOMEGA POSYOMEGA LUNGHEZZA ORIZZONTALE SOLODIVISIONE "
         "TIPOPROFILO ESCLUDI SECTIONNO POSPANNELLO1 POSPANNELLO2 DIMEST POSZ NPANNELLI DISPX DISPY DISPZ "
         "VISIBLE"},
        {"FILTRI ESECUTIVO",
         "IDFILTRIEXE IDOFFERRIGHE SECTIONNO ROWINT COLINT INDFILTROINT ROWMEZZE COLMEZZE INDFILTROMEZZE "
         "ROWINTesp COLINTesp INDFILTROINTesp ROWMEZZEesp COLMEZZEesp INDFILTROMEZZEesp OFFYLAT OFFYPIANTA "
         "OFFYLATesp OFFYPIANTAesp TIPOESTRAZIONE FILTROMODIFICATO"},
        {"SILENZIATORI ESECUTIVO",
         "IDSILENZIATORIEXE IDOFFERRIGHE SECTIONNO ALTEZZA LARGHEZZA LARGHEZZALAT DISTANZA NUMERO"},
        {"VENTILATORI ESECUTIVO",
         "IDVENTILATORIEXE IDOFFERRIGHE SECTIONNO LENDIAFRAMMA DISPYPIANTA DIVISIONESTD HPROFILO HPROFILO1"},
    };
    db::Database db = offersDb();
    for (const auto& c : cases)
        EXPECT_EQ(db.columnNames(QString::fromLatin1(c.table)).join(u' '), QString::fromLatin1(c.columns))
            << c.table;
    // The damper table is checked by its shape: 3 leading columns, three groups of 14 (6 figures
    // and 4 values for each of two openings) and 3 counts make 3 + 42 + 3 = 48.
    const QStringList serrande = db.columnNames(QStringLiteral("SERRANDE ESECUTIVO"));
    ASSERT_EQ(serrande.size(), 48);
    // Eighteen names cover the leading columns, the whole est group and the first name of the
    // next, which shows where the groups meet: 3 + 14 = 17, so TIPOXric has index 17. The counts
    // then start at index 45.
    EXPECT_EQ(
        serrande.mid(0, 18).join(u' '),
        QStringLiteral("IDSERRANDEEXE IDOFFERRIGHE SECTIONNO TIPOXest TIPOYest PORTATAest VELARIAest Hest "
                       "Best POSX1est POSY1est DIMX1est DIMY1est POSX2est POSY2est DIMX2est DIMY2est "
                       "TIPOXric"));
    EXPECT_EQ(serrande.mid(45).join(u' '), QStringLiteral("NSERRest NSERRric NSERResp"));
    EXPECT_EQ(db.columnNames(QStringLiteral("OFFERTE ESECUTIVO - MODULI")).size(), 12);
}

TEST_F(DatiEsecutivo, SavedDataLoadBackEqualIntoAFreshOffer) {
    // Taken before the save, so the loaded unit is measured against the edits themselves and not
    // against anything the save may have changed.
    const QStringList saved = Modello(offer_);
    ASSERT_TRUE(offer_.SaveEsecutivo());
    ASSERT_TRUE(offer_.SaveEsecutivo()) << "saving twice leaves one set of rows";
    // The expected counts come from the model where they can: one size row per section, one module
    // row and one wall row per module, and a single row of overall sizes for the unit.
    EXPECT_EQ(rows(QStringLiteral("OFFERTE_ESECUTIVO")), offer_.GetNumSezioni());
    EXPECT_EQ(rows(QStringLiteral("OFFERTE_ESECUTIVO - Zan")), 1);
    EXPECT_EQ(rows(QStringLiteral("OFFERTE ESECUTIVO - MODULI")), int(offer_.Moduli.size()));
    EXPECT_EQ(rows(QStringLiteral("OFFERTE ESECUTIVO - PARETI MODULI")), int(offer_.Moduli.size()));
    EXPECT_GE(rows(QStringLiteral("SERRANDE ESECUTIVO")), 1);
    EXPECT_EQ(rows(QStringLiteral("FILTRI ESECUTIVO")), 2);
    EXPECT_EQ(rows(QStringLiteral("VENTILATORI ESECUTIVO")), 1);
    EXPECT_GT(rows(QStringLiteral("OFFERTA_PANNELLI")), 0);

    COffer fresh;
    Fresca(fresh);
    // Without this check the comparison below could pass on a load that does nothing, if the fresh
    // offer already looked like the edited one.
    ASSERT_NE(Modello(fresh), saved) << "the fresh offer starts from the calculated unit";
    notes_->clear();
    EsitoCaricamentoEsecutivo esito;
    ASSERT_TRUE(fresh.LoadEsecutivo(&esito));
    EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(u'\n').toStdString();
    EXPECT_TRUE(esito.caricato && esito.righeModuli && esito.righePareti && esito.pannelli);
    const QStringList loaded = Modello(fresh);
    // Runs to the longer of the two lists. value(i) gives an empty string past the end, so a
    // missing line is reported as a difference instead of being read out of bounds, and the first
    // unequal line ends the test.
    for (int i = 0; i < std::max(saved.size(), loaded.size()); ++i)
        ASSERT_EQ(loaded.value(i).toStdString(), saved.value(i).toStdString()) << "line " << i;

    // The loaded model saves the same production rows again (the panels
    // carry the door data the load gave back to the sections).
    const QStringList rowsBefore = stored(false);
    ASSERT_TRUE(fresh.SaveEsecutivo());
    QStringList a = stored(false), b = rowsBefore;
    // Row keys differ between saves; compare from the second column on.
    for (QStringList* l : {&a, &b})
        for (QString& s : *l) {
            // Cuts the row key out of each line. In "FILTRI ESECUTIVO: 12 5 3" the colon is at 16
            // and the first space after the key at 20, which leaves "FILTRI ESECUTIVO 5 3". The
            // search starts past the colon because table names contain spaces themselves.
            const int colon = s.indexOf(QStringLiteral(": "));
            const int space = s.indexOf(u' ', colon + 2);
            s = s.left(colon) + s.mid(space);
        }
    EXPECT_EQ(a.join(u'\n').toStdString(), b.join(u'\n').toStdString());
}

TEST_F(DatiEsecutivo, ARefusedStatementLeavesThePreviousRows) {
    ASSERT_TRUE(offer_.SaveEsecutivo());
    // The panel tables are included and the row keys are kept, so rows that were deleted and
    // written again under new keys count as a change too.
    const QStringList before = stored();
    // The unit changed since: the new rows would differ from the stored ones.
    offer_.GetSezione(0)->LunghezzaCustom = 777;
    // The index needs no check: Modifica has put an omega on this wall of the first module.
    offer_.Moduli[0].Pareti[1].Omega[0].POSXOMEGA += 5;
    // Each trigger stops the save at a different place: at the first damper row, at an omega of
    // section 2 after others may have been written, at the deletion of old fan rows, and inside
    // the panels' own save. Whatever ran before the refusal has to be undone. The last case
    // differs in its two messages.
    const struct {
        const char* trigger;
        int messages;
    } cases[] = {
        {"CREATE TRIGGER refuse BEFORE INSERT ON \"SERRANDE ESECUTIVO\" BEGIN SELECT RAISE(ABORT, "
         "'refused'); "
         "END;",
         1},
        {"CREATE TRIGGER refuse BEFORE INSERT ON \"OFFERTE RIGHE - MODULI ESECUTIVO\" WHEN NEW.SECTIONNO = 2 "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         1},
        {"CREATE TRIGGER refuse BEFORE DELETE ON \"VENTILATORI ESECUTIVO\" BEGIN SELECT RAISE(ABORT, "
         "'refused'); END;",
         1},
        // The panels' own save refuses: its report and the panels' message.
        {"CREATE TRIGGER refuse BEFORE INSERT ON OFFERTA_PANNELLI BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        exec(QString::fromLatin1(c.trigger));
        notes_->clear();
        EXPECT_FALSE(offer_.SaveEsecutivo());
        EXPECT_EQ(int(notes_->texts().size()), c.messages) << notes_->texts().join(u'\n').toStdString();
        // Every case uses the same trigger name, so it has to go before the next one is created.
        exec(QStringLiteral("DROP TRIGGER refuse;"));
        EXPECT_EQ(stored().join(u'\n').toStdString(), before.join(u'\n').toStdString());
    }
    // The notes are cleared at the start of each case, so this reads the last message of the last
    // case. The panel trigger has to stay at the end of the table for this check to hold.
    EXPECT_TRUE(
        notes_->texts().last().contains(QStringLiteral("Impossibile salvare le modifiche apportate ai "
                                                       "pannelli!")));
    // Without a unit row key nothing is written and the user is told twice.
    offer_.IDOfferRighe = -1;
    notes_->clear();
    EXPECT_FALSE(offer_.SaveEsecutivo());
    EXPECT_EQ(notes_->texts(),
              (QStringList{QStringLiteral("Salvare l'offerta prima di salvare l'esecutivo."),
                           QStringLiteral("Nessuna informazione salvata.\nOperazione annullata")}));
}

TEST_F(DatiEsecutivo, StoredDataLackingARowOrHoldingABadValueLoadNothing) {
    ASSERT_TRUE(offer_.SaveEsecutivo());
    // These statements all succeed in the database; it is the load that has to notice the damage.
    // They cover a missing single row, one missing section among several, text in a numeric
    // column, a null and a number that is too large. The second text is what the message must
    // contain: the table, and the column or section range concerned.
    const struct {
        const char* damage;
        const char* named;
    } cases[] = {
        {"DELETE FROM \"OFFERTE_ESECUTIVO - Zan\";", "OFFERTE_ESECUTIVO - Zan"},
        {"DELETE FROM OFFERTE_ESECUTIVO WHERE IDOFFEREXE = (SELECT MAX(IDOFFEREXE) FROM OFFERTE_ESECUTIVO);",
         "OFFERTE_ESECUTIVO: sizes of sections 7 to 7"},
        {"UPDATE OFFERTE_ESECUTIVO SET LENGTH = 'abc';", "OFFERTE_ESECUTIVO: LENGTH"},
        {"UPDATE \"OFFERTE RIGHE - MODULI ESECUTIVO\" SET FACCIA = NULL;",
         "OFFERTE RIGHE - MODULI ESECUTIVO: FACCIA"},
        {"UPDATE \"OFFERTE ESECUTIVO - PARETI MODULI\" SET P3 = 70000;",
         "OFFERTE ESECUTIVO - PARETI MODULI: P3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // Saving again replaces the rows damaged by the previous case, so each case meets exactly
        // one kind of damage.
        ASSERT_TRUE(offer_.SaveEsecutivo());
        exec(QString::fromLatin1(c.damage));
        COffer fresh;
        Fresca(fresh);
        // Taken after the preparation and before the load. The damage sits in different tables, so
        // an equal model at the end shows that a refusal leaves nothing half loaded, whichever
        // table is at fault.
        const QStringList before = Modello(fresh);
        notes_->clear();
        EsitoCaricamentoEsecutivo esito;
        EXPECT_FALSE(fresh.LoadEsecutivo(&esito));
        EXPECT_FALSE(esito.caricato);
        EXPECT_TRUE(esito.mancanti.join(u'\n').contains(QString::fromLatin1(c.named)))
            << esito.mancanti.join(u'\n').toStdString();
        ASSERT_EQ(notes_->texts().size(), 1);
        EXPECT_TRUE(notes_->texts()[0].startsWith(QStringLiteral("Nessuna informazione salvata.")));
        EXPECT_TRUE(notes_->texts()[0].contains(QString::fromLatin1(c.named)));
        EXPECT_EQ(Modello(fresh), before);
    }
}

TEST_F(DatiEsecutivo, ADamperWithMoreOpeningsThanTheTableHoldsRefusesTheSave) {
    ASSERT_TRUE(offer_.SaveEsecutivo());
    const QStringList before = stored();
    CBaseSect* box = nullptr;
    // Stops at the first section whose type has dampers; its damper 1 is the record that Modifica
    // filled with two openings.
    for (int i = 0; i < offer_.GetNumSezioni() && !box; ++i)
        if (SerrandeEsecutivo(offer_.GetSezione(i)->IdSezione) > 0) box = offer_.GetSezione(i);
    ASSERT_NE(box, nullptr);
    infoSerranda& r = box->GetOffsetDisegno(1)->Serranda;
    // One more than the table holds. The arrays grow with the count so that every opening has its
    // own position and size, even though the save is expected to refuse.
    r.NSERR = 3;
    r.POSX.resize(3);
    r.POSY.resize(3);
    r.DIMX.resize(3);
    r.DIMY.resize(3);
    notes_->clear();
    // An excess opening is refused rather than cut to two: one message names the section, the
    // damper and its count, and the rows of the earlier save stay.
    EXPECT_FALSE(offer_.SaveEsecutivo());
    ASSERT_EQ(notes_->texts().size(), 1);
    const QString t = notes_->texts()[0];
    EXPECT_TRUE(t.startsWith(QStringLiteral("La sezione [%1,%2]: la serranda 1 (est) ha 3 aperture")
                                 .arg(box->GetPosizione())
                                 .arg(box->GetNomeSezione(0))))
        << t.toStdString();
    EXPECT_EQ(stored().join(u'\n').toStdString(), before.join(u'\n').toStdString());
    // Two openings fit.
    r.NSERR = 2;
    // The arrays still have three entries here, so the save has to go by NSERR and not by their
    // length.
    EXPECT_TRUE(offer_.SaveEsecutivo());
}

TEST_F(DatiEsecutivo, StoredOpeningCountsOutsideOneToTwoLoadAsOne) {
    ASSERT_TRUE(offer_.SaveEsecutivo());
    // One value above the range and one below it. Unlike the bad values that make a load fail, a
    // count out of range is taken as 1 and the load succeeds. Each pass overwrites the column in
    // every row, so no new save is needed between them.
    for (const char* n : {"3", "0"}) {
        exec(QStringLiteral("UPDATE \"SERRANDE ESECUTIVO\" SET NSERRest = %1;").arg(QLatin1String(n)));
        COffer fresh;
        Fresca(fresh);
        ASSERT_TRUE(fresh.LoadEsecutivo());
        for (int i = 0; i < fresh.GetNumSezioni(); ++i)
            if (SerrandeEsecutivo(fresh.GetSezione(i)->IdSezione) > 0) {
                EXPECT_EQ(fresh.GetSezione(i)->GetOffsetDisegno(1)->Serranda.NSERR, 1) << n;
            }
    }
}

TEST_F(DatiEsecutivo, DeletingTheUnitRowRemovesItsProductionRows) {
    ASSERT_TRUE(offer_.SaveEsecutivo());
    // The deletion runs in a transaction on the offer's own connection. It has to be committed
    // before rows() counts, because that reads through a database handle of its own. The expected
    // 0 also tells an emptied table from a failed query, which would give -1.
    CDBCmdBase* cmd = offer_.GetConnessione();
    ASSERT_TRUE(cmd->BeginTransaction());
    ASSERT_TRUE(offer_.DeleteRigaOfferta(*cmd, offer_.IDOfferRighe));
    ASSERT_TRUE(cmd->Commit());
    for (const QString& t : TabelleEsecutivo())
        EXPECT_EQ(rows(t), 0) << t.toStdString();
}

namespace {

// The hints the form broadcasts.
struct Registro : CHintObserver {
    std::vector<std::pair<long, int>> ricevuti; // hint, payload value (-1 none)
    void OnUpdate(CHintObserver*, long hint, CHintObj* payload) override {
        ricevuti.push_back({hint, payload ? payload->m_nValue : -1});
    }
    bool ha(long hint) const {
        for (const auto& r : ricevuti)
            if (r.first == hint) return true;
        return false;
    }
};

// A door and two openings on the first closed panel of the module's long
// side wall.
void PortaEAperture(infoPannelliSezione& m) {
    // Changes one panel and returns; empty panels are passed over, and a wall with nothing but
    // empty panels stays as it was. The machinings are replaced, not added to, so the panel ends
    // with exactly two. Type 1 has its size in sx alone, type 2 in sx and sy.
    for (svilPann& p : m.Pareti[1].Sviluppi) {
        if (p.bEmpty) continue;
        p.bDoor = 1;
        lavPann tondo;
        tondo.tipo = 1;
        tondo.x = 200;
        tondo.y = 300;
        tondo.sx = 150;
        lavPann quadro;
        quadro.tipo = 2;
        quadro.x = 400;
        quadro.y = 100;
        quadro.sx = 250;
        quadro.sy = 120;
        p.lavorazioni = {tondo, quadro};
        return;
    }
}

} // namespace

TEST_F(DatiEsecutivo, TheFormSavesAndLoadsTheEditsIntoAFreshOffer) {
    PortaEAperture(offer_.Moduli[0]);
    std::vector<bool> attesa;
    CProduzioneInfoModel::Host host;
    host.offerta = [this] { return &offer_; };
    host.attesa = [&](bool on) { attesa.push_back(on); };
    CProduzioneInfoModel form(host);
    form.OnInitialUpdate(96);
    // The form shows the edited unit: its grids hold the sections and the
    // omegas (the save reads the omega grid back into the walls).
    offer_.LunghezzeCustom = true;
    form.FillSezioniGrid();
    form.FillOmegaGrid();
    // Cleared first, so that the true expected afterwards can only come from the save.
    form.m_bSalvato = false;
    ASSERT_TRUE(form.SaveEsecutivo()) << notes_->texts().join(u'\n').toStdString();
    // What was saved: the omega grid keeps whole millimetres.
    const QStringList saved = Modello(offer_);
    EXPECT_TRUE(form.m_bSalvato);
    EXPECT_EQ(attesa, (std::vector<bool>{true, false})) << "the wait cursor through the save";

    // The golden dump of the nine tables and the two panel tables.
    // Every column by name but the row counter and the unit row key.
    QStringList dump;
    {
        db::Database db = offersDb();
        QStringList tables = TabelleEsecutivo();
        tables << QStringLiteral("OFFERTA_PANNELLI") << QStringLiteral("OFFERTA_LAVORAZIONI_PANNELLI");
        // Same rows as stored() but with names beside the values, so a difference in the golden
        // file can be read without the column list.
        for (const QString& t : tables) {
            db::Statement st = db.prepare(QStringLiteral("SELECT * FROM %1 WHERE IDOFFERRIGHE = ? ORDER BY 1")
                                              .arg(db::Database::quoteIdentifier(t)));
            st.bindAll({offer_.IDOfferRighe});
            const QStringList nomi = db.columnNames(t);
            while (st.next()) {
                QStringList v;
                // Statement columns count from 1 and the name list from 0, hence c - 1. Column 2
                // on leaves out the row counter. The unit row key has to be skipped by name
                // because its place varies: it is sixth in OFFERTE_ESECUTIVO and second in most
                // other tables.
                for (int c = 2; c <= st.columnCount(); ++c)
                    if (nomi.value(c - 1).compare(QStringLiteral("IDOFFERRIGHE"), Qt::CaseInsensitive) != 0)
                        v << nomi.value(c - 1) + u'=' + st.value(c).toString();
                dump << t + QStringLiteral(": ") + v.join(u' ');
            }
        }
    }
    EXPECT_TRUE(zantest::matchesGolden((dump.join(u'\n') + u'\n').toUtf8(),
                                       QStringLiteral("tests/production/esecutivo/golden/tabelle.txt")));

    COffer fresh;
    Fresca(fresh);
    Registro hints;
    auto conn = updateHints().attach(&hints);
    CProduzioneInfoModel::Host h2;
    h2.offerta = [&fresh] { return &fresh; };
    h2.attesa = [&](bool on) { attesa.push_back(on); };
    // The loaded flag is set and cleared within one call, so a look afterwards cannot catch it.
    // The frame callback samples it when message 1076 arrives in the middle of the load.
    bool loadedFlagDuringLoad = false;
    h2.inviaAlFrame = [&](unsigned msg, long, long) {
        if (msg == 1076) loadedFlagDuringLoad = fresh.EsecutivoMemorizzatoCaricato;
    };
    CProduzioneInfoModel form2(h2);
    form2.OnInitialUpdate(96);
    form2.m_bSalvato = false;
    form2.controlli().ricalcoloAutomatico = true;
    notes_->clear();
    ASSERT_TRUE(form2.LoadEsecutivo());
    EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(u'\n').toStdString();
    EXPECT_TRUE(form2.m_bSalvato);
    EXPECT_TRUE(loadedFlagDuringLoad) << "the loaded flag is set while loading";
    EXPECT_FALSE(fresh.EsecutivoMemorizzatoCaricato) << "and only then";
    EXPECT_TRUE(form2.controlli().ricalcoloAutomatico) << "automatic recalculation as it was";
    EXPECT_TRUE(hints.ha(1056));
    EXPECT_TRUE(hints.ha(1057));
    const QStringList loaded = Modello(fresh);
    for (int i = 0; i < std::max(saved.size(), loaded.size()); ++i)
        ASSERT_EQ(loaded.value(i).toStdString(), saved.value(i).toStdString()) << "line " << i;
    // The door and the two openings came back with the panels.
    bool porta = false;
    // Modello counts panels without looking into them, so the door and its machinings need this
    // check of their own.
    for (const svilPann& p : fresh.Moduli[0].Pareti[1].Sviluppi)
        if (p.bDoor == 1 && p.lavorazioni.size() == 2) porta = true;
    EXPECT_TRUE(porta);
}

TEST_F(DatiEsecutivo, TheFormRefusesAUnitRowNeverSaved) {
    offer_.IDOfferRighe = -1;
    CProduzioneInfoModel::Host host;
    host.offerta = [this] { return &offer_; };
    CProduzioneInfoModel form(host);
    form.OnInitialUpdate(96);
    form.m_bSalvato = false;
    notes_->clear();
    EXPECT_FALSE(form.SaveEsecutivo());
    EXPECT_FALSE(form.m_bSalvato);
    ASSERT_EQ(notes_->texts().size(), 2);
    EXPECT_EQ(notes_->texts()[0], QStringLiteral("Salvare l'offerta prima di salvare l'esecutivo."));
    EXPECT_EQ(notes_->texts()[1], QStringLiteral("Nessuna informazione salvata.\nOperazione annullata"));
    // Attached after the refused save, so the hints recorded belong to the refused load alone. Its
    // closing steps have to run even though nothing was loaded.
    Registro hints;
    auto conn = updateHints().attach(&hints);
    notes_->clear();
    EXPECT_FALSE(form.LoadEsecutivo());
    ASSERT_EQ(notes_->texts().size(), 1);
    EXPECT_TRUE(notes_->texts()[0].startsWith(QStringLiteral("Salvare l'offerta prima di caricare")));
    EXPECT_TRUE(hints.ha(1057)) << "the ending runs";
    EXPECT_FALSE(offer_.EsecutivoMemorizzatoCaricato);
}

TEST_F(DatiEsecutivo, StoredFanProfileHeightsLoadWithTheirWholeNumberCopies) {
    ASSERT_TRUE(offer_.SaveEsecutivo());
    // A stored 0 loads as -1, not set. A stored height also fills its whole number copy by
    // dropping the decimals: 220.75 gives 220 and 180.5 gives 180. The 99 in the table is the
    // value planted below, expected where the load must leave the copy alone.
    const struct {
        const char* h1;
        const char* h2;
        double altezza1, altezza2;
        int intera1, intera2;
    } cases[] = {
        {"220.75", "0", 220.75, -1, 220, 99}, // HPROFILO1 0: the second height not set, its copy kept
        {"0", "180.5", -1, 180.5, 99, 180},   // HPROFILO 0: the first height -1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h1);
        exec(QStringLiteral("UPDATE [VENTILATORI ESECUTIVO] SET HPROFILO = %1, HPROFILO1 = %2;")
                 .arg(QLatin1String(c.h1), QLatin1String(c.h2)));
        COffer fresh;
        Fresca(fresh);
        CVentMandata* v = nullptr;
        for (int i = 0; i < fresh.GetNumSezioni() && !v; ++i)
            v = dynamic_cast<CVentMandata*>(fresh.GetSezione(i));
        ASSERT_NE(v, nullptr);
        // Recognisable values are set between the preparation and the load, so that a field the
        // load does not touch can be told from one it writes.
        v->altezzaProfilo1Intera = v->altezzaProfilo2Intera = 99;
        v->valoreProfilo = 5;
        ASSERT_TRUE(fresh.LoadEsecutivo());
        EXPECT_DOUBLE_EQ(v->altezzaProfilo1, c.altezza1);
        EXPECT_DOUBLE_EQ(v->altezzaProfilo2, c.altezza2);
        EXPECT_EQ(v->altezzaProfilo1Intera, c.intera1);
        EXPECT_EQ(v->altezzaProfilo2Intera, c.intera2);
        // No profile value for a height on the panel yet: -1 after a first height.
        EXPECT_EQ(v->valoreProfilo, c.altezza1 > 0 ? -1.0 : 5.0);
    }
}

TEST_F(DatiEsecutivo, ALoadedBankTakesItsCellsFromTheFiltersTable) {
    ASSERT_TRUE(offer_.SaveEsecutivo());
    CFiltri* salvato = nullptr;
    for (int i = 0; i < offer_.GetNumSezioni() && !salvato; ++i)
        salvato = dynamic_cast<CFiltri*>(offer_.GetSezione(i));
    ASSERT_NE(salvato, nullptr);
    const CellaFiltro cella = salvato->Celle[0];
    {
        COffer fresh;
        Fresca(fresh);
        // GetPosizione counts from 1 and GetSezione from 0.
        CFiltri* f = dynamic_cast<CFiltri*>(fresh.GetSezione(salvato->GetPosizione() - 1));
        ASSERT_NE(f, nullptr);
        // Spoils the cell size on purpose. Equal sizes after the load then show that they were
        // looked up again by the filter's key and not left over from the calculated unit.
        f->Celle[0].Larghezza = f->Celle[0].Altezza = 1;
        notes_->clear();
        ASSERT_TRUE(fresh.LoadEsecutivo());
        EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(u'\n').toStdString();
        EXPECT_EQ(f->Celle[0].Larghezza, cella.Larghezza);
        EXPECT_EQ(f->Celle[0].Altezza, cella.Altezza);
        // Modifica stored a grid of 3 rows by 4 columns with 1 additional row and 0 additional
        // columns. The main cells are 4 x 2 = 8 and the additional ones are the remaining 12 - 8 =
        // 4.
        EXPECT_EQ(f->Celle[0].Numero, (4 - 0) * (3 - 1)) << "main columns x main rows";
        EXPECT_EQ(f->Celle[1].Numero, 3 * 4 - 8) << "the rest of the grid";
        // Width from the four main columns, height from two main rows and
        // the additional one.
        const CellaFiltro& a = f->Celle[0];
        // Cell sizes are in mm and the bank's in m. With a frame the overall width of the cell
        // counts, without one its plain width: four columns of 600 mm give 2.4 m.
        const double w = (a.IdTelaio > 0 ? a.IngombroLarghezza : a.Larghezza) / 1000.0 * 4;
        EXPECT_NEAR(f->LarghezzaBanco, w, 1e-9);
        // The area uses the plain cell size, frame or not, and all three rows: cells of 600 x 600
        // mm would give 2.4 x 1.8 = 4.32.
        EXPECT_NEAR(f->AreaFiltrante, a.Larghezza / 1000.0 * 4 * (a.Altezza / 1000.0 * 3), 1e-9);
    }
    // Points the main cell at a filter key that cannot be looked up. The load still succeeds and
    // reports the cell as its first message, in contrast to the damaged rows above, which stop the
    // load.
    exec(QStringLiteral("UPDATE [FILTRI ESECUTIVO] SET INDFILTROINT = 987654;"));
    COffer fresh;
    Fresca(fresh);
    notes_->clear();
    ASSERT_TRUE(fresh.LoadEsecutivo());
    ASSERT_FALSE(notes_->texts().isEmpty());
    EXPECT_EQ(notes_->texts()[0],
              QStringLiteral("Impossibile caricare le informazioni sulla cella selezionata!"));
}

namespace {

// The panels of every wall with their kind and machinings, which the model
// dump above only counts.
QStringList Pannelli(const COffer& o) {
    // Written to be appended to Modello. Each line starts with module and wall, so a panel that
    // ends up on another wall is noticed even when the counts agree.
    QStringList out;
    for (size_t m = 0; m < o.Moduli.size(); ++m)
        for (size_t w = 0; w < o.Moduli[m].Pareti.size(); ++w)
            for (const svilPann& p : o.Moduli[m].Pareti[w].Sviluppi) {
                QString l = QStringLiteral("panel %1/%2: %3 %4 %5 %6 empty %7 door %8")
                                .arg(m)
                                .arg(w)
                                .arg(n2(p.posx), n2(p.posy), n2(p.lucex), n2(p.lucey))
                                .arg(p.bEmpty)
                                .arg(p.bDoor);
                for (const lavPann& v : p.lavorazioni)
                    l += QStringLiteral(" (%1 %2 %3 %4 %5)")
                             .arg(v.tipo)
                             .arg(n2(v.x), n2(v.y))
                             .arg(v.sx)
                             .arg(v.sy);
                out << l;
            }
    return out;
}

// The production drawing of the unit as the model holds it (no new
// preparation), every view drawn whole, as entity dumps.
QString DisegnoUnita(COffer& o) {
    // The directory has to outlive the drawing, which is given only its path; it is removed when
    // this function returns.
    QTemporaryDir dir;
    ScopedRecordingNotifier silenzio; // blocks the test catalogue lacks
    ContestoDisegno ctx;
    ctx.offerta = [&o] { return &o; };
    ctx.cartellaProgramma = zantest::source(QStringLiteral("data/templates"));
    ctx.cartellaTemporanea = dir.path();
    // Answers every block search with an empty result, so the drawing does not depend on a block
    // catalogue.
    ctx.trovaBlocco = [](const QString&) { return std::optional<ContestoDisegno::RigaBlocco>(); };
    CDisegnoProduzione d(std::move(ctx));
    d.OnRefreshDrawing();
    QString out;
    // The refresh comes once, then each view is redrawn and dumped in turn, since the document
    // holds the view drawn last. A view without a document adds no text, not even its heading.
    for (int vista = 0; vista < 6; ++vista) {
        d.OnRedraw(vista, 1, nullptr);
        if (d.m_pDoc) out += QStringLiteral("view %1\n").arg(vista) + DumpDisegno(*d.m_pDoc);
    }
    return out;
}

// The production form on an offer, as the window shows it.
struct Form {
    // The callback keeps a reference to the offer, which must therefore outlive the form. The
    // callback is set before the model is created and the initial update follows, so the grids can
    // be used as soon as the constructor ends.
    CProduzioneInfoModel::Host host;
    std::unique_ptr<CProduzioneInfoModel> f;
    explicit Form(COffer& o) {
        host.offerta = [&o] { return &o; };
        f = std::make_unique<CProduzioneInfoModel>(host);
        f->OnInitialUpdate(96);
    }
    CProduzioneInfoModel* operator->() { return f.get(); }
    // The sections grid's length of row r (1-based) typed and applied to
    // its module.
    void Lunghezza(int r, double valore) {
        // Follows the steps of a user: the value goes into the cell, the grid is told of the
        // change, the edit is closed, and only then are the lengths applied to the modules. The
        // second argument of OnFineModificaCella tells the grids apart, 1 for sections and 2 for
        // omegas.
        CMyGridWnd& g = f->grigliaSezioni();
        g.griglia.SetValue(r, 4, QString::number(valore));
        g.OnCellaModificata(r, 4);
        f->OnFineModificaCella(r, 1);
        f->OnApplicaLunghezze();
    }
    // Row r of the omega grid moved along its wall by dx.
    void SpostaOmega(int r, double dx) {
        CMyGridWnd& g = f->grigliaOmega();
        // dx is added to the position now in the cell, so 1200 moved by -30 is typed as 1170.
        // Closing the edit is enough to move the omega; there is no separate apply step as there
        // is for lengths.
        g.griglia.SetValue(r, 3, QString::number(g.Millimetri(r, 3) + dx));
        g.OnCellaModificata(r, 3);
        f->OnFineModificaCella(r, 2);
    }
};

// The demo unit with a silencer after the supply fan, filters and a heat
// coil, edited through the form's own operations.
class ModificheEsecutivo : public DatiEsecutivo {
protected:
    bool Costruisci(COffer& o, QString* e) override { return BuildDemoUnitSilenziatoreRegolazione(o, 1, e); }
    // Modifica writes straight into the fields. The tests of this fixture go through the grids and
    // dialogs instead and need the unit without those edits.
    bool ConModifiche() const override { return false; }

    // The unit row's data loaded into a fresh offer through the form, as
    // opening the production views with the answer Yes loads them.
    void CaricaInFresca(COffer& fresh) {
        Fresca(fresh);
        // The answer is given in advance, so OnFill loads the stored data without a question. It
        // has to be set before OnFill runs.
        fresh.RispostaCaricamentoEsecutivo = IDYES;
        Form form(fresh);
        notes_->clear();
        form->OnFill(0);
        EXPECT_TRUE(form->m_bSalvato);
        EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(u'\n').toStdString();
    }
    // The first row of the omega grid that shows a post of wall 1 of the
    // module inside the module (not at its ends); 0 when none.
    static int RigaPost(Form& form, int modulo, int salta = 0) {
        CMyGridWnd& g = form->grigliaOmega();
        // Columns 8 and 9 hold the module and the wall, 6 is zero for a post and 3 is its
        // position. salta passes over that many matches: the test on it comes last in the
        // condition, so only matching rows lower it. With salta 1 the first match is skipped and
        // the second returned; with too few matches the result is 0.
        for (int r = 1; r <= g.griglia.rowCount(); ++r)
            if (int(g.Numero(r, 8)) == modulo && int(g.Numero(r, 9)) == 1 && g.Numero(r, 6) == 0 &&
                g.Numero(r, 3) > 100 && salta-- <= 0)
                return r;
        return 0;
    }
    template <class T> T* Sezione() {
        // Gives the first section of the wanted class, or null when the unit has none. The section
        // still belongs to the offer.
        for (CBaseSect* s : offer_.ListaSezioni)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }
    static void ConfrontaRighe(const QStringList& a, const QStringList& b, const char* cosa) {
        // A failed assertion only leaves this function. A caller that must not go on with unequal
        // models has to ask HasFatalFailure afterwards, as the random test does.
        for (int i = 0; i < std::max(a.size(), b.size()); ++i)
            ASSERT_EQ(a.value(i).toStdString(), b.value(i).toStdString()) << cosa << " line " << i;
    }
};

} // namespace

TEST_F(ModificheEsecutivo, TheFormsOwnEditsSaveAndLoadBackEqual) {
    Form form(offer_);
    form->OnFill(0);
    form->controlli().ricalcoloAutomatico = true;
    // A shortened module: the first section's length 100 mm less.
    const double modulo0 = offer_.Moduli[0].LunghezzaInterna;
    // The first section lies in module 0, so 100 mm less on the section has to appear as 100 mm
    // less on the module.
    form.Lunghezza(1, form->grigliaSezioni().Numero(1, 4) - 100);
    EXPECT_DOUBLE_EQ(offer_.Moduli[0].LunghezzaInterna, modulo0 - 100);
    // A post moved 50 mm with the profiles it meets on the other walls.
    form->controlli().spostaOmegaAdiacenti = true;
    const int riga = RigaPost(form, 0);
    ASSERT_GT(riga, 0);
    const double x0 = form->grigliaOmega().Numero(riga, 3);
    form.SpostaOmega(riga, 50);
    {
        const CMyGridWnd& g = form->grigliaOmega();
        // Finds the post in the model through its grid row: column 8 gives the module and column
        // 10 the index on the wall. RigaPost accepts only rows of wall 1, hence the fixed
        // Pareti[1].
        const infoOmega& post =
            offer_.Moduli[size_t(g.Numero(riga, 8))].Pareti[1].Omega[int(g.Numero(riga, 10))];
        EXPECT_EQ(post.POSXOMEGA, x0 + 50) << "the post moved";
    }
    // A door with two openings on a panel, the section behind it in line.
    PortaEAperture(offer_.Moduli[0]);
    for (svilPann& p : offer_.Moduli[0].Pareti[1].Sviluppi)
        if (p.bDoor == 1) {
            CBaseSect* sezione = nullptr;
            EXPECT_EQ(DlgLavorazioni(p, offer_.Moduli[0], 1, sezione), IDOK);
            break;
        }
    // A rearranged filter bank: one row more, one column less, when it fits.
    CFiltri* filtro = Sezione<CFiltri>();
    ASSERT_NE(filtro, nullptr);
    {
        // The sheet expects rows and columns of the first slot, then those of the second, then the
        // two filter keys.
        const std::array<int, 6> v = {filtro->Celle[0].Righe,    filtro->Celle[0].Colonne,
                                      filtro->Celle[1].Righe,    filtro->Celle[1].Colonne,
                                      filtro->Celle[0].IdFiltro, filtro->Celle[1].IdFiltro};
        CDlgDimFiltriSheetModel foglio(*filtro, v, nullptr, {});
        ASSERT_TRUE(foglio.OnInitDialog());
        CDlgDimFiltriModel& pagina = foglio.Pagina(0);
        pagina.OnRighePrincipali(pagina.principale.righe + 1);
        pagina.OnColonnePrincipali(std::max(1, pagina.principale.colonne - 1));
        // The sheet may refuse a bank that does not fit. It is then cancelled and the test goes on
        // with the old bank, which has to survive the round trip just as well.
        if (foglio.OnOK() != IDOK) foglio.OnCancel();
    }
    // Silencer splitters and fan settings.
    CSilenziatore* sil = Sezione<CSilenziatore>();
    ASSERT_NE(sil, nullptr);
    {
        CDlgDimSilenziatoreModel d(*sil);
        d.OnNumero(d.NumeroSetti + 1, false);
        EXPECT_EQ(d.OnOK(), IDOK) << notes_->texts().join(u'\n').toStdString();
    }
    CVentMandata* fan = Sezione<CVentMandata>();
    ASSERT_NE(fan, nullptr);
    {
        // The dialog model holds its own copies of the settings; they are meant for the fan only
        // once OnOK accepts them.
        CDlgVentilatoreModel d(fan);
        d.LunghezzaDiaframma = 300;
        d.SpostamentoY = 25;
        d.DivisioneStd = true;
        EXPECT_EQ(d.OnOK(), IDOK);
    }
    // The window shows the edits made outside the grids.
    form->FillSezioniGrid();
    // The save reads the omega grid back into the walls, so the grid has to show the current
    // omegas before it.
    form->FillOmegaGrid();
    ASSERT_TRUE(form->SaveEsecutivo()) << notes_->texts().join(u'\n').toStdString();
    EXPECT_TRUE(offer_.UsaModuliMemorizzati) << "a length applied to a module stores the module sizes";
    // Taken after the save, because reading the grid back can round the omegas to whole
    // millimetres.
    const QStringList modello = Modello(offer_) + Pannelli(offer_);

    // The golden dump: the stored rows (the row counters and the key left
    // out), then the model of the fresh offer they loaded into.
    QStringList dump;
    {
        db::Database db = offersDb();
        QStringList tables = TabelleEsecutivo();
        tables << QStringLiteral("OFFERTA_PANNELLI") << QStringLiteral("OFFERTA_LAVORAZIONI_PANNELLI");
        for (const QString& t : tables) {
            db::Statement st = db.prepare(QStringLiteral("SELECT * FROM %1 WHERE IDOFFERRIGHE = ? ORDER BY 1")
                                              .arg(db::Database::quoteIdentifier(t)));
            st.bindAll({offer_.IDOfferRighe});
            const QStringList nomi = db.columnNames(t);
            while (st.next()) {
                QStringList v;
                // As in the dump of the form test, but columns whose names begin with IDPANNELL
                // are left out too, so that keys do not enter the golden file.
                for (int c = 2; c <= st.columnCount(); ++c)
                    if (nomi.value(c - 1).compare(QStringLiteral("IDOFFERRIGHE"), Qt::CaseInsensitive) != 0 &&
                        !nomi.value(c - 1).startsWith(QStringLiteral("IDPANNELL"), Qt::CaseInsensitive))
                        v << nomi.value(c - 1) + u'=' + st.value(c).toString();
                dump << t + QStringLiteral(": ") + v.join(u' ');
            }
        }
    }
    COffer fresh;
    CaricaInFresca(fresh);
    const QStringList caricato = Modello(fresh) + Pannelli(fresh);
    // The golden file pins the stored rows and the model they load into. The comparison after it
    // pins the round trip itself, so regenerating the golden file cannot hide a load that differs
    // from the save.
    dump << QStringLiteral("---- loaded model") << caricato;
    EXPECT_TRUE(zantest::matchesGolden((dump.join(u'\n') + u'\n').toUtf8(),
                                       QStringLiteral("tests/production/esecutivo/golden/modifiche.txt")));
    ConfrontaRighe(caricato, modello, "model");
}

// Bounded random production edits (fixed seed) on the demo unit, each set
// saved through the form and loaded into a fresh offer: the production
// model comes back equal, and so do the model and the production drawing of
// the loaded unit saved and loaded once more.
TEST_F(ModificheEsecutivo, RandomEditsSaveAndLoadBackEqual) {
    // The fixed seed repeats the same generator output on every run. How the distribution turns it
    // into numbers is left to the standard library, so the edits can differ between libraries; the
    // end of the test asks only that each kind occurred.
    std::mt19937 caso(57205);
    // Both ends are included, and a must not exceed b; the size checks below keep the ranges
    // valid.
    const auto tra = [&caso](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
    constexpr int kGiri = 30;
    int lunghezze = 0, omega = 0, porte = 0, banchi = 0; // the edits made
    // One form shows the unit throughout, as the production views do.
    Form form(offer_);
    // The offer is not reset between rounds. Edits pile up, and each round starts from what the
    // earlier ones left.
    form->OnFill(0);
    form->controlli().ricalcoloAutomatico = true;
    for (int giro = 0; giro < kGiri; ++giro) {
        SCOPED_TRACE(giro);
        form->controlli().spostaOmegaAdiacenti = tra(0, 1) == 1;
        // A module section's length +-100 mm.
        {
            const int r = tra(1, offer_.GetNumSezioni());
            const double l = form->grigliaSezioni().Numero(r, 4);
            // A section of 300 mm or less is left alone. The shortest one edited, just above 300,
            // still keeps more than 200 mm after losing 100.
            if (l > 300) {
                form.Lunghezza(r, l + tra(-100, 100));
                ++lunghezze;
            }
        }
        // A post moved +-50 mm.
        if (const int r = RigaPost(form, tra(0, int(offer_.Moduli.size()) - 1), tra(0, 3)); r > 0) {
            form.SpostaOmega(r, tra(-50, 50));
            ++omega;
        }
        // A panel's kind and an opening that fits in it.
        {
            // Any module, but walls 0 to 3 only.
            infoPannelliSezione& m = offer_.Moduli[size_t(tra(0, int(offer_.Moduli.size()) - 1))];
            std::vector<svilPann>& pannelli = m.Pareti[size_t(tra(0, 3))].Sviluppi;
            if (!pannelli.empty()) {
                svilPann& p = pannelli[size_t(tra(0, int(pannelli.size()) - 1))];
                // The limits make the ranges below valid: a panel 260 wide gives an x between 100
                // and 160. With a size of at most 80 the opening then ends inside the panel,
                // whether x is its centre or its edge.
                if (!p.bEmpty && p.x > 200 && p.y > 200) {
                    p.bDoor = short(tra(0, 2));
                    lavPann v;
                    v.tipo = tra(1, 2);
                    v.sx = tra(20, 80);
                    v.sy = v.tipo == 2 ? tra(20, 80) : 0;
                    v.x = tra(100, int(p.x) - 100);
                    v.y = tra(100, int(p.y) - 100);
                    // Openings are added to those already there, so a panel picked in several
                    // rounds carries several of them.
                    p.lavorazioni.push_back(v);
                    ++porte;
                }
            }
        }
        // The bank's rows and columns within the section.
        if (CFiltri* f = Sezione<CFiltri>()) {
            const std::array<int, 6> v = {f->Celle[0].Righe,   f->Celle[0].Colonne,  f->Celle[1].Righe,
                                          f->Celle[1].Colonne, f->Celle[0].IdFiltro, f->Celle[1].IdFiltro};
            CDlgDimFiltriSheetModel foglio(*f, v, nullptr, {});
            if (foglio.OnInitDialog()) {
                CDlgDimFiltriModel& pagina = foglio.Pagina(0);
                // One step up or down, but never below one row or one column.
                pagina.OnRighePrincipali(std::max(1, pagina.principale.righe + tra(-1, 1)));
                pagina.OnColonnePrincipali(std::max(1, pagina.principale.colonne + tra(-1, 1)));
                // Only an accepted bank is counted. A refused one is cancelled, so the figure
                // checked at the end stands for changes that reached the section.
                if (foglio.OnOK() == IDOK)
                    ++banchi;
                else
                    foglio.OnCancel();
            }
        }
        // The panel and bank edits bypass the grids. Both are refilled before the save, which
        // takes the omegas from its grid.
        form->FillSezioniGrid();
        form->FillOmegaGrid();
        notes_->clear();
        ASSERT_TRUE(form->SaveEsecutivo()) << notes_->texts().join(u'\n').toStdString();
        const QStringList modello = Modello(offer_) + Pannelli(offer_);
        COffer fresh;
        CaricaInFresca(fresh);
        ConfrontaRighe(Modello(fresh) + Pannelli(fresh), modello, "model");
        // Unequal models have already failed the test; leaving here avoids going through the
        // remaining rounds on a unit known to differ.
        if (HasFatalFailure()) return;
        // The loaded unit saved and loaded again draws the same. (The edited
        // offer itself is not drawn against it: its section figures and
        // frame records stay as the edits left them until the drawing
        // prepares the unit again, while the load prepares them afresh.)
        {
            // A second form on the loaded offer. Its grids are filled first for the same reason as
            // above, then the save replaces the stored rows with those of the loaded unit.
            Form f(fresh);
            f->FillSezioniGrid();
            f->FillOmegaGrid();
            ASSERT_TRUE(f->SaveEsecutivo()) << notes_->texts().join(u'\n').toStdString();
        }
        COffer ancora;
        CaricaInFresca(ancora);
        // Compared with the edited model and not with the first loaded one, so small losses cannot
        // add up over two round trips.
        ConfrontaRighe(Modello(ancora) + Pannelli(ancora), modello, "model loaded twice");
        if (HasFatalFailure()) return;
        ASSERT_EQ(DisegnoUnita(ancora).toStdString(), DisegnoUnita(fresh).toStdString());
    }
    // Every edit above is conditional. These checks keep the test from passing on rounds in which
    // one kind of edit never took place.
    EXPECT_GT(lunghezze, 0);
    EXPECT_GT(omega, 0);
    EXPECT_GT(porte, 0);
    EXPECT_GT(banchi, 0);
    std::printf("edits: %d lengths, %d posts, %d panels, %d banks\n", lunghezze, omega, porte, banchi);
}
