// The supplier register's customer import without its dialog, over a real
// database: the code's check and the customer search, and what OK copies
// into the supplier screen (the NF-e address of the complement, the phones,
// the person type with its mask), with a code of no customer refused.
#include "core/db/sql_connection.h"
#include "registers/partners/controles_import_cliente.h"
#include "registers/partners/importacao_cliente_fornecedor.h"
#include "registers/partners/importacao_cliente_teste.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_importacao_cliente_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// The key that makes leaving the code box check the code; after another key, such as 9,
// CodClienteExit checks nothing.
constexpr int kEnter = 13;

// The dialog: its controls, the customer search answered as the test says.
class DialogoImportClienteFalso : public VisaoControlesFalsa<IVisaoImportCliente> {
public:
    DialogoImportClienteFalso() : VisaoControlesFalsa(controlesImportCliente::Nomes) {}
    // A search given up is an empty escolhido: it returns false and leaves both arguments
    // untouched. The count goes up before that test, so searches given up are counted too.
    bool PesquisarCliente(QString& CodCliente, QString& Nome) override
    {
        ++pesquisas;
        if (escolhido.isEmpty())
            return false;
        CodCliente = escolhido;
        Nome = nomeEscolhido;
        return true;
    }
    void Fechar() override { ++fechamentos; }

    QString escolhido;
    QString nomeEscolhido;
    int pesquisas = 0;
    int fechamentos = 0;
};

class ImportacaoClienteFornecedor : public TesteComConexao {
protected:
    void SetUp() override
    {
        // The base class goes first, because the insert below needs banco and the engine needs cn.
        TesteComConexao::SetUp();
        // The phones are stored as bare digits and the document with its punctuation, the reverse
        // of how the supplier screen receives them, so both conversions show in the results. No
        // COMPCLIE row is added here; the test that needs one inserts it.
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, ENDERECO, BAIRRO, CEP, ESTADO, "
                       "CODCIDADE, FONE, FAX, CELULAR, CGCCPF, PESSOA_FJ, INSCEST, CONTATO, HOMEPAGE, EMAIL) VALUES "
                       "('00000123', 'MERCADO BOM PRECO', 'BOM PRECO', 'RUA DO CLIENTE', 'CENTRO', '01001-000', 'SP', "
                       "'00050', '1133334444', '1133335555', '11987654321', '12.345.678/0001-95', 'J', '123456789', "
                       "'JOANA', 'www.bompreco.com', 'compras@bompreco.com')"_s);
        motor = std::make_unique<TImportacaoClienteFornecedor>(dialogo, tela, cn.get(), [this] {
            // Takes the state and city from the screen at the moment of the call, so an engine
            // that reopened the cities before copying the customer would record the old pair.
            cidadesReabertas << tela.Texto(u"Estado"_s) + u'/' + tela.Texto(u"CodCidade"_s);
        });
    }

    // The code typed and the box left with Enter.
    bool sairComEnter(const QString& Codigo)
    {
        dialogo.DefinirTexto(u"CodCliente"_s, Codigo);
        // The key has to be recorded before the exit, and again for each exit, because leaving the
        // box clears it. The result is false when the code is refused and the focus must stay.
        motor->FormKeyDown(kEnter);
        return motor->CodClienteExit2();
    }

    DialogosRoteirizados dialogos;
    TelaFornecedorImportFalsa tela;
    DialogoImportClienteFalso dialogo;
    QStringList cidadesReabertas;
    // Declared last and so destroyed first, while the dialog and the screen it was built over
    // still exist.
    std::unique_ptr<TImportacaoClienteFornecedor> motor;
};

}  // namespace

// The typed 123 is padded to eight digits, 00000123, before the lookup, and the found code and
// name are kept in the engine as well as shown. A typed code must not open the search.
TEST_F(ImportacaoClienteFornecedor, OCodigoDigitadoGanhaOsZerosEMostraOCliente)
{
    EXPECT_TRUE(sairComEnter(u"123"_s));
    EXPECT_EQ(dialogo.Texto(u"CodCliente"_s), u"00000123"_s);
    EXPECT_EQ(dialogo.Texto(u"MostraCliente"_s), u"MERCADO BOM PRECO"_s);
    EXPECT_EQ(motor->CodClientePesquisado, u"00000123"_s);
    EXPECT_EQ(motor->NomeClientePesquisado, u"MERCADO BOM PRECO"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(dialogo.pesquisas, 0);
}

// The padding comes before the refusal, so the box keeps 00000456 for the user to correct instead
// of being emptied.
TEST_F(ImportacaoClienteFornecedor, UmCodigoSemClienteERecusadoEOFocoFica)
{
    EXPECT_FALSE(sairComEnter(u"456"_s));
    EXPECT_EQ(dialogo.Texto(u"CodCliente"_s), u"00000456"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Cliente não cadastrado !"_s));
    EXPECT_EQ(dialogos.mensagens().first().tipo, TipoMensagem::Alerta);
    EXPECT_EQ(dialogo.Focado(), u"CodCliente"_s);
    EXPECT_TRUE(dialogo.Texto(u"MostraCliente"_s).isEmpty());
}

// Giving up the search is not a refusal: the exit returns true and no message appears, although
// the focus goes back to the box.
TEST_F(ImportacaoClienteFornecedor, OCodigoVazioAbreAPesquisaDeClientes)
{
    // Nothing chosen: the box stays empty and focused, and nothing is read.
    EXPECT_TRUE(sairComEnter(QString()));
    EXPECT_EQ(dialogo.pesquisas, 1);
    EXPECT_TRUE(dialogo.Texto(u"CodCliente"_s).isEmpty());
    EXPECT_EQ(dialogo.Focado(), u"CodCliente"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // A customer chosen: its code and name, checked as if typed.
    dialogo.escolhido = u"00000123"_s;
    dialogo.nomeEscolhido = u"MERCADO BOM PRECO"_s;
    EXPECT_TRUE(sairComEnter(QString()));
    // The count runs on from the first half, so 2 means one more search.
    EXPECT_EQ(dialogo.pesquisas, 2);
    EXPECT_EQ(dialogo.Texto(u"CodCliente"_s), u"00000123"_s);
    EXPECT_EQ(dialogo.Texto(u"MostraCliente"_s), u"MERCADO BOM PRECO"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ImportacaoClienteFornecedor, SoASaidaComEnterConfereOCodigoEATeclaGuardadaSeApaga)
{
    dialogo.DefinirTexto(u"CodCliente"_s, u"456"_s);
    // Code 9 is Tab. Since 456 has no customer, a check would have shown the message and padded
    // the code; the silence and the unchanged 456 prove that none ran.
    motor->FormKeyDown(9);
    motor->CodClienteExit();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(dialogo.Texto(u"CodCliente"_s), u"456"_s);
    // Cleared although nothing was checked, so an old key cannot decide a later exit.
    EXPECT_EQ(motor->UltimaTecla, 0);

    motor->FormKeyDown(kEnter);
    motor->CodClienteExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Cliente não cadastrado !"_s));
    EXPECT_EQ(motor->UltimaTecla, 0);
}

// CodClienteChange reacts only to an empty code. With "1" in the box the name stays, even though
// it no longer matches what is typed.
TEST_F(ImportacaoClienteFornecedor, EsvaziarOCodigoEsvaziaONome)
{
    dialogo.DefinirTexto(u"MostraCliente"_s, u"MERCADO BOM PRECO"_s);
    dialogo.DefinirTexto(u"CodCliente"_s, u"1"_s);
    motor->CodClienteChange();
    EXPECT_EQ(dialogo.Texto(u"MostraCliente"_s), u"MERCADO BOM PRECO"_s);
    dialogo.DefinirTexto(u"CodCliente"_s, QString());
    motor->CodClienteChange();
    EXPECT_TRUE(dialogo.Texto(u"MostraCliente"_s).isEmpty());
}

TEST_F(ImportacaoClienteFornecedor, OOkCopiaOClienteParaATelaDoFornecedor)
{
    tela.DefinirTexto(u"Numero"_s, u"77"_s);
    tela.DefinirTexto(u"Complemento"_s, u"FUNDOS"_s);
    // An assertion that ends the test, since the comparisons below mean nothing if the code was
    // refused.
    ASSERT_TRUE(sairComEnter(u"123"_s));
    motor->BtOkClick();

    // The phones get the area code in brackets and a hyphen before the last four digits:
    // 1133334444 becomes (11)3333-4444, and the eleven digits 11987654321 become (11)98765-4321.
    // The document goes in as digits alone, its punctuation left to the mask. The person type
    // fills both the key box and the box that shows it.
    const std::pair<const char*, QString> esperados[] = {
        {"CodCliente", u"00000123"_s},
        {"MostraCliente", u"MERCADO BOM PRECO"_s},
        {"Nome", u"MERCADO BOM PRECO"_s},
        {"NomeFantasia", u"BOM PRECO"_s},
        {"Endereco", u"RUA DO CLIENTE"_s},
        // Without a complement the number and complement typed stay.
        {"Numero", u"77"_s},
        {"Complemento", u"FUNDOS"_s},
        {"Bairro", u"CENTRO"_s},
        {"Cep", u"01001-000"_s},
        {"Estado", u"SP"_s},
        {"CodCidade", u"00050"_s},
        {"Fone", u"(11)3333-4444"_s},
        {"Fax", u"(11)3333-5555"_s},
        {"Celular", u"(11)98765-4321"_s},
        {"CodTipoPes", u"J"_s},
        {"MostraTipoPes", u"J"_s},
        {"CGCCPF", u"12345678000195"_s},
        {"InscEst", u"123456789"_s},
        {"Contato", u"JOANA"_s},
        {"HomePage", u"www.bompreco.com"_s},
        {"EMail", u"compras@bompreco.com"_s},
    };
    for (const auto& [controle, valor] : esperados)
        EXPECT_EQ(tela.Texto(QString::fromLatin1(controle)), valor) << controle;
    for (const QString& fone : {u"Fone"_s, u"Fax"_s, u"Celular"_s}) {
        // The entry must exist before its value is read: value() gives an empty string for a mask
        // never set too, and here the mask must have been set to empty, so that the formatted
        // phone fits.
        ASSERT_TRUE(tela.mascaras.contains(fone)) << fone.toStdString();
        EXPECT_TRUE(tela.mascaras.value(fone).isEmpty()) << fone.toStdString();
    }
    EXPECT_EQ(tela.mascaras.value(u"CGCCPF"_s), u"99.999.999/9999-99;0;_"_s);
    // The cities are read again for the state and city now on the screen.
    EXPECT_THAT(cidadesReabertas, ElementsAre(u"SP/00050"_s));
    EXPECT_EQ(tela.Focado(), u"CodTipo"_s);
    // Closing once and forgetting the customer go together: the code and name kept by the exit
    // must not outlive the import.
    EXPECT_EQ(dialogo.fechamentos, 1);
    EXPECT_TRUE(motor->CodClientePesquisado.isEmpty());
    EXPECT_TRUE(motor->NomeClientePesquisado.isEmpty());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ImportacaoClienteFornecedor, OEnderecoDaNFeDoComplementoPrevalece)
{
    // The first three texts go into the COMPCLIE row, and the last three are what the screen must
    // show after OK.
    struct Caso {
        const char* nome;
        QString endereco, numero, complemento;
        QString esperadoEndereco, esperadoNumero, esperadoComplemento;
    };
    const Caso casos[] = {
        {"completo", u"AV NFE"_s, u"1500"_s, u"SALA 2"_s, u"AV NFE"_s, u"1500"_s, u"SALA 2"_s},
        // Empty values leave the boxes as they were.
        {"so a rua", u"AV NFE"_s, QString(), QString(), u"AV NFE"_s, u"77"_s, u"FUNDOS"_s},
        {"sem a rua", QString(), u"9"_s, QString(), u"RUA DO CLIENTE"_s, u"9"_s, u"FUNDOS"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The customer's old row is removed first, so each case is read from its own values and
        // not from those of the case before.
        banco.executar(u"DELETE FROM COMPCLIE"_s);
        banco.executar(u"INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, COMPLEMENTONFE) VALUES "
                       "('00000123', '%1', '%2', '%3')"_s.arg(c.endereco, c.numero, c.complemento));
        // The boxes are reset because the previous OK filled them: without this the second case
        // would find 1500 and SALA 2 where it expects 77 and FUNDOS. The street needs no reset, as
        // it is taken from the customer when the complement has none.
        tela.DefinirTexto(u"Numero"_s, u"77"_s);
        tela.DefinirTexto(u"Complemento"_s, u"FUNDOS"_s);
        dialogo.DefinirTexto(u"CodCliente"_s, u"123"_s);
        // OK is pressed without leaving the box, so it has to pad 123 and read the customer by
        // itself.
        motor->BtOkClick();
        EXPECT_EQ(tela.Texto(u"Endereco"_s), c.esperadoEndereco);
        EXPECT_EQ(tela.Texto(u"Numero"_s), c.esperadoNumero);
        EXPECT_EQ(tela.Texto(u"Complemento"_s), c.esperadoComplemento);
    }
}

TEST_F(ImportacaoClienteFornecedor, OTipoDePessoaDecideAChaveEAMascaraDoDocumento)
{
    // The type and document are what the customer record holds; the key, mask and digits are what
    // the supplier screen must receive. In the "X" case the spaces around the document go away
    // with the punctuation.
    struct Caso {
        QString pessoa, documento;
        QString chave, mascara, digitos;
    };
    const Caso casos[] = {
        {u"J"_s, u"12.345.678/0001-95"_s, u"J"_s, u"99.999.999/9999-99;0;_"_s, u"12345678000195"_s},
        // An empty type, and any other letter, is a company.
        {QString(), u"12345678000195"_s, u"J"_s, u"99.999.999/9999-99;0;_"_s, u"12345678000195"_s},
        {u"X"_s, u" 12345678/0001-95 "_s, u"J"_s, u"99.999.999/9999-99;0;_"_s, u"12345678000195"_s},
        {u"F"_s, u"123.456.789-09"_s, u"F"_s, u"999.999.999-99;0;_"_s, u"12345678909"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pessoa.toStdString());
        // An empty type is written as SQL NULL and not as an empty string, so the engine meets a
        // column without a value.
        banco.executar(u"UPDATE CLIENTE SET PESSOA_FJ = %1, CGCCPF = '%2' WHERE CODCLIENTE = '00000123'"_s.arg(
            c.pessoa.isEmpty() ? u"NULL"_s : u"'"_s + c.pessoa + u"'"_s, c.documento));
        dialogo.DefinirTexto(u"CodCliente"_s, u"00000123"_s);
        motor->BtOkClick();
        EXPECT_EQ(tela.Texto(u"CodTipoPes"_s), c.chave);
        EXPECT_EQ(tela.Texto(u"MostraTipoPes"_s), c.chave);
        EXPECT_EQ(tela.mascaras.value(u"CGCCPF"_s), c.mascara);
        EXPECT_EQ(tela.Texto(u"CGCCPF"_s), c.digitos);
    }
}

TEST_F(ImportacaoClienteFornecedor, OOkComCodigoSemClienteNaoTocaATelaDoFornecedor)
{
    tela.DefinirTexto(u"Nome"_s, u"DIGITADO"_s);
    tela.DefinirTexto(u"CGCCPF"_s, u"11222333000181"_s);
    // A copy of the whole table, so that a change to any box shows, not just to the two filled
    // above.
    const QHash<QString, QString> antes = tela.textos;
    dialogo.DefinirTexto(u"CodCliente"_s, u"456"_s);
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Cliente não cadastrado !"_s));
    EXPECT_EQ(tela.textos, antes);
    EXPECT_TRUE(tela.mascaras.isEmpty());
    EXPECT_TRUE(cidadesReabertas.isEmpty());
    // The dialog stays open with the focus on the code, so another one can be typed.
    EXPECT_EQ(dialogo.fechamentos, 0);
    EXPECT_EQ(dialogo.Focado(), u"CodCliente"_s);
}

// The code typed here is a registered one, so it is the cancel that prevents the copy. An empty
// table means that no box was written, not even with an empty text.
TEST_F(ImportacaoClienteFornecedor, CancelarFechaSemTocarATela)
{
    dialogo.DefinirTexto(u"CodCliente"_s, u"123"_s);
    motor->BtCancelarClick();
    EXPECT_EQ(dialogo.fechamentos, 1);
    EXPECT_TRUE(tela.textos.isEmpty());
}

}  // namespace teste_registers_partners_importacao_cliente_test
