/*
 * Shows the data of the document's offer on up to three tabs and writes the user's changes back to
 * it, for saving, for template information, for printing and for the preview. DoModal calls
 * Inizializza, which takes a copy of the offer and builds the pages that the mode needs. Some
 * handlers write to the offer while the sheet is open, so closing without OK restores the copy.
 * OnOK reads the pages, fills m_risultati for the caller and drops the copy, which makes the
 * changes stay. The mode must be set before DoModal.
 */
#include "ui/views/InfoOfferSheet.h"

#include "app/ZanApp.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/db/DataSource.h"
#include "foundation/options/views/Themes.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/CatalogueLists.h"
#include "sections/framework/SectionCatalogue.h"
#include "ui/ZanDoc.h"
#include "ui/views/DialogKit.h"
#include "ui/views/DialogRunner.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace zan {

namespace {

// A null widget is skipped here and in abilita, so a lookup can be passed on without a test.
void mostra(QWidget* w, bool on) {
    if (w) w->setVisible(on);
}
void abilita(QWidget* w, bool on) {
    if (w) w->setEnabled(on);
}

} // namespace

// Without a profile the fields read from it keep the defaults of the context. Databases that are
// not open stay null, and the pages test for that before they fill their lists.
InfoOfferContesto ContestoInfoOfferta(const Profile* profile, int productLine) {
    InfoOfferContesto c;
    if (profile) {
        c.usoInterno = profile->GetProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), 0);
        c.stampaLang = profile->GetProfileString(QStringLiteral("Options"), QStringLiteral("StampaLang"),
                                                 QStringLiteral("Italiano"));
        // An entry that exists but is empty gets the same language as a missing one.
        if (c.stampaLang.isEmpty()) c.stampaLang = QStringLiteral("Italiano");
    }
    c.pdfPronto = thePdfPrinterReady;
    const bool jov = productLine == 2;
    CDataSource& lingue = jov ? dsLanguageJov : dsLanguage;
    if (lingue.IsOpen()) c.lingue = &lingue.Database();
    c.flagLingua = jov ? CLanguage::kEditionDatabase : 0;
    if (dsMacchineJov.IsOpen()) c.macchineLinea2 = &dsMacchineJov.Database();
    return c;
}

QIcon InfoOfferTabIcon(int image) {
    return theSharedImageList.value(image);
}

// ---- Page 1 -------------------------------------------------------------------------

CInfoOfferPage1::CInfoOfferPage1(CInfoOfferSheet& sheet) : QWidget(nullptr), m_sheet(sheet) {
    setObjectName(QStringLiteral("149"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Adds a label and its field on the current grid row and moves on to the next, so the order of
    // the calls is the order on the page.
    auto riga = [&](int labelId, int textId, QWidget* field, int span = 1) {
        grid->addWidget(etichetta(this, labelId, textId), row, 0);
        grid->addWidget(field, row, 1, 1, span);
        ++row;
    };
    // These three are created ahead of the other fields; Qt's default tab order follows creation,
    // so it starts with them.
    auto* data = crea<controls::CDateEdit>(this, 1009);
    auto* lingua = crea<controls::CDAOCombo>(this, 1023);
    auto* quantita = crea<controls::CEditHNum>(this, 1032);
    {
        grid->addWidget(etichetta(this, 1100, 27160), row, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(data);
        h->addStretch(1);
        h->addWidget(lingua);
        grid->addLayout(h, row, 1);
        ++row;
    }
    riga(1226, 102710, quantita);
    riga(1001, 27010, crea<controls::CEditH>(this, 1010));
    riga(1002, 27270, crea<controls::CEditH>(this, 1016));
    riga(1101, 27020, crea<controls::CEditH>(this, 1011));
    riga(1102, 27030, crea<controls::CEditH>(this, 1012));
    riga(1104, 27190, crea<controls::CEditH>(this, 1013));
    riga(1103, 27050, crea<controls::CEditH>(this, 1014));
    riga(1106, 27320, crea<controls::CEditH>(this, 1293));
    riga(1020, 104994, crea<CTestoCombo>(this, 1194));
    riga(1021, 104995, crea<CTestoCombo>(this, 1195));
    riga(1022, 104996, crea<CTestoCombo>(this, 1196));

    // Save choice.
    grid->addWidget(etichetta(this, 1105, 27120), row, 0, Qt::AlignTop);
    {
        auto* v = new QVBoxLayout;
        // The three buttons share one parent, so Qt treats them as one exclusive group.
        for (auto [id, t] : {std::pair{1156, 27130}, {1157, 27140}, {1158, 27150}}) {
            auto* r = crea<QRadioButton>(this, id);
            r->setText(theTextTable.Text(t));
            v->addWidget(r);
            // A change of choice toggles two buttons, one off and one on. The test lets
            // OnSaveRadio run once, for the one turned on.
            connect(r, &QRadioButton::toggled, this, [this](bool on) {
                if (on) OnSaveRadio();
            });
        }
        grid->addLayout(v, row, 1);
        ++row;
    }
    // Print choices of the offer (left) and the exports for the caller (right).
    {
        auto* h = new QHBoxLayout;
        for (const auto& column :
             {std::vector<std::pair<int, int>>{
                  {1168, 27250}, {1170, 27260}, {1171, 27250}, {1172, 0}, {1230, 400014}},
              std::vector<std::pair<int, int>>{
                  {1169, 27280}, {1176, 27285}, {1228, 104010}, {1229, 104020}}}) {
            auto* v = new QVBoxLayout;
            for (auto [id, t] : column) {
                auto* b = crea<QCheckBox>(this, id);
                // A text id of 0 marks the box whose caption has a built-in fallback, 1172.
                b->setText(t ? theTextTable.Text(t)
                             : theTextTable.TextOr(37507, QStringLiteral("Salva file CAD")));
                v->addWidget(b);
            }
            v->addStretch(1);
            h->addLayout(v, 1);
        }
        grid->addLayout(h, row, 0, 1, 2);
        ++row;
    }
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    connect(Control<QCheckBox>(1228), &QCheckBox::toggled, this, [this] { OnWordDocument(); });
    for (int id : {1010, 1016, 1011, 1012, 1014, 1293})
        connect(Control<QLineEdit>(id), &QLineEdit::editingFinished, this, [this, id] { pulisci(id); });
}

// Runs the field's text through the offer's CleanTesto when editing ends. The field is rewritten
// only if the text changed, since setText would move the cursor.
void CInfoOfferPage1::pulisci(int id) {
    auto* e = Control<QLineEdit>(id);
    QString t = e->text();
    m_sheet.Offer().CleanTesto(t);
    if (t != e->text()) e->setText(t);
}

// Fills the page for the mode of the sheet. The first step sets the common state and hides the
// optional rows; the later steps show or lock what the mode needs, so they must stay after it.
void CInfoOfferPage1::OnInitDialog() {
    COffer& o = m_sheet.Offer();
    const InfoOfferMode mode = m_sheet.m_nMode;
    const bool tmpl = mode == InfoOfferMode::Template;
    const bool stampa = mode == InfoOfferMode::Stampa || mode == InfoOfferMode::Anteprima;
    const InfoOfferContesto& ctx = m_sheet.Contesto();

    // 1. Date, texts, fields; the template rows hidden.
    m_dataProposta = DataInizialeOfferta(o, now().date());
    Control<controls::CDateEdit>(1009)->SetDate(m_dataProposta);
    Control<QLineEdit>(1010)->setText(o.CLIENTE);
    Control<QLineEdit>(1016)->setText(o.Localita);
    Control<QLineEdit>(1011)->setText(o.RiferimentoCliente);
    Control<QLineEdit>(1012)->setText(o.Attenzione);
    Control<QLineEdit>(1013)->setText(o.InCopiaA);
    Control<QLineEdit>(1014)->setText(o.RIFERIMENTO);
    Control<QLineEdit>(1293)->setText(o.RiferimentoSpv);
    Control<QLineEdit>(1032)->setText(QString::number(o.NMACCHINE));
    Control<QCheckBox>(1170)->setChecked(o.StampaPrezzi != 0);
    Control<QCheckBox>(1171)->setChecked(o.StampaTavolaCad != 0);
    Control<QCheckBox>(1172)->setChecked(o.SalvaFileDwg != 0);
    Control<QCheckBox>(1230)->setChecked(o.StampaDiagramma != 0);
    for (int id : {1020, 1021, 1022}) {
        Control<QLabel>(id)->setVisible(false);
    }
    for (int id : {1194, 1195, 1196}) {
        Control<QComboBox>(id)->clear();
        Control<QComboBox>(id)->setVisible(false);
    }
    mostra(Control(1104), false);
    mostra(Control(1013), false);
    mostra(Control(1168), false);
    // The exports and most print choices start hidden; steps 4 and 7 bring back those that apply.
    for (int id : {1169, 1176, 1228, 1229, 1170, 1171, 1172})
        mostra(Control(id), false);
    abilita(Control(1293), true);
    abilita(Control(1106), true);

    // 2. Template information.
    if (tmpl) {
        for (int id : {1101, 1102, 1002, 1226, 1011, 1016, 1012, 1032})
            mostra(Control(id), false);
        Control<QLabel>(1100)->setText(theTextTable.Text(27161));
        Control<QLabel>(1001)->setText(theTextTable.Text(27011));
        Control<QLabel>(1103)->setText(theTextTable.Text(27051));
        Control<QRadioButton>(1156)->setText(theTextTable.Text(27131));
        Control<QRadioButton>(1157)->setText(theTextTable.Text(27141));
        Control<QRadioButton>(1158)->setText(theTextTable.Text(27151));
        for (int id : {1020, 1021, 1022, 1194, 1195, 1196})
            mostra(Control(id), true);
        // The combos were emptied above and get their rows here, in template mode alone.
        riempiTemplate();
    }

    // 3. Save and template: quantity, fields of a later unit, no diagram or language.
    if (mode == InfoOfferMode::Salva || tmpl) {
        abilita(Control(1032), true);
        if (tmpl) mostra(Control(1032), false);
        // From the second unit of an offer on, the client fields are locked: position 1 can edit
        // them, position 2 cannot.
        if (o.POSMACCHINA > 1)
            for (int id : {1010, 1011, 1012, 1293})
                abilita(Control(id), false);
        mostra(Control(1230), false);
        mostra(Control(1023), false);
    }

    // 4. Print and preview.
    if (stampa) {
        auto* lingua = Control<controls::CDAOCombo>(1023);
        if (ctx.lingue && lingua->Open(*ctx.lingue, 1, 2) == db::kOk &&
            lingua->ExecuteQuery(text::QueryLanguages()))
            lingua->FillList();
        {
            // Preselecting the language is not a user's change. The connection to OnLanguageChange
            // follows below, so it does not see this selection either.
            const QSignalBlocker block(lingua);
            lingua->SelectByText(ctx.stampaLang);
        }
        connect(lingua, &QComboBox::currentIndexChanged, this, [this] { OnLanguageChange(); });
        for (int id : {1105, 1156, 1157, 1158})
            mostra(Control(id), false);
        mostra(Control(1169), ctx.pdfPronto);
        // The detailed PDF needs both a ready PDF printer and an internal use level of at least
        // 10: level 9 hides it.
        mostra(Control(1176), ctx.pdfPronto && ctx.usoInterno >= 10);
        for (int id : {1170, 1171, 1172, 1230})
            mostra(Control(id), true);
        // With no treatments calculated the diagram cannot be chosen, and the offer's flag is
        // cleared with the box so that the two agree.
        if (o.CALCOLATRATTAMENTI == 0) {
            abilita(Control(1230), false);
            Control<QCheckBox>(1230)->setChecked(false);
            o.StampaDiagramma = 0;
        }
        // UpdateData skips a disabled quantity, so printing leaves NMACCHINE as it is.
        abilita(Control(1032), false);
    }

    // 5. Save choice.
    {
        auto* nuova = Control<QRadioButton>(1156);
        auto* modifica = Control<QRadioButton>(1157);
        auto* riga = Control<QRadioButton>(1158);
        // The buttons were connected in the constructor; without the blockers this preset would
        // run OnSaveRadio.
        const QSignalBlocker b1(nuova), b2(modifica), b3(riga);
        // A new offer can only be saved as new. A unit without a row id (-1) cannot be modified,
        // so the row choice is preset. A unit with a row id starts on modify.
        if (o.NuovaOfferta) {
            nuova->setChecked(true);
            abilita(modifica, false);
            abilita(riga, false);
        } else if (o.IDOfferRighe == -1) {
            abilita(modifica, false);
            riga->setChecked(true);
        } else {
            modifica->setChecked(true);
        }
    }
    // The preselected language fired no signal, so the terms of a new offer are loaded by a direct
    // call. Page 2 already exists at this point and is refreshed too.
    if (o.NuovaOfferta && stampa) OnLanguageChange();

    // 6. New offer not allowed.
    if (m_sheet.m_bNuovaOffertaNonAmmessa)
        abilita(Control(1156), false);
    else if (mode == InfoOfferMode::Salva)
        abilita(Control(1156), true);

    // 7. Exports.
    if (mode == InfoOfferMode::Anteprima || !ctx.pdfPronto) {
        // The preview exports nothing, and without a PDF printer neither PDF box can be used; this
        // overrides what step 4 showed.
        mostra(Control(1169), false);
        mostra(Control(1176), false);
    }
    if (mode == InfoOfferMode::Stampa) {
        mostra(Control(1228), true);
        mostra(Control(1229), true);
    }
    // No toggle has happened yet, so the dependent box 1229 gets its first state here.
    OnWordDocument();

    // 8. The drawing starts with no print to scale.
    o.PrintScaledPrn = false;
    o.DrawXScaledPrn = false;

    // Installed last, when the page's widgets exist; a widget added later would not be covered.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

bool CInfoOfferPage1::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the event here, so the widget itself does not receive it.
    if (invioAvanti(watched, event, InvioRegola::TranneMultiriga)) return true;
    return QWidget::eventFilter(watched, event);
}

// Gives the id of the checked button, 0 if none is. In print and preview the buttons are hidden
// but still hold the preset choice, and OnOK applies it there as well.
int CInfoOfferPage1::SceltaSalvataggio() const {
    for (int id : {1156, 1157, 1158})
        if (Control<QRadioButton>(id)->isChecked()) return id;
    return 0;
}

// Runs when one of the save choices is turned on, and adjusts the date and the client fields to
// it.
void CInfoOfferPage1::OnSaveRadio() {
    const bool nuova = Control<QRadioButton>(1156)->isChecked();
    // A stored offer saved as a new one is dated today; the date follows
    // the choice until the user writes one.
    auto* data = Control<controls::CDateEdit>(1009);
    const QDate oggi = now().date();
    const QDate proposta = nuova ? oggi : DataInizialeOfferta(m_sheet.Offer(), oggi);
    // A date in the field that differs from the last proposal was written by the user and stays.
    // Otherwise the field moves to the new proposal, which becomes the one to compare with next
    // time.
    if (data->GetDate() == m_dataProposta && proposta != m_dataProposta) {
        data->SetDate(proposta);
        m_dataProposta = proposta;
    }
    // A new offer may name another client, so its fields open up even for a later unit. Going back
    // to another choice locks them again from position 2 on, as in OnInitDialog.
    if (nuova) {
        for (int id : {1010, 1011, 1012, 1293})
            abilita(Control(id), true);
    } else if (m_sheet.Offer().POSMACCHINA >= 2) {
        for (int id : {1010, 1011, 1012, 1293})
            abilita(Control(id), false);
    }
}

void CInfoOfferPage1::OnWordDocument() {
    auto* word = Control<QCheckBox>(1228);
    auto* solo = Control<QCheckBox>(1229);
    if (!word->isChecked()) {
        // Box 1229 is cleared as well as disabled, so OnOK cannot read it as set while 1228 is
        // off.
        solo->setChecked(false);
        solo->setEnabled(false);
    } else {
        solo->setEnabled(true);
    }
}

// Loads the offer terms of the chosen print language. Terms that are no longer the defaults are
// kept, and an empty choice or a language that does not open leaves the terms alone.
void CInfoOfferPage1::OnLanguageChange() {
    COffer& o = m_sheet.Offer();
    if (!o.CondizioniDefault) return;
    const QString nome = Control<controls::CDAOCombo>(1023)->GetSelectedText();
    if (nome.trimmed().isEmpty()) return;
    CLanguage lingua;
    if (!lingua.Open(nome, m_sheet.Contesto().flagLingua)) return; // reported by the text table
    ImpostaCondizioniLingua(o, lingua);
    // Page 2 must show the new terms: its UpdateData would otherwise write the old texts back and
    // count them as changed by the user.
    if (CInfoOfferPage2* p2 = m_sheet.Page2()) p2->CaricaCondizioni();
}

void CInfoOfferPage1::riempiTemplate() {
    COffer& o = m_sheet.Offer();
    const db::Database* db = m_sheet.Contesto().macchineLinea2;
    auto* tipi = Control<controls::CDAOCombo>(1194);
    auto* trattamenti = Control<controls::CDAOCombo>(1196);
    if (db) {
        if (tipi->Open(*db, 1, 2) == db::kOk &&
            tipi->ExecuteQuery(QueryTipiTemplate(OrdineTemplate::Tabella)))
            tipi->FillList();
        if (trattamenti->Open(*db, 1, 2) == db::kOk &&
            trattamenti->ExecuteQuery(QueryTrattamentiTemplate(OrdineTemplate::Tabella)))
            trattamenti->FillList();
        // Opened but not filled here: its rows depend on the type, and riempiDisposizioni queries
        // them.
        Control<controls::CDAOCombo>(1195)->Open(*db, 1, 2);
    }
    // An offer without a client name counts as a template not yet named and starts with id 1 in
    // the three combos; a named one shows its stored ids.
    const bool nominato = !o.CLIENTE.trimmed().isEmpty();
    const int tipo = nominato ? o.TIPO_MACCHINA : 1;
    {
        const QSignalBlocker block(tipi);
        tipi->SelectById(tipo);
    }
    // The arrangements of this type must be listed before the stored one can be selected.
    riempiDisposizioni(tipo);
    Control<controls::CDAOCombo>(1195)->SelectById(nominato ? o.DISPOSIZIONE_MACCHINA : 1);
    trattamenti->SelectById(nominato ? o.TRATTAMENTO_MACCHINA : 1);
    // Connected after the preset, because OnTemplateType puts the arrangement back to 1 and would
    // override the stored one.
    connect(tipi, &QComboBox::currentIndexChanged, this, [this] { OnTemplateType(); });
}

void CInfoOfferPage1::riempiDisposizioni(int tipo) {
    auto* disposizioni = Control<controls::CDAOCombo>(1195);
    // Emptied first, so that a closed combo or a failed query does not leave the arrangements of
    // the previous type.
    disposizioni->clear();
    if (!disposizioni->IsOpen()) return;
    if (disposizioni->ExecuteQuery(QueryDisposizioniTemplate(OrdineTemplate::Tabella), {tipo}))
        disposizioni->FillList();
}

// A new type brings its own arrangements, so the old choice is dropped and the list starts at id
// 1.
void CInfoOfferPage1::OnTemplateType() {
    const int tipo = Control<controls::CDAOCombo>(1194)->GetSelectedId();
    riempiDisposizioni(tipo);
    auto* disposizioni = Control<controls::CDAOCombo>(1195);
    disposizioni->SelectById(1);
    // Written to the offer at once, with the id really selected. If the sheet is cancelled, the
    // copy restores the old value.
    m_sheet.Offer().DISPOSIZIONE_MACCHINA = disposizioni->GetSelectedId();
}

// Reads the page into the offer. Date and quantity are checked before the first field is written,
// so a false result leaves the offer untouched by this method.
bool CInfoOfferPage1::UpdateData() {
    COffer& o = m_sheet.Offer();
    const QDate data = Control<controls::CDateEdit>(1009)->GetDate();
    if (!data.isValid()) {
        MessageBox(theTextTable.TextOr(37508, QStringLiteral("Data non valida.")), {}, MsgButtons::Ok,
                   MsgIcon::Warning);
        Control(1009)->setFocus();
        return false;
    }
    // The quantity is read only where the user can change it.
    auto* editQuantita = Control<controls::CEditHNum>(1032);
    std::optional<double> quantita;
    // isHidden tells whether the field itself was hidden. isVisible would also be false when
    // another tab is in front, and a quantity changed before switching tabs would be skipped.
    if (editQuantita->isEnabled() && !editQuantita->isHidden()) {
        quantita = editQuantita->GetNumber();
        // The upper limit is the largest value of the short in which the offer keeps the quantity.
        if (!quantita || *quantita < 1 || *quantita > 32767) {
            MessageBox(theTextTable.TextOr(37509, QStringLiteral("Inserire un numero intero tra %1 e %2."))
                           .arg(1)
                           .arg(32767),
                       {}, MsgButtons::Ok, MsgIcon::Warning);
            editQuantita->setFocus();
            return false;
        }
    }
    // Applies CleanTesto once more, since OK can arrive before a field has reported the end of its
    // editing.
    auto letto = [this](int id) {
        QString t = Control<QLineEdit>(id)->text();
        m_sheet.Offer().CleanTesto(t);
        return t;
    };
    o.CLIENTE = letto(1010);
    o.Localita = letto(1016);
    o.RiferimentoCliente = letto(1011);
    o.Attenzione = letto(1012);
    o.InCopiaA = Control<QLineEdit>(1013)->text();
    o.RIFERIMENTO = letto(1014);
    o.RiferimentoSpv = letto(1293);
    // No value means the field was locked or hidden, and the stored quantity stays.
    if (quantita) o.NMACCHINE = short(*quantita);
    o.StampaPrezzi = Control<QCheckBox>(1170)->isChecked() ? 1 : 0;
    o.StampaTavolaCad = Control<QCheckBox>(1171)->isChecked() ? 1 : 0;
    o.SalvaFileDwg = Control<QCheckBox>(1172)->isChecked() ? 1 : 0;
    o.StampaDiagramma = Control<QCheckBox>(1230)->isChecked() ? 1 : 0;
    if (m_sheet.Template()) {
        // A combo with no row keeps the stored id.
        for (auto [id, field] : {std::pair{1194, &COffer::TIPO_MACCHINA},
                                 {1195, &COffer::DISPOSIZIONE_MACCHINA},
                                 {1196, &COffer::TRATTAMENTO_MACCHINA}}) {
            auto* c = Control<controls::CDAOCombo>(id);
            if (c->currentIndex() >= 0) o.*field = c->GetSelectedId();
        }
    }
    // The field holds a day without a time. The time already stored is carried over, and midnight
    // is used if the offer had no valid date.
    const QTime ora = o.DataOfferta.isValid() ? o.DataOfferta.time() : QTime(0, 0);
    o.DataOfferta = QDateTime(data, ora);
    return true;
}

// ---- Page 2 -------------------------------------------------------------------------

CInfoOfferPage2::CInfoOfferPage2(CInfoOfferSheet& sheet) : QWidget(nullptr), m_sheet(sheet) {
    setObjectName(QStringLiteral("174"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Ids are used again from page to page: 1010 is the client on page 1, the validity here and
    // the ratio text on page 3. A lookup must go through the page it means.
    for (auto [labelId, textId, id] : {std::tuple{1137, 27070, 1010},
                                       {1142, 27080, 1011},
                                       {1104, 27100, 1013},
                                       {1105, 27110, 1014},
                                       {1139, 27090, 1012}}) {
        grid->addWidget(etichetta(this, labelId, textId), row, 0);
        grid->addWidget(crea<controls::CEditH>(this, id), row, 1);
        ++row;
    }
    grid->addWidget(etichetta(this, 1062, 27060), row, 0, Qt::AlignTop);
    auto* note = crea<QPlainTextEdit>(this, 1017);
    // Tab leaves the notes for the next control instead of writing a tab character.
    note->setTabChangesFocus(true);
    grid->addWidget(note, row, 1);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// The notes are loaded apart from the terms, so a change of language, which calls CaricaCondizioni
// alone, does not overwrite typed notes.
void CInfoOfferPage2::Carica() {
    CaricaCondizioni();
    Control<QPlainTextEdit>(1017)->setPlainText(m_sheet.Offer().NOTE);
}

void CInfoOfferPage2::CaricaCondizioni() {
    const COffer& o = m_sheet.Offer();
    Control<QLineEdit>(1010)->setText(o.VALIDITA);
    Control<QLineEdit>(1011)->setText(o.GARANZIA);
    Control<QLineEdit>(1013)->setText(o.CONSEGNA);
    Control<QLineEdit>(1014)->setText(o.PAGAMENTO);
    Control<QLineEdit>(1012)->setText(o.TRASPORTO);
}

// Called by OnOK if the page was shown. It compares each term with the offer to find out whether
// the user changed any.
void CInfoOfferPage2::UpdateData() {
    COffer& o = m_sheet.Offer();
    auto set = [](QString& field, const QString& value, bool& changed) {
        if (field != value) {
            field = value;
            changed = true;
        }
    };
    bool changed = false;
    set(o.VALIDITA, Control<QLineEdit>(1010)->text(), changed);
    set(o.GARANZIA, Control<QLineEdit>(1011)->text(), changed);
    set(o.CONSEGNA, Control<QLineEdit>(1013)->text(), changed);
    set(o.PAGAMENTO, Control<QLineEdit>(1014)->text(), changed);
    set(o.TRASPORTO, Control<QLineEdit>(1012)->text(), changed);
    // Stored outside the comparison: changed notes do not make the terms count as the user's own.
    o.NOTE = Control<QPlainTextEdit>(1017)->toPlainText();
    // Terms the user wrote are no longer the language's defaults.
    if (changed) o.CondizioniDefault = false;
}

bool CInfoOfferPage2::eventFilter(QObject* watched, QEvent* event) {
    if (invioAvanti(watched, event, InvioRegola::TranneMultiriga)) return true;
    return QWidget::eventFilter(watched, event);
}

// ---- Page 3 -------------------------------------------------------------------------

CInfoOfferPage3::CInfoOfferPage3(CInfoOfferSheet& sheet) : QWidget(nullptr), m_sheet(sheet) {
    setObjectName(QStringLiteral("175"));
    auto* grid = new QGridLayout(this);
    auto* scala = crea<QCheckBox>(this, 1099);
    scala->setText(theTextTable.Text(27200));
    auto* proporzioni = crea<QCheckBox>(this, 1138);
    proporzioni->setText(theTextTable.Text(27230));
    grid->addWidget(scala, 0, 0, 1, 3);
    grid->addWidget(proporzioni, 1, 0, 1, 3);
    auto* zoom = crea<QSlider>(this, 1143);
    zoom->setOrientation(Qt::Horizontal);
    auto* zoomText = crea<controls::CEditH>(this, 1011);
    auto* ratio = crea<QSlider>(this, 1145);
    ratio->setOrientation(Qt::Horizontal);
    auto* ratioText = crea<controls::CEditH>(this, 1010);
    // These two display the slider values; they are filled by aggiorna and cannot take the focus.
    for (auto* e : {zoomText, ratioText}) {
        e->setReadOnly(true);
        e->setMaximumWidth(70);
        e->setFocusPolicy(Qt::NoFocus);
    }
    grid->addWidget(etichetta(this, 1153, 27210), 2, 0);
    grid->addWidget(zoom, 2, 1);
    grid->addWidget(zoomText, 2, 2);
    grid->addWidget(etichetta(this, 1154, 27220), 3, 0);
    grid->addWidget(ratio, 3, 1);
    grid->addWidget(ratioText, 3, 2);
    m_preview = new CDisegnoCtl(this);
    m_preview->setObjectName(QStringLiteral("1142"));
    m_preview->setMinimumSize(420, 200);
    // The drawing belongs to the sheet, which creates it before this page.
    m_preview->setOffer(&sheet.Disegno());
    grid->addWidget(m_preview, 4, 0, 1, 3);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
}

// Runs once, when the page is first shown; a second run would connect the signals twice and each
// move would be handled double.
void CInfoOfferPage3::OnInitDialog() {
    const COffer& o = m_sheet.Offer();
    auto* scala = Control<QCheckBox>(1099);
    auto* proporzioni = Control<QCheckBox>(1138);
    auto* zoom = Control<QSlider>(1143);
    auto* ratio = Control<QSlider>(1145);
    {
        const QSignalBlocker b1(scala), b2(proporzioni), b3(zoom), b4(ratio);
        scala->setChecked(o.PrintScaledPrn);
        proporzioni->setChecked(o.DrawXScaledPrn);
        ratio->setRange(0, 50);
        // The slider counts in tenths, so 0 to 50 stands for 0 to 5. A ratio of 1.5 is position
        // 15; 2.26 rounds to position 23 and is stored as 2.3 when the page is left.
        ratio->setValue(int(std::lround(o.Rappyx * 10)));
        zoom->setRange(10, 100);
        // QSlider keeps the value within its range, so a stored zoom of 5 appears as 10.
        zoom->setValue(o.Zoomfactor);
    }
    // Keeping proportions can be chosen only while print to scale is off; OnPrintScaled follows
    // the same rule.
    proporzioni->setEnabled(!scala->isChecked());
    connect(zoom, &QSlider::valueChanged, this, [this](int v) { OnZoom(v); });
    connect(ratio, &QSlider::valueChanged, this, [this](int v) { OnRatio(v); });
    connect(scala, &QCheckBox::toggled, this, [this] { OnPrintScaled(); });
    connect(proporzioni, &QCheckBox::toggled, this, [this] { OnKeepProportions(); });
    static_cast<controls::CEditH*>(Control(1011))->SetNoTextCursor();
    static_cast<controls::CEditH*>(Control(1010))->SetNoTextCursor();
    aggiorna();
}

void CInfoOfferPage3::aggiorna() {
    COffer& o = m_sheet.Offer();
    // Painting the preview clears the offer's print-to-scale setting; the
    // drawing follows the check box.
    o.PrintScaledPrn = Control<QCheckBox>(1099)->isChecked();
    Control<QLineEdit>(1011)->setText(QString::number(o.Zoomfactor));
    // Two decimals, so that the smallest ratio, 0.01, does not show as zero.
    Control<QLineEdit>(1010)->setText(QString::number(o.Rappyx, 'f', 2));
    m_preview->UpdateDrawing();
    m_preview->update();
}

void CInfoOfferPage3::OnZoom(int position) {
    m_sheet.Offer().Zoomfactor = position;
    aggiorna();
}

void CInfoOfferPage3::OnRatio(int position) {
    // Position 15 gives 1.5. Position 0 gives 0.01, so the ratio does not become zero.
    m_sheet.Offer().Rappyx = std::max(position / 10.0, 0.01);
    aggiorna();
}

void CInfoOfferPage3::OnPrintScaled() {
    const bool on = Control<QCheckBox>(1099)->isChecked();
    m_sheet.Offer().PrintScaledPrn = on;
    Control(1138)->setEnabled(!on);
    aggiorna();
}

void CInfoOfferPage3::OnKeepProportions() {
    m_sheet.Offer().DrawXScaledPrn = Control<QCheckBox>(1138)->isChecked();
    aggiorna();
}

// Called when the tab is left and by OnOK while the tab is in front. It applies the same lower
// limit to the ratio as OnRatio.
void CInfoOfferPage3::UpdateData() {
    COffer& o = m_sheet.Offer();
    o.PrintScaledPrn = Control<QCheckBox>(1099)->isChecked();
    o.DrawXScaledPrn = Control<QCheckBox>(1138)->isChecked();
    o.Zoomfactor = Control<QSlider>(1143)->value();
    o.Rappyx = std::max(Control<QSlider>(1145)->value() / 10.0, 0.01);
}

// ---- Sheet --------------------------------------------------------------------------

CInfoOfferSheet::CInfoOfferSheet(const QString& title, CZanDoc& doc, InfoOfferContesto contesto,
                                 QWidget* parent)
    : QDialog(parent), m_doc(doc), m_contesto(std::move(contesto)) {
    setObjectName(QStringLiteral("InfoOfferSheet"));
    setWindowTitle(title);
    const CorniceSheet cornice = creaCorniceSheet(*this, [this] { OnOK(); });
    m_tabs = cornice.tabs;
    m_buttons = cornice.buttons;
}

// A sheet closed by neither OK nor Cancel counts as cancelled.
CInfoOfferSheet::~CInfoOfferSheet() {
    // After OK, or if the sheet was never initialised, there is no copy and this does nothing.
    OnCancel();
}

// The document must have an offer: the pointer is used without a test, and InstallInfoOfferSheet
// checks it before it builds a sheet.
COffer& CInfoOfferSheet::Offer() const {
    return *m_doc.GetOffer();
}

// Not part of the constructor, because the caller sets the mode afterwards and the mode decides
// which pages exist. A second call returns at once.
void CInfoOfferSheet::Inizializza() {
    if (m_bInizializzato) return;
    m_bInizializzato = true;
    // Taken before the pages are built, since page 1 already changes print settings of the offer
    // while it is being filled.
    m_copia = std::make_unique<InfoOfferCopia>(Offer());
    m_disegno = std::make_unique<CDisegnoOfferta>(Offer());

    m_page1 = new CInfoOfferPage1(*this);
    m_tabs->addTab(m_page1, InfoOfferTabIcon(13), theTextTable.Text(Template() ? 27171 : 27170));
    if (!Template()) {
        m_page2 = new CInfoOfferPage2(*this);
        m_page2->Carica();
        m_tabs->addTab(m_page2, InfoOfferTabIcon(9), theTextTable.Text(27180));
    }
    if (m_nMode == InfoOfferMode::Stampa) {
        m_page3 = new CInfoOfferPage3(*this);
        m_tabs->addTab(m_page3, InfoOfferTabIcon(13), theTextTable.Text(27240));
    }
    // Runs after page 2 is made, because it may load the terms of a language and show them there.
    m_page1->OnInitDialog();
    setWindowTitle(theTextTable.Text(Template() ? 27001 : 27000));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(theTextTable.Text(40000));

    // Pages 2 and 3 come to life when first shown; page 3 stores its values
    // when it is left.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, previous = 0](int index) mutable {
        // The signal gives just the new tab, so the lambda keeps the index of the one being left.
        // Connecting after the tabs were added keeps their insertion from counting as a visit.
        QWidget* left = m_tabs->widget(previous);
        if (m_page3 && left == m_page3) m_page3->UpdateData();
        QWidget* shown = m_tabs->widget(index);
        // OnOK reads page 2 only if this is set; otherwise the offer's terms and notes stay as
        // they are.
        if (m_page2 && shown == m_page2) m_page2->m_bMostrata = true;
        if (m_page3 && shown == m_page3 && !m_page3->m_bMostrata) {
            m_page3->m_bMostrata = true;
            m_page3->OnInitDialog();
        }
        previous = index;
    });
}

int CInfoOfferSheet::DoModal() {
    Inizializza();
    // done sets the result to Accepted when OnOK succeeds, so a result still Rejected after the
    // run shows that OnOK has not accepted.
    setResult(QDialog::Rejected);
    int r = RunDialog(*this, QStringLiteral("InfoOfferSheet"));
    // A script that answers OK without pressing it gets the OK rules too.
    if (r == QDialog::Accepted && result() != QDialog::Accepted && !OnOK()) r = QDialog::Rejected;
    // Does nothing if done has already restored the offer.
    if (r != QDialog::Accepted) OnCancel();
    return r;
}

// Page 1 goes first, as it alone can refuse. The sheet then stays open with that tab in front, and
// nothing of the other pages or the save choice is applied.
bool CInfoOfferSheet::OnOK() {
    COffer& o = Offer();
    if (!m_page1->UpdateData()) {
        m_tabs->setCurrentWidget(m_page1);
        return false;
    }
    if (m_nMode == InfoOfferMode::Stampa || m_nMode == InfoOfferMode::Anteprima)
        m_risultati.lingua = m_page1->Control<controls::CDAOCombo>(1023)->DisplayedText();
    ApplicaSceltaSalvataggio(o, m_page1->SceltaSalvataggio());
    // Boxes that the mode hides were not checked by the page, so they come out as false.
    m_risultati.esportaPdf = m_page1->Control<QCheckBox>(1169)->isChecked();
    m_risultati.stampaWord = m_page1->Control<QCheckBox>(1228)->isChecked();
    m_risultati.soloWord = m_page1->Control<QCheckBox>(1229)->isChecked();
    m_risultati.pdfDettaglio = m_page1->Control<QCheckBox>(1176)->isChecked();
    if (m_page2 && m_page2->m_bMostrata) m_page2->UpdateData();
    // If another tab is in front, page 3 has already stored its values when it was left.
    if (m_page3 && m_page3->m_bMostrata && m_tabs->currentWidget() == m_page3) m_page3->UpdateData();
    m_copia.reset(); // kept
    QDialog::done(QDialog::Accepted);
    return true;
}

// Puts the offer back as it was when the sheet was initialised. Releasing the copy makes further
// calls harmless, and they do occur: done, DoModal and the destructor all come here.
void CInfoOfferSheet::OnCancel() {
    if (m_copia) m_copia->Ripristina(Offer());
    m_copia.reset();
}

// Qt sends Cancel, Escape and the window's close button through reject to this method, so the
// offer is restored on those ways out too.
void CInfoOfferSheet::done(int result) {
    if (result != QDialog::Accepted) OnCancel();
    QDialog::done(result);
}

// Gives the document the function it calls to ask for the offer data when saving. The profile
// pointer is kept in it and must stay valid as long as the document may call it.
void InstallInfoOfferSheet(CZanDoc& doc, const Profile* profile) {
    doc.m_saveSheet = [profile](CZanDoc& d, int value) {
        COffer* offer = d.GetOffer();
        // Without an offer there is nothing to show, and the answer is the same as for a cancelled
        // sheet.
        if (!offer) return false;
        CInfoOfferSheet sheet(theTextTable.Text(27000), d, ContestoInfoOfferta(profile, GetLineaProdotto()));
        sheet.m_nMode = InfoOfferMode::Salva;
        // A value other than 0 disables the choice to save as a new offer.
        sheet.m_bNuovaOffertaNonAmmessa = value != 0;
        return sheet.DoModal() == QDialog::Accepted;
    };
}

} // namespace zan
