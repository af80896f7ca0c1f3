#pragma once

#include "nfe/generator/gerar_xml_nfe.h"

#include <QString>
#include <libxml/tree.h>

// A group of the NF-e being written: its tags added in order, each kept even
// when empty, numbers formatted with the given decimals.
struct TGrupoXmlNFe {
    xmlDocPtr d;
    xmlNodePtr no;
    void operator()(const char* Nome, const QString& Valor) const
    {
        TClassGerarXmlNfe::PAdicionarTag(d, no, QString::fromLatin1(Nome), Valor, true, true);
    }
    void operator()(const char* Nome, double Valor, int Decimais = 2) const
    {
        (*this)(Nome, TClassGerarXmlNfe::FFormataNumero(Valor, Decimais));
    }

    // A new group Nome under Pai.
    static TGrupoXmlNFe Novo(xmlDocPtr D, xmlNodePtr Pai, const char* Nome)
    {
        xmlNodePtr n = TClassGerarXmlNfe::FCriarElemento(D, QString::fromLatin1(Nome));
        TClassGerarXmlNfe::PAdicionarNo(Pai, n);
        return {D, n};
    }
};
