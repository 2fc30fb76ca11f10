#pragma once

#include "kz/core/handles.hpp"
#include "kz/core/model_element.hpp"
#include "kz/core/transaction.hpp"

#include <boost/uuid/uuid.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace kz::core {

namespace internal {
struct ModelAccess;
struct ChangeLog;
} // namespace internal

// The group of models that work together. This framework keeps every model
// on its own, so a constellation carries nothing yet.
class ModelConstellation {};

// Runs the work a model hands off. Nothing runs asynchronously here: a work
// queue runs each piece of work at once, on the calling thread.
class WorkQueue {
public:
    virtual ~WorkQueue() = default;
    virtual void post(std::function<void()> work);
};

// The work-queue factory of ordinary models.
struct DefaultWorkQueueFactory {
    std::unique_ptr<WorkQueue> operator()() const;
};

// A model: it owns its elements, finds them by uuid and records changes in
// its transactions.
class ModelImpl : public RefCounted {
public:
    ModelImpl(boost::uuids::uuid const& uuid, std::unique_ptr<WorkQueue> workQueue);
    ~ModelImpl() override;

    boost::uuids::uuid const& getUuid() const;
    WorkQueue& getWorkQueue() const;

    // The element with that uuid, or an empty handle.
    ModelElement findElement(boost::uuids::uuid const& uuid) const;
    // The elements without a container, in the order they joined the model.
    std::vector<ModelElement> getTopLevelElements() const;
    // How many elements the model holds.
    std::size_t getElementCount() const;

    // Opens a transaction. A read-only transaction refuses every change
    // (std::logic_error) while it is the innermost one.
    Transaction beginTransaction(bool readOnly);

private:
    friend struct internal::ModelAccess;
    struct State;
    std::unique_ptr<State> state_;
    // The change log of the innermost open transaction while changes are
    // recorded; null outside transactions and while one is undone.
    internal::ChangeLog* recording_ = nullptr;
};

} // namespace kz::core
