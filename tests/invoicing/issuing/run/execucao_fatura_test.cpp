// The billing run of the issuing form: one transaction from the lock of the
// order to the commit just before the NF-e leaves, the failures before and
// after that point, the contingency substitution, and the texts shown for
// the send's rejections.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"
#include "invoicing/issuing/transport/abastecimentos_fatura.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/fiscal/contabil/contabil_bo.h"
#include "invoicing/issuing/run/redistribuicao_trocas_entrega.h"
#include "model/estoque/entregas/entregai.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/servicos/controle_entregas_controller.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "support/retorno_envio_nfe_teste.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_run_execucao_fatura_test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The NF-e send form: answers in order (then authorised), each call kept.
class EnvioNFeFalso : public IEnvioNFe {
public:
    TRetornoEnvioNFe EnviaNFe(const TEnvioNFe& Envio) override
    {
        envios << Envio.NumNF;
        return retornoEnvioNFeTeste(respostas.isEmpty() ? QString() : respostas.takeFirst());
    }
    QStringList respostas;
    QStringList envios;
};

// The billing cancellation: each call kept; Efeito stands for what the
// real one undoes in the database.
class CancelaFaturFalso : public ICancelaFatur {
public:
    struct Chamada {
        QString CodEmpresa, TipoPedido, CodPedido, NumNF, Serie, Motivo;
        TOpcoesCancelaFaturamento Opcoes;
    };
    void PEstornaMvGeral(const QString&, const QString&, const QString&, const QString&, const QString&,
                         const QString&) override
    {
    }
    bool FCancelaFaturamento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                             const QString& NumNF, const QString& Serie, const QString& Motivo,
                             const TOpcoesCancelaFaturamento& Opcoes) override
    {
        chamadas.append({CodEmpresa, TipoPedido, CodPedido, NumNF, Serie, Motivo, Opcoes});
        if (efeito)
            efeito(NumNF);
        return true;
    }
    QList<Chamada> chamadas;
    std::function<void(const QString&)> efeito;
};

// The issuer's own undoing of an invoice whose send failed for good.
class CancelamentoEmissorFalso : public ICancelamentoFaturamento {
public:
    bool CancelaFaturamento(TSQLConnection*, const TCancelamentoFaturamento&) override
    {
        ++vezes;
        return true;
    }
    int vezes = 0;
};

class DialogosFaturaFalsos : public IDialogosFatura {
public:
    // The default printer: there unless a test takes it away.
    bool ImpressoraPadraoNFe() override
    {
        ++impressoras;
        return impressora;
    }
    void AlertaAliquotaISS(const QString& Modo) override { alertasISS << Modo; }
    void AssociarCertificado() override { ++certificados; }
    QString DestinoImpressao(const QString& OpcaoMenu) override
    {
        destinos << OpcaoMenu;
        return QStringLiteral("C");
    }
    // "Seleciona Abastecimentos": whether the run held a transaction when
    // it opened, and the lines it checks.
    void TFrmMVAbast(TSelecaoAbastecimentos& Selecao) override
    {
        abastecimentosEmTransacao << (conexao && conexao->InTransaction());
        Selecao.PGravaAbastecimentos(Selecao.FAbastecimentosSelecionados(marcarAbastecimentos));
    }
    QStringList alertasISS;
    QStringList destinos;
    int certificados = 0;
    bool impressora = true;
    int impressoras = 0;
    TSQLConnection* conexao = nullptr;
    QList<int> marcarAbastecimentos;
    QList<bool> abastecimentosEmTransacao;
};

// The switches as the cancellation takes them, from a row of twelve digits.
TOpcoesCancelaFaturamento opcoes(std::initializer_list<int> Valores)
{
    TOpcoesCancelaFaturamento o;
    bool* campos[] = {&o.PreVenda,      &o.RetornaNumeracao, &o.SemPermissao,          &o.Regerar,
                      &o.PorNota,       &o.LiquidaAVista,    &o.FaturamentoIncompleto, &o.OpcaoNota,
                      &o.OpcaoNota2,    &o.Contingencia,     &o.CancelaNaSefaz,        &o.AcaoCancelamento};
    int i = 0;
    for (int v : Valores)
        *campos[i++] = v != 0;
    return o;
}

class ExecucaoFatura : public MotorFaturaTeste {
protected:
    EnvioNFeFalso envio;
    CancelaFaturFalso cancela;
    CancelamentoEmissorFalso cancelamentoEmissor;
    DialogosFaturaFalsos dialogosFatura;
    std::optional<Registro<IEnvioNFe>::Substituicao> regEnvio;
    std::optional<Registro<TFabricaCancelaFatur>::Substituicao> regCancela;
    std::optional<Registro<ICancelamentoFaturamento>::Substituicao> regCancelamento;
    std::optional<Registro<IDialogosFatura>::Substituicao> regDialogos;

    void SetUp() override
    {
        // A locked row fails after a second instead of the installation's minute.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
        MotorFaturaTeste::SetUp();
        regEnvio.emplace(&envio);
        regCancela.emplace([this](TSQLConnection*, bool) {
            return std::shared_ptr<ICancelaFatur>(&cancela, [](ICancelaFatur*) {});
        });
        regCancelamento.emplace(&cancelamentoEmissor);
        regDialogos.emplace(&dialogosFatura);
    }
    void TearDown() override
    {
        regDialogos.reset();
        regCancelamento.reset();
        regCancela.reset();
        regEnvio.reset();
        TEstoqueBO::destruirInstancia();
        TItemBaixarBO::destruirInstancia();
        TContabilBO::destruirInstancia();
        TCodigoBeneficioController::destruirInstancia();
        MotorFaturaTeste::TearDown();
        TConexao::destruirInstancia();
    }

    // An NF-e order of Itens items on a branch numbering series "1" from
    // 0, the form as the clerk leaves it to bill.
    void prepara(int Itens)
    {
        pedido(Itens);
        preparaFormularioNFe();
        visao.DefinirTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("19/12/2026"));
    }

    int conta(const QString& Tabela, const QString& Onde = QString())
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela
                           + (Onde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + Onde))
            .toInt();
    }
    QString faturado() { return banco.valor(QStringLiteral("SELECT FATURADO FROM PEDIDOC")).toString(); }
    int numeroSerie() { return banco.valor(QStringLiteral("SELECT NUMERO FROM NUMERACAOSERIENFE")).toInt(); }

    void esperaFormularioLivre()
    {
        EXPECT_FALSE(motor->Execucao().FFaturando());
        EXPECT_FALSE(cn->InTransaction());
        for (const char* b : {"btOk", "BtCancelar", "BtAltCliente", "btnPrevisaoImpostos", "btnFormaPagamento"})
            EXPECT_TRUE(visao.Habilitado(QLatin1String(b))) << b;
    }
};

TEST_F(ExecucaoFatura, UmPedidoDeTresItensFaturadoEEnviadoNumaSoTransacao)
{
    cenario.operacao.append({QStringLiteral("ATUALEST"), QStringLiteral("'S'")});
    prepara(3);
    // Short stock lets the billing go.
    if (conta(QStringLiteral("PARATLM")) == 0)
        banco.executar(QStringLiteral("INSERT INTO PARATLM DEFAULT VALUES"));
    banco.executar(QStringLiteral("UPDATE PARATLM SET ACAONFSEMESTOQUE = 'N'"));
    TParametrosBO::destruirInstancia();
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(envio.envios, ElementsAre(QStringLiteral("00000001")));
    EXPECT_EQ(faturado(), QStringLiteral("S"));
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC"), QStringLiteral("NUMNF = '00000001' AND SERIE = '1'")), 1);
    EXPECT_EQ(conta(QStringLiteral("NFSAIDI"), QStringLiteral("NUMNF = '00000001'")), 3);
    EXPECT_EQ(conta(QStringLiteral("TRANSPNF"), QStringLiteral("NUMNF = '00000001'")), 1);
    EXPECT_EQ(conta(QStringLiteral("COMPLNFE"), QStringLiteral("NUMNF = '00000001'")), 1);
    EXPECT_EQ(conta(QStringLiteral("MVGERAL"), QStringLiteral("DOCUMENTO = '00000001' AND TIPOMOV = '51'")), 3);
    EXPECT_EQ(numeroSerie(), 1);
    EXPECT_EQ(motor->Numeracao().SerieAtual(), QStringLiteral("1"));
    EXPECT_EQ(visao.Texto(QStringLiteral("NumNotaFiscal")), QStringLiteral("00000001"));
    EXPECT_TRUE(cancela.chamadas.isEmpty());
    EXPECT_EQ(visao.fechamentos, 1);
    EXPECT_EQ(entrada.mostrado, 1);
    esperaFormularioLivre();
}

// A product whose last purchase retained FCP and that has no FCP rate is
// listed when the branch asks, and the billing goes on.
TEST_F(ExecucaoFatura, FCPRetidoSemAliquotaListadoSemPararOFaturamento)
{
    prepara(1);
    for (const auto& item : entrada.venda->vItens->Itens()) {
        item->GetProduto()->SetSubstrib(QStringLiteral("S"));
        item->SetCodGrade(QStringLiteral("0000"));
    }
    const QString produto = entrada.venda->vItens->GetItem(0)->GetProduto()->GetCodprod();
    banco.executar(QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, DT_ENTRADA) VALUES ('01', "
                                  "'000101', '000001', '2026-11-10')"));
    banco.executar(QStringLiteral("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM, "
                                  "QTDUNIDSAIDA, VLRBASEICMS, VALORFCPST) VALUES ('01', '000101', '000001', '%1', "
                                  "'0000', 1, 2, 100, 4)")
                       .arg(produto));
    banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES "
                                  "('GERATAGSICMSSTFCPRETIDO', 'I', 1)"));
    TParametrosBO::destruirInstancia();
    listaInconsistencias::LimparEmMemoria();
    motor->Execucao().btOkClick();

    EXPECT_EQ(faturado(), QStringLiteral("S")) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(listaInconsistencias::LinhasEmMemoria().size(), 1);
    EXPECT_EQ(listaInconsistencias::LinhasEmMemoria()[0].Codigo, produto);
}

// A failure before the commit point (here the invoice header's insert)
// leaves nothing of the run: no invoice, no stock, the series' number as it
// was, and no cancellation.
TEST_F(ExecucaoFatura, FalhaAntesDoPontoDeConfirmacaoNaoDeixaNada)
{
    prepara(3);
    banco.executar(QStringLiteral("CREATE EXCEPTION FALHA_INJETADA 'gravacao recusada'"));
    banco.executar(QStringLiteral("CREATE TRIGGER FALHA_NFSAIDC FOR NFSAIDC BEFORE INSERT AS "
                                  "BEGIN EXCEPTION FALHA_INJETADA; END"));
    motor->Execucao().btOkClick();

    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(
        QStringLiteral("Não foi possível realizar a emissão da nota fiscal:\r\nMotivo: ")));
    EXPECT_TRUE(dialogos.textos().first().contains(QStringLiteral("gravacao recusada")));
    EXPECT_EQ(faturado(), QStringLiteral("N"));
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 0);
    EXPECT_EQ(conta(QStringLiteral("NFSAIDI")), 0);
    EXPECT_EQ(conta(QStringLiteral("COMPLNFE")), 0);
    EXPECT_EQ(conta(QStringLiteral("MVGERAL")), 0);
    EXPECT_EQ(numeroSerie(), 0);
    EXPECT_TRUE(envio.envios.isEmpty());
    EXPECT_TRUE(cancela.chamadas.isEmpty());
    EXPECT_EQ(visao.fechamentos, 0);
    esperaFormularioLivre();
}

// An ISS rate the activity code does not allow opens the rate alert, in
// the mode the branch's permission gives, and lets the branch change it.
TEST_F(ExecucaoFatura, AliquotaDeISSAbreOAlertaDaAliquota)
{
    prepara(1);
    banco.executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, PERMITEALTERARISS) VALUES ('01', 'N')"));
    banco.executar(QStringLiteral("CREATE EXCEPTION ALIQUOTA_ISS 'A alíquota de ISS referente ao código da atividade "
                                  "não confere'"));
    banco.executar(QStringLiteral("CREATE TRIGGER FALHA_ISS FOR NFSAIDC BEFORE INSERT AS "
                                  "BEGIN EXCEPTION ALIQUOTA_ISS; END"));
    motor->Execucao().btOkClick();
    EXPECT_THAT(dialogosFatura.alertasISS, ElementsAre(QStringLiteral("DF")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT PERMITEALTERARISS FROM PARANFSE")).toString(), QStringLiteral("S"));

    motor->Execucao().btOkClick();
    EXPECT_THAT(dialogosFatura.alertasISS, ElementsAre(QStringLiteral("DF"), QStringLiteral("DT")));
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 0);
    esperaFormularioLivre();
}

// The send answered that the NF-e went out in contingency: the recorded
// invoice is cancelled with the substitution's switches and reason and the
// order billed again under the next number; the follow-ups run once.
TEST_F(ExecucaoFatura, ContingenciaCancelaEFaturaDeNovoUmaVez)
{
    prepara(1);
    banco.executar(QStringLiteral("UPDATE PARATLM SET EMITEDUPLICATANANF = 'S'"));
    if (conta(QStringLiteral("PARATLM")) == 0)
        banco.executar(QStringLiteral("INSERT INTO PARATLM (EMITEDUPLICATANANF) VALUES ('S')"));
    TParametrosBO::destruirInstancia();
    // A receivable of the order and a trade-bill layout to print it by.
    banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                  "DT_VENCIMENTO, VALORDOCTO) VALUES ('01', '00000001', 'DP', '00000001-A', "
                                  "'5100000001', '2027-01-18', 10)"));
    banco.executar(QStringLiteral("INSERT INTO TABULADP (NOME, SELECIONADO_IMPRESSO, TIPO) VALUES ('Valor 1', 'S', "
                                  "'M')"));
    envio.respostas << QStringLiteral("Contigencia");
    cancela.efeito = [this](const QString& NumNF) {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("UPDATE NFSAIDC SET CANCELADO = 'S' WHERE NUMNF = :N");
        q.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
        q.ExecSQL();
    };
    motor->Execucao().btOkClick();

    ASSERT_EQ(cancela.chamadas.size(), 1);
    const CancelaFaturFalso::Chamada& c = cancela.chamadas.first();
    EXPECT_EQ(c.CodEmpresa, QStringLiteral("01"));
    EXPECT_EQ(c.TipoPedido, QStringLiteral("51"));
    EXPECT_EQ(c.CodPedido, QStringLiteral("00000001"));
    EXPECT_EQ(c.NumNF, QStringLiteral("00000001"));
    EXPECT_EQ(c.Serie, QStringLiteral("1"));
    EXPECT_EQ(c.Motivo, QStringLiteral("Cancelamento automatico substituicao contigencia"));
    EXPECT_EQ(c.Opcoes, opcoes({0, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0}));
    EXPECT_THAT(envio.envios, ElementsAre(QStringLiteral("00000001"), QStringLiteral("00000002")));
    EXPECT_EQ(motor->Documento()->NumNfSubstituida, QStringLiteral("00000001"));
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC"), QStringLiteral("CANCELADO IS NULL OR CANCELADO <> 'S'")), 1);
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC"), QStringLiteral("NUMNF = '00000002'")), 1);
    EXPECT_EQ(numeroSerie(), 2);
    // The duplicata is asked for once, by the billed replacement.
    EXPECT_THAT(dialogosFatura.destinos, ElementsAre(QStringLiteral("DUPLINF")));
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(visao.fechamentos, 1);
    EXPECT_EQ(entrada.mostrado, 1);
    esperaFormularioLivre();
}

// A rejection naming an item of the signed NF-e shows that item's code and
// description in place of "[nItem:12"; the issuer undid the invoice itself,
// so the form cancels nothing more.
TEST_F(ExecucaoFatura, RejeicaoComItemMostraOProdutoDoXmlAssinado)
{
    prepara(1);
    const QString pasta = banco.pasta().caminho() + QStringLiteral("xml");
    QDir().mkpath(pasta);
    banco.executar(QStringLiteral("UPDATE PARANFE SET DIRETORIOXML = '%1'").arg(pasta));
    QByteArray itens;
    for (int i = 1; i <= 12; ++i)
        itens += QStringLiteral("<det nItem=\"%1\"><prod><cProd>%2</cProd><xProd>ITEM %1</xProd></prod></det>")
                     .arg(i)
                     .arg(i, 4, 10, QLatin1Char('0'))
                     .toUtf8();
    QFile f(pasta + QStringLiteral("/NFE_ASSINADA00000001.XML"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe>" + itens + "</infNFe></NFe>");
    f.close();
    envio.respostas << QStringLiteral("Rejeicao: NCM inexistente [nItem:12]");

    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não foi possível realizar a emissão da nota fiscal.\r\n"
                                           "Motivo: Rejeicao: NCM inexistente .\r\nCódigo/Referência: 0012 - ITEM 12]")));
    EXPECT_EQ(cancelamentoEmissor.vezes, 1);
    EXPECT_TRUE(cancela.chamadas.isEmpty());
    EXPECT_EQ(visao.fechamentos, 0);
    esperaFormularioLivre();
}

TEST_F(ExecucaoFatura, XmlSemNoRaizAbreAAssociacaoDoCertificado)
{
    prepara(1);
    envio.respostas << QStringLiteral("Falha de validação: documento não contém exatamente um nó raiz.\r\n\r\n");
    motor->Execucao().btOkClick();

    EXPECT_EQ(dialogosFatura.certificados, 1);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_TRUE(cancela.chamadas.isEmpty());
    EXPECT_EQ(visao.fechamentos, 0);
    esperaFormularioLivre();
}

// After the commit point a failure of a later step cancels the recorded
// invoice through the billing cancellation with the run's switches.
TEST_F(ExecucaoFatura, FalhaDepoisDoPontoDeConfirmacaoCancelaOFaturamento)
{
    cenario.operacao.append({QStringLiteral("FATURAMENTOENTREGAFUTURA"), QStringLiteral("2")});
    prepara(1);
    banco.executar(QStringLiteral("CREATE TRIGGER STATUS_AUTORIZADA FOR COMPLNFE BEFORE INSERT AS "
                                  "BEGIN NEW.STATUS = 'A'; END"));
    // The delivery control refuses the invoice's delivery.
    banco.executar(QStringLiteral("CREATE EXCEPTION ENTREGA_RECUSADA 'entrega recusada'"));
    banco.executar(QStringLiteral("CREATE TRIGGER FALHA_ENTREGAC FOR ENTREGAC BEFORE INSERT AS "
                                  "BEGIN EXCEPTION ENTREGA_RECUSADA; END"));
    motor->Execucao().btOkClick();

    ASSERT_EQ(cancela.chamadas.size(), 1);
    EXPECT_EQ(cancela.chamadas.first().NumNF, QString());
    EXPECT_EQ(cancela.chamadas.first().Motivo, QString());
    EXPECT_EQ(cancela.chamadas.first().Opcoes, opcoes({0, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0}));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(
        QStringLiteral("Não foi possível realizar a emissão da nota fiscal:\r\nMotivo: ")));
    EXPECT_TRUE(dialogos.textos().first().contains(QStringLiteral("entrega recusada")));
    // What came before the send stays for the cancellation to undo; the
    // delivery went with the failed step.
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    EXPECT_EQ(conta(QStringLiteral("ENTREGAC")), 0);
    EXPECT_EQ(visao.fechamentos, 0);
    esperaFormularioLivre();
}

// The reservation of the order this one was imported from cannot go: the
// invoice stays billed, the clerk is told, nothing is printed and the form
// stays open.
TEST_F(ExecucaoFatura, ReservaDoPedidoImportadoQueNaoSaiDeixaANotaFaturada)
{
    prepara(1);
    entrada.venda->vCabecalho->SetCodEmpresaImportado(QStringLiteral("01"));
    entrada.venda->vCabecalho->SetCodpedidoimportado(QStringLiteral("00000042"));
    entrada.venda->vCabecalho->SetTipopedidoimportado(QStringLiteral("52"));
    banco.executar(QStringLiteral("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODPEDIDO, TIPOPEDIDO) "
                                  "VALUES (7, '01', '00000042', '52')"));
    banco.executar(QStringLiteral("CREATE EXCEPTION RESERVA_PRESA 'reserva presa'"));
    banco.executar(QStringLiteral("CREATE TRIGGER FALHA_RESERVASC FOR RESERVASC BEFORE DELETE AS "
                                  "BEGIN EXCEPTION RESERVA_PRESA; END"));
    motor->Execucao().btOkClick();

    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(
        QStringLiteral("Ocorreu o seguinte erro durante a exclusão da reserva :\r\n"
                       "Erro ao excluir reservas de estoque. Motivo:\r\n")));
    EXPECT_EQ(faturado(), QStringLiteral("S"));
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    EXPECT_EQ(conta(QStringLiteral("RESERVASC")), 1);
    EXPECT_TRUE(cancela.chamadas.isEmpty());
    EXPECT_EQ(visao.fechamentos, 0);
    EXPECT_EQ(entrada.mostrado, 0);
    esperaFormularioLivre();
}

// A second workstation holding the order's row: the run waits for the lock,
// is refused, and writes nothing.
TEST_F(ExecucaoFatura, OutraEstacaoFaturandoOPedidoRecusaOFaturamento)
{
    prepara(1);
    {
        const TPedidoEmOutraEstacao outra(banco);
        motor->Execucao().btOkClick();
    }

    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().contains(
        QStringLiteral("O pedido (00000001) está sendo faturado em outra estação.")));
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 0);
    EXPECT_EQ(numeroSerie(), 0);
    EXPECT_TRUE(envio.envios.isEmpty());
    esperaFormularioLivre();
}

TEST_F(ExecucaoFatura, PedidoJaFaturadoNumaNotaDeCanceladoNuloERecusado)
{
    prepara(1);
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, CODCLIENTE) "
                                  "VALUES ('01', '00000077', '1', '00000001', '51', '00000001')"));
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O Pedido (00000001) já gerou a nota (00000077).\r"
                                           "Não será possível emitir uma nova nota fiscal para esse pedido.")));
    EXPECT_EQ(numeroSerie(), 0);
    EXPECT_EQ(faturado(), QStringLiteral("N"));
    esperaFormularioLivre();
}

TEST_F(ExecucaoFatura, PedidoInexistenteNaoGravaNada)
{
    prepara(1);
    visao.DefinirTexto(QStringLiteral("NumOrdem"), QStringLiteral("00000099"));
    motor->Execucao().btOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Pedido não cadastrado.")));
    EXPECT_EQ(numeroSerie(), 0);
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 0);
    EXPECT_TRUE(cancela.chamadas.isEmpty());
}

}  // namespace

namespace {

// A fuel station: the dispensings are checked before the run's first write
// and the checked ones tied to the NF-e the run numbered.
TEST_F(ExecucaoFatura, AbastecimentosEscolhidosAntesDaGravacaoVinculadosANFe)
{
    cenario.operacao.append({QStringLiteral("ATUALEST"), QStringLiteral("'S'")});
    prepara(1);
    if (conta(QStringLiteral("PARATLM")) == 0)
        banco.executar(QStringLiteral("INSERT INTO PARATLM DEFAULT VALUES"));
    banco.executar(QStringLiteral("UPDATE PARATLM SET ACAONFSEMESTOQUE = 'N'"));
    TParametrosBO::destruirInstancia();
    banco.executar(QStringLiteral("INSERT INTO PARAMECF (CODEMPRESA, USAPOSTO, GRUPOCOMBUSTIVEL) VALUES ('01', 'S', "
                                  "'010')"));
    banco.executar(QStringLiteral("INSERT INTO GRUPROD (CODGRUPO) VALUES ('010')"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET CODGRUPO = '010'"));
    for (const char* hora : {"08:00:00", "09:00:00"})
        banco.executar(QStringLiteral("INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, CODPROD, CODGRADE, EMITIDO) "
                                      "SELECT '2026-12-19', '%1', 'B0001', 10, CODPROD, CODGRADE, 'N' FROM PEDIDOI")
                           .arg(QLatin1String(hora)));
    dialogosFatura.conexao = cn.get();
    dialogosFatura.marcarAbastecimentos = {1};
    motor->Execucao().btOkClick();

    EXPECT_THAT(envio.envios, ElementsAre(QStringLiteral("00000001")));
    EXPECT_THAT(dialogosFatura.abastecimentosEmTransacao, ElementsAre(false));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(HORA || ':' || EMITIDO || ':' || COALESCE(NUMNF, '') || '/' || "
                                         "COALESCE(SERIE, ''), ',') FROM (SELECT * FROM MVABAST ORDER BY HORA)"))
                  .toString(),
              QStringLiteral("08:00:00:N:/,09:00:00:F:00000001/1"));
}

}  // namespace

namespace {

// An NF-e paid 6,00 in cash and 24,00 on the term "003": its three
// receivables reach the integration program, each after its movement, only
// when the integration is on and the installation sends receivables.
struct CasoIntegracaoReceber {
    const char* nome;
    bool integracao;
    bool enviaReceber;
    bool journal;
};

class IntegracaoReceberNFe : public ExecucaoFatura, public ::testing::WithParamInterface<CasoIntegracaoReceber> {
protected:
    void SetUp() override
    {
        ExecucaoFatura::SetUp();
        operacaoComFormasPagamento();
    }
    void TearDown() override
    {
        TFormaPagamentoBO::destruirInstancia();
        ExecucaoFatura::TearDown();
    }
};

TEST_P(IntegracaoReceberNFe, ReceberDaNFeVaiParaAIntegracao)
{
    const CasoIntegracaoReceber& caso = GetParam();
    prepara(3);
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, CODFORMA, PRAZO1, PRAZO2, PRAZO3) "
                                  "VALUES ('003', '30/60/90 DIAS', '05', 30, 60, 90)"));
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("CTACXAVDVISTA = '1010001'"));
    parametros(QStringLiteral("PARATLM"), QStringLiteral("ACAONFSEMESTOQUE = 'N'"));
    parametros(QStringLiteral("PARACAD"),
               caso.integracao ? QStringLiteral("USARINTEG = 'S'") : QStringLiteral("USARINTEG = 'N'"));
    banco.executar(QStringLiteral("CREATE TABLE PARAINT (IMPRECEBER VARCHAR(1))"));
    banco.executar(QStringLiteral("INSERT INTO PARAINT (IMPRECEBER) VALUES ('%1')")
                       .arg(caso.enviaReceber ? QLatin1Char('S') : QLatin1Char('N')));
    visao.DefinirTexto(QStringLiteral("ValorNotaFiscal"), QStringLiteral("30,00"));
    visao.DefinirTexto(QStringLiteral("CodDocto"), QStringLiteral("NF/00000001"));
    visao.Habilitar(QStringLiteral("ContaCxa"), false);
    motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
    motor->Financeiro().PCarregaFormasPagamento(QStringLiteral("51"), QStringLiteral("00000001"), {});
    TFormaPagamentoMovanta& forma = *motor->Financeiro().FFormaPagamento();
    forma.ValorDinheiro = 6;
    forma.GetCondicao().SetCodPrazo(QStringLiteral("003"));
    forma.GetCondicao().SetValorTotal(24);
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_THAT(envio.envios, ElementsAre(QStringLiteral("00000001")));
    ASSERT_EQ(conta(QStringLiteral("DOCUREC"), QStringLiteral("NUMDOCORIG = '5100000001'")), 3);
    const QString esperado =
        caso.journal ? QStringLiteral("MOVIREC 01;NF;10000001-A;00000001;|DOCUREC 01;00000001;NF;10000001-A;|"
                                      "MOVIREC 01;NF;10000001-B;00000001;|DOCUREC 01;00000001;NF;10000001-B;|"
                                      "MOVIREC 01;NF;10000001-C;00000001;|DOCUREC 01;00000001;NF;10000001-C;")
                     : QString();
    EXPECT_EQ(integracaoReceber(), esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, IntegracaoReceberNFe,
                         ::testing::Values(CasoIntegracaoReceber{"integrada", true, true, true},
                                           CasoIntegracaoReceber{"semIntegracao", false, true, false},
                                           CasoIntegracaoReceber{"semEnvioDoReceber", true, false, false}),
                         [](const auto& Info) { return std::string(Info.param.nome); });

}  // namespace

namespace {

// The NFS-e services: the e-mails sent, each call kept.
class ServicosNFSeFalsos : public IServicosNFSe {
public:
    std::unique_ptr<IGeradorNFSe> GeradorNFSe(TSQLConnection*, const QString&) override { return nullptr; }
    void ImprimeNFSe(const QString&, const QString&, const QString&, const QString&, const QString&) override {}
    void EnviarEmailNFSe(TSQLConnection*, const QString& CodEmpresa, const QString& NumeroNFSe, const QString& NumNF,
                         const QString& SerieNF) override
    {
        emails << QStringList{CodEmpresa, NumeroNFSe, NumNF, SerieNF}.join(QLatin1Char('|'));
    }
    QStringList emails;
};

// The NFS-e of the invoice on the form is offered by e-mail once, and only
// when the invoice has its NFS-e number.
TEST_F(ExecucaoFatura, NFSeComNumeroEOferecidaPorEmail)
{
    prepara(1);
    ServicosNFSeFalsos nfse;
    const Registro<IServicosNFSe>::Substituicao regNfse(&nfse);
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, CODCLIENTE) "
                                  "VALUES ('01', '00000005', 'A', '00000001', '51', '00000001')"));
    visao.DefinirTexto(QStringLiteral("NumNotaFiscal"), QStringLiteral("00000005"));
    motor->Numeracao().DefinirSerieAtual(QStringLiteral("A"));
    const QString pergunta = QStringLiteral("Deseja enviar a NFS-e para o e-mail do cliente?");

    motor->Execucao().PEnviaNFSePorEmail();
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    banco.executar(QStringLiteral("UPDATE NFSAIDC SET NUMERONFSE = '2026000000000123'"));
    dialogos.responder(false);
    motor->Execucao().PEnviaNFSePorEmail();
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().first(),
              DialogosRoteirizados::Mensagem(TipoMensagem::PerguntaNao, pergunta, QStringLiteral("Enviar por e-mail?")));
    EXPECT_THAT(nfse.emails, IsEmpty());

    dialogos.responder(true);
    motor->Execucao().PEnviaNFSePorEmail();
    EXPECT_THAT(nfse.emails, ElementsAre(QStringLiteral("01|2026000000000123|00000005|A")));
}

// The delivery control of the DAV: "I" releases it on the movement date,
// "E" removes it unless an item is already on its way.
TEST_F(ExecucaoFatura, ControleDeEntregaDoDAVLiberaERemove)
{
    prepara(1);
    const auto entrega = [&](int Id, const QString& Status) {
        banco.executar(QStringLiteral("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, DOCUMENTO, TIPO, CODCLIENTE) "
                                      "VALUES (%1, '01', '0000004%1', '55', '00000001')")
                           .arg(Id));
        banco.executar(QStringLiteral("INSERT INTO ENTREGAI (IDENTREGAI, CODEMPRESA, IDENTREGAC, CODPROD, "
                                      "TIPOENTREGA, QUANTIDADE, STATUS) VALUES (%1, '01', %1, '000001', 'R', 1, %2)")
                           .arg(Id)
                           .arg(Status));
    };
    entrega(1, QStringLiteral("NULL"));
    entrega(2, QStringLiteral("'04'"));
    entrega(3, QStringLiteral("'01'"));

    motor->Execucao().PControleEntregaDAV(QStringLiteral("01"), QStringLiteral("00000041"), QStringLiteral("I"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIBERADOPARAENTREGA FROM ENTREGAC WHERE IDENTREGAC = 1"))
                  .toDateTime()
                  .date(),
              QDate(2026, 12, 19));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT STATUS FROM ENTREGAI WHERE IDENTREGAI = 1")).toString(),
              QStringLiteral("01"));

    // Another action does nothing; an item in transport keeps its delivery.
    motor->Execucao().PControleEntregaDAV(QStringLiteral("01"), QStringLiteral("00000043"), QStringLiteral("X"));
    motor->Execucao().PControleEntregaDAV(QStringLiteral("01"), QStringLiteral("00000042"), QStringLiteral("E"));
    motor->Execucao().PControleEntregaDAV(QStringLiteral("01"), QStringLiteral("00000043"), QStringLiteral("E"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(IDENTREGAC) FROM ENTREGAC")).toString(), QStringLiteral("1,2"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(IDENTREGAI) FROM ENTREGAI")).toString(), QStringLiteral("1,2"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// A future-delivery invoice authorised by the send is recorded in the
// delivery control in the run's transaction: one item per goods product,
// letter "B" kept (loading, stored as a delivery), any other a pickup; the
// clerk is told under which document and date.
TEST_F(ExecucaoFatura, EntregaFuturaAutorizadaEntraNoControleDeEntregas)
{
    cenario.operacao.append({QStringLiteral("FATURAMENTOENTREGAFUTURA"), QStringLiteral("2")});
    prepara(3);
    banco.executar(QStringLiteral("UPDATE CLIENTE SET CODCIDADE = '35503', ESTADO = 'SP', CODROTA = '007'"));
    entrada.venda->vCabecalho->SetCliente(TClienteDao(cn.get()).RetornaCliente(QStringLiteral("00000001")));
    const QList<std::pair<const char*, const char*>> produtos = {{"B", "P"}, {"E", "P"}, {"E", "S"}};
    int i = 0;
    for (const std::shared_ptr<TItem>& item : entrada.venda->vItens->Itens()) {
        item->GetProduto()->SetTipoentrega(QLatin1String(produtos.at(i).first));
        item->GetProduto()->SetTipoprod(QLatin1String(produtos.at(i).second));
        ++i;
    }
    banco.executar(QStringLiteral("CREATE TRIGGER STATUS_AUTORIZADA FOR COMPLNFE BEFORE INSERT AS "
                                  "BEGIN NEW.STATUS = 'A'; END"));
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Os produtos desta nota fiscal foram inclusos no sistema de Controle de "
                                           "Entregas utilizando o número de documento 00000001 com data de entrega "
                                           "19/12/2026.")));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODEMPRESA || '|' || DOCUMENTO || '|' || TIPO || '|' || CODCLIENTE "
                                         "|| '|' || CODCIDADE || '|' || ESTADO || '|' || CODROTA FROM ENTREGAC"))
                  .toString(),
              QStringLiteral("01|00000001|51|00000001|35503|SP|007"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODPROD || ':' || TIPOENTREGA || ':' || STATUS || ':' || "
                                         "NUMNF || ':' || IDITEM, ',') FROM (SELECT * FROM ENTREGAI ORDER BY CODPROD)"))
                  .toString(),
              QStringLiteral("000001:E:02:00000001:1,000002:R:01:00000001:2"));
    EXPECT_TRUE(cancela.chamadas.isEmpty());
    EXPECT_EQ(faturado(), QStringLiteral("S"));
    esperaFormularioLivre();
}

// An invoice the send did not authorise is not registered for delivery.
TEST_F(ExecucaoFatura, EntregaFuturaNaoAutorizadaNaoEntraNoControle)
{
    cenario.operacao.append({QStringLiteral("FATURAMENTOENTREGAFUTURA"), QStringLiteral("2")});
    prepara(1);
    motor->Execucao().btOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 1);
    EXPECT_EQ(conta(QStringLiteral("ENTREGAC")), 0);
    EXPECT_EQ(visao.fechamentos, 1);
}

}  // namespace

namespace {

// The OK button's checks end the click before the run: no default printer
// (the check shows its own warning), or a "Série D" the clerk does not
// confirm, which goes back to a single-series note.
TEST_F(ExecucaoFatura, BotaoOkRecusadoPelasChecagensNaoFatura)
{
    prepara(1);
    dialogosFatura.impressora = false;
    motor->Execucao().btOkClick();
    EXPECT_EQ(dialogosFatura.impressoras, 1);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    dialogosFatura.impressora = true;
    visao.DefinirIndice(QStringLiteral("rgTipoNota"), 1);
    dialogos.responder(false);
    motor->Execucao().btOkClick();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O Tipo de Nota selecionado é \"Série D\". Deseja prosseguir?")));
    EXPECT_EQ(visao.Indice(QStringLiteral("rgTipoNota")), 0);

    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 0);
    EXPECT_EQ(numeroSerie(), 0);
    EXPECT_TRUE(envio.envios.isEmpty());
    EXPECT_EQ(faturado(), QStringLiteral("N"));
    esperaFormularioLivre();
}

}  // namespace

namespace {

// The exchanges of a delivery are redistributed only when exchanged items
// enter the delivery control and are deducted from it; otherwise nothing
// happens and the billing goes on.
TEST_F(ExecucaoFatura, RedistribuicaoDeTrocasSoComItensDeTrocaAbatidos)
{
    prepara(1);
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("UTILIZACONTROLEENTREGA = 'S'"));
    parametros(QStringLiteral("PARAMENTREGA"), QStringLiteral("INCLUIITEMDETROCA = 'N', ABATEITEMDETROCA = 1"));
    EXPECT_TRUE(motor->Execucao().FRedistribuiTrocasEntrega());
    parametros(QStringLiteral("PARAMENTREGA"), QStringLiteral("INCLUIITEMDETROCA = 'S', ABATEITEMDETROCA = 0"));
    EXPECT_TRUE(motor->Execucao().FRedistribuiTrocasEntrega());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace

namespace {

// The redistribution dialog: what it was asked, whether the billing held a
// transaction then, and the answer: item 51 taken back whole.
class RedistribuicaoFalsa : public IRedistribuicaoTrocasEntrega {
public:
    bool Redistribuir(const TColDadosTrocaControleEntrega& Dados, TColEntregai& Entregas,
                      const QString& Identificador, const QString& Modo, bool Devolucao) override
    {
        emTransacao << (conexao && conexao->InTransaction());
        pedidos << Identificador + QLatin1Char('|') + Modo + QLatin1Char('|') + (Devolucao ? QStringLiteral("S") : QStringLiteral("N")) + QLatin1Char('|')
                       + QString::number(Dados.Count());
        auto item = std::make_shared<TEntregai>();
        item->SetIdentregai(51);
        item->SetCodempresa(QStringLiteral("01"));
        item->SetIdentregac(5);
        item->SetCodprod(QStringLiteral("000001"));
        item->SetQuantidade(2);
        item->SetStatus(QStringLiteral("13"));
        item->SetTipoentrega(QStringLiteral("D"));
        Entregas.Adicionar(item);
        return aceita;
    }
    TSQLConnection* conexao = nullptr;
    bool aceita = true;
    QList<bool> emTransacao;
    QStringList pedidos;
};

// A return of goods sold for later delivery (order 55/00000777, delivery 5,
// item 51 of product 000001 still to deliver) with the exchanges deducted
// from the deliveries.
class RedistribuicaoNaFatura : public ExecucaoFatura {
protected:
    RedistribuicaoFalsa redistribuicao;
    std::optional<Registro<IRedistribuicaoTrocasEntrega>::Substituicao> regRedistribuicao;

    void preparaDevolucao()
    {
        defineOperacao(QStringLiteral("DEVVENDA"), QStringLiteral("'S'"));
        prepara(1);
        parametros(QStringLiteral("PARAFAT"), QStringLiteral("UTILIZACONTROLEENTREGA = 'S'"));
        parametros(QStringLiteral("PARAMENTREGA"), QStringLiteral("INCLUIITEMDETROCA = 'S', ABATEITEMDETROCA = 1"));
        banco.executar("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, DOCUMENTO, TIPO) VALUES (5, '01', '00000777', '55')");
        banco.executar("INSERT INTO ENTREGAI (IDENTREGAI, CODEMPRESA, IDENTREGAC, CODPROD, QUANTIDADE, STATUS, "
                       "TIPOENTREGA) VALUES (51, '01', 5, '000001', 2, '02', 'E')");
        TPedidoc& cab = *entrada.venda->vCabecalho;
        cab.SetTipopedidodevolucao(QStringLiteral("55"));
        cab.SetCodpedidodevolucao(QStringLiteral("00000777"));
        auto linha = std::make_shared<TPedidoidevolucao>();
        linha->SetCodempresa(QStringLiteral("01"));
        linha->SetCodprod(QStringLiteral("000001"));
        linha->SetQuantidade(2);
        linha->SetQuantidadeOrigem(2);
        auto devolvidos = std::make_shared<TColPedidoidevolucao>();
        devolvidos->Adiciona(linha);
        entrada.venda->vItens->GetItem(0)->SetDevolucaoItens(devolvidos);
        redistribuicao.conexao = cn.get();
        regRedistribuicao.emplace(&redistribuicao);
    }
    void TearDown() override
    {
        regRedistribuicao.reset();
        ExecucaoFatura::TearDown();
    }
    QString statusItem() { return banco.valor("SELECT STATUS || TIPOENTREGA FROM ENTREGAI WHERE IDENTREGAI = 51").toString(); }
};

// The redistribution is asked before the billing's transaction, in return
// mode with the return order as the key, and what it accepted is written
// with the invoice.
TEST_F(RedistribuicaoNaFatura, PerguntadaAntesDaTransacaoEGravadaComANota)
{
    preparaDevolucao();
    motor->Execucao().btOkClick();
    EXPECT_THAT(redistribuicao.emTransacao, ElementsAre(false));
    EXPECT_THAT(redistribuicao.pedidos, ElementsAre(QStringLiteral("5100000001||S|1")));
    EXPECT_EQ(faturado(), QStringLiteral("S"));
    EXPECT_EQ(statusItem(), QStringLiteral("13D"));
    esperaFormularioLivre();
}

// A failure of the run after the list was written leaves the deliveries as
// they were; a redistribution the user leaves writes nothing and the billing
// goes on.
TEST_F(RedistribuicaoNaFatura, FalhaDepoisDaGravacaoNaoDeixaAlteracao)
{
    preparaDevolucao();
    banco.executar("UPDATE NUMERACAOSERIENFE SET NUMERO = 4");
    motor->Execucao().btOkClick();
    EXPECT_EQ(redistribuicao.pedidos.size(), 1);
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Houve salto na numeração da nota fiscal.\rInforme a senha de gerente.")))
        << dialogos.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(conta(QStringLiteral("NFSAIDC")), 0);
    EXPECT_EQ(statusItem(), QStringLiteral("02E"));

    dialogos.limpar();
    banco.executar("UPDATE NUMERACAOSERIENFE SET NUMERO = 0");
    redistribuicao.aceita = false;
    motor->Execucao().btOkClick();
    EXPECT_EQ(redistribuicao.pedidos.size(), 2);
    EXPECT_EQ(faturado(), QStringLiteral("S"));
    EXPECT_EQ(statusItem(), QStringLiteral("02E"));
}

}  // namespace

}  // namespace teste_invoicing_issuing_run_execucao_fatura_test
