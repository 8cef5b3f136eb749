#pragma once

#include "app/common/ED.h"
#include "app/common/dSharedObject.h"

namespace vizlume {

/// The rating prompt. Whoever agrees to rate is rid of the banner for good; once answered, it never comes again.
class RateMe {
public:
    explicit RateMe(ED& ed);

    /// Arms the prompt for `timer` seconds from now.
    void init(int timer = 99999);

private:
    void ask();
    void agree();
    void decline();
    void store();

    ED& _ed;
    dSharedObject _parameters;
    Subscription _step;  ///< the timer, then the alert
};

}  // namespace vizlume
