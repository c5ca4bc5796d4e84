#pragma once
// Marks a core text for the translation tools; the core itself keeps the German.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
