#include "shell/pesquisa/pesquisa_projeto.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/interface/client_data_set.h"

#include <QDateTime>

TCondicaoSQL FConsultaProjetos(const QString& CodEmpresa, const QString& Nome, const QString& CodCliente,
                               const QString& CodVendedor, const QDate& Inicio, const QDate& Fim)
{
    TCondicaoSQL c(QStringLiteral(
        "SELECT projetoc.*, Cliente.Nome As NomeCliente, Vendend.nome as NomeVendedor FROM projetoc "
        "INNER JOIN cliente ON cliente.codcliente = projetoc.codcliente "
        "LEFT JOIN Vendend ON Vendend.codvendedor = projetoc.codvendedor "
        "WHERE projetoc.codempresa = :PCODEMPRESA"));
    c.Parametros.append({QStringLiteral("PCODEMPRESA"), CodEmpresa});
    if (!Nome.isEmpty()) {
        c.Texto += QStringLiteral(" AND upper(projetoc.nome) = :PNOME");
        c.Parametros.append({QStringLiteral("PNOME"), Nome.toUpper()});
    }
    if (!CodCliente.isEmpty()) {
        c.Texto += QStringLiteral(" AND projetoc.codcliente = :PCODCLIENTE");
        c.Parametros.append({QStringLiteral("PCODCLIENTE"), CodCliente});
    }
    if (!CodVendedor.isEmpty()) {
        c.Texto += QStringLiteral(" AND projetoc.codvendedor = :PCODVENDEDOR");
        c.Parametros.append({QStringLiteral("PCODVENDEDOR"), CodVendedor});
    }
    if (Inicio.isValid() && Fim.isValid()) {
        c.Texto += QStringLiteral(" AND projetoc.datainicio >= :PDATAINI AND projetoc.datafim <= :PDATAFIM");
        c.Parametros.append({QStringLiteral("PDATAINI"), QDateTime(Inicio, QTime(0, 0))});
        c.Parametros.append({QStringLiteral("PDATAFIM"), QDateTime(Fim, QTime(0, 0))});
    }
    c.Texto += QStringLiteral(" ORDER BY projetoc.codproj");
    return c;
}

void PConsultaProjetos(TCustomConnection* Conexao, TClientDataSet& Projetos, const QString& CodEmpresa,
                       const QString& Nome, const QString& CodCliente, const QString& CodVendedor,
                       const QDate& Inicio, const QDate& Fim)
{
    PCopiaConsultaDataSet(Conexao, FConsultaProjetos(CodEmpresa, Nome, CodCliente, CodVendedor, Inicio, Fim),
                          Projetos);
}

QList<QPair<QString, QString>> FVendedoresProjeto(TCustomConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(
        "select * from VENDEND where ATIVO = 'S' and (TIPOVENDEDOR = 'V' or TIPOVENDEDOR = 'R') order by NOME");
    q.Open();
    QList<QPair<QString, QString>> vendedores;
    for (; !q.Eof(); q.Next())
        vendedores.append({q.FieldByName(QStringLiteral("NOME")).AsString(),
                           q.FieldByName(QStringLiteral("CODVENDEDOR")).AsString()});
    return vendedores;
}

bool FNomeClienteProjeto(TCustomConnection* Conexao, const QString& CodCliente, QString& Nome)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("select NOME from CLIENTE where CODCLIENTE = :PCODCLIENTE");
    q.ParamByName(QStringLiteral("PCODCLIENTE")).Value = CodCliente;
    q.Open();
    if (q.IsEmpty())
        return false;
    Nome = q.FieldByName(QStringLiteral("NOME")).AsString();
    return true;
}
