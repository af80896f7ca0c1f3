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
#include "core/db/sql_connection.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "refdata/localidades/estados.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "support/conexao_parametros.h"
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
    QString codClasfis;                  // the classification's code; empty: the NCM's first 4 digits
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
        codClasfis = QStringLiteral("'%1'").arg(P.codClasfis.isEmpty() ? P.ncm.left(4) : P.codClasfis);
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
    ConexaoDosParametros conexaoDosParametros;
    vendaImpostos::CenarioImpostos cenario;

    void liberar() override
    {
        TImpostoBO::destruirInstancia();
        TesteFilialTributaria::liberar();
    }

    // The engine of the scenario's branch on the shared connection.
    TImpostoBO* motor() { return TImpostoBO::getInstancia(TConexao::get()->GetConexao(), cenario.filial); }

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

// Base of the tests that run one step of the engine on items prepared in
// memory, the other steps' values set by hand: the logged branch "01" in SP;
// an engine on a connection of its own whose parameter rows are set here
// (empty, NF-e regime code "3"), not read; operation "001" (no return);
// the branch of the sale in SP outside Simples Nacional; branch, customer
// and delivery state SP at ICMS 18; customer "C1" in SP, kind "1"; no
// profile. novoCalculo() starts another calculation on the same database;
// a fixture adds its own settings by overriding it.
class TesteMotorImpostos : public TesteVendaImpostos {
protected:
    void SetUp() override
    {
        TesteVendaImpostos::SetUp();
        filial(QStringLiteral("SP"));
        conexao = banco.novaConexao();
        novoCalculo();
    }

    static std::unique_ptr<TEstados> estado(const char* Uf, double Aliquota)
    {
        auto e = std::make_unique<TEstados>();
        e->SetEstado(QLatin1String(Uf));
        e->SetAliqicm(Aliquota);
        return e;
    }

    // A new engine and sale: the start of another calculation.
    virtual void novoCalculo()
    {
        TImpostoBO::destruirInstancia();
        bo = TImpostoBO::getInstancia(conexao.get(), QStringLiteral("01"));
        bo->Paracad = std::make_unique<TParacad>();
        bo->Parafat = std::make_unique<TParafat>();
        bo->Paranf = std::make_unique<TParanf>();
        bo->Paranfe = std::make_unique<TParanfe>();
        bo->Paranfe->SetCodregtribut(QStringLiteral("3"));
        operacao = std::make_shared<TCdoperc>();
        operacao->SetCodoper(QStringLiteral("001"));
        operacao->SetDevcmp(QStringLiteral("N"));
        operacao->SetDevvenda(QStringLiteral("N"));
        bo->Cdoperc = operacao;
        filialPedido = std::make_shared<TFiliais>();
        filialPedido->SetCodempresa(QStringLiteral("01"));
        filialPedido->SetEstado(QStringLiteral("SP"));
        filialPedido->SetRegimetributario(QStringLiteral("N"));
        bo->Filial = filialPedido;
        bo->UsaPerfil = false;
        bo->PerfilImposto = nullptr;

        ufFilial = estado("SP", 18);
        bo->EstadoFilial = ufFilial.get();
        clienteNoEstado("SP", 18);

        cliente = std::make_shared<TCliente>();
        cliente->SetCodcliente(QStringLiteral("C1"));
        cliente->SetEstado(QStringLiteral("SP"));
        cliente->SetTipocliente(QStringLiteral("1"));
        venda = novaVenda();
        venda->vCabecalho->SetCliente(cliente);
        venda->vCabecalho->SetFilial(filialPedido);
        venda->vCabecalho->SetCodoper(QStringLiteral("001"));
        venda->vCabecalho->SetCdoperc(operacao);
    }

    // The sale of a calculation; a fixture that needs an invoicing sale
    // gives one.
    virtual std::unique_ptr<TVenda> novaVenda() { return std::make_unique<TVenda>(); }

    // The customer's and delivery state.
    void clienteNoEstado(const char* Uf, double Aliquota)
    {
        ufCliente = estado(Uf, Aliquota);
        bo->EstadoCliente = ufCliente.get();
        bo->EstadoEntrega = ufCliente.get();
        if (cliente)
            cliente->SetEstado(QLatin1String(Uf));
    }

    // A goods item of the sale whose product has a detail row.
    TItem& item(double Quantidade, double Preco, const QString& CodProd = QStringLiteral("000001"))
    {
        auto produto = std::make_shared<TProduto>();
        produto->SetCodprod(CodProd);
        produto->SetTipoprod(QStringLiteral("P"));
        produto->SetProdutodetalhe(std::make_unique<TProdutodetalhe>());
        auto i = std::make_shared<TItem>();
        i->SetProduto(produto);
        i->SetQuantidade(Quantidade);
        i->SetPrecoVenda(Preco);
        i->SetVenda(venda.get());
        venda->vItens->Adiciona(i);
        return *i;
    }

    // A tax profile applies, with the per-state rows given (or added to the
    // rows perfil() returns); the fixture keeps it for the engine.
    void usarPerfil(std::unique_ptr<TColPerfilimposto_tributacao_uf> Linhas)
    {
        perfilDoItem = std::make_unique<TPerfilimposto>();
        perfilDoItem->SetTributacoesUF(std::move(Linhas));
        bo->PerfilImposto = perfilDoItem.get();
        bo->UsaPerfil = true;
    }
    TColPerfilimposto_tributacao_uf& perfil()
    {
        usarPerfil(std::make_unique<TColPerfilimposto_tributacao_uf>());
        return *perfilDoItem->GetTributacoesUF();
    }

    static TICMS& icms(TItem& Item) { return *Item.GetImpostos()->GetICMS(); }

public:
    // Public for the tables of cases that prepare the fixture.
    std::unique_ptr<TSQLConnection> conexao;
    TImpostoBO* bo = nullptr;
    std::shared_ptr<TCdoperc> operacao;
    std::shared_ptr<TFiliais> filialPedido;
    std::shared_ptr<TCliente> cliente;
    std::unique_ptr<TEstados> ufFilial;
    std::unique_ptr<TEstados> ufCliente;
    std::unique_ptr<TVenda> venda;
    std::unique_ptr<TPerfilimposto> perfilDoItem;
};
