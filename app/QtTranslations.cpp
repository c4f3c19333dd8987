#include "app/QtTranslations.h"

#include "foundation/text/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace zan {

namespace {

// The texts of the lower layers, which know no text table and give what
// the user reads through Qt's translation: each is a text of the screen
// language's table.
struct TestoTradotto {
    const char* context;
    const char* source;
    qint32 id;
};
constexpr TestoTradotto kTestiTradotti[] = {
    {"AtomicFile", "Unable to create the folder %1", 37531},
    {"AtomicFile", "Unable to write %1", 37532},
    {"AtomicFile", "Read-only file system", 37592},
    {"AtomicFile", "Disk quota exceeded", 37593},
    {"AtomicFile", "File too large", 37594},
    {"AtomicFile", "Input/output error", 37595},
    {"CProgressBar", "Ready", 37596},
};

class CTextTableTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (!context || !source) return {};
        for (const TestoTradotto& t : kTestiTradotti)
            if (qstrcmp(context, t.context) == 0 && qstrcmp(source, t.source) == 0)
                return theTextTable.TextOr(t.id, QString());
        return {};
    }
};

} // namespace

QLocale LocaleOfLanguage(const QString& language) {
    const QString name = language.trimmed();
    if (name.isEmpty()) return QLocale::c();
    for (int l = QLocale::AnyLanguage + 1; l <= QLocale::LastLanguage; ++l) {
        const auto lang = QLocale::Language(l);
        if (QLocale::languageToString(lang).compare(name, Qt::CaseInsensitive) == 0) return QLocale(lang);
        const QLocale locale(lang);
        if (locale.language() == lang && locale.nativeLanguageName().compare(name, Qt::CaseInsensitive) == 0)
            return locale;
    }
    return QLocale::c();
}

bool InstallQtTranslations(const QString& language) {
    // The lower layers' texts follow the screen language's table, whatever
    // it is.
    static CTextTableTranslator* ours = [] {
        auto* t = new CTextTableTranslator(QCoreApplication::instance());
        QCoreApplication::installTranslator(t);
        return t;
    }();
    Q_UNUSED(ours);
    // One translation of Qt's own for the program's life, replaced when the
    // language changes.
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QLocale locale = LocaleOfLanguage(language);
    if (locale.language() == QLocale::C) return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (!QCoreApplication::installTranslator(translator.get())) return false;
    installed = std::move(translator);
    return true;
}

} // namespace zan
