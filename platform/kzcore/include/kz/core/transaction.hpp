#pragma once

#include "kz/core/handles.hpp"
#include "kz/core/value.hpp"

#include <boost/optional.hpp>

#include <memory>

namespace kz::core {

namespace internal {
struct ChangeLog;
}

// A group of changes to one model. Changes made while it is the model's
// innermost open transaction are recorded; commit keeps them, and a
// transaction destroyed without a commit undoes every one of them (element
// creation, property sets, collection operations). Transactions nest and end
// innermost first; a committed inner transaction's changes are undone with
// its outer one.
class Transaction {
public:
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&& other) = delete;
    Transaction(Transaction const&) = delete;
    Transaction& operator=(Transaction const&) = delete;
    ~Transaction();

    // Keeps the changes and ends the transaction. `result` is what the
    // transaction produced; this model keeps no change history, so nothing
    // stores it. Throws std::logic_error when the transaction has ended or is
    // not the model's innermost one.
    void commit(boost::optional<Value> const& result);
    // Whether the transaction is open (neither committed nor undone).
    bool isActive() const { return log_ != nullptr; }

private:
    friend class ModelImpl;
    Transaction(Model model, std::unique_ptr<internal::ChangeLog> log);

    Model model_;
    std::unique_ptr<internal::ChangeLog> log_;
};

} // namespace kz::core
