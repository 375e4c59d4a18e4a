// SPDX-FileCopyrightText: 2026 Equipe Rodaluz
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed layout only holds in the face it was measured in. These cases also run under a font
// configuration that knows nothing but DejaVu, as on a machine without Liberation Sans: the
// program must then still draw in its own embedded cut of it, and every text must fit its element.

#include "aboutform.h"
#include "window_test_support.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>

#include <algorithm>

using rodaluz::testing::Program;
using rodaluz::testing::signName;

namespace
{

// A text of the layout as its element lays it out: a label's, or an answer row's letter, which is
// drawn as a label.
struct Caption {
    const QWidget* element;
    QString text;
    int flags;
};

Caption captionOf(const QLabel* label, const QString& text)
{
    return {label, text,
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
}

QSize neededFor(const Caption& caption)
{
    return QFontMetrics(caption.element->font())
        .boundingRect(caption.element->contentsRect(), caption.flags, caption.text)
        .size();
}

QString overflow(const Caption& caption)
{
    const QRect room = caption.element->contentsRect();
    const QSize needed = neededFor(caption);
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
        .arg(caption.element->objectName(), caption.text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The characters of text that the font's own face lacks, which would be drawn in another font.
QString missingFrom(const QFont& font, const QString& text)
{
    const QRawFont face = QRawFont::fromFont(font);
    QString missing;
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control && !face.supportsCharacter(c))
            missing += c;
    return missing;
}

} // namespace

class LayoutTextTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyTextIsDrawnInTheLayoutFace();
    void everyCaptionFitsItsLabel();
    void everySignNameFitsAnAnswerRow();

private:
    [[nodiscard]] QList<Caption> captions() const;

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

QList<Caption> LayoutTextTest::captions() const
{
    QList<Caption> captions;
    for (const QWidget* window :
         {static_cast<const QWidget*>(program->quiz()), static_cast<const QWidget*>(about.get())})
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                captions.append(captionOf(label, label->text()));
    for (int row = 0; row < 4; ++row) {
        const QAbstractButton* letter = program->letter(row);
        captions.append({letter, letter->text(), Qt::AlignLeft | Qt::AlignTop});
    }
    return captions;
}

// The embedded face is cut down to Latin-1, so each character drawn must be among those kept.
void LayoutTextTest::everyTextIsDrawnInTheLayoutFace()
{
    const QList<Caption> all = captions();
    QVERIFY(all.size() > 20);
    for (const Caption& caption : all) {
        const QFont font = caption.element->font();
        const QString family = QFontInfo(font).family();
        QVERIFY2(family == QStringLiteral("Rodaluz Sans"),
                 qPrintable(caption.element->objectName() + " is drawn in " + family));
        const QString missing = missingFrom(font, caption.text);
        QVERIFY2(missing.isEmpty(), qPrintable(caption.element->objectName() + " \"" +
                                               caption.text + "\" lacks " + missing));
    }
    const QFont answerFont = program->answer(0)->font();
    for (int i = rodaluz::SignCatalogue::kFirst; i <= rodaluz::SignCatalogue::kLast; ++i) {
        const QString missing = missingFrom(answerFont, signName(i));
        QVERIFY2(missing.isEmpty(), qPrintable(signName(i) + " lacks " + missing));
    }
}

void LayoutTextTest::everyCaptionFitsItsLabel()
{
    for (const Caption& caption : captions()) {
        const QString problem = overflow(caption);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

// The longest names take the row's second line: were they all to fit on one, the face or the row
// would not be the size the layout was measured in.
void LayoutTextTest::everySignNameFitsAnAnswerRow()
{
    const QLabel* row = program->answer(0);
    int tallest = 0;
    for (int i = rodaluz::SignCatalogue::kFirst; i <= rodaluz::SignCatalogue::kLast; ++i) {
        const Caption name = captionOf(row, signName(i));
        const QString problem = overflow(name);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        tallest = std::max(tallest, neededFor(name).height());
    }
    QVERIFY2(tallest > QFontMetrics(row->font()).height(), "no name wraps onto a second line");
}

QTEST_MAIN(LayoutTextTest)
#include "layout_text_test.moc"
