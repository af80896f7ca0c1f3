/*
 * Stores, reads and deletes the row that ties a reversal order to the invoice it undoes. Insere
 * converts the series on the way in and RetornaPedidoestorno converts it on the way out. Reading
 * and both deletions go by the reversal order's key, while ExisteEstornoDaNota starts from the
 * invoice.
 */
#include "model/pedidos/devolucoes/pedidoestorno_dao.h"

#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "model/pedidos/falha_dao.h"

namespace {

const char* const kDaoPedidoestorno = "TPedidoestornoDAO";

// Uses the same three columns the constructor declares as the table's key; a change to the key has
// to be made in both places.
TCondicaoSQL chavePedidoestorno(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    return TCondicaoSQL(
        QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
        {{QStringLiteral("CODEMPRESA"), Codempresa},
         {QStringLiteral("TIPOPEDIDO"), Tipopedido},
         {QStringLiteral("CODPEDIDO"), Codpedido}});
}

}  // namespace

TPedidoestornoDAO::TPedidoestornoDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PEDIDOESTORNO"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO")})
{
}

bool TPedidoestornoDAO::Insere(const TPedidoestorno& Linha)
{
    try {
        // The row is copied because the stored series differs from the one given, and the caller's
        // object must not change.
        TPedidoestorno gravada;
        gravada.SetCodempresa(Linha.GetCodempresa());
        gravada.SetNumnf(Linha.GetNumnf());
        gravada.SetSerie(TFuncoes::ConverterSerieNF(Linha.GetSerie(), true));
        gravada.SetTipopedido(Linha.GetTipopedido());
        gravada.SetCodpedido(Linha.GetCodpedido());
        gravada.SetChaveacesso(Linha.GetChaveacesso());
        gravada.SetJustificativa(Linha.GetJustificativa());
        InserirModelo(&gravada);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", kDaoPedidoestorno, e);
    }
    return true;
}

std::unique_ptr<TPedidoestorno> TPedidoestornoDAO::RetornaPedidoestorno(const QString& Codempresa,
                                                                        const QString& Tipopedido,
                                                                        const QString& Codpedido)
{
    auto linha = Primeiro(chavePedidoestorno(Codempresa, Tipopedido, Codpedido));
    // No row gives a null result, which the caller has to test.
    if (linha)
        linha->SetSerie(TFuncoes::ConverterSerieNF(linha->GetSerie(), false));
    return linha;
}

bool TPedidoestornoDAO::Exclui(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    try {
        ExcluirModelo(nullptr, chavePedidoestorno(Codempresa, Tipopedido, Codpedido));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoPedidoestorno, e);
    }
    return true;
}

bool TPedidoestornoDAO::ExisteEstornoDaNota(const QString& Codempresa, const QString& Numnf, const QString& Serie)
{
    TSQLQuery q(Conexao());
    // The series is searched as given and filled to two characters, so "1" also finds a row stored
    // as "01". One row is enough, since only existence matters.
    q.SQL() << QStringLiteral("SELECT FIRST 1 NUMNF FROM PEDIDOESTORNO WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                              "AND SERIE IN (:PSERIE, :PSERIE2)");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(Numnf.trimmed());
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie.trimmed());
    q.ParamByName(QStringLiteral("PSERIE2")).SetAsString(TFuncoes::PreencherZerosEsquerda(Serie.trimmed(), 2));
    q.Open();
    return !q.Eof();
}

// The invoice entry form's deletion of a document (entryform/commands).

void TPedidoestornoDAO::ExcluiLinhaDoPedido(const QString& Codempresa, const QString& Tipopedido,
                                            const QString& Codpedido)
{
    // Unlike Exclui, this lets a database failure through unchanged, without the wording of
    // FalhaDeEscrita.
    ExcluirModelo(nullptr, chavePedidoestorno(Codempresa, Tipopedido, Codpedido));
}
