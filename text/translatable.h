#pragma once

// Marks a text that the player sees as one to translate, in the plain C++ layers that own texts
// but know nothing of Qt. It expands to the text alone: the layer keeps using the Dutch text,
// and the window that shows it translates it under `context` (QCoreApplication::translate).
// lupdate finds the texts when told that this macro is its QT_TRANSLATE_NOOP:
//   lupdate -tr-function-alias QT_TRANSLATE_NOOP+=KOLOMIX_TRANSLATABLE ...
#define KOLOMIX_TRANSLATABLE(context, text) text
