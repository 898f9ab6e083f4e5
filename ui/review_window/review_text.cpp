/*
 * Turns a finished review into the text the user reads: a summary of the discs that changed the
 * outcome, and one row for each disc. The summary finds a side's first decisive mistake and builds
 * its sentence from small helpers, while a row combines the scores, the mark and the better
 * columns. Discs and columns count from 0 in the data and from 1 in the text. The Dutch source
 * strings are looked up at each call, so the text follows the translation installed at that
 * moment.
 */
#include "ui/review_window/review_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "engine/exact_outcome.h"
#include "game/analysis_look.h"

namespace ui {

namespace {

// "7e" in Dutch; in English "7th", with 1st, 2nd and 3rd (but 11th, 12th and 13th).
QString Ordinal(int n) {
    // The translated ending also tells the language: only a translation to "th" leads to the
    // English endings below.
    const QString suffix = QCoreApplication::translate("ui::ReviewWindow", "e",
                                                       "the ordinal's ending: 'th' in English");
    if (suffix != QLatin1String("th") || (n % 100 >= 11 && n % 100 <= 13))
        return QString::number(n) + suffix;
    static const char* const kEnglish[] = {"th", "st", "nd", "rd"};
    // The last digit picks the ending: 22 gives "nd" and 30 gives "th". Digits above 3 lie outside
    // the table and take "th" directly.
    return QString::number(n) + QLatin1String(n % 10 <= 3 ? kEnglish[n % 10] : "th");
}

// "kolom 4", "kolom 3 of 5", "kolom 1, 3 of 5": the columns from 0.
QString ColumnsText(const std::vector<int>& columns) {
    QStringList numbers;
    for (const int column : columns)
        numbers << QString::number(column + 1);
    // value(0) gives an empty string for an empty list, where indexing would not be allowed.
    if (numbers.size() <= 1)
        return QCoreApplication::translate("ui::ReviewWindow", "kolom %1").arg(numbers.value(0));
    const QString last = numbers.takeLast();
    return QCoreApplication::translate("ui::ReviewWindow", "kolom %1 of %2")
        .arg(numbers.join(QLatin1String(", ")), last);
}

// How many discs of its side came before disc `index`, this one counting: its number for that
// side.
int OwnNumber(std::size_t index) {
    // The sides alternate, so discs 0 and 1 are each side's first, and discs 12 and 13 each side's
    // seventh.
    return static_cast<int>(index / 2) + 1;
}

// "turned a win into a loss; column 4 kept the win", for a decisive disc.
QString WhatItDid(const engine::ReviewedDisc& disc) {
    // Scores are positive for a win. The disc must be decisive: whatever was not a win is then
    // taken to be a draw, and a draw can only have become a loss.
    const bool wasWin = disc.before > 0;
    // The %1 stays open here and receives the column text in the return statement.
    const QString kept =
        wasWin ? QCoreApplication::translate("ui::ReviewWindow", "%1 hield de winst")
               : QCoreApplication::translate("ui::ReviewWindow", "%1 hield het gelijkspel");
    const QString turned =
        !wasWin ? QCoreApplication::translate("ui::ReviewWindow",
                                              "maakte van een gelijkspel een verlies")
        : disc.after < 0
            ? QCoreApplication::translate("ui::ReviewWindow", "maakte van een winst een verlies")
            : QCoreApplication::translate("ui::ReviewWindow",
                                          "maakte van een winst een gelijkspel");
    return turned + QLatin1String("; ") + kept.arg(ColumnsText(disc.best));
}

QString SideSentence(const engine::GameReview& review, engine::ReviewSide side,
                     const ReviewSides& sides) {
    const std::optional<std::size_t> index = review.FirstDecisiveMistake(side);
    // The first side is blue when blue began. When red began, the first side gives true == false,
    // so red.
    const bool blue = (side == engine::ReviewSide::First) == sides.blueBegan;
    if (!index) {
        if (!sides.twoPlayers)
            return QCoreApplication::translate("ui::ReviewWindow",
                                               "Geen van je schijven veranderde de uitslag.");
        return blue ? QCoreApplication::translate("ui::ReviewWindow",
                                                  "Geen schijf van blauw veranderde de uitslag.")
                    : QCoreApplication::translate("ui::ReviewWindow",
                                                  "Geen schijf van rood veranderde de uitslag.");
    }
    const engine::ReviewedDisc& disc = review.discs[*index];
    const QString opening =
        !sides.twoPlayers
            ? QCoreApplication::translate("ui::ReviewWindow", "Je %1 schijf, in kolom %2,")
        : blue ? QCoreApplication::translate("ui::ReviewWindow",
                                             "De %1 schijf van blauw, in kolom %2,")
               : QCoreApplication::translate("ui::ReviewWindow",
                                             "De %1 schijf van rood, in kolom %2,");
    // Each arg() fills the lowest marker still open, so the ordinal must come before the column.
    // Disc 12 in column 1 gives "Je 7e schijf, in kolom 2," in Dutch.
    return opening.arg(Ordinal(OwnNumber(*index))).arg(disc.column + 1) + QLatin1Char(' ') +
           WhatItDid(disc) + QLatin1Char('.');
}

QString MarkText(const engine::ReviewedDisc& disc) {
    switch (disc.mark) {
        case engine::ReviewMark::Kept:
            return QCoreApplication::translate("ui::ReviewWindow", "goed");
        case engine::ReviewMark::Slower:
            // The smaller mark of both: a win that comes later, a loss that comes sooner.
            return disc.before > 0
                       ? QCoreApplication::translate("ui::ReviewWindow", "trager")
                       : QCoreApplication::translate("ui::ReviewWindow", "sneller verloren");
        case engine::ReviewMark::DrawLost:
            return QCoreApplication::translate("ui::ReviewWindow", "gelijkspel weggegeven");
        case engine::ReviewMark::WinLost:
            return QCoreApplication::translate("ui::ReviewWindow", "winst weggegeven");
    }
    // Reached only by a value outside the four marks.
    return {};
}

}  // namespace

QString ScoreText(int score, int discs) {
    // There may be no label for an outcome, and the text is then empty. The label's length is
    // passed along, so its bytes need not end in a zero, and trimming removes the padding around
    // it.
    const game::LabelLook* label = game::ExactLabelFor(engine::ExactOutcomeOf(score, discs));
    return label ? QString::fromUtf8(label->text.data(), static_cast<int>(label->text.size()))
                       .trimmed()
                 : QString();
}

// Against the computer only the player's discs are summed up; the computer's own mistakes show
// just in the rows.
QString ReviewSummary(const engine::GameReview& review, const ReviewSides& sides) {
    if (!sides.twoPlayers) {
        // The player's discs: the first side's when blue began.
        return SideSentence(
            review, sides.blueBegan ? engine::ReviewSide::First : engine::ReviewSide::Second,
            sides);
    }
    const engine::ReviewSide blue =
        sides.blueBegan ? engine::ReviewSide::First : engine::ReviewSide::Second;
    const engine::ReviewSide red =
        sides.blueBegan ? engine::ReviewSide::Second : engine::ReviewSide::First;
    return SideSentence(review, blue, sides) + QLatin1Char('\n') + SideSentence(review, red, sides);
}

QString ReviewRow(const engine::GameReview& review, std::size_t index, const ReviewSides& sides) {
    const engine::ReviewedDisc& disc = review.discs[index];
    // Before disc `index` is played the board holds exactly `index` discs. Both scores are read
    // with this count, so the value before and the value of the chosen column are on the same
    // scale.
    const int discs = static_cast<int>(index);
    const QString who =
        !sides.twoPlayers
            ? (sides.IsBlue(index) ? QCoreApplication::translate("ui::ReviewWindow", "jij")
                                   : QCoreApplication::translate("ui::ReviewWindow", "computer"))
        : sides.IsBlue(index) ? QCoreApplication::translate("ui::ReviewWindow", "blauw")
                              : QCoreApplication::translate("ui::ReviewWindow", "rood");
    // The numbers and the name are filled in one by one, the last three texts in a single call, so
    // that no marker inside one of those texts could be replaced.
    QString row =
        QCoreApplication::translate("ui::ReviewWindow", "%1. %2 in kolom %3: %4 → %5, %6")
            .arg(index + 1)
            .arg(who)
            .arg(disc.column + 1)
            .arg(ScoreText(disc.before, discs), ScoreText(disc.after, discs), MarkText(disc));
    // A disc that kept the value needs no advice. A slower one does get the list: best columns 3
    // and 4 add " (beste: 4, 5)".
    if (disc.mark != engine::ReviewMark::Kept) {
        QStringList best;
        for (const int column : disc.best)
            best << QString::number(column + 1);
        row += QLatin1String(" (") +
               QCoreApplication::translate("ui::ReviewWindow", "beste: %1")
                   .arg(best.join(QLatin1String(", "))) +
               QLatin1Char(')');
    }
    return row;
}

}  // namespace ui
