// The branch register's rules run on the fields as plain values, with no
// screen: the checks, the column map and the special-regime list.
#include "access/filiais/cadastro_filiais_bo.h"
#include "access/filiais/checagens_filial.h"
#include "access/filiais/regimes_especiais_filial.h"

#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_texto.h"
#include "support/banco_dbmovanta.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>

namespace teste_access_filiais_checagens_filial_test {

using ::testing::ElementsAre;

namespace {

using C = TCamposFilial;
using R = TChecagemFilial;
using Regra = std::function<R(TChecagensFilial&, C&)>;

// Adapts a check method plus its extra arguments to the one signature the case table stores, so
// checks with different parameter lists fit in the same rows. P is deduced from the method and A
// from the values given, which lets a QString or a bool follow the fields:
// regra(&T::FValidaDCTFPis, false) becomes a call with (Campos, false).
template <class... P, class... A>
Regra regra(R (TChecagensFilial::*Checagem)(C&, P...), A... Args)
{
    // The arguments are captured by value because the callable outlives this function, and
    // references to Args would dangle by the time the table loop runs. The copies are const inside
    // the lambda, so a check with an output parameter, such as the flag of FValidaCodigo, cannot
    // go through here.
    return [=](TChecagensFilial& Checagens, C& Campos) { return (Checagens.*Checagem)(Campos, Args...); };
}

// Looks a control up by exact name in the pairs of name and member pointer given by C::Textos().
// The pointer returned aims into the Campos passed in, so writing through it changes that object
// and it is valid only while the object lives. An unknown name gives nullptr, which the table loop
// asserts against and the em setter does not test.
QString* texto(C& Campos, const char* Controle)
{
    for (const auto& [nome, membro] : C::Textos())
        if (nome == QLatin1String(Controle))
            return &(Campos.*membro);
    return nullptr;
}

// Reduces a result to its message texts in order, so that a whole list is compared at once and an
// extra message fails the case. Notices count as well: an empty list means that nothing at all was
// said, not merely that the check passed.
QStringList textos(const R& Resultado)
{
    QStringList t;
    for (const TMensagemFilial& m : Resultado.Mensagens)
        t << m.Texto;
    return t;
}

// Gives each test the reference rows the checks look up and a new checker. The new checker matters
// because the object keeps state between calls, such as AvisoRegimeCaixaExibido.
class ChecagensFilial : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        // The accepted and refused codes of the tests hang on these rows. City 00001 belongs to SP
        // and 00002 to RJ, so code 2 is refused under SP. CST 001 may already exist, hence the
        // update or insert, and 009 is deleted so that typing 9 is sure to miss. DCTF_PISCOFINS is
        // emptied before its insert, which leaves 000058 as its one code; the other order would
        // wipe the new row.
        for (const char* sql :
             {"INSERT INTO ESTADOS (ESTADO) VALUES ('SP')", "INSERT INTO ESTADOS (ESTADO) VALUES ('RJ')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'NITEROI', 'RJ')",
              "INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('0620150', 'SOFTWARE')",
              "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO) VALUES (12, '1.1.01', '01', 'CAIXA')",
              "UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('001') MATCHING (CODTRIBUT)",
              "DELETE FROM CST WHERE CODTRIBUT = '009'", "DELETE FROM DCTF_PISCOFINS",
              "INSERT INTO DCTF_PISCOFINS (CODRECEITA, DESCRICAO, PISCOFINS) VALUES ('000058', 'PIS', 'P')"})
            banco.executar(QString::fromUtf8(sql));
        cn = banco.novaConexao();
        // The checker gets a bare pointer to the connection, so cn has to be created first and
        // live longer than the checker.
        checagens = std::make_unique<TChecagensFilial>(&bde, cn.get());
    }
    void TearDown() override
    {
        // Reverse order of creation: the checker goes while the connection it points to still
        // exists, and the connection goes before the base class tears its part down.
        checagens.reset();
        cn.reset();
        TesteComDbMovanta::TearDown();
    }

    ConexaoDosParametros parametros;
    std::unique_ptr<TSQLConnection> cn;
    std::unique_ptr<TChecagensFilial> checagens;
};

// Each field check on a branch being included: the message (with the
// control it is about), and what the field holds after.
TEST_F(ChecagensFilial, ChecagensDosCampos)
{
    // One row is one run of a check on a newly built set of fields: antes prepares, then texto is
    // put into the control, then the rule runs. Because the typed text comes last, an antes that
    // wrote to the same control would be overwritten.
    struct Caso {
        Regra regra;
        const char* controle;   // the text field typed
        const char* texto;
        const char* mensagem;   // empty: passes
        // Compared on refused rows as well as accepted ones, since a refusal does not treat the
        // field the same way everywhere: the CNPJ 11111111111 is emptied, while the company name
        // with angle brackets stays as typed.
        const char* depois;
        const char* sobre;      // the control the message is about, when not the field ("-": none)
        // Sets whatever else the rule reads, such as the state a city must belong to or the list
        // of NFS-e series. Rows that need nothing pass {}, an empty function that must not be
        // called.
        std::function<void(C&)> antes;
    };
    using T = TChecagensFilial;
    // The setter runs later, in the loop, yet captures only the two pointers. That holds because
    // they point to string literals, which last as long as the program; a temporary string's
    // characters would be gone by then.
    const auto em = [](const char* Controle, const char* Texto) {
        return [=](C& Campos) { *texto(Campos, Controle) = QString::fromUtf8(Texto); };
    };
    // Rows start as an include, mode "I"; this setter turns one into an alteration. It is what
    // lets the state ZZ pass in one row and be refused in another.
    const auto alteracao = [](C& Campos) { Campos.Opcao = QStringLiteral("A"); };
    // Accepted text may come back rewritten. Short codes are filled with zeros to the column's
    // width (city 1 to 00001, CNAE 620150 to 0620150), documents lose their punctuation, and the
    // mask #.##.### gains its closing dot. Blank dates become the ends of an open period,
    // 01/01/1901 and 01/01/2999, so comparisons have two real dates to work on. The pairs of dates
    // fail on order: a start of 10/05/2024 against an end of 01/05/2024 is refused and cleared.
    const Caso casos[] = {
        {regra(&T::FValidaNome), "NomeEmpresa", "", "Nome da empresa não pode ficar em branco!", "", nullptr, {}},
        {regra(&T::FValidaNome), "NomeEmpresa", "LOJA <1>",
         "No campo \"Nome\" os caracteres \"<\", \">\" são considerados inválidos para a geração de arquivos "
         "\rXML, como a NF-e e a integração OFF-Line, por isso devem ser removidos.",
         "LOJA <1>", "-", {}},
        {regra(&T::FValidaRazaoSocial), "RazaoSocial", "   ", "A razão social não pode ficar em branco!", "   ", "-",
         {}},
        {regra(&T::FValidaCGC), "CGC", "", "Este número não é válido como CNPJ nem como CPF.", "", nullptr, {}},
        {regra(&T::FValidaCGC), "CGC", "11111111111", "Este número não é válido como CNPJ nem como CPF.", "", nullptr,
         {}},
        {regra(&T::FValidaCGC), "CGC", "11.222.333/0001-81", "", "11222333000181", nullptr, {}},
        {regra(&T::FValidaCGC), "CGC", "52998224725", "", "52998224725", nullptr, {}},
        {regra(&T::FValidaEndereco), "Endereco", "", "O endereço não pode ficar em branco!", "", nullptr, {}},
        {regra(&T::FValidaEstado), "Estado", " ", "O estado não pode ficar em branco!", " ", nullptr, {}},
        {regra(&T::FValidaEstado), "Estado", "ZZ", "Este estado não foi cadastrado!", "", nullptr, {}},
        {regra(&T::FValidaEstado), "Estado", "ZZ", "", "ZZ", nullptr, alteracao},  // only an include refuses it
        {regra(&T::FValidaCidade), "CodCidade", "", "Cidade não pode ficar em branco!", "", nullptr, em("Estado", "SP")},
        {regra(&T::FValidaCidade), "CodCidade", "2", "Código da cidade não cadastrada!", "", nullptr,
         em("Estado", "SP")},  // a city of RJ
        {regra(&T::FValidaCidade), "CodCidade", "1", "", "00001", nullptr, em("Estado", "SP")},
        {regra(&T::FValidaCEP), "CEP", "-", "O CEP não pode ficar em branco!", "-", nullptr, {}},
        {regra(&T::FValidaMascara), "MascaraCont", " ", "Informe a máscara contábil da filial corrente!", "", nullptr,
         {}},
        {regra(&T::FValidaMascara), "MascaraCont", "#.a",
         "Máscara inválida. Digite apenas os caracteres \"#\" ou \".\"!", "", nullptr, {}},
        {regra(&T::FValidaMascara), "MascaraCont", "###",
         "Máscara inválida. A máscara deve possuir pelo menos um nível superior!", "", nullptr, {}},
        {regra(&T::FValidaMascara), "MascaraCont", "#.##################",
         "Máscara inválida. A máscara deve terminar com o caracter \".\"!", "", nullptr, {}},
        {regra(&T::FValidaMascara), "MascaraCont", "#.##.###", "", "#.##.###.", nullptr, {}},
        {regra(&T::FValidaLancIni), "LancIni", "31/02/2024", "Data inválida!", "", nullptr, {}},
        {regra(&T::FValidaLancIni), "LancIni", "  /  /    ", "", "01/01/1901", nullptr, {}},
        {regra(&T::FValidaLancFim), "LancFim", "", "", "01/01/2999", nullptr, {}},
        {regra(&T::FValidaLancIni), "LancIni", "10/05/2024",
         "A data inicial dos recebimentos não pode ser maior do que a final!", "", nullptr, em("LancFim", "01/05/2024")},
        {regra(&T::FValidaRecIni), "RecIni", "01/04/2024",
         "A data inicial dos lançamentos não pode ser menor do que a data inicial dos recebimentos!", "", nullptr,
         em("LancIni", "10/04/2024")},
        {regra(&T::FValidaRecFim), "RecFim", "30/06/2024",
         "A data final dos lançamentos não pode ser maior do que a data final dos recebimentos!", "", nullptr,
         em("LancFim", "31/05/2024")},
        {regra(&T::FValidaFiscalFim), "FiscalFim", "01/05/2024",
         "A data final dos lançamentos fiscais não pode ser menor do que a inicial!", "", nullptr,
         em("FiscalIni", "10/05/2024")},
        {regra(&T::FValidaInscEst), "InscEst", "123.456", "Para preencher a inscrição estadual, serão permitidos "
                                                          "apenas letras e números.", "123.456", nullptr, {}},
        {regra(&T::FValidaObrigatoriosNFe), "InscEst", "", "Inscrição Estadual não pode ficar em branco.", "", nullptr,
         {}},
        {regra(&T::FValidaEmailFilial), "mail", "loja@empresa",
         "O e-mail informado não é válido ou possui caracteres especiais.", "loja@empresa", nullptr, {}},
        {regra(&T::FValidaCNAE), "CNAE", "999", "Código CNAE não cadastrado!", "", nullptr, {}},
        {regra(&T::FValidaCNAE), "CNAE", "620150", "", "0620150", nullptr, {}},
        {regra(&T::FValidaTipoPessoaSocio), "edtCodTipoPes", "X", "Tipo de pessoa inválido.", "X", nullptr, {}},
        {regra(&T::FValidaDocumentoSocio), "edtCGCCPFSocio", "123", "CNPJ/CPF do sócio principal inválido.", "",
         nullptr, {}},
        {regra(&T::FValidaDocumentoSocio), "edtCGCCPFSocio", "529.982.247-25", "", "52998224725", nullptr,
         em("edtCodTipoPes", "J")},  // a CPF whatever the type
        {regra(&T::FValidaUsuarioSmartTEF), "edtUsuarioSmartTEF", " ",
         "Usuário do Smart TEF não pode ficar em branco.", " ", nullptr, {}},
        {regra(&T::FValidaUFContador), "UFContador", "ZZ", "Este estado não foi cadastrado!", "", nullptr,
         em("CodCidadeContador", "1")},
        {regra(&T::FValidaCidadeContador), "CodCidadeContador", "2", "Código da cidade do contador não cadastrada!", "",
         nullptr, em("UFContador", "SP")},
        {regra(&T::FValidaCpfContador), "CpfContador", "12345678900", "CPF do contador inválido.", "12345678900",
         nullptr, {}},
        {regra(&T::FValidaValidadeCRC), "edValidadeCRC", "31/02/2024", "Data de validade do CRC inválida!", "",
         nullptr, {}},
        {regra(&T::FValidaContaTesouraria), "CtaCtb", "99", "Conta contábil de tesouraria não encontrada.", "99",
         nullptr, {}},
        {regra(&T::FValidaContaTesouraria), "CtaCtb", "12", "", "12", nullptr, {}},
        {regra(&T::FValidaSeriePadraoNFSe), "SerieNFSe", "B",
         "Série padrão informada não esta configurada.\rFavor efetuar a configuração.", "B", nullptr,
         [](C& Campos) { Campos.SeriesNFSe = {QStringLiteral("A")}; }},
        {regra(&T::FValidaAcessoISSDigital, QStringLiteral("edtSenhaISS")), "edtSenhaISS", "12345",
         "A senha e a frase secreta do ISS Digital deve ter no\rmínimo 6 caracteres.", "12345", nullptr,
         [](C& Campos) { Campos.ISSDigital = true; }},
        {regra(&T::FValidaAcessoISSDigital, QStringLiteral("edtSenhaISS")), "edtSenhaISS", "12345", "", "12345",
         nullptr, {}},  // a municipality that does not ask for it
        {regra(&T::FValidaCstPadrao), "edtCst", "9", "Código tributário não cadastrado.", "", nullptr, {}},
        {regra(&T::FValidaCstPadrao), "edtCst", "1", "", "001", nullptr, {}},
        {regra(&T::FValidaDCTFPis, false), "edtDCTFPIS", "", "Código de DCTF PIS está em branco!", "", nullptr, {}},
        {regra(&T::FValidaDCTFPis, true), "edtDCTFPIS", "", "", "", nullptr, {}},
        {regra(&T::FValidaDCTFPis, false), "edtDCTFPIS", "58", "", "000058", nullptr, {}},
        {regra(&T::FValidaProcessoC111), "edtNumProcesso", " ",
         "Ao informar exclusão do ICMS para base de cálculo do PIS e da Cofins,\ré preciso informar os dados do "
         "processo referenciado para a geração do\rregistro C111 do SPED Contribuições.\rA ausência desta informação "
         "pode gerar problemas fiscais.",
         " ", nullptr, [](C& Campos) { Campos.cbbOrigem = 2; }},
    };
    // The fields are new for each row, but the checker is shared by the whole table, so anything a
    // rule remembers in it reaches the rows that follow.
    for (const Caso& c : casos) {
        C campos;
        // Has to come before antes, which may change the mode to an alteration.
        campos.Opcao = QStringLiteral("I");
        if (c.antes)
            c.antes(campos);
        // The pointer is kept past the check to read what the rule left in the field. A misspelled
        // control name must end the test here, because the next statement dereferences the
        // pointer.
        QString* campo = texto(campos, c.controle);
        ASSERT_NE(campo, nullptr) << c.controle;
        *campo = QString::fromUtf8(c.texto);
        // Several rows share a control, so the label adds the typed text to tell which one failed.
        const std::string rotulo = std::string(c.controle) + " '" + c.texto + "'";
        const R r = c.regra(*checagens, campos);
        // The test looks at the first character: for "" it is the terminating zero, which makes
        // the expected result a pass.
        EXPECT_EQ(r.Passou, !*c.mensagem) << rotulo;
        if (*c.mensagem) {
            EXPECT_THAT(textos(r), ElementsAre(QString::fromUtf8(c.mensagem))) << rotulo;
            // Three cases for the control a message points at. With nullptr it is the row's own
            // control, with "-" the message must name none, and other text is taken as the name
            // itself. The blank RazaoSocial row uses "-", so its Campo must be empty.
            const QString sobre = !c.sobre ? QLatin1String(c.controle) : *c.sobre == '-' ? QString()
                                                                                          : QLatin1String(c.sobre);
            EXPECT_EQ(r.Mensagens.first().Campo, sobre) << rotulo;
        } else {
            // A passing row must also be silent; a rule that passes with a notice would fail here,
            // which is why the accounting start date has a test of its own.
            EXPECT_THAT(textos(r), ElementsAre()) << rotulo;
        }
        EXPECT_EQ(*campo, QString::fromUtf8(c.depois)) << rotulo;
    }
}

// The same typed code is judged by the mode: an include refuses a code that exists, while "A" and
// "C" need one that does and then ask for the stored branch to be shown. The second result comes
// through the bool argument, so this check is called directly instead of through the table of
// field checks.
TEST_F(ChecagensFilial, CodigoPeloModo)
{
    // A typed code is brought to two characters before it is kept: 7 becomes 07 on an include, and
    // 123 becomes 23 and finds the branch inserted below. The refused rows leave the code empty.
    // Branch 01 is not inserted here, so the rows that type 1 rely on the base data holding it.
    const std::tuple<const char*, const char*, const char*, bool, const char*> casos[] = {
        // mode, typed, message, stored branch to show, code after
        {"I", "", "Código não pode ficar em branco!", false, ""},
        {"I", "ab", "Código inválido!", false, ""},
        {"I", "1", "Código já cadastrado!", false, ""},
        {"I", "7", "", false, "07"},
        {"A", "7", "Código não cadastrado!", false, ""},
        {"A", "123", "", true, "23"},
        {"C", "1", "", true, "01"},
    };
    banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('23', 'LOJA 23')"));
    for (const auto& [modo, digitado, mensagem, cadastrado, depois] : casos) {
        C campos;
        campos.Opcao = QLatin1String(modo);
        campos.CodEmpresa = QString::fromUtf8(digitado);
        // Starts false so that a true can only have come from the check in this row.
        bool mostra = false;
        const R r = checagens->FValidaCodigo(campos, mostra);
        const std::string rotulo = std::string(modo) + " '" + digitado + "'";
        EXPECT_EQ(r.Passou, !*mensagem) << rotulo;
        EXPECT_EQ(textos(r), *mensagem ? QStringList{QString::fromUtf8(mensagem)} : QStringList()) << rotulo;
        EXPECT_EQ(mostra, cadastrado) << rotulo;
        EXPECT_EQ(campos.CodEmpresa, QLatin1String(depois)) << rotulo;
    }
    // A disabled code is not checked.
    C campos;
    campos.Desligados << QStringLiteral("CodEmpresa");
    // Starts true here, the reverse of the loop, to show that the check writes the flag even when
    // it skips a disabled code. The code itself is empty, which an enabled control would have
    // refused.
    bool mostra = true;
    EXPECT_TRUE(checagens->FValidaCodigo(campos, mostra).Passou);
    EXPECT_FALSE(mostra);
}

// The check repairs the field and still refuses the confirmation, so the user sees the changed
// text before confirming again. It stops at the first field that needed a repair, which is why one
// message comes out although two fields hold accents.
TEST_F(ChecagensFilial, AcentosRemovidosDepoisDoAvisoESoOPrimeiroCampo)
{
    C campos;
    campos.NomeEmpresa = QStringLiteral("JOÃO & CIA");
    campos.Bairro = QStringLiteral("SÃO JOSÉ");
    const R r = checagens->FValidaCaracteresEspeciais(campos);
    EXPECT_FALSE(r.Passou);
    ASSERT_EQ(r.Mensagens.size(), 1);
    EXPECT_TRUE(r.Mensagens.first().Texto.startsWith(
        QStringLiteral("Não é permitido utilizar nenhum dos caracteres abaixo no nome da empresa:\r")));
    EXPECT_EQ(r.Mensagens.first().Campo, QStringLiteral("NomeEmpresa"));
    // Accented letters turn into their plain ones, and the "&" goes together with one of the
    // spaces around it: "JOÃO & CIA" ends with a single space between the words, not two.
    EXPECT_EQ(campos.NomeEmpresa, QStringLiteral("JOAO CIA"));
    EXPECT_EQ(campos.Bairro, QStringLiteral("SÃO JOSÉ"));  // the next confirmation reports it
}

// The same fields go through three calls: an alteration whose start date is moved, one where the
// moved date breaks the period, and an include that is left alone. The date is typed again before
// each later call because the check rewrites or clears it.
TEST_F(ChecagensFilial, InicioDosLancamentosDepoisDoInicioDoSaldoNaAlteracao)
{
    banco.executar(QStringLiteral("INSERT INTO INICIOSALDOCTB (CODEMPRESA, ANOMES) VALUES ('01', '202403')"));
    C campos;
    campos.Opcao = QStringLiteral("A");
    campos.CodEmpresa = QStringLiteral("01");
    campos.RecIni = QStringLiteral("15/03/2024");
    // Passing and having messages are independent: this result passes and carries a notice marked
    // Informacao. Code that took an empty message list as the sign of success would block a valid
    // save.
    R r = checagens->FValidaRecIni(campos);
    EXPECT_TRUE(r.Passou);
    ASSERT_EQ(r.Mensagens.size(), 1);
    EXPECT_TRUE(r.Mensagens.first().Informacao);
    // The balance starts in 202403, so entries may begin in the following month: 15/03/2024 is
    // moved to 01/04/2024, the first day after March.
    EXPECT_EQ(campos.RecIni, QStringLiteral("01/04/2024"));
    // The adjusted start is then compared with the end of the period.
    campos.RecIni = QStringLiteral("15/03/2024");
    // The end is chosen between the two dates. The typed 15/03 comes before 20/03 and would be
    // accepted; the adjusted 01/04 comes after it and is refused, which proves that the adjustment
    // is made first.
    campos.RecFim = QStringLiteral("20/03/2024");
    r = checagens->FValidaRecIni(campos);
    EXPECT_FALSE(r.Passou);
    // The refusal is looked for at the end of the list, as the notice about the adjustment can
    // stand before it.
    EXPECT_EQ(textos(r).last(), QStringLiteral("A data inicial dos lançamentos não pode ser maior do que a final!"));
    EXPECT_TRUE(campos.RecIni.isEmpty());
    // An include leaves the start as typed.
    campos.Opcao = QStringLiteral("I");
    campos.RecIni = QStringLiteral("15/03/2024");
    // With the end of the period emptied, the earlier 20/03 has no part in the include's result.
    campos.RecFim.clear();
    EXPECT_TRUE(checagens->FValidaRecIni(campos).Mensagens.isEmpty());
    EXPECT_EQ(campos.RecIni, QStringLiteral("15/03/2024"));
}

// The confirmation stops at the first refusal, so the test fills one gap at a time and expects the
// next message. The same checker serves all the calls, as the last part depends on what it
// remembers.
TEST_F(ChecagensFilial, GrupoDoRegimeNaConfirmacao)
{
    C campos;
    campos.rgRegimeTribut = 1;
    R r = checagens->FValidaConfirmacao(campos);
    EXPECT_THAT(textos(r), ElementsAre(QStringLiteral("Detalhe do regime não informado.")));
    // The result names the page as well as the control, since the field at fault may be on another
    // tab.
    EXPECT_EQ(r.Pagina, QStringLiteral("TbDadosGerais"));
    campos.rgDetalheRegNormal = 0;
    // Disabling the group does not excuse it: the answer is still demanded, and only the focus is
    // dropped. This differs from the branch code, whose check is skipped when its control is
    // disabled.
    campos.Desligados << QStringLiteral("rgFormaApuracao");
    r = checagens->FValidaConfirmacao(campos);
    EXPECT_THAT(textos(r), ElementsAre(QStringLiteral("Forma de apuração não informada.")));
    EXPECT_TRUE(r.Mensagens.first().Campo.isEmpty());  // a disabled group takes no focus
    // The cash regime's notice comes once, and does not stop the checks.
    campos.rgFormaApuracao = 0;
    // 58 is completed to 000058, a code the fixture inserted, so the PIS check passes and the run
    // goes on to the empty COFINS code. The result then holds two messages, the notice first and
    // the refusal last.
    campos.edtDCTFPIS = QStringLiteral("58");
    r = checagens->FValidaConfirmacao(campos);
    EXPECT_FALSE(r.Passou);
    ASSERT_EQ(r.Mensagens.size(), 2);
    EXPECT_TRUE(r.Mensagens.first().Texto.startsWith(QStringLiteral("Atenção!")));
    EXPECT_EQ(r.Mensagens.last().Texto, QStringLiteral("Código de DCTF COFINS está em branco!"));
    EXPECT_EQ(campos.edtDCTFPIS, QStringLiteral("000058"));
    // The mark is kept in the checker and not in the fields, so a second confirmation with the
    // same checker returns the COFINS refusal alone.
    EXPECT_TRUE(checagens->AvisoRegimeCaixaExibido);
    EXPECT_THAT(textos(checagens->FValidaConfirmacao(campos)),
                ElementsAre(QStringLiteral("Código de DCTF COFINS está em branco!")));
}

// Covers the two sources of an address in turn: the local CEP table when there is no web answer,
// the web answer when it has a postal code, and the table again when it has none.
TEST_F(ChecagensFilial, EnderecoPelaTabelaLocalDeCeps)
{
    banco.executar(QStringLiteral("INSERT INTO CEP (CEP, TIPOLOC, RUA, BAIRRO1, CIDADE, UF) VALUES "
                                  "('01310100', 'AV', 'PAULISTA', 'BELA VISTA', 'SAO PAULO', 'SP')"));
    C campos;
    campos.CEP = QStringLiteral("01310-100");
    campos.Numero = QStringLiteral("10");
    // std::nullopt stands for no web answer. The typed 01310-100 loses its hyphen and so matches
    // the stored 01310100. The street is put together from two columns, AV and PAULISTA giving
    // "AV. PAULISTA", and the city's name and state lead to code 00001. The house number belonged
    // to the earlier address, so it is cleared and receives the focus.
    const R r = checagens->PAtualizaEnderecoPorCEP(campos, std::nullopt);
    EXPECT_TRUE(r.Mensagens.isEmpty());
    EXPECT_EQ(campos.CEP, QStringLiteral("01310100"));
    EXPECT_EQ(campos.Endereco, QStringLiteral("AV. PAULISTA"));
    EXPECT_EQ(campos.Bairro, QStringLiteral("BELA VISTA"));
    EXPECT_EQ(campos.CodCidade, QStringLiteral("00001"));
    EXPECT_TRUE(campos.Numero.isEmpty());
    EXPECT_EQ(r.Foco, QStringLiteral("Numero"));
    // A web answer with its postal code fills the address, the city found
    // by its name whatever its case.
    C web;
    // The answer below is filled by position, with the postal code first, then the state and the
    // city, and the street last. All are strings, so two swapped values would compile. The
    // lower-case niteroi still finds NITEROI, code 00002.
    web.CEP = QStringLiteral("24020000");
    R r2 = checagens->PAtualizaEnderecoPorCEP(
        web, TJSONConsultaCEP{QStringLiteral("24020-000"), QStringLiteral("RJ"), QStringLiteral("niteroi"),
                              QStringLiteral("CENTRO"), QStringLiteral("RUA DA PRAIA")});
    EXPECT_TRUE(r2.Mensagens.isEmpty());
    EXPECT_EQ(web.Estado, QStringLiteral("RJ"));
    EXPECT_EQ(web.CodCidade, QStringLiteral("00002"));
    EXPECT_EQ(web.Endereco, QStringLiteral("RUA DA PRAIA"));
    // One without a postal code is no address: what the user typed stays
    // and the table is asked instead.
    web = C();
    // This code is in neither source: the answer has no postal code and the local table has no
    // such row. The state RJ and the city in the answer must therefore leave no trace, and the
    // focus goes to Endereco so that the address can be typed.
    web.CEP = QStringLiteral("99999999");
    web.Estado = QStringLiteral("SP");
    const R semCep = checagens->PAtualizaEnderecoPorCEP(web, TJSONConsultaCEP{{}, QStringLiteral("RJ"),
                                                                               QStringLiteral("niteroi"), {}, {}});
    EXPECT_EQ(web.Estado, QStringLiteral("SP"));
    EXPECT_TRUE(web.CodCidade.isEmpty());
    ASSERT_EQ(semCep.Mensagens.size(), 1);
    EXPECT_EQ(semCep.Mensagens.first().Texto, QStringLiteral("CEP não encontrado."));
    EXPECT_EQ(semCep.Mensagens.first().Titulo, QStringLiteral("Alerta"));
    EXPECT_EQ(semCep.Foco, QStringLiteral("Endereco"));
}

// The column map: a row into the fields and the fields into a save.
TEST(ColunasFilial, LinhaNosCamposECamposNaGravacao)
{
    // One row with the shapes the columns come in: masked documents, a date with time, a zero
    // account, a null. Loading turns them into what the screen's controls hold, and the second
    // half of the test takes the same fields back to columns.
    const QVariantMap linha{
        {QStringLiteral("CODEMPRESA"), QStringLiteral("05")},
        {QStringLiteral("CGC"), QStringLiteral("11.222.333/0001-81")},
        {QStringLiteral("TELEFONE"), QStringLiteral("1133334444")},
        {QStringLiteral("REGIMETRIBUTARIO"), QStringLiteral("P")},
        {QStringLiteral("LANCINICIO"), QDateTime(QDate(2024, 1, 2), QTime(0, 0))},
        {QStringLiteral("CONTAREDUTESOURARIA"), 0},
        {QStringLiteral("INDEXIGIBILIDADEISS"), QStringLiteral("3")},
        {QStringLiteral("PESSOASOCIO_FJ"), QStringLiteral("J")},
        {QStringLiteral("CPFPRINCIPAL"), QStringLiteral("11.222.333/0001-81")},
        {QStringLiteral("ORIGEMPROCESSOC111"), 3},
        {QStringLiteral("IDENTIFICACAOPROCESSOC111"), QStringLiteral("7")},
        {QStringLiteral("CARACTERISTICA_TRIBUTARIA"), QVariant()},
    };
    C campos;
    // Set to 1 beforehand so that the 0 expected after loading proves the group was written
    // although the row has no column for it.
    campos.rgFormaApuracao = 1;
    TCadastroFiliaisBO::CamposDaLinha(linha, campos);
    EXPECT_EQ(campos.CGC, QStringLiteral("11222333000181"));
    EXPECT_EQ(campos.Telefone, FFormataTelefone(QStringLiteral("1133334444")));
    // One column feeds two radio groups: "P" selects item 1 of the regime and item 0 of its
    // detail. The save below joins the two back into "P".
    EXPECT_EQ(campos.rgRegimeTribut, 1);
    EXPECT_EQ(campos.rgDetalheRegNormal, 0);
    EXPECT_EQ(campos.rgFormaApuracao, 0);  // an empty column counts as the first item
    // The names cross over here: the column LANCINICIO fills RecIni, not LancIni, and on the way
    // back RecFim answers for LANCFIM.
    EXPECT_EQ(campos.RecIni, QStringLiteral("02/01/2024"));
    EXPECT_TRUE(campos.CtaCtb.isEmpty());  // 0 is no account
    // The stored values count from 1 and the list items from 0, so "3" becomes item 2 and is saved
    // as "3" again.
    EXPECT_EQ(campos.cbExigibilidadeISS, 2);
    EXPECT_EQ(campos.cmbMostraTipoPes, 1);
    EXPECT_EQ(campos.edtCGCCPFSocio, QStringLiteral("11222333000181"));
    // The origin is not a plain shift: stored 3 is item 1, and item 2 is saved as 9. Changing the
    // order of the list would change what gets stored.
    EXPECT_EQ(campos.cbbOrigem, 1);
    EXPECT_EQ(campos.IdProcesso, 7);
    // A null column leaves nothing selected, -1, whereas the empty calculation method above falls
    // back to item 0.
    EXPECT_EQ(campos.CodCaracteristicaTributaria, -1);

    // No origin chosen but a number typed: "9- Outros", in the fields too.
    campos.cbbOrigem = -1;
    campos.edtNumProcesso = QStringLiteral(" 123 ");
    campos.RecFim = QStringLiteral("  /  /    ");
    // The operation code is filled in but its control is hidden; the save sends it empty, so a
    // value the user cannot see is not stored.
    campos.CFOPNotaSerieD = QStringLiteral("5102");
    campos.CFOPNotaSerieDVisivel = false;
    // ValoresLogin is shared by the whole process. The setting is changed for the accounting mask
    // check and put back at the end of the test.
    ValoresLogin().ContasPorFilial = false;
    // Besides returning the columns, this call completes the fields it was given, as the origin
    // checked below shows, so campos is an output as well.
    auto g = TCadastroFiliaisBO::DadosGravacao(campos, false);
    // The pairs are moved into a map to be looked up by name and, further down, to tell a column
    // that is absent from one that is sent.
    QVariantMap colunas;
    for (const auto& [coluna, valor] : g.Colunas)
        colunas.insert(coluna, valor);
    EXPECT_EQ(campos.cbbOrigem, 2);
    EXPECT_EQ(colunas.value(QStringLiteral("ORIGEMPROCESSOC111")).toInt(), 9);
    EXPECT_EQ(colunas.value(QStringLiteral("IDENTIFICACAOPROCESSOC111")).toString(), QStringLiteral("123"));
    // The log note repeats the number as typed, spaces included, while the column gets it trimmed;
    // that is why two spaces follow "Processo:".
    EXPECT_TRUE(g.ObservacaoLog.endsWith(QStringLiteral(". Origem: 9- Outros. Processo:  123 ")));
    EXPECT_EQ(colunas.value(QStringLiteral("REGIMETRIBUTARIO")).toString(), QStringLiteral("P"));
    EXPECT_EQ(colunas.value(QStringLiteral("TELEFONE")).toString(), QStringLiteral("1133334444"));
    EXPECT_TRUE(colunas.value(QStringLiteral("CONTAREDUTESOURARIA")).isNull());
    EXPECT_EQ(colunas.value(QStringLiteral("INDEXIGIBILIDADEISS")).toString(), QStringLiteral("3"));
    EXPECT_EQ(colunas.value(QStringLiteral("CFOPNOTASERIED")).toString(), QString());
    EXPECT_TRUE(colunas.contains(QStringLiteral("LANCINICIO")));
    EXPECT_FALSE(colunas.contains(QStringLiteral("LANCFIM")));  // a blank date leaves the column as it was
    EXPECT_FALSE(colunas.contains(QStringLiteral("MASCARACTB")));  // an alteration with one mask for all
    EXPECT_FALSE(colunas.contains(QStringLiteral("LOGO_PRINCIPAL")));
    EXPECT_EQ(g.Dependentes.OptanteSimplesNFSe, 2);
    // With true the mask is sent even though it is empty. The comparison takes name and value
    // together, so it asks for the column carrying an empty string.
    EXPECT_TRUE(TCadastroFiliaisBO::DadosGravacao(campos, true).Colunas.contains(
        qMakePair(QStringLiteral("MASCARACTB"), QVariant(QString()))));

    // An untouched logo sends no column, as checked above, and so keeps the stored picture. The
    // removed mark sends the column with a null value, which erases it; leaving the column out
    // would keep the old picture.
    campos.Logo.Nome = TLogoFilial::ImagemRemovida;
    g = TCadastroFiliaisBO::DadosGravacao(campos, false);
    EXPECT_TRUE(g.Colunas.contains(qMakePair(QStringLiteral("LOGO_PRINCIPAL"), QVariant())));
    // Unlike a blank date, which is left out of the save, an impossible one stops it with an
    // error. 31 February has the right format and fails as a date.
    campos.FiscalIni = QStringLiteral("31/02/2024");
    EXPECT_EQ(falha([&] { TCadastroFiliaisBO::DadosGravacao(campos, false); }),
              QStringLiteral("'31/02/2024' is not a valid date"));
    // Puts the shared login values back to their defaults, so the tests that run later do not
    // inherit the changed setting.
    ValoresLogin() = TValoresLogin();
}

// Covers the step from one branch to the next and the branch shown after a deletion. Both work by
// comparing codes instead of needing the current one to be in the list: from the absent 04, a step
// forward reaches 05 and a step back 03. Past the end, 09 wraps to 01 and reports the turn.
TEST(NavegacaoFiliais, PassoNaOrdemDasChavesComVoltaNasPontas)
{
    const QStringList codigos{QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("05")};
    const std::tuple<const char*, int, const char*, bool> casos[] = {
        {"01", 1, "03", false}, {"05", 1, "01", true}, {"01", -1, "05", true},
        {"04", 1, "05", false},  // a branch that is gone counts from where it stood
        {"04", -1, "03", false}, {"09", 1, "01", true},
    };
    for (const auto& [atual, passo, esperado, volta] : casos) {
        // Starts as the opposite of what is expected, so a call that left the flag unwritten would
        // fail in every row.
        bool voltou = !volta;
        EXPECT_EQ(TCadastroFiliaisBO::CodigoNavegado(codigos, QLatin1String(atual), passo, voltou),
                  QLatin1String(esperado))
            << atual << " " << passo;
        EXPECT_EQ(voltou, volta) << atual << " " << passo;
    }
    // The choice is the first code not below the one given: 03 gives itself, 04 gives 05, and 07,
    // with nothing after it, goes back to the first, 01.
    EXPECT_EQ(TCadastroFiliaisBO::CodigoAposExclusao(codigos, QStringLiteral("03")), QStringLiteral("03"));
    EXPECT_EQ(TCadastroFiliaisBO::CodigoAposExclusao(codigos, QStringLiteral("04")), QStringLiteral("05"));
    EXPECT_EQ(TCadastroFiliaisBO::CodigoAposExclusao(codigos, QStringLiteral("07")), QStringLiteral("01"));
}

TEST(RegimesEspeciaisFilial, EstornoNaoComecaNemTerminaDentroDeOutroEAlteracaoMantemOProprio)
{
    TRegimesEspeciaisFilial regimes;
    // The stored regime used as the obstacle: a credit reversal, type 1, from January to June
    // 2024. Its Index, 4, differs from its position in the list, 0, and the calls below use both.
    TRegimeEspecialFilial gravado;
    gravado.Index = 4;
    gravado.Numero = QStringLiteral("10");
    gravado.CodTipo = 1;
    gravado.DataIni = QDate(2024, 1, 1);
    gravado.DataFim = QDate(2024, 6, 30);
    // The branch code given at loading is kept by the list, which puts it on the regimes added
    // later.
    regimes.PCarregaRegimesEspeciais(QStringLiteral("01"), {gravado});

    TRegimesEspeciaisFilial::TEditor e;
    e.Numero = QStringLiteral("11");
    e.Descricao = QStringLiteral("OUTRO");
    e.Tipo = 1;
    e.DataIni = QDate(2024, 6, 1);
    e.DataFim = QDate(2024, 12, 31);
    // The second argument is the Index of the regime being altered, 0 for a new one. The new
    // period starts on 01/06/2024, before the stored one ends on 30/06, so the type 1 entry is
    // refused. The message is marked Informacao even so: that mark gives the kind of message, not
    // the outcome.
    R r = regimes.PConfirmaRegimeEspecial(e, 0);
    EXPECT_FALSE(r.Passou);
    ASSERT_EQ(r.Mensagens.size(), 1);
    EXPECT_TRUE(r.Mensagens.first().Informacao);
    EXPECT_TRUE(r.Mensagens.first().Texto.contains(QStringLiteral(", entre o período \"01/01/2024\" e \"30/06/2024\"")));
    e.Tipo = 0;  // "Outros" may overlap
    EXPECT_TRUE(regimes.PConfirmaRegimeEspecial(e, 0).Passou);
    ASSERT_EQ(regimes.Regimes().size(), 2);
    EXPECT_LT(regimes.Regimes().last().Index, 0);  // a new regime, told apart until the save
    EXPECT_EQ(regimes.Regimes().last().CodEmpresa, QStringLiteral("01"));

    // The stored one altered within its own period.
    regimes.MarcaEmAlteracao(0);
    e.Numero = QStringLiteral("10");
    e.Tipo = 1;
    // February to May lies inside the regime's own stored period, January to June. It would be
    // refused as an overlap if the entry were compared with itself, so the Index passed has to
    // leave it out.
    e.DataIni = QDate(2024, 2, 1);
    e.DataFim = QDate(2024, 5, 31);
    EXPECT_TRUE(regimes.PConfirmaRegimeEspecial(e, 4).Passou);
    EXPECT_EQ(regimes.Regimes().first().DataIni, QDate(2024, 2, 1));
    EXPECT_FALSE(regimes.Regimes().first().Status);
    EXPECT_EQ(TRegimesEspeciaisFilial::FValidaCampo(QStringLiteral("cmbTipoRegime"), {}),
              QStringLiteral("O tipo do regime especial não pode ficar em branco."));
    // The question is built from the altered entry. The number went back to 10, but the
    // description OUTRO is still the one typed in the editor for the earlier regime, as the stored
    // one had none.
    EXPECT_EQ(regimes.PerguntaExclusao(0),
              QStringLiteral("Confirma a exclusão do regime especial \" 10 - OUTRO\" do tipo 1 - Estorno de Crédito?"));
}

}  // namespace

}  // namespace teste_access_filiais_checagens_filial_test
