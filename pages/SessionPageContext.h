// The contexts of the session pages: what a page of each session type maps for its lifetime. The
// base maps the page's models, controllers and commands in the order their handlers must run; each
// session type adds its row builder (and a race the championship prediction).
#pragma once

#include "framework/Framework.h"
#include "framework/contexts/Context.h"

namespace Korvane {

class SessionPageContext : public Contexts::Context {
public:
    Context& MapSingletons() override;
    Context& MapPrototypes() override;
    Context& MapCommands() override;
};

class RaceSessionPageContext : public SessionPageContext {
public:
    Context& MapSingletons() override;
    Context& MapCommands() override;
};

class QualifyingSessionPageContext : public SessionPageContext {
public:
    Context& MapCommands() override;
};

class PracticeSessionPageContext : public SessionPageContext {
public:
    Context& MapCommands() override;
};

} // namespace Korvane
