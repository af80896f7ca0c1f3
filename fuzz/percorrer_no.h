#pragma once

// Walks a bound document as its readers do: every node's name and namespace,
// the leaves' values and the whole document written back once.

#include "xml/no_xml.h"

#include <memory>

inline void percorrerNo(const std::shared_ptr<xmlbind::TXMLNode>& No, int Profundidade = 0)
{
    (void)No->NodeName();
    (void)No->NamespaceURI();
    if (Profundidade == 0)
        (void)No->XML();
    const auto filhos = No->ChildNodes();
    if (filhos.empty()) {
        try {
            (void)No->Value();
        } catch (const xmlbind::EXMLDocError&) {
        }
    }
    for (const auto& f : filhos)
        percorrerNo(f, Profundidade + 1);
}
