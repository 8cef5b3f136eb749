#pragma once

#include <optional>

#include "stage/FaceMaskImage.h"
#include "stage/FacePose.h"

namespace vizlume {

/// The lines and spots of old age, drawn over the moving face.
class AgingOverlay {
public:
    /// The aging slider's value, from -100 (young) to 100 (old).
    void setAge(int value);
    void draw(Drawing& drawing, const FacePose& pose) const;

private:
    std::optional<FaceMaskImage> _bmSimulationAging;  ///< loaded when it is first needed
    double _opacity = 0;
};

}  // namespace vizlume
