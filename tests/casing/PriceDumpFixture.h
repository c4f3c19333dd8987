#pragma once
// The set-up of a price-detail dump test: the staged catalogue of a product
// line, the English screen and print texts, the shipped report layouts and
// the C locale; all put back as they were after the test.
#include "foundation/text/Language.h"
#include "sections/framework/BaseSect.h"
#include "tests/casing/StagedLine.h"
#include "tests/support/TestSupport.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zantest {

template <class Base = ::testing::Test> class PriceDumpFixture : public Base {
protected:
    void ApriAmbiente(int linea) {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(linea_.Apri(linea));
        locale_ = QLocale();
        QLocale::setDefault(QLocale::c());
        zan::text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), -1));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), -1));
        theTextTableEdition.Open(QStringLiteral("English"), 7);
        thePrintTextTableEdition.Open(QStringLiteral("English"), 7);
        cartellaReport_ = zan::theCartellaReport();
        zan::theCartellaReport() = stage(QStringLiteral("rpt")) + QLatin1Char('/');
    }
    void TearDown() override {
        zan::theCartellaReport() = cartellaReport_;
        theTextTable.Close();
        thePrintTextTable.Close();
        theTextTableEdition.Close();
        thePrintTextTableEdition.Close();
        zan::text::SetArchiveFolder(QString());
        QLocale::setDefault(locale_);
    }

    QTemporaryDir dir_;
    StagedLine linea_;
    QLocale locale_;
    QString cartellaReport_;
};

} // namespace zantest
