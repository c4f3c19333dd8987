/*
 * Shows a result grid in which one row at a time is ticked, sends that row's candidate number to a
 * target, and carries column widths between a profile section and the grid. Cell texts and sizes
 * live in the GridParam the widget owns, and the Qt header is brought in line with it by Aggiorna,
 * so a change to the hidden set shows after that call. Widths go from LarghezzeIniziali through
 * ApplicaLarghezze into the GridParam, change there as the user drags, and return to the profile
 * through SalvaLarghezze.
 */
#include "sections/recovery/views/GridWndRec.h"

#include "platform/profile/Profile.h"
#include "platform/ui/MessageCodes.h"

#include <QHeaderView>
#include <QScreen>
#include <cmath>

namespace zan {

CGXGridWndRec::CGXGridWndRec(QWidget* parent)
    : grid::GridTableView(parent), param_(std::make_unique<grid::GridParam>(0, 0)) {
    setGrid(param_.get());
    verticalHeader()->hide();
    // Headers of narrow columns wrap onto the second line of the header row.
    horizontalHeader()->setDefaultAlignment(
        Qt::Alignment::fromInt(int(Qt::AlignCenter) | int(Qt::TextWordWrap)));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &grid::GridTableView::checkBoxChanged, this,
            [this](int row, int col) { OnClickedButtonRowCol(row, col); });
    // A column the user widens or narrows keeps that width (and the profile
    // gets it when the form closes).
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int larghezza) {
        // Qt numbers header sections from 0 and the grid its columns from 1. Hiding a section
        // makes Qt report width 0, so that report and hidden columns are left out and the stored
        // width survives.
        const int col = section + 1;
        if (larghezza > 0 && !nascoste_.count(col) && param_->colWidth(col) > 0)
            param_->SetColWidth(col, larghezza);
    });
}

CGXGridWndRec::~CGXGridWndRec() = default;

double CGXGridWndRec::Scala() const {
    const double dpi = dpi_ > 0 ? dpi_ : (screen() ? screen()->logicalDotsPerInch() : 96.0);
    return dpi / 96.0;
}

int CGXGridWndRec::Scalato(int larghezza) const {
    return int(std::lround(larghezza * Scala()));
}

bool CGXGridWndRec::OnClickedButtonRowCol(int row, int col) {
    grid::GridParam& g = *param_;
    if (col != kColSpunta || row < 1 || row > g.rowCount() || occupata_) return false;
    // A check box change reported while column 1 is rewritten returns false at the test above. The
    // flag is down again before the message goes out, so the target may tick another row.
    occupata_ = true;
    for (int i = 1; i <= g.rowCount(); ++i)
        g.SetValue(i, kColSpunta, i == row ? QStringLiteral("1") : QStringLiteral("0"));
    bool ok = false;
    // A text that is no integer leaves spuntata_ at 0 and sends nothing, though the row stays
    // ticked and the result is true.
    const int candidato = g.value(row, kColCandidato).trimmed().toInt(&ok);
    spuntata_ = ok ? candidato : 0;
    Aggiorna();
    occupata_ = false;
    if (ok && destinatario_) SendMessage(destinatario_, msg::RecoveryGridNotice, WParam(candidato), 0);
    return true;
}

void CGXGridWndRec::NascondiColonna(int col, bool nascosta) {
    if (nascosta)
        nascoste_.insert(col);
    else
        nascoste_.erase(col);
}

void CGXGridWndRec::Aggiorna() {
    Redraw();
    const grid::GridParam& g = *param_;
    for (int c = 1; c <= g.colCount(); ++c)
        setColumnHidden(c - 1, nascoste_.count(c) != 0 || g.colWidth(c) <= 0);
    horizontalHeader()->setFixedHeight(g.rowHeight(0));
}

std::vector<int> CGXGridWndRec::LarghezzeIniziali(Profile* profilo, const QString& sezione, int colonne,
                                                  double scala, int minima) {
    const int base = int(std::lround(50 * scala));
    std::vector<int> w(size_t(colonne + 1), base);
    if (profilo && profilo->GetProfileInt(sezione, QStringLiteral("ZVER"), 0) == 1) {
        for (int i = 0; i <= colonne; ++i) {
            const int v = profilo->GetProfileInt(sezione, QStringLiteral("C%1").arg(i), 50);
            // With scale 1.25 the base is 63, so a stored 50 in column minima becomes 63.
            w[size_t(i)] = i == minima && v <= 50 ? base : v;
        }
        return w;
    }
    if (!profilo) return w;
    ProfileWriteBatch batch(*profilo);
    for (int i = 0; i <= colonne; ++i)
        profilo->WriteProfileInt(sezione, QStringLiteral("C%1").arg(i), base);
    profilo->WriteProfileInt(sezione, QStringLiteral("ZVER"), 1);
    return w;
}

void CGXGridWndRec::ApplicaLarghezze(const std::vector<int>& larghezze) {
    for (size_t i = 0; i < larghezze.size(); ++i)
        param_->SetColWidth(int(i), std::max(0, larghezze[i]));
}

void CGXGridWndRec::SalvaLarghezze(Profile* profilo, const QString& sezione) const {
    if (!profilo) return;
    ProfileWriteBatch batch(*profilo);
    for (int i = 0; i <= param_->colCount(); ++i)
        profilo->WriteProfileInt(sezione, QStringLiteral("C%1").arg(i), param_->colWidth(i));
}

} // namespace zan
