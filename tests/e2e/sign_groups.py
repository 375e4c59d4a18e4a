# SPDX-FileCopyrightText: 2026 Equipe Rodaluz
# SPDX-License-Identifier: GPL-3.0-or-later
"""The similarity groups of the sign catalogue, by name, as the build writes them from the engine's
own tables (sign_groups.cpp): the four answer names of a question are always four different signs
of one group of the category being drilled."""

import json


def load(path):
    """{category: [set of names, ...]}, the categories named as the quiz names them."""
    with open(path, encoding='utf-8') as file:
        return {category: [set(group) for group in groups]
                for category, groups in json.load(file).items()}
