// The unit property pane: its first state, the rows of a calculated demo
// unit (header, Ecodesign, modules) and the module numbering rules.
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "sections/coils/BatteriaElettricaSect.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/framework/BaseSect.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "ui/UnitProperties.h"
#include "ui/views/PropsPane.h"
#include "ui/views/SectionPalette.h"

#include <QDir>
#include <QDockWidget>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

QString T(int id) {
    return theTextTable.Text(id);
}

QStringList names(const std::vector<UnitPropertyRow>& rows) {
    QStringList out;
    for (const UnitPropertyRow& r : rows)
        out << r.name + u'=' + r.value;
    return out;
}

const UnitPropertyRow* find(const UnitPropertyGroup& g, const QString& name) {
    for (const UnitPropertyRow& r : g.rows)
        if (r.name == name) return &r;
    return nullptr;
}

// Every row's name fits the name column (with the tree's indentation and
// the item's margins) and its value the value column: nothing is cut.
void expectWhole(const QTreeWidget& list) {
    const int margin = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    int rows = 0;
    for (int g = 0; g < list.topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = list.topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i, ++rows) {
            const QTreeWidgetItem* row = group->child(i);
            const QFontMetrics metrics(list.font());
            EXPECT_GE(list.columnWidth(0),
                      2 * list.indentation() + metrics.horizontalAdvance(row->text(0)) + margin)
                << row->text(0).toStdString();
            EXPECT_GE(list.columnWidth(1), metrics.horizontalAdvance(row->text(1)) + margin)
                << row->text(1).toStdString();
        }
    }
    EXPECT_GT(rows, 0);
}

class PropsPane : public FrameFixture {
public:
    CWorkspacePropsBar* pane() const {
        return qobject_cast<CWorkspacePropsBar*>(frame->m_wndProps->widget());
    }

    infoPannelliSezione modulo(double length, bool shown = true, bool flag1 = false, bool flag2 = false) {
        infoPannelliSezione m;
        m.LunghezzaInterna = length;
        m.Valido = shown ? 1 : 0;
        m.Flag1 = flag1 ? 1 : 0;
        m.Flag2 = flag2 ? 1 : 0;
        return m;
    }
    QString mm(double v, bool second = false) const {
        return QStringLiteral("%1 %2 mm").arg(T(second ? 31070 : 31080), FormatNumber(v, 1));
    }
    QString nome(int n, bool vano = false, bool first = false) const {
        return vano ? QStringLiteral("%1 %2 (VT%3)").arg(T(31040)).arg(n).arg(T(first ? 31082 : 31081))
                    : QStringLiteral("%1 %2%3").arg(T(31040)).arg(n).arg(T(first ? 31082 : 31081));
    }

    // The Ecodesign group's rows as the pane shows them, "name=value".
    QStringList righeErP() const {
        QStringList out;
        QTreeWidget* list = pane()->List();
        for (int g = 0; g < list->topLevelItemCount(); ++g) {
            const QTreeWidgetItem* group = list->topLevelItem(g);
            if (group->text(0) != T(911079)) continue;
            for (int i = 0; i < group->childCount(); ++i)
                out << group->child(i)->text(0) + u'=' + group->child(i)->text(1);
        }
        return out;
    }
    static QString lato(int nome, int linea) { return T(nome) + QStringLiteral(" - ") + T(linea); }

    // A section of the type added at the index, on the unit's machine.
    template <class S> S* aggiungi(TipoSezione tipo, int indice) {
        auto* s = dynamic_cast<S*>(offer().AddSezione(unsigned(tipo), indice));
        if (!s) return nullptr;
        offer().UpdatePosizioniSezioni(false);
        s->SetMacchina(offer().IDMacchina);
        return s;
    }
    // An electric heater whose calculation gave the power.
    CBatteriaElettricaSect* stufa(int indice, double kw) {
        auto* s = aggiungi<CBatteriaElettricaSect>(SezBatteriaElettrica, indice);
        if (!s) return nullptr;
        s->Calcolata = 1;
        s->PotenzaElettrica = kw;
        return s;
    }
    // A pair section as its calculation leaves it: its own coil's air
    // temperatures, a price, rows and geometries in both coils.
    CBatteriaRecuperoSect* coppia(int indice, int ruolo, double tIn, double tOut) {
        auto* s = aggiungi<CBatteriaRecuperoSect>(SezBatteriaRecupero, indice);
        if (!s) return nullptr;
        s->TipoRecupero = ruolo;
        s->CalcoloValido = 1;
        s->TipoBatt = s->TipoBattRec = 94;
        s->Ranghi = s->RanghiRec = 8;
        s->Tgin = tIn;
        s->Tgout = tOut;
        s->PrezzoBatteria = 1520.5;
        return s;
    }

    // A calculated demo unit (filters, coil and fan) in the frame. Sections
    // dropped from the palette onto the frame's new unit cannot stand in for
    // it: that unit has no size yet (no machine, no air flow, a face of 0 x
    // 0), so no coil of it can be rated.
    bool buildUnit() {
        QString why;
        if (!BuildDemoUnit(offer(), demo::kTaglio050, 7, &why)) return false;
        frame->RecalcUnit();
        return offer().IsSezioniCalcolate();
    }
};

TEST_F(PropsPane, StartsWithItsUnitGroupAndKeepsItForAnUncalculatedUnit) {
    CWorkspacePropsBar* p = pane();
    ASSERT_NE(p, nullptr);
    QTreeWidget* list = p->List();
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Property"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Value"));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* g = list->topLevelItem(0);
    EXPECT_EQ(g->text(0), T(31000));
    ASSERT_EQ(g->childCount(), 2);
    EXPECT_EQ(g->child(0)->text(0), T(31010));
    EXPECT_EQ(g->child(1)->text(0), T(31020));
    EXPECT_TRUE(g->isExpanded());
    EXPECT_EQ(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus) << "the tree is reached from the keyboard";

    // No sections: nothing calculated, the pane stays as it was.
    EXPECT_FALSE(UnitPropertyGroups(offer(), 1, true).has_value());
    p->FillUnitProperties(&offer());
    p->FillUnitProperties(nullptr);
    EXPECT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), T(31000));
}

TEST_F(PropsPane, ACalculatedDemoUnitShowsItsHeaderEcodesignAndModules) {
    ASSERT_TRUE(buildUnit());
    offer().CLIENTE = QStringLiteral("Rossi Impianti");
    // The unit's reference as the information sheet left it, newer than the
    // stored unit row.
    offer().RIFERIMENTO = QStringLiteral("UTA 1 - Uffici");
    RigheOffertaS riga;
    riga.riferimento = QStringLiteral("UTA 1");
    riga.idOfferRighe = 77;
    offer().RigheOfferta = {riga};
    offer().IDOfferRighe = 77;
    frame->OnUpdateProperties();
    QTreeWidget* list = pane()->List();
    ASSERT_GE(list->topLevelItemCount(), 3);

    const auto groups = UnitPropertyGroups(offer(), 1, true);
    ASSERT_TRUE(groups.has_value());
    ASSERT_EQ(int(groups->size()), list->topLevelItemCount());
    EXPECT_EQ(names((*groups)[0].rows), (QStringList{T(190120) + QStringLiteral("=Rossi Impianti"),
                                                     T(27050) + QStringLiteral("=UTA 1 - Uffici")}));
    EXPECT_EQ(list->topLevelItem(0)->text(0), T(190120));
    EXPECT_EQ(list->topLevelItem(0)->child(0)->text(1), QStringLiteral("Rossi Impianti"));

    // Ecodesign: tier, recovery, internal SFP and the filter drops.
    ASSERT_TRUE((*groups)[1].erp);
    const UnitPropertyGroup& erp = (*groups)[1];
    EXPECT_EQ(erp.name, T(911079));
    const UnitPropertyRow* tier = find(erp, T(911079));
    ASSERT_NE(tier, nullptr);
    EXPECT_NE(tier->colour, UnitPropertyRow::Plain);
    const UnitPropertyRow* recovery = find(erp, T(911082));
    ASSERT_NE(recovery, nullptr);
    EXPECT_EQ(recovery->value, T(911102)) << "no recovery in a filter, coil and fan unit";
    const UnitPropertyRow* sfp = find(erp, T(911147));
    ASSERT_NE(sfp, nullptr);
    EXPECT_TRUE(sfp->value.endsWith(QStringLiteral("W/(m³/s)")));
    if (sfp->value.startsWith(u'-')) {
        EXPECT_EQ(sfp->colour, UnitPropertyRow::Good);
    }
    ASSERT_NE(find(erp, T(14630) + QStringLiteral(" F7")), nullptr);
    EXPECT_EQ(find(erp, T(14630) + QStringLiteral(" M5")), nullptr) << "no return part";

    // The tree shows the same rows, coloured.
    QTreeWidgetItem* erpItem = list->topLevelItem(1);
    EXPECT_EQ(erpItem->text(0), T(911079));
    EXPECT_EQ(erpItem->child(0)->foreground(1).color(),
              tier->colour == UnitPropertyRow::Good ? QColor(0, 128, 0) : QColor(128, 0, 0));
    EXPECT_TRUE(erpItem->font(0).bold());
    EXPECT_EQ(list->topLevelItem(2)->text(0), T(31030));

    // The collapsed Ecodesign group stays collapsed on the next fill.
    erpItem->setExpanded(false);
    frame->OnUpdateProperties();
    EXPECT_FALSE(list->topLevelItem(1)->isExpanded());
    list->topLevelItem(1)->setExpanded(true);

    // Without Ecodesign data there is no such group; the modules follow.
    offer().ECO = 0;
    frame->OnUpdateProperties();
    EXPECT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(1)->text(0), T(31030));
}

// A new offer's empty unit shows the empty unit's rows, not the customer
// and modules of the unit it replaced.
TEST_F(PropsPane, ANewOfferShowsNoRowOfTheUnitItReplaced) {
    ASSERT_TRUE(buildUnit());
    offer().CLIENTE = QStringLiteral("Rossi Impianti");
    frame->OnUpdateProperties();
    QTreeWidget* list = pane()->List();
    ASSERT_GE(list->topLevelItemCount(), 2);
    ASSERT_EQ(list->topLevelItem(0)->child(0)->text(1), QStringLiteral("Rossi Impianti"));

    offer().InitMacchina(true);
    ASSERT_EQ(offer().GetNumSezioni(), 0);
    frame->OnUpdateProperties();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* g = list->topLevelItem(0);
    EXPECT_EQ(g->text(0), T(31000));
    ASSERT_EQ(g->childCount(), 2);
    EXPECT_EQ(g->child(0)->text(0), T(31010));
    EXPECT_TRUE(g->child(0)->text(1).isEmpty());
    EXPECT_EQ(g->child(1)->text(0), T(31020));
}

TEST_F(PropsPane, APricedDemoUnitWithRecoveryShowsItsEcodesignAndEveryModule) {
    QString why;
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(offer(), demo::kTaglio050, &why)) << why.toStdString();
    offer().LoadComponentiStruttura();
    offer().GetPrice(false, {}, true);
    ASSERT_TRUE(offer().HasPrezzo()) << offer().MotivoPrezzo.toStdString();
    ASSERT_FALSE(offer().Moduli.empty());
    frame->OnUpdateProperties();
    QTreeWidget* list = pane()->List();
    ASSERT_EQ(list->topLevelItemCount(), 3);

    QTreeWidgetItem* header = list->topLevelItem(0);
    EXPECT_EQ(header->child(0)->text(1), offer().CLIENTE);
    EXPECT_EQ(header->child(1)->text(1), offer().RIFERIMENTO);
    EXPECT_FALSE(offer().RIFERIMENTO.isEmpty());

    // The plate exchanger at the split: a unit with recovery and a return part.
    QTreeWidgetItem* erp = list->topLevelItem(1);
    EXPECT_EQ(erp->text(0), T(911079));
    QStringList erpRows;
    for (int i = 0; i < erp->childCount(); ++i)
        erpRows << erp->child(i)->text(0) + u'=' + erp->child(i)->text(1);
    EXPECT_TRUE(erpRows.contains(T(911082) + u'=' + T(911101) + u';' + T(911103)))
        << erpRows.join(u'|').toStdString();
    EXPECT_EQ(erpRows.filter(T(14630) + QStringLiteral(" M5=")).size(), 1)
        << erpRows.join(u'|').toStdString();

    // One row per shown module, each its length plus twice the profile size.
    QTreeWidgetItem* modules = list->topLevelItem(2);
    EXPECT_EQ(modules->text(0), T(31030));
    const double P = 2.0 * offer().GetProfiloSerie();
    QStringList expected, shown;
    for (size_t i = 0; i < offer().Moduli.size(); ++i) {
        const infoPannelliSezione& m = offer().Moduli[i];
        if (m.Valido && m.LunghezzaInterna > 0)
            expected << nome(int(i) + 1, false, m.Flag1) + u'=' + mm(m.LunghezzaInterna + P, m.Flag2);
    }
    for (int i = 0; i < modules->childCount(); ++i)
        shown << modules->child(i)->text(0) + u'=' + modules->child(i)->text(1);
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(modules->isExpanded());

    // At the frame's pane width every name and every value is read whole,
    // those of a folded group too (the pane scrolls sideways when it must).
    CWorkspacePropsBar shot(1);
    shot.FillUnitProperties(&offer());
    shot.resize(250, 300);
    shot.show();
    QCoreApplication::processEvents();
    shot.List()->topLevelItem(1)->setExpanded(false);
    QCoreApplication::processEvents();
    expectWhole(*shot.List());
    shot.List()->topLevelItem(1)->setExpanded(true);
    shot.resize(600, 300);
    QCoreApplication::processEvents();
    expectWhole(*shot.List());
    // A wide pane gives the values the rest of its width.
    EXPECT_EQ(shot.List()->columnWidth(0) + shot.List()->columnWidth(1), shot.List()->viewport()->width());
    EXPECT_TRUE(shot.grab().save(screenshotFolder() + QStringLiteral("/props-demo-unit.png")));
}

// The heating power of each line: the twelve-section unit's water heating
// coil on the supply line with an electric heater beside it, and a heater
// on the return line. Its plate exchanger gives the supply air's recovery
// efficiency (its ErP figure) and none for the return air.
TEST_F(PropsPane, TheEcodesignGroupShowsTheHeatingPowerOfEachLine) {
    QString why;
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(offer(), demo::kTaglio050, &why)) << why.toStdString();
    offer().ECO = 1;
    const CBatteriaSect* calda = nullptr;
    for (CBaseSect* s : offer().ListaSezioni)
        if (s->IdSezione == SezBatteriaCalda) calda = dynamic_cast<const CBatteriaSect*>(s);
    ASSERT_NE(calda, nullptr);
    ASSERT_GT(calda->Potenza, 0) << "the demo's heating coil is calculated";
    ASSERT_GT(offer().PosRipresa, 1);
    ASSERT_NE(stufa(offer().PosRipresa + 2, 9.5), nullptr);
    ASSERT_NE(stufa(1, 3), nullptr) << "on the return line";
    ASSERT_TRUE(offer().IsSezioniCalcolate());
    frame->OnUpdateProperties();

    const QStringList righe = righeErP();
    const QString mandata = QString::asprintf("%.2f kW", calda->Potenza / 860.0 + 9.5);
    EXPECT_TRUE(righe.contains(lato(102302, 44000) + u'=' + mandata)) << righe.join(u'|').toStdString();
    EXPECT_TRUE(righe.contains(lato(102302, 44010) + QStringLiteral("=3.00 kW")))
        << righe.join(u'|').toStdString();
    const CRecupStaticoSect* piastra = nullptr;
    for (CBaseSect* s : offer().ListaSezioni)
        if (auto* p = dynamic_cast<const CRecupStaticoSect*>(s)) piastra = p;
    ASSERT_NE(piastra, nullptr);
    ASSERT_GT(piastra->GetEfficienzaLato(0), 0.5) << "the demo's exchanger is selected";
    const QString efficienza = QString::asprintf("%.2f %%", piastra->GetEfficienzaLato(0) * 100);
    EXPECT_TRUE(righe.contains(lato(911093, 44000) + u'=' + efficienza)) << righe.join(u'|').toStdString();
    EXPECT_EQ(righe.filter(T(911093)).size(), 1) << righe.join(u'|').toStdString();
    // The rows sit after the internal SFP and before the filter drops.
    auto riga = [&righe](const QString& nome) {
        for (int i = 0; i < righe.size(); ++i)
            if (righe[i].startsWith(nome + u'=')) return i;
        return -1;
    };
    const int sfp = riga(T(911147)), potenza = riga(lato(102302, 44000)),
              recupero = riga(lato(911093, 44000)), f7 = riga(T(14630) + QStringLiteral(" F7"));
    EXPECT_GE(sfp, 0);
    EXPECT_LT(sfp, potenza);
    EXPECT_LT(potenza, recupero);
    EXPECT_LT(recupero, f7);
}

// A two-section pair, its coils on the return line and after the split
// mixing box, shows the recovery efficiency of each air stream; with one
// of its sections gone the coil left recovers no heat and shows none.
TEST_F(PropsPane, AUnitWithACalculatedPairShowsEachAirStreamsRecoveryEfficiency) {
    QString why;
    ASSERT_TRUE(BuildDemoUnitSovrapposta(offer(), demo::kTaglio050, &why)) << why.toStdString();
    offer().ECO = 1;
    // Return air 20 -> 6 C, outdoor air -5 -> 9.5 C.
    ASSERT_NE(coppia(1, CBatteriaRecuperoSect::kRuoloRipresa, 20, 6), nullptr);
    ASSERT_NE(coppia(offer().PosRipresa + 1, CBatteriaRecuperoSect::kRuoloEsterna, -5, 9.5), nullptr);
    ASSERT_TRUE(offer().IsSezioniCalcolate());
    frame->OnUpdateProperties();
    QStringList righe = righeErP();
    EXPECT_TRUE(righe.contains(T(911082) + u'=' + T(911101) + u';' + T(911103)))
        << righe.join(u'|').toStdString();
    EXPECT_TRUE(righe.contains(lato(911093, 44000) + QStringLiteral("=58.00 %")))
        << righe.join(u'|').toStdString();
    EXPECT_TRUE(righe.contains(lato(911093, 44010) + QStringLiteral("=56.00 %")))
        << righe.join(u'|').toStdString();
    EXPECT_TRUE(righe.filter(T(102302)).isEmpty()) << "the pair's heat is no heating power";
    // At the frame's pane width the new rows are read whole too.
    {
        CWorkspacePropsBar shot(1);
        shot.FillUnitProperties(&offer());
        shot.resize(250, 420);
        shot.show();
        QCoreApplication::processEvents();
        expectWhole(*shot.List());
        EXPECT_TRUE(shot.grab().save(screenshotFolder() + QStringLiteral("/props-recovery-pair.png")));
    }

    offer().RemoveSezione(1);
    offer().UpdatePosizioniSezioni(false);
    ASSERT_TRUE(offer().IsSezioniCalcolate());
    frame->OnUpdateProperties();
    righe = righeErP();
    ASSERT_GT(righe.size(), 3);
    EXPECT_TRUE(righe.filter(T(911093)).isEmpty()) << righe.join(u'|').toStdString();
}

// The demo's two-section pair, calculated by the coil component, with the
// unit's Ecodesign flag on: the group shows each air stream's recovery
// efficiency, its own coil's temperature change over the inlet difference.
TEST_F(PropsPane, TheDemoPairShowsItsRecoveryEfficienciesWithEcodesignOn) {
    QString why;
    ASSERT_TRUE(BuildDemoUnitRecupero(offer(), demo::kTaglio050, &why)) << why.toStdString();
    offer().ECO = 1;
    const CBatteriaRecuperoSect *esterna = nullptr, *ripresa = nullptr;
    for (CBaseSect* s : offer().ListaSezioni)
        if (const auto* c = dynamic_cast<const CBatteriaRecuperoSect*>(s))
            (c->TipoRecupero == CBatteriaRecuperoSect::kRuoloEsterna ? esterna : ripresa) = c;
    ASSERT_NE(esterna, nullptr);
    ASSERT_NE(ripresa, nullptr);
    ASSERT_EQ(esterna->CalcoloValido, 1);
    ASSERT_TRUE(offer().IsSezioniCalcolate());
    frame->OnUpdateProperties();
    const QStringList righe = righeErP();
    const double salto = ripresa->Tgin - esterna->Tgin;
    const auto quota = [salto](double v) { return QString::asprintf("=%.2f %%", v / salto * 100); };
    EXPECT_TRUE(righe.contains(lato(911093, 44000) + quota(esterna->Tgout - esterna->Tgin)))
        << righe.join(u'|').toStdString();
    EXPECT_TRUE(righe.contains(lato(911093, 44010) + quota(ripresa->Tgin - ripresa->Tgout)))
        << righe.join(u'|').toStdString();
    EXPECT_GT(esterna->Tgout - esterna->Tgin, 0.5 * salto) << "the supply side recovers half or more";
}

TEST_F(PropsPane, TheTreeIsWalkedAndFoldedFromTheKeyboard) {
    QString why;
    ASSERT_TRUE(BuildDemoUnit(offer(), demo::kTaglio050, 7, &why)) << why.toStdString();
    CWorkspacePropsBar p(1);
    p.FillUnitProperties(&offer());
    p.resize(300, 400);
    p.show();
    QTreeWidget* list = p.List();
    list->setFocus();
    ASSERT_GE(list->topLevelItemCount(), 2);
    QTreeWidgetItem* first = list->topLevelItem(0);
    list->setCurrentItem(first);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentItem(), first->child(0));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentItem(), first->child(1));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1)) << "on to the next group";
    QTest::keyClick(list, Qt::Key_Left);
    EXPECT_FALSE(list->topLevelItem(1)->isExpanded());
    QTest::keyClick(list, Qt::Key_Right);
    EXPECT_TRUE(list->topLevelItem(1)->isExpanded());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(list->topLevelItem(0)->child(0)->text(1), offer().CLIENTE) << "read-only";
}

TEST_F(PropsPane, ModulesAreNumberedByTheirPlaceAndTheCompartmentRowsFollowItsExecution) {
    COffer& o = offer();
    const double P = 2.0 * o.GetProfiloSerie();
    // Five modules, the last two the technical compartment whose execution counts.
    o.Moduli = {modulo(1200), modulo(900.4), modulo(800, true, true, true), modulo(600.7),
                modulo(450.2, false)};
    o.VanoTecnico = 1;
    o.NumModuliVanoTecnico = 2;
    o.ESECVANOTECNICO = 1;
    ASSERT_TRUE(o.CheckEsecuzioneVanoTecnico());
    auto rows = UnitModuleRows(o, 1);
    EXPECT_EQ(names(rows),
              (QStringList{nome(1) + u'=' + mm(1200 + P), nome(2) + u'=' + mm(900.4 + P),
                           nome(3, false, true) + u'=' + mm(800 + P, true),
                           nome(4, true) + u'=' + mm(600 + P), nome(5, true) + u'=' + mm(450 + P)}));

    // A hidden ordinary module leaves a gap in the numbering.
    o.Moduli[1].Valido = 0;
    rows = UnitModuleRows(o, 1);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1].name, nome(3, false, true));
    o.Moduli[1].Valido = 1;

    // The execution does not count: each shown compartment module shows the compartment length.
    o.ESECVANOTECNICO = 0;
    ASSERT_FALSE(o.CheckEsecuzioneVanoTecnico());
    const int vano = o.CalcLunghezzaVanoTecnico();
    rows = UnitModuleRows(o, 1);
    ASSERT_EQ(rows.size(), 4u) << "the hidden compartment module has no row";
    EXPECT_EQ(rows[3].name + u'=' + rows[3].value, nome(4, true) + u'=' + mm(vano));

    // No technical compartment: the two last modules are ordinary ones.
    o.VanoTecnico = 0;
    rows = UnitModuleRows(o, 1);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].name + u'=' + rows[3].value, nome(4) + u'=' + mm(600.7 + P));

    // Line 2 shows a module of length zero with "0".
    o.Moduli = {modulo(0), modulo(1000)};
    rows = UnitModuleRows(o, 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value, QStringLiteral("%1 0 mm").arg(T(31080)));
    EXPECT_EQ(UnitModuleRows(o, 1).size(), 1u) << "line 1 skips it";
}

TEST_F(PropsPane, LineTwoShowsTheControlsStatus) {
    ASSERT_TRUE(buildUnit());
    for (int regolazione : {0, 1}) {
        offer().REGOLAZIONE = regolazione;
        const auto groups = UnitPropertyGroups(offer(), 2, true);
        ASSERT_TRUE(groups.has_value());
        ASSERT_GE(groups->size(), 2u);
        const UnitPropertyGroup& g = (*groups)[1];
        EXPECT_EQ(g.name, T(29900));
        ASSERT_EQ(g.rows.size(), 1u);
        EXPECT_EQ(g.rows[0].value, T(regolazione ? 29910 : 29911));
        EXPECT_EQ(g.rows[0].colour, regolazione ? UnitPropertyRow::Good : UnitPropertyRow::Bad);
    }
    offer().REGOLAZIONE = 0;
}

} // namespace
} // namespace zantest
