// The file-exchange card-payment driver against the TEF manager's stand-in:
// the requests it writes, the answers it reads, the confirmation and the
// recovery of a transaction left open, and the failures of the manager.
#include "platform/win1252.h"
#include "tef_teste.h"

#include <gmock/gmock.h>

namespace teste_sales_tef_tef_discado_test {

using namespace Qt::Literals::StringLiterals;

using tefTeste::ProgramaTef;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class TefDiscado : public ProgramaTef {};

const QStringList kAprovada{u"000-000 = CRT"_s, u"001-000 = 77"_s, u"009-000 = 0"_s};

}  // namespace

// A sale of 0.05 goes as "005" and is approved with its receipt, which waits
// for the confirmation: CNF answers the identification plus one. The sale's
// cancellation goes with the amount in plain cents and, not confirmed, tells
// the operator the network, document and amount.
TEST_F(TefDiscado, SaleConfirmedThenCancellationNotConfirmed)
{
    iniciaGerenciador(u"aprova"_s);
    TTefDiscado tef(tempos);
    ASSERT_TRUE(tef.FRealizaTransacao(1, u"0000000041"_s, u"000123"_s, 0.05));
    EXPECT_THAT(ultimoPedido(u"CRT"_s), ElementsAre(u"000-000 = CRT"_s, u"001-000 = 0000000041"_s,
                                                     u"002-000 = 000123"_s, u"003-000 = 005"_s, u"999-999 = 0"_s));
    EXPECT_EQ(tef.StatusTransacao, 0);
    EXPECT_DOUBLE_EQ(tef.Valor, 0.05);
    EXPECT_EQ(tef.NomeRede, u"REDE SIMULADA"_s);
    EXPECT_EQ(tef.CodigoAutorizacao.size(), 6);
    EXPECT_THAT(tef.Comprovante, ElementsAre(u"REDE SIMULADA"_s, u"DOC:"_s + tef.NumeroDocumento + u" AUT:"_s
                                                 + tef.CodigoAutorizacao, u"VALOR 005"_s));
    EXPECT_EQ(tef.ComprovanteLoja, tef.Comprovante);
    QString documento;
    tef.FRetornaDocumento(documento);
    EXPECT_EQ(documento, tef.NumeroDocumento);
    // The receipt waits: the message goes in the timed window, not in a box.
    EXPECT_THAT(textos(), IsEmpty());
    ASSERT_EQ(janelas.size(), 1);
    EXPECT_EQ(janelas[0].value(0), u"    TRANSACAO APROVADA"_s);
    EXPECT_TRUE(existe(TTefDiscado::ArquivoMarcador()));
    EXPECT_TRUE(existe(TTefDiscado::ArquivoBackup(1)));

    ASSERT_TRUE(tef.FConfirmaTransacao(1));
    const QStringList cnf = ultimoPedido(u"CNF"_s);
    ASSERT_GE(cnf.size(), 3);
    EXPECT_EQ(cnf[0], u"000-000 = CNF"_s);
    EXPECT_EQ(cnf[1], u"001-000 = 0000000042"_s);
    EXPECT_THAT(cnf, Contains(u"010-000 = REDE SIMULADA"_s));
    EXPECT_THAT(cnf, Contains(u"012-000 = "_s + documento));
    EXPECT_EQ(cnf.back(), u"999-999 = 0"_s);
    EXPECT_FALSE(existe(TTefDiscado::ArquivoMarcador()));
    EXPECT_FALSE(existe(TTefDiscado::ArquivoBackup(1)));
    EXPECT_FALSE(existe(TTefDiscado::ArquivoResposta(1)));

    ASSERT_TRUE(tef.FCancelaTransacao(1, u"0000000041"_s, 0.05, u"REDE SIMULADA"_s, documento, QDate(2026, 12, 31),
                                      u"10:20:30"_s));
    EXPECT_THAT(ultimoPedido(u"CNC"_s),
                ElementsAre(u"000-000 = CNC"_s, u"001-000 = 0000000042"_s, u"003-000 = 5"_s,
                            u"010-000 = REDE SIMULADA"_s, u"012-000 = "_s + documento, u"022-000 = 31122026"_s,
                            u"023-000 = 102030"_s, u"999-999 = 0"_s));
    ASSERT_TRUE(tef.FNaoConfirmaTransacao(1));
    const QStringList ncn = ultimoPedido(u"NCN"_s);
    ASSERT_GE(ncn.size(), 2);
    EXPECT_EQ(ncn[1], u"001-000 = 0000000043"_s);
    EXPECT_FALSE(ncn.join(u'\n').contains(u"002-000"_s)) << "NCN carries no coupon";
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas[0].tipo, u"Informação"_s);
    EXPECT_EQ(caixas[0].texto, u"Última transação TEF foi cancelada.\rRede: REDE SIMULADA\rDocumento: "_s
                                   + tef.NumeroDocumento + u"\rValor: 0,05"_s);
    EXPECT_FALSE(existe(TTefDiscado::ArquivoMarcador()));
}

// A manager that does not run, one that refuses and one that never answers:
// the sale fails with the operator told, and no transaction stays open. A
// wait for the answer is bounded: the operator may wait on once and then
// give up.
TEST_F(TefDiscado, FailuresOfTheManagerLeaveNoOpenTransaction)
{
    struct Caso {
        QString modo;
        QList<int> respostas;
        QStringList esperadas;
    };
    const QList<Caso> casos{
        {u"inativo"_s, {}, {u"TEF não está ativo"_s}},
        {u"recusa"_s, {}, {u"TRANSACAO NEGADA"_s}},
        {u"sem_resposta"_s,
         {RespostaTefSim},
         {TTefDiscado::PerguntaAguardar(), TTefDiscado::PerguntaAguardar(), QString()}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.modo.toStdString());
        iniciaGerenciador(caso.modo);
        caixas.clear();
        respostas.clear();
        for (const int r : caso.respostas)
            respostas.enqueue(r);
        TTefDiscado tef(tempos);
        EXPECT_FALSE(tef.FRealizaTransacao(1, u"0000000007"_s, {}, 12.34));
        EXPECT_EQ(textos(), caso.esperadas);
        EXPECT_TRUE(respostas.isEmpty());
        EXPECT_FALSE(existe(TTefDiscado::ArquivoMarcador()));
        EXPECT_NE(tef.StatusTransacao, 0);
        paraGerenciador();
    }
    EXPECT_THAT(ultimoPedido(u"CRT"_s), Contains(u"003-000 = 1234"_s));
}

// The program stops between the approval and the confirmation: the next sale
// is refused while the approved answer is pending, even when the manager has
// cleared its answer folder, until the confirmation settles it from the
// backup; then sales go through again.
TEST_F(TefDiscado, StopAfterApprovalBlocksTheNextSaleUntilRecovered)
{
    iniciaGerenciador(u"aprova"_s);
    {
        TTefDiscado antes(tempos);
        ASSERT_TRUE(antes.FRealizaTransacao(1, u"0000000041"_s, {}, 10.00));
    }
    QFile::remove(TTefDiscado::ArquivoResposta(1));
    const qsizetype tomados = pedidos().size();

    TTefDiscado depois(tempos);
    EXPECT_FALSE(depois.FRealizaTransacao(1, u"0000000050"_s, {}, 20.00));
    EXPECT_EQ(pedidos().size(), tomados) << "nothing is sent while a transaction is open";
    EXPECT_TRUE(depois.FVerificaTransacaoPendente());
    EXPECT_EQ(depois.Identificacao, u"0000000041"_s);

    // With the manager down, the confirmation is given up when the operator
    // says so, and the transaction stays open.
    paraGerenciador();
    ASSERT_FALSE(depois.FConfirmaTransacao(1));
    EXPECT_EQ(textos(), QStringList({u"Gerenciador padrão não está ativo"_s, TTefDiscado::PerguntaAguardar()}));
    EXPECT_TRUE(existe(TTefDiscado::ArquivoMarcador()));

    iniciaGerenciador(u"aprova"_s);
    ASSERT_TRUE(depois.FConfirmaTransacao(1));
    EXPECT_EQ(ultimoPedido(u"CNF"_s).value(1), u"001-000 = 0000000042"_s);
    EXPECT_FALSE(existe(TTefDiscado::ArquivoMarcador()));
    EXPECT_TRUE(depois.FRealizaTransacao(1, u"0000000050"_s, {}, 20.00));
    EXPECT_THAT(ultimoPedido(u"CRT"_s), Contains(u"003-000 = 2000"_s));
}

// A kind without a manager's folders (9, or a kind the installation has not
// mapped) is refused at once: no request, no endless prompt.
TEST_F(TefDiscado, KindWithoutFoldersIsRefused)
{
    TTefDiscado tef(tempos);
    EXPECT_FALSE(tef.FRealizaTransacao(9, u"0000000001"_s, {}, 5.00));
    EXPECT_EQ(textos(), QStringList{u"TEF não está ativo"_s});
    caixas.clear();
    EXPECT_FALSE(tef.FConfirmaTransacao(9));
    EXPECT_FALSE(tef.FNaoConfirmaTransacao(9));
    EXPECT_FALSE(tef.FModuloAdministrativo(9, u"0000000001"_s));
    EXPECT_THAT(textos(), IsEmpty());
    EXPECT_FALSE(existe(TTefDiscado::ArquivoMarcador()));
    EXPECT_FALSE(existe(programa.arquivo(u"INTPOS.001"_s)));
}

// The answer's fields as the recovery reads them back: amounts in cents or
// with a decimal comma, separate copies in place of the whole receipt, and a
// receipt without a document marker.
TEST_F(TefDiscado, AnswerFieldsAndReceiptCopies)
{
    struct Caso {
        const char* nome;
        QStringList linhas;
        double valor;
        QStringList comprovante;
        QStringList loja;
        QString documento;
    };
    const QList<Caso> casos{
        {"cents",
         kAprovada + QStringList{u"003-000 = 1234"_s, u"028-000 = 2"_s, u"029-001 = \"LINHA A\""_s,
                                 u"029-002 = DOC=000987 NSU"_s},
         12.34,
         {u"LINHA A"_s, u"DOC=000987 NSU"_s},
         {u"LINHA A"_s, u"DOC=000987 NSU"_s},
         u"000987"_s},
        {"decimal comma and copies",
         kAprovada + QStringList{u"003-000 = 12,34"_s, u"028-000 = 1"_s, u"029-001 = \"INTEIRO\""_s,
                                 u"712-000 = 1"_s, u"713-001 = \"VIA CLIENTE\""_s, u"714-000 = 1"_s,
                                 u"715-001 = \"VIA LOJA\""_s},
         12.34,
         {u"VIA CLIENTE"_s},
         {u"VIA LOJA"_s},
         u"0"_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QFile(TTefDiscado::ArquivoMarcador()).open(QIODevice::WriteOnly);
        escreveResposta(caso.linhas + QStringList{u"999-999 = 0"_s});
        TTefDiscado tef(tempos);
        ASSERT_TRUE(tef.FVerificaTransacaoPendente());
        EXPECT_DOUBLE_EQ(tef.Valor, caso.valor);
        EXPECT_EQ(tef.Comprovante, caso.comprovante);
        EXPECT_EQ(tef.ComprovanteLoja, caso.loja);
        QString documento;
        tef.FRetornaDocumento(documento);
        EXPECT_EQ(documento, caso.documento);
        QFile::remove(TTefDiscado::ArquivoMarcador());
        QFile::remove(TTefDiscado::ArquivoBackup(1));
    }
}

// With the trace on, the driver's steps are written to MOVANTAECF.LOG.
TEST_F(TefDiscado, TraceOfTheSteps)
{
    programa.escrever(u"MovantaECF.Ini"_s, u"[LOCALCONFIG]\nLOG=SIM\n"_s);
    TTefDiscado tef(tempos);
    EXPECT_FALSE(tef.FRealizaTransacao(9, u"1"_s, {}, 1.00));
    QFile log(programa.arquivo(u"MOVANTAECF.LOG"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = plataforma::win1252::decodificar(log.readAll());
    EXPECT_TRUE(texto.contains(u"Início da função de Realização de Transação.\r\n"_s));
    EXPECT_TRUE(texto.contains(u"Início da função de Verificação de Transação Pendente."_s));
}

}  // namespace teste_sales_tef_tef_discado_test
