/*
 * Reads and writes PRDNCAD rows through TDaoModelo. Reading and deleting pick the row with the
 * condition chavePrdncad builds, while inserting and updating hand the object itself to the base
 * class. The three writes share one path: tell the execution cache to forget its PRDNCAD entries,
 * run the base operation, and on failure give the action, the DAO's name and the cause to
 * pedidos::FalhaDeEscrita.
 */
#include "model/pedidos/itens/prdncad_dao.h"

#include "core/db/cache_execucao.h"

#include "model/pedidos/falha_dao.h"

namespace {

const char* const kDaoPrdncad = "TPrdncadDao";

// Names the same five columns as the key list the constructor gives the base class, so a change to
// the table's key has to be made in both places.
TCondicaoSQL chavePrdncad(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                   const QString& Codprod, int Id_Item)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                                       "CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD AND ID_ITEM = :ID_ITEM"),
                        {{QStringLiteral("CODEMPRESA"), Codempresa},
                         {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                         {QStringLiteral("CODPEDIDO"), Codpedido},
                         {QStringLiteral("CODPROD"), Codprod},
                         {QStringLiteral("ID_ITEM"), Id_Item}});
}

}  // namespace

TPrdncadDao::TPrdncadDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRDNCAD"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO"),
                  QStringLiteral("CODPROD"), QStringLiteral("ID_ITEM")})
{
}

std::unique_ptr<TPrdncad> TPrdncadDao::RetornaPrdncad(const QString& Codempresa, const QString& Tipopedido,
                                                      const QString& Codpedido, const QString& Codprod, int Id_Item)
{
    return Primeiro(chavePrdncad(Codempresa, Tipopedido, Codpedido, Codprod, Id_Item));
}

bool TPrdncadDao::Inserir(TPrdncad& Prdncad)
{
    try {
        // Esquecer comes before the write, so it has already run when InserirModelo throws.
        TCacheExecucao::Esquecer(QStringLiteral("PRDNCAD|"));
        InserirModelo(&Prdncad);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", kDaoPrdncad, e);
    }
    return true;
}

bool TPrdncadDao::Atualizar(const TPrdncad& Prdncad)
{
    try {
        TCacheExecucao::Esquecer(QStringLiteral("PRDNCAD|"));
        // No condition is passed, so the row must be found from the object itself and its key
        // fields have to be filled beforehand.
        AtualizarModelo(&Prdncad);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoPrdncad, e);
    }
    return true;
}

bool TPrdncadDao::Excluir(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                          const QString& Codprod, int Id_Item)
{
    try {
        TCacheExecucao::Esquecer(QStringLiteral("PRDNCAD|"));
        // The model is null, so the key condition alone picks what is deleted.
        ExcluirModelo(nullptr, chavePrdncad(Codempresa, Tipopedido, Codpedido, Codprod, Id_Item));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoPrdncad, e);
    }
    return true;
}
