// A purchase return deducted from the open payables of the entry invoice it
// returns: the shares of the payables, their discounts and situations, the
// deduction movements, and the manager's release when the payables cannot
// take the return.
#include "invoicing/issuing/money/devolucao_pagar_fatura.h"

#include "core/funcoes/excecao.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/motor_fatura_teste.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_money_devolucao_pagar_fatura_test {

namespace {

using ::testing::ElementsAreArray;

TEST(RateioDevolucaoPagar, ParticipacaoDeCadaDocumento)
{
    // Each payable's share follows its open value. The lists run in parallel, so the result must
    // have one entry per payable, even where nothing can be deducted.
    struct Caso {
        QList<double> emAberto;
        double devido;
        QList<double> abatido;
    };
    // The shares are rounded to cents and must still add up to the amount due. Deducting 10 from
    // three payables of 10 gives 3.33 each, 9.99 in all, and the first takes the cent left over.
    // Deducting 20 gives 6.67 each, 20.01 in all, and the last gives the extra cent back. With
    // nothing open there is no total to divide by, and the shares are zero.
    const Caso casos[] = {
        {{33.33, 33.33, 33.34}, 100, {33.33, 33.33, 33.34}},
        {{50, 50}, 30, {15, 15}},
        {{10, 10, 10}, 10, {3.34, 3.33, 3.33}},
        {{10, 10, 10}, 20, {6.67, 6.67, 6.66}},
        {{0, 0}, 10, {0, 0}},
    };
    for (const Caso& c : casos) {
        const QList<double> abatido = TDevolucaoPagarFatura::FRateiaDevolucao(c.emAberto, c.devido);
        ASSERT_EQ(abatido.size(), c.abatido.size());
        for (int i = 0; i < abatido.size(); ++i)
            EXPECT_NEAR(abatido[i], c.abatido[i], 0.0001) << c.devido << " #" << i;
    }
}

// Answers the manager's release from a flag and counts the requests, so a test can tell a
// deduction that never asked from one that asked and was let through.
struct AlcadaFalsa : IDialogosFatura {
    bool liberada = true;
    int pedidas = 0;
    bool SenhaAlcadaDevolucao() override
    {
        ++pedidas;
        return liberada;
    }
};

// Return order 00000020 gives back 10,00 of entry invoice 000123 of
// supplier 000077, whose three payables of 10,00 are open.
class DevolucaoPagar : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        // The registry keeps a bare pointer to a member of this fixture, so TearDown has to clear
        // it before the fixture goes away.
        Registro<IDialogosFatura>::registrar(&alcada);
        // The operation columns of the test are merged into the scenario before the order is
        // created. A column the scenario already has is overwritten rather than appended, so no
        // name appears twice.
        for (const auto& coluna : operacao) {
            auto c = std::find_if(cenario.operacao.begin(), cenario.operacao.end(),
                                  [&](const auto& o) { return o.first == coluna.first; });
            if (c == cenario.operacao.end())
                cenario.operacao << coluna;
            else
                c->second = coluna.second;
        }
        pedido(1);
        // The return order is made out to a customer, while the payables belong to a supplier.
        // This code is the link between the two.
        banco.executar(QStringLiteral("UPDATE CLIENTE SET CODFORNEC = '000077'"));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALRATEADO, ALIQIPI, CANCELADO) "
                                      "VALUES ('01', '51', '00000020', '00000001', '000001', '0000', 1, 1, 10, 10, 0, "
                                      "'N')"));
        // Ties the order's item to entry invoice 000123, the document whose payables are to take
        // the deduction.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, "
                                      "COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM) VALUES ('01', '00000020', "
                                      "'51', '000001', '0000', 1, 1, '000001', 'N', '000123', '1', 'NF', 1)"));
        // The payables below carry the same NUMORD, 555, as this entry invoice. DESCBOLETA starts
        // at zero because any bank-slip discount would end the deduction.
        banco.executar(QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMORD, DESCBOLETA) "
                                      "VALUES ('01', '000077', '000123', '000000000555', 0)"));
        for (int i = 1; i <= 3; ++i)
            banco.executar(QStringLiteral("INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, "
                                          "VALORDOCTO, VALORDESC, VALORPAGO, JUROSMULTA, DT_VENCIMENTO, SITUACAO, "
                                          "NUMORD) VALUES ('01', 'DP', '000123/%1', '000077', 10, 0, 0, 0, "
                                          "'2027-01-0%1', '1', '000000000555')")
                               .arg(i));
        criaMotor();
        // The operation is read back from the database, so this comes after the scenario has been
        // written and the engine created.
        motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
    }
    void TearDown() override
    {
        Registro<IDialogosFatura>::registrar(nullptr);
        MotorFaturaTeste::TearDown();
    }
    void abate()
    {
        // A new object serves each call, so a test can run the deduction again after changing the
        // rows.
        TDevolucaoPagarFatura(*motor).PGerarDescontoPagarDevol(QStringLiteral("01"), QStringLiteral("00000001"),
                                                               QStringLiteral("51"), QStringLiteral("00000020"));
    }
    QString documentos()
    {
        // Each payable reads as its discount in cents with the situation stuck on the end: "3343"
        // is 3.34 in situation 3, and "02" is no discount in situation 2.
        return banco.valor(QStringLiteral("SELECT LIST(CAST(VALORDESC * 100 AS INTEGER) || SITUACAO, ' ') FROM "
                                          "(SELECT * FROM DOCUPAG ORDER BY CODDOCTO)"))
            .toString();
    }
    AlcadaFalsa alcada;
    QList<QPair<QString, QString>> operacao;
};

TEST_F(DevolucaoPagar, AbateAsContasAPagarDaEntradaDevolvida)
{
    abate();
    EXPECT_EQ(documentos(), QStringLiteral("3343 3333 3333"));
    // Each movement reads as document, kind, cents and paying document. The last is the return's
    // order type followed by its code: "51" and "00000020" give 5100000020.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODDOCTO || ':' || TIPOMOV || ':' || CAST(VALORMOV * 100 AS "
                                         "INTEGER) || ':' || NUMDOCPGTO, ' ') FROM (SELECT * FROM MOVIPAG ORDER BY "
                                         "CODDOCTO)"))
                  .toString(),
              QStringLiteral("000123/1:9:334:5100000020 000123/2:9:333:5100000020 000123/3:9:333:5100000020"));
    // Every payable's movement gets a number of its own, unlike the deduction from receivables,
    // where one number covers them all.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(DISTINCT NUMORD) FROM MOVIPAG")).toInt(), 3);
    EXPECT_EQ(alcada.pedidas, 0);
}

TEST_F(DevolucaoPagar, SemSaldoEmAbertoPedeASenhaEMantemOsDocumentos)
{
    // Fully paid payables have no open balance to take the 10.00, which is what brings up the
    // release. Once it is granted, the billing goes on with the payables untouched and one message
    // shown.
    banco.executar(QStringLiteral("UPDATE DOCUPAG SET VALORPAGO = 10, SITUACAO = '2'"));
    abate();
    EXPECT_EQ(alcada.pedidas, 1);
    EXPECT_EQ(documentos(), QStringLiteral("02 02 02"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MOVIPAG")).toInt(), 0);
    EXPECT_EQ(dialogos.textos().size(), 1);

    alcada.liberada = false;
    // The inner catch checks the message and throws again; without the rethrow EXPECT_THROW would
    // see no exception and fail.
    EXPECT_THROW(
        try { abate(); } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Botão cancelar selecionado."));
            throw;
        },
        Exception);

    // A bank-slip discount on the entry invoice ends it at once.
    banco.executar(QStringLiteral("UPDATE DOCUPAG SET VALORPAGO = 0, SITUACAO = '1'"));
    // The payables are open again and the release is still refused, so reaching the request would
    // throw and deducting would change the discounts. Neither may happen.
    banco.executar(QStringLiteral("UPDATE NFENTRC SET DESCBOLETA = 1"));
    abate();
    EXPECT_EQ(documentos(), QStringLiteral("01 01 01"));
}

TEST_F(DevolucaoPagar, OCentavoQueSobraVaiAoPrimeiroDocumentoPeloCodigo)
{
    // The due dates run against the codes: the codes order the payables.
    banco.executar(QStringLiteral("UPDATE DOCUPAG SET DT_VENCIMENTO = '2027-02-01' WHERE CODDOCTO = '000123/1'"));
    // Document 000123/1 now falls due last and must still get 3.34 against 3.33 for the others.
    abate();
    EXPECT_EQ(documentos(), QStringLiteral("3343 3333 3333"));
}

// The return's ST enters what is due unless the operation leaves it to the
// additional data or the return's taxes are typed by hand (a purchase
// return under PARANF.InformaImpostosDevolucao); the other expenses enter
// it when the operation deducts them.
struct CasoDevido {
    const char* nome;
    // Columns laid over the scenario's operation, with values written as SQL literals, quotes
    // included.
    QList<QPair<QString, QString>> operacao;
    const char* informaImpostos;
    // Text of the form's field, with a decimal comma.
    const char* outrasDespesas;
    double devido;
};

class ValorDevidoDevolucao : public DevolucaoPagar, public ::testing::WithParamInterface<CasoDevido> {
protected:
    void SetUp() override
    {
        // This has to be set before the base set-up runs, because that is where the columns are
        // merged into the scenario.
        operacao = GetParam().operacao;
        DevolucaoPagar::SetUp();
        parametros(QStringLiteral("PARANF"),
                   QStringLiteral("INFORMAIMPOSTOSDEVOLUCAO = '%1'").arg(QString::fromLatin1(GetParam().informaImpostos)));
        visao.textos[QStringLiteral("OutrasDespesas")] = QString::fromLatin1(GetParam().outrasDespesas);
    }
};

TEST_P(ValorDevidoDevolucao, ValorAbatidoDasContasAPagar)
{
    // The five amounts add up to 13.75, and the last one, 2, is the ST. Leaving it out gives
    // 11.75, and adding other expenses of 3.00 to the full sum gives 16.75.
    EXPECT_NEAR(TDevolucaoPagarFatura(*motor).FValorDevido(10, 1, 0.5, 0.25, 2), GetParam().devido, 0.0001);
}

const auto devcmp = qMakePair(QStringLiteral("DEVCMP"), QStringLiteral("'S'"));
const auto naoDestaca = qMakePair(QStringLiteral("STDADOSADICNAODESTACAR"), QStringLiteral("'S'"));
const auto abateOutras = qMakePair(QStringLiteral("ABATEOUTRASDESPESASDEVCOMPRA"), QStringLiteral("1"));

// The first case also has 3.00 of other expenses on the form but expects 13.75, since its
// operation does not deduct them. The names become part of the test names, so they must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValorDevidoDevolucao,
    ::testing::Values(CasoDevido{"com_st", {devcmp}, "N", "3,00", 13.75},
                      CasoDevido{"st_nos_dados_adicionais", {devcmp, naoDestaca}, "N", "0,00", 11.75},
                      CasoDevido{"impostos_informados", {devcmp}, "S", "0,00", 11.75},
                      // Typed taxes concern only purchase returns.
                      CasoDevido{"informados_fora_da_devolucao", {}, "S", "0,00", 13.75},
                      CasoDevido{"abate_outras_despesas", {devcmp, abateOutras}, "N", "3,00", 16.75},
                      CasoDevido{"outras_despesas_zeradas", {devcmp, abateOutras}, "N", "0,00", 13.75}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace

}  // namespace teste_invoicing_issuing_money_devolucao_pagar_fatura_test
