/*
 * Reads a branch's PARANFE settings and switches its contingency mode. The read fills a model from
 * the whole row, with the columns of later versions allowed to be absent. The switch is a separate
 * one-column UPDATE that needs no model and leaves the row's other settings alone. Its failures
 * are raised again under one shared message, with the database's codes kept where there are any.
 */
#include "params/paranfe.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/linha_parametros.h"

namespace {

const QString kFalhaContingencia =
    QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da Contingencia.\rMotivo: ");

}  // namespace

TParanfeDao::TParanfeDao(TSQLConnection* Conexao)
    : conexao_(Conexao),
      // Columns of later versions: the two print options and the invoice panel.
      opcionais_(std::make_unique<linhaParametros::TColunasOpcionais>(
          Conexao, QStringLiteral("PARANFE"),
          QStringList{QStringLiteral("IMPRIMETOTALITEMPAISAGEMDESC"), QStringLiteral("IMPRIME_ENDERECO_ENTREGA"),
                      QStringLiteral("PNL_NF_PERMITE_PRE_ENTRADA"), QStringLiteral("PNL_NF_ATUALIZACAO_AUTOMATICA"),
                      QStringLiteral("PNL_NF_TIPODOC"), QStringLiteral("PNL_NF_CONTACXA"),
                      QStringLiteral("PNL_NF_ULTIMA_CONSULTA"), QStringLiteral("PNL_NF_CONSUMO_INDEVIDO"),
                      QStringLiteral("PNL_NF_OCULTA_NFS_CANCELADAS"), QStringLiteral("PNL_NF_ULTNSU_CONSUMOINDEVIDO"),
                      QStringLiteral("PNL_NF_CODOPER_ESTADUAL"), QStringLiteral("PNL_NF_CODOPER_INTERESTADUAL"),
                      QStringLiteral("PNL_NF_OCULTA_NFS_TRANSPORTE"), QStringLiteral("PNL_NF_ULTNSU_DISPONIVELSEFAZ"),
                      QStringLiteral("PNL_NF_OCULTA_NFS_DESCONHOPER")}))
{
}

// Placed where TColunasOpcionais is complete, as deleting it through the unique_ptr requires.
TParanfeDao::~TParanfeDao() = default;

std::unique_ptr<TParanfe> TParanfeDao::Busca(const QString& Codempresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select * From Paranfe Where CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.Open();
    // The model is created before the row is checked, so a branch without a row gets the starting
    // values and the result is never nullptr.
    auto paranfe = std::make_unique<TParanfe>();
    if (!q.IsEmpty())
        linhaParametros::LerModelo(q, paranfe.get(), opcionais_->Ausentes());
    return paranfe;
}

// True only when a row was changed: a branch without a PARANFE row gives false and no row is
// created for it.
bool TParanfeDao::AtualizaContingencia(const QString& Codempresa, bool Ligada)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("UPDATE PARANFE SET PARANFE.CONTINGENCIA = :CONTINGENCIA "
                                  "WHERE PARANFE.CODEMPRESA = :CODEMPRESA");
        // The column holds text, so the flag is written as S or N.
        q.ParamByName(QStringLiteral("CONTINGENCIA")).SetAsString(Ligada ? QStringLiteral("S") : QStringLiteral("N"));
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
        q.ExecSQL();
        // The count belongs to the statement just run, so it is read after ExecSQL and before the
        // query goes out of scope.
        return q.RowsAffected() > 0;
    } catch (const db::EDatabaseError& e) {
        // The database's codes go along for callers that react to them.
        throw db::EDatabaseError(kFalhaContingencia + e.Message(), e.SqlCode(), e.GdsCodes(), e.Sql());
    } catch (const std::exception& e) {
        // Other failures carry no database codes, so only their message is kept behind the shared
        // prefix.
        throw Exception(kFalhaContingencia + MensagemDe(e));
    }
}
