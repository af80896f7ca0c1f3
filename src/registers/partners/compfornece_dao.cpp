/*
 * Keeps a supplier's accounting accounts, one row per branch, using the base class for the mapping
 * between rows and models. Rewriting the set takes ExcluiContasDoFornecedor and then InsereConta
 * for each branch, as the insert doesn't look for an existing row.
 */
#include "registers/partners/compfornece_dao.h"

#include "core/db/condicao_sql.h"

TCompforneceDao::TCompforneceDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("COMPFORNECE"), {QStringLiteral("CODEMPRESA"), QStringLiteral("CODFORNEC")})
{
}

std::unique_ptr<TColCompfornece> TCompforneceDao::ContasDoFornecedor(const QString& CodFornec)
{
    auto lista = std::make_unique<TColCompfornece>();
    // The filter is written in the SQL itself; the condition with empty text only binds
    // PCODFORNEC.
    Acrescentar(*lista,
                Consulta(QStringLiteral("SELECT COMPFORNECE.CODEMPRESA, COMPFORNECE.CODFORNEC, COMPFORNECE.CONTAREDU "
                                        "FROM COMPFORNECE WHERE (CODFORNEC = :PCODFORNEC) ORDER BY CODEMPRESA"),
                         TCondicaoSQL({}, {{QStringLiteral("PCODFORNEC"), CodFornec}})));
    return lista;
}

int TCompforneceDao::ExcluiContasDoFornecedor(const QString& CodFornec)
{
    // Its key fields are blank and pick no row: the condition selects by supplier alone, across
    // branches.
    const TCompfornece nenhuma;
    return ExcluirModelo(&nenhuma, TCondicaoSQL(QStringLiteral("(CODFORNEC = :PCODFORNEC)"),
                                                {{QStringLiteral("PCODFORNEC"), CodFornec}}));
}

void TCompforneceDao::InsereConta(const QString& CodEmpresa, const QString& CodFornec, int ContaRedu)
{
    TCompfornece conta;
    conta.SetCodempresa(CodEmpresa);
    conta.SetCodfornec(CodFornec);
    conta.SetContaredu(ContaRedu);
    InserirModelo(&conta);
}
