/*
 * Inserts a model into the CONTABILIZACAOFUTURA table. The constructor hands the base DAO the
 * table name and four column names, and the insert binds the model's mapped values to the
 * statement's parameters before running it.
 */
#include "model/pagamentos/contabilizacaofutura_dao.h"

#include "core/db/sql_query.h"
#include "model/produto/falha_produto.h"

TContabilizacaofuturaDao::TContabilizacaofuturaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CONTABILIZACAOFUTURA"),
                 {QStringLiteral("POSICAO"), QStringLiteral("CODEMPRESA"), QStringLiteral("ORIGEMLANCAMENTO"),
                  QStringLiteral("CHAVE")})
{
}

bool TContabilizacaofuturaDao::Inserir(const TContabilizacaofutura& Contabilizacaofutura)
{
    try {
        // The position has no setter and goes as the model holds it; the
        // table's trigger gives the real one.
        TSQLQuery& q = Consulta(QStringLiteral(
            "INSERT INTO CONTABILIZACAOFUTURA (POSICAO, CODEMPRESA, ORIGEMLANCAMENTO, CHAVE, CONTAREDUDEB, "
            "CONTAREDUCRED, HISTORICO, DATALANCAMENTO, VALORLANCAMENTO, USUARIO, NUMORD, SITUACAO) "
            "VALUES (:POSICAO, :CODEMPRESA, :ORIGEMLANCAMENTO, :CHAVE, :CONTAREDUDEB, :CONTAREDUCRED, :HISTORICO, "
            ":DATALANCAMENTO, :VALORLANCAMENTO, :USUARIO, :NUMORD, :SITUACAO)"));
        // Binding has to come before ExecSQL: the statement text carries only parameter names, and
        // the values come from the model through the DAO's mapping.
        db::TVinculadorModelo(Mapeamento(), q.Params()).Vincular(&Contabilizacaofutura);
        q.ExecSQL();
    } catch (const std::exception& e) {
        produto::Falhar(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TContabilizacaofuturaDao.\rMotivo: "), e);
    }
    // Reached only once ExecSQL has returned; the result carries no row count.
    return true;
}
