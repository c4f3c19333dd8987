#pragma once
// The window of a comparison on a desktop: the report, and one tab per
// marked page.
#include <QStringList>
#include <QWidget>

namespace pdfcompare {

// No signals of its own: a plain widget, no meta-object.
class FinestraRapporto : public QWidget {
public:
    FinestraRapporto(const QString& titolo, const QString& rapporto, const QStringList& pagineMarcate,
                     QWidget* parent = nullptr);
};

} // namespace pdfcompare
