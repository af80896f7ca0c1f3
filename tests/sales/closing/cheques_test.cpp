/*
 * Exercises the cheques of the counter-sale closing in two halves that share the closing state,
 * enc->Estado(). The first half puts cheques straight into ListaCheques and records them, then
 * reads the cheque rows (PRETERC), the cash row (MOVIMEN) and the integration rows (MVINTEG). The
 * second half drives the cheque page: dates pass through their exit handlers, and OK checks the
 * fields, fills the list and updates the totals. PerguntasAntesDaGravacao comes before
 * PGravaPreDatado, which runs inside a transaction where no question may be open.
 */
#include "cheques_teste.h"

#include "core/db/comando.h"
#include "sales/closing/cheques_pdv_enc.h"

#include <gmock/gmock.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace chequesPdvEncTeste {

// Builds a cheque with fixed client and bank data, so the number tells one from another. Equal
// dates make it a same-day cheque with term 000. Different dates give 030 without any calculation,
// which fits the pair used here: 10/12/2026 to 09/01/2027 is 21 + 9 = 30 days.
TChequeFechamento chequeDe(const QString& Emissao, const QString& Entrada, const QString& Numero, double Valor)
{
    TChequeFechamento c;
    c.DtEmissao = Emissao;
    c.DtEntrada = Entrada;
    c.CodCliente = u"00000001"_s;
    c.Sacado = u"MARIA"_s;
    c.CodBanco = u"0001"_s;
    c.Banco = u"BANCO UM"_s;
    c.CodAgen = u"00123"_s;
    c.Conta = u"4567"_s;
    c.NumCheque = Numero;
    c.Valor = Valor;
    c.Vista = Emissao == Entrada;
    c.CodPrazo = c.Vista ? u"000"_s : u"030"_s;
    return c;
}

// --- the recording of the cheques -------------------------------------------------------------

class GravacaoCheques : public FechamentoSemEntregaTeste {
protected:
    // The account set here is the one expected in CONTACX of the cash row; a test that needs it
    // empty overrides it afterwards.
    void SetUp() override
    {
        FechamentoSemEntregaTeste::SetUp();
        parametro(u"PARAFAT"_s, u"CTACXAVDPRE"_s, u"'1010101'"_s);
        preparaPedido();
    }
    // Bypasses the page: list and flag are set by hand, and the same-day and post-dated totals of
    // the state stay as they were.
    void lista(const QList<TChequeFechamento>& Cheques)
    {
        enc->Estado().ListaCheques = Cheques;
        enc->Estado().ChequeInformado = true;
    }
    // Follows the order of a real closing: questions first, then the recording in its transaction.
    // Answers have to be queued before the call. A failed ASSERT leaves only this helper, not the
    // test that called it.
    void grava()
    {
        ASSERT_TRUE(enc->Cheques().PerguntasAntesDaGravacao());
        // Counted after the questions, so only a dialog raised during the recording makes the
        // comparison below fail.
        const qsizetype antes = dialogos.mensagens().size();
        naTransacao([&] { enc->Cheques().PGravaPreDatado(); });
        // Nothing is asked once the transaction is open.
        EXPECT_EQ(dialogos.mensagens().size(), antes) << dialogos.textos().join(u'|').toStdString();
    }
    // Reads the whole table without filter or order; the tests index row 0 only where a single row
    // is expected.
    QList<QVariantHash> caixa() const
    {
        return tabela(u"SELECT CONTACX, DC, HISTORICO, VALORMOV, NUMDOCORIG, NUMORD FROM MOVIMEN"_s);
    }
};

// One combination of the parameter GERARCXAPRE and the operation's INTCXA, with the cash row
// expected from it. Where linhasCaixa is 0 the value and the history are not compared.
struct CasoCaixaCheques {
    // Also the name of the test, so it must be unique and made of letters, digits and underscores.
    // The body compares it to decide how many cheques are used.
    const char* nome;
    const char* gerarCxaPre;
    const char* intCxa;
    int perguntas;  // 0 none, 1 answered Yes, -1 answered No
    int linhasCaixa;
    double valor;
    const char* historico;
};

class CaixaDosCheques : public GravacaoCheques, public ::testing::WithParamInterface<CasoCaixaCheques> {};

// One same-day cheque of 100, one post-dated of 50 and one same-day of 30
// (the last one only where the case lists three).
TEST_P(CaixaDosCheques, UmaLinhaDeCaixaConformeOsParametros)
{
    const CasoCaixaCheques c = GetParam();
    // The cash must be open for the date, or recording the cash row fails, as
    // CaixaForaDoPeriodoFalhaComOTextoDoPeriodo shows.
    caixaAberto();
    parametro(u"PARAFAT"_s, u"GERARCXAPRE"_s, u"'%1'"_s.arg(QString::fromUtf8(c.gerarCxaPre)));
    banco.executar(u"UPDATE CDOPERC SET INTCXA = '%1' WHERE CODOPER = '001'"_s.arg(QString::fromUtf8(c.intCxa)));
    lista({chequeDe(u"10/12/2026"_s, u"10/12/2026"_s, u"1001"_s, 100),
           chequeDe(u"10/12/2026"_s, u"09/01/2027"_s, u"1002"_s, 50),
           chequeDe(u"10/12/2026"_s, u"10/12/2026"_s, u"1003"_s, 30)});
    // Renaming this case would bring the third cheque back and raise its expected 100 to 130.
    if (QByteArray(c.nome) == "N_um_a_vista")
        enc->Estado().ListaCheques.removeLast();
    if (c.perguntas != 0)
        dialogos.responder(c.perguntas > 0);
    grava();
    if (c.perguntas != 0)
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja gerar caixa para a parte em cheque?"_s));
    else
        EXPECT_TRUE(dialogos.mensagens().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // The cheques are recorded whatever the cash parameters say; those decide only about the cash
    // row.
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PRETERC"_s), enc->Estado().ListaCheques.size());
    const QList<QVariantHash> mov = caixa();
    ASSERT_EQ(mov.size(), c.linhasCaixa);
    if (c.linhasCaixa == 0)
        return;
    EXPECT_DOUBLE_EQ(mov[0][u"VALORMOV"_s].toDouble(), c.valor);
    EXPECT_EQ(mov[0][u"HISTORICO"_s].toString(), QString::fromUtf8(c.historico));
    EXPECT_EQ(mov[0][u"CONTACX"_s].toString(), u"1010101"_s);
    EXPECT_EQ(mov[0][u"DC"_s].toString(), u"C"_s);
    // Order type 55 followed by the order code 00000042.
    EXPECT_EQ(mov[0][u"NUMDOCORIG"_s].toString(), u"5500000042"_s);
    EXPECT_EQ(mov[0][u"NUMORD"_s].toString().size(), 12);
    // The number of the cash row is also kept in the closing state, where
    // IntegracaoDosChequesEDoCaixa reads it back.
    EXPECT_EQ(enc->Estado().NumOrdCaixa, mov[0][u"NUMORD"_s].toString());
}

// With N just the same-day cheques reach the cash: 100, or 100 + 30 = 130. With S the post-dated
// one joins them, 100 + 50 + 30 = 180, and with X none does. INTCXA 1 gives no cash row even with
// S, and 3 leaves it to the user's answer. The history follows the cheques that entered the cash:
// a single one is named with its date and its number padded to nine digits, several are only
// counted.
INSTANTIATE_TEST_SUITE_P(
    Casos, CaixaDosCheques,
    ::testing::Values(
        CasoCaixaCheques{"N_um_a_vista", "N", "2", 0, 1, 100, "Ref. Pedido 00000042 do dia 10/12/2026 Ch 000001001"},
        CasoCaixaCheques{"N_dois_a_vista", "N", "2", 0, 1, 130, "Ref. ao(s) 2 Cheque(s) do Pedido 00000042"},
        CasoCaixaCheques{"S_todos", "S", "2", 0, 1, 180, "Ref. ao(s) 3 Cheque(s) do Pedido 00000042"},
        CasoCaixaCheques{"X_nenhum", "X", "2", 0, 0, 0, ""},
        CasoCaixaCheques{"IntCxa1_sem_caixa_nem_pergunta", "S", "1", 0, 0, 0, ""},
        CasoCaixaCheques{"IntCxa3_sim", "S", "3", 1, 1, 180, "Ref. ao(s) 3 Cheque(s) do Pedido 00000042"},
        CasoCaixaCheques{"IntCxa3_nao", "S", "3", -1, 0, 0, ""}),
    [](const auto& Info) { return std::string(Info.param.nome); });

// With X there is no cash row, so this looks at the cheque rows alone. The history of each names
// its own cheque, even though two are recorded together.
TEST_F(GravacaoCheques, CadaChequeUmaLinhaDePreDatados)
{
    caixaAberto();
    parametro(u"PARAFAT"_s, u"GERARCXAPRE"_s, u"'X'"_s);
    lista({chequeDe(u"10/12/2026"_s, u"10/12/2026"_s, u"77"_s, 100),
           chequeDe(u"10/12/2026"_s, u"09/01/2027"_s, u"78"_s, 50)});
    grava();
    const QList<QVariantHash> r = tabela(
        u"SELECT CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, NOMEBANCO, DT_EMISSAO, DT_ENTRADA, CODCLIENTE, "
        "SACADO, CODMOEDA, VLRCHEQUE, HISTORICO, NUMDOCORIG, LANCADO, USUARIO FROM PRETERC ORDER BY NUMCHEQUE"_s);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][u"CODEMPRESA"_s].toString(), u"01"_s);
    EXPECT_EQ(r[0][u"CODBANCO"_s].toString(), u"0001"_s);
    EXPECT_EQ(r[0][u"CODAGEN"_s].toString(), u"00123"_s);
    EXPECT_EQ(r[0][u"CONTA"_s].toString(), u"4567"_s);
    EXPECT_EQ(r[0][u"NOMEBANCO"_s].toString(), u"BANCO UM"_s);
    EXPECT_EQ(r[0][u"CODCLIENTE"_s].toString(), u"00000001"_s);
    EXPECT_EQ(r[0][u"SACADO"_s].toString(), u"MARIA"_s);
    EXPECT_EQ(r[0][u"CODMOEDA"_s].toString(), u"01"_s);
    EXPECT_DOUBLE_EQ(r[0][u"VLRCHEQUE"_s].toDouble(), 100);
    // The number is padded to nine digits in the history, 77 becoming 000000077.
    EXPECT_EQ(r[0][u"HISTORICO"_s].toString(), u"Ref. Pedido 00000042 do dia 10/12/2026 Ch 000000077"_s);
    EXPECT_EQ(r[0][u"NUMDOCORIG"_s].toString(), u"5500000042"_s);
    EXPECT_EQ(r[0][u"LANCADO"_s].toString(), u"N"_s);
    EXPECT_EQ(r[0][u"USUARIO"_s].toString(), u"JOAO"_s);
    // 09/01/2027 is the ninth of January: the typed dates are day first. Only the date part is
    // compared.
    EXPECT_EQ(r[1][u"DT_ENTRADA"_s].toDateTime().date(), QDate(2027, 1, 9));
    EXPECT_EQ(r[1][u"DT_EMISSAO"_s].toDateTime().date(), QDate(2026, 12, 10));
}

// With the integration of the counter sales on, each cheque and the cash
// row leave their integration row.
TEST_F(GravacaoCheques, IntegracaoDosChequesEDoCaixa)
{
    caixaAberto();
    parametro(u"PARACAD"_s, u"USARINTEG"_s, u"'S'"_s);
    // Creates the table the integration switch is read from, so it must not already exist in the
    // test database.
    banco.executar("CREATE TABLE PARAINT (IMPPDVNAOFISCAL VARCHAR(1))");
    banco.executar("INSERT INTO PARAINT (IMPPDVNAOFISCAL) VALUES ('S')");
    parametro(u"PARAFAT"_s, u"GERARCXAPRE"_s, u"'N'"_s);
    banco.executar(u"UPDATE CDOPERC SET INTCXA = '2' WHERE CODOPER = '001'"_s);
    // N keeps the post-dated cheque out of the cash but not out of the integration: two cheque
    // rows and one cash row are expected.
    lista({chequeDe(u"10/12/2026"_s, u"10/12/2026"_s, u"1"_s, 100),
           chequeDe(u"10/12/2026"_s, u"09/01/2027"_s, u"2"_s, 50)});
    grava();
    QStringList l;
    for (const QVariantHash& r : tabela(u"SELECT TABELA, ACAO, CHAVE FROM MVINTEG ORDER BY TABELA, CHAVE"_s))
        l << r[u"TABELA"_s].toString() + u'|' + r[u"ACAO"_s].toString() + u'|' + r[u"CHAVE"_s].toString();
    // The key of a cheque joins company, bank, branch, account and number with semicolons; the key
    // of the cash row is its number, taken from the state. Sorting by table name puts MOVIMEN
    // first.
    EXPECT_THAT(l, ElementsAre(u"MOVIMEN|I|"_s + enc->Estado().NumOrdCaixa, u"PRETERC|I|01;0001;00123;4567;1"_s,
                               u"PRETERC|I|01;0001;00123;4567;2"_s));
}

// The cheques' insert and their integration rows are prepared once for all
// the cheques of a closing: three cheques prepare no more than one.
TEST_F(GravacaoCheques, ComandosPreparadosUmaVezParaTodosOsCheques)
{
    caixaAberto();
    parametro(u"PARACAD"_s, u"USARINTEG"_s, u"'S'"_s);
    banco.executar("CREATE TABLE PARAINT (IMPPDVNAOFISCAL VARCHAR(1))");
    banco.executar("INSERT INTO PARAINT (IMPPDVNAOFISCAL) VALUES ('S')");
    parametro(u"PARAFAT"_s, u"GERARCXAPRE"_s, u"'N'"_s);
    banco.executar(u"UPDATE CDOPERC SET INTCXA = '2' WHERE CODOPER = '001'"_s);
    // Returns how many statements one closing prepared, as the difference of a running counter.
    // Questions and recording are both inside the measured span.
    const auto preparados = [&](const QList<TChequeFechamento>& Cheques) {
        lista(Cheques);
        const quint64 antes = db::Comando::preparados();
        grava();
        return db::Comando::preparados() - antes;
    };
    // The first closing also reads what the program keeps for the session.
    preparados({chequeDe(u"10/12/2026"_s, u"10/12/2026"_s, u"1"_s, 100)});
    // Measured after the warm-up closing, so this and the next figure cover the same work apart
    // from the number of cheques.
    const quint64 um = preparados({chequeDe(u"10/12/2026"_s, u"10/12/2026"_s, u"2"_s, 100)});
    // The numbers go on from 3 because the earlier cheques stay recorded and differ from these in
    // nothing else that identifies them.
    const quint64 tres = preparados({chequeDe(u"10/12/2026"_s, u"10/12/2026"_s, u"3"_s, 100),
                                     chequeDe(u"10/12/2026"_s, u"10/12/2026"_s, u"4"_s, 100),
                                     chequeDe(u"10/12/2026"_s, u"10/12/2026"_s, u"5"_s, 100)});
    EXPECT_EQ(tres, um);
    // 1 + 1 + 3 = 5: equal counts of prepared statements would mean nothing if some cheques had
    // been skipped.
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MVINTEG WHERE TABELA = 'PRETERC'"_s), 5);
}

// caixaAberto() is not called here, which puts the cash outside its period.
TEST_F(GravacaoCheques, CaixaForaDoPeriodoFalhaComOTextoDoPeriodo)
{
    parametro(u"PARAFAT"_s, u"GERARCXAPRE"_s, u"'S'"_s);
    banco.executar(u"UPDATE CDOPERC SET INTCXA = '2' WHERE CODOPER = '001'"_s);
    lista({chequeDe(u"10/12/2026"_s, u"10/12/2026"_s, u"1"_s, 100)});
    // The questions still pass, so the refusal comes from the recording itself, after the
    // transaction has begun.
    ASSERT_TRUE(enc->Cheques().PerguntasAntesDaGravacao());
    try {
        naTransacao([&] { enc->Cheques().PGravaPreDatado(); });
        // Reached only when nothing was thrown; without it a recording that went through would
        // pass this block unnoticed.
        FAIL() << "the cash outside its period was recorded";
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("caixa"));
    }
    // The failure of the cash row takes the cheque with it: both belong to one transaction.
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PRETERC"_s), 0);
}

TEST_F(GravacaoCheques, SemContaDeCaixaAvisaUmaVezEGravaOsCheques)
{
    caixaAberto();
    // Undoes the account given by SetUp; the other parameters would produce a cash row.
    parametro(u"PARAFAT"_s, u"CTACXAVDPRE"_s, u"NULL"_s);
    parametro(u"PARAFAT"_s, u"GERARCXAPRE"_s, u"'S'"_s);
    banco.executar(u"UPDATE CDOPERC SET INTCXA = '2' WHERE CODOPER = '001'"_s);
    lista({chequeDe(u"10/12/2026"_s, u"10/12/2026"_s, u"1"_s, 100),
           chequeDe(u"10/12/2026"_s, u"10/12/2026"_s, u"2"_s, 100)});
    // The two steps are called directly because grava() also refuses any dialog raised during the
    // recording, while this test only cares that the warning appears once in total.
    ASSERT_TRUE(enc->Cheques().PerguntasAntesDaGravacao());
    naTransacao([&] { enc->Cheques().PGravaPreDatado(); });
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Esta movimentação não poderá gerar caixa para o valor à vista, pois sua conta de caixa "
                            "à vista está vazia. Preencha esta conta em Parâmetros/Locais."_s));
    // An empty account costs the cash row but not the cheques, and two cheques still give one
    // warning.
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PRETERC"_s), 2);
    EXPECT_TRUE(caixa().isEmpty());
}

// --- the page ----------------------------------------------------------------------------------

// A sale of 50 to customer 00000001, the cheque page opened with F8.
class PaginaCheque : public FechamentoSemEntregaTeste {
protected:
    TChequesPDVEnc& ch() { return enc->Cheques(); }
    // Types a whole cheque. Both dates are in place before the exit handlers run, issue first and
    // entry second, as the user would leave them. The other fields are set without handlers and
    // are judged by BtOkChClick. Bank, branch and account are fixed, so two calls with the same
    // number describe the same cheque.
    void digita(const QString& Emissao, const QString& Entrada, const QString& Numero, double Valor)
    {
        visaoEnc.textos[u"Dt_Emissao"_s] = Emissao;
        visaoEnc.textos[u"Dt_Entrada"_s] = Entrada;
        ASSERT_TRUE(ch().Dt_EmissaoExit2()) << dialogos.textos().join(u'|').toStdString();
        ASSERT_TRUE(ch().Dt_EntradaExit2()) << dialogos.textos().join(u'|').toStdString();
        visaoEnc.textos[u"CodClienteCh"_s] = u"00000001"_s;
        visaoEnc.textos[u"Sacado"_s] = u"MARIA"_s;
        visaoEnc.textos[u"CodBanco"_s] = u"0001"_s;
        visaoEnc.textos[u"Banco"_s] = u"BANCO UM"_s;
        visaoEnc.textos[u"CodAgen"_s] = u"00123"_s;
        visaoEnc.textos[u"Conta"_s] = u"4567"_s;
        visaoEnc.textos[u"NumCheque"_s] = Numero;
        enc->DefinirValor(u"ValorCh"_s, Valor);
    }
};

// A macro and not a method, so that a failed ASSERT_EQ ends the test itself and not just a helper.
// The last line has no semicolon; the caller writes it.
#define PAGINA_CHEQUE_ABERTA()                                                   \
    vendaDe50();                                           \
    ch().BtChequeClick();                                  \
    ASSERT_EQ(visaoEnc.pagina, u"TabCheque"_s) << dialogos.textos().join(u'|').toStdString()

// Term and payment are compared only for accepted dates, and the message only for refused ones.
struct CasoDatas {
    const char* emissao;
    const char* entrada;
    bool aceita;
    const char* prazo;
    const char* pagamento;
    const char* mensagem;
};

class DatasDoCheque : public PaginaCheque, public ::testing::WithParamInterface<CasoDatas> {};

TEST_P(DatasDoCheque, PrazoEPagamentoDasDatas)
{
    const CasoDatas c = GetParam();
    vendaDe50();
    visaoEnc.textos[u"Dt_Emissao"_s] = QString::fromUtf8(c.emissao);
    // Cleared so that the issue date is judged without an entry date from before.
    visaoEnc.textos[u"Dt_Entrada"_s] = {};
    const bool emissao = ch().Dt_EmissaoExit2();
    bool aceita = emissao;
    // The entry date is tried only after the issue date passed, so a refused case shows a single
    // message.
    if (emissao) {
        visaoEnc.textos[u"Dt_Entrada"_s] = QString::fromUtf8(c.entrada);
        aceita = ch().Dt_EntradaExit2();
    }
    EXPECT_EQ(aceita, c.aceita);
    if (c.aceita) {
        EXPECT_EQ(visaoEnc.textos[u"Prazo"_s], QString::fromUtf8(c.prazo));
        EXPECT_EQ(visaoEnc.textos[u"Pagamento"_s], QString::fromUtf8(c.pagamento));
        EXPECT_TRUE(dialogos.mensagens().isEmpty());
    } else {
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
    }
}

// The term is the distance between the dates: 10/12/2026 to 09/01/2027 is 30 days, "030 DIAS." and
// "A PRAZO". A blank entry date counts as the issue date, while a blank issue date is refused like
// one before the sale. 31/02 does not exist and gets its own text.
INSTANTIATE_TEST_SUITE_P(
    Casos, DatasDoCheque,
    ::testing::Values(CasoDatas{"10/12/2026", "10/12/2026", true, "000 DIAS.", "A VISTA", ""},
                      CasoDatas{"10/12/2026", "09/01/2027", true, "030 DIAS.", "A PRAZO", ""},
                      CasoDatas{"10/12/2026", "", true, "000 DIAS.", "A VISTA", ""},
                      CasoDatas{"10/12/2026", "09/12/2026", false, "", "",
                                "Data de entrada não pode ser menor que a de emissão."},
                      CasoDatas{"", "", false, "", "", "A data de emissão não pode ser menor que a data de venda."},
                      CasoDatas{"09/12/2026", "", false, "", "",
                                "A data de emissão não pode ser menor que a data de venda."},
                      CasoDatas{"10/12/2026", "31/02/2027", false, "", "", "Data inválida."}));

TEST_F(PaginaCheque, AbreComOValorEmAbertoEOCliente)
{
    PAGINA_CHEQUE_ABERTA();
    // Nothing is paid yet, so the page proposes the whole sale of 50.
    EXPECT_DOUBLE_EQ(enc->Valor(u"ValorCh"_s), 50);
    EXPECT_EQ(visaoEnc.textos[u"CodClienteCh"_s], u"00000001"_s);
    EXPECT_EQ(visaoEnc.textos[u"MostraCliente1"_s], u"MARIA"_s);
    EXPECT_EQ(visaoEnc.foco, u"Dt_Emissao"_s);
}

TEST_F(PaginaCheque, OkSomaAVistaEAPrazoAoValorPago)
{
    PAGINA_CHEQUE_ABERTA();
    digita(u"10/12/2026"_s, u"10/12/2026"_s, u"1"_s, 20);
    ch().BtOkChClick();
    // The page is opened again for each cheque, since OK ends the entry of the current one.
    ch().BtChequeClick();
    digita(u"10/12/2026"_s, u"09/01/2027"_s, u"2"_s, 30);
    ch().BtOkChClick();
    const TEstadoFechamento& e = enc->Estado();
    // Each cheque goes to the total of its kind, 20 same-day and 30 post-dated, and both go into
    // the paid value: 20 + 30 = 50, the full sale.
    EXPECT_DOUBLE_EQ(e.ValorChequeVista, 20);
    EXPECT_DOUBLE_EQ(e.ValorChequePre, 30);
    EXPECT_DOUBLE_EQ(enc->Valor(u"ValorPago"_s), 50);
    ASSERT_EQ(e.ListaCheques.size(), 2);
    EXPECT_TRUE(e.ChequeInformado);
    EXPECT_EQ(visaoEnc.pagina, u"TabEncerra"_s);
    EXPECT_EQ(visaoEnc.foco, u"Entrada"_s);
}

// Each click reports just one field and moves the focus to it.
TEST_F(PaginaCheque, OkRecusaCamposEmBrancoNaOrdem)
{
    PAGINA_CHEQUE_ABERTA();
    digita(u"10/12/2026"_s, u"10/12/2026"_s, u"1"_s, 20);
    for (const auto& [campo, texto] : {std::pair{u"Sacado"_s, u"Sacado não pode ficar em branco."_s},
                                       {u"Banco"_s, u"Nome do Banco não pode ficar em branco."_s},
                                       {u"Conta"_s, u"Conta Corrente não pode ficar em branco."_s}}) {
        visaoEnc.textos[campo] = {};
        dialogos.limpar();
        ch().BtOkChClick();
        EXPECT_THAT(dialogos.textos(), ElementsAre(texto));
        EXPECT_EQ(visaoEnc.foco, campo);
        // Filled again so the next round stops at its own field and not at this one.
        visaoEnc.textos[campo] = u"X"_s;
    }
    // The value is looked at with the texts filled in, so zero is now the reason for the refusal.
    enc->DefinirValor(u"ValorCh"_s, 0);
    dialogos.limpar();
    ch().BtOkChClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Valor do cheque não pode ser inferior ou igual a 0 (Zero)."_s));
    EXPECT_TRUE(enc->Estado().ListaCheques.isEmpty());
}

// A cheque with the same bank, branch, account and number is already stored with 70. Answering No
// puts the stored value on the page in place of the typed 20, and neither the list nor the pending
// exclusions receive anything.
TEST_F(PaginaCheque, GuardadoRespondidoNaoMostraSeuValorENadaEntra)
{
    banco.executar(u"INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, VLRCHEQUE) VALUES "
                   "('01', '0001', '00123', '4567', '9', 70)"_s);
    PAGINA_CHEQUE_ABERTA();
    digita(u"10/12/2026"_s, u"10/12/2026"_s, u"9"_s, 20);
    dialogos.responder(false);
    ch().BtOkChClick();
    EXPECT_DOUBLE_EQ(enc->Valor(u"ValorCh"_s), 70);
    EXPECT_EQ(visaoEnc.foco, u"ValorCh"_s);
    EXPECT_TRUE(enc->Estado().ListaCheques.isEmpty());
    EXPECT_TRUE(ch().ChequesAExcluir().isEmpty());
}

// The stored cheque the clerk replaces goes only inside the closing's
// transaction: a rolled-back closing leaves it in place.
TEST_F(PaginaCheque, GuardadoSubstituidoSoDentroDaTransacao)
{
    banco.executar(u"INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, VLRCHEQUE) VALUES "
                   "('01', '0001', '00123', '4567', '9', 70)"_s);
    // No cash row is wanted, so the cheque table alone shows what the transaction did.
    parametro(u"PARAFAT"_s, u"GERARCXAPRE"_s, u"'X'"_s);
    PAGINA_CHEQUE_ABERTA();
    digita(u"10/12/2026"_s, u"10/12/2026"_s, u"9"_s, 20);
    dialogos.responder(true);
    ch().BtOkChClick();
    ASSERT_EQ(enc->Estado().ListaCheques.size(), 1);
    // The answer Yes only notes the replacement: the stored row still holds 70 after OK.
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT VLRCHEQUE FROM PRETERC"_s).toDouble(), 70);
    // The exception comes after the recording has finished, so the old value can return only
    // through the rollback.
    EXPECT_ANY_THROW(naTransacao([&] {
        enc->Cheques().PGravaPreDatado();
        throw Exception(u"falha adiante"_s);
    }));
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT VLRCHEQUE FROM PRETERC"_s).toDouble(), 70);
    // Run again over the same state: the noted replacement must survive the failed attempt, or the
    // old row would still be there beside the new one.
    naTransacao([&] { enc->Cheques().PGravaPreDatado(); });
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PRETERC"_s), 1);
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT VLRCHEQUE FROM PRETERC"_s).toDouble(), 20);
}

// The same cheque typed twice and rewritten: the slot holds the new value
// and the totals follow it.
TEST_F(PaginaCheque, MesmoChequeSobregravadoAtualizaOsTotais)
{
    PAGINA_CHEQUE_ABERTA();
    digita(u"10/12/2026"_s, u"10/12/2026"_s, u"5"_s, 20);
    ch().BtOkChClick();
    ch().BtChequeClick();
    digita(u"10/12/2026"_s, u"10/12/2026"_s, u"5"_s, 35);
    // Yes to the question about the cheque already in the list; the second entry then takes the
    // first one's place.
    dialogos.responder(true);
    ch().BtOkChClick();
    const TEstadoFechamento& e = enc->Estado();
    ASSERT_EQ(e.ListaCheques.size(), 1);
    EXPECT_DOUBLE_EQ(e.ListaCheques[0].Valor, 35);
    // The old 20 leaves the totals before the 35 enters; simply adding would give 55.
    EXPECT_DOUBLE_EQ(e.ValorChequeVista, 35);
    EXPECT_DOUBLE_EQ(enc->Valor(u"ValorPago"_s), 35);
    EXPECT_EQ(visaoEnc.foco, u"Dt_Emissao"_s);
}

TEST_F(PaginaCheque, CentesimoPrimeiroChequeRecusado)
{
    PAGINA_CHEQUE_ABERTA();
    // Fills the list directly up to the limit. The numbers start at 5000, so the cheque typed next
    // is no duplicate and its refusal can only come from the limit.
    for (int i = 0; i < TEstadoFechamento::kMaxEntradas; ++i)
        enc->Estado().ListaCheques << chequeDe(u"10/12/2026"_s, u"10/12/2026"_s, QString::number(5000 + i), 0.01);
    digita(u"10/12/2026"_s, u"10/12/2026"_s, u"1"_s, 20);
    ch().BtOkChClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não é possível informar mais de 100 cheques neste encerramento."_s));
    EXPECT_EQ(enc->Estado().ListaCheques.size(), TEstadoFechamento::kMaxEntradas);
    // The list was filled without touching the flag, so false shows that the refused click did not
    // set it either.
    EXPECT_FALSE(enc->Estado().ChequeInformado);
}

}  // namespace chequesPdvEncTeste
