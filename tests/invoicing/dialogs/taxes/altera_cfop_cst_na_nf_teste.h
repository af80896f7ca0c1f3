/*
 * Seeds one stored order and hands each test a loaded item list. SetUp extends the base fixture:
 * it registers the stock provider, writes the tax scenario, then inserts the products, the order,
 * its three items and the CFOP rows. Tests add rows with item and troca, then call carregado,
 * which reads the order into a business object whose rows linhas turns into comparable text. Rows
 * must be added before that call, since a list already loaded does not show them. liberar drops
 * the singletons before the base fixture lets go of its own state.
 */
#pragma once

#include "invoicing/dialogs/taxes/altera_cfop_cst_na_nf_bo.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/venda/venda_bo.h"
#include "support/venda_impostos_teste.h"

#include <gtest/gtest.h>
#include <tuple>

// Order 51/00000010 of branch 01 (SP, city 00001) for customer 00000001:
// item 1 a product with CST 020 on the item, item 2 a product whose CST
// comes from its register (040), item 3 a product exchanged in part;
// operation 500 gives CFOP 5102.
class TesteAlteraCFOPCSTnaNF : public TesteVendaImpostos {
protected:
    void SetUp() override
    {
        TesteVendaImpostos::SetUp();
        // The items reach the stock as the program's do.
        TItemBO::DefinirEstoque([](TSQLConnection* Conexao) {
            // The deleter is empty because the singleton keeps ownership and liberar destroys it;
            // a default deleter would delete the same object twice.
            return std::shared_ptr<IEstoquePedido>(TEstoqueBO::getInstancia(Conexao), [](IEstoquePedido*) {});
        });
        // The values are SQL fragments, so text carries its own quotes. They are filled in before
        // gravarCenario writes the scenario.
        cenario.operacao = {{QStringLiteral("NOP"), QStringLiteral("'5102'")},
                            {QStringLiteral("TPOPERACAO"), QStringLiteral("'1'")},
                            {QStringLiteral("DEVVENDA"), QStringLiteral("'N'")},
                            {QStringLiteral("DEVCMP"), QStringLiteral("'N'")}};
        gravarCenario();
        // City 00001 is the one a service item without a stored city falls back to.
        banco.executar("UPDATE FILIAIS SET NOMEEMPRESA = 'LOJA', CODCIDADE = '00001' WHERE CODEMPRESA = '01'");
        for (const auto& [codigo, descricao, tipo] :
             {std::tuple{"000001", "CANETA", "R"}, std::tuple{"000002", "LAPIS", "R"},
              std::tuple{"000003", "BORRACHA", "R"}, std::tuple{"S00001", "MONTAGEM", "S"}}) {
            vendaImpostos::ProdutoImpostos p;
            p.codigo = QLatin1String(codigo);
            p.descricao = QLatin1String(descricao);
            p.tipo = QLatin1String(tipo);
            // All four products get CST 040, so an item stored with NULL shows 040, while item 1
            // shows its own 020.
            p.produto = {{QStringLiteral("CODTRIBUT00"), QStringLiteral("'040'")}};
            vendaImpostos::gravarProduto(banco, p);
        }
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, DATAPEDIDO) "
                       "VALUES ('01', '51', '00000010', '00000001', '500', '2026-03-10')");
        item(1, "000001", 2, "'020'");
        item(2, "000002", 1, "NULL");
        item(3, "000003", 5, "NULL");
        // 5102 is registered and in the operation's list, 6102 is registered but outside it, and
        // 5405 has no row, so each refusal can be reached separately.
        banco.executar("INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5102', 'VENDA')");
        banco.executar("INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('6102', 'VENDA FORA')");
    }
    void liberar() override
    {
        TVendaBC::destruirInstancia();
        TItemBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TesteVendaImpostos::liberar();
    }
    // Cst is pasted in as SQL: pass NULL or a quoted value such as '020'. Id fills both SEQUENCIA
    // and ID_ITEM.
    void item(int Id, const char* Produto, double Quantidade, const char* Cst)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, UNIDADESAIDA, CODTRIBUT) "
                                      "VALUES ('01', '51', '00000010', '00000001', '%1', '0000', %2, %2, %3, 10, 'UN', "
                                      "%4)")
                           .arg(QLatin1String(Produto))
                           .arg(Id)
                           .arg(Quantidade)
                           .arg(QLatin1String(Cst)));
    }
    // Quantidade is weighed against the item's own: 1 of item 2's 1 is a full exchange, 2 of item
    // 3's 5 a partial one.
    void troca(const char* Id, const char* Produto, int IdItem, double Quantidade)
    {
        banco.executar(QStringLiteral("INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODPROD, CODGRADE, QUANTIDADE, "
                                      "CODEMPRESADOCTOORIGEM, TIPODOCTOORIGEM, CODDOCTOORIGEM, CODCLIENTEORIGEM, "
                                      "IDITEMDOCORIGEM) VALUES ('%1', 1, '%2', '0000', %3, '01', '51', '00000010', "
                                      "'00000001', %4)")
                           .arg(QLatin1String(Id), QLatin1String(Produto))
                           .arg(Quantidade)
                           .arg(IdItem));
    }
    TAlteraCFOPCSTnaNFBO carregado(bool AbaterTrocas = false)
    {
        TAlteraCFOPCSTnaNFBO bo(TConexao::get()->GetConexao());
        bo.CFOPs = QStringLiteral("5101/5102");
        // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
        // value; a failed load still returns bo.
        EXPECT_TRUE(bo.CarregaItens(QStringLiteral("01"), QStringLiteral("51"), AbaterTrocas, false,
                                    QStringLiteral("500"), QStringLiteral("00000010")));
        return bo;
    }
    // INDEX, the last field, keeps the position from before exchanged items are left out: with
    // item 2 gone, item 3 still shows 2.
    static QStringList linhas(const TAlteraCFOPCSTnaNFBO& Bo)
    {
        QStringList r;
        for (const auto& l : Bo.Linhas)
            r << QStringList{l.CODPROD, l.PRODUTO, l.CST, l.CFOP, QString::number(l.INDEX)}.join(QLatin1Char('|'));
        return r;
    }
};
