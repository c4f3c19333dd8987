#pragma once
// CDlgVentGraph: the fan chart of a fan section, with the print language and
// the commands that print it (to the PDF printer, to the current printer, or
// as a preview). The printout is a report of the report layer, which
// installs the print handler.
#include "airprops/treatment/FanChartSection.h"
#include "platform/db/Database.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class CFanGraphWnd;
namespace zan {
class Profile;
}
namespace zan::controls {
class CDAOCombo;
}

class CDlgVentGraph : public QDialog {
    Q_OBJECT
public:
    explicit CDlgVentGraph(QWidget* parent = nullptr);
    ~CDlgVentGraph() override;

    // Stored by the caller before the dialog is shown.
    IFanChartSection* m_pSezione = nullptr;

    // Where the report comes from and goes to.
    struct PrintSettings {
        QString reportFolder;    // the layouts
        QString documentsFolder; // the PDF files go below it
        int productLine = 1;
    };
    void SetPrintSettings(const PrintSettings& settings) { m_print = settings; }
    void SetLanguageDatabase(const zan::db::Database& db) {
        m_language = db;
        m_bLanguageSet = true;
    }
    void SetProfile(const zan::Profile* profile) { m_profile = profile; }
    // What the report layer needs to print the chart.
    struct PrintRequest {
        int kind = 1; // 1 the PDF printer, 2 the current printer, 3 the preview
        IFanChartSection* section = nullptr;
        PrintSettings settings;
        QString userName; // Options "UserName"
    };
    // Prints the request; true when printed (or shown), with the PDF file
    // written for kind 1. Failures are told by the handler.
    using PrintHandler = std::function<bool(const PrintRequest& request, QString* pdfPath)>;
    void SetPrintHandler(PrintHandler handler) { m_printHandler = std::move(handler); }
    // The handler of dialogs that were given none (the window layer installs it).
    static void SetDefaultPrintHandler(PrintHandler handler);

    CFanGraphWnd* Chart() const { return m_chart; }
    zan::controls::CDAOCombo* LanguageCombo() const { return m_languages; }
    QWidget* Control(int id) const;

    // Printing: 1 the PDF printer, 2 the current printer, 3 the preview.
    bool Print(int kind);
    // The PDF written by the last print of kind 1.
    const QString& LastPdf() const { return m_lastPdf; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Initialise();

    CFanGraphWnd* m_chart;
    zan::controls::CDAOCombo* m_languages;
    std::map<int, QWidget*> m_byId;
    PrintSettings m_print;
    zan::db::Database m_language;
    bool m_bLanguageSet = false;
    const zan::Profile* m_profile = nullptr;
    PrintHandler m_printHandler;
    QString m_lastPdf;
    bool m_bInitialised = false;
};
