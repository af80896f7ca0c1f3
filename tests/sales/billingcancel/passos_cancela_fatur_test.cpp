/*
 * Runs the single steps of a billing cancellation against seeded tables and compares the rows that
 * remain. Steps called without keys take branch, order, invoice and document from ctx(), so a test
 * fills those fields before the call and uses novoCancelamento() when a second run must not
 * inherit them. Other steps receive their keys as arguments. Most tests seed a neighbouring row
 * next to the target, which exposes a deletion that reaches too far. The clock, the login values
 * and several singletons are shared by the whole process, so the fixtures and guards put them
 * back.
 */
#include "cancela_fatur_teste.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "core/negocio/auditoria.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/dav/documentos_dav.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/parceiros/fornecedores/credito_fornecedor_controller.h"
#include "sales/billingcancel/passos_cancela_fatur.h"
#include "support/conexao_parametros.h"

namespace {

// Keeps process-wide state under control for the step tests: the login values are saved and
// restored, and the clock stands still during the test.
class PassosCancelaFatur : public CancelaFaturTeste {
protected:
    // The login is copied after the base setup, so TearDown() gives back the values the base had
    // in place. The pinned clock lets the audit test compare date and time exactly.
    void SetUp() override
    {
        CancelaFaturTeste::SetUp();
        login = ValoresLogin();
        relogio::fixar(QDateTime(QDate(2026, 5, 6), QTime(9, 15, 30)));
    }
    // An empty date releases the clock. The supplier credit singleton is destroyed before the base
    // teardown so that no instance reaches the next test.
    void TearDown() override
    {
        relogio::fixar({});
        ValoresLogin() = login;
        TCreditoFornecedorController::destruirInstancia();
        CancelaFaturTeste::TearDown();
    }
    TPassosCancelaFatur& passos() { return ctx().Passos(); }
    // The document of the run: branch "01", order "51" 00000010 with its key.
    void pedido51()
    {
        // In a run for one order the document key equals the order key, so both pairs hold 51 and
        // 00000010. A run for an invoice of several orders fills the document pair differently,
        // with "VP" as its type.
        ctx().CodEmpresa = QStringLiteral("01");
        ctx().TipoPedido = QStringLiteral("51");
        ctx().CodPedido = QStringLiteral("00000010");
        ctx().TipoDocto = QStringLiteral("51");
        ctx().CodDocto = QStringLiteral("00000010");
    }
    int conta(const QString& Sql) const { return valor(Sql).toInt(); }

    // The login values found by SetUp(), written back by TearDown() because tests change the
    // shared ones.
    TValoresLogin login;
};

// The record is created for the parameter value '1' alone. NULL, '0' and even 'S' count as off and
// give a null pointer, although 'S' is how other parameters in these tests are switched on.
TEST_F(PassosCancelaFatur, AuditoriaSoComOParametroLigado)
{
    ValoresLogin().CodigoSistema = QStringLiteral("KWF");
    const auto cria = [&] {
        return passos().FCriaAuditoria(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000010"),
                                       QStringLiteral("000123"), QStringLiteral("1"), QStringLiteral("ERRO DE DIGITACAO"));
    };
    for (const char* desligado : {"NULL", "'0'", "'S'"}) {
        executar(QStringLiteral("UPDATE PARACAD SET AUDITORIACANCELAMENTO = %1").arg(QLatin1String(desligado)));
        // The parameters live in a singleton. It is dropped after each UPDATE so that the next
        // call reads the new value instead of one loaded earlier.
        TParametrosBO::destruirInstancia();
        EXPECT_EQ(cria(), nullptr) << desligado;
    }
    executar(QStringLiteral("UPDATE PARACAD SET AUDITORIACANCELAMENTO = '1'"));
    TParametrosBO::destruirInstancia();
    // The caller owns the returned record. ASSERT_TRUE ends the test on null, before the fields
    // are dereferenced.
    const std::unique_ptr<TAuditoria> a = cria();
    ASSERT_TRUE(a);
    EXPECT_EQ(QStringList({a->Codempresa, a->Codempresapedido, a->Tipopedido, a->Codpedido, a->Numnf, a->Serie,
                           a->Motivo}),
              QStringList({"01", "01", "51", "00000010", "000123", "1", "ERRO DE DIGITACAO"}));
    EXPECT_EQ(a->Acao, TAuditoria::taCancelamentoSistema);
    EXPECT_EQ(a->Tipo, TAuditoria::taPedido);
    // The call is given no user at all, so the user, the requester and the approver all come out
    // as ADMIN.
    EXPECT_EQ(QStringList({a->Usuario, a->Usuariosolicitante, a->Usuarioalcada}),
              QStringList({"ADMIN", "ADMIN", "ADMIN"}));
    EXPECT_TRUE(a->Tipoliberacao.isEmpty() && a->Observacao.isEmpty());
    // The pinned moment is split in two: Data keeps the day at midnight and Hora keeps the time as
    // text, so 09:15:30 must not show up in Data.
    EXPECT_EQ(a->Data, QDateTime(QDate(2026, 5, 6), QTime()));
    EXPECT_EQ(a->Hora, QStringLiteral("09:15:30"));
    EXPECT_EQ(a->Sistema, QStringLiteral("KWF"));
}

TEST_F(PassosCancelaFatur, DocumentoDeUmaExecucaoPorPedidoEOProprioPedido)
{
    pedido51();
    QString tipo, codigo;
    // Both arguments are outputs. For a single order they return its own type and code, which are
    // the keys later deletions work with.
    passos().PRetornaDocumento(tipo, codigo);
    EXPECT_EQ(tipo, QStringLiteral("51"));
    EXPECT_EQ(codigo, QStringLiteral("00000010"));
}

// The summary sits in one of two tables, and the document type decides which one is cleaned. A run
// by order touches ENCEFAT, while a run by invoice with type "VP" touches ENCEFATVARIOSPEDIDOS,
// matched by number and series.
TEST_F(PassosCancelaFatur, ResumoDePagamentoSaiPorPedidoOuPorNotaDeVariosPedidos)
{
    executar(QStringLiteral("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '51', '00000010')"));
    executar(QStringLiteral("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '51', '00000011')"));
    executar(QStringLiteral("INSERT INTO ENCEFATVARIOSPEDIDOS (CODEMPRESA, NUMERONFE, SERIENFE) "
                            "VALUES ('01', '00000123', '1')"));
    executar(QStringLiteral("INSERT INTO ENCEFATVARIOSPEDIDOS (CODEMPRESA, NUMERONFE, SERIENFE) "
                            "VALUES ('01', '00000124', '1')"));
    pedido51();
    comTransacao([&] { passos().PExcluiEnceFat(); });
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(CODPEDIDO) FROM ENCEFAT")).toString(), QStringLiteral("00000011"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ENCEFATVARIOSPEDIDOS")), 2);

    // A new run starts without the keys of order 51, so the invoice keys set below are the ones
    // that select the table and the row.
    novoCancelamento();
    ctx().CodEmpresa = QStringLiteral("01");
    ctx().NumNF = QStringLiteral("00000123");
    ctx().Serie = QStringLiteral("1");
    ctx().TipoDocto = QStringLiteral("VP");
    // The document code of such an invoice is its number followed by its series: 00000123 and 1
    // give 000001231.
    ctx().CodDocto = QStringLiteral("000001231");
    comTransacao([&] { passos().PExcluiEnceFat(); });
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(NUMERONFE) FROM ENCEFATVARIOSPEDIDOS")).toString(),
              QStringLiteral("00000124"));
    // The row counted is order 00000011, left over from the first run; the run by invoice must not
    // touch it.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ENCEFAT")), 1);
}

// Register A2 of the branch: kind, day and value of each row.
class RegistroA2CancelaFatur : public PassosCancelaFatur {
protected:
    // The summary of the order holds cash 30, cheques 20 and post-dated cheques 5. The register
    // rows are chosen so that each one answers a question: rows 1 to 3 share its branch and day
    // with different kinds, row 4 lies on the day before for the credits, and row 5 differs from
    // row 1 in the branch alone.
    void SetUp() override
    {
        PassosCancelaFatur::SetUp();
        executar(QStringLiteral(
            "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DT_MOVIMENTO, VLRDINHEIRO, VLRCHEQUE, "
            "VLRCHPREDATADO, VLRBANCO, VLRCONVENIO, VLRFINANC, VLRRECEBER) "
            "VALUES ('01', '51', '00000010', '2026-05-06', 30, 20, 5, 0, 0, 0, 0)"));
        a2(1, "01", "2026-05-06", 0, 100);
        a2(2, "01", "2026-05-06", 1, 25);
        a2(3, "01", "2026-05-06", 5, 40);
        a2(4, "01", "2026-05-05", 7, 50);
        a2(5, "02", "2026-05-06", 0, 100);
        pedido51();
    }
    void a2(int Id, const char* Filial, const char* Dia, int Tipo, double Valor)
    {
        executar(QStringLiteral("INSERT INTO ECF_REGISTROA2 (ID, CODEMPRESA, DATA, CODTIPODOCTO, TIPOPAGAMENTO, "
                                "DESCRICAO, VALOR) VALUES (%1, '%2', '%3', '3', %4, 'A2', %5)")
                     .arg(Id)
                     .arg(QLatin1String(Filial), QLatin1String(Dia))
                     .arg(Tipo)
                     .arg(Valor));
    }
    // Gives the rows as id=value in id order. The inner SELECT does the sorting because LIST has
    // no order of its own, and the cast fixes two decimals so the text can be compared. A deleted
    // row is simply absent from the text.
    QString registros() const
    {
        return valor(QStringLiteral("SELECT LIST(ID || '=' || CAST(VALOR AS NUMERIC(9,2)), ' ') "
                                    "FROM (SELECT * FROM ECF_REGISTROA2 ORDER BY ID)"))
            .toString();
    }
    // Adds a used credit to the list held by the run. The register reversal takes its amount and
    // day from there, not from a table.
    void credito(double Valor, QDate Dia)
    {
        TDadosCreditos c;
        c.ValorMovimento = Valor;
        c.DataMovimento = Dia;
        ctx().CreditoAproveitado.append(c);
    }
};

// The order of the steps matters: the summary is deleted first and the register is reversed in a
// later transaction. The amounts must therefore have been kept by the run when the deletion took
// place.
TEST_F(RegistroA2CancelaFatur, EstornoAposOCommitUsaOResumoLidoAntesDaExclusao)
{
    // The two credits add up to 15 and the whole sum is taken from the row of 5 May, the day of
    // the first one: 50 - 15 = 35. No register row exists for 9 May.
    credito(10, QDate(2026, 5, 5));
    credito(5, QDate(2026, 5, 9));
    comTransacao([&] { passos().PExcluiEnceFat(); });
    // A precondition of the test: with the summary still stored, the reversal could read it afresh
    // and the result would prove nothing about the kept amounts.
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ENCEFAT")), 0);

    comTransacao([&] { passos().PEstornaRegistroA2(); });
    // Cash 30 off 100; cheques 20 + 5 take the whole row away; nothing to
    // receive leaves kind 5; the credits used come off their first day's
    // row; another branch is untouched.
    EXPECT_EQ(registros(), QStringLiteral("1=70.00 3=40.00 4=35.00 5=100.00"));
}

// Here the reversal runs without the deletion before it, so it has to fetch the summary itself.
// Cash and cheques are taken off as usual, but the credit list is empty and row 4 keeps its 50.
TEST_F(RegistroA2CancelaFatur, SemPreparacaoNaoHaCreditoENemResumoNaoMudaNada)
{
    // The summary still stands: read through a connection of its own.
    comTransacao([&] { passos().PEstornaRegistroA2(); });
    EXPECT_EQ(registros(), QStringLiteral("1=70.00 3=40.00 4=50.00 5=100.00"));

    // With the summary gone and a new run that remembers nothing, there is no amount to take off.
    // The cash row stays at 70; a run that still used the old summary would bring it down to 40.
    executar(QStringLiteral("DELETE FROM ENCEFAT"));
    novoCancelamento();
    pedido51();
    comTransacao([&] { passos().PEstornaRegistroA2(); });
    EXPECT_EQ(registros(), QStringLiteral("1=70.00 3=40.00 4=50.00 5=100.00"));
}

// The deletion needs three things together: a run by invoice, the document type "VP" and a
// non-empty number. The type is compared without surrounding blanks, so " VP " is accepted.
TEST_F(PassosCancelaFatur, ConvenioDeVariosPedidosSoPorNotaDeChaveVP)
{
    const auto convenio = [&](const char* Numero) {
        executar(QStringLiteral("INSERT INTO CONVENCEFATVARPED (CODEMPRESA, NUMERONFE, SERIENFE, CONVENIO, MATRICULA) "
                                "VALUES ('01', '%1', '1', '0001', 'M1')")
                     .arg(QLatin1String(Numero)));
    };
    convenio("00000123");
    convenio("00000124");
    // The cases share the same two rows and nothing is seeded again between them, so their order
    // counts. The first three each miss one condition and leave both rows; the last one removes
    // its own.
    const struct {
        bool porNota;
        const char* tipo;
        const char* numero;
        int restam;
    } casos[] = {
        {false, "VP", "00000123", 2},
        {true, "51", "00000123", 2},
        {true, "VP", "", 2},
        {true, " VP ", "00000123", 1},
    };
    for (const auto& c : casos) {
        comTransacao([&] {
            passos().PExcluiConvenioVariosPedidos(c.porNota, QStringLiteral("01"), QLatin1String(c.tipo),
                                                  QStringLiteral("000001231"), QLatin1String(c.numero),
                                                  QStringLiteral("1"));
        });
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONVENCEFATVARPED")), c.restam)
            << c.porNota << c.tipo << c.numero;
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT NUMERONFE FROM CONVENCEFATVARPED")).toString(), QStringLiteral("00000124"));
}

TEST_F(PassosCancelaFatur, LiberacoesKitsEEstornoDoPedidoSaoApagados)
{
    executar(QStringLiteral("INSERT INTO LIBERACOES (ID, CODEMPRESA, DOCUMENTO, TIPODOCUMENTO) VALUES "
                            "(1, '01', '00000010', '55')"));
    executar(QStringLiteral("INSERT INTO LIBERACOES (ID, CODEMPRESA, DOCUMENTO, TIPODOCUMENTO) VALUES "
                            "(2, '01', '00000011', '55')"));
    // One sequence runs over all the kit rows and keeps them distinct. Order 00000010 gets two of
    // them because a single call has to delete every kit of the document.
    int seq = 0;
    for (const char* doc : {"00000010", "00000010", "00000011"}) {
        executar(QStringLiteral("INSERT INTO DOCUMENTOKIT (CODEMPRESA, TIPODOCTO, CODDOCTO, IDSEQKIT, ID_KIT) "
                                "VALUES ('01', '55', '%1', %2, 1)")
                     .arg(QLatin1String(doc))
                     .arg(++seq));
    }
    executar(QStringLiteral("INSERT INTO PEDIDOESTORNO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '55', '00000010')"));
    executar(QStringLiteral("INSERT INTO PEDIDOESTORNO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '55', '00000011')"));

    const QString e = QStringLiteral("01"), t = QStringLiteral("55"), p = QStringLiteral("00000010");
    // The flags start at the opposite of what is expected, so a call that failed to set its result
    // would be noticed. The same holds for the second round, where both have to flip again.
    bool liberacoes = false, kits = true;
    comTransacao([&] {
        // The result tells whether something was deleted. The release of this order exists now, so
        // the call returns true; repeated below, it finds no row and returns false without raising
        // an error.
        liberacoes = passos().FExcluiLiberacoes(cn.get(), e, t, p);
        kits = passos().FExcluiDocumentoKit(e, t, QStringLiteral(" "));
    });
    EXPECT_TRUE(liberacoes);
    EXPECT_FALSE(kits) << "a blank key deletes nothing";
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOKIT")), 3);
    comTransacao([&] {
        // With the full key both kit rows go at once. The order reversal row is deleted in the
        // same transaction, and the checks below confirm that order 00000011 keeps its rows in all
        // three tables.
        kits = passos().FExcluiDocumentoKit(e, t, p);
        passos().PExcluiPedidoEstorno(e, t, p);
        liberacoes = passos().FExcluiLiberacoes(cn.get(), e, t, p);
    });
    EXPECT_TRUE(kits);
    EXPECT_FALSE(liberacoes) << "nothing left to delete";
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(DOCUMENTO) FROM LIBERACOES")).toString(), QStringLiteral("00000011"));
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(DISTINCT CODDOCTO) FROM DOCUMENTOKIT")).toString(),
              QStringLiteral("00000011"));
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(CODPEDIDO) FROM PEDIDOESTORNO")).toString(), QStringLiteral("00000011"));
}

// The order points to its pre-sale through CODPEDIDOIMPORTADO, and the delivery control number on
// the pre-sale decides. If it is NULL or blank, nothing is deleted. If it is filled, the header
// and items of the order go while the pre-sale stays.
TEST_F(PassosCancelaFatur, PedidoDaPreVendaComEntregaEApagado)
{
    // Rebuilds both orders from nothing for each case. The control number is inserted into the SQL
    // as it comes, so the caller passes either NULL or a literal with its own quotes.
    const auto preVenda = [&](const char* Controle) {
        executar(QStringLiteral("DELETE FROM PEDIDOC"));
        executar(QStringLiteral("DELETE FROM PEDIDOI"));
        executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, STATUSPEDIDO, CODCONTENTREGA) "
                                "VALUES ('01', '55', '00000050', '02', %1)")
                     .arg(QLatin1String(Controle)));
        executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPEDIDOIMPORTADO) "
                                "VALUES ('01', '51', '00000010', '00000050')"));
        // The number fills both SEQUENCIA and ID_ITEM, giving two separate items, so the deletion
        // is seen to cover more than the first one.
        for (int seq : {1, 2})
            executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                                    "SEQUENCIA, NUMSERIE, CONTRATO, ID_ITEM) VALUES ('01', '51', '00000010', "
                                    "'000001', '0000', %1, ' ', ' ', %1)")
                         .arg(seq));
    };
    pedido51();
    for (const char* semControle : {"NULL", "' '"}) {
        preVenda(semControle);
        comTransacao([&] { passos().PExcluiPedidoPreVendaEntrega(); });
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PEDIDOI")), 2) << semControle;
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PEDIDOC")), 2) << semControle;
    }
    // Now the control number is filled and order 51 must disappear completely. The remaining
    // header is read as type and code joined, 55 followed by 00000050, which is the pre-sale.
    preVenda("'00000001'");
    comTransacao([&] { passos().PExcluiPedidoPreVendaEntrega(); });
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM PEDIDOI")), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(TIPOPEDIDO || CODPEDIDO) FROM PEDIDOC")).toString(),
              QStringLiteral("5500000050"));
}

TEST_F(PassosCancelaFatur, CuponsDaNotaPorPedidoOuPorNumero)
{
    // The coupons carry order 56 00000090, which is not the order being cancelled. A match can
    // therefore come from the invoice number and series alone, in both runs below.
    for (const char* numero : {"000123", "000124", "000125"})
        executar(QStringLiteral("INSERT INTO NFECUPOM (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO) "
                                "VALUES ('01', '%1', '1', '00000090', '56')")
                     .arg(QLatin1String(numero)));
    // By invoice: the number given.
    ctx().CodEmpresa = QStringLiteral("01");
    ctx().NumNF = QStringLiteral("000123");
    ctx().Serie = QStringLiteral("1");
    comTransacao([&] { passos().PExcluiNfeCupom(); });
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(NUMNF) FROM (SELECT NUMNF FROM NFECUPOM ORDER BY NUMNF)")).toString(),
              QStringLiteral("000124,000125"));

    // By order: the number of its invoice that stands.
    executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CANCELADO) "
                            "VALUES ('01', '000125', '1', '51', '00000010', 'N')"));
    pedido51();
    // A decoy: the run has an order key, so the number is looked up in NFSAIDC, where the
    // uncancelled invoice is 000125. That coupon is deleted, and the one with the number given
    // here survives.
    ctx().NumNF = QStringLiteral("000124");
    comTransacao([&] { passos().PExcluiNfeCupom(); });
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(NUMNF) FROM NFECUPOM")).toString(), QStringLiteral("000124"));
}

// The quotation is found through CODORC of the order. Its link is set to an empty string and not
// to NULL: the expected text is "00000007:", whereas a NULL would have shown as "00000007:NULL".
// The quotation of the other order keeps its link.
TEST_F(PassosCancelaFatur, OrcamentoDeixaDeApontarOPedidoExportado)
{
    executar(QStringLiteral("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODPEDIDOEXP) VALUES ('01', '00000007', '00000010')"));
    executar(QStringLiteral("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODPEDIDOEXP) VALUES ('01', '00000008', '00000011')"));
    executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODORC) "
                            "VALUES ('01', '51', '00000010', '00000007')"));
    pedido51();
    comTransacao([&] { passos().PLimpaPedidoExportadoOrcamento(); });
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(CODORC || ':' || COALESCE(CODPEDIDOEXP, 'NULL')) FROM "
                                   "(SELECT * FROM ORCCABE ORDER BY CODORC)"))
                  .toString(),
              QStringLiteral("00000007:,00000008:00000011"));
}

// The reason is stored under branch, number and series of the invoice, which is looked up from the
// order. A second call for the same order replaces the text, so one row remains and it holds the
// later reason.
TEST_F(PassosCancelaFatur, MotivoREDFGravadoUmaVezPorNota)
{
    executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                            "VALUES ('01', '51', '00000010', '000001')"));
    executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                            "VALUES ('01', '000123', 'D', '51', '00000010', '000001')"));
    const auto grava = [&](const char* Pedido, const char* Motivo) {
        comTransacao([&] {
            passos().PGravaMotivoREDF(QStringLiteral("01"), QStringLiteral("51"), QLatin1String(Pedido),
                                      QLatin1String(Motivo));
        });
    };
    // Order 00000011 has no invoice, so there is no key to store the reason under and the call
    // writes nothing.
    grava("00000011", "SEM NOTA");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM COMPLNFREDF")), 0);
    grava("00000010", "PRIMEIRO");
    grava("00000010", "SEGUNDO");
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(CODEMPRESA || NUMNF || SERIE || ':' || MOTIVOCANC) FROM COMPLNFREDF"))
                  .toString(),
              QStringLiteral("01000123D:SEGUNDO"));
}

// The invoice given leads to its order, and the order leads to a second invoice in the service
// series of the branch. Here 000123 of series 1 gives order 00000010, which also has 000050 in
// series A.
TEST_F(PassosCancelaFatur, NotaDeServicoDoMesmoPedidoNaSerieDaFilial)
{
    executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
                            "VALUES ('01', '000123', '1', '51', '00000010')"));
    executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
                            "VALUES ('01', '000050', 'A', '51', '00000010')"));
    const auto servico = [&] {
        // The question marks show that the outputs are really written. When no service invoice is
        // found both must come back empty, not with the caller's old values.
        QString pedido = QStringLiteral("?"), serie = QStringLiteral("?");
        passos().PRetornaNotaServico(cn.get(), QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("1"),
                                     pedido, serie);
        return pedido + QLatin1Char('/') + serie;
    };
    EXPECT_EQ(servico(), QStringLiteral("00000010/A")) << "a branch without a service series looks in A";
    // Once the branch names a service series, A is no longer searched. The order has no invoice in
    // S, so the result is empty even though the one in A still exists.
    executar(QStringLiteral("UPDATE FILIAIS SET SERIEFILIAISSERVICO = 'S' WHERE CODEMPRESA = '01'"));
    EXPECT_EQ(servico(), QStringLiteral("/"));
}

// The answer depends on one invoice: the latest cancelled one of the order, customer and branch.
// Its status is then read from COMPLNFE, and without a row there the result is false.
TEST_F(PassosCancelaFatur, NotaDenegadaPelaUltimaNotaCanceladaDoPedido)
{
    for (const char* numero : {"000124", "000125"})
        executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                "CANCELADO) VALUES ('01', '%1', '1', '51', '00000010', '000001', 'S')")
                     .arg(QLatin1String(numero)));
    const auto denegada = [&] {
        return passos().FNotaDenegada(QStringLiteral("00000010"), QStringLiteral("000001"), QStringLiteral("01"));
    };
    EXPECT_FALSE(denegada());
    // The status goes to 000124 while 000125 is the latest, so it must not count.
    executar(QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUSPROC) VALUES ('01', '000124', '1', '301')"));
    EXPECT_FALSE(denegada()) << "not the latest cancelled invoice";
    // Each of the three codes has to give true on its own. The row of 000125 is deleted before
    // every insert so that a single status is in force, while the older invoice keeps its 301
    // throughout.
    for (const char* status : {"301", "302", "303"}) {
        executar(QStringLiteral("DELETE FROM COMPLNFE WHERE NUMNF = '000125'"));
        executar(QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUSPROC) VALUES ('01', '000125', '1', '%1')")
                     .arg(QLatin1String(status)));
        EXPECT_TRUE(denegada()) << status;
    }
    // The status of 000125 still stands, but customer 000002 has no cancelled invoice for this
    // order, so the lookup ends before any status matters.
    EXPECT_FALSE(passos().FNotaDenegada(QStringLiteral("00000010"), QStringLiteral("000002"), QStringLiteral("01")));
}

// Two lookups lead to the credit rows. The customer gives the supplier through FORNECE, 000001 to
// 000045, and the order gives its invoice, whose number and series form the document text
// 000777-1.
TEST_F(PassosCancelaFatur, DocumentosQueUsaramOCreditoDoFornecedor)
{
    executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, CODCLIENTE) VALUES ('000045', '000001')"));
    executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                            "CANCELADO) VALUES ('01', '000777', '1', '51', '00000010', '000001', 'N')"));
    const auto credito = [&](int Id, const char* Registro, const char* Fornecedor, const char* Baixa, const char* Dia) {
        executar(QStringLiteral("INSERT INTO CREDITO_FORNECEDOR (ID, CODEMPRESA, CODFORNEC, TIPODOCUMENTO, DOCUMENTO, "
                                "TIPOREGISTRO, DOCUMENTOBAIXA, DATA_MOVIMENTO) VALUES (%1, '01', '%2', '51', "
                                "'000777-1', '%3', '%4', '%5')")
                     .arg(Id)
                     .arg(QLatin1String(Fornecedor), QLatin1String(Registro), QLatin1String(Baixa),
                          QLatin1String(Dia)));
    };
    // The three rows share the document. The first has record type C and is not listed; the other
    // two are movements (M) that differ in supplier, which lets the supplier filter be observed.
    credito(1, "C", "000045", "00000000", "2026-05-01");
    credito(2, "M", "000045", "00000300", "2026-05-02");
    credito(3, "M", "000046", "00000301", "2026-05-03");
    const auto lista = [&](const char* Cliente, const char* Pedido = "00000010") {
        return passos().PRetornaDocsCreditoFornecedor(QStringLiteral("01"), QStringLiteral("51"),
                                                      QLatin1String(Pedido), QLatin1String(Cliente));
    };
    // Every entry ends with a slash and two blanks, the last one included, so the text is not
    // trimmed. The day is written as day/month/year.
    EXPECT_EQ(lista("000001"), QStringLiteral("Doc: 00000300 Dia: 02/05/2026 /  "));
    // With no customer there is no supplier to filter by, and the movements of both suppliers are
    // listed.
    EXPECT_EQ(lista(""), QStringLiteral("Doc: 00000300 Dia: 02/05/2026 /  Doc: 00000301 Dia: 03/05/2026 /  "));
    // A blank order leads to no invoice, and the result is an empty string instead of the credits
    // of the whole branch.
    EXPECT_EQ(lista("000001", " "), QString());
}

// A delivery item in status 14 blocks the cancellation with an exception, while one in status 13
// is accepted and set back to 02.
TEST_F(PassosCancelaFatur, ControleDeEntregaComItemDevolvidoRecusaERedistribuidosVoltam)
{
    executar(QStringLiteral("UPDATE PARAFAT SET UTILIZACONTROLEENTREGA = 'S'"));
    executar(QStringLiteral("UPDATE PARAMENTREGA SET INCLUIITEMDETROCA = 'S'"));
    // The item is tied to the order through IDTROCA, which holds type and code joined: 51 and
    // 00000010 make 5100000010. The step receives the document in the same form.
    executar(QStringLiteral("INSERT INTO ENTREGAI (IDENTREGAI, CODEMPRESA, IDENTREGAC, CODPROD, QUANTIDADE, STATUS, "
                            "IDTROCA, TIPOENTREGA, TIPOENTREGAORIGINAL) VALUES (100, '01', 7, '000001', 2, '14', "
                            "'5100000010', 'E', 'E')"));
    const QString documento = QStringLiteral("5100000010");
    // The exception is caught by hand because its text is compared as well, including the carriage
    // return between the sentences. ADD_FAILURE is reached only if nothing was thrown.
    try {
        comTransacao([&] { passos().PCancelaControleEntrega(QStringLiteral("01"), documento); });
        ADD_FAILURE() << "a returned item refuses";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QString::fromUtf8("Não é possível cancelar o faturamento desse pedido, pois existe controle de "
                                    "entrega com item devolvido para ele.\rDesfaça a devolução através da expedição "
                                    "interna para depois cancelar o faturamento."));
    }

    // The same row is reused with the accepted status. Its delivery 7 and type E stay as they were
    // and the status alone changes, which gives 7:02:E.
    executar(QStringLiteral("UPDATE ENTREGAI SET STATUS = '13'"));
    comTransacao([&] { passos().PCancelaControleEntrega(QStringLiteral("01"), documento); });
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(IDENTREGAC || ':' || STATUS || ':' || TIPOENTREGA) FROM ENTREGAI"))
                  .toString(),
              QStringLiteral("7:02:E"));
}

}  // namespace

namespace {

// Cancelling the reservations of an order needs more surroundings than the other steps: a session
// with branch and user, the registered document classes and a source of stock objects. They are
// set up here and not in the fixture because this is the one test that uses them.
TEST_F(PassosCancelaFatur, ReservasDoDavSaoDesfeitas)
{
    // Declared before the session guard and so destroyed after it: local objects go in reverse
    // order, which keeps this connection available while the guard cleans up.
    ConexaoDosParametros parametros;
    // Sets up the shared registrations and takes them back in its destructor, so they are removed
    // even when an exception leaves the test early. The undoing runs backwards, with the session
    // last.
    struct SessaoDoDav {
        SessaoDoDav()
        {
            TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
            TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
            RegistrarDocumentosDav();
            // Items obtain their stock object through this function, which builds one on the
            // connection handed to it. The destructor replaces it with an empty function.
            TItemBO::DefinirEstoque([](TSQLConnection* Conexao) { return std::make_shared<TEstoqueBO>(Conexao); });
        }
        ~SessaoDoDav()
        {
            TItemBO::DefinirEstoque({});
            RemoverDocumentosDav();
            TSessao::destruirInstancia();
        }
    } sessaoDoDav;
    executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, UNIDADESAIDA) "
                            "VALUES ('000010', 'CAMISA', 'R', 0, 'UN')"));
    // Of the 5 pieces in stock 2 are blocked, the same quantity that the order item and the
    // reservation below carry.
    executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
                            "VALUES ('000010', '01', '0000', 5, 2)"));
    executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TIPODAV) "
                            "VALUES ('01', '55', '00000100', '000001', 'P')"));
    executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, "
                            "NUMSERIE, CONTRATO, ID_ITEM, QUANTIDADE) VALUES ('01', '55', '00000100', '000010', "
                            "'0000', 1, ' ', ' ', 1, 2)"));
    executar(QStringLiteral("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE) "
                            "VALUES (7, '01', '00000100', '55', '000001')"));
    executar(QStringLiteral("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE) "
                            "VALUES (7, '000010', '0000', 1, 2)"));
    // Belongs to order 00000101 and has no items; it is there to show that the step keeps to the
    // reservations of its own order.
    executar(QStringLiteral("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE) "
                            "VALUES (8, '01', '00000101', '55', '000001')"));
    ctx().CodEmpresa = QStringLiteral("01");
    ctx().TipoPedido = QStringLiteral("55");
    // No order with this code is stored. The step must return quietly, and the same run then goes
    // on with just the order code changed.
    ctx().CodPedido = QStringLiteral("00000199");
    EXPECT_NO_THROW(comTransacao([&] { passos().PCancelaReservaDAV(); })) << "no order: nothing";

    ctx().CodPedido = QStringLiteral("00000100");
    comTransacao([&] { passos().PCancelaReservaDAV(); });
    // Header and items are checked separately because they sit in two tables: reservation 7 must
    // leave both, and header 8 is what remains.
    EXPECT_EQ(valor(QStringLiteral("SELECT LIST(CODRESERVA) FROM RESERVASC")).toString(), QStringLiteral("8"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM RESERVASI")), 0);
}

}  // namespace
