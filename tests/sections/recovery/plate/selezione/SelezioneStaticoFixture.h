#pragma once
// What the plate selection's tests share: the demo unit on the fixture
// databases with a plate exchanger at its third place, the plate options the
// selection reads that the catalogue does not list for type 22 yet (rows of
// the test until the type's rows land), a scripted component and the
// builders of its output records for the three makers.
#include "components/hxselect/HxSelect.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "sections/recovery/plate/selection/SelezioneStatico.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace zantest {

// One scripted plate exchanger of the component.
struct RispostaPiastra {
    zan::hxselect::OutputRecord out{};
    QString codice = QStringLiteral("PX 1000");
    QString avviso;
};

// A plate result of maker `ditta`: height h, length of one exchanger l, the
// count n, the price and the drops; the rest plausible winter and summer
// figures of a plate pack, in the columns of the maker.
inline RispostaPiastra Piastra(int ditta, double h, double l, double prezzo, int n = 1, double dp = 120,
                               const QString& codice = QStringLiteral("PX 1000")) {
    RispostaPiastra r;
    r.codice = codice;
    auto& o = r.out;
    o[0] = 0;
    o[2] = dp;
    o[9] = dp + 4;
    o[21] = prezzo;
    o[15] = 42500;
    o[48] = 18250;
    o[59] = 71.25;
    o[58] = 74.5;
    o[86] = 69.5;
    o[69] = 1.5;
    o[18] = 3;
    o[68] = 28;
    o[62] = dp + 1;
    o[63] = dp + 5;
    o[70] = dp - 6;
    o[71] = dp - 2;
    o[42] = dp - 8;
    o[43] = dp - 4;
    o[44] = 27.5;
    o[46] = 29.25;
    o[13] = 2.4;
    o[6] = 2.3;
    o[19] = 410;
    o[123] = 2.2;
    o[121] = 2.1;
    if (ditta == 1) {
        o[3] = 12.5;
        o[4] = 1.9;
        o[10] = 4.5;
        o[11] = 4.1;
        o[45] = 11.5;
        o[47] = 12.2;
        o[17] = 1.25;
        o[112] = n;
        o[20] = l * n;
        o[24] = h;
        o[114] = l - 60;
        o[106] = 250;
        o[22] = 72.5;
        o[101] = 0.71;
        o[100] = 0.7;
        o[103] = 0.62;
        o[102] = 0.61;
        o[88] = 60.5;
        o[111] = 400;
        o[60] = 2;
        o[109] = 3;
        o[110] = 4;
        o[111] = 5000;
    } else {
        const bool eri = ditta == 4;
        o[3] = 12.5;
        o[4] = 45;
        o[10] = 4.5;
        o[11] = 88;
        o[45] = 48;
        o[47] = 52;
        o[17] = 1.25;
        o[27] = n;
        o[eri ? 53 : 24] = l * n;
        for (int k = 51; k <= 57; ++k)
            if (!(eri && k == 53)) o[std::size_t(k)] = k == 51 ? h : 10 * (k - 50);
        o[5] = 72.5;
        o[eri ? 33 : 22] = 0.71;
        o[eri ? 40 : 28] = 0.62;
        o[eri ? 35 : 25] = 60.5;
        o[50] = 40;
        o[55] = 35;
        o[eri ? 36 : 62] = dp + 1;
        o[eri ? 37 : 63] = dp + 5;
        o[64] = 11;
        o[65] = 13;
    }
    return r;
}

// A component that answers from a script and writes down every call.
class PiastreScriptate : public zan::hxselect::IHxSelect {
public:
    std::vector<int> conteggi{0}; // count of SelectRec call k (the last repeats)
    // The results of SelectRec call k (the last list repeats).
    std::vector<std::vector<RispostaPiastra>> risultati{{}};
    bool lancia = false;
    int selezioni = 0;
    std::vector<zan::hxselect::InputRecord> ingressi;

    void SetCustomerCodeHE(const QString&, const QString&, const QString&, const QString&) override {}
    int SetCustomerCodeHoval(const QString&, const QString&, const QString&, const QString&) override {
        return 0;
    }
    void SetPricePathERI(const QString&) override {}
    int SelectRec(const zan::hxselect::InputRecord& in) override {
        ingressi.push_back(in);
        corrente_ = std::min(std::size_t(selezioni), risultati.size() - 1);
        const int n = conteggi[std::min(std::size_t(selezioni), conteggi.size() - 1)];
        ++selezioni;
        if (lancia) throw std::runtime_error("scripted failure");
        return n;
    }
    void GetRecResults(int i, zan::hxselect::OutputRecord& out) override { out = r(i).out; }
    QString RecModelInfo(int i) override { return r(i).codice; }
    QString RecMotorModelInfo(int) override { return {}; }
    void RecWarningInfo(int i, char16_t* buffer, std::size_t size) override {
        const QString a = r(i).avviso;
        std::size_t k = 0;
        for (; k + 1 < size && k < std::size_t(a.size()); ++k)
            buffer[k] = char16_t(a.at(qsizetype(k)).unicode());
        if (size) buffer[k] = u'\0';
    }

private:
    RispostaPiastra r(int i) const {
        const auto& l = risultati[corrente_];
        return i >= 1 && i <= int(l.size()) ? l[std::size_t(i - 1)] : RispostaPiastra{};
    }
    std::size_t corrente_ = 0;
};

class SelezioneStaticoFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        // The plate options the selection reads that the catalogue does not
        // list for type 22 yet (fixture rows until the type's rows land):
        // the pack kind 87, the tray 88, the modular series 123, the fin
        // pitch 179, 194, the condensate 205, the Hoval pitch 248 and
        // execution 265, the ERI options 266 to 268. Value 807 of option 265
        // is option 127's in the catalogue: the test leaves it out.
        std::vector<std::tuple<int, int, int>> valori{
            {87, 232, 1},  {87, 233, 0},  {87, 902, 0},  {87, 920, 0},  {87, 921, 0},  {87, 922, 0},
            {88, 234, 1},  {88, 235, 0},  {89, 230, 0},  {123, 319, 1}, {123, 320, 0}, {179, 485, 1},
            {179, 486, 0}, {179, 750, 0}, {194, 527, 1}, {194, 528, 0}, {205, 567, 0}, {205, 568, 1},
            {248, 757, 1}, {248, 760, 0}, {248, 769, 0}, {265, 806, 1}, {265, 808, 0}, {266, 776, 1},
            {266, 777, 0}, {266, 778, 0}, {267, 779, 1}, {267, 780, 0}, {267, 782, 0}, {268, 783, 0},
            {268, 784, 1}};
        QString per;
        int ordine = 200;
        for (int o : {87, 88, 123, 179, 194, 205, 248, 265, 266, 267, 268})
            per += QStringLiteral("%1(22, %2, %3, 0, 0, 0, 1)")
                       .arg(per.isEmpty() ? QString() : QStringLiteral(", "))
                       .arg(o)
                       .arg(ordine++);
        esegui(QStringLiteral(
                   "INSERT OR REPLACE INTO \"ACCESSORI_PER_SEZIONE\" (\"IDSezione\", \"IDAccessorio\", "
                   "\"ORDER\", \"PrintAlways\", \"tipo\", \"select\", \"visibile\") VALUES ") +
               per);
        QString righe;
        for (const auto& [o, v, def] : valori)
            righe += QStringLiteral(
                         "%1(%2, %3, %4, %3, 1, 1, NULL, NULL, NULL, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 0, 0)")
                         .arg(righe.isEmpty() ? QString() : QStringLiteral(", "))
                         .arg(o)
                         .arg(v)
                         .arg(def);
        esegui(QStringLiteral(
                   "INSERT OR REPLACE INTO \"ACCESSORI\" (\"IDAccessorio\", \"IDValAccessorio\", "
                   "\"Default\", \"IDDescr\", \"CHECK\", \"Orderacc\", \"ABILITA\", \"DISABILITA\", "
                   "\"CODPREZZO\", \"TEMPO\", \"IDDESCRDB\", \"VAL1\", \"VAL2\", \"VAL3\", \"VISIBILE\", "
                   "\"AI\", \"AO\", \"DI\", \"DO\", \"BUS\") VALUES ") +
               righe);
        if (HasFatalFailure()) return;
        ricarica();
        zan::text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(::theTextTable.Open(QStringLiteral("English"), 0));
        ASSERT_TRUE(::theTextTableEdition.Open(QStringLiteral("English"), 7));
        offer_.SetDatabases(&offerte_, &offerte_, nullptr);
        QString why;
        ASSERT_TRUE(zan::BuildDemoUnit(offer_, demo::kTaglio050, 7, &why)) << why.toStdString();
        // The exchanger's return air: the unit's flow on its return side too.
        if (offer_.Portatarip == 0) offer_.Portatarip = offer_.Portata;
    }
    void TearDown() override {
        sezione_.reset();
        zan::SetLineaProdotto(1);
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
    // The plate exchanger at the unit's third place with the catalogue's
    // options and the machine, the unit's flows, at most 250 Pa, room for a
    // pack of 1400 x 2000 mm (imposed), the scripted component.
    zan::CRecupStaticoSect& piastra(int ditta = 1) {
        sezione_ = std::make_unique<zan::CRecupStaticoSect>();
        zan::CRecupStaticoSect& s = *sezione_;
        s.Offerta = &offer_;
        s.Posizione = 3;
        s.CaricaAccessoriCatalogo();
        s.SetMacchina(offer_.IDMacchina);
        for (zan::CFiltriACellaRec* b : {&s.FiltroRec, &s.FiltroRecEsp})
            b->CaricaAccessoriCatalogo();
        s.PORTESTERNA = offer_.GetPortata(99);
        s.PORTESPULSA = offer_.GetPortata(-1);
        s.CALCOLOINVERNO = 1;
        s.DPMAX = 250;
        s.MINREND = 50;
        // The limits as the test sets them (the section would take them
        // from the unit's passage otherwise).
        s.LATOEFFETTIVO = s.LENEFFETTIVA = 1;
        s.LATOMAX = 1400;
        s.LUNGHEZZAMAX = 2000;
        s.COSTRUTTORE = ditta;
        s.Selezione().SetComponente(&hx_);
        return s;
    }
    zan::CSelezioneStatico& sel() { return sezione_->Selezione(); }
    static QString T(int id) { return ::theTextTable.Text(id); }

    zan::COffer offer_;
    PiastreScriptate hx_;
    std::unique_ptr<zan::CRecupStaticoSect> sezione_;
};

} // namespace zantest
