#pragma once
// CDisegnoCtl: a static control showing a preview of the current unit.
#include "foundation/pictures/Disegno.h"

#include <QWidget>

namespace zan {

class CDisegnoCtl : public QWidget {
    Q_OBJECT
public:
    explicit CDisegnoCtl(QWidget* parent = nullptr);

    void setOffer(CDisegnoSource* offer) { m_pOfferta = offer; }
    // Records the unit again and shows it; the previous picture stays when
    // nothing could be recorded. The caller repaints the control.
    void UpdateDrawing();
    const CEMF& picture() const { return m_emf; }
    // The rectangle the picture is drawn into at the current size.
    QRect drawingRect();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CDisegnoSource* m_pOfferta = nullptr;
    CEMF m_emf;
};

} // namespace zan
