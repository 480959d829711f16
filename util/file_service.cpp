/*
 * Keeps the installed FileService in one global pointer, null until installed and not owned here.
 */
#include "util/file_service.h"

namespace ordwright {
namespace {
FileService *g_file_service = nullptr;
}  // namespace

FileService *InstalledFileService() { return g_file_service; }
void InstallFileService(FileService *service) { g_file_service = service; }

}  // namespace ordwright
