/*
 * Stores and retrieves payable movements, identified by the six key columns given to the base
 * class. Inserting a list goes through the single insert, so both word a database error alike. The
 * movements of a payment are read and deleted by the same branch, type and payment document, so a
 * caller that needs them must read them before the delete.
 */
#include "model/pagamentos/titulos/movipag_dao.h"
#include "core/db/sql_direto.h"

#include "model/pedidos/falha_dao.h"

TMovipagDao::TMovipagDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("MOVIPAG"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPODOCTO"), QStringLiteral("CODDOCTO"),
                  QStringLiteral("CODFORNEC"), QStringLiteral("NUMORD"), QStringLiteral("TIPOMOV")})
{
}

// InserirModelo takes a non-const pointer, hence the cast. A failure leaves as an exception
// through FalhaDeEscrita, so a caller learns of it by catching, not from the result.
bool TMovipagDao::Inserir(const TMovipag& Movipag)
{
    try {
        InserirModelo(const_cast<TMovipag*>(&Movipag));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TMovipagDao", e);
    }
    return true;
}

// Rows inserted before a failure stay in the caller's transaction until it is rolled back.
bool TMovipagDao::InserirLista(const TColMovipag& Lista)
{
    for (const TMovipag* m : Lista.Itens())
        if (!Inserir(*m))
            return false;
    return true;
}

std::vector<std::unique_ptr<TMovipag>> TMovipagDao::RetornarDoPagamento(const QString& CodEmpresa,
                                                                        const QString& TipoMov,
                                                                        const QString& NumDocPgto)
{
    std::vector<std::unique_ptr<TMovipag>> movimentos;
    Selecionar(TCondicaoSQL(QStringLiteral("CODEMPRESA = :E AND TIPOMOV = :T AND NUMDOCPGTO = :D"),
                            {{QStringLiteral("E"), CodEmpresa},
                             {QStringLiteral("T"), TipoMov},
                             {QStringLiteral("D"), NumDocPgto}}),
               {}, [&](const db::TLeitorModelo& l) {
                   // The new object passes straight to the vector's unique_ptr; returning true
                   // asks for the next row.
                   movimentos.emplace_back(l.Novo<TMovipag>());
                   return true;
               });
    return movimentos;
}

void TMovipagDao::ExcluiDoPagamento(const QString& CodEmpresa, const QString& TipoMov, const QString& NumDocPgto)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM MOVIPAG WHERE CODEMPRESA = :E AND TIPOMOV = :T AND NUMDOCPGTO = :D"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoMov}, {QStringLiteral("D"), NumDocPgto}});
}
