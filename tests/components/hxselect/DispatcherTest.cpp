// The dispatcher against scripted engines: routing by product code, the
// text calls answered from the engine of the last run, bounded texts, bad
// input and the error codes, serialised calls.
#include "components/hxselect/CHxSelect.h"
#include "components/hxselect/HxSelect.h"

#include <QDir>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <thread>

using namespace zan::hxselect;

namespace {

// Answers `count` results whose [1] is the result number and [2] the
// engine's tag; counts its runs and notices overlapping ones.
class Scripted final : public IMotoreSelezione {
public:
    Scripted(int count, double tag, QString model = "M", QString motor = "", QString warning = "")
        : count_(count), tag_(tag), model_(std::move(model)), motor_(std::move(motor)),
          warning_(std::move(warning)) {}
    int Seleziona(const InputRecord& in) override {
        if (inside_.fetch_add(1) != 0) overlapped_ = true;
        ++runs_;
        last_ = in;
        std::this_thread::yield();
        inside_.fetch_sub(1);
        return count_;
    }
    bool Risultato(int i, OutputRecord& out) const override {
        if (i < 1 || i > count_) return false;
        out.fill(0);
        out[1] = i;
        out[2] = tag_;
        out[3] = nan_ ? std::nan("") : 0;
        return true;
    }
    QString Modello(int i) const override { return model_ + QString::number(i); }
    QString Motore(int) const override { return motor_; }
    QString Avviso(int) const override { return warning_; }

    int count_;
    double tag_;
    QString model_, motor_, warning_;
    bool nan_ = false;
    std::atomic<int> inside_{0};
    std::atomic<bool> overlapped_{false};
    std::atomic<int> runs_{0};
    InputRecord last_{};
};

InputRecord Valid(int product) {
    InputRecord in{};
    in[0] = product;
    in[1] = in[5] = 5000;
    in[2] = 1.01325;
    return in;
}

struct Engines {
    CHxSelect hx{HxSettings{QDir::tempPath(), "/nonexistent/libwendrix.so"}};
    Scripted* plates = nullptr;
    Scripted* wheels = nullptr;
    Engines(int plateCount = 3, int wheelCount = 2) {
        auto p = std::make_unique<Scripted>(plateCount, 23, "P", "", "plate warning");
        auto w = std::make_unique<Scripted>(wheelCount, 31, "W", "motor 400 V");
        plates = p.get();
        wheels = w.get();
        hx.InstallaMotore(kPiastreOmbrivex, std::move(p));
        hx.InstallaMotore(kRotoriOmbrivex, std::move(w));
    }
};

TEST(HxDispatcher, RoutesByProductCodeAndAnswersTextsFromTheLastRun) {
    Engines e;
    ASSERT_EQ(e.hx.SelectRec(Valid(23)), 3);
    EXPECT_EQ(e.plates->runs_, 1);
    EXPECT_EQ(e.wheels->runs_, 0);
    EXPECT_EQ(e.plates->last_[1], 5000) << "the record reaches the engine as it was";
    OutputRecord out{};
    e.hx.GetRecResults(3, out);
    EXPECT_EQ(out[1], 3);
    EXPECT_EQ(out[2], 23);
    EXPECT_EQ(e.hx.RecModelInfo(2), "P2");

    ASSERT_EQ(e.hx.SelectRec(Valid(31)), 2);
    e.hx.GetRecResults(1, out);
    EXPECT_EQ(out[2], 31) << "the wheel engine answers now";
    EXPECT_EQ(e.hx.RecModelInfo(1), "W1");
    EXPECT_EQ(e.hx.RecMotorModelInfo(2), "motor 400 V");
    // The plates' third result is gone: the last run had two.
    e.hx.GetRecResults(3, out);
    EXPECT_EQ(out, OutputRecord{});
    EXPECT_EQ(e.hx.RecModelInfo(3), "");
}

TEST(HxDispatcher, AnIndexOutsideTheResultsAnswersNothing) {
    Engines e;
    ASSERT_EQ(e.hx.SelectRec(Valid(23)), 3);
    for (int i : {0, -1, 4, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        OutputRecord out;
        out.fill(7);
        e.hx.GetRecResults(i, out);
        EXPECT_EQ(out, OutputRecord{}) << i;
        EXPECT_EQ(e.hx.RecModelInfo(i), "") << i;
        EXPECT_EQ(e.hx.RecMotorModelInfo(i), "") << i;
        char16_t buffer[8] = {u'x', u'x'};
        e.hx.RecWarningInfo(i, buffer, 8);
        EXPECT_EQ(buffer[0], u'\0') << i;
    }
}

TEST(HxDispatcher, BadRecordsAreRefusedBeforeAnyEngineRuns) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        int slot;
        double value;
        int code;
    } cases[] = {
        {"NaN in a slot no engine reads", 77, nan, kErrDatiNonValidi},
        {"infinite outdoor flow", 5, inf, kErrDatiNonValidi},
        {"zero exhaust flow", 1, 0, kErrDatiNonValidi},
        {"negative outdoor flow", 5, -1, kErrDatiNonValidi},
        {"zero pressure", 2, 0, kErrDatiNonValidi},
        {"unknown product code", 0, 24, kErrProdottoSconosciuto},
        {"product code not a whole number", 0, 23.5, kErrProdottoSconosciuto},
        {"NaN product code", 0, nan, kErrProdottoSconosciuto},
    };
    for (const Case& c : cases) {
        Engines e;
        ASSERT_EQ(e.hx.SelectRec(Valid(23)), 3);
        InputRecord in = Valid(23);
        in[std::size_t(c.slot)] = c.value;
        EXPECT_EQ(e.hx.SelectRec(in), -c.code) << c.name;
        EXPECT_EQ(e.plates->runs_, 1) << c.name;
        EXPECT_FALSE(e.hx.UltimoErrore().isEmpty()) << c.name;
        EXPECT_EQ(e.hx.RecModelInfo(1), "") << c.name << ": a refused run leaves no results";
    }
}

TEST(HxDispatcher, EngineAnswersBecomeCountsOrErrors) {
    struct Case {
        int answer;
        int expected;
    } cases[] = {
        {0, 0},               // no result
        {500, 500},           // the most a run holds
        {501, -kErrLibreria}, // more than any engine holds
        {-1, -kErrRifiutato}, // -1 is an error, never a result
        {-922, -922},         // a maker's refusal keeps its code
        {-2502, -2502},
    };
    for (const Case& c : cases) {
        Engines e(c.answer);
        EXPECT_EQ(e.hx.SelectRec(Valid(23)), c.expected) << c.answer;
        if (c.expected <= 0) {
            EXPECT_EQ(e.hx.RecModelInfo(1), "") << c.answer;
        }
    }
    // The Hoval and ERI engines' codes pass as they are: their code 1 (bad
    // input) has its own error text.
    for (int product : {kPiastreHoval, kRotoriHoval, kPiastreERI}) {
        for (int answer : {-1, -2, -8, -11}) {
            Engines e;
            e.hx.InstallaMotore(product, std::make_unique<Scripted>(answer, product));
            EXPECT_EQ(e.hx.SelectRec(Valid(product)), answer) << product << " " << answer;
        }
    }
}

TEST(HxDispatcher, CatalogueEnginesWithoutTheirDataAnswerAClearError) {
    Engines e;
    QDir empty(QDir::tempPath());
    EXPECT_NE(e.hx.SetCustomerCodeHoval("main", "pt", "/nonexistent/hoval/", "rtn"), 0);
    e.hx.SetPricePathERI("/nonexistent/PriceERI.ceceri");
    for (int product : {17, 19, 20}) {
        EXPECT_EQ(e.hx.SelectRec(Valid(product)), -kErrMotoreAssente) << product;
        EXPECT_FALSE(e.hx.UltimoErrore().isEmpty()) << product;
    }
    // An installed engine serves the code.
    e.hx.InstallaMotore(kPiastreHoval, std::make_unique<Scripted>(1, 17));
    EXPECT_EQ(e.hx.SelectRec(Valid(17)), 1);
}

TEST(HxDispatcher, TextsAreCutAtACharacterBoundary) {
    const QString clef = QString::fromUtf16(u"\U0001D11E"); // two UTF-16 units
    Engines e;
    e.hx.InstallaMotore(kRotoriOmbrivex,
                        std::make_unique<Scripted>(1, 31, QString(300, u'm'), QString(37, u'x') + clef,
                                                   QString(98, u'w') + clef + "tail"));
    ASSERT_EQ(e.hx.SelectRec(Valid(31)), 1);
    EXPECT_EQ(e.hx.RecModelInfo(1).size(), 199) << "a plate model keeps 199 characters and its terminator";
    EXPECT_EQ(e.hx.RecMotorModelInfo(1), QString(37, u'x')) << "the pair does not fit the 38th place";

    char16_t buffer[kWarningChars + 4];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    e.hx.RecWarningInfo(1, buffer, kWarningChars);
    EXPECT_EQ(QString::fromUtf16(buffer), QString(98, u'w')) << "99 units would split the pair";
    EXPECT_EQ(buffer[kWarningChars], u'#') << "nothing written past the buffer";
    e.hx.RecWarningInfo(1, buffer, 1);
    EXPECT_EQ(buffer[0], u'\0');
    e.hx.RecWarningInfo(1, nullptr, 100); // no buffer: nothing happens
    e.hx.RecWarningInfo(1, buffer, 0);

    // An engine's text that already ends in half a pair loses the half.
    const QString half = clef.left(1);
    e.hx.InstallaMotore(kRotoriOmbrivex,
                        std::make_unique<Scripted>(1, 31, "m", QString(30, u'x') + half, "w" + half));
    ASSERT_EQ(e.hx.SelectRec(Valid(31)), 1);
    EXPECT_EQ(e.hx.RecMotorModelInfo(1), QString(30, u'x'));
    e.hx.RecWarningInfo(1, buffer, kWarningChars);
    EXPECT_EQ(QString::fromUtf16(buffer), "w");
}

TEST(HxDispatcher, NonFiniteResultValuesReachNoRecord) {
    Engines e;
    e.plates->nan_ = true;
    ASSERT_EQ(e.hx.SelectRec(Valid(23)), 3);
    OutputRecord out{};
    e.hx.GetRecResults(1, out);
    for (double v : out)
        EXPECT_TRUE(std::isfinite(v));
}

TEST(HxDispatcher, RunsFromSeveralThreadsNeverOverlap) {
    Engines e(5);
    std::vector<std::thread> threads;
    std::atomic<int> bad{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int k = 0; k < 200; ++k) {
                if (e.hx.SelectRec(Valid(23)) != 5) ++bad;
                OutputRecord out{};
                e.hx.GetRecResults(1, out);
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(e.plates->runs_, 800);
    EXPECT_FALSE(e.plates->overlapped_);
}

TEST(HxDispatcher, SettingsResolveInsideTheProgramFolder) {
    struct Case {
        const char* setting;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {".\\HOVAL2040\\", "/opt/zan/HOVAL2040"},
        {"HOVAL2040/", "/opt/zan/HOVAL2040"},
        {"/data/hoval/", "/data/hoval"},
        {"..\\x", "/opt/x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveSetting(c.setting, "/opt/zan"), c.expected) << c.setting;
}

TEST(HxDispatcher, TheProgramsComponentCanBeReplacedAndRestored) {
    IHxSelect& own = theHxSelect();
    auto fake = std::make_unique<CHxSelect>(HxSettings{QDir::tempPath(), {}});
    CHxSelect* raw = fake.get();
    EXPECT_EQ(SetHxSelect(std::move(fake)), nullptr);
    EXPECT_EQ(&theHxSelect(), raw);
    std::unique_ptr<IHxSelect> back = SetHxSelect(nullptr);
    EXPECT_EQ(back.get(), raw);
    EXPECT_EQ(&theHxSelect(), &own);
}

TEST(HxDispatcher, TheWheelLibraryPathComesFromOneSetting) {
    EXPECT_EQ(CHxSelect(HxSettings{"/opt/zan", "/x/libwendrix.so"}).WheelLibraryPath(), "/x/libwendrix.so");
    qunsetenv("ZAN_WENDRIX_LIBRARY");
    EXPECT_EQ(CHxSelect(HxSettings{"/opt/zan", {}}).WheelLibraryPath(), "/opt/zan/libwendrix.so");
    qputenv("ZAN_WENDRIX_LIBRARY", "/env/libwendrix.so");
    EXPECT_EQ(CHxSelect(HxSettings{"/opt/zan", {}}).WheelLibraryPath(), "/env/libwendrix.so");
    qunsetenv("ZAN_WENDRIX_LIBRARY");
}

} // namespace

namespace {

TEST(HxStartUp, TheProgramsRegistryIsNamedUnlessTheUserNamedOne) {
    const QByteArray old = qgetenv("ZAN_CLASS_REGISTRY");
    const bool had = qEnvironmentVariableIsSet("ZAN_CLASS_REGISTRY");
    qunsetenv("ZAN_CLASS_REGISTRY");
    EXPECT_TRUE(ImpostaRegistroClassi("/opt/zan"));
    EXPECT_EQ(qgetenv("ZAN_CLASS_REGISTRY"), "/opt/zan/Classes.reg");
    qputenv("ZAN_CLASS_REGISTRY", "/home/me/my.reg");
    EXPECT_FALSE(ImpostaRegistroClassi("/opt/zan"));
    EXPECT_EQ(qgetenv("ZAN_CLASS_REGISTRY"), "/home/me/my.reg");
    qputenv("ZAN_CLASS_REGISTRY", "");
    EXPECT_TRUE(ImpostaRegistroClassi("/opt/zan")) << "an empty setting names no registry";
    if (had) {
        qputenv("ZAN_CLASS_REGISTRY", old);
    } else {
        qunsetenv("ZAN_CLASS_REGISTRY");
    }
}

TEST(HxStartUp, TheWheelLibrarysAnswerSaysWhyItDoesNotLoad) {
    EXPECT_TRUE(StatoLibreriaRotori("libwendrix.so").contains("absolute path"));
    EXPECT_TRUE(StatoLibreriaRotori("").contains("absolute path"));
    EXPECT_TRUE(StatoLibreriaRotori("/nonexistent/libwendrix.so").contains("does not load"));
}

} // namespace
