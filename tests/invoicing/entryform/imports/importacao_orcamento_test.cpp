#include "importacao_teste.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "model/estoque/lotes/digitacao_nota_lotes.h"
#include "model/estoque/lotes/lotes_selecionados.h"
#include "refdata/fiscal/cst_cfop_dao.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

#include <gmock/gmock.h>

#include <functional>

namespace teste_invoicing_entryform_imports_importacao_orcamento_test {

using ::testing::HasSubstr;

namespace {

// The quote-choice dialog hands over the quote 00000050 of branch "01".
class DialogosOrcamentoFalsos : public IDialogosDigEmNf {
public:
    std::optional<TOrcamentoEscolhido> ImportacaoOrcamento(const QString&) override
    {
        TOrcamentoEscolhido e;
        e.CodOrc = codOrc;
        e.CodEmpresa = QStringLiteral("01");
        e.ReceberPelaEmissao = pelaEmissao;
        e.Itens = lista;
        return e;
    }
    // The lot dialog: the products and quantities it was handed, and the
    // lot L1 for each product (nothing when cancelled).
    std::unique_ptr<lotesSelecionados::TColProdsLotes> InformaLotesImportados(IDigitacaoNotaLotes& Nota) override
    {
        auto escolha = std::make_unique<lotesSelecionados::TColProdsLotes>();
        TClientDataSet* t = Nota.MvLotesTmp();
        for (t->First(); !t->Eof(); t->Next()) {
            const QString codProd = t->FieldByName(QStringLiteral("CODPROD")).AsString();
            const double quantidade = t->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
            pedidosLote << codProd + QStringLiteral(":") + QString::number(quantidade);
            auto* produto = new lotesSelecionados::TProdColLotes;
            produto->SetCodProd(codProd);
            auto lotes = std::make_unique<lotesSelecionados::TColLotes>();
            auto* lote = new lotesSelecionados::TLotes;
            lote->SetCodLote(QStringLiteral("L1"));
            lote->SetQuantidade(quantidade);
            lotes->Adicionar(lote);
            produto->SetLotes(std::move(lotes));
            escolha->Adicionar(produto);
        }
        return cancelaLotes ? nullptr : std::move(escolha);
    }
    void AlteraCFOPCSTnaNF(const QString& CFOPs, const QString& CFOPs2, const QString& CodEmpresa,
                           const QString& TipoPedido, const QString& CodOper, const QString& CodPedido) override
    {
        (void)CFOPs, (void)CFOPs2, (void)CodEmpresa, (void)CodOper;
        confirmacoes << TipoPedido + QStringLiteral(":") + CodPedido;
    }
    QString codOrc = QStringLiteral("00000050");
    bool pelaEmissao = true;
    QList<TOrcamentoEscolhido::TItem> lista;
    bool cancelaLotes = false;
    QStringList pedidosLote, confirmacoes;
};

// The quote 00000050 of the client 00000001: the pen 000123 (grade 0102)
// 2 × 30,00 and the pencil 000456 4 × 10,00.
class ImportacaoOrcamento : public ImportacaoTeste {
protected:
    void SetUp() override
    {
        ImportacaoTeste::SetUp();
        Registro<IDialogosDigEmNf>::registrar(&dialogosOrcamento);
        visao.Mostrar(QStringLiteral("mniImportarDavFaturado"), false);
        banco.executar("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, CODVENDEDOR, DESCONTOVALOR, DESCONTOPERC, "
                       "FRETE, TAXASERVICO, TOTALORCAMENTO) VALUES ('01', '00000050', '00000001', '0012', 0, 0, 0, 0, "
                       "100)");
        item("000123", "0102", 2, 30);
        item("000456", "0000", 4, 10);
    }
    void TearDown() override
    {
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        ImportacaoTeste::TearDown();
    }
    void item(const char* Produto, const char* Grade, double Quantidade, double Preco)
    {
        banco.executar(QStringLiteral("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, "
                                      "DESCONTOVLR) VALUES ('01', '00000050', '%1', '%2', %3, %4, 0)")
                           .arg(QLatin1String(Produto), QLatin1String(Grade))
                           .arg(Quantidade)
                           .arg(Preco));
    }
    // Each item as product, value of the line in cents, item id.
    QString linhas()
    {
        return banco
            .valor("SELECT LIST(CODPROD || ':' || CAST(ROUND(QUANTIDADE * PRECOUNIT * 100, 0) AS INTEGER) || ':' || ID_ITEM, ',') "
                   "FROM (SELECT * FROM PEDIDOI WHERE TIPOPEDIDO = '51' AND CODPEDIDO = '00000200' ORDER BY ID_ITEM)")
            .toString();
    }
    QString cabecalho(const char* Colunas)
    {
        return banco
            .valor(QStringLiteral("SELECT %1 FROM PEDIDOC WHERE TIPOPEDIDO = '51' AND CODPEDIDO = '00000200'")
                       .arg(QLatin1String(Colunas)))
            .toString();
    }

    DialogosOrcamentoFalsos dialogosOrcamento;
};

// The quote becomes the document: its items numbered from 1, the header
// naming the quote, the document marked as imported from it.
TEST_F(ImportacaoOrcamento, CopiaOOrcamento)
{
    importacao().ImportarOramento1Click();
    EXPECT_TRUE(motor->Importacao().OrcamentoImportado()) << textosLegiveis(dialogos.textos());
    EXPECT_EQ(linhas().toStdString(), "000123:6000:1,000456:4000:2");
    EXPECT_EQ(cabecalho("CODORC || ':' || CODPEDIDOIMPORTADO || ':' || TIPOPEDIDOIMPORTADO").toStdString(),
              "00000050:00000050:99");
    EXPECT_EQ(importacao().CodOrcImportado(), QStringLiteral("00000050"));
}

// Freight and service fee netted against the discounts: freight 10, fee 0
// and a total discount of 15 leave a discount of 5 and no other expenses.
TEST_F(ImportacaoOrcamento, FreteETaxaCompensamODesconto)
{
    banco.executar("UPDATE PARANF SET FRETEORCAMENTODESPACESSORIAS = 'S'");
    banco.executar("UPDATE ORCCABE SET FRETE = 10, TAXASERVICO = 0, TOTALORCAMENTO = 95");
    importacao().ImportarOramento1Click();
    EXPECT_EQ(cabecalho("CAST(ROUND(DESCONTOVLR * 100, 0) AS INTEGER) || ':' || "
                        "CAST(ROUND(COALESCE(OUTRASDESPESAS, 0) * 100, 0) AS INTEGER)")
                  .toStdString(),
              "500:0")
        << textosLegiveis(dialogos.textos());
}

// A branch and client in Brasília with spreading on: net lines of 60 and 40
// carry 6 and 4 of a freight of 10; the header keeps no freight.
TEST_F(ImportacaoOrcamento, FreteRateadoNosItens)
{
    emBrasilia();
    banco.executar("UPDATE PARATLM SET RATEIAFRETEAOIMPORTAR = 'S'");
    banco.executar("UPDATE ORCCABE SET FRETE = 10");
    importacao().ImportarOramento1Click();
    EXPECT_EQ(linhas().toStdString(), "000123:6600:1,000456:4400:2") << textosLegiveis(dialogos.textos());
    EXPECT_EQ(cabecalho("CAST(ROUND(COALESCE(FRETE, 0) * 100, 0) AS INTEGER)").toStdString(), "0");
}

// A failure while writing the third item leaves no header and no item.
TEST_F(ImportacaoOrcamento, FalhaNoTerceiroItemNaoDeixaNada)
{
    produto("000789", "BORRACHA", 1, 0);
    item("000789", "0000", 1, 1);
    falhaAoGravar("000789");
    importacao().ImportarOramento1Click();
    EXPECT_FALSE(motor->Importacao().OrcamentoImportado());
    EXPECT_EQ(linhasImportadas(), 0);
    ASSERT_FALSE(dialogos.textos().isEmpty());
    EXPECT_TRUE(dialogos.textos().last().startsWith(QStringLiteral("Ocorreu um erro durante a importação do orçamento:\r")));
    EXPECT_THAT(dialogos.textos().last().toStdString(), HasSubstr("falha do teste"));
}

// Where the parameters take the dialog's item list, its rows are the
// items (numbered from 1) and the serials they list are reserved for the
// document; with no list the quote's rows are copied. The receivables
// choice is stored as the combo's index.
TEST_F(ImportacaoOrcamento, ItensDaListaDoDialogo)
{
    // The list's items take their tax profile as a consulted item does,
    // which reads the CST and CFOP links.
    RegistrarVinculosCSTCFOP();
    banco.executar("UPDATE PARANF SET IMPORTCOMPITENS = 'S'");
    banco.executar("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, MOVATUAL) "
                   "VALUES ('S1', '000456', '01', '01', '00000007', '00000001', 'S')");
    IDialogosDigEmNf::TOrcamentoEscolhido::TItem i;
    i.CodEmpresa = QStringLiteral("01");
    i.CodOrc = QStringLiteral("00000050");
    i.CodProd = QStringLiteral("000456");
    i.CodGrade = QStringLiteral("0000");
    i.Quantidade = 3;
    i.PrecoUnit = 7;
    i.ControleSerie = QStringLiteral("S");
    i.Seriais = QStringLiteral("S1;");
    dialogosOrcamento.lista = {i};
    dialogosOrcamento.pelaEmissao = false;
    importacao().ImportarOramento1Click();
    EXPECT_TRUE(motor->Importacao().OrcamentoImportado()) << textosLegiveis(dialogos.textos());
    EXPECT_EQ(linhas().toStdString(), "000456:2100:1");
    EXPECT_EQ(banco.valor("SELECT TRIM(DOCTORESERVA) || ':' || TIPODOCRESERVA FROM CONTSER WHERE NUMSERIE = 'S1'")
                  .toString(),
              QStringLiteral("00000200:51"));
    EXPECT_EQ(cabecalho("GERARECDTORCNF").toStdString(), "1");
}

TEST_F(ImportacaoOrcamento, SemListaDoDialogoCopiaOsItensDoOrcamento)
{
    banco.executar("UPDATE PARANF SET IMPORTCOMPITENS = 'S'");
    importacao().ImportarOramento1Click();
    EXPECT_EQ(linhas().toStdString(), "000123:6000:1,000456:4000:2") << textosLegiveis(dialogos.textos());
    EXPECT_EQ(cabecalho("GERARECDTORCNF").toStdString(), "0");
}

// After the copy the lot-controlled items get their lots, stored for the
// item of each product; a cancelled lot dialog stores none. Two CFOPs in
// the header send the items to their confirmation.
TEST_F(ImportacaoOrcamento, LotesEConfirmacaoDosItensAposACopia)
{
    for (const bool cancela : {true, false}) {
        SCOPED_TRACE(cancela ? "lotes cancelados" : "lotes escolhidos");
        banco.executar("DELETE FROM PEDIDOI");
        banco.executar("DELETE FROM PEDIDOC WHERE TIPOPEDIDO = '51'");
        banco.executar("UPDATE PARAFAT SET CONTROLELOTE = 'S'");
        banco.executar("UPDATE PARANF SET IMPORTACFOPORCPDV = 'S'");
        banco.executar("UPDATE PRODUTO SET CONTROLELOTE = 'S' WHERE CODPROD = '000456'");
        dialogosOrcamento.cancelaLotes = cancela;
        dialogosOrcamento.pedidosLote.clear();
        dialogosOrcamento.confirmacoes.clear();
        banco.executar("UPDATE CDOPERC SET NOP = '5102/6102' WHERE CODOPER = '007'");
        motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("007"));
        importacao().ImportarOramento1Click();
        EXPECT_THAT(dialogosOrcamento.pedidosLote, ::testing::ElementsAre(QStringLiteral("000456:4")))
            << textosLegiveis(dialogos.textos());
        EXPECT_EQ(banco.valor("SELECT LIST(TRIM(CODPROD) || ':' || TRIM(CODLOTE) || ':' || ID_ITEM || ':' || "
                              "CAST(QUANTIDADE AS INTEGER)) FROM MVLOTES WHERE DOCUMENTO = '00000200'")
                      .toString(),
                  cancela ? QString() : QStringLiteral("000456:L1:2:4"));
        EXPECT_THAT(dialogosOrcamento.confirmacoes, ::testing::ElementsAre(QStringLiteral("51:00000200")));
    }
}

// A quote that is not found copies nothing and marks nothing imported.
TEST_F(ImportacaoOrcamento, OrcamentoNaoEncontradoNaoMarcaNada)
{
    dialogosOrcamento.codOrc = QStringLiteral("00000099");
    importacao().ImportarOramento1Click();
    EXPECT_FALSE(motor->Importacao().OrcamentoImportado());
    EXPECT_TRUE(importacao().CodOrcImportado().isEmpty());
    EXPECT_EQ(linhasImportadas(), 0);
}

// The stock checks of each quote item under a sale that moves stock: an
// item refused is left out with its message and the others are copied; a
// product whose code begins with P is copied without checks.
TEST_F(ImportacaoOrcamento, EstoqueDosItens)
{
    banco.executar("UPDATE CDOPERC SET ATUALEST = 'S' WHERE CODOPER = '007'");
    motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("007"));
    produto("P00001", "AVULSO", 1, 0);
    produto("000789", "LAPIS CAIXA", 1, 0);
    item("P00001", "0000", 1, 5);
    struct Caso {
        const char* nome;
        const char* acao;
        const char* estoqueLapis;  // null: no stock row
        bool baixaNaCaixa;         // the pencil moves the box's stock
        const char* linhas;
        QString mensagem;
    };
    const QString semEstoque = QStringLiteral("A Configuração da NF está para bloquear produto sem estoque.\rO produto "
                                              "000456 do Orçamento 00000050, não possui estoque e não será importado.");
    const Caso casos[] = {
        {"bloqueia sem estoque", "B", "0", false, "000123:6000:1,P00001:500:2", semEstoque},
        {"avisa sem estoque", "A", "0", false, "000123:6000:1,000456:4000:2,P00001:500:3",
         QStringLiteral("Não há estoque disponível para o produto 000456 do Orçamento 00000050.")},
        {"sem registro de estoque", "A", nullptr, false, "000123:6000:1,P00001:500:2",
         QStringLiteral("Não localizou registro de estoque para o produto 000456\r do Orçamento 00000050.\rEste "
                        "produto não será gravado.")},
        {"baixa em produto sem estoque", "A", "10", true, "000123:6000:1,P00001:500:2",
         QStringLiteral("O Produto \"000456\" baixa no \"000789\",\rporém este último não foi localizado registro de "
                        "estoque.")},
        {"com estoque", "B", "10", false, "000123:6000:1,000456:4000:2,P00001:500:3", QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.executar("DELETE FROM PEDIDOI");
        banco.executar("DELETE FROM PEDIDOC WHERE TIPOPEDIDO = '51' AND CODPEDIDO = '00000200'");
        banco.executar("DELETE FROM COMPPROD");
        banco.executar("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000123', "
                       "'0102', 10)");
        banco.executar("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000123', "
                       "'0000', 10)");
        if (c.estoqueLapis)
            banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES "
                                          "('01', '000456', '0000', %1)")
                               .arg(QLatin1String(c.estoqueLapis)));
        banco.executar(c.baixaNaCaixa ? "UPDATE PRODUTO SET CODPRODBAIXA = '000789', FATORCONVBAIXA = 1, "
                                        "MULTDIVBAIXA = 'M' WHERE CODPROD = '000456'"
                                      : "UPDATE PRODUTO SET CODPRODBAIXA = NULL WHERE CODPROD = '000456'");
        banco.executar(QStringLiteral("UPDATE PARATLM SET ACAONFSEMESTOQUE = '%1'").arg(QLatin1String(c.acao)));
        TParametrosBO::destruirInstancia();
        visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
        dialogos.limpar();
        importacao().ImportarOramento1Click();
        EXPECT_EQ(linhas().toStdString(), c.linhas) << textosLegiveis(dialogos.textos());
        if (!c.mensagem.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), ::testing::Contains(c.mensagem));
        }
    }
}

// The checks of the command before the quote dialog opens: each refusal
// names what is missing and nothing is copied.
TEST_F(ImportacaoOrcamento, RecusasAntesDoDialogo)
{
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString mensagem;
        const char* focado;
    };
    const Caso casos[] = {
        {"sem operação", [&] { visao.textos[QStringLiteral("CodOper")] = QString(); },
         QStringLiteral("Antes de importar o orçamento, informe o código da operação."), "CodOper"},
        {"operação de complemento",
         [&] {
             banco.executar("UPDATE CDOPERC SET TPOPERACAO = 'C' WHERE CODOPER = '007'");
             motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("007"));
         },
         QStringLiteral("Este tipo de operação não pode importar orçamentos."), "CodOper"},
        {"sem data", [&] { visao.textos[QStringLiteral("DataPedido")] = QStringLiteral("  /  /    "); },
         QStringLiteral("Antes de importar o orçamento, informe a data do pedido."), nullptr},
        {"sem número", [&] { visao.textos[QStringLiteral("CodPedido")] = QStringLiteral("  "); },
         QStringLiteral("Antes de importar o orçamento, informe o número do pedido."), "CodPedido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        digitarCabecalhoNovo();
        visao.textos[QStringLiteral("CodPedido")] = QStringLiteral("00000200");
        banco.executar("UPDATE CDOPERC SET TPOPERACAO = '2' WHERE CODOPER = '007'");
        motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("007"));
        c.prepara();
        dialogos.limpar();
        importacao().ImportarOramento1Click();
        EXPECT_THAT(dialogos.textos(), ::testing::ElementsAre(c.mensagem));
        if (c.focado) {
            EXPECT_EQ(visao.Focado(), QLatin1String(c.focado));
        }
        EXPECT_EQ(linhasImportadas(), 0);
        EXPECT_FALSE(motor->Importacao().OrcamentoImportado());
    }
}

// A term typed before the import is cleared (the clerk is told); a quote
// term listed among those without instalments is not taken over.
TEST_F(ImportacaoOrcamento, PrazoDoOrcamento)
{
    banco.executar("UPDATE ORCCABE SET CODPRAZO = '030'");
    banco.executar("UPDATE PARAFAT SET PRAZOSSEMPARCELAS = '030;045'");
    visao.textos[QStringLiteral("CodPrazo")] = QStringLiteral("010");
    importacao().ImportarOramento1Click();
    EXPECT_THAT(dialogos.textos(),
                ::testing::Contains(QStringLiteral(
                    "O prazo informado não será aproveitado pela importação, portanto ele será apagado.")));
    EXPECT_TRUE(motor->Importacao().OrcamentoImportado()) << textosLegiveis(dialogos.textos());
    EXPECT_EQ(visao.Texto(QStringLiteral("CodPrazo")), QString());
    EXPECT_EQ(cabecalho("COALESCE(CODPRAZO, '')").toStdString(), "");
}

// What the other screens ask about a quote: whether it is stored, the value
// of its items, and whether the quote of a document has a payment term.
TEST_F(ImportacaoOrcamento, PerguntasSobreOOrcamento)
{
    EXPECT_TRUE(importacao().FVerificaOrcImportado(QStringLiteral("01"), QStringLiteral("00000050")));
    EXPECT_FALSE(importacao().FVerificaOrcImportado(QStringLiteral("02"), QStringLiteral("00000050")));
    EXPECT_FALSE(importacao().FVerificaOrcImportado(QStringLiteral("01"), QStringLiteral("00000051")));
    EXPECT_DOUBLE_EQ(importacao().FValorTotalOrcItem(QStringLiteral("01"), QStringLiteral("00000050")), 100);
    EXPECT_DOUBLE_EQ(importacao().FValorTotalOrcItem(QStringLiteral("01"), QStringLiteral("00000051")), 0);

    banco.executar("UPDATE PEDIDOC SET CODORC = '00000050' WHERE CODPEDIDO = '00000150'");
    const auto temPrazo = [&] {
        return importacao().FLocalizaOrcamentoECF(QStringLiteral("01"), QStringLiteral("51"),
                                                  QStringLiteral("00000150"));
    };
    EXPECT_FALSE(temPrazo());
    banco.executar("UPDATE ORCCABE SET CODPRAZO = '030'");
    EXPECT_TRUE(temPrazo());
    banco.executar("UPDATE PEDIDOC SET FATURADO = 'X' WHERE CODPEDIDO = '00000150'");
    EXPECT_FALSE(temPrazo());
}

}  // namespace

}  // namespace teste_invoicing_entryform_imports_importacao_orcamento_test
