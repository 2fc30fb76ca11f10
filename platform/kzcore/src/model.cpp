#include "kz/core/model.hpp"

#include "internal.hpp"

#include "kz/core/services/hashers/kzc_hasher.hpp"

#include "foundation/core/diag.hpp"

#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>
#include <boost/uuid/random_generator.hpp>

#include <stdexcept>

namespace kz::core {

namespace {

struct UuidOfElement {
    using result_type = boost::uuids::uuid;
    result_type const& operator()(ModelElement const& element) const { return element->getUuid(); }
};

// The elements of a model in the order they joined it, and by uuid.
using ElementIndex = boost::multi_index_container<
    ModelElement,
    boost::multi_index::indexed_by<
        boost::multi_index::sequenced<>,
        boost::multi_index::hashed_unique<UuidOfElement, services::hashers::KZCHasher<boost::uuids::uuid>>>>;

} // namespace

struct ModelImpl::State {
    boost::uuids::uuid uuid;
    std::unique_ptr<WorkQueue> workQueue;
    ElementIndex elements;
    ModelElementImpl* firstMember = nullptr; // every live element made for the model
    std::size_t memberCount = 0;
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
    // between elements cannot keep one another alive.
    std::vector<ModelElement> members;
    members.reserve(state_->memberCount);
    for (ModelElementImpl* member = state_->firstMember; member != nullptr;
         member = internal::ElementAccess::nextMember(*member))
        members.emplace_back(member);
    for (ModelElement const& member : members) internal::ElementAccess::forgetModel(*member);
    state_->firstMember = nullptr;
    state_->elements.clear();
    for (ModelElement const& member : members) internal::ElementAccess::dropValues(*member);
}

boost::uuids::uuid const& ModelImpl::getUuid() const { return state_->uuid; }
WorkQueue& ModelImpl::getWorkQueue() const { return *state_->workQueue; }

ModelElement ModelImpl::findElement(boost::uuids::uuid const& uuid) const
{
    auto const& byUuid = state_->elements.get<1>();
    auto const found = byUuid.find(uuid);
    return found == byUuid.end() ? ModelElement() : *found;
}

std::vector<ModelElement> ModelImpl::getTopLevelElements() const
{
    std::vector<ModelElement> topLevel;
    for (ModelElement const& element : state_->elements)
        if (internal::ElementAccess::container(*element) == nullptr) topLevel.push_back(element);
    return topLevel;
}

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
    ++model.state_->memberCount;
}

void ModelAccess::removeMember(ModelImpl& model, ModelElementImpl& element)
{
    if (model.state_->firstMember == &element) model.state_->firstMember = ElementAccess::nextMember(element);
    ElementAccess::unlinkMember(element);
    --model.state_->memberCount;
}

void ModelAccess::insert(ModelImpl& model, ModelElement const& element)
{
    if (!model.state_->elements.push_back(element).second)
        throw std::invalid_argument("the model holds an element with that uuid already");
    ElementAccess::setInModel(*element, true);
}

void ModelAccess::remove(ModelImpl& model, ModelElementImpl& element)
{
    auto& byUuid = model.state_->elements.get<1>();
    auto const found = byUuid.find(element.getUuid());
    if (found != byUuid.end() && found->get() == &element) byUuid.erase(found);
    ElementAccess::setInModel(element, false);
}

bool ModelAccess::holds(ModelImpl const& model, boost::uuids::uuid const& uuid)
{
    return model.state_->elements.get<1>().count(uuid) != 0;
}

std::vector<ModelElement> takeOutOfModel(ModelImpl& model, ModelElementImpl& root)
{
    std::vector<ModelElement> taken;
    std::vector<ModelElement> pending{ModelElement(&root)};
    while (!pending.empty()) {
        ModelElement const element = std::move(pending.back());
        pending.pop_back();
        if (!element->isInModel()) continue;
        ModelAccess::remove(model, *element);
        taken.push_back(element);
        std::vector<ModelElement> children = ElementAccess::containedElements(*element);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return taken;
}

void restoreToModel(ModelImpl& model, std::vector<ModelElement> const& elements)
{
    for (ModelElement const& element : elements) ModelAccess::insert(model, element);
}

} // namespace internal

} // namespace kz::core
