#pragma once

#include "core/db/condicao_sql.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

class TClientDataSet;
class TCustomConnection;

// The project search's statement: the branch's projects (PROJETOC) with
// their customer's and seller's names, narrowed by the filters given (an
// empty text filters nothing; the name matches whole, in any case), and
// always by the period: started on or after Inicio and ended on or before
// Fim. By project number.
TCondicaoSQL FConsultaProjetos(const QString& CodEmpresa, const QString& Nome, const QString& CodCliente,
                               const QString& CodVendedor, const QDate& Inicio, const QDate& Fim);

// The projects of FConsultaProjetos copied into the data set (its columns
// and rows replaced).
void PConsultaProjetos(TCustomConnection* Conexao, TClientDataSet& Projetos, const QString& CodEmpresa,
                       const QString& Nome, const QString& CodCliente, const QString& CodVendedor,
                       const QDate& Inicio, const QDate& Fim);
// The active sellers and representatives, by name: name and code.
QList<QPair<QString, QString>> FVendedoresProjeto(TCustomConnection* Conexao);
// The customer's name in Nome; false when there is no such customer.
bool FNomeClienteProjeto(TCustomConnection* Conexao, const QString& CodCliente, QString& Nome);
