// Bank slips of an invoice's receivables on a real database: the graphic
// slips' bar codes and digitable lines checked by a routine of the test's
// own, the bank numbers drawn once and kept, the slips on a text printer
// compared with a stored page file, and the online registration against a
// fake bank service, refusals included.
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/sessao/valores_login.h"
#include "model/pagamentos/bancos/bancos.h"
#include "model/pagamentos/boleto/acbr_boleto_controller.h"
#include "model/pagamentos/boleto/codigo_barras_boleto.h"
#include "model/pagamentos/boleto/imprime_boleta.h"
#include "model/pagamentos/boleto/servicos_boleto.h"
#include "model/pagamentos/boleto/titulo_boleto.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "printing/print_fast.h"
#include "support/banco_dbmovanta.h"
#include "support/lista_inconsistencias_gravada.h"
#include "support/servidor_http_falso.h"

#include <QFile>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace teste_model_pagamentos_boleto_boleto_test {

namespace {

// ---- the test's own check digits -------------------------------------------

// Modulo 10 the way a bank clerk does it: from the right, double every other
// digit starting with the rightmost, add the digits of the doubled ones.
int dvModulo10(const std::string& d)
{
    // The table holds each digit doubled with the digits of the result added: 7 doubles to 14 and
    // gives 5, 9 doubles to 18 and gives 9.
    static const int dobro[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    int soma = 0;
    for (size_t i = 0; i < d.size(); ++i) {
        const int digito = d[d.size() - 1 - i] - '0';
        soma += (i % 2 == 0) ? dobro[digito] : digito;
    }
    // The digit is what is missing to the next multiple of ten. For "12", the 2 doubles to 4, the
    // 1 counts as it is, the sum is 5 and the digit is 5. A sum already ending in zero gives 0,
    // not 10.
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

// The bar code's general digit over the 43 other digits.
int dvGeral(const std::string& d43)
{
    int soma = 0;
    // Weights run from 2 to 9 starting at the rightmost digit and then begin again. With 43
    // digits, position 42 weighs 2, position 35 weighs 9 and position 34 is back at 2.
    for (size_t p = 0; p < d43.size(); ++p)
        soma += (d43[p] - '0') * static_cast<int>(2 + (d43.size() - 1 - p) % 8);
    // The subtraction gives 1 to 11. Since only one digit fits, 10 and 11 turn into 1, and so this
    // digit is never 0.
    const int r = 11 - soma % 11;
    return r > 9 || r == 0 ? 1 : r;
}

// Reads digits back from Interleaved 2 of 5 elements.
std::string decodificarI2de5(const QString& elementos)
{
    const std::string e = elementos.toStdString();
    // Four narrow elements open the code and wide, narrow, narrow close it. The length is tested
    // first because the subtraction for the closing part would wrap around on a shorter string.
    // "?" can never equal a code of digits, so the caller reports a mismatch.
    if (e.size() < 7 || e.substr(0, 4) != "nnnn" || e.substr(e.size() - 3) != "wnn")
        return "?";
    const std::string corpo = e.substr(4, e.size() - 7);
    // A digit is five elements, two of them wide. A pattern outside the table gives "?", which
    // spoils the comparison later without stopping the decoding.
    const auto digito = [](const std::string& cinco) {
        static const char* padroes[10] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                          "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};
        for (int i = 0; i < 10; ++i)
            if (cinco == padroes[i])
                return static_cast<char>('0' + i);
        return '?';
    };
    std::string r;
    // Ten elements carry two digits: those at even offsets are bars and spell the first, those at
    // odd offsets are spaces and spell the second. A code of 44 digits thus takes 22 such blocks.
    for (size_t i = 0; i + 10 <= corpo.size(); i += 10) {
        std::string barras, espacos;
        for (size_t k = 0; k < 10; k += 2) {
            barras += corpo[i + k];
            espacos += corpo[i + k + 1];
        }
        r += digito(barras);
        r += digito(espacos);
    }
    return r;
}

// Checks a slip's bar code and digitable line against its due date, value
// and bank; returns what is wrong, empty when right.
std::string conferirBoleto(const TgbTitulo& t)
{
    // The length is settled before anything else, since all the positions used below assume 44
    // characters. The checks stop at the first fault and return its text with the code, which the
    // test prints by comparing the result with an empty string.
    const std::string cb = t.CodigoBarras().toStdString();
    if (cb.size() != 44)
        return "código de barras sem 44 dígitos: " + cb;
    if (cb.substr(0, 3) != t.Cedente.ContaBancaria.Banco.toStdString() || cb[3] != '9')
        return "banco ou moeda: " + cb;
    // The general digit sits at position 4 and is computed over the rest, so it is cut out before
    // the sum.
    if (cb[4] - '0' != dvGeral(cb.substr(0, 4) + cb.substr(5)))
        return "dígito geral: " + cb;
    const int fator = std::stoi(cb.substr(5, 4));
    // The factor counts days from 7 October 1997 and has four digits, so past 9999 it falls back
    // by 9000. For 9 April 2026 the count is 10411 and the factor 1411.
    const int dias = static_cast<int>(QDate(1997, 10, 7).daysTo(t.DataVencimento));
    if (fator != (dias > 9999 ? dias - 9000 : dias))
        return "fator de vencimento: " + cb;
    // The value takes ten digits in cents: 100.33 appears as 0000010033. Rounding is needed
    // because the product of a double by 100 may fall just beside the whole number.
    if (std::stoll(cb.substr(9, 10)) != std::llround(t.ValorDocumento * 100))
        return "valor: " + cb;
    std::string linha;
    // Dots and blanks of the printed line are dropped, so only the digits and their order are
    // checked.
    for (QChar c : t.LinhaDigitavel())
        if (c.isDigit())
            linha += static_cast<char>(c.unicode());
    if (linha.size() != 47)
        return "linha digitável sem 47 dígitos";
    // The first three fields hold 9, 10 and 10 digits, each followed by its own modulo 10 digit at
    // positions 9, 20 and 31. Those digits are left out of the strings cut here.
    const std::string c1 = linha.substr(0, 9), c2 = linha.substr(10, 10), c3 = linha.substr(21, 10);
    if (linha[9] - '0' != dvModulo10(c1) || linha[20] - '0' != dvModulo10(c2) || linha[31] - '0' != dvModulo10(c3))
        return "dígitos dos campos da linha: " + linha;
    // The line carries the code's content in another order. Field 1 is bank, currency and the
    // first five digits of the free field, fields 2 and 3 are its other twenty, position 32 is the
    // general digit, and the last fourteen are factor and value.
    if (c1 != cb.substr(0, 4) + cb.substr(19, 5) || c2 != cb.substr(24, 10) || c3 != cb.substr(34, 10) ||
        linha[32] != cb[4] || linha.substr(33) != cb.substr(5, 14))
        return "linha não corresponde ao código: " + linha;
    // The bars are decoded by the test's own reader, so a wrong element table in the kit cannot
    // confirm itself.
    if (decodificarI2de5(codigoBarrasBoleto::ElementosInterleaved2de5(t.CodigoBarras())) != cb)
        return "barras não leem o código";
    return {};
}

// ---- fakes -----------------------------------------------------------------

class ServicosFalsos : public IServicosBoleto {
public:
    // The fake puts itself in the registry for as long as it lives and gives the place back to the
    // previous service when destroyed, so a test leaves the registry as it found it.
    ServicosFalsos() { anterior_ = Registro<IServicosBoleto>::registrar(this); }
    ~ServicosFalsos() override { Registro<IServicosBoleto>::registrar(anterior_); }

    // The answer to the account choice comes from the fields conta and escolher, which a test sets
    // before running the module.
    bool FEscolheConta(const QString&, int, TContaBoleto& Conta) override
    {
        Conta = conta;
        return escolher;
    }
    QString EscolheDestino() override { return destino; }
    // Looks at the attachment during the call, because the module may delete the file as soon as
    // the sending returns. It gives one reason per message in the same order, empty when accepted;
    // an address without "@" is refused. With several messages, the attachment fields describe the
    // last one.
    QStringList EnviarEmails(const QList<TEmailBoleto>& Mensagens) override
    {
        QStringList motivos;
        for (const TEmailBoleto& m : Mensagens) {
            emails << m.Endereco + QLatin1Char('|') + m.Assunto;
            anexoExistia = QFile::exists(m.Anexo);
            anexo = m.Anexo;
            QFile f(m.Anexo);
            // The five opening bytes tell a real PDF from any other file of the same name.
            anexoPdf = f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
            motivos << (m.Endereco.contains(QLatin1Char('@')) ? QString() : QStringLiteral("recusado"));
        }
        return motivos;
    }
    // Slips from successive calls pile up in impressos, so its size counts everything printed in
    // the test, while visualizou keeps the last call only.
    void ImprimirBoletos(const std::vector<TgbTitulo>& Titulos, const QString&, bool Visualizar) override
    {
        impressos.insert(impressos.end(), Titulos.begin(), Titulos.end());
        visualizou = Visualizar;
    }

    TContaBoleto conta;
    bool escolher = true;
    QString destino = QStringLiteral("I");
    QStringList emails;
    bool anexoExistia = false;
    QString anexo;
    bool anexoPdf = false;
    std::vector<TgbTitulo> impressos;
    bool visualizou = false;

private:
    IServicosBoleto* anterior_ = nullptr;
};

using ListaFalsa = ListaGravada;

// ---- fixture ---------------------------------------------------------------

class Boletos : public TesteComDbMovanta {
protected:
    // The base comes first because everything here needs its database and folder. The clock is
    // fixed because the run's date and minute go into names and rows that the tests compare.
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
        conexao = banco.novaConexao();
        // The parameters live in a single shared instance; it is dropped and created again on this
        // test's connection, so none from an earlier test is reused.
        TParametrosBO::destruirInstancia();
        TParametrosBO::getInstancia(conexao.get());
        // The port LPT1 is directed to a file in the test's folder, so that text printing needs no
        // printer.
        TIniFile(banco.pasta().arquivo(QStringLiteral("Impressoras.ini")))
            .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"),
                         QStringLiteral("arquivo:") + banco.pasta().arquivo(QStringLiteral("saida.prn")));

        banco.executar(QStringLiteral("UPDATE PARAFAT SET IMPBOLETAPP = 1, TIPOIMPBOLETA = 'L', TIPOMENSAGEMBOLETA = 3"));
        banco.executar(QStringLiteral("UPDATE PARAREC SET TAXAJUROS = 3, TIPOVALORIMP = 0"));
        // The two banks differ in INTEGRACAO_BOLETO: 0237 has 0 and is used by the tests that
        // print directly, 0001 has 1 and is used by the online registration tests.
        banco.executar(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO, INTEGRACAO_BOLETO) VALUES ('0237', "
                                      "'BRADESCO', 0)"));
        banco.executar(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO, INTEGRACAO_BOLETO) VALUES ('0001', "
                                      "'BANCO DO BRASIL', 1)"));
        paramRem("0237");
        paramRem("0001");
        banco.executar(QStringLiteral("INSERT INTO CARTEIR (CODCART, COMREGIS) VALUES ('09', 'S')"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('0001', 'CAMPINAS', "
                                      "'SP')"));
        banco.executar(QStringLiteral("INSERT INTO IDENMOE (CODMOEDA, SIMBOLO, MULTDIV) VALUES ('01', 'R$', 'M')"));
        banco.executar(QStringLiteral(
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECOCOB, BAIRROCOB, CEPCOB, CODCIDADECOB, ESTADOCOB, CGCCPF, "
            "INSCEST, PESSOA_FJ, EMAIL) VALUES ('00000001', 'CLIENTE BOLETO LTDA', 'RUA DAS FLORES 10', 'CENTRO', "
            "'13010000', '0001', 'SP', '12345678000195', '123456789', 'J', 'financeiro@cliente.com.br')"));
        // Three installments of one invoice, 30 days apart. The last is 100.33 so that the cents
        // are tested with a value that is not round.
        docurec("1000123/1", "2026-04-09", 100.00);
        docurec("1000123/2", "2026-05-09", 100.00);
        docurec("1000123/3", "2026-06-08", 100.33);
        servicos.conta = {QStringLiteral("0237"), QStringLiteral("1234"), QStringLiteral("0012345"), QString(),
                          QString(), QStringLiteral("09"), QStringLiteral("1")};
    }
    void TearDown() override
    {
        // The module goes first because it works on the connection by raw pointer. The shared
        // instances follow, and the clock gives up the fixed date, so the next test starts from
        // nothing left here.
        modulo.reset();
        TACBrBoletoController::destruirInstancia();
        TParametrosBO::destruirInstancia();
        relogio::fixar(QDateTime());
        TesteComDbMovanta::TearDown();
    }

    // Gives a bank its agreement data. The agency digit 5 and account digit 6 are stored apart
    // from the numbers, and the module joins them, as in 1234-5; without the account digit no slip
    // is issued.
    void paramRem(const char* bancoCod)
    {
        banco.executar(QStringLiteral("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, DIGAGEN, CONTA, DIGCONTA, "
                                      "MODELO, CODBENEFICIARIO, NOCONVENIO) VALUES ('01', '%1', '1234', '5', "
                                      "'0012345', '6', '1', '998877', '1234567')")
                           .arg(QLatin1String(bancoCod)));
    }
    // Adds an open receivable. %2 appears twice, so the code is also repeated in the remark, and
    // %5 is the part before the slash: "1000123/1" gives 1000123. NUMDOCORIG is fixed at 1000123
    // for every call, even when the code belongs to another invoice.
    void docurec(const char* codigo, const char* vencimento, double valor, const char* cliente = "00000001")
    {
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "NUMORD, SITUACAO, DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, VALORDESC, VALORPAGO, "
                                      "VALORDEVOL, CODMOEDA, OBSERVACAO) VALUES ('01', '%1', 'NF', '%2', '1000123', "
                                      "'%5', '1', '2026-03-10', '%3', %4, 0, 0, 0, '01', 'PARCELA %2')")
                           .arg(QLatin1String(cliente), QLatin1String(codigo), QLatin1String(vencimento))
                           .arg(valor)
                           .arg(QString::fromLatin1(codigo).section(QLatin1Char('/'), 0, 0)));
    }
    // Reads the stored number through banco instead of the module's connection, so it shows what
    // the run left in the table. A NULL comes back as empty text.
    QString nossoNumero(const char* codigo, TSQLConnection* cn = nullptr)
    {
        Q_UNUSED(cn);
        return banco
            .valor(QStringLiteral("SELECT NOSSONUMERO FROM DOCUREC WHERE CODDOCTO = '%1'").arg(QLatin1String(codigo)))
            .toString();
    }
    // A step of 0 reads the generator without moving it, so the count taken before and after a run
    // is not disturbed by the reading.
    int geradorNossoNumero()
    {
        return banco.valor(QStringLiteral("SELECT GEN_ID(G_NOSSONUMERO, 0) FROM RDB$DATABASE")).toInt();
    }
    // Each call builds a fresh module and destroys the former one, so a reference kept from an
    // earlier call is no longer valid. PDFs go to the test's folder.
    TFImprimeBoleta& novoModulo()
    {
        modulo = std::make_unique<TFImprimeBoleta>(conexao.get());
        modulo->PastaPDF = banco.pasta().caminho();
        return *modulo;
    }

    // Declared before the module so that it is destroyed after it, should TearDown not have
    // released the module.
    std::unique_ptr<TSQLConnection> conexao;
    std::unique_ptr<TFImprimeBoleta> modulo;
    ServicosFalsos servicos;
};

}  // namespace

// ---- the kit's codes ---------------------------------------------------------

TEST(CodigoBarrasBoleto, FatorDeVencimentoRecomecaEmMilDepoisDe9999)
{
    // The pairs sit on the edges of the rule: 9999 is reached on 21 February 2025 and the next day
    // starts again at 1000. 1 January 1999 is only 451 days after the base date and gives 0000, as
    // does an invalid date.
    const struct {
        QDate data;
        const char* fator;
    } casos[] = {{QDate(2000, 7, 3), "1000"}, {QDate(2025, 2, 21), "9999"}, {QDate(2025, 2, 22), "1000"},
                 {QDate(2026, 4, 9), "1411"}, {QDate(1999, 1, 1), "0000"}, {QDate(), "0000"}};
    for (const auto& c : casos)
        EXPECT_EQ(codigoBarrasBoleto::FatorVencimento(c.data), QLatin1String(c.fator)) << c.data.toString().toStdString();
}

TEST(CodigoBarrasBoleto, EntradasInvalidasNaoDaoCodigo)
{
    // The free field must have exactly 25 digits. Each call below spoils a single argument: a bank
    // of two digits, a negative value, a value too large for ten digits in cents, and a field of
    // 24 digits. The answer is empty text, not an exception.
    const QString livre(25, QLatin1Char('1'));
    EXPECT_TRUE(codigoBarrasBoleto::MontaCodigoBarras(QStringLiteral("23"), QDate(2026, 4, 9), 10, livre).isEmpty());
    EXPECT_TRUE(codigoBarrasBoleto::MontaCodigoBarras(QStringLiteral("237"), QDate(2026, 4, 9), -1, livre).isEmpty());
    EXPECT_TRUE(
        codigoBarrasBoleto::MontaCodigoBarras(QStringLiteral("237"), QDate(2026, 4, 9), 1e9, livre).isEmpty());
    EXPECT_TRUE(codigoBarrasBoleto::MontaCodigoBarras(QStringLiteral("237"), QDate(2026, 4, 9), 10, livre.left(24))
                    .isEmpty());
    EXPECT_TRUE(codigoBarrasBoleto::LinhaDigitavel(QStringLiteral("123")).isEmpty());
    EXPECT_TRUE(codigoBarrasBoleto::ElementosInterleaved2de5(QStringLiteral("123")).isEmpty());
}

// ---- the bank's own digit ------------------------------------------------------

// A page that keeps the texts drawn on it, in order.
class PaginaTextosBoleto : public QPaintDevice {
public:
    // Stands before the engine in the class because the engine is built with a reference to this
    // list.
    QStringList textos;

    QPaintEngine* paintEngine() const override { return &motor_; }

protected:
    // The measures have to agree with each other: 3000 dots over 300 mm are ten per millimetre,
    // which is 254 per inch.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: case PdmHeight: return 3000;
        case PdmWidthMM: case PdmHeightMM: return 300;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 254;
        case PdmDepth: return 32;
        case PdmNumColors: return 1 << 24;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Motor : public QPaintEngine {
    public:
        explicit Motor(QStringList& t) : textos_(t) {}
        // Must answer true, otherwise QPainter does not become active and no text would reach the
        // list.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}  // the bars
        // Keeps the text of each item and ignores its position, so the test can ask what was
        // written but not where.
        void drawTextItem(const QPointF&, const QTextItem& item) override { textos_ << item.text(); }
        Type type() const override { return User; }

    private:
        QStringList& textos_;
    };
    // Mutable because paintEngine is const yet has to return a pointer that the painter can write
    // through.
    mutable Motor motor_{textos};
};

// The bank's code on the slip carries the code's own check digit.
TEST(DigitoDoBanco, PorBanco)
{
    // With weights 2, 3 and 4 from the right, 237 gives 14 + 9 + 8 = 31, the remainder by 11 is 9
    // and the digit is 2. Remainders 0 and 1 have no common answer: 104 and 409 end in 0 but 748
    // in X, and 353 and 479 in 1 but 756 in 0. An empty code gives an empty digit.
    const struct {
        const char* banco;
        const char* digito;
    } casos[] = {
        {"237", "2"}, {"001", "9"}, {"104", "0"}, {"341", "7"}, {"033", "7"}, {"748", "X"}, {"004", "3"},
        {"021", "3"}, {"070", "1"}, {"291", "7"}, {"353", "1"}, {"356", "5"}, {"389", "1"}, {"399", "9"},
        {"409", "0"}, {"422", "7"}, {"479", "1"}, {"756", "0"}, {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TgbTitulo::DigitoBanco(QLatin1String(c.banco)), QLatin1String(c.digito)) << c.banco;

    // The slip needs enough data to be drawn in full; what is then checked is only the bank code
    // printed on it.
    TgbTitulo titulo;
    titulo.Cedente.ContaBancaria.Banco = QStringLiteral("237");
    titulo.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("1234-5");
    titulo.Cedente.ContaBancaria.NumeroConta = QStringLiteral("0012345-6");
    titulo.Carteira = QStringLiteral("09");
    titulo.NossoNumero = QStringLiteral("00000001234");
    titulo.DataVencimento = QDate(2026, 3, 10);
    titulo.ValorDocumento = 150.5;
    PaginaTextosBoleto pagina;
    QPainter pintor(&pagina);
    titulo.Desenhar(pintor, 10);
    // The painting is closed before the collected texts are examined.
    pintor.end();
    EXPECT_TRUE(pagina.textos.contains(QLatin1String("237-2"))) << pagina.textos.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(pagina.textos.contains(QLatin1String("237-9")));
}

// ---- bank numbers ------------------------------------------------------------

TEST(NossoNumeroBoleto, Modulo11EFormatacaoDeCampos)
{
    // 0900000001234 weighted 2..7 from the right.
    EXPECT_EQ(TFImprimeBoleta::FModulo11(QStringLiteral("0900000001234"), 7, true), (4 * 2 + 3 * 3 + 2 * 4 + 1 * 5 + 9 * 7) % 11);
    // With the last argument false the function returns the digit instead of the remainder: 11
    // minus the remainder, and 0 when that passes 9. A sum of 0 would give 11 and so gives 0.
    EXPECT_EQ(TFImprimeBoleta::FModulo11(QStringLiteral("0"), 7, false), 0);
    EXPECT_EQ(TFImprimeBoleta::FModulo11(QStringLiteral("6"), 7, false), 0);   // 12 % 11 = 1
    EXPECT_EQ(TFImprimeBoleta::FModulo11(QStringLiteral("1"), 7, false), 9);   // 2 % 11 = 2
    // With the last argument false the fill goes on the left, as numbers need; with true, in the
    // case below, the text stays on the left and the fill follows it.
    EXPECT_EQ(TFImprimeBoleta::FFormataCampo(QStringLiteral("9"), 2, QStringLiteral("0"), false), QLatin1String("09"));
    // A fill that is no letter or digit becomes a blank; "ã" is not among
    // the letters the rule replaces, so it becomes a blank too.
    EXPECT_EQ(TFImprimeBoleta::FFormataCampo(QStringLiteral(" Ação ç~ "), 8, QStringLiteral("*"), true),
              QLatin1String("AC O C~ "));
    // Accents are removed and everything becomes upper case, the fill included: "x" comes out as
    // "XX".
    EXPECT_EQ(TFImprimeBoleta::FFormataCampo(QStringLiteral("Éá"), 4, QStringLiteral("x"), false), QLatin1String("XXEA"));
    // Text that is too long loses characters at the front: twelve digits cut to eleven drop the
    // leading 1.
    EXPECT_EQ(TFImprimeBoleta::FFormataCampo(QStringLiteral("123456789012"), 11, QStringLiteral("0"), false),
              QLatin1String("23456789012"));
}

TEST(NossoNumeroBoleto, CompletaPorBancoEModelo)
{
    // A registered slip of bank 104 under model 11 gets the prefix 14, the number padded to
    // fifteen digits and one check digit, 18 characters in all. The test fixes the first 17 and
    // leaves the digit to the length check.
    TgbTitulo caixa;
    caixa.Cedente.ContaBancaria.Banco = QStringLiteral("104");
    caixa.ComRegistro = true;
    caixa.NossoNumero = QStringLiteral("123");
    TFImprimeBoleta::PCompletaNossoNumero(caixa, QStringLiteral("0104"), QStringLiteral("11"));
    EXPECT_TRUE(caixa.NossoNumero.startsWith(QLatin1String("14000000000000123")));
    EXPECT_EQ(caixa.NossoNumero.size(), 18);

    // For bank 748 under model 1 the function must leave the number exactly as given.
    TgbTitulo sicredi;
    sicredi.Cedente.ContaBancaria.Banco = QStringLiteral("748");
    sicredi.NossoNumero = QStringLiteral("123");
    TFImprimeBoleta::PCompletaNossoNumero(sicredi, QStringLiteral("0748"), QStringLiteral("1"));
    EXPECT_EQ(sicredi.NossoNumero, QLatin1String("123"));
}

// ---- graphic slips -----------------------------------------------------------

// The three installments of one invoice: each slip's bar code and digitable
// line are valid, each receivable gets its own bank number, written back with
// its check digit, and the slips go to the printer and to a PDF that is
// e-mailed and then deleted.
TEST_F(Boletos, TresParcelasComCodigosValidosENumerosUnicos)
{
    // The invoice row goes with the series and number passed at the end of the call below; it is
    // in this combination that the slips are sent by e-mail.
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE) VALUES ('01', "
                                  "'1000123', '1', '00000001')"));
    // Taken before the run, so that the test can demand exactly three draws, with none wasted.
    const int antes = geradorNossoNumero();
    novoModulo().ImprimeBoleta(QStringLiteral("NF"), QStringLiteral("1000123%"), QStringLiteral("00000001"), 0,
                               QStringLiteral("1"), QStringLiteral("1000123"));

    // Has to stop the test when it fails, because the slips are indexed further down. The dialogs
    // are printed with it, since a refusal by the module shows up there.
    ASSERT_EQ(servicos.impressos.size(), 3u) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    QStringList numeros;
    for (const TgbTitulo& t : servicos.impressos) {
        // Every slip goes through the independent check; an empty text means that code, line and
        // bars agree with due date, value and bank.
        EXPECT_EQ(conferirBoleto(t), "") << t.SeuNumero.toStdString();
        numeros << t.NossoNumero;
        EXPECT_EQ(t.Carteira, QLatin1String("09"));
        EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, QLatin1String("1234-5"));
        EXPECT_EQ(t.Sacado.Nome, QLatin1String("00000001 - CLIENTE BOLETO LTDA"));
        EXPECT_EQ(t.Sacado.Endereco.Cidade, QLatin1String("CAMPINAS"));
    }
    EXPECT_EQ(geradorNossoNumero(), antes + 3);
    EXPECT_EQ(QSet<QString>(numeros.begin(), numeros.end()).size(), 3);
    // The number on the first slip and the one stored in the receivable must be the same text, so
    // the customer's paper can be matched with the table.
    EXPECT_EQ(nossoNumero("1000123/1"), numeros.value(0));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODBANCO || '/' || AGENCIA || '/' || CONTA || '/' || CODCART FROM "
                                         "DOCUREC WHERE CODDOCTO = '1000123/2'"))
                  .toString(),
              QLatin1String("0237/1234/0012345/09"));
    EXPECT_DOUBLE_EQ(servicos.impressos[2].ValorDocumento, 100.33);
    ASSERT_EQ(servicos.emails.size(), 1);
    EXPECT_EQ(servicos.emails[0],
              QStringLiteral("financeiro@cliente.com.br|Boleto referente a nota fiscal de número: 1000123"));
    // The file was there while the fake was sending, and the next check finds no slip PDF left in
    // the folder. Both are needed: deleting too early would send nothing.
    EXPECT_TRUE(servicos.anexoExistia);
    EXPECT_TRUE(QDir(banco.pasta().caminho()).entryList({QStringLiteral("Boleto*.pdf")}).isEmpty());
}

// Another run in the same minute (another workstation on the same folder)
// holds a slip file named by the minute: this run writes and sends its own.
TEST_F(Boletos, PdfDeOutraEmissaoNoMesmoMinutoNaoESobrescritoNemEnviado)
{
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE) VALUES ('01', "
                                  "'1000123', '1', '00000001')"));
    // The name is built from the fixed clock: 10/03/2026 at 09:30 gives 100320260930, the name
    // this run would otherwise choose.
    const QString outro = banco.pasta().arquivo(QStringLiteral("Boleto100320260930.pdf"));
    banco.pasta().escrever(QStringLiteral("Boleto100320260930.pdf"), QStringLiteral("boleto de outro cliente"));
    novoModulo().ImprimeBoleta(QStringLiteral("NF"), QStringLiteral("1000123%"), QStringLiteral("00000001"), 0,
                               QStringLiteral("1"), QStringLiteral("1000123"));
    ASSERT_EQ(servicos.emails.size(), 1);
    EXPECT_NE(servicos.anexo, outro);
    EXPECT_TRUE(servicos.anexoPdf) << servicos.anexo.toStdString();
    // The other run's file must keep its content and also be the only one left, so cleaning up may
    // remove just the file this run created.
    QFile f(outro);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("boleto de outro cliente"));
    EXPECT_EQ(QDir(banco.pasta().caminho()).entryList({QStringLiteral("Boleto*.pdf")}),
              QStringList{QStringLiteral("Boleto100320260930.pdf")});
}

// A second run keeps every number; a run on another attachment for another
// customer's invoice never draws a number already given.
TEST_F(Boletos, NumeroAtribuidoUmaVezNuncaDuasInclusiveEmDuasConexoes)
{
    // With destination "C" nothing reaches the printer, yet the bank numbers are still drawn and
    // stored.
    servicos.destino = QStringLiteral("C");
    novoModulo().ImprimeBoleta(QStringLiteral("NF"), QStringLiteral("1000123%"), QStringLiteral("00000001"), 0, {},
                               {});
    const QStringList primeiros{nossoNumero("1000123/1"), nossoNumero("1000123/2"), nossoNumero("1000123/3")};
    const int depois = geradorNossoNumero();
    EXPECT_TRUE(servicos.impressos.empty());
    // Twelve characters are eleven digits of number and one check digit, stored without a hyphen.
    for (const QString& n : primeiros)
        EXPECT_EQ(n.size(), 12) << n.toStdString();

    // Runs again with a new module, so the numbers can only be kept by reading them from the
    // receivables. The generator must not have moved either.
    novoModulo().ImprimeBoleta(QStringLiteral("NF"), QStringLiteral("1000123%"), QStringLiteral("00000001"), 0, {},
                               {});
    EXPECT_EQ((QStringList{nossoNumero("1000123/1"), nossoNumero("1000123/2"), nossoNumero("1000123/3")}), primeiros);
    EXPECT_EQ(geradorNossoNumero(), depois);

    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'OUTRO')"));
    docurec("2000456/1", "2026-04-09", 50, "00000002");
    // Declared before the second module so that it outlives it. The first module is still alive on
    // its own connection, so both are open on the same database.
    auto outra = banco.novaConexao();
    TFImprimeBoleta segunda(outra.get());
    segunda.PastaPDF = banco.pasta().caminho();
    segunda.ImprimeBoleta(QStringLiteral("NF"), QStringLiteral("2000456%"), QStringLiteral("00000002"), 0, {}, {});
    const QString novo = nossoNumero("2000456/1");
    EXPECT_EQ(novo.size(), 12);
    EXPECT_FALSE(primeiros.contains(novo));
}

TEST_F(Boletos, ContaSemDigitoAvisaENadaGrava)
{
    // Without the account digit the slip cannot be completed. The module must warn, print nothing
    // and store no number, and the warning has to be the first dialog shown.
    banco.executar(QStringLiteral("UPDATE PARAMREM SET DIGCONTA = NULL WHERE CODBANCO = '0237'"));
    novoModulo().ImprimeBoleta(QStringLiteral("NF"), QStringLiteral("1000123%"), QStringLiteral("00000001"), 0, {},
                               {});
    EXPECT_TRUE(nossoNumero("1000123/1").isEmpty());
    EXPECT_TRUE(servicos.impressos.empty());
    ASSERT_FALSE(dialogos.textos().isEmpty());
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Atenção!\rFavor verificar os campos de Agência")))
        << dialogos.textos().join(QLatin1Char('|')).toStdString();
}

// Value printed without the discount, the discount in the cashier's
// instruction, and the interest of one day in place of $VJD.
TEST_F(Boletos, InstrucoesDeDescontoEJuros)
{
    // With TIPOVALORIMP at 1 the slip shows the full 100 although the receivable has a discount of
    // 10; the discount then appears as an instruction after the bank's own.
    banco.executar(QStringLiteral("UPDATE PARAREC SET TIPOVALORIMP = 1"));
    banco.executar(QStringLiteral("UPDATE DOCUREC SET VALORDESC = 10 WHERE CODDOCTO = '1000123/1'"));
    banco.executar(QStringLiteral("INSERT INTO CADBOLC (CODBANCO, INST1) VALUES ('0237', 'Mora diaria de R$ $VJD')"));
    novoModulo().ImprimeBoleta(QStringLiteral("NF"), QStringLiteral("1000123/1"), QStringLiteral("00000001"), 0, {},
                               {});
    ASSERT_EQ(servicos.impressos.size(), 1u);
    const TgbTitulo& t = servicos.impressos[0];
    EXPECT_DOUBLE_EQ(t.ValorDocumento, 100);
    ASSERT_EQ(t.Instrucoes.size(), 2);
    // At 3 per cent a month, one day of 100 is 100 x 0.03 / 30 = 0.10. On the discounted 90 it
    // would be 0.09, so this also shows which value the interest is taken from.
    EXPECT_EQ(t.Instrucoes[0], QLatin1String("Mora diaria de R$ 0,10"));
    EXPECT_EQ(t.Instrucoes[1], QLatin1String("Sr. Caixa conceder desconto de 10,00"));
}

// ---- text slips --------------------------------------------------------------

TEST(NossoNumeroBoletoMatricial, DigitoDoBradesco)
{
    // Portfolio 09 and number 00000001234: 4*2 + 3*3 + 2*4 + 1*5 + 9*7 = 93, 93 % 11 = 5.
    const int resto = TFImprimeBoleta::FModulo11(QStringLiteral("09") + QStringLiteral("00000001234"), 7, true);
    // The stored digit would be 11 - 5 = 6; here only the remainder is checked, before the special
    // cases for 0 and 1 come in.
    EXPECT_EQ(resto, 5);
}

// Two slips side by side (slip and stub), one field a line, the installment
// among three, the remark in the first empty instruction, $VTD left as it
// is, the surcharge not printed (its line and first column are 0).
TEST_F(Boletos, BoletoMatricialIgualAoArquivoGuardado)
{
    banco.executar(QStringLiteral("UPDATE PARAFAT SET TIPOIMPBOLETA = 'M'"));
    // This receivable already has a number, hyphen included, and the run must print it without
    // replacing it.
    banco.executar(QStringLiteral("UPDATE DOCUREC SET NOSSONUMERO = '555-1' WHERE CODDOCTO = '1000123/3'"));
    banco.executar(QStringLiteral(
        "INSERT INTO CADBOLC (CODBANCO, NUMBOLLINHAS, LINENTREBOL, LOCALDEPAG, ESPECIE, ACEITE, INST1, INST2, INST3, "
        "INST4, LINLOCPAG, COL1LOCPAG, COL2LOCPAG, LINVENC, COL1VENC, COL2VENC, LINEMISSAO, COL1EMISSAO, "
        "COL2EMISSAO, LINDOC, COL1DOC, COL2DOC, LINESPDOC, COL1ESPDOC, COL2ESPDOC, LINACEITE, COL1ACEITE, "
        "COL2ACEITE, LINCARTEIRA, COL1CARTEIRA, COL2CARTEIRA, LINESPMOE, COL1ESPMOE, COL2ESPMOE, LINQUANTIDADE, "
        "COL1QUANTIDADE, COL2QUANTIDADE, LINVALORQUANT, COL1VALORQUANT, COL2VALORQUANT, LINVALORTOTAL, "
        "COL1VALORTOTAL, COL2VALORTOTAL, LININST1, COL1INST1, COL2INST1, LININST2, COL1INST2, COL2INST2, LININST3, "
        "COL1INST3, COL2INST3, LININST4, COL1INST4, COL2INST4, LINACRES, COL1ACRES, COL2ACRES, LINSACCODIGO, "
        "COL1SACCODIGO, COL2SACCODIGO, LINSACNOME, COL1SACNOME, COL2SACNOME, LINSACEND, COL1SACEND, COL2SACEND, "
        "LINSACCIDCPFCGC, COL1SACCIDCPFCGC, COL2SACCIDCPFCGC) VALUES ('0237', 2, 2, 'PAGAVEL EM QUALQUER BANCO', '', "
        "'N', 'JUROS DIA $VJD MULTA $VMU', '', '', 'DESCONTO $VTD', 1, 1, 72, 1, 1, 72, 1, 1, 72, 1, 1, 72, 1, 1, 72, 1, 1, 72, 1, 1, 72, 1, 1, 72, 1, 1, 72, 1, 1, 72, 1, 1, 72, 1, 1, 72, 1, 1, 72, 1, 1, 72, 1, 1, 72, 0, 0, 90, 1, 1, 72, 1, 1, 72, 1, 1, 72, 1, 1, 72)"));
    TFImprimeBoleta& m = novoModulo();
    // Port and output file have to be set before ImprimeBoleta, which does the printing within the
    // call.
    m.PFEmiBo().PrinterPort = QStringLiteral("LPT1");
    m.PFEmiBo().DefineArquivoSaida(banco.pasta().arquivo(QStringLiteral("paginas.txt")));
    m.ImprimeBoleta(QStringLiteral("NF"), QStringLiteral("1000123%"), QStringLiteral("00000001"), 2.5, {}, {});

    // Bradesco numbers of the run: the generator's next values with their
    // check digit; the number already given is kept (its "-" stays stored).
    const QString primeiro = nossoNumero("1000123/1");
    // Stops here on another length, since the number is split below into eleven digits and one
    // check character.
    ASSERT_EQ(primeiro.size(), 12);
    const QString corpo = primeiro.left(11);
    const int r = TFImprimeBoleta::FModulo11(QStringLiteral("09") + corpo, 7, true);
    // The check character is 11 minus the remainder, with two exceptions: remainder 0 gives "0",
    // and remainder 1, which would give 10, gives "P".
    EXPECT_EQ(primeiro.right(1), r == 0 ? QStringLiteral("0") : r == 1 ? QStringLiteral("P") : QString::number(11 - r));
    EXPECT_EQ(nossoNumero("1000123/3"), QLatin1String("555-1"));

    QFile gerado(banco.pasta().arquivo(QStringLiteral("paginas.txt")));
    ASSERT_TRUE(gerado.open(QIODevice::ReadOnly));
    QFile esperado(QStringLiteral(MOVANTA_DADOS_TESTE "/model/pagamentos/boleto/dados/boleto_matricial.txt"));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    // The files are compared byte by byte, so blanks and line ends count. A change in the layout
    // means that the stored page has to change with it.
    EXPECT_EQ(gerado.readAll().toStdString(), esperado.readAll().toStdString());
}

TEST_F(Boletos, OutroBancoGravaONumeroSemHifen)
{
    banco.executar(QStringLiteral("UPDATE PARAFAT SET TIPOIMPBOLETA = 'M'"));
    banco.executar(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0341', 'ITAU')"));
    banco.executar(QStringLiteral("UPDATE DOCUREC SET NOSSONUMERO = '123-4' WHERE CODDOCTO = '1000123/1'"));
    // Changed after SetUp and before the run, because the fake hands over this account when the
    // module asks for one.
    servicos.conta.CodBanco = QStringLiteral("0341");
    TFImprimeBoleta& m = novoModulo();
    m.PFEmiBo().PrinterPort = QStringLiteral("LPT1");
    m.ImprimeBoleta(QStringLiteral("NF"), QStringLiteral("1000123%"), QStringLiteral("00000001"), 0, {}, {});
    // For this bank the hyphen is removed from the number already stored, while the receivable
    // without a number gets none. The bank is recorded in both cases.
    EXPECT_EQ(nossoNumero("1000123/1"), QLatin1String("1234"));
    EXPECT_EQ(nossoNumero("1000123/2"), QString());
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODBANCO FROM DOCUREC WHERE CODDOCTO = '1000123/2'")).toString(),
              QLatin1String("0341"));
}

// ---- HSBC range ------------------------------------------------------------------

TEST_F(Boletos, AvisoDoFimDaFaixaDoHSBC)
{
    // The range number 77 is what the warning quotes, and the sequence name ends in the company
    // code 01.
    banco.executar(QStringLiteral("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, RANGENOSSONUMERO) VALUES ('01', "
                                  "'0399', '77')"));
    banco.executar(QStringLiteral("CREATE SEQUENCE G_NNUMEROHSBC01"));
    // The range ends at 99999. At 98999 there are 1000 left and the first warning comes, while one
    // step earlier there is none. At 99998 the text turns to the singular, and at 99999 nothing is
    // left to announce.
    const struct {
        int valor;
        const char* aviso;
    } casos[] = {
        {98998, nullptr},
        {98999, "Atenção! Faltam 1000 emissões de boleto para o fim do Range 77, \rsolicite outro Range ao banco HSBC."},
        {99998, "Atenção! Falta 1 emissão de boleto para o fim do Range 77, \rsolicite outro Range ao banco HSBC."},
        {99999, nullptr},
    };
    for (const auto& c : casos) {
        banco.executar(QStringLiteral("ALTER SEQUENCE G_NNUMEROHSBC01 RESTART WITH %1").arg(c.valor));
        // Dialogs pile up over the test, so they are emptied before each case; otherwise the last
        // case would still see the warning of the one before.
        dialogos.limpar();
        novoModulo().PVerificaRangeHSBC();
        if (c.aviso)
            EXPECT_EQ(dialogos.textos(), QStringList{QString::fromUtf8(c.aviso)}) << c.valor;
        else
            EXPECT_TRUE(dialogos.textos().isEmpty()) << c.valor;
    }
}

// ---- online registration -----------------------------------------------------------

class BoletosOnline : public Boletos {
protected:
    // The common setup runs first because it creates the folder for the settings file and sets the
    // account to 0237, which is then changed to the bank with online registration. The address is
    // that of the fake server, so no request leaves the machine.
    void SetUp() override
    {
        Boletos::SetUp();
        TIniFile ini(banco.pasta().arquivo(QStringLiteral("MovantaInstalacao.ini")));
        ini.WriteString(QStringLiteral("Instalacao"), QStringLiteral("EnderecoServicoBoleto"), servidor.endereco());
        ini.WriteString(QStringLiteral("Instalacao"), QStringLiteral("ClienteServicoBoleto"), QStringLiteral("loja"));
        ini.WriteString(QStringLiteral("Instalacao"), QStringLiteral("SegredoServicoBoleto"), QStringLiteral("s3gr3d0"));
        ini.WriteString(QStringLiteral("Instalacao"), QStringLiteral("TempoEsperaServicos"), QStringLiteral("5"));
        servicos.conta.CodBanco = QStringLiteral("0001");
    }
    ServidorHttpFalso servidor;
    ListaFalsa lista;
};

TEST_F(BoletosOnline, TodosRegistradosSaoImpressosEmOrdemDeVencimento)
{
    // Moving the first installment to 1 July makes the due order 2, 3, 1, different from the order
    // of the codes, so sorting by code would be noticed.
    banco.executar(QStringLiteral("UPDATE DOCUREC SET DT_VENCIMENTO = '2026-07-01' WHERE CODDOCTO = '1000123/1'"));
    docurec("1000123/4", "2026-03-01", 10);
    // The extra receivable is due before all the others. Its status 2 must keep it out; if it were
    // taken, there would be four requests and it would be the first.
    banco.executar(QStringLiteral("UPDATE DOCUREC SET SITUACAO = '2' WHERE CODDOCTO = '1000123/4'"));
    servidor.definirPadrao({201, "{}", {}});
    servicos.destino = QStringLiteral("C");
    novoModulo().ImprimeBoleta(QStringLiteral("NF"), QStringLiteral("1000123%"), QStringLiteral("00000001"), 0, {},
                               {});
    const auto reqs = servidor.requisicoes();
    ASSERT_EQ(reqs.size(), 3);
    EXPECT_EQ(reqs[0].alvo, QByteArray("/boletos"));
    // Client and secret from the settings file travel joined by a colon in Base64, as HTTP Basic
    // authentication requires.
    EXPECT_EQ(reqs[0].cabecalho("authorization"), "Basic " + QByteArray("loja:s3gr3d0").toBase64());
    const QJsonObject primeiro = QJsonDocument::fromJson(reqs[0].corpo).object();
    EXPECT_EQ(primeiro.value(QStringLiteral("seuNumero")).toString(), QLatin1String("1000123/2"));
    EXPECT_EQ(QJsonDocument::fromJson(reqs[2].corpo).object().value(QStringLiteral("seuNumero")).toString(),
              QLatin1String("1000123/1"));
    EXPECT_EQ(servicos.impressos.size(), 3u);
    EXPECT_FALSE(servicos.visualizou);
    EXPECT_TRUE(lista.exibidas.isEmpty());
    // All three conditions must hold on the same row: registered, assigned to the bank, and with a
    // number stored.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM DOCUREC WHERE STATUS_BOLETO = 1 AND CODBANCO = '0001' "
                                         "AND NOSSONUMERO <> ''"))
                  .toInt(),
              3);
    // No invoice given: the PDF is made and kept.
    EXPECT_EQ(QDir(banco.pasta().caminho()).entryList({QStringLiteral("Boleto*.pdf")}).size(), 1);
    // The service's secret must not turn up in anything shown to the user.
    for (const QString& msg : dialogos.textos())
        EXPECT_FALSE(msg.contains(QLatin1String("s3gr3d0")));
}

TEST_F(BoletosOnline, RecusadoPeloBancoFicaParaEmissaoManual)
{
    // The answers are used up in the order of the requests, which is by due date, so the refusal
    // falls on the second installment.
    servidor.responder(201, "{}");
    servidor.responder(422, R"({"erros":[{"campo":"pagador.cep","mensagem":"CEP inválido"}]})");
    servidor.responder(201, "{}");
    novoModulo().ImprimeBoleta(QStringLiteral("NF"), QStringLiteral("1000123%"), QStringLiteral("00000001"), 0, {},
                               {});
    // One refusal holds back the printing of the whole run, including the two slips that the bank
    // accepted.
    EXPECT_TRUE(servicos.impressos.empty());
    // The refused receivable is marked with bank 9999 and portfolio 999, and its agency, account
    // and number are cleared. COALESCE is needed because joining text with a NULL makes the whole
    // result NULL.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODBANCO || '/' || CODCART || '/' || COALESCE(AGENCIA, '') || '/' || "
                                         "COALESCE(CONTA, '') || '/' || COALESCE(NOSSONUMERO, '') FROM DOCUREC WHERE "
                                         "CODDOCTO = '1000123/2'"))
                  .toString(),
              QLatin1String("9999/999///"));
    // The accepted ones keep their bank and number, both the one before the refusal and the one
    // after it, so a refusal does not end the run.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODBANCO FROM DOCUREC WHERE CODDOCTO = '1000123/1'")).toString(),
              QLatin1String("0001"));
    EXPECT_FALSE(nossoNumero("1000123/3").isEmpty());
    // The refusals are shown together, then the list is emptied.
    ASSERT_EQ(lista.exibidas.size(), 1);
    EXPECT_TRUE(lista.linhas.isEmpty());
    const QList<TLinhaInconsistencia>& linhas = lista.exibidas[0];
    // One refusal gives two lines: the bank's message with the field it complains about, then a
    // line naming the document that was not registered.
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].Mensagem, QStringLiteral("CEP inválido"));
    EXPECT_EQ(linhas[0].MensagemDetalhe, QLatin1String("pagador.cep"));
    EXPECT_EQ(linhas[1].Codigo, QLatin1String("2"));
    EXPECT_EQ(linhas[1].MensagemDetalhe,
              QStringLiteral("Não foi possível registrar o boleto do documento 1000123/2."));
}

TEST_F(BoletosOnline, ServicoForaDoArNadaGrava)
{
    ServidorHttpFalso::Resposta semResposta;
    semResposta.semResposta = true;
    // Replaces the address written by SetUp with a local port where no service is expected to
    // answer, so the connection itself fails instead of the bank refusing.
    TIniFile(banco.pasta().arquivo(QStringLiteral("MovantaInstalacao.ini")))
        .WriteString(QStringLiteral("Instalacao"), QStringLiteral("EnderecoServicoBoleto"),
                     QStringLiteral("http://127.0.0.1:1"));
    // Calls the registration directly to see its false result. The temporary TBancos lives until
    // the end of the whole statement, so the pointer passed stays valid during the call.
    EXPECT_FALSE(novoModulo().FRegistraBoletosOnline(
        std::make_unique<TBancos>(QStringLiteral("0001"), QStringLiteral("BB")).get(), QStringLiteral("1234"),
        QStringLiteral("0012345"), QStringLiteral("00000001"), QStringLiteral("NF"), QStringLiteral("1000123%"),
        QStringLiteral("09"), {}, {}, {}, {}, 1));
    EXPECT_TRUE(nossoNumero("1000123/1").isEmpty());
    EXPECT_TRUE(servicos.impressos.empty());
    // Three receivables were waiting, but the list has a single line: a communication failure is
    // reported once, not once for each slip.
    ASSERT_EQ(lista.exibidas.size(), 1);
    ASSERT_EQ(lista.exibidas[0].size(), 1);
    EXPECT_TRUE(lista.exibidas[0][0].Mensagem.startsWith(QStringLiteral("Falha de comunicação")));
}

}  // namespace teste_model_pagamentos_boleto_boleto_test
