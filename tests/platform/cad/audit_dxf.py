#!/usr/bin/python3
"""Opens DXF files with ezdxf, an independent reader, and audits them.

    audit_dxf.py FILE...               exit 0 when every file reads and audits without error
    audit_dxf.py --png OUT.png FILE    also renders the model space with the drawing add-on

Prints one line per problem found.
"""
import sys

import ezdxf
from ezdxf import recover


def audit(path):
    try:
        doc, auditor = recover.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as e:
        print(f"{path}: cannot be read: {e}")
        return None, False
    auditor = doc.audit()
    for err in auditor.errors:
        print(f"{path}: {err.message}")
    return doc, not auditor.has_errors


def render(doc, out):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend

    fig = plt.figure(figsize=(8, 4.5))
    ax = fig.add_axes([0, 0, 1, 1])
    ctx = RenderContext(doc)
    Frontend(ctx, MatplotlibBackend(ax)).draw_layout(doc.modelspace(), finalize=True)
    fig.savefig(out, dpi=100, facecolor="white")


def main(args):
    png = None
    if len(args) >= 2 and args[0] == "--png":
        png, args = args[1], args[2:]
    ok = bool(args)
    for path in args:
        doc, good = audit(path)
        ok = ok and good
        if doc is not None and png:
            render(doc, png)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
