// The invoice issuer around a goods invoice's save: the number and series it
// draws, the hand-off to the NF-e send form with the reading of its answer,
// the undoing of a billing whose send failed, and the fiscal-printer
// registers written on an installation that keeps them.
#include "access/sessao/sessao.h"
#include "core/conexao/transacoes.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/complementos/complnfe.h"
#include "model/fiscal/emissao/execucao_emissao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "emissor_nf_teste.h"
#include "servicos_emissao_falsos.h"
#include "support/maquina_teste.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_emissao_emissor_nf_envio_test {

namespace {

// Drives the issuer against a test database, with fake or missing services around it, and checks
// three places: what the call returned or threw, what the tables hold, and what the services were
// asked to do. The numbering tests seed NUMERACAOSERIENFE, draw with GeraProximoNumero and read
// the counter back through banco, which shows whether the draw was committed or still belonged to
// the caller's transaction. The sending tests build a small sale, call TransmiteNFe and then look
// at the recorded sends, the cancellations and the sale's own undone flag. The issuer is a shared
// instance, so state such as "a send has started" lasts until destruirInstancia.
const QString kLimite = QStringLiteral(
    "Foi atingido o limite máximo de numeração de nota para a série utilizada.\r\n"
    "Deverá ser realizada a alteração da série, reiniciando a numeração.\r\n"
    "Para isto, acesse o menu: NF-e/Gerenciar Séries NF-e.");
// Compared whole with the exception text, so the single \r between the two sentences matters; the
// limit message above uses \r\n.
const QString kSemSerie = QStringLiteral(
    "Série e numeração de Nf-e não configurado para a filial logada.\r"
    "Acesse o menu NF-e/Gerenciamento de Séries NF-e para configurar.");

class EmissorEnvio : public TesteEmissorNF {
protected:
    // Seeds the last number used, not the next one: a row with 41 makes the next draw 42.
    void numeracao(const char* Serie, int Numero)
    {
        banco.executar(QStringLiteral("INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE, NUMERO) VALUES ('01', '%1', %2)")
                           .arg(QLatin1String(Serie))
                           .arg(Numero));
    }
    // Reads the counter through banco. A row written by the caller's open transaction on cn() does
    // not show there, so a changed value means that the draw was committed.
    int numero(const char* Serie)
    {
        return valor(QStringLiteral("SELECT NUMERO FROM NUMERACAOSERIENFE WHERE SERIE = '%1'").arg(QLatin1String(Serie)))
            .toInt();
    }

    // Invoice 00000123 series "1" of order 55/00000001, billed alone.
    static std::unique_ptr<TVendaNF> nota()
    {
        auto v = std::make_unique<TVendaNF>();
        v->vCabecalho->SetCodempresa(QStringLiteral("01"));
        v->vCabecalho->SetTipopedido(QStringLiteral("55"));
        v->vCabecalho->SetCodpedido(QStringLiteral("00000001"));
        v->Numnf = QStringLiteral("00000123");
        v->Serie = QStringLiteral("1");
        return v;
    }
    // Gives the sale an order collection holding order 00000002, next to the 00000001 of its
    // header. With the collection set, an undo names the invoice by number and series instead of
    // by order.
    static void variosPedidos(TVendaNF& V)
    {
        V.Pedidos = std::make_shared<TColPedidoc>();
        auto p = std::make_unique<TPedidoc>();
        p->SetCodempresa(QStringLiteral("01"));
        p->SetTipopedido(QStringLiteral("55"));
        p->SetCodpedido(QStringLiteral("00000002"));
        V.Pedidos->Add(std::move(p));
    }
};

}  // namespace

// The station's own series wins over the branch's other one: machine CAIXA1 with disk HD9 is tied
// to series "2", so series "1" stays at 5. The first draw takes 9999998 to 9999999, the last
// number available, and the second one must fail.
TEST_F(EmissorEnvio, ProximoNumeroPelaSerieDaEstacaoAteOLimite)
{
    MaquinaDeTeste maquina(QStringLiteral("CAIXA1"));
    maquina.serieHD = QStringLiteral("HD9");
    numeracao("1", 5);
    numeracao("2", 9999998);
    banco.executar("INSERT INTO SERIESNFMAQUINA (CODEMPRESA, SERIE, NOMEMAQUINA, SERIALHD) "
                   "VALUES ('01', '2', 'CAIXA1', 'HD9')");

    TVendaNF v;
    emissor()->GeraProximoNumero(v);
    // The number is padded with zeros to eight digits, so the seven-digit 9999999 gets one leading
    // zero.
    EXPECT_EQ(v.Numnf, QStringLiteral("09999999"));
    EXPECT_EQ(v.Serie, QStringLiteral("2"));
    EXPECT_EQ(numero("2"), 9999999);
    EXPECT_EQ(numero("1"), 5);
    // Called with no transaction open, the draw leaves none behind.
    EXPECT_FALSE(cn()->InTransaction());

    // At the limit nothing is stored; the caller's run is left to the caller.
    PIniciaTransacao(cn(), 1);
    // A write of the caller's own goes into the open transaction before the failing draw, to show
    // whose rollback removes it.
    TSQLQuery doChamador(cn());
    doChamador.SQL() << QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000099', 'DO CHAMADOR')");
    doChamador.ExecSQL();
    TVendaNF limite;
    try {
        emissor()->GeraProximoNumero(limite);
        FAIL() << "numerada além do limite";
    } catch (const Exception& e) {
        EXPECT_EQ(MensagemDe(e), kLimite);
    }
    // The failed draw must not close a transaction it did not open; the cancel on the next line is
    // the caller's.
    EXPECT_TRUE(cn()->InTransaction());
    PCancelaTransacao(cn(), 1);
    EXPECT_EQ(numero("2"), 9999999);
    // The sale is left without a number on failure, so it cannot go on with one that was not
    // stored.
    EXPECT_TRUE(limite.Numnf.isEmpty());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE = '00000099'").toInt(), 0);
}

// Drawn inside a billing run, the number is kept at once (the invoice goes
// out with it) and the run's own writes wait for the run: its rollback takes
// them away and leaves the number taken.
TEST_F(EmissorEnvio, NumeroTomadoNoMeioDoFaturamentoFicaEOFaturamentoNao)
{
    // This machine has no row in SERIESNFMAQUINA, so the draw falls to the branch's series "3".
    MaquinaDeTeste maquina(QStringLiteral("OUTRA"));
    numeracao("3", 41);
    PIniciaTransacao(cn(), 1);
    TSQLQuery doChamador(cn());
    doChamador.SQL() << QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000099', 'DO CHAMADOR')");
    doChamador.ExecSQL();
    TVendaNF v;
    emissor()->GeraProximoNumero(v);
    EXPECT_EQ(v.Numnf, QStringLiteral("00000042"));
    EXPECT_TRUE(cn()->InTransaction());
    EXPECT_EQ(numero("3"), 42);
    // The caller's row is invisible to this read because it is uncommitted. The 42 read just
    // before was visible, so the number was committed apart from the run while the run stayed
    // open.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE = '00000099'").toInt(), 0);
    PCancelaTransacao(cn(), 1);
    EXPECT_EQ(numero("3"), 42);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE = '00000099'").toInt(), 0);
}

// Inside a billing run that takes its commit point before the send, the
// number is written in the run: its rollback gives the number back.
TEST_F(EmissorEnvio, NumeroTomadoDentroDaExecucaoVoltaComORollback)
{
    MaquinaDeTeste maquina(QStringLiteral("OUTRA"));
    numeracao("3", 41);
    // Being handed a run is what changes the draw: with this argument the number is written in the
    // caller's transaction. The commit point does nothing here, so nothing is confirmed before the
    // rollback.
    struct : IExecucaoEmissao {
        void PontoDeConfirmacao() override {}
    } execucao;
    PIniciaTransacao(cn(), 1);
    TVendaNF v;
    emissor()->GeraProximoNumero(v, &execucao);
    EXPECT_EQ(v.Numnf, QStringLiteral("00000042"));
    EXPECT_TRUE(cn()->InTransaction());
    PCancelaTransacao(cn(), 1);
    // Back to 41, so the next draw would give 42 again. Without the run argument the same rollback
    // leaves 42.
    EXPECT_EQ(numero("3"), 41);
}

// Covers the order of the search: no station series and no branch series gives the configuration
// message, and once the branch has series "3" at 41 the same station draws 42 from it.
TEST_F(EmissorEnvio, SemSerieDaEstacaoUsaADaFilialESemNenhumaFalha)
{
    MaquinaDeTeste maquina(QStringLiteral("OUTRA"));
    {
        TVendaNF v;
        try {
            emissor()->GeraProximoNumero(v);
            FAIL() << "numerada sem série";
        } catch (const Exception& e) {
            EXPECT_EQ(MensagemDe(e), kSemSerie);
        }
        // The failure for lack of a series also leaves no transaction open.
        EXPECT_FALSE(cn()->InTransaction());
    }
    numeracao("3", 41);
    TVendaNF v;
    emissor()->GeraProximoNumero(v);
    EXPECT_EQ(v.Numnf, QStringLiteral("00000042"));
    EXPECT_EQ(v.Serie, QStringLiteral("3"));
    EXPECT_EQ(numero("3"), 42);
}

// A sale with TipoNota 1 takes its number from a database generator and its series from the
// branch's service series, leaving the counters of NUMERACAOSERIENFE alone. Series "1" is seeded
// with 10 to prove that it does not move.
TEST_F(EmissorEnvio, NFSeNumeradaPeloGeneratorDaFilialNaSerieDeServico)
{
    numeracao("1", 10);
    // GEN_ID with a step of 0 reads the generator without advancing it. Expected numbers are
    // counted from this value because a generator is not reset by a rollback.
    const int antes = valor("SELECT GEN_ID(GEN_NUMERONFSE01, 0) FROM RDB$DATABASE").toInt();
    TVendaNF v;
    v.TipoNota = 1;
    emissor()->GeraProximoNumero(v);
    EXPECT_EQ(v.Serie, QStringLiteral("A"));
    // Eight digits filled with zeros: if the generator stood at 7, the invoice gets 00000008.
    EXPECT_EQ(v.Numnf, QStringLiteral("%1").arg(antes + 1, 8, 10, QLatin1Char('0')));
    EXPECT_EQ(numero("1"), 10);

    banco.executar("UPDATE FILIAIS SET SERIEFILIAISSERVICO = 'E' WHERE CODEMPRESA = '01'");
    // The branch is set on the session again after the UPDATE, and the next draw then uses series
    // "E". The generator goes on counting across the change of series, hence antes + 2.
    TSessao::get()->DefineFilial(QStringLiteral("01"));
    TVendaNF outra;
    outra.TipoNota = 1;
    emissor()->GeraProximoNumero(outra);
    EXPECT_EQ(outra.Serie, QStringLiteral("E"));
    EXPECT_EQ(outra.Numnf, QStringLiteral("%1").arg(antes + 2, 8, 10, QLatin1Char('0')));
}

// Runs one send per row and checks how the form's answer becomes a result, an exception, an undone
// billing or the contingency flag.
TEST_F(EmissorEnvio, RespostasDoEnvioDaNFe)
{
    // Two wordings of the same failure, bare and wrapped in the XML message. Both must come out as
    // the short "Nó Raiz", and the line breaks are part of the text being matched.
    const QString semRaiz = QStringLiteral("Falha de validação: documento não contém exatamente um nó raiz.\r\n\r\n");
    const QString semRaizXml = QStringLiteral(
        "Não foi possível gerar o XML.\r\r Avaliar a mensagem abaixo:\r\nFalha de validação: documento não contém "
        "exatamente um nó raiz.\r\n\r\n\rOperação Cancelada.");
    // A row with excecao filled expects a throw, so its resultado and contingencia are not
    // compared. Likewise completo counts only where desfeitos is not zero.
    struct Caso {
        QString resposta;
        QString falha;      // raised by the send form itself
        bool resultado;
        bool contingencia;
        QString excecao;    // empty: none
        int desfeitos;      // billing cancellations asked for
        bool completo;
    };
    // Four outcomes stand out. The empty answer is success. "Saiu", contingency and a lost
    // connection return False and keep the billing. A rejection or root error throws and undoes it
    // completely, while a denial or "Inconsistencia" throws and undoes it with Completo False. A
    // Danfe failure throws but undoes nothing.
    const Caso casos[] = {
        {QString(), QString(), true, false, QString(), 0, false},
        {QStringLiteral("Saiu"), QString(), false, false, QString(), 0, false},
        {QStringLiteral("Contigencia"), QString(), false, true, QString(), 0, false},
        {QStringLiteral("Falha de comunicação com a internet."), QString(), false, false, QString(), 0, false},
        {semRaiz, QString(), false, false, QStringLiteral("Nó Raiz"), 1, true},
        {semRaizXml, QString(), false, false, QStringLiteral("Nó Raiz"), 1, true},
        {QStringLiteral("Rejeição: 539"), QString(), false, false, QStringLiteral("Rejeição: 539"), 1, true},
        {QStringLiteral("Uso Denegado"), QString(), false, false, QStringLiteral("Uso Denegado"), 1, false},
        {QString(), QStringLiteral("Nota denegada pela SEFAZ"), false, false,
         QStringLiteral("Nota denegada pela SEFAZ"), 1, false},
        {QStringLiteral("Falha ao gerar o Danfe"), QString(), false, false, QStringLiteral("Falha ao gerar o Danfe"), 0,
         false},
        {QStringLiteral("Inconsistencia"), QString(), false, false, QStringLiteral("Inconsistencia"), 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.resposta + c.falha).toStdString());
        // Made anew for each row, so the recorded sends and cancellations counted below belong to
        // this row alone.
        ServicosEmissaoFalsos servicos;
        servicos.resposta = c.resposta;
        servicos.falhaEnvio = c.falha;
        // A new issuer has started no send.
        TEmissorNFBO::destruirInstancia();
        ASSERT_FALSE(emissor()->EnvioNFeIniciado());
        auto v = nota();
        // Starts as the opposite of what the row expects, so the check passes only if the call
        // really writes the flag: the contingency row starts False and must end True.
        bool contingencia = !c.contingencia;
        try {
            EXPECT_EQ(emissor()->TransmiteNFe(*v, 3, contingencia, QStringLiteral("TEXTO")), c.resultado);
            EXPECT_TRUE(c.excecao.isEmpty()) << "sem exceção";
            EXPECT_EQ(contingencia, c.contingencia);
        } catch (const Exception& e) {
            // Also catches an unexpected throw, since the row's text is then empty and does not
            // match. The opposite case, a throw that did not come, is caught by the isEmpty check
            // in the try block.
            EXPECT_EQ(MensagemDe(e), c.excecao);
        }
        // The mark is set even when the send itself raised an error, so it tells that a send was
        // started, not that it worked.
        EXPECT_TRUE(emissor()->EnvioNFeIniciado());
        ASSERT_EQ(servicos.envios.size(), 1u);
        const TEnvioNFe& envio = servicos.envios[0];
        EXPECT_EQ(QStringList({envio.NumNF, envio.Serie, envio.TipoPedido, envio.CodPedido, envio.Texto}),
                  QStringList({"00000123", "1", "55", "00000001", "TEXTO"}));
        EXPECT_EQ(envio.Opcao, 3);
        // True with the branch parameter left untouched; the test with IMPRIMEVENCIMENTOSDANFE at
        // 1 gets False.
        EXPECT_TRUE(envio.ImprimeVencimentos);
        // A fatal assertion, because the block below indexes the first cancellation.
        ASSERT_EQ(static_cast<int>(servicos.cancelamentos.size()), c.desfeitos);
        if (c.desfeitos) {
            const TCancelamentoFaturamento& d = servicos.cancelamentos[0];
            EXPECT_EQ(d.Completo, c.completo);
            // An invoice of a single order is undone by that order: the number and the reason go
            // empty.
            EXPECT_EQ(QStringList({d.CodEmpresa, d.TipoPedido, d.CodPedido, d.NumNF, d.Motivo}),
                      QStringList({"01", "55", "00000001", "", ""}));
            EXPECT_TRUE(v->GetFaturamentoDesfeito());
        }
    }
}

// "Inconsistencia" undoes the billing in the table of answers above. Here the invoice already has
// a protocol on record, so the same answer counts as success and the sale stays billed.
TEST_F(EmissorEnvio, InconsistenciaDeNotaAutorizadaNaoDesfazNada)
{
    banco.executar("UPDATE PARANFE SET CONSULTARNFE = 'S' WHERE CODEMPRESA = '01'");
    banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, PROTOCOLO, STATUS) "
                   "VALUES ('01', '00000123', '1', '135000000000001', 'A')");
    ServicosEmissaoFalsos servicos;
    servicos.resposta = QStringLiteral("Inconsistencia");
    auto v = nota();
    bool contingencia = true;
    EXPECT_TRUE(emissor()->TransmiteNFe(*v, 0, contingencia, QString()));
    EXPECT_FALSE(contingencia);
    EXPECT_TRUE(servicos.cancelamentos.empty());
    EXPECT_FALSE(v->GetFaturamentoDesfeito());
    // The sale now carries the protocol found in COMPLNFE, which nota() did not give it.
    EXPECT_EQ(v->GetComplnfe()->GetProtocolo(), QStringLiteral("135000000000001"));

    // Without a protocol the billing is undone, yet the answer stays False.
    banco.executar("UPDATE COMPLNFE SET PROTOCOLO = NULL");
    // The undo follows the changed row, although the sale was showing a protocol a moment before.
    // Its False cannot be read as "nothing was undone"; the sale's flag tells that.
    EXPECT_FALSE(emissor()->DesfazFaturamento(*v, true));
    ASSERT_EQ(servicos.cancelamentos.size(), 1u);
    EXPECT_TRUE(servicos.cancelamentos[0].Completo);
    EXPECT_TRUE(v->GetFaturamentoDesfeito());
}

// Combines two independent choices: the key used to undo an invoice that has an order collection,
// and the print options copied from the branch parameter and from the sale's Imprimir.
TEST_F(EmissorEnvio, NotaDeVariosPedidosDesfeitaPelaNotaEVencimentosPeloParametro)
{
    banco.executar("UPDATE PARANFE SET IMPRIMEVENCIMENTOSDANFE = 1 WHERE CODEMPRESA = '01'");
    ServicosEmissaoFalsos servicos;
    servicos.resposta = QStringLiteral("Rejeição: 204 Duplicidade de NF-e");
    auto v = nota();
    variosPedidos(*v);
    v->Imprimir = false;
    bool contingencia = false;
    EXPECT_THROW(emissor()->TransmiteNFe(*v, 0, contingencia, QString()), Exception);

    ASSERT_EQ(servicos.envios.size(), 1u);
    EXPECT_FALSE(servicos.envios[0].ImprimeVencimentos);
    EXPECT_FALSE(servicos.envios[0].Imprime);
    ASSERT_EQ(servicos.cancelamentos.size(), 1u);
    const TCancelamentoFaturamento& d = servicos.cancelamentos[0];
    // The order fields go empty and the number and series take their place, the reverse of the
    // single-order undo.
    EXPECT_EQ(QStringList({d.CodEmpresa, d.TipoPedido, d.CodPedido, d.NumNF, d.Serie}),
              QStringList({"01", "", "", "00000123", "1"}));
    EXPECT_EQ(d.Motivo,
              QStringLiteral("Cancelamento automatico devido a erro na transmissao da nota fiscal de servico eletronica."));
    EXPECT_TRUE(d.Completo);
    EXPECT_FALSE(d.Servico);
    EXPECT_TRUE(v->GetFaturamentoDesfeito());
}

// No fake is created, so the registry has no send service. The failure must not mark the sale as
// undone, since no cancellation took place.
TEST_F(EmissorEnvio, SemServicosRegistradosOEnvioFalhaENadaEDadoPorDesfeito)
{
    auto v = nota();
    bool contingencia = false;
    try {
        emissor()->TransmiteNFe(*v, 0, contingencia, QString());
        FAIL() << "enviada sem envio";
    } catch (const Exception& e) {
        EXPECT_EQ(MensagemDe(e), QStringLiteral("Rotina não implementada!"));
    }
    EXPECT_FALSE(v->GetFaturamentoDesfeito());
}

// The NF-e send registers on its own, without the cancellation or the NFS-e
// services: an authorised invoice needs nothing else.
TEST_F(EmissorEnvio, OEnvioDaNFeRegistradoSozinhoAutorizaANota)
{
    // Returns a default TRetornoEnvioNFe, which the issuer takes as an authorised send, and keeps
    // the numbers it was given.
    struct SoEnvio : IEnvioNFe {
        QStringList notas;
        TRetornoEnvioNFe EnviaNFe(const TEnvioNFe& Envio) override
        {
            notas << Envio.NumNF;
            return {};
        }
    } envio;
    // Declared after envio and so destroyed before it; the other way round the registration would
    // hold the address of a destroyed object.
    Registro<IEnvioNFe>::Substituicao registro(&envio);
    // Guards the premise: with a cancellation service registered, the test would not show that the
    // send can do without one.
    ASSERT_EQ(Registro<ICancelamentoFaturamento>::atual(), nullptr);
    auto v = nota();
    bool contingencia = true;
    EXPECT_TRUE(emissor()->TransmiteNFe(*v, 0, contingencia, QString()));
    EXPECT_FALSE(contingencia);
    EXPECT_EQ(envio.notas, QStringList{QStringLiteral("00000123")});
    EXPECT_FALSE(v->GetFaturamentoDesfeito());
}

// Sends the same sale twice: the first send succeeds and leaves one J1 record with two J2 items,
// and the second fails and must remove them.
TEST_F(EmissorEnvio, RegistrosDoECFGravadosComChaveEApagadosNaFalha)
{
    PastaProgramaTemporaria pasta;
    // This setting turns the registers on, and it has to be in place before the send.
    pasta.escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nRegistrosECFNotas=S\n"));
    banco.executar("UPDATE FILIAIS SET CGC = '12345678000199', SERIESINTEGRA = '7' WHERE CODEMPRESA = '01'");
    cenario.operacao = {{QStringLiteral("TPOPERACAO"), QStringLiteral("'A'")}};
    vendaImpostos::ProdutoImpostos cafe;
    cafe.descricao = QStringLiteral("CAFE");
    // Product fields are given as SQL literals, hence the inner quotes. The leading blank belongs
    // to the value and separates the words in "CAFE MOIDO".
    cafe.produto = {{QStringLiteral("DESCRICAO2"), QStringLiteral("' MOIDO'")}};
    vendaImpostos::ProdutoImpostos acucar;
    acucar.codigo = QStringLiteral("000002");
    acucar.preco = 10;
    acucar.quantidade = 3;
    auto v = venda({cafe, acucar});
    v->Numnf = QStringLiteral("00000123");
    v->Serie = QStringLiteral("1");
    v->DtEmissao = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    v->vCabecalho->SetDescontovlr(5);
    v->vCabecalho->SetOutrasdespesas(2);
    v->vItens->GetItem(0)->GetImpostos()->GetICMS()->SetAliquota(18);
    v->vItens->GetItem(1)->GetImpostos()->GetICMS()->SetCST(QStringLiteral("060"));
    v->vItens->GetItem(1)->GetImpostos()->SetCFOP(QStringLiteral("5102"));
    banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) "
                   "VALUES ('01', '00000123', '1', '35260312345678000199550010000001231000001237')");

    ServicosEmissaoFalsos servicos;
    bool contingencia = false;
    EXPECT_TRUE(emissor()->TransmiteNFe(*v, 0, contingencia, QString()));

    // Takes a column or a whole SQL expression. There is no WHERE, so it relies on the table
    // holding a single record.
    const auto j1 = [this](const char* Coluna) {
        return valor(QStringLiteral("SELECT %1 FROM ECF_REGISTROJ1").arg(QLatin1String(Coluna)));
    };
    // 1 x 100 of coffee plus 3 x 10 of sugar.
    EXPECT_DOUBLE_EQ(j1("SUBTOTAL").toDouble(), 130);
    EXPECT_DOUBLE_EQ(j1("DESCSUBTOTAL").toDouble(), 5);
    EXPECT_DOUBLE_EQ(j1("ACRESCSUBTOTAL").toDouble(), 2);
    // 130 less the discount of 5 plus the other expenses of 2.
    EXPECT_DOUBLE_EQ(j1("VALORTOTLIQ").toDouble(), 127);
    EXPECT_EQ(j1("INDTIPODESC || INDTIPOACRESC || ORDEMDESCACRESC || INDCANCELAMENTO || TIPODOC").toString(),
              QStringLiteral("VVDN2"));
    // The series in the register is the branch's SERIESINTEGRA, "7", and not the invoice's "1".
    EXPECT_EQ(j1("SERIENOTAFISCAL || '|' || CNPJ || '|' || CHAVEACESSO").toString(),
              QStringLiteral("7|12345678000199|35260312345678000199550010000001231000001237"));
    // The inner ORDER BY fixes the order in which LIST joins the items. The rate of 18 becomes
    // T1800, its hundredths in four digits, while the item with CST 060 gets F1.
    EXPECT_EQ(valor("SELECT LIST(ITEM || ':' || DESCRICAO || ':' || TOTALIZADORPARC, ',') FROM "
                    "(SELECT * FROM ECF_REGISTROJ2 ORDER BY ITEM)")
                  .toString(),
              QStringLiteral("001:CAFE MOIDO:T1800,002:PRODUTO:F1"));

    // A failure of the send takes the registers away again.
    servicos.resposta = QStringLiteral("Falha ao gerar o Danfe");
    // A Danfe failure leaves the billing standing, as in the table of answers, yet the registers
    // of the first send are deleted all the same.
    EXPECT_THROW(emissor()->TransmiteNFe(*v, 0, contingencia, QString()), Exception);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ECF_REGISTROJ1").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ECF_REGISTROJ2").toInt(), 0);
}

}  // namespace teste_model_fiscal_emissao_emissor_nf_envio_test
