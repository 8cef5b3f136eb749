#pragma once

#include <string_view>

#include "app/common/ED.h"
#include "app/common/Lang.h"
#include "platform/Image.h"
#include "platform/TextField.h"

namespace vizlume {

/// A row of a menu's table. Pictures are named without "icons/" and ".svg".
struct Icon {
    LangId label;
    std::string_view bm;
    std::string_view bmActive = {};  ///< when empty, `bm` and "_active"
};

/// The asset name of one of the pictures in assets/icons/.
std::string iconAsset(std::string_view picture);

/// What the icon button and the icon switch share: one of two pictures with a label centred under it, and the hub event
/// of a tap. The origin is the corner of the box around both, so the gaps in a row are the gaps that one sees.
class IconControl : public Layer {
public:
    LangId label() const { return _label; }
    double pictureWidth() const { return _bm.width(); }
    /// Puts the middle of the picture's top edge there.
    void centreOn(double x, double top) { setPosition(x - width() / 2, top); }
    /// Keeps the black label readable over a dark photo.
    void addLabelGlow();

protected:
    /// `cat` is the middle part of the event's name.
    IconControl(ED& ed, const Icon& icon, std::string_view cat);

    void showActivePicture(bool active);
    bool showsActivePicture() const { return _bmActive.visible(); }
    void setLabelColor(Rgb color) { _tf.setColor(color); }
    void sendClick() { _ed.dispatchEvt(_clickEvent); }

    ED& _ed;

private:
    LangId _label;
    std::string _clickEvent;
    Image& _bm;
    Image& _bmActive;
    TextField& _tf;
};

}  // namespace vizlume
