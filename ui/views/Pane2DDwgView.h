#pragma once
// The drawing view of the 2D pane: a production drawing window in pane mode
// (the empty template, started at once) behind what the pane asks.
#include "ui/views/Pane2D.h"

#include <QString>
#include <functional>
#include <memory>

namespace zan {

class COffer;
class CProduzioneDwgView;
class Profile;

// The pane's view; its temporary drawings (none so far) go to a private
// folder; `altezzaTestoDoc` is the document's dimension text height (may be none).
std::unique_ptr<I2DDrawingView> MakePane2DDwgView(std::function<COffer*()> offer, Profile* profile,
                                                  const QString& programFolder,
                                                  double* altezzaTestoDoc = nullptr);

// The production drawing window behind a pane view made above.
CProduzioneDwgView* Pane2DDwgWindow(I2DDrawingView& view);

} // namespace zan
