/*
 * Turns a wall panel's development into a panel-list record and decides whether a further
 * development belongs to that record. A new kind is filled by AssignSvilPann and then counted by
 * AggiungiOccorrenza; a later panel must pass both IsEqualSvilPann and StesseLavorazioni before it
 * is only counted.
 */
#include "casing/PanelRecords.h"

#include <algorithm>

namespace zan {

bool lavPann::IsEqual(const lavPann& o) const {
    return tipo == o.tipo && x == o.x && y == o.y && z == o.z && sx == o.sx && sy == o.sy &&
           tipoForo == o.tipoForo;
}

bool svilPann::HasOpening() const {
    for (const lavPann& l : lavorazioni)
        if (l.tipo == 1 || l.tipo == 2) return true;
    return false;
}

void PannelliDim::AssignSvilPann(const svilPann& d) {
    luceX = d.lucex;
    luceY = d.lucey;
    nettoX = d.x;
    nettoY = d.y;
    sviluppoX = sviluppoY = 0;
    // Provisional: the first AggiungiOccorrenza sets the quantity from the emptied riferimenti, so
    // it stays 1 and does not become 2.
    quantita = 1;
    marcatore = 0;
    codice = d.codice;
    nome = d.nome;
    bDoor = d.bDoor;
    doorType = d.doorType;
    tipopannello = d.tipopannello;
    inc = d.inc;
    link = d.link;
    numero = d.numero;
    posz = d.posz;
    nManiglie = d.nManiglie;
    oblo = d.oblo;
    micro = d.micro;
    riserva = d.riserva;
    gruppo = d.gruppo;
    flag = d.flag;
    for (int i = 0; i < 4; ++i)
        valori[i] = d.valori[i];
    valore = d.valore;
    parete = d.parete;
    spessore = d.spessore;
    spessoreLamInterno = d.spessoreLamInterno;
    spessoreLamEsterno = d.spessoreLamEsterno;
    matInterno = d.matInterno;
    matEsterno = d.matEsterno;
    Isolamento = d.Isolamento;
    facce.clear();
    riferimenti.clear();
    lavorazioni = d.lavorazioni;
}

// The net size is not compared. The development's valore must equal both valore and valoreUnione,
// so the caller has to set the latter after AssignSvilPann.
bool PannelliDim::IsEqualSvilPann(const svilPann& d) const {
    return tipopannello == d.tipopannello && luceX == d.lucex && luceY == d.lucey && bDoor == d.bDoor &&
           Isolamento == d.Isolamento && matEsterno == d.matEsterno && matInterno == d.matInterno &&
           spessore == d.spessore && doorType == d.doorType && nManiglie == d.nManiglie &&
           spessoreLamEsterno == d.spessoreLamEsterno && spessoreLamInterno == d.spessoreLamInterno &&
           oblo == d.oblo && riserva == d.riserva && gruppo == d.gruppo && link == d.link &&
           valore == d.valore && valoreUnione == d.valore;
}

bool PannelliDim::StesseLavorazioni(const svilPann& d) const {
    if (lavorazioni.size() != d.lavorazioni.size()) return false;
    // Marks stop one machining from serving twice: a record with A and B against a development
    // with A and A fails at the second A. Taking the first free match is enough, since equal
    // machinings are interchangeable.
    std::vector<bool> usata(lavorazioni.size(), false);
    for (const lavPann& l : d.lavorazioni) {
        size_t i = 0;
        while (i < lavorazioni.size() && (usata[i] || !lavorazioni[i].IsEqual(l)))
            ++i;
        if (i == lavorazioni.size()) return false;
        usata[i] = true;
    }
    return true;
}

// Two panels at 1A and one at 2B give counts 2 and 1 and quantity 3. A repeated riferimento is not
// detected and counts again.
void PannelliDim::AggiungiOccorrenza(const QString& faccia, int riferimento) {
    auto f =
        std::find_if(facce.begin(), facce.end(), [&](const panelFace& e) { return e.etichetta == faccia; });
    if (f != facce.end())
        ++f->conta;
    else
        facce.push_back({faccia, 1});
    riferimenti.push_back(riferimento);
    quantita = int(riferimenti.size());
}

} // namespace zan
