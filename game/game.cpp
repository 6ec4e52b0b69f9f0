// The puzzle game; its parts live in level/, board/, play/, screens/ and tutorial/.
namespace strandix {
const char* GameName() { return "Strandix"; }
}  // namespace strandix
