// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows one picture at its natural size, top-left fixed. It keeps the picture's look while its
// window is switched off, unlike QLabel, which would grey it out.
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

    // Shows `picture` and takes its size in logical pixels.
    void setPicture(const QPixmap& picture);
    // Shows the SVG picture at `path`, drawn only when first painted, at the box's laid-out size
    // and the screen's pixel ratio of that moment.
    void setPictureSource(const QString& path);
    [[nodiscard]] const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QString source_;
};

} // namespace rodaluz
