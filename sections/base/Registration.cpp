// The base sections of every type the factory makes: until a kind's own
// folder registers its class, the type makes a base section carrying its id
// (a grid-based section where the kind has a data-grid layout), loading the
// data sheet its kind names where the table gives one. The indirect
// adiabatic plate exchanger carries the plate exchanger's id with its
// adiabatic flag set. Each carries the name of its kind: its description id
// and the name text of the program's language.
#include "foundation/text/Language.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionKinds.h"

namespace zan {

namespace {
std::unique_ptr<CBaseSect> creaBase(const TrattiSezione& t) {
    std::unique_ptr<CBaseSect> s;
    if (t.griglia) {
        s = std::make_unique<CBaseSectGrid>(t.idSezione);
        s->NomeFileGriglia = QString::fromLatin1(t.griglia);
    } else {
        s = std::make_unique<CBaseSect>();
        s->IdSezione = t.idSezione;
    }
    if (t.scheda) s->NomeFileGriglia = QString::fromLatin1(t.scheda);
    // The kind's name: its text id, and its screen text as the section's name.
    s->IdDescrizione = t.testoNome;
    if (t.testoNome >= 0) {
        const QString nome = theTextTable.Text(t.testoNome);
        if (!nome.trimmed().isEmpty()) s->NomeSezione = nome;
    }
    if (t.tipo == SezRecuperatoreAdiabatico) s->RecAdiabatico = 1;
    const QString picture = NomeImmagineBase(t.idSezione);
    if (!picture.isEmpty()) s->CaricaImmagine(picture);
    return s;
}
} // namespace

void RegistraSezioni_base(CRegistroSezioni& registro) {
    for (const TrattiSezione& t : TabellaTratti())
        if (t.famiglia != FamigliaSezione::Regolazione) registro.RegistraBase(t.tipo, creaBase);
}

} // namespace zan
