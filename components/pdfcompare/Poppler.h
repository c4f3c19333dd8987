#pragma once
// The poppler tools run as child processes (argument lists, no shell): the
// page count of a file, the text of one page laid out as on paper, and one
// page rendered at 72 dpi. Every call answers false with a message a person
// can act on (the tool missing, the file refused).
#include <QImage>
#include <QString>

namespace pdfcompare {

class Poppler {
public:
    // Folder of the tools; empty: found through PATH.
    explicit Poppler(QString cartella = {}) : cartella_(std::move(cartella)) {}

    bool pagine(const QString& file, int* n, QString* errore) const;
    bool testoPagina(const QString& file, int pagina, QString* testo, QString* errore) const;
    bool immaginePagina(const QString& file, int pagina, QImage* immagine, QString* errore) const;

private:
    bool esegui(const QString& programma, const QStringList& argomenti, const QString& file,
                QByteArray* uscita, QString* errore) const;
    QString cartella_;
};

} // namespace pdfcompare
