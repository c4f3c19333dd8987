#pragma once
// A static text that behaves like a hyperlink: underlined, blue until it
// was opened and purple afterwards, a pointing hand over it; a click opens
// the link (or, with none, the text itself) with the desktop's handler.
#include <QColor>
#include <QLabel>

namespace zan {

class CStaticLink : public QLabel {
    Q_OBJECT
public:
    // link: the target (empty: the window text). autoDelete: a label
    // without a parent deletes itself when it is closed.
    explicit CStaticLink(const QString& link = {}, bool autoDelete = false, QWidget* parent = nullptr);

    QString m_link;
    QColor m_color{0, 0, 255};

    // Opens the link: false (and a beep) when the desktop refused it,
    // false without a beep when there is nothing to open.
    bool OpenLink();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bAutoDelete;
};

} // namespace zan
