/*
 * Checks the cost and sale price calculation of TCalculaCustoVendaBO against a database, by way of
 * one worked example. A test adjusts the settings held in the fixture, stores them, inserts
 * invoice rows where it needs them, and then asks for a calculation through a helper that turns
 * two flags into the full argument list. The same set of expected figures serves both the path
 * from default values and the path from an entry invoice, so the two must agree. Other tests cover
 * zero divisors, reuse of the last stored calculation, recalculation after values are edited, and
 * missing settings. The settings must be stored before a calculation, which otherwise raises an
 * error.
 */
#include "model/produto/precos/calcula_custo_venda_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/produto/precos/configuracao_calculo_manual_dao.h"
#include "model/produto/precos/preco_custo_venda_calculado_dao.h"
#include "model/produto/precos/configuracao_exemplo.h"
#include "support/banco_teste.h"

#include <QMetaProperty>
#include <gtest/gtest.h>

namespace teste_model_produto_precos_calcula_custo_venda_test {

namespace {

// Branch 01 logged; the settings of the worked example.
class CalculoCustoVenda : public TesteComBanco {
protected:
    void SetUp() override
    {
        TSessao::get()->DefineFilial(QStringLiteral("01"));
    }
    // These instances outlive a fixture object, so they are dropped here; otherwise the branch and
    // whatever the controllers hold would carry over into the next test.
    void TearDown() override
    {
        TSessao::destruirInstancia();
        TCalculaCustoVendaBO::destruirInstancia();
        TConfiguracaoCalculoManualController::destruirInstancia();
    }

    // Stores the settings as they stand at the call, so a test has to make its changes to
    // configuracao first; later setters do not reach the database.
    void gravarConfiguracao() { ASSERT_TRUE(TConfiguracaoCalculoManualController::get()->Inserir(configuracao)); }

    // The last argument is the opposite of ultimoCalculo, so a test asks either for the last
    // calculation or for the plain defaults, never for both or neither. The default invoice and
    // supplier are the ones the invoice helpers write.
    std::unique_ptr<TPrecoCustoVendaCalculado> calcular(bool ultimaNF, bool ultimoCalculo,
                                                        const char* nf = "000123", const char* fornecedor = "000009")
    {
        return TCalculaCustoVendaBO::get()->Calcular(QStringLiteral("000001"), QLatin1String(nf),
                                                     QLatin1String(fornecedor), ultimaNF, ultimoCalculo,
                                                     !ultimoCalculo);
    }

    // An entry invoice of supplier 000009 in branch 01 whose goods are worth
    // 400, with IPI 40 and freight 20 in its totals.
    void notaDeEntrada(const char* numero, const char* entrada, int ordem)
    {
        banco.executar(QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, DT_ENTRADA, NUMORD, "
                                      "TOTALNF, DESCVLRNF, FRETENF, ENCARGOS, ICMSUBSTIT, TOTALIPI) VALUES "
                                      "('01', '%1', '000009', '%2', %3, 460, 0, 20, 0, 0, 40)")
                           .arg(QLatin1String(numero), QLatin1String(entrada))
                           .arg(ordem));
    }
    // One seq fills both ID_ITEM and SEQUENCIADIGITACAO, so a higher seq means typed later. Each
    // chained arg replaces the lowest marker still present, so the calls must keep the order of
    // the numbers. Freight and charges are 0 on the line, and ipi is 0 unless given, which leaves
    // the document's totals as their source.
    void linhaDaNota(const char* numero, int seq, double preco, double quantidade, double ipi = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, "
                                      "ID_ITEM, SEQUENCIADIGITACAO, PRECONF, DESCVLR, VLRRATEIODESC, QUANTIDADE, "
                                      "BASEICM, ALIQICM, VLRIPI, VLRRATEIOFRETE, VLRRATEIOENCARGOS, SUBSTRIB, "
                                      "VALORSUBSTRIB) VALUES ('01', '%1', '000009', '000001', '0000', %2, %2, %3, "
                                      "0, 0, %4, 0, 18, %5, 0, 0, 'N', 0)")
                           .arg(QLatin1String(numero))
                           .arg(seq)
                           .arg(preco)
                           .arg(quantidade)
                           .arg(ipi));
    }

    // Gives the message of an EMovanta, or the marker "sem falha" when nothing was thrown. An
    // exception of another type is not caught and fails the test.
    static QString falha(const std::function<void()>& Operacao)
    {
        try {
            Operacao();
        } catch (const EMovanta& e) {
            return e.Message();
        }
        return QStringLiteral("sem falha");
    }

    // The figures build on each other: 100 + IPI 10 + freight 5 = cost 115, and 115 x 1.30 =
    // 149.5. ICMS to be paid is 18 % of 149.5, 26.91, less the 18 already included, so 8.91.
    // Commission is 5 % of 149.5, 7.475. The operational cost is 115 + 8.91 + 7.475 = 131.385,
    // which leaves 18.115, or 12.1171 % of the sale price once rounded to four decimals.
    static void exemploResolvido(const TPrecoCustoVendaCalculado& r)
    {
        EXPECT_DOUBLE_EQ(r.GetPRECOCOMPRA(), 100);
        EXPECT_DOUBLE_EQ(r.GetVLRBASEICMSCOMPRA(), 100);
        EXPECT_DOUBLE_EQ(r.GetVLRICMSINCLUIDOPRECO(), 18);
        EXPECT_DOUBLE_EQ(r.GetVLRIPI(), 10);
        EXPECT_DOUBLE_EQ(r.GetVLRFRETE(), 5);
        EXPECT_DOUBLE_EQ(r.GetPRECOCUSTO(), 115);
        EXPECT_DOUBLE_EQ(r.GetPERCMARKUP(), 30);
        EXPECT_DOUBLE_EQ(r.GetPRECOVENDA(), 149.5);
        EXPECT_DOUBLE_EQ(r.GetVLRBASEICMSVENDA(), 149.5);
        EXPECT_DOUBLE_EQ(r.GetVLRICMSRECOLHER(), 8.91);
        EXPECT_DOUBLE_EQ(r.GetVLRCOMISSAO(), 7.475);
        EXPECT_DOUBLE_EQ(r.GetPRECOCUSTOOPERACIONAL(), 131.385);
        EXPECT_DOUBLE_EQ(r.GetVLRLUCROOPERACIONAL(), 18.115);
        EXPECT_DOUBLE_EQ(r.GetPERCLUCROOPERACIONAL(), 12.1171);
    }

    // Starts afresh for each test, because GoogleTest builds a new fixture object for each one.
    TConfiguracaoCalculoManual configuracao = configuracaoDoExemplo();
};

// The last calculation is asked for but none is stored, so the percentages fall back to the
// defaults.
TEST_F(CalculoCustoVenda, ExemploPelosValoresPadrao)
{
    gravarConfiguracao();
    const auto r = calcular(false, true);
    ASSERT_NE(r, nullptr);
    exemploResolvido(*r);
    EXPECT_EQ(r->GetCODPROD(), QString());
    EXPECT_EQ(r->GetUSOUDADOSULTIMOCALCULO(), 0);
}

TEST_F(CalculoCustoVenda, ExemploPelaNotaDeEntrada)
{
    // Price, ICMS included, IPI and freight from the invoice; the line has
    // no IPI or freight of its own, so it takes half of the document's (its
    // gross value 200 of goods worth 400).
    configuracao.SetPRECOCOMPRANFPARAM(0);
    // A default that must not show up: with the price set to come from the invoice, 999 in the
    // result would mean the wrong source was read.
    configuracao.SetPRECOCOMPRAVLRDEFAULT(999);
    configuracao.SetICMSINCLUSONFPARAM(0);
    configuracao.SetIPINFPARAM(0);
    configuracao.SetFRETENFPARAM(0);
    configuracao.SetMARKUPNFPARAM(0);  // never from an invoice
    gravarConfiguracao();
    notaDeEntrada("000100", "2024-01-10", 1);
    linhaDaNota("000100", 1, 80, 5);
    // Later than 000100 both by entry date and by NUMORD, so it is the one expected as the last
    // invoice.
    notaDeEntrada("000123", "2024-03-02", 2);
    linhaDaNota("000123", 1, 90, 1);
    // Gross value 2 x 100 = 200, half of the 400 in goods. Its share of IPI is 20 and of freight
    // 10, which over 200 gives the 10 % and 5 % expected below. The line at 90 would give another
    // price.
    linhaDaNota("000123", 2, 100, 2);  // the product's last typed line

    const auto ultima = TCalculaCustoVendaBO::get()->RetornaUltimaNFEntrada(QStringLiteral("000001"));
    ASSERT_NE(ultima, nullptr);
    EXPECT_EQ(ultima->GetNUMERONF(), QStringLiteral("000123"));
    EXPECT_EQ(ultima->GetCODEMPRESANF(), QStringLiteral("01"));
    EXPECT_EQ(ultima->GetCODFORNECEDORNF(), QStringLiteral("000009"));
    EXPECT_EQ(ultima->GetDATAENTRADANF().date(), QDate(2024, 3, 2));
    // No invoice line holds product 000002, and the answer is then null rather than an empty
    // object.
    EXPECT_EQ(TCalculaCustoVendaBO::get()->RetornaUltimaNFEntrada(QStringLiteral("000002")), nullptr);

    const auto r = calcular(true, true);
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->GetPERCIPI(), 10);
    EXPECT_DOUBLE_EQ(r->GetPERCFRETE(), 5);
    exemploResolvido(*r);

    // Without the invoice, what comes from it stays 0.
    const auto semNota = calcular(false, true);
    EXPECT_DOUBLE_EQ(semNota->GetPRECOCOMPRA(), 0);
    EXPECT_DOUBLE_EQ(semNota->GetPRECOCUSTO(), 0);
    EXPECT_DOUBLE_EQ(semNota->GetPRECOVENDA(), 0);
    // With a sale price of 0 the profit percentage is 0 too; this case does not end in the
    // division error of the next test.
    EXPECT_DOUBLE_EQ(semNota->GetPERCLUCROOPERACIONAL(), 0);
}

TEST_F(CalculoCustoVenda, DivisaoPorZeroEhErroNaoValor)
{
    configuracao.SetPRECOCOMPRANFPARAM(0);
    configuracao.SetIPINFPARAM(0);
    gravarConfiguracao();
    notaDeEntrada("000123", "2024-03-02", 1);
    // A line with no quantity fails in the database (its net price), one
    // with no net price when it is turned into percentages.
    linhaDaNota("000123", 1, 100, 0);
    EXPECT_NE(falha([&] { calcular(true, false); }), QStringLiteral("sem falha"));
    banco.executar(QStringLiteral("UPDATE NFENTRI SET QUANTIDADE = 2, PRECONF = 0"));
    EXPECT_EQ(falha([&] { calcular(true, false); }).toStdString(), "Floating point division by zero");
    banco.executar(QStringLiteral("UPDATE NFENTRI SET PRECONF = 100"));

    // A document with no goods value, for a line without its own IPI.
    banco.executar(QStringLiteral("UPDATE NFENTRC SET TOTALNF = 60"));
    EXPECT_NE(falha([&] { calcular(true, false); }), QStringLiteral("sem falha"));
    // With amounts of its own the line no longer needs the document's goods value, so the same
    // invoice now calculates: IPI 20 over 2 x 100 is 10 %.
    banco.executar(QStringLiteral("UPDATE NFENTRI SET VLRIPI = 20, VLRRATEIOFRETE = 1, VLRRATEIOENCARGOS = 1"));
    EXPECT_DOUBLE_EQ(calcular(true, false)->GetPERCIPI(), 10);
}

TEST_F(CalculoCustoVenda, ReducaoDaBaseEUltimoCalculoGravado)
{
    // The reduction cuts the base from 100 to 90, and 18 % of 90 is 16.2.
    configuracao.SetREDICMSCOMPRAVLRDEFAULT(10);
    gravarConfiguracao();
    auto r = calcular(false, true);
    EXPECT_DOUBLE_EQ(r->GetPERCREDBASEICMSCOMPRA(), 10);
    EXPECT_DOUBLE_EQ(r->GetVLRBASEICMSCOMPRA(), 90);
    EXPECT_DOUBLE_EQ(r->GetVLRICMSINCLUIDOPRECO(), 16.2);

    // Stored, it comes back whole with an ID of the database's, and the next
    // calculation takes its percentages instead of the defaults.
    r->SetCODPROD(QStringLiteral("000001"));
    r->SetCODEMPRESA(QStringLiteral("01"));
    // Markup and commission are moved away from the defaults of 30 and 5, so the next calculation
    // shows which source it used.
    r->SetPERCMARKUP(40);
    r->SetPERCCOMISSAO(2.5);
    r->SetUSOUDADOSULTIMOCALCULO(1);
    r->SetGRAVOUDADOSCALCULADOS(1);
    r->SetUSUARIO(QStringLiteral("JOAO"));
    r->SetDATAREGISTRO(QDateTime(QDate(2024, 5, 17), QTime(10, 11, 12)));
    r->SetHORAREGISTRO(QStringLiteral("10:11:12"));
    r->SetNUMERONF(QStringLiteral("000123"));
    r->SetDATAENTRADANF(QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
    // Brings the amounts into line with the percentages just set before the row is stored.
    TCalculaCustoVendaBO::get()->Recalcular(*r);
    TPrecoCustoVendaCalculadoDAO dao(TConexao::get()->GetConexao());
    ASSERT_TRUE(dao.Gravar(*r));
    const auto lido = dao.RetornaUltimoCalculo(QStringLiteral("000001"), QStringLiteral("01"));
    ASSERT_NE(lido, nullptr);
    EXPECT_GT(lido->GetID(), 0);
    // The object that was saved is expected to still have ID 0, so the database's number is
    // cleared before the two are compared.
    lido->SetID(0);
    const QMetaObject& classe = TPrecoCustoVendaCalculado::staticMetaObject;
    // Walks the properties through the meta-object, so one added to the class later is compared
    // without a change here, and fails by name if it is not stored and read back.
    for (int i = 0; i < classe.propertyCount(); ++i) {
        const QMetaProperty p = classe.property(i);
        EXPECT_EQ(p.readOnGadget(lido.get()), p.readOnGadget(r.get())) << p.name();
    }
    // The last calculation is looked up by branch as well as by product.
    EXPECT_EQ(dao.RetornaUltimoCalculo(QStringLiteral("000001"), QStringLiteral("02")), nullptr);

    const auto seguinte = calcular(false, true);
    EXPECT_DOUBLE_EQ(seguinte->GetPERCMARKUP(), 40);
    EXPECT_DOUBLE_EQ(seguinte->GetPERCCOMISSAO(), 2.5);
    EXPECT_DOUBLE_EQ(seguinte->GetPRECOCOMPRA(), r->GetPRECOCOMPRA());
    // Without the last calculation, the defaults.
    EXPECT_DOUBLE_EQ(calcular(false, false)->GetPERCMARKUP(), 30);
}

TEST_F(CalculoCustoVenda, SubstituicaoTributariaZeraOIcmsARecolherNoRecalculo)
{
    // The 2 % on a price of 100 adds 2 to the cost: 117, sold at 117 x 1.30 = 152.1. ICMS to be
    // paid is then 27.378 - 18 = 9.378.
    configuracao.SetSUBSTRIBUTARIAVLRDEFAULT(2);
    gravarConfiguracao();
    auto r = calcular(false, false);
    // The calculation itself still computes the ICMS to be paid from its rate.
    EXPECT_DOUBLE_EQ(r->GetVLRSUBSTTRIBUTARIA(), 2);
    EXPECT_DOUBLE_EQ(r->GetPRECOCUSTO(), 117);
    EXPECT_DOUBLE_EQ(r->GetPRECOVENDA(), 152.1);
    EXPECT_DOUBLE_EQ(r->GetVLRICMSRECOLHER(), 9.378);
    const double operacional = r->GetPRECOCUSTOOPERACIONAL();

    TCalculaCustoVendaBO::get()->Recalcular(*r);
    EXPECT_DOUBLE_EQ(r->GetPERCICMSRECOLHER(), 0);
    EXPECT_DOUBLE_EQ(r->GetVLRICMSRECOLHER(), 0);
    // Only the ICMS leaves the operational cost; the commission stays as it was.
    EXPECT_DOUBLE_EQ(r->GetPRECOCUSTOOPERACIONAL(), operacional - 9.378);

    // Without a rate, a typed ICMS value is kept.
    r->SetPERCSUBSTTRIBUTARIA(0);
    r->SetVLRICMSRECOLHER(3);
    TCalculaCustoVendaBO::get()->Recalcular(*r);
    EXPECT_DOUBLE_EQ(r->GetVLRICMSRECOLHER(), 3);
}

TEST_F(CalculoCustoVenda, ConfiguracaoLidaEAtualizadaSemConfiguracaoNaoCalcula)
{
    auto* controlador = TConfiguracaoCalculoManualController::get();
    EXPECT_EQ(controlador->Retornar(), nullptr);
    // Must run before the settings are stored: this checks that a calculation without them stops
    // with a message for the user instead of using zeros.
    EXPECT_EQ(falha([&] { calcular(false, true); }),
              QStringLiteral("É necessário realizar a configuração padrão."));

    gravarConfiguracao();
    auto lida = controlador->Retornar();
    ASSERT_NE(lida, nullptr);
    EXPECT_GT(lida->GetID(), 0);
    EXPECT_DOUBLE_EQ(lida->GetMARKUPVLRDEFAULT(), 30);
    lida->SetALTERAIPI(1);
    lida->SetMARKUPVLRDEFAULT(35);
    // The ID read back from the database picks the row, so the update depends on Retornar having
    // filled it in.
    EXPECT_TRUE(controlador->Atualizar(
        *lida, TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), lida->GetID()}})));
    const auto relida = controlador->Retornar();
    EXPECT_EQ(relida->GetALTERAIPI(), 1);
    EXPECT_DOUBLE_EQ(relida->GetMARKUPVLRDEFAULT(), 35);
}

}  // namespace

}  // namespace teste_model_produto_precos_calcula_custo_venda_test
