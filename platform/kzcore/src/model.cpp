#include "kz/core/model.hpp"

#include "internal.hpp"

#include "kz/core/services/hashers/kzc_hasher.hpp"

#include "foundation/core/diag.hpp"

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/uuid/random_generator.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace kz::core {

namespace {

// The elements of a model by uuid, held in place: no node per element. Each
// element keeps the count at which it joined, which gives the joining order.
using ElementIndex =
    boost::unordered_flat_map<boost::uuids::uuid, ModelElement, services::hashers::KZCHasher<boost::uuids::uuid>>;

// The index's elements in the order they joined.
std::vector<ModelElement> inJoiningOrder(ElementIndex const& elements, bool topLevelOnly)
{
    std::vector<ModelElement> listed;
    for (auto const& entry : elements)
        if (!topLevelOnly || internal::ElementAccess::container(*entry.second) == nullptr) listed.push_back(entry.second);
    std::sort(listed.begin(), listed.end(), [](ModelElement const& a, ModelElement const& b) {
        return internal::ElementAccess::joinOrder(*a) < internal::ElementAccess::joinOrder(*b);
    });
    return listed;
}

} // namespace

struct ModelImpl::State {
    boost::uuids::uuid uuid;
    std::unique_ptr<WorkQueue> workQueue;
    ElementIndex elements;
    std::uint32_t joins = 0; // the join order the next joining element gets
    ModelElementImpl* firstMember = nullptr; // every live element made for the model
    std::vector<internal::ChangeLog*> transactions; // innermost last
    int openOperations = 0;
    internal::ChangeLog* groupLog = nullptr; // the log whose last step the open operation fills
    bool undoing = false;
};

void WorkQueue::post(std::function<void()> work) { work(); }

std::unique_ptr<WorkQueue> DefaultWorkQueueFactory::operator()() const { return std::make_unique<WorkQueue>(); }

Model Model::create(boost::uuids::uuid const& uuid, ModelConstellation const&,
                    std::function<std::unique_ptr<WorkQueue>()> const& workQueueFactory)
{
    if (!workQueueFactory) throw std::invalid_argument("a model needs a work-queue factory");
    std::unique_ptr<WorkQueue> queue = workQueueFactory();
    if (!queue) throw std::invalid_argument("the work-queue factory made no work queue");
    return Model(new ModelImpl(uuid.is_nil() ? internal::freshUuid() : uuid, std::move(queue)));
}

ModelImpl::ModelImpl(boost::uuids::uuid const& uuid, std::unique_ptr<WorkQueue> workQueue)
    : state_(std::make_unique<State>())
{
    state_->uuid = uuid;
    state_->workQueue = std::move(workQueue);
}

ModelImpl::~ModelImpl()
{
    // Elements may outlive the model through handles held elsewhere: they
    // forget the model, and every value is dropped so that references
    // between elements cannot keep one another alive. Each member is held
    // while this runs, through the list of members itself, so that nothing
    // is destroyed half-way and nothing needs allocating. Only an element
    // that lives on needs its primitive values dropped as well.
    using internal::ElementAccess;
    for (ModelElementImpl* member = state_->firstMember; member != nullptr; member = ElementAccess::nextMember(*member)) {
        member->addRef();
        ElementAccess::forgetModel(*member);
    }
    state_->elements.clear();
    for (ModelElementImpl* member = state_->firstMember; member != nullptr; member = ElementAccess::nextMember(*member))
        ElementAccess::dropLinks(*member);
    ModelElementImpl* member = state_->firstMember;
    state_->firstMember = nullptr;
    while (member != nullptr) {
        ModelElementImpl* const next = ElementAccess::nextMember(*member);
        ElementAccess::unlinkMember(*member);
        if (member->getReferenceCount() > 1) ElementAccess::dropValues(*member);
        member->removeRef();
        member = next;
    }
}

boost::uuids::uuid const& ModelImpl::getUuid() const { return state_->uuid; }
WorkQueue& ModelImpl::getWorkQueue() const { return *state_->workQueue; }

ModelElement ModelImpl::findElement(boost::uuids::uuid const& uuid) const
{
    auto const found = state_->elements.find(uuid);
    return found == state_->elements.end() ? ModelElement() : found->second;
}

std::vector<ModelElement> ModelImpl::getTopLevelElements() const { return inJoiningOrder(state_->elements, true); }

std::size_t ModelImpl::getElementCount() const { return state_->elements.size(); }

Transaction ModelImpl::beginTransaction(bool readOnly)
{
    auto log = std::make_unique<internal::ChangeLog>();
    log->readOnly = readOnly;
    state_->transactions.push_back(log.get());
    return Transaction(Model(this), std::move(log));
}

Transaction::Transaction(Model model, std::unique_ptr<internal::ChangeLog> log)
    : model_(std::move(model)), log_(std::move(log))
{
}

Transaction::Transaction(Transaction&& other) noexcept : model_(std::move(other.model_)), log_(std::move(other.log_))
{
}

void Transaction::commit(boost::optional<Value> const&)
{
    if (!log_) throw std::logic_error("the transaction has ended already");
    if (!internal::ModelAccess::isInnermost(*model_, *log_))
        throw std::logic_error("a transaction opened inside this one is still open");
    internal::ModelAccess::endTransaction(*model_, *log_, true);
    log_.reset();
}

Transaction::~Transaction()
{
    if (!log_) return;
    if (!internal::ModelAccess::isInnermost(*model_, *log_))
        foundation::core::diag::terminate("a transaction ended before the transactions opened inside it", __FILE__,
                                          __LINE__, __func__);
    internal::ModelAccess::endTransaction(*model_, *log_, false);
}

namespace internal {

bool ModelAccess::isInnermost(ModelImpl const& model, ChangeLog const& log)
{
    return !model.state_->transactions.empty() && model.state_->transactions.back() == &log;
}

void ModelAccess::endTransaction(ModelImpl& model, ChangeLog& log, bool keep)
{
    ModelImpl::State& state = *model.state_;
    state.transactions.pop_back();
    if (state.groupLog == &log) state.groupLog = nullptr;
    if (keep) {
        // The outer transaction undoes what the inner one kept.
        if (!state.transactions.empty()) {
            auto& outer = state.transactions.back()->steps;
            for (auto& step : log.steps) outer.push_back(std::move(step));
        }
        return;
    }
    state.undoing = true;
    for (auto step = log.steps.rbegin(); step != log.steps.rend(); ++step)
        for (auto undo = step->rbegin(); undo != step->rend(); ++undo) (*undo)();
    state.undoing = false;
}

boost::uuids::uuid freshUuid()
{
    static boost::uuids::random_generator_mt19937 generate;
    return generate();
}

void ModelAccess::beginChange(ModelImpl const& model)
{
    ModelImpl::State const& state = *model.state_;
    if (!state.undoing && !state.transactions.empty() && state.transactions.back()->readOnly)
        throw std::logic_error("the model is in a read-only transaction");
}

bool ModelAccess::isRecording(ModelImpl const& model)
{
    return !model.state_->undoing && !model.state_->transactions.empty();
}

void ModelAccess::recordUndo(ModelImpl& model, std::function<void()> undo)
{
    ModelImpl::State& state = *model.state_;
    if (!isRecording(model)) return;
    ChangeLog* const log = state.transactions.back();
    if (state.openOperations == 0) {
        log->steps.emplace_back();
    } else if (state.groupLog != log) {
        log->steps.emplace_back();
        state.groupLog = log;
    }
    log->steps.back().push_back(std::move(undo));
}

void ModelAccess::openOperation(ModelImpl& model) { ++model.state_->openOperations; }

void ModelAccess::closeOperation(ModelImpl& model)
{
    if (--model.state_->openOperations == 0) model.state_->groupLog = nullptr;
}

void ModelAccess::addMember(ModelImpl& model, ModelElementImpl& element)
{
    ElementAccess::linkMember(element, model.state_->firstMember);
    model.state_->firstMember = &element;
}

void ModelAccess::removeMember(ModelImpl& model, ModelElementImpl& element)
{
    if (model.state_->firstMember == &element) model.state_->firstMember = ElementAccess::nextMember(element);
    ElementAccess::unlinkMember(element);
}

void ModelAccess::insert(ModelImpl& model, ModelElement const& element)
{
    ModelImpl::State& state = *model.state_;
    if (!state.elements.emplace(element->getUuid(), element).second)
        throw std::invalid_argument("the model holds an element with that uuid already");
    if (state.joins == std::numeric_limits<std::uint32_t>::max()) {
        // The count has run out: number the elements afresh, in order.
        std::uint32_t order = 0;
        for (ModelElement const& member : inJoiningOrder(state.elements, false))
            ElementAccess::setJoinOrder(*member, order++);
        state.joins = order;
    }
    ElementAccess::setJoinOrder(*element, state.joins++);
    ElementAccess::setInModel(*element, true);
}

void ModelAccess::remove(ModelImpl& model, ModelElementImpl& element)
{
    auto& elements = model.state_->elements;
    auto const found = elements.find(element.getUuid());
    ElementAccess::setInModel(element, false);
    if (found != elements.end() && found->second.get() == &element) elements.erase(found);
}

void ModelAccess::reserve(ModelImpl& model, std::size_t count)
{
    model.state_->elements.reserve(model.state_->elements.size() + count);
}

bool ModelAccess::holds(ModelImpl const& model, boost::uuids::uuid const& uuid)
{
    return model.state_->elements.contains(uuid);
}

void takeOutOfModel(ModelImpl& model, ModelElementImpl& root, std::vector<ModelElement>* taken)
{
    // Depth first, each element before what it contains.
    std::vector<ModelElement> pending{ModelElement(&root)};
    std::vector<ModelElement> children;
    while (!pending.empty()) {
        ModelElement const element = std::move(pending.back());
        pending.pop_back();
        if (!element->isInModel()) continue;
        ModelAccess::remove(model, *element);
        if (taken != nullptr) taken->push_back(element);
        children.clear();
        ElementAccess::forEachContained(*element, [&](ModelElement const& child) { children.push_back(child); });
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

void restoreToModel(ModelImpl& model, std::vector<ModelElement> const& elements)
{
    for (ModelElement const& element : elements) ModelAccess::insert(model, element);
}

} // namespace internal

} // namespace kz::core
