#!/usr/bin/python3
"""Reads sheet-part DXF files as a cutting program takes them and prints,
for each, one tab-separated line:

    path  outlines  closed  others  width  height  holes  outside

outlines: the entities on layer SVILUPPO; closed: how many of them are
closed polylines; others: entities on other layers than SVILUPPO and FORI;
width, height: the overall size of the outline; holes: the entities on
FORI; outside: how many of them reach outside the outline.
"""
import sys

import ezdxf
from ezdxf import path as epath


def punti(e):
    return [(v.x, v.y) for v in epath.make_path(e).flattening(0.05)]


def dentro(p, poligono, tolleranza=0.01):
    x, y = p
    n = len(poligono)
    # On the edge counts as inside.
    for i in range(n):
        (x1, y1), (x2, y2) = poligono[i], poligono[(i + 1) % n]
        dx, dy = x2 - x1, y2 - y1
        l2 = dx * dx + dy * dy
        t = 0 if l2 == 0 else max(0, min(1, ((x - x1) * dx + (y - y1) * dy) / l2))
        if (x1 + t * dx - x) ** 2 + (y1 + t * dy - y) ** 2 <= tolleranza ** 2:
            return True
    c = False
    for i in range(n):
        (x1, y1), (x2, y2) = poligono[i], poligono[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


def controlla(path):
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    contorni = [e for e in msp if e.dxf.layer.upper() == "SVILUPPO"]
    fori = [e for e in msp if e.dxf.layer.upper() == "FORI"]
    altri = [e for e in msp if e.dxf.layer.upper() not in ("SVILUPPO", "FORI")]
    chiusi = [e for e in contorni if e.dxftype() == "LWPOLYLINE" and e.closed]
    w = h = 0.0
    fuori = len(fori)
    if len(chiusi) == 1:
        poligono = punti(chiusi[0])
        xs = [p[0] for p in poligono]
        ys = [p[1] for p in poligono]
        w, h = max(xs) - min(xs), max(ys) - min(ys)
        fuori = sum(1 for f in fori if not all(dentro(p, poligono) for p in punti(f)))
    print(f"{path}\t{len(contorni)}\t{len(chiusi)}\t{len(altri)}\t{w:.3f}\t{h:.3f}\t{len(fori)}\t{fuori}")


for f in sys.argv[1:]:
    controlla(f)
