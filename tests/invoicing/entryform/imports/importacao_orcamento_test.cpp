#include "importacao_teste.h"

#include "invoicing/entryform/dialogos_dig_em_nf.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

// The quote-choice dialog hands over the quote 00000050 of branch "01".
class DialogosOrcamentoFalsos : public IDialogosDigEmNf {
public:
    std::optional<TOrcamentoEscolhido> ImportacaoOrcamento() override
    {
        TOrcamentoEscolhido e;
        e.CodOrc = codOrc;
        e.CodEmpresa = QStringLiteral("01");
        return e;
    }
    QString codOrc = QStringLiteral("00000050");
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
    EXPECT_TRUE(motor->OrcamentoImportado) << textosLegiveis(dialogos.textos());
    EXPECT_EQ(linhas().toStdString(), "000123:6000:1,000456:4000:2");
    EXPECT_EQ(cabecalho("CODORC || ':' || CODPEDIDOIMPORTADO || ':' || TIPOPEDIDOIMPORTADO").toStdString(),
              "00000050:00000050:99");
    EXPECT_EQ(importacao().CodOrcImportado, QStringLiteral("00000050"));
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
    EXPECT_FALSE(motor->OrcamentoImportado);
    EXPECT_EQ(linhasImportadas(), 0);
    ASSERT_FALSE(dialogos.textos().isEmpty());
    EXPECT_TRUE(dialogos.textos().last().startsWith(QStringLiteral("Ocorreu um erro durante a importação do orçamento:\r")));
    EXPECT_THAT(dialogos.textos().last().toStdString(), HasSubstr("falha do teste"));
}

// A quote that is not found copies nothing and marks nothing imported.
TEST_F(ImportacaoOrcamento, OrcamentoNaoEncontradoNaoMarcaNada)
{
    dialogosOrcamento.codOrc = QStringLiteral("00000099");
    importacao().ImportarOramento1Click();
    EXPECT_FALSE(motor->OrcamentoImportado);
    EXPECT_TRUE(importacao().CodOrcImportado.isEmpty());
    EXPECT_EQ(linhasImportadas(), 0);
}

}  // namespace
