// The exported functions and class of libwendrix.
#include "wheelsel/Internal.h"

#include <cmath>

// The version marker that the program reads from the file.
#define WENDRIX_STR_(x) #x
// The second macro level is needed because # doesn't expand its argument. Going through
// WENDRIX_STR replaces the version macros by their numbers first; using WENDRIX_STR_ directly
// would put the macro names in the text.
#define WENDRIX_STR(x) WENDRIX_STR_(x)
// Nothing in the code refers to this array, so the used attribute is what keeps it from being
// dropped. The adjacent literals join into one string, with dots between the four numbers.
[[gnu::used]] static const char wendrixVersionMarker[] =
    "ZANVERSION:" WENDRIX_STR(WENDRIX_VERSION_MAJOR) "." WENDRIX_STR(WENDRIX_VERSION_MINOR) "." WENDRIX_STR(
        WENDRIX_VERSION_BUILD) "." WENDRIX_STR(WENDRIX_VERSION_REVISION);

using wendrix::Code;

extern "C" {

// Moves a flat C argument list into SelectionArgs and returns what RunSelection returns. Callers
// bind by position, and long runs of parameters share one type, so swapping two of them would
// still compile and silently mix up values. The unnamed integer after flowSupply is not used but
// must stay, since removing it would shift every later argument. Integers pass through Code and
// doubles go on as they are. No argument is checked here, including the records and rows pointers.
std::int32_t
SeleRota(double deltaP, std::int32_t customerCode, const char* keyText, std::int32_t optionCodeA,
         std::int32_t optionB, std::int32_t optionC, std::int32_t variantFlag, std::int32_t accessoryCode,
         std::int32_t optionD, std::int32_t installation, std::int32_t summerFlag, std::int32_t criterion,
         std::int32_t driveCode, std::int32_t casingFlag, std::int32_t openingFlag, std::int32_t channelCode,
         std::int32_t wheelType, std::int32_t purgeFlag, std::int32_t optionE, std::int32_t optionCodeF,
         double diameter, double rpm, double flowSupply, std::int32_t /*notRead*/, double tSupply,
         double rhSupply, double flowExtract, double tExtract, double rhExtract, double pressure,
         double minEfficiency, double maxPressureDrop, double flowSupplySummer, double tSupplySummer,
         double rhSupplySummer, double flowExtractSummer, double tExtractSummer, double rhExtractSummer,
         double minWidth, double minHeight, double maxWidth, double maxHeight, double openingB,
         double openingC, double efficiencyFactor, double* records, double* rows) {
    wendrix::SelectionArgs a;
    a.deltaP = deltaP;
    a.customerCode = Code(customerCode);
    a.keyText = keyText;
    a.optionCodeA = Code(optionCodeA);
    a.optionB = Code(optionB);
    a.optionC = Code(optionC);
    a.variantFlag = Code(variantFlag);
    a.accessoryCode = Code(accessoryCode);
    a.optionD = Code(optionD);
    a.installation = Code(installation);
    a.summerFlag = Code(summerFlag);
    a.criterion = Code(criterion);
    a.driveCode = Code(driveCode);
    a.casingFlag = Code(casingFlag);
    a.openingFlag = Code(openingFlag);
    a.channelCode = Code(channelCode);
    a.wheelType = Code(wheelType);
    a.purgeFlag = Code(purgeFlag);
    a.optionE = Code(optionE);
    a.optionCodeF = Code(optionCodeF);
    a.diameter = diameter;
    a.rpm = rpm;
    a.flowSupply = flowSupply;
    a.tSupply = tSupply;
    a.rhSupply = rhSupply;
    a.flowExtract = flowExtract;
    a.tExtract = tExtract;
    a.rhExtract = rhExtract;
    a.pressure = pressure;
    a.minEfficiency = minEfficiency;
    a.maxPressureDrop = maxPressureDrop;
    a.flowSupplySummer = flowSupplySummer;
    a.tSupplySummer = tSupplySummer;
    a.rhSupplySummer = rhSupplySummer;
    a.flowExtractSummer = flowExtractSummer;
    a.tExtractSummer = tExtractSummer;
    a.rhExtractSummer = rhExtractSummer;
    a.minWidth = minWidth;
    a.minHeight = minHeight;
    a.maxWidth = maxWidth;
    a.maxHeight = maxHeight;
    a.openingB = openingB;
    a.openingC = openingC;
    a.efficiencyFactor = efficiencyFactor;
    return wendrix::RunSelection(a, records, rows);
}

// Returns 0 on every path, so the return value doesn't tell success from failure. A caller can
// only look at the results: rejected input or a non-finite result leaves them all at 0. The
// unnamed integer keeps its place in the argument list.
std::int32_t GeoRotaNew(std::int32_t customerCode, std::int32_t accessoryCode, double diameter,
                        std::int32_t wheelType, std::int32_t channelCode, std::int32_t casingFlag,
                        std::int32_t optionE, std::int32_t optionB, std::int32_t driveCode,
                        std::int32_t optionC, std::int32_t optionCodeF, double casingWidth,
                        double casingHeight, std::int32_t /*ignored*/, double* weight, double* width,
                        double* height, double* depth, double* price, double* motorPower,
                        double* motorCurrent, std::int16_t* motorVoltage, std::int16_t* motorPhases) {
    // One null pointer ends the call before anything is written, so the other results keep
    // whatever the caller had in them. This has to come before the zeroing, which writes through
    // all nine.
    if (!weight || !width || !height || !depth || !price || !motorPower || !motorCurrent || !motorVoltage ||
        !motorPhases)
        return 0;
    *weight = *width = *height = *depth = *price = *motorPower = *motorCurrent = 0;
    *motorVoltage = *motorPhases = 0;
    // The diameter must be above 0, while the casing sizes need only be finite, so 0 and negative
    // sizes go on to CalcGeometry.
    if (!std::isfinite(diameter) || !(diameter > 0) || !std::isfinite(casingWidth) ||
        !std::isfinite(casingHeight))
        return 0;
    const wendrix::Geometry g =
        wendrix::CalcGeometry(Code(customerCode), Code(accessoryCode), diameter, Code(wheelType),
                              Code(channelCode), Code(casingFlag), Code(optionE), Code(optionB),
                              Code(driveCode), Code(optionC), Code(optionCodeF), casingWidth, casingHeight);
    // The seven floating-point results are checked together before the first is stored. One
    // infinite value thus leaves all outputs at 0 instead of a half-filled set.
    const double all[] = {g.weight, g.width, g.height, g.depth, g.price, g.motorPower, g.motorCurrent};
    for (double v : all)
        if (!std::isfinite(v)) return 0;
    *weight = g.weight;
    *width = g.width;
    *height = g.height;
    *depth = g.depth;
    *price = g.price;
    *motorPower = g.motorPower;
    *motorCurrent = g.motorCurrent;
    *motorVoltage = static_cast<std::int16_t>(g.voltage);
    *motorPhases = static_cast<std::int16_t>(g.phases);
    return 0;
}

// Passes the opening check through with its error code. CalcDiaToDime always writes through
// largest, so a caller that passes null gets a local variable in its place and loses only that
// value.
std::int32_t DiaToDime(double diameter, std::int32_t driveCode, double openingB, double openingC,
                       double* largest) {
    double ignored = 0;
    return wendrix::CalcDiaToDime(diameter, Code(driveCode), openingB, openingC,
                                  largest ? largest : &ignored);
}

// Sigla and SiglaSized both build their arguments here, so the same input means the same thing to
// both. A new field needs adding only in this function and in the two signatures. The order
// matters, as most parameters are integers that could be swapped unnoticed.
static wendrix::SiglaArgs SiglaOf(std::int32_t sizeNumber, std::int32_t letterIndex, std::int32_t wheelType,
                                  double diameter, std::int32_t execution, std::int32_t longForm,
                                  std::int32_t step5Code, std::int32_t secondLetterSet,
                                  std::int32_t driveCode, double number1, double number2,
                                  std::int32_t horizontal, std::int32_t step9First, std::int32_t step9Second,
                                  std::int32_t suffixFlag, std::int32_t step9Verbatim,
                                  std::int32_t step11Suffix, std::int32_t pairFlag, std::int32_t sizeOption) {
    wendrix::SiglaArgs s;
    s.sizeNumber = Code(sizeNumber);
    s.letterIndex = Code(letterIndex);
    s.wheelType = Code(wheelType);
    s.diameter = diameter;
    s.execution = Code(execution);
    s.longForm = Code(longForm);
    s.step5Code = Code(step5Code);
    s.secondLetterSet = Code(secondLetterSet);
    s.driveCode = Code(driveCode);
    s.number1 = number1;
    s.number2 = number2;
    s.horizontal = Code(horizontal);
    s.step9First = Code(step9First);
    s.step9Second = Code(step9Second);
    // The one integer here that is not passed through Code.
    s.suffixFlag = suffixFlag;
    s.step9Verbatim = Code(step9Verbatim);
    s.step11Suffix = Code(step11Suffix);
    s.pairFlag = Code(pairFlag);
    s.sizeOption = Code(sizeOption);
    return s;
}

// Fills a buffer whose size the caller can't state: *text must point to at least
// WENDRIX_SIGLA_BYTES writable bytes. The pointer behind text is only read, never replaced, so the
// memory stays the caller's. The result is 0 whatever BuildSigla returns, so use SiglaSized where
// a short buffer has to be noticed.
std::int32_t Sigla(std::int32_t sizeNumber, std::int32_t letterIndex, std::int32_t wheelType, double diameter,
                   std::int32_t execution, std::int32_t longForm, std::int32_t step5Code,
                   std::int32_t secondLetterSet, std::int32_t driveCode, double number1, double number2,
                   std::int32_t horizontal, std::int32_t step9First, std::int32_t step9Second,
                   std::int32_t suffixFlag, std::int32_t step9Verbatim, std::int32_t step11Suffix,
                   std::int32_t pairFlag, std::int32_t sizeOption, std::int16_t* sizeCode, char** text) {
    int s = 0;
    // Both text and the pointer it leads to may be null. The capacity is then given as 0, and the
    // size code is still delivered.
    char* buffer = text != nullptr ? *text : nullptr;
    wendrix::BuildSigla(SiglaOf(sizeNumber, letterIndex, wheelType, diameter, execution, longForm, step5Code,
                                secondLetterSet, driveCode, number1, number2, horizontal, step9First,
                                step9Second, suffixFlag, step9Verbatim, step11Suffix, pairFlag, sizeOption),
                        &s, buffer, buffer != nullptr ? WENDRIX_SIGLA_BYTES : 0);
    if (sizeCode != nullptr) *sizeCode = static_cast<std::int16_t>(s);
    return 0;
}

// Does the work of Sigla with a stated buffer size, and reports a buffer that is too small. A
// caller can first pass a null buffer to learn the size, then allocate it and call again.
std::int32_t SiglaSized(std::int32_t sizeNumber, std::int32_t letterIndex, std::int32_t wheelType,
                        double diameter, std::int32_t execution, std::int32_t longForm,
                        std::int32_t step5Code, std::int32_t secondLetterSet, std::int32_t driveCode,
                        double number1, double number2, std::int32_t horizontal, std::int32_t step9First,
                        std::int32_t step9Second, std::int32_t suffixFlag, std::int32_t step9Verbatim,
                        std::int32_t step11Suffix, std::int32_t pairFlag, std::int32_t sizeOption,
                        std::int16_t* sizeCode, char* buffer, std::int32_t bufferSize) {
    int s = 0;
    const int needed = wendrix::BuildSigla(SiglaOf(sizeNumber, letterIndex, wheelType, diameter, execution,
                                                   longForm, step5Code, secondLetterSet, driveCode, number1,
                                                   number2, horizontal, step9First, step9Second, suffixFlag,
                                                   step9Verbatim, step11Suffix, pairFlag, sizeOption),
                                           &s, buffer, buffer != nullptr ? bufferSize : 0);
    if (sizeCode != nullptr) *sizeCode = static_cast<std::int16_t>(s);
    // If 30 is needed, a buffer of 30 returns 0 and one of 20 returns 30. A null buffer returns
    // the needed size even when bufferSize is large enough.
    return needed <= bufferSize && buffer != nullptr ? 0 : needed;
}

// Guards CalcEnergyClass: it checks the pointers, zeroes the results, checks the input,
// calculates, and stores the results only if all ten are finite. The return value is 0 in each
// case, so zeroed results are the only sign of a refusal.
std::int32_t Torna_ClasseEnergetica(std::int32_t variantFlag, std::int32_t summerFlag, std::int32_t rpm,
                                    std::int32_t channelCode, std::int32_t wheelType, std::int32_t wheels,
                                    double diameter, double flow, double pressure, double motorPower,
                                    double t1, double t2, double rh1, double rh2, double flowSummer,
                                    double t1Summer, double t2Summer, double rh1Summer, double rh2Summer,
                                    double* electricPower, double* powerRatio, double* energyEfficiency,
                                    double* ratedDropSum, double* energyClass, double* ratedSensiblePower,
                                    double* dryEffWinter, double* humEffWinter, double* dryEffSummer,
                                    double* humEffSummer) {
    // The order must match the indexes that CalcEnergyClass writes, because the final loop copies
    // by position: ratedDropSum is out[3] and energyClass is out[4].
    double* outs[10] = {electricPower,      powerRatio,   energyEfficiency, ratedDropSum, energyClass,
                        ratedSensiblePower, dryEffWinter, humEffWinter,     dryEffSummer, humEffSummer};
    // All pointers are tested before the first write, so a null one leaves the others untouched.
    // Merging this loop with the next would zero some results and then stop.
    for (double* o : outs)
        if (o == nullptr) return 0;
    for (double* o : outs)
        *o = 0;
    const int n = Code(wheels);
    const int summer = Code(summerFlag);
    const double inputs[] = {diameter, flow, pressure, motorPower, t1, t2, rh1, rh2};
    // This must come before the range tests: comparisons such as t1 < -100 are false for a NaN,
    // which would otherwise slip through them.
    for (double v : inputs)
        if (!std::isfinite(v)) return 0;
    // The flow is later divided by n, so 0 wheels can't be let through. A motor power of 0 is
    // allowed.
    if (n <= 0 || !(diameter > 0) || !(flow > 0) || !(pressure > 0) || motorPower < 0) return 0;
    if (t1 < -100 || t1 > 150 || t2 < -100 || t2 > 150 || rh1 < 0 || rh1 > 100 || rh2 < 0 || rh2 > 100)
        return 0;
    // Summer values are checked only when they will be used. With another flag they may hold
    // anything, as CalcEnergyClass then doesn't read them. A summer flow of 0 passes, unlike the
    // main flow.
    if (summer == 1) {
        const double s[] = {flowSummer, t1Summer, t2Summer, rh1Summer, rh2Summer};
        for (double v : s)
            if (!std::isfinite(v)) return 0;
        if (flowSummer < 0 || t1Summer < -100 || t1Summer > 150 || t2Summer < -100 || t2Summer > 150 ||
            rh1Summer < 0 || rh1Summer > 100 || rh2Summer < 0 || rh2Summer > 100)
            return 0;
    }
    const wendrix::EnergyClass e = wendrix::CalcEnergyClass(
        Code(variantFlag), summer, Code(rpm), Code(channelCode), Code(wheelType), n, diameter, flow, pressure,
        motorPower, t1, t2, rh1, rh2, flowSummer, t1Summer, t2Summer, rh1Summer, rh2Summer);
    // Finite input can still overflow in the calculation, so the results are tested before any is
    // copied out.
    for (double v : e.out)
        if (!std::isfinite(v)) return 0;
    for (int i = 0; i < 10; ++i)
        *outs[i] = e.out[i];
    return 0;
}

// Here the return value does carry the error code from CalcOacfEatr. The results go through
// locals, so either pointer may be null when the caller wants just one ratio. On an error the
// pointers that are given receive 0.
std::int32_t Torna_OACF_EATR(double diameter, double flow, double deltaP, std::int32_t rpm,
                             std::int32_t purgeFlag, double* oacf, double* eatr) {
    double o = 0, e = 0;
    const int code = wendrix::CalcOacfEatr(diameter, flow, deltaP, Code(rpm), Code(purgeFlag), &o, &e);
    if (oacf != nullptr) *oacf = o;
    if (eatr != nullptr) *eatr = e;
    return code;
}

} // extern "C"

// Defaulted here instead of in the class body, so that the library itself holds a definition to
// link against.
CWendrixLib::CWendrixLib() = default;
// Copies nothing: the source is unnamed and the target keeps its state. A member added to the
// class would not be carried over by assignment unless this body is changed.
CWendrixLib& CWendrixLib::operator=(const CWendrixLib&) {
    return *this;
}
// Likewise moves nothing, and leaves the source as it was.
CWendrixLib& CWendrixLib::operator=(CWendrixLib&&) {
    return *this;
}
