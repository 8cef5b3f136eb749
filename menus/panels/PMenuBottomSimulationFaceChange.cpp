/*
 * Lays out the face-swap panel and reacts to presses on the partner's side. The user's box is
 * placed first, because the partner's box takes its height on the panel from it, and the Change
 * button is then placed from the partner's box. The update methods redraw the two pictures from
 * the bitmaps in `Global`, and have to be called again whenever those change.
 */
#include "menus/panels/PMenuBottomSimulationFaceChange.h"

#include "app/common/HubList.h"
#include "menus/controls/Bevel.h"
#include "menus/controls/ButtonFlat.h"
#include "menus/controls/Labels.h"

namespace vizlume {
namespace {

constexpr Rect kBox{0, 0, 118, 118};
constexpr double kBoxIndent = 160;
constexpr Bevel kBoxBevel{.lineWidth = 2, .inset = 4, .dc = 0x444444, .wc = 0x888888};
constexpr Color kBlank{0xFFFFFF};
constexpr Rgb kNoPhotoColor = 0x888888;
constexpr Rgb kNoPhotoPressedColor = 0xFF0000;
constexpr ButtonFlat::Look kChangeLook{
    .padding_w = 8, .padding_h = 4, .radius = 6, .fontSize = 24, .lineColor = 0x444444, .backgroundAlpha = 1};

}  // namespace

PMenuBottomSimulationFaceChange::PMenuBottomSimulationFaceChange(ED& ed)
    : SimulationPanel(ed, kRowHeight),
      _spYourFace(add()),
      _spExchangeFace(add()),
      _bmExchangeFace(_spExchangeFace.add()),
      _txtNoPhoto(_spExchangeFace.add()),
      _press(ed.screen(), [this](bool pressed) { pressChanged(pressed); }) {
    _spYourFace.setCached(true);
    _spYourFace.drawing().fill(Path::rect(kBox), kBlank);
    placeCaptioned(_spYourFace, kBoxIndent, Lang.strIconMenuSimulationFaceChangeYourFace);

    buildTargetBox();
    const Rect box = _spExchangeFace.bounds();
    ButtonFlat& change = add<ButtonFlat>(ed.screen(), kChangeLook, Lang.strChange);
    change.setPosition(box.centre().x - change.width() / 2, box.y + kBox.height + 10);
    // Box and button share one press handler, so touching either one sends the same event and
    // colours the same text.
    _press.watch(_spExchangeFace);
    _press.watch(change);

    _spBar_ChangeFace = &addBar({.gage = &gageBarNameSimulationChangeFace, .isNeedReset = false});
    centreIn(*_spBar_ChangeFace, frame());
}

void PMenuBottomSimulationFaceChange::buildTargetBox() {
    _spExchangeFace.setCached(true);
    _spExchangeFace.drawing().fill(Path::rect(kBox), kBlank);
    kBoxBevel.draw(_spExchangeFace.drawing(), kBox);
    // The box sits higher by the inset of 4 and its picture lower by the same 4, so the two face
    // pictures line up.
    _spExchangeFace.setPosition(Global.stageWidth - kBox.width - kBoxIndent, _spYourFace.y() - kBoxBevel.inset);
    _bmExchangeFace.setPosition(kBoxBevel.inset, kBoxBevel.inset);

    constexpr double kLinePitch = 40;
    // The box is 118 high with its centre at 59, so the lines take 19 to 59 and 59 to 99 and are
    // centred as a pair.
    Rect lineBox{0, kBox.centre().y - kLinePitch, kBox.width, kLinePitch};
    for (const std::string_view text : {"No", "Photo"}) {
        TextField& line = _txtNoPhoto.add<TextField>(text, TextStyle{.color = kNoPhotoColor});
        centreIn(line, lineBox);
        _noPhotoLines.push_back(&line);
        lineBox.y += kLinePitch;
    }
}

void PMenuBottomSimulationFaceChange::pressChanged(bool pressed) {
    // Sent on the press only; the release just restores the text colour.
    if (pressed) _ed.dispatchEvt(buttonEvent("Simulation", Lang.strIconMenuSimulationFaceChangeExchangeFace));
    for (TextField* line : _noPhotoLines) line->setColor(pressed ? kNoPhotoPressedColor : kNoPhotoColor);
}

void PMenuBottomSimulationFaceChange::updateYourFace() {
    Drawing& picture = _spYourFace.drawing();
    picture.clear();
    if (Global.bmdIconYourFace.empty()) return picture.fill(Path::rect(kBox), kBlank);
    picture.drawBitmap(Global.bmdIconYourFace);
}

void PMenuBottomSimulationFaceChange::updateExchangeFace() {
    // Only the inner picture layer is cleared, so the white ground and the bevel of the box
    // remain.
    _bmExchangeFace.drawing().clear();
    _bmExchangeFace.drawing().drawBitmap(Global.bmdIconFaceChange);
    _txtNoPhoto.setVisible(Global.bmdIconFaceChange.empty());
}

}  // namespace vizlume
