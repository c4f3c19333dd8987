// The offers database's lists and writes that the dialogs and the main
// window ask for, run on a scratch offers database without a window: which
// offers each list of the offer selection holds, in which order and with
// which columns; the template offers with the unit rows that fit a unit; the
// company given to offers stored without one.
#include "offer/OfferQueries.h"
#include "foundation/grid/OfferSearch.h"
#include "platform/grid/GridModel.h"
#include "tests/sections/ModelFixture.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

// A fixture whose tests write rows through one database handle and compare whole lists as text, so
// a missing, extra or misplaced row shows in a single EXPECT_EQ.
class OfferQueries : public zantest::ModelFixture {
protected:
    // The ids (column 1) of the rows the query lists, and its column names
    // in capitals, each joined with blanks.
    struct Lista {
        QString ids, colonne;
    };
    // Row 0 of the grid holds the column names and the data starts at row 1, column 1, so both
    // loops count from 1. The id has to stay the first column of a query for the result to mean
    // anything. The check is an EXPECT because gtest's ASSERT macros return without a value, which
    // a function returning Lista does not allow.
    Lista lista(const db::Database& db, const OfferQuery& q) {
        grid::GridParam g;
        QStringList errori;
        EXPECT_TRUE(RunOfferQuery(db, q, g, &errori)) << errori.join(u'\n').toStdString();
        Lista l;
        QStringList colonne, ids;
        for (int c = 1; c <= g.colCount(); ++c)
            colonne << g.value(0, c).toUpper();
        for (int r = 1; r <= g.rowCount(); ++r)
            ids << g.value(r, 1);
        return {ids.join(u' '), colonne.join(u' ')};
    }
};

TEST_F(OfferQueries, TheSelectionListsHoldTheirOffersNewestFirst) {
    db::Database db = offersDb();
    struct Riga {
        int id;
        const char* oper;
        int agenzia, company;
        QVariant versione;
        int locked;
    };
    // The rows other than 1 and 2 each miss some condition of the opening list for anna and
    // company 72: 3 has version 1, 4 and 6 belong to bruno, 5 is of agency 2, 7 is of company 135,
    // and 8 differs in user, agency and company. Row 2 is stored as ANNA and still has to be
    // listed, so the user is compared without regard to case; its null version counts like version
    // 2.
    const Riga righe[] = {
        {1, "anna", 1, 72, 2, 0},  {2, "ANNA", 1, 72, QVariant(), 3}, {3, "anna", 1, 72, 1, 0},
        {4, "bruno", 1, 72, 2, 0}, {5, "anna", 2, 72, 0, 0},          {6, "bruno", 2, 72, 0, 0},
        {7, "anna", 1, 135, 0, 0}, {8, "bruno", 2, 135, 2, 0},
    };
    // The id is also bound to PROGR and the year is the same throughout, so the expected order "2
    // 1" holds whether a list sorts by id or by progressive number.
    for (const Riga& r : righe)
        ASSERT_TRUE(
            db.exec(QStringLiteral("INSERT INTO OFFERTE (IDOFFER, OPER, ANNO, PROGR, IDAGENZIA, "
                                   "IDCOMPANY, VERSIONE, LOCKED) VALUES (?, ?, 2026, ?, ?, ?, ?, ?)"),
                    {r.id, QString::fromLatin1(r.oper), r.id, r.agenzia, r.company, r.versione, r.locked}));
    // These six columns begin the opening and agency lists; the opening lists append their own
    // after them, and the template list has a shorter set.
    const QString sei = QStringLiteral("IDOFFER ANNO PROGR CLIENTE RIFERIMENTO DATAOFFERTA");
    struct Caso {
        const char* nome;
        OfferQuery query;
        QString ids, colonne;
    } casi[] = {
        {"opening: the user's own of agency 1, version 2, 0 or none, of the company",
         QueryAperturaOfferte(QStringLiteral("anna"), 72, false), "2 1", sei + " EXPORT LOCK"},
        {"opening in internal use", QueryAperturaOfferte(QStringLiteral("anna"), 72, true), "2 1",
         sei + " REMOTEOPER EXPORT LOCK"},
        {"agency 1: the user's own", QueryAgenziaOfferte(QStringLiteral("anna"), 1, 72), "2 1", sei},
        {"another agency: every user's", QueryAgenziaOfferte(QStringLiteral("anna"), 2, 72), "6 5", sei},
        {"the templates: every offer by id", QueryTemplateOfferte(), "1 2 3 4 5 6 7 8",
         "IDOFFER PROGR CLIENTE"},
    };
    // Case by case, agency 2 gives "6 5" because the user is not compared there, while offer 8
    // stays out through its company 135. The templates ignore user, agency, company and version,
    // and run upwards by id.
    for (const Caso& c : casi) {
        const Lista l = lista(db, c.query);
        EXPECT_EQ(l.ids, c.ids) << c.nome;
        EXPECT_EQ(l.colonne, c.colonne) << c.nome;
    }
    // The lock column reads LOCKED above 0 as 1.
    grid::GridParam g;
    ASSERT_TRUE(RunOfferQuery(db, QueryAperturaOfferte(QStringLiteral("anna"), 72, false), g));
    // LOCK is column 8 here, after the six common columns and EXPORT; the internal-use list has
    // REMOTEOPER before them, which moves it to 9. Newest first, row 1 is offer 2 with LOCKED 3,
    // hence "1", and row 2 is offer 1 with 0.
    EXPECT_EQ(g.value(1, 8), QStringLiteral("1"));
    EXPECT_EQ(g.value(2, 8), QStringLiteral("0"));
}

// The result tells two empty cases apart: esistonoOfferte is false when the database has no offers
// at all, and true with an empty list when offers exist but none has a fitting row.
TEST_F(OfferQueries, TheTemplateOffersHoldOnlyTheRowsThatFitTheUnit) {
    db::Database db = offersDb();
    EXPECT_FALSE(LeggiTemplate(db, 1, 1, 1).esistonoOfferte) << "no template offers";
    // Offer 2 has no fitting row; the customers order the offers.
    for (auto [id, cliente] : {std::pair{1, "Scuola"}, {2, "Albergo"}, {3, "Ospedale"}})
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO OFFERTE (IDOFFER, CLIENTE) VALUES (?, ?)"),
                            {id, QString::fromLatin1(cliente)}));
    // No unit rows are stored yet, so nothing can fit and the flag depends on the offers alone.
    EXPECT_TRUE(LeggiTemplate(db, 9, 9, 9).esistonoOfferte) << "offers, none fitting";
    EXPECT_TRUE(LeggiTemplate(db, 9, 9, 9).offerte.empty());
    struct Riga {
        int id, offerta;
        const char* riferimento;
        int tipo, disposizione, trattamento;
        QVariant posRipresa;
    };
    // Rows 10, 11 and 14 match type 1, layout 2 and treatment 3. Row 12 differs in treatment and
    // row 13 in type, so offer 2 drops out although its customer Albergo would sort first. Row 10
    // is stored before 11 but has the later reference, which separates order by reference from
    // order by id.
    const Riga righe[] = {
        {10, 1, "UTA 2", 1, 2, 3, 4}, {11, 1, "UTA 1", 1, 2, 3, QVariant()}, {12, 1, "altra", 1, 2, 1, 0},
        {13, 2, "UTA", 2, 2, 3, 0},   {14, 3, "UTA 3", 1, 2, 3, -1},
    };
    for (const Riga& r : righe)
        ASSERT_TRUE(db.exec(
            QStringLiteral("INSERT INTO OFFERTE_RIGHE (IDOFFERRIGHE, IDOffer, RIFERIMENTO, TIPO_MACCHINA, "
                           "DISPOSIZIONE_MACCHINA, TRATTAMENTO_MACCHINA, PosRipresa) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {r.id, r.offerta, QString::fromLatin1(r.riferimento), r.tipo, r.disposizione, r.trattamento,
             r.posRipresa}));
    const ElencoTemplate e = LeggiTemplate(db, 1, 2, 3);
    QStringList visti;
    // Offers and rows are flattened in the order returned, so the comparison checks the sorting
    // too: Ospedale (3) before Scuola (1), then UTA 1 before UTA 2. The null PosRipresa of row 11
    // has to read as -1, the same as the stored -1 of row 14.
    for (const OffertaTemplate& o : e.offerte) {
        QStringList r;
        for (const RigaTemplate& t : o.righe)
            r << QStringLiteral("%1 %2 %3").arg(t.idOfferRighe).arg(t.riferimento).arg(t.posRipresa);
        visti << QStringLiteral("%1 %2: %3").arg(o.idOffer).arg(o.cliente, r.join(QStringLiteral(", ")));
    }
    EXPECT_EQ(visti, (QStringList{"3 Ospedale: 14 UTA 3 -1", "1 Scuola: 11 UTA 1 -1, 10 UTA 2 4"}));
}

TEST_F(OfferQueries, OffersWithoutACompanyGetItInOneTransaction) {
    db::Database db = offersDb();
    // Prepares a new statement at each call, so it reads what is stored at that moment. The null
    // flag keeps a missing company apart from a stored 0, which toInt alone could not show.
    auto companies = [&] {
        QStringList out;
        db::Statement st = db.prepare(QStringLiteral("SELECT IDCOMPANY FROM OFFERTE ORDER BY IDOFFER"));
        while (st.next()) {
            bool null = false;
            const int c = st.toInt(1, &null);
            out << (null ? QStringLiteral("null") : QString::number(c));
        }
        return out.join(u' ');
    };
    EXPECT_EQ(AssegnaCompanyOfferte(offerte_, 72), EsitoCompany::NessunaOfferta) << "no offers";
    // Null and 0 both count as no company; 135 is a company already given and has to survive each
    // call.
    for (const QVariant& company : {QVariant(), QVariant(0), QVariant(135)})
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO OFFERTE (IDCOMPANY) VALUES (?)"), {company}));
    // A database that refuses one of the updates keeps every offer as it was.
    ASSERT_TRUE(
        db.exec(QStringLiteral("CREATE TRIGGER rifiuta BEFORE UPDATE ON OFFERTE WHEN OLD.IDCOMPANY = 0 "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    // The trigger aborts on the offer with company 0. The offer with null has to read null
    // afterwards as well, so an update that had already reached it must be rolled back with the
    // refused one.
    EXPECT_EQ(AssegnaCompanyOfferte(offerte_, 72), EsitoCompany::Errore);
    EXPECT_EQ(companies(), QStringLiteral("null 0 135"));
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TRIGGER rifiuta")));

    EXPECT_EQ(AssegnaCompanyOfferte(offerte_, 72), EsitoCompany::Assegnata);
    EXPECT_EQ(companies(), QStringLiteral("72 72 135"));
    // Nothing is left without a company, so asking for 135 reports no offer and does not move the
    // two offers now at 72.
    EXPECT_EQ(AssegnaCompanyOfferte(offerte_, 135), EsitoCompany::NessunaOfferta);
    EXPECT_EQ(companies(), QStringLiteral("72 72 135"));
}

} // namespace
