#pragma once
// A folder field with its browse button, and the colour palette control with
// its other-colour button: the two compound controls of the option dialogs.
#include <QColor>
#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;
class QPushButton;

namespace zan::options {

class CFolderEdit : public QWidget {
    Q_OBJECT
public:
    explicit CFolderEdit(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* edit() const { return m_edit; }
    QToolButton* browseButton() const { return m_browse; }

private:
    void Browse();

    QLineEdit* m_edit;
    QToolButton* m_browse;
};

// A row of colour swatches and an other-colour button that opens the colour
// dialog. Picking a colour (a swatch or the dialog) emits colourPicked.
class CColourPicker : public QWidget {
    Q_OBJECT
public:
    explicit CColourPicker(QWidget* parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);
    void setOtherText(const QString& text);
    QPushButton* otherButton() const { return m_other; }
    // Picks a colour as the user does.
    void pick(const QColor& colour);

Q_SIGNALS:
    void colourPicked(const QColor& colour);

private:
    QColor m_colour;
    QPushButton* m_current;
    QPushButton* m_other;
};

// The object name of a control of a dialog template (its number).
QString ControlName(int id);

} // namespace zan::options
