// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed layout only holds in the face it was measured in. These cases also run under a font
// configuration that knows nothing but DejaVu, as on a machine without Liberation Sans: the
// program must then still draw in its own embedded copy, and every text must fit its element.

#include "aboutform.h"
#include "window_test_support.h"

#include <QFontInfo>
#include <QFontMetrics>

using rodaluz::testing::Program;
using rodaluz::testing::signName;

namespace
{

// The room a label's text takes, laid out as the label lays it out.
QSize textSize(const QLabel* label, const QString& text)
{
    const QRect room = label->contentsRect();
    const int flags =
        static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(label->font()).boundingRect(room, flags, text).size();
}

QString overflow(const QLabel* label, const QString& text)
{
    const QSize needed = textSize(label, text);
    const QSize room = label->contentsRect().size();
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
        .arg(label->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

} // namespace

class LayoutTextTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyTextIsDrawnInLiberationSans();
    void everyCaptionFitsItsLabel();
    void everySignNameFitsAnAnswerRow();

private:
    [[nodiscard]] QList<QLabel*> captionedLabels() const;

    std::unique_ptr<Program> program;
    std::unique_ptr<rodaluz::AboutForm> about;
};

void LayoutTextTest::init()
{
    program = std::make_unique<Program>();
    about = std::make_unique<rodaluz::AboutForm>();
}

void LayoutTextTest::cleanup()
{
    about.reset();
    program.reset();
}

QList<QLabel*> LayoutTextTest::captionedLabels() const
{
    QList<QLabel*> labels;
    for (const QWidget* window :
         {static_cast<const QWidget*>(program->quiz()), static_cast<const QWidget*>(about.get())})
        for (QLabel* label : window->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                labels.append(label);
    return labels;
}

void LayoutTextTest::everyTextIsDrawnInLiberationSans()
{
    const QList<QLabel*> labels = captionedLabels();
    QVERIFY(labels.size() > 20);
    for (const QLabel* label : labels)
        QVERIFY2(
            QFontInfo(label->font()).family() == QStringLiteral("Liberation Sans"),
            qPrintable(label->objectName() + " is drawn in " + QFontInfo(label->font()).family()));
}

void LayoutTextTest::everyCaptionFitsItsLabel()
{
    for (const QLabel* label : captionedLabels()) {
        const QString problem = overflow(label, label->text());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

void LayoutTextTest::everySignNameFitsAnAnswerRow()
{
    const QLabel* row = program->answer(0);
    for (int i = 1; i <= 86; ++i) {
        const QString problem = overflow(row, signName(i));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

QTEST_MAIN(LayoutTextTest)
#include "layout_text_test.moc"
