#pragma once
// The fan selection's result grid on the demo units: the staged first
// maker's library bound, velocity limits for the demo series, result lists
// from the library's search at a working point (or written by hand for the
// second maker), and the dumps of the grid's rows and of the section's
// fields a taken fan fills.
#include "platform/db/Database.h"
#include "sections/fans/FanLibrary.h"
#include "sections/fans/VentilGriglia.h"
#include "sections/fans/VentilSelezione.h"
#include "sections/framework/StartupTables.h"

#include "tests/sections/fans/VentPrezziFixture.h"

#include <QFile>

namespace zantest {

class VentilGrigliaFixture : public VentFixture {
public:
    static void SetUpTestSuite() {
        zan::CFanLibrary& l = zan::theFanLibrary;
        const QString cartella = stage(QStringLiteral("COMEFRI"));
        if (!l.Carica(cartella + QStringLiteral("/") + QLatin1String(zan::kFanLibraryFile)) || !l.Lega())
            return;
        l.m_strCartella = cartella;
        const QByteArray db = QFile::encodeName(cartella + QStringLiteral("/database"));
        if (l.SETDLLPATH(db.constData()) != 0 || l.InitODBC() < 0) l.Chiudi();
    }
    static void TearDownTestSuite() {
        zan::theFanLibrary.Chiudi();
        zan::theFanLibrary.m_strCartella.clear();
    }

protected:
    // Catalogue rows a test changes before the tables are read.
    virtual QString DatiProva() const { return {}; }

    void SetUp() override {
        VentFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(zan::theFanLibrary.Legata()) << "the staged fan library does not bind";
        // Velocity limits of the demo series (the selection's own table is
        // filled by the search's data).
        {
            zan::db::Database w;
            ASSERT_TRUE(w.open(path(QStringLiteral("macchine.mdb")), zan::db::Access::ReadWrite));
            ASSERT_TRUE(w.execScript(QStringLiteral("INSERT INTO \"LIMITI VELOCITA VENTILATORI\" VALUES "
                                                    "(0, 0, 0, 'housed 146', 4, 16, 11, 10, 2),"
                                                    "(1, 0, 0, 'housed 147', 4, 16, 11, 10, 2),"
                                                    "(3, 0, 0, 'plug', 2, 16, 10, 10, 1),"
                                                    "(3, 3, 1, 'ZA AC', 2, 16, 10, 10, 1),"
                                                    "(3, 3, 2, 'ZA EC', 2, 16, 10, 10, 1);")));
            const QString extra = DatiProva();
            if (!extra.isEmpty()) {
                ASSERT_TRUE(w.execScript(extra));
            }
        }
        ASSERT_TRUE(db_.macchine.open(path(QStringLiteral("macchine.mdb")), zan::db::Access::ReadOnly));
        ASSERT_TRUE(db_.macchineJov.open(path(QStringLiteral("macchine.mdb")), zan::db::Access::ReadOnly));
        ASSERT_TRUE(db_.prezzi.open(path(QStringLiteral("prezzi.mdb")), zan::db::Access::ReadOnly));
        ASSERT_TRUE(db_.prezziJov.open(path(QStringLiteral("prezzi.mdb")), zan::db::Access::ReadOnly));
        ASSERT_TRUE(zan::theTabelleAvvio().Carica(db_, 1));
        QString error;
        ASSERT_TRUE(zan::theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
    }
    void TearDown() override {
        zan::theTabelleAvvio().Svuota();
        VentFixture::TearDown();
    }

public:
    // The first maker's fans of a series for one fan's working point, as the
    // search lists them.
    static void CercaComefri(zan::CVentilSelezione& sel, const char* serie, double portata, double pressione,
                             bool plug, const char* designazione = nullptr) {
        fanlib::infoCalcoloVent r{};
        r.portata = portata;
        r.pressione = pressione;
        r.densita = 1.2;
        r.densita20 = 1.2;
        r.ingressoLibero = plug ? 1 : 0;
        std::strncpy(r.serie, serie, sizeof r.serie - 1);
        if (designazione) std::strncpy(r.designazione, designazione, sizeof r.designazione - 1);
        const int n = zan::theFanLibrary.calc_fan(&r);
        for (int i = 0; i < n; ++i) {
            auto rec = std::make_unique<zan::infoFunzionamento>();
            if (zan::theFanLibrary.get_working_data(rec->Dati(), i) == 0)
                sel.risultati.push_back(std::move(rec));
        }
    }

    // A second maker's plug fan as its search reply converts it.
    static std::unique_ptr<zan::infoFunzionamento> RecordZiehl(const char* articolo, const char* nome,
                                                               const char* tecnica, int D, int giri,
                                                               double kw, double pt, double eta) {
        auto r = std::make_unique<zan::infoFunzionamento>();
        r->SetDesignazione(QLatin1String(articolo));
        r->SetCodiceArticolo(QLatin1String(articolo));
        r->SetNomVent(QLatin1String(nome));
        r->SetTelStd(QLatin1String(tecnica));
        r->SetFamiglia(QStringLiteral("ZP"));
        r->SetDiametro(D);
        r->SetNFunzi(giri);
        r->SetGiriMassimi(giri + 400);
        r->Setkwfunz(kw);
        r->Setptotfu(pt);
        r->SetEtafun(eta);
        r->SetRendimentoPlug(eta);
        r->SetLivelloMostrato(78.5);
        r->SetPesoZA(D * 0.09);
        r->SetLarghezzaInstallazione(D * 1.6);
        r->SetAltezzaInstallazione(D * 1.6);
        r->SetLunghezzaInstallazione(D * 0.9);
        return r;
    }

    // The grid's rows: every non-empty cell, then column 2's look.
    static QString Righe(const zan::grid::GridParam& g) {
        QString t;
        QTextStream out(&t);
        for (int r = 1; r <= g.rowCount(); ++r) {
            out << "row " << r << ":";
            for (int c = 1; c <= g.colCount(); ++c)
                if (!g.value(r, c).isEmpty()) out << " " << c << "=" << g.value(r, c);
            const zan::grid::CellStyle s = g.composedStyle(r, zan::colvent::Nome);
            out << " | name " << (s.textColor ? s.textColor->name() : QStringLiteral("-"))
                << (s.fontWeight.value_or(400) >= 700 ? " bold" : "") << "\n";
        }
        return t;
    }

    // The section's fields a taken fan fills, and the view's texts.
    static QString Campi(const zan::CVentilSelezione& sel) {
        const zan::CVentMandata& s = sel.Sezione();
        const zan::infoFunzionamento& r = s.datiFunzionamento;
        QString t;
        QTextStream out(&t);
        out << "row=" << s.rigaselezionata << " fan=" << r.Designazione() << " D=" << s.diametro
            << " rpm=" << r.NFunzi() << "\n";
        out << "quotaBoccaAlta=" << s.quotaBoccaAlta << " quotaBocca=" << s.quotaBocca
            << " larghezzaVentilatore=" << s.larghezzaVentilatore << " profonditaBocca=" << s.profonditaBocca
            << " larghezzaBocca=" << s.larghezzaBocca << " altezzaBocca=" << s.altezzaBocca << "\n";
        out << "diamAlberoVent=" << Cf("%.1f", s.diamAlberoVent) << " offsetBocca=" << s.offsetBocca
            << " quotaRiferimentoAlta=" << s.quotaRiferimentoAlta
            << " quotaRiferimento=" << s.quotaRiferimento << " tipoVentSel=" << s.tipoVentSel
            << " x=" << Cf("%.1f", s.figuraX) << " diametro2=" << Cf("%.0f", s.diametro2) << "\n";
        out << "quotaPiastra=" << s.quotaPiastra << " quotaSerranda=" << Cf("%.0f", s.quotaSerranda)
            << " peso=" << Cf("%.1f", s.pesoVentilatore) << " prezzo=" << Euro(s.prezzoVentilatore)
            << " fuoriLimite=" << s.velocitaFuoriLimite << "\n";
        out << "antivibranti=" << s.altezzaAntivibranti << "x" << s.larghezzaAntivibranti
            << " n=" << s.numSupporti << " basamento=" << s.altezzaBasamento << "x" << s.larghezzaBasamento
            << " margine=" << s.margineTelaio << " telaio=" << s.codTelaio << " plenum=" << s.lunghezzaPlenum1
            << "/" << s.lunghezzaPlenum2 << "\n";
        out << "K=" << Cf("%.0f", r.FattoreK()) << " dp=" << Cf("%.0f", r.PressioneNozzle())
            << " inverter=" << Cf("%.2f", r.Inverter1()) << "/" << Cf("%.2f", r.FrequenzaMassima()) << "/"
            << Cf("%.0f", r.GiriMassimiInverter()) << " key=" << sel.ChiavePrezzoVentilatore() << "\n";
        const auto testo = [&sel](int id) { return sel.controlli.Controllo(id).testo; };
        out << "vel: " << testo(zan::ctlvent::Velocita)
            << (sel.controlli.Controllo(zan::ctlvent::Velocita).grassetto ? " (bold)" : "")
            << "\nwarn1: " << testo(zan::ctlvent::Avviso1) << "\nwarn2: " << testo(zan::ctlvent::Avviso2)
            << "\nenergy: " << testo(zan::ctlvent::Energia) << "\n";
        return t;
    }

protected:
    zan::DatabasiAvvio db_;
};

} // namespace zantest
