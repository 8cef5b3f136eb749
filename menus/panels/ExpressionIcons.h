/*
 * Builds, at compile time, the table of expression buttons in the form of icons that a button
 * strip can take as a span. An entry pairs a pointer to a member of `LangTexts` with a picture
 * name, and the helper puts that name into both picture slots of `Icon`. Since the label is a
 * member pointer and not a text, it is looked up in whichever language is current when it is read.
 * The table is an inline constant, so the files that include it share one array.
 */
#pragma once

#include "menus/controls/IconControl.h"

namespace vizlume {

/// A pressed expression button changes only the colour of its label.
constexpr Icon expressionIcon(LangId label, std::string_view picture) {
    // With the name "expressionsSmile" the result is {label, "expressionsSmile",
    // "expressionsSmile"}, so a press swaps in the same picture.
    return {label, picture, picture};
}

/// The expressions that have a button, from left to right. Their labels are the keys by which the stage plays them.
inline constexpr Icon kExpressionIcons[]{
    // Label and picture are paired by hand: a mixed-up pair still compiles, but its button then
    // shows one expression and plays another.
    expressionIcon(&LangTexts::strIconMenuExpressionsSmile, "expressionsSmile"),
    expressionIcon(&LangTexts::strIconMenuExpressionsSmileOpen, "expressionsSmileOpen"),
    expressionIcon(&LangTexts::strIconMenuExpressionsLaugh, "expressionsLaugh"),
    expressionIcon(&LangTexts::strIconMenuExpressionsSpeak, "expressionsSpeak"),
    expressionIcon(&LangTexts::strIconMenuExpressionsKiss, "expressionsKiss"),
    expressionIcon(&LangTexts::strIconMenuExpressionsYes, "expressionsYes"),
    expressionIcon(&LangTexts::strIconMenuExpressionsNo, "expressionsNo"),
    expressionIcon(&LangTexts::strIconMenuExpressionsSurprise, "expressionsSurprise"),
    expressionIcon(&LangTexts::strIconMenuExpressionsSurprise2, "expressionsSurprise2"),
    expressionIcon(&LangTexts::strIconMenuExpressionsShy, "expressionsShy"),
    expressionIcon(&LangTexts::strIconMenuExpressionsScream, "expressionsScream"),
    expressionIcon(&LangTexts::strIconMenuExpressionsSadness, "expressionsSadness"),
    expressionIcon(&LangTexts::strIconMenuExpressionsAngry, "expressionsAngry"),
    expressionIcon(&LangTexts::strIconMenuExpressionsAngry2, "expressionsAngry2"),
    expressionIcon(&LangTexts::strIconMenuExpressionsCrying, "expressionsCrying"),
    expressionIcon(&LangTexts::strIconMenuExpressionsJoy, "expressionsJoy"),
    expressionIcon(&LangTexts::strIconMenuExpressionsJoy2, "expressionsJoy2"),
    expressionIcon(&LangTexts::strIconMenuExpressionsDisgust, "expressionsDisgust"),
    expressionIcon(&LangTexts::strIconMenuExpressionsDrowsiness, "expressionsDrowsiness"),
    expressionIcon(&LangTexts::strIconMenuExpressionsFear, "expressionsFear"),
    expressionIcon(&LangTexts::strIconMenuExpressionsFear2, "expressionsFear2"),
    expressionIcon(&LangTexts::strIconMenuExpressionsPain, "expressionsPain"),
    expressionIcon(&LangTexts::strIconMenuExpressionsWink, "expressionsWink"),
};

}  // namespace vizlume
