/*
 * Checks the form validations: tax document digits, required fields, dates and periods, customers,
 * sellers and credit. Most of them answer with a bool, may rewrite the text passed by reference
 * and warn through a dialog, so the tests compare all three. Customers and sellers come from
 * lookup functions passed in, which keeps those tests free of a database; just the last test reads
 * open titles from one and feeds them to the balance routine. The clock, the pivot year and the
 * last validated customer name are shared state, set before each test of the main fixture.
 */
#include "core/validacoes/validacoes.h"

#include "core/funcoes/relogio.h"
#include "core/datas/rotinas_data.h"
#include "core/db/sql_connection.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QMap>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_core_validacoes_validacoes_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Ten characters, as long as a full date with a four-digit year; a date that is refused is reset
// to this text.
const QString kMascaraVazia = QStringLiteral("  /  /    ");

// The checks speak to the user through the scripted dialogs, on a fixed day.
class Validacoes : public ::testing::Test {
protected:
    // The fixed day supplies the month and year missing from typed dates. The old pivot must be
    // read before it is replaced, or TearDown could not restore it. The customer name is cleared
    // because it outlives a single test.
    void SetUp() override
    {
        relogio::fixar(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        anoPivoAnterior = AnoPivo();
        DefinirAnoPivo(50);
        DefinirNomeClienteValidado(QString());
    }
    void TearDown() override
    {
        DefinirAnoPivo(anoPivoAnterior);
        relogio::fixar(QDateTime());
    }

    // GoogleTest builds a new fixture object for each test, so messages never carry over from one
    // test to the next.
    DialogosRoteirizados dialogos;
    int anoPivoAnterior = 0;
};

}  // namespace

TEST(FValidaCPFCNPJ, CheckDigits)
{
    // For 529982247 the weights 10 to 2 sum to 295; 295 mod 11 is 9 and 11 - 9 = 2. With that 2
    // appended, the weights 11 to 2 sum to 347; the remainder 6 gives 5, hence the ending 25. The
    // wrong cases change one of these digits at a time.
    const struct {
        const char* documento;
        const char* tipo;
        bool valido;
    } casos[] = {
        {"52998224725", "F", true},
        {"52998224724", "F", false},     // second check digit
        {"52998224735", "F", false},     // first check digit
        {"11144477735", "", true},       // any type but "J" is a person
        {"529.982.247-25", "F", false},  // written with separators
        {"11111111111", "F", false},     // one repeated character
        {"5299822472", "F", false},      // 10 digits
        {"", "F", false},
        {"11222333000181", "J", true},
        {"11222333000182", "J", false},
        {"11222333000191", "J", false},
        {"11444777000161", "J", true},
        {"11.222.333/0001-81", "J", false},  // separators break the digit computation
        {"00000000000000", "J", false},
        {"1122233300018", "J", false},   // 13 digits
        {"52998224725", "J", false},     // a CPF is no CNPJ
        {"11222333000181", "F", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.documento << " " << c.tipo);
        EXPECT_EQ(FValidaCPFCNPJ(QString::fromLatin1(c.documento), QString::fromLatin1(c.tipo)), c.valido);
    }
}

TEST(FValidaCPFCNPJ, DigitoModulo11GivesTheCNPJCheckDigits)
{
    // The weights run from 2 to 9 starting at the right and then begin again: the sum is 102, 102
    // mod 11 is 3 and 11 - 3 = 8. The next call takes the number with that 8 appended, sums 120,
    // and its remainder 10 gives 1.
    EXPECT_EQ(FDigitoModulo11(QStringLiteral("112223330001")), QStringLiteral("8"));
    EXPECT_EQ(FDigitoModulo11(QStringLiteral("1122233300018")), QStringLiteral("1"));
    // Outer blanks are ignored, whereas a separator inside the number, as in the last case, gives
    // an empty result.
    EXPECT_EQ(FDigitoModulo11(QStringLiteral(" 114447770001 ")), QStringLiteral("6"));
    EXPECT_EQ(FDigitoModulo11(QStringLiteral("0")), QStringLiteral("0"));        // remainder 0
    EXPECT_EQ(FDigitoModulo11(QStringLiteral("11.2")), QString());               // not a digit
}

TEST_F(Validacoes, CampoPreenchido)
{
    EXPECT_TRUE(FCampoPreenchido(QStringLiteral("x"), true, false, false, QStringLiteral("Nome")));
    EXPECT_TRUE(FCampoPreenchido(QString(), false, false, false, QStringLiteral("Nome")));  // disabled
    // A blank field is excused just when both of the last two flags are true; the two cases below
    // set one of them each and are refused.
    EXPECT_TRUE(FCampoPreenchido(QString(), true, true, true, QStringLiteral("Nome")));     // cancelling
    EXPECT_FALSE(FCampoPreenchido(QString(), true, true, false, QStringLiteral("Nome")));
    EXPECT_FALSE(FCampoPreenchido(QString(), true, false, true, QStringLiteral("Nome")));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(QStringLiteral(u"Nome não pode ficar em branco!"),
                            QStringLiteral(u"Nome não pode ficar em branco!")));
}

TEST_F(Validacoes, ValorPositivo)
{
    EXPECT_TRUE(FValorPositivo(0.01, true, QStringLiteral("Quantidade")));
    EXPECT_TRUE(FValorPositivo(0, false, QStringLiteral("Quantidade")));
    // Zero is refused just like a negative value, unless the field is disabled.
    EXPECT_FALSE(FValorPositivo(0, true, QStringLiteral("Quantidade")));
    EXPECT_FALSE(FValorPositivo(-1, true, QStringLiteral("Quantidade")));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral(u"Quantidade não pode ser menor ou igual a zero!"),
                                               QStringLiteral(u"Quantidade não pode ser menor ou igual a zero!")));
}

TEST_F(Validacoes, ValidaDataCompletesAndRewritesTheDate)
{
    // The two-digit year is completed by the pivot, and the trailing blanks of the mask are
    // ignored.
    QString texto = QStringLiteral("01/02/24  ");
    EXPECT_TRUE(FValidaData(texto, true, QStringLiteral("Data de emissão"), false));
    EXPECT_EQ(texto, QStringLiteral("01/02/2024"));

    // With just a day typed, month and year come from the fixed day, 15/03/2024.
    texto = QStringLiteral("05/  /    ");
    EXPECT_TRUE(FValidaData(texto, true, QStringLiteral("Data de emissão"), false));
    EXPECT_EQ(texto, QStringLiteral("05/03/2024"));

    // The last argument lets a blank date pass, without a message.
    texto = kMascaraVazia;
    EXPECT_TRUE(FValidaData(texto, true, QStringLiteral("Data de emissão"), true));
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());

    texto = QStringLiteral("31/02/2024");
    EXPECT_TRUE(FValidaData(texto, false, QStringLiteral("Data de emissão"), false));  // disabled
}

TEST_F(Validacoes, ValidaDataRefusesBlankAndInvalidDates)
{
    QString texto = kMascaraVazia;
    EXPECT_FALSE(FValidaData(texto, true, QStringLiteral("Data de emissão"), false));
    EXPECT_EQ(texto, kMascaraVazia);

    // February has no day 31. The text is wiped, so the user must type the date again.
    texto = QStringLiteral("31/02/2024");
    EXPECT_FALSE(FValidaData(texto, true, QStringLiteral("Data de emissão"), false));
    EXPECT_EQ(texto, kMascaraVazia);  // cleared

    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(QStringLiteral(u"Data de emissão não pode ficar em branco."),
                            QStringLiteral(u"Data de emissão inválida.  ")));    for (const auto& m : dialogos.mensagens())
        EXPECT_EQ(m.titulo, QStringLiteral("Alerta"));
}

TEST_F(Validacoes, ValidaPeriodoReportsFromTheEditBeingLeft)
{
    // The captions are in capitals, yet the messages show "Data inicial" at the start of the
    // sentence and "data final" inside it: their case is adjusted to the place.
    const QString ini = QStringLiteral("DATA INICIAL");
    const QString fim = QStringLiteral("DATA FINAL");

    QString a = QStringLiteral("10/05/2024");
    QString b = QStringLiteral("01/05/2024");
    // The last argument names the edit being left. The same wrong period is worded from the start
    // for "Ini" and from the end for "Fim"; with another name it passes unreported.
    EXPECT_FALSE(FValidaPeriodo(a, b, true, true, ini, fim, QStringLiteral("Ini")));
    EXPECT_FALSE(FValidaPeriodo(a, b, true, true, ini, fim, QStringLiteral("Fim")));
    EXPECT_TRUE(FValidaPeriodo(a, b, true, true, ini, fim, QStringLiteral("Outro")));
    // The order of the dates is compared just when both edits are enabled.
    EXPECT_TRUE(FValidaPeriodo(a, b, true, false, ini, fim, QStringLiteral("Ini")));  // one edit disabled
    b = a;
    EXPECT_TRUE(FValidaPeriodo(a, b, true, true, ini, fim, QStringLiteral("Ini")));   // equal dates

    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral(u"Data inicial não pode ser maior que data final."),
                                               QStringLiteral(u"Data final não pode ser menor que data inicial.")));
}

TEST_F(Validacoes, ValidaPeriodoCompletesBothAndChecksTheSideBeingLeft)
{
    const QString ini = QStringLiteral("Data inicial");
    const QString fim = QStringLiteral("Data final");

    QString a = QStringLiteral("01/03/24  ");
    QString b = QStringLiteral("20/  /    ");
    // Both texts are completed in one call, although just the start is being left.
    EXPECT_TRUE(FValidaPeriodo(a, b, true, true, ini, fim, QStringLiteral("Ini")));
    EXPECT_EQ(a, QStringLiteral("01/03/2024"));
    EXPECT_EQ(b, QStringLiteral("20/03/2024"));

    a = QStringLiteral("32/03/2024");
    b = kMascaraVazia;
    // The end is blank too, but beside an invalid start this is not reported. Once the start is
    // valid, the same blank end is refused below.
    EXPECT_TRUE(FValidaPeriodo(a, b, true, true, ini, fim, QStringLiteral("Fim")));  // the start is not its concern
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());
    // Leaving the start brings out its own error and clears it.
    EXPECT_FALSE(FValidaPeriodo(a, b, true, true, ini, fim, QStringLiteral("Ini")));
    EXPECT_EQ(a, kMascaraVazia);
    a = QStringLiteral("01/03/2024");
    EXPECT_FALSE(FValidaPeriodo(a, b, true, true, ini, fim, QStringLiteral("Fim")));
    a = kMascaraVazia;
    EXPECT_FALSE(FValidaPeriodo(a, b, true, true, ini, fim, QStringLiteral("Ini")));

    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral(u"Data inicial inválida."),
                                               QStringLiteral(u"Data final não pode ficar em branco."),
                                               QStringLiteral(u"Data inicial não pode ficar em branco.")));
}

namespace {

// Builds a customer lookup over a fixed map. The map is captured by value, so the lookup can
// outlive this call; procurados is a bare pointer, so the list must live as long as the lookup is
// used.
TBuscaCliente cadastro(QMap<QString, TClienteValidacao> clientes, QStringList* procurados = nullptr)
{
    return [clientes, procurados](const QString& codigo) -> std::optional<TClienteValidacao> {
        // The code is noted before the search, so codes that are not found are recorded too.
        if (procurados)
            procurados->append(codigo);
        if (!clientes.contains(codigo))
            return std::nullopt;
        return clientes.value(codigo);
    };
}

// By default the customer is neither blocked nor inactive, so a test states just what makes its
// customer fail.
TClienteValidacao cliente(const QString& nome, const QString& bloqueado = QStringLiteral("N"),
                          const QString& ativo = QStringLiteral("S"))
{
    TClienteValidacao c;
    c.Nome = nome;
    c.CliBloqueado = bloqueado;
    c.Ativo = ativo;
    return c;
}

}  // namespace

TEST_F(Validacoes, ValidaClientePadsTheCodeAndRefusesByClearingIt)
{
    QStringList procurados;
    // One customer who passes, one blocked and one inactive. The keys have 8 digits, so a code is
    // found only after it is padded.
    const TBuscaCliente busca = cadastro({{QStringLiteral("00000123"), cliente(QStringLiteral("Ana"))},
                                          {QStringLiteral("00000124"), cliente(QStringLiteral("Bia"), QStringLiteral("S"))},
                                          {QStringLiteral("00000125"), cliente(QStringLiteral("Caio"), QStringLiteral("N"), QStringLiteral("N"))}},
                                         &procurados);

    QString codigo = QStringLiteral("123");
    EXPECT_TRUE(FValidaCliente(codigo, true, busca, false, false));
    EXPECT_EQ(codigo, QStringLiteral("00000123"));
    // A single lookup, made with the padded code and not with what was typed.
    EXPECT_EQ(procurados, QStringList{QStringLiteral("00000123")});
    EXPECT_EQ(NomeClienteValidado(), QStringLiteral("Ana"));

    codigo = QStringLiteral("124");
    EXPECT_TRUE(FValidaCliente(codigo, true, busca, false, false));  // refused: empty code, still true
    EXPECT_EQ(codigo, QString());
    // The name goes along with the code, so the name of the customer accepted before does not
    // linger.
    EXPECT_EQ(NomeClienteValidado(), QString());

    codigo = QStringLiteral("124");
    // The fourth argument lets the blocked customer through, and the code is kept.
    EXPECT_TRUE(FValidaCliente(codigo, true, busca, true, false));
    EXPECT_EQ(codigo, QStringLiteral("00000124"));

    codigo = QStringLiteral("125");
    EXPECT_TRUE(FValidaCliente(codigo, true, busca, false, false));
    EXPECT_EQ(codigo, QString());

    codigo = QStringLiteral("999");
    // An unknown code is the case that answers false, and it stays in the field, padded. A refused
    // customer answers true with an empty code, so callers must look at both.
    EXPECT_FALSE(FValidaCliente(codigo, true, busca, false, false));
    EXPECT_EQ(codigo, QStringLiteral("00000999"));

    codigo = QString();
    EXPECT_TRUE(FValidaCliente(codigo, true, busca, false, false));

    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Cliente bloqueado!"), QStringLiteral("Cliente inativo!"),
                                               QStringLiteral(u"Cliente não cadastrado!")));
}

TEST_F(Validacoes, ClienteAptoAnswersFalseForARefusedCustomer)
{
    // The second customer is blocked as well as inactive, so refusing him with the blocked check
    // off can come just from the inactive one.
    const TBuscaCliente busca = cadastro({{QStringLiteral("00000124"), cliente(QStringLiteral("Bia"), QStringLiteral("S"))},
                                          {QStringLiteral("00000125"), cliente(QStringLiteral("Caio"), QStringLiteral("S"), QStringLiteral("N"))}});
    QString codigo = QStringLiteral("124");
    EXPECT_TRUE(FClienteApto(codigo, busca, false));  // blocked, not checked
    EXPECT_EQ(NomeClienteValidado(), QStringLiteral("Bia"));
    // The code was padded by the call above and is passed in again; this time the block is
    // checked, and code and name are both cleared.
    EXPECT_FALSE(FClienteApto(codigo, busca, true));
    EXPECT_EQ(codigo, QString());
    EXPECT_EQ(NomeClienteValidado(), QString());
    codigo = QStringLiteral("125");
    EXPECT_FALSE(FClienteApto(codigo, busca, false));  // inactive, always checked
    codigo = QStringLiteral("7");
    EXPECT_FALSE(FClienteApto(codigo, busca, true));
    // Not found is not the same as refused: the padded code remains.
    EXPECT_EQ(codigo, QStringLiteral("00000007"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Cliente bloqueado!"), QStringLiteral("Cliente inativo!"),
                                               QStringLiteral(u"Cliente não cadastrado!")));
}

TEST_F(Validacoes, ValidaVendedor)
{
    // Knows just the four-digit code, so "12" passes only if it is padded before the question is
    // asked.
    const auto existe = [](const QString& codigo) { return codigo == QStringLiteral("0012"); };
    QString codigo = QStringLiteral("12");
    EXPECT_TRUE(FValidaVendedor(codigo, true, existe));
    EXPECT_EQ(codigo, QStringLiteral("0012"));
    codigo = QStringLiteral("13");
    EXPECT_FALSE(FValidaVendedor(codigo, true, existe));
    // Unlike an unknown customer's code, an unknown seller's code is cleared.
    EXPECT_EQ(codigo, QString());
    codigo = QStringLiteral("13");
    // With the field disabled the same unknown code passes without a message.
    EXPECT_TRUE(FValidaVendedor(codigo, false, existe));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral(u"Vendedor não cadastrado!")));
}

namespace {

// Builds an open title in the national currency with nothing paid; fields that are not set here
// keep the defaults of the struct.
TTituloAberto titulo(const QDate& vencimento, double documento, double pago = 0, const QString& moeda = QStringLiteral("01"))
{
    TTituloAberto t;
    t.Dt_Vencimento = vencimento;
    t.ValorDocto = documento;
    t.ValorPago = pago;
    t.CodMoeda = moeda;
    return t;
}

// Currency "02" is worth two of the national one.
double converter(double valor, const QString& moeda, const QDate&)
{
    return moeda == QStringLiteral("02") ? valor * 2 : valor;
}

}  // namespace

TEST_F(Validacoes, SaldoAbertoConvertsAndStopsAtTheFirstOverdueTitle)
{
    const QDate hoje(2024, 3, 15);
    // Open amounts: 100 - 30 = 70, then 50 doubled by the currency to 100, then 10 that fell due
    // yesterday.
    const QList<TTituloAberto> titulos = {titulo(hoje, 100, 30), titulo(hoje.addDays(5), 50, 0, QStringLiteral("02")),
                                          titulo(hoje.addDays(-1), 10)};
    bool vencido = false;
    // Starts at 1 to show that the routine adds to the balance it is given, so callers must set it
    // to zero themselves.
    double saldo = 1;
    PSaldoAbertoCliente(titulos, false, vencido, saldo, hoje, converter);
    EXPECT_EQ(saldo, 1 + 70 + 100 + 10);
    EXPECT_FALSE(vencido);

    saldo = 0;
    // A title due today is not overdue, so the first two count: 70 + 100 = 170. The third stops
    // the sum before its 10 is added.
    PSaldoAbertoCliente(titulos, true, vencido, saldo, hoje, converter);
    EXPECT_TRUE(vencido);
    EXPECT_EQ(saldo, 170);
}

TEST_F(Validacoes, VerificaCreditoCliente)
{
    const QDate hoje(2024, 3, 15);
    TClienteValidacao c = cliente(QStringLiteral("Ana"));
    c.LimiteCredito = 1000;
    const QList<TTituloAberto> titulos = {titulo(hoje.addDays(10), 900)};
    QString codigo = QStringLiteral("00000123");

    // 900 open plus 100 now is exactly the limit of 1000 and passes; one cent more is refused. The
    // code stays, since the customer himself is not rejected.
    EXPECT_TRUE(FVerificaCreditoCliente(codigo, true, c, titulos, QStringLiteral("N"), 100, hoje, converter));
    EXPECT_FALSE(FVerificaCreditoCliente(codigo, true, c, titulos, QStringLiteral("N"), 100.01, hoje, converter));
    EXPECT_EQ(codigo, QStringLiteral("00000123"));

    // A limit of zero means that no limit is checked: 10 + 100 would exceed it, yet the sale
    // passes. What refuses it afterwards is the overdue title, and just with the "S" argument.
    c.LimiteCredito = 0;
    const QList<TTituloAberto> vencidos = {titulo(hoje.addDays(-1), 10)};
    EXPECT_TRUE(FVerificaCreditoCliente(codigo, true, c, vencidos, QStringLiteral("N"), 100, hoje, converter));
    EXPECT_FALSE(FVerificaCreditoCliente(codigo, true, c, vencidos, QStringLiteral("S"), 100, hoje, converter));

    c.Dt_ValCad = hoje;
    // The registration is still good on its last day and is refused from the day after.
    EXPECT_TRUE(FVerificaCreditoCliente(codigo, true, c, {}, QStringLiteral("S"), 100, hoje, converter));
    c.Dt_ValCad = hoje.addDays(-1);
    EXPECT_FALSE(FVerificaCreditoCliente(codigo, true, c, {}, QStringLiteral("S"), 100, hoje, converter));
    c.Dt_ValCad = QDate(1899, 12, 30);  // no date
    EXPECT_TRUE(FVerificaCreditoCliente(codigo, true, c, {}, QStringLiteral("S"), 100, hoje, converter));

    // An inactive customer is refused even with "N", and here the code is cleared too.
    c.Ativo = QStringLiteral("N");
    EXPECT_FALSE(FVerificaCreditoCliente(codigo, true, c, {}, QStringLiteral("N"), 1, hoje, converter));
    EXPECT_EQ(codigo, QString());
    codigo = QStringLiteral("00000123");
    // The customer is still inactive, but the message speaks of the block, so the block is tested
    // first.
    c.CliBloqueado = QStringLiteral("S");
    EXPECT_FALSE(FVerificaCreditoCliente(codigo, true, c, {}, QStringLiteral("N"), 1, hoje, converter));
    EXPECT_EQ(codigo, QString());
    // With the code already cleared nothing is checked, even for a blocked customer, and no
    // further message appears.
    EXPECT_TRUE(FVerificaCreditoCliente(codigo, true, c, {}, QStringLiteral("N"), 1, hoje, converter));  // empty code

    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral(u"Atenção!\rO saldo deste cliente irá ultrapassar o limite de crédito do "
                                           u"mesmo.\rEsta venda será autorizada somente através da senha de liberação!"),
                            QStringLiteral(u"Atenção: Este cliente possui título(s) em débito(s). Crédito bloqueado."),
                            QStringLiteral(u"Atenção: A data de validade do cadastro deste cliente acabou.\rPara que o "
                                           u"mesmo possa ter crédito é necessário renovar o cadastro!"),
                            QStringLiteral(u"Este cliente está desativado!"),
                            QStringLiteral(u"Este cliente está bloqueado!")));
}

class TitulosAbertos : public TesteComBanco {};

TEST_F(TitulosAbertos, SoOsAbertosDoClienteNasFiliaisQueContam)
{
    // Just the first three rows may come back. Each of the others breaks one condition and carries
    // 999, so it would stand out in the balance.
    const char* linhas[] = {
        // branch, customer, document, situation, due, value, discount, paid
        "'01', '00000001', 'D1', '1', '2024-01-10', 100, 0, 0",    // open
        "'02', '00000001', 'D2', '3', '2024-02-10', 200, 10, 50",  // partly settled
        "'03', '00000001', 'D3', '5', '2024-03-10', 300, 0, 0",    // in protest
        "'01', '00000001', 'D4', '2', '2024-01-10', 999, 0, 999",  // settled
        "'04', '00000001', 'D5', '1', '2024-01-10', 999, 0, 0",    // branch outside the range
        "'01', '00000002', 'D6', '1', '2024-01-10', 999, 0, 0",    // another customer
    };
    // Each row lacks the document type; the replace puts 'DP' before the document number, the one
    // value that begins with D. The rows then supply nine of the eleven columns, and the statement
    // adds a returned value of 0 and currency '01'.
    for (const char* l : linhas)
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, "
                                      "DT_VENCIMENTO, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, CODMOEDA) "
                                      "VALUES (%1, 0, '01')")
                           .arg(QString::fromLatin1(l).replace(QStringLiteral("'D"), QStringLiteral("'DP', 'D"))));
    auto cn = banco.novaConexao();
    // The code as typed may carry more than the customer's 8 characters.
    const QList<TTituloAberto> titulos = FTitulosAbertosCliente(cn.get(), QStringLiteral("01"), QStringLiteral("03"),
                                                                QStringLiteral("00000001-X"));
    // Stops the test here if the count is wrong, as the sums below would then mean nothing.
    ASSERT_EQ(titulos.size(), 3);
    bool vencido = false;
    double saldo = 0;
    // On this day none of the titles is due yet. The converter answers a huge negative value for
    // any currency but "01", so a currency read wrongly would ruin the sum.
    PSaldoAbertoCliente(titulos, false, vencido, saldo, QDate(2024, 1, 1),
                        [](double v, const QString& moeda, const QDate&) { return moeda == "01" ? v : -1e9; });
    // The discount and the part already paid both come off: 100 + 140 + 300 = 540.
    EXPECT_DOUBLE_EQ(saldo, 100 + (200 - 10 - 50) + 300);
    saldo = 0;
    // By February 1 the title due on January 10 is overdue. The balance is not compared, because
    // what was added before the stop depends on the order of the rows.
    PSaldoAbertoCliente(titulos, true, vencido, saldo, QDate(2024, 2, 1), [](double v, const QString&, const QDate&) { return v; });
    EXPECT_TRUE(vencido);
}

}  // namespace teste_core_validacoes_validacoes_test
