// The section's tender text for the offer document, against a
// word processor that records what it is asked.
#include "sections/framework/BaseSect.h"

#include "sections/framework/OfferDocument.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

using namespace zan;

namespace {

class DocumentoRegistrato : public CDocumentoCapitolato {
public:
    explicit DocumentoRegistrato(QStringList& log) : log_(log) {}
    void Attiva() override { log_ << QStringLiteral("activate"); }
    void AzzeraFormatoRicerca() override { log_ << QStringLiteral("clear find formatting"); }
    void CopiaTutto() override { log_ << QStringLiteral("copy all"); }
    void ChiudiSenzaSalvare() override { log_ << QStringLiteral("close unsaved"); }
    void SostituisciSegnaposto(int chiave, const QString& valore) override {
        log_ << QStringLiteral("[%1] = %2").arg(chiave).arg(valore);
    }

private:
    QStringList& log_;
};

class WordRegistrato : public CDocumentoWord {
public:
    void FiltraCapitolati(const QString& f) override { log << QStringLiteral("filter '%1'").arg(f); }
    CDocumentoCapitolato* InsertCapitolato(int id) override {
        log << QStringLiteral("insert %1").arg(id);
        return conDocumento ? &documento : nullptr;
    }
    bool ReplaceTesto(CDocumentoCapitolato& d, int id, CBaseSect* s) override {
        log << QStringLiteral("replace %1 %2 %3")
                   .arg(id)
                   .arg(&d == &documento ? QStringLiteral("own") : QStringLiteral("given"))
                   .arg(s ? s->IdSezione : -1);
        return true;
    }
    QStringList log;
    bool conDocumento = true;
    DocumentoRegistrato documento{log};
};

} // namespace

TEST(SchedaTecnica, TheTenderTextIsFilledCopiedAndClosed) {
    struct Case {
        const char* name;
        bool word, given, typeHasDocument;
        bool expected;
        QStringList calls;
    };
    // Asked with 0 (as the offer asks), the rows are those of the section's own type.
    const QStringList filters = {QStringLiteral("filter ''"), QStringLiteral("filter 'IDSEZIONE = 21'")};
    const QStringList fill = {QStringLiteral("activate"), QStringLiteral("clear find formatting")};
    const QStringList close = {QStringLiteral("copy all"), QStringLiteral("close unsaved")};
    const Case cases[] = {
        {"without a word processor", false, false, true, false, {}},
        {"the type's document", true, false, true, true,
         filters + QStringList{QStringLiteral("insert 21")} + fill +
             QStringList{QStringLiteral("replace 21 own 21")} + close},
        {"a type without a document", true, false, false, false,
         filters + QStringList{QStringLiteral("insert 21")}},
        {"a document given", true, true, false, true,
         filters + fill + QStringList{QStringLiteral("replace 21 given 21")} + close},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBaseSectGrid s(21);
        WordRegistrato word;
        word.conDocumento = c.typeHasDocument;
        DocumentoRegistrato given(word.log);
        EXPECT_EQ(s.FillSchedaTecnica(c.given ? &given : nullptr, c.word ? &word : nullptr, 0), c.expected);
        EXPECT_EQ(word.log, c.calls);
    }
}

TEST(SchedaTecnica, TheRowsAreFilteredByTheTypeAsked) {
    CBaseSectGrid s(10);
    WordRegistrato word;
    EXPECT_TRUE(s.FillSchedaTecnica(nullptr, &word, 21));
    ASSERT_GE(word.log.size(), 3);
    EXPECT_EQ(word.log[1], QStringLiteral("filter 'IDSEZIONE = 21'"));
    EXPECT_EQ(word.log[2], QStringLiteral("insert 10")) << "the section's own tender document";
}
