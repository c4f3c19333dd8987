/*
 * Builds a fixed-size dialog from the table kControlli3D, scaled to the screen's resolution, and
 * keeps its widgets and m_modello in step. The first showing initialises the model and copies its
 * state into the widgets. From then on data goes both ways: LeggiControlli copies widgets to model
 * before the model acts, MostraStato copies model to widgets afterwards. The flag m_bAggiornamento
 * marks the second direction, so that a refresh is not taken for a user's choice.
 */
#include "cad3d/views/Dlg3DIntegration.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace zan::cad3d {

namespace {

// Dialog units of the 8-point dialog font in pixels at 96 per inch.
constexpr double kUnitaX = 1.5, kUnitaY = 1.625;

// Every key of the model's caselle needs its id here, because LeggiControlli and MostraStato cast
// those widgets to QCheckBox unchecked.
bool Casella(int id) {
    switch (id) {
    case kSemplificati:
    case kAssemblaOmega:
    case kAssemblaPannelli:
    case kAssemblaComponenti:
    case kAssemblaLamiere:
    case kAssemblaBasamento:
    case kLavorazioniProfili:
    case kLavorazioniPannelli:
    case kLavorazioniLamiere:
    case kFamigliaRevit:
    case kEsportaStep:
        return true;
    default:
        return false;
    }
}

// A caption longer than its control takes a smaller font (down to 7 pixels at
// 96 per inch) rather than losing its end.
void Adatta(QWidget* w, int minimo) {
    // The font must be sized in pixels and the geometry set beforehand: pixelSize() is -1 for a
    // font given in points, and the loop would then never run.
    QFont f = w->font();
    // A push button's own size hint has a minimum width: its text is what counts.
    auto* b = qobject_cast<QPushButton*>(w);
    const auto larghezza = [&] {
        if (!b) return w->sizeHint().width();
        return QFontMetrics(f).horizontalAdvance(b->text()) +
               2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) + 2;
    };
    while (larghezza() > w->width() && f.pixelSize() > minimo) {
        f.setPixelSize(f.pixelSize() - 1);
        w->setFont(f);
    }
}

} // namespace

CDlg3DIntegration::CDlg3DIntegration(CExport3DModel::Host host, QWidget* parent, int pixelsPerInch)
    : QDialog(parent), m_modello([&] {
          // Override cursors stack, so each call with true needs one with false to bring the
          // pointer back.
          if (!host.attesa)
              host.attesa = [](bool on) {
                  if (on)
                      QApplication::setOverrideCursor(Qt::WaitCursor);
                  else
                      QApplication::restoreOverrideCursor();
              };
          return std::move(host);
      }()) {
    if (pixelsPerInch <= 0) {
        const QScreen* s = QGuiApplication::primaryScreen();
        pixelsPerInch = s ? int(s->logicalDotsPerInch()) : 96;
    }
    // The second test covers a screen that reports 0. At 144 pixels per inch the scale is 1.5.
    m_dScala = (pixelsPerInch > 0 ? pixelsPerInch : 96) / 96.0;
    setObjectName(QStringLiteral("10133"));
    setWindowTitle(CExport3DModel::Testo(kTestoTitolo, kTitoloPredefinito));
    setFixedSize(Rettangolo(0, 0, kLarghezzaDialogo, kAltezzaDialogo).size());
    // The dialog font's size; the desktop's sans-serif fonts run wider than
    // the one the template was drawn for, so a pixel less keeps more of the
    // captions inside their controls.
    QFont carattere = font();
    carattere.setPixelSize(std::max(1, int(10 * m_dScala)));
    setFont(carattere);
    sceltaCartella = [](QWidget* p) {
        return QFileDialog::getExistingDirectory(p, QString(), QString(), QFileDialog::ShowDirsOnly);
    };

    // The frames first, so that the controls stand over them.
    for (const ControlloModello3D& c : kControlli3D) {
        // Id 0 marks a frame; siblings created later are stacked above it.
        if (c.id != 0) continue;
        auto* f = new QFrame(this);
        f->setFrameStyle(QFrame::Box | QFrame::Sunken);
        f->setGeometry(Rettangolo(c.x, c.y, c.larghezza, c.altezza));
    }
    for (const ControlloModello3D& c : kControlli3D) {
        if (c.id == 0) continue;
        const QString testo = CExport3DModel::TestoControllo(c.id);
        QWidget* w = nullptr;
        if (c.id == kMotore || c.id == kModuli) {
            auto* combo = new QComboBox(this);
            (c.id == kMotore ? m_motore : m_moduli) = combo;
            w = combo;
        } else if (c.id == kLibreria) {
            m_libreria = new QLineEdit(this);
            // The path can't be typed; it comes from the folder action or from the model.
            m_libreria->setReadOnly(true);
            QAction* sfoglia = m_libreria->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                                     QLineEdit::TrailingPosition);
            sfoglia->setObjectName(QStringLiteral("sfoglia"));
            connect(sfoglia, &QAction::triggered, this, &CDlg3DIntegration::Sfoglia);
            w = m_libreria;
        } else if (c.id == kCrea || c.id == kChiudi) {
            auto* b = new QPushButton(testo, this);
            // With auto-default off, focus on kChiudi doesn't make it the default button, so Enter
            // stays with kCrea.
            b->setAutoDefault(false);
            if (c.id == kCrea) b->setDefault(true);
            w = b;
        } else if (Casella(c.id)) {
            w = new QCheckBox(testo, this);
        } else {
            w = new QLabel(testo, this);
        }
        w->setObjectName(QString::number(c.id));
        w->setGeometry(Rettangolo(c.x, c.y, c.larghezza, c.altezza));
        if (!testo.isEmpty()) Adatta(w, std::max(1, int(7 * m_dScala)));
        m_controlli[c.id] = w;
    }
    // Filled before the connection below, as the first item moves the index from -1 to 0 and would
    // otherwise call the handler.
    for (const char* m : kMotori)
        m_motore->addItem(QString::fromUtf8(m));

    connect(m_motore, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (m_bAggiornamento) return;
        // Pending edits go into the model first; otherwise MostraStato would overwrite them with
        // older values.
        LeggiControlli();
        m_modello.OnMotoreCambiato(i);
        MostraStato();
    });
    connect(static_cast<QPushButton*>(Controllo(kCrea)), &QPushButton::clicked, this, [this] {
        LeggiControlli();
        m_modello.OnCrea();
    });
    connect(static_cast<QPushButton*>(Controllo(kChiudi)), &QPushButton::clicked, this, &QDialog::reject);
}

CDlg3DIntegration::~CDlg3DIntegration() = default;

// Each product is cut to whole pixels: at scale 1.5 a width of 15 units gives 15 * 1.5 * 1.5 =
// 33.75, hence 33.
QRect CDlg3DIntegration::Rettangolo(int x, int y, int w, int h) const {
    return QRect(int(x * kUnitaX * m_dScala), int(y * kUnitaY * m_dScala), int(w * kUnitaX * m_dScala),
                 int(h * kUnitaY * m_dScala));
}

QWidget* CDlg3DIntegration::Controllo(int id) const {
    const auto it = m_controlli.find(id);
    return it == m_controlli.end() ? nullptr : it->second;
}

void CDlg3DIntegration::showEvent(QShowEvent* e) {
    // The widgets are filled before the base class handles the event.
    Apri();
    QDialog::showEvent(e);
}

void CDlg3DIntegration::Apri() {
    if (m_bAperto) return;
    // Set before the model starts, so a nested call returns at once.
    m_bAperto = true;
    m_modello.OnInitDialog();
    MostraStato();
}

void CDlg3DIntegration::LeggiControlli() {
    m_modello.motore = m_motore->currentIndex();
    m_modello.modulo = m_moduli->currentIndex();
    m_modello.libreria = m_libreria->text();
    // Only ids already in the map are read; no entry is added.
    for (auto& [id, valore] : m_modello.caselle)
        valore = static_cast<QCheckBox*>(Controllo(id))->isChecked();
}

void CDlg3DIntegration::MostraStato() {
    m_bAggiornamento = true;
    const QSignalBlocker b1(m_motore), b2(m_moduli);
    // The list is refilled only when it differs. Sizes are compared first, which keeps moduli[i]
    // in range: 3 items against 2 refill without comparing texts.
    if (m_moduli->count() != m_modello.moduli.size() || [&] {
            for (int i = 0; i < m_moduli->count(); ++i)
                if (m_moduli->itemText(i) != m_modello.moduli[i]) return true;
            return false;
        }()) {
        m_moduli->clear();
        m_moduli->addItems(m_modello.moduli);
    }
    // Must follow the refill, which resets the selection.
    m_moduli->setCurrentIndex(m_modello.modulo);
    m_motore->setCurrentIndex(m_modello.motore);
    m_libreria->setText(m_modello.libreria);
    for (const auto& [id, valore] : m_modello.caselle)
        static_cast<QCheckBox*>(Controllo(id))->setChecked(valore);
    Controllo(kSemplificati)->setEnabled(true);
    m_bAggiornamento = false;
}

void CDlg3DIntegration::Sfoglia() {
    if (!sceltaCartella) return;
    const QString cartella = sceltaCartella(this);
    // Only the box changes here; the model gets the path at the next LeggiControlli.
    if (!cartella.isEmpty()) m_libreria->setText(cartella);
}

} // namespace zan::cad3d
