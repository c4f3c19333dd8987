#pragma once
// The model fixture of the tests that print units: the shipped brand
// configuration, a fixed clock, a documents folder, the staged report
// layouts, drawings, bitmaps and archives, the print texts and the start-up
// tables; every folder and table is put back afterwards.
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Clock.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/StartupTables.h"
#include "tests/casing/ShippedConfiguration.h"
#include "tests/sections/ModelFixture.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zantest {

class ReportFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(config_.ok);
        ASSERT_TRUE(docs_.isValid());
        cartellaReport_ = zan::theCartellaReport();
        cartellaDisegni_ = zan::theCartellaDisegni();
        cartellaBmp_ = zan::theCartellaBmp();
        zan::theCartellaBmp() = stage(QStringLiteral("bmp")) + QLatin1Char('/');
        zan::theCartellaReport() = stage(QStringLiteral("rpt")) + QLatin1Char('/');
        zan::theCartellaDisegni() = stage(QStringLiteral("disegni")) + QLatin1Char('/');
        zan::text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(::thePrintTextTable.Open(QString::fromLatin1(LinguaStampa()), 0));
        // The start-up tables, for the module list's descriptions.
        ASSERT_TRUE(zan::theTabelleAvvio().Carica(zan::DatabasiAvvio{macchine_, {}, prezzi_, {}}, 1));
    }
    void TearDown() override {
        zan::theTabelleAvvio().Svuota();
        ::thePrintTextTable.Close();
        zan::text::SetArchiveFolder(QString());
        zan::theCartellaReport() = cartellaReport_;
        zan::theCartellaDisegni() = cartellaDisegni_;
        zan::theCartellaBmp() = cartellaBmp_;
        ModelFixture::TearDown();
    }
    // The language of the printed texts.
    virtual const char* LinguaStampa() const { return "English"; }

    ShippedConfiguration config_;
    zan::ScopedFixedClock clock_{QDateTime(QDate(2026, 3, 9), QTime(10, 30))};
    QTemporaryDir docs_;

private:
    QString cartellaReport_, cartellaDisegni_, cartellaBmp_;
};

} // namespace zantest
