#include "nfe/binding/classes_nfe.h"

// Each class's child registrations, in the order of its members: a child or
// list member registers its class under its tag, in the parent's namespace,
// and the signature under its own namespace.

namespace nfe {

#define NFE_NAMESPACE_INICIO(Nome) namespace Nome {
#define NFE_NAMESPACE_FIM(Nome) }

#define NFE_TEXTO(Tag)
#define NFE_ATRIBUTO(Tag)
#define NFE_FILHO(Tag, Classe) registrar(r, #Tag, nullptr, &criarNo<Classe>);
#define NFE_FILHO_DSIG(Tag, Classe) registrar(r, #Tag, NamespaceDSig, &criarNo<Classe>);
#define NFE_LISTA(Tag, Lista, Item) registrar(r, #Tag, nullptr, &criarNo<Item>);
#define NFE_LISTA_TEXTO(Tag, Lista)
#define NFE_REGISTRO(Tag, Classe) registrar(r, #Tag, nullptr, &criarNo<Classe>);

#define NFE_CLASSE(Classe, Membros)                 \
    const TRegistro& Classe::registro() const       \
    {                                               \
        static const TRegistro registros = [] {     \
            TRegistro r;                            \
            Membros                                 \
            return r;                               \
        }();                                        \
        return registros;                           \
    }
#define NFE_CLASSE_LISTA(Lista, Item)
#define NFE_CLASSE_LISTA_TEXTO(Lista)
#define NFE_COLECAO_ELEMENTO(Classe, TagItem, Item) NFE_CLASSE(Classe, NFE_FILHO(TagItem, Item))
#define NFE_COLECAO_TEXTO_ELEMENTO(Classe, TagItem, Membros)

#include "nfe/binding/tabela_classes.def"

}  // namespace nfe
