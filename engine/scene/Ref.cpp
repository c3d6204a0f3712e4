#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed: singletons that hold nodes let go of them as late as process exit.
std::vector<Ref*>& candidates() {
    static auto* objects = new std::vector<Ref*>;
    return *objects;
}

}  // namespace

Ref::Ref() {
    enlist();
}

void Ref::release() {
    if (--holders_ == 0) enlist();
}

void Ref::enlist() {
    if (!std::exchange(enlisted_, true)) candidates().push_back(this);
}

void Ref::collect() {
    // Deleting a node releases its children, which join the list.
    while (!candidates().empty()) {
        for (Ref* object : std::exchange(candidates(), {})) {
            if (object->holders_ == 0) {
                delete object;
            } else {
                object->enlisted_ = false;
            }
        }
    }
}

}  // namespace engine
