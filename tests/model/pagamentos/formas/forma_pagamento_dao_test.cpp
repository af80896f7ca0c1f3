// The writers of the payment forms of a billed sale on a real database:
// covenant and card entries, cheques into custody, bank deposits (and the
// movements of a previous billing kept and deleted) and financing.
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/pagamentos/formas/forma_banco_dao.h"
#include "model/pagamentos/formas/forma_cheque_dao.h"
#include "model/pagamentos/formas/forma_convenio_dao.h"
#include "model/pagamentos/formas/forma_financiamento_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_formas_forma_pagamento_dao_test {

namespace {

// Fixed date shared by the cheques, deposits, financing and the pinned clock. The expected texts
// spell it out as 10/03/2026, so changing it means changing those strings too.
const QDate kDia(2026, 3, 10);

// Fixture for all the cases: each test fills a form of payment through the helpers, hands it to a
// DAO built on cn, then reads the tables back as text with linhas().
class FormaPagamentoDao : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = TConexao::get()->GetConexao();
        forma.CodEmpresa = QStringLiteral("01");
        forma.CodCliente = QStringLiteral("000001");
        forma.Serie = QStringLiteral("1");
    }

    // The rows of a query on the writers' connection, columns joined by
    // "|", rows by "; ".
    std::string linhas(const QString& Sql)
    {
        // The column names are taken from the SQL text itself, so a query must be written with
        // uppercase SELECT and FROM and exactly ", " between plain column names. "SELECT CONVENIO,
        // VALOR FROM CONVENCEFAT ..." gives the names CONVENIO and VALOR, and a row such as
        // "0003|7". Values are trimmed, so column padding never shows in an expectation.
        TSQLQuery q(cn);
        q.SQL() << Sql;
        QStringList rows;
        for (q.Open(); !q.Eof(); q.Next()) {
            QStringList c;
            for (const QString& nome : Sql.section(QStringLiteral("SELECT "), 1).section(QStringLiteral(" FROM"), 0, 0)
                                          .split(QStringLiteral(", ")))
                c << q.FieldByName(nome).AsString().trimmed();
            rows << c.join(QLatin1Char('|'));
        }
        return rows.join(QStringLiteral("; ")).toStdString();
    }

    // Adds the entry to the fixture's forma and returns the same pointer, so a test can go on
    // filling it. Nothing here deletes it after Adicionar. The authorisation is AUT1 for every
    // entry made this way.
    TFormaConvenio* convenio(const char* Codigo, const char* Matricula, double Valor)
    {
        auto* c = new TFormaConvenio;
        c->SetCodConvenio(QLatin1String(Codigo));
        c->SetMatricula(QLatin1String(Matricula));
        c->SetConveniado(QStringLiteral("ANA"));
        c->SetCodAutorizacao(QStringLiteral("AUT1"));
        c->SetValor(Valor);
        forma.Convenios().Adicionar(c);
        return c;
    }
    // Only number and value vary. Bank 341, branch 0123 and account 45678 must stay equal to those
    // in the PRETERC rows the tests insert, because that is how a cheque is matched to one already
    // kept. The entry date is one month after issue, so a mix-up of the two dates would be seen.
    TFormaCheque* cheque(const char* Numero, double Valor)
    {
        auto* c = new TFormaCheque;
        c->SetDtEmissao(kDia);
        c->SetDtEntrada(kDia.addMonths(1));
        c->SetCodCliente(QStringLiteral("000001"));
        c->SetCgcCpf(QStringLiteral("12345678909"));
        c->SetSacado(QStringLiteral("ANA"));
        c->SetCodBanco(QStringLiteral("341"));
        c->SetNomeBanco(QStringLiteral("BANCO X"));
        c->SetCodAgen(QStringLiteral("0123"));
        c->SetConta(QStringLiteral("45678"));
        c->SetNumCheque(QLatin1String(Numero));
        c->SetVlrCheque(Valor);
        forma.Cheques().Adicionar(c);
        return c;
    }
    // Takes the target form as a parameter because several tests keep more than one. Bank 001 and
    // branch 1234 match the CONTAS rows inserted by the deposit test. NumOrd is left unset: a
    // deposit counts as already moved only once a test sets it.
    TFormaBanco* deposito(TFormaPagamentoMovanta& Forma, const char* Conta, double Valor, const char* Historico = "")
    {
        auto* b = new TFormaBanco;
        b->SetCodBanco(QStringLiteral("001"));
        b->SetCodAgen(QStringLiteral("1234"));
        b->SetConta(QLatin1String(Conta));
        b->SetNumDoc(QStringLiteral("DOC1"));
        b->SetDataMov(kDia);
        b->SetValorMov(Valor);
        b->SetHistorico(QLatin1String(Historico));
        Forma.Bancos().Adicionar(b);
        return b;
    }

    TSQLConnection* cn = nullptr;
    TFormaPagamentoMovanta forma;
};

}  // namespace

// Entries sharing covenant and matricula within one order end up in a single row holding their
// sum: 30 + 20 = 50. The card is created with 0 and stored as 20, from its nested 15 + 5, while
// the authorisation in the row is the AUT1 of the outer entry.
TEST_F(FormaPagamentoDao, ConveniosDeUmPedidoSomamNaMesmaMatricula)
{
    convenio("0001", "M1", 30);
    convenio("0001", "M1", 20);
    TFormaConvenio* cartao = convenio("0002", "M2", 0);  // its value is its nested entries' total
    for (double parte : {15.0, 5.0})
        cartao->Adicionar(
            TFormaConvenio::CreatePreenchido("0002", "M2", "ANA", "000", "", "", parte, true, 3, 0).release());
    TFormaConvenioDAO(cn).GravarConvEncefat("01", "01", "00000123", forma.Convenios());
    EXPECT_EQ(linhas("SELECT CONVENIO, MATRICULA, CONVENIADO, VALOR, CODAUTORIZACAO FROM CONVENCEFAT "
                     "WHERE CODEMPRESA = '01' AND TIPOPEDIDO = '01' AND CODPEDIDO = '00000123' ORDER BY CONVENIO"),
              "0001|M1|ANA|50|AUT1; 0002|M2|ANA|20|AUT1");

    // A covenant code too long for its column: the entries before it stay.
    TFormaPagamentoMovanta outra;
    for (const char* codigo : {"0003", "00045"})
        outra.Convenios().Adicionar(
            TFormaConvenio::CreatePreenchido(codigo, codigo, "B", "000", "", "", 7, false, 2, 0).release());
    const QString erro =
        falha([&] { TFormaConvenioDAO(cn).GravarConvEncefat("01", "01", "00000124", outra.Convenios()); });
    EXPECT_TRUE(erro.startsWith("Falha ao gravar convênio, tabela ConvEnceFat. Motivo: ")) << erro.toStdString();
    // The failure on the second entry does not undo the first, so a caller that needs all or
    // nothing has to provide that itself.
    EXPECT_EQ(linhas("SELECT CONVENIO, VALOR FROM CONVENCEFAT WHERE CODPEDIDO = '00000124'"), "0003|7");
}

// Unlike the single-order table, which adds up, writing the same key again here overwrites the
// row: after 30 and then 45 the value is 45, not 75, and the name changes from ANA to BIA.
TEST_F(FormaPagamentoDao, ConveniosDeUmaNotaDeVariosPedidosSubstituemOValor)
{
    convenio("0001", "M1", 30);
    TFormaConvenioDAO dao(cn);
    dao.GravarConvEncefatVarPed("01", "000456", "1", forma.Convenios());
    forma.Convenios().GetItem(0)->SetConveniado(QStringLiteral("BIA"));
    forma.Convenios().GetItem(0)->SetValor(45);
    dao.GravarConvEncefatVarPed("01", "000456", "1", forma.Convenios());
    EXPECT_EQ(linhas("SELECT CONVENIO, MATRICULA, CONVENIADO, VALOR FROM CONVENCEFATVARPED "
                     "WHERE CODEMPRESA = '01' AND NUMERONFE = '000456' AND SERIENFE = '1'"),
              "0001|M1|BIA|45");

    // The form still holds the first entry, so this call receives a valid one followed by one
    // whose code is too long. The message must name this table, not ConvEnceFat.
    convenio("00045", "M2", 1);
    const QString erro = falha([&] { dao.GravarConvEncefatVarPed("01", "000456", "1", forma.Convenios()); });
    EXPECT_TRUE(erro.startsWith("Falha ao gravar convênio, tabela ConvEnceFatVarPed. Motivo: ")) << erro.toStdString();
}

// A cheque kept earlier under the pre-sale is found by type plus number, "PV" + "00000077", and
// its row is updated instead of duplicated. NUMDOCORIG moves on to the new order, 0100000123, and
// the former origin is kept in NUMDOCORIGPED. Cheque 000011 had no earlier row, so that column
// stays empty.
TEST_F(FormaPagamentoDao, ChequeJaGuardadoNaPreVendaMantemSuaOrigem)
{
    banco.executar("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, NUMDOCORIG, VLRCHEQUE) "
                   "VALUES ('01', '341', '0123', '45678', '000010', 'PV00000077', 150)");
    cheque("000010", 150);
    cheque("000011", 80);
    TFormaChequeDAO(cn).GravarCheques("01", "PV", "00000077", "01", "00000123", "CAIXA", forma, "Pedido");
    EXPECT_EQ(linhas("SELECT NUMCHEQUE, NOMEBANCO, VLRCHEQUE, HISTORICO, SACADO, CODCLIENTE, CODMOEDA, NUMDOCORIG, "
                     "CGCCPF, USUARIO, NUMDOCORIGPED FROM PRETERC ORDER BY NUMCHEQUE"),
              "000010|BANCO X|150|Cheque Ref. Pedido 0100000123 do dia 10/03/2026|ANA|000001|01|0100000123|"
              "12345678909|CAIXA|PV00000077; "
              "000011|BANCO X|80|Cheque Ref. Pedido 0100000123 do dia 10/03/2026|ANA|000001|01|0100000123|"
              "12345678909|CAIXA|");
    EXPECT_EQ(banco.valor("SELECT DT_ENTRADA FROM PRETERC WHERE NUMCHEQUE = '000011'").toDate(), kDia.addMonths(1));

    // Starts with a junk value to show that the call overwrites the parameter: with the stored
    // origin when the cheque exists, and with an empty string when it does not.
    QString origem = QStringLiteral("XX");
    EXPECT_TRUE(TFormaChequeDAO(cn).ExisteCheque("01", "341", origem, "000010", "45678", "0123"));
    EXPECT_EQ(origem, "0100000123");
    EXPECT_FALSE(TFormaChequeDAO(cn).ExisteCheque("01", "341", origem, "000099", "45678", "0123"));
    EXPECT_EQ(origem, "");

    cheque("0000000000000000000000012", 1);
    const QString erro =
        falha([&] { TFormaChequeDAO(cn).GravarCheques("01", "", "", "VP", "00000009", "CAIXA", forma, "NF"); });
    EXPECT_TRUE(erro.startsWith("Falha ao gravar cheque. Motivo: ")) << erro.toStdString();
}

// The service order is reached through two tables: the header holds order type, client and
// company, the closing row holds the order number, and IDOS_OSCABECALHO joins them. The client has
// to match too: 000002 finds nothing for the same order.
TEST_F(FormaPagamentoDao, OrdemDeServicoEncerradaDoPedido)
{
    banco.executar("INSERT INTO OS_OSCABECALHO (IDOS_OSCABECALHO, TIPOPEDIDO, CODCLIENTE, CODEMPRESA) "
                   "VALUES (7, 'PV', '000001', '01')");
    banco.executar("INSERT INTO OS_OSENCERRAMENTO (IDOS_OSCABECALHO, CODPEDIDO) VALUES (7, '00000077')");
    QString id;
    TFormaChequeDAO(cn).RetornaOrdemServico("01", "PV", id, "000001", "00000077");
    EXPECT_EQ(id, "7");
    // Emptied by hand so that the next check cannot pass or fail on the 7 left by the previous
    // call.
    id.clear();
    TFormaChequeDAO(cn).RetornaOrdemServico("01", "PV", id, "000002", "00000077");
    EXPECT_EQ(id, "");

    // A cheque kept under that service order is found through it.
    banco.executar("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, NUMDOCORIG) "
                   "VALUES ('01', '341', '0123', '45678', '000010', 'OS00000007')");
    cheque("000010", 150);
    // The caller passes only the pre-sale, PV 00000077. That leads to service order 7, whose
    // document is "OS" plus the id padded to eight digits, OS00000007, and this is the origin the
    // cheque was kept under.
    TFormaChequeDAO(cn).GravarCheques("01", "PV", "00000077", "01", "00000123", "CAIXA", forma, "Pedido");
    EXPECT_EQ(linhas("SELECT NUMDOCORIGPED FROM PRETERC"), "OS00000007");
}

TEST_F(FormaPagamentoDao, HistoricoDoDeposito)
{
    // Each case is the history before and after the reference "NF 1/1" is put in. An invoice
    // reference already at the end is replaced, so applying it twice does not pile up references.
    // Other text in parentheses, like "(antigo)", is kept, and an empty history gives the
    // reference with no leading space.
    struct Caso {
        const char* historico;
        const char* esperado;
    } casos[] = {
        {"Deposito PIX", "Deposito PIX (NF 1/1)"},
        {"Deposito PIX (NF 9/1)", "Deposito PIX (NF 1/1)"},
        {"Deposito PIX (NF 1/1)", "Deposito PIX (NF 1/1)"},
        {"(antigo)", "(antigo) (NF 1/1)"},
        {"", "(NF 1/1)"},
    };
    for (const Caso& c : casos) {
        QString r;
        TFormaBancoDAO::MontarHistorico(QLatin1String(c.historico), QStringLiteral("NF 1/1"), r);
        EXPECT_EQ(r, QLatin1String(c.esperado)) << c.historico;
    }
}

TEST_F(FormaPagamentoDao, DepositosNaContaDaFilialEExclusaoNaNovaEmissao)
{
    ConexaoDosParametros parametros;
    relogio::fixar(QDateTime(kDia, QTime(15, 30)));
    // Leaves a single parameter row, so the DEP expected in TIPOLANC can only come from the one
    // inserted next.
    banco.executar("DELETE FROM PARAFAT");
    banco.executar("INSERT INTO PARAFAT (TIPOLANDEPOSITOPDV) VALUES ('DEP')");
    banco.executar("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA, CONTAREDU) "
                   "VALUES ('001', '1234', 'C1', '03', 345)");
    // C2 has no CODEMPRESA on purpose. It may appear in a form without harm as long as its account
    // need not be read, and the end of the test relies on it failing when it must be.
    banco.executar("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CONTAREDU) VALUES ('001', '1234', 'C2', 9)");
    deposito(forma, "C1", 200, "Deposito PIX (NF 000001/1)");
    deposito(forma, "C2", 0);  // no value: no movement, the account is not even read
    TFormaBancoDAO dao(cn);
    dao.GravarDepositos("01", "02", "01", "00000123", "CAIXA", "000456", forma, kDia);
    // The movement belongs to the branch that owns the account, 03, while the branch passed by the
    // caller, 02, goes to CODEMPRESAORIGEM. CTCONTAB is the account's CONTAREDU, 345. The old "(NF
    // 000001/1)" becomes "(NF 000456/1)", from the invoice number passed in and the form's Serie.
    EXPECT_EQ(linhas("SELECT CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMDOC, TIPOLANC, DC, VALORMOV, CONCILIADO, "
                     "LANCAVULSO, CODMOEDA, CTCONTAB, HISTORICO, NUMDOCORIG, CODEMPRESAORIGEM FROM MOVIBAN"),
              "03|001|1234|C1|DOC1|DEP|C|200|N|S|01|345|Deposito PIX (NF 000456/1)|0100000123|02");
    // Read while MOVIBAN has one row, since the query has no filter. The deletion further down
    // needs this number to point at the first movement.
    const QString numOrd = banco.valor("SELECT NUMORD FROM MOVIBAN").toString();
    EXPECT_EQ(numOrd.size(), 12);
    EXPECT_EQ(banco.valor("SELECT DATAMOV FROM MOVIBAN").toDate(), kDia);

    // Without an invoice the reference is the order.
    TFormaPagamentoMovanta pedido;
    deposito(pedido, "C1", 10, "Deposito");
    dao.GravarDepositos("01", "02", "01", "00000124", "CAIXA", "", pedido, kDia);
    EXPECT_EQ(linhas("SELECT HISTORICO FROM MOVIBAN WHERE NUMDOCORIG = '0100000124'"), "Deposito (01 00000124)");

    // A new billing deletes the movements of the previous one: only those
    // with no origin branch or the composite's.
    banco.executar(QStringLiteral("UPDATE MOVIBAN SET CODEMPRESAORIGEM = '09' WHERE NUMDOCORIG = '0100000124'"));
    const QString outraOrdem = banco.valor("SELECT NUMORD FROM MOVIBAN WHERE NUMDOCORIG = '0100000124'").toString();
    // The first movement has origin 02, equal to the CodEmpresa here, and is deleted; the second
    // was just changed to 09 and survives even though its NumOrd is listed.
    TFormaPagamentoMovanta anterior;
    anterior.CodEmpresa = QStringLiteral("02");
    deposito(anterior, "C1", 200)->SetNumOrd(numOrd);
    deposito(anterior, "C1", 10)->SetNumOrd(outraOrdem);
    deposito(anterior, "C2", 5);  // never moved: nothing to delete, the account is not read
    dao.ExcluirMovimentos(anterior);
    EXPECT_EQ(linhas("SELECT NUMDOCORIG FROM MOVIBAN"), "0100000124");

    // An account without a branch stops the deposits.
    deposito(forma, "C2", 50);
    // With a value of 50 the account must now be read, and the missing branch aborts the call. The
    // text is compared whole, including the \r between its sentences.
    const QString erro = falha([&] { dao.GravarDepositos("01", "02", "01", "00000123", "CAIXA", "", forma, kDia); });
    EXPECT_EQ(erro, "Falha ao gravar deposito bancário. Motivo: O código da empresa não foi informado no cadastro "
                    "de contas bancárias.\rFavor incluir o código para o banco 001, agência 1234 e conta C2, "
                    "para que, possa concluir a venda.");
    // A NumOrd is enough to make the deletion read the account, so the same missing branch is
    // reported, this time under the deletion's own prefix.
    deposito(anterior, "C2", 5)->SetNumOrd(QStringLiteral("000000000001"));
    const QString erroExclusao = falha([&] { dao.ExcluirMovimentosBanco(anterior); });
    EXPECT_TRUE(erroExclusao.startsWith("Falha ao excluir movimentação bancária, tabela moviban. Motivo: O código"))
        << erroExclusao.toStdString();
    // The pinned clock is not part of the fixture, so it is reset here. A failed EXPECT does not
    // leave the test, so this line is still reached after one.
    relogio::fixar({});
}

// Saving the same movements twice leaves one row for each. A movement marked ZZ is stored under
// the form's own company, 01, while a real branch such as 03 is kept. NUMDOCORIG is split into
// order type and number: 0100000123 gives 01 and 00000123.
TEST_F(FormaPagamentoDao, MovimentosSubstituidosGuardadosUmaVez)
{
    TFormaPagamentoMovanta anterior;
    anterior.CodEmpresa = QStringLiteral("01");
    TFormaBanco* todas = deposito(anterior, "C1", 200, "Deposito PIX");
    todas->SetCodEmpresa(QStringLiteral("ZZ"));
    todas->SetNumOrd(QStringLiteral("000000000042"));
    todas->SetNumDocOrig(QStringLiteral("0100000123"));
    TFormaBanco* propria = deposito(anterior, "C2", 30);
    propria->SetCodEmpresa(QStringLiteral("03"));
    propria->SetNumOrd(QStringLiteral("000000000043"));
    propria->SetNumDocOrig(QStringLiteral("0100000123"));
    TFormaBancoDAO dao(cn);
    dao.GravarEncefatBanco(anterior);
    dao.GravarEncefatBanco(anterior);
    EXPECT_EQ(linhas("SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODBANCO, CODAGEN, CONTA, NUMORD, VALORMOV, NUMDOC, "
                     "HISTORICO FROM ENCEFATBANCO ORDER BY NUMORD"),
              "01|01|00000123|001|1234|C1|000000000042|200|DOC1|Deposito PIX; "
              "03|01|00000123|001|1234|C2|000000000043|30|DOC1|");

    TFormaBanco* longa = deposito(anterior, "C3", 1);
    longa->SetCodEmpresa(QStringLiteral("01"));
    // Longer than the 12-character numbers used above, to make the write fail.
    longa->SetNumOrd(QStringLiteral("0000000000000000044"));
    const QString erro = falha([&] { dao.GravarEncefatBanco(anterior); });
    EXPECT_TRUE(erro.startsWith("Falha ao gravar tabela de movimentação bancária, EnceFatBanco. Motivo: "))
        << erro.toStdString();
}

// VALORFINANCIADO is stored as 1100, not the 1000 set on the object, which agrees with 1000 + 50 +
// 30 + 20; the insurance and both TAC amounts are also kept in their own columns. The coefficient
// is text and comes back unchanged, comma included.
TEST_F(FormaPagamentoDao, FinanciamentoGuardadoComValorBruto)
{
    TFormaFinanciamento f;
    TFormaFinanciamentoDAO dao(cn);
    dao.GravarFinanciamento("01", "01", "00000123", f);  // no financing company: nothing
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM FINANCIAMENTO").toInt(), 0);

    f.SetCodFinanceira(QStringLiteral("07"));
    f.SetDescFormaPgto(QStringLiteral("CARNE"));
    f.SetCodPlano(QStringLiteral("P12"));
    f.SetValorFinanciado(1000);
    f.SetSeguroFinanciamento(50);
    f.SetTac(30);
    f.SetTacLoja(20);
    f.SetValorEntrada(100);
    f.SetValorMensalidade(95.5);
    f.SetDataFinanciamento(kDia);
    f.SetDataEntrada(kDia.addDays(30));
    f.SetNumPrestacoes(12);
    f.SetValorRetencao(15);
    f.SetValorReceber(985);
    f.SetCoeficiente(QStringLiteral("0,0955"));
    dao.GravarFinanciamento("01", "01", "00000123", f);
    EXPECT_EQ(linhas("SELECT CODEMPRESA, CODVENDA, TIPOVENDA, CODFINANCEIRA, DESCFORMAPGTO, CODPLANO, VALORFINANCIADO, "
                     "VALORENTRADA, VALORMENSALIDADE, SEGUROFINANCIAMENTO, NUMPRESTACOES, VALORRETENCAO, "
                     "VALORRECEBER, TAC, TACLOJA, COEFICIENTE FROM FINANCIAMENTO"),
              "01|00000123|01|07|CARNE|P12|1100|100|95,5|50|12|15|985|30|20|0,0955");
    EXPECT_EQ(banco.valor("SELECT DATAENTRADA FROM FINANCIAMENTO").toDate(), kDia.addDays(30));

    // The same sale again breaks its key.
    const QString erro = falha([&] { dao.GravarFinanciamento("01", "01", "00000123", f); });
    EXPECT_TRUE(erro.startsWith("Falha ao gravar financiamento. Motivo: ")) << erro.toStdString();
}

}  // namespace teste_model_pagamentos_formas_forma_pagamento_dao_test
