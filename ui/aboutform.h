// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window: the banner, the version and "Ok". It keeps no state; the frame creates it on
// each opening and it is destroyed when closed.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui
{
class AboutForm;
}

namespace rodaluz
{

class AboutForm : public QWidget
{
    Q_OBJECT
public:
    explicit AboutForm(QWidget* parent = nullptr);
    ~AboutForm() override;

    void focusOk();

signals:
    // The quiz window may take input again.
    void switchQuizOn();

protected:
    // The window is being unloaded, by whatever route.
    void closeEvent(QCloseEvent* event) override;

private:
    void CmdSair_Click();

    std::unique_ptr<Ui::AboutForm> ui_;
};

} // namespace rodaluz
