#pragma once

#include "tools/drive/Driver.h"

namespace vizlume {

// What a user's finger does with the controls. Each finds its control on the screen, drags the control's strip where
// that is needed, and works it through real touches. It fails when the control is not shown or something covers it.

Result<> tapOn(Driver& driver, const Layer& control);
/// `langId` names the button's label, such as "strIconMenuMakeup".
Result<> tapButton(Driver& driver, std::string_view langId);
Result<> tapBack(Driver& driver);
/// Counts from 0 in the frontmost picker, accessory row or history grid.
Result<> tapTile(Driver& driver, int index);
Result<> slideBar(Driver& driver, std::string_view gageName, int value);

/// A shown strip is still moving by itself.
bool isGliding(const Screen& screen);

}  // namespace vizlume
