#pragma once
// The layout of a workbook template: a small text file of our own that
// gives the first sheet's name, the workbook font, named cell styles, column
// widths, row heights, frozen panes, page set-up and the fixed texts the
// template holds. The format:
//
//   # a comment; blank lines are skipped. Words are separated by blanks; a
//   # text in double quotes may hold blanks ("" stands for one quote).
//   layout 1                      first line: the format's version
//   sheet "Riepilogo"             the sheet's name
//   font "Arial" 10               the workbook's font and size (points)
//   style title bold size=12      a named style: bold italic wrap border,
//                                 size=N font="..." align=left|center|right
//                                 valign=top|center|bottom rotate=-90..90
//                                 fill=RRGGBB (hex)
//   column A width=3              a column or a range (D-W); width in
//   column D-W width=9 style=num  characters; style= the columns' style
//   row 2 height=60 style=head    a row (1-based); height in points
//   freeze D5                     the first cell that scrolls
//   page landscape fitwidth       portrait|landscape, fitwidth: one page wide
//   text A1 "Item" style=head     a fixed text of the template
#include "platform/office/Worksheet.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace zan {

struct WorkbookLayout {
    struct Colonne {
        int prima = 0, ultima = 0; // 0-based
        std::optional<double> larghezza;
        std::optional<FormatoCella> formato;
    };
    struct Riga {
        int riga = 0; // 0-based
        std::optional<double> altezza;
        std::optional<FormatoCella> formato;
    };
    struct Testo {
        int riga = 0, colonna = 0;
        QString testo;
        std::optional<FormatoCella> formato;
    };
    QString foglio = QStringLiteral("Foglio1");
    QString font = QStringLiteral("Calibri");
    double dimensione = 11;
    std::map<QString, FormatoCella> stili;
    std::vector<Colonne> colonne;
    std::vector<Riga> righe;
    std::vector<Testo> testi;
    int bloccoRiga = 0, bloccoColonna = 0;
    bool orizzontale = false, unaPaginaInLarghezza = false;

    // Reads a layout; false, with the file, line and reason in `errore`.
    static bool Leggi(const QString& path, WorkbookLayout& out, QString* errore);
    static bool Analizza(const QByteArray& testo, WorkbookLayout& out, QString* errore);

    // A sheet of the template: its name, look and fixed texts.
    Worksheet NuovoFoglio() const;
    // Gives the workbook the template's font.
    void ApplicaFont(Workbook& libro) const {
        libro.font = font;
        libro.dimensione = dimensione;
    }
};

} // namespace zan
