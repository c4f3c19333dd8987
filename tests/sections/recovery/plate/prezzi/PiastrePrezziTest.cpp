// The side-by-side demo unit of the Hoval wheel (return line, the wheel at
// the split, supply line; its fans chosen), the wheel replaced by a plate
// exchanger given a scripted selection result of each kind (maker 1 cross
// flow with by-pass, maker 1 counter flow, Hoval, ERI, the adiabatic
// variant), priced in detail on the staged catalogue, the clock and the
// locale fixed: the price-detail dump against its golden, and the Eurovent
// and Ecodesign lines with the brand option CONSIDERABYPASSPDEUROVENT2024
// set and not.
#include "components/hxselect/CHxSelect.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoRecuperi.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionKinds.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "tests/casing/StagedLine.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

struct Caso {
    const char* nome;
    int costruttore;
    const char* modello;
    bool bypass, adiabatico;
    // The bypass drop figures of the component (outdoor, exhaust side), Pa;
    // -1 when the model gives none.
    double bypass1, bypass2;
};
const Caso kCasi[] = {
    {"maker1_crossflow_bypass", 1, "WZ AL 08 0850 H", true, false, 92, 88},
    {"maker1_counterflow", 1, "UZ AL 08 0860 N", false, false, -1, -1},
    {"hoval", 3, "SP-H 1100 E 0850 BP", true, false, 101, 97},
    {"eri", 4, "QSX-I-3-110-1100", false, false, -1, -1},
    {"adiabatic", 1, "WZ AL 08 0850 H", true, true, 92, 88},
};

const QDateTime kGiorno(QDate(2026, 3, 2), QTime(9, 30));

// The brand option the Eurovent bypass figures follow, set for one scope.
class OpzioneBypass {
public:
    explicit OpzioneBypass(double valore) : salvato_(::theConfigNumbers) {
        ::theConfigNumbers.insert(QStringLiteral("CONSIDERABYPASSPDEUROVENT2024"), valore);
    }
    ~OpzioneBypass() { ::theConfigNumbers = salvato_; }

private:
    QMap<QString, double> salvato_;
};

CRecupStaticoSect* piastraDi(const COffer& o) {
    for (CBaseSect* s : o.ListaSezioni)
        if (auto* r = dynamic_cast<CRecupStaticoSect*>(s)) return r;
    return nullptr;
}

// The exchanger's result of the case: sizes and figures of a pack of
// 1100 mm for the unit's 5000 m3/h.
SRecuResult risultato(const Caso& c, SRecuResult* verifica) {
    SRecuResult r;
    r.rVALIDO = 1;
    r.SetCodice(QString::fromLatin1(c.modello));
    r.rALTEZZA = 1100, r.rLUNGHEZZA = 850, r.rLUNGHTOT = 850, r.rNUMREC = 1;
    r.rLUNGHALETTATA = 830, r.rLUNGHBYPASS = c.bypass ? 250 : 0, r.rPESO = 180, r.rPREZZO = 2890.5;
    r.rTESTERNA = 12.4, r.rTESPULSA = 5.4, r.rURESTERNA = 41, r.rURESPULSA = 88;
    r.rDPESTERNA = 148, r.rDPESPULSA = 142, r.rDPESTERNAREALE = 149.6, r.rDPESPULSAREALE = 143.2;
    r.rDPESTERNAREALEEST = 151.1;
    r.rPOTENZA = 29.8, r.rRENDIMENTO = 76.4, r.rRENDLATO1 = 76.4, r.rRENDLATO2 = 70.2, r.rRENDERP = 76.9;
    r.rRAPPTEMP = 76.4, r.rDPBYPASS1 = c.bypass1, r.rDPBYPASS2 = c.bypass2, r.rDPAMMISSIBILE = 2000;
    // The other season's check.
    SRecuResult& v = *verifica;
    v = SRecuResult();
    v.rVALIDO = 1;
    v.rTESTERNA = 27.3, v.rTESPULSA = 30.1, v.rURESTERNA = 54, v.rURESPULSA = 43;
    v.rDPESTERNA = 144, v.rDPESPULSA = 139, v.rDPESTERNAREALE = 145.1, v.rDPESPULSAREALE = 139.8;
    v.rPOTENZA = 6.2, v.rRENDIMENTO = 70.8, v.rRENDLATO1 = 70.8, v.rRENDLATO2 = 4.1, v.rRAPPTEMP = 70.8;
    if (c.costruttore == 4) {
        // The ERI pack's figures [51], [52] and [56] and its thickness.
        r.rQUOTE[0] = 1560, r.rQUOTE[1] = 1560, r.rQUOTE[5] = 780;
        r.rQUOTAEXTRA = 320;
    }
    return r;
}

class PiastrePrezzi : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        {
            ScopedFixedClock clock(kGiorno);
            ASSERT_TRUE(linea_.Apri(1));
        }
        locale_ = QLocale();
        QLocale::setDefault(QLocale::c());
        text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), -1));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), -1));
        theTextTableEdition.Open(QStringLiteral("English"), 7);
        thePrintTextTableEdition.Open(QStringLiteral("English"), 7);
        cartellaReport_ = theCartellaReport();
        theCartellaReport() = stage(QStringLiteral("rpt")) + QLatin1Char('/');
        hxselect::HxSettings h;
        h.programFolder = stage(QString());
        h.wheelLibrary = stage(QStringLiteral("libwendrix.so"));
        prima_ = hxselect::SetHxSelect(std::make_unique<hxselect::CHxSelect>(h));
    }
    void TearDown() override {
        hxselect::SetHxSelect(std::move(prima_));
        theCartellaReport() = cartellaReport_;
        theTextTable.Close();
        thePrintTextTable.Close();
        theTextTableEdition.Close();
        thePrintTextTableEdition.Close();
        text::SetArchiveFolder(QString());
        QLocale::setDefault(locale_);
    }

    // The unit with the case's exchanger chosen, priced in detail with the
    // Ecodesign flag; its dump text into `dump`.
    std::unique_ptr<COffer> Prezza(QByteArray* dump) {
        const Caso& c = GetParam();
        auto o = std::make_unique<COffer>(std::make_shared<CImpostazioniFisse>(dir_.path()));
        QString why;
        if (!BuildDemoUnitRuotaOmbrivex(*o, int(demo::kTaglio050), &why)) {
            ADD_FAILURE() << why.toStdString();
            return nullptr;
        }
        // The plate takes the wheel's place, options and machine as a new
        // section of the unit takes them.
        int posto = -1;
        for (size_t i = 0; i < o->ListaSezioni.size(); ++i)
            if (dynamic_cast<CRecupRotativoSect*>(o->ListaSezioni[i])) posto = int(i);
        std::unique_ptr<CBaseSect> nuova = CRegistroSezioni::Istanza().Crea(SezRecuperatoreStatico);
        auto* p = dynamic_cast<CRecupStaticoSect*>(nuova.get());
        if (posto < 0 || !p) {
            ADD_FAILURE() << "no wheel to replace, or no plate kind";
            return nullptr;
        }
        p->Offerta = o.get();
        p->OnTop = o->ListaSezioni[size_t(posto)]->OnTop;
        o->SetSezione(posto, nuova.release());
        p->CaricaAccessoriCatalogo();
        o->UpdatePosizioniSezioni(false);
        p->SetMacchina(o->IDMacchina);
        if (c.adiabatico) p->SetAdiabatico();
        p->COSTRUTTORE = c.costruttore;
        p->Accessori[opzrec::Bypass].valore = c.bypass ? 237 : opzrec::BypassNo;
        p->SetRisultato(risultato(c, &p->RisultatoVerifica), 0);
        p->VERIFICA = 1;
        if (c.costruttore == 4) p->DimensioneLato1 = p->DimensioneLato2 = 780; // the side row's edges
        p->PORTESTERNA = o->GetPortata(99), p->PORTESPULSA = o->GetPortata(-1);
        // No filter banks in the exchanger (the unit's own filters stand
        // in both lines); the dampers sized for the chosen pack.
        EXPECT_TRUE(p->SetValoreAccessorio(152, 550));
        EXPECT_TRUE(p->SetValoreAccessorio(206, 572));
        p->CalcManiglie(false);
        o->ECO = 1;
        EXPECT_TRUE(o->LoadComponentiStruttura());
        o->GetPrice(true, {}, true);
        EXPECT_TRUE(o->HasPrezzo()) << o->MotivoPrezzo.toStdString();
        EXPECT_TRUE(p->IsValida());
        if (dump) *dump = readAll(dir_.path() + QStringLiteral("/dmp/offerdmp.txt"));
        return o;
    }

    QTemporaryDir dir_;
    StagedLine linea_;
    QLocale locale_;
    QString cartellaReport_;
    std::unique_ptr<hxselect::IHxSelect> prima_;
};

QString f(double v, int decimali) {
    return QString::number(std::isfinite(v) ? v : 0.0, 'f', decimali);
}

// The dump's lines from its Eurovent block on.
QByteArray eurovent(const QByteArray& dump) {
    const qsizetype i = dump.indexOf("Eurovent energy class");
    return i < 0 ? QByteArray() : dump.mid(i);
}

TEST_P(PiastrePrezzi, DetailDumpMatchesGolden) {
    ScopedRecordingNotifier note;
    ScopedFixedClock clock(kGiorno);
    OpzioneBypass opzione(0);
    QByteArray txt;
    auto o = Prezza(&txt);
    ASSERT_TRUE(o);
    ASSERT_FALSE(txt.isEmpty());
    // Through the unit's pipeline the exchanger keeps its price in item 0
    // and its element with the maker's type.
    const CRecupStaticoSect* p = piastraDi(*o);
    ASSERT_TRUE(p);
    ASSERT_FALSE(p->Prezzi.empty());
    EXPECT_DOUBLE_EQ(CurrencyToDouble(p->Prezzi[0].prezzoUnitario), 2890.5);
    const int tipo = GetParam().costruttore == 3 ? 110 : GetParam().costruttore == 4 ? 113 : 108;
    ASSERT_FALSE(p->DistintaBase.empty());
    EXPECT_EQ(p->DistintaBase.back().tipoPrezzo, tipo);
    EXPECT_EQ(p->DistintaBase.back().codiceArticolo,
              CRecupStaticoSect::CodiceArticolo(GetParam().costruttore, p->GetValoreAccessorio(123) == 320,
                                                QString::fromLatin1(GetParam().modello)));
    EXPECT_TRUE(matchesGolden(txt, QStringLiteral("tests/sections/recovery/plate/prezzi/golden/price_%1.txt")
                                       .arg(QLatin1String(GetParam().nome))));
}

// The Eurovent block and the Ecodesign figures with the brand option clear
// and set: with it set, an exchanger with a by-pass figure counts the
// smaller of its drop and the by-pass figure on each side.
TEST_P(PiastrePrezzi, EuroventAndEcodesignWithAndWithoutTheBypassOption) {
    ScopedRecordingNotifier note;
    ScopedFixedClock clock(kGiorno);
    QString out;
    QByteArray blocchi[2];
    for (int valore : {0, 1}) {
        OpzioneBypass opzione(valore);
        QByteArray txt;
        auto o = Prezza(&txt);
        ASSERT_TRUE(o);
        const CRecupStaticoSect* p = piastraDi(*o);
        ASSERT_TRUE(p);
        blocchi[valore] = eurovent(txt);
        ASSERT_FALSE(blocchi[valore].isEmpty());
        const short livello = o->GetLivelloErP();
        const auto& d = o->DatiErP;
        out += QStringLiteral("CONSIDERABYPASSPDEUROVENT2024 = %1\n").arg(valore);
        out += QStringLiteral("  tier %1; efficiency %2 %; SFPint limits 2016 %3, 2018 %4; SFPint %5\n")
                   .arg(livello)
                   .arg(f(o->EfficienzaErP, 2), f(o->LimiteSFP2016, 2), f(o->LimiteSFP2018, 2), f(d[12], 2));
        out += QStringLiteral("  drops for Eurovent: outdoor %1, exhaust %2 Pa\n")
                   .arg(f(p->GetPerditaCarico(4, 0), 2), f(p->GetPerditaCarico(5, 0), 2));
        out += QString::fromUtf8(blocchi[valore]);
        // Checked by hand (maker-1 cross-flow with by-pass): the pack's
        // real drops are 149.6 Pa (outdoor) and 143.2 Pa (exhaust); with the
        // option set the by-pass figures 92 and 88 Pa are smaller and count,
        // and the Eurovent block's by-pass lines show them. The Ecodesign
        // figures do not move: the recovery efficiency is the pack's ErP
        // figure, 76.9 %, above the 2018 minimum of 73 %; both flows are
        // 5000 m3/h, q = 1.389 m3/s; the unit's return line counts the
        // tier's filter term of 150 Pa, so the 2018 limit is
        //   (0.769 - 0.73) x 3000 + 1100 - 150 - 150 q = 858.67;
        // SFPint is 1048.02, above it, and on 2 March 2026 the 2016 tier no
        // longer applies: no tier.
        if (QLatin1String(GetParam().nome) == QLatin1String("maker1_crossflow_bypass")) {
            EXPECT_DOUBLE_EQ(p->GetPerditaCarico(4, 0), valore ? 92.0 : 149.6);
            EXPECT_DOUBLE_EQ(p->GetPerditaCarico(5, 0), valore ? 88.0 : 143.2);
            const double q = (5000.0 + 5000.0) / 3600 / 2;
            EXPECT_NEAR(o->EfficienzaErP, 76.9, 1e-9);
            EXPECT_NEAR(o->LimiteSFP2018, (0.769 - 0.73) * 3000 + 1100 - 150 - 150 * q, 0.01);
            EXPECT_NEAR(o->LimiteSFP2018, 858.67, 0.005);
            EXPECT_GT(d[12], o->LimiteSFP2018);
            EXPECT_EQ(livello, 0);
        }
    }
    const Caso& c = GetParam();
    if (c.bypass1 >= 0)
        EXPECT_NE(blocchi[0], blocchi[1]) << "the by-pass figures move the Eurovent block";
    else
        EXPECT_EQ(blocchi[0], blocchi[1]) << "without by-pass figures the option changes nothing";
    EXPECT_TRUE(matchesGolden(out.toUtf8(),
                              QStringLiteral("tests/sections/recovery/plate/prezzi/golden/eurovent_%1.txt")
                                  .arg(QLatin1String(c.nome))));
}

INSTANTIATE_TEST_SUITE_P(Units, PiastrePrezzi, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             return std::string(info.param.nome);
                         });

} // namespace
