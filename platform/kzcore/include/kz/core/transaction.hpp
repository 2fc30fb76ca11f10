#pragma once

#include "kz/core/handles.hpp"
#include "kz/core/value.hpp"

#include <boost/optional.hpp>

#include <cstddef>

namespace kz::core {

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
    bool isActive() const { return static_cast<bool>(model_); }

private:
    friend class ModelImpl;
    Transaction(Model model, std::size_t depth);

    Model model_;       // empty once the transaction has ended
    std::size_t depth_; // how many transactions of the model it is opened in
};

} // namespace kz::core
