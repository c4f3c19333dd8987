// The fan section's report texts: value tokens, the cut of long texts,
// short description, price-detail rows and the tender text.
#include "tests/sections/fans/VentPrezziFixture.h"

#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Numbers.h"
#include "sections/fans/VentTesti.h"
#include "sections/framework/OfferDocument.h"

using namespace zan;

namespace {

class VentTesti : public zantest::VentFixture {
protected:
    QString Token(CVentMandata& v, int id) {
        QString out = QStringLiteral("unset");
        v.GetDescrizioneTecnica(id, QStringLiteral("/v%1").arg(id), out);
        return out;
    }
    static QString P(int id) { return thePrintTextTable.Text(id); }
};

// The tender-text document and word processor, recording what the
// section asks of them.
class DocumentoRegistrato : public CDocumentoCapitolato {
public:
    void Attiva() override { chiamate << QStringLiteral("Attiva"); }
    void AzzeraFormatoRicerca() override { chiamate << QStringLiteral("AzzeraFormato"); }
    void CopiaTutto() override { chiamate << QStringLiteral("CopiaTutto"); }
    void ChiudiSenzaSalvare() override { chiamate << QStringLiteral("Chiudi"); }
    void SostituisciSegnaposto(int chiave, const QString& valore) override {
        chiamate << QStringLiteral("[%1]=%2").arg(chiave).arg(valore);
        valori[chiave] = valore;
    }
    QStringList chiamate;
    QMap<int, QString> valori;
};

class WordRegistrato : public CDocumentoWord {
public:
    void FiltraCapitolati(const QString& filtro) override { filtri << filtro; }
    CDocumentoCapitolato* InsertCapitolato(int idSezione) override {
        inseriti << idSezione;
        return conDocumento ? &documento : nullptr;
    }
    bool ReplaceTesto(CDocumentoCapitolato&, int, CBaseSect*) override { return true; }
    QStringList filtri;
    QList<int> inseriti;
    bool conDocumento = true;
    DocumentoRegistrato documento;
};

// Tokens the fan does not know, and fixed texts.
TEST_F(VentTesti, UnknownAndFixedTokens) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    // The fan has no pressure drop of its own: its sheet gives the line's.
    for (const int id : {8, 15, 16, 19, 70060, 99999})
        EXPECT_EQ(Token(*v, id), QStringLiteral("#Err 01")) << id;
    // The length, size and weight of every section's sheet are the section's own.
    EXPECT_EQ(Token(*v, 70000), QStringLiteral("%1 mm").arg(v->GetLunghezza()));
    EXPECT_EQ(Token(*v, 70010),
              QStringLiteral("%1 x %2 mm").arg(int(v->LarghezzaScheda())).arg(v->GetAltezza()));
    QString peso;
    v->CBaseSect::GetDescrizioneTecnica(70020, QStringLiteral("/v70020"), peso);
    EXPECT_EQ(Token(*v, 70020), peso);
    EXPECT_EQ(Token(*v, 5), P(93260));
    EXPECT_EQ(Token(*v, 29), P(93180));
    EXPECT_EQ(Token(*v, 17), QStringLiteral(" ")); // a condition that fails keeps the blank
}

// Figures that depend on the fan arrangement.
TEST_F(VentTesti, FiguresOfTwinsAndTwoFans) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    v->portata = 10000;
    v->potenzaAssorbita = 3.456;
    v->diametro = 400;
    v->motore.kw = 4;
    const struct Caso {
        int numDoppio;
        double perc;
        short zwall;
        const char *portata, *potenza, *diametro, *motore;
    } casi[] = {
        {0, 100, 1, "10000", "3.46", "400", "4"},
        {1, 100, 1, "2x10000", "2 x 3.46", "2x400", "2x 4"},
        {1, 60, 1, "2x5000", "2 x 2.07", "2x400", "2x 4"},
        {2, 100, 1, "2x10000", "3.46", "2x400", "2x 4"},
        {2, 50, 1, "2x5000", "2 x 1.73", "2x400", "2x 4"},
        {0, 100, 6, "10000", "3.46", "400", "6x 4"},
    };
    for (const Caso& c : casi) {
        v->numDoppio = c.numDoppio;
        v->percVentilatore = c.perc;
        v->ZWALL = c.zwall;
        SCOPED_TRACE(testing::Message() << c.numDoppio << " " << c.perc << " " << c.zwall);
        EXPECT_EQ(Token(*v, 1), QLatin1String(c.portata));
        EXPECT_EQ(Token(*v, 140), QLatin1String(c.potenza));
        EXPECT_EQ(Token(*v, 9), QLatin1String(c.diametro));
        EXPECT_EQ(Token(*v, 7), QLatin1String(c.motore));
    }
    v->extrapress = 0;
    v->staticautile = 250.7;
    EXPECT_EQ(Token(*v, 2), QStringLiteral("250"));
    v->extrapress = 40;
    EXPECT_EQ(Token(*v, 2), QStringLiteral("250+40"));
    v->perditeInterne = 0;
    EXPECT_EQ(Token(*v, 3), QStringLiteral("-"));
    v->perditeInterne = 180;
    EXPECT_EQ(Token(*v, 3), QStringLiteral("180"));
}

// The pressure class of option 159's values 686 and 687 by the whole
// total pressure.
TEST_F(VentTesti, PressureClassBoundaries) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    const std::tuple<int, double, int> casi[] = {
        {686, 300.9, 157376}, {686, 1500, 157377}, {686, 1501, 157378}, {687, 301, 157381},
        {410, 50, 12841},     {411, 50, 12850},    {431, 50, 12911}};
    for (const auto& [valore, p, testo] : casi) {
        zantest::Opzione(*v, 159, valore);
        v->datiFunzionamento.Setptotfu(p);
        EXPECT_EQ(Token(*v, 190), P(testo)) << valore << " " << p;
    }
    zantest::Opzione(*v, 159, 999);
    EXPECT_EQ(Token(*v, 190), QString());
}

// The cut of a long text, and its continuation on token 100000.
TEST_F(VentTesti, LongTextCut) {
    const QString a(100, QLatin1Char('a')), b(29, QLatin1Char('b')), c(19, QLatin1Char('c'));
    const QString blank = QStringLiteral(" ");
    const struct Caso {
        const char* nome;
        QString testo, risposta, resto;
    } casi[] = {
        {"119 characters", QString(119, QLatin1Char('x')), QString(119, QLatin1Char('x')), QString()},
        {"blanks at 100 and 130", a + blank + b + blank + c, a, b + blank + c},
        {"no blank", QString(130, QLatin1Char('x')), QString(), QString(130, QLatin1Char('x'))},
        {"a blank at 120 exactly", QString(120, QLatin1Char('x')) + blank + QStringLiteral("yy"),
         QString(120, QLatin1Char('x')), QStringLiteral("yy")},
    };
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        v->TestoContinua.clear();
        EXPECT_EQ(v->TagliaTesto(k.testo), k.risposta);
        EXPECT_EQ(v->TestoContinua, k.resto);
    }
    EXPECT_EQ(QString(a + blank + b + blank + c).mid(101).size(), 49);
    // The custom-length mode prints texts whole.
    o.LunghezzeCustom = true;
    v->TestoContinua.clear();
    EXPECT_EQ(v->TagliaTesto(QString(130, QLatin1Char('x'))), QString(130, QLatin1Char('x')));
    o.LunghezzeCustom = false;

    // Token 100000: empty without a rest; a rest cut again; a rest without a
    // blank in reach printed in pieces of 120 characters, never lost.
    v->TestoContinua.clear();
    EXPECT_EQ(Token(*v, 100000), QString());
    v->TestoContinua = QString(250, QLatin1Char('z'));
    EXPECT_EQ(Token(*v, 100000), QString(120, QLatin1Char('z')));
    EXPECT_EQ(Token(*v, 100000), QString(120, QLatin1Char('z')));
    EXPECT_EQ(Token(*v, 100000), QString(10, QLatin1Char('z')));
    EXPECT_EQ(Token(*v, 100000), QString());
}

// The twin text through the inverter's token: cut, then continued.
TEST_F(VentTesti, TwinTextTokenAndItsContinuation) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 9);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->numDoppio, 2);
    o.TipoCostruzione = 0;
    ASSERT_TRUE(v->SetValoreAccessorio(opzvent::Gemellare, 581));
    const QString tutto = P(148010);
    ASSERT_GE(tutto.size(), 120);
    const QString primo = Token(*v, 178);
    const QString secondo = Token(*v, 100000);
    EXPECT_FALSE(primo.isEmpty());
    EXPECT_LE(primo.size(), 120);
    EXPECT_EQ(primo + QStringLiteral(" ") + secondo, tutto);
    ASSERT_TRUE(v->SetValoreAccessorio(opzvent::Gemellare, 582));
    EXPECT_TRUE(Token(*v, 178).contains(QStringLiteral("50%"))) << Token(*v, 178).toStdString();
    o.TipoCostruzione = 2;
    v->varianteB = true;
    EXPECT_EQ(Token(*v, 178), P(11395));
}

// The twin text's four pieces of the tender text.
TEST(VentTestiRegole, TwinTextPieces) {
    const QString d = QStringLiteral("Two twin fans side by side each with its own damper fitted ok");
    ASSERT_EQ(d.size(), 61);
    const auto p = PezziGemellati(d);
    EXPECT_EQ(p[0], QStringLiteral("Two twin fans side by side each with its own damper fitted"));
    EXPECT_EQ(p[1], QStringLiteral("ok"));
    EXPECT_EQ(p[2], QString());
    EXPECT_EQ(p[3], QString());
    for (const QString& x : PezziGemellati(QString()))
        EXPECT_TRUE(x.isEmpty());
}

TEST(VentTestiRegole, PoleTextsAndFormats) {
    EXPECT_EQ(TestoPoli(0, false), QStringLiteral("2 poli"));
    EXPECT_EQ(TestoPoli(3, true), QStringLiteral("4/6"));
    EXPECT_EQ(TestoPoli(6, false), QStringLiteral("8 poli"));
    for (const int t : {-1, 7, 1111})
        EXPECT_EQ(TestoPoli(t, false), QStringLiteral("-")) << t;
    EXPECT_EQ(FormatoUnNumero(QStringLiteral("Area %.2f m2"), 3.14159), QStringLiteral("Area 3.14 m2"));
    EXPECT_EQ(FormatoUnNumero(QStringLiteral("100%% %.1f"), 2), QStringLiteral("100% 2.0"));
    // A text that printf would misread keeps its words and gets the value after them.
    EXPECT_EQ(FormatoUnNumero(QStringLiteral("Area %s"), 2), QStringLiteral("Area %s 2"));
    EXPECT_EQ(FormatoUnNumero(QStringLiteral("%f %f"), 2), QStringLiteral("%f %f 2"));
    EXPECT_EQ(FormatoUnNumero(QStringLiteral("Area"), 2.5), QStringLiteral("Area 2.5"));
}

// Plug-fan tokens of both makers.
TEST_F(VentTesti, PlugFanTokensByMaker) {
    COffer o;
    CVentMandata* comefri = UnitaConVentilatore(o, 2);
    ASSERT_TRUE(comefri);
    EXPECT_EQ(Token(*comefri, 92), comefri->datiFunzionamento.Designazione().trimmed());
    EXPECT_EQ(Token(*comefri, 10), P(93256));
    EXPECT_EQ(Token(*comefri, 165), QStringLiteral("IP 55"));
    EXPECT_EQ(Token(*comefri, 120), QStringLiteral(" ")); // no belt drive
    COffer o2;
    CVentMandata* ziehl = UnitaConVentilatore(o2, 7); // series 2
    ASSERT_TRUE(ziehl);
    EXPECT_EQ(Token(*ziehl, 92), QString());
    EXPECT_EQ(Token(*ziehl, 10), P(93257));
    zantest::Opzione(*ziehl, opzvent::GenereMotore, 584);
    EXPECT_EQ(Token(*ziehl, 162), P(155975));
    EXPECT_EQ(Token(*ziehl, 177), QStringLiteral(" "));
    EXPECT_EQ(Token(*ziehl, 158), QStringLiteral("-"));
    EXPECT_EQ(Token(*ziehl, 165), QStringLiteral("IP 55"));
    COffer o3;
    CVentMandata* ziehl1 = UnitaConVentilatore(o3, 3);
    ASSERT_TRUE(ziehl1);
    EXPECT_EQ(Token(*ziehl1, 10), P(93255));
    // An AC series fan gives its inverter frequency at the working point,
    // which its highest frequency bounds.
    const double frequenza = ziehl1->datiFunzionamento.Inverter1();
    ASSERT_GT(frequenza, 0);
    EXPECT_LE(frequenza, ziehl1->datiFunzionamento.FrequenzaMassima());
    EXPECT_EQ(Token(*ziehl1, 158), QString::number(std::lround(frequenza)));
    zantest::Opzione(*ziehl1, opzvent::GenereMotore, 584);
    EXPECT_EQ(Token(*ziehl1, 162), P(155970));
}

// The belt-drive tokens follow the pulley that sits on each shaft.
TEST_F(VentTesti, BeltDriveTokens) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    v->codPulMot = QStringLiteral("PUL SPZ90/1");
    v->codPulVent = QStringLiteral("PUL SPZ150/1");
    v->bussolaMot = QStringLiteral("1610");
    v->bussolaVent = QStringLiteral("2012");
    v->motore.diamAlberoMotore = 24;
    v->diamAlberoVent = 20;
    v->numCinghie = 2;
    v->codCinghia = QStringLiteral("SPZ1400");
    for (const bool invertite : {false, true}) {
        v->puleggeInvertite = invertite;
        SCOPED_TRACE(invertite);
        EXPECT_EQ(Token(*v, 120), invertite ? QStringLiteral("SPZ90/1") : QStringLiteral("SPZ150/1"));
        EXPECT_EQ(Token(*v, 121), invertite ? QStringLiteral("SPZ150/1") : QStringLiteral("SPZ90/1"));
        EXPECT_EQ(Token(*v, 122), invertite ? QStringLiteral("2012-24") : QStringLiteral("1610-24"));
        EXPECT_EQ(Token(*v, 123), invertite ? QStringLiteral("1610-20") : QStringLiteral("2012-20"));
        EXPECT_EQ(Token(*v, 150), QStringLiteral("N° 2 SPZ1400"));
    }
    zantest::Opzione(*v, opzvent::MotoriPerVentilatore, 580);
    v->puleggeInvertite = false;
    EXPECT_EQ(Token(*v, 150), QStringLiteral("N° 4 SPZ1400"));
}

// The fan's specific power: mode 1 the unit figure, mode 2 the fans'
// figure (kind 3) whenever kind 0 has one; other modes none.
TEST_F(VentTesti, SpecificFanPowerByMode) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    const double f0 = o.CalcolaSFP(0, v->GetPosizione()), f3 = o.CalcolaSFP(3, v->GetPosizione());
    ASSERT_GT(f0, 0) << "a chosen demo fan has its SFP";
    const auto valore = [](const QString& etichetta, double x) -> QString {
        return etichetta + QString::asprintf(" %.2f W/l/s", x);
    };
    o.STAMPASFP = 1;
    EXPECT_EQ(Token(*v, 180), f0 > 0 ? valore(P(20015), f0) : P(20015) + QStringLiteral(" N.A."));
    o.STAMPASFP = 2;
    EXPECT_EQ(Token(*v, 180), f0 > 0 ? valore(P(20025), f3) : P(20025) + QStringLiteral(" N.A."));
    o.STAMPASFP = 0;
    EXPECT_EQ(Token(*v, 180), QStringLiteral("N.A."));
}

// A fan whose specific power figures differ by kind: 3 W/l/s for the
// unit's figure (kind 0), 2 W/l/s for the fan's own (kind 3), at 1 m3/s.
class VentConSFP : public CVentMandata {
public:
    double GetPotenzaSFP1() const override { return 2; }
    double GetPotenzaSFP2() const override { return 3; }
    double GetPortataVentilatore() const override { return 3600; }
};

// Mode 2 prints the fan's own figure (kind 3) whenever the unit's figure
// (kind 0) is there; mode 1 the unit's figure.
TEST_F(VentTesti, SpecificFanPowerModeTwoPrintsTheFansFigure) {
    COffer o;
    CVentMandata* demo = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(demo);
    const int indice = demo->GetPosizione() - 1;
    auto* v = new VentConSFP;
    const std::unique_ptr<CBaseSect> sostituito = o.SetSezione(indice, v);
    ASSERT_TRUE(sostituito);
    // The new fan takes the replaced one's options and validity in the unit.
    v->Accessori = sostituito->Accessori;
    v->Valida = sostituito->Valida;
    v->Offerta = &o;
    QString why;
    ASSERT_TRUE(ApplicaVentDemo(*v, 0, &why)) << why.toStdString();
    ASSERT_TRUE(v->IsValida());
    ASSERT_DOUBLE_EQ(o.CalcolaSFP(0, v->GetPosizione()), 3);
    ASSERT_DOUBLE_EQ(o.CalcolaSFP(3, v->GetPosizione()), 2);
    o.STAMPASFP = 1;
    EXPECT_EQ(Token(*v, 180), P(20015) + QStringLiteral(" 3.00 W/l/s"));
    o.STAMPASFP = 2;
    EXPECT_EQ(Token(*v, 180), P(20025) + QStringLiteral(" 2.00 W/l/s"));
}

// Two lines for a valid fan, none for a fan that is not chosen.
TEST_F(VentTesti, ShortDescription) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    QStringList righe;
    v->rigaselezionata = -1;
    v->GetDescrizioneBreve(righe);
    EXPECT_TRUE(righe.isEmpty());
}

// The price-detail rows of the demo fans and their tender texts.
TEST_F(VentTesti, PriceDetailAndTenderTextsOfTheDemoFans) {
    QString text;
    QTextStream out(&text);
    for (int n = 0; n < int(VentiDemo().size()); ++n) {
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, n);
        ASSERT_TRUE(v);
        v->BuildPrezzi();
        CCoreGrid g;
        ASSERT_TRUE(g.LoadLayout(zantest::stage(QStringLiteral("rpt")) + QLatin1Char('/'),
                                 QStringLiteral("empty.ogl")));
        const int prima = g.GetRowCount();
        v->FillDatiComponenti(&g);
        out << VentiDemo()[size_t(n)].nome << "\n";
        for (int r = prima + 1; r <= g.GetRowCount(); ++r) {
            out << " ";
            for (const int c : {3, 18, 22, 25, 30, 35, 40}) {
                const QString t = g.GetValueRowCol(r, c);
                if (!t.isEmpty()) out << " |" << c << " " << t;
            }
            out << "\n";
        }
        WordRegistrato word;
        EXPECT_TRUE(v->FillSchedaTecnica(nullptr, &word, 21));
        out << "  tender text " << word.inseriti.value(0) << ":";
        for (const QString& c : word.documento.chiamate)
            out << " " << c;
        out << "\n";
    }
    out.flush();
    EXPECT_TRUE(zantest::matchesGolden(text.toUtf8(),
                                       QStringLiteral("tests/sections/fans/golden/dettaglio_demo.txt")));
}

// The motor row prints the first price item, the motor's, with its list
// price and discount, on both product lines: a belt-driven fan's priced
// motor, a plug fan's zero line (its motor is priced within the fan item).
TEST_F(VentTesti, MotorRowPrintsTheMotorItem) {
    const struct {
        int fan, linea;
        bool prezzato;
    } casi[] = {{0, 1, true}, {2, 1, false}, {7, 1, false}, {2, 2, false}};
    for (const auto& c : casi) {
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, c.fan);
        ASSERT_TRUE(v);
        SetLineaProdotto(c.linea);
        v->BuildPrezzi();
        ASSERT_FALSE(v->Prezzi.empty());
        CCoreGrid g;
        ASSERT_TRUE(g.LoadLayout(zantest::stage(QStringLiteral("rpt")) + QLatin1Char('/'),
                                 QStringLiteral("empty.ogl")));
        const int prima = g.GetRowCount();
        v->FillDatiComponenti(&g);
        int riga = -1;
        for (int r = prima + 1; r <= g.GetRowCount() && riga < 0; ++r)
            if (g.GetValueRowCol(r, 3).startsWith(QStringLiteral("Motore"))) riga = r;
        ASSERT_GE(riga, 0) << c.fan;
        for (const int col : {18, 22, 25, 30, 35})
            EXPECT_FALSE(g.GetValueRowCol(riga, col).isEmpty())
                << c.fan << " line " << c.linea << " col " << col;
        EXPECT_EQ(g.GetValueRowCol(riga, 18), QStringLiteral("€ ") + FormatCurrency(v->Prezzi[0].Importo()));
        EXPECT_EQ(v->Prezzi[0].Importo() > COleCurrency(), c.prezzato) << c.fan << " line " << c.linea;
        SetLineaProdotto(1);
    }
}

// The tender-text document: the fan's own id by its kind, no document
// when the word processor has none for it.
TEST_F(VentTesti, TenderTextIdAndMissingDocument) {
    const std::pair<int, int> casi[] = {{0, 21}, {2, 210}, {3, 210}, {7, 211}};
    for (const auto& [n, id] : casi) {
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, n);
        ASSERT_TRUE(v);
        WordRegistrato word;
        EXPECT_TRUE(v->FillSchedaTecnica(nullptr, &word, 99));
        EXPECT_EQ(word.inseriti.value(0), id) << n;
        EXPECT_TRUE(word.filtri.contains(QStringLiteral("IDSEZIONE = %1").arg(id))) << n;
        WordRegistrato senza;
        senza.conDocumento = false;
        EXPECT_FALSE(v->FillSchedaTecnica(nullptr, &senza, 99));
        EXPECT_TRUE(senza.documento.chiamate.isEmpty());
    }
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->FillSchedaTecnica(nullptr, nullptr, 21));
    v->motore.tipo = -1;
    WordRegistrato word;
    EXPECT_TRUE(v->FillSchedaTecnica(nullptr, &word, 21));
    EXPECT_EQ(word.documento.valori.value(89), QString());
}

} // namespace
