// The recovery section's shared value tokens (damper, grille, joint and
// control lines, the season figures of the two results and the print
// gates), its dampers' sheet-metal blocks, its offer-document writes and the
// damper side captions.
#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Numbers.h"
#include "sections/framework/OfferDocument.h"
#include "tests/sections/recovery/disegno/RecuperatoreUnita.h"

#include <functional>

using namespace zan;
using zantest::RecuperatoreLungo;

namespace {

// The calls a tender document receives.
class DocumentoRegistrato : public CDocumentoCapitolato {
public:
    void Attiva() override { chiamate << QStringLiteral("attiva"); }
    void AzzeraFormatoRicerca() override { chiamate << QStringLiteral("formato"); }
    void CopiaTutto() override { chiamate << QStringLiteral("copia"); }
    void ChiudiSenzaSalvare() override { chiamate << QStringLiteral("chiudi"); }
    void SostituisciSegnaposto(int chiave, const QString& valore) override {
        chiamate << QStringLiteral("[%1] '%2'").arg(chiave).arg(valore);
    }
    QStringList chiamate;
};

// The word processor: every call goes into the document's list, in order.
class WordRegistrato : public CDocumentoWord {
public:
    explicit WordRegistrato(DocumentoRegistrato& d) : documento(d) {}
    void FiltraCapitolati(const QString& filtro) override {
        documento.chiamate << QStringLiteral("filter '%1'").arg(filtro);
    }
    CDocumentoCapitolato* InsertCapitolato(int idSezione) override {
        documento.chiamate << QStringLiteral("insert %1").arg(idSezione);
        return &documento;
    }
    bool ReplaceTesto(CDocumentoCapitolato&, int idSezione, CBaseSect* sezione) override {
        documento.chiamate << QStringLiteral("replace %1 with type %2 section")
                                  .arg(idSezione)
                                  .arg(sezione ? sezione->IdSezione : -1);
        return true;
    }
    DocumentoRegistrato& documento;
};

class RecuperatoreTesti : public zantest::RecuperatoreUnita {
protected:
    static QString Token(CRecuperatoreSect& s, int id) {
        QString out = QStringLiteral("unset");
        s.GetDescrizioneTecnica(id, QStringLiteral("/v%1").arg(id), out);
        return out;
    }
    static QString Con(QString t, const QString& v1, const QString& v2, const QString& v4) {
        if (!v1.isNull()) t.replace(QStringLiteral("(V1)"), v1);
        t.replace(QStringLiteral("(V2)"), v2);
        t.replace(QStringLiteral("(V4)"), v4);
        return t;
    }
};

TEST_F(RecuperatoreTesti, DamperGrilleJointAndControlTokens) {
    using Imposta = std::function<void(CRecuperatoreSect&)>;
    struct Caso {
        const char* nome;
        int tipo, token;
        Imposta imposta;
        std::function<QString()> atteso;
    };
    const auto d = [](CRecuperatoreSect& s, int n) -> CSerrandeSect& { return *s.GetSerranda(n); };
    const QString flusso5000 = FormatNumber(5000, 0), flusso4500 = FormatNumber(4500, 0),
                  flusso7000 = FormatNumber(7000, 0);
    const Caso casi[] = {
        {"plate, damper 1: galvanised outdoor-air damper", 22, 30,
         [&](CRecuperatoreSect& s) { Opzione(d(s, 1), 94, 253); },
         [&] { return QStringLiteral("N°2 ") + Con(P(102520), P(98360), QStringLiteral("600x400"), flusso5000); }},
        {"wheel, damper 1: aluminium exhaust damper", 23, 30,
         [&](CRecuperatoreSect& s) { Opzione(d(s, 1), 94, 254); },
         [&] { return QStringLiteral("N°2 ") + Con(P(102530), P(98370), QStringLiteral("600x400"), flusso4500); }},
        {"plate, damper 1 absent: the opening, no material", 22, 30,
         [&](CRecuperatoreSect& s) { Opzione(d(s, 1), 197, 541), Opzione(d(s, 1), 94, 253); },
         [&] { return QStringLiteral("N°2 ") + Con(P(156000), QString(), QStringLiteral("600x400"), flusso5000); }},
        {"plate, damper 3 internal", 22, 39, [&](CRecuperatoreSect& s) { Opzione(d(s, 3), 197, 547); },
         [&] { return QStringLiteral("N°1 ") + Con(P(156130), P(98360), QStringLiteral("700x400"), flusso4500); }},
        {"wheel, damper 3 absent", 23, 39, [&](CRecuperatoreSect& s) { Opzione(d(s, 3), 197, 541); },
         [&] { return QStringLiteral("N°1 ") + Con(P(156000), QString(), QStringLiteral("700x400"), flusso5000); }},
        {"damper 1 on the upper deck", 22, 30, [&](CRecuperatoreSect& s) { d(s, 1).OnTop = 1; },
         [] { return QStringLiteral(" "); }},
        {"recirculation damper with the return-line flow", 22, 35,
         [&](CRecuperatoreSect& s) { Opzione(d(s, 2), 121, 315); },
         [&] { return QStringLiteral("N°1 ") + Con(P(102540), P(98370), QStringLiteral("500x300"), flusso7000); }},
        {"recirculation damper absent", 22, 35, [&](CRecuperatoreSect& s) { Opzione(d(s, 2), 121, 316); },
         [] { return QString(""); }},
        {"recirculation text, aluminium", 22, 16, [&](CRecuperatoreSect& s) { Opzione(d(s, 2), 121, 315); },
         [&] { return P(98410); }},
        {"recirculation text, galvanised", 22, 16, [](CRecuperatoreSect&) {}, [&] { return P(98420); }},
        {"recirculation text, absent", 22, 16, [&](CRecuperatoreSect& s) { Opzione(d(s, 2), 121, 316); },
         [] { return QString(""); }},
        {"damper 1 joint", 22, 32, [&](CRecuperatoreSect& s) { Opzione(d(s, 1), 92, 244); },
         [&] { return P(11540); }},
        {"damper 3 without joint", 22, 41, [&](CRecuperatoreSect& s) { Opzione(d(s, 3), 92, 245); },
         [] { return QString(""); }},
        {"damper 1 grille", 22, 331, [&](CRecuperatoreSect& s) { Opzione(d(s, 1), 91, 242); },
         [&] { return P(11690); }},
        {"damper 3 grille", 23, 412, [&](CRecuperatoreSect& s) { Opzione(d(s, 3), 91, 242); },
         [&] { return P(11690); }},
        {"damper 1 option 93", 22, 332, [&](CRecuperatoreSect& s) { Opzione(d(s, 1), 93, 246); },
         [&] { return P(11750); }},
        {"damper 3 option 93 other", 22, 411, [&](CRecuperatoreSect& s) { Opzione(d(s, 3), 93, 247); },
         [] { return QString(""); }},
        {"damper 2 option 120", 22, 161, [&](CRecuperatoreSect& s) { Opzione(d(s, 2), 120, 313); },
         [&] { return P(11750); }},
        {"damper 2 option 120 other: a blank", 22, 161, [&](CRecuperatoreSect& s) { Opzione(d(s, 2), 120, 312); },
         [] { return QStringLiteral(" "); }},
        {"damper 1 manual control", 22, 333, [&](CRecuperatoreSect& s) { Opzione(d(s, 1), 157, 405); },
         [&] { return P(11560); }},
        {"damper 3 actuator: no manual control", 22, 413, [&](CRecuperatoreSect& s) { Opzione(d(s, 3), 157, 406); },
         [] { return QString(""); }},
        {"damper 2 manual control", 22, 162, [&](CRecuperatoreSect& s) { Opzione(d(s, 2), 158, 407); },
         [&] { return P(11560); }},
        {"bypass", 22, 34, [](CRecuperatoreSect& s) { Opzione(s, 89, 237); }, [&] { return P(12110); }},
        {"no bypass: a blank", 22, 34, [](CRecuperatoreSect& s) { Opzione(s, 89, 236); },
         [] { return QStringLiteral(" "); }},
        {"speed controller", 23, 169, [](CRecuperatoreSect& s) { Opzione(s, 169, 455); },
         [&] { return P(156050); }},
        {"no speed controller", 23, 169, [](CRecuperatoreSect&) {}, [&] { return P(156040); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        RecuperatoreLungo& s = Unita(c.tipo);
        c.imposta(s);
        EXPECT_EQ(Token(s, c.token).toStdString(), c.atteso().toStdString());
    }
}

} // namespace
