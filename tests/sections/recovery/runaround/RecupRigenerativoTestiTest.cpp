// The run-around section's texts and figures with result blocks filled by
// hand (as a calculation leaves them): the value tokens of every form and
// both data grids (golden), the coil and separator lines, the formula
// variables, the air pressure drop, the attenuation, the weight, the
// length, the symbol, the price items and the data sheet.
#include "airprops/gas/Gas.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTexts.h"
#include "sections/silencer/Silenziatore.h"
#include "tests/sections/TestiInglesi.h"
#include "tests/sections/recovery/runaround/RigenerativoFixture.h"

#include <QTextStream>
#include <cmath>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

using S = CRecupRigenerativoSect;
using coilcalc::Valore;

class Testi : public RigenerativoFixture {
protected:
    void SetUp() override {
        RigenerativoFixture::SetUp();
        if (HasFatalFailure()) return;
        ApriTestiInglesi();
        if (HasFatalFailure()) return;
        cartella_ = theCartellaReport();
        disegni_ = theCartellaDisegni();
        theCartellaReport() = stage(QStringLiteral("rpt")) + QLatin1Char('/');
        theCartellaDisegni() = stage(QStringLiteral("disegni")) + QLatin1Char('/');
        offer_.LoadSetParametri();
    }
    void TearDown() override {
        theCartellaReport() = cartella_;
        theCartellaDisegni() = disegni_;
        ChiudiTestiInglesi();
        SetLineaProdotto(1);
        RigenerativoFixture::TearDown();
    }

    // A calculated section of the demo unit (size 050) with its three coils
    // of the catalogue and the result blocks a calculation would leave.
    std::unique_ptr<S> calcolata() {
        auto s = sezione();
        EXPECT_TRUE(carica(s->BattRE, 5007));
        EXPECT_TRUE(carica(s->BattRM, 5009));
        EXPECT_TRUE(carica(s->BattFR, 5011));
        s->portata = 5200;
        s->percGlicole = 25, s->tipoglic = 2;
        s->percGlicoleFredda = 30, s->tipoglicFredda = 1;
        riempi(*s);
        EXPECT_TRUE(s->IsValida());
        return s;
    }
    static QString token(S& s, int id) {
        QString out;
        s.GetDescrizioneTecnica(id, QString(), out);
        return out;
    }
    static void griglia(QTextStream& out, const CCoreGrid& g) {
        for (int r = 1; r <= g.GetRowCount(); ++r) {
            QStringList celle;
            for (int c = 1; c <= g.GetColCount(); ++c) {
                const QString v = g.GetValueRowCol(r, c);
                if (!v.isEmpty()) celle << v;
            }
            out << "  " << celle.join(QStringLiteral(" | ")) << "\n";
        }
    }
    // The pressure-drop row's value at the unit's face velocity, as the
    // section reads it.
    double tabella(S& s, int riga) { return s.GetPerditaCaricoTabella(riga, 0, 0); }

    QString cartella_, disegni_;
};

TEST_F(Testi, TokensGridsAndFiguresMatchTheGolden) {
    auto s = calcolata();
    s->separatore = 7;
    s->TipoPiega = S::TipoPiegaDi(7);
    s->UmidPacco = 1;
    s->Verifica = 1;
    QByteArray text;
    QTextStream out(&text);
    out << "tokens\n";
    std::vector<int> ids;
    for (int i = 1; i <= 27; ++i)
        ids.push_back(i);
    for (int i : {141, 142, 143})
        ids.push_back(i);
    for (int base : {1000, 2000})
        for (int i = 1; i <= 27; ++i)
            ids.push_back(base + i);
    for (int base : {3000, 4000, 5000, 6000})
        for (int i = 1; i <= 20; ++i)
            ids.push_back(base + i);
    for (int i : {7001, 7005, 69999})
        ids.push_back(i);
    for (int id : ids)
        out << "  /v" << id << " [" << token(*s, id) << "]\n";
    QStringList breve;
    s->GetDescrizioneBreve(breve);
    out << "short [" << breve.join(QStringLiteral("][")) << "]\n";

    ASSERT_TRUE(s->LoadGriglia());
    ASSERT_NE(s->Griglia.get(), nullptr);
    ASSERT_NE(s->GetGrigliaVerifica(), nullptr);
    s->FillGriglia(nullptr);
    out << "data grid\n";
    griglia(out, *s->Griglia.get());
    out << "check grid\n";
    griglia(out, *s->GetGrigliaVerifica());

    out << "variables\n";
    for (const char* v :
         {"TIPOSEP", "TIPOSEPPROP", "PIEGASEP", "TIPOALRE", "TIPOALRM", "TIPOALFR", "TIPOTUBORE",
          "TipoTuboRm", "TIPOTUBOFR", "NRANGHIRE", "NRANGHIRM", "NRANGHIFR", "NCIRCUITIRE", "NCIRCUITIRM",
          "NCIRCUITIFR", "PORTATALIQRE", "PORTATALIQRM", "PORTATALIQFR", "RECRIGPACCO"})
        out << "  " << v << QString::asprintf(" %.4f\n", s->GetVariabile(QLatin1String(v)));
    out << "figures\n";
    out << QString::asprintf("  pressure drop %.4f (separator %.4f, pack %.4f)\n", s->GetPerditaCarico(0),
                             s->DPSeparatore, s->DPPacco);
    out << QString::asprintf("  weight %.4f\n", s->GetPeso());
    out << QString::asprintf("  length %d\n", s->GetLunghezza());
    out << "  symbol " << s->NomeSimbolo() << "\n";
    s->LoadAttenuazione(0, 0);
    out << "  attenuation";
    for (double a : s->Attenuazioni)
        out << QString::asprintf(" %.1f", a);
    out << "\n";
    out.flush();
    EXPECT_TRUE(matchesGolden(text, QStringLiteral("tests/sections/recovery/runaround/golden/testi.txt")));
}

TEST_F(Testi, TheTokensOfTheAddressedBlocks) {
    auto s = calcolata();
    // The cold coil's inlet humidity ratio at 1.013 bar, no decimals.
    s->tginFredda = 32, s->umginFredda = 50;
    EXPECT_EQ(token(*s, 2004), QString::asprintf("%.0f", RoundTo(CGas().GetHumidityRatio(32, 50, 1.013), 0)));
    // A check block's token is answered as the cold coil's of the same figure.
    EXPECT_EQ(token(*s, 3005), QStringLiteral("19.8"));
    EXPECT_EQ(token(*s, 4005), QStringLiteral("27.6"));
    EXPECT_EQ(token(*s, 3002), QString::number(s->tginPre, 'f', 1));
    EXPECT_EQ(token(*s, 5018), QStringLiteral("6")) << "the check coils of coil RM take its rows";
    // Their coil lines describe the coil they were calculated with, with the
    // model and code of their own block; the cold coil's is its own.
    const struct {
        int token;
        const SlotBatteria& coil;
        const coilcalc::Risultati& blocco;
    } linee[] = {{2020, s->BattFR, s->RisultatiFR},
                 {3020, s->BattRE, s->RisultatiPre},
                 {4020, s->BattRM, s->RisultatiPostPr},
                 {5020, s->BattRM, s->RisultatiPostInv},
                 {6020, s->BattRM, s->RisultatiPostEst}};
    for (const auto& l : linee)
        EXPECT_EQ(token(*s, l.token).toStdString(),
                  s->RigaBatteria(l.coil.Riga, l.blocco[33].Testo(), l.blocco[29].Testo()).toStdString())
            << l.token;
    EXPECT_NE(token(*s, 3020), token(*s, 2020));
    EXPECT_TRUE(token(*s, 7005).isEmpty());
    EXPECT_TRUE(token(*s, 1017).isEmpty()) << "no capacity token of coil RM";
    EXPECT_EQ(token(*s, 1014), QString()) << "the glycol texts are coil RE's only";
    // A glycol text only with a glycol share; an unknown kind leaves a blank.
    EXPECT_EQ(token(*s, 14), testi::P(47320));
    s->tipoglic = 7;
    EXPECT_EQ(token(*s, 14), QStringLiteral(" "));
    s->percGlicole = 0;
    EXPECT_EQ(token(*s, 15), QStringLiteral(" "));
    EXPECT_EQ(token(*s, 142), QStringLiteral(" "));
    // The loop text follows the controls package.
    EXPECT_EQ(token(*s, 26), testi::P(102913));
    offer_.REGOLAZIONE = 0;
    EXPECT_EQ(token(*s, 26), testi::P(102908));
    // Result blocks left missing (a failed calculation) answer zeros.
    S vuota;
    vuota.Offerta = &offer_;
    EXPECT_EQ(token(vuota, 5), QStringLiteral("0.0"));
    EXPECT_EQ(token(vuota, 16), QStringLiteral("0.0 / 0.0"));
    EXPECT_EQ(token(vuota, 2017), QStringLiteral("0.0"));
}

TEST_F(Testi, TheCoilAndSeparatorLines) {
    auto s = calcolata();
    infoBattRecupero r;
    r.Geometria = 94, r.AltezzaAlettata = 1000, r.Ranghi = 4, r.Circuiti = 10, r.PassoAlette = 2.5;
    r.LunghezzaAlettata = 1200, r.TipoTubo = 1, r.Aletta = 2, r.Valore30 = 0.12;
    const QString riga = s->RigaBatteria(r, QStringLiteral("M1"), QString());
    const QString lato = offer_.GetLatoAttacchi() == 1 ? QStringLiteral("DX") : QStringLiteral("SX");
    EXPECT_EQ(riga, QStringLiteral("P40 4R 25T(1000) 1200A p.a.2.5 10C M1  Cu 0.75 / AlPr 0.12 ") + lato);
    // Without a model text the model is the code between its last "C" and its last "-".
    EXPECT_TRUE(s->RigaBatteria(r, QString(), QStringLiteral("BC-P40-CJ050RE-01"))
                    .contains(QStringLiteral(" J050RE ")));
    EXPECT_TRUE(s->RigaBatteria(r, QString(), QStringLiteral("-C")).contains(QStringLiteral("10C   Cu")));
    // The second tube text of geometry 2, none beyond kind 10, no fin name beyond 4.
    r.Geometria = 2, r.AltezzaAlettata = 630;
    EXPECT_TRUE(s->RigaBatteria(r, QStringLiteral("M"), {}).startsWith(QStringLiteral("P3012 4R 21T(630)")));
    EXPECT_TRUE(s->RigaBatteria(r, QStringLiteral("M"), {}).contains(QStringLiteral("Cu 0.40 / AlPr")));
    r.TipoTubo = 11, r.Aletta = 5, r.Geometria = 5;
    EXPECT_TRUE(s->RigaBatteria(r, QStringLiteral("M"), {}).startsWith(QStringLiteral(" 4R 21T(630)")));
    EXPECT_TRUE(s->RigaBatteria(r, QStringLiteral("M"), {}).contains(QStringLiteral("M   /  0.12 ")));
    // Separator kind 7 with three folds: head 98160 and fold 156990.
    s->separatore = 7;
    s->TipoPiega = 3;
    QString atteso = testi::P(100206);
    ReplaceText(QStringLiteral("(V1)"), atteso, testi::P(98160));
    ReplaceText(QStringLiteral("(V2)"), atteso, testi::P(156990));
    EXPECT_TRUE(token(*s, 25).startsWith(atteso)) << token(*s, 25).toStdString();
    EXPECT_TRUE(token(*s, 25).contains(QStringLiteral(" Pa"))) << "the separator's drop follows";
    s->separatore = 0;
    EXPECT_TRUE(token(*s, 25).isEmpty());
}

TEST_F(Testi, ThePressureDropOfTheCoilsSeparatorAndPack) {
    auto s = calcolata();
    const double k = RoundTo(offer_.PressioneAria / 84134.05, 3) / 1.204;
    const double coil = 96.44 + 94.25 + 72.5;
    ASSERT_GE(offer_.ParametriCalcolo.size(), 2u);
    const double p2 = offer_.ParametriCalcolo[1];
    EXPECT_DOUBLE_EQ(s->GetPerditaCarico(0), coil * p2 / 100);
    // Separator kind 5 (three folds, no pack): the row-1003 drop after each coil.
    s->separatore = 5, s->TipoPiega = 3;
    const double sep = tabella(*s, 1003) * k;
    ASSERT_GT(sep, 0);
    EXPECT_NEAR(s->GetPerditaCarico(0), (coil + 3 * sep) * p2 / 100, 1e-9);
    EXPECT_NEAR(s->DPSeparatore, sep, 1e-12);
    // The 200 mm pack with it.
    s->UmidPacco = 2;
    const double pacco = tabella(*s, 182) + tabella(*s, 1001) * k * p2 / 100;
    EXPECT_NEAR(s->GetPerditaCarico(0), (coil + 3 * (sep + pacco)) * p2 / 100, 1e-9);
    EXPECT_NEAR(s->DPPacco, pacco, 1e-12);
    // A parameter table of one value (no parameter 2) and an empty one count 100.
    for (std::vector<double> t : {std::vector<double>{110}, std::vector<double>{}}) {
        offer_.ParametriCalcolo = t;
        EXPECT_NEAR(s->GetPerditaCarico(0), coil + 3 * (sep + tabella(*s, 182) + tabella(*s, 1001) * k),
                    1e-9);
    }
    // Only the preparation: no drop, even with a separator.
    s->Predisp = 1;
    EXPECT_EQ(s->GetPerditaCarico(0), 0);
    EXPECT_EQ(s->DPSeparatore, 0);
    // Not valid: -1; the figures of a section whose blocks are missing are 0.
    s->Calcolata = false;
    EXPECT_EQ(s->GetPerditaCarico(0), -1);
    S vuota;
    EXPECT_EQ(vuota.GetPeso(), 0);
}

TEST_F(Testi, TheAttenuationIsTheSectionsOwnRowAndTheSilencersStaysItsOwn) {
    using Bande = std::array<double, 8>;
    auto bande = [](const CBaseSect& s) { return Bande(s.Attenuazioni); };
    // Row 201 alone: a coil pair's few dB, not a silencer's splitters.
    auto s = calcolata();
    s->LoadAttenuazione(0, 0);
    EXPECT_EQ(bande(*s), (Bande{2, 2, 3, 5, 6, 6, 6, 5}));
    // The separator's and the pack's rows are added to it.
    s->separatore = 1, s->TipoPiega = 1, s->UmidPacco = 1;
    s->LoadAttenuazione(0, 0);
    EXPECT_EQ(bande(*s), (Bande{2 + 0 + 0 + 0, 2 + 0 + 1 + 0, 3 + 1 + 1 + 1, 5 + 1 + 2 + 1, 6 + 1 + 3 + 1,
                                6 + 2 + 3 + 2, 6 + 2 + 3 + 2, 5 + 2 + 2 + 2}));
    // The silencer's 750 mm splitters (its default) keep their figures,
    // new and after the length option named them.
    CSilenziatore silenziatore;
    silenziatore.Offerta = &offer_;
    silenziatore.LoadAttenuazione(0, 0);
    const Bande splitter750{4, 7, 13, 22, 30, 28, 20, 14};
    EXPECT_EQ(bande(silenziatore), splitter750);
    silenziatore.CaricaAccessoriCatalogo();
    ASSERT_TRUE(silenziatore.ApplicaLunghezzaSetti(224));
    silenziatore.LoadAttenuazione(0, 0);
    EXPECT_EQ(bande(silenziatore), splitter750);
}

TEST_F(Testi, WeightLengthSymbolPricesAndVariables) {
    auto s = calcolata();
    // The coils' weights with the sheet metal: in product line 2, or with
    // sheet metal of the section's own.
    if (s->CalcLamierati() == 0) {
        EXPECT_EQ(s->GetPeso(), 0);
    }
    SetLineaProdotto(2);
    EXPECT_NEAR(s->GetPeso(), s->CalcPesoLamiere() + 45.2 + 38.4 + 45.1, 1e-9);
    SetLineaProdotto(1);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("PORTATALIQFR")),
              s->GetVariabile(QStringLiteral("PORTATALIQRE")));
    EXPECT_EQ(s->GetVariabile(QStringLiteral("tipoalre")), 0) << "aluminium fins";
    // The symbol's picture by pack and separator.
    const struct {
        int pacco, separatore;
        const char* nome;
    } simboli[] = {{0, 0, "RecRigenerativo.emf"},
                   {1, 0, "RecRigenerativoUmid.emf"},
                   {0, 3, "RecRigenerativoSep.emf"},
                   {2, 5, "RecRigenerativoUmidSep.emf"}};
    for (const auto& c : simboli) {
        s->UmidPacco = c.pacco, s->separatore = short(c.separatore);
        EXPECT_EQ(s->NomeSimbolo(), QLatin1String(c.nome));
        EXPECT_TRUE(s->CaricaImmagine(s->NomeSimbolo())) << c.nome << " is staged";
    }
    // The length: -1 when not valid; in product line 1 a valid section has none.
    EXPECT_GT(s->GetLunghezza(), -1);
    s->Calcolata = false;
    EXPECT_EQ(s->GetLunghezza(), -1);
    EXPECT_EQ(s->Lunghezza, -1);
    s->Calcolata = true;
    SetLineaProdotto(1);
    EXPECT_EQ(s->GetLunghezza(), 0);
    SetLineaProdotto(2);
    EXPECT_EQ(s->GetLunghezza(), s->CBaseSect::GetLunghezza());
    // The catalogue's length: the three coils, then the droplet eliminator
    // and the humidifier pack (100 or 200 mm) add theirs.
    const struct {
        int pacco, separatore, lunghezza;
    } lunghezze[] = {{0, 0, 1100}, {0, 3, 1250}, {1, 0, 1250}, {2, 5, 1500}};
    for (const auto& c : lunghezze) {
        s->UmidPacco = c.pacco, s->separatore = short(c.separatore);
        EXPECT_EQ(s->GetLunghezza(), c.lunghezza) << c.pacco << " " << c.separatore;
    }
    // No price items of its own.
    s->Prezzi.resize(2);
    s->BuildPrezzi();
    EXPECT_TRUE(s->Prezzi.empty());
}

TEST_F(Testi, TheDataSheetGoesThroughTheOfferDocument) {
    struct Documento : CDocumentoCapitolato {
        void Attiva() override { chiamate << QStringLiteral("activate"); }
        void AzzeraFormatoRicerca() override { chiamate << QStringLiteral("clear find format"); }
        void CopiaTutto() override { chiamate << QStringLiteral("copy all"); }
        void ChiudiSenzaSalvare() override { chiamate << QStringLiteral("close"); }
        void SostituisciSegnaposto(int chiave, const QString& valore) override {
            chiamate << QStringLiteral("placeholder %1 = %2").arg(chiave).arg(valore);
        }
        QStringList chiamate;
    };
    struct Word : CDocumentoWord {
        void FiltraCapitolati(const QString& f) override {
            documento.chiamate << QStringLiteral("filter [%1]").arg(f);
        }
        CDocumentoCapitolato* InsertCapitolato(int idSezione) override {
            documento.chiamate << QStringLiteral("insert %1").arg(idSezione);
            return conDocumento ? &documento : nullptr;
        }
        bool ReplaceTesto(CDocumentoCapitolato&, int idSezione, CBaseSect* sezione) override {
            documento.chiamate << QStringLiteral("texts of %1%2")
                                      .arg(idSezione)
                                      .arg(sezione == atteso ? " (this section)" : "");
            return true;
        }
        bool conDocumento = true;
        CBaseSect* atteso = nullptr;
        Documento documento;
    };
    auto s = calcolata();
    Word word;
    word.atteso = s.get();
    EXPECT_TRUE(s->FillSchedaTecnica(nullptr, &word, 7));
    QByteArray text = word.documento.chiamate.join(QLatin1Char('\n')).toUtf8() + '\n';
    EXPECT_TRUE(matchesGolden(text, QStringLiteral("tests/sections/recovery/runaround/golden/scheda.txt")));
    Word senza;
    senza.conDocumento = false;
    EXPECT_FALSE(s->FillSchedaTecnica(nullptr, &senza, 0));
    EXPECT_FALSE(s->FillSchedaTecnica(nullptr, nullptr, 0));
}

} // namespace
