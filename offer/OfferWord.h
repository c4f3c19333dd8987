#pragma once
// The offer's word-processing document (.docx): a general part, one part per
// section in section order and a closing part, each taken from the
// tender document of its section id (a .docx of the shipped
// tender-documents folder of the print language), its placeholders "[n]" filled
// and its body appended to the offer document. The offer document starts
// from the shipped base document "Normal.docx" of that folder (page header
// with the customer reference [999], styles, page set-up).
//
// Everything is done in memory through platform/office's WordDocument: the
// "copy all" of a tender document keeps its filled body in the
// application object, the "paste" appends it to the offer document, and a
// tender document closed without saving is simply dropped. Only the
// offer document is written, through the atomic file writer.
#include "platform/db/Recordset.h"
#include "platform/office/WordDocument.h"
#include "sections/framework/OfferDocument.h"

#include <QSet>
#include <QString>
#include <memory>

namespace zan {

class COffer;
class CBaseSect;
class CApplicazioneWord;

// The letters of a unit position in the document's name: 1 "A" to 26 "Z";
// above 26, k = (n - 27) / 26 + 1 letters "A" followed by the letter
// 64 + n - 26k (27 "AA", 52 "AZ", 53 "AAA", 79 "AAAA"). Empty below 1.
QString LetterePosizioneWord(int posizione);

// The name of the offer document: user name, year, number, then the
// position letters or "CMP" for the document of the complete offer, then
// "-Vellit" (product line 1) or "-Jov" (product line 2) and ".docx"; passed
// through COffer::CleanNomeFile.
QString NomeDocumentoWordOfferta(COffer& offerta, const QString& utente, bool completo, int lineaProdotto);

// One tender document open for a fill, in memory.
class CCapitolatoWord final : public CDocumentoCapitolato {
public:
    CCapitolatoWord(CApplicazioneWord& app, WordDocument documento) : app_(app), doc_(std::move(documento)) {}
    void Attiva() override {}
    void AzzeraFormatoRicerca() override {}
    // Keeps the filled body in the application (the "clipboard").
    void CopiaTutto() override;
    // Drops the document: it is never saved.
    void ChiudiSenzaSalvare() override;
    void SostituisciSegnaposto(int chiave, const QString& valore) override;
    WordDocument& Documento() { return doc_; }

private:
    CApplicazioneWord& app_;
    WordDocument doc_;
};

// The word processor of one run: the offer document, the rows of the
// tender documents (a view of the start-up rowset), the open
// tender document and the copied part.
class CApplicazioneWord final : public CDocumentoWord {
public:
    CApplicazioneWord(COffer& offerta, db::Recordset righe);
    ~CApplicazioneWord() override;

    void FiltraCapitolati(const QString& filtro) override;
    CDocumentoCapitolato* InsertCapitolato(int idSezione) override;
    bool ReplaceTesto(CDocumentoCapitolato& documento, int idSezione, CBaseSect* sezione) override;

    db::Recordset& Righe() { return righe_; }
    WordDocument& DocumentoOfferta() { return offerta_doc_; }

    // Opens a tender document as the open one (the one before is
    // dropped); null with the reason when it cannot be read.
    CCapitolatoWord* ApriCapitolato(const QString& percorso, QString* errore);
    void ChiudiCapitolato(CCapitolatoWord* documento);
    // The copied part (null when nothing was copied) and the copy.
    const WordDocument* Appunti() const { return appunti_.get(); }
    void Copia(const WordDocument& documento);
    // Tells once per file that a tender document cannot be read.
    void SegnalaCapitolato(const QString& percorso, const QString& motivo);

    // The state of the run: the user cancelled a fill of it; a fill or
    // save failed (either way no success message at the end).
    bool annullato = false;
    bool fallito = false;
    // Where the tender documents of the print language lie ("/" at the end).
    QString cartellaCapitolati;

private:
    COffer& offerta_;
    db::Recordset righe_;
    WordDocument offerta_doc_;
    std::unique_ptr<CCapitolatoWord> aperto_;
    std::unique_ptr<WordDocument> appunti_;
    QSet<QString> segnalati_;
};

// The whole run for the current unit, as the print command makes it
// (OpenDocumentoWord, FillDocumentoWord, CloseDocumentoWord): the path of the
// written document, or empty when it could not be written or the fill was
// cancelled (the reason went through the notifier).
QString ScriviDocumentoWordUnita(COffer& offerta);

} // namespace zan
