/*
 * Builds a two-root tree from the template database and answers later questions about an item from
 * the data stored on it. FillTree passes the offer's three machine fields to LeggiTemplate and
 * turns the result into offer items with their unit rows below. The static readers take any item,
 * or null, and look in the roles FillTree wrote, so they need no tree and no database.
 */
#include "ui/views/TemplateTree.h"

#include "foundation/options/views/Themes.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "ui/TemplateTree.h"

#include <QHeaderView>

namespace zan {

namespace {
// Follows the three roles of the header; the four values must stay distinct, or one would
// overwrite another.
constexpr int kRuoloImmagine = Qt::UserRole + 3;
// The shared small-image list's folder, template and unit pictures.
constexpr int kImmaginiCondivise[] = {5, 18, 0};
} // namespace

CTemplateTree::CTemplateTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setIconSize(QSize(16, 16));
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    // The position in m_immagini is the Immagine value: shared picture 5 lands at 0, 18 at 1 and 0
    // at 2. A missing picture still adds an empty icon, which keeps the later positions right.
    for (int i : kImmaginiCondivise)
        m_immagini << (i < theSharedImageList.size() ? theSharedImageList.at(i) : QIcon());
}

void CTemplateTree::impostaImmagine(QTreeWidgetItem* item, int immagine) {
    item->setData(0, kRuoloImmagine, immagine);
    item->setIcon(0, immagine >= 0 && immagine < m_immagini.size() ? m_immagini.at(immagine) : QIcon());
}

void CTemplateTree::FillTree(const COffer& offer, const db::Database& templateDb, int lineaProdotto) {
    // Deletes the old items, so item pointers kept from an earlier fill are no longer valid.
    clear();
    auto* linea = new QTreeWidgetItem(this, QStringList{TestoRadiceLinea(lineaProdotto)});
    linea->setData(0, kRuoloId, kDatiRadiceLinea);
    linea->setData(0, kRuoloLivello, RadiceLinea);
    // Stored explicitly, because an unset role would read back as 0, which is ImmagineRadice.
    linea->setData(0, kRuoloImmagine, -1);
    auto* radice = new QTreeWidgetItem(this, QStringList{theTextTable.Text(400080)});
    radice->setData(0, kRuoloId, kDatiRadiceTemplate);
    radice->setData(0, kRuoloLivello, RadiceTemplate);
    impostaImmagine(radice, ImmagineRadice);

    const ElencoTemplate elenco = LeggiTemplate(templateDb, offer.TIPO_MACCHINA, offer.DISPOSIZIONE_MACCHINA,
                                                offer.TRATTAMENTO_MACCHINA);
    if (elenco.esistonoOfferte) impostaImmagine(radice, ImmagineRadicePiena);
    for (const OffertaTemplate& o : elenco.offerte) {
        auto* voce = new QTreeWidgetItem(radice, QStringList{o.cliente});
        voce->setData(0, kRuoloId, o.idOffer);
        voce->setData(0, kRuoloLivello, Offerta);
        voce->setData(0, kRuoloImmagine, -1);
        for (const RigaTemplate& r : o.righe) {
            auto* riga = new QTreeWidgetItem(voce, QStringList{r.riferimento});
            riga->setToolTip(0, r.riferimento); // a long reference shows whole
            riga->setData(0, kRuoloId, r.idOfferRighe);
            riga->setData(0, kRuoloPosRipresa, r.posRipresa);
            riga->setData(0, kRuoloLivello, Riga);
            impostaImmagine(riga, ImmagineRiga);
        }
    }
    expandAll();
    // Changes the current item, so directly connected selection slots run before FillTree returns.
    setCurrentItem(linea);
}

// Offer ids and row ids share this role and may be equal; check LivelloDi before using the number.
int CTemplateTree::Id(const QTreeWidgetItem* item) {
    return item ? item->data(0, kRuoloId).toInt() : -1;
}

// Without the level test an offer or a root would give 0 from its unset role instead of -1.
int CTemplateTree::PosRipresa(const QTreeWidgetItem* item) {
    return item && LivelloDi(item) == Riga ? item->data(0, kRuoloPosRipresa).toInt() : -1;
}

// Null counts as the product-line root, so callers can treat no selection like that root.
CTemplateTree::Livello CTemplateTree::LivelloDi(const QTreeWidgetItem* item) {
    return item ? Livello(item->data(0, kRuoloLivello).toInt()) : RadiceLinea;
}

int CTemplateTree::ImmagineDi(const QTreeWidgetItem* item) {
    return item ? item->data(0, kRuoloImmagine).toInt() : -1;
}

} // namespace zan
