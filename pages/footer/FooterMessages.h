// What drives the footer holder: the selected tab's wish to show the footer, and a strip at the
// left that a layout keeps free of it. Plain message objects.
#pragma once

#include "framework/messages/Message.h"

#include <memory>

namespace Korvane {

class FooterVisibilityAndSiblingIndexChanged : public Quillory::Velloch::Framework::Messaging::IMessage {
public:
    static std::shared_ptr<FooterVisibilityAndSiblingIndexChanged> InstanceOf() {
        return std::make_shared<FooterVisibilityAndSiblingIndexChanged>();
    }
    std::shared_ptr<FooterVisibilityAndSiblingIndexChanged> SetVisible(bool value) {
        if (value != Visible) Visible = value;
        return SharedFrom(this);
    }
    bool Visible = false;
};

class BarredFooterAreaMessage : public Quillory::Velloch::Framework::Messaging::IMessage {
public:
    static std::shared_ptr<BarredFooterAreaMessage> InstanceOf() { return std::make_shared<BarredFooterAreaMessage>(); }
    std::shared_ptr<BarredFooterAreaMessage> SetLeftBarring(float value) {
        if (value != LeftBarring) LeftBarring = value;
        return SharedFrom(this);
    }
    float LeftBarring = 0;
};

} // namespace Korvane
