/*
 * Drops the frame rate when the host is deactivated, restores `Global.normalFlameRate` when it is
 * activated, and reports both; the handlers hold `ed` by reference, so it must outlive the
 * returned subscriptions.
 */
#include "app/common/dNativeApplication.h"

#include "app/common/Global.h"

namespace vizlume {
namespace {

constexpr double kBackgroundFrameRate = 0.01;

}  // namespace

Subscriptions dNativeApplication::execute(ED& ed) {
    Subscriptions hooks;
    hooks += ed.host().deactivated.connect([&ed] {
        ed.clock().setFrameRate(kBackgroundFrameRate);
        ed.GAT_View("DEACTIVATE");
    });
    hooks += ed.host().activated.connect([&ed] {
        ed.clock().setFrameRate(Global.normalFlameRate);
        ed.GAT_View("ACTIVATE");
    });
    return hooks;
}

}  // namespace vizlume
