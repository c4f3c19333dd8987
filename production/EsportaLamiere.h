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
#include <utility>
#include <vector>

namespace zan {

class Profile;
class CBaseSect;

// What an export wrote and what it reported.
struct EsitoEsportazioneLamiere {
    QStringList file;   // the files written, in order
    QStringList errori; // the messages told
};

// One step of an export's progress (items passed, of the tree's count).
using AvanzamentoLamiere = std::function<void(int passati, int totale)>;

// The selection the DXF export draws each part by (SelezionaVoceLamiera
// unless a caller gives its own).
using SelezioneLamiera = std::function<bool(COffer&, CDisegnoProduzione&, int scheda, const VoceLamiera&,
                                            const std::vector<const VoceLamiera*>& antenati)>;

// What the workshop workbook reads of a coil section: its size class (50,
// 100 or 150; any other value: the coil is not counted). No function: the
// coil's own Taglia.
struct DatiOfficinaUnita {
    std::function<int(const CBaseSect&)> classeBatteria;
};

// ---- (EsportaLamiere.cpp) ----
// The unit's export folder name ("<year>-<name>-Off<year><number>-<ref>-<row>", cleaned).
QString NomeCartellaLamiereUnita(COffer& offerta);
// The base folder of the part drawings and the information file (profile
// Path\DWGLAMPATH, else the offer's drawing folders).
QString CartellaBaseLamiere(COffer& offerta, Profile* profile);

// One drawing file per part of the tree on tab `scheda`, each drawn by
// selecting its item (SelezionaVoceLamiera) and saved by the drawing.
EsitoEsportazioneLamiere EsportaDxfLamiere(COffer& offerta, CDisegnoProduzione& disegno,
                                           const AlberoLamiere& albero, int scheda,
                                           const QString& cartellaBase,
                                           const AvanzamentoLamiere& avanzamento = {},
                                           const SelezioneLamiera& seleziona = {});
// The sheet information file of the tree on tab `scheda`.
EsitoEsportazioneLamiere EsportaInfoLamierati(COffer& offerta, const AlberoLamiere& albero, int scheda,
                                              const QString& cartellaBase,
                                              const AvanzamentoLamiere& avanzamento = {});
// The workshop workbook (.xlsx) into `cartellaExcel`, then the offer's
// workshop files (into `cartellaOfficina`; empty: the product line's
// export folder).
EsitoEsportazioneLamiere EsportaExcelOfficina(COffer& offerta, Profile* profile, const QString& cartellaExcel,
                                              const DatiOfficinaUnita& dati = {},
                                              const QString& cartellaOfficina = {});
// The workbook's file name in `cartella` (the order reference, else the
// user name, year and number; cleaned); empty for a name that would leave
// the folder or that no file can have.
QString NomeFileOfficina(COffer& offerta, const QString& utente);
// The cells of the coil classes: the counts of the classes 50, 100 and 150,
// at most two written (count in L23, class in L24, then L26 and L27).
std::vector<std::pair<QString, double>> CelleClassiBatterie(int n50, int n100, int n150);

} // namespace zan
