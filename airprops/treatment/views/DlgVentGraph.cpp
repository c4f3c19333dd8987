/*
 * Shows one fan chart in a modal window, fills it the first time it appears, and turns its three
 * buttons into print requests for a replaceable handler. The constructor only builds and wires the
 * widgets; section, profile and language database arrive later through the public member and the
 * setters, so texts, languages and curves wait until showEvent runs Initialise. Print loads the
 * print text tables in the chosen language first and then calls the dialog's own handler or,
 * without one, the default shared by all these dialogs.
 */
#include "airprops/treatment/views/DlgVentGraph.h"

#include "airprops/charts/views/ChartWindows.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/ProgressBar.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

QString text(int id) {
    QString out;
    theTextTable.GetText(id, out);
    return out;
}

} // namespace

CDlgVentGraph::CDlgVentGraph(QWidget* parent)
    : QDialog(parent), m_chart(new CFanGraphWnd(this)), m_languages(new zan::controls::CDAOCombo(this)) {
    setModal(true);
    // Registers a widget under its id, both as object name and in m_byId, and hands it back so the
    // creation can be cast in one line. Initialise fetches 1224 to 1227 with at(), which throws if
    // an id was never registered here.
    auto name = [this](QWidget* w, int id) {
        w->setObjectName(QString::number(id));
        m_byId[id] = w;
        return w;
    };
    name(m_chart, 1198);
    name(m_languages, 1014);
    auto* label = static_cast<QLabel*>(name(new QLabel(this), 1225));
    auto* pdf = static_cast<QPushButton*>(name(new QPushButton(this), 1224));
    auto* print = static_cast<QPushButton*>(name(new QPushButton(this), 1227));
    auto* preview = static_cast<QPushButton*>(name(new QPushButton(this), 1226));
    m_chart->setMinimumSize(720, 480);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_chart, 0, 0, 1, 5);
    layout->addWidget(label, 1, 0);
    layout->addWidget(m_languages, 1, 1);
    layout->addWidget(pdf, 1, 2);
    layout->addWidget(print, 1, 3);
    layout->addWidget(preview, 1, 4);
    // In a QDialog, Enter in another control presses an auto-default button; switched off so that
    // it cannot start a print.
    for (QPushButton* b : {pdf, print, preview})
        b->setAutoDefault(false);

    connect(pdf, &QPushButton::clicked, this, [this] { Print(1); });
    connect(print, &QPushButton::clicked, this, [this] { Print(2); });
    connect(preview, &QPushButton::clicked, this, [this] {
        // accept() hides the dialog but does not destroy it, so Print can still read the language
        // and the members.
        accept();
        Print(3);
    });
}

CDlgVentGraph::~CDlgVentGraph() = default;

QWidget* CDlgVentGraph::Control(int id) const {
    const auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

void CDlgVentGraph::showEvent(QShowEvent* event) {
    // Only the first show fills the dialog; later shows keep the chosen language and the drawn
    // curves.
    if (!m_bInitialised) {
        m_bInitialised = true;
        Initialise();
    }
    QDialog::showEvent(event);
}

void CDlgVentGraph::Initialise() {
    const zan::db::Database& db = m_bLanguageSet ? m_language : zan::dsLanguage.Database();
    // If the open or the query fails, the list is not filled and no message appears; the chart and
    // the texts still follow.
    if (zan::db::succeeded(m_languages->Open(db, 1, 2)) &&
        m_languages->ExecuteQuery(QStringLiteral("SELECT * FROM LINGUAGGI")))
        m_languages->FillList();
    const QString language =
        m_profile ? m_profile->GetProfileString(QStringLiteral("Options"), QStringLiteral("StampaLang"),
                                                QStringLiteral("Italiano"))
                  : QStringLiteral("Italiano");
    m_languages->SelectByText(language);

    m_chart->Chart().RemoveAllCurves();
    if (m_pSezione) m_pSezione->DrawGrafico(m_chart->Chart());
    m_chart->update();

    setWindowTitle(text(13250));
    static_cast<QLabel*>(m_byId.at(1225))->setText(text(29520));
    static_cast<QPushButton*>(m_byId.at(1226))->setText(text(12550));
    static_cast<QPushButton*>(m_byId.at(1227))->setText(text(12540));
    static_cast<QPushButton*>(m_byId.at(1224))->setText(text(27280));
}

namespace {
CDlgVentGraph::PrintHandler& defaultPrintHandler() {
    static CDlgVentGraph::PrintHandler h;
    return h;
}
} // namespace

void CDlgVentGraph::SetDefaultPrintHandler(PrintHandler handler) {
    defaultPrintHandler() = std::move(handler);
}

bool CDlgVentGraph::Print(int kind) {
    zan::controls::CProgressBar progress(QString(), 40, 100);

    const QString language = m_languages->GetSelectedText();
    // With no language selected, both print tables stay as they were last opened.
    if (!language.isEmpty()) {
        thePrintTextTable.Open(language, -1);
        thePrintTextTableEdition.Open(language, CLanguage::kEditionDatabase);
    }
    const PrintHandler& handler = m_printHandler ? m_printHandler : defaultPrintHandler();
    if (!handler) {
        zan::MessageBox(theTextTable.TextOr(37526, QStringLiteral("The fan chart cannot be printed here")));
        return false;
    }
    PrintRequest request;
    request.kind = kind;
    request.section = m_pSezione;
    request.settings = m_print;
    if (m_profile)
        request.userName = m_profile->GetProfileString(QStringLiteral("Options"), QStringLiteral("UserName"));
    QString pdf;
    if (!handler(request, &pdf)) return false;
    // Kinds 2 and 3, like a failed print, leave the path of the last PDF in place.
    if (kind == 1) m_lastPdf = pdf;
    return true;
}
