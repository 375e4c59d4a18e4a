// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace rodaluz
{

void installToolkitTranslations(QCoreApplication& app)
{
    auto* toolkit = new QTranslator(&app);
    // "qt" gathers the toolkit's modules' catalogues, "qtbase" among them.
    if (toolkit->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    else
        delete toolkit;
}

} // namespace rodaluz
