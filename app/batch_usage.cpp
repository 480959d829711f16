/*
 * Prints the batch usage text, framed by blank lines, to `out`; RunBatchMode prints it after each
 * usage error or missing data file.
 */
#include "app/batch_usage.h"

namespace ordwright {

void PrintBatchUsage(std::FILE *out) {
  std::fputs(
      "\n"
      "  Usage: ORDWRIGHT filename -a|d:infilename [-o:outfilename]\n"
      "\n"
      "         filename:       Name of the weapon data file to edit.\n"
      "\n"
      "         -a:infilename:  Add all the weapons listed in infilename.\n"
      "         -d:infilename:  Delete all the weapons listed in infilename.\n"
      "         -o:outfilename: Name of the output file (optional).\n"
      "\n",
      out);
}

}  // namespace ordwright
