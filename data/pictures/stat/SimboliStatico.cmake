# Writes the plate exchanger's unit-view symbols into OUT_DIR: one picture
# for each name the section's symbol rule can give,
#   stat1|stat2 [ByPass] [R] [NoF|SxDoppio|DxDoppio|SxEsp|DxEsp] [ADIAB] (.svg|-CF.svg)
# (2 x 2 x 2 x 6 x 2 x 2 = 192 pictures), each drawn from a few layers:
# the casing with the partition between the two air paths, the pack (a
# cross-flow square turned by 45 degrees, or a counter-flow hexagon), the
# two air paths with their arrows, the filter banks, the bypass, the
# recirculation damper and the adiabatic humidifier's nozzles.
#
# stat1 carries the outdoor air in the lower path (left to right) and the
# exhaust air in the upper path (right to left); stat2 the other way up.
# The outdoor-air bank stands at the outdoor-air inlet (left); the exhaust
# bank on the left (Sx) or the right (Dx) of the exhaust path.
#
# Usage: cmake -DOUT_DIR=<folder> -P SimboliStatico.cmake
if(NOT OUT_DIR)
  message(FATAL_ERROR "OUT_DIR is not set")
endif()
file(MAKE_DIRECTORY "${OUT_DIR}")

set(INK "#404040")
set(ARIA_ESTERNA "#1f5f9f")
set(ARIA_ESPULSA "#9f3f1f")

# The casing, the partition's two halves beside the pack.
function(casing out)
  set(${out} "  <rect x=\"1\" y=\"1\" width=\"58\" height=\"118\" fill=\"#ffffff\" stroke=\"${INK}\" stroke-width=\"2\"/>
  <line x1=\"2\" y1=\"60\" x2=\"10\" y2=\"60\" stroke=\"${INK}\" stroke-width=\"1.5\"/>
  <line x1=\"50\" y1=\"60\" x2=\"58\" y2=\"60\" stroke=\"${INK}\" stroke-width=\"1.5\"/>
" PARENT_SCOPE)
endfunction()

# The pack: a square turned by 45 degrees with its plates, or the
# counter-flow hexagon with its long channels.
function(pacco cf out)
  set(s "")
  if(cf)
    string(APPEND s "  <path d=\"M10 60 L20 42 L40 42 L50 60 L40 78 L20 78 Z\" fill=\"#f4f4f4\" stroke=\"${INK}\" stroke-width=\"2\"/>\n")
    foreach(y 47 52 57 63 68 73)
      math(EXPR dx "(${y} - 60)")
      if(dx LESS 0)
        math(EXPR dx "0 - ${dx}")
      endif()
      # The hexagon's slanted ends: x runs from 10 + 10 (1 - |dy| / 18)... kept inside by a margin.
      math(EXPR x1 "21 - (18 - ${dx}) * 10 / 18 + 2")
      math(EXPR x2 "39 + (18 - ${dx}) * 10 / 18 - 2")
      string(APPEND s "  <line x1=\"${x1}\" y1=\"${y}\" x2=\"${x2}\" y2=\"${y}\" stroke=\"${INK}\" stroke-width=\"0.8\"/>\n")
    endforeach()
  else()
    string(APPEND s "  <path d=\"M10 60 L30 40 L50 60 L30 80 Z\" fill=\"#f4f4f4\" stroke=\"${INK}\" stroke-width=\"2\"/>\n")
    # The plates: lines parallel to one pair of sides.
    foreach(k 1 2 3 4 5 6)
      math(EXPR ax "10 + ${k} * 20 / 7")
      math(EXPR ay "60 - ${k} * 20 / 7")
      math(EXPR bx "${ax} + 20")
      math(EXPR by "${ay} + 20")
      string(APPEND s "  <line x1=\"${ax}\" y1=\"${ay}\" x2=\"${bx}\" y2=\"${by}\" stroke=\"${INK}\" stroke-width=\"0.8\"/>\n")
    endforeach()
  endif()
  set(${out} "${s}" PARENT_SCOPE)
endfunction()

# An arrow along y from x1 to x2 (the head at x2).
function(freccia x1 x2 y colore out)
  if(x2 GREATER x1)
    math(EXPR h "${x2} - 5")
  else()
    math(EXPR h "${x2} + 5")
  endif()
  math(EXPR ya "${y} - 3")
  math(EXPR yb "${y} + 3")
  set(${out} "  <line x1=\"${x1}\" y1=\"${y}\" x2=\"${x2}\" y2=\"${y}\" stroke=\"${colore}\" stroke-width=\"1.5\"/><polygon points=\"${x2},${y} ${h},${ya} ${h},${yb}\" fill=\"${colore}\"/>
" PARENT_SCOPE)
endfunction()

# A filter bank: a frame with its pleats, at x, from y over 26 mm.
function(filtro x y out)
  set(d "M${x} ${y}")
  math(EXPR xr "${x} + 6")
  set(p "")
  foreach(k RANGE 0 6)
    math(EXPR yy "${y} + 2 + ${k} * 22 / 6")
    math(EXPR m "${k} % 2")
    if(m)
      math(EXPR xx "${x} + 5")
    else()
      math(EXPR xx "${x} + 1")
    endif()
    string(APPEND p "${xx},${yy} ")
  endforeach()
  set(${out} "  <rect x=\"${x}\" y=\"${y}\" width=\"6\" height=\"26\" fill=\"#e6e6e6\" stroke=\"${INK}\" stroke-width=\"1\"/><polyline points=\"${p}\" fill=\"none\" stroke=\"${INK}\" stroke-width=\"0.7\"/>
" PARENT_SCOPE)
endfunction()

# A damper: a frame with three blades, its top left at x, y.
function(serranda x y w h out)
  set(s "  <rect x=\"${x}\" y=\"${y}\" width=\"${w}\" height=\"${h}\" fill=\"#ffffff\" stroke=\"${INK}\" stroke-width=\"1\"/>\n")
  foreach(k 1 2 3)
    math(EXPR yy "${y} + ${k} * ${h} / 4")
    math(EXPR x1 "${x} + 1")
    math(EXPR x2 "${x} + ${w} - 1")
    math(EXPR y1 "${yy} - 1")
    math(EXPR y2 "${yy} + 1")
    string(APPEND s "  <line x1=\"${x1}\" y1=\"${y2}\" x2=\"${x2}\" y2=\"${y1}\" stroke=\"${INK}\" stroke-width=\"0.8\"/>\n")
  endforeach()
  set(${out} "${s}" PARENT_SCOPE)
endfunction()

# The adiabatic humidifier: a riser with three nozzles spraying against the
# exhaust air, in the path from y0 to y0 + 26.
function(ugelli y0 out)
  math(EXPR y1 "${y0} + 26")
  set(s "  <line x1=\"47\" y1=\"${y0}\" x2=\"47\" y2=\"${y1}\" stroke=\"#2080c0\" stroke-width=\"1.5\"/>\n")
  foreach(k 0 1 2)
    math(EXPR yy "${y0} + 5 + ${k} * 8")
    math(EXPR ya "${yy} - 3")
    math(EXPR yb "${yy} + 3")
    string(APPEND s "  <polygon points=\"47,${yy} 43,${ya} 43,${yb}\" fill=\"#2080c0\"/><circle cx=\"41\" cy=\"${ya}\" r=\"0.8\" fill=\"#2080c0\"/><circle cx=\"40\" cy=\"${yy}\" r=\"0.8\" fill=\"#2080c0\"/><circle cx=\"41\" cy=\"${yb}\" r=\"0.8\" fill=\"#2080c0\"/>\n")
  endforeach()
  set(${out} "${s}" PARENT_SCOPE)
endfunction()

set(conteggio 0)
foreach(base stat1 stat2)
  # The two paths: the outdoor air's and the exhaust air's band (top y of
  # the filters, y of the arrow, top y of the bypass).
  if(base STREQUAL "stat1")
    set(yEst 82)
    set(yFrEst 100)
    set(yBypass 104)
    set(yEsp 12)
    set(yFrEsp 22)
  else()
    set(yEst 12)
    set(yFrEst 22)
    set(yBypass 4)
    set(yEsp 82)
    set(yFrEsp 100)
  endif()
  foreach(bypass "" ByPass)
    foreach(ric "" R)
      foreach(filtri "" NoF SxDoppio DxDoppio SxEsp DxEsp)
        foreach(adiab "" ADIAB)
          foreach(forma "" -CF)
            set(nome "${base}${bypass}${ric}${filtri}${adiab}${forma}")
            casing(svg)
            if(forma STREQUAL "-CF")
              pacco(ON p)
            else()
              pacco(OFF p)
            endif()
            string(APPEND svg "${p}")
            freccia(14 40 ${yFrEst} ${ARIA_ESTERNA} a)
            string(APPEND svg "${a}")
            freccia(38 14 ${yFrEsp} ${ARIA_ESPULSA} a)
            string(APPEND svg "${a}")
            # The outdoor-air bank: fitted unless NoF or the exhaust bank alone.
            if(filtri STREQUAL "" OR filtri MATCHES "Doppio")
              filtro(4 ${yEst} f)
              string(APPEND svg "${f}")
            endif()
            if(filtri MATCHES "^Sx")
              filtro(4 ${yEsp} f)
              string(APPEND svg "${f}")
            elseif(filtri MATCHES "^Dx")
              filtro(50 ${yEsp} f)
              string(APPEND svg "${f}")
            endif()
            if(bypass)
              serranda(24 ${yBypass} 12 12 d)
              string(APPEND svg "${d}")
            endif()
            if(ric)
              serranda(52 54 6 12 d)
              string(APPEND svg "${d}")
            endif()
            if(adiab)
              ugelli(${yEsp} u)
              string(APPEND svg "${u}")
            endif()
            file(WRITE "${OUT_DIR}/${nome}.svg"
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"120\" viewBox=\"0 0 60 120\">\n${svg}</svg>\n")
            math(EXPR conteggio "${conteggio} + 1")
          endforeach()
        endforeach()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(NOT conteggio EQUAL 192)
  message(FATAL_ERROR "plate symbols: ${conteggio} written, 192 expected")
endif()
