// The binding of the exchanger selection component against a scripted
// fake: the calls in their order per product code, the bounded texts, the
// counts (errors, more than 500), what the component throws, the records
// refused without a call, the maker settings (customer codes never logged,
// the Hoval folder and the ERI file resolved).
#include "sections/recovery/selection/SelettoreRecupero.h"

#include "sections/recovery/selection/RecordIngresso.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/util/FileSystem.h"
#include "offer/OfferSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <stdexcept>

using namespace zan;
using namespace zan::selezionerec;
using zan::hxselect::InputRecord;
using zan::hxselect::OutputRecord;

namespace {

// A component that answers from a script and writes down every call.
class FakeHx : public hxselect::IHxSelect {
public:
    // What SelectRec answers: below zero an error, zero no result, above zero the number of
    // results the binding may then ask for.
    int conteggio = 0;
    QString modello = QStringLiteral("M");
    QString motore = QStringLiteral("MOT");
    QString avviso = QStringLiteral("AVV");
    std::map<int, double> avvisi; // [41] of result i
    // Left empty it matches no call name in forse, so nothing throws.
    QString lancia;               // the call that throws
    // The result at which the named call throws. Calls that carry no result index count as 1, so
    // the default fits them.
    int lanciaIndice = 1;
    bool avvisoSenzaTerminatore = false;
    // Each method adds its line before it may throw, so the failing call is in the list too.
    QStringList chiamate;

    // Hands the code itself to forse, so a scripted failure carries it in the message as a real
    // component might.
    void SetCustomerCodeHE(const QString& a, const QString& b, const QString& c, const QString& d) override {
        chiamate << QStringLiteral("SetCustomerCodeHE(%1,%2,%3,%4)").arg(a, b, c, d);
        forse(QStringLiteral("SetCustomerCodeHE"), 1, a);
    }
    int SetCustomerCodeHoval(const QString& a, const QString& b, const QString& c,
                             const QString& d) override {
        chiamate << QStringLiteral("SetCustomerCodeHoval(%1,%2,%3,%4)").arg(a, b, c, d);
        forse(QStringLiteral("SetCustomerCodeHoval"), 1, a);
        return 0;
    }
    void SetPricePathERI(const QString& p) override {
        chiamate << QStringLiteral("SetPricePathERI(%1)").arg(p);
        forse(QStringLiteral("SetPricePathERI"), 1);
    }
    int SelectRec(const InputRecord& in) override {
        // Slot [0] is the product code, so the line reads SelectRec(23) and shows which record
        // arrived.
        chiamate << QStringLiteral("SelectRec(%1)").arg(in[0]);
        forse(QStringLiteral("SelectRec"), 1);
        return conteggio;
    }
    void GetRecResults(int i, OutputRecord& out) override {
        chiamate << QStringLiteral("GetRecResults(%1)").arg(i);
        forse(QStringLiteral("GetRecResults"), i);
        out[0] = 0;
        out[19] = 100 + i; // the weight tells the result
        const auto it = avvisi.find(i);
        // A result the script does not mention has no warning: [41] is 0.
        out[41] = it == avvisi.end() ? 0 : it->second;
    }
    QString RecModelInfo(int i) override {
        chiamate << QStringLiteral("RecModelInfo(%1)").arg(i);
        forse(QStringLiteral("RecModelInfo"), i);
        return modello;
    }
    QString RecMotorModelInfo(int i) override {
        chiamate << QStringLiteral("RecMotorModelInfo(%1)").arg(i);
        forse(QStringLiteral("RecMotorModelInfo"), i);
        return motore;
    }
    void RecWarningInfo(int i, char16_t* buffer, std::size_t size) override {
        chiamate << QStringLiteral("RecWarningInfo(%1,%2)").arg(i).arg(size);
        forse(QStringLiteral("RecWarningInfo"), i);
        // Fills the whole buffer; without the terminator when scripted so.
        std::size_t n = 0;
        // Stops at the end of the buffer or of the text, whichever comes first. A text of 100
        // units or more fills the 100-unit buffer completely, and then avvisoSenzaTerminatore
        // decides whether the last unit is overwritten with the terminator or left as text.
        for (; n < size && n < std::size_t(avviso.size()); ++n)
            buffer[n] = avviso.at(qsizetype(n)).unicode();
        if (n < size)
            buffer[n] = u'\0';
        else if (!avvisoSenzaTerminatore)
            buffer[size - 1] = u'\0';
    }

private:
    // Throws when both the call name and the index match the script. With a code passed in, the
    // message repeats that code; otherwise it holds a fixed one. Either way it contains SECRET,
    // the word the tests search for in messages and log lines.
    void forse(const QString& chiamata, int i, const QString& segreto = {}) {
        if (chiamata != lancia || i != lanciaIndice) return;
        if (!segreto.isEmpty())
            throw std::runtime_error(QString(QStringLiteral("rejected code ") + segreto).toStdString());
        // A component that echoes the code it was given.
        throw std::runtime_error("scripted failure with code OMB-SECRET");
    }
};

// Every code contains the word SECRET, so a single search finds a leak of any of them. The two
// paths are already resolved, so they reach the component as written.
ImpostazioniProduttori Impostazioni() {
    return ImpostazioniProduttori(QStringLiteral("OMB-SECRET"), QStringLiteral("HV-MAIN-SECRET"),
                                  QStringLiteral("HV-PT-SECRET"), QStringLiteral("HV-RTN-SECRET"),
                                  QStringLiteral("/opt/zan/HOVAL2040/"),
                                  QStringLiteral("/home/u/dati/PriceERI.ceceri"));
}

// The smallest record the binding lets through: a known code in [0] and both flows, [1] and [5],
// above zero. The other slots are 0, which is finite and so accepted.
InputRecord Record(int codice) {
    InputRecord in{};
    in[0] = codice;
    in[1] = 5000;
    in[5] = 5000;
    return in;
}

// Collects what the program logs while it lives.
class Registro {
public:
    // Empties the list first, so lines from an earlier test do not count. Since the list is
    // shared, two of these objects alive at once would mix their lines.
    Registro() {
        righe().clear();
        // Qt takes a plain function here, so the lambda cannot capture the object; that is why the
        // lines go to a static list. The handler returned is the previous one, kept for the
        // destructor to put back.
        vecchio_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& m) { righe() << m; });
    }
    ~Registro() { qInstallMessageHandler(vecchio_); }
    static QStringList& righe() {
        static QStringList r;
        return r;
    }

private:
    QtMessageHandler vecchio_;
};

} // namespace

TEST(SelettoreRecupero, CallsInOrderPerProductCode) {
    // The motor text is asked for the wheels alone, 31 and 19. The warning text is asked for Hoval
    // alone, 17 and 19, and only when [41] is above zero: the 3 of code 31, the 5 of code 20 and
    // the -1 of code 19 lead to no RecWarningInfo call.
    struct {
        int codice;
        std::map<int, double> avvisi;
        QStringList attese;
    } casi[] = {
        {23,
         {},
         {"SetCustomerCodeHE(OMB-SECRET,,,0)", "SelectRec(23)", "GetRecResults(1)", "RecModelInfo(1)",
          "GetRecResults(2)", "RecModelInfo(2)"}},
        {31,
         {{1, 3}},
         {"SetCustomerCodeHE(OMB-SECRET,,,0)", "SelectRec(31)", "GetRecResults(1)", "RecModelInfo(1)",
          "RecMotorModelInfo(1)", "GetRecResults(2)", "RecModelInfo(2)", "RecMotorModelInfo(2)"}},
        {17,
         {{2, 1}},
         {"SetCustomerCodeHoval(HV-MAIN-SECRET,HV-PT-SECRET,/opt/zan/HOVAL2040/,HV-RTN-SECRET)",
          "SelectRec(17)", "GetRecResults(1)", "RecModelInfo(1)", "GetRecResults(2)", "RecModelInfo(2)",
          "RecWarningInfo(2,100)"}},
        {19,
         {{1, 2}, {2, -1}},
         {"SetCustomerCodeHoval(HV-MAIN-SECRET,HV-PT-SECRET,/opt/zan/HOVAL2040/,HV-RTN-SECRET)",
          "SelectRec(19)", "GetRecResults(1)", "RecModelInfo(1)", "RecMotorModelInfo(1)",
          "RecWarningInfo(1,100)", "GetRecResults(2)", "RecModelInfo(2)", "RecMotorModelInfo(2)"}},
        {20,
         {{1, 5}},
         {"SetPricePathERI(/home/u/dati/PriceERI.ceceri)", "SelectRec(20)", "GetRecResults(1)",
          "RecModelInfo(1)", "GetRecResults(2)", "RecModelInfo(2)"}},
    };
    for (const auto& c : casi) {
        FakeHx fake;
        fake.conteggio = 2;
        fake.avvisi = c.avvisi;
        CSelettoreRecupero sel(fake, Impostazioni());
        const EsitoSelezione e = sel.Esegui(Record(c.codice));
        EXPECT_EQ(fake.chiamate, c.attese) << c.codice;
        ASSERT_TRUE(e.Riuscito()) << c.codice;
        EXPECT_EQ(e.conteggio, 2);
        ASSERT_EQ(e.risultati.size(), 2u);
        // The component counts results from 1 and the vector from 0: result 1 carries 101 in [19]
        // and sits at index 0, which also shows that the order is kept.
        EXPECT_EQ(e.risultati[0].out[19], 101);
        EXPECT_EQ(e.risultati[1].out[19], 102);
        // A wheel's model goes into rMODELLO and a plate's into Codice(); the field of the other
        // kind has to stay empty.
        const bool ruota = c.codice == 31 || c.codice == 19;
        EXPECT_EQ(e.risultati[0].testi.rMODELLO, ruota ? QStringLiteral("M") : QString()) << c.codice;
        EXPECT_EQ(e.risultati[0].testi.Codice(), ruota ? QString() : QStringLiteral("M")) << c.codice;
        EXPECT_EQ(e.risultati[0].testi.Motore(), ruota ? QStringLiteral("MOT") : QString()) << c.codice;
    }
    // A repeated run of the same record makes no new set-up.
    FakeHx fake;
    // No results, so the list below holds nothing but the set-up and the two selections.
    fake.conteggio = 0;
    CSelettoreRecupero sel(fake, Impostazioni());
    // Esegui does set-up and selection in one go; called separately, the set-up is made once and
    // Seleziona can be repeated on it.
    EXPECT_EQ(sel.ImpostaProduttore(23), 0);
    EXPECT_TRUE(sel.Seleziona(Record(23)).Riuscito());
    EXPECT_TRUE(sel.Seleziona(Record(23)).Riuscito());
    EXPECT_EQ(fake.chiamate,
              QStringList({"SetCustomerCodeHE(OMB-SECRET,,,0)", "SelectRec(23)", "SelectRec(23)"}));
}

// Texts go at once into their bounded fields, cut at a character boundary.
TEST(SelettoreRecupero, LongTextsCut) {
    // One character outside the basic plane: two UTF-16 units, so a cut by units could leave half
    // of it behind.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    FakeHx fake;
    fake.conteggio = 1;
    fake.avvisi = {{1, 1}};
    fake.modello = QString(300, u'P');
    // The character after the 37 letters does not fit whole into the motor field, so it is dropped
    // whole and nothing after it is taken up.
    fake.motore = QString(37, u'm') + smile + QStringLiteral("tail");
    // 98 letters and the two units of the character make exactly the 100 of the buffer. With no
    // terminator written, the binding has to stop at the buffer's size by itself, and the warning
    // keeps the 98 letters.
    fake.avviso = QString(98, u'w') + smile + QString(20, u'x');
    fake.avvisoSenzaTerminatore = true;
    CSelettoreRecupero sel(fake, Impostazioni());
    EsitoSelezione e = sel.Esegui(Record(19));
    ASSERT_EQ(e.risultati.size(), 1u);
    EXPECT_EQ(e.risultati[0].testi.rMODELLO, QString(300, u'P')); // the wheel model is a plain text
    EXPECT_EQ(e.risultati[0].testi.Motore(), QString(37, u'm'));
    EXPECT_EQ(e.risultati[0].testi.Avvisi(), QString(98, u'w'));
    // Same selector, now with a plate code: here the 300-letter model lands in a bounded field and
    // is cut to 199.
    e = sel.Esegui(Record(17));
    ASSERT_EQ(e.risultati.size(), 1u);
    EXPECT_EQ(e.risultati[0].testi.Codice(), QString(199, u'P'));
    EXPECT_EQ(e.risultati[0].testi.Avvisi(), QString(98, u'w'));
}

// A negative count becomes the error code with its sign turned. INT_MIN has no positive
// counterpart in an int, so INT_MAX is expected there. Up to 500 results are read; beyond that the
// rest is left and troncato is set, while e.conteggio keeps the figure the component gave, 1200
// for instance.
TEST(SelettoreRecupero, Counts) {
    struct {
        int conteggio;
        EsitoSelezione::Stato stato;
        int codice, letti, chiamateRisultati;
        bool troncato;
    } casi[] = {
        {0, EsitoSelezione::Stato::Risultati, 0, 0, 0, false},
        {-1, EsitoSelezione::Stato::Errore, 1, 0, 0, false},
        {-1104, EsitoSelezione::Stato::Errore, 1104, 0, 0, false},
        {-9999998, EsitoSelezione::Stato::Errore, 9999998, 0, 0, false},
        {INT_MIN, EsitoSelezione::Stato::Errore, INT_MAX, 0, 0, false},
        {500, EsitoSelezione::Stato::Risultati, 0, 500, 500, false},
        {1200, EsitoSelezione::Stato::Risultati, 0, 500, 500, true},
        {65536, EsitoSelezione::Stato::Risultati, 0, 500, 500, true}, // an int, never a 16-bit count
    };
    for (const auto& c : casi) {
        FakeHx fake;
        fake.conteggio = c.conteggio;
        CSelettoreRecupero sel(fake, Impostazioni());
        const EsitoSelezione e = sel.Esegui(Record(23));
        EXPECT_EQ(e.stato, c.stato) << c.conteggio;
        EXPECT_EQ(e.conteggio, c.conteggio);
        EXPECT_EQ(e.codice, c.codice) << c.conteggio;
        EXPECT_EQ(int(e.risultati.size()), c.letti) << c.conteggio;
        EXPECT_EQ(fake.chiamate.filter(QStringLiteral("GetRecResults")).size(), c.chiamateRisultati)
            << c.conteggio;
        EXPECT_EQ(e.troncato, c.troncato) << c.conteggio;
        // Asking for one result too many would already be a call past the limit, even if its
        // answer were thrown away.
        EXPECT_FALSE(fake.chiamate.contains(QStringLiteral("GetRecResults(501)")));
    }
}

// Whatever the component throws ends the run without results; the next run
// works.
TEST(SelettoreRecupero, ComponentThrows) {
    // The call counts follow the order pinned in CallsInOrderPerProductCode. For 23 failing at
    // GetRecResults(2): set-up, SelectRec, result 1, its model, result 2, so 5. For 31 failing at
    // the second motor text: two calls and then three per result, so 8.
    struct {
        int codice;
        const char* chiamata;
        int indice;
        int chiamateDopo; // calls made before the throw, the throwing one included
    } casi[] = {
        {23, "SelectRec", 1, 2},         {23, "GetRecResults", 2, 5},   {23, "RecModelInfo", 1, 4},
        {31, "RecMotorModelInfo", 2, 8}, {19, "RecWarningInfo", 1, 6},  {17, "SetCustomerCodeHoval", 1, 1},
        {23, "SetCustomerCodeHE", 1, 1}, {20, "SetPricePathERI", 1, 1},
    };
    for (const auto& c : casi) {
        // Created before the selector, so everything logged during the run is caught; it goes away
        // with the loop's turn and the next case starts with an empty list.
        Registro registro;
        FakeHx fake;
        fake.conteggio = 3;
        // Without a warning on result 1 the RecWarningInfo case would never reach the call that is
        // meant to throw.
        fake.avvisi = {{1, 1}};
        fake.lancia = QString::fromLatin1(c.chiamata);
        fake.lanciaIndice = c.indice;
        CSelettoreRecupero sel(fake, Impostazioni());
        const EsitoSelezione e = sel.Esegui(Record(c.codice));
        EXPECT_EQ(e.stato, EsitoSelezione::Stato::Eccezione) << c.chiamata;
        // Results read before the failure are dropped as well: in the GetRecResults case result 1
        // had already arrived.
        EXPECT_TRUE(e.risultati.empty()) << c.chiamata;
        EXPECT_EQ(fake.chiamate.size(), c.chiamateDopo)
            << c.chiamata << fake.chiamate.join(' ').toStdString();
        // The component's message may hold what it was given: it goes
        // nowhere.
        EXPECT_FALSE(e.messaggio.contains(QLatin1String("SECRET"))) << c.chiamata;
        EXPECT_FALSE(Registro::righe().isEmpty()) << c.chiamata; // the failure is logged
        for (const QString& riga : Registro::righe())
            EXPECT_FALSE(riga.contains(QLatin1String("SECRET"))) << riga.toStdString();
        // The same selector goes on with the script cleared, so a failed run must leave nothing
        // behind that hinders the next one; all 3 results are read again.
        fake.lancia.clear();
        fake.chiamate.clear();
        EXPECT_TRUE(sel.Esegui(Record(c.codice)).Riuscito()) << c.chiamata;
        EXPECT_EQ(fake.chiamate.filter(QStringLiteral("GetRecResults")).size(), 3) << c.chiamata;
    }
}

// A record the component must not see: no call at all.
TEST(SelettoreRecupero, RefusedRecords) {
    // The bad values sit in [42] and [99], well away from the code and the flows, so checking only
    // the slots the binding uses itself would not catch them.
    auto conNaN = [] {
        InputRecord in = Record(23);
        in[42] = std::numeric_limits<double>::quiet_NaN();
        return in;
    };
    auto conInf = [] {
        InputRecord in = Record(19);
        in[99] = -std::numeric_limits<double>::infinity();
        return in;
    };
    // The index is an int to keep the calls below short; the record wants an unsigned one.
    auto senzaPortata = [](int k, double v) {
        InputRecord in = Record(17);
        in[std::size_t(k)] = v;
        return in;
    };
    // Besides the two bad figures: an unknown code, 0, a known code with its sign turned, and each
    // flow at or below zero in turn.
    const InputRecord casi[] = {conNaN(),    conInf(),           Record(22),         Record(0),
                                Record(-23), senzaPortata(1, 0), senzaPortata(5, -3)};
    for (const InputRecord& in : casi) {
        FakeHx fake;
        fake.conteggio = 2;
        CSelettoreRecupero sel(fake, Impostazioni());
        // Both entry points are tried, since Seleziona can be called without Esegui and has to
        // refuse on its own. For Esegui the refusal has to come before the set-up, or the customer
        // code call would show in the list.
        const EsitoSelezione a = sel.Esegui(in);
        const EsitoSelezione b = sel.Seleziona(in);
        EXPECT_EQ(a.stato, EsitoSelezione::Stato::Rifiutato) << in[0];
        EXPECT_EQ(b.stato, EsitoSelezione::Stato::Rifiutato) << in[0];
        EXPECT_FALSE(a.messaggio.isEmpty());
        EXPECT_TRUE(a.risultati.empty());
        EXPECT_TRUE(fake.chiamate.isEmpty()) << fake.chiamate.join(' ').toStdString();
    }
    InputRecord mezzo = Record(23);
    // Cut to an int this would become the valid 23, so the code has to be checked as the double it
    // is.
    mezzo[0] = 23.5;
    FakeHx fake;
    CSelettoreRecupero sel(fake, Impostazioni());
    EXPECT_EQ(sel.Esegui(mezzo).stato, EsitoSelezione::Stato::Rifiutato);
    // An unknown code is no failure for the set-up alone: it answers 0 and calls nothing.
    EXPECT_EQ(sel.ImpostaProduttore(22), 0);
    EXPECT_TRUE(fake.chiamate.isEmpty());
}

// Backslashes become slashes and a relative folder is taken from the program's: "..\dati\hoval\"
// from /opt/zan gives /opt/dati/hoval/. A closing separator is kept if there was one and not added
// if there was none. A blank setting stays empty and does not turn into the program folder.
TEST(SelettoreRecupero, MakerPaths) {
    struct {
        const char* impostazione;
        const char* atteso;
    } hoval[] = {{".\\HOVAL2040\\", "/opt/zan/HOVAL2040/"},
                 {"HOVAL2040", "/opt/zan/HOVAL2040"},
                 {"/srv/hoval/", "/srv/hoval/"},
                 {"..\\dati\\hoval\\", "/opt/dati/hoval/"},
                 {"", ""},
                 {"   ", ""}};
    for (const auto& c : hoval)
        EXPECT_EQ(CartellaHoval(QString::fromLatin1(c.impostazione), QStringLiteral("/opt/zan")),
                  QString::fromLatin1(c.atteso))
            << c.impostazione;
    // The file name is joined with exactly one slash, whether or not the folder ends in a
    // separator. The blank rows give an empty path as long as the program folder holds no shipped
    // copy; EriPriceFileFound covers the case where it does.
    struct {
        const char* dati;
        const char* atteso;
    } eri[] = {{"", ""},
               {" ", ""},
               {"/home/u/.local/share/MORVA/RODOZI/TAVIO/",
                "/home/u/.local/share/MORVA/RODOZI/TAVIO/PriceERI.ceceri"},
               {"/home/u/dati", "/home/u/dati/PriceERI.ceceri"},
               {"dati\\", "/opt/zan/dati/PriceERI.ceceri"}};
    for (const auto& c : eri)
        EXPECT_EQ(PercorsoPrezziERI(QString::fromLatin1(c.dati), QStringLiteral("/opt/zan")),
                  QString::fromLatin1(c.atteso))
            << c.dati;
}

// The ERI file of the data folder wins; the program's shipped copy serves
// when the data folder has none.
TEST(SelettoreRecupero, EriPriceFileFound) {
    // Two real folders, because the choice depends on which file exists on disk; both are removed
    // when the test ends.
    QTemporaryDir programma, dati;
    const QString fornito = programma.filePath(QStringLiteral("PriceERI.ceceri"));
    const QString proprio = dati.filePath(QStringLiteral("PriceERI.ceceri"));
    // True only if the one byte was written. The file is closed when the lambda returns, so it
    // exists for the checks that follow.
    auto scrivi = [](const QString& f) {
        QFile file(f);
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    };
    // Neither: the data folder's path (the component reports it missing).
    EXPECT_EQ(PercorsoPrezziERI(dati.path(), programma.path()), proprio);
    EXPECT_EQ(PercorsoPrezziERI(QString(), programma.path()), QString());
    // The files appear one at a time, shipped copy first, so each check sees exactly one change
    // from the one before.
    ASSERT_TRUE(scrivi(fornito));
    EXPECT_EQ(PercorsoPrezziERI(dati.path(), programma.path()), fornito);
    EXPECT_EQ(PercorsoPrezziERI(QString(), programma.path()), fornito);
    ASSERT_TRUE(scrivi(proprio));
    // Both files exist now and the data folder's is chosen; the extra slash on the folder must not
    // end up doubled in the path.
    EXPECT_EQ(PercorsoPrezziERI(dati.path() + u'/', programma.path()), proprio);
}

// The settings: the brand configuration's codes reach the component and
// nothing else; the folders come from the offer's settings.
TEST(SelettoreRecupero, SettingsFromConfiguration) {
    // The configuration strings are shared by the whole program, so the previous ones are kept
    // aside while the test puts its own codes in.
    const QMap<QString, QString> vecchi = theConfigStrings;
    theConfigStrings[QStringLiteral("BRAND_OMBRIVEXPASS_MAIN")] = QStringLiteral("CFG-OMB-SECRET");
    theConfigStrings[QStringLiteral("BRAND_HOVALPASS_MAIN")] = QStringLiteral("CFG-HM-SECRET");
    theConfigStrings[QStringLiteral("BRAND_HOVALPASS_PT")] = QStringLiteral("CFG-HP-SECRET");
    theConfigStrings[QStringLiteral("BRAND_HOVALPASS_RTN")] = QStringLiteral("CFG-HR-SECRET");

    class ImpostazioniProva : public CImpostazioniFisse {
    public:
        // Answers two folders and passes the default back for the rest, so the Hoval folder
        // expected below is the default name resolved against Installation.
        QString Cartella(const QString& voce, const QString& def) const override {
            if (voce == QLatin1String("Installation")) return QStringLiteral("/opt/zan/");
            if (voce == QLatin1String("PathProgramDataClient")) return QStringLiteral("/home/u/dati/");
            return def; // HovalPath absent: its default
        }
    } imp;
    const ImpostazioniProduttori p = ImpostazioniProduttori::DaConfigurazione(&imp);
    EXPECT_EQ(p.CartellaHovalRisolta(), QStringLiteral("/opt/zan/HOVAL2040/"));
    EXPECT_EQ(p.PercorsoERI(), QStringLiteral("/home/u/dati/PriceERI.ceceri"));
    // Without settings: the folder start-up found; no program-data folder
    // and no shipped copy there, no ERI file.
    QTemporaryDir vuota;
    const QString cartellaPrima = theCartellaProgramma();
    // The program folder is changed just while the settings are built and then put back. The
    // checks after it still expect the temporary folder, so the settings must hold what they read
    // at that moment.
    theCartellaProgramma() = vuota.path();
    const ImpostazioniProduttori fisse = ImpostazioniProduttori::DaConfigurazione(nullptr);
    theCartellaProgramma() = cartellaPrima;
    EXPECT_TRUE(fisse.PercorsoERI().isEmpty());
    EXPECT_EQ(fisse.CartellaHovalRisolta(), vuota.path() + QStringLiteral("/HOVAL2040/"));

    Registro registro;
    FakeHx fake;
    // An error count ends each run right after SelectRec, so a run makes two calls and the set-ups
    // stand at positions 0 and 2 of the list.
    fake.conteggio = -5;
    CSelettoreRecupero sel(fake, p);
    sel.Esegui(Record(31));
    sel.Esegui(Record(19));
    // value() gives an empty string for a missing position, so a run without calls fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(fake.chiamate.value(0), QStringLiteral("SetCustomerCodeHE(CFG-OMB-SECRET,,,0)"));
    EXPECT_EQ(fake.chiamate.value(2),
              QStringLiteral(
                  "SetCustomerCodeHoval(CFG-HM-SECRET,CFG-HP-SECRET,/opt/zan/HOVAL2040/,CFG-HR-SECRET)"));
    for (const QString& riga : Registro::righe())
        EXPECT_FALSE(riga.contains(QLatin1String("SECRET"))) << riga.toStdString();
    theConfigStrings = vecchi;
}

// Builder, binding and reader together: a record built from the figures, the run, and the
// reader of the maker's column on what the component answered.
TEST(SelettoreRecupero, FromFiguresToResult) {
    // Calls the base first, so the call is still written down and [41] set, and then fills in the
    // slots the reader needs; the 120.4 replaces the base's 101 in [19].
    class Risponde : public FakeHx {
    public:
        void GetRecResults(int i, OutputRecord& out) override {
            FakeHx::GetRecResults(i, out);
            out[2] = 95.6;   // outdoor-side drop
            out[19] = 120.4; // weight
            out[24] = 1500;  // wheel diameter
            out[52] = 1.5;   // motor current, no motor power
        }
    } fake;
    fake.conteggio = 1;
    fake.motore = QStringLiteral("0.25 kW 400 V");
    fake.modello = QStringLiteral("RHV-1500;x");
    // The figures not set here keep the defaults of the type, and the builder has to accept those
    // as well.
    DatiSelezioneRecupero d;
    d.PORTESTERNA = 5000;
    d.PORTESPULSA = 5000;
    d.DPMAX = 150;
    d.MINREND = 70;
    InputRecord in;
    ASSERT_TRUE(CostruisciIngresso(hxselect::kRotoriHoval, d, in));
    CSelettoreRecupero sel(fake, Impostazioni());
    const EsitoSelezione e = sel.Esegui(in);
    ASSERT_TRUE(e.Riuscito());
    ASSERT_EQ(e.risultati.size(), 1u);
    SRecuResult r;
    // The reader gets the same code and the same figures the record was built from, so it reads
    // the column of the maker that answered.
    ASSERT_TRUE(LeggiRisultato(hxselect::kRotoriHoval, e.risultati[0], d, r));
    // The whole-number fields are rounded, not cut: 95.6 becomes 96 and 120.4 becomes 120.
    EXPECT_EQ(r.rDPESTERNA, 96);
    EXPECT_EQ(r.rPESO, 120);
    EXPECT_EQ(r.rALTEZZA, 1500);
    // The model ends at the semicolon: "RHV-1500;x" is read as "RHV-1500".
    EXPECT_EQ(r.rMODELLO, QStringLiteral("RHV-1500"));
    // Not the 0.25 written in the motor text: with a current in [52] and no motor power, 0.26 is
    // expected.
    EXPECT_DOUBLE_EQ(r.rPOTMOTORE, 0.26);
    EXPECT_EQ(r.rVALIDO, 1);
}
