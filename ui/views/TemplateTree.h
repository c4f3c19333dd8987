#pragma once
// CTemplateTree: the tree of the start wizard's template page. Under the
// product-line root and the template root it lists the template offers by
// customer and, under each, the template unit rows that fit the current
// unit's type, arrangement and treatment. Each item keeps its ids whole:
// the offer id, or the unit row's id and its return split position.
#include <QTreeWidget>

namespace zan {

class COffer;
namespace db {
class Database;
}

class CTemplateTree : public QTreeWidget {
    Q_OBJECT
public:
    // What an item is.
    enum Livello { RadiceLinea = 0, RadiceTemplate = 1, Offerta = 2, Riga = 3 };
    // Item data roles: the id (Qt::UserRole: 0 and 2222 for the roots, the
    // offer id, the unit row id), the return split position of a unit row
    // and the level.
    static constexpr int kRuoloId = Qt::UserRole;
    static constexpr int kRuoloPosRipresa = Qt::UserRole + 1;
    static constexpr int kRuoloLivello = Qt::UserRole + 2;
    // The tree's own images: the template root, the template root with
    // offers, a unit row.
    enum Immagine { ImmagineRadice = 0, ImmagineRadicePiena = 1, ImmagineRiga = 2 };

    explicit CTemplateTree(QWidget* parent = nullptr);

    // Rebuilds the whole tree from the template database for the unit's
    // type, arrangement and treatment, expands every branch and selects the
    // product-line root.
    void FillTree(const COffer& offer, const db::Database& templateDb, int lineaProdotto);

    static int Id(const QTreeWidgetItem* item);
    static int PosRipresa(const QTreeWidgetItem* item);
    static Livello LivelloDi(const QTreeWidgetItem* item);
    // The image index an item shows (-1: the default).
    static int ImmagineDi(const QTreeWidgetItem* item);

private:
    void impostaImmagine(QTreeWidgetItem* item, int immagine);
    QList<QIcon> m_immagini;
};

} // namespace zan
