#pragma once
// The numbers of the private window messages and of the document update
// hints. Both are fixed: every sender and receiver agrees on them, and stored
// test scripts name them by number. Messages count from the first user
// message (1024); a number may be used once as a message and once as a hint
// (1099 is both).

namespace zan {

inline constexpr unsigned WM_USER = 0x0400;

// Private window messages (sent with zan::SendMessage or the message bus).
namespace msg {
inline constexpr unsigned InsertSection = WM_USER + 2;         // 1026 main frame: type / position code
inline constexpr unsigned ShowSectionView = WM_USER + 3;       // 1027 main frame: section index / 999 no show
inline constexpr unsigned DeleteSection = WM_USER + 4;         // 1028 main frame: section index
inline constexpr unsigned RemoveAllSectionViews = WM_USER + 5; // 1029 main frame
inline constexpr unsigned GridValueChanged = WM_USER + 6;      // 1030 frame recalculates; views: row / column
inline constexpr unsigned ViewHidden = WM_USER + 10;           // 1034 the view being hidden: 0 / pane code
inline constexpr unsigned FillView = WM_USER + 11;             // 1035 the view being shown: 0 / pane code
inline constexpr unsigned RefreshUnitView = WM_USER + 12;      // 1036 main frame
inline constexpr unsigned MoveSection = WM_USER + 13;          // 1037 main frame: destination / moved index
inline constexpr unsigned UnitViewDrawParams = WM_USER + 14;   // 1038 main frame: row height / top margin
inline constexpr unsigned ResetUnitView = WM_USER + 15;        // 1039 unit view
inline constexpr unsigned FanGridNotice = WM_USER + 16;        // 1040 fan view
inline constexpr unsigned SectionToView = WM_USER + 17;        // 1041 section view: text kind / highlight
inline constexpr unsigned RecoveryGridNotice = WM_USER + 18;   // 1042 recovery views
inline constexpr unsigned Recalculate = WM_USER + 19;          // 1043 main frame
inline constexpr unsigned CheckInspections = WM_USER + 22;     // 1046 main frame
inline constexpr unsigned SizeSelection = WM_USER + 23;        // 1047 main frame
inline constexpr unsigned WizardRowChosen = WM_USER + 24;      // 1048 wizard pages: grid row
inline constexpr unsigned SectionCaption = WM_USER + 25;       // 1049 active section view: caption window
inline constexpr unsigned GridNotice1054 = WM_USER + 30;       // 1054 production-info form, machining dialog
inline constexpr unsigned GridNotice1058 = WM_USER + 34; // 1058 test details dialog, production-info form
inline constexpr unsigned GridNotice1074 = WM_USER + 50; // 1074 test dialog, offer selection, palette
inline constexpr unsigned PaletteButtonNotice = WM_USER + 51;     // 1075 section palette
inline constexpr unsigned RefreshSheetMetalPane = WM_USER + 52;   // 1076 main frame
inline constexpr unsigned LayerVisibility = WM_USER + 58;         // 1082 main frame, then drawing view
inline constexpr unsigned SaveDrawing = WM_USER + 68;             // 1092 production drawing view: path / kind
inline constexpr unsigned RebuildPrintPicture = WM_USER + 75;     // 1099 unit view
inline constexpr unsigned RecoveryRefresh = WM_USER + 76;         // 1100 plate-recovery view
inline constexpr unsigned TestExport = WM_USER + 91;              // 1115 main frame: 1 = export
inline constexpr unsigned RunTest = WM_USER + 92;                 // 1116 main frame: test parameters
inline constexpr unsigned OpenTestDatabase = WM_USER + 93;        // 1117 main frame
inline constexpr unsigned RepaintSectionPane = WM_USER + 95;      // 1119 main frame
inline constexpr unsigned OpenOfferById = WM_USER + 97;           // 1121 main frame: offer id / 0
inline constexpr unsigned FanViewShowValues = WM_USER + 100;      // 1124 fan view: show the values
inline constexpr unsigned DeferredPageSetup = WM_USER + 102;      // 1126 size page 1 (posted to itself)
inline constexpr unsigned RecalcAllMachines = WM_USER + 104;      // 1128 main frame: repaint / offer id
inline constexpr unsigned RebuildTemplatePicture = WM_USER + 105; // 1129 unit view
inline constexpr unsigned RebuildControlsPicture = WM_USER + 108; // 1132 unit view
inline constexpr unsigned TabPageLeave = WM_USER + 120;           // 1144 the page being left
inline constexpr unsigned TabPageActivate = WM_USER + 121;        // 1145 the page activated

// Private names kept from the callers.
inline constexpr unsigned OWNMSG_WINDOWS_RESETDISVIEW = ResetUnitView;
} // namespace msg

// Document update hints (the hint number of zan::UpdateHints::UpdateAllViews).
namespace hint {
inline constexpr long SectionListChanged = 1;
inline constexpr long SectionDataChanged = 2;
inline constexpr long BeforeRecalcOrSave = 3;
inline constexpr long UnitRecalculated = 4; // CHintObj: 1 recalculation, 2 machine step
inline constexpr long SectionsLoaded = 5;
inline constexpr long OptionsChanged = 6;
inline constexpr long SectionDeleted = 7;
inline constexpr long BeforePrint = 9;
inline constexpr long SizeWizardOptions = 10;
inline constexpr long PriceCalcFinished = 13;
inline constexpr long DeckBeforeReturnSplit = 20;
inline constexpr long DeckAfterReturnSplit = 21;
inline constexpr long PriceCalcCommand = 1043;
inline constexpr long RecalcFan = 1044; // CVentHint
inline constexpr long PricesRefreshed = 1045;
inline constexpr long ProductionDataChanged = 1056; // CHintObj: view kind / drawing code
inline constexpr long ProductionRedraw = 1057;
inline constexpr long AirTreatment1061 = 1061;
// The unit's treatment data changed: the coils take their targets again
// (heating) or run their check (cooling).
inline constexpr long TreatmentData = 1062;
inline constexpr long AirTreatment1063 = 1063;
inline constexpr long AirTreatment1064 = 1064;
// Context-menu commands of the production drawing view, applied by the
// production-info form.
inline constexpr long DrawingCommand1066 = 1066;
inline constexpr long DrawingCommand1078 = 1078;
inline constexpr long DrawingCommand1079 = 1079;
inline constexpr long DrawingCommand1080 = 1080;
inline constexpr long DrawingCommand1081 = 1081;
inline constexpr long DrawingCommand1083 = 1083;
inline constexpr long SideRefreshAfterLoad = 1077;  // CVentHint
inline constexpr long OWNMSG_WINDOWS_ONTEST = 1090; // CHintObj or none
inline constexpr long TestRun = OWNMSG_WINDOWS_ONTEST;
// Production views refresh their parts (1224 to 1228 and 1230 with them).
inline constexpr long ProductionView1091 = 1091;
inline constexpr long ProductionView1093 = 1093;
inline constexpr long ProductionView1104 = 1104;
inline constexpr long ProductionView1106 = 1106;
inline constexpr long ProductionView1224 = 1224;
inline constexpr long ProductionView1226 = 1226;
inline constexpr long ProductionView1227 = 1227;
inline constexpr long ProductionView1228 = 1228;
// Notices of the production-info form with no receiver in the program.
inline constexpr long ProductionNotice1102 = 1102; // payload of the sender
inline constexpr long ProductionNotice1103 = 1103; // payload of the sender
inline constexpr long ProductionNotice1107 = 1107;
inline constexpr long ProductionNotice1120 = 1120;
inline constexpr long ProductionNotice1127 = 1127;
// The run-around coil pair: the paired coil view refreshes.
inline constexpr long CoilPair1095 = 1095;
inline constexpr long CoilPair1097 = 1097;
inline constexpr long CoilPair1125 = 1125;
inline constexpr long CoilPair1229 = 1229;
inline constexpr long CoilCheck = 1094;
inline constexpr long MixingBoxChanged = 1098;
inline constexpr long RebuildPrintPicture = 1099;
inline constexpr long FanToPlateExchanger = 1100;
inline constexpr long SupplyFanPlacement = 1111;
inline constexpr long ReturnFanPlacement = 1112;
inline constexpr long SectionPairing = 1113;
inline constexpr long FanSectionsChanged = 1114;
inline constexpr long FanViewRefresh = 1118;
inline constexpr long PlenumRefresh = 1122;
inline constexpr long PlenumRefresh1123 = 1123;
inline constexpr long DesignConditionsChanged = 1130;
inline constexpr long ControlsChanged = 1133;
inline constexpr long ProductionToFanView = 1134;
inline constexpr long SizeWizardTreatment = 1135;
inline constexpr long CoilOrRegenerativeCommand = 1137;
inline constexpr long ModuleSplitDone = 1225;
inline constexpr long ModuleSplitSection = 1230;   // CHintObj: 1-based section position
inline constexpr long RotaryRecoveryNotice = 1309; // CHintObj
} // namespace hint

} // namespace zan
