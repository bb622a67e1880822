// Qt's no-op marker for texts that lupdate collects into the catalogues, for Qt-free code (the capture
// engine, the measurement core); the text is translated where it is shown.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
