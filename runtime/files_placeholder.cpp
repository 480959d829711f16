// Keeps the library non-empty until its first unit lands.
namespace ordwright { [[maybe_unused]] static const int files_placeholder = 0; }
