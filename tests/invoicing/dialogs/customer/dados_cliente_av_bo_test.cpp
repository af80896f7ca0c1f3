// The walk-in recipient of the issuing form on a real database: the state
// registration, the nature of the operation against the recipient's state,
// the document checks and the OK that fills the invoice complement.
#include "invoicing/dialogs/imports/importacao_pedido_teste.h"
#include "invoicing/dialogs/customer/dados_cliente_av_bo.h"
#include "model/fiscal/complementos/complnf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_customer_dados_cliente_av_bo_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Expected both when the check merely warns and when it refuses. The comparison covers the whole
// text, with its \r line breaks.
const QString kMensagemNatureza = QStringLiteral(
    "O campo natureza a imprimir da operação escolhida aparentemente esta\rerrado. Se o cliente é da própria UF onde a "
    "empresa esta instalada este\rcampo começa com 5 ou 1, se a operação é interestadual começa com 6 ou 2,\re se a "
    "operação é internacional começa com 7 ou 3!\r");

// Runs the issuing form's recipient checks against operation 800. operacao writes that row and
// avisarNopErro sets the parameter, both before the check that depends on them, and dados() gives
// a record that passes, which a test spoils one field at a time. Messages collect in dialogos and
// are cleared between steps.
class DadosClienteAv : public ImportacaoPedido {
protected:
    void SetUp() override
    {
        ImportacaoPedido::SetUp();
        TSessao::get()->DefineFilial(QStringLiteral("01"));  // read again with its state
        for (const char* uf : {"SP", "RJ"})
            banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('%1') MATCHING (ESTADO)")
                               .arg(QLatin1String(uf)));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00042', 'CAMPINAS', "
                                      "'SP')"));
    }
    // Writes over the same row 800 when called again, so a loop can change the operation case by
    // case. DevCmp S makes it a purchase return.
    void operacao(const QString& Tipo, const QString& Nop, const QString& Nop2, const QString& DevCmp = QStringLiteral("N"))
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, NOP2, "
                                      "DEVCMP) VALUES ('800', 'AVULSO', '%1', '%2', '%3', '%4') MATCHING (CODOPER)")
                           .arg(Tipo, Nop, Nop2, DevCmp));
    }
    void avisarNopErro(const QString& Valor)
    {
        banco.executar(QStringLiteral("UPDATE PARAFAT SET AVISARNOPERRO = '%1'").arg(Valor));
        // PARAFAT has just been changed, and an instance already loaded could still give the old
        // value.
        TParametrosBO::destruirInstancia();
    }
    TDadosClienteAvBO bo(const QString& Cliente = {})
    {
        return TDadosClienteAvBO(TConexao::get()->GetConexao(), QStringLiteral("800"), Cliente);
    }
    static TDadosClienteAv dados()
    {
        TDadosClienteAv d;
        d.Nome = QStringLiteral("JOSE DA SILVA");
        d.Endereco = QStringLiteral("RUA A");
        d.NumeroNfe = QStringLiteral("10");
        // Phone, postal code and CPF are punctuated and the city code is short, which lets the OK
        // test show that they come out as bare digits and as 00042.
        d.Telefone = QStringLiteral("(19) 3232-1000");
        d.Estado = QStringLiteral("SP");
        d.CodCidade = QStringLiteral("42");
        d.Cep = QStringLiteral("13010-000");
        d.TipoPessoa = QStringLiteral("F");
        d.Cgccpf = QStringLiteral("529.982.247-25");
        d.Email = QStringLiteral("jose@exemplo.com.br");
        return d;
    }
};

TEST_F(DadosClienteAv, InscricaoEstadualComoDigitada)
{
    struct Caso {
        QString tipo;
        QString ie;
        QString uf;
        bool aceita;
    };
    // 110042490115 differs from the accepted number in its last digit and fails. Type J is held to
    // the rules of the state, while a natural person (F) passes with free text and the state EX
    // takes a plain 123.
    const QList<Caso> casos = {
        {QStringLiteral("J"), QStringLiteral("ISENTO"), QStringLiteral("SP"), true},
        {QStringLiteral("J"), QStringLiteral("NÃO INSCRITO"), QStringLiteral("SP"), true},
        {QStringLiteral("J"), QStringLiteral("NAO INSCRITO"), QStringLiteral("SP"), true},
        {QStringLiteral("J"), QStringLiteral("110042490114"), QStringLiteral("SP"), true},
        {QStringLiteral("J"), QStringLiteral("110.042.490.114"), QStringLiteral("SP"), false},  // punctuation fails
        {QStringLiteral("J"), QStringLiteral("110042490115"), QStringLiteral("SP"), false},
        {QStringLiteral("F"), QStringLiteral("QUALQUER"), QStringLiteral("SP"), true},
        {QStringLiteral("J"), QStringLiteral("123"), QStringLiteral("EX"), true},
    };
    auto b = bo();
    for (const Caso& c : casos) {
        dialogos.limpar();
        QString uf = c.uf;
        EXPECT_EQ(b.ValidaInscricao(c.ie, c.tipo, uf), c.aceita) << c.ie.toStdString();
        // A message must appear exactly when the value is refused, so a silent refusal fails here
        // too.
        EXPECT_EQ(dialogos.textos().isEmpty(), c.aceita) << c.ie.toStdString();
    }
    QString uf = QStringLiteral("SP");
    dialogos.limpar();
    b.ValidaInscricao(QStringLiteral("1"), QStringLiteral("J"), uf);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Inscrição estadual inválida para o estado SP.")));
}

TEST_F(DadosClienteAv, NaturezaContraEstadoDoDestinatario)
{
    struct Caso {
        const char* nome;
        QString tipo;
        QString nop;
        QString destino;
        QString avisar;
        bool aceita;
        bool mensagem;
    };
    // The company is in SP, so 6102 to SP has the wrong first digit: with the parameter at N it
    // warns and passes, with S it warns and refuses. An empty nature passes within the state but
    // not for RJ, and type C with 9999 passes for RJ.
    const QList<Caso> casos = {
        {"interna", QStringLiteral("1"), QStringLiteral("5102"), QStringLiteral("SP"), QStringLiteral("S"), true, false},
        {"interestadual", QStringLiteral("1"), QStringLiteral("6102"), QStringLiteral("RJ"), QStringLiteral("S"), true, false},
        {"6 na própria UF avisa", QStringLiteral("1"), QStringLiteral("6102"), QStringLiteral("SP"), QStringLiteral("N"),
         true, true},
        {"6 na própria UF recusa", QStringLiteral("1"), QStringLiteral("6102"), QStringLiteral("SP"), QStringLiteral("S"),
         false, true},
        {"tipo C com 9", QStringLiteral("C"), QStringLiteral("9999"), QStringLiteral("RJ"), QStringLiteral("S"), true, false},
        {"vazia na própria UF", QStringLiteral("1"), QString(), QStringLiteral("SP"), QStringLiteral("S"), true, false},
        {"vazia fora da UF", QStringLiteral("1"), QString(), QStringLiteral("RJ"), QStringLiteral("S"), false, true},
    };
    for (const Caso& c : casos) {
        // Operation and parameter are written before bo() is built for the check, so each case
        // runs with its own values.
        operacao(c.tipo, c.nop, c.nop);
        avisarNopErro(c.avisar);
        dialogos.limpar();
        EXPECT_EQ(bo().ValidaNatureza(c.destino), c.aceita) << c.nome;
        // value(0) gives an empty text when no message was shown, so one comparison serves both
        // kinds of case.
        EXPECT_EQ(dialogos.textos().value(0), c.mensagem ? kMensagemNatureza : QString()) << c.nome;
    }
}

TEST_F(DadosClienteAv, DocumentosECamposSimples)
{
    // ValidaCgccpf rewrites its argument: an accepted document comes back as bare digits, and a
    // refused one is emptied, as the loop below checks.
    QString doc = QStringLiteral("529.982.247-25");
    EXPECT_TRUE(TDadosClienteAvBO::ValidaCgccpf(doc, QStringLiteral("F")));
    EXPECT_EQ(doc, QStringLiteral("52998224725"));
    struct Caso {
        QString doc;
        QString tipo;
        QString mensagem;
    };
    // Punctuation alone strips down to nothing and gets the blank message. The other two are valid
    // numbers with the last check digit raised by one: 25 to 26 and 81 to 82.
    const QList<Caso> casos = {
        {QStringLiteral("..-"), QStringLiteral("F"), QStringLiteral("O CPF/CNPJ não pode ficar em branco.")},
        {QStringLiteral("52998224726"), QStringLiteral("F"), QStringLiteral("O CPF digitado não é válido.")},
        {QStringLiteral("11.222.333/0001-82"), QStringLiteral("J"), QStringLiteral("O CNPJ digitado não é válido.")},
    };
    for (const Caso& c : casos) {
        dialogos.limpar();
        // The check changes its argument and the table row is const, so it works on a copy.
        QString d = c.doc;
        EXPECT_FALSE(TDadosClienteAvBO::ValidaCgccpf(d, c.tipo));
        EXPECT_TRUE(d.isEmpty());
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
    }
    doc = QStringLiteral("11.222.333/0001-81");
    EXPECT_TRUE(TDadosClienteAvBO::ValidaCgccpf(doc, QStringLiteral("J")));
    // A foreign document needs more than 5 characters; empty is fine.
    EXPECT_FALSE(TDadosClienteAvBO::ValidaDocEstrangeiro(QStringLiteral("12345")));
    EXPECT_TRUE(TDadosClienteAvBO::ValidaDocEstrangeiro(QStringLiteral("123456")));
    EXPECT_TRUE(TDadosClienteAvBO::ValidaDocEstrangeiro(QString()));
    // The city code is zero-filled and named.
    auto b = bo();
    QString cidade = QStringLiteral("42");
    QString nome;
    // nome is an optional output; the refused call below leaves it out.
    EXPECT_TRUE(b.ValidaCidade(cidade, false, &nome));
    EXPECT_EQ(cidade, QStringLiteral("00042"));
    EXPECT_EQ(nome, QStringLiteral("CAMPINAS"));
    // 43 is not the city added in SetUp. A refused city code is emptied, and so is the refused
    // state below.
    cidade = QStringLiteral("43");
    EXPECT_FALSE(b.ValidaCidade(cidade, false));
    EXPECT_TRUE(cidade.isEmpty());
    QString uf = QStringLiteral("XX");
    EXPECT_FALSE(b.ValidaEstado(uf));
    EXPECT_TRUE(uf.isEmpty());
}

TEST_F(DadosClienteAv, OkPreencheOComplemento)
{
    operacao(QStringLiteral("1"), QStringLiteral("5102"), QStringLiteral("5102"), QStringLiteral("S"));
    // The supplier is tied to client 00000001, which is given to bo() below, and its number
    // differs from the CPF in dados(). That difference produces the warning checked after the
    // accepted OK.
    banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF, CODCLIENTE) VALUES ('000001', "
                                  "'FORNECEDOR', '111.444.777-35', '00000001')"));
    TDadosClienteAv d = dados();
    d.Nome.clear();
    auto b = bo(QStringLiteral("00000001"));
    EXPECT_EQ(b.Confirma(d), TCampoClienteAv::Nome);
    d = dados();
    d.Cgccpf = QStringLiteral("123");
    EXPECT_EQ(b.Confirma(d), TCampoClienteAv::Cgccpf);
    dialogos.limpar();
    d = dados();
    ASSERT_EQ(b.Confirma(d), TCampoClienteAv::Nenhum) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    // A purchase return whose supplier has another number is only warned.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O CNPJ/CPF difere do cadastrado no fornecedor da nota de entrada.")));
    TComplnf complemento;
    // Set before the transfer to show that ParaComplemento leaves the invoice number alone.
    complemento.SetNumnf(QStringLiteral("0000123"));
    TDadosClienteAvBO::ParaComplemento(d, complemento);
    EXPECT_EQ(complemento.GetNumnf(), QStringLiteral("0000123"));
    // The values arrive without their punctuation: (19) 3232-1000 becomes 1932321000, and
    // 13010-000 becomes 13010000.
    EXPECT_EQ(complemento.GetFone(), QStringLiteral("1932321000"));
    EXPECT_EQ(complemento.GetCgccpf(), QStringLiteral("52998224725"));
    EXPECT_EQ(complemento.GetCep(), QStringLiteral("13010000"));
    EXPECT_EQ(complemento.GetCodcidade(), QStringLiteral("00042"));
    EXPECT_EQ(complemento.GetClienteavulso(), QStringLiteral("S"));
    EXPECT_EQ(TDadosClienteAvBO::DoComplemento(complemento).Nome, QStringLiteral("JOSE DA SILVA"));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_customer_dados_cliente_av_bo_test
