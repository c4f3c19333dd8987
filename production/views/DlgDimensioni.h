#pragma once
// The size dialogs of the production-information form: the module sizes,
// the unit's outer sizes, the silencer splitters and the fan's production
// settings. Each shows its model (production/DimDialoghi.h), writes the
// user's values into it and calls it; OK closes the dialog only when the
// model accepts the values. Labels take their texts from the language
// table by number.
#include "production/DimDialoghi.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zan {

// A number typed in an edit (an empty or unreadable edit reads 0).
double NumeroEdit(const QLineEdit* edit);

class CDlgDimModulo : public QDialog {
    Q_OBJECT
public:
    CDlgDimModulo(COffer& offerta, infoPannelliSezione& modulo, QWidget* parent = nullptr);
    CDlgDimModuloModel& modello() { return m_modello; }

public Q_SLOTS:
    void accept() override;

private:
    CDlgDimModuloModel m_modello;
    QLineEdit *m_base, *m_altezza, *m_lunghezza, *m_x, *m_y, *m_z;
    QComboBox *m_profilo, *m_spessore;
};

class CDlgSetDimZan : public QDialog {
    Q_OBJECT
public:
    explicit CDlgSetDimZan(COffer& offerta, QWidget* parent = nullptr);
    CDlgSetDimZanModel& modello() { return m_modello; }
    // Supply width, supply height, return width, return height (mm).
    std::array<double, 4> Dimensioni() const;

public Q_SLOTS:
    void accept() override;

private:
    CDlgSetDimZanModel m_modello;
    QLineEdit *m_baseMandata, *m_altezzaMandata, *m_baseRipresa, *m_altezzaRipresa;
};

class CDlgDimSilenziatore : public QDialog {
    Q_OBJECT
public:
    explicit CDlgDimSilenziatore(CSilenziatore& silenziatore, QWidget* parent = nullptr);
    CDlgDimSilenziatoreModel& modello() { return m_modello; }

public Q_SLOTS:
    void accept() override;

private:
    void MostraDistanza();
    CDlgDimSilenziatoreModel m_modello;
    QLineEdit *m_altezza, *m_distanza, *m_numero;
    QComboBox *m_larghezza, *m_laterale;
};

class CDlgVentilatore : public QDialog {
    Q_OBJECT
public:
    // Null: no fan section; the dialog shows its labels and OK closes it.
    explicit CDlgVentilatore(CVentMandata* ventilatore, QWidget* parent = nullptr);
    CDlgVentilatoreModel& modello() { return m_modello; }
    bool Cambiato() const { return m_modello.Cambiato; }

public Q_SLOTS:
    void accept() override;

private:
    CDlgVentilatoreModel m_modello;
    QLineEdit *m_diaframma, *m_spostamento, *m_altezza1, *m_altezza2;
    QComboBox *m_lista1, *m_lista2;
    QCheckBox* m_divisione;
};

} // namespace zan
