/*
 * Builds the print options dialog, moves its values between the controls, its own fields and the
 * offer, and undoes the offer's part when the dialog is not accepted. Controls are found by their
 * number, which is also their object name. DoModal fills the dialog once through OnInitDialog and
 * then runs it. While it is open, several handlers call UpdateData(true), which writes straight
 * into the offer's print flags, so the dialog works on live data and needs the copy in m_copia.
 * OnOK drops that copy and closes; other endings pass through done, which writes the copy back.
 */
#include "ui/views/PrintOptions.h"

#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "ui/ZanDoc.h"
#include "ui/views/DialogKit.h"
#include "ui/views/DialogRunner.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace zan {

namespace {

// The six print flags of the offer in the order of the check boxes
// 1175 chart, 1170 prices, 1171 summary, 1172 summary only, 1173 CAD
// drawing, 1174 DWG file.
constexpr std::array<int, 6> kFlagIds{1175, 1170, 1171, 1172, 1173, 1174};
// Gives pointers into the offer, so the same array serves to load, store, copy and put back the
// flags. Entry i must belong to kFlagIds[i]: a new flag goes at the same position in both arrays,
// and the size of m_copia has to follow.
std::array<int*, 6> flags(COffer& o) {
    return {&o.StampaDiagramma,     &o.StampaPrezzi,    &o.StampaRiepilogo,
            &o.StampaSoloRiepilogo, &o.StampaTavolaCad, &o.SalvaFileDwg};
}

} // namespace

// Without a profile the defaults stand: internal use 0 and language Italiano. The language pointer
// stays null when the chosen data source is not open, and OnInitDialog then skips filling the
// list.
StampaTuttiContesto ContestoStampaTutti(const Profile* profile, int productLine) {
    StampaTuttiContesto c;
    c.documentoWord = c.disegnoCad = true;
    if (profile) {
        c.usoInterno = profile->GetProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), 0);
        c.stampaLang = profile->GetProfileString(QStringLiteral("Options"), QStringLiteral("StampaLang"),
                                                 QStringLiteral("Italiano"));
        // A key that is present but blank would bypass the default given to the call above, hence
        // this second fallback.
        if (c.stampaLang.isEmpty()) c.stampaLang = QStringLiteral("Italiano");
    }
    CDataSource& lingue = productLine == 2 ? dsLanguageJov : dsLanguage;
    if (lingue.IsOpen()) c.lingue = &lingue.Database();
    return c;
}

// Creates the controls without texts; OnInitDialog sets those. The row counter moves on after the
// last widget of a row, so a label and its field share one row.
CDlgStampaTutti::CDlgStampaTutti(CZanDoc& doc, StampaTuttiContesto contesto, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_contesto(std::move(contesto)) {
    setObjectName(QStringLiteral("CDlgStampaTutti"));
    auto* grid = new QGridLayout;
    int row = 0;
    auto* lingua = crea<controls::CDAOCombo>(this, 1023);
    grid->addWidget(crea<QLabel>(this, 1221), row, 0);
    grid->addWidget(lingua, row++, 1);
    for (int id : {1170, 1175, 1171, 1172}) {
        grid->addWidget(crea<QCheckBox>(this, id), row++, 0, 1, 2);
        // The discount belongs to the summary, so its row comes right after box 1171 and before
        // 1172.
        if (id == 1171) {
            auto* sconto = crea<controls::CEditH>(this, 1009);
            sconto->setMaximumWidth(90);
            auto* etichetta = crea<QLabel>(this, 1219);
            etichetta->setBuddy(sconto);
            grid->addWidget(etichetta, row, 0);
            grid->addWidget(sconto, row++, 1, Qt::AlignLeft);
        }
    }
    for (int id : {1168, 1173, 1174, 1169})
        grid->addWidget(crea<QCheckBox>(this, id), row++, 0, 1, 2);
    grid->addWidget(crea<controls::CDAOCombo>(this, 1295), row++, 0, 1, 2);
    for (int id : {1228, 1229})
        grid->addWidget(crea<QCheckBox>(this, id), row++, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
    layout->addWidget(buttons);
    // OK goes to OnOK instead of accept, so that the discount is checked and the controls are read
    // before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
}

CDlgStampaTutti::~CDlgStampaTutti() = default;

COffer& CDlgStampaTutti::Offer() const {
    return *m_doc.GetOffer();
}

void CDlgStampaTutti::OnInitDialog() {
    // A second call does nothing, so the signals are not connected twice and the lists are not
    // filled again.
    if (m_bInizializzato) return;
    m_bInizializzato = true;
    COffer& o = Offer();

    // 2. The print language.
    auto* lingua = Control<controls::CDAOCombo>(1023);
    if (m_contesto.lingue && lingua->Open(*m_contesto.lingue, 1, 2) == db::kOk &&
        lingua->ExecuteQuery(text::QueryLanguages()))
        lingua->FillList();
    {
        const QSignalBlocker block(lingua);
        lingua->SelectByText(m_contesto.stampaLang);
    }
    m_strLingua = lingua->GetSelectedText();

    // 7. Texts (before the data are loaded into the controls).
    const std::pair<int, int> testi[] = {{1175, 400014}, {1168, 27250},  {1173, 27250}, {1171, 27290},
                                         {1219, 27310},  {1172, 27300},  {1170, 27260}, {1169, 27280},
                                         {1228, 104010}, {1229, 104020}, {1221, 29520}};
    for (auto [id, testo] : testi) {
        QWidget* w = Control(id);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(theTextTable.Text(testo));
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(theTextTable.Text(testo));
    }
    // The DWG box has no text number: it keeps its own text.
    Control<QCheckBox>(1174)->setText(QStringLiteral("Salva file dwg"));
    Control<QPushButton>(2)->setText(theTextTable.Text(40000));
    auto* tipo = Control<controls::CDAOCombo>(1295);
    tipo->clear();
    // The list order differs from the ids: the second entry has id 2 and the third id 1. The kind
    // must therefore be read and set by id, not by position.
    tipo->addItem(theTextTable.Text(27287), 0);
    tipo->addItem(theTextTable.Text(27286), 2);
    tipo->addItem(theTextTable.Text(27285), 1);
    m_nTipoPdf = 0;
    setWindowTitle(theTextTable.Text(102730));

    // 3. The drawing flag, then the controls.
    m_bStampaDisegno = o.StampaTavolaCad;
    // Must come after the kind list is filled, since it selects an entry there, and before the
    // steps below, which read the boxes it sets.
    UpdateData(false);
    Control(1168)->setVisible(false);
    // 4. Print prices.
    Control(1170)->setVisible(true);
    // 5. No design data: no chart.
    if (o.CALCOLATRATTAMENTI == 0) {
        // Disabling is not enough, because UpdateData reads a disabled box as well. Box and flag
        // are both cleared, so that OK cannot write a 1 back.
        Control(1175)->setEnabled(false);
        o.StampaDiagramma = 0;
        Control<QCheckBox>(1175)->setChecked(false);
    }
    // 6. PDF export and its kind.
    Control(1169)->setEnabled(m_nMode != 3);
    // The kind of PDF shows from internal use level 10 upwards: 9 hides it, 10 shows it. In
    // preview (mode 3) it is visible at that level but disabled, like the export box.
    const bool interno = m_contesto.usoInterno > 9;
    tipo->setVisible(interno);
    tipo->setEnabled(interno && m_nMode != 3);
    // The outputs that are not built yet stay hidden.
    for (int id : {1228, 1229})
        Control(id)->setVisible(m_contesto.documentoWord);
    for (int id : {1173, 1174})
        Control(id)->setVisible(m_contesto.disegnoCad);

    // Summary and Word rules as the boxes stand.
    const bool riepilogo = Control<QCheckBox>(1171)->isChecked();
    Control(1009)->setEnabled(riepilogo);
    Control(1172)->setEnabled(riepilogo);
    Control(1229)->setEnabled(Control<QCheckBox>(1228)->isChecked());

    // What Cancel puts back.
    const auto f = flags(o);
    for (size_t i = 0; i < f.size(); ++i)
        m_copia[i] = *f[i];
    m_bCopia = true;

    // The boxes are connected through clicked, which setChecked does not emit, so loading them in
    // UpdateData(false) does not run the handlers.
    connect(Control<QCheckBox>(1171), &QCheckBox::clicked, this, [this] { OnStampaRiepilogo(); });
    connect(Control<QCheckBox>(1228), &QCheckBox::clicked, this, [this] { OnCreaWord(); });
    connect(tipo, &QComboBox::currentIndexChanged, this, [this] { OnTipoPdf(); });
    connect(lingua, &QComboBox::currentIndexChanged, this, [this] { OnLingua(); });
    Control(1009)->installEventFilter(this);
}

// Both directions cover the whole dialog. A handler that changes one field therefore reads
// everything first, changes the field and then loads everything back; loading without reading
// first would lose what the user had just set.
void CDlgStampaTutti::UpdateData(bool salva) {
    COffer& o = Offer();
    const auto f = flags(o);
    auto check = [this](int id) { return Control<QCheckBox>(id); };
    auto* sconto = Control<QLineEdit>(1009);
    auto* tipo = Control<controls::CDAOCombo>(1295);
    if (salva) {
        for (size_t i = 0; i < f.size(); ++i)
            *f[i] = check(kFlagIds[i])->isChecked() ? 1 : 0;
        m_bStampaDisegno = check(1168)->isChecked();
        m_bEsportaPdf = check(1169)->isChecked();
        m_bCreaWord = check(1228)->isChecked();
        m_bSoloWord = check(1229)->isChecked();
        QString t = sconto->text().trimmed();
        t.replace(u',', u'.');
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (ok && std::isfinite(v)) m_dSconto = v;
        if (t.isEmpty()) m_dSconto = 0;
        m_nTipoPdf = tipo->GetSelectedId();
        // A negative id, when no entry is selected, counts as kind 0.
        if (m_nTipoPdf < 0) m_nTipoPdf = 0;
    } else {
        for (size_t i = 0; i < f.size(); ++i) {
            const QSignalBlocker b(check(kFlagIds[i]));
            check(kFlagIds[i])->setChecked(*f[i] != 0);
        }
        check(1168)->setChecked(m_bStampaDisegno != 0);
        check(1169)->setChecked(m_bEsportaPdf != 0);
        check(1228)->setChecked(m_bCreaWord != 0);
        check(1229)->setChecked(m_bSoloWord != 0);
        sconto->setText(QString::number(m_dSconto, 'g', 10));
        // Without the blocker, selecting the entry would run OnTipoPdf, and its UpdateData(true)
        // would read the controls back in the middle of loading them.
        const QSignalBlocker b(tipo);
        tipo->SelectById(m_nTipoPdf);
    }
}

// Switching the summary on just frees the discount and the summary-only box. Switching it off also
// resets both: with a discount of 10 and summary-only ticked, the edit goes to 0 and the box is
// cleared.
void CDlgStampaTutti::OnStampaRiepilogo() {
    if (Control<QCheckBox>(1171)->isChecked()) {
        Control(1009)->setEnabled(true);
        Control(1172)->setEnabled(true);
        return;
    }
    // Reads the other controls first, because the UpdateData(false) below reloads them all from
    // the fields and the offer.
    UpdateData(true);
    m_dSconto = 0;
    Control(1009)->setEnabled(false);
    Control(1172)->setEnabled(false);
    Offer().StampaSoloRiepilogo = 0;
    UpdateData(false);
}

// The Word-only choice has no meaning without the Word document, so clearing 1228 also clears and
// disables 1229.
void CDlgStampaTutti::OnCreaWord() {
    UpdateData(true);
    if (!Control<QCheckBox>(1228)->isChecked()) {
        m_bSoloWord = 0;
        UpdateData(false);
    }
    Control(1229)->setEnabled(Control<QCheckBox>(1228)->isChecked());
}

void CDlgStampaTutti::OnTipoPdf() {
    UpdateData(true);
}

void CDlgStampaTutti::OnLingua() {
    m_strLingua = Control<controls::CDAOCombo>(1023)->GetSelectedText();
}

// Works on the text as it stands: " 7,5 " is stored as 7.5 and shown as "7.5". After a refusal
// m_dSconto is unchanged and the edit shows it again.
void CDlgStampaTutti::OnScontoKillFocus() {
    auto* e = Control<QLineEdit>(1009);
    QString t = e->text().trimmed();
    if (t.isEmpty()) {
        m_dSconto = 0;
        e->setText(QStringLiteral("0"));
        return;
    }
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        MessageBox(theTextTable
                       .TextOr(37506, QStringLiteral("\"%1\" is not a discount: enter a number of per cent."))
                       .arg(e->text()),
                   windowTitle(), MsgButtons::Ok, MsgIcon::Warning);
        e->setText(QString::number(m_dSconto, 'g', 10));
        return;
    }
    m_dSconto = v;
    e->setText(t);
}

bool CDlgStampaTutti::eventFilter(QObject* watched, QEvent* event) {
    // The event is handed on afterwards, so the edit still does its own work on losing the focus.
    if (watched == Control(1009) && event->type() == QEvent::FocusOut) OnScontoKillFocus();
    return QDialog::eventFilter(watched, event);
}

void CDlgStampaTutti::OnOK() {
    // Enter can press OK while the focus stays in the edit, so no FocusOut has come yet. The check
    // must run before UpdateData, which would pass over an unreadable text in silence. After the
    // message the last discount is used and the dialog still closes.
    OnScontoKillFocus();
    UpdateData(true);
    m_strLingua = Control<controls::CDAOCombo>(1023)->GetSelectedText();
    m_bCopia = false; // kept
    QDialog::done(QDialog::Accepted);
}

// Cancel, Escape and closing the window arrive here through reject. Clearing m_bCopia makes a
// second call harmless: the flags are put back once.
void CDlgStampaTutti::done(int result) {
    if (result != QDialog::Accepted && m_bCopia) {
        const auto f = flags(Offer());
        for (size_t i = 0; i < f.size(); ++i)
            *f[i] = m_copia[i];
        m_bCopia = false;
    }
    QDialog::done(result);
}

int CDlgStampaTutti::DoModal() {
    OnInitDialog();
    // Clears the result beforehand, so that Accepted found after the run means OnOK has really
    // been through.
    setResult(QDialog::Rejected);
    int r = RunDialog(*this, QStringLiteral("CDlgStampaTutti"));
    // A script that answers OK without pressing it gets the OK rules too.
    if (r == QDialog::Accepted && result() != QDialog::Accepted) OnOK();
    // Covers a run that ended without closing the dialog itself. If done has already put the flags
    // back, this call leaves them alone.
    if (r != QDialog::Accepted) done(QDialog::Rejected);
    return r;
}

int RunPrintOptions(CDlgStampaTutti& dialog) {
    return dialog.DoModal();
}

} // namespace zan
