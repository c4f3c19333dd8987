#include "platecalc/engine/PlateGeometry.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/SizeCode.h"

namespace ostrel {

namespace {

short IntegerRatio(double a, double b) {
    return ShortIntegerPart(a / b).value_or(0);
}

void SetSmallModel(EngineState& st, short s) {
    const bool six = s == 6;
    const bool twoThree = s == 2 || s == 3;
    st.DoubleModuleFlag = 0;
    st.ChannelPeriod = six ? 58.0 : 50.0;
    st.ChannelTopWidth = six ? 25.5 : 22.5;
    st.ChannelBottomWidth = six ? 4.5 : 3.0;
    st.EdgeStrip[0] = twoThree ? 20.0 : 30.0;
    st.EdgeStrip[1] = twoThree ? 20.0 : 30.0;
    st.FrameWidthByCode[0] = 1.0;
    st.FrameWidthByCode[1] = 20.0;
    st.FrameWidthByCode[2] = 20.0;
    st.FrameWidthSmallByCode[0] = 1.0;
    st.FrameWidthSmallByCode[1] = 1.0;
    st.FrameWidthSmallByCode[2] = 1.0;
    st.FrameWidthSmallByCode[3] = 1.5;
    st.EdgeAllowance[0] = six ? 2.0 : 0.0;
    st.EdgeAllowance[1] = six ? 2.0 : 0.0;
    st.ByPassHeight = six ? 510.0 : 0.0;
    st.ByPassFrameWidth = 20.0;
    st.ChannelsPerPlate = IntegerRatio(st.PlateSide, st.ChannelPeriod);
}

double LargeByPassHeight(short s, double taglio) {
    switch (s) {
    case 7:
    case 14:
        return taglio > 0.0 ? 460.0 : 610.0;
    case 8:
    case 15:
        return 660.0;
    case 9:
    case 16:
        return 710.0;
    case 10:
    case 17:
        return 760.0;
    case 11:
    case 18:
        return 810.0;
    case 12:
    case 19:
        return 910.0;
    default:
        return 1010.0;
    }
}

} // namespace

short SetLargeModelDefaults() {
    EngineState& st = State();
    st.ChannelTopWidth = 23.6;
    st.ChannelBottomWidth = 3.8;
    st.PlateThickness[0] = 0.15;
    st.PlateThickness[1] = 0.5;
    st.EdgeStrip[0] = 43.0;
    st.FrameWidthByCode[1] = st.FrameWidthByCode[2];
    st.ByPassFrameWidth = st.FrameWidthByCode[2];
    st.FrameWidthSmallByCode[0] = 1.0;
    st.FrameWidthSmallByCode[1] = 1.0;
    st.FrameWidthSmallByCode[2] = 1.0;
    st.FrameWidthSmallByCode[3] = 1.5;
    st.EdgeAllowance[0] = 2.5;
    st.ChannelPeriod = 50.0;
    st.ChannelsPerPlate = IntegerRatio(st.PlateSide, 50.0);
    return 1;
}

short SetModelGeometry(short s) {
    EngineState& st = State();
    st.SplitPackFlag = 0;
    if (s < 2 || s > 20) {
        return 0;
    }
    st.PlateSide = PlateSideOf(s);
    if (s <= 6) {
        SetSmallModel(st, s);
        return s;
    }
    const bool wideStrip = s == 12 || s == 13 || s == 19 || s == 20;
    st.FrameWidthByCode[2] = wideStrip ? 40.0 : 30.0;
    SetLargeModelDefaults();
    const bool cut = st.CurrentTaglio > 0.0;
    st.ByPassHeight = LargeByPassHeight(s, st.CurrentTaglio);
    if (s <= 13) {
        st.DoubleModuleFlag = 0;
        if ((s == 12 || s == 13) && cut) {
            st.FrameWidthByCode[2] = 30.0;
            st.ByPassFrameWidth = 30.0;
        }
        return s;
    }
    st.PlateSide = 2.0 * st.PlateSide;
    st.ChannelsPerPlate = static_cast<short>(2 * st.ChannelsPerPlate);
    st.DoubleModuleFlag = 1;
    if ((s == 16 || s == 18 || s == 19 || s == 20) && cut) {
        st.PlateSide = st.PlateSide / 2.0;
        st.ChannelsPerPlate = static_cast<short>(st.ChannelsPerPlate / 2);
        st.SplitPackFlag = 1;
        if (s == 19 || s == 20) {
            st.FrameWidthByCode[2] = 30.0;
            st.ByPassFrameWidth = 30.0;
        }
        if (s == 20) {
            return 19;
        }
    }
    return s;
}

short SetPlateGeometry(short s, short p, short opzioneXS) {
    EngineState& st = State();
    st.PlatePitch = PlatePitchOf(s, p);

    double& t = st.PlateThickness[0];
    if (s >= 2 && s <= 5) {
        t = 0.12;
    } else if (s == 6) {
        if (opzioneXS == 1) {
            t = 0.2;
        } else if (p == 1 || p == 2 || p == 3 || p == 5) {
            t = 0.12;
        } else if (p == 4 || (p >= 6 && p <= 9)) {
            t = 0.15;
        }
    } else if (s == 7 || s == 14) {
        if (opzioneXS == 1) {
            t = 0.2;
        } else if ((p >= 1 && p <= 9) || p == 11) {
            t = 0.15;
        }
    } else if (s >= 8 && s <= 20) {
        if (opzioneXS == 1 || p == 3) {
            t = 0.2;
        } else if (p == 1 || p == 2 || (p >= 4 && p <= 9)) {
            t = 0.15;
        }
    }

    if (s < 2 || s > 20) {
        st.HydraulicDiameter = 0.0;
        return 0;
    }
    if (s <= 6) {
        st.HydraulicDiameter = ChannelDiameter(st.ChannelPeriod / 2.0, st.PlatePitch, t, st.ChannelTopWidth,
                                               st.ChannelBottomWidth);
    } else {
        st.HydraulicDiameter = LargeChannelDiameter();
    }
    return s;
}

short SetFrameConstants(short s, short /*opzioneAZ*/, short opzioneRF, short /*opzioneXS*/, short c,
                        short force) {
    EngineState& st = State();
    if (force == 1) {
        c = 4;
    }
    const double edge = opzioneRF == 1 ? st.EdgeStrip[1] : st.EdgeStrip[0];
    if (c >= 1 && c <= 3) {
        st.FrameWidth = st.FrameWidthByCode[c - 1];
        st.FrameWidthSmall = st.FrameWidthSmallByCode[c - 1];
    } else if (c == 4) {
        st.FrameWidth = 20.0;
        st.ByPassFrameWidth = 20.0;
        st.FrameWidthSmall = st.FrameWidthSmallByCode[2];
    }
    double allowance = st.EdgeAllowance[0];
    if (opzioneRF == 1) {
        allowance = st.EdgeAllowance[1];
        st.FrameWidthSmall = st.FrameWidthSmallByCode[3];
    }
    const double k = (st.DoubleModuleFlag != 0 && st.SplitPackFlag != 1) ? 4.0 : 2.0;
    st.FaceHeight = st.PlateSide + k * allowance - k * edge;
    return s;
}

void SetSplitPackForCut(short pass, short s, short mode) {
    EngineState& st = State();
    if (mode == 1) {
        st.SplitPackFlag = (pass == 2 && s > 14) ? 1 : 0;
    } else if (mode == 2) {
        st.SplitPackFlag = 1;
    }
}

} // namespace ostrel
