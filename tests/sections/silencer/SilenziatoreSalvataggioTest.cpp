// A silencer in the seven-section demo unit saves its options only and loads
// equal: its splitter length, material and execution, the attenuation and
// drop rows the length names, and its length, price and splitter layout,
// which are recomputed.
#include "offer/DemoUnit.h"
#include "tests/sections/silencer/SilenziatoreFixture.h"

#include <memory>

namespace zantest {
namespace {

using namespace zan;

// Puts a seven-section demo unit on top of the silencer fixture. The tests save it through
// offerte_ and load it into a second COffer on the same database, so the comparison goes through
// stored data and not through shared objects.
class SilenziatoreSalvataggio : public SilenziatoreFixture {
protected:
    void SetUp() override {
        SilenziatoreFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the unit would be built on a half-prepared fixture.
        if (HasFatalFailure()) return;
        unita_.SetDatabases(&offerte_, &offerte_, nullptr);
        unita_.TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnit(unita_, demo::kTaglio050, 7, &why)) << why.toStdString();
    }
    // Looks for the silencer by type and not by position, which leaves the position free to be
    // compared. Returns null if the unit has none.
    static CSilenziatore* trova(const COffer& o) {
        for (CBaseSect* s : o.ListaSezioni)
            if (auto* x = dynamic_cast<CSilenziatore*>(s)) return x;
        return nullptr;
    }
    COffer unita_;
};

TEST_F(SilenziatoreSalvataggio, TheOptionsAndWhatTheyNameLoadEqual) {
    struct Caso {
        const char* nome;
        int lunghezza, materiale, esecuzione, idAttenuazione;
    };
    const Caso casi[] = {
        {"defaults", 224, 227, 256, 205},
        {"1500 mm aluminium washable", 226, 228, 923, 203},
        {"900 mm not supplied", 225, 227, 255, 202},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CBaseSect* nuovo = unita_.AddSezione(SezSilenziatore, 3);
        auto* s = dynamic_cast<CSilenziatore*>(nuovo);
        ASSERT_NE(s, nullptr);
        s->CaricaAccessoriCatalogo();
        // The insertion shifts the sections behind it, so positions are renumbered before the
        // price and length are computed.
        unita_.UpdatePosizioniSezioni(false);
        s->SetMacchina(unita_.IDMacchina);
        for (const auto& [opt, val] : {std::pair{83, c.lunghezza}, {84, c.materiale}, {85, c.esecuzione}})
            ASSERT_TRUE(s->SetValoreAccessorio(opt, val));
        ASSERT_TRUE(s->ApplicaLunghezzaSetti(c.lunghezza));
        // Price and length are taken before saving, as the reference for what the loaded section
        // computes again.
        const COleCurrency prezzo = s->CalcPrezzo();
        ASSERT_EQ(s->GetStatoPrezzo(), StatoPrezzo::Valido);
        const int lunghezza = s->GetLunghezza();
        ASSERT_TRUE(unita_.SaveOfferta());

        COffer letta;
        letta.SetDatabases(&offerte_, &offerte_, nullptr);
        letta.TestMode = true;
        ASSERT_TRUE(letta.LoadOfferta(unita_.IDOffer, unita_.IDOfferRighe, true));
        ASSERT_TRUE(letta.LoadSezioniRiga());
        CSilenziatore* l = trova(letta);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Posizione, s->Posizione);
        for (int opt : {83, 84, 85})
            EXPECT_EQ(l->GetValoreAccessorio(opt), s->GetValoreAccessorio(opt)) << opt;
        // The row id follows from the loaded option 83: value 226, for instance, has to lead to
        // row 203 again.
        EXPECT_EQ(l->IdPerdite, c.idAttenuazione) << "the rows of the loaded splitter length";
        EXPECT_EQ(l->GetLunghezza(), lunghezza);
        EXPECT_EQ(l->CalcPrezzo(), prezzo);
        EXPECT_EQ(l->GetNSetti(), s->GetNSetti());
        EXPECT_DOUBLE_EQ(l->GetAltSetti(), s->GetAltSetti());
        // Posizione counts from 1 and RemoveSezione from 0. Removing the silencer brings the unit
        // back to its seven sections for the next case.
        unita_.RemoveSezione(s->Posizione - 1);
        unita_.UpdatePosizioniSezioni(false);
    }
}

} // namespace
} // namespace zantest
