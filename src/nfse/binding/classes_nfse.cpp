#include "nfse/binding/classes_nfse.h"

// Each class's child registrations, in the order of its members.

namespace nfse {

namespace nfsexsd {
#define XML_TABELA "nfse/binding/tabela_nfsexsd.def"
#include "xml/registrar_classes.inc"
}  // namespace nfsexsd

namespace nfsexsdNL {
#define XML_TABELA "nfse/binding/tabela_nfsexsdNL.def"
#include "xml/registrar_classes.inc"
}  // namespace nfsexsdNL

#define XML_TABELA "nfse/binding/tabela_retornos_nfse.def"
#include "xml/registrar_classes.inc"

}  // namespace nfse
