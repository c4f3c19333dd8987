// The recovery section's shared value tokens (damper, grille, joint and
// control lines, the season figures of the two results and the print
// gates), its dampers' sheet-metal blocks, its offer-document writes and the
// damper side captions.
#include "airprops/gas/Gas.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Numbers.h"
#include "platform/grid/GridModel.h"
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
    // Key and value are kept together and the value is quoted, so a placeholder replaced by an
    // empty text still shows up in the list as ''.
    void SostituisciSegnaposto(int chiave, const QString& valore) override {
        chiamate << QStringLiteral("[%1] '%2'").arg(chiave).arg(valore);
    }
    QStringList chiamate;
};

// The word processor: every call goes into the document's list, in order.
class WordRegistrato : public CDocumentoWord {
public:
    // Just a reference is kept, so the document must be created before the word processor and
    // outlive it.
    explicit WordRegistrato(DocumentoRegistrato& d) : documento(d) {}
    void FiltraCapitolati(const QString& filtro) override {
        documento.chiamate << QStringLiteral("filter '%1'").arg(filtro);
    }
    // The same document is returned for each insertion. Its calls and those of the word processor
    // therefore end up in one list, which shows their order across both objects.
    CDocumentoCapitolato* InsertCapitolato(int idSezione) override {
        documento.chiamate << QStringLiteral("insert %1").arg(idSezione);
        return &documento;
    }
    // The document passed in is ignored and success is reported each time. What gets recorded is
    // which section fills the text, with -1 standing for no section.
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
    // The text starts as "unset", so a token that writes nothing is told apart from one that
    // writes an empty text or a blank.
    static QString Token(CRecuperatoreSect& s, int id) {
        QString out = QStringLiteral("unset");
        s.GetDescrizioneTecnica(id, QStringLiteral("/v%1").arg(id), out);
        return out;
    }
    // A null v1 leaves "(V1)" in the text as it stands, while an empty but non-null one would
    // remove it. The expected texts without a material pass QString() for this reason. The text is
    // taken by value, so the caller's string is not changed.
    static QString Con(QString t, const QString& v1, const QString& v2, const QString& v4) {
        if (!v1.isNull()) t.replace(QStringLiteral("(V1)"), v1);
        t.replace(QStringLiteral("(V2)"), v2);
        t.replace(QStringLiteral("(V4)"), v4);
        return t;
    }
};

TEST_F(RecuperatoreTesti, DamperGrilleJointAndControlTokens) {
    using Imposta = std::function<void(CRecuperatoreSect&)>;
    // The expected text is a function and not a string, so it is worked out after the unit has
    // been built and the options of the case have been set.
    struct Caso {
        const char* nome;
        int tipo, token;
        Imposta imposta;
        std::function<QString()> atteso;
    };
    const auto d = [](CRecuperatoreSect& s, int n) -> CSerrandeSect& { return *s.GetSerranda(n); };
    // The expected flows go through FormatNumber, so the comparison does not depend on how
    // thousands are grouped.
    const QString flusso5000 = FormatNumber(5000, 0), flusso4500 = FormatNumber(4500, 0),
                  flusso7000 = FormatNumber(7000, 0);
    // The air path of a damper depends on the type. Damper 1 carries 5000 in a plate (22) and 4500
    // in a wheel (23), and damper 3 the other way round. Option 197 = 541 switches to the text
    // without a material and 547 to the internal damper's text. Some tokens answer with a blank
    // and others with an empty text when there is nothing to say, and the exact comparison keeps
    // the two apart.
    const Caso casi[] = {
        {"plate, damper 1: galvanised outdoor-air damper", 22, 30,
         [&](CRecuperatoreSect& s) { Opzione(d(s, 1), 94, 253); },
         [&]() -> QString {
             return QStringLiteral("N°2 ") + Con(P(102520), P(98360), QStringLiteral("600x400"), flusso5000);
         }},
        {"wheel, damper 1: aluminium exhaust damper", 23, 30,
         [&](CRecuperatoreSect& s) { Opzione(d(s, 1), 94, 254); },
         [&]() -> QString {
             return QStringLiteral("N°2 ") + Con(P(102530), P(98370), QStringLiteral("600x400"), flusso4500);
         }},
        {"plate, damper 1 absent: the opening, no material", 22, 30,
         [&](CRecuperatoreSect& s) { Opzione(d(s, 1), 197, 541), Opzione(d(s, 1), 94, 253); },
         [&]() -> QString {
             return QStringLiteral("N°2 ") + Con(P(156000), QString(), QStringLiteral("600x400"), flusso5000);
         }},
        {"plate, damper 3 internal", 22, 39, [&](CRecuperatoreSect& s) { Opzione(d(s, 3), 197, 547); },
         [&]() -> QString {
             return QStringLiteral("N°1 ") + Con(P(156130), P(98360), QStringLiteral("700x400"), flusso4500);
         }},
        {"wheel, damper 3 absent", 23, 39, [&](CRecuperatoreSect& s) { Opzione(d(s, 3), 197, 541); },
         [&]() -> QString {
             return QStringLiteral("N°1 ") + Con(P(156000), QString(), QStringLiteral("700x400"), flusso5000);
         }},
        {"damper 1 on the upper deck", 22, 30, [&](CRecuperatoreSect& s) { d(s, 1).OnTop = 1; },
         []() -> QString { return QStringLiteral(" "); }},
        {"recirculation damper with the return-line flow", 22, 35,
         [&](CRecuperatoreSect& s) { Opzione(d(s, 2), 121, 315); },
         [&]() -> QString {
             return QStringLiteral("N°1 ") + Con(P(102540), P(98370), QStringLiteral("500x300"), flusso7000);
         }},
        {"recirculation damper absent", 22, 35, [&](CRecuperatoreSect& s) { Opzione(d(s, 2), 121, 316); },
         []() -> QString { return QString(""); }},
        {"recirculation text, aluminium", 22, 16, [&](CRecuperatoreSect& s) { Opzione(d(s, 2), 121, 315); },
         [&]() -> QString { return P(98410); }},
        {"recirculation text, galvanised", 22, 16, [](CRecuperatoreSect&) {},
         [&]() -> QString { return P(98420); }},
        {"recirculation text, absent", 22, 16, [&](CRecuperatoreSect& s) { Opzione(d(s, 2), 121, 316); },
         []() -> QString { return QString(""); }},
        {"damper 1 joint", 22, 32, [&](CRecuperatoreSect& s) { Opzione(d(s, 1), 92, 244); },
         [&]() -> QString { return P(11540); }},
        {"damper 3 without joint", 22, 41, [&](CRecuperatoreSect& s) { Opzione(d(s, 3), 92, 245); },
         []() -> QString { return QString(""); }},
        {"damper 1 grille", 22, 331, [&](CRecuperatoreSect& s) { Opzione(d(s, 1), 91, 242); },
         [&]() -> QString { return P(11690); }},
        {"damper 3 grille", 23, 412, [&](CRecuperatoreSect& s) { Opzione(d(s, 3), 91, 242); },
         [&]() -> QString { return P(11690); }},
        {"damper 1 option 93", 22, 332, [&](CRecuperatoreSect& s) { Opzione(d(s, 1), 93, 246); },
         [&]() -> QString { return P(11750); }},
        {"damper 3 option 93 other", 22, 411, [&](CRecuperatoreSect& s) { Opzione(d(s, 3), 93, 247); },
         []() -> QString { return QString(""); }},
        {"damper 2 option 120", 22, 161, [&](CRecuperatoreSect& s) { Opzione(d(s, 2), 120, 313); },
         [&]() -> QString { return P(11750); }},
        {"damper 2 option 120 other: a blank", 22, 161,
         [&](CRecuperatoreSect& s) { Opzione(d(s, 2), 120, 312); },
         []() -> QString { return QStringLiteral(" "); }},
        {"damper 1 manual control", 22, 333, [&](CRecuperatoreSect& s) { Opzione(d(s, 1), 157, 405); },
         [&]() -> QString { return P(11560); }},
        {"damper 3 actuator: no manual control", 22, 413,
         [&](CRecuperatoreSect& s) { Opzione(d(s, 3), 157, 406); }, []() -> QString { return QString(""); }},
        {"damper 2 manual control", 22, 162, [&](CRecuperatoreSect& s) { Opzione(d(s, 2), 158, 407); },
         [&]() -> QString { return P(11560); }},
        {"bypass", 22, 34, [](CRecuperatoreSect& s) { Opzione(s, 89, 237); },
         [&]() -> QString { return P(12110); }},
        {"no bypass: a blank", 22, 34, [](CRecuperatoreSect& s) { Opzione(s, 89, 236); },
         []() -> QString { return QStringLiteral(" "); }},
        {"speed controller", 23, 169, [](CRecuperatoreSect& s) { Opzione(s, 169, 455); },
         [&]() -> QString { return P(156050); }},
        {"no speed controller", 23, 169, [](CRecuperatoreSect&) {}, [&]() -> QString { return P(156040); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        RecuperatoreLungo& s = Unita(c.tipo);
        c.imposta(s);
        // The strings are converted to std::string so that a failing comparison prints them as
        // readable text.
        EXPECT_EQ(Token(s, c.token).toStdString(), c.atteso().toStdString());
    }
}

} // namespace

namespace {

// Distinct figures in the two results: the main one (M) and the check one (C).
void Risultati(CRecuperatoreSect& s) {
    SRecuResult& M = s.Risultato;
    SRecuResult& C = s.RisultatoVerifica;
    M.rXESPULSA = 4.26, C.rXESPULSA = 7.04;
    // The two results are filled in different members here: the main one in rTESPULSAR and the
    // check one in rTESPULSA. Token 54 must therefore change both the result and the member with
    // the design season, giving 18.5 or 12.25.
    M.rTESPULSAR = 18.5, C.rTESPULSA = 12.25;
    M.rURESPULSAR = 61.6, C.rURESPULSA = 44;
    M.rDPESPULSA = 131, C.rDPESPULSA = 123;
    M.rDPESTERNAREALE = 90.2, C.rDPESTERNAREALE = 87.5;
    M.rRENDLATO1 = 72.346, M.rRENDERP = 70.1, M.rRENDLATO2 = 60;
    C.rRENDLATO1 = 65.5, C.rRENDLATO2 = 55.25;
    M.rRAPPTEMP1 = 0.5, C.rRAPPTEMP1 = 0.76;
}

TEST_F(RecuperatoreTesti, SeasonFiguresFollowTheDesignSeasonAndThePrintGates) {
    // The fields h and e are the print gates, set into STAMPAINVERNO and VERIFICA below. They are
    // independent of the two season boxes, so a case can open a gate for a season that was not the
    // design one.
    struct Caso {
        const char* nome;
        int token;
        bool inverno, estateSolo, h, e;
        const char* atteso;
    };
    // inverno: the winter box; estateSolo: the summer box with the winter one off.
    const Caso casi[] = {
        {"winter design: winter humidity from the main result", 44, true, false, true, false, "4.3"},
        {"summer only: winter humidity from the check result", 44, false, true, true, false, "7.0"},
        {"winter humidity without the winter gate", 44, true, false, false, true, " "},
        {"winter design: summer humidity from the check result", 46, true, false, false, true, "7.0"},
        {"summer figure without the check gate", 46, true, false, true, false, " "},
        {"winter design: exhaust outlet of the check result", 54, true, false, false, true, "12.25"},
        {"summer only: the wheel's exhaust outlet of the main result", 54, false, true, false, true, "18.5"},
        {"summer only: outlet humidity as a whole number", 55, false, true, false, true, "62"},
        {"winter design: outlet humidity", 55, true, false, false, true, "44"},
        {"winter design: check pressure drop", 57, true, false, false, true, "123"},
        {"summer only: main pressure drop", 57, false, true, false, true, "131"},
        {"exhaust flow", 56, true, false, false, true, "4500"},
        {"summer pressure drop at the unit's density, rounded", 68, true, false, false, true, "88"},
        {"winter efficiencies: side 1 and the ErP figure", 96, true, false, true, false, "72.35 / 70.10"},
        {"summer only: no winter efficiencies", 96, false, true, true, true, "-"},
        {"summer efficiencies of the check result", 97, true, false, false, true, "65.50 / 55.25(humidity)"},
        {"summer only: summer efficiencies of the main result", 97, false, true, false, true,
         "72.35 / 60.00(humidity)"},
        {"summer only: no winter air fractions", 98, false, true, true, true, "-"},
        {"summer only: no second winter air fraction", 120, false, true, true, true, "-"},
        {"winter design: no summer air fraction", 99, true, false, true, true, "-"},
        {"winter design: no second summer air fraction", 121, true, false, true, true, "-"},
        {"temperature ratio of the check result, whatever the gates", 655, true, false, false, false, "0.8"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        RecuperatoreLungo& s = Unita(22);
        // The design season decides which result is the winter one. With the winter box set,
        // winter figures come from the main result and summer figures from the check result; with
        // summer alone they swap. A closed gate leaves a blank, whereas an open gate without
        // efficiencies or air fractions to show gives "-".
        Risultati(s);
        s.CALCOLOINVERNO = c.inverno ? 1 : 0;
        s.CALCOLOESTATE = c.estateSolo ? 1 : 0;
        s.STAMPAINVERNO = c.h ? 1 : 0;
        s.VERIFICA = c.e ? 1 : 0;
        // Rounding is part of what is compared: 61.6 prints as "62", 87.5 as "88", 72.346 as
        // "72.35" and 0.76 as "0.8".
        EXPECT_EQ(Token(s, c.token).toStdString(), c.atteso);
    }
}

TEST_F(RecuperatoreTesti, AKindWithoutSummerKeepsWinterTheDesignSeason) {
    RecuperatoreLungo& s = Unita(23);
    Risultati(s);
    // These boxes would normally make summer the design season and take token 44 from the check
    // result, as "7.0". With senzaEstate set they are overruled, and the main result's 4.26 is
    // printed.
    s.CALCOLOINVERNO = 0;
    s.CALCOLOESTATE = 1;
    s.STAMPAINVERNO = s.VERIFICA = 1;
    s.senzaEstate = true;
    EXPECT_EQ(Token(s, 44), QStringLiteral("4.3"));
    EXPECT_EQ(Token(s, 96), QStringLiteral("72.35 / 70.10"));
    // Zero stands for an ErP figure that is not there, so the efficiency of side 1, 72.346, is
    // printed in both places.
    s.Risultato.rRENDERP = 0;
    EXPECT_EQ(Token(s, 96), QStringLiteral("72.35 / 72.35")) << "the ErP figure falls back to side 1";
}

TEST_F(RecuperatoreTesti, WithoutTheWinterGateTheWinterTokensLeaveABlank) {
    RecuperatoreLungo& s = Unita(22);
    Risultati(s);
    s.CALCOLOINVERNO = 1;
    s.STAMPAINVERNO = 0;
    s.VERIFICA = 1;
    // VERIFICA is set and the design season is winter, so the closed winter gate is the one reason
    // left for these tokens to be blank.
    for (int token : {44, 45, 49, 51, 70, 71, 74, 96, 98, 86, 88, 89}) {
        SCOPED_TRACE(token);
        EXPECT_EQ(Token(s, token), QStringLiteral(" "));
    }
    // The air states of the design conditions with their gate set.
    s.STAMPAINVERNO = 1;
    // The expected humidity ratios are computed from the outdoor states, -5 degrees at 80 % and 32
    // degrees at 50 %, at a pressure of 1.013. RoundTo is applied before printing, so the last
    // digit follows that helper and not the formatting function alone.
    const CGas gas;
    EXPECT_EQ(Token(s, 49), QString::asprintf("%.1f", RoundTo(gas.GetHumidityRatio(-5, 80, 1.013), 1)));
    EXPECT_EQ(Token(s, 48), QString::asprintf("%.1f", RoundTo(gas.GetHumidityRatio(32, 50, 1.013), 1)));
    EXPECT_EQ(Token(s, 86), P(155820));
    EXPECT_EQ(Token(s, 87), P(155830));
    EXPECT_EQ(Token(s, 88), P(155640));
    EXPECT_EQ(Token(s, 91), P(155630));
}

TEST_F(RecuperatoreTesti, TheFilterLinesAreWrittenOnceAndOtherTokensGoToTheFramework) {
    RecuperatoreLungo& s = Unita(22);
    s.TestoFiltri = QStringLiteral("2 cells 592x592");
    // Reading this token has a side effect: it hands out TestoFiltri and empties it. A second
    // reading therefore gives an empty text, and code that needs the lines twice has to keep them.
    EXPECT_EQ(Token(s, 2221), QStringLiteral("2 cells 592x592"));
    EXPECT_EQ(Token(s, 2221), QString("")) << "the work text is emptied";
    QString base = QStringLiteral("unset");
    // The qualified call asks the framework directly. Comparing with its answer, and not with a
    // fixed text, lets the framework's wording change without touching this test.
    s.CBaseSect::GetDescrizioneTecnica(70000, QStringLiteral("/v70000"), base);
    EXPECT_EQ(Token(s, 70000), base) << "the section length is the framework's";
}

TEST_F(RecuperatoreTesti, TheDampersSideCaptions) {
    struct Caso {
        int tipo, lato, testo;
    };
    // Plate and wheel have the captions of dampers 1 and 3 exchanged: 15001 belongs to side 1 of a
    // 22 and to side 3 of a 23, and 15021 the reverse. The recirculation damper keeps 15015 in
    // both. A 0 in the last column stands for no caption, expected for side numbers outside 1 to
    // 3.
    const Caso casi[] = {{22, 1, 15001}, {22, 2, 15015}, {22, 3, 15021}, {23, 1, 15021},
                         {23, 2, 15015}, {23, 3, 15001}, {22, 0, 0},     {23, 4, 0}};
    for (const Caso& c : casi) {
        RecuperatoreLungo& s = Unita(c.tipo);
        EXPECT_EQ(s.GetCodiceExtra(c.lato), c.testo ? T(c.testo) : QString()) << c.tipo << " " << c.lato;
    }
}

TEST_F(RecuperatoreTesti, EachDamperGetsItsCaptionedBlockInTheSheetMetalList) {
    RecuperatoreLungo& s = Unita(23);
    CCoreGrid grid;
    // The grid takes over the parameter object through the unique_ptr.
    grid.SetParam(std::make_unique<grid::GridParam>(0, 20));
    s.GetTestoLamiere(&grid);
    QStringList didascalie;
    int ultima = 0;
    // Rows are counted from 1, and the last one is included. A caption is recognised by its first
    // word in column 3, so other rows there must not begin with "Serranda" or they would be
    // collected as well.
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        if (const QString t = grid.GetValueRowCol(r, 3); t.startsWith(QLatin1String("Serranda"))) {
            didascalie << t;
            // At least one row has to lie between two captions. ultima starts at 0, so the first
            // caption may not stand on row 1 either: the section's own rows come before the
            // dampers.
            EXPECT_GT(r, ultima + 1) << "each caption follows the rows before it";
            ultima = r;
        }
    EXPECT_EQ(didascalie, (QStringList{QStringLiteral("Serranda presa aria esterna "),
                                       QStringLiteral("Serranda di ricircolo "),
                                       QStringLiteral("Serranda di espulsione ")}))
        << "the captions do not change with the section type";
    EXPECT_LT(ultima, grid.GetRowCount()) << "damper 3's own rows follow its caption";
}

TEST_F(RecuperatoreTesti, TheDataSheetWritesThroughTheOfferDocument) {
    // Both runs share the beginning and the end of the list; they differ in the part about the
    // recirculation damper, which option 121 switches on (314) or off (316).
    for (bool ricircolo : {true, false}) {
        SCOPED_TRACE(ricircolo);
        RecuperatoreLungo& s = Unita(22);
        o_->MatInterno = 2;
        Opzione(*s.GetSerranda(2), 121, ricircolo ? 314 : 316);
        DocumentoRegistrato doc;
        WordRegistrato word(doc);
        ASSERT_TRUE(s.FillSchedaTecnica(nullptr, &word, 22));
        // The list is compared in full and in order, so an additional, missing or moved call makes
        // the test fail. The values for 321 to 326 are flow, temperature and humidity, first of
        // the outdoor air and then of the exhaust air.
        QStringList atteso{QStringLiteral("insert 22"),    QStringLiteral("attiva"),
                           QStringLiteral("formato"),      QStringLiteral("[103] '%1'").arg(P(103670)),
                           QStringLiteral("[321] '5000'"), QStringLiteral("[322] '-5'"),
                           QStringLiteral("[323] '80'"),   QStringLiteral("[324] '4500'"),
                           QStringLiteral("[325] '20'"),   QStringLiteral("[326] '50'")};
        // Texts 55 and 56 are both filled from a section of type 27, the type of the outer
        // dampers. The filter is cleared, set to the text's id, and set to the same id once more
        // after the replacement.
        for (int id : {55, 56}) {
            atteso << QStringLiteral("filter ''") << QStringLiteral("filter 'IDSEZIONE = %1'").arg(id)
                   << QStringLiteral("replace 22 with type 27 section")
                   << QStringLiteral("filter 'IDSEZIONE = %1'").arg(id);
        }
        // With the recirculation damper, key 114 gets its text and text 57 is filled from the type
        // 30 damper. Without it, the four keys 114 to 117 are replaced by empty texts, so their
        // placeholders do not stay visible in the offer.
        if (ricircolo) {
            atteso << QStringLiteral("[114] '%1'").arg(P(103990)) << QStringLiteral("filter ''")
                   << QStringLiteral("filter 'IDSEZIONE = 57'")
                   << QStringLiteral("replace 22 with type 30 section")
                   << QStringLiteral("filter 'IDSEZIONE = 57'");
        } else {
            atteso << QStringLiteral("[114] ''") << QStringLiteral("[115] ''") << QStringLiteral("[116] ''")
                   << QStringLiteral("[117] ''");
        }
        // Then the framework's own part: the section's rows, copied and closed.
        atteso << QStringLiteral("filter ''") << QStringLiteral("filter 'IDSEZIONE = 22'")
               << QStringLiteral("attiva") << QStringLiteral("formato")
               << QStringLiteral("replace 22 with type 22 section") << QStringLiteral("copia")
               << QStringLiteral("chiudi");
        EXPECT_EQ(doc.chiamate.join(QLatin1Char('\n')).toStdString(),
                  atteso.join(QLatin1Char('\n')).toStdString());
    }
}

TEST_F(RecuperatoreTesti, WithoutAWordProcessorOrADocumentNothingIsWritten) {
    RecuperatoreLungo& s = Unita(22);
    // The word processor is what is needed here: the data sheet test also passes a null first
    // argument and still gets true.
    EXPECT_FALSE(s.FillSchedaTecnica(nullptr, nullptr, 22));
}

} // namespace
