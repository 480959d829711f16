// A plug-in library without InitDLL or ExitDLL: the manager loads and frees it
// all the same.
extern "C" __attribute__((visibility("default"))) int OrdwrightPlainPluginValue() { return 7; }
