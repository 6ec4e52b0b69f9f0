// The services library (VantorLib); its parts live in ads/, services/ and promo/.
namespace VantorLib {
const char* LibraryName() { return "VantorLib"; }
}  // namespace VantorLib
