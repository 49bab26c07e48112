/*
 * Program entry point: passes the arguments to runTamselKestro and returns its result.
 */
#include "Program.h"

int main(int argc, char *argv[]) {
  return runTamselKestro(argc, argv);
}
