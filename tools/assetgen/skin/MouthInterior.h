#pragma once

#include <QImage>

// Each image is stretched over its quad of CreateVerticesInnerMouth.

namespace vizlume {

/// From under the nose, at the top, to the biting edge at the very bottom.
QImage paintUpperTeeth();

/// From the biting edge at the very top to the middle of the chin.
QImage paintLowerTeeth();

/// The throat and the tongue, from cheek to cheek and from the nose to the chin. Opaque.
QImage paintMouthDepth();

}  // namespace vizlume
