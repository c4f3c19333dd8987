#pragma once
// The silencer's page (dialog 132): the option grid page of CBaseGrid, with
// one rule of its own: a new splitter length (option 83) copies its length
// and attenuation id into the section at once, so that the length field
// shows the new length before any recalculation, the fan views hear that
// the pressure data on that side changed and the unit view and the pane's
// caption are repainted with the new length.
#include "sections/framework/views/BaseView.h"

namespace zan {

class CSilenziatoreView : public CBaseGrid {
    Q_OBJECT
public:
    explicit CSilenziatoreView(QWidget* parent = nullptr);

protected:
    int OnCambioAccessorio(int row, int column) override;
};

} // namespace zan
