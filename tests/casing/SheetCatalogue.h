#pragma once
// The model fixture (whose demo catalogue holds the sheet materials,
// structure components and sheet-metal parts) with writable sessions to
// damage it.
#include "tests/sections/ModelFixture.h"

namespace zantest {

class SheetCatalogue : public ModelFixture {
protected:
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
};

} // namespace zantest
