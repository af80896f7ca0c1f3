/*
 * Collects inconsistency rows and passes each call to the registered list, or to a list kept in
 * memory when none is registered. The choice is made anew on every call, and rows are not moved
 * from one list to the other. Rows gathered before a registration therefore stay in memory until
 * LimparEmMemoria, or Limpar with nothing registered, removes them.
 */
#include "core/interface/relatorios/lista_inconsistencias.h"

#include <algorithm>

namespace listaInconsistencias {

namespace {

IListaInconsistencias* registrada()
{
    return Registro<IListaInconsistencias>::atual();
}

QList<TLinhaInconsistencia>& linhasEmMemoria()
{
    static QList<TLinhaInconsistencia> linhas;
    return linhas;
}

}  // namespace

void Adicionar(const QString& Codigo, const QString& Descricao, const QString& Mensagem,
               const QString& MensagemDetalhe, int TipoMensagem, const QString& Grade)
{
    const TLinhaInconsistencia linha{Codigo, Descricao, Mensagem, MensagemDetalhe, TipoMensagem, Grade};
    if (IListaInconsistencias* lista = registrada())
        lista->Adicionar(linha);
    else
        linhasEmMemoria().append(linha);
}

int Quantidade()
{
    IListaInconsistencias* lista = registrada();
    return lista ? lista->Quantidade() : int(linhasEmMemoria().size());
}

int QuantidadeErros()
{
    if (IListaInconsistencias* lista = registrada())
        return lista->QuantidadeErros();
    const auto& linhas = linhasEmMemoria();
    // Any type other than 0 counts as an error: types 0, 1 and 2 give 2.
    return int(std::count_if(linhas.begin(), linhas.end(),
                             [](const TLinhaInconsistencia& l) { return l.TipoMensagem != 0; }));
}

void Exibir()
{
    // With no registered list nothing is shown and the rows in memory remain.
    if (IListaInconsistencias* lista = registrada())
        lista->Exibir();
}

void Limpar()
{
    if (IListaInconsistencias* lista = registrada())
        lista->Limpar();
    else
        linhasEmMemoria().clear();
}

const QList<TLinhaInconsistencia>& LinhasEmMemoria()
{
    // This is the live list, not a copy, so later additions and clearing show through the
    // reference.
    return linhasEmMemoria();
}

void LimparEmMemoria()
{
    linhasEmMemoria().clear();
}

}  // namespace listaInconsistencias
