/*
 * Hands start-up its archive-path, about and version-check dialogs as callbacks stored in
 * CZanStartup. Each callback gets the start-up object as its argument, so profile, brand data and
 * databases are read when it is called, not when it is installed.
 */
#include "app/views/StartupDialogs.h"

#include "app/VersionCheck.h"
#include "app/ZanApp.h"
#include "app/views/DlgCheckVersion.h"
#include "foundation/db/DataSource.h"
#include "foundation/options/views/ConfigDlgOff.h"
#include "platform/profile/Profile.h"
#include "sections/framework/StartupTables.h"

namespace zan {

AboutInfo AboutInfoOf(CZanStartup& s) {
    std::vector<AboutLink> links;
    for (const infoCfgURLSel& u : theTabelleAvvio().URLSel())
        links.push_back({u.IDURL, u.TITOLO, u.PERCORSO});
    AboutInfo info = AboutInfoFromProfile(s.profile(), s.m_strProgramFile, std::move(links));
    info.caption = s.Info().brandNameF;
    info.brandLine = s.Info().brandDittaDisp;
    return info;
}

void InstallStartupDialogs(CZanStartup& startup, ArchiveDialogScript script) {
    startup.m_archiveDialog = [script](CZanStartup& s) {
        if (!script && CZanStartup::Headless()) return false;
        options::CConfigDlgOff dlg(s.m_optionsContext);
        dlg.m_bBuiltInTexts = true;
        if (script) {
            // exec is not run on this path, so the dialog is initialised explicitly before the
            // script edits it.
            dlg.InitDialog();
            script(dlg);
        } else {
            dlg.exec();
        }
        // m_bFailed decides for both paths; the return value of exec is not used.
        return !dlg.m_bFailed;
    };
    startup.m_aboutBox = [](CZanStartup& s) {
        CAboutDlg dlg(AboutInfoOf(s));
        if (!CZanStartup::Headless()) dlg.exec();
    };
    startup.m_versionCheck = [](CZanStartup& s) {
        VersionCheckContext ctx;
        ctx.programFolder = s.ProgramFolder();
        ctx.profile = &s.profile();
        ctx.dbVerMac = s.Info().dbVerMac;
        ctx.dbVerLan = s.Info().dbVerLan;
        ctx.dbVerPrz = s.Info().dbVerPrz;
        // The language name, Italiano when the profile has no entry; language_ below is the
        // database.
        ctx.language = s.profile().GetProfileString(QStringLiteral("Options"), QStringLiteral("Language"),
                                                    QStringLiteral("Italiano"));
        // These pointers lead into the start-up object, while ctx and check live only for this
        // call.
        ctx.macchine = &s.m_dbMacchine;
        ctx.language_ = &s.m_dbLanguage;
        ctx.offerte = &s.m_dbOfferte;
        ctx.prezzi = &s.m_dbPrezzi;
        ctx.offersSource = &dsOfferte;
        CVersionCheck check(ctx);
        return CheckVersions(check, s.m_strProgramFile, 2010, QStringLiteral("SharedMDBPathNew"),
                             !CZanStartup::Headless());
    };
}

} // namespace zan
