/*
 * Inserts and deletes rows of CONTABILIZACAOFUTURA: Inserir goes through the model writer of the
 * base class, while ExcluiDaOrdem runs direct SQL on the same connection.
 */
#include "model/pagamentos/caixa/contabilizacaofutura_dao.h"
#include "core/db/sql_direto.h"

#include "model/produto/comum/falha_produto.h"

TContabilizacaofuturaDao::TContabilizacaofuturaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CONTABILIZACAOFUTURA"),
                 {QStringLiteral("POSICAO"), QStringLiteral("CODEMPRESA"), QStringLiteral("ORIGEMLANCAMENTO"),
                  QStringLiteral("CHAVE")})
{
}

bool TContabilizacaofuturaDao::Inserir(const TContabilizacaofutura& Contabilizacaofutura)
{
    // InserirModelo takes a non-const pointer, hence the const_cast. Its failures go to Falhar,
    // which raises, so the return below is reached only on success.
    try {
        // The position goes as the model holds it; the table's trigger
        // gives the real one.
        InserirModelo(const_cast<TContabilizacaofutura*>(&Contabilizacaofutura));
    } catch (const std::exception& e) {
        produto::Falhar(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TContabilizacaofuturaDao.\rMotivo: "), e);
    }
    return true;
}

void TContabilizacaofuturaDao::ExcluiDaOrdem(const QString& CodEmpresa, const QString& NumOrd, const QString& Chave)
{
    // All three values must match; when no row does, nothing is deleted and no error is raised.
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM CONTABILIZACAOFUTURA WHERE CODEMPRESA = :E AND NUMORD = :N AND CHAVE = :C"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumOrd}, {QStringLiteral("C"), Chave}});
}
