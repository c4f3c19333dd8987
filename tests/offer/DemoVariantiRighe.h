#pragma once
// The demo run's humidifier lines of the size-050 unit, as the headless run
// prints them, and the line before the first one whose text starts with a
// label (the line that carries that variant's price).
#include "offer/DemoAltreSezioni.h"
#include "offer/OfferSettings.h"
#include "tests/support/DemoCatalogue.h"

#include <QDir>
#include <QStringList>
#include <QTextStream>
#include <memory>

namespace zantest {

struct RigheVariantiDemo {
    QString testo;
    QStringList righe;
    // The index of the first line starting with the label, -1 when none.
    qsizetype Indice(const QString& etichetta) const {
        for (qsizetype i = 0; i < righe.size(); ++i)
            if (righe[i].trimmed().startsWith(etichetta)) return i;
        return -1;
    }
};

inline RigheVariantiDemo RigheUmidificatoriDemo() {
    RigheVariantiDemo r;
    QTextStream out(&r.testo);
    zan::PrintUmidificatoriVariantiDemo(demo::kTaglio050, out,
                                        std::make_shared<zan::CImpostazioniFisse>(QDir::tempPath()));
    out.flush();
    r.righe = r.testo.split(u'\n');
    return r;
}

} // namespace zantest
