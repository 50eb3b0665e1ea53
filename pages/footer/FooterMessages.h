// What drives the footer holder: the selected tab's wish to show the footer, and a strip at the
// left that a layout keeps free of it. Plain message objects.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <memory>

namespace Korvane {

using Messaging::MessageOf;

class FooterVisibilityAndSiblingIndexChanged : public MessageOf<FooterVisibilityAndSiblingIndexChanged> {
public:
    auto SetVisible(bool value) { return Set(Visible, value); }
    bool Visible = false;
};

class BarredFooterAreaMessage : public MessageOf<BarredFooterAreaMessage> {
public:
    auto SetLeftBarring(float value) { return Set(LeftBarring, value); }
    float LeftBarring = 0;
};

} // namespace Korvane
