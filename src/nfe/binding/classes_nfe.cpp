#include "nfe/binding/classes_nfe.h"

// Each class's child registrations, in the order of its members: a child or
// list member registers its class under its tag, in the parent's namespace,
// and the signature under its own namespace.

namespace nfe {

#define XML_TABELA "nfe/binding/tabela_classes.def"
#include "xml/registrar_classes.inc"

}  // namespace nfe
