// The 3D export dialog, offscreen: every control of the template at its
// place with its caption, the defaults of the opening, the engine change,
// the folder browse and the build button driving the model.
#include "cad3d/views/Dlg3DIntegration.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zan;
using namespace zan::cad3d;

namespace {

// The dialog makes its exporters itself through the factory, so the tallies live outside them, in
// the fixture, where a test can read them after the click.
struct Conta {
    int creati = 0, costruiti = 0;
    std::vector<Impostazioni3D> impostazioni;
};

class EsportatoreFinto : public Esportatore3D {
public:
    // Counting in the constructor lets a test tell that no exporter was made from one that was
    // made but never asked to build.
    explicit EsportatoreFinto(Conta& c) : m_c(c) { ++m_c.creati; }
    // Zero stands for a good connection, so the build can go on.
    short Connect(Profile*) override { return 0; }
    BuildReport Costruisci(COffer*, const Impostazioni3D& s) override {
        ++m_c.costruiti;
        // The settings come in by reference, so a copy is kept for checking after the call has
        // returned.
        m_c.impostazioni.push_back(s);
        return {};
    }

private:
    // The tallies must outlive the exporter. They do, because each test's dialog is a local that
    // goes before the fixture's members.
    Conta& m_c;
};

class Dlg3DIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        profilo_ = std::make_unique<Profile>(tmp_.filePath(QStringLiteral("zan.ini")));
        // The two engines get different folders, so that an engine change is visible in the
        // library box.
        profilo_->WriteProfileString(QStringLiteral("PATH"), QStringLiteral("PathInventor"),
                                     QStringLiteral("/lib/inventor"));
        profilo_->WriteProfileString(QStringLiteral("PATH"), QStringLiteral("Pathsolidworks"),
                                     QStringLiteral("/lib/solidworks"));
        // Two modules, one of them in the technical compartment: the module list should then hold
        // three entries, the last one marked (VT).
        offerta_.Moduli.resize(2);
        offerta_.VanoTecnico = 1;
        offerta_.NumModuliVanoTecnico = 1;
    }

    // The dialog gets plain pointers to the profile and the offer, and its factory captures the
    // fixture, so it must not outlive the test. The 96 per inch passed here is what the expected
    // sizes are worked out from.
    std::unique_ptr<CDlg3DIntegration> Dialogo() {
        CExport3DModel::Host h;
        h.profilo = profilo_.get();
        h.fabbrica = [this] { return std::make_unique<EsportatoreFinto>(conta_); };
        auto d = std::make_unique<CDlg3DIntegration>(std::move(h), nullptr, 96);
        d->SetOfferta(&offerta_);
        d->show();
        return d;
    }

    // ASSERT_NE cannot be used in a function that returns a value, so an unknown id or a control
    // of another type is recorded as a failure and null is returned.
    template <class W> W* Di(CDlg3DIntegration& d, int id) {
        auto* w = qobject_cast<W*>(d.Controllo(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }

    // Declared first, so it is destroyed last: the folder still exists when the profile kept in it
    // goes away.
    QTemporaryDir tmp_;
    std::unique_ptr<Profile> profilo_;
    COffer offerta_;
    Conta conta_;
    ScopedRecordingNotifier notifier_;
};

TEST_F(Dlg3DIntegrationTest, EveryControlStandsAtItsPlaceWithItsCaption) {
    auto d = Dialogo();
    EXPECT_EQ(d->windowTitle(), "3D Integration");
    // 367 x 204 dialog units at 96 per inch.
    EXPECT_EQ(d->size(), QSize(550, 331));
    for (const ControlloModello3D& c : kControlli3D) {
        if (c.id == 0) continue;
        QWidget* w = d->Controllo(c.id);
        ASSERT_NE(w, nullptr) << c.id;
        // A dialog unit is 1.5 pixels across and 1.625 down, and the fraction is cut off, not
        // rounded: a width of 367 gives 550.5, hence 550. Position and size are cut separately.
        EXPECT_EQ(w->geometry(),
                  QRect(int(c.x * 1.5), int(c.y * 1.625), int(c.larghezza * 1.5), int(c.altezza * 1.625)))
            << c.id;
    }
    struct Caso {
        int id;
        const char* testo;
    } casi[] = {{kMotoreEtichetta, "Solid model engine"},
                {kLibreriaEtichetta, "Library folder"},
                {kModuliEtichetta, "Unit modules"},
                {kOpzioniTitolo, "Opzioni di creazione modello"},
                {kAggiuntiveTitolo, "Opzioni aggiuntive"}};
    for (const Caso& c : casi)
        EXPECT_EQ(Di<QLabel>(*d, c.id)->text(), c.testo);
    EXPECT_EQ(Di<QCheckBox>(*d, kSemplificati)->text(), "Usa modelli semplificati");
    // The underscore at the end belongs to the expected caption.
    EXPECT_EQ(Di<QCheckBox>(*d, kLavorazioniProfili)->text(), "Crea lavorazioni su profili_");
    EXPECT_EQ(Di<QCheckBox>(*d, kFamigliaRevit)->text(), "Create a REVIT family");
    EXPECT_EQ(Di<QCheckBox>(*d, kEsportaStep)->text(), "Export STEP file");
    EXPECT_EQ(Di<QPushButton>(*d, kCrea)->text(), "Crea modello solido");
    EXPECT_TRUE(Di<QPushButton>(*d, kCrea)->isDefault());
    EXPECT_EQ(Di<QPushButton>(*d, kChiudi)->text(), "Chiudi");
    auto* motori = Di<QComboBox>(*d, kMotore);
    ASSERT_EQ(motori->count(), 4);
    EXPECT_EQ(motori->itemText(0), "Inventor");
    EXPECT_EQ(motori->itemText(3), "Solidedge");
    EXPECT_TRUE(Di<QLineEdit>(*d, kLibreria)->isReadOnly());
    // Every caption fits its control (a long one in a smaller font).
    for (const ControlloModello3D& c : kControlli3D) {
        QWidget* w = c.id != 0 ? d->Controllo(c.id) : nullptr;
        // Entries with id 0 give a null pointer, which qobject_cast passes on as null, so they
        // drop out here together with the controls that are neither label nor check box.
        if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w)) {
            EXPECT_LE(w->sizeHint().width(), w->width()) << c.id;
        }
    }
}

TEST_F(Dlg3DIntegrationTest, OpensWithTheModulesTheOffersEngineAndOnlyTheSimplifiedModelsChecked) {
    auto d = Dialogo();
    auto* moduli = Di<QComboBox>(*d, kModuli);
    ASSERT_EQ(moduli->count(), 3);
    EXPECT_EQ(moduli->itemText(0), "Complete unit");
    EXPECT_EQ(moduli->itemText(2), "Modulo 2 (VT)");
    EXPECT_EQ(moduli->currentIndex(), 0);
    EXPECT_EQ(Di<QComboBox>(*d, kMotore)->currentIndex(), 0);
    EXPECT_EQ(Di<QLineEdit>(*d, kLibreria)->text(), "/lib/inventor");
    // The loop runs over the model's own list of boxes, so a box added there must also open
    // enabled and unchecked.
    for (const auto& [id, valore] : d->modello().caselle) {
        EXPECT_EQ(Di<QCheckBox>(*d, id)->isChecked(), id == kSemplificati) << id;
        EXPECT_TRUE(Di<QCheckBox>(*d, id)->isEnabled()) << id;
    }
}

TEST_F(Dlg3DIntegrationTest, EngineChangeShowsItsFolderAndKeepsTheBoxes) {
    auto d = Dialogo();
    // This box opens unchecked; checking it first makes a reset to the defaults during the engine
    // change show up.
    Di<QCheckBox>(*d, kAssemblaPannelli)->setChecked(true);
    auto* motori = Di<QComboBox>(*d, kMotore);
    motori->setCurrentIndex(2);
    EXPECT_EQ(Di<QLineEdit>(*d, kLibreria)->text(), "/lib/solidworks");
    EXPECT_TRUE(Di<QCheckBox>(*d, kAssemblaPannelli)->isChecked());
    motori->setCurrentIndex(0);
    EXPECT_EQ(Di<QLineEdit>(*d, kLibreria)->text(), "/lib/inventor");
}

TEST_F(Dlg3DIntegrationTest, BrowsePutsTheChosenFolderIntoTheBox) {
    auto d = Dialogo();
    int chiesto = 0;
    // The first request answers with a folder, the later ones with an empty string, which is how a
    // cancelled choice is reported.
    d->sceltaCartella = [&](QWidget*) { return ++chiesto == 1 ? QStringLiteral("/scelta") : QString(); };
    auto* sfoglia = Di<QLineEdit>(*d, kLibreria)->findChild<QAction*>(QStringLiteral("sfoglia"));
    ASSERT_NE(sfoglia, nullptr);
    sfoglia->trigger();
    EXPECT_EQ(Di<QLineEdit>(*d, kLibreria)->text(), "/scelta");
    sfoglia->trigger(); // cancelled: the folder stays
    EXPECT_EQ(Di<QLineEdit>(*d, kLibreria)->text(), "/scelta");
}

TEST_F(Dlg3DIntegrationTest, BuildButtonBuildsWhatTheControlsShowAndTheDialogStaysOpen) {
    auto d = Dialogo();
    // Entry 0 is the complete unit, so entry 1 is the first module and must arrive as
    // moduloSelezionato 0.
    Di<QComboBox>(*d, kModuli)->setCurrentIndex(1);
    Di<QCheckBox>(*d, kAssemblaOmega)->setChecked(true);
    // Both boxes now differ from their opening state, so settings filled from the defaults would
    // fail the checks below.
    Di<QCheckBox>(*d, kSemplificati)->setChecked(false);
    Di<QPushButton>(*d, kCrea)->click();
    ASSERT_EQ(conta_.costruiti, 1);
    const Impostazioni3D& s = conta_.impostazioni[0];
    EXPECT_EQ(s.moduloSelezionato, 0);
    EXPECT_TRUE(s.assemblaOmega);
    EXPECT_FALSE(s.usaModelliSemplificati);
    // The box shows the folder without a closing slash; the settings carry it with one.
    EXPECT_EQ(s.libreria, "/lib/inventor/");
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(notifier_->messages().size(), 1u);
    // Another engine: the button does nothing.
    Di<QComboBox>(*d, kMotore)->setCurrentIndex(1);
    Di<QPushButton>(*d, kCrea)->click();
    // The count stays at 1: for this engine the factory is not even called.
    EXPECT_EQ(conta_.creati, 1);
    Di<QPushButton>(*d, kChiudi)->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
}

} // namespace
