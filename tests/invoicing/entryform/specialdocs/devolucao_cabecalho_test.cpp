/*
 * Tests the header fields that name the document being returned: its type, its number and the list
 * of types. Leaving the number field looks up the origin, refuses it with a message or brings its
 * data into the header, and keeps the padded number in the engine. Which lookup runs depends on
 * the current operation: a sales return searches orders, a purchase return searches incoming
 * invoices of the customer's supplier. The tests follow both paths and compare the fake view's
 * fields with the number the engine holds.
 */
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/motor_teste.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "params/faturamento/cdoperc.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_specialdocs_devolucao_cabecalho_test {

using ::testing::ElementsAre;

namespace {

// A sales return names its order: origin orders 00000123 (billed, seller
// 0007) and 00000124 (cancelled) of customer 00000001 on branch 01.
class PedidoDevolvido : public MotorDigEmNfTeste {
protected:
    // The base runs first, because the database, engine and view filled here come from it.
    void SetUp() override
    {
        MotorDigEmNfTeste::SetUp();
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE) VALUES ('00000001', 'JOSE', '1')");
        // Operation 001, under which the origin orders were made, is no return. The return itself
        // is operation 002, which is placed in the engine and not in this table.
        banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVVENDA, DEVCMP) VALUES ('001', '2', 'N', 'N')");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, COMISSAO) VALUES ('0007', 'ANA', 2.5)");
        pedido("00000123", "S");
        pedido("00000124", "X");
        // The third order is simply not billed. Its "N" leads to another refusal than the "X" of
        // the cancelled one.
        pedido("00000125", "N");
        TCdoperc devolucao;
        devolucao.SetCodoper(QStringLiteral("002"));
        devolucao.SetTpoperacao(QStringLiteral("A"));
        devolucao.SetDevvenda(QStringLiteral("S"));
        devolucao.SetDevcmp(QStringLiteral("N"));
        motor->CdOperc() = devolucao;
        // Type 51 matches the type of the orders inserted above; tests that need another type
        // overwrite it.
        visao.textos[QStringLiteral("TipoPedidoDevol")] = QStringLiteral("51");
        // The type check accepts the codes found in this list, so its entries are part of the
        // scenario and not just display text.
        visao.itens[QStringLiteral("MostraTipoPedidoDevol")] = {QStringLiteral("51 - Digitação/Emissão Notas"),
                                                                QStringLiteral("55 - PDV Não Fiscal"),
                                                                QStringLiteral("56 - PDV Fiscal")};
    }
    // Inserts an origin order that differs from the others in number and billing state; branch,
    // type, customer, operation and seller are fixed.
    void pedido(const char* Numero, const char* Faturado)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "CODVENDEDOR, FATURADO) VALUES ('01', '51', '%1', '00000001', '001', '0007', '%2')")
                           .arg(QLatin1String(Numero), QLatin1String(Faturado)));
    }
    // Plays the user typing a number and leaving the field. The dialogs are cleared first, so what
    // a test reads afterwards belongs to this call alone; other recorded state, such as clicks, is
    // kept.
    bool numero(const char* Numero)
    {
        dialogos.limpar();
        visao.textos[QStringLiteral("CodPedidoDevol")] = QLatin1String(Numero);
        return motor->Devolucao().CodPedidoDevolExit2(QStringLiteral("CodPedidoDevol"));
    }
    // A field that was never set also gives an empty string, so comparing with QString() holds for
    // a cleared field and an absent one alike.
    QString campo(const char* Nome) const { return visao.textos.value(QLatin1String(Nome)); }
};

// The number is padded before the look-up; the origin's seller and
// customer come with it.
TEST_F(PedidoDevolvido, NumeroCompletadoComZerosTrazVendedorECliente)
{
    EXPECT_TRUE(numero("123"));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    // "123" becomes the eight digits "00000123", both in the field and in the engine.
    EXPECT_EQ(campo("CodPedidoDevol"), QStringLiteral("00000123"));
    EXPECT_EQ(motor->Devolucao().DocumentoDevolvido(), QStringLiteral("00000123"));
    EXPECT_EQ(campo("CodVendedor"), QStringLiteral("0007"));
    // The seller's 2.5 is shown with two decimals and a comma.
    EXPECT_EQ(campo("Comissao"), QStringLiteral("2,50"));
    EXPECT_EQ(campo("CodCliente"), QStringLiteral("00000001"));
    EXPECT_EQ(campo("MostraCliente"), QStringLiteral("JOSE"));

    // A customer already typed stays.
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000002");
    // The origin belongs to 00000001, yet the return is still accepted and the typed 00000002 is
    // not replaced.
    EXPECT_TRUE(numero("123"));
    EXPECT_EQ(campo("CodCliente"), QStringLiteral("00000002"));
}

// The two refusals behave differently. A cancelled order reads as not found: the number is cleared
// and the focus goes back to it. An unbilled order gets its own message and cancels the header
// being typed.
TEST_F(PedidoDevolvido, OrigemCanceladaOuNaoFaturadaRecusada)
{
    EXPECT_FALSE(numero("124"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Número do pedido de devolução não localizado."));
    EXPECT_EQ(campo("CodPedidoDevol"), QString());
    EXPECT_EQ(motor->Devolucao().DocumentoDevolvido(), QString());
    EXPECT_EQ(visao.foco, QStringLiteral("CodPedidoDevol"));

    EXPECT_FALSE(numero("125"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("O pedido 00000125 não pode ser devolvido, pois o mesmo não está faturado."));
    // Clicks are not cleared between the two calls, so a single entry shows that the cancelled
    // order of the first call did not press the button.
    EXPECT_THAT(visao.cliques, ElementsAre("BtCancelCab"));
}

// The type is one of the list's codes, whole; with two entries "55" is
// not offered.
TEST_F(PedidoDevolvido, TipoDoPedidoDevolvido)
{
    // "5" and "1" are parts of valid codes and "57" is a whole code missing from the list;
    // refusing them shows that a partial match is not enough.
    const struct {
        const char* tipo;
        bool aceito;
    } casos[] = {{"51", true}, {"55", true}, {"56", true}, {"5", false}, {"1", false}, {"57", false}};
    for (const auto& c : casos) {
        dialogos.limpar();
        visao.textos[QStringLiteral("TipoPedidoDevol")] = QLatin1String(c.tipo);
        // Filled again for each case, because a refusal empties it and that emptying is what is
        // checked.
        visao.textos[QStringLiteral("CodPedidoDevol")] = QStringLiteral("123");
        EXPECT_EQ(motor->Devolucao().TipoPedidoDevolExit2(), c.aceito) << c.tipo;
        if (!c.aceito) {
            EXPECT_THAT(dialogos.textos(), ElementsAre("Tipo pedido/documento devolução inválido.")) << c.tipo;
            EXPECT_EQ(campo("CodPedidoDevol"), QString());
        }
    }
    // Takes out the entry "55 - PDV Não Fiscal". The code 55 passed in the loop above and is now
    // refused, so the answer follows the list.
    visao.itens[QStringLiteral("MostraTipoPedidoDevol")].removeAt(1);
    visao.textos[QStringLiteral("TipoPedidoDevol")] = QStringLiteral("55");
    EXPECT_FALSE(motor->Devolucao().TipoPedidoDevolExit2());
}

// An order already imported into another document, or whose NF-e is not
// authorised, cannot be returned.
TEST_F(PedidoDevolvido, OrigemImportadaOuNFeNaoAutorizada)
{
    // Order 00000900 records type 56 and number 00000123 as the document it imported. That blocks
    // the return under type 56; under type 51, used further down, the same row does not stand in
    // the way.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, TIPOPEDIDOIMPORTADO, "
                   "CODPEDIDOIMPORTADO) VALUES ('01', '51', '00000900', '00000001', '001', '56', '00000123')");
    visao.textos[QStringLiteral("TipoPedidoDevol")] = QStringLiteral("56");
    EXPECT_FALSE(numero("123"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não é permitido devolução de pedido 56-PDV FISCAL que tenha sido "
                                               "importado para outro pedido."));

    visao.textos[QStringLiteral("TipoPedidoDevol")] = QStringLiteral("51");
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, CODCLIENTE, CANCELADO, TIPOPEDIDO) "
                   "VALUES ('01', '000001', '1', '00000123', '00000001', 'N', '51')");
    // The status row is tied to the invoice by branch, number and series. The check takes status
    // "R" as not authorised.
    banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS) VALUES ('01', '000001', '1', 'R')");
    EXPECT_FALSE(numero("123"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("A NF-e a ser devolvida, referente ao pedido 00000123 não está "
                                               "\"Autorizada\"!\rVerifique a rotina de \"Pesquisa Status NF-e\"."));
    EXPECT_EQ(campo("CodPedidoDevol"), QString());
    // A cancelled NF-e does not count.
    banco.executar("UPDATE NFSAIDC SET CANCELADO = 'S'");
    // The status row is still "R"; cancelling the invoice alone lets the order through.
    EXPECT_TRUE(numero("123"));
}

// A purchase return names an incoming invoice of the customer's supplier.
TEST_F(PedidoDevolvido, NotaDeEntradaDaDevolucaoDeCompra)
{
    // Turns the operation in the engine from a sales return into a purchase return, which changes
    // where the number is looked up.
    motor->CdOperc()->SetDevvenda(QStringLiteral("N"));
    motor->CdOperc()->SetDevcmp(QStringLiteral("S"));
    // The invoice has an internal number, 00000777, and the supplier's own number, 777. The
    // discount of 5 is what triggers the notice further down.
    banco.executar("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF, NUMERONFORIGINAL, DESCBOLETA) VALUES "
                   "('01', '000010', '00000777', '777', 5)");
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    // The customer has no supplier yet, so the invoice cannot be found although it exists.
    EXPECT_FALSE(numero("777"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Nota de entrada não localizada."));

    banco.executar("UPDATE CLIENTE SET CODFORNEC = '000010'");
    banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000010', 'FORNECEDOR')");
    // Empties the chosen invoice and presets the internal number before the field is left again.
    motor->Devolucao().DefinirNotaEntradaEscolhida({});
    motor->Devolucao().DefinirDocumentoDevolvido(QStringLiteral("00000777"));
    EXPECT_TRUE(numero("00000777"));
    EXPECT_EQ(motor->Devolucao().DocumentoDevolvido(), QStringLiteral("00000777"));
    // The two numbers part here: the engine keeps the internal 00000777 while the field shows the
    // supplier's 777.
    EXPECT_EQ(campo("CodPedidoDevol"), QStringLiteral("777"));
    // The return was accepted, so the text about the discount is a notice and not a refusal.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("A nota fiscal a ser devolvida possui desconto")));

    // Without a customer there is no supplier to search by, so the customer is asked for before
    // any lookup message.
    visao.textos[QStringLiteral("CodCliente")] = QString();
    EXPECT_FALSE(numero("777"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Você deverá especificar o cliente primeiro."));
}

// The list of types follows the operation and the typed type; a choice
// from the list writes the type back, and only the mouse moves on.
TEST_F(PedidoDevolvido, ListaDeTiposDoPedidoDevolvido)
{
    TChecagensDevolucaoDigEmNf& d = motor->Devolucao();
    // Collects the code of each list entry, its first part; the second part is the label shown to
    // the user.
    const auto codigos = [this] {
        QStringList r;
        for (const auto& l : visao.listas.value(QStringLiteral("MostraTipoPedidoDevol")))
            r << l.first;
        return r;
    };
    banco.executar("UPDATE PARANF SET PERMITEDEVOLPDV = 'S'");
    // The parameters are held in a shared instance. It is destroyed after each change of the table
    // so that the next use reads the new value.
    TParametrosBO::destruirInstancia();
    d.PListaTiposPedidoDevol(*motor->CdOperc());
    EXPECT_THAT(codigos(), ElementsAre("51", "55", "56"));
    banco.executar("UPDATE PARANF SET PERMITEDEVOLPDV = 'N'");
    TParametrosBO::destruirInstancia();
    d.PListaTiposPedidoDevol(*motor->CdOperc());
    // With the parameter at "N" the code 55 drops out for this return, while 51 and 56 stay.
    EXPECT_THAT(codigos(), ElementsAre("51", "56"));
    EXPECT_EQ(visao.listas.value(QStringLiteral("MostraTipoPedidoDevol")).last().second,
              QStringLiteral("56 - PDV Fiscal"));
    // A copy with another operation type; the engine's own record is untouched. The parameter is
    // still "N", yet 55 is offered again, so the restriction does not reach this operation.
    TCdoperc outra = *motor->CdOperc();
    outra.SetTpoperacao(QStringLiteral("2"));
    d.PListaTiposPedidoDevol(outra);
    EXPECT_THAT(codigos(), ElementsAre("51", "55", "56"));

    // No type: the list and the returned number are emptied.
    visao.textos[QStringLiteral("CodPedidoDevol")] = QStringLiteral("00000123");
    motor->Devolucao().DefinirDocumentoDevolvido(QStringLiteral("00000123"));
    visao.textos[QStringLiteral("TipoPedidoDevol")] = QString();
    d.TipoPedidoDevolChange();
    EXPECT_EQ(campo("MostraTipoPedidoDevol"), QString());
    EXPECT_EQ(campo("CodPedidoDevol"), QString());
    EXPECT_EQ(motor->Devolucao().DocumentoDevolvido(), QString());

    // Enter on an empty type picks "51"; with a type nothing changes.
    motor->Quadro().DefinirUltimaTecla(13);
    EXPECT_TRUE(d.MostraTipoPedidoDevolEnter());
    EXPECT_EQ(campo("TipoPedidoDevol"), QStringLiteral("51"));
    // The call before filled in "51", so the second one finds a type and has nothing to do.
    EXPECT_FALSE(d.MostraTipoPedidoDevolEnter());

    // Key 0 stands for a mouse choice. 13, 27, 38 and 40 are Enter, Escape, Up and Down, and with
    // them the type is written back without moving on.
    const struct {
        int tecla;
        bool avanca;
    } teclas[] = {{0, true}, {13, false}, {27, false}, {38, false}, {40, false}};
    for (const auto& t : teclas) {
        motor->Quadro().DefinirUltimaTecla(t.tecla);
        visao.textos[QStringLiteral("MostraTipoPedidoDevol")] = QStringLiteral("56");
        EXPECT_EQ(d.MostraTipoPedidoDevolClick(), t.avanca) << t.tecla;
        EXPECT_EQ(campo("TipoPedidoDevol"), QStringLiteral("56"));
    }
    // Hidden beforehand, so that the next lines can show that a sales return leaves it hidden.
    visao.Mostrar(QStringLiteral("sbDocumentoOrigem"), false);
    d.MostraTipoPedidoDevolClick();
    EXPECT_FALSE(visao.Visivel("sbDocumentoOrigem"));
    // A purchase return names its documents per item.
    motor->CdOperc()->SetDevvenda(QStringLiteral("N"));
    motor->CdOperc()->SetDevcmp(QStringLiteral("S"));
    d.MostraTipoPedidoDevolClick();
    // For a purchase return the click opens the origin documents group and hides the single number
    // field.
    EXPECT_TRUE(visao.Visivel("sbDocumentoOrigem"));
    EXPECT_FALSE(visao.Visivel("CodPedidoDevol"));
}

}  // namespace

}  // namespace teste_invoicing_entryform_specialdocs_devolucao_cabecalho_test
