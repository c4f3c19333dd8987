// The fan selection page offscreen, on a fan section of the started
// program's unit: the page shows the selection's state (its controls, its
// selections, the result grid with its check boxes, orange rows and column
// widths), every user action and message reaches the selection's
// operation, the document hints refresh it, it scrolls in a small pane, and
// the pictures a sales engineer looks at (written to the folder
// ZAN_SCREENSHOTS names).
#include "sections/fans/views/VentilView.h"
#include "foundation/text/Language.h"
#include "platform/grid/views/GridTableView.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/SectionGridView.h"
#include "tests/sections/fans/views/VentilStato.h"
#include "tests/ui/FrameFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// The page with its handlers recorded before they run.
class VistaSpia : public CVentilView {
public:
    QStringList chiamate;

    void OnCalcola() override {
        nota("OnCalcola");
        CVentilView::OnCalcola();
    }
    void OnCambioTipoMotore() override {
        nota("OnCambioTipoMotore");
        CVentilView::OnCambioTipoMotore();
    }
    void OnCambioProduttore(bool p) override {
        nota(QStringLiteral("OnCambioProduttore %1").arg(p));
        CVentilView::OnCambioProduttore(p);
    }
    void OnGrafico() override {
        nota("OnGrafico");
        CVentilView::OnGrafico();
    }
    void OnKillFocusPercentuale() override {
        nota("OnKillFocusPercentuale");
        CVentilView::OnKillFocusPercentuale();
    }
    void OnCambioZWall() override {
        nota("OnCambioZWall");
        CVentilView::OnCambioZWall();
    }
    void OnInverti() override {
        nota("OnInverti");
        CVentilView::OnInverti();
    }
    void OnPMBlue() override {
        nota("OnPMBlue");
        CVentilView::OnPMBlue();
    }
    void OnCambioOpzione(int r, int c) override {
        nota(QStringLiteral("OnCambioOpzione %1 %2").arg(r).arg(c));
        CVentilView::OnCambioOpzione(r, c);
    }
    int OnSceltaVentilatore(int i, int r) override {
        nota(QStringLiteral("OnSceltaVentilatore %1 %2").arg(i).arg(r));
        return CVentilView::OnSceltaVentilatore(i, r);
    }
    void OnClickGriglia(int r, int c) override {
        nota(QStringLiteral("OnClickGriglia %1 %2").arg(r).arg(c));
        CVentilView::OnClickGriglia(r, c);
    }

private:
    void nota(const QString& s) { chiamate << s; }
    void nota(const char* s) { chiamate << QString::fromLatin1(s); }
};

class FanPage : public zantest::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        if (HasFatalFailure()) return;
        SendMessage(msg::InsertSection, WParam(0xFFFF0000u) | WParam(SezVentilatore), 0);
        // The check may put a plenum beside the fan: the fan by its type.
        for (int i = 0; i < offer().GetNumSezioni() && !vent; ++i)
            vent = dynamic_cast<CVentMandata*>(offer().GetSezione(i));
        ASSERT_NE(vent, nullptr);
        vista = std::make_unique<VistaSpia>();
        vista->tipoSezione = SezVentilatore;
        vista->section = vent;
        vista->documento = &offer();
        vista->resize(1100, 760);
        vista->InviaInitialUpdate();
        ASSERT_NE(vista->Selezione(), nullptr);
        vista->show();
        QApplication::processEvents();
        vista->chiamate.clear();
    }
    void TearDown() override {
        vista.reset();
        FrameFixture::TearDown();
    }
    CVentilSelezione& sel() { return *vista->Selezione(); }
    template <class W> W* ctl(int id) {
        W* w = qobject_cast<W*>(vista->Control(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    // The hand-filled state shown, as the selection's operations would show it.
    void riempi() {
        riempiControlli(sel());
        riempiGriglia(sel());
        vista->MostraControlli();
        vista->RidisegnaGriglia();
        QApplication::processEvents();
    }
    grid::GridTableModel& risultati() { return *vista->GrigliaRisultati()->gridModel(); }
    QModelIndex cella(int r, int c) { return risultati().index(r - 1, c - 1); }

    // The page as seen, at 96 dpi and drawn at a scale of 1.5 (144 dpi).
    static void foto(QWidget* w, const QString& nome) {
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        ASSERT_FALSE(img.isNull());
        const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        img.save(QDir(folder).filePath(nome + QStringLiteral("-96dpi.png")));
        constexpr double kScala = 1.5;
        QImage grande(w->size() * kScala, QImage::Format_ARGB32);
        grande.setDevicePixelRatio(kScala);
        grande.fill(Qt::white);
        w->render(&grande);
        grande.save(QDir(folder).filePath(nome + QStringLiteral("-144dpi.png")));
    }

    CVentMandata* vent = nullptr;
    std::unique_ptr<VistaSpia> vista;
};

TEST_F(FanPage, EveryControlOfTheDialogIsOnThePageWithItsText) {
    const int ids[] = {ctlvent::Seleziona,
                       ctlvent::MargineMotore,
                       ctlvent::Portata,
                       ctlvent::Testo1012,
                       ctlvent::SceltaMotore,
                       ctlvent::Griglia,
                       ctlvent::TitoloZWall,
                       ctlvent::Energia,
                       ctlvent::StaticaUtile,
                       ctlvent::PressioneExtra,
                       ctlvent::Temperatura,
                       ctlvent::Altitudine,
                       ctlvent::Velocita,
                       ctlvent::Risultati,
                       ctlvent::TitoloSerie,
                       ctlvent::TitoloTipoMotore,
                       ctlvent::TitoloPercentuale,
                       ctlvent::TestoMotore,
                       ctlvent::PerditeInterne,
                       ctlvent::Produttore,
                       ctlvent::Serie,
                       ctlvent::Riepilogo,
                       ctlvent::Avviso1,
                       ctlvent::Avviso2,
                       ctlvent::Grafico,
                       ctlvent::Inverti,
                       ctlvent::Percentuale,
                       ctlvent::TitoloPercentuale2,
                       ctlvent::PMBlue,
                       ctlvent::ZWall};
    for (int id : ids) {
        QWidget* w = vista->Control(id);
        ASSERT_NE(w, nullptr) << id;
        EXPECT_EQ(w->objectName(), QStringLiteral("ctl%1").arg(id));
    }
    // The form's texts by number (the page's table).
    const int testi[][2] = {{1131, 14020}, {1134, 14021}, {1133, 14655},  {1058, 14000},
                            {1059, 14650}, {1060, 14660}, {1062, 14670},  {1063, 14680},
                            {1065, 14690}, {1188, 14592}, {1132, 156840}, {1069, 18100}};
    for (const auto& t : testi) {
        const QString atteso = theTextTable.Text(t[1]).trimmed();
        EXPECT_FALSE(atteso.isEmpty()) << t[1];
        EXPECT_EQ(ctl<QLabel>(t[0])->text(), atteso) << t[0];
    }
    EXPECT_EQ(ctl<QPushButton>(ctlvent::Seleziona)->text(), theTextTable.Text(14593).trimmed());
    EXPECT_EQ(ctl<QCheckBox>(ctlvent::Inverti)->text(), theTextTable.Text(157374).trimmed());
    EXPECT_EQ(ctl<QCheckBox>(ctlvent::PMBlue)->text(), theTextTable.Text(14083).trimmed());
    EXPECT_EQ(ctl<QPushButton>(ctlvent::Grafico)->text(), theTextTable.Text(14594).trimmed());
    EXPECT_FALSE(theTextTable.Text(14594).trimmed().isEmpty());
    // Shown only, red on the button face; the edits for the data exchange never shown.
    auto* portata = ctl<QLineEdit>(ctlvent::Portata);
    EXPECT_TRUE(portata->isReadOnly());
    EXPECT_EQ(portata->palette().color(QPalette::Text), QColor(255, 0, 0));
    for (int id : {1011, 1014, 1019, 1020, 1021, 1022, 1023, 1024, 1121, 1122})
        EXPECT_FALSE(vista->Control(id)->isVisible()) << id;
    for (int id : {ctlvent::Riepilogo, ctlvent::Avviso1, ctlvent::Energia})
        EXPECT_TRUE(vista->Control(id)->font().bold()) << id;
    // Only the useful static pressure takes a decimal point.
    // (The first showing put the section's values in the edits.)
    auto* utile = ctl<QLineEdit>(ctlvent::StaticaUtile);
    utile->clear();
    QTest::keyClicks(utile, QStringLiteral("12.5"));
    EXPECT_EQ(utile->text(), QStringLiteral("12.5"));
    auto* extra = ctl<QLineEdit>(ctlvent::PressioneExtra);
    extra->clear();
    QTest::keyClicks(extra, QStringLiteral("12.5"));
    EXPECT_EQ(extra->text(), QStringLiteral("125"));
}

TEST_F(FanPage, ThePageShowsTheSelectionsControls) {
    riempi();
    EXPECT_EQ(ctl<QLineEdit>(ctlvent::Portata)->text(), QStringLiteral("12500"));
    EXPECT_EQ(ctl<QLineEdit>(ctlvent::StaticaUtile)->text(), QStringLiteral("350.5"));
    EXPECT_EQ(ctl<QLineEdit>(ctlvent::PressioneExtra)->text(), QStringLiteral("50"));
    EXPECT_EQ(ctl<QLineEdit>(ctlvent::MargineMotore)->text(), QStringLiteral("10"));
    EXPECT_EQ(ctl<QLineEdit>(ctlvent::Percentuale)->text(), QStringLiteral("100"));
    EXPECT_EQ(ctl<QLabel>(ctlvent::PerditeInterne)->text(), QStringLiteral("212"));
    EXPECT_EQ(ctl<QLabel>(ctlvent::TestoMotore)->text(), QStringLiteral("MEC 132M 4P 7.5kW"));
    EXPECT_EQ(ctl<QLabel>(ctlvent::Velocita)->text(), sel().controlli.Controllo(ctlvent::Velocita).testo);
    EXPECT_EQ(ctl<QLabel>(ctlvent::Energia)->text(), sel().controlli.Controllo(ctlvent::Energia).testo);
    EXPECT_EQ(ctl<QLabel>(ctlvent::Energia)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(ctl<QLabel>(ctlvent::Avviso1)->text(), sel().controlli.Controllo(ctlvent::Avviso1).testo);
    EXPECT_FALSE(ctl<QLabel>(ctlvent::TitoloZWall)->isVisible());
    EXPECT_FALSE(ctl<QComboBox>(ctlvent::ZWall)->isVisible());
    EXPECT_FALSE(ctl<QCheckBox>(ctlvent::PMBlue)->isVisible());
    EXPECT_TRUE(ctl<QComboBox>(ctlvent::Produttore)->isVisible());
    EXPECT_FALSE(ctl<QCheckBox>(ctlvent::Inverti)->isEnabled());
    EXPECT_TRUE(ctl<QCheckBox>(ctlvent::Inverti)->isChecked());
    // A caption the selection gives no text keeps the form's.
    EXPECT_EQ(ctl<QLabel>(1063)->text(), theTextTable.Text(14680).trimmed());

    // The selections: entries, item data, the selected one.
    auto* motore = ctl<QComboBox>(ctlvent::SceltaMotore);
    ASSERT_EQ(motore->count(), 7);
    EXPECT_EQ(motore->currentIndex(), 1);
    EXPECT_EQ(motore->itemText(0), theTextTable.Text(14055));
    EXPECT_EQ(motore->itemData(6).toInt(), 6);
    auto* produttore = ctl<QComboBox>(ctlvent::Produttore);
    ASSERT_EQ(produttore->count(), 2);
    EXPECT_EQ(produttore->itemData(1).toInt(), 3);
    EXPECT_EQ(produttore->currentText(), QStringLiteral("COMEFRI"));

    // Another state shown: the entries refilled, nothing selected, the wall
    // shown, the motor type disabled.
    ControlliVentil& c = sel().controlli;
    c.produttore.Svuota();
    c.produttore.Aggiungi(theTextTable.Text(156880), 3);
    c.produttore.Aggiungi(theTextTable.Text(156890), 0);
    c.produttore.scelta = -1;
    c.Mostra(ctlvent::TitoloZWall, true);
    c.Mostra(ctlvent::ZWall, true);
    c.Abilita(ctlvent::SceltaMotore, false);
    c.SetTesto(ctlvent::TestoMotore, QString());
    vista->MostraControlli();
    EXPECT_EQ(produttore->count(), 2);
    EXPECT_EQ(produttore->itemText(0), theTextTable.Text(156880));
    EXPECT_EQ(produttore->currentIndex(), -1);
    EXPECT_TRUE(ctl<QComboBox>(ctlvent::ZWall)->isVisible());
    EXPECT_FALSE(motore->isEnabled());
    EXPECT_TRUE(ctl<QLabel>(ctlvent::TestoMotore)->text().isEmpty());
    // Showing the state runs no handler.
    EXPECT_TRUE(vista->chiamate.isEmpty()) << vista->chiamate.join(u',').toStdString();
}

TEST_F(FanPage, TheResultGridShowsTheModelsRowsColumnsAndColours) {
    riempi();
    grid::GridTableView* v = vista->GrigliaRisultati();
    ASSERT_EQ(risultati().rowCount(), 4);
    ASSERT_EQ(risultati().columnCount(), 36);
    EXPECT_EQ(risultati().headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("η"));
    // Shown: 1 to 7 and 14; the record index, the sizes, the codes hidden.
    for (int c = 1; c <= 36; ++c) {
        const bool visibile = c <= 7 || c == 14;
        EXPECT_EQ(!v->isColumnHidden(c - 1), visibile) << c;
    }
    EXPECT_EQ(v->columnWidth(1), 140);
    EXPECT_EQ(v->columnWidth(13), 110);
    // The check boxes, the chosen row ticked.
    EXPECT_TRUE(risultati().flags(cella(1, 1)) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(risultati().data(cella(2, 1), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(risultati().data(cella(1, 1), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Rows above the recommended velocity orange and bold.
    EXPECT_EQ(risultati().data(cella(3, 2), Qt::ForegroundRole).value<QColor>(), kArancio);
    EXPECT_TRUE(risultati().data(cella(4, 7), Qt::FontRole).value<QFont>().bold());
    EXPECT_NE(risultati().data(cella(1, 2), Qt::ForegroundRole).value<QColor>(), kArancio);
    EXPECT_EQ(risultati().data(cella(2, 2), Qt::DisplayRole).toString(), QStringLiteral("TLZ 450"));

    // The grid emptied (no fan found): no rows shown.
    sel().griglia.SetRowCount(0);
    vista->RidisegnaGriglia();
    EXPECT_EQ(risultati().rowCount(), 0);
}

TEST_F(FanPage, ColumnWidthsTheUserGivesGoBackToTheGridOnClosing) {
    riempi();
    grid::GridTableView* v = vista->GrigliaRisultati();
    v->horizontalHeader()->resizeSection(2, 95);
    EXPECT_EQ(sel().griglia.colWidth(3), 95);
    v->setColumnWidth(6, 48);
    vista->OnDestroy();
    EXPECT_EQ(sel().griglia.colWidth(7), 48);
    // A hidden column keeps the grid's width.
    EXPECT_EQ(sel().griglia.colWidth(8), 0);
    // A second close stores nothing more.
    v->setColumnWidth(6, 77);
    vista->OnDestroy();
    EXPECT_EQ(sel().griglia.colWidth(7), 48);
}

// Each user action on the page: what it writes into the selection's
// controls, then the handler that runs the selection's operation.
TEST_F(FanPage, EveryUserActionReachesItsOperation) {
    riempi();
    struct Caso {
        const char* azione;
        std::function<void()> fai;
        QString chiamata;
        std::function<bool()> stato; // what the selection holds afterwards
    };
    auto* produttore = ctl<QComboBox>(ctlvent::Produttore);
    auto* serie = ctl<QComboBox>(ctlvent::Serie);
    auto* motore = ctl<QComboBox>(ctlvent::SceltaMotore);
    auto* wall = ctl<QComboBox>(ctlvent::ZWall);
    auto* quota = ctl<QLineEdit>(ctlvent::Percentuale);
    ControlliVentil& c = sel().controlli;
    // A combo box chosen by the user (its activated signal, as a click on an entry).
    // A check box clicked on its box.
    const auto clicca = [](QCheckBox* cb) {
        QApplication::processEvents();
        QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(6, cb->height() / 2));
    };
    const auto scegli = [](QComboBox* cb, int i) {
        cb->setCurrentIndex(i);
        Q_EMIT cb->activated(i);
    };
    const Caso casi[] = {
        {"Seleziona", [&] { QTest::mouseClick(ctl<QPushButton>(ctlvent::Seleziona), Qt::LeftButton); },
         QStringLiteral("OnCalcola"), [] { return true; }},
        {"Graph", [&] { QTest::mouseClick(ctl<QPushButton>(ctlvent::Grafico), Qt::LeftButton); },
         QStringLiteral("OnGrafico"), [] { return true; }},
        {"maker", [&] { scegli(produttore, 1); }, QStringLiteral("OnCambioProduttore 1"),
         [&] { return c.produttore.Dato() == 3; }},
        {"series", [&] { scegli(serie, 0); }, QStringLiteral("OnCambioProduttore 0"),
         [&] { return c.serie.scelta == 0; }},
        {"motor type", [&] { scegli(motore, 6); }, QStringLiteral("OnCambioTipoMotore"),
         [&] { return c.tipoMotore.Dato() == 6; }},
        {"Z Wall", [&] { scegli(wall, 2); }, QStringLiteral("OnCambioZWall"),
         [&] { return c.zWall.Dato() == 3; }},
        {"PMBlue",
         [&] {
             c.Mostra(ctlvent::PMBlue, true);
             vista->MostraControlli();
             clicca(ctl<QCheckBox>(ctlvent::PMBlue));
         },
         QStringLiteral("OnPMBlue"), [&] { return c.Controllo(ctlvent::PMBlue).spuntato; }},
        {"Inverti",
         [&] {
             c.Abilita(ctlvent::Inverti, true);
             vista->MostraControlli();
             clicca(ctl<QCheckBox>(ctlvent::Inverti));
         },
         QStringLiteral("OnInverti"), [&] { return !c.Controllo(ctlvent::Inverti).spuntato; }},
        {"share",
         [&] {
             quota->setFocus();
             quota->selectAll();
             QTest::keyClicks(quota, QStringLiteral("75"));
             ctl<QLineEdit>(ctlvent::MargineMotore)->setFocus();
         },
         QStringLiteral("OnKillFocusPercentuale"),
         [&] { return c.Controllo(ctlvent::Percentuale).testo == "75"; }},
        {"tick",
         [&] {
             riempiGriglia(sel());
             vista->RidisegnaGriglia();
             risultati().setData(cella(3, 1), int(Qt::Checked), Qt::CheckStateRole);
         },
         QStringLiteral("OnClickGriglia 3 1"), [&] { return sel().griglia.value(3, 1) == "1"; }},
    };
    vista->activateWindow();
    for (const Caso& k : casi) {
        vista->chiamate.clear();
        k.fai();
        QApplication::processEvents();
        EXPECT_EQ(vista->chiamate, QStringList{k.chiamata}) << k.azione;
        EXPECT_TRUE(k.stato()) << k.azione;
    }
    // The edits' texts go into the selection as they are typed, with no handler.
    vista->chiamate.clear();
    auto* margine = ctl<QLineEdit>(ctlvent::MargineMotore);
    margine->selectAll();
    QTest::keyClicks(margine, QStringLiteral("15"));
    EXPECT_EQ(c.Controllo(ctlvent::MargineMotore).testo, QStringLiteral("15"));
    EXPECT_TRUE(vista->chiamate.isEmpty());
}

// A tick that takes its row's fan refreshes the main window's properties and
// the unit view's mark (message 1036); a click beside the box takes nothing
// and refreshes no properties.
TEST_F(FanPage, ATickThatTakesAFanRefreshesThePropertiesAndTheMark) {
    int proprieta = 0, messaggi = 0;
    CVentilView::SetAggiornaProprieta([&] { ++proprieta; });
    struct Ripristina {
        ~Ripristina() { CVentilView::SetAggiornaProprieta(nullptr); }
    } ripristina;
    const Connection ascolto = messageBus().listen(msg::RefreshUnitView, [&](unsigned, WParam, LParam) {
        ++messaggi;
        return LResult(1);
    });
    riempi();
    for (int i = 0; i < 4; ++i)
        sel().risultati.push_back(std::make_unique<infoFunzionamento>());
    vent->rigaselezionata = -1;
    vista->OnClickGriglia(3, 2);
    EXPECT_EQ(vent->rigaselezionata, -1);
    EXPECT_EQ(proprieta, 0);
    risultati().setData(cella(3, 1), int(Qt::Checked), Qt::CheckStateRole);
    QApplication::processEvents();
    ASSERT_EQ(vent->rigaselezionata, 3);
    EXPECT_EQ(proprieta, 1);
    EXPECT_GT(messaggi, 0);
}

TEST_F(FanPage, AnOptionChangedInTheOptionGridReachesTheRules) {
    CSectionGrid* g = vista->GrigliaOpzioni();
    ASSERT_NE(g, nullptr);
    CSectionGridModel& m = g->model();
    ASSERT_GT(m.grid().rowCount(), 0);
    // The first row with a drop-down list of two values or more: another value chosen.
    int riga = 0;
    QString chiave;
    for (int r = 1; r <= m.grid().rowCount() && riga == 0; ++r) {
        const QStringList scelte = m.grid()
                                       .composedStyle(r, CSectionGridModel::ColValore)
                                       .choiceList.value_or(QString())
                                       .split(u'\n', Qt::SkipEmptyParts);
        for (const QString& s : scelte) {
            const QString k = s.section(u'\t', 1, 1);
            if (!k.isEmpty() && k != m.grid().value(r, CSectionGridModel::ColValore)) {
                riga = r;
                chiave = k;
                break;
            }
        }
    }
    ASSERT_GT(riga, 0);
    const int opzione = m.grid().value(riga, CSectionGridModel::ColAccessorio).toInt();
    m.grid().SetValue(riga, CSectionGridModel::ColValore, chiave);
    m.OnSceltaLista(riga, CSectionGridModel::ColValore);
    EXPECT_EQ(vista->chiamate, QStringList{QStringLiteral("OnCambioOpzione %1 1").arg(riga)});
    EXPECT_EQ(vent->GetValoreAccessorio(opzione), chiave.toInt());
}

TEST_F(FanPage, MessagesReachTheirHandlers) {
    riempi();
    // 1040: a result row chosen.
    SendMessage(vista.get(), msg::FanGridNotice, 2, 3);
    EXPECT_EQ(vista->chiamate, QStringList{QStringLiteral("OnSceltaVentilatore 2 3")});
    // 1030 from the option grid.
    vista->chiamate.clear();
    EXPECT_EQ(SendMessage(vista.get(), msg::GridValueChanged, 4, 1), 0);
    EXPECT_EQ(vista->chiamate, QStringList{QStringLiteral("OnCambioOpzione 4 1")});
    // 1041: the summary label, the section's message or information text,
    // highlighted by lParam.
    auto* riepilogo = ctl<QLabel>(ctlvent::Riepilogo);
    vent->TestoInfo = QStringLiteral("Velocità del ventilatore sotto 600 giri/min");
    EXPECT_EQ(SendMessage(vista.get(), msg::SectionToView, 1, 1), 0);
    EXPECT_EQ(riepilogo->text(), vent->TestoInfo);
    const QColor evidenziato = riepilogo->palette().color(QPalette::WindowText);
    SendMessage(vista.get(), msg::SectionToView, 1, 0);
    EXPECT_NE(riepilogo->palette().color(QPalette::WindowText), evidenziato);
    // 1049: the section's caption into the window given.
    QLabel didascalia;
    EXPECT_EQ(SendMessage(vista.get(), msg::SectionCaption, WParam(&didascalia), 0), 1);
    QLabel atteso;
    CBaseView::GetTestoRiepilogo(&atteso, vent);
    EXPECT_EQ(didascalia.text(), atteso.text());
    EXPECT_FALSE(didascalia.text().isEmpty());
    // 1124: the section's values and the selection's state into the controls
    // (a caption no rule touches shows that the state was shown).
    sel().controlli.SetTesto(1065, QStringLiteral("m³/s"));
    EXPECT_EQ(SendMessage(vista.get(), msg::FanViewShowValues, 0, 0), 0);
    EXPECT_EQ(ctl<QLabel>(1065)->text(), QStringLiteral("m³/s"));
}

// The hints the page answers show the selection's state after its rules
// ran; others leave the page as it is.
TEST_F(FanPage, DocumentHintsShowTheSelectionsState) {
    riempi();
    struct Caso {
        long hint;
        bool mostra;
    };
    const Caso casi[] = {{hint::BeforeRecalcOrSave, true},
                         {hint::UnitRecalculated, true},
                         {hint::SectionsLoaded, true},
                         {8, true},
                         {hint::RecalcFan, true},
                         {hint::PricesRefreshed, true},
                         {hint::SideRefreshAfterLoad, true},
                         {hint::TestRun, true},
                         {hint::FanSectionsChanged, true},
                         {hint::FanViewRefresh, true},
                         {hint::DesignConditionsChanged, true},
                         {hint::ControlsChanged, true},
                         {hint::SectionDataChanged, false},
                         {hint::BeforePrint, false}};
    // A caption no rule touches tells whether the state was shown.
    auto* testo = ctl<QLabel>(1065);
    int n = 0;
    for (const Caso& k : casi) {
        const QString prima = testo->text();
        const QString nuovo = QStringLiteral("unità %1").arg(++n);
        sel().controlli.SetTesto(1065, nuovo);
        sel().griglia.SetRowCount(n % 4 + 1);
        updateHints().UpdateAllViews(nullptr, k.hint);
        EXPECT_EQ(testo->text(), k.mostra ? nuovo : prima) << k.hint;
        if (k.mostra) {
            EXPECT_EQ(risultati().rowCount(), sel().griglia.rowCount()) << k.hint;
        }
    }
}

TEST_F(FanPage, TheFormScrollsInASmallPane) {
    riempi();
    vista->resize(420, 300);
    QApplication::processEvents();
    QScrollArea* s = vista->Scorrimento();
    EXPECT_GT(s->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(s->horizontalScrollBar()->maximum(), 0);
    // Nothing of the form is squeezed below its size.
    EXPECT_GE(s->widget()->width(), s->widget()->minimumSizeHint().width());
    s->verticalScrollBar()->setValue(s->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_TRUE(vista->GrigliaRisultati()->visibleRegion().isEmpty() == false);
}

TEST_F(FanPage, PicturesAfterASearch) {
    riempi();
    vent->TestoInfo = sel().controlli.Controllo(ctlvent::Avviso1).testo;
    SendMessage(vista.get(), msg::SectionToView, 1, 1);
    vista->resize(1100, 760);
    foto(vista.get(), QStringLiteral("vista-ventilatore"));
}

} // namespace
