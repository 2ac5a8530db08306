/*
 * Builds the error text from the demangled type name, or from the raw one when demangling yields
 * null; `free` releases the malloc'd buffer.
 */
#include "engine/SceneInstance.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include <cxxabi.h>

namespace snackvolt {

void ThrowAbsentFromScene(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    throw std::logic_error(std::string{"The scene has no "} + (name ? name.get() : type.name()));
}

}  // namespace snackvolt
