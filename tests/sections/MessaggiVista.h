#pragma once
// The messages sections send to their views, recorded in place of the views'
// sender while the recorder lives (the model tests have no windows). A
// section needs a view to send to: a test gives it a stand-in address,
// which is only compared, never reached.
#include "sections/framework/ViewServices.h"

#include <tuple>
#include <vector>

namespace zantest {

class MessaggiVista {
public:
    using Messaggio = std::tuple<zan::CTabFormView*, unsigned, zan::WParam, zan::LParam>;

    MessaggiVista() : prima_(zan::ImpostaInoltroVista(&registra)) { ricevuti().clear(); }
    ~MessaggiVista() { zan::ImpostaInoltroVista(prima_); }
    MessaggiVista(const MessaggiVista&) = delete;
    MessaggiVista& operator=(const MessaggiVista&) = delete;

    static std::vector<Messaggio>& ricevuti() {
        static std::vector<Messaggio> r;
        return r;
    }
    // A stand-in view address for a section.
    static zan::CTabFormView* finta() {
        static int vista = 0;
        return reinterpret_cast<zan::CTabFormView*>(&vista);
    }

private:
    static zan::LResult registra(zan::CTabFormView* v, unsigned code, zan::WParam w, zan::LParam l) {
        ricevuti().emplace_back(v, code, w, l);
        return 1;
    }
    zan::InoltroVista prima_;
};

} // namespace zantest
