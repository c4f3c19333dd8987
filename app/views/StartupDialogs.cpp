#include "app/views/StartupDialogs.h"

#include "app/VersionCheck.h"
#include "app/ZanApp.h"
#include "app/views/DlgCheckVersion.h"
#include "foundation/db/DataSource.h"
#include "foundation/options/views/ConfigDlgOff.h"
#include "platform/profile/Profile.h"

namespace zan {

void InstallStartupDialogs(CZanStartup& startup, ArchiveDialogScript script) {
    startup.m_archiveDialog = [script](CZanStartup& s) {
        if (!script && CZanStartup::Headless()) return false;
        options::CConfigDlgOff dlg(s.m_optionsContext);
        dlg.m_bBuiltInTexts = true;
        if (script) {
            dlg.InitDialog();
            script(dlg);
        } else {
            dlg.exec();
        }
        return !dlg.m_bFailed;
    };
    startup.m_versionCheck = [](CZanStartup& s) {
        VersionCheckContext ctx;
        ctx.programFolder = s.ProgramFolder();
        ctx.profile = &s.profile();
        ctx.dbVerMac = s.Info().dbVerMac;
        ctx.dbVerLan = s.Info().dbVerLan;
        ctx.dbVerPrz = s.Info().dbVerPrz;
        ctx.language = s.profile().GetProfileString(QStringLiteral("Options"), QStringLiteral("Language"),
                                                    QStringLiteral("Italiano"));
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
