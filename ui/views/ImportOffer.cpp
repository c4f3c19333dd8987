/*
 * Asks for the transfer file, the agency and the number of an offer to import.
 * ContestoImportDalProgramma gathers the databases and the start folder, ChiediImportOfferta runs
 * the dialog on them and copies the fields back when it is accepted. OnInitDialog fills the
 * controls from the members and OnOK checks and stores them the other way, so a caller presets
 * m_strFile before DoModal. The controls are found by the numeric id used as their object name.
 */
#include "ui/views/ImportOffer.h"

#include "app/ZanApp.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "offer/CatalogueQueries.h"
#include "offer/OfferNumbers.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "ui/views/DialogKit.h"
#include "ui/views/DialogRunner.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace zan {

// A database that is not open stays null in the context, and the dialog then leaves out what it
// would read from it.
ContestoImport ContestoImportDalProgramma(CZanStartup& app) {
    ContestoImport c;
    if (dsOfferte.IsOpen()) c.offerte = &dsOfferte.Database();
    if (dsMacchine.IsOpen()) c.macchine = &dsMacchine.Database();
    Profile& p = app.profile();
    c.usoInterno = p.GetProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), 0);
    const bool jov = app.ProductLine() == 2;
    c.cartellaIniziale =
        resolveFolder(p.GetProfileString(QStringLiteral("Path"),
                                         jov ? QStringLiteral("ExportPathJov") : QStringLiteral("ExportPath"),
                                         jov ? QStringLiteral("EXPORT\\Jov") : QStringLiteral("EXPORT")),
                      app.ProgramFolder());
    return c;
}

CDlgImportOfferta::CDlgImportOfferta(ContestoImport contesto, QWidget* parent)
    : QDialog(parent), m_ctx(std::move(contesto)) {
    setObjectName(QStringLiteral("ImportOfferta"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* file = crea<QLineEdit>(this, 1018);
    file->setMinimumWidth(360);
    m_sfoglia = new QToolButton(this);
    m_sfoglia->setObjectName(QStringLiteral("Sfoglia"));
    m_sfoglia->setText(QStringLiteral("..."));
    m_sfoglia->setToolTip(testo(220121, "Browse..."));
    m_sfoglia->setShortcut(QKeySequence::Open);
    auto* lFile = crea<QLabel>(this, 1164);
    lFile->setBuddy(file);
    auto* h = new QHBoxLayout;
    h->addWidget(file, 1);
    h->addWidget(m_sfoglia);
    grid->addWidget(lFile, 0, 0);
    grid->addLayout(h, 0, 1);
    auto* agenzia = crea<controls::CDAOCombo>(this, 1014);
    auto* lAgenzia = crea<QLabel>(this, 1210);
    lAgenzia->setBuddy(agenzia);
    grid->addWidget(lAgenzia, 1, 0);
    grid->addWidget(agenzia, 1, 1);
    auto* numero = crea<controls::CEditHNum>(this, 1010);
    numero->setMaximumWidth(90);
    auto* lNumero = crea<QLabel>(this, 1211);
    lNumero->setBuddy(numero);
    grid->addWidget(lNumero, 2, 0);
    grid->addWidget(numero, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
    connect(m_sfoglia, &QToolButton::clicked, this, [this] { OnBrowse(); });
    setTabOrder(file, m_sfoglia);
    setTabOrder(m_sfoglia, agenzia);
    setTabOrder(agenzia, numero);
}

void CDlgImportOfferta::OnInitDialog() {
    // Proposes a number for the current year from the offers database; without that database
    // m_nNumero keeps its present value, 0 in a new dialog.
    if (m_ctx.offerte) m_nNumero = ProgrOffertaImportata(*m_ctx.offerte, now().date().year());
    auto* agenzia = Control<controls::CDAOCombo>(1014);
    const OfferQuery q = QueryAgenzieImport(m_ctx.usoInterno != 0);
    // The steps depend on one another: with no database, a failed open or a failed query the list
    // is not filled.
    if (m_ctx.macchine && agenzia->Open(*m_ctx.macchine, 1, 2) == db::kOk &&
        agenzia->ExecuteQuery(q.sql, q.params))
        agenzia->FillList();
    // The agency with id 1 is proposed whatever was chosen in an earlier dialog.
    agenzia->SelectById(1);
    Control<QLabel>(1210)->setText(testo(60040, "Agenzia"));
    Control<QLabel>(1211)->setText(testo(60050, "Numero offerta"));
    Control<QLabel>(1164)->setText(testo(60100, "File"));
    setWindowTitle(testo(60030, "Importa offerta"));
    Control<QLineEdit>(1010)->setText(QString::number(m_nNumero));
    Control<QLineEdit>(1018)->setText(m_strFile);
    Control(1018)->setFocus(Qt::OtherFocusReason);
}

void CDlgImportOfferta::OnBrowse() {
    const QString typed = Control<QLineEdit>(1018)->text().trimmed();
    QString start = m_ctx.cartellaIniziale;
    // The chooser starts in the folder of the typed path if that folder exists, else in the export
    // folder. A bare file name counts as lying in the program's current directory, as QFileInfo
    // resolves it.
    if (!typed.isEmpty() && QFileInfo(typed).absoluteDir().exists()) start = QFileInfo(typed).absolutePath();
    QFileDialog chooser(this, testo(60030, "Importa offerta"), start,
                        testo(220120, "Offer transfer file (*.txp)"));
    chooser.setObjectName(QStringLiteral("ImportOffertaFile"));
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setOption(QFileDialog::DontUseNativeDialog, true);
    // A cancelled chooser leaves the typed path as it was.
    if (RunDialog(chooser, QStringLiteral("ImportOffertaFile")) != QDialog::Accepted) return;
    const QStringList files = chooser.selectedFiles();
    if (!files.isEmpty()) Control<QLineEdit>(1018)->setText(QDir::toNativeSeparators(files.first()));
}

// The number is checked before any member is written, so a refused OK changes nothing but the
// focus.
bool CDlgImportOfferta::OnOK() {
    auto* numero = Control<controls::CEditHNum>(1010);
    bool ok = false;
    const int n = numero->text().trimmed().toInt(&ok);
    // 32767 is the largest value of the short that holds the number. Empty text and text such as
    // "12a" fail the conversion and get the same message.
    if (!ok || n < 0 || n > 32767) {
        MessageBox(theTextTable.TextOr(37509, QStringLiteral("Inserire un numero intero tra %1 e %2."))
                       .arg(0)
                       .arg(32767),
                   {}, MsgButtons::Ok, MsgIcon::Warning);
        numero->setFocus();
        return false;
    }
    m_nNumero = short(n);
    m_strFile = Control<QLineEdit>(1018)->text().trimmed();
    // The agency is stored as its id, not as the text shown.
    m_nIdAgenzia = Control<controls::CDAOCombo>(1014)->GetSelectedId();
    // Tells DoModal that the fields have already been checked and stored.
    m_bConfermato = true;
    QDialog::done(QDialog::Accepted);
    return true;
}

int CDlgImportOfferta::DoModal() {
    m_bConfermato = false;
    OnInitDialog();
    // Clears the result of an earlier run, as the same dialog object may be run again.
    setResult(QDialog::Rejected);
    int r = RunDialog(*this, QStringLiteral("ImportOfferta"));
    // The runner may answer Accepted without OK having been pressed. The fields are then checked
    // and stored here, and a bad number turns the answer into Rejected.
    if (r == QDialog::Accepted && !m_bConfermato && !OnOK()) r = QDialog::Rejected;
    // After a cancel no agency id from an earlier run is left behind.
    if (r != QDialog::Accepted) m_nIdAgenzia = -1;
    return r;
}

int ChiediImportOfferta(const ContestoImport& contesto, SceltaImport& scelta) {
    CDlgImportOfferta dlg(contesto);
    // The caller's file is shown as the first proposal; number and agency are proposed by the
    // dialog itself.
    dlg.m_strFile = scelta.file;
    const int r = dlg.DoModal();
    if (r == QDialog::Accepted) {
        scelta.file = dlg.m_strFile;
        scelta.numero = dlg.m_nNumero;
        scelta.idAgenzia = dlg.m_nIdAgenzia;
    }
    return r;
}

} // namespace zan
