/*
 * Reads, inserts and deletes the ENCEFAT row of an order, addressed by the three key columns
 * passed to the base constructor. Reading and inserting go through the column mapping of
 * TDaoModelo, while the delete is a direct SQL statement on the same connection.
 */
#include "model/pagamentos/fechamento/encefat_dao.h"

#include "core/db/sql_direto.h"
#include "model/pagamentos/falha_escrita.h"

TEncefatDao::TEncefatDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("ENCEFAT"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO")})
{
}

std::unique_ptr<TEncefat> TEncefatDao::Retornar(const QString& CodEmpresa, const QString& TipoPedido,
                                                const QString& CodPedido)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                                "AND CODPEDIDO = :CODPEDIDO"),
                                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                                  {QStringLiteral("CODPEDIDO"), CodPedido}}));
}

bool TEncefatDao::Inserir(const TEncefat& Encefat)
{
    try {
        // InserirModelo takes a pointer to a non-const model, hence the cast on the caller's const
        // row.
        InserirModelo(const_cast<TEncefat*>(&Encefat));
        return true;
    } catch (const std::exception& e) {
        // FalhaDeEscrita raises, so the method either returns true or leaves by exception; callers
        // get no false to test.
        pagamentos::FalhaDeEscrita("inserir", "TEncefatDao", e);
    }
}

void TEncefatDao::ExcluiDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM ENCEFAT WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                                   "CODPEDIDO = :P"),
                    {{QStringLiteral("E"), CodEmpresa.trimmed()},
                     {QStringLiteral("T"), TipoPedido.trimmed()},
                     {QStringLiteral("P"), CodPedido.trimmed()}});
}
