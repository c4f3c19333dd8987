#pragma once
// A production drawing on an in-memory server for the tests of its
// operations: an offer of plain sections, a drawing with the layers asked
// for, and the dump of the drawing for the golden files.
#include "offer/Offer.h"
#include "production/DisegnoProduzione.h"
#include "production/DwgDump.h"
#include "tests/casing/FixedSections.h"
#include "tests/support/TestSupport.h"

#include <QStringList>
#include <memory>

namespace dwgprova {

using namespace zan;

struct Disegno {
    COffer offerta;
    double altezzaDoc = 0; // the document's dimension text height
    CDisegnoProduzione d;

    explicit Disegno(const QString& versione = QStringLiteral("25.0"), const QStringList& layers = {})
        : d(contesto()) {
        offerta.Serie = 1; // profile size 40
        d.m_pApp = std::make_unique<CadApplication>(versione);
        d.m_pDocs = &d.m_pApp->Drawings();
        d.m_pDoc = d.m_pDocs->Add(QStringLiteral("prova"));
        d.m_pGraphics = &d.m_pDoc->Graphics();
        d.m_pLayers = &d.m_pDoc->Layers();
        d.m_pLayerQuote = d.m_pLayers->Add(QStringLiteral("quote"));
        for (const QString& l : layers)
            d.m_pLayers->Add(l);
    }
    ContestoDisegno contesto() {
        ContestoDisegno c;
        c.offerta = [this] { return &offerta; };
        c.altezzaTestoQuoteDoc = &altezzaDoc;
        return c;
    }
    // A plain section of that length appended to the offer.
    zantest::Fissa* Sezione(int lunghezza, int tipo = SezPlenum) {
        auto s = std::make_unique<zantest::Fissa>(tipo, lunghezza);
        zantest::Fissa* p = s.get();
        offerta.InsertSezione(offerta.GetNumSezioni(), std::move(s));
        return p;
    }
    CadGraphics& G() { return *d.m_pGraphics; }
    CadGraphic* Ultima() { return G().Count() ? *G().Item(G().Count() - 1) : nullptr; }
    QByteArray Dump() const { return DumpDisegno(*d.m_pDoc).toUtf8(); }
};

inline double Numero(const CadGraphic& g, const char* nome) {
    const auto v = g.Property(QLatin1String(nome));
    return v ? CadNumber(*v).value_or(-999) : -999;
}

inline QString Testo(const CadGraphic& g, const char* nome) {
    const auto v = g.Property(QLatin1String(nome));
    return v && std::holds_alternative<QString>(*v) ? std::get<QString>(*v) : QString();
}

} // namespace dwgprova
