// Qt's own texts follow the program's language: the standard buttons of a
// dialog are Italian in the Italian program and English again in the
// English one; a language Qt has no translation for leaves them English.
#include "app/QtTranslations.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLibraryInfo>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

QStringList standardButtons() {
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close |
                         QDialogButtonBox::Yes | QDialogButtonBox::No);
    QStringList texts;
    for (auto b : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Close,
                   QDialogButtonBox::Yes, QDialogButtonBox::No})
        texts << box.button(b)->text().remove(u'&');
    return texts;
}

TEST(QtTranslations, TheLanguagesOfTheLanguageDatabaseNameTheirLocales) {
    EXPECT_EQ(LocaleOfLanguage(QStringLiteral("Italiano")).language(), QLocale::Italian);
    EXPECT_EQ(LocaleOfLanguage(QStringLiteral("English")).language(), QLocale::English);
    EXPECT_EQ(LocaleOfLanguage(QStringLiteral(" deutsch ")).language(), QLocale::German);
    EXPECT_EQ(LocaleOfLanguage(QStringLiteral("Italian")).language(), QLocale::Italian);
    for (const char* none : {"", "Klingonese", "Uso Interno"})
        EXPECT_EQ(LocaleOfLanguage(QString::fromUtf8(none)).language(), QLocale::C) << none;
}

TEST(QtTranslations, TheStandardButtonsSpeakTheProgramsLanguage) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QDir(folder).exists(QStringLiteral("qtbase_it.qm")))
        GTEST_SKIP() << "Qt's Italian translation is not installed in " << folder.toStdString();
    const QStringList english = standardButtons();
    ASSERT_EQ(english, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Close"),
                                    QStringLiteral("Yes"), QStringLiteral("No")}));

    ASSERT_TRUE(InstallQtTranslations(QStringLiteral("Italiano")));
    EXPECT_EQ(standardButtons(),
              (QStringList{QStringLiteral("OK"), QStringLiteral("Annulla"), QStringLiteral("Chiudi"),
                           QStringLiteral("Sì"), QStringLiteral("No")}));

    // Another language replaces it; one Qt cannot translate leaves English.
    InstallQtTranslations(QStringLiteral("English"));
    EXPECT_EQ(standardButtons(), english);
    ASSERT_TRUE(InstallQtTranslations(QStringLiteral("Italiano")));
    EXPECT_FALSE(InstallQtTranslations(QStringLiteral("Klingonese")));
    EXPECT_EQ(standardButtons(), english);
}

} // namespace
} // namespace zantest
