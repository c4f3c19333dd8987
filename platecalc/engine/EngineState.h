#pragma once
// The engine's module-wide working state, one object. Everything is zero at
// load except the values stated below; ResetEngineState() puts the object
// back to that state (the tests start each case from it).
//
// The module keeps its state here between calls and is not re-entrant: one
// calculation at a time per process.

namespace ostrel {

struct EngineState {
    // Per-call settings of the selection driver and the module settings.
    double SafetyMultiplier = 1.0;

    // Release date of this build of the module.
    short ReleaseDay = 21;
    short ReleaseMonth = 5;
    short ReleaseYear = 25;

    // Geometry, module settings and channel model (size codes, plate and
    // frame geometry, series 10/11 channels, the per-call module settings).
    short SerrandaVerniciataSetting = 0;
    short ModuleSettingZero = 0;
    unsigned char OrigineCliente840 = 0;
    unsigned char Origin840Flag = 0;
    double WespValue = 0.0;
    double CurrentTaglio = 0.0;
    char SplitPackFlag = 0;
    char DoubleModuleFlag = 0;
    double PlateSide = 0.0;
    double ChannelPeriod = 0.0;
    double ChannelTopWidth = 0.0;
    double ChannelBottomWidth = 0.0;
    short ChannelsPerPlate = 0;
    double EdgeStrip[2] = {};
    double EdgeAllowance[2] = {};
    double FrameWidthByCode[3] = {};      // side-panel codes 1, 2, 3
    double FrameWidthSmallByCode[4] = {}; // codes 1, 2, 3; [3] with the RF option
    double FrameWidth = 0.0;
    double FrameWidthSmall = 0.0;
    double ByPassFrameWidth = 0.0;
    double FaceHeight = 0.0;
    double ByPassHeight = 0.0;
    double PlatePitch = 0.0;
    double PlateThickness[2] = {};
    double HydraulicDiameter = 0.0;
    double ChannelArea = 0.0;
    // Series 10 and 11 channel geometry of the last size set.
    double ChWaveLength = 0.0;
    double ChBaseWidth = 0.0;
    double ChTopWidth = 0.0;
    double ChSideSeal = 0.0;
    double ChMargin = 0.0;
    double ChPlateSize = 0.0;
    double ChNetWidth = 0.0;
    double ChPlateThickness = 0.0;
    short ChPlatesPerMetre = 0;
    double ChPitchMm = 0.0;
    short ChChannelsPerGap = 0;
    double ChHydraulicDiameter = 0.0;
    double ChFreeHeight = 0.0;
    // Outlets of the stages of packs in series: rows 0-7, stage k at index k.
    double StageOut[8][11] = {};
    // Outlet means of the stages of the last staged cell-grid run, stage k
    // (1 to 9) at index k: fresh temperature, fresh humidity, exhaust
    // temperature, exhaust humidity, dry fresh and dry exhaust temperature.
    double StageMeans[6][10] = {};

    // Staged pack rating: the 6 x 6 grids of one pack of the installation
    // (fresh air along the rows, exhaust air down the columns; row 5 and
    // column 5 hold the outlets) and the outlet means of stages 0 to 9.
    double Stage5TempRinnovo[6][6] = {};
    double Stage5UmidRinnovo[6][6] = {};
    double Stage5XRinnovo[6][6] = {};
    double Stage5TempEspulsa[6][6] = {};
    double Stage5UmidEspulsa[6][6] = {};
    double Stage5XEspulsa[6][6] = {};
    double Stage5DryTempRinnovo[6][6] = {};
    double Stage5DryTempEspulsa[6][6] = {};
    double Stage5Means[6][10] = {};
    // Inlets of the stages of packs in series, stage k at index k - 1.
    double StageInTempRinnovo[11] = {};
    double StageInUmidRinnovo[11] = {};
    double StageInTempEspulsa[11] = {};
    double StageInUmidEspulsa[11] = {};
    // Series-3 cost parameters, each set by its loader and kept until the next
    // load: cost factors, labour-minute parameters of the current size, cost
    // rates, and the eight (fixed, per-mm) small-pack cost pairs.
    struct AccessoryParamSlots {
        double plateBase = 0.0, plateExtra = 0.0, frame = 0.0, supports = 0.0, byPass = 0.0;
        double centreByPass = 0.0, caseA = 0.0, caseB = 0.0, caseC = 0.0, caseD = 0.0;
        double caseLength = 0.0, finish = 0.0;
    };
    double CostFactors[4] = {};
    AccessoryParamSlots AccessoryParams;
    double CostRates[3] = {};
    double SmallPackCosts[16] = {};

    // Further groups are added below, each where its routines set it.

    // Channel heat transfer: the coarse cell grids of the cell model, 6 x 6
    // each (one spare row and column for the inlets), filled with inlet states
    // by InitCell5Grids; and the ScMo marker of the running selection, which
    // the lumped transfer factor reads.
    double Cell5TempCold[6][6] = {};
    double Cell5UmidCold[6][6] = {};
    double Cell5XCold[6][6] = {};
    double Cell5TempWarm[6][6] = {};
    double Cell5UmidWarm[6][6] = {};
    double Cell5XWarm[6][6] = {};
    short ScMoMarker = 0;

    // Cell grids: the 12 x 12 grids of the cross-flow cell model (row n and
    // column m hold the outlets) with their size, and the plate count and
    // area rating mode the cell areas and the coarse cell model use.
    short GridRows = 0;
    short GridColumns = 0;
    double CellTempRinnovo[12][12] = {};
    double CellTempEspulsa[12][12] = {};
    double CellUmidRinnovo[12][12] = {};
    double CellUmidEspulsa[12][12] = {};
    double CellDryTempRinnovo[12][12] = {};
    double CellDryTempEspulsa[12][12] = {};
    double CellWallTemp[12][12] = {};
    double CellPower[12][12] = {};
    double CellSensiblePower[12][12] = {};
    double CellDryPower[12][12] = {};
    short CellWetFlag[12][12] = {};
    short PlateCount = 0;
    short AreaRatingMode = 0;

    // By-pass frame values: the nine values of the set last loaded by
    // LoadByPassFrameValues (the by-pass length searches and weights read them).
    double ByPassFrameValues[9] = {};

    // Damper cost model: the thirteen parameters, filled again by every
    // DamperCost call before it computes (P1 at index 0).
    double DamperCostParams[13] = {};
};

// The one state object of the module.
EngineState& State();

// Back to the state at load.
void ResetEngineState();

} // namespace ostrel
