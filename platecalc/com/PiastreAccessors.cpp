// The plain members of CPiastre: input gets and puts, the per-slot puts and
// the record getters of the results, and the members whose calculation is
// not in this module yet (they answer S_OK and write nothing).
#include "platecalc/com/Piastre.h"
#include "platecalc/engine/PiastreResult.h"

namespace ostrel {

namespace {
// Bounds test for the record getters, run before they touch PiastreResults. SHORT is signed, so a
// client can pass a negative number; the lower test keeps such an index from reading ahead of the
// first record. The upper bound is exclusive, so the last index accepted is kPiastreResultCount -
// 1. PiastreResults must hold at least kPiastreResultCount records, so the array and the constant
// have to change together.
bool IsRecordIndex(SHORT index) {
    return index >= 0 && index < kPiastreResultCount;
}
// Bounds test for the indexed puts, which write to the Slot arrays. It accepts 0, 1, 2 and 3; -1
// and 4 both fail. The 4 is written out here and does not follow kPiastreResultCount, so the range
// valid for a put and the range valid for a get are two separate rules. Each Slot array needs at
// least four elements, or an accepted index would write past its end.
bool IsSlotIndex(SHORT index) {
    return index >= 0 && index < 4;
}
} // namespace

// Copies the stored input into the caller's variable. The pointer is tested first because the
// value travels through it; on null nothing is written and the failure is carried by the HRESULT
// alone. The other getters without an Index work the same way: they calculate nothing and change
// nothing in the object.
HRESULT CPiastre::get_CodiceCliente(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = CodiceCliente;
    return S_OK;
}

// Stores the code as given, without a range check, so an unsuitable code is not reported at this
// point. A put of an input neither recalculates nor clears PiastreResults: records read afterwards
// are still the ones from the last time they were filled.
HRESULT CPiastre::put_CodiceCliente(SHORT newVal) {
    CodiceCliente = newVal;
    return S_OK;
}

HRESULT CPiastre::get_SelezioneVerifica(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = SelezioneVerifica;
    return S_OK;
}

// Keeps the selection for later use; the put itself starts no check and does not look at the
// inputs already stored.
HRESULT CPiastre::put_SelezioneVerifica(SHORT newVal) {
    SelezioneVerifica = newVal;
    return S_OK;
}

HRESULT CPiastre::get_PressioneAtmosferica(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = PressioneAtmosferica;
    return S_OK;
}

// The double is taken as it comes, zero, negative and NaN included. No unit is attached or
// converted, so the client and the code that uses the member must agree on one.
HRESULT CPiastre::put_PressioneAtmosferica(double newVal) {
    PressioneAtmosferica = newVal;
    return S_OK;
}

HRESULT CPiastre::get_AltitudineSulMare(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = AltitudineSulMare;
    return S_OK;
}

// Altitude and pressure are two independent members. Putting 500 here leaves PressioneAtmosferica
// alone, and get_PressioneAtmosferica still returns the number it gave before.
HRESULT CPiastre::put_AltitudineSulMare(double newVal) {
    AltitudineSulMare = newVal;
    return S_OK;
}

HRESULT CPiastre::get_SerieScelta(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = SerieScelta;
    return S_OK;
}

// Sets the one series wanted for the whole object. The series of a result is a different value,
// read per record through get_CodiceSerie, and does not move when this input changes.
HRESULT CPiastre::put_SerieScelta(SHORT newVal) {
    SerieScelta = newVal;
    return S_OK;
}

HRESULT CPiastre::get_TemperatureRange(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = TemperatureRange;
    return S_OK;
}

HRESULT CPiastre::put_TemperatureRange(SHORT newVal) {
    TemperatureRange = newVal;
    return S_OK;
}

HRESULT CPiastre::get_Materiale(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = Materiale;
    return S_OK;
}

HRESULT CPiastre::put_Materiale(SHORT newVal) {
    Materiale = newVal;
    return S_OK;
}

HRESULT CPiastre::get_MaxPerditaCaricoAmmessa(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = MaxPerditaCaricoAmmessa;
    return S_OK;
}

// Stores the limit without applying it. The records are not filtered against it here: if the limit
// drops from 200 to 150, a record that already holds 180 is still returned as 180 by
// get_PerditaCarico.
HRESULT CPiastre::put_MaxPerditaCaricoAmmessa(double newVal) {
    MaxPerditaCaricoAmmessa = newVal;
    return S_OK;
}

HRESULT CPiastre::get_RendimentoMinimo(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = RendimentoMinimo;
    return S_OK;
}

// The minimum and TipoRendimentoMin are stored by separate puts that do not look at each other.
// The order of the two calls is therefore free, but changing one leaves the other at its old
// value.
HRESULT CPiastre::put_RendimentoMinimo(double newVal) {
    RendimentoMinimo = newVal;
    return S_OK;
}

HRESULT CPiastre::get_PortataAriaRinnovo(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = PortataAriaRinnovo;
    return S_OK;
}

// Covers the renewal side only. The exhaust flow has its own member, so putting 1000 here does not
// make PortataAriaEspulsa 1000; equal flows need both puts.
HRESULT CPiastre::put_PortataAriaRinnovo(double newVal) {
    PortataAriaRinnovo = newVal;
    return S_OK;
}

HRESULT CPiastre::get_TempInAriaRinnovo(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = TempInAriaRinnovo;
    return S_OK;
}

// Zero and negative temperatures are ordinary values: -10 is kept as -10, and 0 is not treated as
// "not set".
HRESULT CPiastre::put_TempInAriaRinnovo(double newVal) {
    TempInAriaRinnovo = newVal;
    return S_OK;
}

HRESULT CPiastre::get_LimiteAltezzaRecuperatore(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = LimiteAltezzaRecuperatore;
    return S_OK;
}

HRESULT CPiastre::put_LimiteAltezzaRecuperatore(double newVal) {
    LimiteAltezzaRecuperatore = newVal;
    return S_OK;
}

HRESULT CPiastre::get_TipoAltezzaLimite(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = TipoAltezzaLimite;
    return S_OK;
}

// Changing the type of limit keeps the number in LimiteAltezzaRecuperatore. A client that switches
// the type has to put the height again if the old number no longer fits.
HRESULT CPiastre::put_TipoAltezzaLimite(SHORT newVal) {
    TipoAltezzaLimite = newVal;
    return S_OK;
}

HRESULT CPiastre::get_LimiteLunghezzaEsterna(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = LimiteLunghezzaEsterna;
    return S_OK;
}

// Affects stored input only. The lengths in the records are neither clipped nor rejected here, so
// get_LunghezzaTotale can return more than this limit until the records are filled again.
HRESULT CPiastre::put_LimiteLunghezzaEsterna(double newVal) {
    LimiteLunghezzaEsterna = newVal;
    return S_OK;
}

HRESULT CPiastre::get_CodiceDelPassoScelto(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = CodiceDelPassoScelto;
    return S_OK;
}

// This is the spacing asked for, one for the object. The spacing of a given result comes from
// get_CodicePasso and may be a different code.
HRESULT CPiastre::put_CodiceDelPassoScelto(SHORT newVal) {
    CodiceDelPassoScelto = newVal;
    return S_OK;
}

HRESULT CPiastre::get_OpzioneSC(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = OpzioneSC;
    return S_OK;
}

// The option is a SHORT, not a bool, and is not folded to 0 or 1. A COM boolean true is -1, so a
// client that passes one reads back -1; code that compares the option with 1 would miss it.
HRESULT CPiastre::put_OpzioneSC(SHORT newVal) {
    OpzioneSC = newVal;
    return S_OK;
}

HRESULT CPiastre::get_OpzioneTV(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = OpzioneTV;
    return S_OK;
}

HRESULT CPiastre::put_OpzioneTV(SHORT newVal) {
    OpzioneTV = newVal;
    return S_OK;
}

HRESULT CPiastre::get_OpzioneRF(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = OpzioneRF;
    return S_OK;
}

// Holds the option as requested. What a record ended up with is kept apart and read through
// get_OpzRFselected, so the two must not be used in place of each other.
HRESULT CPiastre::put_OpzioneRF(SHORT newVal) {
    OpzioneRF = newVal;
    return S_OK;
}

HRESULT CPiastre::get_OpzioneAZ(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = OpzioneAZ;
    return S_OK;
}

// Same split as for OpzioneRF: this is the request, while get_OpzAZselected gives the value held
// by one record.
HRESULT CPiastre::put_OpzioneAZ(SHORT newVal) {
    OpzioneAZ = newVal;
    return S_OK;
}

HRESULT CPiastre::get_OpzioneCP(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = OpzioneCP;
    return S_OK;
}

// Each option has its own member and no put clears another one. Options that exclude each other
// can therefore be set together at this level, and the combination has to be judged where they are
// used.
HRESULT CPiastre::put_OpzioneCP(SHORT newVal) {
    OpzioneCP = newVal;
    return S_OK;
}

HRESULT CPiastre::get_OpzioneCS(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = OpzioneCS;
    return S_OK;
}

HRESULT CPiastre::put_OpzioneCS(SHORT newVal) {
    OpzioneCS = newVal;
    return S_OK;
}

HRESULT CPiastre::get_OpzioneNS(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = OpzioneNS;
    return S_OK;
}

HRESULT CPiastre::put_OpzioneNS(SHORT newVal) {
    OpzioneNS = newVal;
    return S_OK;
}

HRESULT CPiastre::get_MoltiplicatorePrezzi(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = MoltiplicatorePrezzi;
    return S_OK;
}

// Only keeps the factor. Prices already placed in SlotPrezzo are not multiplied: with 100 in a
// slot, putting 1.2 here leaves 100 there, so the order of this call and put_Prezzo makes no
// difference to the stored numbers.
HRESULT CPiastre::put_MoltiplicatorePrezzi(double newVal) {
    MoltiplicatorePrezzi = newVal;
    return S_OK;
}

HRESULT CPiastre::get_GruppoCommerciale(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = GruppoCommerciale;
    return S_OK;
}

HRESULT CPiastre::put_GruppoCommerciale(SHORT newVal) {
    GruppoCommerciale = newVal;
    return S_OK;
}

HRESULT CPiastre::get_NumeroApparecchiInSerie(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = NumeroApparecchiInSerie;
    return S_OK;
}

// Not the count that scales the results. The getters that multiply use NrApp_AHU, so changing this
// number has no direct effect on what they return.
HRESULT CPiastre::put_NumeroApparecchiInSerie(SHORT newVal) {
    NumeroApparecchiInSerie = newVal;
    return S_OK;
}

HRESULT CPiastre::get_DataLunghezzaByPass(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = DataLunghezzaByPass;
    return S_OK;
}

// The bypass length given as input, one for the object. get_LunghezzaByPass has a similar name but
// reads the length held by a record.
HRESULT CPiastre::put_DataLunghezzaByPass(double newVal) {
    DataLunghezzaByPass = newVal;
    return S_OK;
}

HRESULT CPiastre::get_LatoByPass(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = LatoByPass;
    return S_OK;
}

HRESULT CPiastre::put_LatoByPass(SHORT newVal) {
    LatoByPass = newVal;
    return S_OK;
}

HRESULT CPiastre::get_CodiceTipoByPass(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = CodiceTipoByPass;
    return S_OK;
}

// Length, side and type of the bypass arrive in three separate calls. Between them the object
// holds a mix of old and new values, so a client should finish all three before it relies on the
// set.
HRESULT CPiastre::put_CodiceTipoByPass(SHORT newVal) {
    CodiceTipoByPass = newVal;
    return S_OK;
}

// Reads an object-wide member, so the answer is the same for all records; the per-record number is
// the one from get_NumeroModuli.
HRESULT CPiastre::get_ApparecchiModulari(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = ApparecchiModulari;
    return S_OK;
}

HRESULT CPiastre::get_ScontoSerieK(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = ScontoSerieK;
    return S_OK;
}

// The number is kept in the scale the client uses: 10 stays 10 and 0.1 stays 0.1. Nothing here
// tells a percentage from a fraction, and this holds for the other Sconto puts too, so one scale
// has to be agreed for all of them.
HRESULT CPiastre::put_ScontoSerieK(double newVal) {
    ScontoSerieK = newVal;
    return S_OK;
}

HRESULT CPiastre::get_ScontoSerieB(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = ScontoSerieB;
    return S_OK;
}

HRESULT CPiastre::put_ScontoSerieB(double newVal) {
    ScontoSerieB = newVal;
    return S_OK;
}

HRESULT CPiastre::get_ScontoSerieF(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = ScontoSerieF;
    return S_OK;
}

// Fills ScontoSerieF and nothing else. The members whose names start with Sconto_F have their own
// puts and keep their values when this one changes.
HRESULT CPiastre::put_ScontoSerieF(double newVal) {
    ScontoSerieF = newVal;
    return S_OK;
}

HRESULT CPiastre::get_ScontoSerieH(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = ScontoSerieH;
    return S_OK;
}

HRESULT CPiastre::put_ScontoSerieH(double newVal) {
    ScontoSerieH = newVal;
    return S_OK;
}

HRESULT CPiastre::get_ScontoSerieC(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = ScontoSerieC;
    return S_OK;
}

HRESULT CPiastre::put_ScontoSerieC(double newVal) {
    ScontoSerieC = newVal;
    return S_OK;
}

HRESULT CPiastre::get_ScontoSerieD(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = ScontoSerieD;
    return S_OK;
}

HRESULT CPiastre::put_ScontoSerieD(double newVal) {
    ScontoSerieD = newVal;
    return S_OK;
}

HRESULT CPiastre::get_ScontoSerieS(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = ScontoSerieS;
    return S_OK;
}

HRESULT CPiastre::put_ScontoSerieS(double newVal) {
    ScontoSerieS = newVal;
    return S_OK;
}

HRESULT CPiastre::get_ScontoModulari(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = ScontoModulari;
    return S_OK;
}

// Stored beside the series discounts and not combined with them: 10 for a series and 5 here remain
// 10 and 5. The discount held by a record is a value of its own, read through get_ScontoEffettivo.
HRESULT CPiastre::put_ScontoModulari(double newVal) {
    ScontoModulari = newVal;
    return S_OK;
}

// Model for the record getters: test the pointer, test the index, then copy one field of
// PiastreResults[Index]. As the pointer comes first, a null pointer together with a bad index
// gives E_POINTER, not E_INVALIDARG.
HRESULT CPiastre::get_NumeroRecuperatori(SHORT Index, SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    // Has to stand before the array access. On this path *pVal keeps whatever the caller had in
    // it, so the HRESULT must be checked before the value is used. Passing the test means only
    // that the index is in range, not that the record has been filled.
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].NumeroRecuperatori;
    return S_OK;
}

// Writes to the Slot array, while the getter of the same name reads PiastreResults. After
// put_NumeroRecuperatori(1, 3) the 3 sits in SlotNumeroRecuperatori[1], and
// get_NumeroRecuperatori(1) still returns the field of record 1. The other indexed puts that have
// a getter keep the same separation.
HRESULT CPiastre::put_NumeroRecuperatori(SHORT Index, SHORT newVal) {
    // An index outside 0 to 3 skips the store, and the method still answers S_OK. The client
    // cannot learn from the result that the value was dropped, so it has to keep to the range
    // itself.
    if (IsSlotIndex(Index)) {
        SlotNumeroRecuperatori[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_CodiceSerie(SHORT Index, SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].CodiceSerie;
    return S_OK;
}

// Series, model and spacing go into parallel arrays that are linked by nothing but Index. To
// describe one slot, a client must use the same Index in each put; a slot that gets only some of
// them keeps older values in the rest.
HRESULT CPiastre::put_CodiceSerie(SHORT Index, SHORT newVal) {
    if (IsSlotIndex(Index)) {
        SlotCodiceSerie[Index] = newVal;
    }
    return S_OK;
}

// The code belongs to the same record as the one from get_CodiceSerie, so both must be read with
// the same Index to describe one result. ModelloScelto is the model requested and is not
// consulted.
HRESULT CPiastre::get_CodiceModello(SHORT Index, SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].CodiceModello;
    return S_OK;
}

HRESULT CPiastre::put_CodiceModello(SHORT Index, SHORT newVal) {
    if (IsSlotIndex(Index)) {
        SlotCodiceModello[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_CodicePasso(SHORT Index, SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].CodicePasso;
    return S_OK;
}

// A second put with the same Index replaces the first; the earlier spacing is not kept.
HRESULT CPiastre::put_CodicePasso(SHORT Index, SHORT newVal) {
    if (IsSlotIndex(Index)) {
        SlotCodicePasso[Index] = newVal;
    }
    return S_OK;
}

// Returned without the NrApp_AHU factor: a record with 150 reads 150 whether the count is 1 or 4.
// Compare get_Potenza, which does multiply.
HRESULT CPiastre::get_PerditaCarico(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].PerditaCarico;
    return S_OK;
}

HRESULT CPiastre::put_PerditaCarico(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotPerditaCarico[Index] = newVal;
    }
    return S_OK;
}

// An efficiency does not add up over several units, so a plain copy is right here and NrApp_AHU
// must stay out of it. RendimentoMinimo is not checked either.
HRESULT CPiastre::get_Rendimento(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].Rendimento;
    return S_OK;
}

HRESULT CPiastre::put_Rendimento(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotRendimento[Index] = newVal;
    }
    return S_OK;
}

// The record's value is multiplied by NrApp_AHU while it is read. With 12.5 in the record and a
// count of 3 the caller gets 37.5. The record itself stays at 12.5, so repeated calls do not
// multiply twice, and a later put_NrApp_AHU changes the next answer.
HRESULT CPiastre::get_Potenza(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].Potenza * NrApp_AHU;
    return S_OK;
}

// Not the inverse of get_Potenza: the value goes into the slot without being divided by NrApp_AHU,
// so 37.5 is kept as 37.5 for any count.
HRESULT CPiastre::put_Potenza(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotPotenza[Index] = newVal;
    }
    return S_OK;
}

// A temperature is the same for one unit or several, so it is copied without a factor.
// TempInAriaRinnovo is the matching input and is kept outside the records.
HRESULT CPiastre::get_TempRinnovoOut(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].TempRinnovoOut;
    return S_OK;
}

HRESULT CPiastre::put_TempRinnovoOut(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotTempRinnovoOut[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_UReRinnovoOut(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].UReRinnovoOut;
    return S_OK;
}

HRESULT CPiastre::put_UReRinnovoOut(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotUReRinnovoOut[Index] = newVal;
    }
    return S_OK;
}

// The renewal and exhaust sides have separate fields, and PerditaCarico is a third one. None of
// them is worked out from the others here, so reading one says nothing about the rest.
HRESULT CPiastre::get_DPaRinnovo(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].DPaRinnovo;
    return S_OK;
}

HRESULT CPiastre::put_DPaRinnovo(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotDPaRinnovo[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_TempEspulsaOut(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].TempEspulsaOut;
    return S_OK;
}

HRESULT CPiastre::put_TempEspulsaOut(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotTempEspulsaOut[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_UReEspulsaOut(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].UReEspulsaOut;
    return S_OK;
}

HRESULT CPiastre::put_UReEspulsaOut(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotUReEspulsaOut[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_DPaEspulsa(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].DPaEspulsa;
    return S_OK;
}

HRESULT CPiastre::put_DPaEspulsa(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotDPaEspulsa[Index] = newVal;
    }
    return S_OK;
}

// The finned, bypass and total lengths are independent fields of the record. They are not added up
// or compared on the way out; whoever fills the record has to keep them consistent.
HRESULT CPiastre::get_LunghezzaAlettata(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].LunghezzaAlettata;
    return S_OK;
}

HRESULT CPiastre::put_LunghezzaAlettata(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotLunghezzaAlettata[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_LunghezzaByPass(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].LunghezzaByPass;
    return S_OK;
}

HRESULT CPiastre::put_LunghezzaByPass(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotLunghezzaByPass[Index] = newVal;
    }
    return S_OK;
}

// Stores the price just as the client gives it. MoltiplicatorePrezzi, the discounts and f_cambio
// are not applied, so a reader of SlotPrezzo has to know which price the client meant.
HRESULT CPiastre::put_Prezzo(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotPrezzo[Index] = newVal;
    }
    return S_OK;
}

// The flag is a SHORT and any value is kept. It belongs with the other Slot entries of the same
// Index.
HRESULT CPiastre::put_ModelloDoppio(SHORT Index, SHORT newVal) {
    if (IsSlotIndex(Index)) {
        SlotModelloDoppio[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_OpzionePV(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = OpzionePV;
    return S_OK;
}

HRESULT CPiastre::put_OpzionePV(SHORT newVal) {
    OpzionePV = newVal;
    return S_OK;
}

// A field of its own, not calculated from Rendimento or from the temperatures returned by the
// other getters.
HRESULT CPiastre::get_TemperatureRatio(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].TemperatureRatio;
    return S_OK;
}

HRESULT CPiastre::put_TemperatureRatio(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotTemperatureRatio[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_LunghezzaTotale(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].LunghezzaTotale;
    return S_OK;
}

// Goes to the slot even if it exceeds LimiteLunghezzaEsterna, which is not read here.
HRESULT CPiastre::put_LunghezzaTotale(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotLunghezzaTotale[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_ScontoSerieInox(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = ScontoSerieInox;
    return S_OK;
}

HRESULT CPiastre::put_ScontoSerieInox(double newVal) {
    ScontoSerieInox = newVal;
    return S_OK;
}

// The face velocity is taken from the record. It is not derived again from PortataAriaRinnovo, so
// a new air flow does not show up here until the record is filled again.
HRESULT CPiastre::get_VelocitaFrontaleRinnovo(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].VelocitaFrontaleRinnovo;
    return S_OK;
}

HRESULT CPiastre::put_VelocitaFrontaleRinnovo(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotVelocitaFrontaleRinnovo[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_VelocitaFrontaleEspulsa(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].VelocitaFrontaleEspulsa;
    return S_OK;
}

HRESULT CPiastre::put_VelocitaFrontaleEspulsa(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotVelocitaFrontaleEspulsa[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::SiglaModello(SHORT, BSTR*) {
    return S_OK;
}

HRESULT CPiastre::SiglaPasso(SHORT, BSTR*) {
    return S_OK;
}

HRESULT CPiastre::SiglaValuta(BSTR*) {
    return S_OK;
}

HRESULT CPiastre::SiglaSerie(SHORT, BSTR*) {
    return S_OK;
}

HRESULT CPiastre::SiglaGruppo(BSTR*) {
    return S_OK;
}

HRESULT CPiastre::SiglaFinale(SHORT, BSTR*) {
    return S_OK;
}

HRESULT CPiastre::get_OpzioneXS(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = OpzioneXS;
    return S_OK;
}

HRESULT CPiastre::put_OpzioneXS(SHORT newVal) {
    OpzioneXS = newVal;
    return S_OK;
}

// Multiplied by NrApp_AHU in the same way as the power: 4 in the record and a count of 2 come out
// as 8. A caller that wants the record's own number can divide by get_NrApp_AHU, provided the
// count is not zero.
HRESULT CPiastre::get_PercentFrostRinnovo(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].PercentFrostRinnovo * NrApp_AHU;
    return S_OK;
}

HRESULT CPiastre::put_PercentFrostRinnovo(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotPercentFrostRinnovo[Index] = newVal;
    }
    return S_OK;
}

// Carries the same factor as the renewal side, so the two can be compared with each other.
// Dropping the factor from one of them would break that.
HRESULT CPiastre::get_PercentFrostEspulsa(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].PercentFrostEspulsa * NrApp_AHU;
    return S_OK;
}

HRESULT CPiastre::put_PercentFrostEspulsa(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotPercentFrostEspulsa[Index] = newVal;
    }
    return S_OK;
}

// Also scaled on reading. With NrApp_AHU at 0 the answer is 0 for any finite value in the record,
// so a zero here does not prove that the record holds zero.
HRESULT CPiastre::get_DxRinnovo(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].DxRinnovo * NrApp_AHU;
    return S_OK;
}

HRESULT CPiastre::put_DxRinnovo(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotDxRinnovo[Index] = newVal;
    }
    return S_OK;
}

// A positive count keeps the sign of the record: -0.5 with a count of 2 gives -1. Negative results
// are therefore real values and not error marks.
HRESULT CPiastre::get_DxEspulsa(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].DxEspulsa * NrApp_AHU;
    return S_OK;
}

HRESULT CPiastre::put_DxEspulsa(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotDxEspulsa[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_ModoCalcolo(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = ModoCalcolo;
    return S_OK;
}

// Switching the mode starts no calculation and resets no input. ModelloScelto, LunghezzaScelta and
// TipoLunghezzaScelta keep what they held under the previous mode.
HRESULT CPiastre::put_ModoCalcolo(SHORT newVal) {
    ModoCalcolo = newVal;
    return S_OK;
}

HRESULT CPiastre::get_ModelloScelto(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = ModelloScelto;
    return S_OK;
}

HRESULT CPiastre::put_ModelloScelto(SHORT newVal) {
    ModelloScelto = newVal;
    return S_OK;
}

HRESULT CPiastre::get_LunghezzaScelta(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = LunghezzaScelta;
    return S_OK;
}

// The length is stored apart from TipoLunghezzaScelta. If the type changes, the number stays and
// may then be read in another sense, so put both when either one changes.
HRESULT CPiastre::put_LunghezzaScelta(double newVal) {
    LunghezzaScelta = newVal;
    return S_OK;
}

HRESULT CPiastre::get_TipoLunghezzaScelta(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = TipoLunghezzaScelta;
    return S_OK;
}

HRESULT CPiastre::put_TipoLunghezzaScelta(SHORT newVal) {
    TipoLunghezzaScelta = newVal;
    return S_OK;
}

// Answers for one record, so two indexes can give different values although OpzioneRF is a single
// request for the whole object.
HRESULT CPiastre::get_OpzRFselected(SHORT Index, SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].OpzRFselected;
    return S_OK;
}

HRESULT CPiastre::put_OpzRFselected(SHORT Index, SHORT newVal) {
    if (IsSlotIndex(Index)) {
        SlotOpzRFselected[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_Precision(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = Precision;
    return S_OK;
}

// Stored and read back, but not applied by the getters: the doubles they return are not rounded.
// get_Potenza, for example, hands out the full product.
HRESULT CPiastre::put_Precision(SHORT newVal) {
    Precision = newVal;
    return S_OK;
}

HRESULT CPiastre::get_UmidRelRinnovoIN(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = UmidRelRinnovoIN;
    return S_OK;
}

// No limit to 0..1 or 0..100 is enforced, so both 0.5 and 50 are accepted and kept. The scale has
// to match the one used for UmidRelEspulsaIn and the one the calculation expects.
HRESULT CPiastre::put_UmidRelRinnovoIN(double newVal) {
    UmidRelRinnovoIN = newVal;
    return S_OK;
}

HRESULT CPiastre::get_PortataAriaEspulsa(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = PortataAriaEspulsa;
    return S_OK;
}

HRESULT CPiastre::put_PortataAriaEspulsa(double newVal) {
    PortataAriaEspulsa = newVal;
    return S_OK;
}

HRESULT CPiastre::get_TempInAriaEspulsa(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = TempInAriaEspulsa;
    return S_OK;
}

// Independent of TempInAriaRinnovo. Neither put checks which side is warmer, so both directions of
// heat flow can be entered.
HRESULT CPiastre::put_TempInAriaEspulsa(double newVal) {
    TempInAriaEspulsa = newVal;
    return S_OK;
}

HRESULT CPiastre::get_UmidRelEspulsaIn(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = UmidRelEspulsaIn;
    return S_OK;
}

HRESULT CPiastre::put_UmidRelEspulsaIn(double newVal) {
    UmidRelEspulsaIn = newVal;
    return S_OK;
}

// Comes from the record and not from the discount inputs. Putting a new series discount afterwards
// leaves this answer as it was.
HRESULT CPiastre::get_ScontoEffettivo(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].ScontoEffettivo;
    return S_OK;
}

HRESULT CPiastre::put_ScontoEffettivo(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotScontoEffettivo[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_NumeroDiSerrande(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = NumeroDiSerrande;
    return S_OK;
}

// The count is not checked, so zero and negative numbers are stored like any other.
HRESULT CPiastre::put_NumeroDiSerrande(SHORT newVal) {
    NumeroDiSerrande = newVal;
    return S_OK;
}

HRESULT CPiastre::get_OpzAZselected(SHORT Index, SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].OpzAZselected;
    return S_OK;
}

HRESULT CPiastre::put_OpzAZselected(SHORT Index, SHORT newVal) {
    if (IsSlotIndex(Index)) {
        SlotOpzAZselected[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_OpzioneOspedale(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = OpzioneOspedale;
    return S_OK;
}

HRESULT CPiastre::put_OpzioneOspedale(SHORT newVal) {
    OpzioneOspedale = newVal;
    return S_OK;
}

HRESULT CPiastre::get_MixTemperature(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = MixTemperature;
    return S_OK;
}

HRESULT CPiastre::put_MixTemperature(double newVal) {
    MixTemperature = newVal;
    return S_OK;
}

HRESULT CPiastre::get_RecOutTemp(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = RecOutTemp;
    return S_OK;
}

// One value for the object, readable and writable without an index. The outlet temperatures of the
// results are the per-record ones from get_TempRinnovoOut and get_TempEspulsaOut.
HRESULT CPiastre::put_RecOutTemp(double newVal) {
    RecOutTemp = newVal;
    return S_OK;
}

HRESULT CPiastre::get_anno_DLL(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = anno_DLL;
    return S_OK;
}

// Year, month and day are three plain numbers, each with its own get and put. They are not checked
// as a date: month 2 with day 30 is accepted. A client that changes the date has to make three
// calls, and a read in between sees old and new parts mixed.
HRESULT CPiastre::put_anno_DLL(SHORT newVal) {
    anno_DLL = newVal;
    return S_OK;
}

HRESULT CPiastre::get_mese_DLL(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = mese_DLL;
    return S_OK;
}

HRESULT CPiastre::put_mese_DLL(SHORT newVal) {
    mese_DLL = newVal;
    return S_OK;
}

HRESULT CPiastre::get_giorno_DLL(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = giorno_DLL;
    return S_OK;
}

HRESULT CPiastre::put_giorno_DLL(SHORT newVal) {
    giorno_DLL = newVal;
    return S_OK;
}

// Copied without a factor, and separate from CalcCOP_DryEta and Calc_DryEta_bal_designT, which are
// further fields of the same record. The three are not interchangeable.
HRESULT CPiastre::get_EtaDry(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].EtaDry;
    return S_OK;
}

HRESULT CPiastre::put_EtaDry(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotEtaDry[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_RTdry(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].RTdry;
    return S_OK;
}

HRESULT CPiastre::put_RTdry(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotRTdry[Index] = newVal;
    }
    return S_OK;
}

// Values below zero are normal for a temperature, so a caller must tell success from failure by
// the HRESULT and not by the sign of the number.
HRESULT CPiastre::get_TempStartFrost(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].TempStartFrost;
    return S_OK;
}

HRESULT CPiastre::put_TempStartFrost(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotTempStartFrost[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_PermessoPassiEstesi(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = PermessoPassiEstesi;
    return S_OK;
}

HRESULT CPiastre::put_PermessoPassiEstesi(SHORT newVal) {
    PermessoPassiEstesi = newVal;
    return S_OK;
}

HRESULT CPiastre::get_TipoRendimentoMin(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = TipoRendimentoMin;
    return S_OK;
}

HRESULT CPiastre::put_TipoRendimentoMin(SHORT newVal) {
    TipoRendimentoMin = newVal;
    return S_OK;
}

HRESULT CPiastre::get_ScontoSerieZ(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = ScontoSerieZ;
    return S_OK;
}

HRESULT CPiastre::put_ScontoSerieZ(double newVal) {
    ScontoSerieZ = newVal;
    return S_OK;
}

// Uses the same factor as get_Potenza, which keeps the two comparable: records of 8 and 10 with a
// count of 3 give 24 and 30, and the ratio is still 0.8. If scaling is changed in one, change it
// in the other.
HRESULT CPiastre::get_PotenzaSensibile(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].PotenzaSensibile * NrApp_AHU;
    return S_OK;
}

HRESULT CPiastre::put_PotenzaSensibile(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotPotenzaSensibile[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_OpzioneCD(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = OpzioneCD;
    return S_OK;
}

HRESULT CPiastre::put_OpzioneCD(SHORT newVal) {
    OpzioneCD = newVal;
    return S_OK;
}

// The side option held by a record. OpzioneFiancoCliente and FiancoForzato are object-wide inputs
// and are not looked at here.
HRESULT CPiastre::get_OpzioneFiancoSelected(SHORT Index, SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].OpzioneFiancoSelected;
    return S_OK;
}

HRESULT CPiastre::put_OpzioneFiancoSelected(SHORT Index, SHORT newVal) {
    if (IsSlotIndex(Index)) {
        SlotOpzioneFiancoSelected[Index] = newVal;
    }
    return S_OK;
}

// The value stays until the next put; nothing in this method resets it or touches
// OpzioneFiancoCliente, FiancoForzato or the records.
HRESULT CPiastre::put_TipoFiancoChanged(SHORT newVal) {
    TipoFiancoChanged = newVal;
    return S_OK;
}

HRESULT CPiastre::get_OpzioneFiancoCliente(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = OpzioneFiancoCliente;
    return S_OK;
}

HRESULT CPiastre::put_OpzioneFiancoCliente(SHORT newVal) {
    OpzioneFiancoCliente = newVal;
    return S_OK;
}

// Follows the same split between request and result: OpzioneCD is what was asked, and this is what
// the record carries.
HRESULT CPiastre::get_OpzioneCDselected(SHORT Index, SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].OpzioneCDselected;
    return S_OK;
}

HRESULT CPiastre::put_OpzioneCDselected(SHORT Index, SHORT newVal) {
    if (IsSlotIndex(Index)) {
        SlotOpzioneCDselected[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_IsWesp(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = IsWesp;
    return S_OK;
}

HRESULT CPiastre::put_IsWesp(SHORT newVal) {
    IsWesp = newVal;
    return S_OK;
}

HRESULT CPiastre::get_SerrandaVerniciata(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = SerrandaVerniciata;
    return S_OK;
}

HRESULT CPiastre::put_SerrandaVerniciata(SHORT newVal) {
    SerrandaVerniciata = newVal;
    return S_OK;
}

HRESULT CPiastre::get_SafetyFactor(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = SafetyFactor;
    return S_OK;
}

// Kept without being applied to the results returned by the getters. A zero is stored as zero and
// not replaced by 1.
HRESULT CPiastre::put_SafetyFactor(double newVal) {
    SafetyFactor = newVal;
    return S_OK;
}

HRESULT CPiastre::get_EtaInTabEurovent(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = EtaInTabEurovent;
    return S_OK;
}

HRESULT CPiastre::put_EtaInTabEurovent(double newVal) {
    EtaInTabEurovent = newVal;
    return S_OK;
}

HRESULT CPiastre::get_ScontoSerieA(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = ScontoSerieA;
    return S_OK;
}

HRESULT CPiastre::put_ScontoSerieA(double newVal) {
    ScontoSerieA = newVal;
    return S_OK;
}

HRESULT CPiastre::get_ExtraAirOpeningPrice(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = ExtraAirOpeningPrice;
    return S_OK;
}

// A SHORT, so it holds whole numbers from -32768 to 32767 and no decimals, unlike put_Prezzo,
// which takes a double.
HRESULT CPiastre::put_ExtraAirOpeningPrice(SHORT newVal) {
    ExtraAirOpeningPrice = newVal;
    return S_OK;
}

// Within the CalcCOP group, get_CalcCOP_Pot and get_CalcCOP_Potv multiply by NrApp_AHU; this
// getter and the rest copy the field unchanged. A new member of the group needs the same decision:
// does its quantity add up over several units or not?
HRESULT CPiastre::get_CalcCOP_DPa(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].CalcCOP_DPa;
    return S_OK;
}

HRESULT CPiastre::put_CalcCOP_DPa(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotCalcCOP_DPa[Index] = newVal;
    }
    return S_OK;
}

// Gives the record's own figure. It is not worked out again from the scaled numbers that
// get_CalcCOP_Pot and get_CalcCOP_Potv hand out, so NrApp_AHU has no influence on it.
HRESULT CPiastre::get_CalcCOP(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].CalcCOP;
    return S_OK;
}

HRESULT CPiastre::put_CalcCOP(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotCalcCOP[Index] = newVal;
    }
    return S_OK;
}

// The value leaves through a SHORT pointer, while the other getters of this group use a double. A
// caller that handles the group in one loop has to treat this one separately.
HRESULT CPiastre::get_CalcCOP_H(SHORT Index, SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].CalcCOP_H;
    return S_OK;
}

HRESULT CPiastre::put_CalcCOP_H(SHORT Index, SHORT newVal) {
    if (IsSlotIndex(Index)) {
        SlotCalcCOP_H[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_CalcCOP_Eff(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].CalcCOP_Eff;
    return S_OK;
}

HRESULT CPiastre::put_CalcCOP_Eff(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotCalcCOP_Eff[Index] = newVal;
    }
    return S_OK;
}

// Scaled by the count: 0.5 in the record with NrApp_AHU at 3 gives 1.5.
HRESULT CPiastre::get_CalcCOP_Potv(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].CalcCOP_Potv * NrApp_AHU;
    return S_OK;
}

HRESULT CPiastre::put_CalcCOP_Potv(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotCalcCOP_Potv[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_CalcCOP_DryEta(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].CalcCOP_DryEta;
    return S_OK;
}

HRESULT CPiastre::put_CalcCOP_DryEta(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotCalcCOP_DryEta[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_CalcCOP_Pot(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].CalcCOP_Pot * NrApp_AHU;
    return S_OK;
}

// Keeps the value unscaled, although the getter multiplies. Code that compares a slot with the
// getter's answer has to allow for NrApp_AHU first.
HRESULT CPiastre::put_CalcCOP_Pot(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotCalcCOP_Pot[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_DeltaLungh(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = DeltaLungh;
    return S_OK;
}

// Whole numbers only, since the parameter is a SHORT; the other lengths in this class are passed
// as double, so 12.5 fits there but not here.
HRESULT CPiastre::put_DeltaLungh(SHORT newVal) {
    DeltaLungh = newVal;
    return S_OK;
}

// The module count of the record is not multiplied by NrApp_AHU: 2 modules with a count of 3 read
// as 2, not 6.
HRESULT CPiastre::get_NumeroModuli(SHORT Index, SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].NumeroModuli;
    return S_OK;
}

HRESULT CPiastre::put_NumeroModuli(SHORT Index, SHORT newVal) {
    if (IsSlotIndex(Index)) {
        SlotNumeroModuli[Index] = newVal;
    }
    return S_OK;
}

HRESULT CPiastre::get_NrApp_AHU(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = NrApp_AHU;
    return S_OK;
}

// Takes effect at once on the getters that scale: the two power getters, the frost and Dx getters,
// get_CalcCOP_Pot and get_CalcCOP_Potv. With 10 in a record, going from 1 to 4 turns the answer
// from 10 into 40 without a new calculation. The count is not checked: 0 makes finite results read
// as zero and a negative count flips their sign.
HRESULT CPiastre::put_NrApp_AHU(SHORT newVal) {
    NrApp_AHU = newVal;
    return S_OK;
}

HRESULT CPiastre::get_FiancoForzato(SHORT* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = FiancoForzato;
    return S_OK;
}

// Stored on its own; OpzioneFiancoCliente keeps its value, so the client's wish can still be read
// after a side has been forced.
HRESULT CPiastre::put_FiancoForzato(SHORT newVal) {
    FiancoForzato = newVal;
    return S_OK;
}

HRESULT CPiastre::put_EffUmid(double newVal) {
    EffUmid = newVal;
    return S_OK;
}

HRESULT CPiastre::get_DP_ByPass(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].DP_ByPass;
    return S_OK;
}

HRESULT CPiastre::put_DP_ByPass(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotDP_ByPass[Index] = newVal;
    }
    return S_OK;
}

// Taken from its own field of the record, with no fallback to EtaDry or CalcCOP_DryEta when it has
// not been filled.
HRESULT CPiastre::get_Calc_DryEta_bal_designT(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].Calc_DryEta_bal_designT;
    return S_OK;
}

HRESULT CPiastre::put_Calc_DryEta_bal_designT(SHORT Index, double newVal) {
    if (IsSlotIndex(Index)) {
        SlotCalc_DryEta_bal_designT[Index] = newVal;
    }
    return S_OK;
}

// Separate from DPaRinnovo. Neither is converted into the other here, so the record has to supply
// both values.
HRESULT CPiastre::get_DPr_std(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].DPr_std;
    return S_OK;
}

HRESULT CPiastre::get_DPe_std(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].DPe_std;
    return S_OK;
}

HRESULT CPiastre::put_Opz_AF(SHORT newVal) {
    Opz_AF = newVal;
    return S_OK;
}

HRESULT CPiastre::put_beta(SHORT newVal) {
    beta = newVal;
    return S_OK;
}

// Has no Index, so the answer does not depend on which record the client is looking at; read it
// apart from the per-record efficiencies.
HRESULT CPiastre::get_EuroEtaWet(double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    *pVal = EuroEtaWet;
    return S_OK;
}

// A different member from ScontoSerieZ. Setting one does not set the other, even though the names
// differ by a single letter.
HRESULT CPiastre::put_ScontoSerieZH(double newVal) {
    ScontoSerieZH = newVal;
    return S_OK;
}

// Records the request only. NumeroModuli in the existing records and in the slots is left as it
// is.
HRESULT CPiastre::put_DivisioneDueModuli(SHORT newVal) {
    DivisioneDueModuli = newVal;
    return S_OK;
}

HRESULT CPiastre::put_Erp(SHORT newVal) {
    Erp = newVal;
    return S_OK;
}

// The cut asked for as input. get_TaglioDimensionamento returns the value held by a record, which
// does not follow this put.
HRESULT CPiastre::put_Taglio(double newVal) {
    Taglio = newVal;
    return S_OK;
}

HRESULT CPiastre::get_TaglioDimensionamento(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].TaglioDimensionamento;
    return S_OK;
}

HRESULT CPiastre::put_ScMo(SHORT newVal) {
    ScMo = newVal;
    return S_OK;
}

HRESULT CPiastre::put_OrigineCliente(SHORT newVal) {
    OrigineCliente = newVal;
    return S_OK;
}

// Each of the Sconto_ puts from here on fills one member of its own, with no fallback and no
// copying between them. After put_ScontoSerieF(10) this member still has its earlier value, so a
// client that wants the same discount throughout has to put it in each member.
HRESULT CPiastre::put_Sconto_F07_12(double newVal) {
    Sconto_F07_12 = newVal;
    return S_OK;
}

HRESULT CPiastre::put_Sconto_F14_16(double newVal) {
    Sconto_F14_16 = newVal;
    return S_OK;
}

HRESULT CPiastre::put_Sconto_F18_24(double newVal) {
    Sconto_F18_24 = newVal;
    return S_OK;
}

HRESULT CPiastre::put_Sconto_B03_06(double newVal) {
    Sconto_B03_06 = newVal;
    return S_OK;
}

HRESULT CPiastre::put_Sconto_Z07_12(double newVal) {
    Sconto_Z07_12 = newVal;
    return S_OK;
}

HRESULT CPiastre::put_Sconto_E0706_1211(double newVal) {
    Sconto_E0706_1211 = newVal;
    return S_OK;
}

HRESULT CPiastre::put_Sconto_Z14_17(double newVal) {
    Sconto_Z14_17 = newVal;
    return S_OK;
}

HRESULT CPiastre::put_Sconto_E1413_1614(double newVal) {
    Sconto_E1413_1614 = newVal;
    return S_OK;
}

HRESULT CPiastre::put_Sconto_Z18_24(double newVal) {
    Sconto_Z18_24 = newVal;
    return S_OK;
}

HRESULT CPiastre::put_Sconto_E1816_2422(double newVal) {
    Sconto_E1816_2422 = newVal;
    return S_OK;
}

HRESULT CPiastre::put_Sconto_A03_06(double newVal) {
    Sconto_A03_06 = newVal;
    return S_OK;
}

// Copied without NrApp_AHU, whatever the name suggests: 80 in the record with a count of 2 reads
// as 80. A caller that needs the weight of all units has to multiply by the count itself.
HRESULT CPiastre::get_PesoTotale(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].PesoTotale;
    return S_OK;
}

HRESULT CPiastre::put_DP_diff_int(double newVal) {
    DP_diff_int = newVal;
    return S_OK;
}

// Reads the increment from the record. DP_diff_int is the object-wide input and is neither added
// nor subtracted here.
HRESULT CPiastre::get_DP_diff_incremento(SHORT Index, double* pVal) {
    if (pVal == nullptr) {
        return E_POINTER;
    }
    if (!IsRecordIndex(Index)) {
        return E_INVALIDARG;
    }
    *pVal = PiastreResults[Index].DP_diff_incremento;
    return S_OK;
}

// Only stores the rate. Prices already in SlotPrezzo are not converted, so putting a new rate does
// not change them.
HRESULT CPiastre::put_f_cambio(double newVal) {
    f_cambio = newVal;
    return S_OK;
}

} // namespace ostrel
