#pragma once
// The unit's extra controls section as the printed report asks it: its
// controls grid is filled in two parts (0 the first page of items, 1 the
// second), each appended after its own data grid. The controls kind
// implements this; a section without it has no controls grid to fill.
namespace zan {

class IRegolazioneStampa {
public:
    virtual ~IRegolazioneStampa() = default;
    virtual void FillGrigliaParte(int parte) = 0;
};

} // namespace zan
