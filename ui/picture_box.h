// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows one SVG picture at its natural size, top-left fixed, drawn at the device pixel ratio of
// the screen the box is on; it draws the picture again when that ratio changes, as when its window
// moves to another screen. It keeps the picture's look while its window is switched off, unlike
// QLabel, which would grey it out. A picture that paints every pixel of the box, as the car on
// the road does, makes the box opaque: Qt then moves it by shifting its pixels and draws nothing
// of what lies behind it.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace rodaluz
{

class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Shows the picture at `path` now and takes its natural size in logical pixels.
    void showPicture(const QString& path);
    // Shows the picture at `path` while the box keeps its laid-out size; the picture is drawn
    // only when first painted.
    void setPictureSource(const QString& path);
    // The picture as last drawn.
    [[nodiscard]] const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void take(const QPixmap& picture);

    QPixmap picture_;
    QString source_;
};

} // namespace rodaluz
