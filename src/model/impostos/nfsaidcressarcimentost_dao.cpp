/*
 * Reads refund invoice headers and completes each with its items, and inserts headers alone. Both
 * reads fetch the header first, because carregarItens takes the branch, number and series for the
 * item query from the loaded header.
 */
#include "model/impostos/nfsaidcressarcimentost_dao.h"

#include "model/impostos/nfsaidiressarcimentost.h"
#include "model/impostos/nfsaidiressarcimentost_dao.h"
#include "model/pagamentos/falha_escrita.h"

TNfsaidcressarcimentostDao::TNfsaidcressarcimentostDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("NFSAIDCRESSARCIMENTOST"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMNF"), QStringLiteral("SERIE")})
{
}

void TNfsaidcressarcimentostDao::carregarItens(TNfsaidcressarcimentost& Cabecalho)
{
    // The temporary item DAO works on this DAO's own connection, so header and items are read
    // through the same one. SetItens replaces the list the header held before.
    Cabecalho.SetItens(TNfsaidiressarcimentostDao(Conexao())
                           .RetornarDaNota(Cabecalho.GetCodempresa(), Cabecalho.GetNumnf(), Cabecalho.GetSerie()));
}

std::unique_ptr<TNfsaidcressarcimentost> TNfsaidcressarcimentostDao::Retornar(const QString& CodEmpresa,
                                                                              const QString& NumNF,
                                                                              const QString& Serie)
{
    auto cabecalho = Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                                           {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                            {QStringLiteral("NUMNF"), NumNF},
                                            {QStringLiteral("SERIE"), Serie}}));
    // Without a header there is no key to look items up by, and nullptr goes back as it is.
    if (cabecalho)
        carregarItens(*cabecalho);
    return cabecalho;
}

std::unique_ptr<TColNfsaidcressarcimentost> TNfsaidcressarcimentostDao::RetornarLista(const TCondicaoSQL& Condicao)
{
    auto lista = std::make_unique<TColNfsaidcressarcimentost>();
    // No match gives nullptr instead of an empty list, so callers must test the pointer before
    // walking it.
    if (Acrescentar(*lista, Condicao) == 0)
        return nullptr;
    // Items are loaded header by header once the list is filled: three headers mean one header
    // read and three item reads.
    for (TNfsaidcressarcimentost* cabecalho : lista->Itens())
        carregarItens(*cabecalho);
    return lista;
}

bool TNfsaidcressarcimentostDao::Inserir(const TNfsaidcressarcimentost& Cabecalho)
{
    try {
        InserirModelo(const_cast<TNfsaidcressarcimentost*>(&Cabecalho));
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", "TNfsaidcressarcimentostDao", e);
    }
}
