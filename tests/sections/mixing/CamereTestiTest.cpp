// The mixing box's value tokens, short descriptions and tender-text
// placeholders.
#include "tests/sections/mixing/CamerePrezziFixture.h"

#include "sections/framework/OfferDocument.h"
#include "sections/mixing/CamereTesti.h"

#include <QTextStream>

using namespace zan;

namespace {

// The calls a tender document receives.
class DocumentoRegistrato : public CDocumentoCapitolato {
public:
    // Each override only adds a word to the log, in call order, so a test can check the sequence
    // as well as the presence of a call; the kind 7 tender test reads the last word to see how the
    // document was left.
    void Attiva() override { chiamate << QStringLiteral("attiva"); }
    void AzzeraFormatoRicerca() override { chiamate << QStringLiteral("formato"); }
    void CopiaTutto() override { chiamate << QStringLiteral("copia"); }
    void ChiudiSenzaSalvare() override { chiamate << QStringLiteral("chiudi"); }
    // The map keeps the last value written for a key, while the log gets the key at every write. A
    // placeholder filled twice therefore shows once in the map and twice in the log.
    void SostituisciSegnaposto(int chiave, const QString& valore) override {
        segnaposto[chiave] = valore;
        chiamate << QStringLiteral("[%1]").arg(chiave);
    }
    QStringList chiamate;
    // Sorted by key, so the dump prints the placeholders in ascending order whatever order the box
    // fills them in. Reading a key that was not filled gives an empty string, which fails a
    // comparison with any real text.
    QMap<int, QString> segnaposto;
};

// Stands in for the Word side of the tender text and logs each request. It hands out a pointer to
// its own document member, so the recorder has to outlive the use of that pointer, and repeated
// inserts all write into the same placeholder map.
class WordRegistrato : public CDocumentoWord {
public:
    void FiltraCapitolati(const QString& filtro) override {
        chiamate << QStringLiteral("filter '%1'").arg(filtro);
    }
    CDocumentoCapitolato* InsertCapitolato(int idSezione) override {
        chiamate << QStringLiteral("insert %1").arg(idSezione);
        return conDocumento ? &documento : nullptr;
    }
    bool ReplaceTesto(CDocumentoCapitolato&, int idSezione, CBaseSect* sezione) override {
        // The log pairs the requested row with the IdSezione of the section handed in, or -1 when
        // the section is null. The answer is always true, so these tests do not exercise a failed
        // replacement.
        chiamate
            << QStringLiteral("replace %1 type %2").arg(idSezione).arg(sezione ? sezione->IdSezione : -1);
        return true;
    }
    QStringList chiamate;
    // Set to false to make InsertCapitolato answer null, the case in which FillSchedaTecnica must
    // return false.
    bool conDocumento = true;
    DocumentoRegistrato documento;
};

class CamereTesti : public zantest::CamerePrezziFixture {
protected:
    // The output starts as "unset" so that three results stay apart: a token that writes nothing
    // leaves "unset", one that writes an empty string gives "", and one that answers a blank gives
    // a single space. The tests below rely on the difference between the last two.
    static QString Token(CCamereMiscela& b, int id, const QString& cell = QStringLiteral("/v")) {
        QString out = QStringLiteral("unset");
        b.GetDescrizioneTecnica(id, cell, out);
        return out;
    }
    // Builds an expected text by putting valori[0] in place of "(V1)", valori[1] in place of
    // "(V2)" and so on. Position matters: a value left out of the list would shift the later ones,
    // so an unused marker still needs an entry.
    static QString Con(QString t, const QStringList& valori) {
        for (int i = 0; i < valori.size(); ++i)
            t.replace(QStringLiteral("(V%1)").arg(i + 1), valori[i]);
        return t;
    }
    static QStringList Breve(CCamereMiscela& b) {
        QStringList righe;
        b.GetDescrizioneBreve(righe);
        return righe;
    }
};

// The flow-balance notes of a three-damper box, flows compared within 1e-6 m3/h.
TEST_F(CamereTesti, FlowBalanceNotes) {
    // The last three fields say which of the notes 66, 67 and 68 must be non-empty for the flows.
    struct Caso {
        double S, R, Q1, Q2, Q3;
        bool ricircolo;
        bool n66, n67, n68;
    };
    // The rows fit three comparisons: note 66 sets S - Q3 against R - Q1, note 67 R against Q1 +
    // Q2, note 68 S against Q2 + Q3. Row 4 has 11000 - 4000 = 10000 - 3000 = 7000, so no note 66,
    // but 9000 misses 10000 and 10000 misses 11000, so 67 and 68 appear. Without recirculation,
    // rows 5 and 6, only note 66 can remain. Row 3 is off by 1e-9, within the tolerance.
    const Caso casi[] = {
        {10000, 9000, 3000, 6000, 4000, true, false, false, false},
        {10000, 9500, 3000, 6000, 4000, true, true, true, false},
        {10000, 9000 + 1e-9, 3000, 6000, 4000, true, false, false, false},
        {11000, 10000, 3000, 6000, 4000, true, false, true, true},
        {11000, 10000, 3000, 6000, 4000, false, false, false, false},
        {10000, 9500, 3000, 6000, 4000, false, true, false, false},
    };
    for (const Caso& c : casi) {
        const auto n = cameretesti::Bilancio(c.S, c.R, c.Q1, c.Q2, c.Q3, c.ricircolo);
        EXPECT_EQ(!n.token66.isEmpty(), c.n66) << c.S << " " << c.R;
        EXPECT_EQ(!n.token67.isEmpty(), c.n67) << c.S << " " << c.R;
        EXPECT_EQ(!n.token68.isEmpty(), c.n68) << c.S << " " << c.R;
    }
    // Fixes the order of the numbers in the notes. Note 66 gives S - Q3 = 10000 - 4000 = 6000,
    // then R - Q1 = 9500 - 3000 = 6500; note 67 gives R = 9500, then Q1 + Q2 = 9000.
    const auto n = cameretesti::Bilancio(10000, 9500, 3000, 6000, 4000, true);
    EXPECT_EQ(n.token66, Con(P(157394), {QStringLiteral("6000"), QStringLiteral("6500")}));
    EXPECT_EQ(n.token67, Con(P(157398), {QStringLiteral("9500"), QStringLiteral("9000")}));
}

// Damper tokens of each kind: openings with size and flow, fitted dampers
// with material, size and flow; tokens of missing linked boxes and
// unknown tokens give a blank.
TEST_F(CamereTesti, DamperTokens) {
    {
        CCamereMiscela& b = Box(SezCameraMiscela);
        Serranda(b, 1000, 510, 2);
        b.Portata = 5000;
        // Option 21 picks the text: 52 is an opening, which takes only size and flow, while 0 and
        // 544 below are fitted dampers with two different texts. Option 27 then supplies the
        // material, 65 giving text 98370 and 64 giving 98360.
        Opzione(b, 21, 52);
        EXPECT_EQ(Token(b, 1), QStringLiteral("N°2 ") +
                                   Con(P(100443), {QStringLiteral("1000x510"), QStringLiteral("5000")}));
        Opzione(b, 21, 0);
        Opzione(b, 27, 65);
        EXPECT_EQ(Token(b, 1), QStringLiteral("N°2 ") + Con(P(101050), {P(98370), QStringLiteral("1000x510"),
                                                                        P(101060), QStringLiteral("5000")}));
        Opzione(b, 21, 544);
        Opzione(b, 27, 64);
        EXPECT_EQ(Token(b, 1), QStringLiteral("N°2 ") + Con(P(156090), {P(98360), QStringLiteral("1000x510"),
                                                                        QString(), QStringLiteral("5000")}));
        // Tokens that belong to linked boxes, and the unknown 999, answer one space. Token 66
        // below answers an empty string instead, so the two results must not be merged.
        for (const int id : {2, 5, 6, 7, 51, 61, 999})
            EXPECT_EQ(Token(b, id), QStringLiteral(" ")) << id;
        EXPECT_EQ(Token(b, 66), QString());
    }
    {
        CCamereMiscela& b = Box(SezCameraMiscela2);
        // Token 2 describes Camera2, so size, count, flow and options are set there; b is left
        // without them, and reading the wrong box would show in the text.
        CCamereMiscela* c2 = b.Camera2.get();
        Serranda(*c2, 800, 610, 1);
        c2->Portata = 3000;
        Opzione(*c2, 37, 546);
        Opzione(*c2, 42, 96);
        // Passing "(V3)" as the third value replaces that marker with itself. It holds the
        // position so that the flow, 3000, goes to "(V4)".
        EXPECT_EQ(Token(b, 2),
                  QStringLiteral("N°1 ") + Con(P(156080), {P(98370), QStringLiteral("800x610"),
                                                           QStringLiteral("(V3)"), QStringLiteral("3000")}));
        Opzione(*c2, 37, 535);
        EXPECT_EQ(Token(b, 2), QStringLiteral("N°1 ") +
                                   Con(P(100441), {QStringLiteral("800x610"), QStringLiteral("3000")}));
        // Camera2 exists here, yet token 5 is blank: it describes Camera2 only in the three-damper
        // box, and token 2 does so in this one.
        EXPECT_EQ(Token(b, 5), QStringLiteral(" "));
    }
    {
        CCamereMiscela& b = Box(SezCameraMiscela3);
        CCamereMiscela* c2 = b.Camera2.get();
        CCamereMiscela* c3 = b.Camera3.get();
        // Sizes and flows differ between the three boxes, so each expected text can come from one
        // box only: token 4 reads b, token 5 Camera2 and token 6 Camera3.
        Serranda(b, 1000, 510, 1);
        Serranda(*c2, 700, 510, 1);
        Serranda(*c3, 900, 510, 2);
        b.Portata = 3000;
        c2->Portata = 6000;
        c3->Portata = 4000;
        // The option numbers depend on the kind and the box. Here b uses 37 and 42, not the 21 and
        // 27 of the other two kinds, Camera2 uses 43 and 45, and Camera3 uses 37 and 42.
        Opzione(b, 37, 0);
        Opzione(b, 42, 95);
        Opzione(*c2, 43, 537);
        Opzione(*c2, 45, 102);
        Opzione(*c3, 37, 535);
        EXPECT_EQ(Token(b, 4),
                  QStringLiteral("N°1 ") + Con(P(99070), {P(98360), QStringLiteral("1000x510"),
                                                          QStringLiteral("(V3)"), QStringLiteral("3000")}));
        EXPECT_EQ(Token(b, 5),
                  QStringLiteral("N°1 ") + Con(P(99080), {P(98370), QStringLiteral("700x510"),
                                                          QStringLiteral("(V3)"), QStringLiteral("6000")}));
        EXPECT_EQ(Token(b, 6), QStringLiteral("N°2 ") +
                                   Con(P(100446), {QStringLiteral("900x510"), QStringLiteral("4000")}));
        Opzione(*c2, 43, 538);
        EXPECT_EQ(Token(b, 5), QStringLiteral("N°1 ") +
                                   Con(P(100445), {QStringLiteral("700x510"), QStringLiteral("6000")}));
        EXPECT_EQ(Token(b, 3), QString());
        EXPECT_EQ(Token(b, 7), QStringLiteral(" "));
    }
}

// The option-label tokens read the linked box they name: Camera2's options
// 44, 126 and 38 to 40 and 125, Camera3's 36 to 40 and 125.
TEST_F(CamereTesti, OptionLabelTokensReadTheirLinkedBox) {
    CCamereMiscela& b = Box(SezCameraMiscela3);
    CCamereMiscela* c2 = b.Camera2.get();
    CCamereMiscela* c3 = b.Camera3.get();
    // Sets an option on one box and gives the chosen value a label there, as a text number. Since
    // the label exists only on that box, a token that returns its text must have read that box.
    const auto etichetta = [](CBaseSect& s, int opzione, int valore, int testo) {
        Opzione(s, opzione, valore);
        s.DescrizioniValori[valore] = testo;
    };
    // Each label has a different text, so a token reading the wrong option is caught too. Token 51
    // follows Camera2's option 44, 53 its 126 and 1138 its 38; tokens 61 and 65 follow Camera3's
    // 36 and 125.
    etichetta(*c2, 44, 100, 98360);
    etichetta(*c2, 126, 328, 98370);
    etichetta(*c2, 38, 87, 101060);
    etichetta(*c3, 36, 7, 11800);
    etichetta(*c3, 125, 327, 11810);
    EXPECT_EQ(Token(b, 51), P(98360));
    EXPECT_EQ(Token(b, 53), P(98370));
    EXPECT_EQ(Token(b, 1138), P(101060));
    EXPECT_EQ(Token(b, 61), P(11800));
    EXPECT_EQ(Token(b, 65), P(11810));
    // The conditions of tokens 51 and 53 on Camera2's values.
    etichetta(*c2, 44, 99, 98360);
    // The values 99 and 329 carry the same labels as 100 and 328 did, so the blanks below come
    // from the values themselves and not from a missing label.
    etichetta(*c2, 126, 329, 98370);
    EXPECT_EQ(Token(b, 51), QStringLiteral(" "));
    EXPECT_EQ(Token(b, 53), QStringLiteral(" "));
    // A box without linked boxes answers a blank.
    CCamereMiscela solo(SezCameraMiscela3, false);
    for (const int id : {51, 53, 61, 65, 1138, 1225}) {
        QString out;
        solo.GetDescrizioneTecnica(id, QStringLiteral("/v"), out);
        EXPECT_EQ(out, QStringLiteral(" ")) << id;
    }
}

// The flow-balance tokens read the unit's supply and return flows.
TEST_F(CamereTesti, FlowBalanceTokensOfAThreeDamperBox) {
    CCamereMiscela& b = Box(SezCameraMiscela3);
    CCamereMiscela* c2 = b.Camera2.get();
    CCamereMiscela* c3 = b.Camera3.get();
    const double S = o_.GetPortata(99), R = o_.GetPortata(-1);
    // Balances all three comparisons: Camera2 + Camera3 = S, b + Camera2 = R, and both S - Camera3
    // and R - b equal S / 2.
    c3->Portata = S / 2;
    b.Portata = R - S / 2;
    c2->Portata = S / 2;
    // With 537 the recirculation damper is fitted, so tokens 67 and 68 are empty because the flows
    // balance and not because their checks are skipped.
    Opzione(*c2, 43, 537);
    for (const int id : {66, 67, 68})
        EXPECT_EQ(Token(b, id), QString()) << id;
    // Taking 100 from b makes R - b equal S / 2 + 100 while S - Camera3 stays S / 2, which brings
    // up note 66.
    b.Portata = R - S / 2 - 100;
    EXPECT_FALSE(Token(b, 66).isEmpty());
}

// Short descriptions: no material for an opening, one material line for
// dampers of one material, the materials joined otherwise.
TEST_F(CamereTesti, ShortDescriptions) {
    const QString G = P(11800), A = P(11810);
    {
        CCamereMiscela& b = Box(SezCameraMiscela);
        Opzione(b, 21, 52);
        EXPECT_EQ(Breve(b), QStringList{P(102200)});
        Opzione(b, 21, 0);
        Opzione(b, 27, 65);
        // The one-damper box appends its material to the title line; the other two kinds put
        // materials on a second line.
        EXPECT_EQ(Breve(b), QStringList{P(102200) + QStringLiteral(" - ") + A});
    }
    {
        CCamereMiscela& b = Box(SezCameraMiscela2);
        CCamereMiscela* c2 = b.Camera2.get();
        Opzione(b, 21, 0);
        Opzione(b, 27, 64);
        Opzione(*c2, 37, 0);
        Opzione(*c2, 42, 95);
        EXPECT_EQ(Breve(b), (QStringList{P(102210), P(12810)}));
        Opzione(b, 27, 65);
        EXPECT_EQ(Breve(b), (QStringList{P(102210), A + QStringLiteral(" - ") + G}));
        // The opening drops out of the material line. One fitted damper remains, so the line is
        // its plain material and not a text for dampers of one material.
        Opzione(*c2, 37, 535);
        EXPECT_EQ(Breve(b), (QStringList{P(102210), A}));
    }
    {
        CCamereMiscela& b = Box(SezCameraMiscela3);
        CCamereMiscela* c2 = b.Camera2.get();
        CCamereMiscela* c3 = b.Camera3.get();
        Opzione(b, 37, 535);
        Opzione(*c2, 43, 538);
        Opzione(*c3, 37, 535);
        EXPECT_EQ(Breve(b), QStringList{P(102220)});
        Opzione(b, 37, 0);
        Opzione(b, 42, 96);
        Opzione(*c2, 43, 537);
        Opzione(*c2, 45, 102);
        Opzione(*c3, 37, 0);
        Opzione(*c3, 42, 96);
        EXPECT_EQ(Breve(b), (QStringList{P(102220), P(12820)}));
        // The joined materials follow the order box, Camera2, Camera3, and a repeated material is
        // kept: 96, 101 and 96 give A - G - A.
        Opzione(*c2, 45, 101);
        EXPECT_EQ(Breve(b),
                  (QStringList{P(102220), A + QStringLiteral(" - ") + G + QStringLiteral(" - ") + A}));
    }
}

// The tender text: the placeholders of each kind, the option texts
// of kinds 7 and 8 from their own rows, false without a document.
TEST_F(CamereTesti, TenderText) {
    {
        CCamereMiscela& b = Box(SezCameraMiscela);
        b.Portata = 4200;
        Opzione(b, 21, 52);
        WordRegistrato word;
        EXPECT_TRUE(b.FillSchedaTecnica(nullptr, &word, 6));
        EXPECT_EQ(word.documento.segnaposto.value(17), P(103390));
        EXPECT_EQ(word.documento.segnaposto.value(300), QStringLiteral("4200"));
        EXPECT_TRUE(word.chiamate.contains(QStringLiteral("filter 'IDSEZIONE = 6'")));
        // False is expected both when the writer gives no document and when there is no writer at
        // all.
        WordRegistrato senza;
        senza.conDocumento = false;
        EXPECT_FALSE(b.FillSchedaTecnica(nullptr, &senza, 6));
        EXPECT_FALSE(b.FillSchedaTecnica(nullptr, nullptr, 6));
    }
    {
        CCamereMiscela& b = Box(SezCameraMiscela2);
        b.Portata = 4200;
        b.Camera2.get()->Portata = 1800;
        Opzione(b, 21, 0);
        Opzione(b, 27, 64);
        WordRegistrato word;
        EXPECT_TRUE(b.FillSchedaTecnica(nullptr, &word, 7));
        EXPECT_EQ(word.documento.segnaposto.value(17), P(103380));
        EXPECT_EQ(word.documento.segnaposto.value(301), QStringLiteral("1800"));
        EXPECT_TRUE(word.chiamate.contains(QStringLiteral("replace 6 type 7")));
        EXPECT_TRUE(word.chiamate.contains(QStringLiteral("replace 7 type 8")));
        EXPECT_EQ(word.documento.chiamate.last(), QStringLiteral("chiudi"));
    }
    {
        CCamereMiscela& b = Box(SezCameraMiscela3);
        b.Portata = 3000;
        b.Camera2.get()->Portata = 6000;
        b.Camera3.get()->Portata = 4000;
        o_.Verticale = 1;
        WordRegistrato word;
        EXPECT_TRUE(b.FillSchedaTecnica(nullptr, &word, 8));
        // The unit is shared by the fixture, so the flag is put back once the fill is done; the
        // recorded placeholders already hold their texts.
        o_.Verticale = 0;
        EXPECT_EQ(word.documento.segnaposto.value(34), P(103410));
        // The flow placeholders run opposite to the boxes here: 300 is Camera3, 301 Camera2 and
        // 302 the box itself. In the one-damper box 300 is the box's own flow.
        EXPECT_EQ(word.documento.segnaposto.value(300), QStringLiteral("4000"));
        EXPECT_EQ(word.documento.segnaposto.value(301), QStringLiteral("6000"));
        EXPECT_EQ(word.documento.segnaposto.value(302), QStringLiteral("3000"));
        const QStringList attese = {QStringLiteral("replace 7 type 8"), QStringLiteral("replace 77 type 8"),
                                    QStringLiteral("replace 8 type 28")};
        // Keeps the replace calls in their order, so comparing the whole list also catches an
        // extra, missing or swapped replacement.
        QStringList sostituzioni = word.chiamate.filter(QStringLiteral("replace"));
        EXPECT_EQ(sostituzioni, attese);
    }
}

} // namespace

namespace {

// The value tokens, short descriptions and tender placeholders of a
// table of boxes, as a golden dump.
TEST_F(CamereTesti, TokensAndDescriptionsDump) {
    struct Caso {
        const char* nome;
        int tipo;
        // The option lists are for the box, Camera2 and Camera3; the empty defaults let a row stop
        // at the boxes its kind has.
        std::vector<std::pair<int, int>> opzioni, opzioni2 = {}, opzioni3 = {};
    };
    const std::vector<Caso> casi = {
        {"6 galvanised damper", 6, {{21, 0}, {26, 61}, {27, 64}}},
        {"6 internal aluminium damper", 6, {{21, 544}, {26, 62}, {27, 65}}},
        {"6 opening", 6, {{21, 52}, {26, 63}}},
        {"7 galvanised, return aluminium internal", 7, {{21, 0}, {27, 64}}, {{37, 546}, {41, 93}, {42, 96}}},
        {"7 opening, return opening", 7, {{21, 52}}, {{37, 535}}},
        {"8 recirculation fitted, all aluminium",
         8,
         {{37, 0}, {42, 96}},
         {{43, 537}, {45, 102}},
         {{37, 546}, {41, 94}, {42, 96}}},
        {"8 no recirculation damper, mixed materials",
         8,
         {{37, 0}, {42, 95}},
         {{43, 538}},
         {{37, 0}, {42, 96}}},
    };
    QString text;
    QTextStream out(&text);
    for (const Caso& c : casi) {
        CCamereMiscela& b = Box(c.tipo);
        // Sizes, counts and flows are the same in every case, so the differences between cases in
        // the dump come from the kind and the options.
        Serranda(b, 1000, 510, 2);
        b.Portata = 5000;
        for (const auto& [k, v] : c.opzioni)
            Opzione(b, k, v);
        if (CCamereMiscela* c2 = b.Camera2.get()) {
            Serranda(*c2, 800, 610, 1);
            c2->Portata = 3000;
            for (const auto& [k, v] : c.opzioni2)
                Opzione(*c2, k, v);
        }
        if (CCamereMiscela* c3 = b.Camera3.get()) {
            Serranda(*c3, 900, 510, 2);
            c3->Portata = 2000;
            for (const auto& [k, v] : c.opzioni3)
                Opzione(*c3, k, v);
        }
        out << c.nome << "\n";
        // The brackets keep a blank token, "[ ]", apart from an empty one, "[]".
        for (const int id : {1, 2, 3, 4, 5, 6, 7, 66, 67, 68})
            out << "  token " << id << " [" << Token(b, id) << "]\n";
        for (const QString& r : Breve(b))
            out << "  short [" << r << "]\n";
        WordRegistrato word;
        // The call fills word, so the loops over its placeholders and log must come after this
        // statement. The result prints as 1 or 0.
        out << "  tender text " << b.FillSchedaTecnica(nullptr, &word, c.tipo) << ":";
        for (auto it = word.documento.segnaposto.cbegin(); it != word.documento.segnaposto.cend(); ++it)
            out << " [" << it.key() << "]=" << it.value();
        out << "\n   " << word.chiamate.join(QStringLiteral(", ")) << "\n";
    }
    out.flush();
    EXPECT_TRUE(zantest::matchesGolden(text.toUtf8(),
                                       QStringLiteral("tests/sections/mixing/golden/testi_camere.txt")));
}

} // namespace
