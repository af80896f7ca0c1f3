/*
 * Tests the checks and copies made for return documents: the CFOP against the operation, the items
 * of a sales return, the link between customer and supplier, the original invoice number and the
 * professional. A test puts an operation into the engine, rows into the test database and text
 * into the fake view, calls the check and then reads its result, the dialogs shown or the table
 * written. Where a check depends on the operation, that has to be set first. Dialog texts pile up
 * until cleared, so a test either clears them for each case or compares the whole list in order.
 */
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"

#include "invoicing/entryform/motor_teste.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_specialdocs_checagens_devolucao_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The engine, database, view and dialogs used below are inherited; this class adds shortcuts to
// reach the checks and to set the operation.
class ChecagensDevolucao : public MotorDigEmNfTeste {
protected:

    // Gives a reference to the engine's own object, so what a test sets through motor->Devolucao()
    // is seen by the next call made through dev().
    TChecagensDevolucaoDigEmNf& dev() { return motor->Devolucao(); }

    // Builds a new record and replaces the engine's current operation as a whole, so no flag of an
    // earlier case carries over. The last two flags default to "N".
    void operacao(const char* tipo, const char* devVenda, const char* devCmp, const char* simbolica = "N",
                  const char* varios = "N")
    {
        TCdoperc op;
        op.SetTpoperacao(QLatin1String(tipo));
        op.SetDevvenda(QLatin1String(devVenda));
        op.SetDevcmp(QLatin1String(devCmp));
        op.SetDevolucaosimbolica(QLatin1String(simbolica));
        op.SetDevolucaovariospedidos(QLatin1String(varios));
        motor->CdOperc() = op;
    }
};

// Return operations take return (or reversal) CFOPs, with the suggestions
// of the CFOP's direction; other operations refuse return CFOPs.
TEST_F(ChecagensDevolucao, CfopDeDevolucao)
{
    // Registers 5949 as a reversal CFOP. The case below that accepts 5949 on a sales return
    // depends on this row.
    banco.executar(QStringLiteral("INSERT INTO CFOP_OPERACAO (ID, TABELA, CAMPO, VALOR, CFOP) VALUES "
                                  "(1, 'PEDIDOESTORNO', 'NFESTORNO', '1', '5949')"));
    // A null trecho means that the check must stay silent; otherwise exactly one dialog must
    // contain that fragment. The suggestions keep the first digit of what was typed: on a sales
    // return 5102 is answered with 5201 / 5202, and 1102 with 1202 / 1203.
    struct Caso {
        const char *tipo, *devVenda, *devCmp, *simbolica, *cfop;
        bool aceito;
        const char* trecho;
    } casos[] = {
        {"A", "S", "N", "N", "", true, nullptr},
        {"A", "S", "N", "N", "1202", true, nullptr},
        {"A", "S", "N", "N", "5102", false, "5201 / 5202"},
        {"A", "S", "N", "N", "1102", false, "1202 / 1203"},
        {"A", "S", "N", "N", "5949", true, nullptr},   // a reversal CFOP
        {"B", "N", "S", "N", "5202", true, nullptr},
        {"2", "N", "N", "S", "5102", false, "5201 / 5202"},  // symbolic return
        {"2", "N", "N", "N", "1202", false, "não configurado para notas de devolução"},
        {"2", "N", "N", "N", "5102", true, nullptr},
        {"A", "N", "S", "N", "5102", true, nullptr},  // a purchase return of another kind passes
    };
    for (const Caso& c : casos) {
        // Without this the texts of earlier refusals would remain, and the count of exactly one
        // dialog would fail from the second refusal on.
        dialogos.limpar();
        operacao(c.tipo, c.devVenda, c.devCmp, c.simbolica);
        EXPECT_EQ(dev().FValidaCFOPDevolucao(QLatin1String(c.cfop)), c.aceito) << c.tipo << " " << c.cfop;
        if (c.trecho) {
            // Stops the test when the count is wrong, as first() must not be called on an empty
            // list.
            ASSERT_EQ(dialogos.textos().size(), 1) << c.cfop;
            EXPECT_THAT(dialogos.textos().first().toStdString(), HasSubstr(c.trecho));
        } else {
            EXPECT_TRUE(dialogos.textos().isEmpty()) << c.cfop;
        }
    }
}

// A sales return needs items and refuses services, naming their codes.
TEST_F(ChecagensDevolucao, DevolucaoDeVendaSemItensOuComServico)
{
    // A sales return with no item line yet, which is the first refusal.
    operacao("A", "S", "N");
    EXPECT_FALSE(dev().FValidaDevolVendaProd());
    // The item lines below carry nothing but a code, so whether it is a product or a service has
    // to come from TIPOPROD in these rows.
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000010', 'A', 'P')"));
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('S00001', 'B', 'S')"));
    TPedidoi produto;
    produto.SetCodprod(QStringLiteral("000010"));
    motor->PedidoI() << produto;
    EXPECT_TRUE(dev().FValidaDevolVendaProd());
    TPedidoi servico;
    servico.SetCodprod(QStringLiteral("S00001"));
    // The valid product stays in the list: one service among the items is enough to refuse the
    // whole return.
    motor->PedidoI() << servico;
    EXPECT_FALSE(dev().FValidaDevolVendaProd());
    // Three calls leave two texts, because the accepted call in between adds none. The codes are
    // quoted and follow a carriage return.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não é possível realizar a devolução de venda sem o(s) item(ns) a ser(em) "
                                           "devolvido(s)."),
                            QStringLiteral("Não é possível realizar a devolução de serviços. Abaixo o(s) código(s) "
                                           "deste(s) iten(s):\r\"S00001\".")));
    // The same list, service included, passes once the operation is no longer a return.
    operacao("2", "N", "N");
    EXPECT_TRUE(dev().FValidaDevolVendaProd());
}

// The customer's supplier record must point back at the customer.
TEST_F(ChecagensDevolucao, AmarracaoClienteFornecedor)
{
    // The three customers cover no supplier at all, a supplier that points back, and a supplier
    // that points at someone else.
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('000001', 'SEM')"));
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODFORNEC) VALUES ('000002', 'C', 'F1')"));
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODFORNEC) VALUES ('000003', 'D', 'F2')"));
    banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('F1', 'F', '000002')"));
    banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('F2', 'G', '000009')"));
    for (const char* cliente : {"000001", "000002", "000003"}) {
        visao.DefinirTexto(QStringLiteral("CodCliente"), QLatin1String(cliente));
        // 000002 leads to F1 and F1 back to 000002, so it passes. 000003 leads to F2, but F2 names
        // 000009, so it is refused.
        EXPECT_EQ(dev().FValidaAmarracaoClienteFornecedor(), QLatin1String(cliente) == QLatin1String("000002"));
    }
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O cliente informado não possui amaração com nenhum fornecedor."),
                            QStringLiteral("A amarração entre o cliente 000003 e fornecedor F2 está incorreta.\r"
                                           "Verifique o cadastro dos dois.")));
}

// The supplier's own number of an incoming invoice replaces the internal
// one; the professional of the returned order goes to the return.
TEST_F(ChecagensDevolucao, NumeroOriginalEProfissional)
{
    // The original number is stored with blanks around it and is expected back trimmed, as "987".
    banco.executar(QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, NUMERONFORIGINAL) VALUES "
                                  "('01', '000123', 'F1', ' 987 ')"));
    QString numero;
    dev().FNumeroNFOriginal(QStringLiteral("000123"), QStringLiteral("F1"), numero);
    EXPECT_EQ(numero, QStringLiteral("987"));
    // The variable still holds "987" here. With no invoice 000124 on file, the call must overwrite
    // it with the number it was given, not leave the old one.
    dev().FNumeroNFOriginal(QStringLiteral("000124"), QStringLiteral("F1"), numero);
    EXPECT_EQ(numero, QStringLiteral("000124"));

    // The professional and the 2.5 commission belong to the origin order 00000100.
    banco.executar(QStringLiteral("INSERT INTO COMPPEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROF, "
                                  "CODEMPRESAPROF, COMISSAOPROF) VALUES ('01', '51', '00000100', '000001', 'P01', "
                                  "'01', 2.5)"));
    operacao("A", "S", "N");
    motor->Quadro().DefinirOpcaoCab(QStringLiteral("I"));
    // The origin is named by this number together with type 51 and the customer; the target is the
    // order in CodPedido, 00000151.
    motor->Devolucao().DefinirDocumentoDevolvido(QStringLiteral("00000100"));
    visao.DefinirTexto(QStringLiteral("TipoPedidoDevol"), QStringLiteral("51"));
    visao.DefinirTexto(QStringLiteral("CodCliente"), QStringLiteral("000001"));
    visao.DefinirTexto(QStringLiteral("CodPedido"), QStringLiteral("00000151"));
    dev().PCopiaProfissionalDevolucao();
    // The test inserts no row for 00000151, so the one read here has to come from the copy, and
    // the commission must travel with the code.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODPROF FROM COMPPEDIDOC WHERE CODPEDIDO = '00000151'")).toString(),
              QStringLiteral("P01"));
    EXPECT_DOUBLE_EQ(
        banco.valor(QStringLiteral("SELECT COMISSAOPROF FROM COMPPEDIDOC WHERE CODPEDIDO = '00000151'")).toDouble(),
        2.5);
}

}  // namespace

}  // namespace teste_invoicing_entryform_specialdocs_checagens_devolucao_test
