// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// Modal message boxes. Windows never open a box themselves: they ask a MessageService, which tests
// replace with a recorder.
#pragma once

#include <QString>

class QWidget;

namespace rodaluz
{

class MessageService
{
public:
    virtual ~MessageService() = default;
    // Shows `text` modally over `parent` and returns once it is dismissed.
    virtual void show(QWidget* parent, const QString& text) = 0;
};

// The real box: caption "CAMINEL", the text, one OK button and no icon.
class MessageBoxService final : public MessageService
{
public:
    void show(QWidget* parent, const QString& text) override;
};

} // namespace rodaluz
