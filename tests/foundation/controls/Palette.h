/*
 * Gives widget tests known colours: while an object lives, the application uses its palette, and
 * the destructor sets the earlier one again. The static colours repeat values from the
 * constructor, so both must be changed together.
 */
#pragma once
// A fixed application palette with distinct frame colours for the pixel
// checks, put back afterwards.
#include <QApplication>
#include <QPalette>

class ScopedTestPalette {
public:
    ScopedTestPalette() : old_(QApplication::palette()) {
        QPalette p = old_;
        p.setColor(QPalette::Button, QColor(192, 192, 192));
        p.setColor(QPalette::ButtonText, QColor(0, 0, 0));
        p.setColor(QPalette::Light, QColor(255, 255, 255));
        p.setColor(QPalette::Midlight, QColor(224, 224, 224));
        p.setColor(QPalette::Dark, QColor(128, 128, 128));
        p.setColor(QPalette::Shadow, QColor(0, 0, 0));
        p.setColor(QPalette::Base, QColor(250, 250, 240));
        p.setColor(QPalette::Text, QColor(10, 10, 10));
        p.setColor(QPalette::WindowText, QColor(10, 10, 10));
        QApplication::setPalette(p);
    }
    ~ScopedTestPalette() { QApplication::setPalette(old_); }

    static QColor face() { return {192, 192, 192}; }
    // The names do not follow Qt's roles: light() is Midlight, highlight() is Light, shadow() is
    // Dark and darkShadow() is Shadow.
    static QColor light() { return {224, 224, 224}; }
    static QColor highlight() { return {255, 255, 255}; }
    static QColor shadow() { return {128, 128, 128}; }
    static QColor darkShadow() { return {0, 0, 0}; }

private:
    QPalette old_;
};
