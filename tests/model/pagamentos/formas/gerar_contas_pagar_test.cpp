// Generation of payables from a payment condition: numbering of the
// installments, the supplier's own codes, the at-sight payment, and the
// refusals of a number already used or repeated.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_formas_gerar_contas_pagar_test {

namespace {

// Runs TCondicaoPagamentoDAO::GerarContasPagar against a test database and checks the payables it
// leaves behind. Each test builds a payment condition with compra, passes it to a DAO working on
// the connection cn, and then reads DOCUPAG, and in some tests MOVIPAG, back through linhas. The
// outcome shows in two places: the rows written and the DAO's own state, read with Concluido and
// Cancelado. A refusal can come as a message with a cancelled state or as an exception, and the
// tests keep the two apart.
class GerarContasPagar : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // The conditions built by compra name no operation, so the 201 expected in CODOPER comes
        // from this parameter.
        banco.executar("UPDATE PARAPAG SET OPENTDOCPAGAR = '201'");
    }

    // A purchase of 300.00 from supplier 000009 with the given codes (""
    // for a blank one), each of 100.00, the first due on the issue date.
    std::unique_ptr<TCondicaoPagamento> compra(const QStringList& Codigos)
    {
        auto c = std::make_unique<TCondicaoPagamento>();
        c->SetCodEmpresa(QStringLiteral("01"));
        c->SetCodCliente(QStringLiteral("000009"));
        // The total follows the number of codes, so it equals the sum of the installments: three
        // codes give 300.00, two give 200.00.
        c->SetValorTotal(100.0 * Codigos.size());
        c->SetDtEmissao(emissao);
        c->SetDtMovimento(emissao);
        c->SetNumDocumento(QStringLiteral("5678"));
        c->SetTipoDocto(QStringLiteral("DP"));
        c->SetUsuario(QStringLiteral("ANA"));
        // Installment i falls due 30 * i days after the issue: 10/03, 09/04 and 09/05/2026 for
        // three codes. The first is therefore the at-sight one.
        for (int i = 0; i < Codigos.size(); ++i)
            c->GetParcelas()->Adicionar(new TParcelas({}, 0, 100, emissao.addDays(30 * i), Codigos.at(i)));
        return c;
    }

    // Returns a single value, so queries over several rows or columns fold them into one text with
    // LIST or concatenation.
    QString linhas(const char* Sql) { return banco.valor(QLatin1String(Sql)).toString(); }

    const QDate emissao{2026, 3, 10};
    std::unique_ptr<TSQLConnection> cn;
};

// Letters are given out only to the blank codes, and without gaps: the third installment becomes
// 5678-B, not 5678-C, because NF-77 in the middle uses no letter.
TEST_F(GerarContasPagar, NumeraSoAsParcelasSemCodigoEGuardaOCodigoDoFornecedor)
{
    auto c = compra({QString(), QStringLiteral("NF-77"), QString()});
    TCondicaoPagamentoDAO dao(cn.get());
    dao.GerarContasPagar(*c);
    EXPECT_TRUE(dao.Concluido());
    // Each group reads code/supplier's code/situation/operation. COALESCE is needed because a null
    // DOCTOFORNEC would turn the whole concatenation into null, and the inner ORDER BY lists the
    // rows in due date order.
    EXPECT_EQ(linhas("SELECT LIST(CODDOCTO || '/' || COALESCE(DOCTOFORNEC, '') || '/' || SITUACAO || '/' || "
                     "CODOPER, ' ') FROM (SELECT * FROM DOCUPAG ORDER BY DT_VENCIMENTO)"),
              QStringLiteral("5678-A//1/201 NF-77/NF-77/1/201 5678-B//1/201"));
    // Counting by the lowest NUMORD gives 3 only if the entry movements of the three installments
    // share one number.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM MOVIPAG WHERE TIPOMOV = '1' AND NUMORD = (SELECT MIN(NUMORD) FROM "
                     "DOCUPAG)"),
              QStringLiteral("3"));
}

// Settlement needs both the parameter at 'S' and a requested situation of 0. Either 'S' with
// situation 1 or 'N' with situation 0 leaves the first installment open, with nothing paid and
// only movement 1.
TEST_F(GerarContasPagar, AParcelaAVistaEPagaConformeOParametroEASituacaoPedida)
{
    struct Caso {
        const char* liquidar;
        quint8 situacaoPagar;
        const char* esperado;  // situation, paid and movements of the at-sight installment
    };
    for (const Caso& caso : {Caso{"S", 0, "2 100 1,4"}, Caso{"S", 1, "1 0 1"}, Caso{"N", 0, "1 0 1"}}) {
        // Every pass writes 5678-A and 5678-B again, so rows of the previous case would mix with
        // the ones being checked.
        banco.executar("DELETE FROM MOVIPAG");
        banco.executar("DELETE FROM DOCUPAG");
        banco.executar(QStringLiteral("UPDATE PARACAD SET LIQUIDARDOCAVISTAPAGAR = '%1'")
                           .arg(QLatin1String(caso.liquidar)));
        auto c = compra({QString(), QString()});
        c->SetSituacaoPagar(caso.situacaoPagar);
        TCondicaoPagamentoDAO dao(cn.get());
        dao.GerarContasPagar(*c);
        EXPECT_EQ(linhas("SELECT SITUACAO || ' ' || CAST(VALORPAGO AS INTEGER) || ' ' || (SELECT LIST(TIPOMOV, ',') "
                         "FROM (SELECT TIPOMOV FROM MOVIPAG WHERE CODDOCTO = '5678-A' ORDER BY TIPOMOV)) FROM "
                         "DOCUPAG WHERE CODDOCTO = '5678-A'"),
                  QLatin1String(caso.esperado))
            << caso.liquidar << int(caso.situacaoPagar);
        // The second installment is due 30 days later, so no case may settle it.
        EXPECT_EQ(linhas("SELECT SITUACAO FROM DOCUPAG WHERE CODDOCTO = '5678-B'"), QStringLiteral("1"));
    }
}

// Only the second code is taken, yet NF-76 must not be written either: the row count stays at the
// one inserted here.
TEST_F(GerarContasPagar, NumeroJaUsadoPeloFornecedorCancelaSemGravar)
{
    banco.executar("INSERT INTO DOCUPAG (CODEMPRESA, CODFORNEC, TIPODOCTO, CODDOCTO, DT_VENCIMENTO) VALUES ('01', "
                   "'000009', 'DP', 'NF-77', '2026-04-09')");
    // Created before the generation so that the message it raises can be read from textos()
    // afterwards.
    DialogosRoteirizados dialogos;
    auto c = compra({QStringLiteral("NF-76"), QStringLiteral("NF-77")});
    TCondicaoPagamentoDAO dao(cn.get());
    dao.GerarContasPagar(*c);
    // This refusal throws nothing; the caller learns of it from the DAO's state, unlike the
    // repeated codes in the next test.
    EXPECT_TRUE(dao.Cancelado());
    EXPECT_FALSE(dao.Concluido());
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Não será possível gerar o documento a pagar, pois já existe um documento "
                                         "com o mesmo número para este fornecedor. O processo será cancelado.")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM DOCUPAG"), QStringLiteral("1"));
}

// Each repeated code is named once in the message, so 12, 12, 13, 13 is reported as "12, 13".
TEST_F(GerarContasPagar, CodigosRepetidosSaoRecusadosAntesDeGravar)
{
    auto c = compra({QStringLiteral("12"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("13")});
    TCondicaoPagamentoDAO dao(cn.get());
    try {
        dao.GerarContasPagar(*c);
        // FAIL leaves the test at once, so the count below is reached only after the exception was
        // caught.
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Existem dois ou mais documentos com os códigos\r\n 12, 13.\r\nOs "
                                              "documentos devem possuir códigos diferentes."));
    }
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM DOCUPAG"), QStringLiteral("0"));
}

// An operation set on the condition takes the place of the default 201. With GERAPAGAR at 'N' the
// call returns without an error, and Concluido is what tells the caller that nothing was
// generated.
TEST_F(GerarContasPagar, OperacaoSemPagarNaoGeraNada)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, GERAPAGAR) VALUES ('600', 'SEM PAGAR', 'N')");
    auto c = compra({QString()});
    c->SetCodOper(QStringLiteral("600"));
    TCondicaoPagamentoDAO dao(cn.get());
    dao.GerarContasPagar(*c);
    EXPECT_FALSE(dao.Concluido());
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM DOCUPAG"), QStringLiteral("0"));
}

}  // namespace

}  // namespace teste_model_pagamentos_formas_gerar_contas_pagar_test
