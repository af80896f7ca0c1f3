// The invoices behind a row of the customer history on a real database: the
// kind of a document by its series, the three searches from a receivable
// (its order, an imported order, an invoice of several orders or a service
// order), the walk over what was found, the authorisation check, the DANFE
// reprint and e-mail through a stand-in send service.
#include "core/db/sql_connection.h"
#include "finance/history/acoes_notas_historico.h"
#include "finance/history/notas_historico.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "params/parametros_bo.h"
#include "support/banco_dbmovanta.h"
#include "support/conexao_parametros.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_finance_history_notas_historico_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Series "A" and "B" give NFSe whatever the order type, as "B" with "56" shows. For the other
// series order type "56" gives NFCe, and the rest fall to NFe, the blank series included. The
// match is case sensitive, so "a" is an NFe. Codes 1, 2 and 3 stand for NFSe, NFCe and NFe.
TEST(TipoNotaSerie, NFeNFCeENFSePelaSerie)
{
    const struct {
        const char* serie;
        const char* tipoPedido;
        const char* tipo;
        int codigo;
    } casos[] = {{"1", "01", "NFe", 3}, {"D", "01", "NFe", 3}, {"U", "01", "NFe", 3}, {"1", "56", "NFCe", 2},
                 {"A", "01", "NFSe", 1}, {"B", "56", "NFSe", 1}, {"a", "01", "NFe", 3}, {"", "01", "NFe", 3}};
    for (const auto& c : casos) {
        const QString tipo = FTipoNotaSerie(QString::fromUtf8(c.serie), QString::fromUtf8(c.tipoPedido));
        EXPECT_EQ(tipo, QString::fromUtf8(c.tipo)) << c.serie << " " << c.tipoPedido;
        EXPECT_EQ(FCodigoTipoNota(tipo), c.codigo) << c.serie;
    }
}

// The walk stops at the first invoice of the wanted kind. If there is none it still returns true
// and leaves the last invoice in r: asking for NFCe here yields 12, which is an NFSe. A true
// result therefore doesn't prove the kind, and a caller must look at CodigoTipo. Only an empty
// list returns false.
TEST(PercorreNotas, ParaNoTipoDesejadoOuListaTodas)
{
    const QList<TNotaEncontrada> notas{{"10", "A", "01"}, {"11", "1", "01"}, {"12", "B", "01"}};
    TNotasDocumento r;
    ASSERT_TRUE(FPercorreNotas(notas, QStringLiteral("NFe"), r));
    EXPECT_EQ(r.Numero, QStringLiteral("11"));
    EXPECT_EQ(r.CodigoTipo, 3);
    EXPECT_THAT(r.Tipos, IsEmpty());
    ASSERT_TRUE(FPercorreNotas(notas, QStringLiteral("NFCe"), r));
    EXPECT_EQ(r.Numero, QStringLiteral("12"));
    // A blank wanted kind matches nothing, so the walk goes to the end, filling Tipos and Numeros
    // in step, one entry per invoice. Numero ends on the last one, 12.
    ASSERT_TRUE(FPercorreNotas(notas, {}, r));
    EXPECT_THAT(r.Tipos, ElementsAre("NFSe", "NFe", "NFSe"));
    EXPECT_THAT(r.Numeros, ElementsAre("10", "11", "12"));
    EXPECT_EQ(r.Numero, QStringLiteral("12"));
    EXPECT_FALSE(FPercorreNotas({}, {}, r));
}

// Rows are written through banco while the code under test reads them through cn, a second
// connection to the same database. Each helper fills one table, and a test builds its case by
// giving the same branch, number, series and order codes to several of them.
class NotasHistorico : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the lines below already use banco for the connection
        // and for the program folder.
        TesteComDbMovanta::SetUp();
        cn = banco.novaConexao();
        // The invoices' folder of the Windows installations, in the test's program folder.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Caminhos]\nC:\\ArqNFe=") + banco.pasta().arquivo("ArqNFe") + "\n");
    }
    void TearDown() override
    {
        // The parameters instance is destroyed before the base tear-down, so that the next test
        // doesn't start with the one used here.
        TParametrosBO::destruirInstancia();
        TesteComDbMovanta::TearDown();
    }
    // Origem is what the searches start from. It holds two characters of order type followed by
    // the eight-digit order code, so "0100000123" names order 00000123 of type 01. It may also be
    // "OS" and a service order number, or blank for a receivable with no order behind it.
    void receber(const char* Emp, const char* Doc, const char* Origem, const char* Td = "NF")
    {
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, "
                                      "DT_VENCIMENTO, DT_EMISSAO, VALORDOCTO, NUMDOCORIG) VALUES ('%1', '00000001', "
                                      "'%4', '%2', '1', '01.04.2026', '01.03.2026', 100, '%3')")
                           .arg(QString::fromUtf8(Emp), QString::fromUtf8(Doc), QString::fromUtf8(Origem),
                                QString::fromUtf8(Td)));
    }
    // A blank Pedido makes an invoice of several orders, whose orders must then be given through
    // nfePedido. The defaults give a valid invoice of customer 00000001, the same customer that
    // receber and busca use.
    void nota(const char* Emp, const char* Num, const char* Serie, const char* Tipo, const char* Pedido,
              const char* Cancelado = "N", const char* Cliente = "00000001")
    {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                                      "CANCELADO, CODCLIENTE, DT_EMISSAO, TOTALNF) VALUES ('%1', '%2', '%3', '%4', "
                                      "'%5', '%6', '%7', '01.03.2026', 100)")
                           .arg(QString::fromUtf8(Emp), QString::fromUtf8(Num), QString::fromUtf8(Serie),
                                QString::fromUtf8(Tipo), QString::fromUtf8(Pedido), QString::fromUtf8(Cancelado),
                                QString::fromUtf8(Cliente)));
    }
    // Links one order to an invoice that has no order of its own. Num and Serie must repeat those
    // given to nota, and Tipo with Pedido must spell the origin of the receivable.
    void nfePedido(const char* Num, const char* Serie, const char* Tipo, const char* Pedido)
    {
        banco.executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                                      "CODEMPRESAPEDIDO) VALUES ('01', '%1', '%2', '%3', '%4', '01')")
                           .arg(QString::fromUtf8(Num), QString::fromUtf8(Serie), QString::fromUtf8(Tipo),
                                QString::fromUtf8(Pedido)));
    }
    // This row is what makes an invoice electronic for the reprint, and its Status decides whether
    // the DANFE may go out. An invoice without it is refused as not electronic.
    void complNFe(const char* Num, const char* Serie, const char* Status, const char* Protocolo = "135260000000001")
    {
        banco.executar(QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS, PROTOCOLO) VALUES "
                                      "('01', '%1', '%2', '%3', '%4')")
                           .arg(QString::fromUtf8(Num), QString::fromUtf8(Serie), QString::fromUtf8(Status),
                                QString::fromUtf8(Protocolo)));
    }
    // Runs the search alone, without menu or dialogs. The date is the issue date that receber
    // writes, so the two must change together. r is filled even when the result is false.
    bool busca(const char* Emp, const char* Doc, const QString& Tipo, TNotasDocumento& r)
    {
        TConsultasHistoricoNotas consultas(cn.get());
        return FBuscaNotasDocumento(consultas, "00000001", QString::fromUtf8(Emp), QString::fromUtf8(Doc),
                                    QDate(2026, 3, 1), true, Tipo, {}, {}, r);
    }
    // Describes a row selected among the receivables, with the issue date that receber stores.
    // NotaAtual stays unset, so the actions have to find the invoice from the document.
    TOrigemNotasHistorico origem(const char* Emp, const char* Doc, const char* Td = "NF")
    {
        TOrigemNotasHistorico o;
        o.DeVencimentos = true;
        o.Emp = QString::fromUtf8(Emp);
        o.TD = QString::fromUtf8(Td);
        o.Documento = QString::fromUtf8(Doc);
        o.Emissao = QDate(2026, 3, 1);
        return o;
    }
    std::unique_ptr<TSQLConnection> cn;
    ConexaoDosParametros parametros;
};

TEST_F(NotasHistorico, PrimeiraBuscaPeloPedidoSemAsCanceladas)
{
    receber("01", "1001-1", "0100000123");
    nota("01", "1001", "1", "01", "00000123");
    // Same order as 1001 but cancelled, so it must be missing from Numeros below.
    nota("01", "1000", "1", "01", "00000123", "S");
    // Receivable and invoice both have a blank order here. The blanks must not be matched with
    // each other, or the search would wrongly find 1002.
    receber("01", "1002-1", "");
    nota("01", "1002", "1", "01", "");
    TNotasDocumento r;
    ASSERT_TRUE(busca("01", "1001-1", {}, r));
    EXPECT_THAT(r.Numeros, ElementsAre("1001"));
    EXPECT_FALSE(busca("01", "1002-1", {}, r));
    // When nothing is found, Numero falls back to the receivable's own document and the kind code
    // is 0, which is what leaves the fiscal menu items off.
    EXPECT_EQ(r.Numero, QStringLiteral("1002-1"));
    EXPECT_EQ(r.CodigoTipo, 0);
    // The origin's blank: no fiscal item on the menu.
    const TItensFiscaisHistorico itens =
        TAcoesNotasHistorico(cn.get(), "00000001").ItensMenu(origem("01", "1002-1"));
    EXPECT_FALSE(itens.DanfeNFe || itens.DanfeNFSe || itens.Email);
}

TEST_F(NotasHistorico, TerceiraBuscaPorNotaDeVariosPedidosOuPorOrdemDeServico)
{
    // An invoice of several orders: the receivable names one of its orders.
    receber("01", "2001-1", "0100000201");
    // The invoice has no order of its own, so a search by NFSAIDC's order can't reach it. Only the
    // NFEPEDI row below ties it to order 00000201, the one in the receivable's origin.
    nota("01", "2001", "1", "51", "");
    nfePedido("2001", "1", "01", "00000201");
    // A service order's closing billed through an invoice of several orders.
    receber("01", "2002-1", "OS00000042");
    nota("01", "2002", "A", "51", "");
    nfePedido("2002", "A", "01", "00000202");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV) VALUES ('01', '01', "
                   "'00000202', ' ')");
    // Closes the chain for origin "OS00000042": service order 42 was closed into order 00000202,
    // NFEPEDI ties that order to invoice 2002, and series A makes it an NFSe.
    banco.executar("INSERT INTO OS_OSENCERRAMENTO (CODPEDIDO, IDOS_OSCABECALHO) VALUES ('00000202', 42)");
    TNotasDocumento r;
    ASSERT_TRUE(busca("01", "2001-1", {}, r));
    EXPECT_THAT(r.Numeros, ElementsAre("2001"));
    EXPECT_THAT(r.Tipos, ElementsAre("NFe"));
    ASSERT_TRUE(busca("01", "2002-1", QStringLiteral("NFSe"), r));
    EXPECT_EQ(r.Numero, QStringLiteral("2002"));
    EXPECT_EQ(r.Serie, QStringLiteral("A"));
    EXPECT_EQ(r.CodigoTipo, 1);
    // The menu follows the kind of the invoice found: an NFSe enables its own DANFE item and not
    // the NFe one, while e-mail is offered as well.
    const TItensFiscaisHistorico itens =
        TAcoesNotasHistorico(cn.get(), "00000001").ItensMenu(origem("01", "2002-1"));
    EXPECT_TRUE(itens.DanfeNFSe);
    EXPECT_FALSE(itens.DanfeNFe);
    EXPECT_TRUE(itens.Email);
}

TEST_F(NotasHistorico, SegundaBuscaPeloPedidoImportado)
{
    // No invoice carries order 02/00000301. The search must find order 01/00000399, which records
    // that order as its imported one, and then take the invoice of 00000399.
    receber("01", "3001-1", "0200000301");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, TIPOPEDIDOIMPORTADO, "
                   "CODPEDIDOIMPORTADO) VALUES ('01', '01', '00000399', ' ', '02', '00000301')");
    nota("01", "3001", "U", "01", "00000399");
    TNotasDocumento r;
    ASSERT_TRUE(busca("01", "3001-1", QStringLiteral("NFe"), r));
    EXPECT_EQ(r.Numero, QStringLiteral("3001"));
    EXPECT_EQ(r.CodigoTipo, 3);
}

class EnvioNFeGravado : public IEnvioNFe {
public:
    TRetornoEnvioNFe EnviaNFe(const TEnvioNFe&) override { return {}; }
    QString GeraDanfe(const QString& NumNF, const QString& Serie, bool Imprimir, bool Email) override
    {
        danfes << NumNF + QStringLiteral("/") + Serie + (Imprimir ? QStringLiteral(" danfe") : QString())
                      + (Email ? QStringLiteral(" email") : QString());
        return {};
    }
    QStringList danfes;
};

TEST_F(NotasHistorico, ReimpressaoDaDanfeSoDeNFeAutorizadaOuEmContingencia)
{
    EnvioNFeGravado envio;
    // troca receives the address of envio and is declared after it, so it is destroyed first,
    // while envio still exists.
    Registro<IEnvioNFe>::Substituicao troca(&envio);
    const struct {
        const char* status;
        bool imprime;
    } casos[] = {{"A", true}, {"T", true}, {"G", true}, {"R", false}};
    int n = 0;
    for (const auto& c : casos) {
        // Each status gets its own invoice, so rows of earlier rounds don't mix in. In the first
        // round num is 4000, doc "4000-1" and ped "00040000", eight digits as an order code needs,
        // giving the origin "0100040000". The named arrays keep the constData pointers valid
        // across the calls.
        const QByteArray num = QByteArray::number(4000 + n);
        const QByteArray doc = num + "-1";
        const QByteArray ped = QByteArray("000") + QByteArray::number(40000 + n);
        receber("01", doc.constData(), (QByteArray("01") + ped).constData());
        nota("01", num.constData(), "1", "01", ped.constData());
        complNFe(num.constData(), "1", c.status);
        envio.danfes.clear();
        dialogos.limpar();
        TAcoesNotasHistorico(cn.get(), "00000001").ReImprimirDanfe(origem("01", doc.constData()));
        if (c.imprime) {
            EXPECT_THAT(envio.danfes, ElementsAre(QString::fromLatin1(num) + QStringLiteral("/1 danfe"))) << c.status;
            EXPECT_THAT(dialogos.textos(), IsEmpty()) << c.status;
        } else {
            EXPECT_THAT(envio.danfes, IsEmpty());
            EXPECT_THAT(dialogos.textos(),
                        ElementsAre("Nota fiscal não foi autorizada, DANFE não poderá ser impresso."));
        }
        ++n;
    }
}

// Three refusals that differ by how far the lookup gets. 5001 is a DP with no origin, 5002 is
// typed NF but has no origin either, and 5003 does find its invoice, which has no COMPLNFE row.
// None may reach the send service.
TEST_F(NotasHistorico, ReimpressaoSemNotaOuNaoEletronica)
{
    EnvioNFeGravado envio;
    Registro<IEnvioNFe>::Substituicao troca(&envio);
    receber("01", "5001-1", "", "DP");
    receber("01", "5002-1", "", "NF");
    receber("01", "5003-1", "0100000503");
    nota("01", "5003", "1", "01", "00000503");
    TAcoesNotasHistorico acoes(cn.get(), "00000001");
    acoes.ReImprimirDanfe(origem("01", "5001-1", "DP"));
    acoes.ReImprimirDanfe(origem("01", "5002-1", "NF"));
    acoes.ReImprimirDanfe(origem("01", "5003-1"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("O documento selecionado não é uma nota fiscal, ou não pertence à filial logada.",
                            "O documento selecionado é do tipo \"NF\", mas não é oriundo de uma nota fiscal ou não "
                            "pertence à filial logada.",
                            "A nota fiscal selecionada não é eletrônica. Para consultar, acesse a rotina de nota "
                            "fiscal simulada no menu de consultas do módulo Fatura."));
    EXPECT_THAT(envio.danfes, IsEmpty());
}

TEST_F(NotasHistorico, ReenvioPelaPaginaDeNotasDeOutraFilialRecusado)
{
    EnvioNFeGravado envio;
    Registro<IEnvioNFe>::Substituicao troca(&envio);
    TOrigemNotasHistorico o;
    TNotaFiscalHistorico n;
    n.CodEmpresa = QStringLiteral("02");
    n.NumNF = QStringLiteral("6001");
    n.Serie = QStringLiteral("1");
    // With NotaAtual set the invoice comes straight from the selected row. No receivable or
    // NFSAIDC row exists in this test, so a search would find nothing.
    o.NotaAtual = n;
    TAcoesNotasHistorico acoes(cn.get(), "00000001");
    acoes.ReenviarEmail(o);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Nota Fiscal selecionada não pertence à filial logada."));
    dialogos.limpar();
    n.CodEmpresa = QStringLiteral("01");
    // The changed n has to be assigned again for the second call to see branch 01, the logged one.
    o.NotaAtual = n;
    complNFe("6001", "1", "A");
    acoes.ReenviarEmail(o);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // A re-send mails the DANFE and prints nothing.
    EXPECT_THAT(envio.danfes, ElementsAre("6001/1 email"));
}

class ServicosNFSeGravados : public IServicosNFSe {
public:
    std::unique_ptr<IGeradorNFSe> GeradorNFSe(TSQLConnection*, const QString&) override { return nullptr; }
    void ImprimeNFSe(const QString&, const QString&, const QString&, const QString&, const QString&) override {}
    void EnviarEmailNFSe(TSQLConnection*, const QString& CodEmpresa, const QString& NumeroNFSe, const QString& NumNF,
                         const QString& SerieNF) override
    {
        emails << CodEmpresa + QStringLiteral("/") + NumeroNFSe + QStringLiteral("/") + NumNF + QStringLiteral("/")
                      + SerieNF;
    }
    QStringList emails;
};

TEST_F(NotasHistorico, ReenvioDeNFSeAutorizadaPeloServicoDeNFSe)
{
    ServicosNFSeGravados servicos;
    Registro<IServicosNFSe>::Substituicao troca(&servicos);
    receber("01", "7001-1", "0100000701");
    nota("01", "7001", "A", "01", "00000701");
    // The service invoice has a number of its own besides NUMNF, and the e-mail must carry both.
    banco.executar("UPDATE NFSAIDC SET NUMERONFSE = '2026000000123' WHERE NUMNF = '7001'");
    banco.executar("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, PROTOCOLO) VALUES ('01', 7, 'PROT7')");
    // The lot row ties invoice 7001/A to lot 7. With STATUS 2 the mailing is refused although the
    // lot already has a protocol, so it is the status that decides.
    banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, NUMNF, SERIENF) "
                   "VALUES ('01', 7, '7001', 'A', '1', 2, '7001', 'A')");
    TAcoesNotasHistorico acoes(cn.get(), "00000001");
    acoes.ReenviarEmail(origem("01", "7001-1"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Nota fiscal não foi autorizada, DANFE não poderá ser enviado."));
    EXPECT_THAT(servicos.emails, IsEmpty());
    dialogos.limpar();
    // Only the status changes between the two calls, from 2 to 4, and that alone lets the e-mail
    // out. No WHERE is needed, since the test inserts a single lot row.
    banco.executar("UPDATE LOTENFSE SET STATUS = 4");
    acoes.ReenviarEmail(origem("01", "7001-1"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(servicos.emails, ElementsAre("01/2026000000123/7001/A"));
}

}  // namespace

}  // namespace teste_finance_history_notas_historico_test
