#include "app/Databases.h"

#include "app/AppInfo.h"
#include "app/Demo3D.h"
#include "app/DemoDwg.h"
#include "app/DemoErp.h"
#include "app/DemoEsecutivo.h"
#include "app/DemoFanCad.h"
#include "app/DemoFanCore.h"
#include "app/DemoFanGeom.h"
#include "app/DemoFanPrice.h"
#include "app/DemoFanSelezione.h"
#include "app/DemoLamiere.h"
#include "app/DemoRigenerativo.h"
#include "app/DemoScambiatori.h"
#include "app/DemoTest.h"
#include "casing/CasingDump.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoAltreSezioni.h"
#include "offer/DemoCamereFiltri.h"
#include "offer/DemoOffer.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferExcel.h"
#include "offer/OfferExport.h"
#include "offer/OfferWord.h"
#include "offer/TransferFormat.h"
#include "platform/gdi/Printing.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "production/DemoUnitFiles.h"
#include "reports/ReportDriver.h"
#include "sections/coils/BatteriaDemo.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace zan {

namespace {

struct Step {
    CDataSource* ds;
    bool inOffersFolder;
    const char* failure;
};

} // namespace

bool OpenApplicationDatabases(const StartupInfo& info, QString& errorText) {
    const QString archive = FolderOf(info, QStringLiteral("SharedMDBPathNew"));
    const QString offers = FolderOf(info, QStringLiteral("SharedMDBPathOff"));
    const int usoInterno = info.profile ? info.profile->GetProfileInt(QStringLiteral("Options"),
                                                                      QStringLiteral("Uso interno"), 0)
                                        : 0;
    const DatabasePasswords& pw = theDatabasePasswords();
    // Options\Provider, read at each open as the data sources expect.
    std::shared_ptr<Profile> profile = info.profile;
    SetProviderSetting([profile] {
        return profile ? profile->GetProfileString(QStringLiteral("Options"), QStringLiteral("Provider"))
                       : QString();
    });

    const Step steps[] = {
        {&dsMacchine, false, "Unable to open macchine MDB"},
        {&dsMacchineJov, false, "Unable to open macchine-Jov MDB"},
        {&dsOfferte, true, "Unable to open OFFERTE MDB"},
        {&dsOfferteTest, false, "Unable to open offerteTest MDB"},
        {&dsTemplateJov, false, "Unable to open TEMPLATE-Jov.MDB"},
        {&dsPrezzi, false, "Unable to open PREZZI.MDB"},
        {&dsPrezziJov, false, "Unable to open PREZZI-Jov.MDB"},
        {&dsLanguage, false, "Unable to open LANGUAGE.MDB"},
        {&dsLanguageJov, false, "Unable to open LANGUAGE-Jov.MDB"},
    };
    for (const Step& s : steps) {
        const QString path = QDir(s.inOffersFolder ? offers : archive).filePath(s.ds->FileName());
        // The test offers belong to internal use and are opened only when the
        // file is there; their absence is no failure.
        if (s.ds == &dsOfferteTest && (usoInterno < 1 || !QFileInfo(path).isReadable())) continue;
        QString password;
        if (s.ds == &dsMacchine || s.ds == &dsMacchineJov)
            password = pw.machines;
        else if (s.ds == &dsPrezzi || s.ds == &dsPrezziJov)
            password = pw.prices;
        if (!OpenDataSource(path, *s.ds, QString(), password)) {
            errorText = QString::fromLatin1(s.failure);
            return false;
        }
    }

    // The text tables: screen and print language, on both language databases.
    text::SetArchiveFolder(archive);
    const QString language =
        info.profile ? info.profile->GetProfileString(QStringLiteral("Options"), QStringLiteral("Language"),
                                                      QStringLiteral("Italiano"))
                     : QStringLiteral("Italiano");
    const QString printLanguage = info.profile
                                      ? info.profile->GetProfileString(QStringLiteral("Options"),
                                                                       QStringLiteral("StampaLang"), language)
                                      : language;
    theProgramLanguage = language;
    thePrintLanguage = printLanguage;
    theTextTable.Open(language, -1);
    thePrintTextTable.Open(printLanguage, -1);
    theTextTableEdition.Open(language, 7);
    thePrintTextTableEdition.Open(printLanguage, 7);
    return true;
}

void CloseApplicationDatabases() {
    theTextTable.Close();
    thePrintTextTable.Close();
    theTextTableEdition.Close();
    thePrintTextTableEdition.Close();
    theTabelleAvvio().Svuota(); // the held recordsets go with their databases
    CloseDataSources();
    dsOfferteTest.Close();
}

namespace {

// The design conditions of the demo unit and the mixed air entering its
// treatments (the outdoor air when no mixing box or heat recovery mixes it).
void PrintDesignConditions(COffer& offer, QTextStream& out) {
    offer.SetCondizioniProgettoDefault(); // the flows of the unit as built
    offer.CalcTrattamenti();
    QString localita;
    offer.GetLocalitaProgetto(localita);
    auto aria = [&](const char* nome, double t, double ur, double q) {
        out << "  " << nome << " " << FormatNumber(t, 1) << " C, " << FormatNumber(ur, 1) << " %, "
            << FormatNumber(q, 0) << " m3/h\n";
    };
    out << "Design conditions (" << (localita.isEmpty() ? QStringLiteral("no ASHRAE place") : localita)
        << ", summer dry bulb " << FormatNumber(offer.TEMPDRYSUM, 1) << " C)\n";
    out << " winter\n";
    aria("outdoor     ", offer.TEMPINVESTERNA, offer.UMINVESTERNA, offer.PORTINVESTERNA);
    aria("recirculated", offer.TEMPINVRICIR, offer.UMINVRICIR, offer.PORTINVRICIR);
    aria("mixed       ", offer.TEMPINVMISCELA, offer.UMINVMISCELA, offer.PORTINVMISCELA);
    out << " summer\n";
    aria("outdoor     ", offer.TEMPESTESTERNA, offer.UMESTESTERNA, offer.PORTESTESTERNA);
    aria("recirculated", offer.TEMPESTRICIR, offer.UMESTRICIR, offer.PORTESTRICIR);
    aria("mixed       ", offer.TEMPESTMISCELA, offer.UMESTMISCELA, offer.PORTESTMISCELA);
}

// The demo offer (offerteDemo.mdb of the archive folder) written as a
// transfer file and imported into an empty copy of the offers database, in
// a temporary folder: the rows of each table on both sides.
void PrintTransferRoundTrip(const StartupInfo& info, QTextStream& out) {
    const QString archive = FolderOf(info, QStringLiteral("SharedMDBPathNew"));
    const QString offers = FolderOf(info, QStringLiteral("SharedMDBPathOff"));
    QTemporaryDir dir;
    db::Database demo;
    if (!dir.isValid() || !demo.open(QDir(archive).filePath(QStringLiteral("offerteDemo.mdb")))) {
        out << "Transfer file: the demo offer cannot be read\n";
        return;
    }
    int idOffer = -1;
    db::Statement st = demo.prepare(QStringLiteral("SELECT MIN(IDOFFER) FROM OFFERTE"));
    if (st.isValid() && st.next()) idOffer = st.toInt(1);
    const QString file = QDir(dir.path()).filePath(QStringLiteral("demo.txp"));
    const QString target = QDir(dir.path()).filePath(QStringLiteral("offerte.mdb"));
    QFile txp(file);
    QString why;
    if (!txp.open(QIODevice::WriteOnly) ||
        ScriviFileTrasferimento(demo, idOffer, {COffer::GetIdCompany(-1).toInt(), QStringLiteral("demo")},
                                txp, {}, &why) != EsitoEsportazione::Riuscita) {
        out << "Transfer file: the demo offer cannot be written: " << why << "\n";
        return;
    }
    txp.close();
    CDataSource ds(QStringLiteral("dsOfferteRoundTrip"), QStringLiteral("offerte.mdb"),
                   db::Access::ReadWrite);
    CDBOfferte cmd;
    if (!QFile::copy(QDir(offers).filePath(QStringLiteral("offerte.mdb")), target) ||
        !QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        !OpenDataSource(target, ds, {}, {}) || !cmd.OpenConnection(ds)) {
        out << "Transfer file: no empty offers database to import into\n";
        return;
    }
    int idFile = -1, idNuovo = -1;
    {
        COffer importer(info.profile ? std::make_shared<CImpostazioniProfilo>(info.profile) : nullptr);
        importer.ImportSilenzioso = true;
        if (importer.ImportOfferta(file, idFile, idNuovo, 1, 0, &cmd) != 0) {
            out << "Transfer file: the import of the demo offer failed\n";
            return;
        }
    }
    out << "Transfer file of the demo offer " << idOffer << ": " << QFileInfo(file).size()
        << " bytes, imported as offer " << idNuovo << "\n";
    out << "  table                       exported  imported\n";
    auto conta = [](const db::Database& d, const QString& table) {
        db::Statement c =
            d.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + db::Database::quoteIdentifier(table));
        return c.isValid() && c.next() ? c.toInt(1) : -1;
    };
    QStringList tabelle{QStringLiteral("OFFERTE")};
    for (const auto& t : txp::kTabelleFiglie)
        tabelle << QString::fromLatin1(t.nome);
    for (const QString& t : tabelle)
        out << "  " << qSetFieldWidth(26) << Qt::left << t << qSetFieldWidth(10) << Qt::right
            << conta(demo, t) << conta(ds.Database(), t) << qSetFieldWidth(0) << "\n";
    ds.Close();
}

} // namespace

void PrintStartupTables(QTextStream& out) {
    const CTabelleAvvio& t = theTabelleAvvio();
    const CCatalogoSezioni& c = theCatalogoSezioni();
    auto righe = [](const db::Recordset& rs) { return rs.isOpen() ? qsizetype(rs.loadedRowCount()) : -1; };
    qsizetype sezioni = 0;
    for (int tipo = 1; tipo <= 99; ++tipo)
        sezioni += c.GetCfgSezione(tipo) ? 1 : 0;
    qsizetype materiali = 0;
    for (const infoCodiceLamiera& m : t.CodiciLamiera())
        materiali += m.codice.isEmpty() ? 0 : 1;
    const bool linea2 = GetLineaProdotto() == 2;
    // Rows in memory, or in the recordset held for the run (-1: not open).
    const std::pair<const char*, qsizetype> tabelle[] = {
        {"ATTENUAZIONI_SEZ", qsizetype(c.Attenuazioni().size())},
        {"CARATTERISTICHE STRUTTURALI", qsizetype(c.CaratteristichePann().size())},
        {"COEFFICIENTI_EUROVENT", qsizetype(c.CoeffEurovent().size())},
        {"DISTANZA_MIN_TELCOL", qsizetype(t.DistanzaMinCollTel().size())},
        {"DOCUMENTI WORD (recordset)", righe(t.DocumentiWord())},
        {"ESCLUDI VENTILATORI", qsizetype(t.EscludiVent().size())},
        {"FANWALL", qsizetype(t.FanWall().size())},
        {"FILEDWG (recordset)", righe(t.FileDwg())},
        {"INFO DIVISIONI (recordset)", righe(c.InfoDivisioni())},
        {"INFO LEN SEZIONI (recordset)", righe(c.InfoLen())},
        {"INFOFILTRI (recordset)", righe(t.Filtri())},
        {"K_FACTOR", qsizetype(t.KFactor().size())},
        {"LAMIERATI (recordset)", righe(linea2 ? t.LamieratiEdition() : t.Lamierati())},
        {"LIMITI KW MOTORI", qsizetype(t.LimitiKwMot().size())},
        {"LIMITI VELOCITA VENTILATORI", qsizetype(t.LimitiVelVent().size())},
        {"LIMITI_BATTERIE", qsizetype(t.LimitiCoil().size())},
        {"LIMITISERRANDE", qsizetype(c.LimitiSerrande().size())},
        {"PERDITE DI CARICO (recordset)", righe(c.Perdite())},
        {"RIEPILOGO_DESCRMACC", qsizetype(t.DescrAddMacchina().size())},
        {"SEZIONI (section types)", sezioni},
        {"TELAI PER FILTRI (recordset)", righe(t.Telai())},
        {"URLPERCORSI", qsizetype(t.URLSel().size())},
        {"VANO_LARGHEZZA_MIN", qsizetype(c.LargVanoMin().size())},
        {"VENTILATORI ZIEHL (recordset)", righe(t.Ziehl())},
        {"VENTILATORI_ZIEHL_SELECTION", qsizetype(t.FanZiehlSel().size())},
        {"sheet materials priced", materiali},
    };
    out << "Start-up tables (rows)\n";
    for (const auto& [nome, n] : tabelle)
        out << "  " << qSetFieldWidth(32) << Qt::left << nome << qSetFieldWidth(0) << n << "\n";
    for (const QString& e : t.Errori())
        out << "  not loaded: " << e << "\n";
}

// The demo offer on the PDF printer, as the technical offer (no prices) and
// as the priced offer (prices and the price summary), each with the
// production drawing page of every unit; where each PDF went.
static void PrintDemoOffer(const StartupInfo& info, QTextStream& out) {
    out << "Demo offer\n";
    for (const bool prezzi : {false, true}) {
        COffer offer(info.profile ? std::make_shared<CImpostazioniProfilo>(info.profile) : nullptr);
        offer.TestMode = true;
        offer.StampaPrezzi = prezzi ? 1 : 0;
        offer.StampaRiepilogo = prezzi ? 1 : 0;
        offer.StampaTavolaCad = 1;
        DisegniStampaDemo disegni(info.profile.get(), info.programFolder, offer);
        const int unita = int(DemoOffertaRighe().size());
        QString why;
        ReportJob job;
        job.units = unita;
        job.wholeOffer = true;
        job.priceSummary = prezzi;
        job.printerName = thePdfPrinterName;
        job.selectUnit = [&](int i) {
            QString e;
            if (BuildDemoOffertaUnita(offer, i, unita, &e)) {
                // The drawing page shows the unit's drawing, saved before its pages are built.
                if (!disegni.Prepara(&e) && why.isEmpty()) why = e;
                return true;
            }
            if (why.isEmpty()) why = e;
            return false;
        };
        const QString tipo = prezzi ? QStringLiteral("priced offer") : QStringLiteral("technical offer");
        auto view = CReportDriver::Build(offer, job, ReportSettings::FromProfile(info.profile.get()));
        if (!why.isEmpty()) out << "  " << tipo << ": a unit was left out: " << why << "\n";
        if (!view->Report().GetParam() || view->GetRowCount() < 2)
            out << "  " << tipo << " PDF: the report is empty\n";
        else if (view->Print())
            out << "  " << tipo << " PDF: " << view->LastPdf() << " (" << disegni.Disegnati()
                << " drawing pages)\n";
        else
            out << "  " << tipo << " PDF: not written\n";
    }
}

namespace {
// The profile's values with the offer documents and the workbooks sent to
// one folder (the demo folder of the headless run).
class CImpostazioniCartellaDemo : public CImpostazioniProfilo {
public:
    CImpostazioniCartellaDemo(std::shared_ptr<const Profile> profile, QString cartella)
        : CImpostazioniProfilo(std::move(profile)), cartella_(std::move(cartella)) {}
    QString Cartella(const QString& entry, const QString& defaultValue) const override {
        if (entry.compare(QLatin1String("WORDDOC"), Qt::CaseInsensitive) == 0 ||
            entry.compare(QLatin1String("ExcelPath"), Qt::CaseInsensitive) == 0)
            return cartella_;
        return CImpostazioniProfilo::Cartella(entry, defaultValue);
    }

private:
    QString cartella_;
};
} // namespace

// The offer document of the demo offer's first unit and the unit's
// bill-of-materials and labour-time workbooks, written into the demo
// folder; where each went, or why not.
static void ScriviDocumentiUfficio(const StartupInfo& info, const QString& cartella, QTextStream& out) {
    out << "Offer document and workbooks\n";
    COffer offer(
        std::make_shared<CImpostazioniCartellaDemo>(info.profile, QDir(cartella).absolutePath() + '/'));
    offer.TestMode = true;
    QString why;
    // The first unit of the demo offer: the unit with the offer's number,
    // customer and reference.
    if (!BuildDemoOffertaUnita(offer, 0, 3, &why)) {
        out << "  the demo unit cannot be built: " << why << "\n";
        return;
    }
    offer.GetPrice(false, {}, true);
    // The messages of the exports are kept, not shown: a failure is printed.
    auto precedente = setNotifier(std::make_unique<RecordingNotifier>());
    auto& messaggi = static_cast<RecordingNotifier&>(notifier());
    const auto scrivi = [&](const char* cosa, const QString& path) {
        out << "  " << cosa << ": ";
        if (!path.isEmpty())
            out << path << "\n";
        else
            out << "not written"
                << (messaggi.texts().isEmpty() ? QString() : ": " + messaggi.texts().join("; ")) << "\n";
        messaggi.clear();
    };
    scrivi("offer document", ScriviDocumentoWordUnita(offer));
    const CGridModel distinta = DemoGrigliaDistintaBase(offer);
    offer.GrigliaDistintaBase = &distinta;
    scrivi("bill of materials", offer.ExportDistintaBaseExcel(true, QStringLiteral("DEMO")));
    offer.GrigliaDistintaBase = nullptr;
    scrivi("labour times", offer.ExportTempiExcel(true, QStringLiteral("DEMO")));
    setNotifier(std::move(precedente));
}

bool PrintDemoUnit(const StartupInfo& info, QTextStream& out, QString& errorText) {
    SetLineaProdotto(info.productLine);
    QString why;
    // The start-up tables of the line, the section catalogue among them,
    // unless start-up has loaded them for this line already.
    const int linea = info.productLine == 2 ? 2 : 1;
    if (theTabelleAvvio().LineaCaricata() != linea) {
        DatabasiAvvio databasi{dsMacchine.Database(), dsMacchineJov.Database(), dsPrezzi.Database(),
                               dsPrezziJov.Database()};
        theTabelleAvvio().Carica(databasi, linea);
    }
    for (const QString& e : theTabelleAvvio().Errori())
        if (e.startsWith(QStringLiteral("section catalogue: "))) {
            errorText = QStringLiteral("The section catalogue cannot be read: table ") +
                        e.mid(int(qstrlen("section catalogue: ")));
            return false;
        }
    // The sections load their pictures from the drawings folder as they are made.
    theCartellaDisegni() =
        QDir(FolderOf(info, QStringLiteral("DisegniPath"))).absolutePath() + QLatin1Char('/');
    // ... and their data-sheet layouts from the report folder.
    theCartellaReport() =
        QDir(FolderOf(info, QStringLiteral("ReportPath"))).absolutePath() + QLatin1Char('/');
    COffer offer(info.profile ? std::make_shared<CImpostazioniProfilo>(info.profile) : nullptr);
    offer.TestMode = true; // headless: the price job shows no message boxes
    if (!BuildDemoUnit(offer, 1, 7, &why)) {
        errorText = QStringLiteral("The demo unit cannot be built: ") + why;
        return false;
    }
    out << "Demo unit\n";
    const DemoFigure figura = ComputeDemoFigure(offer);
    PrintDemoFigure(offer, figura, out);
    out << "Coils (calculated)\n";
    PrintBatterieUnita(offer, out);
    out << "Fan geometry\n";
    PrintVentilatoriGeometria(out);
    {
        // The unit with a steam coil, a direct-expansion evaporator and an
        // electric heater, each rated as its page would rate it.
        COffer batterie(info.profile ? std::make_shared<CImpostazioniProfilo>(info.profile) : nullptr);
        batterie.TestMode = true;
        out << "Coils of the other kinds (calculated)\n";
        if (BuildDemoUnitBatterie(batterie, 1, &why))
            PrintBatterieUnita(batterie, out);
        else
            out << "  the unit cannot be built: " << why << "\n";
    }
    {
        // The stacked unit with a run-around recovery pair, calculated from
        // its outdoor coil, and the classes its recovery gives the unit.
        COffer recupero(info.profile ? std::make_shared<CImpostazioniProfilo>(info.profile) : nullptr);
        recupero.TestMode = true;
        out << "Recovery coil pair (calculated)\n";
        if (BuildDemoUnitRecupero(recupero, 1, &why)) {
            PrintBatterieUnita(recupero, out);
            recupero.GetPrice(false, {}, true);
            static const char* const kErP[] = {"none", "2016", "2018"};
            const short livello = recupero.GetLivelloErP();
            out << "  unit: Eurovent winter" << recupero.GetTestoClasseEurovent(0) << ", summer"
                << recupero.GetTestoClasseEurovent(1) << "; ErP "
                << (livello >= 0 && livello <= 2 ? kErP[livello] : "none") << "\n";
        } else {
            out << "  the unit cannot be built: " << why << "\n";
        }
    }
    PrintScambiatoriDemo(out, info.profile ? std::make_shared<CImpostazioniProfilo>(info.profile) : nullptr);
    PrintRigenerativoDemo(out, info.profile ? std::make_shared<CImpostazioniProfilo>(info.profile) : nullptr);
    PrintVentiPrezziDemo(out);
    PrintVentiDatiDemo(out);
    PrintVentiSelezioneDemo(out);
    out << "Transport modules\n";
    PrintModuliUnita(offer, out);
    out << "Panels\n";
    if (PrintPannelliUnita(offer, out) == 0) {
        // The unit's weight and hours with its casing.
        const FiguraCarpenteria c = GetFiguraCarpenteria(offer);
        out << "unit with its casing: weight " << FormatNumber(figura.peso + c.peso, 1) << " kg (sections "
            << FormatNumber(figura.peso, 1) << ", casing " << FormatNumber(c.peso, 1) << "), "
            << FormatNumber(figura.ore + c.minuti / 60, 2) << " h (sections " << FormatNumber(figura.ore, 2)
            << ", casing " << FormatNumber(c.minuti / 60, 2) << ")\n";
    }
    // The catalogue's other demo units, in the same size.
    out << "Transport modules of the other demo units\n";
    PrintModuliFormeDemo(1, out);
    out << "Prices of the demo units\n";
    PrintPrezziFormeDemo(1, out,
                         info.profile ? std::make_shared<CImpostazioniProfilo>(info.profile) : nullptr);
    out << "Mixing boxes and filters of the demo units (priced)\n";
    PrintCamereFiltriFormeDemo(1, out,
                               info.profile ? std::make_shared<CImpostazioniProfilo>(info.profile) : nullptr);
    out << "Silencers, plenums, humidifiers and controls of the demo units (priced)\n";
    PrintAltreSezioniFormeDemo(1, out,
                               info.profile ? std::make_shared<CImpostazioniProfilo>(info.profile) : nullptr);
    out << "The twelve-section unit's humidifier in its variants and kinds (sized and priced)\n";
    PrintUmidificatoriVariantiDemo(
        1, out, info.profile ? std::make_shared<CImpostazioniProfilo>(info.profile) : nullptr);
    // The unit's symbols, data sheets and module drawing, in the program
    // folder's "demo" folder.
    out << "Drawings and data sheets\n";
    ScriviFileUnita(offer, QDir(info.programFolder).filePath(QStringLiteral("demo")), out);
    ScriviDocumentiUfficio(info, QDir(info.programFolder).filePath(QStringLiteral("demo")), out);
    PrintDistintaBaseDemo(info, QDir(info.programFolder).filePath(QStringLiteral("demo")), out);
    PrintTestRegressioneDemo(info, QDir(info.programFolder).filePath(QStringLiteral("demo")), out);
    PrintDisegnoProduzioneDemo(info, offer, QDir(info.programFolder).filePath(QStringLiteral("demo")), out);
    // The drawings-folder command on the demo offer, the demo folder as the
    // documents folder.
    ScriviDisegniOffertaDemo(info.profile, info.programFolder, info.productLine,
                             QDir(info.programFolder).filePath(QStringLiteral("demo")), out);
    // The demo unit's sheet-metal files as the sheet-metal pane writes them.
    ScriviLamiereDemo(info.profile, QDir(info.programFolder).filePath(QStringLiteral("demo")), out);
    // The production data edited, saved and loaded again as the production form does it.
    ScriviEsecutivoDemo(info, out);
    // The demo unit's solid model exported as the 3D export dialog exports it.
    ScriviModello3DDemo(info, out);
    PrintFanCadDemo(out);
    PrintDesignConditions(offer, out);
    PrintTransferRoundTrip(info, out);
    PrintDemoOffer(info, out);
    out.flush();
    return true;
}

} // namespace zan
