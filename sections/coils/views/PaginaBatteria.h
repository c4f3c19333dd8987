#pragma once
// Small helpers the coil pages share: label colours and weights, numbers
// shown in edits, and list selections by index or by item data.
#include <QColor>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFont>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QScrollArea>
#include <QShortcut>
#include <QSizePolicy>
#include <QString>
#include <QVBoxLayout>
#include <QVariant>
#include <cmath>
#include <map>

namespace zan::paginabatteria {

inline void colora(QLabel* l, const QColor& c, bool bold) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
}

inline void grassetto(QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

// A number as an edit shows it; empty when it is not a number.
inline QString numero(double v) {
    return std::isfinite(v) ? QString::number(v, 'g', 10) : QString();
}

inline double arrotonda(double v, int cifre) {
    const double k = std::pow(10.0, cifre);
    return std::round(v * k) / k;
}

// Selects the entry whose data are v (none when no entry has them).
inline void perDati(QComboBox* c, int v) {
    c->setCurrentIndex(c->findData(v));
}

inline void perIndice(QComboBox* c, int i) {
    c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
}

// The selected entry's data; seVuota when none is selected.
inline int dati(const QComboBox* c, int seVuota) {
    const QVariant v = c->currentData();
    return v.isValid() ? v.toInt() : seVuota;
}

// The controls of a page by id, each named "ctl<id>".
using MappaControlli = std::map<int, QWidget*>;

inline QWidget* controlloDi(const MappaControlli& m, int id) {
    const auto it = m.find(id);
    return it == m.end() ? nullptr : it->second;
}

// A control of the page with its id and the text it shows (-1 none), kept
// for the data exchange.
template <class W> W* nuovoControllo(QWidget* modulo, MappaControlli& m, int id, int testo = -1) {
    auto* w = new W(modulo);
    w->setObjectName(QStringLiteral("ctl%1").arg(id));
    if (testo >= 0) w->setProperty("testo", testo);
    m[id] = w;
    return w;
}

// A list as wide as its longest entry: the form scrolls rather than cut a text.
inline QComboBox* nuovaLista(QWidget* modulo, MappaControlli& m, int id) {
    auto* c = nuovoControllo<QComboBox>(modulo, m, id);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    c->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return c;
}

// A caption that no exchange reads: its text only.
inline QLabel* nuovaDidascalia(QWidget* modulo, int testo) {
    auto* l = new QLabel(modulo);
    l->setProperty("testo", testo);
    return l;
}

// Numbers with a point for the decimals whatever the locale.
inline QDoubleValidator* validatoreDecimali(QObject* padre) {
    auto* v = new QDoubleValidator(padre);
    v->setLocale(QLocale::c());
    v->setNotation(QDoubleValidator::StandardNotation);
    return v;
}

// A page list as the calculation reads it: each entry's item data and the
// index chosen in the list's control.
template <class Voci, class Lista> Lista* comeLista(const Voci& voci, const QComboBox* c, Lista& out) {
    out.voci.clear();
    for (const auto& v : voci)
        out.voci.push_back({v.dati});
    out.scelta = c->currentIndex();
    return &out;
}

// The page's scrolling form: a frameless scroll area filling the page
// ("scroll<dialog>") around the form widget the controls go on
// ("dialog<dialog>"), which it answers.
inline QWidget* moduloScorrevole(QWidget* pagina, int dialogo, QScrollArea*& scroll) {
    auto* esterno = new QVBoxLayout(pagina);
    esterno->setContentsMargins(0, 0, 0, 0);
    scroll = new QScrollArea(pagina);
    scroll->setObjectName(QStringLiteral("scroll%1").arg(dialogo));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* modulo = new QWidget;
    modulo->setObjectName(QStringLiteral("dialog%1").arg(dialogo));
    scroll->setWidget(modulo);
    esterno->addWidget(scroll);
    return modulo;
}

// Enter moves to the page's following control (`seguente`: the page's
// own move, which Qt keeps to the widget).
template <class F> void invioAlSeguente(QWidget* pagina, F seguente) {
    auto* invio = new QShortcut(QKeySequence(Qt::Key_Return), pagina);
    invio->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(invio, &QShortcut::activated, pagina, seguente);
}

} // namespace zan::paginabatteria
