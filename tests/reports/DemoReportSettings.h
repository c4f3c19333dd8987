#pragma once
// The report settings the demo-offer tests print with: the staged report,
// picture and program folders, the documents in the test's own folder.

#include "reports/ReportDriver.h"
#include "sections/framework/BaseSect.h"
#include "tests/support/TestSupport.h"

#include <QString>

namespace zantest {

inline zan::ReportSettings DemoReportSettings(const QString& docFolder) {
    zan::ReportSettings s;
    s.reportFolder = zan::theCartellaReport();
    s.pictureFolder = stage(QStringLiteral("bmp")) + QLatin1Char('/');
    s.docFolder = docFolder + QLatin1Char('/');
    s.installationFolder = stage(QString()) + QLatin1Char('/');
    s.userName = QStringLiteral("demo");
    s.version = QStringLiteral("5.2");
    return s;
}

} // namespace zantest
