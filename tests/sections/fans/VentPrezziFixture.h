#pragma once
// A demo unit of the catalogue with a chosen demo fan, the staged English
// texts, and the dumps of a fan's price items, bill of materials and sound.
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionTypes.h"

#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <QTextStream>
#include <cmath>
#include <gtest/gtest.h>

namespace zantest {

class VentFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        zan::text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
    }
    void TearDown() override {
        theTextTable.Close();
        thePrintTextTable.Close();
        zan::text::SetArchiveFolder(QString());
        ModelFixture::TearDown();
    }
    // The demo unit of the fan's size (seven sections) with demo fan n in its
    // fan section; null, with a failure, when it cannot be built.
    zan::CVentMandata* UnitaConVentilatore(zan::COffer& o, int n) {
        o.TestMode = true;
        QString why;
        const int taglia = zan::VentiDemo()[size_t(n)].taglia;
        if (!zan::BuildDemoUnit(o, taglia, 7, &why)) {
            ADD_FAILURE() << why.toStdString();
            return nullptr;
        }
        for (int j = 0; j < o.GetNumSezioni(); ++j)
            if (auto* v = dynamic_cast<zan::CVentMandata*>(o.GetSezione(j))) {
                if (!zan::ApplicaVentDemo(*v, n, &why)) {
                    ADD_FAILURE() << why.toStdString();
                    return nullptr;
                }
                return v;
            }
        ADD_FAILURE() << "the demo unit has no fan section";
        return nullptr;
    }
};

// Sets an option's value in the section's map, also for an option the
// demo catalogue does not offer.
inline void Opzione(zan::CBaseSect& s, int opzione, int valore) {
    s.Accessori[opzione].valore = valore;
}

// printf in the C locale; 0 for what is not a number.
inline QString Cf(const char* formato, double v) {
    return QString::asprintf(formato, std::isfinite(v) ? v : 0.0);
}

inline QString Euro(const zan::COleCurrency& c) {
    if (!c.IsValid()) return QStringLiteral("invalid");
    return Cf("%.4f", double(c.Raw()) / 10000.0);
}

// The price items and the bill-of-materials elements of a section.
inline void DumpPrezzi(const zan::CBaseSect& s, QTextStream& out) {
    for (size_t i = 0; i < s.Prezzi.size(); ++i) {
        const zan::priceInfo& p = s.Prezzi[i];
        out << "  item " << i << " code=" << p.codicePrezzo << " art=" << p.codice
            << " price=" << Euro(p.prezzoUnitario) << " qty=" << Cf("%.3f", p.quantita)
            << " kg=" << Cf("%.2f", p.pesoUnitario) << " bom=" << p.linkDiBa << "\n";
    }
    for (size_t i = 0; i < s.DistintaBase.size(); ++i) {
        const zan::elemdistbase& e = s.DistintaBase[i];
        out << "  bom " << i << " kind=" << e.tipoPrezzo << " " << e.descrizione
            << " | code=" << e.codiceArticolo << " qty=" << Cf("%.3f", e.quantita) << " " << e.unitaMisura
            << " price=" << Euro(e.prezzoUnitario) << " kg=" << Cf("%.2f", e.pesoUnitario) << "\n";
    }
}

} // namespace zantest
