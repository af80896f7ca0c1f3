// The registration sheet's printout on a real database: the sheet of the
// customer with the CPF/CNPJ typed, joined with its home and employer
// cities and the customer's register data, laid out as drawn pages (one per
// sheet) with the header, the formats, the phones as the screen shows them,
// the declaration and the references; nothing for another CPF/CNPJ.
#include "core/sessao/valores_login.h"
#include "printing/impressao_desenhada.h"
#include "registers/customers/consultas_impressao_ficha.h"
#include "registers/customers/impressao_ficha_cadastral.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_impressao_ficha_cadastral {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Records the title and the way of each print (the pages are drawn by the
// screen's tests, which have a display).
class ImpressaoDesenhadaGravadora : public IImpressaoDesenhada {
public:
    // The "V " prefix marks a preview and "I " a direct print. The drawing callback is ignored
    // here, so a test using this double proves which way was chosen and under which title, not
    // what gets drawn.
    void Visualizar(const QString& Titulo, const Desenho&) override { chamadas << u"V "_s + Titulo; }
    void Imprimir(const QString& Titulo, const Desenho&, const QString&, bool) override
    {
        chamadas << u"I "_s + Titulo;
    }
    QStringList chamadas;
};

// Gives each test one customer, one sheet and two cities. The sheet points at the cities by code,
// so the query under test has real joins to resolve.
class ImpressaoFichaCadastral : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The table is created only when the catalogue lacks it, because a second CREATE TABLE
        // would fail. Firebird stores unquoted names in capitals, hence the capitals in the
        // comparison.
        if (banco.valor("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'FICHACADASTRAL'").toInt() == 0)
            banco.executar(
                "CREATE TABLE FICHACADASTRAL (CODCLIENTE VARCHAR(8) NOT NULL, CODFICHA INTEGER NOT NULL, "
                "NOMECLI VARCHAR(60), DATANASCIMENTOCLI DATE, CGCCPFCLI VARCHAR(18), RGCLI VARCHAR(18), "
                "NOMEMAECLI VARCHAR(60), NOMEPAICLI VARCHAR(60), NATURALIDADE VARCHAR(30), "
                "ENDERECORESCLI VARCHAR(60), NUMERORESCLI VARCHAR(5), BAIRRORESCLI VARCHAR(30), UFRESCLI VARCHAR(2), "
                "CODCIDADERESCLI VARCHAR(5), CEPRESCLI VARCHAR(8), TELEFONECLI VARCHAR(15), CELULARCLI VARCHAR(15), "
                "EMAILCLI VARCHAR(60), NOMEEMP VARCHAR(60), ENDERECOEMP VARCHAR(60), UFEMP VARCHAR(2), "
                "CODCIDADEEMP VARCHAR(5), TELEFONEEMP VARCHAR(15), CARGOFUNCAOCLI VARCHAR(40), "
                "RENDACLI NUMERIC(15,2), OUTRASRENDASCLI NUMERIC(15,2), NOMEREF1 VARCHAR(60), TELEFONEREF1 "
                "VARCHAR(15), NOMEREF2 VARCHAR(60), TELEFONEREF2 VARCHAR(15), REFCOMERCIAL1 VARCHAR(80), "
                "REFCOMERCIAL2 VARCHAR(80), REFCOMERCIAL3 VARCHAR(80), NOMECON VARCHAR(60), DATANASCIMENTOCON DATE, "
                "RENDACON NUMERIC(15,2), OBSERVACAO BLOB SUB_TYPE 1, PRIMARY KEY (CODCLIENTE, CODFICHA))");
        // The home city (00001) and the employer's city (00002) get different names, so a join
        // that swapped them would print SINOP where CUIABA belongs. MATCHING lets the insert run
        // even when the code is already registered.
        banco.executar("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CUIABA', 'MT') "
                       "MATCHING (CODCIDADE)");
        banco.executar("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'SINOP', 'MT') "
                       "MATCHING (CODCIDADE)");
        // Day and month differ in both dates (5 March), so a page that swapped them would show
        // 03/05 instead of 05/03.
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, DT_CADASTRO, DT_VALCAD, INSCEST, HOMEPAGE, "
                       "LIMITECREDITO) VALUES ('00000042', 'ANA', '2020-03-05', '2027-03-05', '131234567', "
                       "'www.ana.com', 2500.5)");
        // The columns left out stay null. The sheet's own phone columns are among them, so the
        // customer and employer phones found on the page can come only from the telefones
        // argument. REFCOMERCIAL3 is filled while 1 and 2 are null, which shows that a later
        // reference prints without the earlier ones.
        banco.executar(
            "INSERT INTO FICHACADASTRAL (CODCLIENTE, CODFICHA, NOMECLI, DATANASCIMENTOCLI, CGCCPFCLI, RGCLI, "
            "NOMEMAECLI, NOMEPAICLI, ENDERECORESCLI, NUMERORESCLI, BAIRRORESCLI, UFRESCLI, CODCIDADERESCLI, "
            "CEPRESCLI, EMAILCLI, NOMEEMP, ENDERECOEMP, UFEMP, CODCIDADEEMP, CARGOFUNCAOCLI, RENDACLI, "
            "OUTRASRENDASCLI, NOMEREF1, TELEFONEREF1, REFCOMERCIAL3, NOMECON, OBSERVACAO) VALUES ('00000042', 1, "
            "'ANA', '1990-07-09', '12345678909', '1234', 'MARIA', 'JOSE', 'RUA A', '10', 'CENTRO', 'MT', '00001', "
            "'78000000', 'ana@x.com', 'LOJA', 'AV B', 'MT', '00002', 'VENDEDORA', 1234.5, 0, 'PEDRO', '6533330000', "
            "'MERCADO C', 'JOAO', 'CLIENTE ANTIGA')");
        ValoresLogin().Empresa = u"EMPRESA TESTE"_s;
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
    }

    // The texts of the page at the places given (left to right, top to bottom).
    static QStringList textos(const QList<TElementoFicha>& Pagina)
    {
        QStringList t;
        // Ruled lines and empty texts are skipped, and the rest keep the order of the list, with
        // no sorting by position. Checks on the result should therefore ask for presence, as
        // Contains does.
        for (const TElementoFicha& e : Pagina)
            if (!e.Linha && !e.Texto.isEmpty())
                t << e.Texto;
        return t;
    }
    // Returns the first element whose text matches exactly, or nullptr when there is none. The
    // pointer leads into the caller's list, so it is valid only while that list exists unchanged.
    static const TElementoFicha* achar(const QList<TElementoFicha>& Pagina, const QString& Texto)
    {
        for (const TElementoFicha& e : Pagina)
            if (e.Texto == Texto)
                return &e;
        return nullptr;
    }

    ImpressaoDesenhadaGravadora saida;
    // Three distinct, already formatted numbers, so each can be recognised on the page by itself.
    const TImpressaoFichaCadastral::TTelefones telefones{u"(65) 3333-4444"_s, u"(65) 99999-8888"_s,
                                                          u"(65) 3322-1100"_s};
};

// Covers the choice between preview and print, then the query that decides how many pages there
// are.
TEST_F(ImpressaoFichaCadastral, PreviaOuImpressaoDiretaComUmaPaginaPorFicha)
{
    TImpressaoFichaCadastral impressao(cn.get(), saida);
    // The last argument chooses the way: true previews, false prints directly.
    impressao.PImprimeFicha(u"00000042"_s, u"12345678909"_s, telefones, true);
    EXPECT_THAT(saida.chamadas, ElementsAre(u"V Ficha Cadastral"_s));

    impressao.PImprimeFicha(u"00000042"_s, u"12345678909"_s, telefones, false);
    // The recorder is never emptied between the two calls, so the list holds both, in the order
    // they were made.
    EXPECT_THAT(saida.chamadas, ElementsAre(u"V Ficha Cadastral"_s, u"I Ficha Cadastral"_s));

    // A page per sheet of the customer with that CPF/CNPJ; none for another.
    banco.executar("INSERT INTO FICHACADASTRAL (CODCLIENTE, CODFICHA, NOMECLI, CGCCPFCLI) "
                   "VALUES ('00000042', 2, 'ANA', '12345678909')");
    // Sheet 3 has the same customer but another CPF/CNPJ. Filtering by customer alone would give 3
    // rows; filtering by both gives 2, sheets 1 and 2.
    banco.executar("INSERT INTO FICHACADASTRAL (CODCLIENTE, CODFICHA, NOMECLI, CGCCPFCLI) "
                   "VALUES ('00000042', 3, 'ANA', '99999999999')");
    TConsultasImpressaoFicha consultas(cn.get());
    EXPECT_EQ(consultas.LinhasFicha(u"00000042"_s, u"12345678909"_s).size(), 2);
    EXPECT_EQ(consultas.LinhasFicha(u"00000042"_s, u"11111111111"_s).size(), 0);
    // The quotes must be compared as part of the value. Pasted into the statement, they would
    // close the literal and leave ''='' as a condition true for each row, so the count would no
    // longer be 0.
    EXPECT_EQ(consultas.LinhasFicha(u"00000042"_s, u"' OR ''='"_s).size(), 0);
    // Paginas needs neither a window nor a connection: it turns rows into pages, and empty company
    // and user names do not change their number.
    EXPECT_EQ(TImpressaoFichaCadastral::Paginas(consultas.LinhasFicha(u"00000042"_s, u"12345678909"_s), telefones,
                                                {}, {})
                  .size(),
              2);
}

// Checks the content of the single page first, then the vertical order of its labels, then a
// sample of the formats.
TEST_F(ImpressaoFichaCadastral, OCorpoTrazOsDadosFormatadosNaOrdemDaFicha)
{
    const auto paginas = TImpressaoFichaCadastral::Paginas(
        TConsultasImpressaoFicha(cn.get()).LinhasFicha(u"00000042"_s, u"12345678909"_s), telefones,
        u"EMPRESA TESTE"_s, u"ADMIN"_s);
    // An assertion that stops the test, since the next line indexes the first page and an empty
    // list has none.
    ASSERT_EQ(paginas.size(), 1);
    const QList<TElementoFicha>& p = paginas[0];
    const QStringList t = textos(p);
    // Each value is the stored one after formatting: 1234.5 becomes 1.234,50, 2500.5 becomes
    // 2.500,50, and other income of 0 prints as 0,00 instead of staying blank. City and state are
    // joined as "CUIABA / MT". Texts are compared whole, so a label changed in the layout must be
    // changed here with the same spelling and spacing.
    for (const QString& esperado :
         {u"EMPRESA TESTE"_s, u"FICHA DO CLIENTE"_s, u"Usuário:"_s, u"ADMIN"_s, u"CLIENTE DESDE :"_s, u"05/03/2020"_s,
          u"RENOVAR :"_s, u"05/03/2027"_s, u"09/07/1990"_s, u"CUIABA / MT"_s, u"SINOP / MT"_s, u"1.234,50"_s,
          u"0,00"_s, u"2.500,50"_s, u"131234567"_s, u"www.ana.com"_s, u"(65) 3333-4444"_s, u"(65) 99999-8888"_s,
          u"(65) 3322-1100"_s, u"CLIENTE ANTIGA"_s, u"PEDRO"_s, u"6533330000"_s, u"MERCADO C"_s,
          TImpressaoFichaCadastral::Declaracao(), u"Assinatura "_s + QString(72, u'_'),
          u"REFÊRENCIAS PESSOAIS"_s, u"REFÊRENCIAS COMERCIAIS"_s})
        EXPECT_THAT(t, Contains(esperado)) << esperado.toStdString();

    // Rows top to bottom: the labels at their heights, in order.
    double anterior = -1;
    // Starting from -1 lets the first label sit at height 0. The comparison is strict, so two
    // labels drawn on the same row cannot both be in this list; to cover a new row, add just one
    // of its labels, at its place in the sequence.
    for (const QString& rotulo :
         {u"Código"_s, u"NOME"_s, u"Dt. Cadastro"_s, u"Cônjuge"_s, u"Endereço"_s, u"Bairro"_s, u"Cidade/UF"_s,
          u"Telefone"_s, u"Filiação"_s, u"CPF/CNPJ"_s, u"Inscrição Est."_s, u"Naturalidade"_s, u"Local Trabalho"_s,
          u"Endereço Trab."_s, u"Cargo"_s, u"Renda"_s, u"Outras Rendas"_s, u"E-Mail"_s, u"Página Web"_s,
          u"Observações"_s, u"NOME DA REFERÊNCIA"_s}) {
        const TElementoFicha* e = achar(p, rotulo);
        // Stops the test when a label is missing, because the next line reads through the pointer.
        ASSERT_NE(e, nullptr) << rotulo.toStdString();
        EXPECT_GT(e->Area.y(), anterior) << rotulo.toStdString();
        anterior = e->Area.y();
    }
    // One text stands for each format: bold for the credit heading, underline for the e-mail,
    // centring for a section title.
    EXPECT_TRUE(achar(p, u"CRÉDITO"_s)->Negrito);
    EXPECT_TRUE(achar(p, u"ana@x.com"_s)->Sublinhado);
    EXPECT_TRUE(achar(p, u"REFÊRENCIAS PESSOAIS"_s)->Centralizado);
    // Everything inside the A4 page's printable area (190 x 277 mm).
    for (const TElementoFicha& e : p)
        EXPECT_LE(e.Area.bottom(), 277.0) << e.Texto.toStdString();
}

}  // namespace teste_registers_customers_impressao_ficha_cadastral
