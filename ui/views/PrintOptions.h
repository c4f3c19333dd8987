#pragma once
// The print options asked before the offer is printed or previewed: print
// language, PDF export and its kind, summary and discount, chart, prices
// and, once those outputs exist, the offer document and the CAD drawing.
// The caller reads its own options after OK; the offer's print flags are
// written into the offer, and Cancel leaves them as they were.
#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QLineEdit;

namespace zan {

class COffer;
class CZanDoc;
class Profile;
namespace db {
class Database;
}
namespace controls {
class CDAOCombo;
}

// What the dialog reads of the running program.
struct StampaTuttiContesto {
    int usoInterno = 0;                              // Options\"Uso Interno"
    QString stampaLang = QStringLiteral("Italiano"); // Options\StampaLang
    const db::Database* lingue = nullptr;            // the language database (LINGUAGGI)
    // The outputs built so far: the offer document and the production drawing
    // (its print and DWG-file boxes).
    bool documentoWord = false;
    bool disegnoCad = false;
};
StampaTuttiContesto ContestoStampaTutti(const Profile* profile, int productLine);

class CDlgStampaTutti : public QDialog {
    Q_OBJECT
public:
    CDlgStampaTutti(CZanDoc& doc, StampaTuttiContesto contesto, QWidget* parent = nullptr);
    ~CDlgStampaTutti() override;

    int m_nMode = 1; // 3 preview, 1 print; set before DoModal

    // Read by the caller after OK.
    QString m_strLingua;
    int m_bStampaDisegno = 0; // 1168
    int m_bEsportaPdf = 0;    // 1169
    double m_dSconto = 0;     // 1009, per cent
    int m_bCreaWord = 0;      // 1228
    int m_bSoloWord = 0;      // 1229
    int m_nTipoPdf = 0;       // 1295: 0, 1 or 2

    void OnInitDialog();
    int DoModal();
    void OnOK();
    void done(int result) override;

    // The data exchange: controls into the fields and the offer (true), or
    // back into the controls (false).
    void UpdateData(bool salva);

    void OnStampaRiepilogo();
    void OnCreaWord();
    void OnTipoPdf();
    void OnLingua();
    // Leaving the discount edit: empty is 0, a decimal comma a point; a text
    // that is no number is refused with a message and the last discount shown.
    void OnScontoKillFocus();

    template <class T = QWidget> T* Control(int id) const { return findChild<T*>(QString::number(id)); }
    COffer& Offer() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CZanDoc& m_doc;
    StampaTuttiContesto m_contesto;
    // The offer's six print flags when the dialog opened (put back on Cancel).
    std::array<int, 6> m_copia{};
    bool m_bCopia = false;
    bool m_bInizializzato = false;
};

// The print-all command's dialog: the options for printing (mode 1) or
// previewing (3) the offer; QDialog::Accepted when the caller goes on.
int RunPrintOptions(CDlgStampaTutti& dialog);

} // namespace zan
