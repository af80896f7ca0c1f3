/*
 * Reads, inserts and deletes the service city of an order through the generic table DAO. The three
 * key columns given to the constructor identify a row, and the same three values select it for
 * reading and deletion. Write failures go to the shared pedidos handler, while read failures are
 * not caught here.
 */
#include "model/fiscal/emissao/municipionfse_dao.h"

#include "model/pedidos/falha_dao.h"

TMunicipionfseDao::TMunicipionfseDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("MUNICIPIONFSE"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO")})
{
}

std::unique_ptr<TMunicipionfse> TMunicipionfseDao::RetornarMunicipioNfse(const QString& CodEmpresa,
                                                                         const QString& TipoPedido,
                                                                         const QString& CodPedido)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                                "AND CODPEDIDO = :CODPEDIDO"),
                                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                                  {QStringLiteral("CODPEDIDO"), CodPedido}}));
}

bool TMunicipionfseDao::Inserir(const TMunicipionfse& MunicipioNfse)
{
    try {
        // The cast is there because the parameter is const and InserirModelo is given a non-const
        // pointer.
        InserirModelo(const_cast<TMunicipionfse*>(&MunicipioNfse));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TMunicipionfseDao", e);
    }
    return true;
}

bool TMunicipionfseDao::Excluir(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    try {
        // Only the key is filled, since the deletion needs no more than the three key columns; the
        // state and city stay empty.
        TMunicipionfse chave;
        chave.SetCodempresa(CodEmpresa);
        chave.SetTipopedido(TipoPedido);
        chave.SetCodpedido(CodPedido);
        ExcluirModelo(&chave);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", "TMunicipionfseDao", e);
    }
    return true;
}
