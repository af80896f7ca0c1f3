#pragma once

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/sessao/valores_login.h"
#include "core/funcoes/relogio.h"
#include "core/db/database.h"
#include "core/funcoes/registro.h"
#include "invoicing/several_orders/billing/financeiro_nf_var_ped.h"
#include "invoicing/several_orders/electronic/abertura_nfe_nf_var_ped.h"
#include "invoicing/several_orders/electronic/agrupamento_nf_var_ped.h"
#include "invoicing/several_orders/electronic/emissao_eletronica_nf_var_ped.h"
#include "invoicing/several_orders/electronic/series_itens_nf_var_ped.h"
#include "invoicing/several_orders/engine/controles_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/execucao_nf_var_ped.h"
#include "invoicing/several_orders/printing/impressao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/pagamentos/boleto/servicos_boleto.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/lista_inconsistencias_gravada.h"
#include "support/sessao_teste.h"
#include "support/venda_impostos_teste.h"
#include "support/visao_controles_falsa.h"

#include "travas_teste.h"

#include <gtest/gtest.h>

// The several-orders screen for the engine; names outside the engine's
// table of controls fail the test.
class VisaoNfVarPedFalsa : public VisaoControlesFalsa<IVisaoNfVarPed> {
public:
    VisaoNfVarPedFalsa() : VisaoControlesFalsa(controlesNfVarPed::Nomes) {}
    void AtualizarPedidos() override { ++atualizacoes; }
    void Progresso(int Maximo, int Posicao) override { progresso << QStringLiteral("%1/%2").arg(Posicao).arg(Maximo); }
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int Indice) override
    {
        Confere(Controle);
        indices[Controle] = Indice;
    }
    void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) override
    {
        Confere(Controle);
        listas[Controle] = CodigosDescricoes;
    }
    QHash<QString, int> indices;
    QHash<QString, QList<QPair<QString, QString>>> listas;
    int atualizacoes = 0;
    QStringList progresso;
};

// The bank-slip chooser of the slip printer, cancelled; the patterns of
// the receivables it was asked for are kept.
struct BoletosFalsos : IServicosBoleto {
    QStringList escolhas;
    bool FEscolheConta(const QString& CodDocto, int, TContaBoleto&) override
    {
        escolhas << CodDocto;
        return false;
    }
    QString EscolheDestino() override { return QStringLiteral("C"); }
    QStringList EnviarEmails(const QList<TEmailBoleto>&) override { return {}; }
    void ImprimirBoletos(const std::vector<TgbTitulo>&, const QString&, bool) override {}
};

// The main window's database, through which the coupons' checks read: the
// test's own, under the name Nome, while this lives.
struct BancoPrincipalNfVarPed {
    TDatabase bde;
    const Registro<TDatabase>::Substituicao principal{&bde};

    explicit BancoPrincipalNfVarPed(const QString& Caminho, const QString& Nome = QString())
    {
        bde.DatabaseName = Nome;
        bde.SetParamValue(QStringLiteral("SERVER NAME"), Caminho);
        bde.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
    }
};

// The engine over the recording fake screen on a fresh database: branch
// "01" and user "ADMIN" logged in on 19/12/2026, the customer 00000001 and
// the stock-moving operation "500" registered, messages scripted.
class MotorNfVarPedTeste : public TesteComBanco {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};
    DialogosRoteirizados dialogos;
    VisaoNfVarPedFalsa visao;
    TMotorNfVarPed motor{visao};

    void SetUp() override
    {
        relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("19/12/2026");
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::getInstancia()->GetConexao(); });
        // The order items reach their stock as the program's do.
        TItemBO::DefinirEstoque([](TSQLConnection* c) { return std::make_shared<TEstoqueBO>(c); });
        vendaImpostos::CenarioImpostos cenario;
        cenario.operacao = {{QStringLiteral("ATUALEST"), QStringLiteral("'S'")},
                            {QStringLiteral("TPOPERACAO"), QStringLiteral("'2'")},
                            {QStringLiteral("NOP"), QStringLiteral("'5102'")}};
        vendaImpostos::gravarCadastros(banco, cenario);
        banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = '%1' WHERE CODEMPRESA = '01' AND "
                                      "COALESCE(ESTADO, '') = ''")
                           .arg(cenario.ufFilial));
        vendaImpostos::ProdutoImpostos produto;
        produto.produto = {{QStringLiteral("MULTIPLO"), QStringLiteral("5")}};
        // The closing lists goods without an NCM.
        produto.ncm = QStringLiteral("22021000");
        vendaImpostos::gravarProduto(banco, produto);
        visao.indices[QStringLiteral("rdgTipopedido")] = 0;
        visao.indices[QStringLiteral("tpSituacaoPedido")] = 2;
        motor.FormCreate();
    }
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        TClienteBO::destruirInstancia();
        // These hold the test's connection.
        TImpostoBO::destruirInstancia();
        TVendaBC::destruirInstancia();
        TItemBO::destruirInstancia();
        TProdutoBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TFormaPagamentoBO::destruirInstancia();
        TItemBO::DefinirEstoque({});
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        relogio::fixar(QDateTime());
    }

    // A billed order of type 51 of the customer with one item of Quantidade
    // at Preco (and an order-level discount and surcharge).
    void pedido(const QString& Codigo, double Quantidade, double Preco, double Desconto = 0, double Acrescimo = 0,
                const QString& Faturado = QStringLiteral("S"))
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) "
                                      "VALUES ('01', '51', '%1', '00000001', '000001', '0000', 1, 1, %2, %3, %4, 'N')")
                           .arg(Codigo)
                           .arg(Quantidade)
                           .arg(Preco)
                           .arg(Quantidade * Preco));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "DATAPEDIDO, TOTALPEDIDO, FATURADO, TIPOFRETE, DESCONTOVLR, VLRACRESCIMO) "
                                      "VALUES ('01', '51', '%1', '00000001', '500', '2026-12-18', %2, '%3', '6', %4, %5)")
                           .arg(Codigo)
                           .arg(Quantidade * Preco)
                           .arg(Faturado)
                           .arg(Desconto)
                           .arg(Acrescimo));
    }
    // The customer's orders 00000001 (one unit at 10.00) and 00000002
    // (QuantidadeSegundo units at 20.00), the customer and operation "500"
    // typed.
    void doisPedidos(double QuantidadeSegundo = 1)
    {
        pedido(QStringLiteral("00000001"), 1, 10);
        pedido(QStringLiteral("00000002"), QuantidadeSegundo, 20);
        digitaClienteEOperacao();
    }
    // The customer 00000001 and operation "500" typed in the search.
    void digitaClienteEOperacao()
    {
        visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
        visao.textos[QStringLiteral("CodOper")] = QStringLiteral("500");
    }
    // Two orders of the customer (3 and 7 units at 10.00) listed and marked
    // on a branch issuing NF-e with "Emitir NF" ticked.
    void listaDoisPedidosNFe()
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') "
                                      "MATCHING (CODEMPRESA)"));
        TParametrosBO::destruirInstancia();
        motor.FormCreate();
        visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
        digitaClienteEOperacao();
        pedido(QStringLiteral("00000001"), 3, 10);
        pedido(QStringLiteral("00000002"), 7, 10);
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
        motor.Selecao().PMarcaTodosPedidos(true);
        dialogos.limpar();
    }
    // A billed coupon (type "56", of the document kind TipoDocumento) of the
    // customer, worth 10.00 in one line of Quantidade at Preco.
    void cupom(const QString& Codigo, double Quantidade, double Preco, int TipoDocumento = 1)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) "
                                      "VALUES ('01', '56', '%1', '00000001', '000001', '0000', 1, 1, %2, %3, 10, 'N')")
                           .arg(Codigo)
                           .arg(Quantidade)
                           .arg(Preco));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "DATAPEDIDO, TOTALPEDIDO, FATURADO, TIPOFRETE, TIPODOCUMENTOPEDIDO) VALUES "
                                      "('01', '56', '%1', '00000001', '500', '2026-12-18', 10, 'S', '6', %2)")
                           .arg(Codigo)
                           .arg(TipoDocumento));
    }
};
