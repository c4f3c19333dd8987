#pragma once
// A small unit for the filter kinds' tests: the demo catalogue and texts, a
// size with a known passage, sections appended and renumbered, and kinds
// whose clogging the test sets.
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/SectionKinds.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/framework/DamperUnit.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <memory>

namespace zantest {

// A filter kind whose clogging and base drops the test fixes.
template <class K> class Prova : public K {
public:
    bool sporco = false;
    bool IsFiltroSporco() const override { return sporco; }
    using K::GetLunghezzaFiltro;
};

// A plain section of a type, valid, 500 mm long, that may want a door.
class Semplice : public zan::CBaseSect {
public:
    explicit Semplice(int tipo, int lunghezza = 500, bool porta = false) : porta_(porta) {
        IdSezione = tipo;
        Lunghezza = lunghezza;
        Valida = 1;
    }
    int GetLunghezza() override { return Lunghezza; }
    bool IsValida() override { return true; }
    bool IsPortaRichiesta(bool) override { return porta_; }

private:
    bool porta_;
};

class FiltriUnitaFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        zan::text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
        o_.TestMode = true;
        SizeDamperUnit(o_);
        o_.Base = 1300;
        o_.Altezza = 900;
        o_.Base1 = 1240;
        o_.Alt1 = 840;
    }
    void TearDown() override {
        theTextTable.Close();
        thePrintTextTable.Close();
        zan::text::SetArchiveFolder(QString());
        ModelFixture::TearDown();
    }
    // Appends the section to the unit and renumbers it.
    template <class S> S* Aggiungi(std::unique_ptr<S> s) {
        S* p = s.get();
        p->Offerta = &o_;
        EXPECT_TRUE(o_.InsertSezione(o_.GetNumSezioni(), std::move(s)));
        o_.UpdatePosizioniSezioni(false);
        return p;
    }
    template <class K> Prova<K>* AggiungiFiltro() {
        auto* f = Aggiungi(std::make_unique<Prova<K>>());
        f->Valida = 1;
        return f;
    }
    Semplice* AggiungiSemplice(int tipo, int lunghezza = 500, bool porta = false) {
        return Aggiungi(std::make_unique<Semplice>(tipo, lunghezza, porta));
    }

    zan::COffer o_;
};

} // namespace zantest
