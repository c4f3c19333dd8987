#pragma once
// Stand-ins for the omega and panel placement and the part builders, so
// that the unit build and the module assembly are tested on their own: the
// profile builder copies the fixture profile "profilo" of the template
// folder, sets its length and records what it was asked for.
#include <QString>
#include <QStringList>

namespace zantest::standin {

struct Richiesta {
    QString name;
    double length;
    short module, mode;
    QString folder;
};

std::vector<Richiesta>& Pezzi();
// The axis letter (last letter of the name) whose parts fail ("-1"); 0 none.
inline char fallisce = 0;

} // namespace zantest::standin
