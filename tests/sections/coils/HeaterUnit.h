#pragma once
// A unit of the demo range with an electric heater of our own in it: the
// demo unit's cooling coil (index 4) replaced by a heater made by the
// section factory, bound to the unit's machine; and fake heater solvers,
// small shell scripts written into a private solver folder.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaElettricaCalcolo.h"
#include "sections/coils/BatteriaElettricaSect.h"
#include "sections/framework/SectionKinds.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/ModelFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace zantest {

// The answer of a solver that sized a heater: 18 key=value lines.
inline QByteArray RispostaBuona(int watt = 12000, int base = 940, int altezza = 600,
                                const char* prezzo = "812,40", const char* peso = "21400,0", int errore = 0) {
    return QStringLiteral(
               "[DATIOUT]=1\nWTotali=%1\nV=2\nR=3\nS=4\nT=5\nU=6\nW=7\nX=8\nLBase=%2\nLAltezza=%3\n"
               "Y=12\nZ=13\nProfondita=160\nRanghi=2\nPrezzo=%4\nPeso=%5\nErrore=%6\n")
        .arg(watt)
        .arg(base)
        .arg(altezza)
        .arg(QLatin1String(prezzo))
        .arg(QLatin1String(peso))
        .arg(errore)
        .toLatin1();
}

class HeaterUnit : public ModelFixture {
protected:
    static constexpr int kIndice = 4;

    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(solverDir_.isValid());
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        offer_.TestMode = true;
        QString error;
        ASSERT_TRUE(zan::BuildDemoUnit(offer_, 1, 7, &error)) << error.toStdString();
        heater_ = mettiResistenza(kIndice);
        ASSERT_TRUE(heater_);
        zan::SetAttesaSolutore(3000);
    }
    void TearDown() override {
        zan::SetAttesaSolutore(zan::kAttesaSolutoreMs);
        ModelFixture::TearDown();
    }

    // A heater in place of the section at the index, bound to the unit's machine.
    zan::CBatteriaElettricaSect* mettiResistenza(int indice) {
        std::unique_ptr<zan::CBaseSect> s = zan::CRegistroSezioni::Istanza().Crea(zan::SezBatteriaElettrica);
        auto* h = dynamic_cast<zan::CBatteriaElettricaSect*>(s.get());
        if (!h) return nullptr;
        s.release();
        h->Offerta = &offer_;
        h->CaricaAccessoriCatalogo();
        offer_.SetSezione(indice, h);
        offer_.UpdatePosizioniSezioni(false);
        h->SetMacchina(offer_.IDMacchina);
        return h;
    }

    // A fake solver: the script's body after "#!/bin/sh", made executable.
    void solutore(const QByteArray& corpo, bool eseguibile = true) {
        QFile f(cartella() + QString::fromLatin1(zan::kNomeSolutore));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\n" + corpo + "\n");
        f.close();
        f.setPermissions(eseguibile ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                    : QFile::ReadOwner | QFile::WriteOwner);
    }
    // A solver that answers the given text.
    void solutoreCheRisponde(const QByteArray& risposta) {
        QFile f(cartella() + QStringLiteral("risposta.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(risposta);
        f.close();
        solutore("cp risposta.txt export/datiout.ltn");
    }
    QString cartella() const { return solverDir_.path() + QLatin1Char('/'); }
    QByteArray leggi(const QString& nome) const {
        QFile f(cartella() + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A heater the checks let through: 12 kW in 2 stages at 10 degC.
    void pronta(zan::CBatteriaElettricaSect& h) {
        h.Valida = 1;
        h.PotenzaElettrica = 12;
        h.NumeroStadi = 2;
        h.TempIn = 10;
        h.Umgin = 50;
    }
    zan::EsitoCalcoloElettrica calcola(zan::CBatteriaElettricaSect& h, int* testo = nullptr,
                                       int* errore = nullptr, int attesaMs = -1) {
        zan::OpzioniCalcoloElettrica o;
        o.cartella = cartella();
        o.testo = testo;
        o.errore = errore;
        o.attesaMs = attesaMs;
        return zan::CalcolaBatteriaElettrica(h, nullptr, o);
    }

    zan::COffer offer_;
    zan::CBatteriaElettricaSect* heater_ = nullptr; // owned by the offer
    QTemporaryDir solverDir_;
};

} // namespace zantest
