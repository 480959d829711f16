// Keeps the library non-empty until its first unit lands.
namespace ordwright { [[maybe_unused]] static const int weapons_placeholder = 0; }
