/*
 * Exercises the checks of the counter-sale closing: overdue clients, payment terms, paid and
 * cheque totals, exchange discount, stock movement, document type, client lock and cheque capture.
 * A test puts rows and parameters into the test database, fills the text maps of the counter
 * screen (visao) and the closing screen (visaoEnc), calls a routine of TChecagensPDVEnc through
 * checa(), and then reads the result, the screens, the dialogs or the tables. The closing engine
 * enc has to exist before checa() is used; abre() builds it, and the stock test builds its own.
 * Checks that report by exception go through falha(), which turns the message into text to
 * compare.
 */
#include "fechamento_teste.h"

#include "sales/closing/checagens_pdv_enc.h"
#include "sales/dialogs/captura_cheque.h"

#include <gmock/gmock.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace checagensPdvEncTeste {

// The closing made over a counter order in the include option, with its
// order code and client on the counter screen; no sale handed over.
class ChecagensFechamento : public FechamentoTeste {
protected:
    // cria() goes first because motor is dereferenced when enc is built over it. The order code
    // 00000123 is the one pedido() and encefat() write, so the checks find those rows by what the
    // screen holds.
    void abre(const QString& Cliente = u"00000001"_s)
    {
        cria();
        visao.textos[u"CodCliente"_s] = Cliente;
        visao.textos[u"MostraCliente"_s] = u"MARIA"_s;
        visao.textos[u"CodPedido"_s] = u"00000123"_s;
        enc = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
    }
    // Dereferences enc without a test, so it may be called only after enc was built.
    TChecagensPDVEnc& checa() { return enc->Checagens(); }
    // The check run; the text it failed with, empty when it passed.
    static QString falha(const std::function<void()>& Checagem)
    {
        // Only exceptions derived from std::exception become text; another kind would escape and
        // fail the test.
        try {
            Checagem();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    // The row is stored under company 02 while the orders and payments of these tests use 01, so
    // an overdue result also shows that documents of another company count.
    void documento(const QString& CodDocto, const QString& Vencimento, const QString& Situacao = u"1"_s)
    {
        // The three texts are substituted in one pass, so a % inside a value is not taken for a
        // marker. Their order follows the columns (code, situation, due date), not the parameters.
        banco.executar(u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, "
                       "DT_VENCIMENTO, VALORDOCTO, VALORDESC) VALUES ('02', '00000001', 'DP', '%1', '%2', '%3', "
                       "50, 0)"_s.arg(CodDocto, Situacao, Vencimento));
    }
    // With the freight counted the order is worth Total plus Frete, so pedido(190, 10) is an order
    // of 200,00. The exchange percentage starts at 0, which lets DescontoDaTroca see it being
    // calculated.
    void pedido(double Total, double Frete, double DescontoTroca = 0, const QString& Troca = {})
    {
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODCLIENTE, TOTALPEDIDO, "
                       "FRETE, DESCONTOTROCA, DESCPERCTROCA, CODPEDIDOTROCA) VALUES ('01', '55', '00000123', ' ', "
                       "'00000001', %1, %2, %3, 0, '%4')"_s.arg(Total)
                           .arg(Frete)
                           .arg(DescontoTroca)
                           .arg(Troca));
    }
    // The paid total is cash plus cheque less change, as the other payment kinds are written as 0:
    // encefat(200.20, 0, 0.10) pays 200,10.
    void encefat(double Dinheiro, double Cheque, double Troco)
    {
        banco.executar(u"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO, VLRCHEQUE, "
                       "VLRCHPREDATADO, VLRCONVENIO, VLRRECEBER, VLRCARTAO, VLRFINANC, VLRTROCO) VALUES ('01', '55', "
                       "'00000123', %1, %2, 0, 0, 0, 0, 0, %3)"_s.arg(Dinheiro)
                           .arg(Cheque)
                           .arg(Troco));
    }
};

// The grace replaces the movement date by an earlier one: a document due
// before it is overdue. The client's own grace, when set, wins.
TEST_F(ChecagensFechamento, ClienteEmAtrasoConformeCarencia)
{
    // A client grace of 0 means the client has none of its own, and the general one applies.
    struct Caso {
        int Geral, DoCliente;
        const char* Vencimento;
        bool Devedor;
    };
    // Counted back from 10.12.2026, a grace of 5 days gives the limit 05.12.2026: 07.12 is not
    // before it, 04.12 is. The client's own 2 days move the limit to 08.12, so the same 07.12
    // becomes overdue. Without any grace the limit is 10.12 itself, and 09.12 is already late.
    const Caso casos[] = {
        {5, 0, "07.12.2026", false},  // due 3 days ago
        {5, 0, "04.12.2026", true},   // due 6 days ago
        {5, 2, "07.12.2026", true},
        {0, 0, "09.12.2026", true},
    };
    abre();
    for (const Caso& c : casos) {
        // Clears the previous case's documents; an overdue one left behind would decide the next
        // case.
        banco.executar(u"DELETE FROM DOCUREC"_s);
        // The value goes in as SQL text: numbers stand bare, while strings bring their own quotes,
        // as in "'S'" further down.
        parametro(u"PARATLM"_s, u"CARENCIADEBITOPDV"_s, QString::number(c.Geral));
        banco.executar(u"UPDATE CLIENTE SET CARENCIADEBITOPDV = %1 WHERE CODCLIENTE = '00000001'"_s.arg(c.DoCliente));
        documento(u"D1"_s, QString::fromLatin1(c.Vencimento));
        // Due before the limit in each of the cases, so the first case could not give false if the
        // situation were ignored.
        documento(u"D2"_s, u"01.12.2026"_s, u"2"_s);  // paid: never counts
        EXPECT_EQ(checa().FClienteDevedor(u"01"_s, u"00000001"_s), c.Devedor)
            << c.Geral << " " << c.DoCliente << " " << c.Vencimento;
    }
}

// Rule 2 refuses the receivables and takes the accepted value out of the
// paid value; rule 1 only warns.
TEST_F(ChecagensFechamento, ClienteEmAtrasoAvisaOuRecusa)
{
    abre();
    documento(u"D1"_s, u"01.12.2026"_s);
    visaoEnc.textos[u"CodCliente"_s] = u"00000001"_s;

    parametro(u"PARAFAT"_s, u"CLIENTEATRASOPDV"_s, u"1"_s);
    // The warning comes with a true result: the caller may go on with the receivables.
    EXPECT_TRUE(checa().FValidaClienteAtraso());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Atenção: cliente possui documentos em atraso."_s));
    // ElementsAre compares the whole list of dialogs, so the earlier text has to go before the
    // next rule is tried.
    dialogos.limpar();

    parametro(u"PARAFAT"_s, u"CLIENTEATRASOPDV"_s, u"2"_s);
    // An accepted receivable of 80 inside a paid value of 100,00; the refusal has to take back
    // exactly this part, leaving 100 - 80 = 20,00.
    enc->Estado().ReceberInformado = true;
    enc->Estado().ValorReceber = 80;
    visaoEnc.textos[u"ValorPago"_s] = u"100,00"_s;
    visaoEnc.textos[u"CodPrazo"_s] = u"030"_s;
    visaoEnc.textos[u"CodCliente"_s] = u"00000001"_s;
    EXPECT_FALSE(checa().FValidaClienteAtraso());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Este cliente não está podendo gerar contas a receber, pois possui "
                                               "documentos em atraso."_s));
    EXPECT_EQ(dialogos.mensagens().front().titulo, u"Alerta"_s);
    EXPECT_EQ(visaoEnc.textos.value(u"ValorPago"_s), u"20,00"_s);
    // The refusal undoes the receivable in the state as well as on the screen; if either kept the
    // 80, the paid value and the state would disagree.
    EXPECT_EQ(enc->Estado().ValorReceber, 0);
    EXPECT_FALSE(enc->Estado().ReceberInformado);
    EXPECT_EQ(visaoEnc.textos.value(u"CodPrazo"_s), QString());
    // The cheque page is hidden along with the receivables page, and the user is sent back to the
    // closing page.
    EXPECT_TRUE(visaoEnc.ocultos.contains(u"TabReceber"_s));
    EXPECT_TRUE(visaoEnc.ocultos.contains(u"TabCheque"_s));
    EXPECT_EQ(visaoEnc.pagina, u"TabEncerra"_s);

    // Not overdue: nothing said.
    dialogos.limpar();
    // Rule 2 is still set, so the pass comes from the absence of documents and not from a milder
    // rule.
    banco.executar(u"DELETE FROM DOCUREC"_s);
    EXPECT_TRUE(checa().FValidaClienteAtraso());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// Rule 3 asks for the supervisor: released, the receivables stay.
TEST_F(ChecagensFechamento, ClienteEmAtrasoComSenhaDoSupervisor)
{
    abre();
    documento(u"D1"_s, u"01.12.2026"_s);
    visaoEnc.textos[u"CodCliente"_s] = u"00000001"_s;
    parametro(u"PARAFAT"_s, u"CLIENTEATRASOPDV"_s, u"3"_s);
    bool liberado = true;
    int pedidas = 0;
    // Stands in for the supervisor's password while the object lives. It captures by reference, so
    // changing liberado later changes the answer, and each request is counted.
    Registro<TSenhaAlcadaPDVEnc>::Substituicao senha([&] { return ++pedidas, liberado; });

    // The answer is queued before the call because the question is asked inside it.
    dialogos.responder(true);
    EXPECT_TRUE(checa().FValidaClienteAtraso());
    EXPECT_EQ(dialogos.mensagens().front().titulo, u"Confirmação"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Este cliente não está podendo gerar contas a receber, pois possui "
                                               "documentos em atraso.\rDeseja informar a senha de liberação?"_s));
    liberado = false;
    dialogos.responder(true);
    EXPECT_FALSE(checa().FValidaClienteAtraso());
    // Answering No ends the check before the password is requested, which is why three calls leave
    // the counter at 2.
    dialogos.responder(false);
    EXPECT_FALSE(checa().FValidaClienteAtraso());
    EXPECT_EQ(pedidas, 2);
}

// A term raising prices by 5% on a sale of 200,00 adds 10,00 to the
// receivables; a term without increase chosen next takes them out again.
TEST_F(ChecagensFechamento, AcrescimoDoPrazoEntraESai)
{
    // The increase is a percentage: 5% of 200,00 is 10,00.
    banco.executar(u"INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, AUMENTOPRECO1) VALUES ('030', '30 DIAS', 5)"_s);
    abre();
    // The counter screen starts on the term without increase. It takes over the closing's term at
    // each change, as the expectations on visao show.
    visao.textos[u"CodPrazo"_s] = u"000"_s;
    visaoEnc.textos[u"TotalVenda"_s] = u"200,00"_s;
    visaoEnc.textos[u"ValorRec"_s] = u"200,00"_s;

    visaoEnc.textos[u"CodPrazo"_s] = u"030"_s;
    checa().PAplicaAcrescimoPrazo();
    EXPECT_EQ(visaoEnc.textos.value(u"ValorRec"_s), u"210,00"_s);
    EXPECT_DOUBLE_EQ(motor->ValorAcrescimo(), 10);
    EXPECT_EQ(visao.textos.value(u"CodPrazo"_s), u"030"_s);

    // The same term again: applied once only.
    checa().PAplicaAcrescimoPrazo();
    // Adding the 10,00 again would give 220,00, and 5% over the raised value would give 220,50.
    EXPECT_EQ(visaoEnc.textos.value(u"ValorRec"_s), u"210,00"_s);

    visaoEnc.textos[u"CodPrazo"_s] = u"000"_s;
    checa().PAplicaAcrescimoPrazo();
    // The amount taken out is the 10,00 added before, so the receivables return to the exact
    // starting value.
    EXPECT_EQ(visaoEnc.textos.value(u"ValorRec"_s), u"200,00"_s);
    EXPECT_DOUBLE_EQ(motor->ValorAcrescimo(), 0);
    EXPECT_EQ(visao.textos.value(u"CodPrazo"_s), u"000"_s);
}

// The allowed terms are a plain text search in the client's list.
TEST_F(ChecagensFechamento, PrazosLiberadosDoCliente)
{
    banco.executar(u"UPDATE CLIENTE SET PRAZOPGTOLIBERADO = ' 001;030 ' WHERE CODCLIENTE = '00000001'"_s);
    abre();
    // "01" is accepted because it occurs inside "001". The empty term is refused even though an
    // empty text is contained in any string for QString::contains, so the search has to treat it
    // apart.
    for (const auto& [prazo, aceito] : {std::pair{"030", true}, {"01", true}, {"060", false}, {"", false}}) {
        visaoEnc.textos[u"CodPrazo"_s] = QString::fromLatin1(prazo);
        EXPECT_EQ(checa().FLocPrazos(), aceito) << prazo;
    }
}

// The paid total may differ from the order's by 0,10 at most; the freight
// counts unless the installation keeps it out of the total.
TEST_F(ChecagensFechamento, TotalPagoComTolerancia)
{
    abre();
    // No order row exists yet: the check fails with a text instead of taking the total as zero.
    EXPECT_EQ(falha([&] { checa().PConfereTotalPago(); }),
              u"Checagem de gravação: Não foi possível encontrar o pedido 00000123."_s);
    pedido(190, 10);
    // 200,20 less 0,10 of change is 200,10, exactly 0,10 above the order's 190 + 10, the largest
    // difference accepted.
    encefat(200.20, 0, 0.10);  // paid 200,10
    EXPECT_EQ(falha([&] { checa().PConfereTotalPago(); }), QString());
    // One cent less change makes the difference 0,11 and crosses the limit.
    banco.executar(u"UPDATE ENCEFAT SET VLRTROCO = 0.09"_s);  // paid 200,11
    EXPECT_EQ(falha([&] { checa().PConfereTotalPago(); }),
              u"Total do pedido (200,00) não confere com o total pago (200,11)."_s);
    parametro(u"PARAFAT"_s, u"NAOINSEREFRETE"_s, u"'S'"_s);
    // With the freight kept out the order counts 190, which the cash now equals; counting the
    // freight would leave a difference of 10,00.
    banco.executar(u"UPDATE ENCEFAT SET VLRDINHEIRO = 190, VLRTROCO = 0"_s);
    EXPECT_EQ(falha([&] { checa().PConfereTotalPago(); }), QString());
}

// The value informed as cheque is compared with the sum of the order's rows in PRETERC, under the
// same tolerance of 0,10. Having neither is accepted.
TEST_F(ChecagensFechamento, TotalDosCheques)
{
    abre();
    pedido(100, 0);
    encefat(100, 0, 0);
    EXPECT_EQ(falha([&] { checa().PConfereTotalCheques(); }), QString());  // no cheques
    banco.executar(u"UPDATE ENCEFAT SET VLRCHEQUE = 100.10, VLRDINHEIRO = 0"_s);
    // The cheque is tied to the order by NUMDOCORIG, made of the order type 55 followed by the
    // order code 00000123.
    banco.executar(u"INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, VLRCHEQUE, NUMDOCORIG) "
                   "VALUES ('01', '001', '1', '1', '1', 100, '5500000123')"_s);
    EXPECT_EQ(falha([&] { checa().PConfereTotalCheques(); }), QString());
    // 100,11 against a stored 100,00 is one cent over the tolerance.
    banco.executar(u"UPDATE ENCEFAT SET VLRCHEQUE = 100.11"_s);
    EXPECT_EQ(falha([&] { checa().PConfereTotalCheques(); }),
              u"O valor total dos cheques (100,00) não bate com o total do informado (100,11)."_s);
}

// The exchange discount follows the exchange record's total.
TEST_F(ChecagensFechamento, DescontoDaTroca)
{
    abre();
    // The order claims a discount of 30 from exchange 00000900, which is not recorded yet, so the
    // first check has to fail.
    pedido(200, 0, 30, u"00000900"_s);
    EXPECT_EQ(falha([&] { checa().PConfereDescontoTroca(); }),
              u"Erro na gravação da troca: O registro da troca não foi localizado."_s);
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, TOTALPEDIDO) VALUES ('01', '55', "
                   "'00000900', ' ', 50)"_s);
    // A difference between the discount and the exchange is no error here: the check passes and
    // rewrites the order, 30 becoming the exchange's 50 and the percentage 50 / 200 = 25.
    EXPECT_EQ(falha([&] { checa().PConfereDescontoTroca(); }), QString());
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT DESCONTOTROCA FROM PEDIDOC WHERE CODPEDIDO = '00000123'"_s).toDouble(), 50);
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT DESCPERCTROCA FROM PEDIDOC WHERE CODPEDIDO = '00000123'"_s).toDouble(), 25);
}

// The stock check reads each item's movement back inside the closing's
// transaction.
TEST_F(ChecagensFechamento, MovimentoDeEstoqueDoPedido)
{
    parametro(u"PARAFAT"_s, u"CHECAGRVESTPDV"_s, u"'S'"_s);
    regFechamento.emplace(&fechamento);
    cria();
    visao.textos[u"CodCliente"_s] = u"00000001"_s;
    ASSERT_TRUE(digita(1, u"000001"_s, u"2"_s));
    ASSERT_TRUE(digita(2, u"000002"_s, u"3"_s));
    ASSERT_TRUE(motor->bbOKPedidoCClick());
    // Built here rather than by abre(), which would put its fixed order code on the screen in
    // place of the order just typed.
    enc = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
    QString certo, errado;
    // The checks run inside the closing through a callback, and their texts are kept in outer
    // variables. Catching them with falha() keeps the first check from ending the closing, so both
    // are seen in one run.
    EXPECT_TRUE(fechamento.finalizar(*motor, cn.get(), [&] {
        certo = falha([&] { checa().PConfereMvGeralVenda(); });
        // Goes through cn, the connection given to the closing, so it changes the movement just
        // recorded. Product 000002 was sold as 3 and now reads 1, while 000001 still agrees; the
        // text must name the former.
        db::ExecutarSql(cn.get(), u"UPDATE MVGERAL SET QUANTIDADE = 1 WHERE CODPROD = '000002'"_s);
        errado = falha([&] { checa().PConfereMvGeralVenda(); });
    })) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(certo, QString());
    EXPECT_THAT(errado.toStdString(), HasSubstr("do produto 000002"));
    EXPECT_THAT(errado.toStdString(), HasSubstr("não confere com a quantidade esperada"));
}

// The four outcomes depend on the order of the calls: the unknown code leaves both fields blank,
// and the next calls rely on that blank state.
TEST_F(ChecagensFechamento, TipoDeDocumento)
{
    banco.executar(u"INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DP', 'DUPLICATA')"_s);
    abre();
    visaoEnc.textos[u"TipoDocto"_s] = u"DP"_s;
    EXPECT_TRUE(checa().FValidaTipoDocto());

    visaoEnc.textos[u"TipoDocto"_s] = u"XX"_s;
    visaoEnc.textos[u"MostraTipoDoc"_s] = u"XX"_s;
    EXPECT_FALSE(checa().FValidaTipoDocto());
    EXPECT_EQ(visaoEnc.textos.value(u"TipoDocto"_s), QString());
    EXPECT_EQ(visaoEnc.textos.value(u"MostraTipoDoc"_s), QString());
    EXPECT_EQ(visaoEnc.foco, u"TipoDocto"_s);

    // The field is blank since the refusal above, so the same call now gives the other text.
    EXPECT_FALSE(checa().FValidaTipoDocto());
    visaoEnc.Focar(u"MostraTipoDoc"_s);
    EXPECT_TRUE(checa().FValidaTipoDocto());  // the lookup is being used
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Tipo de documento não encontrado."_s,
                                               u"Tipo de documento não pode ficar em branco."_s));
    // A disabled field is not demanded, even when blank and with the focus away from the lookup.
    visaoEnc.Habilitar(u"TipoDocto"_s, false);
    visaoEnc.Focar(u"BtReceber"_s);
    EXPECT_TRUE(checa().FValidaTipoDocto());
}

// The client of the counter order is locked on the cheque and receivables
// pages; the walk-in client is not.
TEST_F(ChecagensFechamento, BloqueioDoCliente)
{
    // 99999999 is the walk-in client, for whom nothing may be locked.
    abre(u"99999999"_s);
    checa().PBloqueiaCliente();
    EXPECT_TRUE(visaoEnc.desabilitados.isEmpty());
    visao.textos[u"CodCliente"_s] = u"00000001"_s;
    checa().PBloqueiaCliente();
    EXPECT_EQ(visaoEnc.textos.value(u"MostraCliente1"_s), u"MARIA"_s);
    // Compares the whole set, so locking any further field would fail too.
    EXPECT_EQ(visaoEnc.desabilitados,
              (QSet<QString>{u"CodClienteCh"_s, u"MostraCliente1"_s, u"CodCliente"_s}));
}

TEST_F(ChecagensFechamento, CapturaDoCheque)
{
    abre();
    std::optional<TChequeCapturado> lido;
    // Returns whatever lido holds at the time of the call: empty stands for a cancelled capture,
    // and the assignment further down turns it into a cheque.
    Registro<TCapturaChequeLeitor>::Substituicao captura([&] { return lido; });
    visaoEnc.textos[u"Sacado"_s] = u"ANTES"_s;
    checa().btCapturaClick();  // cancelled
    EXPECT_EQ(visaoEnc.textos.value(u"Sacado"_s), u"ANTES"_s);

    // Initialised by position, so the order of the struct's fields matters. The values differ from
    // one another, which makes two swapped fields show up below.
    lido = TChequeCapturado{u"341"_s, u"0123"_s, u"000456"_s, u"98765"_s, u"05/12/2026"_s, u"10/12/2026"_s,
                            150.5, u"MARIA"_s, {}, {}, u"ITAU"_s};
    checa().btCapturaClick();
    // The value is written with a decimal comma and no padding: 150.5 becomes "150,5".
    for (const auto& [campo, valor] :
         {std::pair{"Dt_Emissao", "05/12/2026"}, {"Dt_Entrada", "10/12/2026"}, {"Sacado", "MARIA"}, {"CodBanco", "341"},
          {"Banco", "ITAU"}, {"CodAgen", "0123"}, {"NumCheque", "000456"}, {"Conta", "98765"}, {"ValorCh", "150,5"}})
        EXPECT_EQ(visaoEnc.textos.value(QString::fromLatin1(campo)), QString::fromUtf8(valor)) << campo;
}

}  // namespace checagensPdvEncTeste
