#pragma once

// A sale ready for the tax engine, built on a test database: the logged
// branch "01" with its state row, its tax regime and NF-e regime code; the
// customer "00000001" with its state, delivery state, city, kind, person and
// segment; the operation type of the order; the products, each with its
// detail row and, when it has an NCM, its classification row; the sale's
// header and items read back through the registers' DAOs, as the invoicing
// screens hand them to the engine.
//
// The knobs are the fields of CenarioImpostos and ProdutoImpostos; extra
// columns of the operation type and of a product's detail row are given as
// column/SQL-literal pairs ({"GERAICMSDESONERADO", "1"}).
#include "core/conexao/conexao.h"
#include "core/db/condicao_sql.h"
#include "model/impostos/venda_nf.h"
#include "model/pedidos/cliente.h"
#include "model/pedidos/cliente_dao.h"
#include "model/pedidos/item.h"
#include "model/pedidos/pedidoc.h"
#include "model/produto/produto.h"
#include "model/produto/produto_dao.h"
#include "params/cdoperc.h"
#include "refdata/filiais.h"
#include "refdata/filiais_dao.h"
#include "support/filial_tributaria_teste.h"

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

namespace vendaImpostos {

// Column name and SQL literal of an extra column ("'S'", "1").
using Colunas = QList<QPair<QString, QString>>;

struct CenarioImpostos {
    QString filial = QStringLiteral("01");
    QString ufFilial = QStringLiteral("SP");
    double aliqIcmsFilial = 18;
    QString regime = QStringLiteral("N");  // FILIAIS.REGIMETRIBUTARIO ("S" Simples Nacional)
    QString crt = QStringLiteral("3");     // PARANFE.CODREGTRIBUT
    QString ufCliente = QStringLiteral("SP");
    double aliqIcmsCliente = 18;           // ESTADOS.ALIQICM of the customer's state
    QString ufEntrega;                     // empty: the customer's state
    QString tipoCliente = QStringLiteral("1");
    QString pessoa = QStringLiteral("J");
    QString codSegmento;
    QString codCidade = QStringLiteral("00001");
    QString codoper = QStringLiteral("500");
    Colunas operacao;                      // extra CDOPERC columns
    QString codPedido = QStringLiteral("00000001");
};

struct ProdutoImpostos {
    QString codigo = QStringLiteral("000001");
    QString descricao = QStringLiteral("PRODUTO");
    QString tipo = QStringLiteral("R");  // "S" service, anything else goods
    QString ncm;                         // CLASFISC.CODIGONCM; empty: no classification
    double preco = 100;
    double quantidade = 1;
    Colunas detalhe;                     // extra PRODUTODETALHE columns
    Colunas produto;                     // extra PRODUTO columns
};

inline QString colunasInsert(const Colunas& Extras, QString& Valores)
{
    QString nomes;
    for (const auto& [coluna, valor] : Extras) {
        nomes += QStringLiteral(", ") + coluna;
        Valores += QStringLiteral(", ") + valor;
    }
    return nomes;
}

// The branch's and customer's states, the city, the customer and the
// operation type (the branch itself is written by TesteFilialTributaria).
inline void gravarCadastros(const BancoDeTeste& Banco, const CenarioImpostos& C)
{
    const QString ufEntrega = C.ufEntrega.isEmpty() ? C.ufCliente : C.ufEntrega;
    const auto estado = [&](const QString& Uf, double Aliquota) {
        Banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('%1', %2, %2) "
                                      "MATCHING (ESTADO)")
                           .arg(Uf)
                           .arg(Aliquota));
    };
    estado(C.ufFilial, C.aliqIcmsFilial);
    estado(ufEntrega, ufEntrega == C.ufFilial ? C.aliqIcmsFilial : C.aliqIcmsCliente);
    estado(C.ufCliente, C.ufCliente == C.ufFilial ? C.aliqIcmsFilial : C.aliqIcmsCliente);
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('%1', 'CIDADE', '%2') "
                                  "MATCHING (CODCIDADE)")
                       .arg(C.codCidade, C.ufCliente));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, ESTADO, ESTADOENT, CODCIDADE, "
                                  "TIPOCLIENTE, PESSOA_FJ, CODSEGMENTO) VALUES ('00000001', 'CLIENTE DE TESTE', "
                                  "'12345678000199', '%1', '%2', '%3', '%4', '%5', %6) MATCHING (CODCLIENTE)")
                       .arg(C.ufCliente, ufEntrega, C.codCidade, C.tipoCliente, C.pessoa,
                            C.codSegmento.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(C.codSegmento)));
    QString valores = QStringLiteral("'%1', 'VENDA DE TESTE'").arg(C.codoper);
    const QString nomes = colunasInsert(C.operacao, valores);
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO CDOPERC (CODOPER, DESCRICAO%1) VALUES (%2) MATCHING (CODOPER)")
                       .arg(nomes, valores));
}

// The product's row, its detail row and its classification row.
inline void gravarProduto(const BancoDeTeste& Banco, const ProdutoImpostos& P)
{
    QString codClasfis = QStringLiteral("NULL");
    if (!P.ncm.isEmpty()) {
        codClasfis = QStringLiteral("'%1'").arg(P.ncm.left(10));
        Banco.executar(QStringLiteral("UPDATE OR INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES (%1, '%2') "
                                      "MATCHING (CODCLASFIS)")
                           .arg(codClasfis, P.ncm));
    }
    QString valores = QStringLiteral("'%1', '%2', '%3', 'UN', %4").arg(P.codigo, P.descricao, P.tipo, codClasfis);
    QString nomes = colunasInsert(P.produto, valores);
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, CODCLASFIS%1) "
                                  "VALUES (%2) MATCHING (CODPROD)")
                       .arg(nomes, valores));
    valores = QStringLiteral("'%1'").arg(P.codigo);
    nomes = colunasInsert(P.detalhe, valores);
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO PRODUTODETALHE (CODPROD%1) VALUES (%2) MATCHING (CODPROD)")
                       .arg(nomes, valores));
}

// The invoicing sale of the scenario, its header's customer, branch and
// operation type read through their DAOs, one item per product (in the
// order given) with the product read with its detail row.
inline std::unique_ptr<TVendaNF> montarVenda(TSQLConnection* Conexao, const CenarioImpostos& C,
                                             const QList<ProdutoImpostos>& Produtos)
{
    auto venda = std::make_unique<TVendaNF>();
    TPedidoc& cab = *venda->vCabecalho;
    cab.SetCodempresa(C.filial);
    cab.SetTipopedido(QStringLiteral("55"));
    cab.SetCodpedido(C.codPedido);
    cab.SetCodcliente(QStringLiteral("00000001"));
    cab.SetCodoper(C.codoper);
    std::unique_ptr<TCliente> cliente = TClienteDao(Conexao).RetornaCliente(QStringLiteral("00000001"));
    cab.SetCliente(std::shared_ptr<TCliente>(std::move(cliente)));
    std::unique_ptr<TFiliais> filial = TFiliaisDao(Conexao).Busca(C.filial);
    cab.SetFilial(std::shared_ptr<TFiliais>(std::move(filial)));
    std::unique_ptr<TCdoperc> operacao = TCdopercDaoImpl(Conexao).BuscaPorCodigo(C.codoper);
    cab.SetCdoperc(std::shared_ptr<TCdoperc>(std::move(operacao)));

    TProdutoDaoImpl produtos(Conexao);
    int id = 0;
    for (const ProdutoImpostos& p : Produtos) {
        auto lidos = produtos.RetornaProdutos(
            TCondicaoSQL(QStringLiteral("Produto.CodProd = :CODPROD"), {{QStringLiteral("CODPROD"), p.codigo}}), C.filial,
            true, false);
        auto item = std::make_shared<TItem>();
        ++id;
        item->SetIdItem(id);
        item->SetSequencial(id);
        if (lidos && lidos->Count() > 0)
            item->SetProduto(std::shared_ptr<TProduto>(lidos->Extrair(0)));
        item->SetQuantidade(p.quantidade);
        item->SetPrecoVenda(p.preco);
        item->SetUnidade(QStringLiteral("UN"));
        item->SetVenda(venda.get());
        venda->vItens->Adiciona(item);
    }
    return venda;
}

}  // namespace vendaImpostos

// Base of the tax engine's tests: the scenario's branch logged in and its
// registers written; venda() writes the products and builds the sale.
class TesteVendaImpostos : public TesteFilialTributaria {
protected:
    vendaImpostos::CenarioImpostos cenario;

    // Writes the scenario's registers (call again after changing cenario).
    void gravarCenario()
    {
        filial(cenario.ufFilial, cenario.regime, cenario.crt, cenario.filial);
        vendaImpostos::gravarCadastros(banco, cenario);
    }

    std::unique_ptr<TVendaNF> venda(const QList<vendaImpostos::ProdutoImpostos>& Produtos)
    {
        gravarCenario();
        for (const vendaImpostos::ProdutoImpostos& p : Produtos)
            vendaImpostos::gravarProduto(banco, p);
        return vendaImpostos::montarVenda(TConexao::get()->GetConexao(), cenario, Produtos);
    }
};
