#include "AppIcon.h"

// Registers the icon resources. They are compiled into this static library, and nothing else in
// a program refers to their object file, so without this call the linker leaves them out and the
// windows show no icon. Q_INIT_RESOURCE must be used outside any namespace.
static void InitIconResources() {
    Q_INIT_RESOURCE(corvella);
}

namespace corvella {

QIcon AppIcon() {
    static const QIcon icon = [] {
        InitIconResources();
        QIcon sizes;
        for (const int size : {16, 24, 32, 48, 64, 128}) {
            sizes.addFile(QStringLiteral(":/corvella/icons/corvella-%1.png").arg(size),
                          QSize(size, size));
        }
        return sizes;
    }();
    return icon;
}

}  // namespace corvella
