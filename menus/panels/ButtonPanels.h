#pragma once

#include "menus/BottomPanel.h"

namespace vizlume {

// The panels that hold nothing but icon buttons.

/// Buttons on a strip.
class ButtonRow : public BottomPanel {
public:
    void resetPositions() { _spMenuBaseSlider.reset(); }

protected:
    ButtonRow(ED& ed, const PMenuSlider::Settings& settings, std::span<const Icon> icons, std::string_view cat);

    /// Draws the buttons from `first` on a little smaller; they are about to be framed as a group.
    void shrinkFrom(size_t first);

    PMenuSlider& _spMenuBaseSlider;
    std::vector<ButtonIcon*> _buttons;
};

/// The base menu, which leads to the five feature areas.
class PMenuBottom : public ButtonRow {
public:
    explicit PMenuBottom(ED& ed);
};

class PMenuBottomSimulation : public ButtonRow {
public:
    explicit PMenuBottomSimulation(ED& ed);
};

class PMenuBottomMakeup : public ButtonRow {
public:
    explicit PMenuBottomMakeup(ED& ed);
};

class PMenuBottomExpressions : public ButtonRow {
public:
    explicit PMenuBottomExpressions(ED& ed);
};

class PMenuBottomMakeupSamples : public ButtonRow {
public:
    explicit PMenuBottomMakeupSamples(ED& ed);

    /// Unmarks every sample and jumps back to the start.
    void resetParameters();
    /// Marks the sample with that label.
    void activate(std::string_view trg);
};

/// Where the next face comes from.
class PMenuBottomModel : public BottomPanel {
public:
    explicit PMenuBottomModel(ED& ed);
};

/// Where the next face-swap partner comes from.
class PMenuBottomSimulationFaceChangeSelectModel : public BottomPanel {
public:
    explicit PMenuBottomSimulationFaceChangeSelectModel(ED& ed);
};

class PMenuBottomAccessories : public BottomPanel {
public:
    explicit PMenuBottomAccessories(ED& ed);
};

}  // namespace vizlume
