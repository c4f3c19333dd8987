/*
 * Builds two compound controls from plain Qt widgets. The folder's text lives only in the line
 * edit, so typing and browsing change the same value. On the colour side the swatches and the
 * colour dialog meet in pick(), which stores the colour through setColour() and then emits
 * colourPicked.
 */
#include "foundation/options/views/FolderEdit.h"

#include "foundation/util/FileSystem.h"
#include "foundation/util/views/BrowseForFolder.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace zan::options {

QString ControlName(int id) {
    return QString::number(id);
}

CFolderEdit::CFolderEdit(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_browse(new QToolButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_browse);
    m_browse->setText(QStringLiteral("..."));
    m_browse->setObjectName(QStringLiteral("browse"));
    // Focus set on the compound control goes to its line edit, so a dialog can focus it like a
    // single field.
    setFocusProxy(m_edit);
    connect(m_browse, &QToolButton::clicked, this, &CFolderEdit::Browse);
}

QString CFolderEdit::text() const {
    return m_edit->text();
}

void CFolderEdit::setText(const QString& text) {
    m_edit->setText(text);
}

// The path goes to the dialog as an in-out argument. The field is written only when the dialog
// returns true; otherwise even the typed separators stay as they were.
void CFolderEdit::Browse() {
    QString folder = ToLocalSeparators(m_edit->text());
    if (BrowseForFolder(folder, this, QString())) m_edit->setText(folder);
}

namespace {

QString swatchStyle(const QColor& c) {
    return QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(c.name());
}

} // namespace

CColourPicker::CColourPicker(QWidget* parent)
    : QWidget(parent), m_colour(Qt::black), m_current(new QPushButton(this)), m_other(new QPushButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_current->setObjectName(QStringLiteral("current"));
    m_current->setFixedSize(28, 20);
    // Disabled because it only displays the colour in use and takes no clicks.
    m_current->setEnabled(false);
    layout->addWidget(m_current);
    static const QColor swatches[] = {Qt::black,     Qt::white,    Qt::red,      Qt::yellow,   Qt::green,
                                      Qt::cyan,      Qt::blue,     Qt::magenta,  Qt::darkRed,  Qt::darkYellow,
                                      Qt::darkGreen, Qt::darkBlue, Qt::darkGray, Qt::lightGray};
    for (const QColor& c : swatches) {
        auto* b = new QPushButton(this);
        b->setFixedSize(16, 16);
        b->setStyleSheet(swatchStyle(c));
        b->setToolTip(QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue()));
        connect(b, &QPushButton::clicked, this, [this, c] { pick(c); });
        layout->addWidget(b);
    }
    m_other->setObjectName(QStringLiteral("other"));
    layout->addWidget(m_other);
    layout->addStretch(1);
    connect(m_other, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(m_colour, this);
        // A cancelled dialog returns an invalid colour, which must not replace the current one.
        if (c.isValid()) pick(c);
    });
    setColour(m_colour);
}

// Emits nothing, so a stored colour can be loaded without passing for a user's choice.
void CColourPicker::setColour(const QColor& colour) {
    m_colour = colour;
    m_current->setStyleSheet(swatchStyle(colour));
}

void CColourPicker::setOtherText(const QString& text) {
    m_other->setText(text);
}

// Stores before emitting, so a slot that calls colour() already gets the new value.
void CColourPicker::pick(const QColor& colour) {
    setColour(colour);
    Q_EMIT colourPicked(colour);
}

} // namespace zan::options
