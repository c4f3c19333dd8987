#pragma once
// What the wheel selection's tests share: the demo unit on the fixture
// databases with a wheel at its third place, the wheel options the
// selection reads that the catalogue does not list for type 23 yet (168,
// 170, 221, 222: rows of the test), a scripted component and the builder
// of its output records.
#include "components/hxselect/HxSelect.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "sections/recovery/rotary/selection/SelezioneRotativo.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zantest {

// One scripted wheel of the component.
struct RispostaRuota {
    zan::hxselect::OutputRecord out{};
    QString modello = QStringLiteral("RU 1000");
    QString motore = QStringLiteral("400/50");
};

// A wheel result: diameter (and height) d, price, drops, wheel count; the
// rest plausible winter and summer figures of a wheel.
inline RispostaRuota Ruota(double d, double prezzo, double dp = 80, int ruote = 1,
                           const QString& modello = QStringLiteral("RU 1000")) {
    RispostaRuota r;
    r.modello = modello;
    auto& o = r.out;
    o[0] = 0;
    o[24] = d;
    o[25] = d;
    o[21] = prezzo;
    o[2] = dp;
    o[9] = dp + 2;
    o[112] = ruote;
    o[27] = ruote;
    o[5] = 76.5;
    o[22] = 74.25;
    o[59] = 75.5;
    o[58] = 76;
    o[85] = 70.5;
    o[86] = 72;
    o[91] = 71;
    o[15] = 30500;
    o[16] = 28;
    o[3] = 14.5;
    o[4] = 5.1;
    o[10] = 0.5;
    o[11] = 3.2;
    o[13] = 2.6;
    o[6] = 2.5;
    o[19] = 310;
    o[20] = 250;
    o[44] = 27.5;
    o[45] = 11.8;
    o[46] = 30.5;
    o[47] = 13.9;
    o[42] = 70;
    o[43] = 72;
    o[48] = 6.25;
    o[49] = 5.5;
    o[40] = 68;
    o[88] = 66;
    o[62] = dp + 1;
    o[63] = dp + 3;
    o[70] = dp - 5;
    o[71] = dp - 3;
    o[81] = 0.18;
    o[52] = 0.55;
    o[100] = 0.7;
    o[101] = 0.6;
    o[102] = 0.65;
    o[103] = 0.55;
    o[121] = 2.45;
    o[123] = 2.55;
    o[17] = 1.5;
    o[32] = 12;
    o[60] = 3;
    o[68] = 33;
    return r;
}

// A component that answers from a script and writes down every call.
class RuoteScriptate : public zan::hxselect::IHxSelect {
public:
    std::vector<int> conteggi{0}; // count of SelectRec call k (the last repeats)
    std::vector<RispostaRuota> risultati;
    bool lancia = false;
    int selezioni = 0;
    std::vector<int> letti; // the results asked for, in order
    std::vector<zan::hxselect::InputRecord> ingressi;

    void SetCustomerCodeHE(const QString&, const QString&, const QString&, const QString&) override {}
    int SetCustomerCodeHoval(const QString&, const QString&, const QString&, const QString&) override {
        return 0;
    }
    void SetPricePathERI(const QString&) override {}
    int SelectRec(const zan::hxselect::InputRecord& in) override {
        ingressi.push_back(in);
        const int n = conteggi[std::min(std::size_t(selezioni), conteggi.size() - 1)];
        ++selezioni;
        if (lancia) throw std::runtime_error("scripted failure");
        return n;
    }
    void GetRecResults(int i, zan::hxselect::OutputRecord& out) override {
        letti.push_back(i);
        out = i >= 1 && i <= int(risultati.size()) ? risultati[std::size_t(i - 1)].out
                                                   : zan::hxselect::OutputRecord{};
    }
    QString RecModelInfo(int i) override { return r(i).modello; }
    QString RecMotorModelInfo(int i) override { return r(i).motore; }
    void RecWarningInfo(int, char16_t* buffer, std::size_t size) override {
        if (size) buffer[0] = u'\0';
    }

private:
    RispostaRuota r(int i) const {
        return i >= 1 && i <= int(risultati.size()) ? risultati[std::size_t(i - 1)] : RispostaRuota{};
    }
};

class SelezioneFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        // The wheel options of the selection the catalogue does not list for
        // type 23 yet: the rotor kind 168, the coating 170, the Hoval pitch 221
        // and motor 222 (fixture rows until the type's rows land).
        esegui(QStringLiteral(
            "INSERT OR REPLACE INTO \"ACCESSORI_PER_SEZIONE\" (\"IDSezione\", \"IDAccessorio\", \"ORDER\", "
            "\"PrintAlways\", \"tipo\", \"select\", \"visibile\") VALUES (23, 168, 120, 0, 0, 0, 1), "
            "(23, 170, 121, 0, 0, 0, 1), (23, 221, 122, 0, 0, 0, 1), (23, 222, 123, 0, 0, 0, 1)"));
        QString valori;
        for (const auto& [o, v, def] : std::vector<std::tuple<int, int, int>>{{168, 451, 1},
                                                                              {168, 452, 0},
                                                                              {168, 453, 0},
                                                                              {170, 456, 1},
                                                                              {170, 457, 0},
                                                                              {221, 649, 1},
                                                                              {221, 648, 0},
                                                                              {221, 809, 0},
                                                                              {222, 652, 1},
                                                                              {222, 653, 0},
                                                                              {222, 654, 0}})
            valori += QStringLiteral(
                          "%1(%2, %3, %4, %3, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0)")
                          .arg(valori.isEmpty() ? QString() : QStringLiteral(", "))
                          .arg(o)
                          .arg(v)
                          .arg(def);
        esegui(QStringLiteral(
                   "INSERT OR REPLACE INTO \"ACCESSORI\" (\"IDAccessorio\", \"IDValAccessorio\", "
                   "\"Default\", \"IDDescr\", \"CHECK\", \"Orderacc\", \"ABILITA\", \"DISABILITA\", "
                   "\"CODPREZZO\", \"TEMPO\", \"IDDESCRDB\", \"VAL1\", \"VAL2\", \"VAL3\", \"VISIBILE\", "
                   "\"AI\", \"AO\", \"DI\", \"DO\", \"BUS\") VALUES ") +
               valori);
        if (HasFatalFailure()) return;
        ricarica();
        zan::text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(::theTextTable.Open(QStringLiteral("English"), 0));
        ASSERT_TRUE(::theTextTableEdition.Open(QStringLiteral("English"), 7));
        offer_.SetDatabases(&offerte_, &offerte_, nullptr);
        QString why;
        ASSERT_TRUE(zan::BuildDemoUnit(offer_, demo::kTaglio050, 7, &why)) << why.toStdString();
    }
    void TearDown() override {
        sezione_.reset();
        ::theTextTable.Close();
        ::theTextTableEdition.Close();
        zan::text::SetArchiveFolder(QString());
        ModelFixture::TearDown();
    }
    void esegui(const QString& sql) {
        zan::theCatalogoSezioni().Svuota();
        macchine_.close();
        {
            zan::db::Database d;
            ASSERT_TRUE(d.open(path("macchine.mdb"), zan::db::Access::ReadWrite));
            ASSERT_TRUE(d.exec(sql)) << sql.toStdString();
        }
        ASSERT_TRUE(macchine_.open(path("macchine.mdb"), zan::db::Access::ReadOnly));
    }
    void ricarica() {
        QString error;
        ASSERT_TRUE(zan::theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
        zan::CPrezzi::SetDatabases(prezzi_, macchine_);
    }
    // The wheel at the unit's third place with the catalogue's options and
    // the machine, the unit's flows, at most 250 Pa, the scripted component.
    zan::CRecupRotativoSect& ruota(int ditta = 1) {
        sezione_ = std::make_unique<zan::CRecupRotativoSect>();
        zan::CRecupRotativoSect& s = *sezione_;
        s.Offerta = &offer_;
        s.Posizione = 3;
        s.CaricaAccessoriCatalogo();
        s.SetMacchina(offer_.IDMacchina);
        for (zan::CFiltriACellaRec* b : {&s.FiltroRec, &s.FiltroRecEsp})
            b->CaricaAccessoriCatalogo();
        s.PORTESTERNA = offer_.GetPortata(99);
        s.PORTESPULSA = offer_.GetPortata(-1);
        s.DPIMPOSTATA = 250;
        s.Ditta = short(ditta);
        s.Selezione().SetComponente(&hx_);
        return s;
    }
    zan::CSelezioneRotativo& sel() { return sezione_->Selezione(); }
    static QString T(int id) { return ::theTextTable.Text(id); }

    zan::COffer offer_;
    RuoteScriptate hx_;
    std::unique_ptr<zan::CRecupRotativoSect> sezione_;
};

} // namespace zantest
