#pragma once
// The mixing-box tests' unit: the demo unit of seven sections (its type-6
// box at position 2, followed by the panel filter) on the fixture databases,
// with helpers that insert boxes, list them, count rows and reopen the unit.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/mixing/CamereMiscela.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <memory>
#include <vector>

namespace zantest {

class CamereFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        offer_.SetDatabases(&offerte_, &offerte_, nullptr);
        offer_.TestMode = true;
        QString why;
        ASSERT_TRUE(zan::BuildDemoUnit(offer_, demo::kTaglio050, 7, &why)) << why.toStdString();
    }
    // A box of the type inserted at the 0-based index, with its options
    // and the unit's machine.
    zan::CCamereMiscela* aggiungi(zan::COffer& o, int tipo, int index) {
        zan::CBaseSect* s = o.AddSezione(unsigned(tipo), index);
        EXPECT_TRUE(s);
        if (!s) return nullptr;
        s->CaricaAccessoriCatalogo();
        o.UpdatePosizioniSezioni(false);
        s->SetMacchina(o.IDMacchina);
        return dynamic_cast<zan::CCamereMiscela*>(s);
    }
    static std::vector<zan::CCamereMiscela*> camere(const zan::COffer& o) {
        std::vector<zan::CCamereMiscela*> out;
        for (zan::CBaseSect* s : o.ListaSezioni)
            if (auto* c = dynamic_cast<zan::CCamereMiscela*>(s)) out.push_back(c);
        return out;
    }
    // The first box of the type, or null.
    static zan::CCamereMiscela* camera(const zan::COffer& o, int tipo) {
        for (zan::CCamereMiscela* c : camere(o))
            if (c->IdSezione == tipo) return c;
        return nullptr;
    }
    int conta(const QString& sql, const QVariantList& params = {}) {
        zan::db::Database db = offersDb();
        zan::db::Statement st = db.prepare(sql);
        st.bindAll(params);
        return st.next() ? st.toInt(1) : -1;
    }
    bool exec(const QString& sql, const QVariantList& params = {}) {
        zan::db::Database db = offersDb();
        return db.exec(sql, params);
    }
    // The offer's unit loaded again into a fresh offer.
    std::unique_ptr<zan::COffer> riapri() {
        auto letta = std::make_unique<zan::COffer>();
        letta->SetDatabases(&offerte_, &offerte_, nullptr);
        letta->TestMode = true;
        EXPECT_TRUE(letta->LoadOfferta(offer_.IDOffer, offer_.IDOfferRighe, true));
        EXPECT_TRUE(letta->LoadSezioniRiga());
        return letta;
    }

    zan::COffer offer_;
};

} // namespace zantest
