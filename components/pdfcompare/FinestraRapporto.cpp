/*
 * Builds a window whose first tab holds the report text and whose further tabs each show one image
 * file, in the order of the list given.
 */
#include "components/pdfcompare/FinestraRapporto.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pdfcompare {

FinestraRapporto::FinestraRapporto(const QString& titolo, const QString& rapporto,
                                   const QStringList& pagineMarcate, QWidget* parent)
    : QWidget(parent) {
    setWindowTitle(titolo);
    auto* schede = new QTabWidget(this);
    auto* testo = new QPlainTextEdit(rapporto, schede);
    testo->setReadOnly(true);
    // Without wrapping and in a fixed-width font, the current and valid text of a line stand one
    // above the other and can be compared column by column.
    testo->setLineWrapMode(QPlainTextEdit::NoWrap);
    testo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    schede->addTab(testo, QStringLiteral("Report"));
    for (const QString& png : pagineMarcate) {
        auto* area = new QScrollArea(schede);
        auto* immagine = new QLabel(area);
        // The pixmap has to be set before setWidget, which sizes the label to its hint; the scroll
        // area does not resize it later.
        immagine->setPixmap(QPixmap(png));
        area->setWidget(immagine);
        area->setAlignment(Qt::AlignHCenter);
        schede->addTab(area, QFileInfo(png).fileName());
    }
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(schede);
    layout->addWidget(pulsanti);
    resize(900, 700);
}

} // namespace pdfcompare
