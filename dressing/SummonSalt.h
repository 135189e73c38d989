#pragma once
// The salts of the summon's random draws. Utils::RandomNum seeds a fresh
// generator with the time of day in milliseconds plus the salt, so two
// draws of one summon made within the same millisecond with the same salt
// would repeat each other (the coin summon's roll and the piece drawn
// after it, the drops' two rolls). Each draw of a summon takes its own.
namespace SummonSalt {
inline constexpr int kPiece = 1;           // the weighted piece
inline constexpr int kItem = 2;            // a rank-5 flower's item
inline constexpr int kGuaranteedPiece = 3; // the unowned piece of a guarantee
inline constexpr int kCommonRoll = 4;      // the pot's common drop
inline constexpr int kCommonItem = 5;      // which common material
inline constexpr int kFamilyRoll = 6;      // the pot's family drop
inline constexpr int kResummonRoll = 7;    // the video re-summon's success
}  // namespace SummonSalt
