#include "invoicing/dialogs/imports/consultas_porto_seguro.h"

#include "core/db/sql_query.h"

QString TConsultasPortoSeguro::MunicipioDaFilial(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT C.CODMUNICIPIO FROM FILIAIS F JOIN CIDADES C ON C.CODCIDADE = F.CODCIDADE WHERE "
                              "F.CODEMPRESA = :E");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

int TConsultasPortoSeguro::AvancaGerador(const QString& Gerador, int Passo)
{
    TSQLQuery g(conexao_);
    g.SQL() << QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(Gerador).arg(Passo);
    g.Open();
    return static_cast<int>(g.Fields(0).AsInteger());
}
