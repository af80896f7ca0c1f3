#pragma once

// The typed classes of the NF-e document and of the authority's answers,
// generated from tabela_classes.def. A class's getter of a text or attribute
// member is Get_<tag>, its setter Set_<tag>; a child member's getter returns
// the typed child, a list member's getter the list object the node made when
// it was constructed (the same on every call). Every value is the text the
// document holds: nothing is converted, trimmed or checked.

#include "xml/no_xml.h"

namespace nfe {

using namespace xmlbind;

// The namespace of the NF-e layout and of the authority's answers.
inline constexpr const char* NamespaceNFe = "http://www.portalfiscal.inf.br/nfe";

#define XML_TABELA "nfe/binding/tabela_classes.def"
#include "xml/declarar_classes.inc"

}  // namespace nfe
