#pragma once
// The answer a command gives its request's responder: Success (true by default) and Data (any value:
// a result, or the reason of a failure). Made with InstanceOf() (or std::make_shared): the fluent setters
// return the shared response.

#include <any>
#include <memory>
#include <type_traits>
#include <utility>

namespace Quillory::Velloch::Framework::Commands {

class ICommandResponse {
public:
    virtual ~ICommandResponse() = default;
    virtual bool Success() const = 0;
    virtual const std::any& Data() const = 0;
};

using CommandResponsePtr = std::shared_ptr<ICommandResponse>;

class CommandResponse : public ICommandResponse, public std::enable_shared_from_this<CommandResponse> {
public:
    CommandResponse() = default;
    explicit CommandResponse(bool success)
        : _success(success) {}
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, bool> &&
             !std::is_same_v<std::decay_t<T>, CommandResponse>) explicit CommandResponse(T&& data)
        : _data(std::forward<T>(data)) {}
    CommandResponse(bool success, std::any data)
        : _success(success)
        , _data(std::move(data)) {}

    template <class... Args> static std::shared_ptr<CommandResponse> InstanceOf(Args&&... args) {
        return std::make_shared<CommandResponse>(std::forward<Args>(args)...);
    }

    bool Success() const override { return _success; }
    const std::any& Data() const override { return _data; }
    virtual std::shared_ptr<CommandResponse> SetSuccess(bool success) {
        _success = success;
        return shared_from_this();
    }
    virtual std::shared_ptr<CommandResponse> SetData(std::any data) {
        _data = std::move(data);
        return shared_from_this();
    }

private:
    bool _success = true;
    std::any _data;
};

// The base of a response Self with fields of its own: InstanceOf() and the one-line body of its
// fluent setters, as messages have (auto SetRows(RowListPtr v) { return Set(Rows, std::move(v)); }).
template <class Self> class ResponseOf : public CommandResponse {
public:
    static std::shared_ptr<Self> InstanceOf() { return std::make_shared<Self>(); }

protected:
    template <class T, class U> std::shared_ptr<Self> Set(T& field, U&& value) {
        field = std::forward<U>(value);
        return std::static_pointer_cast<Self>(shared_from_this());
    }
};

} // namespace Quillory::Velloch::Framework::Commands
