// libFuzzer target over the data dictionary reader: any document must load
// or be refused with the reader's failure, and every element, attribute and
// list of a loaded one must read without a crash, a hang, a leak or a
// sanitizer report; an item asked for past the end is the list's failure.
//
// Built and run as described in the README (fuzz/build.sh).
#include "dbupgrade/dicionario_dados.h"

#include <cstdint>
#include <cstdlib>

namespace {

template <class Lista, class Ler>
void percorrer(const Lista& lista, Ler ler)
{
    for (int i = 0; i < lista.Count(); ++i)
        ler(lista.item(i));
    try {
        lista.item(lista.Count());
        std::abort();  // past the end must fail
    } catch (const EListError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray documento(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    try {
        const TXMLDicionarioDeDadosType raiz = CarregarDicionarioDeDados(documento);
        raiz.Version();
        percorrer(raiz.Tabelas(), [](const TXMLTabelaType& t) {
            t.Nome();
            t.Descricao();
            percorrer(t.Campos(), [](const TXMLCampoType& c) {
                c.Nome();
                c.Dominio();
                c.Obrigatorio();
                c.Valor_Defaut();
                c.Descricao();
            });
            percorrer(t.PK(), [](const TXMLCampoType& c) { c.Nome(); });
            percorrer(t.UNQS(), [](const TXMLUNQType& u) {
                u.Nome();
                u.Campos();
            });
            percorrer(t.FKS(), [](const TXMLFKType& f) {
                f.Nome();
                f.Campos();
                f.Tabela();
                f.FKCampos();
                f.RegraUpdate();
                f.RegraDelete();
                f.Ordenacao();
            });
            percorrer(t.Indices(), [](const TXMLIndiceType& x) {
                x.Nome();
                x.Campos();
            });
        });
    } catch (const EDicionarioDeDados&) {
    }
    return 0;
}
