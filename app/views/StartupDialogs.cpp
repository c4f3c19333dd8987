#include "app/views/StartupDialogs.h"

#include "app/ZanApp.h"
#include "foundation/options/views/ConfigDlgOff.h"
#include "platform/profile/Profile.h"

namespace zan {

void InstallStartupDialogs(CZanStartup& startup) {
    startup.m_archiveDialog = [](CZanStartup& s) {
        QString language = s.profile().GetProfileString(QStringLiteral("Options"), QStringLiteral("Language"),
                                                        QStringLiteral("Italiano"));
        options::OptionsContext ctx;
        ctx.profile = &s.profile();
        ctx.productLine = s.ProductLine();
        ctx.programFolder = s.ProgramFolder();
        ctx.workingLanguage = &language;
        options::CConfigDlgOff dlg(ctx);
        dlg.m_bBuiltInTexts = true;
        dlg.exec();
        return !dlg.m_bFailed;
    };
}

} // namespace zan
