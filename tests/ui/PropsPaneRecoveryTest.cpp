// The property pane's recovery rows for an exchanger at the unit's return
// split: the recovery efficiency of the supply air and of the return air,
// each the exchanger's figure of its own air side, read through the
// section's Ecodesign answers; none for an exchanger whose figures are not
// known.
#include "tests/sections/recovery/RecuperatoreProva.h"
#include "tests/ui/FrameFixture.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "ui/UnitProperties.h"
#include "ui/views/PropsPane.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

QString T(int id) {
    return theTextTable.Text(id);
}

QStringList righeErP(COffer& o) {
    QStringList out;
    const auto groups = UnitPropertyGroups(o, 1, true);
    if (!groups) return out;
    for (const UnitPropertyGroup& g : *groups)
        if (g.erp)
            for (const UnitPropertyRow& r : g.rows)
                out << r.name + u'=' + r.value;
    return out;
}

QString lato(int linea) {
    return T(911093) + QStringLiteral(" - ") + T(linea);
}

// The test kind with its filter banks taken as sized: a calculated
// exchanger. With `ripresa` it answers the return air's figure as the
// exhaust side's efficiency of its design result (the heat-recovery base
// answers none for the return air yet).
class Calcolato : public RecuperatoreProva {
public:
    Calcolato() : RecuperatoreProva(22) {}
    bool IsValida() override { return true; }
    double GetEfficienzaLato(int l) const override {
        if (l == 1 && ripresa) return Risultato.rRENDLATO2 / 100;
        return RecuperatoreProva::GetEfficienzaLato(l);
    }
    bool ripresa = false;
};

class PropsPaneRecovery : public FrameFixture {};

TEST_F(PropsPaneRecovery, EachAirStreamShowsTheExchangersFigureOfItsSide) {
    COffer& o = offer();
    while (o.GetNumSezioni() > 0)
        o.RemoveSezione(0);
    auto owned = std::make_unique<Calcolato>();
    Calcolato* r = owned.get();
    ASSERT_TRUE(o.InsertSezione(0, std::move(owned)));
    o.PosRipresa = 0;
    o.ECO = 1;
    r->Risultato.rRENDLATO1 = 72.5;
    r->Risultato.rRENDLATO2 = 70.1;
    ASSERT_TRUE(o.IsSezioniCalcolate());

    // The base's own answers: the supply air's figure.
    QStringList righe = righeErP(o);
    EXPECT_TRUE(righe.contains(T(911082) + u'=' + T(911101) + u';' + T(911103)))
        << righe.join(u'|').toStdString();
    EXPECT_TRUE(righe.contains(lato(44000) + QStringLiteral("=72.50 %"))) << righe.join(u'|').toStdString();

    // An exchanger that knows its return side shows it too, after the supply row.
    r->ripresa = true;
    righe = righeErP(o);
    const int mandata = int(righe.indexOf(lato(44000) + QStringLiteral("=72.50 %")));
    const int ripresa = int(righe.indexOf(lato(44010) + QStringLiteral("=70.10 %")));
    EXPECT_GE(mandata, 0) << righe.join(u'|').toStdString();
    EXPECT_EQ(ripresa, mandata + 1) << righe.join(u'|').toStdString();
    {
        CWorkspacePropsBar shot(1);
        shot.FillUnitProperties(&o);
        shot.resize(320, 300);
        shot.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(shot.grab().save(screenshotFolder() + QStringLiteral("/props-recovery-exchanger.png")));
    }

    // Nothing selected: no efficiency rows.
    r->Risultato.rRENDLATO1 = 0;
    r->Risultato.rRENDLATO2 = 0;
    righe = righeErP(o);
    EXPECT_TRUE(righe.filter(T(911093)).isEmpty()) << righe.join(u'|').toStdString();

    // Without a return part the return row is left out.
    r->Risultato.rRENDLATO1 = 72.5;
    r->Risultato.rRENDLATO2 = 70.1;
    o.PosRipresa = -1;
    righe = righeErP(o);
    EXPECT_TRUE(righe.contains(lato(44000) + QStringLiteral("=72.50 %"))) << righe.join(u'|').toStdString();
    EXPECT_TRUE(righe.filter(lato(44010)).isEmpty()) << righe.join(u'|').toStdString();
}

} // namespace
} // namespace zantest
