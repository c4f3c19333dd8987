-- Offers database schema: offerte.mdb (offers), TEMPLATE-Jov.mdb (template
-- offers of product line 2), offerteTest.mdb (regression-test offers) and
-- offerteDemo.mdb (the demo offer) share it.
--
-- Rows of several tables are read by column position, so every table keeps
-- its column order; the numbers in the comments are the positions.
--
-- Every column declares one of six types, which name its kind to a program
-- that reads the schema (the offer transfer file writes each value by its
-- column's kind):
--   INTEGER    whole numbers and 0/1 flags
--   REAL       doubles
--   CURRENCY   money: a decimal number of currency units with at most four
--              decimals; readers round it to ten-thousandths
--   DATE TEXT  dates, as ISO text ("YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS")
--   MEMO TEXT  long texts (the unit row's notes, a glossary item's text)
--   TEXT       other texts
-- "DATE TEXT" and "MEMO TEXT" contain "TEXT", so their values keep text
-- affinity, as a plain TEXT column's do. Autonumber keys never reuse a
-- number (AUTOINCREMENT). Code and key texts compare without case (COLLATE
-- NOCASE). There are no foreign keys: the program removes child rows
-- itself, and the transfer-file import gives the rows new keys.

-- One row per offer.
CREATE TABLE "OFFERTE" (
    "IDOFFER"        INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "DataOfferta"    DATE TEXT,             -- 2 offer date
    "CLIENTE"        TEXT COLLATE NOCASE,   -- 3
    "IDCliente"      INTEGER,               -- 4
    "RIFERIMENTO"    TEXT COLLATE NOCASE,   -- 5 customer reference
    "ATTENZIONE"     TEXT,                  -- 6 attention line
    "OPER"           TEXT COLLATE NOCASE,   -- 7 user who saved the offer
    "INCOPIAA"       TEXT,                  -- 8 copy-to line
    "ANNO"           INTEGER,               -- 9
    "PROGR"          INTEGER,               -- 10 number within the year
    "LOCALITA"       TEXT,                  -- 11 place
    "IDAGENZIA"      INTEGER,               -- 12
    "ORIGINEUTENTE"  TEXT,                  -- 13 importing: exporting user and version
    "ORIGINEANNO"    INTEGER,               -- 14 importing: year in the exporting database
    "ORIGINEPROGR"   INTEGER,               -- 15 importing: number in the exporting database
    "ORIGINEFILE"    TEXT,                  -- 16 importing: path of the imported file
    "ordine"         TEXT,                  -- 17 order reference
    "totale"         CURRENCY,              -- 18 offer total
    "IDCOMPANY"      INTEGER,               -- 19
    "Resa"           INTEGER,               -- 20 delivery terms code
    "IDRegione"      INTEGER,               -- 21
    "REMOTEOPER"     TEXT COLLATE NOCASE,   -- 22 user of the shared copy
    "VERSIONE"       INTEGER,               -- 23
    "EXPORT"         INTEGER,               -- 24
    "LOCKED"         INTEGER,               -- 25
    "BLOBNAME"       TEXT COLLATE NOCASE,   -- 26 name of the shared copy in the cloud store
    "REVISIONE"      TEXT,                  -- 27
    "REMOTEANNO"     INTEGER,               -- 28
    "RIFERIMENTOSPV" TEXT,                  -- 29 SPV reference
    "REMOTEPROGR"    INTEGER                -- 30
);
CREATE INDEX "OFFERTE_ANNO_PROGR" ON "OFFERTE" ("ANNO", "PROGR");

-- One row per unit of an offer.
CREATE TABLE "OFFERTE_RIGHE" (
    "IDOFFERRIGHE"           INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDMacchina"             INTEGER, -- 2
    "IDOffer"                INTEGER, -- 3
    "VALIDITA"               TEXT, -- 4
    "RIFERIMENTO"            TEXT COLLATE NOCASE, -- 5
    "CONSEGNA"               TEXT, -- 6
    "PAGAMENTO"              TEXT, -- 7
    "GARANZIA"               TEXT, -- 8
    "NOTE"                   MEMO TEXT, -- 9 notes
    "IDValuta"               INTEGER, -- 10
    "cambio"                 REAL, -- 11
    "Portata"                INTEGER, -- 12
    "NumeroMacchina"         INTEGER, -- 13
    "sigla"                  TEXT COLLATE NOCASE, -- 14
    "Base"                   INTEGER, -- 15
    "Altezza"                INTEGER, -- 16
    "Alt1"                   INTEGER, -- 17
    "Base1"                  INTEGER, -- 18
    "AltezzaMacchina"        INTEGER, -- 19
    "PosRipresa"             INTEGER, -- 20
    "IDAhuRip"               INTEGER, -- 21
    "Portatarip"             INTEGER, -- 22
    "NumeroMacchinaRip"      INTEGER, -- 23
    "siglaRip"               TEXT COLLATE NOCASE, -- 24
    "Baserip"                INTEGER, -- 25
    "AltezzaRip"             INTEGER, -- 26
    "Alt1Rip"                INTEGER, -- 27
    "Base1Rip"               INTEGER, -- 28
    "Verticale"              INTEGER, -- 29
    "Zoomfactor"             INTEGER, -- 30
    "Rappyx"                 REAL, -- 31
    "PrintScaledPrn"         INTEGER, -- 32
    "DrawXScaledPrn"         INTEGER, -- 33
    "MatInterno"             INTEGER, -- 34
    "MatEsterno"             INTEGER, -- 35
    "Isolante"               INTEGER, -- 36
    "SpessorePannelli"       INTEGER, -- 37
    "Costruzione"            INTEGER, -- 38
    "Viteria"                INTEGER, -- 39
    "Tamponamenti"           INTEGER, -- 40
    "Serie"                  INTEGER, -- 41
    "Moltiplicatore"         REAL, -- 42
    "TRASPORTO"              TEXT, -- 43
    "Velgas"                 REAL, -- 44
    "VanoTecnico"            INTEGER, -- 45
    "Sconto"                 REAL, -- 46
    "NMACCHINE"              INTEGER, -- 47
    "RISERVA48"              INTEGER, -- 48
    "RISERVA49"              INTEGER, -- 49
    "POSMACCHINA"            INTEGER, -- 50
    "ESECUZIONE"             INTEGER, -- 51
    "Basamento"              INTEGER, -- 52
    "latoispezione"          INTEGER, -- 53
    "latoattacchi"           INTEGER, -- 54
    "AUTOGIUNZIONE"          INTEGER, -- 55
    "matBacinella"           INTEGER, -- 56
    "IMBALLAGGIO"            INTEGER, -- 57
    "PERCFILTRO"             REAL, -- 58
    "IDSERIE"                INTEGER, -- 59
    "TIPOEUROVENT"           INTEGER, -- 60
    "SETPARAMETRI"           INTEGER, -- 61
    "ESECVANOTECNICO"        INTEGER, -- 62
    "TIPOTRASPORTO"          INTEGER, -- 63
    "PIEDINIREG"             INTEGER, -- 64
    "TEMPESTESTERNA"         REAL, -- 65
    "UMESTESTERNA"           REAL, -- 66
    "PORTESTESTERNA"         REAL, -- 67
    "TEMPESTRICIR"           REAL, -- 68
    "UMESTRICIR"             REAL, -- 69
    "PORTESTRICIR"           REAL, -- 70
    "TEMPINVESTERNA"         REAL, -- 71
    "UMINVESTERNA"           REAL, -- 72
    "PORTINVESTERNA"         REAL, -- 73
    "TEMPINVRICIR"           REAL, -- 74
    "UMINVRICIR"             REAL, -- 75
    "PORTINVRICIR"           REAL, -- 76
    "CALCOLOPOST"            INTEGER, -- 77
    "CALCOLOREC"             INTEGER, -- 78
    "VERIFICAPOST"           INTEGER, -- 79
    "CALCOLOPOST2"           INTEGER, -- 80
    "TEMPPOST"               REAL, -- 81
    "POTPOST"                REAL, -- 82
    "TEMPPOST2"              REAL, -- 83
    "POTPOST2"               REAL, -- 84
    "VERIFICAFREDDA"         INTEGER, -- 85
    "TLINFREDDAVER"          REAL, -- 86
    "TLINCALDAVER"           REAL, -- 87
    "TEMPUSCITAFREDDAVER"    REAL, -- 88
    "CALCOLATRATTAMENTI"     REAL, -- 89
    "PREZZOPREC"             REAL, -- 90
    "STAMPASFP"              INTEGER, -- 91
    "LARGHEZZA_UTA"          REAL, -- 92
    "ALTEZZA_UTA"            REAL, -- 93
    "LUNGHEZZA_UTA"          REAL, -- 94
    "PESO_UTA"               REAL, -- 95
    "PREZZO_LISTINO"         REAL, -- 96
    "SUP_PANNELLI"           REAL, -- 97
    "ML_PROFILI"             REAL, -- 98
    "ML_OMEGA"               REAL, -- 99
    "PESO_CARPENTERIA"       REAL, -- 100
    "ORE_UTA"                REAL, -- 101
    "ALTITUDINE"             REAL, -- 102
    "ECO"                    INTEGER, -- 103
    "GRUPPISEZIONI"          INTEGER, -- 104
    "TIPO_MACCHINA"          INTEGER, -- 105
    "DISPOSIZIONE_MACCHINA"  INTEGER, -- 106
    "TRATTAMENTO_MACCHINA"   INTEGER, -- 107
    "REGOLAZIONE"            INTEGER, -- 108
    "IDTEMPLATE"             INTEGER, -- 109
    "IDTEMPLATERIGA"         INTEGER, -- 110
    "VERSIONEOFFERTA"        INTEGER, -- 111
    "TEMPDRYSUM"             REAL, -- 112
    "TEMPWETSUM"             REAL, -- 113
    "TEMPDEWSUM"             REAL, -- 114
    "COUNTRY"                REAL, -- 115
    "PLACE"                  REAL, -- 116
    "PANNINOXJov"            INTEGER, -- 117
    "CARPINOXJov"            INTEGER, -- 118
    "TEMPWDRYSUM"            REAL, -- 119
    "ESCLUDIF9"              INTEGER, -- 120
    "CODPRODF"               TEXT COLLATE NOCASE -- 121
);
CREATE INDEX "OFFERTE_RIGHE_IDOffer" ON "OFFERTE_RIGHE" ("IDOffer", "POSMACCHINA");

-- One row per section of a unit row.
CREATE TABLE "OFFERTA_SEZIONI" (
    "IDSezOfferta"    INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOfferRighe"    INTEGER,  -- 2
    "IDSezione"       INTEGER,  -- 3 section type
    "Posizione"       INTEGER,  -- 4 0-based index in the unit
    "Crea"            INTEGER,  -- 5
    "MoveOnTop"       INTEGER,  -- 6 0/1
    "IsRecAdiabatico" INTEGER,  -- 7 0/1
    "NOEUROVENT"      INTEGER   -- 8
);
CREATE INDEX "OFFERTA_SEZIONI_IDOfferRighe" ON "OFFERTA_SEZIONI" ("IDOfferRighe", "Posizione");

-- The chosen non-default option values of every section.
CREATE TABLE "SEZIONE_ACCESSORI" (
    "IDSezAccessorio" INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDSezOfferta"    INTEGER,  -- 2
    "IDOfferRighe"    INTEGER,  -- 3
    "IDAccessorio"    INTEGER,  -- 4 option id
    "IDValAccessorio" INTEGER,  -- 5 chosen value id
    "QtyAccessorio"   REAL      -- 6
);
CREATE INDEX "SEZIONE_ACCESSORI_IDSezOfferta" ON "SEZIONE_ACCESSORI" ("IDSezOfferta");
CREATE INDEX "SEZIONE_ACCESSORI_IDOfferRighe" ON "SEZIONE_ACCESSORI" ("IDOfferRighe");

-- The priced glossary items of a unit row (IDSEZOFFERTA holds the unit row key).
CREATE TABLE "OFFERTE GLOSSARIO" (
    "IDGLOSSARIO"  INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDSEZOFFERTA" INTEGER,   -- 2
    "DESCR"        TEXT,      -- 3
    "PREZZO"       CURRENCY,  -- 4 (cents kept: the price of a glossary item)
    "GLOSSARIO"    MEMO TEXT, -- 5
    "SCONTO"       INTEGER,   -- 6
    "NUMERO"       INTEGER    -- 7
);
CREATE INDEX "OFFERTE GLOSSARIO_IDSEZOFFERTA" ON "OFFERTE GLOSSARIO" ("IDSEZOFFERTA");

-- Additional prices of a unit row (IDOFFERTA holds the unit row key); no key of its own.
CREATE TABLE "EXTRA_PREZZI" (
    "DESCR"     TEXT,      -- 1
    "PREZZO"    CURRENCY,  -- 2
    "IDOFFERTA" INTEGER    -- 3
);
CREATE INDEX "EXTRA_PREZZI_IDOFFERTA" ON "EXTRA_PREZZI" ("IDOFFERTA");

-- Extra junction and inspection sections of a unit row (POSIZIONE 1-based).
CREATE TABLE "EXTRA_GIUNZIONI" (
    "idofferrighe"    INTEGER,                           -- 1
    "IDEXTRAGIUNZIONE" INTEGER PRIMARY KEY AUTOINCREMENT, -- 2
    "POSIZIONE"       INTEGER                            -- 3
);
CREATE INDEX "EXTRA_GIUNZIONI_idofferrighe" ON "EXTRA_GIUNZIONI" ("idofferrighe");

CREATE TABLE "EXTRA_ISPEZIONI" (
    "IDOFFERRIGHE"    INTEGER,                           -- 1
    "IDEXTRAISPEZIONE" INTEGER PRIMARY KEY AUTOINCREMENT, -- 2
    "POSIZIONE"       INTEGER                            -- 3
);
CREATE INDEX "EXTRA_ISPEZIONI_IDOFFERRIGHE" ON "EXTRA_ISPEZIONI" ("IDOFFERRIGHE");

-- The controls options of a unit row.
CREATE TABLE "OFFERTE_REGOLAZIONE" (
    "IDREGOLAZIONE"    INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFERRIGHE"     INTEGER,  -- 2
    "IDTEMPLATE"       INTEGER,  -- 3
    "IDTEMPLATERIGA"   INTEGER,  -- 4
    "IDCOMBOSELEZIONE" INTEGER,  -- 5
    "IDACCCOMBO"       INTEGER,  -- 6
    "VALCOMBINAZIONE"  INTEGER,  -- 7
    "DISEGNAACC"       TEXT      -- 8
);
CREATE INDEX "OFFERTE_REGOLAZIONE_IDOFFERRIGHE" ON "OFFERTE_REGOLAZIONE" ("IDOFFERRIGHE");

-- The stored executive panels of a unit row, one row per wall panel.
CREATE TABLE "OFFERTA_PANNELLI" (
    "IDPANNELLO"         INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFERRIGHE"       INTEGER,  -- 2
    "IDSEZIONE"          INTEGER,  -- 3 0-based module index
    "X"                  REAL,     -- 4
    "Y"                  REAL,     -- 5
    "AREA"               REAL,     -- 6
    "POSX"               REAL,     -- 7
    "POSY"               REAL,     -- 8
    "POSZ"               REAL,     -- 9
    "LUCEX"              REAL,     -- 10
    "LUCEY"              REAL,     -- 11
    "BEMPTY"             INTEGER,  -- 12
    "BSOLOLAMIERA"       INTEGER,  -- 13
    "BDOOR"              INTEGER,  -- 14
    "TAGLIOX"            INTEGER,  -- 15
    "TAGLIOY"            INTEGER,  -- 16
    "SPESSORE"           REAL,     -- 17
    "DOORTYPE"           INTEGER,  -- 18
    "NMANIGLIE"          INTEGER,  -- 19
    "MATINTERNO"         INTEGER,  -- 20
    "MATESTERNO"         INTEGER,  -- 21
    "ISOLAMENTO"         INTEGER,  -- 22
    "SPESSORELAMINTERNO" REAL,     -- 23
    "SPESSORELAMESTERNO" REAL,     -- 24
    "CODICE"             TEXT COLLATE NOCASE, -- 25 at most 50 characters
    "PARETE"             INTEGER,  -- 26 0-based wall index
    "SECTIONNO"          INTEGER,  -- 27
    "LENPORTA"           REAL,     -- 28
    "ALTPORTA"           REAL,     -- 29
    "INC"                INTEGER,  -- 30
    "INIZIOISPEZIONE"    REAL,     -- 31
    "LATOPORTINA"        INTEGER,  -- 32
    "GRUPPO"             INTEGER,  -- 33
    "TIPOPANNELLO"       INTEGER,  -- 34
    "OBLO"               INTEGER,  -- 35
    "MICRO"              INTEGER,  -- 36
    "RISERVA"            INTEGER   -- 37 spare
);
CREATE INDEX "OFFERTA_PANNELLI_IDOFFERRIGHE" ON "OFFERTA_PANNELLI" ("IDOFFERRIGHE");

-- The machinings of the stored executive panels.
CREATE TABLE "OFFERTA_LAVORAZIONI_PANNELLI" (
    "IDLAVORAZIONE" INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFERRIGHE"  INTEGER,  -- 2
    "IDPANN"        INTEGER,  -- 3 panel index in its wall
    "TIPO"          INTEGER,  -- 4
    "TIPOFORO"      INTEGER,  -- 5
    "X"             REAL,     -- 6
    "Y"             REAL,     -- 7
    "SX"            INTEGER,  -- 8
    "SY"            INTEGER,  -- 9
    "IDSEZIONE"     INTEGER,  -- 10 module index
    "PARETE"        INTEGER   -- 11 wall index
);
CREATE INDEX "OFFERTA_LAVORAZIONI_PANNELLI_IDOFFERRIGHE" ON "OFFERTA_LAVORAZIONI_PANNELLI" ("IDOFFERRIGHE");

-- The production data of a unit row: nine tables whose rows carry the unit
-- row key IDOFFERRIGHE (saving replaces them; deleting the unit row removes
-- them with it). Rows are read back in key order, several by position.
-- The production sizes of the sections, one row per section in position
-- order (IDSEZIONE is not used).
CREATE TABLE "OFFERTE_ESECUTIVO" (
    "IDOFFEREXE"      INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDSEZIONE"       INTEGER, -- 2
    "LENGTH"          REAL, -- 3
    "HEIGHT"          REAL, -- 4
    "DELTAXESECUTIVO" REAL, -- 5
    "IDOFFERRIGHE"    INTEGER, -- 6
    "DELTAYESECUTIVO" REAL, -- 7
    "DELTAZESECUTIVO" REAL  -- 8
);
CREATE INDEX "OFFERTE_ESECUTIVO_IDOFFERRIGHE" ON "OFFERTE_ESECUTIVO" ("IDOFFERRIGHE");

-- The outer sizes of the unit with its walls: supply part, then return part.
CREATE TABLE "OFFERTE_ESECUTIVO - Zan" (
    "IDESECUTIVOZAN" INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "BASE"           REAL, -- 2
    "ALTEZZA"        REAL, -- 3
    "BASERIP"        REAL, -- 4
    "ALTEZZARIP"     REAL, -- 5
    "IDOFFERRIGHE"   INTEGER  -- 6
);
CREATE INDEX "OFFERTE_ESECUTIVO_Zan_IDOFFERRIGHE" ON "OFFERTE_ESECUTIVO - Zan" ("IDOFFERRIGHE");

-- The edited sizes of the transport modules (MODULO: 0-based index).
CREATE TABLE "OFFERTE ESECUTIVO - MODULI" (
    "IDMODULIEXE"  INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFERRIGHE" INTEGER, -- 2
    "MODULO"       INTEGER, -- 3
    "ALTEZZA"      REAL, -- 4
    "LUNGHEZZA"    REAL, -- 5
    "X"            REAL, -- 6
    "Y"            REAL, -- 7
    "BASE"         REAL, -- 8
    "PANNELLO"     REAL, -- 9
    "PROFILO"      REAL, -- 10
    "OMEGA"        REAL, -- 11
    "Z"            REAL  -- 12
);
CREATE INDEX "OFFERTE_ESECUTIVO_MODULI_IDOFFERRIGHE" ON "OFFERTE ESECUTIVO - MODULI" ("IDOFFERRIGHE");

-- The six wall flags of every transport module.
CREATE TABLE "OFFERTE ESECUTIVO - PARETI MODULI" (
    "IDPARETIEXE"  INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFERRIGHE" INTEGER, -- 2
    "MODULO"       INTEGER, -- 3
    "P0"           INTEGER, -- 4
    "P1"           INTEGER, -- 5
    "P2"           INTEGER, -- 6
    "P3"           INTEGER, -- 7
    "P4"           INTEGER, -- 8
    "P5"           INTEGER  -- 9
);
CREATE INDEX "OFFERTE_ESECUTIVO_PARETI_MODULI_IDOFFERRIGHE" ON "OFFERTE ESECUTIVO - PARETI MODULI" ("IDOFFERRIGHE");

-- The omega profiles of every wall (FACCIA 0 to 5) of every module.
CREATE TABLE "OFFERTE RIGHE - MODULI ESECUTIVO" (
    "IDOMEGAEXE"    INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFERRIGHE"  INTEGER, -- 2
    "MODULO"        INTEGER, -- 3
    "FACCIA"        INTEGER, -- 4
    "POSXOMEGA"     REAL, -- 5
    "POSYOMEGA"     REAL, -- 6
    "LUNGHEZZA"     REAL, -- 7
    "ORIZZONTALE"   INTEGER, -- 8
    "SOLODIVISIONE" INTEGER, -- 9
    "TIPOPROFILO"   INTEGER, -- 10
    "ESCLUDI"       INTEGER, -- 11
    "SECTIONNO"     INTEGER, -- 12
    "POSPANNELLO1"  INTEGER, -- 13
    "POSPANNELLO2"  INTEGER, -- 14
    "DIMEST"        REAL, -- 15
    "POSZ"          REAL, -- 16
    "NPANNELLI"     INTEGER, -- 17
    "DISPX"         REAL, -- 18
    "DISPY"         REAL, -- 19
    "DISPZ"         REAL, -- 20
    "VISIBLE"       INTEGER  -- 21
);
CREATE INDEX "OFFERTE_RIGHE_MODULI_ESECUTIVO_IDOFFERRIGHE" ON "OFFERTE RIGHE - MODULI ESECUTIVO" ("IDOFFERRIGHE");

-- The dampers of mixing boxes and heat recovery sections: dampers 1, 2 and 3
-- in the columns "est", "ric" and "esp", two openings each.
CREATE TABLE "SERRANDE ESECUTIVO" (
    "IDSERRANDEEXE" INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFERRIGHE"  INTEGER, -- 2
    "SECTIONNO"     INTEGER, -- 3
    "TIPOXest"      INTEGER, -- 4
    "TIPOYest"      INTEGER, -- 5
    "PORTATAest"    REAL, -- 6
    "VELARIAest"    REAL, -- 7
    "Hest"          REAL, -- 8
    "Best"          REAL, -- 9
    "POSX1est"      REAL, -- 10
    "POSY1est"      REAL, -- 11
    "DIMX1est"      REAL, -- 12
    "DIMY1est"      REAL, -- 13
    "POSX2est"      REAL, -- 14
    "POSY2est"      REAL, -- 15
    "DIMX2est"      REAL, -- 16
    "DIMY2est"      REAL, -- 17
    "TIPOXric"      INTEGER, -- 18
    "TIPOYric"      INTEGER, -- 19
    "PORTATAric"    REAL, -- 20
    "VELARIAric"    REAL, -- 21
    "Hric"          REAL, -- 22
    "Bric"          REAL, -- 23
    "POSX1ric"      REAL, -- 24
    "POSY1ric"      REAL, -- 25
    "DIMX1ric"      REAL, -- 26
    "DIMY1ric"      REAL, -- 27
    "POSX2ric"      REAL, -- 28
    "POSY2ric"      REAL, -- 29
    "DIMX2ric"      REAL, -- 30
    "DIMY2ric"      REAL, -- 31
    "TIPOXesp"      INTEGER, -- 32
    "TIPOYesp"      INTEGER, -- 33
    "PORTATAesp"    REAL, -- 34
    "VELARIAesp"    REAL, -- 35
    "Hesp"          REAL, -- 36
    "Besp"          REAL, -- 37
    "POSX1esp"      REAL, -- 38
    "POSY1esp"      REAL, -- 39
    "DIMX1esp"      REAL, -- 40
    "DIMY1esp"      REAL, -- 41
    "POSX2esp"      REAL, -- 42
    "POSY2esp"      REAL, -- 43
    "DIMX2esp"      REAL, -- 44
    "DIMY2esp"      REAL, -- 45
    "NSERRest"      INTEGER, -- 46
    "NSERRric"      INTEGER, -- 47
    "NSERResp"      INTEGER  -- 48
);
CREATE INDEX "SERRANDE_ESECUTIVO_IDOFFERRIGHE" ON "SERRANDE ESECUTIVO" ("IDOFFERRIGHE");

-- The filter banks: the section's own bank (a heat recovery's outdoor-side
-- bank) and the exhaust-side bank in the "esp" columns.
CREATE TABLE "FILTRI ESECUTIVO" (
    "IDFILTRIEXE"       INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFERRIGHE"      INTEGER, -- 2
    "SECTIONNO"         INTEGER, -- 3
    "ROWINT"            INTEGER, -- 4
    "COLINT"            INTEGER, -- 5
    "INDFILTROINT"      INTEGER, -- 6
    "ROWMEZZE"          INTEGER, -- 7
    "COLMEZZE"          INTEGER, -- 8
    "INDFILTROMEZZE"    INTEGER, -- 9
    "ROWINTesp"         INTEGER, -- 10
    "COLINTesp"         INTEGER, -- 11
    "INDFILTROINTesp"   INTEGER, -- 12
    "ROWMEZZEesp"       INTEGER, -- 13
    "COLMEZZEesp"       INTEGER, -- 14
    "INDFILTROMEZZEesp" INTEGER, -- 15
    "OFFYLAT"           REAL, -- 16
    "OFFYPIANTA"        REAL, -- 17
    "OFFYLATesp"        REAL, -- 18
    "OFFYPIANTAesp"     REAL, -- 19
    "TIPOESTRAZIONE"    INTEGER, -- 20
    "FILTROMODIFICATO"  INTEGER  -- 21
);
CREATE INDEX "FILTRI_ESECUTIVO_IDOFFERRIGHE" ON "FILTRI ESECUTIVO" ("IDOFFERRIGHE");

-- The splitters of the silencers.
CREATE TABLE "SILENZIATORI ESECUTIVO" (
    "IDSILENZIATORIEXE" INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFERRIGHE"      INTEGER, -- 2
    "SECTIONNO"         INTEGER, -- 3
    "ALTEZZA"           REAL, -- 4
    "LARGHEZZA"         REAL, -- 5
    "LARGHEZZALAT"      REAL, -- 6
    "DISTANZA"          REAL, -- 7
    "NUMERO"            INTEGER  -- 8
);
CREATE INDEX "SILENZIATORI_ESECUTIVO_IDOFFERRIGHE" ON "SILENZIATORI ESECUTIVO" ("IDOFFERRIGHE");

-- The production settings of the fans (profile heights -1: not set).
CREATE TABLE "VENTILATORI ESECUTIVO" (
    "IDVENTILATORIEXE" INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFERRIGHE"     INTEGER, -- 2
    "SECTIONNO"        INTEGER, -- 3
    "LENDIAFRAMMA"     INTEGER, -- 4
    "DISPYPIANTA"      REAL, -- 5
    "DIVISIONESTD"     INTEGER, -- 6
    "HPROFILO"         REAL, -- 7
    "HPROFILO1"        REAL  -- 8
);
CREATE INDEX "VENTILATORI_ESECUTIVO_IDOFFERRIGHE" ON "VENTILATORI ESECUTIVO" ("IDOFFERRIGHE");

-- The section kinds' own tables: the row key, the unit row key (named IDOFFER
-- in some kinds, IDOFFERRIGHE in the others) and the section row key. Each
-- kind appends its own columns after these three.
-- The electric heater's row: its catalogue choice, spacer, inlet
-- temperature and isolator switch (sections/coils/BatteriaElettricaSect.cpp).
CREATE TABLE "SEZIONE_BATTELETTRICA" (
    "ID"             INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFER"        INTEGER,  -- 2
    "IDSEZOFFERTA"   INTEGER,  -- 3
    "nstadi"         INTEGER,  -- 4 heating stages (16-bit)
    "potenza"        REAL,     -- 5 kW
    "posCombo"       INTEGER,  -- 6 index in the power list, -1 none
    "IdBatteria"     INTEGER,  -- 7 catalogue heater id
    "DISTANZIALE"    INTEGER,  -- 8 spacer fitted
    "TEMPIN"         REAL,     -- 9 air inlet, degC
    "LENDISTANZIALE" REAL,     -- 10 spacer length, mm
    "SEZIONATORE"    INTEGER   -- 11 isolator switch wanted
);
CREATE INDEX "SEZIONE_BATTELETTRICA_IDOFFER" ON "SEZIONE_BATTELETTRICA" ("IDOFFER");
CREATE INDEX "SEZIONE_BATTELETTRICA_IDSEZOFFERTA" ON "SEZIONE_BATTELETTRICA" ("IDSEZOFFERTA");

-- The coil kinds' tables: the columns in their stored order, as
-- sections/coils/BatteriaColonne.cpp lists them (a text longer than its
-- length is read cut to it).
CREATE TABLE "SEZIONE_BATTERIE" (
    "ID"                  INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFER"             INTEGER,  -- 2
    "IDSEZOFFERTA"        INTEGER,  -- 3
    "Ranghi"              INTEGER,  -- 4
    "DpAir"               REAL,     -- 5
    "DpLiq"               REAL,     -- 6
    "PortataLiq"          REAL,     -- 7
    "TipoLiq"             INTEGER,  -- 8
    "PercGlicole"         REAL,     -- 9
    "Tgin"                REAL,     -- 10
    "Umgin"               REAL,     -- 11
    "TipoUmgin"           INTEGER,  -- 12
    "TipoPortLiq"         INTEGER,  -- 13
    "Potenza"             INTEGER,  -- 14
    "Sigla"               TEXT,     -- 15 text, up to 50 characters
    "Tlin"                REAL,     -- 16
    "Tlout"               REAL,     -- 17
    "Tgout"               REAL,     -- 18
    "Umgout"              REAL,     -- 19
    "TipoBatt"            INTEGER,  -- 20
    "PassoAlette"         REAL,     -- 21
    "TipoTubo"            INTEGER,  -- 22
    "TipoAletta"          INTEGER,  -- 23
    "TipoPotenza"         INTEGER,  -- 24
    "Velliq"              REAL,     -- 25
    "Velgas"              REAL,     -- 26
    "TipoGlic"            INTEGER,  -- 27
    "CIRCUITIDPMAX"       REAL,     -- 28
    "TipoCircuiti"        INTEGER,  -- 29
    "Condensa"            REAL,     -- 30
    "RappST"              REAL,     -- 31
    "NBatt"               INTEGER,  -- 32
    "Spessore"            INTEGER,  -- 33
    "Separatore"          INTEGER,  -- 34
    "Collin"              TEXT,     -- 35 text, up to 10 characters
    "NCircuiti"           INTEGER,  -- 36
    "Superficie"          REAL,     -- 37
    "PORTATALIQKG"        REAL,     -- 38
    "safety"              REAL,     -- 39
    "TERMOSTATO"          INTEGER,  -- 40
    "UMGIN1"              REAL,     -- 41
    "TLOUT1"              REAL,     -- 42
    "MATBAC"              INTEGER,  -- 43
    "TIPOSELEZIONE"       INTEGER,  -- 44
    "PREDISP"             INTEGER,  -- 45
    "DISTANZIALE"         INTEGER,  -- 46
    "LENDISTANZIALE"      REAL,     -- 47
    "TIPOPOTENZAVER"      INTEGER,  -- 48
    "STAMPAVERIFICA"      INTEGER,  -- 49
    "TRATINVERNO"         INTEGER,  -- 50
    "VERIFICA"            INTEGER,  -- 51
    "PORTATALIQVER"       REAL,     -- 52
    "POTENZAVER"          REAL,     -- 53
    "TGINVER"             REAL,     -- 54
    "TGOUTVER"            REAL,     -- 55
    "TLINVER"             REAL,     -- 56
    "TLOUTVER"            REAL,     -- 57
    "UMGINVER"            REAL,     -- 58
    "UMGOUTVER"           REAL,     -- 59
    "TEMPUSCITAFREDDAVER" REAL,     -- 60
    "MATTELAIO"           INTEGER,  -- 61
    "TIPOCALCOLO"         INTEGER,  -- 62
    "TUBOLISCIO"          INTEGER,  -- 63
    "SELALETTA"           INTEGER   -- 64
);
CREATE INDEX "SEZIONE_BATTERIE_IDOFFER" ON "SEZIONE_BATTERIE" ("IDOFFER");
CREATE INDEX "SEZIONE_BATTERIE_IDSEZOFFERTA" ON "SEZIONE_BATTERIE" ("IDSEZOFFERTA");

CREATE TABLE "SEZIONE_BATTERIECOND" (
    "ID"             INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFER"        INTEGER,  -- 2
    "IDSEZOFFERTA"   INTEGER,  -- 3
    "Ranghi"         INTEGER,  -- 4
    "DpAir"          REAL,     -- 5
    "DpLiq"          REAL,     -- 6
    "PortataLiq"     REAL,     -- 7
    "TipoLiq"        INTEGER,  -- 8
    "Tgin"           REAL,     -- 9
    "Umgin"          REAL,     -- 10
    "TipoUmgin"      INTEGER,  -- 11
    "TipoPortLiq"    INTEGER,  -- 12
    "Potenza"        INTEGER,  -- 13
    "Sigla"          TEXT,     -- 14 text, up to 50 characters
    "Tlin"           REAL,     -- 15
    "Tlout"          REAL,     -- 16
    "Tgout"          REAL,     -- 17
    "Umgout"         REAL,     -- 18
    "TipoBatt"       INTEGER,  -- 19
    "PassoAlette"    REAL,     -- 20
    "TipoTubo"       INTEGER,  -- 21
    "TipoAletta"     INTEGER,  -- 22
    "TipoPotenza"    INTEGER,  -- 23
    "Velliq"         REAL,     -- 24
    "Velgas"         REAL,     -- 25
    "NBatt"          INTEGER,  -- 26
    "TempCond"       REAL,     -- 27
    "Superficie"     REAL,     -- 28
    "NCircuiti"      INTEGER,  -- 29
    "Surrisc"        REAL,     -- 30
    "Sottoraff"      REAL,     -- 31
    "Dpliqc"         REAL,     -- 32
    "Safety"         REAL,     -- 33
    "NCimp"          INTEGER,  -- 34
    "CollIn"         TEXT,     -- 35 text, up to 15 characters
    "CollOut"        TEXT,     -- 36 text, up to 15 characters
    "TIPOSELEZIONE"  INTEGER,  -- 37
    "PREDISP"        INTEGER,  -- 38
    "DISTANZIALE"    INTEGER,  -- 39
    "LENDISTANZIALE" REAL,     -- 40
    "MATTELAIO"      INTEGER,  -- 41
    "AGGBATT"        INTEGER,  -- 42
    "TIPOCALCOLO"    INTEGER,  -- 43
    "SELALETTA"      INTEGER   -- 44
);
CREATE INDEX "SEZIONE_BATTERIECOND_IDOFFER" ON "SEZIONE_BATTERIECOND" ("IDOFFER");
CREATE INDEX "SEZIONE_BATTERIECOND_IDSEZOFFERTA" ON "SEZIONE_BATTERIECOND" ("IDSEZOFFERTA");

CREATE TABLE "SEZIONE_BATTERIEEVAP" (
    "ID"             INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFER"        INTEGER,  -- 2
    "IDSEZOFFERTA"   INTEGER,  -- 3
    "Ranghi"         INTEGER,  -- 4
    "DpAir"          REAL,     -- 5
    "DpLiq"          REAL,     -- 6
    "PortataLiq"     REAL,     -- 7
    "TipoLiq"        INTEGER,  -- 8
    "Tgin"           REAL,     -- 9
    "Umgin"          REAL,     -- 10
    "TipoUmgin"      INTEGER,  -- 11
    "TipoPortLiq"    INTEGER,  -- 12
    "Potenza"        INTEGER,  -- 13
    "Sigla"          TEXT,     -- 14 text, up to 50 characters
    "Tlin"           REAL,     -- 15
    "Tlout"          REAL,     -- 16
    "Tgout"          REAL,     -- 17
    "Umgout"         REAL,     -- 18
    "TipoBatt"       INTEGER,  -- 19
    "PassoAlette"    REAL,     -- 20
    "TipoTubo"       INTEGER,  -- 21
    "TipoAletta"     INTEGER,  -- 22
    "TipoPotenza"    INTEGER,  -- 23
    "Velliq"         REAL,     -- 24
    "Velgas"         REAL,     -- 25
    "PresCond"       REAL,     -- 26
    "PresEvap"       REAL,     -- 27
    "Condensa"       REAL,     -- 28
    "RappST"         REAL,     -- 29
    "NBatt"          INTEGER,  -- 30
    "Separatore"     INTEGER,  -- 31
    "Superficie"     REAL,     -- 32
    "Ncircuiti"      INTEGER,  -- 33
    "RISERVA34"      TEXT,     -- 34 neither written nor read
    "Surrisc"        REAL,     -- 35
    "Sottoraff"      REAL,     -- 36
    "DiametroDistr"  REAL,     -- 37
    "DPLIQC"         REAL,     -- 38
    "SAFETY"         REAL,     -- 39
    "COLLOUT"        TEXT,     -- 40 text, up to 15 characters
    "MATBAC"         INTEGER,  -- 41
    "TIPOSELEZIONE"  INTEGER,  -- 42
    "PREDISP"        INTEGER,  -- 43
    "NFRIGO"         INTEGER,  -- 44
    "DISTANZIALE"    INTEGER,  -- 45
    "LENDISTANZIALE" REAL,     -- 46
    "MATTELAIO"      INTEGER,  -- 47
    "TIPOCALCOLO"    INTEGER,  -- 48
    "SELALETTA"      INTEGER   -- 49
);
CREATE INDEX "SEZIONE_BATTERIEEVAP_IDOFFER" ON "SEZIONE_BATTERIEEVAP" ("IDOFFER");
CREATE INDEX "SEZIONE_BATTERIEEVAP_IDSEZOFFERTA" ON "SEZIONE_BATTERIEEVAP" ("IDSEZOFFERTA");

-- The mixing box's row, one per box and per linked box (sections/mixing/
-- CamereMiscela.cpp): its air flow in whole m3/h, the damper height and
-- width in mm and the damper count (0 for an opening without blades). Only
-- the flow is read back; the dampers are sized again.
CREATE TABLE "SEZIONE_CAMEREMISCELA" (
    "ID"           INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFERRIGHE" INTEGER,  -- 2
    "IDSEZOFFERTA" INTEGER,  -- 3
    "Portata"      REAL,     -- 4 m3/h
    "HSERR"        REAL,     -- 5 mm
    "LSERR"        REAL,     -- 6 mm
    "NSERR"        INTEGER   -- 7
);
CREATE INDEX "SEZIONE_CAMEREMISCELA_IDOFFERRIGHE" ON "SEZIONE_CAMEREMISCELA" ("IDOFFERRIGHE");
CREATE INDEX "SEZIONE_CAMEREMISCELA_IDSEZOFFERTA" ON "SEZIONE_CAMEREMISCELA" ("IDSEZOFFERTA");

CREATE TABLE "SEZIONE_MULTIZONA" (
    "ID"           INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFERRIGHE" INTEGER,  -- 2
    "IDSEZOFFERTA" INTEGER,  -- 3
    "NPARTENZE"    INTEGER   -- 4 zone outlets
);
CREATE INDEX "SEZIONE_MULTIZONA_IDOFFERRIGHE" ON "SEZIONE_MULTIZONA" ("IDOFFERRIGHE");
CREATE INDEX "SEZIONE_MULTIZONA_IDSEZOFFERTA" ON "SEZIONE_MULTIZONA" ("IDSEZOFFERTA");

CREATE TABLE "SEZIONE_RECUP_ROTATIVO" (
    "ID"            INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFER"       INTEGER,  -- 2
    "IDSEZOFFERTA"  INTEGER,  -- 3
    "PORTESTERNA"   REAL, -- 4 outdoor-air flow, m3/h
    "PORTESPULSA"   REAL, -- 5 exhaust-air flow, m3/h
    "TEMPESTERNA"   REAL, -- 6 winter outdoor temperature
    "TEMPESPULSA"   REAL, -- 7 winter return temperature
    "URESTERNA"     REAL, -- 8 winter outdoor RH, %
    "URESPULSA"     REAL, -- 9 winter return RH, %
    "DPESTERNA"     REAL, -- 10 always 0
    "DPESPULSA"     REAL, -- 11 always 0
    "POTENZA"       REAL, -- 12 wheel maker
    "MODELLO"       TEXT,     -- 13 written empty (51 characters)
    "RENDIMENTO"    REAL, -- 14 efficiency asked for, %
    "POSIZIONE"     INTEGER, -- 15 index of the chosen result, -1 none
    "DPIMPOSTATA"   REAL, -- 16 largest pressure drop, Pa
    "TIPOROTORE"    INTEGER, -- 17 rotor kind
    "TEMPESTEST"    REAL, -- 18 summer outdoor temperature
    "UMESTEST"      REAL, -- 19 summer outdoor RH
    "TEMPESTRIC"    REAL, -- 20 summer return temperature
    "UMESTRIC"      REAL, -- 21 summer return RH
    "VERIFICA"      INTEGER, -- 22 check season
    "STAMPAINVERNO" INTEGER, -- 23 print the winter figures
    "CALCOLOESTATE" INTEGER, -- 24 summer calculation
    "CALCOLOINVERNO" INTEGER, -- 25 winter calculation
    "DESCSERR1"     TEXT,     -- 26 outdoor-air damper size, not read
    "DESCSERR2"     TEXT,     -- 27 recirculation damper size, not read
    "DESCSERR3"     TEXT,     -- 28 exhaust damper size, not read
    "TIPOREND"      INTEGER, -- 29 efficiency kind
    "DIAMEFF"       INTEGER, -- 30 the effective diameter is used
    "DIAMRUOTA"     INTEGER  -- 31 effective wheel diameter, mm
);
CREATE INDEX "SEZIONE_RECUP_ROTATIVO_IDOFFER" ON "SEZIONE_RECUP_ROTATIVO" ("IDOFFER");
CREATE INDEX "SEZIONE_RECUP_ROTATIVO_IDSEZOFFERTA" ON "SEZIONE_RECUP_ROTATIVO" ("IDSEZOFFERTA");

-- The plate exchanger's row (types 22 and 31; sections/recovery/plate/
-- RecupStaticoSect.cpp), read by position: ID is the table's own key, and
-- RISERVATO21, RISERVATO28 and RISERVATO29 are doubles the program neither
-- writes nor reads.
CREATE TABLE "SEZIONE_RECUP_STATICO" (
    "ID"               INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFERRIGHE"     INTEGER, -- 2
    "IDSEZOFFERTA"     INTEGER, -- 3
    "PORTESTERNA"      REAL,    -- 4 outdoor-air flow, m3/h
    "PORTESPULSA"      REAL,    -- 5 exhaust-air flow, m3/h
    "TEMPESTERNA"      REAL,    -- 6 winter outdoor temperature
    "TEMPESPULSA"      REAL,    -- 7 winter return temperature
    "MINREND"          REAL,    -- 8 smallest efficiency accepted, %
    "URELESTERNA"      REAL,    -- 9 winter outdoor RH, %
    "URELESPULSA"      REAL,    -- 10 winter return RH, %
    "LARGHBYPASS"      INTEGER, -- 11 bypass width, mm (16 bits)
    "rSINGDOPP"        INTEGER, -- 12 chosen exchanger: single or double
    "rTESPULSA"        REAL,    -- 13 exhaust outlet temperature
    "rURESPULSA"       INTEGER, -- 14 exhaust outlet RH, whole %
    "rTESTERNA"        REAL,    -- 15 outdoor-air outlet temperature
    "rURESTERNA"       INTEGER, -- 16 outdoor-air outlet RH, whole %
    "rVESPULSA"        REAL,    -- 17 exhaust face velocity, m/s
    "rDPESPULSA"       INTEGER, -- 18 exhaust pressure drop, Pa
    "rVESTERNA"        REAL,    -- 19 outdoor-air face velocity, m/s
    "rDPESTERNA"       INTEGER, -- 20 outdoor-air pressure drop, Pa
    "RISERVATO21"      REAL,    -- 21 not written nor read
    "rPESO"            INTEGER, -- 22 weight, kg
    "rLUNGHEZZA"       INTEGER, -- 23 length, mm
    "rALTEZZA"         INTEGER, -- 24 height, mm
    "rLUNGHALETTATA"   INTEGER, -- 25 plate-pack length, mm
    "rLUNGHBYPASS"     INTEGER, -- 26 bypass length, mm
    "rPOTENZA"         REAL,    -- 27 transferred heat, kW
    "RISERVATO28"      REAL,    -- 28 not written nor read
    "RISERVATO29"      REAL,    -- 29 not written nor read
    "rPREZZO"          REAL,    -- 30 price
    "rCODICE"          TEXT,    -- 31 model code (50 characters)
    "rRENDIMENTO"      REAL,    -- 32 efficiency, %
    "rRAPPTEMP"        REAL,    -- 33 temperature ratio
    "DPMAX"            REAL,    -- 34 largest pressure drop accepted, Pa
    "POS"              INTEGER, -- 35 index of the chosen result, -1 none
    "TEMPESTEST"       REAL,    -- 36 summer outdoor temperature
    "UMESTEST"         REAL,    -- 37 summer outdoor RH
    "TEMPESTRIC"       REAL,    -- 38 summer return temperature
    "UMESTRIC"         REAL,    -- 39 summer return RH
    "VERIFICA"         INTEGER, -- 40 check season
    "UTILIZZO"         INTEGER, -- 41 usage choice
    "STAMPAINVERNO"    INTEGER, -- 42 print the winter figures
    "CALCOLOESTATE"    INTEGER, -- 43 summer calculation
    "CALCOLOINVERNO"   INTEGER, -- 44 winter calculation
    "LATOEFFETTIVO"    INTEGER, -- 45 the side is fixed
    "LENEFFETTIVA"     INTEGER, -- 46 the length is fixed
    "LATOMAX"          REAL,    -- 47 largest side, mm
    "LUNGHEZZAMAX"     REAL,    -- 48 largest length, mm
    "PRESSMANDATA"     REAL,    -- 49 supply pressure, Pa
    "PRESSRIPRESA"     REAL,    -- 50 return pressure, Pa
    "FILTROESPBASSOSX" INTEGER, -- 51 the exhaust bank sits low on the left
    "DESCSERR1"        TEXT,    -- 52 outdoor-air damper size, not read
    "DESCSERR2"        TEXT,    -- 53 recirculation damper size, not read
    "DESCSERR3"        TEXT,    -- 54 exhaust damper size, not read
    "COSTRUTTORE"      INTEGER, -- 55 maker: 1, 3 or 4
    "EFFADIABATICO"    REAL,    -- 56 adiabatic humidifier efficiency, %
    "TIPOREND"         INTEGER  -- 57 efficiency requirement kind
);
CREATE INDEX "SEZIONE_RECUP_STATICO_IDOFFERRIGHE" ON "SEZIONE_RECUP_STATICO" ("IDOFFERRIGHE");
CREATE INDEX "SEZIONE_RECUP_STATICO_IDSEZOFFERTA" ON "SEZIONE_RECUP_STATICO" ("IDSEZOFFERTA");

-- The humidifiers' row (types 17, 18, 19), in its stored order
-- (sections/humidifiers/UmidificatoreRiga.cpp). The steam humidifier writes
-- every column; the pack and nozzle humidifiers write umrel, tempin, deltax
-- (their outlet temperature), fattsic (their outlet humidity), sovrCurve
-- (their saturation efficiency) and stampatratt, the others null.
CREATE TABLE "SEZIONE_UMIDVAPORE" (
    "ID"                     INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFER"                INTEGER,  -- 2
    "IDSEZOFFERTA"           INTEGER,  -- 3
    "IdProduttore"           INTEGER,  -- 4 model index of the chosen producer model
    "portataVapore"          REAL,     -- 5 steam flow, kg/h
    "posComboProduttori"     INTEGER,  -- 6
    "tipoControllo"          INTEGER,  -- 7 control kind 0..3 (1 room, 2 duct probe)
    "tipoUmidif"             INTEGER,  -- 8 last prepared variant 0..3
    "umrel"                  REAL,     -- 9 inlet relative humidity, %
    "tempin"                 REAL,     -- 10 inlet temperature, °C
    "deltax"                 REAL,     -- 11 increase g/kg (pack, nozzles: outlet temperature)
    "fattsic"                REAL,     -- 12 safety % (pack, nozzles: outlet relative humidity)
    "ncircuiti"              INTEGER,  -- 13 atomiser circuits
    "portataind"             INTEGER,  -- 14 atomiser flow index
    "matpompa"               INTEGER,  -- 15 atomiser pump material
    "smorzpompa"             INTEGER,  -- 16 atomiser pump damper
    "sovrCurve"              REAL,     -- 17 atomiser selection value (pack, nozzles: efficiency)
    "tipoSonda"              INTEGER,  -- 18 atomiser probe kind
    "tipokit"                INTEGER,  -- 19 atomiser kit kind
    "portata"                REAL,     -- 20 atomiser capacity, kg/h
    "LenCamera"              INTEGER,  -- 21 atomiser chamber size id
    "stampatratt"            INTEGER,  -- 22 print the air treatment
    "tipoAlimentazione"      INTEGER,  -- 23 supply kind 0/1
    "tipoWater"              INTEGER,  -- 24 water kind 0/1
    "PosProduttoreModelInfo" INTEGER   -- 25 producer row of the machine (product line 2)
);
CREATE INDEX "SEZIONE_UMIDVAPORE_IDOFFER" ON "SEZIONE_UMIDVAPORE" ("IDOFFER");
CREATE INDEX "SEZIONE_UMIDVAPORE_IDSEZOFFERTA" ON "SEZIONE_UMIDVAPORE" ("IDSEZOFFERTA");

-- The fan's row: the chosen fan's working point and sound spectra (8 kHz
-- band first), its motor and what the user asked of the fan, in their
-- stored order (sections/fans/VentRiga.cpp). Column 52 is not used.
CREATE TABLE "SEZIONE_VENTILATORI" (
    "ID"                INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFERRIGHE"      INTEGER,  -- 2
    "IDSEZOFFERTA"      INTEGER,  -- 3
    "NomVent"           TEXT,     -- 4 text, up to 15 characters
    "TelStd"            TEXT,     -- 5 text, up to 9 characters
    "Palava"            INTEGER,  -- 6 16-bit
    "Phifun"            REAL,     -- 7
    "NFunzi"            REAL,     -- 8 rpm
    "Etafun"            REAL,     -- 9 %
    "dbFunz"            REAL,     -- 10 dB
    "dbaFun"            REAL,     -- 11 dB(A)
    "Dcfunz"            REAL,     -- 12 dB
    "dcaFun"            REAL,     -- 13 dB(A)
    "UFunzi"            REAL,     -- 14
    "kwfunz"            REAL,     -- 15 kW
    "kwfu20"            REAL,     -- 16 kW
    "kwmcal"            REAL,     -- 17 kW
    "kwmoto"            REAL,     -- 18 kW
    "ptotfu"            REAL,     -- 19 Pa
    "Pstafu"            REAL,     -- 20 Pa
    "Pdynfu"            REAL,     -- 21 Pa
    "portfu"            REAL,     -- 22
    "ptfu20"            REAL,     -- 23 Pa
    "psfu20"            REAL,     -- 24 Pa
    "cuscfu"            REAL,     -- 25
    "maxqui"            REAL,     -- 26 ErP year
    "db8000"            REAL,     -- 27 first spectrum, dB
    "db4000"            REAL,     -- 28
    "db2000"            REAL,     -- 29
    "db1000"            REAL,     -- 30
    "db_500"            REAL,     -- 31
    "db_250"            REAL,     -- 32
    "db_125"            REAL,     -- 33
    "db__63"            REAL,     -- 34
    "dc8000"            REAL,     -- 35 second spectrum, dB
    "dc4000"            REAL,     -- 36
    "dc2000"            REAL,     -- 37
    "dc1000"            REAL,     -- 38
    "dc_500"            REAL,     -- 39
    "dc_250"            REAL,     -- 40
    "dc_125"            REAL,     -- 41
    "dc__63"            REAL,     -- 42
    "CodInterno"        TEXT,     -- 43 text, up to 15 characters
    "Modello"           TEXT,     -- 44 text, up to 20 characters
    "kw"                REAL,     -- 45 kW
    "kw1"               REAL,     -- 46 kW
    "poli"              TEXT,     -- 47 text, up to 10 characters
    "giri"              INTEGER,  -- 48 rpm
    "giri1"             INTEGER,  -- 49 rpm
    "dittamotore"       INTEGER,  -- 50
    "tipo"              INTEGER,  -- 51
    "RISERVATO"         INTEGER,  -- 52 not used
    "rigaselezionata"   INTEGER,  -- 53
    "staticautile"      INTEGER,  -- 54 Pa
    "incrpotenza"       INTEGER,  -- 55 %
    "extrapress"        REAL,     -- 56 Pa
    "ditta"             INTEGER,  -- 57 16-bit
    "SERIEVENTILATORE"  INTEGER,  -- 58 16-bit
    "INV"               INTEGER,  -- 59 16-bit
    "PERCDOPPIOVENT"    REAL,     -- 60 %
    "PMBLUE"            INTEGER,  -- 61
    "ZWALL"             INTEGER   -- 62
);
CREATE INDEX "SEZIONE_VENTILATORI_IDOFFERRIGHE" ON "SEZIONE_VENTILATORI" ("IDOFFERRIGHE");
CREATE INDEX "SEZIONE_VENTILATORI_IDSEZOFFERTA" ON "SEZIONE_VENTILATORI" ("IDSEZOFFERTA");

CREATE TABLE "SEZIONE_BATTERIERECUPERO" (
    "ID"               INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFER"          INTEGER,  -- 2
    "IDSEZOFFERTA"     INTEGER,  -- 3
    "Ranghi"           INTEGER,  -- 4
    "TipoBatt"         INTEGER,  -- 5
    "PassoAlette"      REAL,     -- 6
    "TipoTubo"         INTEGER,  -- 7
    "TipoAletta"       INTEGER,  -- 8
    "TipoRecupero"     INTEGER,  -- 9
    "NBatt"            INTEGER,  -- 10
    "Predisp"          INTEGER,  -- 11
    "tgin"             REAL,     -- 12
    "umgin"            REAL,     -- 13
    "RISERVA14"        INTEGER,  -- 14 read, not used
    "TIPOSELEZIONE"    INTEGER,  -- 15
    "tipoglic"         INTEGER,  -- 16
    "PERCGLICOLE2"     REAL,     -- 17 a second glycol share, %: read, not written
    "RISERVA18"        REAL,     -- 18 read, not used
    "base"             INTEGER,  -- 19
    "alt"              INTEGER,  -- 20
    "port"             REAL,     -- 21
    "telaio"           INTEGER,  -- 22
    "marca"            INTEGER,  -- 23
    "tipoliq"          INTEGER,  -- 24
    "percglicole"      REAL,     -- 25
    "TIPOCIRCUITI"     INTEGER,  -- 26
    "DPMAX"            REAL,     -- 27
    "RANGHI1"          INTEGER,  -- 28
    "TIPOBATT1"        INTEGER,  -- 29
    "PASSOALETTE1"     REAL,     -- 30
    "TIPOTUBO1"        INTEGER,  -- 31
    "TIPOALETTA1"      INTEGER,  -- 32
    "TGIN1"            REAL,     -- 33
    "UMGIN1"           REAL,     -- 34
    "PORTATA1"         REAL,     -- 35
    "BASE1"            REAL,     -- 36
    "ALTEZZA1"         REAL,     -- 37
    "telaioRec"        INTEGER,  -- 38
    "TOLLERANZA"       INTEGER,  -- 39
    "NCMANDATA"        INTEGER,  -- 40
    "NCRIPRESA"        INTEGER,  -- 41
    "PORTATA"          REAL,     -- 42
    "SEPARATORE"       INTEGER,  -- 43
    "CONVASCA"         INTEGER,  -- 44
    "APPSPEC"          TEXT,     -- 45 text, up to 255 characters
    "APPSPEC1"         TEXT,     -- 46 text, up to 255 characters
    "SELTUBO"          INTEGER,  -- 47
    "SELALETTA"        INTEGER,  -- 48
    "SELTUBOREC"       INTEGER,  -- 49
    "SELALETTAREC"     INTEGER,  -- 50
    "SELAHU"           INTEGER,  -- 51
    "TERMOSTATO"       INTEGER,  -- 52
    "FUORITUTTO"       INTEGER,  -- 53
    "EFFMIN"           REAL,     -- 54
    "SELBATTABELLA"    INTEGER,  -- 55
    "SELBATTABELLAREC" INTEGER   -- 56
);
CREATE INDEX "SEZIONE_BATTERIERECUPERO_IDOFFER" ON "SEZIONE_BATTERIERECUPERO" ("IDOFFER");
CREATE INDEX "SEZIONE_BATTERIERECUPERO_IDSEZOFFERTA" ON "SEZIONE_BATTERIERECUPERO" ("IDSEZOFFERTA");

CREATE TABLE "SEZIONE_PLENUM" (
    "ID"           INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFERRIGHE" INTEGER,  -- 2
    "IDSEZOFFERTA" INTEGER,  -- 3
    "Aspirazione"  INTEGER DEFAULT 0 -- 4 boolean: the suction plenum of the fan after it
);
CREATE INDEX "SEZIONE_PLENUM_IDOFFERRIGHE" ON "SEZIONE_PLENUM" ("IDOFFERRIGHE");
CREATE INDEX "SEZIONE_PLENUM_IDSEZOFFERTA" ON "SEZIONE_PLENUM" ("IDSEZOFFERTA");

-- The run-around coil recovery (type 32): its inputs, the three coils' catalogue ids;
-- read back by column position (49 columns).
CREATE TABLE "SEZIONE_RECRIGENERATIVO" (
    "ID"           INTEGER PRIMARY KEY AUTOINCREMENT, -- 1
    "IDOFFER"      INTEGER,  -- 2
    "IDSEZOFFERTA" INTEGER,  -- 3
    "Predisp"      INTEGER,  -- 4 only the preparation is supplied
    "Verifica"     INTEGER,  -- 5 summer check
    "tgin"                       REAL, -- 6
    "umgin"                      REAL, -- 7
    "tginRec"                    REAL, -- 8
    "umginRec"                   REAL, -- 9
    "portata"                    REAL, -- 10
    "percGlicole"                REAL, -- 11
    "percGlicoleFredda"          REAL, -- 12
    "dpmax"                      REAL, -- 13
    "tginFredda"                 REAL, -- 14
    "umginFredda"                REAL, -- 15
    "tlinFredda"                 REAL, -- 16
    "tloutFredda"                REAL, -- 17
    "tginPre"                    REAL, -- 18
    "umginPre"                   REAL, -- 19
    "tginPostPr"                 REAL, -- 20
    "umginPostPr"                REAL, -- 21
    "tginPostInv"                REAL, -- 22
    "umginPostInv"               REAL, -- 23
    "tginPostEst"                REAL, -- 24
    "umginPostEst"               REAL, -- 25
    "tlinPre"                    REAL, -- 26
    "tloutPre"                   REAL, -- 27
    "tlinPostPr"                 REAL, -- 28
    "tloutPostPr"                REAL, -- 29
    "tlinPostInv"                REAL, -- 30
    "tloutPostInv"               REAL, -- 31
    "tlinPostEst"                REAL, -- 32
    "tloutPostEst"               REAL, -- 33
    "tipoliq"                    INTEGER, -- 34 loop liquid id
    "tipoliqFredda"              INTEGER, -- 35 cold-coil liquid id
    "tipoportliqFredda"          INTEGER, -- 36
    "tipoglic"                   INTEGER, -- 37
    "tipoglicFredda"             INTEGER, -- 38
    "tipocircuiti"               INTEGER, -- 39
    "separatore"                 INTEGER, -- 40 droplet separator kind (0 none)
    "Tolleranza"                 INTEGER, -- 41 calculation kind
    "tipoPortLPre"               INTEGER, -- 42
    "tipoPortLPostPar"           INTEGER, -- 43
    "tipoPortLPostInv"           INTEGER, -- 44
    "tipoPortLPostEst"           INTEGER, -- 45
    "selectedBattTabella"        INTEGER, -- 46 IDBATTERIA of coil RE (-1 none)
    "selectedBattRecTabella"     INTEGER, -- 47 IDBATTERIA of coil RM
    "selectedBattFreddaTabella"  INTEGER, -- 48 IDBATTERIA of the cold coil
    "UmidPacco"                  INTEGER -- 49 humidifier pack (0 none)
);
CREATE INDEX "SEZIONE_RECRIGENERATIVO_IDOFFER" ON "SEZIONE_RECRIGENERATIVO" ("IDOFFER");
CREATE INDEX "SEZIONE_RECRIGENERATIVO_IDSEZOFFERTA" ON "SEZIONE_RECRIGENERATIVO" ("IDSEZOFFERTA");

-- The currencies a unit row may price in (OFFERTE_RIGHE.IDValuta): the
-- printed offer takes the symbol from column 2; 11 is the euro.
CREATE TABLE "VALUTE" (
    "IDVALUTA" INTEGER PRIMARY KEY, -- 1
    "SIMBOLO"  TEXT,                -- 2 printed before the amounts
    "CAMBIO"   REAL                 -- 3 euro per unit of the currency (prices are divided by it)
);

-- The version of the database (one row, "major.minor.build.revision"), read
-- by the version check at start-up and written by the offers-database update.
CREATE TABLE IF NOT EXISTS "VERSIONE" (
    "VERSIONE" TEXT
);
