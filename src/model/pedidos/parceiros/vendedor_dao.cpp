/*
 * Reads sellers from VENDEND and then gives each its branch, looked up by CodEmpresa. Only the
 * VENDEND read runs inside ComoGenerico, so a failure in the branch lookup is not worded by it.
 */
#include "model/pedidos/parceiros/vendedor_dao.h"

#include "refdata/filiais.h"
#include "refdata/filiais_dao.h"

TVendedorDaoImpl::TVendedorDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("VENDEND"), {QStringLiteral("CODVENDEDOR")})
{
}

// Defined here because the header only declares TFiliaisDao, and the unique_ptr needs the full
// type to delete it.
TVendedorDaoImpl::~TVendedorDaoImpl() = default;

std::unique_ptr<TVendedor> TVendedorDaoImpl::RetornaVendedor(const QString& Codigo, bool PorCodigoBarras)
{
    // The column name is one of two fixed texts; the code itself is bound.
    const QString coluna = PorCodigoBarras ? QStringLiteral("CODBARRASVEND") : QStringLiteral("CODVENDEDOR");
    std::unique_ptr<TVendedor> vendedor = ComoGenerico(db::OperacaoTabela::Retornar, [&] {
        return Primeiro(TCondicaoSQL(coluna + QStringLiteral(" = :CODIGO"), {{QStringLiteral("CODIGO"), Codigo}}));
    });
    if (vendedor)
        CarregaFilial(*vendedor);
    return vendedor;
}

std::unique_ptr<TColVendedor> TVendedorDaoImpl::RetornaVendedores(const TCondicaoSQL& Where)
{
    auto lista = std::make_unique<TColVendedor>();
    // The count of rows added decides the result, so callers get nullptr, not an empty list.
    if (ComoGenerico(db::OperacaoTabela::RetornarLista, [&] { return Acrescentar(*lista, Where); }) == 0)
        return nullptr;
    for (TVendedor* v : lista->Itens())
        CarregaFilial(*v);
    return lista;
}

void TVendedorDaoImpl::CarregaFilial(TVendedor& Vendedor)
{
    // Created at the first seller and reused, so a list shares one branch DAO.
    if (!filiais_)
        filiais_ = std::make_unique<TFiliaisDao>(Conexao());
    Vendedor.SetFilial(filiais_->Busca(Vendedor.GetCodEmpresa()));
}
