// Keeps the library non-empty until its first unit lands.
namespace ordwright { [[maybe_unused]] static const int ui_placeholder = 0; }
