// The import offer dialog: the number it proposes (1 when the year's
// largest is out of range), the agencies by internal use, the "*.txp"
// chooser, the choice handed to the import, Cancel, and the process's
// current folder left alone.
#include "ui/ImportOffer.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "offer/OfferNumbers.h"
#include "platform/ui/Clock.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/ImportOffer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace zantest {
namespace {

using zan::CDlgImportOfferta;

// Follows an offer import from the proposed number to the choice handed back to the caller. SetUp
// starts the program and empties the offers table, so the largest number of a year comes only from
// rows the test adds. The fixed clock puts the dialog in 2026, which is why the rows of that year
// decide the number it shows. The dialog's context is taken from the started program, with only
// the internal-use flag set by the test.
class ImportOffer : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_TRUE(offerte().exec(QStringLiteral("DELETE FROM OFFERTE")));
        program.messages->clear();
    }
    static zan::db::Database& offerte() { return zan::dsOfferte.Database(); }
    static void aggiungi(int anno, int progr) {
        ASSERT_TRUE(offerte().exec(
            QStringLiteral("INSERT INTO OFFERTE (ANNO, PROGR, CLIENTE) VALUES (?, ?, 'x')"), {anno, progr}));
    }
    zan::ContestoImport contesto(int usoInterno = 0) const {
        zan::ContestoImport c = zan::ContestoImportDalProgramma(*program.app);
        c.usoInterno = usoInterno;
        return c;
    }
    // Built with the fixture, before SetUp runs, so the program already starts on the fixed date.
    zan::ScopedFixedClock clock{QDateTime(QDate(2026, 3, 12), QTime(9, 30))};
};

TEST_F(ImportOffer, TheProposedNumberIsOneAboveTheYearsLargestOrOneOutsideTheUsualRange) {
    EXPECT_EQ(zan::ProgrOffertaImportata(offerte(), 2026), 1) << "no offer of the year";
    aggiungi(2025, 90);
    aggiungi(2026, 41);
    aggiungi(2026, 7);
    // The largest number counts, whatever the order of insertion: 41 gives 42, and the gap after 7
    // is not filled. Each year is counted alone, so 90 in 2025 gives 91.
    EXPECT_EQ(zan::ProgrOffertaImportata(offerte(), 2026), 42);
    EXPECT_EQ(zan::ProgrOffertaImportata(offerte(), 2025), 91);
    // A largest number above 10000 or below 0 counts as 0: the proposal is
    // 1, even where the year uses it (the user may change it).
    aggiungi(2026, 1);
    aggiungi(2026, 2);
    aggiungi(2026, 20000);
    // The 20000 hides the valid 41 as well: the largest number is taken first and then judged, so
    // the result is 1 and not 42.
    EXPECT_EQ(zan::ProgrOffertaImportata(offerte(), 2026), 1);
    aggiungi(2024, -5);
    EXPECT_EQ(zan::ProgrOffertaImportata(offerte(), 2024), 1);
    aggiungi(2023, 10000);
    EXPECT_EQ(zan::ProgrOffertaImportata(offerte(), 2023), 10001) << "10000 is in the range";
    // A database that was never opened gives 0, which keeps a failed read apart from the 1 of a
    // year without offers.
    EXPECT_EQ(zan::ProgrOffertaImportata(zan::db::Database(), 2026), 0) << "offers that cannot be read";
    // The dialog proposes the same.
    CDlgImportOfferta d(contesto());
    d.OnInitDialog();
    EXPECT_EQ(d.Control<QLineEdit>(1010)->text(), QStringLiteral("1"));
}

TEST_F(ImportOffer, TheDialogProposesTheNumberAndTheAgenciesOfItsUse) {
    aggiungi(2026, 12);
    for (int uso : {0, 1}) {
        CDlgImportOfferta d(contesto(uso));
        d.OnInitDialog();
        EXPECT_EQ(d.Control<QLineEdit>(1010)->text(), QStringLiteral("13"));
        auto* agenzia = d.Control<zan::controls::CDAOCombo>(1014);
        // Internal use lists three agencies, other use only one; id 1 is selected in both cases.
        EXPECT_EQ(agenzia->count(), uso ? 3 : 1) << uso;
        EXPECT_EQ(agenzia->GetSelectedId(), 1);
        EXPECT_EQ(d.windowTitle(), ::theTextTable.Text(60030));
        EXPECT_EQ(d.Control<QLabel>(1164)->text(), ::theTextTable.Text(60100));
    }
}

TEST_F(ImportOffer, TheChooserFillsThePathAndOkHandsTheChoiceOver) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("User2026-4-Vellit.txp"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[ID = 72]\n");
    }
    const QString cwd = QDir::currentPath();
    QStringList nomi;
    zan::SceltaImport scelta;
    {
        // One script serves both dialogs. The chooser opens while the call for the import dialog
        // is still running, so the script is entered a second time from within itself, and the
        // names are recorded with the import dialog first.
        zan::ScopedDialogScript script([&](QDialog& dlg, const QString& name) {
            nomi << name;
            if (name == QStringLiteral("ImportOffertaFile")) {
                auto& chooser = static_cast<QFileDialog&>(dlg);
                EXPECT_EQ(chooser.nameFilters(), QStringList{::theTextTable.Text(220120)});
                EXPECT_EQ(chooser.fileMode(), QFileDialog::ExistingFile);
                chooser.setDirectory(dir.path());
                chooser.selectFile(file);
                return int(QDialog::Accepted);
            }
            auto& d = static_cast<CDlgImportOfferta&>(dlg);
            // Returns only after the chooser has closed, so the path can be read on the next line.
            d.Sfoglia()->click();
            EXPECT_EQ(QDir::fromNativeSeparators(d.Control<QLineEdit>(1018)->text()), file);
            d.Control<QLineEdit>(1010)->setText(QStringLiteral("77"));
            {
                auto* agenzia = d.Control<zan::controls::CDAOCombo>(1014);
                // Picks the agency by the id kept as item data, not by its position. Agency 3
                // needs the longer list, hence contesto(1) below.
                agenzia->setCurrentIndex(agenzia->findData(3));
            }
            const QString dir = QDir::currentPath() + QStringLiteral("/pictures");
            QDir().mkpath(dir);
            d.show();
            QApplication::processEvents();
            EXPECT_TRUE(d.grab().save(dir + QStringLiteral("/import-offer.png")));
            // OnOK has to come before result(), since it sets the Accepted that the script
            // returns.
            EXPECT_TRUE(d.OnOK());
            return d.result();
        });
        EXPECT_EQ(zan::ChiediImportOfferta(contesto(1), scelta), QDialog::Accepted);
    }
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("ImportOfferta"), QStringLiteral("ImportOffertaFile")}));
    EXPECT_EQ(QDir::fromNativeSeparators(scelta.file), file);
    // The typed 77 replaces the proposed number.
    EXPECT_EQ(scelta.numero, 77);
    EXPECT_EQ(scelta.idAgenzia, 3);
    EXPECT_EQ(QDir::currentPath(), cwd) << "the current folder is left alone";
    EXPECT_TRUE(program.messages->texts().isEmpty());
}

TEST_F(ImportOffer, ANumberOutOfRangeKeepsTheDialogOpenAndCancelChoosesNothing) {
    CDlgImportOfferta d(contesto());
    d.OnInitDialog();
    // One value above the range, one below it and an empty field; each is refused with one
    // message, which makes the three counted below.
    for (const char* typed : {"40000", "-1", ""}) {
        d.Control<QLineEdit>(1010)->setText(QString::fromLatin1(typed));
        EXPECT_FALSE(d.OnOK()) << typed;
    }
    EXPECT_EQ(program.messages->texts().size(), 3);
    EXPECT_NE(d.result(), QDialog::Accepted);

    zan::SceltaImport scelta;
    scelta.file = QStringLiteral("prima.txp");
    zan::ScopedDialogScript script([](QDialog&, const QString&) { return int(QDialog::Rejected); });
    EXPECT_EQ(zan::ChiediImportOfferta(contesto(), scelta), QDialog::Rejected);
    // Cancel resets the agency to -1 but leaves the file name the caller had set before.
    EXPECT_EQ(scelta.idAgenzia, -1);
    EXPECT_EQ(scelta.file, QStringLiteral("prima.txp"));
}

} // namespace
} // namespace zantest
