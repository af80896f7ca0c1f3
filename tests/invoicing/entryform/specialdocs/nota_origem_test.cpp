/*
 * Checks how a complement invoice is tied to its origin: the origin number and series are
 * validated, an item is loaded from the origin, and the complement price is tested. Input and
 * results pass through the fake screen's text fields, and refusals are read from the scripted
 * dialogs. The helper creates a new object for each call, so whatever persists between calls is
 * held by the engine, the screen or the database. Texts shown earlier stay in the dialog list
 * until it is cleared, which is why the tests clear it before checking an exact list.
 */
#include "invoicing/entryform/specialdocs/nota_origem_dig_em_nf.h"

#include "invoicing/entryform/motor_teste.h"
#include "params/faturamento/cdoperc.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_specialdocs_nota_origem_test {

using ::testing::ElementsAre;

namespace {

// A complement of value typed in header mode "I" against the branch's
// issued invoices: 00000123/01 (an NF-e of customer 00000001, two products)
// and 00000124/01 (only an NFC-e key).
class NotaOrigem : public MotorDigEmNfTeste {
protected:
    // The base set-up comes first because it provides the database and the engine that are filled
    // here.
    void SetUp() override
    {
        MotorDigEmNfTeste::SetUp();
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES ('00000001', 'ANA', '0')");
        // The third invoice, 00000125, is the only one marked cancelled. It has an item and an
        // NF-e key like 00000123, so its refusal can come only from the cancellation.
        for (const char* nf : {"00000123", "00000124", "00000125"}) {
            banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CANCELADO, NOP) "
                                          "VALUES ('01', '%1', '01', '00000001', '%2', '5102 VEND')")
                               .arg(QLatin1String(nf), QLatin1String(nf == QLatin1String("00000125") ? "S" : "N")));
            // The ST amount of 3.5 and the ST rate of 12 are not zero, so a test can tell values
            // that were copied from values that were held back. The CSOSN is stored with three
            // digits.
            banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, CODGRADE, "
                                          "CODTRIBUT, CFOP, ALIQICM, BASEICM, UNIDADESAIDA, VLRICMSST, ALIQICMSST, "
                                          "CODCSOSN) VALUES ('01', '%1', '01', '000010', 1, '0000', '000', '5102', "
                                          "18, 100, 'UN', 3.5, 12, '102')")
                               .arg(QLatin1String(nf)));
        }
        banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', '00000123', '01', "
                       "'35260111222333000181550010000001231000001231')");
        banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', '00000125', '01', "
                       "'35260111222333000181550010000001251000001252')");
        banco.executar("INSERT INTO COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE, CHAVEACESSO) VALUES ('01', '00000124', "
                       "'01', '35260111222333000181650010000001241000001240')");
        // A complement of value that returns neither a sale nor a purchase; the item test later
        // switches the purchase return on.
        TCdoperc op;
        op.SetCodoper(QStringLiteral("030"));
        op.SetTpoperacao(QStringLiteral("C"));
        op.SetNotacomplementovalor(1);
        op.SetDevvenda(QStringLiteral("N"));
        op.SetDevcmp(QStringLiteral("N"));
        motor->CdOperc() = op;
        motor->Quadro().DefinirOpcaoCab(QStringLiteral("I"));
    }
    TNotaOrigemDigEmNf nota() { return TNotaOrigemDigEmNf(*motor); }
    // Types the origin as a user would; the values go in as given, and any padding is left to the
    // code under test.
    void origem(const char* Numero, const char* Serie)
    {
        visao.DefinirTexto(QStringLiteral("EdtNotaComplemento"), QLatin1String(Numero));
        visao.DefinirTexto(QStringLiteral("edSerieNfOrigem"), QLatin1String(Serie));
    }
};

// The origin is padded and must be an uncancelled electronic invoice with
// items; its customer fills the header.
TEST_F(NotaOrigem, NotaDeOrigemConferida)
{
    // Short input on purpose: a valid origin is written back as 00000123 and 01.
    origem("123", "1");
    EXPECT_TRUE(nota().FValidaNotaOrigem());
    EXPECT_EQ(visao.Texto(QStringLiteral("EdtNotaComplemento")), QStringLiteral("00000123"));
    EXPECT_EQ(visao.Texto(QStringLiteral("edSerieNfOrigem")), QStringLiteral("01"));
    EXPECT_EQ(visao.Texto(QStringLiteral("CodCliente")), QStringLiteral("00000001"));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("CodCliente")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("CFOPCabec")));

    // The last column is the number left on screen after a refusal. A cancelled invoice clears it;
    // an unknown invoice or a blank series leaves it as typed, so 999 stays 999 without padding.
    struct Caso {
        const char *numero, *serie, *mensagem, *numeroDepois;
    } casos[] = {
        {"125", "1", "A nota fiscal já foi cancelada.", ""},
        {"999", "1", "Nota Fiscal não possui itens . Verifique se a nota fiscal original\r informada não é uma nota "
                     "complementar.", "999"},
        {"123", "", "A série da nota fiscal de origem não pode ficar em branco.", "123"},
        {"", "1", "Número de nota fiscal de entrada original não pode ficar vazio.", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Without this the exact match below would also see the messages of the previous case.
        dialogos.limpar();
        origem(c.numero, c.serie);
        EXPECT_FALSE(nota().FValidaNotaOrigem());
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        EXPECT_EQ(visao.Texto(QStringLiteral("EdtNotaComplemento")), QLatin1String(c.numeroDepois));
    }

    // Only an NFC-e key: the header check takes it, the second check of a
    // value complement looks among NF-e only.
    dialogos.limpar();
    origem("124", "01");
    EXPECT_TRUE(nota().FValidaNotaOrigem());
    EXPECT_FALSE(nota().FValidaOrigemDevolucao());
    ASSERT_FALSE(dialogos.textos().isEmpty());  // the customer check speaks first
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("A nota fiscal informada não é uma nota eletrônica."));

    // Consultation says nothing of blank fields.
    dialogos.limpar();
    motor->Quadro().DefinirOpcaoCab(QStringLiteral("C"));
    origem("", "");
    EXPECT_FALSE(nota().FValidaNotaOrigem());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// A complement item is a product of the origin invoice with its tax data and
// quantity 1; ST values come only for purchase returns or manual ST of a
// non-consumer.
TEST_F(NotaOrigem, ItemDaNotaDeOrigem)
{
    // The origin is typed at full width because the item is loaded here without the header check
    // that would pad it.
    origem("00000123", "01");
    visao.DefinirTexto(QStringLiteral("CodCliente"), QStringLiteral("00000001"));
    visao.DefinirTexto(QStringLiteral("CodProd"), QStringLiteral("000011"));
    EXPECT_FALSE(nota().FCarregaItemNotaOrigem());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Este produto não está cadastrado na nota original no sistema.")));
    // A refused product is also removed from its field.
    EXPECT_TRUE(visao.Texto(QStringLiteral("CodProd")).isEmpty());

    // The same item is loaded twice with only the purchase-return flag changed. Without it the ST
    // amount and rate show 0,00; with it they show the stored 3,50 and 12,00. The other tax fields
    // are the same in both rounds.
    for (bool devolucaoCompra : {false, true}) {
        motor->CdOperc()->SetDevcmp(QLatin1String(devolucaoCompra ? "S" : "N"));
        // Typed as 10, the product must be found as 000010.
        visao.DefinirTexto(QStringLiteral("CodProd"), QStringLiteral("10"));
        EXPECT_TRUE(nota().FCarregaItemNotaOrigem());
        EXPECT_EQ(visao.Texto(QStringLiteral("Quantidade")), QStringLiteral("1,00"));
        EXPECT_FALSE(visao.Habilitado(QStringLiteral("Quantidade")));
        EXPECT_EQ(visao.Texto(QStringLiteral("CT")), QStringLiteral("000"));
        EXPECT_EQ(visao.Texto(QStringLiteral("AliqIcm")), QStringLiteral("18,00"));
        // The stored 102 is shown with four digits, as 0102.
        EXPECT_EQ(visao.Texto(QStringLiteral("CodCsosn")), QStringLiteral("0102"));
        EXPECT_EQ(visao.Texto(QStringLiteral("VlrIcmsST")), QLatin1String(devolucaoCompra ? "3,50" : "0,00"));
        EXPECT_EQ(visao.Texto(QStringLiteral("AliqIcmsST")), QLatin1String(devolucaoCompra ? "12,00" : "0,00"));
    }
}

// Tests the boundary: 0,00 is refused with a message, and 0,01, the smallest amount with two
// decimals, is accepted. The texts use the decimal comma of the screen.
TEST_F(NotaOrigem, PrecoDoComplemento)
{
    visao.DefinirTexto(QStringLiteral("PrecoNf"), QStringLiteral("0,00"));
    EXPECT_FALSE(nota().FValidaPrecoComplemento());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O valor informado tem que ser maior que zero")));
    visao.DefinirTexto(QStringLiteral("PrecoNf"), QStringLiteral("0,01"));
    EXPECT_TRUE(nota().FValidaPrecoComplemento());
}

}  // namespace

}  // namespace teste_invoicing_entryform_specialdocs_nota_origem_test
