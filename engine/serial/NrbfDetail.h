#pragma once
// Shared by the MS-NRBF reader and writer; not part of the public interface.
#include "engine/serial/Nrbf.h"

namespace bw::nrbf::detail {

// Size in bytes of a fixed-size primitive, 0 for Char/Decimal (variable)
// and -1 for types that cannot be stored as primitives.
int PrimitiveSize(PrimitiveType t);

// Whether `node` may fill a slot declared as `type`.
bool Fits(const MemberType& type, const Node& node);

// Human-readable name of a member type, for error messages.
std::string Describe(const MemberType& type);

}  // namespace bw::nrbf::detail
