/*
 * Edits the atomiser fields of a humidifier section and runs its outlet state and sizing
 * calculations. The constructor creates the controls and registers them by numeric id; the first
 * show adds texts, combo items and enabled states, so the section, database and profile have to be
 * in place by then. After that, ReadControls moves values from the controls into the section and
 * WriteControls moves them back. The calculations work on the section, so each handler reads
 * before it calculates and writes afterwards if the results are to be seen.
 */
#include "airprops/treatment/views/DlgUmH2OPress.h"

#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/controls/views/Label.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

using zan::controls::CDAOCombo;
using zan::controls::CEditH;
using zan::controls::CLabel;

namespace {

QString text(int id) {
    QString out;
    theTextTable.GetText(id, out);
    return out;
}

QString printText(int id) {
    QString out;
    thePrintTextTable.GetText(id, out);
    return out;
}

// Numbers as the exchange writes them: shortest form, C locale.
QString numberText(double v) {
    // Fifteen significant digits keep binary rounding noise out of the field: 0.1 + 0.2 shows as
    // 0.3. ReadControls parses the same C-locale form.
    return QString::number(v, 'g', 15);
}

// The framework's message for a field that is not a number.
QString enterNumber() {
    return theTextTable.TextOr(37525, QStringLiteral("Please enter a number."));
}

// Edits in the order of the reading exchange, with their ids.
enum Edit { TempIn, RhIn, Safety, Overlap, Dx, Water };
// Indexed by Edit, so both orders must change together: Dx is 4 and gets id 1011. The value arrays
// in ReadControls and WriteControls follow the same order.
constexpr int kEditIds[6] = {1009, 1010, 1012, 1241, 1011, 1032};
// Combos with their ids.
enum Combo { Circuits, FlowChoice, Pump, Atomiser, Probe, Kit, Chamber };
// Indexed by Combo in the same way: Pump is 2 and gets id 1238.
constexpr int kComboIds[7] = {1236, 1237, 1238, 1239, 1242, 1244, 1245};

} // namespace

CDlgUmH2OPress::CDlgUmH2OPress(QWidget* parent) : QDialog(parent) {
    setModal(true);
    // Registers a control under its id and returns it, so the call can wrap the creation.
    // Everything later fetched with m_byId.at() must pass through here first, because at() throws
    // for an unknown id.
    auto name = [this](QWidget* w, int id) {
        w->setObjectName(QString::number(id));
        m_byId[id] = w;
        return w;
    };
    // Qt's default tab order is the order of creation, and Enter follows it too, so moving these
    // creations changes how the user steps through the dialog.
    for (int i = 0; i < 6; ++i)
        name(m_edits[i] = new CEditH(this), kEditIds[i]);
    name(m_modelFlow = new QLineEdit(this), 1033);
    // The user cannot type here, but ReadControls still parses the text, so it must stay a number;
    // before a sizing it shows -1.
    m_modelFlow->setReadOnly(true);
    name(m_modelName = new QLabel(this), 1186);
    name(m_outTemp = new CLabel(this), 1013);
    name(m_outRh = new CLabel(this), 1014);
    name(m_extraPrice = new QCheckBox(this), 1099);
    for (int i = 0; i < 7; ++i)
        name(m_combos[i] = new CDAOCombo(this), kComboIds[i]);
    name(m_calcola = new QPushButton(this), 3);
    auto* ok = static_cast<QPushButton*>(name(new QPushButton(QStringLiteral("OK"), this), 1));
    auto* cancel = static_cast<QPushButton*>(name(new QPushButton(this), 2));
    // Enter moves on to the next control: no button is pressed by it.
    for (QPushButton* b : {m_calcola, ok, cancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    const int labelIds[] = {1178, 1197, 1177, 1176, 1185, 1232, 1179, 1233, 1235,
                            1240, 1229, 1187, 1253, 1180, 1243, 1226, 1184};
    for (int id : labelIds)
        name(new QLabel(this), id);

    auto* inlet = new QGroupBox(this);
    auto* gi = new QGridLayout(inlet);
    auto row = [this](QGridLayout* g, int r, int labelId, QWidget* field, const QString& unit = {}) {
        g->addWidget(m_byId.at(labelId), r, 0);
        g->addWidget(field, r, 1);
        if (!unit.isEmpty()) g->addWidget(new QLabel(unit, this), r, 2);
    };
    row(gi, 0, 1177, m_edits[TempIn], QStringLiteral("°C"));
    row(gi, 1, 1176, m_edits[RhIn], QStringLiteral("%"));
    row(gi, 2, 1178, m_edits[Dx], QStringLiteral("g/kg"));
    gi->addWidget(new QLabel(this), 3, 0);
    gi->addWidget(m_edits[Water], 3, 1);
    gi->addWidget(new QLabel(QStringLiteral("kg/h"), this), 3, 2);
    row(gi, 4, 1197, m_edits[Safety], QStringLiteral("%"));
    row(gi, 5, 1240, m_edits[Overlap], QStringLiteral("%"));
    gi->addWidget(m_extraPrice, 6, 0, 1, 3);
    m_byId.at(1185)->setParent(this);

    auto* options = new QGroupBox(this);
    auto* go = new QGridLayout(options);
    row(go, 0, 1232, m_combos[Circuits]);
    row(go, 1, 1179, m_combos[FlowChoice]);
    row(go, 2, 1233, m_combos[Pump]);
    row(go, 3, 1235, m_combos[Atomiser]);
    row(go, 4, 1243, m_combos[Probe]);
    row(go, 5, 1226, m_combos[Kit]);
    row(go, 6, 1180, m_combos[Chamber]);

    auto* outlet = new QGroupBox(this);
    auto* gu = new QGridLayout(outlet);
    gu->addWidget(new QLabel(QStringLiteral("°C"), this), 0, 2);
    gu->addWidget(m_outTemp, 0, 1);
    gu->addWidget(new QLabel(QStringLiteral("%"), this), 1, 2);
    gu->addWidget(m_outRh, 1, 1);
    row(gu, 2, 1187, m_modelName);
    row(gu, 3, 1229, m_modelFlow, QStringLiteral("kg/h"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(m_byId.at(1185));
    left->addWidget(inlet);
    left->addWidget(m_byId.at(1184));
    left->addWidget(outlet);
    top->addLayout(left);
    top->addWidget(options);
    layout->addLayout(top);
    layout->addWidget(m_byId.at(1253));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_calcola);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Hidden controls still take part in the exchange: the safety field is filled from the section
    // and must parse as a number when read back.
    m_edits[Safety]->hide();
    m_byId.at(1197)->hide();
    m_extraPrice->hide();

    // textEdited fires for the user's typing but not for setText, so the handler can rewrite the
    // field without calling itself again.
    connect(m_edits[Dx], &QLineEdit::textEdited, this, [this] { OnDxChanged(); });
    connect(m_calcola, &QPushButton::clicked, this, [this] { OnCalcola(); });
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

CDlgUmH2OPress::~CDlgUmH2OPress() = default;

QWidget* CDlgUmH2OPress::Control(int id) const {
    const auto it = m_byId.find(id);
    // An unknown id gives null here instead of an exception.
    return it == m_byId.end() ? nullptr : it->second;
}

void CDlgUmH2OPress::showEvent(QShowEvent* event) {
    // Initialise appends combo items, so running it on every show would duplicate them.
    if (!m_bInitialised) {
        m_bInitialised = true;
        Initialise();
    }
    QDialog::showEvent(event);
}

void CDlgUmH2OPress::Initialise() {
    setWindowTitle(text(156230));
    const std::pair<int, int> labels[] = {
        {1178, 156240}, {1197, 156250}, {1177, 156270}, {1176, 156280}, {1185, 156290}, {1232, 156300},
        {1179, 156310}, {1233, 156320}, {1235, 156335}, {1240, 156340}, {1229, 156350}, {1187, 156360},
        {1253, 156370}, {1180, 156375}, {1243, 156380}, {1226, 156410}, {1184, 156540}};
    for (const auto& [id, t] : labels)
        static_cast<QLabel*>(m_byId.at(id))->setText(text(t));
    m_extraPrice->setText(text(156260));
    m_calcola->setText(text(156550));
    static_cast<QPushButton*>(m_byId.at(2))
        ->setText(text(40000).trimmed().isEmpty() ? QStringLiteral("Cancel") : text(40000));

    struct Item {
        int combo;
        int textId;
        int itemId;
    };
    // The item ids are the values stored in the section, not list positions: circuits run from 1
    // to 4, the other lists hold 0 and 1.
    const Item items[] = {{Probe, 156390, 0},      {Probe, 156400, 1},    {Kit, 156420, 0},
                          {Kit, 156430, 1},        {Circuits, 156440, 1}, {Circuits, 156450, 2},
                          {Circuits, 156460, 3},   {Circuits, 156470, 4}, {FlowChoice, 156480, 0},
                          {FlowChoice, 156490, 1}, {Pump, 156500, 0},     {Pump, 156510, 1},
                          {Atomiser, 156336, 0},   {Atomiser, 156337, 1}};
    for (const Item& it : items)
        m_combos[it.combo]->addItem(text(it.textId), it.itemId);

    CDAOCombo* chamber = m_combos[Chamber];
    chamber->clear();
    // A database set on the dialog takes precedence over the shared machine data source.
    const zan::db::Database& db = m_bMachinesSet ? m_machines : zan::dsMacchine.Database();
    // The list is filled only if both the opening and the query succeed; otherwise it stays empty
    // after the clear above.
    if (zan::db::succeeded(chamber->Open(db, 1, 2)) &&
        chamber->ExecuteQuery(QStringLiteral("SELECT IDFOG, DIMENSIONI FROM UMIDIFICATORI_HUMIFOG_DIMENSION "
                                             "WHERE ABILITA <> 0 ORDER BY IDFOG")))
        chamber->FillList();
    if (m_pSezione) chamber->SelectById(m_pSezione->Dati().LenCamera);

    // The water flow and the results stay disabled for everyone. The other five are enabled again
    // below when the profile marks internal use.
    for (int id : {1032, 1013, 1014, 1033, 1241, 1238, 1239, 1242, 1244})
        m_byId.at(id)->setEnabled(false);
    const bool internal = m_profile && m_profile->GetProfileInt(QStringLiteral("Options"),
                                                                QStringLiteral("Uso interno"), 0) != 0;
    if (internal)
        for (int id : {1241, 1238, 1239, 1242, 1244})
            m_byId.at(id)->setEnabled(true);

    // Recomputed before the controls are filled, so the water flow shown matches the section's Dx
    // and air flow even if the stored value was older.
    ComputeWaterFlow();
    QPalette pal = m_calcola->palette();
    pal.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    m_calcola->setPalette(pal);
    m_calcola->update();
    // Comes last because SelectById needs the combo items to be present.
    WriteControls();
}

void CDlgUmH2OPress::ComputeWaterFlow() {
    if (!m_pSezione) return;
    CUmidifAtomizzatoreDati d = m_pSezione->Dati();
    // The local struct holds references, so this assignment changes the section itself.
    d.PortataVapore = WaterFlowFromIncrease(d.DeltaX, m_pSezione->GetPortataSezione());
}

bool CDlgUmH2OPress::ReadControls() {
    // Values are stored one by one as they are read. At the first invalid number the user is told,
    // the field gets the focus and the result is false: with a bad overlap, both inlet values and
    // the safety are already stored, while Dx and everything after it keep their old values.
    if (!m_pSezione) return false;
    CUmidifAtomizzatoreDati d = m_pSezione->Dati();
    // Same order as Edit, because the loop below pairs the two by index.
    double* targets[] = {&d.TempIngresso,    &d.UmRelIngresso, &d.FattoreSicurezza,
                         &d.ValoreSelezione, &d.DeltaX,        &d.PortataVapore};
    auto readNumber = [](QLineEdit* edit, double& target) {
        bool ok = false;
        const double v = edit->text().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v)) {
            zan::MessageBox(enterNumber(), {}, zan::MsgButtons::Ok, zan::MsgIcon::Warning);
            edit->setFocus();
            edit->selectAll();
            return false;
        }
        target = v;
        return true;
    };
    for (int i = 0; i < 6; ++i)
        if (!readNumber(m_edits[i], *targets[i])) return false;
    if (!readNumber(m_modelFlow, d.PortataAtomizzatore)) return false;
    d.FlagExtraPrezzo = m_extraPrice->isChecked() ? 1 : 0;
    d.ModelloAtomizzatore = m_modelName->text();
    d.NumeroCircuiti = m_combos[Circuits]->GetSelectedId();
    d.PortataIndice = m_combos[FlowChoice]->GetSelectedId();
    d.MaterialePompa = m_combos[Pump]->GetSelectedId();
    d.SmorzatorePompa = m_combos[Atomiser]->GetSelectedId();
    d.TipoSonda = int16_t(m_combos[Probe]->GetSelectedId());
    d.TipoKit = int16_t(m_combos[Kit]->GetSelectedId());
    d.LenCamera = int16_t(m_combos[Chamber]->GetSelectedId());
    return true;
}

void CDlgUmH2OPress::WriteControls() {
    if (!m_pSezione) return;
    const CUmidifAtomizzatoreDati d = m_pSezione->Dati();
    const double values[] = {d.TempIngresso,    d.UmRelIngresso, d.FattoreSicurezza,
                             d.ValoreSelezione, d.DeltaX,        d.PortataVapore};
    for (int i = 0; i < 6; ++i) {
        const QString t = numberText(values[i]);
        // Skipping an unchanged field leaves its cursor and selection alone, which OnDxChanged
        // relies on while the user types.
        if (m_edits[i]->text() == t) continue;
        const int cursor = m_edits[i]->cursorPosition();
        m_edits[i]->setText(t);
        // setText moves the cursor to the end; it is put back for the field being edited, limited
        // to the length of the new text.
        if (m_edits[i]->hasFocus()) m_edits[i]->setCursorPosition(std::min(cursor, int(t.size())));
    }
    m_modelFlow->setText(numberText(d.PortataAtomizzatore));
    m_modelName->setText(d.ModelloAtomizzatore);
    m_extraPrice->setChecked(d.FlagExtraPrezzo != 0);
    m_combos[Circuits]->SelectById(d.NumeroCircuiti);
    m_combos[FlowChoice]->SelectById(d.PortataIndice);
    m_combos[Pump]->SelectById(d.MaterialePompa);
    m_combos[Atomiser]->SelectById(d.SmorzatorePompa);
    m_combos[Probe]->SelectById(d.TipoSonda);
    m_combos[Kit]->SelectById(d.TipoKit);
    m_combos[Chamber]->SelectById(d.LenCamera);
    m_outTemp->setText(numberText(d.TempUscita));
    m_outRh->setText(numberText(d.UmRelUscita));
}

void CDlgUmH2OPress::OnDxChanged() {
    if (!m_pSezione) return;
    CEditH* dx = m_edits[Dx];
    const QString t = dx->text();
    // Without this return, "2." would be read as 2 and written back as "2", and the point would
    // vanish.
    if (t.endsWith(u'.')) return; // a decimal point is being typed
    if (t.isEmpty()) {
        m_pSezione->Dati().DeltaX = 5;
        // The default is put in the field as well, so that ReadControls finds a number there. It
        // stays selected, since WriteControls skips the unchanged "5", and the next digit typed
        // replaces it.
        dx->setText(QStringLiteral("5"));
        dx->selectAll();
    }
    // The result is not needed: after a failed read, WriteControls puts the section's last valid
    // values back in the fields. The water flow has to be computed after the read, which has just
    // stored the old figure from the water field.
    ReadControls();
    ComputeWaterFlow();
    WriteControls();
}

void CDlgUmH2OPress::OnCalcola() {
    if (!m_pSezione) return;
    if (!ReadControls()) {
        // Replaces the rejected text with the value the section still holds.
        WriteControls();
        return;
    }
    // The sizing runs only when the outlet state could be computed.
    if (!m_pSezione->CalcUmidificazione(true)) {
        zan::MessageBox(text(30240));
        return;
    }
    m_pSezione->CalcAtomizzatore();
    CUmidifAtomizzatoreDati d = m_pSezione->Dati();
    // Outputs are taken over only after a successful sizing; otherwise this method leaves the
    // model, flow and note untouched.
    if (d.CalcoloOk) {
        d.PortataAtomizzatore = zan::RoundTo(d.CalcoloAtomizzatore[1].toDouble(), 0);
        d.ModelloAtomizzatore = d.CalcoloAtomizzatore[120].toString();
        // Output 0 is a fraction: 0.65 becomes 65 and sets the note below, 0.72 becomes 72 and
        // does not.
        const double p = d.CalcoloAtomizzatore[0].toDouble() * 100.0;
        // Cleared first, so a note from an earlier sizing does not outlast a better result.
        d.TestoAvviso.clear();
        d.AvvisoRendimento = 0;
        // Truncates towards zero: 3.9 is stored as 3.
        d.DatoPompa3 = int(std::trunc(d.CalcoloAtomizzatore[5].toDouble()));
        if (p < 70) {
            d.TestoAvviso = printText(156970);
            d.AvvisoRendimento = 1;
        }
    }
    WriteControls();
}

void CDlgUmH2OPress::accept() {
    // With no section there is nothing to check or store, so the dialog just closes.
    if (!m_pSezione) {
        QDialog::accept();
        return;
    }
    if (!ReadControls()) {
        WriteControls();
        return;
    }
    // Updates the outlet state for the values just read; the dialog stays open if that fails. The
    // sizing is not repeated here, so its outputs remain those of the last calculation.
    if (!m_pSezione->CalcUmidificazione(true)) {
        zan::MessageBox(text(30240));
        return;
    }
    QDialog::accept();
}

void CDlgUmH2OPress::keyPressEvent(QKeyEvent* event) {
    // Handled before QDialog sees the key, as its own handling of Enter looks for a default button
    // to click. Other keys, such as Escape, keep their usual effect.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Hidden and disabled controls are passed over.
        focusNextChild(); // command 32779
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
