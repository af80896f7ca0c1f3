/*
 * Runs the billing cancellation against real test databases to check where it looks for invoices
 * and what it leaves behind. The first tests settle whether the invoice connection is the main one
 * or a second database named in caminho.ini. The long test then runs a complete cancellation
 * across both databases, once failing and once inside a caller's transaction. The last two query
 * the context directly for its invoice filter and its settings reader. Since the ini path is tied
 * to a cancellation object, the tests write the file first and then rebuild the object.
 */
#include "cancela_fatur_teste.h"

#include "core/db/condicao_sql.h"
#include "support/copia_arquivo.h"
#include "support/consultas_teste.h"
#include "access/sessao/sessao.h"
#include "core/interface/impressao/impressora_padrao.h"

#include <QFile>
#include "model/fiscal/notas/nfsaidc.h"
#include "model/pagamentos/titulos/creditos.h"

namespace {

using BaseCancelaFatur = CancelaFaturTeste;

TEST_F(BaseCancelaFatur, SemBancoNFSeparadoUsaAConexaoPrincipal)
{
    // Compares addresses, not settings: with the fixture's default of no invoice database, both
    // members must point at the very connection the test owns.
    EXPECT_EQ(ctx().Conexao, cn.get());
    EXPECT_EQ(ctx().ConexaoNF, cn.get());
    EXPECT_FALSE(ctx().BancoNFSeparado());
}

// caminho.ini's invoice database: another database gets a connection of
// its own; the main one's database, or none named, is the main connection.
TEST_F(BaseCancelaFatur, BancoDasNotasDoCaminhoIni)
{
    // A copy of the model database has the same tables, so it can be opened as an invoice database
    // without creating a schema.
    const QString outro = banco.pasta().arquivo(QStringLiteral("NOTAS.FDB"));
    ASSERT_TRUE(copiarArquivo(BancoDeTeste::modelo(), outro));
    const struct {
        const char* caso;
        QString caminho;
        bool separado;
    } casos[] = {
        {"another database", outro, true},
        {"the main database", banco.caminho(), false},
        {"no path", QString(), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The file is rewritten before the object is built, so each case starts from its own path.
        // The null QString of the last case leaves an empty "CAMINHO=" line, which must count as
        // no separate database.
        banco.pasta().escrever(QStringLiteral("caminho.ini"),
                               QStringLiteral("[DATABASENF]\nCAMINHO=%1\nUSUARIO=SYSDBA\nSENHA=masterkey\n")
                                   .arg(c.caminho));
        novoCancelamento(true);
        EXPECT_EQ(ctx().BancoNFSeparado(), c.separado);
        // Checked in all three cases, because ConexaoNF has to be usable whether it is a
        // connection of its own or the main one.
        EXPECT_EQ(ctx().ConexaoNF->Connected(), true);
    }
    // With the file gone and the flag off, the rebuilt object must fall back to the main
    // connection.
    QFile::remove(banco.pasta().arquivo(QStringLiteral("caminho.ini")));
    novoCancelamento(false);
    EXPECT_FALSE(ctx().BancoNFSeparado());
}

// A run whose invoices live in a database of their own (caminho.ini
// [DATABASENF]): the order, its items, the invoice and the receivables are
// undone there and the main database's audit row written here, in one
// two-phase commit; a failure on the main side leaves the invoice database
// as it was.
TEST_F(BaseCancelaFatur, ExecucaoComBancoDasNotasSeparado)
{
    // Answers yes to the default printer check, so the run does not depend on the machine's
    // printers. It is declared before the registration that takes its address and is therefore
    // destroyed after it.
    class Impressora : public IImpressoraPadrao {
    public:
        bool VerificarImpressoraPadrao(bool, int) override { return true; }
    } impressora;
    Registro<IImpressoraPadrao>::Substituicao regImpressora(&impressora);
    Registro<TParametrosBO::TFonteConexao>::Substituicao fonte([this] { return cn.get(); });
    const QString outro = banco.pasta().arquivo(QStringLiteral("NOTAS.FDB"));
    ASSERT_TRUE(copiarArquivo(BancoDeTeste::modelo(), outro));
    // The test's own connection to the invoice database, apart from the one the cancellation
    // opens. Reads through daNota therefore see committed work and can tell a pending change from
    // a finished one.
    const auto notas = consultaTeste::conectar(outro);
    const auto naNota = [&](const QString& Sql) { consultaTeste::executar(notas.get(), Sql); };
    const auto daNota = [&](const QString& Sql) { return consultaTeste::valor(notas.get(), Sql); };
    executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('500', 'VENDA', '2')"));
    executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000001', 'MARIA', 'S')"));
    // The cash period runs from 2000 to 2100, so the order's date of 2026-12-09 falls well inside
    // it.
    executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2000-01-01', "
                            "'2100-12-31')"));
    executar(QStringLiteral("UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME, TIPOSPEDIDOCANCELA) VALUES ('ADMIN', "
                            "'ADMIN', '51/') MATCHING (USUARIO)"));
    executar(QStringLiteral("UPDATE PARACAD SET USARLOG = 'S'"));
    // The order, item, invoice and receivable go to the invoice database alone, while the
    // supporting records above are in the main one. A run that looked for the order on the wrong
    // side would not find it.
    naNota(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, DATAPEDIDO, "
                          "DATAFATURA, TOTALPEDIDO, FATURADO) VALUES ('01', '51', '00000001', '00000001', '500', "
                          "'2026-12-09', '2026-12-09', 20, 'S')"));
    naNota(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                          "SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) VALUES ('01', '51', "
                          "'00000001', '00000001', '000001', '0000', 1, 1, 2, 10, 20, 'N')"));
    naNota(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                          "DT_EMISSAO, TOTALNF, CANCELADO) VALUES ('01', '00000005', '1', '51', '00000001', '00000001', "
                          "'500', '2026-12-09', 20, 'N')"));
    // NUMDOCORIG joins the order type and code, 51 and 00000001, into 5100000001. That is how this
    // receivable belongs to the order.
    naNota(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_EMISSAO, "
                          "DT_VENCIMENTO, VALORDOCTO, SITUACAO) VALUES ('01', '00000001', 'DP', '10000005-A', "
                          "'5100000001', '2026-12-09', '2027-01-08', 20, '0')"));
    TSessao::get()->DefineFilial(QStringLiteral("01"));
    TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
    Registro<ISessaoAtual>::registrar(&sessao);
    banco.pasta().escrever(QStringLiteral("caminho.ini"),
                           QStringLiteral("[DATABASENF]\nCAMINHO=%1\nUSUARIO=SYSDBA\nSENHA=masterkey\n").arg(outro));
    TOpcoesCancelaFaturamento o;
    o.PreVenda = true;
    o.SemPermissao = true;
    o.Regerar = true;
    o.AcaoCancelamento = true;
    // Builds a new cancellation for each run, so nothing kept in the context by the refused run
    // reaches the second one. The options are the same both times; the trigger and the surrounding
    // transaction make the difference.
    const auto executa = [&] {
        novoCancelamento(true);
        EXPECT_TRUE(ctx().BancoNFSeparado());
        return cancela->FCancelaFaturamento(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001"),
                                            {}, {}, QStringLiteral("TESTE"), o);
    };

    // The main side refuses its audit rows: nothing stays in either database.
    executar(QStringLiteral("CREATE EXCEPTION E_LOG_TESTE 'log recusado'"));
    executar(QStringLiteral("CREATE TRIGGER MOVLOG_TESTE FOR MOVLOG BEFORE INSERT AS BEGIN EXCEPTION E_LOG_TESTE; "
                            "END"));
    dialogos.responder(true);
    EXPECT_FALSE(executa());
    // The receivable, the invoice and the billed flag must all be as inserted, although the
    // refusal came from the other database. The main connection must not be left inside a
    // transaction either.
    EXPECT_EQ(daNota(QStringLiteral("SELECT COUNT(*) FROM DOCUREC")).toInt(), 1);
    EXPECT_EQ(daNota(QStringLiteral("SELECT COUNT(*) FROM NFSAIDC")).toInt(), 1);
    EXPECT_EQ(daNota(QStringLiteral("SELECT FATURADO FROM PEDIDOC")).toString(), QStringLiteral("S"));
    EXPECT_FALSE(cn->InTransaction());

    // Without the trigger the MOVLOG inserts succeed, so the second run can reach its end.
    executar(QStringLiteral("DROP TRIGGER MOVLOG_TESTE"));
    // Inside a caller's transaction (as the cancellation screen runs it),
    // both databases wait for the caller's commit.
    dialogos.limpar();
    dialogos.responder(true);
    bool feito = false;
    cn->ExecutarEmTransacao([&] {
        feito = executa();
        // The run has already returned here, yet the separate connection still counts 1
        // receivable. The same query gives 0 once ExecutarEmTransacao has committed.
        EXPECT_EQ(daNota(QStringLiteral("SELECT COUNT(*) FROM DOCUREC")).toInt(), 1) << "not before the caller's commit";
    });
    EXPECT_TRUE(feito) << dialogos.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(daNota(QStringLiteral("SELECT COUNT(*) FROM DOCUREC")).toInt(), 0);
    EXPECT_EQ(daNota(QStringLiteral("SELECT COUNT(*) FROM NFSAIDC")).toInt(), 0);
    EXPECT_EQ(daNota(QStringLiteral("SELECT FATURADO FROM PEDIDOC")).toString(), QStringLiteral("N"));
    EXPECT_GT(valor(QStringLiteral("SELECT COUNT(*) FROM MOVLOG")).toInt(), 0) << "the audit rows stay here";
    QFile::remove(banco.pasta().arquivo(QStringLiteral("caminho.ini")));
    // These instances are global and the fixture's TearDown does not drop them, so the test does
    // it itself to keep its login and connection from reaching later tests.
    TSessao::destruirInstancia();
    TConexao::destruirInstancia();
}

TEST_F(BaseCancelaFatur, FiltroDeNotasSegueOCanceladoEANFe)
{
    // Two invoices of the same order, one cancelled and one active, so each filter value has a
    // different row to find.
    executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CANCELADO) "
                            "VALUES ('01', '00000001', '1', '51', '00000010', 'S')"));
    executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CANCELADO) "
                            "VALUES ('01', '00000002', '1', '51', '00000010', 'N')"));
    const auto conta = [&](const QString& Cancelado) {
        const auto notas = ctx().FAbreNfSaidC(QStringLiteral("01"), QStringLiteral("51"),
                                              QStringLiteral("00000010"), {}, {}, Cancelado);
        // FAbreNfSaidC returns null when nothing matches, as the last check shows with branch 02,
        // so null counts as 0.
        return notas ? notas->Count() : 0;
    };
    EXPECT_EQ(conta({}), 2);
    EXPECT_EQ(conta(QStringLiteral("S")), 1);
    EXPECT_EQ(conta(QStringLiteral("N")), 1);
    ctx().UsaNFe = true;
    EXPECT_EQ(conta(QStringLiteral("S")), 1) << "an NF-e branch's order 51 sees only active invoices";
    // The empty filter shows the NF-e rule: it found 2 invoices before and now finds 1, because
    // the cancelled one is left out.
    EXPECT_EQ(conta({}), 1);
    EXPECT_EQ(ctx().FAbreNfSaidC(QStringLiteral("02"), {}, {}, {}, {}, {}), nullptr);
}

TEST_F(BaseCancelaFatur, RetornaCampoLeVazioOQueNaoExiste)
{
    executar(QStringLiteral("UPDATE PARAFAT SET UTILIZACONTROLEENTREGA = 'S'"));
    // The UPDATE has no WHERE and would change nothing in an empty table, so the test first makes
    // sure there is exactly one settings row to read.
    ASSERT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM PARAFAT")).toInt(), 1);
    EXPECT_EQ(ctx().PRetornaCampo(QStringLiteral("PARAFAT"), QStringLiteral("UTILIZACONTROLEENTREGA"), {}),
              QStringLiteral("S"));
    // An unknown column or table gives an empty string instead of raising, so callers cannot tell
    // it from an empty setting.
    EXPECT_EQ(ctx().PRetornaCampo(QStringLiteral("PARAFAT"), QStringLiteral("COLUNAQUENAOEXISTE"), {}), QString());
    EXPECT_EQ(ctx().PRetornaCampo(QStringLiteral("TABELAQUENAOEXISTE"), QStringLiteral("X"), {}), QString());
    EXPECT_EQ(ctx().PRetornaCampo(QStringLiteral("CLIENTE"), QStringLiteral("NOME"), {}), QString())
        << "only settings tables are read";
}

}  // namespace
