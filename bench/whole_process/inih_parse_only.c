/* The anchor of the whole-process benchmark: the C library inih parses the
 * file with a handler that stores nothing. */
#include <ini.h>
#include <stdio.h>

static int Ignore(void *user, const char *section, const char *name, const char *value) {
  (void)user;
  (void)section;
  (void)name;
  (void)value;
  return 1;
}

int main(int argc, char **argv) {
  if (argc != 2) {
    fputs("usage: inih_parse_only FILE\n", stderr);
    return 2;
  }
  const int result = ini_parse(argv[1], Ignore, NULL);
  if (result != 0) {
    fprintf(stderr, "%s: parse error at line %d\n", argv[1], result);
    return 1;
  }
  return 0;
}
