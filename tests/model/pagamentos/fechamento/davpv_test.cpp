// The payment rows of a DAV: every kind written by its DAO and read back
// equal, in the caller's transaction; the lookups of the register codes,
// the cheque's customer, the credit rows' key and the closing row.
#include "core/db/mapeamento.h"
#include "core/db/sql_connection.h"
#include "model/pagamentos/bancos/agencia.h"
#include "model/pagamentos/bancos/bancos.h"
#include "model/pagamentos/cartoes/cartcon.h"
#include "model/pagamentos/fechamento/dav_encerramento.h"
#include "model/pagamentos/fechamento/dav_encerramento_dao.h"
#include "model/pagamentos/fechamento/davpv.h"
#include "model/pagamentos/fechamento/davpv_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "support/banco_teste.h"
#include "support/colunas_iguais.h"

#include <gtest/gtest.h>

#include <functional>

namespace teste_model_pagamentos_fechamento_davpv_test {

namespace {

// Builds payment rows in memory, sends them through the DAOs on the fixture's connection and
// checks the outcome from two sides: the DAO's own reader and plain SQL run by banco. The row
// factories stamp the shared branch and DAV, so a test sets just the columns it cares about, and
// the fixture seeds the registers from which the readers take their names. One table of cases runs
// each kind of row under a rollback and then under a commit; the later tests take single rules
// such as keys, totals, replacement and missing rows. Coefficient names and the emptying of a
// covenant row are checked without a database.
const QString kFilial = QStringLiteral("01");
const QString kDav = QStringLiteral("0100000000042");

// The values travel as named parameters, so each name in the braces must match its placeholder in
// the text. Branch and DAV are both needed because the rows are keyed by the two together.
TCondicaoSQL doDav(const QString& Dav = kDav)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"),
                        {{QStringLiteral("CODEMPRESA"), kFilial}, {QStringLiteral("ID_DAVPV"), Dav}});
}

// The DAV's row of a one-row kind, read back by its DAO: every column equal.
template <class D, class M>
void relidoIgual(D& Dao, const M& Gravado, const std::string& Tipo)
{
    // The lookup is fixed to kFilial and kDav, so Gravado must have been stamped by daDav with its
    // default DAV.
    auto lido = Dao.Retornar(kFilial, kDav);
    // A fatal assertion returns from this helper alone. That keeps a null result from being
    // dereferenced on the next line, while the calling case carries on.
    ASSERT_TRUE(lido) << Tipo;
    esperarColunasIguais(Gravado, *lido, Tipo);
}

// Stamps the row's key and hands the same pointer back, so it can wrap a new expression. It takes
// no ownership: the tests also pass the address of a local row.
template <class M>
M* daDav(M* Linha, const QString& Dav = kDav)
{
    Linha->SetCodempresa(kFilial);
    Linha->SetId_davpv(Dav);
    return Linha;
}

// Two different days, so that an issue date stored in the entry date's column would show in the
// comparison.
const QDateTime kDia1(QDate(2026, 3, 10), QTime(0, 0));
const QDateTime kDia2(QDate(2026, 4, 10), QTime(0, 0));

class DavpvTeste : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        banco.executar("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('001', 'BANCO UM')");
        // The register knows one agency of one bank. Agencies 4321 and 9999 and bank 777, used
        // further down, are therefore codes without a register row.
        banco.executar("INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('001', '1234', 'CENTRO')");
        // Card administrators and covenants are looked up in this same table: the card rows use
        // 0001 and the covenant rows 0002.
        banco.executar("INSERT INTO CARTCON (CODIGO, NOME) VALUES ('0001', 'CARTAO UM')");
        banco.executar("INSERT INTO CARTCON (CODIGO, NOME) VALUES ('0002', 'CONVENIO DOIS')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000001', 'ANA', '11111111111')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000002', 'BETO', '22222222222')");
        // The DAV's order names customer 00000002, while novoCheque names 00000001. A cheque read
        // back with BETO can therefore have got him from the order alone.
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODCLIENTE) "
                       "VALUES ('01', '55', '00000042', '0100000000042', '00000002')");
    }

    // A table name cannot be bound as a parameter, so it is spliced into the text; pass literals
    // here. Counting by SQL keeps the check independent of the DAO under test.
    int contar(const char* Tabela)
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(Tabela))).toInt();
    }

    // The fixture owns the connection and the DAOs get a raw pointer to it, so a DAO must not
    // outlive the test body.
    std::unique_ptr<TSQLConnection> cn;
};

// Gives back a raw pointer that the caller must place: the tests either wrap it in a unique_ptr or
// add it to a cheque collection. Number, bank and agency are parameters because the tests vary
// them; the other columns get fixed values that a test may overwrite.
TDavpv_cheque* novoCheque(const char* Numero, const char* Banco, const char* Agencia)
{
    auto* c = daDav(new TDavpv_cheque);
    c->SetCodbanco(QLatin1String(Banco));
    c->SetCodagencia(QLatin1String(Agencia));
    c->SetConta(QStringLiteral("55555"));
    c->SetNumcheque(QLatin1String(Numero));
    c->SetMarcado(QStringLiteral("S"));
    c->SetDt_emissao(kDia1);
    c->SetDt_entrada(kDia2);
    c->SetVlrcheque(150.25);
    c->SetHistorico(QStringLiteral("PRÉ-DATADO"));
    c->SetSacado(QStringLiteral("JOÃO DA SILVA"));
    c->SetCodcliente(QStringLiteral("00000001"));
    c->SetLancado(QStringLiteral("N"));
    c->SetBandamagnetica(QStringLiteral("<00112345<0000>"));
    c->SetCodadmcartao(QStringLiteral("0001"));
    c->SetDigconta(QStringLiteral("7"));
    c->SetDigagen(QStringLiteral("8"));
    c->SetNomebanco(QStringLiteral("BANCO UM"));
    c->SetDigcheque(QStringLiteral("9"));
    c->SetPessoaFJ(QStringLiteral("F"));
    // Differs from the number ANA has in the register, so the cheque's own column cannot be
    // confused with the customer's.
    c->SetCNPJCPF(QStringLiteral("12345678901"));
    c->SetTelefone(QStringLiteral("1133334444"));
    return c;
}

}  // namespace

// Each kind of payment row is written by its DAO inside the caller's
// transaction and read back with every column equal; rolling that
// transaction back leaves no row, so no writer committed on its own.
TEST_F(DavpvTeste, CadaTipoDePagamentoGravadoERelidoIgual)
{
    // One case: tipo labels a failure, tabela is the table counted, and linhas is the count
    // expected after a commit. The function runs twice, so it must build its rows anew each time
    // and may not rely on anything left by the first run.
    const struct Caso {
        const char* tipo;
        const char* tabela;
        int linhas;
        std::function<void(TSQLConnection*)> gravarEConferir;
    } casos[] = {
        {"dinheiro", "DAVPV_DINHEIRO", 1,
         [](TSQLConnection* c) {
             TDavpv_dinheiroDaoImpl dao(c);
             std::unique_ptr<TDavpv_dinheiro> d(daDav(new TDavpv_dinheiro));
             d->SetValor(10);
             ASSERT_TRUE(dao.Gravar(*d));
             d->SetValor(80.5);
             // The case expects one row, so a save that added a second row would fail on the count
             // even if the reader happened to find 80.5.
             ASSERT_TRUE(dao.Gravar(*d));  // the second amount replaces the first
             relidoIgual(dao, *d, "dinheiro");
         }},
        {"cheque", "DAVPV_CHEQUE", 2,
         [](TSQLConnection* c) {
             TDavpv_chequeDaoImpl dao(c);
             TColDavpv_cheque cheques;
             cheques.Adicionar(novoCheque("000101", "001", "1234"));
             cheques.Adicionar(novoCheque("000102", "001", "1234"));
             ASSERT_TRUE(dao.InserirLista(cheques));
             auto lidos = dao.RetornarLista(doDav());
             ASSERT_TRUE(lidos);
             ASSERT_EQ(lidos->Count(), 2);
             for (int i = 0; i < 2; ++i) {
                 const TDavpv_cheque* lido = lidos->GetItem(i);
                 // The reader's order is not assumed, so each row is paired by cheque number: if
                 // 000102 comes first, it differs from item 0 and is compared with item 1.
                 const TDavpv_cheque* gravado =
                     cheques.GetItem(lido->GetNumcheque() == cheques.GetItem(0)->GetNumcheque() ? 0 : 1);
                 esperarColunasIguais(*gravado, *lido, "cheque");
                 // These three names are not columns of the cheque. They come from the registers
                 // seeded in SetUp, reached through the bank, agency and customer codes.
                 EXPECT_EQ(lido->GetBanco()->GetNomebanco(), QStringLiteral("BANCO UM"));
                 EXPECT_EQ(lido->GetAgencia()->GetNomeagen(), QStringLiteral("CENTRO"));
                 EXPECT_EQ(lido->GetCliente()->GetNome(), QStringLiteral("ANA"));
             }
         }},
        {"cartao", "DAVPV_CARTAO", 2,
         [](TSQLConnection* c) {
             TDavpv_cartaoDaoImpl dao(c);
             std::unique_ptr<TDavpv_cartao> a(daDav(new TDavpv_cartao));
             a->SetCodadm(QStringLiteral("0001"));
             a->SetVlrcartao(100);
             a->SetVlracrescimo(3.5);
             std::unique_ptr<TDavpv_cartao> b(daDav(new TDavpv_cartao));
             b->SetCodadm(QStringLiteral("0009"));  // not in the register
             b->SetVlrcartao(20);
             ASSERT_TRUE(dao.Inserir(*a));
             ASSERT_TRUE(dao.Inserir(*b));
             auto lidos = dao.RetornarLista(doDav());
             ASSERT_TRUE(lidos);
             // Both rows must come back, including the one with code 0009. A reader that dropped
             // rows without a register match would return 1 here.
             ASSERT_EQ(lidos->Count(), 2);
             for (const TDavpv_cartao* lido : lidos->Itens()) {
                 const bool registrado = lido->GetCodadm() == QLatin1String("0001");
                 esperarColunasIguais(registrado ? *a : *b, *lido, "cartao");
                 // The unregistered administrator is still an object that can be asked for its
                 // name, and the answer is an empty string; the code itself is covered by the
                 // column comparison.
                 EXPECT_EQ(lido->GetAdministradora()->GetNome(), registrado ? QStringLiteral("CARTAO UM") : QString());
             }
         }},
        {"convenio", "DAVPV_CONVENIO", 2,
         [](TSQLConnection* c) {
             TDavpv_convenioDaoImpl dao(c);
             TColDavpv_convenio convenios;
             for (const char* matricula : {"M-1", "M-2"}) {  // one covenant, two members
                 auto* v = daDav(new TDavpv_convenio);
                 v->SetCodconvenio(QStringLiteral("0002"));
                 v->SetMatricula(QLatin1String(matricula));
                 v->SetProtocolo(QStringLiteral("P77"));
                 v->SetConveniado(QStringLiteral("CONVENIADO ") + QLatin1String(matricula));
                 v->SetValor(45.9);
                 v->SetCodAutorizacao(QStringLiteral("AUT1"));
                 v->SetDocAutorizacao(QStringLiteral("DOC1"));
                 // The collection holds the row for the later comparison, while the insert works
                 // on the same object through v.
                 convenios.Adicionar(v);
                 ASSERT_TRUE(dao.Inserir(*v));
             }
             auto lidos = dao.RetornarLista(doDav());
             ASSERT_TRUE(lidos);
             ASSERT_EQ(lidos->Count(), 2);
             for (const TDavpv_convenio* lido : lidos->Itens()) {
                 // The rows share covenant 0002, so the member number is what tells them apart:
                 // M-1 was added at index 0 and M-2 at index 1.
                 esperarColunasIguais(*convenios.GetItem(lido->GetMatricula() == QLatin1String("M-1") ? 0 : 1), *lido,
                               "convenio");
                 EXPECT_EQ(lido->GetConvenio()->GetNome(), QStringLiteral("CONVENIO DOIS"));
             }
         }},
        {"receber", "DAVPV_RECEBER", 1,
         [](TSQLConnection* c) {
             TDavpv_receberDaoImpl dao(c);
             std::unique_ptr<TDavpv_receber> r(daDav(new TDavpv_receber));
             r->SetCodprazo(QStringLiteral("030"));
             r->SetValor(300);
             r->SetTipoDoc(QStringLiteral("02"));
             r->SetEncargoPrazo(2.5);
             ASSERT_TRUE(dao.Inserir(*r));
             relidoIgual(dao, *r, "receber");
         }},
        {"receber manual", "DAVPV_RECEBERMANUALPARC", 3,
         [](TSQLConnection* c) {
             TDavpv_recebermanualcabDaoImpl dao(c);
             TDavpv_recebermanualparcDaoImpl parcelas(c);
             TDavpv_recebermanualcab cab;
             daDav(&cab);
             cab.SetDtemissao(kDia1);
             cab.SetValorreceber(300);
             cab.SetTaxajuros(1.99);
             cab.SetDtentrada(kDia1);
             cab.SetValorentrada(30);
             cab.SetNumeroparcelas(3);
             cab.SetDtinicial(kDia2);
             cab.SetIntervalo(30);
             cab.SetTipoDoc(QStringLiteral("03"));
             for (int n : {3, 1, 2}) {  // inserted out of order
                 auto* p = daDav(new TDavpv_recebermanualparc);
                 p->SetNumeroparcela(n);
                 // Due dates step by 30 days from kDia2: installment 1 falls on 10 April, 2 on 10
                 // May and 3 on 9 June. With the amounts 91, 92 and 93, no two installments look
                 // alike.
                 p->SetVencimento(kDia2.addDays(30 * (n - 1)));
                 p->SetValor(90 + n);
                 cab.GetParcelas().Adicionar(p);
             }
             ASSERT_TRUE(dao.Inserir(cab));
             // Writing the header does not write its installments; they need this second call. If
             // the header's insert stored them too, the expected count of 3 could not hold.
             ASSERT_TRUE(parcelas.InserirLista(cab.GetParcelas()));
             auto lido = dao.Retornar(kFilial, kDav);
             ASSERT_TRUE(lido);
             esperarColunasIguais(cab, *lido, "receber manual");
             ASSERT_EQ(lido->GetParcelas().Count(), 3);
             for (int i = 0; i < 3; ++i) {
                 const TDavpv_recebermanualparc* p = lido->GetParcelas().GetItem(i);
                 EXPECT_EQ(p->GetNumeroparcela(), i + 1);  // ascending, whatever the insert order
                 // The written list holds installments 3, 1, 2 at indexes 0, 1, 2, while the read
                 // one is ascending. For i = 0 the index is 1 (installment 1), for i = 1 it is 2
                 // (installment 2), and for i = 2 it wraps to 0 (installment 3).
                 esperarColunasIguais(*cab.GetParcelas().GetItem((i + 1) % 3), *p, "parcela");
             }
         }},
        {"ticket", "DAVPV_TICKET", 1,
         [](TSQLConnection* c) {
             TDavpv_ticketDaoImpl dao(c);
             std::unique_ptr<TDavpv_ticket> t(daDav(new TDavpv_ticket));
             t->SetQuantidade(10);
             t->SetValorunitario(25);
             t->SetDescontoperc(3);
             t->SetDescontovalor(0.5);
             ASSERT_TRUE(dao.Inserir(*t));
             relidoIgual(dao, *t, "ticket");
         }},
        {"deposito", "DAVPV_DEPOSITO", 1,
         [](TSQLConnection* c) {
             TDavpv_depositoDaoImpl dao(c);
             std::unique_ptr<TDavpv_deposito> d(daDav(new TDavpv_deposito));
             d->SetCodbanco(QStringLiteral("001"));
             d->SetCodagencia(QStringLiteral("9999"));  // an agency the register lacks
             d->SetConta(QStringLiteral("123"));
             d->SetDocumento(QStringLiteral("DEP-1"));
             d->SetValor(70);
             d->SetHistorico(QStringLiteral("DEPÓSITO"));
             ASSERT_TRUE(dao.Inserir(*d));
             d->SetValor(75);
             // The update must change the existing row from 70 to 75; the comparison below sees
             // the new amount and the case's count of 1 rules out an added row.
             ASSERT_TRUE(dao.Atualizar(*d));
             auto lido = dao.Retornar(kFilial, kDav);
             ASSERT_TRUE(lido);
             esperarColunasIguais(*d, *lido, "deposito");
             EXPECT_EQ(lido->GetBanco()->GetNomebanco(), QStringLiteral("BANCO UM"));
             EXPECT_EQ(lido->GetAgencia()->GetCodagen(), QStringLiteral("9999"));
             // Compares the objects, not their codes: the agency must refer to the very bank held
             // by the deposit, even though the register has no such agency.
             EXPECT_EQ(lido->GetAgencia()->GetBanco(), lido->GetBanco());
         }},
        {"financiamento", "DAVPV_FINANCIAMENTO", 1,
         [](TSQLConnection* c) {
             TDavpv_financiamentoDaoImpl dao(c);
             std::unique_ptr<TDavpv_financiamento> f(daDav(new TDavpv_financiamento));
             f->SetCodfinanceira(QStringLiteral("01"));
             f->SetFormapagamento(QStringLiteral("CARNE"));
             f->SetCodplano(QStringLiteral("P010"));
             // From here on each number differs from the others, so two amounts written to each
             // other's columns would fail the comparison.
             f->SetValor(500);
             f->SetVlrmensalidade(50);
             f->SetSeguro(5);
             f->SetQtdparcelas(10);
             f->SetVlrretencao(7);
             f->SetTac(12);
             f->SetTacpromocional(6);
             f->SetVlrcoeficiente(0.1234);
             f->SetCoeficienteSelecionado(4);
             f->SetEntrada(1);
             ASSERT_TRUE(dao.Inserir(*f));
             relidoIgual(dao, *f, "financiamento");
         }},
        {"credito", "DAVPV_CREDITO", 1,
         [](TSQLConnection* c) {
             TDavpv_creditoDaoImpl dao(c);
             std::unique_ptr<TDavpv_credito> r(daDav(new TDavpv_credito));
             r->SetTipodocumento(QStringLiteral("01"));
             r->SetDocumento(QStringLiteral("00000010"));
             r->SetTiporegistro(QStringLiteral("M"));
             r->SetTipodocumentobaixa(QStringLiteral("55"));
             r->SetDocumentobaixa(QStringLiteral("00000042"));
             r->SetValorreservado(33.3);
             r->SetCodEmpresaOrigem(QStringLiteral("02"));
             ASSERT_TRUE(dao.Inserir(*r));
             // A credit is looked up with a filled row instead of branch and DAV, because one DAV
             // can hold several credits and the document columns are needed to pick one.
             auto lido = dao.Retornar(*r);
             ASSERT_TRUE(lido);
             esperarColunasIguais(*r, *lido, "credito");
         }},
        {"encerramento", "DAV_ENCERRAMENTO", 1,
         [](TSQLConnection* c) {
             TDav_encerramentoDaoImpl dao(c);
             TDav_encerramento e;
             e.SetCodempresa(kFilial);
             e.SetId_dav(kDav);
             e.SetTrocoGerado(4.5);
             e.SetCreditoGerado(12.75);
             ASSERT_TRUE(dao.Inserir(e));
             // This DAO takes the DAV first and the branch second, the reverse of the other DAOs
             // here. Both are strings, so a swapped call compiles and simply finds nothing.
             auto lido = dao.Retornar(kDav, kFilial);
             ASSERT_TRUE(lido);
             EXPECT_GT(lido->GetId_encerra(), 0);
             // The id is assigned on insert, so it is copied into e first; otherwise the
             // comparison of every column would fail on it.
             e.SetId_encerra(lido->GetId_encerra());
             esperarColunasIguais(e, *lido, "encerramento");
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        // First pass, meant to be undone. It also leaves the table empty, so the second pass can
        // insert the same keys again.
        cn->StartTransaction({});
        caso.gravarEConferir(cn.get());
        // A fatal failure inside the case returns from its function alone, so control still
        // arrives here. This check catches a writer that committed or rolled back and left no
        // transaction open; the count after the rollback catches one that committed and opened
        // another.
        ASSERT_TRUE(cn->InTransaction()) << "a writer ended the caller's transaction";
        cn->Rollback({});
        EXPECT_EQ(contar(caso.tabela), 0);
        cn->StartTransaction({});
        // Same writes once more, now kept. Without this pass a writer that stored nothing outside
        // its own transaction's view would go unnoticed.
        caso.gravarEConferir(cn.get());
        cn->Commit({});
        EXPECT_EQ(contar(caso.tabela), caso.linhas);
    }
}

// A cheque without a customer takes the DAV's own, with the cheque's
// taxpayer number; a register code the register lacks is kept; the holder's
// name is stored with its first 45 characters.
TEST_F(DavpvTeste, ChequeSemClienteTomaOClienteDoDav)
{
    TDavpv_chequeDaoImpl dao(cn.get());
    std::unique_ptr<TDavpv_cheque> c(novoCheque("000201", "777", "4321"));
    // Removes the customer that novoCheque set, so the stored code must be blank. The fallback to
    // the DAV's customer thus happens on reading and is not written to the cheque.
    c->SetCliente(nullptr);
    c->SetCNPJCPF(QStringLiteral("98765432100"));
    c->SetSacado(QString(50, QLatin1Char('X')));
    ASSERT_TRUE(dao.Inserir(*c));
    EXPECT_EQ(banco.valor("SELECT CODCLIENTE FROM DAVPV_CHEQUE").toString().trimmed(), QString());
    // Of the 50 characters given, 45 are stored, and the insert still reports success instead of
    // failing on the length.
    EXPECT_EQ(banco.valor("SELECT SACADO FROM DAVPV_CHEQUE").toString(), QString(45, QLatin1Char('X')));

    auto lidos = dao.RetornarLista(doDav());
    ASSERT_TRUE(lidos);
    ASSERT_EQ(lidos->Count(), 1);
    const TDavpv_cheque* lido = lidos->GetItem(0);
    ASSERT_TRUE(lido->GetCliente());
    EXPECT_EQ(lido->GetCliente()->GetCodcliente(), QStringLiteral("00000002"));
    EXPECT_EQ(lido->GetCliente()->GetNome(), QStringLiteral("BETO"));
    // The customer comes from the order, but his register number 22222222222 is replaced in the
    // object by the one on the cheque.
    EXPECT_EQ(lido->GetCliente()->GetCgccpf(), QStringLiteral("98765432100"));
    EXPECT_EQ(lido->GetCodbanco(), QStringLiteral("777"));
    // An unknown bank code gives a bank object with an empty name, not a null one.
    EXPECT_EQ(lido->GetBanco()->GetNomebanco(), QString());
    EXPECT_EQ(lido->GetCodagencia(), QStringLiteral("4321"));
    EXPECT_EQ(lido->GetAgencia()->GetBanco(), lido->GetBanco());

    // The row is deleted by its DAV; a second delete finds nothing.
    TDavpv_cheque chave;
    // The key row has no cheque number: branch and DAV are enough for this delete.
    daDav(&chave);
    EXPECT_TRUE(dao.Excluir(chave));
    EXPECT_FALSE(dao.Excluir(chave));
    // With no matching rows the list reader answers nothing instead of an empty list, so callers
    // must test the result before asking for its count.
    EXPECT_FALSE(dao.RetornarLista(doDav()));
}

// The list readers with no condition read every row of their table; the
// deletes of a DAV without rows answer false without raising.
TEST_F(DavpvTeste, ListasSemCondicaoEExclusoesSemLinhas)
{
    TDavpv_convenioDaoImpl convenios(cn.get());
    TDavpv_cartaoDaoImpl cartoes(cn.get());
    TDavpv_recebermanualparcDaoImpl parcelas(cn.get());
    TDavpv_creditoDaoImpl creditos(cn.get());
    // Each pass puts one row of a second or first DAV in four tables, so a reader that still
    // filtered by DAV would return 1 instead of 2.
    for (const QString& dav : {kDav, QStringLiteral("0100000000043")}) {
        std::unique_ptr<TDavpv_convenio> v(daDav(new TDavpv_convenio, dav));
        v->SetCodconvenio(QStringLiteral("0002"));
        v->SetMatricula(QStringLiteral("M"));
        ASSERT_TRUE(convenios.Inserir(*v));
        std::unique_ptr<TDavpv_cartao> a(daDav(new TDavpv_cartao, dav));
        a->SetCodadm(QStringLiteral("0001"));
        ASSERT_TRUE(cartoes.Inserir(*a));
        std::unique_ptr<TDavpv_recebermanualparc> p(daDav(new TDavpv_recebermanualparc, dav));
        p->SetNumeroparcela(1);
        ASSERT_TRUE(parcelas.Inserir(*p));
        std::unique_ptr<TDavpv_credito> r(daDav(new TDavpv_credito, dav));
        r->SetTipodocumento(QStringLiteral("01"));
        ASSERT_TRUE(creditos.Inserir(*r));
    }
    // Empty braces make a condition without text or parameters; the rows of both DAVs are then
    // counted, 1 + 1.
    EXPECT_EQ(convenios.RetornarLista({})->Count(), 2);
    EXPECT_EQ(cartoes.RetornarLista({})->Count(), 2);
    EXPECT_EQ(parcelas.RetornarLista({})->Count(), 2);
    EXPECT_EQ(creditos.RetornarLista({})->Count(), 2);

    const QString vazio = QStringLiteral("0199999999999");
    EXPECT_FALSE(TDavpv_dinheiroDaoImpl(cn.get()).Excluir(kFilial, vazio));
    EXPECT_FALSE(TDavpv_ticketDaoImpl(cn.get()).Excluir(kFilial, vazio));
    EXPECT_FALSE(TDavpv_receberDaoImpl(cn.get()).Excluir(kFilial, vazio));
    EXPECT_FALSE(TDavpv_recebermanualcabDaoImpl(cn.get()).Excluir(kFilial, vazio));
    EXPECT_FALSE(TDavpv_depositoDaoImpl(cn.get()).Excluir(kFilial, vazio));
    EXPECT_FALSE(TDavpv_financiamentoDaoImpl(cn.get()).Excluir(kFilial, vazio));
    EXPECT_FALSE(convenios.Excluir(kFilial, vazio));
    // Deletes by branch and DAV, with no covenant or member given. The other DAV's row has to
    // survive, hence the count of 1.
    EXPECT_TRUE(convenios.Excluir(kFilial, kDav));
    EXPECT_EQ(contar("DAVPV_CONVENIO"), 1);
    EXPECT_FALSE(TDavpv_dinheiroDaoImpl(cn.get()).Retornar(kFilial, vazio));
    EXPECT_FALSE(TDavpv_recebermanualcabDaoImpl(cn.get()).Retornar(kFilial, vazio));
}

// A header without installment rows is read with an empty list.
TEST_F(DavpvTeste, CabecalhoManualSemParcelas)
{
    TDavpv_recebermanualcabDaoImpl dao(cn.get());
    TDavpv_recebermanualcab cab;
    daDav(&cab);
    cab.SetValorreceber(10);
    ASSERT_TRUE(dao.Inserir(cab));
    auto lido = dao.Retornar(kFilial, kDav);
    ASSERT_TRUE(lido);
    // The installments hang on the header as a list that can be counted at once, unlike the cheque
    // list reader, which answers nothing when there are no rows.
    EXPECT_EQ(lido->GetParcelas().Count(), 0);
}

// Two rows of one DAV may share a covenant with another member number, but
// not a card administrator; a failing insert says which DAO and why.
TEST_F(DavpvTeste, ChaveRepetidaEFalhaDeInsercao)
{
    TDavpv_cartaoDaoImpl cartoes(cn.get());
    std::unique_ptr<TDavpv_cartao> a(daDav(new TDavpv_cartao));
    a->SetCodadm(QStringLiteral("0001"));
    ASSERT_TRUE(cartoes.Inserir(*a));
    // The same object goes in again, repeating branch, DAV and administrator. A repeated key is
    // reported by an exception, not by a false result.
    EXPECT_THROW(cartoes.Inserir(*a), std::exception);

    TDavpv_depositoDaoImpl depositos(cn.get());
    std::unique_ptr<TDavpv_deposito> d(daDav(new TDavpv_deposito));
    d->SetValor(10);
    ASSERT_TRUE(depositos.Inserir(*d));
    try {
        depositos.Inserir(*d);
        // FAIL records the failure and returns from the test; it does not throw, so the handler
        // below cannot take it for the expected error.
        FAIL() << "a second deposit of the DAV should fail";
    } catch (const std::exception& e) {
        const QString texto = QString::fromUtf8(e.what());
        EXPECT_TRUE(texto.startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TDavpv_depositoDaoImpl.\rMotivo: ")))
            << texto.toStdString();
        // The prefix is 78 characters long, so a size above 80 asks for at least three more
        // characters after it.
        EXPECT_GT(texto.size(), 80);  // the database's own text follows
    }
}

// The financing's total of installments is worked out when written and
// never read back; a new row has no coefficient chosen and writes 0.
TEST_F(DavpvTeste, FinanciamentoGravaTotalCalculado)
{
    TDavpv_financiamentoDaoImpl dao(cn.get());
    std::unique_ptr<TDavpv_financiamento> f(daDav(new TDavpv_financiamento));
    EXPECT_EQ(f->GetCoeficienteSelecionado(), -1);
    ASSERT_TRUE(dao.Inserir(*f));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VLRTOTALPARCELAMENTO FROM DAVPV_FINANCIAMENTO").toDouble(), 0);
    // The mark for no chosen coefficient, -1, is stored as it is and not turned into 0 or null.
    EXPECT_EQ(banco.valor("SELECT COEFICIENTESELECIONADO FROM DAVPV_FINANCIAMENTO").toInt(), -1);

    f->SetQtdparcelas(10);
    f->SetEntrada(1);
    f->SetVlrmensalidade(50);
    ASSERT_TRUE(dao.Atualizar(*f));
    // The 10 installments and the 1 of Entrada make 11 payments of 50, which gives 550.
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VLRTOTALPARCELAMENTO FROM DAVPV_FINANCIAMENTO").toDouble(), 550);

    // Plants a wrong total behind the DAO's back. A reader that trusted the column would answer 1,
    // while one that works it out from the other columns answers 550.
    banco.executar("UPDATE DAVPV_FINANCIAMENTO SET VLRTOTALPARCELAMENTO = 1");
    auto lido = dao.Retornar(kFilial, kDav);
    ASSERT_TRUE(lido);
    EXPECT_DOUBLE_EQ(lido->CalcularVlrTotalParcelamento(), 550);
}

TEST(Coeficientes, NomesDaLista)
{
    const QStringList nomes = TCoeficienteUtil::ListaCoeficientes();
    // The index is the position in this list, from 0 to 33. The names checked below step by five
    // with 00 at index 3, so MAIS100 sits at 3 + 100 / 5 = 23 and MAIS150 at 3 + 150 / 5 = 33.
    ASSERT_EQ(nomes.size(), 34);
    EXPECT_EQ(nomes.first(), QStringLiteral("MENOS15"));
    EXPECT_EQ(TCoeficienteUtil::RetornaCoeficiente(2), QStringLiteral("MENOS05"));
    EXPECT_EQ(TCoeficienteUtil::RetornaCoeficiente(3), QStringLiteral("00"));
    EXPECT_EQ(TCoeficienteUtil::RetornaCoeficiente(4), QStringLiteral("MAIS05"));
    EXPECT_EQ(TCoeficienteUtil::RetornaCoeficiente(23), QStringLiteral("MAIS100"));
    EXPECT_EQ(TCoeficienteUtil::RetornaCoeficiente(33), QStringLiteral("MAIS150"));
    EXPECT_THROW(TCoeficienteUtil::RetornaCoeficiente(34), std::exception);
    // A new financing row starts with -1 as its chosen coefficient, so its name must not be asked
    // for before one is chosen.
    EXPECT_THROW(TCoeficienteUtil::RetornaCoeficiente(-1), std::exception);
}

// Two credit rows that differ only in the credit's origin branch are both
// changed by one update and both removed by one delete by key.
TEST_F(DavpvTeste, CreditosIgnoramAFilialDeOrigemNaChave)
{
    TDavpv_creditoDaoImpl dao(cn.get());
    // Both ways of totalling answer 0 when there is nothing to add: the static one for a null list
    // and the DAO's for a DAV without credits.
    EXPECT_DOUBLE_EQ(TColDavpv_credito::TotalReservado(nullptr), 0);
    EXPECT_DOUBLE_EQ(dao.TotalReservado(kFilial, kDav), 0);
    std::unique_ptr<TDavpv_credito> r(daDav(new TDavpv_credito));
    r->SetTipodocumento(QStringLiteral("01"));
    r->SetDocumento(QStringLiteral("00000010"));
    r->SetTiporegistro(QStringLiteral("M"));
    r->SetTipodocumentobaixa(QStringLiteral("55"));
    r->SetDocumentobaixa(QStringLiteral("00000042"));
    r->SetValorreservado(10);
    r->SetCodEmpresaOrigem(QStringLiteral("01"));
    ASSERT_TRUE(dao.Inserir(*r));
    r->SetCodEmpresaOrigem(QStringLiteral("02"));
    // Nothing but the origin branch has changed, and the insert is accepted as a second row: 10 +
    // 10 gives the 20 below.
    ASSERT_TRUE(dao.Inserir(*r));
    EXPECT_DOUBLE_EQ(dao.TotalReservado(kFilial, kDav), 20);

    r->SetValorreservado(7.5);
    ASSERT_TRUE(dao.Atualizar(*r));
    // Two rows of 7.5 make 15. Had the update touched just the row from origin 02, the total would
    // be 17.5.
    EXPECT_DOUBLE_EQ(dao.TotalReservado(kFilial, kDav), 15);
    // Unlike the update and the deletes, this lookup does take the origin branch, as its last
    // argument: 03 matches no row, while 02 picks one of the two.
    EXPECT_FALSE(dao.RetornarPorChave(kFilial, kDav, "01", "00000010", "M", "55", "00000042", "03"));
    auto doisDaOrigem = dao.RetornarPorChave(kFilial, kDav, "01", "00000010", "M", "55", "00000042", "02");
    ASSERT_TRUE(doisDaOrigem);
    EXPECT_DOUBLE_EQ(doisDaOrigem->GetValorreservado(), 7.5);

    EXPECT_TRUE(dao.Excluir(*r));
    EXPECT_EQ(contar("DAVPV_CREDITO"), 0);
    // The key passed here has no origin branch; with both rows already gone the answer is false,
    // not an exception.
    EXPECT_FALSE(dao.ExcluirPorChave(kFilial, kDav, "01", "00000010", "M", "55", "00000042"));
}

// One closing row per DAV: a second insert replaces the first under a new
// id from the table's generator; a DAV without a row reads nothing and
// deletes nothing.
TEST_F(DavpvTeste, EncerramentoUmPorDav)
{
    TDav_encerramentoDaoImpl dao(cn.get());
    EXPECT_FALSE(dao.Retornar(kDav, kFilial));
    EXPECT_FALSE(dao.Excluir(kDav, kFilial));

    TDav_encerramento e;
    e.SetCodempresa(kFilial);
    e.SetId_dav(kDav);
    e.SetId_encerra(999);  // the generator decides
    e.SetTrocoGerado(5);
    ASSERT_TRUE(dao.Inserir(e));
    auto primeiro = dao.Retornar(kDav, kFilial);
    ASSERT_TRUE(primeiro);
    EXPECT_NE(primeiro->GetId_encerra(), 999);

    e.SetTrocoGerado(0);
    e.SetCreditoGerado(8.25);
    // The object still carries 999 and the same DAV, so this insert must clear the earlier row
    // itself; the caller deletes nothing first.
    ASSERT_TRUE(dao.Inserir(e));
    EXPECT_EQ(contar("DAV_ENCERRAMENTO"), 1);
    auto segundo = dao.Retornar(kDav, kFilial);
    ASSERT_TRUE(segundo);
    EXPECT_GT(segundo->GetId_encerra(), primeiro->GetId_encerra());
    // The earlier change of 5 is gone, which shows that the row is replaced whole and not merged
    // with the old one.
    EXPECT_DOUBLE_EQ(segundo->GetTrocoGerado(), 0);
    EXPECT_DOUBLE_EQ(segundo->GetCreditoGerado(), 8.25);

    EXPECT_TRUE(dao.Excluir(kDav, kFilial));
    EXPECT_EQ(contar("DAV_ENCERRAMENTO"), 0);
    // An id can also be drawn on its own, with no row in the table.
    EXPECT_GT(dao.NovoId(), 0);
}

// Emptying a covenant row keeps only its branch and gives it a new empty
// covenant.
TEST(Davpv, LimpaTudoDoConvenio)
{
    TDavpv_convenio v;
    daDav(&v);
    v.SetCodconvenio(QStringLiteral("0002"));
    // Kept to compare identity later: emptying must put another covenant object in place, not
    // blank the one that others may still hold.
    const auto antigo = v.GetConvenio();
    v.SetMatricula(QStringLiteral("M"));
    v.SetValor(10);
    v.SetCodAutorizacao(QStringLiteral("A"));
    v.LimpaTudo();
    EXPECT_EQ(v.GetCodempresa(), kFilial);
    // The DAV is cleared along with the amounts, so an emptied row needs its DAV set again before
    // it can be written for one.
    EXPECT_EQ(v.GetId_davpv(), QString());
    EXPECT_EQ(v.GetMatricula(), QString());
    EXPECT_EQ(v.GetValor(), 0);
    EXPECT_EQ(v.GetCodAutorizacao(), QString());
    // The covenant is replaced, not set to null, so the code read below comes from an object that
    // exists and is empty.
    ASSERT_TRUE(v.GetConvenio());
    EXPECT_NE(v.GetConvenio(), antigo);
    EXPECT_EQ(v.GetCodconvenio(), QString());
}

}  // namespace teste_model_pagamentos_fechamento_davpv_test
