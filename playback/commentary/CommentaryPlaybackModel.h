// The commentary stream being played and the volume it plays at, 0 to 1.
#pragma once

#include "framework/Framework.h"
#include "framework/mvc/ViewModel.h"
#include "playback/commentary/CommentaryStreamVO.h"

namespace Korvane::Commentary {

class CommentaryPlaybackModel : public Framework::ViewModel {
public:
    engine::Event<const CommentaryStreamVOPtr&> SelectedCommentaryChanged;
    engine::Event<float> VolumeChanged;

    const CommentaryStreamVOPtr& SelectedCommentary() const { return _selectedCommentary; }
    float Volume() const { return _volume; }

    // An object is news only when it is another object.
    CommentaryPlaybackModel& SetSelectedCommentary(CommentaryStreamVOPtr value) {
        if (value == _selectedCommentary) return *this;
        _selectedCommentary = std::move(value);
        DispatchSelectedCommentaryChanged();
        return *this;
    }
    CommentaryPlaybackModel& SetVolume(float value) {
        Change(_volume, value, VolumeChanged);
        return *this;
    }

    void DispatchSelectedCommentaryChanged() { SelectedCommentaryChanged.Invoke(_selectedCommentary); }
    void DispatchVolumeChanged() { VolumeChanged.Invoke(_volume); }

private:
    CommentaryStreamVOPtr _selectedCommentary;
    float _volume = 0;
};

} // namespace Korvane::Commentary
