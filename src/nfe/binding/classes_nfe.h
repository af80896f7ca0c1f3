#pragma once

// The typed classes of the NF-e document and of the authority's answers,
// generated from tabela_classes.def. A class's getter of a text or attribute
// member is Get_<tag>, its setter Set_<tag>; a child member's getter returns
// the typed child, a list member's getter the list object the node made when
// it was constructed (the same on every call). Every value is the text the
// document holds: nothing is converted, trimmed or checked.

#include "nfe/binding/no_xml.h"

namespace nfe {

#define NFE_NAMESPACE_INICIO(Nome) namespace Nome {
#define NFE_NAMESPACE_FIM(Nome) }

#define NFE_TEXTO(Tag)                                                             \
    QString Get_##Tag() const { return texto(#Tag); }                              \
    void Set_##Tag(const QString& Valor) const { definirTexto(#Tag, Valor); }
#define NFE_ATRIBUTO(Tag)                                                          \
    QString Get_##Tag() const { return atributo(#Tag); }                           \
    void Set_##Tag(const QString& Valor) const { definirAtributo(#Tag, Valor); }
#define NFE_FILHO(Tag, Classe) \
    std::shared_ptr<Classe> Get_##Tag() const { return filho<Classe>(#Tag); }
#define NFE_FILHO_DSIG(Tag, Classe) \
    std::shared_ptr<Classe> Get_##Tag() const { return filho<Classe>(#Tag, NamespaceDSig); }
#define NFE_LISTA(Tag, Lista, Item)                                                \
    const std::shared_ptr<Lista>& Get_##Tag() const { return lista_##Tag; }        \
                                                                                   \
private:                                                                           \
    std::shared_ptr<Lista> lista_##Tag = std::make_shared<Lista>(doc_, no_, #Tag); \
                                                                                   \
public:
#define NFE_LISTA_TEXTO(Tag, Lista) NFE_LISTA(Tag, Lista, TXMLNode)
#define NFE_REGISTRO(Tag, Classe)

#define NFE_CLASSE(Classe, Membros)                                                \
    class Classe final : public TXMLNode {                                         \
    public:                                                                        \
        Classe(TDocumentoRef Doc, xmlNodePtr No) : TXMLNode(std::move(Doc), No) {} \
        const TRegistro& registro() const override;                                \
        Membros                                                                    \
    };
#define NFE_CLASSE_LISTA(Lista, Item)                                              \
    class Lista final : public TXMLListaTipada<Item> {                             \
    public:                                                                        \
        using TXMLListaTipada<Item>::TXMLListaTipada;                              \
    };
#define NFE_CLASSE_LISTA_TEXTO(Lista)                                              \
    class Lista final : public TXMLListaTexto {                                    \
    public:                                                                        \
        using TXMLListaTexto::TXMLListaTexto;                                      \
    };
#define NFE_COLECAO_ELEMENTO(Classe, TagItem, Item)                                \
    class Classe final : public TXMLListaTipada<Item> {                            \
    public:                                                                        \
        Classe(TDocumentoRef Doc, xmlNodePtr No)                                   \
            : TXMLListaTipada<Item>(std::move(Doc), No, #TagItem) {}               \
        const TRegistro& registro() const override;                                \
    };
#define NFE_COLECAO_TEXTO_ELEMENTO(Classe, TagItem, Membros)                       \
    class Classe final : public TXMLListaTexto {                                   \
    public:                                                                        \
        Classe(TDocumentoRef Doc, xmlNodePtr No) : TXMLListaTexto(std::move(Doc), No, #TagItem) {} \
        Membros                                                                    \
    };

#include "nfe/binding/tabela_classes.def"

#undef NFE_NAMESPACE_INICIO
#undef NFE_NAMESPACE_FIM
#undef NFE_TEXTO
#undef NFE_ATRIBUTO
#undef NFE_FILHO
#undef NFE_FILHO_DSIG
#undef NFE_LISTA
#undef NFE_LISTA_TEXTO
#undef NFE_REGISTRO
#undef NFE_CLASSE
#undef NFE_CLASSE_LISTA
#undef NFE_CLASSE_LISTA_TEXTO
#undef NFE_COLECAO_ELEMENTO
#undef NFE_COLECAO_TEXTO_ELEMENTO

}  // namespace nfe
