#pragma once
// The three exports of the sheet-metal pane, without widgets: one drawing
// file per part of a tree, the sheet information text file, and the
// workshop workbook followed by the offer's workshop files. Failures are
// told through the notifier, naming the part or the file; the other parts
// are exported and no half-written file is left.
#include "production/AlberoLamiere.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace zan {

class Profile;

// What an export wrote and what it reported.
struct EsitoEsportazioneLamiere {
    QStringList file;   // the files written, in order
    QStringList errori; // the messages told
};

// One step of an export's progress (items passed, of the tree's count).
using AvanzamentoLamiere = std::function<void(int passati, int totale)>;

// ---- (EsportaLamiere.cpp) ----
// The unit's export folder name ("<year>-<name>-Off<year><number>-<ref>-<row>", cleaned).
QString NomeCartellaLamiereUnita(COffer& offerta);
// The base folder of the part drawings and the information file (profile
// Path\DWGLAMPATH, else the offer's drawing folders).
QString CartellaBaseLamiere(COffer& offerta, Profile* profile);

// One drawing file per part of the tree on tab `scheda`, each drawn by
// selecting its item (SelezionaVoceLamiera) and saved by the drawing.
EsitoEsportazioneLamiere EsportaDxfLamiere(COffer& offerta, CDisegnoProduzione& disegno, const AlberoLamiere& albero,
                                           int scheda, const QString& cartellaBase,
                                           const AvanzamentoLamiere& avanzamento = {});
// The sheet information file of the tree on tab `scheda`.
EsitoEsportazioneLamiere EsportaInfoLamierati(COffer& offerta, const AlberoLamiere& albero, int scheda,
                                              const QString& cartellaBase,
                                              const AvanzamentoLamiere& avanzamento = {});
// The workshop workbook (.xlsx) into `cartellaExcel`, then the offer's
// workshop files.
EsitoEsportazioneLamiere EsportaExcelOfficina(COffer& offerta, Profile* profile, const QString& cartellaExcel);

} // namespace zan
