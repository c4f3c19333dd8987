/*
 * Shows one loaded record in a read-only modal window. ApriDettaglioSezione puts the dialog on the
 * stack; its constructor reads the section's record through the caller's session and lays the two
 * fifteen-entry lists out side by side, and the dialog is then run until it closes. The edits are
 * filled once, in the constructor, and nothing flows back from them to m_dettaglio.
 */
#include "reports/views/DlgTestSectionDetails.h"

#include "foundation/text/Language.h"
#include "reports/views/ReportPreview.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zan {

namespace {

// The edits of the texts VAL1 .. VAL15 and of the values VAL27 .. VAL41.
constexpr int kTesti[15] = {10090, 10100, 10110, 10320, 10120, 10228, 10130, 10229,
                            10230, 10231, 10170, 10232, 10233, 10234, 10235};
// The ids skip 10284: index 7 is 10283 and index 8 is 10285, so an id has to be looked up here and
// cannot be reckoned from the first one.
constexpr int kValori[15] = {10276, 10277, 10278, 10279, 10280, 10281, 10282, 10283,
                             10285, 10286, 10287, 10288, 10289, 10290, 10291};

// The object name is the decimal id, by which findChild can reach the edit; the parent owns it.
QLineEdit* Casella(int id, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::number(id));
    e->setReadOnly(true);
    return e;
}

} // namespace

CDlgTestSectionDetails::CDlgTestSectionDetails(const ContestoDettaglioSezione& c, CDBCmdBase& risultati,
                                               QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("10163"));
    setWindowTitle(theTextTable.TextOr(53411, QStringLiteral("Dettaglio sezione")));
    // Must come before the loop below, which copies the texts out of m_dettaglio.
    CaricaDettaglioSezione(risultati, c.idTestScelto, c.idOfferta, c.idRigaOfferta, c.riga, m_dettaglio);

    auto* principale = new QVBoxLayout(this);
    auto* griglia = new QGridLayout;
    griglia->addWidget(new QLabel(theTextTable.TextOr(53440, QStringLiteral("Testi")), this), 0, 1);
    griglia->addWidget(new QLabel(theTextTable.TextOr(53441, QStringLiteral("Valori")), this), 0, 3);
    // Row 0 holds the two headings, so entry i lies in grid row i + 1: the last one, i = 14, takes
    // row 15 and leaves row 16 to the two extra edits.
    for (int i = 0; i < 15; ++i) {
        griglia->addWidget(new QLabel(QString::number(i + 1), this), i + 1, 0);
        QLineEdit* testo = Casella(kTesti[i], this);
        testo->setText(m_dettaglio.testi[size_t(i)]);
        griglia->addWidget(testo, i + 1, 1);
        griglia->addWidget(new QLabel(QString::number(i + 1), this), i + 1, 2);
        QLineEdit* valore = Casella(kValori[i], this);
        valore->setText(m_dettaglio.valori[size_t(i)]);
        valore->setAlignment(Qt::AlignRight);
        griglia->addWidget(valore, i + 1, 3);
    }
    // Two edits of the form that nothing fills.
    griglia->addWidget(Casella(10236, this), 16, 1);
    griglia->addWidget(Casella(10292, this), 16, 3);
    griglia->setColumnStretch(1, 3);
    griglia->setColumnStretch(3, 1);
    principale->addLayout(griglia);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    auto* chiudi = new QPushButton(theTextTable.TextOr(53419, QStringLiteral("Chiudi")), this);
    chiudi->setObjectName(QStringLiteral("2"));
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    pulsanti->addWidget(chiudi);
    principale->addLayout(pulsanti);
    resize(520, 560);
}

int ApriDettaglioSezione(const ContestoDettaglioSezione& contesto, CDBCmdBase& risultati, QWidget* parent) {
    CDlgTestSectionDetails dialogo(contesto, risultati, parent);
    return RunReportDialog(dialogo, QStringLiteral("TestSectionDetails"));
}

} // namespace zan
