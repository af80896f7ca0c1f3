// The import declaration and the export data of the issuing form: loaded
// from the order's complement rows, copied into the items' import tax and
// written into the invoice's NF-e complement.
#include "invoicing/issuing/transport/transporte_fatura.h"
#include "model/fiscal/notas/info_exportacao_nfe.h"
#include "model/impostos/tributos/ii.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "refdata/fiscal/info_importacao_nfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_transport_importacao_exportacao_fatura_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// An order of two goods items on the issuing form, NF-e in use.
class ImportacaoExportacaoFatura : public MotorFaturaTeste {
protected:
    // NF-e is switched on after the engine exists, since the setting is made on the engine itself;
    // the order number is put in the form field as if typed.
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(2);
        criaMotor();
        definirUsaNFe(*motor, true);
        visao.textos[u"NumOrdem"_s] = u"00000001"_s;
    }
    TTransporteFatura& transporte() { return motor->Transporte(); }
    // A reference to the data held by the sale, not a copy: what a test changes here is what the
    // next PGravaComplNFeImportacao writes.
    TInfoImportacaoNFE& di() { return *entrada.venda->GetInfoImportacaoNFE(); }
    QString linhas(const QString& Sql) { return banco.valor(Sql).toString(); }
};

TEST_F(ImportacaoExportacaoFatura, DeclaracaoDeImportacaoDoPedidoAteANota)
{
    // No transport route is given, so the load has to turn the missing value into -1.
    banco.executar(u"INSERT INTO PEDIDOCCOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, NRODOCIMP, DTREGDI, "
                   "UFLOCEMB, NOMELOCEMB, AFRMM, SISCOMEX) VALUES ('01', '51', '00000001', '00000001', '4711', "
                   "'2026-12-01', 'SP', 'SANTOS', 25, 12.5)"_s);
    // Only product 000001 gets a complement row. Its amounts have three decimals to exercise the
    // rounding further on, and its TOTALITEM of 1 is there to be replaced.
    banco.executar(u"INSERT INTO PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                   "CHAVENFEORIGEM, CODFABRIC, VLRII, VLRDESPADU, AFRMMITEM, SISCOMEXITEM, TOTALITEM) VALUES ('01', "
                   "'51', '00000001', '00000001', '000001', '0000', '', 'F1', 10.555, 3.333, 1.005, 0.5, 1)"_s);
    // F1 has a description while F9, used below, has no row; that gives one known and one unknown
    // maker.
    banco.executar(u"INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('F1', 'FABRICA UM')"_s);

    transporte().PCarregaImportacao(u"01"_s, u"00000001"_s, u"00000001"_s, u"51"_s);
    EXPECT_EQ(di().NumeroDI, u"4711"_s);
    EXPECT_EQ(di().LocalDesembaraco, u"SANTOS"_s);
    EXPECT_EQ(di().ViaTransporte, -1);  // not set on the order
    EXPECT_DOUBLE_EQ(di().ValorSiscomex, 12.5);

    TProduto p1, p2;
    // No maker is set on this product, so F1 can come only from the order's complement row. The
    // other product has no such row and brings F9 itself.
    p1.SetCodprod(u"000001"_s);
    p2.SetCodprod(u"000002"_s);
    p2.SetCodfabric(u"F9"_s);
    // The row for 000001 exists and is updated, its TOTALITEM going from 1 to 10.
    transporte().PCarregaImportacaoItem(u"01"_s, u"00000001"_s, 10, u"0000"_s, u"000001"_s, u"00000001"_s,
                                        u"51"_s, &p1, 10);
    // There is no row for 000002, so loading the item inserts one, also with a total of 10.
    transporte().PCarregaImportacaoItem(u"01"_s, u"00000001"_s, 10, u"0000"_s, u"000002"_s, u"00000001"_s,
                                        u"51"_s, &p2, 10);
    ASSERT_EQ(di().QuantidadeProdutos(), 2);
    EXPECT_EQ(di().GetProduto(0)->DescricaoFabricante, u"FABRICA UM"_s);
    EXPECT_EQ(di().GetProduto(1)->DescricaoFabricante, QString());  // unknown maker
    EXPECT_EQ(linhas(u"SELECT LIST(L, ',') FROM (SELECT CODPROD || ':' || CAST(TOTALITEM AS INTEGER) AS L FROM "
                     "PEDIDOICOMPL ORDER BY CODPROD)"_s),
              u"000001:10,000002:10"_s);

    transporte().PCopiaValoresImportacao();
    // The item is found by product and grade, and its import tax must now hold the complement's
    // amounts rounded to cents: 10.555 gives 10.56 and 3.333 gives 3.33.
    const TII* ii = entrada.venda->vItens->BuscaItem(u"000001"_s, u"0000"_s, 0)->GetImpostos()->GetII();
    EXPECT_DOUBLE_EQ(ii->GetValor(), 10.56);
    EXPECT_DOUBLE_EQ(ii->GetDespAdu(), 3.33);
    // A delicate case: 1.005 is stored in binary slightly below its decimal value, so multiplying
    // by 100 and rounding plainly would give 1.00. The rounding has to work on the decimal value
    // to reach 1.01.
    EXPECT_DOUBLE_EQ(ii->GetAFRMM(), 1.01);

    // Written at billing; the series is padded, the route written as -1.
    // Written again, the padded series finds the rows and updates them.
    transporte().PGravaComplNFeImportacao(u"01"_s, u"00000321"_s, u"1"_s);
    // Changed between the two writes, so the place read back shows which of them the row comes
    // from.
    di().LocalDesembaraco = u"PARANAGUA"_s;
    transporte().PGravaComplNFeImportacao(u"01"_s, u"00000321"_s, u"1"_s);
    // The query has no filter on purpose: a second row, for example one with series '1' beside
    // '01', would show up as a second entry in the list.
    EXPECT_EQ(linhas(u"SELECT LIST(SERIE || '|' || NRODOCIMP || '|' || VIATRANSP || '|' || NOMELOCEMBARQUE) "
                     "FROM COMPLNFE"_s),
              u"01|4711|-1|PARANAGUA"_s);
    EXPECT_EQ(linhas(u"SELECT LIST(L, ',') FROM (SELECT CODPROD || ':' || CODFABRIC AS L FROM COMPLNFEI ORDER BY "
                     "CODPROD)"_s),
              u"000001:F1,000002:F9"_s);
}

TEST_F(ImportacaoExportacaoFatura, SemDeclaracaoNadaGravaEPedidoGanhaLinha)
{
    // The order has no complement row at this point; loading creates one, so later steps have a
    // row to work on.
    transporte().PCarregaImportacao(u"01"_s, u"00000001"_s, u"00000001"_s, u"51"_s);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PEDIDOCCOMPL"_s).toInt(), 1);
    // Empty, zero and blank numbers all count as no declaration, and the write ends without
    // touching COMPLNFE.
    for (const QString& numero : {u""_s, u"0"_s, u" "_s}) {
        di().NumeroDI = numero;
        transporte().PGravaComplNFeImportacao(u"01"_s, u"00000321"_s, u"01"_s);
    }
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM COMPLNFE"_s).toInt(), 0);
    // A number that is not a number fails the billing.
    di().NumeroDI = u"DI-1"_s;
    // A filled number that cannot be converted is not treated as missing: the exception reaches
    // the caller, who must be ready for it.
    EXPECT_THROW(transporte().PGravaComplNFeImportacao(u"01"_s, u"00000321"_s, u"01"_s), std::exception);
}

TEST_F(ImportacaoExportacaoFatura, ExportacaoGravadaDeNovoSemDuplicar)
{
    // The operation is changed both in its table and in the object already loaded, so that the two
    // agree whichever one is read.
    banco.executar(u"UPDATE CDOPERC SET OPERACAOEXPORTACAO = '2'"_s);
    entrada.cdOperc->SetOperacaoexportacao(u"2"_s);
    transporte().PCarregaExportacao(u"01"_s, u"00000001"_s, u"00000001"_s, u"51"_s);
    // The second load must find the row the first one created; a plain insert on every load would
    // leave two.
    transporte().PCarregaExportacao(u"01"_s, u"00000001"_s, u"00000001"_s, u"51"_s);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PEDIDOCCOMPL"_s).toInt(), 1);
    // Only 000001 gets drawback data; 000002 is left without a row to cover the path that creates
    // one.
    banco.executar(u"INSERT INTO PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                   "CHAVENFEORIGEM, NRDRAWBACK, QUANTEXPORT) VALUES ('01', '51', '00000001', '00000001', '000001', "
                   "'0000', '', 'DB1', 2)"_s);
    TProduto p;
    p.SetCodprod(u"000001"_s);
    p.SetDescricao(u"PRODUTO 1"_s);
    transporte().PCarregaExportacaoItem(u"01"_s, u"00000001"_s, u"0000"_s, u"000001"_s, u"00000001"_s, u"51"_s, &p,
                                        entrada.pedidoI[0]);
    // The same object serves for the second item with only its code changed, so the description
    // stays "PRODUTO 1" for both.
    p.SetCodprod(u"000002"_s);
    transporte().PCarregaExportacaoItem(u"01"_s, u"00000001"_s, u"0000"_s, u"000002"_s, u"00000001"_s, u"51"_s, &p,
                                        entrada.pedidoI[1]);
    const auto& exp = entrada.venda->GetInfoExportacaoNFE();
    // One entry per loaded item, in the order of the calls: position 0 holds the drawback from the
    // table, position 1 the item that had no complement row, whose CFOP is filled in all the same.
    ASSERT_EQ(exp->Count(), 2);
    EXPECT_EQ(exp->Items(0)->NrDrawback, u"DB1"_s);
    EXPECT_EQ(exp->Items(0)->DescProd, u"PRODUTO 1"_s);
    EXPECT_EQ(exp->Items(1)->CFOP, u"5102"_s);
    // One row inserted by the test and one by the load of the second item.
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PEDIDOICOMPL"_s).toInt(), 2);

    // Billing the same invoice twice must update its rows. The series stays '1' as passed, unlike
    // the import data, which is stored under '01'.
    for (int vez = 0; vez < 2; ++vez)
        transporte().PGravaComplNFeExportacao(u"01"_s, u"00000321"_s, u"1"_s);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM COMPLNFE WHERE SERIE = '1'"_s).toInt(), 1);
    // COALESCE keeps the item without drawback in the list, since joining text to a null gives
    // null. No filter is used, so a duplicated item would appear twice.
    EXPECT_EQ(linhas(u"SELECT LIST(L, ',') FROM (SELECT CODPROD || ':' || COALESCE(NRDRAWBACK, '') AS L FROM "
                     "COMPLNFEI ORDER BY CODPROD)"_s),
              u"000001:DB1,000002:"_s);
}

}  // namespace

}  // namespace teste_invoicing_issuing_transport_importacao_exportacao_fatura_test
