// The session's commentary streams (name, language, start, address) and the selected one, kept in
// step with the feed's stream list; a stream keeps its object while the feed lists its name.
#pragma once

#include "feed/streaming/CurrentDeltaChangedMessage.h"
#include "framework/Framework.h"
#include "framework/mvc/ViewModel.h"
#include "model/SessionModel.h"
#include "playback/audio/AudioViewData.h"

namespace Korvane::Commentary {

// One commentary stream, both a value object with an ID and the data an audio player can be given.
// The ID follows name, language and start, so it changes while a new stream is being filled and is
// final only after the last of those setters.
class CommentaryStreamVO : public Quillory::Common::Model::VO::ValueObjectOf<CommentaryStreamVO>,
                           public Audio::AudioViewData {
public:
    const std::string& Name() const { return _name; }
    const std::string& LanguageCode() const { return _languageCode; }
    engine::DateTime StartedAt() const { return _startedAt; }
    // Empty when the feed's address was refused.
    const std::string& Url() const override { return _url; }

    // Each of the three sets the identity anew: the digest of "Commentary.{name}.{language}.{ticks}".
    CommentaryStreamVO& SetName(std::string_view value);
    CommentaryStreamVO& SetLanguageCode(std::string_view value);
    CommentaryStreamVO& SetStartedAt(engine::DateTime value);
    // Leaves the ID alone, because the address is not part of the digest.
    CommentaryStreamVO& SetUrl(std::string_view value) {
        _url.assign(value);
        return *this;
    }

private:
    void UpdateId();

    std::string _name;
    std::string _languageCode;
    engine::DateTime _startedAt;
    std::string _url;
};

using CommentaryStreamVOPtr = std::shared_ptr<CommentaryStreamVO>;
using StreamList = std::vector<CommentaryStreamVOPtr>;

// Holds the list and the selection as two independent values, each with its own event. Setting a
// new list does not touch the selection, so whoever replaces the list must also choose again.
class CommentaryViewModel : public Framework::ViewModel {
public:
    engine::Event<const std::shared_ptr<StreamList>&> CommentaryStreamsChanged;
    engine::Event<const CommentaryStreamVOPtr&> SelectedCommentaryChanged;

    const std::shared_ptr<StreamList>& Streams() const { return _streams; }
    const CommentaryStreamVOPtr& SelectedCommentary() const { return _selected; }
    // False both before the first list has arrived and when the list is empty.
    bool HasCommentary() const { return _streams && !_streams->empty(); }
    CommentaryViewModel& SetStreams(std::shared_ptr<StreamList> value) {
        Change(_streams, std::move(value), CommentaryStreamsChanged);
        return *this;
    }
    CommentaryViewModel& SetSelectedCommentary(CommentaryStreamVOPtr value) {
        Change(_selected, std::move(value), SelectedCommentaryChanged);
        return *this;
    }

private:
    std::shared_ptr<StreamList> _streams;
    // Owned here as well as by the list, so a selected stream stays alive after a new list drops
    // it.
    CommentaryStreamVOPtr _selected;
};

// What the commentary list reads of the user's settings.
class ICommentarySettings {
public:
    virtual ~ICommentarySettings() = default;
    virtual std::string SelectedCommentaryId() const = 0;
};

// Carries one update's input to the command. The previous list travels along so that the command
// can reuse its stream objects without reading the view model.
class UpdateCommentaryDataCommandRequest : public Commands::RequestOf<UpdateCommentaryDataCommandRequest> {
public:
    // Null means there is no news and the current list is kept; an empty vector gives an empty
    // list.
    std::shared_ptr<std::vector<std::shared_ptr<StreamFeeds::AudioStreams::Stream>>> StreamsInput;
    std::shared_ptr<StreamList> CurrentStreamsData;
};

// Answers a std::shared_ptr<StreamList> in feed order.
class UpdateCommentaryDataCommand : public Commands::Generic::Command<UpdateCommentaryDataCommandRequest> {
    VELLOCH_CONFIGURE(Commands::Generic::Command<UpdateCommentaryDataCommandRequest>,
                      VELLOCH_OPTIONAL(SessionModel))

public:
    void Execute(const std::shared_ptr<UpdateCommentaryDataCommandRequest>& request) override;
    // Builds a new stream from a feed entry; it is called just for names that the current list
    // lacks.
    CommentaryStreamVOPtr TranslateAudioStreamData(const StreamFeeds::AudioStreams::Stream& stream) const;

    std::shared_ptr<Korvane::SessionModel> SessionModel;
};

// Listens for feed changes and runs one list update at a time, from request to stored list and
// selection.
class CommentaryDataController : public Framework::Controller {
    // Without the settings the list is still updated, but the selection is left as it was.
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(CommentaryViewModel), VELLOCH_OPTIONAL(SettingsViewModel),
                      VELLOCH_HANDLERS(OnCurrentDeltaChanged))

public:
    void UpdateCommentaryData(const StreamFeeds::CurrentDeltaChangedMessage& message);

    std::shared_ptr<Commentary::CommentaryViewModel> CommentaryViewModel;
    std::shared_ptr<ICommentarySettings> SettingsViewModel;

private:
    void OnCurrentDeltaChanged(const StreamFeeds::CurrentDeltaChangedMessage& message) {
        UpdateCommentaryData(message);
    }

    // True from before the request is dispatched until an answer comes or the dispatch returns; an
    // update arriving in between is logged and dropped.
    bool isLoading = false;
};

} // namespace Korvane::Commentary
