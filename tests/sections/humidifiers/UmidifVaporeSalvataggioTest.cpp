// A steam humidifier in the seven-section demo unit saves its row and loads
// equal in each variant, valid or not, in an ordinary, a template and a
// test unit; the loader's rules for stored values (the probe kinds kept,
// gas with treated water, a chamber size no longer offered); the stored
// rows of the four variants as a golden dump.
#include "offer/DemoUnit.h"
#include "platform/ui/Notifier.h"
#include "tests/sections/humidifiers/UmidificatoreFixture.h"
#include "tests/support/TestSupport.h"

#include <memory>

namespace zantest {
namespace {

using namespace zan;

// Every field of the row, as text.
QString campi(const CUmidifVapore& s) {
    // Numbers with decimals are compared at two places, so a smaller difference goes unseen. The
    // arguments pass through a C variable argument list without conversion: a field whose type
    // changes needs its format changed too.
    return QString::asprintf(
        "prod %d vap %.2f combo %d ctrl %d tipo %d in %.2f/%.2f dx %.2f fs %.2f circ %d ind %d mat %d smorz "
        "%d "
        "sel %.2f sonda %d kit %d port %.2f cam %d alim %d acqua %d pos %d",
        s.IdProduttore, s.PortataVapore, s.PosComboProduttori, s.TipoControllo, s.TipoUmidificatore,
        s.TempIngresso, s.UmRelIngresso, s.DeltaX, s.FattoreSicurezza, s.NumeroCircuiti, s.PortataIndice,
        s.MaterialePompa, s.SmorzatorePompa, s.ValoreSelezione, s.TipoSonda, s.TipoKit, s.PortataAtomizzatore,
        s.LenCamera, s.TipoAlimentazione, s.TipoAcqua, s.PosProduttoreModelInfo);
}

// Each test adds a humidifier to unita_, saves the whole unit, reads it back into letta_ and takes
// the section out again, so the next case starts from the same seven sections.
class UmidifVaporeSalvataggio : public UmidificatoreFixture {
protected:
    void SetUp() override {
        UmidificatoreFixture::SetUp();
        if (HasFatalFailure()) return;
        unita_.SetDatabases(&offerte_, &offerte_, &offerte_);
        unita_.TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnit(unita_, demo::kTaglio050, 7, &why)) << why.toStdString();
    }
    // Null when no steam humidifier stands at that position, also when a section of another kind
    // does.
    static CUmidifVapore* trova(const COffer& o, int posizione) {
        for (CBaseSect* s : o.ListaSezioni)
            if (auto* x = dynamic_cast<CUmidifVapore*>(s); x && x->Posizione == posizione) return x;
        return nullptr;
    }
    // A function that returns a value cannot use ASSERT, so failures are recorded with EXPECT and
    // null is returned for the caller to assert on.
    CUmidifVapore* nuovo(int variante) {
        auto* s = dynamic_cast<CUmidifVapore*>(unita_.AddSezione(SezUmidifVapore, 3));
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        s->CaricaAccessoriCatalogo();
        // Adding a section shifts those after it. The positions must be right from here on, since
        // salvaECarica and togli find the section by Posizione.
        unita_.UpdatePosizioniSezioni(false);
        s->SetMacchina(unita_.IDMacchina);
        // The variant is the value of accessory 78, so it can be set only after the accessories
        // have been loaded from the catalogue.
        EXPECT_TRUE(s->SetValoreAccessorio(78, variante));
        return s;
    }
    // Saves the unit and loads it into a fresh offer; the loaded section
    // at the position.
    CUmidifVapore* salvaECarica(const CUmidifVapore& s) {
        EXPECT_TRUE(unita_.SaveOfferta());
        // The section returned belongs to this offer and lives until the next call replaces it, so
        // a pointer from an earlier call must not be used afterwards.
        letta_ = std::make_unique<COffer>();
        letta_->SetDatabases(&offerte_, &offerte_, &offerte_);
        letta_->TestMode = true;
        // The modes are carried over before loading, so a template or test unit is read back in
        // the mode it was saved in.
        letta_->ModoTemplate = unita_.ModoTemplate;
        letta_->DatabaseTest = unita_.DatabaseTest;
        EXPECT_TRUE(letta_->LoadOfferta(unita_.IDOffer, unita_.IDOfferRighe, true));
        EXPECT_TRUE(letta_->LoadSezioniRiga());
        return trova(*letta_, s.Posizione);
    }
    void togli(CUmidifVapore* s) {
        // The list index is one less than the position. The section is deleted from the unit, so
        // the caller's pointer is finished with after this call.
        unita_.RemoveSezione(s->Posizione - 1);
        unita_.UpdatePosizioniSezioni(false);
    }
    // The stored row of a section, column by column (the keys left out).
    QString rigaSalvata(int idSezOfferta) {
        db::Statement st = offerte_.Session().prepare(
            QStringLiteral("SELECT * FROM SEZIONE_UMIDVAPORE WHERE IDSEZOFFERTA = ?"));
        EXPECT_TRUE(st.isValid() && st.bind(1, idSezOfferta) && st.next());
        QString out;
        // Columns count from one and the first three are the keys, which differ from save to save
        // and would upset the golden file.
        for (int c = 4; c <= st.columnCount(); ++c) {
            const QVariant v = st.value(c);
            // A null is written as a word, so that it can be told from a stored zero or an empty
            // text.
            out += st.columnName(c) + u'=' + (v.isNull() ? QStringLiteral("null") : v.toString()) + u' ';
        }
        return out.trimmed();
    }

    COffer unita_;
    std::unique_ptr<COffer> letta_;
};

// Distinct values in every field of the row (two decimals, in range).
void riempi(CUmidifVapore& s, int k) {
    s.IdProduttore = 0;
    // Only the two flows, the inlet temperature, the control and the humidifier type move with k,
    // the last two in a cycle of four: k = 5 gives 29.5, 105, 26.25, 1 and 1.
    s.PortataVapore = 24.5 + k;
    s.PosComboProduttori = 0;
    s.TipoControllo = k % 4;
    s.TipoUmidificatore = k % 4;
    s.TempIngresso = 21.25 + k;
    s.UmRelIngresso = 33.5;
    s.DeltaX = 4.25;
    s.FattoreSicurezza = 10.5;
    s.NumeroCircuiti = 3;
    s.PortataIndice = 0;
    s.MaterialePompa = 1;
    s.SmorzatorePompa = 0;
    s.ValoreSelezione = 12.75;
    s.TipoSonda = 1;
    s.TipoKit = 0;
    s.PortataAtomizzatore = 100 + k;
    // A chamber size the loader keeps; one it does not offer would come back as 1 and spoil the
    // comparison.
    s.LenCamera = 2;
    s.TipoAlimentazione = 0;
    // Treated water survives loading only because TipoAlimentazione is 0; with 1 the loader would
    // reset it to 0.
    s.TipoAcqua = 1;
    s.PosProduttoreModelInfo = 0;
}

TEST_F(UmidifVaporeSalvataggio, EachVariantLoadsEqualValidOrNotInOrdinaryTemplateAndTestUnits) {
    struct Caso {
        const char* nome;
        int variante;
        bool valida, modello, test;
    };
    const Caso casi[] = {
        {"provision", VaporePredisposizione, true, false, false},
        {"network steam", VaporeRete, true, false, false},
        {"producer", VaporeProduttore, true, false, false},
        {"atomiser", VaporeAtomizzatore, true, false, false},
        {"invalid network steam", VaporeRete, false, false, false},
        {"invalid producer in a template", VaporeProduttore, false, true, false},
        {"atomiser in a test unit", VaporeAtomizzatore, false, false, true},
    };
    int k = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The modes are set for every case, so none is left over from the case before.
        unita_.ModoTemplate = c.modello;
        unita_.DatabaseTest = c.test;
        CUmidifVapore* s = nuovo(c.variante);
        ASSERT_NE(s, nullptr);
        // Filled after the variant is set, so these values replace whatever setting it put into
        // the fields.
        riempi(*s, k++);
        s->Valida = c.valida;
        // Taken before saving, so a field that the save itself altered would show as a difference
        // too.
        const QString attesi = campi(*s);
        CUmidifVapore* l = salvaECarica(*s);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(campi(*l).toStdString(), attesi.toStdString());
        // The text of campi does not include the variant, so it is compared by itself.
        EXPECT_EQ(l->GetValoreAccessorio(78), c.variante);
        togli(s);
    }
}

TEST_F(UmidifVaporeSalvataggio, TheLoaderKeepsProbesAndMendsWhatCannotBe) {
    struct Caso {
        const char* nome;
        int controllo, alimentazione, acqua;
        short camera;
        int controlloLetto, acquaLetta;
        short cameraLetta;
        bool messaggio;
    };
    // The last four values are what is expected after loading. Gas with treated water goes in as
    // 1, 1 and its water comes back as 0; chamber sizes 4 and 9 both come back as 1, with a
    // message.
    const Caso casi[] = {
        {"no probe", 0, 0, 0, 1, 0, 0, 1, false},
        {"room probe kept", 1, 0, 1, 2, 1, 1, 2, false},
        {"duct probe kept", 2, 0, 0, 3, 2, 0, 3, false},
        {"full control", 3, 0, 0, 1, 3, 0, 1, false},
        {"gas takes no treated water", 3, 1, 1, 1, 3, 0, 1, false},
        {"a disabled chamber size becomes the first", 0, 0, 0, 4, 0, 0, 1, true},
        {"an unknown chamber size becomes the first", 0, 0, 0, 9, 0, 0, 1, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A new recorder for each case, so the count below holds the messages of this case alone.
        ScopedRecordingNotifier rec;
        CUmidifVapore* s = nuovo(VaporeProduttore);
        ASSERT_NE(s, nullptr);
        // The values go straight into the fields, so that combinations and sizes that are not
        // offered reach the stored row and the loader has to deal with them.
        s->TipoControllo = c.controllo;
        s->TipoAlimentazione = c.alimentazione;
        s->TipoAcqua = c.acqua;
        s->LenCamera = c.camera;
        CUmidifVapore* l = salvaECarica(*s);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->TipoControllo, c.controlloLetto);
        EXPECT_EQ(l->TipoAcqua, c.acquaLetta);
        EXPECT_EQ(l->LenCamera, c.cameraLetta);
        // Only the chamber size is reported: dropping the treated water of a gas producer is
        // silent.
        EXPECT_EQ(rec->texts().size(), c.messaggio ? 1 : 0);
        // The count above does not stop the test, and front() on an empty list is undefined.
        if (c.messaggio && !rec->texts().isEmpty()) {
            EXPECT_EQ(rec->texts().front(), theTextTable.Text(157200));
        }
        togli(s);
    }
}

TEST_F(UmidifVaporeSalvataggio, StoredRowsOfTheFourVariants) {
    QString out;
    int k = 0;
    for (int variante : {VaporePredisposizione, VaporeRete, VaporeProduttore, VaporeAtomizzatore}) {
        CUmidifVapore* s = nuovo(variante);
        ASSERT_NE(s, nullptr);
        // A different k for each variant gives each row its own figures, with a steam flow from
        // 24.5 to 27.5.
        riempi(*s, k++);
        CUmidifVapore* l = salvaECarica(*s);
        ASSERT_NE(l, nullptr);
        // The row is looked up by the key the loaded section carries, so this also shows that the
        // key came back with it.
        out += QStringLiteral("%1: %2\n").arg(variante).arg(rigaSalvata(l->IdSezOfferta));
        togli(s);
    }
    EXPECT_TRUE(
        matchesGolden(out.toUtf8(), QStringLiteral("tests/sections/humidifiers/golden/righe_vapore.txt")));
}

} // namespace
} // namespace zantest

namespace zantest {
namespace {

// A pack-kind humidifier of the base alone: its eight-column form of the row.
class PaccoProva : public CUmidificatore {
public:
    PaccoProva() : CUmidificatore(SezUmidifPacco) {}
    // Empty because these tests store and load the row without building prices.
    void BuildPrezzi() override {}
};

// The pack form puts its outlet temperature in deltax, its outlet humidity in fattsic and its
// efficiency in sovrCurve, columns that hold other quantities for a steam humidifier. A stored row
// can therefore be read correctly only in the form it was written in.
TEST_F(UmidifVaporeSalvataggio, ThePackFormStoresItsOutletAndEfficiencyInTheSharedColumns) {
    PaccoProva p;
    p.TempIngresso = 28.5;
    p.UmRelIngresso = 12.25;
    p.TempUscita = 17.75;
    p.UmRelUscita = 71.5;
    p.RendimentoSaturazione = 0.7;
    p.StampaTrattamenti = 1;
    p.DeltaX = 3.25; // not stored in this form
    // Saved directly through the table, without an offer around it; 990001 is the key by which the
    // row is found again below.
    ASSERT_TRUE(CUmidificatore::TabellaRiga().save(offerte_, p, 1, 990001));
    // The columns this form does not use must be null and not zero. The 3.25 of DeltaX appears
    // nowhere, since deltax holds the outlet's 17.75.
    EXPECT_EQ(
        rigaSalvata(990001).toStdString(),
        "IdProduttore=null portataVapore=null posComboProduttori=null tipoControllo=null tipoUmidif=null "
        "umrel=12.25 tempin=28.5 deltax=17.75 fattsic=71.5 ncircuiti=null portataind=null matpompa=null "
        "smorzpompa=null sovrCurve=0.7 tipoSonda=null tipokit=null portata=null LenCamera=null stampatratt=1 "
        "tipoAlimentazione=null tipoWater=null PosProduttoreModelInfo=null");
    // A fresh object, so the values compared below can only have come from the row.
    PaccoProva l;
    ASSERT_EQ(CUmidificatore::TabellaRiga().load(&offerte_, l, 990001), KindLoad::Loaded);
    EXPECT_DOUBLE_EQ(l.TempIngresso, 28.5);
    EXPECT_DOUBLE_EQ(l.UmRelIngresso, 12.25);
    EXPECT_DOUBLE_EQ(l.TempUscita, 17.75);
    EXPECT_DOUBLE_EQ(l.UmRelUscita, 71.5);
    EXPECT_DOUBLE_EQ(l.RendimentoSaturazione, 0.7);
    EXPECT_EQ(l.StampaTrattamenti, 1);
    // Had the loader read deltax as the increase, this would be 17.75.
    EXPECT_DOUBLE_EQ(l.DeltaX, 5) << "the increase keeps its default";
}

} // namespace
} // namespace zantest
