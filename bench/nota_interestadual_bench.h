/*
 * Fills a database with the records an interstate sale depends on, then builds that sale in memory
 * from them. The two steps share fixed codes for branch, customer and operation type, so the
 * records must be written before the sale is built. The sale's items come from whatever products
 * the database returns, not from a count passed in. The caller owns the finished sale, which in
 * turn holds the records read for it.
 */
#pragma once

// The registers and the interstate invoice of the tax benchmarks: branch
// "01" in SP, a customer in RJ, operation type "500" and goods products.
#include "banco_novo_bench.h"

#include "core/db/sql_query.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <memory>

// Pads to six digits, so product 7 is "000007". The product row and its detail row both take their
// code from here, which keeps them matched.
inline QString codigoProduto(int i)
{
    return QString::number(i).rightJustified(6, QLatin1Char('0'));
}

// Branch "01" in SP, customer "00000001" in RJ with its city, operation
// type "500" and Itens goods products with their detail rows and
// classifications.
inline void gerarCadastrosInterestaduais(BancoNovoBench& banco, int Itens)
{
    // The matching form works whether or not the row exists. The plain inserts further down have
    // no such clause and expect a database without those rows.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO) VALUES ('01', 'SP', "
                                  "'N') MATCHING (CODEMPRESA)"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 18) MATCHING (ESTADO)"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('RJ', 20, 20) MATCHING (ESTADO)"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', '3') MATCHING (CODEMPRESA)"));
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'RIO', 'RJ')"));
    // Both state columns say RJ, against SP for the branch, which is what makes the sale
    // interstate. The city code is that of the row inserted just above.
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, ESTADO, ESTADOENT, CODCIDADE, "
                                  "TIPOCLIENTE, PESSOA_FJ) VALUES ('00000001', 'CLIENTE', '12345678000199', 'RJ', 'RJ', "
                                  "'00001', '1', 'J')"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('500', 'VENDA')"));
    TSQLQuery produto(&banco.cn);
    // The code also serves as the description, through one parameter named twice that the loop
    // sets once.
    produto.SQL() << QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, CODCLASFIS) "
                                    "VALUES (:COD, :COD, 'R', 'UN', :NCM)");
    TSQLQuery detalhe(&banco.cn);
    detalhe.SQL() << QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD) VALUES (:COD)");
    TSQLQuery clasfisc(&banco.cn);
    clasfisc.SQL() << QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES (:COD, :NCM)");
    // Creates classifications C000 to C009, with codes 84713010 to 84713019, before any product
    // refers to them.
    for (int n = 0; n < 10; ++n) {
        clasfisc.ParamByName(QStringLiteral("COD")).SetAsString(QStringLiteral("C00%1").arg(n));
        clasfisc.ParamByName(QStringLiteral("NCM")).SetAsString(QStringLiteral("8471301%1").arg(n));
        clasfisc.ExecSQL();
    }
    for (int i = 1; i <= Itens; ++i) {
        produto.ParamByName(QStringLiteral("COD")).SetAsString(codigoProduto(i));
        // The remainder stays within the ten classifications created above: product 9 gets C009,
        // product 10 gets C000 and product 11 gets C001.
        produto.ParamByName(QStringLiteral("NCM")).SetAsString(QStringLiteral("C00%1").arg(i % 10));
        produto.ExecSQL();
        detalhe.ParamByName(QStringLiteral("COD")).SetAsString(codigoProduto(i));
        detalhe.ExecSQL();
    }
}

// The interstate invoice of every product registered, its customer, branch and
// operation type and its products read as the invoicing screens read them.
inline std::unique_ptr<TVendaNF> vendaInterestadual(TSQLConnection* Conexao)
{
    auto venda = std::make_unique<TVendaNF>();
    TPedidoc& cab = *venda->vCabecalho;
    cab.SetCodempresa(QStringLiteral("01"));
    cab.SetTipopedido(QStringLiteral("55"));
    cab.SetCodpedido(QStringLiteral("00000001"));
    cab.SetCodcliente(QStringLiteral("00000001"));
    cab.SetCodoper(QStringLiteral("500"));
    cab.SetFrete(150);
    // The customer, the branch and the operation type are each read by a code set just above and
    // handed to a shared pointer, so the header can keep them after the temporary DAO is gone.
    cab.SetCliente(std::shared_ptr<TCliente>(TClienteDao(Conexao).RetornaCliente(QStringLiteral("00000001"))));
    cab.SetFilial(std::shared_ptr<TFiliais>(TFiliaisDao(Conexao).Busca(QStringLiteral("01"))));
    cab.SetCdoperc(std::shared_ptr<TCdoperc>(TCdopercDaoImpl(Conexao).BuscaPorCodigo(QStringLiteral("500"))));
    std::unique_ptr<TColProduto> produtos = TProdutoDaoImpl(Conexao).RetornaProdutos({}, QStringLiteral("01"), true, false);
    // Extracting always from position 0 shortens the list until it is empty, which ends the loop.
    // A null list gives a sale without items. The counter serves only the price.
    for (int i = 0; produtos && produtos->Count() > 0; ++i) {
        auto item = std::make_shared<TItem>();
        // The extracted product leaves the list and belongs to this shared pointer, so it outlives
        // the list.
        item->SetProduto(std::shared_ptr<TProduto>(produtos->Extrair(0)));
        // Prices start at 10 and rise by 1 per item.
        item->SetPrecoVenda(10 + i);
        item->SetQuantidade(2);
        item->SetUnidade(QStringLiteral("UN"));
        item->SetVenda(venda.get());
        venda->vItens->Adiciona(item);
    }
    return venda;
}

