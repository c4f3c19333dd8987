// The offer's word-processing document: the run of OpenDocumentoWord,
// FillDocumentoWord and CloseDocumentoWord on our own .docx layer.
#include "offer/OfferWord.h"

#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "offer/Offer.h"
#include "platform/gdi/ShippedFiles.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "platform/ui/WaitProgress.h"
#include "platform/zip/Zip.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

#include <QDir>
#include <QFileInfo>

namespace zan {

namespace {

// Columns of the tender-document rows.
enum Colonna {
    // Column positions as the recordset counts them; they must follow the column order of the
    // table.
    cIdSezione = 1,
    cNomeFile = 2,
    cTipoSost = 5,
    cNumero = 6,
    cIdAcc = 7,
    cIdValAcc = 8,
    cIdDescr = 9,
};

// Texts of the run's messages (the program's language, English when the
// table lacks them).
QString Messaggio(int id, const char* inglese) {
    return theTextTable.TextOr(id, QString::fromUtf8(inglese));
}

void Avvisa(const QString& testo) {
    MessageBox(testo, {}, MsgButtons::Ok, MsgIcon::Error);
}

QString ConBarra(QString cartella) {
    // An empty folder stays empty: adding the slash would turn it into the root.
    cartella = NormalizeSeparators(cartella);
    if (!cartella.isEmpty() && !cartella.endsWith(u'/')) cartella += u'/';
    return cartella;
}

// A stored folder value made absolute: a relative one is taken below the
// program's folder; empty when there is no program folder to take it from
// (never the root or the current folder).
QString Assoluta(const QString& valore) {
    const QString v = NormalizeSeparators(valore);
    if (v.isEmpty()) return {};
    // cleanPath drops a trailing slash, so ConBarra has to come after it.
    if (QDir::isAbsolutePath(v)) return ConBarra(QDir::cleanPath(v));
    const QString programma = theCartellaProgramma();
    if (programma.isEmpty()) return {};
    return ConBarra(resolveFolder(v, programma));
}

// For product line 2 the folder gets "Jov/" unless it holds "/Jov/" already.
QString ConEdizione(QString cartella) {
    // The test is case-sensitive and wants the slashes on both sides, so the folder must already
    // end in one: "D:/Offers/" becomes "D:/Offers/Jov/", which is then left alone on a second
    // call.
    if (GetLineaProdotto() == 2 && !cartella.contains(QLatin1String("/Jov/")))
        cartella += QLatin1String("Jov/");
    return cartella;
}

QString ValorePath(const COffer& o, const char* voce, const QString& predefinito) {
    const IImpostazioniOfferta* imp = o.Impostazioni();
    // An offer without settings behaves as if the entry were absent.
    return imp ? imp->Cartella(QString::fromLatin1(voce), predefinito) : predefinito;
}

// Path\Installation: the program's folder when empty.
QString CartellaInstallazione(const COffer& o) {
    const QString v = ValorePath(o, "Installation", QString());
    return v.isEmpty() ? Assoluta(theCartellaProgramma()) : Assoluta(v);
}

// Path\DocPath, default the installation folder.
QString CartellaDocumenti(const COffer& o) {
    const QString installazione = CartellaInstallazione(o);
    const QString v = ValorePath(o, "DocPath", installazione);
    // The value is tested again although a default was given, because an entry may be present but
    // empty.
    return Assoluta(v.isEmpty() ? installazione : v);
}

// The tender documents of the print language: Path\WORDCAPITOLATI,
// default the installation folder + "WordDoc/", the edition folder, then
// the name of the print language's table.
QString CartellaCapitoliLingua(const COffer& o) {
    const QString installazione = CartellaInstallazione(o);
    QString base = ValorePath(o, "WORDCAPITOLATI", QString());
    base = base.isEmpty() ? (installazione.isEmpty() ? QString() : installazione + QLatin1String("WordDoc/"))
                          : Assoluta(base);
    const QString lingua = thePrintTextTable.TableName();
    // The table's name becomes a folder name, so it has to be a bare name that cannot lead
    // elsewhere. An empty result makes OpenDocumentoWord stop with a message.
    if (base.isEmpty() || lingua.isEmpty() || !IsBareZipEntryName(lingua)) return {};
    return ConEdizione(base) + lingua + u'/';
}

// A file of a folder, the case of its name as found on disk.
QString FileNellaCartella(const QString& cartella, const QString& nome) {
    const QString esatto = cartella + nome;
    const QString trovato = ResolvePathNoCase(esatto);
    // When nothing is found the path is returned as composed, so that the message about the failed
    // opening can name it.
    return trovato.isEmpty() ? esatto : trovato;
}

QString TestoBreve(int id) {
    QString t;
    thePrintTextTable.GetText(id, t);
    // A text of blanks counts as no text; any other keeps its outer spaces.
    return t.trimmed().isEmpty() ? QString() : t;
}

QString TestoLungo(int id) {
    QString t;
    thePrintTextTable.GetLongText(id, t);
    return t.trimmed().isEmpty() ? QString() : t;
}

} // namespace

// ---- names --------------------------------------------------------------------------

QString LetterePosizioneWord(int n) {
    // Up to 26 this is one letter. Beyond that k letters A come before the last one, and k grows
    // by one every 26 positions: 27 gives "AA", 52 gives "AZ" and 53 gives "AAA", not "BA" as in a
    // spreadsheet. Below 1 there is no letter.
    if (n < 1) return {};
    if (n <= 26) return QString(QChar(64 + n));
    const int k = (n - 27) / 26 + 1;
    return QString(k, u'A') + QChar(64 + n - 26 * k);
}

// User "AB", ANNO 24, PROGR 15 and POSMACCHINA 2 give "AB24-15B.docx" when linea is neither 1 nor
// 2, or "AB24-15CMP.docx" for the complete offer. CleanNomeFile then works on the whole name,
// suffix included.
QString NomeDocumentoWordOfferta(COffer& o, const QString& utente, bool completo, int linea) {
    QString nome = utente + QString::number(o.ANNO) + u'-' + QString::number(o.PROGR) +
                   (completo ? QStringLiteral("CMP") : LetterePosizioneWord(o.POSMACCHINA));
    nome += linea == 1   ? QLatin1String("-Vellit.docx")
            : linea == 2 ? QLatin1String("-Jov.docx")
                         : QLatin1String(".docx");
    o.CleanNomeFile(nome);
    return nome;
}

// ---- the word processor ---------------------------------------------------------------

void CCapitolatoWord::CopiaTutto() {
    // The copy is kept by the application, so it is still there after this document is closed.
    app_.Copia(doc_);
}

void CCapitolatoWord::ChiudiSenzaSalvare() {
    // The application owns this object and destroys it in this call; nothing of it may be used
    // afterwards.
    app_.ChiudiCapitolato(this);
}

void CCapitolatoWord::SostituisciSegnaposto(int chiave, const QString& valore) {
    doc_.ReplacePlaceholder(chiave, valore);
}

CApplicazioneWord::CApplicazioneWord(COffer& offerta, db::Recordset righe)
    : offerta_(offerta), righe_(std::move(righe)) {}

CApplicazioneWord::~CApplicazioneWord() = default;

void CApplicazioneWord::FiltraCapitolati(const QString& filtro) {
    if (righe_.isOpen()) righe_.setFilter(filtro);
}

CDocumentoCapitolato* CApplicazioneWord::InsertCapitolato(int idSezione) {
    // The offer does the work and gets this application back, so the rows, the open document and
    // the copy are those of the same run.
    return offerta_.InsertCapitolatoWord(idSezione, this);
}

bool CApplicazioneWord::ReplaceTesto(CDocumentoCapitolato& documento, int idSezione, CBaseSect* sezione) {
    return offerta_.ReplaceTestoWord(documento, idSezione, sezione);
}

CCapitolatoWord* CApplicazioneWord::ApriCapitolato(const QString& percorso, QString* errore) {
    WordDocument doc;
    // Opened in a local first: a failure leaves the document already open as it was. A success
    // replaces it, and pointers to the earlier one become invalid. The caller gets a pointer that
    // the application still owns.
    if (!doc.Open(percorso, errore)) return nullptr;
    aperto_ = std::make_unique<CCapitolatoWord>(*this, std::move(doc));
    return aperto_.get();
}

void CApplicazioneWord::ChiudiCapitolato(CCapitolatoWord* documento) {
    // A null pointer, or one that is not the open document, is ignored.
    if (documento && documento == aperto_.get()) aperto_.reset();
}

void CApplicazioneWord::Copia(const WordDocument& documento) {
    // The package's bytes read back: a copy that later changes of the open
    // document leave alone.
    auto copia = std::make_unique<WordDocument>();
    QString errore;
    // If the copy fails, the previous one is dropped too; otherwise the next paste would repeat an
    // earlier part.
    if (copia->OpenBytes(documento.ToBytes(), &errore))
        appunti_ = std::move(copia);
    else
        appunti_.reset();
}

void CApplicazioneWord::SegnalaCapitolato(const QString& percorso, const QString& motivo) {
    // The same file may be wanted by several sections, so it is reported once per application,
    // that is once per run.
    if (segnalati_.contains(percorso)) return;
    segnalati_.insert(percorso);
    Avvisa(Messaggio(104034, "The tender document '%1' cannot be read (%2): its part is left out.")
               .arg(percorso, motivo));
}

// ---- COffer -------------------------------------------------------------------------

WordDocument* COffer::OpenDocumentoWord(bool completo) {
    // Ends any earlier run first, which invalidates the document pointer it gave out. With the
    // folder and name cleared, a failure below leaves no trace of that run, and FillDocumentoWord
    // refuses to work.
    WordApp.reset();
    CartellaDocumentoWord.clear();
    NomeDocumentoWord.clear();
    const int linea = GetLineaProdotto();

    // The shipped tender documents and the base document.
    const QString capitoli = CartellaCapitoliLingua(*this);
    if (capitoli.isEmpty()) {
        Avvisa(Messaggio(104035, "The folder of the tender documents is not known: no offer document "
                                 "is made."));
        return nullptr;
    }
    const QString base = FileNellaCartella(capitoli, QStringLiteral("Normal.docx"));
    // Held locally until the first save has succeeded; every early return then discards it and
    // WordApp stays empty.
    auto app = std::make_shared<CApplicazioneWord>(*this, theTabelleAvvio().DocumentiWord());
    app->cartellaCapitolati = capitoli;
    QString errore;
    if (!app->DocumentoOfferta().Open(base, &errore)) {
        Avvisa(Messaggio(104031, "The base document '%1' cannot be read (%2): no offer document is made.")
                   .arg(base, errore));
        return nullptr;
    }

    // The folder of the offer documents: Path\WORDDOC, default the
    // documents folder + "WordDoc/", the edition folder for product line 2.
    const QString documenti = CartellaDocumenti(*this);
    const QString valore = ValorePath(*this, "WORDDOC", QString());
    QString cartella = valore.isEmpty()
                           ? (documenti.isEmpty() ? QString() : documenti + QLatin1String("WordDoc/"))
                           : Assoluta(valore);
    if (!cartella.isEmpty()) {
        // The edition folder is decided on the folder as given; then the
        // folders start-up made are taken whatever the case of their names.
        const bool edizione = ConEdizione(cartella) != cartella;
        // The lookup is done twice, before and after the edition folder is added. With
        // "WordDoc/JOV" on disk, "D:/Docs/worddoc/" becomes "D:/Docs/WordDoc/", then
        // "D:/Docs/WordDoc/Jov/", and finally "D:/Docs/WordDoc/JOV/".
        const QString trovata = ResolvePathNoCase(cartella);
        if (!trovata.isEmpty()) cartella = ConBarra(trovata);
        if (edizione) cartella += QLatin1String("Jov/");
        const QString trovataEdizione = ResolvePathNoCase(cartella);
        if (!trovataEdizione.isEmpty()) cartella = ConBarra(trovataEdizione);
    }
    // mkpath also succeeds when the folder exists already, so a failure means that it cannot be
    // used.
    if (cartella.isEmpty() || !QDir().mkpath(cartella)) {
        Avvisa(Messaggio(104032, "The offer document cannot be written into '%1': %2")
                   .arg(cartella, QStringLiteral("no such folder")));
        return nullptr;
    }

    const QString utente = Impostazioni() ? Impostazioni()->UserName() : NomeUtente;
    const QString nome = NomeDocumentoWordOfferta(*this, utente, completo, linea);
    // The name must name a file of the folder, nothing above or below it.
    const QFileInfo file(cartella + nome);
    if (!IsBareZipEntryName(nome) || nome.startsWith(u'.') ||
        QDir::cleanPath(file.absolutePath()) != QDir::cleanPath(QFileInfo(cartella).absoluteFilePath())) {
        Avvisa(Messaggio(104033, "The offer document's name '%1' does not name a file of '%2'.")
                   .arg(nome, cartella));
        return nullptr;
    }

    WordDocument& doc = app->DocumentoOfferta();
    doc.SetProperties(RIFERIMENTO, utente, now());
    // The base document is saved before any section is filled, so a folder or file that cannot be
    // written stops the run early. This is also the content that remains if the user cancels.
    if (!doc.Save(cartella + nome, &errore)) {
        Avvisa(Messaggio(104032, "The offer document cannot be written into '%1': %2").arg(cartella, errore));
        return nullptr;
    }
    // Set only now, after the save: FillDocumentoWord saves to this path and CloseDocumentoWord
    // shows it.
    CartellaDocumentoWord = cartella;
    NomeDocumentoWord = nome;
    WordApp = std::move(app);
    // The pointer belongs to WordApp and is valid until WordApp is reset, by CloseDocumentoWord or
    // by the next opening.
    return &WordApp->DocumentoOfferta();
}

// Builds the document in order: the general part 0, the sections as they stand in the unit, the
// general part 1000, then the headers and the save. Each part is opened, filled, copied and closed
// on its own before it is appended.
bool COffer::FillDocumentoWord(WordDocument* documento, bool saltoPagina) {
    CApplicazioneWord* app = WordApp.get();
    if (!app || !documento) return false;
    const auto attesa = MakeWaitDialog(theTextTable.Text(104005));
    attesa->SetMessageText(QString(), QString());

    FillCapitolatoGeneraleWord(nullptr, app, 0);
    // Without this test a part that was not found would append the copy left by the part before
    // it.
    if (CapitolatoTrovato) PasteCapitolatoWord(documento, app);

    const int numero = GetNumSezioni();
    for (int i = 0; i < numero; ++i) {
        CBaseSect* sezione = GetSezione(i);
        if (!sezione) continue;
        attesa->SetMessageText(QString(), sezione->GetNomeSezione(0));
        // Pump also tells whether the user has cancelled. The return comes before the save, and
        // annullato keeps CloseDocumentoWord from reporting success.
        if (!attesa->Pump()) {
            // Nothing more is written; the file keeps what was saved before.
            app->annullato = true;
            return false;
        }
        // Counts the current section as done: the third of eight gives 37.5, shown as 37.
        attesa->SetPercentComplete(int((i + 1) * 100.0 / numero));
        if (sezione->FillSchedaTecnica(nullptr, app, 0) && CapitolatoTrovato)
            PasteCapitolatoWord(documento, app);
    }

    FillCapitolatoGeneraleWord(nullptr, app, 1000);
    if (CapitolatoTrovato) PasteCapitolatoWord(documento, app);

    // Done after the last part has been added and before the save, so that the saved headers carry
    // the customer's reference.
    documento->ReplacePlaceholder(999, RiferimentoCliente, WordStory::Headers);
    if (saltoPagina) documento->AppendPageBreak();
    QString errore;
    if (!documento->Save(CartellaDocumentoWord + NomeDocumentoWord, &errore)) {
        app->fallito = true;
        Avvisa(Messaggio(104032, "The offer document cannot be written into '%1': %2")
                   .arg(CartellaDocumentoWord, errore));
        return false;
    }
    return true;
}

void COffer::CloseDocumentoWord(WordDocument* documento) {
    // The outcome must be read before the reset, which destroys the flags and the document itself;
    // from then on documento points to nothing. The folder and name are members of the offer and
    // remain available for the message.
    const bool riuscito = WordApp && documento && !WordApp->annullato && !WordApp->fallito;
    WordApp.reset();
    if (!riuscito) return;
    MessageBox(QStringLiteral("File '%1' %2 '%3'")
                   .arg(NomeDocumentoWord, thePrintTextTable.Text(104030), CartellaDocumentoWord));
}

CDocumentoCapitolato* COffer::InsertCapitolatoWord(int idSezione, CApplicazioneWord* app) {
    // CapitolatoTrovato starts as true and is withdrawn on each failure, so after the call it
    // agrees with the returned pointer. FillDocumentoWord relies on it to decide whether to paste.
    CapitolatoTrovato = true;
    if (!app) {
        CapitolatoTrovato = false;
        return nullptr;
    }
    app->FiltraCapitolati(QString());
    // Leaves the rows limited to this section, with the current one giving the file name.
    // ReplaceTestoWord later walks on from that same position.
    app->FiltraCapitolati(QStringLiteral("IDSEZIONE = %1").arg(idSezione));
    db::Recordset& righe = app->Righe();
    // A section without rows simply has no part, so nothing is reported; a file that cannot be
    // opened is.
    if (!righe.isOpen() || !righe.hasRow()) {
        CapitolatoTrovato = false;
        return nullptr;
    }
    // The name comes from the database: only a file of the folder is taken.
    const QString nome = righe.toText(cNomeFile).trimmed();
    const QString percorso = FileNellaCartella(app->cartellaCapitolati, nome);
    QString errore;
    CCapitolatoWord* doc = nullptr;
    if (!IsBareZipEntryName(nome))
        errore = QStringLiteral("not a file name");
    else
        doc = app->ApriCapitolato(percorso, &errore);
    if (!doc) {
        CapitolatoTrovato = false;
        app->SegnalaCapitolato(percorso, errore);
    }
    return doc;
}

bool COffer::FindTestoWord(CDocumentoCapitolato& trova, int n, const QString& valore) {
    // An empty value is passed on as well, which takes the placeholder out of the text.
    trova.SostituisciSegnaposto(n, valore);
    return true;
}

// Gives each placeholder row of the current filter its text. The walk moves the shared row
// position forward, so a second walk needs InsertCapitolatoWord to set the filter again.
bool COffer::ReplaceTestoWord(CDocumentoCapitolato& trova, int /*idSezione*/, CBaseSect* sezione) {
    CApplicazioneWord* app = WordApp.get();
    if (!app) return true;
    db::Recordset& r = app->Righe();
    for (; r.isOpen() && r.hasRow(); r.moveNext()) {
        const int tipo = r.toInt(cTipoSost);
        // A type of 0 ends the list, even if more rows follow.
        if (tipo == 0) break;
        const int numero = r.toInt(cNumero);
        const int idAcc = r.toInt(cIdAcc);
        const int idValAcc = r.toInt(cIdValAcc);
        bool descrNulla = false;
        const int idDescr = r.toInt(cIdDescr, &descrNulla);
        // A null, zero or negative id means that the row names no description.
        const bool conDescr = !descrNulla && idDescr > 0;
        // Without a section the value is -1.
        const int valore = sezione ? sezione->GetValoreAccessorio(idAcc) : -1;
        // The long text of the description the section's options give the value.
        const auto lungoDelValore = [&] {
            if (!sezione) return QString();
            const auto d = sezione->DescrizioniValori.constFind(valore);
            return d == sezione->DescrizioniValori.constEnd() ? QString() : TestoLungo(*d);
        };
        QString testo;
        switch (tipo) {
        case 1:
            // Type 1 cannot be decided without a section, so the walk stops here and the remaining
            // rows are not handled.
            if (!sezione) return false;
            // Take two rows for placeholder 7, value 1 with text 500 and value 2 with text 501. If
            // the section's value is 2, the first row is skipped and the second writes text 501.
            // Writing an empty text at the first would remove the placeholder before its turn.
            if (valore == idValAcc)
                testo = conDescr ? TestoBreve(idDescr) : QString();
            else if (conDescr)
                continue; // another row gives this placeholder its text
            else
                testo = lungoDelValore();
            break;
        case 2:
            testo = lungoDelValore();
            break;
        case 3:
            // Unlike type 1, a value that does not match clears the placeholder instead of leaving
            // it to another row.
            testo = sezione && valore == idValAcc && conDescr ? TestoBreve(idDescr) : QString();
            break;
        default:
            break;
        }
        FindTestoWord(trova, numero, testo);
    }
    return true;
}

void COffer::FillCapitolatoGeneraleWord(CDocumentoCapitolato* documento, CApplicazioneWord* app,
                                        int idSezione) {
    // With no document given, the part for idSezione is opened here; if there is none, the method
    // ends and CapitolatoTrovato is already false.
    if (!documento) documento = InsertCapitolatoWord(idSezione, app);
    if (!documento) return;
    documento->Attiva();
    documento->AzzeraFormatoRicerca();
    const auto t = [](int id) { return TestoBreve(id); };
    const auto scelta = [&](int v, std::initializer_list<std::pair<int, int>> casi) {
        // The first pair with the value wins; a value not listed gives an empty text, which
        // removes its placeholder.
        for (const auto& [valore, id] : casi)
            if (v == valore) return t(id);
        return QString();
    };
    const auto F = [&](int n, const QString& v) { FindTestoWord(*documento, n, v); };
    F(1, RIFERIMENTO);
    F(2, t(Costruzione == 0 ? 103000 : 103010));
    F(3, scelta(Costruzione, {{1, 103040}, {2, 103030}, {3, 103020}, {6, 103050}}));
    F(4, scelta(VanoTecnico, {{1, 103060}, {2, 103070}, {3, 103080}}));
    F(5, scelta(Serie, {{3, 103090}, {6, 103090}, {7, 103090}}));
    // One Serie value drives placeholders 5 to 8: 5 leaves the first empty and gives texts 103110,
    // 103120 and 103130 to the others, while 3 gives 103090 and 103100 and leaves the last two
    // empty.
    F(6, Serie >= 1 && Serie <= 3 ? t(103100) : Serie >= 4 && Serie <= 7 ? t(103110) : QString());
    F(7, scelta(Serie, {{2, 103120}, {5, 103120}, {7, 103120}}));
    F(8, scelta(Serie, {{2, 103130}, {5, 103130}, {7, 103130}}));
    F(9, scelta(MatInterno, {{1, 103140}, {2, 103150}, {3, 103160}, {4, 103170}, {5, 103180}}));
    F(10, scelta(MatEsterno, {{1, 103190}, {2, 103200}, {3, 103210}, {4, 103220}, {5, 103230}}));
    // Values 5 and 6 use the same texts as 3 and 4 with text 99160 added after a space.
    F(11, SpessorePannelli == 5 ? QStringLiteral("%1 %2").arg(t(103260), t(99160))
          : SpessorePannelli == 6
              ? QStringLiteral("%1 %2").arg(t(103270), t(99160))
              : scelta(SpessorePannelli, {{1, 103240}, {2, 103250}, {3, 103260}, {4, 103270}}));
    F(12, scelta(Isolante, {{1, 103280}, {2, 103290}}));
    F(13, scelta(SpessorePannelli, {{2, 103300}, {4, 103300}, {6, 103300}}));
    F(14, scelta(Viteria, {{1, 103310}, {2, 103320}, {3, 103330}}));
    F(15, ESECUZIONE == 1 ? scelta(matBacinella, {{1, 103360}, {2, 103340}, {3, 103350}}) : QString());
    // The model text as the printed offer gives it (siglaRip for a unit with a return split).
    F(500, GetSiglaStampa());
    // The copy must be taken before the close, which destroys the filled document. The file it was
    // read from is not changed.
    documento->CopiaTutto();
    documento->ChiudiSenzaSalvare();
}

void COffer::PasteCapitolatoWord(WordDocument* documento, CApplicazioneWord* app) {
    // Nothing has been copied, or the last copy failed: there is nothing to append.
    if (!documento || !app || !app->Appunti()) return;
    QString errore;
    if (!documento->AppendBody(*app->Appunti(), &errore)) {
        // The run goes on and the parts that could be added are still saved, but fallito keeps
        // CloseDocumentoWord from announcing success.
        app->fallito = true;
        Avvisa(Messaggio(104036, "A part of the offer document cannot be added: %1").arg(errore));
    }
}

// ---- the whole run ----------------------------------------------------------------------

QString ScriviDocumentoWordUnita(COffer& offerta) {
    WordDocument* doc = offerta.OpenDocumentoWord(false);
    if (!doc) return {};
    // Closing follows whatever the result, because it releases the application and its documents.
    // The returned path is empty after a cancel or a failed save, although the file from the
    // opening may still be on disk.
    const bool scritto = offerta.FillDocumentoWord(doc, false);
    const QString percorso = offerta.CartellaDocumentoWord + offerta.NomeDocumentoWord;
    offerta.CloseDocumentoWord(doc);
    return scritto ? percorso : QString();
}

} // namespace zan
