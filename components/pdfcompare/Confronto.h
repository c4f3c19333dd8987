#pragma once
// The comparison of two PDF files, page by page.
//
// Text: the lines of a page (as laid out on paper) are compared in order. Two
// lines are equal when the same words stand in them and every number of the
// one is within the tolerance of the number at the same place in the other:
// |a - b| <= tolerance x max(|a|, |b|), a relative tolerance (0: the same
// value). A number is a run of digits with '.', ',' or '\'' between groups;
// where both '.' and ',' occur the last of them is the decimal separator, a
// single separator occurring once is the decimal separator, any other is
// grouping. Blanks between words do not count, so a longer number that moves
// a column is no difference.
//
// Pixels: the pages rendered at 72 dpi are compared pixel by pixel over the
// larger of the two sizes (a pixel that one page lacks differs). A page
// differs when its share of differing pixels is above the threshold, a
// percentage.
#include "components/pdfcompare/Poppler.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace pdfcompare {

struct Opzioni {
    QString corrente; // the current file
    QString valido;   // the valid file
    double tolleranza = 0.0;
    double soglia = 0.0; // percent of the pixels
    QString cartellaPng; // where the marked pages go; empty: the current file's folder
};

// One differing line: its number (1-based), both texts (trimmed; null where
// the page has no such line) and, when only numbers differ, their pairs.
struct RigaDiversa {
    int riga = 0;
    QString corrente;
    QString valido;
    QList<QPair<QString, QString>> numeri;
};

// Equal within the relative tolerance.
bool numeriUguali(double a, double b, double tolleranza);
// The value of a number as the text writes it (see above); false for a text
// that is no number.
bool valoreNumero(const QString& testo, double* valore);
// The differing lines of two page texts.
QList<RigaDiversa> confrontaTesti(const QString& corrente, const QString& valido, double tolleranza);

struct ConfrontoPixel {
    qint64 diversi = 0;
    qint64 totale = 0;
    double quota() const { return totale > 0 ? 100.0 * double(diversi) / double(totale) : 0.0; }
};
ConfrontoPixel confrontaPixel(const QImage& corrente, const QImage& valido);
// The current page faded, each 8 x 8 block holding a difference tinted red and
// every differing pixel solid red.
QImage paginaMarcata(const QImage& corrente, const QImage& valido);

struct Pagina {
    int numero = 0;
    bool nelCorrente = false;
    bool nelValido = false;
    QList<RigaDiversa> righe;
    ConfrontoPixel pixel;
    QString png; // the marked page written, or empty
};

struct Esito {
    int pagineCorrente = 0;
    int pagineValido = 0;
    QList<Pagina> pagine;
    bool uguali() const;
};

// Compares the two files and writes the marked pages. False with a message
// when a file is missing or unreadable, poppler is missing or a page cannot
// be written.
bool confronta(const Opzioni& opzioni, const Poppler& poppler, Esito* esito, QString* errore);

} // namespace pdfcompare
