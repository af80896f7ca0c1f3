/*
 * Reads, updates and inserts payable rows, on the mapping that TDaoModelo keeps for the table and
 * the four key columns named in the constructor. The look-ups, by key or by a caller's condition,
 * meet in Primeiro, and a list is updated one document at a time through Atualizar. The insert for
 * a payment term goes round the mapping with its own SQL, since it fills only part of the columns.
 */
#include "model/pagamentos/titulos/docupag_dao.h"
#include "core/db/sql_query.h"

#include "core/funcoes/objeto_rtti.h"
#include "model/pedidos/falha_dao.h"

TDocupagDao::TDocupagDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("DOCUPAG"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPODOCTO"), QStringLiteral("CODDOCTO"),
                  QStringLiteral("CODFORNEC")})
{
}

std::unique_ptr<TDocupag> TDocupagDao::Retornar(const QString& CodEmpresa, const QString& TipoDocto,
                                                const QString& CodDocto, const QString& CodFornec)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPODOCTO = :TIPODOCTO "
                                                "AND CODDOCTO = :CODDOCTO AND CODFORNEC = :CODFORNEC"),
                                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("TIPODOCTO"), TipoDocto},
                                  {QStringLiteral("CODDOCTO"), CodDocto},
                                  {QStringLiteral("CODFORNEC"), CodFornec}}));
}

std::unique_ptr<TDocupag> TDocupagDao::CriarDocupag(TSQLQuery& Query)
{
    return Ler(Query);
}

bool TDocupagDao::Atualizar(const TDocupag& Docupag)
{
    try {
        AtualizarModelo(&Docupag);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", "TDocupagDao", e);
    }
    return true;
}

// An empty list gives true. A write that fails partway leaves the documents before it already
// written in the caller's transaction, so undoing them is the caller's decision.
bool TDocupagDao::AtualizarLista(const TListaDe<TDocupag>& Lista)
{
    for (const TDocupag* d : Lista.Itens())
        if (!Atualizar(*d))
            return false;
    return true;
}

void TDocupagDao::InserirDaCondicao(const TLinhaCondicao& Linha)
{
    // Decided once and used three times: the column list, the value list and the binding at the
    // end must agree on whether Dt_Entrada takes part.
    const bool entrada = Linha.Dt_Entrada.isValid();
    TSQLQuery q(Conexao());
    // With a valid entry date %1 becomes ", Dt_Entrada" and %2 ", :Dt_Entrada"; without one both
    // become empty and the column is not named at all. JurosMulta and Ordem stand in the text as
    // constants, so they have no parameter to bind.
    q.SQL() << QStringLiteral(
                   "Insert Into DocuPag (CodDocto, Dt_Vencimento, ValorDocto, Situacao, JurosMulta, ValorDesc, "
                   "ValorPago, CodEmpresa, CodFornec, TipoDocto, Dt_Emissao, CodOper, NumOrd, CodMoeda, Ordem, "
                   "ContaCxa, Historico, CentroCusto, CodProj, DoctoFornec%1) Values (:CodDocto, :Dt_Vencimento, "
                   ":ValorDocto, :Situacao, 0, :ValorDesc, :ValorPago, :CodEmpresa, :CodFornec, :TipoDocto, "
                   ":Dt_Emissao, :CodOper, :NumOrd, :CodMoeda, '1', :ContaCxa, :Historico, :CentroCusto, :CodProj, "
                   ":DoctoFornec%2)")
                   .arg(entrada ? QStringLiteral(", Dt_Entrada") : QString(),
                        entrada ? QStringLiteral(", :Dt_Entrada") : QString());
    q.ParamByName(QStringLiteral("CodDocto")).SetAsString(Linha.CodDocto);
    q.ParamByName(QStringLiteral("Dt_Vencimento")).SetAsDateTime(Linha.Dt_Vencimento);
    q.ParamByName(QStringLiteral("ValorDocto")).SetAsFloat(Linha.ValorDocto);
    q.ParamByName(QStringLiteral("Situacao")).SetAsString(Linha.Situacao);
    q.ParamByName(QStringLiteral("ValorDesc")).SetAsFloat(Linha.ValorDesc);
    q.ParamByName(QStringLiteral("ValorPago")).SetAsFloat(Linha.ValorPago);
    q.ParamByName(QStringLiteral("CodEmpresa")).SetAsString(Linha.CodEmpresa);
    q.ParamByName(QStringLiteral("CodFornec")).SetAsString(Linha.CodFornec);
    q.ParamByName(QStringLiteral("TipoDocto")).SetAsString(Linha.TipoDocto);
    q.ParamByName(QStringLiteral("Dt_Emissao")).SetAsDateTime(Linha.Dt_Emissao);
    q.ParamByName(QStringLiteral("CodOper")).SetAsString(Linha.CodOper);
    q.ParamByName(QStringLiteral("NumOrd")).SetAsString(Linha.NumOrd);
    q.ParamByName(QStringLiteral("CodMoeda")).SetAsString(Linha.CodMoeda);
    q.ParamByName(QStringLiteral("ContaCxa")).SetAsString(Linha.ContaCxa);
    q.ParamByName(QStringLiteral("Historico")).SetAsString(Linha.Historico);
    q.ParamByName(QStringLiteral("CentroCusto")).SetAsString(Linha.CentroCusto);
    q.ParamByName(QStringLiteral("CodProj")).SetAsInteger(Linha.CodProj);
    q.ParamByName(QStringLiteral("DoctoFornec")).SetAsString(Linha.DoctoFornec);
    // The parameter exists only when the text above was built with it, so this test must stay the
    // same as the one that fills %1 and %2.
    if (entrada)
        q.ParamByName(QStringLiteral("Dt_Entrada")).SetAsDateTime(Linha.Dt_Entrada);
    q.ExecSQL();
}

std::unique_ptr<TDocupag> TDocupagDao::RetornarPrimeiro(const TCondicaoSQL& Condicao)
{
    return Primeiro(Condicao);
}
