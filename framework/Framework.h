#pragma once
// The framework in one include: the bases, the one-declaration form, messages, commands and values.
//
// Which base to derive from:
//
//   what                              base                                  lives as
//   model (state, change events)      Framework::Model                      std::shared_ptr, a singleton
//   controller (reacts to messages)   Framework::Controller                 std::shared_ptr, a singleton
//   service (asynchronous answers)    Framework::Service                    std::shared_ptr, a singleton
//   view (a screen or a part of one)  Common::View::AbstractView            component, managed
//   view model (plain view state)     Framework::ViewModel                  std::shared_ptr
//   command                           Commands::SimpleCommand, or           std::shared_ptr, one a request
//                                     Commands::Generic::Command<Request>
//   component command (routines)      Commands::Command                     component on the context's object
//   value object, bindable value      Common::Model::VO::ValueObject,       member of a model
//                                     Common::Model::VO::BindableObject<T>
//
// Every configurable class declares, first in its body, what it is injected with and what it handles,
// naming its base; the base's members come first by themselves:
//
//     class LapCountController : public Framework::Controller {
//         VELLOCH_CONFIGURE(Framework::Controller,
//                           VELLOCH_INJECT(LapCountModel), VELLOCH_OPTIONAL(SessionModel),
//                           VELLOCH_HANDLERS(HandleLapCompleted))
//
//     public:
//         void Begin() override { Messaging::SendUsing(LapCountReadyMessage::InstanceOf(), Dispatcher); }
//
//     private:
//         void HandleLapCompleted(const LapCompletedMessage& message) { LapCountModel->SetLaps(message.Lap);
//         }
//
//         std::shared_ptr<Ns::LapCountModel> LapCountModel;   // a member named like its class: qualify it
//         std::shared_ptr<Ns::SessionModel> SessionModel;
//     };
//
//     class LapCountModel : public Framework::Model {
//     public:
//         void SetLaps(int laps) { Change(_laps, laps, OnLapsChanged); } // raises only on a change
//         engine::Event<int> OnLapsChanged;
//     private:
//         int _laps = 0;
//     };
//
// Inherited members (Context, MessageQueue, Dispatcher of a controller) need no mention. Never write
// Inject or RegisterHandlers by hand: an override that skips its base is logged as an error when the
// object is configured. Contexts map what they hand out (contexts/Context.h); commands answer with
// Result(...) or Failure(...) and wrap the callbacks they hand to sub-requests in Callback(...)
// (commands/ICommand.h). Main thread only, except MessageQueue::Add.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/Velloch.h"
#include "framework/attributes/Declare.h"
#include "framework/commands/Command.h"
#include "framework/commands/CommandController.h"
#include "framework/commands/CommandRequest.h"
#include "framework/commands/GenericCommand.h"
#include "framework/commands/SimpleCommand.h"
#include "framework/components/AbstractView.h"
#include "framework/contexts/Context.h"
#include "framework/messages/IMessageExtensions.h"
#include "framework/messages/Message.h"
#include "framework/messages/MessageQueue.h"
#include "framework/mvc/Controller.h"
#include "framework/mvc/Model.h"
#include "framework/mvc/Service.h"
#include "framework/mvc/ViewModel.h"
#include "framework/values/BindableObject.h"
#include "framework/values/Equality.h"
#include "framework/values/ValueObject.h"

namespace Velloch = Quillory::Velloch;
namespace Framework = Quillory::Velloch::Framework;
namespace Commands = Quillory::Velloch::Framework::Commands;
namespace Contexts = Quillory::Velloch::Framework::Contexts;
namespace Messaging = Quillory::Velloch::Framework::Messaging;
namespace Common = Quillory::Common;
