#include "kz/core/model.hpp"

#include "internal.hpp"

#include "kz/core/services/hashers/kzc_hasher.hpp"

#include "foundation/core/diag.hpp"

#include <boost/container/small_vector.hpp>
#include <boost/unordered/unordered_flat_set.hpp>
#include <boost/uuid/random_generator.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace kz::core {

namespace {

// Elements hashed and compared by their uuids, and uuids looked up among them.
struct ByUuid {
    using is_transparent = void;
    // The hasher mixes every bit into every other: the index takes its hashes
    // as they are, without mixing them once more.
    using is_avalanching = void;

    static boost::uuids::uuid const& uuidOf(ModelElementImpl const* element) { return element->getUuid(); }
    static boost::uuids::uuid const& uuidOf(boost::uuids::uuid const& uuid) { return uuid; }

    template <class Key>
    std::size_t operator()(Key const& key) const
    {
        return services::hashers::KZCHasher<boost::uuids::uuid>()(uuidOf(key));
    }
    template <class A, class B>
    bool operator()(A const& a, B const& b) const
    {
        return uuidOf(a) == uuidOf(b);
    }
};

// The elements of a model, found by uuid: one pointer each, the uuid read
// from the element. The model holds a reference on each of its elements
// itself, so the index holds none.
using ElementIndex = boost::unordered_flat_set<ModelElementImpl*, ByUuid, ByUuid>;

// The elements of the model among the members listed from `firstMember`, in
// the order they joined: each element keeps the count at which it joined.
std::vector<ModelElement> inJoiningOrder(ModelElementImpl* firstMember, bool topLevelOnly)
{
    using internal::ElementAccess;
    std::vector<ModelElement> listed;
    for (ModelElementImpl* member = firstMember; member != nullptr; member = ElementAccess::nextMember(*member))
        if (member->isInModel() && (!topLevelOnly || ElementAccess::container(*member) == nullptr))
            listed.emplace_back(member);
    std::sort(listed.begin(), listed.end(), [](ModelElement const& a, ModelElement const& b) {
        return internal::ElementAccess::joinOrder(*a) < internal::ElementAccess::joinOrder(*b);
    });
    return listed;
}

} // namespace

struct ModelImpl::State {
    boost::uuids::uuid uuid;
    std::unique_ptr<WorkQueue> workQueue;
    // The index is built when an element is first looked up by uuid (or a
    // reader makes room in it), and kept from then on: many models, those of
    // view models say, never look anything up, and their elements then join
    // without hashing.
    using Index = ElementIndex;
    Index elements;
    bool indexed = false;
    std::size_t elementCount = 0;
    std::uint32_t joins = 0; // the join order the next joining element gets
    ModelElementImpl* firstMember = nullptr; // every live element made for the model
    // The open transactions, innermost last; mostly one at a time.
    boost::container::small_vector<internal::ChangeLog, 1> transactions;
    std::uint32_t lastSerial = 0;                  // of the transaction begun last
    bool undoing = false;

    // The index, built first if need be.
    Index& index();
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

ModelImpl::State::Index& ModelImpl::State::index()
{
    // Fresh uuids joined unchecked while there was no index; should two of
    // them be equal (astronomically rare), the one that joined first is found.
    if (!indexed) {
        elements.reserve(elementCount);
        for (ModelElement const& element : inJoiningOrder(firstMember, false)) elements.insert(element.get());
        indexed = true;
    }
    return elements;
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
        if (!member->isInModel()) member->addRef(); // the model holds its elements already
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
    State::Index const& index = state_->index();
    auto const found = index.find(uuid);
    return found == index.end() ? ModelElement() : ModelElement(*found);
}

std::vector<ModelElement> ModelImpl::getTopLevelElements() const { return inJoiningOrder(state_->firstMember, true); }

std::size_t ModelImpl::getElementCount() const { return state_->elementCount; }

Transaction ModelImpl::beginTransaction(bool readOnly)
{
    std::size_t const depth = internal::ModelAccess::beginTransaction(*this, readOnly);
    return Transaction(Model(this), depth);
}

Transaction::Transaction(Model model, std::size_t depth) : model_(std::move(model)), depth_(depth) {}

Transaction::Transaction(Transaction&& other) noexcept : model_(std::move(other.model_)), depth_(other.depth_) {}

void Transaction::commit(boost::optional<Value> const&)
{
    if (!model_) throw std::logic_error("the transaction has ended already");
    if (!internal::ModelAccess::isInnermost(*model_, depth_))
        throw std::logic_error("a transaction opened inside this one is still open");
    internal::ModelAccess::endTransaction(*model_, true);
    model_.reset();
}

Transaction::~Transaction()
{
    if (!model_) return;
    if (!internal::ModelAccess::isInnermost(*model_, depth_))
        foundation::core::diag::terminate("a transaction ended before the transactions opened inside it", __FILE__,
                                          __LINE__, __func__);
    internal::ModelAccess::endTransaction(*model_, false);
}

namespace internal {

namespace {

// Undoing the making of an element: it leaves the model and its container and
// holds what it held when it was made. Every change of it made later was
// undone before, so no other element refers to it any more.
void unmake(ModelImpl& model, ModelElementImpl& element)
{
    ModelAccess::remove(model, element);
    ElementAccess::setContainer(element, nullptr, nullptr);
    ElementAccess::resetToMade(element);
}

} // namespace

void ModelAccess::updateRecording(ModelImpl& model)
{
    ModelImpl::State& state = *model.state_;
    model.recording_ = state.undoing || state.transactions.empty() ? nullptr : &state.transactions.back();
}

std::size_t ModelAccess::beginTransaction(ModelImpl& model, bool readOnly)
{
    ModelImpl::State& state = *model.state_;
    if (state.lastSerial == std::numeric_limits<std::uint32_t>::max()) {
        // The serials have run out: the open transactions are numbered
        // afresh, and no element counts as made in one of them any more
        // (their changes are recorded from now on).
        for (ModelElementImpl* member = state.firstMember; member != nullptr;
             member = ElementAccess::nextMember(*member))
            ElementAccess::setMadeIn(*member, 0);
        state.lastSerial = 0;
        for (ChangeLog& open : state.transactions) open.serial = ++state.lastSerial;
    }
    std::size_t const depth = state.transactions.size();
    ChangeLog& log = state.transactions.emplace_back();
    log.serial = ++state.lastSerial;
    log.readOnly = readOnly;
    updateRecording(model);
    return depth;
}

bool ModelAccess::isInnermost(ModelImpl const& model, std::size_t depth)
{
    return model.state_->transactions.size() == depth + 1;
}

void ModelAccess::endTransaction(ModelImpl& model, bool keep)
{
    ModelImpl::State& state = *model.state_;
    std::size_t const depth = state.transactions.size();
    if (keep) {
        if (depth > 1) {
            // The outer transaction undoes what the inner one kept. Should
            // that fail for want of memory, the inner one stays as it was.
            ChangeLog& inner = state.transactions[depth - 1];
            ChangeLog& outer = state.transactions[depth - 2];
            // What the inner one made counts as made in the outer one (which
            // only records more should the move fail).
            for (UndoAction const& action : inner.actions)
                if (!action.undo) ElementAccess::setMadeIn(*action.element, outer.serial);
            outer.actions.insert(outer.actions.end(), std::make_move_iterator(inner.actions.begin()),
                                 std::make_move_iterator(inner.actions.end()));
        }
        state.transactions.pop_back();
        updateRecording(model);
        return;
    }
    ChangeLog log = std::move(state.transactions.back());
    state.transactions.pop_back();
    state.undoing = true;
    updateRecording(model);
    for (auto action = log.actions.rbegin(); action != log.actions.rend(); ++action) {
        if (action->undo)
            action->undo();
        else
            unmake(model, *action->element);
    }
    state.undoing = false;
    updateRecording(model);
}

boost::uuids::uuid freshUuid()
{
    // A random (version 4) uuid from a Mersenne twister seeded from the
    // system's entropy.
    static boost::uuids::random_generator_mt19937 generate;
    return generate();
}

void ModelAccess::refuseChange() { throw std::logic_error("the model is in a read-only transaction"); }

void ModelAccess::recordUndo(ModelImpl& model, std::function<void()> undo, ModelElement held)
{
    if (ChangeLog* const log = model.recording_) log->actions.push_back(UndoAction{std::move(held), std::move(undo)});
}

void ModelAccess::recordMade(ModelImpl& model, ModelElementImpl& element)
{
    ChangeLog* const log = model.recording_;
    if (log == nullptr) return;
    log->actions.push_back(UndoAction{ModelElement(&element), {}});
    ElementAccess::setMadeIn(element, log->serial);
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
    // Without an index no element has joined with a uuid of its own (looking
    // one up builds the index), so a fresh uuid needs no check.
    ModelImpl::State& state = *model.state_;
    if (state.indexed && !state.elements.insert(element.get()).second)
        throw std::invalid_argument("the model holds an element with that uuid already");
    if (state.joins == std::numeric_limits<std::uint32_t>::max()) {
        // The count has run out: number the elements afresh, in order.
        std::uint32_t order = 0;
        for (ModelElement const& member : inJoiningOrder(state.firstMember, false))
            ElementAccess::setJoinOrder(*member, order++);
        state.joins = order;
    }
    ElementAccess::setJoinOrder(*element, state.joins++);
    ElementAccess::setInModel(*element, true);
    element->addRef(); // the model's own reference, released when the element leaves
    ++state.elementCount;
}

void ModelAccess::remove(ModelImpl& model, ModelElementImpl& element)
{
    if (!element.isInModel()) return;
    ModelImpl::State& state = *model.state_;
    if (state.indexed) {
        auto const found = state.elements.find(element.getUuid());
        if (found != state.elements.end() && *found == &element) state.elements.erase(found);
    }
    ElementAccess::setInModel(element, false);
    --state.elementCount;
    element.removeRef();
}

void ModelAccess::reserve(ModelImpl& model, std::size_t count)
{
    ModelImpl::State::Index& index = model.state_->index();
    index.reserve(index.size() + count);
}

bool ModelAccess::holds(ModelImpl const& model, boost::uuids::uuid const& uuid)
{
    return model.state_->index().contains(uuid);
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
