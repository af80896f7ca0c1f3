#pragma once

// The typed classes of the NFS-e documents and of the city halls' answers,
// generated from the class tables: nfsexsd (ABRASF version 1), nfsexsdNL
// (version 2) and the standard city's answers (retProcessamentoNFSE,
// retEnviarLoteNFSE, retConsSitLoteNFSE, retCancelamentoNFSE). A getter of
// a text member is Get_<tag>, its setter Set_<tag>; amounts, rates and dates
// are the text the document holds, nothing converted. Reading an absent
// member adds it empty to the tree in memory: a bound tree is for reading.

#include "xml/no_xml.h"

namespace nfse {

using namespace xmlbind;

// The ABRASF NFS-e namespace as the answer readers take it (the longer form
// with "/ABRASF/arquivos" is brought to this one before reading).
inline constexpr const char* NamespaceABRASF = "http://www.abrasf.org.br/nfse.xsd";

namespace nfsexsd {
#define XML_TABELA "nfse/binding/tabela_nfsexsd.def"
#include "xml/declarar_classes.inc"
}  // namespace nfsexsd

namespace nfsexsdNL {
#define XML_TABELA "nfse/binding/tabela_nfsexsdNL.def"
#include "xml/declarar_classes.inc"
}  // namespace nfsexsdNL

#define XML_TABELA "nfse/binding/tabela_retornos_nfse.def"
#include "xml/declarar_classes.inc"

}  // namespace nfse
