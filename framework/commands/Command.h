#pragma once
// A command that lives as a component on its context's scene object while it runs (so it can run routines
// there); End destroys the component at the end of the frame.
//
//     class LoadSceneCommand : public Command {
//     public:
//         void Execute() override { StartRoutine(Load()); }
//     private:
//         engine::Routine Load() { ...; co_await operation; Result(); }
//     };

#include "framework/commands/ICommand.h"
#include "framework/mvc/ManagedInstance.h"

namespace Quillory::Velloch::Framework::Commands {

class Command : public ManagedInstance, public CommandBase {
public:
    void Execute() override = 0;
    // Destroys the component (removed at the end of the frame).
    void End() override { engine::Object::Destroy(this); }
    // "Name (Type)".
    std::string ToString() const override { return engine::Object::ToString(); }

protected:
    CommandLife Life() const override {
        return {nullptr, engine::Ref<engine::Object>(const_cast<Command*>(this))};
    }
};

} // namespace Quillory::Velloch::Framework::Commands
