// The payments of a sale written into its DAV rows and read back: every
// kind unchanged through a save and a load, each writer replacing what the
// DAV stored of its kind, the closing row, the digital payments' ids, the
// credits of a billed DAV, the receivable's billing date and the payments
// of an older counter order.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/fechamento/dav_encerramento.h"
#include "model/pagamentos/fechamento/davpv.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "model/pagamentos/cartoes/pagamento_cartao.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/fechamento/receber.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "support/banco_teste.h"
#include "support/colunas_iguais.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"
#include "support/venda_dav_teste.h"

#include <gtest/gtest.h>

#include <functional>

namespace teste_model_pedidos_venda_venda_bo_pagamentos_test {

namespace {

const QString kFilial = QStringLiteral("01");
// The key under which every payment row of the sale is stored. The order row in SetUp links it to
// order 55/00000042.
const QString kDav = QStringLiteral("0100000000042");
// The order, delivery, billing and movement dates are all different (5, 12, 7 and 9 March), so a
// load that mixes two of them up gives a wrong date and fails.
const QDateTime kPedido(QDate(2026, 3, 5), QTime(0, 0));
const QDateTime kEntrega(QDate(2026, 3, 12), QTime(0, 0));
const QDateTime kFatura(QDate(2026, 3, 7), QTime(0, 0));
const QDateTime kMovimento(QDate(2026, 3, 9), QTime(0, 0));

// Midnight of a day in 2026, in April unless another month is given: dia(5) is 5 April and dia(1,
// 3) is 1 March.
QDateTime dia(int Dia, int Mes = 4)
{
    return QDateTime(QDate(2026, Mes, Dia), QTime(0, 0));
}

// Holds one sale under the key kDav and the TVendaBO that saves and loads it. A test fills the
// sale's collection, calls gravar and compares the collection in memory with what reler brings
// back.
class PagamentosDoDav : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        bo = std::make_unique<TVendaBO>(cn.get());
        // The date the receivable falls back to when a load is given no billing date.
        TSessao::getInstancia()->DefineDataMovimento(kMovimento);
        vendaDav::gravarCliente(banco);
        // The credits of this DAV are expected to name this order, type 55 and number 00000042, as
        // the document that writes them off.
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODCLIENTE) "
                       "VALUES ('01', '55', '00000042', '0100000000042', '00000001')");
        // receberAutomatico types the same three installments and 30 days into the receivable. The
        // two must agree, or a load that builds the installments from this row would differ from
        // the sale in memory.
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, INTERVALODIASPARCELAS) "
                       "VALUES ('003', '3X', 3, 30)");
        vendaDav::iniciar(venda, kDav);
    }
    void TearDown() override
    {
        // The session and the connection holder are shared by the process, so the movement date
        // set above must not outlive the test.
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }

    TColPagamentos& pagamentos() { return *venda.vPagamentos; }

    // Reads through the same connection that saves, and passes the dates in the order: order,
    // delivery, billing. Only the billing date varies between tests.
    std::shared_ptr<TColPagamentos> reler(const QDateTime& Fatura = kFatura)
    {
        return bo->RetornaPagamentosDAV(cn.get(), kFilial, kDav, kPedido, kEntrega, Fatura);
    }

    // Counts the rows of this DAV alone, so the table must have an ID_DAVPV column.
    int contar(const char* Tabela)
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_DAVPV = '%2'")
                               .arg(QLatin1String(Tabela), kDav))
            .toInt();
    }

    // The receivable by the term "003" over the sale's dates, its
    // installments built as a load builds them.
    void receberAutomatico(double Valor)
    {
        TReceber& r = pagamentos().Receber();
        r.SetValor(Valor);
        r.GetCondpag()->SetCodprazo(QStringLiteral("003"));
        r.GetCondpag()->SetNumparcelas(3);
        r.GetCondpag()->SetIntervaloDiasParcelas(30);
        r.SetDataBase(kPedido);
        r.SetDataPadrao(kPedido);
        r.SetDataEntrega(kEntrega);
        r.SetDataFatura(kFatura);
        // Takes no arguments and works from the value, the term and the dates, so these have to be
        // set before it is called.
        r.GerarParcelasAutomaticas();
        r.SetManual(false);
        r.SetTipoDoc(QStringLiteral("DP"));
        r.SetEncargoPrazo(2.5);
    }

    void receberManual()
    {
        TReceber& r = pagamentos().Receber();
        auto parcelas = std::make_unique<receber::TColParcelas>();
        for (int n = 1; n <= 2; ++n) {
            auto p = std::make_unique<TParcela>();
            p->SetNumero(n);
            // Due on 5 and 10 April. The first of them is the date the header row of a manual
            // receivable stores as its start.
            p->SetVencimento(dia(5 * n));
            p->SetValor(n == 1 ? 40 : 60.5);
            p->SetJuros(1.5);
            parcelas->Adicionar(std::move(p));
        }
        r.SetParcelas(std::move(parcelas));
        // The comparison still reads the term's code through GetCondpag afterwards, so clearing
        // the term must leave the getter with an object to return.
        r.SetCondpag(nullptr);  // typed installments follow no term
        // Clears the 2.5 that receberAutomatico may have left, since both helpers work on the same
        // receivable.
        r.SetEncargoPrazo(0);
        // The sum of the two installments, 40 + 60.5.
        r.SetValor(100.5);
        r.SetDataBase(kPedido);
        r.SetManual(true);
        r.SetTipoDoc(QStringLiteral("BL"));
    }

    // Every other kind of payment, each with values in every column it has.
    void todasAsOutrasFormas()
    {
        TColPagamentos& p = pagamentos();
        p.SetDinheiro(80.25);

        auto cheque = std::make_unique<TCheque>();
        cheque->CodBanco = QStringLiteral("001");
        cheque->NomeBanco = QStringLiteral("BANCO UM");
        cheque->CodAgencia = QStringLiteral("1234");
        cheque->Conta = QStringLiteral("55555");
        cheque->NumCheque = QStringLiteral("000101");
        // The cheque takes its dates as day/month/year text: this is 5 March, and the entry date
        // below is 5 April. The billing test expects them back as real dates.
        cheque->SetDtEmissao(QStringLiteral("05/03/2026"));
        cheque->SetDtEntrada(QStringLiteral("05/04/2026"));
        cheque->SetValor(150.75);
        cheque->CodCliente = QStringLiteral("00000001");
        cheque->Sacado = QStringLiteral("JOÃO DA SILVA");
        cheque->PessoaFJ = QStringLiteral("F");
        cheque->CnpjCpf = QStringLiteral("12345678901");
        cheque->Telefone = QStringLiteral("1133334444");
        cheque->DigAgencia = QStringLiteral("8");
        cheque->DigConta = QStringLiteral("7");
        cheque->DigCheque = QStringLiteral("9");
        cheque->Lancado = QStringLiteral("N");
        cheque->Historico = QStringLiteral("PRÉ-DATADO");
        cheque->CodAdmCartao = QStringLiteral("0001");
        p.GetCheques().Adicionar(std::move(cheque));

        p.Ticket().Quantidade = 4;
        p.Ticket().Valorunitario = 12.5;
        p.Ticket().Descontoperc = 2;
        p.Ticket().Descontovalor = 0.5;

        // An agreement payment goes into the same list as the POS cards, CartoesPos, and is read
        // back through GetConvenio.
        auto* convenio = new TPagamentoEmConvenio;
        convenio->SetCodconvenio(QStringLiteral("0002"));
        convenio->SetMatricula(QStringLiteral("M-1"));
        convenio->SetProtocolo(QStringLiteral("P77"));
        convenio->SetConveniado(QStringLiteral("CONVENIADO UM"));
        convenio->SetValor(45.9);
        convenio->SetDocAutorizacao(QStringLiteral("DOC1"));
        // Of the authorisation texts this one has a double role: after a load it is expected both
        // here and as CodAutorizacao, which is not set.
        convenio->SetAutorizacao(QStringLiteral("AUT1"));
        p.CartoesPos().Adicionar(convenio);

        auto* tef = new TPagamentoEmCartaoTef;
        tef->SetCodadm(QStringLiteral("0001"));
        tef->SetVlrcartao(100);
        // Kept apart from the card's amount in the DAV. The billing sees one figure, 100 + 3.5 =
        // 103.5.
        tef->SetVlracrescimo(3.5);
        p.CartoesTef().Adicionar(tef);

        TDavpv_financiamento& f = p.Financiamento();
        f.SetCodfinanceira(QStringLiteral("01"));
        f.SetFormapagamento(QStringLiteral("CARNET"));
        f.SetCodplano(QStringLiteral("P1"));
        f.SetValor(1000);
        f.SetVlrmensalidade(110);
        f.SetSeguro(20);
        f.SetQtdparcelas(10);
        f.SetVlrretencao(5);
        f.SetTac(30);
        // The billing reads this as its TacLoja, while the 30 above stays its Tac.
        f.SetTacpromocional(10);
        f.SetVlrcoeficiente(0.11);
        f.SetCoeficienteSelecionado(3);
        f.SetEntrada(1);

        TDavpv_deposito& d = p.Deposito();
        d.SetCodbanco(QStringLiteral("001"));
        d.SetCodagencia(QStringLiteral("1234"));
        d.SetConta(QStringLiteral("9876"));
        d.SetDocumento(QStringLiteral("DEP-1"));
        d.SetValor(250);
        d.SetHistorico(QStringLiteral("DEPÓSITO"));

        auto* credito = new TDavpv_credito;
        credito->SetTipodocumento(QStringLiteral("DV"));
        credito->SetDocumento(QStringLiteral("00000010"));
        credito->SetValorreservado(15);
        // Another branch than the DAV's 01, so a load that filled in the DAV's own branch would be
        // noticed.
        credito->SetCodEmpresaOrigem(QStringLiteral("02"));
        p.CreditosUtilizados().Adicionar(credito);

        // No id is set, so the save has to bring one back from the database into this object.
        auto* pix = new TPagamentoDigital;
        pix->SetIdCarteiraDigital(1);
        pix->SetIdPagamento(991);
        pix->SetValor(33.3);
        pix->SetStatus(2);
        pix->SetLinkQrCode(QStringLiteral("qr://abc"));
        pix->SetData(dia(1, 3));
        pix->SetIdConfigCarteiraDigital(4);
        pix->SetDocumento(QStringLiteral("DOC-PIX"));
        pix->SetEndToEndID(QStringLiteral("E2E1"));
        p.PagamentosDigitais().Adicionar(pix);
    }

    void gravar()
    {
        // GravaPagamentos leaves the transaction to its caller, so this helper opens and commits
        // it. The check inside is an EXPECT, not an ASSERT, so the commit is reached even when the
        // save returns false.
        cn->StartTransaction({});
        EXPECT_TRUE(bo->GravaPagamentos(venda));
        cn->Commit({});
    }

    // Declared before bo, which works on this connection: members are destroyed in reverse order,
    // so the connection outlives it.
    std::unique_ptr<TSQLConnection> cn;
    std::unique_ptr<TVendaBO> bo;
    ConexaoDosParametros conexaoParametros;
    TVenda venda;
};

void esperarReceberIgual(const TReceber& Esperado, const TReceber& Lido)
{
    EXPECT_DOUBLE_EQ(Lido.GetValor(), Esperado.GetValor());
    EXPECT_EQ(Lido.GetManual(), Esperado.GetManual());
    EXPECT_EQ(Lido.GetTipoDoc(), Esperado.GetTipoDoc());
    EXPECT_DOUBLE_EQ(Lido.GetEncargoPrazo(), Esperado.GetEncargoPrazo());
    EXPECT_EQ(Lido.GetCondpag()->GetCodprazo(), Esperado.GetCondpag()->GetCodprazo());
    ASSERT_TRUE(Lido.GetParcelas());
    // The counts must agree before the loop takes the same index from both lists. A failed ASSERT
    // leaves this helper only, not the test that called it.
    ASSERT_EQ(Lido.GetParcelas()->Count(), Esperado.GetParcelas()->Count());
    for (int i = 0; i < Lido.GetParcelas()->Count(); ++i) {
        const TParcela* e = Esperado.GetParcelas()->GetParcela(i);
        const TParcela* l = Lido.GetParcelas()->GetParcela(i);
        EXPECT_EQ(l->GetNumero(), e->GetNumero());
        // Only the day is compared; a time of day in the due date would not matter.
        EXPECT_EQ(l->GetVencimento().date(), e->GetVencimento().date());
        // Amounts divided among installments may differ in the last binary digits, hence the
        // tolerance.
        EXPECT_NEAR(l->GetValor(), e->GetValor(), 1e-9);
        EXPECT_DOUBLE_EQ(l->GetJuros(), e->GetJuros());
    }
}

void esperarChequesIguais(const TColCheques& Esperados, const TColCheques& Lidos)
{
    ASSERT_EQ(Lidos.Count(), Esperados.Count());
    for (int i = 0; i < Lidos.Count(); ++i) {
        const TCheque& e = *Esperados.GetItem(i);
        const TCheque& l = *Lidos.GetItem(i);
        // Each pair is the expected text followed by the loaded one. Tipo is compared although the
        // test's cheque never sets it, so its starting value must survive the save too.
        const QString campos[][2] = {
            {e.CodBanco, l.CodBanco},         {e.NomeBanco, l.NomeBanco},   {e.CodAgencia, l.CodAgencia},
            {e.Conta, l.Conta},               {e.NumCheque, l.NumCheque},   {e.GetDtEmissao(), l.GetDtEmissao()},
            {e.GetDtEntrada(), l.GetDtEntrada()}, {e.CodCliente, l.CodCliente}, {e.Sacado, l.Sacado},
            {e.PessoaFJ, l.PessoaFJ},         {e.CnpjCpf, l.CnpjCpf},       {e.Telefone, l.Telefone},
            {e.DigAgencia, l.DigAgencia},     {e.DigConta, l.DigConta},     {e.DigCheque, l.DigCheque},
            {e.Lancado, l.Lancado},           {e.Historico, l.Historico},   {e.CodAdmCartao, l.CodAdmCartao},
            {e.Tipo, l.Tipo}};
        for (const auto& c : campos)
            EXPECT_EQ(c[1], c[0]);
        EXPECT_DOUBLE_EQ(l.GetValor(), e.GetValor());
    }
}

// The lines of the collection against those loaded; the DAV's key (and
// what else only the stored row carries) is left out.
template <class L>
void esperarListasIguais(const L& Esperados, const L& Lidos, const std::string& Tipo, QStringList Ignorar = {})
{
    // Ignorar is the helper's own copy, so these two names do not reach the caller's list.
    Ignorar << QStringLiteral("Codempresa") << QStringLiteral("Id_davpv");
    // Without equal counts the loop could ask the expected list for a line it does not have.
    ASSERT_EQ(Lidos.Count(), Esperados.Count()) << Tipo;
    for (int i = 0; i < Lidos.Count(); ++i)
        esperarColunasIguais(*Esperados.GetItem(i), *Lidos.GetItem(i), Tipo, Ignorar);
}

void esperarIguais(const TColPagamentos& Esperado, const TColPagamentos& Lido)
{
    EXPECT_DOUBLE_EQ(Lido.GetDinheiro(), Esperado.GetDinheiro());
    esperarChequesIguais(Esperado.GetCheques(), Lido.GetCheques());
    EXPECT_DOUBLE_EQ(Lido.Ticket().Quantidade, Esperado.Ticket().Quantidade);
    EXPECT_DOUBLE_EQ(Lido.Ticket().Valorunitario, Esperado.Ticket().Valorunitario);
    EXPECT_DOUBLE_EQ(Lido.Ticket().Descontoperc, Esperado.Ticket().Descontoperc);
    EXPECT_DOUBLE_EQ(Lido.Ticket().Descontovalor, Esperado.Ticket().Descontovalor);
    esperarReceberIgual(Esperado.Receber(), Lido.Receber());
    // The payment's authorisation is what the row stores as its code.
    esperarListasIguais(Esperado.CartoesPos(), Lido.CartoesPos(), "convenio", {QStringLiteral("CodAutorizacao")});
    for (int i = 0; i < Lido.CartoesPos().Count(); ++i) {
        // The loaded line must hold the expected authorisation in both fields: with AUT1 saved,
        // Autorizacao and CodAutorizacao both read AUT1.
        EXPECT_EQ(Lido.GetConvenio(i)->GetAutorizacao(), Esperado.GetConvenio(i)->GetAutorizacao());
        EXPECT_EQ(Lido.GetConvenio(i)->GetCodAutorizacao(), Esperado.GetConvenio(i)->GetAutorizacao());
    }
    esperarListasIguais(Esperado.CartoesTef(), Lido.CartoesTef(), "cartao");
    // No column is left out here, not even the DAV's key. That works because the save writes the
    // key into the object in memory as well, so compare only after saving.
    esperarColunasIguais(Esperado.Financiamento(), Lido.Financiamento(), "financiamento");
    esperarColunasIguais(Esperado.Deposito(), Lido.Deposito(), "deposito");
    // The three columns left out get their values during the save, and the round-trip test checks
    // them by themselves.
    esperarListasIguais(Esperado.CreditosUtilizados(), Lido.CreditosUtilizados(), "credito",
                        {QStringLiteral("Tiporegistro"), QStringLiteral("Tipodocumentobaixa"),
                         QStringLiteral("Documentobaixa")});
    esperarListasIguais(Esperado.PagamentosDigitais(), Lido.PagamentosDigitais(), "digital");
    // The total adds up decimal amounts such as 33.3 and 45.9, so it is compared with a tolerance.
    EXPECT_NEAR(Lido.Total(), Esperado.Total(), 1e-9);
}

}  // namespace

// A sale paid with every kind of payment, saved inside the caller's
// transaction and loaded back, comes back unchanged; the same sale with a
// hand-made receivable in place of the term's swaps the receivable rows.
// Rolling the caller's transaction back leaves no row: no writer committed.
TEST_F(PagamentosDoDav, CadaFormaGravadaERelidaSemMudar)
{
    todasAsOutrasFormas();
    receberAutomatico(300);
    gravar();
    // What the save gave the rows: the DAV's key, the credits' writing-off
    // document and the digital payment's id.
    EXPECT_GT(pagamentos().GetPagamentoDigital(0)->GetId(), 0);
    EXPECT_EQ(pagamentos().Financiamento().GetId_davpv(), kDav);
    const auto relido = reler();
    const TDavpv_credito& credito = *relido->CreditosUtilizados().GetItem(0);
    EXPECT_EQ(credito.GetTiporegistro(), QStringLiteral("M"));
    EXPECT_EQ(credito.GetTipodocumentobaixa(), QStringLiteral("55"));
    EXPECT_EQ(credito.GetDocumentobaixa(), QStringLiteral("00000042"));
    esperarIguais(pagamentos(), *relido);
    // A receivable by term is stored as one row here, and its installments are built again on
    // loading. A manual one uses the two RECEBERMANUAL tables instead.
    EXPECT_EQ(contar("DAVPV_RECEBER"), 1);
    EXPECT_EQ(contar("DAVPV_RECEBERMANUALCAB"), 0);

    // Only the receivable changes. The other kinds are saved again as they are, which prepares the
    // row counts further down.
    receberManual();
    gravar();
    esperarIguais(pagamentos(), *reler());
    // Saving the manual receivable must also clear the row of the other form, or a load would find
    // two receivables for one DAV.
    EXPECT_EQ(contar("DAVPV_RECEBER"), 0);
    EXPECT_EQ(contar("DAVPV_RECEBERMANUALCAB"), 1);
    // One row for each typed installment, under the single header row.
    EXPECT_EQ(contar("DAVPV_RECEBERMANUALPARC"), 2);
    // The due date of the first installment, 5 April.
    EXPECT_EQ(banco.valor("SELECT DTINICIAL FROM DAVPV_RECEBERMANUALCAB").toDateTime().date(), dia(5).date());

    // A second save of the same payments changes no row count.
    const char* tabelas[] = {"DAVPV_DINHEIRO", "DAVPV_CHEQUE", "DAVPV_TICKET", "DAVPV_CONVENIO", "DAVPV_CARTAO",
                             "DAVPV_FINANCIAMENTO", "DAVPV_DEPOSITO", "DAVPV_CREDITO", "PAGAMENTODIGITAL"};
    // The helper adds exactly one payment of each of these kinds. A writer that inserted without
    // first removing its old row would show 2 after the second save.
    for (const char* t : tabelas)
        EXPECT_EQ(contar(t), 1) << t;

    // Takes the cash row away first, so that any cash row found after the rollback could only come
    // from a commit made inside the save.
    banco.executar("DELETE FROM DAVPV_DINHEIRO");
    cn->StartTransaction({});
    ASSERT_TRUE(bo->GravaPagamentos(venda));
    cn->Rollback({});
    EXPECT_EQ(contar("DAVPV_DINHEIRO"), 0);
}

// What the DAV saved of each kind reaches the billing unchanged: the
// billing screen loads the DAV's payments into its composite, one check per
// kind.
TEST_F(PagamentosDoDav, CadaFormaGravadaChegaAoFaturamento)
{
    todasAsOutrasFormas();
    receberAutomatico(300);
    gravar();
    // SetUp gives the session a movement date but no branch, so this test adds the branch itself.
    TSessao::getInstancia()->DefineFilial(kFilial);

    TFormaPagamentoMovanta forma;
    forma.CodEmpresa = kFilial;
    forma.CodCliente = QStringLiteral("00000001");
    forma.TipoPedido = QStringLiteral("55");
    forma.NumeroNF = QStringLiteral("000042");
    forma.DataMovimento = kMovimento.date();
    // The billing finds payments through its orders: this one carries the DAV's key, under which
    // gravar stored the rows.
    auto* pedido = new TPedidos;
    pedido->SetCodEmpresa(kFilial);
    pedido->SetTipoPedido(QStringLiteral("55"));
    pedido->SetCodPedido(QStringLiteral("00000042"));
    pedido->SetIdDavpv(kDav);
    forma.Pedidos().Adicionar(pedido);
    TFormaPagamentoMovantaDAO(cn.get()).CarregarFormasPagamento(forma, false);

    // Each entry pairs a kind's name with its check. An ASSERT that fails inside a check leaves
    // that lambda alone, so the remaining kinds are still checked.
    const struct {
        const char* tipo;
        std::function<void(const TFormaPagamentoMovanta&)> conferir;
    } formas[] = {
        {"dinheiro", [](const TFormaPagamentoMovanta& f) { EXPECT_DOUBLE_EQ(f.ValorDinheiro, 80.25); }},
        {"cheque",
         [](const TFormaPagamentoMovanta& f) {
             ASSERT_EQ(f.Cheques().Count(), 1);
             const TFormaCheque& c = *f.Cheques().GetItem(0);
             EXPECT_EQ(c.GetCodBanco(), QStringLiteral("001"));
             EXPECT_EQ(c.GetNumCheque(), QStringLiteral("000101"));
             // Text in the sale, a date in the billing: 05/03/2026 must be read as 5 March, not 3
             // May.
             EXPECT_EQ(c.GetDtEmissao(), QDate(2026, 3, 5));
             EXPECT_EQ(c.GetDtEntrada(), QDate(2026, 4, 5));
             EXPECT_DOUBLE_EQ(c.GetVlrCheque(), 150.75);
             EXPECT_EQ(c.GetSacado(), QStringLiteral("JOÃO DA SILVA"));
         }},
        {"convenio e cartao",
         [](const TFormaPagamentoMovanta& f) {
             // The billing joins two lists of the sale in one: the TEF card comes first and the
             // agreement payment second.
             ASSERT_EQ(f.Convenios().Count(), 2);
             const TFormaConvenio& tef = *f.Convenios().GetItem(0);
             EXPECT_EQ(tef.GetCodConvenio(), QStringLiteral("0001"));
             EXPECT_DOUBLE_EQ(tef.GetValor(), 103.5);
             EXPECT_EQ(tef.GetFormaPagto(), 3);
             // The two kinds arrive with opposite marks: the TEF card is not yet processed, the
             // agreement payment already is.
             EXPECT_FALSE(tef.GetProcessado());
             const TFormaConvenio& conv = *f.Convenios().GetItem(1);
             EXPECT_EQ(conv.GetCodConvenio(), QStringLiteral("0002"));
             EXPECT_EQ(conv.GetMatricula(), QStringLiteral("M-1"));
             EXPECT_EQ(conv.GetConveniado(), QStringLiteral("CONVENIADO UM"));
             EXPECT_DOUBLE_EQ(conv.GetValor(), 45.9);
             EXPECT_TRUE(conv.GetProcessado());
         }},
        {"receber",
         [](const TFormaPagamentoMovanta& f) {
             // The code, amount and document type set by receberAutomatico, now read from the
             // billing's own condition object.
             EXPECT_EQ(f.GetCondicao().GetCodPrazo(), QStringLiteral("003"));
             EXPECT_DOUBLE_EQ(f.GetCondicao().GetValorTotal(), 300);
             EXPECT_EQ(f.GetCondicao().GetTipoDocto(), QStringLiteral("DP"));
         }},
        {"financiamento",
         [](const TFormaPagamentoMovanta& f) {
             const TFormaFinanciamento& fi = f.Financiamento();
             EXPECT_EQ(fi.GetCodFinanceira(), QStringLiteral("01"));
             EXPECT_EQ(fi.GetCodPlano(), QStringLiteral("P1"));
             EXPECT_EQ(fi.GetCodFormaVinculo(), QStringLiteral("01"));
             EXPECT_DOUBLE_EQ(fi.GetValorFinanciado(), 1000);
             EXPECT_DOUBLE_EQ(fi.GetValorMensalidade(), 110);
             EXPECT_DOUBLE_EQ(fi.GetSeguroFinanciamento(), 20);
             EXPECT_EQ(fi.GetNumPrestacoes(), 10);
             EXPECT_DOUBLE_EQ(fi.GetValorRetencao(), 5);
             EXPECT_DOUBLE_EQ(fi.GetTac(), 30);
             // Comes from the sale's Tacpromocional, not from its Tac, which is the 30 just
             // checked.
             EXPECT_DOUBLE_EQ(fi.GetTacLoja(), 10);
         }},
        {"deposito",
         [](const TFormaPagamentoMovanta& f) {
             ASSERT_EQ(f.Bancos().Count(), 1);
             const TFormaBanco& b = *f.Bancos().GetItem(0);
             EXPECT_EQ(b.GetConta(), QStringLiteral("9876"));
             EXPECT_EQ(b.GetNumDoc(), QStringLiteral("DEP-1"));
             EXPECT_DOUBLE_EQ(b.GetValorMov(), 250);
             EXPECT_EQ(b.GetHistorico(), QStringLiteral("DEPÓSITO"));
         }},
        {"credito", [](const TFormaPagamentoMovanta& f) { EXPECT_DOUBLE_EQ(f.ValorCredito, 15); }},
        {"carteira digital",
         [](const TFormaPagamentoMovanta& f) {
             ASSERT_EQ(f.CarteiraDigital().Count(), 1);
             EXPECT_DOUBLE_EQ(f.CarteiraDigital().GetItem(0)->GetValor(), 33.3);
             EXPECT_EQ(f.CarteiraDigital().GetItem(0)->GetIdPagamento(), 991);
         }},
    };
    for (const auto& caso : formas) {
        // Adds the kind's name to any failure message, since the checks run from a single loop.
        SCOPED_TRACE(caso.tipo);
        caso.conferir(forma);
    }
}

// Each writer empties its kind when the collection no longer has it: cash
// 0, no cheques, no vouchers, no receivable, no cards, no financing or
// deposit, no digital payments.
TEST_F(PagamentosDoDav, FormaSemValorApagaAsLinhasDoDav)
{
    todasAsOutrasFormas();
    receberAutomatico(300);
    // Puts rows in the tables first; otherwise the zero counts at the end would prove nothing.
    gravar();

    // Starts the sale over under the same key, so the next save meets an empty collection on one
    // side and the old rows on the other.
    vendaDav::iniciar(venda, kDav);
    gravar();
    const char* tabelas[] = {"DAVPV_DINHEIRO", "DAVPV_CHEQUE",        "DAVPV_TICKET",   "DAVPV_RECEBER",
                             "DAVPV_CONVENIO", "DAVPV_CARTAO",        "DAVPV_DEPOSITO", "DAVPV_FINANCIAMENTO",
                             "DAVPV_CREDITO",  "PAGAMENTODIGITAL"};
    for (const char* t : tabelas)
        EXPECT_EQ(contar(t), 0) << t;
    // A DAV with no payment rows still loads as a collection, with a total of exactly 0.
    EXPECT_DOUBLE_EQ(reler()->Total(), 0);
}

// A billed DAV leaves its credit rows as they were; a digital payment with
// an id keeps it, one without gets the database's; a PIX paid off line and
// cancelled is stored but not loaded.
TEST_F(PagamentosDoDav, CreditosDoDavFaturadoIdsDigitaisEPixCancelado)
{
    todasAsOutrasFormas();
    gravar();
    // Changed in memory only, so a credit writer that ran in the next save would store 99 over the
    // 15.
    pagamentos().CreditosUtilizados().GetItem(0)->SetValorreservado(99);
    // Set after the first save on purpose: that save had to store the credit row while the DAV was
    // not yet billed.
    venda.vDAVFaturado = true;

    auto* guardado = new TPagamentoDigital;
    // No stored payment has this id yet. The save must insert the row under 57 rather than ask the
    // database for a new number.
    guardado->SetId(57);
    guardado->SetValor(10);
    guardado->SetStatus(2);
    pagamentos().PagamentosDigitais().Adicionar(guardado);
    auto* cancelado = new TPagamentoDigital;
    cancelado->SetValor(5);
    // Status 4 together with the off-line mark below is what keeps this payment out of a load; the
    // other two payments have status 2.
    cancelado->SetStatus(4);
    cancelado->SetPixOffline(1);
    pagamentos().PagamentosDigitais().Adicionar(cancelado);
    gravar();

    // Still the amount of the first save, not the 99 in memory.
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALORRESERVADO FROM DAVPV_CREDITO").toDouble(), 15);
    // The collection keeps the same objects through the save, so these pointers still show the ids
    // after it.
    EXPECT_EQ(guardado->GetId(), 57);
    EXPECT_GT(cancelado->GetId(), 0);
    // The PIX of the first save, the one with id 57 and the cancelled one. Two of these three come
    // back from the load.
    EXPECT_EQ(contar("PAGAMENTODIGITAL"), 3);
    const auto lido = reler();
    ASSERT_EQ(lido->PagamentosDigitais().Count(), 2);
    for (const TPagamentoDigital* p : lido->PagamentosDigitais().Itens())
        EXPECT_NE(p->GetId(), cancelado->GetId());
}

// Without a billing date the receivable takes the movement date of the
// session; the closing row follows the change and credit generated.
TEST_F(PagamentosDoDav, FaturaDoMovimentoEEncerramento)
{
    receberAutomatico(300);
    gravar();
    // An unset date and the library's zero date both count as no billing date, so each gives 9
    // March, the session's movement date.
    EXPECT_EQ(reler(QDateTime())->Receber().GetDataFatura(), kMovimento);
    EXPECT_EQ(reler(datas::dataZero())->Receber().GetDataFatura(), kMovimento);
    // A date that is given wins over the session's: 7 March.
    EXPECT_EQ(reler()->Receber().GetDataFatura(), kFatura);

    pagamentos().Encerramento().SetTrocoGerado(5);
    pagamentos().Encerramento().SetCreditoGerado(2.5);
    // The closing row has a writer of its own, called here apart from GravaPagamentos and after
    // it.
    bo->GravaEncerramento(venda);
    auto lido = reler();
    EXPECT_DOUBLE_EQ(lido->Encerramento().GetTrocoGerado(), 5);
    EXPECT_DOUBLE_EQ(lido->Encerramento().GetCreditoGerado(), 2.5);
    EXPECT_EQ(lido->Encerramento().GetId_dav(), kDav);

    // With both amounts at 0 there is nothing to keep, and the save removes the row instead of
    // storing zeros.
    pagamentos().Encerramento().SetTrocoGerado(0);
    pagamentos().Encerramento().SetCreditoGerado(0);
    bo->GravaEncerramento(venda);
    // Counts the whole table, which can hold only this test's row.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM DAV_ENCERRAMENTO").toInt(), 0);
}

// A failing writer is reported inside the save's sentence, with the
// database's codes kept for the caller.
TEST_F(PagamentosDoDav, FalhaDeUmEscritorDizQualFoi)
{
    vendaDav::iniciar(venda, QStringLiteral("01000000000420000000000"));  // wider than ID_DAVPV
    // Cash is the only payment given, which is why the expected message names the cash writer.
    pagamentos().SetDinheiro(10);
    try {
        bo->GravaPagamentos(venda);
        FAIL() << "expected a failure";
    } catch (const db::EDatabaseError& e) {
        // The sentences go from the outside in: the save's, the writer's, then the database's
        // text. That last part is left out of the comparison.
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Erro ao inserir pagamentos da venda.\rErro ao atualizar dinheiro do DAV.\r")))
            << e.Message().toStdString();
    }
}

// An older counter order: what its billing-closing row holds, with the
// receivable's installments from its documents only when it had a term.
TEST_F(PagamentosDoDav, VendaAntigaDoPdvPeloEncerramento)
{
    // Gives amounts for cash, receivable, financing, agreement and cheque. The term is blanks
    // only, which must count as having no term.
    banco.executar("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO, VLRRECEBER, CODPRAZO, "
                   "VLRFINANC, VLRCONVENIO, CONVENIO, MATRICULA, CONVENIADO, VLRCHEQUE) "
                   "VALUES ('01', '56', '00000007', 20, 100, '  ', 50, 30, '0002', 'M9', 'ANA', 40)");
    // Reads by branch, type and order number instead of by a DAV key, since the test's row has
    // none.
    auto p = bo->RetornaPagamentosPDV(cn.get(), kFilial, QStringLiteral("56"), QStringLiteral("00000007"), {});
    EXPECT_DOUBLE_EQ(p->GetDinheiro(), 20);
    EXPECT_DOUBLE_EQ(p->Receber().GetValor(), 100);
    // The amount of 100 is kept, but with a blank term no installments are looked up, so the list
    // itself is null and not merely empty.
    EXPECT_EQ(p->Receber().GetParcelas(), nullptr);
    EXPECT_DOUBLE_EQ(p->Financiamento().GetValor(), 50);
    // The agreement columns of the single closing row become one line in the list used for POS
    // cards.
    ASSERT_EQ(p->CartoesPos().Count(), 1);
    EXPECT_EQ(p->GetConvenio(0)->GetCodconvenio(), QStringLiteral("0002"));
    EXPECT_EQ(p->GetConvenio(0)->GetMatricula(), QStringLiteral("M9"));
    // The custody row of its cheque is gone: the line keeps the amount.
    ASSERT_EQ(p->GetCheques().Count(), 1);
    EXPECT_DOUBLE_EQ(p->GetCheque(0)->GetValor(), 40);

    // An order without a closing row gives an empty collection, not null, so the total can be
    // asked for directly.
    EXPECT_EQ(bo->RetornaPagamentosPDV(cn.get(), kFilial, QStringLiteral("56"), QStringLiteral("00000008"), {})
                  ->Total(),
              0);
}

}  // namespace teste_model_pedidos_venda_venda_bo_pagamentos_test
