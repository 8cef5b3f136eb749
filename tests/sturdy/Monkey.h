#pragma once

#include <set>

#include "tests/sturdy/Dice.h"
#include "tools/drive/Driver.h"

namespace vizlume {

/// A careless user with several fingers on a poor network, who seldom waits for anything to finish. It does not
/// leave a panel before it has tried each of its buttons, and so gets into every corner of the app.
class Monkey {
public:
    /// `photo` is the file that most picks give. The driver and the dice must outlive the monkey.
    Monkey(Driver& driver, Dice& dice, std::string photo);
    ~Monkey() { _host.http().server = _soundServer; }

    /// Does one thing, and lets a little time pass.
    void act();
    /// Lifts every finger, mends the network and waits for the picks that are on their way.
    void rest();
    void forgetButtons() { _tried.clear(); }

private:
    void tapControl();
    void tapBackBar();
    void tapAnywhere();
    void dragThumb();
    void dragAnywhere();
    void holdOrLiftFinger();
    void pinch();
    void pauseAndResume();
    void changeNetwork();
    void waitLong();
    void render();

    /// Taps a button that may lead somewhere new, once the panels are at rest. False when none is shown.
    bool tryNewButton();
    void drag(Point from, Point to);
    void prepare(ScriptedPictureSource& source);
    /// Those that a finger can get at, if need be by dragging their strip.
    std::vector<Layer*> controls();
    Point anywhere();

    Driver& _driver;
    HeadlessHost& _host;
    Dice& _dice;
    std::string _photo;
    std::function<HttpAnswer(const HttpRequest&)> _soundServer;
    double _failureRate = 0;
    std::optional<Point> _heldFinger;
    std::set<std::weak_ptr<Layer>, std::owner_less<>> _tried;
};

}  // namespace vizlume
