#pragma once
// The model fixture with the demo catalogue's sheet materials, structure
// components and sheet-metal parts added (the seed scripts the shipped
// databases are built with), and writable sessions to damage it.
#include "tests/sections/ModelFixture.h"

namespace zantest {

class SheetCatalogue : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(esegui(prezziRw(), "data/db/prezzi-lamiere.seed.sql"));
        ASSERT_TRUE(esegui(macchineRw(), "data/db/macchine-lamiere.seed.sql"));
        ricarica();
    }
    zan::db::Database prezziRw() { return rw("prezzi.mdb"); }
    zan::db::Database macchineRw() { return rw("macchine.mdb"); }
    // Reads the catalogue again after a change to its databases.
    void ricarica() {
        QString error;
        ASSERT_TRUE(zan::theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
    }

private:
    zan::db::Database rw(const char* nome) {
        zan::db::Database d;
        d.open(path(QLatin1String(nome)), zan::db::Access::ReadWrite);
        return d;
    }
    static bool esegui(zan::db::Database d, const char* script) {
        return d.execScript(QString::fromUtf8(readAll(source(QLatin1String(script)))));
    }
};

} // namespace zantest
