#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace foundation::core::except {

// The catalog and the identifier of a message within it.
class MessageId {
public:
    MessageId(std::string catalog, std::string id) : catalog_(std::move(catalog)), id_(std::move(id)) {}

    std::string const& catalog() const { return catalog_; }
    std::string const& id() const { return id_; }

    friend bool operator==(MessageId const& a, MessageId const& b)
    {
        return a.catalog_ == b.catalog_ && a.id_ == b.id_;
    }
    friend bool operator!=(MessageId const& a, MessageId const& b) { return !(a == b); }

private:
    std::string catalog_;
    std::string id_;
};

// The error identifier of a message: a stable 64-bit hash of catalog and id.
std::uint64_t errorIdOf(MessageId const& id);

// The text of a message: "catalog:id" followed by its arguments in brackets.
std::string describe(MessageId const& id, std::vector<std::u16string> const& arguments);

// What every exception of the foundation library offers beside what().
class IException {
public:
    virtual ~IException() = default;
    virtual std::unique_ptr<IException> clone() const = 0;
    [[noreturn]] virtual void rethrow() const = 0;
    virtual std::uint64_t GetID() const = 0;
    virtual MessageId const& GetBaseMsgIDObj() const = 0;
    virtual std::vector<std::u16string> const& GetArguments() const = 0;
};

// An exception carrying a message object. Msg provides the static functions
// catalog() and id() and the member arguments() (the message's UTF-16
// arguments); Base is the standard exception class the exception derives from.
template <class Msg, class Base = std::exception, class Extra = void>
class Exception : public Base, public IException {
public:
    explicit Exception(Msg const& message)
        : Exception(MessageId(Msg::catalog(), Msg::id()), message.arguments())
    {
    }

    char const* what() const noexcept override { return text_.c_str(); }

    std::unique_ptr<IException> clone() const override { return std::make_unique<Exception>(*this); }
    [[noreturn]] void rethrow() const override { throw *this; }
    std::uint64_t GetID() const override { return errorId_; }
    MessageId const& GetBaseMsgIDObj() const override { return messageId_; }
    std::vector<std::u16string> const& GetArguments() const override { return arguments_; }

private:
    Exception(MessageId id, std::vector<std::u16string> arguments)
        : Base(makeBase(describe(id, arguments))),
          messageId_(std::move(id)),
          arguments_(std::move(arguments)),
          text_(describe(messageId_, arguments_)),
          errorId_(errorIdOf(messageId_))
    {
    }

    static Base makeBase(std::string const& text)
    {
        if constexpr (std::is_constructible_v<Base, std::string const&>)
            return Base(text);
        else
            return Base();
    }

    MessageId messageId_;
    std::vector<std::u16string> arguments_;
    std::string text_;
    std::uint64_t errorId_;
};

} // namespace foundation::core::except
