// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classic_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QVariant>
#include <QWidget>

namespace rodaluz
{

namespace
{

// A face that fails to load only logs a warning; the substitution then falls through to Liberation
// Sans.
void addBundledFaces()
{
#ifdef RODALUZ_BUNDLED_FONTS
    for (const char* face : {":/fonts/RodaluzSans-Regular.ttf", ":/fonts/RodaluzSans-Bold.ttf"}) {
        // uncompressedData is used because the resource may be stored compressed.
        const QResource resource(QString::fromLatin1(face));
        if (QFontDatabase::addApplicationFontFromData(resource.uncompressedData()) < 0)
            qWarning("rodaluz: could not load the embedded font %s", face);
    }
#endif
}

} // namespace

void mapClassicFonts()
{
    // The static initialiser runs once, so later calls neither add the faces again nor repeat the
    // substitution.
    static const bool mapped = [] {
        addBundledFaces();
        // The embedded cut of Liberation Sans, or the whole face where the fonts are unbundled.
        QFont::insertSubstitutions(
            QStringLiteral("MS Sans Serif"),
            {QStringLiteral("Rodaluz Sans"), QStringLiteral("Liberation Sans")});
        return true;
    }();
    Q_UNUSED(mapped);
}

void applyFractionalPointSizes(QWidget* form)
{
    // findChildren searches the whole subtree but not the form itself, so a size set on the form
    // is never applied.
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const QVariant points = widget->property("pointSizeF");
        // Widgets without the property keep their whole-point font.
        if (!points.isValid())
            continue;
        QFont font = widget->font();
        // A value such as 13.5 replaces the size and keeps the font's family and other attributes.
        font.setPointSizeF(points.toDouble());
        widget->setFont(font);
    }
}

} // namespace rodaluz
