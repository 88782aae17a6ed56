/*
 * Gives each live `Referable` a slot in one table, where a `Ref` looks up its target by slot and
 * generation. Slots are reused, and the generation tells the new holder from earlier ones.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Format.h"

namespace hexfief {
namespace {

// One fixed table keeps a dereference to a single comparison; only the pages in use take memory.
constexpr uint32_t kMostObjects = 1 << 20;

// Starts at 1 because slot 0 is kept for null.
uint32_t slotsInUse = 1;
std::vector<uint32_t> freeSlots;

}  // namespace

constinit Referable::Slot Referable::slots[kMostObjects] = {};

std::string TypeName(const std::type_info& type) {
    char* plain = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = Replace(plain ? plain : type.name(), "hexfief::", "");
    // The demangled name is allocated with `malloc` and belongs to the caller; freeing null after
    // a failure does nothing.
    std::free(plain);
    return name;
}

Referable::Referable() {
    if (freeSlots.empty()) {
        if (slotsInUse == kMostObjects) throw std::length_error("too many objects");
        slot = slotsInUse++;
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    // A raised generation makes handles to the slot's former object read as null. The first holder
    // gets 1.
    slots[slot] = {this, slots[slot].generation + 1};
}

Referable::~Referable() {
    // The generation stays, so old handles match the entry but find null.
    slots[slot].object = nullptr;
    freeSlots.push_back(slot);
}

// Subtracts the reserved slot 0 as well: 6 in use with 2 free means 3 objects.
size_t Referable::LiveCount() { return slotsInUse - 1 - freeSlots.size(); }

void RefBase::ThrowGone(const std::type_info& type) {
    throw std::logic_error("used a Ref<" + TypeName(type) + "> that is empty or whose target was destroyed");
}

}  // namespace hexfief
