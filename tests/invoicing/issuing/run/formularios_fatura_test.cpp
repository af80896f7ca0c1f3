// The older billing run on pre-printed forms: one invoice per printed form,
// the billing without invoice, everything in one transaction; the form
// capacity, the installments matrix the printing reads and the cost prices.
#include "core/texto/arredondamento.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/formato_br.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"
#include "invoicing/issuing/transport/abastecimentos_fatura.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/printing/duplicatas_fatura.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/run/formularios_fatura.h"
#include "invoicing/issuing/printing/impressao_fatura.h"
#include "invoicing/issuing/printing/linhas_formulario_fatura.h"
#include "invoicing/issuing/run/nfse_formularios_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/run/receber_formularios_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/transport/transporte_fatura.h"
#include "model/estoque/documentos/dm_imprime_pedido.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/contabil/contabil_bo.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/fiscal/emissao/obj_rps.h"
#include "model/fiscal/emissao/servicos_emissao_falsos.h"
#include "model/fiscal/notas/info_exportacao_nfe.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/produto.h"
#include "invoicing/several_orders/printing/formulario_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "platform/ini_file.h"
#include "printing/print_fast.h"
#include "refdata/fiscal/info_importacao_nfe.h"
#include "support/impressao_texto_teste.h"
#include "support/tabulacao_teste.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_run_formularios_fatura_test {

namespace {

// The print destination the clerk picks: cancelled unless a test says so.
struct DestinoImpressaoFalso : IDialogosFatura {
    QString destino = QStringLiteral("C");
    QStringList pedidos;
    // The machine has a default printer.
    bool ImpressoraPadraoNFe() override { return true; }
    QString DestinoImpressao(const QString& OpcaoMenu) override
    {
        pedidos << OpcaoMenu;
        return destino;
    }
    // "Seleciona Abastecimentos": what a test does there; unset, the
    // window is not registered.
    std::function<void(TSelecaoAbastecimentos&)> abastecimentos;
    void TFrmMVAbast(TSelecaoAbastecimentos& Selecao) override
    {
        if (!abastecimentos)
            IDialogosFatura::TFrmMVAbast(Selecao);
        abastecimentos(Selecao);
    }
    QStringList rateios;
    void RateioCentroCusto(const QString& CodEmpresa, const QString& TipoDocto, const QString& NumOrd,
                           const QString& CodCliente) override
    {
        rateios << QStringList{CodEmpresa, TipoDocto, NumOrd, CodCliente}.join(QLatin1Char('|'));
    }
};

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FormulariosFatura : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
        MotorFaturaTeste::SetUp();
        Registro<IDialogosFatura>::registrar(&impressao);
        defineOperacao(QStringLiteral("ATUALEST"), QStringLiteral("'S'"));
        operacaoComFormasPagamento();
    }
    void TearDown() override
    {
        Registro<IDialogosFatura>::registrar(nullptr);
        Registro<TImpressaoFormularioNfVarPed>::registrar({});
        ValoresImpressao() = TValoresImpressao{};
        TEstoqueBO::destruirInstancia();
        TItemBaixarBO::destruirInstancia();
        TContabilBO::destruirInstancia();
        TCodigoBeneficioController::destruirInstancia();
        TFormaPagamentoBO::destruirInstancia();
        MotorFaturaTeste::TearDown();
        TConexao::destruirInstancia();
    }

    // An order of Itens items (10,00 each) on a branch numbering its
    // printed invoices in NUMERNF from 0, forms of Linhas item lines, paid
    // with Dinheiro in cash and the rest on the term "003"; the form as the
    // clerk leaves it to bill with "Emitir NF" as given.
    void prepara(int Itens, int Linhas, bool EmitirNF, double Dinheiro)
    {
        pedido(Itens);
        banco.executar(QStringLiteral("UPDATE CLIENTE SET CGCCPF = '11222333000181', ENDERECO = 'RUA A', "
                                      "NUMERO = '10', BAIRRO = 'CENTRO', CEP = '01000000'"));
        entrada.cliente = TClienteDao(cn.get()).RetornaCliente(QStringLiteral("00000001"));
        entrada.venda->vCabecalho->SetCliente(TClienteDao(cn.get()).RetornaCliente(QStringLiteral("00000001")));
        entrada.campos.MostraCliente = QStringLiteral("CLIENTE DE TESTE");
        banco.executar(QStringLiteral("INSERT INTO NUMERNF (CODEMPRESA, NUMNF, NUMNFD, NUMNFA) VALUES ('01', 0, 0, 0)"));
        banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) "
                                      "VALUES (1, 'Qtd. De Itens', %1, 'S')")
                           .arg(Linhas));
        banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, CODFORMA, PRAZO1, PRAZO2, PRAZO3) "
                                      "VALUES ('003', '30/60/90 DIAS', '05', 30, 60, 90)"));
        parametros(QStringLiteral("PARAFAT"), QStringLiteral("CTACXAVDVISTA = '1010001'"));
        parametros(QStringLiteral("PARATLM"), QStringLiteral("ACAONFSEMESTOQUE = 'N'"));
        entrada.venda->GetTranspnf()->SetCodempresa(QStringLiteral("01"));
        criaMotor();
        motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
        motor->Preparacao().PPreencheComplementoNF();
        visao.DefinirTexto(QStringLiteral("NumOrdem"), QStringLiteral("00000001"));
        visao.DefinirTexto(QStringLiteral("CheckImprimir"), EmitirNF ? QStringLiteral("S") : QStringLiteral("N"));
        visao.DefinirTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("19/12/2026"));
        visao.DefinirTexto(QStringLiteral("ValorNotaFiscal"), formatoBR::numero(Itens * 10.0, 2));
        visao.DefinirTexto(QStringLiteral("CodDocto"), QStringLiteral("NF/00000001"));
        // A printed form: no electronic invoice for the document.
        visao.DefinirIndice(QStringLiteral("rgTipoNota"), 0);
        entrada.venda->TipoNota = 4;
        motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
        motor->Financeiro().PCarregaFormasPagamento(QStringLiteral("51"), QStringLiteral("00000001"), {});
        TFormaPagamentoMovanta& forma = *motor->Financeiro().FFormaPagamento();
        forma.ValorDinheiro = Dinheiro;
        forma.GetCondicao().SetCodPrazo(QStringLiteral("003"));
        forma.GetCondicao().SetValorTotal(Itens * 10.0 - Dinheiro);
        visao.Habilitar(QStringLiteral("btnFormaPagamento"), true);
        // The cash goes to the branch's account for sales at sight.
        visao.Habilitar(QStringLiteral("ContaCxa"), false);
    }

    int conta(const QString& Tabela, const QString& Onde = QString())
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela
                           + (Onde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + Onde))
            .toInt();
    }
    // Used goods handed in on the order with the serial control on: each
    // row is "new product, used product ('U1' or 'U2'), serial, value".
    void permutas(std::initializer_list<const char*> Linhas)
    {
        parametros(QStringLiteral("PARAFAT"), QStringLiteral("CONTROLESERIE = 'S'"));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('U1', 'TV USADA') "
                                      "MATCHING (CODPROD)"));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('U2', "
                                      "'RADIO USADO') MATCHING (CODPROD)"));
        for (const char* linha : Linhas)
            banco.executar(QStringLiteral("INSERT INTO CTPERMU (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, "
                                          "CODPRODUSADO, NUMSERIE, VALORUSADO) VALUES ('01', '51', '00000001', %1)")
                               .arg(QLatin1String(linha)));
    }
    // A lot of item 1 (product 000001) written off by the order.
    void loteDoPrimeiroItem(const char* Lote)
    {
        banco.executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                      "ID_ITEM, QUANTIDADE, QUANTRESERVADA) VALUES ('01', '51', '00000001', '000001', "
                                      "'%1', 1, 1, 0)")
                           .arg(QLatin1String(Lote)));
    }
    // The serial number SN0001 of item 1 (product 000001) of the order.
    void seriePrimeiroItem()
    {
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "ID_ITEM, SEQUENCIA, CODIGOAGENTE) VALUES ('SN0001', '000001', '01', '51', "
                                      "'00000001', 1, 1, '')"));
    }
    // The order was imported from the DAV 00000009 of the branch, billed
    // as Faturado says.
    void importadoDeDav(const char* Faturado)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "DATAPEDIDO, TOTALPEDIDO, FATURADO, TIPOFRETE) VALUES ('01', '55', "
                                      "'00000009', '00000001', '500', '2026-12-18', 30, '%1', '1')")
                           .arg(QLatin1String(Faturado)));
        banco.executar(QStringLiteral("UPDATE PEDIDOC SET CODEMPRESAIMPORTADO = '01', TIPOPEDIDOIMPORTADO = '55', "
                                      "CODPEDIDOIMPORTADO = '00000009' WHERE TIPOPEDIDO = '51'"));
        TPedidoc& cab = *entrada.venda->vCabecalho;
        cab.SetCodEmpresaImportado(QStringLiteral("01"));
        cab.SetTipopedidoimportado(QStringLiteral("55"));
        cab.SetCodpedidoimportado(QStringLiteral("00000009"));
        entrada.pedidoC = cab;
    }
    // A row of the invoice layout, after the rows prepara wrote.
    void campoNota(CampoTabulacao c)
    {
        c.posicao = ++posicaoNota;
        inserirCampo(cn.get(), QStringLiteral("TABULANF"), c);
    }
    int posicaoNota = 10;
    // The invoices print into a file, whose path is returned, on the
    // printer the clerk picks.
    QString impressaoEmArquivo()
    {
        const QString saida = banco.pasta().arquivo(QStringLiteral("paginas.txt"));
        TIniFile(banco.pasta().arquivo(QStringLiteral("Impressoras.ini")))
            .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"),
                         QStringLiteral("arquivo:") + banco.pasta().arquivo(QStringLiteral("saida.prn")));
        configurarImpressaoDoMenu(banco, QStringLiteral("FFatura"), saida);
        impressao.destino = QStringLiteral("I");
        return saida;
    }
    // The text lines printed into the file, each with its blanks reduced.
    static QStringList linhasImpressas(const QString& Arquivo)
    {
        QFile obtido(Arquivo);
        EXPECT_TRUE(obtido.open(QIODevice::ReadOnly));
        static const QRegularExpression linha(QStringLiteral("^\\[Pag\\d+,Lin\\d+\\]=(.*)$"));
        QStringList impresso;
        for (const QString& l : QString::fromUtf8(obtido.readAll()).split(QLatin1Char('\n')))
            if (const auto m = linha.match(l); m.hasMatch() && !m.captured(1).trimmed().isEmpty())
                impresso << m.captured(1).simplified();
        return impresso;
    }
    QString faturado() { return banco.valor(QStringLiteral("SELECT FATURADO FROM PEDIDOC")).toString(); }
    int numerNF() { return banco.valor(QStringLiteral("SELECT NUMNF FROM NUMERNF")).toInt(); }

    DestinoImpressaoFalso impressao;
};

TEST_F(FormulariosFatura, TresItensNumFormularioFazemUmaNotaComItensEstoqueEReceber)
{
    prepara(3, 10, true, 6);
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT TIPOPEDIDO FROM NFSAIDC")).toString(), QStringLiteral("51"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMNF FROM NFSAIDC")).toString(), QStringLiteral("00000001"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODPEDIDO FROM NFSAIDC")).toString(), QStringLiteral("00000001"));
    EXPECT_EQ(conta(QStringLiteral("NFSAIDI"), QStringLiteral("NUMNF = '00000001'")), 3);
    EXPECT_EQ(numerNF(), 1);
    EXPECT_EQ(faturado(), QStringLiteral("S"));
    EXPECT_EQ(conta(QStringLiteral("MVGERAL"), QStringLiteral("DOCUMENTO = '00000001' AND TIPOMOV = '51'")), 3);
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 3);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT SUM(VALORDOCTO) FROM DOCUREC")).toDouble(), 24);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT TOTALAPRAZO FROM NFSAIDC")).toDouble(), 24);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT TOTALAVISTA FROM NFSAIDC")).toDouble(), 0);
    EXPECT_EQ(conta(QStringLiteral("MOVIMEN")), 1);
    EXPECT_EQ(visao.Texto(QStringLiteral("NumNotaFiscal")), QStringLiteral("00000001"));
    EXPECT_EQ(visao.fechamentos, 1);
    EXPECT_EQ(entrada.mostrado, 1);
    EXPECT_FALSE(cn->InTransaction());
    EXPECT_FALSE(motor->Execucao().FFaturando());
}

// The billing ends the order's stock reservation (the reserved quantity
// goes back to the stock row) and spreads the header discount over the
// invoice's items.
TEST_F(FormulariosFatura, FaturamentoLiberaAReservaDoPedidoERateiaODesconto)
{
    prepara(3, 10, true, 6);
    banco.executar(QStringLiteral("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                                  "VALUES (7, '01', '51', '00000001', '00000001')"));
    banco.executar(QStringLiteral("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                                  "VALUES (8, '01', '51', '00000002', '00000001')"));
    for (int reserva : {7, 8})
        banco.executar(QStringLiteral("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE) "
                                      "VALUES (%1, '000001', '0000', 1, 1)")
                           .arg(reserva));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET DESCONTOVLR = 3"));
    entrada.venda->vCabecalho->SetDescontovlr(3);
    visao.DefinirTexto(QStringLiteral("DescontoVlr"), QStringLiteral("3,00"));
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(faturado(), QStringLiteral("S"));
    // Only the billed order's reservation goes.
    EXPECT_EQ(conta(QStringLiteral("RESERVASC")), 1);
    EXPECT_EQ(conta(QStringLiteral("RESERVASI")), 1);
    EXPECT_EQ(conta(QStringLiteral("RESERVASC"), QStringLiteral("CODRESERVA = 8")), 1);
    const double desconto = banco.valor(QStringLiteral("SELECT DESCONTOVLR FROM NFSAIDC")).toDouble();
    EXPECT_DOUBLE_EQ(desconto, 3);
    EXPECT_NEAR(banco.valor(QStringLiteral("SELECT SUM(DESCRATEADO) FROM NFSAIDI")).toDouble(), desconto, 0.001);
    EXPECT_NEAR(banco.valor(QStringLiteral("SELECT SUM(TOTALRATEADO) FROM NFSAIDI")).toDouble(), 30 - desconto, 0.001);
}

// A branch without its NUMERNF row is told so, and the billing goes on:
// the numbering creates the row.
TEST_F(FormulariosFatura, FilialSemContadorAvisaEFaturaAssimMesmo)
{
    prepara(3, 10, true, 6);
    banco.executar(QStringLiteral("DELETE FROM NUMERNF"));
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não achou o registro na tabela NumerNF para a empresa 01\rChamar suporte.")));
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    EXPECT_EQ(numerNF(), 1);
    EXPECT_EQ(faturado(), QStringLiteral("S"));
}

// An order imported from a DAV: once the billing is committed, the DAV's
// reservation goes and the DAV, not yet billed, takes the billing date.
TEST_F(FormulariosFatura, DavDoPedidoPerdeAReservaETomaADataDoFaturamento)
{
    prepara(3, 10, true, 6);
    importadoDeDav("N");
    banco.executar(QStringLiteral("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                                  "VALUES (9, '01', '55', '00000009', '00000001')"));
    entrada.utilizacaoDAV = true;
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    EXPECT_EQ(conta(QStringLiteral("RESERVASC")), 0);
    EXPECT_EQ(conta(QStringLiteral("PEDIDOC"), QStringLiteral("TIPOPEDIDO = '55' AND DATAFATURA IS NOT NULL")), 1);
    // Without the blind check nothing goes to the delivery log.
    EXPECT_EQ(conta(QStringLiteral("LOGPEDIDOENTREGA")), 0);
}

// The billed order keeps its trade-ins' value, with or without an invoice,
// and with an invoice the blank delivery the form left; the "55" order it
// was imported from is billed by it only while it was still unbilled.
struct CasoPedidoFaturado {
    const char* nome;
    bool emitirNF;
    const char* faturadoDav;
    const char* faturadoDavDepois;
    int faturadoPelaNF;
};

class PedidoFaturadoFormularios : public FormulariosFatura,
                                  public ::testing::WithParamInterface<CasoPedidoFaturado> {};

TEST_P(PedidoFaturadoFormularios, PermutasEDavImportado)
{
    const CasoPedidoFaturado& caso = GetParam();
    prepara(3, 10, caso.emitirNF, 0);
    permutas({"'000002', 'U1', 'S1', 4", "'000003', 'U2', 'S2', 1.5"});
    importadoDeDav(caso.faturadoDav);
    // The form leaves the order's delivery date and time blank.
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET DATAENTREGA = '2026-12-20', HORAENTREGA = '10:00' "
                                  "WHERE TIPOPEDIDO = '51'"));
    visao.DefinirTexto(QStringLiteral("DataEntrega"), QStringLiteral("  /  /    "));
    visao.DefinirTexto(QStringLiteral("HoraEntrega"), QStringLiteral("  :  "));
    motor->Financeiro().DefinirFormaPagamento(nullptr);
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), caso.emitirNF ? 1 : 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT FATURADO FROM PEDIDOC WHERE TIPOPEDIDO = '51'")).toString(),
              QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT DESCPERMUTA FROM PEDIDOC WHERE TIPOPEDIDO = '51'")).toDouble(),
                     5.5);
    // With an invoice the blank delivery is written; without one the
    // order's date stays.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DATAENTREGA FROM PEDIDOC WHERE TIPOPEDIDO = '51'")).toDate(),
              caso.emitirNF ? QDate() : QDate(2026, 12, 20));
    if (caso.emitirNF) {
        EXPECT_TRUE(banco.valor(QStringLiteral("SELECT HORAENTREGA FROM PEDIDOC WHERE TIPOPEDIDO = '51'")).isNull());
    }
    const QString dav = QStringLiteral(" FROM PEDIDOC WHERE TIPOPEDIDO = '55'");
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT FATURADO") + dav).toString(), QLatin1String(caso.faturadoDavDepois));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COALESCE(FATURADOPELANF, 0)") + dav).toInt(), caso.faturadoPelaNF);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COALESCE(USUARIO, '')") + dav).toString(),
              caso.faturadoPelaNF ? QStringLiteral("ADMIN") : QString());
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DATAFATURA") + dav).toDate(),
              caso.faturadoPelaNF ? QDate(2026, 12, 19) : QDate());
}

INSTANTIATE_TEST_SUITE_P(Casos, PedidoFaturadoFormularios,
                         ::testing::Values(CasoPedidoFaturado{"comNota", true, "N", "S", 1},
                                           CasoPedidoFaturado{"semNota", false, "N", "S", 1},
                                           CasoPedidoFaturado{"davJaFaturado", true, "S", "S", 0},
                                           CasoPedidoFaturado{"davCancelado", true, "X", "X", 0}),
                         [](const auto& Info) { return std::string(Info.param.nome); });

// The delivery date and time the order keeps. The sale was loaded with
// 09:00 and another station has since stored 20/12/2026 10:00 on the order.
// Without an invoice a blank date or time keeps what the order holds; with
// one a blank is written blank; typed values are written either way.
struct CasoEntregaPedido {
    const char* nome;
    bool emitirNF;
    const char* dataTela;
    const char* horaTela;
    QDate data;
    const char* hora;  // nullptr: null
};

class EntregaPedidoFormularios : public FormulariosFatura,
                                 public ::testing::WithParamInterface<CasoEntregaPedido> {};

TEST_P(EntregaPedidoFormularios, BrancoSemNotaMantemOQueOPedidoGuarda)
{
    const CasoEntregaPedido& caso = GetParam();
    prepara(3, 10, caso.emitirNF, 0);
    entrada.venda->HoraEntrega = QStringLiteral("09:00");
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET DATAENTREGA = '2026-12-20', HORAENTREGA = '10:00' "
                                  "WHERE TIPOPEDIDO = '51'"));
    visao.DefinirTexto(QStringLiteral("DataEntrega"), QLatin1String(caso.dataTela));
    visao.DefinirTexto(QStringLiteral("HoraEntrega"), QLatin1String(caso.horaTela));
    motor->Financeiro().DefinirFormaPagamento(nullptr);
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(faturado(), QStringLiteral("S"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DATAENTREGA FROM PEDIDOC WHERE TIPOPEDIDO = '51'")).toDate(),
              caso.data);
    const QVariant hora = banco.valor(QStringLiteral("SELECT HORAENTREGA FROM PEDIDOC WHERE TIPOPEDIDO = '51'"));
    if (caso.hora)
        EXPECT_EQ(hora.toString(), QLatin1String(caso.hora));
    else
        EXPECT_TRUE(hora.isNull()) << hora.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EntregaPedidoFormularios,
    ::testing::Values(
        CasoEntregaPedido{"semNotaEmBranco", false, "  /  /    ", "  :  ", QDate(2026, 12, 20), "10:00"},
        CasoEntregaPedido{"semNotaDigitada", false, "21/12/2026", "11:30", QDate(2026, 12, 21), "11:30"},
        CasoEntregaPedido{"semNotaSoAData", false, "21/12/2026", "  :  ", QDate(2026, 12, 21), "10:00"},
        CasoEntregaPedido{"comNotaEmBranco", true, "  /  /    ", "  :  ", QDate(), nullptr},
        CasoEntregaPedido{"comNotaDigitada", true, "21/12/2026", "11:30", QDate(2026, 12, 21), "11:30"}),
    [](const auto& Info) { return std::string(Info.param.nome); });

// With the blind check of the counter, billing the DAV's order logs its
// delivery as in transit.
TEST_F(FormulariosFatura, ConferenciaCegaRegistraAEntregaDoDav)
{
    prepara(3, 10, true, 6);
    parametros(QStringLiteral("PARAPDV"), QStringLiteral("USACONFCEGAPDV = 'S'"));
    TPedidoc& cab = *entrada.venda->vCabecalho;
    cab.SetTipopedidoimportado(QStringLiteral("55"));
    cab.SetCodpedidoimportado(QStringLiteral("00000009"));
    entrada.pedidoC = cab;
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    EXPECT_EQ(conta(QStringLiteral("LOGPEDIDOENTREGA"),
                    QStringLiteral("CODPEDIDO = '00000009' AND TIPOPEDIDO = '55' AND CODSTATUS = '02'")),
              1);
}

// An operation that does not show the ST: the invoice and its items are
// stored without it (a trigger plays the ST the items would carry).
TEST_F(FormulariosFatura, OperacaoQueNaoDestacaOSTGravaANotaSemEle)
{
    defineOperacao(QStringLiteral("STDADOSADICNAODESTACAR"), QStringLiteral("'S'"));
    prepara(3, 10, true, 6);
    banco.executar(QStringLiteral("CREATE TRIGGER ST_NFSAIDI FOR NFSAIDI BEFORE INSERT AS BEGIN "
                                  "NEW.VLRICMSST = 1; NEW.VLRBASEICMSST = 10; END"));
    banco.executar(QStringLiteral("CREATE TRIGGER ST_NFSAIDC FOR NFSAIDC BEFORE INSERT AS BEGIN "
                                  "NEW.TOTALICMSSUBSTRIB = 3; NEW.BASESUBSTRIB = 30; END"));
    motor->Execucao().btOkClick();

    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 1) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT TOTALICMSSUBSTRIB + BASESUBSTRIB FROM NFSAIDC")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT SUM(VLRICMSST + VLRBASEICMSST) FROM NFSAIDI")).toDouble(), 0);
}

// Without receivables to record them, the invoice of a DAV whose ST is not
// shown still names the DAV.
TEST_F(FormulariosFatura, OperacaoQueNaoDestacaOSTNomeiaODavNaNota)
{
    defineOperacao(QStringLiteral("STDADOSADICNAODESTACAR"), QStringLiteral("'S'"));
    prepara(3, 10, true, 0);
    importadoDeDav("N");
    entrada.utilizacaoDAV = true;
    motor->Financeiro().DefinirFormaPagamento(nullptr);
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODEMPRESADAV || '/' || CODPEDIDODAV FROM NFSAIDC")).toString(),
              QStringLiteral("01/00000009"));
}

// A branch that computes ST on its sales adds the freight's share of the
// run's ST to the first invoice when the freight is not the sender's (its
// ST base 30.00 and value 3.00 over products of 30.00, freight 10.00);
// an ST the clerk typed, a sender's freight or a branch without ST on
// sales leave the invoice as written.
struct CasoSTFrete {
    const char* nome;
    int tipoFrete;  // the freight choice: 0 the sender's, 1 the recipient's
    const char* stSaida;
    const char* stDigitado;
    double base, valor, acrescimo;
};
class STFreteFormularios : public FormulariosFatura, public ::testing::WithParamInterface<CasoSTFrete> {};

TEST_P(STFreteFormularios, FreteDoDestinatarioSomaSeuSTNaPrimeiraNota)
{
    const CasoSTFrete& c = GetParam();
    prepara(3, 10, true, 6);
    entrada.venda->TotalNF = 40;
    parametros(QStringLiteral("PARACAD"), QStringLiteral("SUBSTRIBSAIDA = '%1'").arg(QLatin1String(c.stSaida)));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET FRETE = 10"));
    entrada.venda->vCabecalho->SetFrete(10);
    visao.DefinirTexto(QStringLiteral("Frete"), QStringLiteral("10,00"));
    visao.DefinirIndice(QStringLiteral("TipoFrete"), c.tipoFrete);
    entrada.venda->vCabecalho->SetTipofrete(QString::number(c.tipoFrete + 1));
    visao.DefinirTexto(QStringLiteral("IcmsSubsTrib"), QLatin1String(c.stDigitado));
    banco.executar(QStringLiteral("CREATE TRIGGER ST_NFSAIDC FOR NFSAIDC BEFORE INSERT AS BEGIN "
                                  "NEW.TOTALICMSSUBSTRIB = 3; NEW.BASESUBSTRIB = 30; END"));
    motor->Execucao().btOkClick();

    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 1) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT BASESUBSTRIB FROM NFSAIDC")).toDouble(), c.base);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT TOTALICMSSUBSTRIB FROM NFSAIDC")).toDouble(), c.valor);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT TOTALNF FROM NFSAIDC")).toDouble(), 40 + c.acrescimo);
}

INSTANTIATE_TEST_SUITE_P(Casos, STFreteFormularios,
                         ::testing::Values(CasoSTFrete{"destinatario", 1, "S", "", 40, 4, 1},
                                           CasoSTFrete{"emitente", 0, "S", "", 30, 3, 0},
                                           CasoSTFrete{"st_digitado", 1, "S", "1,00", 30, 3, 0},
                                           CasoSTFrete{"filial_sem_st", 1, "N", "", 30, 3, 0}),
                         [](const auto& Info) { return std::string(Info.param.nome); });

// An operation that makes no receivables prints the due dates of its
// payment term when PARATLM asks for them: 24.00 on "003" (30/60/90 days)
// gives three dates of 8.00, and a term beginning at sight prints its
// first one "A VISTA"; none are stored and, without the setting, none are
// printed.
struct CasoVencimentosSemReceber {
    const char* nome;
    const char* imprime;  // PARATLM IMPVENCTONFSEMCR
    const char* prazo;
    QStringList vencimentos;
    const char* valor;
};
class VencimentosSemReceber : public FormulariosFatura,
                              public ::testing::WithParamInterface<CasoVencimentosSemReceber> {};

TEST_P(VencimentosSemReceber, SemReceberImprimeOsVencimentosDoPrazo)
{
    const CasoVencimentosSemReceber& caso = GetParam();
    for (auto& c : cenario.operacao)
        if (c.first == QLatin1String("GERAREC"))
            c.second = QStringLiteral("'N'");
    prepara(3, 10, true, 6);
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, CODFORMA, PRAZO1, PRAZO2) "
                                  "VALUES ('004', 'A VISTA/30 DIAS', '05', 0, 30)"));
    parametros(QStringLiteral("PARATLM"), QStringLiteral("IMPVENCTONFSEMCR = '%1'").arg(QLatin1String(caso.imprime)));
    motor->Financeiro().FFormaPagamento()->GetCondicao().SetCodPrazo(QLatin1String(caso.prazo));
    motor->Execucao().btOkClick();

    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 1) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 0);
    QStringList vencimentos, valores;
    TImpressaoFatura impressao(*motor);
    for (const auto& d : impressao.MatrizDocuRec(QStringLiteral("00000001"), QStringLiteral("00000001"))) {
        if (d.Documento.isEmpty())
            continue;  // the cash part
        vencimentos << d.Vencimento;
        valores << d.Valor;
    }
    EXPECT_EQ(vencimentos, caso.vencimentos);
    EXPECT_EQ(valores, QStringList(caso.vencimentos.size(), QLatin1String(caso.valor)));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, VencimentosSemReceber,
    ::testing::Values(CasoVencimentosSemReceber{"prazo", "S", "003", {"18/01/2027", "17/02/2027", "19/03/2027"}, "8,00"},
                      CasoVencimentosSemReceber{"a_vista", "S", "004", {"A VISTA", "18/01/2027"}, "12,00"},
                      CasoVencimentosSemReceber{"sem_parametro", "N", "003", {}, ""}),
    [](const auto& Info) { return std::string(Info.param.nome); });

// An order made from a quote: the quote is marked with the invoice, the
// last one when the order takes several forms.
TEST_F(FormulariosFatura, OrcamentoDoPedidoMarcadoComANota)
{
    prepara(15, 10, true, 0);
    banco.executar(QStringLiteral("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, DATAORCAMENTO, TOTALORCAMENTO) "
                                  "VALUES ('02', '00000005', '00000001', '2026-12-18', 150)"));
    TPedidoc& cab = *entrada.venda->vCabecalho;
    cab.SetCodorc(QStringLiteral("00000005"));
    cab.SetCodempresaorc(QStringLiteral("02"));
    entrada.pedidoC = cab;
    motor->Execucao().btOkClick();

    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 2) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT TIPOPEDIDOEXP || '/' || CODPEDIDOEXP FROM ORCCABE")).toString(),
              QStringLiteral("NF/00000002"));
}

// With the delivery control, the quote the order came from is released for
// delivery with the billing.
TEST_F(FormulariosFatura, OrcamentoDoPedidoLiberadoParaEntrega)
{
    prepara(3, 10, true, 6);
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("UTILIZACONTROLEENTREGA = 'S'"));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET CODORC = '5', CODEMPRESAORC = '01'"));
    banco.executar(QStringLiteral("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, DOCUMENTO, TIPO) "
                                  "VALUES (1, '01', '00000005', '99')"));
    TPedidoc& cab = *entrada.venda->vCabecalho;
    cab.SetCodorc(QStringLiteral("5"));
    cab.SetCodempresaorc(QStringLiteral("01"));
    entrada.pedidoC = cab;
    entrada.orcamentosImportados << QStringLiteral("01|5");
    motor->Execucao().btOkClick();

    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 1) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("ENTREGAC"), QStringLiteral("LIBERADOPARAENTREGA IS NOT NULL")), 1);
}

// An item whose CFOP generates no receivables: its value stays out of the
// receivables and its quantity is parked where the order's value without
// receivables still finds it.
TEST_F(FormulariosFatura, ItemDeCfopSemReceberFicaForaDoReceber)
{
    prepara(3, 10, true, 6);
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO, NAOGERADIFAL, GERARECEBERCFOP) VALUES "
                                  "('5949', 'OUTRA', 0, 'N') MATCHING (CFOP)"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CFOP = '5949' WHERE ID_ITEM = 3"));
    parametros(QStringLiteral("PARANF"), QStringLiteral("GERARECEBERBASECFOP = 'S', USARATEIOCXACENTROCUSTO = 'S'"));
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT SUM(VALORDOCTO) FROM DOCUREC")).toDouble(), 14);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT QUANTIDADE FROM PEDIDOI WHERE ID_ITEM = 3")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT QTAUXRECPORCFOP FROM PEDIDOI WHERE ID_ITEM = 3")).toDouble(), 1);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT QUANTIDADE FROM PEDIDOI WHERE ID_ITEM = 2")).toDouble(), 1);
    TReceberFormulariosFatura receber(*motor);
    EXPECT_DOUBLE_EQ(receber.FValorSemReceberPedido(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001")),
                     10);
    banco.executar(QStringLiteral("UPDATE NFSAIDI SET CFOP = '5949', ALIQIPI = 10 WHERE ID_ITEM = 3"));
    EXPECT_DOUBLE_EQ(receber.FValorSemReceberNota(QStringLiteral("01"), QStringLiteral("00000001"),
                                                  motor->Numeracao().SerieAtual()),
                     11);
    // The receivables, once committed, go to the cost-centre apportionment.
    const QString numOrd = banco.valor(QStringLiteral("SELECT FIRST 1 NUMORD FROM DOCUREC")).toString();
    EXPECT_THAT(impressao.rateios, ElementsAre(QStringLiteral("01|NF|") + numOrd + QStringLiteral("|00000001")));

    // Without receivables by CFOP nothing is kept out.
    parametros(QStringLiteral("PARANF"), QStringLiteral("GERARECEBERBASECFOP = 'N'"));
    EXPECT_DOUBLE_EQ(receber.FValorSemReceberPedido(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001")),
                     0);
}

TEST_F(FormulariosFatura, SemEmitirNFFaturaOPedidoSemNota)
{
    prepara(3, 10, false, 6);
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 0);
    EXPECT_EQ(conta(QStringLiteral("NFSAIDI")), 0);
    EXPECT_EQ(numerNF(), 0);
    EXPECT_EQ(faturado(), QStringLiteral("S"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT TIPODOCTO FROM PEDIDOC")).toString(), QStringLiteral("NF"));
    EXPECT_EQ(conta(QStringLiteral("MVGERAL"), QStringLiteral("DOCUMENTO = '00000001' AND TIPOMOV = '51'")), 3);
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 3);
    EXPECT_EQ(conta(QStringLiteral("DOCUREC"), QStringLiteral("OBSERVACAO = 'Ref. Pedido 00000001 do dia 19/12/2026'")),
              3);
    EXPECT_EQ(conta(QStringLiteral("MOVIMEN")), 1);
    EXPECT_EQ(visao.fechamentos, 1);
}

// 25 item lines at 10 per form: three invoices, numbered in sequence, the
// first carrying the order's freight; each with its own items and total.
TEST_F(FormulariosFatura, VinteECincoItensADezPorFormularioFazemTresNotas)
{
    prepara(25, 10, true, 0);
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET FRETE = 5"));
    entrada.venda->vCabecalho->SetFrete(5);
    entrada.venda->GetTranspnf()->SetQtdvolumes(3);
    entrada.venda->GetTranspnf()->SetEspecie(QStringLiteral("CX"));
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(numerNF(), 3);
    for (const auto& [numero, itens, total] :
         {std::tuple{"00000001", 10, 105.0}, std::tuple{"00000002", 10, 100.0}, std::tuple{"00000003", 5, 50.0}}) {
        const QString onde = QStringLiteral("NUMNF = '%1'").arg(QLatin1String(numero));
        EXPECT_EQ(conta(QStringLiteral("NFSAIDC"), onde), 1) << numero;
        EXPECT_EQ(conta(QStringLiteral("NFSAIDI"), onde), itens) << numero;
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT TOTALNF FROM NFSAIDC WHERE ") + onde).toDouble(), total)
            << numero;
    }
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT FRETE FROM NFSAIDC WHERE NUMNF = '00000002'")).toDouble(), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT MIN(PAGINA) FROM NFSAIDI WHERE NUMNF = '00000003'")).toInt(), 3);
    for (const auto& [numero, volumes, especie] :
         {std::tuple{"00000001", 3, "CX"}, std::tuple{"00000002", 0, ""}, std::tuple{"00000003", 0, ""}}) {
        const QString onde = QStringLiteral(" FROM NFSAIDC WHERE NUMNF = '%1'").arg(QLatin1String(numero));
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT COALESCE(QTDVOLUMES, 0)") + onde).toDouble(), volumes);
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT COALESCE(ESPECIE, '')") + onde).toString(),
                  QLatin1String(especie));
    }
    EXPECT_EQ(conta(QStringLiteral("MVGERAL"), QStringLiteral("TIPOMOV = '51'")), 25);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT FRETE FROM PEDIDOC")).toDouble(), 5);
    EXPECT_EQ(motor->Documento()->vItens->Count(), 25);
    // Only the first invoice's lines share the freight, by their value in
    // that invoice; the later invoices apportion nothing.
    for (const auto& [numero, frete, perc] :
         {std::tuple{"00000001", 5.0, 100.0}, std::tuple{"00000002", 0.0, 0.0}, std::tuple{"00000003", 0.0, 0.0}}) {
        const QString onde = QStringLiteral(" FROM NFSAIDI WHERE NUMNF = '%1'").arg(QLatin1String(numero));
        EXPECT_NEAR(banco.valor(QStringLiteral("SELECT SUM(VLRRATEIOFRETE)") + onde).toDouble(), frete, 0.001) << numero;
        EXPECT_NEAR(banco.valor(QStringLiteral("SELECT SUM(PERCRATEIOITEM)") + onde).toDouble(), perc, 0.001) << numero;
    }
    EXPECT_NEAR(banco.valor(QStringLiteral("SELECT MAX(VLRRATEIOFRETE) FROM NFSAIDI WHERE NUMNF = '00000001'"))
                    .toDouble(),
                0.5, 0.001);
}

// Freight of 5 entering the ICMS at the order's highest rate (and taxed
// other expenses): over 25 items of 10,00 at 18% on three forms, the first
// invoice carries them and each of its ten lines takes its share in that
// invoice's taxed goods (1/10) into its ICMS base, so the run's bases hold
// them once; the later invoices take none. An NF-e whose lines the order's
// taxed goods read lacks (only the first stored item keeps its ICMS rate)
// counts the freight once as well, not once a missing line.
struct CasoFreteIcmsFormularios {
    const char* nome;
    bool nfe;
    bool pedidoSemTributados;
    double outrasDespesas;
    double icmsPrimeira;  // each line's ICMS rounded into the running total
};
void PrintTo(const CasoFreteIcmsFormularios& c, std::ostream* os) { *os << c.nome; }

class FreteIcmsFormularios : public FormulariosFatura,
                             public ::testing::WithParamInterface<CasoFreteIcmsFormularios> {};

TEST_P(FreteIcmsFormularios, OFreteDoIcmsEntraNasLinhasDaNotaQueOCarrega)
{
    const CasoFreteIcmsFormularios& c = GetParam();
    prepara(25, 10, true, 0);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET TOTALRATEADO = 10"));
    if (c.pedidoSemTributados)
        banco.executar(QStringLiteral("UPDATE PEDIDOI SET ALIQICM = 0 WHERE ID_ITEM > 1"));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET FRETE = 5, OUTRASDESPESAS = %1").arg(c.outrasDespesas));
    banco.executar(QStringLiteral("UPDATE CDOPERC SET FRETEINCIDEICMS = 'S', OUTRASDESPESASTRIBUTADAS = 'S' "
                                  "WHERE CODOPER = '%1'")
                       .arg(cenario.codoper));
    parametros(QStringLiteral("PARATLM"), QStringLiteral("ICMSFRETEMAIORALIQUOTA = 'S'"));
    motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
    definirUsaNFe(*motor, c.nfe);
    entrada.cliente->SetInscest(QStringLiteral("ISENTO"));
    entrada.venda->vCabecalho->SetFrete(5);
    entrada.venda->vCabecalho->SetOutrasdespesas(c.outrasDespesas);
    visao.DefinirTexto(QStringLiteral("Frete"), QStringLiteral("5,00"));
    visao.DefinirTexto(QStringLiteral("OutrasDespesas"), formatoBR::numero(c.outrasDespesas, 2));
    for (const auto& item : entrada.venda->vItens->Itens()) {
        item->GetImpostos()->GetICMS()->SetAliquota(18);
        item->GetImpostos()->GetICMS()->SetBasePerc(100);
    }
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    const double primeira = 100 + 5 + c.outrasDespesas;
    for (const auto& [numero, linhas, base, icms] :
         {std::tuple{"00000001", 10, primeira, c.icmsPrimeira}, std::tuple{"00000002", 10, 100.0, 18.0},
          std::tuple{"00000003", 5, 50.0, 9.0}}) {
        const QString onde = QStringLiteral(" FROM NFSAIDI WHERE NUMNF = '%1'").arg(QLatin1String(numero));
        EXPECT_NEAR(banco.valor(QStringLiteral("SELECT SUM(VLRBASEICMS)") + onde).toDouble(), base, 0.001) << numero;
        for (const char* extremo : {"MIN", "MAX"})
            EXPECT_NEAR(banco.valor(QStringLiteral("SELECT %1(VLRBASEICMS)").arg(QLatin1String(extremo)) + onde)
                            .toDouble(),
                        base / linhas, 0.001)
                << numero << " " << extremo;
        const QString cabecalho = QStringLiteral(" FROM NFSAIDC WHERE NUMNF = '%1'").arg(QLatin1String(numero));
        EXPECT_NEAR(banco.valor(QStringLiteral("SELECT BASEICM") + cabecalho).toDouble(), base, 0.001) << numero;
        EXPECT_NEAR(banco.valor(QStringLiteral("SELECT TOTALICM") + cabecalho).toDouble(), icms, 0.001) << numero;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, FreteIcmsFormularios,
                         ::testing::Values(CasoFreteIcmsFormularios{"Papel", false, false, 0, 18.9},
                                           CasoFreteIcmsFormularios{"NFeComPedidoSemOsTributados", true, true, 0, 18.9},
                                           // 1,80 + 0,09 + 0,054 a line, the total rounded
                                           CasoFreteIcmsFormularios{"PapelComDespesasTributadas", false, false, 3,
                                                                    19.4}),
                         [](const ::testing::TestParamInfo<CasoFreteIcmsFormularios>& Info) {
                             return std::string(Info.param.nome);
                         });

// A failure on the third invoice leaves nothing: no invoice, item, stock,
// receivable or order change, and the counter as it was.
TEST_F(FormulariosFatura, FalhaDepoisDoSegundoFormularioNaoDeixaNada)
{
    prepara(25, 10, true, 6);
    banco.executar(QStringLiteral("CREATE EXCEPTION FALHA_INJETADA 'gravacao recusada'"));
    banco.executar(QStringLiteral("CREATE TRIGGER FALHA_NFSAIDC FOR NFSAIDC BEFORE INSERT AS BEGIN "
                                  "IF (NEW.NUMNF = '00000003') THEN EXCEPTION FALHA_INJETADA; END"));
    motor->Execucao().btOkClick();

    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("A operação será cancelada.\rMotivo: ")));
    EXPECT_TRUE(dialogos.textos().first().contains(QStringLiteral("gravacao recusada")));
    for (const char* tabela : {"NFSAIDC", "NFSAIDI", "MVGERAL", "DOCUREC", "MOVIMEN", "TRANSPNF"})
        EXPECT_EQ(conta(QLatin1String(tabela)), 0) << tabela;
    EXPECT_EQ(numerNF(), 0);
    EXPECT_EQ(faturado(), QStringLiteral("N"));
    EXPECT_EQ(visao.fechamentos, 0);
    EXPECT_FALSE(cn->InTransaction());
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("btOk")));
}

TEST_F(FormulariosFatura, CapacidadeDoFormulario)
{
    prepara(1, 10, true, 0);
    TFormulariosFatura f(*motor);
    EXPECT_EQ(f.FLinhasPorFormulario(), 10);
    EXPECT_FALSE(f.FNotaUnica());
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, SELECIONADO_IMPRESSO) "
                                  "VALUES (2, 'Gera Nota Unica', 'S')"));
    EXPECT_TRUE(f.FNotaUnica());
    for (const auto& [linhas, porFormulario, formularios] :
         {std::tuple{25, 10, 3}, std::tuple{20, 10, 2}, std::tuple{1, 10, 1}, std::tuple{0, 10, 1},
          std::tuple{3, 0, 3}})
        EXPECT_EQ(TFormulariosFatura::FNumeroFormularios(linhas, porFormulario), formularios)
            << linhas << "/" << porFormulario;

    banco.executar(QStringLiteral("UPDATE TABULANF SET TAMANHO = 0 WHERE NOME = 'Qtd. De Itens'"));
    EXPECT_THROW(
        {
            try {
                f.FLinhasPorFormulario();
            } catch (const std::exception& e) {
                EXPECT_TRUE(MensagemDe(e).startsWith(QStringLiteral("Sua nota fiscal não possui espaço para os ítens.")));
                throw;
            }
        },
        std::exception);
    banco.executar(QStringLiteral("DELETE FROM TABULANF"));
    EXPECT_THROW(f.FLinhasPorFormulario(), std::exception);
}

TEST_F(FormulariosFatura, MatrizDeParcelasPreenchidaELimpaPorInteiro)
{
    prepara(1, 10, true, 0);
    TFormulariosFatura f(*motor);
    const auto parcelas = [&](int Quantas) {
        auto col = std::make_unique<TColParcelas>();
        for (int i = 1; i <= Quantas; ++i)
            col->Adicionar(new TParcelas(QStringLiteral("DP"), 0, i, QDate(2027, 1, i), QString()));
        motor->Financeiro().FFormaPagamento()->GetCondicao().SetParcelas(std::move(col));
    };
    parcelas(5);
    f.PPreencheMatInfAoFinal();
    parcelas(3);
    f.PPreencheMatInfAoFinal();
    const auto& m = f.MatrizParcelas();
    EXPECT_EQ(m[0].Vencimento, QStringLiteral("01/01/2027"));
    EXPECT_DOUBLE_EQ(m[2].Valor, 3);
    for (int i = 3; i < TFormulariosFatura::kParcelasMatriz; ++i) {
        EXPECT_TRUE(m[i].Vencimento.isEmpty()) << i;
        EXPECT_DOUBLE_EQ(m[i].Valor, 0) << i;
    }
    parcelas(120);
    f.PPreencheMatInfAoFinal();
    EXPECT_DOUBLE_EQ(f.MatrizParcelas()[99].Valor, 100);
}

// Freight 10 over A (2 x 30,00) and B (1 x 40,00): A costs 33,00, B 44,00;
// an entry without product is skipped, a zero quantity keeps the unit price,
// an existing cost row is updated.
TEST_F(FormulariosFatura, CustoRateiaAsDespesasPeloValorDosItens)
{
    prepara(1, 10, true, 0);
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, PRECOCUSTO) "
                                  "VALUES ('01', 'A', '0000', 1) MATCHING (CODEMPRESA, CODPROD, CODGRADE)"));
    TFormulariosFatura f(*motor);
    f.PGravaCusto({{QStringLiteral("A"), QStringLiteral("0000"), 2, 30, 60},
                   {QStringLiteral("B"), QStringLiteral("0000"), 1, 40, 40},
                   {QString(), QStringLiteral("0000"), 1, 99, 99},
                   {QStringLiteral("C"), QStringLiteral("0000"), 0, 7, 0}},
                  0, 100, 0, 0, 10);
    const auto custo = [&](const char* Produto) {
        return banco.valor(QStringLiteral("SELECT PRECOCUSTO FROM COMPPROD WHERE CODEMPRESA = '01' AND CODPROD = '%1'")
                               .arg(QLatin1String(Produto)))
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(custo("A"), 33);
    EXPECT_DOUBLE_EQ(custo("B"), 44);
    EXPECT_DOUBLE_EQ(custo("C"), 7);
    EXPECT_EQ(conta(QStringLiteral("COMPPROD"), QStringLiteral("CODPROD = ''")), 0);
    EXPECT_EQ(conta(QStringLiteral("COMPPROD"), QStringLiteral("CODPROD = 'A'")), 1);
}

// The receivables of the order this one was imported from go with their
// movements while all are open; a settled one stops the billing.
TEST_F(FormulariosFatura, ReceberDoPedidoImportadoSaiSoQuandoAberto)
{
    prepara(1, 10, true, 0);
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET TIPOPEDIDOIMPORTADO = '55', CODPEDIDOIMPORTADO = '00000077'"));
    for (const char* doc : {"A1", "A2"}) {
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "SITUACAO, DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO) VALUES ('01', '00000001', "
                                      "'DP', '%1', '5500000077', '1', '2026-12-01', '2027-01-01', 10)")
                           .arg(QLatin1String(doc)));
        banco.executar(QStringLiteral("INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV) "
                                      "VALUES ('01', '00000001', 'DP', '%1', '1')")
                           .arg(QLatin1String(doc)));
    }
    TFormulariosFatura f(*motor);
    banco.executar(QStringLiteral("UPDATE DOCUREC SET SITUACAO = '2' WHERE CODDOCTO = 'A2'"));
    EXPECT_THROW(f.PExcluiReceberPedidoImportado(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001")),
                 std::exception);
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 2);
    banco.executar(QStringLiteral("UPDATE DOCUREC SET SITUACAO = '1'"));
    f.PExcluiReceberPedidoImportado(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001"));
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 0);
    EXPECT_EQ(conta(QStringLiteral("MOVIREC")), 0);
}

// Billing an order imported from a counter order takes the place of that
// order's receivables: open ones go, and a settled one (not an at-sight
// document) stops the billing with nothing written.
class ReceberOrigemFormularios : public FormulariosFatura, public ::testing::WithParamInterface<bool> {};

TEST_P(ReceberOrigemFormularios, FaturamentoDoPedidoImportadoSubstituiOReceberDaOrigem)
{
    const bool liquidado = GetParam();
    prepara(3, 10, true, 6);
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET TIPOPEDIDOIMPORTADO = '55', CODPEDIDOIMPORTADO = '00000077'"));
    banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                  "SITUACAO, DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO) VALUES ('01', '00000001', "
                                  "'DP', 'ORIGEM-A', '5500000077', '%1', '2026-12-01', '2027-01-01', 30)")
                       .arg(liquidado ? QStringLiteral("2") : QStringLiteral("1")));
    motor->Execucao().btOkClick();

    if (!liquidado) {
        EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(conta(QStringLiteral("DOCUREC"), QStringLiteral("NUMDOCORIG = '5500000077'")), 0);
        EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 3);
        EXPECT_EQ(faturado(), QStringLiteral("S"));
    } else {
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(QStringLiteral("A operação será cancelada.\rMotivo: Um ou mais dos documentos de "
                                               "contas a receber do pedido importado já foi total ou parcialmente "
                                               "liquidado.\r\nNão será possível gerar contas a receber.")));
        EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 0);
        EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 1);
        EXPECT_EQ(faturado(), QStringLiteral("N"));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ReceberOrigemFormularios, ::testing::Values(false, true),
                         [](const auto& Info) { return Info.param ? std::string("liquidado") : std::string("aberto"); });

// Billed without an invoice, a payment made only of the term gets
// receivables for the order's value less the used goods taken in exchange.
TEST_F(FormulariosFatura, SemNotaPagamentoSoAPrazoDeduzAsPermutas)
{
    prepara(3, 10, false, 0);
    motor->Preparacao().DefinirValorPermuta(4);
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 0);
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 3);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT SUM(VALORDOCTO) FROM DOCUREC")).toDouble(), 26);
}

// A payment made only of the term gets receivables for the invoice's whole
// value, its ST on the freight included.
TEST_F(FormulariosFatura, PagamentoSoAPrazoRecebeOValorDaNotaComOSTDoFrete)
{
    prepara(3, 10, true, 0);
    entrada.venda->TotalNF = 40;
    parametros(QStringLiteral("PARACAD"), QStringLiteral("SUBSTRIBSAIDA = 'S'"));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET FRETE = 10"));
    entrada.venda->vCabecalho->SetFrete(10);
    visao.DefinirTexto(QStringLiteral("Frete"), QStringLiteral("10,00"));
    visao.DefinirIndice(QStringLiteral("TipoFrete"), 1);
    entrada.venda->vCabecalho->SetTipofrete(QStringLiteral("2"));
    banco.executar(QStringLiteral("CREATE TRIGGER ST_NFSAIDC FOR NFSAIDC BEFORE INSERT AS BEGIN "
                                  "NEW.TOTALICMSSUBSTRIB = 3; NEW.BASESUBSTRIB = 30; END"));
    motor->Execucao().btOkClick();

    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 1) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    const double totalNF = banco.valor(QStringLiteral("SELECT TOTALNF FROM NFSAIDC")).toDouble();
    EXPECT_DOUBLE_EQ(totalNF, 41);
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 3);
    EXPECT_NEAR(banco.valor(QStringLiteral("SELECT SUM(VALORDOCTO) FROM DOCUREC")).toDouble(), totalNF, 0.001);
}

// One set of receivables per invoice: with the installation's setting
// each invoice of a two-form billing gets the term's installments for its
// own total (plus its retained ISS, less its items whose CFOP makes no
// receivables) under its own number, and records their term part; off,
// the order gets one set and its last invoice records it.
struct CasoReceberPorNota {
    const char* nome;
    bool porNota;
    bool cfopSemReceber;  // the last item's CFOP generates no receivables
    double issRetido;     // retained ISS stored on the second invoice
    bool parcelasDigitadas;  // 90,00 at 30 days and 60,00 at 60 typed in place of the term
    // Per invoice: receivables under its number, their sum, its TOTALAPRAZO.
    std::array<std::tuple<const char*, int, double, double>, 2> notas;
};

class ReceberPorNotaFormularios : public FormulariosFatura,
                                  public ::testing::WithParamInterface<CasoReceberPorNota> {};

TEST_P(ReceberPorNotaFormularios, CadaNotaTemOSeuReceber)
{
    const CasoReceberPorNota& caso = GetParam();
    prepara(15, 10, true, 0);
    parametros(QStringLiteral("PARAFAT"), caso.porNota ? QStringLiteral("UMRECEBERPORNOTA = 'S'")
                                                       : QStringLiteral("UMRECEBERPORNOTA = 'N'"));
    motor->Preparacao().DefinirUmReceberPorNotaAtivo(caso.porNota);
    if (caso.cfopSemReceber) {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO, NAOGERADIFAL, GERARECEBERCFOP) "
                                      "VALUES ('5949', 'OUTRA', 0, 'N') MATCHING (CFOP)"));
        banco.executar(QStringLiteral("CREATE TRIGGER CFOP_NFSAIDI FOR NFSAIDI BEFORE INSERT AS BEGIN "
                                      "IF (NEW.ID_ITEM = 15) THEN NEW.CFOP = '5949'; END"));
        parametros(QStringLiteral("PARANF"), QStringLiteral("GERARECEBERBASECFOP = 'S'"));
    }
    if (caso.issRetido > 0)
        banco.executar(QStringLiteral("CREATE TRIGGER ISS_NFSAIDC FOR NFSAIDC BEFORE INSERT AS BEGIN "
                                      "IF (NEW.NUMNF = '00000002') THEN NEW.VALORISSRETIDO = %1; END")
                           .arg(caso.issRetido));
    if (caso.parcelasDigitadas) {
        TCondicaoPagamento& condicao = motor->Financeiro().FFormaPagamento()->GetCondicao();
        condicao.SetCodPrazo(QString());
        auto parcelas = std::make_unique<TColParcelas>();
        parcelas->Adicionar(new TParcelas({}, 0, 90, QDate(2027, 1, 18), {}));
        parcelas->Adicionar(new TParcelas({}, 0, 60, QDate(2027, 2, 17), {}));
        condicao.SetParcelas(std::move(parcelas));
    }
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 2);
    // Typed installments: each invoice takes its share of each, on its date.
    if (caso.parcelasDigitadas) {
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(V, '|') FROM (SELECT CODDOCTO || ' ' || "
                                             "CAST(VALORDOCTO * 100 AS INTEGER) || ' ' || "
                                             "EXTRACT(MONTH FROM DT_VENCIMENTO) AS V FROM DOCUREC ORDER BY CODDOCTO)"))
                      .toString(),
                  QStringLiteral("00000001-A 6000 1|00000001-B 4000 2|00000002-A 3000 1|00000002-B 2000 2"));
    }
    for (const auto& [numero, quantos, soma, aPrazo] : caso.notas) {
        const QString onde = QStringLiteral("CODDOCTO STARTING WITH '%1'").arg(QLatin1String(numero));
        EXPECT_EQ(conta(QStringLiteral("DOCUREC"), onde), quantos) << numero;
        EXPECT_NEAR(banco.valor(QStringLiteral("SELECT COALESCE(SUM(VALORDOCTO), 0) FROM DOCUREC WHERE ") + onde)
                        .toDouble(),
                    soma, 0.001)
            << numero;
        EXPECT_NEAR(banco.valor(QStringLiteral("SELECT COALESCE(TOTALAPRAZO, 0) FROM NFSAIDC WHERE NUMNF = '%1'")
                                    .arg(QLatin1String(numero)))
                        .toDouble(),
                    aPrazo, 0.001)
            << numero;
        if (caso.porNota && quantos > 0) {
            EXPECT_EQ(conta(QStringLiteral("DOCUREC"),
                            onde + QStringLiteral(" AND OBSERVACAO = 'Ref. Nota %1/U do dia 19/12/2026'")
                                       .arg(QLatin1String(numero))),
                      quantos)
                << numero;
        }
    }
    // Every receivable of the run is the order's, under one movement number.
    EXPECT_EQ(conta(QStringLiteral("DOCUREC"), QStringLiteral("NUMDOCORIG <> '5100000001'")), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(DISTINCT NUMORD) FROM DOCUREC")).toInt(), 1);
    EXPECT_FALSE(cn->InTransaction());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReceberPorNotaFormularios,
    ::testing::Values(
        CasoReceberPorNota{"desligado", false, false, 0, false,
                           {std::tuple{"00000001", 3, 150.0, 0.0}, std::tuple{"00000002", 0, 0.0, 150.0}}},
        CasoReceberPorNota{"ligado", true, false, 0, false,
                           {std::tuple{"00000001", 3, 100.0, 100.0}, std::tuple{"00000002", 3, 50.0, 50.0}}},
        CasoReceberPorNota{"cfop_sem_receber", true, true, 0, false,
                           {std::tuple{"00000001", 3, 100.0, 100.0}, std::tuple{"00000002", 3, 40.0, 40.0}}},
        CasoReceberPorNota{"iss_retido", true, false, 5, false,
                           {std::tuple{"00000001", 3, 100.0, 100.0}, std::tuple{"00000002", 3, 55.0, 55.0}}},
        CasoReceberPorNota{"parcelas_digitadas", true, false, 0, true,
                           {std::tuple{"00000001", 2, 100.0, 100.0}, std::tuple{"00000002", 2, 50.0, 50.0}}}),
    [](const auto& Info) { return std::string(Info.param.nome); });

// With the integration on and the installation sending receivables, each
// new receivable is journaled after its movements; without that column in
// the integration settings nothing is.
class IntegracaoReceberFormularios : public FormulariosFatura, public ::testing::WithParamInterface<bool> {};

TEST_P(IntegracaoReceberFormularios, ReceberDaNotaVaiParaAIntegracao)
{
    const bool envia = GetParam();
    prepara(3, 10, true, 6);
    parametros(QStringLiteral("PARACAD"), QStringLiteral("USARINTEG = 'S'"));
    if (envia) {
        banco.executar(QStringLiteral("CREATE TABLE PARAINT (IMPRECEBER VARCHAR(1))"));
        banco.executar(QStringLiteral("INSERT INTO PARAINT (IMPRECEBER) VALUES ('S')"));
    }
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(conta(QStringLiteral("DOCUREC")), 3);
    const QString esperado =
        envia ? QStringLiteral("MOVIREC 01;NF;00000001-A;00000001;|DOCUREC 01;00000001;NF;00000001-A;|"
                               "MOVIREC 01;NF;00000001-B;00000001;|DOCUREC 01;00000001;NF;00000001-B;|"
                               "MOVIREC 01;NF;00000001-C;00000001;|DOCUREC 01;00000001;NF;00000001-C;")
              : QString();
    EXPECT_EQ(integracaoReceber(), esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, IntegracaoReceberFormularios, ::testing::Bool());

// An integrated sale's at-sight receivables move to the invoice number,
// with their movements and complements; one a bank holds keeps its number,
// and an order that is not an integrated sale moves nothing.
TEST_F(FormulariosFatura, ReceberDaVendaIntegradaPassaParaONumeroDaNota)
{
    prepara(1, 10, true, 0);
    for (const auto& [doc, banco_] : {std::pair{"00000001-A", "9999"}, std::pair{"00000001-B", "0001"}}) {
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "SITUACAO, DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, CODBANCO) VALUES ('00', "
                                      "'00000001', 'AV', '%1', '5100000001', '1', '2026-12-19', '2026-12-19', 10, '%2')")
                           .arg(QLatin1String(doc), QLatin1String(banco_)));
        banco.executar(QStringLiteral("INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV) "
                                      "VALUES ('00', '00000001', 'AV', '%1', '1')")
                           .arg(QLatin1String(doc)));
        banco.executar(QStringLiteral("INSERT INTO DOCURECPLU (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) "
                                      "VALUES ('00', '00000001', 'AV', '%1')")
                           .arg(QLatin1String(doc)));
    }
    visao.DefinirTexto(QStringLiteral("NumNotaFiscal"), QStringLiteral("00000123"));
    const auto codigos = [this](const QString& Tabela) {
        QStringList c;
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT TIPODOCTO || '/' || CODDOCTO FROM %1 ORDER BY 1").arg(Tabela);
        for (q.Open(); !q.Eof(); q.Next())
            c << q.Fields(0).AsString();
        return c;
    };
    TReceberFormulariosFatura(*motor).PTrocaNumeracaoDocumentosPLU();
    EXPECT_THAT(codigos(QStringLiteral("DOCUREC")), ElementsAre(QStringLiteral("AV/00000001-A"), QStringLiteral("AV/00000001-B")));

    banco.executar(QStringLiteral("UPDATE PEDIDOC SET TIPOINTEGRACAOVDA = 'PLU', CODINTEGRACAOVDA = 'V1'"));
    TReceberFormulariosFatura(*motor).PTrocaNumeracaoDocumentosPLU();
    for (const char* tabela : {"DOCUREC", "MOVIREC", "DOCURECPLU"})
        EXPECT_THAT(codigos(QLatin1String(tabela)), ElementsAre(QStringLiteral("AV/00000001-B"), QStringLiteral("NF/00000123-A"))) << tabela;
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// A billed invoice gives its number to the integrated sale's at-sight
// receivables only where the installation renumbers them.
class RenumeracaoPLUFormularios : public FormulariosFatura, public ::testing::WithParamInterface<bool> {};

TEST_P(RenumeracaoPLUFormularios, ReceberDaVendaIntegradaSoComAOpcaoDaInstalacao)
{
    const bool renumera = GetParam();
    if (renumera)
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\nRenumeraDocumentosPLU=S\n"));
    prepara(1, 10, true, 0);
    motor->Financeiro().DefinirFormaPagamento(nullptr);
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET TIPOINTEGRACAOVDA = 'PLU', CODINTEGRACAOVDA = 'V1'"));
    banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                  "SITUACAO, DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, CODBANCO) VALUES ('00', "
                                  "'00000001', 'AV', '00000001-A', '5100000001', '1', '2026-12-19', '2026-12-19', 10, "
                                  "'9999')"));
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT TIPODOCTO || '/' || CODDOCTO FROM DOCUREC WHERE CODEMPRESA = '00'"))
                  .toString(),
              renumera ? QStringLiteral("NF/00000001-A") : QStringLiteral("AV/00000001-A"));
}

INSTANTIATE_TEST_SUITE_P(Casos, RenumeracaoPLUFormularios, ::testing::Bool(),
                         [](const auto& Info) { return Info.param ? std::string("renumera") : std::string("mantem"); });

// Bank lines of the payment under an operation that asks for its bank
// integration (IntBan "3"): the clerk is asked before the billing, and the
// deposit is written only when the answer is Yes.
class BancoFormularios : public FormulariosFatura, public ::testing::WithParamInterface<bool> {};

TEST_P(BancoFormularios, DepositoSoComIntegracaoBancariaPedida)
{
    const bool integra = GetParam();
    for (auto& c : cenario.operacao)
        if (c.first == QLatin1String("INTBAN"))
            c.second = QStringLiteral("'3'");
    prepara(3, 10, true, 0);
    TFormaPagamentoMovanta& forma = *motor->Financeiro().FFormaPagamento();
    auto linha = std::make_unique<TFormaBanco>();
    linha->SetCodBanco(QStringLiteral("001"));
    linha->SetCodAgen(QStringLiteral("1234"));
    linha->SetConta(QStringLiteral("99"));
    linha->SetNumDoc(QStringLiteral("D1"));
    linha->SetValorMov(6);
    forma.Bancos().Adicionar(linha.release());
    banco.executar(QStringLiteral("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) "
                                  "VALUES ('001', '1234', '99', '01')"));
    forma.GetCondicao().SetValorTotal(24);
    dialogos.responder(integra);
    motor->Execucao().btOkClick();

    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 1) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialogos.textos().count(QStringLiteral("Deseja gerar integração bancária?")), 1);
    EXPECT_EQ(conta(QStringLiteral("MOVIBAN")), integra ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, BancoFormularios, ::testing::Values(true, false),
                         [](const auto& Info) { return Info.param ? std::string("sim") : std::string("nao"); });

// A sale return of three units worth 10 points each over a "55" order takes
// 30 points back.
TEST_F(FormulariosFatura, DevolucaoDevolveOsPontosDeBonus)
{
    for (auto& c : cenario.operacao)
        if (c.first == QLatin1String("TPOPERACAO"))
            c.second = QStringLiteral("'A'");
        else if (c.first == QLatin1String("DEVVENDA"))
            c.second = QStringLiteral("'S'");
    prepara(1, 10, true, 0);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET QUANTIDADE = 3.7"));
    banco.executar(QStringLiteral("UPDATE PRODUTODETALHE SET PONTOBONUS = 10 WHERE CODPROD = '000001'"));
    banco.executar(QStringLiteral("INSERT INTO COMPPEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, PONTOBONUS) "
                                  "VALUES ('01', '51', '00000001', '00000001', 0)"));
    entrada.campos.TipoPedidoDevol = QStringLiteral("55");
    TFormulariosFatura f(*motor);
    const int pontos = f.FCalculaPontoBonus();
    EXPECT_EQ(pontos, -30);
    f.PGravaPontoBonus(pontos);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT PONTOBONUS FROM COMPPEDIDOC")).toInt(), -30);
}

// A sale return billed with or without an invoice: its one question comes
// before the run, the run deducts the returned sale's receivables with it,
// and the return gets no receivables of its own from its payment term.
class DevolucaoFormularios : public FormulariosFatura, public ::testing::WithParamInterface<bool> {};

TEST_P(DevolucaoFormularios, DevolucaoDeVendaAbateOReceberDaVendaDevolvidaSemGerarReceber)
{
    for (auto& c : cenario.operacao)
        if (c.first == QLatin1String("DEVVENDA"))
            c.second = QStringLiteral("'S'");
    prepara(1, 10, GetParam(), 0);
    for (const auto& [docto, valor] : {std::pair{"DOC1", 100}, std::pair{"DOC2", 80}})
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO) VALUES ('01', "
                                      "'00000001', 'DP', '%1', '5100000009', %2, 0, 0, 0, '1')")
                           .arg(QLatin1String(docto))
                           .arg(valor));
    entrada.campos.TipoPedidoDevol = QStringLiteral("51");
    entrada.campos.CodPedidoDevol = QStringLiteral("00000009");
    visao.DefinirTexto(QStringLiteral("ValorNotaFiscal"), QStringLiteral("150,00"));
    dialogos.responder(true);

    motor->Execucao().btOkClick();

    EXPECT_EQ(faturado(), QStringLiteral("S"));
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), GetParam() ? 1 : 0);
    EXPECT_EQ(dialogos.textos(TipoMensagem::Pergunta).size(), 1) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(SITUACAO || '=' || CAST(VALORDEVOL AS INTEGER), ',') FROM "
                                         "(SELECT SITUACAO, VALORDEVOL FROM DOCUREC WHERE NUMDOCORIG = '5100000009' "
                                         "ORDER BY CODDOCTO)"))
                  .toString(),
              QStringLiteral("6=100,3=50"));
    EXPECT_EQ(conta(QStringLiteral("MOVIREC"), QStringLiteral("TIPOMOV = '09'")), 2);
    // The term "003" of the payment made no receivables for the return.
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 2);
    EXPECT_EQ(conta(QStringLiteral("MOVIREC")), 2);
    EXPECT_TRUE(motor->Financeiro().DevolucaoProcessada());
    if (motor->Financeiro().FFormaPagamento()) {
        EXPECT_FALSE(motor->Financeiro().FFormaPagamento()->SemReceber);
    }
    EXPECT_FALSE(cn->InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Casos, DevolucaoFormularios, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& I) {
                             return std::string(I.param ? "ComNota" : "SemNota");
                         });

TEST_F(FormulariosFatura, RotinasDeApoio)
{
    prepara(2, 10, true, 0);
    TFormulariosFatura f(*motor);
    for (const auto& [texto, resultado] : {std::pair{" 123 -A", "123"}, std::pair{" sem traço ", "sem traço"},
                                           std::pair{"-X", ""}})
        EXPECT_EQ(TFormulariosFatura::FTextoAteCaractere(QString::fromUtf8(texto), QLatin1Char('-')),
                  QString::fromUtf8(resultado));

    EXPECT_DOUBLE_EQ(f.FCalculaValorINSS(200, 11), 22);
    EXPECT_DOUBLE_EQ(f.AliquotaINSS(), 11);

    // Only the term: true; any cash with it: false.
    motor->Financeiro().FFormaPagamento()->GetCondicao().SetValorTotal(20);
    motor->Financeiro().FFormaPagamento()->ValorDinheiro = 0;
    EXPECT_TRUE(f.FSomenteReceber());
    motor->Financeiro().FFormaPagamento()->ValorDinheiro = 1;
    EXPECT_FALSE(f.FSomenteReceber());

    EXPECT_FALSE(f.FSomenteServicos());
    EXPECT_EQ(f.FQuantidadeItensProduto(), 2);
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000001'"));
    EXPECT_EQ(f.FQuantidadeItensProduto(), 1);
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S'"));
    EXPECT_TRUE(f.FSomenteServicos());

    banco.executar(QStringLiteral("UPDATE PEDIDOC SET CODORC = '000077'"));
    EXPECT_EQ(f.PRetornaCodOrc(QStringLiteral("00000001"), QStringLiteral("51"), QStringLiteral("01")),
              QStringLiteral("000077"));

    // The recipient complement: inserted, then updated.
    TComplnf complemento;
    complemento.SetCodempresa(QStringLiteral("01"));
    complemento.SetNumnf(QStringLiteral("00000009"));
    EXPECT_TRUE(f.FGravaComplnf(&complemento, QStringLiteral("U")));
    EXPECT_TRUE(f.FGravaComplnf(&complemento, QStringLiteral("U")));
    EXPECT_EQ(conta(QStringLiteral("COMPLNF"), QStringLiteral("NUMNF = '00000009' AND SERIE = 'U'")), 1);
    EXPECT_TRUE(f.FGravaComplnf(nullptr, QStringLiteral("U")));
}

// Two trade-ins of one product: both described with serial and value, their
// sum kept; with several forms each invoice subtracts its own only.
TEST_F(FormulariosFatura, PermutasDescritasESubtraidasPorNota)
{
    prepara(12, 10, true, 0);
    permutas({"'000011', 'U1', 'S1', 1234.5", "'000011', 'U2', 'S2', 0.5"});
    TFormulariosFatura f(*motor);
    EXPECT_EQ(f.FRetPermuta(QStringLiteral("000011")),
              QStringLiteral("TV USADA(Série: S1 - Valor: 1.234,50) / RADIO USADO(Série: S2 - Valor: 0,50)"));
    EXPECT_DOUBLE_EQ(f.TotalPermuta(), 1235);
    EXPECT_TRUE(f.FRetPermuta(QStringLiteral("000001")).isEmpty());
    EXPECT_DOUBLE_EQ(f.TotalPermuta(), 0);

    banco.executar(QStringLiteral("UPDATE CTPERMU SET VALORUSADO = 3"));
    motor->Financeiro().DefinirFormaPagamento(nullptr);
    motor->Execucao().btOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT TOTALNF FROM NFSAIDC WHERE NUMNF = '00000001'")).toDouble(),
                     100);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT TOTALNF FROM NFSAIDC WHERE NUMNF = '00000002'")).toDouble(),
                     14);
}

// A typed Série D number bills under it and moves the counter to it; one
// that already exists ends the run before anything is written.
TEST_F(FormulariosFatura, SerieDDigitadaFaturaComONumeroOuRecusaExistente)
{
    prepara(2, 10, true, 0);
    banco.executar(QStringLiteral("INSERT INTO TABULANFD (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) "
                                  "VALUES (1, 'Qtd. De Itens', 10, 'S')"));
    motor->Numeracao().DefinirLayoutNotaFiscal(QStringLiteral("TABULANFD"));
    motor->Numeracao().DefinirSerieAtual(QStringLiteral("D"));
    visao.DefinirIndice(QStringLiteral("rgTipoNota"), 1);
    visao.Habilitar(QStringLiteral("NumNotaFiscal"), true);
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
                                  "VALUES ('01', '00000077', 'D', '51', '00000099')"));
    visao.DefinirTexto(QStringLiteral("NumNotaFiscal"), QStringLiteral("77"));
    // The clerk confirms the "Série D" note each time.
    const QString serieD = QStringLiteral("O Tipo de Nota selecionado é \"Série D\". Deseja prosseguir?");
    dialogos.responder(true);
    motor->Execucao().btOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(serieD, QStringLiteral("Nota Fiscal já existente.")));
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    EXPECT_EQ(faturado(), QStringLiteral("N"));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("btOk")));
    EXPECT_EQ(visao.fechamentos, 0);

    dialogos.limpar();
    visao.DefinirTexto(QStringLiteral("NumNotaFiscal"), QStringLiteral("78"));
    dialogos.responder(true);
    motor->Execucao().btOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(serieD)) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC"), QStringLiteral("NUMNF = '00000078' AND SERIE = 'D'")), 1);
    EXPECT_EQ(conta(QStringLiteral("NFSAIDI"), QStringLiteral("NUMNF = '00000078' AND SERIE = 'D'")), 2);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMNFD FROM NUMERNF")).toInt(), 78);
    EXPECT_EQ(faturado(), QStringLiteral("S"));
}

// A complement of invoice 123 on series "1": COMPLNFE of series "01" refers
// to it; billing the same invoice again updates that row.
TEST_F(FormulariosFatura, ComplementoRefereANotaDeOrigemNaSeriePreenchida)
{
    prepara(1, 10, true, 0);
    TFormulariosFatura f(*motor);
    f.PGravaReferenciaComplemento(QStringLiteral("00000005"), QStringLiteral("1"), QStringLiteral("123"));
    f.PGravaReferenciaComplemento(QStringLiteral("00000005"), QStringLiteral("1"), QStringLiteral("124"));
    EXPECT_EQ(conta(QStringLiteral("COMPLNFE")), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMNFORIGCOMPL FROM COMPLNFE WHERE SERIE = '01'")).toString(),
              QStringLiteral("124"));

    // In the run: the invoice billed refers to the typed origin.
    visao.Habilitar(QStringLiteral("NotaComplemento"), true);
    visao.DefinirTexto(QStringLiteral("NotaComplemento"), QStringLiteral("123"));
    motor->Execucao().btOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMNFORIGCOMPL FROM COMPLNFE WHERE NUMNF = '00000001' "
                                         "AND SERIE = '0U'"))
                  .toString(),
              QStringLiteral("123"));
}

}  // namespace

// The lines a serial-number text or a wrapped description takes, and how
// the items are laid on the forms by their lines.
TEST_F(FormulariosFatura, LinhasDosItensEFormularios)
{
    using L = TLinhasFormularioFatura;
    for (const auto& [tamanho, linhas] :
         {std::pair{0, 0}, std::pair{1, 1}, std::pair{110, 1}, std::pair{111, 2}, std::pair{220, 2},
          std::pair{221, 3}})
        EXPECT_EQ(L::FLinhasSeries(QString(tamanho, QLatin1Char('9'))), linhas) << tamanho;

    const QStringList quebrado = L::FQuebraTexto(QString(95, QLatin1Char('x')), 40);
    EXPECT_EQ(quebrado.size(), 3);
    EXPECT_EQ(quebrado.last().size(), 15);
    EXPECT_THAT(L::FQuebraTexto(QStringLiteral("curto\n") + QString(41, QLatin1Char('y')), 40),
                ElementsAre(QStringLiteral("curto"), QString(40, QLatin1Char('y')), QStringLiteral("y")));
    EXPECT_THAT(L::FQuebraTexto(QStringLiteral("qualquer"), 0), IsEmpty());
    // An empty line still takes its blank, as the printouts join them.
    EXPECT_EQ(L::FJuntaLinhas({QStringLiteral(" LINHA 1 "), QString(), QStringLiteral("LINHA 3  ")}),
              QStringLiteral("LINHA 1   LINHA 3"));
    // A description of several lines is one paragraph cut to the width.
    EXPECT_THAT(L::FLinhasDescricaoAvulsa(QStringLiteral("PARAFUSO\r\nINOX M8\nX 40"), 10),
                ElementsAre(QStringLiteral("PARAFUSO I"), QStringLiteral("NOX M8 X 4"), QStringLiteral("0")));

    const auto cortes = [](const QList<int>& Linhas, int Capacidade) {
        QList<QPair<int, int>> r;
        for (const auto& f : L::FCortaFormularios(Linhas, Capacidade))
            r << qMakePair(f.Inicio, f.Quantos);
        return r;
    };
    using P = QList<QPair<int, int>>;
    // Items with a lot line at 4 a form: A (2) and B, then C (2) and D.
    EXPECT_EQ(cortes({2, 1, 2, 1}, 4), (P{{0, 2}, {2, 2}}));
    EXPECT_EQ(cortes(QList<int>(25, 1), 10), (P{{0, 10}, {10, 10}, {20, 5}}));
    // An item longer than a form takes one of its own and is never lost.
    EXPECT_EQ(cortes({3, 12, 3}, 10), (P{{0, 1}, {1, 1}, {2, 1}}));
    // Grouped products after the first stay with their group.
    EXPECT_EQ(cortes({1, 0, 0, 1}, 1), (P{{0, 3}, {3, 1}}));
    EXPECT_EQ(cortes({}, 10), (P{{0, 0}}));

    EXPECT_EQ(L::FPaginasNotaUnica(QList<int>(15, 1), 10),
              (QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2}));
    // An item that does not fit in the rest of a form starts the next one.
    EXPECT_EQ(L::FPaginasNotaUnica({4, 4, 4, 1}, 10), (QList<int>{1, 1, 2, 2}));
    // A grouped row after the one that fills the form stays on its form.
    EXPECT_EQ(L::FPaginasNotaUnica({3, 0, 1}, 3), (QList<int>{1, 1, 2}));

    // With subtotals by tax group the items go by code and rate, and each
    // change of group takes a line: at 3 a form A, A and A's subtotal fill
    // the first form. The rate counts to two decimals.
    const L::TChaveIcms a{QStringLiteral("000"), 18}, b{QStringLiteral("020"), 12};
    const struct {
        const char* nome;
        QList<int> linhas;
        QList<L::TChaveIcms> grupos;
        QList<int> paginas;
    } subtotais[] = {
        {"grupos alternados", {1, 1, 1, 1}, {b, a, b, a}, {2, 1, 2, 1}},
        {"um grupo so", {1, 1, 1, 1}, {a, a, a, a}, {1, 1, 1, 2}},
        {"aliquota de tres casas", {1, 1}, {a, {QStringLiteral("000"), 18.001}}, {1, 1}},
        {"mesmo codigo, outra aliquota", {1, 1, 1}, {a, {QStringLiteral("000"), 7}, a}, {1, 1, 2}},
        {"subtotal na ultima linha", {2, 1, 1}, {a, b, b}, {1, 2, 2}},
        // The last item of a group never ends on a form's last line: its
        // subtotal would open the next form alone.
        {"ultimo do grupo na ultima linha", {1, 1, 1, 1}, {a, a, a, b}, {1, 1, 2, 3}},
        {"ultimo da nota na ultima linha", {1, 1, 1}, {a, a, a}, {1, 1, 2}},
        {"ultimo de varias linhas", {1, 2, 1}, {a, a, b}, {1, 2, 3}},
        {"item que enche o formulario fica nele", {3, 1}, {a, b}, {1, 2}},
    };
    for (const auto& c : subtotais)
        EXPECT_EQ(L::FPaginasNotaUnica(c.linhas, 3, c.grupos), c.paginas) << c.nome;

    // With a services section the services fill their own lines of each
    // form (2 here), and the goods theirs (3), subtotals included: the
    // goods a, a and b go on forms 1, 1 and 2, the services of 2, 1 and 1
    // lines on 1, 2 and 2.
    EXPECT_EQ(L::FPaginasNotaUnicaServicos({1, 2, 1, 1, 1, 1}, {false, true, false, true, true, false}, 3, 2,
                                           {a, a, b, a, a, a}),
              (QList<int>{1, 1, 2, 2, 2, 1}));
}

// A quote's descriptions: the proposal memo's lines, and forms of up to 33
// lines with one more for each form.
TEST_F(FormulariosFatura, LinhasEFormulariosDeUmOrcamento)
{
    using L = TLinhasFormularioFatura;
    const QString palavra65 = QString(65, QLatin1Char('A'));
    const struct {
        const char* nome;
        QString texto;
        int linhas;
    } memos[] = {
        {"vazio", QString(), 1},
        {"uma linha cheia", palavra65, 1},
        {"a palavra seguinte desce", QString(60, QLatin1Char('A')) + QStringLiteral(" BBBBB"), 2},
        {"linhas proprias", QStringLiteral("UM\rDOIS\r\nTRES"), 3},
        {"palavra maior que o memo", QString(140, QLatin1Char('A')), 3},
    };
    for (const auto& m : memos)
        EXPECT_EQ(L::FLinhasMemoProposta(m.texto), m.linhas) << m.nome;

    const auto cortes = [](const QList<int>& Linhas) {
        QList<QPair<int, int>> r;
        for (const auto& f : L::FCortaFormulariosOrcamento(Linhas))
            r << qMakePair(f.Inicio, f.Quantos);
        return r;
    };
    using P = QList<QPair<int, int>>;
    // 20 + 0 + 1 and 10 + 20 + 1 fit; 5 + 30 + 1 passes 33.
    EXPECT_EQ(cortes({20, 10, 5}), (P{{0, 2}, {2, 1}}));
    EXPECT_EQ(cortes({16, 16, 1}), (P{{0, 2}, {2, 1}}));
    // A description longer than a form still takes the first one.
    EXPECT_EQ(cortes({40, 1}), (P{{0, 1}, {1, 1}}));
    EXPECT_EQ(cortes({}), (P{{0, 0}}));
}

// An order imported from a quote is laid on its forms by the quote's
// descriptions: 20, 10 and 5 lines make two invoices; a quote without
// descriptions is refused and nothing is written.
TEST_F(FormulariosFatura, PedidoDeOrcamentoFaturaPelasDescricoesDoOrcamento)
{
    prepara(3, 40, true, 0);
    entrada.importadoDeOrcamento = true;
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET CODORC = '00000077'"));
    motor->Execucao().btOkClick();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_EQ(dialogos.textos().first(),
              QStringLiteral("A operação será cancelada.\rMotivo: Sua Nota Fiscal não poderá ser impressa. O "
                             "orçamento 00000077 não possui descrição correta para seus ítens. Favor verificar."));
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 0);
    EXPECT_EQ(faturado(), QStringLiteral("N"));

    dialogos.limpar();
    int id = 1;
    for (int linhas : {20, 10, 5}) {
        QStringList texto;
        for (int i = 1; i <= linhas; ++i)
            texto << QStringLiteral("LINHA %1").arg(i);
        banco.executar(QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, "
                                      "DESCLIVRE) VALUES ('01', '99', '00000077', '%1', %2, '%3 UNITARIO 10,00')")
                           .arg(QStringLiteral("%1").arg(id, 6, 10, QLatin1Char('0')))
                           .arg(id)
                           .arg(texto.join(QLatin1Char('\r'))));
        ++id;
    }
    motor->Execucao().btOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 2);
    EXPECT_EQ(conta(QStringLiteral("NFSAIDI"), QStringLiteral("NUMNF = '00000001'")), 2);
    EXPECT_EQ(conta(QStringLiteral("NFSAIDI"), QStringLiteral("NUMNF = '00000002'")), 1);
}

// With a services section the goods and the services fill their own
// lines of each form; a service item takes the lines of its layout rows,
// its description wrapped to the description row.
TEST_F(FormulariosFatura, LinhasEFormulariosDaSecaoDeServicos)
{
    using L = TLinhasFormularioFatura;
    const auto cortes = [](const QList<int>& Linhas, const QList<bool>& Servico, int Bens, int Servicos) {
        QList<QPair<int, int>> r;
        for (const auto& f : L::FCortaFormulariosServicos(Linhas, Servico, Bens, Servicos))
            r << qMakePair(f.Inicio, f.Quantos);
        return r;
    };
    using P = QList<QPair<int, int>>;
    const struct {
        const char* nome;
        QList<int> linhas;
        QList<bool> servico;
        int bens, servicos;
        P formularios;
    } casos[] = {
        {"servicos depois dos bens", {1, 1, 2, 2, 2}, {false, false, true, true, true}, 10, 4, {{0, 4}, {4, 1}}},
        {"bens passam a capacidade", {1, 1, 1, 3}, {false, false, false, true}, 2, 3, {{0, 2}, {2, 2}}},
        {"so servicos", {3, 3, 3}, {true, true, true}, 10, 6, {{0, 2}, {2, 1}}},
        {"servico maior que o formulario", {5, 1}, {true, false}, 10, 3, {{0, 2}}},
        {"sem itens", {}, {}, 10, 3, {{0, 0}}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(cortes(c.linhas, c.servico, c.bens, c.servicos), c.formularios) << c.nome;

    prepara(1, 10, true, 0);
    int codigo = 0;
    auto servico = [&](CampoTabulacao c) {
        c.codigo = c.posicao = ++codigo;
        inserirCampo(cn.get(), QStringLiteral("TABULASERVICO"), c);
    };
    servico({.nome = QStringLiteral("Codigo"), .produto = QStringLiteral("S"), .linha = 0, .tamanho = 6,
             .tipo = QStringLiteral("A")});
    servico({.nome = QStringLiteral("Descricao Avulsa"), .produto = QStringLiteral("S"), .linha = 1, .tamanho = 10});
    servico({.nome = QStringLiteral("Total"), .linha = 5, .tamanho = 10, .tipo = QStringLiteral("A")});
    TLinhasFormularioFatura l(*motor);
    // Line 1 plus two more lines of a 25-character description at 10.
    banco.executar(QStringLiteral("UPDATE PRODUTO SET DESCRICAO = 'SERVICO DE MANUTENCAO GER' WHERE CODPROD = "
                                  "'000001'"));
    EXPECT_EQ(l.FCalculaLinhasItemServico(QStringLiteral("000001"), 1), 4);
    banco.executar(QStringLiteral("UPDATE PRODUTO SET DESCRICAO = 'CURTO' WHERE CODPROD = '000001'"));
    EXPECT_EQ(l.FCalculaLinhasItemServico(QStringLiteral("000001"), 1), 2);
}

// A layout with a services section needs the service lines of a form: the
// billing is refused without them; with them goods and services fill their
// own lines, two goods and three services at two a form making two
// invoices.
TEST_F(FormulariosFatura, SecaoDeServicosFaturaComAsLinhasDosServicos)
{
    prepara(5, 10, true, 0);
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO, FIXO) "
                                  "VALUES (2, 'Serviços', 0, 'S', 'S')"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD IN ('000003', '000004', "
                                  "'000005')"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET ALIQISS = 5 WHERE CODPROD > '000002'"));
    for (TPedidoi& i : entrada.pedidoI)
        if (i.GetCodprod() > QLatin1String("000002"))
            i.SetAliqiss(5);
    // The clerk bills goods and services on one invoice.
    dialogos.responder(true);
    motor->Execucao().btOkClick();
    ASSERT_EQ(dialogos.textos().size(), 2);
    EXPECT_EQ(dialogos.textos().last(),
              QStringLiteral("A operação será cancelada.\rMotivo: Não localizou o campo \"QuantidadeItens\" do "
                             "tabulador de Serviços de NF.\rNão será possível gerar esta Nota Fiscal."));
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 0);

    dialogos.limpar();
    CampoTabulacao quantidade{.posicao = 1, .nome = QStringLiteral("QuantidadeItens"), .fixo = QStringLiteral("S"),
                              .tamanho = 2, .tipo = QStringLiteral("A"), .codigo = 1};
    inserirCampo(cn.get(), QStringLiteral("TABULASERVICO"), quantidade);
    dialogos.responder(true);
    motor->Execucao().btOkClick();
    EXPECT_EQ(dialogos.textos().size(), 1) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 2);
    EXPECT_EQ(conta(QStringLiteral("NFSAIDI"), QStringLiteral("NUMNF = '00000001'")), 4);
    EXPECT_EQ(conta(QStringLiteral("NFSAIDI"), QStringLiteral("NUMNF = '00000002'")), 1);
}

// "Gera Nota Unica" with a services section: one invoice whose two goods
// take the first form's item lines and whose three services, at two
// service lines a form, fill the first form's service lines and one of the
// second's; the next run starts after the second form.
TEST_F(FormulariosFatura, NotaUnicaComSecaoDeServicosPaginaOsServicosPelasSuasLinhas)
{
    prepara(5, 10, true, 0);
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO, FIXO) "
                                  "VALUES (2, 'Serviços', 0, 'S', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, SELECIONADO_IMPRESSO, FIXO) "
                                  "VALUES (3, 'Gera Nota Unica', 'S', 'S')"));
    inserirCampo(cn.get(), QStringLiteral("TABULASERVICO"),
                 {.posicao = 1, .nome = QStringLiteral("QuantidadeItens"), .fixo = QStringLiteral("S"), .tamanho = 2,
                  .tipo = QStringLiteral("A"), .codigo = 1});
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD IN ('000003', '000004', "
                                  "'000005')"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET ALIQISS = 5 WHERE CODPROD > '000002'"));
    for (TPedidoi& i : entrada.pedidoI)
        if (i.GetCodprod() > QLatin1String("000002"))
            i.SetAliqiss(5);
    const int formulario = banco.valor(QStringLiteral("SELECT NUMFORMULARIO FROM PARATLM")).toInt();
    dialogos.responder(true);
    motor->Execucao().btOkClick();

    EXPECT_EQ(dialogos.textos().size(), 1) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODPROD || ':' || PAGINA || ':' || NUMFORMULARIO) FROM "
                                         "(SELECT CODPROD, CAST(PAGINA AS INTEGER) AS PAGINA, CAST(NUMFORMULARIO "
                                         "- %1 AS INTEGER) AS NUMFORMULARIO FROM NFSAIDI ORDER BY CODPROD)")
                              .arg(formulario))
                  .toString()
                  .toStdString(),
              "000001:1:0,000002:1:0,000003:1:0,000004:1:0,000005:2:1");
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMFORMULARIO FROM PARATLM")).toInt(), formulario + 2);
}

// An item's lot and ANVISA lines count only when the layout prints them;
// its free description wrapped to the layout's width adds the lines beyond
// the first.
TEST_F(FormulariosFatura, LinhasDeLoteAnvisaEDescricao)
{
    prepara(2, 10, true, 0);
    TLinhasFormularioFatura l(*motor);
    EXPECT_EQ(l.FLinhasItens(), (QList<int>{1, 1}));

    loteDoPrimeiroItem("L1");
    banco.executar(QStringLiteral("UPDATE PRODUTO SET CAMPOLIVRE3 = 'MS 123' WHERE CODPROD = '000002'"));
    banco.executar(QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, "
                                  "LINHA1, LINHA2) VALUES ('01', '51', '00000001', '000002', 2, '%1', '%2')")
                       .arg(QString(30, QLatin1Char('a')), QString(30, QLatin1Char('b'))));
    // Nothing printed: still one line each.
    EXPECT_EQ(l.FLinhasItens(), (QList<int>{1, 1}));

    parametros(QStringLiteral("PARAFAT"), QStringLiteral("CONTROLELOTE = 'S', USAANVISA = 'S'"));
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, LINHA, SELECIONADO_IMPRESSO) VALUES "
                                  "(3, 'Lote Simples', 20, 1, 'S')"));
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, LINHA, SELECIONADO_IMPRESSO) VALUES "
                                  "(4, 'ANVISA', 20, 1, 'S')"));
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES "
                                  "(5, 'Descricao Avulsa', 25, 'S')"));
    // 000001: its line and the lot line; its product description fits.
    // 000002: its line, ANVISA, and 61 characters at 25 a line (2 more).
    EXPECT_EQ(l.FLinhasItens(), (QList<int>{2, 4}));

    banco.executar(QStringLiteral("UPDATE TABULANF SET LINHA = 0 WHERE NOME IN ('Lote Simples', 'ANVISA')"));
    EXPECT_EQ(l.FLinhasItens(), (QList<int>{1, 3}));
}

// A long free description pushes the next items onto forms of their own:
// three items at 4 lines a form, the second taking 4 lines, make three
// invoices.
TEST_F(FormulariosFatura, ItensCortadosEmNotasPelasSuasLinhas)
{
    prepara(3, 4, true, 0);
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES "
                                  "(5, 'DESCRICAO AVULSA', 10, 'S')"));
    banco.executar(QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, "
                                  "DESCLIVRE) VALUES ('01', '51', '00000001', '000002', 2, '%1')")
                       .arg(QString(40, QLatin1Char('d'))));
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(numerNF(), 3);
    for (const auto& [numero, produto] : {std::pair{"00000001", "000001"}, std::pair{"00000002", "000002"},
                                          std::pair{"00000003", "000003"}})
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODPROD) FROM NFSAIDI WHERE NUMNF = '%1'")
                                  .arg(QLatin1String(numero)))
                      .toString(),
                  QLatin1String(produto))
            << numero;
    EXPECT_EQ(conta(QStringLiteral("MVGERAL"), QStringLiteral("TIPOMOV = '51'")), 3);
}

// Medicines print their ANVISA line under them: seven items at 10 lines a
// form, four of them with ANVISA data, take 11 lines; the seventh, a
// medicine, would start on the first form's last line, and goes with its
// ANVISA line to a second invoice.
TEST_F(FormulariosFatura, LinhasAnvisaLevamOUltimoMedicamentoAOutraNota)
{
    prepara(7, 10, true, 0);
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("USAANVISA = 'S'"));
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, LINHA, SELECIONADO_IMPRESSO) VALUES "
                                  "(5, 'ANVISA', 20, 1, 'S')"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET CAMPOLIVRE1 = 'MS 1.0573' "
                                  "WHERE CODPROD IN ('000001', '000003', '000005', '000007')"));
    EXPECT_EQ(TLinhasFormularioFatura(*motor).FLinhasItens(), (QList<int>{2, 1, 2, 1, 2, 1, 2}));
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(numerNF(), 2);
    EXPECT_EQ(conta(QStringLiteral("NFSAIDI"), QStringLiteral("NUMNF = '00000001'")), 6);
    EXPECT_EQ(conta(QStringLiteral("NFSAIDI"), QStringLiteral("NUMNF = '00000002' AND CODPROD = '000007'")), 1);
}

// The lines an item's ANVISA, lot and serial rows add are the lines they
// print under it: the row's line feeds, the first ending the item's own
// line, then its text. An ANVISA row of size 0 prints no text, and its
// feeds go with every item, medicine or not. Item 000001 has a lot and a
// serial number, 000002 ANVISA data.
TEST_F(FormulariosFatura, LinhasDasLinhasDeLoteAnvisaESeriesComoImprimem)
{
    prepara(2, 10, true, 0);
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("CONTROLELOTE = 'S', USAANVISA = 'S', CONTROLESERIE = 'S'"));
    loteDoPrimeiroItem("L1");
    seriePrimeiroItem();
    banco.executar(QStringLiteral("UPDATE PRODUTO SET CAMPOLIVRE3 = 'MS 123' WHERE CODPROD = '000002'"));
    // Item 1 has three lots and a trade-in.
    for (const char* lote : {"L2", "L3"})
        loteDoPrimeiroItem(lote);
    permutas({"'000001', 'U1', 'S1', 50"});
    const struct {
        const char* nome;
        const char* campo;
        int linha;
        int tamanho;
        const char* rotulo;
        QList<int> linhas;
    } casos[] = {
        {"ANVISA na linha seguinte", "ANVISA", 1, 20, "", {1, 2}},
        {"ANVISA duas linhas abaixo", "ANVISA", 2, 20, "", {2, 3}},
        {"ANVISA sem tamanho", "ANVISA", 1, 0, "", {1, 1}},
        {"ANVISA sem tamanho tres linhas abaixo", "ANVISA", 3, 0, "", {3, 3}},
        {"lote na linha seguinte", "Lote Simples", 1, 20, "", {2, 1}},
        {"lote duas linhas abaixo", "Lote Simples/Quant.", 2, 20, "", {3, 1}},
        {"series na linha seguinte", "Número de Séries", 1, 0, "", {2, 1}},
        {"series duas linhas abaixo", "Número de Séries", 2, 0, "", {3, 1}},
        // "Séries -> SN0001" in lines of 8 characters.
        {"series com rotulo em linhas curtas", "Número de Séries", 1, 8, "Séries", {3, 1}},
        // One line a lot, whatever the row's line.
        {"tres lotes por numero de lote", "Número de Lote", 1, 20, "", {4, 1}},
        {"numero de lote na linha 0", "Número de Lote", 0, 20, "", {4, 1}},
        // The grade text after the row's line feeds, on a line of its own.
        {"grade na mesma linha", "GRADE", 0, 20, "", {1, 1}},
        {"grade na linha seguinte", "GRADE", 1, 20, "", {2, 2}},
        {"grade duas linhas abaixo", "GRADE", 2, 20, "", {3, 3}},
        {"total da permuta na linha seguinte", "TOTAL PERMUTA", 1, 0, "", {2, 1}},
        {"total da permuta duas linhas abaixo", "TOTAL PERMUTA", 2, 0, "", {3, 2}},
        {"total da permuta na mesma linha", "TOTAL PERMUTA", 0, 0, "", {1, 1}},
        // The trade-ins print on the item's line, with no line feeds.
        {"permuta duas linhas abaixo", "PERMUTA", 2, 0, "", {1, 1}},
    };
    for (const auto& c : casos) {
        banco.executar(QStringLiteral("DELETE FROM TABULANF WHERE POSICAO > 1"));
        campoNota({.nome = QString::fromUtf8(c.campo), .produto = "S", .linha = c.linha, .coluna = 5,
                   .tamanho = c.tamanho, .rotulo = QString::fromUtf8(c.rotulo)});
        EXPECT_EQ(TLinhasFormularioFatura(*motor).FLinhasItens(), c.linhas) << c.nome;
    }
}

// The lines an item's rows print, walked in their order: a row ends the
// item's line only as the last row or by its own line feeds; the lines of
// a typed product's own description; the free description printing one
// line on each line from its row on.
TEST(LinhasImpressasItem, ContamAsLinhasQueAsLinhasDoLeiauteTerminam)
{
    struct Campo {
        const char* nome;
        int linha = 0;
        int tamanho = 0;
        const char* tipo = "M";
    };
    TLinhasFormularioFatura::TImpressaoItem medicamento;
    medicamento.Anvisa = true;
    medicamento.Series = QStringLiteral("SN0001");
    TLinhasFormularioFatura::TImpressaoItem digitado;
    digitado.Digitado = digitado.DescricaoPropria = true;
    digitado.Linha2 = QStringLiteral("SEGUNDA");
    digitado.Linha3 = QStringLiteral("TERCEIRA");
    TLinhasFormularioFatura::TImpressaoItem descrito;
    descrito.Descricao = 3;
    const struct {
        const char* nome;
        std::vector<Campo> campos;
        const TLinhasFormularioFatura::TImpressaoItem& item;
        int linhas;
    } casos[] = {
        {"valor por ultimo", {{"Codigo", 0, 6, "A"}, {"Valor Total"}}, medicamento, 1},
        {"sem linha terminada", {{"Valor Total"}, {"Descricao Alterada"}}, medicamento, 1},
        {"anvisa e series abaixo", {{"Valor Total"}, {"ANVISA", 1, 20}, {"Número de Séries", 1}}, medicamento, 4},
        {"anvisa abaixo e valor por ultimo", {{"ANVISA", 1, 20}, {"Valor Total"}}, medicamento, 3},
        {"anvisa sem o uso da filial", {{"ANVISA", 1, 20}, {"Valor Total"}}, digitado, 1},
        {"series em branco terminam a linha", {{"GRADE", 1, 10}, {"Número de Séries"}}, digitado, 2},
        {"grade e total da permuta", {{"GRADE", 1, 10}, {"TOTAL PERMUTA", 1}, {"Valor Total"}}, digitado, 3},
        {"descricao propria em tres linhas", {{"Descrição Avulsa 1"}, {"Descrição Avulsa 2"}, {"Descrição Avulsa 3"}},
         digitado, 3},
        {"produto do cadastro", {{"Descrição Avulsa 1"}, {"Descrição Avulsa 2"}, {"Descrição Avulsa 3"}}, medicamento,
         1},
        {"descricao ao lado das linhas", {{"DESCRICAO AVULSA", 0, 10}, {"GRADE", 1, 10}, {"Valor Total"}}, descrito,
         3},
        {"descricao depois das linhas", {{"Valor Total"}, {"GRADE", 2, 10}, {"Descricao Avulsa", 0, 10}}, descrito,
         5},
    };
    for (const auto& c : casos) {
        QList<TLinhaTabulacao> campos;
        for (const Campo& campo : c.campos) {
            TLinhaTabulacao l;
            l.SetNome(QString::fromUtf8(campo.nome));
            l.SetLinha(campo.linha);
            l.SetTamanho(campo.tamanho);
            l.SetTipo(QLatin1String(campo.tipo));
            campos << l;
        }
        const bool usaAnvisa = &c.item == &medicamento;
        EXPECT_EQ(TLinhasFormularioFatura::FLinhasImpressasItem(campos, usaAnvisa, c.item), c.linhas) << c.nome;
    }
}

// The printed lines of each form: the lines after the invoice number, which
// opens each form, blank lines included.
static QList<QStringList> linhasPorFormulario(const QString& Arquivo)
{
    QFile obtido(Arquivo);
    EXPECT_TRUE(obtido.open(QIODevice::ReadOnly));
    static const QRegularExpression linha(QStringLiteral("^\\[Pag\\d+,Lin\\d+\\]=(.*)$"));
    QList<QStringList> formularios;
    for (const QString& l : QString::fromUtf8(obtido.readAll()).split(QLatin1Char('\n'))) {
        const auto m = linha.match(l);
        if (!m.hasMatch())
            continue;
        const QString texto = m.captured(1).simplified();
        static const QRegularExpression numero(QStringLiteral("^\\d{8}$"));
        if (numero.match(texto).hasMatch())
            formularios.append(QStringList());
        else if (!formularios.isEmpty())
            formularios.last() << texto;
    }
    return formularios;
}

// Rows printed under the item, on forms of four lines: every form prints
// its "TOTAL" on the line after its four item lines.
// - ANVISA data two lines under the item: a medicine takes three lines and
//   another item two, so each item goes on an invoice of its own. Counted
//   as one line more for a medicine, two items would go on each form and
//   print five lines on it.
// - The grade on the line under each item: every item takes two lines, so
//   two items go on each invoice. Counted as one line, the four items would
//   go on one form and print eight lines.
// - ANVISA data on the line under each item and "Valor Total" after it,
//   ending the line it prints on: a medicine takes three lines.
// - ANVISA data and serial numbers each on the line under the item: the
//   serial row's line feed ends the ANVISA line, so a medicine with a serial
//   number takes four lines and one without three.
struct CasoLinhasAbaixoDoItem {
    const char* nome;
    bool anvisa;
    CampoTabulacao antesDoValor;  // a row before "Valor Total" (none when unnamed)
    std::vector<CampoTabulacao> depoisDoValor;
    int notas;
    QStringList inicio;  // the first lines of the first form
    QStringList segundo;  // the first lines of the second form (none when empty)
    bool serie = false;   // item 000001 has the serial number SN0001
};
class LinhasAbaixoDoItem : public FormulariosFatura, public ::testing::WithParamInterface<CasoLinhasAbaixoDoItem> {};

TEST_P(LinhasAbaixoDoItem, NaoPassaDoFormulario)
{
    const CasoLinhasAbaixoDoItem& caso = GetParam();
    prepara(4, 4, true, 0);
    if (caso.anvisa) {
        parametros(QStringLiteral("PARAFAT"), QStringLiteral("USAANVISA = 'S'"));
        banco.executar(
            QStringLiteral("UPDATE PRODUTO SET CAMPOLIVRE1 = 'MS 1.0573' WHERE CODPROD IN ('000001', '000003')"));
    }
    if (caso.serie) {
        parametros(QStringLiteral("PARAFAT"), QStringLiteral("CONTROLESERIE = 'S'"));
        seriePrimeiroItem();
    }
    campoNota({.nome = "Numero Nota Fiscal", .coluna = 50});
    campoNota({.nome = "Codigo", .produto = "S", .linha = 1, .coluna = 1, .tipo = "A", .tabela = "NFSaidI",
               .campo = "CODPROD"});
    if (!caso.antesDoValor.nome.isEmpty())
        campoNota(caso.antesDoValor);
    campoNota({.nome = "Valor Total", .produto = "S", .coluna = 20, .tamanho = 10, .decimais = 2});
    for (const CampoTabulacao& campo : caso.depoisDoValor)
        campoNota(campo);
    campoNota({.nome = "CAMPOLIVRE1", .coluna = 1, .rotulo = "TOTAL"});
    campoNota({.nome = "Linhas Entre NF", .fixo = "S", .tamanho = 1});
    const QString saida = impressaoEmArquivo();
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), caso.notas);
    const QList<QStringList> formularios = linhasPorFormulario(saida);
    ASSERT_EQ(formularios.size(), caso.notas);
    for (const QStringList& f : formularios) {
        ASSERT_GE(f.size(), 5);
        EXPECT_EQ(f[4], QStringLiteral("TOTAL")) << f.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(formularios[0].mid(0, caso.inicio.size()), caso.inicio);
    if (!caso.segundo.isEmpty()) {
        EXPECT_EQ(formularios[1].mid(0, caso.segundo.size()), caso.segundo);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LinhasAbaixoDoItem,
    ::testing::Values(
        CasoLinhasAbaixoDoItem{"anvisa_duas_linhas_abaixo",
                               true,
                               {},
                               {{.nome = "ANVISA", .produto = "S", .linha = 2, .coluna = 5, .tamanho = 20}},
                               4,
                               {"000001 10,00", "", "MS 1.0573"},
                               {"000002 10,00", ""}},
        CasoLinhasAbaixoDoItem{"anvisa_antes_do_valor",
                               true,
                               {.nome = "ANVISA", .produto = "S", .linha = 1, .coluna = 5, .tamanho = 20},
                               {},
                               4,
                               {"000001", "MS 1.0573", "10,00"},
                               {"000002", "10,00"}},
        CasoLinhasAbaixoDoItem{"anvisa_e_series_na_linha_seguinte",
                               true,
                               {},
                               {{.nome = "ANVISA", .produto = "S", .linha = 1, .coluna = 5, .tamanho = 20},
                                {.nome = "Número de Séries", .produto = "S", .linha = 1, .coluna = 5}},
                               4,
                               {"000001 10,00", "MS 1.0573", "", "SN0001"},
                               {"000002 10,00", ""},
                               true},
        CasoLinhasAbaixoDoItem{"grade_na_linha_seguinte",
                               false,
                               {.nome = "GRADE", .produto = "S", .linha = 1, .coluna = 5, .tamanho = 20},
                               {},
                               2,
                               {"000001", "GRADE PADRAO 10,00", "000002", "GRADE PADRAO 10,00"},
                               {}}),
    [](const auto& Info) { return std::string(Info.param.nome); });

// "Gera Nota Unica": 15 items at 10 a form make one invoice whose rows sit
// on pages 1 and 2, on the form numbers that follow the stored one, which
// moves past the last.
TEST_F(FormulariosFatura, NotaUnicaPaginaOsItensPorFormulario)
{
    prepara(15, 10, true, 0);
    parametros(QStringLiteral("PARATLM"), QStringLiteral("NUMFORMULARIO = 7"));
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, SELECIONADO_IMPRESSO) "
                                  "VALUES (2, 'Gera Nota Unica', 'S')"));
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    for (const auto& [pagina, formulario, linhas] : {std::tuple{1, 7, 10}, std::tuple{2, 8, 5}})
        EXPECT_EQ(conta(QStringLiteral("NFSAIDI"),
                        QStringLiteral("PAGINA = %1 AND NUMFORMULARIO = %2").arg(pagina).arg(formulario)),
                  linhas)
            << pagina;
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT PAGINA FROM NFSAIDI WHERE ID_ITEM = 11")).toInt(), 2);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMFORMULARIO FROM PARATLM")).toInt(), 9);
}

// "Gera Nota Unica" with "SubTotalizar ICMS": the rows go on the pages in
// the printout's order, by tax code and rate, with a line for each group's
// subtotal. Of 12 items at 10 a form, the nine of the first group and their
// subtotal fill the first form and the three of CST 020 go on the second.
TEST_F(FormulariosFatura, NotaUnicaComSubtotaisPaginaPelosGruposDeIcms)
{
    prepara(12, 10, true, 0);
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, SELECIONADO_IMPRESSO) "
                                  "VALUES (2, 'Gera Nota Unica', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, SELECIONADO_IMPRESSO) "
                                  "VALUES (3, 'SubTotalizar ICMS', 'S')"));
    for (const auto& item : entrada.venda->vItens->Itens())
        if (item->GetIdItem() <= 6 && item->GetIdItem() % 2 == 0) {
            item->GetImpostos()->GetICMS()->SetCST(QStringLiteral("020"));
            item->GetImpostos()->GetICMS()->SetAliquota(12);
        }
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(ID_ITEM) FROM (SELECT ID_ITEM FROM NFSAIDI WHERE PAGINA = 2 "
                                         "AND CODTRIBUT = '020' ORDER BY ID_ITEM)"))
                  .toString(),
              QStringLiteral("2,4,6"));
    EXPECT_EQ(conta(QStringLiteral("NFSAIDI"), QStringLiteral("PAGINA = 1 AND CODTRIBUT <> '020'")), 9);

    // Without the subtotals the rows keep their order: ten on the first form.
    banco.executar(QStringLiteral("UPDATE TABULANF SET SELECIONADO_IMPRESSO = 'N' WHERE NOME = 'SubTotalizar ICMS'"));
    TLinhasFormularioFatura l(*motor);
    EXPECT_THAT(l.FGruposSubtotalIcms(), IsEmpty());
}

// Four items of 10,00 on one invoice over forms of 3 lines, subtotalled by
// tax group, billed and printed: the items of CST 020 (rate 12) form the
// second group.
namespace {
class SubtotaisFormularios : public FormulariosFatura {
protected:
    // The form of each item row (by id) and the printed item area, one
    // entry a text line: the form's number, each item's code and total,
    // each subtotal.
    std::pair<QString, QStringList> faturaEImprime(const QList<int>& GrupoB)
    {
        prepara(4, 3, true, 0);
        campoNota({.nome = "Numero Nota Fiscal", .coluna = 50});
        campoNota({.nome = "Codigo", .produto = "S", .linha = 1, .coluna = 1, .tipo = "A", .tabela = "NFSaidI",
                   .campo = "CODPROD"});
        campoNota({.nome = "Valor Total", .produto = "S", .coluna = 20, .tamanho = 10, .decimais = 2});
        campoNota({.nome = "Gera Nota Unica", .fixo = "S"});
        campoNota({.nome = "SubTotalizar ICMS", .fixo = "S", .coluna = 5});
        campoNota({.nome = "Linhas Entre NF", .fixo = "S", .tamanho = 1});
        for (const auto& item : entrada.venda->vItens->Itens())
            if (GrupoB.contains(item->GetIdItem())) {
                item->GetImpostos()->GetICMS()->SetCST(QStringLiteral("020"));
                item->GetImpostos()->GetICMS()->SetAliquota(12);
            }
        const QString saida = impressaoEmArquivo();
        formularioInicial = banco.valor(QStringLiteral("SELECT NUMFORMULARIO FROM PARATLM")).toInt();
        motor->Execucao().btOkClick();
        EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();

        const QString paginas =
            banco.valor(QStringLiteral("SELECT LIST(PAGINA) FROM (SELECT PAGINA FROM NFSAIDI ORDER BY ID_ITEM)"))
                .toString();
        return {paginas, linhasImpressas(saida)};
    }
    int formularioInicial = 0;
};
}  // namespace

// A group that ends on a form's second line has its subtotal on that form's
// last line, and the next group starts the next form with a subtotal of
// its own.
TEST_F(SubtotaisFormularios, GrupoQueTerminaAntesDaUltimaLinhaFechaOFormulario)
{
    const auto [paginas, impresso] = faturaEImprime({3, 4});
    EXPECT_EQ(paginas, QStringLiteral("1,1,2,2"));
    EXPECT_THAT(impresso, ElementsAre("00000001", "000001 10,00", "000002 10,00", "SUB TOTAL 20,00", "00000001",
                                      "000003 10,00", "000004 10,00", "SUB TOTAL 20,00"));
}

// The last item of a group would take a form's last line, leaving its
// subtotal to open the next form: it starts the next form, its subtotal
// after it. So does the invoice's last item (000004 here), for the last
// subtotal.
TEST_F(SubtotaisFormularios, UltimoItemDoGrupoNaoFicaNaUltimaLinha)
{
    const auto [paginas, impresso] = faturaEImprime({4});
    EXPECT_EQ(paginas, QStringLiteral("1,1,2,3"));
    EXPECT_THAT(impresso, ElementsAre("00000001", "000001 10,00", "000002 10,00", "00000001", "000003 10,00",
                                      "SUB TOTAL 30,00", "00000001", "000004 10,00", "SUB TOTAL 10,00"));
}

// The last item of the invoice does the same; the next run's form number
// follows the invoice's last form, whatever the order of its items.
TEST_F(SubtotaisFormularios, UltimoItemDaNotaComSeuSubtotalAbreOutroFormulario)
{
    const auto [paginas, impresso] = faturaEImprime({1});
    EXPECT_EQ(paginas, QStringLiteral("3,1,1,2"));
    EXPECT_THAT(impresso, ElementsAre("00000001", "000002 10,00", "000003 10,00", "00000001", "000004 10,00",
                                      "SUB TOTAL 30,00", "00000001", "000001 10,00", "SUB TOTAL 10,00"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMFORMULARIO FROM PARATLM")).toInt(), formularioInicial + 3);
}

// Products of one grouping code print as one row: 2 x 10,00 (discount
// 1,00) and 3 x 12,00 give 5 at 10,80; the others stay one row each, and
// the grouped ones add one line between them.
TEST_F(FormulariosFatura, ProdutosAgrupadosSomamQuantidadeEPrecoMedio)
{
    prepara(3, 10, true, 0);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET QUANTIDADE = 2, PRECOUNIT = 10, DESCONTOVLR = 1, "
                                  "CODPRODAGRUPADO = 'G1' WHERE ID_ITEM = 1"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET QUANTIDADE = 3, PRECOUNIT = 12, DESCONTOVLR = 0, "
                                  "CODPRODAGRUPADO = 'G1' WHERE ID_ITEM = 3"));
    TLinhasFormularioFatura l(*motor);
    const auto itens = l.FItensAgrupados(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001"));
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].CodProd, QStringLiteral("G1"));
    EXPECT_EQ(itens[0].CodAgrup, QStringLiteral("G1"));
    EXPECT_DOUBLE_EQ(itens[0].Quantidade, 5);
    EXPECT_NEAR(itens[0].PrecoUnit, 10.80, 1e-9);
    EXPECT_EQ(itens[1].CodProd, QStringLiteral("000002"));
    EXPECT_TRUE(itens[1].CodAgrup.isEmpty());
    EXPECT_DOUBLE_EQ(itens[1].PrecoUnit, 10);

    EXPECT_EQ(l.FLinhasItens(), (QList<int>{1, 1, 1}));
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("GRUPOSAGRUPAVEIS = '01'"));
    EXPECT_EQ(l.FLinhasItens(), (QList<int>{1, 1, 0}));
}

// "Agrupa Grades": two grades of one product count as one printed row, with
// its description's lines; not for an NF-e, nor for the newer invoice
// print, nor with the row unselected.
TEST_F(FormulariosFatura, GradesAgrupadasContamUmaLinhaPorProduto)
{
    prepara(3, 10, true, 0);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CODPROD = '000001', CODGRADE = '0002' WHERE ID_ITEM = 3"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CODGRADE = '0001' WHERE ID_ITEM = 1"));
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, SELECIONADO_IMPRESSO) "
                                  "VALUES (4, 'Agrupa Grades', 'S')"));
    TLinhasFormularioFatura l(*motor);
    EXPECT_EQ(l.FLinhasItens(), (QList<int>{1, 1, 0}));

    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES "
                                  "(5, 'DESCRICAO AVULSA', 10, 'S')"));
    banco.executar(QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, "
                                  "DESCLIVRE) VALUES ('01', '51', '00000001', '000001', 1, '%1')")
                       .arg(QString(25, QLatin1Char('d'))));
    EXPECT_EQ(l.FLinhasItens(), (QList<int>{3, 1, 0}));

    definirUsaNFe(*motor, true);
    EXPECT_EQ(l.FLinhasItens(), (QList<int>{3, 1, 1}));
    definirUsaNFe(*motor, false);
    // The newer invoice print prints each grade on its own row.
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("USAIMPRESSAONFNOVA = 'S'"));
    EXPECT_EQ(l.FLinhasItens(), (QList<int>{3, 1, 1}));
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("USAIMPRESSAONFNOVA = 'N'"));
    EXPECT_EQ(l.FLinhasItens(), (QList<int>{3, 1, 0}));
    banco.executar(QStringLiteral("UPDATE TABULANF SET SELECIONADO_IMPRESSO = 'N' WHERE NOME = 'Agrupa Grades'"));
    EXPECT_EQ(l.FLinhasItens(), (QList<int>{3, 1, 1}));
}

// The order's items Ids become grades 0001, 0002... of product 000001, in
// the order and in the document, with the layout grouping grades.
static void gradesDoPrimeiroProduto(const BancoDeTeste& Banco, TVendaNF& Venda, const QList<int>& Ids)
{
    std::shared_ptr<TProduto> produto;
    int grade = 0;
    for (const auto& item : Venda.vItens->Itens()) {
        if (item->GetIdItem() == 1)
            produto = item->GetProduto();
    }
    for (const auto& item : Venda.vItens->Itens()) {
        if (!Ids.contains(item->GetIdItem()))
            continue;
        const QString codigo = QStringLiteral("%1").arg(++grade, 4, 10, QLatin1Char('0'));
        Banco.executar(QStringLiteral("UPDATE PEDIDOI SET CODPROD = '000001', CODGRADE = '%1' WHERE ID_ITEM = %2")
                           .arg(codigo)
                           .arg(item->GetIdItem()));
        auto compprod = std::make_shared<TCompprod>();
        compprod->SetCodgrade(codigo);
        item->SetProduto(produto);
        item->SetCodGrade(codigo);
        item->SetEstoqueVariacao(std::make_shared<TVariacaoGrade>(compprod));
    }
    Banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, SELECIONADO_IMPRESSO) "
                                  "VALUES (4, 'Agrupa Grades', 'S')"));
}

// "Agrupa Grades" on a billed order: three grades of one product and two
// other products, on forms of three lines, make one invoice of five rows,
// one per grade, which prints its three rows: the grades in one, with their
// quantities and totals summed and the grade "0000". Printed a row per
// grade they would pass the form.
TEST_F(FormulariosFatura, GradesDeUmProdutoImprimemNumaLinha)
{
    prepara(5, 3, true, 0);
    gradesDoPrimeiroProduto(banco, *entrada.venda, {1, 2, 3});
    campoNota({.nome = "Numero Nota Fiscal", .coluna = 50});
    campoNota({.nome = "Codigo", .produto = "S", .linha = 1, .coluna = 1, .tipo = "A", .tabela = "NFSaidI",
               .campo = "CODPROD"});
    campoNota({.nome = "Grade", .produto = "S", .coluna = 8, .tipo = "A", .tabela = "NFSaidI", .campo = "CODGRADE"});
    campoNota({.nome = "Quantidade", .produto = "S", .coluna = 14, .tamanho = 8, .decimais = 2, .tipo = "A",
               .tabela = "NFSaidI", .campo = "QUANTIDADE"});
    campoNota({.nome = "Valor Total", .produto = "S", .coluna = 24, .tamanho = 10, .decimais = 2});
    campoNota({.nome = "Linhas Entre NF", .fixo = "S", .tamanho = 1});
    const QString saida = impressaoEmArquivo();
    EXPECT_EQ(TLinhasFormularioFatura(*motor).FLinhasItens(), (QList<int>{1, 0, 0, 1, 1}));
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    EXPECT_EQ(conta(QStringLiteral("NFSAIDI"), QStringLiteral("CODPROD = '000001' AND CODGRADE <> '0000'")), 3);
    EXPECT_THAT(linhasImpressas(saida), ElementsAre("00000001", "000001 0000 3,00 30,00", "000004 0000 1,00 10,00",
                                      "000005 0000 1,00 10,00"));
}

// A grade apart from the others of its product goes in their row only on
// their form: of five items at two lines a form, the grade that follows the
// second form's two rows takes a row on a third invoice.
TEST_F(FormulariosFatura, GradeNoutroFormularioTemALinhaDela)
{
    prepara(5, 2, true, 0);
    gradesDoPrimeiroProduto(banco, *entrada.venda, {1, 5});
    TLinhasFormularioFatura linhas(*motor);
    EXPECT_EQ(TLinhasFormularioFatura::FCortaFormularios(linhas.FLinhasItens(), 2, linhas.FGradesDosItens()).size(), 3);
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 3);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMNF FROM NFSAIDI WHERE ID_ITEM = 5")).toString(),
              QStringLiteral("00000003"));
    // On one invoice over several forms the same: the grade prints on the
    // third form, and one that follows its row on the same form stays in it.
    const QString a = QStringLiteral("A");
    EXPECT_EQ(TLinhasFormularioFatura::FPaginasNotaUnica({1, 1, 1, 1, 0}, 2, {}, {a, {}, {}, {}, a}),
              (QList<int>{1, 1, 2, 2, 3}));
    EXPECT_EQ(TLinhasFormularioFatura::FPaginasNotaUnica({1, 1, 0, 1}, 3, {}, {a, {}, a, {}}), (QList<int>{1, 1, 1, 1}));
}

// A row of grades split over two forms takes on each the lines of the
// grades there: grade 0001 of 000001 with a free description of three
// lines, 000002, and grade 0002 of 000001 with a one-line description, on
// forms of three lines, make two invoices. Counted at the whole row's three
// lines on the second form too, the second grade would take a third one.
TEST_F(FormulariosFatura, GradesNoutroFormularioContamSoAsSuasLinhas)
{
    prepara(3, 3, true, 0);
    gradesDoPrimeiroProduto(banco, *entrada.venda, {1, 3});
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES "
                                  "(5, 'DESCRICAO AVULSA', 10, 'S')"));
    banco.executar(QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, "
                                  "DESCLIVRE) VALUES ('01', '51', '00000001', '000001', 1, '%1')")
                       .arg(QString(25, QLatin1Char('d'))));
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 2);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(ID_ITEM) FROM (SELECT ID_ITEM FROM NFSAIDI "
                                         "WHERE NUMNF = '00000002' ORDER BY ID_ITEM)"))
                  .toString(),
              QStringLiteral("2,3"));
}

// One invoice subtotalled by tax group, its grades grouped: the two grades
// of 000001 at different ICMS rates print each in its own group, so that
// each "SUB TOTAL" holds only its rate's items. Merged into one row at the
// mean rate, both grades would go into one subtotal.
TEST_F(FormulariosFatura, GradesDeOutraAliquotaSubtotalizamNoSeuGrupo)
{
    prepara(3, 10, true, 0);
    gradesDoPrimeiroProduto(banco, *entrada.venda, {1, 2});
    campoNota({.nome = "Numero Nota Fiscal", .coluna = 50});
    campoNota({.nome = "Codigo", .produto = "S", .linha = 1, .coluna = 1, .tipo = "A", .tabela = "NFSaidI",
               .campo = "CODPROD"});
    campoNota({.nome = "Valor Total", .produto = "S", .coluna = 20, .tamanho = 10, .decimais = 2});
    campoNota({.nome = "Gera Nota Unica", .fixo = "S"});
    campoNota({.nome = "SubTotalizar ICMS", .fixo = "S", .coluna = 5});
    campoNota({.nome = "Linhas Entre NF", .fixo = "S", .tamanho = 1});
    for (const auto& item : entrada.venda->vItens->Itens())
        if (item->GetIdItem() == 2)
            item->GetImpostos()->GetICMS()->SetAliquota(12);
    const QString saida = impressaoEmArquivo();
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(DISTINCT ALIQICM) FROM NFSAIDI WHERE CODPROD = '000001'"))
                  .toString()
                  .count(QLatin1Char(',')),
              1);
    EXPECT_THAT(linhasImpressas(saida), ElementsAre("00000001", "000001 10,00", "000003 10,00", "SUB TOTAL 20,00",
                                                    "000001 10,00", "SUB TOTAL 10,00"));
}

// After the commit the run's invoices print on their forms as one job: 25
// items at 10 a form make three forms, each with its own number, items and
// products value; without "Emitir NF" the order is printed instead, and a
// cancelled destination prints nothing and keeps the billing.
TEST_F(FormulariosFatura, NotasDaExecucaoImpressasNosSeusFormularios)
{
    prepara(25, 10, true, 0);
    campoNota({.nome = "Numero Nota Fiscal", .coluna = 50});
    campoNota({.nome = "Codigo", .produto = "S", .linha = 1, .coluna = 1, .tipo = "A", .tabela = "NFSaidI",
               .campo = "CODPROD"});
    campoNota({.nome = "Quantidade", .produto = "S", .coluna = 10, .tamanho = 8, .decimais = 2, .tipo = "A",
               .tabela = "NFSaidI", .campo = "QUANTIDADE"});
    campoNota({.nome = "Valor dos Produtos", .linha = 1, .coluna = 42, .tamanho = 10, .decimais = 2});
    campoNota({.nome = "Linhas Entre NF", .fixo = "S", .tamanho = 1});
    const QString saida = impressaoEmArquivo();
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_THAT(impressao.pedidos, ElementsAre(QString()));
    QFile obtido(saida);
    ASSERT_TRUE(obtido.open(QIODevice::ReadOnly));
    QFile guardado(QStringLiteral(MOVANTA_DADOS_TESTE "/invoicing/issuing/dados/tres_notas_formularios.txt"));
    ASSERT_TRUE(guardado.open(QIODevice::ReadOnly));
    EXPECT_EQ(obtido.readAll().toStdString(), guardado.readAll().toStdString());
}

TEST_F(FormulariosFatura, SemNotaImprimeOPedidoEDestinoCanceladoNaoImprime)
{
    prepara(3, 10, false, 6);
    motor->Execucao().btOkClick();
    EXPECT_THAT(impressao.pedidos, ElementsAre(QStringLiteral("PEDIDO51")));
    EXPECT_EQ(faturado(), QStringLiteral("S"));

    // A print that fails is shown and the billing stays.
    TFormulariosFatura f(*motor);
    Registro<IDialogosFatura>::registrar(nullptr);
    visao.DefinirTexto(QStringLiteral("CheckImprimir"), QStringLiteral("S"));
    EXPECT_TRUE(f.FImprimeNotaOuPedido());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Falha na impressão: Motivo Rotina não implementada!")));
    Registro<IDialogosFatura>::registrar(&impressao);
    EXPECT_FALSE(f.FImprimeNotaOuPedido());

    // The order's print cancelled: the entry form is shown again, and
    // brought back to its header when it was left in its items.
    for (const bool emItens : {false, true}) {
        SCOPED_TRACE(emItens);
        entrada.emItens = emItens;
        entrada.mudancasDeOpcao = 0;
        const int mostrado = entrada.mostrado;
        f.ImprimePedido();
        EXPECT_EQ(entrada.mostrado, mostrado + 1);
        EXPECT_EQ(entrada.mudancasDeOpcao, emItens ? 1 : 0);
        EXPECT_FALSE(entrada.emItens);
    }
}

// A billing without an invoice prints no duplicatas, even where the branch
// prints them with the invoice.
TEST_F(FormulariosFatura, SemNotaNaoImprimeDuplicatas)
{
    prepara(3, 10, false, 6);
    parametros(QStringLiteral("PARATLM"), QStringLiteral("EMITEDUPLICATANANF = 'S'"));
    inserirCampo(cn.get(), QStringLiteral("TABULADP"),
                 {.nome = "Codigo", .coluna = 20, .tipo = "A", .tabela = "DOCUREC", .campo = "CODDOCTO"});
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("DOCUREC")), 3);
    EXPECT_THAT(impressao.pedidos, ::testing::Not(::testing::Contains(QStringLiteral("DUPLINF"))));
}

// The duplicatas of the billed order's receivables, one bill each by the
// trade-bill layout in due-date order; the older run asks for them after
// its invoices when the branch prints them with the invoice, and nothing is
// printed without a layout or when the destination is cancelled.
TEST_F(FormulariosFatura, DuplicatasDosRecebiveisDoPedido)
{
    prepara(3, 10, true, 6);
    parametros(QStringLiteral("PARATLM"), QStringLiteral("EMITEDUPLICATANANF = 'S'"));
    inserirCampo(cn.get(), QStringLiteral("TABULADP"), {.nome = "Valor Docto", .coluna = 2, .tamanho = 12,
                                                        .decimais = 2, .tipo = "A", .tabela = "DOCUREC",
                                                        .campo = "VALORDOCTO"});
    inserirCampo(cn.get(), QStringLiteral("TABULADP"),
                 {.nome = "Codigo", .coluna = 20, .tipo = "A", .tabela = "DOCUREC", .campo = "CODDOCTO"});
    motor->Execucao().btOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_THAT(impressao.pedidos, ElementsAre(QString(), QStringLiteral("DUPLINF")));

    TIniFile(banco.pasta().arquivo(QStringLiteral("Impressoras.ini")))
        .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"),
                     QStringLiteral("arquivo:") + banco.pasta().arquivo(QStringLiteral("saida.prn")));
    impressao.destino = QStringLiteral("I");
    TDuplicatasFatura d(*motor);
    d.PFEmiBo().PrinterName = pfEpson9pinos;
    d.PFEmiBo().QtLines = 66;
    d.PFEmiBo().PrinterPort = QStringLiteral("LPT1");
    d.PFEmiBo().PageHeader = false;
    d.PFEmiBo().Windows().PrintForWindows = false;
    d.PEmiteDuplicata();
    EXPECT_EQ(d.Impressas(), 3);
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    QFile saida(banco.pasta().arquivo(QStringLiteral("saida.prn")));
    ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(saida.readAll());
    const QStringList codigos = banco.valor(QStringLiteral("SELECT LIST(CODDOCTO, '|') FROM (SELECT CODDOCTO FROM "
                                                           "DOCUREC ORDER BY DT_VENCIMENTO, CODDOCTO)"))
                                    .toString()
                                    .split(QLatin1Char('|'));
    ASSERT_EQ(codigos.size(), 3);
    int ultimo = -1;
    for (const QString& codigo : codigos) {
        const int posicao = texto.indexOf(codigo.trimmed());
        EXPECT_GT(posicao, ultimo) << codigo.toStdString() << "\n" << texto.toStdString();
        ultimo = posicao;
    }
    EXPECT_TRUE(texto.contains(QStringLiteral("8,00"))) << texto.toStdString();

    impressao.destino = QStringLiteral("C");
    d.PEmiteDuplicata();
    EXPECT_EQ(d.Impressas(), 0);
    banco.executar(QStringLiteral("DELETE FROM TABULADP"));
    impressao.pedidos.clear();
    d.PEmiteDuplicata();
    EXPECT_THAT(impressao.pedidos, IsEmpty());
}

// The entry form's order printout: the stored order by the order layout on
// the caller's engine, with the issuing form's discounts and its copies;
// copies 0 are asked, and an answer that is no number prints one.
TEST_F(FormulariosFatura, PedidoPeloLeiauteComOsValoresDoFormulario)
{
    prepara(3, 10, false, 0);
    TIniFile(banco.pasta().arquivo(QStringLiteral("Impressoras.ini")))
        .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"),
                     QStringLiteral("arquivo:") + banco.pasta().arquivo(QStringLiteral("pedido.prn")));
    int p = 0;
    inserirCampo(cn.get(), QStringLiteral("TABULAPD"), {.posicao = ++p, .nome = "Pedido", .tipo = "A",
                                                        .rotulo = "PEDIDO", .tabela = "PedidoC",
                                                        .campo = "CODPEDIDO"});
    inserirCampo(cn.get(), QStringLiteral("TABULAPD"), {.posicao = ++p, .nome = "Codigo", .produto = "S",
                                                        .linha = 1, .tipo = "A", .tabela = "PedidoI",
                                                        .campo = "CODPROD"});
    inserirCampo(cn.get(), QStringLiteral("TABULAPD"), {.posicao = ++p, .nome = "Total Pedido", .linha = 1,
                                                        .tamanho = 8, .decimais = 2, .rotulo = "TOTAL"});
    inserirCampo(cn.get(), QStringLiteral("TABULAPD"), {.posicao = ++p, .nome = "Desconto do Pedido", .coluna = 20,
                                                        .tamanho = 8, .decimais = 2, .rotulo = "DESC"});
    inserirCampo(cn.get(), QStringLiteral("TABULAPD"), {.posicao = ++p, .nome = "Fim", .impresso = "N", .linha = 1});
    inserirCampo(cn.get(), QStringLiteral("TABULAPD"),
                 {.posicao = 90, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 10});
    // The form's valuation: the goods less the form's discount value.
    entrada.valorPedido = [this] { return 30 - entrada.descontosValor.last().second; };
    QString vias = QStringLiteral("x");
    Registro<TPerguntaVias>::registrar([&vias]() -> std::optional<QString> { return vias; });

    struct Caso {
        int copias;
        QString resposta;
        int impressas;
        bool mensagem;
    };
    for (const Caso& c : {Caso{2, {}, 2, false}, Caso{0, QStringLiteral("x"), 1, true},
                          Caso{0, QStringLiteral("3"), 3, false}}) {
        dialogos.limpar();
        QFile::remove(banco.pasta().arquivo(QStringLiteral("pedido.prn")));
        vias = c.resposta;
        TPrintFast impressora;
        impressora.PrinterName = pfEpson9pinos;
        impressora.QtLines = 66;
        impressora.PrinterPort = QStringLiteral("LPT1");
        impressora.PageHeader = false;
        impressora.Windows().PrintForWindows = false;
        visao.DefinirTexto(QStringLiteral("DescontoPerc"), QStringLiteral("10,00"));
        visao.DefinirTexto(QStringLiteral("DescontoVlr"), QStringLiteral("4,00"));
        visao.DefinirTexto(QStringLiteral("NoCopias"), QString::number(c.copias));
        TFormulariosFatura(*motor).PImprimePedidoTabulado(impressora, true);
        // The caller ends the report.
        impressora.FinalizaImpressao();

        QFile saida(banco.pasta().arquivo(QStringLiteral("pedido.prn")));
        ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
        const QString texto = QString::fromLatin1(saida.readAll());
        EXPECT_EQ(texto.count(QStringLiteral("PEDIDO 00000001")), c.impressas) << texto.toStdString();
        EXPECT_EQ(texto.count(QStringLiteral("000003")), c.impressas);
        // 30,00 less the form's 4,00; the discount is that value and the
        // form's 10% of each item.
        EXPECT_EQ(texto.count(QStringLiteral("TOTAL    26,00")), c.impressas) << texto.toStdString();
        EXPECT_EQ(texto.count(QStringLiteral("DESC     7,00")), c.impressas) << texto.toStdString();
        EXPECT_EQ(dialogos.textos().contains(
                      QStringLiteral("Número de vias informado incorretamente. Assumindo uma via.")),
                  c.mensagem);
    }
    EXPECT_EQ(entrada.descontosValor.first(), qMakePair(10.0, 4.0));
    Registro<TPerguntaVias>::registrar({});
}

// The form's order printout reads the order's sale type, takes the
// product's reference for "REFERENCIA ALTERADA" of an item without a free
// description, and prints nothing, not even a line end, for an item
// without serial numbers.
TEST_F(FormulariosFatura, PedidoDoFormularioComReferenciaESemSeries)
{
    prepara(2, 10, false, 0);
    banco.executar(QStringLiteral("UPDATE PRODUTO SET REFERENCIA = 'REF-' || CODPROD"));
    TIniFile(banco.pasta().arquivo(QStringLiteral("Impressoras.ini")))
        .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"),
                     QStringLiteral("arquivo:") + banco.pasta().arquivo(QStringLiteral("pedido.prn")));
    banco.executar(QStringLiteral("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO) VALUES ('07', 'ATACADO')"));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET CODTVENDA = '07'"));
    int p = 0;
    inserirCampo(cn.get(), QStringLiteral("TABULAPD"), {.posicao = ++p, .nome = "Tipo de Venda", .coluna = 1,
                                                        .tipo = "A", .rotulo = "TIPO:", .tabela = "TIPOVENDA",
                                                        .campo = "DESCRICAO"});
    inserirCampo(cn.get(), QStringLiteral("TABULAPD"), {.posicao = ++p, .nome = "REFERENCIA ALTERADA",
                                                        .produto = "S", .linha = 1, .coluna = 1});
    inserirCampo(cn.get(), QStringLiteral("TABULAPD"), {.posicao = ++p, .nome = "Número de Séries", .produto = "S",
                                                        .coluna = 30});
    inserirCampo(cn.get(), QStringLiteral("TABULAPD"), {.posicao = ++p, .nome = "Codigo", .produto = "S",
                                                        .coluna = 40, .tipo = "A", .tabela = "PedidoI",
                                                        .campo = "CODPROD"});
    inserirCampo(cn.get(), QStringLiteral("TABULAPD"),
                 {.posicao = 90, .nome = "Qtd. De Itens", .fixo = "S", .tamanho = 10});
    entrada.valorPedido = [] { return 20.0; };
    TPrintFast impressora;
    impressora.PrinterName = pfEpson9pinos;
    impressora.QtLines = 66;
    impressora.PrinterPort = QStringLiteral("LPT1");
    impressora.PageHeader = false;
    impressora.Windows().PrintForWindows = false;
    visao.DefinirTexto(QStringLiteral("NoCopias"), QStringLiteral("1"));
    TFormulariosFatura(*motor).PImprimePedidoTabulado(impressora, true);
    impressora.FinalizaImpressao();

    QFile saida(banco.pasta().arquivo(QStringLiteral("pedido.prn")));
    ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(saida.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("TIPO: ATACADO"))) << texto.toStdString();
    // Each item on one line: its reference and, on the same line, its code.
    for (const char* codigo : {"000001", "000002"}) {
        const QRegularExpression linha(QStringLiteral("REF-%1 +%1").arg(QLatin1String(codigo)));
        EXPECT_TRUE(linha.match(texto).hasMatch()) << codigo << texto.toStdString();
    }
}

// One integration rule of the operation: its value formula, the branch it
// posts under (empty: the logged one) and its history formulas.
struct RegraContabil {
    QString formula{};
    QString empresaIntCtb{};
    QString historico1{};
    QString historico2{};
    QString debito = QStringLiteral("DEB");
};

// An operation that posts its invoices by its rules (by default two: the
// invoice's number and 10,00) with history "00007", its branch's
// accounting period ending on FimPeriodo; the accounts DEB and CRED are
// reduced accounts 1101 and 2101 of the chart.
class ContabilFormularios : public FormulariosFatura {
protected:
    void fatura(const char* FimPeriodo, const QString& Posterior = QStringLiteral("1"),
                const QList<RegraContabil>& Regras = {{QStringLiteral("TAB_NFSAIDC.NUMNF")}, {QStringLiteral("10")}},
                const QString& Historico = QStringLiteral("VENDA"))
    {
        cenario.operacao << qMakePair(QStringLiteral("GERACTB"), QStringLiteral("'S'"));
        prepara(3, 10, true, 0);
        banco.executar(QStringLiteral("UPDATE FILIAIS SET LANCINICIO = '2026-01-01', LANCFIM = '%1' WHERE "
                                      "CODEMPRESA = '01'")
                           .arg(QLatin1String(FimPeriodo)));
        banco.executar(QStringLiteral("INSERT INTO HISTCTB (CODIGOHIS, DESCRICAO) VALUES ('00007', '%1')").arg(Historico));
        banco.executar(QStringLiteral("INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU) "
                                      "VALUES ('DEB', '01', 'CR', 1101)"));
        banco.executar(QStringLiteral("INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU) "
                                      "VALUES ('CRED', '01', 'CR', 2101)"));
        banco.executar(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA) VALUES (1101, "
                                      "'1.1.01', '01')"));
        banco.executar(QStringLiteral("INSERT INTO INTCONTABILC (CODEMPRESA, CODOPER, TPCONTABPOSTERIOR) "
                                      "VALUES ('01', '500', '%1')")
                           .arg(Posterior));
        for (const RegraContabil& r : Regras)
            banco.executar(QStringLiteral("INSERT INTO INTCONTABILI (CODEMPRESA, CODOPER, DEBITO, CREDITO, CODIGOHIS, "
                                          "FORMULA, CODEMPRESAINTCTB, FORMULAHISTPD1, FORMULAHISTPD2) VALUES ('01', "
                                          "'500', '%5', 'CRED', '7', '%1', '%2', '%3', '%4')")
                               .arg(r.formula, r.empresaIntCtb, r.historico1, r.historico2, r.debito));
        entrada.venda->vCabecalho->SetCodempresa(QStringLiteral("01"));
        motor->Execucao().btOkClick();
        EXPECT_EQ(faturado(), QStringLiteral("S"));
        EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    }
    QString mensagens() const { return dialogos.textos().join(QLatin1Char('|')); }
    QString numeroNota() { return banco.valor(QStringLiteral("SELECT NUMNF FROM NFSAIDC")).toString(); }
};

TEST_F(ContabilFormularios, DuasRegrasDaoDoisLancamentosSobUmNumOrd)
{
    fatura("2026-12-31");
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << mensagens().toStdString();
    EXPECT_EQ(conta(QStringLiteral("LANCCTB")), 4);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(DISTINCT NUMORD) FROM LANCCTB")).toInt(), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(DISTINCT NUMEROLANC) FROM LANCCTB")).toInt(), 2);
    // Each entry: the credit row first (sequence 0), then the debit row.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(SEQUENCIA || NATUREZA || CONTAREDU || ':' || COALESCE(CONTAANAL, "
                                         "'') || ':' || CAST(VALORLANC AS INTEGER), ' ') FROM (SELECT * FROM LANCCTB "
                                         "ORDER BY VALORLANC, SEQUENCIA)"))
                  .toString(),
              QStringLiteral("0C2101::1 1D1101:1.1.01:1 0C2101::10 1D1101:1.1.01:10"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(DISTINCT CODEMPRESA || TIPOLANC || CODDOCTO || CODIGOHIS || "
                                         "HISTORICO || DATAHORA) FROM LANCCTB WHERE DT_LANC = '2026-12-19'"))
                  .toString()
                  .toStdString(),
              (QStringLiteral("01D") + numeroNota() + QStringLiteral("00007VENDA191226100000")).toStdString());
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMORDCTB FROM NFSAIDC")).toString(),
              banco.valor(QStringLiteral("SELECT MAX(NUMORD) FROM LANCCTB")).toString());
}

// The posting period of the branch a rule posts under: the issue date on
// its last day passes, a day later it fails, and the integration stops with
// nothing posted or stamped while the billing stays.
TEST_F(ContabilFormularios, PeriodoFechadoNaoLancaMasFatura)
{
    fatura("2026-12-18");
    EXPECT_EQ(conta(QStringLiteral("LANCCTB")), 0);
    EXPECT_EQ(mensagens(), QStringLiteral("Data de Emissão fora do período de lançamentos.\rNão será realizada a "
                                          "integração contábil dessa(s) nota(s)."));
    EXPECT_TRUE(banco.valor(QStringLiteral("SELECT NUMORDCTB FROM NFSAIDC")).toString().trimmed().isEmpty());
}

TEST_F(ContabilFormularios, UltimoDiaDoPeriodoLanca)
{
    fatura("2026-12-19");
    EXPECT_EQ(conta(QStringLiteral("LANCCTB")), 4) << mensagens().toStdString();
}

// A rule whose value is 0 posts nothing and the next one runs; the value
// formula reads the order of the entry form too.
TEST_F(ContabilFormularios, RegraDeValorZeroNaoLancaEAProximaSegue)
{
    fatura("2026-12-31", QStringLiteral("1"),
           {{QStringLiteral("0")}, {QStringLiteral("TAB_PEDIDOC.TOTALPEDIDO + 1")}});
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CAST(VALORLANC AS INTEGER)) FROM LANCCTB")).toString(),
              QStringLiteral("31,31"));
    EXPECT_FALSE(banco.valor(QStringLiteral("SELECT NUMORDCTB FROM NFSAIDC")).toString().trimmed().isEmpty());
}

// Deferred entries: one CONTABILIZACAOFUTURA row per rule keyed by the
// order; any other setting posts nothing. Both stamp the header.
TEST_F(ContabilFormularios, LancamentosPosterioresOuNenhum)
{
    fatura("2026-12-31", QStringLiteral("2"));
    EXPECT_EQ(conta(QStringLiteral("LANCCTB")), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODEMPRESA || ORIGEMLANCAMENTO || CHAVE || CONTAREDUDEB || '/' "
                                         "|| CONTAREDUCRED || HISTORICO || CAST(VALORLANCAMENTO AS INTEGER) || "
                                         "USUARIO, ' ') FROM (SELECT * FROM CONTABILIZACAOFUTURA WHERE DATALANCAMENTO "
                                         "= '2026-12-19' ORDER BY VALORLANCAMENTO)"))
                  .toString()
                  .toStdString(),
              "0107" "01$%$51$%$00000001$%$00000001$%$1101/2101VENDA1ADMIN "
              "0107" "01$%$51$%$00000001$%$00000001$%$1101/2101VENDA10ADMIN");
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMORDCTB FROM NFSAIDC")).toString(),
              banco.valor(QStringLiteral("SELECT MAX(NUMORD) FROM CONTABILIZACAOFUTURA")).toString());
}

TEST_F(ContabilFormularios, OutroModoNaoLancaMasCarimbaANota)
{
    fatura("2026-12-31", QStringLiteral("3"));
    EXPECT_EQ(conta(QStringLiteral("LANCCTB")) + conta(QStringLiteral("CONTABILIZACAOFUTURA")), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CHAR_LENGTH(TRIM(NUMORDCTB)) FROM NFSAIDC")).toInt(), 12);
}

// A rule of branch 05 checks 05's period and posts under 05; the header
// stamp is the logged branch's.
TEST_F(ContabilFormularios, RegraDeOutraFilialLancaNela)
{
    banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, LANCINICIO, LANCFIM) VALUES ('05', "
                                  "'2026-01-01', '2026-12-01')"));
    fatura("2026-12-31", QStringLiteral("1"), {{QStringLiteral("10"), QStringLiteral("05")}});
    EXPECT_EQ(conta(QStringLiteral("LANCCTB")), 0);
    EXPECT_THAT(mensagens().toStdString(), ::testing::HasSubstr("fora do período"));
}

TEST_F(ContabilFormularios, RegraDeOutraFilialNoPeriodoLancaNela)
{
    banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, LANCINICIO, LANCFIM) VALUES ('05', "
                                  "'2026-01-01', '2026-12-31')"));
    banco.executar(QStringLiteral("INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU) "
                                  "VALUES ('DEB', '05', 'CR', 1101)"));
    fatura("2026-12-31", QStringLiteral("1"), {{QStringLiteral("10"), QStringLiteral("05")}});
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(DISTINCT CODEMPRESA) FROM LANCCTB")).toString(),
              QStringLiteral("05"));
    EXPECT_EQ(conta(QStringLiteral("LANCCTB")), 2) << mensagens().toStdString();
    EXPECT_FALSE(banco.valor(QStringLiteral("SELECT NUMORDCTB FROM NFSAIDC WHERE CODEMPRESA = '01'"))
                     .toString()
                     .trimmed()
                     .isEmpty());
}

// The markers of the history text take the values of the history formulas
// in order; blank formulas are left out, markers beyond them stay.
struct CasoHistorico {
    const char* nome;
    const char* formula1;
    const char* formula2;
    const char* esperado;  // %1: the invoice number
};

class HistoricoContabilFormularios : public ContabilFormularios,
                                     public ::testing::WithParamInterface<CasoHistorico> {};

TEST_P(HistoricoContabilFormularios, MarcadoresDoHistorico)
{
    fatura("2026-12-31", QStringLiteral("1"),
           {{QStringLiteral("10"), QString(), QString::fromLatin1(GetParam().formula1),
             QString::fromLatin1(GetParam().formula2)}},
           QStringLiteral("NF *NOTA, PEDIDO *PED."));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT MAX(HISTORICO) FROM LANCCTB")).toString(),
              QString::fromLatin1(GetParam().esperado).arg(numeroNota()))
        << mensagens().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, HistoricoContabilFormularios,
    ::testing::Values(CasoHistorico{"dois", "TAB_NFSAIDC.NUMNF", "TAB_PEDIDOC.CODPEDIDO", "NF %1, PEDIDO 00000001."},
                      CasoHistorico{"so_o_primeiro", "TAB_NFSAIDC.NUMNF", "", "NF %1, PEDIDO *PED."},
                      CasoHistorico{"primeiro_em_branco", "", "TAB_PEDIDOC.CODPEDIDO", "NF 00000001, PEDIDO *PED."}),
    [](const auto& i) { return std::string(i.param.nome); });

// A value formula that cannot be worked out and accounts that cannot be
// found each stop the integration with their own message.
TEST_F(ContabilFormularios, FormulaInvalidaParaAIntegracao)
{
    fatura("2026-12-31", QStringLiteral("1"), {{QStringLiteral("TAB_ESTOQUE.QTD")}});
    EXPECT_EQ(conta(QStringLiteral("LANCCTB")), 0);
    EXPECT_THAT(mensagens().toStdString(),
                ::testing::StartsWith("Não irá realizar integração contábil para esta NF.\rMotivo: Não conseguiu "
                                      "calcular o valor do lançamento contábil (A Fórmula"));
    EXPECT_THAT(mensagens().toStdString(),
                ::testing::EndsWith(").\rFavor verificar a validade dessa fórmula no cadastro de tipo de operações."));
}

TEST_F(ContabilFormularios, ContaNaoEncontradaParaAIntegracao)
{
    RegraContabil semDebito{QStringLiteral("10")};
    semDebito.debito = QStringLiteral("NADA");
    fatura("2026-12-31", QStringLiteral("2"), {semDebito});
    EXPECT_EQ(conta(QStringLiteral("CONTABILIZACAOFUTURA")), 0);
    EXPECT_EQ(mensagens(), QStringLiteral("Não irá gerar Lançamentos na Contabilidade, porque a Conta Contábil de "
                                          "Crédito ou a de Débito não foi encontrada."));
}

// A transfer between branches that makes no receivables, payables or
// accounting keeps the unsigned XML of its invoice; another operation
// keeps none.
TEST_F(FormulariosFatura, TransferenciaGuardaOXmlNaoAssinadoDaNota)
{
    prepara(1, 10, true, 0);
    motor->Execucao().btOkClick();
    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    ASSERT_EQ(conta(QStringLiteral("COMPLNF")), 1);
    // The NF-e builder writes the file of the invoice it is asked for.
    QStringList pedidas;
    Registro<TXmlNFeNaoAssinado>::registrar([&pedidas](TSQLConnection*, const QString& CodEmpresa,
                                                       const QString& NumNF, const QString& Serie,
                                                       const QString& Pasta) {
        pedidas << CodEmpresa + NumNF + Serie;
        QFile xml(Pasta + QStringLiteral("/XML_NFE") + NumNF + QStringLiteral(".XML"));
        if (xml.open(QIODevice::WriteOnly))
            xml.write("<NFe><infNFe Id=\"NFe1\"/></NFe>");
        return QString();
    });
    const QString xml = QStringLiteral("SELECT COALESCE(XMLNAOASSINADO, '') FROM COMPLNF");

    EXPECT_EQ(TReceberFormulariosFatura(*motor).PGravaXmlTransferencia(), QString());
    EXPECT_EQ(banco.valor(xml).toString(), QString());
    EXPECT_THAT(pedidas, IsEmpty());

    banco.executar(QStringLiteral("UPDATE CDOPERC SET TRANSFENTREFILIAIS = 1, GERAREC = 'N', GERAPAGAR = 'N', "
                                  "GERACTB = 'N'"));
    motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
    EXPECT_EQ(TReceberFormulariosFatura(*motor).PGravaXmlTransferencia(), QString());
    EXPECT_THAT(pedidas, ElementsAre(QStringLiteral("0100000001U")));
    EXPECT_EQ(banco.valor(xml).toString(), QStringLiteral("<NFe><infNFe Id=\"NFe1\"/></NFe>"));

    // The builder's refusal is answered and nothing is kept.
    banco.executar(QStringLiteral("UPDATE COMPLNF SET XMLNAOASSINADO = NULL"));
    Registro<TXmlNFeNaoAssinado>::registrar([](TSQLConnection*, const QString&, const QString&, const QString&,
                                               const QString&) { return QStringLiteral("Erro ao gerar xml."); });
    EXPECT_EQ(TReceberFormulariosFatura(*motor).PGravaXmlTransferencia(), QStringLiteral("Erro ao gerar xml."));
    EXPECT_EQ(banco.valor(xml).toString(), QString());
    Registro<TXmlNFeNaoAssinado>::registrar({});
}

namespace {

// The import declaration and the export data of an NF-e branch's order go
// into the complement of its paper invoice; the import rows under the series
// padded to two characters. Without "Emitir NF" there is no invoice to
// complete.
struct CasoComplementoFormularios {
    const char* nome;
    bool emitir;
    bool importacao;
    bool exportacao;
    QString complnfe;   // SERIE|NRODOCIMP of each COMPLNFE row
    QString complnfei;  // CODPROD:CODFABRIC:NRDRAWBACK of each COMPLNFEI row
};

void PrintTo(const CasoComplementoFormularios& c, std::ostream* os) { *os << c.nome; }

class ComplementoFormularios : public FormulariosFatura,
                               public ::testing::WithParamInterface<CasoComplementoFormularios> {};

TEST_P(ComplementoFormularios, ImportacaoEExportacaoNoComplementoDaNota)
{
    const CasoComplementoFormularios& c = GetParam();
    if (c.exportacao)
        cenario.operacao << qMakePair(QStringLiteral("OPERACAOEXPORTACAO"), QStringLiteral("'2'"));
    prepara(2, 10, c.emitir, 0);
    definirUsaNFe(*motor, true);
    entrada.cliente->SetInscest(QStringLiteral("ISENTO"));
    for (const char* campo : {"MostraEstado", "LocalEmbarque", "LocalDespacho"})
        visao.DefinirTexto(QLatin1String(campo), QStringLiteral("SP"));
    TVendaNF& venda = *entrada.venda;
    if (c.importacao) {
        entrada.campos.CFOPCabec = QStringLiteral("3102");
        venda.GetInfoImportacaoNFE()->NumeroDI = QStringLiteral("4711");
        auto adicao = std::make_unique<TProdutoAdicao>();
        adicao->CodProd = QStringLiteral("000001");
        adicao->CodFabric = QStringLiteral("F1");
        venda.GetInfoImportacaoNFE()->AdicionaProduto(std::move(adicao));
    }
    if (c.exportacao) {
        if (!venda.GetInfoExportacaoNFE())
            venda.SetInfoExportacaoNFE(std::make_shared<TInfoExportacaoNFE>());
        auto item = std::make_unique<TProdutoExporta>();
        item->CodProd = QStringLiteral("000002");
        item->NrDrawback = QStringLiteral("DB7");
        venda.GetInfoExportacaoNFE()->Add(std::move(item));
    }
    motor->Execucao().btOkClick();

    ASSERT_TRUE(motor->Execucao().Faturado()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(SERIE || '|' || COALESCE(NRODOCIMP, ''), ',') FROM COMPLNFE"))
                  .toString(),
              c.complnfe);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(L, ',') FROM (SELECT CODPROD || ':' || COALESCE(CODFABRIC, '') "
                                         "|| ':' || COALESCE(NRDRAWBACK, '') AS L FROM COMPLNFEI ORDER BY CODPROD)"))
                  .toString(),
              c.complnfei);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ComplementoFormularios,
    ::testing::Values(CasoComplementoFormularios{"importacao", true, true, false, QStringLiteral("0U|4711"),
                                                 QStringLiteral("000001:F1:")},
                      CasoComplementoFormularios{"exportacao", true, false, true, QStringLiteral("U|"),
                                                 QStringLiteral("000002::DB7")},
                      CasoComplementoFormularios{"sem_nota", false, true, true, QString(), QString()}),
    [](const auto& info) { return std::string(info.param.nome); });

// A fuel station's open dispensings of the order's fuel. The clerk checks
// them before the run writes anything; the run ties those still open to
// the invoice it numbered.
class AbastecimentosFormularios : public FormulariosFatura {
protected:
    void postoComCombustivel()
    {
        banco.executar(QStringLiteral("INSERT INTO PARAMECF (CODEMPRESA, USAPOSTO, GRUPOCOMBUSTIVEL) VALUES ('01', "
                                      "'S', '010')"));
        banco.executar(QStringLiteral("INSERT INTO GRUPROD (CODGRUPO) VALUES ('010')"));
        banco.executar(QStringLiteral("UPDATE PRODUTO SET CODGRUPO = '010' WHERE CODPROD = '000001'"));
        for (const char* hora : {"10:00:00", "10:05:00", "10:10:00"})
            banco.executar(QStringLiteral("INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, CODPROD, CODGRADE, "
                                          "EMITIDO) SELECT '2026-12-19', '%1', 'B0001', 20, CODPROD, CODGRADE, 'N' "
                                          "FROM PEDIDOI WHERE CODPROD = '000001'")
                               .arg(QLatin1String(hora)));
    }
    QString abastecimentos()
    {
        return banco
            .valor(QStringLiteral("SELECT LIST(L, ',') FROM (SELECT HORA || ':' || EMITIDO || ':' || "
                                  "COALESCE(NUMNF, '') || '/' || COALESCE(SERIE, '') AS L FROM MVABAST ORDER BY HORA)"))
            .toString();
    }
};

TEST_F(AbastecimentosFormularios, EscolhidosAntesDaGravacaoEVinculadosANota)
{
    prepara(2, 10, true, 0);
    postoComCombustivel();
    bool semTransacao = false;
    QStringList linhas;
    impressao.abastecimentos = [&](TSelecaoAbastecimentos& Selecao) {
        semTransacao = !cn->InTransaction();
        linhas = Selecao.Linhas();
        Selecao.PGravaAbastecimentos(Selecao.FAbastecimentosSelecionados({0, 1}));
        // Another station's invoice takes the second one meanwhile.
        banco.executar(QStringLiteral("UPDATE MVABAST SET EMITIDO = 'F', NUMNF = '00000099', SERIE = 'U' "
                                      "WHERE HORA = '10:05:00'"));
    };
    motor->Execucao().btOkClick();

    ASSERT_TRUE(motor->Execucao().Faturado()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(semTransacao);
    EXPECT_EQ(linhas.size(), 3);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMNF || '/' || SERIE FROM NFSAIDC")).toString(),
              QStringLiteral("00000001/U"));
    EXPECT_EQ(abastecimentos(), QStringLiteral("10:00:00:F:00000001/U,10:05:00:F:00000099/U,10:10:00:N:/"));
}

// A billing that fails after the choice ties nothing; without "Emitir NF"
// the window does not open.
TEST_F(AbastecimentosFormularios, FalhaOuSemNotaNaoVinculaNada)
{
    prepara(2, 10, true, 0);
    postoComCombustivel();
    int vezes = 0;
    impressao.abastecimentos = [&](TSelecaoAbastecimentos& Selecao) {
        ++vezes;
        Selecao.PGravaAbastecimentos(Selecao.FAbastecimentosSelecionados({0}));
    };
    // Another station holds the order: the run fails once it starts.
    {
        const TPedidoEmOutraEstacao outra(banco);
        motor->Execucao().btOkClick();
    }
    EXPECT_FALSE(motor->Execucao().Faturado());
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(abastecimentos(), QStringLiteral("10:00:00:N:/,10:05:00:N:/,10:10:00:N:/"));

    visao.DefinirTexto(QStringLiteral("CheckImprimir"), QStringLiteral("N"));
    motor->Execucao().btOkClick();
    EXPECT_TRUE(motor->Execucao().Faturado()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(abastecimentos(), QStringLiteral("10:00:00:N:/,10:05:00:N:/,10:10:00:N:/"));
}

}  // namespace

// The header row of a printed form's invoice takes the freight code and who
// carries it from the screen's choice.
struct CasoFreteFormulario {
    int Indice;
    const char* TipoFrete;
    const char* PorConta;
};

void PrintTo(const CasoFreteFormulario& Caso, std::ostream* Saida) { *Saida << "escolha " << Caso.Indice; }

class FreteFormularios : public FormulariosFatura, public ::testing::WithParamInterface<CasoFreteFormulario> {};

TEST_P(FreteFormularios, CodigoEResponsavelDoFreteDaEscolha)
{
    const CasoFreteFormulario& caso = GetParam();
    prepara(2, 10, true, 0);
    visao.DefinirIndice(QStringLiteral("TipoFrete"), caso.Indice);
    visao.DefinirTexto(QStringLiteral("TipoFreteAutonomo"), QStringLiteral("2"));
    motor->Execucao().btOkClick();

    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 1) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT TIPOFRETE FROM NFSAIDC")).toString(), QLatin1String(caso.TipoFrete));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT FRETEPORCONTA FROM NFSAIDC")).toString(),
              QLatin1String(caso.PorConta));
}

INSTANTIATE_TEST_SUITE_P(Escolhas, FreteFormularios,
                         ::testing::Values(CasoFreteFormulario{0, "1", "1"}, CasoFreteFormulario{1, "2", "2"},
                                           CasoFreteFormulario{2, "3", "2"},
                                           CasoFreteFormulario{3, "4", "4"}, CasoFreteFormulario{4, "5", "5"},
                                           CasoFreteFormulario{5, "6", "2"}));

// The columns a printed form's invoice takes from the screen and the entry
// form: the import tax on the first invoice only, the gross weight as the
// net one when the branch keeps one weight per invoice, no exit time for a
// blank time mask, the header CFOPs for the fiscal books, the imported DAV on
// every invoice, and a journal row per invoice with the integration on.
TEST_F(FormulariosFatura, ColunasDoCabecalhoDeCadaFormulario)
{
    prepara(12, 10, true, 0);
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("PESOPORNOTA = 0"));
    parametros(QStringLiteral("PARACAD"), QStringLiteral("USARINTEG = 'S'"));
    visao.DefinirTexto(QStringLiteral("ImpostoImport"), QStringLiteral("2,50"));
    visao.DefinirTexto(QStringLiteral("DataSaida"), QStringLiteral("19/12/2026"));
    visao.DefinirTexto(QStringLiteral("HoraSaida"), QStringLiteral("  :  "));
    visao.Habilitar(QStringLiteral("HoraSaida"), false);
    entrada.venda->GetTranspnf()->SetPesobruto(7.5);
    entrada.venda->GetTranspnf()->SetPesoliq(6);
    entrada.campos.CFOPCabec = QStringLiteral("5102");
    entrada.campos.CFOPCabec2 = QStringLiteral("5405");
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                  "DATAPEDIDO, TOTALPEDIDO, FATURADO, TIPOFRETE) VALUES ('01', '55', '00000077', "
                                  "'00000001', '500', '2026-12-18', 120, 'N', '1')"));
    TPedidoc& cab = *entrada.venda->vCabecalho;
    cab.SetCodEmpresaImportado(QStringLiteral("01"));
    cab.SetTipopedidoimportado(QStringLiteral("55"));
    cab.SetCodpedidoimportado(QStringLiteral("00000077"));
    entrada.pedidoC = cab;
    entrada.utilizacaoDAV = true;
    motor->Financeiro().DefinirFormaPagamento(nullptr);
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 2);
    for (const auto& [numero, imposto] : {std::pair{"00000001", 2.5}, std::pair{"00000002", 0.0}}) {
        const QString onde = QStringLiteral(" FROM NFSAIDC WHERE NUMNF = '%1'").arg(QLatin1String(numero));
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT ENCFORANF") + onde).toDouble(), imposto) << numero;
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT PESOLIQ") + onde).toDouble(),
                         banco.valor(QStringLiteral("SELECT PESOBRUTO") + onde).toDouble())
            << numero;
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT COALESCE(HORASAIDA, '')") + onde).toString(), QString())
            << numero;
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT NOP || '/' || NOP2") + onde).toString(),
                  QStringLiteral("5102/5405"));
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODEMPRESADAV || '/' || CODPEDIDODAV") + onde).toString(),
                  QStringLiteral("01/00000077"));
    }
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT PESOBRUTO FROM NFSAIDC WHERE NUMNF = '00000001'")).toDouble(),
                     7.5);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CHAVE || ACAO, '|') FROM (SELECT CHAVE, ACAO FROM MVINTEG "
                                         "WHERE TABELA = 'NFSAIDC' ORDER BY CHAVE)"))
                  .toString(),
              QStringLiteral("01;00000001;U;I|01;00000002;U;I"));
    // A database without the integration program's parameters journals no
    // lines.
    EXPECT_EQ(conta(QStringLiteral("MVINTEG"), QStringLiteral("TABELA = 'NFSAIDI'")), 0);
}

// With the integration program taking the invoices' lines, each line of
// each invoice is journaled by its product and grade.
TEST_F(FormulariosFatura, LinhasDasNotasIntegradasQuandoOProgramaAsRecebe)
{
    prepara(3, 2, true, 0);
    parametros(QStringLiteral("PARACAD"), QStringLiteral("USARINTEG = 'S'"));
    banco.executar(QStringLiteral("CREATE TABLE PARAINT (INTEGRANFSAIDA VARCHAR(1))"));
    banco.executar(QStringLiteral("INSERT INTO PARAINT (INTEGRANFSAIDA) VALUES ('S')"));
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CHAVE || ACAO, '|') FROM (SELECT CHAVE, ACAO FROM MVINTEG "
                                         "WHERE TABELA = 'NFSAIDI' ORDER BY CHAVE)"))
                  .toString(),
              QStringLiteral("01;00000001;U;000001;0000;I|01;00000001;U;000002;0000;I|01;00000002;U;000003;0000;I"));
}

// An ICMS-ST adjustment complement stores the freight code "9"; a
// complement carries no freight.
TEST_F(FormulariosFatura, AjusteDeSTGravaOFreteNove)
{
    for (auto& c : cenario.operacao)
        if (c.first == QLatin1String("TPOPERACAO"))
            c.second = QStringLiteral("'C'");
    cenario.operacao << qMakePair(QStringLiteral("NFAJUSTEICMSST"), QStringLiteral("3"));
    prepara(1, 10, true, 0);
    visao.DefinirIndice(QStringLiteral("TipoFrete"), 0);
    TNfsaidc nota;
    nota.SetTipofrete(QStringLiteral("1"));
    nota.SetFrete(5);
    TFormulariosFatura(*motor).PCompletaCabecalhoNota(nota, {});
    EXPECT_EQ(nota.GetTipofrete(), QStringLiteral("9"));
    EXPECT_EQ(nota.GetFreteporconta(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(nota.GetFrete() + nota.GetFreteautonomo(), 0);
}

// A single form's invoice leaves its items' trade-ins out of its total, as
// each of several forms does.
TEST_F(FormulariosFatura, NotaDeUmFormularioSubtraiAsPermutas)
{
    prepara(3, 10, true, 0);
    permutas({"'000002', 'U1', 'S1', 4"});
    entrada.venda->TotalNF = 30;
    motor->Financeiro().DefinirFormaPagamento(nullptr);
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT TOTALNF FROM NFSAIDC")).toDouble(), 26);
}

// Where each invoice's taxes come from: typed on the screen for a
// complement or an NF-e adjustment of an import ("3", type "A"), the typed
// ICMS as value and base for an NF-e ICMS complement ("1"), the sale's
// otherwise (an order without ICMS here: the typed values stay out); the
// ST typed on the order items with manual ST. A complement
// takes the screen's total, an ICMS complement the typed one, and typed
// IPI and ST take the place of the sale's in the total.
struct CasoImpostosFormulario {
    const char* Nome;
    const char* TipoOperacao;
    const char* NfeAjuste;
    bool UsaNFe;
    bool STManual;
    double TotalIcm;
    double BaseIcm;
    double TotalIpi;
    double BaseIpi;
    double BaseST;
    double TotalST;
    double TotalNF;
};

void PrintTo(const CasoImpostosFormulario& Caso, std::ostream* Saida) { *Saida << Caso.Nome; }

class ImpostosFormularios : public FormulariosFatura,
                            public ::testing::WithParamInterface<CasoImpostosFormulario> {};

TEST_P(ImpostosFormularios, ImpostosDoCabecalhoPelaOrigem)
{
    const CasoImpostosFormulario& caso = GetParam();
    for (auto& c : cenario.operacao)
        if (c.first == QLatin1String("TPOPERACAO"))
            c.second = QStringLiteral("'%1'").arg(QLatin1String(caso.TipoOperacao));
    cenario.operacao << qMakePair(QStringLiteral("NFEAJUSTE"), QStringLiteral("'%1'").arg(QLatin1String(caso.NfeAjuste)))
                     << qMakePair(QStringLiteral("SUBSTRIBMANUAL"),
                                  caso.STManual ? QStringLiteral("'S'") : QStringLiteral("'N'"));
    prepara(1, 10, true, 0);
    definirUsaNFe(*motor, caso.UsaNFe);
    for (const auto& [campo, valor] : {std::pair{"ValorIcm", "3,00"}, std::pair{"BaseIcm", "20,00"},
                                       std::pair{"ValorIpi", "2,00"}, std::pair{"BaseIpi", "20,00"},
                                       std::pair{"BaseCalcSubsTrib", "40,00"}, std::pair{"IcmsSubsTrib", "4,00"},
                                       std::pair{"ValorNotaFiscal", "55,00"}, std::pair{"VlrNota", "12,00"}})
        visao.DefinirTexto(QLatin1String(campo), QLatin1String(valor));
    // A complement names the invoice it complements.
    if (QLatin1String(caso.TipoOperacao) == QLatin1String("C")) {
        visao.DefinirTexto(QStringLiteral("NotaComplemento"), QStringLiteral("00000005"));
        visao.DefinirTexto(QStringLiteral("edSerieNfOrigem"), QStringLiteral("1"));
    }
    entrada.cliente->SetInscest(QStringLiteral("ISENTO"));
    entrada.pedidoI[0].SetVlricmsst(1.5);
    entrada.pedidoI[0].SetVlrbaseicmsst(15);
    entrada.venda->TotalNF = 10;
    motor->Financeiro().DefinirFormaPagamento(nullptr);
    motor->Execucao().btOkClick();

    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 1) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    const auto coluna = [&](const char* Nome) {
        return banco.valor(QStringLiteral("SELECT COALESCE(%1, 0) FROM NFSAIDC").arg(QLatin1String(Nome))).toDouble();
    };
    EXPECT_DOUBLE_EQ(coluna("TOTALICM"), caso.TotalIcm);
    EXPECT_DOUBLE_EQ(coluna("BASEICM"), caso.BaseIcm);
    EXPECT_DOUBLE_EQ(coluna("TOTALIPI"), caso.TotalIpi);
    EXPECT_DOUBLE_EQ(coluna("BASEIPI"), caso.BaseIpi);
    EXPECT_DOUBLE_EQ(coluna("BASESUBSTRIB"), caso.BaseST);
    EXPECT_DOUBLE_EQ(coluna("TOTALICMSSUBSTRIB"), caso.TotalST);
    EXPECT_DOUBLE_EQ(coluna("TOTALNF"), caso.TotalNF);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ImpostosFormularios,
    ::testing::Values(CasoImpostosFormulario{"complemento", "C", "", false, false, 3, 20, 2, 20, 40, 4, 55},
                      CasoImpostosFormulario{"complemento_st_manual", "C", "", false, true, 3, 20, 2, 20, 15, 1.5, 55},
                      CasoImpostosFormulario{"ajuste_de_importacao", "A", "3", true, false, 3, 20, 2, 20, 40, 4, 16},
                      CasoImpostosFormulario{"ajuste_sem_nfe", "A", "3", false, false, 0, 0, 0, 0, 0, 0, 10},
                      CasoImpostosFormulario{"complemento_de_icms", "C", "1", true, false, 3, 3, 0, 0, 0, 0, 12},
                      CasoImpostosFormulario{"venda", "2", "", false, false, 0, 0, 0, 0, 0, 0, 10},
                      CasoImpostosFormulario{"venda_st_manual", "2", "", false, true, 0, 0, 0, 0, 15, 1.5, 11.5}),
    [](const ::testing::TestParamInfo<CasoImpostosFormulario>& Info) { return std::string(Info.param.Nome); });

// The ICMS on the profit margin of the customer's segment goes on each
// invoice of the run, into its total and into the screen's total: at the
// product's internal rate within the branch's state, at the customer's
// state rate outside it; a product of another segment takes none.
struct CasoMargemLucro {
    const char* Nome;
    int Itens;
    int Linhas;
    const char* EstadoCliente;
    const char* SegmentoProduto;
    QList<double> Lucro;  // per invoice
    QList<double> Total;
    double ValorNotaFiscal;
};

void PrintTo(const CasoMargemLucro& Caso, std::ostream* Saida) { *Saida << Caso.Nome; }

class MargemLucroFormularios : public FormulariosFatura, public ::testing::WithParamInterface<CasoMargemLucro> {};

TEST_P(MargemLucroFormularios, IcmsDaMargemNoTotalDeCadaNota)
{
    const CasoMargemLucro& caso = GetParam();
    prepara(caso.Itens, caso.Linhas, true, 0);
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("USARICMLUCROPRODUTO = 'S'"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('RJ', 12) MATCHING (ESTADO)"));
    TSessao::get()->RetornaFilial()->SetEstado(QStringLiteral("SP"));
    entrada.cliente->SetCodsegmento(QStringLiteral("001"));
    entrada.cliente->SetEstado(QLatin1String(caso.EstadoCliente));
    for (const auto& item : entrada.venda->vItens->Itens()) {
        item->GetProduto()->SetSegmentoicmlucro(QLatin1String(caso.SegmentoProduto));
        item->GetProduto()->SetPercicmmargemlucro(30);
        item->GetProduto()->SetAliqinternaicmlucro(17);
    }
    entrada.venda->TotalNF = caso.Itens * 10.0;
    motor->Financeiro().DefinirFormaPagamento(nullptr);
    motor->Execucao().btOkClick();

    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), caso.Lucro.size())
        << dialogos.textos().join(QLatin1Char('|')).toStdString();
    for (int i = 0; i < caso.Lucro.size(); ++i) {
        const QString onde = QStringLiteral(" FROM NFSAIDC WHERE NUMNF = '%1'").arg(i + 1, 8, 10, QLatin1Char('0'));
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT TOTALICMLUCRO") + onde).toDouble(), caso.Lucro[i]) << i;
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT TOTALNF") + onde).toDouble(), caso.Total[i]) << i;
    }
    EXPECT_DOUBLE_EQ(motor->Numero(QStringLiteral("ValorNotaFiscal")), caso.ValorNotaFiscal);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MargemLucroFormularios,
    ::testing::Values(CasoMargemLucro{"dois_formularios_no_estado", 3, 2, "SP", "001", {4.42, 2.21}, {24.42, 12.21}, 36.63},
                      CasoMargemLucro{"cliente_de_fora", 1, 10, "RJ", "001", {1.56}, {11.56}, 11.56},
                      CasoMargemLucro{"outro_segmento", 1, 10, "SP", "002", {0}, {10}, 10}),
    [](const ::testing::TestParamInfo<CasoMargemLucro>& Info) { return std::string(Info.param.Nome); });

// Over several forms each invoice keeps the ICMS relief of its own lines
// under a reduced-base operation (two lines of 10,00 at 18% on half the
// value, then one).
TEST_F(FormulariosFatura, CadaFormularioGuardaAReducaoDoIcmsDasSuasLinhas)
{
    prepara(3, 2, true, 0);
    banco.executar(QStringLiteral("UPDATE CDOPERC SET ICMSBASEREDUZIDA = 'S'"));
    motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
    for (const auto& item : entrada.venda->vItens->Itens()) {
        item->GetImpostos()->GetICMS()->SetAliquota(18);
        item->GetImpostos()->GetICMS()->SetBasePerc(50);
    }
    motor->Financeiro().DefinirFormaPagamento(nullptr);
    motor->Execucao().btOkClick();

    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 2) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    for (const auto& [numero, base, reducao, icms] :
         {std::tuple{"00000001", 10.0, 1.8, 1.8}, std::tuple{"00000002", 5.0, 0.9, 0.9}}) {
        const QString onde = QStringLiteral(" FROM NFSAIDC WHERE NUMNF = '%1'").arg(QLatin1String(numero));
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT TOTALBASEICMSREDUCAO") + onde).toDouble(), base) << numero;
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT TOTALICMSREDUCAO") + onde).toDouble(), reducao) << numero;
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT TOTALICM") + onde).toDouble(), icms) << numero;
    }
}

// The header's own rules on the row the writer filled: the ICMS relief of
// the sale only under a reduced-base operation, and the retained ISS an
// NF-e of goods drops on a branch in "DF".
TEST_F(FormulariosFatura, ReducaoDoIcmsEIssRetidoNoDF)
{
    prepara(1, 10, true, 0);
    for (const auto& [reduzida, nfe, nfse, estado, reducao, retido] :
         {std::tuple{"S", false, false, "SP", 4.0, 5.0}, std::tuple{"N", false, false, "SP", 0.0, 5.0},
          std::tuple{"N", true, false, "DF", 0.0, 0.0}, std::tuple{"N", true, true, "DF", 0.0, 5.0},
          std::tuple{"N", false, false, "DF", 0.0, 5.0}}) {
        banco.executar(QStringLiteral("UPDATE CDOPERC SET ICMSBASEREDUZIDA = '%1'").arg(QLatin1String(reduzida)));
        motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
        definirUsaNFe(*motor, nfe);
        definirUsaNFSe(*motor, nfse);
        TSessao::get()->RetornaFilial()->SetEstado(QLatin1String(estado));
        TNfsaidc nota;
        nota.SetTotalnf(100);
        nota.SetTotalICMSReducao(4);
        nota.SetValorissretido(5);
        TFormulariosFatura(*motor).PCompletaCabecalhoNota(nota, {true, true, 0});
        EXPECT_DOUBLE_EQ(nota.GetTotalICMSReducao(), reducao) << reduzida;
        EXPECT_DOUBLE_EQ(nota.GetValorissretido(), retido) << estado << nfe << nfse;
        EXPECT_DOUBLE_EQ(nota.GetTotalnf(), 100 - retido) << estado << nfe << nfse;
    }
}

// Over several forms each invoice takes the ISS of its own lines in place
// of the sale's, retained only when the sale's was, and none when the
// writer kept the invoice free of ISS.
TEST_F(FormulariosFatura, CadaFormularioGuardaOIssDasSuasLinhas)
{
    prepara(1, 10, true, 0);
    TImpostosLinhaFatura::TTotaisLinhas linhas;
    linhas.ValorISS = 3.004;
    linhas.BaseISS = 60;
    linhas.AliquotasISS = QStringLiteral("5");
    for (const auto& [iss, retidoVenda, total, retido] :
         {std::tuple{10.0, 10.0, 3.004, 3.0}, std::tuple{10.0, 0.0, 3.004, 0.0}, std::tuple{0.0, 0.0, 0.0, 0.0}}) {
        TNfsaidc nota;
        nota.SetTotaliss(iss);
        nota.SetBaseiss(iss > 0 ? 200 : 0);
        nota.SetAliquotasiss(QStringLiteral("5/2"));
        nota.SetValorissretido(retidoVenda);
        TFormulariosFatura(*motor).PCompletaCabecalhoNota(nota, {true, true, 0, false, 0, 0, &linhas, false});
        EXPECT_DOUBLE_EQ(nota.GetTotaliss(), FArredonda(2, total)) << iss << retidoVenda;
        EXPECT_DOUBLE_EQ(nota.GetBaseiss(), iss > 0 ? 60 : 0) << iss;
        EXPECT_EQ(nota.GetAliquotasiss(), iss > 0 ? QStringLiteral("5") : QStringLiteral("5/2"));
        EXPECT_DOUBLE_EQ(nota.GetValorissretido(), retido) << iss << retidoVenda;
        EXPECT_DOUBLE_EQ(nota.GetAliquotaISSRetido(), iss > 0 ? 5 : 0);
    }
}

TEST(FormulariosFaturaAliquotaIss, TextoDasAliquotasLidoComoNumero)
{
    for (const auto& [texto, aliquota] : {std::pair{"5%", 5.0}, std::pair{"5", 5.0}, std::pair{"2,5", 2.5},
                                          std::pair{"", 0.0}, std::pair{"2,5/5", 0.0}, std::pair{"%", 0.0}})
        EXPECT_DOUBLE_EQ(TFormulariosFatura::FAliquotaISSRetido(QLatin1String(texto)), aliquota) << texto;
    EXPECT_DOUBLE_EQ(TFormulariosFatura::FTotalNotaFormulario(100, 3.5, 2), 94.5);
}

// The first invoice names the receivable document: the invoice document
// type with receivables numbered by invoice, the service document type
// under a type "1" operation.
struct CasoDocumentoReceber {
    const char* TipoOperacao;
    const char* TipoNumRec;
    const char* Esperado;
};

void PrintTo(const CasoDocumentoReceber& Caso, std::ostream* Saida)
{
    *Saida << "operacao " << Caso.TipoOperacao << " numeracao '" << Caso.TipoNumRec << "'";
}

class DocumentoReceberFormularios : public FormulariosFatura,
                                    public ::testing::WithParamInterface<CasoDocumentoReceber> {};

TEST_P(DocumentoReceberFormularios, DocumentoDoReceberDaPrimeiraNota)
{
    const CasoDocumentoReceber& caso = GetParam();
    for (auto& c : cenario.operacao)
        if (c.first == QLatin1String("TPOPERACAO"))
            c.second = QStringLiteral("'%1'").arg(QLatin1String(caso.TipoOperacao));
    prepara(1, 10, true, 0);
    parametros(QStringLiteral("PARAFAT"),
               QStringLiteral("TIPONUMREC = '%1', TIPODOCTONF = 'NF'").arg(QLatin1String(caso.TipoNumRec)));
    parametros(QStringLiteral("PARANF"), QStringLiteral("TIPODOCTONFS = 'NS'"));
    visao.DefinirTexto(QStringLiteral("CodDocto"), QStringLiteral("PD/00000001"));
    motor->Financeiro().DefinirFormaPagamento(nullptr);
    motor->Execucao().btOkClick();

    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 1) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(visao.Texto(QStringLiteral("CodDocto")), QLatin1String(caso.Esperado));
}

INSTANTIATE_TEST_SUITE_P(Tipos, DocumentoReceberFormularios,
                         ::testing::Values(CasoDocumentoReceber{"2", "N", "NF/00000001"},
                                           CasoDocumentoReceber{"1", "N", "NS/00000001"},
                                           CasoDocumentoReceber{"1", "", "NS/00000001"},
                                           CasoDocumentoReceber{"2", "", "PD/00000001"}));

// The retained ISS stays only on an invoice of services alone, and leaves
// the total with the form's trade-ins; its rate comes from the rates text.
TEST_F(FormulariosFatura, IssRetidoSoNaNotaSomenteDeServicos)
{
    prepara(1, 10, true, 0);
    TFormulariosFatura formularios(*motor);
    for (const auto& [servicos, permutas, retido, total] :
         {std::tuple{true, 0.0, 5.0, 95.0}, std::tuple{true, 10.0, 5.0, 85.0}, std::tuple{false, 10.0, 0.0, 90.0}}) {
        TNfsaidc nota;
        nota.SetTotalnf(100);
        nota.SetValorissretido(5);
        nota.SetAliquotasiss(QStringLiteral("5"));
        formularios.PCompletaCabecalhoNota(nota, {true, servicos, permutas});
        EXPECT_DOUBLE_EQ(nota.GetValorissretido(), retido) << servicos;
        EXPECT_DOUBLE_EQ(nota.GetTotalnf(), total) << servicos << " " << permutas;
        EXPECT_DOUBLE_EQ(nota.GetAliquotaISSRetido(), 5);
    }
}

// What each form's header keeps of the ICMS relief and the INSS retained:
// the relief only on one invoice over all the forms of a reduced-base
// operation; the INSS on the form's own total with the service form's INSS
// switch on, on the first form's expenses otherwise, and none without
// "Emitir NF"; the total leaves the INSS out.
struct CasoInssIcmsFormulario {
    const char* Nome;
    bool NotaUnica;
    bool BaseReduzida;
    bool SolicitaInss;
    bool EmitirNF;
    double Despesas;
    double IcmsReduzido;
    double BaseInss;
    double Inss;
    double TotalNF;
};

void PrintTo(const CasoInssIcmsFormulario& Caso, std::ostream* Saida) { *Saida << Caso.Nome; }

class InssIcmsFormularios : public FormulariosFatura,
                            public ::testing::WithParamInterface<CasoInssIcmsFormulario> {};

TEST_P(InssIcmsFormularios, CabecalhoDoFormularioComSeuInssEIcmsReduzido)
{
    const CasoInssIcmsFormulario& caso = GetParam();
    prepara(1, 10, caso.EmitirNF, 0);
    banco.executar(QStringLiteral("UPDATE CDOPERC SET ICMSBASEREDUZIDA = '%1'")
                       .arg(caso.BaseReduzida ? QLatin1Char('S') : QLatin1Char('N')));
    motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
    entrada.tpOperacao = QStringLiteral("2");
    definirSolicitaInssRetido(*motor, caso.SolicitaInss);
    visao.DefinirTexto(QStringLiteral("edVlrIcmsRed"), QStringLiteral("7,50"));
    visao.DefinirTexto(QStringLiteral("edINSS"), QStringLiteral("11,00"));
    TNfsaidc nota;
    nota.SetTotalnf(100);
    nota.SetIcmsreduzido(3);
    nota.SetInssretido(4);
    TFormulariosFatura(*motor).PCompletaCabecalhoNota(nota, {true, false, 0, caso.NotaUnica, caso.Despesas});
    EXPECT_DOUBLE_EQ(nota.GetIcmsreduzido(), caso.IcmsReduzido);
    EXPECT_DOUBLE_EQ(nota.GetValorBaseINSSRetido(), caso.BaseInss);
    EXPECT_DOUBLE_EQ(nota.GetInssretido(), caso.Inss);
    EXPECT_DOUBLE_EQ(nota.GetTotalnf(), caso.TotalNF);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, InssIcmsFormularios,
    ::testing::Values(CasoInssIcmsFormulario{"nota_unica_base_reduzida", true, true, false, true, 0, 7.5, 0, 0, 100},
                      CasoInssIcmsFormulario{"varias_notas_base_reduzida", false, true, false, true, 0, 0, 0, 0, 100},
                      CasoInssIcmsFormulario{"nota_unica_sem_reducao", true, false, false, true, 0, 0, 0, 0, 100},
                      CasoInssIcmsFormulario{"despesas_do_primeiro", false, false, false, true, 20, 0, 20, 2.2, 97.8},
                      CasoInssIcmsFormulario{"sem_despesas_sem_inss", false, false, false, true, -5, 0, 0, 0, 100},
                      CasoInssIcmsFormulario{"servico_no_total", false, false, true, true, 20, 0, 100, 11, 89},
                      CasoInssIcmsFormulario{"sem_emitir_nf", false, false, true, false, 20, 0, 0, 0, 100}),
    [](const ::testing::TestParamInfo<CasoInssIcmsFormulario>& Info) { return std::string(Info.param.Nome); });

// Over several forms each invoice retains the INSS of its own total.
TEST_F(FormulariosFatura, CadaFormularioRetemOInssDoSeuTotal)
{
    prepara(3, 2, true, 0);
    definirSolicitaInssRetido(*motor, true);
    visao.DefinirTexto(QStringLiteral("edINSS"), QStringLiteral("10,00"));
    motor->Financeiro().DefinirFormaPagamento(nullptr);
    motor->Execucao().btOkClick();

    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 2) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    for (const auto& [numero, base, inss, total] :
         {std::tuple{"00000001", 20.0, 2.0, 18.0}, std::tuple{"00000002", 10.0, 1.0, 9.0}}) {
        const QString onde = QStringLiteral(" FROM NFSAIDC WHERE NUMNF = '%1'").arg(QLatin1String(numero));
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT VALORBASEINSSRETIDO") + onde).toDouble(), base) << numero;
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT INSSRETIDO") + onde).toDouble(), inss) << numero;
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT TOTALNF") + onde).toDouble(), total) << numero;
    }
}

// An import operation's form takes the IPI of the screen's rate on its
// import tax, products, freight and insurance, unless the invoice is an
// import whose ICMS base takes the import data. The form holds the whole
// order (its share is 1), so the total is the same whether the expenses
// are apportioned or whole.
struct CasoIpiImportacao {
    const char* Nome;
    const char* Nop;
    const char* Aliquota;
    const char* CfopCabecalho;
    int ModoImportacao;
    double BaseIpi;
    double TotalIpi;
    double TotalNf;
};

void PrintTo(const CasoIpiImportacao& Caso, std::ostream* Saida) { *Saida << Caso.Nome; }

class IpiImportacaoFormularios : public FormulariosFatura,
                                 public ::testing::WithParamInterface<CasoIpiImportacao> {};

TEST_P(IpiImportacaoFormularios, IpiDaImportacaoNoFormulario)
{
    const CasoIpiImportacao& caso = GetParam();
    prepara(1, 10, true, 0);
    banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = 'A', NOP = '%1'").arg(QLatin1String(caso.Nop)));
    motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
    parametros(QStringLiteral("PARANF"), QStringLiteral("CALCBASEICMSIMPORTACAO = %1").arg(caso.ModoImportacao));
    entrada.campos.CFOPCabec = QLatin1String(caso.CfopCabecalho);
    visao.DefinirTexto(QStringLiteral("IPIImport"), QLatin1String(caso.Aliquota));
    visao.DefinirTexto(QStringLiteral("ImpostoImport"), QStringLiteral("5,00"));
    visao.DefinirTexto(QStringLiteral("Frete"), QStringLiteral("10,00"));
    visao.DefinirTexto(QStringLiteral("Seguro"), QStringLiteral("5,00"));
    entrada.valorPedido = [] { return 100.0; };
    TNfsaidc nota;
    nota.SetFrete(10);
    nota.SetSeguro(5);
    nota.SetBaseipi(1);
    nota.SetTotalipi(3);
    nota.SetTotalnf(200);
    TFormulariosFatura(*motor).PCompletaCabecalhoNota(nota, {true, false, 0, false, 15, 100});
    EXPECT_DOUBLE_EQ(nota.GetBaseipi(), caso.BaseIpi);
    EXPECT_DOUBLE_EQ(nota.GetTotalipi(), caso.TotalIpi);
    // The total carries the IPI the form keeps.
    EXPECT_DOUBLE_EQ(nota.GetTotalnf(), caso.TotalNf);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IpiImportacaoFormularios,
    ::testing::Values(CasoIpiImportacao{"taxa_informada", "3102", "10", "", 0, 120, 12, 127},
                      CasoIpiImportacao{"importacao_com_outra_base", "3102", "10", "3102", 2, 120, 12, 127},
                      CasoIpiImportacao{"importacao_base_pelos_dados", "3102", "10", "3102", 3, 1, 3, 118},
                      CasoIpiImportacao{"importacao_base_modo_um", "3102", "10", "3102", 1, 1, 3, 118},
                      CasoIpiImportacao{"sem_taxa", "3102", "0", "", 0, 1, 3, 118},
                      CasoIpiImportacao{"cfop_nacional", "1102", "10", "", 0, 1, 3, 200}),
    [](const ::testing::TestParamInfo<CasoIpiImportacao>& Info) { return std::string(Info.param.Nome); });

// An import entry billed on two forms (20,00 and 10,00 of products) over an
// order whose import value is 40,00, with freight 6,00, insurance 3,00,
// other expenses 2,00 and a discount of 1,00 on the screen. Apportioned,
// each form takes its share of the expenses (1/2 and 1/4) and its total is
// its ST, IPI, expenses and products less the first form's discount; whole,
// the first form carries the expenses, and an import's total adds the II of
// its own items (4,00 and 3,00).
struct CasoDespesasImportacao {
    const char* Nome;
    const char* Nop;
    int ModoImportacao;
    bool DespesasIntegrais;  // the installation's ImportacaoDespesasIntegrais
    bool Importacao;         // the header CFOP is an import's
    // Freight, insurance, other expenses and total of each form.
    std::array<double, 4> Primeira;
    std::array<double, 4> Segunda;
    // The cost price of a product of each form (10,00 plus its part of
    // its form's expenses).
    std::array<double, 2> Custos;
};

void PrintTo(const CasoDespesasImportacao& Caso, std::ostream* Saida) { *Saida << Caso.Nome; }

class DespesasImportacaoFormularios : public FormulariosFatura,
                                      public ::testing::WithParamInterface<CasoDespesasImportacao> {};

TEST_P(DespesasImportacaoFormularios, CadaFormularioDaEntradaDeImportacao)
{
    const CasoDespesasImportacao& caso = GetParam();
    if (caso.DespesasIntegrais)
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\nImportacaoDespesasIntegrais=S\n"));
    prepara(3, 2, true, 0);
    banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = 'A', GRAVACUSTO = 'S', NOP = '%1'")
                       .arg(QLatin1String(caso.Nop)));
    motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
    parametros(QStringLiteral("PARANF"), QStringLiteral("CALCBASEICMSIMPORTACAO = %1").arg(caso.ModoImportacao));
    if (caso.Importacao) {
        entrada.campos.CFOPCabec = QStringLiteral("3102");
        TInfoImportacaoNFE& di = *entrada.venda->GetInfoImportacaoNFE();
        di.NumeroDI = QStringLiteral("4711");
        for (const auto& [produto, ii] : {std::pair{"000001", 1.5}, std::pair{"000002", 2.5}, std::pair{"000003", 3.0}}) {
            auto adicao = std::make_unique<TProdutoAdicao>();
            adicao->CodProd = QLatin1String(produto);
            adicao->VlrII = ii;
            di.AdicionaProduto(std::move(adicao));
        }
    }
    TPedidoc& cab = *entrada.venda->vCabecalho;
    cab.SetFrete(6);
    cab.SetSeguro(3);
    cab.SetOutrasdespesas(2);
    cab.SetDescontovlr(1);
    visao.DefinirTexto(QStringLiteral("Frete"), QStringLiteral("6,00"));
    visao.DefinirTexto(QStringLiteral("Seguro"), QStringLiteral("3,00"));
    visao.DefinirTexto(QStringLiteral("OutrasDespesas"), QStringLiteral("2,00"));
    visao.DefinirTexto(QStringLiteral("DescontoVlr"), QStringLiteral("1,00"));
    entrada.valorPedido = [] { return 40.0; };
    motor->Financeiro().DefinirFormaPagamento(nullptr);
    motor->Execucao().btOkClick();

    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 2) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    for (const auto& [numero, esperado] : {std::pair{"00000001", caso.Primeira}, std::pair{"00000002", caso.Segunda}}) {
        const QString onde = QStringLiteral(" FROM NFSAIDC WHERE NUMNF = '%1'").arg(QLatin1String(numero));
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT FRETE + FRETEAUTONOMO") + onde).toDouble(), esperado[0])
            << numero;
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT SEGURO") + onde).toDouble(), esperado[1]) << numero;
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT OUTRASDESPESAS") + onde).toDouble(), esperado[2]) << numero;
        EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT TOTALNF") + onde).toDouble(), esperado[3]) << numero;
    }
    for (const auto& [produto, custo] : {std::pair{"000001", caso.Custos[0]}, std::pair{"000003", caso.Custos[1]}})
        EXPECT_NEAR(banco.valor(QStringLiteral("SELECT PRECOCUSTO FROM COMPPROD WHERE CODPROD = '%1'")
                                    .arg(QLatin1String(produto)))
                        .toDouble(),
                    custo, 0.001)
            << produto;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DespesasImportacaoFormularios,
    ::testing::Values(
        CasoDespesasImportacao{"rateadas", "3102", 0, false, false, {3, 1.5, 1, 24.5}, {1.5, 0.75, 0.5, 12.75},
                               {12.75, 12.75}},
        CasoDespesasImportacao{"rateadas_importacao_outra_base", "3102", 2, false, true, {3, 1.5, 1, 24.5},
                               {1.5, 0.75, 0.5, 12.75}, {12.75, 12.75}},
        CasoDespesasImportacao{"modo_tres_sem_importacao", "3102", 3, false, false, {3, 1.5, 1, 24.5},
                               {1.5, 0.75, 0.5, 12.75}, {12.75, 12.75}},
        CasoDespesasImportacao{"modo_tres_importacao", "3102", 3, false, true, {6, 3, 2, 34}, {0, 0, 0, 13},
                               {15.5, 10}},
        CasoDespesasImportacao{"modo_um", "3102", 1, false, false, {6, 3, 2, 30}, {0, 0, 0, 10}, {15.5, 10}},
        CasoDespesasImportacao{"modo_um_importacao", "3102", 1, false, true, {6, 3, 2, 34}, {0, 0, 0, 13},
                               {15.5, 10}},
        CasoDespesasImportacao{"opcao_ligada", "3102", 0, true, false, {6, 3, 2, 30}, {0, 0, 0, 10}, {15.5, 10}},
        CasoDespesasImportacao{"opcao_ligada_importacao", "3102", 2, true, true, {6, 3, 2, 34}, {0, 0, 0, 13},
                               {15.5, 10}},
        CasoDespesasImportacao{"operacao_nacional", "1102", 0, false, true, {6, 3, 2, 30}, {0, 0, 0, 10},
                               {15.5, 10}}),
    [](const ::testing::TestParamInfo<CasoDespesasImportacao>& Info) { return std::string(Info.param.Nome); });

// An order without import value gives its forms no share of the expenses,
// rather than an undefined one.
TEST_F(FormulariosFatura, PedidoSemValorDeImportacaoNaoDaParteDasDespesas)
{
    prepara(1, 10, true, 0);
    banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = 'A', NOP = '3102'"));
    motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
    visao.DefinirTexto(QStringLiteral("Frete"), QStringLiteral("6,00"));
    entrada.valorPedido = [] { return 0.0; };
    const TFormulariosFatura::TImportacaoFormulario importacao = TFormulariosFatura(*motor).FImportacaoFormulario(0);
    EXPECT_EQ(importacao.Forma, TFormulariosFatura::TImportacaoFormulario::TForma::Rateadas);
    EXPECT_DOUBLE_EQ(importacao.Participacao, 0);
    EXPECT_DOUBLE_EQ(importacao.Frete, 0);
}

// An import entry's form with its expenses whole counts its ST in its
// total, unless the operation keeps the ST out of the invoice.
TEST_F(FormulariosFatura, EntradaDeImportacaoSoSomaOSTQueDestaca)
{
    prepara(1, 10, true, 0);
    parametros(QStringLiteral("PARANF"), QStringLiteral("CALCBASEICMSIMPORTACAO = 1"));
    entrada.valorPedido = [] { return 10.0; };
    for (const auto& [naoDestaca, total] : {std::pair{"N", 16.0}, std::pair{"S", 12.0}}) {
        banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = 'A', NOP = '3102', STDADOSADICNAODESTACAR = '%1'")
                           .arg(QLatin1String(naoDestaca)));
        motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
        TNfsaidc nota;
        nota.SetTotalicmssubstrib(4);
        nota.SetTotalnf(99);
        TFormulariosFatura(*motor).PCompletaCabecalhoNota(nota, {true, false, 0, false, 2, 10});
        EXPECT_DOUBLE_EQ(nota.GetTotalnf(), total) << naoDestaca;
    }
}

// The retentions typed for the sale: over several forms each invoice keeps
// the share of every base and amount its total gives it (25, 20 and 10 of
// the sale's 55), the last taking the leftover cents, so the invoices add
// up to the typed figures; the rates stay as typed. One form keeps them
// whole. The sale keeps what was typed for it.
class RetencoesDigitadasFormularios : public FormulariosFatura, public ::testing::WithParamInterface<int> {};

TEST_P(RetencoesDigitadasFormularios, RepartidasPeloTotalDeCadaNota)
{
    struct Coluna {
        const char* nome;
        double digitado;
        std::array<double, 3> notas;
    };
    // IRRF 1,5%, CSLL 1%, PIS 0,65% and COFINS 3% of 55.
    const Coluna colunas[] = {
        {"IRRF", 0.83, {0.38, 0.30, 0.15}},
        {"VALORBASEIRRF", 55, {25, 20, 10}},
        {"VALORCSLL", 0.55, {0.25, 0.20, 0.10}},
        {"VALORBASECSLL", 55, {25, 20, 10}},
        {"VALORPISRETIDO", 0.36, {0.16, 0.13, 0.07}},
        {"VALORCOFINSRETIDO", 1.65, {0.75, 0.60, 0.30}},
        {"VALORBASEPISCOFINSRETIDO", 55, {25, 20, 10}},
        {"VLRRETPISCOFINS", 2.56, {1.16, 0.93, 0.47}},
        {"VLRTOTALRETENCOESPRODUTOS", 3.39, {1.54, 1.23, 0.62}},
    };
    const std::pair<const char*, double> aliquotas[] = {{"ALIQIRRF", 1.5},
                                                        {"ALIQUOTACSLL", 1},
                                                        {"ALIQUOTAPISRETIDO", 0.65},
                                                        {"ALIQUOTACOFINSRETIDO", 3}};
    {
        // 5 items of 10,00 on forms of 2 lines (3 invoices) or of 10 (1),
        // and a freight of 5 on the first invoice.
        const int notas = GetParam();
        prepara(5, notas == 1 ? 10 : 2, true, 0);
        banco.executar(QStringLiteral("UPDATE PEDIDOC SET FRETE = 5"));
        entrada.venda->vCabecalho->SetFrete(5);
        auto digitadas = std::make_shared<TRetencoesimpostosprodutos>();
        digitadas->SetBaseIrrf(55), digitadas->SetAliqIrrf(1.5), digitadas->SetVlrIrrf(0.83);
        digitadas->SetBaseCsll(55), digitadas->SetAliqCsll(1), digitadas->SetVlrCsll(0.55);
        digitadas->SetBasePis(55), digitadas->SetAliqPis(0.65), digitadas->SetVlrPis(0.36);
        digitadas->SetBaseCofins(55), digitadas->SetAliqCofins(3), digitadas->SetVlrCofins(1.65);
        entrada.venda->RetencoesImpostosProdutos = digitadas;
        // The additional data as the form composes it with the values shown
        // for an NF-e: the typed IRRF and PIS/COFINS/CSLL, and the sale's
        // value without them.
        parametros(QStringLiteral("PARANF"), QStringLiteral("EXIBIRVALORESIMPOSTOSDANFE = 1"));
        definirUsaNFe(*motor, true);
        motor->Textos().PMontaDadosAdicionais(true);
        definirUsaNFe(*motor, false);
        motor->Financeiro().DefinirFormaPagamento(nullptr);
        motor->Execucao().btOkClick();

        ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), notas) << dialogos.textos().join(QLatin1Char('|')).toStdString();
        for (int n = 0; n < notas; ++n) {
            const QString onde = QStringLiteral(" FROM NFSAIDC WHERE NUMNF = '%1'").arg(n + 1, 8, 10, QLatin1Char('0'));
            // Each invoice states its own share; the sale's value stays.
            const QStringList dados =
                banco.valor(QStringLiteral("SELECT DADOSADIC") + onde).toString().split(QStringLiteral("\r\n"));
            const auto valor = [&](const Coluna& c) { return formatoBR::numero(notas == 1 ? c.digitado : c.notas[n], 2); };
            for (const auto& [prefixo, coluna] :
                 {std::pair{"Valor retido de IRRF R$ ", &colunas[0]}, std::pair{"Valor do PIS/COFINS/CSLL retido R$ ", &colunas[7]}}) {
                EXPECT_THAT(dados, Contains(QLatin1String(prefixo) + valor(*coluna))) << prefixo << " " << n + 1;
                EXPECT_EQ(std::count_if(dados.cbegin(), dados.cend(),
                                        [&](const QString& l) { return l.startsWith(QLatin1String(prefixo)); }),
                          1)
                    << prefixo << " " << n + 1;
            }
            EXPECT_THAT(dados, Contains(QStringLiteral("VALOR DA NOTA FISCAL C/ RETENÇÃO R$ 46,61"))) << n + 1;
            for (const Coluna& c : colunas)
                EXPECT_NEAR(banco.valor(QStringLiteral("SELECT ") + QLatin1String(c.nome) + onde).toDouble(),
                            notas == 1 ? c.digitado : c.notas[n], 1e-9)
                    << c.nome << " " << n + 1;
            for (const auto& [aliquota, valor] : aliquotas)
                EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT ") + QLatin1String(aliquota) + onde).toDouble(),
                                 valor)
                    << aliquota << " " << n + 1;
        }
        for (const Coluna& c : colunas)
            EXPECT_NEAR(banco.valor(QStringLiteral("SELECT SUM(%1) FROM NFSAIDC").arg(QLatin1String(c.nome))).toDouble(),
                        c.digitado, 1e-9)
                << c.nome;
        EXPECT_EQ(motor->Documento()->RetencoesImpostosProdutos, digitadas);
        EXPECT_DOUBLE_EQ(digitadas->GetVlrIrrf(), 0.83);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, RetencoesDigitadasFormularios, ::testing::Values(3, 1),
                         [](const ::testing::TestParamInfo<int>& Info) {
                             return Info.param == 1 ? std::string("um_formulario") : std::string("tres_formularios");
                         });

// Without typed retentions, over several forms each invoice keeps the PIS,
// COFINS and CSLL its own lines withhold: 1% + 3% + 1% of each 10,00
// service of the customer who withholds them.
TEST_F(FormulariosFatura, CadaFormularioRetemOPisCofinsDasSuasLinhas)
{
    prepara(3, 2, true, 0);
    banco.executar(QStringLiteral("UPDATE CLIENTE SET RETEMPISCONFIS = 'S', OPTANTESIMPLES = 'N'"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S'"));
    entrada.tpOperacao = QStringLiteral("1");
    entrada.cliente = TClienteDao(cn.get()).RetornaCliente(QStringLiteral("00000001"));
    for (const auto& item : entrada.venda->vItens->Itens())
        item->GetProduto()->SetTipoprod(QStringLiteral("S"));
    itensDocumento(3, [](int, documentoImpostos::TItemDocumento& Item) {
        Item.CodGrade = QStringLiteral("0000");
        Item.SetTipoProd(QStringLiteral("S"));
    });
    // Withheld by the lines, not typed on the retention dialog.
    visao.Mostrar(QStringLiteral("btnInfRetImpostos"), false);
    // The additional data states the sale's figure as the form shows it.
    visao.DefinirLinhas(QStringLiteral("DadosAdic"),
                        {QStringLiteral("DADOS DA FILIAL"), QStringLiteral("Valor do PIS/COFINS/CSLL retido R$ 1,50")});
    motor->Financeiro().DefinirFormaPagamento(nullptr);
    dialogos.responder(true);  // services without an ISS rate
    motor->Execucao().btOkClick();

    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), 2) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    for (const auto& [numero, retido, linha] : {std::tuple{"00000001", 1.0, "1,00"}, std::tuple{"00000002", 0.5, "0,50"}}) {
        const QString onde = QStringLiteral(" FROM NFSAIDC WHERE NUMNF = '%1'").arg(QLatin1String(numero));
        EXPECT_NEAR(banco.valor(QStringLiteral("SELECT VLRRETPISCOFINS") + onde).toDouble(), retido, 1e-9) << numero;
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT DADOSADIC") + onde).toString(),
                  QStringLiteral("DADOS DA FILIAL\r\nValor do PIS/COFINS/CSLL retido R$ ") + QLatin1String(linha))
            << numero;
    }
    EXPECT_NEAR(banco.valor(QStringLiteral("SELECT SUM(VLRRETPISCOFINS) FROM NFSAIDC")).toDouble(), 1.5, 1e-9);
}

// A service invoice's total leaves out the IRRF and the PIS, COFINS and
// CSLL it withholds, each invoice its own share of the typed ones: three
// services of 10,00 with IRRF 0,45 and PIS/COFINS/CSLL 1,40 typed, on one
// form or on two (20,00 and 10,00). The NFS-e of each invoice still shows
// the whole service value, and the receivables, one per invoice or one for
// the order, come to the same 28,15.
struct CasoRetidoNotaServico {
    const char* Nome;
    int Linhas;
    bool PorNota;
    // Per invoice: number, TOTALNF, IRRF, VLRRETPISCOFINS, NFS-e service value.
    QList<std::tuple<const char*, double, double, double, const char*>> Notas;
};

void PrintTo(const CasoRetidoNotaServico& Caso, std::ostream* Saida) { *Saida << Caso.Nome; }

class RetidoNotaServicoFormularios : public FormulariosFatura,
                                     public ::testing::WithParamInterface<CasoRetidoNotaServico> {};

TEST_P(RetidoNotaServicoFormularios, TotalSemOsRetidosENFSeComOValorDosServicos)
{
    const CasoRetidoNotaServico& caso = GetParam();
    ServicosEmissaoFalsos servicos;
    Registro<TVerificaInternetFatura>::Substituicao internet{[] { return true; }};
    prepara(3, caso.Linhas, true, 0);
    entrada.venda->TotalNF = 30;
    parametros(QStringLiteral("PARAFAT"),
               QStringLiteral("UMRECEBERPORNOTA = '%1'").arg(caso.PorNota ? QLatin1Char('S') : QLatin1Char('N')));
    motor->Preparacao().DefinirUmReceberPorNotaAtivo(caso.PorNota);
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S'"));
    entrada.tpOperacao = QStringLiteral("1");
    definirUsaNFSe(*motor, true);
    for (const auto& item : entrada.venda->vItens->Itens())
        item->GetProduto()->SetTipoprod(QStringLiteral("S"));
    itensDocumento(3, [](int, documentoImpostos::TItemDocumento& Item) {
        Item.CodGrade = QStringLiteral("0000");
        Item.SetTipoProd(QStringLiteral("S"));
    });
    auto digitadas = std::make_shared<TRetencoesimpostosprodutos>();
    digitadas->SetBaseIrrf(30), digitadas->SetAliqIrrf(1.5), digitadas->SetVlrIrrf(0.45);
    digitadas->SetBaseCsll(30), digitadas->SetAliqCsll(1), digitadas->SetVlrCsll(0.30);
    digitadas->SetBasePis(30), digitadas->SetAliqPis(0.65), digitadas->SetVlrPis(0.20);
    digitadas->SetBaseCofins(30), digitadas->SetAliqCofins(3), digitadas->SetVlrCofins(0.90);
    entrada.venda->RetencoesImpostosProdutos = digitadas;
    visao.DefinirTexto(QStringLiteral("Retencoes"), QStringLiteral("1,85"));
    dialogos.responder(true);  // services without an ISS rate
    motor->Execucao().btOkClick();

    ASSERT_EQ(conta(QStringLiteral("NFSAIDC")), caso.Notas.size())
        << dialogos.textos().join(QLatin1Char('|')).toStdString();
    for (const auto& [numero, total, irrf, retido, servico] : caso.Notas) {
        const QString onde = QStringLiteral(" FROM NFSAIDC WHERE NUMNF = '%1'").arg(QLatin1String(numero));
        EXPECT_NEAR(banco.valor(QStringLiteral("SELECT TOTALNF") + onde).toDouble(), total, 1e-9) << numero;
        EXPECT_NEAR(banco.valor(QStringLiteral("SELECT IRRF") + onde).toDouble(), irrf, 1e-9) << numero;
        EXPECT_NEAR(banco.valor(QStringLiteral("SELECT VLRRETPISCOFINS") + onde).toDouble(), retido, 1e-9) << numero;
        TObjRPS rps;
        TListaServicosNfe lista;
        TNFSeFormulariosFatura(*motor).PPreencheRPSNota(rps, QLatin1String(numero), lista);
        EXPECT_EQ(rps.GetValorServicos(), QLatin1String(servico)) << numero;
        if (caso.PorNota) {
            EXPECT_NEAR(banco.valor(QStringLiteral("SELECT COALESCE(SUM(VALORDOCTO), 0) FROM DOCUREC WHERE "
                                                   "CODDOCTO STARTING WITH '%1'")
                                        .arg(QLatin1String(numero)))
                            .toDouble(),
                        total, 1e-9)
                << numero;
        }
    }
    // The NFS-e issued after the billing is the first invoice's.
    ASSERT_EQ(servicos.rps.size(), 1u);
    EXPECT_EQ(servicos.rps.front()->GetValorServicos(), QLatin1String(std::get<4>(caso.Notas.front())));
    EXPECT_NEAR(banco.valor(QStringLiteral("SELECT SUM(VALORDOCTO) FROM DOCUREC")).toDouble(), 28.15, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RetidoNotaServicoFormularios,
    ::testing::Values(
        CasoRetidoNotaServico{"um_formulario", 10, false, {{"00000001", 28.15, 0.45, 1.40, "30.00"}}},
        CasoRetidoNotaServico{"um_formulario_receber_por_nota", 10, true, {{"00000001", 28.15, 0.45, 1.40, "30.00"}}},
        CasoRetidoNotaServico{"dois_formularios_receber_por_nota", 2, true,
                              {{"00000001", 18.77, 0.30, 0.93, "20.00"}, {"00000002", 9.38, 0.15, 0.47, "10.00"}}}),
    [](const ::testing::TestParamInfo<CasoRetidoNotaServico>& Info) { return std::string(Info.param.Nome); });

}  // namespace teste_invoicing_issuing_run_formularios_fatura_test
