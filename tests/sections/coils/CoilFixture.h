#pragma once
// A calculated water coil of the demo catalogue for the price and text
// tests: its result fields filled by hand, a unit that gives it a passage,
// the staged English texts and layouts, and a scripted coil component whose
// price entry records what it is asked.
#include "components/coilcalc/CoilComponent.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "sections/coils/BatteriaSect.h"

#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace zantest {

// The coil component's price entry as a script: it answers `prezzo` and
// keeps the last request and folder.
class PrezzoRegistrato : public zan::coilcalc::ICoilComponent {
public:
    int Calcola(const zan::coilcalc::Richiesta&, zan::coilcalc::Risultati&,
                zan::coilcalc::BloccoErrore&) override {
        return 0;
    }
    int CalcolaCoppia(const zan::coilcalc::RichiestaCoppia&) override { return -1; }
    int RisultatiDellaCoppia(double&, zan::coilcalc::RisultatiCoppia&) override { return 0; }
    int CasoEstivoCoppia(double&, zan::coilcalc::RisultatiCoppia&) override { return 0; }
    double PrezzoBatteria(const QString& cartella, const zan::coilcalc::Richiesta& richiesta,
                          zan::coilcalc::Risultati& risultati,
                          zan::coilcalc::BloccoLavoroPrezzo& lavoro) override {
        ++chiamate;
        ultimaCartella = cartella;
        ultima = richiesta;
        risultatiPreimpostati = risultati[0].IsMancante() && risultati[99].IsMancante();
        lavoroAzzerato = true;
        for (unsigned char b : lavoro)
            lavoroAzzerato = lavoroAzzerato && b == 0;
        return prezzo;
    }
    QString Versione() const override { return QStringLiteral("2.1.0.0"); }

    int chiamate = 0;
    QString ultimaCartella;
    zan::coilcalc::Richiesta ultima{};
    bool risultatiPreimpostati = false, lavoroAzzerato = false;
    double prezzo = 1234.5;
};

// The program folder of the profile (Path\Installation).
class ImpostazioniInstallazione : public zan::CImpostazioniFisse {
public:
    explicit ImpostazioniInstallazione(QString installazione) : installazione_(std::move(installazione)) {}
    QString Cartella(const QString& entry, const QString& defaultValue) const override {
        return entry.compare(QLatin1String("Installation"), Qt::CaseInsensitive) == 0 ? installazione_
                                                                                      : defaultValue;
    }

private:
    QString installazione_;
};

// A coil whose neighbours' figures are fixed, so that what is tested is the
// coil's own: the separator's blades and the connection offset, and the
// separator drop the pressure-drop rule would compute.
class BatteriaProva : public zan::CBatteriaSect {
public:
    double GetVariabile(const QString& name) override {
        if (name.compare(QLatin1String("ALETTESEP"), Qt::CaseInsensitive) == 0) return 41;
        if (name.compare(QLatin1String("QUOTAD"), Qt::CaseInsensitive) == 0) return quotaD;
        return CBatteriaSect::GetVariabile(name);
    }
    double GetPerditaCarico(int) override {
        PerditaSeparatore = Separatore ? perditaSeparatore : 0;
        return DpAir + PerditaSeparatore;
    }
    double quotaD = 99.6;
    double perditaSeparatore = 23.6;
};

class CoilFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        report_ = zan::theCartellaReport();
        zan::theCartellaReport() = stage(QStringLiteral("rpt")) + QLatin1Char('/');
        zan::text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
        auto fake = std::make_unique<PrezzoRegistrato>();
        prezzo_ = fake.get();
        previous_ = zan::coilcalc::SetCoilComponent(std::move(fake));
        o_.Base1 = 1340;
        o_.Alt1 = 840;
        o_.matBacinella = 3;
        o_.latoattacchi = 1;
        o_.IDOfferRighe = 57;
        Riempi(c_, 3);
    }
    void TearDown() override {
        zan::coilcalc::SetCoilComponent(std::move(previous_));
        theTextTable.Close();
        thePrintTextTable.Close();
        zan::text::SetArchiveFolder(QString());
        zan::theCartellaReport() = report_;
        ModelFixture::TearDown();
    }
    // A calculated coil of the type in position 1 of the unit: P40, 4 rows,
    // 1300 x 800 finned, 12 circuits, 1 1/2" connections, aluminium fins,
    // galvanised 1.5 mm frame, the aluminium separator of kind 4.
    void Riempi(zan::CBatteriaSect& c, int tipo) {
        c.SetTipoBatteria(tipo);
        c.Offerta = &o_;
        c.Posizione = 1;
        c.TipoBatt = 94;
        c.Ranghi = 4;
        c.PassoAlette = 2.5;
        c.TipoTubo = 1;
        c.TipoAl = 1;
        c.SpessoreAletta = 0.12;
        c.SpessoreTubo = 0.4;
        c.SpessoreTelaio = 1.5;
        c.MATTELAIO = 0;
        c.NCircuiti = 12;
        c.Spessore = 200;
        c.LunghezzaAlettata = 1300;
        c.AltezzaAlettata = 800;
        c.ProfonditaPacco = 90;
        c.QuotaY = 35.4;
        c.Collin = QStringLiteral("1 1/2\"");
        c.TLOUT1 = c.Tlout + 0.3;
        c.PortataLiq = 5640;
        c.PORTATALIQKG = 5630;
        c.DpLiq = 24.56;
        c.Velliq = 1.12;
        c.UMGIN1 = c.Umgin;
        c.Tgout = tipo == 3 ? 15.24 : 31.5;
        c.Umgout = tipo == 3 ? 94.2 : 12.0;
        c.DpAir = 112.4;
        c.DpAirSecco = 80.2;
        c.Velgas = 2.46;
        c.Potenza = tipo == 3 ? 28000 : 31500;
        c.Condensa = tipo == 3 ? 18.44 : 0;
        c.RappST = tipo == 3 ? 0.72 : 1;
        c.Superficie = 96.3;
        c.PortataAria = 9000;
        c.PrezzoBatteria = 1850.5;
        c.PesoBatteria = 96.4;
        c.Sigla = QStringLiteral("DBM 4R P40 1300x800");
        c.Separatore = tipo == 3 ? 4 : 0;
        c.RisultatiAggiuntivi = {0, 1, 0, 42, 12, 20};
        c.SetStatoPrezzoBatteria(zan::StatoPrezzoBatteria::Calcolato);
    }
    QString report_;
    zan::COffer o_;
    BatteriaProva c_;
    PrezzoRegistrato* prezzo_ = nullptr;
    std::unique_ptr<zan::coilcalc::ICoilComponent> previous_;
};

} // namespace zantest
