/*
 * Drives the cancellation engine through a fake screen, from naming the order to the finished run.
 * The first tests load an order and check what stops it; the next take the deadline, the reason
 * and the electronic invoice rules one at a time. The run tests then press OK and read the
 * database to see what was kept and what was undone. Dialogs are scripted and their texts
 * recorded, so many tests clear them after loading and compare only what the step itself said.
 */
#include "canc_fat_teste.h"

#include "core/funcoes/excecao.h"
#include "core/instalacao/rotinas_maquina.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_cancelform_motor_canc_fat_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

const QString kPrazoPedido =
    u"Atenção!\rO prazo máximo para cancelamento do faturamento deste pedido já foi ultrapassado.\r"
    "Para prosseguir é necessário informar a senha alçada."_s;

// --- naming the document ---------------------------------------------------------

struct CasoTipo {
    const char* tipo;
    const char* permitidos;  // CADUSUA.TIPOSPEDIDOCANCELA
    bool aceito;
    const char* mensagem;
};

class TipoDoPedido : public CancFatTeste, public ::testing::WithParamInterface<CasoTipo> {};

// A type is one whole entry of "51/55" and of the user's list, never a part
// of one.
TEST_P(TipoDoPedido, ComparaEntradasInteiras)
{
    const CasoTipo c = GetParam();
    // The user's list is rewritten before the engine is built, so the engine starts with it.
    banco.executar(u"UPDATE CADUSUA SET TIPOSPEDIDOCANCELA = '%1'"_s.arg(QString::fromUtf8(c.permitidos)));
    cria();
    visao.textos[u"TipoPedido"_s] = QString::fromUtf8(c.tipo);
    EXPECT_EQ(motor->TipoPedidoExit2(), c.aceito);
    if (c.aceito) {
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    } else {
        // A refusal shows exactly one message, empties the field and puts the focus back on it.
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        EXPECT_EQ(visao.textos[u"TipoPedido"_s], QString());
        EXPECT_EQ(visao.foco, u"TipoPedido"_s);
    }
}

// The refused cases are ones a plain substring search would let through: "5" and "1/" both occur
// inside "51/55/", and "51/" occurs inside "551/". A type outside 51 and 55 gets the first
// message; a valid type that is not in the user's own list gets the second.
INSTANTIATE_TEST_SUITE_P(
    Casos, TipoDoPedido,
    ::testing::Values(CasoTipo{"51", "51/55/", true, ""}, CasoTipo{"55", "51/55/", true, ""},
                      CasoTipo{"5", "51/55/", false, "Tipo de pedido inválido!"},
                      CasoTipo{"1/", "51/55/", false, "Tipo de pedido inválido!"},
                      CasoTipo{"55", "51/", false, "Este usuário não pode cancelar este tipo de pedido!"},
                      CasoTipo{"51", "551/", false, "Este usuário não pode cancelar este tipo de pedido!"}));

TEST_F(CancFatTeste, PedidoCarregadoMostraClienteValorEOkParaNivelTres)
{
    cancela.totalPedido = 150.5;
    ASSERT_TRUE(carregaPedido());
    // The typed "1" is filled to eight digits, and amounts and dates come out in Brazilian form:
    // 150.5 as "150,50".
    EXPECT_EQ(visao.textos[u"CodPedido"_s], u"00000001"_s);
    EXPECT_EQ(visao.textos[u"NomeCliente"_s], u"MARIA"_s);
    EXPECT_EQ(visao.textos[u"Data"_s], u"10/12/2026"_s);
    EXPECT_EQ(visao.textos[u"edtVlrPedCancelar"_s], u"150,50"_s);
    // JOAO has no level on the screen: he loads, but may not run it.
    EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
    EXPECT_TRUE(visao.Habilitado(u"BtDesistir"_s));
}

TEST_F(CancFatTeste, CodigoVazioSemNotaAvisa)
{
    cria();
    visao.textos[u"TipoPedido"_s] = u"51"_s;
    // The exit routine is called directly with no code typed. The count of preparations shows that
    // it stops before asking the cancellation service.
    EXPECT_FALSE(motor->CodPedidoExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código do pedido não pode ficar em branco!"_s));
    EXPECT_EQ(cancela.preparacoes, 0);
}

TEST_F(CancFatTeste, SemCancelamentoRegistradoNadaCarrega)
{
    // The fixture's guard is dropped before the empty factory is registered; dropped afterwards,
    // it would put an earlier entry back over it.
    regCancela.reset();
    Registro<TFabricaCancelaFatur>::registrar({});
    cria();
    visao.textos[u"TipoPedido"_s] = u"51"_s;
    visao.textos[u"CodPedido"_s] = u"1"_s;
    try {
        motor->CodPedidoExit2();
        FAIL() << "carregou sem cancelamento";
    } catch (const EMovanta& e) {
        EXPECT_EQ(e.Message(), u"Rotina não implementada!"_s);
    }
    // The exception comes before anything is written: there is no log row and the order is still
    // billed.
    EXPECT_EQ(movlog(), 0);
    EXPECT_EQ(banco.valor(u"SELECT FATURADO FROM PEDIDOC"_s).toString(), u"S"_s);
}

// The start-up's related-items check: a simple billing whose invoice two
// simple deliveries point to is not loaded, the warning names them; without
// them it loads.
TEST_F(CancFatTeste, FaturamentoComRemessasRelacionadasNaoCarrega)
{
    // The fixture's check that says yes to everything is replaced by the one the program registers
    // at start-up.
    regPermite.reset();
    registrarPermiteCancelarFaturamento();
    banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES "
                   "('01', '000100', '1', '51', '00000001', '00000001')"_s);
    for (const char* remessa : {"00000020", "00000021"}) {
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) VALUES "
                       "('01', '51', '%1', '00000001', 'S')"_s.arg(QLatin1String(remessa)));
        // The link is the origin document: both deliveries name invoice 000100, series 1, type NF,
        // which is the invoice of the order being loaded.
        banco.executar(u"INSERT INTO PEDIDOIRELACIONADO (TIPORELACIONADO, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                       "CODGRADE, SEQUENCIA, ID_ITEM, DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM, QUANTIDADE, "
                       "QUANTIDADEORIGEM, ID_ITEMORIGEM) VALUES (0, '01', '51', '%1', '000123', '0000', 1, 1, "
                       "'000100', '1', 'NF', 4, 10, 1)"_s.arg(QLatin1String(remessa)));
    }
    EXPECT_FALSE(carregaPedido());
    ASSERT_EQ(dialogos.textos().size(), 1) << dialogos.textos().join(u'|').toStdString();
    const QString aviso = dialogos.textos()[0];
    EXPECT_TRUE(aviso.startsWith(u"Não é permitido cancelar o pedido de simples faturamento, pois existe(m) "
                                 "documento(s) de simples remessa relacionados a ele.\rAbaixo segue a lista do(s) "
                                 "pedidos (Tipo pedido | Código do Pedido) relacionado(s):\r\r"_s))
        << aviso.toStdString();
    // Each order is looked for with a line break on both sides, so a whole line must match while
    // the order of the two lines does not matter.
    EXPECT_TRUE(aviso.contains(u"\r51 | 00000020\r"_s) && aviso.contains(u"\r51 | 00000021\r"_s))
        << aviso.toStdString();
    EXPECT_TRUE(visao.textos[u"Serie"_s].isEmpty());

    // The same order loads once the links are gone, so they were the only thing in its way.
    banco.executar(u"DELETE FROM PEDIDOIRELACIONADO"_s);
    EXPECT_TRUE(carregaPedido());
    // No guard holds the real check registered above, so it is taken out by hand before the next
    // test.
    Registro<TPermiteCancelarFaturamento>::registrar({});
}

TEST_F(CancFatTeste, PedidoImportadoEmCupomFaturadoERecusado)
{
    // A billed order of type 56 names 51/00000001 in its imported-order fields; that alone is
    // enough to refuse the original.
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, "
                   "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO, CODEMPRESAIMPORTADO) VALUES "
                   "('01', '56', '00000009', '00000001', 'S', '51', '00000001', '01')"_s);
    EXPECT_FALSE(carregaPedido());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Não é permitido cancelar faturamento de pedido já importado no ECF/NFC-e."_s));
    // The screen is cleared.
    EXPECT_EQ(visao.textos[u"CodCliente"_s], QString());
    EXPECT_FALSE(visao.Habilitado(u"BtDesistir"_s));
}

TEST_F(CancFatTeste, TelaDeEmissaoAbertaFechaATela)
{
    visao.telas = {u"FMenuPrin"_s, u"fdigemnf"_s};
    cria();
    // Activating the screen only schedules the closing. The message and the closing itself come
    // from the timer's handler, which the test calls in place of a real timer.
    motor->FormActivate();
    ASSERT_TRUE(visao.fechamentoAgendado);
    motor->TmrFecharTelaTimer();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"A tela de Cancela Faturamento não pode ser aberta simultaneamente com a tela de "
                            "Emissão de Nota Fiscal.\rEsta tela será fechada."_s));
    EXPECT_TRUE(visao.fechada);
}

TEST_F(CancFatTeste, NotasDeMesmoNumeroContamUmaVez)
{
    // Note 00000010 comes twice with the same number and series, so its 100 is added once, not as
    // 200. The note of series A goes to the other total with its 30.
    cancela.notas = {{u"00000010"_s, u"1"_s, QDate(2026, 12, 10), 100},
                     {u"00000010"_s, u"1"_s, QDate(2026, 12, 10), 100},
                     {u"00000011"_s, u"A"_s, QDate(2026, 12, 10), 30}};
    ASSERT_TRUE(carregaPedido());
    EXPECT_EQ(visao.textos[u"edtVlrNFCancelar"_s], u"100,00"_s);
    EXPECT_EQ(visao.textos[u"edtVlrNfseCancelar"_s], u"30,00"_s);
    EXPECT_EQ(visao.textos[u"edtVlrPedCancelar"_s], u"0,00"_s);
    // The grid gets a single list with a blank first cell, then one text per distinct note.
    EXPECT_EQ(visao.grades[u"GridNotas"_s],
              (QList<QStringList>{{QString(), u"00000010 / 1 / 10/12/2026 / 100,00"_s,
                                   u"00000011 / A / 10/12/2026 / 30,00"_s}}));
}

// --- the deadline --------------------------------------------------------------------

struct CasoPrazo {
    const char* dataMovimento;
    bool pergunta;
};

class PrazoCancelamento : public CancFatTeste, public ::testing::WithParamInterface<CasoPrazo> {};

// Billed on the 10th with 3 days: the 10th to the 12th pass, the 13th asks.
TEST_P(PrazoCancelamento, TresDiasAPartirDoFaturamento)
{
    // The deadline is set before the order is loaded, but the movement date is moved only after
    // it, so the loading is the same in all cases and only the check sees the later day.
    parafat(3);
    ASSERT_TRUE(carregaPedido());
    dialogos.limpar();
    ValoresLogin().DataMovimento = QString::fromLatin1(GetParam().dataMovimento);
    // No answer is queued, so the fake permission dialog refuses. That makes the result false
    // whenever the question is asked, and a refusal leaves no log row.
    EXPECT_EQ(motor->FValidaPrazoCancelamento(), !GetParam().pergunta);
    if (GetParam().pergunta)
        EXPECT_THAT(dialogos.textos(), ElementsAre(kPrazoPedido));
    else
        EXPECT_THAT(liberacao.pedidos, IsEmpty());
    EXPECT_EQ(movlog(), 0);
}

// The billing day counts as the first of the three, so the 10th, 11th and 12th are free. The 13th
// is 3 days after the 10th and is the first to ask.
INSTANTIATE_TEST_SUITE_P(Dias, PrazoCancelamento,
                         ::testing::Values(CasoPrazo{"10/12/2026", false}, CasoPrazo{"11/12/2026", false},
                                           CasoPrazo{"12/12/2026", false}, CasoPrazo{"13/12/2026", true}));

TEST_F(CancFatTeste, PrazoVencidoLiberadoGravaUmaAuditoria)
{
    parafat(3);
    ASSERT_TRUE(carregaPedido());
    ValoresLogin().DataMovimento = u"13/12/2026"_s;
    // One queued yes, which the fake gives in the name of GERENTE. The audit text must name that
    // user and not JOAO, who is logged in.
    liberacao.respostas = {true};
    EXPECT_TRUE(motor->FValidaPrazoCancelamento());
    EXPECT_THAT(liberacao.pedidos, ElementsAre(u"CANCELAFATURAMENTOAPOSPRAZO"_s));
    EXPECT_EQ(movlog(u"PEDIDOC"_s), 1);
    EXPECT_EQ(banco.valor(u"SELECT OBSERVACAO FROM MOVLOG"_s).toString(),
              u"Usuário GERENTE liberou o cancelamento."_s);
    // The key is branch 01, type 51 and code 00000001 put together without separators.
    EXPECT_EQ(banco.valor(u"SELECT CHAVE FROM MOVLOG"_s).toString(), u"015100000001"_s);
}

TEST_F(CancFatTeste, PrazoVencidoRecusadoNaoGravaNada)
{
    parafat(3);
    ASSERT_TRUE(carregaPedido());
    ValoresLogin().DataMovimento = u"13/12/2026"_s;
    liberacao.respostas = {false};
    EXPECT_FALSE(motor->FValidaPrazoCancelamento());
    EXPECT_EQ(movlog(), 0);
}

TEST_F(CancFatTeste, UsuarioQueCancelaAposPrazoNaoEPerguntado)
{
    parafat(3);
    // The user's own right replaces the manager's password: ten days after the billing the check
    // passes without asking anybody.
    banco.executar(u"UPDATE CADUSUA SET CANCELAFATURAMENTOAPOSPRAZO = 1"_s);
    ASSERT_TRUE(carregaPedido());
    ValoresLogin().DataMovimento = u"20/12/2026"_s;
    EXPECT_TRUE(motor->FValidaPrazoCancelamento());
    EXPECT_THAT(liberacao.pedidos, IsEmpty());
}

// --- the reason for service invoices --------------------------------------------------

struct CasoMotivo {
    int prefeitura;
    int tamanho;
    const char* mensagem;  // empty: accepted
};

class MotivoServico : public CancFatTeste, public ::testing::WithParamInterface<CasoMotivo> {};

TEST_P(MotivoServico, TamanhoAceitoPelaPrefeitura)
{
    const CasoMotivo c = GetParam();
    banco.executar(u"INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA) VALUES ('01', %1)"_s.arg(c.prefeitura));
    cria();
    // Two blanks on each side make a reason of 15 letters 19 characters long, which would pass the
    // minimum if the blanks were counted. The field itself must come back trimmed.
    visao.textos[u"Motivo"_s] = u"  "_s + QString(c.tamanho, u'x') + u"  "_s;
    const bool aceito = motor->FValidaMotivoServico();
    EXPECT_EQ(visao.textos[u"Motivo"_s].size(), c.tamanho);
    // An empty expected message starts with the terminating zero, so this is false for the
    // accepted cases.
    if (*c.mensagem) {
        EXPECT_FALSE(aceito);
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        EXPECT_EQ(visao.foco, u"Motivo"_s);
    } else {
        EXPECT_TRUE(aceito);
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

const char kCurto[] = "O motivo de cancelamento deverá ter mais de 15 caracteres.";
const char kLongo[] = "O motivo de cancelamento deverá ter no máximo 80 caracteres.";

// For values 3 and 6 the accepted length runs from 16 to 80: 15 is too short and 81 too long.
// Value 7 is tried only at 80, which passes. Values 1 and 5 take 5 and 100 characters, so neither
// limit holds for them.
INSTANTIATE_TEST_SUITE_P(Casos, MotivoServico,
                         ::testing::Values(CasoMotivo{3, 15, kCurto}, CasoMotivo{3, 16, ""}, CasoMotivo{3, 80, ""},
                                           CasoMotivo{3, 81, kLongo}, CasoMotivo{6, 15, kCurto},
                                           CasoMotivo{6, 81, kLongo}, CasoMotivo{7, 80, ""},
                                           CasoMotivo{1, 5, ""}, CasoMotivo{5, 100, ""}));

// --- the run --------------------------------------------------------------------------

// A loaded order the manager may cancel, with one stock movement.
class ExecucaoCancFat : public CancFatTeste {
protected:
    // The right to cancel after the deadline keeps the permission question out of these tests. The
    // two stock movements share the document but differ in type and product, 51 with 000001 and 06
    // with 000002, so the recorded reversal tells which type the engine chose.
    void SetUp() override
    {
        CancFatTeste::SetUp();
        banco.executar(u"UPDATE CADUSUA SET CANCELAFATURAMENTOAPOSPRAZO = 1"_s);
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, "
                       "CODOPER, CANCELADO, DT_EMISSAO) VALUES ('01', '00000010', '1', '00000001', '51', "
                       "'00000001', '001', 'N', '2026-12-10')"_s);
        banco.executar(u"INSERT INTO MVGERAL (CODEMPRESA, TIPOMOV, CODPROD, CODGRADE, DOCUMENTO, TIPOAGENTE, "
                       "DT_MOVIMENTO, CODIGOAGENTE) VALUES ('01', '51', '000001', '0000', '00000001', 'C', '2026-12-10', "
                       "'00000001')"_s);
        banco.executar(u"INSERT INTO MVGERAL (CODEMPRESA, TIPOMOV, CODPROD, CODGRADE, DOCUMENTO, TIPOAGENTE, "
                       "DT_MOVIMENTO, CODIGOAGENTE) VALUES ('01', '06', '000002', '0000', '00000001', 'C', '2026-12-10', "
                       "'00000001')"_s);
    }
    void executa()
    {
        // The handler is called directly because a click on a disabled button would do nothing,
        // and JOAO has no level that enables OK.
        motor->BtOkClick();
    }
};

TEST_F(ExecucaoCancFat, CancelaEEstornaOEstoqueDoTipoDoPedido)
{
    ASSERT_TRUE(carregaPedido());
    executa();
    EXPECT_EQ(banco.valor(u"SELECT FATURADO FROM PEDIDOC WHERE TIPOPEDIDO = '51'"_s).toString(), u"N"_s);
    // Operation 001 has type '2', so the movements reversed are those of the order's own type and
    // the 06 one is left alone.
    EXPECT_THAT(cancela.estornos, ElementsAre(u"51/000001"_s));
    EXPECT_TRUE(cancela.opcoes.PreVenda && cancela.opcoes.SemPermissao && cancela.opcoes.Regerar
                && cancela.opcoes.AcaoCancelamento);
    EXPECT_FALSE(cancela.opcoes.PorNota || cancela.opcoes.RetornaNumeracao);
    EXPECT_EQ(visao.textos[u"CodPedido"_s], QString());
    // Key preview is switched off while the run lasts and on again at its end.
    EXPECT_EQ(visao.previas, (QList<bool>{false, true}));
}

TEST_F(ExecucaoCancFat, OperacaoDeTipoAEstornaMovimentos06)
{
    // With operation type 'A' the engine looks for movements of type 06 instead of the order's 51,
    // so the other product is reversed.
    banco.executar(u"UPDATE CDOPERC SET TPOPERACAO = 'A'"_s);
    ASSERT_TRUE(carregaPedido());
    executa();
    EXPECT_THAT(cancela.estornos, ElementsAre(u"06/000002"_s));
}

TEST_F(ExecucaoCancFat, FalhaNoEstornoDesfazTudoEDeixaSoOCancFat)
{
    // The reversal runs after the cancellation has already changed the order, so this failure
    // comes halfway and shows whether both share one transaction.
    cancela.falhaEstorno = true;
    ASSERT_TRUE(carregaPedido());
    try {
        executa();
        FAIL() << "a falha do estorno não chegou ao usuário";
    } catch (const EMovanta& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("Falha no estorno do estoque."));
    }
    // The order is billed again and both movements are still there. Of the log only the CANCFAT
    // row outlives the rollback, so the attempt itself stays on record.
    EXPECT_EQ(banco.valor(u"SELECT FATURADO FROM PEDIDOC WHERE TIPOPEDIDO = '51'"_s).toString(), u"S"_s);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM MVGERAL"_s).toInt(), 2);
    EXPECT_EQ(movlog(), 1);
    EXPECT_EQ(movlog(u"CANCFAT"_s), 1);
    // The screen must be usable after the exception: the exit button is enabled and key preview is
    // back on.
    EXPECT_TRUE(visao.Habilitado(u"BtSair"_s));
    EXPECT_EQ(visao.previas.last(), true);
}

TEST_F(ExecucaoCancFat, CancelamentoRecusadoNaoEstornaNemGravaAdiados)
{
    banco.executar(u"INSERT INTO COMPPEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FLAG, PONTOBONUS) "
                   "VALUES ('01', '51', '00000001', '00000001', 'N', 7)"_s);
    // The service answers no without throwing. The engine must then skip the reversal and the
    // changes it had put off, yet still clear the screen.
    cancela.cancela = false;
    ASSERT_TRUE(carregaPedido());
    executa();
    EXPECT_THAT(cancela.estornos, IsEmpty());
    // The bonus reset waits for the run, and the run kept nothing.
    EXPECT_EQ(banco.valor(u"SELECT PONTOBONUS FROM COMPPEDIDOC"_s).toInt(), 7);
    EXPECT_EQ(visao.textos[u"CodPedido"_s], QString());
}

TEST_F(ExecucaoCancFat, BonusZeradoComOCancelamento)
{
    banco.executar(u"INSERT INTO COMPPEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FLAG, PONTOBONUS) "
                   "VALUES ('01', '51', '00000001', '00000001', 'N', 7)"_s);
    ASSERT_TRUE(carregaPedido());
    executa();
    // The same bonus of 7 that survives a refused run is set to 0 when the cancellation goes
    // through.
    EXPECT_EQ(banco.valor(u"SELECT PONTOBONUS FROM COMPPEDIDOC"_s).toInt(), 0);
}

// With blind conference the delivery history is written after the
// cancellation is kept: its failure undoes only the history and is told.
TEST_F(ExecucaoCancFat, LogDaConferenciaCegaFalhaSemDesfazerOCancelamento)
{
    parametro(u"PARAPDV"_s, u"USACONFCEGAPDV"_s, u"'S'"_s);
    banco.executar(u"UPDATE PEDIDOC SET CONFERIDO = 'S' WHERE TIPOPEDIDO = '51'"_s);
    // The trigger makes any insert into the delivery history fail inside the database, the only
    // way here to break that step without touching the steps before it.
    banco.executar("CREATE EXCEPTION E_LOG_TESTE 'historico recusado'");
    banco.executar("CREATE TRIGGER T_LOG_TESTE FOR LOGPEDIDOENTREGA BEFORE INSERT AS BEGIN "
                   "EXCEPTION E_LOG_TESTE; END");
    ASSERT_TRUE(carregaPedido());
    dialogos.limpar();
    executa();
    // The first letter is FATURADO, now 'N' because the cancellation was kept. The second is
    // CONFERIDO, still 'S' because its reset is undone along with the history row.
    EXPECT_EQ(banco.valor(u"SELECT FATURADO || CONFERIDO FROM PEDIDOC WHERE TIPOPEDIDO = '51'"_s).toString(),
              u"NS"_s);
    EXPECT_THAT(cancela.estornos, ElementsAre(u"51/000001"_s));
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM LOGPEDIDOENTREGA"_s).toInt(), 0);
    ASSERT_EQ(dialogos.textos().size(), 1);
    const QString aviso = dialogos.textos().first();
    EXPECT_TRUE(aviso.startsWith(u"Ocorreu um erro durante a gravação do log:\r"_s)) << aviso.toStdString();
    // The database's own text must appear between the fixed opening and closing of the warning, so
    // the operator can see the cause.
    EXPECT_THAT(aviso.toStdString(), HasSubstr("historico recusado"));
    EXPECT_TRUE(aviso.endsWith(u"\rA operação de gravação do log será cancelada."_s)) << aviso.toStdString();
    EXPECT_EQ(visao.textos[u"CodPedido"_s], QString());
}

TEST_F(ExecucaoCancFat, LogDaConferenciaCegaGravadoAposOCancelamento)
{
    parametro(u"PARAPDV"_s, u"USACONFCEGAPDV"_s, u"'S'"_s);
    banco.executar(u"UPDATE PEDIDOC SET CONFERIDO = 'S' WHERE TIPOPEDIDO = '51'"_s);
    ASSERT_TRUE(carregaPedido());
    executa();
    // Without the failing trigger both flags end as 'N': the conference is reset in the same step
    // that writes the history row.
    EXPECT_EQ(banco.valor(u"SELECT FATURADO || CONFERIDO FROM PEDIDOC WHERE TIPOPEDIDO = '51'"_s).toString(),
              u"NN"_s);
    EXPECT_EQ(banco.valor(u"SELECT HISTORICO FROM LOGPEDIDOENTREGA"_s).toString(), u"Nota fiscal cancelada"_s);
}

struct CasoSaldo {
    double saldo;
    const char* mensagem;  // empty: none
};

// Runs the whole cancellation on an order of type 55, once for each balance the seller may have on
// it.
class SaldoManga : public ExecucaoCancFat, public ::testing::WithParamInterface<CasoSaldo> {};

TEST_P(SaldoManga, AvisaCreditoOuDebitoDoVendedor)
{
    // The balance goes into the SQL as a number with a decimal point, while the warning is
    // expected with a comma.
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, DATAPEDIDO, "
                   "DATAFATURA, FATURADO, VALORSALDOMANGA) VALUES ('01', '55', '00000002', '00000001', '001', "
                   "'2026-12-10', '2026-12-10', 'S', %1)"_s.arg(GetParam().saldo));
    ASSERT_TRUE(carregaPedido(u"55"_s, u"2"_s));
    // Texts from loading are dropped, so only what the run says is compared.
    dialogos.limpar();
    executa();
    if (*GetParam().mensagem)
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(u"Este pedido gerou um "_s + QString::fromUtf8(GetParam().mensagem)
                                + u" como desconto de manga para o vendedor.\rCaso deseje alterar os valores do saldo "
                                  "do vendedor, efetue o ajuste manual após o mesmo efetuar a próxima descarga de "
                                  "pedidos."_s));
    else
        EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The sign chooses the word and is not shown: -12.5 is a debit of 12,50 and 1234.5 a credit of
// 1.234,50. The 0.0005, less than a cent, must give no warning.
INSTANTIATE_TEST_SUITE_P(Saldos, SaldoManga,
                         ::testing::Values(CasoSaldo{-12.5, "débito de R$ 12,50"},
                                           CasoSaldo{1234.5, "crédito de R$ 1.234,50"}, CasoSaldo{0.0005, ""}));

}  // namespace

namespace {

// The daylight-saving warning comes once a day for the installation.
TEST_F(CancFatTeste, AvisoDeHorarioDeVeraoUmaVezPorDia)
{
    // The warning depends on the real clock settings of the machine, which the fixed clock does
    // not change, so the test is skipped where daylight saving is in force.
    if (FHorarioVerao())
        GTEST_SKIP() << "o relógio desta máquina segue o horário de verão";
    cria();
    motor->PAvisaHorarioVerao();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(u"  Para um correto processamento da NF-e"_s));
    // A second call on the same day must stay silent, so the count remains at 1.
    motor->PAvisaHorarioVerao();
    EXPECT_EQ(dialogos.textos().size(), 1);
    // Only 23 hours have passed since the first warning, but the date is another one; the limit
    // goes by calendar day, not by 24 hours.
    relogio::fixar(QDateTime(QDate(2026, 12, 11), QTime(9, 0)));
    motor->PAvisaHorarioVerao();
    EXPECT_EQ(dialogos.textos().size(), 2);
}

}  // namespace

namespace {

struct CasoNFe {
    const char* valores;  // CHAVEACESSO, PROTOCOLO, STATUS as SQL; empty: no row
    const char* sufixo;   // empty: cancellable
};

// Checks whether an electronic invoice has the access key and protocol number a cancellation
// needs, with one COMPLNFE row or none.
class NFeCancelavel : public CancFatTeste, public ::testing::WithParamInterface<CasoNFe> {};

TEST_P(NFeCancelavel, ChaveEProtocoloDaAutorizacao)
{
    if (*GetParam().valores)
        banco.executar(u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO, PROTOCOLO, STATUS) VALUES "
                       "('01', '00000010', '1', %1)"_s.arg(QString::fromLatin1(GetParam().valores)));
    cria();
    // Set after cria(), so that whatever FormCreate decided about electronic invoices does not
    // matter here.
    motor->UtilizaNFe = true;
    // The series comes before the number in this call, the reverse of the column order in the
    // insert above.
    const bool cancelavel = motor->FValidaNFeCancelavel(u"01"_s, u"1"_s, u"00000010"_s);
    if (*GetParam().sufixo) {
        EXPECT_FALSE(cancelavel);
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Nota fiscal eletrônica não pode ser cancelada"_s
                                                   + QString::fromUtf8(GetParam().sufixo)));
    } else {
        EXPECT_TRUE(cancelavel);
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

// With no row at all both items are reported; with a row, the reason names the one that is empty.
// Status 'R' adds the rejection to the text when the protocol is empty, while 'A' names the
// protocol alone. Only a row with both key and protocol passes, and then nothing is shown.
INSTANTIATE_TEST_SUITE_P(
    Casos, NFeCancelavel,
    ::testing::Values(CasoNFe{"", ", pois não possui chave de acesso e número de protocolo."},
                      CasoNFe{"'', '123', 'A'", ", pois não possui chave de acesso."},
                      CasoNFe{"'3526', '', 'R'", ", pois está rejeitada e não possui número de protocolo."},
                      CasoNFe{"'3526', '', 'A'", ", pois não possui número de protocolo."},
                      CasoNFe{"'3526', '135', 'A'", ""}));

}  // namespace

}  // namespace teste_sales_cancelform_motor_canc_fat_test
