#!/usr/bin/env python3
"""Writes the saturation tables of the refrigerants and the glycol tables of
the coil stand-in (libcalcdll) into this folder. Plain Python, no packages.

Refrigerants: the saturation pressure is the Antoine form ln p = A - B / (T + C)
through three pressures of the published saturation tables (-40, 0 and 40 C;
ASHRAE Handbook - Fundamentals, chapter 30, rounded), the liquid enthalpy a
quadratic through -40, 0 and 40 C (IIR reference: 200 kJ/kg at 0 C), the heat of
vaporisation Watson's relation (1943) h_fg = h_fg0 ((Tc - T) / (Tc - T0))^0.38,
the saturated liquid density a two-term fit through 0 and 40 C and the critical
density, the saturated vapour density from Clausius-Clapeyron on the dew line
(v_v - v_l = h_fg / (T dp/dT)). Zeotropic blends (R407C, and a small glide for
R404A and R410A) take the dew line as the bubble line moved by the glide.
Glycols: our own smoothed figures in the ranges of the published tables of
aqueous ethylene and propylene glycol (same handbook, chapter 31), with the
freezing points of those tables."""
import math

def antoine(pts):
    (T1, P1), (T2, P2), (T3, P3) = pts
    l1, l2, l3 = (math.log(p) for p in (P1, P2, P3))
    def g(C):
        a = 1 / (T2 + C) - 1 / (T1 + C)
        b = 1 / (T3 + C) - 1 / (T2 + C)
        return (l1 - l2) / (l2 - l3) - a / b
    lo, hi = -150.0, 150.0
    for _ in range(200):
        m = (lo + hi) / 2
        if g(lo) * g(m) <= 0:
            hi = m
        else:
            lo = m
    C = (lo + hi) / 2
    B = (l1 - l2) / (1 / (T2 + C) - 1 / (T1 + C))
    A = l1 + B / (T1 + C)
    return A, B, C

# name, code, Tc C, pc kPa, rho_c, p(-40, 0, 40) bubble kPa, glide K at -40 and +60,
# h_l(-40), h_l(40), h_fg(0) (dew vapour minus bubble liquid at 0 C), rho_l(0), rho_l(40),
# cp of the saturated vapour at 0 C kJ/(kg K), transport at 0 C: mu_l Pa s, k_l, mu_v, k_v
REFRIGERANTS = [
    ("R134a", 4, 101.06, 4059, 511.9, (51.25, 292.8, 1016.6), (0, 0), 148.14, 256.41, 198.6, 1294.8, 1146.7, 0.897,
     (2.67e-4, 0.092, 1.07e-5, 0.0115)),
    ("R22", 5, 96.15, 4990, 523.8, (104.95, 497.6, 1533.6), (0, 0), 155.4, 249.7, 205.4, 1281.8, 1128.5, 0.744,
     (2.10e-4, 0.094, 1.15e-5, 0.0097)),
    ("R407C", 12, 86.03, 4630, 512.8, (116.0, 572.0, 1743.0), (7.0, 4.5), 149.5, 259.0, 212.0, 1240.0, 1094.0, 0.92,
     (2.00e-4, 0.105, 1.15e-5, 0.0116)),
    ("R404A", 13, 72.12, 3735, 484.5, (135.5, 613.5, 1826.0), (0.6, 0.3), 148.5, 259.4, 165.0, 1148.0, 980.0, 1.02,
     (1.70e-4, 0.075, 1.14e-5, 0.0138)),
    ("R507A", 15, 70.62, 3705, 490.7, (140.0, 627.5, 1862.0), (0, 0), 148.9, 260.8, 161.0, 1150.0, 977.0, 1.03,
     (1.65e-4, 0.073, 1.13e-5, 0.0137)),
    ("R410A", 16, 71.34, 4901, 459.5, (175.4, 798.6, 2420.0), (0.1, 0.1), 145.6, 266.0, 221.0, 1170.0, 1007.0, 1.17,
     (1.48e-4, 0.108, 1.24e-5, 0.0127)),
]

def write_refrigerant(r):
    name, code, tc, pc, rhoc, p3, glide, hlm40, hl40, hfg0, rl0, rl40, cpv0, tr = r
    A, B, C = antoine([(233.15, p3[0]), (273.15, p3[1]), (313.15, p3[2])])
    Tc = tc + 273.15
    pb = lambda t: math.exp(A - B / (t + 273.15 + C))
    gl = lambda t: glide[0] + (glide[1] - glide[0]) * (t + 40) / 100
    pd = lambda t: pb(t - gl(t))
    bq = ((hl40 - 200) + (hlm40 - 200)) / 3200
    aq = (hl40 - 200 - 1600 * bq) / 40
    hl = lambda t: 200 + aq * t + bq * t * t
    hfg = lambda t: hfg0 * ((Tc - (t + 273.15)) / (Tc - 273.15)) ** 0.38
    # rho_l = rho_c + a tau^0.35 + b tau, tau = 1 - T / Tc
    t0, t1 = 1 - 273.15 / Tc, 1 - 313.15 / Tc
    det = t0 ** 0.35 * t1 - t1 ** 0.35 * t0
    ra = ((rl0 - rhoc) * t1 - (rl40 - rhoc) * t0) / det
    rb = ((rl40 - rhoc) * t0 ** 0.35 - (rl0 - rhoc) * t1 ** 0.35) / det
    rl = lambda t: rhoc + ra * (1 - (t + 273.15) / Tc) ** 0.35 + rb * (1 - (t + 273.15) / Tc)
    def rv(t):
        T = t + 273.15
        dp = (pd(t + 0.01) - pd(t - 0.01)) / 0.02 * 1000  # Pa/K
        v = hfg(t) * 1000 / (T * dp) + 1 / rl(t)
        return 1 / v
    cpv = lambda t: cpv0 * ((Tc - 273.15) / (Tc - (t + 273.15))) ** 0.35
    with open(name + ".txt", "w") as f:
        f.write("# Saturation table of %s for the coil stand-in (libcalcdll), written by genera_tabelle.py:\n" % name)
        f.write("# the pressures through the published saturation tables (ASHRAE Handbook - Fundamentals,\n")
        f.write("# chapter 30) by the Antoine form, the heat of vaporisation by Watson's relation, the vapour\n")
        f.write("# density by Clausius-Clapeyron; enthalpies on the IIR reference (200 kJ/kg liquid at 0 C).\n")
        f.write("fluido %s\ncodice %d\n" % (name, code))
        f.write("# critical temperature C, critical pressure kPa\ncritico %.2f %.0f\n" % (tc, pc))
        f.write("# transport at 0 C: liquid viscosity Pa s, liquid conductivity W/(m K), vapour viscosity, vapour conductivity\n")
        f.write("trasporto %.3e %.4f %.3e %.4f\n" % tr)
        f.write("# t C | p bubble kPa | p dew kPa | rho liquid | rho vapour kg/m3 | h liquid | h vapour kJ/kg | cp vapour kJ/(kg K)\n")
        t = -40
        while t <= 60:
            if t < tc - 5:
                f.write("%4d %9.2f %9.2f %7.1f %7.3f %7.2f %7.2f %6.3f\n" %
                        (t, pb(t), pd(t), rl(t), rv(t), hl(t), hl(t) + hfg(t), cpv(t)))
            t += 5

def glycols():
    # (kind, name, density of the pure glycol at 20 C, freezing points by mass %)
    kinds = [(1, "etilenico", {10: -3.4, 20: -7.9, 30: -14.1, 40: -22.3, 50: -33.8, 60: -48.3}),
             (2, "propilenico", {10: -3.3, 20: -7.1, 30: -12.7, 40: -21.1, 50: -33.5, 60: -51.1})]
    water = [(-0, 999.8, 4.220, 0.561, 1.792e-3)]
    with open("glicole.txt", "w") as f:
        f.write("# Aqueous glycols for the coil stand-in (libcalcdll), written by genera_tabelle.py: our own\n")
        f.write("# smoothed figures in the ranges of the published tables of ethylene and propylene glycol\n")
        f.write("# (ASHRAE Handbook - Fundamentals, chapter 31); freezing points of those tables.\n")
        f.write("# Kind 1 ethylene glycol, 2 propylene glycol; concentration by mass, %.\n")
        for kind, name, fz in kinds:
            for w in (10, 20, 30, 40, 50, 60):
                f.write("congelamento %d %d %.1f\n" % (kind, w, fz[w]))
        f.write("# kind | mass % | t C | density kg/m3 | cp kJ/(kg K) | conductivity W/(m K) | viscosity mPa s\n")
        for kind, name, fz in kinds:
            for w in (10, 20, 30, 40, 50, 60):
                x = w / 100
                t = -40
                while t <= 100:
                    if t >= fz[w]:
                        rw = 1000.6 - 0.0205 * t - 0.00537 * t * t + 0.0000157 * t ** 3  # water, fitted 0 to 100 C
                        muw = 2.414e-2 * 10 ** (247.8 / (t + 273.15 - 140))  # water, Vogel form, mPa s
                        if kind == 1:
                            rho = rw + 145 * x - 5 * x * x - 0.55 * x * (t - 20) * (1 + 0.3 * x)
                            cp = 4.18 - 1.2 * x - 0.9 * x * x + (0.0012 + 0.004 * x) * (t - 20) * x
                            k = (0.598 + 0.0012 * (t - 20) * (1 - x)) * (1 - 0.72 * x + 0.1 * x * x)
                            mu = muw * math.exp(x * (1.9 + 0.6 * x) * (0.35 + 185 / (t + 273.15)))
                        else:
                            rho = rw + 95 * x - 40 * x * x - 0.60 * x * (t - 20) * (1 + 0.3 * x)
                            cp = 4.18 - 0.8 * x - 0.9 * x * x + (0.0012 + 0.004 * x) * (t - 20) * x
                            k = (0.598 + 0.0012 * (t - 20) * (1 - x)) * (1 - 0.85 * x + 0.15 * x * x)
                            mu = muw * math.exp(x * (2.6 + 1.4 * x) * (0.1 + 265 / (t + 273.15)))
                        f.write("%d %2d %4d %7.1f %6.3f %6.3f %8.3f\n" % (kind, w, t, rho, cp, k, mu))
                    t += 10

if __name__ == "__main__":
    for r in REFRIGERANTS:
        write_refrigerant(r)
    glycols()
