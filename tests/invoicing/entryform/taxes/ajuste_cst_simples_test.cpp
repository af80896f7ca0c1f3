/*
 * Checks when an invoice of a Simples Nacional branch has its item CSTs rewritten to 041 and when
 * they stay as they are. The fixture puts each item both in PEDIDOI and in the engine's list, runs
 * the adjustment, and compares the stored rows and the messages shown. The adjustment returns true
 * in every case here, rewritten or not, so the rows and the messages are what tell the outcomes
 * apart.
 */
#include "invoicing/entryform/taxes/ajuste_cst_simples_dig_em_nf.h"

#include "invoicing/entryform/motor_teste.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_taxes_ajuste_cst_simples_test {

using ::testing::IsEmpty;

namespace {

class AjusteCSTSimples : public MotorDigEmNfTeste {
protected:
    // Starts from a document the adjustment applies to, so that a test of an exempt document only
    // has to change the setting it is about.
    void SetUp() override
    {
        MotorDigEmNfTeste::SetUp();
        motor->GravacaoCab().DefinirEmiteNFe(true);
        motor->GravacaoCab().DefinirCRTSimplesNacional(true);
        TCdoperc op;
        op.SetTpoperacao(QStringLiteral("2"));
        op.SetDevcmp(QStringLiteral("N"));
        op.SetDevvenda(QStringLiteral("N"));
        op.SetNop(QStringLiteral("5102"));
        motor->CdOperc() = op;
    }

    // Stores the same values as a row and as a list entry, because a rewrite has to reach both. Qt
    // replaces both %1 markers with the id, so id 1 gives product 000001 and ID_ITEM 1; an id of
    // two digits would make the product code seven characters long.
    void item(int id, const char* cst, double aliq, const char* csosn = "")
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, ID_ITEM, QUANTIDADE, CODTRIBUT, ALIQICM, BASEICM, CODCSOSN) VALUES "
                                      "('01', '51', '00000151', '000001', '00000%1', '0000', %1, 1, '%2', %3, 100, "
                                      "'%4')")
                           .arg(id)
                           .arg(QLatin1String(cst))
                           .arg(aliq)
                           .arg(QLatin1String(csosn)));
        TPedidoi i;
        i.SetCodempresa(QStringLiteral("01"));
        i.SetTipopedido(QStringLiteral("51"));
        i.SetCodpedido(QStringLiteral("00000151"));
        i.SetCodcliente(QStringLiteral("000001"));
        i.SetCodprod(QStringLiteral("00000%1").arg(id));
        i.SetCodgrade(QStringLiteral("0000"));
        i.SetId_Item(id);
        i.SetCodtribut(QLatin1String(cst));
        i.SetAliqicm(aliq);
        i.SetBaseicm(100);
        i.SetCodcsosn(QLatin1String(csosn));
        motor->PedidoI() << i;
    }
    // Reads the row, not the list, and joins CST, rate and base so that one comparison covers all
    // three, as in 000/18/100.
    QString cst(int id)
    {
        const QString onde = QStringLiteral(" FROM PEDIDOI WHERE ID_ITEM = %1").arg(id);
        return QStringLiteral("%1/%2/%3")
            .arg(banco.valor(QStringLiteral("SELECT CODTRIBUT") + onde).toString())
            .arg(banco.valor(QStringLiteral("SELECT ALIQICM") + onde).toDouble())
            .arg(banco.valor(QStringLiteral("SELECT BASEICM") + onde).toDouble());
    }
    bool ajusta() { return TAjusteCSTSimplesDigEmNf(*motor).FAjustaCSTSimplesNacional(); }
};

TEST_F(AjusteCSTSimples, SoSituacoesValidasNaoMudamNada)
{
    item(1, "060", 18);
    item(2, "041", 18);
    EXPECT_TRUE(ajusta());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The 041 item still has its rate of 18, which a rewrite would have zeroed.
    EXPECT_EQ(cst(2), QStringLiteral("041/18/100"));
}

// Once a rewrite is needed, every item outside 30/60/61 and CSOSN 900
// becomes 041 without rate or base, the ones already at 041 included.
TEST_F(AjusteCSTSimples, ReescreveParaQuarentaEUm)
{
    // Item 1 is what starts the rewrite; item 4 has an ordinary CST, 020, and is kept only by its
    // CSOSN.
    item(1, "000", 18);
    item(2, "041", 18);
    item(3, "060", 18);
    item(4, "020", 12, "0900");
    EXPECT_TRUE(ajusta());
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Atenção: Os produtos com códigos tributários")));
    EXPECT_EQ(cst(1), QStringLiteral("041/0/0"));
    EXPECT_EQ(cst(2), QStringLiteral("041/0/0"));
    EXPECT_EQ(cst(3), QStringLiteral("060/18/100"));
    EXPECT_EQ(cst(4), QStringLiteral("020/12/100"));
    EXPECT_EQ(motor->PedidoI()[0].GetCodtribut(), QStringLiteral("041"));
}

// Imports, purchase returns, branches of CRT 2 and the 5916/6913 returns
// of other exits keep their CSTs.
TEST_F(AjusteCSTSimples, DocumentosQueNaoSeAjustam)
{
    item(1, "000", 18);
    visao.DefinirTexto(QStringLiteral("CFOPCabec"), QStringLiteral("3102"));
    EXPECT_TRUE(ajusta());
    visao.DefinirTexto(QStringLiteral("CFOPCabec"), QStringLiteral("5102"));

    motor->CdOperc()->SetDevcmp(QStringLiteral("S"));
    EXPECT_TRUE(ajusta());
    motor->CdOperc()->SetDevcmp(QStringLiteral("N"));

    motor->CdOperc()->SetTpoperacao(QStringLiteral("B"));
    // The slash inside the code does not matter: 5/916 counts as 5916.
    motor->CdOperc()->SetNop(QStringLiteral("5/916"));
    EXPECT_TRUE(ajusta());
    motor->CdOperc()->SetTpoperacao(QStringLiteral("2"));

    banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', '2')"));
    EXPECT_TRUE(ajusta());
    // Covers all four calls above: had any of them not been exempt, there would be a message and
    // the row would read 041/0/0.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(cst(1), QStringLiteral("000/18/100"));
}

}  // namespace

}  // namespace teste_invoicing_entryform_taxes_ajuste_cst_simples_test
