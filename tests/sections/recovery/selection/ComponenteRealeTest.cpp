// The selection from the figures to the result through the program's own
// component and the staged libraries and tables: one run per product code,
// and every Jov standard exchanger of the demo catalogue at its machine's
// nominal flow.
#include "components/hxselect/CHxSelect.h"
#include "platform/db/Database.h"
#include "sections/recovery/selection/LetturaRisultato.h"
#include "sections/recovery/selection/RecordIngresso.h"
#include "sections/recovery/selection/SelettoreRecupero.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;
using namespace zan::selezionerec;

namespace {

// The staged plate library registered in a class registry of a temporary
// folder, named by ZAN_CLASS_REGISTRY while the object lives.
class RegistroProvvisorio {
public:
    // The variable is set for this process, where the component runs, and put explicitly into the
    // environment of the registering tool, so that both use the same registry file.
    RegistroProvvisorio() : variabile_("ZAN_CLASS_REGISTRY", percorso().toUtf8()) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZAN_CLASS_REGISTRY"), percorso());
        p.setProcessEnvironment(env);
        p.start(zantest::tool(QStringLiteral("hxsel")), {QStringLiteral("register")});
        // Evaluated in order: the exit status and code mean something only once the process has
        // finished. A tool that does not start, exceeds 60 seconds or returns an error leaves the
        // object unregistered, which the tests assert against.
        registrato_ = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QString percorso() const { return dir_.filePath(QStringLiteral("Classes.reg")); }
    bool registrato() const { return registrato_; }

private:
    // Must stay declared before variabile_: members are initialised in declaration order, and the
    // variable's value is a path inside this folder. Destruction runs in reverse, so the folder
    // outlives the variable.
    QTemporaryDir dir_;
    zantest::ScopedEnvVar variabile_;
    bool registrato_ = false;
};

// The wheel library is named here by its path, whereas the plate library is found through the
// class registry.
hxselect::HxSettings Impostazioni() {
    hxselect::HxSettings s;
    s.programFolder = zantest::stage(QString());
    s.wheelLibrary = zantest::stage(QStringLiteral("libwendrix.so"));
    return s;
}

// The Hoval tables and the ERI file as the program finds them beside it.
ImpostazioniProduttori Produttori() {
    const QString stage = zantest::stage(QString());
    return ImpostazioniProduttori(QStringLiteral("1"), QString(), QString(), QString(),
                                  CartellaHoval(QStringLiteral(".\\HOVAL2040\\"), stage),
                                  PercorsoPrezziERI(QString(), stage));
}

// A result that reads as an exchanger: numbers in their ranges, the
// outdoor air warmed and the exhaust air cooled in winter.
void Plausibile(int codice, const SRecuResult& r, const DatiSelezioneRecupero& d, const std::string& dove) {
    // Wheels and plates fill different fields: wheels are read from the outlet temperatures ending
    // in R and identified by rMODELLO, plates from the plain ones and by Codice().
    const bool ruota = codice == hxselect::kRotoriOmbrivex || codice == hxselect::kRotoriHoval;
    EXPECT_GT(r.rRENDIMENTO, 0) << dove;
    EXPECT_LE(r.rRENDIMENTO, 100) << dove;
    EXPECT_GT(r.rDPESTERNA, 0) << dove;
    // With DPMAX at 250 a drop of 400 still passes; only 500 or more fails.
    EXPECT_LT(r.rDPESTERNA, 2 * d.DPMAX) << dove; // the kinds judge the limit
    EXPECT_GT(r.rALTEZZA, 0) << dove;
    EXPECT_GT(r.rPOTENZA, 0) << dove;
    const double tOut = ruota ? r.rTESTERNAR : r.rTESTERNA;
    const double tEsp = ruota ? r.rTESPULSAR : r.rTESPULSA;
    // Both outlets must lie strictly between the two inlets. With outdoor air at -5 and exhaust
    // air at 20, an outlet at either of those values fails. A run without the winter calculation
    // skips this.
    if (d.CALCOLOINVERNO) {
        EXPECT_GT(tOut, d.TEMPESTERNA) << dove;
        EXPECT_LT(tOut, d.TEMPESPULSA) << dove;
        EXPECT_LT(tEsp, d.TEMPESPULSA) << dove;
        EXPECT_GT(tEsp, d.TEMPESTERNA) << dove;
    }
    if (ruota) {
        // A result starts with rVALIDO at -1, so 1 shows that the wheel reader has set it.
        EXPECT_EQ(r.rVALIDO, 1) << dove;
        EXPECT_FALSE(r.rMODELLO.isEmpty()) << dove;
    } else {
        EXPECT_FALSE(r.Codice().isEmpty()) << dove;
    }
}

} // namespace

TEST(ComponenteReale, OneRunPerProductCode) {
    RegistroProvvisorio registro;
    ASSERT_TRUE(registro.registrato());
    hxselect::CHxSelect hx(Impostazioni());
    CSelettoreRecupero sel(hx, Produttori());
    // In order: the first maker's plates, Hoval plates, ERI plates, the first maker's wheels,
    // Hoval wheels. One component and one selector serve all five runs, while the data and the
    // input record are new each time.
    for (int codice : {23, 17, 20, 31, 19}) {
        DatiSelezioneRecupero d;
        d.PORTESTERNA = 5000;
        d.PORTESPULSA = 5000;
        d.DPMAX = 250;
        d.MINREND = 60;
        d.TIPOREND = 1;
        d.LATOMAX = 1200;
        d.LUNGHEZZAMAX = 2500;
        d.Base1 = 1340;
        // With option 89 at 236 the plate readers report no bypass limits.
        d.Opzioni = {{89, 236}, {205, 567}, {194, 527}, {168, 451}, {167, 449}, {221, 649}};
        d.Codici = {{87, 1}, {179, 8}, {248, 1}, {265, 2}};
        hxselect::InputRecord in;
        QString errore;
        ASSERT_TRUE(CostruisciIngresso(codice, d, in, &errore)) << errore.toStdString();
        // Works on the record just built, so it has to follow CostruisciIngresso; only ERI needs a
        // pass number.
        if (codice == hxselect::kPiastreERI) ImpostaPassataERI(in, 1, d);
        const EsitoSelezione e = sel.Esegui(in);
        ASSERT_TRUE(e.Riuscito()) << codice << " code " << e.codice << " " << e.messaggio.toStdString();
        ASSERT_FALSE(e.risultati.empty()) << codice;
        // Each alternative the component offers has to read and be plausible, not just the first.
        for (const RisultatoComponente& c : e.risultati) {
            SRecuResult r;
            ASSERT_TRUE(LeggiRisultato(codice, c, d, r)) << codice;
            Plausibile(codice, r, d, std::to_string(codice));
        }
    }
}

TEST(ComponenteReale, EveryJovStandardExchangerSelects) {
    RegistroProvvisorio registro;
    ASSERT_TRUE(registro.registrato());
    hxselect::CHxSelect hx(Impostazioni());
    CSelettoreRecupero sel(hx, Produttori());
    db::Database db;
    ASSERT_TRUE(db.open(zantest::stage(QStringLiteral("archivi/macchine-Jov.mdb"))));
    struct {
        int macchina, portata;
    } macchine[] = {{5, 2500}, {9, 5000}, {13, 10000}, {17, 20000}};
    struct {
        // Pairs the catalogue's kind and maker with the product code that selects them. Plates and
        // adiabatic plates share code 23.
        int tipo, costruttore, codice;
    } tipi[] = {{1, 1, 23}, {3, 1, 23}, {2, 1, 31}, {1, 4, 20}};
    int righe = 0;
    for (const auto& m : macchine)
        for (const auto& t : tipi) {
            db::Statement st = db.prepare(QString::fromLatin1(kSqlModelliRecupero));
            st.bindAll({m.macchina, t.tipo, t.costruttore});
            while (st.next()) {
                ++righe;
                RecupModelInfo riga;
                ASSERT_TRUE(LeggiRecupModelInfo(st, riga));
                DatiSelezioneRecupero d;
                d.PORTESTERNA = m.portata;
                d.PORTESPULSA = m.portata;
                d.DPMAX = 300;
                d.MINREND = 50;
                d.TIPOREND = 1;
                // The row's own size becomes the limit, so the component must find a solution
                // within that exchanger rather than a larger one.
                d.LATOMAX = riga.altezza;
                d.LUNGHEZZAMAX = riga.lunghezza;
                d.LineaProdotto = 2;
                d.Modello = riga;
                d.Opzioni = {{89, 236}, {205, 567}, {194, 527}, {168, 451}};
                d.Codici = {{87, 1}};
                hxselect::InputRecord in;
                ASSERT_TRUE(CostruisciIngresso(t.codice, d, in));
                const EsitoSelezione e = sel.Esegui(in);
                const std::string dove = riga.codice.toStdString();
                ASSERT_TRUE(e.Riuscito()) << dove << " code " << e.codice;
                ASSERT_FALSE(e.risultati.empty()) << dove;
                // Only the first result is read here, and it must carry the catalogue row's height
                // and recirculation flag.
                SRecuResult r;
                ASSERT_TRUE(LeggiRisultato(t.codice, e.risultati[0], d, r)) << dove;
                Plausibile(t.codice, r, d, dove);
                EXPECT_EQ(r.rALTEZZAREC, riga.altezza) << dove;
                EXPECT_EQ(r.rRICIRCOLO, riga.Ricircolo) << dove;
            }
        }
    // Shows that the loops really ran, since a query without rows would otherwise pass silently.
    // The total has to follow any change to the demo catalogue's rows for these four machines.
    EXPECT_EQ(righe, 37); // 16 plates, 4 adiabatic plates, 8 ERI plates, 9 wheels
}
