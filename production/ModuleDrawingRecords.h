#pragma once
// Who fills the module records for the production drawing: the unit is
// split into its transport modules, then every section of every module, in
// module order and in unit order inside a module, is asked for its drawing
// records (slot 34, BuildDisegnoModulo) with the module's running length
// set to the section's start in the module, as the module split does in
// production mode. The production-drawing flag is set while the records
// are made.
//
// Until the section kinds exist the factory makes base sections, whose
// slot 34 adds only the flange connection. For those, the caller stands in
// for the kind's own module drawing: it calls the base drawing operations
// the kind's override calls (the coil face, drain pans, dampers with their
// dimensions, doors), in the kind's order, before slot 34, since every
// kind runs the base last. A section of a kind of its own gets slot 34 only.
#include <QString>

namespace zan {

class COffer;
class CBaseSect;
struct infoPannelliSezione;

// Splits the unit and fills the CAD-object and drawing-entry lists of its
// modules. False, with the reason, when the unit cannot be split (the
// module list is then as the split left it).
bool CostruisciRecordModuli(COffer& offer, QString* why = nullptr);

// What the production drawing reads of the unit: the sections prepared,
// the unit split into its modules with their walls, panels and profiles,
// the unit's height, then the sections' records. False, with the reason,
// when the panels cannot be made.
bool PreparaModuliDisegno(COffer& offer, QString* why = nullptr);

// Asks every section of the unit's modules as they stand (split already)
// for its records, with the production-drawing flag set.
void DisegnaModuli(COffer& offer);

// The records of one section in its module record: the stand-in of the
// kind's module drawing for a base section, then slot 34. The module's
// running length must hold the section's start in the module.
void DisegnaSezioneNelModulo(COffer& offer, CBaseSect& section, infoPannelliSezione& module);

// Whether the section is a base section standing in for its kind.
bool IsSezioneBase(const CBaseSect& section);

} // namespace zan
