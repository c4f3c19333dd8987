#include "cad3d/Integrator.h"

namespace zan::cad3d {

QString NomeFileSicuro(const QString& name) {
    QString out = name;
    for (QChar& c : out)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f) c = u'_';
    if (out.startsWith(u'.')) out.prepend(u'_');
    return out;
}

} // namespace zan::cad3d
