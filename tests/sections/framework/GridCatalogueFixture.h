#pragma once
// The small catalogue of the option grid's tests
// (tests/sections/framework/fixtures/griglia-catalogo.sql) loaded into the
// section catalogue, with an empty price list; emptied after each test.
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/ModelFixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace zantest {

class GridCatalogueFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QString error;
        const QString m = QDir(dir_.path()).filePath("macchine.mdb"),
                      p = QDir(dir_.path()).filePath("prezzi.mdb");
        ASSERT_TRUE(buildDatabase(
            m, {"data/db/macchine.schema.sql", "tests/sections/framework/fixtures/griglia-catalogo.sql"},
            &error))
            << error.toStdString();
        ASSERT_TRUE(buildDatabase(p, {"data/db/prezzi.schema.sql"}, &error)) << error.toStdString();
        ASSERT_TRUE(macchine_.open(m, zan::db::Access::ReadOnly));
        ASSERT_TRUE(prezzi_.open(p, zan::db::Access::ReadOnly));
        ASSERT_TRUE(zan::theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
    }
    void TearDown() override { zan::theCatalogoSezioni().Svuota(); }

    QTemporaryDir dir_;
    zan::db::Database macchine_, prezzi_;
};

} // namespace zantest
