// A list of teams by ID, announced whenever it is set. Nothing in the module fills it yet.
#pragma once

#include "engine/core/Event.h"
#include "framework/models/AbstractModel.h"
#include "framework/values/ValueObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane {

class TeamAssetVO : public Quillory::Common::Model::VO::ValueObject {
public:
    std::string Name;
};

class TeamDataModel : public Quillory::Common::Model::AbstractModel {
public:
    using TeamList = std::vector<std::shared_ptr<TeamAssetVO>>;

    const TeamList& Teams() const { return teams; }
    void SetTeams(TeamList value) {
        teams = std::move(value);
        OnTeamsChanged.Invoke(teams);
    }
    // The first team with that ID; none for an empty ID.
    std::shared_ptr<TeamAssetVO> GetTeamById(const std::string& id) const {
        if (id.empty()) return nullptr;
        for (const auto& team : teams)
            if (team && team->ID == id) return team;
        return nullptr;
    }

    engine::Event<const TeamList&> OnTeamsChanged;

private:
    TeamList teams;
};

} // namespace Korvane
