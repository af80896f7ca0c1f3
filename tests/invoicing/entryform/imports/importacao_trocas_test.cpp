#include "invoicing/entryform/imports/importacao_trocas_dig_em_nf.h"

#include "invoicing/entryform/imports/importacao_teste.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/parametros_bo.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/visao_fatura_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_imports_importacao_trocas_test {

using ::testing::ElementsAre;

namespace {

// The exchange dialog hands back the exchanges of the test.
class TrocasFalsas : public IDialogosDigEmNf {
public:
    std::optional<TTrocasSelecionadas> Escolha;
    QString Operacao;
    bool SemDocumento = false;
    std::optional<TTrocasSelecionadas> SelecionaTrocas(const QString& CodOper, bool Sem) override
    {
        Operacao = CodOper;
        SemDocumento = Sem;
        return Escolha;
    }
};

// The exchange T1 of a DAV (type "55") of the client: two pencils of lot
// L1, which the branch does not know, and one pen; the exchange operations
// 007 (with an origin document) and 008 (without), both moving stock.
class ImportacaoTrocas : public ImportacaoTeste {
protected:
    void SetUp() override
    {
        ImportacaoTeste::SetUp();
        banco.executar("UPDATE CDOPERC SET ATUALEST = 'S' WHERE CODOPER = '007'");
        banco.executar("UPDATE PRODUTO SET CONTROLELOTE = 'S' WHERE CODPROD = '000456'");
        banco.executar("INSERT INTO PARAFAT (CONTROLELOTE) SELECT 'S' FROM RDB$DATABASE "
                       "WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)");
        banco.executar("UPDATE PARAFAT SET CONTROLELOTE = 'S'");
        TParametrosBO::destruirInstancia();
        banco.executar("DELETE FROM PARAMTROCAS");
        banco.executar("INSERT INTO PARAMTROCAS (CODOPERDOCTOIDENT, CODOPERDOCTONAOIDENT) VALUES ('007', '008')");
        banco.executar("INSERT INTO TROCA_ITEM_COMPLEMENTO_LOTE (IDTROCA, IDITEMTROCA, CODLOTE, QUANTIDADE) "
                       "VALUES ('T1', 1, 'L1', 2)");
        visao.textos[QStringLiteral("CodOper")] = QStringLiteral("001");

        auto troca = std::make_shared<TPedidoc>();
        troca->SetTipopedido(QStringLiteral("55"));
        troca->SetCodpedido(QStringLiteral("00000077"));
        troca->SetCodcliente(QStringLiteral("00000001"));
        troca->SetCodvendedor(QStringLiteral("0012"));
        troca->SetDatapedido(QDateTime(QDate(2026, 12, 10), QTime()));
        auto itens = std::make_shared<TColPedidoi>();
        itens->Add(linha("000456", 1, 2, 2));
        itens->Add(linha("000123", 2, 5, 1));
        troca->SetItens(itens);
        falsas.Escolha = IDialogosDigEmNf::TTrocasSelecionadas{troca, 2};
        Registro<IDialogosDigEmNf>::registrar(&falsas);
    }
    void TearDown() override
    {
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        ImportacaoTeste::TearDown();
    }
    static std::unique_ptr<TPedidoi> linha(const char* CodProd, int ItemTroca, double Preco, double Quantidade)
    {
        auto l = std::make_unique<TPedidoi>();
        l->SetCodprod(QLatin1String(CodProd));
        l->SetCodgrade(QStringLiteral("0000"));
        l->SetTipopedido(QStringLiteral("55"));
        l->SetCodpedido(QStringLiteral("00000077"));
        l->SetQuantidade(Quantidade);
        l->SetPrecounit(Preco);
        l->SetUnidadesaida(QStringLiteral("UN"));
        l->SetIdTroca(QStringLiteral("T1"));
        l->SetSequencia(ItemTroca);
        l->SetId_Item(ItemTroca);
        return l;
    }
    TImportacaoTrocasDigEmNf trocas() { return TImportacaoTrocasDigEmNf(*motor); }
    TrocasFalsas falsas;
};

// "Com Docto. de Origem" puts the exchange operation in place of the one
// typed; the DAV's exchange leaves the return fields empty; one item per
// line; the lot unknown to the branch comes back with the default supplier
// and dates.
TEST_F(ImportacaoTrocas, ItensELotesDaTroca)
{
    trocas().menuComDoctoClick();
    EXPECT_EQ(falsas.Operacao, QStringLiteral("007"));
    EXPECT_FALSE(falsas.SemDocumento);
    EXPECT_EQ(visao.Texto(QStringLiteral("CodOper")), QStringLiteral("007"));
    ASSERT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '00000200' AND CODOPER = '007' AND "
                     "COALESCE(CODPEDIDODEVOLUCAO, '') = '' AND DATAPEDIDO = '2026-12-10'"),
              1)
        << textosLegiveis(dialogos.textos());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOI WHERE CODPEDIDO = '00000200'"), 2);
    EXPECT_EQ(banco.valor("SELECT QUANTIDADE FROM PEDIDOI WHERE CODPEDIDO = '00000200' AND CODPROD = '000456'")
                  .toDouble(),
              2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MVLOTES WHERE DOCUMENTO = '00000200' AND CODLOTE = 'L1' AND CODFORNEC = "
                     "'000000' AND CAST(DT_VALIDADE AS DATE) = '2999-12-31' AND CAST(DT_FABRICACAO AS DATE) = "
                     "'1950-01-01'"),
              1);
    EXPECT_EQ(motor->Importacao().QtdeTrocasDocumento(), 2);
    EXPECT_TRUE(motor->Importacao().ImportadoDeTrocas());
}

// The kind of the exchange reaches the issuing form as the document's
// exchange: an entry of kind "A" always issued gives up the invoice for
// exchanges without a fiscal origin; a new header forgets the exchange.
TEST_F(ImportacaoTrocas, NumeroDaTrocaChegaAEmissao)
{
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = 'A', IMPRIMENF = 'S' WHERE CODOPER = '007'");
    VisaoFaturaFalsa visaoFatura;
    TMotorFatura fatura(visaoFatura, motor->Entrada(), cn.get());
    const auto emitirNF = [&] {
        fatura.Preparacao().R4EmitirNF();
        return visaoFatura.Texto(QStringLiteral("CheckImprimir"));
    };
    motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("007"));
    EXPECT_EQ(motor->Entrada().NumeroTroca(), 0);
    EXPECT_EQ(emitirNF(), QStringLiteral("S"));

    trocas().menuComDoctoClick();
    ASSERT_EQ(linhasImportadas(), 3) << textosLegiveis(dialogos.textos());
    EXPECT_EQ(motor->Entrada().NumeroTroca(), 2);
    EXPECT_EQ(emitirNF(), QStringLiteral("N"));
    EXPECT_FALSE(visaoFatura.Habilitado(QStringLiteral("CheckImprimir")));

    motor->GravacaoCab().PCamposLimpaCab();
    EXPECT_EQ(motor->Entrada().NumeroTroca(), 0);
}

// A failure on an item leaves neither the header nor any item, and the
// connection without a transaction.
TEST_F(ImportacaoTrocas, FalhaNaoDeixaCabecalho)
{
    falhaAoGravar("000123");
    EXPECT_ANY_THROW(trocas().menuComDoctoClick());
    EXPECT_EQ(linhasImportadas(), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MVLOTES WHERE DOCUMENTO = '00000200'"), 0);
    EXPECT_FALSE(cn->InTransaction());
    EXPECT_EQ(motor->Importacao().QtdeTrocasDocumento(), 0);
    EXPECT_EQ(motor->Importacao().NumeroTroca(), 0);
}

// Without the exchange parameters nothing opens.
TEST_F(ImportacaoTrocas, SemParametrosDeTrocas)
{
    banco.executar("DELETE FROM PARAMTROCAS");
    trocas().menuSemDoctoClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Utilizar a rotina Movimento – Trocas, para configurar "
                                                              "os tipos de operação para trocas.")));
    EXPECT_TRUE(falsas.Operacao.isEmpty());
    EXPECT_EQ(visao.foco, QStringLiteral("CodOper"));
}

}  // namespace

}  // namespace teste_invoicing_entryform_imports_importacao_trocas_test
