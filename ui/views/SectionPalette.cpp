/*
 * Builds the palette from two constant tables: the buttons in palette order, and the groups that
 * cut this order into index ranges. A function without side effects turns the tables, the product
 * line, the scale and a visibility test into coordinates, and the view moves its child widgets
 * there at each text refresh and resize. Visibility has to be set before the layout runs, because
 * the layout asks the widgets whether they are hidden. A click finds its row by control id, checks
 * the current offer and sends the section type on as a message; no section is inserted here.
 */
#include "ui/views/SectionPalette.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"

#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QToolButton>

namespace zan {

namespace {

constexpr int kButtonSide = 60;
constexpr int kTitleHeight = 18;
constexpr int kWizardButton = 1184;

// The symbol a button shows, and a mark that tells apart kinds sharing one.
struct Symbol {
    int type;
    const char* file;
    const char* mark;
};

// Types 6, 7 and 8 share one drawing and are told apart by the marks 1, 2 and 3; 31 differs from
// 22 by its A, 32 from 14 by its R. Type 99 has no drawing, so its mark is the whole picture.
constexpr Symbol kSymbols[] = {
    {6, "1Serr", "1"},      {7, "1Serr", "2"},       {8, "1Serr", "3"},
    {10, "sintetico", ""},  {11, "floscia", ""},     {12, "flosciapre", ""},
    {13, "assoluto", ""},   {9, "carboni", ""},      {14, "rotativo", ""},
    {4, "calda", ""},       {3, "fredda", ""},       {5, "battElet", ""},
    {2, "battcond", ""},    {1, "ed", ""},           {29, "freddarec", ""},
    {17, "vapore1000", ""}, {19, "ugellipompa", ""}, {18, "pacco200pompa", ""},
    {22, "stat1", ""},      {23, "rot1", ""},        {31, "stat1", "A"},
    {32, "rotativo", "R"},  {15, "multizona2", ""},  {16, "plenum", ""},
    {21, "Vent1A", ""},     {20, "sl", ""},          {25, "giunzione", ""},
    {26, "ispezione", ""},  {99, "", "REG"},
};

// Null for a type missing from the table; ButtonPicture then writes the type number itself on the
// button.
const Symbol* symbolOf(int type) {
    for (const Symbol& s : kSymbols)
        if (s.type == type) return &s;
    return nullptr;
}

const PaletteRow* rowOf(int control) {
    for (const PaletteRow& r : PaletteRows())
        if (r.control == control) return &r;
    return nullptr;
}

// Product line 2 puts the regenerative recovery where the recovery coil
// stands and the recovery coil in the heat-recovery group.
int placedControl(int control, int productLine) {
    if (productLine != 2) return control;
    if (control == 1080) return 1103;
    if (control == 1103) return 1080;
    return control;
}

} // namespace

// Row order decides the places and the Tab order, and PaletteGroups refers to rows by index.
// Inserting, removing or moving a row means adjusting the group ranges too.
const std::array<PaletteRow, 29>& PaletteRows() {
    using S = PaletteRow;
    static const std::array<PaletteRow, 29> rows{{
        {1089, 6, 10250, S::Always, nullptr},
        {1153, 7, 10260, S::Always, nullptr},
        {1090, 8, 10270, S::Always, nullptr},
        {1092, 10, 10290, S::Always, nullptr},
        {1093, 11, 10310, S::Always, nullptr},
        {1083, 12, 10300, S::Always, nullptr},
        {1084, 13, 10320, S::Line1, nullptr},
        {1146, 9, 10280, S::Line1, nullptr},
        {1145, 14, 10330, S::Line1, "CHECKFILTROROTATIVO"},
        {1081, 4, 10230, S::Always, nullptr},
        {1147, 3, 10220, S::Always, nullptr},
        {1085, 5, 10240, S::Always, nullptr},
        {1086, 2, 10210, S::Line1, nullptr},
        {1148, 1, 10200, S::Always, nullptr},
        {1080, 29, 10440, S::Always, nullptr},
        {1088, 17, 10360, S::Always, nullptr},
        {1151, 19, 10380, S::Line1, "CHECKUMIDIFICAZIONEUGELLI"},
        {1152, 18, 10370, S::Always, nullptr},
        {1097, 22, 10410, S::Always, nullptr},
        {1159, 23, 10415, S::Always, nullptr},
        {1100, 31, 10409, S::Line2, nullptr},
        {1103, 32, 10441, S::Line2, nullptr},
        {1091, 15, 10340, S::Never, nullptr},
        {1155, 16, 10350, S::Always, nullptr},
        {1094, 21, 10400, S::Always, nullptr},
        {1096, 20, 10390, S::Always, nullptr},
        {1095, 25, 10420, S::Always, nullptr},
        {1098, 26, 10430, S::Line1, nullptr},
        {1099, 99, 10445, S::Line2, nullptr},
    }};
    return rows;
}

// The ranges must follow one another without gaps. PalettePlaces starts a group on reaching its
// first index (9 opens the group titled 1114) and does not read last, so a changed last alone has
// no effect on the layout.
const std::array<PaletteGroup, 6>& PaletteGroups() {
    static const std::array<PaletteGroup, 6> groups{{
        {1116, 10040, 0, 2},
        {1113, 10010, 3, 8},
        {1114, 10020, 9, 14},
        {1115, 10030, 15, 17},
        {1118, 10050, 18, 21},
        {1117, 10100, 22, 28},
    }};
    return groups;
}

bool PaletteRowVisible(const PaletteRow& row, int productLine) {
    switch (row.shown) {
    case PaletteRow::Never:
        return false;
    case PaletteRow::Line1:
        if (productLine == 2) return false;
        break;
    case PaletteRow::Line2:
        if (productLine != 2) return false;
        break;
    case PaletteRow::Always:
        break;
    }
    return !row.brandOff || GetConfigNumber(QString::fromLatin1(row.brandOff)) != 1;
}

PaletteLayoutResult PalettePlaces(int productLine, double s, const std::function<bool(int)>& visible,
                                  bool wizardVisible) {
    PaletteLayoutResult out;
    // Scales and truncates in one place, so the rest of the function counts in 96 DPI pixels. With
    // s = 1.25 the second column, x = 66, lands at 82.
    auto at = [&](int id, int x, int y) {
        out.places[id] = QPoint(int(x * s), int(y * s));
        out.bottom = std::max(out.bottom, int(y * s));
    };
    const auto& rows = PaletteRows();
    const auto& groups = PaletteGroups();
    at(groups[0].title, 2, 3);
    // y is the top of the current button row, c the next column (1 to 3), n the number of buttons
    // placed in the group, and remembered the y of its title. For the first group remembered is 0,
    // although that title stands at 3.
    int y = 21, c = 1, n = 0, remembered = 0;
    size_t group = 0;
    auto closeGroup = [&](size_t g) {
        if (n == 0) out.places.erase(groups[g].title); // an empty group loses its title
    };
    for (int i = 0; i < int(rows.size()); ++i) {
        const int control = placedControl(rows[size_t(i)].control, productLine);
        if (group + 1 < groups.size() && i == groups[group + 1].first) {
            // The next title depends on how many rows the finished group filled. Three buttons in
            // the first group give r = 0 and a title at 0 + 87 = 87; six in the second give r = 5
            // / 3 = 1 and the next title at 87 + 82 + 67 = 236. With n = 0 the division truncates
            // to 0, and the last branch puts the title about where the empty group's would have
            // been.
            const int r = (n - 1) / 3;
            int ty;
            if (r >= 1)
                ty = remembered + 82 + 67 * r;
            else if (n > 0)
                ty = remembered + 87;
            else
                ty = y - 20;
            // Must run while n still counts the old group, before it is set back to 0.
            closeGroup(group);
            ++group;
            at(groups[group].title, 2, ty);
            remembered = ty;
            y = ty + 21;
            c = 1;
            n = 0;
        }
        if (visible(control)) {
            // The columns stand at x = 3, 66 and 129: a button of 60 pixels and a gap of 3.
            at(control, 63 * c - 60, y);
            ++c;
            ++n;
        }
        if (c == 4) {
            y += 63;
            c = 1;
        }
    }
    closeGroup(group);
    out.bottom = std::max(out.bottom, int((y + kButtonSide) * s));
    // at() has recorded just the top of the wizard button, so the bottom is set again with the 30
    // pixels that Layout gives the button and 10 below it.
    if (wizardVisible) {
        at(kWizardButton, 3, y + 69);
        out.bottom = int((y + 69 + 40) * s);
    }
    return out;
}

// ---- the view ------------------------------------------------------------------------------

CSelSectionView::CSelSectionView(int productLine, std::function<COffer*()> offer, QWidget* parent)
    : QWidget(parent), m_productLine(productLine == 2 ? 2 : 1), m_offer(std::move(offer)) {
    setObjectName(QStringLiteral("SelSectionView"));
    // Qt does not erase the background of such a widget, so paintEvent has to fill the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (const PaletteGroup& g : PaletteGroups()) {
        auto* title = new QLabel(this);
        title->setObjectName(QStringLiteral("title%1").arg(g.title));
        m_titles[g.title] = title;
    }
    for (const PaletteRow& r : PaletteRows()) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("button%1").arg(r.control));
        // eventFilter reads this property to find the button's pair of icons.
        b->setProperty("control", r.control);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::StrongFocus);
        b->installEventFilter(this);
        const int control = r.control;
        connect(b, &QToolButton::clicked, this, [this, control] { OnSectionButton(control); });
        m_buttons[r.control] = b;
    }
    m_wizard = new QPushButton(this);
    m_wizard->setObjectName(QStringLiteral("button%1").arg(kWizardButton));
    m_wizard->setAutoDefault(false);
    m_wizard->installEventFilter(this);
    connect(m_wizard, &QPushButton::clicked, this, &CSelSectionView::OnSizeSelection);
    // Tab order: the buttons where they stand (line 2 exchanges two), then
    // the wizard button.
    QWidget* previous = nullptr;
    for (const PaletteRow& r : PaletteRows()) {
        QToolButton* b = m_buttons[placedControl(r.control, m_productLine)];
        if (previous) setTabOrder(previous, b);
        previous = b;
    }
    setTabOrder(previous, m_wizard);
    m_hints = updateHints().attach(this);
    // Comes last because it ends in Layout, which needs the titles, the buttons and the wizard
    // button to exist.
    OnInitialUpdate();
}

CSelSectionView::~CSelSectionView() = default;

QWidget* CSelSectionView::CreateInPane(int productLine, std::function<COffer*()> offer,
                                       CSelSectionView** view, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("SelSectionScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view takes the width of the pane, while the minimum height set by Layout brings up the
    // vertical bar when the pane is shorter. The scroll area owns the view from setWidget on, so
    // the pointer handed back through view must not be deleted or used after it.
    scroll->setWidgetResizable(true);
    auto* v = new CSelSectionView(productLine, std::move(offer));
    scroll->setWidget(v);
    if (view) *view = v;
    return scroll;
}

double CSelSectionView::scale() const {
    const QScreen* sc = screen();
    const double dpi = sc ? sc->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

QPixmap CSelSectionView::ButtonPicture(int type, bool hot, int side) {
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1, 1, side - 2, side - 2);
    p.setPen(QPen(hot ? QColor(0, 0, 128) : QColor(128, 128, 128), 1));
    p.setBrush(hot ? QColor(255, 244, 200) : QColor(255, 255, 255));
    p.drawRoundedRect(box, 4, 4);
    const Symbol* sym = symbolOf(type);
    // Stays false when the drawing is missing or invalid. The mark is then drawn in the middle at
    // a third of the side instead of in the corner at a fifth: 20 pixels against 12 on a side of
    // 60.
    bool drawn = false;
    const QString file = sym && *sym->file
                             ? theCartellaDisegni() + QString::fromLatin1(sym->file) + QStringLiteral(".svg")
                             : QString();
    if (!file.isEmpty() && QFile::exists(file)) {
        QSvgRenderer svg(file);
        if (svg.isValid()) {
            QSizeF size = svg.defaultSize();
            // Without this size an empty default would make the scale below divide by zero.
            if (size.isEmpty()) size = QSizeF(60, 120);
            const QRectF inner = box.adjusted(4, 4, -4, -4);
            // The smaller ratio fits the whole drawing without distorting it. On a side of 60 the
            // inner box is 50 by 50, so a 60 by 120 symbol becomes 25 wide and 50 high.
            const double k = std::min(inner.width() / size.width(), inner.height() / size.height());
            const QSizeF fit(size.width() * k, size.height() * k);
            svg.render(&p, QRectF(inner.center() - QPointF(fit.width() / 2, fit.height() / 2), fit));
            drawn = true;
        }
    }
    const QString mark = sym ? QString::fromLatin1(sym->mark) : QString::number(type);
    if (!mark.isEmpty()) {
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(drawn ? side / 5 : side / 3);
        p.setFont(f);
        p.setPen(QColor(0, 0, 128));
        p.drawText(drawn ? box.adjusted(3, 2, -3, -2) : box,
                   drawn ? Qt::AlignRight | Qt::AlignTop : Qt::AlignCenter, mark);
    }
    return pm;
}

void CSelSectionView::OnInitialUpdate() {
    const int side = int(kButtonSide * scale());
    for (const PaletteRow& r : PaletteRows()) {
        QToolButton* b = m_buttons[r.control];
        const QPixmap normal = ButtonPicture(r.type, false, side), hot = ButtonPicture(r.type, true, side);
        QIcon icon, focused;
        icon.addPixmap(normal, QIcon::Normal);
        icon.addPixmap(hot, QIcon::Active);
        icon.addPixmap(normal, QIcon::Disabled);
        // This icon is hot in its normal state too; eventFilter swaps it in while the button has
        // the keyboard focus.
        focused.addPixmap(hot, QIcon::Normal);
        focused.addPixmap(hot, QIcon::Active);
        focused.addPixmap(normal, QIcon::Disabled);
        m_icons[r.control] = {icon, focused};
        b->setIcon(icon);
        b->setIconSize(QSize(side - 4, side - 4));
        b->setFixedSize(side, side);
    }
    QFont wf(QStringLiteral("Verdana"));
    wf.setPointSize(10);
    wf.setWeight(QFont::Black);
    m_wizard->setFont(wf);
    QPalette wp = m_wizard->palette();
    wp.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    m_wizard->setPalette(wp);

    // Has to precede ReadTexts, whose layout gives hidden buttons no place.
    for (const PaletteRow& r : PaletteRows())
        m_buttons[r.control]->setVisible(PaletteRowVisible(r, m_productLine));

    for (auto& [id, title] : m_titles) {
        title->setAutoFillBackground(true);
        QPalette tp = title->palette();
        tp.setColor(QPalette::Window, QColor(128, 128, 128));
        tp.setColor(QPalette::WindowText, Qt::white);
        title->setPalette(tp);
        QFont tf = title->font();
        tf.setBold(true);
        title->setFont(tf);
        title->setIndent(3);
    }
    ReadTexts();
}

void CSelSectionView::ReadTexts() {
    for (const PaletteRow& r : PaletteRows())
        m_buttons[r.control]->setToolTip(theTextTable.Text(r.tooltip));
    for (const PaletteGroup& g : PaletteGroups())
        m_titles[g.title]->setText(theTextTable.Text(g.text));
    m_wizard->setText(theTextTable.Text(26280));
    Layout();
}

void CSelSectionView::Layout() {
    const double s = scale();
    // Asks isHidden and not isVisible: before the pane is on screen no child is visible, yet the
    // buttons to be shown are not hidden.
    const PaletteLayoutResult places = PalettePlaces(
        m_productLine, s, [this](int control) { return !m_buttons[control]->isHidden(); },
        !m_wizard->isHidden());
    for (auto& [id, title] : m_titles) {
        const auto it = places.places.find(id);
        title->setVisible(it != places.places.end());
        if (it == places.places.end()) continue;
        title->setGeometry(it->second.x(), it->second.y(),
                           std::max(width() - it->second.x() - 2, int(190 * s)), int(kTitleHeight * s));
    }
    for (auto& [id, b] : m_buttons) {
        const auto it = places.places.find(id);
        // A button without a place is a hidden one and keeps its old position.
        if (it != places.places.end()) b->move(it->second);
    }
    if (const auto it = places.places.find(kWizardButton); it != places.places.end())
        m_wizard->setGeometry(it->second.x(), it->second.y(), int(186 * s), int(30 * s));
    setMinimumSize(int(195 * s), places.bottom);
}

QToolButton* CSelSectionView::Button(int control) const {
    const auto it = m_buttons.find(control);
    return it == m_buttons.end() ? nullptr : it->second;
}

QLabel* CSelSectionView::Title(int control) const {
    const auto it = m_titles.find(control);
    return it == m_titles.end() ? nullptr : it->second;
}

bool CSelSectionView::OnSectionButton(int control) {
    const PaletteRow* row = rowOf(control);
    if (!row) return false;
    // The offer is fetched anew at each click. Without one the checks below are skipped and the
    // message is still sent.
    COffer* offer = m_offer ? m_offer() : nullptr;
    const int type = row->type;
    if (offer && (type == SezCameraMiscela3 || type == SezRecuperatoreStatico ||
                  type == SezRecuperatoreRotativo || type == SezRecuperatoreAdiabatico)) {
        // A second section that splits the return line is refused.
        offer->UpdatePosizioniSezioni(false);
        // PosRipresa was refreshed just above, so the test sees the sections as they stand now and
        // not an index from before the last edit.
        if (offer->PosRipresa >= 0 && offer->GetSezione(offer->PosRipresa)) {
            MessageBox(theTextTable.Text(156150));
            return false;
        }
    }
    if (offer && type == SezRecuperatoreRigenerativo && m_productLine == 2 && offer->IDMacchina >= 137 &&
        offer->IDMacchina <= 141) {
        MessageBox(theTextTable.Text(30168));
        return false;
    }
    // The type in the low word, all ones in the high word; append.
    const WParam w = WParam(std::uint32_t(0xFFFF0000u) | std::uint32_t(type & 0xFFFF));
    // Type 6 goes out as 0xFFFF0006. The true returned below says that the message was sent, not
    // that a section was added.
    SendMessage(msg::InsertSection, w, 65000);
    return true;
}

void CSelSectionView::OnSizeSelection() {
    SendMessage(msg::SizeSelection, 0, 0);
}

void CSelSectionView::OnUpdate(CHintObserver*, long hint, CHintObj*) {
    if (hint == hint::OptionsChanged) ReadTexts();
}

void CSelSectionView::paintEvent(QPaintEvent*) {
    // Bands from the right edge, growing lighter toward the left.
    QPainter p(this);
    const int W = width(), H = height();
    const int b0 = W * 5 / 6;
    p.fillRect(QRect(b0, 0, W - b0, H), QColor(236, 233, 216));
    if (b0 <= 0) return;
    // For b0 from 128 up this gives at least 2 pixels: a width of 300 makes b0 = 250 and bands of
    // 3. Under 64 the division would give 0, and the loop below would not end.
    const int band = b0 < 128 ? 1 : b0 / 64;
    int x = b0;
    while (x > band) {
        x -= band;
        const int f = b0 - x;
        // At f = b0 all three parts would reach 254 (236 + 18, 233 + 21, 216 + 38), the colour of
        // the last strip, so the gradient runs into it without a visible edge.
        const QColor c(std::min(255, 236 + f * 18 / b0), std::min(255, 233 + f * 21 / b0),
                       std::min(255, 216 + f * 38 / b0));
        p.fillRect(QRect(x, 0, band, H), c);
    }
    if (x > 0) p.fillRect(QRect(0, 0, x, H), QColor(254, 254, 254));
}

void CSelSectionView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}

bool CSelSectionView::eventFilter(QObject* watched, QEvent* event) {
    // The picture fills the button, so the keyboard focus shows as the hot
    // picture (not after a click, where the pointer is the mark).
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The wizard button passes through this filter too, but it is no QToolButton and keeps its
        // look on focus.
        if (auto* b = qobject_cast<QToolButton*>(watched)) {
            const auto it = m_icons.find(b->property("control").toInt());
            if (it != m_icons.end()) {
                // On FocusOut this is false, which brings the plain icon back.
                const bool keyboard = event->type() == QEvent::FocusIn &&
                                      static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason;
                b->setIcon(keyboard ? it->second.second : it->second.first);
            }
        }
    }
    // Enter and Return press a focused button, like Space.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (auto* b = qobject_cast<QAbstractButton*>(watched)) {
                b->click();
                // Consumes the key, so that it is not handled a second time by the button or its
                // parents.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zan
