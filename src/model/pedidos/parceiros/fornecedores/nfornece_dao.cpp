/*
 * Keeps the supplier-code counter of each branch in NFORNECE. The caller reads it with
 * NumeroTravado, then stores the next number with AtualizaNumero, or with InsereNumero when the
 * read found no row. All of it belongs in one transaction, since the lock ends with it.
 */
#include "model/pedidos/parceiros/fornecedores/nfornece_dao.h"

#include "core/db/sql_direto.h"

TNforneceDao::TNforneceDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

QVariant TNforneceDao::NumeroTravado(const QString& CodEmpresa)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT CODFORNEC FROM NFORNECE WHERE CODEMPRESA = :PCODEMPRESA WITH LOCK"),
                             {{QStringLiteral("PCODEMPRESA"), CodEmpresa}});
}

void TNforneceDao::InsereNumero(const QString& CodEmpresa, int Numero)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("INSERT INTO NFORNECE (CODEMPRESA, CODFORNEC) VALUES (:PCODEMPRESA, :PNUMERO)"),
                    {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PNUMERO"), Numero}});
}

void TNforneceDao::AtualizaNumero(const QString& CodEmpresa, int Numero)
{
    // For a branch without a row this changes nothing and the caller is not told, as the row count
    // is dropped.
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE NFORNECE SET CODFORNEC = :PNUMERO WHERE CODEMPRESA = :PCODEMPRESA"),
                    {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PNUMERO"), Numero}});
}
