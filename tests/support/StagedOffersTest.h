#pragma once
// A unit saved and opened again as the main window does it: the staged
// catalogue of line 1, the English texts and a writable copy of the staged
// offers database, with sections added as the palette adds them.
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "tests/casing/StagedLine.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace zantest {

class StagedOffersTest : public ::testing::Test {
protected:
    // The data source's name tells the test programs' connections apart.
    explicit StagedOffersTest(const QString& nomeSorgente)
        : ds_(nomeSorgente, QStringLiteral("offerte.mdb"), zan::db::Access::ReadWrite) {}

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(linea_.Apri(1));
        zan::text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(::theTextTable.Open(QStringLiteral("English"), 0));
        const QString offerte = QDir(dir_.path()).filePath(QStringLiteral("offerte.mdb"));
        ASSERT_TRUE(QFile::copy(stage(QStringLiteral("archivi/offerte.mdb")), offerte));
        QFile(offerte).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(zan::OpenDataSource(offerte, ds_, {}, {}));
        ASSERT_TRUE(cmd_.OpenConnection(ds_));
    }
    void TearDown() override {
        ds_.Close();
        ::theTextTable.Close();
        zan::text::SetArchiveFolder(QString());
    }
    std::unique_ptr<zan::COffer> offerta() {
        auto o = std::make_unique<zan::COffer>(std::make_shared<zan::CImpostazioniFisse>(dir_.path()));
        o->SetDatabases(&cmd_, nullptr, nullptr);
        o->TestMode = true;
        return o;
    }

    QTemporaryDir dir_;
    StagedLine linea_;
    zan::CDataSource ds_;
    zan::CDBOfferte cmd_;
    zan::ScopedRecordingNotifier note_;
    zan::ScopedFixedClock clock_{QDateTime(QDate(2026, 3, 2), QTime(9, 30))};
};

// A section added at the end as the palette adds it, the unit's machine
// applied again after it.
inline zan::CBaseSect* AggiungiComeLaPalette(zan::COffer& o, int tipo) {
    zan::CBaseSect* s = o.AddSezione(unsigned(tipo), -1);
    if (!s) return nullptr;
    o.PreparaSezioneNuova(*s);
    o.UpdatePosizioniSezioni(false);
    if (o.IDMacchina > 0) {
        o.RiapplicaMacchina = true;
        o.SetMacchina(o.IDMacchina, o.IDAhuRip, o.PosRipresa);
        o.RiapplicaMacchina = false;
    }
    return s;
}

} // namespace zantest
