// The library the portable checks load and free by its path: one function, nothing else.
#ifdef _WIN32
#define CHECK_LIBRARY_EXPORT extern "C" __declspec(dllexport)
#else
#define CHECK_LIBRARY_EXPORT extern "C" __attribute__((visibility("default")))
#endif

CHECK_LIBRARY_EXPORT int winsim_check_library_answer() {
  return 42;
}
