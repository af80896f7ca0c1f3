/*
 * Collects inconsistency lines in the registered list or, while there is none, in a list in
 * memory. Registering a list moves nothing across: lines already in memory stay there until
 * cleared.
 */
#include "core/interface/lista_inconsistencias.h"

namespace listaInconsistencias {

namespace {

IListaInconsistencias* listaRegistrada = nullptr;

QList<TLinhaInconsistencia>& linhasEmMemoria()
{
    static QList<TLinhaInconsistencia> linhas;
    return linhas;
}

}  // namespace

// Hands back the previous list, so a caller can put it back afterwards; null returns to the list
// in memory.
IListaInconsistencias* definir(IListaInconsistencias* Lista)
{
    IListaInconsistencias* anterior = listaRegistrada;
    listaRegistrada = Lista;
    return anterior;
}

void Adicionar(const QString& Codigo, const QString& Descricao, const QString& Mensagem,
               const QString& MensagemDetalhe, int TipoMensagem, const QString& Grade)
{
    const TLinhaInconsistencia linha{Codigo, Descricao, Mensagem, MensagemDetalhe, TipoMensagem, Grade};
    if (listaRegistrada)
        listaRegistrada->Adicionar(linha);
    else
        linhasEmMemoria().append(linha);
}

int Quantidade()
{
    return listaRegistrada ? listaRegistrada->Quantidade() : int(linhasEmMemoria().size());
}

void Exibir()
{
    // The list in memory has no display, so without a registered list this does nothing.
    if (listaRegistrada)
        listaRegistrada->Exibir();
}

void Limpar()
{
    if (listaRegistrada)
        listaRegistrada->Limpar();
    else
        linhasEmMemoria().clear();
}

const QList<TLinhaInconsistencia>& LinhasEmMemoria()
{
    return linhasEmMemoria();
}

void LimparEmMemoria()
{
    linhasEmMemoria().clear();
}

}  // namespace listaInconsistencias
