// The staged catalogue of a product line (machines and prices of the
// program folder) with the shipped brand configuration: the section
// catalogue and the price list loaded on it for a test, and everything put
// back afterwards (catalogue emptied, price list unset, product line 1).
#pragma once

#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/db/Database.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/casing/ShippedConfiguration.h"
#include "tests/sections/FanStandIns.h"

#include <gtest/gtest.h>

namespace zantest {

class StagedLine {
public:
    StagedLine() = default;
    ~StagedLine() {
        zan::theCatalogoSezioni().Svuota();
        zan::CPrezzi::SetDatabases(std::nullopt, std::nullopt);
        zan::SetLineaProdotto(1);
    }
    StagedLine(const StagedLine&) = delete;
    StagedLine& operator=(const StagedLine&) = delete;

    ::testing::AssertionResult Apri(int linea) {
        zan::SetLineaProdotto(linea);
        const bool jov = linea == 2;
        if (!macchine.open(stage(jov ? QStringLiteral("archivi/macchine-Jov.mdb")
                                     : QStringLiteral("archivi/macchine.mdb")),
                           zan::db::Access::ReadOnly) ||
            !prezzi.open(
                stage(jov ? QStringLiteral("archivi/prezzi-Jov.mdb") : QStringLiteral("archivi/prezzi.mdb")),
                zan::db::Access::ReadOnly))
            return ::testing::AssertionFailure()
                   << "the staged databases of line " << linea << " do not open";
        QString error;
        if (!zan::theCatalogoSezioni().Carica(macchine, prezzi, &error))
            return ::testing::AssertionFailure() << error.toStdString();
        zan::CPrezzi::SetDatabases(prezzi, macchine);
        // The fan sections choose their fans through the staged stand-ins.
        if (auto legati = ventilatori.Lega(linea); !legati) return legati;
        if (!config.ok)
            return ::testing::AssertionFailure() << "the shipped brand configuration does not read";
        return ::testing::AssertionSuccess();
    }

    zan::db::Database macchine, prezzi;
    VentilatoriStaged ventilatori;
    ShippedConfiguration config;
};

} // namespace zantest
