/*
 * Writes, sums and deletes the FINANCIAMENTO rows of a sale with parameterized SQL on the
 * connection the DAO was given. There are two ways in: GravarFinanciamento takes the composite's
 * financing and works out the gross amount itself, while InserirFinanciamentoVenda stores a
 * prepared record as it comes. No method here starts or commits a transaction, so what they write
 * stands or falls with the caller's.
 */
#include "model/pagamentos/formas/forma_financiamento_dao.h"

#include "core/conexao/query_bde_dbexpress.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/pagamentos/falha_escrita.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"

#include <QDateTime>

// Works out the stored amount from the net one: 1000 financed, 50 of insurance, 20 of Tac and 10
// of TacLoja give a VALORFINANCIADO of 1080. The insurance and both fees are also stored in their
// own columns, which is what lets a reader get back to 1000. It inserts without checking for an
// earlier row of the sale.
void TFormaFinanciamentoDAO::GravarFinanciamento(const QString& CodEmpresa, const QString& TipoVenda,
                                                 const QString& CodVenda, const TFormaFinanciamento& Forma)
{
    // A composite carries a financing object even when the sale was not financed; an empty company
    // code marks that case, and it is not an error.
    if (Forma.GetCodFinanceira().isEmpty())
        return;
    try {
        TQueryBdeDbExpress q(conexao_);
        q.SQL() << QStringLiteral(
            "INSERT INTO FINANCIAMENTO (CODEMPRESA, CODVENDA, TIPOVENDA, CODFINANCEIRA, DESCFORMAPGTO, CODPLANO, "
            "VALORFINANCIADO, VALORENTRADA, VALORMENSALIDADE, DATAFINANCIAMENTO, DATAENTRADA, SEGUROFINANCIAMENTO, "
            "NUMPRESTACOES, VALORRETENCAO, VALORRECEBER, TAC, TACLOJA, COEFICIENTE) VALUES (:PCODEMPRESA, "
            ":PCODVENDA, :PTIPOVENDA, :PCODFINANCEIRA, :PDESCFORMAPGTO, :PCODPLANO, :PVALORFINANCIADO, "
            ":PVALORENTRADA, :PVALORMENSALIDADE, :PDATAFINANCIAMENTO, :PDATAENTRADA, :PSEGUROFINANCIAMENTO, "
            ":PNUMPRESTACOES, :PVALORRETENCAO, :PVALORRECEBER, :PTAC, :PTACLOJA, :PCOEFICIENTE)");
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("PCODVENDA")).SetAsString(CodVenda);
        q.ParamByName(QStringLiteral("PTIPOVENDA")).SetAsString(TipoVenda);
        q.ParamByName(QStringLiteral("PCODFINANCEIRA")).SetAsString(Forma.GetCodFinanceira());
        q.ParamByName(QStringLiteral("PDESCFORMAPGTO")).SetAsString(Forma.GetDescFormaPgto());
        q.ParamByName(QStringLiteral("PCODPLANO")).SetAsString(Forma.GetCodPlano());
        // Stored gross; whoever reads it back takes the insurance and fees
        // off again.
        q.ParamByName(QStringLiteral("PVALORFINANCIADO"))
            .SetAsFloat(Forma.GetValorFinanciado() + Forma.GetSeguroFinanciamento() + Forma.GetTac()
                        + Forma.GetTacLoja());
        q.ParamByName(QStringLiteral("PVALORENTRADA")).SetAsFloat(Forma.GetValorEntrada());
        q.ParamByName(QStringLiteral("PVALORMENSALIDADE")).SetAsFloat(Forma.GetValorMensalidade());
        // The form holds plain dates while the parameter takes a date and time, so both dates are
        // stored at midnight.
        q.ParamByName(QStringLiteral("PDATAFINANCIAMENTO"))
            .SetAsDateTime(QDateTime(Forma.GetDataFinanciamento(), QTime(0, 0)));
        q.ParamByName(QStringLiteral("PDATAENTRADA")).SetAsDateTime(QDateTime(Forma.GetDataEntrada(), QTime(0, 0)));
        q.ParamByName(QStringLiteral("PSEGUROFINANCIAMENTO")).SetAsFloat(Forma.GetSeguroFinanciamento());
        q.ParamByName(QStringLiteral("PNUMPRESTACOES")).SetAsInteger(Forma.GetNumPrestacoes());
        q.ParamByName(QStringLiteral("PVALORRETENCAO")).SetAsFloat(Forma.GetValorRetencao());
        q.ParamByName(QStringLiteral("PVALORRECEBER")).SetAsFloat(Forma.GetValorReceber());
        q.ParamByName(QStringLiteral("PTAC")).SetAsFloat(Forma.GetTac());
        q.ParamByName(QStringLiteral("PTACLOJA")).SetAsFloat(Forma.GetTacLoja());
        q.ParamByName(QStringLiteral("PCOEFICIENTE")).SetAsString(Forma.GetCoeficiente());
        q.ExecSQL();
    } catch (const std::exception& e) {
        // Puts the message's own text before the cause; the other methods of this class let
        // failures through as they are.
        pagamentos::FalhaComMotivo(QStringLiteral("Falha ao gravar financiamento. Motivo: %s"), e);
    }
}

// Adds up the stored VALORFINANCIADO, so a financing saved by GravarFinanciamento counts with its
// insurance and fees: the 1080 of the example there, not the 1000. The filter is the sale code
// alone, without branch or sale type.
double TFormaFinanciamentoDAO::SomaFinanciadaDaVenda(const QString& CodVenda)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT SUM(VALORFINANCIADO) FROM FINANCIAMENTO WHERE CODVENDA = :P");
    q.ParamByName(QStringLiteral("P")).SetAsString(CodVenda);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
}

// The caller must have added the insurance and fees to ValorFinanciado already; adding them here
// as well would count them twice. There is no test for an empty financing company either, so
// calling this means a row is wanted. The retention, the amount receivable, both fees, the number
// of installments and the coefficient are not in the column list and are left to the table.
void TFormaFinanciamentoDAO::InserirFinanciamentoVenda(const TFinanciamentoVenda& F)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "INSERT INTO FINANCIAMENTO (CODEMPRESA, CODVENDA, TIPOVENDA, CODFINANCEIRA, CODPLANO, VALORFINANCIADO, "
        "VALORENTRADA, VALORMENSALIDADE, DATAFINANCIAMENTO, DATAENTRADA, SEGUROFINANCIAMENTO, DESCFORMAPGTO) "
        "VALUES (:PCODEMPRESA, :PCODVENDA, :PTIPOVENDA, :PCODFINANCEIRA, :PCODPLANO, :PVALORFINANCIADO, "
        ":PVALORENTRADA, :PVALORMENSALIDADE, :PDATAFINANCIAMENTO, :PDATAENTRADA, :PSEGUROFINANCIAMENTO, "
        ":PDESCFORMAPGTO)");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(F.CodEmpresa);
    q.ParamByName(QStringLiteral("PCODVENDA")).SetAsString(F.CodVenda);
    q.ParamByName(QStringLiteral("PTIPOVENDA")).SetAsString(F.TipoVenda);
    q.ParamByName(QStringLiteral("PCODFINANCEIRA")).SetAsString(F.CodFinanceira);
    q.ParamByName(QStringLiteral("PCODPLANO")).SetAsString(F.CodPlano);
    q.ParamByName(QStringLiteral("PVALORFINANCIADO")).SetAsFloat(F.ValorFinanciado);
    q.ParamByName(QStringLiteral("PVALORENTRADA")).SetAsFloat(F.ValorEntrada);
    q.ParamByName(QStringLiteral("PVALORMENSALIDADE")).SetAsFloat(F.ValorMensalidade);
    // Midnight again, so that rows from both inserts hold their dates in the same form.
    q.ParamByName(QStringLiteral("PDATAFINANCIAMENTO")).SetAsDateTime(QDateTime(F.DataFinanciamento, QTime(0, 0)));
    q.ParamByName(QStringLiteral("PDATAENTRADA")).SetAsDateTime(QDateTime(F.DataEntrada, QTime(0, 0)));
    q.ParamByName(QStringLiteral("PSEGUROFINANCIAMENTO")).SetAsFloat(F.SeguroFinanciamento);
    q.ParamByName(QStringLiteral("PDESCFORMAPGTO")).SetAsString(F.DescFormaPgto);
    q.ExecSQL();
}

// Branch, sale code and sale type together pick the rows, so a sale of another type with the same
// code keeps its financing. If the sale has several financings, all of them go.
void TFormaFinanciamentoDAO::ExcluirFinanciamentoVenda(const QString& CodEmpresa, const QString& CodVenda,
                                                       const QString& TipoVenda)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "DELETE FROM FINANCIAMENTO WHERE CODEMPRESA = :E AND CODVENDA = :C AND TIPOVENDA = :T");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodVenda);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoVenda);
    q.ExecSQL();
}
