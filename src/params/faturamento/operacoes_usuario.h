#pragma once

#include <QStringList>

#include <QList>
#include <QString>

class TSQLConnection;

namespace parametros {

// Filtro := the condition that limits CdOperC to the operation types the
// logged user may choose (" And CdOperC.CodOper In ('01','05')"); empty
// when the user may use all of them. Callers append it to their own
// statements over the operation types.
void FFiltroOperacoesUsuario(TSQLConnection* Conexao, QString& Filtro);

// One active operation type, marked when it is attached to the user
// (CDOPERC_CADUSUA); by code.
struct TOperacaoUsuario {
    QString Codigo;
    QString Descricao;
    bool Marcado = false;
};
// The codes of the operation types attached to the user (CDOPERC_CADUSUA),
// active or not; empty when the user may use all of them.
QStringList CodigosOperacoesDoUsuario(TSQLConnection* Conexao, const QString& Usuario);
// Whether the installation sends the point of sale's non-fiscal sales to
// the integration program (PARAINT.IMPPDVNAOFISCAL "S"); false for a
// database without that table.
bool FIntegraPdvNaoFiscal(TSQLConnection* Conexao);
// Whether the installation sends the receivables to the integration
// program (PARAINT.IMPRECEBER "S"); false for a database without that
// column.
bool FIntegraReceber(TSQLConnection* Conexao);
// Whether it takes the lines of the invoices issued (PARAINT.INTEGRANFSAIDA
// "S"); false for a database without that table or column.
bool FIntegraNfSaida(TSQLConnection* Conexao);
// Whether the entry form asks the measures of items sold by area or volume
// (PARANF.EXIBETELADEMEDIDA "S").
bool FExibeTelaDeMedida(TSQLConnection* Conexao);
QList<TOperacaoUsuario> OperacoesAtivasDoUsuario(TSQLConnection* Conexao, const QString& Usuario);
// Detaches every operation type from the user, then attaches these codes.
void GravaOperacoesDoUsuario(TSQLConnection* Conexao, const QString& Usuario, const QStringList& Codigos);
void ExcluiOperacoesDoUsuario(TSQLConnection* Conexao, const QString& Usuario);
// Detaches the operation type from every user (it is being deleted).
void ExcluiUsuariosDaOperacao(TSQLConnection* Conexao, const QString& CodOper);

// The operation types a pre-sale user can be allowed: the table, its code
// column and the condition of the user register's choice (sales and their
// kin that are no returns, active or without the flag; AND binds before OR).
struct TListaOperacoes {
    QString Tabela;
    QString Codigo;
    QString Filtro;
};
TListaOperacoes OperacoesPreVenda();

// Whether sold items are tracked by serial number (PARAVEN2.RASTREASERIE
// "S"); false without the row.
bool FRastreiaSerie(TSQLConnection* Conexao);

}  // namespace parametros
