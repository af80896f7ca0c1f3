#include "model/produto/grades/grade_dao.h"

#include "core/db/mapeamento.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace grades {

TGradeDaoImpl::TGradeDaoImpl(TSQLConnection* Conexao_)
{
    NomeTabela = QStringLiteral("GRADE");
    ClasseModelo = &TGrade::staticMetaObject;
    Conexao = Conexao_;
}

std::unique_ptr<TGrade> TGradeDaoImpl::RetornarPorCodigo(const QString& CodGrade)
{
    return Retornar<TGrade>(
        TCondicaoSQL(QStringLiteral("CODGRADE = :CODGRADE"), {{QStringLiteral("CODGRADE"), CodGrade}}));
}

std::unique_ptr<TColGrade> TGradeDaoImpl::ListarPorProduto(const QString& CodProduto)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT G.* FROM GRADE G"
                              " INNER JOIN PRODGRADE P ON P.CODGRADE = G.CODGRADE"
                              " WHERE P.CODPROD = :CODPROD AND P.ATIVA = 'S'");
    q.ParamByName(QStringLiteral("CODPROD")).Value = CodProduto;
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColGrade>();
    const db::TLeitorModelo leitor(db::TMapeamento::De(TGrade::staticMetaObject), q, db::ColunaAusente::Ignorar);
    for (; !q.Eof(); q.Next())
        lista->Add(std::unique_ptr<TGrade>(leitor.Novo<TGrade>()));
    q.Close();
    return lista;
}

void TGradeDaoImpl::RetornarDescricao(const QString& CodGrade, QString& Descricao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :CODGRADE");
    q.ParamByName(QStringLiteral("CODGRADE")).Value = CodGrade;
    q.Open();
    Descricao = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
}

}  // namespace grades
