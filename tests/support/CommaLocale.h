#pragma once
// Switches the C library's locale to one that writes decimal commas
// (de_DE.UTF-8 or it_IT.UTF-8) for one test. When the machine has neither,
// the locale is compiled into a private folder with localedef; when that is
// impossible too, active() is false and the test skips its C-locale part.
#include <QString>

namespace zantest {

class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    bool active() const { return !name_.isEmpty(); }
    QString name() const { return name_; }

private:
    QString name_;
};

} // namespace zantest
