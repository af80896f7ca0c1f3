/*
 * Reads products, kit components and counter orders, and draws new numbers from two generators.
 * Each table read builds its own TSQLQuery, binds named parameters, opens it and copies the rows
 * into plain structs, so results do not depend on the query once it is gone. The generator methods
 * go through the TConsultasPreparadas holder, which finds a statement by its text and reuses it.
 */
#include "sales/quickorder/consultas_lancamento.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "sales/quickorder/consultas_preparadas.h"
#include "sales/quickorder/motor_lancamento.h"

using namespace Qt::Literals::StringLiterals;

TConsultasLancamento::TConsultasLancamento(TSQLConnection* Conexao)
    : conexao_(Conexao), consultas_(std::make_unique<TConsultasPreparadas>(Conexao))
{
}

// Defined here because the header only forward-declares TConsultasPreparadas, and unique_ptr needs
// the complete type to delete it.
TConsultasLancamento::~TConsultasLancamento() = default;

std::optional<TProdutoLanca> TConsultasLancamento::Produto(const QString& CodProd, bool PorFilial,
                                                           const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    // The column list stops at a comma: the branch below adds the last column and the FROM. Both
    // choices name that column PRECO, so the copying further down serves either.
    q.SQL() << u"SELECT P.CODPROD, P.DESCRICAO, P.UNIDADESAIDA, P.ATIVO, P.PRODBLOQUEADO, P.FRACIONADO, "
               "P.TIPOPROD, P.CODPRODBAIXA, P.MULTDIVBAIXA, P.FATORCONVBAIXA, P.CODTIPOPRODUTO, P.GRADE, P.PESO, "
               "P.ALIQISS, P.TIPODIVERSOS, P.ALIQICMSDIVERSOS, P.BASEICMSDIVERSOS, P.CODTRIBUTDIVERSOS, "
               "P.ALIQICMSREG00, P.BASEICMSREG00, P.CODTRIBUT00, P.ALIQICMSREG01, P.BASEICMSREG01, P.CODTRIBUT01, "
               "P.ALIQICMSREG02, P.BASEICMSREG02, P.CODTRIBUT02, P.ALIQICMSREG03, P.BASEICMSREG03, P.CODTRIBUT03, "_s;
    if (PorFilial)
        q.SQL() << u"F.PRECO FROM PRODUTO P LEFT JOIN PRECOFILIAL F ON F.CODEMPRESA = :E AND F.CODPROD = P.CODPROD"_s;
    else
        q.SQL() << u"P.PRECO FROM PRODUTO P"_s;
    q.SQL() << u"WHERE P.CODPROD = :C"_s;
    // The :E marker exists only in the branch-price text, so it is bound under the condition that
    // wrote it.
    if (PorFilial)
        q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"C"_s).SetAsString(CodProd);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    TProdutoLanca p;
    const auto s = [&](const QString& c) { return q.FieldByName(c).AsString(); };
    const auto f = [&](const QString& c) { return q.FieldByName(c).AsFloat(); };
    // Only CodProd, CodProdBaixa and MultDivBaixa are trimmed; the other texts keep whatever
    // blanks the column returned.
    p.CodProd = s(u"CODPROD"_s).trimmed();
    p.Descricao = s(u"DESCRICAO"_s);
    p.UnidadeSaida = s(u"UNIDADESAIDA"_s);
    p.Ativo = s(u"ATIVO"_s);
    p.ProdBloqueado = s(u"PRODBLOQUEADO"_s);
    p.Fracionado = s(u"FRACIONADO"_s);
    p.TipoProd = s(u"TIPOPROD"_s);
    p.CodProdBaixa = s(u"CODPRODBAIXA"_s).trimmed();
    p.MultDivBaixa = s(u"MULTDIVBAIXA"_s).trimmed();
    p.FatorConvBaixa = f(u"FATORCONVBAIXA"_s);
    p.CodTipoProduto = q.FieldByName(u"CODTIPOPRODUTO"_s).AsInteger();
    p.Grade = q.FieldByName(u"GRADE"_s).AsInteger();
    p.Peso = f(u"PESO"_s);
    p.AliqIss = f(u"ALIQISS"_s);
    p.TipoDiversos = s(u"TIPODIVERSOS"_s);
    p.AliqIcmsDiversos = f(u"ALIQICMSDIVERSOS"_s);
    p.BaseIcmsDiversos = f(u"BASEICMSDIVERSOS"_s);
    p.CodTributDiversos = s(u"CODTRIBUTDIVERSOS"_s);
    // The two-digit suffix ties each array index to its columns: r = 2 gives "02", so index 2
    // holds ALIQICMSREG02, BASEICMSREG02 and CODTRIBUT02.
    for (int r = 0; r < 4; ++r) {
        const QString n = QString::number(r).rightJustified(2, u'0');
        p.AliqIcmsReg[r] = f(u"ALIQICMSREG"_s + n);
        p.BaseIcmsReg[r] = f(u"BASEICMSREG"_s + n);
        p.CodTribut[r] = s(u"CODTRIBUT"_s + n);
    }
    // Tells a missing price from a price of zero, which Preco alone cannot. With PorFilial it is
    // also true when PRECOFILIAL has no row for the branch, since the left join then leaves PRECO
    // null.
    p.PrecoVazio = q.FieldByName(u"PRECO"_s).AsVariant().isNull();
    p.Preco = f(u"PRECO"_s);
    return p;
}

QList<TComponentePreco> TConsultasLancamento::ComponentesComPreco(const QString& CodKit)
{
    TSQLQuery q(conexao_);
    // The price is PRODUTO's own, not the branch's. The inner join leaves out a component without
    // a PRODUTO row, and an unknown kit gives an empty list.
    q.SQL() << u"SELECT K.CODPROD, K.QUANTIDADE, P.PRECO FROM KITPADRAO K JOIN PRODUTO P ON P.CODPROD = K.CODPROD "
               "WHERE K.CODKIT = :K ORDER BY K.CODPROD"_s;
    q.ParamByName(u"K"_s).SetAsString(CodKit);
    q.Open();
    QList<TComponentePreco> componentes;
    for (q.First(); !q.Eof(); q.Next())
        componentes << TComponentePreco{q.FieldByName(u"CODPROD"_s).AsString(),
                                        q.FieldByName(u"QUANTIDADE"_s).AsFloat(), q.FieldByName(u"PRECO"_s).AsFloat()};
    return componentes;
}

QList<TPedidoPesquisado> TConsultasLancamento::PesquisaPedidos(const QString& CodEmpresa, const QString& TipoPedido,
                                                               const QDateTime& Inicio, const QDateTime& Fim,
                                                               const QString& CodCliente)
{
    TSQLQuery q(conexao_);
    // Walk-in orders have no CLIENTE row: the customer is joined, not
    // required.
    q.SQL() << u"SELECT P.CODPEDIDO, P.CODCLIENTE, CL.NOME, P.DATAPEDIDO, P.CODVENDEDOR, V.NOME AS NOMEVEND "
               "FROM PEDIDOC P LEFT JOIN COMPLPEDIDO C ON C.CODEMPRESA = P.CODEMPRESA AND C.TIPOPEDIDO = "
               "P.TIPOPEDIDO AND C.CODPEDIDO = P.CODPEDIDO LEFT JOIN VENDEND V ON V.CODVENDEDOR = P.CODVENDEDOR "
               "LEFT JOIN CLIENTE CL ON CL.CODCLIENTE = P.CODCLIENTE WHERE P.CODEMPRESA = :E AND P.TIPOPEDIDO = :T "
               "AND P.DATAPEDIDO BETWEEN :DI AND :DF AND COALESCE(P.FATURADO, 'N') <> 'X' AND "
               "COALESCE(P.TIPOENCERRAMENTO, 0) <> 2"_s;
    // The filter must be added before the ORDER BY, and :C is bound only here because the marker
    // is absent when no customer was given.
    if (!CodCliente.isEmpty()) {
        q.SQL() << u"AND P.CODCLIENTE = :C"_s;
        q.ParamByName(u"C"_s).SetAsString(CodCliente);
    }
    // The sort uses the complement's name, while the Nome returned comes from CLIENTE, so the list
    // need not look sorted by Nome.
    q.SQL() << u"ORDER BY C.NOME, P.DATAPEDIDO, P.CODPEDIDO"_s;
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"T"_s).SetAsString(TipoPedido);
    // BETWEEN includes both ends, so where the dates carry a time, Fim has to reach the end of the
    // last day wanted.
    q.ParamByName(u"DI"_s).SetAsDateTime(Inicio);
    q.ParamByName(u"DF"_s).SetAsDateTime(Fim);
    q.Open();
    QList<TPedidoPesquisado> pedidos;
    for (q.First(); !q.Eof(); q.Next()) {
        TPedidoPesquisado p;
        p.CodPedido = q.FieldByName(u"CODPEDIDO"_s).AsString();
        p.CodCliente = q.FieldByName(u"CODCLIENTE"_s).AsString();
        p.Nome = q.FieldByName(u"NOME"_s).AsString();
        p.DataPedido = q.FieldByName(u"DATAPEDIDO"_s).AsVariant();
        p.CodVendedor = q.FieldByName(u"CODVENDEDOR"_s).AsString();
        p.NomeVendedor = q.FieldByName(u"NOMEVEND"_s).AsString();
        pedidos << p;
    }
    return pedidos;
}

QVariant TConsultasLancamento::GeraCodigoPedido(qint64 Passo)
{
    // GEN_ID adds the step and returns the value after it: a generator at 100 with Passo 1 gives
    // 101, and Passo 0 reads it without moving it. Generators stand outside transaction control,
    // so a rollback does not give numbers back. Passo has to fit a 32-bit INTEGER because of the
    // cast.
    return consultas_->Valor(u"SELECT GEN_ID(G_CODPEDIDO_PDV, CAST(:P AS INTEGER)) FROM RDB$DATABASE"_s,
                             {{u"P"_s, Passo}});
}

QVariant TConsultasLancamento::GeraNumOrd()
{
    return consultas_->Valor(u"SELECT GEN_ID(G_NUMORD, 1) FROM RDB$DATABASE"_s);
}
