#pragma once

#include "core/db/condicao_sql.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class TSQLQuery;

// Lookups that screens run on queries of their own: the same query is
// pointed at another statement, opened, read, and often put back where it
// was. Every value reaches the database as a bound parameter.
//
// The open-by-filter family rebuilds the caller's query with one condition
// per filter given (an empty text leaves its filter out), opens it and
// answers true when it has a row. Dates are "dd/mm/yyyy" texts; one that
// does not convert raises EConvertError before the query is opened.
// Database errors reach the caller. Where the later conditions begin with
// "And" the first filter carries the "Where", so a caller that gives a later
// filter gives the first one too.

bool FAbreComplPedido(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                      const QString& CodPedido);
bool FAbreLoteMovBaixa(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoMov,
                       const QString& Documento, const QString& CodProd, const QString& CodLote,
                       const QString& Dt_Movimento, int IdItem);
bool FAbreLotes(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoMov, const QString& CodFornec,
                const QString& Documento, const QString& CodProd, const QString& CodLote,
                const QString& Dt_Entrada);
// Orders whose FATURADO is "X" are never found. CodEmpresa is padded to 2.
bool FAbrePedidoC(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                  const QString& CodPedido, const QString& CodCliente);
// Items not cancelled of the branch (always filtered, padded to 2).
bool FAbrePedidoI(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                  const QString& CodPedido, const QString& CodCliente, const QString& CodProd,
                  const QString& CodGrade);
bool FAbreMoviPag(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                  const QString& CodFornec, const QString& TipoMov, const QString& NumOrd,
                  const QString& Dt_Movimento, const QString& Dt_Vencimento);
// Without a code they open the whole table.
bool FAbreProduto(TSQLQuery& Query, const QString& CodProd);
bool FAbreCliente(TSQLQuery& Query, const QString& CodCliente);
// CodEmpresa is padded to 2, CodProd to 6; Dt_Movimento is a date and time.
bool FAbreMvGeral(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoAgente,
                  const QString& CodigoAgente, const QString& Documento, const QString& CodProd,
                  const QString& CodGrade, const QString& Dt_Movimento, const QString& TipoMov);
// For bills ("FT") the code is looked for inside the document code;
// otherwise the trimmed code exactly.
bool FAbreDocuRec(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                  const QString& CodDocto, const QString& Dt_Emissao, const QString& NossoNumero,
                  const QString& NumDocOrig);
// The receivable with its settlements (MOVIREC rows of kind "04" and "05",
// left-joined): every DOCUREC column, and of the settlement its interest and
// fines (JUROSMULTAMOV, 0 without one), ESTORNADO and VALORMOV. The filters
// are those of FAbreDocuRec.
bool FAbreDocuRecMovimento(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente,
                           const QString& TipoDocto, const QString& CodDocto, const QString& Dt_Emissao,
                           const QString& NossoNumero, const QString& NumDocOrig);
bool FAbreMoviRec(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                  const QString& CodDocto, const QString& TipoMov, const QString& Dt_Movimento,
                  const QString& NumOrd);
// The twins of the newer screens: text filters only, each statement line
// ending with a carriage return.
bool FAbreLoteMovBaixaDbx(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoMov,
                          const QString& Documento, const QString& CodProd, const QString& CodLote);
bool FAbreLotesDbx(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoMov, const QString& CodFornec,
                   const QString& Documento, const QString& CodProd, const QString& CodLote);

// What PSalvaEstadoQuery keeps of a query so that PRestauraEstadoQuery can
// put it back: its statement, its parameter values and its row. Each piece is
// kept only when the one before it was; the caller holds the value, so
// routines that keep a state can call each other.
struct TEstadoQuery {
    bool TemTexto = false;
    QStringList Texto;
    bool TemValores = false;
    QList<QVariant> Valores;   // in parameter order; null values stay null
    std::optional<int> Marcador;  // the row (RecNo) when the query was open
};

// A query with parameters that are all null keeps neither values nor row.
// Never raises.
TEstadoQuery PSalvaEstadoQuery(TSQLQuery& Query);
// Closes the query and clears its statement; puts back what was kept and,
// when a row was kept, reopens the query on it. Never raises.
void PRestauraEstadoQuery(TSQLQuery& Query, TEstadoQuery& Estado);

// The statement and the row of a query. True when the query is open, not
// empty and its row was taken.
bool FSalvaSQLQuery(TSQLQuery& Query, QString& SQLTexto, std::optional<int>& Marcador);
// Reopens the query on SQLTexto (its parameters keep their values); with
// VoltarMarcador goes back to the kept row and clears Marcador, else (or when
// that row is gone) stays on the first row.
void PRestauraSQLQuery(TSQLQuery& Query, const QString& SQLTexto, std::optional<int>& Marcador,
                       bool VoltarMarcador);

// Serial numbers (CONTSER).

// The latest movement (ULTIMOMOV) of the serial of the product in the logged
// branch, 0 when it has none. The caller's query is put back, except when a
// movement was found and Manter: it then stays on that CONTSER row. A
// failure puts the query back and reaches the caller.
int FUltimoMovSerie(TSQLQuery& Query, const QString& NumSerie, const QString& CodProd, bool Manter);
// The serials of a document: of the agent too for an entry (TipoMov 50 or
// less), of the product unless CodProd is "*", of the item when IdItem is
// above 0. The caller's query is put back in every case; a TipoMov that is
// not a number raises EConvertError.
int FContaSeries(TSQLQuery& Query, const QString& CodProd, const QString& CodEmpresa, const QString& TipoMov,
                 const QString& Documento, const QString& CodigoAgente, int IdItem);

// Runs "Select * From " Tabela with the condition (its where and order by
// clauses, values as parameters). True when there are rows; the caller's
// query is put back when there are none or without Manter. Every failure
// puts it back and answers false.
bool FAbreTabela(TSQLQuery& Query, const QString& Tabela, const TCondicaoSQL& Condicao, bool Manter);
