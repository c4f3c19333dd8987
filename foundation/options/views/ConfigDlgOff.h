#pragma once
// The archive paths dialog: lets the user repair the shared databases folder
// and the offers database folder when start-up cannot reach them. OK accepts
// the folders only when "macchine.mdb" and "offerte.mdb" can be read in them,
// and only then writes both to the profile; a refused folder keeps the
// dialog open with a message and leaves the profile as it was.
#include "foundation/options/OptionsSettings.h"

#include <QDialog>

class QLabel;

namespace zan::options {

class CFolderEdit;

class CConfigDlgOff : public QDialog {
    Q_OBJECT
public:
    explicit CConfigDlgOff(const OptionsContext& ctx, QWidget* parent = nullptr);

    // Texts built in (Italian for the working language "Italiano", English
    // otherwise) instead of texts of the language database; set before
    // showing the dialog.
    bool m_bBuiltInTexts = false;
    // True after Cancel, or when the last OK found a folder unusable.
    bool m_bFailed = false;

    QString m_strSharedFolder;
    QString m_strOffersFolder;

    // Reads the folders and puts texts and values into the controls; exec()
    // runs it first.
    void InitDialog();
    int exec() override;

    void OnOK();
    void OnCancel();

    CFolderEdit* SharedEdit() const { return m_shared; }
    CFolderEdit* OffersEdit() const { return m_offers; }

protected:
    void reject() override;

private:
    OptionsContext m_ctx;
    CFolderEdit* m_shared;
    CFolderEdit* m_offers;
    QLabel* m_sharedLabel;
    QLabel* m_offersLabel;
    bool m_bInitDone = false;
};

} // namespace zan::options
