#pragma once
// A worksheet of numbers and texts addressed by cell names ("B108"), saved
// as an .xlsx workbook of one sheet. The workbook is written to a temporary
// file and put in place whole or not at all.
#include <QString>
#include <QVariant>
#include <map>
#include <utility>

namespace zan {

class Worksheet {
public:
    explicit Worksheet(QString nome = QStringLiteral("Foglio1")) : nome_(std::move(nome)) {}

    // Sets a cell to a number or a text; false, and nothing set, for a name
    // that is not a cell ("A1" to "XFD1048576").
    bool SetCella(const QString& cella, double valore);
    bool SetCella(const QString& cella, const QString& testo);
    // The cell's value; invalid for an empty cell or a bad name.
    QVariant Cella(const QString& cella) const;
    int NumeroCelle() const { return int(celle_.size()); }
    const QString& Nome() const { return nome_; }

    // Writes the sheet as an .xlsx workbook; false with the reason in `errore`.
    bool Salva(const QString& path, QString* errore = nullptr) const;

    // Row and column (0-based) of a cell name; false for a bad name.
    static bool Posizione(const QString& cella, int& riga, int& colonna);

private:
    QString nome_;
    std::map<std::pair<int, int>, QVariant> celle_; // (row, column) -> value
};

} // namespace zan
