// The lots and kits of a billed order: the entry form's lot check before
// the stock step, the write-offs of the items' lots and the movements of
// the kits' components in the billing run's one transaction, and the entry
// lots of an entry on an own document.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/visao_falsa.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/stock/estoque_fatura.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/fiscal/contabil/contabil_bo.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "support/retorno_envio_nfe_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_stock_lotes_kits_fatura_test {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The NF-e send form: every invoice authorised, each number kept.
class EnvioNFeLotesKits : public IEnvioNFe {
public:
    TRetornoEnvioNFe EnviaNFe(const TEnvioNFe& Envio) override
    {
        envios << Envio.NumNF;
        return retornoEnvioNFeTeste(QString());
    }
    QStringList envios;
};

class DialogosFaturaLotesKits : public IDialogosFatura {
public:
    QString DestinoImpressao(const QString&) override { return QStringLiteral("C"); }
    // The machine has a default printer.
    bool ImpressoraPadraoNFe() override { return true; }
};

// An order of three items under a stock-moving sale "500": 000001 plain,
// 000002 lot-controlled with lots L1 (0,4) and L2 (0,6) chosen for it from
// entries of 5 each, 000003 a standard kit of 000010 (two per kit), 000011
// (quantity 0: one) and the service 000012. The entry form's lot services
// are the real entry form's, on the same connection.
class LotesKitsFatura : public MotorFaturaTeste {
protected:
    EnvioNFeLotesKits envio;
    DialogosFaturaLotesKits dialogosFatura;
    std::optional<Registro<IEnvioNFe>::Substituicao> regEnvio;
    std::optional<Registro<IDialogosFatura>::Substituicao> regDialogos;
    VisaoDigEmNfFalsa visaoEntrada;
    std::unique_ptr<TMotorDigEmNf> entradaReal;

    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        TItemBaixarBO::destruirInstancia();
        cenario.operacao << qMakePair(QStringLiteral("ATUALEST"), QStringLiteral("'S'"));
        visao.DefinirTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("19/12/2026"));
        regEnvio.emplace(&envio);
        regDialogos.emplace(&dialogosFatura);
    }
    void TearDown() override
    {
        entrada.lotes = nullptr;
        entradaReal.reset();
        regDialogos.reset();
        regEnvio.reset();
        TEstoqueBO::destruirInstancia();
        TItemBaixarBO::destruirInstancia();
        TContabilBO::destruirInstancia();
        TCodigoBeneficioController::destruirInstancia();
        MotorFaturaTeste::TearDown();
        TConexao::destruirInstancia();
    }

    void parametro(const QString& Tabela, const QString& Atribuicao)
    {
        if (banco.valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela).toInt() == 0)
            banco.executar(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Tabela));
        banco.executar(QStringLiteral("UPDATE %1 SET %2").arg(Tabela, Atribuicao));
        TParametrosBO::destruirInstancia();
    }

    // TipoMov: the lot movement type the entry form stored the lots under.
    void pedidoComLoteEKit(const QString& TipoMov = QStringLiteral("51"))
    {
        parametro(QStringLiteral("PARAFAT"), QStringLiteral("CONTROLELOTE = 'S', BAIXARLOTENAVENDA = 'S'"));
        parametro(QStringLiteral("PARATLM"), QStringLiteral("ACAONFSEMESTOQUE = 'N'"));
        pedido(3);
        banco.executar(QStringLiteral("UPDATE PRODUTO SET CONTROLELOTE = 'S' WHERE CODPROD = '000002'"));
        for (const char* p : {"000010/R", "000011/R", "000012/S"})
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, GRADE) "
                                          "VALUES ('%1', 'COMPONENTE', '%2', 'UN', 0)")
                               .arg(QString::fromLatin1(p).left(6), QString::fromLatin1(p).mid(7)));
        banco.executar(QStringLiteral("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000003', "
                                      "'000010', 2)"));
        banco.executar(QStringLiteral("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000003', "
                                      "'000011', 0)"));
        banco.executar(QStringLiteral("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000003', "
                                      "'000012', 1)"));
        for (const char* l : {"L1", "L2"})
            banco.executar(QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, "
                                          "CODLOTE, DT_ENTRADA, QUANTIDADE, QTDEBAIXADA, DT_FABRICACAO, DT_VALIDADE) "
                                          "VALUES ('01', '01', '000099', 'NF1', '000002', '%1', '2026-01-10', 5, 0, "
                                          "'2026-01-01', '2027-06-30')")
                               .arg(QString::fromLatin1(l)));
        lote(TipoMov, QStringLiteral("L1"), 0.4);
        lote(TipoMov, QStringLiteral("L2"), 0.6);
        banco.executar(QStringLiteral("UPDATE PEDIDOI SET QTDEUNIDPADRAO = QUANTIDADE"));
        entrada.pedidoI = TPedidoiDaoImpl(cn.get()).RetornaLinhas(
            TCondicaoSQL(QStringLiteral("CODEMPRESA = '01' AND TIPOPEDIDO = '51' AND CODPEDIDO = '00000001'")),
            QStringLiteral("SEQUENCIA"));
        entradaReal = std::make_unique<TMotorDigEmNf>(visaoEntrada, cn.get());
        entradaReal->CdOperc() = entrada.cdOperc;
        entradaReal->GravacaoCab().DefinirTipoMovSerieOperacao(TipoMov);
        entrada.lotes = &entradaReal->Entrada();
    }
    void lote(const QString& TipoMov, const QString& CodLote, double Quantidade)
    {
        banco.executar(QStringLiteral("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                      "QUANTIDADE, DT_FABRICACAO, DT_VALIDADE, CODFORNEC, DOCTOORIG, ID_ITEM) VALUES "
                                      "('01', '%1', '00000001', '000002', '%2', %3, '2026-01-01', '2027-06-30', "
                                      "'000099', 'NF1', 2)")
                           .arg(TipoMov, CodLote)
                           .arg(Quantidade));
    }


    QString texto(const QString& Sql) { return banco.valor(Sql).toString(); }
    // The write-offs of the order's lots as "lot/quantity/sent on
    // consignment/day", by lot.
    QString baixasDosLotes()
    {
        return texto(QStringLiteral(
            "SELECT LIST(T, '|') FROM (SELECT TRIM(CODLOTE) || '/' || CAST(QUANTIDADE AS NUMERIC(9,1)) || '/' || "
            "CAST(COALESCE(QUANTENVIADACONS, 0) AS NUMERIC(9,1)) || '/' || EXTRACT(DAY FROM DT_MOVIMENTO) AS T FROM "
            "LOTEMOVBAIXA WHERE CODEMPRESA = '01' AND TIPOMOV = '51' AND DOCUMENTO = '00000001' AND CODPROD = "
            "'000002' AND ID_ITEM = 2 ORDER BY CODLOTE)"));
    }
    // The order's stock movements as "product/quantity", by product.
    QString movimentos()
    {
        return texto(QStringLiteral(
            "SELECT LIST(T, '|') FROM (SELECT CODPROD || '/' || CAST(QUANTIDADE AS NUMERIC(9,1)) AS T FROM MVGERAL "
            "WHERE DOCUMENTO = '00000001' ORDER BY CODPROD)"));
    }
    double consumidoDosLotes() { return banco.valor(QStringLiteral("SELECT SUM(QTDEBAIXADA) FROM LOTES")).toDouble(); }
    TEstoqueFatura& estoque() { return motor->Estoque(); }
    void gravaEstoque()
    {
        motor->Unidade().Executar([&] { EXPECT_TRUE(estoque().FGravaEstoqueFatura()); });
    }
};

// The NF-e of the three items: the lot item's lots are written off (and
// their entries consumed), the kit moves its goods components instead of
// itself, all in the run's one transaction with the invoice.
TEST_F(LotesKitsFatura, TheNFeOfALotItemAndAKitWritesTheirLotsAndComponents)
{
    pedidoComLoteEKit();
    preparaFormularioNFe();
    motor->Execucao().btOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(envio.envios, ElementsAre(QStringLiteral("00000001")));
    EXPECT_EQ(texto(QStringLiteral("SELECT FATURADO FROM PEDIDOC")), QStringLiteral("S"));
    EXPECT_EQ(baixasDosLotes(), QStringLiteral("L1/0.4/0.0/19|L2/0.6/0.0/19"));
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(DISTINCT TRIM(DOCTOORIG) || '/' || CODCLIENTE) FROM LOTEMOVBAIXA")),
              QStringLiteral("NF1/00000001"));
    EXPECT_NEAR(consumidoDosLotes(), 1, 1e-9);
    EXPECT_EQ(movimentos(), QStringLiteral("000001/1.0|000002/1.0|000010/2.0|000011/1.0"));
    EXPECT_FALSE(cn->InTransaction());
}

// A failure after the lot rows (the invoice header's insert, refused only
// once the write-offs are there) leaves neither lots nor stock: the item's
// chosen lots stay as the entry form stored them.
TEST_F(LotesKitsFatura, AFailureAfterTheLotRowsLeavesNone)
{
    pedidoComLoteEKit();
    preparaFormularioNFe();
    banco.executar(QStringLiteral("CREATE EXCEPTION FALHA_DEPOIS_DOS_LOTES 'nota recusada depois dos lotes'"));
    banco.executar(QStringLiteral("CREATE TRIGGER FALHA_NFSAIDC_LOTES FOR NFSAIDC BEFORE INSERT AS BEGIN "
                                  "IF (EXISTS (SELECT 1 FROM LOTEMOVBAIXA)) THEN EXCEPTION FALHA_DEPOIS_DOS_LOTES; "
                                  "END"));
    motor->Execucao().btOkClick();

    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr("nota recusada depois dos lotes"));
    EXPECT_TRUE(envio.envios.isEmpty());
    EXPECT_EQ(texto(QStringLiteral("SELECT FATURADO FROM PEDIDOC")), QStringLiteral("N"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM LOTEMOVBAIXA")).toInt(), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MVGERAL")).toInt(), 0);
    EXPECT_NEAR(consumidoDosLotes(), 0, 1e-9);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MVLOTES")).toInt(), 2);
    EXPECT_FALSE(cn->InTransaction());
}

// The stock step asks the entry form's lot check first: an item whose lots
// were not typed stops it (with the entry form's message) before anything
// moves.
TEST_F(LotesKitsFatura, AnItemWithoutItsLotsStopsTheStockStep)
{
    pedidoComLoteEKit();
    banco.executar(QStringLiteral("DELETE FROM MVLOTES"));
    criaMotor();
    motor->Unidade().Executar([&] { EXPECT_FALSE(estoque().FGravaEstoqueFatura()); });
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O lote do produto 000002 não foi digitado.")));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MVGERAL")).toInt(), 0);
}

// How a sale writes the lots off: on the emission date, or on the order's
// when stock moves by it; the quantity counted as sent on consignment when
// the operation sends; none for a consignment billing or without lot
// control in the billing parameters.
TEST_F(LotesKitsFatura, TheWriteOffsFollowTheOperationAndTheParameters)
{
    pedidoComLoteEKit();
    const struct {
        const char* operacao;
        const char* parafat;
        int tipoBaixa;
        const char* esperado;
    } casos[] = {
        {"SAIDCONSIG = 'N', FATURAMENTOCONSIGNACAO = 'N'", "CONTROLELOTE = 'S'", 0, "L1/0.4/0.0/20|L2/0.6/0.0/20"},
        {"SAIDCONSIG = 'N', FATURAMENTOCONSIGNACAO = 'N'", "CONTROLELOTE = 'S'", 1, "L1/0.4/0.0/19|L2/0.6/0.0/19"},
        {"SAIDCONSIG = 'S', FATURAMENTOCONSIGNACAO = 'N'", "CONTROLELOTE = 'S'", 0, "L1/0.4/0.4/20|L2/0.6/0.6/20"},
        {"SAIDCONSIG = 'N', FATURAMENTOCONSIGNACAO = 'S'", "CONTROLELOTE = 'S'", 0, ""},
        {"SAIDCONSIG = 'N', FATURAMENTOCONSIGNACAO = 'N'", "CONTROLELOTE = 'N'", 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        banco.executar(QStringLiteral("DELETE FROM LOTEMOVBAIXA"));
        banco.executar(QStringLiteral("DELETE FROM MVGERAL"));
        banco.executar(QStringLiteral("UPDATE CDOPERC SET %1").arg(QString::fromLatin1(c.operacao)));
        entrada.cdOperc = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper);
        entradaReal->CdOperc() = entrada.cdOperc;
        parametro(QStringLiteral("PARAFAT"), QString::fromLatin1(c.parafat));
        parametro(QStringLiteral("PARATLM"), QStringLiteral("TIPOBAIXAESTDIGEMNF = %1").arg(c.tipoBaixa));
        visao.DefinirTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("20/12/2026"));
        criaMotor();
        gravaEstoque();
        EXPECT_EQ(baixasDosLotes(), QString::fromLatin1(c.esperado));
        EXPECT_EQ(movimentos(), QStringLiteral("000001/1.0|000002/1.0|000010/2.0|000011/1.0"));
    }
}

// A billed sale return writes its lots off under the entry movement type
// "06"; a sale keeps "51".
TEST_F(LotesKitsFatura, ASaleReturnWritesItsLotsOffAsAnEntry)
{
    pedidoComLoteEKit();
    for (const char* devolucao : {"S", "N"}) {
        SCOPED_TRACE(devolucao);
        banco.executar(QStringLiteral("DELETE FROM LOTEMOVBAIXA"));
        banco.executar(QStringLiteral("DELETE FROM MVGERAL"));
        banco.executar(QStringLiteral("UPDATE CDOPERC SET DEVVENDA = '%1'").arg(QString::fromLatin1(devolucao)));
        entrada.cdOperc = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper);
        entradaReal->CdOperc() = entrada.cdOperc;
        TParametrosBO::destruirInstancia();
        criaMotor();
        gravaEstoque();
        EXPECT_EQ(texto(QStringLiteral("SELECT LIST(DISTINCT TIPOMOV || '/' || TRIM(CODLOTE)) FROM LOTEMOVBAIXA")),
                  devolucao[0] == 'S' ? QStringLiteral("06/L1,06/L2") : QStringLiteral("51/L1,51/L2"));
    }
}

// An entry on an own document brings the item's lots into stock as entry
// lots (each under its movement's supplier), at the item's price on the
// order's date; it asks for a customer tied to a supplier, which goods of
// kind "04" do without.
TEST_F(LotesKitsFatura, AnOwnDocumentEntryNeedsASupplierToEnterItsLots)
{
    cenario.operacao[0].second = QStringLiteral("'A'");  // TPOPERACAO
    pedidoComLoteEKit(QStringLiteral("06"));
    banco.executar(QStringLiteral("DELETE FROM LOTES"));
    const struct {
        const char* codFornec;
        const char* tipoProduto;
        bool entra;
    } casos[] = {{"", "", false}, {"000123", "", true}, {"", "V/04", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codFornec);
        banco.executar(QStringLiteral("DELETE FROM LOTES"));
        banco.executar(QStringLiteral("DELETE FROM MVGERAL"));
        const QString tipo = QString::fromLatin1(c.tipoProduto);
        banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = '%1', CODTIPOPRODUTO = '%2' WHERE CODPROD = "
                                      "'000002'")
                           .arg(tipo.isEmpty() ? QStringLiteral("R") : tipo.left(1), tipo.mid(2)));
        banco.executar(QStringLiteral("UPDATE CLIENTE SET CODFORNEC = '%1'").arg(QString::fromLatin1(c.codFornec)));
        entrada.cliente = TClienteDao(cn.get()).RetornaCliente(QStringLiteral("00000001"));
        criaMotor();
        if (!c.entra) {
            try {
                motor->Unidade().Executar([&] { estoque().FGravaEstoqueFatura(); });
                ADD_FAILURE() << "nothing raised";
            } catch (const EMovanta& e) {
                EXPECT_EQ(e.Message(),
                          QStringLiteral("Falha ao gravar Estoque: Falha ao gerar a entrada do lote. \n\nVocê está "
                                         "fazendo uma operação de \"Ent. Via Doc. Próprio\" configurada para "
                                         "atualizar estoque,\né necessário que o cliente esteja associado a um "
                                         "fornecedor para que a movimentação de entrada \ndo Lote seja realizada."));
            }
            EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MVGERAL")).toInt(), 0);
            EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM LOTES")).toInt(), 0);
            continue;
        }
        gravaEstoque();
        EXPECT_EQ(texto(QStringLiteral(
                      "SELECT LIST(T, '|') FROM (SELECT TIPOMOV || '/' || CODFORNEC || '/' || TRIM(DOCUMENTO) || '/' "
                      "|| TRIM(CODLOTE) || '/' || CAST(QUANTIDADE AS NUMERIC(9,1)) || '/' || CAST(PRECO AS "
                      "NUMERIC(9,2)) || '/' || EXTRACT(DAY FROM DT_ENTRADA) AS T FROM LOTES ORDER BY CODLOTE)")),
                  QStringLiteral("01/000099/0600000001/L1/0.4/10.00/19|01/000099/0600000001/L2/0.6/10.00/19"));
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM LOTEMOVBAIXA")).toInt(), 0);
    }
}

}  // namespace

}  // namespace teste_invoicing_issuing_stock_lotes_kits_fatura_test
