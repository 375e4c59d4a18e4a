// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's own texts, such as a window menu's "Move" and "Close", in the learner's language,
// from the translations installed with the toolkit. The program's own texts are Portuguese as laid
// out and are never translated.
#pragma once

class QCoreApplication;

namespace rodaluz
{

// Loads the toolkit's translations for the user's locale, if installed, into `app`.
void installToolkitTranslations(QCoreApplication& app);

} // namespace rodaluz
