/*
 * Gives the project search its entry points, each handing its arguments on to TConsultasPesquisa,
 * where the SQL is kept; only the copy into the data set is added here.
 */
#include "shell/pesquisa/pesquisa_projeto.h"

#include "shell/pesquisa/consultas_pesquisa.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/interface/pesquisa/client_data_set.h"

#include <QDateTime>

TCondicaoSQL FConsultaProjetos(const QString& CodEmpresa, const QString& Nome, const QString& CodCliente,
                               const QString& CodVendedor, const QDate& Inicio, const QDate& Fim)
{
    return TConsultasPesquisa::Projetos(CodEmpresa, Nome, CodCliente, CodVendedor, Inicio, Fim);
}

void PConsultaProjetos(TCustomConnection* Conexao, TClientDataSet& Projetos, const QString& CodEmpresa,
                       const QString& Nome, const QString& CodCliente, const QString& CodVendedor,
                       const QDate& Inicio, const QDate& Fim)
{
    // Copies the result of the very statement FConsultaProjetos returns, so a change to the
    // filters reaches both. Inicio and Fim stand next to each other with the same type, and
    // swapping them would still compile.
    PCopiaConsultaDataSet(Conexao, FConsultaProjetos(CodEmpresa, Nome, CodCliente, CodVendedor, Inicio, Fim),
                          Projetos);
}

QList<QPair<QString, QString>> FVendedoresProjeto(TCustomConnection* Conexao)
{
    return TConsultasPesquisa::VendedoresProjeto(Conexao);
}

bool FNomeClienteProjeto(TCustomConnection* Conexao, const QString& CodCliente, QString& Nome)
{
    return TConsultasPesquisa::NomeCliente(Conexao, CodCliente, Nome);
}
