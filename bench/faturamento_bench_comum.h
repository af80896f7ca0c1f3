// What the issuing form's billing benches share: the registers and the
// order of a billing, the entry form handing the order over, the clean-up
// between runs and the figures printed.
#pragma once

#include "banco_novo_bench.h"
#include "medicao_bench.h"
#include "invoicing/issuing/documento_entrada_falso.h"
#include "support/venda_impostos_teste.h"

#include "model/fiscal/notas/transpnf.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace faturamentoBench {

// The state, city, customer, sale operation 500 (moving stock when
// AtualizaEstoque), CFOP and fiscal class, and the order 00000001 of
// Itens products at 10 each.
inline void gravarPedido(BancoNovoBench& Banco, QList<vendaImpostos::ProdutoImpostos>& Produtos, int Itens,
                         bool AtualizaEstoque)
{
    // The MATCHING form overwrites a row that already has the key, while the plain INSERTs further
    // down add a row every time, so this set-up is meant to run once on a new database.
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 18) "
                                  "MATCHING (ESTADO)"));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', "
                                  "'CIDADE', 'SP') MATCHING (CODCIDADE)"));
    Banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, ESTADO, ESTADOENT, CODCIDADE, "
                                  "TIPOCLIENTE, PESSOA_FJ, ENDERECO) VALUES ('00000001', 'CLIENTE', '11222333000181', "
                                  "'SP', 'SP', '00001', '1', 'J', 'RUA A')"));
    // The quotes travel inside the argument, because ATUALEST has to receive either the text 'S'
    // or a bare NULL; quotes around %1 would turn NULL into a string.
    Banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, DEVVENDA, DEVCMP, INTCXA, "
                                  "ICMS, ATUALEST) VALUES ('500', 'VENDA', '2', 'N', 'N', '1', 'S', %1)")
                       .arg(AtualizaEstoque ? QStringLiteral("'S'") : QStringLiteral("NULL")));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO, NAOGERADIFAL) VALUES ('5102', "
                                  "'VENDA', 0) MATCHING (CFOP)"));
    Banco.executar(QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('2201', '22011000')"));
    // Counting starts at 1 because i also becomes SEQUENCIA and ID_ITEM. The code is padded to six
    // digits, so item 7 is product 000007.
    for (int i = 1; i <= Itens; ++i) {
        vendaImpostos::ProdutoImpostos p;
        p.codigo = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        p.preco = 10;
        // The caller's list is appended to, not cleared. carregarEntrada later builds the sale
        // from it, so it has to keep one entry per order item, with the same price of 10 that goes
        // into PRECOUNIT.
        Produtos << p;
        Banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, CODCLASFIS, "
                                      "CODTRIBUT00) VALUES ('%1', 'PRODUTO %1', 'R', 'UN', '2201', '000')")
                           .arg(p.codigo));
        Banco.executar(QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('%1')").arg(p.codigo));
        // %2 appears twice, so one arg(i) fills both SEQUENCIA and ID_ITEM. Quantity 1 at 10 gives
        // TOTALITEM and BASEICM 10; changing one of these means changing the others.
        Banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, UNIDADESAIDA, "
                                      "CFOP, CODTRIBUT, ALIQICM, BASEICM, CANCELADO) VALUES ('01', '51', '00000001', "
                                      "'00000001', '%1', '0000', %2, %2, 1, 10, 10, 'UN', '5102', '000', 18, 10, 'N')")
                           .arg(p.codigo)
                           .arg(i));
    }
    // The header total has to agree with the items at 10 each: 100 items give 1000, 300 items give
    // 3000.
    Banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                  "DATAPEDIDO, TOTALPEDIDO, FATURADO, TIPOFRETE) VALUES ('01', '51', '00000001', "
                                  "'00000001', '500', '2026-12-19', %1, 'N', '1')")
                       .arg(Itens * 10));
}

// The entry form as it hands the order to the issuing form.
inline void carregarEntrada(TSQLConnection* Conexao, DocumentoEntradaFalso& Entrada,
                     const QList<vendaImpostos::ProdutoImpostos>& Produtos)
{
    Entrada.campos.CodPedido = QStringLiteral("00000001");
    Entrada.campos.CodOper = QStringLiteral("500");
    Entrada.campos.CodCliente = QStringLiteral("00000001");
    // The fields are replaced only when the lookup finds something; otherwise the entry keeps what
    // an earlier call left there.
    if (auto cab = TPedidocDaoImpl(Conexao).RetornaPedido(QStringLiteral("01"), QStringLiteral("51"),
                                                            QStringLiteral("00000001"), false))
        Entrada.pedidoC = std::move(*cab);
    if (auto op = TCdopercDaoImpl(Conexao).BuscaPorCodigo(QStringLiteral("500")))
        Entrada.cdOperc = std::move(*op);
    Entrada.cliente = TClienteDao(Conexao).RetornaCliente(QStringLiteral("00000001"));
    vendaImpostos::CenarioImpostos cenario;
    // Each call builds a new sale, so changes made to the sale by one billing do not reach the
    // next. Settings a bench makes on the sale itself, such as TipoNota, must therefore follow
    // this call.
    auto venda = vendaImpostos::montarVenda(Conexao, cenario, Produtos);
    venda->vCabecalho->SetTipopedido(QStringLiteral("51"));
    venda->GetTranspnf()->SetCodempresa(QStringLiteral("01"));
    // Ownership passes to the entry here and venda is empty afterwards, so the setters above have
    // to come first.
    Entrada.venda = std::shared_ptr<TVendaNF>(std::move(venda));
}

// Empties what a billing wrote, reopens the order and runs ZeraNumeracao,
// which puts the invoice numbering back at its start.
template <size_t N>
void limparFaturamento(BancoNovoBench& Banco, const char* const (&Tabelas)[N], const QString& ZeraNumeracao)
{
    // Each DELETE has no WHERE and empties the whole table. A table the billing writes but the
    // list omits would carry its rows into the next run.
    for (const char* t : Tabelas)
        Banco.executar(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    Banco.executar(QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'N'"));
    // The statement comes from the caller because the benches number their invoices in different
    // tables.
    Banco.executar(ZeraNumeracao);
}

inline void imprimir(const char* Titulo, const Tempos& T, int Itens)
{
    // The statement count is divided by the items of the order, so 250 statements over 100 items
    // print as 2.5; Itens must not be zero.
    std::printf("%s:\n  mediana %9.3f ms   pior %9.3f ms   %.1f comandos por item (%.0f no total, %.0f preparados)\n",
                Titulo, T.mediana, T.pior, T.comandos / Itens, T.comandos, T.preparos);
    // Redirected output is buffered, so flushing brings each result out before the program goes
    // on.
    std::fflush(stdout);
}

}  // namespace faturamentoBench
