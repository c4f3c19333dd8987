# Imports a STEP file into FreeCAD headless and prints what it found:
#   ROOTS <root objects> SOLIDS <solids of all roots together>
#   BBOX <xmin> <ymin> <zmin> <xmax> <ymax> <zmax>     (mm)
# Run with FreeCAD's command-line program (Debian: /usr/bin/freecadcmd):
#   freecadcmd -c "import sys; sys.argv=['x', '<file.stp>']; \
#                  exec(open('scripts/freecad-step-check.py').read())"
# Exits with 1 and a line "ERROR <text>" on stderr when the file cannot be read.
import sys

import FreeCAD

# The link-group import of an assembly crashes in console mode: import the
# assembly as plain parts instead.
FreeCAD.ParamGet("User parameter:BaseApp/Preferences/Mod/Import").SetBool("UseLinkGroup", False)

import Import  # noqa: E402 (FreeCAD's modules load after FreeCAD itself)
import Part  # noqa: E402


def main(path):
    doc = FreeCAD.newDocument("stepcheck")
    try:
        Import.insert(path, doc.Name)
        roots = [o for o in doc.Objects if not o.InList and o.TypeId in ("App::Part", "Part::Feature")]
        if not roots:
            raise RuntimeError("no part in %s" % path)
        # The global shape of each root: its children placed by the root's
        # placement and theirs.
        whole = Part.makeCompound([Part.getShape(o) for o in roots])
        b = whole.BoundBox
        print("ROOTS %d SOLIDS %d" % (len(roots), len(whole.Solids)))
        print("BBOX %.3f %.3f %.3f %.3f %.3f %.3f" % (b.XMin, b.YMin, b.ZMin, b.XMax, b.YMax, b.ZMax))
        sys.stdout.flush()
    finally:
        FreeCAD.closeDocument(doc.Name)


try:
    main(sys.argv[-1])
except Exception as e:  # any failure of the import: one clear line, exit code 1
    sys.stderr.write("ERROR %s\n" % e)
    sys.stderr.flush()
    sys.exit(1)
