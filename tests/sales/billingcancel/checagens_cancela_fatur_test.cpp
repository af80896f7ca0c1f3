/*
 * Checks the validations that decide whether a billed document may be cancelled. Tests commit rows
 * that describe a situation, let the checks read them through prepara or call one check directly,
 * and compare the result with the scripted dialogs' texts. A table covers refusals that need
 * nothing but rows and a document; separate tests cover rules that depend on parameters, kept
 * answers, invoice numbers or several cases in a row. Texts are compared whole, carriage returns
 * included, so rewording a message or adding a dialog breaks them. Answers and loaded records stay
 * in the context until novoCancelamento replaces it, while dialog texts pile up until limpar.
 */
#include "checagens_teste.h"

#include "sales/billingcancel/checagens_cancela_fatur.h"

#include <gmock/gmock.h>

#include <QStringList>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using ChecagensCancelaFatur = ChecagensTeste;

// One refusal of the chain: the rows that cause it, the document and the
// message it shows.
struct CasoRecusa {
    // Also used as the suffix of the generated test name, so it must be unique in the table and
    // made of letters and digits.
    const char* nome;
    // Executed in list order, so a later statement may update the order inserted by the first. An
    // empty list means the refusal must come from the typed values or from the order's absence.
    QStringList sql;
    // An empty string stands for a field left blank, as in SemTipo. TipoInvalido uses type 52 with
    // no order in the database and expects the type message, not "Pedido não cadastrado.", so the
    // type is judged before the order is looked up.
    const char* tipo;
    // Other tables point to the document by a joined key. Type 55 and order 00000001 give
    // 5500000001 in DOCUREC, DOCURECFATURA and PRETERC, but MVLOTES puts the order first:
    // 0000000155.
    const char* pedido;
    // The complete text with its \r breaks and trailing spaces. Where it quotes a number, such as
    // invoice 00000123 or exchange 0000000011, that number comes from the case's own rows, so both
    // must change together.
    QString mensagem;
};

// GoogleTest finds this overload by the argument's type and prints the case name in failures,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const CasoRecusa& c, std::ostream* os) { *os << c.nome; }

// Joins the database fixture with the table parameter. TEST_P needs a class of its own for this,
// while the plain tests below use ChecagensTeste through the alias.
class RecusasCancelaFatur : public ChecagensTeste, public ::testing::WithParamInterface<CasoRecusa> {};

// The starting point of most cases: an order 55 billed on 2026-12-10. On its own it has nothing
// that refuses it, so the rows a case adds are what cause its message. Dav inserts its own order
// instead because it needs TIPODAV set, and a second insert would repeat the same order key.
const QString checagensPedido = QStringLiteral(
    "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, DATAFATURA, DATAPEDIDO) "
    "VALUES ('01', '55', '00000001', '00000001', 'S', '2026-12-10', '2026-12-10')");

// A refusal must end the chain: prepara returns false, exactly one message appears, and the lists
// are not marked as prepared. If the chain went on after a refusal, a second text would make
// ElementsAre fail.
TEST_P(RecusasCancelaFatur, MostraAMensagemENaoPrepara)
{
    // All rows are committed before prepara is called, since the checks read them from the
    // database.
    for (const QString& s : GetParam().sql)
        executar(s);
    EXPECT_FALSE(prepara(QString::fromLatin1(GetParam().tipo), QString::fromLatin1(GetParam().pedido)));
    EXPECT_THAT(dialogos.textos(), ElementsAre(GetParam().mensagem));
    EXPECT_FALSE(ctx().ListasPreparadas);
}

// Several cases sit on a boundary. The rights '5/551/' contain the characters 55 but no entry 55,
// so they refuse. A stock closing on 2026-12-10 refuses an order billed that same day. A
// receivable of 100 with 40 paid is refused as partly settled. An emission on 2026-12-10 lies
// before an accounting period that opens on 2027-01-01. In the credit case, type 51 is listed as
// "Pedido" and 56 as "Cupom". In the delivery invoice case, NFEPEDI carries type CE and the
// delivery item's id 71, not the order code.
INSTANTIATE_TEST_SUITE_P(
    ChecagensCancelaFatur, RecusasCancelaFatur,
    ::testing::Values(
        CasoRecusa{"Dav",
                   {QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, "
                                   "DATAFATURA, TIPODAV) VALUES ('01', '55', '00000001', '00000001', 'S', "
                                   "'2026-12-10', 'D')")},
                   "55", "00000001", QStringLiteral("Este pedido é um DAV e não pode ser cancelado.")},
        CasoRecusa{"TipoInvalido", {}, "52", "00000001", QStringLiteral("Tipo de pedido inválido.")},
        CasoRecusa{"DireitoEhEntradaInteiraNaoTrecho",
                   {checagensPedido, QStringLiteral("UPDATE CADUSUA SET TIPOSPEDIDOCANCELA = '5/551/' "
                                                    "WHERE USUARIO = 'ADMIN'")},
                   "55", "00000001", QStringLiteral("Este usuário não pode cancelar este tipo de pedido.")},
        CasoRecusa{"SemCodigo", {}, "55", "", QStringLiteral("Código do pedido não pode ficar em branco.")},
        CasoRecusa{"SemTipo", {}, "", "00000001", QStringLiteral("O tipo de pedido deve ser informado.")},
        CasoRecusa{"NaoCadastrado", {}, "55", "00000001", QStringLiteral("Pedido não cadastrado.")},
        CasoRecusa{"ControleDeTroca",
                   {checagensPedido,
                    QStringLiteral("UPDATE PEDIDOC SET CODPEDIDOVENDA = '00000009' WHERE CODPEDIDO = '00000001'")},
                   "55", "00000001",
                   QStringLiteral("Este pedido que você digitou é apenas de controle\rinterno do sistema para a "
                                  "troca de mercadorias,\rnão podendo, portanto, ser excluído diretamente.")},
        CasoRecusa{"SemDataDeFaturamento",
                   {checagensPedido,
                    QStringLiteral("UPDATE PEDIDOC SET DATAFATURA = NULL WHERE CODPEDIDO = '00000001'")},
                   "55", "00000001",
                   QStringLiteral("Este Pedido não pode ser cancelado por esta opção.\rDúvidas chamar suporte. ")},
        CasoRecusa{"FaturaNoDiaDoFechamentoDeEstoque",
                   {checagensPedido, QStringLiteral("UPDATE PARAFAT SET DT_MOVBLOQUEIO = '2026-12-10'")},
                   "55", "00000001",
                   QStringLiteral("Atenção.\rA data da movimentação atual está inferior a data do fechamento de "
                                  "estoque.\rO sistema não irá cancelar este pedido.")},
        CasoRecusa{"CaixaDoCheckoutFechado",
                   {checagensPedido, QStringLiteral("UPDATE PARAPDV SET FINANCEIROSEMCAIXACHECKOUT = 'S'"),
                    QStringLiteral("INSERT INTO FECHAMENTOCHECKOUT (CODEMPRESA, DATA) VALUES ('01', '2026-12-10')")},
                   "55", "00000001",
                   QStringLiteral("Este Pedido não poderá ser Cancelado pois seu Caixa já foi Fechado.\rCaso "
                                  "deseje Cancelar o Pedido, estorne o Caixa da respectiva Data. \rData do Pedido: "
                                  "10/12/2026")},
        CasoRecusa{"PedidoDeTrocaFaturado",
                   {checagensPedido,
                    QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, "
                                   "CODPEDIDOORIGINAL, CODPEDIDOVENDA) VALUES ('01', '55', '00000002', "
                                   "'00000001', 'S', '00000001', '00000009')")},
                   "55", "00000001",
                   QStringLiteral("O pedido não pode ser cancelado, pois o pedido: 00000009 gerou troca para este "
                                  "pedido.\rPara cancelar o pedido: 00000001 é preciso cancelar primeiro o pedido: "
                                  "00000009.")},
        CasoRecusa{"VendaDeVariosPedidosNomeiaANF",
                   {checagensPedido,
                    QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                                   "CODEMPRESAPEDIDO) VALUES ('01', '00000123', '1', '55', '00000001', '01')"),
                    QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CANCELADO) "
                                   "VALUES ('01', '00000123', '1', 'N')")},
                   "55", "00000001",
                   QStringLiteral("Esta venda foi faturada pela NF de Vários Pedidos.\rO cancelamento deverá ser "
                                  "feito informando a NF 00000123 na filial 01.")},
        CasoRecusa{"TrocaDoDocumentoNomeiaAsTrocas",
                   {checagensPedido,
                    QStringLiteral("INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODEMPRESADOCTOORIGEM, "
                                   "TIPODOCTOORIGEM, CODDOCTOORIGEM) VALUES ('0000000011', 1, '01', '55', "
                                   "'00000001')"),
                    QStringLiteral("INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODEMPRESADOCTOORIGEM, "
                                   "TIPODOCTOORIGEM, CODDOCTOORIGEM) VALUES ('0000000012', 1, '01', '55', "
                                   "'00000001')")},
                   "55", "00000001",
                   QStringLiteral("O pedido não pode ser cancelado, pois foi gerada troca.\rPara cancelar o pedido "
                                  "é preciso cancelar primeiro a(s) troca(s) com número(s):\r"
                                  "0000000011,0000000012")},
        CasoRecusa{"ReceberLiquidado",
                   {checagensPedido,
                    QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                   "SITUACAO, VALORDOCTO, VALORPAGO) VALUES ('01', '00000001', 'DP', '0000000101', "
                                   "'5500000001', '3', 100, 40)")},
                   "55", "00000001",
                   QStringLiteral("Não foi possível excluir o documento DP 0000000101 do cliente 00000001 da "
                                  "empresa 01, pois o mesmo está total ou parcialmente liquidado.")},
        CasoRecusa{"DocumentosAgrupados",
                   {checagensPedido,
                    QStringLiteral("INSERT INTO DOCURECFATURA (CODEMPRESA, FATURA, NUMDOCORIG, CODCLIENTE) "
                                   "VALUES ('01', '00000555', '5500000001', '00000001')")},
                   "55", "00000001",
                   QStringLiteral("Não é possível cancelar esse pedido pois existem documentos agrupados.\r"
                                  "Número da Fatura: 00000555")},
        CasoRecusa{"ChequeBaixado",
                   {checagensPedido,
                    QStringLiteral("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, "
                                   "NUMDOCORIG, LANCADO) VALUES ('01', '001', '1234', '99', '000001', "
                                   "'5500000001', 'S')")},
                   "55", "00000001",
                   QStringLiteral("Atenção.\rNão é possível cancelar esse pedido pois o mesmo possui cheques que "
                                  "já foram baixados,\rEstorne a baixa do (s) cheque (s) para cancelar o pedido.")},
        CasoRecusa{"ImportadoParaNota",
                   {checagensPedido,
                    QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, "
                                   "CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES "
                                   "('01', '51', '00000050', 'N', '01', '55', '00000001')")},
                   "55", "00000001",
                   QStringLiteral("Pedido já importado para Digitação/Emissão de N.F.\rNúmero do Pedido Gerado: "
                                  "00000050\rCancelamento não permitido.")},
        CasoRecusa{"CreditoUsadoPorOutrosDocumentos",
                   {checagensPedido,
                    QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                                   "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO, "
                                   "VALORAPROVEITADO) VALUES ('01', '55', '00000001', '00000001', 'C', '0', "
                                   "'00000000', 50, 30)"),
                    QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                                   "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO) VALUES "
                                   "('01', '55', '00000001', '00000001', 'M', '51', '00000007', 20)"),
                    QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                                   "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO) VALUES "
                                   "('01', '55', '00000001', '00000001', 'M', '56', '00000008', 10)")},
                   "55", "00000001",
                   QStringLiteral("Este pedido gerou crédito para outros pedidos.\rPara cancelar este pedido você "
                                  "terá que cancelar antes os seguintes documentos:\rPedido nº 00000007\r"
                                  "Cupom nº 00000008")},
        CasoRecusa{"ForaDoPeriodoContabil",
                   {checagensPedido,
                    QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODOPER, "
                                   "CANCELADO, DT_EMISSAO) VALUES ('01', '00000301', '1', '55', '00000001', '903', "
                                   "'N', '2026-12-10')"),
                    QStringLiteral("INSERT INTO CDOPERC (CODOPER, GERACTB) VALUES ('903', 'S')"),
                    QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ABERTOINICIO, ABERTOFIM) VALUES "
                                   "('01', '2027-01-01', '2027-01-31') MATCHING (CODEMPRESA)")},
                   "55", "00000001",
                   QStringLiteral("Não será possível cancelar o faturamento do pedido 00000001, pois o mesmo gerou "
                                  "a N.F. 00000301 e a data de emissão está fora do período contábil. Se "
                                  "necessário, altere o período de recebimentos contábeis no cadastro da filial em "
                                  "questão.")},
        CasoRecusa{"ProjetoConcluido",
                   {checagensPedido, QStringLiteral("UPDATE PARAFAT SET USACONTROLEPROJETOS = 'S'"),
                    QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                   "SITUACAO, VALORDOCTO, CODPROJ) VALUES ('01', '00000001', 'DP', '0000000111', "
                                   "'5500000001', '1', 10, 5)"),
                    QStringLiteral("INSERT INTO PROJETOC (CODEMPRESA, CODPROJ, DATACONCLUSAO) VALUES ('01', 5, "
                                   "'2026-12-01')")},
                   "55", "00000001",
                   QStringLiteral("O projeto deste documento já foi finalizado.\rNão é permitido o cancelamento.")},
        CasoRecusa{"NFeNoControleDeEntregas",
                   {checagensPedido,
                    QStringLiteral("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, DOCUMENTO, TIPO) VALUES (7, '01', "
                                   "'00000001', '55')"),
                    QStringLiteral("INSERT INTO ENTREGAI (IDENTREGAI, IDENTREGAC, CODEMPRESA) VALUES (71, 7, '01')"),
                    QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) VALUES "
                                   "('01', '00000401', '1', 'CE', '71')")},
                   "55", "00000001",
                   QStringLiteral("Foi gerado uma NF-e para este pedido no controle de entregas.\rCancelamento não "
                                  "permitido.")},
        CasoRecusa{"EntregaEmAndamento",
                   {checagensPedido, QStringLiteral("UPDATE PARAFAT SET UTILIZACONTROLEENTREGA = 'S'"),
                    QStringLiteral("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, DOCUMENTO, TIPO) VALUES (8, '01', "
                                   "'00000001', '55')"),
                    QStringLiteral("INSERT INTO ENTREGAI (IDENTREGAI, IDENTREGAC, CODEMPRESA, STATUS) VALUES (81, 8, "
                                   "'01', '03')")},
                   "55", "00000001",
                   QStringLiteral("O documento não poderá ser cancelado pois existem itens já retirados ou em "
                                  "transporte.")},
        CasoRecusa{"MovimentoDeLote",
                   {checagensPedido,
                    QStringLiteral("UPDATE PEDIDOC SET CODOPER = '901' WHERE CODPEDIDO = '00000001'"),
                    QStringLiteral("INSERT INTO CDOPERC (CODOPER, TPOPERACAO) VALUES ('901', 'A')"),
                    QStringLiteral("INSERT INTO MVLOTES (CODEMPRESA, DOCTOORIG, CODLOTE) VALUES ('01', "
                                   "'0000000155', 'L1')")},
                   "55", "00000001", QStringLiteral("Existem movimentos de lote deste documento.")}),
    [](const ::testing::TestParamInfo<CasoRecusa>& i) { return std::string(i.param.nome); });

// The counterpart of the refusals: with no obstacle the chain stays silent, keeps the order and
// its client in the context and marks the lists as prepared.
TEST_F(ChecagensCancelaFatur, PedidoFaturadoSemPendenciasPrepara)
{
    pedido(QStringLiteral("55"), QStringLiteral("00000001"));
    EXPECT_TRUE(prepara(QStringLiteral("55"), QStringLiteral("00000001")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(ctx().CodCliente, QStringLiteral("00000001"));
    // Stops the test here if the order was not loaded, as the rest would say little without it.
    ASSERT_TRUE(ctx().Pedido);
    EXPECT_TRUE(ctx().ListasPreparadas);
}

// The right is a list of whole entries separated by slashes. For order type 51, '5/55/' holds the
// entries 5 and 55, so it refuses, while '51/55/' allows.
TEST_F(ChecagensCancelaFatur, DireitoDoUsuarioPorTipoDePedido)
{
    pedido(QStringLiteral("51"), QStringLiteral("00000001"));
    direitos(QStringLiteral("5/55/"));
    auto& checagens = ctx().Checagens();
    // Set by hand because the check is called directly, without prepara to fill the context.
    ctx().TipoPedido = QStringLiteral("51");
    EXPECT_FALSE(checagens.FValidaTipoPedido(false)) << "\"5\" does not allow \"51\"";
    EXPECT_TRUE(checagens.FValidaTipoPedido(true)) << "without the right check";
    // Rights are still '5/55/' here, so the pass can come from nothing but the NF-e exemption for
    // type 51.
    ctx().UsaNFe = true;
    EXPECT_TRUE(checagens.FValidaTipoPedido(false)) << "an order 51 under NF-e skips the right";
    direitos(QStringLiteral("51/55/"));
    // The context keeps the user once loaded. Without this reset the next check would still judge
    // by the old rights.
    ctx().Usuario.reset();
    // Turns the exemption off again, so that the pass below is owed to the new right.
    ctx().UsaNFe = false;
    EXPECT_TRUE(prepara(QStringLiteral("51"), QStringLiteral("00000001")));
    // One text for four checks: the first call refused, and the three that passed added nothing.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Este usuário não pode cancelar este tipo de pedido.")));
}

// A paid receivable normally blocks the cancellation. It passes when three things hold together:
// the parameter is 'S', the caller asks for cash settlement, and the document is paid in full.
TEST_F(ChecagensCancelaFatur, ReceberPagoAVistaPassaSoComLiquidaAVistaEParametro)
{
    pedido(QStringLiteral("55"), QStringLiteral("00000001"));
    // The cash document under test, DN 0000000201, worth 100. Its VALORPAGO is rewritten by each
    // case below.
    executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, SITUACAO, "
                            "VALORDOCTO, VALORPAGO) VALUES ('01', '00000001', 'DN', '0000000201', '5500000001', "
                            "'2', 100, 100)"));
    // An open document of the same order with nothing paid. It must not block the cancellation,
    // and the refusal must name the DN and not this one.
    executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, SITUACAO, "
                            "VALORDOCTO, VALORPAGO) VALUES ('01', '00000001', 'DP', '0000000202', '5500000001', "
                            "'1', 100, 0)"));
    // FValidaReceber is called without prepara, so the document is placed in the context by hand.
    ctx().CodEmpresa = QStringLiteral("01");
    ctx().TipoPedido = QStringLiteral("55");
    ctx().CodPedido = QStringLiteral("00000001");
    // Type 55 followed by order 00000001, the value both receivables carry in NUMDOCORIG.
    const QString chave = QStringLiteral("5500000001");
    const QString recusa = QStringLiteral("Não foi possível excluir o documento DN 0000000201 do cliente 00000001 da "
                                          "empresa 01, pois o mesmo está total ou parcialmente liquidado.");
    struct Caso {
        const char* parametro;
        bool liquidaAVista;
        double pago;
        bool passa;
    };
    // The first three cases each miss one condition: the parameter is 'N', settlement is not
    // requested, or 60 of 100 is paid. The last meets all three and is the one that passes.
    for (const Caso& c : {Caso{"N", true, 100, false}, Caso{"S", false, 100, false}, Caso{"S", true, 60, false},
                          Caso{"S", true, 100, true}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.parametro)).arg(c.liquidaAVista).arg(c.pago).toStdString());
        executar(QStringLiteral("UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = '%1'").arg(QLatin1String(c.parametro)));
        // QString::arg writes the number without regard to the system locale, so the SQL gets 60
        // or 100 and never a decimal comma.
        executar(QStringLiteral("UPDATE DOCUREC SET VALORPAGO = %1 WHERE CODDOCTO = '0000000201'").arg(c.pago));
        // The parameters object outlives a single check. Dropping it after the UPDATE makes the
        // next check read the new value from the database.
        TParametrosBO::destruirInstancia();
        // Texts add up across cases, so without this the passing case would still see the earlier
        // refusals.
        dialogos.limpar();
        EXPECT_EQ(ctx().Checagens().FValidaReceber(chave, c.liquidaAVista), c.passa);
        if (c.passa)
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        else
            EXPECT_THAT(dialogos.textos(), ElementsAre(recusa));
    }
}

// The refusal lists the returns seven to a line. Thirteen codes fill one line of seven and one of
// six, which covers both the break and the shorter last line.
TEST_F(ChecagensCancelaFatur, TrezeDevolucoesEmDuasLinhasDeSeteESeis)
{
    pedido(QStringLiteral("55"), QStringLiteral("00000001"));
    QStringList codigos;
    for (int i = 1; i <= 13; ++i) {
        // Pads to eight digits with zeros: i = 1 gives 00000901 and i = 13 gives 00000913. The
        // codes rise in insertion order, and the message is expected to list them that way.
        const QString codigo = QStringLiteral("%1").arg(900 + i, 8, 10, QLatin1Char('0'));
        codigos << codigo;
        // The return is an order 51 of its own. DOCTOORIGEM and TIPODOCTOORIGEM tie it to order
        // 55/00000001, the one being cancelled.
        executar(QStringLiteral("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                                "SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, "
                                "TIPODOCTOORIGEM, ID_ITEMORIGEM) VALUES ('01', '51', '%1', '000001', '0000', 1, 1, "
                                "'E', 'N', '00000001', '55', '55', 1)")
                     .arg(codigo));
    }
    EXPECT_FALSE(prepara(QStringLiteral("55"), QStringLiteral("00000001")));
    // Codes 901 to 907 end with a comma before the break, and 908 to 913 end with a full stop. A
    // comma is therefore kept at the end of a full line but not after the last code.
    const QString esperado = QStringLiteral("Atenção.\rNão é possível cancelar esse pedido pois o mesmo possui "
                                            "pedido(s) de devolução.\rCancele primeiro o(s) pedido(s): \r")
                             + codigos.mid(0, 7).join(QLatin1Char(',')) + QStringLiteral(",\r")
                             + codigos.mid(7).join(QLatin1Char(',')) + QStringLiteral(".");
    EXPECT_THAT(dialogos.textos(), ElementsAre(esperado));
}

// The delivery control question belongs to the cancellation object: its answer is kept, yes or no,
// and used by later checks. The user is asked again when a new object is built.
TEST_F(ChecagensCancelaFatur, PerguntaDoControleDeEntregaUmaVezPorObjeto)
{
    pedido(QStringLiteral("55"), QStringLiteral("00000001"));
    executar(QStringLiteral("INSERT INTO CONTROLEENTREGA (CODEMPRESA, CODCONTENTREGA, TIPOPEDIDO, CODPEDIDO) "
                            "VALUES ('01', '00000042', '55', '00000001')"));
    const QString pergunta = QStringLiteral(
        "Ao cancelar o pedido o mesmo será retirado do Controle de Entrega número 00000042.\rCaso o Controle de "
        "Entrega possua apenas o pedido retirado o Controle de Entrega será apagado.\rDeseja realmente cancelar?");
    // A single yes is scripted, and it has to serve the three calls that follow.
    dialogos.responder(true);
    EXPECT_TRUE(prepara(QStringLiteral("55"), QStringLiteral("00000001")));
    EXPECT_TRUE(ctx().EntregaConfirmada);
    // A second request to ask must find the kept answer and stay silent. The validation pass after
    // it then accepts that same yes.
    ctx().Checagens().PerguntarAntes();
    EXPECT_TRUE(ctx().Checagens().FValidaCancelamento(false, false, false)) << "the run's pass";
    // Taken after prepara, PerguntarAntes and FValidaCancelamento, so one text proves that two of
    // them reused the answer.
    EXPECT_THAT(dialogos.textos(), ElementsAre(pergunta));

    // The kept yes goes away with the old context. The dialogs are a member of the fixture and
    // survive, so their texts have to be cleared separately.
    novoCancelamento();
    dialogos.limpar();
    dialogos.responder(false);
    // The new context is empty and prepara is not called this time, so the document is filled in
    // by hand.
    ctx().CodEmpresa = QStringLiteral("01");
    ctx().TipoPedido = QStringLiteral("55");
    ctx().CodPedido = QStringLiteral("00000001");
    // Asks and stores the No without refusing by itself. The refusal comes from the check on the
    // next line, which reads the stored answer.
    ctx().Checagens().PerguntarAntes();
    EXPECT_FALSE(ctx().Checagens().FValidaControleEntrega()) << "the kept No refuses without asking again";
    EXPECT_THAT(dialogos.textos(), ElementsAre(pergunta));
}

// With type and order blank, the invoice number and series choose the document. Four attempts each
// get one step further: series missing, invoice not found, invoice cancelled, and finally an
// active invoice that belongs to a single order and not to several.
TEST_F(ChecagensCancelaFatur, SoNumeroDaNotaDecidePelaNota)
{
    EXPECT_FALSE(prepara({}, {}, QStringLiteral("00000077"), {}));
    EXPECT_FALSE(prepara({}, {}, QStringLiteral("00000077"), QStringLiteral("1")));
    // The final 'S' makes the invoice cancelled. Invoice 00000079 below leaves that argument out
    // and gets past the cancelled check.
    nota(QStringLiteral("00000078"), QStringLiteral("1"), QStringLiteral("51"), QStringLiteral("00000005"),
         QStringLiteral("S"));
    EXPECT_FALSE(prepara({}, {}, QStringLiteral("00000078"), QStringLiteral("1")));
    nota(QStringLiteral("00000079"), QStringLiteral("1"), QStringLiteral("51"), QStringLiteral("00000006"));
    EXPECT_FALSE(prepara({}, {}, QStringLiteral("00000079"), QStringLiteral("1")));
    // The dialogs are not cleared between attempts, so the four texts must appear in the order of
    // the calls.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("A série não pode ficar em branco."),
                            QStringLiteral("Nota fiscal não encontrada."), QStringLiteral("Nota fiscal já cancelada."),
                            QStringLiteral("Este número não consiste em uma NF de vários pedidos, se for um pedido "
                                           "ou uma NF comum, informe o Tipo de pedido e o Cod. Pedido.")));
    // The client is taken from the invoice even though the attempts were refused, so a filled
    // CodCliente does not mean that the document may be cancelled.
    EXPECT_EQ(ctx().CodCliente, QStringLiteral("00000001"));
}

// An order 66 that draws on the billed order blocks the cancellation. Two messages follow: the
// refusal and then a table of the authorised items.
TEST_F(ChecagensCancelaFatur, AutorizacaoDeSaidaRecusaEListaOsItens)
{
    pedido(QStringLiteral("55"), QStringLiteral("00000001"));
    executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                            "VALUES ('01', '66', '00000070', '00000001', 'N')"));
    executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000123', "
                            "'PARAFUSO SEXTAVADO INOX 10MM')"));
    // The item points back to the billed order through CODEMPRESAPEDIDOANT and CODPEDIDOANT,
    // branch 01 and order 00000001. This link makes order 66 an authorisation for it.
    executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, "
                            "NUMSERIE, CONTRATO, QUANTIDADE, CODEMPRESAPEDIDOANT, CODPEDIDOANT) VALUES ('01', '66', "
                            "'00000070', '000123', '0000', 1, ' ', ' ', 1234.5, '01', '00000001')"));
    EXPECT_FALSE(prepara(QStringLiteral("55"), QStringLiteral("00000001")));
    // The expected row has columns of 17, 15, 20 and 25 characters with one space between them.
    // The 28-character description is cut to "PARAFUSO SEXTAVADO I", and 1234.5 is shown as
    // 1.234,50, aligned to the right.
    const QString item = QStringLiteral("00000070").leftJustified(17) + QLatin1Char(' ')
                         + QStringLiteral("000123").leftJustified(15) + QLatin1Char(' ')
                         + QStringLiteral("PARAFUSO SEXTAVADO I") + QLatin1Char(' ')
                         + QStringLiteral("1.234,50").rightJustified(25);
    // The refusal comes first and the list second. The list is a heading, a rule of 87 dashes and
    // the rows, with no break after the last row.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não é possível cancelar o faturamento desse pedido, pois já existe "
                                           "autorização para ele.\rVocê terá que cancelar a autorização para depois "
                                           "cancelar o faturamento."),
                            QStringLiteral("Autorização     Cód.Prod      Descrição                                  "
                                           "Quantidade\r")
                                + QString(87, QLatin1Char('-')) + QLatin1Char('\r') + item));
}

// A closed cash register does not refuse the cancellation here. Preparation succeeds in all four
// cases, and the result is reported through GetCaixaFechado for the caller to use.
TEST_F(ChecagensCancelaFatur, CaixaEncerradoPelaAberturaQueGerouAVenda)
{
    executar(QStringLiteral("UPDATE PARAFAT SET USAABERTURACAIXA = 'S'"));
    // Keeps out the separate checkout check, which refuses the order outright in
    // CaixaDoCheckoutFechado, where this parameter is 'S'.
    executar(QStringLiteral("UPDATE PARAPDV SET FINANCEIROSEMCAIXACHECKOUT = 'N'"));
    executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, MAPAVENDA) VALUES ('902', 'S')"));
    // The two extra strings add columns and their values to the order, three of each and in the
    // same order. Both begin with a comma because they continue existing lists. The shift 01 and
    // user CAIXA1 match the opening inserted below.
    pedido(QStringLiteral("55"), QStringLiteral("00000001"), QStringLiteral(", CODOPER, CODTURNO, USUARIO"),
           QStringLiteral(", '902', '01', 'CAIXA1'"));
    struct Caso {
        const char* abertura;
        const char* fechamento;  // SQL value
        bool encerrado;
    };
    // An opening on the 10th that is still open gives false, and the same opening closed on the
    // 10th gives true. With an opening on the 11th alone the result is true although that one is
    // still open. One opened and closed on the 9th gives false, so a closed row is not enough by
    // itself.
    for (const Caso& c : {Caso{"2026-12-10", "NULL", false}, Caso{"2026-12-10", "'2026-12-10'", true},
                          Caso{"2026-12-11", "NULL", true}, Caso{"2026-12-09", "'2026-12-09'", false}}) {
        SCOPED_TRACE(std::string(c.abertura) + " " + c.fechamento);
        // Leaves one opening per case. Each insert reuses ID 1, and an opening from the previous
        // case could otherwise decide the result.
        executar(QStringLiteral("DELETE FROM ABERTURACAIXA"));
        // The opening date is quoted in the statement but the closing one is not, because it may
        // be NULL. The case supplies its own quotes when it has a date.
        executar(QStringLiteral("INSERT INTO ABERTURACAIXA (ID, USUARIO, DT_ABERTURA, HORA_AB, DT_FECHA, CODEMPRESA, "
                                "CODTURNO) VALUES (1, 'CAIXA1', '%1', '08:00', %2, '01', '01')")
                     .arg(QLatin1String(c.abertura), QLatin1String(c.fechamento)));
        // A new object for each case, so that no record or result from the previous one remains in
        // the context.
        novoCancelamento();
        EXPECT_TRUE(prepara(QStringLiteral("55"), QStringLiteral("00000001")));
        EXPECT_EQ(cancela->GetCaixaFechado(), c.encerrado);
    }
}

TEST_F(ChecagensCancelaFatur, PedidoNaoFaturado)
{
    pedido(QStringLiteral("55"), QStringLiteral("00000001"));
    // A NULL flag must count as not billed, just like an 'N'. The UPDATE needs no WHERE because
    // this is the only order the test inserts.
    executar(QStringLiteral("UPDATE PEDIDOC SET FATURADO = NULL"));
    EXPECT_FALSE(prepara(QStringLiteral("55"), QStringLiteral("00000001")));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Atenção. Pedido não faturado.")));
}

// Invoices 10, 11 and 12 of one order have series 1, 2 and 3, and the last is cancelled. The
// answer is 2: the highest number among the active ones, not the first active one or the latest of
// all.
TEST_F(ChecagensCancelaFatur, SerieDaUltimaNotaAtivaDoPedido)
{
    nota(QStringLiteral("00000010"), QStringLiteral("1"), QStringLiteral("51"), QStringLiteral("00000005"));
    nota(QStringLiteral("00000011"), QStringLiteral("2"), QStringLiteral("51"), QStringLiteral("00000005"));
    nota(QStringLiteral("00000012"), QStringLiteral("3"), QStringLiteral("51"), QStringLiteral("00000005"),
         QStringLiteral("S"));
    const QString f = QStringLiteral("01"), t = QStringLiteral("51");
    EXPECT_EQ(cancela->PRetornaSerieUltimaNF(f, t, QStringLiteral("00000005")), QStringLiteral("2"));
    // An order code made of spaces is treated as blank and gives an empty series, the same result
    // as an order without invoices.
    EXPECT_EQ(cancela->PRetornaSerieUltimaNF(f, t, QStringLiteral("  ")), QString());
    EXPECT_EQ(cancela->PRetornaSerieUltimaNF(f, t, QStringLiteral("00000099")), QString());
}

}  // namespace
