#include "refdata/pericxa_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

namespace {

void gravaPericxa(TSQLConnection* Conexao, const QStringList& Sql, const TPericxa& Periodo, const QString& Operacao)
{
    try {
        TSQLQuery q(Conexao);
        q.SQL() = Sql;
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Periodo.GetCodempresa());
        q.ParamByName(QStringLiteral("DATAINI")).SetAsDateTime(Periodo.GetDataini());
        q.ParamByName(QStringLiteral("DATAFIM")).SetAsDateTime(Periodo.GetDatafim());
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar ") + Operacao
                        + QStringLiteral(" os dados da TPericxaDao.\rMotivo: ") + MensagemDe(e));
    }
}

}  // namespace

std::unique_ptr<TPericxa> TPericxaDao::Busca(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT Pericxa.Codempresa, Pericxa.Dataini, Pericxa.Datafim")
            << QStringLiteral("FROM Pericxa") << QStringLiteral("WHERE Pericxa.CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto p = std::make_unique<TPericxa>();
    p->SetCodempresa(q.FieldByName(QStringLiteral("CODEMPRESA")).AsString());
    p->SetDataini(q.FieldByName(QStringLiteral("DATAINI")).AsDateTime());
    p->SetDatafim(q.FieldByName(QStringLiteral("DATAFIM")).AsDateTime());
    return p;
}

bool TPericxaDao::Insere(const TPericxa& Periodo)
{
    gravaPericxa(conexao_,
                 {QStringLiteral("INSERT INTO Pericxa (Codempresa, Dataini, Datafim)"),
                  QStringLiteral("VALUES (:CODEMPRESA, :DATAINI, :DATAFIM)")},
                 Periodo, QStringLiteral("inserir"));
    return true;
}

bool TPericxaDao::Altera(const TPericxa& Periodo)
{
    gravaPericxa(conexao_,
                 {QStringLiteral("UPDATE Pericxa SET Dataini = :DATAINI, Datafim = :DATAFIM"),
                  QStringLiteral("WHERE CODEMPRESA = :CODEMPRESA")},
                 Periodo, QStringLiteral("atualizar"));
    return true;
}
